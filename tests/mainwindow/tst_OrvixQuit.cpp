/*
 * Starts the program with a command port that is already taken and checks that it settles on a
 * later one, saves it and obeys QUIT there. Three child processes take part: a script holding the
 * port, the program and its client. Their order matters: the port must be held before it is
 * written to the INI, and the client can be aimed only once the new port has been read back from
 * that file.
 */
#include "TestGuard.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

// The whole program on an instance directory, offscreen, ended from outside:
// orvix-client's QUIT closes it without a question and the exit code is 0.
class TestOrvixQuit : public QObject
{
    Q_OBJECT

private slots:
    void quitFromTheClientEndsTheProgramWithCodeZero()
    {
        QTemporaryDir home;
        const QString instance = home.filePath("inst");
        QVERIFY(QDir().mkpath(instance));
        // The port that is busy, held by another process: the program moves
        // to a later one and saves it.
        QProcess holder;
        // Binding to port 0 lets the system pick a free port, and the flushed print tells the test
        // which. The script then blocks reading its input, which keeps the port held until that
        // input is closed.
        holder.start("/usr/bin/python3",
                     {"-c", "import socket, sys\n"
                            "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
                            "s.bind(('127.0.0.1', 0))\n"
                            "print(s.getsockname()[1], flush=True)\n"
                            "sys.stdin.read()\n"});
        QVERIFY(holder.waitForReadyRead(10000));
        const int busy = holder.readLine().trimmed().toInt();
        // toInt() gives 0 for a line that is no number, so a failed script stops the test here.
        QVERIFY(busy > 0);
        {
            // The block ends the QSettings, so the file is written before the program starts.
            QSettings ini(instance + "/ORVIX.ini", QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("NetworkControlSettings/allowFrom", "Local only");
            ini.setValue("NetworkControlSettings/port", busy);
            // QUIT has to end the program with this mode set; offscreen, nobody could answer a
            // question.
            ini.setValue("MiscSettings/confirmOnCloseMode", 2);
            ini.setValue("MiscSettings/checkForUpdates", false);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
        env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/.runtime");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QDir().mkpath(home.path() + "/.runtime");
        QFile::setPermissions(home.path() + "/.runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess orvix;
        orvix.setProcessEnvironment(env);
        orvix.setProcessChannelMode(QProcess::MergedChannels);
        orvix.start(TestGuard::binDir() + "/orvix", {"-d", instance});
        QVERIFY(orvix.waitForStarted());

        QString err;
        // Ends early if the program exits, so the check below fails with its output and not after
        // the full 20 s.
        QVERIFY(QTest::qWaitFor([&] {
            err += QString::fromUtf8(orvix.readAllStandardOutput());
            return err.contains("Start-up finished") || orvix.state() != QProcess::Running;
        }, 20000));
        QVERIFY2(err.contains("because the port " + QString::number(busy) + " was busy."), qPrintable(err));
        const int bound = QSettings(instance + "/ORVIX.ini", QSettings::IniFormat)
                              .value("NetworkControlSettings/port").toInt();
        // The INI held the busy port before, so a higher number shows that the program saved its
        // own choice: with 40000 busy, 40001 or above.
        QVERIFY(bound > busy);
        QVERIFY(err.contains(QString("Network command server bound to port %1").arg(bound)));

        QProcess client;
        client.start(TestGuard::binDir() + "/orvix-client", {"-p", QString::number(bound), "-t", "5000", "QUIT"});
        // A blocking wait is enough here, because the client's peer is another process and needs
        // nothing from this event loop.
        QVERIFY(client.waitForFinished(10000));
        QCOMPARE(client.exitCode(), 0);
        QVERIFY(client.readAll().contains("OK"));
        QVERIFY(orvix.waitForFinished(20000));
        QCOMPARE(orvix.exitStatus(), QProcess::NormalExit);
        QCOMPARE(orvix.exitCode(), 0);
        // End of input lets the script's read return, so it exits and gives up the port.
        holder.closeWriteChannel();
        holder.waitForFinished(5000);
        // Output written during the close is still buffered in the QProcess after the exit and is
        // collected before the last check.
        err += QString::fromUtf8(orvix.readAllStandardOutput());
        QVERIFY(err.contains("Main window closed") || QFile(instance + "/logs/ORVIX.log").size() > 0);
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixQuit, QCoreApplication)
#include "tst_OrvixQuit.moc"
