#include "AccessibilityBus.h"
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "XvfbServer.h"

#include "foundation/AppLook.h"
#include "managers/ServerWindow.h"
#include "mainwindow/MainWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/AccessibleFactory.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

// What a new user meets in a whole main window on a private X server that has
// no window manager and no system tray: the first box, and minimising.
namespace {

QByteArray g_display;

} // namespace

class TestMainWindowFirstHourX11 : public QObject
{
    Q_OBJECT

    FakeAudioBackend m_audio;
    FakeMidiBackend m_midi;
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY(m_dir.isValid());
        {
            // No server: the start ends with the no-servers box.
            QSettings ini(m_dir.filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
            MainWindowTestSettings::writeQuietLaunch(ini);
            ini.setValue("RecordSettings/folder", m_dir.path() + "/recordings/");
            ini.setValue("AudioSettings/input1Name", "[ALSA] Card");
            ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
        }
        m_audio.addHostApi(QStringLiteral("ALSA"));
        m_audio.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        MainWindow::setAudioBackend(&m_audio);
        MainWindow::setMidiBackend(&m_midi);
        AppLook::loadFonts();
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        MainWindow::setAudioBackend(nullptr);
        MainWindow::setMidiBackend(nullptr);
    }

    void noServersBoxOpensTheServerManager()
    {
        ModalAnswerer answerer({ QStringLiteral("Open Server Manager") });
        QStringList buttons;
        int icon = -1;
        answerer.setWhileOpen([&](const QString &) {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
        });
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir.path();
        m_window = std::make_unique<MainWindow>(args);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(SettingsManager::instance()->serverSettingsList.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 10000);
        QCOMPARE(answerer.titles.first(), QString("No servers configured"));
        QCOMPARE(answerer.texts.first(),
            QString("In order to go live you need to add a server in the Server Manager first."));
        buttons.sort();
        QCOMPARE(buttons, QStringList({ "Close", "Open Server Manager" }));
        QCOMPARE(icon, int(QMessageBox::Information));
        QTRY_VERIFY_WITH_TIMEOUT(m_window->serverWindow()->isVisible(), 5000);
        m_window->serverWindow()->close();
        QTRY_VERIFY(!m_window->serverWindow()->isVisible());
    }

    // A screen reader reads each toolbar button as one line ("Main Settings").
    void toolBarButtonsHaveOneLineNames()
    {
        QVERIFY(m_window);
        auto *bar = m_window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        QVERIFY(bar);
        int named = 0;
        for (QAction *action : bar->actions()) {
            QWidget *button = action->isSeparator() ? nullptr : bar->widgetForAction(action);
            if (!button || !action->isVisible())
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face);
            const QString name = face->text(QAccessible::Name);
            QVERIFY2(!name.contains(QLatin1Char('\n')) && !name.isEmpty(), qPrintable(name));
            QCOMPARE(name, action->text().simplified());
            ++named;
        }
        QVERIFY(named >= 3);
    }

    void minimizingWithoutATrayKeepsTheWindow()
    {
        QVERIFY(m_window);
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this X server has a system tray");
        SettingsManager::instance()->miscSettings.minimizeToTray = true;
        m_window->showMinimized();
        QTRY_VERIFY(m_window->isMinimized());
        // A hide would follow from a zero timer: let several rounds pass.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
        QVERIFY(m_window->isVisible());
        m_window->showNormal();
        QTRY_VERIFY(!m_window->isMinimized());

        // The option says why it has no effect here.
        SettingsWindow *settings = m_window->settingsWindow();
        QVERIFY(settings);
        settings->setCurrentPage(SettingsWindow::MiscPage);
        settings->show();
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        auto *box = settings->findChild<QCheckBox *>(QStringLiteral("minimizeToTrayCheckBox"));
        QVERIFY(box);
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toolTip(), QString("No system tray is available on this desktop."));
        {
            // Its close may ask about the unfinished recording page.
            ModalAnswerer answerer;
            settings->close();
        }
        SettingsManager::instance()->miscSettings.minimizeToTray = false;
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    AccessibilityBus *started = nullptr;
    g_display = bus.startDesktop(xvfb, 1280, 1024, &started);
    QApplication app(argc, argv);
    installAccessibleFactory();
    TestGuard::installConnectionGuard();
    TestMainWindowFirstHourX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_MainWindowFirstHourX11.moc"
