/*
 * Checks that a link sender gets in only while the receiver's settings page holds the same
 * password, and that a change on that page acts on a running link. The receiver is a main window
 * in this process, driven through its widgets and watched through its server's signals; the sender
 * is a child process, driven by a command client and watched through its output and log. The
 * receiver lives on this process's event loop, so waits that need it to answer must keep that loop
 * turning. The one test is a single sequence (refused, taken, dropped, quit, switched off), and
 * its steps build on the state left before them.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "MessageCapture.h"
#include "SrtTools.h"
#include "TestGuard.h"

#include "effectswindow/MixerWindow.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "streaming/OrvixSourceServer.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The sender's INI keeps this password throughout, while the receiver's page is switched between
// the two, so the receiver's side alone decides who gets in. Both are searched for in logs at the
// end and must be strings that cannot turn up there by chance.
const QString kSenderPassword = QStringLiteral("studio-link-53");
const QString kOtherPassword = QStringLiteral("not-the-studio-53");

// A program run with the event loop going: its peer may be this process.
QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // A program that does not start leaves *exitCode untouched, so a caller should preset it to a
    // failing value, as the test does with -1.
    if (!process.waitForStarted(5000))
        return QString();
    // waitForFinished() would block the event loop, and a client that waits on this process's
    // server would then wait in vain.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 15000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    // A killed or crashed program reports -1, which no normal exit yields on this platform.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of `ss -ulpn` whose local address ends in :port.
QStringList udpListeners(quint16 port)
{
    // The colon is part of the suffix so that port 5000 does not match an address ending in
    // :15000.
    const QString suffix = QStringLiteral(":%1").arg(port);
    QStringList found;
    for (const QString &line : run(QStringLiteral("ss"), { QStringLiteral("-ulpn") }).split('\n')) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() > 4 && columns.at(3).endsWith(suffix))
            found.append(line.simplified());
    }
    return found;
}

} // namespace

// Two instances over the link: this process's main window receives, its
// server switched on through the Link page; a second `orvix` on its own data
// folder sends from a link station of its INI, goes live on launch and is
// driven and read over its command port.
class TestOrvixLinkTwoInstances : public QObject
{
    Q_OBJECT

private:
    // The backends are handed out as plain pointers. Being declared before m_window, they are
    // destroyed after it.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Holds both the sender's data folder and its HOME, and lasts as long as the test object, so
    // the sender's log can still be read after it has exited.
    QTemporaryDir m_home;
    std::unique_ptr<QProcess> m_sender;
    // Reading a QProcess drains it, so the helpers append here before they search. The text is not
    // cleared: searches and counts cover everything since launch.
    QString m_senderOutput;
    QString m_senderFolder;
    quint16 m_senderPort = 0;

    SettingsManager *store() { return SettingsManager::instance(); }
    // Gives null when no child has that name and type, so callers check the pointer before use.
    template <typename T> T *page(const char *name)
    {
        return m_window->toolWindows()->settingsWindow()->findChild<T *>(QLatin1String(name));
    }

    MainWindow *makeReceiver()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The inner block destroys the QSettings, which writes the file out before the window
            // is built on that folder.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            MainWindowTestSettings::writeQuietLaunch(ini);
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        return m_window.get();
    }

    // The second instance's data folder: one link station on a server record
    // of the link type, live on launch, its command port on loopback.
    QString makeSenderFolder(quint16 linkPort, const QString &password)
    {
        const QString folder = m_home.filePath(QStringLiteral("D2"));
        QDir().mkpath(folder);
        // Destroyed on return, so the INI is on disk before startSender() gets the folder.
        QSettings ini(folder + QStringLiteral("/ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
        ini.setValue("NetworkControlSettings/allowFrom", "Local only");
        ini.setValue("NetworkControlSettings/port", SrtTools::freeUdpPort());
        ini.setValue("RecordSettings/startRecordingOnAppLaunch", false);
        ini.setValue("RecordSettings/encoderName", "Link MP3");
        ini.setValue("StreamSettings/startOnAppLaunch", true);
        ini.setValue("OrvixLinkSettings/serverEnabled", false);
        // No array size is passed, so endArray() stores one from the highest index written: index
        // 0 gives size 1.
        ini.beginWriteArray("StreamerServer");
        ini.setArrayIndex(0);
        ini.setValue("name", "Studio Link");
        ini.setValue("serverType", 4);
        ini.setValue("address", "127.0.0.1");
        ini.setValue("port", linkPort);
        ini.setValue("password", password);
        ini.endArray();
        ini.beginWriteArray("Encoder");
        ini.setArrayIndex(0);
        ini.setValue("name", "Link MP3");
        ini.setValue("codec", 0);
        ini.setValue("bitRate", 128);
        ini.setValue("sampleRate", 48000);
        ini.endArray();
        ini.beginWriteArray("StreamerWidget");
        ini.setArrayIndex(0);
        ini.setValue("name", "To the studio");
        // The records are tied by name: these two values repeat the names of the server and
        // encoder records above, so a rename has to be made in both places.
        ini.setValue("serverName", "Studio Link");
        ini.setValue("encoderName", "Link MP3");
        ini.setValue("isEnabled", true);
        ini.endArray();
        return folder;
    }

    // True once the sender has reported the end of its start-up and its command port is known;
    // senderCommand() depends on that port.
    bool startSender(const QString &folder)
    {
        m_senderFolder = folder;
        // The sender gets a home of its own inside m_home, so it neither reads nor changes the
        // settings of the user who runs the test.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.filePath(QStringLiteral("home"));
        QDir().mkpath(home + QStringLiteral("/.runtime"));
        // A runtime directory has to belong to its user alone, with mode 0700; Qt complains about
        // wider permissions.
        QFile::setPermissions(home + QStringLiteral("/.runtime"),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_RUNTIME_DIR", home + "/.runtime");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // No sound card and no JACK (not another test's server either): the
        // graph runs on its own clock.
        env.insert("JACK_NO_START_SERVER", "1");
        env.insert("JACK_DEFAULT_SERVER",
            QStringLiteral("orvix-link-nobody-%1").arg(QCoreApplication::applicationPid()));
        // Without the address the child does not join the desktop session's bus through it.
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        m_sender = std::make_unique<QProcess>();
        m_sender->setProcessEnvironment(env);
        // Standard error is folded into standard output, so one read catches lines from either.
        m_sender->setProcessChannelMode(QProcess::MergedChannels);
        m_sender->start(TestGuard::binDir() + QStringLiteral("/orvix"),
            { QStringLiteral("-d"), folder });
        if (!m_sender->waitForStarted(10000))
            return false;
        if (!waitForSender(QStringLiteral("Start-up finished"), 60000))
            return false;
        // Read back: a busy port would have moved it.
        m_senderPort = quint16(QSettings(folder + QStringLiteral("/ORVIX.ini"), QSettings::IniFormat)
                                   .value("NetworkControlSettings/port")
                                   .toInt());
        return m_senderPort != 0;
    }

    // Also stops when the sender is no longer running: one that dies after 2 s fails the wait
    // then, not after 30 s. The last contains() tells the two endings apart, and text that came
    // before the exit still counts. Text from an earlier step matches at once, so a repeated
    // message needs senderCount().
    bool waitForSender(const QString &text, int timeoutMs = 30000)
    {
        return QTest::qWaitFor(
                   [&] {
                       m_senderOutput += QString::fromUtf8(m_sender->readAllStandardOutput());
                       return m_senderOutput.contains(text)
                           || m_sender->state() != QProcess::Running;
                   },
                   timeoutMs)
            && m_senderOutput.contains(text);
    }

    // Counts from launch on, so a second refusal shows as 2, not as 1.
    int senderCount(const QString &text)
    {
        m_senderOutput += QString::fromUtf8(m_sender->readAllStandardOutput());
        return int(m_senderOutput.count(text));
    }

    // Goes through run(), which keeps the receiver alive during the command. The trimming lets a
    // reply be compared with a bare "OK".
    QString senderCommand(const QString &command, int *exitCode = nullptr)
    {
        return run(TestGuard::binDir() + QStringLiteral("/orvix-client"),
            { QStringLiteral("-p"), QString::number(m_senderPort), QStringLiteral("-t"),
                QStringLiteral("5000"), command },
            exitCode)
            .trimmed();
    }

    // The sender's one station as its GET STATUS tells it.
    QJsonObject senderStation()
    {
        // A failed or unreadable reply parses to a null document and ends as an empty array. The
        // caller then sees an empty object whose values match nothing, and its polling goes on.
        const QJsonArray stations = QJsonDocument::fromJson(senderCommand("GET STATUS").toUtf8())
                                        .object()
                                        .value(QStringLiteral("stations"))
                                        .toArray();
        return stations.isEmpty() ? QJsonObject() : stations.first().toObject();
    }

    // Joins the captured output and the log file, so a search covers both. A log that cannot be
    // opened adds nothing.
    QString senderLog()
    {
        m_senderOutput += QString::fromUtf8(m_sender->readAllStandardOutput());
        QFile file(m_senderFolder + QStringLiteral("/logs/ORVIX.log"));
        return m_senderOutput
            + (file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
    }

    // Asks first and kills after 10 s. It does nothing when no sender was made, and a sender that
    // has already quit is just released.
    void stopSender()
    {
        if (!m_sender)
            return;
        if (m_sender->state() != QProcess::NotRunning) {
            m_sender->terminate();
            if (!m_sender->waitForFinished(10000)) {
                m_sender->kill();
                m_sender->waitForFinished(10000);
            }
        }
        m_sender.reset();
    }

    QString linkTip() const
    {
        auto *meter = m_window->mixerWindow()->findChild<QWidget *>(QStringLiteral("orvixLinkVUMeter"));
        // A missing meter gives an empty text, so the comparison fails with a message instead of
        // the test crashing.
        return meter ? meter->toolTip() : QString();
    }

private slots:
    void initTestCase()
    {
        // A skip here skips the whole class: without ss the listener checks could not tell who
        // owns the port.
        if (QStandardPaths::findExecutable(QStringLiteral("ss")).isEmpty())
            QSKIP("ss is not installed");
        m_midi.addDevice("Pad", "ALSA", true, false);
        DeviceSetup::setMidiBackend(&m_midi);
        m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
        DeviceSetup::setAudioBackend(&m_audio);
    }

    void cleanup()
    {
        // Must come before stopSender(), which resets the process that senderLog() reads from.
        if (m_sender && QTest::currentTestFailed())
            qWarning().noquote() << "The sender wrote:\n" + senderLog().right(4000);
        stopSender();
        if (m_window && !m_window->isClosed()) {
            // The confirm mode and the modified mark are cleared before close(), since nobody is
            // there to answer a question.
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
            QCoreApplication::processEvents();
        }
        // The window goes before the folder it was running on.
        m_window.reset();
        m_dir.reset();
        // processEvents() does not carry out deleteLater() requests, but a real event loop does.
        // The zero timer ends this one almost at once.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void secondInstanceConnectsOnlyWithThePasswordSetHere()
    {
        // Created before the window, so messages from its construction are captured too.
        MessageCapture log;
        MainWindow *window = makeReceiver();
        OrvixSourceServer *server = window->stations()->link()->server();
        // The spies are attached while the server is still off, so their counts start from nothing
        // and miss no early connection.
        QSignalSpy connected(server, &OrvixSourceServer::clientConnectedSignal);
        QSignalSpy disconnected(server, &OrvixSourceServer::clientDisconnectedSignal);
        auto *enable = page<QCheckBox>("orvixLinkEnableCheckBox");
        auto *port = page<QSpinBox>("orvixLinkPortSpinBox");
        auto *password = page<QLineEdit>("orvixLinkPasswordLineEdit");
        QVERIFY(enable && port && password);

        // Switched on here with a password the sender does not know.
        const quint16 linkPort = SrtTools::freeUdpPort();
        port->setValue(linkPort);
        password->setText(kOtherPassword);
        // setText() does not emit editingFinished, so it is emitted by hand, as leaving the field
        // would do.
        emit password->editingFinished();
        enable->setChecked(true);
        QVERIFY(server->isRunning());
        // The cast is needed because QCOMPARE takes two values of one type.
        QCOMPARE(server->boundPort(), int(linkPort));
        // The SRT listener is ours, on UDP.
        const QString pid = QStringLiteral("pid=%1,").arg(QCoreApplication::applicationPid());
        QStringList listeners = udpListeners(linkPort);
        QCOMPARE(listeners.size(), 1);
        // ss names an owner as "pid=123,fd=9"; the comma in the searched text keeps 123 from
        // matching 1234.
        QVERIFY2(listeners.first().contains(pid), qPrintable(listeners.first()));

        QVERIFY2(startSender(makeSenderFolder(linkPort, kSenderPassword)),
            qPrintable(m_senderOutput.right(2000)));
        // Refused: the sender is told why and goes off air; nothing connected here.
        QVERIFY2(waitForSender(QStringLiteral("Server error: Authentication failed")),
            qPrintable(m_senderOutput.right(2000)));
        QTRY_COMPARE_WITH_TIMEOUT(
            senderStation().value("state").toString(), QStringLiteral("offline"), 15000);
        // Looked at only after the sender is offline. Earlier, a zero could just mean that the
        // attempt was still under way.
        QCOMPARE(connected.size(), 0);
        QVERIFY(!server->isAuthenticated());
        QCOMPARE(server->receivedAudioBytes(), qint64(0));
        QCOMPARE(linkTip(), QStringLiteral("ORVIX Link: waiting for a connection"));

        // The sender's password set here: the next go-live is taken.
        password->setText(kSenderPassword);
        emit password->editingFinished();
        QCOMPARE(store()->orvixLinkSettings.serverPassword, kSenderPassword);
        // The new password has to reach the running server without moving its port, since the
        // sender's INI still names the old one.
        QVERIFY(server->isRunning());
        QCOMPARE(server->boundPort(), int(linkPort));
        int code = -1;
        // The refused station stays offline, so it has to be told to try again.
        QCOMPARE(senderCommand(QStringLiteral("CONNECT ALL"), &code), QStringLiteral("OK"));
        QCOMPARE(code, 0);
        QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 20000);
        QVERIFY(server->isAuthenticated());
        // The bit rate 128 and the sample rate 48000 are the ones makeSenderFolder() wrote, so the
        // sender's encoder settings have come across the link.
        const QList<QVariant> hello = connected.first();
        QCOMPARE(hello.at(0).toString(), QStringLiteral("mp3"));
        QCOMPARE(hello.at(1).toInt(), 128);
        QCOMPARE(hello.at(2).toInt(), 48000);
        QCOMPARE(hello.at(3).toInt(), 2);
        QVERIFY2(linkTip().startsWith(QStringLiteral("ORVIX Link connected\nMP3")),
            qPrintable(linkTip()));
        // Audio keeps coming, and the sender calls itself on air.
        QTRY_VERIFY_WITH_TIMEOUT(server->receivedAudioBytes() > 0, 15000);
        const qint64 first = server->receivedAudioBytes();
        // 128 kbit/s is 16000 bytes a second, so 4096 more bytes are about a quarter of a second
        // of audio: a continuing stream, not just a first packet.
        QTRY_VERIFY_WITH_TIMEOUT(server->receivedAudioBytes() > first + 4096, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(
            senderStation().value("state").toString(), QStringLiteral("online"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(senderStation().value("streamKBytes").toInt() > 0, 15000);
        listeners = udpListeners(linkPort);
        // An accepted SRT connection shares the listener's UDP port, so a live link still shows
        // one socket.
        QCOMPARE(listeners.size(), 1);
        QVERIFY(listeners.first().contains(pid));

        // Another password here drops the sender; its reconnect with the old
        // one is refused.
        QCOMPARE(disconnected.size(), 0);
        password->setText(kOtherPassword);
        emit password->editingFinished();
        QVERIFY(server->isRunning());
        QCOMPARE(server->boundPort(), int(linkPort));
        // Compared without waiting: the drop has to be signalled before editingFinished returns.
        QCOMPARE(disconnected.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            linkTip(), QStringLiteral("ORVIX Link: waiting for a connection"), 5000);
        // The first refusal came at launch, so the refused reconnect makes it 2.
        QTRY_COMPARE_WITH_TIMEOUT(senderCount(QStringLiteral("Server error: Authentication failed")),
            2, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(
            senderStation().value("state").toString(), QStringLiteral("offline"), 15000);
        QCOMPARE(connected.size(), 1);
        QVERIFY(!server->isAuthenticated());

        // Off from outside: no question, exit code 0.
        QCOMPARE(senderCommand(QStringLiteral("QUIT"), &code), QStringLiteral("OK"));
        QVERIFY(QTest::qWaitFor(
            [this] { return m_sender->state() == QProcess::NotRunning; }, 30000));
        QCOMPARE(m_sender->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_sender->exitCode(), 0);
        QCOMPARE(connected.size(), 1);

        // Neither end wrote a password into its log.
        const QString sent = senderLog();
        // Shows that the log text was really read; otherwise the missing password below would
        // prove nothing.
        QVERIFY(sent.contains(QStringLiteral("Start-up finished")));
        QVERIFY(!sent.contains(kSenderPassword));
        // This process has held both passwords, so both are searched for here; the sender was only
        // ever given its own.
        QCOMPARE(log.countContaining(kSenderPassword), 0);
        QCOMPARE(log.countContaining(kOtherPassword), 0);

        // Switched off here: the listener goes.
        enable->setChecked(false);
        QVERIFY(!server->isRunning());
        // The server reports itself stopped at once, but the system may list the socket a moment
        // longer, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(udpListeners(linkPort).isEmpty(), 10000);
    }
};

ORVIX_TEST_MAIN(TestOrvixLinkTwoInstances)
#include "tst_OrvixLinkTwoInstances.moc"
