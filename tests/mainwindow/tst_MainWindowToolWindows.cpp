#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "TestGuard.h"

#include "foundation/AppLook.h"
#include "mainwindow/LicensesWindow.h"
#include "mainwindow/MainWindow.h"
#include "managers/EncoderWindow.h"
#include "managers/ServerWindow.h"
#include "player/PlayerWindow.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/SchedulerWindow.h"
#include "stations/StreamerWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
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
    void protectedWindowsOpenOnlyWithThePassword_data();
    void protectedWindowsOpenOnlyWithThePassword();

private:
    MainWindow *makeWindow();
    // Answers the next password prompt: types the text and unlocks once, or
    // cancels when the text is empty. Counts the prompts it saw.
    void answerPasswordPrompt(const QString &password, int tries = 400);

    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    int m_prompts = 0;
    SettingsManager *store() { return SettingsManager::instance(); }
};

void TestMainWindowToolWindows::initTestCase()
{
    MainWindow::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    MainWindow::setAudioBackend(&m_audio);
    AppLook::loadFonts();
    AppLook::applyColorScheme("dark");
}

void TestMainWindowToolWindows::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    m_window.reset();
    m_dir.reset();
    // The close queues an exit of the event loop: let it run out here.
    QCoreApplication::processEvents();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    PasswordDialog::resetUnlock();
}

MainWindow *TestMainWindowToolWindows::makeWindow()
{
    m_dir = std::make_unique<QTemporaryDir>();
    {
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    return m_window.get();
}

void TestMainWindowToolWindows::answerPasswordPrompt(const QString &password, int tries)
{
    QTimer::singleShot(5, this, [this, password, tries] {
        auto *dialog = qobject_cast<PasswordDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                answerPasswordPrompt(password, tries - 1);
            return;
        }
        ++m_prompts;
        if (password.isEmpty()) {
            dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(password);
        dialog->findChild<QPushButton *>(QStringLiteral("thisTimeButton"))->click();
    });
}

void TestMainWindowToolWindows::toolWindowsAreMadeOnceAsHiddenChildrenInOrder()
{
    MainWindow *window = makeWindow();
    const QList<QWidget *> ours
        = { window->settingsWindow(), window->schedulerWindow(), window->streamerWindow(),
              window->serverWindow(), window->encoderWindow(), window->licensesWindow() };
    for (QWidget *tool : ours) {
        QVERIFY(tool);
        QCOMPARE(tool->parentWidget(), window);
        QVERIFY(!tool->isVisible());
    }
    // Created in the order of the start-up: the children list keeps it.
    QList<QWidget *> order;
    for (QObject *child : window->children()) {
        if (auto *widget = qobject_cast<QWidget *>(child); ours.contains(widget))
            order << widget;
    }
    QCOMPARE(order, ours);
    // The player window has no parent and sits between the managers and the credits.
    QVERIFY(window->playerWindow() && !window->playerWindow()->parentWidget());
    QCOMPARE(window->findChildren<SettingsWindow *>().size(), 1);
}

void TestMainWindowToolWindows::showingBringsAMinimisedWindowBack()
{
    MainWindow *window = makeWindow();
    QVERIFY(!window->showWindow(nullptr, false));
    QWidget *credits = window->licensesWindow();
    credits->setWindowState(Qt::WindowMinimized);
    QVERIFY(window->showWindow(credits, true));
    QVERIFY(credits->isVisible());
    QVERIFY(!(credits->windowState() & Qt::WindowMinimized));
    credits->hide();
}

void TestMainWindowToolWindows::protectedWindowsOpenOnlyWithThePassword_data()
{
    QTest::addColumn<QString>("which");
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
        { "settings", window->settingsWindow() },
        { "stations", window->streamerWindow() },
        { "servers", window->serverWindow() },
        { "encoders", window->encoderWindow() },
        { "scheduler", window->schedulerWindow() },
    };
    QWidget *tool = tools.value(which);
    QVERIFY(store()->setPassword(QStringLiteral("studio")));
    m_prompts = 0;

    answerPasswordPrompt(QString());
    QVERIFY(!window->showWindow(tool, true));
    QCOMPARE(m_prompts, 1);
    QVERIFY(!tool->isVisible());

    answerPasswordPrompt(QStringLiteral("studio"));
    QVERIFY(window->showWindow(tool, true));
    QCOMPARE(m_prompts, 2);
    QVERIFY(tool->isVisible());
    tool->hide();

    // Without asking, and for a window its flag leaves open, no prompt.
    QVERIFY(window->showWindow(tool, false));
    tool->hide();
    store()->setProtectionFlag(SettingsManager::ProtectedWindow(kind), false);
    QVERIFY(store()->saveProtectionFlags());
    QVERIFY(window->showWindow(tool, true));
    tool->hide();
    QCOMPARE(m_prompts, 2);
    // The credits are never protected.
    QVERIFY(window->showWindow(window->licensesWindow(), true));
    QCOMPARE(m_prompts, 2);
    window->licensesWindow()->hide();
    QVERIFY(store()->removePassword());
}

ORVIX_TEST_MAIN(TestMainWindowToolWindows)
#include "tst_MainWindowToolWindows.moc"
