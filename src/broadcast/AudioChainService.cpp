/*
 * Builds the audio graph from the settings and replaces it when they change. build() quiets the
 * callbacks, tears the old graph down, makes and connects the nodes, starts the sources, applies
 * stored values and opens the device streams; captured audio enters last. The node pointers sit
 * together in m_chain, where null means this graph has no such node, and the wiring skips it. An
 * input device that turns up later is joined to the running graph where that is possible. A
 * plug-in can block the audio thread, so a build or a join first checks that the thread still
 * answers.
 */
#include "broadcast/AudioChainService.h"

#include "audio/APBaseNode.h"
#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APChannelSelectorNode.h"
#include "audio/APGainNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APMixerNode.h"
#include "audio/APMuxNode.h"
#include "audio/APResamplerNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/APStereoToMonoNode.h"
#include "audio/APWatchdogNode.h"
#include "audio/AudioDevice.h"
#include "audio/AudioDeviceRecovery.h"
#include "audio/AudioProcessor.h"
#include "audio/PortAudioWrapper.h"
#include "effects/APCompressorNode.h"
#include "effects/APDuckerNode.h"
#include "effects/APEqualizerNode.h"
#include "effects/APLimiterNode.h"
#include "foundation/BlockingCall.h"
#include "foundation/QueuedHandOver.h"
#include "foundation/WindowPrompts.h"
#include "sources/APFileSourceNode.h"
#include "sources/APSrtSourceNode.h"
#include "vst3/APVst3FxNode.h"

#include <QDebug>
#include <QStringList>
#include <QThread>

#include <array>
#include <chrono>
#include <cmath>
#include <functional>

namespace {

// Clears the rebuild flag on every way out of a build.
class RebuildingScope
{
public:
    RebuildingScope()
    {
        // This is a plain flag, not a count: a second scope ending inside a first one would clear
        // it while the outer build still runs, so builds must not nest. Release order makes this
        // thread's earlier writes visible to a reader that loads the flag with acquire.
        AudioChainService::audioChainRebuilding().store(true, std::memory_order_release);
    }
    ~RebuildingScope()
    {
        AudioChainService::audioChainRebuilding().store(false, std::memory_order_release);
    }
    // A copy would clear the flag in its own destructor while the original still guards the build.
    RebuildingScope(const RebuildingScope &) = delete;
    RebuildingScope &operator=(const RebuildingScope &) = delete;
};

// Each pair is device channel first, graph channel second, both counted from 1, while the settings
// count from 0. Left index 2 and right index 3 give {3, 1} and {4, 2}. A device with a single
// channel gets {1, 1} whatever indexes are stored.
APChannelMapping inputMapping(
    const AudioDevice *device, const SettingsManager::AudioDeviceEntry &entry)
{
    if (device->maxInputChannels() == 1)
        return { ChannelPair { 1, 1 } };
    return { ChannelPair { entry.leftChannelIndex + 1, 1 },
        ChannelPair { entry.rightChannelIndex + 1, 2 } };
}

// The pairs run the other way round from inputMapping: graph channel first, device channel second.
// Left index 2 and right index 3 give {1, 3} and {2, 4}.
APChannelMapping monitorMapping(
    const AudioDevice *device, const SettingsManager::AudioDeviceEntry &entry)
{
    if (device->maxOutputChannels() == 1)
        return { ChannelPair { 1, 1 } };
    return { ChannelPair { 1, entry.leftChannelIndex + 1 },
        ChannelPair { 2, entry.rightChannelIndex + 1 } };
}

// Mode 0 is mono and every other value counts as stereo. createBusNodes tests for the same 0 when
// it adds a stereo-to-mono node, so the count recorded for a bus matches the nodes built for it.
int channelsOfMode(int mode)
{
    return mode == 0 ? 1 : 2;
}

// The effects routing that places an effect on an input's own path.
QString inputRouting(int input)
{
    // Must equal the routing text in the effect settings character for character, because whole
    // strings are compared. Input 2 gives "in 2,out s+r".
    return QStringLiteral("in %1,out s+r").arg(input);
}

// The rate an input's stream opens at: the chain's where the device has it.
int inputStreamRate(const AudioDevice *device, int chainRate)
{
    // buildInputBlock makes the same choice when it decides on a resampler, and the two must
    // agree. With a chain at 48000 and a device that lists only 44100 as rate and default, the
    // stream opens at 44100 and the resampler brings it to 48000.
    return device->inputSampleRates().contains(chainRate) ? chainRate : device->defaultSampleRate();
}

} // namespace

AudioChainService::AudioChainService(SettingsManager *settings,
    AudioProcessor *const &audioProcessor, PortAudioWrapper *const &audioWrapper,
    ActionErrorReporter *actionErrors, WindowPrompts *prompts, Hooks hooks,
    MonitorRouting::Hooks monitorHooks, Vst3RackService::Hooks rackHooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_audioProcessor(audioProcessor)
    , m_audioWrapper(audioWrapper)
    , m_hooks(std::move(hooks))
    , m_prompts(prompts)
{
    m_monitor = std::make_unique<MonitorRouting>(
        m_chain, settings, actionErrors, prompts, std::move(monitorHooks));
    // The hook reads m_chain at each call instead of keeping the pointer, so the rack service
    // finds the current node after every rebuild and null when there is none.
    rackHooks.rackNode = [this] { return m_chain.vst3Rack; };
    m_rack = std::make_unique<Vst3RackService>(settings, prompts, std::move(rackHooks));
    AudioDeviceRecovery::Hooks recovery;
    recovery.showNotice = [this](const QString &title, const QString &text) {
        if (m_hooks.showDeviceNotice)
            m_hooks.showDeviceNotice(title, text);
    };
    recovery.devicesRelisted = [this] {
        if (m_hooks.devicesRelisted)
            m_hooks.devicesRelisted();
    };
    // Only the two input roles can join a running graph. For another role, such as the monitor's,
    // the answer is false.
    recovery.joinArrived = [this](const QString &role, AudioDevice *device) {
        if (role == QLatin1String("input1"))
            return joinArrivedInput(1, device);
        if (role == QLatin1String("input2"))
            return joinArrivedInput(2, device);
        return false;
    };
    recovery.rebuild = [this] {
        // The result can be captured by reference because build() calls its callback before it
        // returns, on success and on each refusal or failure. The null prompts mark the request as
        // not coming from a window, which keeps a repeated refusal from showing its notice again.
        bool built = false;
        build(m_settings->audioSettings, [&built](bool success) { built = success; }, nullptr);
        return built;
    };
    m_recovery = std::make_unique<AudioDeviceRecovery>(settings, audioWrapper, std::move(recovery));
}

// Defaulted here, where AudioDeviceRecovery is a complete type, as deleting it through its smart
// pointer requires.
AudioChainService::~AudioChainService() = default;


std::atomic<bool> &AudioChainService::audioChainRebuilding()
{
    // One flag for the callbacks and the chain: the callbacks' own idle flag.
    return AudioChainCallbacks::audioIdle();
}

// The rate is taken from the settings passed in, but the channel modes from the stored settings,
// which are also what createBusNodes builds from. The reason is written only when the answer is
// true, and the pointer must then be valid. If both buses are busy, the streaming reason is the
// one given.
bool AudioChainService::busFormatChangeRefused(
    const SettingsManager::AudioSettings &audioSettings, QString *reason) const
{
    // A rate of 0 means that no graph stands, so there is no format an encoder could depend on.
    if (m_builtBusFormat.sampleRate == 0)
        return false;
    const bool streamingBusy = m_hooks.streamingBusBusy();
    const bool recordingBusy = m_hooks.recordingBusBusy();
    // A new rate touches both buses, a new channel count only its own. If the streaming bus was
    // built with 2 channels and its mode is now 0, the comparison is 1 against 2: refused while
    // stations are on air, allowed while only a recording runs.
    const bool rateChanged = audioSettings.sampleRate != m_builtBusFormat.sampleRate;
    const int streaming = channelsOfMode(m_settings->audioSettings.streamingChannelMode);
    const int recording = channelsOfMode(m_settings->audioSettings.recordingChannelMode);
    // An encoder is set up for the format it was started with; a new rate or
    // channel count under it would corrupt its stream.
    if (streamingBusy && (rateChanged || streaming != m_builtBusFormat.streamingChannels)) {
        *reason
            = QStringLiteral("The streaming bus format cannot change while stations are on air");
        return true;
    }
    if (recordingBusy && (rateChanged || recording != m_builtBusFormat.recordingChannels)) {
        *reason = QStringLiteral("The recording bus format cannot change while a recording runs");
        return true;
    }
    return false;
}

void AudioChainService::connectNodes(APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort)
{
    // Optional nodes may be passed as null, and the connection is then left out without a message.
    // A connection the processor refuses is logged and the build goes on, so callers that depend
    // on one must check the port afterwards.
    if (!src || !dst)
        return;
    const AudioProcessor::ErrorCode result
        = m_audioProcessor->connectNodes(src, srcPort, dst, dstPort);
    if (result != AudioProcessor::NoError)
        qWarning().noquote() << "Could not connect" << src->objectName() << srcPort << "to"
                             << dst->objectName() << dstPort << ":" << int(result);
}

bool AudioChainService::isLinkClientConnected() const
{
    // The hook is optional; without it no client counts as connected.
    return m_hooks.linkClientConnected && m_hooks.linkClientConnected();
}

void AudioChainService::setLinkSourceNode(APSrtSourceNode *node)
{
    m_hooks.setLinkSourceNode(node);
}

namespace {
// The larger loss of the two inputs: they fall behind together.
double droppedSeconds(const AudioChainNodes &chain)
{
    double lost = 0.0;
    for (const APBufferSourceNode *input : { chain.input1, chain.input2 }) {
        // Frames are turned into seconds at each source's own rate, since the two can differ. 4800
        // frames lost at 48000 are 0.1 s and 8820 at 44100 are 0.2 s, so the result is 0.2. A
        // missing input or a rate of 0 is passed over, which also avoids a division by zero.
        const int rate = input ? input->getNodeParams().outSampleRate : 0;
        if (rate > 0)
            lost = qMax(lost, double(input->droppedFrames()) / double(rate));
    }
    return lost;
}
} // namespace

// The count lives in the source nodes and would vanish with them, so tearDown() and close() first
// add it to m_lostSecondsBefore. While a graph stands, its own count comes on top of that sum.
double AudioChainService::lostInputSeconds() const
{
    // Past the close the nodes go with the processor.
    return m_closed ? m_lostSecondsBefore : m_lostSecondsBefore + droppedSeconds(m_chain);
}

bool AudioChainService::isLosingInput() const
{
    // Drops come a period apart while the graph is behind.
    constexpr qint64 kRecentMs = 1000;
    if (m_closed)
        return false;
    // lastDropMs() has to be stamped from this same steady clock in milliseconds for the
    // difference to mean anything; 0 stands for no drop yet. A drop 999 ms ago still counts as
    // losing, one 1000 ms ago does not.
    const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    for (const APBufferSourceNode *input : { m_chain.input1, m_chain.input2 }) {
        const qint64 last = input ? input->lastDropMs() : 0;
        if (last > 0 && now - last < kRecentMs)
            return true;
    }
    return false;
}

// The answer latches: once the rack has been seen stuck or abandoned, m_audioThreadHeld stays
// true, even when the rack node is gone. After close() the node is no longer touched, since it
// goes with the processor, and the remembered value is returned.
bool AudioChainService::isAudioThreadHeld() const
{
    const APVst3FxNode *rack = m_closed ? nullptr : m_chain.vst3Rack;
    if (rack && (rack->isAbandoned() || !rack->stuckPluginName().isEmpty()))
        m_audioThreadHeld = true;
    return m_audioThreadHeld;
}

bool AudioChainService::audioThreadAnswers()
{
    if (isAudioThreadHeld())
        return false;
    // An empty call is sent to the processor's thread and waited for, up to kStopWaitMs. A thread
    // already known to be held is not asked again, which spares the caller that wait; one that
    // misses the limit is remembered as held.
    if (BlockingCall::runFor(m_audioProcessor, [] {}, AudioProcessor::kStopWaitMs))
        return true;
    m_audioThreadHeld = true;
    return false;
}

// Tells the log and the user why a build did not happen and changes nothing in the graph. The
// plug-in's name may be empty, and both texts then use a general wording.
void AudioChainService::refuseRebuildOnHeldThread(bool askedFromWindow)
{
    const APVst3FxNode *rack = m_chain.vst3Rack;
    const QString plugin = rack ? rack->stuckPluginName(0) : QString();
    const bool firstTime = !m_toldHeldRefusal;
    m_toldHeldRefusal = true;
    // The device recovery asks again every few seconds: said once.
    if (firstTime)
        qWarning().noquote() << "The audio processing chain is not rebuilt: the audio thread is "
                                "held by VST3 plugin"
                             << (plugin.isEmpty() ? QStringLiteral("(unknown)") : plugin)
                             << "that does not return from processing; the chain stays as it is";
    else
        qDebug() << "The audio processing chain is not rebuilt: the audio thread is still held";
    // The notice appears on the first refusal whoever asked, and later only for a request from a
    // window, so the user who presses apply gets an answer while background retries stay quiet.
    if (!firstTime && !askedFromWindow)
        return;
    const QString shown = plugin.isEmpty() ? tr("an effect") : plugin;
    m_prompts->namedNotice(QStringLiteral("audioThreadHeldNotice"), WindowPrompts::Icon::Warning,
        tr("Audio settings not applied"),
        tr("The audio processing cannot be set up again: the VST3 plugin %1 does not return "
           "from processing and holds the audio thread. No audio reaches the stations and the "
           "recording. Save your work and restart ORVIX.")
            .arg(shown));
}

// Takes the graph apart in an order in which nothing still running can reach a node about to be
// freed: device streams, link, rack and cross-fader let go first, then the processor stops.
// Returns false if the audio thread does not stop; m_chain then still points at the old nodes,
// which continue to exist.
bool AudioChainService::tearDown()
{
    // Read before the nodes go, because their drop counters go with them.
    m_lostSecondsBefore += droppedSeconds(m_chain);
    // The pacing permission belonged to the old graph. It is withdrawn here and decided anew by
    // updateInputPacing() once the next graph has its sources.
    AudioChainCallbacks::silentInputMayWait().store(false, std::memory_order_relaxed);
    if (m_chain.mixer)
        m_chain.mixer->setLinearMasterGain(0.0);
    // The plug-ins' states are saved while the rack is still attached; detachRack() below ends
    // that connection.
    m_rack->persistAllPluginStates();
    m_hooks.detachPlayer();
    if (m_audioWrapper) {
        for (AudioDevice *device : m_audioWrapper->devices()) {
            // Streams first: the callback lists may change only while no
            // stream of the device runs, and a stream still running would keep
            // the entries of nodes about to be deleted.
            device->stopInputStream();
            device->stopOutputStream();
            if (device->clearInputCallbacks() != 0 || device->clearOutputCallbacks() != 0)
                qWarning().noquote() << "Callbacks of" << device->displayName()
                                     << "could not be cleared:" << device->getLastErrorMessage();
        }
    }
    setLinkSourceNode(nullptr);
    m_rack->detachRack();
    m_hooks.detachCrossFader();
    // The jingle's node goes with the graph; stations that waited for the
    // outro go off air now.
    m_hooks.endSessionJingle();
    // A recording is a log of the show: the next graph fills the time until
    // its first block from here on.
    if (m_chain.watchdog)
        m_timelineEndMs = m_chain.watchdog->timelineEndMs();
    if (!m_audioProcessor->stopProcessing()) {
        // Held since the check before: the graph stays, unfreed, on its thread.
        m_audioThreadHeld = true;
        return false;
    }
    // From here the old nodes are gone, so everything that pointed at them is reset. The callback
    // data are members that outlive a graph, so their node pointers must be cleared separately
    // from m_chain.
    m_jingleActive = false;
    m_monitor->forgetJingleMute();
    m_chain = AudioChainNodes();
    m_input1CallbackData.node = nullptr;
    m_input2CallbackData.node = nullptr;
    m_monitorCallbackData.sink = nullptr;
    m_builtBusFormat = BusFormat();
    return true;
}

// Replaces the graph with one made from audioSettings. The callback, if given, is called once and
// before the return, with true only when the device streams started. Without a callback, a failed
// start is shown through boxPrompts, so one of the two must be given. The settings come by value
// and stay the same throughout, even if the stored ones change during a hook. Channel modes,
// effect settings and mixer levels are read from m_settings.
void AudioChainService::build(SettingsManager::AudioSettings audioSettings,
    std::function<void(bool)> callback, WindowPrompts *boxPrompts)
{
    // Without a processor or a device layer nothing can be built, and the current graph is not
    // touched.
    if (!m_audioProcessor || !m_audioWrapper) {
        if (callback)
            callback(false);
        return;
    }
    QString refusal;
    if (busFormatChangeRefused(audioSettings, &refusal)) {
        qWarning().noquote() << refusal;
        if (callback)
            callback(false);
        return;
    }

    // A held thread would never take the old graph's stop nor run the new
    // one: the graph in place is left alone.
    if (!audioThreadAnswers()) {
        refuseRebuildOnHeldThread(boxPrompts != nullptr);
        if (callback)
            callback(false);
        return;
    }

    // The object needs its name: an unnamed temporary would end with this statement and clear the
    // flag at once. It lives until the function returns, so the callbacks stay idle through every
    // early return below as well.
    const RebuildingScope rebuilding;
    // Taken before tearDown() detaches the player. The returned function puts the state back near
    // the end, when the new sources are attached and the windows connected.
    const std::function<void()> restorePlayerState = m_hooks.keepPlayerState();
    if (!tearDown()) {
        refuseRebuildOnHeldThread(boxPrompts != nullptr);
        if (callback)
            callback(false);
        return;
    }

    const float blockDuration = float(audioSettings.globalAudioBufferDuration);
    // Set before any node is made, because the file and link sources are constructed with the
    // processor's block duration. The device layer gets the same value, so both sides work with
    // equal blocks.
    m_audioProcessor->setBlockDuration(blockDuration);
    m_audioWrapper->setBufferDuration(blockDuration);

    // An empty name means that the role is not used. A name without a device also gives null here,
    // and the two cases are told apart below by looking at the name again.
    AudioDevice *in1 = audioSettings.input1.name.isEmpty()
        ? nullptr
        : m_audioWrapper->getDevice(audioSettings.input1.name, 0);
    AudioDevice *in2 = audioSettings.input2.name.isEmpty()
        ? nullptr
        : m_audioWrapper->getDevice(audioSettings.input2.name, 0);
    AudioDevice *mon = audioSettings.monitor.name.isEmpty()
        ? nullptr
        : m_audioWrapper->getDevice(audioSettings.monitor.name, 1);
    // An input whose device lacks a picked channel is left out whole, and
    // waited for until the channels are there: its channel selector would
    // refuse the device and leave the nodes behind it without blocks.
    QList<AudioDeviceRecovery::MissingChannels> missingChannels;
    // The device pointer is taken by reference, so setting it to null removes the input from
    // everything that follows. missingChannels keeps the pointer for the recovery, which needs it
    // to wait for the channels.
    const auto leaveOutShort = [&missingChannels](const char *role, AudioDevice *&device,
                                   const SettingsManager::AudioDeviceEntry &entry) {
        if (!device)
            return;
        const QList<int> missing = AudioDeviceRecovery::missingInputChannels(
            device->maxInputChannels(), entry.leftChannelIndex, entry.rightChannelIndex);
        if (missing.isEmpty())
            return;
        missingChannels.append({ QLatin1String(role), device, missing });
        device = nullptr;
    };
    leaveOutShort("input1", in1, audioSettings.input1);
    leaveOutShort("input2", in2, audioSettings.input2);
    // Must be known before the input blocks are made: with a ducker, input 2's splitter gets one
    // more output for it.
    const bool withDucker = duckerWanted(audioSettings);

    if (in1 || in2) {
        if (in1)
            buildInputBlock(1, in1, audioSettings, false);
        if (in2)
            buildInputBlock(2, in2, audioSettings, withDucker);
    } else if (audioSettings.input1.name.isEmpty() && audioSettings.input2.name.isEmpty()) {
        qDebug() << "No input device selected; building playback-only audio processing chain";
    } else {
        // The recovery says which one it waits for.
        qDebug() << "The input devices are not there yet; building playback-only audio "
                    "processing chain";
    }
    createPlayerLinkAndMasterNodes(audioSettings.sampleRate);
    if (mon)
        createMonitorNodes(mon, audioSettings);
    createBusNodes(withDucker);
    // Recorded from the same values the bus nodes were just built from. Later calls to
    // busFormatChangeRefused() compare against this, not against the settings, which may have been
    // edited since.
    m_builtBusFormat = { audioSettings.sampleRate,
        channelsOfMode(m_settings->audioSettings.streamingChannelMode),
        channelsOfMode(m_settings->audioSettings.recordingChannelMode) };

    wire(audioSettings);
    // Whatever else refused a connection, an input that does not reach the
    // mix stays silent rather than feeding part of the graph.
    for (int port : { 0, 1 }) {
        // Port 0 belongs to input 1 and port 1 to input 2. An input that was never built is no
        // error and gives no warning.
        const bool built = port == 0 ? m_chain.input1 : m_chain.input2;
        if (built && !m_chain.mixer->getInputPort(port)->connected)
            qWarning().noquote() << QStringLiteral(
                "Input %1 could not be joined to the mix (see the lines before): it stays silent")
                                        .arg(port + 1);
    }
    m_hooks.connectMonitorAndCue();
    if (m_chain.monitorMux) {
        connectMonitorOutput(m_chain.monitorMux, 0);
        // A selection is applied on the audio thread, where it rewrites the
        // mux's output and the monitor path's inputs: queued only now, when no
        // wiring of this thread touches those ports any more.
        m_monitor->selectMonitorInput(audioSettings);
        m_monitor->applyCueMonitorState();
    }
    // A running source sends its blocks down the graph on the audio thread,
    // where every node reads its peers' ports: they start once no wiring of
    // this thread writes those ports any more.
    startPlayerAndLinkSources();
    applyInitialNodeSettings(audioSettings);

    QString failureTitle;
    AudioDevice *failed = nullptr;
    // The streams open after the graph is wired and its values are set, so the first callback
    // meets finished nodes. On failure both output arguments are filled in.
    const bool started
        = startDeviceStreams(audioSettings, in1, in2, mon, &failureTitle, &failed);
    if (!started) {
        // The stations and the recording keep their time without the
        // devices: none of them runs, the inputs stay out of the mix, and
        // the watchdog clocks silence (or the player plays) on the wall
        // clock until they can be opened again.
        for (AudioDevice *device : { in1, in2, mon }) {
            if (device) {
                device->stopInputStream();
                device->stopOutputStream();
            }
        }
        // A closed mixer input is not waited for, so the mix goes on without blocks from a device
        // that does not run.
        if (m_chain.input1)
            m_chain.mixer->setInputActive(false, 0);
        if (m_chain.input2)
            m_chain.mixer->setInputActive(false, 1);
    }

    m_hooks.connectWindows(audioSettings.sampleRate);
    m_rack->loadRack();
    m_hooks.connectMixerStrips();
    m_hooks.attachBusListeners();
    // An input left out for missing channels arrives here as null, and its device and channels
    // come in the last argument instead.
    m_recovery->setChainDevices(in1, in2, mon, missingChannels);
    // The callback runs before the inputs are enabled, so it must not expect captured audio yet.
    if (started) {
        if (callback)
            callback(true);
        // Only now may captured audio enter: the graph is complete.
        if (m_chain.input1)
            m_chain.input1->setEnabled(true);
        if (m_chain.input2)
            m_chain.input2->setEnabled(true);
    } else {
        // Said missing and tried again as a lost device is.
        for (AudioDevice *device : { in1, in2, mon }) {
            if (device)
                m_recovery->markUnstarted(device);
        }
    }
    restorePlayerState();
    // The stations and the recording hear the new graph, paced by its
    // inputs, from here on: it fills the time since the old one's audio
    // ended.
    if (m_timelineEndMs >= 0)
        m_chain.watchdog->continueTimeline(m_timelineEndMs);
    if (started)
        return;
    // A false result from startDeviceStreams() comes with the failing device set, so the pointer
    // can be used here.
    const QString message = tr("Device %1 could not be initialized.").arg(failed->displayName());
    m_hooks.reportStartFailure(message);
    if (callback)
        callback(false);
    else
        boxPrompts->userMessage(WindowPrompts::Icon::Warning, failureTitle, message);
}

// Adds one input to the graph while it plays, without the gap of a rebuild. Returns true only when
// the input is wired and its stream runs. Early refusals leave the graph as it was; a failure
// after the nodes are made leaves the input closed in the mix, so that the rest does not wait for
// it.
bool AudioChainService::joinArrivedInput(int input, AudioDevice *device)
{
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    AudioChainNodes &c = m_chain;
    const SettingsManager::AudioDeviceEntry &entry = input == 1 ? audio.input1 : audio.input2;
    // Joining needs a standing graph, a free input slot, the device the settings name for this
    // role, and all picked channels on it. A source already in the slot ends the attempt, so an
    // input cannot be built twice.
    if (m_closed || !c.mixer || !device || !m_audioWrapper || (input != 1 && input != 2)
        || inputNodes(input).source || entry.name != device->displayName()
        || !AudioDeviceRecovery::missingInputChannels(
            device->maxInputChannels(), entry.leftChannelIndex, entry.rightChannelIndex)
                .isEmpty())
        return false;
    // What the running graph cannot take in without being built anew: the
    // monitor on the same device (one duplex stream), a ducker the graph
    // was built without (or with) since the settings changed, the plug-in
    // rack on this input (its plug-ins are set up for the graph's layout on
    // the window's thread).
    const auto rebuildFor = [&device](const char *why) {
        qInfo().noquote() << "Audio device" << device->displayName()
                          << "is joined by building the audio chain anew:" << why;
        return false;
    };
    // No monitor nodes exist although the settings name this same device for the monitor. Starting
    // an input stream alone would leave the monitor out, so the device is left for a build, which
    // opens both directions together.
    if (!c.monitor && audio.monitor.name == entry.name)
        return rebuildFor("the monitor plays on it too");
    // Compares what the settings ask for now with what the graph has. A difference changes
    // splitter outputs and the path into the mixer, which this function does not rewire.
    if (duckerWanted(audio) != (c.ducker != nullptr))
        return rebuildFor("the ducking settings changed since the chain was built");
    if (c.vst3Rack && m_settings->vst3FxSettings.routing == inputRouting(input))
        return rebuildFor("the VST3 rack is on its path");
    // Asked before any node is made, so that a held thread leaves nothing half built behind.
    if (!audioThreadAnswers())
        return false;

    // The new nodes are made here and reached by no block yet; every
    // connection runs on the audio thread, between blocks, since the mixer,
    // the ducker and the monitor mux are in use.
    buildInputBlock(input, device, audio, c.ducker != nullptr);
    const int port = input - 1;
    APMixerNode *mixer = c.mixer;
    // The call waits for the audio thread, so the settings can be captured by reference. The mixer
    // port gets its first-block setting before wireInput() connects it. Both wiring steps happen
    // in one call, so no block passes between them.
    const bool wired = BlockingCall::runFor(
        m_audioProcessor,
        [this, input, port, mixer, &audio] {
            mixer->setInputActiveAtFirstBlock(port);
            wireInput(input, audio);
            if (m_chain.monitorMux)
                wireInputMonitor(input);
        },
        AudioProcessor::kStopWaitMs);
    const InputNodes joined = inputNodes(input);
    // Undoes the join after the audio thread did not answer in time. The stream is stopped before
    // its callbacks are cleared, and the empty node set also clears the callback data's pointer,
    // so the device side holds nothing of this input any more.
    const auto forget = [&] {
        mixer->setInputActive(false, port);
        device->stopInputStream();
        if (device->clearInputCallbacks() != 0)
            qWarning().noquote() << device->getLastErrorMessage();
        // Left unjoined in the node list; freed with this graph.
        setInputNodes(input, {});
    };
    if (!wired) {
        m_audioThreadHeld = true;
        forget();
        return false;
    }
    if (!mixer->getInputPort(port)->connected)
        qWarning().noquote() << QStringLiteral(
            "Input %1 could not be joined to the mix (see the lines before): it stays silent")
                                    .arg(input);
    const SettingsManager::MixerSettings &mixerSettings = m_settings->mixerSettings;
    // Level and mute are set before the stream starts, so a muted input is not heard for its first
    // blocks.
    APGainNode *gain = joined.gain;
    gain->setLogGain(input == 1 ? mixerSettings.input1Gain : mixerSettings.input2Gain);
    gain->setMuteState(input == 1 ? mixerSettings.input1Muted : mixerSettings.input2Muted);
    // Unlike in build(), the source is opened before the stream: the graph around it is already
    // complete and running, and the first captured block can go straight in.
    joined.source->setEnabled(true);
    if (device->startInputStream(inputStreamRate(device, audio.sampleRate), audio.disableDithering)
        != 0) {
        // The nodes stay in m_chain after this failure, so a later call for the same input is
        // turned away by the check at the top, and a build is what brings the input back.
        qWarning().noquote() << "Audio device" << device->displayName()
                             << "could not be started beside the running ones:"
                             << device->getLastErrorMessage();
        // Still connected: the mix leaves the input closed until a build.
        joined.source->setEnabled(false);
        mixer->setInputActive(false, port);
        device->stopInputStream();
        return false;
    }
    // Fading needs two inputs. The stored position is applied only when this join completes the
    // pair.
    m_inputCrossFaderAvailable = c.input1 && c.input2;
    if (m_inputCrossFaderAvailable)
        applyCrossFader(mixerSettings.crossFader);
    if (m_hooks.connectInputStrip)
        m_hooks.connectInputStrip(input);
    // The monitor's choice of this input, refused while it was not there.
    const bool monitorsInput1 = mixerSettings.input1MonitorEnabled && !audio.input1.name.isEmpty();
    // Input 1 wins when both monitor choices are set, so input 2 is selected only if input 1 is
    // not chosen or has no device name.
    if (c.monitorMux
        && (input == 1 ? monitorsInput1
                       : !monitorsInput1 && mixerSettings.input2MonitorEnabled))
        m_monitor->selectMonitorInput(audio);
    updateInputPacing();
    return true;
}

// Makes one input's nodes, stores them in m_chain and registers the device callback, but connects
// nothing; wireInput() does that. The source takes all channels of the device, and the selector
// behind it picks the two wanted ones. build() and joinArrivedInput() both use it.
void AudioChainService::buildInputBlock(int input, AudioDevice *device,
    const SettingsManager::AudioSettings &audioSettings, bool withDuckerOutput)
{
    const SettingsManager::AudioDeviceEntry &entry
        = input == 1 ? audioSettings.input1 : audioSettings.input2;
    const QString prefix = input == 1 ? QStringLiteral("input1") : QStringLiteral("input2");
    AudioProcessor *ap = m_audioProcessor;
    APChannelSelectorNode *selector = ap->createChannelSelectorNode(
        inputMapping(device, entry), prefix + QStringLiteral(" channel selector"));
    // Left null for a device with one channel or when no sum is wanted. connectInOrder() then
    // joins the selector directly to the gain.
    APStereoToMonoNode *toMono = nullptr;
    if (device->maxInputChannels() >= 2 && entry.sumLRToMono)
        toMono = ap->createStereoToMonoNode(prefix + QStringLiteral(" stereo to mono"));
    if (device->maxInputChannels() >= 2)
        m_hooks.watchInputChannels(input);
    const int sampleRate = audioSettings.sampleRate;
    // The source runs at the rate the stream will deliver, the rest of the path at the chain's.
    // Without a resampler the two are equal.
    int sourceRate = sampleRate;
    APResamplerNode *resampler = nullptr;
    if (!device->inputSampleRates().contains(sampleRate)) {
        resampler = ap->createResamplerNode(sampleRate, prefix + QStringLiteral(" resampler"));
        qInfo().noquote() << "Resampling" << prefix << "from" << device->defaultSampleRate() << "to"
                          << sampleRate;
        sourceRate = device->defaultSampleRate();
    }
    APBufferSourceNode *source
        = ap->createBufferSourceNode(sourceRate, device->maxInputChannels(), prefix);
    APGainNode *gain = ap->createGainNode(prefix + QStringLiteral(" gain"));
    APSplitterNode *before
        = ap->createSplitterNode(2, prefix + QStringLiteral(" before fx splitter"));
    // Output 1 goes to the mix, or for a ducked input 1 to the ducker, and output 2 to the
    // monitor. Input 2 with a ducker has four outputs: 0 for its interleaver, 1 for the mix, 2 for
    // the ducker's control input and 3 for the monitor.
    APSplitterNode *after = ap->createSplitterNode(
        input == 2 && withDuckerOutput ? 4 : 3, prefix + QStringLiteral(" after fx splitter"));
    APInterleaverNode *interleaver
        = ap->createInterleaverNode(prefix + QStringLiteral(" interleaver"));
    APSignalSinkNode *sink = ap->createSignalSinkNode(prefix + QStringLiteral(" signal sink"));
    // Also puts the source into the callback data, so it comes before the callback is registered
    // below. The order of the list must match the fields of InputNodes, since they are filled by
    // position.
    setInputNodes(input, { selector, toMono, resampler, source, gain, before, after, interleaver,
                             sink });
    if (input == 1) {
        if (device->addInputCallback(&AudioChainCallbacks::input1Callback, &m_input1CallbackData) != 0)
            qWarning().noquote() << device->getLastErrorMessage();
    } else {
        if (device->addInputCallback(&AudioChainCallbacks::input2Callback, &m_input2CallbackData) != 0)
            qWarning().noquote() << device->getLastErrorMessage();
    }
}

// Gives the nodes of one input as a set of pointers, so the wiring code need not be written twice.
// The set is a copy: changing it does not change m_chain, which needs setInputNodes(). Every
// number other than 1 means input 2.
AudioChainService::InputNodes AudioChainService::inputNodes(int input) const
{
    const AudioChainNodes &c = m_chain;
    if (input == 1)
        return { c.input1ChannelSelector, c.input1StereoToMono, c.input1Resampler, c.input1,
            c.input1Gain, c.input1BeforeFxSplitter, c.input1AfterFxSplitter, c.input1Interleaver,
            c.input1SignalSink };
    return { c.input2ChannelSelector, c.input2StereoToMono, c.input2Resampler, c.input2,
        c.input2Gain, c.input2BeforeFxSplitter, c.input2AfterFxSplitter, c.input2Interleaver,
        c.input2SignalSink };
}

// Writes the whole set, so a field left null clears that node in m_chain. An empty set removes the
// input, including the pointer its device callback uses.
void AudioChainService::setInputNodes(int input, const InputNodes &nodes)
{
    AudioChainNodes &c = m_chain;
    (input == 1 ? c.input1ChannelSelector : c.input2ChannelSelector) = nodes.selector;
    (input == 1 ? c.input1StereoToMono : c.input2StereoToMono) = nodes.toMono;
    (input == 1 ? c.input1Resampler : c.input2Resampler) = nodes.resampler;
    (input == 1 ? c.input1 : c.input2) = nodes.source;
    (input == 1 ? c.input1Gain : c.input2Gain) = nodes.gain;
    (input == 1 ? c.input1BeforeFxSplitter : c.input2BeforeFxSplitter) = nodes.before;
    (input == 1 ? c.input1AfterFxSplitter : c.input2AfterFxSplitter) = nodes.after;
    (input == 1 ? c.input1Interleaver : c.input2Interleaver) = nodes.interleaver;
    (input == 1 ? c.input1SignalSink : c.input2SignalSink) = nodes.sink;
    (input == 1 ? m_input1CallbackData : m_input2CallbackData).node = nodes.source;
}

// These nodes do not depend on any device, so they exist in every graph and a playback-only one
// works too. They are only made here; wire() connects them, and startPlayerAndLinkSources() lets
// them run.
void AudioChainService::createPlayerLinkAndMasterNodes(int rate)
{
    AudioProcessor *ap = m_audioProcessor;
    const auto mode = APMixerNode::OutputChannelMode::Stereo;
    m_chain.deckASource = ap->createNode<APFileSourceNode>(
        QStringLiteral("deck A source"), rate, 2, ap->blockDuration());
    m_chain.deckBSource = ap->createNode<APFileSourceNode>(
        QStringLiteral("deck B source"), rate, 2, ap->blockDuration());
    m_chain.soundboardSource = ap->createNode<APFileSourceNode>(
        QStringLiteral("soundboard source"), rate, 2, ap->blockDuration());
    m_chain.jingleSource = ap->createNode<APFileSourceNode>(
        QStringLiteral("on-air jingle source"), rate, 2, ap->blockDuration());
    m_chain.deckAGain = ap->createGainNode(QStringLiteral("deck A gain"));
    m_chain.deckBGain = ap->createGainNode(QStringLiteral("deck B gain"));
    m_chain.deckANormalizationGain
        = ap->createGainNode(QStringLiteral("deck A normalization gain"));
    m_chain.deckBNormalizationGain
        = ap->createGainNode(QStringLiteral("deck B normalization gain"));
    m_chain.deckACrossfadeGain = ap->createGainNode(QStringLiteral("deck A crossfade gain"));
    m_chain.deckBCrossfadeGain = ap->createGainNode(QStringLiteral("deck B crossfade gain"));
    m_chain.soundboardGain = ap->createGainNode(QStringLiteral("soundboard gain"));
    m_chain.soundboardNormalizationGain
        = ap->createGainNode(QStringLiteral("soundboard normalization gain"));
    m_chain.soundboardOnAirGain = ap->createGainNode(QStringLiteral("soundboard on-air gain"));
    m_chain.jingleGain = ap->createGainNode(QStringLiteral("on-air jingle gain"));
    // Output 0 goes on air, 1 to the cue mixer and 2 to the signal sink by way of the interleaver.
    // The two deck splitters are used the same way.
    m_chain.soundboardSplitter = ap->createSplitterNode(3, QStringLiteral("soundboard splitter"));
    m_chain.soundboardInterleaver
        = ap->createInterleaverNode(QStringLiteral("soundboard interleaver"));
    m_chain.soundboardSignalSink
        = ap->createSignalSinkNode(QStringLiteral("soundboard signal sink"));
    // The inputs are deck A, deck B, soundboard and jingle, in that order. updatePlayerClocks()
    // relies on it when it opens and closes ports by number.
    m_chain.deckMixer = ap->createMixerNode(4, mode, QStringLiteral("deck mixer"));
    m_chain.deckASplitter = ap->createSplitterNode(3, QStringLiteral("deck A splitter"));
    m_chain.deckBSplitter = ap->createSplitterNode(3, QStringLiteral("deck B splitter"));
    m_chain.deckAInterleaver = ap->createInterleaverNode(QStringLiteral("deck A interleaver"));
    m_chain.deckBInterleaver = ap->createInterleaverNode(QStringLiteral("deck B interleaver"));
    m_chain.deckASignalSink = ap->createSignalSinkNode(QStringLiteral("deck A signal sink"));
    m_chain.deckBSignalSink = ap->createSignalSinkNode(QStringLiteral("deck B signal sink"));
    m_chain.playerGain = ap->createGainNode(QStringLiteral("player gain"));
    // Output 1 goes to the mix or the ducker and 2 to the monitor. Output 0 feeds the interleaver
    // only when the player is not ducked.
    m_chain.playerSplitter = ap->createSplitterNode(3, QStringLiteral("player splitter"));
    m_chain.playerInterleaver = ap->createInterleaverNode(QStringLiteral("player interleaver"));
    m_chain.playerSignalSink = ap->createSignalSinkNode(QStringLiteral("player signal sink"));
    m_chain.linkSource = ap->createNode<APSrtSourceNode>(
        QStringLiteral("orvix link source"), rate, 2, ap->blockDuration());
    m_chain.linkGain = ap->createGainNode(QStringLiteral("orvix link gain"));
    m_chain.linkSplitter = ap->createSplitterNode(3, QStringLiteral("orvix link splitter"));
    m_chain.linkInterleaver = ap->createInterleaverNode(QStringLiteral("orvix link interleaver"));
    m_chain.linkSignalSink = ap->createSignalSinkNode(QStringLiteral("orvix link signal sink"));
    // The ports are fixed across the service: 0 for input 1, 1 for input 2, 2 for the player and 3
    // for the link. Opening, closing and cross-fading address them by these numbers.
    m_chain.mixer = ap->createMixerNode(4, mode, QStringLiteral("mixer"));
    m_chain.watchdog = ap->createWatchdogNode(QStringLiteral("watchdog"));
}

// Called only when a monitor device is there. Without it these pointers stay null, and other code
// takes m_chain.monitor or m_chain.monitorMux as the sign that a monitor path exists.
void AudioChainService::createMonitorNodes(
    AudioDevice *device, const SettingsManager::AudioSettings &audioSettings)
{
    AudioProcessor *ap = m_audioProcessor;
    m_chain.monitor = ap->createBufferSinkNode(QStringLiteral("monitor"));
    m_chain.monitor->updateChannelMapping(monitorMapping(device, audioSettings.monitor));
    // The device's period is expressed in frames of the chain's rate and rounded up, so that a
    // part of a frame is not lost. 0.0105 s at 44100 is 463.05 frames and becomes 464.
    m_chain.monitor->setDevicePeriodFrames(
        int(std::ceil(device->outputPeriodSeconds() * double(audioSettings.sampleRate))));
    if (device->maxOutputChannels() >= 2)
        m_hooks.watchMonitorChannels();
    const int sampleRate = audioSettings.sampleRate;
    // The conversion goes the other way from an input's: from the chain's rate to the device's
    // default. It sits last before the sink, so the monitor's gain and signal sink still work at
    // the chain's rate.
    if (!device->outputSampleRates().contains(sampleRate)) {
        m_chain.monitorResampler = ap->createResamplerNode(
            device->defaultSampleRate(), QStringLiteral("monitor resampler"));
        qInfo().noquote() << "Resampling monitor from" << sampleRate << "to"
                          << device->defaultSampleRate();
    }
    m_chain.monitorGain = ap->createGainNode(QStringLiteral("monitor gain"));
    m_chain.monitorSplitter = ap->createSplitterNode(2, QStringLiteral("monitor splitter"));
    m_chain.monitorInterleaver = ap->createInterleaverNode(QStringLiteral("monitor interleaver"));
    m_chain.monitorSignalSink = ap->createSignalSinkNode(QStringLiteral("monitor signal sink"));
    // The inputs are 0 and 1 for input 1 before and after its effects, 2 and 3 for input 2
    // likewise, 4 streaming, 5 recording, 6 player, 7 cue mixer and 8 link. Moving one means
    // changing wire() and wireInputMonitor() together.
    m_chain.monitorMux = ap->createMuxNode(9, QStringLiteral("monitor mux"));
    m_chain.cueMonitorMixer = ap->createMixerNode(
        4, APMixerNode::OutputChannelMode::Stereo, QStringLiteral("cue monitor mixer"));
    // All four cue inputs start muted, so nothing is cued by accident. build() applies the real
    // cue state after the wiring.
    for (int port = 0; port < 4; ++port)
        m_chain.cueMonitorMixer->setInputMuteState(true, port);
    // The preview is heard only through the cue mixer, so it exists only together with a monitor.
    // Code that walks the sources has to accept null for it.
    m_chain.previewSource = ap->createNode<APFileSourceNode>(
        QStringLiteral("preview source"), sampleRate, 2, ap->blockDuration());
    m_chain.previewGain = ap->createGainNode(QStringLiteral("preview gain"));
    connectNodes(m_chain.previewSource, 0, m_chain.previewGain, 0);
    // A device with one output gets one channel. With more outputs the mux still sends two, and
    // the channel mapping places them.
    m_chain.monitorMux->setOutputChannelCount(device->maxOutputChannels() == 1 ? 1 : 2);
    // The sink is complete and in the callback data before the callback is added to the device
    // below.
    m_monitorCallbackData.sink = m_chain.monitor;
    m_monitorCallbackData.outputChannels = 0;
    qDebug().noquote() << QStringLiteral("bufferSinkNode Channel mapping size: %1")
                              .arg(m_chain.monitor->getChannelMapping().size());
    if (device->addOutputCallback(&AudioChainCallbacks::monitorCallback, &m_monitorCallbackData) != 0)
        qWarning().noquote() << device->getLastErrorMessage();
}

// The channel modes come from the stored settings, the same ones recorded in m_builtBusFormat. A
// stereo bus leaves its stereo-to-mono pointer null, and wire() then passes over that step.
void AudioChainService::createBusNodes(bool withDucker)
{
    AudioProcessor *ap = m_audioProcessor;
    const auto &audio = m_settings->audioSettings;
    m_chain.streamingSplitter = ap->createSplitterNode(2, QStringLiteral("streaming splitter"));
    m_chain.recordingSplitter = ap->createSplitterNode(2, QStringLiteral("recording splitter"));
    if (audio.streamingChannelMode == 0)
        m_chain.streamingStereoToMono
            = ap->createStereoToMonoNode(QStringLiteral("streaming stereo to mono"));
    if (audio.recordingChannelMode == 0)
        m_chain.recordingStereoToMono
            = ap->createStereoToMonoNode(QStringLiteral("recording stereo to mono"));
    if (withDucker) {
        m_chain.ducker = ap->createNode<APDuckerNode>(QStringLiteral("ducker"));
        // One output goes to the mix, the other to the interleaver of the path being ducked.
        m_chain.duckerOutputSplitter
            = ap->createSplitterNode(2, QStringLiteral("ducker output splitter"));
    }
    // The effects and the rack are made for every graph, whether their routing uses them or not.
    // insertEffectsBetweenNodes() decides where each one goes, and one that matches no place stays
    // unconnected.
    m_chain.equalizer = ap->createNode<APEqualizerNode>(QStringLiteral("equalizer"));
    m_chain.compressor = ap->createNode<APCompressorNode>(QStringLiteral("compressor"));
    m_chain.limiter = ap->createNode<APLimiterNode>(QStringLiteral("limiter"));
    m_chain.vst3Rack = ap->createNode<APVst3FxNode>(QStringLiteral("vst3 rack"));
    m_chain.mixerSplitter = ap->createSplitterNode(2, QStringLiteral("mixer splitter"));
    m_chain.streamingInterleaver
        = ap->createInterleaverNode(QStringLiteral("streaming interleaver"));
    m_chain.streamingSignalSink = ap->createSignalSinkNode(QStringLiteral("streaming signal sink"));
    // The encoders take their bus in spans (kBusListenerSeconds), not once a
    // block; a codec also runs faster on a longer stretch.
    m_chain.streamingSignalSink->setListenerBatchSeconds(kBusListenerSeconds);
    m_chain.recordingInterleaver
        = ap->createInterleaverNode(QStringLiteral("recording interleaver"));
    m_chain.recordingSignalSink = ap->createSignalSinkNode(QStringLiteral("recording signal sink"));
    m_chain.recordingSignalSink->setListenerBatchSeconds(kBusListenerSeconds);
    m_chain.streamingGain = ap->createGainNode(QStringLiteral("streaming gain"));
    m_chain.recordingGain = ap->createGainNode(QStringLiteral("recording gain"));
}

// Connects the graph from the sources to the buses and the monitor mux. It runs on the thread of
// the build and writes the nodes' ports directly, so no source may send yet. Inputs that were not
// built are passed over, and their mixer ports stay unconnected.
void AudioChainService::wire(const SettingsManager::AudioSettings &audioSettings)
{
    AudioChainNodes &c = m_chain;
    // Destination 1 ducks the player and 0 ducks input 1. In both cases input 2 is the one that
    // triggers the ducker.
    const bool duckPlayer = c.ducker && audioSettings.duckingDestination == 1;
    const auto chain = [this](std::initializer_list<APBaseNode *> nodes) { connectInOrder(nodes); };

    wireInput(1, audioSettings);
    wireInput(2, audioSettings);

    // The splitter follows the normalization and deck gains but comes before the cross-fade gain.
    // The cue and the deck's signal sink therefore hear the deck at full level while it is faded
    // out on air.
    chain({ c.deckASource, c.deckANormalizationGain, c.deckAGain, c.deckASplitter });
    connectNodes(c.deckASplitter, 0, c.deckACrossfadeGain, 0);
    connectNodes(c.deckACrossfadeGain, 0, c.deckMixer, 0);
    chain({ c.deckBSource, c.deckBNormalizationGain, c.deckBGain, c.deckBSplitter });
    connectNodes(c.deckBSplitter, 0, c.deckBCrossfadeGain, 0);
    connectNodes(c.deckBCrossfadeGain, 0, c.deckMixer, 1);
    chain({ c.soundboardSource, c.soundboardNormalizationGain, c.soundboardGain,
        c.soundboardSplitter });
    connectNodes(c.soundboardSplitter, 0, c.soundboardOnAirGain, 0);
    connectNodes(c.soundboardOnAirGain, 0, c.deckMixer, 2);
    chain({ c.jingleSource, c.jingleGain });
    connectNodes(c.jingleGain, 0, c.deckMixer, 3);
    connectNodes(c.deckMixer, 0, c.playerGain, 0);
    qDebug() << "Inserting effects in player signal chain";
    // Effects placed on the player act on the sum of decks, soundboard and jingle, after the
    // player gain.
    insertEffectsBetweenNodes(
        c.playerGain, 0, c.playerSplitter, 0, QStringLiteral("player,out s+r"));
    // Mixer port 2 is the player's. When ducked, the player's signal sink gets the lowered signal,
    // the same one the mix gets.
    joinToMix(c.playerSplitter, 2, c.playerInterleaver, duckPlayer);
    connectNodes(c.playerInterleaver, 0, c.playerSignalSink, 0);
    connectNodes(c.deckASplitter, 2, c.deckAInterleaver, 0);
    connectNodes(c.deckAInterleaver, 0, c.deckASignalSink, 0);
    connectNodes(c.deckBSplitter, 2, c.deckBInterleaver, 0);
    connectNodes(c.deckBInterleaver, 0, c.deckBSignalSink, 0);
    connectNodes(c.soundboardSplitter, 2, c.soundboardInterleaver, 0);
    connectNodes(c.soundboardInterleaver, 0, c.soundboardSignalSink, 0);

    chain({ c.linkSource, c.linkGain, c.linkSplitter });
    connectNodes(c.linkSplitter, 0, c.linkInterleaver, 0);
    connectNodes(c.linkInterleaver, 0, c.linkSignalSink, 0);
    connectNodes(c.linkSplitter, 1, c.mixer, 3);

    // The watchdog comes directly after the mixer and before the shared effects, so the silence it
    // supplies passes through the same effects, gains and buses as the mix.
    connectNodes(c.mixer, 0, c.watchdog, 0);
    qDebug() << "Inserting effects between mixer and splitter";
    insertEffectsBetweenNodes(c.watchdog, 0, c.mixerSplitter, 0, QStringLiteral("in 1+2,out s+r"));
    qDebug() << "Inserting effects in streaming path";
    // The split has already happened here, so an effect with this routing changes what the
    // stations get and leaves the recording alone. The recording path below is the mirror case.
    insertEffectsBetweenNodes(
        c.mixerSplitter, 0, c.streamingGain, 0, QStringLiteral("in 1+2,out s"));
    qDebug() << "Inserting effects in recording path";
    insertEffectsBetweenNodes(
        c.mixerSplitter, 1, c.recordingGain, 0, QStringLiteral("in 1+2,out r"));
    // The mono step comes after the gain and before the splitter, so the monitor hears the bus as
    // it is recorded, in mono too. When it is null the gain connects straight to the splitter. The
    // streaming bus is built the same way.
    chain({ c.recordingGain, c.recordingStereoToMono, c.recordingSplitter });
    connectNodes(c.recordingSplitter, 0, c.recordingInterleaver, 0);
    connectNodes(c.recordingInterleaver, 0, c.recordingSignalSink, 0);
    chain({ c.streamingGain, c.streamingStereoToMono, c.streamingSplitter });
    connectNodes(c.streamingSplitter, 0, c.streamingInterleaver, 0);
    connectNodes(c.streamingInterleaver, 0, c.streamingSignalSink, 0);

    // Without a monitor the spare splitter outputs stay unconnected.
    if (!c.monitorMux)
        return;
    wireInputMonitor(1);
    wireInputMonitor(2);
    connectNodes(c.streamingSplitter, 1, c.monitorMux, 4);
    connectNodes(c.recordingSplitter, 1, c.monitorMux, 5);
    connectNodes(c.playerSplitter, 2, c.monitorMux, 6);
    // The cue mixer's ports are deck A, deck B, soundboard and preview. The jingle has no cue
    // path.
    connectNodes(c.deckASplitter, 1, c.cueMonitorMixer, 0);
    connectNodes(c.deckBSplitter, 1, c.cueMonitorMixer, 1);
    connectNodes(c.soundboardSplitter, 1, c.cueMonitorMixer, 2);
    connectNodes(c.previewGain, 0, c.cueMonitorMixer, 3);
    connectNodes(c.cueMonitorMixer, 0, c.monitorMux, 7);
    connectNodes(c.linkSplitter, 2, c.monitorMux, 8);
}

// Joins port 0 of each node to port 0 of the next one and leaves null entries out. For a source, a
// null resampler and a selector, the source is connected to the selector.
void AudioChainService::connectInOrder(std::initializer_list<APBaseNode *> nodes)
{
    APBaseNode *previous = nullptr;
    for (APBaseNode *node : nodes) {
        if (!node)
            continue;
        if (previous)
            connectNodes(previous, 0, node, 0);
        previous = node;
    }
}

bool AudioChainService::duckerWanted(const SettingsManager::AudioSettings &audioSettings)
{
    // Decided by the roles, not by the devices there now: a device that
    // comes later joins the running graph, ducker included. A ducker whose
    // sidechain has not sent changes nothing.
    const bool in1 = !audioSettings.input1.name.isEmpty();
    const bool in2 = !audioSettings.input2.name.isEmpty();
    // Input 2 triggers the ducker, so without it there is nothing to duck by. With only input 2
    // named, destination 1 (the player) gives true, but destination 0 gives false because input 1
    // is not there to be lowered. Another destination gives false.
    return in2
        && (audioSettings.duckingDestination == 1
            || (audioSettings.duckingDestination == 0 && in1));
}

// Connects a path to its mixer port and its interleaver, directly or through the ducker. When
// ducked, only splitter output 1 is used and both targets follow the ducker, so what is shown
// equals what is mixed. There is one ducker, so at most one path may pass true.
void AudioChainService::joinToMix(
    APBaseNode *splitter, int mixerPort, APBaseNode *interleaver, bool ducked)
{
    AudioChainNodes &c = m_chain;
    if (ducked) {
        connectNodes(splitter, 1, c.ducker, 0);
        connectNodes(c.ducker, 0, c.duckerOutputSplitter, 0);
        connectNodes(c.duckerOutputSplitter, 0, c.mixer, mixerPort);
        connectNodes(c.duckerOutputSplitter, 1, interleaver, 0);
    } else {
        connectNodes(splitter, 0, interleaver, 0);
        connectNodes(splitter, 1, c.mixer, mixerPort);
    }
}

// Does nothing for an input that is not there, so wire() can call it for both. When an input joins
// later it must run on the audio thread, because the mixer and ducker ports it writes are then in
// use.
void AudioChainService::wireInput(int input, const SettingsManager::AudioSettings &audioSettings)
{
    const InputNodes n = inputNodes(input);
    if (!n.source)
        return;
    AudioChainNodes &c = m_chain;
    // The resampler comes before the selector and so works on all device channels. The mono sum
    // comes after the selector and so adds only the two picked ones.
    connectInOrder({ n.source, n.resampler, n.selector, n.toMono, n.gain, n.before });
    qDebug().noquote() << QStringLiteral("Inserting effects in device %1 signal chain").arg(input);
    insertEffectsBetweenNodes(n.before, 0, n.after, 0, inputRouting(input));
    if (input == 1) {
        joinToMix(n.after, 0, n.interleaver, c.ducker && audioSettings.duckingDestination == 0);
        connectNodes(n.interleaver, 0, n.sink, 0);
        return;
    }
    // Input 2 is not ducked itself and goes straight to mixer port 1. Its signal after the effects
    // also drives the ducker's second port, so its level there includes its gain and mute.
    connectNodes(n.after, 0, n.interleaver, 0);
    connectNodes(n.interleaver, 0, n.sink, 0);
    connectNodes(n.after, 1, c.mixer, 1);
    if (c.ducker)
        connectNodes(n.after, 2, c.ducker, 1);
}

// The monitor mux must exist; the callers test for it. wireInput() makes the other connections of
// the same splitters, so a change of output numbers concerns both functions.
void AudioChainService::wireInputMonitor(int input)
{
    const InputNodes n = inputNodes(input);
    if (!n.source)
        return;
    // Each input has two mux inputs: before and after its effects; input
    // 2's after-effects block leaves on the port past the ducker's.
    const int first = input == 1 ? 0 : 2;
    connectNodes(n.before, 1, m_chain.monitorMux, first);
    connectNodes(n.after, input == 2 && m_chain.ducker ? 3 : 2, m_chain.monitorMux, first + 1);
}

// Sets the player and link sources going and brings the mixer ports in line with what is playing.
// It follows all wiring, and the preview source may be null.
void AudioChainService::startPlayerAndLinkSources()
{
    AudioChainNodes &c = m_chain;
    c.linkSource->setActive(true);
    setLinkSourceNode(c.linkSource);
    for (APFileSourceNode *source :
        { c.deckASource, c.deckBSource, c.soundboardSource, c.jingleSource, c.previewSource }) {
        if (source)
            source->setDecodeTimerRunning(true);
    }
    m_hooks.attachPlayer();
    // Read after attachPlayer(), which may have changed what is active. The flags are then kept up
    // to date by the connections below.
    m_deckAActive = c.deckASource->isActive();
    m_deckBActive = c.deckBSource->isActive();
    m_soundboardActive = c.soundboardSource->isActive();
    m_jingleActive = c.jingleSource->isActive();
    const struct
    {
        APFileSourceNode *source;
        bool *flag;
    } players[] = { { c.deckASource, &m_deckAActive }, { c.deckBSource, &m_deckBActive },
        { c.soundboardSource, &m_soundboardActive }, { c.jingleSource, &m_jingleActive } };
    for (const auto &player : players) {
        // Copied out of the table, which ends with this function. The pointer itself leads to a
        // member of the service, so the connected function can still write through it later.
        bool *flag = player.flag;
        APFileSourceNode *source = player.source;
        // The source's state as it is now: a change reported from the audio
        // thread arrives queued and may be older than one made here since.
        connect(source, &APFileSourceNode::activeStateChanged, this, [this, flag, source] {
            *flag = source->isActive();
            updatePlayerClocks();
            updatePlayerInputActive();
        });
    }
    // A state that already holds sends no signal, so the ports and the parking are set once by
    // hand.
    updatePlayerClocks();
    updatePlayerInputActive();
    setLinkClientConnected(isLinkClientConnected());
    // Started after the ports of player and link have been opened or closed, so the watchdog
    // begins with a mixer that knows which inputs to wait for.
    c.watchdog->start();
    m_hooks.playerChainStarted();
}

// Opens the player's port while at least one of the four sources is active and closes it when none
// is, so the mix does not wait for a silent player. The pacing depends on the same flags and is
// renewed here.
void AudioChainService::updatePlayerInputActive()
{
    if (m_chain.mixer)
        m_chain.mixer->setInputActive(
            m_deckAActive || m_deckBActive || m_soundboardActive || m_jingleActive, 2);
    updateInputPacing();
}

void AudioChainService::updatePlayerClocks()
{
    AudioChainNodes &c = m_chain;
    // The monitor path (cue, player) plays the idle sources' silence as built.
    if (c.monitor || !c.deckMixer)
        return;
    // The order must match the deck mixer's ports, since the index is used for both. With only
    // deck B playing, all four sources run and all four ports are open; when it ends, all four
    // close and park.
    APFileSourceNode *const sources[] = { c.deckASource, c.deckBSource, c.soundboardSource,
        c.jingleSource };
    // While anything plays, every player source sends, in step, as built:
    // the deck mixer takes one block of each. Once none plays, nothing waits
    // for their silence: the mixer's inputs close, then the sources stop.
    // Starting again, the sources run before the inputs open.
    const bool playing = m_deckAActive || m_deckBActive || m_soundboardActive || m_jingleActive;
    for (int port = 0; port < 4; ++port) {
        if (!sources[port])
            continue;
        if (playing) {
            sources[port]->setParkWhenIdle(false);
            c.deckMixer->setInputActive(true, port);
        } else {
            c.deckMixer->setInputActive(false, port);
            sources[port]->setParkWhenIdle(true);
        }
    }
}

// The state is remembered even without a graph. A new graph asks the hook again in
// startPlayerAndLinkSources() and passes the answer through here.
void AudioChainService::setLinkClientConnected(bool connected)
{
    AudioChainNodes &c = m_chain;
    m_linkClientConnected = connected;
    if (!c.mixer)
        return;
    // The source is woken before its port opens, and the port closes before the source is parked,
    // so the mixer does not wait on a source that sends nothing. With a monitor the source is not
    // parked, because the monitor mux also takes its blocks.
    if (connected) {
        if (c.linkSource)
            c.linkSource->setParkWhenIdle(false);
        c.mixer->setInputActive(true, 3);
    } else {
        c.mixer->setInputActive(false, 3);
        if (c.linkSource && !c.monitor)
            c.linkSource->setParkWhenIdle(true);
    }
    updateInputPacing();
}

// Tells the input callbacks whether silence may be held back. That is allowed only when nobody can
// notice: no monitor, nothing playing, no link client, and neither bus busy. Without a mixer the
// answer is no. It must be called again whenever one of these changes.
void AudioChainService::updateInputPacing()
{
    const AudioChainNodes &c = m_chain;
    const bool live = !c.mixer || c.monitor || m_deckAActive || m_deckBActive
        || m_soundboardActive || m_jingleActive || m_linkClientConnected
        || (m_hooks.streamingBusBusy && m_hooks.streamingBusBusy())
        || (m_hooks.recordingBusBusy && m_hooks.recordingBusBusy());
    // Relaxed order is enough, because the flag stands alone and no other data is read on the
    // strength of it.
    AudioChainCallbacks::silentInputMayWait().store(!live, std::memory_order_relaxed);
}

// Finishes the monitor path from the given output to the device sink. The signal sink branches off
// before the resampler and after the monitor gain, so it follows the volume and mute the listener
// hears.
void AudioChainService::connectMonitorOutput(APBaseNode *source, int sourcePort)
{
    AudioChainNodes &c = m_chain;
    connectNodes(source, sourcePort, c.monitorGain, 0);
    connectNodes(c.monitorGain, 0, c.monitorSplitter, 0);
    if (c.monitorResampler) {
        connectNodes(c.monitorSplitter, 0, c.monitorResampler, 0);
        connectNodes(c.monitorResampler, 0, c.monitor, 0);
    } else {
        connectNodes(c.monitorSplitter, 0, c.monitor, 0);
    }
    connectNodes(c.monitorSplitter, 1, c.monitorInterleaver, 0);
    connectNodes(c.monitorInterleaver, 0, c.monitorSignalSink, 0);
}

// Connects src to dst through the effects whose routing equals this place's, in the user's order,
// with the rack last. With the order "eq,comp,lim" and only eq and lim routed here, the result is
// src, eq, lim, dst. An effect has one routing and each place its own text, so a node is not used
// in two places.
void AudioChainService::insertEffectsBetweenNodes(
    APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort, QString routing)
{
    QList<APBaseNode *> effects;
    // The parts are compared exactly as split. An unknown name is passed over, and an effect that
    // the list does not name is not inserted, whatever its routing says.
    const QStringList order = m_settings->audioSettings.effectsOrder.split(QLatin1Char(','));
    QStringList seen;
    for (const QString &part : order) {
        APBaseNode *node = nullptr;
        QString line;
        if (part == QLatin1String("eq") && m_settings->equalizerSettings.routing == routing) {
            node = m_chain.equalizer;
            line = QStringLiteral("Added equalizer node to effect chain");
        } else if (part == QLatin1String("comp")
            && m_settings->compressorSettings.routing == routing) {
            node = m_chain.compressor;
            line = QStringLiteral("Added compressor node to effect chain");
        } else if (part == QLatin1String("lim") && m_settings->limiterSettings.routing == routing) {
            node = m_chain.limiter;
            line = QStringLiteral("Added limiter node to effect chain");
        }
        if (!node)
            continue;
        // A node chained twice would feed itself: an endless loop.
        if (seen.contains(part)) {
            qWarning().noquote() << "Effect" << part
                                 << "is named more than once in the effects order"
                                 << m_settings->audioSettings.effectsOrder
                                 << "; the repeat is ignored";
            continue;
        }
        seen << part;
        effects << node;
        qDebug().noquote() << line;
    }
    // The rack is not part of the stored order: it follows the other effects of this place.
    if (m_chain.vst3Rack && m_settings->vst3FxSettings.routing == routing) {
        effects << m_chain.vst3Rack;
        qDebug() << "Added VST3 rack node to effect chain";
    }
    // first() and last() below need at least one entry, so the empty list is handled here.
    if (effects.isEmpty()) {
        connectNodes(src, srcPort, dst, dstPort);
        qDebug() << "Connected source directly to destination";
        return;
    }
    connectNodes(src, srcPort, effects.first(), 0);
    qDebug() << "Connected source to first effect";
    // Three effects need two connections, for i = 0 and 1. With a single effect the loop does not
    // run.
    for (int i = 0; i + 1 < effects.size(); ++i) {
        connectNodes(effects[i], 0, effects[i + 1], 0);
        qDebug() << "Connected effect" << i << "to effect" << i + 1;
    }
    connectNodes(effects.last(), 0, dst, dstPort);
    qDebug() << "Connected last effect to destination";
}

// Gives the new nodes the stored values before the device streams open. Player, link, mixer and
// bus nodes exist in every graph and are used without a test, while ducker, inputs and monitor may
// be null. Effect values may still be on their way to the audio thread when this returns.
void AudioChainService::applyInitialNodeSettings(const SettingsManager::AudioSettings &audio)
{
    AudioChainNodes &c = m_chain;
    const auto &eq = m_settings->equalizerSettings;
    const auto &comp = m_settings->compressorSettings;
    const auto &lim = m_settings->limiterSettings;
    const auto &mixer = m_settings->mixerSettings;
    // The effects take their values on their own thread, where the blocks run,
    // in the order the effects window's later changes will follow. Only plain
    // values travel: nothing shared is freed on the other thread. Their
    // queued hand-off is ordered where ThreadSanitizer sees it. Each ends by
    // publishing, so the next teardown's wait orders after it.
    const auto applyOnNodeThread = [](QObject *node, std::function<void()> apply) {
        // On the node's own thread the values are set at once, and no queue is needed.
        if (node->thread() == QThread::currentThread()) {
            apply();
            return;
        }
        QueuedHandOver::post([node, &apply] {
            QMetaObject::invokeMethod(
                node,
                [apply = std::move(apply)] {
                    QueuedHandOver::received();
                    apply();
                },
                Qt::QueuedConnection);
        });
    };
    // The ducker pointer and the numbers are copied into the function, so it does not read the
    // settings when it runs later on another thread.
    if (APDuckerNode *ducker = c.ducker) {
        const bool enabled = audio.duckingIsEnabled;
        const float threshold = float(audio.duckingThreshold);
        const float amount = float(audio.duckingAmount);
        const float attack = float(audio.duckingEnvelopeAttack);
        const float release = float(audio.duckingEnvelopeRelease);
        applyOnNodeThread(ducker, [=] {
            ducker->enable(enabled);
            ducker->setThreshold(threshold);
            ducker->setDuckAmount(amount);
            ducker->setAttackEnvTime(attack);
            ducker->setReleaseEnvTime(release);
            ducker->publish();
        });
    }
    APEqualizerNode *equalizer = c.equalizer;
    const bool eqEnabled = eq.isEnabled;
    std::array<double, 10> bands {};
    // A stored list shorter than ten bands leaves the missing bands flat.
    for (int band = 0; band < 10; ++band)
        bands[size_t(band)] = band < eq.bands.size() ? eq.bands[band] : 0.0;
    applyOnNodeThread(equalizer, [equalizer, eqEnabled, bands] {
        equalizer->enable(eqEnabled);
        for (int band = 0; band < 10; ++band)
            equalizer->setEQValue(band, bands[size_t(band)]);
        equalizer->publish();
    });
    APCompressorNode *compressor = c.compressor;
    // A copy of the settings as they are now, filled by position, so the values must be listed in
    // the order of the fields.
    const struct
    {
        bool enabled;
        int mode;
        float threshold, ratio, attack, release, makeup;
    } cv = { comp.isEnabled, comp.modeIdx, comp.threshold, comp.ratio, comp.attack, comp.release,
        comp.makeupGainLog };
    applyOnNodeThread(compressor, [compressor, cv] {
        compressor->enable(cv.enabled);
        compressor->setDetectionMode(APCompressorNode::DetectionMode(cv.mode));
        compressor->setTreshold(cv.threshold);
        compressor->setRatio(cv.ratio);
        compressor->setAttackTime(cv.attack);
        compressor->setReleaseTime(cv.release);
        compressor->setMakeupGain(cv.makeup);
        compressor->publish();
    });
    APLimiterNode *limiter = c.limiter;
    const struct
    {
        bool enabled;
        float preGain, ceiling, attack, release;
    } lv = { lim.isEnabled, lim.preGainLog, lim.ceiling, lim.attack, lim.release };
    applyOnNodeThread(limiter, [limiter, lv] {
        limiter->enable(lv.enabled);
        limiter->setPreGain(lv.preGain);
        limiter->setCeiling(lv.ceiling);
        limiter->setAttackTime(lv.attack);
        limiter->setReleaseTime(lv.release);
        limiter->publish();
    });
    if (c.input1Gain) {
        c.input1Gain->setLogGain(mixer.input1Gain);
        c.input1Gain->setMuteState(mixer.input1Muted);
    }
    if (c.input2Gain) {
        c.input2Gain->setLogGain(mixer.input2Gain);
        c.input2Gain->setMuteState(mixer.input2Muted);
    }
    // With one input there is nothing to fade against, and the mixer's input gains stay as
    // created.
    m_inputCrossFaderAvailable = c.input1 && c.input2;
    if (m_inputCrossFaderAvailable)
        applyCrossFader(mixer.crossFader);
    c.playerGain->setLogGain(mixer.playerGain);
    c.playerGain->setMuteState(mixer.playerMuted);
    c.linkGain->setLogGain(mixer.remoteGain);
    c.linkGain->setMuteState(mixer.remoteMuted);
    c.mixer->setLogMasterGain(mixer.masterGain);
    c.streamingGain->setLogGain(mixer.streamingGain);
    c.streamingGain->setMuteState(mixer.streamingMuted);
    c.recordingGain->setLogGain(mixer.recordingGain);
    c.recordingGain->setMuteState(mixer.recordingMuted);
    if (c.monitorGain) {
        c.monitorGain->setLogGain(mixer.monitorGain);
        c.monitorGain->setMuteState(mixer.monitorMuted);
    }
}

// Negative values lower input 2 and positive ones lower input 1, while the other stays at full
// level. -40 gives 1.0 and 0.6, 0 gives 1.0 for both, and 25 gives 0.75 and 1.0. From -100 to 100
// the gains stay within 0 to 1.
void AudioChainService::applyCrossFader(float value)
{
    if (!m_chain.mixer)
        return;
    if (value <= 0.0f) {
        m_chain.mixer->setLinearInputGain(1.0, 0);
        m_chain.mixer->setLinearInputGain(1.0 + double(value) / 100.0, 1);
    } else {
        m_chain.mixer->setLinearInputGain(1.0 - double(value) / 100.0, 0);
        m_chain.mixer->setLinearInputGain(1.0, 1);
    }
}

// Opens the streams of the chosen devices and stops at the first that fails, giving back the
// device and a title for the message. Streams opened before the failure are still running then,
// and build() stops them.
bool AudioChainService::startDeviceStreams(const SettingsManager::AudioSettings &audioSettings,
    AudioDevice *in1, AudioDevice *in2, AudioDevice *mon, QString *failureTitle,
    AudioDevice **failedDevice)
{
    // Carries the disableDithering setting as it is, so true here means that dithering is off.
    const bool dither = audioSettings.disableDithering;
    const auto inputRate = [&audioSettings](AudioDevice *device) {
        return inputStreamRate(device, audioSettings.sampleRate);
    };
    const auto fail = [failureTitle, failedDevice](AudioDevice *device, const QString &title) {
        *failureTitle = title;
        *failedDevice = device;
        return false;
    };
    const auto startInput = [&](AudioDevice *device, const char *which) {
        // The watchdog flag is set before the stream starts, so it is in force from the first
        // callback on.
        if (device->displayName().contains(QLatin1String("[Loopback]"))) {
            device->watchdogEnabled = true;
            qInfo().noquote() << QStringLiteral(
                "Enabling %1 callback watchdog for WASAPI loopback device:")
                                     .arg(QLatin1String(which))
                              << device->displayName();
        }
        return device->startInputStream(inputRate(device), dither) == 0;
    };
    bool monitorStarted = false;
    if (in1) {
        // The same pointer means the same device in both roles. Input and output are then opened
        // as one stream, and monitorStarted keeps the output from being opened again below.
        if (mon == in1) {
            qInfo().noquote() << "Input1 and monitor share device" << in1->displayName()
                              << "- opening a single duplex stream";
            if (in1->startDuplexStream(inputRate(in1), dither) != 0)
                return fail(in1, tr("Failed to start audio device"));
            monitorStarted = true;
        } else if (!startInput(in1, "input1")) {
            return fail(in1, tr("Failed to start audio input"));
        }
    }
    // If both inputs use one device, its stream is already open and serves both, since each input
    // has registered its own callback on it.
    if (in2 && in2 != in1) {
        if (mon == in2) {
            qInfo().noquote() << "Input2 and monitor share device" << in2->displayName()
                              << "- opening a single duplex stream";
            if (in2->startDuplexStream(inputRate(in2), dither) != 0)
                return fail(in2, tr("Failed to start audio device"));
            monitorStarted = true;
        } else if (!startInput(in2, "input2")) {
            return fail(in2, tr("Failed to start audio input"));
        }
    }
    if (mon && !monitorStarted && mon != in1 && mon != in2) {
        // The output rate is chosen like an input's but from the device's output rates. It matches
        // the choice in createMonitorNodes(), which adds a resampler when the chain's rate is not
        // offered.
        const int rate = mon->outputSampleRates().contains(audioSettings.sampleRate)
            ? audioSettings.sampleRate
            : mon->defaultSampleRate();
        if (mon->startOutputStream(rate) != 0)
            return fail(mon, tr("Failed to start audio output"));
    }
    return true;
}

// Applies newly picked channels to the running selector without a rebuild. It reads the stored
// settings, so they must be saved first. Indexes 0 and 1 give the pairs {1, 1} and {2, 2}; without
// an input 1 nothing happens.
void AudioChainService::applyInput1ChannelMapping()
{
    const auto &entry = m_settings->audioSettings.input1;
    if (m_chain.input1ChannelSelector)
        m_chain.input1ChannelSelector->updateChannelMapping(
            { ChannelPair { entry.leftChannelIndex + 1, 1 },
                ChannelPair { entry.rightChannelIndex + 1, 2 } });
}

void AudioChainService::applyInput2ChannelMapping()
{
    const auto &entry = m_settings->audioSettings.input2;
    if (m_chain.input2ChannelSelector)
        m_chain.input2ChannelSelector->updateChannelMapping(
            { ChannelPair { entry.leftChannelIndex + 1, 1 },
                ChannelPair { entry.rightChannelIndex + 1, 2 } });
}

// Here the graph channel is the first of each pair and the device channel the second, as in
// monitorMapping(). Indexes 4 and 5 send left to device channel 5 and right to 6.
void AudioChainService::applyMonitorChannelMapping()
{
    const auto &entry = m_settings->audioSettings.monitor;
    if (m_chain.monitor)
        m_chain.monitor->updateChannelMapping({ ChannelPair { 1, entry.leftChannelIndex + 1 },
            ChannelPair { 2, entry.rightChannelIndex + 1 } });
}

// Restarts the device layer and the streams while the graph, its nodes and their values stay as
// they are. A stream that does not start again is logged, and the others are still tried.
void AudioChainService::restartAudioStreams()
{
    if (!m_audioWrapper) {
        qCritical() << "PortAudioWrapper is null";
        return;
    }
    const auto &audio = m_settings->audioSettings;
    AudioDevice *in1 = nullptr;
    AudioDevice *in2 = nullptr;
    AudioDevice *mon = nullptr;
    // A role counts only if the graph has its node. A device that is named but not found gives a
    // warning and is left out.
    if (m_chain.input1) {
        in1 = m_audioWrapper->getDevice(audio.input1.name, 0);
        if (!in1)
            qWarning().noquote() << "Input1 device not found:" << audio.input1.name;
    }
    if (m_chain.input2) {
        in2 = m_audioWrapper->getDevice(audio.input2.name, 0);
        if (!in2)
            qWarning().noquote() << "Input2 device not found:" << audio.input2.name;
    }
    if (m_chain.monitor) {
        mon = m_audioWrapper->getDevice(audio.monitor.name, 1);
        if (!mon)
            qWarning().noquote() << "Monitor device not found:" << audio.monitor.name;
    }
    if (!mon && !in1 && !in2) {
        qDebug() << "No active audio devices to restart";
        return;
    }
    // The rates the streams last ran at, before the restart forgets them.
    const int in1Rate = in1 ? in1->currentSampleRate() : 0;
    const int in2Rate = in2 ? in2->currentSampleRate() : 0;
    const int monRate = mon ? mon->currentSampleRate() : 0;
    // If the device layer does not come back, no stream can be started, so the function ends here.
    if (m_audioWrapper->reinit() != 0) {
        qCritical().noquote() << "Failed to reinitialize PortAudio:"
                              << m_audioWrapper->getLastErrorMessage();
        return;
    }
    const bool dither = audio.disableDithering;
    // Set when the monitor came up as part of a duplex stream, so that its device is not opened a
    // second time.
    bool monitorDone = false;
    if (in1) {
        if (mon == in1) {
            if (in1->startDuplexStream(in1Rate, dither) != 0)
                qCritical().noquote()
                    << "Failed to restart input1 duplex stream:" << in1->displayName();
            monitorDone = true;
        } else if (in1->startInputStream(in1Rate, dither) != 0) {
            qCritical().noquote() << "Failed to restart input1 stream:" << in1->displayName();
        }
    }
    if (in2 && in2 != in1) {
        if (mon == in2) {
            if (in2->startDuplexStream(in2Rate, dither) != 0)
                qCritical().noquote()
                    << "Failed to restart input2 duplex stream:" << in2->displayName();
            monitorDone = true;
        } else if (in2->startInputStream(in2Rate, dither) != 0) {
            qCritical().noquote() << "Failed to restart input2 stream:" << in2->displayName();
        }
    }
    if (mon && !monitorDone && mon != in1 && mon != in2 && mon->startOutputStream(monRate) != 0)
        qCritical().noquote() << "Failed to restart monitor stream:" << mon->displayName();
    qDebug() << "Audio streams restarted";
}

void AudioChainService::close()
{
    // The recovery is stopped first, so that it cannot start a build or a join while the graph is
    // being shut down.
    m_recovery->stop();
    if (m_chain.mixer)
        m_chain.mixer->setLinearMasterGain(0.0);
    // A rack whose block does not come back is abandoned here, after a
    // bounded wait.
    m_rack->detachRack();
    // Decided while the nodes still exist: they go with the processor.
    (void)isAudioThreadHeld();
    m_lostSecondsBefore += droppedSeconds(m_chain);
    // From here on the queries about loss and held thread answer from remembered values, and an
    // arriving device is refused. The losses are added up just before, while the nodes can still
    // be read.
    m_closed = true;
    // The callbacks stay quiet from here on, and no stream may call into the
    // nodes the audio processor deletes when its thread stops.
    audioChainRebuilding().store(true, std::memory_order_release);
    if (m_audioWrapper) {
        for (AudioDevice *device : m_audioWrapper->devices()) {
            device->stopInputStream();
            device->stopOutputStream();
        }
    }
}

void AudioChainService::onDuckingSettingsChanged()
{
    // Only a chain with a ducker has anything to change; the destination
    // needs a rebuild and is not applied here.
    APDuckerNode *ducker = m_chain.ducker;
    if (!ducker)
        return;
    const auto &audio = m_settings->audioSettings;
    // All five values are written whichever of them changed, so the caller need not say what was
    // edited. They come from the stored settings, which must be up to date by then.
    ducker->enable(audio.duckingIsEnabled);
    ducker->setThreshold(float(audio.duckingThreshold));
    ducker->setDuckAmount(float(audio.duckingAmount));
    ducker->setAttackEnvTime(float(audio.duckingEnvelopeAttack));
    ducker->setReleaseEnvTime(float(audio.duckingEnvelopeRelease));
}
