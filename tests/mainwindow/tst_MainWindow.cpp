#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "ModalAnswerer.h"
#include "audio/PortAudioWrapper.h"
#include "audio/PortMIDIWrapper.h"
#include "TestGuard.h"
#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowTray.h"
#include "audio/AudioProcessorHost.h"
#include "widgets/ToolBarFit.h"
#include "audio/DeviceSetup.h"
#include "mainwindow/StartupSequence.h"
#include "player/PlayerWindow.h"
#include "player/ShowFiles.h"
#include "remote/NetworkCommandServer.h"
#include "settings/SettingsManager.h"
#include "ui_MainWindow.h"

#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// The main window's form, title, closing, relaunching and configuration
// export and import, each on a fresh instance directory.
class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }

    MainWindow *makeWindow(const std::function<void(QSettings &)> &prepare = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // Every window starts from its own file: the store is process-wide.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            // A key missing from the file keeps what the store held before.
            ini.setValue("MiscSettings/confirmOnCloseMode", 1);
            // No update check against the real site.
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("MiscSettings/minimizeToTray", false);
            ini.setValue("MiscSettings/customWindowTitle", "");
            ini.setValue("MiscSettings/uiScalePercent", 100);
            ini.setValue("MiscSettings/themeName", "dark");
            ini.setValue("MiscSettings/languageCode", "system");
            if (prepare)
                prepare(ini);
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        return m_window.get();
    }
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A named show with unsaved changes: the case in which closing asks.
    void markNamedShowUnsaved(MainWindow *window)
    {
        const QString show = m_dir->filePath("unsaved.ovs");
        QFile file(show);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"tracks\": []}");
        file.close();
        QVERIFY(window->playerWindow()->showFiles()->loadShowFromFile(show));
        window->playerWindow()->setShowModified(true);
    }
    static QStringList entries(const QMenu *menu)
    {
        QStringList list;
        for (const QAction *action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    }

private slots:
    void initTestCase()
    {
        m_midi.addDevice("Pad", "ALSA", true, false);
        DeviceSetup::setMidiBackend(&m_midi);
        m_audio.addDevice("ALSA", "Mic", 2, 0, {44100, 48000}, {});
        m_audio.addDevice("ALSA", "Speakers", 0, 2, {}, {44100, 48000});
        DeviceSetup::setAudioBackend(&m_audio);
        AppLook::loadFonts();
        AppLook::applyColorScheme("dark");
    }

    void cleanup()
    {
        if (m_window && !m_window->isClosed()) {
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
        }
        m_window.reset();
        m_dir.reset();
        // A close ends with a queued exit of the event loop; once it has run,
        // no nested loop (a message box) would run any more until a main loop
        // has started and ended again.
        QCoreApplication::processEvents();
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void actionsCarryTheirTextsTipsShortcutsAndIcons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iconText");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("hasIcon");
        QTest::newRow("import") << "importConfigAction" << "&Import config file..." << "" << "" << "" << false;
        QTest::newRow("export") << "exportConfigAction" << "&Export config file..." << "" << "" << "" << false;
        QTest::newRow("instance") << "createInstanceDirectoryAction" << "Create instance &directory..." << ""
                                  << "" << "" << false;
        QTest::newRow("settings") << "mainSettingsAction" << "&Main Settings" << "Main\nSettings"
                                  << "Open Settings" << "Ctrl+," << true;
        QTest::newRow("servers") << "serverManagerAction" << "Se&rver Manager" << "Server\nManager"
                                 << "Open Server Manager" << "" << true;
        QTest::newRow("encoders") << "encoderManagerAction" << "&Encoder Manager" << "Encoder\nManager"
                                  << "Open Encoder Manager" << "" << true;
        QTest::newRow("stations") << "streamerManagerAction" << "S&tation Manager" << "Station\nManager"
                                  << "Open Station Manager" << "" << true;
        QTest::newRow("effects") << "effectsAction" << "Audio &Effects" << "Audio\nEffects"
                                 << "Open Audio Effects" << "Ctrl+E" << true;
        QTest::newRow("mixer") << "mixerAction" << "Audio &Mixer" << "Audio\nMixer" << "Open Audio Mixer"
                               << "Ctrl+M" << true;
        QTest::newRow("player") << "playerAction" << "Audio &Player" << "Audio\nPlayer" << "Open File Player"
                                << "Ctrl+P" << true;
        QTest::newRow("manual") << "openManualAction" << "Open &Manual" << "" << "" << "" << false;
        QTest::newRow("videos") << "videoTutorialsAction" << "&Video Tutorials" << "" << "" << "" << false;
        QTest::newRow("updates") << "checkForUpdatesAction" << "Check for &updates..." << "" << "" << "" << false;
        QTest::newRow("scheduler") << "schedulerAction" << "S&cheduler Manager" << "Scheduler\nManager"
                                   << "Open Scheduler" << "" << true;
        QTest::newRow("log") << "exportLogfileAction" << "Export &log file..." << "" << "" << "" << false;
        QTest::newRow("credits") << "creditsAndLicensesAction" << "Open Source &Licenses" << "" << "" << ""
                                 << false;
    }
    void actionsCarryTheirTextsTipsShortcutsAndIcons()
    {
        QFETCH(QString, name);
        MainWindow *window = makeWindow();
        auto *action = window->findChild<QAction *>(name);
        QVERIFY(action);
        QFETCH(QString, text);
        QFETCH(QString, iconText);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcut);
        QFETCH(bool, hasIcon);
        QCOMPARE(action->text(), text);
        if (!iconText.isEmpty())
            QCOMPARE(action->iconText(), iconText);
        if (!toolTip.isEmpty())
            QCOMPARE(action->toolTip(), toolTip);
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
        QCOMPARE(!action->icon().isNull(), hasIcon);
        if (hasIcon)
            QVERIFY(!action->icon().pixmap(20, 20).isNull());
        QVERIFY(action->isEnabled());
        QVERIFY(!action->isCheckable());
        QCOMPARE(action->parent(), window);
    }

    void menusAndToolbarListTheirEntriesInOrder()
    {
        MainWindow *window = makeWindow();
        Ui::MainWindow *ui = window->form();
        QCOMPARE(window->objectName(), QString("MainWindow"));
        QCOMPARE(window->maximumHeight(), 1399);
        QList<QString> menus;
        for (QAction *action : ui->menuBar->actions())
            menus << action->menu()->objectName();
        QCOMPARE(menus, QList<QString>({"fileMenu", "menuSettings", "menuAudio", "menuHelp"}));
        QCOMPARE(ui->fileMenu->title(), QString("&File"));
        QCOMPARE(ui->menuAudio->title(), QString("&Tools"));
        QCOMPARE(entries(ui->fileMenu),
                 QStringList({"Check for &updates...", "-", "Export &log file...", "&Export config file...",
                              "&Import config file...", "-", "Create instance &directory..."}));
        QCOMPARE(entries(ui->menuSettings), QStringList({"&Main Settings", "S&tation Manager", "Se&rver Manager",
                                                         "&Encoder Manager", "S&cheduler Manager"}));
        QCOMPARE(entries(ui->menuAudio), QStringList({"Audio &Effects", "Audio &Mixer", "Audio &Player"}));
        QCOMPARE(entries(ui->menuHelp),
                 QStringList({"Open &Manual", "&Video Tutorials", "-", "Open Source &Licenses"}));

        QToolBar *bar = ui->toolBar;
        QCOMPARE(bar->windowTitle(), QString("toolBar"));
        QVERIFY(!bar->isMovable());
        QVERIFY(!bar->isFloatable());
        QCOMPARE(bar->iconSize(), QSize(20, 20));
        QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
        QStringList toolEntries;
        for (QAction *action : bar->actions())
            toolEntries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(toolEntries, QStringList({"-", "mainSettingsAction", "-", "playerAction", "-", "schedulerAction",
                                           "-", "streamerManagerAction", "-", "serverManagerAction", "-",
                                           "encoderManagerAction", "-", "effectsAction", "-", "mixerAction",
                                           "-"}));
        for (QAction *action : bar->actions()) {
            if (!action->isSeparator())
                QCOMPARE(bar->widgetForAction(action)->font().pixelSize(), 11);
        }
        QVERIFY(window->toolBarFit()->minimumWidth() > 0);
    }

    void centralWidgetsHoldTheirTextsAndStartStates()
    {
        MainWindow *window = makeWindow();
        Ui::MainWindow *ui = window->form();
        QCOMPARE(ui->centralwidget->minimumWidth(), 727);
        QCOMPARE(ui->streamingGroupBox->title(), QString("Streaming"));
        QCOMPARE(ui->goLiveButton->text(), QString("  Connect all"));
        QCOMPARE(ui->goLiveButton->accessibleName(), QString("Connect all stations"));
        QCOMPARE(ui->goLiveButton->iconSize(), QSize(24, 24));
        QCOMPARE(ui->goLiveButton->minimumHeight(), 48);
        QVERIFY(!ui->goOfflineButton->isEnabled());
        QVERIFY(!ui->updateSongButton->isEnabled());
        QVERIFY(!ui->stopRecordingButton->isEnabled());
        QCOMPARE(ui->streamerTable->accessibleName(), QString("Stations"));
        QCOMPARE(ui->streamerTable->property("accessibleAsGroup").toBool(), true);
        QCOMPARE(ui->streamerTable->columnCount(), 1);
        // Filled at start: at least one station.
        QCOMPARE(ui->streamerTable->rowCount(), 1);
        QVERIFY(!ui->streamerTable->showGrid());
        QCOMPARE(ui->streamerTable->minimumSize(), QSize(450, 125));
        QCOMPARE(ui->recordingGroupBox->title(), QString("Recording"));
        QCOMPARE(ui->recordingInfoLabel->text(), QString("Not recording"));
        QCOMPARE(ui->recordingInfoLabel->cursor().shape(), Qt::PointingHandCursor);
        // The form's "Recording to:" is cleared at start until a recording runs.
        QCOMPARE(ui->recordingPathLabel->text(), QString());
        QCOMPARE(ui->openRecordingFolderButton->toolTip(), QString("Open recording folder"));
        QCOMPARE(ui->openRecordingSettingsButton->accessibleName(), QString("Open recording settings"));
        QCOMPARE(ui->vuMeterLayout->title(), QString("Stream Volume"));
        QCOMPARE(ui->mainLUFSLabel->text(), QString("-20 LUFS"));
        QCOMPARE(ui->mainLUFSLabel->toolTip(), QString("Short Term LUFS"));
        QCOMPARE(ui->mainVUMeter->accessibleName(), QString("Stream level meter"));
        // Stereo with its scale once the window is built; the meter sizes itself.
        QCOMPARE(ui->mainVUMeter->meterStyle(), 2);
        QVERIFY(ui->allListenersLabel->isHidden());
        QVERIFY(ui->allListenersCountLabel->isHidden());
    }

    void buttonTipsNameTheirShortcuts()
    {
        MainWindow *window = makeWindow();
        Ui::MainWindow *ui = window->form();
        const auto native = [](const char *keys) {
            return QKeySequence(QString::fromLatin1(keys)).toString(QKeySequence::NativeText);
        };
        QCOMPARE(ui->goLiveButton->toolTip(), "Connect all Stations (" + native("Ctrl+Shift+C") + ")");
        QCOMPARE(ui->goOfflineButton->toolTip(), "Disconnect all Stations (" + native("Ctrl+Shift+D") + ")");
        // No tool tip of its own: the trimmed text stands in.
        QCOMPARE(ui->startRecordingButton->toolTip(), "Start recording (" + native("Ctrl+Shift+R") + ")");
        QCOMPARE(ui->stopRecordingButton->toolTip(), "Stop recording (" + native("Ctrl+Shift+S") + ")");
        QStringList keys;
        for (const QShortcut *shortcut : window->findChildren<QShortcut *>(Qt::FindDirectChildrenOnly)) {
            QCOMPARE(shortcut->context(), Qt::WindowShortcut);
            keys << shortcut->key().toString();
        }
        QCOMPARE(keys, QStringList({"Ctrl+Shift+C", "Ctrl+Shift+D", "Ctrl+Shift+R", "Ctrl+Shift+S", "Ctrl+R"}));
    }

    void titleIsTheVersionOrTheCustomTextWithTheTrayFollowing()
    {
        MainWindow *window = makeWindow([](QSettings &ini) { ini.setValue("MiscSettings/customWindowTitle", "  "); });
        // Blanks only are used as they are.
        QCOMPARE(window->windowTitle(), QString("  "));
        QCOMPARE(window->tray()->icon()->toolTip(), QString("  "));
        store()->miscSettings.customWindowTitle.clear();
        window->updateWindowTitle();
        QCOMPARE(window->windowTitle(), QString("ORVIX 1.5.0"));
        QCOMPARE(window->tray()->icon()->toolTip(), QString("ORVIX 1.5.0"));
        const QStringList tray = entries(window->tray()->menu());
        QCOMPARE(tray, QStringList({"Show", "Quit"}));
    }

    void audioProcessorRunsOnItsOwnTimeCriticalThread()
    {
        MainWindow *window = makeWindow();
        QThread *thread = window->audioProcessorThread();
        QVERIFY(thread);
        QCOMPARE(thread->objectName(), QString("Audio Processor Thread"));
        QVERIFY(thread->isRunning());
        QCOMPARE(thread->priority(), QThread::TimeCriticalPriority);
    }

    void closeAsksByModeAndState_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<int>("recording");
        QTest::addColumn<QString>("question");
        QTest::newRow("never, although live") << 0 << true << 1 << "";
        QTest::newRow("while live, idle") << 1 << false << 0 << "";
        QTest::newRow("while live, recording") << 1 << false << 1 << "Recording";
        QTest::newRow("while live, both") << 1 << true << 1 << "Streaming";
        QTest::newRow("while live, scheduled recording") << 1 << false << 2 << "";
        QTest::newRow("always, idle") << 2 << false << 0 << "Close ORVIX";
        QTest::newRow("always, streaming") << 2 << true << 0 << "Streaming";
    }
    void closeAsksByModeAndState()
    {
        QFETCH(int, mode);
        QFETCH(bool, streaming);
        QFETCH(int, recording);
        QFETCH(QString, question);
        MainWindow *window = makeWindow(
            [mode](QSettings &ini) { ini.setValue("MiscSettings/confirmOnCloseMode", mode); });
        window->setStationsActive(streaming);
        window->setRecordingState(recording);
        ModalAnswerer answerer({"Yes, close ORVIX"});
        window->close();
        QCOMPARE(answerer.titles, question.isEmpty() ? QStringList() : QStringList({question}));
        QVERIFY(window->isClosed());
        if (question == "Close ORVIX")
            QCOMPARE(answerer.texts.first(), QString("Do you really want to close ORVIX?"));
    }

    void answeringNoKeepsEverythingAndSavesNothing()
    {
        MainWindow *window = makeWindow([](QSettings &ini) { ini.setValue("MiscSettings/confirmOnCloseMode", 2); });
        const QByteArray before = readAll(store()->getPath());
        store()->miscSettings.customWindowTitle = "changed in memory";
        ModalAnswerer answerer({"No, keep ORVIX running"});
        QVERIFY(!window->close());
        QVERIFY(!window->isClosed());
        QVERIFY(window->audioProcessorThread()->isRunning());
        QCOMPARE(readAll(store()->getPath()), before);
    }

    void acceptedCloseStoresGeometryAndStopsTheAudioThread()
    {
        MainWindow *window = makeWindow();
        window->setGeometry(40, 50, 800, 600);
        const QRect geometry = window->geometry();
        QPointer<QThread> thread = window->audioProcessorThread();
        QVERIFY(window->close());
        QVERIFY(window->isClosed());
        QVERIFY(!thread);
        QSettings ini(store()->getPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("MiscSettings/windowGeometry").toRect(), geometry);
    }

    void quitRequestDuringTheQuestionStartsNoSecondClose()
    {
        MainWindow *window = makeWindow([](QSettings &ini) { ini.setValue("MiscSettings/confirmOnCloseMode", 2); });
        ModalAnswerer answerer({"No, keep ORVIX running", "Yes, close ORVIX"});
        int quitsSeen = 0;
        answerer.setWhileOpen([&quitsSeen](const QString &) {
            if (quitsSeen++ == 0) {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
            }
        });
        QVERIFY(!window->close());
        QCOMPARE(answerer.titles.size(), 1);
        // Outside a close, a quit request becomes a close with its question.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(qApp, &quit);
        QCOMPARE(answerer.titles.size(), 2);
        QVERIFY(window->isClosed());
    }

    void cancelledUnsavedShowKeepsTheWindowOpen()
    {
        MainWindow *window = makeWindow();
        markNamedShowUnsaved(window);
        ModalAnswerer answerer({"Cancel"});
        QVERIFY(!window->close());
        QCOMPARE(answerer.titles, QStringList({"Unsaved Show Changes"}));
        QVERIFY(!window->isClosed());
    }

    void threadWaitsOnExitAreBounded()
    {
        QThread stuck;
        stuck.setObjectName("stuck");
        QObject worker;
        worker.moveToThread(&stuck);
        std::atomic<bool> release = false;
        std::atomic<bool> running = false;
        stuck.start();
        QMetaObject::invokeMethod(&worker, [&release, &running] {
            running = true;
            while (!release)
                QThread::msleep(5);
        });
        QTRY_VERIFY(running);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!AudioProcessorHost::stopThread(&stuck, 50));
        QVERIFY(clock.elapsed() < 2000);
        release = true;
        QVERIFY(AudioProcessorHost::stopThread(&stuck, 5000));
        worker.moveToThread(QThread::currentThread());
    }

    void toolbarButtonsShareTheSpareWidth()
    {
        MainWindow *window = makeWindow();
        QToolBar *bar = window->form()->toolBar;
        // Out of the window's layout, so that only the test sets its width.
        window->removeToolBar(bar);
        bar->show();
        // Four buttons, as in a narrow layout.
        const QList<QAction *> actions = bar->actions();
        int kept = 0;
        for (QAction *action : actions) {
            if (!action->isSeparator() && ++kept > 4)
                bar->removeAction(action);
        }
        window->toolBarFit()->measureMinimumWidth();
        const int hint = bar->layout()->sizeHint().width();
        bar->setMinimumWidth(0);
        bar->resize(hint + 30, bar->height());
        window->toolBarFit()->fitButtons();
        int index = 0;
        for (QAction *action : bar->actions()) {
            if (action->isSeparator())
                continue;
            auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
            QCOMPARE(button->minimumWidth(), button->sizeHint().width() + 7 + (index < 2 ? 1 : 0));
            ++index;
        }
        QCOMPARE(index, 4);
        bar->resize(hint - 10, bar->height());
        window->toolBarFit()->fitButtons();
        QCOMPARE(bar->minimumWidth(), std::max(hint, window->toolBarFit()->minimumWidth()));
    }

    void relaunchArgumentsDropNewConfigAndCarryOneRelaunch_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("passed");
        QTest::newRow("plain") << QStringList({"/bin/orvix"}) << QStringList({"--relaunch"});
        QTest::newRow("new config") << QStringList({"/bin/orvix", "-n", "-d", "/srv/a b"})
                                    << QStringList({"-d", "/srv/a b", "--relaunch"});
        QTest::newRow("relaunched before") << QStringList({"/bin/orvix", "--relaunch", "-relaunch", "--new-config",
                                                           "--config", "x.ini", "--relaunch"})
                                           << QStringList({"--config", "x.ini", "--relaunch"});
    }
    void relaunchArgumentsDropNewConfigAndCarryOneRelaunch()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, passed);
        QCOMPARE(MainWindow::relaunchArguments(given), passed);
    }

    void relaunchedProcessInheritsNoDescriptorsAndCloseFollows()
    {
        MainWindow *window = makeWindow();
        // A stand-in for the program that records what it was given.
        const QString record = m_dir->filePath("record");
        const QString standIn = m_dir->filePath("standin.py");
        {
            QFile script(standIn);
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Descriptors above the standard streams, less the one the listing used.
            script.write(QStringLiteral(
                             "#!/usr/bin/python3\nimport os, sys\nextra = []\n"
                             "for f in os.listdir('/proc/self/fd'):\n"
                             "    try:\n        t = os.readlink('/proc/self/fd/' + f)\n    except OSError:\n        continue\n"
                             "    if int(f) > 2: extra.append(f + '=' + t)\n"
                             "std = [os.readlink('/proc/self/fd/%d' % i) for i in range(3)]\n"
                             "open(%1, 'w').write('\\n'.join(sys.argv[1:]) + '\\n--\\n' + ' '.join(std) + '\\n' + ' '.join(extra))\n")
                             .arg("'" + record + "'")
                             .toUtf8());
        }
        QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        window->setRelaunchProgram(standIn);
        // The command port is given up before the new instance wants it.
        QVERIFY(window->commandServer()->start(40000 + (QCoreApplication::applicationPid() % 20000), "Local only"));
        const quint16 commandPort = window->commandServer()->boundPort();
        // A descriptor that would be inherited without care.
        const int leaky = ::open("/dev/null", O_RDONLY);
        QVERIFY(leaky > 2);
        window->relaunchApplication();
        ::close(leaky);
        QVERIFY(window->isClosed());
        QCOMPARE(window->commandServer()->boundPort(), quint16(0));
        QUdpSocket next;
        QVERIFY(next.bind(QHostAddress::LocalHost, commandPort));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(record).size() > 0, 10000);
        QTest::qWait(50);
        const QStringList lines = QString::fromUtf8(readAll(record)).split('\n');
        const int separator = lines.indexOf("--");
        QVERIFY(separator >= 0);
        QCOMPARE(lines.mid(0, separator).count("--relaunch"), 1);
        QCOMPARE(lines.at(separator + 1), QString("/dev/null /dev/null /dev/null"));
        QCOMPARE(lines.at(separator + 2), QString());
    }

    void failedRelaunchSaysRestartRequiredOncePerProcess()
    {
        MainWindow *window = makeWindow();
        window->setRelaunchProgram(m_dir->filePath("missing-program"));
        ModalAnswerer answerer;
        window->relaunchApplication();
        QCOMPARE(answerer.titles, QStringList({"Restart required"}));
        QVERIFY(!window->isClosed());
        QVERIFY(window->isRelaunching());
        window->relaunchApplication();
        QCOMPARE(answerer.titles.size(), 1);
    }

    void relaunchCancelledAtTheShowQuestionLeavesEverythingRunning()
    {
        MainWindow *window = makeWindow();
        window->setRelaunchProgram(m_dir->filePath("missing-program"));
        markNamedShowUnsaved(window);
        ModalAnswerer answerer({"Cancel"});
        window->relaunchApplication();
        // Asked before any process was started: no restart warning follows.
        QCOMPARE(answerer.titles, QStringList({"Unsaved Show Changes"}));
        QVERIFY(!window->isRelaunching());
        QVERIFY(!window->isClosed());
        QVERIFY(window->audioProcessorThread()->isRunning());
    }

    void relaunchQuestionsRememberLaterAndNeverOverlap()
    {
        MainWindow *window = makeWindow();
        window->setRelaunchProgram(m_dir->filePath("missing-program"));
        ModalAnswerer answerer({"Later", "Later", "Later"});
        store()->miscSettings.uiScalePercent = 125;
        window->restartPrompts()->promptUiScaleRestart();
        QCOMPARE(answerer.texts.value(0),
                 QString("Changing the UI scale to 125% takes effect after relaunching ORVIX.\n\nRelaunch now?"));
        window->restartPrompts()->promptUiScaleRestart();
        QCOMPARE(answerer.titles.size(), 1);
        store()->miscSettings.uiScalePercent = 100;
        window->restartPrompts()->promptUiScaleRestart();
        QCOMPARE(answerer.titles.size(), 1);
        store()->miscSettings.uiScalePercent = 150;
        window->restartPrompts()->promptUiScaleRestart();
        QCOMPARE(answerer.titles.size(), 2);

        // A language question while the theme question is open waits for it.
        store()->miscSettings.themeName = "something";
        store()->miscSettings.languageCode = "de_DE";
        answerer.setWhileOpen([window](const QString &) { window->restartPrompts()->promptLanguageRestart(); });
        window->restartPrompts()->promptThemeRestart();
        answerer.setWhileOpen({});
        QCOMPARE(answerer.titles.size(), 3);
        QCOMPARE(answerer.texts.value(2),
                 QString("Changing the theme to \"Dark\" takes effect after relaunching ORVIX.\n\nRelaunch now?"));
        QTRY_COMPARE(answerer.titles.size(), 4);
        QVERIFY(answerer.texts.value(3).startsWith("Changing the language to \"Deutsch\""));
        QCOMPARE(answerer.titles.value(3), QString("Relaunch required"));
    }

    void secretKeysAreRecognisedByTheirLastPart_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("secret");
        QTest::newRow("server password") << "StreamerServer/1/password" << true;
        QTest::newRow("mixed case") << "NotificationSettings/mailPassword" << true;
        QTest::newRow("upper") << "X/ADMINPASSWORD" << true;
        QTest::newRow("top level") << "password" << true;
        QTest::newRow("bearer") << "StreamerServer/2/bearerToken" << true;
        QTest::newRow("bearer other case") << "StreamerServer/2/BearerToken" << false;
        QTest::newRow("stream key") << "StreamerServer/2/rtmpStreamKey" << true;
        QTest::newRow("stream key other case") << "StreamerServer/2/rtmpstreamkey" << false;
        QTest::newRow("group name only") << "passwordGroup/name" << false;
        QTest::newRow("plain") << "StreamerServer/1/name" << false;
    }
    void secretKeysAreRecognisedByTheirLastPart()
    {
        QFETCH(QString, key);
        QFETCH(bool, secret);
        QCOMPARE(ConfigTransfer::isPasswordKey(key), secret);
    }

    void exportWithoutPasswordsMasksSecretsOwnerOnly()
    {
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("NotificationSettings/mailPassword", "mail-secret");
            ini.setValue("WebRemoteSettings/cloudPassword", "");
            ini.setValue("StreamerServer/size", 1);
            ini.setValue("StreamerServer/1/name", "Icecast");
            ini.setValue("StreamerServer/1/password", "SrcSecret11");
            // As typed: an '@', a '#' and a '?' stay in the password.
            ini.setValue("StreamerServer/1/customListenersURL", "http://admin:st@ts-secret#Zq9?x@radio.example:8000/stats");
        });
        store()->notificationSettings.mailPassword = "mail-secret";
        const QString target = m_dir->filePath("out/export.ini");
        QDir().mkpath(m_dir->filePath("out"));
        window->configTransfer()->setPathChooser([target](bool save, const QString &caption, const QString &name, const QString &filter) {
            return save && caption == "Export Config" && name == "ORVIX.ini" && filter == "Config files(*.ini)"
                       ? target
                       : QString();
        });
        ModalAnswerer answerer({"Export without passwords"});
        window->configTransfer()->exportConfigFile();
        QCOMPARE(answerer.titles, QStringList({"Export", "Success"}));
        for (const QByteArray secret : {"mail-secret", "SrcSecret11", "ts-secret", "Zq9"})
            QVERIFY2(!readAll(target).contains(secret), secret.constData());
        QSettings ini(target, QSettings::IniFormat);
        QCOMPARE(ini.value("StreamerServer/1/password").toString(), QString("[ORVIX MASKED PASSWORD]"));
        // Only the user-info of an address is masked.
        QCOMPARE(ini.value("StreamerServer/1/customListenersURL").toString(),
                 QString("http://[ORVIX MASKED PASSWORD]@radio.example:8000/stats"));
        QCOMPARE(ini.value("NotificationSettings/mailPassword").toString(), QString("[ORVIX MASKED PASSWORD]"));
        QCOMPARE(ini.value("WebRemoteSettings/cloudPassword").toString(), QString());
        QCOMPARE(ini.value("settingsVersion").toInt(), 9);
        QCOMPARE(QFile::permissions(target) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
    }

    void exportWithPasswordsCarriesTheValuesOfTheSavedFile()
    {
        MainWindow *window = makeWindow();
        store()->notificationSettings.mailPassword = "kept-mail-secret";
        store()->orvixLinkSettings.serverPassword = "kept-link-secret";
        SettingsManager::ServerSettings server;
        server.name = "RTMP";
        server.password = "kept-source-secret";
        server.rtmpUrl = "rtmp://dj:kept@rtmp-secret@live.example/app";
        store()->serverSettingsList = {server};
        const QString target = m_dir->filePath("with.ini");
        window->configTransfer()->setPathChooser([target](bool, const QString &, const QString &, const QString &) { return target; });
        ModalAnswerer answerer({"Export with passwords"});
        window->configTransfer()->exportConfigFile();
        QCOMPARE(answerer.titles.last(), QString("Success"));
        // The settings file keeps them protected; the export holds the values
        // themselves, usable on another machine, and otherwise what was saved.
        for (const QByteArray secret : {"kept-mail-secret", "kept-source-secret", "rtmp-secret"})
            QVERIFY2(!readAll(store()->getPath()).contains(secret), secret.constData());
        QSettings exported(target, QSettings::IniFormat);
        QSettings saved(store()->getPath(), QSettings::IniFormat);
        QCOMPARE(exported.value("NotificationSettings/mailPassword").toString(), QString("kept-mail-secret"));
        QCOMPARE(exported.value("OrvixLinkSettings/serverPassword").toString(), QString("kept-link-secret"));
        QCOMPARE(exported.value("StreamerServer/1/password").toString(), QString("kept-source-secret"));
        QCOMPARE(exported.value("StreamerServer/1/rtmpUrl").toString(), server.rtmpUrl);
        const QStringList carried = {"NotificationSettings/mailPassword", "OrvixLinkSettings/serverPassword",
                                     "StreamerServer/1/password", "StreamerServer/1/rtmpUrl"};
        QCOMPARE(exported.allKeys(), saved.allKeys());
        // The saved file is also the toolkit's cached copy, with the types it was written with.
        const auto asText = [](const QVariant &v) {
            return v.typeId() == QMetaType::QStringList || v.typeId() == QMetaType::QVariantList
                       ? v.toStringList().join(QLatin1Char('\n'))
                       : v.toString();
        };
        for (const QString &key : saved.allKeys()) {
            if (!carried.contains(key))
                QVERIFY2(asText(exported.value(key)) == asText(saved.value(key)), qPrintable(key));
        }
        QCOMPARE(QFile::permissions(target) & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
    }

    void failedExportKeepsTheEarlierFileAndTheSettingsFileIsRefused()
    {
        MainWindow *window = makeWindow();
        // A target in a folder that cannot be written: the earlier file stays.
        const QString folder = m_dir->filePath("locked");
        QDir().mkpath(folder);
        const QString target = folder + "/ORVIX.ini";
        {
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        window->configTransfer()->setPathChooser([target](bool, const QString &, const QString &, const QString &) { return target; });
        ModalAnswerer answerer({"Export without passwords"});
        window->configTransfer()->exportConfigFile();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (::geteuid() != 0) {
            QCOMPARE(answerer.titles.last(), QString("Error"));
            QCOMPARE(answerer.texts.last(), QString("Failed to export config file. Please check permissions."));
            QCOMPARE(readAll(target), QByteArray("earlier"));
        }

        const QString settingsPath = store()->getPath();
        const QByteArray before = readAll(settingsPath);
        window->configTransfer()->setPathChooser([settingsPath](bool, const QString &, const QString &, const QString &) {
            return settingsPath;
        });
        answerer.setAnswers({"Export without passwords"});
        window->configTransfer()->exportConfigFile();
        QCOMPARE(answerer.texts.last(), QString("The selected file is the config file ORVIX is currently using."));
        QCOMPARE(readAll(settingsPath), before);
    }

    void importRefusesWhatIsNotASettingsFile()
    {
        MainWindow *window = makeWindow();
        const QString notSettings = m_dir->filePath("other.ini");
        {
            QFile file(notSettings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nname=x\n");
        }
        QString chosen = notSettings;
        window->configTransfer()->setPathChooser([&chosen](bool save, const QString &caption, const QString &, const QString &) {
            return !save && caption == "Import Config" ? chosen : QString();
        });
        ModalAnswerer answerer;
        window->configTransfer()->importConfigFile();
        QCOMPARE(answerer.texts.last(), notSettings + " is not a valid ORVIX config file.");
        // The file in use, reached through another path, is refused too.
        chosen = m_dir->path() + "/logs/../ORVIX.ini";
        window->configTransfer()->importConfigFile();
        QCOMPARE(answerer.texts.last(), QString("The selected file is the config file ORVIX is currently using."));
        QVERIFY(!window->isClosed());
    }

    void importNoticesDependOnVersionMaskingAndState_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QStringList>("notices");
        const QString newer = "The file was created by a newer ORVIX version.";
        const QString masked = "The file was exported without passwords. Passwords are imported as \"[ORVIX MASKED PASSWORD]\"";
        const QString stopped = "Streaming and recording will be stopped.";
        QTest::newRow("plain") << 9 << "MiscSettings/customWindowTitle" << "x" << false << QStringList();
        QTest::newRow("newer") << 10 << "MiscSettings/customWindowTitle" << "x" << false << QStringList({newer});
        QTest::newRow("placeholder anywhere") << 9 << "MiscSettings/customWindowTitle" << "[ORVIX MASKED PASSWORD]"
                                              << false << QStringList({masked});
        QTest::newRow("stars under a secret") << 9 << "NotificationSettings/mailPassword" << "********" << true
                                              << QStringList({masked, stopped});
        QTest::newRow("stars elsewhere") << 9 << "MiscSettings/customWindowTitle" << "********" << false
                                         << QStringList();
    }
    void importNoticesDependOnVersionMaskingAndState()
    {
        QFETCH(int, version);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, live);
        QFETCH(QStringList, notices);
        MainWindow *window = makeWindow();
        window->setStationsActive(live);
        const QString file = m_dir->filePath("import.ini");
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue("settingsVersion", version);
            ini.setValue(key, value);
        }
        window->configTransfer()->setPathChooser([file](bool, const QString &, const QString &, const QString &) { return file; });
        const QByteArray before = readAll(store()->getPath());
        ModalAnswerer answerer({"Cancel"});
        window->configTransfer()->importConfigFile();
        QCOMPARE(answerer.titles, QStringList({"Import"}));
        const QStringList paragraphs = answerer.texts.first().split("\n\n");
        QVERIFY(paragraphs.first().startsWith("The current configuration will be replaced with:\n" + file));
        QCOMPARE(paragraphs.size(), 3 + notices.size());
        for (int i = 0; i < notices.size(); ++i)
            QVERIFY2(paragraphs.at(3 + i).startsWith(notices.at(i)), qPrintable(paragraphs.at(3 + i)));
        // Cancelled: nothing changed and saving still works.
        QCOMPARE(readAll(store()->getPath()), before);
        store()->miscSettings.customWindowTitle = "saved after cancel";
        QCOMPARE(store()->saveToFile(), SettingsManager::SettingsOk);
        QVERIFY(readAll(store()->getPath()).contains("saved after cancel"));
    }

    void importReplacesTheFileKeepsAnOwnerOnlyBackupAndRelaunches()
    {
        MainWindow *window = makeWindow();
        const QString standIn = m_dir->filePath("standin.sh");
        {
            QFile script(standIn);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nexit 0\n");
        }
        QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        window->setRelaunchProgram(standIn);
        const QString file = m_dir->filePath("import.ini");
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/customWindowTitle", "imported");
            ini.setValue("WebRemoteSettings/cloudPairingCode", "123456");
            ini.setValue("WebRemoteSettings/cloudSignupPassword", "signup-secret");
            ini.setValue("WebRemoteSettings/cloudPassword", "kept-secret");
        }
        window->configTransfer()->setPathChooser([file](bool, const QString &, const QString &, const QString &) { return file; });
        ModalAnswerer answerer({"Import and relaunch"});
        window->configTransfer()->importConfigFile();
        QCOMPARE(answerer.titles, QStringList({"Import"}));
        QVERIFY(window->isClosed());
        QVERIFY(window->isRelaunching());

        QSettings imported(store()->getPath(), QSettings::IniFormat);
        // Saving stays blocked: the close handler's save (the title in memory
        // is empty) did not overwrite the imported file.
        QCOMPARE(imported.value("MiscSettings/customWindowTitle").toString(), QString("imported"));
        QCOMPARE(imported.value("WebRemoteSettings/cloudPassword").toString(), QString("kept-secret"));
        // A pairing code would pair this instance at the next start unasked.
        QVERIFY(!imported.contains("WebRemoteSettings/cloudPairingCode"));
        QVERIFY(!imported.contains("WebRemoteSettings/cloudSignupPassword"));

        const QStringList backups = QDir(m_dir->path()).entryList({"ORVIX_backup_*.ini"});
        QCOMPARE(backups.size(), 1);
        const QString backup = m_dir->filePath(backups.first());
        QVERIFY(QRegularExpression("^ORVIX_backup_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.ini$").match(backups.first()).hasMatch());
        QVERIFY(readAll(backup).contains("settingsVersion"));
        QVERIFY(!readAll(backup).contains("imported"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(backup) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(store()->getPath()) & others, QFile::Permissions());
        store()->setSavingBlocked(false);
    }

    void busyCommandPortGivesTheNextOneSavedWithANotice()
    {
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::LocalHost, 0));
        const int busy = holder.localPort();
        if (busy >= 65535)
            QSKIP("no port above the busy one");
        MainWindow *window = makeWindow([busy](QSettings &ini) {
            ini.setValue("NetworkControlSettings/port", busy);
            ini.setValue("NetworkControlSettings/allowFrom", "Local only");
        });
        const quint16 bound = window->commandServer()->boundPort();
        QVERIFY(bound > busy && bound <= busy + 99);
        QCOMPARE(store()->networkControlSettings.port, int(bound));
        QSettings ini(store()->getPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("NetworkControlSettings/port").toInt(), int(bound));
    }

    void disabledCommandServerBindsNothing()
    {
        MainWindow *window = makeWindow([](QSettings &ini) { ini.setValue("NetworkControlSettings/allowFrom", "Disabled"); });
        QCOMPARE(window->commandServer()->boundPort(), quint16(0));
    }

    void quitCommandAnswersOkAndClosesWithoutAQuestion()
    {
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("NetworkControlSettings/port", 0);
            ini.setValue("NetworkControlSettings/allowFrom", "Disabled");
            ini.setValue("MiscSettings/confirmOnCloseMode", 2);
        });
        QVERIFY(window->commandServer()->start(40000 + (QCoreApplication::applicationPid() % 20000), "Local only"));
        const quint16 port = window->commandServer()->boundPort();
        QUdpSocket client;
        QVERIFY(client.bind(QHostAddress::LocalHost, 0));
        const auto ask = [&client, port](const QByteArray &text) {
            client.writeDatagram(text, QHostAddress::LocalHost, port);
            if (!QTest::qWaitFor([&client] { return client.hasPendingDatagrams(); }, 5000))
                return QByteArray();
            return client.receiveDatagram().data();
        };
        QCOMPARE(ask("HELLO"), QByteArray("UNKNOWN COMMAND"));
        window->commandServer()->setMaxDatagramSize(4096);
        QCOMPARE(ask(QByteArray(4097, 'A')), QByteArray("ERROR: DATAGRAM TOO LARGE"));
        ModalAnswerer answerer;
        QCOMPARE(ask("QUIT"), QByteArray("OK"));
        QTRY_VERIFY(window->isClosed());
        QCOMPARE(answerer.titles, QStringList());
    }

    void shiftAtStartOffersANewConfigFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("title");
        QTest::newRow("create") << "Create New Config File" << "";
        QTest::newRow("cancel") << "Cancel" << "mine";
    }
    void shiftAtStartOffersANewConfigFile()
    {
        QFETCH(QString, answer);
        QFETCH(QString, title);
        StartupSequence::setShiftKeyProbe([] { return true; });
        ModalAnswerer answerer({answer});
        MainWindow *window = makeWindow([](QSettings &ini) { ini.setValue("MiscSettings/customWindowTitle", "mine"); });
        StartupSequence::setShiftKeyProbe([] { return false; });
        QCOMPARE(answerer.titles.value(0), QString("Info"));
        QCOMPARE(store()->miscSettings.customWindowTitle, title);
        QCOMPARE(window->commandLineArgs().newConfig, title.isEmpty());
        if (title.isEmpty())
            QVERIFY(!readAll(store()->getPath()).contains("mine"));
    }

    void missingLibraryFolderDialogAnswers_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("exited");
        QTest::newRow("try again, then continue") << QStringList({"Try again", "Continue without it"}) << 2 << false;
        QTest::newRow("close") << QStringList({"Close ORVIX"}) << 1 << true;
    }
    void missingLibraryFolderDialogAnswers()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, boxes);
        QFETCH(bool, exited);
        int exitCode = -1;
        StartupSequence::setImmediateExit([&exitCode](int code) { exitCode = code; });
        ModalAnswerer answerer(answers);
        makeWindow([](QSettings &ini) { ini.setValue("Player/trackStorePath", "/nonexistent/orvix-library"); });
        StartupSequence::setImmediateExit({});
        QCOMPARE(answerer.titles.size(), boxes);
        QCOMPARE(answerer.titles.value(0), QString("Audio Player library not found"));
        // With an instance directory there is no "Start new library".
        QVERIFY(answerer.texts.value(0).contains("You can also continue without it"));
        QCOMPARE(exitCode, exited ? 0 : -1);
        QCOMPARE(store()->playerSettings.trackStorePath, QString("/nonexistent/orvix-library"));
        store()->playerSettings.trackStorePath.clear();
    }

    void midiDeviceCheckOpensKnownAndForgetsUnknownInMemory_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("open");
        QTest::newRow("none") << "None" << "None" << 0;
        QTest::newRow("known") << "Pad" << "Pad" << 1;
        QTest::newRow("unknown") << "Gone" << "None" << 0;
    }
    void midiDeviceCheckOpensKnownAndForgetsUnknownInMemory()
    {
        QFETCH(QString, configured);
        QFETCH(QString, kept);
        QFETCH(int, open);
        MainWindow *window = makeWindow([configured](QSettings &ini) { ini.setValue("MIDIControlSettings/deviceName", configured); });
        QCOMPARE(store()->midiControlSettings.deviceName, kept);
        QCOMPARE(m_midi.openInputs(), open);
        QVERIFY(window->devices()->midiWrapper());
        // Not saved: the file still names the configured device.
        QCOMPARE(QSettings(store()->getPath(), QSettings::IniFormat).value("MIDIControlSettings/deviceName").toString(),
                 configured);
        store()->miscSettings.confirmOnCloseMode = 0;
        window->close();
        QCOMPARE(m_midi.openInputs(), 0);
        QVERIFY(!window->devices()->midiWrapper());
        // The close saves everything, but one start without the device does not lose it.
        QCOMPARE(QSettings(store()->getPath(), QSettings::IniFormat).value("MIDIControlSettings/deviceName").toString(),
                 configured);
    }

    void missingAudioDevicesAreForgottenInMemoryOnly()
    {
        const QString mic = PortAudioWrapper::makeDisplayName("ALSA", "Mic");
        const QString speakers = PortAudioWrapper::makeDisplayName("ALSA", "Speakers");
        const QString gone = PortAudioWrapper::makeDisplayName("ALSA", "Gone");
        makeWindow([&](QSettings &ini) {
            ini.setValue("AudioSettings/input1Name", mic);
            ini.setValue("AudioSettings/input2Name", speakers); // no inputs
            ini.setValue("AudioSettings/monitorName", gone);
        });
        QCOMPARE(store()->audioSettings.input1.name, mic);
        QCOMPARE(store()->audioSettings.input2.name, QString());
        QCOMPARE(store()->audioSettings.monitor.name, QString());
        QCOMPARE(QSettings(store()->getPath(), QSettings::IniFormat).value("AudioSettings/monitorName").toString(), gone);
        // Saved at close with the name back, unless another device was chosen meanwhile.
        store()->audioSettings.input2.name = mic;
        store()->miscSettings.confirmOnCloseMode = 0;
        QVERIFY(m_window->close());
        QSettings ini(store()->getPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("AudioSettings/monitorName").toString(), gone);
        QCOMPARE(ini.value("AudioSettings/input2Name").toString(), mic);
    }

    void minimisingHidesToTrayOnlyWhenAsked()
    {
        MainWindow *window = makeWindow([](QSettings &ini) { ini.setValue("MiscSettings/minimizeToTray", true); });
        window->showMinimized();
        // Without a tray to bring it back from, the window stays.
        if (QSystemTrayIcon::isSystemTrayAvailable()) {
            QTRY_VERIFY(window->isHidden());
        } else {
            QTest::qWait(20);
            QVERIFY(window->isVisible());
        }
        store()->miscSettings.minimizeToTray = false;
        window->showMinimized();
        QTest::qWait(20);
        QVERIFY(window->isVisible());
    }
};

ORVIX_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
