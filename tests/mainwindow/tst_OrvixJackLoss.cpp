// The whole program on a private JACK server that goes away under it: QUIT
// still ends it within seconds, with the session's settings written and
// without an abort in the audio library.

#include "JackServer.h"
#include "TestGuard.h"
#include "UdpCommandSender.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {
const QString kJackDevice = QStringLiteral("[JACK Audio Connection Kit] system");

// A free UDP port on loopback, given back for the program to bind.
quint16 freeUdpPort()
{
    // Port 0 lets the system pick an unused port; the socket closes when the function returns. A
    // failed bind gives 0, which the test rejects before it writes the port into the settings.
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}
} // namespace

// Drives the program from outside: commands go over UDP, and the results are read from its merged
// output, the JACK server's ports, its exit status and the settings file.
class TestOrvixJackLoss : public QObject
{
    Q_OBJECT

    JackServer m_jack;
    UdpCommandSender m_sender;

    // Sends one command and returns the first line of its first reply. No reply gives an empty
    // string, so a comparison with "OK" fails with a readable message.
    QString ask(quint16 port, const QByteArray &command)
    {
        const QList<QStringList> replies
            = m_sender.exchange(QStringLiteral("127.0.0.1"), port, { command }, 0, 5000);
        return replies.isEmpty() || replies.first().isEmpty() ? QString() : replies.first().first();
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("jackd").isEmpty())
            QSKIP("jackd is not installed");
        QVERIFY(m_sender.start());
    }

    void quitAfterTheServerStoppedExitsSoonWithTheSettingsWritten()
    {
        QVERIFY2(m_jack.start(), qPrintable(m_jack.output()));
        // Declared before the process and its guard, so it is destroyed after them: the directory
        // is removed only once the program has ended.
        QTemporaryDir home;
        const QString instance = home.filePath("inst");
        QVERIFY(QDir().mkpath(instance));
        const quint16 port = freeUdpPort();
        QVERIFY(port > 0);
        {
            // The inner scope matters: QSettings writes its pending values when destroyed, so the
            // file is complete before the program starts.
            QSettings ini(instance + "/ORVIX.ini", QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("NetworkControlSettings/allowFrom", "Local only");
            ini.setValue("NetworkControlSettings/port", port);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("AudioSettings/input1Name", kJackDevice);
            ini.setValue("AudioSettings/input2Name", "");
            ini.setValue("AudioSettings/monitorName", kJackDevice);
            ini.setValue("AudioSettings/defaultInputDeviceInitialized", true);
            // Starts unmuted, so the true read at the end can come only from this session's MUTE
            // command.
            ini.setValue("Mixer/input1Muted", false);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/.runtime");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(home.path() + "/.runtime");
        QFile::setPermissions(
            home.path() + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QProcess orvix;
        orvix.setProcessEnvironment(env);
        // Error output joins standard output, so an assertion message also lands in the log
        // searched below.
        orvix.setProcessChannelMode(QProcess::MergedChannels);
        orvix.start(TestGuard::binDir() + "/orvix", { "-d", instance });
        QVERIFY(orvix.waitForStarted());
        // A program that hangs is ended here, whatever the checks found.
        const auto ender = qScopeGuard([&orvix] {
            if (orvix.state() != QProcess::NotRunning) {
                orvix.kill();
                orvix.waitForFinished(5000);
            }
        });
        QString log;
        // Reading empties the process buffer, so each piece is appended to keep the whole log.
        const auto readLog = [&] { log += QString::fromUtf8(orvix.readAllStandardOutput()); };
        // A program that exits early ends this wait too, instead of using up the 30 seconds.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         readLog();
                         return log.contains("Start-up finished")
                             || orvix.state() != QProcess::Running;
                     },
                     30000),
            qPrintable(log));
        // The program's streams run on the server before it goes.
        QVERIFY2(QTest::qWaitFor([this] { return !m_jack.clientPort("in").isEmpty(); }, 10000),
            qPrintable(log));
        // Changes a stored setting while the server still runs, which gives the closing program
        // something new to write.
        QCOMPARE(ask(port, "MUTE INPUT:1"), QStringLiteral("OK"));

        m_jack.stop();
        QCOMPARE(ask(port, "QUIT"), QStringLiteral("OK"));
        QElapsedTimer closing;
        closing.start();
        // It may have ended already while the reply was read.
        const bool ended = QTest::qWaitFor(
            [&orvix] { return orvix.state() == QProcess::NotRunning; }, 10000);
        // Takes in what was printed during closing, before the log is searched.
        readLog();
        QVERIFY2(ended, qPrintable(QStringLiteral("still running after %1 ms").arg(closing.elapsed())));
        // An abort ends the process by a signal and shows as CrashExit; the exit code means
        // something only after a normal exit.
        QCOMPARE(orvix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(orvix.exitCode(), 0);
        QVERIFY2(!log.contains("Assertion"), qPrintable(log));
        // A fresh object, opened after the exit, reads what the program left on disk.
        QSettings ini(instance + "/ORVIX.ini", QSettings::IniFormat);
        QCOMPARE(ini.value("Mixer/input1Muted").toBool(), true);
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixJackLoss, QCoreApplication)
#include "tst_OrvixJackLoss.moc"
