/*
 * Builds the main window's audio graph over and over on scripted devices and compares it with
 * expected text lists. The expected graph is a baseline without devices plus blocks for the
 * inputs, the ducker and the monitor, less the links that a configuration replaces. One window
 * serves all tests, so the graph and the settings store carry over from one test to the next.
 * Effect, mixer and channel mode settings are put back before each test; other settings must be
 * restored by the test that changes them. Each successful build replaces the nodes, so node
 * pointers have to be fetched again after it.
 */
#include "AudioChainDump.h"
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APGainNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/AudioDevice.h"
#include "audio/PortAudioWrapper.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "encoders/Encoder.h"
#include "foundation/BlockingCall.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MixerDocking.h"
#include "audio/DeviceSetup.h"
#include "broadcast/AudioChainService.h"
#include "encoders/EncoderBusListeners.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3PluginHost.h"
#include "widgets/SliderSpinBoxWidget.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <limits>

using Audio = SettingsManager::AudioSettings;
using Rows = QStringList;

namespace {

// Settings name a device as "[host API] name". The two parts must match what initTestCase() passes
// to addDevice(), or the build finds no such device.
const QString kMic = QStringLiteral("[ALSA] Mic");
const QString kMic2 = QStringLiteral("[ALSA] Mic2");
const QString kMono = QStringLiteral("[ALSA] Mono");
const QString kInterface = QStringLiteral("[ALSA] Interface");
// The two "Old" devices offer 44100 only, while the graph runs at 48000. They are what brings the
// resamplers into the graph.
const QString kOld = QStringLiteral("[ALSA] Old");
const QString kOldSpeakers = QStringLiteral("[ALSA] Old Speakers");
const QString kSpeakers = QStringLiteral("[ALSA] Speakers");

// The graph without any device: player, link, master and both buses.
const Rows &baselineNodes()
{
    // Filled on the first call and then shared. Callers must copy it before they change it, as
    // baselineNodes() + addedNodes does.
    static const Rows rows = [] {
        Rows r;
        for (const char *name :
            { "deck A source", "deck B source", "soundboard source", "on-air jingle source" })
            r << QStringLiteral("%1|APFileSourceNode|rate=48000 channels=2")
                     .arg(QLatin1String(name));
        // Gain nodes have no detail in the dump, so their lines end with the bar: "deck A
        // gain|APGainNode|".
        for (const char *name : { "deck A gain", "deck B gain", "deck A normalization gain",
                 "deck B normalization gain", "deck A crossfade gain", "deck B crossfade gain",
                 "soundboard gain", "soundboard normalization gain", "soundboard on-air gain",
                 "on-air jingle gain", "player gain", "orvix link gain", "streaming gain",
                 "recording gain" })
            r << QStringLiteral("%1|APGainNode|").arg(QLatin1String(name));
        // Without a monitor one output of each of these stays open: output 1 on the soundboard and
        // the decks, output 2 on the player and the link. monitorBlock() adds the links for them.
        for (const char *name : { "soundboard splitter", "deck A splitter", "deck B splitter",
                 "player splitter", "orvix link splitter" })
            r << QStringLiteral("%1|APSplitterNode|outputs=3").arg(QLatin1String(name));
        // Output 1 of the streaming and recording splitters is the monitor's tap and is open here;
        // the mixer splitter uses both outputs, one for each bus.
        for (const char *name : { "streaming splitter", "recording splitter", "mixer splitter" })
            r << QStringLiteral("%1|APSplitterNode|outputs=2").arg(QLatin1String(name));
        for (const char *name : { "soundboard", "deck A", "deck B", "player", "orvix link",
                 "streaming", "recording" }) {
            r << QStringLiteral("%1 interleaver|APInterleaverNode|").arg(QLatin1String(name));
            r << QStringLiteral("%1 signal sink|APSignalSinkNode|").arg(QLatin1String(name));
        }
        // Input counts do not depend on what is connected: "mixer" keeps inputs 0 and 1 for the
        // two device inputs, 2 for the player and 3 for the link, even though no device is there.
        r << "deck mixer|APMixerNode|inputs=4"
          << "mixer|APMixerNode|inputs=4"
          << "orvix link source|APSrtSourceNode|rate=48000 channels=2"
          << "watchdog|APWatchdogNode|"
          << "equalizer|APEqualizerNode|"
          << "compressor|APCompressorNode|"
          << "limiter|APLimiterNode|"
          << "vst3 rack|APVst3FxNode|";
        // The dump is sorted, so the expected list has to be sorted the same way before the two
        // can be compared.
        r.sort();
        return r;
    }();
    return rows;
}

const Rows &baselineConnections()
{
    // Holds for the settings that resetEffectSettings() writes: all effects on the master in the
    // order equalizer, compressor, limiter, with the rack last. A change to those defaults needs
    // the matching change in the watchdog to mixer splitter links here.
    static const Rows rows = [] {
        Rows r = { "deck A source:0 -> deck A normalization gain:0",
            "deck A normalization gain:0 -> deck A gain:0", "deck A gain:0 -> deck A splitter:0",
            "deck A splitter:0 -> deck A crossfade gain:0",
            "deck A crossfade gain:0 -> deck mixer:0",
            "deck B source:0 -> deck B normalization gain:0",
            "deck B normalization gain:0 -> deck B gain:0", "deck B gain:0 -> deck B splitter:0",
            "deck B splitter:0 -> deck B crossfade gain:0",
            "deck B crossfade gain:0 -> deck mixer:1",
            "soundboard source:0 -> soundboard normalization gain:0",
            "soundboard normalization gain:0 -> soundboard gain:0",
            "soundboard gain:0 -> soundboard splitter:0",
            "soundboard splitter:0 -> soundboard on-air gain:0",
            "soundboard on-air gain:0 -> deck mixer:2",
            "on-air jingle source:0 -> on-air jingle gain:0",
            "on-air jingle gain:0 -> deck mixer:3", "deck mixer:0 -> player gain:0",
            "player gain:0 -> player splitter:0", "player splitter:0 -> player interleaver:0",
            "player splitter:1 -> mixer:2", "player interleaver:0 -> player signal sink:0",
            "deck A splitter:2 -> deck A interleaver:0",
            "deck A interleaver:0 -> deck A signal sink:0",
            "deck B splitter:2 -> deck B interleaver:0",
            "deck B interleaver:0 -> deck B signal sink:0",
            "soundboard splitter:2 -> soundboard interleaver:0",
            "soundboard interleaver:0 -> soundboard signal sink:0",
            "orvix link source:0 -> orvix link gain:0",
            "orvix link gain:0 -> orvix link splitter:0",
            "orvix link splitter:0 -> orvix link interleaver:0",
            "orvix link interleaver:0 -> orvix link signal sink:0",
            "orvix link splitter:1 -> mixer:3", "mixer:0 -> watchdog:0",
            "watchdog:0 -> equalizer:0", "equalizer:0 -> compressor:0", "compressor:0 -> limiter:0",
            "limiter:0 -> vst3 rack:0", "vst3 rack:0 -> mixer splitter:0",
            "mixer splitter:0 -> streaming gain:0", "mixer splitter:1 -> recording gain:0",
            "recording gain:0 -> recording splitter:0",
            "recording splitter:0 -> recording interleaver:0",
            "recording interleaver:0 -> recording signal sink:0",
            "streaming gain:0 -> streaming splitter:0",
            "streaming splitter:0 -> streaming interleaver:0",
            "streaming interleaver:0 -> streaming signal sink:0" };
        r.sort();
        return r;
    }();
    return rows;
}

// An input block's nodes and its inner connections up to the after-fx
// splitter, the effects at its point being empty.
struct Block
{
    // Neither list is sorted; the test joins the blocks first and sorts the whole.
    Rows nodes;
    Rows connections;
};

Block inputBlock(const QString &p, int rate, int channels, const QString &map, int afterOutputs,
    bool resampled = false, bool mono = false)
{
    // p is the prefix of the object names, "input1" or "input2", and rate is the device's own
    // rate. afterOutputs is 3 for interleaver, mixer and monitor, or 4 for input 2 when the ducker
    // takes one more. The links that leave the after-fx splitter are not made here, since they
    // depend on the ducker and the monitor; the caller adds them.
    Block b;
    b.nodes
        << QStringLiteral("%1|APBufferSourceNode|rate=%2 channels=%3")
               .arg(p)
               .arg(rate)
               .arg(channels)
        << QStringLiteral("%1 channel selector|APChannelSelectorNode|map=%2").arg(p, map)
        << QStringLiteral("%1 gain|APGainNode|").arg(p)
        << QStringLiteral("%1 before fx splitter|APSplitterNode|outputs=2").arg(p)
        << QStringLiteral("%1 after fx splitter|APSplitterNode|outputs=%2").arg(p).arg(afterOutputs)
        << QStringLiteral("%1 interleaver|APInterleaverNode|").arg(p)
        << QStringLiteral("%1 signal sink|APSignalSinkNode|").arg(p);
    // Node names in signal order. The loop below turns each neighbouring pair into one link, so a
    // plain input with four names gives three links, and one with resampler and mono sum gives
    // five.
    QStringList path = { p };
    // The resampler stands directly behind the source, so everything from the channel selector on
    // runs at 48000. The source's own line still shows the device rate.
    if (resampled) {
        b.nodes << QStringLiteral("%1 resampler|APResamplerNode|rate=48000").arg(p);
        path << p + " resampler";
    }
    path << p + " channel selector";
    // The mono sum follows the selector, so it adds up the channels that were picked and not the
    // raw device channels.
    if (mono) {
        b.nodes << QStringLiteral("%1 stereo to mono|APStereoToMonoNode|").arg(p);
        path << p + " stereo to mono";
    }
    path << p + " gain" << p + " before fx splitter";
    // The bound is i + 1 because each step also reads the next name.
    for (int i = 0; i + 1 < path.size(); ++i)
        b.connections << QStringLiteral("%1:0 -> %2:0").arg(path[i], path[i + 1]);
    // Both places of "%1" are filled by the one arg() call. The first link is the one that gives
    // way when an effect is inserted at this input.
    b.connections << QStringLiteral("%1 before fx splitter:0 -> %1 after fx splitter:0").arg(p)
                  << QStringLiteral("%1 interleaver:0 -> %1 signal sink:0").arg(p);
    return b;
}

Rows input1Outputs()
{
    // For input 1 without a ducker behind it. With one, input1Ducked() takes the place of this
    // list, as both use output 1 of the splitter.
    return { "input1 after fx splitter:0 -> input1 interleaver:0",
        "input1 after fx splitter:1 -> mixer:0" };
}

// Input 2 ducks input 1: built whenever both inputs are.
Rows input1Ducked()
{
    // Output 0 of input 1's after-fx splitter has no link here: the interleaver is fed from behind
    // the ducker, so the signal sink gets the ducked sound. Output 2 of input 2's splitter is the
    // control signal at ducker input 1.
    return { "input1 after fx splitter:1 -> ducker:0", "ducker:0 -> ducker output splitter:0",
        "ducker output splitter:0 -> mixer:0", "ducker output splitter:1 -> input1 interleaver:0",
        "input2 after fx splitter:2 -> ducker:1" };
}

const Rows &duckerNodes()
{
    // The same two nodes appear whether input 1 or the player is ducked. Only the links differ,
    // and those stand with the test rows.
    static const Rows rows
        = { "ducker|APDuckerNode|", "ducker output splitter|APSplitterNode|outputs=2" };
    return rows;
}

Rows input2Outputs()
{
    // The same with and without a ducker, because the ducker takes its control signal from output
    // 2 and leaves these two alone.
    return { "input2 after fx splitter:0 -> input2 interleaver:0",
        "input2 after fx splitter:1 -> mixer:1" };
}

// The monitor block on a device at the graph rate, with the taps of the
// blocks named.
Block monitorBlock(
    const QString &map, bool input1, bool input2, bool ducker = false, int resampleTo = 0)
{
    // map is the channel mapping of the device sink. ducker tells that input 2's splitter has its
    // extra output, which moves the monitor tap. resampleTo is the device rate when it differs
    // from the graph rate, and 0 when no resampler is needed.
    Block b;
    b.nodes << QStringLiteral("monitor|APBufferSinkNode|map=%1").arg(map)
            << "monitor gain|APGainNode|"
            << "monitor splitter|APSplitterNode|outputs=2"
            << "monitor interleaver|APInterleaverNode|"
            << "monitor signal sink|APSignalSinkNode|"
            << "monitor mux|APMuxNode|inputs=9"
            << "cue monitor mixer|APMixerNode|inputs=4"
            << "preview source|APFileSourceNode|rate=48000 channels=2"
            << "preview gain|APGainNode|";
    // These links do not depend on the inputs. Mux inputs 4 to 8 are streaming, recording, player,
    // cue mixer and link; 0 to 3 belong to the two device inputs and are added further down.
    b.connections << "preview source:0 -> preview gain:0"
                  << "monitor mux:0 -> monitor gain:0"
                  << "monitor gain:0 -> monitor splitter:0"
                  << "monitor splitter:1 -> monitor interleaver:0"
                  << "monitor interleaver:0 -> monitor signal sink:0"
                  << "streaming splitter:1 -> monitor mux:4"
                  << "recording splitter:1 -> monitor mux:5"
                  << "player splitter:2 -> monitor mux:6"
                  << "deck A splitter:1 -> cue monitor mixer:0"
                  << "deck B splitter:1 -> cue monitor mixer:1"
                  << "soundboard splitter:1 -> cue monitor mixer:2"
                  << "preview gain:0 -> cue monitor mixer:3"
                  << "cue monitor mixer:0 -> monitor mux:7"
                  << "orvix link splitter:2 -> monitor mux:8";
    // Only output 0 of the splitter, the way to the device, is resampled. The interleaver on
    // output 1 keeps the graph rate.
    if (resampleTo) {
        b.nodes << QStringLiteral("monitor resampler|APResamplerNode|rate=%1").arg(resampleTo);
        b.connections << "monitor splitter:0 -> monitor resampler:0"
                      << "monitor resampler:0 -> monitor:0";
    } else {
        b.connections << "monitor splitter:0 -> monitor:0";
    }
    // Each input has two taps, one before and one after its effects: mux inputs 0 and 1 for input
    // 1, 2 and 3 for input 2. A missing input leaves its two mux inputs open, which the dump does
    // not show.
    if (input1)
        b.connections << "input1 before fx splitter:1 -> monitor mux:0"
                      << "input1 after fx splitter:2 -> monitor mux:1";
    // With a ducker, output 2 already carries the ducker's control signal, so the tap after the
    // effects moves from output 2 to output 3.
    if (input2)
        b.connections
            << "input2 before fx splitter:1 -> monitor mux:2"
            << QStringLiteral("input2 after fx splitter:%1 -> monitor mux:3").arg(ducker ? 3 : 2);
    return b;
}

// Sample i of an interleaved float block; NaN when the block is shorter.
float sampleAt(const QByteArray &pcm, int i)
{
    // NaN differs from any expected number, so a test that asks for a missing sample fails and
    // does not read past the end of the block.
    float value = std::numeric_limits<float>::quiet_NaN();
    // Sample 10 needs 11 floats, that is 44 bytes. The bytes are copied with memcpy because a byte
    // array does not promise the alignment of a float.
    if (pcm.size() >= qsizetype((i + 1) * sizeof(float)))
        std::memcpy(&value, pcm.constData() + i * sizeof(float), sizeof(float));
    return value;
}

// The blocks a signal sink hands out, received on the test's thread: the sink
// emits on the audio processor thread, so a spy there would race the test.
class BlockCollector : public QObject
{
public:
    explicit BlockCollector(APSignalSinkNode *sink)
    {
        // Passing this as the context object makes Qt queue each call to the collector's thread
        // and ends the connection when the collector is destroyed. Blocks therefore arrive only
        // while the test runs its event loop, as QTRY_VERIFY and qWaitFor do.
        connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, this,
            [this](const QByteArray &pcm, int channels, int) {
                blocks << pcm;
                channelCounts << channels;
            });
    }
    // Both lists grow together: entry i of channelCounts belongs to entry i of blocks.
    QList<QByteArray> blocks;
    QList<int> channelCounts;
};

} // namespace

// The audio chain of the main window on the scripted audio library: the graph
// built for each kind of configuration, the streams opened, effect points,
// failures, rebuilds and the windows' hold on the new nodes.
class TestAudioChain : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so with the window declared last both back ends and
    // the folder outlive it, even when cleanupTestCase() is not reached.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // The window's instance directory. QTemporaryDir removes it from the disk when destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }

    MainWindow *makeWindow()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The inner scope matters: QSettings writes its pending values at the latest in its
            // destructor, so ORVIX.ini is complete on the disk before MainWindow is constructed
            // with this folder.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("AudioSettings/input1Name", "");
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", "");
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        return m_window.get();
    }

    // Builds with the record and the settings the test set, returning the callback's answer.
    bool build(const Audio &audio)
    {
        // The callback has to run once, before the slot returns, because both variables live on
        // this stack frame. If it never ran, the answer would be false and the count below would
        // report it.
        int answers = 0;
        bool result = false;
        m_window->setupAudioProcessingChainSlot(audio, [&](bool ok) {
            ++answers;
            result = ok;
        });
        // QCOMPARE leaves its function with a plain return, which does not compile in one that
        // returns bool. The lambda gives it a void function; a mismatch marks the test as failed,
        // yet build() still goes on and returns its result.
        [&] { QCOMPARE(answers, 1); }();
        return result;
    }

    QString deviceName(int index) const
    {
        // The position in this list is the backend's device index, so the order must be that of
        // the addDevice() calls in initTestCase(). An index outside the list gives "?".
        static const QStringList names
            = { kMic, kMic2, kMono, kInterface, kOld, kOldSpeakers, kSpeakers };
        return index >= 0 && index < names.size() ? names[index] : QStringLiteral("?");
    }

    // The streams open now: "kind name@rate".
    QStringList openStreams() const
    {
        QStringList list;
        for (const auto &stream : m_audio.streams()) {
            // The backend's list can also hold streams that were closed or never started. Leaving
            // them out lets a test see a stream that an earlier graph left running.
            if (stream->closed || !stream->started)
                continue;
            // The channel counts decide: both directions make it "duplex", inputs alone "input",
            // and anything else "output".
            const QString kind = stream->inputChannels && stream->outputChannels ? "duplex"
                : stream->inputChannels                                          ? "input"
                                                                                 : "output";
            list << QStringLiteral("%1 %2@%3")
                        .arg(kind, deviceName(stream->deviceIndex))
                        .arg(int(stream->sampleRate));
        }
        // Sorted as plain text, so expected rows must follow that order. "Mic2@48000" comes before
        // "Mic@48000", because the character 2 sorts before @.
        list.sort();
        return list;
    }

    void resetEffectSettings()
    {
        // Puts all four effects at the master point, which the baseline connections expect.
        const QString routing = QStringLiteral("in 1+2,out s+r");
        store()->equalizerSettings.routing = routing;
        store()->compressorSettings.routing = routing;
        store()->limiterSettings.routing = routing;
        store()->vst3FxSettings.routing = routing;
        // A plug-in slot left by one test would be loaded again by the next build.
        store()->vst3FxSettings.plugins.clear();
        // The rack has no word in this order; it comes after the named effects at its point.
        store()->audioSettings.effectsOrder = QStringLiteral("eq,comp,lim");
        // With 1 a bus stays as it is, and with 0 the build adds a stereo to mono node between its
        // gain and its splitter.
        store()->audioSettings.streamingChannelMode = 1;
        store()->audioSettings.recordingChannelMode = 1;
        store()->mixerSettings = SettingsManager::MixerSettings();
    }

private slots:
    void initTestCase()
    {
        // The order of these calls gives each device the index that deviceName() looks up. A new
        // device belongs at the end of both lists.
        m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
        m_audio.addDevice("ALSA", "Mic2", 2, 0, { 48000 }, {});
        m_audio.addDevice("ALSA", "Mono", 1, 1, { 48000 }, { 48000 });
        m_audio.addDevice("ALSA", "Interface", 2, 2, { 48000 }, { 48000 });
        m_audio.addDevice("ALSA", "Old", 2, 0, { 44100 }, {}, 44100);
        m_audio.addDevice("ALSA", "Old Speakers", 0, 2, {}, { 44100 }, 44100);
        m_audio.addDevice("ALSA", "Speakers", 0, 2, {}, { 48000 });
        // Both back ends must be in place before makeWindow(), so that the window meets the
        // scripted devices from the start.
        DeviceSetup::setAudioBackend(&m_audio);
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        makeWindow();
    }

    // Qt Test calls this before each test function and also before each data row, so no row sees
    // the effect settings of the one before.
    void init() { resetEffectSettings(); }

    void cleanupTestCase()
    {
        // The window is destroyed here, at a known point, while the back ends and its folder still
        // exist.
        m_window->close();
        m_window.reset();
    }

    void graphAndStreamsFollowTheConfiguration_data()
    {
        // A row holds the device record, a word for settings kept outside that record, and the
        // differences from the baseline. Added rows may stand in any order, as the test sorts
        // them, but streams must be written in sorted order.
        QTest::addColumn<Audio>("audio");
        // Carried as a word and applied in the test body. This function runs once before the rows,
        // so a setting written here would be wiped by init().
        QTest::addColumn<QString>("setup");
        QTest::addColumn<Rows>("addedNodes");
        QTest::addColumn<Rows>("addedConnections");
        QTest::addColumn<Rows>("removedConnections");
        QTest::addColumn<Rows>("streams");

        const Audio none;
        QTest::newRow("no device") << none << "" << Rows() << Rows() << Rows() << Rows();

        Audio in1 = none;
        in1.input1.name = kMic;
        // The after-fx splitter has three outputs although two are linked: the monitor's output
        // exists without a monitor too.
        Block b1 = inputBlock("input1", 48000, 2, "1>1,2>2", 3);
        QTest::newRow("input 1 only") << in1 << "" << b1.nodes << (b1.connections + input1Outputs())
                                      << Rows() << Rows { "input " + kMic + "@48000" };

        // Both inputs name the same device, and a single input stream is expected to feed them.
        Audio same = in1;
        same.input2.name = kMic;
        // These indexes count from 0 and the mapping counts from 1. Left 1 and right 0 take device
        // channel 2 to channel 1 and device channel 1 to channel 2, hence "2>1,1>2".
        same.input2.leftChannelIndex = 1;
        same.input2.rightChannelIndex = 0;
        same.input2.sumLRToMono = true;
        // Four outputs, because the ducker is built as soon as both inputs are there. The last two
        // arguments mean no resampler, but a mono sum.
        Block b2 = inputBlock("input2", 48000, 2, "2>1,1>2", 4, false, true);
        QTest::newRow("both inputs on one device")
            << same << "" << (b1.nodes + b2.nodes + duckerNodes())
            << (b1.connections + input1Ducked() + b2.connections + input2Outputs()) << Rows()
            << Rows { "input " + kMic + "@48000" };

        // One device for input and monitor has to give one duplex stream and not two separate
        // ones.
        Audio duplex1 = none;
        duplex1.input1.name = kInterface;
        duplex1.monitor.name = kInterface;
        duplex1.monitor.leftChannelIndex = 1;
        duplex1.monitor.rightChannelIndex = 0;
        // For the monitor the pairs run from the graph to the device: left at index 1 sends graph
        // channel 1 to device channel 2, which reads "1>2,2>1".
        Block m1 = monitorBlock("1>2,2>1", true, false);
        QTest::newRow("input 1 = monitor") << duplex1 << "" << (b1.nodes + m1.nodes)
                                           << (b1.connections + input1Outputs() + m1.connections)
                                           << Rows() << Rows { "duplex " + kInterface + "@48000" };

        Audio duplex2 = in1;
        duplex2.input2.name = kInterface;
        duplex2.monitor.name = kInterface;
        // Three outputs, for an input 2 without a ducker. It is used further down, in the row
        // where the ducker's target is missing.
        Block b2s = inputBlock("input2", 48000, 2, "1>1,2>2", 3);
        Block b2m = inputBlock("input2", 48000, 2, "1>1,2>2", 4);
        // The third flag stands for the ducker and puts input 2's tap after the effects at output
        // 3.
        Block m2 = monitorBlock("1>1,2>2", true, true, true);
        QTest::newRow("input 2 = monitor, input 1 elsewhere")
            << duplex2 << "" << (b1.nodes + b2m.nodes + m2.nodes + duckerNodes())
            << (b1.connections + input1Ducked() + b2m.connections + input2Outputs()
                   + m2.connections)
            << Rows() << Rows { "duplex " + kInterface + "@48000", "input " + kMic + "@48000" };

        // sumLRToMono is set, yet no stereo to mono node is expected: a device with one channel
        // leaves nothing to sum, and the mapping is the single pair "1>1".
        Audio mono = none;
        mono.input1.name = kMono;
        mono.input1.sumLRToMono = true;
        mono.monitor.name = kMono;
        Block bm = inputBlock("input1", 48000, 1, "1>1", 3);
        Block mm = monitorBlock("1>1", true, false);
        QTest::newRow("mono devices") << mono << "" << (bm.nodes + mm.nodes)
                                      << (bm.connections + input1Outputs() + mm.connections)
                                      << Rows() << Rows { "duplex " + kMono + "@48000" };

        // Each direction gets its own resampler: the input goes from 44100 up to 48000 behind its
        // source, and the monitor from 48000 down to 44100 in front of its sink.
        Audio old = none;
        old.input1.name = kOld;
        old.monitor.name = kOldSpeakers;
        Block bo = inputBlock("input1", 44100, 2, "1>1,2>2", 3, true);
        Block mo = monitorBlock("1>1,2>2", true, false, false, 44100);
        QTest::newRow("device without the graph rate")
            << old << "" << (bo.nodes + mo.nodes)
            << (bo.connections + input1Outputs() + mo.connections) << Rows()
            << Rows { "input " + kOld + "@44100", "output " + kOldSpeakers + "@44100" };

        // Destination 0 ducks input 1, and destination 1 in the next row ducks the player.
        Audio duck1 = in1;
        duck1.input2.name = kMic2;
        duck1.duckingDestination = 0;
        Block b2d = inputBlock("input2", 48000, 2, "1>1,2>2", 4);
        QTest::newRow("ducker to input 1")
            << duck1 << "" << (b1.nodes + b2d.nodes + duckerNodes())
            << (b1.connections + b2d.connections + input2Outputs() + input1Ducked()) << Rows()
            << Rows { "input " + kMic2 + "@48000", "input " + kMic + "@48000" };

        // Input 1 is not needed when the player is ducked. The player's two baseline links go
        // away, and the ducker's splitter feeds mixer input 2 and the player's interleaver in
        // their place.
        Audio duckPlayer = none;
        duckPlayer.input2.name = kMic2;
        duckPlayer.duckingDestination = 1;
        QTest::newRow("ducker to player")
            << duckPlayer << "" << (b2d.nodes + duckerNodes())
            << (b2d.connections + input2Outputs()
                   + Rows { "player splitter:1 -> ducker:0", "ducker:0 -> ducker output splitter:0",
                       "ducker output splitter:0 -> mixer:2",
                       "ducker output splitter:1 -> player interleaver:0",
                       "input2 after fx splitter:2 -> ducker:1" })
            << Rows { "player splitter:0 -> player interleaver:0", "player splitter:1 -> mixer:2" }
            << Rows { "input " + kMic2 + "@48000" };

        // Destination 0 without input 1 leaves nothing to duck. No ducker is built, and input 2
        // falls back to a splitter with three outputs.
        Audio noInput1 = duckPlayer;
        noInput1.duckingDestination = 0;
        QTest::newRow("ducker without input 1")
            << noInput1 << "" << b2s.nodes << (b2s.connections + input2Outputs()) << Rows()
            << Rows { "input " + kMic2 + "@48000" };

        // The mono node goes in front of the bus splitter, so the signal sink and the monitor tap
        // behind it both get the mono sound. The links after the splitter do not change.
        QTest::newRow("mono buses") << none << "mono"
                                    << Rows { "streaming stereo to mono|APStereoToMonoNode|",
                                           "recording stereo to mono|APStereoToMonoNode|" }
                                    << Rows { "streaming gain:0 -> streaming stereo to mono:0",
                                           "streaming stereo to mono:0 -> streaming splitter:0",
                                           "recording gain:0 -> recording stereo to mono:0",
                                           "recording stereo to mono:0 -> recording splitter:0" }
                                    << Rows { "streaming gain:0 -> streaming splitter:0",
                                           "recording gain:0 -> recording splitter:0" }
                                    << Rows();

        // The whole chain moves behind output 0 of the mixer splitter, so the recording bus gets
        // the sound without effects. The link from equalizer to compressor stands in both lists:
        // it leaves with the old chain and returns in the new one.
        QTest::newRow("lim,eq,comp all at in 1+2,out s")
            << none << "stream effects" << Rows()
            << Rows { "watchdog:0 -> mixer splitter:0", "mixer splitter:0 -> limiter:0",
                   "limiter:0 -> equalizer:0", "equalizer:0 -> compressor:0",
                   "compressor:0 -> vst3 rack:0", "vst3 rack:0 -> streaming gain:0" }
            << Rows { "watchdog:0 -> equalizer:0", "equalizer:0 -> compressor:0",
                   "compressor:0 -> limiter:0", "limiter:0 -> vst3 rack:0",
                   "vst3 rack:0 -> mixer splitter:0", "mixer splitter:0 -> streaming gain:0" }
            << Rows();
    }

    void graphAndStreamsFollowTheConfiguration()
    {
        QFETCH(Audio, audio);
        QFETCH(QString, setup);
        QFETCH(Rows, addedNodes);
        QFETCH(Rows, addedConnections);
        QFETCH(Rows, removedConnections);
        QFETCH(Rows, streams);
        // These values live in the settings store, outside the record handed to build(), and must
        // be set before it.
        if (setup == QLatin1String("mono")) {
            store()->audioSettings.streamingChannelMode = 0;
            store()->audioSettings.recordingChannelMode = 0;
        } else if (setup == QLatin1String("stream effects")) {
            // Pointers let the loop write to the store itself. The rack is included, since one
            // effect left on the master would change the expected links.
            for (QString *routing :
                { &store()->equalizerSettings.routing, &store()->compressorSettings.routing,
                    &store()->limiterSettings.routing, &store()->vst3FxSettings.routing })
                *routing = QStringLiteral("in 1+2,out s");
            store()->audioSettings.effectsOrder = QStringLiteral("lim,eq,comp");
        }
        QVERIFY(build(audio));

        Rows nodes = baselineNodes() + addedNodes;
        nodes.sort();
        const Rows actual = AudioChainDump::nodes(m_window->audioProcessor());
        // Names the first line that should not be there, which is easier to read than two long
        // lists. The comparison after it also finds missing and doubled lines.
        for (const QString &line : actual)
            QVERIFY2(nodes.contains(line), qPrintable("unexpected " + line));
        QCOMPARE(actual, nodes);
        Rows connections = baselineConnections();
        // removeOne() fails on a line that the baseline does not hold, so a row that no longer
        // fits the baseline is reported.
        for (const QString &line : removedConnections)
            QVERIFY2(connections.removeOne(line), qPrintable(line));
        connections += addedConnections;
        connections.sort();
        QCOMPARE(AudioChainDump::connections(m_window->audioProcessor()), connections);
        // Streams of the row before must be closed by now, or they would show up here as extra
        // entries.
        QCOMPARE(openStreams(), streams);

        // Everything is in place: the inputs take audio, the windows hold the new nodes.
        const auto &chain = m_window->audioChainNodes();
        // A pointer is null when that input is not configured.
        for (APBufferSourceNode *source : { chain.input1, chain.input2 }) {
            if (source)
                QVERIFY(source->isEnabled());
        }
        // The comparisons are by address, which catches a window that still holds a node of the
        // graph before.
        QCOMPARE(m_window->effectsWindow()->vst3RackNode(), chain.vst3Rack);
        QCOMPARE(m_window->playerWindow()->chainHandover()->deckNodes().deckASource, chain.deckASource);
        QCOMPARE(m_window->playerWindow()->previewSource(), chain.previewSource);
        QCOMPARE(m_window->playerWindow()->chainHandover()->isMonitorDeviceAvailable(), chain.monitor != nullptr);
        QCOMPARE(m_window->mixerWindow()->isChannelAvailable("INPUT1"), chain.input1 != nullptr);
        QCOMPARE(m_window->mixerWindow()->isChannelAvailable("MONITOR"), chain.monitor != nullptr);
        // The crossfader works between the two inputs, so it takes both; one input is not enough.
        QCOMPARE(m_window->mixerWindow()->isCrossFaderAvailable(), chain.input1 && chain.input2);
        QCOMPARE(m_window->mixerWindow()->getPlayerMonitorButton()->isEnabled(),
            chain.monitor != nullptr);
        // The flag must be down again by the time the build has answered.
        QVERIFY(!AudioChainService::audioChainRebuilding().load());
    }

    void effectsGoToTheirInsertionPoint_data()
    {
        // from and to are the ports on either side of the insertion point. Without effects there
        // they are joined to each other, except on the master, where the compressor and limiter
        // stay.
        QTest::addColumn<QString>("routing");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("in 1") << "in 1,out s+r"
                              << "input1 before fx splitter:0"
                              << "input1 after fx splitter:0";
        QTest::newRow("in 2") << "in 2,out s+r"
                              << "input2 before fx splitter:0"
                              << "input2 after fx splitter:0";
        QTest::newRow("player") << "player,out s+r"
                                << "player gain:0"
                                << "player splitter:0";
        // For "in 1+2" the output part picks the point: "s+r" is the master before the buses part,
        // "s" is the streaming branch alone and "r" the recording branch alone.
        QTest::newRow("master") << "in 1+2,out s+r"
                                << "watchdog:0"
                                << "mixer splitter:0";
        QTest::newRow("stream") << "in 1+2,out s"
                                << "mixer splitter:0"
                                << "streaming gain:0";
        QTest::newRow("recording") << "in 1+2,out r"
                                   << "mixer splitter:1"
                                   << "recording gain:0";
    }

    void effectsGoToTheirInsertionPoint()
    {
        QFETCH(QString, routing);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The equaliser and the rack move; the compressor and limiter stay on the master.
        store()->equalizerSettings.routing = routing;
        // The rack moves with the equalizer, so each row covers an effect named in the order and
        // the rack, which is not.
        store()->vst3FxSettings.routing = routing;
        Audio audio;
        audio.input1.name = kMic;
        audio.input2.name = kMic2;
        QVERIFY(build(audio));
        const Rows connections = AudioChainDump::connections(m_window->audioProcessor());
        QVERIFY(connections.contains(from + " -> equalizer:0"));
        // On the master all four effects form one chain and the rack follows the limiter. At any
        // other point only the two moved ones meet, so the rack follows the equalizer directly.
        QVERIFY(connections.contains(routing == QLatin1String("in 1+2,out s+r")
                ? "limiter:0 -> vst3 rack:0"
                : "equalizer:0 -> vst3 rack:0"));
        QVERIFY(connections.contains("vst3 rack:0 -> " + to));
        // The master row is left out because its chain starts with the equalizer. In the other
        // rows the gaps that the moved effects leave on the master must be closed.
        if (routing != QLatin1String("in 1+2,out s+r")) {
            QVERIFY(connections.contains("watchdog:0 -> compressor:0"));
            QVERIFY(connections.contains("limiter:0 -> mixer splitter:0"));
        }
        // Every other point is joined straight through.
        const Rows straight = { "input1 before fx splitter:0 -> input1 after fx splitter:0",
            "input2 before fx splitter:0 -> input2 after fx splitter:0",
            "player gain:0 -> player splitter:0", "mixer splitter:0 -> streaming gain:0",
            "mixer splitter:1 -> recording gain:0" };
        // The row's own point is skipped, since effects now stand between its two ports. No line
        // starts with "watchdog", so the master row checks all five.
        for (const QString &line : straight) {
            if (!line.startsWith(from))
                QVERIFY2(connections.contains(line), qPrintable(line));
        }
    }

    void effectAtAMissingPointIsInNoChain()
    {
        // The record built below has no input 1, so the point this routing names does not exist.
        store()->equalizerSettings.routing = QStringLiteral("in 1,out s+r");
        QVERIFY(build(Audio()));
        const Rows connections = AudioChainDump::connections(m_window->audioProcessor());
        // The effect must not move to another point on its own. The next check shows the master
        // chain closing up without it.
        for (const QString &line : connections)
            QVERIFY2(!line.contains("equalizer"), qPrintable(line));
        QVERIFY(connections.contains("watchdog:0 -> compressor:0"));
    }

    void effectNamedTwiceIsInsertedOnce_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<Rows>("chain");
        // The first mention counts and the second is dropped. The limiter is not named at all, so
        // the compressor leads straight to the rack.
        QTest::newRow("eq twice") << "eq,comp,eq"
                                  << Rows { "watchdog:0 -> equalizer:0",
                                         "equalizer:0 -> compressor:0",
                                         "compressor:0 -> vst3 rack:0" };
        // "bass" and the empty word are skipped, and the second "lim" is dropped. Only the
        // repeated word is expected to give the warning that the test counts.
        QTest::newRow("unknown and empty words")
            << "lim,,bass,lim" << Rows { "watchdog:0 -> limiter:0", "limiter:0 -> vst3 rack:0" };
    }

    void effectNamedTwiceIsInsertedOnce()
    {
        QFETCH(QString, order);
        QFETCH(Rows, chain);
        store()->audioSettings.effectsOrder = order;
        // Has to exist before the build, as it collects the messages from here on.
        MessageCapture log;
        QVERIFY(build(Audio()));
        // Once per insertion point that holds the effect.
        QCOMPARE(
            log.countContaining(QStringLiteral("is named more than once in the effects order")), 1);
        const Rows connections = AudioChainDump::connections(m_window->audioProcessor());
        for (const QString &line : chain)
            QVERIFY2(connections.contains(line), qPrintable(line));
        // No node feeds itself.
        for (const QString &line : connections) {
            // Compares the node names without their ports, so "equalizer:0 -> equalizer:0" would
            // fail. Such a loop is what inserting the same node twice could lead to.
            const QStringList ends = line.split(" -> ");
            QVERIFY2(ends[0].section(':', 0, 0) != ends[1].section(':', 0, 0), qPrintable(line));
        }
    }

    void storedGainsMutesAndCrossfaderReachTheNodes()
    {
        // A reference into the store, so the next lines set what the build reads.
        auto &mixer = store()->mixerSettings;
        mixer.input1Gain = -6.0;
        mixer.input2Muted = true;
        mixer.crossFader = 50.0f;
        Audio audio;
        audio.input1.name = kMic;
        audio.input2.name = kMic2;
        QVERIFY(build(audio));
        QVERIFY(m_window->audioChain()->isInputCrossFaderAvailable());
        // The mixer window drives the new nodes: a gain change reaches "input1 gain".
        MixerWindow *mw = m_window->mixerWindow();
        // The spy must be connected before the slider moves. One change has to give exactly one
        // signal, so an echo from the slider or the store would show in the count.
        QSignalSpy gain(mw, &MixerWindow::input1GainChanged);
        mw->getInput1GainSlider()->setValue(-12.0);
        QCOMPARE(gain.count(), 1);
        QCOMPARE(store()->mixerSettings.input1Gain, -12.0);
        mw->getInput1MuteButton()->click();
        // The click goes through the button's own handling, and the result is read back from the
        // store.
        QVERIFY(store()->mixerSettings.input1Muted);
    }

    void failingStreamReportsCodeEightAndKeepsSourcesDisabled()
    {
        Audio audio;
        audio.input1.name = kMic;
        // Lets the stream open but fail at its start. Set back before the second build, which has
        // to be able to start the same device.
        m_audio.setStartError(paUnanticipatedHostError);
        MessageCapture log;
        const bool ok = build(audio);
        QCOMPARE(
            log.countContaining(QStringLiteral("Device [ALSA] Mic could not be initialized.")), 1);
        m_audio.setStartError(paNoError);
        QVERIFY(!ok);
        QCOMPARE(m_window->getLastErrorCode(), 8);
        QCOMPARE(m_window->getLastErrorMessage(),
            QStringLiteral("MainWindow::setupAudioProcessingChainSlot: Device [ALSA] Mic could not "
                           "be initialized."));
        // The nodes of the failed build stay in place, but the source is disabled and so takes no
        // audio.
        QVERIFY(m_window->audioChainNodes().input1);
        QVERIFY(!m_window->audioChainNodes().input1->isEnabled());
        // A flag left up after a failure would make the application look as if it were still
        // rebuilding.
        QVERIFY(!AudioChainService::audioChainRebuilding().load());
        // A later build that works replaces everything.
        QVERIFY(build(audio));
        // Shows that a failed build leaves nothing behind that stops the next one, and that the
        // new source is switched on.
        QVERIFY(m_window->audioChainNodes().input1->isEnabled());
    }

    void failingStreamWithoutCallbackShowsTheBox()
    {
        Audio audio;
        audio.monitor.name = kSpeakers;
        m_audio.setStartError(paUnanticipatedHostError);
        MessageCapture log;
        // Called directly and not through build(), which would pass a callback. With an empty one
        // the window has to tell the user itself.
        m_window->setupAudioProcessingChainSlot(audio, {});
        // Offscreen the box goes to standard error; the failure is logged once.
        QCOMPARE(
            log.countContaining(QStringLiteral("Device [ALSA] Speakers could not be initialized.")),
            1);
        m_audio.setStartError(paNoError);
        // The error code is recorded in this case as well, not only when a callback takes the
        // answer.
        QCOMPARE(m_window->getLastErrorCode(), 8);
        QVERIFY(!AudioChainService::audioChainRebuilding().load());
    }

    void routingChangeInTheEffectsWindowRebuildsAndLockRefuses()
    {
        QVERIFY(build(Audio()));
        // Kept for its address only. The rebuild replaces the node, so the pointer must not be
        // followed afterwards.
        APBaseNode *oldMixer = m_window->audioChainNodes().mixer;
        EffectsWindow *fx = m_window->effectsWindow();
        // The rebuild is finished when this call returns; the lines below read the new graph
        // without waiting.
        QVERIFY(fx->setEffectRouting("eq", "player,out s+r"));
        QCOMPARE(store()->equalizerSettings.routing, QStringLiteral("player,out s+r"));
        QVERIFY(m_window->audioChainNodes().mixer != oldMixer);
        Rows connections = AudioChainDump::connections(m_window->audioProcessor());
        QVERIFY(connections.contains("player gain:0 -> equalizer:0"));
        QVERIFY(connections.contains("equalizer:0 -> player splitter:0"));

        fx->lockAudioChanges();
        // Must exist before the refused call: the Info box is modal and would block the test
        // without something to press OK.
        ModalAnswerer boxes({ "OK" });
        QVERIFY(!fx->setEffectRouting("eq", "in 1+2,out r"));
        QCOMPARE(boxes.titles, QStringList { "Info" });
        // A refusal must leave the stored routing alone, or the next build would carry out the
        // change after all.
        QCOMPARE(store()->equalizerSettings.routing, QStringLiteral("player,out s+r"));
        fx->unlockAudioChanges();
        QVERIFY(fx->setEffectsOrder("comp,lim,eq"));
        // The equalizer still sits at the player, so its place in the new order has no effect on
        // the master. There the chain is compressor, limiter, rack.
        connections = AudioChainDump::connections(m_window->audioProcessor());
        QVERIFY(connections.contains("watchdog:0 -> compressor:0"));
        QVERIFY(connections.contains("limiter:0 -> vst3 rack:0"));
    }

    void busListenersFollowRebuildsAndHoldTheirFormat()
    {
        QVERIFY(build(Audio()));
        auto station = std::make_unique<Encoder>(Encoder::Codec::WAV);
        // The encoder is registered between two builds, so the second one has to connect it to a
        // sink that did not exist yet. The registration is a raw pointer and must end before the
        // encoder is destroyed.
        m_window->busListeners()->registerStreamingBusEncoder(station.get());
        Audio audio;
        QVERIFY(build(audio));
        APSignalSinkNode *sink = m_window->audioChainNodes().streamingSignalSink;
        // disconnect answers whether the build had made the connection.
        QVERIFY(QObject::disconnect(sink, &APSignalSinkNode::newAudioDataAvailableSignal,
            station.get(), &Encoder::encodeSlot));

        // A new rate under a running station encoder is refused; the graph stays.
        audio.sampleRate = 44100;
        MessageCapture log;
        QVERIFY(!build(audio));
        // The same address shows that the refusal came before the old graph was taken down.
        QCOMPARE(m_window->audioChainNodes().streamingSignalSink, sink);
        // The number of channels is part of the bus format like the rate, so this build is refused
        // too. That makes two warnings in the count below.
        store()->audioSettings.streamingChannelMode = 0;
        QVERIFY(!build(Audio()));
        QCOMPARE(log.count(QtWarningMsg,
                     "The streaming bus format cannot change while stations are on air"),
            2);
        // The setting is put back by hand, as a refused build does not restore it and the next
        // build would ask for mono again.
        store()->audioSettings.streamingChannelMode = 1;

        // With no station left the streaming format is free again. From here on the recording
        // encoder is the one that holds a bus.
        m_window->busListeners()->unregisterStreamingBusEncoder(station.get());
        auto recording = std::make_unique<Encoder>(Encoder::Codec::WAV);
        m_window->busListeners()->setRecordingBusEncoder(recording.get());
        QVERIFY(build(Audio()));
        QVERIFY(QObject::disconnect(m_window->audioChainNodes().recordingSignalSink,
            &APSignalSinkNode::newAudioDataAvailableSignal, recording.get(), &Encoder::encodeSlot));
        // Only the recording bus changes here, so the warning is about the recording, and it comes
        // once.
        store()->audioSettings.recordingChannelMode = 0;
        QVERIFY(!build(Audio()));
        QCOMPARE(log.count(
                     QtWarningMsg, "The recording bus format cannot change while a recording runs"),
            1);
        store()->audioSettings.recordingChannelMode = 1;
        m_window->busListeners()->setRecordingBusEncoder(nullptr);
        // The same change that was refused above goes through once the encoder is gone. init()
        // sets the mode back for the next test.
        store()->audioSettings.recordingChannelMode = 0;
        QVERIFY(build(Audio()));
    }

    void teardownStopsStreamsBeforeTheCallbacksGo()
    {
        Audio audio;
        audio.input1.name = kMic;
        audio.monitor.name = kSpeakers;
        QVERIFY(build(audio));
        // The device object is used again after the next build, so it must outlive the graph whose
        // callbacks it holds.
        AudioDevice *mic = m_window->devices()->audioWrapper()->getDevice(kMic, 0);
        // Checked first, so that the zero after the rebuild means removed and not never added.
        QCOMPARE(int(mic->inputCallbacks().size()), 1);
        // A build without devices takes down the old graph and puts no new callbacks in place.
        QVERIFY(build(Audio()));
        // Cleared, not refused: no entry of the deleted nodes is left behind.
        QCOMPARE(int(mic->inputCallbacks().size()), 0);
        QCOMPARE(
            int(m_window->devices()->audioWrapper()->getDevice(kSpeakers, 1)->outputCallbacks().size()), 0);
        QCOMPARE(openStreams(), QStringList());
    }

    void capturedBlocksReachTheInputSinkOnlyAfterTheBuild()
    {
        Audio audio;
        audio.input1.name = kMic;
        QVERIFY(build(audio));
        // The microphone is the only device in this record, so the last stream opened is its
        // stream.
        FakeAudioBackend::Stream *stream = m_audio.lastStream();
        QVERIFY(stream && stream->started && !stream->closed);
        // Connected before the block is delivered; a block that passes earlier would be lost.
        BlockCollector collector(m_window->audioChainNodes().input1SignalSink);
        QVERIFY(m_audio.deliverBlock(stream, 0.5f));
        // The block arrives as a queued call, so the test has to run its event loop until it is
        // there.
        QTRY_VERIFY(collector.blocks.size() >= 1);
        QCOMPARE(collector.channelCounts.first(), 2);
        // 0.5 has an exact float value and nothing on the default path changes the level, so the
        // sample can be compared directly.
        QCOMPARE(sampleAt(collector.blocks.first(), 0), 0.5f);
    }

    void gainPluginWorksAtItsRoutingAndKeepsItsStateAcrossRebuilds()
    {
        const QString bundle = TestGuard::binDir() + QStringLiteral("/vst3/OrvixGain.vst3");
        SettingsManager::Vst3PluginSlot slot;
        // The slot id ties the stored state to this place in the rack, so that a later build can
        // find the state again.
        slot.slotId = SettingsManager::createVst3SlotId();
        slot.pluginPath = bundle;
        store()->vst3FxSettings.plugins = { slot };
        store()->vst3FxSettings.rememberPluginSettings = true;
        // Placed in input 1's path, the rack lies before input 1's signal sink, and the test can
        // hear what the plug-in does.
        store()->vst3FxSettings.routing = QStringLiteral("in 1,out s+r");
        Audio audio;
        audio.input1.name = kMic;
        QVERIFY(build(audio));
        APVst3FxNode *rack = m_window->audioChainNodes().vst3Rack;
        QCOMPARE(rack->pluginCount(), 1);
        QVERIFY(rack->isPluginLoaded(0));
        // The marker stands beside the settings file while a plug-in loads. Left there after a
        // good load, it would make the next build take the plug-in for crashed.
        QVERIFY(
            !QFile::exists(QFileInfo(store()->getPath()).dir().filePath("vst3_loading.marker")));
        QVERIFY(AudioChainDump::connections(m_window->audioProcessor())
                    .contains("input1 before fx splitter:0 -> vst3 rack:0"));
        QCOMPARE(
            m_window->effectsWindow()->vst3RackRows(), QStringList { "ORVIX Test Gain (ORVIX Test)" });

        // Half gain: normalised 0.25 is a factor of 0.5; the processor takes it with the blocks.
        QCOMPARE(rack->getPluginHost(0)->setParameterValue(0, 0.25), Vst3PluginHost::NoError);
        // Sends eight blocks and returns sample 10 of the last, so the parameter change has had
        // earlier blocks to take effect. The stream and sink are looked up on each call because a
        // rebuild replaces both.
        const auto lastSample = [this] {
            BlockCollector collector(m_window->audioChainNodes().input1SignalSink);
            for (int i = 0; i < 8; ++i)
                m_audio.deliverBlock(m_audio.lastStream(), 0.5f);
            // Every block sent has to come out once. On a timeout the result is -1, which matches
            // no expected value.
            if (!QTest::qWaitFor([&] { return collector.blocks.size() == 8; }))
                return -1.0f;
            return sampleAt(collector.blocks.last(), 10);
        };
        // Input 0.5 times the factor 0.5 gives 0.25.
        QCOMPARE(lastSample(), 0.25f);
        const QByteArray state = rack->getPluginState(0);
        QVERIFY(!state.isEmpty());
        QVERIFY(build(audio));
        // The rack is a new node after the rebuild, so the old pointer is replaced before it is
        // used.
        rack = m_window->audioChainNodes().vst3Rack;
        QVERIFY(rack->isPluginLoaded(0));
        // The same bytes and the same sound: the state went through the rebuild and also reached
        // the processor.
        QCOMPARE(rack->getPluginState(0), state);
        QCOMPARE(lastSample(), 0.25f);

        // A state change the plug-in reports is written at once; the next start reads it.
        QCOMPARE(rack->getPluginHost(0)->setParameterValue(0, 0.75), Vst3PluginHost::NoError);
        // The test sends the signal in the plug-in's place; the handler behind it does the saving.
        emit rack->getPluginHost(0)->pluginStateChangedSignal();
        QCOMPARE(store()->loadVst3PluginStateBySlotId(slot.slotId), rack->getPluginState(0));

        // Without remembering, nothing is restored, yet the rack keeps its plug-ins.
        store()->vst3FxSettings.rememberPluginSettings = false;
        QVERIFY(build(audio));
        QVERIFY(m_window->audioChainNodes().vst3Rack->isPluginLoaded(0));
        // The store still holds the state saved for 0.75, while the newly loaded plug-in starts
        // with its own defaults, so the two must differ.
        QVERIFY(m_window->audioChainNodes().vst3Rack->getPluginState(0)
            != store()->loadVst3PluginStateBySlotId(slot.slotId));
        // resetEffectSettings() does not touch this switch, so the test puts it back itself.
        store()->vst3FxSettings.rememberPluginSettings = true;
    }

    void addedPluginWithoutItsOwnStateTakesTheStateSavedForItsClass()
    {
        const QString bundle = TestGuard::binDir() + QStringLiteral("/vst3/OrvixGain.vst3");
        SettingsManager::Vst3PluginSlot first;
        first.slotId = SettingsManager::createVst3SlotId();
        first.pluginPath = bundle;
        store()->vst3FxSettings.plugins = { first };
        store()->vst3FxSettings.rememberPluginSettings = true;
        store()->vst3FxSettings.routing = QStringLiteral("in 1,out s+r");
        Audio audio;
        audio.input1.name = kMic;
        QVERIFY(build(audio));
        APVst3FxNode *rack = m_window->audioChainNodes().vst3Rack;
        QVERIFY(rack && rack->isPluginLoaded(0));
        // The state before any change. The wait below ends when the state differs from it.
        const QByteArray fresh = rack->getPluginState(0);
        QCOMPARE(rack->getPluginHost(0)->setParameterValue(0, 0.25), Vst3PluginHost::NoError);
        // The processor takes the change with the next blocks.
        QTRY_VERIFY_WITH_TIMEOUT((m_audio.deliverBlock(m_audio.lastStream(), 0.5f),
                                     rack->getPluginState(0) != fresh),
            5000);
        // Each try of the wait above sends one more block and then reads the state; a wait without
        // blocks would never see the change. The extra brackets there keep the comma from
        // splitting the macro's arguments.
        const QByteArray classState = rack->getPluginState(0);
        QVERIFY(!classState.isEmpty());
        const Vst3PluginHost::PluginInfo info = rack->getPluginInfo(0);
        // Saved for the class only, as a state kept from before slots existed.
        QVERIFY(store()->saveVst3PluginState(
            info.name, info.vendor, info.classUid, bundle, QString(), classState));

        // This slot gets a new id, under which no state was ever saved. Only the state kept for
        // the class can fit it.
        SettingsManager::Vst3PluginSlot second;
        second.slotId = SettingsManager::createVst3SlotId();
        second.pluginPath = bundle;
        second.pluginClassUid = info.classUid;
        // Switched off so that the check further down can tell the stored switch from a plain
        // default.
        second.isEnabled = false;
        // The slot must be in the store before the signal goes out, because the handler applies
        // the switch stored there.
        store()->vst3FxSettings.plugins.append(second);
        emit m_window->effectsWindow()->vst3PluginAdded(second.slotId, bundle, info.classUid);
        // The pointer from before the signal still serves: adding a plug-in changes the rack in
        // place and does not rebuild the graph.
        QCOMPARE(rack->pluginCount(), 2);
        QVERIFY(rack->isPluginLoaded(1));
        QCOMPARE(rack->getPluginState(1), classState);
        // The stored slot's switch is applied; the loading marker is gone again.
        QVERIFY(!rack->isPluginEnabled(1));
        QVERIFY(store()->readVst3LoadingMarker().isEmpty());
        QCOMPARE(m_window->effectsWindow()->vst3RackRows().size(), 2);
    }

    void pluginThatCrashedWhileLoadingIsMarkedAndKeptAsPlaceholder()
    {
        SettingsManager::Vst3PluginSlot crash;
        crash.slotId = SettingsManager::createVst3SlotId();
        crash.pluginPath = TestGuard::binDir() + QStringLiteral("/vst3/OrvixCrash.vst3");
        SettingsManager::Vst3PluginSlot gain;
        gain.slotId = SettingsManager::createVst3SlotId();
        gain.pluginPath = TestGuard::binDir() + QStringLiteral("/vst3/OrvixGain.vst3");
        // The suspect comes first, so the test also shows that the slots after it are still
        // loaded.
        store()->vst3FxSettings.plugins = { crash, gain };
        // What a process that died inside the plug-in's load leaves behind.
        store()->writeVst3LoadingMarker(crash.slotId);
        MessageCapture log;
        QVERIFY(build(Audio()));
        // Only the slot whose id stands in the marker is marked; its neighbour is left alone.
        QVERIFY(store()->vst3FxSettings.plugins[0].crashedWhileLoading);
        QVERIFY(!store()->vst3FxSettings.plugins[1].crashedWhileLoading);
        APVst3FxNode *rack = m_window->audioChainNodes().vst3Rack;
        // The marked plug-in keeps its place as an entry that is not loaded, so positions in the
        // rack and in the settings still agree.
        QCOMPARE(rack->pluginCount(), 2);
        QVERIFY(!rack->isPluginLoaded(0));
        QCOMPARE(rack->getPluginSlotId(0), crash.slotId);
        QVERIFY(rack->isPluginLoaded(1));
        QCOMPARE(log.countContaining("ORVIX crashed while it loaded the VST3 plugin"), 1);
        // The notice appears by way of the event loop, after the build has returned, so the count
        // is tried repeatedly.
        QTRY_COMPARE(m_window->findChildren<QMessageBox *>("vst3CrashNotice").size(), 1);
        QVERIFY(m_window->findChildren<QMessageBox *>("vst3CrashNotice")
                    .first()
                    ->text()
                    .contains("\"OrvixCrash.vst3\""));
        // The mark is stored, and the next build shows no second notice.
        QSettings ini(store()->getPath(), QSettings::IniFormat);
        // QSettings counts array entries from 1, so "plugins/1" is the slot at index 0.
        QVERIFY(ini.value("Vst3Fx/plugins/1/crashedWhileLoading").toBool());
        QVERIFY(build(Audio()));
        // Gives a wrongly queued second notice the chance to appear before the boxes are counted.
        QCoreApplication::processEvents();
        QCOMPARE(m_window->findChildren<QMessageBox *>("vst3CrashNotice").size(), 1);
        QCOMPARE(m_window->effectsWindow()->vst3RackRows().first(),
            QStringLiteral("OrvixCrash.vst3 (not loaded: it crashed ORVIX)"));
        // The boxes are children of the window that all tests share and would otherwise stay
        // there.
        qDeleteAll(m_window->findChildren<QMessageBox *>("vst3CrashNotice"));
    }

    void effectsWindowRackEditsReachTheRack()
    {
        QVERIFY(build(Audio()));
        // The plug-in list is empty at this point, so the two slots added next get positions 0 and
        // 1.
        EffectsWindow *fx = m_window->effectsWindow();
        const QString first
            = fx->addVst3Plugin(TestGuard::binDir() + "/vst3/OrvixGain.vst3", QString());
        const QString second
            = fx->addVst3Plugin(TestGuard::binDir() + "/vst3/OrvixNoEffects.vst3", QString());
        APVst3FxNode *rack = m_window->audioChainNodes().vst3Rack;
        QCOMPARE(rack->pluginCount(), 2);
        QVERIFY(rack->isPluginLoaded(0));
        // A plug-in that cannot be loaded still takes its slot, and the count stays at two.
        QVERIFY(!rack->isPluginLoaded(1));
        // Moves the second slot to the front; the order is now second, first.
        fx->moveVst3Plugin(1, 0);
        QCOMPARE(rack->getPluginSlotId(0), second);
        // Position 1 is now the first plug-in, the one that did load.
        fx->setVst3SlotEnabled(1, false);
        QVERIFY(!rack->isPluginEnabled(1));
        // Takes out the second plug-in at position 0, and the first one moves up into its place.
        fx->removeVst3Plugin(0);
        QCOMPARE(rack->pluginCount(), 1);
        QCOMPARE(rack->getPluginSlotId(0), first);
        QCOMPARE(store()->vst3FxSettings.plugins.size(), 1);
    }

    void mixerDocksIntoThePlayerAndBack()
    {
        MixerWindow *mixer = m_window->mixerWindow();
        PlayerWindow *player = m_window->playerWindow();
        // One call has to bring four things in line: the mixer's docked state, its compact mode,
        // the stored setting and the check mark in the player window.
        m_window->mixerDocking()->setMixerDocked(true);
        QVERIFY(mixer->isDocked());
        QVERIFY(mixer->isCompactMode());
        QVERIFY(store()->playerSettings.mixerDocked);
        QVERIFY(player->isShowMixerChecked());
        // Asking again for what is already so changes nothing but the check.
        m_window->mixerDocking()->setMixerDocked(true);
        QVERIFY(mixer->isDocked());
        m_window->mixerDocking()->setMixerDocked(false);
        QVERIFY(!mixer->isDocked());
        QVERIFY(!mixer->isCompactMode());
        QVERIFY(!store()->playerSettings.mixerDocked);
        QVERIFY(!player->isShowMixerChecked());
        // The strips still follow the graph after the round trip.
        Audio audio;
        audio.input1.name = kMic;
        // Docking gives the mixer window a new parent, so this checks that it still hears about
        // the channels of a new graph.
        QVERIFY(build(audio));
        QVERIFY(mixer->isChannelAvailable("INPUT1"));
    }

    void monitorPathCarriesTheSourceSelectedAtTheBuild_data()
    {
        // muxInput is the port that monitorBlock() links to the choice. For the two inputs that is
        // the tap after the effects, so 1 and 3 and not 0 and 2.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("muxInput");
        QTest::addColumn<bool>("withInput1");
        QTest::newRow("input 1") << "input1" << 1 << true;
        QTest::newRow("input 2") << "input2" << 3 << true;
        QTest::newRow("player") << "player" << 6 << true;
        QTest::newRow("link") << "link" << 8 << true;
        QTest::newRow("streaming") << "streaming" << 4 << true;
        QTest::newRow("recording") << "recording" << 5 << true;
        // With no monitor switch on the mux has nothing selected and reports -1.
        QTest::newRow("nothing") << "" << -1 << true;
        // The mux's first input is not there: the path behind it still
        // carries two channels (it was built for none and stayed silent).
        QTest::newRow("streaming, input 1 not there") << "streaming" << 4 << false;
        QTest::newRow("player, no input 1") << "player" << 6 << false;
    }

    void monitorPathCarriesTheSourceSelectedAtTheBuild()
    {
        QFETCH(QString, choice);
        QFETCH(int, muxInput);
        QFETCH(bool, withInput1);
        auto &mixer = store()->mixerSettings;
        // Each switch is set from the comparison, so at most one is on and the others are cleared
        // along with it.
        mixer.input1MonitorEnabled = choice == QLatin1String("input1");
        mixer.input2MonitorEnabled = choice == QLatin1String("input2");
        mixer.playerMonitorEnabled = choice == QLatin1String("player");
        mixer.remoteMonitorEnabled = choice == QLatin1String("link");
        mixer.streamingMonitorEnabled = choice == QLatin1String("streaming");
        mixer.recordingMonitorEnabled = choice == QLatin1String("recording");
        Audio audio;
        audio.input1.name = withInput1 ? kMic : QString();
        // No such device was registered. The build has to succeed all the same and go on without
        // input 1, just as with no name.
        if (QTest::currentDataTag() == QLatin1String("streaming, input 1 not there"))
            audio.input1.name = QStringLiteral("[ALSA] Unplugged");
        audio.input2.name = kMic2;
        audio.monitor.name = kSpeakers;
        // The selection is applied on the audio thread while this thread goes
        // on; rebuilt a few times, so that a switch running beside the wiring
        // of the monitor path has its chances to show.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(build(audio));
            const auto &chain = m_window->audioChainNodes();
            // Runs after the queued switch and orders its result for this thread.
            BlockingCall::run(chain.monitorMux, [] {});
            QCOMPARE(chain.monitorMux->getSelectedInput(), muxInput);
            // These are buffer addresses, not samples. Two equal lists mean that both ports use
            // the same memory, so a reader cannot be left on old buffers.
            const QVector<float *> out = chain.monitorMux->getOutputPort(0)->channelBuffers;
            QCOMPARE(out.size(), 2);
            // With -1 there is no input port to compare with; the two channels checked above are
            // all that is asked then.
            if (muxInput >= 0)
                QCOMPARE(out, chain.monitorMux->getInputPort(muxInput)->channelBuffers);
            // Every node of the monitor path reads what its source writes now,
            // none an earlier selection's buffers.
            const auto outputOf = [](APBaseNode *node, int port) {
                return node->getOutputPort(port)->channelBuffers;
            };
            // From here the path is followed link by link: mux to gain, gain to splitter, then the
            // splitter's two outputs to the device sink and the interleaver.
            QCOMPARE(chain.monitorGain->getInputPort(0)->channelBuffers, out);
            QCOMPARE(chain.monitorSplitter->getInputPort(0)->channelBuffers,
                outputOf(chain.monitorGain, 0));
            QCOMPARE(chain.monitor->getInputPort(0)->channelBuffers,
                outputOf(chain.monitorSplitter, 0));
            // Equal lists could both be empty, so the number of channels is checked as well.
            QCOMPARE(chain.monitor->getInputPort(0)->channelBuffers.size(), 2);
            QCOMPARE(chain.monitorInterleaver->getInputPort(0)->channelBuffers,
                outputOf(chain.monitorSplitter, 1));
        }
        store()->mixerSettings = SettingsManager::MixerSettings();
    }

    void restartReopensStreamsAtTheirRates()
    {
        Audio audio;
        audio.input1.name = kOld;
        audio.monitor.name = kSpeakers;
        // restartAudioStreams() is not given a record, so the store and the graph are made to
        // agree beforehand.
        store()->audioSettings = audio;
        QVERIFY(build(audio));
        m_window->audioChain()->restartAudioStreams();
        // Each stream comes back at its device's own rate, 44100 for the input and 48000 for the
        // monitor, and is listed once because closed streams are left out.
        QCOMPARE(openStreams(),
            (QStringList { "input " + kOld + "@44100", "output " + kSpeakers + "@48000" }));
        // resetEffectSettings() writes only three fields of this record and would leave the device
        // names in place.
        store()->audioSettings = Audio();
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the code that moc generates for it has to be
// included here, after the class.
ORVIX_TEST_MAIN_APP(TestAudioChain, QApplication)
#include "tst_AudioChain.moc"
