/*
 * Checks which mails and HTTP requests the notification service sends for an event, and how errors
 * of actions are reported with and without somebody at the computer. Local SMTP and HTTP servers
 * record what arrives, so the tests compare real messages rather than calls. A test builds its own
 * window with makeWindow(), changes settings through the shared SettingsManager, triggers the
 * action and checks the outcome, and cleanup() takes the window down again. The servers outlive
 * the single test: HTTP requests are cleared after it, while mails pile up and are counted from a
 * number taken beforehand.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MessageCapture.h"
#include "RecordingHttpServer.h"
#include "SmtpServer.h"
#include "TestCertificates.h"
#include "TestGuard.h"

#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "broadcast/NotificationService.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <stdexcept>

using C = TestCertificates;

// The e-mail and URL notifications of the eight events, and how the main
// window reports the errors of actions with and without a person present.
class TestMainWindowNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void eachEventSendsOneMailAndOneRequest_data();
    void eachEventSendsOneMailAndOneRequest();
    void insertedValuesArePercentEncodedInTheUrl();
    void unknownTypesAndMethodsSendNothing_data();
    void unknownTypesAndMethodsSendNothing();
    void aTitleCannotAddARecipient();
    void urlLoginIsNotLogged();
    void certificateAllowancesAdmitOnlyTheirOwnError_data();
    void certificateAllowancesAdmitOnlyTheirOwnError();
    void attendedErrorsWaitForAClickAndAreNotCollected();
    void unattendedErrorsAreLoggedCollectedAndRaised();
    void depthIsRestoredWhenAnActionThrows();

private:
    MainWindow *makeWindow();
    void configureMail(const SmtpServer &smtp);
    SmtpServer *tlsServer(C::Kind kind);
    SettingsManager *store() { return SettingsManager::instance(); }
    QStringList openNotices() const;

    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    SmtpServer m_smtp;
    RecordingHttpServer m_http;
    C m_certs;
    // Keyed by certificate kind and filled by tlsServer() on first use; a server then stays for
    // the later rows that need the same kind.
    std::map<int, std::unique_ptr<SmtpServer>> m_tlsServers;
    // Declared before the window, so the folder is still there when the window is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

// The backends are replaced before the first window exists, so no window is built on the real MIDI
// or audio devices.
void TestMainWindowNotifications::initTestCase()
{
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
    QVERIFY2(m_smtp.start(), qPrintable(m_smtp.output()));
    QVERIFY(m_http.start());
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
}

// Runs after each test or data row, also after a failed one, so it has to cope with a window that
// is missing or already closed.
void TestMainWindowNotifications::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        // Set again here because the settings in memory may no longer hold what makeWindow() wrote
        // to the file.
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    m_window.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() when no event loop is running. A real loop
    // that ends at once does, so objects the window left behind are gone before the next test.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // Comes last, so that a request which arrived while the events above were handled is dropped
    // too.
    m_http.clearRequests();
}

// Gives the test a window on a new, almost empty instance folder. The window stays owned by
// m_window, so the returned pointer is good until cleanup().
MainWindow *TestMainWindowNotifications::makeWindow()
{
    m_dir = std::make_unique<QTemporaryDir>();
    {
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

// Points the mail settings at the given server, without TLS. The tests call it after makeWindow(),
// so that it changes the settings of the running window, and the certificate test then turns TLS
// on itself.
void TestMainWindowNotifications::configureMail(const SmtpServer &smtp)
{
    auto &n = store()->notificationSettings;
    n.mailServer = smtp.host();
    n.mailPort = smtp.port();
    n.useTLS = false;
    n.mailUser = SmtpServer::user();
    n.mailPassword = SmtpServer::password();
    n.mailSender = "studio@example.org";
    n.mailRecipient = "host@example.org";
}

SmtpServer *TestMainWindowNotifications::tlsServer(C::Kind kind)
{
    // A reference to the slot in the map, so the assignment below stores the server there; a kind
    // not seen before starts as a null pointer.
    auto &server = m_tlsServers[kind];
    if (!server) {
        server = std::make_unique<SmtpServer>();
        SmtpServer::Options options;
        options.certPath = m_certs.certPath(kind);
        options.keyPath = m_certs.keyPath(kind);
        options.requireStartTls = true;
        // A server that failed to start is still stored and returned, with its output logged, so
        // the caller checks port() and not the pointer.
        if (!server->start(options))
            qWarning().noquote() << server->output();
    }
    return server.get();
}

// Texts of the notices that are on the screen without blocking it. Modal boxes, which wait for an
// answer, are left out.
QStringList TestMainWindowNotifications::openNotices() const
{
    QStringList texts;
    for (QMessageBox *box : m_window->findChildren<QMessageBox *>()) {
        if (box->isVisible() && !box->isModal())
            texts << box->text();
    }
    return texts;
}

void TestMainWindowNotifications::eachEventSendsOneMailAndOneRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withStation");
    QTest::addColumn<QString>("event");
    // The index is the notification type, so this order has to match the NotificationType values
    // and the urls array in the test.
    const char *events[] = { "Station %1 connected", "Station %1 disconnected",
        "Recording started", "Recording stopped", "Recording file split", "Silence detected",
        "Signal detected", "Song updated to Band - Tune!" };
    for (int type = 0; type < 8; ++type) {
        for (bool station : { false, true }) {
            QString event = QString::fromLatin1(events[type]);
            // Only the first two texts have a place for the name: type 0 becomes "Station Morning
            // connected" with a station and "Station connected" without one. The texts of types 2
            // to 7 are the same in both rows.
            if (type < 2)
                event = station ? event.arg("Morning") : event.remove("%1 ");
            QTest::addRow("type %d, %s", type, station ? "station" : "no station")
                << type << station << event;
        }
    }
}

void TestMainWindowNotifications::eachEventSendsOneMailAndOneRequest()
{
    QFETCH(int, type);
    QFETCH(bool, withStation);
    QFETCH(QString, event);
    makeWindow();
    configureMail(m_smtp);
    auto &n = store()->notificationSettings;
    // The suffix shows that the notification carries the finished title: "Band - Tune" has to
    // arrive as "Band - Tune!".
    store()->songUpdateSettings.songSuffix = "!";
    m_window->songTitles()->updateSong("Band - Tune");
    n.mailSubject = "%EVENT% on %STATION%";
    n.mailBody = "%EVENT%\n%DATE%\n%TIME%\n%SONG%\n%STATION%\n%SERVER%";
    const char *methods[] = { "GET", "POST", "PUT", "PATCH" };
    // Types 0 to 7 go through the four methods twice, so type 5 is sent with POST.
    n.httpMethod = methods[type % 4];
    // Only the URL of the tested type is set, so a service that picked the wrong one would not
    // request the expected path.
    QString *urls[] = { &n.connectedURL, &n.disconnectedURL, &n.recordingStartedURL,
        &n.recordingStoppedURL, &n.recordingFileSplitURL, &n.silenceDetectedURL,
        &n.signalDetectedURL, &n.songUpdatedURL };
    *urls[type] = m_http.url(QStringLiteral("hook/%1?station=%STATION%").arg(type));
    Station station("Morning", 0);
    station.setServerName("Local");
    Station *given = withStation ? &station : nullptr;

    const int before = m_smtp.messages().size();
    // Taken before sending, because the date in the mail may be that of either side of midnight.
    const QDateTime start = QDateTime::currentDateTime();
    m_window->notifications()->sendMailNotification(MainWindow::NotificationType(type), given);
    m_window->notifications()->requestURLNotification(MainWindow::NotificationType(type), given);
    QTRY_COMPARE_WITH_TIMEOUT(m_smtp.messages().size(), before + 1, 15000);
    QTRY_COMPARE(m_http.requests().size(), 1);

    const SmtpServer::Message mail = m_smtp.messages().last();
    // Without a station its placeholders are not emptied but stay in the text as they were
    // written.
    const QString stationText = withStation ? "Morning" : "%STATION%";
    QCOMPARE(QString::fromUtf8(mail.header("Subject")), event + " on " + stationText);
    // Mail lines end in CR LF and the body may have a line break at its end; both are removed so
    // that the six placeholders give six parts.
    const QStringList parts
        = QString::fromUtf8(mail.body()).remove('\r').trimmed().split('\n');
    // Stops the test on a wrong number of lines, before the parts are read by index.
    QCOMPARE(parts.size(), 6);
    QCOMPARE(parts[0], event);
    QVERIFY(parts[1] == start.toString("yyyy-MM-dd")
        || parts[1] == QDateTime::currentDateTime().toString("yyyy-MM-dd"));
    QVERIFY(QTime::fromString(parts[2], "HH:mm:ss").isValid());
    QCOMPARE(parts[3], QString("Band - Tune!"));
    QCOMPARE(parts[4], stationText);
    QCOMPARE(parts[5], withStation ? QString("Local") : QString("%SERVER%"));

    const RecordingHttpServer::Request request = m_http.requests().first();
    QCOMPARE(request.method, QByteArray(methods[type % 4]));
    // A placeholder that stays in the URL has its percent signs encoded, so %STATION% arrives as
    // %25STATION%25.
    QCOMPARE(request.target,
        QStringLiteral("/hook/%1?station=%2")
            .arg(type)
            .arg(withStation ? "Morning" : "%25STATION%25")
            .toUtf8());
    // The event is told by the URL alone, so POST, PUT and PATCH carry no body either.
    QCOMPARE(request.body.size(), 0);
}

void TestMainWindowNotifications::insertedValuesArePercentEncodedInTheUrl()
{
    makeWindow();
    auto &n = store()->notificationSettings;
    n.httpMethod = "GET";
    // With prefix and suffix empty, the title in the URL is exactly the one passed to
    // updateSong().
    store()->songUpdateSettings.songPrefix.clear();
    store()->songUpdateSettings.songSuffix.clear();
    // Three cases in one template: inserted values are encoded, "a%20b" is already encoded and
    // must not become "a%2520b", and the lone percent sign at the end has to become %25.
    n.songUpdatedURL = m_http.url("song?t=%SONG%&keep=a%20b&s=%STATION%&load=100%");
    m_window->songTitles()->updateSong(QString::fromUtf8("AC/DC Café"));
    m_window->notifications()->requestURLNotification(MainWindow::SongUpdated);
    QTRY_COMPARE(m_http.requests().size(), 1);
    QCOMPARE(m_http.requests().first().target,
        QByteArray("/song?t=AC%2FDC%20Caf%C3%A9&keep=a%20b&s=%25STATION%25&load=100%25"));

    // With a station its name is encoded as well.
    m_http.clearRequests();
    n.connectedURL = m_http.url("on?s=%STATION%&via=%SERVER%");
    // Unencoded, the ampersand in the name would start a new parameter and cut the value short
    // after "Rock ".
    Station station("Rock & Roll", 0);
    station.setServerName("Main/1");
    m_window->notifications()->requestURLNotification(MainWindow::StationConnected, &station);
    QTRY_COMPARE(m_http.requests().size(), 1);
    QCOMPARE(m_http.requests().first().target, QByteArray("/on?s=Rock%20%26%20Roll&via=Main%2F1"));
}

// Types run from 0 to 7, so 8 and -1 are the nearest values outside. The lower-case row shows that
// method names are compared with regard to case.
void TestMainWindowNotifications::unknownTypesAndMethodsSendNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("mail");
    QTest::addColumn<QString>("message");
    QTest::newRow("lower-case get") << 0 << "get" << false << "Unknown HTTP method: get";
    QTest::newRow("DELETE") << 0 << "DELETE" << false << "Unknown HTTP method: DELETE";
    QTest::newRow("URL type 8") << 8 << "GET" << false << "Unknown notification type: 8";
    QTest::newRow("URL type -1") << -1 << "GET" << false << "Unknown notification type: -1";
    QTest::newRow("mail type 8") << 8 << "GET" << true << "Unknown notification type: 8";
    QTest::newRow("mail type -1") << -1 << "GET" << true << "Unknown notification type: -1";
}

void TestMainWindowNotifications::unknownTypesAndMethodsSendNothing()
{
    QFETCH(int, type);
    QFETCH(QString, method);
    QFETCH(bool, mail);
    QFETCH(QString, message);
    makeWindow();
    configureMail(m_smtp);
    auto &n = store()->notificationSettings;
    n.httpMethod = method;
    // The URL for type 0 is set, so in the rows with a wrong method it is the method alone that
    // stops the request.
    n.connectedURL = m_http.url("hook");
    const int before = m_smtp.messages().size();
    if (mail)
        m_window->notifications()->sendMailNotification(MainWindow::NotificationType(type));
    else
        m_window->notifications()->requestURLNotification(MainWindow::NotificationType(type));
    // Read right after the call, without waiting: the refusal is recorded before the notification
    // method returns.
    QCOMPARE(m_window->getLastErrorCode(), 16);
    QVERIFY2(m_window->getLastErrorMessage().endsWith(": " + message),
        qPrintable(m_window->getLastErrorMessage()));
    // A request or a mail would have reached its peer before this one.
    n.recordingStartedURL = m_http.url("marker");
    // The marker needs a valid method, as the row may have set a wrong one.
    n.httpMethod = "GET";
    m_window->notifications()->requestURLNotification(MainWindow::RecordingStarted);
    QTRY_COMPARE(m_http.requests().size(), 1);
    QCOMPARE(m_http.requests().first().target, QByteArray("/marker"));
    QCOMPARE(m_smtp.messages().size(), before);
}

void TestMainWindowNotifications::aTitleCannotAddARecipient()
{
    makeWindow();
    configureMail(m_smtp);
    auto &n = store()->notificationSettings;
    n.mailSubject = "Now: %SONG%";
    n.mailBody = "%EVENT%";
    // Copied into the subject as it is, the line break would end that header and make the rest of
    // the title a Bcc header of its own.
    m_window->songTitles()->updateSong("Tune\r\nBcc: intruder@example.org");
    const int before = m_smtp.messages().size();
    m_window->notifications()->sendMailNotification(MainWindow::SongUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(m_smtp.messages().size(), before + 1, 15000);
    const SmtpServer::Message mail = m_smtp.messages().last();
    // Compares the recipients the server was given, while the next check looks at the headers of
    // the mail; an added address could show up in either.
    QCOMPARE(mail.recipients, QList<QByteArray>({ "host@example.org" }));
    QVERIFY(!mail.hasHeader("Bcc"));
    // Only the start is fixed; what becomes of the text after the line break is left open.
    QVERIFY(mail.header("Subject").startsWith("Now: Tune"));
}

void TestMainWindowNotifications::urlLoginIsNotLogged()
{
    makeWindow();
    auto &n = store()->notificationSettings;
    n.httpMethod = "POST";
    QUrl url(m_http.url("hook"));
    // The login becomes part of the stored URL, which is where the service could carry it into the
    // log.
    url.setUserInfo("hooker:pa55word");
    n.silenceDetectedURL = url.toString();
    MessageCapture log;
    m_window->notifications()->requestURLNotification(MainWindow::SilenceDetected);
    QTRY_COMPARE(m_http.requests().size(), 1);
    // The request has to be logged once, or the two checks for missing words would pass on an
    // empty log.
    QCOMPARE(log.countContaining("URL notification: POST"), 1);
    QCOMPARE(log.countContaining("pa55word"), 0);
    QCOMPARE(log.countContaining("hooker"), 0);
}

// Pairs a certificate fault with the allowance for it, with another one or with none. Delivery is
// expected when the certificate has no fault, when the allowance fits the fault, or when all
// errors are ignored.
void TestMainWindowNotifications::certificateAllowancesAdmitOnlyTheirOwnError_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("allowance");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("CA-signed, strict") << int(C::CaSigned) << "none" << true;
    QTest::newRow("self-signed, strict") << int(C::SelfSigned) << "none" << false;
    QTest::newRow("self-signed, allowed") << int(C::SelfSigned) << "self-signed" << true;
    QTest::newRow("self-signed, expired allowed") << int(C::SelfSigned) << "expired" << false;
    QTest::newRow("expired, allowed") << int(C::ExpiredCaSigned) << "expired" << true;
    QTest::newRow("expired, self-signed allowed") << int(C::ExpiredCaSigned) << "self-signed" << false;
    QTest::newRow("wrong host, strict") << int(C::OtherHost) << "none" << false;
    QTest::newRow("wrong host, self-signed allowed") << int(C::OtherHost) << "self-signed" << false;
    QTest::newRow("wrong host, allowed") << int(C::OtherHost) << "host name" << true;
    QTest::newRow("untrusted CA, all ignored") << int(C::SignedBySelfSignedCa) << "all" << true;
    QTest::newRow("wrong host, all ignored") << int(C::OtherHost) << "all" << true;
}

void TestMainWindowNotifications::certificateAllowancesAdmitOnlyTheirOwnError()
{
    QFETCH(int, kind);
    QFETCH(QString, allowance);
    QFETCH(bool, delivered);
    SmtpServer *server = tlsServer(C::Kind(kind));
    QVERIFY(server->port());
    makeWindow();
    configureMail(*server);
    auto &n = store()->notificationSettings;
    n.useTLS = true;
    n.mailSubject = "TLS";
    n.mailBody = "%EVENT%";
    auto &security = store()->securitySettings;
    // The spaces around the path are deliberate: the strict row with the CA-signed certificate is
    // delivered only if the file is found in spite of them.
    security.caCertFile = " " + m_certs.certPath(C::Ca) + " ";
    security.caCertFolder.clear();
    // At most one of the four switches is on, and "none" turns them all off. All are written each
    // time, so nothing is carried over from the row before.
    security.allowSelfSignedCertificates = allowance == "self-signed";
    security.allowExpiredCertificates = allowance == "expired";
    security.allowHostnameMismatch = allowance == "host name";
    security.ignoreAllSSLErrors = allowance == "all";
    // Rows with the same kind share a server, so its earlier mails have to be left out of the
    // count.
    const int before = server->messages().size();
    MessageCapture log;
    m_window->notifications()->sendMailNotification(MainWindow::RecordingStopped);
    if (delivered) {
        QTRY_COMPARE_WITH_TIMEOUT(server->messages().size(), before + 1, 15000);
        QVERIFY(server->messages().last().tls);
    } else {
        // The logged failure marks the end of the attempt; only then does an unchanged number of
        // mails show that nothing was delivered.
        QTRY_COMPARE_WITH_TIMEOUT(log.countContaining("Email sending failed:"), 1, 15000);
        QCOMPARE(server->messages().size(), before);
    }
}

void TestMainWindowNotifications::attendedErrorsWaitForAClickAndAreNotCollected()
{
    makeWindow();
    MessageCapture log;
    // Offscreen a box that waits is written out instead of shown.
    m_window->actionErrorReporter()->report("NO SERVER", "Go live", "No server is set.");
    QVERIFY(m_window->actionErrorReporter()->errors().isEmpty());
    QVERIFY(openNotices().isEmpty());
    QCOMPARE(log.countContaining("Nobody at the computer"), 0);
    // An attended error has been told to the person on the spot, so the result stays "OK" although
    // report() was called.
    QCOMPARE(m_window->actionErrorReporter()->result(), QString("OK"));
}

void TestMainWindowNotifications::unattendedErrorsAreLoggedCollectedAndRaised()
{
    makeWindow();
    MessageCapture log;
    int clicked = 0;
    {
        // While this object lives, errors count as unattended: report() logs them, collects their
        // codes and raises a notice that does not block.
        ActionErrorReporter::Scope action(m_window->actionErrorReporter());
        m_window->actionErrorReporter()->report("AUDIO NOT READY", "Error", "The audio is not ready.");
        m_window->actionErrorReporter()->report("NO SERVER SELECTED FOR STATION A", "Error", "Station A has no server.",
            "Open Station Manager", [&clicked] { ++clicked; });
        // The same code a second time: it is logged again, but appears once in the result and has
        // one notice.
        m_window->actionErrorReporter()->report("AUDIO NOT READY", "Error", "The audio is not ready.");
        QCOMPARE(m_window->actionErrorReporter()->result(),
            QString("ERROR: AUDIO NOT READY; NO SERVER SELECTED FOR STATION A"));
    }
    QVERIFY(!m_window->actionErrorReporter()->isUnattended());
    QCOMPARE(log.count(QtWarningMsg,
                 "AUDIO NOT READY. Nobody at the computer asked for this, so the message on the "
                 "screen does not wait for a click."),
        2);
    // The notice of a repeated error is brought forward, not doubled.
    QStringList open = openNotices();
    // Sorted because the order in which the boxes are found says nothing about the order of the
    // reports.
    open.sort();
    QCOMPARE(open, QStringList({ "Station A has no server.", "The audio is not ready." }));
    // The action of the notice runs on a click only, and nobody has clicked.
    QCOMPARE(clicked, 0);
    // The list lasts until the next action begins.
    QCOMPARE(m_window->actionErrorReporter()->result(),
        QString("ERROR: AUDIO NOT READY; NO SERVER SELECTED FOR STATION A"));
    // Beginning an outermost scope clears the codes of the action before it, so the result is "OK"
    // again.
    ActionErrorReporter::Scope next(m_window->actionErrorReporter());
    QCOMPARE(m_window->actionErrorReporter()->result(), QString("OK"));
}

void TestMainWindowNotifications::depthIsRestoredWhenAnActionThrows()
{
    makeWindow();
    {
        ActionErrorReporter::Scope outer(m_window->actionErrorReporter());
        m_window->actionErrorReporter()->report("FIRST", "Error", "First.");
        try {
            ActionErrorReporter::Scope inner(m_window->actionErrorReporter());
            m_window->actionErrorReporter()->report("SECOND", "Error", "Second.");
            // Unwinding destroys the inner scope before the handler runs, so its level has to be
            // given back without a normal end of the block.
            throw std::runtime_error("action failed");
        } catch (const std::runtime_error &) {
        }
        // One level is left, that of the outer scope. Had the exception reset the state as a
        // whole, errors would count as attended here.
        QVERIFY(m_window->actionErrorReporter()->isUnattended());
        // An inner action does not clear the outer one's codes.
        QCOMPARE(m_window->actionErrorReporter()->result(), QString("ERROR: FIRST; SECOND"));
    }
    QVERIFY(!m_window->actionErrorReporter()->isUnattended());
    // Reported with no scope alive, so it is attended and not added: the list still holds the two
    // codes of the finished action.
    m_window->actionErrorReporter()->report("THIRD", "Error", "Third.");
    QCOMPARE(m_window->actionErrorReporter()->result(), QString("ERROR: FIRST; SECOND"));
}

ORVIX_TEST_MAIN(TestMainWindowNotifications)
#include "tst_MainWindowNotifications.moc"
