/*
 * Drives the Test Connection button of a real ServerWindow against Icecast, RTMP, link and
 * scripted peers, and checks the message box that results. A test stores its server entries in the
 * shared SettingsManager, then builds the window, then goes through runTest or clicks the button
 * itself while a ModalAnswerer confirms the box. The results come back as an Outcome, which is
 * compared with the title and opening text of the data row. Several tests also check that sockets
 * to the peer disappear and that passwords stay out of captured log messages.
 */
#include "IcecastServer.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "RtmpServer.h"
#include "ScriptedServerPeer.h"
#include "SilentTcpPeer.h"
#include "TestCertificates.h"
#include "TestGuard.h"

#include "managers/ServerWindow.h"
#include "settings/SettingsManager.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/ServerType.h"
#include "streaming/Streamer.h"

#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

// What one connection test showed.
struct Outcome
{
    QString title;
    QString text;
    // Starts as AutoText so that a box whose format was not read cannot pass a check for
    // PlainText.
    Qt::TextFormat format = Qt::AutoText;
    bool disabledWhileOpen = false;
    // Counts the boxes answered during one run; a value above 1 means that one click reported more
    // than one result.
    int boxes = 0;
};

// Lets the system pick a port and gives it back when the probe is destroyed on return. Nothing
// reserves the number afterwards, so callers should use it straight away, either as an address
// where nobody listens or as the port for a process they start.
quint16 closedTcpPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// The UDP counterpart of closedTcpPort, with the same short-lived guarantee: the socket is closed
// on return and the port is merely likely to stay free. UDP has its own port space, so a number
// found for TCP would say nothing here.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Whether this process holds a TCP connection to the port (ss -tnp).
bool holdsSocketTo(quint16 port)
{
    QProcess ss;
    ss.start(QStringLiteral("ss"), { QStringLiteral("-tnpH") });
    ss.waitForFinished(5000);
    // The trailing comma ends the number, so process 12 does not match an entry reading pid=123.
    const QString pid = QStringLiteral("pid=%1,").arg(QCoreApplication::applicationPid());
    const QString peer = QStringLiteral(":%1 ").arg(port);
    for (const QString &line : QString::fromUtf8(ss.readAllStandardOutput()).split('\n')) {
        const QStringList cols = line.simplified().split(' ');
        // With the header switched off, the columns are state, two queue sizes, local address and
        // peer address, so index 4 is the remote end. The blank that split removed is added again
        // to match the pattern. Sockets where this process is the local listener do not count, as
        // their port is in column 3.
        if (cols.size() >= 5 && line.contains(pid) && (cols.at(4) + ' ').endsWith(peer))
            return true;
    }
    return false;
}

} // namespace

// The server manager's connection test against real servers: every result
// box with its text, the overall deadline, handlers that belong to their own
// test only, server text shown as plain text, and nothing left behind.
class TestServerWindowConnectionTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. initTestCase runs once, init before each data row,
    // and a slot ending in _data supplies the rows for the slot of the same name.
    void initTestCase();
    void init();
    void icecastAndShoutcastAnswers_data();
    void icecastAndShoutcastAnswers();
    void tlsFollowsTheAllowancesAtTheClick_data();
    void tlsFollowsTheAllowancesAtTheClick();
    void silentPeersEndAtTheDeadline_data();
    void silentPeersEndAtTheDeadline();
    void serverTextIsPlainAndCut();
    void linkTestWaitsForTheHelloAnswer_data();
    void linkTestWaitsForTheHelloAnswer();
    void rtmpPublishAndItsFailures_data();
    void rtmpPublishAndItsFailures();
    void whipAndInvalidEntriesStartNoClient();
    void unresolvedLinkHostEndsTheTestAtOnce();
    void endedTestsClientIsNotHeard();
    void unsavedEntryIsTestedAsTyped();

private:
    SettingsManager::ServerSettings icecastEntry(quint16 port, const QString &password) const;
    // Clicks Test Connection, answers the box and waits until the window is idle.
    Outcome runTest(ServerWindow &window, int timeoutMs = 20000);

    // Holds the settings file for the run and is deleted with the test object, so the tests do not
    // write to the user's own settings.
    QTemporaryDir m_dir;
    // The one instance the process shares. Tests put their entries here before they construct the
    // window, and changes last into the next test unless they are overwritten or reset in init.
    SettingsManager *m_store = SettingsManager::instance();
    // Created by the first test that needs TLS and then reused, so the certificates are generated
    // once. Each user must check for null first, because a single test can be run on its own.
    std::unique_ptr<TestCertificates> m_certs;
};

void TestServerWindowConnectionTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestServerWindowConnectionTest::init()
{
    m_store->setDefaultSettings();
    m_store->stationSettingsList.clear();
    // The TLS tests change the allowance for self-signed certificates; clearing it here keeps one
    // row's allowance from deciding the next row.
    m_store->securitySettings = {};
}

// Builds a complete entry for a local Icecast server with encryption and protocol left at their
// defaults. Callers change single fields afterwards to reach their case, for instance the server
// type for SHOUTcast or port 0 for an invalid entry.
SettingsManager::ServerSettings TestServerWindowConnectionTest::icecastEntry(
    quint16 port, const QString &password) const
{
    SettingsManager::ServerSettings entry;
    entry.name = QStringLiteral("Studio");
    entry.serverType = int(ServerType::Icecast);
    entry.address = QStringLiteral("127.0.0.1");
    entry.port = port;
    entry.user = QStringLiteral("source");
    entry.password = password;
    entry.mountpoint = QStringLiteral("/test.mp3");
    return entry;
}

// Returns a value, so the QVERIFY macros, which leave a function with a plain return, cannot be
// used here. Trouble is written into the title instead: it stays empty when no box came, or
// carries a bracketed note when the window did not become idle. The caller's comparison of the
// title then fails and shows the cause.
Outcome TestServerWindowConnectionTest::runTest(ServerWindow &window, int timeoutMs)
{
    Outcome outcome;
    auto *button = window.findChild<QPushButton *>(QStringLiteral("testConnectionButton"));
    // Must exist before the click, since a failure can be reported while the click is still being
    // handled. A modal box without an answerer would block the test.
    ModalAnswerer answerer({ QStringLiteral("OK") });
    // Runs while the box is open, the one moment at which the button state and the text format of
    // the live box can be read. The references to outcome and button stay valid because the
    // answerer ends with this function.
    answerer.setWhileOpen([&](const QString &) {
        outcome.disabledWhileOpen
            = !button->isEnabled() && button->text() == QStringLiteral(" Testing...");
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            outcome.format = box->textFormat();
    });
    button->click();
    if (!QTest::qWaitFor([&] { return !answerer.titles.isEmpty(); }, timeoutMs))
        return outcome;
    // The box being answered does not mean the test is over: the button must be enabled again and
    // the window must have let go of its client.
    if (!QTest::qWaitFor([&] { return button->isEnabled() && !window.testStreamer(); }, 5000))
        outcome.title = QStringLiteral("[window not idle] ");
    // The client goes on the next pass of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Gives a late second box time to appear, so that the count taken below would include it.
    QTest::qWait(50);
    outcome.title += answerer.titles.first();
    outcome.text = answerer.texts.first();
    outcome.boxes = int(answerer.titles.size());
    // Checked after the wait, so a label left at the testing text shows up in every caller that
    // compares the title.
    if (button->text() != QStringLiteral(" Test Connection"))
        outcome.title += QStringLiteral(" [button reads ") + button->text() + ']';
    return outcome;
}

// ---- Icecast and SHOUTcast ------------------------------------------------------

void TestServerWindowConnectionTest::icecastAndShoutcastAnswers_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The expected texts are opening parts only, as the test compares with startsWith. Details
    // that follow, such as a system error message, may differ between machines.
    const QString failed = QStringLiteral("Failed!\n\nConnection to server failed.\n\n");
    const QString success = QStringLiteral("Success!\n\nConnection to server established.\n\n");
    QTest::newRow("right password") << "icecast" << "Connection successful" << success;
    QTest::newRow("legacy SOURCE") << "legacy" << "Connection successful" << success;
    QTest::newRow("wrong password") << "wrong" << "Connection failed"
                                    << failed + "Reason:\nWrong password or username supplied.";
    QTest::newRow("mount in use") << "busy" << "Connection failed"
                                  << failed + "Mount point is already in use.";
    QTest::newRow("SHOUTcast v1") << "shoutcast" << "Connection successful" << success;
    // icecast2 hangs up on a v1 source with a wrong password, without a word.
    QTest::newRow("SHOUTcast v1 wrong password")
        << "shoutcast wrong" << "Connection failed"
        << "Failed!\n\nA connection could be established but the server closed the connection "
           "without sending a response.\n\nThis can happen if you are trying to connect to a "
           "Shoutcast 1 server which is already in use.\n\nError details:\n";
    QTest::newRow("nobody listening")
        << "closed" << "Connection failed"
        << "Failed!\n\nCould not establish a connection to server.\n\nPlease check the server "
           "address and port settings.\n\nError details:\n";
}

void TestServerWindowConnectionTest::icecastAndShoutcastAnswers()
{
    QFETCH(QString, setup);
    QFETCH(QString, title);
    QFETCH(QString, text);
    IcecastServer icecast;
    // The setup string carries two facts: "shoutcast wrong" both starts with shoutcast and ends
    // with wrong, so it selects the v1 server type and the bad password. Renaming a row's setup
    // value can therefore change the case it runs.
    const bool shoutcast = setup.startsWith(QLatin1String("shoutcast"));
    if (shoutcast)
        icecast.setShoutcastMount(QStringLiteral("/sc.mp3"));
    QVERIFY(icecast.start());
    // Another source has to hold the mount before the click. Waiting for the mount matters because
    // starting the encoder does not yet mean that the server lists it.
    if (setup == QLatin1String("busy")) {
        QVERIFY(icecast.startSineSource(QStringLiteral("/test.mp3"),
                    { "-c:a", "libmp3lame", "-f", "mp3" }, QStringLiteral("audio/mpeg"))
            >= 0);
        QVERIFY(icecast.waitForMount(QStringLiteral("/test.mp3")));
    }
    const bool wrong = setup.endsWith(QLatin1String("wrong"));
    // In the closed case the Icecast server still runs, but the entry points to a port where
    // nobody listens.
    SettingsManager::ServerSettings entry
        = icecastEntry(setup == QLatin1String("closed") ? closedTcpPort() : icecast.port(),
            wrong ? QStringLiteral("not-it") : icecast.sourcePassword());
    // SHOUTcast v1 sources log in with a password alone, so user and mount point are emptied; the
    // server assigns the source to the mount configured above.
    if (shoutcast) {
        entry.serverType = int(ServerType::Shoutcast);
        entry.user.clear();
        entry.mountpoint.clear();
    }
    // Protocol 1 selects the legacy SOURCE row, while 0 is used for the rest.
    entry.icecastProtocol = setup == QLatin1String("legacy") ? 1 : 0;
    m_store->serverSettingsList = { entry };

    QWidget parent;
    ServerWindow window(&parent);
    MessageCapture capture;
    const Outcome outcome = runTest(window);
    QCOMPARE(outcome.title, title);
    QVERIFY2(outcome.text.startsWith(text), qPrintable(outcome.text));
    QVERIFY(outcome.disabledWhileOpen);
    QCOMPARE(outcome.boxes, 1);
    QCOMPARE(outcome.format, Qt::PlainText);
    // No source of the test stays on the server, no socket in this process.
    if (setup != QLatin1String("busy")) {
        QTRY_VERIFY_WITH_TIMEOUT(
            icecast.sourceStatus(shoutcast ? QStringLiteral("/sc.mp3") : QStringLiteral("/test.mp3"))
                .isEmpty(),
            5000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!holdsSocketTo(icecast.port()), 5000);
    // SHOUTcast v1 takes sources on the port after the configured one, so a leftover connection
    // could be there as well.
    QTRY_VERIFY_WITH_TIMEOUT(!holdsSocketTo(icecast.port() + 1), 5000);
    // HTTP Basic authentication sends user and password as Base64. A logged request header would
    // reveal the password without containing it literally, so both forms are searched for.
    const QString credentials = QString::fromLatin1(
        ("source:" + icecast.sourcePassword()).toUtf8().toBase64());
    for (const MessageCapture::Message &m : capture.messages()) {
        QVERIFY2(!m.text.contains(icecast.sourcePassword()), qPrintable(m.text));
        QVERIFY2(!m.text.contains(credentials), qPrintable(m.text));
    }
}

// ---- TLS ------------------------------------------------------------------------

void TestServerWindowConnectionTest::tlsFollowsTheAllowancesAtTheClick_data()
{
    QTest::addColumn<bool>("encryption");
    QTest::addColumn<bool>("allowSelfSigned");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QString>("contains");
    QTest::newRow("self-signed allowed")
        << true << true << "Connection successful"
        << "Success!\n\nConnection to server established.\n\n" << "";
    QTest::newRow("self-signed refused") << true << false << "Connection failed" << "Failed!\n\n"
                                         << "Error details:\n";
    // Plain HTTP is sent to the TLS port here. The expected box has to suggest encryption, not
    // just report the closed connection.
    QTest::newRow("encryption off")
        << false << false << "Connection failed"
        << "Failed!\n\nA connection could be established but the server closed the connection "
           "without sending a response.\n\n"
        << "Please enable TLS/SSL encryption and try again.\n\n";
}

void TestServerWindowConnectionTest::tlsFollowsTheAllowancesAtTheClick()
{
    QFETCH(bool, encryption);
    QFETCH(bool, allowSelfSigned);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    QFETCH(QString, contains);
    if (!m_certs) {
        m_certs = std::make_unique<TestCertificates>();
        QVERIFY2(m_certs->make(), qPrintable(m_certs->errorText()));
    }
    // A fresh server per case: icecast2 may keep a closed TLS source around.
    IcecastServer icecast;
    icecast.setTls(m_certs->certPath(TestCertificates::SelfSigned),
        m_certs->keyPath(TestCertificates::SelfSigned));
    QVERIFY(icecast.start());
    SettingsManager::ServerSettings entry = icecastEntry(icecast.tlsPort(), icecast.sourcePassword());
    entry.useEncryption = encryption;
    m_store->serverSettingsList = { entry };
    // The allowance is set globally and not in the entry, so the same entry succeeds or fails by
    // this value alone.
    m_store->securitySettings.allowSelfSignedCertificates = allowSelfSigned;
    QWidget parent;
    ServerWindow window(&parent);
    const Outcome outcome = runTest(window);
    QCOMPARE(outcome.title, title);
    QVERIFY2(outcome.text.startsWith(textStart), qPrintable(outcome.text));
    QVERIFY2(outcome.text.contains(contains), qPrintable(outcome.text));
    // icecast2 2.4 keeps a TLS source listed until its source time-out after
    // the client has gone: what counts is that this process holds nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!holdsSocketTo(icecast.tlsPort()), 5000);
}

// ---- the deadline ---------------------------------------------------------------

void TestServerWindowConnectionTest::silentPeersEndAtTheDeadline_data()
{
    QTest::addColumn<QString>("peer");
    // Both peers get past the transport stage and then say nothing more, so neither a refused
    // connection nor an error answer can end the test early.
    QTest::newRow("TLS handshake, then silence") << "s_server";
    QTest::newRow("link hello never answered") << "srt";
}

void TestServerWindowConnectionTest::silentPeersEndAtTheDeadline()
{
    QFETCH(QString, peer);
    QProcess process;
    quint16 port = 0;
    SettingsManager::ServerSettings entry;
    if (peer == QLatin1String("s_server")) {
        if (!m_certs) {
            m_certs = std::make_unique<TestCertificates>();
            QVERIFY2(m_certs->make(), qPrintable(m_certs->errorText()));
        }
        // openssl needs the port number on its command line, so a free one is looked up first
        // instead of letting the process choose.
        port = closedTcpPort();
        process.start(QStringLiteral("openssl"),
            { "s_server", "-quiet", "-accept", QStringLiteral("127.0.0.1:%1").arg(port), "-cert",
                m_certs->certPath(TestCertificates::SelfSigned), "-key",
                m_certs->keyPath(TestCertificates::SelfSigned) });
        QVERIFY(process.waitForStarted());
        // A started process may not be listening yet, so connections are tried until one succeeds.
        // The probe closes when the lambda returns, which frees s_server, as it serves one
        // connection at a time, for the client under test.
        QVERIFY(QTest::qWaitFor(
            [port] {
                QTcpSocket probe;
                probe.connectToHost(QHostAddress::LocalHost, port);
                return probe.waitForConnected(100);
            },
            5000));
        entry = icecastEntry(port, QStringLiteral("secret"));
        entry.useEncryption = true;
        m_store->securitySettings.allowSelfSignedCertificates = true;
    } else {
        port = freeUdpPort();
        // The tool accepts the SRT connection but knows nothing of the link's hello, so the client
        // connects and then waits for an answer. The second address is just an output the tool
        // requires.
        process.start(QStringLiteral("srt-live-transmit"),
            { QStringLiteral("srt://:%1?mode=listener&transtype=file").arg(port),
                QStringLiteral("udp://127.0.0.1:%1").arg(freeUdpPort()) });
        QVERIFY(process.waitForStarted());
        // A UDP listener cannot be probed with a TCP connect, so a fixed pause gives the tool time
        // to bind.
        QTest::qWait(300);
        entry.name = QStringLiteral("Link");
        entry.serverType = int(ServerType::OrvixLink);
        entry.address = QStringLiteral("127.0.0.1");
        entry.port = port;
        entry.password = QStringLiteral("secret");
    }
    m_store->serverSettingsList = { entry };
    QWidget parent;
    ServerWindow window(&parent);
    // Shorter than the client's own 5 s time-out: the deadline decides.
    window.setConnectionTestDeadline(1500);
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = runTest(window, 10000);
    QCOMPARE(outcome.title, QStringLiteral("Connection failed"));
    QVERIFY2(outcome.text.startsWith(
                 QStringLiteral("Failed!\n\nThe server did not answer in time.\n\nError details:\n")),
        qPrintable(outcome.text));
    // The deadline of 1.5 s plus the waits in runTest stays well below this limit, while a result
    // brought about by the client's own 5 s time-out would exceed it.
    QVERIFY(clock.elapsed() < 4500);
    QCOMPARE(outcome.boxes, 1);
    QVERIFY(!window.testStreamer());
    if (peer == QLatin1String("s_server"))
        QTRY_VERIFY_WITH_TIMEOUT(!holdsSocketTo(port), 5000);
    // The peer does not end by itself. It is stopped and waited for here; on an earlier failed
    // check the QProcess destructor does the same.
    process.kill();
    QVERIFY(process.waitForFinished());
}

// ---- text from the server -------------------------------------------------------

void TestServerWindowConnectionTest::serverTextIsPlainAndCut()
{
    // The markup takes 24 bytes, so the body has 5024. The limit checked below allows 2000
    // characters after the introduction, so a box showing the whole body would fail.
    const QByteArray body = "<b>bold</b><img src=\"x\">" + QByteArray(5000, 'x');
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answer(
        "HTTP/1.0 500 Internal Server Error\r\nContent-Type: text/html\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body) }));
    m_store->serverSettingsList = { icecastEntry(peer.port(), QStringLiteral("secret")) };
    QWidget parent;
    ServerWindow window(&parent);
    const Outcome outcome = runTest(window);
    QCOMPARE(outcome.title, QStringLiteral("Connection failed"));
    const QString intro = QStringLiteral("Failed!\n\nConnection to server failed.\n\nThe server "
                                         "returned an unexpected answer. See below message for "
                                         "details\n\n");
    QVERIFY2(outcome.text.startsWith(intro), qPrintable(outcome.text.left(300)));
    QVERIFY(outcome.text.size() <= intro.size() + 2000);
    // With PlainText the tags are shown as typed; under AutoText Qt could take this body for rich
    // text and interpret the image tag.
    QCOMPARE(outcome.format, Qt::PlainText);
}

// ---- the link -------------------------------------------------------------------

void TestServerWindowConnectionTest::linkTestWaitsForTheHelloAnswer_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("right password")
        << "link secret" << "Connection successful"
        << "Success!\n\nConnection to ORVIX Link server established and authenticated.\n\n";
    QTest::newRow("wrong password") << "not it" << "Connection failed"
                                    << "Failed!\n\nServer rejected the connection:\n";
}

void TestServerWindowConnectionTest::linkTestWaitsForTheHelloAnswer()
{
    QFETCH(QString, password);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    OrvixSourceServer receiver;
    const quint16 port = freeUdpPort();
    QVERIFY(receiver.start(port, QStringLiteral("link secret")));
    SettingsManager::ServerSettings entry;
    entry.name = QStringLiteral("Link");
    entry.serverType = int(ServerType::OrvixLink);
    entry.address = QStringLiteral("127.0.0.1");
    // The entry uses the port the receiver reports as bound, not the number that was asked for.
    entry.port = receiver.boundPort();
    entry.password = password;
    m_store->serverSettingsList = { entry };
    QWidget parent;
    ServerWindow window(&parent);
    MessageCapture capture;
    const Outcome outcome = runTest(window);
    QCOMPARE(outcome.title, title);
    QVERIFY2(outcome.text.startsWith(textStart), qPrintable(outcome.text));
    // The expected start ends right after the colon and line break, so a longer text proves that a
    // reason follows it.
    if (title == QLatin1String("Connection failed"))
        QVERIFY2(outcome.text.size() > textStart.size(), qPrintable(outcome.text));
    QCOMPARE(outcome.format, Qt::PlainText);
    // The receiver's view is checked because the link runs over UDP, which holdsSocketTo does not
    // list.
    QTRY_VERIFY_WITH_TIMEOUT(!receiver.isClientConnected(), 5000);
    for (const MessageCapture::Message &m : capture.messages())
        QVERIFY2(!m.text.contains(password), qPrintable(m.text));
}

// ---- RTMP -----------------------------------------------------------------------

void TestServerWindowConnectionTest::rtmpPublishAndItsFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QString>("contains");
    QTest::newRow("published") << "good" << "Connection successful"
                               << "Success!\n\nConnection to server established.\n\n" << "";
    QTest::newRow("key refused") << "refused" << "Connection failed" << "Failed!\n\n" << "";
    // The upper-case scheme checks that RTMPS is recognised regardless of case: the port note is
    // expected although the URL does not begin with "rtmps".
    QTest::newRow("RTMPS in capitals, closed port")
        << "rtmps" << "Connection failed"
        << "Failed!\n\nCould not establish a connection to server.\n\n"
        << "Note: RTMPS often uses a different port than plain RTMP";
}

void TestServerWindowConnectionTest::rtmpPublishAndItsFailures()
{
    QFETCH(QString, setup);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    QFETCH(QString, contains);
    RtmpServer rtmp;
    SettingsManager::ServerSettings entry;
    entry.name = QStringLiteral("Video");
    entry.serverType = int(ServerType::Rtmp);
    // This row needs no server at all, so the RTMP server is started only in the other branch, and
    // its port is checked for leftovers only then.
    if (setup == QLatin1String("rtmps")) {
        entry.rtmpUrl = QStringLiteral("RTMPS://127.0.0.1:%1/live").arg(closedTcpPort());
        entry.rtmpStreamKey = QStringLiteral("some-key");
    } else {
        QVERIFY(rtmp.start());
        entry.rtmpUrl = rtmp.url();
        entry.rtmpStreamKey
            = setup == QLatin1String("good") ? rtmp.goodKey(QStringLiteral("test")) : "refused-key";
    }
    m_store->serverSettingsList = { entry };
    QWidget parent;
    ServerWindow window(&parent);
    MessageCapture capture;
    const Outcome outcome = runTest(window);
    QCOMPARE(outcome.title, title);
    QVERIFY2(outcome.text.startsWith(textStart), qPrintable(outcome.text));
    QVERIFY2(outcome.text.contains(contains), qPrintable(outcome.text));
    if (setup != QLatin1String("rtmps"))
        QTRY_VERIFY_WITH_TIMEOUT(!holdsSocketTo(rtmp.port()), 5000);
    // The stream key is what grants access to an RTMP server, so it is treated like a password and
    // must not appear in a message, whether the publish succeeded or not.
    for (const MessageCapture::Message &m : capture.messages())
        QVERIFY2(!m.text.contains(entry.rtmpStreamKey), qPrintable(m.text));
}

// ---- entries that start no client -----------------------------------------------

void TestServerWindowConnectionTest::whipAndInvalidEntriesStartNoClient()
{
    SettingsManager::ServerSettings whip;
    whip.name = QStringLiteral("Whip");
    whip.serverType = int(ServerType::WebRtc);
    // Never contacted in this test: the entry is turned down for its type before a client is
    // created.
    whip.whip = QStringLiteral("https://127.0.0.1:1/whip");
    SettingsManager::ServerSettings noPort = icecastEntry(0, QStringLiteral("secret"));
    noPort.name = QStringLiteral("No port");
    // The order matters: the window starts on the first entry, and index 1 is selected later for
    // the entry without a port.
    m_store->serverSettingsList = { whip, noPort };
    QWidget parent;
    ServerWindow window(&parent);
    auto *button = window.findChild<QPushButton *>(QStringLiteral("testConnectionButton"));
    {
        ModalAnswerer answerer({ QStringLiteral("OK") });
        button->click();
        QTRY_COMPARE(answerer.texts.size(), 1);
        QCOMPARE(answerer.titles.first(), QStringLiteral("Error"));
        QCOMPARE(answerer.texts.first(), QStringLiteral("Invalid server type selected."));
        QVERIFY(!window.testStreamer());
        QVERIFY(button->isEnabled());
    }
    window.selectServerSettings(1);
    ModalAnswerer answerer({ QStringLiteral("OK") });
    button->click();
    QTRY_COMPARE(answerer.texts.size(), 1);
    // Port 0 is just below the valid range, and the message has to name that range.
    QVERIFY2(answerer.texts.first().contains(QStringLiteral("1 to 65535")),
        qPrintable(answerer.texts.first()));
    QVERIFY(!window.testStreamer());
    QCOMPARE(button->text(), QStringLiteral(" Test Connection"));
}

void TestServerWindowConnectionTest::unresolvedLinkHostEndsTheTestAtOnce()
{
    // The link client resolves the host inside startStream and reports the
    // failure before it returns: one box at once, not the deadline's.
    SettingsManager::ServerSettings entry;
    entry.name = QStringLiteral("Link");
    entry.serverType = int(ServerType::OrvixLink);
    // The top-level domain invalid is reserved and never resolves, so the lookup fails without
    // depending on any real host.
    entry.address = QStringLiteral("orvix-test.invalid");
    entry.port = 9000;
    entry.password = QStringLiteral("secret");
    m_store->serverSettingsList = { entry };
    QWidget parent;
    ServerWindow window(&parent);
    window.setConnectionTestDeadline(8000);
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = runTest(window, 10000);
    QCOMPARE(outcome.title, QStringLiteral("Connection failed"));
    // No connection was made, and the box says so.
    QVERIFY2(outcome.text.startsWith(
                 QStringLiteral("Failed!\n\nCould not establish a connection to server.\n\n")),
        qPrintable(outcome.text));
    // Below the 8 s deadline set above, so a box opened by the deadline would come too late. The
    // expected text differs from the deadline's as well.
    QVERIFY(clock.elapsed() < 7000);
    QCOMPARE(outcome.boxes, 1);
    QVERIFY(!window.testStreamer());
}

// ---- one test, one client -------------------------------------------------------

void TestServerWindowConnectionTest::endedTestsClientIsNotHeard()
{
    SilentTcpPeer peer;
    // The connection is accepted but never answered, so the test can end only through the
    // deadline, shortened to half a second here.
    QVERIFY(peer.start(SilentTcpPeer::AcceptAndHold));
    m_store->serverSettingsList = { icecastEntry(peer.port(), QStringLiteral("secret")) };
    QWidget parent;
    ServerWindow window(&parent);
    window.setConnectionTestDeadline(500);
    auto *button = window.findChild<QPushButton *>(QStringLiteral("testConnectionButton"));
    // Becomes null when the client is destroyed, which lets the test see the deletion without
    // owning the object.
    QPointer<Streamer> first;
    ModalAnswerer answerer({ QStringLiteral("OK") });
    answerer.setWhileOpen([&](const QString &) {
        // The ended test's client speaks up while its box is open.
        if (Streamer *client = window.testStreamer()) {
            first = client;
            // Each of these signals would normally report a result of its own. A handler still
            // connected to the ended test would open another box or overwrite the first result,
            // which the count of one below rules out.
            emit client->connectionTimeoutSignal();
            emit client->streamEstablishedSignal();
            emit client->connectionLostSignal(Streamer::Disconnected);
        }
    });
    button->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 5000);
    QTRY_VERIFY(button->isEnabled());
    QTest::qWait(50);
    QCOMPARE(answerer.titles.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("did not answer in time")));
    QTRY_VERIFY(first.isNull());

    // A second test runs with its own client; a leftover signal of none
    // reaches it.
    answerer.setWhileOpen({});
    button->click();
    // Checked directly after the click, without running the event loop: the new client must exist
    // and the button must be locked by the time click returns.
    QVERIFY(window.testStreamer());
    QVERIFY(!button->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 2, 5000);
}

void TestServerWindowConnectionTest::unsavedEntryIsTestedAsTyped()
{
    IcecastServer icecast;
    QVERIFY(icecast.start());
    // Stored with a wrong password; the editor gets the right one, unsaved.
    m_store->serverSettingsList = { icecastEntry(icecast.port(), QStringLiteral("wrong")) };
    QWidget parent;
    ServerWindow window(&parent);
    auto *password = window.findChild<QLineEdit *>(QStringLiteral("icecastPasswordLineEdit"));
    QVERIFY(password);
    password->setText(icecast.sourcePassword());
    const Outcome right = runTest(window);
    QCOMPARE(right.title, QStringLiteral("Connection successful"));
    // Blanks around the password are part of it.
    password->setText(QLatin1Char(' ') + icecast.sourcePassword());
    const Outcome spaced = runTest(window);
    QCOMPARE(spaced.title, QStringLiteral("Connection failed"));
    QVERIFY(spaced.text.contains(QStringLiteral("Wrong password")));
    // Testing must not save: after two runs with typed passwords the store still holds its
    // original value.
    QCOMPARE(m_store->serverSettingsList.first().password, QStringLiteral("wrong"));
}

ORVIX_TEST_MAIN(TestServerWindowConnectionTest)
#include "tst_ServerWindowConnectionTest.moc"
