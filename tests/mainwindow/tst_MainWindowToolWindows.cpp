/*
 * Drives the main window's tool windows through their real actions, buttons and signals, and
 * checks visibility, selected entries, saved lists and password prompts. Each test builds one
 * MainWindow on a temporary settings directory with makeWindow, and cleanup closes and deletes it
 * before the next test or data row. The fake backends, the settings store and the password unlock
 * state are shared by the whole run, so tests put back what they change there. A modal dialog
 * blocks the call that opens it, so its answer has to be armed beforehand, with
 * answerPasswordPrompt or a ModalAnswerer.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "foundation/AppLook.h"
#include "mainwindow/LicensesWindow.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "player/PlayerWindow.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/SchedulerWindow.h"
#include "stations/StreamerWindow.h"
#include "streaming/WebManager.h"
#include "foundation/FileLogger.h"
#include "widgets/VUMeterWidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTimer>

// The tool windows the main window makes at start and brings to the front,
// with the settings password where it protects them.
class TestMainWindowToolWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void toolWindowsAreMadeOnceAsHiddenChildrenInOrder();
    void showingBringsAMinimisedWindowBack();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs the test once
    // for each row, with cleanup after every row.
    void protectedWindowsOpenOnlyWithThePassword_data();
    void protectedWindowsOpenOnlyWithThePassword();
    void menuEntriesOpenTheirWindows_data();
    void menuEntriesOpenTheirWindows();
    void managersOpenLockedWhileOnAir_data();
    void managersOpenLockedWhileOnAir();
    void managersOpenAtTheEntryAskedFor();
    void savesInOneManagerReachTheOthers();
    void playerSettingsRequestOpensTheAudioPlayerPage();
    void customTitleTypedInTheSettingsRenamesTheWindow();
    void settingsChangesReachTheMainWindow();
    void uiScaleChangedInTheSettingsAsksToRelaunch();
    void meterAndLogChoicesTakeEffectAtOnce();

private:
    // The returned pointer is not owned by the caller. It is valid until cleanup resets m_window.
    MainWindow *makeWindow();
    // Answers the next password prompt: types the text and unlocks once, or
    // cancels when the text is empty. Counts the prompts it saw.
    void answerPasswordPrompt(const QString &password, int tries = 400);

    // Both fakes are handed to DeviceSetup by address and are declared before m_window, so they
    // outlive the window.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // Declared before m_window so that the directory is removed only after the window using it is
    // gone, the order cleanup follows too.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Goes up by one for each password dialog answered. It is not cleared between tests, so a test
    // that checks it sets it to 0 first.
    int m_prompts = 0;
    SettingsManager *store() { return SettingsManager::instance(); }
};

void TestMainWindowToolWindows::initTestCase()
{
    // The backends are installed once, before the first MainWindow is built, so device lookups
    // through DeviceSetup meet the fakes.
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
    AppLook::loadFonts();
    AppLook::applyColorScheme("dark");
}

// Runs after each test and each data row, also when a check failed halfway, so it makes no
// assumption about the window's state.
void TestMainWindowToolWindows::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        // No dialog answerer is armed at this point, so a question asked by close would block the
        // run. The stored mode is set again because a test may have changed it.
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    // The window goes first, because its instance directory is the temporary one deleted on the
    // next line.
    m_window.reset();
    m_dir.reset();
    // The close queues an exit of the event loop: let it run out here.
    QCoreApplication::processEvents();
    // The timer guarantees that exec returns even when no exit is pending. An exit left in the
    // queue would end a later event loop, such as that of a dialog in the next test.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // The unlock state belongs to PasswordDialog and not to the window, so an unlock in one test
    // would otherwise let the next one skip its prompt.
    PasswordDialog::resetUnlock();
}

// Meant for one call per test. A second call would remove the first window's directory while that
// window still exists, since m_dir is replaced before m_window.
MainWindow *TestMainWindowToolWindows::makeWindow()
{
    m_dir = std::make_unique<QTemporaryDir>();
    {
        // The block closes before the window is built, so the QSettings destructor has written the
        // file by then.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    return m_window.get();
}

// Has to be called before the code that opens the dialog, because that code does not return until
// the dialog closes. The timer fires inside the dialog's own event loop. It looks every 5 ms and
// arms itself again with one try fewer: the default 400 gives 401 looks, about two seconds. After
// that it gives up without counting a prompt, and the caller's check of m_prompts shows it.
void TestMainWindowToolWindows::answerPasswordPrompt(const QString &password, int tries)
{
    QTimer::singleShot(5, this, [this, password, tries] {
        // The cast gives null both when nothing modal is open and when the modal widget is another
        // kind of dialog. Either case counts as a miss and is tried again.
        auto *dialog = qobject_cast<PasswordDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                answerPasswordPrompt(password, tries - 1);
            return;
        }
        // Counted before the click, so the number is already right when the dialog closes and the
        // blocked caller goes on.
        ++m_prompts;
        if (password.isEmpty()) {
            dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
            return;
        }
        // The text has to be in the field before the button is clicked, since the click submits
        // it.
        dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(password);
        dialog->findChild<QPushButton *>(QStringLiteral("thisTimeButton"))->click();
    });
}

void TestMainWindowToolWindows::toolWindowsAreMadeOnceAsHiddenChildrenInOrder()
{
    MainWindow *window = makeWindow();
    // Listed in the expected creation order, because the list is later compared as a whole with
    // the order found among the children.
    const QList<QWidget *> ours
        = { window->toolWindows()->settingsWindow(), window->toolWindows()->schedulerWindow(), window->toolWindows()->streamerWindow(),
              window->toolWindows()->serverWindow(), window->toolWindows()->encoderWindow(), window->toolWindows()->licensesWindow() };
    for (QWidget *tool : ours) {
        QVERIFY(tool);
        QCOMPARE(tool->parentWidget(), window);
        QVERIFY(!tool->isVisible());
    }
    // Created in the order of the start-up: the children list keeps it.
    QList<QWidget *> order;
    // Goes through the direct children and keeps only the six tools. A child that is not a widget
    // casts to null, which the list cannot contain because every entry was checked above.
    for (QObject *child : window->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); ours.contains(widget))
            order << widget;
    }
    QCOMPARE(order, ours);
    // The player window has no parent and sits between the managers and the credits.
    QVERIFY(window->playerWindow() && !window->playerWindow()->parentWidget());
    // findChildren searches the whole tree, so a second settings window nested deeper would be
    // found as well.
    QCOMPARE(window->findChildren<SettingsWindow *>().size(), 1);
}

void TestMainWindowToolWindows::showingBringsAMinimisedWindowBack()
{
    MainWindow *window = makeWindow();
    // A null window is refused with false and does not crash.
    QVERIFY(!window->toolWindows()->showWindow(nullptr, false));
    QWidget *credits = window->toolWindows()->licensesWindow();
    // Sets the state on a window not yet shown, so showWindow has to do two things: make it
    // visible and clear the minimised flag.
    credits->setWindowState(Qt::WindowMinimized);
    QVERIFY(window->toolWindows()->showWindow(credits, true));
    QVERIFY(credits->isVisible());
    // windowState is a set of flags, so only the minimised bit is tested and others may be set.
    QVERIFY(!(credits->windowState() & Qt::WindowMinimized));
    credits->hide();
}

void TestMainWindowToolWindows::protectedWindowsOpenOnlyWithThePassword_data()
{
    QTest::addColumn<QString>("which");
    // The protection kind travels as a plain int and is cast back to ProtectedWindow where the
    // flag is changed.
    QTest::addColumn<int>("kind");
    QTest::newRow("settings") << "settings" << int(SettingsManager::ProtectSettings);
    QTest::newRow("stations") << "stations" << int(SettingsManager::ProtectStations);
    QTest::newRow("servers") << "servers" << int(SettingsManager::ProtectServerManager);
    QTest::newRow("encoders") << "encoders" << int(SettingsManager::ProtectEncoderManager);
    QTest::newRow("scheduler") << "scheduler" << int(SettingsManager::ProtectScheduler);
}

void TestMainWindowToolWindows::protectedWindowsOpenOnlyWithThePassword()
{
    QFETCH(QString, which);
    QFETCH(int, kind);
    MainWindow *window = makeWindow();
    const QMap<QString, QWidget *> tools = {
        { "settings", window->toolWindows()->settingsWindow() },
        { "stations", window->toolWindows()->streamerWindow() },
        { "servers", window->toolWindows()->serverWindow() },
        { "encoders", window->toolWindows()->encoderWindow() },
        { "scheduler", window->toolWindows()->schedulerWindow() },
    };
    QWidget *tool = tools.value(which);
    // No protection flag is switched on here, so the prompts below also show that these five
    // windows are protected with fresh settings.
    QVERIFY(store()->setPassword(QStringLiteral("studio")));
    m_prompts = 0;

    // An empty text makes the helper press cancel. showWindow must then return false and leave the
    // window hidden.
    answerPasswordPrompt(QString());
    QVERIFY(!window->toolWindows()->showWindow(tool, true));
    QCOMPARE(m_prompts, 1);
    QVERIFY(!tool->isVisible());

    answerPasswordPrompt(QStringLiteral("studio"));
    QVERIFY(window->toolWindows()->showWindow(tool, true));
    // The count going from 1 to 2 shows that the cancelled prompt unlocked nothing.
    QCOMPARE(m_prompts, 2);
    QVERIFY(tool->isVisible());
    tool->hide();

    // Without asking, and for a window its flag leaves open, no prompt.
    QVERIFY(window->toolWindows()->showWindow(tool, false));
    tool->hide();
    // The password itself stays set. Only this window's flag is cleared and saved, and the count
    // must remain 2 when the window is opened with asking on.
    store()->setProtectionFlag(SettingsManager::ProtectedWindow(kind), false);
    QVERIFY(store()->saveProtectionFlags());
    QVERIFY(window->toolWindows()->showWindow(tool, true));
    tool->hide();
    QCOMPARE(m_prompts, 2);
    // The credits are never protected.
    QVERIFY(window->toolWindows()->showWindow(window->toolWindows()->licensesWindow(), true));
    QCOMPARE(m_prompts, 2);
    window->toolWindows()->licensesWindow()->hide();
    // The store is shared with the tests that follow, so the password is taken out again.
    QVERIFY(store()->removePassword());
}

void TestMainWindowToolWindows::menuEntriesOpenTheirWindows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    // Each row pairs the object name of a menu action with the class name of the window it has to
    // open.
    QTest::newRow("settings") << "mainSettingsAction"
                              << "SettingsWindow";
    QTest::newRow("scheduler") << "schedulerAction"
                               << "SchedulerWindow";
    QTest::newRow("stations") << "streamerManagerAction"
                              << "StreamerWindow";
    QTest::newRow("servers") << "serverManagerAction"
                             << "ServerWindow";
    QTest::newRow("encoders") << "encoderManagerAction"
                              << "EncoderWindow";
    QTest::newRow("credits") << "creditsAndLicensesAction"
                             << "LicensesWindow";
    QTest::newRow("player") << "playerAction"
                            << "PlayerWindow";
}

void TestMainWindowToolWindows::menuEntriesOpenTheirWindows()
{
    QFETCH(QString, action);
    QFETCH(QString, window);
    MainWindow *main = makeWindow();
    const QList<QWidget *> tools = { main->toolWindows()->settingsWindow(), main->toolWindows()->schedulerWindow(),
        main->toolWindows()->streamerWindow(), main->toolWindows()->serverWindow(), main->toolWindows()->encoderWindow(), main->toolWindows()->licensesWindow(),
        main->playerWindow() };
    // Given no answers, it serves as a recorder here: the empty title list checked below shows
    // that no dialog came up.
    ModalAnswerer answerer;
    main->findChild<QAction *>(action)->trigger();
    // Compares both ways: the window whose class matches the row must be visible and each of the
    // others must stay hidden. For "schedulerAction" that means one visible window and six hidden
    // ones.
    for (QWidget *tool : tools)
        QCOMPARE(tool->isVisible(), tool->inherits(window.toLatin1().constData()));
    QVERIFY(answerer.titles.isEmpty());
    for (QWidget *tool : tools)
        tool->hide();
}

// An empty warning stands for a manager that opens unlocked. Streaming locks all three managers,
// while recording locks only the encoder manager, so "servers recording" expects no warning and
// "encoders recording" does.
void TestMainWindowToolWindows::managersOpenLockedWhileOnAir_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("onAir");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<QString>("warning");
    const QString stations = "Making changes to Station settings is not allowed while streaming.";
    const QString servers = "Making changes to Server settings is not allowed while streaming.";
    const QString encoders
        = "Making changes to Encoder settings is not allowed while streaming or recording.";
    QTest::newRow("stations idle") << "streamerManagerAction" << false << false << "";
    QTest::newRow("stations on air") << "streamerManagerAction" << true << false << stations;
    QTest::newRow("stations recording") << "streamerManagerAction" << false << true << "";
    QTest::newRow("servers on air") << "serverManagerAction" << true << false << servers;
    QTest::newRow("servers recording") << "serverManagerAction" << false << true << "";
    QTest::newRow("encoders idle") << "encoderManagerAction" << false << false << "";
    QTest::newRow("encoders on air") << "encoderManagerAction" << true << false << encoders;
    QTest::newRow("encoders recording") << "encoderManagerAction" << false << true << encoders;
}

void TestMainWindowToolWindows::managersOpenLockedWhileOnAir()
{
    QFETCH(QString, action);
    QFETCH(bool, onAir);
    QFETCH(bool, recording);
    QFETCH(QString, warning);
    MainWindow *main = makeWindow();
    // Picks the manager from the start of the action name, with the encoder manager as the
    // fallback. The casts give the branches one common pointer type, which the conditional
    // operator needs.
    QWidget *manager = action.startsWith("streamer")
        ? static_cast<QWidget *>(main->toolWindows()->streamerWindow())
        : action.startsWith("server") ? static_cast<QWidget *>(main->toolWindows()->serverWindow())
                                      : static_cast<QWidget *>(main->toolWindows()->encoderWindow());
    // The states are set directly, with no real stream or recording. They must be in place before
    // the action is triggered, because the lock is decided when the manager opens.
    main->setStationsActive(onAir);
    main->setRecordingState(recording ? 1 : 0);
    // Starts as false and becomes true only inside the callback, so the later check proves both
    // that the callback ran and that the manager was still hidden behind the warning.
    bool hiddenDuringWarning = false;
    ModalAnswerer answerer({ QStringLiteral("OK") });
    answerer.setWhileOpen([&](const QString &) { hiddenDuringWarning = !manager->isVisible(); });
    main->findChild<QAction *>(action)->trigger();
    // Comparing the whole list also catches a second warning, or one in a row that expects none.
    QCOMPARE(answerer.texts, warning.isEmpty() ? QStringList() : QStringList { warning });
    if (!warning.isEmpty()) {
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Warning") });
        QVERIFY(hiddenDuringWarning);
    }
    QVERIFY(manager->isVisible());
    // Save is enabled exactly when no warning is expected. The manager itself opens in both cases,
    // so a locked one can still be looked at.
    QCOMPARE(manager->findChild<QWidget *>(QStringLiteral("saveButton"))->isEnabled(),
        warning.isEmpty());
    manager->hide();

    // Off air again: the next opening gives Save back.
    main->setStationsActive(false);
    main->setRecordingState(0);
    main->findChild<QAction *>(action)->trigger();
    QVERIFY(manager->findChild<QWidget *>(QStringLiteral("saveButton"))->isEnabled());
    manager->hide();
}

void TestMainWindowToolWindows::managersOpenAtTheEntryAskedFor()
{
    MainWindow *main = makeWindow();
    SettingsManager::ServerSettings a;
    a.name = QStringLiteral("A");
    SettingsManager::ServerSettings b;
    b.name = QStringLiteral("B");
    store()->serverSettingsList = { a, b };
    ServerWindow *servers = main->toolWindows()->serverWindow();
    // The manager keeps its working copy: cancel takes a fresh one from the store.
    QMetaObject::invokeMethod(
        servers->findChild<QPushButton *>(QStringLiteral("cancelButton")), "click");
    // Emits the signal by hand in place of a button click. Entry 1 is "B"; asking for 0 could pass
    // even if the index were ignored, as 0 is the usual first selection.
    emit main->toolWindows()->streamerWindow()->openServerManagerButtonClicked(1);
    QVERIFY(servers->isVisible());
    QCOMPARE(servers->currentServerIndex(), 1);
    servers->hide();

    store()->encoderSettingsList.clear();
    // Four presets leave room for two different requests: 2 is "Opus", asked for by the settings
    // window, and 3 is "FLAC", asked for by the station manager.
    for (const char *name : { "MP3", "AAC", "Opus", "FLAC" }) {
        EncoderSettings preset;
        preset.name = QLatin1String(name);
        store()->encoderSettingsList.append(preset);
    }
    QMetaObject::invokeMethod(
        main->toolWindows()->encoderWindow()->findChild<QPushButton *>(QStringLiteral("cancelButton")), "click");
    emit main->toolWindows()->settingsWindow()->editEncoderButtonClicked(2);
    QVERIFY(main->toolWindows()->encoderWindow()->isVisible());
    QCOMPARE(main->toolWindows()->encoderWindow()->currentEncoderIndex(), 2);
    main->toolWindows()->encoderWindow()->hide();
    // A different index from the previous request, so a selection left over from the first opening
    // would fail.
    emit main->toolWindows()->streamerWindow()->openEncoderManagerButtonClicked(3);
    QCOMPARE(main->toolWindows()->encoderWindow()->currentEncoderIndex(), 3);
    main->toolWindows()->encoderWindow()->hide();
}

void TestMainWindowToolWindows::savesInOneManagerReachTheOthers()
{
    MainWindow *main = makeWindow();
    SettingsManager::StationSettings station;
    station.name = QStringLiteral("Main");
    // Put straight into the store. The station manager gets to know it only through the cancel
    // click further down.
    store()->stationSettingsList = { station };
    // A new server saved in the server manager is offered by the station manager.
    main->toolWindows()->serverWindow()->show();
    main->toolWindows()->serverWindow()->findChild<QPushButton *>(QStringLiteral("addServerButton"))->click();
    // Save checks the entry shown: a complete Icecast entry.
    const QPair<const char *, const char *> fields[] = { { "icecastAddressLineEdit", "127.0.0.1" },
        { "icecastPortLineEdit", "8000" }, { "icecastPasswordLineEdit", "hackme" },
        { "icecastMountpointLineEdit", "/live" }, { "icecastUsernameLineEdit", "source" } };
    // Finds the fields by object name, so renaming one of them in the form makes findChild return
    // null here.
    for (const auto &field : fields)
        main->toolWindows()->serverWindow()->findChild<QLineEdit *>(QLatin1String(field.first))
            ->setText(QLatin1String(field.second));
    main->toolWindows()->serverWindow()->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    auto *servers
        = main->toolWindows()->streamerWindow()->findChild<QComboBox *>(QStringLiteral("serverComboBox"));
    // findText gives -1 for a missing text. The expected 0 also means that the new server is the
    // first entry offered.
    QCOMPARE(servers->findText(QStringLiteral("New Server")), 0);

    // A station saved in the station manager appears in the scheduler.
    QMetaObject::invokeMethod(
        main->toolWindows()->streamerWindow()->findChild<QPushButton *>(QStringLiteral("cancelButton")), "click");
    // The cancel click above made the manager take the station from the store. Saving without it
    // would work on the older copy.
    main->toolWindows()->streamerWindow()->show();
    main->toolWindows()->streamerWindow()->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    auto *stations
        = main->toolWindows()->schedulerWindow()->findChild<QListWidget *>(QStringLiteral("streamerListWidget"));
    QCOMPARE(stations->count(), 1);
    QCOMPARE(stations->item(0)->text(), QStringLiteral("Main"));

    // Saved presets reach the record page's encoder list.
    EncoderSettings preset;
    preset.name = QStringLiteral("Late preset");
    // Follows the same order as for the station: change the store, press cancel to renew the
    // manager's copy, then save so that the settings window is told.
    store()->encoderSettingsList.append(preset);
    main->toolWindows()->encoderWindow()->show();
    QMetaObject::invokeMethod(
        main->toolWindows()->encoderWindow()->findChild<QPushButton *>(QStringLiteral("cancelButton")), "click");
    main->toolWindows()->encoderWindow()->show();
    main->toolWindows()->encoderWindow()->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    auto *record
        = main->toolWindows()->settingsWindow()->findChild<QComboBox *>(QStringLiteral("recordEncoderComboBox"));
    // Only asks that the preset is listed, at whatever position, since other presets may come
    // before it.
    QVERIFY(record->findText(QStringLiteral("Late preset")) >= 0);
}

void TestMainWindowToolWindows::playerSettingsRequestOpensTheAudioPlayerPage()
{
    MainWindow *main = makeWindow();
    SettingsWindow *settings = main->toolWindows()->settingsWindow();
    QVERIFY(store()->setPassword(QStringLiteral("studio")));
    m_prompts = 0;
    // The prompt opens while the signal is being emitted, so emit returns only after the dialog
    // was answered and the results can be checked on the next line.
    answerPasswordPrompt(QString());
    emit main->playerWindow()->openPlayerSettingsRequested();
    QCOMPARE(m_prompts, 1);
    QVERIFY(!settings->isVisible());
    // A cancelled prompt must leave the page alone too. The switch to the player page may happen
    // only after the password was accepted.
    QCOMPARE(settings->currentPage(), int(SettingsWindow::AudioPage));

    answerPasswordPrompt(QStringLiteral("studio"));
    emit main->playerWindow()->openPlayerSettingsRequested();
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->currentPage(), int(SettingsWindow::AudioPlayerPage));
    settings->hide();
    QVERIFY(store()->removePassword());
}

void TestMainWindowToolWindows::customTitleTypedInTheSettingsRenamesTheWindow()
{
    MainWindow *main = makeWindow();
    QCOMPARE(main->windowTitle(), QStringLiteral("ORVIX 1.5.0"));
    auto *title = main->toolWindows()->settingsWindow()->findChild<QLineEdit *>(
        QStringLiteral("customWindowTitleLineEdit"));
    main->toolWindows()->settingsWindow()->show();
    // The keys arrive one at a time, as from a user. No save button is pressed, so the title has
    // to follow the field while it is being typed in.
    QTest::keyClicks(title, QStringLiteral("Studio"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Studio"));
    // Emptying the field must bring back the default title, not leave the window with a blank one.
    title->selectAll();
    QTest::keyClick(title, Qt::Key_Delete);
    QCOMPARE(main->windowTitle(), QStringLiteral("ORVIX 1.5.0"));
    main->toolWindows()->settingsWindow()->hide();
}

void TestMainWindowToolWindows::settingsChangesReachTheMainWindow()
{
    MainWindow *main = makeWindow();
    SettingsWindow *settings = main->toolWindows()->settingsWindow();
    // The window's own client took the main client's TLS settings at start.
    QCOMPARE(settings->webManager()->getTransferTimeout(), 2000);
    // Changing the box fires its signal, and the client's list of tolerated errors must follow
    // without a save.
    settings->findChild<QCheckBox *>(QStringLiteral("allowSelfSignedCertsCheckBox"))
        ->setChecked(true);
    QVERIFY(
        settings->webManager()->getAllowedSslErrors().contains(QSslError::SelfSignedCertificate));

    // Split now counts only while recording.
    emit settings->recordingFileSplitNowSignal();
    QVERIFY(!main->recording()->isFileSplitRequested());
    // Only the state is set and no file is recorded. The same signal that was ignored above must
    // now leave a split request behind.
    main->setRecordingState(1);
    emit settings->recordingFileSplitNowSignal();
    QVERIFY(main->recording()->isFileSplitRequested());
    // Puts the state back, so that the rest of the test and the closing window do not meet a
    // running recording.
    main->setRecordingState(0);

    main->findChild<QPushButton *>(QStringLiteral("openRecordingSettingsButton"))->click();
    // No password is set in this test, so the window opens at once and on the record page.
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->currentPage(), int(SettingsWindow::RecordPage));
    settings->hide();

    // A saved, enabled schedule starts the schedule timer.
    QVERIFY(!main->scheduler()->isSchedulerActive());
    SettingsManager::SchedulerSettings schedule;
    schedule.name = QStringLiteral("Morning");
    // The schedule has to be enabled, because the timer is expected only for an enabled one.
    schedule.isEnabled = true;
    store()->schedulerSettingsList = { schedule };
    QMetaObject::invokeMethod(
        main->toolWindows()->schedulerWindow()->findChild<QPushButton *>(QStringLiteral("cancelButton")), "click");
    // The cancel click above loaded the new schedule into the window, and the save below reports
    // it to the main window.
    main->toolWindows()->schedulerWindow()->show();
    main->toolWindows()->schedulerWindow()->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QVERIFY(main->scheduler()->isSchedulerActive());
}

// Two quick changes must lead to a single question about the last value. The prompt does not have
// to appear at once, so the check polls for up to five seconds.
void TestMainWindowToolWindows::uiScaleChangedInTheSettingsAsksToRelaunch()
{
    MainWindow *main = makeWindow();
    auto *scale = main->toolWindows()->settingsWindow()->findChild<QSpinBox *>(QStringLiteral("uiScaleSpinBox"));
    ModalAnswerer answerer({ QStringLiteral("Later") });
    // This step is overtaken by 125 before the event loop runs again. A prompt for each change
    // would name 110% first and fail the text check below.
    scale->setValue(110);
    scale->setValue(125);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 5000);
    QCOMPARE(answerer.titles.first(), QStringLiteral("Relaunch required"));
    QVERIFY(answerer.texts.first().startsWith(QStringLiteral("Changing the UI scale to 125% ")));
    // The answer "Later" keeps the program running, so no relaunch may have been started.
    QVERIFY(!main->isRelaunching());
}

void TestMainWindowToolWindows::meterAndLogChoicesTakeEffectAtOnce()
{
    MainWindow *main = makeWindow();
    SettingsWindow *settings = main->toolWindows()->settingsWindow();
    // The log level is static, shared by the whole process, and survives the window. It is saved
    // here for the guard.
    const LogLevel before = FileLogger::logLevel();
    // The guard also runs when a failed check returns early, so later code finds the old log
    // level. The bar style is set to the fixed value 1, not to a saved one.
    auto restore = qScopeGuard([before] {
        FileLogger::setLogLevel(before);
        VUMeterWidget::setSegmentedBars(1);
    });
    auto *level = settings->findChild<QComboBox *>(QStringLiteral("logLevelComboBox"));
    // The box index is the numeric log level. Going to 4 and then to 2 ensures at least one real
    // change, as selecting the current index fires no signal.
    level->setCurrentIndex(4);
    QCOMPARE(int(FileLogger::logLevel()), 4);
    level->setCurrentIndex(2);
    QCOMPARE(int(FileLogger::logLevel()), 2);

    auto *fill = settings->findChild<QComboBox *>(QStringLiteral("meterFillStyleComboBox"));
    // Steps through 0 and 1 for the same reason. The style is static in VUMeterWidget, so it is
    // read from the class and not from a particular meter.
    fill->setCurrentIndex(0);
    QCOMPARE(VUMeterWidget::segmentedBars(), 0);
    fill->setCurrentIndex(1);
    QCOMPARE(VUMeterWidget::segmentedBars(), 1);

    auto *meter = main->findChild<VUMeterWidget *>(QStringLiteral("mainVUMeter"));
    QVERIFY(meter);
    auto *lufs = settings->findChild<QCheckBox *>(QStringLiteral("showShortTermLUFSCheckBox"));
    // Compared with the state found at the start, so the test holds whichever way the box is set
    // by default. The second click must restore that state.
    const bool shown = meter->isLufsEnabled();
    lufs->click();
    QCOMPARE(meter->isLufsEnabled(), !shown);
    lufs->click();
    QCOMPARE(meter->isLufsEnabled(), shown);
}

ORVIX_TEST_MAIN(TestMainWindowToolWindows)
#include "tst_MainWindowToolWindows.moc"
