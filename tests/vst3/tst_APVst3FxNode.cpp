/*
 * Feeds an effects rack node with constant blocks and checks the samples it leaves, its slot
 * states, its messages and the call logs of the test plug-ins. The node works in place: a block is
 * filled in the source, passed through inSlot() and read back from the same source. Tests that
 * listen to the rack load a plug-in, switch the master on and run two fade blocks before they
 * expect the settled sound. The probe's settings and log belong to its module and not to a test,
 * so they are reset before each one. The later tests move the deletion or the blocks to a second
 * thread, or use plug-ins that are too slow or never return.
 */
#include "MessageCapture.h"
#include "PlanarSource.h"
#include "SlowRackFeed.h"
#include "TestGuard.h"
#include "Vst3TestPlugins.h"

#include "vst3/APVst3FxNode.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <atomic>
#include <memory>
#include <thread>

using namespace Vst3TestPlugins;

namespace {

// A source and the node it feeds. The node is declared last and so destroyed first, while the
// source's channels, which its output port points to, still exist.
struct Rack
{
    // Leaves the two unconnected, so a test can add plug-ins before or after connect(). A rate or
    // frame count of 0 is a valid argument here and makes a source for which nothing can be set
    // up.
    explicit Rack(int rate = 48000, int channels = 2, int frames = 64)
        : source(rate, channels, frames)
    { }

    void connect()
    {
        // By default a failed QCOMPARE in a helper returns from the helper only; the test function
        // that called it goes on, with the failure recorded.
        QCOMPARE(node.connectSrcNode(&source, 0, 0), APBaseNode::NoError);
        node.setConnected(true);
        source.setConnected(true);
    }
    // One block of constant input; returns the block as the node left it.
    void block(float input = 1.0f)
    {
        // Filled anew for each block, because the buffers still hold the last output: without it a
        // factor of 0.5 would give 0.5, then 0.25, then 0.125.
        source.fill(input);
        node.inSlot(&source, 0);
    }

    PlanarSource source;
    APVst3FxNode node;
};

// Gain plug-in at normalised value v: factor 2v.
void setGain(APVst3FxNode &node, int index, double v)
{
    // At v = 0.25 a block of 1.0 comes out as 0.5, and two such gains in a row leave 0.25.
    QCOMPARE(node.getPluginHost(index)->setParameterValue(0, v), Vst3PluginHost::NoError);
}

// Counts the process calls in the probe's log by the start of the line. Tests take the number
// before and after a block to prove that the plug-in was or was not run.
int processCalls()
{
    int n = 0;
    for (const QString &l : probeLog())
        if (l.startsWith(QLatin1String("processor.process")))
            ++n;
    return n;
}

// The slot ids in rack order, which shows where each slot went after a move or removal.
QStringList slotIds(const APVst3FxNode &node)
{
    QStringList ids;
    for (int i = 0; i < node.pluginCount(); ++i)
        ids << node.getPluginSlotId(i);
    return ids;
}

// Compares every sample of a block against f(i), channel by channel.
template <class F> void expectBlock(const PlanarSource &src, int channels, F f, const char *what)
{
    // The expected value depends on the sample index alone, so both channels must match the same
    // curve. The first wrong sample ends the check, which keeps the log to one line; the tolerance
    // covers float rounding in the fades.
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < src.frames(); ++i)
            QVERIFY2(qAbs(src.sample(c, i) - f(i)) < 1e-5f,
                qPrintable(QStringLiteral("%1: channel %2 sample %3 is %4, expected %5")
                               .arg(what)
                               .arg(c)
                               .arg(i)
                               .arg(src.sample(c, i))
                               .arg(f(i))));
}
} // namespace

// Qt Test runs the private slots in turn; one ending in _data supplies the rows for the test of
// the same name.
class TestAPVst3FxNode : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. A setting such as refuseActivate would otherwise
    // stay in the module and spoil the next test. The misbehaving module is not covered here, so
    // the tests that use it set its controls themselves.
    void init() { probeReset(); }

    void masterSwitchFadesBetweenDryAndRack();
    void slotSwitchCrossfadesOneBlock();
    void failedLoadKeepsItsSlot();
    void moveReordersSlots_data();
    void moveReordersSlots();
    void outOfRangeIndicesDoNothing();
    void connectionAndPointerRefresh();
    void clearedRackPassesThrough();
    void sourceWithoutRateSetsNothingUp();
    void monoSourceGetsMonoPlugins();
    void refusedActivationLeavesOthersRunning();
    void destructionUnloadsEveryPlugin();
    void nodeDeletedOnTheAudioThreadUnloadsCleanly_data();
    void nodeDeletedOnTheAudioThreadUnloadsCleanly();
    void pluginsThatCannotRunPassTheDrySound_data();
    void pluginsThatCannotRunPassTheDrySound();
    void editsWhileAFeederThreadProcesses();
    void rackThatFallsBehindLosesItsCostliestSlot_data();
    void rackThatFallsBehindLosesItsCostliestSlot();
    void editOfAStuckRackReturnsAndAbandonsIt_data();
    void editOfAStuckRackReturnsAndAbandonsIt();
};

// The master switch takes two blocks, one to fade the old sound out and one to fade the new one
// in, so dry and rack are never mixed. With 64 frames, sample 16 is 1 - 16/64 = 0.75 in the first
// block and 0.25 * 16/64 = 0.0625 in the second.
void TestAPVst3FxNode::masterSwitchFadesBetweenDryAndRack()
{
    Rack r;
    // Added before there is a source: the plug-ins load now and must be ready once connect() has
    // given the node a rate, channels and a block size.
    QCOMPARE(r.node.addPlugin("p1", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    QCOMPARE(r.node.addPlugin("p2", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    r.connect();
    QVERIFY(r.node.isReady());
    QVERIFY(r.node.isPluginReady(0) && r.node.isPluginReady(1));
    setGain(r.node, 0, 0.25);
    setGain(r.node, 1, 0.25);
    const float n = 64.0f;

    // Both gains are ready and set, yet the input must pass at 1.0 while the master is off.
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "before the master switch");

    r.node.setMasterEnabled(true);
    r.block();
    expectBlock(
        r.source, 2, [n](int i) { return 1.0f - float(i) / n; }, "dry fade-out");
    r.block();
    expectBlock(
        r.source, 2, [n](int i) { return 0.25f * float(i) / n; }, "rack fade-in");
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 0.25f; }, "rack");

    // The way back has the same two steps in the other order: the rack's 0.25 falls to nothing,
    // then the dry sound rises.
    r.node.setMasterEnabled(false);
    r.block();
    expectBlock(
        r.source, 2, [n](int i) { return 0.25f * (1.0f - float(i) / n); }, "rack fade-out");
    r.block();
    expectBlock(
        r.source, 2, [n](int i) { return float(i) / n; }, "dry fade-in");
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "dry");

    // reset() drops a pending switch.
    r.node.setMasterEnabled(true);
    // No block runs between the switch and the reset, so a switch still pending would show in the
    // next block as a fall from 1.0 instead of a flat line.
    r.node.reset();
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "after reset");
}

// Unlike the master switch, a slot switch mixes the old and new sound within a single block. At
// sample 16 of 64 the fade-out gives 2 * 0.75 + 1 * 0.25 = 1.75.
void TestAPVst3FxNode::slotSwitchCrossfadesOneBlock()
{
    Rack r;
    r.connect();
    QCOMPARE(r.node.addPlugin("probe", bundle("OrvixProbe"), QString()), Vst3PluginHost::NoError);
    QVERIFY(r.node.isPluginReady(0));
    r.node.setMasterEnabled(true);
    // Two blocks for the master's fades and a third with the settled rack sound.
    r.block();
    r.block();
    r.block();
    // The probe adds 1 to every sample.
    expectBlock(
        r.source, 2, [](int) { return 2.0f; }, "processed");
    const float n = 64.0f;

    r.node.setPluginEnabled(0, false);
    QVERIFY(!r.node.isPluginEnabled(0));
    r.block();
    expectBlock(
        r.source, 2, [n](int i) { return 2.0f * (1.0f - float(i) / n) + 1.0f * float(i) / n; },
        "slot fade-out");
    // Counted after the fade block, since that one still needs the plug-in's sound. From here on a
    // switched-off slot must not be processed at all.
    const int calls = processCalls();
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "slot off");
    QCOMPARE(processCalls(), calls);

    // The same value again starts nothing.
    r.node.setPluginEnabled(0, false);
    // Had the repeated call started another fade, this block would begin near 2.0 and the call
    // count would rise.
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "still off");
    QCOMPARE(processCalls(), calls);

    r.node.setPluginEnabled(0, true);
    r.block();
    expectBlock(
        r.source, 2, [n](int i) { return 2.0f * float(i) / n + 1.0f * (1.0f - float(i) / n); },
        "slot fade-in");
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 2.0f; }, "slot on");
}

// A plug-in that cannot be loaded returns its error but still takes a slot with its id and an
// unloaded host. The next plug-in therefore gets index 1, and the blocks skip slot 0.
void TestAPVst3FxNode::failedLoadKeepsItsSlot()
{
    Rack r;
    r.connect();
    QCOMPARE(r.node.addPlugin("gone", bundle("NoSuchPlugin"), QString()),
        Vst3PluginHost::ModuleLoadFailed);
    QCOMPARE(r.node.pluginCount(), 1);
    QVERIFY(!r.node.isPluginLoaded(0));
    QCOMPARE(r.node.getPluginSlotId(0), QStringLiteral("gone"));
    QVERIFY(r.node.getPluginHost(0));
    QVERIFY(r.node.getPluginState(0).isEmpty());
    QCOMPARE(r.node.addPlugin("gain", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    QCOMPARE(r.node.getPluginInfo(1).name, QStringLiteral("ORVIX Test Gain"));
    setGain(r.node, 1, 0.25);
    r.node.setMasterEnabled(true);
    r.block();
    r.block();
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 0.5f; }, "unloaded slot skipped");

    // The rack hands the state through to the host.
    const QByteArray state = r.node.getPluginState(1);
    QCOMPARE(state.size(), 24);
    // Moves the value away from the saved one, so that 0.25 afterwards can only come from the
    // restored state.
    setGain(r.node, 1, 0.5);
    r.node.setPluginState(1, state);
    QCOMPARE(r.node.getPluginHost(1)->getParameterValue(0), 0.25);
}

// The target is the slot's index once it has been taken out: moving 0 to 2 in a rack of three puts
// P1 last. If either index is outside 0 to 2, the order stays as it was.
void TestAPVst3FxNode::moveReordersSlots_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("first to last") << 0 << 2 << QStringList { "P2", "P3", "P1" };
    QTest::newRow("last to first") << 2 << 0 << QStringList { "P3", "P1", "P2" };
    QTest::newRow("same index") << 1 << 1 << QStringList { "P1", "P2", "P3" };
    QTest::newRow("target out of range") << 0 << 3 << QStringList { "P1", "P2", "P3" };
    QTest::newRow("source out of range") << -1 << 0 << QStringList { "P1", "P2", "P3" };
}

void TestAPVst3FxNode::moveReordersSlots()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);

    Rack r;
    r.connect();
    // Placeholders are enough here, as only the order of the rows matters and no block is run.
    r.node.addPlaceholderPlugin("P1");
    r.node.addPlaceholderPlugin("P2");
    r.node.addPlaceholderPlugin("P3");
    r.node.movePlugin(from, to);
    QCOMPARE(slotIds(r.node), order);
    // A removal after the move must act on the new order: with P2, P3, P1 it takes P3 and leaves
    // P2, P1.
    r.node.removePlugin(1);
    order.removeAt(1);
    QCOMPARE(slotIds(r.node), order);
}

// Getters given a bad index answer with false, null or empty values, and setters leave the rack
// alone.
void TestAPVst3FxNode::outOfRangeIndicesDoNothing()
{
    Rack r;
    r.node.addPlaceholderPlugin("only");
    // One below the range, one equal to the slot count and one well past it.
    for (int index : { -1, 1, 5 }) {
        QVERIFY(!r.node.isPluginLoaded(index));
        QVERIFY(!r.node.isPluginEnabled(index));
        QVERIFY(!r.node.getPluginHost(index));
        QVERIFY(r.node.getPluginSlotId(index).isEmpty());
        QVERIFY(r.node.getPluginState(index).isEmpty());
        const Vst3PluginHost::PluginInfo info = r.node.getPluginInfo(index);
        QVERIFY(info.name.isEmpty() && !info.isLoaded);
        r.node.setPluginState(index, QByteArray(8, 0));
        r.node.setPluginEnabled(index, false);
        r.node.removePlugin(index);
        r.node.stopEntry(index);
        r.node.setupEntry(index);
    }
    // Slot 0 must still be there and enabled; an index clamped into the range would have removed
    // it or switched it off.
    QCOMPARE(r.node.pluginCount(), 1);
    QVERIFY(r.node.isPluginEnabled(0));
    QVERIFY(!r.node.isPluginLoaded(0));
}

// A refresh without a connection reports through the last error code and message.
void TestAPVst3FxNode::connectionAndPointerRefresh()
{
    Rack r;
    r.node.updateAudioChannelPointers();
    QCOMPARE(r.node.getLastErrorCode(), int(APBaseNode::NotConnected));
    QCOMPARE(r.node.getLastErrorMessage(),
        QStringLiteral("APVst3FxNode::updateAudioChannelPointers: Node is not connected"));

    // An interleaved source is refused.
    PlanarSource interleaved(48000, 2, 64);
    // Marked before connecting, because connectSrcNode() is what checks the layout. The node needs
    // one buffer per channel.
    interleaved.getOutputPort(0)->interleaved = true;
    APVst3FxNode other;
    QCOMPARE(other.connectSrcNode(&interleaved, 0, 0), APBaseNode::WrongLayout);

    // After connecting, the output shares the source's channels.
    r.connect();
    // The same pointers, not equal contents: this sharing is why the tests can read the node's
    // result from the source.
    QCOMPARE(r.node.getOutputPort(0)->channelBuffers, r.source.getOutputPort(0)->channelBuffers);
    QCOMPARE(r.node.getOutputPort(0)->channelCount, 2);
    r.node.updateAudioChannelPointers();
    QCOMPARE(r.node.getOutputPort(0)->channelBuffers, r.source.getOutputPort(0)->channelBuffers);
}

// The master stays switched on while the rack is emptied. The first block afterwards must already
// be the plain input, with no fade.
void TestAPVst3FxNode::clearedRackPassesThrough()
{
    Rack r;
    r.connect();
    QCOMPARE(r.node.addPlugin("probe", bundle("OrvixProbe"), QString()), Vst3PluginHost::NoError);
    r.node.setMasterEnabled(true);
    r.block();
    r.block();
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 2.0f; }, "processed");
    r.node.clearPlugins();
    QCOMPARE(r.node.pluginCount(), 0);
    QVERIFY(!r.node.isReady());
    // Read straight after clearPlugins(), so the plug-in has to be stopped and destroyed before
    // that call returns.
    QVERIFY(probeLog().contains("processor.setProcessing 0"));
    QVERIFY(probeLog().contains("component.destroyed"));
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "after clear");
}

void TestAPVst3FxNode::sourceWithoutRateSetsNothingUp()
{
    {
        // A source without a rate delivers no blocks: the rack refuses it.
        Rack refused(0, 2, 64);
        // The connection fails, but a plug-in can still be loaded into the unconnected node; it
        // just does not become ready and is not processed.
        QCOMPARE(refused.node.connectSrcNode(&refused.source, 0, 0), APBaseNode::NotConnected);
        QVERIFY(!refused.node.isReady());
        QCOMPARE(refused.node.addPlugin("probe", bundle("OrvixProbe"), QString()),
            Vst3PluginHost::NoError);
        QVERIFY(!refused.node.isPluginReady(0));
        QCOMPARE(processCalls(), 0);
    }
    // One with a rate but blocks of nothing yet is taken, and sets nothing up.
    Rack r(48000, 2, 0);
    // Starts before connect(), as the first message comes from there.
    MessageCapture messages;
    r.connect();
    QCOMPARE(messages.countContaining("VST3 input sample rate or frame count is 0"), 1);
    QVERIFY(!r.node.isReady());
    r.node.setMasterEnabled(true);
    r.block();
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "not ready");

    // The edit makes the rack ready; its entry, never set up, is skipped.
    QCOMPARE(r.node.addPlugin("probe", bundle("OrvixProbe"), QString()), Vst3PluginHost::NoError);
    // Adding a plug-in raises the same message a second time, since the source still has no
    // frames.
    QCOMPARE(messages.countContaining("VST3 input sample rate or frame count is 0"), 2);
    QVERIFY(r.node.isReady());
    QVERIFY(!r.node.isPluginReady(0));
    r.block(); // dry fade-out
    r.block(); // fade-in of the (empty) rack output
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 1.0f; }, "unready entries skipped");
    QCOMPARE(processCalls(), 0);
}

// The source is connected first, so the plug-in is set up with the source's one channel. With 32
// frames, sample 8 of the fade-out is 1 - 8/32 = 0.75; fading the same channel twice would leave
// 0.5625.
void TestAPVst3FxNode::monoSourceGetsMonoPlugins()
{
    Rack r(48000, 1, 32);
    r.connect();
    QCOMPARE(r.node.addPlugin("gain", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    QCOMPARE(r.node.getPluginHost(0)->channelCount(), 1);
    setGain(r.node, 0, 0.25);
    r.node.setMasterEnabled(true);
    r.block();
    // The fade touches the one channel once.
    expectBlock(
        r.source, 1, [](int i) { return 1.0f - float(i) / 32.0f; }, "mono dry fade-out");
    r.block();
    expectBlock(
        r.source, 1, [](int i) { return 0.5f * float(i) / 32.0f; }, "mono rack fade-in");
}

void TestAPVst3FxNode::refusedActivationLeavesOthersRunning()
{
    // Must be set before addPlugin(): the node is already connected, so it tries to activate the
    // plug-in as it is added.
    probeSet("refuseActivate", 1);
    Rack r;
    r.connect();
    MessageCapture messages;
    // The refusal is no load error. The slot counts as loaded, and only its ready state and the
    // message tell that it does not run.
    QCOMPARE(r.node.addPlugin("probe", bundle("OrvixProbe"), QString()), Vst3PluginHost::NoError);
    QCOMPARE(messages.countContaining(
                 "VST3 plugin ORVIX Probe is not active: it refused to be activated (7)"),
        1);
    QCOMPARE(r.node.addPlugin("gain", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    QVERIFY(!r.node.isPluginReady(0));
    QVERIFY(r.node.isPluginReady(1));
    QVERIFY(r.node.isPluginLoaded(0));
    setGain(r.node, 1, 0.25);
    r.node.setMasterEnabled(true);
    r.block();
    r.block();
    r.block();
    expectBlock(
        r.source, 2, [](int) { return 0.5f; }, "only the gain runs");
    QCOMPARE(processCalls(), 0);

    // A refused start deactivates again.
    probeReset();
    // The reset before this cleared the first probe's setting, so this one gets past activation
    // and refuses only the start of processing.
    probeSet("refuseProcessing", 1);
    r.node.addPlugin("probe2", bundle("OrvixProbe"), QString());
    QVERIFY(!r.node.isPluginReady(2));
    const QStringList log = probeLog();
    // The search gives -1 for a missing entry, so the comparison also fails when the plug-in was
    // never deactivated.
    QVERIFY(log.indexOf("component.setActive 0") > log.indexOf("processor.setProcessing 1"));
}

void TestAPVst3FxNode::destructionUnloadsEveryPlugin()
{
    // On the heap, so the rack can be destroyed in mid-test while the spies and the message
    // capture live on to be read.
    auto r = std::make_unique<Rack>();
    r->connect();
    r->node.addPlugin("probe", bundle("OrvixProbe"), QString());
    r->node.addPlugin("gain", bundle("OrvixGain"), QString());
    r->node.addPlaceholderPlugin("none");
    // The spies keep their counts after the hosts are gone. One signal each means that no plug-in
    // is unloaded twice.
    QSignalSpy first(r->node.getPluginHost(0), &Vst3PluginHost::pluginUnloadedSignal);
    QSignalSpy second(r->node.getPluginHost(1), &Vst3PluginHost::pluginUnloadedSignal);
    MessageCapture messages;
    r.reset();
    QCOMPARE(first.count(), 1);
    QCOMPARE(second.count(), 1);
    QCOMPARE(messages.countContaining("Delete APVst3FxNode"), 1);
    const QStringList log = probeLog();
    // Processing has to be stopped before the component is deactivated.
    QVERIFY(log.indexOf("component.setActive 0") > log.indexOf("processor.setProcessing 0"));
    QVERIFY(log.contains("component.destroyed"));
}

void TestAPVst3FxNode::nodeDeletedOnTheAudioThreadUnloadsCleanly_data()
{
    QTest::addColumn<bool>("released");
    // What the audio chain does before a rebuild or the close: the plug-ins
    // are released on the thread they live on first.
    QTest::newRow("released first") << true;
    // Should a node go without that, its hosts go to their own thread.
    QTest::newRow("not released") << false;
}

void TestAPVst3FxNode::nodeDeletedOnTheAudioThreadUnloadsCleanly()
{
    // As the audio processor does: the node is deleted on its own thread,
    // while its hosts belong to the GUI thread. Only atomics and the thread
    // join order the two threads here, so the check also runs under TSAN.
    QFETCH(bool, released);
    probeSet("outputParam", 1);
    PlanarSource source(48000, 2, 64);
    auto *node = new APVst3FxNode;
    QCOMPARE(node->connectSrcNode(&source, 0, 0), APBaseNode::NoError);
    node->setConnected(true);
    node->addPlugin("probe", bundle("OrvixProbe"), QString());
    node->addPlugin("gain", bundle("OrvixGain"), QString());
    node->setMasterEnabled(true);
    // Two blocks go to the master's fades; the other two carry the full rack sound.
    for (int i = 0; i < 4; ++i) {
        source.fill(1.0f);
        node->inSlot(&source, 0);
    }
    // The event loop runs while this waits, until a parameter value that the probe put out has
    // reached its controller.
    QTRY_VERIFY(probeLog().contains("controller.setParamNormalized 7=0.900000"));

    MessageCapture messages;
    if (released) {
        node->releasePlugins();
        QCOMPARE(node->pluginCount(), 0);
        QVERIFY(!node->isReady());
        const QStringList log = probeLog();
        QVERIFY(log.indexOf("component.setActive 0") > log.indexOf("processor.setProcessing 0"));
        QVERIFY(log.contains("component.destroyed"));
        // Blocks after it pass through without touching a plug-in.
        const int calls = processCalls();
        // The probe adds 1 and the gain scales, so 0.5 coming back unchanged shows that neither
        // was run.
        source.fill(0.5f);
        node->inSlot(&source, 0);
        QCOMPARE(processCalls(), calls);
        expectBlock(source, 2, [](int) { return 0.5f; }, "released rack");
    }
    // A plain thread, joined, so that the check also runs cleanly under TSAN.
    node->moveToThread(nullptr);
    // The node was detached from its thread above, which Qt allows only from the thread it lives
    // on; after that it can be deleted on another one.
    std::thread audio([node] { delete node; });
    audio.join();
    // Runs this thread's event loop so that hosts handed back to it get the time to be destroyed
    // here.
    QTest::qWait(50);
    QVERIFY(probeLog().contains("component.destroyed"));
    // One message for each of the two hosts, probe and gain; after releasePlugins() there is no
    // host left to hand over.
    QCOMPARE(messages.countContaining("handed to its own thread"), released ? 0 : 2);
    QCOMPARE(messages.countContaining("another thread"), 0);
    QCOMPARE(messages.countContaining("Timers cannot"), 0);
}

// Two kinds of row. A plug-in that is not an effect is refused on loading and leaves only its
// name; one that loads but cannot be set up or started stays loaded. Neither becomes ready, and
// each has its own reason text.
void TestAPVst3FxNode::pluginsThatCannotRunPassTheDrySound_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("classUid");
    QTest::addColumn<QString>("refused"); // the class name kept; empty: still loaded
    QTest::addColumn<QString>("problem");
    const int notAnEffect = int(Vst3PluginHost::NotAnEffect);
    const int loaded = int(Vst3PluginHost::NoError);
    QTest::newRow("instrument by its sub-categories")
        << "OrvixSynth" << QStringList() << notAnEffect << QString() << "Orvix Test Synth"
        << "it is an instrument, not an effect";
    QTest::newRow("no audio input")
        << "OrvixProbe" << QStringList { "noInputBus" } << notAnEffect << QString()
        << "ORVIX Probe" << "it is an instrument, not an effect";
    QTest::newRow("control voltages only")
        << "OrvixProbe" << QStringList { "controlVoltage" } << notAnEffect << QString()
        << "ORVIX Probe" << "its audio ports carry control voltages only";
    // The three settings work together: the plug-in starts with four channels each way and refuses
    // to be changed to fewer.
    QTest::newRow("four channels only")
        << "OrvixProbe" << QStringList { "refuseBusArrangements", "inChannels=4", "outChannels=4" }
        << loaded << QString() << "" << "it takes more than two channels";
    QTest::newRow("processing set-up refused")
        << "OrvixMisbehave" << QStringList() << loaded << kRefuseSetupUid << ""
        << "it refused the processing set-up";
    QTest::newRow("activation refused") << "OrvixMisbehave" << QStringList() << loaded
                                        << kRefuseActivateUid << "" << "it refused to be activated";
    QTest::newRow("start of processing refused")
        << "OrvixProbe" << QStringList { "refuseProcessing" } << loaded << QString() << ""
        << "it refused to start processing";
}

void TestAPVst3FxNode::pluginsThatCannotRunPassTheDrySound()
{
    QFETCH(QString, plugin);
    QFETCH(QStringList, settings);
    QFETCH(int, result);
    QFETCH(QString, classUid);
    QFETCH(QString, refused);
    QFETCH(QString, problem);
    // Before addPlugin(), because the buses and refusals are looked at while the plug-in is loaded
    // and set up.
    probeSetAll(settings);
    Rack r;
    r.connect();
    MessageCapture messages;
    QCOMPARE(int(r.node.addPlugin("odd", bundle(plugin), classUid)), result);
    QCOMPARE(r.node.addPlugin("gain", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    QCOMPARE(r.node.pluginCount(), 2);
    QCOMPARE(r.node.isPluginLoaded(0), refused.isEmpty());
    QVERIFY(!r.node.isPluginReady(0));
    QCOMPARE(r.node.getPluginProblem(0), problem);
    QCOMPARE(r.node.getRefusedPluginName(0), refused);
    // Said above debug, naming the plug-in and why.
    const QString named = (refused.isEmpty() ? r.node.getPluginInfo(0).name : refused);
    // Counts warnings that hold both the name and the reason. A refused plug-in has no loaded info
    // to name it, hence the name kept by the slot.
    int warnings = 0;
    for (const MessageCapture::Message &m : messages.messages())
        warnings += m.type == QtWarningMsg && m.text.contains(named) && m.text.contains(problem);
    QVERIFY2(warnings >= 1, qPrintable(problem));
    QVERIFY(r.node.getPluginProblem(1).isEmpty());
    setGain(r.node, 1, 0.25);
    r.node.setMasterEnabled(true);
    for (int b = 0; b < 3; ++b) // past the master switch's two fade blocks
        r.block();
    // Only the gain after it works on the sound.
    expectBlock(r.source, 2, [](int) { return 0.5f; }, "dry through the odd slot");
    // Holds for each row, as the log was reset before it: the probe is either refused or not
    // started, or not used at all.
    QCOMPARE(processCalls(), 0);
}

// Edits the rack from the test thread while a second thread runs blocks without a pause. What the
// edits do to the sound is not predictable block by block, so the check is a bound that holds for
// any mix of slots.
void TestAPVst3FxNode::editsWhileAFeederThreadProcesses()
{
    Rack r(48000, 2, 128);
    r.connect();
    r.node.addPlugin("g1", bundle("OrvixGain"), QString());
    r.node.addPlugin("g2", bundle("OrvixGain"), QString());
    r.node.setMasterEnabled(true);

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> badSample { false };
    std::thread feeder([&] {
        while (!stop.load()) {
            // The input is 0.5, so a buffer processed twice or faded wrongly upwards would pass
            // the limit. The comparison is negated so that a NaN counts as bad too.
            r.source.fill(0.5f);
            r.node.inSlot(&r.source, 0);
            // Every plug-in gain is at most unity, so no sample may exceed the input.
            for (int i = 0; i < 128; ++i)
                if (!(qAbs(r.source.sample(0, i)) <= 0.5f + 1e-5f))
                    badSample.store(true);
            blocks.fetch_add(1);
        }
    });

    // Each round adds a slot and removes one when there are more than three, so the rack settles
    // at three. The different remainders combine slot switches, gains and master switches in
    // changing ways.
    for (int round = 0; round < 40; ++round) {
        r.node.addPlugin(QStringLiteral("x%1").arg(round), bundle("OrvixGain"), QString());
        r.node.setPluginEnabled(0, round % 2 == 0);
        // Addresses the slot just added, so it has to come before the move. The largest value is
        // 0.05 * 10 = 0.5, a factor of exactly 1.
        r.node.getPluginHost(r.node.pluginCount() - 1)->setParameterValue(0, 0.05 * (round % 11));
        r.node.movePlugin(0, r.node.pluginCount() - 1);
        (void)r.node.getPluginState(0);
        r.node.setMasterEnabled(round % 3 != 0);
        if (r.node.pluginCount() > 3)
            r.node.removePlugin(1);
        QTest::qWait(2);
        if (round == 20) {
            r.node.clearPlugins();
            r.node.addPlaceholderPlugin("after-clear");
        }
    }
    // Shows that the feeder kept running through the edits and was not held up by one of them.
    QTRY_VERIFY(blocks.load() > 200);
    stop.store(true);
    feeder.join();
    QVERIFY(!badSample.load());
    QVERIFY(r.node.pluginCount() >= 1);
}

void TestAPVst3FxNode::rackThatFallsBehindLosesItsCostliestSlot_data()
{
    QTest::addColumn<int>("factor"); // the slow slot's time, in blocks
    QTest::addColumn<bool>("takenOut");
    QTest::newRow("three times a block") << 3 << true;
    QTest::newRow("within the block") << 0 << false;
}

// When blocks take longer than their play time, the slot that costs the most is taken out and the
// others stay. A slot within its time must not be touched.
void TestAPVst3FxNode::rackThatFallsBehindLosesItsCostliestSlot()
{
    QFETCH(int, factor);
    QFETCH(bool, takenOut);
    misbehaveSet("afterMs", 0);
    misbehaveSet("factor", factor);
    // 10 ms blocks.
    Rack r(48000, 2, 480);
    r.connect();
    QCOMPARE(r.node.addPlugin("gain", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    QCOMPARE(r.node.addPlugin("slow", bundle("OrvixMisbehave"), kSlowUid), Vst3PluginHost::NoError);
    setGain(r.node, 0, 0.25);
    r.node.setMasterEnabled(true);
    QCOMPARE(feedUntilTooSlow(r.source, r.node, 1), takenOut);
    QVERIFY(!r.node.isPluginTooSlow(0));
    QCOMPARE(r.node.getPluginProblem(1), takenOut ? QStringLiteral("too slow for real time") : QString());
    QVERIFY(r.node.getPluginProblem(0).isEmpty());
    // Taking the report clears it, so one removal is reported once.
    QCOMPARE(r.node.takeTooSlowReport(1), takenOut);
    QVERIFY(!r.node.takeTooSlowReport(1));
    // What each slot cost, for the log of dropped audio.
    if (takenOut)
        QVERIFY2(r.node.pluginCostNs(1) > 10 * r.node.pluginCostNs(0),
            qPrintable(QStringLiteral("%1 ns, %2 ns").arg(r.node.pluginCostNs(1)).arg(r.node.pluginCostNs(0))));
    if (!takenOut)
        return;

    // The dry sound passes the slow slot at once, on time; the gain still works.
    QElapsedTimer block;
    block.start();
    r.block();
    r.block();
    // Two blocks through the slow slot would take 60 ms.
    QVERIFY2(block.elapsed() < 45, qPrintable(QString::number(block.elapsed())));
    expectBlock(r.source, 2, [](int) { return 0.5f; }, "the slow slot passed by");

    // Switched on again, it runs again (and is slow again).
    r.node.setPluginEnabled(1, true);
    // Switching on clears the mark at once, before another block is run.
    QVERIFY(!r.node.isPluginTooSlow(1));
    QVERIFY(r.node.getPluginProblem(1).isEmpty());
    block.restart();
    r.block();
    // At a factor of 3 the plug-in takes about 30 ms for a 10 ms block; 25 leaves a margin. It
    // runs in the very first block, since the fade-in already needs its sound.
    QVERIFY2(block.elapsed() >= 25, qPrintable(QString::number(block.elapsed())));
}

void TestAPVst3FxNode::editOfAStuckRackReturnsAndAbandonsIt_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("seenStuck"); // the edit comes after the block was seen stuck
    QTest::newRow("removal, seen stuck") << "remove" << true;
    QTest::newRow("removal, not yet seen stuck") << "remove" << false;
    QTest::newRow("release at the close") << "release" << true;
}

// A plug-in that never returns holds the audio thread inside the rack. An edit must then give up
// after a bounded wait, and the whole rack is abandoned, including the slots that work.
void TestAPVst3FxNode::editOfAStuckRackReturnsAndAbandonsIt()
{
    QFETCH(QString, edit);
    QFETCH(bool, seenStuck);
    misbehaveReset();
    misbehaveSet("afterMs", 0);
    auto r = std::make_unique<Rack>(48000, 2, 480);
    r->connect();
    QCOMPARE(r->node.addPlugin("gain", bundle("OrvixGain"), QString()), Vst3PluginHost::NoError);
    QCOMPARE(r->node.addPlugin("stuck", bundle("OrvixMisbehave"), kStuckUid),
        Vst3PluginHost::NoError);
    setGain(r->node, 0, 0.25);
    r->node.setMasterEnabled(true);

    std::atomic<bool> stop { false };
    std::atomic<int> blocks { 0 };
    // The thread uses the rack and the atomics declared above it, so it must be joined before they
    // go.
    std::thread audio([&] {
        while (!stop.load()) {
            r->block(1.0f);
            blocks.fetch_add(1);
        }
    });
    // A failed check leaves no thread stuck behind.
    const auto release = qScopeGuard([&] {
        // The release has to come first: joining a thread that is still inside the stuck call
        // would never end. After a full run the thread is already joined, hence the joinable()
        // test.
        misbehaveRelease();
        stop.store(true);
        if (audio.joinable())
            audio.join();
    });
    // From here on the audio thread is known to be inside the plug-in's call.
    QTRY_VERIFY(misbehaveStuckCalls() == 1);
    if (seenStuck) {
        QTRY_COMPARE_WITH_TIMEOUT(r->node.stuckPluginName(), QStringLiteral("ORVIX Stuck"),
            APVst3FxNode::kStuckMs + 3000);
        // Its row says so before any edit; the other's does not.
        QCOMPARE(r->node.getPluginProblem(1),
            QStringLiteral("holds the audio thread and does not return"));
        QVERIFY(r->node.getPluginProblem(0).isEmpty());
    } else {
        // Checked right after the call began, before it has lasted long enough to count as stuck.
        QVERIFY(r->node.stuckPluginName().isEmpty());
        QVERIFY(r->node.getPluginProblem(1).isEmpty());
    }

    MessageCapture messages;
    QElapsedTimer wait;
    wait.start();
    if (edit == QLatin1String("remove"))
        r->node.removePlugin(1);
    else
        r->node.releasePlugins();
    const qint64 waited = wait.elapsed();
    // Once the rack is known to be stuck, an edit does not wait for the block. Otherwise it waits
    // up to kEditWaitMs for the block to end before it gives up; the extra second is margin.
    QVERIFY2(waited < (seenStuck ? 500 : APVst3FxNode::kEditWaitMs + 1000),
        qPrintable(QString::number(waited)));
    QVERIFY(r->node.isAbandoned());
    QCOMPARE(messages.countContaining(
                 "VST3 plugin ORVIX Stuck does not return from processing: the effects rack"),
        1);
    QCOMPARE(r->node.stuckPluginName(), QStringLiteral("ORVIX Stuck"));
    // The other slot stays as a row that runs nothing.
    QCOMPARE(r->node.pluginCount(), edit == QLatin1String("remove") ? 1 : 0);
    if (edit == QLatin1String("remove")) {
        QCOMPARE(r->node.getPluginSlotId(0), QStringLiteral("gain"));
        QVERIFY(!r->node.isPluginLoaded(0));
        QVERIFY(r->node.getPluginProblem(0).contains("held up by ORVIX Stuck"));
    }
    // Nothing more is loaded or waited for.
    wait.restart();
    // An abandoned rack refuses new plug-ins, even good ones, and clearing it returns without
    // waiting.
    QCOMPARE(r->node.addPlugin("late", bundle("OrvixGain"), QString()), Vst3PluginHost::NotLoaded);
    r->node.clearPlugins();
    QVERIFY(wait.elapsed() < 500);

    // Should the plug-in ever return, the block leaves the old rack and the
    // next ones pass the dry sound.
    misbehaveRelease();
    // More than three further blocks show that the thread came out of the stuck call and goes on
    // running.
    const int before = blocks.load();
    QTRY_VERIFY(blocks.load() > before + 3);
    stop.store(true);
    audio.join();
    // The audio thread has ended, so the test feeds this block itself. A gain still at work would
    // turn 0.75 into 0.375.
    r->block(0.75f);
    expectBlock(r->source, 2, [](int) { return 0.75f; }, "dry past the abandoned rack");
    // Destroyed only now that the plug-in has returned and the thread is joined. The guard runs
    // later but does not touch the rack.
    r.reset();
}

ORVIX_TEST_MAIN(TestAPVst3FxNode)
#include "tst_APVst3FxNode.moc"
