#include "MainWindow.h"

#include "LicensesWindow.h"
#include "QuitRequestFilter.h"
#include "SendMail.h"
#include "UpdateManager.h"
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
#include "audio/AudioProcessor.h"
#include "audio/PortAudioWrapper.h"
#include "audio/PortMIDIWrapper.h"
#include "effects/APCompressorNode.h"
#include "effects/APDuckerNode.h"
#include "effects/APEqualizerNode.h"
#include "effects/APLimiterNode.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "broadcast/RecordingFileNamePattern.h"
#include "broadcast/RecordingTrash.h"
#include "broadcast/Recorder.h"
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
#include "platform/OwnerOnlyFileCreation.h"
#include "platform/PlatformProcess.h"
#include "platform/RDPSessionFilter.h"
#include "player/PlayerWindow.h"
#include "remote/CommandRouter.h"
#include "remote/MIDICommandHandler.h"
#include "remote/MIDICommandNames.h"
#include "remote/NetworkCommandServer.h"
#include "remote/RemoteCommandParameters.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"
#include "SchedulerTimes.h"
#include "stations/SchedulerWindow.h"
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
#include "RemoteStatusJson.h"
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
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QTableWidget>
#include <QSysInfo>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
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

// A component's error as the user reads it: without the station tag and the
// method name that lead it in the log.
// A tool button reads its action's text, which breaks into two lines on the
// bar; a screen reader gets it as one.
void nameToolBarButtons(QToolBar *bar)
{
    for (QAction *action : bar->actions()) {
        if (QWidget *button = action->isSeparator() ? nullptr : bar->widgetForAction(action))
            button->setAccessibleName(action->text().simplified());
    }
}

QString userFacingDetails(const QString &details)
{
    static const QRegularExpression lead(
        QStringLiteral("^(\\[[^\\]\n]*\\]\\s*)?(?:[A-Za-z_]\\w*::)+~?[A-Za-z_]\\w*:\\s*"),
        QRegularExpression::MultilineOption);
    QString text = details;
    return text.remove(lead).trimmed();
}

constexpr qint64 kLogRestartSize = 5242880;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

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

// The settings keys an imported file may not bring along: a pairing code is
// used without asking at the next start (and a sign-up password with it).
const QStringList &keysDroppedOnImport()
{
    static const QStringList keys = {QStringLiteral("WebRemoteSettings/cloudPairingCode"),
                                     QStringLiteral("WebRemoteSettings/cloudSignupPassword")};
    return keys;
}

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
    for (QTimer *timer : {&m_recordingInfoTimer, &m_fileSplitTimer, &m_stationPollTimer,
                          &m_schedulerTimer, &m_jingleTimer, &m_uiScalePromptTimer,
                          &m_themePromptTimer, &m_languagePromptTimer})
        timer->stop();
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

    createToolWindows();
    m_playerWindow = new PlayerWindow();
    createEffectsAndMixerWindows();
    createCreditsWindow();
    setupSongSources();
    m_fileSplitTimer.setTimerType(Qt::PreciseTimer);
    setupTrayIcon();
    if (m_settings->miscSettings.stayOnTop) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    updateSongUpdateSettings();
    applySongProtocolSettings();
    setupMidiCommands();

    setupCommandServer();
    setupWebRemoteHub();
    setupRelayClient();
    setupLinkServer();
    checkMicrophonePermission();
    setupAudioDevices();
    setupMidi();
    connectToolWindows();
    connectActionsAndReactions();
    connectStartupSignals();
    setupAudioProcessor();
    setupAudioProcessingChainSlot(m_settings->audioSettings, {});
    connectAudioChainHandlers();

    m_uiScalePromptTimer.setSingleShot(true);
    connect(&m_uiScalePromptTimer, &QTimer::timeout, this, &MainWindow::promptUiScaleRestart);
    m_themePromptTimer.setSingleShot(true);
    connect(&m_themePromptTimer, &QTimer::timeout, this, &MainWindow::promptThemeRestart);
    m_languagePromptTimer.setSingleShot(true);
    connect(&m_languagePromptTimer, &QTimer::timeout, this, &MainWindow::promptLanguageRestart);

    connect(m_ui->exportConfigAction, &QAction::triggered, this, &MainWindow::exportConfigFile);
    connect(m_ui->importConfigAction, &QAction::triggered, this, &MainWindow::importConfigFile);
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
    m_jingleTimer.setSingleShot(true);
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
    finalizeRecordingNow();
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

void MainWindow::createToolWindows()
{
    m_settingsWindow = new SettingsWindow(this);
    m_schedulerWindow = new SchedulerWindow(this);
    m_streamerWindow = new StreamerWindow(this);
    m_serverWindow = new ServerWindow(this);
    m_encoderWindow = new EncoderWindow(this);
}

void MainWindow::createCreditsWindow()
{
    m_licensesWindow = new LicensesWindow(this);
}

bool MainWindow::showWindow(QWidget *window, bool askPassword)
{
    if (!window)
        return false;
    if (askPassword) {
        // By class name: the effects and mixer windows are known here only so.
        static const QList<QPair<const char *, SettingsManager::ProtectedWindow>> kinds = {
            {"SettingsWindow", SettingsManager::ProtectSettings},
            {"StreamerWindow", SettingsManager::ProtectStations},
            {"ServerWindow", SettingsManager::ProtectServerManager},
            {"EncoderWindow", SettingsManager::ProtectEncoderManager},
            {"SchedulerWindow", SettingsManager::ProtectScheduler},
            {"EffectsWindow", SettingsManager::ProtectEffects},
            {"MixerWindow", SettingsManager::ProtectMixer},
        };
        for (const auto &kind : kinds) {
            if (!window->inherits(kind.first))
                continue;
            if (m_settings->isProtected(kind.second) && !PasswordDialog::checkPassword(this))
                return false;
            break;
        }
    }
    if (window == m_settingsWindow && m_webRemotePairing)
        m_webRemotePairing->relayClient()->retryNow();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void MainWindow::connectToolWindows()
{
    m_settingsWindow->setMIDICommandHandler(m_midiCommandHandler.get());
    m_settingsWindow->setPortAudioWrapper(m_audioWrapper);
    m_settingsWindow->setPortMIDIWrapper(m_midiWrapper);
    m_settingsWindow->setSettingsWidgets();

    connect(m_ui->mainSettingsAction, &QAction::triggered, this,
            [this] { showWindow(m_settingsWindow, true); });
    connect(m_ui->schedulerAction, &QAction::triggered, this,
            [this] { showWindow(m_schedulerWindow, true); });
    connect(m_ui->streamerManagerAction, &QAction::triggered, this, &MainWindow::openStationManager);
    connect(m_ui->serverManagerAction, &QAction::triggered, this, &MainWindow::openServerManager);
    connect(m_ui->encoderManagerAction, &QAction::triggered, this, &MainWindow::openEncoderManager);
    connect(m_ui->playerAction, &QAction::triggered, this,
            [this] { showWindow(m_playerWindow, false); });
    connect(m_playerWindow, &PlayerWindow::openPlayerSettingsRequested, this, [this] {
        if (showWindow(m_settingsWindow, true))
            m_settingsWindow->setCurrentPage(SettingsWindow::AudioPlayerPage);
    });
    connect(m_playerWindow, &PlayerWindow::showMainWindowRequested, this,
            [this] { showWindow(this, false); });
    connect(m_ui->creditsAndLicensesAction, &QAction::triggered, this,
            [this] { showWindow(m_licensesWindow, false); });
    connect(m_settingsWindow, &SettingsWindow::customWindowTitleSettingsChangedSignal, this,
            &MainWindow::updateWindowTitle);

    connect(m_streamerWindow, &StreamerWindow::streamerSettingsChangedSignal, this,
            &MainWindow::onStreamerSettingsChanged);
    connect(m_streamerWindow, &StreamerWindow::streamerSettingsChangedSignal, m_schedulerWindow,
            &SchedulerWindow::updateStreamerListSlot);
    connect(m_streamerWindow, &StreamerWindow::openServerManagerButtonClicked, this,
            &MainWindow::onOpenServerManagerRequested);
    connect(m_streamerWindow, &StreamerWindow::openEncoderManagerButtonClicked, this,
            &MainWindow::onOpenEncoderManagerRequested);
    connect(m_serverWindow, &ServerWindow::serverSettingsChangedSignal, this,
            &MainWindow::onServerSettingsChanged);
    connect(m_serverWindow, &ServerWindow::serversRenamedSignal, m_streamerWindow,
            &StreamerWindow::serversRenamedSlot);
    connect(m_serverWindow, &ServerWindow::serverSettingsChangedSignal, m_streamerWindow,
            &StreamerWindow::updateServerListSlot);
    connect(m_encoderWindow, &EncoderWindow::encodersRenamedSignal, m_streamerWindow,
            &StreamerWindow::encodersRenamedSlot);
    connect(m_encoderWindow, &EncoderWindow::encoderSettingsChangedSignal, m_streamerWindow,
            &StreamerWindow::updateEncoderListSlot);
    connect(m_schedulerWindow, &SchedulerWindow::schedulerSettingsChangedSignal, this,
            &MainWindow::onSchedulerSettingsChanged);
    connect(m_encoderWindow, &EncoderWindow::encoderSettingsChangedSignal, this,
            &MainWindow::onEncoderSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::recordingFileSplitNowSignal, this,
            &MainWindow::onRecordingFileSplitNow);
    connect(m_settingsWindow, &SettingsWindow::runRecordingsCleanUpSignal, this,
            &MainWindow::onRunRecordingsCleanUp);
    connect(m_encoderWindow, &EncoderWindow::encoderSettingsChangedSignal, m_settingsWindow,
            &SettingsWindow::updateRecordEncoderList);
    connect(m_settingsWindow, &SettingsWindow::editEncoderButtonClicked, this,
            &MainWindow::onEditEncoderRequested);

    // The library, loudness and cue requests between the settings and the player.
    connect(m_settingsWindow, &SettingsWindow::libraryPathChangedSignal, m_playerWindow,
            &PlayerWindow::onLibraryPathChangedSlot);
    connect(m_settingsWindow, &SettingsWindow::cleanupLibraryRequestedSignal, m_playerWindow,
            &PlayerWindow::onLibraryPathChangedSlot);
    connect(m_settingsWindow, &SettingsWindow::settingsChanged, m_playerWindow,
            &PlayerWindow::onNormalizationSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::settingsChanged, m_playerWindow,
            &PlayerWindow::onSilenceSkipSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::analyzeAllLoudnessRequested, m_playerWindow,
            &PlayerWindow::startBulkLoudnessAnalysis);
    connect(m_settingsWindow, &SettingsWindow::cancelAnalyzeAllLoudnessRequested, m_playerWindow,
            &PlayerWindow::stopBulkLoudnessAnalysis);
    connect(m_playerWindow, &PlayerWindow::bulkLoudnessProgress, m_settingsWindow,
            &SettingsWindow::setLoudnessAnalysisProgress);
    connect(m_settingsWindow, &SettingsWindow::updateLoadedTracksCuesRequested, m_playerWindow,
            &PlayerWindow::updateLoadedTracksCues);
    connect(m_settingsWindow, &SettingsWindow::resetAllStartEndCuesRequested, m_playerWindow,
            &PlayerWindow::resetAllStartEndCuesToAutomatic);
    connect(m_playerWindow, &PlayerWindow::loadedTracksCueStateChanged, m_settingsWindow,
            &SettingsWindow::setLoadedTracksNeedCueUpdate);

    connect(m_settingsWindow, &SettingsWindow::audioSignalDetectionSettingsChangedSignal, this,
            &MainWindow::onSignalDetectionSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::vuMeterSettingsChangedSignal, this,
            &MainWindow::onVuMeterSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::securitySettingsChangedSignal, this,
            &MainWindow::onSecuritySettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::stayOnTopSettingsChangedSignal, this,
            &MainWindow::onStayOnTopSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::logLevelSettingsChangedSignal, this,
            &MainWindow::onLogLevelSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::meterFillStyleSettingsChangedSignal, this,
            &MainWindow::onMeterFillStyleSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::uiScaleSettingsChangedSignal, this,
            &MainWindow::onUiScaleSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::themeSettingsChangedSignal, this,
            &MainWindow::onThemeSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::languageSettingsChangedSignal, this,
            &MainWindow::onLanguageSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal, this,
            &MainWindow::onStationDisplaySettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::orvixLinkSettingsChangedSignal, this,
            &MainWindow::onLinkSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::loudnessAnalysisStateRequested, this,
            &MainWindow::onLoudnessAnalysisStateRequested);
    hookUpSettingsWindow();
}

void MainWindow::onStreamerSettingsChanged()
{
    populateStreamerTable();
}

void MainWindow::onServerSettingsChanged()
{
    // A single station without a server takes the only one there is.
    if (m_streamerWidgets.size() != 1 || !m_streamerWidgets.first()->serverName().isEmpty())
        return;
    StreamerWidget *station = m_streamerWidgets.first();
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
                               [this] { showWindow(m_streamerWindow, true); });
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
    if (m_isRecording == 1)
        m_fileSplitRequested = true;
}

void MainWindow::onRunRecordingsCleanUp()
{
    runRecordingsCleanUp(true);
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

void MainWindow::onUiScaleSettingsChanged()
{
    // A burst of changes asks once, counted from the last one.
    m_uiScalePromptTimer.start(1500);
}

void MainWindow::onThemeSettingsChanged()
{
    m_themePromptTimer.start(500);
}

void MainWindow::onLanguageSettingsChanged()
{
    m_languagePromptTimer.start(500);
}

void MainWindow::showLockedManager(QWidget *window, bool locked, const QString &warning)
{
    // The lock only takes Save away: the settings can still be looked at.
    if (locked)
        QMessageBox::warning(this, tr("Warning"), warning);
    showWindow(window, true);
}

void MainWindow::openStationManager()
{
    const bool locked = m_isConnectingOrConnected;
    m_streamerWindow->setSaveButtonEnabled(!locked);
    showLockedManager(m_streamerWindow, locked,
                      tr("Making changes to Station settings is not allowed while streaming."));
}

void MainWindow::openServerManager()
{
    const bool locked = m_isConnectingOrConnected;
    m_serverWindow->setSaveButtonEnabled(!locked);
    showLockedManager(m_serverWindow, locked,
                      tr("Making changes to Server settings is not allowed while streaming."));
}

void MainWindow::openEncoderManager()
{
    const bool locked = m_isConnectingOrConnected || isRecording();
    m_encoderWindow->setSaveButtonEnabled(!locked);
    showLockedManager(m_encoderWindow, locked,
                      tr("Making changes to Encoder settings is not allowed while streaming or "
                         "recording."));
}

void MainWindow::onOpenServerManagerRequested(int serverIndex)
{
    if (showWindow(m_serverWindow, true))
        m_serverWindow->selectServerSettings(serverIndex);
}

void MainWindow::onOpenEncoderManagerRequested(int encoderIndex)
{
    openEncoderManagerAt(encoderIndex);
}

void MainWindow::onEditEncoderRequested(int encoderIndex)
{
    openEncoderManagerAt(encoderIndex);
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
    m_startupUiScale = store->miscSettings.uiScalePercent;
    m_startupTheme = store->miscSettings.themeName;
    m_startupLanguage = store->miscSettings.languageCode;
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
    connect(m_commandRouter, &CommandRouter::executeCommandSignal, this,
            &MainWindow::networkCommandReceivedSlot, Qt::DirectConnection);
    connect(this, &MainWindow::networkCommandResponseSignal, m_commandRouter,
            &CommandRouter::commandResponseSlot, Qt::DirectConnection);
    m_commandServer = std::make_unique<NetworkCommandServer>();
    m_commandServer->setCommandRouter(m_commandRouter);
    registerNetworkCommands();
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
    if (network.port != configured && m_settingsWindow)
        m_settingsWindow->refreshRemoteAccessPortSlot();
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
        showWindow(m_serverWindow, true);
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
        } else if (m_isRecording == 1 && (mode == 1 || mode == 2)) {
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
    stopRecordingBeforeClose();
    m_settings->miscSettings.windowGeometry = Util::getWindowGeometry(this);
    persistAudioChainState();
    restoreDevicesMissingAtStart();
    if (m_playerWindow)
        m_playerWindow->storePlayerSettings();
    // Written before the audio chain closes: a device whose server went away
    // can hold the close up, and the session's settings must not wait on it.
    m_settings->saveToFile();
    closeAudioChain();
    // Station encoder threads end before the process does.
    for (StreamerWidget *station : std::as_const(m_streamerWidgets))
        releaseStationObjects(station);
    closeWebRemoteSessions();
    stopLinkServer();
    m_settings->saveToFile();
    shutDownThreads();
    // The stations are gone: their state poll has nothing left to follow.
    m_stationPollTimer.stop();
    if (m_settings->recordSettings.deleteRecordingsOlderThanDaysEnabled)
        runRecordingsCleanUp(false);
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
    if (m_settingsWindow) {
        m_settingsWindow->setPortAudioWrapper(nullptr);
        m_settingsWindow->setPortMIDIWrapper(nullptr);
    }
    delete m_audioWrapper;
    m_audioWrapper = nullptr;
    delete m_midiWrapper;
    m_midiWrapper = nullptr;
}

// ---- relaunch ---------------------------------------------------------------

void MainWindow::askRelaunch(const QString &text, const std::function<void()> &onLater)
{
    m_restartPromptOpen = true;
    const QString relaunchNow = tr("Relaunch now");
    QPointer<MainWindow> self(this);
    Util::multiButtonMessageBox(tr("Relaunch required"), text, {relaunchNow, tr("Later")},
                                [self, relaunchNow, onLater](const QString &clicked) {
                                    if (!self)
                                        return;
                                    if (clicked == relaunchNow)
                                        self->relaunchApplication();
                                    else
                                        onLater();
                                },
                                nullptr);
    if (self)
        m_restartPromptOpen = false;
}

void MainWindow::promptUiScaleRestart()
{
    const int current = m_settings->miscSettings.uiScalePercent;
    if (current == m_startupUiScale || current == m_dismissedUiScale)
        return;
    if (m_restartPromptOpen) {
        m_uiScalePromptTimer.start(500);
        return;
    }
    askRelaunch(tr("Changing the UI scale to %1% takes effect after relaunching ORVIX.\n\nRelaunch now?")
                    .arg(current),
                [this, current] { m_dismissedUiScale = current; });
}

void MainWindow::promptThemeRestart()
{
    const QString current = m_settings->miscSettings.themeName;
    if (current == m_startupTheme || current == m_dismissedTheme)
        return;
    if (m_restartPromptOpen) {
        m_themePromptTimer.start(500);
        return;
    }
    QString name = tr("Dark");
    if (current == QLatin1String("light"))
        name = tr("Light");
    else if (current == QLatin1String("system"))
        name = tr("System");
    askRelaunch(tr("Changing the theme to \"%1\" takes effect after relaunching ORVIX.\n\nRelaunch now?")
                    .arg(name),
                [this, current] { m_dismissedTheme = current; });
}

void MainWindow::promptLanguageRestart()
{
    const QString current = m_settings->miscSettings.languageCode;
    if (current == m_startupLanguage || current == m_dismissedLanguage)
        return;
    if (m_restartPromptOpen) {
        m_languagePromptTimer.start(500);
        return;
    }
    QString name = tr("System");
    for (const auto &language : Util::availableLanguages()) {
        if (language.first == current)
            name = language.second;
    }
    askRelaunch(tr("Changing the language to \"%1\" takes effect after relaunching ORVIX.\n\nRelaunch now?")
                    .arg(name),
                [this, current] { m_dismissedLanguage = current; });
}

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
    stopLinkServer();
    closeWebRemoteSessions();
    m_confirmClose = false;
    close();
}

// ---- configuration export and import ----------------------------------------

bool MainWindow::isPasswordKey(const QString &key)
{
    const QString last = key.section(QLatin1Char('/'), -1);
    return last.contains(QLatin1String("password"), Qt::CaseInsensitive)
           || last == QLatin1String("bearerToken") || last == QLatin1String("rtmpStreamKey");
}

QString MainWindow::choosePath(bool save, const QString &caption, const QString &proposedName,
                               const QString &filter)
{
    if (m_pathChooser)
        return m_pathChooser(save, caption, proposedName, filter);
    return save ? QFileDialog::getSaveFileName(this, caption, proposedName, filter)
                : QFileDialog::getOpenFileName(this, caption, QString(), filter);
}

int MainWindow::writeExport(const QString &target, bool withPasswords)
{
    QFile source(m_settings->getPath());
    if (!source.open(QIODevice::ReadOnly))
        return ExportCopyFailed;
    QByteArray content = source.readAll();
    source.close();

    if (withPasswords) {
        // The settings file holds its secrets protected for this machine
        // only: the export carries the values themselves, written through an
        // owner-only scratch copy.
        const OwnerOnlyFileCreation ownerOnly;
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return ExportCopyFailed;
        const QString copyPath = scratch.filePath(QStringLiteral("export.ini"));
        {
            QFile copy(copyPath);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || copy.write(content) != content.size())
                return ExportCopyFailed;
        }
        if (!m_settings->carrySecretsInto(copyPath, SettingsManager::SecretCopy::Clear))
            qWarning().noquote() << "Export: a password could not be read and is exported in its protected form";
        QFile revealed(copyPath);
        if (!revealed.open(QIODevice::ReadOnly))
            return ExportCopyFailed;
        content = revealed.readAll();
    } else {
        // The masking runs on a copy in an owner-only scratch folder, so no
        // copy with secrets ever sits at the target.
        const OwnerOnlyFileCreation ownerOnly;
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return ExportMaskingFailed;
        const QString copyPath = scratch.filePath(QStringLiteral("export.ini"));
        {
            QFile copy(copyPath);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || copy.write(content) != content.size())
                return ExportMaskingFailed;
        }
        {
            QSettings ini(copyPath, QSettings::IniFormat);
            for (const QString &key : ini.allKeys()) {
                if (isPasswordKey(key) && !ini.value(key).toString().isEmpty())
                    ini.setValue(key, QLatin1String(kMaskedPasswordPlaceholder));
            }
            ini.sync();
            if (ini.status() != QSettings::NoError)
                return ExportMaskingFailed;
        }
        QFile masked(copyPath);
        if (!masked.open(QIODevice::ReadOnly))
            return ExportMaskingFailed;
        content = masked.readAll();
    }

    const OwnerOnlyFileCreation ownerOnly;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return ExportCopyFailed;
    out.setPermissions(kOwnerOnly);
    if (out.write(content) != content.size())
        return ExportCopyFailed;
    return out.commit() ? ExportOk : ExportCopyFailed;
}

void MainWindow::exportConfigFile()
{
    const QString without = tr("Export without passwords");
    const QString with = tr("Export with passwords");
    const QString cancel = tr("Cancel");
    QString choice;
    Util::multiButtonMessageBox(tr("Export"),
                                tr("Please select if you want to export the config file with or "
                                   "without passwords."),
                                {without, with, cancel},
                                [&choice](const QString &clicked) { choice = clicked; }, nullptr);
    if (choice.isEmpty() || choice == cancel)
        return;
    const QString target = choosePath(true, tr("Export Config"), QStringLiteral("ORVIX.ini"),
                                      tr("Config files") + QStringLiteral("(*.ini)"));
    if (target.isEmpty())
        return;
    const QString settingsPath = m_settings->getPath();
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(settingsPath).absoluteFilePath()
        || (QFileInfo::exists(target)
            && QFileInfo(target).canonicalFilePath() == QFileInfo(settingsPath).canonicalFilePath())) {
        // Replacing the file in use by its masked copy would lose the secrets.
        QMessageBox::warning(this, tr("Export"),
                             tr("The selected file is the config file ORVIX is currently using."));
        return;
    }
    m_settings->saveToFile();
    const int result = writeExport(target, choice == with);
    if (result != ExportOk) {
        // The target is replaced only on success: an earlier file there stays.
        QMessageBox::critical(this, tr("Error"),
                              result == ExportMaskingFailed
                                  ? tr("Failed to remove passwords from the exported config file. "
                                       "Please check permissions.")
                                  : tr("Failed to export config file. Please check permissions."));
        return;
    }
    QMessageBox::information(this, tr("Success"),
                             tr("Config file exported successfully to %1.").arg(Util::toDisplayPath(target)));
    qDebug().noquote() << "Config file exported successfully to" << target;
}

bool MainWindow::replaceSettingsFile(const QString &source, const QString &settingsPath)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = in.readAll();
    in.close();

    const OwnerOnlyFileCreation ownerOnly;
    {
        // The one change to the imported file: the keys that would act on
        // their own at the next start are left out.
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return false;
        const QString copyPath = scratch.filePath(QStringLiteral("import.ini"));
        QFile copy(copyPath);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || copy.write(content) != content.size())
            return false;
        copy.close();
        QSettings ini(copyPath, QSettings::IniFormat);
        bool dropped = false;
        for (const QString &key : keysDroppedOnImport()) {
            if (ini.contains(key)) {
                ini.remove(key);
                dropped = true;
            }
        }
        if (dropped) {
            ini.sync();
            if (ini.status() != QSettings::NoError || !copy.open(QIODevice::ReadOnly))
                return false;
            content = copy.readAll();
            qInfo() << "Import: the web remote pairing code and sign-up password were left out";
        }
    }

    QSaveFile out(settingsPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(kOwnerOnly);
    if (out.write(content) != content.size())
        return false;
    return out.commit();
}

void MainWindow::importConfigFile()
{
    if (!PasswordDialog::checkPassword(this))
        return;
    const QString chosen = choosePath(false, tr("Import Config"), QString(),
                                      tr("Config files") + QStringLiteral("(*.ini)"));
    if (chosen.isEmpty())
        return;
    const QString settingsPath = m_settings->getPath();
    const QString chosenCanonical = QFileInfo(chosen).canonicalFilePath();
    if (!chosenCanonical.isEmpty() && chosenCanonical == QFileInfo(settingsPath).canonicalFilePath()) {
        QMessageBox::warning(this, tr("Import"),
                             tr("The selected file is the config file ORVIX is currently using."));
        return;
    }

    int version = 0;
    bool masked = false;
    {
        QSettings ini(chosen, QSettings::IniFormat);
        if (!QFileInfo(chosen).isFile() || ini.status() != QSettings::NoError
            || !ini.contains(QStringLiteral("settingsVersion"))) {
            QMessageBox::critical(this, tr("Error"), tr("%1 is not a valid ORVIX config file.").arg(chosen));
            return;
        }
        version = ini.value(QStringLiteral("settingsVersion")).toString().toInt();
        for (const QString &key : ini.allKeys()) {
            const QString value = ini.value(key).toString();
            if (value == QLatin1String(kMaskedPasswordPlaceholder)
                || (value == QLatin1String(kMaskedPasswordStars) && isPasswordKey(key))) {
                masked = true;
                break;
            }
        }
    }

    const QString backupPath = m_settings->getConfigDirectory()
                               + QStringLiteral("ORVIX_backup_%1.ini")
                                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    QString text = tr("The current configuration will be replaced with:\n%1\n\nA backup of the current "
                      "configuration will be saved to:\n%2\n\nORVIX will relaunch to apply the imported "
                      "configuration.")
                       .arg(chosen, backupPath);
    if (version >= 10)
        text += QStringLiteral("\n\n") + tr("The file was created by a newer ORVIX version. Settings this "
                                            "version does not know about will be ignored.");
    if (masked)
        text += QStringLiteral("\n\n") + tr("The file was exported without passwords. Passwords are imported "
                                            "as \"%1\" and need to be updated after the import.")
                                             .arg(QLatin1String(kMaskedPasswordPlaceholder));
    if (m_isConnectingOrConnected || m_isRecording == 1)
        text += QStringLiteral("\n\n") + tr("Streaming and recording will be stopped.");

    QMessageBox box(QMessageBox::Question, tr("Import"), text, QMessageBox::NoButton, this);
    QPushButton *importButton = box.addButton(tr("Import and relaunch"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != importButton)
        return;

    m_settings->saveToFile();
    m_settings->setSavingBlocked(true);
    bool backedUp = false;
    {
        const OwnerOnlyFileCreation ownerOnly;
        backedUp = QFile::copy(settingsPath, backupPath)
                   && QFile::setPermissions(backupPath, kOwnerOnly);
    }
    if (!backedUp) {
        m_settings->setSavingBlocked(false);
        QMessageBox::critical(this, tr("Error"),
                              tr("Failed to create a backup of the current config file at %1. Please "
                                 "check permissions.")
                                  .arg(backupPath));
        return;
    }
    if (!replaceSettingsFile(chosen, settingsPath)) {
        m_settings->setSavingBlocked(false);
        QMessageBox::critical(this, tr("Error"),
                              tr("Failed to replace the config file at %1. Please check permissions.")
                                  .arg(settingsPath));
        return;
    }
    qInfo().noquote() << "Imported config file" << chosen << "to" << settingsPath << "- backup saved to"
                      << backupPath;
    relaunchApplication();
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
    // None of them starts here: the first station on air or a settings
    // change starts them.
    m_songFromFile = std::make_unique<SongFromFile>();
    m_songFromApp = std::make_unique<SongFromApp>();
    m_songFromURL = std::make_unique<SongFromURL>();
    m_songFromNetwork = std::make_unique<SongFromNetwork>();
    m_songFromWindowTitle = std::make_unique<SongFromWindowTitle>();
    m_songProtocolWriter = new SongProtocolWriter(this);
    m_webManager = std::make_unique<WebManager>();
    m_webManager->setUserAgent(QLatin1String(kVersion));
    m_updateManager = s_updateSiteUrl.isEmpty() ? std::make_unique<UpdateManager>()
                                                : std::make_unique<UpdateManager>(s_updateSiteUrl);
}

void MainWindow::applySongProtocolSettings()
{
    const auto &protocol = m_settings->songProtocolSettings;
    m_songProtocolWriter->setEnabled(protocol.writeProtocolFile);
    m_songProtocolWriter->setFolder(protocol.folder);
    m_songProtocolWriter->setFileName(protocol.fileName);
    m_songProtocolWriter->setFormat(protocol.songFormat);
    m_songProtocolWriter->setDelimiter(protocol.delimiter);
}

void MainWindow::updateSongUpdateSettings()
{
    const auto &song = m_settings->songUpdateSettings;
    // A source that is switched off keeps what it was given before.
    if (song.updateFromTextFile) {
        m_songFromFile->setFilePath(song.textFilePath);
        m_songFromFile->setReadMode(song.songFileReadMode);
        m_songFromFile->setOutputFormat(song.songFileOutputFormat);
    }
    if (song.updateFromApplication) {
        // Refused on this platform; nothing to tell here.
        m_songFromApp->setAppName(song.applicationName);
        m_songFromApp->setOutputFormat(song.applicationOutputFormat);
    }
    if (song.updateFromURL) {
        m_songFromURL->setURL(song.URL);
        // Whole seconds, at least one: a hand-edited 0 would poll every millisecond.
        m_songFromURL->setUpdateInterval(int(std::clamp<qint64>(
            qint64(song.updateInterval) * 1000, 1000, std::numeric_limits<int>::max())));
    }
    if (song.updateFromNetwork) {
        qDebug().noquote() << "Updating song from network";
        if (m_songFromNetwork->setPort(song.port) != SongFromNetwork::NoError)
            UserMessage::critical(this, tr("Error"),
                                  tr("Failed to set port for song from network:\n\n%1")
                                      .arg(m_songFromNetwork->getLastErrorMessage()));
        if (m_songFromNetwork->setProtocol(song.protocol) != SongFromNetwork::NoError)
            UserMessage::critical(this, tr("Error"),
                                  tr("Failed to set protocol for song from network:\n\n%1")
                                      .arg(m_songFromNetwork->getLastErrorMessage()));
        m_songFromNetwork->setInputFormat(song.networkInputFormat);
        m_songFromNetwork->setOutputFormat(song.networkOutputFormat);
    }
    if (song.updateFromWindowTitle) {
        m_songFromWindowTitle->setAppName(song.windowTitleAppName);
        m_songFromWindowTitle->setRemoveText(song.windowTitleRemoveText);
    }
}

void MainWindow::setupMidiCommands()
{
    m_midiCommandHandler = std::make_unique<MIDICommandHandler>();
    registerMIDICommands();
}

void MainWindow::registerMIDICommands()
{
    using namespace MIDICommandNames;
    MixerWindow *mixer = m_mixerWindow;
    DeckWidget *deckA = m_playerWindow ? m_playerWindow->deckA() : nullptr;
    DeckWidget *deckB = m_playerWindow ? m_playerWindow->deckB() : nullptr;
    auto mixerWidget = [mixer](auto getter) -> QWidget * { return mixer ? (mixer->*getter)() : nullptr; };
    auto deckWidget = [](DeckWidget *deck, auto getter) -> QWidget * { return deck ? (deck->*getter)() : nullptr; };
    // In the order the settings store lists them; each word drives one widget.
    const std::pair<const char *, QWidget *> bindings[] = {
        {ConnectAll, m_ui->goLiveButton},
        {DisconnectAll, m_ui->goOfflineButton},
        {ToggleConnectAll, m_connectAllMidiButton.get()},
        {StartRecording, m_ui->startRecordingButton},
        {StopRecording, m_ui->stopRecordingButton},
        {ToggleRecording, m_recordingMidiButton.get()},
        {Input1Gain, mixerWidget(&MixerWindow::getInput1GainSlider)},
        {Input2Gain, mixerWidget(&MixerWindow::getInput2GainSlider)},
        {PlayerGain, mixerWidget(&MixerWindow::getPlayerGainSlider)},
        {LinkGain, mixerWidget(&MixerWindow::getOrvixLinkGainSlider)},
        {StreamingGain, mixerWidget(&MixerWindow::getStreamingGainSlider)},
        {RecordingGain, mixerWidget(&MixerWindow::getRecordingGainSlider)},
        {MonitorGain, mixerWidget(&MixerWindow::getMonitorGainSlider)},
        {MasterGain, mixerWidget(&MixerWindow::getMasterGainSlider)},
        {Crossfader, mixerWidget(&MixerWindow::getCrossFaderSlider)},
        {MuteInput1, mixerWidget(&MixerWindow::getInput1MuteButton)},
        {MuteInput2, mixerWidget(&MixerWindow::getInput2MuteButton)},
        {MutePlayer, mixerWidget(&MixerWindow::getPlayerMuteButton)},
        {MuteLink, mixerWidget(&MixerWindow::getOrvixLinkMuteButton)},
        {MuteStreaming, mixerWidget(&MixerWindow::getStreamingMuteButton)},
        {MuteRecording, mixerWidget(&MixerWindow::getRecordingMuteButton)},
        {MuteMonitor, mixerWidget(&MixerWindow::getMonitorMuteButton)},
        {DeckAPlayPause, deckWidget(deckA, &DeckWidget::playPauseButton)},
        {DeckAStop, deckWidget(deckA, &DeckWidget::stopButton)},
        {DeckAVolume, deckWidget(deckA, &DeckWidget::volumeSlider)},
        {DeckALive, deckWidget(deckA, &DeckWidget::onAirButton)},
        {DeckBPlayPause, deckWidget(deckB, &DeckWidget::playPauseButton)},
        {DeckBStop, deckWidget(deckB, &DeckWidget::stopButton)},
        {DeckBVolume, deckWidget(deckB, &DeckWidget::volumeSlider)},
        {DeckBLive, deckWidget(deckB, &DeckWidget::onAirButton)},
        {ToggleShow, m_playerWindow ? m_playerWindow->showPlayStopButton() : nullptr},
        {PlayerCrossfader, m_playerWindow ? m_playerWindow->crossfaderSlider() : nullptr},
    };
    const QList<MIDICommand> &stored = m_settings->midiControlSettings.MIDICommands;
    for (const auto &[word, widget] : bindings) {
        const QString name = QLatin1String(word);
        auto it = std::find_if(stored.cbegin(), stored.cend(),
                               [&name](const MIDICommand &c) { return c.name == name; });
        if (it == stored.cend()) {
            qWarning().noquote() << QStringLiteral("MIDI command \"%1\" not found in commandList").arg(name);
            continue;
        }
        MIDICommand command = *it;
        command.widget = widget;
        m_midiCommandHandler->registerCommand(command);
    }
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
    connect(m_songFromFile.get(), &SongFromFile::songChangedSignal, this, &MainWindow::songFromFileChangedSlot);
    connect(m_songFromApp.get(), &SongFromApp::songChangedSignal, this, &MainWindow::songFromAppChangedSlot);
    connect(m_songFromURL.get(), &SongFromURL::songChangedSignal, this, &MainWindow::songFromURLChangedSlot);
    connect(m_songFromNetwork.get(), &SongFromNetwork::songChangedSignal, this,
            &MainWindow::songFromNetworkChangedSlot);
    connect(m_songFromWindowTitle.get(), &SongFromWindowTitle::songChangedSignal, this,
            &MainWindow::songFromWindowTitleChangedSlot);
    connect(m_playerWindow, &PlayerWindow::connectAllRequested, this, &MainWindow::on_goLiveButton_clicked);
    connect(m_playerWindow, &PlayerWindow::disconnectAllRequested, this, &MainWindow::on_goOfflineButton_clicked);
    connect(m_ui->checkForUpdatesAction, &QAction::triggered, this, &MainWindow::onCheckForUpdatesTriggered);

    m_ui->streamerTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    populateStreamerTable();
    connect(m_ui->currentSongLineEdit, &QLineEdit::returnPressed, this, &MainWindow::on_updateSongButton_clicked);
    m_ui->recordingPathLabel->clear();
    connect(m_ui->recordingInfoLabel, &ClickableLabel::clicked, this, &MainWindow::onRecordingInfoLabelClicked);
    m_ui->recordingInfoLabel->setNameLabel(m_ui->recordingInfoDescriptionLabel);
    connect(&m_recordingInfoTimer, &QTimer::timeout, this, &MainWindow::recordingInfoTimerTick);
    connect(&m_fileSplitTimer, &QTimer::timeout, this, &MainWindow::fileSplitTimerTick);

    connect(m_connectAllMidiButton.get(), &QPushButton::clicked, this, &MainWindow::onConnectDisconnectAllTarget);
    connect(m_recordingMidiButton.get(), &QPushButton::clicked, this, &MainWindow::onStartStopRecordingTarget);
    connect(&m_stationPollTimer, &QTimer::timeout, this, &MainWindow::stationStatePollTick);
    connect(&m_jingleTimer, &QTimer::timeout, this, &MainWindow::sessionJingleFinished);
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
    m_songFromURL->setCaFileAndDirectory(security.caCertFile, security.caCertFolder);
    m_songFromURL->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
    m_songFromURL->setAllowedSslErrors(allowed);
    if (m_settingsWindow)
        m_settingsWindow->copySslSettings(m_webManager.get());
}

void MainWindow::setupSchedulers()
{
    ++m_schedulerRevision;
    disconnect(&m_schedulerTimer, &QTimer::timeout, this, nullptr);
    m_schedulerTimer.stop();
    // A new list: an index may now name another schedule.
    m_schedulerLastStart.clear();
    m_schedulerLastStop.clear();
    const auto &schedules = m_settings->schedulerSettingsList;
    if (std::any_of(
            schedules.begin(), schedules.end(), [](const auto &s) { return s.isEnabled; })) {
        m_schedulerTimer.start(500);
    } else {
        // Nothing will fire: what was shown as coming goes at once.
        for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
            if (station->stationState() == StationState::Scheduled)
                station->setStationState(StationState::Offline);
        }
        if (m_isRecording == 2) {
            setRecordingStatus(0);
            m_ui->recordingInfoLabel->setToolTip(QString());
        }
    }
    connect(&m_schedulerTimer, &QTimer::timeout, this, &MainWindow::schedulerTick);
}

void MainWindow::closeWebRemoteSessions()
{
    if (m_webRemotePairing)
        m_webRemotePairing->closeSessions();
}

// ---- song titles and notifications --------------------------------------------

void MainWindow::songFromFileChangedSlot(const QString &songTitle)
{
    updateSong(songTitle);
}

void MainWindow::songFromAppChangedSlot(const QString &songTitle)
{
    updateSong(songTitle);
}

void MainWindow::songFromURLChangedSlot(const QString &songTitle)
{
    updateSong(songTitle);
}

void MainWindow::songFromNetworkChangedSlot(const QString &songTitle)
{
    updateSong(songTitle);
}

void MainWindow::songFromWindowTitleChangedSlot(const QString &songTitle)
{
    updateSong(songTitle);
}

void MainWindow::on_updateSongButton_clicked()
{
    qDebug().noquote() << "Update song button clicked";
    updateSong(m_ui->currentSongLineEdit->text());
}

namespace {

// In a URL every inserted value is percent-encoded, so it cannot add a path,
// a query or another host.
QString encodeNotificationValue(const QString &value, bool encode)
{
    return encode ? QString::fromLatin1(QUrl::toPercentEncoding(value)) : value;
}

} // namespace

QString MainWindow::fillNotificationPlaceholders(QString text, const StreamerWidget *station,
                                                 bool encode) const
{
    text.replace(QLatin1String("%DATE%"),
                 encodeNotificationValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")), encode));
    text.replace(QLatin1String("%TIME%"),
                 encodeNotificationValue(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")), encode));
    text.replace(QLatin1String("%SONG%"),
                 encodeNotificationValue(
                     m_ui->currentSongLineEdit->property("songWithPrefixAndSuffix").toString(), encode));
    if (!station)
        return text;
    text.replace(QLatin1String("%STATION%"), encodeNotificationValue(station->name(), encode));
    text.replace(QLatin1String("%SERVER%"), encodeNotificationValue(station->serverName(), encode));
    return text;
}

void MainWindow::requestURLNotification(NotificationType type, StreamerWidget *station)
{
    const auto &notification = m_settings->notificationSettings;
    const QString *urls[] = {&notification.connectedURL,        &notification.disconnectedURL,
                             &notification.recordingStartedURL, &notification.recordingStoppedURL,
                             &notification.recordingFileSplitURL, &notification.silenceDetectedURL,
                             &notification.signalDetectedURL,   &notification.songUpdatedURL};
    const int index = int(type);
    if (index < 0 || index >= int(std::size(urls))) {
        setLastError(ORVIX_METHOD + QStringLiteral("Unknown notification type: %1").arg(index), 16, LOG_CRITICAL);
        return;
    }
    QString url = fillNotificationPlaceholders(*urls[index], station, true);
    // A literal percent sign becomes valid; escapes already there stay.
    static const QRegularExpression lonePercent(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    url.replace(lonePercent, QStringLiteral("%25"));
    const QString &method = notification.httpMethod;
    if (method != QLatin1String("GET") && method != QLatin1String("POST") && method != QLatin1String("PUT")
        && method != QLatin1String("PATCH")) {
        setLastError(ORVIX_METHOD + QStringLiteral("Unknown HTTP method: %1").arg(method), 16, LOG_CRITICAL);
        return;
    }
    // The address may carry a login: the log never shows it.
    qDebug().noquote() << "URL notification:" << method
                       << QUrl(url).toString(QUrl::RemoveUserInfo);
    if (method == QLatin1String("GET"))
        m_webManager->get(url);
    else if (method == QLatin1String("POST"))
        m_webManager->post(url, {});
    else if (method == QLatin1String("PUT"))
        m_webManager->put(url, {});
    else
        m_webManager->patch(url, {});
}

void MainWindow::sendMailNotification(NotificationType type, StreamerWidget *station)
{
    QString event;
    switch (type) {
    case StationConnected:
        event = station ? tr("Station %1 connected").arg(station->name()) : tr("Station connected");
        break;
    case StationDisconnected:
        event = station ? tr("Station %1 disconnected").arg(station->name()) : tr("Station disconnected");
        break;
    case RecordingStarted: event = tr("Recording started"); break;
    case RecordingStopped: event = tr("Recording stopped"); break;
    case RecordingFileSplit: event = tr("Recording file split"); break;
    case SilenceDetected: event = tr("Silence detected"); break;
    case SignalDetected: event = tr("Signal detected"); break;
    case SongUpdated:
        event = tr("Song updated to %1")
                    .arg(m_ui->currentSongLineEdit->property("songWithPrefixAndSuffix").toString());
        break;
    default:
        setLastError(ORVIX_METHOD + QStringLiteral("Unknown notification type: %1").arg(int(type)), 16,
                     LOG_CRITICAL);
        return;
    }
    const auto &notification = m_settings->notificationSettings;
    QString body = fillNotificationPlaceholders(notification.mailBody, station, false);
    QString subject = fillNotificationPlaceholders(notification.mailSubject, station, false);
    body.replace(QLatin1String("%EVENT%"), event);
    subject.replace(QLatin1String("%EVENT%"), event);

    // Titles come from outside: the sender strips line breaks from every
    // header value, so a title cannot add a header or a recipient.
    auto *mail = new SendMail();
    mail->setServer(notification.mailServer, notification.mailPort);
    mail->setLogin(notification.mailUser, notification.mailPassword);
    mail->setFrom(notification.mailSender);
    mail->setTo({notification.mailRecipient});
    mail->setSubject(subject);
    mail->setUseTls(notification.useTLS);
    mail->setDomain(QLatin1String(SendMail::kGreetingDomain));
    mail->setBody(body);
    // Each allowance tolerates only its own certificate error; the host
    // check stays on unless a mismatch is allowed or every error ignored.
    mail->setSecuritySettings(m_settings->securitySettings);
    connect(mail, &SendMail::mailSent, this, [mail](bool success, const QString &message) {
        if (!success)
            qDebug().noquote() << "Email sending failed:" << message;
        mail->deleteLater();
    });
    mail->sendAsync();
}

// ---- stations and recording (least: they log) ------------------------------

// ---- audio chain: graph, device streams, effect points, windows, VST3 rack ---------------

namespace {

// Clears the rebuild flag on every way out of a build.
class RebuildingScope
{
public:
    RebuildingScope() { MainWindow::audioChainRebuilding().store(true, std::memory_order_release); }
    ~RebuildingScope()
    {
        MainWindow::audioChainRebuilding().store(false, std::memory_order_release);
    }
    RebuildingScope(const RebuildingScope &) = delete;
    RebuildingScope &operator=(const RebuildingScope &) = delete;
};

APChannelMapping inputMapping(
    const AudioDevice *device, const SettingsManager::AudioDeviceEntry &entry)
{
    if (device->maxInputChannels() == 1)
        return { ChannelPair { 1, 1 } };
    return { ChannelPair { entry.leftChannelIndex + 1, 1 },
        ChannelPair { entry.rightChannelIndex + 1, 2 } };
}

APChannelMapping monitorMapping(
    const AudioDevice *device, const SettingsManager::AudioDeviceEntry &entry)
{
    if (device->maxOutputChannels() == 1)
        return { ChannelPair { 1, 1 } };
    return { ChannelPair { 1, entry.leftChannelIndex + 1 },
        ChannelPair { 2, entry.rightChannelIndex + 1 } };
}

int channelsOfMode(int mode)
{
    return mode == 0 ? 1 : 2;
}

} // namespace

std::atomic<bool> &MainWindow::audioChainRebuilding()
{
    // One flag for the callbacks and the chain: the callbacks' own idle flag.
    return AudioChainCallbacks::audioIdle();
}

int MainWindow::input1Callback(const void *input, void *, unsigned long frameCount,
    const PaStreamCallbackTimeInfo *, PaStreamCallbackFlags statusFlags, void *userData)
{
    return AudioChainCallbacks::handleInput(
        1, &MainWindow::input1Callback, input, frameCount, statusFlags, userData);
}

int MainWindow::input2Callback(const void *input, void *, unsigned long frameCount,
    const PaStreamCallbackTimeInfo *, PaStreamCallbackFlags statusFlags, void *userData)
{
    return AudioChainCallbacks::handleInput(
        2, &MainWindow::input2Callback, input, frameCount, statusFlags, userData);
}

int MainWindow::monitorCallback(const void *, void *output, unsigned long frameCount,
    const PaStreamCallbackTimeInfo *, PaStreamCallbackFlags statusFlags, void *userData)
{
    return AudioChainCallbacks::handleMonitor(
        &MainWindow::monitorCallback, output, frameCount, statusFlags, userData);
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
    if (m_settingsWindow)
        connect(m_settingsWindow, &SettingsWindow::audioDeviceSettingsChangedSignal, this,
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
    connect(m_effectsWindow, &EffectsWindow::vst3PluginAdded, this, &MainWindow::onVst3PluginAdded);
    connect(
        m_effectsWindow, &EffectsWindow::vst3PluginRemoved, this, &MainWindow::onVst3PluginRemoved);
    connect(m_effectsWindow, &EffectsWindow::vst3PluginMoved, this, &MainWindow::onVst3PluginMoved);
    connect(m_effectsWindow, &EffectsWindow::vst3BypassAllChanged, this,
        &MainWindow::onVst3BypassAllChanged);
    connect(m_effectsWindow, &EffectsWindow::vst3SlotEnableChanged, this,
        &MainWindow::onVst3SlotEnableChanged);
    connect(m_ui->mainVUMeter, &VUMeterWidget::lufsUpdated, this,
        [this](float lufs) { m_ui->mainLUFSLabel->setText(VUMeterWidget::lufsText(lufs)); });
}

void MainWindow::registerStreamingBusEncoder(Encoder *encoder)
{
    if (!encoder || m_streamingBusEncoders.contains(encoder))
        return;
    m_streamingBusEncoders.append(encoder);
    if (m_chain.streamingSignalSink)
        connect(m_chain.streamingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            encoder, &Encoder::encodeSlot);
}

void MainWindow::unregisterStreamingBusEncoder(Encoder *encoder)
{
    m_streamingBusEncoders.removeAll(encoder);
    if (encoder && m_chain.streamingSignalSink)
        disconnect(m_chain.streamingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            encoder, &Encoder::encodeSlot);
}

void MainWindow::setRecordingBusEncoder(Encoder *encoder)
{
    if (m_recordingBusEncoder && m_chain.recordingSignalSink)
        disconnect(m_chain.recordingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            m_recordingBusEncoder.data(), &Encoder::encodeSlot);
    m_recordingBusEncoder = encoder;
    if (encoder && m_chain.recordingSignalSink)
        connect(m_chain.recordingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            encoder, &Encoder::encodeSlot);
}

void MainWindow::attachBusListeners()
{
    m_streamingBusEncoders.removeAll(nullptr);
    for (const QPointer<Encoder> &encoder : std::as_const(m_streamingBusEncoders))
        connect(m_chain.streamingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            encoder.data(), &Encoder::encodeSlot);
    if (m_recordingBusEncoder)
        connect(m_chain.recordingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
            m_recordingBusEncoder.data(), &Encoder::encodeSlot);
}

bool MainWindow::busFormatChangeRefused(
    const SettingsManager::AudioSettings &audioSettings, QString *reason) const
{
    if (m_builtBusFormat.sampleRate == 0)
        return false;
    const bool streamingBusy = std::any_of(m_streamingBusEncoders.cbegin(),
        m_streamingBusEncoders.cend(), [](const QPointer<Encoder> &e) { return !e.isNull(); });
    const bool recordingBusy = !m_recordingBusEncoder.isNull();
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

void MainWindow::connectAudioNodes(APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort)
{
    if (!src || !dst)
        return;
    const AudioProcessor::ErrorCode result
        = m_audioProcessor->connectNodes(src, srcPort, dst, dstPort);
    if (result != AudioProcessor::NoError)
        qWarning().noquote() << "Could not connect" << src->objectName() << srcPort << "to"
                             << dst->objectName() << dstPort << ":" << int(result);
}

void MainWindow::setOrvixSourceServer(OrvixSourceServer *server)
{
    m_orvixSourceServer = server;
}

bool MainWindow::isLinkClientConnected() const
{
    return m_orvixSourceServer && m_orvixSourceServer->isClientConnected();
}

void MainWindow::setLinkSourceNode(APSrtSourceNode *node)
{
    if (m_orvixSourceServer)
        m_orvixSourceServer->setSourceNode(node);
}

bool MainWindow::isWebRemoteRelayActive() const
{
    return m_webRemotePairing && m_webRemotePairing->isRelayActive();
}

void MainWindow::tearDownAudioChain()
{
    if (m_chain.mixer)
        m_chain.mixer->setLinearMasterGain(0.0);
    if (m_chain.vst3Rack) {
        for (int i = 0; i < m_chain.vst3Rack->pluginCount(); ++i)
            persistVst3PluginState(i);
    }
    if (m_playerWindow) {
        m_playerWindow->attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr);
        m_playerWindow->attachSoundboardNodes(nullptr, nullptr, nullptr, nullptr, nullptr);
        m_playerWindow->setPreviewNodes(nullptr, nullptr);
    }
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
    if (m_effectsWindow)
        m_effectsWindow->detachVst3RackNode();
    if (m_mixerWindow)
        disconnect(m_mixerWindow, &MixerWindow::crossFaderChanged, this, nullptr);
    // The jingle's node goes with the graph; stations that waited for the
    // outro go off air now.
    const bool outroWasPlaying = m_sessionJingleKind == SessionJingleKind::Outro;
    stopSessionJingle();
    if (outroWasPlaying)
        disconnectOutroStations();
    m_audioProcessor->stopProcessing();
    m_jingleActive = false;
    m_otherAudioMutedForJingle = false;
    m_muteStatesBeforeJingle.clear();
    m_chain = AudioChainNodes();
    m_input1CallbackData.node = nullptr;
    m_input2CallbackData.node = nullptr;
    m_monitorCallbackData.sink = nullptr;
    m_builtBusFormat = BusFormat();
}

void MainWindow::setupAudioProcessingChainSlot(
    SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback)
{
    auto *senderWidget = qobject_cast<QWidget *>(sender());
    QWidget *boxParent = senderWidget ? senderWidget : this;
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

    const RebuildingScope rebuilding;
    PlayerWindow::DeckStates deckStates;
    if (m_playerWindow)
        deckStates = m_playerWindow->captureDeckStates();
    tearDownAudioChain();

    const float blockDuration = float(audioSettings.globalAudioBufferDuration);
    m_audioProcessor->setBlockDuration(blockDuration);
    m_audioWrapper->setBufferDuration(blockDuration);

    AudioDevice *in1 = audioSettings.input1.name.isEmpty()
        ? nullptr
        : m_audioWrapper->getDevice(audioSettings.input1.name, 0);
    AudioDevice *in2 = audioSettings.input2.name.isEmpty()
        ? nullptr
        : m_audioWrapper->getDevice(audioSettings.input2.name, 0);
    AudioDevice *mon = audioSettings.monitor.name.isEmpty()
        ? nullptr
        : m_audioWrapper->getDevice(audioSettings.monitor.name, 1);
    const bool withDucker = in2
        && (audioSettings.duckingDestination == 1
            || (audioSettings.duckingDestination == 0 && in1));

    if (in1 || in2) {
        if (in1)
            buildInputBlock(1, in1, audioSettings, false);
        if (in2)
            buildInputBlock(2, in2, audioSettings, withDucker);
    } else {
        qDebug() << "No input device selected; building playback-only audio processing chain";
    }
    createPlayerLinkAndMasterNodes(audioSettings.sampleRate);
    if (mon)
        createMonitorNodes(mon, audioSettings);
    createBusNodes(withDucker);
    m_builtBusFormat = { audioSettings.sampleRate,
        channelsOfMode(m_settings->audioSettings.streamingChannelMode),
        channelsOfMode(m_settings->audioSettings.recordingChannelMode) };

    wireAudioChain(audioSettings);
    connectMonitorAndCueHandlers();
    if (m_chain.monitorMux) {
        connectMonitorOutput(m_chain.monitorMux, 0);
        // A selection is applied on the audio thread, where it rewrites the
        // mux's output and the monitor path's inputs: queued only now, when no
        // wiring of this thread touches those ports any more.
        selectMonitorInput(audioSettings);
        applyCueMonitorState();
    }
    applyInitialNodeSettings(audioSettings);

    QString failureTitle;
    AudioDevice *failed = nullptr;
    if (!startAudioDeviceStreams(audioSettings, in1, in2, mon, &failureTitle, &failed)) {
        const QString message
            = tr("Device %1 could not be initialized.").arg(failed->displayName());
        setLastError(ORVIX_METHOD + message, 8, LOG_CRITICAL);
        if (callback)
            callback(false);
        else
            UserMessage::warning(boxParent, failureTitle, message);
        return;
    }

    connectAudioChainToWindows(audioSettings.sampleRate);
    loadVst3Rack();
    setupMixerStrips();
    attachBusListeners();
    if (callback)
        callback(true);
    // Only now may captured audio enter: the graph is complete.
    if (m_chain.input1)
        m_chain.input1->setEnabled(true);
    if (m_chain.input2)
        m_chain.input2->setEnabled(true);
    if (m_playerWindow)
        m_playerWindow->restoreDeckStates(deckStates);
}

void MainWindow::buildInputBlock(int input, AudioDevice *device,
    const SettingsManager::AudioSettings &audioSettings, bool withDuckerOutput)
{
    const SettingsManager::AudioDeviceEntry &entry
        = input == 1 ? audioSettings.input1 : audioSettings.input2;
    const QString prefix = input == 1 ? QStringLiteral("input1") : QStringLiteral("input2");
    AudioProcessor *ap = m_audioProcessor;
    APChannelSelectorNode *selector = ap->createChannelSelectorNode(
        inputMapping(device, entry), prefix + QStringLiteral(" channel selector"));
    APStereoToMonoNode *toMono = nullptr;
    if (device->maxInputChannels() >= 2 && entry.sumLRToMono)
        toMono = ap->createStereoToMonoNode(prefix + QStringLiteral(" stereo to mono"));
    if (device->maxInputChannels() >= 2 && m_settingsWindow) {
        // Connected once: the previous build's connection goes first.
        if (input == 1) {
            disconnect(m_settingsWindow, &SettingsWindow::audioInput1ChannelChangedSignal, this, nullptr);
            connect(m_settingsWindow, &SettingsWindow::audioInput1ChannelChangedSignal, this,
                    &MainWindow::applyInput1ChannelMapping);
        } else {
            disconnect(m_settingsWindow, &SettingsWindow::audioInput2ChannelChangedSignal, this, nullptr);
            connect(m_settingsWindow, &SettingsWindow::audioInput2ChannelChangedSignal, this,
                    &MainWindow::applyInput2ChannelMapping);
        }
    }
    const int sampleRate = audioSettings.sampleRate;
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
    APSplitterNode *after = ap->createSplitterNode(
        input == 2 && withDuckerOutput ? 4 : 3, prefix + QStringLiteral(" after fx splitter"));
    APInterleaverNode *interleaver
        = ap->createInterleaverNode(prefix + QStringLiteral(" interleaver"));
    APSignalSinkNode *sink = ap->createSignalSinkNode(prefix + QStringLiteral(" signal sink"));
    if (input == 1) {
        m_chain.input1ChannelSelector = selector;
        m_chain.input1StereoToMono = toMono;
        m_chain.input1Resampler = resampler;
        m_chain.input1 = source;
        m_chain.input1Gain = gain;
        m_chain.input1BeforeFxSplitter = before;
        m_chain.input1AfterFxSplitter = after;
        m_chain.input1Interleaver = interleaver;
        m_chain.input1SignalSink = sink;
        m_input1CallbackData.node = source;
        if (device->addInputCallback(&MainWindow::input1Callback, &m_input1CallbackData) != 0)
            qWarning().noquote() << device->getLastErrorMessage();
    } else {
        m_chain.input2ChannelSelector = selector;
        m_chain.input2StereoToMono = toMono;
        m_chain.input2Resampler = resampler;
        m_chain.input2 = source;
        m_chain.input2Gain = gain;
        m_chain.input2BeforeFxSplitter = before;
        m_chain.input2AfterFxSplitter = after;
        m_chain.input2Interleaver = interleaver;
        m_chain.input2SignalSink = sink;
        m_input2CallbackData.node = source;
        if (device->addInputCallback(&MainWindow::input2Callback, &m_input2CallbackData) != 0)
            qWarning().noquote() << device->getLastErrorMessage();
    }
}

void MainWindow::createPlayerLinkAndMasterNodes(int rate)
{
    AudioProcessor *ap = m_audioProcessor;
    const auto mode = APMixerNode::OutputChannelMode::Stereo;
    m_chain.deckASource = ap->createFileSourceNode(rate, 2, QStringLiteral("deck A source"));
    m_chain.deckBSource = ap->createFileSourceNode(rate, 2, QStringLiteral("deck B source"));
    m_chain.soundboardSource
        = ap->createFileSourceNode(rate, 2, QStringLiteral("soundboard source"));
    m_chain.jingleSource
        = ap->createFileSourceNode(rate, 2, QStringLiteral("on-air jingle source"));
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
    m_chain.soundboardSplitter = ap->createSplitterNode(3, QStringLiteral("soundboard splitter"));
    m_chain.soundboardInterleaver
        = ap->createInterleaverNode(QStringLiteral("soundboard interleaver"));
    m_chain.soundboardSignalSink
        = ap->createSignalSinkNode(QStringLiteral("soundboard signal sink"));
    m_chain.deckMixer = ap->createMixerNode(4, mode, QStringLiteral("deck mixer"));
    m_chain.deckASplitter = ap->createSplitterNode(3, QStringLiteral("deck A splitter"));
    m_chain.deckBSplitter = ap->createSplitterNode(3, QStringLiteral("deck B splitter"));
    m_chain.deckAInterleaver = ap->createInterleaverNode(QStringLiteral("deck A interleaver"));
    m_chain.deckBInterleaver = ap->createInterleaverNode(QStringLiteral("deck B interleaver"));
    m_chain.deckASignalSink = ap->createSignalSinkNode(QStringLiteral("deck A signal sink"));
    m_chain.deckBSignalSink = ap->createSignalSinkNode(QStringLiteral("deck B signal sink"));
    m_chain.playerGain = ap->createGainNode(QStringLiteral("player gain"));
    m_chain.playerSplitter = ap->createSplitterNode(3, QStringLiteral("player splitter"));
    m_chain.playerInterleaver = ap->createInterleaverNode(QStringLiteral("player interleaver"));
    m_chain.playerSignalSink = ap->createSignalSinkNode(QStringLiteral("player signal sink"));
    m_chain.linkSource = ap->createSrtSourceNode(rate, 2, QStringLiteral("orvix link source"));
    m_chain.linkGain = ap->createGainNode(QStringLiteral("orvix link gain"));
    m_chain.linkSplitter = ap->createSplitterNode(3, QStringLiteral("orvix link splitter"));
    m_chain.linkInterleaver = ap->createInterleaverNode(QStringLiteral("orvix link interleaver"));
    m_chain.linkSignalSink = ap->createSignalSinkNode(QStringLiteral("orvix link signal sink"));
    m_chain.mixer = ap->createMixerNode(4, mode, QStringLiteral("mixer"));
    m_chain.watchdog = ap->createWatchdogNode(QStringLiteral("watchdog"));
}

void MainWindow::createMonitorNodes(
    AudioDevice *device, const SettingsManager::AudioSettings &audioSettings)
{
    AudioProcessor *ap = m_audioProcessor;
    m_chain.monitor = ap->createBufferSinkNode(QStringLiteral("monitor"));
    m_chain.monitor->updateChannelMapping(monitorMapping(device, audioSettings.monitor));
    if (device->maxOutputChannels() >= 2 && m_settingsWindow) {
        disconnect(m_settingsWindow, &SettingsWindow::audioMonitorChannelChangedSignal, this, nullptr);
        connect(m_settingsWindow, &SettingsWindow::audioMonitorChannelChangedSignal, this,
                &MainWindow::applyMonitorChannelMapping);
    }
    const int sampleRate = audioSettings.sampleRate;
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
    m_chain.monitorMux = ap->createMuxNode(9, QStringLiteral("monitor mux"));
    m_chain.cueMonitorMixer = ap->createMixerNode(
        4, APMixerNode::OutputChannelMode::Stereo, QStringLiteral("cue monitor mixer"));
    for (int port = 0; port < 4; ++port)
        m_chain.cueMonitorMixer->setInputMuteState(true, port);
    m_chain.previewSource
        = ap->createFileSourceNode(sampleRate, 2, QStringLiteral("preview source"));
    m_chain.previewGain = ap->createGainNode(QStringLiteral("preview gain"));
    connectAudioNodes(m_chain.previewSource, 0, m_chain.previewGain, 0);
    m_chain.monitorMux->setOutputChannelCount(device->maxOutputChannels() == 1 ? 1 : 2);
    m_monitorCallbackData.sink = m_chain.monitor;
    m_monitorCallbackData.outputChannels = 0;
    qDebug().noquote() << QStringLiteral("bufferSinkNode Channel mapping size: %1")
                              .arg(m_chain.monitor->getChannelMapping().size());
    if (device->addOutputCallback(&MainWindow::monitorCallback, &m_monitorCallbackData) != 0)
        qWarning().noquote() << device->getLastErrorMessage();
}

void MainWindow::createBusNodes(bool withDucker)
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
        m_chain.ducker = ap->createDuckerNode(QStringLiteral("ducker"));
        m_chain.duckerOutputSplitter
            = ap->createSplitterNode(2, QStringLiteral("ducker output splitter"));
    }
    m_chain.equalizer = ap->createEqualizerNode(QStringLiteral("equalizer"));
    m_chain.compressor = ap->createCompressorNode(QStringLiteral("compressor"));
    m_chain.limiter = ap->createLimiterNode(QStringLiteral("limiter"));
    m_chain.vst3Rack = ap->createVst3FxNode(QStringLiteral("vst3 rack"));
    m_chain.mixerSplitter = ap->createSplitterNode(2, QStringLiteral("mixer splitter"));
    m_chain.streamingInterleaver
        = ap->createInterleaverNode(QStringLiteral("streaming interleaver"));
    m_chain.streamingSignalSink = ap->createSignalSinkNode(QStringLiteral("streaming signal sink"));
    m_chain.recordingInterleaver
        = ap->createInterleaverNode(QStringLiteral("recording interleaver"));
    m_chain.recordingSignalSink = ap->createSignalSinkNode(QStringLiteral("recording signal sink"));
    m_chain.streamingGain = ap->createGainNode(QStringLiteral("streaming gain"));
    m_chain.recordingGain = ap->createGainNode(QStringLiteral("recording gain"));
}

void MainWindow::wireAudioChain(const SettingsManager::AudioSettings &audioSettings)
{
    AudioChainNodes &c = m_chain;
    const bool duckInput1 = c.ducker && audioSettings.duckingDestination == 0;
    const bool duckPlayer = c.ducker && audioSettings.duckingDestination == 1;
    // Source -> [optional] -> next, skipping what is not built.
    const auto chain = [this](std::initializer_list<APBaseNode *> nodes) {
        APBaseNode *previous = nullptr;
        for (APBaseNode *node : nodes) {
            if (!node)
                continue;
            if (previous)
                connectAudioNodes(previous, 0, node, 0);
            previous = node;
        }
    };

    if (c.input1) {
        chain({ c.input1, c.input1Resampler, c.input1ChannelSelector, c.input1StereoToMono,
            c.input1Gain, c.input1BeforeFxSplitter });
        qDebug() << "Inserting effects in device 1 signal chain";
        insertEffectsBetweenNodes(c.input1BeforeFxSplitter, 0, c.input1AfterFxSplitter, 0,
            QStringLiteral("in 1,out s+r"));
        if (duckInput1) {
            connectAudioNodes(c.input1AfterFxSplitter, 1, c.ducker, 0);
            connectAudioNodes(c.ducker, 0, c.duckerOutputSplitter, 0);
            connectAudioNodes(c.duckerOutputSplitter, 0, c.mixer, 0);
            connectAudioNodes(c.duckerOutputSplitter, 1, c.input1Interleaver, 0);
        } else {
            connectAudioNodes(c.input1AfterFxSplitter, 0, c.input1Interleaver, 0);
            connectAudioNodes(c.input1AfterFxSplitter, 1, c.mixer, 0);
        }
        connectAudioNodes(c.input1Interleaver, 0, c.input1SignalSink, 0);
    }
    if (c.input2) {
        chain({ c.input2, c.input2Resampler, c.input2ChannelSelector, c.input2StereoToMono,
            c.input2Gain, c.input2BeforeFxSplitter });
        qDebug() << "Inserting effects in device 2 signal chain";
        insertEffectsBetweenNodes(c.input2BeforeFxSplitter, 0, c.input2AfterFxSplitter, 0,
            QStringLiteral("in 2,out s+r"));
        connectAudioNodes(c.input2AfterFxSplitter, 0, c.input2Interleaver, 0);
        connectAudioNodes(c.input2Interleaver, 0, c.input2SignalSink, 0);
        connectAudioNodes(c.input2AfterFxSplitter, 1, c.mixer, 1);
        if (c.ducker)
            connectAudioNodes(c.input2AfterFxSplitter, 2, c.ducker, 1);
    }

    chain({ c.deckASource, c.deckANormalizationGain, c.deckAGain, c.deckASplitter });
    connectAudioNodes(c.deckASplitter, 0, c.deckACrossfadeGain, 0);
    connectAudioNodes(c.deckACrossfadeGain, 0, c.deckMixer, 0);
    chain({ c.deckBSource, c.deckBNormalizationGain, c.deckBGain, c.deckBSplitter });
    connectAudioNodes(c.deckBSplitter, 0, c.deckBCrossfadeGain, 0);
    connectAudioNodes(c.deckBCrossfadeGain, 0, c.deckMixer, 1);
    chain({ c.soundboardSource, c.soundboardNormalizationGain, c.soundboardGain,
        c.soundboardSplitter });
    connectAudioNodes(c.soundboardSplitter, 0, c.soundboardOnAirGain, 0);
    connectAudioNodes(c.soundboardOnAirGain, 0, c.deckMixer, 2);
    chain({ c.jingleSource, c.jingleGain });
    connectAudioNodes(c.jingleGain, 0, c.deckMixer, 3);
    connectAudioNodes(c.deckMixer, 0, c.playerGain, 0);
    qDebug() << "Inserting effects in player signal chain";
    insertEffectsBetweenNodes(
        c.playerGain, 0, c.playerSplitter, 0, QStringLiteral("player,out s+r"));
    if (duckPlayer) {
        connectAudioNodes(c.playerSplitter, 1, c.ducker, 0);
        connectAudioNodes(c.ducker, 0, c.duckerOutputSplitter, 0);
        connectAudioNodes(c.duckerOutputSplitter, 0, c.mixer, 2);
        connectAudioNodes(c.duckerOutputSplitter, 1, c.playerInterleaver, 0);
    } else {
        connectAudioNodes(c.playerSplitter, 0, c.playerInterleaver, 0);
        connectAudioNodes(c.playerSplitter, 1, c.mixer, 2);
    }
    connectAudioNodes(c.playerInterleaver, 0, c.playerSignalSink, 0);
    connectAudioNodes(c.deckASplitter, 2, c.deckAInterleaver, 0);
    connectAudioNodes(c.deckAInterleaver, 0, c.deckASignalSink, 0);
    connectAudioNodes(c.deckBSplitter, 2, c.deckBInterleaver, 0);
    connectAudioNodes(c.deckBInterleaver, 0, c.deckBSignalSink, 0);
    connectAudioNodes(c.soundboardSplitter, 2, c.soundboardInterleaver, 0);
    connectAudioNodes(c.soundboardInterleaver, 0, c.soundboardSignalSink, 0);

    chain({ c.linkSource, c.linkGain, c.linkSplitter });
    connectAudioNodes(c.linkSplitter, 0, c.linkInterleaver, 0);
    connectAudioNodes(c.linkInterleaver, 0, c.linkSignalSink, 0);
    connectAudioNodes(c.linkSplitter, 1, c.mixer, 3);

    startPlayerAndLinkSources();

    connectAudioNodes(c.mixer, 0, c.watchdog, 0);
    qDebug() << "Inserting effects between mixer and splitter";
    insertEffectsBetweenNodes(c.watchdog, 0, c.mixerSplitter, 0, QStringLiteral("in 1+2,out s+r"));
    qDebug() << "Inserting effects in streaming path";
    insertEffectsBetweenNodes(
        c.mixerSplitter, 0, c.streamingGain, 0, QStringLiteral("in 1+2,out s"));
    qDebug() << "Inserting effects in recording path";
    insertEffectsBetweenNodes(
        c.mixerSplitter, 1, c.recordingGain, 0, QStringLiteral("in 1+2,out r"));
    chain({ c.recordingGain, c.recordingStereoToMono, c.recordingSplitter });
    connectAudioNodes(c.recordingSplitter, 0, c.recordingInterleaver, 0);
    connectAudioNodes(c.recordingInterleaver, 0, c.recordingSignalSink, 0);
    chain({ c.streamingGain, c.streamingStereoToMono, c.streamingSplitter });
    connectAudioNodes(c.streamingSplitter, 0, c.streamingInterleaver, 0);
    connectAudioNodes(c.streamingInterleaver, 0, c.streamingSignalSink, 0);

    if (!c.monitorMux)
        return;
    if (c.input1) {
        connectAudioNodes(c.input1BeforeFxSplitter, 1, c.monitorMux, 0);
        connectAudioNodes(c.input1AfterFxSplitter, 2, c.monitorMux, 1);
    }
    if (c.input2) {
        connectAudioNodes(c.input2BeforeFxSplitter, 1, c.monitorMux, 2);
        connectAudioNodes(c.input2AfterFxSplitter, c.ducker ? 3 : 2, c.monitorMux, 3);
    }
    connectAudioNodes(c.streamingSplitter, 1, c.monitorMux, 4);
    connectAudioNodes(c.recordingSplitter, 1, c.monitorMux, 5);
    connectAudioNodes(c.playerSplitter, 2, c.monitorMux, 6);
    connectAudioNodes(c.deckASplitter, 1, c.cueMonitorMixer, 0);
    connectAudioNodes(c.deckBSplitter, 1, c.cueMonitorMixer, 1);
    connectAudioNodes(c.soundboardSplitter, 1, c.cueMonitorMixer, 2);
    connectAudioNodes(c.previewGain, 0, c.cueMonitorMixer, 3);
    connectAudioNodes(c.cueMonitorMixer, 0, c.monitorMux, 7);
    connectAudioNodes(c.linkSplitter, 2, c.monitorMux, 8);
}

void MainWindow::startPlayerAndLinkSources()
{
    AudioChainNodes &c = m_chain;
    c.linkSource->setActive(true);
    setLinkSourceNode(c.linkSource);
    for (APFileSourceNode *source :
        { c.deckASource, c.deckBSource, c.soundboardSource, c.jingleSource, c.previewSource }) {
        if (source)
            source->setDecodeTimerRunning(true);
    }
    if (m_playerWindow) {
        m_playerWindow->attachDeckNodes(c.deckASource, c.deckAGain, c.deckBSource, c.deckBGain,
            c.deckASignalSink, c.deckBSignalSink, c.deckACrossfadeGain, c.deckBCrossfadeGain,
            c.deckANormalizationGain, c.deckBNormalizationGain);
        m_playerWindow->attachSoundboardNodes(c.soundboardSource, c.soundboardGain,
            c.soundboardSignalSink, c.soundboardOnAirGain, c.soundboardNormalizationGain);
        m_playerWindow->setPreviewNodes(c.previewSource, c.previewGain);
        m_playerWindow->onNormalizationSettingsChanged();
    }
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
        bool *flag = player.flag;
        connect(
            player.source, &APFileSourceNode::activeStateChanged, this, [this, flag](bool active) {
                *flag = active;
                updatePlayerInputActive();
            });
    }
    updatePlayerInputActive();
    c.mixer->setInputActive(isLinkClientConnected(), 3);
    c.watchdog->start();
    if (m_playerWindow && m_playerWindow->libraryTrackCount() == 0)
        m_playerWindow->applyPlayerSettings();
}

void MainWindow::updatePlayerInputActive()
{
    if (m_chain.mixer)
        m_chain.mixer->setInputActive(
            m_deckAActive || m_deckBActive || m_soundboardActive || m_jingleActive, 2);
}

void MainWindow::connectMonitorOutput(APBaseNode *source, int sourcePort)
{
    AudioChainNodes &c = m_chain;
    connectAudioNodes(source, sourcePort, c.monitorGain, 0);
    connectAudioNodes(c.monitorGain, 0, c.monitorSplitter, 0);
    if (c.monitorResampler) {
        connectAudioNodes(c.monitorSplitter, 0, c.monitorResampler, 0);
        connectAudioNodes(c.monitorResampler, 0, c.monitor, 0);
    } else {
        connectAudioNodes(c.monitorSplitter, 0, c.monitor, 0);
    }
    connectAudioNodes(c.monitorSplitter, 1, c.monitorInterleaver, 0);
    connectAudioNodes(c.monitorInterleaver, 0, c.monitorSignalSink, 0);
}

void MainWindow::insertEffectsBetweenNodes(
    APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort, QString routing)
{
    QList<APBaseNode *> effects;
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
    if (m_chain.vst3Rack && m_settings->vst3FxSettings.routing == routing) {
        effects << m_chain.vst3Rack;
        qDebug() << "Added VST3 rack node to effect chain";
    }
    if (effects.isEmpty()) {
        connectAudioNodes(src, srcPort, dst, dstPort);
        qDebug() << "Connected source directly to destination";
        return;
    }
    connectAudioNodes(src, srcPort, effects.first(), 0);
    qDebug() << "Connected source to first effect";
    for (int i = 0; i + 1 < effects.size(); ++i) {
        connectAudioNodes(effects[i], 0, effects[i + 1], 0);
        qDebug() << "Connected effect" << i << "to effect" << i + 1;
    }
    connectAudioNodes(effects.last(), 0, dst, dstPort);
    qDebug() << "Connected last effect to destination";
}

void MainWindow::applyInitialNodeSettings(const SettingsManager::AudioSettings &audio)
{
    AudioChainNodes &c = m_chain;
    const auto &eq = m_settings->equalizerSettings;
    const auto &comp = m_settings->compressorSettings;
    const auto &lim = m_settings->limiterSettings;
    const auto &mixer = m_settings->mixerSettings;
    // The effects take their values on their own thread, where the blocks run,
    // in the order the effects window's later changes will follow. Only plain
    // values travel: nothing shared is freed on the other thread. Each ends
    // by publishing, so the next teardown's wait orders after it.
    if (APDuckerNode *ducker = c.ducker) {
        const bool enabled = audio.duckingIsEnabled;
        const float threshold = float(audio.duckingThreshold);
        const float amount = float(audio.duckingAmount);
        const float attack = float(audio.duckingEnvelopeAttack);
        const float release = float(audio.duckingEnvelopeRelease);
        QMetaObject::invokeMethod(ducker, [=] {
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
    QMetaObject::invokeMethod(equalizer, [equalizer, eqEnabled, bands] {
        equalizer->enable(eqEnabled);
        for (int band = 0; band < 10; ++band)
            equalizer->setEQValue(band, bands[size_t(band)]);
        equalizer->publish();
    });
    APCompressorNode *compressor = c.compressor;
    const struct
    {
        bool enabled;
        int mode;
        float threshold, ratio, attack, release, makeup;
    } cv = { comp.isEnabled, comp.modeIdx, comp.threshold, comp.ratio, comp.attack, comp.release,
        comp.makeupGainLog };
    QMetaObject::invokeMethod(compressor, [compressor, cv] {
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
    QMetaObject::invokeMethod(limiter, [limiter, lv] {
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

void MainWindow::applyCrossFader(float value)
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

bool MainWindow::startAudioDeviceStreams(const SettingsManager::AudioSettings &audioSettings,
    AudioDevice *in1, AudioDevice *in2, AudioDevice *mon, QString *failureTitle,
    AudioDevice **failedDevice)
{
    const bool dither = audioSettings.disableDithering;
    const auto inputRate = [&audioSettings](AudioDevice *device) {
        return device->inputSampleRates().contains(audioSettings.sampleRate)
            ? audioSettings.sampleRate
            : device->defaultSampleRate();
    };
    const auto fail = [failureTitle, failedDevice](AudioDevice *device, const QString &title) {
        *failureTitle = title;
        *failedDevice = device;
        return false;
    };
    const auto startInput = [&](AudioDevice *device, const char *which) {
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
        const int rate = mon->outputSampleRates().contains(audioSettings.sampleRate)
            ? audioSettings.sampleRate
            : mon->defaultSampleRate();
        if (mon->startOutputStream(rate) != 0)
            return fail(mon, tr("Failed to start audio output"));
    }
    return true;
}

void MainWindow::connectAudioChainToWindows(int sampleRate)
{
    AudioChainNodes &c = m_chain;
    const bool showLufs = m_settings->miscSettings.showShortTermLUFS;
    connect(c.streamingSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
        m_ui->mainVUMeter, &VUMeterWidget::updateVUMeterSlot);
    m_ui->mainVUMeter->setLoudnessSampleRate(sampleRate);
    m_ui->mainVUMeter->setLufsEnabled(showLufs || isWebRemoteRelayActive());
    m_ui->mainLUFSLabel->setVisible(showLufs);
    if (m_mixerWindow) {
        m_mixerWindow->setMeterSampleRate(sampleRate);
        m_mixerWindow->setShowShortTermLUFS(showLufs);
    }
    if (!m_effectsWindow)
        return;
    EffectsWindow *fx = m_effectsWindow;
    APEqualizerNode *eq = c.equalizer;
    APCompressorNode *comp = c.compressor;
    APLimiterNode *lim = c.limiter;
    // The node is each handler's context: the values reach it on its own thread.
    connect(fx, &EffectsWindow::EQEnableChanged, eq, [eq](bool on) {
        eq->enable(on);
        eq->publish();
    });
    connect(fx, &EffectsWindow::EQPresetChanged, eq, [eq](int, const QString &name) {
        eq->loadPreset(name);
        eq->publish();
    });
    connect(fx, &EffectsWindow::EQValueChanged, eq, [eq](int band, double value) {
        eq->setEQValue(band, value);
        eq->publish();
    });
    connect(fx, &EffectsWindow::compEnableChanged, comp, [comp](bool on) {
        comp->enable(on);
        comp->publish();
    });
    connect(fx, &EffectsWindow::compMakeupGainChanged, comp, [comp](double v) {
        comp->setMakeupGain(float(v));
        comp->publish();
    });
    connect(fx, &EffectsWindow::compAttackChanged, comp, [comp](double v) {
        comp->setAttackTime(float(v));
        comp->publish();
    });
    connect(fx, &EffectsWindow::compReleaseChanged, comp, [comp](double v) {
        comp->setReleaseTime(float(v));
        comp->publish();
    });
    connect(fx, &EffectsWindow::compThresholdChanged, comp, [comp](double v) {
        comp->setTreshold(float(v));
        comp->publish();
    });
    connect(fx, &EffectsWindow::compRatioChanged, comp, [comp](double v) {
        comp->setRatio(float(v));
        comp->publish();
    });
    connect(fx, &EffectsWindow::compModeChanged, comp, [comp](int mode) {
        comp->setDetectionMode(APCompressorNode::DetectionMode(mode));
        comp->publish();
    });
    connect(fx, &EffectsWindow::limiterEnableChanged, lim, [lim](bool on) {
        lim->enable(on);
        lim->publish();
    });
    connect(fx, &EffectsWindow::limiterPreGainChanged, lim, [lim](double v) {
        lim->setPreGain(float(v));
        lim->publish();
    });
    connect(fx, &EffectsWindow::limiterCeilingChanged, lim, [lim](double v) {
        lim->setCeiling(float(v));
        lim->publish();
    });
    connect(fx, &EffectsWindow::limiterAttackChanged, lim, [lim](double v) {
        lim->setAttackTime(float(v));
        lim->publish();
    });
    connect(fx, &EffectsWindow::limiterReleaseChanged, lim, [lim](double v) {
        lim->setReleaseTime(float(v));
        lim->publish();
    });
    CompMeterWidget *compMeter = fx->getCompMeter();
    CompMeterWidget *limiterMeter = fx->getLimiterMeter();
    connect(comp, &APCompressorNode::newCompressorLevelAvailableSignal, compMeter,
        &CompMeterWidget::updateCompMeterSlot);
    connect(
        comp, &APCompressorNode::resetMeterSignal, compMeter, &CompMeterWidget::resetCompMeterSlot);
    connect(lim, &APLimiterNode::newLimiterLevelAvailableSignal, limiterMeter,
        &CompMeterWidget::updateCompMeterSlot);
    connect(
        lim, &APLimiterNode::resetMeterSignal, limiterMeter, &CompMeterWidget::resetCompMeterSlot);
}

void MainWindow::setupMixerStrips()
{
    MixerWindow *mw = m_mixerWindow;
    AudioChainNodes &c = m_chain;
    const bool monitorFound = c.monitor != nullptr;
    // Level sink to meter, gain and mute signals to the strip's gain node.
    const auto strip = [this](APSignalSinkNode *sink, VUMeterWidget *meter, APGainNode *gain,
                           MixerWindow *window, void (MixerWindow::*gainSignal)(double),
                           void (MixerWindow::*muteSignal)(bool)) {
        if (!sink || !gain)
            return;
        connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, meter,
            &VUMeterWidget::updateVUMeterSlot);
        connect(window, gainSignal, gain, &APGainNode::setLogGain);
        // Direct: the mute is one atomic store, and a queued call could land
        // after the jingle has already set or restored the same node.
        connect(
            window, muteSignal, gain,
            [this, gain](bool muted) {
                // A channel the jingle holds muted opens when the jingle ends.
                if (!muted && m_otherAudioMutedForJingle && isJingleMutedGain(gain))
                    return;
                gain->setMuteState(muted);
            },
            Qt::DirectConnection);
    };
    if (mw) {
        strip(c.input1SignalSink, mw->getInput1VUMeter(), c.input1Gain, mw,
            &MixerWindow::input1GainChanged, &MixerWindow::input1MuteClicked);
        mw->setInput1ChannelVisible(c.input1 != nullptr);
        strip(c.input2SignalSink, mw->getInput2VUMeter(), c.input2Gain, mw,
            &MixerWindow::input2GainChanged, &MixerWindow::input2MuteClicked);
        mw->setInput2ChannelVisible(c.input2 != nullptr);
        strip(c.playerSignalSink, mw->getPlayerVUMeter(), c.playerGain, mw,
            &MixerWindow::playerGainChanged, &MixerWindow::playerMuteClicked);
        strip(c.linkSignalSink, mw->getOrvixLinkVUMeter(), c.linkGain, mw,
            &MixerWindow::orvixLinkGainChanged, &MixerWindow::orvixLinkMuteClicked);
        mw->setOrvixLinkChannelVisible(m_settings->orvixLinkSettings.serverEnabled);

        if (m_inputCrossFaderAvailable) {
            mw->setCrossFaderEnabled(true);
            connect(mw, &MixerWindow::crossFaderChanged, this, &MainWindow::applyCrossFader);
        } else {
            mw->setCrossFaderEnabled(false);
        }
        if (monitorFound) {
            connect(c.monitorSignalSink, &APSignalSinkNode::newAudioDataAvailableSignal,
                mw->getMonitorVUMeter(), &VUMeterWidget::updateVUMeterSlot);
            connect(mw, &MixerWindow::monitorGainChanged, c.monitorGain, &APGainNode::setLogGain);
            connect(mw, &MixerWindow::monitorMuteClicked, c.monitorGain, &APGainNode::setMuteState);
        }
        mw->setMonitorChannelVisible(monitorFound);
        mw->setInput1MonitorButtonEnabled(monitorFound && c.input1);
        mw->setInput2MonitorButtonEnabled(monitorFound && c.input2);
        mw->setPlayerMonitorButtonEnabled(monitorFound);
        mw->setOrvixLinkMonitorButtonEnabled(monitorFound);
        mw->setStreamingMonitorButtonEnabled(monitorFound);
        mw->setRecordingMonitorButtonEnabled(monitorFound);
    }
    if (m_playerWindow)
        m_playerWindow->setMonitorDeviceAvailable(monitorFound);
    if (mw) {
        strip(c.streamingSignalSink, mw->getStreamingVUMeter(), c.streamingGain, mw,
            &MixerWindow::streamingGainChanged, &MixerWindow::streamingMuteClicked);
        strip(c.recordingSignalSink, mw->getRecordingVUMeter(), c.recordingGain, mw,
            &MixerWindow::recordingGainChanged, &MixerWindow::recordingMuteClicked);
        APMixerNode *mixer = c.mixer;
        connect(mw, &MixerWindow::masterGainChanged, mixer, &APMixerNode::setLogMasterGain);
    }
}

void MainWindow::applyInput1ChannelMapping()
{
    const auto &entry = m_settings->audioSettings.input1;
    if (m_chain.input1ChannelSelector)
        m_chain.input1ChannelSelector->updateChannelMapping(
            { ChannelPair { entry.leftChannelIndex + 1, 1 },
                ChannelPair { entry.rightChannelIndex + 1, 2 } });
}

void MainWindow::applyInput2ChannelMapping()
{
    const auto &entry = m_settings->audioSettings.input2;
    if (m_chain.input2ChannelSelector)
        m_chain.input2ChannelSelector->updateChannelMapping(
            { ChannelPair { entry.leftChannelIndex + 1, 1 },
                ChannelPair { entry.rightChannelIndex + 1, 2 } });
}

void MainWindow::applyMonitorChannelMapping()
{
    const auto &entry = m_settings->audioSettings.monitor;
    if (m_chain.monitor)
        m_chain.monitor->updateChannelMapping({ ChannelPair { 1, entry.leftChannelIndex + 1 },
            ChannelPair { 2, entry.rightChannelIndex + 1 } });
}

void MainWindow::on_openRecordingSettingsButton_clicked()
{
    if (showWindow(m_settingsWindow, true))
        m_settingsWindow->setCurrentPage(SettingsWindow::RecordPage);
}

void MainWindow::reportActionError(const QString &error, const QString &title, const QString &message,
                                   const QString &actionText, const std::function<void()> &action)
{
    m_actionErrors.report(error, title, message, actionText, action);
}

void MainWindow::showConnectionFailedNotice(int icon, const QString &text, const QString &station)
{
    // A failed connection needs the user's attention: never shown as mere information.
    const QMessageBox::Icon shown = icon == QMessageBox::Information ? QMessageBox::Warning : QMessageBox::Icon(icon);
    const QString body = station.isEmpty() ? text : tr("Station: %1\n\n").arg(station) + text;
    // After the signal that reported the failure has returned; it does not block.
    QTimer::singleShot(0, this, [this, shown, body] {
        Util::showNotice(this, shown, tr("Connection failed"), body, QString(), {});
        // A failed station counts as settled for the intro.
        maybePlaySessionIntro();
    });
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
    if (m_isRecording == 1 || m_isConnectingOrConnected)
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
    if (!m_audioWrapper) {
        qCritical() << "PortAudioWrapper is null";
        return;
    }
    const auto &audio = m_settings->audioSettings;
    AudioDevice *in1 = nullptr;
    AudioDevice *in2 = nullptr;
    AudioDevice *mon = nullptr;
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
    if (m_audioWrapper->reinit() != 0) {
        qCritical().noquote() << "Failed to reinitialize PortAudio:"
                              << m_audioWrapper->getLastErrorMessage();
        return;
    }
    const bool dither = audio.disableDithering;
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

// ---- VST3 rack ---------------------------------------------------------------------------

void MainWindow::markVst3PluginThatCrashedWhileLoading()
{
    const QString marker = m_settings->readVst3LoadingMarker();
    if (marker.isEmpty())
        return;
    auto &plugins = m_settings->vst3FxSettings.plugins;
    for (auto &slot : plugins) {
        if (slot.slotId != marker)
            continue;
        slot.crashedWhileLoading = true;
        m_settings->saveToFile();
        qCritical().noquote() << "ORVIX crashed while it loaded the VST3 plugin" << slot.pluginPath
                              << "the last time. The plugin is not loaded any more.";
        const QString file = QFileInfo(slot.pluginPath).fileName();
        QTimer::singleShot(0, this, [this, file] {
            auto *box = new QMessageBox(QMessageBox::Warning, tr("VST3 plugin not loaded"),
                tr("ORVIX crashed while it loaded the VST3 plugin \"%1\" the last time.\n\nThe "
                   "plugin "
                   "stays in the plugin list of the Audio Effects window but is not loaded any "
                   "more. To "
                   "try it again, remove it from the list and add it again.")
                    .arg(file),
                QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("vst3CrashNotice"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        });
        return;
    }
}

void MainWindow::loadVst3Rack()
{
    APVst3FxNode *rack = m_chain.vst3Rack;
    if (!rack)
        return;
    markVst3PluginThatCrashedWhileLoading();
    const auto plugins = m_settings->vst3FxSettings.plugins;
    for (const auto &slot : plugins) {
        if (slot.crashedWhileLoading) {
            qWarning().noquote() << "VST3 plugin" << slot.pluginPath
                                 << "is not loaded: it crashed ORVIX while it was loaded before";
            rack->addPlaceholderPlugin(slot.slotId);
            continue;
        }
        m_settings->writeVst3LoadingMarker(slot.slotId);
        rack->addPlugin(slot.slotId, slot.pluginPath, slot.pluginClassUid);
        const int index = rack->pluginCount() - 1;
        if (rack->isPluginLoaded(index) && m_settings->vst3FxSettings.rememberPluginSettings) {
            QByteArray state = m_settings->loadVst3PluginStateBySlotId(slot.slotId);
            if (state.isEmpty())
                state = m_settings->readVst3PluginStateForSlot(rack->getPluginInfo(index).classUid);
            if (!state.isEmpty())
                rack->setPluginState(index, state);
        }
        m_settings->removeVst3LoadingMarker();
        connectVst3PluginStateSaving(index);
    }
    applyVst3SlotEnableStates();
    if (m_effectsWindow)
        m_effectsWindow->setVst3RackNode(rack);
}

void MainWindow::applyVst3SlotEnableStates()
{
    APVst3FxNode *rack = m_chain.vst3Rack;
    if (!rack)
        return;
    const auto &plugins = m_settings->vst3FxSettings.plugins;
    for (int i = 0; i < rack->pluginCount(); ++i)
        rack->setPluginEnabled(i, i < plugins.size() ? plugins[i].isEnabled : true);
    rack->setMasterEnabled(!m_settings->vst3FxSettings.bypassAll);
}

void MainWindow::connectVst3PluginStateSaving(int index)
{
    APVst3FxNode *rack = m_chain.vst3Rack;
    if (!rack || index < 0 || index >= rack->pluginCount())
        return;
    Vst3PluginHost *host = rack->getPluginHost(index);
    if (!host)
        return;
    const QString slotId = rack->getPluginSlotId(index);
    connect(host, &Vst3PluginHost::pluginStateChangedSignal, this, [this, slotId] {
        const int found = findVst3PluginIndex(slotId);
        if (found >= 0)
            persistVst3PluginState(found);
    });
}

int MainWindow::findVst3PluginIndex(const QString &slotId) const
{
    APVst3FxNode *rack = m_chain.vst3Rack;
    if (!rack)
        return -1;
    for (int i = 0; i < rack->pluginCount(); ++i) {
        if (rack->getPluginSlotId(i) == slotId)
            return i;
    }
    return -1;
}

void MainWindow::persistVst3PluginState(int index)
{
    APVst3FxNode *rack = m_chain.vst3Rack;
    if (!m_settings->vst3FxSettings.rememberPluginSettings || !rack || index < 0
        || index >= rack->pluginCount() || !rack->isPluginLoaded(index))
        return;
    const Vst3PluginHost::PluginInfo info = rack->getPluginInfo(index);
    if (!m_settings->saveVst3PluginState(info.name, info.vendor, info.classUid, info.path,
            rack->getPluginSlotId(index), rack->getPluginState(index)))
        qWarning().noquote() << "The state of VST3 plugin" << info.name << "could not be saved";
}

void MainWindow::onVst3PluginAdded(
    const QString &slotId, const QString &pluginPath, const QString &classUid)
{
    APVst3FxNode *rack = m_chain.vst3Rack;
    if (rack) {
        m_settings->writeVst3LoadingMarker(slotId);
        rack->addPlugin(slotId, pluginPath, classUid);
        const int index = findVst3PluginIndex(slotId);
        if (index >= 0) {
            if (rack->isPluginLoaded(index) && m_settings->vst3FxSettings.rememberPluginSettings) {
                QByteArray state = m_settings->loadVst3PluginStateBySlotId(slotId);
                if (state.isEmpty())
                    state = m_settings->readVst3PluginStateForSlot(
                        rack->getPluginInfo(index).classUid);
                if (!state.isEmpty())
                    rack->setPluginState(index, state);
            }
        }
        m_settings->removeVst3LoadingMarker();
        if (index >= 0) {
            connectVst3PluginStateSaving(index);
            const auto &plugins = m_settings->vst3FxSettings.plugins;
            if (index < plugins.size())
                rack->setPluginEnabled(index, plugins[index].isEnabled);
        }
    }
    if (m_effectsWindow)
        m_effectsWindow->refreshVst3Rack();
}

void MainWindow::onVst3PluginRemoved(int index, const QString &slotId)
{
    if (APVst3FxNode *rack = m_chain.vst3Rack) {
        const int found = findVst3PluginIndex(slotId);
        rack->removePlugin(found >= 0 ? found : index);
    }
    if (m_effectsWindow)
        m_effectsWindow->refreshVst3Rack();
}

void MainWindow::onVst3PluginMoved(int fromIndex, int toIndex)
{
    if (APVst3FxNode *rack = m_chain.vst3Rack)
        rack->movePlugin(fromIndex, toIndex);
    if (m_effectsWindow)
        m_effectsWindow->refreshVst3Rack();
}

void MainWindow::onVst3BypassAllChanged(bool bypassAll)
{
    if (APVst3FxNode *rack = m_chain.vst3Rack)
        rack->setMasterEnabled(!bypassAll);
}

void MainWindow::onVst3SlotEnableChanged(int index, bool isEnabled)
{
    if (APVst3FxNode *rack = m_chain.vst3Rack)
        rack->setPluginEnabled(index, isEnabled);
}

void MainWindow::persistAudioChainState()
{
    if (m_chain.vst3Rack) {
        for (int i = 0; i < m_chain.vst3Rack->pluginCount(); ++i)
            persistVst3PluginState(i);
    }
    if (m_effectsWindow)
        m_effectsWindow->persistVst3EditorVisibility();
    if (m_mixerWindow)
        m_mixerWindow->saveWindowGeometry();
}

void MainWindow::closeAudioChain()
{
    if (m_chain.mixer)
        m_chain.mixer->setLinearMasterGain(0.0);
    if (m_effectsWindow)
        m_effectsWindow->detachVst3RackNode();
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

QString formatPlayerSong(const QString &format, const QString &title, const QString &artist)
{
    QString text = format;
    text.replace(QLatin1String("%ARTIST%"), artist);
    text.replace(QLatin1String("%TITLE%"), title);
    text = text.trimmed();
    while (text.startsWith(QLatin1String("- ")))
        text = text.mid(2).trimmed();
    while (text.endsWith(QLatin1String(" -")))
        text = text.chopped(2).trimmed();
    // What is left of "%ARTIST% - %TITLE%" without both: no song at all.
    if (text == QLatin1String("-"))
        text.clear();
    return text;
}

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

    connect(m_settingsWindow, &SettingsWindow::audioDuckingSettingsChangedSignal, this,
            &MainWindow::onDuckingSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::songFileSettingsChangedSignal, this,
            &MainWindow::onSongFileSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::songAppSettingsChangedSignal, this,
            &MainWindow::onSongAppSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::songURLSettingsChangedSignal, this,
            &MainWindow::onSongUrlSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::songNetworkSettingsChangedSignal, this,
            &MainWindow::onSongNetworkSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::songProtocolSettingsChangedSignal, this,
            &MainWindow::onSongProtocolSettingsChanged);
    connect(m_playerWindow, &PlayerWindow::bulkLoudnessStarted, this,
            &MainWindow::onBulkLoudnessStarted);
    connect(m_playerWindow, &PlayerWindow::bulkLoudnessFinished, this,
            &MainWindow::onBulkLoudnessFinished);
    connect(m_settingsWindow, &SettingsWindow::cueDetectionStateRequested, this,
            &MainWindow::onCueDetectionStateRequested);
    connect(m_settingsWindow, &SettingsWindow::songOrvixPlayerSettingsChangedSignal, this,
            &MainWindow::onPlayerSongSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::songWindowTitleSettingsChangedSignal, this,
            &MainWindow::onSongWindowTitleSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::remoteAccessSettingsChangedSignal, this,
            &MainWindow::onRemoteAccessSettingsChanged);
    connect(m_settingsWindow, &SettingsWindow::webRemotePairRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::pair);
    connect(m_settingsWindow, &SettingsWindow::webRemoteOpenPageRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::openPage);
    connect(m_settingsWindow, &SettingsWindow::webRemoteQrLoginRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::requestQrLogin);
    connect(m_settingsWindow, &SettingsWindow::webRemoteQrLoginAnsweredSignal, m_webRemotePairing,
            &WebRemotePairing::answerQrLogin);
    connect(m_settingsWindow, &SettingsWindow::webRemoteQrLoginCancelRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::cancelQrLogin);
    connect(m_settingsWindow, &SettingsWindow::webRemoteUnpairRequestedSignal, m_webRemotePairing,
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
    const QString name = choosePath(true, tr("Export Logfile"), QStringLiteral("ORVIX.log"),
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
    m_onAirTitle = title;
    m_onAirArtist = artist;
    const auto &song = m_settings->songUpdateSettings;
    if (!song.updateFromOrvixPlayer)
        return;
    const QString text = formatPlayerSong(song.orvixPlayerOutputFormat, title, artist);
    if (!text.isEmpty())
        updateSong(text);
}

void MainWindow::onPlayerSongSettingsChanged()
{
    const auto &song = m_settings->songUpdateSettings;
    if (!song.updateFromOrvixPlayer || m_onAirTitle.isEmpty())
        return;
    const QString text = formatPlayerSong(song.orvixPlayerOutputFormat, m_onAirTitle, m_onAirArtist);
    if (!text.isEmpty())
        updateSong(text);
}

// Starting does not wait for a station: a source switched on runs at once.
void MainWindow::onSongFileSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromTextFile) {
        m_songFromFile->stop();
        return;
    }
    updateSongUpdateSettings();
    m_songFromFile->start();
}

void MainWindow::onSongAppSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromApplication) {
        m_songFromApp->stop();
        return;
    }
    updateSongUpdateSettings();
    m_songFromApp->start();
}

void MainWindow::onSongUrlSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromURL) {
        m_songFromURL->stop();
        return;
    }
    updateSongUpdateSettings();
    m_songFromURL->start();
}

void MainWindow::onSongNetworkSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromNetwork) {
        m_songFromNetwork->stop();
        return;
    }
    updateSongUpdateSettings();
    if (m_songFromNetwork->start() != SongFromNetwork::NoError)
        QMessageBox::critical(this, tr("Error"),
                              tr("Failed to start song update from network:\n\n%1")
                                  .arg(m_songFromNetwork->getLastErrorMessage()));
}

void MainWindow::onSongWindowTitleSettingsChanged()
{
    if (!m_settings->songUpdateSettings.updateFromWindowTitle) {
        m_songFromWindowTitle->stop();
        return;
    }
    updateSongUpdateSettings();
    m_songFromWindowTitle->start();
}

void MainWindow::onDuckingSettingsChanged()
{
    // Only a chain with a ducker has anything to change; the destination
    // needs a rebuild and is not applied here.
    APDuckerNode *ducker = m_chain.ducker;
    if (!ducker)
        return;
    const auto &audio = m_settings->audioSettings;
    ducker->enable(audio.duckingIsEnabled);
    ducker->setThreshold(float(audio.duckingThreshold));
    ducker->setDuckAmount(float(audio.duckingAmount));
    ducker->setAttackEnvTime(float(audio.duckingEnvelopeAttack));
    ducker->setReleaseEnvTime(float(audio.duckingEnvelopeRelease));
}

void MainWindow::onSongProtocolSettingsChanged()
{
    applySongProtocolSettings();
}

void MainWindow::onBulkLoudnessStarted(int total)
{
    LibraryManager *library = LibraryManager::instance();
    const bool open = library->isOpen();
    m_settingsWindow->setLoudnessAnalysisProgress(0, total, open ? library->measuredTrackCount() : 0,
                                                  open ? library->trackCount() : 0);
    m_settingsWindow->setLoudnessAnalysisRunning(true);
}

void MainWindow::onBulkLoudnessFinished(int measuredTotal, int libraryTotal)
{
    m_settingsWindow->setLoudnessAnalysisProgress(libraryTotal, libraryTotal, measuredTotal,
                                                  libraryTotal);
    m_settingsWindow->setLoudnessAnalysisRunning(false);
}

void MainWindow::onCueDetectionStateRequested()
{
    m_settingsWindow->setLoadedTracksNeedCueUpdate(m_playerWindow->loadedTracksNeedCueUpdate());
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
    m_settingsWindow->refreshRemoteAccessPortSlot();
    QMessageBox::information(this, tr("Network Command Server"), notice);
}

// ---- link server, relay client and station panels ----------------------------

void MainWindow::setupLinkServer()
{
    m_linkServer = new OrvixSourceServer(this);
    // The audio chain hands it its link source node.
    setOrvixSourceServer(m_linkServer);
    connect(m_linkServer, &OrvixSourceServer::clientConnectedSignal, this,
            &MainWindow::onLinkClientConnected);
    connect(m_linkServer, &OrvixSourceServer::clientDisconnectedSignal, this,
            &MainWindow::onLinkClientDisconnected);
    connect(m_linkServer, &OrvixSourceServer::songChangedSignal, this, &MainWindow::onLinkSongTitle);
    auto &link = m_settings->orvixLinkSettings;
    if (!link.serverEnabled)
        return;
    m_linkServer->start(link.listenPort, link.serverPassword);
    const int configured = link.listenPort;
    applyPortFallback(quint16(m_linkServer->boundPort()), link.listenPort, tr("ORVIX Link"),
                      tr("ORVIX Link server bound to port %1 because the port %2 was busy."));
    if (link.listenPort != configured && m_settingsWindow)
        m_settingsWindow->refreshOrvixLinkPortSlot();
}

void MainWindow::stopLinkServer()
{
    // Frees the link port at once (a relaunched instance wants it).
    if (m_linkServer)
        m_linkServer->stop();
}

void MainWindow::onStationConnectClicked(StreamerWidget *station)
{
    qInfo().noquote() << "Connect requested for station" << station->name();
    startConnectingStreamerWidget(station);
}

void MainWindow::onStationDisconnectClicked(StreamerWidget *station)
{
    qInfo().noquote() << "Disconnect requested for station" << station->name();
    disconnectStreamerWidgets({station});
}

// ---- action errors, station encoder and server client ----------------------

QString MainWindow::remoteCommandResult() const
{
    return m_actionErrors.result();
}

Encoder *MainWindow::setupEncoder(const QString &presetName, EncoderType type)
{
    QString sinkName;
    if (type == StreamingEncoder) {
        sinkName = QStringLiteral("streaming signal sink");
    } else if (type == RecordingEncoder) {
        sinkName = QStringLiteral("recording signal sink");
    } else {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid encoder type"), 11, LOG_CRITICAL);
        UserMessage::critical(this, tr("Error"),
                              tr("ORVIX went into an unrecoverable state and will shutdown now."));
        immediateExit()(1);
        return nullptr;
    }

    APBaseNode *sink = nullptr;
    if (m_audioProcessor) {
        const QList<APBaseNode *> nodes = m_audioProcessor->nodes();
        for (APBaseNode *node : nodes) {
            if (node && node->getName() == sinkName) {
                sink = node;
                break;
            }
        }
    }
    const APBaseNode::InputPort *port = sink ? sink->getInputPort(0) : nullptr;
    if (!port) {
        reportActionError(QStringLiteral("AUDIO NOT READY"), tr("Error"),
                          QStringLiteral("Could not get input port 0 of sink node"));
        return nullptr;
    }
    const int inputSampleRate = sink->getNodeParams().outSampleRate;
    const int channelCount = port->channelCount;

    const EncoderSettings *preset = nullptr;
    for (const EncoderSettings &candidate : std::as_const(m_settings->encoderSettingsList)) {
        if (candidate.name == presetName) {
            preset = &candidate;
            break;
        }
    }
    if (!preset)
        return nullptr;

    auto *encoder = new Encoder(preset->codec);
    int result = 0;
    switch (preset->codec) {
    case Encoder::MP3: {
        const auto &mp3 = preset->mp3;
        result |= encoder->setBitRate(mp3.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setMP3OutputSampleRate(mp3.sampleRate);
        result |= encoder->setMP3Quality(mp3.quality);
        result |= encoder->setMP3StereoMode(mp3.stereoMode);
        result |= encoder->setMP3BitRateMode(mp3.encodingMode);
        result |= encoder->setMP3VBRQuality(mp3.vbrQuality);
        result |= encoder->setMP3VBRMinBitRate(mp3.vbrMinBitRate);
        result |= encoder->setMP3VBRMaxBitRate(mp3.vbrMaxBitRate);
        result |= encoder->setMP3VBRForceMinBitRate(mp3.vbrForceMinBitRate);
        // An unticked filter leaves the choice to the library (0).
        result |= encoder->setMP3LowpassFreq(mp3.lowPassFreqActive ? int(mp3.lowPassFreq) : 0);
        result |= encoder->setMP3LowpassWidth(mp3.lowPassWidthActive ? int(mp3.lowPassWidth) : 0);
        result |= encoder->setMP3HighpassFreq(mp3.highPassFreqActive ? int(mp3.highPassFreq) : 0);
        result |= encoder->setMP3HighpassWidth(mp3.highPassWidthActive ? int(mp3.highPassWidth) : 0);
        break;
    }
    case Encoder::AAC: {
        const auto &aac = preset->aac;
        result |= encoder->setBitRate(aac.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setAACOutputSampleRate(aac.sampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setAACProfile(aac.profile);
        result |= encoder->setAACBitRateMode(aac.encodingMode);
        result |= encoder->setAACManualBandwidth(aac.manualBandwidth);
        result |= encoder->setAACEnableManualBandwidth(aac.enableManualBandwidth);
        result |= encoder->setAACAfterBurner(aac.afterburner);
        break;
    }
    case Encoder::VORBIS: {
        const auto &vorbis = preset->vorbis;
        result |= encoder->setBitRate(vorbis.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setVorbisOutputSampleRate(vorbis.sampleRate);
        result |= encoder->setVorbisBitRateMode(vorbis.encodingMode);
        result |= encoder->setVorbisVBRQuality(vorbis.vbrQuality);
        result |= encoder->setVorbisABRMinBitRate(vorbis.abrMinBitrate);
        result |= encoder->setVorbisABRMaxBitRate(vorbis.abrMaxBitrate);
        break;
    }
    case Encoder::OPUS: {
        const auto &opus = preset->opus;
        result |= encoder->setBitRate(opus.bitRate);
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setOpusBitrateMode(opus.encodingMode);
        result |= encoder->setOpusQuality(opus.quality);
        result |= encoder->setOpusAudioType(opus.optimization);
        result |= encoder->setOpusBandwidth(opus.maxBandwidth);
        break;
    }
    case Encoder::FLAC: {
        const auto &flac = preset->flac;
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setFLACOutputSampleRate(flac.sampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setFLACEncoderType(type == StreamingEncoder ? FLACEncoder::Stream : FLACEncoder::File);
        // Any other depth leaves the encoder's own.
        if (flac.bitDepth == 0)
            result |= encoder->setFLACBitDepth(16);
        else if (flac.bitDepth == 1)
            result |= encoder->setFLACBitDepth(24);
        break;
    }
    case Encoder::WAV: {
        const unsigned index = unsigned(preset->wav.bitDepth);
        int depth = 16;
        if (index <= 2) {
            depth = int(index) * 8 + 16;
        } else {
            setLastError(ORVIX_METHOD
                             + QStringLiteral("Invalid WAV bit depth: %1, using 16-bit instead")
                                   .arg(preset->wav.bitDepth),
                         13, LOG_WARNING);
        }
        result |= encoder->setSampleRate(inputSampleRate);
        result |= encoder->setChannelCount(channelCount);
        result |= encoder->setWAVBitDepth(depth);
        break;
    }
    default:
        reportActionError(QStringLiteral("ENCODER %1 HAS AN INVALID CODEC").arg(presetName), tr("Error"),
                          tr("Encoder %1 contains invalid codec").arg(presetName));
        delete encoder;
        return nullptr;
    }
    result |= encoder->setEncoderSoftwareName(QLatin1String(kSoftwareName));
    if (result != 0) {
        reportActionError(QStringLiteral("ENCODER %1 COULD NOT BE INITIALIZED").arg(presetName), tr("Error"),
                          tr("Encoder %1 could not be initialized").arg(presetName));
        delete encoder;
        return nullptr;
    }
    return encoder;
}

Streamer *MainWindow::setupStreamerServer(const QString &serverName, Encoder *encoder)
{
    if (!encoder)
        return nullptr;
    const Encoder::Codec codec = encoder->codec();
    const bool isFlac = codec == Encoder::FLAC;
    int sampleRate = 0;
    int channels = 0;
    int bitRate = 0;
    if (encoder->getOutputSampleRate(sampleRate) != Encoder::NoError) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to get output sample rate"), 4, LOG_CRITICAL);
        return nullptr;
    }
    if (encoder->getChannelCount(channels) != Encoder::NoError) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to get channel count"), 4, LOG_CRITICAL);
        return nullptr;
    }
    // FLAC has no bit rate: none is read and none set; the link hello says 0.
    if (!isFlac && encoder->getBitRate(bitRate) != Encoder::NoError) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to get bit rate"), 4, LOG_CRITICAL);
        return nullptr;
    }

    const SettingsManager::ServerSettings *record = nullptr;
    for (const auto &candidate : std::as_const(m_settings->serverSettingsList)) {
        if (candidate.name != serverName)
            continue;
        const int kind = candidate.serverType;
        if (kind == 1 || kind == 2 || kind == 4 || kind == 5) {
            record = &candidate;
            break;
        }
    }
    if (!record)
        return nullptr;

    const auto &stream = m_settings->streamSettings;
    const auto &security = m_settings->securitySettings;
    QList<QSslError::SslError> tolerated;
    if (security.allowSelfSignedCertificates)
        tolerated << QSslError::SelfSignedCertificate;
    if (security.allowExpiredCertificates)
        tolerated << QSslError::CertificateExpired;
    if (security.allowHostnameMismatch)
        tolerated << QSslError::HostNameMismatch;
    const int listenerInterval = stream.showListenerCount ? stream.updateListenerCountInterval * 1000 : 0;
    const uint16_t port = uint16_t(record->port);

    const auto reconnect = [&stream](Streamer *client) {
        client->setReconnectMode(ReconnectMode(stream.reconnectMode));
        client->setReconnectDelay(float(stream.reconnectDelay));
    };
    const auto tls = [&](Streamer *client) {
        client->setAllowedSslErrors(tolerated);
        client->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
        client->setCaFileAndDirectory(security.caCertFile, security.caCertFolder);
        client->setUserAgent(QLatin1String(kSoftwareName));
        client->setUpdateListenerCountInterval(listenerInterval);
    };

    switch (record->serverType) {
    case 1: {
        auto *icecast = new Icecast(record->useEncryption);
        icecast->setAddress(record->address);
        icecast->setPort(port);
        icecast->setUser(record->user);
        icecast->setPassword(record->password);
        icecast->setIcyName(record->icyName);
        icecast->setIcyDescription(record->icyDescription);
        icecast->setIcyGenre(record->icyGenre);
        icecast->setIcyURL(record->icyURL);
        icecast->setIcyIsPublic(record->icyIsPublic);
        icecast->setMountpoint(record->mountpoint);
        icecast->setIcecastProtocol(record->icecastProtocol);
        icecast->setForceUTF8(m_settings->songUpdateSettings.forceUTF8);
        icecast->setUseICYMetadata(record->useICYMetadata);
        reconnect(icecast);
        if (!record->customListenersURL.isEmpty())
            icecast->setCustomListenersURL(record->customListenersURL);
        if (!record->customListenersMountpoint.isEmpty())
            icecast->setCustomListenersMountpoint(record->customListenersMountpoint);
        icecast->setCodec(codec);
        icecast->setChannelCount(channels);
        icecast->setSampleRate(sampleRate);
        if (!isFlac)
            icecast->setBitRate(bitRate);
        tls(icecast);
        return icecast;
    }
    case 2: {
        auto *shoutcast = new Shoutcast(record->useEncryption);
        shoutcast->setAddress(record->address);
        shoutcast->setPort(port);
        shoutcast->setUser(record->user);
        shoutcast->setPassword(record->password);
        bool isNumber = false;
        const int streamId = record->streamID.toInt(&isNumber, 10);
        shoutcast->setStreamID(isNumber ? streamId : 0);
        shoutcast->setIcyName(record->icyName);
        shoutcast->setIcyDescription(record->icyDescription);
        shoutcast->setIcyGenre(record->icyGenre);
        shoutcast->setIcyURL(record->icyURL);
        shoutcast->setIcyIsPublic(record->icyIsPublic);
        shoutcast->setIcyIRC(record->icyIRC);
        shoutcast->setIcyICQ(record->icyICQ);
        shoutcast->setIcyAIM(record->icyAIM);
        if (!record->customListenersURL.isEmpty())
            shoutcast->setCustomListenersURL(record->customListenersURL);
        reconnect(shoutcast);
        shoutcast->setCodec(codec);
        if (!isFlac)
            shoutcast->setBitRate(bitRate);
        shoutcast->setChannelCount(channels);
        shoutcast->setSampleRate(sampleRate);
        tls(shoutcast);
        return shoutcast;
    }
    case 4: {
        auto *link = new OrvixSrtStreamer();
        link->setAddress(record->address);
        link->setPort(port);
        link->setCodec(codec);
        if (!isFlac)
            link->setBitRate(bitRate);
        link->setChannelCount(channels);
        link->setSampleRate(sampleRate);
        link->setName(record->name);
        reconnect(link);
        QString codecText = QStringLiteral("unknown");
        switch (codec) {
        case Encoder::MP3: codecText = QStringLiteral("mp3"); break;
        case Encoder::AAC: codecText = QStringLiteral("aac"); break;
        case Encoder::VORBIS: codecText = QStringLiteral("vorbis"); break;
        case Encoder::OPUS: codecText = QStringLiteral("opus"); break;
        case Encoder::FLAC: codecText = QStringLiteral("flac"); break;
        default: break;
        }
        // The codec cannot change, and the encoder may be on its own thread
        // by then: the hello uses what was read here.
        const QString password = record->password;
        connect(link, &Streamer::streamEstablishedSignal, this,
                [link, codecText, bitRate, sampleRate, channels, password] {
                    link->sendHello(codecText, bitRate, sampleRate, channels, password);
                });
        return link;
    }
    case 5: {
        auto *rtmp = new RtmpStreamer();
        rtmp->setAddress(record->address);
        rtmp->setPort(port);
        rtmp->setName(record->name);
        reconnect(rtmp);
        rtmp->setCodec(codec);
        rtmp->setChannelCount(channels);
        rtmp->setSampleRate(sampleRate);
        if (!isFlac)
            rtmp->setBitRate(bitRate);
        rtmp->setRtmpUrl(record->rtmpUrl);
        rtmp->setStreamKey(record->rtmpStreamKey);
        rtmp->setImageSource(record->rtmpImageSource);
        rtmp->setStillImagePath(record->rtmpStillImagePath);
        rtmp->setVideoParameters(record->rtmpVideoWidth, record->rtmpVideoHeight, record->rtmpVideoFps,
                                 record->rtmpVideoBitRate);
        connect(this, &MainWindow::rtmpCoverArtChanged, rtmp, &RtmpStreamer::setCoverImage,
                Qt::QueuedConnection);
        // A client that just went on air shows the current cover at once.
        connect(rtmp, &Streamer::streamEstablishedSignal, this, [this] {
            emit rtmpCoverArtChanged(m_playerWindow ? m_playerWindow->currentOnAirCover() : QImage());
        });
        return rtmp;
    }
    default:
        return nullptr;
    }
}

// ---- schedulers, scheduled show start and the schedule status ----------------

namespace {

bool tickFallsOn(const QTime &now, const QTime &time)
{
    // Milliseconds are ignored: both ticks of a second see the time.
    return time.isValid() && now.hour() == time.hour() && now.minute() == time.minute()
        && now.second() == time.second();
}

// The day condition of a start on today.
bool startDayMatches(const SettingsManager::SchedulerSettings &s, const QDate &today)
{
    switch (s.schedulerInterval) {
    case MainWindow::IntervalDaily:
        return true;
    case MainWindow::IntervalWeekly:
        return today.dayOfWeek() - 1 == s.dayOfWeek;
    case MainWindow::IntervalMonthly:
        return today.day() == s.dayOfMonth;
    default:
        return today == s.date;
    }
}

// A stop not later than its start belongs to the day after the start day.
bool stopDayMatches(const SettingsManager::SchedulerSettings &s, const QDate &today)
{
    if (s.stopTime > s.time)
        return startDayMatches(s, today);
    switch (s.schedulerInterval) {
    case MainWindow::IntervalDaily:
        return true;
    case MainWindow::IntervalWeekly:
        return today.dayOfWeek() == (s.dayOfWeek + 1) % 7 + 1;
    case MainWindow::IntervalMonthly:
        return today.addDays(-1).day() == s.dayOfMonth;
    default:
        return s.date.isValid() && today == s.date.addDays(1);
    }
}

bool isPairedAction(int action)
{
    return action == MainWindow::ActionStartStopStreaming
        || action == MainWindow::ActionStartStopRecording
        || action == MainWindow::ActionStartStopShow;
}

QDateTime earlierOf(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return b < a ? b : a;
}

// The first characters of a text, never half a surrogate pair.
QString firstCharacters(const QString &text, int count)
{
    int units = 0;
    for (int n = 0; n < count && units < text.size(); ++n)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}

} // namespace

QDateTime MainWindow::schedulerNow() const
{
    return m_schedulerClock ? m_schedulerClock() : QDateTime::currentDateTime();
}

QList<StreamerWidget *> MainWindow::schedulerStations(
    const SettingsManager::SchedulerSettings &scheduler) const
{
    QList<StreamerWidget *> stations;
    for (StreamerWidget *station : m_streamerWidgets) {
        if (station->isStationEnabled()
            && (scheduler.allStreamers || scheduler.streamerList.contains(station->name())))
            stations.append(station);
    }
    return stations;
}

bool MainWindow::markSchedulerFired(int index, bool stop, const QDate &date)
{
    QMap<int, QDate> &fired = stop ? m_schedulerLastStop : m_schedulerLastStart;
    const auto it = fired.constFind(index);
    if (it != fired.constEnd() && it.value() == date)
        return false;
    fired.insert(index, date);
    return true;
}

bool MainWindow::connectSchedulerStreamerWidgets(
    const SettingsManager::SchedulerSettings &scheduler, const QString &name)
{
    QList<StreamerWidget *> idle;
    for (StreamerWidget *station : schedulerStations(scheduler)) {
        if (station->isIdle())
            idle.append(station);
    }
    if (idle.isEmpty())
        return false;
    qInfo().noquote() << QStringLiteral("Starting streaming scheduled by scheduler %1").arg(name);
    prepareSessionIntro(idle);
    // A start may rebuild nothing, but a panel can still go while a notice
    // runs its own event loop.
    const QList<QPointer<StreamerWidget>> guarded(idle.begin(), idle.end());
    for (const QPointer<StreamerWidget> &station : guarded) {
        if (station)
            startConnectingStreamerWidget(station);
    }
    return true;
}

void MainWindow::disconnectSchedulerStreamerWidgets(
    const SettingsManager::SchedulerSettings &scheduler, const QString &name)
{
    QList<StreamerWidget *> active;
    for (StreamerWidget *station : schedulerStations(scheduler)) {
        if (station->isActive())
            active.append(station);
    }
    if (active.isEmpty())
        return;
    qInfo().noquote() << QStringLiteral("Stopping streaming scheduled by scheduler %1").arg(name);
    disconnectStreamerWidgets(active);
}

void MainWindow::stopScheduledShow(
    const SettingsManager::SchedulerSettings &scheduler, bool disconnect)
{
    qInfo().noquote()
        << QStringLiteral("Stopping show scheduled by scheduler %1").arg(scheduler.name);
    cancelPendingShowStart(
        QStringLiteral("the show was stopped by a scheduler before it could start."));
    if (m_playerWindow)
        m_playerWindow->stopShowPlayback();
    if (disconnect)
        disconnectSchedulerStreamerWidgets(scheduler, scheduler.name);
}

void MainWindow::schedulerTick()
{
    UnattendedAction unattended(this);
    const QDateTime now = schedulerNow();
    const QDate today = now.date();
    const QTime nowTime = now.time();

    // Actions may change the stored list (a notice's event loop, a remote
    // command); this tick works on the list as it found it.
    const QList<SettingsManager::SchedulerSettings> schedulers = m_settings->schedulerSettingsList;
    QMap<StreamerWidget *, QDateTime> scheduledStations;
    QDateTime earliestRecordingStart;
    bool recordingScheduled = false;

    for (int i = 0; i < schedulers.size(); ++i) {
        const SettingsManager::SchedulerSettings &s = schedulers.at(i);
        if (!s.isEnabled)
            continue;
        const int action = s.schedulerAction;
        if (action < ActionStartStreaming || action > ActionStartStopShow)
            continue;
        const bool paired = isPairedAction(action);
        const bool startMatch = tickFallsOn(nowTime, s.time) && startDayMatches(s, today);
        bool stopMatch = paired && tickFallsOn(nowTime, s.stopTime) && stopDayMatches(s, today);
        // Only a daily pair with equal times sees both at once: that stop ends
        // yesterday's window, which this start continues, so it must not cut
        // the new one off.
        if (startMatch && stopMatch && !(s.stopTime > s.time)) {
            markSchedulerFired(i, true, today);
            stopMatch = false;
        }

        const bool recurring = s.schedulerInterval == IntervalDaily
            || s.schedulerInterval == IntervalWeekly || s.schedulerInterval == IntervalMonthly;
        bool marks = recurring;
        if (!recurring) {
            const QDateTime at = schedulerLocalDateTime(s.date, s.time);
            marks = at.isValid() && at > now && (!paired || (!startMatch && !stopMatch));
        }
        if (marks) {
            const bool marksStations = action == ActionStartStreaming
                || action == ActionStartStopStreaming
                || (action == ActionStartShow && s.withStreaming)
                || (action == ActionStartStopShow && s.withStreamingStart);
            const bool marksRecording
                = action == ActionStartRecording || action == ActionStartStopRecording;
            if (marksStations || (marksRecording && m_isRecording != 1)) {
                const QDateTime next = nextSchedulerDateTime(
                    s.schedulerInterval, s.dayOfWeek, s.dayOfMonth, s.date, s.time, now);
                if (marksStations) {
                    for (StreamerWidget *station : schedulerStations(s)) {
                        if (station->stationState() == StationState::Offline)
                            station->setStationState(StationState::Scheduled);
                        if (station->stationState() == StationState::Scheduled)
                            scheduledStations[station]
                                = earlierOf(scheduledStations.value(station), next);
                    }
                } else {
                    earliestRecordingStart = earlierOf(earliestRecordingStart, next);
                    recordingScheduled = true;
                }
            }
        }

        switch (action) {
        case ActionStartStreaming:
            if (startMatch && markSchedulerFired(i, false, today))
                connectSchedulerStreamerWidgets(s, s.name);
            break;
        case ActionStopStreaming:
            if (startMatch && markSchedulerFired(i, true, today))
                disconnectSchedulerStreamerWidgets(s, s.name);
            break;
        case ActionStartRecording:
        case ActionStopRecording:
        case ActionStartStopRecording: {
            const bool starts = action != ActionStopRecording;
            if (starts && startMatch && m_isRecording != 1) {
                qInfo().noquote()
                    << QStringLiteral("Starting recording scheduled by scheduler %1").arg(s.name);
                on_startRecordingButton_clicked();
            }
            const bool stops = action == ActionStopRecording ? startMatch : stopMatch;
            if (stops && m_isRecording == 1 && !m_recordingStopRequested) {
                qInfo().noquote()
                    << QStringLiteral("Stopping recording scheduled by scheduler %1").arg(s.name);
                requestRecordingStop();
            }
            break;
        }
        case ActionStartShow:
            if (startMatch && markSchedulerFired(i, false, today))
                startScheduledShow(s, s.withStreaming);
            break;
        case ActionStopShow:
            if (startMatch && markSchedulerFired(i, true, today))
                stopScheduledShow(s, s.withStreaming);
            break;
        case ActionStartStopStreaming:
            // Without a station of its own it does nothing, not even log.
            if (schedulerStations(s).isEmpty())
                break;
            if (startMatch && markSchedulerFired(i, false, today))
                connectSchedulerStreamerWidgets(s, s.name);
            if (stopMatch && markSchedulerFired(i, true, today))
                disconnectSchedulerStreamerWidgets(s, s.name);
            break;
        case ActionStartStopShow:
            if (startMatch && markSchedulerFired(i, false, today))
                startScheduledShow(s, s.withStreamingStart);
            if (stopMatch && markSchedulerFired(i, true, today))
                stopScheduledShow(s, s.withStreamingStop);
            break;
        default:
            break;
        }
    }

    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (station->stationState() == StationState::Scheduled
            && !scheduledStations.contains(station))
            station->setStationState(StationState::Offline);
    }
    if (recordingScheduled && m_isRecording != 1 && m_isRecording != 2)
        setRecordingStatus(2);
    else if (!recordingScheduled && m_isRecording == 2)
        setRecordingStatus(0);

    const QLocale locale = QLocale::system();
    const QString format = locale.dateFormat(QLocale::ShortFormat) + QStringLiteral(" HH:mm:ss");
    const QString prefix = tr("Scheduled for: ");
    for (auto it = scheduledStations.cbegin(); it != scheduledStations.cend(); ++it) {
        // An action of this tick may have rebuilt the station table.
        if (m_streamerWidgets.contains(it.key()))
            it.key()->setInfoToolTip(prefix + locale.toString(it.value(), format));
    }
    if (earliestRecordingStart.isValid())
        m_ui->recordingInfoLabel->setToolTip(
            prefix + locale.toString(earliestRecordingStart, format));
}

void MainWindow::startScheduledShow(
    const SettingsManager::SchedulerSettings &scheduler, bool withStreaming)
{
    const QString file = scheduler.useSpecificShowFile ? scheduler.showFilePath : QString();
    cancelPendingShowStart(QString());
    if (withStreaming) {
        connectSchedulerStreamerWidgets(scheduler, scheduler.name);
        bool anyConnected = false;
        QList<QPointer<StreamerWidget>> waiting;
        for (StreamerWidget *station : schedulerStations(scheduler)) {
            if (station->isConnected())
                anyConnected = true;
            else if (station->stationState() == StationState::Connecting)
                waiting.append(station);
        }
        if (!anyConnected) {
            if (!waiting.isEmpty()) {
                qInfo().noquote() << QStringLiteral(
                    "Show scheduled by scheduler %1 is waiting for a station to connect")
                                         .arg(scheduler.name);
                m_pendingShowState = PendingShowWaiting;
                m_pendingShowFile = file;
                m_pendingShowScheduler = scheduler.name;
                m_pendingShowStations = waiting;
                return;
            }
            qWarning().noquote() << QStringLiteral(
                "Scheduler %1 could not connect any station. Starting the show anyway.")
                                        .arg(scheduler.name);
        }
    }
    qInfo().noquote()
        << QStringLiteral("Starting show scheduled by scheduler %1").arg(scheduler.name);
    if (m_playerWindow)
        m_playerWindow->startShowPlayback(file);
}

void MainWindow::updatePendingShowStart()
{
    if (m_pendingShowState != PendingShowWaiting)
        return;
    bool anyConnecting = false;
    for (const QPointer<StreamerWidget> &station : std::as_const(m_pendingShowStations)) {
        if (!station)
            continue;
        if (station->isConnected()) {
            m_pendingShowState = PendingShowReady;
            return;
        }
        if (station->stationState() == StationState::Connecting)
            anyConnecting = true;
    }
    if (!anyConnecting)
        cancelPendingShowStart(QStringLiteral("none of the stations could be connected."));
}

void MainWindow::resolvePendingShowStart()
{
    if (m_pendingShowState != PendingShowReady)
        return;
    const QString file = m_pendingShowFile;
    const QString scheduler = m_pendingShowScheduler;
    cancelPendingShowStart(QString());
    if (m_playerWindow && m_playerWindow->isShowPlaying()) {
        qInfo().noquote() << QStringLiteral(
            "Show scheduled by scheduler %1 is already playing. Not starting it again.")
                                 .arg(scheduler);
        return;
    }
    qInfo().noquote() << QStringLiteral("Starting show scheduled by scheduler %1").arg(scheduler);
    if (m_playerWindow)
        m_playerWindow->startShowPlayback(file);
}

void MainWindow::cancelPendingShowStart(const QString &reason)
{
    if (m_pendingShowState == PendingShowNone)
        return;
    if (!reason.isEmpty())
        qWarning().noquote() << QStringLiteral("Show scheduled by scheduler %1 was not started: %2")
                                    .arg(m_pendingShowScheduler, reason);
    m_pendingShowState = PendingShowNone;
    m_pendingShowFile.clear();
    m_pendingShowScheduler.clear();
    m_pendingShowStations.clear();
}

void MainWindow::dropPendingShowStations(const QList<StreamerWidget *> &stations)
{
    if (m_pendingShowState == PendingShowNone)
        return;
    m_pendingShowStations.removeIf([&stations](const QPointer<StreamerWidget> &station) {
        return !station || stations.contains(station.data());
    });
    if (!m_pendingShowStations.isEmpty())
        updatePendingShowStart();
    else
        cancelPendingShowStart(
            QStringLiteral("the stations were disconnected before the show could start."));
}

QJsonObject MainWindow::schedulersJson() const
{
    static const char *const actionWords[] = {
        "startStreaming",
        "stopStreaming",
        "startRecording",
        "stopRecording",
        "startShow",
        "stopShow",
        "startAndStopStreaming",
        "startAndStopRecording",
        "startAndStopShow",
    };
    static const char *const intervalWords[] = { "daily", "weekly", "monthly", "once" };
    static const char *const dayWords[]
        = { "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday" };
    constexpr int kMaxCharacters = 300;
    constexpr qsizetype kMaxEntryBytes = 48000;

    const QDateTime now = schedulerNow();
    qsizetype used = 0;
    int leftOut = 0;
    QJsonArray entries;
    const auto &schedulers = m_settings->schedulerSettingsList;
    for (int i = 0; i < schedulers.size(); ++i) {
        const SettingsManager::SchedulerSettings &s = schedulers.at(i);
        const int action = s.schedulerAction;
        const int interval = s.schedulerInterval;
        if (action < ActionStartStreaming || action > ActionStartStopShow
            || interval < IntervalDaily || interval > IntervalOnce)
            continue;
        const bool paired = isPairedAction(action);
        bool connects = false;
        bool disconnects = false;
        switch (action) {
        case ActionStartStreaming:
            connects = true;
            break;
        case ActionStopStreaming:
            disconnects = true;
            break;
        case ActionStartShow:
            connects = s.withStreaming;
            break;
        case ActionStopShow:
            disconnects = s.withStreaming;
            break;
        case ActionStartStopStreaming:
            connects = disconnects = true;
            break;
        case ActionStartStopShow:
            connects = s.withStreamingStart;
            disconnects = s.withStreamingStop;
            break;
        default:
            break;
        }
        const auto timeText = [](const QTime &t) {
            return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
        };

        QJsonObject entry;
        entry.insert(QStringLiteral("index"), i);
        entry.insert(QStringLiteral("name"), firstCharacters(s.name, kMaxCharacters));
        entry.insert(QStringLiteral("enabled"), s.isEnabled);
        entry.insert(QStringLiteral("action"), QLatin1String(actionWords[action]));
        entry.insert(QStringLiteral("interval"), QLatin1String(intervalWords[interval]));
        entry.insert(QStringLiteral("time"), timeText(s.time));
        if (paired)
            entry.insert(QStringLiteral("stopTime"), timeText(s.stopTime));
        if (interval == IntervalOnce)
            entry.insert(QStringLiteral("date"),
                s.date.isValid() ? s.date.toString(Qt::ISODate) : QString());
        if (interval == IntervalMonthly)
            entry.insert(QStringLiteral("dayOfMonth"), s.dayOfMonth);
        if (interval == IntervalWeekly)
            entry.insert(QStringLiteral("dayOfWeek"),
                QLatin1String(dayWords[s.dayOfWeek >= 0 && s.dayOfWeek <= 6 ? s.dayOfWeek : 0]));
        entry.insert(QStringLiteral("connects"), connects);
        entry.insert(QStringLiteral("disconnects"), disconnects);
        if (connects || disconnects) {
            entry.insert(QStringLiteral("allStations"), s.allStreamers);
            if (!s.allStreamers) {
                QJsonArray stations;
                for (const QString &station : s.streamerList)
                    stations.append(firstCharacters(station, kMaxCharacters));
                entry.insert(QStringLiteral("stations"), stations);
            }
        }
        if ((action == ActionStartShow || action == ActionStartStopShow) && s.useSpecificShowFile
            && !s.showFilePath.isEmpty())
            entry.insert(QStringLiteral("show"),
                firstCharacters(QFileInfo(s.showFilePath).completeBaseName(), kMaxCharacters));

        QJsonValue next;
        if (paired) {
            const int span
                = s.time.isValid() && s.stopTime.isValid() ? s.time.secsTo(s.stopTime) : 0;
            const int window = span > 0 ? span : span + 86400;
            // Looking back by the window's length keeps a running window as its own next one.
            const QDateTime start = nextSchedulerDateTime(
                interval, s.dayOfWeek, s.dayOfMonth, s.date, s.time, now.addSecs(-window));
            if (start.isValid()) {
                const QDate stopDate = span <= 0 ? start.date().addDays(1) : start.date();
                const QDateTime stop = schedulerLocalDateTime(stopDate, s.stopTime);
                if (stop.isValid() && stop > now) {
                    QJsonObject occurrence;
                    occurrence.insert(QStringLiteral("start"), localTimeJson(start));
                    occurrence.insert(QStringLiteral("stop"), localTimeJson(stop));
                    next = occurrence;
                }
            }
        } else {
            const QDateTime start
                = nextSchedulerDateTime(interval, s.dayOfWeek, s.dayOfMonth, s.date, s.time, now);
            if (start.isValid() && start >= now.addSecs(-1)) {
                QJsonObject occurrence;
                occurrence.insert(QStringLiteral("start"), localTimeJson(start));
                next = occurrence;
            }
        }
        entry.insert(QStringLiteral("next"), next.isObject() ? next : QJsonValue(QJsonValue::Null));

        const qsizetype size = QJsonDocument(entry).toJson(QJsonDocument::Compact).size();
        if (used + size > kMaxEntryBytes) {
            ++leftOut;
            continue;
        }
        entries.append(entry);
        used += size;
    }

    QJsonObject document;
    document.insert(QStringLiteral("revision"), m_schedulerRevision);
    document.insert(QStringLiteral("now"), double(now.toMSecsSinceEpoch()));
    document.insert(QStringLiteral("utcOffset"), now.offsetFromUtc() / 60);
    document.insert(QStringLiteral("schedulers"), entries);
    if (leftOut > 0)
        document.insert(QStringLiteral("leftOut"), leftOut);
    return document;
}


// ---- recording ----

namespace {

// The codec state that marks the block ending a stream, per codec.
int streamEndState(Encoder::Codec codec)
{
    switch (codec) {
    case Encoder::MP3:
    case Encoder::AAC:
    case Encoder::VORBIS:
        return 4;
    case Encoder::OPUS:
        return 3;
    case Encoder::FLAC:
        return 5;
    case Encoder::WAV:
        break;
    }
    return -1;
}

const char *codecLogName(Encoder::Codec codec)
{
    switch (codec) {
    case Encoder::MP3: return "MP3";
    case Encoder::AAC: return "AAC";
    case Encoder::VORBIS: return "Vorbis";
    case Encoder::OPUS: return "Opus";
    case Encoder::FLAC: return "FLAC";
    case Encoder::WAV: return "WAV";
    }
    return "";
}

// 4 GiB less 1 MiB, less 1 byte: the WAV sizes are 32-bit.
constexpr qint64 kWavSplitSize = 4293918719LL;

} // namespace

QDateTime MainWindow::recordingNow() const
{
    return m_recordingClock ? m_recordingClock() : QDateTime::currentDateTime();
}

int MainWindow::fileSplitTimerInterval() const
{
    return m_fileSplitTimer.isActive() ? m_fileSplitTimer.interval() : -1;
}

RecordingSink *MainWindow::createRecordingSink(const QString &path, bool m4a, bool makeUnique)
{
    if (m_recordingSinkFactory)
        return m_recordingSinkFactory(path, m4a, makeUnique);
    if (m4a) {
        int sampleRate = 48000;
        int channels = 2;
        if (m_recordingEncoder->getOutputSampleRate(sampleRate) != Encoder::NoError
            || m_recordingEncoder->getChannelCount(channels) != Encoder::NoError)
            qWarning().noquote() << "Failed to query AAC output sample rate/channel count for m4a "
                                    "recording, falling back to"
                                 << sampleRate << "Hz /" << channels << "channels";
        auto *muxer = new MP4Muxer(path, makeUnique);
        muxer->setAudioFormat(sampleRate, channels);
        return muxer;
    }
    auto *recorder = new Recorder(path, makeUnique);
    if (m_recordingClock)
        recorder->setClock(m_recordingClock);
    return recorder;
}

void MainWindow::on_startRecordingButton_clicked()
{
    if (m_isRecording == 1)
        return;
    if (!checkAudioProcessingChainReady())
        return;
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    const QString encoderName = record.encoderName;
    qInfo().noquote() << "Start recording";

    m_recordingEncoder = setupEncoder(encoderName, RecordingEncoder);
    if (!m_recordingEncoder) {
        reportActionError(QStringLiteral("RECORDING ENCODER SETUP FAILED"), tr("Error"),
                          tr("Failed to setup encoder %1 for recording.").arg(encoderName));
        return;
    }
    if (m_recordingEncoder->init() != Encoder::NoError) {
        reportActionError(QStringLiteral("RECORDING ENCODER SETUP FAILED"), tr("Error"),
                          tr("Failed to initialize encoder %1 for recording.").arg(encoderName));
        delete m_recordingEncoder;
        m_recordingEncoder = nullptr;
        return;
    }

    const Encoder::Codec codec = m_recordingEncoder->codec();
    const QString path = record.folder + record.fileName;
    const bool m4a = codec == Encoder::AAC && record.recordAsM4A;
    const bool makeUnique = !record.overwriteExistingFiles;
    m_recorder = createRecordingSink(path, m4a, makeUnique);
    int result = m_recorder->open();
    const QString defaultFolder = m_settings->getDefaultRecordingsFolder();
    if (result != 0) {
        const QString firstReason = m_recorder->getLastErrorMessage();
        bool recovered = false;
        if (m_actionErrors.isUnattended() && !defaultFolder.isEmpty()
            && QDir::cleanPath(defaultFolder) != QDir::cleanPath(record.folder)) {
            RecordingSink *fallback = createRecordingSink(defaultFolder + record.fileName, m4a, makeUnique);
            if (fallback->open() == 0) {
                delete m_recorder;
                m_recorder = fallback;
                recovered = true;
                qWarning().noquote()
                    << QStringLiteral("The recording could not be written to %1 (%2). Recording to the "
                                      "default folder instead: %3")
                           .arg(path, firstReason, m_recorder->getFilePath());
                Util::showNotice(this, QMessageBox::Warning, tr("Recording"),
                                 tr("The recording could not be written to the folder %1.\n\nORVIX "
                                    "records to %2 instead.")
                                     .arg(Util::toDisplayPath(record.folder),
                                          Util::toDisplayPath(defaultFolder)),
                                 QString(), {});
            } else {
                delete fallback;
            }
        }
        if (!recovered) {
            reportActionError(QStringLiteral("RECORDING FILE COULD NOT BE OPENED"), tr("Error"),
                              tr("Recording could not be started\nReason:\n%1").arg(firstReason));
            delete m_recordingEncoder;
            m_recordingEncoder = nullptr;
            delete m_recorder;
            m_recorder = nullptr;
            return;
        }
    }

    // A request left from an earlier recording must not act on this one.
    m_fileSplitRequested = false;
    m_recordingStopRequested = false;
    m_recordingStreamEndRequested = false;
    m_recordingSinkFailures = 0;
    m_ui->recordingInfoLabel->setToolTip(QString());

    if (codec == Encoder::WAV)
        noteRecordingSinkResult(m_recorder->write(m_recordingEncoder->getWAVHeader(0)));

    m_recordingEncoderThread = new QThread();
    m_recordingEncoderThread->setObjectName(encoderName);
    m_recordingEncoder->moveToThread(m_recordingEncoderThread);
    m_recordingEncoderThread->start(QThread::InheritPriority);

    // Through the chain's hook, so that a rebuild attaches the new sink node.
    setRecordingBusEncoder(m_recordingEncoder);
    connect(m_recordingEncoder, &Encoder::encodedDataAvailable, this,
            &MainWindow::encodedDataForRecordingAvailableSlot);

    m_recordingInfoTimer.start(100);
    if (record.fileSplitIsActive)
        armFileSplitTimer();
    updateRecordingPathLabel();

    const SettingsManager::NotificationSettings &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenRecordingStarted)
        sendMailNotification(RecordingStarted);
    if (notification.openURLWhenRecordingStarted)
        requestURLNotification(RecordingStarted);

    m_settingsWindow->lockAudioDeviceSettings();
    m_settingsWindow->lockRecordSettings();
    if (m_effectsWindow)
        m_effectsWindow->lockAudioChanges();
    Util::setEnabledMovingFocus(m_ui->startRecordingButton, false, m_ui->stopRecordingButton, true);
    setRecordingStatus(1);
}

void MainWindow::on_stopRecordingButton_clicked()
{
    requestRecordingStop();
}

void MainWindow::requestRecordingStop()
{
    if (m_isRecording != 1 || m_recordingStopRequested)
        return;
    m_recordingStopConnection = connect(this, &MainWindow::recordingStoppedSignal, this,
                                        &MainWindow::finishRecordingStop, Qt::SingleShotConnection);
    m_recordingStopRequested = true;
    qInfo().noquote() << "Stop recording";
}

void MainWindow::finishRecordingStop()
{
    disconnect(m_recordingStopConnection);
    m_recordingInfoTimer.stop();
    m_fileSplitTimer.stop();
    setRecordingBusEncoder(nullptr);
    if (m_recordingEncoderThread) {
        m_recordingEncoderThread->quit();
        m_recordingEncoderThread->wait();
    }
    if (m_recordingEncoder) {
        m_recordingEncoder->close();
        delete m_recordingEncoder;
        m_recordingEncoder = nullptr;
    }
    delete m_recordingEncoderThread;
    m_recordingEncoderThread = nullptr;
    delete m_recorder;
    m_recorder = nullptr;
    if (m_recordingSinkFailures > 0)
        qWarning().noquote() << "The recording met" << m_recordingSinkFailures
                             << "write, seek or next-file failures";
    m_fileSplitRequested = false;
    m_recordingStopRequested = false;
    m_recordingStreamEndRequested = false;

    m_ui->recordingInfoLabel->setStyleSheet(QStringLiteral("color: palette(window-text);"));
    m_ui->recordingInfoLabel->setText(tr("Not recording"));
    m_ui->recordingPathLabel->setText(QString());
    m_ui->recordingPathLabel->setToolTip(QString());

    const SettingsManager::NotificationSettings &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenRecordingStopped)
        sendMailNotification(RecordingStopped);
    if (notification.openURLWhenRecordingStopped)
        requestURLNotification(RecordingStopped);

    if (!m_isConnectingOrConnected) {
        m_settingsWindow->unlockAudioDeviceSettings();
        if (m_effectsWindow)
            m_effectsWindow->unlockAudioChanges();
    }
    m_settingsWindow->unlockRecordSettings();
    Util::setEnabledMovingFocus(m_ui->startRecordingButton, true, m_ui->stopRecordingButton, false);
    setRecordingStatus(0);
    qInfo().noquote() << "Recording stopped";
}

void MainWindow::armFileSplitTimer()
{
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    const QDateTime now = recordingNow();
    const auto at400 = [](QDateTime t) {
        return t.addMSecs(400 - t.time().msec());
    };
    if (record.syncFileSplitToFullHour) {
        QDateTime nextHour = now.addSecs(3600);
        nextHour.setTime(QTime(nextHour.time().hour(), 0));
        m_nextFileSplitTime = nextHour.addMSecs(400);
        const qint64 ms = now.msecsTo(m_nextFileSplitTime);
        if (ms > 0) {
            m_fileSplitTimer.start(int(ms));
            return;
        }
        qDebug().noquote() << "[FileSplit] WARNING: msUntilNextHour <= 0, using fallback";
        m_nextFileSplitTime = at400(now.addMSecs(3600000));
        m_fileSplitTimer.start(3600000);
        return;
    }
    const qint64 interval = qint64(record.fileSplitInterval) * 60000;
    m_nextFileSplitTime = at400(now.addMSecs(interval));
    qint64 ms = now.msecsTo(m_nextFileSplitTime);
    if (ms <= 0) {
        m_nextFileSplitTime = m_nextFileSplitTime.addSecs(1);
        ms = now.msecsTo(m_nextFileSplitTime);
    }
    m_fileSplitTimer.start(int(std::clamp<qint64>(ms, 1, INT_MAX)));
}

void MainWindow::fileSplitTimerTick()
{
    if (!m_recorder || m_isRecording != 1)
        return;
    const qint64 interval = qint64(m_settings->recordSettings.fileSplitInterval) * 60000;
    const QDateTime now = recordingNow();
    m_nextFileSplitTime = m_nextFileSplitTime.addMSecs(interval);
    if (now.msecsTo(m_nextFileSplitTime) <= 0) {
        qDebug().noquote() << "[FileSplit] WARNING: Drifted too far behind, resetting timer";
        const QDateTime next = now.addMSecs(interval);
        m_nextFileSplitTime = next.addMSecs(400 - next.time().msec());
    }
    m_fileSplitTimer.start(int(std::clamp<qint64>(now.msecsTo(m_nextFileSplitTime), 1, INT_MAX)));
    m_fileSplitRequested = true;
}

void MainWindow::noteRecordingSinkResult(int result)
{
    if (result == 0 || !m_recorder)
        return;
    ++m_recordingSinkFailures;
    if (m_recordingSinkFailures > 1)
        return;
    const QString reason = m_recorder->getLastErrorMessage();
    qWarning().noquote() << "Recording file write failed:" << reason;
    m_ui->recordingInfoLabel->setToolTip(tr("Writing the recording failed: %1").arg(reason));
    Util::showNotice(this, QMessageBox::Warning, tr("Recording"),
                     tr("Writing the recording to %1 failed.\n\n%2")
                         .arg(Util::toDisplayPath(m_recorder->getFilePath()), reason),
                     QString(), {});
}

void MainWindow::writeRecordingBlock(const QByteArray &block)
{
    if (!block.isEmpty())
        noteRecordingSinkResult(m_recorder->write(block));
}

void MainWindow::writeWavHeaderForCurrentSize(bool seekBack)
{
    const qint64 size = m_recorder->getFileSize();
    noteRecordingSinkResult(m_recorder->seek(0));
    noteRecordingSinkResult(m_recorder->write(m_recordingEncoder->getWAVHeader(size)));
    if (seekBack)
        noteRecordingSinkResult(m_recorder->seek(size));
}

void MainWindow::rewriteFlacStreamInfo()
{
    QByteArray streamInfo;
    if (m_recordingEncoder->getFLACStreamInfo(streamInfo) != Encoder::NoError || streamInfo.isEmpty())
        return;
    // Just after the four-byte stream marker.
    noteRecordingSinkResult(m_recorder->seek(4));
    noteRecordingSinkResult(m_recorder->write(streamInfo));
}

void MainWindow::splitRecordingFile(const char *logText)
{
    noteRecordingSinkResult(m_recorder->nextFile());
    updateRecordingPathLabel();
    const SettingsManager::NotificationSettings &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenRecordingFileSplit)
        sendMailNotification(RecordingFileSplit);
    if (notification.openURLWhenRecordingFileSplit)
        requestURLNotification(RecordingFileSplit);
    m_fileSplitRequested = false;
    qDebug().noquote() << logText;
}

void MainWindow::completeRecordingStop(const char *logText)
{
    noteRecordingSinkResult(m_recorder->close());
    setRecordingBusEncoder(nullptr);
    m_recordingStopRequested = false;
    // finishRecordingStop runs inside this emission.
    emit recordingStoppedSignal();
    qDebug().noquote() << logText;
}

void MainWindow::encodedDataForRecordingAvailableSlot(const QByteArray &encBuf, Encoder *sender,
                                                      void *codecInfo)
{
    if (!m_recordingEncoder) {
        qDebug().noquote() << "m_recordingEncoder is nullptr";
        return;
    }
    // A late block of a finished recording: its encoder and its state are gone.
    if (sender != m_recordingEncoder) {
        qDebug().noquote() << "Block of a former recording encoder dropped";
        return;
    }
    if (m_isRecording != 1) {
        qDebug().noquote() << "m_isRecording is false";
        return;
    }
    if (!m_recorder) {
        qDebug().noquote() << "m_recorder is nullptr";
        return;
    }
    const Encoder::Codec codec = m_recordingEncoder->codec();
    const int state = codecInfo ? static_cast<std::atomic<int> *>(codecInfo)->load() : 1;
    const int endState = streamEndState(codec);
    const QByteArray splitLog = QByteArray(codecLogName(codec)) + " Record file split";
    const QByteArray stopLog = QByteArray(codecLogName(codec)) + " Recording stopped";
    // The encoder is asked once per split or stop to end its stream.
    const auto askStreamEnd = [this, codec] {
        if (m_recordingStreamEndRequested)
            return;
        m_recordingStreamEndRequested = true;
        if (codec == Encoder::OPUS)
            m_recordingEncoder->opusEndStream();
        else
            m_recordingEncoder->flush();
    };
    if (endState >= 0 && state == endState)
        m_recordingStreamEndRequested = false;

    switch (codec) {
    case Encoder::MP3:
    case Encoder::VORBIS:
    case Encoder::FLAC:
        if (m_fileSplitRequested) {
            if (state == endState) {
                writeRecordingBlock(encBuf);
                if (codec == Encoder::FLAC)
                    rewriteFlacStreamInfo();
                splitRecordingFile(splitLog.constData());
                return;
            }
            if (state == 1)
                askStreamEnd();
        }
        if (m_recordingStopRequested) {
            if (state == endState) {
                writeRecordingBlock(encBuf);
                if (codec == Encoder::FLAC)
                    rewriteFlacStreamInfo();
                completeRecordingStop(stopLog.constData());
                return;
            }
            if (state == 1)
                askStreamEnd();
        }
        writeRecordingBlock(encBuf);
        return;
    case Encoder::AAC:
        if (m_fileSplitRequested) {
            writeRecordingBlock(encBuf);
            splitRecordingFile(splitLog.constData());
            return;
        }
        if (m_recordingStopRequested) {
            if (state == endState) {
                writeRecordingBlock(encBuf);
                completeRecordingStop(stopLog.constData());
                return;
            }
            if (state == 1)
                askStreamEnd();
        }
        writeRecordingBlock(encBuf);
        return;
    case Encoder::OPUS:
        if (m_fileSplitRequested) {
            if (state == 5) {
                // The new stream's first block opens the new file.
                splitRecordingFile(splitLog.constData());
            } else if (state == 1) {
                askStreamEnd();
            }
        }
        if (m_recordingStopRequested) {
            if (state == endState) {
                writeRecordingBlock(encBuf);
                completeRecordingStop(stopLog.constData());
                return;
            }
            if (state == 1)
                askStreamEnd();
        }
        writeRecordingBlock(encBuf);
        return;
    case Encoder::WAV:
        writeRecordingBlock(encBuf);
        if (m_fileSplitRequested) {
            writeWavHeaderForCurrentSize(false);
            noteRecordingSinkResult(m_recorder->nextFile());
            updateRecordingPathLabel();
            noteRecordingSinkResult(m_recorder->write(m_recordingEncoder->getWAVHeader(0)));
            const SettingsManager::NotificationSettings &notification = m_settings->notificationSettings;
            if (notification.sendMailWhenRecordingFileSplit)
                sendMailNotification(RecordingFileSplit);
            if (notification.openURLWhenRecordingFileSplit)
                requestURLNotification(RecordingFileSplit);
            m_fileSplitRequested = false;
            qDebug().noquote() << "WAV Record file split";
            return;
        }
        if (m_recordingStopRequested) {
            writeWavHeaderForCurrentSize(false);
            completeRecordingStop(stopLog.constData());
            return;
        }
        {
            const qint64 size = m_recorder->getFileSize();
            writeWavHeaderForCurrentSize(true);
            if (size >= kWavSplitSize && !m_fileSplitRequested) {
                m_fileSplitRequested = true;
                qWarning().noquote()
                    << "WAV file size approaching 4 GB limit, requesting automatic file split";
            }
        }
        return;
    }
}

void MainWindow::finalizeRecordingNow()
{
    if (!m_recordingEncoder || !m_recorder)
        return;
    // No block may arrive meanwhile: the encoder's thread ends first.
    setRecordingBusEncoder(nullptr);
    if (m_recordingEncoderThread) {
        m_recordingEncoderThread->quit();
        m_recordingEncoderThread->wait();
    }
    // What the encoder handed over before its thread ended may end the stream.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (!m_recordingEncoder)
        return;
    qWarning().noquote() << "No end of the recording came in time; it is ended now";
    m_fileSplitRequested = false;
    requestRecordingStop();
    Encoder *encoder = m_recordingEncoder;
    disconnect(encoder, &Encoder::encodedDataAvailable, this,
               &MainWindow::encodedDataForRecordingAvailableSlot);
    const Encoder::Codec codec = encoder->codec();
    if (codec != Encoder::WAV && m_isRecording == 1) {
        // The codec drains on silence, so the file still gets its end of
        // stream; the blocks are handled once the encoder has returned.
        struct Block
        {
            QByteArray bytes;
            void *codecInfo;
        };
        QList<Block> blocks;
        const int endState = streamEndState(codec);
        bool ended = false;
        const QMetaObject::Connection collector = connect(
            encoder, &Encoder::encodedDataAvailable, this,
            [&blocks, &ended, endState](const QByteArray &bytes, Encoder *, void *codecInfo) {
                blocks.append({ bytes, codecInfo });
                ended |= codecInfo && static_cast<std::atomic<int> *>(codecInfo)->load() == endState;
            },
            Qt::DirectConnection);
        if (!m_recordingStreamEndRequested) {
            m_recordingStreamEndRequested = true;
            if (codec == Encoder::OPUS)
                encoder->opusEndStream();
            else
                encoder->flush();
        }
        constexpr int kDrainFrames = 1024;
        const int channels = std::max(1, m_builtBusFormat.recordingChannels);
        const QByteArray silence(kDrainFrames * channels * int(sizeof(float)), '\0');
        for (int i = 0; i < 64 && !ended; ++i)
            encoder->encodeSlot(silence, channels, kDrainFrames);
        disconnect(collector);
        for (const Block &block : std::as_const(blocks)) {
            if (m_recordingEncoder != encoder)
                break;
            encodedDataForRecordingAvailableSlot(block.bytes, encoder, block.codecInfo);
        }
        if (m_recordingEncoder != encoder)
            return;
    }
    // No end block at all: the file still closes with its final header.
    if (codec == Encoder::WAV)
        writeWavHeaderForCurrentSize(false);
    else if (codec == Encoder::FLAC)
        rewriteFlacStreamInfo();
    noteRecordingSinkResult(m_recorder->close());
    qWarning().noquote() << "The recording was closed without the encoder's last block";
    finishRecordingStop();
}

void MainWindow::stopRecordingBeforeClose()
{
    if (m_isRecording != 1 || !m_recordingEncoder)
        return;
    requestRecordingStop();
    if (m_recordingEncoder) {
        // The end block needs audio flowing; it comes within a few blocks.
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &MainWindow::recordingStoppedSignal, &loop, &QEventLoop::quit,
                Qt::QueuedConnection);
        limit.start(m_recordingStopTimeoutMs);
        loop.exec();
    }
    if (m_recordingEncoder)
        finalizeRecordingNow();
}

void MainWindow::setRecordingStatus(int status)
{
    if (status != m_isRecording) {
        QString text;
        if (status == 2)
            text = tr("Recording scheduled");
        else if (status == 1)
            text = tr("Recording started");
        else if (status == 0 && m_isRecording == 1)
            text = tr("Recording stopped");
        if (!text.isEmpty())
            announceForAccessibility(m_ui->recordingInfoLabel, text, Announcer::Polite);
    }
    switch (status) {
    case 0:
        m_ui->recordingInfoLabel->setStyleSheet(QStringLiteral("color: palette(window-text);"));
        m_ui->recordingInfoDescriptionLabel->setText(tr("Recording Status"));
        m_ui->recordingInfoLabel->setText(tr("Not recording"));
        m_ui->recordingInfoLabel->setToolTip(QString());
        break;
    case 1:
        m_ui->recordingInfoLabel->setStyleSheet(QStringLiteral("color: rgb(20, 202, 20);"));
        m_ui->recordingInfoLabel->setText(tr("Recording"));
        m_ui->recordingInfoLabel->setToolTip(QString());
        break;
    case 2:
        m_ui->recordingInfoLabel->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 255); }"));
        m_ui->recordingInfoLabel->setText(tr("Scheduled"));
        break;
    default:
        break;
    }
    m_isRecording = status;
}

void MainWindow::updateRecordingPathLabel()
{
    if (!m_recorder)
        return;
    const QString path = Util::toDisplayPath(m_recorder->getFilePath());
    m_ui->recordingPathLabel->setText(tr("Recording to:") + QLatin1Char(' ') + path);
    m_ui->recordingPathLabel->setToolTip(path);
}

void MainWindow::recordingInfoTimerTick()
{
    if (!m_recorder)
        return;
    const bool recording = m_isRecording == 1;
    // A failed write keeps its mark until the recording ends.
    QString style = recording ? QStringLiteral("color: rgb(20, 202, 20);")
                              : QStringLiteral("color: palette(window-text);");
    if (recording && m_recordingSinkFailures > 0)
        style = QStringLiteral("color: rgb(230, 60, 40);");
    m_ui->recordingInfoLabel->setStyleSheet(style);
    switch (m_settings->recordSettings.infoLabelType) {
    case SettingsManager::InfoLabelData:
        m_ui->recordingInfoDescriptionLabel->setText(tr("Recording Data"));
        m_ui->recordingInfoLabel->setText(m_recorder->getFileSizeString());
        break;
    case SettingsManager::InfoLabelTime:
        m_ui->recordingInfoDescriptionLabel->setText(tr("Recording Time"));
        m_ui->recordingInfoLabel->setText(m_recorder->getElapsedTimeString());
        break;
    case SettingsManager::InfoLabelStatus:
        m_ui->recordingInfoDescriptionLabel->setText(tr("Recording Status"));
        m_ui->recordingInfoLabel->setText(recording ? tr("Recording") : tr("Not recording"));
        break;
    default:
        break;
    }
}

void MainWindow::onRecordingInfoLabelClicked()
{
    int &kind = m_settings->recordSettings.infoLabelType;
    kind = kind == SettingsManager::InfoLabelStatus ? SettingsManager::InfoLabelTime
         : kind == SettingsManager::InfoLabelTime   ? SettingsManager::InfoLabelData
                                                    : SettingsManager::InfoLabelStatus;
    m_ui->recordingInfoDescriptionLabel->setText(kind == SettingsManager::InfoLabelTime ? tr("Recording Time")
                                                 : kind == SettingsManager::InfoLabelData
                                                     ? tr("Recording Data")
                                                     : tr("Recording Status"));
    // After the next tick has filled the new view.
    QTimer::singleShot(m_recordingInfoTimer.isActive() ? m_recordingInfoTimer.interval() + 50 : 0, this,
                       &MainWindow::announceRecordingInfo);
}

void MainWindow::announceRecordingInfo()
{
    announceForAccessibility(m_ui->recordingInfoLabel,
                             m_ui->recordingInfoDescriptionLabel->text() + QStringLiteral(": ")
                                 + m_ui->recordingInfoLabel->text(),
                             Announcer::Polite);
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
    if (m_isRecording != 1)
        on_startRecordingButton_clicked();
    else
        announceForAccessibility(m_ui->recordingInfoLabel, tr("Already recording"), Announcer::Polite);
}

void MainWindow::stopRecordingViaShortcut()
{
    if (m_isRecording != 1) {
        announceForAccessibility(m_ui->recordingInfoLabel, tr("Not recording"), Announcer::Polite);
        return;
    }
    if (askConfirmation(tr("Stop Recording"), tr("Do you really want to stop the recording?"),
                        tr("Stop Recording"), m_settings->recordSettings.confirmStopRecording)
        && m_isRecording == 1 && !m_recordingStopRequested)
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

bool MainWindow::recordingFileNameFits(const QString &fileName) const
{
    return RecordingFileNamePattern(m_settings->recordSettings.fileName).matches(fileName);
}

void MainWindow::runRecordingsCleanUp(bool explicitRequest)
{
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    const auto outcome = [this, explicitRequest](const QString &text, bool warning) {
        if (warning) {
            qWarning().noquote() << text;
            if (explicitRequest)
                QMessageBox::warning(this, tr("Recordings Clean Up"), text);
        } else {
            qInfo().noquote() << text;
            if (explicitRequest)
                QMessageBox::information(this, tr("Recordings Clean Up"), text);
        }
    };
    if (record.folder.isEmpty()) {
        outcome(QStringLiteral("Recording folder is not set. Nothing to clean up."), false);
        return;
    }
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(Util::qStrftime(record.folder)));
    if (!QFileInfo(folder).isDir()) {
        outcome(QStringLiteral("Recording folder %1 does not exist. Nothing to clean up.").arg(folder), false);
        return;
    }
    if (!record.deleteRecordingsOlderThanDaysEnabled)
        return;
    const QDateTime cutOff = QDateTime::currentDateTime().addDays(-record.deleteRecordingsOlderThanDaysValue);
    const QString current = m_recorder ? QDir::fromNativeSeparators(m_recorder->getFilePath()) : QString();
    int moved = 0;
    int failed = 0;
    const RecordingFileNamePattern names(record.fileName);
    bool trashChecked = false;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Only what this program recorded: other files in the folder stay.
        if (entry.lastModified() >= cutOff || !names.matches(entry.fileName()))
            continue;
        const QString path = QDir::fromNativeSeparators(entry.absoluteFilePath());
        if (path == current)
            continue;
        QString reason;
        if (!trashChecked) {
            trashChecked = true;
            // A volume of its own may still have a trash: each move decides.
            if (!RecordingTrash::ensureUserTrash(&reason))
                qWarning().noquote() << QStringLiteral("Recordings clean-up: %1.").arg(reason);
        }
        if (RecordingTrash::moveToTrash(path, &reason)) {
            ++moved;
        } else {
            ++failed;
            qWarning().noquote()
                << QStringLiteral("Could not move %1 to the trash: %2.").arg(path, reason);
        }
    }
    if (moved == 0 && failed == 0)
        outcome(QStringLiteral("No recordings older than %1 days found.")
                    .arg(record.deleteRecordingsOlderThanDaysValue), false);
    else if (failed == 0)
        outcome(QStringLiteral("Moved %1 recording(s) to the trash.").arg(moved), false);
    else if (moved == 0)
        outcome(QStringLiteral("Failed to move %1 recording(s) to the trash.").arg(failed), true);
    else
        outcome(QStringLiteral("Moved %1 recording(s) to the trash. Failed to move %2 recording(s).")
                    .arg(moved)
                    .arg(failed),
                true);
}


// ---- stations on air ----------------------------------------------------------

namespace {

int countWhere(const QList<StreamerWidget *> &stations,
               const std::function<bool(const StreamerWidget *)> &test)
{
    return int(std::count_if(stations.cbegin(), stations.cend(), test));
}

bool isEnabledStation(const StreamerWidget *s)
{
    return s->isStationEnabled();
}

bool isActiveEnabledStation(const StreamerWidget *s)
{
    return s->isStationEnabled() && s->isActive();
}

bool isConnectedEnabledStation(const StreamerWidget *s)
{
    return s->isStationEnabled() && s->isConnected();
}

} // namespace

void MainWindow::populateStreamerTable()
{
    // A live station's panel holds its encoder and client: the saved list
    // waits until every station is off air, so nothing on air is cut off.
    if (std::any_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                    [](const StreamerWidget *s) { return s->isActive(); })) {
        if (!m_streamerTableRebuildPending)
            Util::showNotice(this, QMessageBox::Information, tr("Stations"),
                             tr("The station list was saved. It takes effect once all stations "
                                "are offline."),
                             QString(), {});
        m_streamerTableRebuildPending = true;
        return;
    }
    rebuildStreamerTable();
}

void MainWindow::rebuildStreamerTable()
{
    m_streamerTableRebuildPending = false;
    stopSessionJingle();
    m_introWaitStations.clear();
    m_outroStations.clear();
    QTableWidget *table = m_ui->streamerTable;
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        releaseStationObjects(station);
        station->deleteLater();
    }
    m_streamerWidgets.clear();
    table->setRowCount(0);
    // The table always shows at least one station; the record is written
    // at the next save.
    auto &stations = m_settings->stationSettingsList;
    if (stations.isEmpty()) {
        SettingsManager::StationSettings first;
        first.name = QStringLiteral("Station #1");
        first.isEnabled = true;
        first.infoLabelType = 0;
        stations.append(first);
    }
    table->setFocusPolicy(Qt::NoFocus);
    table->setRowCount(int(stations.size()));
    for (int row = 0; row < stations.size(); ++row) {
        const SettingsManager::StationSettings &record = stations.at(row);
        auto *station = new StreamerWidget(record.name, row);
        station->setServerName(record.serverName);
        station->setEncoderName(record.encoderName);
        station->setAttribute(Qt::WA_StyledBackground, true);
        m_streamerWidgets.append(station);
        table->setCellWidget(row, 0, station);
        connect(station, &StreamerWidget::connectClicked, this,
                [this, station] { onStationConnectClicked(station); });
        connect(station, &StreamerWidget::disconnectClicked, this,
                [this, station] { onStationDisconnectClicked(station); });
    }
    if (m_streamerWidgets.size() == 1) {
        // A single station has no enable box: it is always on.
        m_streamerWidgets.first()->setCheckable(false);
        m_streamerWidgets.first()->setStationEnabled(true);
    }
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->resize(table->sizeHint());
    updateTabOrder();
    QTimer::singleShot(0, this, &MainWindow::fitWindowToStationTable);
}

void MainWindow::updateTabOrder()
{
    // Panels made at run time join the end of the focus chain, behind the
    // recording controls below them.
    QList<QWidget *> order { m_ui->goLiveButton, m_ui->goOfflineButton };
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        for (QWidget *w : station->findChildren<QWidget *>()) {
            if (w->focusPolicy() & Qt::TabFocus)
                order << w;
        }
    }
    order << m_ui->currentSongLineEdit << m_ui->updateSongButton << m_ui->startRecordingButton
          << m_ui->stopRecordingButton << m_ui->openRecordingFolderButton
          << m_ui->openRecordingSettingsButton << m_ui->recordingInfoLabel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindow::releaseStationObjects(StreamerWidget *station)
{
    // The thread ends before its encoder goes, so the encoder is never
    // deleted while it encodes.
    if (station->encoder)
        unregisterStreamingBusEncoder(station->encoder);
    if (station->streamer) {
        station->streamer->stopStream();
        delete station->streamer;
        station->streamer = nullptr;
    }
    if (station->encoderThread) {
        station->encoderThread->quit();
        station->encoderThread->wait();
    }
    delete station->encoder;
    station->encoder = nullptr;
    delete station->encoderThread;
    station->encoderThread = nullptr;
}

void MainWindow::fitWindowToStationTable()
{
    QTableWidget *table = m_ui->streamerTable;
    int h = 0;
    for (int row = 0; row < table->rowCount(); ++row)
        h += table->rowHeight(row);
    if (table->horizontalHeader()->isVisible())
        h += table->horizontalHeader()->height();
    h += 2 * table->frameWidth();
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    table->setMinimumHeight(h);
    table->setMaximumHeight(h);
    if (centralWidget() && centralWidget()->layout()) {
        centralWidget()->layout()->invalidate();
        centralWidget()->layout()->activate();
    }
    const int wanted = minimumSizeHint().height();
    int target = wanted;
    if (QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        const int a = available.bottom() - available.top() - 24;
        if (a < wanted) {
            const int fitted = std::max(table->minimumSizeHint().height(), h + a - wanted);
            table->setMinimumHeight(fitted);
            table->setMaximumHeight(fitted);
            target = a;
        }
    }
    setMinimumHeight(0);
    const bool first = !m_windowFittedOnce;
    m_windowFittedOnce = true;
    if (first && m_settings->miscSettings.rememberWindowGeometry && height() >= target)
        return;
    resize(width(), target);
}

void MainWindow::updateLiveButtons()
{
    const int enabled = countWhere(m_streamerWidgets, isEnabledStation);
    const int active = countWhere(m_streamerWidgets, isActiveEnabledStation);
    const bool goLive = enabled != active;
    const bool goOffline = active > 0 && m_sessionJingleKind != SessionJingleKind::Outro;
    Util::setEnabledMovingFocus(m_ui->goLiveButton, goLive, m_ui->goOfflineButton, goOffline);
    if (m_playerWindow)
        m_playerWindow->setStationButtonsEnabled(goLive, goOffline);
}

int MainWindow::totalListeners() const
{
    int total = 0;
    for (const StreamerWidget *station : m_streamerWidgets) {
        if (isConnectedEnabledStation(station) && station->listenerCount() > 0)
            total += station->listenerCount();
    }
    return total;
}

void MainWindow::stationStatePollTick()
{
    if (m_streamerWidgets.isEmpty()) {
        if (m_playerWindow) {
            m_playerWindow->updateStationStatus(0, 0, -1, 0);
            m_playerWindow->setStationButtonsEnabled(false, false);
        }
        return;
    }
    const int enabled = countWhere(m_streamerWidgets, isEnabledStation);
    const int active = countWhere(m_streamerWidgets, isActiveEnabledStation);
    const int connected = countWhere(m_streamerWidgets, isConnectedEnabledStation);
    const bool anyConnecting = std::any_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
        [](const StreamerWidget *s) {
            return s->isStationEnabled() && s->stationState() == StationState::Connecting;
        });
    int listeners = -1;
    for (const StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (isConnectedEnabledStation(station) && station->listenerCount() >= 0)
            listeners = std::max(listeners, 0) + station->listenerCount();
    }
    const bool goLive = enabled != active;
    const bool goOffline = active > 0 && m_sessionJingleKind != SessionJingleKind::Outro;
    const auto &song = m_settings->songUpdateSettings;
    const auto &record = m_settings->recordSettings;

    if (active > 0) {
        if (!m_isConnectingOrConnected) {
            m_isConnectingOrConnected = true;
            m_ui->updateSongButton->setEnabled(true);
            if (m_settingsWindow)
                m_settingsWindow->lockAudioDeviceSettings();
            if (m_effectsWindow)
                m_effectsWindow->lockAudioChanges();
            if (record.startRecordingOnConnect && m_isRecording != 1) {
                const UnattendedAction unattended(this);
                on_startRecordingButton_clicked();
            }
            if (song.updateFromTextFile && m_songFromFile->setFilePath(song.textFilePath) == 0)
                m_songFromFile->start();
            if (song.updateFromApplication)
                m_songFromApp->start();
            if (song.updateFromURL)
                m_songFromURL->start();
            if (song.updateFromNetwork)
                m_songFromNetwork->start();
            if (song.updateFromWindowTitle)
                m_songFromWindowTitle->start();
        } else if (record.startRecordingWhenConnected && connected > 0 && m_isRecording != 1) {
            const UnattendedAction unattended(this);
            on_startRecordingButton_clicked();
        }
    } else if (m_isConnectingOrConnected) {
        m_isConnectingOrConnected = false;
        m_ui->updateSongButton->setEnabled(false);
        if (m_isRecording != 1) {
            if (m_settingsWindow)
                m_settingsWindow->unlockAudioDeviceSettings();
            if (m_effectsWindow)
                m_effectsWindow->unlockAudioChanges();
        }
        if (record.stopRecordingOnDisconnect && m_isRecording == 1 && !isRecordingStopPending())
            requestRecordingStop();
        if (std::none_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                         [](const StreamerWidget *s) { return s->isActive(); })) {
            m_introStarted = false;
            m_introWaitStations.clear();
        }
        if (song.updateFromTextFile)
            m_songFromFile->stop();
        if (song.updateFromApplication)
            m_songFromApp->stop();
        if (song.updateFromURL)
            m_songFromURL->stop();
        if (song.updateFromNetwork)
            m_songFromNetwork->stop();
        if (song.updateFromWindowTitle)
            m_songFromWindowTitle->stop();
    }
    Util::setEnabledMovingFocus(m_ui->goLiveButton, goLive, m_ui->goOfflineButton, goOffline);
    if (m_playerWindow) {
        int status = 0;
        if (enabled == 0)
            status = 0;
        else if (anyConnecting)
            status = 1;
        else if (connected == enabled)
            status = 3;
        else if (connected > 0)
            status = 2;
        m_playerWindow->updateStationStatus(enabled, connected, listeners, status);
        m_playerWindow->setStationButtonsEnabled(m_ui->goLiveButton->isEnabled(),
                                                 m_ui->goOfflineButton->isEnabled());
    }
    // A station list saved while on air applies once all are off air.
    if (m_streamerTableRebuildPending
        && std::none_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                        [](const StreamerWidget *s) { return s->isActive(); }))
        rebuildStreamerTable();
}

// Song titles.

void MainWindow::updateSong(const QString &song)
{
    // The line edit holds the current song; there is no other copy.
    QLineEdit *line = m_ui->currentSongLineEdit;
    if (line->property("plainSong").toString() == song)
        return;
    const auto &settings = m_settings->songUpdateSettings;
    const QString composed = settings.songPrefix + song + settings.songSuffix;
    line->setProperty("plainSong", song);
    line->setProperty("songWithPrefixAndSuffix", composed);
    line->setText(composed);
    qInfo().noquote() << "Song updated:" << composed;
    for (StreamerWidget *station : std::as_const(m_streamerWidgets))
        sendSongToStation(station);
    if (m_songProtocolWriter->isEnabled())
        m_songProtocolWriter->write(composed, totalListeners());
}

void MainWindow::sendSongToStation(StreamerWidget *station)
{
    if (!station)
        return;
    const QString text = m_ui->currentSongLineEdit->property("songWithPrefixAndSuffix").toString();
    if (station->stationState() != StationState::Connected)
        return;
    const int delayMs = std::max(0, m_settings->songUpdateSettings.updateDelay) * 1000;
    const QPointer<StreamerWidget> panel(station);
    QTimer::singleShot(delayMs, this, [this, panel, text] {
        // A new set-up may have replaced the client and encoder meanwhile:
        // the ones the panel holds now are used.
        if (!panel || !panel->streamer)
            return;
        Streamer *client = panel->streamer;
        const int type = client->getServerType();
        if (type == 4) {
            if (auto *link = qobject_cast<OrvixSrtStreamer *>(client))
                link->sendMetadata(text);
            return;
        }
        if (type == 5)
            return;
        client->updateSong(text);
        Encoder *encoder = panel->encoder;
        if (encoder
            && (encoder->codec() == Encoder::VORBIS || encoder->codec() == Encoder::OPUS
                || encoder->codec() == Encoder::FLAC)) {
            // Between two blocks, on the encoder's own thread.
            QMetaObject::invokeMethod(
                encoder, [encoder, text] { encoder->setNewSong(text); }, Qt::QueuedConnection);
        }
        const auto &notification = m_settings->notificationSettings;
        if (notification.sendMailWhenSongUpdated)
            sendMailNotification(SongUpdated);
        if (notification.openURLWhenSongUpdated)
            requestURLNotification(SongUpdated);
    });
}

void MainWindow::onLinkClientConnected(const QString &codec, int bitrate, int sampleRate, int channels)
{
    qInfo().noquote() << QStringLiteral("ORVIX Link: Client connected (%1, %2 kbps, %3 Hz, %4 ch)")
                             .arg(codec)
                             .arg(bitrate)
                             .arg(sampleRate)
                             .arg(channels);
    if (m_mixerWindow)
        m_mixerWindow->setOrvixLinkStatus(true, codec, bitrate, sampleRate, channels);
    if (m_chain.mixer)
        m_chain.mixer->setInputActive(true, 3);
}

void MainWindow::onLinkClientDisconnected()
{
    qInfo().noquote() << "ORVIX Link: Client disconnected";
    if (m_mixerWindow)
        m_mixerWindow->setOrvixLinkStatus(false, QString(), 0, 0, 0);
    if (m_chain.mixer)
        m_chain.mixer->setInputActive(false, 3);
}

void MainWindow::onLinkSongTitle(const QString &song)
{
    qInfo().noquote() << "ORVIX Link: Song title:" << song;
    updateSong(song);
}

// Going live.

void MainWindow::on_goLiveButton_clicked()
{
    qInfo().noquote() << "Connect all stations";
    if (m_streamerWidgets.isEmpty()) {
        reportActionError(QStringLiteral("NO STATION FOUND"), tr("Error"), tr("No Station found"));
        setLastError(ORVIX_METHOD + QStringLiteral("No Station found"), NoStationFound, LOG_CRITICAL);
        return;
    }
    if (m_streamerWidgets.size() >= 2) {
        QStringList seen;
        for (const StreamerWidget *station : std::as_const(m_streamerWidgets)) {
            if (!station->isStationEnabled())
                continue;
            const QString server = station->serverName();
            if (seen.contains(server)) {
                reportActionError(
                    QStringLiteral("SERVER %1 IS USED BY MULTIPLE STATIONS").arg(server), tr("Error"),
                    tr("Server %1 is used by multiple Stations.\nPlease assure that each Station has "
                       "a different server assigned in the Station Manager.")
                        .arg(server));
                return;
            }
            seen.append(server);
        }
    }
    if (!checkAudioProcessingChainReady())
        return;
    QList<StreamerWidget *> starting;
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (station->isIdle() && station->isStationEnabled())
            starting.append(station);
    }
    prepareSessionIntro(starting);
    for (StreamerWidget *station : std::as_const(starting))
        startConnectingStreamerWidget(station);
}

void MainWindow::connectAllViaShortcut()
{
    if (m_ui->goLiveButton->isEnabled()) {
        m_ui->goLiveButton->click();
        return;
    }
    const bool anyEnabled = std::any_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                                        isEnabledStation);
    announceForAccessibility(this,
                             anyEnabled ? tr("All stations are already connected")
                                        : tr("No station is enabled"),
                             Announcer::Polite);
}

MainWindow::ErrorCode MainWindow::startConnectingStreamerWidget(StreamerWidget *station)
{
    if (!station)
        return NoStationGiven;
    if (!station->isIdle())
        return NoError;
    if (!station->isStationEnabled()) {
        qInfo().noquote() << QStringLiteral("Not connecting station %1: it is disabled").arg(station->name());
        return NoError;
    }
    if (!checkAudioProcessingChainReady())
        return AudioChainNotReady;
    if (setupStreamerWidget(station) != NoError)
        return StationSetupFailed;
    if (station->isIdle()) {
        station->setStationState(StationState::Connecting);
        station->streamer->startStream();
    }
    return NoError;
}

bool MainWindow::checkAudioProcessingChainReady()
{
    if (m_chain.mixer && m_chain.streamingSignalSink && m_chain.recordingSignalSink)
        return true;
    setLastError(ORVIX_METHOD + QStringLiteral("Audio processing chain is not ready"),
                 AudioChainNotReady, LOG_CRITICAL);
    reportActionError(QStringLiteral("AUDIO NOT READY"), tr("Error"),
                      tr("The audio processing chain is not ready. Please open the Audio Settings "
                         "and apply a valid audio configuration."));
    return false;
}

int MainWindow::setupStreamerWidget(StreamerWidget *station)
{
    const QString stationName = station->name();
    const QString encoderName = station->encoderName();
    const QString serverName = station->serverName();
    const auto openStationManager = [this] { showWindow(m_streamerWindow, true); };

    if (m_settings->serverSettingsList.isEmpty()) {
        if (!isUnattended())
            showNoServersMessageBox();
        else
            reportActionError(QStringLiteral("NO SERVER AVAILABLE"), tr("No servers configured"),
                              tr("In order to go live you need to add a server in the Server "
                                 "Manager first.\n"),
                              tr("Open Server Manager"), [this] { showWindow(m_serverWindow, true); });
        return NoServerAvailable;
    }
    if (m_settings->encoderSettingsList.isEmpty()) {
        reportActionError(QStringLiteral("NO ENCODER AVAILABLE"), tr("Error"),
                          tr("No encoders available.\nPlease add an encoder first."),
                          tr("Open Encoder Manager"), [this] { showWindow(m_encoderWindow, true); });
        return NoEncoderAvailable;
    }
    if (serverName.isEmpty()) {
        reportActionError(QStringLiteral("NO SERVER SELECTED FOR STATION %1").arg(stationName), tr("Error"),
                          tr("No server selected for station %1.\nPlease select a server before "
                             "going live.")
                              .arg(stationName),
                          tr("Open Station Manager"), openStationManager);
        return NoServerAvailable;
    }
    const auto &presets = m_settings->encoderSettingsList;
    const bool wav = std::any_of(presets.cbegin(), presets.cend(), [&](const EncoderSettings &p) {
        return p.name == encoderName && p.codec == Encoder::WAV;
    });
    if (wav) {
        reportActionError(
            QStringLiteral("STATION %1 HAS A WAV ENCODER, WHICH CANNOT STREAM").arg(stationName), tr("Error"),
            tr("The encoder \"%1\" uses the WAV codec which can only be used for recording, not for "
               "streaming.\nPlease select a different encoder for station %2.")
                .arg(encoderName, stationName),
            tr("Open Station Manager"), openStationManager);
        return StationSetupFailed;
    }
    const auto &servers = m_settings->serverSettingsList;
    const auto server = std::find_if(servers.cbegin(), servers.cend(),
                                     [&](const SettingsManager::ServerSettings &s) { return s.name == serverName; });
    const bool notAac = std::any_of(presets.cbegin(), presets.cend(), [&](const EncoderSettings &p) {
        return p.name == encoderName && p.codec != Encoder::AAC;
    });
    if (server != servers.cend() && server->serverType == 5 && notAac) {
        reportActionError(
            QStringLiteral("STATION %1 NEEDS AN AAC ENCODER FOR RTMP").arg(stationName),
            tr("RTMP requires the AAC encoder"),
            tr("RTMP streaming only supports the AAC codec, but the encoder \"%1\" uses a different "
               "codec.\nMP3, Ogg Vorbis, Opus and FLAC are not supported.\n\nPlease pair station %2 "
               "with an AAC encoder preset (open the Encoder Manager and create one if needed).")
                .arg(encoderName, stationName),
            tr("Open Station Manager"), openStationManager);
        return StationSetupFailed;
    }

    releaseStationObjects(station);

    station->encoder = setupEncoder(encoderName, StreamingEncoder);
    if (!station->encoder) {
        reportActionError(QStringLiteral("ENCODER SETUP FAILED FOR STATION %1").arg(stationName), tr("Error"),
                          tr("Failed to setup encoder %1 for Station %2.").arg(encoderName, stationName));
        return StationSetupFailed;
    }
    if (station->encoder->init() != Encoder::NoError) {
        reportActionError(QStringLiteral("ENCODER SETUP FAILED FOR STATION %1").arg(stationName), tr("Error"),
                          tr("Failed to initialize encoder %1 for Station %2.").arg(encoderName, stationName));
        delete station->encoder;
        station->encoder = nullptr;
        return StationSetupFailed;
    }
    station->streamer = setupStreamerServer(serverName, station->encoder);
    if (!station->streamer) {
        reportActionError(QStringLiteral("SERVER SETUP FAILED FOR STATION %1").arg(stationName), tr("Error"),
                          tr("Failed to setup server %1 for Station %2").arg(serverName, stationName));
        delete station->encoder;
        station->encoder = nullptr;
        return StationSetupFailed;
    }
    station->streamer->setName(stationName);
    station->streamer->setConnectionTimeout(5000);

    auto *thread = new QThread();
    thread->setObjectName(encoderName);
    station->encoder->moveToThread(thread);
    thread->start(QThread::InheritPriority);
    station->encoderThread = thread;
    wireStationClient(station);
    return NoError;
}

void MainWindow::wireStationClient(StreamerWidget *station)
{
    Streamer *client = station->streamer;
    const QPointer<StreamerWidget> panel(station);
    auto *link = client->getServerType() == 4 ? qobject_cast<OrvixSrtStreamer *>(client) : nullptr;
    if (client->getServerType() != 4) {
        connect(client, &Streamer::streamEstablishedSignal, this, [this, panel] {
            if (panel)
                stationStreamEstablished(panel);
        });
    }
    if (link) {
        // The link is on air only once the receiver accepted the hello.
        connect(link, &OrvixSrtStreamer::helloAcceptedSignal, this, [this, panel] {
            if (panel)
                stationStreamEstablished(panel);
        });
        connect(link, &OrvixSrtStreamer::helloRejectedSignal, this, [this, panel](const QString &error) {
            if (!panel)
                return;
            if (panel->streamer)
                panel->streamer->stopStream();
            panel->setStationState(StationState::Offline);
            updatePendingShowStart();
            showConnectionFailedNotice(QMessageBox::Critical,
                                       tr("ORVIX Link server rejected the connection:\n%1").arg(error));
        });
    }
    connect(client, &Streamer::serverResponseErrorSignal, this,
            [this, panel](Streamer::FailedReason reason, const QString &, const QString &response) {
                if (!panel)
                    return;
                panel->setStationState(StationState::Offline);
                updatePendingShowStart();
                QString text = tr("Connection to server %1 failed.\n\n").arg(panel->serverName());
                if (int(reason) == 0)
                    text += tr("Reason:\nWrong password or username supplied.");
                else if (int(reason) == 1)
                    text += tr("Mount point is already in use.");
                else
                    text += tr("The server returned an unexpected answer. See below message for "
                               "details\n\n")
                            + response;
                showConnectionFailedNotice(QMessageBox::Critical, text, panel->name());
            });
    connect(client, &Streamer::connectionLostSignal, this, [this, panel](Streamer::State state) {
        if (panel)
            onStationConnectionLost(panel, int(state));
    });
    connect(client, &Streamer::connectionTimeoutSignal, this, [this, panel] {
        if (!panel)
            return;
        panel->setStationState(StationState::Offline);
        updatePendingShowStart();
        showConnectionFailedNotice(QMessageBox::Information,
                                   tr("Connection to server %1 timed out.\n\n").arg(panel->serverName()),
                                   panel->name());
    });
    connect(client, &Streamer::listenerCountAvailableSignal, station,
            &StreamerWidget::listenerCountAvailableSlot);
    connect(client, &Streamer::listenerCountAvailableSignal, this, [this](int count) {
        if (m_linkServer && m_linkServer->isClientConnected())
            m_linkServer->sendListenerCount(count);
    });
    connect(station->encoder, &Encoder::encodedDataAvailable, this,
            &MainWindow::encodedDataForStreamingAvailableSlot);
}

// Stream data path and station events.

void MainWindow::encodedDataForStreamingAvailableSlot(const QByteArray &encBuf, Encoder *sender, void *)
{
    if (!m_isConnectingOrConnected)
        qDebug().noquote() << "m_isConnectingOrConnected is false";
    if (!sender)
        return;
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (station->encoder != sender)
            continue;
        if (!station->streamer)
            break;
        if (station->streamer->getState() == Streamer::Streaming) {
            station->streamer->sendData(encBuf);
            station->addStreamedBytes(quint64(encBuf.size()));
        }
        return;
    }
    qDebug().noquote() << "Server not found";
}

void MainWindow::stationStreamEstablished(StreamerWidget *station)
{
    Encoder *encoder = station->encoder;
    if (encoder) {
        unregisterStreamingBusEncoder(encoder);
        const Encoder::Codec codec = encoder->codec();
        const bool withComments = codec == Encoder::VORBIS || codec == Encoder::OPUS
                                  || codec == Encoder::FLAC;
        const QString song = m_ui->currentSongLineEdit->property("songWithPrefixAndSuffix").toString();
        // On the encoder's thread, ahead of the first block of the new
        // connection.
        QMetaObject::invokeMethod(
            encoder,
            [encoder, withComments, song] {
                if (withComments)
                    encoder->setSongForNextStream(song);
                encoder->resetStream();
            },
            Qt::QueuedConnection);
        // Through the audio chain's list, so a rebuild re-attaches it.
        registerStreamingBusEncoder(encoder);
    }
    station->setStationState(StationState::Connected);
    const auto &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenConnected)
        sendMailNotification(StationConnected, station);
    if (notification.openURLWhenConnected)
        requestURLNotification(StationConnected, station);
    sendSongToStation(station);
    updatePendingShowStart();
    maybePlaySessionIntro();
}

void MainWindow::stationDisconnected(StreamerWidget *station)
{
    if (!station || !station->isActive())
        return;
    if (station->encoder)
        unregisterStreamingBusEncoder(station->encoder);
    if (station->streamer)
        station->streamer->stopStream();
    if (station->encoderThread) {
        station->encoderThread->quit();
        station->encoderThread->wait();
        delete station->encoderThread;
        station->encoderThread = nullptr;
    }
    if (station->encoder)
        station->encoder->close();
    station->setStationState(StationState::Offline);
    const auto &notification = m_settings->notificationSettings;
    if (notification.sendMailWhenDisconnected)
        sendMailNotification(StationDisconnected, station);
    if (notification.openURLWhenDisconnected)
        requestURLNotification(StationDisconnected, station);
}

void MainWindow::onStationConnectionLost(StreamerWidget *station, int state)
{
    if (station->encoder)
        unregisterStreamingBusEncoder(station->encoder);
    Streamer *client = station->streamer;
    const QString details = userFacingDetails(client ? client->getLastErrorMessage() : QString());
    switch (state) {
    case Streamer::Disconnected: {
        station->setStationState(StationState::Offline);
        updatePendingShowStart();
        const auto &notification = m_settings->notificationSettings;
        if (notification.sendMailWhenDisconnected)
            sendMailNotification(StationDisconnected, station);
        if (notification.openURLWhenDisconnected)
            requestURLNotification(StationDisconnected, station);
        maybePlaySessionIntro();
        break;
    }
    case Streamer::ConnectionFailed: {
        station->setStationState(StationState::Offline);
        updatePendingShowStart();
        QString text = tr("Failed!\n\nA connection could be established but the server closed the "
                          "connection without sending a response.\n\n");
        if (client && client->getServerType() == 1 && !client->getUseEncryption())
            text += tr("This can happen if you are trying to connect to a SSL/TLS server but "
                       "encryption is disabled.\n")
                    + tr("Please enable TLS/SSL encryption and try again.\n\n");
        if (client && client->getServerType() == 2)
            text += tr("This can happen if you are trying to connect to a Shoutcast 1 server which "
                       "is already in use.\n\n");
        text += tr("Error details:\n%1").arg(details);
        showConnectionFailedNotice(QMessageBox::Information, text, station->name());
        break;
    }
    case Streamer::ConnectionRefused: {
        station->setStationState(StationState::Offline);
        updatePendingShowStart();
        QString text = tr("Could not establish a connection to server %1.\n\n").arg(station->serverName())
                       + tr("Please check the server address and port settings.\n\n");
        auto *rtmp = client && client->getServerType() == 5 ? qobject_cast<RtmpStreamer *>(client) : nullptr;
        if (rtmp && rtmp->getRtmpUrl().startsWith(QLatin1String("rtmps://"), Qt::CaseInsensitive))
            text += tr("Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead "
                       "of 1935). Verify the port with your streaming provider.\n\n");
        text += tr("Error details:\n%1").arg(details);
        showConnectionFailedNotice(QMessageBox::Information, text, station->name());
        break;
    }
    default:
        // The client reconnects on its own.
        station->setStationState(StationState::Connecting);
        break;
    }
}

// Going offline and session jingles.

void MainWindow::on_goOfflineButton_clicked()
{
    qDebug().noquote() << "Go offline button clicked";
    qInfo().noquote() << "Disconnect all stations";
    QList<StreamerWidget *> active;
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (station->isActive())
            active.append(station);
    }
    disconnectStreamerWidgets(active);
}

void MainWindow::disconnectAllViaShortcut()
{
    if (!m_ui->goOfflineButton->isEnabled()) {
        announceForAccessibility(this,
                                 m_sessionJingleKind == SessionJingleKind::Outro
                                     ? tr("Playing outro, disconnecting afterwards")
                                     : tr("No station is connected"),
                                 Announcer::Polite);
        return;
    }
    if (!askConfirmation(tr("Disconnect All"), tr("Do you really want to disconnect all stations?"),
                         tr("Disconnect All"), m_settings->streamSettings.confirmDisconnectAll))
        return;
    if (m_ui->goOfflineButton->isEnabled())
        m_ui->goOfflineButton->click();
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
        if (m_settingsWindow)
            m_settingsWindow->refreshConfirmationCheckBoxes();
    }
    return confirmed;
}

void MainWindow::disconnectStreamerWidgets(const QList<StreamerWidget *> &stations)
{
    QList<StreamerWidget *> kept;
    for (StreamerWidget *station : stations) {
        if (station && station->isActive() && !kept.contains(station))
            kept.append(station);
    }
    if (kept.isEmpty())
        return;
    dropPendingShowStations(kept);
    if (m_sessionJingleKind == SessionJingleKind::Intro) {
        stopSessionJingle();
        for (StreamerWidget *station : std::as_const(m_streamerWidgets))
            station->setSessionJingle(SessionJingleKind::None);
    } else if (m_sessionJingleKind == SessionJingleKind::Outro) {
        for (StreamerWidget *station : std::as_const(kept)) {
            if (!m_outroStations.contains(station)) {
                m_outroStations.append(station);
                station->setSessionJingle(SessionJingleKind::Outro);
            }
        }
        return;
    }
    m_introWaitStations.clear();
    const auto &stream = m_settings->streamSettings;
    const int activeTotal = int(std::count_if(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                                              [](const StreamerWidget *s) { return s->isActive(); }));
    const bool anyConnected = std::any_of(kept.cbegin(), kept.cend(),
                                          [](const StreamerWidget *s) { return s->isConnected(); });
    if (stream.playAudioBeforeDisconnect && anyConnected && kept.size() >= activeTotal) {
        m_outroStations.clear();
        for (StreamerWidget *station : std::as_const(kept))
            m_outroStations.append(station);
        if (playSessionJingle(stream.disconnectAudioPath, SessionJingleKind::Outro)) {
            for (StreamerWidget *station : std::as_const(kept))
                station->setSessionJingle(SessionJingleKind::Outro);
            Util::setEnabledMovingFocus(m_ui->goLiveButton, m_ui->goLiveButton->isEnabled(),
                                        m_ui->goOfflineButton, false);
            if (m_playerWindow)
                m_playerWindow->setDisconnectAllEnabled(false);
            announceForAccessibility(this, tr("Playing outro, disconnecting afterwards"), Announcer::Polite);
            return;
        }
        m_outroStations.clear();
    }
    for (StreamerWidget *station : std::as_const(kept))
        stationDisconnected(station);
    updateLiveButtons();
}

void MainWindow::prepareSessionIntro(const QList<StreamerWidget *> &stations)
{
    m_introWaitStations.clear();
    if (!m_settings->streamSettings.playAudioAfterConnect || m_introStarted)
        return;
    if (std::any_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                    [](const StreamerWidget *s) { return s->isConnected(); }))
        return;
    if (stations.size() < 2)
        return;
    for (StreamerWidget *station : stations)
        m_introWaitStations.append(station);
}

void MainWindow::maybePlaySessionIntro()
{
    if (m_introStarted) {
        resolvePendingShowStart();
        return;
    }
    if (!m_settings->streamSettings.playAudioAfterConnect) {
        m_introWaitStations.clear();
        resolvePendingShowStart();
        return;
    }
    if (!m_introWaitStations.isEmpty()) {
        bool anyConnected = false;
        for (const QPointer<StreamerWidget> &station : std::as_const(m_introWaitStations)) {
            if (!station)
                continue;
            if (station->stationState() == StationState::Connecting)
                return;
            anyConnected = anyConnected || station->isConnected();
        }
        m_introWaitStations.clear();
        if (!anyConnected) {
            resolvePendingShowStart();
            return;
        }
    } else if (std::count_if(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                             [](const StreamerWidget *s) { return s->isConnected(); })
               != 1) {
        resolvePendingShowStart();
        return;
    }
    // Tried once per session, also when it cannot play.
    m_introStarted = true;
    if (playSessionJingle(m_settings->streamSettings.connectAudioPath, SessionJingleKind::Intro)) {
        showSessionJingleOnStations(SessionJingleKind::Intro);
        return;
    }
    resolvePendingShowStart();
}

bool MainWindow::playSessionJingle(const QString &path, SessionJingleKind kind)
{
    APFileSourceNode *source = m_chain.jingleSource;
    if (!source) {
        qWarning().noquote() << "On-air audio source is not available";
        return false;
    }
    if (path.isEmpty()) {
        qWarning().noquote() << "On-air audio file path is empty";
        return false;
    }
    if (!QFileInfo::exists(path)) {
        qWarning().noquote() << "On-air audio file does not exist:" << path;
        return false;
    }
    stopSessionJingle();
    if (source->openFile(path, false) != 0) {
        qWarning().noquote() << "Failed to open on-air audio file:" << path;
        return false;
    }
    if (m_settings->streamSettings.muteOtherAudioDuringOnAirJingle)
        setOtherAudioMutedForJingle(true);
    m_sessionJingleKind = kind;
    const double duration = source->getDuration();
    int timeoutMs = 30000;
    if (duration > 0) {
        const qint64 ms = qint64(duration * 1000.0);
        if (ms <= 0)
            timeoutMs = 2000;
        else if (ms < 118000)
            timeoutMs = int(ms) + 2000;
        else
            timeoutMs = 120000;
    }
    m_jingleTimer.start(timeoutMs);
    source->play();
    return true;
}

void MainWindow::stopSessionJingle()
{
    m_jingleTimer.stop();
    m_sessionJingleKind = SessionJingleKind::None;
    if (APFileSourceNode *source = m_chain.jingleSource) {
        if (source->isActive())
            source->stop();
        if (source->isFileOpen())
            source->closeFile();
    }
    setOtherAudioMutedForJingle(false);
}

void MainWindow::showSessionJingleOnStations(SessionJingleKind kind)
{
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (station->isConnected())
            station->setSessionJingle(kind);
    }
}

void MainWindow::sessionJingleFinished()
{
    const SessionJingleKind kind = m_sessionJingleKind;
    stopSessionJingle();
    if (kind == SessionJingleKind::Intro) {
        showSessionJingleOnStations(SessionJingleKind::None);
        resolvePendingShowStart();
    } else if (kind == SessionJingleKind::Outro) {
        disconnectOutroStations();
        const bool anyActive = std::any_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
                                           [](const StreamerWidget *s) { return s->isActive(); });
        Util::setEnabledMovingFocus(m_ui->goLiveButton, m_ui->goLiveButton->isEnabled(),
                                    m_ui->goOfflineButton, anyActive);
        if (m_playerWindow)
            m_playerWindow->setDisconnectAllEnabled(anyActive);
        updateLiveButtons();
    }
}

void MainWindow::disconnectOutroStations()
{
    const QList<QPointer<StreamerWidget>> stations = m_outroStations;
    m_outroStations.clear();
    for (const QPointer<StreamerWidget> &station : stations) {
        if (station)
            stationDisconnected(station);
    }
}

// Monitor selection, cue and jingle muting.

QPair<APGainNode *, QPushButton *> MainWindow::muteTargetForChannel(const QString &channel) const
{
    MixerWindow *mw = m_mixerWindow;
    if (!mw)
        return {};
    if (channel == QLatin1String("INPUT1"))
        return {m_chain.input1Gain, mw->getInput1MuteButton()};
    if (channel == QLatin1String("INPUT2"))
        return {m_chain.input2Gain, mw->getInput2MuteButton()};
    if (channel == QLatin1String("PLAYER"))
        return {m_chain.playerGain, mw->getPlayerMuteButton()};
    if (channel == QLatin1String("ORVIX-LINK"))
        return {m_chain.linkGain, mw->getOrvixLinkMuteButton()};
    if (channel == QLatin1String("STREAM"))
        return {m_chain.streamingGain, mw->getStreamingMuteButton()};
    if (channel == QLatin1String("RECORDING"))
        return {m_chain.recordingGain, mw->getRecordingMuteButton()};
    if (channel == QLatin1String("MONITOR"))
        return {m_chain.monitorGain, mw->getMonitorMuteButton()};
    return {};
}

void MainWindow::connectMonitorAndCueHandlers()
{
    if (m_chain.jingleSource)
        connect(m_chain.jingleSource, &APFileSourceNode::playbackFinished, this,
                &MainWindow::sessionJingleFinished, Qt::QueuedConnection);
    if (m_mixerWindow) {
        disconnect(m_mixerWindow, &MixerWindow::monitorSelectionChanged, this, nullptr);
        if (m_chain.monitor)
            connect(m_mixerWindow, &MixerWindow::monitorSelectionChanged, this,
                    &MainWindow::onMonitorSelectionChanged);
    }
    if (m_playerWindow) {
        disconnect(m_playerWindow, &PlayerWindow::deckCueChanged, this, nullptr);
        disconnect(m_playerWindow, &PlayerWindow::soundboardCueChanged, this, nullptr);
        disconnect(m_playerWindow, &PlayerWindow::previewCueChanged, this, nullptr);
        connect(m_playerWindow, &PlayerWindow::deckCueChanged, this,
                [this](int deck, bool on) { onCueChanged(deck, on); });
        connect(m_playerWindow, &PlayerWindow::soundboardCueChanged, this,
                [this](bool on) { onCueChanged(2, on); });
        connect(m_playerWindow, &PlayerWindow::previewCueChanged, this,
                [this](bool on) { onCueChanged(3, on); });
    }
}

void MainWindow::selectMonitorInput(SettingsManager::AudioSettings audioSettings)
{
    APMuxNode *mux = m_chain.monitorMux;
    if (!mux)
        return;
    const auto &mixer = m_settings->mixerSettings;
    int input = -1;
    const char *line = "No monitor source selected";
    if (mixer.input1MonitorEnabled && !audioSettings.input1.name.isEmpty()) {
        input = 1;
        line = "Selected input 1 monitor";
    } else if (mixer.input2MonitorEnabled && !audioSettings.input2.name.isEmpty()) {
        input = 3;
        line = "Selected input 2 monitor";
    } else if (mixer.playerMonitorEnabled) {
        input = 6;
        line = "Selected file monitor";
    } else if (mixer.remoteMonitorEnabled) {
        input = 8;
        line = "Selected ORVIX Link monitor";
    } else if (mixer.streamingMonitorEnabled) {
        input = 4;
        line = "Selected streaming monitor";
    } else if (mixer.recordingMonitorEnabled) {
        input = 5;
        line = "Selected recording monitor";
    }
    mux->setSelectedInput(input);
    qDebug().noquote() << line;
    if (input < 0)
        return;
    m_monitorSelectionBeforeCue = MonitorNone;
    // The source just chosen stays: the cues going off give nothing back.
    if (m_playerWindow) {
        const QScopedValueRollback<bool> clearing(m_clearingCuesForSelection, true);
        m_playerWindow->clearAllCues();
    }
}

void MainWindow::onMonitorSelectionChanged()
{
    selectMonitorInput(m_settings->audioSettings);
    if (currentMonitorSelection() != MonitorNone && !promptUnmuteMonitorIfNeeded()) {
        if (m_mixerWindow)
            m_mixerWindow->clearMonitorSelection();
        if (m_chain.monitorMux)
            m_chain.monitorMux->setSelectedInput(-1);
    }
}

bool MainWindow::promptUnmuteMonitorIfNeeded()
{
    if (!m_settings->mixerSettings.monitorMuted)
        return true;
    if (isUnattended()) {
        qInfo().noquote()
            << "Unmuting the monitor channel: it was muted when a command switched the monitoring on";
        if (m_mixerWindow)
            m_mixerWindow->setMonitorMuted(false);
        return true;
    }
    const auto answer = QMessageBox::question(
        this, tr("Monitor muted"), tr("The monitor channel is muted.\n\nUnmute the monitor channel now?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer != QMessageBox::Yes)
        return false;
    if (m_mixerWindow)
        m_mixerWindow->setMonitorMuted(false);
    return true;
}

MainWindow::MonitorSelection MainWindow::currentMonitorSelection() const
{
    const auto &m = m_settings->mixerSettings;
    if (m.input1MonitorEnabled)
        return MonitorInput1;
    if (m.input2MonitorEnabled)
        return MonitorInput2;
    if (m.playerMonitorEnabled)
        return MonitorPlayer;
    if (m.remoteMonitorEnabled)
        return MonitorLink;
    if (m.streamingMonitorEnabled)
        return MonitorStreaming;
    if (m.recordingMonitorEnabled)
        return MonitorRecording;
    return MonitorNone;
}

void MainWindow::restoreMonitorSelection(int selection)
{
    MixerWindow *mw = m_mixerWindow;
    switch (selection) {
    case MonitorInput1: if (mw) mw->selectInput1Monitor(); break;
    case MonitorInput2: if (mw) mw->selectInput2Monitor(); break;
    case MonitorPlayer: if (mw) mw->selectPlayerMonitor(); break;
    case MonitorLink: if (mw) mw->selectOrvixLinkMonitor(); break;
    case MonitorStreaming: if (mw) mw->selectStreamingMonitor(); break;
    case MonitorRecording: if (mw) mw->selectRecordingMonitor(); break;
    default:
        if (m_chain.monitorMux)
            m_chain.monitorMux->setSelectedInput(-1);
        break;
    }
}

void MainWindow::onCueChanged(int cueInput, bool on)
{
    if (m_chain.cueMonitorMixer)
        m_chain.cueMonitorMixer->setInputMuteState(!on, cueInput);
    if (on) {
        if (!m_chain.monitorMux)
            return;
        if (m_playerWindow && m_playerWindow->activeCueCount() == 1)
            m_monitorSelectionBeforeCue = currentMonitorSelection();
        m_chain.monitorMux->setSelectedInput(7);
        if (m_mixerWindow)
            m_mixerWindow->clearMonitorSelection();
        if (!promptUnmuteMonitorIfNeeded() && m_playerWindow) {
            // Switching the cue off runs this handler with the cue off.
            if (cueInput <= 1)
                m_playerWindow->setDeckCue(cueInput, false);
            else if (cueInput == 2)
                m_playerWindow->setSoundboardCue(false);
            else
                m_playerWindow->setPreviewCueActive(false);
        }
        return;
    }
    if (m_playerWindow && !m_playerWindow->isAnyCueActive() && !m_clearingCuesForSelection) {
        restoreMonitorSelection(m_monitorSelectionBeforeCue);
        m_monitorSelectionBeforeCue = MonitorNone;
    }
}

void MainWindow::applyCueMonitorState()
{
    if (!m_chain.cueMonitorMixer || !m_chain.monitorMux || !m_playerWindow)
        return;
    const bool cues[] = {m_playerWindow->isDeckCueActive(0), m_playerWindow->isDeckCueActive(1),
                         m_playerWindow->isSoundboardCueActive()};
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        if (!cues[i])
            m_chain.cueMonitorMixer->setInputMuteState(true, i);
        any = any || cues[i];
    }
    if (any)
        m_chain.monitorMux->setSelectedInput(7);
}

bool MainWindow::isJingleMutedGain(const APGainNode *gain) const
{
    return gain && (gain == m_chain.input1Gain || gain == m_chain.input2Gain || gain == m_chain.linkGain);
}

void MainWindow::setOtherAudioMutedForJingle(bool muted)
{
    if (muted == m_otherAudioMutedForJingle)
        return;
    m_otherAudioMutedForJingle = muted;
    static const QStringList words = {QStringLiteral("INPUT1"), QStringLiteral("INPUT2"),
                                      QStringLiteral("ORVIX-LINK")};
    const AudioChainNodes &c = m_chain;
    if (muted) {
        m_muteStatesBeforeJingle.clear();
        for (const QString &word : words) {
            const auto target = muteTargetForChannel(word);
            if (!target.first || !target.second)
                continue;
            m_muteStatesBeforeJingle.insert(word, target.second->isChecked());
            target.first->setMuteState(true);
        }
        for (APGainNode *gain : {c.deckACrossfadeGain, c.deckBCrossfadeGain, c.soundboardOnAirGain}) {
            if (gain)
                gain->setMuteState(true);
        }
        return;
    }
    for (const QString &word : words) {
        const auto target = muteTargetForChannel(word);
        if (!target.first)
            continue;
        // What the mixer shows now: a mute set during the jingle stays, and a
        // channel the mixer shows muted is never opened.
        const bool mute = target.second ? target.second->isChecked()
                                        : m_muteStatesBeforeJingle.value(word, false);
        target.first->setMuteState(mute);
    }
    m_muteStatesBeforeJingle.clear();
    for (APGainNode *gain : {c.deckACrossfadeGain, c.deckBCrossfadeGain, c.soundboardOnAirGain}) {
        if (gain)
            gain->setMuteState(false);
    }
}

// ---- remote commands ----

namespace {

// The remote vocabulary in registration order: word, needs a parameter, web
// remote only.
struct CommandRow
{
    const char *word;
    bool needsParameter;
    bool webRemoteOnly;
};

constexpr CommandRow kCommandTable[] = {
    { "CONNECT ALL", false, false },
    { "DISCONNECT ALL", false, false },
    { "CONNECT STATION", true, false },
    { "DISCONNECT STATION", true, false },
    { "ENABLE STATION", true, true },
    { "DISABLE STATION", true, true },
    { "SET STATION VIEW", true, true },
    { "SET RECORDING VIEW", true, true },
    { "START RECORDING", false, false },
    { "STOP RECORDING", false, false },
    { "SPLIT RECORDING", false, false },
    { "SET SONG TITLE", true, false },
    { "MUTE INPUT", true, false },
    { "UNMUTE INPUT", true, false },
    { "MUTE STREAM", false, false },
    { "UNMUTE STREAM", false, false },
    { "MUTE RECORDING", false, false },
    { "UNMUTE RECORDING", false, false },
    { "MUTE MONITOR", false, false },
    { "UNMUTE MONITOR", false, false },
    { "MUTE PLAYER", false, false },
    { "UNMUTE PLAYER", false, false },
    { "MUTE ORVIX-LINK", false, false },
    { "UNMUTE ORVIX-LINK", false, false },
    { "MUTE", true, false },
    { "UNMUTE", true, false },
    { "TOGGLE MUTE", true, false },
    { "SET GAIN", true, false },
    { "INC GAIN", true, false },
    { "DEC GAIN", true, false },
    { "PLAY DECK", true, false },
    { "PAUSE DECK", true, false },
    { "STOP DECK", true, false },
    { "DECK LIVE ON", true, false },
    { "DECK LIVE OFF", true, false },
    { "TOGGLE DECK LIVE", true, false },
    { "PREV CUE", true, false },
    { "NEXT CUE", true, false },
    { "TOGGLE DECK PRE-LISTEN", true, false },
    { "START SHOW", false, false },
    { "STOP SHOW", false, false },
    { "NEXT TRACK", false, false },
    { "TOGGLE PAUSE AFTER TRACK", false, false },
    { "TRIGGER PAD", true, false },
    { "STOP SOUNDBOARD", false, false },
    { "SOUNDBOARD LIVE ON", false, false },
    { "SOUNDBOARD LIVE OFF", false, false },
    { "TOGGLE SOUNDBOARD LIVE", false, false },
    { "TOGGLE SOUNDBOARD PRE-LISTEN", false, false },
    { "SET CROSSFADER", true, false },
    { "SET INPUT CROSSFADER", true, false },
    { "SET MONITOR SOURCE", true, false },
    { "SEEK DECK", true, false },
    { "SET DECK VOLUME", true, false },
    { "DECK REPEAT ON", true, false },
    { "DECK REPEAT OFF", true, false },
    { "SET SOUNDBOARD VOLUME", true, false },
    { "GET SHOW LIST", false, true },
    { "GET SOUNDBOARD", false, true },
    { "GET DECK WAVEFORM", true, true },
    { "SET AUTO CROSSFADE", true, true },
    { "SET CROSSFADE DURATION", true, true },
    { "SET SHOW ORDER", true, true },
    { "SET SHOW END", true, true },
    { "EJECT DECK", true, true },
    { "GET LIBRARY", false, true },
    { "LOAD DECK", true, true },
    { "LOAD PAD", true, true },
    { "ADD TO SHOW", true, true },
    { "ADD TRACKS TO SHOW", true, true },
    { "REMOVE FROM SHOW", true, true },
    { "GET SHOWS", false, true },
    { "LOAD SHOW", true, true },
    { "GET SCHEDULERS", false, true },
    { "ENABLE SCHEDULER", true, true },
    { "DISABLE SCHEDULER", true, true },
    { "GET STATUS", false, false },
    { "GET STATUS V1", false, false },
    { "QUIT", false, false },
};

bool readDecimal(const QString &text, double *value)
{
    return RemoteCommandParameters::readDecimal(text, value);
}

QString sixDigits(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

void MainWindow::registerNetworkCommands()
{
    for (const CommandRow &row : kCommandTable)
        m_commandRouter->addCommand(
            QString::fromLatin1(row.word), row.needsParameter, row.webRemoteOnly);
}

const QHash<QString, MainWindow::CommandHandler> &MainWindow::commandHandlers()
{
    // Words without a handler here get no answer; the router then replies
    // "ERROR: NO RESPONSE".
    static const QHash<QString, CommandHandler> handlers = [] {
        QHash<QString, CommandHandler> h;
        h.insert(QStringLiteral("QUIT"), &MainWindow::commandQuit);
        h.insert(QStringLiteral("CONNECT ALL"), &MainWindow::commandConnectAll);
        h.insert(QStringLiteral("DISCONNECT ALL"), &MainWindow::commandDisconnectAll);
        h.insert(QStringLiteral("CONNECT STATION"), &MainWindow::commandConnectStation);
        h.insert(QStringLiteral("DISCONNECT STATION"), &MainWindow::commandConnectStation);
        h.insert(QStringLiteral("ENABLE STATION"), &MainWindow::commandEnableStation);
        h.insert(QStringLiteral("DISABLE STATION"), &MainWindow::commandEnableStation);
        h.insert(QStringLiteral("SET STATION VIEW"), &MainWindow::commandSetStationView);
        h.insert(QStringLiteral("SET RECORDING VIEW"), &MainWindow::commandSetRecordingView);
        h.insert(QStringLiteral("START RECORDING"), &MainWindow::commandStartRecording);
        h.insert(QStringLiteral("STOP RECORDING"), &MainWindow::commandStopRecording);
        h.insert(QStringLiteral("SPLIT RECORDING"), &MainWindow::commandSplitRecording);
        h.insert(QStringLiteral("SET SONG TITLE"), &MainWindow::commandSetSongTitle);
        h.insert(QStringLiteral("ENABLE SCHEDULER"), &MainWindow::commandEnableScheduler);
        h.insert(QStringLiteral("DISABLE SCHEDULER"), &MainWindow::commandEnableScheduler);
        h.insert(QStringLiteral("GET SCHEDULERS"), &MainWindow::commandGetSchedulers);
        for (const char *word : { "MUTE INPUT", "UNMUTE INPUT", "MUTE STREAM", "UNMUTE STREAM",
                 "MUTE RECORDING", "UNMUTE RECORDING", "MUTE MONITOR", "UNMUTE MONITOR",
                 "MUTE PLAYER", "UNMUTE PLAYER", "MUTE ORVIX-LINK", "UNMUTE ORVIX-LINK" })
            h.insert(QString::fromLatin1(word), &MainWindow::commandDedicatedMute);
        for (const char *word : { "MUTE", "UNMUTE", "TOGGLE MUTE" })
            h.insert(QString::fromLatin1(word), &MainWindow::commandChannelMute);
        for (const char *word : { "SET GAIN", "INC GAIN", "DEC GAIN" })
            h.insert(QString::fromLatin1(word), &MainWindow::commandGain);
        h.insert(QStringLiteral("SET MONITOR SOURCE"), &MainWindow::commandSetMonitorSource);
        h.insert(QStringLiteral("SET INPUT CROSSFADER"), &MainWindow::commandSetInputCrossfader);
        for (const char *word : { "PLAY DECK", "PAUSE DECK", "STOP DECK" })
            h.insert(QString::fromLatin1(word), &MainWindow::commandDeckTransport);
        for (const char *word : { "DECK LIVE ON", "DECK LIVE OFF", "TOGGLE DECK LIVE" })
            h.insert(QString::fromLatin1(word), &MainWindow::commandDeckLive);
        h.insert(QStringLiteral("PREV CUE"), &MainWindow::commandDeckCue);
        h.insert(QStringLiteral("NEXT CUE"), &MainWindow::commandDeckCue);
        h.insert(QStringLiteral("TOGGLE DECK PRE-LISTEN"), &MainWindow::commandDeckPreListen);
        h.insert(QStringLiteral("SEEK DECK"), &MainWindow::commandDeckSeekOrVolume);
        h.insert(QStringLiteral("SET DECK VOLUME"), &MainWindow::commandDeckSeekOrVolume);
        h.insert(QStringLiteral("DECK REPEAT ON"), &MainWindow::commandDeckRepeat);
        h.insert(QStringLiteral("DECK REPEAT OFF"), &MainWindow::commandDeckRepeat);
        h.insert(QStringLiteral("EJECT DECK"), &MainWindow::commandEjectDeck);
        h.insert(QStringLiteral("LOAD DECK"), &MainWindow::commandLoadDeck);
        h.insert(QStringLiteral("TRIGGER PAD"), &MainWindow::commandTriggerPad);
        h.insert(QStringLiteral("STOP SOUNDBOARD"), &MainWindow::commandStopSoundboard);
        for (const char *word :
            { "SOUNDBOARD LIVE ON", "SOUNDBOARD LIVE OFF", "TOGGLE SOUNDBOARD LIVE" })
            h.insert(QString::fromLatin1(word), &MainWindow::commandSoundboardLive);
        h.insert(QStringLiteral("TOGGLE SOUNDBOARD PRE-LISTEN"),
            &MainWindow::commandSoundboardPreListen);
        h.insert(QStringLiteral("SET SOUNDBOARD VOLUME"), &MainWindow::commandSetSoundboardVolume);
        h.insert(QStringLiteral("LOAD PAD"), &MainWindow::commandLoadPad);
        addStatusAndShowHandlers(h);
        return h;
    }();
    return handlers;
}

void MainWindow::networkCommandReceivedSlot(const QString &command, const QString &parameter)
{
    UnattendedAction unattended(this);
    if (!command.contains(QLatin1String("STATUS")))
        qDebug().noquote() << "Network command received:" << command << "with parameter:"
                           << (parameter.isEmpty() ? QStringLiteral("[NONE]") : parameter);
    const CommandHandler handler = commandHandlers().value(command, nullptr);
    if (handler)
        (this->*handler)(command, parameter);
}

void MainWindow::replyToCommand(const QString &reply)
{
    emit networkCommandResponseSignal(reply);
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

bool MainWindow::parseInfoLabelType(const QString &text, SettingsManager::InfoLabelType *type)
{
    const QString word = text.toUpper();
    if (word == QLatin1String("STATUS"))
        *type = SettingsManager::InfoLabelStatus;
    else if (word == QLatin1String("TIME"))
        *type = SettingsManager::InfoLabelTime;
    else if (word == QLatin1String("DATA"))
        *type = SettingsManager::InfoLabelData;
    else
        return false;
    return true;
}

DeckWidget *MainWindow::deckFromParameter(const QString &text) const
{
    const QString deck = text.trimmed().toUpper();
    if (!m_playerWindow)
        return nullptr;
    if (deck == QLatin1String("A"))
        return m_playerWindow->deckA();
    if (deck == QLatin1String("B"))
        return m_playerWindow->deckB();
    return nullptr;
}

void MainWindow::commandQuit(const QString &, const QString &)
{
    replyToCommand(QStringLiteral("OK"));
    // Asked from outside on purpose: no question.
    m_confirmClose = false;
    requestClose();
}

// Stations, recording and schedules.

void MainWindow::commandConnectAll(const QString &, const QString &)
{
    if (m_settings->serverSettingsList.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: NO SERVER AVAILABLE"));
        return;
    }
    qInfo().noquote() << "Connecting all stations due to CONNECT ALL command";
    on_goLiveButton_clicked();
    replyToCommand(remoteCommandResult());
}

void MainWindow::commandDisconnectAll(const QString &, const QString &)
{
    const bool anyActive = std::any_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
        [](const StreamerWidget *s) { return s->isActive(); });
    if (!anyActive) {
        replyToCommand(QStringLiteral("ERROR: NO SERVER ONLINE"));
        return;
    }
    qInfo().noquote() << "Disconnecting all stations due to DISCONNECT ALL command";
    on_goOfflineButton_clicked();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandConnectStation(const QString &command, const QString &parameter)
{
    const bool connect = command == QLatin1String("CONNECT STATION");
    bool disabledMatch = false;
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (station->name() != parameter)
            continue;
        if (!station->isStationEnabled()) {
            disabledMatch = true;
            continue;
        }
        qInfo().noquote() << QStringLiteral("%1 %2 %3 due to %4 command")
                                 .arg(connect ? QStringLiteral("Connecting to")
                                              : QStringLiteral("Disconnecting from"),
                                     QStringLiteral("station"), parameter, command);
        if (connect)
            emit station->connectClicked();
        else
            emit station->disconnectClicked();
        replyToCommand(remoteCommandResult());
        return;
    }
    if (disabledMatch) {
        qInfo().noquote() << QStringLiteral("Ignoring %1 command: %2 %3 is disabled")
                                 .arg(command, QStringLiteral("station"), parameter);
        replyToCommand(QStringLiteral("ERROR: STATION DISABLED"));
        return;
    }
    replyToCommand(QStringLiteral("ERROR: STATION NOT FOUND"));
}

void MainWindow::commandEnableStation(const QString &command, const QString &parameter)
{
    const bool enable = command == QLatin1String("ENABLE STATION");
    const auto found = std::find_if(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
        [&](const StreamerWidget *s) { return s->name() == parameter; });
    if (found == m_streamerWidgets.cend()) {
        replyToCommand(QStringLiteral("ERROR: STATION NOT FOUND"));
        return;
    }
    StreamerWidget *station = *found;
    if (station->isStationEnabled() == enable) {
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    if (!enable) {
        if (m_streamerWidgets.size() == 1) {
            replyToCommand(QStringLiteral("ERROR: ONLY STATION"));
            return;
        }
        if (station->stationState() != StationState::Offline) {
            replyToCommand(QStringLiteral("ERROR: STATION IS NOT OFFLINE"));
            return;
        }
    }
    qInfo().noquote() << QStringLiteral("%1 station %2 due to %3 command")
                             .arg(enable ? QStringLiteral("Enabling") : QStringLiteral("Disabling"),
                                 station->name(), command);
    station->setStationEnabled(enable);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetStationView(const QString &, const QString &parameter)
{
    const qsizetype blank = parameter.indexOf(QLatin1Char(' '));
    SettingsManager::InfoLabelType type = SettingsManager::InfoLabelStatus;
    if (blank <= 0 || !parseInfoLabelType(parameter.left(blank), &type)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QString name = parameter.mid(blank + 1);
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (station->name() == name) {
            station->setInfoLabelType(type);
            replyToCommand(QStringLiteral("OK"));
            return;
        }
    }
    replyToCommand(QStringLiteral("ERROR: STATION NOT FOUND"));
}

void MainWindow::commandSetRecordingView(const QString &, const QString &parameter)
{
    SettingsManager::InfoLabelType type = SettingsManager::InfoLabelStatus;
    if (!parseInfoLabelType(parameter.trimmed(), &type)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    m_settings->recordSettings.infoLabelType = type;
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandStartRecording(const QString &, const QString &)
{
    if (m_isRecording == 1) {
        replyToCommand(QStringLiteral("ERROR: ALREADY RECORDING"));
        return;
    }
    qInfo().noquote() << "Starting recording due to START RECORDING command";
    on_startRecordingButton_clicked();
    if (m_isRecording == 1)
        replyToCommand(QStringLiteral("OK"));
    else if (!m_actionErrors.errors().isEmpty())
        replyToCommand(remoteCommandResult());
    else
        replyToCommand(QStringLiteral("ERROR: RECORDING NOT STARTED"));
}

void MainWindow::commandStopRecording(const QString &, const QString &)
{
    if (m_isRecording != 1) {
        replyToCommand(QStringLiteral("ERROR: NOT RECORDING"));
        return;
    }
    qInfo().noquote() << "Stopping recording due to STOP RECORDING command";
    on_stopRecordingButton_clicked();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSplitRecording(const QString &, const QString &)
{
    if (m_isRecording != 1) {
        replyToCommand(QStringLiteral("ERROR: NOT RECORDING"));
        return;
    }
    qInfo().noquote() << "Splitting recording due to SPLIT RECORDING command";
    emit m_settingsWindow->recordingFileSplitNowSignal();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetSongTitle(const QString &, const QString &parameter)
{
    const bool anyConnected = std::any_of(m_streamerWidgets.cbegin(), m_streamerWidgets.cend(),
        [](const StreamerWidget *s) { return s->isConnected(); });
    if (!anyConnected) {
        replyToCommand(QStringLiteral("ERROR: NO STREAMING SERVER ONLINE"));
        return;
    }
    qInfo().noquote() << "Setting song title to" << parameter << "due to SET SONG TITLE command";
    updateSong(parameter);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandEnableScheduler(const QString &command, const QString &parameter)
{
    const bool enable = command == QLatin1String("ENABLE SCHEDULER");
    int index = 0;
    QString title;
    if (!RemoteCommandParameters::readSchedulerEntry(parameter, &index, &title)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    auto &schedules = m_settings->schedulerSettingsList;
    if (index >= schedules.size() || schedules.at(index).name.left(300) != title) {
        replyToCommand(QStringLiteral("ERROR: SCHEDULERS CHANGED"));
        return;
    }
    SettingsManager::SchedulerSettings &schedule = schedules[index];
    if (schedule.isEnabled == enable) {
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    if (m_schedulerWindow && m_schedulerWindow->isVisible()) {
        replyToCommand(QStringLiteral("ERROR: SCHEDULER WINDOW OPEN"));
        return;
    }
    schedule.isEnabled = enable;
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        // The change holds for this run; the user learns that it is not kept.
        qWarning().noquote() << "The settings file could not be saved after" << command
                             << "command:" << m_settings->getLastErrorMessage();
        Util::showNotice(this, QMessageBox::Warning, tr("Settings not saved"),
            tr("The schedule \"%1\" was switched %2, but the settings file could not "
               "be saved. The change holds until ORVIX is closed.")
                .arg(schedule.name, enable ? tr("on") : tr("off")),
            QString(), {});
    }
    if (m_schedulerWindow)
        m_schedulerWindow->reloadSchedulerSettings();
    setupSchedulers();
    qInfo().noquote() << "Scheduler" << schedule.name << "was switched" << (enable ? "on" : "off")
                      << "by the Web Remote";
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandGetSchedulers(const QString &, const QString &)
{
    replyToCommand(
        QString::fromUtf8(QJsonDocument(schedulersJson()).toJson(QJsonDocument::Compact)));
}

// Mixer channels.

SliderSpinBoxWidget *MainWindow::gainSliderForChannel(const QString &channel) const
{
    if (!m_mixerWindow)
        return nullptr;
    if (channel == QLatin1String("INPUT1"))
        return m_mixerWindow->getInput1GainSlider();
    if (channel == QLatin1String("INPUT2"))
        return m_mixerWindow->getInput2GainSlider();
    if (channel == QLatin1String("PLAYER"))
        return m_mixerWindow->getPlayerGainSlider();
    if (channel == QLatin1String("ORVIX-LINK"))
        return m_mixerWindow->getOrvixLinkGainSlider();
    if (channel == QLatin1String("STREAM"))
        return m_mixerWindow->getStreamingGainSlider();
    if (channel == QLatin1String("RECORDING"))
        return m_mixerWindow->getRecordingGainSlider();
    if (channel == QLatin1String("MONITOR"))
        return m_mixerWindow->getMonitorGainSlider();
    if (channel == QLatin1String("MASTER"))
        return m_mixerWindow->getMasterGainSlider();
    return nullptr;
}

QPushButton *MainWindow::monitorButtonForChannel(const QString &channel) const
{
    if (!m_mixerWindow)
        return nullptr;
    if (channel == QLatin1String("INPUT1"))
        return m_mixerWindow->getInput1MonitorButton();
    if (channel == QLatin1String("INPUT2"))
        return m_mixerWindow->getInput2MonitorButton();
    if (channel == QLatin1String("PLAYER"))
        return m_mixerWindow->getPlayerMonitorButton();
    if (channel == QLatin1String("ORVIX-LINK"))
        return m_mixerWindow->getOrvixLinkMonitorButton();
    if (channel == QLatin1String("STREAM"))
        return m_mixerWindow->getStreamingMonitorButton();
    if (channel == QLatin1String("RECORDING"))
        return m_mixerWindow->getRecordingMonitorButton();
    return nullptr;
}

void MainWindow::applyChannelMute(
    APGainNode *node, QPushButton *button, bool mute, const QString &label, const QString &command)
{
    if (!node || !button) {
        replyToCommand(QStringLiteral("ERROR: Channel %1 NOT AVAILABLE").arg(label));
        return;
    }
    if (button->isChecked() == mute) {
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    qInfo().noquote() << QStringLiteral("%1 channel %2 due to %3 command")
                             .arg(mute ? QStringLiteral("Muting") : QStringLiteral("Unmuting"),
                                 label, command);
    button->click();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandDedicatedMute(const QString &command, const QString &parameter)
{
    const bool mute = command.startsWith(QLatin1String("MUTE"));
    const QString target = command.mid(command.indexOf(QLatin1Char(' ')) + 1);
    QString word;
    QString label;
    if (target == QLatin1String("INPUT")) {
        if (parameter == QLatin1String("1")) {
            word = QStringLiteral("INPUT1");
            label = QStringLiteral("Input 1");
        } else if (parameter == QLatin1String("2")) {
            word = QStringLiteral("INPUT2");
            label = QStringLiteral("Input 2");
        } else {
            replyToCommand(QStringLiteral("ERROR: INVALID INPUT NUMBER"));
            return;
        }
    } else if (target == QLatin1String("STREAM")) {
        word = QStringLiteral("STREAM");
        label = QStringLiteral("Streaming");
    } else if (target == QLatin1String("RECORDING")) {
        word = QStringLiteral("RECORDING");
        label = QStringLiteral("Recording");
    } else if (target == QLatin1String("PLAYER")) {
        word = QStringLiteral("PLAYER");
        label = QStringLiteral("Player");
    } else if (target == QLatin1String("MONITOR")) {
        word = QStringLiteral("MONITOR");
        label = QStringLiteral("Monitor");
    } else {
        word = QStringLiteral("ORVIX-LINK");
        label = QStringLiteral("ORVIX Link");
    }
    const auto [node, button] = muteTargetForChannel(word);
    applyChannelMute(node, button, mute, label, command);
}

void MainWindow::commandChannelMute(const QString &command, const QString &parameter)
{
    const QString word = parameter.trimmed().toUpper();
    const auto [node, button] = muteTargetForChannel(word);
    if (!button) {
        replyToCommand(QStringLiteral("ERROR: INVALID CHANNEL"));
        return;
    }
    if (command != QLatin1String("TOGGLE MUTE")) {
        applyChannelMute(node, button, command == QLatin1String("MUTE"), word, command);
        return;
    }
    if (!node) {
        replyToCommand(QStringLiteral("ERROR: Channel %1 NOT AVAILABLE").arg(word));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Toggling mute of channel %1 due to %2 command").arg(word, command);
    button->click();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandGain(const QString &command, const QString &parameter)
{
    const GainOp op = command == QLatin1String("SET GAIN") ? GainSet
        : command == QLatin1String("INC GAIN")             ? GainIncrease
                                                           : GainDecrease;
    handleGainCommand(op, command, parameter);
}

void MainWindow::handleGainCommand(GainOp op, const QString &command, const QString &parameter)
{
    QString channel;
    double value = 0.0;
    if (!RemoteCommandParameters::readChannelAndDecimal(parameter, &channel, &value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    SliderSpinBoxWidget *slider = gainSliderForChannel(channel);
    if (!slider) {
        replyToCommand(QStringLiteral("ERROR: INVALID CHANNEL"));
        return;
    }
    double target = value;
    if (op == GainSet) {
        if (value < slider->minimum() || value > slider->maximum()) {
            replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
            return;
        }
    } else {
        if (value < 0) {
            replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
            return;
        }
        target = op == GainIncrease ? slider->value() + value : slider->value() - value;
        target = std::clamp(target, slider->minimum(), slider->maximum());
    }
    qInfo().noquote() << QStringLiteral("Setting %1 gain to %2 dB due to %3 command")
                             .arg(channel, sixDigits(target), command);
    slider->setValue(target);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetMonitorSource(const QString &command, const QString &parameter)
{
    static const QStringList monitorWords = {
        QStringLiteral("INPUT1"),
        QStringLiteral("INPUT2"),
        QStringLiteral("PLAYER"),
        QStringLiteral("ORVIX-LINK"),
        QStringLiteral("STREAM"),
        QStringLiteral("RECORDING"),
    };
    const QString word = parameter.trimmed().toUpper();
    if (word == QLatin1String("NONE")) {
        for (const QString &channel : monitorWords) {
            QPushButton *button = monitorButtonForChannel(channel);
            if (button && button->isChecked() && button->isEnabled()) {
                qInfo().noquote() << QStringLiteral(
                    "Switching off the monitoring of channel %1 due to %2 command")
                                         .arg(channel, command);
                button->click();
            }
        }
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    QPushButton *button = monitorButtonForChannel(word);
    if (!button) {
        replyToCommand(QStringLiteral("ERROR: INVALID CHANNEL"));
        return;
    }
    if (!button->isEnabled()) {
        replyToCommand(QStringLiteral("ERROR: NO MONITOR DEVICE"));
        return;
    }
    if (!button->isChecked()) {
        qInfo().noquote()
            << QStringLiteral("Monitoring channel %1 due to %2 command").arg(word, command);
        button->click();
    }
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetInputCrossfader(const QString &, const QString &parameter)
{
    double value = 0.0;
    if (!readDecimal(parameter.trimmed(), &value) || std::isnan(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (std::abs(value) > 100.0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    if (!m_mixerWindow || !m_mixerWindow->isCrossFaderAvailable()) {
        replyToCommand(QStringLiteral("ERROR: CROSSFADER NOT AVAILABLE"));
        return;
    }
    qInfo().noquote() << "Setting input crossfader to" << sixDigits(value)
                      << "due to SET INPUT CROSSFADER command";
    m_mixerWindow->getCrossFaderSlider()->setFloatValue(float(value));
    replyToCommand(QStringLiteral("OK"));
}

// Decks and sound board.

void MainWindow::commandDeckTransport(const QString &command, const QString &parameter)
{
    DeckWidget *deck = deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Deck %1: %2 command").arg(parameter.trimmed().toUpper(), command);
    if (command == QLatin1String("PLAY DECK")) {
        if (!deck->hasTrack()) {
            replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
            return;
        }
        m_playerWindow->remotePlayDeck(deck);
    } else if (command == QLatin1String("PAUSE DECK")) {
        deck->pause();
    } else {
        deck->stop();
    }
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandDeckLive(const QString &command, const QString &parameter)
{
    DeckWidget *deck = deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    const bool on = command == QLatin1String("DECK LIVE ON") ? true
        : command == QLatin1String("DECK LIVE OFF")          ? false
                                                             : !deck->isOnAir();
    qInfo().noquote() << QStringLiteral("Setting deck %1 LIVE to %2 due to %3 command")
                             .arg(parameter.trimmed().toUpper(),
                                 on ? QStringLiteral("ON") : QStringLiteral("OFF"), command);
    deck->setOnAir(on);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandDeckCue(const QString &command, const QString &parameter)
{
    DeckWidget *deck = deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Deck %1: %2 command").arg(parameter.trimmed().toUpper(), command);
    if (!deck->isLoaded()) {
        replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
        return;
    }
    const bool moved = command == QLatin1String("PREV CUE") ? deck->previousCue() : deck->nextCue();
    replyToCommand(moved ? QStringLiteral("OK") : QStringLiteral("ERROR: NO CUE POINT"));
}

void MainWindow::commandDeckPreListen(const QString &command, const QString &parameter)
{
    const QString deck = parameter.trimmed().toUpper();
    const int index = deck == QLatin1String("A") ? 0 : deck == QLatin1String("B") ? 1 : -1;
    if (index < 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    const bool wasOn = m_playerWindow->isDeckCueActive(index);
    qInfo().noquote() << QStringLiteral("Toggling deck %1 pre-listen to %2 due to %3 command")
                             .arg(deck, wasOn ? QStringLiteral("OFF") : QStringLiteral("ON"),
                                 command);
    m_playerWindow->setDeckCue(index, !wasOn);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandDeckSeekOrVolume(const QString &command, const QString &parameter)
{
    const QString text = parameter.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        replyToCommand(deckFromParameter(text) ? QStringLiteral("ERROR: INVALID PARAMETER")
                                               : QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    DeckWidget *deck = deckFromParameter(text.left(blank));
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    double value = 0.0;
    if (!readDecimal(text.mid(blank + 1).trimmed(), &value) || !std::isfinite(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (command == QLatin1String("SEEK DECK")) {
        if (!deck->isLoaded() || deck->isNetworkStream()) {
            replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
            return;
        }
        if (value < 0.0 || value > deck->durationSeconds()) {
            replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
            return;
        }
        replyToCommand(
            deck->seekTo(value) ? QStringLiteral("OK") : QStringLiteral("ERROR: NO TRACK LOADED"));
        return;
    }
    if (value < 0.0 || value > 200.0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    deck->setVolumePercent(int(std::lround(value)));
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandDeckRepeat(const QString &command, const QString &parameter)
{
    DeckWidget *deck = deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    const bool on = command == QLatin1String("DECK REPEAT ON");
    qInfo().noquote() << QStringLiteral("Setting deck %1 repeat to %2 due to %3 command")
                             .arg(parameter.trimmed().toUpper(),
                                 on ? QStringLiteral("ON") : QStringLiteral("OFF"), command);
    deck->setRepeat(on);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandEjectDeck(const QString &, const QString &parameter)
{
    DeckWidget *deck = deckFromParameter(parameter);
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    if (!deck->isEjectEnabled()) {
        replyToCommand(QStringLiteral("ERROR: NO TRACK LOADED"));
        return;
    }
    qInfo().noquote() << QStringLiteral("Ejecting the track of deck %1 due to EJECT DECK command")
                             .arg(parameter.trimmed().toUpper());
    deck->eject();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandLoadDeck(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    DeckWidget *deck = parts.isEmpty() ? nullptr : deckFromParameter(parts.first());
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    bool ok = false;
    const int uid = parts.size() == 2 ? parts.at(1).toInt(&ok, 10) : 0;
    if (!ok || uid <= 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QString deckName = parts.first().toUpper();
    const QString reason = m_playerWindow->remoteLoadDeck(deck, uid);
    if (!reason.isEmpty()) {
        qInfo().noquote() << QStringLiteral(
            "LOAD DECK command for track %1 and deck %2 refused: %3")
                                 .arg(QString::number(uid), deckName, reason);
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote() << QStringLiteral("Loaded track %1 into deck %2 due to LOAD DECK command")
                             .arg(QString::number(uid), deckName);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandTriggerPad(const QString &, const QString &parameter)
{
    int bank = 0;
    int pad = 0;
    if (!RemoteCommandParameters::readBankAndPad(parameter, &bank, &pad)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (bank < 1 || bank > 4 || pad < 1 || pad > 16) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Triggering soundboard pad bank %1 pad %2 due to TRIGGER PAD command")
                             .arg(bank)
                             .arg(pad);
    const int result = m_playerWindow->triggerPad(bank - 1, pad - 1);
    replyToCommand(result == 2 ? QStringLiteral("ERROR: PAD IS STILL BEING ANALYZED")
            : result == 1      ? QStringLiteral("ERROR: PAD IS EMPTY")
                               : QStringLiteral("OK"));
}

void MainWindow::commandStopSoundboard(const QString &, const QString &)
{
    qInfo().noquote() << "Stopping soundboard due to STOP SOUNDBOARD command";
    m_playerWindow->stopSoundboard();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSoundboardLive(const QString &command, const QString &)
{
    const bool on = command == QLatin1String("SOUNDBOARD LIVE ON") ? true
        : command == QLatin1String("SOUNDBOARD LIVE OFF")          ? false
                                                          : !m_playerWindow->isSoundboardOnAir();
    qInfo().noquote() << QStringLiteral("Setting soundboard LIVE to %1 due to %2 command")
                             .arg(on ? QStringLiteral("ON") : QStringLiteral("OFF"), command);
    m_playerWindow->setSoundboardOnAir(on);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSoundboardPreListen(const QString &command, const QString &)
{
    const bool wasOn = m_playerWindow->isSoundboardCueActive();
    qInfo().noquote() << QStringLiteral("Toggling soundboard pre-listen to %1 due to %2 command")
                             .arg(wasOn ? QStringLiteral("OFF") : QStringLiteral("ON"), command);
    m_playerWindow->setSoundboardCue(!wasOn);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetSoundboardVolume(const QString &, const QString &parameter)
{
    double value = 0.0;
    if (!readDecimal(parameter.trimmed(), &value) || !std::isfinite(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (value < 0.0 || value > 200.0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    SoundboardWidget *soundboard = m_playerWindow->soundboard();
    if (!soundboard) {
        replyToCommand(QStringLiteral("ERROR: NOT AVAILABLE"));
        return;
    }
    soundboard->setVolume(int(std::lround(value)));
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandLoadPad(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int numbers[3] = { 0, 0, 0 };
    bool valid = parts.size() == 3;
    for (int i = 0; valid && i < 3; ++i)
        numbers[i] = parts.at(i).toInt(&valid, 10);
    if (!valid || numbers[2] <= 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const int bank = numbers[0];
    const int pad = numbers[1];
    const int uid = numbers[2];
    if (pad < 1 || pad > 16 || bank < 1 || bank > 4) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    const QString reason = m_playerWindow->remoteLoadPad(bank - 1, pad - 1, uid);
    if (!reason.isEmpty()) {
        qInfo().noquote() << QStringLiteral(
            "LOAD PAD command for track %1, bank %2 pad %3 refused: %4")
                                 .arg(QString::number(uid), QString::number(bank),
                                     QString::number(pad), reason);
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Loaded track %1 into soundboard bank %2 pad %3 due to LOAD PAD command")
                             .arg(
                                 QString::number(uid), QString::number(bank), QString::number(pad));
    replyToCommand(QStringLiteral("OK"));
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
    if (!m_settingsWindow)
        return;
    const bool recording = m_isRecording == 1;
    const bool audioLocked = m_isConnectingOrConnected || recording;
    if (audioLocked != m_settingsAudioLocked) {
        m_settingsAudioLocked = audioLocked;
        if (audioLocked)
            m_settingsWindow->lockAudioDeviceSettings();
        else
            m_settingsWindow->unlockAudioDeviceSettings();
    }
    if (recording != m_settingsRecordLocked) {
        m_settingsRecordLocked = recording;
        if (recording)
            m_settingsWindow->lockRecordSettings();
        else
            m_settingsWindow->unlockRecordSettings();
    }
}

// ---- encoder and server managers hook-up ----

// Whichever way the encoder manager opens (its own action, the station
// manager, the Record page), Save follows the live state.
void MainWindow::openEncoderManagerAt(int encoderIndex)
{
    const bool locked = m_isConnectingOrConnected || isRecording();
    m_encoderWindow->setSaveButtonEnabled(!locked);
    if (locked)
        QMessageBox::warning(this, tr("Warning"), EncoderWindow::saveLockedText());
    if (showWindow(m_encoderWindow, true))
        m_encoderWindow->selectEncoderSettings(encoderIndex);
}

// ---- station display and link settings ----

void MainWindow::onStationDisplaySettingsChanged()
{
    qDebug().noquote() << "streamerWidgetRelatedSettingsChangedSignal";
    const auto &stream = m_settings->streamSettings;
    for (StreamerWidget *station : std::as_const(m_streamerWidgets)) {
        if (Streamer *client = station->streamer) {
            if (stream.showListenerCount) {
                client->setUpdateListenerCountInterval(stream.updateListenerCountInterval * 1000);
                client->startListenerCountUpdates();
            } else {
                client->stopListenerCountUpdates();
            }
            client->setForceUTF8(m_settings->songUpdateSettings.forceUTF8);
        }
        if (stream.showListenerCount)
            station->updateListenersLabel();
        else
            station->clearListenersLabel();
    }
}

void MainWindow::onLoudnessAnalysisStateRequested()
{
    const bool running = m_playerWindow->isBulkLoudnessRunning();
    if (running) {
        LibraryManager *library = LibraryManager::instance();
        const bool open = library->isOpen();
        m_settingsWindow->setLoudnessAnalysisProgress(m_playerWindow->bulkLoudnessDone(),
            m_playerWindow->bulkLoudnessTotal(), open ? library->measuredTrackCount() : 0,
            open ? library->trackCount() : 0);
    }
    m_settingsWindow->setLoudnessAnalysisRunning(running);
}

void MainWindow::onLinkSettingsChanged()
{
    // Stopped first: the listener keeps its old port and password otherwise.
    m_linkServer->stop();
    auto &link = m_settings->orvixLinkSettings;
    if (link.serverEnabled) {
        m_linkServer->start(link.listenPort, link.serverPassword);
        const QString notice = adoptBoundPort(quint16(m_linkServer->boundPort()), link.listenPort,
            tr("ORVIX Link server bound to port %1 because the port %2 was busy."));
        if (!notice.isEmpty()) {
            m_settingsWindow->refreshOrvixLinkPortSlot();
            QMessageBox::information(this, tr("ORVIX Link"), notice);
        }
    }
    if (m_mixerWindow)
        m_mixerWindow->setOrvixLinkChannelVisible(link.serverEnabled);
}

// ---- status documents, show, crossfade, library and waveform commands ----

namespace {

constexpr int kRemotePageMaxCount = 100;
constexpr int kAddTracksMaxLength = 1200;
constexpr int kRemoveFromShowMaxLength = 2200;
constexpr int kRemoteTracksMax = 100;
constexpr int kWaveformStepMax = 1000000;

QString stationStateWord(StationState state)
{
    switch (state) {
    case StationState::Connecting:
        return QStringLiteral("connecting");
    case StationState::Connected:
        return QStringLiteral("online");
    default:
        return QStringLiteral("offline");
    }
}

QString infoLabelWord(int type)
{
    return type == SettingsManager::InfoLabelTime ? QStringLiteral("time")
        : type == SettingsManager::InfoLabelData  ? QStringLiteral("data")
                                                  : QStringLiteral("status");
}

bool readInteger(const QString &text, int *value)
{
    return RemoteCommandParameters::readInteger(text, value);
}

} // namespace

void MainWindow::addStatusAndShowHandlers(QHash<QString, CommandHandler> &h)
{
    h.insert(QStringLiteral("GET STATUS"), &MainWindow::commandGetStatus);
    h.insert(QStringLiteral("GET STATUS V1"), &MainWindow::commandGetStatus);
    h.insert(QStringLiteral("START SHOW"), &MainWindow::commandStartShow);
    h.insert(QStringLiteral("STOP SHOW"), &MainWindow::commandStopShow);
    h.insert(QStringLiteral("NEXT TRACK"), &MainWindow::commandNextTrack);
    h.insert(QStringLiteral("TOGGLE PAUSE AFTER TRACK"), &MainWindow::commandTogglePauseAfterTrack);
    h.insert(QStringLiteral("SET CROSSFADER"), &MainWindow::commandSetCrossfader);
    h.insert(QStringLiteral("SET AUTO CROSSFADE"), &MainWindow::commandSetAutoCrossfade);
    h.insert(QStringLiteral("SET CROSSFADE DURATION"), &MainWindow::commandSetCrossfadeDuration);
    h.insert(QStringLiteral("SET SHOW ORDER"), &MainWindow::commandSetShowOrderOrEnd);
    h.insert(QStringLiteral("SET SHOW END"), &MainWindow::commandSetShowOrderOrEnd);
    h.insert(QStringLiteral("GET SHOW LIST"), &MainWindow::commandGetShowList);
    h.insert(QStringLiteral("GET SOUNDBOARD"), &MainWindow::commandGetSoundboard);
    h.insert(QStringLiteral("GET LIBRARY"), &MainWindow::commandGetLibrary);
    h.insert(QStringLiteral("GET SHOWS"), &MainWindow::commandGetShows);
    h.insert(QStringLiteral("GET DECK WAVEFORM"), &MainWindow::commandGetDeckWaveform);
    h.insert(QStringLiteral("ADD TO SHOW"), &MainWindow::commandAddToShow);
    h.insert(QStringLiteral("ADD TRACKS TO SHOW"), &MainWindow::commandAddTracksToShow);
    h.insert(QStringLiteral("REMOVE FROM SHOW"), &MainWindow::commandRemoveFromShow);
    h.insert(QStringLiteral("LOAD SHOW"), &MainWindow::commandLoadShow);
}

void MainWindow::replyWithJson(const QJsonObject &object)
{
    replyToCommand(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

QJsonArray MainWindow::stationStatusJson(bool webRemote) const
{
    QJsonArray stations;
    for (const StreamerWidget *station : m_streamerWidgets) {
        QJsonObject object;
        object.insert(QStringLiteral("stationName"), station->name());
        object.insert(QStringLiteral("serverName"), station->serverName());
        object.insert(QStringLiteral("encoderName"), station->encoderName());
        object.insert(QStringLiteral("enabled"), station->isStationEnabled());
        object.insert(QStringLiteral("state"), stationStateWord(station->stationState()));
        const bool connected = station->stationState() == StationState::Connected;
        object.insert(QStringLiteral("streamSeconds"), connected ? station->connectedSeconds() : 0);
        object.insert(QStringLiteral("streamKBytes"), station->streamedKBytes());
        object.insert(QStringLiteral("listeners"),
            station->stationState() == StationState::Connected && station->streamer
                ? station->streamer->getListenerCount()
                : 0);
        if (webRemote) {
            object.insert(
                QStringLiteral("scheduled"), station->stationState() == StationState::Scheduled);
            const SessionJingleKind jingle = station->sessionJingle();
            object.insert(QStringLiteral("jingle"),
                jingle == SessionJingleKind::Intro       ? QStringLiteral("intro")
                    : jingle == SessionJingleKind::Outro ? QStringLiteral("outro")
                                                         : QStringLiteral("none"));
            object.insert(QStringLiteral("view"), infoLabelWord(station->infoLabelType()));
        }
        stations.append(object);
    }
    return stations;
}

QJsonObject MainWindow::buildStatusJson() const
{
    QJsonObject status;
    status.insert(QStringLiteral("statusVersion"), 2);
    status.insert(QStringLiteral("song"),
        QJsonObject { { QStringLiteral("current"), m_ui->currentSongLineEdit->text() } });

    QJsonObject recording;
    recording.insert(QStringLiteral("active"), m_isRecording == 1);
    recording.insert(QStringLiteral("seconds"), m_recorder ? m_recorder->getElapsedSeconds() : 0);
    recording.insert(QStringLiteral("kBytes"), m_recorder ? m_recorder->getWrittenKiloBytes() : 0);
    recording.insert(QStringLiteral("path"), m_recorder ? m_recorder->getFilePath() : QString());
    status.insert(QStringLiteral("recording"), recording);

    const SettingsManager::MixerSettings &m = m_settings->mixerSettings;
    const MixerWindow *mixer = m_mixerWindow;
    struct Strip
    {
        const char *key;
        VUMeterWidget *meter;
        double gain;
        bool muted;
        bool monitor;
    };
    const Strip strips[] = {
        { "input1", mixer ? mixer->getInput1VUMeter() : nullptr, m.input1Gain, m.input1Muted,
            m.input1MonitorEnabled },
        { "input2", mixer ? mixer->getInput2VUMeter() : nullptr, m.input2Gain, m.input2Muted,
            m.input2MonitorEnabled },
        { "player", mixer ? mixer->getPlayerVUMeter() : nullptr, m.playerGain, m.playerMuted,
            m.playerMonitorEnabled },
        { "orvixLink", mixer ? mixer->getOrvixLinkVUMeter() : nullptr, m.remoteGain, m.remoteMuted,
            m.remoteMonitorEnabled },
        { "stream", mixer ? mixer->getStreamingVUMeter() : nullptr, m.streamingGain,
            m.streamingMuted, m.streamingMonitorEnabled },
        { "recording", mixer ? mixer->getRecordingVUMeter() : nullptr, m.recordingGain,
            m.recordingMuted, m.recordingMonitorEnabled },
    };
    QJsonObject mixerObject;
    for (const Strip &strip : strips) {
        QJsonObject channel = channelStatusJson(strip.meter, strip.gain, strip.muted);
        channel.insert(QStringLiteral("monitorEnabled"), strip.monitor);
        mixerObject.insert(QLatin1String(strip.key), channel);
    }
    mixerObject.insert(QStringLiteral("monitor"),
        channelStatusJson(
            mixer ? mixer->getMonitorVUMeter() : nullptr, m.monitorGain, m.monitorMuted));
    mixerObject.insert(
        QStringLiteral("master"), QJsonObject { { QStringLiteral("gain"), m.masterGain } });
    mixerObject.insert(QStringLiteral("crossFader"), double(m.crossFader));
    status.insert(QStringLiteral("mixer"), mixerObject);

    status.insert(QStringLiteral("stations"), stationStatusJson(false));

    const PlayerWindow *player = m_playerWindow;
    QJsonObject audioPlayer;
    audioPlayer.insert(QStringLiteral("decks"),
        QJsonObject { { QStringLiteral("A"), deckStatusJson(player ? player->deckA() : nullptr) },
            { QStringLiteral("B"), deckStatusJson(player ? player->deckB() : nullptr) } });
    const SoundboardWidget *pads = player ? player->soundboard() : nullptr;
    QJsonObject soundboard;
    soundboard.insert(QStringLiteral("live"), player && player->isSoundboardOnAir());
    soundboard.insert(QStringLiteral("monitor"), player && player->isSoundboardCueActive());
    soundboard.insert(QStringLiteral("playingPadUid"), player ? player->playingPadUid() : 0);
    soundboard.insert(QStringLiteral("volume"), pads ? pads->volume() : 0);
    audioPlayer.insert(QStringLiteral("soundboard"), soundboard);
    const bool showPlaying = player && player->isShowPlaying();
    QJsonObject show;
    show.insert(QStringLiteral("playing"), showPlaying);
    show.insert(QStringLiteral("currentIndex"), showPlaying ? player->currentShowRow() : -1);
    show.insert(QStringLiteral("pauseAfterTrackArmed"), player && player->isPauseAfterTrackArmed());
    show.insert(QStringLiteral("pausedAfterTrack"), player && player->isShowPaused());
    audioPlayer.insert(QStringLiteral("show"), show);
    audioPlayer.insert(QStringLiteral("crossfader"), player ? player->crossfaderPercent() : 0);
    status.insert(QStringLiteral("audioPlayer"), audioPlayer);
    return status;
}

QJsonObject MainWindow::buildStatusJsonV1() const
{
    QJsonObject status;
    status.insert(QStringLiteral("recording"), m_isRecording == 1);
    status.insert(
        QStringLiteral("recordingSeconds"), m_recorder ? m_recorder->getElapsedSeconds() : 0);
    status.insert(
        QStringLiteral("recordingKBytes"), m_recorder ? m_recorder->getWrittenKiloBytes() : 0);
    status.insert(
        QStringLiteral("recordingPath"), m_recorder ? m_recorder->getFilePath() : QString());
    status.insert(QStringLiteral("currentSong"), m_ui->currentSongLineEdit->text());
    status.insert(QStringLiteral("streamLevelPeakLeft"), m_ui->mainVUMeter->peakLeftDb());
    status.insert(QStringLiteral("streamLevelPeakRight"), m_ui->mainVUMeter->peakRightDb());
    status.insert(QStringLiteral("input1Muted"), m_settings->mixerSettings.input1Muted);
    status.insert(QStringLiteral("input2Muted"), m_settings->mixerSettings.input2Muted);
    status.insert(QStringLiteral("stations"), stationStatusJson(false));
    return status;
}

void MainWindow::commandGetStatus(const QString &command, const QString &)
{
    replyWithJson(
        command == QLatin1String("GET STATUS V1") ? buildStatusJsonV1() : buildStatusJson());
}

void MainWindow::commandStartShow(const QString &, const QString &)
{
    qInfo().noquote() << "Starting show playback due to START SHOW command";
    cancelPendingShowStart(QString());
    m_playerWindow->startShowPlayback(QString());
    replyToCommand(m_playerWindow->isShowPlaying()
            ? QStringLiteral("OK")
            : QStringLiteral("ERROR: NO PLAYABLE TRACK IN SHOW LIST"));
}

void MainWindow::commandStopShow(const QString &, const QString &)
{
    qInfo().noquote() << "Stopping show playback due to STOP SHOW command";
    cancelPendingShowStart(
        QStringLiteral("the show was stopped by the STOP SHOW command before it could start."));
    m_playerWindow->stopShowPlayback();
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandNextTrack(const QString &, const QString &)
{
    if (!m_playerWindow->nextShowTrack()) {
        replyToCommand(QStringLiteral("ERROR: NO SHOW PLAYING"));
        return;
    }
    qInfo().noquote() << "Advancing show to next track due to NEXT TRACK command";
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandTogglePauseAfterTrack(const QString &, const QString &)
{
    if (!m_playerWindow->togglePauseAfterTrack()) {
        replyToCommand(QStringLiteral("ERROR: NO SHOW PLAYING"));
        return;
    }
    qInfo().noquote() << "Toggling pause-after-track due to TOGGLE PAUSE AFTER TRACK command";
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetCrossfader(const QString &, const QString &parameter)
{
    int value = 0;
    if (!readInteger(parameter.trimmed(), &value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (value < 0 || value > 100) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Setting crossfader to %1% due to SET CROSSFADER command").arg(value);
    m_playerWindow->setCrossfaderPercent(value);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetAutoCrossfade(const QString &, const QString &parameter)
{
    static const QStringList modes = { QStringLiteral("OFF"), QStringLiteral("SHOW"),
        QStringLiteral("MANUAL"), QStringLiteral("BOTH") };
    const QString word = parameter.trimmed().toUpper();
    const int index = RemoteCommandParameters::wordIndex(parameter, modes);
    if (index < 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Setting auto crossfade to %1 due to SET AUTO CROSSFADE command")
                             .arg(word);
    m_playerWindow->setAutoCrossfadeMode(index);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetCrossfadeDuration(const QString &, const QString &parameter)
{
    double value = 0.0;
    if (!readDecimal(parameter.trimmed(), &value) || !std::isfinite(value)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // The range holds for what was asked, not for what rounding would make of it.
    if (value < m_playerWindow->crossfadeDurationMinimum()
        || value > m_playerWindow->crossfadeDurationMaximum()) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    const double seconds = roundToTenth(value);
    qInfo().noquote() << QStringLiteral(
        "Setting auto crossfade duration to %1 s due to SET CROSSFADE DURATION command")
                             .arg(QString::number(seconds, 'f', 1));
    m_playerWindow->setCrossfadeDuration(seconds);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandSetShowOrderOrEnd(const QString &command, const QString &parameter)
{
    const bool order = command == QLatin1String("SET SHOW ORDER");
    static const QStringList orders = { QStringLiteral("SEQUENTIAL"), QStringLiteral("SHUFFLE") };
    static const QStringList ends
        = { QStringLiteral("REPEAT"), QStringLiteral("STOP"), QStringLiteral("DISCONNECT") };
    const QString word = parameter.trimmed().toUpper();
    const int index = RemoteCommandParameters::wordIndex(parameter, order ? orders : ends);
    if (index < 0) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (order) {
        qInfo().noquote() << QStringLiteral(
            "Setting the playback order of the show to %1 due to SET SHOW ORDER command")
                                 .arg(word);
        m_playerWindow->setShowOrder(index);
    } else {
        qInfo().noquote() << QStringLiteral(
            "Setting the end of show action to %1 due to SET SHOW END command")
                                 .arg(word);
        m_playerWindow->setShowEndAction(index);
    }
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandGetShowList(const QString &, const QString &parameter)
{
    int offset = 0;
    int count = kRemotePageMaxCount;
    if (!RemoteCommandParameters::readPage(parameter, kRemotePageMaxCount, &offset, &count)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    replyWithJson(m_playerWindow->showListPageJson(offset, std::min(count, kRemotePageMaxCount)));
}

void MainWindow::commandGetSoundboard(const QString &, const QString &)
{
    replyWithJson(m_playerWindow->soundboardJson());
}

void MainWindow::commandGetLibrary(const QString &, const QString &parameter)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:BY\\s+([A-Z]+)(?:\\s+(DESC))?(?=\\s|$)\\s*)?"
                       "(?:(\\d{1,9})(?:\\s+(\\d{1,9})(?:\\s+(.*))?)?)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QStringList sortKeys
        = { QString(), QStringLiteral("TITLE"), QStringLiteral("ARTIST"), QStringLiteral("ALBUM"),
              QStringLiteral("DURATION"), QStringLiteral("TAGS"), QStringLiteral("COMMENT") };
    const QRegularExpressionMatch match = pattern.match(parameter);
    if (!match.hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    int sortKey = 0;
    if (match.hasCaptured(1)) {
        sortKey = int(sortKeys.indexOf(match.captured(1).toUpper()));
        if (sortKey <= 0) {
            replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
            return;
        }
    }
    const bool descending = match.hasCaptured(2);
    const int offset = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    const int count = match.hasCaptured(4) ? match.captured(4).toInt() : kRemotePageMaxCount;
    if (count < 1) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    // One message never carries more than the page the web remote is told of,
    // whatever the player would hand out.
    replyWithJson(m_playerWindow->libraryPageJson(
        offset, std::min(count, kRemotePageMaxCount), match.captured(5), sortKey, descending));
}

void MainWindow::commandGetShows(const QString &, const QString &)
{
    replyWithJson(m_playerWindow->showsJson());
}

void MainWindow::commandGetDeckWaveform(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    DeckWidget *deck = parts.isEmpty() ? nullptr : deckFromParameter(parts.first());
    if (!deck) {
        replyToCommand(QStringLiteral("ERROR: INVALID DECK"));
        return;
    }
    int offset = 0;
    bool valid = parts.size() <= 3;
    if (valid && parts.size() >= 2)
        valid = readInteger(parts.at(1), &offset) && offset >= 0;
    int step = 0;
    if (valid && parts.size() == 3)
        valid = readInteger(parts.at(2), &step) && step >= 1 && step <= kWaveformStepMax;
    if (!valid) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QString word = parts.first().toUpper();
    replyWithJson(parts.size() == 3 ? deckWaveformFineJson(word, deck, offset, step)
                                    : deckWaveformColumnsJson(word, deck, offset));
}

void MainWindow::commandAddToShow(const QString &, const QString &parameter)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int uid = 0;
    int position = -1;
    bool valid = parts.size() == 1 || parts.size() == 2;
    if (valid)
        valid = readInteger(parts.at(0), &uid) && uid > 0;
    if (valid && parts.size() == 2)
        valid = readInteger(parts.at(1), &position);
    if (!valid) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (parts.size() == 2 && position < 0) {
        replyToCommand(QStringLiteral("ERROR: VALUE OUT OF RANGE"));
        return;
    }
    const QString reason = m_playerWindow->remoteAddToShow(uid, position);
    if (!reason.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote()
        << QStringLiteral("Added track %1 to the show list due to ADD TO SHOW command").arg(uid);
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandAddTracksToShow(const QString &, const QString &parameter)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,9}(?:,\\d{1,9})*)(?:\\s+(\\d{1,9}))?\\s*$"));
    // The length is checked first: the pattern never runs over a huge text.
    const QRegularExpressionMatch match = parameter.size() > kAddTracksMaxLength
        ? QRegularExpressionMatch()
        : pattern.match(parameter);
    if (!match.hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QStringList words = match.captured(1).split(QLatin1Char(','));
    if (words.size() > kRemoteTracksMax) {
        replyToCommand(QStringLiteral("ERROR: TOO MANY TRACKS"));
        return;
    }
    QList<int> uids;
    uids.reserve(words.size());
    for (const QString &word : words) {
        const int uid = word.toInt();
        if (uid < 1) {
            replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
            return;
        }
        uids.append(uid);
    }
    const int position = match.hasCaptured(2) ? match.captured(2).toInt() : -1;
    QString refusal;
    const QJsonObject result = m_playerWindow->remoteAddTracksToShow(uids, position, &refusal);
    if (!refusal.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: ") + refusal);
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Added %1 track(s) to the show list due to ADD TRACKS TO SHOW command")
                             .arg(result.value(QStringLiteral("added")).toInt());
    replyWithJson(result);
}

void MainWindow::commandRemoveFromShow(const QString &, const QString &parameter)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*\\d{1,9}:\\d{1,9}(?:,\\d{1,9}:\\d{1,9})*\\s*$"));
    if (parameter.size() > kRemoveFromShowMaxLength || !pattern.match(parameter).hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QStringList items = parameter.trimmed().split(QLatin1Char(','));
    if (items.size() > kRemoteTracksMax) {
        replyToCommand(QStringLiteral("ERROR: TOO MANY TRACKS"));
        return;
    }
    QList<QPair<int, int>> pairs;
    pairs.reserve(items.size());
    for (const QString &item : items) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        pairs.append({ item.left(colon).toInt(), item.mid(colon + 1).toInt() });
    }
    const QString reason = m_playerWindow->remoteRemoveFromShow(pairs);
    if (!reason.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote() << QStringLiteral(
        "Removed %1 track(s) from the show list due to REMOVE FROM SHOW command")
                             .arg(pairs.size());
    replyToCommand(QStringLiteral("OK"));
}

void MainWindow::commandLoadShow(const QString &, const QString &parameter)
{
    static const QRegularExpression idPattern(QStringLiteral("^[0-9a-f]{16}$"));
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2
        || (parts.size() == 2 && parts.at(1).toUpper() != QLatin1String("DISCARD"))) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    if (!idPattern.match(parts.first()).hasMatch()) {
        replyToCommand(QStringLiteral("ERROR: SHOW NOT FOUND"));
        return;
    }
    const bool discard = parts.size() == 2;
    const QString reason = m_playerWindow->remoteLoadShow(parts.first(), discard);
    if (!reason.isEmpty()) {
        qInfo().noquote() << QStringLiteral("LOAD SHOW command refused: %1").arg(reason);
        replyToCommand(QStringLiteral("ERROR: ") + reason);
        return;
    }
    qInfo().noquote() << QStringLiteral("Loaded the show \"%1\" due to LOAD SHOW command%2")
                             .arg(m_playerWindow->currentShowName(),
                                 discard ? QStringLiteral(
                                     " (unsaved changes of the show list were dropped)")
                                         : QString());
    replyToCommand(QStringLiteral("OK"));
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
        if (m_settingsWindow)
            m_settingsWindow->setWebRemoteViewSlot(view);
    };
    hooks.dialogParent = [this]() -> QWidget * { return m_settingsWindow; };
    m_webRemotePairing = new WebRemotePairing(m_webRemote, m_settings, this, m_ui->mainVUMeter,
                                              QLatin1String(kVersion), std::move(hooks), this);
    m_webRemotePairing->start();
}
