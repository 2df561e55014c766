#pragma once

#include "audio/AudioChainNodes.h"
#include "audio/AudioProcessorHost.h"
#include "audio/DeviceSetup.h"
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
#include "mainwindow/BroadcastLocks.h"
#include "mainwindow/StartupSequence.h"
#include "remote/NetworkControl.h"
#include "stations/SessionJingleKind.h"
#include "streaming/SongTitleService.h"
#include "streaming/WebAccess.h"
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

class AudioChainService;
class AudioChainWindowBinder;
class DeviceSetup;
class EffectsWindow;
class EncoderBusListeners;
class MeterPoints;
class MixerControls;
class MixerWindow;
class MixerDocking;
class OrvixSourceServer;
class Station;
class AudioProcessor;
class CommandDispatcher;
class CommandRouter;
class AudioStreamBackend;
class MidiInputBackend;
class NetworkCommandServer;
class NetworkControl;
class QPushButton;
class QThread;
class PlayerWindow;
class QuitRequestFilter;
class AudioLossLog;
class RecordingPanel;
class StationTableView;
class SettingsManager;
class MIDICommandHandler;
class MainWindowCommandTarget;
class MainWindowTray;
class KeyringNotice;
class MessageBoxPrompts;
class WindowPrompts;
class RDPSessionFilter;
class ToolBarFit;
class WebManager;
class WebRemotePairing;
class WebRemoteService;
class SignalDetectionActions;
class StartupSequence;
class QUrl;
class NotificationService;
class QJsonObject;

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

    // Chooses a file for export (save true) or import; empty when cancelled.
    using PathChooser = ConfigTransfer::PathChooser;

    explicit MainWindow(const CommandLineArgs &args, QWidget *parent = nullptr);
    ~MainWindow() override;

    const CommandLineArgs &commandLineArgs() const { return m_args; }
    // The log file set up at construction; empty when there is none.
    QString logFilePath() const { return m_startup->logFilePath(); }
    Ui::MainWindow *form() const { return m_ui.get(); }
    MainWindowTray *tray() const { return m_tray.get(); }
    QThread *audioProcessorThread() const { return m_audioHost.thread(); }
    PlayerWindow *playerWindow() const { return m_playerWindow; }
    NetworkCommandServer *commandServer() const { return m_network->server(); }
    DeviceSetup *devices() const { return m_devices.get(); }
    // The device libraries' seams (see DeviceSetup); set before the window is built.
    static void setMidiBackend(MidiInputBackend *backend) { DeviceSetup::setMidiBackend(backend); }
    static void setAudioBackend(AudioStreamBackend *backend) { DeviceSetup::setAudioBackend(backend); }
    bool isClosed() const { return m_closed; }
    bool isRelaunching() const { return m_relaunching; }
    ToolBarFit *toolBarFit() const { return m_toolBarFit.get(); }

    // The arguments a relaunch passes: the program's own without the program
    // path, "-n" and "--new-config", with exactly one "--relaunch".
    static QStringList relaunchArguments(const QStringList &programArguments);

    // The executable a relaunch starts; the program itself unless set.
    void setRelaunchProgram(const QString &program) { m_relaunchProgram = program; }
    // Recording and on-air state as broadcast control keeps it.
    void setStationsActive(bool active)
    {
        m_isConnectingOrConnected = active;
        syncBroadcastLocks();
    }
    void setRecordingState(int state)
    {
        m_recording->setRecordingState(state);
        syncBroadcastLocks();
    }
    bool isRecording() const { return m_recording->recordingStatus() == 1; }
    // The locks follow the on-air and recording state as they are now.
    void syncBroadcastLocks();

    void updateWindowTitle();
    void relaunchApplication();
    // close() unless a close is running or done.
    void requestClose();
    // The close asked for from outside on purpose (QUIT, a termination
    // signal): no question first.
    void closeWithoutAsking();
    void showNoServersMessageBox();

    WebManager *webManager() const { return m_web->webManager(); }
    MIDICommandHandler *midiCommandHandler() const { return m_midiCommandHandler.get(); }
    RDPSessionFilter *rdpSessionFilter() const { return m_rdpSessionFilter; }
    QPushButton *connectAllMidiTarget() const { return m_connectAllMidiButton.get(); }
    QPushButton *recordingMidiTarget() const { return m_recordingMidiButton.get(); }

    using NotificationType = ::NotificationType;
    using enum ::NotificationType;
    void updateSecuritySettings();
    bool isStationPollActive() const { return m_stationPollTimer.isActive(); }
    // Actions nobody at the computer asked for (remote commands, the station
    // poll, start-up and detection actions) run inside this scope: their
    // errors are logged, collected and shown without waiting for a click.
    ActionErrorReporter *actionErrorReporter() { return &m_actionErrors; }
    // The notices and questions of the services, over this window.
    WindowPrompts *prompts() const;

    using EncoderType = ::EncoderBus;
    using enum ::EncoderBus;
    ToolWindows *toolWindows() const { return m_toolWindows.get(); }
    // What the main window does when a tool window reports a change.
    void onServerSettingsChanged();

    // ---- menu actions, player requests and settings reactions ------------
    // Opens web addresses (manual, video page); the desktop's handler unless set.
    using UrlOpener = std::function<bool(const QUrl &)>;
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }
    void exportLogFile();
    ConfigTransfer *configTransfer() const { return m_configTransfer.get(); }
    RestartPrompts *restartPrompts() const { return m_restartPrompts.get(); }

signals:
    void recordingStoppedSignal();
    // The cover the RTMP stations show, when the deck on air changes it.
    void rtmpCoverArtChanged(const QImage &cover);

public slots:
    void setupAudioProcessingChainSlot(SettingsManager::AudioSettings audioSettings,
                                       std::function<void(bool)> callback);
    void on_goLiveButton_clicked();
    void on_goOfflineButton_clicked();
    void on_updateSongButton_clicked();
    void on_startRecordingButton_clicked();
    void on_stopRecordingButton_clicked();
    void on_openRecordingFolderButton_clicked();
    void on_openRecordingSettingsButton_clicked();
    void startRecordingViaShortcut();
    void stopRecordingViaShortcut();
    void oldRecordingShortcutPressed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupForm();
    void setupShortcuts();
    void runStartupActions();
    void showFront();
    void shutDownThreads();
    // The settings window's devices and pages, and the connections between
    // the tool windows, the menu and the player window.
    void connectToolWindows();

    // ---- start-up steps: song sources, MIDI, web remote, session ----------
    void setupMidiCommands();
    void setupWebRemoteHub();
    void connectStartupSignals();
    void setupSessionFilter();

    // ---- menu actions, player requests and settings reactions ------------
    void connectActionsAndReactions();
    void openUrl(const QUrl &url);

    UrlOpener m_urlOpener;

    std::unique_ptr<Ui::MainWindow> m_ui;
    SettingsManager *m_settings = nullptr;
    CommandLineArgs m_args;
    std::unique_ptr<StartupSequence> m_startup;
    KeyringNotice *m_keyringNotice = nullptr;
    std::unique_ptr<DeviceSetup> m_devices;

    std::unique_ptr<MainWindowTray> m_tray;
    QuitRequestFilter *m_quitFilter = nullptr;
    PlayerWindow *m_playerWindow = nullptr;
    AudioProcessorHost m_audioHost;
    std::unique_ptr<NetworkControl> m_network;
    std::unique_ptr<QPushButton> m_connectAllMidiButton;
    std::unique_ptr<QPushButton> m_recordingMidiButton;

    // ---- tool windows (children of the window, made once, shown on demand) ----
    std::unique_ptr<ToolWindows> m_toolWindows;
    QTimer m_stationPollTimer;
    std::unique_ptr<RestartPrompts> m_restartPrompts;
    std::unique_ptr<ConfigTransfer> m_configTransfer;

    bool m_relaunching = false;
    // The first activation has put the focus on the first control.
    bool m_focusPlaced = false;
    // The relaunch asked the player's question already; the close handler
    // must not ask it again.
    bool m_unsavedShowConfirmed = false;

    bool m_confirmClose = true;
    bool m_closing = false;
    bool m_closed = false;
    bool m_isConnectingOrConnected = false;
    std::unique_ptr<ToolBarFit> m_toolBarFit;

    // Before the reporter and the services that ask through them: gone after them.
    std::unique_ptr<MessageBoxPrompts> m_prompts;
    std::unique_ptr<MessageBoxPrompts> m_settingsWindowPrompts;
    ActionErrorReporter m_actionErrors;

    QString m_relaunchProgram;

    // ---- start-up components: HTTP, updates, MIDI, session, detection ------
    std::unique_ptr<WebAccess> m_web;
    std::unique_ptr<MIDICommandHandler> m_midiCommandHandler;
    RDPSessionFilter *m_rdpSessionFilter = nullptr;
    SignalDetectionActions *m_signalDetection = nullptr;

    // ---- audio chain: graph, device streams, effect points, windows, VST3 rack ----------
public:
    using AudioChainNodes = ::AudioChainNodes;

    AudioProcessor *audioProcessor() const { return m_audioHost.processor(); }
    EffectsWindow *effectsWindow() const { return m_effectsWindow; }
    MixerControls *mixerControls() const { return m_mixerControls.get(); }
    MeterPoints *meterPoints() const { return m_meterPoints; }
    MixerWindow *mixerWindow() const { return m_mixerWindow; }
    MixerDocking *mixerDocking() const { return m_mixerDocking; }
    AudioChainService *audioChain() const { return m_audioChain.get(); }
    EncoderBusListeners *busListeners() const { return m_busListeners.get(); }
    const AudioChainNodes &audioChainNodes() const;

private:
    void createEffectsAndMixerWindows();
    // The chain's service, its bus listeners and its window binder, with the
    // hooks that reach the windows.
    void createAudioChain();
    void connectAudioChainHandlers();
    void connectMonitorAndCueHandlers();

    EffectsWindow *m_effectsWindow = nullptr;
    // The mixer's values; outlive the mixer window, which shows them.
    std::unique_ptr<MixerControls> m_mixerControls;
    // The analyses the mixer's and the main meter show; a child made after
    // the form, so it goes after the main meter.
    MeterPoints *m_meterPoints = nullptr;
    MixerWindow *m_mixerWindow = nullptr;
    MixerDocking *m_mixerDocking = nullptr;
    QPointer<OrvixSourceServer> m_orvixSourceServer;
    std::unique_ptr<AudioChainService> m_audioChain;
    std::unique_ptr<EncoderBusListeners> m_busListeners;
    std::unique_ptr<AudioChainWindowBinder> m_chainWindows;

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

private:
    void createBroadcastServices();

    std::unique_ptr<SongTitleService> m_songTitles;
    std::unique_ptr<NotificationService> m_notifications;
    std::unique_ptr<RecordingService> m_recording;
    std::unique_ptr<AudioLossLog> m_audioLossLog;
    std::unique_ptr<RecordingPanel> m_recordingPanel;
    std::unique_ptr<StationTableView> m_stationTableView;
    std::unique_ptr<SchedulerService> m_scheduler;

    // ---- remote commands ----
public:
    CommandRouter *commandRouter() const { return m_network->router(); }
    CommandDispatcher *commandDispatcher() const { return m_commandDispatcher.get(); }
    MainWindowCommandTarget *commandTarget() const { return m_commandTarget.get(); }

private:
    // The adapter reaches private state (the close question) as the
    // handlers did.
    friend class MainWindowCommandTarget;
    std::unique_ptr<MainWindowCommandTarget> m_commandTarget;
    std::unique_ptr<CommandDispatcher> m_commandDispatcher;

    // ---- settings window locks ----
    std::unique_ptr<BroadcastLocks> m_broadcastLocks;

    // ---- stations on air ----
public:
    using ErrorCode = StationService::ErrorCode;
    StationService *stations() const { return m_stations; }
    StationTableView *stationTableView() const { return m_stationTableView.get(); }
    using MonitorSelection = ::MonitorSelection;
    using enum ::MonitorSelection;

    bool isConnectingOrConnected() const { return m_isConnectingOrConnected; }

    // Asks with a "Do not ask again" box unless askFlag is off; ticking it
    // clears the flag and saves the settings.
    bool askConfirmation(const QString &title, const QString &text, const QString &confirmText,
                         bool &askFlag);

private:
    // The stations on air and the link server, with the hooks into the window.
    void setupStations();

    StationService *m_stations = nullptr;

    // ---- web remote: its state and pushes, the relay client and pairing ----
public:
    WebRemoteService *webRemote() const { return m_webRemote; }
    WebRemotePairing *webRemotePairing() const { return m_webRemotePairing; }

private:
    void setupRelayClient();

    WebRemoteService *m_webRemote = nullptr;
    // Deleted early in the destructor, before the hub it talks to.
    WebRemotePairing *m_webRemotePairing = nullptr;
};
