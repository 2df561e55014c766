/*
 * Builds the main window and joins the services, tool windows and audio chain, largely through
 * structs of lambdas that look their targets up when called. The constructor makes the parts in
 * order of need: settings, windows, audio chain, broadcast services, network, stations, then the
 * first chain build. The on-air flag is set through a station hook, the recording state comes from
 * the recording service, and both drive the locks on settings. closeEvent asks its questions, ends
 * the recording, saves, closes the chain, releases the stations and stops the threads. A relaunch
 * starts the new process first and then closes the same way.
 */
#include "MainWindow.h"

#include "LicensesWindow.h"
#include "MainWindowCommandTarget.h"
#include "MainWindowTray.h"
#include "MixerDocking.h"
#include "PlayerSettingsBridge.h"
#include "QuitRequestFilter.h"
#include "ConfigTransfer.h"
#include "RestartPrompts.h"
#include "ToolWindows.h"
#include "broadcast/SendMail.h"
#include "foundation/MessageBoxPrompts.h"
#include "broadcast/SignalDetectionActions.h"
#include "streaming/UpdateManager.h"
#include "audio/APGainNode.h"
#include "audio/APMixerNode.h"
#include "audio/MeterAnalysis.h"
#include "audio/MeterPoints.h"
#include "audio/MixerControls.h"
#include "audio/AudioDebugRecorder.h"
#include "audio/DeviceSetup.h"
#include "broadcast/AudioChainService.h"
#include "broadcast/AudioLossLog.h"
#include "audio/AudioProcessor.h"
#include "audio/AudioProcessorHost.h"
#include "audio/MonitorRouting.h"
#include "effectswindow/AudioChainWindowBinder.h"
#include "encoders/EncoderBusListeners.h"
#include "vst3/Vst3CrashGuard.h"
#include "vst3/Vst3RackService.h"
#include "audio/PortMIDIWrapper.h"
#include "effectswindow/EffectsWindow.h"
#include "effectswindow/MixerWindow.h"
#include "broadcast/RecordingService.h"
#include "mainwindow/RecordingPanel.h"
#include "stations/StationTableView.h"
#include "broadcast/NotificationService.h"
#include "broadcast/SchedulerService.h"
#include "streaming/SongTitleService.h"
#include "encoders/Encoder.h"
#include "foundation/DeferredWarning.h"
#include "foundation/FileLogger.h"
#include "foundation/InstanceDirectoryCreator.h"
#include "foundation/UserMessage.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "platform/RDPSessionFilter.h"
#include "player/PlayerWindow.h"
#include "remote/CommandDispatcher.h"
#include "remote/MIDICommandHandler.h"
#include "remote/MidiCommandSetup.h"
#include "remote/NetworkCommandServer.h"
#include "remote/NetworkControl.h"
#include "settings/KeychainBackend.h"
#include "settings/PortFallback.h"
#include "settings/SettingsManager.h"
#include "mainwindow/KeyringNotice.h"
#include "mainwindow/StartupSequence.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/SchedulerWindow.h"
#include "stations/SessionJingles.h"
#include "stations/StationTable.h"
#include "stations/Station.h"
#include "stations/StreamerWindow.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/SongFromURL.h"
#include "streaming/WebAccess.h"
#include "streaming/WebManager.h"
#include "webremote/WebRemotePairing.h"
#include "webremote/WebRemoteRelayClient.h"
#include "webremote/WebRemoteService.h"
#include "ui_MainWindow.h"
#include "widgets/Announcer.h"
#include "widgets/ClickableLabel.h"
#include "sources/APFileSourceNode.h"
#include "sources/APSrtSourceNode.h"
#include "vst3/APVst3FxNode.h"
#include "vst3/Vst3CloseWatch.h"
#include "widgets/VUMeterWidget.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"
#include "remote/RemoteStatusJson.h"
#include "widgets/ToolBarFit.h"

#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDebug>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QSystemTrayIcon>
#include <QThread>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {


// The relaunched instance gets none of this process's descriptors: while it
// is started, every one above the standard streams is closed on exec; the
// toolkit's detached start does not run a child modifier on this version.
class CloseOnExecScope
{
public:
    // Marks the open descriptors from 3 up as close-on-exec and remembers the ones it changed, so
    // that the destructor can undo just those. Lives around a single process start.
    CloseOnExecScope()
    {
        // The scan is capped at 65536 numbers. With a descriptor limit of 1048576 the loop would
        // otherwise make over a million fcntl calls on the GUI thread.
        const long limit = std::min<long>(::sysconf(_SC_OPEN_MAX), 1L << 16);
        for (int fd = 3; fd < limit; ++fd) {
            const int flags = ::fcntl(fd, F_GETFD);
            // A negative result means the number is not open. A descriptor that already has the
            // flag is left out of the list, or the destructor would clear a flag that was set
            // elsewhere on purpose.
            if (flags >= 0 && !(flags & FD_CLOEXEC) && ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0)
                m_changed.append(fd);
        }
    }
    ~CloseOnExecScope()
    {
        // The flags are read again instead of being restored from a stored value: a descriptor
        // closed in the meantime fails here and is skipped, and other flags changed since then are
        // kept.
        for (int fd : m_changed) {
            const int flags = ::fcntl(fd, F_GETFD);
            if (flags >= 0)
                ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
        }
    }
    // A copy would clear the same flags a second time, possibly while the other object still needs
    // them set.
    CloseOnExecScope(const CloseOnExecScope &) = delete;
    CloseOnExecScope &operator=(const CloseOnExecScope &) = delete;

private:
    // Descriptors whose flag was set by this object, in rising order.
    QList<int> m_changed;
};

} // namespace

// The order of the steps below is a chain of dependencies: many objects take raw pointers to
// earlier ones, while hooks read their members at call time and may name parts that are made
// later. Before moving a step, check both what it takes by value and which hooks it may already
// call.
MainWindow::MainWindow(const CommandLineArgs &args, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_settings(SettingsManager::instance())
    , m_args(args)
    , m_relaunchProgram(QCoreApplication::applicationFilePath())
{
    clearLastError();
    // Made here, in the GUI thread, before the first node looks it up.
    AudioDebugRecorder::instance();
    m_prompts = std::make_unique<MessageBoxPrompts>(static_cast<QWidget *>(this));
    // The parent is looked up for each prompt, because the tool windows do not exist yet; until
    // they do the lookup gives null.
    m_settingsWindowPrompts = std::make_unique<MessageBoxPrompts>(
        std::function<QWidget *()>([this]() -> QWidget * { return m_toolWindows ? m_toolWindows->settingsWindow() : nullptr; }));
    // Borrowed, not owned: m_prompts has to stay alive for as long as errors can be reported.
    m_actionErrors.setPrompts(m_prompts.get());
    m_stationPollTimer.stop();
    m_restartPrompts = std::make_unique<RestartPrompts>(this, m_settings, [this] { relaunchApplication(); });
    // The first hook is asked at import time, so it reflects the state of that moment and not the
    // one at start-up.
    m_configTransfer = std::make_unique<ConfigTransfer>(
        this, m_settings,
        ConfigTransfer::Hooks{[this] { return m_isConnectingOrConnected || isRecording(); },
                              [this] { relaunchApplication(); }});
    // These two buttons have no place in the form. A click on one toggles going live or recording;
    // the clicks are wired in connectStartupSignals.
    m_connectAllMidiButton = std::make_unique<QPushButton>();
    m_recordingMidiButton = std::make_unique<QPushButton>();

    m_quitFilter = new QuitRequestFilter(this);
    // Installed on the whole application, so the destructor has to take it out again.
    qApp->installEventFilter(m_quitFilter);

    setupForm();
    // Set before the log file is opened and the settings are loaded, so that the steps that follow
    // already see the instance's directory.
    m_settings->setInstanceDirectory(m_args.instanceDirectory);
    m_startup = std::make_unique<StartupSequence>(this, m_settings, m_args, QLatin1String(kVersion));
    m_startup->openLogFile();
    // A plug-in's crash report is written by a signal handler straight to the file.
    Vst3CrashGuard::setCrashLogPath(m_startup->logFilePath());
    m_startup->logStartLines();
    m_startup->warnAboutCleanedPaths();
    m_devices = std::make_unique<DeviceSetup>(m_prompts.get(), m_settings);
    // Once per process, before any mail; never cleaned up here, since a send
    // may still run on its worker when the window goes.
    if (!SendMail::globalInit())
        qWarning() << "The e-mail library could not be initialised";
    m_startup->loadSettings();
    // Made after the load, since afterLoad tells what that load could not read. Later steps rely
    // on the object: connectToolWindows and setupStations connect to its signal.
    m_keyringNotice = new KeyringNotice(this, m_settings);
    m_keyringNotice->afterLoad();
    VUMeterWidget::setSegmentedBars(m_settings->miscSettings.meterFillStyle);
    m_restartPrompts->rememberStartupValues();
    m_startup->checkLibraryFolder();
    // An instance with a directory of its own skips the migration of the library database.
    if (m_args.instanceDirectory.isEmpty())
        m_startup->migrateLibraryDatabase();
    m_startup->setupLibraryPaths();
    if (m_settings->miscSettings.rememberWindowGeometry)
        Util::setWindowGeometry(this, m_settings->miscSettings.windowGeometry);

    // The last hook checks for null because the pairing object is made much later, in
    // setupRelayClient.
    m_toolWindows = std::make_unique<ToolWindows>(
        this, m_settings,
        ToolWindows::Hooks{[this] { return m_isConnectingOrConnected; }, [this] { return isRecording(); },
                           [this] {
                               if (m_webRemotePairing)
                                   m_webRemotePairing->relayClient()->retryNow();
                           }});
    m_toolWindows->createManagers();
    // Accessors instead of pointers: the effects window is not created until a few steps further
    // down.
    m_broadcastLocks = std::make_unique<BroadcastLocks>(
        [this] { return m_toolWindows->settingsWindow(); }, [this] { return m_effectsWindow; });
    // Has no parent, so the destructor deletes it. It comes before the mixer window, as the
    // docking object takes the player's pointer when it is built.
    m_playerWindow = new PlayerWindow();
    // Goes before createAudioChain, which hands the effects window, the mixer window and the meter
    // points to the window binder by pointer.
    createEffectsAndMixerWindows();
    createAudioChain();
    m_toolWindows->createCreditsWindow();
    createBroadcastServices();
    // Needed by updateSecuritySettings further down, which sets the certificate rules on its web
    // manager.
    m_web = std::make_unique<WebAccess>(QLatin1String(kVersion));
    m_tray = std::make_unique<MainWindowTray>(this, [this] { showFront(); });
    if (m_settings->miscSettings.stayOnTop) {
        // Changing a window flag hides a window in Qt, hence the show right after it.
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
    }
    m_songTitles->updateSongUpdateSettings();
    m_songTitles->applySongProtocolSettings();
    // Makes the command dispatcher, whose raw pointer the network control takes next.
    setupMidiCommands();

    m_network = std::make_unique<NetworkControl>(this, m_prompts.get(), m_settings, m_commandDispatcher.get(), [this] {
        if (m_toolWindows->settingsWindow())
            m_toolWindows->settingsWindow()->refreshRemoteAccessPortSlot();
    });
    m_network->start();
    // Needs the network control for its router. The relay client then needs the service made here,
    // and the menu connections need the relay client as their receiver.
    setupWebRemoteHub();
    setupRelayClient();
    // Makes m_stations, which hooks of the audio chain and of the broadcast services already refer
    // to; it has to be there before the first chain build can call them.
    setupStations();
    m_devices->checkMicrophonePermission();
    // The devices are opened before the audio thread starts and the chain is built on them.
    m_devices->openAudioDevices();
    m_devices->openMidiDevice();
    // Needs the stations, the MIDI handler, the device wrappers and the keyring notice, so it
    // cannot move up past their creation.
    connectToolWindows();
    connectActionsAndReactions();
    connectStartupSignals();
    m_audioHost.start(m_settings->audioSettings.globalAudioBufferDuration);
    // The first build, called directly: there is no sender, so failure boxes open over this
    // window, and no callback is wanted.
    setupAudioProcessingChainSlot(m_settings->audioSettings, {});
    connectAudioChainHandlers();

    connect(m_ui->exportConfigAction, &QAction::triggered, this, [this] { m_configTransfer->exportConfigFile(); });
    connect(m_ui->importConfigAction, &QAction::triggered, this, [this] { m_configTransfer->importConfigFile(); });
    connect(m_ui->createInstanceDirectoryAction, &QAction::triggered, this,
            [this] { InstanceDirectoryCreator::createInstanceDirectory(this); });

    setupShortcuts();
    // Reaches the web manager, the song fetcher and the settings window, all of which exist by
    // now.
    updateSecuritySettings();
    // Made after connectToolWindows, whose handler for the detection settings therefore checks the
    // pointer before using it.
    m_signalDetection = new SignalDetectionActions(m_settings, &m_actionErrors, m_meterPoints->stream()->levels(), m_stations,
        m_recording.get(), m_notifications.get(), [this] { return m_isConnectingOrConnected; }, this);
    connect(m_signalDetection, &SignalDetectionActions::silenceAnnouncement, this,
        [this](const QString &text) { announceForAccessibility(this, text, Announcer::Assertive); });
    m_ui->allListenersLabel->hide();
    m_ui->allListenersCountLabel->hide();

    QPointer<MainWindow> self(this);
    // Start-up recording and streaming wait until the constructor has returned and the event loop
    // runs. The QPointer covers a window destroyed within those 100 ms.
    QTimer::singleShot(100, [self] {
        if (self)
            self->runStartupActions();
    });
    // Started after both slots of the timer were connected, since they reach the stations and the
    // broadcast locks.
    m_stationPollTimer.start(500);
    if (m_settings->miscSettings.checkForUpdates)
        m_web->updateManager()->checkForUpdates(false);
    // Comes after the tray was made, so that the tray's tooltip gets the title too.
    updateWindowTitle();
    m_scheduler->setupSchedulers();
    setupSessionFilter();
    showFront();
    m_rdpSessionFilter->registerForRDPSessionNotifications(quintptr(winId()));
    if (m_settings->serverSettingsList.isEmpty()) {
        // Waits longer than the start-up actions, 500 ms against 100 ms, so the box comes after
        // them. It is dropped when the window was closed in between.
        QTimer::singleShot(500, [self] {
            if (self && !self->m_closed)
                self->showNoServersMessageBox();
        });
    }
}

WindowPrompts *MainWindow::prompts() const
{
    // Still owned by this window; callers must not delete it or keep it beyond the window's life.
    return m_prompts.get();
}

// Runs after a normal close as well as without one, so what it shares with closeEvent has to bear
// a second call.
MainWindow::~MainWindow()
{
    qDebug() << "MainWindow::~MainWindow";
    // Without a close event (the event loop ended another way) the threads and
    // device wrappers are still ours to stop and free.
    m_recording->finalizeRecordingNow();
    // Follows the recording's end, as the recording lives off the audio thread that stops here.
    shutDownThreads();
    // The relay client talks to the hub: it goes first.
    delete m_webRemotePairing;
    m_webRemotePairing = nullptr;
    LibraryManager::instance()->close();
    // The registration uses the native window id, so it is taken back while the window still
    // exists.
    if (m_rdpSessionFilter) {
        m_rdpSessionFilter->unregisterRDPSessionNotifications(quintptr(winId()));
        qApp->removeNativeEventFilter(m_rdpSessionFilter);
    }
    qApp->removeEventFilter(m_quitFilter);
    // The player has no parent to delete it. The pointer is cleared because hooks test it for null
    // and may still be called while the remaining members are destroyed.
    delete m_playerWindow;
    m_playerWindow = nullptr;
    // Deleted here, ahead of the members: the mixer window holds raw pointers to m_mixerControls
    // and m_meterPoints, which go after this body.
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
    // The tool buttons get the font one by one, as a button may have taken a font of its own;
    // separators have no text to set it on.
    for (QAction *action : m_ui->toolBar->actions()) {
        if (action->isSeparator())
            continue;
        if (QWidget *button = m_ui->toolBar->widgetForAction(action))
            button->setFont(toolFont);
    }
    // Both recording buttons as wide as the longer (translated) text needs, with
    // room to its borders: the form's 120 px fit English only.
    const int recordWidth = std::max({ m_ui->startRecordingButton->minimumWidth(),
        m_ui->startRecordingButton->sizeHint().width() + 12,
        m_ui->stopRecordingButton->sizeHint().width() + 12 });
    // With a minimum of 120 px and texts that need 96 and 131 px, both buttons get max(120, 108,
    // 143) = 143 px.
    m_ui->startRecordingButton->setMinimumWidth(recordWidth);
    m_ui->stopRecordingButton->setMinimumWidth(recordWidth);
    // The toolbar takes part in Tab; the focus chain already runs from the
    // window's last control back to its buttons.
    for (QAction *action : m_ui->toolBar->actions()) {
        // Null for a separator, and also for an action without a widget; both are passed over
        // below.
        QWidget *button = action->isSeparator() ? nullptr : m_ui->toolBar->widgetForAction(action);
        if (button)
            button->setFocusPolicy(Qt::TabFocus);
    }
    // Applies the style sheet and font now. Qt otherwise leaves this until the first show, and the
    // widths measured below would be those of the unstyled buttons.
    m_ui->toolBar->ensurePolished();
    m_toolBarFit = std::make_unique<ToolBarFit>(m_ui->toolBar, this);
    m_toolBarFit->nameButtons();
    m_toolBarFit->measureMinimumWidth();
}

void MainWindow::updateWindowTitle()
{
    const QString custom = m_settings->miscSettings.customWindowTitle;
    // A custom title replaces the whole text, version included. An empty one brings the default
    // back, so clearing the setting is enough to undo it.
    setWindowTitle(custom.isEmpty() ? QStringLiteral("ORVIX ") + QLatin1String(kVersion) : custom);
    if (m_tray)
        m_tray->setToolTip(windowTitle());
}

void MainWindow::showFront()
{
    // Brings back a window that is hidden in the tray or minimised, which raise and activateWindow
    // alone would not. A maximised window returns to its normal size.
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::setupShortcuts()
{
    using Slot = std::function<void()>;
    const QList<QPair<QKeySequence, QPair<Slot, QPushButton *>>> entries = {
        {QKeySequence(QStringLiteral("Ctrl+Shift+C")), {[this] { m_stations->connectAllViaShortcut(); }, m_ui->goLiveButton}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+D")), {[this] { m_stations->disconnectAllViaShortcut(); }, m_ui->goOfflineButton}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+R")), {[this] { startRecordingViaShortcut(); }, m_ui->startRecordingButton}},
        {QKeySequence(QStringLiteral("Ctrl+Shift+S")), {[this] { stopRecordingViaShortcut(); }, m_ui->stopRecordingButton}},
        {QKeySequence(QStringLiteral("Ctrl+R")), {[this] { oldRecordingShortcutPressed(); }, nullptr}},
    };
    // The button beside a slot is there for its tooltip alone; the shortcut calls the slot and
    // does not click the button.
    for (const auto &entry : entries) {
        auto *shortcut = new QShortcut(entry.first, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, entry.second.first);
        QPushButton *button = entry.second.second;
        // Ctrl+R ends here: it explains that the shortcut has changed and has no button to be
        // named on.
        if (!button)
            continue;
        // Without a tooltip the button's text is used: "Start" becomes "Start (Ctrl+Shift+R)". An
        // existing tooltip is kept and gets the keys added the same way.
        const QString tip = button->toolTip().isEmpty() ? button->text().trimmed() : button->toolTip();
        button->setToolTip(QStringLiteral("%1 (%2)").arg(tip, entry.first.toString(QKeySequence::NativeText)));
    }
}

// ---- tool windows -----------------------------------------------------------

void MainWindow::connectToolWindows()
{
    SettingsWindow *settings = m_toolWindows->settingsWindow();
    // The handler and the two device wrappers are handed over first, so that setSettingsWidgets
    // finds them in place. shutDownThreads takes the wrappers away again.
    settings->setMIDICommandHandler(m_midiCommandHandler.get());
    settings->setPortAudioWrapper(m_devices->audioWrapper());
    settings->setPortMIDIWrapper(m_devices->midiWrapper());
    settings->setSettingsWidgets();

    connect(m_ui->mainSettingsAction, &QAction::triggered, this,
            [this] { m_toolWindows->showWindow(m_toolWindows->settingsWindow(), true); });
    connect(m_ui->schedulerAction, &QAction::triggered, this,
            [this] { m_toolWindows->showWindow(m_toolWindows->schedulerWindow(), true); });
    connect(m_ui->streamerManagerAction, &QAction::triggered, this, [this] { m_toolWindows->openStationManager(); });
    connect(m_ui->serverManagerAction, &QAction::triggered, this, [this] {
        // Asks for the unlock before the manager opens. It does nothing when no password waits for
        // the keyring or when a question is already open.
        m_keyringNotice->retry();
        m_toolWindows->openServerManager();
    });
    // Values read after the keyring was unlocked: the manager shows them the
    // next time it opens.
    connect(m_keyringNotice, &KeyringNotice::secretsReadAgainSignal, this, [this] {
        // An open manager keeps what it shows, so that entries being edited are not replaced under
        // the user's hands.
        if (!m_toolWindows->serverWindow()->isVisible())
            m_toolWindows->serverWindow()->reloadFromStore();
    });
    connect(m_ui->encoderManagerAction, &QAction::triggered, this, [this] { m_toolWindows->openEncoderManager(); });
    connect(m_ui->playerAction, &QAction::triggered, this,
            [this] { m_toolWindows->showWindow(m_playerWindow, false); });
    connect(m_playerWindow, &PlayerWindow::openPlayerSettingsRequested, this, [this] {
        // The page is switched when showWindow reports success; a refused window keeps its page.
        if (m_toolWindows->showWindow(m_toolWindows->settingsWindow(), true))
            m_toolWindows->settingsWindow()->setCurrentPage(SettingsWindow::AudioPlayerPage);
    });
    connect(m_playerWindow, &PlayerWindow::showMainWindowRequested, this,
            [this] { m_toolWindows->showWindow(this, false); });
    connect(m_ui->creditsAndLicensesAction, &QAction::triggered, this,
            [this] { m_toolWindows->showWindow(m_toolWindows->licensesWindow(), false); });
    // updateWindowTitle also passes the new title on to the tray.
    connect(settings, &SettingsWindow::customWindowTitleSettingsChangedSignal, this,
            &MainWindow::updateWindowTitle);

    connect(m_toolWindows->streamerWindow(), &StreamerWindow::streamerSettingsChangedSignal, this,
            [this] { m_stations->table()->populateStreamerTable(); });
    connect(m_toolWindows->serverWindow(), &ServerWindow::serverSettingsChangedSignal, this,
            &MainWindow::onServerSettingsChanged);
    connect(m_toolWindows->schedulerWindow(), &SchedulerWindow::schedulerSettingsChangedSignal, this,
            [this] { m_scheduler->setupSchedulers(); });
    // The record page's list follows through its own connection; nothing
    // else here depends on the presets yet.
    connect(m_toolWindows->encoderWindow(), &EncoderWindow::encoderSettingsChangedSignal, this,
            [] { qDebug() << "Encoder presets changed"; });
    connect(settings, &SettingsWindow::recordingFileSplitNowSignal, this,
            [this] { m_recording->requestFileSplit(); });
    connect(settings, &SettingsWindow::runRecordingsCleanUpSignal, this,
            [this] { m_recording->runRecordingsCleanUp(true); });
    m_toolWindows->connectManagers();
    // A child of the window, which owns both windows it connects.
    new PlayerSettingsBridge(m_playerWindow, settings, this);

    connect(settings, &SettingsWindow::audioSignalDetectionSettingsChangedSignal, this, [this] {
        // The settings window is wired before the detection object exists, hence the check.
        if (m_signalDetection)
            m_signalDetection->applySettings();
    });
    connect(settings, &SettingsWindow::vuMeterSettingsChangedSignal, this, [this] {
        const bool show = m_settings->miscSettings.showShortTermLUFS;
        m_ui->mainVUMeter->setLufsEnabled(show);
        m_ui->mainLUFSLabel->setVisible(show);
    });
    connect(settings, &SettingsWindow::securitySettingsChangedSignal, this, &MainWindow::updateSecuritySettings);
    connect(settings, &SettingsWindow::stayOnTopSettingsChangedSignal, this, [this] {
        setWindowFlag(Qt::WindowStaysOnTopHint, m_settings->miscSettings.stayOnTop);
        // The flag change hides the window, so it is shown again whether the setting was switched
        // on or off.
        show();
    });
    connect(settings, &SettingsWindow::logLevelSettingsChangedSignal, this,
            [this] { FileLogger::setLogLevel(LogLevel(m_settings->miscSettings.logLevel)); });
    connect(settings, &SettingsWindow::meterFillStyleSettingsChangedSignal, this,
            [this] { VUMeterWidget::setSegmentedBars(m_settings->miscSettings.meterFillStyle); });
    connect(settings, &SettingsWindow::uiScaleSettingsChangedSignal, this,
            [this] { m_restartPrompts->onUiScaleSettingsChanged(); });
    connect(settings, &SettingsWindow::themeSettingsChangedSignal, this,
            [this] { m_restartPrompts->onThemeSettingsChanged(); });
    connect(settings, &SettingsWindow::languageSettingsChangedSignal, this,
            [this] { m_restartPrompts->onLanguageSettingsChanged(); });
    connect(settings, &SettingsWindow::streamerWidgetRelatedSettingsChangedSignal, m_stations,
            &StationService::onStationDisplaySettingsChanged);
    connect(settings, &SettingsWindow::orvixLinkSettingsChangedSignal, m_stations->link(),
            &LinkServerService::onLinkSettingsChanged);
    // Broadcast control may change the on-air and recording state without
    // the setters; the station poll catches up with it.
    connect(&m_stationPollTimer, &QTimer::timeout, this, &MainWindow::syncBroadcastLocks);
    // Sets the locks to the state at start instead of leaving them unset until the first poll.
    syncBroadcastLocks();
}

void MainWindow::onServerSettingsChanged()
{
    // A single station without a server takes the only one there is.
    if (m_stations->stations().size() != 1 || !m_stations->stations().first()->serverName().isEmpty())
        return;
    // Past this point there is exactly one station and it has no server name. Several stations, or
    // one with a server, are left as they are.
    Station *station = m_stations->stations().first();
    const auto &servers = m_settings->serverSettingsList;
    if (servers.size() == 1) {
        // The name goes to the live station and to its stored settings; setting just one of them
        // would let the two differ at the next save or load.
        station->setServerName(servers.first().name);
        if (!m_settings->stationSettingsList.isEmpty())
            m_settings->stationSettingsList.first().serverName = servers.first().name;
    } else if (servers.size() >= 2) {
        // With two or more servers the choice is the user's, so nothing is assigned. With no
        // server at all neither branch runs and the station stays without one.
        Util::actionMessageBox(tr("Error"),
                               tr("No server selected for station %1.\nPlease select a server before "
                                  "going live.")
                                   .arg(station->name()),
                               tr("Open Station Manager"),
                               [this] { m_toolWindows->showWindow(m_toolWindows->streamerWindow(), true); });
    }
}

// ---- start-up ---------------------------------------------------------------

void MainWindow::runStartupActions()
{
    // The window may have been closed in the 100 ms since the constructor; starting a recording
    // then would reach parts that have been shut down.
    if (m_closed)
        return;
    // Nobody may be sitting at the screen at start-up. The scope marks the errors of both starts
    // as unattended, and showNoServersMessageBox stays silent in it. Enter and leave must stay
    // paired, so a return added between them would leave the mark set.
    m_actionErrors.enterUnattendedScope();
    if (m_settings->recordSettings.startRecordingOnAppLaunch)
        on_startRecordingButton_clicked();
    if (m_settings->streamSettings.startOnAppLaunch)
        on_goLiveButton_clicked();
    m_actionErrors.leaveUnattendedScope();
    qInfo().noquote() << "Start-up finished";
}

void MainWindow::showNoServersMessageBox()
{
    // A modal box would hold up an unattended start until somebody came to close it.
    if (m_actionErrors.isUnattended())
        return;
    QMessageBox box(QMessageBox::Information, tr("No servers configured"),
                    tr("In order to go live you need to add a server in the Server Manager first."),
                    QMessageBox::NoButton, this);
    QPushButton *openButton = box.addButton(tr("Open Server Manager"), QMessageBox::AcceptRole);
    box.addButton(tr("Close"), QMessageBox::RejectRole);
    box.setDefaultButton(openButton);
    // exec would block where no dialog can be shown, so the text goes to the log and the method
    // returns.
    if (!UserMessage::canShowDialogs()) {
        qInfo().noquote() << box.windowTitle() + QStringLiteral(": ") + box.text();
        return;
    }
    box.exec();
    // Compared by button, not by result code: the Close button and the Escape key both end up with
    // the other one.
    if (box.clickedButton() == openButton)
        m_toolWindows->showWindow(m_toolWindows->serverWindow(), true);
}

// ---- toolbar ----------------------------------------------------------------

void MainWindow::changeEvent(QEvent *event)
{
    switch (event->type()) {
    // The hide is put off to the next turn of the event loop, so that the window is not hidden
    // while its own state change is still being handled.
    case QEvent::WindowStateChange:
        // Without a tray a hidden window could not be found again.
        if (isMinimized() && m_settings->miscSettings.minimizeToTray
            && QSystemTrayIcon::isSystemTrayAvailable())
            QTimer::singleShot(0, this, &QWidget::hide);
        break;
    case QEvent::ActivationChange:
        // The window opens at the first control on the screen, the toolbar's
        // first button, so that Tab walks on from there in reading order.
        if (isActiveWindow() && !std::exchange(m_focusPlaced, true)) {
            // The flag is exchanged after the isActiveWindow test, so a change to inactive does
            // not use up the single placement. Later activations leave the focus where the user
            // had it.
            for (QAction *action : m_ui->toolBar->actions()) {
                QWidget *button = m_ui->toolBar->widgetForAction(action);
                // A button pushed out of a narrow toolbar is not visible and cannot take the
                // focus; the search goes on to the next one.
                if (!action->isSeparator() && button && button->isVisible()) {
                    button->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
        break;
    case QEvent::LanguageChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::ApplicationFontChange:
        // Null while setupForm still runs, where setting fonts already sends such events.
        // Afterwards a new language, font or style changes the button widths, so the names, the
        // minimum width and the fit are worked out anew.
        if (m_toolBarFit) {
            m_toolBarFit->nameButtons();
            m_toolBarFit->measureMinimumWidth();
            m_toolBarFit->fitButtons();
        }
        break;
    default:
        break;
    }
    // The base class gets the event in all cases, since the switch breaks and does not return.
    QMainWindow::changeEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The first resizes can arrive from setupUi, before the fitting object is made.
    if (m_toolBarFit)
        m_toolBarFit->fitButtons();
}

// ---- closing ----------------------------------------------------------------

void MainWindow::requestClose()
{
    // closeEvent can show a box that runs its own event loop, and a second request may arrive in
    // there. It is dropped, as is one that comes after the close is done.
    if (!m_closing && !m_closed)
        close();
}

void MainWindow::closeWithoutAsking()
{
    // Skips the confirmation about streaming, recording or closing. The question about an unsaved
    // show is separate and is still asked.
    m_confirmClose = false;
    requestClose();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The old value is put back on the ways out, so that a nested close event does not clear the
    // mark of the outer one.
    const bool wasClosing = m_closing;
    m_closing = true;
    // A further close event can follow the finished one, for instance from closeAllWindows in the
    // queued call at the end. The shutdown must not run twice, so the event is just accepted.
    if (m_closed) {
        event->accept();
        m_closing = wasClosing;
        return;
    }

    if (m_confirmClose) {
        // Mode 1 asks while streaming or recording, mode 2 asks when idle as well, and other
        // values ask nothing. When both are active the streaming text is used. Mode 1 with nothing
        // running leaves the title empty, and no box opens.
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
            // The answer has to be given before this call returns: the lambda holds a pointer to
            // the close event being handled, and its accepted flag is read right after.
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
    // A close event starts out accepted, so it counts as refused here once the user chose to keep
    // the program running. Nothing has been shut down up to this point.
    if (!event->isAccepted()) {
        m_closing = wasClosing;
        return;
    }
    // A relaunch has already put this question and sets the flag, so the user is not asked twice.
    // This is the last place where the close can be called off.
    if (m_playerWindow && !m_unsavedShowConfirmed && !m_playerWindow->confirmUnsavedShow()) {
        event->ignore();
        m_closing = wasClosing;
        return;
    }

    // Quitting waits for no desktop secret store: one that has not answered
    // by now counts as absent, and the values go to the key file.
    KeychainBackend::stopWaiting();
    // The log reads the chain's nodes through its hooks, and they go further down.
    m_audioLossLog->stop();
    // The recording ends while audio still flows, so that its file closes complete.
    m_recording->stopRecordingBeforeClose();
    // Geometry, effect windows, device choices and player settings are written into the settings
    // object here, ahead of the save below. Anything added to the stored state belongs before that
    // save.
    m_settings->miscSettings.windowGeometry = Util::getWindowGeometry(this);
    m_chainWindows->persistWindows();
    // Done ahead of the save, so that the restored device entries are what reaches the file.
    m_devices->restoreDevicesMissingAtStart();
    if (m_playerWindow)
        m_playerWindow->storePlayerSettings();
    // Written before the audio chain closes: a device whose server went away
    // can hold the close up, and the session's settings must not wait on it.
    m_settings->saveToFile();
    {
        // The plug-ins' own files, then the plug-ins switched off: a call in
        // there that never returns does not hold the quit.
        Vst3CloseWatch pluginCalls;
        pluginCalls.start(1);
        m_audioChain->vst3Rack()->persistAllPluginStates();
        m_audioChain->close();
        // Ends the watch once both calls have come back, so that it covers no more than the
        // plug-ins' part of the close.
        pluginCalls.stop();
    }
    // Station encoder threads end before the process does.
    for (Station *station : std::as_const(m_stations->stations()))
        m_stations->releaseStationObjects(station);
    // Null if the window closes before the relay client was made.
    if (m_webRemotePairing)
        m_webRemotePairing->closeSessions();
    m_stations->link()->stopLinkServer();
    // The first save came before the chain closed; this one takes in what the steps since then
    // changed in the settings.
    m_settings->saveToFile();
    if (m_audioChain->isAudioThreadHeld()) {
        // Its block never comes back: the thread is left to the process end.
        qWarning() << "The audio thread is held by a VST3 plugin that does not return; it is "
                      "not waited for";
        // A zero timeout keeps the stop in shutDownThreads from waiting for a thread that cannot
        // answer.
        m_audioHost.setStopTimeout(0);
    }
    // Comes after the stations were released, so that no encoder still depends on the audio
    // thread.
    shutDownThreads();
    // The stations are gone: their state poll has nothing left to follow.
    m_stationPollTimer.stop();
    if (m_settings->recordSettings.deleteRecordingsOlderThanDaysEnabled)
        m_recording->runRecordingsCleanUp(false);
    // The player is a window without a parent, so closing the main window does not take it off the
    // screen.
    if (m_playerWindow)
        m_playerWindow->hide();
    qDebug() << "Main window closed";

    // From here on delayed calls such as the start-up actions and the missing-server box see that
    // the window is done and do nothing.
    m_closed = true;
    event->accept();
    QMainWindow::closeEvent(event);
    // Queued, so that the exit runs after this handler has returned and Qt has finished with the
    // event. Closing the remaining windows comes first, as exit ends the loop that would deliver
    // their events.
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
    if (m_playerWindow && m_audioHost.processor()) {
        // Called by closeEvent and again by the destructor. The processor test above skips the
        // detaching when there is no processor left.
        m_playerWindow->attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr);
        m_playerWindow->attachSoundboardNodes(nullptr, nullptr, nullptr, nullptr, nullptr);
        m_playerWindow->setPreviewNodes(nullptr, nullptr);
    }
    // Stops the audio thread. Up to this line the nodes are in use there, so the detaching above
    // must stay ahead of it and the freeing of the wrappers behind it.
    m_audioHost.stop();
    // Shuts the audio library down and closes the MIDI devices; only after
    // the audio thread has stopped. The settings window lives on until the
    // process ends and must not reach them afterwards.
    if (m_toolWindows->settingsWindow()) {
        m_toolWindows->settingsWindow()->setPortAudioWrapper(nullptr);
        m_toolWindows->settingsWindow()->setPortMIDIWrapper(nullptr);
    }
    m_devices->freeWrappers();
}

// ---- relaunch ---------------------------------------------------------------

QStringList MainWindow::relaunchArguments(const QStringList &programArguments)
{
    // Drops the program name. The arguments "orvix -n --relaunch a.txt" become "a.txt --relaunch".
    QStringList arguments = programArguments.mid(1);
    // Both spellings are removed before one is added, so that repeated relaunches do not pile the
    // argument up.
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
    // Tells closeEvent that the question about the unsaved show has been answered.
    m_unsavedShowConfirmed = true;
    KeychainBackend::stopWaiting();
    // Must come before the new process starts, which may read the settings file before this
    // instance has closed.
    m_settings->saveToFile();

    const QStringList arguments = relaunchArguments(QCoreApplication::arguments());

    QProcess process;
    process.setProgram(m_relaunchProgram);
    process.setArguments(arguments);
    // All three standard streams go to the null device, so the new process is not tied to a
    // terminal or pipe that may end with this one.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    bool started = false;
    {
        // The scope covers just the start. After it the descriptors have their old flags again,
        // and later child processes inherit what they did before.
        const CloseOnExecScope closeOnExec;
        started = process.startDetached();
    }
    if (!started) {
        // This instance goes on running and the show can still change, so the next close has to
        // ask again.
        m_unsavedShowConfirmed = false;
        QMessageBox::warning(this, tr("Restart required"),
                             tr("ORVIX could not restart automatically.\n\nPlease quit and start it "
                                "again to apply the changes."));
        return;
    }
    qInfo().noquote() << "Relaunching" << m_relaunchProgram << arguments.join(QLatin1Char(' '));
    // The new instance needs the command port while this one still closes.
    m_network->server()->stop();
    // The link server frees its port for the same reason. Neither server is stopped before the new
    // process has been started, so a failed start leaves both running.
    m_stations->link()->stopLinkServer();
    if (m_webRemotePairing)
        m_webRemotePairing->closeSessions();
    // The user has already agreed to the restart; the close that follows does not ask about
    // streaming or recording.
    m_confirmClose = false;
    close();
}

// ---- start-up components --------------------------------------------------



void MainWindow::setupMidiCommands()
{
    // The remote side reaches the windows through one adapter: the MIDI
    // commands' widgets here, the command dispatcher once the router is up.
    m_commandTarget = std::make_unique<MainWindowCommandTarget>(this);
    // The dispatcher keeps to the adapter by reference, so m_commandTarget must be made first and
    // outlive it.
    m_commandDispatcher
        = std::make_unique<CommandDispatcher>(*m_commandTarget, m_settings, actionErrorReporter());
    m_midiCommandHandler = std::make_unique<MIDICommandHandler>();
    // Needs the adapter's bindings and the loaded settings; both exist by now.
    MidiCommandSetup::registerCommands(*m_midiCommandHandler,
        m_settings->midiControlSettings.MIDICommands, m_commandTarget->midiBindings());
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
    connect(m_devices->midiWrapper(), &PortMIDIWrapper::newMIDIMessageSignal, m_midiCommandHandler.get(),
            &MIDICommandHandler::commandHandlerSlot, Qt::QueuedConnection);
    // The player's buttons run the same slots as the main window's, including the keyring question
    // before going live.
    connect(m_playerWindow, &PlayerWindow::connectAllRequested, this, &MainWindow::on_goLiveButton_clicked);
    connect(m_playerWindow, &PlayerWindow::disconnectAllRequested, this, &MainWindow::on_goOfflineButton_clicked);
    connect(m_ui->checkForUpdatesAction, &QAction::triggered, this,
            [this] { m_web->updateManager()->checkForUpdates(true); });

    m_ui->streamerTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_stations->table()->populateStreamerTable();
    // Return in the song field does what the update button does, without looking at whether that
    // button is enabled.
    connect(m_ui->currentSongLineEdit, &QLineEdit::returnPressed, this, &MainWindow::on_updateSongButton_clicked);

    connect(m_connectAllMidiButton.get(), &QPushButton::clicked, this, [this] {
        // The offline button tells the direction: while it is disabled there is nothing to
        // disconnect and the click goes live, otherwise it goes offline. One MIDI command can thus
        // do both.
        if (!m_ui->goOfflineButton->isEnabled())
            on_goLiveButton_clicked();
        else
            on_goOfflineButton_clicked();
    });
    connect(m_recordingMidiButton.get(), &QPushButton::clicked, this, [this] {
        // The same toggle for recording, read from the stop button's state.
        if (!m_ui->stopRecordingButton->isEnabled())
            on_startRecordingButton_clicked();
        else
            m_recording->requestRecordingStop();
    });
    // Qt calls slots in the order they were connected, so in a poll tick syncBroadcastLocks,
    // connected in connectToolWindows, runs before pollTick.
    connect(&m_stationPollTimer, &QTimer::timeout, m_stations, &StationService::pollTick);
}

void MainWindow::setupSessionFilter()
{
    m_rdpSessionFilter = new RDPSessionFilter(this);
    // Registered with the application, which does not own it; the destructor removes it.
    qApp->installNativeEventFilter(m_rdpSessionFilter);
    connect(m_rdpSessionFilter, &RDPSessionFilter::rdpSessionDisconnectedSignal, this, [this] {
        qDebug().noquote() << "RDP session disconnected - restarting audio streams in 1000ms...";
        // The wait is bound to this window, so nothing fires once it is gone. Disconnecting and
        // connecting are treated alike: both restart the streams after a second.
        QTimer::singleShot(1000, this, [this] { m_audioChain->restartAudioStreams(); });
    });
    connect(m_rdpSessionFilter, &RDPSessionFilter::rdpSessionConnectedSignal, this, [this] {
        qDebug().noquote() << "RDP session connected - restarting audio streams in 1000ms...";
        QTimer::singleShot(1000, this, [this] { m_audioChain->restartAudioStreams(); });
    });
}

void MainWindow::updateSecuritySettings()
{
    const auto &security = m_settings->securitySettings;
    // Each setting adds a single error to the list. With self-signed and expired certificates
    // allowed, a certificate for another host name is still refused.
    QList<QSslError::SslError> allowed;
    if (security.allowSelfSignedCertificates)
        allowed.append(QSslError::SelfSignedCertificate);
    if (security.allowExpiredCertificates)
        allowed.append(QSslError::CertificateExpired);
    if (security.allowHostnameMismatch)
        allowed.append(QSslError::HostNameMismatch);
    // A bad path is reported as a warning and the remaining rules are applied all the same.
    if (!m_web->webManager()->setCaFileAndDirectory(security.caCertFile, security.caCertFolder))
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to set CA file and directory"), 17, LOG_WARNING);
    // A switch of its own beside the list: it is passed on as it is and does not change which
    // errors are listed.
    m_web->webManager()->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
    m_web->webManager()->setAllowedSslErrors(allowed);
    // The song fetcher has its own network access, so it gets the same rules separately. A new
    // rule has to be added in both places.
    m_songTitles->songFromURL()->setCaFileAndDirectory(security.caCertFile, security.caCertFolder);
    m_songTitles->songFromURL()->setIgnoreAllSSLErrors(security.ignoreAllSSLErrors);
    m_songTitles->songFromURL()->setAllowedSslErrors(allowed);
    // Copies from the web manager and therefore comes after the manager has its new rules.
    if (m_toolWindows->settingsWindow())
        m_toolWindows->settingsWindow()->copySslSettings(m_web->webManager());
}

// ---- song titles ------------------------------------------------------------

void MainWindow::syncBroadcastLocks()
{
    // Also called on each poll tick, so it has to stay cheap and bear repeated calls with an
    // unchanged state.
    m_broadcastLocks->update(m_isConnectingOrConnected, isRecording());
}

void MainWindow::on_updateSongButton_clicked()
{
    qDebug().noquote() << "Update song button clicked";
    // The text is passed on as typed, an empty field included.
    m_songTitles->updateSong(m_ui->currentSongLineEdit->text());
}

// ---- audio chain: graph, device streams, effect points, windows, VST3 rack ---------------

const MainWindow::AudioChainNodes &MainWindow::audioChainNodes() const
{
    return m_audioChain->nodes();
}

void MainWindow::createAudioChain()
{
    // The lambdas run during a chain build, long after this method. They read members such as
    // m_audioChain, m_chainWindows and m_stations at that time, since several of those do not
    // exist yet here.
    AudioChainService::Hooks hooks;
    // Works in two steps: the call takes down the deck states, and the function it returns puts
    // them back. The first belongs before a rebuild, the second after the new nodes are attached.
    hooks.keepPlayerState = [this]() -> std::function<void()> {
        // Without a player an empty function is returned instead of a null one, so the caller can
        // run the result unchecked.
        if (!m_playerWindow)
            return [] {};
        return [this, states = m_playerWindow->captureDeckStates()] {
            // Checked a second time, because the player may be gone by the time the states are
            // restored.
            if (m_playerWindow)
                m_playerWindow->restoreDeckStates(states);
        };
    };
    hooks.detachPlayer = [this] {
        if (m_playerWindow) {
            // The decks, the sound board and the preview give up their pointers before the chain
            // deletes the nodes. A node added to attachPlayer needs its null here and in
            // shutDownThreads too.
            m_playerWindow->attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr);
            m_playerWindow->attachSoundboardNodes(nullptr, nullptr, nullptr, nullptr, nullptr);
            m_playerWindow->setPreviewNodes(nullptr, nullptr);
        }
    };
    hooks.attachPlayer = [this] {
        // Read at the time of the call, because a rebuild can replace the nodes.
        const AudioChainNodes &c = m_audioChain->nodes();
        if (m_playerWindow) {
            m_playerWindow->attachDeckNodes(c.deckASource, c.deckAGain, c.deckBSource, c.deckBGain,
                c.deckASignalSink, c.deckBSignalSink, c.deckACrossfadeGain, c.deckBCrossfadeGain,
                c.deckANormalizationGain, c.deckBNormalizationGain);
            m_playerWindow->attachSoundboardNodes(c.soundboardSource, c.soundboardGain,
                c.soundboardSignalSink, c.soundboardOnAirGain, c.soundboardNormalizationGain);
            m_playerWindow->setPreviewNodes(c.previewSource, c.previewGain);
            // Follows the attaching, so that the normalisation reaches the new gain nodes and not
            // the old ones.
            m_playerWindow->onNormalizationSettingsChanged();
        }
    };
    hooks.playerChainStarted = [this] {
        // The player settings are applied while the library is still empty. A later rebuild finds
        // tracks in it and leaves the player as it is.
        if (m_playerWindow && m_playerWindow->libraryTrackCount() == 0)
            m_playerWindow->applyPlayerSettings();
    };
    hooks.endSessionJingle = [this] {
        // The kind is read before the stop, which ends the very jingle it describes. Stations that
        // waited for an outro are disconnected here, as it will not play to its end.
        const bool outroWasPlaying = m_stations->jingles()->sessionJingleKind() == SessionJingleKind::Outro;
        m_stations->jingles()->stopSessionJingle();
        if (outroWasPlaying)
            m_stations->jingles()->disconnectOutroStations();
    };
    // Connected once: the previous build's connection goes first.
    hooks.watchInputChannels = [this](int input) {
        if (!m_toolWindows->settingsWindow())
            return;
        AudioChainService *chain = m_audioChain.get();
        // Input 1 is named; any other number is taken as input 2.
        if (input == 1) {
            disconnect(m_toolWindows->settingsWindow(), &SettingsWindow::audioInput1ChannelChangedSignal, chain, nullptr);
            connect(m_toolWindows->settingsWindow(), &SettingsWindow::audioInput1ChannelChangedSignal, chain,
                    &AudioChainService::applyInput1ChannelMapping);
        } else {
            disconnect(m_toolWindows->settingsWindow(), &SettingsWindow::audioInput2ChannelChangedSignal, chain, nullptr);
            connect(m_toolWindows->settingsWindow(), &SettingsWindow::audioInput2ChannelChangedSignal, chain,
                    &AudioChainService::applyInput2ChannelMapping);
        }
    };
    hooks.watchMonitorChannels = [this] {
        // Without the settings window there is no signal to follow, and the chain works without
        // it.
        if (!m_toolWindows->settingsWindow())
            return;
        AudioChainService *chain = m_audioChain.get();
        disconnect(m_toolWindows->settingsWindow(), &SettingsWindow::audioMonitorChannelChangedSignal, chain, nullptr);
        connect(m_toolWindows->settingsWindow(), &SettingsWindow::audioMonitorChannelChangedSignal, chain,
                &AudioChainService::applyMonitorChannelMapping);
    };
    hooks.connectMonitorAndCue = [this] { connectMonitorAndCueHandlers(); };
    hooks.connectWindows = [this](int sampleRate) { m_chainWindows->connectWindows(sampleRate); };
    hooks.connectMixerStrips = [this] { m_chainWindows->connectMixerStrips(); };
    hooks.connectInputStrip = [this](int input) { m_chainWindows->connectInputStrip(input); };
    hooks.detachCrossFader = [this] { m_chainWindows->detachCrossFader(); };
    // The text the window's build has always logged.
    hooks.reportStartFailure = [this](const QString &message) {
        setLastError(QStringLiteral("MainWindow::setupAudioProcessingChainSlot: ") + message, 8,
                     LOG_CRITICAL);
    };
    // The listeners are made after the chain service, further down in this method. That is in
    // time, as the first build comes later.
    hooks.attachBusListeners = [this] { m_busListeners->attach(); };
    hooks.streamingBusBusy = [this] { return m_busListeners->isStreamingBusBusy(); };
    hooks.recordingBusBusy = [this] { return m_busListeners->isRecordingBusBusy(); };
    hooks.linkClientConnected = [this] {
        // Null until setupStations has the link service hand its server over, and then it counts
        // as not connected.
        return m_orvixSourceServer && m_orvixSourceServer->isClientConnected();
    };
    hooks.setLinkSourceNode = [this](APSrtSourceNode *node) {
        // Without a server the node is not passed on.
        if (m_orvixSourceServer)
            m_orvixSourceServer->setSourceNode(node);
    };
    hooks.showDeviceNotice = [this](const QString &title, const QString &text) {
        Util::showNotice(this, QMessageBox::Warning, title, text, QString(), {});
    };
    hooks.devicesRelisted = [this] {
        if (m_toolWindows->settingsWindow())
            m_toolWindows->settingsWindow()->populateAudioDeviceList();
    };

    MonitorRouting::Hooks monitor;
    monitor.hasMixer = [this] { return m_chainWindows->hasMixer(); };
    monitor.muteSwitch = [this](const QString &channel) { return m_mixerControls->mute(channel); };
    monitor.clearMonitorSelection = [this] { m_chainWindows->clearMonitorSelection(); };
    monitor.setMonitorMuted = [this](bool muted) { m_chainWindows->setMonitorMuted(muted); };
    monitor.selectMonitor = [this](MonitorSelection selection) {
        m_chainWindows->selectMonitor(selection);
    };
    monitor.hasPlayer = [this] { return m_playerWindow != nullptr; };
    // The cue hooks from here on use the player without a check; whoever calls them has to ask
    // hasPlayer first.
    monitor.clearAllCues = [this] { m_playerWindow->clearAllCues(); };
    monitor.activeCueCount = [this] { return m_playerWindow->activeCueCount(); };
    monitor.isAnyCueActive = [this] { return m_playerWindow->isAnyCueActive(); };
    monitor.isCueActive = [this](int cueInput) {
        return cueInput <= 1 ? m_playerWindow->isDeckCueActive(cueInput)
                             : m_playerWindow->isSoundboardCueActive();
    };
    monitor.releaseCue = [this](int cueInput) {
        // 0 and 1 are the decks, 2 is the sound board, and what is left is the preview, numbered 3
        // in connectMonitorAndCueHandlers.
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

    // Takes the processor, the audio wrapper and the prompts as plain pointers, so the device
    // setup and the prompts must be made earlier and outlive the service.
    m_audioChain = std::make_unique<AudioChainService>(m_settings, m_audioHost.processor(), m_devices->audioWrapper(),
        &m_actionErrors, m_prompts.get(), std::move(hooks), std::move(monitor), std::move(rack));
    AudioLossLog::Hooks loss;
    loss.lostSeconds = [this] { return m_audioChain->lostInputSeconds(); };
    loss.losing = [this] { return m_audioChain->isLosingInput(); };
    // From the close on the nodes go with the processor.
    const auto openRack = [this]() -> const APVst3FxNode * {
        // The logger can still ask during a close. It gets null then and reports no plug-in. A
        // close that the user calls off resets m_closing, and the rack is seen again.
        return m_closing || m_closed ? nullptr : m_audioChain->nodes().vst3Rack;
    };
    loss.heldBy = [openRack] {
        const APVst3FxNode *node = openRack();
        return node ? node->stuckPluginName(AudioLossLog::kIntervalMs) : QString();
    };
    loss.pluginCosts = [openRack] {
        AudioLossLog::PluginCosts costs;
        // One entry per plug-in, in rack order, with its name and cost in nanoseconds. Without a
        // rack the list is empty.
        if (const APVst3FxNode *node = openRack())
            for (int i = 0; i < node->pluginCount(); ++i)
                costs.append({ node->getPluginInfo(i).name, node->pluginCostNs(i) });
        return costs;
    };
    m_audioLossLog = std::make_unique<AudioLossLog>(std::move(loss));
    // Runs from here until closeEvent stops it, so its hooks must cope with a chain that has not
    // been built yet.
    m_audioLossLog->start();
    m_busListeners = std::make_unique<EncoderBusListeners>(m_audioChain->nodes());
    // Encoders coming to or leaving a bus can change how the input has to be paced, so the chain
    // is told each time.
    m_busListeners->setChangedCallback([this] { m_audioChain->updateInputPacing(); });
    AudioChainWindowBinder::Hooks windows;
    // While the relay client is active the remote is sent the stream's loudness.
    windows.relayActive = [this] { return m_webRemotePairing && m_webRemotePairing->isRelayActive(); };
    windows.monitorDeviceAvailable = [this](bool available) {
        if (m_playerWindow)
            m_playerWindow->setMonitorDeviceAvailable(available);
    };
    // Takes the windows and meter points by pointer, so they must exist already. It has to be
    // ready before the first build, which reaches it through the hooks above.
    m_chainWindows = std::make_unique<AudioChainWindowBinder>(m_audioChain.get(), m_settings,
        m_effectsWindow, m_mixerWindow, m_meterPoints, m_ui->mainLUFSLabel, std::move(windows));
}

void MainWindow::createEffectsAndMixerWindows()
{
    // A child of this window and deleted with it, unlike the mixer window below.
    m_effectsWindow = new EffectsWindow(this);
    m_mixerControls = std::make_unique<MixerControls>(m_settings);
    m_meterPoints = new MeterPoints(this);
    m_ui->mainVUMeter->setAnalysis(m_meterPoints->stream());
    // Made without a parent; the destructor deletes it before the controls and meter points it
    // works with.
    m_mixerWindow = new MixerWindow(m_mixerControls.get(), m_meterPoints);
    m_mixerDocking = new MixerDocking(m_settings, m_mixerWindow, m_playerWindow, m_toolWindows.get(), this);
    // Needs the docking object complete, with the mixer and the player both in place.
    m_mixerDocking->restoreDocking();
}

void MainWindow::connectAudioChainHandlers()
{
    // Connected after the first build, so that the settings window cannot ask for a rebuild before
    // there is a chain.
    if (m_toolWindows->settingsWindow())
        connect(m_toolWindows->settingsWindow(), &SettingsWindow::audioDeviceSettingsChangedSignal, this,
                &MainWindow::setupAudioProcessingChainSlot);
    connect(m_ui->mixerAction, &QAction::triggered, m_mixerDocking, &MixerDocking::showMixerWindow);
    connect(m_ui->effectsAction, &QAction::triggered, this,
        [this] { m_toolWindows->showWindow(m_effectsWindow, true); });
    if (m_playerWindow) {
        connect(m_playerWindow, &PlayerWindow::mixerDockToggled, m_mixerDocking, &MixerDocking::setMixerDocked);
        connect(m_playerWindow, &PlayerWindow::showMixerRequested, m_mixerDocking,
            &MixerDocking::showMixerWindow);
    }
    // The effects window asks for rebuilds through the same slot, so both windows get their
    // failure boxes over themselves.
    connect(m_effectsWindow, &EffectsWindow::audioDeviceSettingsChangedSignal, this,
        &MainWindow::setupAudioProcessingChainSlot);
    m_chainWindows->connectRackRequests();
    connect(m_ui->mainVUMeter, &VUMeterWidget::lufsUpdated, this,
        [this](float lufs) { m_ui->mainLUFSLabel->setText(VUMeterWidget::lufsText(lufs)); });
}

void MainWindow::setupAudioProcessingChainSlot(
    SettingsManager::AudioSettings audioSettings, std::function<void(bool)> callback)
{
    // A failure's box opens over the window that asked.
    auto *senderWidget = qobject_cast<QWidget *>(sender());
    // sender() is null in the direct call from the constructor, and this window is used. The
    // object lives on the stack: the build must be finished with the pointer when it returns.
    MessageBoxPrompts senderPrompts(senderWidget ? senderWidget : this);
    m_audioChain->build(std::move(audioSettings), std::move(callback), &senderPrompts);
}

void MainWindow::on_openRecordingSettingsButton_clicked()
{
    // As with the player's settings request, the page changes when the window could be shown.
    if (m_toolWindows->showWindow(m_toolWindows->settingsWindow(), true))
        m_toolWindows->settingsWindow()->setCurrentPage(SettingsWindow::RecordPage);
}

// ---- menu actions, player requests and settings reactions --------------------

void MainWindow::connectActionsAndReactions()
{
    connect(m_playerWindow, &PlayerWindow::deckTrackStartedOnAir, this,
            [this](const QString &title, const QString &artist) {
                // The RTMP picture follows the deck whatever the song settings say.
                emit rtmpCoverArtChanged(m_playerWindow->currentOnAirCover());
                // Comes after the cover was sent, so stations have the new picture when the new
                // title reaches them.
                m_songTitles->onDeckTrackStartedOnAir(title, artist);
            });
    connect(m_ui->openManualAction, &QAction::triggered, this, [this] {
        openUrl(QUrl(Util::manualUrl(m_settings->miscSettings.languageCode)));
    });
    connect(m_ui->videoTutorialsAction, &QAction::triggered, this,
            [this] { openUrl(QUrl(Util::websiteBaseUrl() + QStringLiteral("/videos/"))); });
    connect(m_ui->exportLogfileAction, &QAction::triggered, this, &MainWindow::exportLogFile);

    connect(m_toolWindows->settingsWindow(), &SettingsWindow::audioDuckingSettingsChangedSignal, m_audioChain.get(),
            &AudioChainService::onDuckingSettingsChanged);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::songFileSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongFileSettingsChanged);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::songAppSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongAppSettingsChanged);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::songURLSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongUrlSettingsChanged);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::songNetworkSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongNetworkSettingsChanged);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::songProtocolSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::applySongProtocolSettings);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::songOrvixPlayerSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onPlayerSongSettingsChanged);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::songWindowTitleSettingsChangedSignal, m_songTitles.get(),
            &SongTitleService::onSongWindowTitleSettingsChanged);
    // The command server picks up new ports or access rules by a restart; clients connected to it
    // have to connect again.
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::remoteAccessSettingsChangedSignal, this,
            [this] { m_network->restart(); });
    // The six pairing signals go straight to the pairing object, which is why setupRelayClient has
    // to run before this method.
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::webRemotePairRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::pair);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::webRemoteOpenPageRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::openPage);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::webRemoteQrLoginRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::requestQrLogin);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::webRemoteQrLoginAnsweredSignal, m_webRemotePairing,
            &WebRemotePairing::answerQrLogin);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::webRemoteQrLoginCancelRequestedSignal, m_webRemotePairing,
            &WebRemotePairing::cancelQrLogin);
    connect(m_toolWindows->settingsWindow(), &SettingsWindow::webRemoteUnpairRequestedSignal, m_webRemotePairing,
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
    // An empty name means that the user cancelled, which is no error and brings no message.
    if (name.isEmpty())
        return;
    if (!FileLogger::copyLogFile(name))
        QMessageBox::warning(this, tr("Warning"),
                             tr("Failed to export log file. Please check folder permissions."));
}

// ---- recording, schedules, notifications and song titles ----

void MainWindow::createBroadcastServices()
{
    // The services made here refer to the stations, which come later. Their hooks look them up
    // when called, so a service must not use such a hook while it is being built.
    SongTitleService::Hooks songHooks;
    songHooks.deliverToStations = [this] {
        for (Station *station : std::as_const(m_stations->stations()))
            m_stations->sendSongToStation(station);
    };
    songHooks.totalListeners = [this] { return m_stations->totalListeners(); };
    m_songTitles = std::make_unique<SongTitleService>(m_settings, m_prompts.get(), std::move(songHooks));
    connect(m_songTitles.get(), &SongTitleService::currentSongChanged, m_ui->currentSongLineEdit,
        &QLineEdit::setText);

    NotificationService::Hooks notificationHooks;
    notificationHooks.currentSong = [this] {
        // Asked at the time of the notification, so a message names the song then playing.
        return m_songTitles->currentSong();
    };
    notificationHooks.webManager = [this] { return m_web->webManager(); };
    notificationHooks.setLastError = [this](const QString &message, int code, LogLevel level) {
        setLastError(message, code, level);
    };
    m_notifications = std::make_unique<NotificationService>(m_settings, std::move(notificationHooks));

    RecordingService::Hooks recordingHooks;
    // The station service decides whether the chain is ready, so recording and streaming go by the
    // same check.
    recordingHooks.chainReady = [this] { return m_stations->checkAudioProcessingChainReady(); };
    // Recording encoders come from the same factory as those of the stations and differ in the
    // purpose passed along.
    recordingHooks.setupEncoder = [this](const QString &name) { return m_stations->clients()->setupEncoder(name, RecordingEncoder); };
    recordingHooks.setRecordingBusEncoder = [this](Encoder *encoder) { m_busListeners->setRecordingBusEncoder(encoder); };
    recordingHooks.recordingChannels = [this] { return m_audioChain->builtRecordingChannels(); };
    recordingHooks.lostInputSeconds = [this] { return m_audioChain->lostInputSeconds(); };
    recordingHooks.sendMail = [this](NotificationType type) { m_notifications->sendMailNotification(type); };
    recordingHooks.requestUrl = [this](NotificationType type) { m_notifications->requestURLNotification(type); };
    // Called just before the recording state changes.
    recordingHooks.lockSettings = [this] { m_broadcastLocks->update(m_isConnectingOrConnected, true); };
    recordingHooks.unlockSettings = [this] { m_broadcastLocks->update(m_isConnectingOrConnected, false); };
    m_recording = std::make_unique<RecordingService>(m_settings, &m_actionErrors, std::move(recordingHooks));
    // The panel works on widgets of the form and does not own them.
    RecordingPanel::Widgets recordingWidgets;
    recordingWidgets.window = this;
    recordingWidgets.infoLabel = m_ui->recordingInfoLabel;
    recordingWidgets.descriptionLabel = m_ui->recordingInfoDescriptionLabel;
    recordingWidgets.pathLabel = m_ui->recordingPathLabel;
    recordingWidgets.startButton = m_ui->startRecordingButton;
    recordingWidgets.stopButton = m_ui->stopRecordingButton;
    m_recordingPanel = std::make_unique<RecordingPanel>(m_recording.get(), recordingWidgets);
    // The window's signal stands for the recording's own: emitting it ends a pending stop.
    connect(this, &MainWindow::recordingStoppedSignal, m_recording.get(), &RecordingService::recordingStopped);

    SchedulerService::Hooks schedulerHooks;
    // The return type is written out so that the list is handed on by reference; a deduced type
    // would return a copy.
    schedulerHooks.stations = [this]() -> const QList<Station *> & { return m_stations->stations(); };
    schedulerHooks.prepareSessionIntro = [this](const QList<Station *> &stations) {
        m_stations->jingles()->prepareSessionIntro(stations);
    };
    // Scheduled stations take the same way on and off air as others, through the station service.
    schedulerHooks.connectStation = [this](Station *station) { m_stations->startConnectingStreamerWidget(station); };
    schedulerHooks.disconnectStations = [this](const QList<Station *> &stations) {
        m_stations->disconnectStreamerWidgets(stations);
    };
    schedulerHooks.startShow = [this](const QString &file) {
        if (m_playerWindow)
            m_playerWindow->startShowPlayback(file);
    };
    schedulerHooks.stopShow = [this] {
        if (m_playerWindow)
            m_playerWindow->stopShowPlayback();
    };
    // Without a player no show counts as playing, so the scheduler needs no check of its own.
    schedulerHooks.isShowPlaying = [this] { return m_playerWindow && m_playerWindow->isShowPlaying(); };
    // Takes the recording service by pointer and is therefore made after it.
    m_scheduler = std::make_unique<SchedulerService>(m_settings, &m_actionErrors, m_recording.get(),
                                                     std::move(schedulerHooks));
}

void MainWindow::on_startRecordingButton_clicked()
{
    m_recording->startRecording();
}

void MainWindow::on_stopRecordingButton_clicked()
{
    // A request, not an immediate stop: the recording service decides when it ends, and
    // isRecordingStopRequested tells that one is pending.
    m_recording->requestRecordingStop();
}

void MainWindow::on_openRecordingFolderButton_clicked()
{
    const QString folder = m_settings->recordSettings.folder;
    // Caught first, since an empty path would otherwise give the message about a missing folder
    // with no name in it.
    if (folder.isEmpty()) {
        QMessageBox::critical(this, tr("Error"), tr("Recording folder is not set"));
        return;
    }
    // The setting runs through qStrftime before it is tested, opened or shown, so the message
    // names the path that was looked for and not the raw setting.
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
    // The shortcut works whatever the button's state, so it checks for itself. A second start is
    // answered by an announcement and leaves the running recording alone.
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
    // The state is asked again after the box: while it was open the recording may have ended or a
    // schedule may have requested the stop, and a second request must not follow.
    if (askConfirmation(tr("Stop Recording"), tr("Do you really want to stop the recording?"),
                        tr("Stop Recording"), m_settings->recordSettings.confirmStopRecording)
        && isRecording() && !m_recording->isRecordingStopRequested())
        m_recording->requestRecordingStop();
}

void MainWindow::oldRecordingShortcutPressed()
{
    // Builds the key names as the platform writes them, so the message agrees with the hints in
    // the tooltips.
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
    // Collects what the stations need from the rest of the program. The station service gets
    // functions instead of the windows, so a missing player or mixer is dealt with in the hooks
    // and not there.
    StationService::Hooks hooks;
    hooks.clients.audioProcessor = [this] { return m_audioHost.processor(); };
    hooks.clients.announceOnAirCover = [this] {
        // Without a player an empty image is sent, which still answers the request.
        emit rtmpCoverArtChanged(m_playerWindow ? m_playerWindow->currentOnAirCover() : QImage());
    };
    hooks.clients.exitNow = [](int code) { StartupSequence::exitNow(code); };
    // Keeps the server's pointer so that the chain's link hooks find it. The chain asks for the
    // connection and sets the source node through it.
    hooks.link.attachToChain = [this](OrvixSourceServer *server) { m_orvixSourceServer = server; };
    hooks.link.clientStatus = [this](bool connected, const QString &codec, int bitrate, int sampleRate,
                                     int channels) {
        if (m_mixerWindow)
            m_mixerWindow->setOrvixLinkStatus(connected, codec, bitrate, sampleRate, channels);
        // The chain is told even when there is no mixer window to show the state.
        m_audioChain->setLinkClientConnected(connected);
    };
    // A title from the link takes the same path as one typed into the song field.
    hooks.link.songTitle = [this](const QString &song) { m_songTitles->updateSong(song); };
    // configured is the caller's own value and is passed on by reference, so a change made to it
    // here reaches the caller.
    hooks.link.applyPortFallback = [this](quint16 bound, int &configured, const QString &title,
                                          const QString &text) {
        PortFallback::applyPortFallback(this, m_settings, bound, configured, title, text);
    };
    hooks.link.adoptBoundPort = [this](quint16 bound, int &configured, const QString &text) {
        return PortFallback::adoptBoundPort(m_settings, bound, configured, text);
    };
    hooks.link.refreshPort = [this] {
        if (m_toolWindows->settingsWindow())
            m_toolWindows->settingsWindow()->refreshOrvixLinkPortSlot();
    };
    hooks.link.setLinkChannelVisible = [this](bool visible) {
        if (m_mixerWindow)
            m_mixerWindow->setOrvixLinkChannelVisible(visible);
    };
    hooks.chainReady = [this] {
        // All three nodes are needed: the mixer and the signal sinks of both buses. Null pointers
        // mean that no chain has been built.
        return audioChainNodes().mixer && audioChainNodes().streamingSignalSink && audioChainNodes().recordingSignalSink;
    };
    hooks.registerStreamingBusEncoder = [this](Encoder *encoder) { m_busListeners->registerStreamingBusEncoder(encoder); };
    hooks.unregisterStreamingBusEncoder = [this](Encoder *encoder) { m_busListeners->unregisterStreamingBusEncoder(encoder); };
    // Looked up at each call, since a rebuild of the chain can put another node in its place.
    hooks.jingleSource = [this] { return audioChainNodes().jingleSource; };
    hooks.setOtherAudioMutedForJingle = [this](bool muted) { m_audioChain->monitorRouting()->setOtherAudioMutedForJingle(muted); };
    hooks.currentSong = [this] { return m_songTitles->currentSong(); };
    hooks.sendMailNotification = [this](NotificationType type, Station *station) {
        m_notifications->sendMailNotification(type, station);
    };
    hooks.requestURLNotification = [this](NotificationType type, Station *station) {
        m_notifications->requestURLNotification(type, station);
    };
    hooks.isOnAir = [this] { return m_isConnectingOrConnected; };
    hooks.setOnAir = [this](bool onAir) {
        // The flag is set before the locks are synchronised, because they read it. Going on air
        // locks the settings at once this way and not up to 500 ms later with the poll.
        m_isConnectingOrConnected = onAir;
        m_ui->updateSongButton->setEnabled(onAir);
        syncBroadcastLocks();
    };
    hooks.recordingStatus = [this] { return m_recording->recordingStatus(); };
    hooks.isRecordingStopPending = [this] { return m_recording->isRecordingStopRequested(); };
    // Goes through the button's slot, so automatic and manual starts do not differ.
    hooks.startRecording = [this] { on_startRecordingButton_clicked(); };
    hooks.requestRecordingStop = [this] { m_recording->requestRecordingStop(); };
    hooks.startSongSources = [this] { m_songTitles->startSongSources(); };
    hooks.stopSongSources = [this] { m_songTitles->stopSongSources(); };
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
    // The scheduler holds shows that wait for their stations; the station service tells it through
    // these three hooks when something about those stations has changed.
    hooks.updatePendingShowStart = [this] { m_scheduler->updatePendingShowStart(); };
    hooks.resolvePendingShowStart = [this] { m_scheduler->resolvePendingShowStart(); };
    hooks.dropPendingShowStations = [this](const QList<Station *> &stations) {
        m_scheduler->dropPendingShowStations(stations);
    };
    hooks.showStationManager = [this] { m_toolWindows->showWindow(m_toolWindows->streamerWindow(), true); };
    hooks.showServerManager = [this] { m_toolWindows->showWindow(m_toolWindows->serverWindow(), true); };
    hooks.showEncoderManager = [this] { m_toolWindows->showWindow(m_toolWindows->encoderWindow(), true); };
    hooks.showNoServersMessageBox = [this] { showNoServersMessageBox(); };
    // askFlag is a reference into the settings and is handed on as such; a copy would lose the
    // user's choice not to be asked again.
    hooks.askConfirmation = [this](const QString &title, const QString &text, const QString &confirmText,
                                   bool &askFlag) { return askConfirmation(title, text, confirmText, askFlag); };
    hooks.readSecretsAgain = [this] { m_keyringNotice->readAgainQuietly(); };
    // Needs the keyring notice and the hooks complete. This window is its parent, so it has no
    // delete in the destructor.
    m_stations = new StationService(m_settings, &m_actionErrors, this, m_prompts.get(), std::move(hooks), this);
    // The stations react to the same signal as the server manager; the two do not depend on each
    // other's order.
    connect(m_keyringNotice, &KeyringNotice::secretsReadAgainSignal, m_stations, &StationService::secretsReadAgain);
    StationTableView::Widgets widgets;
    widgets.window = this;
    widgets.table = m_ui->streamerTable;
    widgets.goLiveButton = m_ui->goLiveButton;
    widgets.goOfflineButton = m_ui->goOfflineButton;
    widgets.afterStations = {m_ui->currentSongLineEdit,         m_ui->updateSongButton,
                             m_ui->startRecordingButton,        m_ui->stopRecordingButton,
                             m_ui->openRecordingFolderButton,   m_ui->openRecordingSettingsButton,
                             m_ui->recordingInfoLabel};
    m_stationTableView = std::make_unique<StationTableView>(m_stations->table(), m_settings, std::move(widgets));
    connect(m_stations, &StationService::liveButtonsChanged, this, [this] {
        // Both buttons are set in one call from the service's current answer, so the signal needs
        // to carry no state.
        Util::setEnabledMovingFocus(m_ui->goLiveButton, m_stations->canGoLive(), m_ui->goOfflineButton,
                                    m_stations->canGoOffline());
    });
    connect(m_stations, &StationService::announcementRequested, this,
            [this](const QString &text) { announceForAccessibility(this, text, Announcer::Polite); });
    connect(m_stations, &StationService::noticeRequested, this,
            [this](int icon, const QString &title, const QString &text) {
                // The icon travels as a plain number, so the service does not need the widget
                // type; here it becomes one again.
                Util::showNotice(this, QMessageBox::Icon(icon), title, text, QString(), {});
            });
    connect(this, &MainWindow::rtmpCoverArtChanged, m_stations->clients(),
            &StationClientFactory::rtmpCoverArtChanged);
    // Comes last, when m_stations and the connections above are in place for whatever the server's
    // start calls.
    m_stations->link()->setupLinkServer();
}

void MainWindow::on_goLiveButton_clicked()
{
    // Going live does not depend on the answer: goLive follows in the same call. Passwords that
    // become readable later reach the stations through the signal connected in setupStations.
    m_keyringNotice->retry();
    m_stations->goLive();
}

void MainWindow::on_goOfflineButton_clicked()
{
    m_stations->goOffline();
}

bool MainWindow::askConfirmation(const QString &title, const QString &text, const QString &confirmText,
                                 bool &askFlag)
{
    // With the question switched off the answer is yes, without a box.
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
    // Closing the box or pressing Escape does not yield this button and counts as no.
    const bool confirmed = box.clickedButton() == confirm;
    // The tick counts together with a yes. If it also counted with a no, later calls would go
    // ahead unasked although the user had just refused. It is saved at once, so it holds even if
    // the program does not close normally.
    if (confirmed && dontAsk->isChecked()) {
        askFlag = false;
        m_settings->saveToFile();
        // The settings window shows the same choice as a check box and would otherwise display the
        // old one.
        if (m_toolWindows->settingsWindow())
            m_toolWindows->settingsWindow()->refreshConfirmationCheckBoxes();
    }
    return confirmed;
}

// Monitor selection, cue and jingle muting.

void MainWindow::connectMonitorAndCueHandlers()
{
    // Runs as a hook of the chain build, so it can be called many times for one player window.
    MonitorRouting *routing = m_audioChain->monitorRouting();
    // The jingle node may be missing. Its signal is queued, so the end of the jingle is handled
    // from this thread's event loop and not inside the node's own call.
    if (APFileSourceNode *jingle = m_audioChain->nodes().jingleSource)
        connect(jingle, &APFileSourceNode::playbackFinished, this,
                [this] { m_stations->jingles()->sessionJingleFinished(); }, Qt::QueuedConnection);
    m_chainWindows->connectMonitorSelection();
    if (m_playerWindow) {
        // The player outlives the builds, so the earlier connections go first. After three builds
        // a cue change would otherwise reach the routing three times.
        disconnect(m_playerWindow, &PlayerWindow::deckCueChanged, routing, nullptr);
        disconnect(m_playerWindow, &PlayerWindow::soundboardCueChanged, routing, nullptr);
        disconnect(m_playerWindow, &PlayerWindow::previewCueChanged, routing, nullptr);
        // Decks pass their own number, the sound board passes 2 and the preview 3. releaseCue in
        // createAudioChain reads the same numbers, so both places have to change together.
        connect(m_playerWindow, &PlayerWindow::deckCueChanged, routing,
                [routing](int deck, bool on) { routing->onCueChanged(deck, on); });
        connect(m_playerWindow, &PlayerWindow::soundboardCueChanged, routing,
                [routing](bool on) { routing->onCueChanged(2, on); });
        connect(m_playerWindow, &PlayerWindow::previewCueChanged, routing,
                [routing](bool on) { routing->onCueChanged(3, on); });
    }
}

// ---- web remote: its state and pushes, the relay client and pairing ----

void MainWindow::setupWebRemoteHub()
{
    // The hooks give the service its view of the program; it reads through them when it needs a
    // value, so nothing has to be pushed from here when a value changes.
    WebRemoteService::Hooks hooks;
    hooks.statusDocument = [this] { return m_commandDispatcher->statusDocuments().buildStatusJson(); };
    hooks.stationsDocument = [this] { return m_commandDispatcher->statusDocuments().stationStatusJson(true); };
    hooks.windowTitle = [this] { return windowTitle(); };
    // The status is a number, of which 2 stands for a scheduled recording here.
    hooks.recordingScheduled = [this] { return m_recording->recordingStatus() == 2; };
    hooks.recordingView = [this] { return infoLabelWord(m_settings->recordSettings.infoLabelType); };
    hooks.mixerChannels = [this] {
        // The master channel has no meter the remote shows.
        QList<WebRemoteService::MixerChannel> rows;
        for (const WebRemoteChannel &row : webRemoteChannels()) {
            WebRemoteService::MixerChannel channel{row.key, row.word};
            // Without a mixer window the channel is still listed, marked as not available, so the
            // remote keeps its rows.
            channel.available = m_mixerWindow && m_mixerWindow->isChannelAvailable(row.word);
            channel.meter = m_commandTarget->meterForChannel(row.word);
            channel.monitor = m_commandTarget->monitorSwitchForChannel(row.word);
            rows.append(channel);
        }
        return rows;
    };
    hooks.streamGain = [this] { return m_commandTarget->gainControlForChannel(QStringLiteral("STREAM")); };
    hooks.crossFaderAvailable = [this] {
        return m_mixerWindow && m_mixerWindow->isCrossFaderAvailable();
    };
    hooks.playerWidgets = [this]() -> std::optional<WebRemoteService::PlayerWidgets> {
        // No value tells the service that there is no player. The state and deck hooks below use
        // the player without a check, so this has to be asked before them.
        if (!m_playerWindow)
            return std::nullopt;
        DeckWidget *a = m_playerWindow->deckA();
        DeckWidget *b = m_playerWindow->deckB();
        SoundboardWidget *pads = m_playerWindow->soundboard();
        // Hands out pointers to the player's own objects, which are valid for as long as the
        // player window lives.
        return WebRemoteService::PlayerWidgets{a->deck(), b->deck(), pads->board(),
                                               a->vuMeter()->levels(), b->vuMeter()->levels(),
                                               pads->vuMeter()->levels()};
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
        // An order other than Shuffle is sent as "sequential".
        state.showOrder = player->showOrderIndex() == PlayerWindow::Shuffle ? QStringLiteral("shuffle")
                                                                             : QStringLiteral("sequential");
        const int end = player->showEndActionIndex();
        // The two named actions have their own words, and whatever else the index holds is sent as
        // "repeat". A new end action needs its own case or the remote will show the wrong one.
        state.showEnd = end == PlayerWindow::StopShow                ? QStringLiteral("stop")
                        : end == PlayerWindow::StopAndDisconnect ? QStringLiteral("disconnect")
                                                                 : QStringLiteral("repeat");
        const int mode = player->autoCrossfadeModeIndex();
        // Built the same way, with "off" for a mode that none of the three tests matches.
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
        // The same limit as for the pages the remote fetches, so it can ask for the library in
        // pieces of a size that is accepted.
        state.libraryBatch = kRemotePageMaxCount;
        state.soundboardRevision = player->soundboardRevision();
        return state;
    };
    const auto panelOf = [this](const Deck *deck) {
        // A deck that is not deck A is taken for deck B; there is no third answer, so only decks
        // of this player may be passed.
        return deck == m_playerWindow->deckA()->deck() ? m_playerWindow->deckA() : m_playerWindow->deckB();
    };
    hooks.deckUid = [this, panelOf](const Deck *deck) { return m_playerWindow->loadedUidForDeck(panelOf(deck)); };
    hooks.canRemoteLoadDeck = [this, panelOf](const Deck *deck) {
        return m_playerWindow->canRemoteLoadDeck(panelOf(deck));
    };
    hooks.waveformColumns = [](const Deck *deck) { return deckWaveformColumnCount(deck); };
    hooks.schedulerRevision = [this] { return m_scheduler->schedulerRevision(); };
    // Takes the router from the network control, so that has to exist; the relay client made next
    // takes this service in turn.
    m_webRemote = new WebRemoteService(m_network->router(), m_settings, m_meterPoints->stream()->levels(),
                                       QLatin1String(kVersion), std::move(hooks), this);
    // Sets the loudness reading at start; afterwards the handler in connectToolWindows follows the
    // setting.
    m_ui->mainVUMeter->setLufsEnabled(m_settings->miscSettings.showShortTermLUFS);
}

void MainWindow::setupRelayClient()
{
    WebRemotePairing::Hooks hooks;
    hooks.showView = [this](const WebRemotePairing::PageView &view) {
        // The settings window shows the pairing page. Without it the view is dropped.
        if (m_toolWindows->settingsWindow())
            m_toolWindows->settingsWindow()->setWebRemoteViewSlot(view);
    };
    // Questions raised from the settings page open over the settings window, while m_prompts opens
    // them over this one.
    hooks.settingsPrompts = m_settingsWindowPrompts.get();
    // A child of this window, but the destructor deletes it by hand, since it must go before the
    // service it uses.
    m_webRemotePairing = new WebRemotePairing(m_webRemote, m_settings, m_prompts.get(),
                                              m_meterPoints->stream()->levels(),
                                              QLatin1String(kVersion), std::move(hooks), this);
    // Started after the member is set: hooks such as relayActive and the retry of the tool windows
    // go through m_webRemotePairing.
    m_webRemotePairing->start();
}
