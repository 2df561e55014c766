#include "MainWindow.h"

#include "LicensesWindow.h"
#include "MainWindowCommandTarget.h"
#include "QuitRequestFilter.h"
#include "ConfigTransfer.h"
#include "RestartPrompts.h"
#include "ToolWindows.h"
#include "broadcast/SendMail.h"
#include "streaming/UpdateManager.h"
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
#include "audio/APBaseNode.h"
#include "audio/AudioDebugRecorder.h"
#include "audio/AudioDevice.h"
#include "audio/AudioChainService.h"
#include "audio/AudioProcessor.h"
#include "audio/MonitorRouting.h"
#include "effectswindow/AudioChainWindowBinder.h"
#include "encoders/EncoderBusListeners.h"
#include "vst3/Vst3RackService.h"
#include "audio/PortAudioWrapper.h"
#include "audio/PortMIDIWrapper.h"
#include "effects/APCompressorNode.h"
#include "effects/APDuckerNode.h"
#include "effects/APEqualizerNode.h"
#include "effects/APLimiterNode.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "broadcast/RecordingService.h"
#include "broadcast/RecordingSink.h"
#include "broadcast/NotificationService.h"
#include "broadcast/SchedulerService.h"
#include "streaming/SongTitleService.h"
#include "encoders/Encoder.h"
#include "encoders/MP4Muxer.h"
#include "foundation/FileLogger.h"
#include "foundation/InstanceDirectoryCreator.h"
#include "foundation/MicrophonePermission.h"
#include "foundation/UserMessage.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "library/TrackStoreRegistry.h"
#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "platform/PlatformProcess.h"
#include "platform/RDPSessionFilter.h"
#include "player/PlayerWindow.h"
#include "remote/CommandDispatcher.h"
#include "remote/CommandRouter.h"
#include "remote/MIDICommandHandler.h"
#include "remote/MidiCommandSetup.h"
#include "remote/NetworkCommandServer.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"
#include "stations/SchedulerWindow.h"
#include "stations/SessionJingles.h"
#include "stations/StationTable.h"
#include "stations/StreamerWidget.h"
#include "stations/StreamerWindow.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/Icecast.h"
#include "streaming/OrvixSrtStreamer.h"
#include "streaming/RtmpStreamer.h"
#include "streaming/Shoutcast.h"
#include "streaming/SongFromApp.h"
#include "streaming/SongFromFile.h"
#include "streaming/SongFromNetwork.h"
#include "streaming/SongFromURL.h"
#include "streaming/SongFromWindowTitle.h"
#include "streaming/SongProtocolWriter.h"
#include "streaming/WebManager.h"
#include "webremote/WebRemoteHub.h"
#include "webremote/WebRemotePairing.h"
#include "webremote/WebRemoteRelayClient.h"
#include "webremote/WebRemoteService.h"
#include "ui_MainWindow.h"
#include "widgets/Announcer.h"
#include "widgets/ClickableLabel.h"
#include "sources/APFileSourceNode.h"
#include "sources/APSrtSourceNode.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3PluginHost.h"
#include "widgets/CompMeterWidget.h"
#include "widgets/VUMeterWidget.h"
#include "widgets/DeckWidget.h"
#include "remote/RemoteStatusJson.h"
#include "widgets/FloatSlider.h"
#include "widgets/SliderSpinBoxWidget.h"
#include "widgets/SoundboardWidget.h"

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QScreen>
#include <QScopedValueRollback>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QDateTime>
#include <QDesktopServices>
#include <QDebug>
#include <QDesktopServices>
#include <QHostInfo>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <climits>
#include <iterator>
#include <array>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A tool button reads its action's text, which breaks into two lines on the
// bar; a screen reader gets it as one.
void nameToolBarButtons(QToolBar *bar)
{
    for (QAction *action : bar->actions()) {
        if (QWidget *button = action->isSeparator() ? nullptr : bar->widgetForAction(action))
            button->setAccessibleName(action->text().simplified());
    }
}

constexpr qint64 kLogRestartSize = 5242880;

std::function<bool()> &shiftKeyProbe()
{
    static std::function<bool()> probe = [] {
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    };
    return probe;
}

void terminateNow(int code)
{
    PlatformProcess::terminateNow(code);
}

MidiInputBackend *s_midiBackend = nullptr;
QString s_updateSiteUrl;
std::function<int()> s_microphoneStatusProbe;
AudioStreamBackend *s_audioBackend = nullptr;

std::function<void(int)> &immediateExit()
{
    static std::function<void(int)> exit = terminateNow;
    return exit;
}

// Copies its arguments and shows the box once the event loop runs; boxes
// posted together open in posting order.
void showDeferredWarning(QWidget *parent, const QString &title, const QString &text,
                         const std::function<void()> &followUp)
{
    QPointer<QWidget> guard(parent);
    QTimer::singleShot(0, parent, [guard, title, text, followUp] {
        // Without a screen nobody could close the box: the text goes to
        // standard error instead.
        UserMessage::warning(guard, title, text);
        if (followUp)
            followUp();
    });
}

// The relaunched instance gets none of this process's descriptors: while it
// is started, every one above the standard streams is closed on exec; the
// toolkit's detached start does not run a child modifier on this version.
class CloseOnExecScope
{
public:
    CloseOnExecScope()
    {
        const long limit = std::min<long>(::sysconf(_SC_OPEN_MAX), 1L << 16);
        for (int fd = 3; fd < limit; ++fd) {
            const int flags = ::fcntl(fd, F_GETFD);
            if (flags >= 0 && !(flags & FD_CLOEXEC) && ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0)
                m_changed.append(fd);
        }
    }
    ~CloseOnExecScope()
    {
        for (int fd : m_changed) {
            const int flags = ::fcntl(fd, F_GETFD);
            if (flags >= 0)
                ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
        }
    }
    CloseOnExecScope(const CloseOnExecScope &) = delete;
    CloseOnExecScope &operator=(const CloseOnExecScope &) = delete;

private:
    QList<int> m_changed;
};

} // namespace

MainWindow::MainWindow(const CommandLineArgs &args, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_settings(SettingsManager::instance())
    , m_debugRecorder(AudioDebugRecorder::instance())
    , m_args(args)
    , m_relaunchProgram(QCoreApplication::applicationFilePath())
{
    clearLastError();
    m_actionErrors.setDialogParent(this);
    m_stationPollTimer.stop();
    m_restartPrompts = std::make_unique<RestartPrompts>(this, m_settings, [this] { relaunchApplication(); });
    m_configTransfer = std::make_unique<ConfigTransfer>(
        this, m_settings,
        ConfigTransfer::Hooks{[this] { return m_isConnectingOrConnected || isRecording(); },
                              [this] { relaunchApplication(); }});
    m_connectAllMidiButton = std::make_unique<QPushButton>();
    m_recordingMidiButton = std::make_unique<QPushButton>();

    m_quitFilter = new QuitRequestFilter(this);
    qApp->installEventFilter(m_quitFilter);

    setupForm();
    m_settings->setInstanceDirectory(m_args.instanceDirectory);
    setupLogFile();
    logStartLines();
    warnAboutCleanedPaths();
    // Once per process, before any mail; never cleaned up here, since a send
    // may still run on its worker when the window goes.
    if (!SendMail::globalInit())
        qWarning() << "The e-mail library could not be initialised";
    setupSettings();
    checkLibraryFolder();
    if (m_args.instanceDirectory.isEmpty())
        migrateLibraryDatabase();
    setupLibraryPaths();
    if (m_settings->miscSettings.rememberWindowGeometry)
        Util::setWindowGeometry(this, m_settings->miscSettings.windowGeometry);

    m_toolWindows = std::make_unique<ToolWindows>(
        this, m_settings,
        ToolWindows::Hooks{[this] { return m_isConnectingOrConnected; }, [this] { return isRecording(); },
                           [this] {
                               if (m_webRemotePairing)
                                   m_webRemotePairing->relayClient()->retryNow();
                           }});
    m_toolWindows->createManagers();
    m_playerWindow = new PlayerWindow();
    createEffectsAndMixerWindows();
    createAudioChain();
    m_toolWindows->createCreditsWindow();
    createBroadcastServices();
    setupSongSources();
    setupTrayIcon();
    if (m_settings->miscSettings.stayOnTop) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    updateSongUpdateSettings();
    m_songTitles->applySongProtocolSettings();
    setupMidiCommands();

    setupCommandServer();
    setupWebRemoteHub();
    setupRelayClient();
    setupStations();
    checkMicrophonePermission();
    setupAudioDevices();
    setupMidi();
    connectToolWindows();
    connectActionsAndReactions();
    connectStartupSignals();
    setupAudioProcessor();
    setupAudioProcessingChainSlot(m_settings->audioSettings, {});
    connectAudioChainHandlers();

    connect(m_ui->exportConfigAction, &QAction::triggered, this, [this] { m_configTransfer->exportConfigFile(); });
    connect(m_ui->importConfigAction, &QAction::triggered, this, [this] { m_configTransfer->importConfigFile(); });
    connect(m_ui->createInstanceDirectoryAction, &QAction::triggered, this,
            &MainWindow::createInstanceDirectory);

    setupShortcuts();
    updateSecuritySettings();
    setupMeters();
    m_ui->allListenersLabel->hide();
    m_ui->allListenersCountLabel->hide();

    QPointer<MainWindow> self(this);
    QTimer::singleShot(100, [self] {
        if (self)
            self->runStartupActions();
    });
    m_stationPollTimer.start(500);
    if (m_settings->miscSettings.checkForUpdates)
        m_updateManager->checkForUpdates(false);
    updateWindowTitle();
    setupSchedulers();
    setupSessionFilter();
    showFront();
    m_rdpSessionFilter->registerForRDPSessionNotifications(quintptr(winId()));
    if (m_settings->serverSettingsList.isEmpty()) {
        QTimer::singleShot(500, [self] {
            if (self && !self->m_closed)
                self->showNoServersMessageBox();
        });
    }
}

MainWindow::~MainWindow()
{
    qDebug() << "MainWindow::~MainWindow";
    // Without a close event (the event loop ended another way) the threads and
    // device wrappers are still ours to stop and free.
    m_recording->finalizeRecordingNow();
    shutDownThreads();
    // The relay client talks to the hub: it goes first.
    delete m_webRemotePairing;
    m_webRemotePairing = nullptr;
    LibraryManager::instance()->close();
    if (m_rdpSessionFilter) {
        m_rdpSessionFilter->unregisterRDPSessionNotifications(quintptr(winId()));
        qApp->removeNativeEventFilter(m_rdpSessionFilter);
    }
    qApp->removeEventFilter(m_quitFilter);
    delete m_playerWindow;
    m_playerWindow = nullptr;
    delete m_mixerWindow;
    m_mixerWindow = nullptr;
}

// ---- form and title --------------------------------------------------------

void MainWindow::setupForm()
{
    m_ui->setupUi(this);
    Util::convertFontsToPixelSize(this);
    m_ui->mainLUFSLabel->setAutoFillBackground(true);
    QFont toolFont = m_ui->toolBar->font();
    toolFont.setPixelSize(11);
    m_ui->toolBar->setFont(toolFont);
    for (QAction *action : m_ui->toolBar->actions()) {
        if (action->isSeparator())
            continue;
        if (QWidget *button = m_ui->toolBar->widgetForAction(action))
            button->setFont(toolFont);
    }
    m_ui->toolBar->ensurePolished();
    nameToolBarButtons(m_ui->toolBar);
    measureToolBarMinimumWidth();
}

void MainWindow::updateWindowTitle()
{
    const QString custom = m_settings->miscSettings.customWindowTitle;
    setWindowTitle(custom.isEmpty() ? QStringLiteral("ORVIX ") + QLatin1String(kVersion) : custom);
    if (m_trayIcon)
        m_trayIcon->setToolTip(windowTitle());
}

void MainWindow::setupTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(this);
    m_trayIcon->setIcon(QIcon(QStringLiteral(":/images/images/orvix_icon.png")));
    // Without a tray (offscreen, some desktops) the icon stays an object
    // only: its tool tip and menu are kept for when one appears.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->setVisible(true);
    m_trayMenu = std::make_unique<QMenu>();
    QAction *showAction = m_trayMenu->addAction(
        tr("Show", "Tray menu: bring the main window to the front"));
    QAction *quitAction = m_trayMenu->addAction(tr("Quit"));
    connect(showAction, &QAction::triggered, this, &MainWindow::showFront);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    m_trayIcon->setContextMenu(m_trayMenu.get());
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    showFront();
            });
}

void MainWindow::showFront()
{
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::setupShortcuts()
{
    using Slot = void (MainWindow::*)();
    const QList<QPair<QKeySequence, QPair<Slot, QPushButton *>>> entries = {
        {QKeySequence(QStringLiteral("Ctrl+Shift+C")), {&MainWindow::connectAllViaShortcut, m_ui->goLiveButton}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+D")), {&MainWindow::disconnectAllViaShortcut, m_ui->goOfflineButton}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+R")), {&MainWindow::startRecordingViaShortcut, m_ui->startRecordingButton}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+S")), {&MainWindow::stopRecordingViaShortcut, m_ui->stopRecordingButton}},
        {QKeySequence(QStringLiteral("Ctrl+R")), {&MainWindow::oldRecordingShortcutPressed, nullptr}},
    };
    for (const auto &entry : entries) {
        auto *shortcut = new QShortcut(entry.first, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, entry.second.first);
        m_shortcuts.append(shortcut);
        QPushButton *button = entry.second.second;
        if (!button)
            continue;
        const QString tip = button->toolTip().isEmpty() ? button->text().trimmed() : button->toolTip();
        button->setToolTip(QStringLiteral("%1 (%2)").arg(tip, entry.first.toString(QKeySequence::NativeText)));
    }
}

// ---- tool windows -----------------------------------------------------------

void MainWindow::connectToolWindows()
{
    settingsWindow()->setMIDICommandHandler(m_midiCommandHandler.get());
    settingsWindow()->setPortAudioWrapper(m_audioWrapper);
    settingsWindow()->setPortMIDIWrapper(m_midiWrapper);
    settingsWindow()->setSettingsWidgets();

    connect(m_ui->mainSettingsAction, &QAction::triggered, this,
            [this] { showWindow(settingsWindow(), true); });
    connect(m_ui->schedulerAction, &QAction::triggered, this,
            [this] { showWindow(schedulerWindow(), true); });
    connect(m_ui->streamerManagerAction, &QAction::triggered, this, [this] { m_toolWindows->openStationManager(); });
    connect(m_ui->serverManagerAction, &QAction::triggered, this, [this] { m_toolWindows->openServerManager(); });
    connect(m_ui->encoderManagerAction, &QAction::triggered, this, [this] { m_toolWindows->openEncoderManager(); });
    connect(m_ui->playerAction, &QAction::triggered, this,
            [this] { showWindow(m_playerWindow, false); });
    connect(m_playerWindow, &PlayerWindow::openPlayerSettingsRequested, this, [this] {
        if (showWindow(settingsWindow(), true))
            settingsWindow()->setCurrentPage(SettingsWindow::AudioPlayerPage);
    });
    connect(m_playerWindow, &PlayerWindow::showMainWindowRequested, this,
            [this] { showWindow(this, false); });
    connect(m_ui->creditsAndLicensesAction, &QAction::triggered, this,
            [this] { showWindow(licensesWindow(), false); });
    connect(settingsWindow(), &SettingsWindow::customWindowTitleSettingsChangedSignal, this,
            &MainWindow::updateWindowTitle);

    connect(streamerWindow(), &StreamerWindow::streamerSettingsChangedSignal, this,
            &MainWindow::onStreamerSettingsChanged);
    connect(streamerWindow(), &StreamerWindow::streamerSettingsChangedSignal, schedulerWindow(),
            &SchedulerWindow::updateStreamerListSlot);
    connect(streamerWindow(), &StreamerWindow::openServerManagerButtonClicked, this,
            [this](int index) { m_toolWindows->openServerManagerAt(index); });
    connect(streamerWindow(), &StreamerWindow::openEncoderManagerButtonClicked, this,
            [this](int index) { m_toolWindows->openEncoderManagerAt(index); });
    connect(serverWindow(), &ServerWindow::serverSettingsChangedSignal, this,
            &MainWindow::onServerSettingsChanged);
    connect(serverWindow(), &ServerWindow::serversRenamedSignal, streamerWindow(),
            &StreamerWindow::serversRenamedSlot);
    connect(serverWindow(), &ServerWindow::serverSettingsChangedSignal, streamerWindow(),
            &StreamerWindow::updateServerListSlot);
    connect(encoderWindow(), &EncoderWindow::encodersRenamedSignal, streamerWindow(),
            &StreamerWindow::encodersRenamedSlot);
    connect(encoderWindow(), &EncoderWindow::encoderSettingsChangedSignal, streamerWindow(),
            &StreamerWindow::updateEncoderListSlot);
    connect(schedulerWindow(), &SchedulerWindow::schedulerSettingsChangedSignal, this,
            &MainWindow::onSchedulerSettingsChanged);
    connect(encoderWindow(), &EncoderWindow::encoderSettingsChangedSignal, this,
            &MainWindow::onEncoderSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::recordingFileSplitNowSignal, this,
            &MainWindow::onRecordingFileSplitNow);
    connect(settingsWindow(), &SettingsWindow::runRecordingsCleanUpSignal, this,
            &MainWindow::onRunRecordingsCleanUp);
    connect(encoderWindow(), &EncoderWindow::encoderSettingsChangedSignal, settingsWindow(),
            &SettingsWindow::updateRecordEncoderList);
    connect(settingsWindow(), &SettingsWindow::editEncoderButtonClicked, this,
            [this](int index) { m_toolWindows->openEncoderManagerAt(index); });

    // The library, loudness and cue requests between the settings and the player.
    connect(settingsWindow(), &SettingsWindow::libraryPathChangedSignal, m_playerWindow,
            &PlayerWindow::onLibraryPathChangedSlot);
    connect(settingsWindow(), &SettingsWindow::cleanupLibraryRequestedSignal, m_playerWindow,
            &PlayerWindow::onLibraryPathChangedSlot);
    connect(settingsWindow(), &SettingsWindow::settingsChanged, m_playerWindow,
            &PlayerWindow::onNormalizationSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::settingsChanged, m_playerWindow,
            &PlayerWindow::onSilenceSkipSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::analyzeAllLoudnessRequested, m_playerWindow,
            &PlayerWindow::startBulkLoudnessAnalysis);
    connect(settingsWindow(), &SettingsWindow::cancelAnalyzeAllLoudnessRequested, m_playerWindow,
            &PlayerWindow::stopBulkLoudnessAnalysis);
    connect(m_playerWindow, &PlayerWindow::bulkLoudnessProgress, settingsWindow(),
            &SettingsWindow::setLoudnessAnalysisProgress);
    connect(settingsWindow(), &SettingsWindow::updateLoadedTracksCuesRequested, m_playerWindow,
            &PlayerWindow::updateLoadedTracksCues);
    connect(settingsWindow(), &SettingsWindow::resetAllStartEndCuesRequested, m_playerWindow,
            &PlayerWindow::resetAllStartEndCuesToAutomatic);
    connect(m_playerWindow, &PlayerWindow::loadedTracksCueStateChanged, settingsWindow(),
            &SettingsWindow::setLoadedTracksNeedCueUpdate);

    connect(settingsWindow(), &SettingsWindow::audioSignalDetectionSettingsChangedSignal, this,
            &MainWindow::onSignalDetectionSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::vuMeterSettingsChangedSignal, this,
            &MainWindow::onVuMeterSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::securitySettingsChangedSignal, this,
            &MainWindow::onSecuritySettingsChanged);
    connect(settingsWindow(), &SettingsWindow::stayOnTopSettingsChangedSignal, this,
            &MainWindow::onStayOnTopSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::logLevelSettingsChangedSignal, this,
            &MainWindow::onLogLevelSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::meterFillStyleSettingsChangedSignal, this,
            &MainWindow::onMeterFillStyleSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::uiScaleSettingsChangedSignal, this,
            [this] { m_restartPrompts->onUiScaleSettingsChanged(); });
    connect(settingsWindow(), &SettingsWindow::themeSettingsChangedSignal, this,
            [this] { m_restartPrompts->onThemeSettingsChanged(); });
    connect(settingsWindow(), &SettingsWindow::languageSettingsChangedSignal, this,
            [this] { m_restartPrompts->onLanguageSettingsChanged(); });
    connect(settingsWindow(), &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal, m_stations,
            &StationService::onStationDisplaySettingsChanged);
    connect(settingsWindow(), &SettingsWindow::orvixLinkSettingsChangedSignal, m_stations->link(),
            &LinkServerService::onLinkSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::loudnessAnalysisStateRequested, this,
            &MainWindow::onLoudnessAnalysisStateRequested);
    hookUpSettingsWindow();
}

void MainWindow::onStreamerSettingsChanged()
{
    m_stations->table()->populateStreamerTable();
}

void MainWindow::onServerSettingsChanged()
{
    // A single station without a server takes the only one there is.
    if (streamerWidgets().size() != 1 || !streamerWidgets().first()->serverName().isEmpty())
        return;
    StreamerWidget *station = streamerWidgets().first();
    const auto &servers = m_settings->serverSettingsList;
    if (servers.size() == 1) {
        station->setServerName(servers.first().name);
        if (!m_settings->stationSettingsList.isEmpty())
            m_settings->stationSettingsList.first().serverName = servers.first().name;
    } else if (servers.size() >= 2) {
        Util::actionMessageBox(tr("Error"),
                               tr("No server selected for station %1.\nPlease select a server before "
                                  "going live.")
                                   .arg(station->name()),
                               tr("Open Station Manager"),
                               [this] { showWindow(streamerWindow(), true); });
    }
}

void MainWindow::onEncoderSettingsChanged()
{
    // The record page's list follows through its own connection; nothing
    // else here depends on the presets yet.
    qDebug() << "Encoder presets changed";
}

void MainWindow::onSchedulerSettingsChanged()
{
    setupSchedulers();
}

void MainWindow::onRecordingFileSplitNow()
{
    m_recording->requestFileSplit();
}

void MainWindow::onRunRecordingsCleanUp()
{
    m_recording->runRecordingsCleanUp(true);
}

void MainWindow::onSignalDetectionSettingsChanged()
{
    const SettingsManager::AudioSettings &audio = m_settings->audioSettings;
    VUMeterWidget *meter = m_ui->mainVUMeter;
    meter->setSignalThresholdDb(int(audio.signalThreshold));
    meter->setSilenceThresholdDb(int(audio.silenceThreshold));
    meter->setSignalDurationSeconds(audio.signalDuration);
    meter->setSilenceDurationSeconds(audio.silenceDuration);
    meter->resetSignalDetection();
}

void MainWindow::onVuMeterSettingsChanged()
{
    const bool show = m_settings->miscSettings.showShortTermLUFS;
    m_ui->mainVUMeter->setLufsEnabled(show);
    m_ui->mainLUFSLabel->setVisible(show);
}

void MainWindow::onSecuritySettingsChanged()
{
    updateSecuritySettings();
}

void MainWindow::onStayOnTopSettingsChanged()
{
    setWindowFlag(Qt::WindowStaysOnTopHint, m_settings->miscSettings.stayOnTop);
    show();
}

void MainWindow::onLogLevelSettingsChanged()
{
    FileLogger::setLogLevel(LogLevel(m_settings->miscSettings.logLevel));
}

void MainWindow::onMeterFillStyleSettingsChanged()
{
    VUMeterWidget::setSegmentedBars(m_settings->miscSettings.meterFillStyle);
}

// ---- start-up ---------------------------------------------------------------

void MainWindow::createInstanceDirectory()
{
    InstanceDirectoryCreator::createInstanceDirectory(this);
}

void MainWindow::setShiftKeyProbe(std::function<bool()> probe)
{
    shiftKeyProbe() = std::move(probe);
}

void MainWindow::setImmediateExit(std::function<void(int)> exit)
{
    immediateExit() = exit ? std::move(exit) : terminateNow;
}

void MainWindow::warnAboutCleanedPaths()
{
    const QString config = Util::removeInvisibleCharacters(m_args.configFilePathRaw);
    if (config != m_args.configFilePathRaw) {
        qWarning().noquote() << "Command line config path contained invisible formatting characters "
                                "and was sanitized from"
                             << m_args.configFilePathRaw << "to" << config;
    }
    const QString directory = Util::removeInvisibleCharacters(m_args.instanceDirectoryRaw);
    if (directory != m_args.instanceDirectoryRaw) {
        qWarning().noquote() << "Command line instance directory contained invisible formatting "
                                "characters and was sanitized from"
                             << m_args.instanceDirectoryRaw << "to" << directory;
    }
}

QString MainWindow::logFolder(const QString &instanceDirectory)
{
    if (!instanceDirectory.isEmpty())
        return QDir(instanceDirectory).filePath(QStringLiteral("logs"));
    const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (local.isEmpty())
        return {};
    return QDir::cleanPath(local + QStringLiteral("/../logs"));
}

void MainWindow::setupLogFile()
{
    const QString title = tr("Warning");
    QString path;
    const QString folder = logFolder(m_args.instanceDirectory);
    const bool existed = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (folder.isEmpty()) {
        showDeferredWarning(this, title, tr("Cannot resolve directory for storing logs."), {});
    } else if (!existed && !QDir().mkpath(folder)) {
        showDeferredWarning(this, title, tr("Cannot create directory for storing logs."), {});
    } else {
        // Logs name hosts, stations and files: a folder made here is the user's only.
        if (!existed)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = folder + QStringLiteral("/ORVIX.log");
    }
    if (path.isEmpty()) {
        showDeferredWarning(this, title, tr("Log file path is empty. Log will not be saved."), {});
        return;
    }

    qDebug().noquote() << "Initializing log file" << path;
    // No rotation: a log that reached 5 MiB starts again empty.
    const QFileInfo existing(path);
    const bool append = !(existing.exists() && existing.size() >= kLogRestartSize);
    const int result = FileLogger::init(path, append, LOG_DEBUG, true);
    if (result != FileLogger::InitOk) {
        showDeferredWarning(this, title,
                            tr("Cannot initialize log file %1. Log will not be saved (%2).")
                                .arg(Util::toDisplayPath(path))
                                .arg(result),
                            {});
        return;
    }
    m_logFilePath = path;
}

void MainWindow::logStartLines()
{
    qInfo().noquote() << "Starting" << QStringLiteral("ORVIX %1").arg(QLatin1String(kVersion)) << "at"
                      << QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    // The toolkit version this build was compiled against.
    qInfo().noquote() << QStringLiteral("Operating System: %1 (%2)")
                             .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture())
                      + QStringLiteral("Qt Version: %1").arg(QLatin1String(QT_VERSION_STR));
}

void MainWindow::setupSettings()
{
    SettingsManager *store = m_settings;
    QString path;
    if (!m_args.instanceDirectory.isEmpty())
        path = QDir(m_args.instanceDirectory).filePath(QStringLiteral("ORVIX.ini"));
    else
        path = m_args.configFilePath;
    SettingsManager::ErrorCode result = store->init(path);

    if (shiftKeyProbe() && shiftKeyProbe()()) {
        Util::actionMessageBox(tr("Info"),
                               tr("The Shift key was pressed during startup.\n\nDo you want to create "
                                  "a new config file?\n\nThis will overwrite the existing config file!"),
                               tr("Create New Config File"), [this] { m_args.newConfig = true; });
    }

    // An unusable location leaves the store without a file: it runs on its
    // defaults. A file that failed to parse (SettingsInitError) is still read.
    const bool located = result == SettingsManager::SettingsOk
                         || result == SettingsManager::SettingsInitError;
    if (located && m_args.newConfig) {
        qDebug().noquote() << "Creating new default config file";
        result = store->setDefaultSettings();
        if (result == SettingsManager::SettingsOk)
            result = store->saveToFile();
    } else if (located) {
        result = store->loadFromFile();
    }
    if (result != SettingsManager::SettingsOk) {
        // The store keeps an unreadable file as it is; the user has to know why
        // changes are not being saved.
        showDeferredWarning(this, tr("Warning"),
                            tr("The settings could not be loaded or saved:\n%1")
                                .arg(store->getLastErrorMessage()),
                            {});
    }
    FileLogger::setLogLevel(LogLevel(std::clamp(store->miscSettings.logLevel, int(LOG_FATAL),
                                                int(LOG_DEBUG))));
    VUMeterWidget::setSegmentedBars(store->miscSettings.meterFillStyle);
    m_restartPrompts->rememberStartupValues();
}

void MainWindow::checkLibraryFolder()
{
    QString &folder = m_settings->playerSettings.trackStorePath;
    if (folder.isEmpty())
        return;
    const bool instance = !m_args.instanceDirectory.isEmpty();
    const QString tryAgain = tr("Try again");
    const QString locate = tr("Locate library...");
    const QString continueWithout = tr("Continue without it");
    const QString startNew = tr("Start new library");
    const QString closeOrvix = tr("Close ORVIX");
    while (!QFileInfo(folder).isDir()) {
        const QString text =
            tr("The Audio Player library could not be found.\n\nThe configured library folder is not "
               "available:\n\n%1\n\n")
                .arg(QDir::toNativeSeparators(folder))
            + (instance ? tr("If your library is on an external drive, connect it and choose \"Try "
                             "again\" or \"Locate library\". You can also continue without it: tracks "
                             "that were copied into the library cannot be played until the folder is "
                             "available again.")
                        : tr("If your library is on an external drive, connect it and choose \"Try "
                             "again\" or \"Locate library\". You can also start a new, empty library "
                             "in the default location."));
        QString answer;
        Util::multiButtonMessageBox(tr("Audio Player library not found"), text,
                                    {tryAgain, locate, instance ? continueWithout : startNew, closeOrvix},
                                    [&answer](const QString &clicked) { answer = clicked; }, nullptr);
        if (answer == tryAgain)
            continue;
        if (answer == locate) {
            const QString chosen = QFileDialog::getExistingDirectory(this, tr("Locate library folder"),
                                                                     QString(), QFileDialog::ShowDirsOnly);
            if (chosen.isEmpty())
                continue;
            folder = QFileInfo(chosen).absoluteFilePath();
            m_settings->saveToFile();
            return;
        }
        if (answer == closeOrvix) {
            immediateExit()(0);
            return;
        }
        if (answer == continueWithout)
            return;
        folder = LibraryManager::defaultTrackStorePath();
        m_settings->saveToFile();
        return;
    }
}

void MainWindow::migrateLibraryDatabase()
{
    const QString trackStore = m_settings->playerSettings.trackStorePath.isEmpty()
                                   ? LibraryManager::defaultTrackStorePath()
                                   : m_settings->playerSettings.trackStorePath;
    const QString oldPath = QFileInfo(QDir(m_settings->getDefaultConfigDirectory())
                                          .filePath(QLatin1String(LibraryManager::DatabaseFileName)))
                                .absoluteFilePath();
    const QString newPath =
        QFileInfo(QDir(trackStore).filePath(QLatin1String(LibraryManager::DatabaseFileName))).absoluteFilePath();
    if (!QFileInfo::exists(oldPath) || oldPath == newPath || QFileInfo::exists(newPath))
        return;
    QDir().mkpath(trackStore);
    if (!QFile::copy(oldPath, newPath))
        qWarning().noquote() << "Failed to copy library database from" << oldPath << "to" << newPath;
}

void MainWindow::setupLibraryPaths()
{
    QString dbFolder = Util::toForwardSlashes(m_settings->getTrackStoreDirectory());
    if (dbFolder.endsWith(QLatin1Char('/')))
        dbFolder.chop(1);
    LibraryManager *library = LibraryManager::instance();
    library->setDbFolder(dbFolder);
    // An instance keeps its copies in its own folder; one made before that kept
    // them in the default folder, and keeps that folder by name from now on.
    const QString instance = m_settings->getInstanceDirectory();
    if (!instance.isEmpty() && m_settings->playerSettings.trackStorePath.isEmpty()) {
        const QString database = library->databaseFilePath();
        const QString shared = LibraryManager::defaultTrackStorePath();
        if (!TrackStoreRegistry::holdsCopiesOf(database, m_settings->getTrackStorePath())
            && TrackStoreRegistry::holdsCopiesOf(database, shared)) {
            qInfo().noquote() << "The library of this instance keeps its copied files in" << shared;
            m_settings->playerSettings.trackStorePath = shared;
            m_settings->saveToFile();
        }
    }
    library->setTrackStorePath(m_settings->getTrackStorePath());
}

void MainWindow::setupAudioProcessor()
{
    m_audioProcessorThread = new QThread();
    m_audioProcessorThread->setObjectName(QStringLiteral("Audio Processor Thread"));
    m_audioProcessor = new AudioProcessor(m_settings->audioSettings.globalAudioBufferDuration);
    m_audioProcessor->moveToThread(m_audioProcessorThread);
    m_audioProcessorThread->start(QThread::TimeCriticalPriority);
}

void MainWindow::setMidiBackend(MidiInputBackend *backend)
{
    s_midiBackend = backend;
}

void MainWindow::setAudioBackend(AudioStreamBackend *backend)
{
    s_audioBackend = backend;
}

void MainWindow::setupAudioDevices()
{
    auto &audio = m_settings->audioSettings;
    m_audioWrapper = new PortAudioWrapper(float(audio.globalAudioBufferDuration), nullptr, s_audioBackend);
    m_audioWrapper->setEnableASIO(audio.enableASIO);
    m_audioWrapper->setIncludeDirectSound(audio.includeDirectSound);
    m_audioWrapper->setProbeCacheFile(m_settings->getAudioDeviceCachePath());
    m_audioWrapper->init();
    m_audioWrapper->evalAvailableDevices(false, false);
    m_audioWrapper->printProbeCache();
    const struct {
        QString *name;
        int kind;
        const char *text;
    } checks[] = {
        {&audio.input1.name, 0, QT_TR_NOOP("Audio device %1 for audio input 1 could not be found.")},
        {&audio.input2.name, 0, QT_TR_NOOP("Audio device %1 for audio input 2 could not be found.")},
        {&audio.monitor.name, 1, QT_TR_NOOP("Audio device %1 for monitor output could not be found.")},
    };
    for (const auto &check : checks) {
        if (check.name->isEmpty() || m_audioWrapper->getDevice(*check.name, check.kind))
            continue;
        showDeferredWarning(this, tr("Warning"), tr(check.text).arg(*check.name), {});
        // In memory only, like the MIDI device.
        m_devicesMissingAtStart.append({check.name, *check.name, QString()});
        check.name->clear();
    }
}

void MainWindow::setupMidi()
{
    m_midiWrapper = new PortMIDIWrapper(nullptr, s_midiBackend);
    m_midiWrapper->evalAvailableDevices();
    QString &name = m_settings->midiControlSettings.deviceName;
    if (name == QLatin1String("None"))
        return;
    if (m_midiWrapper->getDeviceId(name) == -1) {
        showDeferredWarning(this, tr("Warning"), tr("MIDI device %1 could not be found.").arg(name), {});
        // In memory only: the file keeps the name for when the device is back.
        m_devicesMissingAtStart.append({&name, name, QStringLiteral("None")});
        name = QStringLiteral("None");
        return;
    }
    m_midiWrapper->openDevice(name);
}

void MainWindow::setupCommandServer()
{
    m_commandRouter = new CommandRouter(this);
    connect(m_commandRouter, &CommandRouter::executeCommandSignal, m_commandDispatcher.get(),
            &CommandDispatcher::networkCommandReceivedSlot, Qt::DirectConnection);
    connect(m_commandDispatcher.get(), &CommandDispatcher::networkCommandResponseSignal,
            m_commandRouter, &CommandRouter::commandResponseSlot, Qt::DirectConnection);
    m_commandServer = std::make_unique<NetworkCommandServer>();
    m_commandServer->setCommandRouter(m_commandRouter);
    m_commandServer->setStatusPublisher(m_commandDispatcher->statusPublisher());
    m_commandDispatcher->registerNetworkCommands(m_commandRouter);
    auto &network = m_settings->networkControlSettings;
    if (network.allowFrom == QLatin1String("Disabled"))
        return;
    if (network.port < 0 || network.port > 65535) {
        // Only a hand-edited file holds such a port; cut to 16 bits it would
        // name another one.
        reportCommandServerFailure(true, tr("The port %1 is not a valid port number.").arg(network.port));
        return;
    }
    if (!m_commandServer->start(quint16(network.port), network.allowFrom)) {
        reportCommandServerFailure(true);
        return;
    }
    const int configured = network.port;
    applyPortFallback(m_commandServer->boundPort(), network.port, tr("Network Command Server"),
                      tr("Network command server bound to port %1 because the port %2 was busy."));
    if (network.port != configured && settingsWindow())
        settingsWindow()->refreshRemoteAccessPortSlot();
}

void MainWindow::applyPortFallback(quint16 bound, int &configured, const QString &title,
                                   const QString &text)
{
    const QString notice = adoptBoundPort(bound, configured, text);
    if (!notice.isEmpty())
        showDeferredWarning(this, title, notice, {});
}

QString MainWindow::adoptBoundPort(quint16 bound, int &configured, const QString &text)
{
    if (bound == 0 || int(bound) == configured)
        return {};
    const int wanted = configured;
    configured = bound;
    QString notice = text.arg(bound).arg(wanted);
    // The server runs on the new port either way; the user must know the
    // file still names the old one.
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        qWarning().noquote() << "The new port could not be saved:" << m_settings->getLastErrorMessage();
        notice += QLatin1String("\n\n") + tr("The settings could not be saved.");
    }
    return notice;
}

void MainWindow::runStartupActions()
{
    if (m_closed)
        return;
    enterUnattendedScope();
    if (m_settings->recordSettings.startRecordingOnAppLaunch)
        on_startRecordingButton_clicked();
    if (m_settings->streamSettings.startOnAppLaunch)
        on_goLiveButton_clicked();
    leaveUnattendedScope();
    qInfo().noquote() << "Start-up finished";
}

void MainWindow::showNoServersMessageBox()
{
    if (m_actionErrors.isUnattended())
        return;
    QMessageBox box(QMessageBox::Information, tr("No servers configured"),
                    tr("In order to go live you need to add a server in the Server Manager first."),
                    QMessageBox::NoButton, this);
    QPushButton *openButton = box.addButton(tr("Open Server Manager"), QMessageBox::AcceptRole);
    box.addButton(tr("Close"), QMessageBox::RejectRole);
    box.setDefaultButton(openButton);
    if (!UserMessage::canShowDialogs()) {
        qInfo().noquote() << box.windowTitle() + QStringLiteral(": ") + box.text();
        return;
    }
    box.exec();
    if (box.clickedButton() == openButton)
        showWindow(serverWindow(), true);
}

// ---- toolbar ----------------------------------------------------------------

void MainWindow::measureToolBarMinimumWidth()
{
    QToolBar *bar = m_ui ? m_ui->toolBar : nullptr;
    if (!bar || !bar->layout())
        return;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        if (QWidget *button = bar->widgetForAction(action))
            button->setMinimumWidth(0);
    }
    bar->layout()->invalidate();
    const int width = bar->layout()->sizeHint().width();
    if (width <= 0)
        return;
    m_toolBarMinimumWidth = width;
    bar->setMinimumWidth(width);
    const int beyond = std::max(0, this->width() - bar->width());
    if (minimumWidth() < width + beyond)
        setMinimumWidth(width + beyond);
}

void MainWindow::fitToolBarButtons()
{
    QToolBar *bar = m_ui ? m_ui->toolBar : nullptr;
    if (!bar || !bar->layout())
        return;
    QList<QToolButton *> buttons;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            buttons.append(button);
    }
    if (buttons.isEmpty())
        return;
    for (QToolButton *button : buttons)
        button->setMinimumWidth(0);
    bar->layout()->invalidate();
    const int hint = bar->layout()->sizeHint().width();
    const int spare = bar->width() - hint;
    if (spare <= 0) {
        bar->setMinimumWidth(std::max(hint, m_toolBarMinimumWidth));
        return;
    }
    const int n = int(buttons.size());
    for (int i = 0; i < n; ++i)
        buttons[i]->setMinimumWidth(buttons[i]->sizeHint().width() + spare / n + (i < spare % n ? 1 : 0));
}

void MainWindow::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Without a tray a hidden window could not be found again.
        if (isMinimized() && m_settings->miscSettings.minimizeToTray
            && QSystemTrayIcon::isSystemTrayAvailable())
            QTimer::singleShot(0, this, &QWidget::hide);
        break;
    case QEvent::LanguageChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
        if (m_ui)
            nameToolBarButtons(m_ui->toolBar);
        measureToolBarMinimumWidth();
        fitToolBarButtons();
        break;
    default:
        break;
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitToolBarButtons();
}

// ---- closing ----------------------------------------------------------------

void MainWindow::requestClose()
{
    if (!m_closing && !m_closed)
        close();
}

bool MainWindow::stopThread(QThread *thread, int timeoutMs)
{
    if (!thread)
        return true;
    thread->quit();
    if (thread->wait(QDeadlineTimer(timeoutMs)))
        return true;
    qWarning().noquote() << "Thread" << thread->objectName() << "did not finish within" << timeoutMs
                         << "ms; it is left to the end of the process";
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const bool wasClosing = m_closing;
    m_closing = true;
    if (m_closed) {
        event->accept();
        m_closing = wasClosing;
        return;
    }

    if (m_confirmClose) {
        const int mode = m_settings->miscSettings.confirmOnCloseMode;
        QString title;
        QString text;
        if (m_isConnectingOrConnected && (mode == 1 || mode == 2)) {
            title = tr("Streaming");
            text = tr("Streaming is still active. Do you really want to close ORVIX?");
        } else if (isRecording() && (mode == 1 || mode == 2)) {
            title = tr("Recording");
            text = tr("Recording is still active. Do you really want to close ORVIX?");
        } else if (mode == 2) {
            title = tr("Close ORVIX");
            text = tr("Do you really want to close ORVIX?");
        }
        if (!title.isEmpty()) {
            const QString keep = tr("No, keep ORVIX running");
            Util::multiButtonMessageBox(title, text, {keep, tr("Yes, close ORVIX")},
                                        [event, keep](const QString &clicked) {
                                            if (clicked == keep) {
                                                event->ignore();
                                                qDebug() << "Close event ignored";
                                            }
                                        },
                                        nullptr);
        }
    }
    if (!event->isAccepted()) {
        m_closing = wasClosing;
        return;
    }
    if (m_playerWindow && !m_unsavedShowConfirmed && !m_playerWindow->confirmUnsavedShow()) {
        event->ignore();
        m_closing = wasClosing;
        return;
    }

    // The recording ends while audio still flows, so that its file closes complete.
    m_recording->stopRecordingBeforeClose();
    m_settings->miscSettings.windowGeometry = Util::getWindowGeometry(this);
    m_audioChain->vst3Rack()->persistAllPluginStates();
    m_chainWindows->persistWindows();
    restoreDevicesMissingAtStart();
    if (m_playerWindow)
        m_playerWindow->storePlayerSettings();
    // Written before the audio chain closes: a device whose server went away
    // can hold the close up, and the session's settings must not wait on it.
    m_settings->saveToFile();
    m_audioChain->close();
    // Station encoder threads end before the process does.
    for (StreamerWidget *station : std::as_const(streamerWidgets()))
        m_stations->releaseStationObjects(station);
    closeWebRemoteSessions();
    m_stations->link()->stopLinkServer();
    m_settings->saveToFile();
    shutDownThreads();
    // The stations are gone: their state poll has nothing left to follow.
    m_stationPollTimer.stop();
    if (m_settings->recordSettings.deleteRecordingsOlderThanDaysEnabled)
        m_recording->runRecordingsCleanUp(false);
    if (m_playerWindow)
        m_playerWindow->hide();
    qDebug() << "Main window closed";

    m_closed = true;
    event->accept();
    QMainWindow::closeEvent(event);
    QMetaObject::invokeMethod(
        qApp,
        [] {
            QApplication::closeAllWindows();
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    m_closing = wasClosing;
}

void MainWindow::shutDownThreads()
{
    // The decks and the sound board hold the chain's nodes: they let go
    // before the processor deletes them.
    if (m_playerWindow && m_audioProcessor) {
        m_playerWindow->attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr);
        m_playerWindow->attachSoundboardNodes(nullptr, nullptr, nullptr, nullptr, nullptr);
        m_playerWindow->setPreviewNodes(nullptr, nullptr);
    }
    if (m_audioProcessorThread) {
        // Freed on its own thread as that one finishes, so the nodes' timers
        // are stopped where they run.
        QPointer<AudioProcessor> processor = m_audioProcessor;
        if (processor)
            processor->deleteOnOwnThread();
        if (stopThread(m_audioProcessorThread, m_threadStopTimeoutMs)) {
            delete processor.data();
            delete m_audioProcessorThread;
        }
        // A thread still running keeps its processor: deleting either under
        // it would crash; the process end takes both.
        m_audioProcessor = nullptr;
        m_audioProcessorThread = nullptr;
    }
    // Shuts the audio library down and closes the MIDI devices; only after
    // the audio thread has stopped. The settings window lives on until the
    // process ends and must not reach them afterwards.
    if (settingsWindow()) {
        settingsWindow()->setPortAudioWrapper(nullptr);
        settingsWindow()->setPortMIDIWrapper(nullptr);
    }
    delete m_audioWrapper;
    m_audioWrapper = nullptr;
    delete m_midiWrapper;
    m_midiWrapper = nullptr;
}

// ---- relaunch ---------------------------------------------------------------

QStringList MainWindow::relaunchArguments(const QStringList &programArguments)
{
    QStringList arguments = programArguments.mid(1);
    arguments.removeAll(QStringLiteral("--relaunch"));
    arguments.removeAll(QStringLiteral("-relaunch"));
    arguments.append(QStringLiteral("--relaunch"));
    // The new instance must load the settings this one just saved.
    arguments.removeAll(QStringLiteral("-n"));
    arguments.removeAll(QStringLiteral("--new-config"));
    return arguments;
}

void MainWindow::relaunchApplication()
{
    if (m_relaunching)
        return;
    // The questions that can still cancel come before anything starts: a
    // cancel leaves this instance running as it was, servers included.
    if (m_playerWindow && !m_playerWindow->confirmUnsavedShow()) {
        qInfo() << "Relaunch cancelled";
        return;
    }
    m_relaunching = true;
    m_unsavedShowConfirmed = true;
    m_settings->saveToFile();

    const QStringList arguments = relaunchArguments(QCoreApplication::arguments());

    QProcess process;
    process.setProgram(m_relaunchProgram);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    bool started = false;
    {
        const CloseOnExecScope closeOnExec;
        started = process.startDetached();
    }
    if (!started) {
        m_unsavedShowConfirmed = false;
        QMessageBox::warning(this, tr("Restart required"),
                             tr("ORVIX could not restart automatically.\n\nPlease quit and start it "
                                "again to apply the changes."));
        return;
    }
    qInfo().noquote() << "Relaunching" << m_relaunchProgram << arguments.join(QLatin1Char(' '));
    // The new instance needs the command port while this one still closes.
    m_commandServer->stop();
    m_stations->link()->stopLinkServer();
    closeWebRemoteSessions();
    m_confirmClose = false;
    close();
}

// ---- start-up components --------------------------------------------------

void MainWindow::setUpdateSiteUrl(const QString &url)
{
    s_updateSiteUrl = url;
}

void MainWindow::setMicrophoneStatusProbe(std::function<int()> probe)
{
    s_microphoneStatusProbe = std::move(probe);
}

void MainWindow::setupSongSources()
{
    m_webManager = std::make_unique<WebManager>();
    m_webManager->setUserAgent(QLatin1String(kVersion));
    m_updateManager = s_updateSiteUrl.isEmpty() ? std::make_unique<UpdateManager>()
                                                : std::make_unique<UpdateManager>(s_updateSiteUrl);
}

void MainWindow::setupMidiCommands()
{
    // The remote side reaches the windows through one adapter: the MIDI
    // commands' widgets here, the command dispatcher once the router is up.
    m_commandTarget = std::make_unique<MainWindowCommandTarget>(this);
    m_commandDispatcher
        = std::make_unique<CommandDispatcher>(*m_commandTarget, m_settings, actionErrorReporter());
    m_midiCommandHandler = std::make_unique<MIDICommandHandler>();
    MidiCommandSetup::registerCommands(*m_midiCommandHandler,
        m_settings->midiControlSettings.MIDICommands, m_commandTarget->midiBindings());
}

void MainWindow::checkMicrophonePermission()
{
    const int status = s_microphoneStatusProbe ? s_microphoneStatusProbe() : microphonePermissionStatus();
    static const char *const names[] = {"Undetermined", "Granted", "Denied"};
    const QString text = s_microphoneStatusProbe
                             ? QLatin1String(status >= 0 && status <= 2 ? names[status] : "Unknown")
                             : microphonePermissionStatusText();
    qInfo().noquote() << "Microphone Permission Status:" << text;
    if (status == 0) {
        requestMicrophonePermission();
    } else if (status == 2) {
        showDeferredWarning(this, tr("Microphone Permission Required"),
                            tr("ORVIX needs microphone permission to use audio devices.\n\nPlease grant "
                               "microphone permission in the system settings to use the application."),
                            {});
    }
}

void MainWindow::connectStartupSignals()
{
    m_ui->streamerTable->setAttribute(Qt::WA_StyledBackground, true);
    m_ui->streamerTable->setStyleSheet(
        QStringLiteral("QTableWidget#streamerTable {   background-color: transparent;}"));
    m_ui->mainVUMeter->setAttribute(Qt::WA_StyledBackground, true);
    m_ui->mainVUMeter->setStyleSheet(QString());
    m_ui->mainVUMeter->setMeterStyle(2);
    m_ui->mainVUMeter->setScaleSide(1);

    // Each MIDI message is handled after the poll that produced it.
    connect(m_midiWrapper, &PortMIDIWrapper::newMIDIMessageSignal, m_midiCommandHandler.get(),
            &MIDICommandHandler::commandHandlerSlot, Qt::QueuedConnection);
    connect(m_playerWindow, &PlayerWindow::connectAllRequested, this, &MainWindow::on_goLiveButton_clicked);
    connect(m_playerWindow, &PlayerWindow::disconnectAllRequested, this, &MainWindow::on_goOfflineButton_clicked);
    connect(m_ui->checkForUpdatesAction, &QAction::triggered, this, &MainWindow::onCheckForUpdatesTriggered);

    m_ui->streamerTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_stations->table()->populateStreamerTable();
    connect(m_ui->currentSongLineEdit, &QLineEdit::returnPressed, this, &MainWindow::on_updateSongButton_clicked);
    m_ui->recordingPathLabel->clear();
    connect(m_ui->recordingInfoLabel, &ClickableLabel::clicked, m_recording.get(),
            &RecordingService::onRecordingInfoLabelClicked);
    m_ui->recordingInfoLabel->setNameLabel(m_ui->recordingInfoDescriptionLabel);

    connect(m_connectAllMidiButton.get(), &QPushButton::clicked, this, &MainWindow::onConnectDisconnectAllTarget);
    connect(m_recordingMidiButton.get(), &QPushButton::clicked, this, &MainWindow::onStartStopRecordingTarget);
    connect(&m_stationPollTimer, &QTimer::timeout, m_stations, &StationService::pollTick);
}

void MainWindow::setupMeters()
{
    const auto &audio = m_settings->audioSettings;
    VUMeterWidget *meter = m_ui->mainVUMeter;
    meter->setSignalThresholdDb(audio.signalThreshold);
    meter->setSilenceThresholdDb(audio.silenceThreshold);
    meter->setSignalDurationSeconds(audio.signalDuration);
    meter->setSilenceDurationSeconds(audio.silenceDuration);
    connect(meter, &VUMeterWidget::signalDetected, this, &MainWindow::onSignalDetected);
    connect(meter, &VUMeterWidget::silenceDetected, this, &MainWindow::onSilenceDetected);
}

void MainWindow::setupSessionFilter()
{
    m_rdpSessionFilter = new RDPSessionFilter(this);
    qApp->installNativeEventFilter(m_rdpSessionFilter);
    connect(m_rdpSessionFilter, &RDPSessionFilter::rdpSessionDisconnectedSignal, this,
            &MainWindow::onRdpSessionDisconnected);
    connect(m_rdpSessionFilter, &RDPSessionFilter::rdpSessionConnectedSignal, this,
            &MainWindow::onRdpSessionConnected);
}

void MainWindow::updateSecuritySettings()
{
    const auto &security = m_settings->securitySettings;
    QList<QSslError::SslError> allowed;
    if (security.allowSelfSignedCertificates)
        allowed.append(QSslError::SelfSignedCertificate);
    if (security.allowExpiredCertificates)
        allowed.append(QSslError::CertificateExpired);
    if (security.allowHostnameMismatch)
        allowed.append(QSslError::HostNameMismatch);
    if (!m_webManager->setCaFileAndDirectory(security.caCertFile, security.caCertFolder))
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to set CA file and directory"), 17, LOG_WARNING);
    m_webManager->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
    m_webManager->setAllowedSslErrors(allowed);
    songFromURL()->setCaFileAndDirectory(security.caCertFile, security.caCertFolder);
    songFromURL()->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
    songFromURL()->setAllowedSslErrors(allowed);
    if (settingsWindow())
        settingsWindow()->copySslSettings(m_webManager.get());
}

void MainWindow::closeWebRemoteSessions()
{
    if (m_webRemotePairing)
        m_webRemotePairing->closeSessions();
}

// ---- song titles and notifications --------------------------------------------

void MainWindow::on_updateSongButton_clicked()
{
    qDebug().noquote() << "Update song button clicked";
    updateSong(m_ui->currentSongLineEdit->text());
}

// ---- stations and recording (least: they log) ------------------------------

// ---- audio chain: graph, device streams, effect points, windows, VST3 rack ---------------

std::atomic<bool> &MainWindow::audioChainRebuilding()
{
    return AudioChainService::audioChainRebuilding();
}

const MainWindow::AudioChainNodes &MainWindow::audioChainNodes() const
{
    return m_audioChain->nodes();
}

bool MainWindow::isInputCrossFaderAvailable() const
{
    return m_audioChain->isInputCrossFaderAvailable();
}

void MainWindow::createAudioChain()
{
    AudioChainService::Hooks hooks;
    hooks.keepPlayerState = [this]() -> std::function<void()> {
        if (!m_playerWindow)
            return [] {};
        return [this, states = m_playerWindow->captureDeckStates()] {
            if (m_playerWindow)
                m_playerWindow->restoreDeckStates(states);
        };
    };
    hooks.detachPlayer = [this] {
        if (m_playerWindow) {
            m_playerWindow->attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr);
            m_playerWindow->attachSoundboardNodes(nullptr, nullptr, nullptr, nullptr, nullptr);
            m_playerWindow->setPreviewNodes(nullptr, nullptr);
        }
    };
    hooks.attachPlayer = [this] {
        const AudioChainNodes &c = m_audioChain->nodes();
        if (m_playerWindow) {
            m_playerWindow->attachDeckNodes(c.deckASource, c.deckAGain, c.deckBSource, c.deckBGain,
                c.deckASignalSink, c.deckBSignalSink, c.deckACrossfadeGain, c.deckBCrossfadeGain,
                c.deckANormalizationGain, c.deckBNormalizationGain);
            m_playerWindow->attachSoundboardNodes(c.soundboardSource, c.soundboardGain,
                c.soundboardSignalSink, c.soundboardOnAirGain, c.soundboardNormalizationGain);
            m_playerWindow->setPreviewNodes(c.previewSource, c.previewGain);
            m_playerWindow->onNormalizationSettingsChanged();
        }
    };
    hooks.playerChainStarted = [this] {
        if (m_playerWindow && m_playerWindow->libraryTrackCount() == 0)
            m_playerWindow->applyPlayerSettings();
    };
    hooks.endSessionJingle = [this] {
        const bool outroWasPlaying = sessionJingleKind() == SessionJingleKind::Outro;
        stopSessionJingle();
        if (outroWasPlaying)
            disconnectOutroStations();
    };
    // Connected once: the previous build's connection goes first.
    hooks.watchInputChannels = [this](int input) {
        if (!settingsWindow())
            return;
        AudioChainService *chain = m_audioChain.get();
        if (input == 1) {
            disconnect(settingsWindow(), &SettingsWindow::audioInput1ChannelChangedSignal, chain, nullptr);
            connect(settingsWindow(), &SettingsWindow::audioInput1ChannelChangedSignal, chain,
                    &AudioChainService::applyInput1ChannelMapping);
        } else {
            disconnect(settingsWindow(), &SettingsWindow::audioInput2ChannelChangedSignal, chain, nullptr);
            connect(settingsWindow(), &SettingsWindow::audioInput2ChannelChangedSignal, chain,
                    &AudioChainService::applyInput2ChannelMapping);
        }
    };
    hooks.watchMonitorChannels = [this] {
        if (!settingsWindow())
            return;
        AudioChainService *chain = m_audioChain.get();
        disconnect(settingsWindow(), &SettingsWindow::audioMonitorChannelChangedSignal, chain, nullptr);
        connect(settingsWindow(), &SettingsWindow::audioMonitorChannelChangedSignal, chain,
                &AudioChainService::applyMonitorChannelMapping);
    };
    hooks.connectMonitorAndCue = [this] { connectMonitorAndCueHandlers(); };
    hooks.connectWindows = [this](int sampleRate) { m_chainWindows->connectWindows(sampleRate); };
    hooks.connectMixerStrips = [this] { m_chainWindows->connectMixerStrips(); };
    hooks.detachCrossFader = [this] { m_chainWindows->detachCrossFader(); };
    // The text the window's build has always logged.
    hooks.reportStartFailure = [this](const QString &message) {
        setLastError(QStringLiteral("MainWindow::setupAudioProcessingChainSlot: ") + message, 8,
                     LOG_CRITICAL);
    };
    hooks.attachBusListeners = [this] { m_busListeners->attach(); };
    hooks.streamingBusBusy = [this] { return m_busListeners->isStreamingBusBusy(); };
    hooks.recordingBusBusy = [this] { return m_busListeners->isRecordingBusBusy(); };
    hooks.linkClientConnected = [this] {
        return m_orvixSourceServer && m_orvixSourceServer->isClientConnected();
    };
    hooks.setLinkSourceNode = [this](APSrtSourceNode *node) {
        if (m_orvixSourceServer)
            m_orvixSourceServer->setSourceNode(node);
    };

    MonitorRouting::Hooks monitor;
    monitor.hasMixer = [this] { return m_chainWindows->hasMixer(); };
    monitor.muteButton = [this](const QString &channel) { return m_chainWindows->muteButton(channel); };
    monitor.clearMonitorSelection = [this] { m_chainWindows->clearMonitorSelection(); };
    monitor.setMonitorMuted = [this](bool muted) { m_chainWindows->setMonitorMuted(muted); };
    monitor.selectMonitor = [this](MonitorSelection selection) {
        m_chainWindows->selectMonitor(selection);
    };
    monitor.hasPlayer = [this] { return m_playerWindow != nullptr; };
    monitor.clearAllCues = [this] { m_playerWindow->clearAllCues(); };
    monitor.activeCueCount = [this] { return m_playerWindow->activeCueCount(); };
    monitor.isAnyCueActive = [this] { return m_playerWindow->isAnyCueActive(); };
    monitor.isCueActive = [this](int cueInput) {
        return cueInput <= 1 ? m_playerWindow->isDeckCueActive(cueInput)
                             : m_playerWindow->isSoundboardCueActive();
    };
    monitor.releaseCue = [this](int cueInput) {
        if (cueInput <= 1)
            m_playerWindow->setDeckCue(cueInput, false);
        else if (cueInput == 2)
            m_playerWindow->setSoundboardCue(false);
        else
            m_playerWindow->setPreviewCueActive(false);
    };

    Vst3RackService::Hooks rack;
    rack.showRack = [this](APVst3FxNode *node) { m_chainWindows->showRack(node); };
    rack.detachRack = [this] { m_chainWindows->detachRack(); };
    rack.refreshRack = [this] { m_chainWindows->refreshRack(); };

    m_audioChain = std::make_unique<AudioChainService>(m_settings, m_audioProcessor, m_audioWrapper,
        &m_actionErrors, this, std::move(hooks), std::move(monitor), std::move(rack));
    m_busListeners = std::make_unique<EncoderBusListeners>(m_audioChain->nodes());
    AudioChainWindowBinder::Hooks windows;
    // While the relay client is active the remote is sent the stream's loudness.
    windows.relayActive = [this] { return m_webRemotePairing && m_webRemotePairing->isRelayActive(); };
    windows.monitorDeviceAvailable = [this](bool available) {
        if (m_playerWindow)
            m_playerWindow->setMonitorDeviceAvailable(available);
    };
    m_chainWindows = std::make_unique<AudioChainWindowBinder>(m_audioChain.get(), m_settings,
        m_effectsWindow, m_mixerWindow, m_ui->mainVUMeter, m_ui->mainLUFSLabel, std::move(windows));
}

void MainWindow::createEffectsAndMixerWindows()
{
    m_effectsWindow = new EffectsWindow(this);
    m_mixerWindow = new MixerWindow();
    if (!m_settings->playerSettings.mixerDocked)
        return;
    QTimer::singleShot(0, this, [this] {
        applyMixerDocking(true);
        if (m_playerWindow)
            m_playerWindow->setShowMixerChecked(true);
    });
}

void MainWindow::applyMixerDocking(bool dock)
{
    if (!m_mixerWindow || !m_playerWindow)
        return;
    if (dock) {
        m_mixerWindow->hide();
        m_mixerWindow->saveWindowGeometry();
        m_mixerWindow->setCompactMode(true);
        m_playerWindow->dockMixer(m_mixerWindow->takeMixerWidget());
    } else {
        if (m_playerWindow->undockMixer())
            m_mixerWindow->restoreMixerWidget();
        m_mixerWindow->setCompactMode(false);
    }
    m_settings->playerSettings.mixerDocked = dock;
    m_playerWindow->setShowMixerChecked(dock);
}

void MainWindow::setMixerDocked(bool dock)
{
    if (!m_mixerWindow || !m_playerWindow)
        return;
    if (dock == m_settings->playerSettings.mixerDocked && dock == m_mixerWindow->isDocked()) {
        m_playerWindow->setShowMixerChecked(dock);
        return;
    }
    if (dock && m_settings->isProtected(SettingsManager::ProtectMixer)
        && !PasswordDialog::checkPassword(this)) {
        m_playerWindow->setShowMixerChecked(false);
        return;
    }
    applyMixerDocking(dock);
}

void MainWindow::showMixerWindow()
{
    if (!m_mixerWindow)
        return;
    if (!m_settings->playerSettings.mixerDocked) {
        showWindow(m_mixerWindow, true);
        return;
    }
    if (m_playerWindow) {
        showWindow(m_playerWindow, false);
        m_playerWindow->showMixerDock();
    }
    UserMessage::information(this, tr("Mixer"),
        tr("The Mixer is currently docked inside the Audio Player window.\n\nTo use "
           "it as a separate window instead, uncheck \"Show Mixer\" in the Audio "
           "Player's View menu."));
}

void MainWindow::connectAudioChainHandlers()
{
    if (settingsWindow())
        connect(settingsWindow(), &SettingsWindow::audioDeviceSettingsChangedSignal, this,
                &MainWindow::setupAudioProcessingChainSlot);
    connect(m_ui->mixerAction, &QAction::triggered, this, &MainWindow::showMixerWindow);
    connect(m_ui->effectsAction, &QAction::triggered, this,
        [this] { showWindow(m_effectsWindow, true); });
    if (m_playerWindow) {
        connect(m_playerWindow, &PlayerWindow::mixerDockToggled, this, &MainWindow::setMixerDocked);
        connect(
            m_playerWindow, &PlayerWindow::showMixerRequested, this, &MainWindow::showMixerWindow);
    }
    connect(m_effectsWindow, &EffectsWindow::audioDeviceSettingsChangedSignal, this,
        &MainWindow::setupAudioProcessingChainSlot);
    m_chainWindows->connectRackRequests();
    connect(m_ui->mainVUMeter, &VUMeterWidget::lufsUpdated, this,
        [this](float lufs) { m_ui->mainLUFSLabel->setText(VUMeterWidget::lufsText(lufs)); });
}

void MainWindow::registerStreamingBusEncoder(Encoder *encoder)
{
    m_busListeners->registerStreamingBusEncoder(encoder);
}

void MainWindow::unregisterStreamingBusEncoder(Encoder *encoder)
{
    m_busListeners->unregisterStreamingBusEncoder(encoder);
}

void MainWindow::setRecordingBusEncoder(Encoder *encoder)
{
    m_busListeners->setRecordingBusEncoder(encoder);
}

void MainWindow::setOrvixSourceServer(OrvixSourceServer *server)
{
    m_orvixSourceServer = server;
}

void MainWindow::setupAudioProcessingChainSlot(
    SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback)
{
    auto *senderWidget = qobject_cast<QWidget *>(sender());
    m_audioChain->build(std::move(audioSettings), std::move(callback), senderWidget ? senderWidget : this);
}

void MainWindow::on_openRecordingSettingsButton_clicked()
{
    if (showWindow(settingsWindow(), true))
        settingsWindow()->setCurrentPage(SettingsWindow::RecordPage);
}

void MainWindow::reportActionError(const QString &error, const QString &title, const QString &message,
                                   const QString &actionText, const std::function<void()> &action)
{
    m_actionErrors.report(error, title, message, actionText, action);
}

void MainWindow::onCheckForUpdatesTriggered()
{
    m_updateManager->checkForUpdates(true);
}

void MainWindow::onConnectDisconnectAllTarget()
{
    if (!m_ui->goOfflineButton->isEnabled())
        on_goLiveButton_clicked();
    else
        on_goOfflineButton_clicked();
}

void MainWindow::onStartStopRecordingTarget()
{
    if (!m_ui->stopRecordingButton->isEnabled())
        on_startRecordingButton_clicked();
    else
        requestRecordingStop();
}

void MainWindow::onSignalDetected()
{
    qDebug().noquote() << "Signal detected";
    enterUnattendedScope();
    if (m_settings->streamSettings.startStreamingOnSignalDetection)
        on_goLiveButton_clicked();
    if (m_settings->recordSettings.startRecordingOnSignalDetection)
        on_startRecordingButton_clicked();
    if (m_settings->notificationSettings.sendMailWhenSignalDetected)
        sendMailNotification(SignalDetected);
    if (m_settings->notificationSettings.openURLWhenSignalDetected)
        requestURLNotification(SignalDetected);
    leaveUnattendedScope();
}

void MainWindow::onSilenceDetected()
{
    qDebug().noquote() << "Silence detected";
    // Silence matters to a listener only while something goes out.
    if (isRecording() || m_isConnectingOrConnected)
        announceForAccessibility(this, tr("Silence detected"), Announcer::Assertive);
    if (m_settings->streamSettings.stopStreamingOnSilenceDetection)
        on_goOfflineButton_clicked();
    if (m_settings->recordSettings.stopRecordingOnSilenceDetection)
        requestRecordingStop();
    if (m_settings->notificationSettings.sendMailWhenSilenceDetected)
        sendMailNotification(SilenceDetected);
    if (m_settings->notificationSettings.openURLWhenSilenceDetected)
        requestURLNotification(SilenceDetected);
}

void MainWindow::onRdpSessionDisconnected()
{
    qDebug().noquote() << "RDP session disconnected - restarting audio streams in 1000ms...";
    QTimer::singleShot(1000, this, &MainWindow::restartAudioStreams);
}

void MainWindow::onRdpSessionConnected()
{
    qDebug().noquote() << "RDP session connected - restarting audio streams in 1000ms...";
    QTimer::singleShot(1000, this, &MainWindow::restartAudioStreams);
}

void MainWindow::restartAudioStreams()
{
    m_audioChain->restartAudioStreams();
}

void MainWindow::restoreDevicesMissingAtStart()
{
    // A device that was unplugged at start is named again in the file the
    // close writes, unless the user chose another one meanwhile: one start
    // without the device must not lose its setting.
    for (const MissingDevice &device : std::as_const(m_devicesMissingAtStart)) {
        if (*device.setting == device.clearedTo)
            *device.setting = device.configured;
    }
    m_devicesMissingAtStart.clear();
}

// ---- menu actions, player requests and settings reactions --------------------

void MainWindow::connectActionsAndReactions()
{
    connect(m_playerWindow, &PlayerWindow::deckTrackStartedOnAir, this,
            &MainWindow::onDeckTrackStartedOnAir);
    connect(m_ui->openManualAction, &QAction::triggered, this, [this] {
        openUrl(QUrl(Util::manualUrl(m_settings->miscSettings.languageCode)));
    });
    connect(m_ui->videoTutorialsAction, &QAction::triggered, this,
            [this] { openUrl(QUrl(Util::websiteBaseUrl() + QStringLiteral("/videos/"))); });
    connect(m_ui->exportLogfileAction, &QAction::triggered, this, &MainWindow::exportLogFile);

    connect(settingsWindow(), &SettingsWindow::audioDuckingSettingsChangedSignal, m_audioChain.get(),
            &AudioChainService::onDuckingSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::songFileSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongFileSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::songAppSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongAppSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::songURLSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongUrlSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::songNetworkSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongNetworkSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::songProtocolSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::applySongProtocolSettings);
    connect(m_playerWindow, &PlayerWindow::bulkLoudnessStarted, this,
            &MainWindow::onBulkLoudnessStarted);
    connect(m_playerWindow, &PlayerWindow::bulkLoudnessFinished, this,
            &MainWindow::onBulkLoudnessFinished);
    connect(settingsWindow(), &SettingsWindow::cueDetectionStateRequested, this,
            &MainWindow::onCueDetectionStateRequested);
    connect(settingsWindow(), &SettingsWindow::songOrvixPlayerSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onPlayerSongSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::songWindowTitleSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongWindowTitleSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::remoteAccessSettingsChangedSignal, this,
            &MainWindow::onRemoteAccessSettingsChanged);
    connect(settingsWindow(), &SettingsWindow::webRemotePairRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::pair);
    connect(settingsWindow(), &SettingsWindow::webRemoteOpenPageRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::openPage);
    connect(settingsWindow(), &SettingsWindow::webRemoteQrLoginRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::requestQrLogin);
    connect(settingsWindow(), &SettingsWindow::webRemoteQrLoginAnsweredSignal, m_webRemotePairing,
            &WebRemotePairing::answerQrLogin);
    connect(settingsWindow(), &SettingsWindow::webRemoteQrLoginCancelRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::cancelQrLogin);
    connect(settingsWindow(), &SettingsWindow::webRemoteUnpairRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::unpair);
}

void MainWindow::openUrl(const QUrl &url)
{
    // Whether the desktop found a handler is not reported.
    if (m_urlOpener)
        m_urlOpener(url);
    else
        QDesktopServices::openUrl(url);
}

void MainWindow::exportLogFile()
{
    const QString name = m_configTransfer->choosePath(true, tr("Export Logfile"), QStringLiteral("ORVIX.log"),
                                    tr("Logfiles") + QStringLiteral("(*.log)"));
    if (name.isEmpty())
        return;
    if (!FileLogger::copyLogFile(name))
        QMessageBox::warning(this, tr("Warning"),
                             tr("Failed to export log file. Please check folder permissions."));
}

void MainWindow::onDeckTrackStartedOnAir(const QString &title, const QString &artist)
{
    // The RTMP picture follows the deck whatever the song settings say.
    emit rtmpCoverArtChanged(m_playerWindow->currentOnAirCover());
    m_songTitles->onDeckTrackStartedOnAir(title, artist);
}

void MainWindow::onBulkLoudnessStarted(int total)
{
    LibraryManager *library = LibraryManager::instance();
    const bool open = library->isOpen();
    settingsWindow()->setLoudnessAnalysisProgress(0, total, open ? library->measuredTrackCount() : 0,
                                                  open ? library->trackCount() : 0);
    settingsWindow()->setLoudnessAnalysisRunning(true);
}

void MainWindow::onBulkLoudnessFinished(int measuredTotal, int libraryTotal)
{
    settingsWindow()->setLoudnessAnalysisProgress(libraryTotal, libraryTotal, measuredTotal,
                                                  libraryTotal);
    settingsWindow()->setLoudnessAnalysisRunning(false);
}

void MainWindow::onCueDetectionStateRequested()
{
    settingsWindow()->setLoadedTracksNeedCueUpdate(m_playerWindow->loadedTracksNeedCueUpdate());
}

void MainWindow::onRemoteAccessSettingsChanged()
{
    // Stopped first: a running server would keep the old port (or refuse
    // the new one as its own) otherwise.
    m_commandServer->stop();
    auto &network = m_settings->networkControlSettings;
    if (network.allowFrom == QLatin1String("Disabled"))
        return;
    if (network.port < 0 || network.port > 65535) {
        // Only a hand-edited file holds such a port; cut to 16 bits it would
        // name another one.
        reportCommandServerFailure(false, tr("The port %1 is not a valid port number.").arg(network.port));
        return;
    }
    if (!m_commandServer->start(quint16(network.port), network.allowFrom)) {
        reportCommandServerFailure(false);
        return;
    }
    const QString notice = adoptBoundPort(m_commandServer->boundPort(), network.port,
        tr("Network command server bound to port %1 because the port %2 was busy."));
    if (notice.isEmpty())
        return;
    settingsWindow()->refreshRemoteAccessPortSlot();
    QMessageBox::information(this, tr("Network Command Server"), notice);
}

// ---- link server, relay client and station panels ----------------------------

// ---- action errors, station encoder and server client ----------------------

QString MainWindow::remoteCommandResult() const
{
    return m_actionErrors.result();
}

// ---- recording, schedules, notifications and song titles ----

void MainWindow::createBroadcastServices()
{
    SongTitleService::Widgets songWidgets;
    songWidgets.dialogParent = this;
    songWidgets.currentSongLineEdit = m_ui->currentSongLineEdit;
    SongTitleService::Hooks songHooks;
    songHooks.deliverToStations = [this] {
        for (StreamerWidget *station : std::as_const(streamerWidgets()))
            sendSongToStation(station);
    };
    songHooks.totalListeners = [this] { return totalListeners(); };
    m_songTitles = std::make_unique<SongTitleService>(m_settings, songWidgets, std::move(songHooks));

    NotificationService::Hooks notificationHooks;
    notificationHooks.currentSong = [this] {
        return m_ui->currentSongLineEdit->property("songWithPrefixAndSuffix").toString();
    };
    notificationHooks.webManager = [this] { return m_webManager.get(); };
    notificationHooks.setLastError = [this](const QString &message, int code, LogLevel level) {
        setLastError(message, code, level);
    };
    m_notifications = std::make_unique<NotificationService>(m_settings, std::move(notificationHooks));

    RecordingService::Widgets recordingWidgets;
    recordingWidgets.dialogParent = this;
    recordingWidgets.infoLabel = m_ui->recordingInfoLabel;
    recordingWidgets.descriptionLabel = m_ui->recordingInfoDescriptionLabel;
    recordingWidgets.pathLabel = m_ui->recordingPathLabel;
    recordingWidgets.startButton = m_ui->startRecordingButton;
    recordingWidgets.stopButton = m_ui->stopRecordingButton;
    RecordingService::Hooks recordingHooks;
    recordingHooks.chainReady = [this] { return checkAudioProcessingChainReady(); };
    recordingHooks.setupEncoder = [this](const QString &name) { return setupEncoder(name, RecordingEncoder); };
    recordingHooks.setRecordingBusEncoder = [this](Encoder *encoder) { setRecordingBusEncoder(encoder); };
    recordingHooks.recordingChannels = [this] { return m_audioChain->builtRecordingChannels(); };
    recordingHooks.sendMail = [this](NotificationType type) { sendMailNotification(type); };
    recordingHooks.requestUrl = [this](NotificationType type) { requestURLNotification(type); };
    recordingHooks.lockSettings = [this] {
        settingsWindow()->lockAudioDeviceSettings();
        settingsWindow()->lockRecordSettings();
        if (effectsWindow())
            effectsWindow()->lockAudioChanges();
    };
    recordingHooks.unlockSettings = [this] {
        if (!m_isConnectingOrConnected) {
            settingsWindow()->unlockAudioDeviceSettings();
            if (effectsWindow())
                effectsWindow()->unlockAudioChanges();
        }
        settingsWindow()->unlockRecordSettings();
    };
    m_recording = std::make_unique<RecordingService>(m_settings, &m_actionErrors, recordingWidgets,
                                                     std::move(recordingHooks));
    // The window's signal stands for the recording's own: emitting it ends a pending stop.
    connect(this, &MainWindow::recordingStoppedSignal, m_recording.get(), &RecordingService::recordingStopped);

    SchedulerService::Hooks schedulerHooks;
    schedulerHooks.stations = [this]() -> const QList<StreamerWidget *> & { return streamerWidgets(); };
    schedulerHooks.prepareSessionIntro = [this](const QList<StreamerWidget *> &stations) {
        prepareSessionIntro(stations);
    };
    schedulerHooks.connectStation = [this](StreamerWidget *station) { startConnectingStreamerWidget(station); };
    schedulerHooks.disconnectStations = [this](const QList<StreamerWidget *> &stations) {
        disconnectStreamerWidgets(stations);
    };
    schedulerHooks.startShow = [this](const QString &file) {
        if (m_playerWindow)
            m_playerWindow->startShowPlayback(file);
    };
    schedulerHooks.stopShow = [this] {
        if (m_playerWindow)
            m_playerWindow->stopShowPlayback();
    };
    schedulerHooks.isShowPlaying = [this] { return m_playerWindow && m_playerWindow->isShowPlaying(); };
    m_scheduler = std::make_unique<SchedulerService>(m_settings, &m_actionErrors, m_recording.get(),
                                                     m_ui->recordingInfoLabel, std::move(schedulerHooks));
}

void MainWindow::setupSchedulers()
{
    m_scheduler->setupSchedulers();
}

void MainWindow::updatePendingShowStart()
{
    m_scheduler->updatePendingShowStart();
}

void MainWindow::resolvePendingShowStart()
{
    m_scheduler->resolvePendingShowStart();
}

void MainWindow::cancelPendingShowStart(const QString &reason)
{
    m_scheduler->cancelPendingShowStart(reason);
}

void MainWindow::dropPendingShowStations(const QList<StreamerWidget *> &stations)
{
    m_scheduler->dropPendingShowStations(stations);
}

QJsonObject MainWindow::schedulersJson() const
{
    return m_scheduler->schedulersJson();
}

void MainWindow::requestURLNotification(NotificationType type, StreamerWidget *station)
{
    m_notifications->requestURLNotification(type, station);
}

void MainWindow::sendMailNotification(NotificationType type, StreamerWidget *station)
{
    m_notifications->sendMailNotification(type, station);
}

void MainWindow::updateSong(const QString &song)
{
    m_songTitles->updateSong(song);
}

void MainWindow::updateSongUpdateSettings()
{
    m_songTitles->updateSongUpdateSettings();
}

void MainWindow::on_startRecordingButton_clicked()
{
    m_recording->startRecording();
}

void MainWindow::on_stopRecordingButton_clicked()
{
    m_recording->requestRecordingStop();
}

void MainWindow::requestRecordingStop()
{
    m_recording->requestRecordingStop();
}

void MainWindow::on_openRecordingFolderButton_clicked()
{
    const QString folder = m_settings->recordSettings.folder;
    if (folder.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Recording folder is not set"));
        return;
    }
    const QString path = Util::qStrftime(folder);
    qDebug().noquote() << "Opening recording folder:" << path;
    if (QFileInfo(path).isDir())
        openUrl(QUrl::fromLocalFile(path));
    else
        QMessageBox::critical(this, tr("Error"),
                              tr("Recording folder %1 does not exist.").arg(Util::toDisplayPath(path)));
}

void MainWindow::startRecordingViaShortcut()
{
    if (!isRecording())
        on_startRecordingButton_clicked();
    else
        announceForAccessibility(m_ui->recordingInfoLabel, tr("Already recording"), Announcer::Polite);
}

void MainWindow::stopRecordingViaShortcut()
{
    if (!isRecording()) {
        announceForAccessibility(m_ui->recordingInfoLabel, tr("Not recording"), Announcer::Polite);
        return;
    }
    if (askConfirmation(tr("Stop Recording"), tr("Do you really want to stop the recording?"),
                        tr("Stop Recording"), m_settings->recordSettings.confirmStopRecording)
        && isRecording() && !m_recording->isRecordingStopRequested())
        requestRecordingStop();
}

void MainWindow::oldRecordingShortcutPressed()
{
    const auto native = [](const char *keys) {
        return QKeySequence(QLatin1String(keys)).toString(QKeySequence::NativeText);
    };
    QMessageBox::information(this, tr("Recording Shortcut Changed"),
                             tr("%1 no longer starts the recording.\n\nStart the recording with %2 and "
                                "stop it with %3.")
                                 .arg(native("Ctrl+R"), native("Ctrl+Shift+R"), native("Ctrl+Shift+S")));
}


// ---- stations on air ----------------------------------------------------------

void MainWindow::setupStations()
{
    StationService::Widgets widgets;
    widgets.window = this;
    widgets.table = m_ui->streamerTable;
    widgets.goLiveButton = m_ui->goLiveButton;
    widgets.goOfflineButton = m_ui->goOfflineButton;
    widgets.currentSongLineEdit = m_ui->currentSongLineEdit;
    widgets.afterStations = {m_ui->currentSongLineEdit,         m_ui->updateSongButton,
                             m_ui->startRecordingButton,        m_ui->stopRecordingButton,
                             m_ui->openRecordingFolderButton,   m_ui->openRecordingSettingsButton,
                             m_ui->recordingInfoLabel};
    StationService::Hooks hooks;
    hooks.clients.audioProcessor = [this] { return m_audioProcessor; };
    hooks.clients.announceOnAirCover = [this] {
        emit rtmpCoverArtChanged(m_playerWindow ? m_playerWindow->currentOnAirCover() : QImage());
    };
    hooks.clients.exitNow = [](int code) { immediateExit()(code); };
    hooks.link.attachToChain = [this](OrvixSourceServer *server) { setOrvixSourceServer(server); };
    hooks.link.clientStatus = [this](bool connected, const QString &codec, int bitrate, int sampleRate,
                                     int channels) {
        if (m_mixerWindow)
            m_mixerWindow->setOrvixLinkStatus(connected, codec, bitrate, sampleRate, channels);
        if (audioChainNodes().mixer)
            audioChainNodes().mixer->setInputActive(connected, 3);
    };
    hooks.link.songTitle = [this](const QString &song) { updateSong(song); };
    hooks.link.applyPortFallback = [this](quint16 bound, int &configured, const QString &title,
                                          const QString &text) {
        applyPortFallback(bound, configured, title, text);
    };
    hooks.link.adoptBoundPort = [this](quint16 bound, int &configured, const QString &text) {
        return adoptBoundPort(bound, configured, text);
    };
    hooks.link.refreshPort = [this] {
        if (settingsWindow())
            settingsWindow()->refreshOrvixLinkPortSlot();
    };
    hooks.link.setLinkChannelVisible = [this](bool visible) {
        if (m_mixerWindow)
            m_mixerWindow->setOrvixLinkChannelVisible(visible);
    };
    hooks.chainReady = [this] {
        return audioChainNodes().mixer && audioChainNodes().streamingSignalSink && audioChainNodes().recordingSignalSink;
    };
    hooks.registerStreamingBusEncoder = [this](Encoder *encoder) { registerStreamingBusEncoder(encoder); };
    hooks.unregisterStreamingBusEncoder = [this](Encoder *encoder) { unregisterStreamingBusEncoder(encoder); };
    hooks.jingleSource = [this] { return audioChainNodes().jingleSource; };
    hooks.setOtherAudioMutedForJingle = [this](bool muted) { setOtherAudioMutedForJingle(muted); };
    hooks.sendMailNotification = [this](NotificationType type, StreamerWidget *station) {
        sendMailNotification(type, station);
    };
    hooks.requestURLNotification = [this](NotificationType type, StreamerWidget *station) {
        requestURLNotification(type, station);
    };
    hooks.isOnAir = [this] { return m_isConnectingOrConnected; };
    hooks.setOnAir = [this](bool onAir) {
        m_isConnectingOrConnected = onAir;
        m_ui->updateSongButton->setEnabled(onAir);
        if (onAir) {
            if (settingsWindow())
                settingsWindow()->lockAudioDeviceSettings();
            if (m_effectsWindow)
                m_effectsWindow->lockAudioChanges();
        } else if (recordingStatus() != 1) {
            if (settingsWindow())
                settingsWindow()->unlockAudioDeviceSettings();
            if (m_effectsWindow)
                m_effectsWindow->unlockAudioChanges();
        }
    };
    hooks.recordingStatus = [this] { return recordingStatus(); };
    hooks.isRecordingStopPending = [this] { return isRecordingStopPending(); };
    hooks.startRecording = [this] { on_startRecordingButton_clicked(); };
    hooks.requestRecordingStop = [this] { requestRecordingStop(); };
    hooks.startSongSources = [this] {
        const auto &song = m_settings->songUpdateSettings;
        if (song.updateFromTextFile && songFromFile()->setFilePath(song.textFilePath) == 0)
            songFromFile()->start();
        if (song.updateFromApplication)
            songFromApp()->start();
        if (song.updateFromURL)
            songFromURL()->start();
        if (song.updateFromNetwork)
            songFromNetwork()->start();
        if (song.updateFromWindowTitle)
            songFromWindowTitle()->start();
    };
    hooks.stopSongSources = [this] {
        const auto &song = m_settings->songUpdateSettings;
        if (song.updateFromTextFile)
            songFromFile()->stop();
        if (song.updateFromApplication)
            songFromApp()->stop();
        if (song.updateFromURL)
            songFromURL()->stop();
        if (song.updateFromNetwork)
            songFromNetwork()->stop();
        if (song.updateFromWindowTitle)
            songFromWindowTitle()->stop();
    };
    hooks.showPlayerStationStatus = [this](int enabled, int connected, int listeners, int status) {
        if (m_playerWindow)
            m_playerWindow->updateStationStatus(enabled, connected, listeners, status);
    };
    hooks.setPlayerStationButtons = [this](bool goLive, bool goOffline) {
        if (m_playerWindow)
            m_playerWindow->setStationButtonsEnabled(goLive, goOffline);
    };
    hooks.setPlayerDisconnectAllEnabled = [this](bool enabled) {
        if (m_playerWindow)
            m_playerWindow->setDisconnectAllEnabled(enabled);
    };
    hooks.updatePendingShowStart = [this] { updatePendingShowStart(); };
    hooks.resolvePendingShowStart = [this] { resolvePendingShowStart(); };
    hooks.dropPendingShowStations = [this](const QList<StreamerWidget *> &stations) {
        dropPendingShowStations(stations);
    };
    hooks.showStationManager = [this] { showWindow(streamerWindow(), true); };
    hooks.showServerManager = [this] { showWindow(serverWindow(), true); };
    hooks.showEncoderManager = [this] { showWindow(encoderWindow(), true); };
    hooks.showNoServersMessageBox = [this] { showNoServersMessageBox(); };
    hooks.askConfirmation = [this](const QString &title, const QString &text, const QString &confirmText,
                                   bool &askFlag) { return askConfirmation(title, text, confirmText, askFlag); };
    m_stations = new StationService(m_settings, &m_actionErrors, this, std::move(widgets), std::move(hooks),
                                    this);
    connect(this, &MainWindow::rtmpCoverArtChanged, m_stations->clients(),
            &StationClientFactory::rtmpCoverArtChanged);
    m_stations->link()->setupLinkServer();
}

const QList<StreamerWidget *> &MainWindow::streamerWidgets() const
{
    return m_stations->stations();
}

int MainWindow::totalListeners() const
{
    return m_stations->totalListeners();
}

Encoder *MainWindow::setupEncoder(const QString &presetName, EncoderType type)
{
    return m_stations->clients()->setupEncoder(presetName, type);
}

void MainWindow::on_goLiveButton_clicked()
{
    m_stations->goLive();
}

void MainWindow::on_goOfflineButton_clicked()
{
    m_stations->goOffline();
}

void MainWindow::connectAllViaShortcut()
{
    m_stations->connectAllViaShortcut();
}

void MainWindow::disconnectAllViaShortcut()
{
    m_stations->disconnectAllViaShortcut();
}

MainWindow::ErrorCode MainWindow::startConnectingStreamerWidget(StreamerWidget *station)
{
    return m_stations->startConnectingStreamerWidget(station);
}

bool MainWindow::checkAudioProcessingChainReady()
{
    return m_stations->checkAudioProcessingChainReady();
}

void MainWindow::disconnectStreamerWidgets(const QList<StreamerWidget *> &stations)
{
    m_stations->disconnectStreamerWidgets(stations);
}

void MainWindow::sendSongToStation(StreamerWidget *station)
{
    m_stations->sendSongToStation(station);
}

void MainWindow::prepareSessionIntro(const QList<StreamerWidget *> &stations)
{
    m_stations->jingles()->prepareSessionIntro(stations);
}

void MainWindow::stopSessionJingle()
{
    m_stations->jingles()->stopSessionJingle();
}

void MainWindow::disconnectOutroStations()
{
    m_stations->jingles()->disconnectOutroStations();
}

void MainWindow::sessionJingleFinished()
{
    m_stations->jingles()->sessionJingleFinished();
}

SessionJingleKind MainWindow::sessionJingleKind() const
{
    return m_stations->jingles()->sessionJingleKind();
}

bool MainWindow::askConfirmation(const QString &title, const QString &text, const QString &confirmText,
                                 bool &askFlag)
{
    if (!askFlag)
        return true;
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, this);
    QPushButton *confirm = box.addButton(confirmText, QMessageBox::AcceptRole);
    box.addButton(tr("No"), QMessageBox::RejectRole);
    auto *dontAsk = new QCheckBox(tr("Do not ask again"), &box);
    box.setCheckBox(dontAsk);
    box.setDefaultButton(confirm);
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    box.exec();
    const bool confirmed = box.clickedButton() == confirm;
    if (confirmed && dontAsk->isChecked()) {
        askFlag = false;
        m_settings->saveToFile();
        if (settingsWindow())
            settingsWindow()->refreshConfirmationCheckBoxes();
    }
    return confirmed;
}

// Monitor selection, cue and jingle muting.

QPair<APGainNode *, QPushButton *> MainWindow::muteTargetForChannel(const QString &channel) const
{
    return m_audioChain->monitorRouting()->muteTargetForChannel(channel);
}

void MainWindow::connectMonitorAndCueHandlers()
{
    MonitorRouting *routing = m_audioChain->monitorRouting();
    if (APFileSourceNode *jingle = m_audioChain->nodes().jingleSource)
        connect(jingle, &APFileSourceNode::playbackFinished, this,
                &MainWindow::sessionJingleFinished, Qt::QueuedConnection);
    m_chainWindows->connectMonitorSelection();
    if (m_playerWindow) {
        disconnect(m_playerWindow, &PlayerWindow::deckCueChanged, routing, nullptr);
        disconnect(m_playerWindow, &PlayerWindow::soundboardCueChanged, routing, nullptr);
        disconnect(m_playerWindow, &PlayerWindow::previewCueChanged, routing, nullptr);
        connect(m_playerWindow, &PlayerWindow::deckCueChanged, routing,
                [routing](int deck, bool on) { routing->onCueChanged(deck, on); });
        connect(m_playerWindow, &PlayerWindow::soundboardCueChanged, routing,
                [routing](bool on) { routing->onCueChanged(2, on); });
        connect(m_playerWindow, &PlayerWindow::previewCueChanged, routing,
                [routing](bool on) { routing->onCueChanged(3, on); });
    }
}

MainWindow::MonitorSelection MainWindow::currentMonitorSelection() const
{
    return m_audioChain->monitorRouting()->currentMonitorSelection();
}

void MainWindow::setOtherAudioMutedForJingle(bool muted)
{
    m_audioChain->monitorRouting()->setOtherAudioMutedForJingle(muted);
}

bool MainWindow::isOtherAudioMutedForJingle() const
{
    return m_audioChain->monitorRouting()->isOtherAudioMutedForJingle();
}

// ---- remote commands ----

void MainWindow::networkCommandReceivedSlot(const QString &command, const QString &parameter)
{
    m_commandDispatcher->networkCommandReceivedSlot(command, parameter);
}

void MainWindow::reportCommandServerFailure(bool deferred, const QString &reason)
{
    // Remote control that silently does not listen looks like a dead program.
    const QString title = tr("Network Command Server");
    // The stored message begins with the method's name, which tells the user nothing.
    const QString stored = m_commandServer->getLastErrorMessage();
    const QString why
        = reason.isEmpty() ? stored.mid(stored.indexOf(QLatin1String(": ")) + 2) : reason;
    const QString text = tr("The network command server could not be started.\n\n%1").arg(why);
    if (deferred)
        showDeferredWarning(this, title, text, {});
    else
        QMessageBox::warning(this, title, text);
}

SliderSpinBoxWidget *MainWindow::gainSliderForChannel(const QString &channel) const
{
    return m_commandTarget->gainSliderForChannel(channel);
}

QPushButton *MainWindow::monitorButtonForChannel(const QString &channel) const
{
    return m_commandTarget->monitorButtonForChannel(channel);
}

// ---- settings window hook-up ----

void MainWindow::hookUpSettingsWindow()
{
    // Broadcast control may change the on-air and recording state without
    // the setters; the station poll catches up with it.
    connect(&m_stationPollTimer, &QTimer::timeout, this, &MainWindow::syncSettingsWindowLocks);
    syncSettingsWindowLocks();
}

void MainWindow::syncSettingsWindowLocks()
{
    if (!settingsWindow())
        return;
    const bool recording = isRecording();
    const bool audioLocked = m_isConnectingOrConnected || recording;
    if (audioLocked != m_settingsAudioLocked) {
        m_settingsAudioLocked = audioLocked;
        if (audioLocked)
            settingsWindow()->lockAudioDeviceSettings();
        else
            settingsWindow()->unlockAudioDeviceSettings();
    }
    if (recording != m_settingsRecordLocked) {
        m_settingsRecordLocked = recording;
        if (recording)
            settingsWindow()->lockRecordSettings();
        else
            settingsWindow()->unlockRecordSettings();
    }
}

// ---- encoder and server managers hook-up ----

// Whichever way the encoder manager opens (its own action, the station
// manager, the Record page), Save follows the live state.
// ---- station display and link settings ----

void MainWindow::onLoudnessAnalysisStateRequested()
{
    const bool running = m_playerWindow->isBulkLoudnessRunning();
    if (running) {
        LibraryManager *library = LibraryManager::instance();
        const bool open = library->isOpen();
        settingsWindow()->setLoudnessAnalysisProgress(m_playerWindow->bulkLoudnessDone(),
            m_playerWindow->bulkLoudnessTotal(), open ? library->measuredTrackCount() : 0,
            open ? library->trackCount() : 0);
    }
    settingsWindow()->setLoudnessAnalysisRunning(running);
}

// ---- status documents, show, crossfade, library and waveform commands ----

QJsonArray MainWindow::stationStatusJson(bool webRemote) const
{
    return m_commandDispatcher->statusDocuments().stationStatusJson(webRemote);
}

QJsonObject MainWindow::buildStatusJson() const
{
    return m_commandDispatcher->statusDocuments().buildStatusJson();
}

QJsonObject MainWindow::buildStatusJsonV1() const
{
    return m_commandDispatcher->statusDocuments().buildStatusJsonV1();
}


// ---- web remote: its state and pushes, the relay client and pairing ----

void MainWindow::setupWebRemoteHub()
{
    WebRemoteService::Hooks hooks;
    hooks.statusDocument = [this] { return buildStatusJson(); };
    hooks.stationsDocument = [this] { return stationStatusJson(true); };
    hooks.windowTitle = [this] { return windowTitle(); };
    hooks.recordingScheduled = [this] { return isRecordingScheduled(); };
    hooks.recordingView = [this] { return infoLabelWord(m_settings->recordSettings.infoLabelType); };
    hooks.mixerChannels = [this] {
        using Getter = VUMeterWidget *(MixerWindow::*)() const;
        // The master channel has no meter the remote shows.
        const QHash<QString, Getter> meters = {
            {QStringLiteral("INPUT1"), &MixerWindow::getInput1VUMeter},
            {QStringLiteral("INPUT2"), &MixerWindow::getInput2VUMeter},
            {QStringLiteral("PLAYER"), &MixerWindow::getPlayerVUMeter},
            {QStringLiteral("ORVIX-LINK"), &MixerWindow::getOrvixLinkVUMeter},
            {QStringLiteral("STREAM"), &MixerWindow::getStreamingVUMeter},
            {QStringLiteral("RECORDING"), &MixerWindow::getRecordingVUMeter},
            {QStringLiteral("MONITOR"), &MixerWindow::getMonitorVUMeter},
        };
        QList<WebRemoteService::MixerChannel> rows;
        for (const WebRemoteChannel &row : webRemoteChannels()) {
            const Getter getter = meters.value(row.word);
            WebRemoteService::MixerChannel channel{row.key, row.word};
            channel.available = m_mixerWindow && m_mixerWindow->isChannelAvailable(row.word);
            channel.meter = m_mixerWindow && getter ? (m_mixerWindow->*getter)() : nullptr;
            channel.monitorButton = monitorButtonForChannel(row.word);
            rows.append(channel);
        }
        return rows;
    };
    hooks.streamGainSlider = [this] { return gainSliderForChannel(QStringLiteral("STREAM")); };
    hooks.crossFaderAvailable = [this] {
        return m_mixerWindow && m_mixerWindow->isCrossFaderAvailable();
    };
    hooks.playerWidgets = [this]() -> std::optional<WebRemoteService::PlayerWidgets> {
        if (!m_playerWindow)
            return std::nullopt;
        return WebRemoteService::PlayerWidgets{m_playerWindow->deckA(), m_playerWindow->deckB(),
                                               m_playerWindow->soundboard()};
    };
    hooks.playerState = [this] {
        PlayerWindow *player = m_playerWindow;
        WebRemoteService::PlayerState state;
        state.showName = player->currentShowName();
        state.showCount = int(player->showEntries().size());
        state.showRevision = player->showListRevision();
        state.deckARow = player->deckAShowRow();
        state.deckBRow = player->deckBShowRow();
        state.showDirty = player->isShowModified();
        state.showOrder = player->showOrderIndex() == PlayerWindow::Shuffle ? QStringLiteral("shuffle")
                                                                             : QStringLiteral("sequential");
        const int end = player->showEndActionIndex();
        state.showEnd = end == PlayerWindow::StopShow                ? QStringLiteral("stop")
                        : end == PlayerWindow::StopAndDisconnect ? QStringLiteral("disconnect")
                                                                 : QStringLiteral("repeat");
        const int mode = player->autoCrossfadeModeIndex();
        state.crossfadeMode = mode == PlayerWindow::ShowOnly            ? QStringLiteral("show")
                              : mode == PlayerWindow::ManualOnly    ? QStringLiteral("manual")
                              : mode == PlayerWindow::ShowAndManual ? QStringLiteral("both")
                                                                    : QStringLiteral("off");
        state.crossfadeDuration = player->crossfadeDuration();
        state.crossfadeDurationMin = player->crossfadeDurationMinimum();
        state.crossfadeDurationMax = player->crossfadeDurationMaximum();
        state.libraryCount = player->libraryTrackCount();
        state.libraryRevision = player->libraryRevision();
        state.librarySeconds = player->libraryTotalDuration();
        state.libraryBatch = kRemotePageMaxCount;
        state.soundboardRevision = player->soundboardRevision();
        return state;
    };
    hooks.deckUid = [this](const DeckWidget *deck) { return m_playerWindow->loadedUidForDeck(deck); };
    hooks.canRemoteLoadDeck = [this](const DeckWidget *deck) {
        return m_playerWindow->canRemoteLoadDeck(deck);
    };
    hooks.waveformColumns = [](const DeckWidget *deck) { return deckWaveformColumnCount(deck); };
    hooks.schedulerRevision = [this] { return schedulerRevision(); };
    m_webRemote = new WebRemoteService(m_commandRouter, m_settings, m_ui->mainVUMeter,
                                       QLatin1String(kVersion), std::move(hooks), this);
    m_ui->mainVUMeter->setLufsEnabled(m_settings->miscSettings.showShortTermLUFS);
}

void MainWindow::setupRelayClient()
{
    WebRemotePairing::Hooks hooks;
    hooks.showView = [this](const WebRemotePairing::PageView &view) {
        if (settingsWindow())
            settingsWindow()->setWebRemoteViewSlot(view);
    };
    hooks.dialogParent = [this]() -> QWidget * { return settingsWindow(); };
    m_webRemotePairing = new WebRemotePairing(m_webRemote, m_settings, this, m_ui->mainVUMeter,
                                              QLatin1String(kVersion), std::move(hooks), this);
    m_webRemotePairing->start();
}
