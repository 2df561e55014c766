#pragma once

#include "audio/AudioChainCallbacks.h"
#include "audio/AudioChainNodes.h"
#include "audio/MonitorRouting.h"
#include "settings/SettingsManager.h"
#include "vst3/Vst3RackService.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>

class APBaseNode;
class APBufferSourceNode;
class APChannelSelectorNode;
class APGainNode;
class APInterleaverNode;
class APResamplerNode;
class APSignalSinkNode;
class APSplitterNode;
class APStereoToMonoNode;
class APSrtSourceNode;
class ActionErrorReporter;
class AudioDevice;
class AudioDeviceRecovery;
class AudioProcessor;
class PortAudioWrapper;
class WindowPrompts;

// The audio chain: builds the graph of nodes from the audio settings, wires it
// (inputs, player, link, mixer, effects points, buses, monitor), joins the
// device streams to it through the device callbacks (an input's device that
// comes while it runs, too), and tears it down again.
// It owns the node list, the callback data, the bus listeners, the monitor
// routing and the VST3 rack. GUI thread; the nodes run on the audio processor's
// thread and the callbacks on the audio library's. Owned by the main window,
// which fills the hooks that reach its windows.
class AudioChainService : public QObject
{
    Q_OBJECT

public:
    // The span of a bus's blocks that its encoders take at once: servers
    // buffer seconds, so a fraction of one costs a listener nothing and keeps
    // each encoder to about three wake-ups a second. Opus holds 0.4 s of
    // input at 48 kHz: one span must fit beside a frame's remainder.
    static constexpr double kBusListenerSeconds = 1.0 / 3.0;

    struct Hooks
    {
        // The player window: what it keeps across a rebuild (the returned
        // function gives it back), the nodes it plays on, and the graph's start.
        std::function<std::function<void()>()> keepPlayerState;
        std::function<void()> detachPlayer;
        std::function<void()> attachPlayer;
        std::function<void()> playerChainStarted;
        // The on-air jingle's node goes with the graph.
        std::function<void()> endSessionJingle;
        // The settings window's channel choices follow the new graph.
        std::function<void(int input)> watchInputChannels;
        std::function<void()> watchMonitorChannels;
        // The windows joined to and parted from the new graph.
        std::function<void()> connectMonitorAndCue;
        std::function<void(int sampleRate)> connectWindows;
        std::function<void()> connectMixerStrips;
        std::function<void()> detachCrossFader;
        // A device that could not be started.
        std::function<void(const QString &message)> reportStartFailure;
        // The encoders listening to the buses: joined to each new graph, and
        // whether a bus format may still change.
        std::function<void()> attachBusListeners;
        std::function<bool()> streamingBusBusy;
        std::function<bool()> recordingBusBusy;
        // The link source server: whether a client sends, and the node it
        // feeds (null while the graph is down).
        std::function<bool()> linkClientConnected;
        std::function<void(APSrtSourceNode *node)> setLinkSourceNode;
        // A device of the chain was lost or cannot come back: a notice in
        // the window that waits for nobody.
        std::function<void(const QString &title, const QString &text)> showDeviceNotice;
        // The device lists were made anew without the settings window.
        std::function<void()> devicesRelisted;
        // An input joined the running graph: its strip and meter follow it.
        std::function<void(int input)> connectInputStrip;
    };

    // The processor and device wrapper are the window's, made later in its
    // start-up: held by reference, read at each build. The rack's node hook
    // is the service's own. The rack's notices and the monitor routing's
    // questions go through prompts.
    AudioChainService(SettingsManager *settings, AudioProcessor *const &audioProcessor,
                      PortAudioWrapper *const &audioWrapper, ActionErrorReporter *actionErrors,
                      WindowPrompts *prompts, Hooks hooks,
                      MonitorRouting::Hooks monitorHooks,
                      Vst3RackService::Hooks rackHooks, QObject *parent = nullptr);
    ~AudioChainService() override;

    // True from the start of a build until it returns; read by the device
    // callback threads without a lock.
    static std::atomic<bool> &audioChainRebuilding();

    // Builds the graph anew; boxPrompts tell of a failure when there is no
    // callback.
    void build(SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback,
               WindowPrompts *boxPrompts);
    const AudioChainNodes &nodes() const { return m_chain; }
    MonitorRouting *monitorRouting() const { return m_monitor.get(); }
    Vst3RackService *vst3Rack() const { return m_rack.get(); }
    AudioDeviceRecovery *deviceRecovery() const { return m_recovery.get(); }
    bool isInputCrossFaderAvailable() const { return m_inputCrossFaderAvailable; }
    // Seconds of captured audio the graph dropped because it fell behind the
    // inputs, over every graph of the run; and whether it is dropping now.
    double lostInputSeconds() const;
    bool isLosingInput() const;
    // A block did not come back from the effects rack: the audio thread is
    // held, and waits for it would not end.
    bool isAudioThreadHeld() const;
    // The channel count the recording bus was last built with; 0 before a build.
    int builtRecordingChannels() const { return m_builtBusFormat.recordingChannels; }
    // The stored channel choices applied to the running graph.
    void applyInput1ChannelMapping();
    void applyInput2ChannelMapping();
    void applyMonitorChannelMapping();
    void applyCrossFader(float value);
    void onDuckingSettingsChanged();
    // Reopens the streams at the rates they last ran at (after a remote-desktop change).
    void restartAudioStreams();
    // The close: the graph silent and no stream calling into it any more.
    void close();
    // A link client started or stopped sending: its mixer input and its
    // source's clock follow.
    void setLinkClientConnected(bool connected);
    // Whether a silent input may be processed in batches: only while nothing
    // live (monitor, encoder, player, link) needs its blocks on time. Called
    // whenever one of those changes.
    void updateInputPacing();

private:
    struct BusFormat
    {
        int sampleRate = 0;
        int streamingChannels = 0;
        int recordingChannels = 0;
    };
    // False when the audio thread did not take the graph's stop: the graph
    // is then kept as it stands (its nodes are never freed).
    bool tearDown();
    // Whether the audio thread answers a call within the processor's stop
    // wait; a thread that does not counts as held from then on.
    bool audioThreadAnswers();
    // Says that the graph cannot be rebuilt: logged once, shown the first
    // time and whenever a window asked.
    void refuseRebuildOnHeldThread(bool askedFromWindow);
    bool busFormatChangeRefused(const SettingsManager::AudioSettings &audioSettings,
                                QString *reason) const;
    // A device of an input that was not there when the graph was built,
    // joined beside the running streams: its nodes added and wired between
    // blocks, its mixer input opened with its first block. False where the
    // graph has to be built anew for it.
    bool joinArrivedInput(int input, AudioDevice *device);
    // Whether the graph has a ducker for the roles of these settings.
    static bool duckerWanted(const SettingsManager::AudioSettings &audioSettings);
    void connectInOrder(std::initializer_list<APBaseNode *> nodes);
    // An input's own nodes and its joins to the mix, and to the monitor mux.
    void wireInput(int input, const SettingsManager::AudioSettings &audioSettings);
    void wireInputMonitor(int input);
    // A path's split block (port 0 its meter, port 1 the mix) to its mixer
    // input and its meter's interleaver, through the ducker where ducked.
    void joinToMix(APBaseNode *splitter, int mixerPort, APBaseNode *interleaver, bool ducked);
    // One input's own nodes, as the chain and its callback data hold them.
    struct InputNodes
    {
        APChannelSelectorNode *selector = nullptr;
        APStereoToMonoNode *toMono = nullptr;
        APResamplerNode *resampler = nullptr;
        APBufferSourceNode *source = nullptr;
        APGainNode *gain = nullptr;
        APSplitterNode *before = nullptr;
        APSplitterNode *after = nullptr;
        APInterleaverNode *interleaver = nullptr;
        APSignalSinkNode *sink = nullptr;
    };
    InputNodes inputNodes(int input) const;
    void setInputNodes(int input, const InputNodes &nodes);
    void buildInputBlock(int input, AudioDevice *device,
                         const SettingsManager::AudioSettings &audioSettings, bool withDuckerOutput);
    void createPlayerLinkAndMasterNodes(int sampleRate);
    void createMonitorNodes(AudioDevice *device, const SettingsManager::AudioSettings &audioSettings);
    void createBusNodes(bool withDucker);
    void wire(const SettingsManager::AudioSettings &audioSettings);
    void startPlayerAndLinkSources();
    void connectMonitorOutput(APBaseNode *source, int sourcePort);
    void applyInitialNodeSettings(const SettingsManager::AudioSettings &audioSettings);
    bool startDeviceStreams(const SettingsManager::AudioSettings &audioSettings,
                            AudioDevice *input1, AudioDevice *input2, AudioDevice *monitor,
                            QString *failureTitle, AudioDevice **failedDevice);
    void insertEffectsBetweenNodes(APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort,
                                   QString routing);
    void connectNodes(APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort);
    void updatePlayerInputActive();
    // Without a monitor nothing waits for the player sources' silence while
    // none of them plays: they stop sending until one plays again.
    void updatePlayerClocks();
    bool isLinkClientConnected() const;
    void setLinkSourceNode(APSrtSourceNode *node);

    SettingsManager *m_settings;
    AudioProcessor *const &m_audioProcessor;
    PortAudioWrapper *const &m_audioWrapper;
    Hooks m_hooks;
    WindowPrompts *m_prompts;
    AudioChainNodes m_chain;
    std::unique_ptr<MonitorRouting> m_monitor;
    std::unique_ptr<Vst3RackService> m_rack;
    std::unique_ptr<AudioDeviceRecovery> m_recovery;
    AudioInputCallbackData m_input1CallbackData;
    AudioInputCallbackData m_input2CallbackData;
    AudioMonitorCallbackData m_monitorCallbackData;
    BusFormat m_builtBusFormat;
    // Where the audio of the graph torn down last ended (its watchdog's
    // clock), so that the next one goes on from there; -1 before any.
    qint64 m_timelineEndMs = -1;
    // What the graphs torn down so far had dropped.
    double m_lostSecondsBefore = 0.0;
    // Closed: the nodes are not read any more (they go with the processor).
    bool m_closed = false;
    // Once held, the audio thread stays held.
    mutable bool m_audioThreadHeld = false;
    bool m_toldHeldRefusal = false;
    bool m_deckAActive = false;
    bool m_deckBActive = false;
    bool m_soundboardActive = false;
    bool m_jingleActive = false;
    bool m_linkClientConnected = false;
    bool m_inputCrossFaderAvailable = false;
};
