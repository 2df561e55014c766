#include "AccessibilityBus.h"
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "TestGuard.h"
#include "XdoTool.h"
#include "XvfbServer.h"

#include "foundation/AppLook.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/AccessibleFactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The Misc and Security pages of a whole main window on a private X server,
// read from outside the program: the main window's X properties as xprop and
// xdotool see them, and the password file as another program reads it after
// the passwords were typed with real keys.
namespace {

QByteArray g_display;

bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QLatin1String(name)).isEmpty();
}

// A short X client run to its end; it talks only to the X server, never to us.
QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return QStringLiteral("<no answer>");
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Names may end in spaces: only the line break goes.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

QString netWmState(WId window)
{
    return runTool(QStringLiteral("xprop"),
        { QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE") });
}

QString windowName(WId window)
{
    return runTool(
        QStringLiteral("xdotool"), { QStringLiteral("getwindowname"), QString::number(window) });
}

bool typeText(const QString &text)
{
    return XdoTool::xdotool(
        { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text });
}

bool pressKeys(const QString &keys)
{
    return XdoTool::xdotool(QStringList { QStringLiteral("key") } + keys.split(QLatin1Char(' ')));
}

// The password file as configparser reads it: whether the hash is PBKDF2 of
// password with the stored salt, the mixer flag, and whether the password
// itself appears anywhere in the file.
QString passwordFileSays(const QString &path, const QString &password)
{
    const QString script = QStringLiteral(
        "import configparser, hashlib, sys\n"
        "c = configparser.RawConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "p = c['Password']\n"
        "k = hashlib.pbkdf2_hmac('sha256', sys.argv[2].encode(), bytes.fromhex(p['salt']),\n"
        "                        150000, 32)\n"
        "print(k.hex() == p['hash'], c['Protection']['mixer'],\n"
        "      sys.argv[2] in open(sys.argv[1], encoding='utf-8').read())\n");
    QProcess python;
    python.setProcessChannelMode(QProcess::MergedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), { QStringLiteral("-c"), script, path, password });
    if (!python.waitForFinished(10000))
        return QStringLiteral("<python did not finish>");
    return QString::fromUtf8(python.readAll()).trimmed();
}

// Runs a script on the modal dialog of a title once it opens: from a timer,
// so inside the dialog's own event loop. The dialog is closed afterwards if
// the script left it open (a failed check), so that no test waits forever.
class DialogScript : public QObject
{
public:
    DialogScript(QString title, std::function<void(QDialog *)> script)
        : m_title(std::move(title))
        , m_script(std::move(script))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(20);
    }
    bool done = false;

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->windowTitle() != m_title || !dialog->isVisible())
            return;
        m_timer.stop();
        QPointer<QDialog> guard(dialog);
        // Without a window manager nobody hands it the keyboard but us.
        dialog->activateWindow();
        if (QTest::qWaitForWindowActive(dialog))
            m_script(dialog);
        else
            QTest::qFail("the dialog never became active", __FILE__, __LINE__);
        if (guard && guard->isVisible())
            guard->reject();
        done = true;
    }
    QString m_title;
    std::function<void(QDialog *)> m_script;
    QTimer m_timer;
};

} // namespace

class TestSettingsWindowMiscX11 : public QObject
{
    Q_OBJECT

    FakeAudioBackend m_audio;
    FakeMidiBackend m_midi;
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsWindow *m_settingsWindow = nullptr;

    // The X window of the main window as it is now: the hint change makes a
    // new one, and the widget's own winId() still names the old one then.
    WId mainWindowId() const
    {
        return m_window->windowHandle() ? m_window->windowHandle()->winId() : m_window->winId();
    }
    template <typename T> T *child(const char *name) const
    {
        return m_settingsWindow->findChild<T *>(QLatin1String(name));
    }
    bool showPage(int page)
    {
        m_settingsWindow->setCurrentPage(page);
        m_settingsWindow->show();
        if (!QTest::qWaitForWindowExposed(m_settingsWindow))
            return false;
        m_settingsWindow->activateWindow();
        return QTest::qWaitForWindowActive(m_settingsWindow);
    }

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (!haveTool("xdotool"))
            QSKIP("xdotool is not installed");
        QVERIFY2(haveTool("xprop"), "xprop is missing (x11-utils, tools/install-deps)");
        QVERIFY(m_dir.isValid());
        {
            QSettings ini(m_dir.filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
            MainWindowTestSettings::writeSettingsWindowLaunch(ini, m_dir.path());
            ini.setValue("AudioSettings/input1Name", "[ALSA] Card");
            ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
        }
        m_audio.addHostApi(QStringLiteral("ALSA"));
        m_audio.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, { 48000 }, { 48000 });
        DeviceSetup::setAudioBackend(&m_audio);
        DeviceSetup::setMidiBackend(&m_midi);
        AppLook::loadFonts();
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir.path();
        m_window = std::make_unique<MainWindow>(args);
        m_settingsWindow = m_window->toolWindows()->settingsWindow();
        QVERIFY(m_settingsWindow);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        if (m_window)
            m_window->close();
        m_window.reset();
        DeviceSetup::setAudioBackend(nullptr);
        DeviceSetup::setMidiBackend(nullptr);
    }

    void customTitleRenamesTheMainWindowPerKeystroke()
    {
        const QString standard = windowName(mainWindowId());
        QVERIFY2(standard.startsWith(QStringLiteral("ORVIX ")), qPrintable(standard));
        QVERIFY(showPage(SettingsWindow::MiscPage));
        auto *edit = child<QLineEdit>("customWindowTitleLineEdit");
        edit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        const QString title = QStringLiteral("Night Shift");
        for (int i = 1; i <= title.size(); ++i) {
            QVERIFY(typeText(title.mid(i - 1, 1)));
            // The X server has the new name before the field is left.
            QTRY_COMPARE_WITH_TIMEOUT(windowName(mainWindowId()), title.left(i), 5000);
        }
        QCOMPARE(SettingsManager::instance()->miscSettings.customWindowTitle, title);
        // An emptied field brings the program's own title back.
        QVERIFY(pressKeys(QStringLiteral("ctrl+a BackSpace")));
        QTRY_COMPARE_WITH_TIMEOUT(windowName(mainWindowId()), standard, 5000);
    }

    void stayOnTopAddsAboveToTheMainWindowState()
    {
        QVERIFY(!SettingsManager::instance()->miscSettings.stayOnTop);
        QVERIFY2(!netWmState(mainWindowId()).contains(QLatin1String("_NET_WM_STATE_ABOVE")),
            qPrintable(netWmState(mainWindowId())));
        QVERIFY(showPage(SettingsWindow::MiscPage));
        auto *box = child<QCheckBox>("stayOnTopCheckBox");
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QVERIFY(pressKeys(QStringLiteral("space")));
        QTRY_VERIFY(box->isChecked());
        QVERIFY(SettingsManager::instance()->miscSettings.stayOnTop);
        // The main window is shown again with the hint, in a new X window.
        // No window manager runs: the toolkit writes the state itself on the
        // window before it maps it, which is what a manager then reads.
        QVERIFY(m_window->windowFlags() & Qt::WindowStaysOnTopHint);
        QTRY_VERIFY_WITH_TIMEOUT(
            netWmState(mainWindowId()).contains(QLatin1String("_NET_WM_STATE_ABOVE")), 5000);
        QVERIFY(m_window->isVisible());
        QVERIFY(windowName(mainWindowId()).startsWith(QStringLiteral("ORVIX ")));

        QVERIFY(showPage(SettingsWindow::MiscPage));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QVERIFY(pressKeys(QStringLiteral("space")));
        QTRY_VERIFY(!box->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(
            !netWmState(mainWindowId()).contains(QLatin1String("_NET_WM_STATE_ABOVE")), 5000);
    }

    void typedPasswordsReachThePasswordFileAsAHash()
    {
        SettingsManager *store = SettingsManager::instance();
        QVERIFY(!store->hasPassword());
        const QString path = store->getPasswordFilePath();
        QVERIFY(showPage(SettingsWindow::SecurityPage));
        auto *setButton = child<QPushButton>("setPasswordButton");
        auto *mixer = child<QCheckBox>("protectMixerCheckBox");
        QCOMPARE(setButton->text(), QStringLiteral("Set Password"));
        const QString password = QStringLiteral("OnAir-2026");

        // "Set Password": the new password, then a confirmation that does not
        // match, which the dialog refuses, then the right one.
        bool refused = false;
        DialogScript setPassword(QStringLiteral("Set Password"), [&](QDialog *dialog) {
            auto *fresh = dialog->findChild<QLineEdit *>(QStringLiteral("newEdit"));
            auto *confirm = dialog->findChild<QLineEdit *>(QStringLiteral("confirmEdit"));
            auto *error = dialog->findChild<QLabel *>(QStringLiteral("errorLabel"));
            QVERIFY(fresh && confirm && error);
            QCOMPARE(fresh->echoMode(), QLineEdit::Password);
            fresh->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), fresh);
            QVERIFY(typeText(password));
            QVERIFY(pressKeys(QStringLiteral("Tab")));
            QTRY_COMPARE(QApplication::focusWidget(), confirm);
            QVERIFY(typeText(QStringLiteral("OnAir-2025")));
            QVERIFY(pressKeys(QStringLiteral("Return")));
            QTRY_COMPARE(error->text(), QStringLiteral("Passwords do not match."));
            QVERIFY(dialog->isVisible());
            QVERIFY(!QFile::exists(path));
            refused = true;
            QTRY_COMPARE(QApplication::focusWidget(), confirm);
            QPointer<QDialog> guard(dialog);
            QVERIFY(typeText(password));
            QVERIFY(pressKeys(QStringLiteral("Return")));
            QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        });
        setButton->click();
        QVERIFY(setPassword.done);
        QVERIFY(refused);
        QCOMPARE(setButton->text(), QStringLiteral("Change Password"));
        QCOMPARE(passwordFileSays(path, password), QStringLiteral("True true False"));
        QVERIFY(mixer->isEnabled());
        QVERIFY(mixer->isChecked());

        // Lowering a protection asks "Password Required": a wrong password is
        // refused inside the prompt, the typed right one lets the flag go.
        bool wrongRefused = false;
        DialogScript lower(QStringLiteral("Password Required"), [&](QDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
            auto *error = dialog->findChild<QLabel *>(QStringLiteral("errorLabel"));
            QVERIFY(edit && error);
            edit->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), edit);
            QVERIFY(typeText(QStringLiteral("onair-2026")));
            QVERIFY(pressKeys(QStringLiteral("Return")));
            QTRY_VERIFY(error->text().startsWith(QStringLiteral("Incorrect password.")));
            QVERIFY(dialog->isVisible());
            QCOMPARE(passwordFileSays(path, password), QStringLiteral("True true False"));
            wrongRefused = true;
            QPointer<QDialog> guard(dialog);
            QVERIFY(typeText(password));
            QVERIFY(pressKeys(QStringLiteral("Return")));
            QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        });
        QVERIFY(showPage(SettingsWindow::SecurityPage));
        mixer->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), mixer);
        QVERIFY(pressKeys(QStringLiteral("space")));
        QTRY_VERIFY(lower.done);
        QVERIFY(wrongRefused);
        QTRY_VERIFY(!mixer->isChecked());
        QCOMPARE(passwordFileSays(path, password), QStringLiteral("True false False"));

        // "Remove Password" asks the same prompt; the typed password removes the file.
        DialogScript remove(QStringLiteral("Password Required"), [&](QDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
            QVERIFY(edit);
            edit->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), edit);
            QPointer<QDialog> guard(dialog);
            QVERIFY(typeText(password));
            QVERIFY(pressKeys(QStringLiteral("Return")));
            QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        });
        QVERIFY(showPage(SettingsWindow::SecurityPage));
        child<QPushButton>("removePasswordButton")->click();
        QVERIFY(remove.done);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(setButton->text(), QStringLiteral("Set Password"));
        QVERIFY(!mixer->isEnabled());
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
    TestSettingsWindowMiscX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_SettingsWindowMiscX11.moc"
