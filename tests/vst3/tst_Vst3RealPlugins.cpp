// Plug-ins that nobody on this project wrote (the VST3 SDK's samples),
// loaded through the host: they only work when the host speaks the real
// binary interface.
#include "MessageCapture.h"
#include "PlanarSource.h"
#include "RealVst3Plugins.h"
#include "TestGuard.h"

#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3PluginHost.h"

#include <QSignalSpy>
#include <QWidget>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace RealVst3Plugins;

namespace {

// One rate for the signals, the hosts and the rack sources, so a delay in seconds turns into
// frames by multiplying with it.
constexpr int kRate = 48000;

// Planar stereo blocks of a sine, or of one impulse.
struct Signal
{
    // The pointers are taken once, from the vectors in data. Resizing a channel, or copying a
    // Signal, would leave ptrs pointing at the wrong memory.
    Signal(int frames, int channels = 2)
        : data(size_t(channels), std::vector<float>(size_t(frames)))
    {
        for (auto &c : data)
            ptrs.push_back(c.data());
    }
    // start is the stream position of the first sample, which keeps the phase running across
    // blocks. At 1000 Hz a period is 48 frames, so a block of 512 ends inside a period, and
    // restarting at 0 would put a jump at each border.
    void sine(double amplitude, qint64 start, double hz = 1000.0)
    {
        for (auto &c : data)
            for (size_t i = 0; i < c.size(); ++i)
                c[i] = float(
                    amplitude * std::sin(2.0 * M_PI * hz * double(start + qint64(i)) / kRate));
    }
    void silence()
    {
        for (auto &c : data)
            std::fill(c.begin(), c.end(), 0.0f);
    }
    // The channel must exist and hold at least one frame; an empty one would divide by zero.
    double rms(int channel = 0) const
    {
        double sum = 0;
        for (float v : data[size_t(channel)])
            sum += double(v) * v;
        return std::sqrt(sum / double(data[size_t(channel)].size()));
    }
    std::vector<std::vector<float>> data;
    std::vector<float *> ptrs;
};

// Finds a parameter by its exact name and gives its index in the host's list, which is what
// getParameterValue() and setParameterValue() take; -1 when no name matches.
int parameterIndex(const Vst3PluginHost &host, const QString &name)
{
    for (int i = 0; i < host.getParameterCount(); ++i)
        if (host.getParameterName(i) == name)
            return i;
    return -1;
}

// The order is the one VST3 asks for: set-up while inactive, then activation, then processing. The
// first failure ends the chain, and the host stays at the stage it had reached. frames is also the
// block size that the callers then process.
bool start(Vst3PluginHost &host, int frames)
{
    return host.setupProcessing(2, kRate, frames) == Vst3PluginHost::NoError
        && host.setActive(true) == Vst3PluginHost::NoError
        && host.setProcessing(true) == Vst3PluginHost::NoError;
}

// The first frame whose sample is above the noise, -1 when none is, in
// blocks of frames through the host; the impulse goes in at frame 0.
qint64 impulseDelay(Vst3PluginHost &host, int frames, qint64 within)
{
    Signal s(frames);
    for (qint64 at = 0; at < within; at += frames) {
        // Processing is in place, so the buffer still holds the last output; without clearing it,
        // that output would be fed in again and show up as a false echo.
        s.silence();
        if (at == 0)
            for (auto &c : s.data)
                c[0] = 1.0f;
        host.process(s.ptrs.data(), s.ptrs.data(), 2, frames);
        // Only the left channel is searched. With blocks of 1024, a delay of 48000 frames is found
        // in the block at 47104, at i = 896.
        for (int i = 0; i < frames; ++i)
            if (std::fabs(s.data[0][size_t(i)]) > 0.1f)
                return at + i;
    }
    return -1;
}

} // namespace

class TestVst3RealPlugins : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so the variable is set before any host exists. The tests that
    // look for "VST3 message" lines in the log depend on it.
    void initTestCase()
    {
        // What the plug-ins say to their other half shows in the log.
        qputenv("ORVIX_VST3_TRACE_MESSAGES", "1");
    }

    void classDetailsComeFromTheLaterFactoryRecords();
    void againAtHalfGainLowersAToneAndMetersEveryBlock();
    void againInTheRackMetersWhileAnAudioThreadRuns();
    void adelayDelaysByOneSecond();
    void everyMdaClassLoadsAndProcessesABlock();
    void stateSurvivesASaveAndANewHost_data();
    void stateSurvivesASaveAndANewHost();
    void hostCheckerFindsNothingToReport();
    void pannerAtItsDefaultSendsAllLeft();
    void instrumentsInTheRackLeaveTheDrySound_data();
    void instrumentsInTheRackLeaveTheDrySound();
};

void TestVst3RealPlugins::classDetailsComeFromTheLaterFactoryRecords()
{
    REQUIRE_REAL_VST3_PLUGINS();
    Vst3PluginHost host;
    // Lists the classes of the module; no plug-in has been loaded in this host yet.
    const QList<Vst3PluginHost::SubPluginInfo> mda = host.getSubPlugins(bundle("mda-vst3"));
    QVERIFY2(mda.size() >= 30, qPrintable(QString::number(mda.size())));
    bool ambience = false;
    QStringList instruments;
    for (const Vst3PluginHost::SubPluginInfo &s : mda) {
        if (Vst3PluginHost::isInstrumentClass(s.subCategories))
            instruments << s.name;
        QCOMPARE(s.vendor, QStringLiteral("mda"));
        QVERIFY2(!s.version.isEmpty(), qPrintable(s.name));
        QVERIFY2(!s.subCategories.isEmpty(), qPrintable(s.name));
        // A VST3 class ID has 16 bytes, written here as 32 hexadecimal digits.
        QCOMPARE(s.classUid.size(), 32);
        ambience = ambience || s.name == QLatin1String("mda Ambience");
    }
    QVERIFY(ambience);
    // What the effects window's "+" leaves out of this module.
    instruments.sort();
    // Sorted first, so the comparison does not depend on the order in which the module lists its
    // classes.
    QCOMPARE(instruments, (QStringList { "mda DX10", "mda EPiano", "mda JX10", "mda Piano" }));

    // The spy has to exist before loadPlugin(), or a signal sent during the load would be missed.
    QSignalSpy loaded(&host, &Vst3PluginHost::pluginLoadedSignal);
    QCOMPARE(host.loadPlugin(bundle("again"), kAGainUid), Vst3PluginHost::NoError);
    const Vst3PluginHost::PluginInfo info = host.getPluginInfo();
    QCOMPARE(info.name, QStringLiteral("AGain VST3"));
    QCOMPARE(info.vendor, QStringLiteral("Steinberg Media Technologies"));
    QCOMPARE(info.version, QStringLiteral("3.7.14.0"));
    QCOMPARE(info.classUid, kAGainUid);
    QCOMPARE(loaded.size(), 1);
}

void TestVst3RealPlugins::againAtHalfGainLowersAToneAndMetersEveryBlock()
{
    REQUIRE_REAL_VST3_PLUGINS();
    MessageCapture log;
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("again"), kAGainUid), Vst3PluginHost::NoError);
    const int gain = parameterIndex(host, QStringLiteral("Gain"));
    const int vu = parameterIndex(host, QStringLiteral("VuPPM"));
    QVERIFY(gain >= 0 && vu >= 0);
    QCOMPARE(host.setParameterValue(gain, 0.5), Vst3PluginHost::NoError);
    QCOMPARE(host.getParameterValue(gain), 0.5);

    const int frames = 512;
    QVERIFY(start(host, frames));
    // On activation its processor tells its controller, in a message the
    // host made, through the host's proxies.
    QVERIFY(log.countContaining(QStringLiteral("VST3 message:")) > 0);
    Signal s(frames);
    // A second copy of the input, needed because process() overwrites s with the output.
    Signal in(frames);
    qint64 at = 0;
    double ratioDb = 0;
    // 0.64 s of audio; each block has its own level, and its meter value
    // reaches the controller before the next block.
    for (int block = 0; block < 60; ++block, at += frames) {
        // The level rises by 0.01 per block, from 0.20 to 0.69, and then starts again. At half
        // gain the peak moves by about 0.005 between blocks, well above the tolerance of 0.001, so
        // a meter value left from the block before does not pass.
        const double amplitude = 0.2 + 0.01 * (block % 50);
        s.sine(amplitude, at);
        in.sine(amplitude, at);
        QCOMPARE(host.process(s.ptrs.data(), s.ptrs.data(), 2, frames), Vst3PluginHost::NoError);
        // Each block replaces the ratio, so the check after the loop judges the last block; the
        // right channel is measured here, the left one for the peak.
        if (block > 0)
            ratioDb = 20.0 * std::log10(s.rms(1) / in.rms(1));
        double peak = 0;
        for (float v : s.data[0])
            peak = std::max(peak, double(std::fabs(v)));
        // The meter value reaches the controller through the event loop, which this macro keeps
        // running while it waits, for up to a second per block.
        QTRY_VERIFY2_WITH_TIMEOUT(std::fabs(host.getParameterValue(vu) - peak) < 1e-3,
            qPrintable(QStringLiteral("block %1: meter %2, peak %3")
                           .arg(block)
                           .arg(host.getParameterValue(vu))
                           .arg(peak)),
            1000);
    }
    // Half gain is 20 * log10(0.5) = -6.02 dB, so adding 6.02 should leave almost nothing.
    QVERIFY2(std::fabs(ratioDb + 6.02) <= 0.05, qPrintable(QString::number(ratioDb)));
}

void TestVst3RealPlugins::againInTheRackMetersWhileAnAudioThreadRuns()
{
    REQUIRE_REAL_VST3_PLUGINS();
    const int frames = 256;
    PlanarSource source(kRate, 2, frames);
    APVst3FxNode node;
    QCOMPARE(node.connectSrcNode(&source, 0, 0), APBaseNode::NoError);
    node.setConnected(true);
    source.setConnected(true);
    QCOMPARE(node.addPlugin("again", bundle("again"), kAGainUid), Vst3PluginHost::NoError);
    node.setMasterEnabled(true);
    Vst3PluginHost *host = node.getPluginHost(0);
    QVERIFY(host);
    const int gain = parameterIndex(*host, QStringLiteral("Gain"));
    const int vu = parameterIndex(*host, QStringLiteral("VuPPM"));
    QCOMPARE(host->setParameterValue(gain, 0.5), Vst3PluginHost::NoError);

    // The rack runs on a thread of its own, as the audio processor thread
    // does; the meter values come to the controller on this one.
    std::atomic<bool> stop { false };
    // The two threads share these counters only as atomics: the audio thread writes blocks and
    // last, this one reads them and sets stop.
    std::atomic<int> blocks { 0 };
    std::atomic<float> last { 0.0f };
    // The thread makes no test checks itself; it passes its results out for the main thread to
    // judge.
    std::thread audio([&] {
        while (!stop.load()) {
            for (int c = 0; c < 2; ++c)
                std::fill(source.channel(c), source.channel(c) + frames, 0.8f);
            // The node leaves its output in the source's own buffers. They are therefore filled
            // again on each pass; otherwise 0.8 would become 0.4, then 0.2, and so on.
            node.inSlot(&source, 0);
            last.store(source.sample(1, frames - 1));
            blocks.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // The wait keeps this thread's event loop running, which is what brings in the meter values.
    // Both conditions must hold at once: more than 150 blocks done, and a meter at 0.8 * 0.5 =
    // 0.4.
    QTRY_VERIFY_WITH_TIMEOUT(
        blocks.load() > 150 && std::fabs(host->getParameterValue(vu) - 0.4) < 1e-3, 10000);
    // The flag must be set before join(), as the loop has no other way to end.
    stop.store(true);
    audio.join();
    QVERIFY2(std::fabs(last.load() - 0.4f) < 1e-4f, qPrintable(QString::number(last.load())));
}

void TestVst3RealPlugins::adelayDelaysByOneSecond()
{
    REQUIRE_REAL_VST3_PLUGINS();
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle("adelay"), kADelayUid), Vst3PluginHost::NoError);
    QVERIFY(start(host, 1024));
    // The impulse must come out exactly 48000 frames later. The search goes on for three seconds
    // of audio, so a delay that is too long is reported as a number and a lost impulse as -1.
    QCOMPARE(impulseDelay(host, 1024, 3 * kRate), qint64(kRate));
    // It has no editor of its own, and says so.
    MessageCapture log;
    QWidget parent;
    QCOMPARE(host.createPluginView(&parent), nullptr);
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("Plugin does not have a custom editor view")), 1);
    QVERIFY(!host.isEditorOpen());
}

void TestVst3RealPlugins::everyMdaClassLoadsAndProcessesABlock()
{
    REQUIRE_REAL_VST3_PLUGINS();
    // This host only lists the classes; each class is then loaded into a host of its own, which is
    // gone before the next one starts.
    Vst3PluginHost scan;
    const QList<Vst3PluginHost::SubPluginInfo> classes = scan.getSubPlugins(bundle("mda-vst3"));
    QVERIFY(!classes.isEmpty());
    for (const Vst3PluginHost::SubPluginInfo &c : classes) {
        Vst3PluginHost host;
        QVERIFY2(host.loadPlugin(bundle("mda-vst3"), c.classUid) == Vst3PluginHost::NoError,
            qPrintable(c.name));
        QVERIFY2(host.getPluginInfo().name == c.name, qPrintable(c.name));
        QVERIFY2(start(host, 256), qPrintable(c.name));
        Signal s(256);
        s.sine(0.3, 0);
        QVERIFY2(host.process(s.ptrs.data(), s.ptrs.data(), 2, 256) == Vst3PluginHost::NoError,
            qPrintable(c.name));
        // Instruments are in the list as well, so no particular sound is expected, only that no
        // sample is infinite or not a number.
        for (const auto &ch : s.data)
            for (float v : ch)
                QVERIFY2(std::isfinite(v), qPrintable(c.name));
        // Stops in the reverse order of start(): processing first, then activation.
        QCOMPARE(host.setProcessing(false), Vst3PluginHost::NoError);
        QCOMPARE(host.setActive(false), Vst3PluginHost::NoError);
    }
}

void TestVst3RealPlugins::stateSurvivesASaveAndANewHost_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<double>("value");
    // Values are on the normalized scale from 0 to 1. A new row needs one that is more than 0.1
    // away from the plug-in's default, which the test checks.
    QTest::newRow("again gain") << "again" << kAGainUid << "Gain" << 0.25;
    QTest::newRow("adelay delay") << "adelay" << kADelayUid << "Delay" << 0.5;
}

void TestVst3RealPlugins::stateSurvivesASaveAndANewHost()
{
    REQUIRE_REAL_VST3_PLUGINS();
    QFETCH(QString, plugin);
    QFETCH(QString, uid);
    QFETCH(QString, parameter);
    QFETCH(double, value);
    QByteArray state;
    {
        // The inner scope destroys the first host before the second is made, so the value can
        // travel only in the saved bytes.
        Vst3PluginHost host;
        QCOMPARE(host.loadPlugin(bundle(plugin), uid), Vst3PluginHost::NoError);
        const int p = parameterIndex(host, parameter);
        QVERIFY(p >= 0);
        // If the default were close to the value, the test would pass even when nothing was
        // restored.
        QVERIFY(std::fabs(host.getParameterValue(p) - value) > 0.1);
        QCOMPARE(host.setParameterValue(p, value), Vst3PluginHost::NoError);
        // The processor takes the change with its next block.
        QVERIFY(start(host, 256));
        Signal s(256);
        host.process(s.ptrs.data(), s.ptrs.data(), 2, 256);
        state = host.getState();
        QVERIFY(state.size() > 8);
    }
    Vst3PluginHost host;
    QCOMPARE(host.loadPlugin(bundle(plugin), uid), Vst3PluginHost::NoError);
    // The state is set before processing starts. The parameter is read back first, which shows the
    // controller's side; the sound is checked after that.
    QCOMPARE(host.setState(state), Vst3PluginHost::NoError);
    const int p = parameterIndex(host, parameter);
    QVERIFY2(std::fabs(host.getParameterValue(p) - value) < 1e-6,
        qPrintable(QString::number(host.getParameterValue(p))));
    // The processor has it too, heard in what it does.
    const int frames = 1024;
    QVERIFY(start(host, frames));
    if (plugin == QLatin1String("adelay")) {
        // A stored value of 0.5 means half a second here, so the impulse is due at frame 24000.
        QCOMPARE(impulseDelay(host, frames, 2 * kRate), qint64(kRate / 2));
    } else {
        Signal s(frames);
        Signal in(frames);
        s.sine(0.5, 0);
        in.sine(0.5, 0);
        host.process(s.ptrs.data(), s.ptrs.data(), 2, frames);
        const double db = 20.0 * std::log10(s.rms() / in.rms());
        // The expected level follows from the stored gain: 0.25 gives 20 * log10(0.25), about
        // -12.04 dB.
        QVERIFY2(std::fabs(db - 20.0 * std::log10(value)) < 0.05, qPrintable(QString::number(db)));
    }
}

// The host checker's processor reports what it finds to its controller as
// "LogEvent" messages; the ID is the index into its table of findings.
// Entries 0-93 (set-up, call order, process data, buffers, events,
// parameter changes, host context, threads) and the view misuses 158 and
// 168-175 are faults of the host; the rest say what the host supports.
void TestVst3RealPlugins::hostCheckerFindsNothingToReport()
{
    REQUIRE_REAL_VST3_PLUGINS();
    // Declared outside the block so that it outlives the host and also holds what is logged while
    // the host is torn down.
    MessageCapture log;
    {
        Vst3PluginHost host;
        QCOMPARE(host.loadPlugin(bundle("host-checker"), kHostCheckerUid), Vst3PluginHost::NoError);
        QVERIFY(start(host, 256));
        Signal s(256);
        for (int i = 0; i < 20; ++i) {
            s.sine(0.3, i * 256);
            QCOMPARE(host.process(s.ptrs.data(), s.ptrs.data(), 2, 256), Vst3PluginHost::NoError);
            // Runs the event loop between blocks, giving the checker's messages time to reach its
            // controller and the log.
            QTest::qWait(5);
        }
        QCOMPARE(host.setProcessing(false), Vst3PluginHost::NoError);
        QCOMPARE(host.setActive(false), Vst3PluginHost::NoError);
    }
    QList<int> findings;
    // A message is logged as a heading line followed by its attribute lines. Each heading sets or
    // clears the flag, so an ID that belongs to another kind of message is not taken for a
    // finding.
    bool inLogEvent = false;
    for (const MessageCapture::Message &m : log.messages()) {
        if (m.text.startsWith(QLatin1String("VST3 message: ")))
            inLogEvent = m.text == QLatin1String("VST3 message: LogEvent");
        else if (inLogEvent && m.text.startsWith(QLatin1String("VST3 message attribute: ID = ")))
            findings << m.text.section(QLatin1Char(' '), -1).toInt();
    }
    // An empty list would pass the loop below without checking anything, for example when message
    // tracing is not working.
    QVERIFY2(!findings.isEmpty(), "the checker reported nothing at all");
    for (int id : std::as_const(findings)) {
        // For example, 93 fails the test and 94 does not; 167 passes, while 168 and 175 both fail.
        const bool fault = id < 94 || id == 158 || (id >= 168 && id <= 175);
        QVERIFY2(!fault, qPrintable(QStringLiteral("the host checker reports finding %1").arg(id)));
    }
}


namespace {
// A rack node on a stereo source of blocks of frames, master switch on.
struct RealRack
{
    // Only makes the connections; the tests add their plug-in first and then call
    // setMasterEnabled(true) themselves.
    explicit RealRack(int frames)
        : source(kRate, 2, frames)
    {
        node.connectSrcNode(&source, 0, 0);
        node.setConnected(true);
        source.setConnected(true);
    }
    // Blocks of the same 1 kHz tone on both channels; the left/right RMS of
    // the last block as it came out, and the tone's RMS in that block.
    double run(int blocks, double *left, double *right)
    {
        const int frames = source.frames();
        double toneSum = 0;
        for (int b = 0; b < blocks; ++b) {
            // Starts again with each block, so that the sum covers the same frames as the output
            // measured after the loop.
            toneSum = 0;
            for (int i = 0; i < frames; ++i) {
                const float v = float(
                    0.5 * std::sin(2.0 * M_PI * 1000.0 * double(b * frames + i) / kRate));
                toneSum += double(v) * v;
                for (int c = 0; c < 2; ++c)
                    source.channel(c)[i] = v;
            }
            node.inSlot(&source, 0);
        }
        double sum[2] = { 0, 0 };
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < frames; ++i)
                sum[c] += double(source.sample(c, i)) * source.sample(c, i);
        *left = std::sqrt(sum[0] / frames);
        *right = std::sqrt(sum[1] / frames);
        // The tone's level is measured, not taken as 0.5 / sqrt(2): 256 frames are 5 1/3 periods
        // of 48, so the RMS of a block depends on its phase.
        return std::sqrt(toneSum / frames);
    }
    // Declared before node, so it is destroyed after the node that is connected to it.
    PlanarSource source;
    APVst3FxNode node;
};
} // namespace

void TestVst3RealPlugins::pannerAtItsDefaultSendsAllLeft()
{
    REQUIRE_REAL_VST3_PLUGINS();
    Vst3PluginHost scan;
    const QList<Vst3PluginHost::SubPluginInfo> classes = scan.getSubPlugins(bundle("panner"));
    QCOMPARE(classes.size(), 1);
    RealRack rack(256);
    QCOMPARE(rack.node.addPlugin("panner", bundle("panner"), classes.first().classUid),
        Vst3PluginHost::NoError);
    // It refuses a stereo input: its own mono input is fed the mean of both.
    QVERIFY(rack.node.isPluginReady(0));
    QVERIFY(rack.node.getPluginProblem(0).isEmpty());
    // Mono in and stereo out shows that the host settled on the plug-in's own layout, although the
    // rack's source is stereo.
    QCOMPARE(rack.node.getPluginHost(0)->pluginInputChannels(), 1);
    QCOMPARE(rack.node.getPluginHost(0)->pluginOutputChannels(), 2);
    rack.node.setMasterEnabled(true);
    double left = 0;
    double right = 0;
    const double tone = rack.run(8, &left, &right);
    // Both channels carry the same tone, so their mean is the tone itself and the left output can
    // be compared with it. The wide range leaves room for the panner's gain; the point is that
    // sound is there, while the right side is silent.
    QVERIFY2(left > 0.5 * tone && left < 1.5 * tone, qPrintable(QString::number(left)));
    QVERIFY2(right < 1e-6, qPrintable(QString::number(right)));
}

void TestVst3RealPlugins::instrumentsInTheRackLeaveTheDrySound_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<QString>("name");
    // An empty name takes the first class the module lists.
    QTest::newRow("note-expression-synth") << "note-expression-synth" << "";
    QTest::newRow("mda DX10") << "mda-vst3" << "mda DX10";
    QTest::newRow("mda Piano") << "mda-vst3" << "mda Piano";
}

void TestVst3RealPlugins::instrumentsInTheRackLeaveTheDrySound()
{
    REQUIRE_REAL_VST3_PLUGINS();
    QFETCH(QString, plugin);
    QFETCH(QString, name);
    Vst3PluginHost scan;
    QString uid;
    for (const Vst3PluginHost::SubPluginInfo &c : scan.getSubPlugins(bundle(plugin))) {
        if (name.isEmpty() || c.name == name) {
            uid = c.classUid;
            // What the effects window's "+" leaves out.
            QVERIFY2(Vst3PluginHost::isInstrumentClass(c.subCategories), qPrintable(c.subCategories));
            break;
        }
    }
    // Still empty when no class has the wanted name, so a missing plug-in fails here and not later
    // in addPlugin().
    QVERIFY(!uid.isEmpty());
    RealRack rack(256);
    MessageCapture log;
    QCOMPARE(rack.node.addPlugin("synth", bundle(plugin), uid), Vst3PluginHost::NotAnEffect);
    // The call reports an error and yet adds a row: it holds no loaded plug-in, but it keeps the
    // reason and the name for display.
    QCOMPARE(rack.node.pluginCount(), 1);
    QVERIFY(!rack.node.isPluginLoaded(0));
    QCOMPARE(rack.node.getPluginProblem(0), QStringLiteral("it is an instrument, not an effect"));
    QVERIFY(!rack.node.getRefusedPluginName(0).isEmpty());
    rack.node.setMasterEnabled(true);
    double left = 0;
    double right = 0;
    const double tone = rack.run(4, &left, &right);
    // The refused row must leave both channels as they came in, so the levels may differ from the
    // tone's only by rounding.
    QVERIFY2(std::fabs(left - tone) < 1e-6 && std::fabs(right - tone) < 1e-6,
        qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
}

// As the class is defined in a .cpp, the .moc file included below has to follow it to bring in the
// code Qt generates for its slots.
ORVIX_TEST_MAIN(TestVst3RealPlugins)
#include "tst_Vst3RealPlugins.moc"
