#pragma once

#include "audio/AudioChainCallbacks.h"
#include "audio/AudioChainNodes.h"
#include "audio/MonitorSelection.h"
#include "broadcast/NotificationType.h"
#include "encoders/EncoderBus.h"
#include "foundation/ActionErrorReporter.h"
#include "foundation/CommandLineArgs.h"
#include "foundation/LastError.h"
#include "settings/SettingsManager.h"
#include "stations/SessionJingleKind.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

class APBaseNode;
class APBufferSinkNode;
class APBufferSourceNode;
class APChannelSelectorNode;
class APCompressorNode;
class APDuckerNode;
class APEqualizerNode;
class APFileSourceNode;
class APGainNode;
class APInterleaverNode;
class APLimiterNode;
class APMixerNode;
class APMuxNode;
class APResamplerNode;
class APSignalSinkNode;
class APSplitterNode;
class APSrtSourceNode;
class APStereoToMonoNode;
class APVst3FxNode;
class APWatchdogNode;
class AudioDebugRecorder;
class AudioDevice;
class EffectsWindow;
class Encoder;
class MixerWindow;
class OrvixSourceServer;
class Streamer;
class StreamerWidget;
class AudioProcessor;
class CommandRouter;
class AudioStreamBackend;
class MidiInputBackend;
class PortAudioWrapper;
class PortMIDIWrapper;
class NetworkCommandServer;
class QPushButton;
class QShortcut;
class QSystemTrayIcon;
class QMenu;
class QThread;
class PlayerWindow;
class QuitRequestFilter;
class SettingsManager;
class MIDICommandHandler;
class RDPSessionFilter;
class SongFromApp;
class SongFromFile;
class SongFromNetwork;
class SongFromURL;
class SongFromWindowTitle;
class SongProtocolWriter;
class UpdateManager;
class WebManager;
class WebRemotePairing;
class WebRemoteService;
class StreamerWidget;
class SettingsWindow;
class SchedulerWindow;
class StreamerWindow;
class ServerWindow;
class EncoderWindow;
class LicensesWindow;
class QUrl;
class RecordingSink;
class DeckWidget;
class SliderSpinBoxWidget;
class QJsonObject;
class VUMeterWidget;

// The player's song template filled with a track's title and artist; a
// lone "-" left by an empty artist and title counts as empty.
QString formatPlayerSong(const QString &format, const QString &title, const QString &artist);

namespace Ui {
class MainWindow;
}

// The program's main window: creates, owns and wires every long-lived
// component, confirms and carries out quitting and relaunching, and moves the
// configuration in and out. GUI thread; created once by the entry function,
// which owns it.
class MainWindow : public QMainWindow, public LastError
{
    Q_OBJECT

public:
    static constexpr const char *kVersion = "1.5.0";
    static constexpr const char *kMaskedPasswordPlaceholder = "[ORVIX MASKED PASSWORD]";
    static constexpr const char *kMaskedPasswordStars = "********";
    // How long the close handler waits for each thread before leaving it to
    // the process end.
    static constexpr int kThreadStopTimeoutMs = 5000;

    // Chooses a file for export (save true) or import; empty when cancelled.
    using PathChooser = std::function<QString(bool save, const QString &caption,
                                              const QString &proposedName, const QString &filter)>;

    explicit MainWindow(const CommandLineArgs &args, QWidget *parent = nullptr);
    ~MainWindow() override;

    const CommandLineArgs &commandLineArgs() const { return m_args; }
    // The log file set up at construction; empty when there is none.
    QString logFilePath() const { return m_logFilePath; }
    Ui::MainWindow *form() const { return m_ui.get(); }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    QMenu *trayMenu() const { return m_trayMenu.get(); }
    QThread *audioProcessorThread() const { return m_audioProcessorThread; }
    PlayerWindow *playerWindow() const { return m_playerWindow; }
    NetworkCommandServer *commandServer() const { return m_commandServer.get(); }
    PortMIDIWrapper *midiWrapper() const { return m_midiWrapper; }
    PortAudioWrapper *audioWrapper() const { return m_audioWrapper; }
    bool isClosed() const { return m_closed; }
    bool isRelaunching() const { return m_relaunching; }
    int toolBarMinimumWidth() const { return m_toolBarMinimumWidth; }

    // The folder of the log file: "logs" in the instance directory, else
    // "logs" beside the per-user application-local data folder. Empty when
    // that folder cannot be resolved.
    static QString logFolder(const QString &instanceDirectory);
    // A key of the INI file ("Group/1/key") that holds a secret.
    static bool isPasswordKey(const QString &key);
    // Quits the thread and waits at most timeoutMs; false (and a warning)
    // when it did not finish.
    static bool stopThread(QThread *thread, int timeoutMs);
    // The arguments a relaunch passes: the program's own without the program
    // path, "-n" and "--new-config", with exactly one "--relaunch".
    static QStringList relaunchArguments(const QStringList &programArguments);

    // Start-up seams: whether Shift is held, and how the library dialog's
    // "Close ORVIX" ends the process. Set before the window is built.
    static void setShiftKeyProbe(std::function<bool()> probe);
    static void setImmediateExit(std::function<void(int)> exit);
    // The MIDI library the window's wrapper talks to; null: the real one.
    static void setMidiBackend(MidiInputBackend *backend);
    // The audio library the window's device wrapper talks to; null: the real one.
    static void setAudioBackend(AudioStreamBackend *backend);

    void setPathChooser(PathChooser chooser) { m_pathChooser = std::move(chooser); }
    // The executable a relaunch starts; the program itself unless set.
    void setRelaunchProgram(const QString &program) { m_relaunchProgram = program; }
    void setThreadStopTimeout(int ms) { m_threadStopTimeoutMs = ms; }
    // Recording and on-air state as broadcast control keeps it.
    void setStationsActive(bool active)
    {
        m_isConnectingOrConnected = active;
        syncSettingsWindowLocks();
    }
    void setRecordingState(int state)
    {
        m_isRecording = state;
        syncSettingsWindowLocks();
    }
    bool isRecording() const { return m_isRecording == 1; }

    // File menu: prepare an isolated instance directory from this configuration.
    void createInstanceDirectory();
    void exportConfigFile();
    void updateWindowTitle();
    void measureToolBarMinimumWidth();
    void fitToolBarButtons();
    void relaunchApplication();
    void promptUiScaleRestart();
    void promptThemeRestart();
    void promptLanguageRestart();
    // close() unless a close is running or done.
    void requestClose();
    void showNoServersMessageBox();

    // ---- start-up components, song titles, notifications and the least
    // station and recording slots ------------------------------------------
    SongFromFile *songFromFile() const { return m_songFromFile.get(); }
    SongFromApp *songFromApp() const { return m_songFromApp.get(); }
    SongFromURL *songFromURL() const { return m_songFromURL.get(); }
    SongFromNetwork *songFromNetwork() const { return m_songFromNetwork.get(); }
    SongFromWindowTitle *songFromWindowTitle() const { return m_songFromWindowTitle.get(); }
    SongProtocolWriter *songProtocolWriter() const { return m_songProtocolWriter; }
    WebManager *webManager() const { return m_webManager.get(); }
    UpdateManager *updateManager() const { return m_updateManager.get(); }
    MIDICommandHandler *midiCommandHandler() const { return m_midiCommandHandler.get(); }
    RDPSessionFilter *rdpSessionFilter() const { return m_rdpSessionFilter; }
    QPushButton *connectAllMidiTarget() const { return m_connectAllMidiButton.get(); }
    QPushButton *recordingMidiTarget() const { return m_recordingMidiButton.get(); }
    // The site the update check asks; empty: the product's own. Set before
    // the window is built.
    static void setUpdateSiteUrl(const QString &url);
    // The platform's microphone permission status (0 undetermined, 1
    // granted, 2 denied); null: the real one. Set before the window is built.
    static void setMicrophoneStatusProbe(std::function<int()> probe);

    // ---- link server, relay client and station panels ----------------------
    OrvixSourceServer *linkServer() const { return m_linkServer; }
    const QList<StreamerWidget *> &streamerWidgets() const { return m_streamerWidgets; }
    using NotificationType = ::NotificationType;
    using enum ::NotificationType;
    void updateSong(const QString &song);
    void updateSongUpdateSettings();
    void updateSecuritySettings();
    int totalListeners() const;
    void setupSchedulers();
    void populateStreamerTable();
    bool isSchedulerActive() const { return m_schedulerTimer.isActive(); }
    bool isStationPollActive() const { return m_stationPollTimer.isActive(); }
    void closeWebRemoteSessions();
    // Actions nobody at the computer asked for (remote commands, the station
    // poll, start-up and detection actions) run inside this scope: their
    // errors are logged, collected and shown without waiting for a click.
    ActionErrorReporter *actionErrorReporter() { return &m_actionErrors; }
    void enterUnattendedScope() { m_actionErrors.enterUnattendedScope(); }
    void leaveUnattendedScope() { m_actionErrors.leaveUnattendedScope(); }
    bool isUnattended() const { return m_actionErrors.isUnattended(); }
    QStringList actionErrors() const { return m_actionErrors.errors(); }
    void reportActionError(const QString &error, const QString &title, const QString &message,
                           const QString &actionText = {}, const std::function<void()> &action = {});

    // ---- action errors, notifications, station encoder and server client ----
    // "OK", or "ERROR: " and the codes the current unattended action reported.
    QString remoteCommandResult() const;
    // One unattended action for the length of a scope; it ends also when the
    // action leaves by an exception.
    class UnattendedAction
    {
    public:
        explicit UnattendedAction(MainWindow *window) : m_window(window) { m_window->enterUnattendedScope(); }
        ~UnattendedAction() { m_window->leaveUnattendedScope(); }
        UnattendedAction(const UnattendedAction &) = delete;
        UnattendedAction &operator=(const UnattendedAction &) = delete;

    private:
        MainWindow *m_window;
    };
    // The station's name and server fill %STATION% and %SERVER%; null for the
    // events that concern no station.
    void sendMailNotification(NotificationType type, StreamerWidget *station = nullptr);
    void requestURLNotification(NotificationType type, StreamerWidget *station = nullptr);
    QString fillNotificationPlaceholders(QString text, const StreamerWidget *station, bool encode) const;
    using EncoderType = ::EncoderBus;
    using enum ::EncoderBus;
    // An encoder made from the named preset for one bus, not yet initialised;
    // null (reported) when it cannot be made. The caller owns it.
    Encoder *setupEncoder(const QString &presetName, EncoderType type);
    // The server client of the named server record for the station's encoder;
    // null when there is none. The caller owns it.
    Streamer *setupStreamerServer(const QString &serverName, Encoder *encoder);
    static constexpr const char *kSoftwareName = "ORVIX 1.5.0";
    // A station's failed connection: a notice once the current signal has
    // returned, then the pending go-live goes on.
    void showConnectionFailedNotice(int icon, const QString &text, const QString &station = {});
    // ---- tool windows ----
    // Brings a tool window to the front; with askPassword, a window the
    // settings password protects opens only after the password. False when
    // it stays hidden.
    bool showWindow(QWidget *window, bool askPassword);
    SettingsWindow *settingsWindow() const { return m_settingsWindow; }
    SchedulerWindow *schedulerWindow() const { return m_schedulerWindow; }
    StreamerWindow *streamerWindow() const { return m_streamerWindow; }
    ServerWindow *serverWindow() const { return m_serverWindow; }
    EncoderWindow *encoderWindow() const { return m_encoderWindow; }
    LicensesWindow *licensesWindow() const { return m_licensesWindow; }
    // The station, server and encoder managers open locked for saving while
    // on air (the encoder manager also while recording), after a warning.
    void openStationManager();
    void openServerManager();
    void openEncoderManager();
    void onOpenServerManagerRequested(int serverIndex);
    void onOpenEncoderManagerRequested(int encoderIndex);
    void onEditEncoderRequested(int encoderIndex);
    void openEncoderManagerAt(int encoderIndex);
    bool isFileSplitRequested() const { return m_fileSplitRequested; }
    // What the main window does when a tool window reports a change.
    void onStreamerSettingsChanged();
    void onServerSettingsChanged();
    void onEncoderSettingsChanged();
    void onSchedulerSettingsChanged();
    void onRecordingFileSplitNow();
    void onRunRecordingsCleanUp();
    void onSignalDetectionSettingsChanged();
    void onVuMeterSettingsChanged();
    void onSecuritySettingsChanged();
    void onStayOnTopSettingsChanged();
    void onLogLevelSettingsChanged();
    void onMeterFillStyleSettingsChanged();
    void onUiScaleSettingsChanged();
    void onThemeSettingsChanged();
    void onLanguageSettingsChanged();

    // ---- menu actions, player requests and settings reactions ------------
    // Opens web addresses (manual, video page); the desktop's handler unless set.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }
    void exportLogFile();
    bool isRecordingStopPending() const { return m_recordingStopRequested; }

signals:
    void recordingStoppedSignal();
    void networkCommandResponseSignal(const QString &response);
    // The cover the RTMP stations show, when the deck on air changes it.
    void rtmpCoverArtChanged(const QImage &cover);

public slots:
    void importConfigFile();
    void setupAudioProcessingChainSlot(SettingsManager::AudioSettings audioSettings,
                                       std::function<void(bool)> callback);
    void songFromFileChangedSlot(const QString &songTitle);
    void songFromAppChangedSlot(const QString &songTitle);
    void songFromURLChangedSlot(const QString &songTitle);
    void songFromNetworkChangedSlot(const QString &songTitle);
    void songFromWindowTitleChangedSlot(const QString &songTitle);
    void networkCommandReceivedSlot(const QString &command, const QString &parameter);
    void on_goLiveButton_clicked();
    void on_goOfflineButton_clicked();
    void on_updateSongButton_clicked();
    void on_startRecordingButton_clicked();
    void on_stopRecordingButton_clicked();
    void on_openRecordingFolderButton_clicked();
    void on_openRecordingSettingsButton_clicked();
    void connectAllViaShortcut();
    void disconnectAllViaShortcut();
    void startRecordingViaShortcut();
    void stopRecordingViaShortcut();
    void oldRecordingShortcutPressed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void warnAboutCleanedPaths();
    void setupForm();
    void setupLogFile();
    void logStartLines();
    void setupSettings();
    void checkLibraryFolder();
    void migrateLibraryDatabase();
    void setupLibraryPaths();
    void setupTrayIcon();
    void setupShortcuts();
    void setupAudioProcessor();
    void setupCommandServer();
    void setupMidi();
    void setupAudioDevices();
    void registerNetworkCommands();
    // After a start on the configured port: a different bound port is saved
    // and named in a notice.
    void applyPortFallback(quint16 bound, int &configured, const QString &title, const QString &text);
    // Makes the port a server really took the configured one and saves it;
    // returns the notice (text with both ports), empty when nothing moved.
    QString adoptBoundPort(quint16 bound, int &configured, const QString &text);
    void runStartupActions();
    void showFront();
    QString choosePath(bool save, const QString &caption, const QString &proposedName,
                       const QString &filter);
    enum ExportResult { ExportOk, ExportCopyFailed, ExportMaskingFailed };
    int writeExport(const QString &target, bool withPasswords);
    bool replaceSettingsFile(const QString &source, const QString &settingsPath);
    void askRelaunch(const QString &text, const std::function<void()> &onLater);
    void shutDownThreads();
    // Tool windows: the settings, scheduler, station, server and encoder
    // managers before the player; the credits after the mixer.
    void createToolWindows();
    void createCreditsWindow();
    // The settings window's devices and pages, and the connections between
    // the tool windows, the menu and the player window.
    void connectToolWindows();
    // The warning of a manager opened while it is locked, then the window.
    void showLockedManager(QWidget *window, bool locked, const QString &warning);

    // ---- start-up steps, least broadcast control, detection and session
    void setupSongSources();
    void applySongProtocolSettings();
    void setupMidiCommands();
    void registerMIDICommands();
    void setupWebRemoteHub();
    void checkMicrophonePermission();
    void setupMeters();
    void connectStartupSignals();
    void setupSessionFilter();
    void stationStatePollTick();
    void recordingInfoTimerTick();
    void onRecordingInfoLabelClicked();
    void onCheckForUpdatesTriggered();
    void onConnectDisconnectAllTarget();
    void onStartStopRecordingTarget();
    void onSignalDetected();
    void onSilenceDetected();
    void onRdpSessionDisconnected();
    void onRdpSessionConnected();
    void runRecordingsCleanUp(bool explicitRequest);
    void restoreDevicesMissingAtStart();

    // ---- menu actions, player requests and settings reactions ------------
    void connectActionsAndReactions();
    void openUrl(const QUrl &url);
    void onDeckTrackStartedOnAir(const QString &title, const QString &artist);
    void onSongFileSettingsChanged();
    void onSongAppSettingsChanged();
    void onSongUrlSettingsChanged();
    void onSongNetworkSettingsChanged();
    void onSongWindowTitleSettingsChanged();
    void onSongProtocolSettingsChanged();
    void onDuckingSettingsChanged();
    void onPlayerSongSettingsChanged();
    void onBulkLoudnessStarted(int total);
    void onBulkLoudnessFinished(int measuredTotal, int libraryTotal);
    void onCueDetectionStateRequested();
    void onRemoteAccessSettingsChanged();
    // A stop that is not yet confirmed by recordingStoppedSignal; asking
    // again meanwhile does nothing.
    void requestRecordingStop();
    void finishRecordingStop();

    UrlOpener m_urlOpener;
    // What the player last reported on air: a later change of the song
    // settings sends it again.
    QString m_onAirTitle;
    QString m_onAirArtist;

    std::unique_ptr<Ui::MainWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    AudioDebugRecorder *m_debugRecorder = nullptr;
    CommandLineArgs m_args;
    QString m_logFilePath;

    QSystemTrayIcon *m_trayIcon = nullptr;
    std::unique_ptr<QMenu> m_trayMenu;
    QuitRequestFilter *m_quitFilter = nullptr;
    PlayerWindow *m_playerWindow = nullptr;
    QThread *m_audioProcessorThread = nullptr;
    AudioProcessor *m_audioProcessor = nullptr;
    CommandRouter *m_commandRouter = nullptr;
    PortMIDIWrapper *m_midiWrapper = nullptr;
    PortAudioWrapper *m_audioWrapper = nullptr;
    std::unique_ptr<NetworkCommandServer> m_commandServer;
    std::unique_ptr<QPushButton> m_connectAllMidiButton;
    std::unique_ptr<QPushButton> m_recordingMidiButton;
    QList<QShortcut *> m_shortcuts;

    // ---- tool windows (children of the window, made once, shown on demand) ----
    SettingsWindow *m_settingsWindow = nullptr;
    SchedulerWindow *m_schedulerWindow = nullptr;
    StreamerWindow *m_streamerWindow = nullptr;
    ServerWindow *m_serverWindow = nullptr;
    EncoderWindow *m_encoderWindow = nullptr;
    LicensesWindow *m_licensesWindow = nullptr;
    // The recording is split at its next encoded block.
    bool m_fileSplitRequested = false;

    QTimer m_recordingInfoTimer;
    QTimer m_fileSplitTimer;
    QTimer m_stationPollTimer;
    QTimer m_schedulerTimer;
    QTimer m_jingleTimer;
    QTimer m_uiScalePromptTimer;
    QTimer m_themePromptTimer;
    QTimer m_languagePromptTimer;

    int m_startupUiScale = 100;
    int m_dismissedUiScale = -1;
    QString m_startupTheme = QStringLiteral("dark");
    QString m_dismissedTheme;
    QString m_startupLanguage = QStringLiteral("system");
    QString m_dismissedLanguage;
    bool m_restartPromptOpen = false;
    bool m_relaunching = false;
    // The relaunch asked the player's question already; the close handler
    // must not ask it again.
    bool m_unsavedShowConfirmed = false;

    bool m_confirmClose = true;
    bool m_closing = false;
    bool m_closed = false;
    bool m_isConnectingOrConnected = false;
    int m_isRecording = 0;
    int m_toolBarMinimumWidth = 0;
    int m_threadStopTimeoutMs = kThreadStopTimeoutMs;

    ActionErrorReporter m_actionErrors;

    PathChooser m_pathChooser;
    QString m_relaunchProgram;

    // ---- start-up components: song sources, HTTP, updates, MIDI, hub, session
    std::unique_ptr<SongFromFile> m_songFromFile;
    std::unique_ptr<SongFromApp> m_songFromApp;
    std::unique_ptr<SongFromURL> m_songFromURL;
    std::unique_ptr<SongFromNetwork> m_songFromNetwork;
    std::unique_ptr<SongFromWindowTitle> m_songFromWindowTitle;
    SongProtocolWriter *m_songProtocolWriter = nullptr;
    std::unique_ptr<WebManager> m_webManager;
    std::unique_ptr<UpdateManager> m_updateManager;
    std::unique_ptr<MIDICommandHandler> m_midiCommandHandler;
    RDPSessionFilter *m_rdpSessionFilter = nullptr;
    // Device names cleared at start because the device was missing: the
    // setting, what the file named and what it was cleared to.
    struct MissingDevice
    {
        QString *setting;
        QString configured;
        QString clearedTo;
    };
    QList<MissingDevice> m_devicesMissingAtStart;

    // ---- audio chain: graph, device streams, effect points, windows, VST3 rack ----------
public:
    using AudioChainNodes = ::AudioChainNodes;

    // True from the start of a build until it returns; read by the device
    // callback threads without a lock.
    static std::atomic<bool> &audioChainRebuilding();
    static int input1Callback(const void *input, void *output, unsigned long frameCount,
                              const PaStreamCallbackTimeInfo *timeInfo,
                              PaStreamCallbackFlags statusFlags, void *userData);
    static int input2Callback(const void *input, void *output, unsigned long frameCount,
                              const PaStreamCallbackTimeInfo *timeInfo,
                              PaStreamCallbackFlags statusFlags, void *userData);
    static int monitorCallback(const void *input, void *output, unsigned long frameCount,
                               const PaStreamCallbackTimeInfo *timeInfo,
                               PaStreamCallbackFlags statusFlags, void *userData);

    AudioProcessor *audioProcessor() const { return m_audioProcessor; }
    EffectsWindow *effectsWindow() const { return m_effectsWindow; }
    MixerWindow *mixerWindow() const { return m_mixerWindow; }
    const AudioChainNodes &audioChainNodes() const { return m_chain; }
    bool isInputCrossFaderAvailable() const { return m_inputCrossFaderAvailable; }
    // The link source server whose source node each build replaces; held weakly.
    void setOrvixSourceServer(OrvixSourceServer *server);
    // Listeners of the streaming and recording buses: each build attaches them
    // to the new signal sinks, and refuses to change a bus format under them.
    void registerStreamingBusEncoder(Encoder *encoder);
    void unregisterStreamingBusEncoder(Encoder *encoder);
    void setRecordingBusEncoder(Encoder *encoder);
    int findVst3PluginIndex(const QString &slotId) const;
    void persistVst3PluginState(int index);
    // The stored channel choices applied to the running graph.
    void applyInput1ChannelMapping();
    void applyInput2ChannelMapping();
    void applyMonitorChannelMapping();

public slots:
    // The player window's "Show Mixer" toggle and the menu's mixer entry.
    void setMixerDocked(bool dock);
    void showMixerWindow();
    // Reopens the streams at the rates they last ran at (after a remote-desktop change).
    void restartAudioStreams();
    void onVst3PluginAdded(const QString &slotId, const QString &pluginPath, const QString &classUid);
    void onVst3PluginRemoved(int index, const QString &slotId);
    void onVst3PluginMoved(int fromIndex, int toIndex);
    void onVst3BypassAllChanged(bool bypassAll);
    void onVst3SlotEnableChanged(int index, bool isEnabled);

private:
    struct BusFormat
    {
        int sampleRate = 0;
        int streamingChannels = 0;
        int recordingChannels = 0;
    };
    void createEffectsAndMixerWindows();
    // What the close keeps of the chain (plug-in states, window places), before
    // the settings are written.
    void persistAudioChainState();
    void closeAudioChain();
    void connectAudioChainHandlers();
    void applyMixerDocking(bool dock);
    void tearDownAudioChain();
    bool busFormatChangeRefused(const SettingsManager::AudioSettings &audioSettings,
                                QString *reason) const;
    void buildInputBlock(int input, AudioDevice *device,
                         const SettingsManager::AudioSettings &audioSettings, bool withDuckerOutput);
    void createPlayerLinkAndMasterNodes(int sampleRate);
    void createMonitorNodes(AudioDevice *device, const SettingsManager::AudioSettings &audioSettings);
    void createBusNodes(bool withDucker);
    void wireAudioChain(const SettingsManager::AudioSettings &audioSettings);
    void startPlayerAndLinkSources();
    void connectMonitorOutput(APBaseNode *source, int sourcePort);
    void applyInitialNodeSettings(const SettingsManager::AudioSettings &audioSettings);
    bool startAudioDeviceStreams(const SettingsManager::AudioSettings &audioSettings,
                                 AudioDevice *input1, AudioDevice *input2, AudioDevice *monitor,
                                 QString *failureTitle, AudioDevice **failedDevice);
    void connectAudioChainToWindows(int sampleRate);
    void setupMixerStrips();
    void attachBusListeners();
    void insertEffectsBetweenNodes(APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort,
                                   QString routing);
    void connectAudioNodes(APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort);
    void applyCrossFader(float value);
    void updatePlayerInputActive();
    bool isLinkClientConnected() const;
    void setLinkSourceNode(APSrtSourceNode *node);
    bool isWebRemoteRelayActive() const;
    void markVst3PluginThatCrashedWhileLoading();
    void loadVst3Rack();
    void connectVst3PluginStateSaving(int index);
    void applyVst3SlotEnableStates();

    AudioChainNodes m_chain;
    AudioInputCallbackData m_input1CallbackData;
    AudioInputCallbackData m_input2CallbackData;
    AudioMonitorCallbackData m_monitorCallbackData;
    EffectsWindow *m_effectsWindow = nullptr;
    MixerWindow *m_mixerWindow = nullptr;
    QPointer<OrvixSourceServer> m_orvixSourceServer;
    QList<QPointer<Encoder>> m_streamingBusEncoders;
    QPointer<Encoder> m_recordingBusEncoder;
    BusFormat m_builtBusFormat;
    bool m_deckAActive = false;
    bool m_deckBActive = false;
    bool m_soundboardActive = false;
    bool m_jingleActive = false;
    bool m_otherAudioMutedForJingle = false;
    QMap<QString, bool> m_muteStatesBeforeJingle;
    bool m_inputCrossFaderAvailable = false;

    // ---- link server, relay client and station panels ----------------------
    void setupRelayClient();
    void setupLinkServer();
    void stopLinkServer();
    // A panel's connect and disconnect clicks; the station set-up takes them.
    void onStationConnectClicked(StreamerWidget *station);
    void onStationDisconnectClicked(StreamerWidget *station);

    OrvixSourceServer *m_linkServer = nullptr;
    QList<StreamerWidget *> m_streamerWidgets;

    // ---- schedulers, scheduled show start and the schedule status ----------
public:
    // What a schedule does and when (the scheduler window's list indexes).
    enum SchedulerAction : int {
        ActionStartStreaming = 0,
        ActionStopStreaming = 1,
        ActionStartRecording = 2,
        ActionStopRecording = 3,
        ActionStartShow = 4,
        ActionStopShow = 5,
        ActionStartStopStreaming = 6,
        ActionStartStopRecording = 7,
        ActionStartStopShow = 8,
    };
    enum SchedulerInterval : int {
        IntervalDaily = 0,
        IntervalWeekly = 1,
        IntervalMonthly = 2,
        IntervalOnce = 3
    };
    // The scheduled show start: none, waiting for a station, ready (a station
    // is on air; only the intro may still be playing).
    enum PendingShowState : int {
        PendingShowNone = 0,
        PendingShowWaiting = 1,
        PendingShowReady = 2
    };
    // The local date and time that the tick and the schedule status read; the
    // system clock unless set.
    using SchedulerClock = std::function<QDateTime()>;
    void setSchedulerClock(SchedulerClock clock) { m_schedulerClock = std::move(clock); }
    QDateTime schedulerNow() const;
    void schedulerTick();
    int schedulerRevision() const { return m_schedulerRevision; }
    QList<StreamerWidget *> schedulerStations(
        const SettingsManager::SchedulerSettings &scheduler) const;
    bool markSchedulerFired(int index, bool stop, const QDate &date);
    bool connectSchedulerStreamerWidgets(
        const SettingsManager::SchedulerSettings &scheduler, const QString &name);
    void disconnectSchedulerStreamerWidgets(
        const SettingsManager::SchedulerSettings &scheduler, const QString &name);
    void startScheduledShow(
        const SettingsManager::SchedulerSettings &scheduler, bool withStreaming);
    void updatePendingShowStart();
    void resolvePendingShowStart();
    void cancelPendingShowStart(const QString &reason);
    void dropPendingShowStations(const QList<StreamerWidget *> &stations);
    PendingShowState pendingShowState() const { return m_pendingShowState; }
    QString pendingShowFile() const { return m_pendingShowFile; }
    // The GET SCHEDULERS document.
    QJsonObject schedulersJson() const;

private:
    void stopScheduledShow(const SettingsManager::SchedulerSettings &scheduler, bool disconnect);

    SchedulerClock m_schedulerClock;
    int m_schedulerRevision = 0;
    QMap<int, QDate> m_schedulerLastStart;
    QMap<int, QDate> m_schedulerLastStop;
    PendingShowState m_pendingShowState = PendingShowNone;
    QString m_pendingShowFile;
    QString m_pendingShowScheduler;
    QList<QPointer<StreamerWidget>> m_pendingShowStations;

    // ---- recording ----
public:
    // The time the recording names its files and plans its splits by; the
    // local clock unless set.
    using RecordingClock = std::function<QDateTime()>;
    // Makes the file sink of a recording; the Recorder or the M4A muxer
    // unless set.
    using RecordingSinkFactory
        = std::function<RecordingSink *(const QString &path, bool m4a, bool makeUnique)>;
    void setRecordingClock(RecordingClock clock) { m_recordingClock = std::move(clock); }
    void setRecordingSinkFactory(RecordingSinkFactory factory) { m_recordingSinkFactory = std::move(factory); }
    // How long closing the window waits for the recording's last block.
    void setRecordingStopTimeout(int ms) { m_recordingStopTimeoutMs = ms; }
    static constexpr int kRecordingStopTimeoutMs = 3000;
    RecordingSink *recordingSink() const { return m_recorder; }
    Encoder *recordingEncoder() const { return m_recordingEncoder; }
    int recordingStatus() const { return m_isRecording; }
    QDateTime nextFileSplitTime() const { return m_nextFileSplitTime; }
    int fileSplitTimerInterval() const;
    bool isRecordingStopRequested() const { return m_recordingStopRequested; }
    // Write, seek and next-file failures of the running recording.
    int recordingSinkFailures() const { return m_recordingSinkFailures; }
    // The only writer of m_isRecording: 0 not recording, 1 recording, 2 scheduled.
    void setRecordingStatus(int status);
    void updateRecordingPathLabel();
    void fileSplitTimerTick();
    void announceRecordingInfo();

public slots:
    void encodedDataForRecordingAvailableSlot(const QByteArray &encBuf, Encoder *sender, void *codecInfo);

private:
    QDateTime recordingNow() const;
    RecordingSink *createRecordingSink(const QString &path, bool m4a, bool makeUnique);
    void armFileSplitTimer();
    // Writes one block and counts a failure; the first failure of a
    // recording is shown.
    void writeRecordingBlock(const QByteArray &block);
    void noteRecordingSinkResult(int result);
    void writeWavHeaderForCurrentSize(bool seekBack);
    void rewriteFlacStreamInfo();
    void splitRecordingFile(const char *logText);
    void completeRecordingStop(const char *logText);
    // Ends the running recording without waiting for the encoder: the file
    // gets its final header or STREAMINFO and is closed.
    void finalizeRecordingNow();
    // Closing while recording: the stop in two phases with a bounded wait.
    void stopRecordingBeforeClose();
    bool recordingFileNameFits(const QString &fileName) const;

    Encoder *m_recordingEncoder = nullptr;
    QThread *m_recordingEncoderThread = nullptr;
    RecordingSink *m_recorder = nullptr;
    bool m_recordingStopRequested = false;
    // The encoder was asked once to end its stream; the end block clears it.
    bool m_recordingStreamEndRequested = false;
    QDateTime m_nextFileSplitTime;
    QMetaObject::Connection m_recordingStopConnection;
    RecordingClock m_recordingClock;
    RecordingSinkFactory m_recordingSinkFactory;
    int m_recordingStopTimeoutMs = kRecordingStopTimeoutMs;
    int m_recordingSinkFailures = 0;


    // ---- remote commands ----
public:
    CommandRouter *commandRouter() const { return m_commandRouter; }
    // The operation of SET GAIN, INC GAIN and DEC GAIN.
    enum GainOp : int { GainSet = 0, GainIncrease = 1, GainDecrease = 2 };
    // A channel word's gain control of the mixer window; null for other words.
    SliderSpinBoxWidget *gainSliderForChannel(const QString &channel) const;
    // A channel word's monitor button; null for MONITOR, MASTER and others.
    QPushButton *monitorButtonForChannel(const QString &channel) const;
    // "A" or "B", blanks around it and case ignored; null for anything else.
    DeckWidget *deckFromParameter(const QString &text) const;
    // "STATUS", "TIME" or "DATA" in any case; false for other texts.
    static bool parseInfoLabelType(const QString &text, SettingsManager::InfoLabelType *type);

private:
    using CommandHandler = void (MainWindow::*)(const QString &command, const QString &parameter);
    static const QHash<QString, CommandHandler> &commandHandlers();
    void replyToCommand(const QString &reply);
    void reportCommandServerFailure(bool deferred, const QString &reason = {});
    void applyChannelMute(APGainNode *node, QPushButton *button, bool mute, const QString &label,
                          const QString &command);
    void handleGainCommand(GainOp op, const QString &command, const QString &parameter);
    void commandQuit(const QString &command, const QString &parameter);
    void commandConnectAll(const QString &command, const QString &parameter);
    void commandDisconnectAll(const QString &command, const QString &parameter);
    void commandConnectStation(const QString &command, const QString &parameter);
    void commandEnableStation(const QString &command, const QString &parameter);
    void commandSetStationView(const QString &command, const QString &parameter);
    void commandSetRecordingView(const QString &command, const QString &parameter);
    void commandStartRecording(const QString &command, const QString &parameter);
    void commandStopRecording(const QString &command, const QString &parameter);
    void commandSplitRecording(const QString &command, const QString &parameter);
    void commandSetSongTitle(const QString &command, const QString &parameter);
    void commandEnableScheduler(const QString &command, const QString &parameter);
    void commandGetSchedulers(const QString &command, const QString &parameter);
    void commandDedicatedMute(const QString &command, const QString &parameter);
    void commandChannelMute(const QString &command, const QString &parameter);
    void commandGain(const QString &command, const QString &parameter);
    void commandSetMonitorSource(const QString &command, const QString &parameter);
    void commandSetInputCrossfader(const QString &command, const QString &parameter);
    void commandDeckTransport(const QString &command, const QString &parameter);
    void commandDeckLive(const QString &command, const QString &parameter);
    void commandDeckCue(const QString &command, const QString &parameter);
    void commandDeckPreListen(const QString &command, const QString &parameter);
    void commandDeckSeekOrVolume(const QString &command, const QString &parameter);
    void commandDeckRepeat(const QString &command, const QString &parameter);
    void commandEjectDeck(const QString &command, const QString &parameter);
    void commandLoadDeck(const QString &command, const QString &parameter);
    void commandTriggerPad(const QString &command, const QString &parameter);
    void commandStopSoundboard(const QString &command, const QString &parameter);
    void commandSoundboardLive(const QString &command, const QString &parameter);
    void commandSoundboardPreListen(const QString &command, const QString &parameter);
    void commandSetSoundboardVolume(const QString &command, const QString &parameter);
    void commandLoadPad(const QString &command, const QString &parameter);


private:
    // ---- settings window hook-up ----
    void hookUpSettingsWindow();
    // Locks the settings window's device controls while on air or recording,
    // and its record file controls while recording; acts on changes only.
    void syncSettingsWindowLocks();
    bool m_settingsAudioLocked = false;
    bool m_settingsRecordLocked = false;
    // ---- stations on air ----
public:
    // Results of the station start and codes of the window's own errors.
    enum ErrorCode : int {
        NoError = 0,
        AudioChainNotReady = 2,
        EncoderFormatUnknown = 4,
        NoStationFound = 5,
        NoStationGiven = 9,
        InvalidEncoderType = 11,
        StationSetupFailed = 12,
        InvalidWavBitDepth = 13,
        NoServerAvailable = 14,
        NoEncoderAvailable = 15,
    };
    using MonitorSelection = ::MonitorSelection;
    using enum ::MonitorSelection;

    ErrorCode startConnectingStreamerWidget(StreamerWidget *station);
    bool checkAudioProcessingChainReady();
    int setupStreamerWidget(StreamerWidget *station);
    void disconnectStreamerWidgets(const QList<StreamerWidget *> &stations);
    void stationStreamEstablished(StreamerWidget *station);
    void stationDisconnected(StreamerWidget *station);
    void sendSongToStation(StreamerWidget *station);
    void fitWindowToStationTable();
    void updateLiveButtons();
    bool isConnectingOrConnected() const { return m_isConnectingOrConnected; }
    // A rebuild of the station table waits while a station is live.
    bool isStreamerTableRebuildPending() const { return m_streamerTableRebuildPending; }

    // The gain node and the mixer's mute button of a channel word; both null
    // for MASTER and unknown words.
    QPair<APGainNode *, QPushButton *> muteTargetForChannel(const QString &channel) const;
    void selectMonitorInput(SettingsManager::AudioSettings audioSettings);
    bool promptUnmuteMonitorIfNeeded();
    MonitorSelection currentMonitorSelection() const;
    void restoreMonitorSelection(int selection);
    void applyCueMonitorState();
    void setOtherAudioMutedForJingle(bool muted);
    bool isJingleMutedGain(const APGainNode *gain) const;
    bool isOtherAudioMutedForJingle() const { return m_otherAudioMutedForJingle; }

    // Asks with a "Do not ask again" box unless askFlag is off; ticking it
    // clears the flag and saves the settings.
    bool askConfirmation(const QString &title, const QString &text, const QString &confirmText,
                         bool &askFlag);
    void prepareSessionIntro(const QList<StreamerWidget *> &stations);
    void maybePlaySessionIntro();
    bool playSessionJingle(const QString &path, SessionJingleKind kind);
    void showSessionJingleOnStations(SessionJingleKind kind);
    void stopSessionJingle();
    void disconnectOutroStations();
    // End of the jingle, from the safety timer or the end of playback; safe to run twice.
    void sessionJingleFinished();
    SessionJingleKind sessionJingleKind() const { return m_sessionJingleKind; }
    // The safety end of the playing jingle; 0 when none runs.
    int sessionJingleTimeout() const { return m_jingleTimer.isActive() ? m_jingleTimer.interval() : 0; }
    bool isIntroStarted() const { return m_introStarted; }
    const QList<QPointer<StreamerWidget>> &outroStations() const { return m_outroStations; }

public slots:
    void encodedDataForStreamingAvailableSlot(const QByteArray &encBuf, Encoder *sender,
                                              void *codecInfo);

private:
    void onLinkClientConnected(const QString &codec, int bitrate, int sampleRate, int channels);
    void onLinkClientDisconnected();
    void onLinkSongTitle(const QString &song);
    void wireStationClient(StreamerWidget *station);
    void onStationConnectionLost(StreamerWidget *station, int state);
    // The station's client, encoder thread and encoder, stopped and deleted.
    void releaseStationObjects(StreamerWidget *station);
    void connectMonitorAndCueHandlers();
    void onMonitorSelectionChanged();
    void onCueChanged(int cueInput, bool on);
    void rebuildStreamerTable();
    // Tab follows the screen: top to bottom, each row left to right, the
    // station panels in their table rows.
    void updateTabOrder();

    SessionJingleKind m_sessionJingleKind = SessionJingleKind::None;
    QList<QPointer<StreamerWidget>> m_introWaitStations;
    QList<QPointer<StreamerWidget>> m_outroStations;
    bool m_introStarted = false;
    bool m_windowFittedOnce = false;
    bool m_streamerTableRebuildPending = false;
    MonitorSelection m_monitorSelectionBeforeCue = MonitorNone;
    bool m_clearingCuesForSelection = false;

    // ---- station display and link settings ----
public:
    void onStationDisplaySettingsChanged();
    void onLinkSettingsChanged();
    void onLoudnessAnalysisStateRequested();

    // ---- status documents, show, crossfade, library and waveform commands ----
public:
    // The GET STATUS document (version 2).
    QJsonObject buildStatusJson() const;
    // The first, flat form of the status (GET STATUS V1).
    QJsonObject buildStatusJsonV1() const;
    // One object per station panel; webRemote adds "scheduled", "jingle", "view".
    QJsonArray stationStatusJson(bool webRemote) const;

private:
    static void addStatusAndShowHandlers(QHash<QString, CommandHandler> &handlers);
    void replyWithJson(const QJsonObject &object);
    void commandGetStatus(const QString &command, const QString &parameter);
    void commandStartShow(const QString &command, const QString &parameter);
    void commandStopShow(const QString &command, const QString &parameter);
    void commandNextTrack(const QString &command, const QString &parameter);
    void commandTogglePauseAfterTrack(const QString &command, const QString &parameter);
    void commandSetCrossfader(const QString &command, const QString &parameter);
    void commandSetAutoCrossfade(const QString &command, const QString &parameter);
    void commandSetCrossfadeDuration(const QString &command, const QString &parameter);
    void commandSetShowOrderOrEnd(const QString &command, const QString &parameter);
    void commandGetShowList(const QString &command, const QString &parameter);
    void commandGetSoundboard(const QString &command, const QString &parameter);
    void commandGetLibrary(const QString &command, const QString &parameter);
    void commandGetShows(const QString &command, const QString &parameter);
    void commandGetDeckWaveform(const QString &command, const QString &parameter);
    void commandAddToShow(const QString &command, const QString &parameter);
    void commandAddTracksToShow(const QString &command, const QString &parameter);
    void commandRemoveFromShow(const QString &command, const QString &parameter);
    void commandLoadShow(const QString &command, const QString &parameter);

    // ---- web remote: its state and pushes, the relay client and pairing ----
public:
    WebRemoteService *webRemote() const { return m_webRemote; }
    WebRemotePairing *webRemotePairing() const { return m_webRemotePairing; }
    bool isRecordingScheduled() const { return m_isRecording == 2; }

private:
    WebRemoteService *m_webRemote = nullptr;
    // Deleted early in the destructor, before the hub it talks to.
    WebRemotePairing *m_webRemotePairing = nullptr;
};
