#pragma once

#include "audio/AudioChainNodes.h"
#include "audio/MonitorSelection.h"
#include "settings/NotificationType.h"
#include "broadcast/RecordingService.h"
#include "broadcast/SchedulerService.h"
#include "encoders/EncoderBus.h"
#include "foundation/ActionErrorReporter.h"
#include "mainwindow/ConfigTransfer.h"
#include "mainwindow/RestartPrompts.h"
#include "mainwindow/ToolWindows.h"
#include "foundation/CommandLineArgs.h"
#include "foundation/LastError.h"
#include "settings/SettingsManager.h"
#include "stations/SessionJingleKind.h"
#include "streaming/SongTitleService.h"
#include "stations/StationService.h"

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
class AudioChainService;
class AudioChainWindowBinder;
class AudioDevice;
class EffectsWindow;
class Encoder;
class EncoderBusListeners;
class MixerWindow;
class OrvixSourceServer;
class Streamer;
class StreamerWidget;
class AudioProcessor;
class CommandDispatcher;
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
class MainWindowCommandTarget;
class RDPSessionFilter;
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
class NotificationService;
class RecordingSink;
class DeckWidget;
class SliderSpinBoxWidget;
class QJsonObject;
class VUMeterWidget;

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
    // How long the close handler waits for each thread before leaving it to
    // the process end.
    static constexpr int kThreadStopTimeoutMs = 5000;

    // Chooses a file for export (save true) or import; empty when cancelled.
    using PathChooser = ConfigTransfer::PathChooser;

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

    void setPathChooser(PathChooser chooser) { m_configTransfer->setPathChooser(std::move(chooser)); }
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
        m_recording->setRecordingState(state);
        syncSettingsWindowLocks();
    }
    bool isRecording() const { return m_recording->recordingStatus() == 1; }

    // File menu: prepare an isolated instance directory from this configuration.
    void createInstanceDirectory();
    void updateWindowTitle();
    void measureToolBarMinimumWidth();
    void fitToolBarButtons();
    void relaunchApplication();
    // close() unless a close is running or done.
    void requestClose();
    void showNoServersMessageBox();

    // ---- start-up components, song titles, notifications and the least
    // station and recording slots ------------------------------------------
    SongFromFile *songFromFile() const { return m_songTitles->songFromFile(); }
    SongFromApp *songFromApp() const { return m_songTitles->songFromApp(); }
    SongFromURL *songFromURL() const { return m_songTitles->songFromURL(); }
    SongFromNetwork *songFromNetwork() const { return m_songTitles->songFromNetwork(); }
    SongFromWindowTitle *songFromWindowTitle() const { return m_songTitles->songFromWindowTitle(); }
    SongProtocolWriter *songProtocolWriter() const { return m_songTitles->songProtocolWriter(); }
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
    const QList<StreamerWidget *> &streamerWidgets() const;
    using NotificationType = ::NotificationType;
    using enum ::NotificationType;
    void updateSong(const QString &song);
    void updateSongUpdateSettings();
    void updateSecuritySettings();
    int totalListeners() const;
    void setupSchedulers();
    bool isSchedulerActive() const { return m_scheduler->isSchedulerActive(); }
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
    using EncoderType = ::EncoderBus;
    using enum ::EncoderBus;
    // An encoder made from the named preset for one bus, not yet initialised;
    // null (reported) when it cannot be made. The caller owns it.
    Encoder *setupEncoder(const QString &presetName, EncoderType type);
    // ---- tool windows ----
    // Brings a tool window to the front; with askPassword, a window the
    // settings password protects opens only after the password. False when
    // it stays hidden.
    bool showWindow(QWidget *window, bool askPassword) { return m_toolWindows->showWindow(window, askPassword); }
    ToolWindows *toolWindows() const { return m_toolWindows.get(); }
    SettingsWindow *settingsWindow() const { return m_toolWindows->settingsWindow(); }
    SchedulerWindow *schedulerWindow() const { return m_toolWindows->schedulerWindow(); }
    StreamerWindow *streamerWindow() const { return m_toolWindows->streamerWindow(); }
    ServerWindow *serverWindow() const { return m_toolWindows->serverWindow(); }
    EncoderWindow *encoderWindow() const { return m_toolWindows->encoderWindow(); }
    LicensesWindow *licensesWindow() const { return m_toolWindows->licensesWindow(); }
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

    // ---- menu actions, player requests and settings reactions ------------
    // Opens web addresses (manual, video page); the desktop's handler unless set.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }
    void exportLogFile();
    ConfigTransfer *configTransfer() const { return m_configTransfer.get(); }
    RestartPrompts *restartPrompts() const { return m_restartPrompts.get(); }
    bool isRecordingStopPending() const { return m_recording->isRecordingStopRequested(); }

signals:
    void recordingStoppedSignal();
    // The cover the RTMP stations show, when the deck on air changes it.
    void rtmpCoverArtChanged(const QImage &cover);

public slots:
    void setupAudioProcessingChainSlot(SettingsManager::AudioSettings audioSettings,
                                       std::function<void(bool)> callback);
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
    // After a start on the configured port: a different bound port is saved
    // and named in a notice.
    void applyPortFallback(quint16 bound, int &configured, const QString &title, const QString &text);
    // Makes the port a server really took the configured one and saves it;
    // returns the notice (text with both ports), empty when nothing moved.
    QString adoptBoundPort(quint16 bound, int &configured, const QString &text);
    void runStartupActions();
    void showFront();
    void shutDownThreads();
    // The settings window's devices and pages, and the connections between
    // the tool windows, the menu and the player window.
    void connectToolWindows();

    // ---- start-up steps, least broadcast control, detection and session
    void setupSongSources();
    void setupMidiCommands();
    void setupWebRemoteHub();
    void checkMicrophonePermission();
    void setupMeters();
    void connectStartupSignals();
    void setupSessionFilter();
    void onCheckForUpdatesTriggered();
    void onConnectDisconnectAllTarget();
    void onStartStopRecordingTarget();
    void onSignalDetected();
    void onSilenceDetected();
    void onRdpSessionDisconnected();
    void onRdpSessionConnected();
    void restoreDevicesMissingAtStart();

    // ---- menu actions, player requests and settings reactions ------------
    void connectActionsAndReactions();
    void openUrl(const QUrl &url);
    void onDeckTrackStartedOnAir(const QString &title, const QString &artist);
    void onDuckingSettingsChanged();
    void onBulkLoudnessStarted(int total);
    void onBulkLoudnessFinished(int measuredTotal, int libraryTotal);
    void onCueDetectionStateRequested();
    void onRemoteAccessSettingsChanged();
    void requestRecordingStop();

    UrlOpener m_urlOpener;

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
    std::unique_ptr<ToolWindows> m_toolWindows;
    QTimer m_stationPollTimer;
    std::unique_ptr<RestartPrompts> m_restartPrompts;
    std::unique_ptr<ConfigTransfer> m_configTransfer;

    bool m_relaunching = false;
    // The relaunch asked the player's question already; the close handler
    // must not ask it again.
    bool m_unsavedShowConfirmed = false;

    bool m_confirmClose = true;
    bool m_closing = false;
    bool m_closed = false;
    bool m_isConnectingOrConnected = false;
    int m_toolBarMinimumWidth = 0;
    int m_threadStopTimeoutMs = kThreadStopTimeoutMs;

    ActionErrorReporter m_actionErrors;

    QString m_relaunchProgram;

    // ---- start-up components: song sources, HTTP, updates, MIDI, hub, session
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

    static std::atomic<bool> &audioChainRebuilding();

    AudioProcessor *audioProcessor() const { return m_audioProcessor; }
    EffectsWindow *effectsWindow() const { return m_effectsWindow; }
    MixerWindow *mixerWindow() const { return m_mixerWindow; }
    AudioChainService *audioChain() const { return m_audioChain.get(); }
    const AudioChainNodes &audioChainNodes() const;
    bool isInputCrossFaderAvailable() const;
    // The link source server whose source node each build replaces; held weakly.
    void setOrvixSourceServer(OrvixSourceServer *server);
    void registerStreamingBusEncoder(Encoder *encoder);
    void unregisterStreamingBusEncoder(Encoder *encoder);
    void setRecordingBusEncoder(Encoder *encoder);

public slots:
    // The player window's "Show Mixer" toggle and the menu's mixer entry.
    void setMixerDocked(bool dock);
    void showMixerWindow();
    void restartAudioStreams();

private:
    void createEffectsAndMixerWindows();
    // The chain's service, its bus listeners and its window binder, with the
    // hooks that reach the windows.
    void createAudioChain();
    void connectAudioChainHandlers();
    void connectMonitorAndCueHandlers();
    void applyMixerDocking(bool dock);

    EffectsWindow *m_effectsWindow = nullptr;
    MixerWindow *m_mixerWindow = nullptr;
    QPointer<OrvixSourceServer> m_orvixSourceServer;
    std::unique_ptr<AudioChainService> m_audioChain;
    std::unique_ptr<EncoderBusListeners> m_busListeners;
    std::unique_ptr<AudioChainWindowBinder> m_chainWindows;

    // ---- link server, relay client and station panels ----------------------
    void setupRelayClient();

    // ---- recording, schedules, notifications and song titles ----
public:
    RecordingService *recording() const { return m_recording.get(); }
    SchedulerService *scheduler() const { return m_scheduler.get(); }
    NotificationService *notifications() const { return m_notifications.get(); }
    SongTitleService *songTitles() const { return m_songTitles.get(); }
    using SchedulerAction = SchedulerService::SchedulerAction;
    using enum SchedulerService::SchedulerAction;
    using SchedulerInterval = SchedulerService::SchedulerInterval;
    using enum SchedulerService::SchedulerInterval;
    using PendingShowState = SchedulerService::PendingShowState;
    using enum SchedulerService::PendingShowState;
    int schedulerRevision() const { return m_scheduler->schedulerRevision(); }
    void updatePendingShowStart();
    void resolvePendingShowStart();
    void cancelPendingShowStart(const QString &reason);
    void dropPendingShowStations(const QList<StreamerWidget *> &stations);
    PendingShowState pendingShowState() const { return m_scheduler->pendingShowState(); }
    // The GET SCHEDULERS document.
    QJsonObject schedulersJson() const;
    RecordingSink *recordingSink() const { return m_recording->recordingSink(); }
    int recordingStatus() const { return m_recording->recordingStatus(); }

private:
    void createBroadcastServices();

    std::unique_ptr<SongTitleService> m_songTitles;
    std::unique_ptr<NotificationService> m_notifications;
    std::unique_ptr<RecordingService> m_recording;
    std::unique_ptr<SchedulerService> m_scheduler;


    // ---- remote commands ----
public:
    CommandRouter *commandRouter() const { return m_commandRouter; }
    // A channel word's gain control of the mixer window; null for other words.
    SliderSpinBoxWidget *gainSliderForChannel(const QString &channel) const;
    // A channel word's monitor button; null for MONITOR, MASTER and others.
    QPushButton *monitorButtonForChannel(const QString &channel) const;

private:
    void reportCommandServerFailure(bool deferred, const QString &reason = {});
    // The adapter reaches private state (the close question) as the
    // handlers did.
    friend class MainWindowCommandTarget;
    std::unique_ptr<MainWindowCommandTarget> m_commandTarget;
    std::unique_ptr<CommandDispatcher> m_commandDispatcher;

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
    using ErrorCode = StationService::ErrorCode;
    StationService *stations() const { return m_stations; }
    using MonitorSelection = ::MonitorSelection;
    using enum ::MonitorSelection;

    ErrorCode startConnectingStreamerWidget(StreamerWidget *station);
    bool checkAudioProcessingChainReady();
    void disconnectStreamerWidgets(const QList<StreamerWidget *> &stations);
    void sendSongToStation(StreamerWidget *station);
    bool isConnectingOrConnected() const { return m_isConnectingOrConnected; }

    QPair<APGainNode *, QPushButton *> muteTargetForChannel(const QString &channel) const;
    MonitorSelection currentMonitorSelection() const;
    void setOtherAudioMutedForJingle(bool muted);
    bool isOtherAudioMutedForJingle() const;

    // Asks with a "Do not ask again" box unless askFlag is off; ticking it
    // clears the flag and saves the settings.
    bool askConfirmation(const QString &title, const QString &text, const QString &confirmText,
                         bool &askFlag);
    void prepareSessionIntro(const QList<StreamerWidget *> &stations);
    void stopSessionJingle();
    void disconnectOutroStations();
    // End of the jingle, from the safety timer or the end of playback; safe to run twice.
    void sessionJingleFinished();
    SessionJingleKind sessionJingleKind() const;

private:
    // The stations on air and the link server, with the hooks into the window.
    void setupStations();

    StationService *m_stations = nullptr;

    // ---- station display and link settings ----
public:
    void onLoudnessAnalysisStateRequested();

    // ---- status documents, show, crossfade, library and waveform commands ----
public:
    // The GET STATUS document (version 2).
    QJsonObject buildStatusJson() const;
    // The first, flat form of the status (GET STATUS V1).
    QJsonObject buildStatusJsonV1() const;
    // One object per station panel; webRemote adds "scheduled", "jingle", "view".
    QJsonArray stationStatusJson(bool webRemote) const;

    // ---- web remote: its state and pushes, the relay client and pairing ----
public:
    WebRemoteService *webRemote() const { return m_webRemote; }
    WebRemotePairing *webRemotePairing() const { return m_webRemotePairing; }
    bool isRecordingScheduled() const { return m_recording->recordingStatus() == 2; }

private:
    WebRemoteService *m_webRemote = nullptr;
    // Deleted early in the destructor, before the hub it talks to.
    WebRemotePairing *m_webRemotePairing = nullptr;
};
