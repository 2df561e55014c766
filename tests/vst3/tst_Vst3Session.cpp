// The whole program with real plug-ins on a private X server: editors open
// at start or hidden again, routing changes that rebuild the chain, an
// instrument and a named pipe in the stored rack, then QUIT. Every run ends
// with exit code 0 and without Qt's warnings about objects touched from
// another thread.
#include "MainWindowTestSettings.h"
#include "RealVst3Plugins.h"
#include "TestGuard.h"
#include "X11CloseRequest.h"
#include "XvfbServer.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <sys/stat.h>

using namespace RealVst3Plugins;

namespace {

struct Slot
{
    QString path;
    QString classUid;
    bool editorVisible = false;
};

// Qt's words for a GUI object touched from a thread it does not live on, and
// for a socket notifier left on a closed descriptor.
const char *const kThreadWarnings[] = { "from another thread", "Invalid socket",
    "Cannot create children for a parent that is in a different thread" };

} // namespace

class TestVst3Session : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    XvfbServer m_xvfb;
    QProcess m_orvix;
    QString m_output;
    QString m_folder;
    int m_port = 0;

    void writeInstance(const QList<Slot> &rack)
    {
        m_folder = m_home.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        QDir().mkpath(m_folder);
        QSettings ini(m_folder + "/ORVIX.ini", QSettings::IniFormat);
        MainWindowTestSettings::writeQuietLaunch(ini);
        MainWindowTestSettings::writeOneServer(ini);
        ini.setValue("MiscSettings/logLevel", 4);
        ini.setValue("NetworkControlSettings/allowFrom", "Local only");
        static int runs = 0;
        m_port = 30000 + int(QCoreApplication::applicationPid() % 10000) * 2 + (runs++ % 2);
        ini.setValue("NetworkControlSettings/port", m_port);
        ini.beginWriteArray("Vst3Fx/plugins");
        for (int i = 0; i < rack.size(); ++i) {
            ini.setArrayIndex(i);
            ini.setValue("slotId", QUuid::createUuid().toString(QUuid::WithoutBraces));
            ini.setValue("pluginPath", rack[i].path);
            ini.setValue("pluginClassUid", rack[i].classUid);
            ini.setValue("isEnabled", true);
            ini.setValue("editorVisible", rack[i].editorVisible);
        }
        ini.endArray();
    }

    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("XDG_CONFIG_HOME", m_home.path() + "/.config");
        env.insert("XDG_DATA_HOME", m_home.path() + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", m_home.path() + "/.runtime");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", QString::fromLatin1(m_xvfb.display()));
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        // The plug-ins are not built with the sanitizers of this build: their
        // own allocations would count as leaks at the exit.
        const QString asan = env.value("ASAN_OPTIONS");
        env.insert("ASAN_OPTIONS", asan.isEmpty() ? "detect_leaks=0" : asan + ":detect_leaks=0");
        m_output.clear();
        m_orvix.setProcessEnvironment(env);
        m_orvix.setProcessChannelMode(QProcess::MergedChannels);
        m_orvix.start(TestGuard::binDir() + "/orvix", { "-d", m_folder });
        return m_orvix.waitForStarted() && waitForOutput("Start-up finished", 60000);
    }

    void read() { m_output += QString::fromUtf8(m_orvix.readAllStandardOutput()); }

    bool waitForOutput(const QString &text, int timeoutMs = 20000, int count = 1)
    {
        (void)QTest::qWaitFor(
            [&] {
                read();
                return m_output.count(text) >= count || m_orvix.state() != QProcess::Running;
            },
            timeoutMs);
        return m_output.count(text) >= count;
    }

    QString tail() const { return m_output.right(3000); }

    QString xdotool(const QStringList &arguments, bool *ok = nullptr)
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromLatin1(m_xvfb.display()));
        tool.setProcessEnvironment(env);
        tool.start("xdotool", arguments);
        const bool done = tool.waitForFinished(20000) && tool.exitCode() == 0;
        if (ok)
            *ok = done;
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // The first visible window of that title, 0 when none shows within timeoutMs.
    unsigned long findWindow(const QString &titlePattern, int timeoutMs = 20000)
    {
        unsigned long found = 0;
        (void)QTest::qWaitFor(
            [&] {
                read();
                const QString ids
                    = xdotool({ "search", "--onlyvisible", "--name", titlePattern });
                found = ids.split('\n').first().toULong();
                return found != 0 || m_orvix.state() != QProcess::Running;
            },
            timeoutMs);
        return found;
    }

    // QUIT through orvix-client; true when the program ended with exit code 0.
    bool quit()
    {
        QProcess client;
        client.start(TestGuard::binDir() + "/orvix-client",
            { "-p", QString::number(m_port), "-t", "5000", "QUIT" });
        const bool answered = client.waitForFinished(10000) && client.exitCode() == 0;
        const bool ended = m_orvix.waitForFinished(30000);
        read();
        return answered && ended && m_orvix.exitStatus() == QProcess::NormalExit
            && m_orvix.exitCode() == 0;
    }

    // Opens the effects window (Ctrl+E in the main window) and puts the focus
    // on the rack's routing box: the tab bar has the focus first, Right shows
    // the VST3 tab, Tab reaches its routing box.
    bool focusRackRouting()
    {
        const unsigned long main = findWindow("^ORVIX 1\\.5\\.0$");
        bool ok = false;
        xdotool({ "windowfocus", "--sync", QString::number(main) });
        xdotool({ "key", "--clearmodifiers", "ctrl+e" }, &ok);
        const unsigned long effects = findWindow("^ORVIX Audio Effects$");
        if (!main || !ok || !effects)
            return false;
        xdotool({ "windowfocus", "--sync", QString::number(effects) });
        xdotool({ "key", "--delay", "200", "Right", "Tab" }, &ok);
        read();
        return ok;
    }

    // Down or Up on the routing box: true once the chain (and its rack) was
    // built again and the program still runs.
    bool changeRouting(const char *key)
    {
        const QString built = QStringLiteral("VST3 rack processing setup complete with");
        read();
        const int builds = int(m_output.count(built));
        bool ok = false;
        xdotool({ "key", key }, &ok);
        if (!ok || !waitForOutput(built, 20000, builds + 1)) {
            qWarning().noquote() << "no rebuild after" << key << "\n" << tail();
            return false;
        }
        return m_orvix.state() == QProcess::Running;
    }

    void verifyNoThreadWarnings()
    {
        for (const char *warning : kThreadWarnings)
            QVERIFY2(!m_output.contains(QLatin1String(warning)),
                qPrintable(QStringLiteral("\"%1\" in the log:\n%2").arg(warning, tail())));
    }

private slots:
    void initTestCase()
    {
        if (!RealVst3Plugins::present())
            QSKIP("The VST3 SDK sample plug-ins are not here");
        if (!XvfbServer::isInstalled() || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("Xvfb or xdotool is not installed");
        QVERIFY(m_home.isValid());
        QDir().mkpath(m_home.path() + "/.runtime");
        QFile::setPermissions(
            m_home.path() + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(m_xvfb.start(1600, 1000));
    }

    void cleanup()
    {
        if (m_orvix.state() != QProcess::NotRunning) {
            m_orvix.kill();
            m_orvix.waitForFinished(5000);
        }
    }

    void editorOpenAtStartThenQuit_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("title");
        QTest::newRow("again") << "again" << "^AGain VST3 - ORVIX VST3 Editor$";
        QTest::newRow("panner, mono in and stereo out") << "panner" << "^Panner - ORVIX VST3 Editor$";
    }

    void editorOpenAtStartThenQuit()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, title);
        // Beside it, a stored instrument and a bundle whose binary is a named
        // pipe: neither is put on air, and neither holds the start up.
        QTemporaryDir pipes;
        const QString pipeBundle = pipes.filePath("Pipe.vst3");
        QVERIFY(QDir().mkpath(pipeBundle + "/Contents/x86_64-linux"));
        QVERIFY(::mkfifo(QFile::encodeName(pipeBundle + "/Contents/x86_64-linux/Pipe.so").constData(),
                    0600)
            == 0);
        writeInstance({ { bundle(plugin), QString(), true },
            { bundle("note-expression-synth"), QString(), false }, { pipeBundle, QString(), false } });
        QVERIFY2(start(), qPrintable(tail()));
        QVERIFY2(findWindow(title) != 0, qPrintable(tail()));
        // The editor runs its X11 connection through the host's run loop.
        QVERIFY2(waitForOutput("VST3: Editor watches file descriptor"), qPrintable(tail()));
        QVERIFY2(waitForOutput("is not active: it is an instrument, not an effect"), qPrintable(tail()));
        QVERIFY2(findWindow("^VST3 plugin not active$") != 0, qPrintable(tail()));
        QVERIFY2(m_output.contains("is not a regular file"), qPrintable(tail()));
        QVERIFY2(quit(), qPrintable(tail()));
        QVERIFY2(m_output.contains("Releasing 3 VST3 plugin(s) of the rack"), qPrintable(tail()));
        verifyNoThreadWarnings();
        // The editor was open at the close: it opens again at the next start.
        QSettings ini(m_folder + "/ORVIX.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Vst3Fx/plugins/1/editorVisible").toBool(), true);
    }

    void routingChangeReopensAnOpenEditor()
    {
        writeInstance({ { bundle("again"), kAGainUid, true } });
        QVERIFY2(start(), qPrintable(tail()));
        QVERIFY2(findWindow("^AGain VST3 - ORVIX VST3 Editor$") != 0, qPrintable(tail()));
        QVERIFY(focusRackRouting());
        QVERIFY(changeRouting("Down"));
        // The new rack's plug-in opens a new view in the same window.
        const QString attached = QStringLiteral("VST3: Editor watches file descriptor");
        QVERIFY2(waitForOutput(attached, 20000, 2), qPrintable(tail()));
        QVERIFY2(findWindow("^AGain VST3 - ORVIX VST3 Editor$") != 0, qPrintable(tail()));
        QVERIFY2(quit(), qPrintable(tail()));
        verifyNoThreadWarnings();
    }

    void routingChangesAfterAnEditorWasHidden()
    {
        writeInstance({ { bundle("again"), kAGainUid, true } });
        QVERIFY2(start(), qPrintable(tail()));
        const unsigned long editor = findWindow("^AGain VST3 - ORVIX VST3 Editor$");
        QVERIFY2(editor != 0, qPrintable(tail()));
        // Closed by its title bar: hidden, its view stays attached.
        QVERIFY(X11CloseRequest::sendDeleteWindow(m_xvfb.display(), editor));
        QTRY_VERIFY_WITH_TIMEOUT(
            xdotool({ "search", "--onlyvisible", "--name", "^AGain VST3 - ORVIX VST3 Editor$" })
                .isEmpty(),
            10000);

        QVERIFY(focusRackRouting());
        for (const char *key : { "Down", "Up", "Down" })
            QVERIFY(changeRouting(key));
        QVERIFY2(quit(), qPrintable(tail()));
        verifyNoThreadWarnings();
        QSettings ini(m_folder + "/ORVIX.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Vst3Fx/routing").toString(), QStringLiteral("in 1+2,out s"));
        QCOMPARE(ini.value("Vst3Fx/plugins/1/editorVisible").toBool(), false);
    }
};

ORVIX_TEST_MAIN_APP(TestVst3Session, QCoreApplication)
#include "tst_Vst3Session.moc"
