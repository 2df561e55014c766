/*
 * Starts a whole main window against a settings file in a temporary folder, with fake audio and
 * MIDI backends, and checks what start-up, running and closing do. A test passes its settings to
 * makeWindow(), which writes them to the file and then builds the window. The test then acts on
 * the window or its parts and reads the result from the log, captured standard error, a local HTTP
 * or SMTP server or the fake backends. The settings store, the backends, the microphone probe and
 * the update address are shared by the whole process, so cleanup() closes the window and clears
 * the probe and address after each test.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "RecordingHttpServer.h"
#include "SmtpServer.h"
#include "TestGuard.h"
#include "foundation/BlockingCall.h"
#include "audio/AudioProcessor.h"
#include "audio/LevelSource.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/SessionJingles.h"
#include "broadcast/NotificationService.h"
#include "platform/RDPSessionFilter.h"
#include "player/PlayerWindow.h"
#include "remote/MIDICommandHandler.h"
#include "remote/MIDICommandNames.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "stations/StreamerWidget.h"
#include "streaming/SongFromFile.h"
#include "streaming/SongFromNetwork.h"
#include "streaming/SongFromURL.h"
#include "streaming/SongProtocolWriter.h"
#include "streaming/WebManager.h"
#include "ui_MainWindow.h"
#include "widgets/VUMeterWidget.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What the process writes to standard error while it exists: the notices
// that stand in for message boxes offscreen.
class StderrCapture
{
public:
    // Keeps a duplicate of descriptor 2 and then points descriptor 2 at a temporary file, so
    // output that bypasses Qt is caught as well. The flush comes first so that text buffered
    // earlier still goes to the real standard error.
    StderrCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        m_file = std::make_unique<QTemporaryFile>();
        // If the temporary file cannot be opened, descriptor 2 stays where it was and text()
        // returns an empty string.
        if (m_file->open())
            ::dup2(m_file->handle(), 2);
    }
    ~StderrCapture() { restore(); }
    // Returns everything written since construction, and may be called repeatedly. It reads
    // through a second QFile opened by name: the handle in m_file shares its file position with
    // descriptor 2, so reading through that one would move the place where the next output lands.
    QString text()
    {
        std::fflush(stderr);
        QFile read(m_file->fileName());
        return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
    }
    void restore()
    {
        // A value of -1 means there is nothing left to restore. This lets a test call restore()
        // early and the destructor call it again without closing a descriptor twice.
        if (m_saved < 0)
            return;
        // Buffered text must leave before the switch, or it would appear on the real standard
        // error instead of in the file.
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }

private:
    int m_saved = -1;
    // Still alive while the destructor body runs restore(), so descriptor 2 leaves the file before
    // the file is removed.
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace

// The start-up steps of the main window around its components: song sources
// and the protocol, the update check, MIDI commands, notices, security
// settings, notifications, timers and the shutdown order.
class TestMainWindowStart : public QObject
{
    Q_OBJECT

private:
    // DeviceSetup is given the addresses of both fakes, so they have to outlive the window.
    // Members are destroyed in reverse order, which makes m_window go first, then its folder, then
    // the backends.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Tests also write to the store while the window runs, for example to change the mail subject
    // or the HTTP method between two notifications.
    SettingsManager *store() { return SettingsManager::instance(); }

    // Writes quiet defaults, lets prepare change them, then builds the window. Because prepare
    // runs last, it can override a default or remove a whole group. The returned pointer is owned
    // by m_window and is valid until cleanup() resets it or the next call replaces it.
    MainWindow *makeWindow(const std::function<void(QSettings &)> &prepare = {})
    {
        // Created before prepare runs, so a test's lambda can already build paths from m_dir. The
        // inner block below ends the life of the QSettings object, which writes its pending values
        // to the file before the window is constructed.
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The store is process-wide: every key a test relies on is written.
            QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/confirmOnCloseMode", 0);
            ini.setValue("MiscSettings/checkForUpdates", false);
            ini.setValue("NetworkControlSettings/allowFrom", "Disabled");
            ini.setValue("SongUpdateSettings/songPrefix", "");
            ini.setValue("SongUpdateSettings/songSuffix", "");
            ini.setValue("SongUpdateSettings/updateFromTextFile", false);
            ini.setValue("SongUpdateSettings/updateFromNetwork", false);
            ini.setValue("SongProtocolSettings/writeProtocolFile", false);
            ini.setValue("RecordSettings/startRecordingOnAppLaunch", false);
            ini.setValue("StreamSettings/startOnAppLaunch", false);
            ini.setValue("AudioSettings/signalThreshold", -50);
            ini.setValue("NotificationSettings/sendMailWhenSignalDetected", false);
            ini.setValue("NotificationSettings/openURLWhenSignalDetected", false);
            ini.setValue("NotificationSettings/openURLWhenSilenceDetected", false);
            ini.setValue("SecuritySettings/caCertFile", "");
            ini.setValue("SecuritySettings/allowSelfSignedCertificates", false);
            ini.setValue("SecuritySettings/allowExpiredCertificates", false);
            ini.setValue("SecuritySettings/allowHostnameMismatch", false);
            // One server, so that no start-up box asks for one.
            MainWindowTestSettings::writeOneServer(ini);
            // Calling an empty std::function would throw, and the default argument is an empty
            // one.
            if (prepare)
                prepare(ini);
        }
        CommandLineArgs args;
        // Both forms of the directory get the same path, the one in which the settings file was
        // just written.
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        return m_window.get();
    }
    // A file that cannot be opened gives an empty array, so a missing file makes the caller's
    // contains() check fail.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Runs once, before the first test. "Pad" is the name that the MIDI tests write as deviceName,
    // and as the first device added it is the one they address with index 0.
    void initTestCase()
    {
        m_midi.addDevice("Pad", "ALSA", true, false);
        DeviceSetup::setMidiBackend(&m_midi);
        m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
        DeviceSetup::setAudioBackend(&m_audio);
    }

    // Qt Test calls this after every test function and every data row, also after a failed one, so
    // a test that stops halfway still has its window closed here.
    void cleanup()
    {
        // The shutdown test has already closed its window, and close() must not run a second time
        // on it.
        if (m_window && !m_window->isClosed()) {
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
        }
        // The window goes before the folder that holds its settings file.
        m_window.reset();
        m_dir.reset();
        // Both hooks belong to the process and not to the window. Left in place, they would send
        // the next test's window to a server that has stopped or give it a chosen microphone
        // status.
        WebAccess::setUpdateSiteUrl({});
        DeviceSetup::setMicrophoneStatusProbe({});
        QCoreApplication::processEvents();
        // processEvents() outside a running loop leaves deleteLater() objects pending. A real
        // event loop, ended by a zero timer, deletes them before the next test starts.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // Emits the file source's signal by hand instead of waiting for the file to be read, which
    // makes the moment of each title change exact. The same title is then followed to three
    // places: the line edit, the plain title and the protocol file.
    void songSourcesWaitAndTitlesReachTheLineAndTheProtocolOnce()
    {
        QTemporaryDir folder;
        const QString songFile = folder.filePath("song.txt");
        {
            QFile file(songFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Artist - Title\n");
        }
        MainWindow *window = makeWindow([&](QSettings &ini) {
            ini.setValue("SongUpdateSettings/updateFromTextFile", true);
            ini.setValue("SongUpdateSettings/textFilePath", songFile);
            ini.setValue("SongUpdateSettings/songPrefix", "On air: ");
            ini.setValue("SongUpdateSettings/songSuffix", " *");
            ini.setValue("SongProtocolSettings/writeProtocolFile", true);
            ini.setValue("SongProtocolSettings/folder", folder.path());
            ini.setValue("SongProtocolSettings/fileName", "protocol.csv");
            ini.setValue("SongProtocolSettings/songFormat", "%ARTIST% - %TITLE%");
            ini.setValue("SongProtocolSettings/delimiter", ";");
        });
        QCOMPARE(window->webManager()->getUserAgent(), QString("1.5.0"));
        SongProtocolWriter *protocol = window->songTitles()->songProtocolWriter();
        QVERIFY(protocol->isEnabled());
        QCOMPARE(protocol->delimiter(), QString(";"));
        // Configured, not started: no station is on air.
        QTest::qWait(50);
        QCOMPARE(window->songTitles()->songFromFile()->currentSong(), QString());

        QLineEdit *line = window->form()->currentSongLineEdit;
        emit window->songTitles()->songFromFile()->songChangedSignal("Band - Song");
        // The line shows prefix, title and suffix joined: "On air: " + "Band - Song" + " *". The
        // plain title below stays free of both, and it is the form that the notification mail
        // inserts for %SONG%.
        QCOMPARE(line->text(), QString("On air: Band - Song *"));
        QCOMPARE(window->songTitles()->plainSong(), QString("Band - Song"));
        const QString path = protocol->filePath();
        QVERIFY(readAll(path).contains("Band"));
        // The whole content is kept, so the comparison after the repeat notices a changed row as
        // well as an added one.
        const QByteArray once = readAll(path);
        // A repeat is dropped: no second row.
        emit window->songTitles()->songFromFile()->songChangedSignal("Band - Song");
        QCOMPARE(readAll(path), once);
        // The line edit's own title goes the same way, by button and by Return.
        line->setText("Other - Tune");
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(window->songTitles()->plainSong(), QString("Other - Tune"));
        QVERIFY(readAll(path).contains("Tune"));
    }

    // The setting is in seconds and the timer interval in milliseconds. Zero and negative values
    // are raised to 1000 ms, and three seconds become 3000 ms.
    void urlSourcePollsNoFasterThanOnceASecond_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("0 from a hand-edited file") << 0 << 1000;
        QTest::newRow("negative") << -5 << 1000;
        QTest::newRow("three seconds") << 3 << 3000;
        // 2147483647 is the largest int, so multiplying it by 1000 would overflow. The expected
        // interval is capped at that same number, now read as milliseconds, which is nearly 25
        // days.
        QTest::newRow("too large for milliseconds") << 2147483647 << 2147483647;
    }
    void urlSourcePollsNoFasterThanOnceASecond()
    {
        QFETCH(int, seconds);
        QFETCH(int, intervalMs);
        MainWindow *window = makeWindow([&](QSettings &ini) {
            ini.setValue("SongUpdateSettings/updateFromURL", true);
            ini.setValue("SongUpdateSettings/URL", "http://127.0.0.1:9/title");
            ini.setValue("SongUpdateSettings/updateInterval", seconds);
        });
        QCOMPARE(window->songTitles()->songFromURL()->updateInterval(), intervalMs);
        // makeWindow() writes no default for this key, so the switch is turned off by hand in the
        // store that later windows share.
        store()->songUpdateSettings.updateFromURL = false;
    }

    // Port and protocol are both unusable, and each must be told separately: the first failure may
    // not hide the second, nor keep the two formats from being applied.
    void badNetworkSongSettingsAreToldAndTheRestStillApplies()
    {
        // Set up before makeWindow(), because the messages come while the window is being built.
        StderrCapture err;
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("SongUpdateSettings/updateFromNetwork", true);
            // Port numbers end at 65535.
            ini.setValue("SongUpdateSettings/port", 70000);
            ini.setValue("SongUpdateSettings/protocol", "SCTP");
            // With this input format "Song|Band" splits into title "Song" and artist "Band", and
            // the output format below turns them into "Song by Band".
            ini.setValue("SongUpdateSettings/networkInputFormat", "%TITLE%|%ARTIST%");
            ini.setValue("SongUpdateSettings/networkOutputFormat", "%TITLE% by %ARTIST%");
        });
        const QString text = err.text();
        err.restore();
        QVERIFY2(text.contains("Error: Failed to set port for song from network:\n\n"),
            qPrintable(text));
        QVERIFY(text.contains("Invalid port number"));
        QVERIFY(text.contains("Error: Failed to set protocol for song from network:\n\n"));
        // The formats were still given.
        QCOMPARE(window->songTitles()->songFromNetwork()->formatMessage("Song|Band"), QString("Song by Band"));
        store()->songUpdateSettings.updateFromNetwork = false;
    }

    void updateCheckAsksAtStartOnlyWhenEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("disabled") << false;
    }
    // Tells the two sources of requests apart by counting. With the check enabled, start-up makes
    // the first request and the menu the second; with it disabled, the menu's request is the only
    // one.
    void updateCheckAsksAtStartOnlyWhenEnabled()
    {
        QFETCH(bool, enabled);
        RecordingHttpServer site;
        QVERIFY(site.start());
        // The version offered equals the one that the web manager gives as its user agent, so the
        // check finds nothing newer.
        QVERIFY(site.writeFile(
            "currentVersion.json", R"({"versions":[{"version":"1.5.0","changes":[]}]})"));
        // Set before the window exists, since start-up may already ask. The last character of the
        // server's URL is cut off, and the path that arrives is then exactly
        // "/currentVersion.json".
        WebAccess::setUpdateSiteUrl(site.url().chopped(1));
        MainWindow *window = makeWindow(
            [enabled](QSettings &ini) { ini.setValue("MiscSettings/checkForUpdates", enabled); });
        // The start-up request has to arrive before the menu entry is triggered, or the later
        // counts could not tell which of the two came.
        if (enabled)
            QTRY_COMPARE(site.requests().size(), 1);
        // The menu entry asks in any case, and says that nothing is new.
        ModalAnswerer answerer;
        window->form()->checkForUpdatesAction->trigger();
        QTRY_COMPARE(site.requests().size(), enabled ? 2 : 1);
        QCOMPARE(site.requests().last().target, QByteArray("/currentVersion.json"));
        // The start-up's own notice (no servers yet) may fall into this window too.
        QTRY_VERIFY(answerer.titles.contains("No Update Available"));
        // One box also when start-up asked too: the automatic check stays silent if there is
        // nothing new, and only the menu reports it.
        QCOMPARE(answerer.titles.count("No Update Available"), 1);
    }

    // The status bytes carry the message type in the upper half and the channel in the lower: 0xB0
    // is a control change, 0x90 a note on and 0xE0 a pitch bend, all on channel 1. A note with
    // value 100 counts as a press and one with value 20 does not.
    void midiCommandPressesItsHiddenTargetOnlyWhenEnabled_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("presses");
        QTest::newRow("control change") << true << 0xB0 << 127 << 1;
        QTest::newRow("strong note on") << true << 0x90 << 100 << 1;
        QTest::newRow("weak note on") << true << 0x90 << 20 << 0;
        QTest::newRow("pitch bend") << true << 0xE0 << 127 << 0;
        QTest::newRow("disabled") << false << 0xB0 << 127 << 0;
    }
    // Both commands listen on channel 1 and number 7 and differ only in message type. A handler
    // that ignored the type would press the wrong target, or press for the pitch bend, which
    // matches neither command.
    void midiCommandPressesItsHiddenTargetOnlyWhenEnabled()
    {
        QFETCH(bool, enabled);
        QFETCH(int, status);
        QFETCH(int, value);
        QFETCH(int, presses);
        MainWindow *window = makeWindow([enabled](QSettings &ini) {
            ini.setValue("MIDIControlSettings/deviceName", "Pad");
            ini.beginGroup("MIDIControlSettings");
            ini.beginWriteArray("MIDICommands");
            ini.setArrayIndex(0);
            ini.setValue("commandName", MIDICommandNames::ToggleConnectAll);
            ini.setValue("isEnabled", enabled);
            ini.setValue("channel", 1);
            ini.setValue("messageNumber", 7);
            ini.setValue("messageType", 0xB0);
            ini.setArrayIndex(1);
            ini.setValue("commandName", MIDICommandNames::ToggleRecording);
            ini.setValue("isEnabled", enabled);
            ini.setValue("channel", 1);
            ini.setValue("messageNumber", 7);
            ini.setValue("messageType", 0x90);
            ini.endArray();
            ini.endGroup();
        });
        // The file lists two commands, yet the handler holds 32, so a command need not be in the
        // file to be known.
        QCOMPARE(window->midiCommandHandler()->commandCount(), 32);
        MIDICommand *command
            = window->midiCommandHandler()->findCommand(MIDICommandNames::ToggleConnectAll);
        QVERIFY(command);
        // The key serves as the identity of the button to press, which is why plain addresses are
        // compared.
        QCOMPARE(command->press.key, static_cast<const void *>(window->connectAllMidiTarget()));
        QCOMPARE(
            window->midiCommandHandler()->findCommand(MIDICommandNames::ToggleRecording)->press.key,
            static_cast<const void *>(window->recordingMidiTarget()));
        QSignalSpy connectPresses(window->connectAllMidiTarget(), &QPushButton::clicked);
        QSignalSpy recordPresses(window->recordingMidiTarget(), &QPushButton::clicked);
        MessageCapture log;
        // Going live asks about the station's missing server: the box is closed.
        ModalAnswerer answerer;
        m_midi.queueBytes(0, status, 7, value);
        // An empty queue only shows that the bytes were taken. The fixed wait after it gives the
        // press time to reach the button, and in the rows that expect no press it gives a wrong
        // one time to show up.
        QTRY_COMPARE(m_midi.queuedEvents(0), 0);
        QTest::qWait(60);
        QCoreApplication::processEvents();
        // The sum catches a press of either target. Which of the two it was follows from the log
        // message checked below.
        QCOMPARE(connectPresses.size() + recordPresses.size(), presses);
        if (presses) {
            // The stations' buttons are still off: the toggle goes live.
            QCOMPARE(
                log.count(QtInfoMsg, status == 0xB0 ? "Connect all stations" : "Start recording"),
                1);
        }
    }

    void microphonePermissionNoticeOnlyWhenDenied_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("notice");
        QTest::newRow("undetermined") << 0 << false;
        QTest::newRow("granted") << 1 << false;
        QTest::newRow("denied") << 2 << true;
    }
    // The probe, the capture and the log are all in place before makeWindow(), because the status
    // is read and logged during construction. The log line is expected for every status, the
    // notice only for status 2.
    void microphonePermissionNoticeOnlyWhenDenied()
    {
        QFETCH(int, status);
        QFETCH(bool, notice);
        DeviceSetup::setMicrophoneStatusProbe([status] { return status; });
        StderrCapture err;
        MessageCapture log;
        makeWindow();
        QCOMPARE(log.countContaining("Microphone Permission Status:"), 1);
        // Posted, not shown during construction.
        QVERIFY(!err.text().contains("Microphone Permission Required"));
        // Lets the event loop run, so that a posted notice can reach standard error. For the other
        // two statuses the same wait shows that none comes.
        QTest::qWait(20);
        const QString text = err.text();
        err.restore();
        QCOMPARE(text.contains("Microphone Permission Required: ORVIX needs microphone permission"),
            notice);
    }

    // The window's web manager and the one inside the URL song source are separate objects, so the
    // same settings must arrive in both.
    void securitySettingsReachTheHttpClientAndTheUrlSource()
    {
        MainWindow *window = makeWindow([this](QSettings &ini) {
            ini.setValue("SecuritySettings/caCertFile", m_dir->filePath("missing-ca.pem"));
            ini.setValue("SecuritySettings/allowSelfSignedCertificates", true);
            ini.setValue("SecuritySettings/allowExpiredCertificates", true);
            ini.setValue("SecuritySettings/allowHostnameMismatch", true);
            ini.setValue("SecuritySettings/ignoreAllSSLErrors", false);
        });
        // QList compares element by element, so the order in which the errors are allowed matters
        // here too.
        const QList<QSslError::SslError> allowed = { QSslError::SelfSignedCertificate,
            QSslError::CertificateExpired, QSslError::HostNameMismatch };
        QCOMPARE(window->webManager()->getAllowedSslErrors(), allowed);
        QCOMPARE(window->songTitles()->songFromURL()->webManager().getAllowedSslErrors(), allowed);
        // A CA file that cannot be loaded is logged, not shown, and the rest still applies.
        QCOMPARE(window->getLastErrorCode(), 17);
        QVERIFY(window->getLastErrorMessage().endsWith("Failed to set CA file and directory"));
    }

    // The first mail takes the full path: the level meter reports a signal, the window's
    // notification service fills in the placeholders and the local SMTP server stores the message.
    // The later cases call the notification service directly.
    void signalDetectionSendsTheNotificationMailWithItsPlaceholders()
    {
        SmtpServer smtp;
        QVERIFY(smtp.start());
        MainWindow *window = makeWindow([&smtp](QSettings &ini) {
            ini.setValue("NotificationSettings/sendMailWhenSignalDetected", true);
            ini.setValue("NotificationSettings/mailServer", smtp.host());
            ini.setValue("NotificationSettings/mailPort", smtp.port());
            ini.setValue("NotificationSettings/useTLS", false);
            ini.setValue("NotificationSettings/mailUser", SmtpServer::user());
            ini.setValue("NotificationSettings/mailPassword", SmtpServer::password());
            ini.setValue("NotificationSettings/mailSender", "studio@example.org");
            ini.setValue("NotificationSettings/mailRecipient", "host@example.org");
            ini.setValue("NotificationSettings/mailSubject", "%EVENT% at %STATION%");
            ini.setValue(
                "NotificationSettings/mailBody", "Event %EVENT%, song %SONG%, date %DATE%.");
        });
        // The title must be set before the signal is reported, because the mail body takes the
        // song of that moment.
        window->songTitles()->updateSong("Band - Song");
        window->form()->mainVUMeter->levels()->reportSignal();
        QTRY_COMPARE_WITH_TIMEOUT(smtp.messages().size(), 1, 15000);
        const SmtpServer::Message mail = smtp.messages().first();
        QCOMPARE(mail.recipients, QList<QByteArray>({ "host@example.org" }));
        QCOMPARE(mail.authUser, SmtpServer::user().toUtf8());
        // Without a station, %STATION% stays as it is.
        QCOMPARE(mail.header("Subject"), QByteArray("Signal detected at %STATION%"));
        QVERIFY(mail.body().contains("Event Signal detected, song Band - Song, date "
            + QDate::currentDate().toString("yyyy-MM-dd").toUtf8()));

        // With a station, its name and its server fill their places.
        store()->notificationSettings.mailSubject = "%EVENT% (%SERVER%)";
        Station station("Morning", 0);
        station.setServerName("Local");
        window->notifications()->sendMailNotification(MainWindow::StationConnected, &station);
        // The server keeps earlier messages, so the second mail brings the count to 2. %EVENT%
        // already contains the station's name, and %SERVER% adds "Local" in the brackets.
        QTRY_COMPARE_WITH_TIMEOUT(smtp.messages().size(), 2, 15000);
        QCOMPARE(smtp.messages().last().header("Subject"),
            QByteArray("Station Morning connected (Local)"));

        // An unknown event sends nothing and says why.
        window->notifications()->sendMailNotification(MainWindow::NotificationType(8));
        QCOMPARE(window->getLastErrorCode(), 16);
        QVERIFY(window->getLastErrorMessage().endsWith("Unknown notification type: 8"));
    }

    // The URL template mixes cases on purpose: a song with reserved characters, a placeholder
    // without a value, a bare percent sign and text that is already encoded.
    void detectionRequestsItsUrlWithEncodedValues()
    {
        RecordingHttpServer hook;
        QVERIFY(hook.start());
        MainWindow *window = makeWindow([&hook](QSettings &ini) {
            ini.setValue("NotificationSettings/openURLWhenSilenceDetected", true);
            // Written here because makeWindow() gives this key no default, and the test is about
            // the URL alone.
            ini.setValue("NotificationSettings/sendMailWhenSilenceDetected", false);
            ini.setValue("NotificationSettings/httpMethod", "POST");
            // In "100%&" no two hex digits follow the percent sign, so it becomes "100%25". In
            // "a%2Fb" they do, so it stays and must not turn into "a%252Fb".
            ini.setValue("NotificationSettings/silenceDetectedURL",
                hook.url("silence?song=%SONG%&station=%STATION%&load=100%&path=a%2Fb"));
        });
        window->songTitles()->updateSong("A & B/C");
        window->form()->mainVUMeter->levels()->reportSilence();
        QTRY_COMPARE(hook.requests().size(), 1);
        const RecordingHttpServer::Request request = hook.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        // Values cannot add a parameter or a path; a lone percent sign becomes valid.
        // Without a station its placeholder stays, its percent signs made valid too.
        QCOMPARE(request.target,
            QByteArray(
                "/silence?song=A%20%26%20B%2FC&station=%25STATION%25&load=100%25&path=a%2Fb"));

        // Changing the method in the store of a running window shows that it is looked at for each
        // request and not only at start-up.
        store()->notificationSettings.httpMethod = "DELETE";
        window->notifications()->requestURLNotification(MainWindow::SilenceDetected);
        QCOMPARE(window->getLastErrorCode(), 16);
        QVERIFY(window->getLastErrorMessage().endsWith("Unknown HTTP method: DELETE"));
        store()->notificationSettings.openURLWhenSilenceDetected = false;
    }

    void startupActionsRunUnattendedAfterTheConstructorRecordingFirst()
    {
        MessageCapture log;
        makeWindow([](QSettings &ini) {
            ini.setValue("RecordSettings/startRecordingOnAppLaunch", true);
            ini.setValue("StreamSettings/startOnAppLaunch", true);
        });
        // The constructor has returned but no event loop has run since, so neither action may have
        // started.
        QCOMPARE(log.count(QtInfoMsg, "Start recording"), 0);
        // This wait runs the event loop in which the actions take place. Its message marks the end
        // of start-up, after which the order can be read from the log.
        QTRY_VERIFY(log.countContaining("Start-up finished") == 1);
        QStringList order;
        for (const auto &message : log.messages()) {
            if (message.text == "Start recording" || message.text == "Connect all stations")
                order << message.text;
        }
        QCOMPARE(order, QStringList({ "Start recording", "Connect all stations" }));
    }

    // Removing the group takes away the server that makeWindow() wrote, which is what would
    // otherwise keep the box from appearing.
    void noServersBoxFollowsHalfASecondAfterTheStart()
    {
        MessageCapture log;
        MainWindow *window = makeWindow([](QSettings &ini) { ini.remove("StreamerServer"); });
        QVERIFY(store()->serverSettingsList.isEmpty());
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(100);
        QCOMPARE(log.countContaining("No servers configured"), 0);
        QTRY_COMPARE(log.countContaining("No servers configured"), 1);
        // The clock starts only after makeWindow() has returned, while the half second may already
        // have begun inside it. The lower limit of 400 ms leaves room for that difference.
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY(window->isVisible());
    }

    // With no stored stations the table must still get one row with a default station, while the
    // scheduler starts from the single enabled entry in the file.
    void stationTableMetersTimersAndSessionFilterAreSetUp()
    {
        MessageCapture log;
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.remove("StreamerWidget");
            ini.beginWriteArray("Scheduler");
            ini.setArrayIndex(0);
            ini.setValue("name", "Morning");
            ini.setValue("isEnabled", true);
            ini.endArray();
        });
        QTableWidget *table = window->form()->streamerTable;
        QCOMPARE(table->rowCount(), 1);
        auto *panel = qobject_cast<StreamerWidget *>(table->cellWidget(0, 0));
        QVERIFY(panel);
        QCOMPARE(panel->station()->name(), QString("Station #1"));
        QVERIFY(window->isStationPollActive());
        QVERIFY(window->scheduler()->isSchedulerActive());
        // Changing the store alone does not stop the scheduler: setupSchedulers() reads the list
        // again, finds no enabled entry and switches it off.
        store()->schedulerSettingsList[0].isEnabled = false;
        window->scheduler()->setupSchedulers();
        QVERIFY(!window->scheduler()->isSchedulerActive());
        QVERIFY(window->form()->recordingPathLabel->text().isEmpty());
        // The information label shows only a value, so it takes the neighbouring label's text as
        // its accessible name. A screen reader can then say what the value means.
        QCOMPARE(window->form()->recordingInfoLabel->accessibleName(),
            window->form()->recordingInfoDescriptionLabel->text());

        // A remote session that changes restarts the audio streams a second later.
        RDPSessionFilter *filter = window->rdpSessionFilter();
        QVERIFY(filter && filter->isRegistered());
        // Calls the handler directly, so no real remote session is needed. With no stream running,
        // "No active audio devices to restart" is the sign that the delayed restart was attempted;
        // it must be absent at first and come once within three seconds.
        filter->handleSessionChange(RDPSessionFilter::RemoteDisconnect);
        QCOMPARE(
            log.countContaining("RDP session disconnected - restarting audio streams in 1000ms..."),
            1);
        QCOMPARE(log.countContaining("No active audio devices to restart"), 0);
        QTRY_COMPARE_WITH_TIMEOUT(log.countContaining("No active audio devices to restart"), 1, 3000);
    }

    // Emits activated() on the shortcut objects instead of sending keys, so the result does not
    // depend on which window has the focus. Each shortcut is recognised by the log line of the
    // slot it reaches.
    void shortcutsReachTheStationAndRecordingSlots()
    {
        MessageCapture log;
        MainWindow *window = makeWindow();
        // The stop shortcut acts only while recording and asks first unless
        // told not to.
        store()->recordSettings.confirmStopRecording = false;
        ModalAnswerer answerer;
        // Disconnect-all acts only while its button is enabled (the stations'
        // tests cover the button rule).
        store()->streamSettings.confirmDisconnectAll = false;
        const QHash<QString, QString> expected = {
            { "Ctrl+Shift+C", "Connect all stations" },
            { "Ctrl+Shift+D", "Disconnect all stations" },
            { "Ctrl+Shift+R", "Start recording" },
            { "Ctrl+Shift+S", "Stop recording" },
        };
        // The settings window has a Ctrl+Shift+D of its own: only the main window's count here.
        for (QShortcut *shortcut :
            window->findChildren<QShortcut *>(QString(), Qt::FindDirectChildrenOnly)) {
            // toString() gives the portable spelling by default, so the keys match the table above
            // on every platform.
            const QString keys = shortcut->key().toString();
            if (!expected.contains(keys))
                continue;
            // Cleared for each shortcut, so the count of 1 covers only the activation that
            // follows.
            log.clear();
            window->setRecordingState(keys == QLatin1String("Ctrl+Shift+S") ? 1 : 0);
            // The first argument passes on the current go-live state, so only the disconnect
            // button is changed.
            if (keys == QLatin1String("Ctrl+Shift+D"))
                window->stations()->setLiveButtonsEnabled(window->stations()->canGoLive(), true);
            emit shortcut->activated();
            QCOMPARE(log.count(QtInfoMsg, expected.value(keys)), 1);
        }
        window->setRecordingState(0);
    }

    // Follows the same error through both modes. Outside an unattended scope it goes to the
    // waiting box and is not collected; inside one it is collected once per code and shown in a
    // box that is not modal.
    void unattendedErrorsAreCollectedOnceAndShownWithoutWaiting()
    {
        MainWindow *window = makeWindow();
        const auto notices = [window] {
            QStringList texts;
            for (QMessageBox *box : window->findChildren<QMessageBox *>()) {
                // Only open boxes that do not block count as notices, which leaves out the waiting
                // kind and boxes already closed.
                if (box->isVisible() && !box->isModal())
                    texts << box->text();
            }
            return texts;
        };
        // Asked for by the person at the computer: a box that waits (offscreen: standard error).
        StderrCapture err;
        window->actionErrorReporter()->report("NO SERVER", "Go live", "No server is set for the station.");
        const QString shown = err.text();
        err.restore();
        QVERIFY(shown.contains("Go live: No server is set for the station."));
        QVERIFY(window->actionErrorReporter()->errors().isEmpty());
        QVERIFY(notices().isEmpty());

        MessageCapture log;
        window->actionErrorReporter()->enterUnattendedScope();
        window->actionErrorReporter()->report("NO SERVER", "Go live", "No server is set for the station.");
        // Scopes nest: the inner enter keeps the errors collected so far, and only the leave that
        // matches the outer enter ends the unattended mode.
        window->actionErrorReporter()->enterUnattendedScope();
        window->actionErrorReporter()->report("NO SERVER", "Go live", "No server is set for the station.");
        window->actionErrorReporter()->report("NO ENCODER", "Recording", "No encoder is set for recording.");
        window->actionErrorReporter()->leaveUnattendedScope();
        window->actionErrorReporter()->leaveUnattendedScope();
        QVERIFY(!window->actionErrorReporter()->isUnattended());
        // "NO SERVER" was reported twice and is listed once. Its warning is still logged both
        // times, while the screen shows a single box for it.
        QCOMPARE(window->actionErrorReporter()->errors(), QStringList({ "NO SERVER", "NO ENCODER" }));
        QCOMPARE(log.count(QtWarningMsg,
                     "NO SERVER. Nobody at the computer asked for "
                     "this, so the message on the screen does not wait for a click."),
            2);
        QStringList open = notices();
        // Sorted because the test has no interest in the order in which the child boxes are found.
        open.sort();
        QCOMPARE(open,
            QStringList(
                { "No encoder is set for recording.", "No server is set for the station." }));
        // The next unattended action starts with an empty list.
        window->actionErrorReporter()->enterUnattendedScope();
        QVERIFY(window->actionErrorReporter()->errors().isEmpty());
        window->actionErrorReporter()->leaveUnattendedScope();

        // A failed connection is told after the signal that reported it, then the go-live goes on.
        window->stations()->showConnectionFailedNotice(
            QMessageBox::Information, "The server refused the stream.");
        // Straight after the call the box may not be there yet; the wait below lets the event loop
        // bring it up.
        QVERIFY(!notices().contains("The server refused the stream."));
        QTRY_VERIFY(notices().contains("The server refused the stream."));
        // The intro decision that follows finds nothing on air.
        QCOMPARE(window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::None);
    }

    // Every shutdown step adds a line to one list from inside the step itself, or from the log
    // afterwards, and a single comparison then checks the sequence.
    void closeShutsDownInOrderAfterSavingAndEndsTheLoopWithZero()
    {
        QStringList events;
        MainWindow *window = makeWindow(
            [](QSettings &ini) { ini.setValue("MIDIControlSettings/deviceName", "Pad"); });
        window->setGeometry(30, 40, 700, 500);
        // Read back after setting it, as the window system may adjust the requested rectangle.
        const QRect geometry = window->geometry();
        const QString path = store()->getPath();
        // The direct connection runs the lambda on the audio thread as it finishes. A queued one
        // would wait for the main event loop, which runs only after close() has returned, and the
        // entry would be missing from the list.
        connect(
            window->audioProcessorThread(), &QThread::finished, window,
            [&events] { events << "audio thread finished"; }, Qt::DirectConnection);
        // The connection is made while the audio thread runs, under Qt's own
        // locks; a blocking call on that thread orders it before the thread
        // ends where ThreadSanitizer sees it.
        BlockingCall::run(window->audioProcessor(), [] {});
        // Opens the settings file at the moment the audio library ends and looks for the new
        // geometry there. The answer becomes part of the event text, so the comparison of the list
        // also proves that saving came first.
        m_audio.setTerminateHook([&events, path, geometry] {
            const bool saved = QSettings(path, QSettings::IniFormat)
                                   .value("MiscSettings/windowGeometry")
                                   .toRect()
                == geometry;
            events << (saved ? "audio library ended after the save"
                             : "audio library ended before the save");
        });
        m_midi.setTerminateHook([&events] { events << "MIDI library ended"; });
        MessageCapture log;
        QVERIFY(window->close());
        // The hooks refer to the local list, but the fakes outlive this test, so a later window's
        // shutdown would write into a list that is gone.
        m_audio.setTerminateHook({});
        m_midi.setTerminateHook({});
        for (const auto &message : log.messages()) {
            if (message.text == "Main window closed")
                events << message.text;
        }
        QCOMPARE(events,
            QStringList({ "audio thread finished", "audio library ended after the save",
                "MIDI library ended", "Main window closed" }));
        QVERIFY(!window->audioProcessorThread());
        // The loop ends with exit code 0 once the close has returned.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(3); });
        // The close is expected to have left an exit with code 0 for this loop. If none comes, the
        // timer above ends the loop after five seconds with code 3, so the test fails instead of
        // hanging.
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

// The moc file is included below because a class with Q_OBJECT is declared in this .cpp and not in
// a header.
ORVIX_TEST_MAIN(TestMainWindowStart)
#include "tst_MainWindowStart.moc"
