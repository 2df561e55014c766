#include "JackServer.h"
#include "MainWindowTestSettings.h"
#include "TestGuard.h"
#include "X11CloseRequest.h"
#include "XvfbServer.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The whole program on an instance directory, driven from outside: under a
// private X server by its title, its keys, the close button and the library
// dialog, and offscreen against a JACK server with real audio devices. Each
// run ends with exit code 0, by orvix-client's QUIT or by "Close ORVIX".
class TestOrvixDesktop : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QString m_output;

    QString instance(const std::function<void(QSettings &)> &prepare)
    {
        const QString folder
            = m_home.filePath(QString("inst%1").arg(QDateTime::currentMSecsSinceEpoch()));
        QDir().mkpath(folder);
        QSettings ini(folder + "/ORVIX.ini", QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/checkForUpdates", false);
        ini.setValue("NetworkControlSettings/allowFrom", "Local only");
        ini.setValue(
            "NetworkControlSettings/port", 30000 + QCoreApplication::applicationPid() % 20000);
        MainWindowTestSettings::writeOneServer(ini);
        prepare(ini);
        return folder;
    }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/.config");
        env.insert("XDG_DATA_HOME", m_home.path() + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", m_home.path() + "/.runtime");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        return env;
    }
    bool waitForOutput(QProcess &orvix, const QString &text, int timeoutMs = 20000)
    {
        return QTest::qWaitFor(
                   [&] {
                       m_output += QString::fromUtf8(orvix.readAllStandardOutput());
                       return m_output.contains(text) || orvix.state() != QProcess::Running;
                   },
                   timeoutMs)
            && m_output.contains(text);
    }
    static int boundPort(const QString &folder)
    {
        return QSettings(folder + "/ORVIX.ini", QSettings::IniFormat)
            .value("NetworkControlSettings/port")
            .toInt();
    }
    bool quit(QProcess &orvix, int port)
    {
        QProcess client;
        client.start(TestGuard::binDir() + "/orvix-client",
            { "-p", QString::number(port), "-t", "5000", "QUIT" });
        if (!client.waitForFinished(10000) || client.exitCode() != 0
            || !client.readAll().contains("OK"))
            return false;
        return orvix.waitForFinished(20000) && orvix.exitStatus() == QProcess::NormalExit
            && orvix.exitCode() == 0;
    }
    static QString xdotool(
        const QByteArray &display, const QStringList &arguments, bool *ok = nullptr)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(display));
        tool.setProcessEnvironment(env);
        tool.start("xdotool", arguments);
        const bool done = tool.waitForFinished(20000) && tool.exitCode() == 0;
        if (ok)
            *ok = done;
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(m_home.path() + "/.runtime");
        QFile::setPermissions(
            m_home.path() + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void init() { m_output.clear(); }

    void keysAndTheCloseButtonUnderX11()
    {
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb or xdotool is not installed");
        XvfbServer xvfb;
        QVERIFY(xvfb.start(1280, 900));
        const QString folder = instance([](QSettings &ini) {
            ini.setValue("MiscSettings/confirmOnCloseMode", 2);
            ini.setValue("MiscSettings/logLevel", 4);
        });
        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", QString::fromLatin1(xvfb.display()));
        QProcess orvix;
        orvix.setProcessEnvironment(env);
        orvix.setProcessChannelMode(QProcess::MergedChannels);
        orvix.start(TestGuard::binDir() + "/orvix", { "-d", folder });
        QVERIFY(orvix.waitForStarted());
        QVERIFY2(waitForOutput(orvix, "Start-up finished"), qPrintable(m_output.right(1500)));

        bool ok = false;
        const QString found
            = xdotool(xvfb.display(), { "search", "--sync", "--name", "^ORVIX 1.5.0$" }, &ok);
        QVERIFY2(ok, qPrintable(found));
        const unsigned long window = found.split('\n').first().toULong();
        QVERIFY(window != 0);

        // The window's own shortcut, typed on the X server's keyboard.
        xdotool(xvfb.display(), { "windowfocus", "--sync", QString::number(window) });
        xdotool(xvfb.display(), { "key", "--clearmodifiers", "ctrl+shift+c" }, &ok);
        QVERIFY(ok);
        QVERIFY2(
            waitForOutput(orvix, "Connect all stations", 10000), qPrintable(m_output.right(1500)));
        // The station has no server yet: the go-live's box is closed with Escape.
        const QString box = xdotool(
            xvfb.display(), { "search", "--sync", "--name", "^(Error|No servers configured)$" }, &ok);
        QVERIFY2(ok, qPrintable(m_output.right(1500)));
        xdotool(xvfb.display(), { "windowfocus", "--sync", box.split('\n').first() });
        xdotool(xvfb.display(), { "key", "Escape" }, &ok);
        QVERIFY(ok);

        // The close button asks; Return takes the first answer, which keeps it running.
        QVERIFY(X11CloseRequest::sendDeleteWindow(xvfb.display(), window));
        const QString question
            = xdotool(xvfb.display(), { "search", "--sync", "--name", "^Close ORVIX$" }, &ok);
        QVERIFY2(ok, qPrintable(m_output.right(1500)));
        xdotool(xvfb.display(), { "windowfocus", "--sync", question.split('\n').first() });
        xdotool(xvfb.display(), { "key", "Return" }, &ok);
        QVERIFY2(
            waitForOutput(orvix, "Close event ignored", 10000), qPrintable(m_output.right(1500)));
        QCOMPARE(orvix.state(), QProcess::Running);

        // From outside on purpose: no question, exit code 0.
        QVERIFY2(quit(orvix, boundPort(folder)), qPrintable(m_output.right(1500)));
    }

    void menuShortcutsOpenTheirWindowsUnderX11()
    {
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb or xdotool is not installed");
        XvfbServer xvfb;
        QVERIFY(xvfb.start(1280, 900));
        const QString folder = instance([](QSettings &ini) {
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            // Undocked, so Ctrl+M shows the mixer's own window.
            ini.setValue("Player/mixerDocked", false);
        });
        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", QString::fromLatin1(xvfb.display()));
        QProcess orvix;
        orvix.setProcessEnvironment(env);
        orvix.setProcessChannelMode(QProcess::MergedChannels);
        orvix.start(TestGuard::binDir() + "/orvix", { "-d", folder });
        QVERIFY(orvix.waitForStarted());
        QVERIFY2(waitForOutput(orvix, "Start-up finished"), qPrintable(m_output.right(1500)));
        bool ok = false;
        const QString main
            = xdotool(xvfb.display(), { "search", "--sync", "--name", "^ORVIX 1.5.0$" }, &ok);
        QVERIFY2(ok, qPrintable(main));
        const QString mainId = main.split('\n').first();

        // The settings window last: it is modal and keeps the keys.
        const QList<QPair<QString, QString>> keys = { { "ctrl+p", "^ORVIX Audio Player$" },
            { "ctrl+e", "^ORVIX Audio Effects$" }, { "ctrl+m", "^ORVIX Mixer$" },
            { "ctrl+comma", "^ORVIX Settings$" } };
        QString shown;
        for (const auto &[key, title] : keys) {
            xdotool(xvfb.display(), { "windowfocus", "--sync", mainId });
            xdotool(xvfb.display(), { "key", "--clearmodifiers", key }, &ok);
            QVERIFY(ok);
            shown = xdotool(
                xvfb.display(), { "search", "--sync", "--onlyvisible", "--name", title }, &ok);
            QVERIFY2(ok && !shown.isEmpty(), qPrintable(key + ": " + m_output.right(1500)));
        }
        xdotool(xvfb.display(), { "windowfocus", "--sync", shown.split('\n').first() });
        xdotool(xvfb.display(), { "key", "Escape" }, &ok);
        QVERIFY2(quit(orvix, boundPort(folder)), qPrintable(m_output.right(1500)));
    }

    void closeOrvixInTheLibraryDialogEndsAtOnceWithZero()
    {
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb or xdotool is not installed");
        XvfbServer xvfb;
        QVERIFY(xvfb.start(1280, 900));
        const QString folder = instance([](QSettings &ini) {
            ini.setValue("Player/trackStorePath", "/nonexistent/orvix-library");
        });
        QProcessEnvironment env = environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", QString::fromLatin1(xvfb.display()));
        QProcess orvix;
        orvix.setProcessEnvironment(env);
        orvix.setProcessChannelMode(QProcess::MergedChannels);
        orvix.start(TestGuard::binDir() + "/orvix", { "-d", folder });
        QVERIFY(orvix.waitForStarted());
        bool ok = false;
        const QString dialog = xdotool(xvfb.display(),
            { "search", "--sync", "--name", "^Audio Player library not found$" }, &ok);
        QVERIFY(ok);
        // The fourth button: Try again, Locate library..., Continue without it, Close ORVIX.
        xdotool(xvfb.display(), { "windowfocus", "--sync", dialog.split('\n').first() });
        xdotool(xvfb.display(), { "key", "Tab", "Tab", "Tab", "space" }, &ok);
        QVERIFY(ok);
        QVERIFY(orvix.waitForFinished(10000));
        m_output += QString::fromUtf8(orvix.readAllStandardOutput());
        QCOMPARE(orvix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(orvix.exitCode(), 0);
        // Before any window was built.
        QVERIFY2(!m_output.contains("Start-up finished"), qPrintable(m_output.right(1500)));
        QVERIFY(!m_output.contains("Main window closed"));
    }

    void missingAndPresentAudioDevicesWithJack()
    {
        JackServer jack;
        if (!jack.start())
            QSKIP(qPrintable("The JACK dummy server does not start here: " + jack.output()));
        const QString present = "[JACK Audio Connection Kit] system";
        const QString missing = "[JACK Audio Connection Kit] unplugged";
        const QString folder = instance([&](QSettings &ini) {
            ini.setValue("AudioSettings/input1Name", present);
            ini.setValue("AudioSettings/monitorName", missing);
            ini.setValue("MIDIControlSettings/deviceName", "Gone");
        });
        QProcess orvix;
        QProcessEnvironment env = environment();
        env.insert("JACK_DEFAULT_SERVER", jack.name());
        orvix.setProcessEnvironment(env);
        orvix.setProcessChannelMode(QProcess::MergedChannels);
        orvix.start(TestGuard::binDir() + "/orvix", { "-d", folder });
        QVERIFY(orvix.waitForStarted());
        QVERIFY2(
            waitForOutput(orvix, "Start-up finished", 30000), qPrintable(m_output.right(1500)));
        QVERIFY2(waitForOutput(orvix, "MIDI device Gone could not be found."),
            qPrintable(m_output.right(1500)));
        QVERIFY(m_output.contains(
            QString("Audio device %1 for monitor output could not be found.").arg(missing)));
        QVERIFY(!m_output.contains(QString("Audio device %1 for audio input 1").arg(present)));
        {
            // Forgotten in memory only: until the next save the file names both.
            QSettings ini(folder + "/ORVIX.ini", QSettings::IniFormat);
            QCOMPARE(ini.value("AudioSettings/monitorName").toString(), missing);
            QCOMPARE(ini.value("MIDIControlSettings/deviceName").toString(), QString("Gone"));
        }
        QVERIFY2(quit(orvix, boundPort(folder)), qPrintable(m_output.right(1500)));
        // The close saved the settings without losing the devices that were missing.
        QSettings ini(folder + "/ORVIX.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("AudioSettings/monitorName").toString(), missing);
        QCOMPARE(ini.value("AudioSettings/input1Name").toString(), present);
        QCOMPARE(ini.value("MIDIControlSettings/deviceName").toString(), QString("Gone"));
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixDesktop, QCoreApplication)
#include "tst_OrvixDesktop.moc"
