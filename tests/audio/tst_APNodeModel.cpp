/*
 * Checks how audio nodes link to one another and how AudioProcessor creates, connects, deletes and
 * forgets them. A block enters a buffer source, passes through the connected ports and ends in a
 * probe that keeps what arrived. Connecting also carries the source's rate and frame count into
 * the node behind it. Refused calls are judged three ways: by return code, by recorded error and
 * by the state they left unchanged. The last cases move the processor to a QThread, where the
 * order of stop, delete, quit and wait matters.
 */
#include "AudioNodeProbe.h"
#include "AudioTestFeed.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "audio/APGainNode.h"
#include "audio/APMixerNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/AudioProcessor.h"
#include "foundation/BlockingCall.h"

#include <QPointer>
#include <QTimer>
#include <QThread>

#include <atomic>
#include <thread>

// Node model rules and the audio processor that builds graphs from them.
class TestAPNodeModel : public QObject
{
    Q_OBJECT
private slots:
    void sourceFrameCounts_data();
    void sourceFrameCounts();
    void connectionToMissingPortChangesNothing_data();
    void connectionToMissingPortChangesNothing();
    void missingPortLookupRecordsError();
    void reconnectedOutputFeedsOnlyTheNewPeer();
    void connectionAdoptsSourceParameters();
    void refreshBeforeConnectionRecordsError();
    void processingFlagCountsEveryHolder();
    void processorRefusesMissingDestinationPort();
    void processorSharesOneConnectionPerNodePair();
    void processorDeletesOnlyDisconnectedNodes();
    void stopProcessingOnOwnThreadForgetsNodes();
    void stopProcessingKeepsThreadPriority();
    void objectsOnTheAudioThreadOutliveARelayout();
};

void TestAPNodeModel::sourceFrameCounts_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<float>("duration");
    QTest::addColumn<int>("frames");
    // The expected count is rate times duration, rounded to the nearest frame. 0.02f lies slightly
    // below 0.02, so cutting off the product in double precision would give 959 here instead of
    // 960.
    QTest::newRow("48k 20ms") << 48000 << 0.02f << 960;
    QTest::newRow("44.1k 50ms") << 44100 << 0.05f << 2205;
    QTest::newRow("1000 2.5ms rounds half up") << 1000 << 0.0025f << 3;
    // 48000 * 0.0213 is 1022.4, which must go down to 1022; together with the 2.5 above this rules
    // out both plain truncation and rounding up.
    QTest::newRow("48k 21.3ms") << 48000 << 0.0213f << 1022;
}

void TestAPNodeModel::sourceFrameCounts()
{
    QFETCH(int, rate);
    QFETCH(float, duration);
    QFETCH(int, frames);
    APBufferSourceNode source(rate, 2, duration);
    QCOMPARE(source.getNodeParams().inFrameCount, frames);
    QCOMPARE(source.getNodeParams().outFrameCount, frames);
    QCOMPARE(source.getNodeParams().outSampleRate, rate);
}

void TestAPNodeModel::connectionToMissingPortChangesNothing_data()
{
    QTest::addColumn<int>("inPort");
    // The gain node has a single input, port 0, so 1 is the first index past the end and -1 tests
    // the lower bound.
    QTest::newRow("equal to count") << 1;
    QTest::newRow("negative") << -1;
}

void TestAPNodeModel::connectionToMissingPortChangesNothing()
{
    QFETCH(int, inPort);
    APBufferSourceNode source(48000, 2, 0.02f);
    APGainNode gain;
    QCOMPARE(gain.connectSrcNode(&source, 0, inPort), APBaseNode::PortDoesNotExist);
    QVERIFY(gain.getLastErrorMessage().endsWith(QString("Input port %1 does not exist").arg(inPort)));
    QCOMPARE(source.getOutputPort(0)->peerNode, nullptr);
    // An accepted connection would have copied 960 frames (48000 * 0.02) from the source. Still
    // reading 0 shows that the port check comes before the parameters are taken over.
    QCOMPARE(gain.getNodeParams().inFrameCount, 0);
    // Input port 0 does exist, so this refusal has to come from looking up the output port on the
    // source.
    QCOMPARE(gain.connectSrcNode(&source, 1, 0), APBaseNode::PortDoesNotExist);
    QVERIFY(gain.getLastErrorMessage().endsWith("Could not get source port 1 from source node"));
}

void TestAPNodeModel::missingPortLookupRecordsError()
{
    APBufferSourceNode source(48000, 1, 0.02f);
    QCOMPARE(source.getInputPort(0), nullptr);
    QCOMPARE(source.getLastErrorCode(), 3);
    QVERIFY(source.getLastErrorMessage().endsWith("Input port 0 does not exist"));
    // The missing input is reported as NoInputs here, not as PortDoesNotExist, because a buffer
    // source has no input ports at all. Passing the node as its own source makes no difference to
    // that.
    QCOMPARE(source.connectSrcNode(&source, 0, 0), APBaseNode::NoInputs);
}

void TestAPNodeModel::reconnectedOutputFeedsOnlyTheNewPeer()
{
    // 1000 Hz for 4 ms gives blocks of 4 frames, the length of the block fed below.
    APBufferSourceNode x(1000, 1, 0.004f);
    AudioNodeProbe y, z;
    QCOMPARE(AudioNodeProbe::link(&x, 0, &y, 0), APBaseNode::NoError);
    // Linked without disconnecting y first. An output port has one peer, so the newer link must
    // displace the older one; otherwise y would receive the block too.
    QCOMPARE(AudioNodeProbe::link(&x, 0, &z, 0), APBaseNode::NoError);
    feedBlock(&x, {QVector<float>(4, 1.0f)});
    QCOMPARE(y.blocks.size(), 0);
    QCOMPARE(z.blocks.size(), 1);
    QVERIFY(!y.isProcessing());
}

void TestAPNodeModel::connectionAdoptsSourceParameters()
{
    APBufferSourceNode first(48000, 2, 0.02f);
    APBufferSourceNode second(44100, 2, 0.05f);
    APGainNode gain;
    QCOMPARE(gain.connectSrcNode(&first, 0, 0), APBaseNode::NoError);
    QCOMPARE(gain.getNodeParams().inSampleRate, 48000);
    // The gain is still connected to the first source. Connecting again replaces all its
    // parameters: 44100 * 0.05 gives 2205 frames, and the 960 frames of the first source must not
    // survive on either side.
    QCOMPARE(gain.connectSrcNode(&second, 0, 0), APBaseNode::NoError);
    const auto params = gain.getNodeParams();
    QCOMPARE(params.inSampleRate, 44100);
    QCOMPARE(params.outSampleRate, 44100);
    QCOMPARE(params.inFrameCount, 2205);
    QCOMPARE(params.outFrameCount, 2205);
    QCOMPARE(params.blockDuration, 0.05f);
}

void TestAPNodeModel::refreshBeforeConnectionRecordsError()
{
    APGainNode gain;
    // Without a source there are no channel buffers to point at, so the refresh has to stop with
    // error code 5 rather than follow a null peer.
    gain.updateAudioChannelPointers();
    QCOMPARE(gain.getLastErrorCode(), 5);
    QVERIFY(gain.getLastErrorMessage().endsWith("Node is not connected"));
}

namespace {
// Exposes the busy counter the way two threads use it on a buffer source.
class BusyNode : public APBaseNode
{
public:
    BusyNode() : APBaseNode(0, 0) {}
    void enter() { setProcessing(true); }
    void leave() { setProcessing(false); }
};
} // namespace

void TestAPNodeModel::processingFlagCountsEveryHolder()
{
    BusyNode node;
    node.enter();
    node.enter();
    node.leave();
    // With a plain flag the first leave would report the node idle while the
    // second holder is still inside.
    QVERIFY(node.isProcessing());
    // The second holder leaves from another thread after about 20 ms, so the wait below normally
    // has to block until the count reaches zero.
    std::thread other([&] {
        QThread::msleep(20);
        node.leave();
    });
    node.waitWhileProcessing();
    QVERIFY(!node.isProcessing());
    // The lambda refers to node on this stack, so its thread has to end before node goes out of
    // scope.
    other.join();
}

void TestAPNodeModel::processorRefusesMissingDestinationPort()
{
    AudioProcessor processor(0.02f);
    auto *source = processor.createBufferSourceNode(48000, 2, "input1");
    auto *gain = processor.createGainNode("gain");
    QCOMPARE(source->getName(), QString("input1"));
    QCOMPARE(processor.connectNodes(source, 0, gain, 1), AudioProcessor::PortDoesNotExist);
    QVERIFY(processor.getLastErrorMessage().endsWith("Could not connect port 0 to port 1"));
    // The same pair the wrong way round: the source has no input port to receive the gain's
    // output.
    QCOMPARE(processor.connectNodes(gain, 0, source, 0), AudioProcessor::PortDoesNotExist);
    QVERIFY(!gain->isConnected());
    auto *signalSink = processor.createSignalSinkNode("sink");
    // Both ports exist this time. The sink itself refuses because the source's channels are not
    // interleaved, so the processor answers ConnectionRefused and the detail stays in the sink's
    // own error code.
    QCOMPARE(processor.connectNodes(source, 0, signalSink, 0), AudioProcessor::ConnectionRefused);
    QCOMPARE(signalSink->getLastErrorCode(), 4);
    QVERIFY(!signalSink->isConnected());
}

void TestAPNodeModel::processorSharesOneConnectionPerNodePair()
{
    AudioProcessor processor(0.004f);
    auto *source = processor.createBufferSourceNode(1000, 1, "in");
    auto *splitter = processor.createSplitterNode(2, "split");
    auto *mixer = processor.createMixerNode(2, APMixerNode::OutputChannelMode::Mono, "mix");
    AudioNodeProbe probe;
    QCOMPARE(processor.connectNodes(source, 0, splitter, 0), AudioProcessor::NoError);
    QCOMPARE(processor.connectNodes(splitter, 0, mixer, 0), AudioProcessor::NoError);
    QCOMPARE(processor.connectNodes(splitter, 1, mixer, 1), AudioProcessor::NoError);
    QCOMPARE(processor.connectNodes(mixer, 0, &probe, 0), AudioProcessor::NoError);
    // Both ports deliver once per block: a duplicate connection would feed the
    // mixer each block twice per port and yield two output blocks.
    feedBlock(source, {QVector<float>(4, 0.25f)});
    QCOMPARE(probe.blocks.size(), 1);
    // The mono mixer adds its two inputs, each fed with the same splitter block: 0.25 + 0.25 =
    // 0.5.
    QCOMPARE(probe.blocks[0][0], QVector<float>(4, 0.5f));
    // probe is declared after processor and is therefore destroyed first. Stopping here takes the
    // graph apart while the probe still exists.
    processor.stopProcessing();
}

void TestAPNodeModel::processorDeletesOnlyDisconnectedNodes()
{
    AudioProcessor processor(0.02f);
    auto *source = processor.createBufferSourceNode(48000, 2, "in");
    // A QPointer becomes null when its object is destroyed, which lets the test see the deletion
    // below without touching freed memory.
    QPointer<APGainNode> gain = processor.createGainNode("gain");
    QCOMPARE(processor.connectNodes(source, 0, gain, 0), AudioProcessor::NoError);
    processor.deleteNode(gain);
    QCOMPARE(processor.getLastErrorCode(), 2);
    QVERIFY(processor.getLastErrorMessage().endsWith("Tried to delete a node while being connected"));
    QVERIFY(processor.nodes().contains(gain.data()));
    processor.disconnectNode(gain);
    QVERIFY(!gain->getInputPort(0)->connected);
    processor.deleteNode(gain);
    QVERIFY(gain.isNull());
    // The entry itself has to be removed, not merely left behind as a null pointer, and only the
    // source may remain in the list.
    QVERIFY(!processor.nodes().contains(static_cast<APBaseNode *>(nullptr)));
    QCOMPARE(processor.nodes().size(), 1);
}

void TestAPNodeModel::stopProcessingOnOwnThreadForgetsNodes()
{
    AudioProcessor processor(0.004f);
    auto *source = processor.createBufferSourceNode(1000, 1, "in");
    auto *gain = processor.createGainNode("gain");
    AudioNodeProbe probe;
    QCOMPARE(processor.connectNodes(source, 0, gain, 0), AudioProcessor::NoError);
    QCOMPARE(processor.connectNodes(gain, 0, &probe, 0), AudioProcessor::NoError);
    processor.stopProcessing();
    QVERIFY(processor.nodes().isEmpty());
    // The source is still used after the list is empty: stopping cuts its connection and drops it
    // from the list, but the test counts on the object still being there.
    QVERIFY(!source->isConnected());
    // Blocks of the old graph reach no node any more.
    feedBlock(source, {QVector<float>(4, 1.0f)});
    QCOMPARE(probe.blocks.size(), 0);
}

void TestAPNodeModel::stopProcessingKeepsThreadPriority()
{
    QThread thread;
    thread.setObjectName("Audio Processor Thread");
    auto *processor = new AudioProcessor(0.02f);
    processor->moveToThread(&thread);
    thread.start(QThread::HighPriority);
    processor->createGainNode("gain");
    processor->stopProcessing();
    // QThread::priority() tells the set priority only while the thread runs, so a thread that had
    // stopped would make the next check meaningless.
    QVERIFY(thread.isRunning());
    QCOMPARE(thread.priority(), QThread::HighPriority);
    delete processor;
    // A QThread must not be destroyed while it is running, so the loop is ended and waited for
    // before thread leaves scope.
    thread.quit();
    thread.wait();
}

// Decks and windows keep using nodes of the old layout until the new one is
// handed over: their timers must still fire safely after stopProcessing, also
// once the memory of threads that came and went since is reused.
void TestAPNodeModel::objectsOnTheAudioThreadOutliveARelayout()
{
    QThread thread;
    auto *processor = new AudioProcessor(0.02f);
    processor->moveToThread(&thread);
    thread.start();
    auto *timer = new QTimer;
    timer->moveToThread(&thread);
    processor->createGainNode("gain");
    processor->stopProcessing();
    // Twelve threads sleep side by side in each round, so 36 sets of thread data are allocated and
    // released before the timer is first started.
    for (int round = 0; round < 3; ++round) {
        QList<QThread *> churn;
        for (int i = 0; i < 12; ++i) {
            churn.append(QThread::create([] { QThread::msleep(5); }));
            churn.last()->start();
        }
        for (QThread *t : churn) {
            t->wait();
            delete t;
        }
    }
    std::atomic<int> fired{0};
    // With a direct connection the lambda runs on the thread that fires the timer, while this
    // thread reads the counter, hence the atomic.
    connect(timer, &QTimer::timeout, timer, [&fired] { ++fired; }, Qt::DirectConnection);
    // A QTimer can only be started from the thread it lives in, so the call is posted there.
    QMetaObject::invokeMethod(timer, [timer] { timer->start(2); });
    QTRY_VERIFY(fired.load() >= 5);
    // The timer is deleted on its own thread for the same reason, and before quit(), since a
    // stopped event loop would no longer carry out the call.
    BlockingCall::run(timer, [timer] { delete timer; });
    delete processor;
    thread.quit();
    thread.wait();
}

ORVIX_TEST_MAIN_APP(TestAPNodeModel, QCoreApplication)
#include "tst_APNodeModel.moc"
