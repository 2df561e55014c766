/*
 * Runs SSLClient over loopback through connect, handshake, write and disconnect, and checks its
 * return codes, its log messages and the signals of its QSslSocket. The servers start once in
 * initTestCase and serve the tests after it, while each test builds its own client, so added CAs
 * and spies do not carry over. Handshakes need the event loop, which runs while a test waits on a
 * spy, a QTRY macro or qWait. The default SSL configuration belongs to the whole process; the test
 * that replaces it puts the saved one back.
 */
#include "MessageCapture.h"
#include "SilentTcpPeer.h"
#include "TestCertificates.h"
#include "TestGuard.h"
#include "TlsServer.h"

#include "streaming/SSLClient.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslSocket>

// The TLS client against openssl s_server with the test CA's leaf (on
// 127.0.0.1 and ::1) and a self-signed leaf, and against a peer that accepts
// and never starts the handshake.
class TestSSLClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs a slot with its rows by name: the _data function runs first and the test then
    // runs once per row, so the two must be renamed together.
    void encryptedWithTheTestCa_data();
    void encryptedWithTheTestCa();
    void untrustedServerFailsUnlessItsErrorsAreIgnored_data();
    void untrustedServerFailsUnlessItsErrorsAreIgnored();
    void addedCaCertificatesExtendTheSystemTrust();
    void handshakeThatNeverStartsTimesOut();
    void laterConnectDetachesTheOldExpiry();
    void connectOnBusySocketWarnsAndConnectsAgain();
    void caCertFileBecomesTheDefaultForNewSockets();
    void connectAndWriteSendsOnceAndCloses();

private:
    // Declared ahead of the servers and so destroyed after them; they are started with certificate
    // and key paths taken from here.
    TestCertificates m_certs;
    TlsServer m_caSigned4;
    TlsServer m_caSigned6;
    TlsServer m_selfSigned;
    SilentTcpPeer m_silent;
};

namespace {
// s_server's status page, read up to its end (Qt keeps the socket open for a
// while after the server's close_notify, so "closed" is no end mark).
QByteArray readStatusPage(SSLClient &client, int timeoutMs = 5000)
{
    // Returns whatever has arrived when the time runs out, possibly nothing. Callers therefore
    // check how the reply starts instead of relying on a complete page.
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    // The end mark is looked for in all the data so far, so it is also found when it is split over
    // two reads.
    while (clock.elapsed() < timeoutMs && !data.contains("</HTML>")) {
        data += client.readAll();
        // Runs the event loop; without it the socket would take in no new data and the loop would
        // spin until the timeout.
        QTest::qWait(10);
    }
    return data;
}
} // namespace

void TestSSLClient::initTestCase()
{
    // Has to come first, since the servers below need the certificate files. A failure in this
    // slot makes Qt Test skip all the tests.
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
    QVERIFY(m_caSigned4.start(
        m_certs.certPath(TestCertificates::CaSigned), m_certs.keyPath(TestCertificates::CaSigned)));
    QVERIFY(m_caSigned6.start(m_certs.certPath(TestCertificates::CaSigned),
        m_certs.keyPath(TestCertificates::CaSigned), QStringLiteral("::1")));
    QVERIFY(m_selfSigned.start(m_certs.certPath(TestCertificates::SelfSigned),
        m_certs.keyPath(TestCertificates::SelfSigned)));
    QVERIFY(m_silent.start(SilentTcpPeer::AcceptAndHold));
}

void TestSSLClient::encryptedWithTheTestCa_data()
{
    QTest::addColumn<bool>("v6");
    QTest::addColumn<int>("protocol");
    // The client is asked for any IP protocol in both rows, so the family expected here follows
    // from the address alone.
    QTest::newRow("127.0.0.1") << false << int(QAbstractSocket::IPv4Protocol);
    QTest::newRow("::1") << true << int(QAbstractSocket::IPv6Protocol);
}

void TestSSLClient::encryptedWithTheTestCa()
{
    QFETCH(bool, v6);
    QFETCH(int, protocol);
    const TlsServer &server = v6 ? m_caSigned6 : m_caSigned4;

    SSLClient client;
    // Set before connecting, because the handshake verifies the server's chain against the
    // configuration the socket has by then.
    client.addCaCertificates({ m_certs.certificate(TestCertificates::Ca) });
    QSignalSpy encrypted(client.socket(), &QSslSocket::encrypted);
    QSignalSpy sslErrors(client.socket(), &QSslSocket::sslErrors);
    MessageCapture capture;
    // NoError means just that the attempt has begun. The wait below counts signals emitted after
    // it is entered, so the handshake must still be open when connect returns.
    QCOMPARE(client.connect(server.host(), server.port(), 3000, QAbstractSocket::AnyIPProtocol),
        SSLClient::NoError);
    QCOMPARE(capture.count(QtInfoMsg,
                 QStringLiteral("Connecting to %1:%2").arg(server.host()).arg(server.port())),
        1);
    QVERIFY2(encrypted.wait(5000), qPrintable(server.output()));
    QCOMPARE(sslErrors.size(), 0);
    QCOMPARE(int(client.networkProtocol()), protocol);

    client.write("GET / HTTP/1.0\r\n\r\n");
    const QByteArray reply = readStatusPage(client);
    QVERIFY2(reply.startsWith("HTTP/1.0 200 ok"), reply.left(200).constData());
    QCOMPARE(client.disconnect(), SSLClient::NoError);
    // No event loop turn lies between the two checks: the socket must already be down when
    // disconnect returns.
    QCOMPARE(client.socket()->state(), QAbstractSocket::UnconnectedState);
}

void TestSSLClient::untrustedServerFailsUnlessItsErrorsAreIgnored_data()
{
    QTest::addColumn<bool>("selfSigned");
    QTest::addColumn<bool>("ignore");
    QTest::newRow("unknown CA, refused") << false << false;
    QTest::newRow("unknown CA, ignored") << false << true;
    QTest::newRow("self-signed, refused") << true << false;
    QTest::newRow("self-signed, ignored") << true << true;
}

// The client gets no extra CA here, so the CA-signed server is as unknown to it as the self-signed
// one; the two differ in the error code they raise.
void TestSSLClient::untrustedServerFailsUnlessItsErrorsAreIgnored()
{
    QFETCH(bool, selfSigned);
    QFETCH(bool, ignore);
    const TlsServer &server = selfSigned ? m_selfSigned : m_caSigned4;

    SSLClient client;
    QList<int> codes;
    // The decision has to be made inside this handler: QSslSocket goes on or gives up as soon as
    // the signal's direct receivers have returned.
    QObject::connect(
        client.socket(), &QSslSocket::sslErrors, &client, [&](const QList<QSslError> &errors) {
            for (const QSslError &e : errors)
                codes.append(int(e.error()));
            if (ignore)
                client.ignoreSslErrors();
        });
    QSignalSpy encrypted(client.socket(), &QSslSocket::encrypted);
    QSignalSpy failed(client.socket(), &QAbstractSocket::errorOccurred);
    client.connect(server.host(), server.port(), 3000, QAbstractSocket::AnyIPProtocol);
    // Either outcome ends the wait, so a row that goes the wrong way fails at the comparisons
    // below and not by a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(encrypted.size() + failed.size() > 0, 5000);
    QCOMPARE(codes.contains(int(QSslError::SelfSignedCertificate)), selfSigned);
    QCOMPARE(codes.contains(int(QSslError::UnableToGetLocalIssuerCertificate)), !selfSigned);
    QCOMPARE(encrypted.size(), ignore ? 1 : 0);
    QCOMPARE(client.socket()->isEncrypted(), ignore);
    client.disconnect();
}

void TestSSLClient::addedCaCertificatesExtendTheSystemTrust()
{
    const QSslCertificate ca = m_certs.certificate(TestCertificates::Ca);
    SSLClient client;
    const QList<QSslCertificate> untouched = client.socket()->sslConfiguration().caCertificates();

    // Nothing to add: the socket keeps the default trust as it is.
    client.addCaCertificates({});
    QCOMPARE(client.socket()->sslConfiguration().caCertificates(), untouched);

    client.addCaCertificates({ ca });
    const QList<QSslCertificate> extended = client.socket()->sslConfiguration().caCertificates();
    // The order counts too: the default certificates come first, the added one last.
    QCOMPARE(extended, SSLClient::defaultCaCertificates() + QList<QSslCertificate> { ca });
    // With 140 system certificates 141 are expected; on a machine without any, just the added one.
    QCOMPARE(
        extended.size(), qMax(qsizetype(1), QSslConfiguration::systemCaCertificates().size() + 1));
    QCOMPARE(client.socket()->sslConfiguration().protocol(), QSsl::SecureProtocols);

    // An empty list later drops the added ones again and keeps the system's.
    client.addCaCertificates({});
    QCOMPARE(
        client.socket()->sslConfiguration().caCertificates(), SSLClient::defaultCaCertificates());
}

void TestSSLClient::handshakeThatNeverStartsTimesOut()
{
    SSLClient client;
    QSignalSpy timedOut(&client, &SSLClient::connectionTimeoutSignal);
    QSignalSpy connected(client.socket(), &QAbstractSocket::connected);
    QElapsedTimer clock;
    clock.start();
    client.connect(m_silent.host(), m_silent.port(), 300, QAbstractSocket::AnyIPProtocol);
    QVERIFY(timedOut.wait(3000));
    // Leaves 30 ms for a timer that fires slightly early, yet still catches an expiry that ignores
    // the 300 ms asked for.
    QVERIFY(clock.elapsed() >= 270);
    QCOMPARE(connected.size(), 1); // the TCP part was done; the handshake was not
    QCOMPARE(client.socket()->state(), QAbstractSocket::UnconnectedState);
    // Gives a second timeout signal the time to show up before the count is checked again.
    QTest::qWait(100);
    QCOMPARE(timedOut.size(), 1);
}

void TestSSLClient::laterConnectDetachesTheOldExpiry()
{
    SSLClient client;
    QSignalSpy timedOut(&client, &SSLClient::connectionTimeoutSignal);
    client.connect(m_silent.host(), m_silent.port(), 150, QAbstractSocket::AnyIPProtocol);
    // A timeout of 0 sets no limit. If the first call's 150 ms expiry were still attached, it
    // would fire well within the 450 ms wait and cut this connection.
    client.connect(m_silent.host(), m_silent.port(), 0, QAbstractSocket::AnyIPProtocol);
    QTest::qWait(450);
    QCOMPARE(timedOut.size(), 0);
    QCOMPARE(client.socket()->state(), QAbstractSocket::ConnectedState);
    QVERIFY(!client.socket()->isEncrypted());

    // Reconnects from the held connection, to show that a new limit works after one was detached
    // and reports once.
    client.connect(m_silent.host(), m_silent.port(), 200, QAbstractSocket::AnyIPProtocol);
    QVERIFY(timedOut.wait(3000));
    QCOMPARE(timedOut.size(), 1);
}

void TestSSLClient::connectOnBusySocketWarnsAndConnectsAgain()
{
    SSLClient client;
    client.addCaCertificates({ m_certs.certificate(TestCertificates::Ca) });
    QSignalSpy encrypted(client.socket(), &QSslSocket::encrypted);
    client.connect(m_caSigned4.host(), m_caSigned4.port(), 3000, QAbstractSocket::AnyIPProtocol);
    QVERIFY(encrypted.wait(5000));

    // Created after the first handshake, so that the warning counted below can come from the
    // second connect alone.
    MessageCapture capture;
    client.connect(m_caSigned4.host(), m_caSigned4.port(), 3000, QAbstractSocket::AnyIPProtocol);
    // State 3 is QAbstractSocket::ConnectedState, which an encrypted socket also reports.
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Socket was not idle (state: 3) before connecting. "
                                "Resetting it first.")),
        1);
    QVERIFY(encrypted.wait(5000));
    client.write("GET / HTTP/1.0\r\n\r\n");
    QVERIFY(readStatusPage(client).startsWith("HTTP/1.0 200 ok"));
}

void TestSSLClient::caCertFileBecomesTheDefaultForNewSockets()
{
    MessageCapture capture;
    QCOMPARE(SSLClient::setCaCertFile(m_certs.dir() + QStringLiteral("/missing.pem")),
        SSLClient::CannotOpenFile);
    QCOMPARE(capture.count(QtWarningMsg, QStringLiteral("Failed to open certificate file")), 1);

    // Taken before the default is replaced, so that later tests get the system's trust back.
    const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
    QCOMPARE(SSLClient::setCaCertFile(m_certs.certPath(TestCertificates::Ca)), SSLClient::NoError);
    QCOMPARE(QSslConfiguration::defaultConfiguration().caCertificates(),
        QList<QSslCertificate> { m_certs.certificate(TestCertificates::Ca) });

    // Must be created after setCaCertFile, because a QSslSocket takes the default configuration
    // when it is constructed. No CA is added to this client itself.
    SSLClient client;
    QSignalSpy encrypted(client.socket(), &QSslSocket::encrypted);
    QSignalSpy sslErrors(client.socket(), &QSslSocket::sslErrors);
    client.connect(m_caSigned4.host(), m_caSigned4.port(), 3000, QAbstractSocket::AnyIPProtocol);
    // Kept in a variable and checked after the restore: a failing QVERIFY returns at once and
    // would leave the test CA as the default for the tests that follow.
    const bool ok = encrypted.wait(5000);
    QSslConfiguration::setDefaultConfiguration(saved);
    QVERIFY(ok);
    QCOMPARE(sslErrors.size(), 0);
    client.disconnect();
}

void TestSSLClient::connectAndWriteSendsOnceAndCloses()
{
    SSLClient client;
    client.addCaCertificates({ m_certs.certificate(TestCertificates::Ca) });
    MessageCapture capture;
    QCOMPARE(
        client.connectAndWrite(m_caSigned4.host(), m_caSigned4.port(), "GET / HTTP/1.0\r\n\r\n"),
        SSLClient::NoError);
    // The debug message stands for one handled write; a payload sent again would raise the count
    // above 1.
    QTRY_COMPARE_WITH_TIMEOUT(
        capture.count(QtDebugMsg, QStringLiteral("encryptedBytesWrittenSlot")), 1, 5000);
    QCOMPARE(capture.count(QtDebugMsg, QStringLiteral("encryptedSlot")), 1);
    // The test makes no disconnect call, so the connection has to end without one.
    QTRY_COMPARE_WITH_TIMEOUT(client.socket()->state(), QAbstractSocket::UnconnectedState, 5000);
}

// The moc file below is included because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code in the same translation unit, after the class.
ORVIX_TEST_MAIN_APP(TestSSLClient, QCoreApplication)
#include "tst_SSLClient.moc"
