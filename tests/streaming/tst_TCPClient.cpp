/*
 * Drives a TCPClient through real loopback sockets and checks what the peer received, what came
 * back and which signals and log lines appeared. Connecting, sending and the time-out all complete
 * in the event loop, so each test starts an action and then waits with a signal spy, a retrying
 * compare or a plain wait. The three peers are started once and shared by the tests, so a test
 * that counts requests clears the record first. The hanging peer keeps a connect pending, which
 * leaves the time-out as the only thing that can end it.
 */
#include "MessageCapture.h"
#include "RecordingHttpServer.h"
#include "SilentTcpPeer.h"
#include "TestGuard.h"

#include "streaming/TCPClient.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>

// The plain TCP client against a recording HTTP peer (on 127.0.0.1 and ::1)
// and a peer whose accept queue is full, so connecting hangs.
class TestTCPClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectsWritesReadsAndCloses_data();
    void connectsWritesReadsAndCloses();
    void connectOnBusySocketWarnsAndReplacesTheOldConnection();
    void hangingConnectTimesOut();
    void noTimeoutWithoutPositiveTime_data();
    void noTimeoutWithoutPositiveTime();
    void laterConnectDetachesTheOldExpiry();
    void timeoutLeavesAnEstablishedConnectionAlone();
    void connectAndWriteSendsOnceAndCloses();

private:
    RecordingHttpServer m_http4;
    RecordingHttpServer m_http6;
    SilentTcpPeer m_hanging;
};

namespace {
// Collects what the peer sends until the socket is unconnected or the time is up. Running out of
// time is not reported: the caller gets the bytes so far and has to check them.
QByteArray readUntilClosed(TCPClient &client, int timeoutMs = 5000)
{
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        data += client.readAll();
        if (client.socket()->state() == QAbstractSocket::UnconnectedState)
            break;
        // Runs the event loop, without which neither new data nor the close would be noticed.
        QTest::qWait(10);
    }
    // Picks up bytes that arrived after the last read in the loop, such as those that came
    // together with the close.
    return data + client.readAll();
}
} // namespace

void TestTCPClient::initTestCase()
{
    QVERIFY(m_http4.start(QStringLiteral("127.0.0.1")));
    QVERIFY(m_http6.start(QStringLiteral("::1")));
    QVERIFY(m_hanging.start(SilentTcpPeer::NeverAccept));
}

void TestTCPClient::connectsWritesReadsAndCloses_data()
{
    QTest::addColumn<bool>("v6");
    QTest::addColumn<int>("protocol");
    QTest::newRow("127.0.0.1") << false << int(QAbstractSocket::IPv4Protocol);
    QTest::newRow("::1") << true << int(QAbstractSocket::IPv6Protocol);
}

void TestTCPClient::connectsWritesReadsAndCloses()
{
    QFETCH(bool, v6);
    QFETCH(int, protocol);
    RecordingHttpServer &server = v6 ? m_http6 : m_http4;
    // The server outlives the test, so requests from earlier tests would spoil the count of one
    // below.
    server.clearRequests();

    TCPClient client;
    QSignalSpy connected(client.socket(), &QTcpSocket::connected);
    // NoError here means only that the attempt has started. The protocol is still AnyIPProtocol
    // right after the call and becomes IPv4 or IPv6 once connected.
    QCOMPARE(client.connect(server.host(), server.port(), 2000, QAbstractSocket::AnyIPProtocol),
        TCPClient::NoError);
    QCOMPARE(int(client.networkProtocol()), int(QAbstractSocket::AnyIPProtocol));
    QVERIFY(connected.wait(3000));
    QCOMPARE(int(client.networkProtocol()), protocol);

    // "Connection: close" asks the server to end the connection after its reply, which lets
    // readUntilClosed return before its 5 seconds are over.
    QCOMPARE(client.write("GET /status/203 HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n"),
        TCPClient::NoError);
    const QByteArray reply = readUntilClosed(client);
    QVERIFY2(reply.startsWith("HTTP/1.1 203"), reply.constData());
    QVERIFY(reply.endsWith("status 203"));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().target, QByteArray("/status/203"));

    // A new connect starts over with "unknown" until it is connected again.
    QCOMPARE(client.disconnect(), TCPClient::NoError);
    QCOMPARE(client.socket()->state(), QAbstractSocket::UnconnectedState);
    client.connect(server.host(), server.port(), 2000, QAbstractSocket::AnyIPProtocol);
    QCOMPARE(int(client.networkProtocol()), int(QAbstractSocket::AnyIPProtocol));
    // The spy already holds the first connection's signal; wait() returns true only for a further
    // one.
    QVERIFY(connected.wait(3000));
    QCOMPARE(int(client.networkProtocol()), protocol);
    client.disconnect();
}

void TestTCPClient::connectOnBusySocketWarnsAndReplacesTheOldConnection()
{
    TCPClient client;
    QSignalSpy connected(client.socket(), &QTcpSocket::connected);
    client.connect(m_http4.host(), m_http4.port(), 2000, QAbstractSocket::AnyIPProtocol);
    QVERIFY(connected.wait(3000));
    // The local port identifies the connection, so a different one later proves that the socket
    // was really connected anew.
    const quint16 firstLocalPort = client.socket()->localPort();
    // An answer is on its way on the first connection when it is replaced.
    client.write("GET /delay/200/status/404 HTTP/1.1\r\nHost: test\r\n\r\n");
    // The request must have left the socket before the replacement, or there would be no old
    // answer that could leak into the new connection.
    QVERIFY(client.socket()->waitForBytesWritten(2000));

    // Installed after the first connect, so the single warning counted belongs to the second one.
    // State 3 is QAbstractSocket::ConnectedState.
    MessageCapture capture;
    client.connect(m_http4.host(), m_http4.port(), 2000, QAbstractSocket::AnyIPProtocol);
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Socket was not idle (state: 3) before connecting. "
                                "Resetting it first.")),
        1);
    QVERIFY(connected.wait(3000));
    QVERIFY(client.socket()->localPort() != firstLocalPort);
    client.write("GET / HTTP/1.1\r\nHost: test\r\nConnection: close\r\n\r\n");
    QTest::qWait(300); // the old answer would have arrived by now
    const QByteArray reply = readUntilClosed(client);
    QVERIFY2(reply.startsWith("HTTP/1.1 200"), reply.constData());
    // The old request asked for a 404 after 200 ms. Finding it here would mean that data of the
    // dropped connection reached the new one.
    QVERIFY(!reply.contains("404"));
}

void TestTCPClient::hangingConnectTimesOut()
{
    TCPClient client;
    QSignalSpy timedOut(&client, &TCPClient::connectionTimeoutSignal);
    QElapsedTimer clock;
    clock.start();
    client.connect(m_hanging.host(), m_hanging.port(), 200, QAbstractSocket::AnyIPProtocol);
    QVERIFY(timedOut.wait(3000));
    // The margin of 20 ms below the 200 ms tolerates a timer that fires slightly early, yet still
    // catches a connect that fails at once.
    QVERIFY(clock.elapsed() >= 180);
    QCOMPARE(client.socket()->state(), QAbstractSocket::UnconnectedState);
    // Leaves time for a second signal, which the count of one would then reveal.
    QTest::qWait(100);
    QCOMPARE(timedOut.size(), 1);
}

void TestTCPClient::noTimeoutWithoutPositiveTime_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("0") << 0;
    QTest::newRow("negative") << -1;
}

void TestTCPClient::noTimeoutWithoutPositiveTime()
{
    QFETCH(int, timeoutMs);
    TCPClient client;
    QSignalSpy timedOut(&client, &TCPClient::connectionTimeoutSignal);
    client.connect(m_hanging.host(), m_hanging.port(), timeoutMs, QAbstractSocket::AnyIPProtocol);
    QTest::qWait(400);
    QCOMPARE(timedOut.size(), 0);
    // Still connecting after 400 ms: the peer has neither accepted nor refused, so the missing
    // signal is due to the time-out of 0 or -1 and not to an attempt that had already ended.
    QCOMPARE(client.socket()->state(), QAbstractSocket::ConnectingState);
    client.socket()->abort();
}

void TestTCPClient::laterConnectDetachesTheOldExpiry()
{
    TCPClient client;
    QSignalSpy timedOut(&client, &TCPClient::connectionTimeoutSignal);
    QElapsedTimer clock;
    clock.start();
    client.connect(m_hanging.host(), m_hanging.port(), 150, QAbstractSocket::AnyIPProtocol);
    // Comes while the first attempt is still pending, so the first 150 ms expiry is outstanding
    // when the 600 ms one begins.
    client.connect(m_hanging.host(), m_hanging.port(), 600, QAbstractSocket::AnyIPProtocol);
    // Only the second time-out counts: the signal comes once, and not at 150 ms.
    QVERIFY(timedOut.wait(3000));
    // An expiry left over from the first connect would arrive near 150 ms and fail this bound,
    // which lies 10 percent below 600 ms.
    QVERIFY(clock.elapsed() >= 540);
    QTest::qWait(100);
    QCOMPARE(timedOut.size(), 1);
}

void TestTCPClient::timeoutLeavesAnEstablishedConnectionAlone()
{
    TCPClient client;
    QSignalSpy timedOut(&client, &TCPClient::connectionTimeoutSignal);
    QSignalSpy connected(client.socket(), &QTcpSocket::connected);
    client.connect(m_http4.host(), m_http4.port(), 150, QAbstractSocket::AnyIPProtocol);
    QVERIFY(connected.wait(3000));
    // Twice the 150 ms time-out, so an expiry that was not called off by the successful connect
    // would have struck by now.
    QTest::qWait(300);
    QCOMPARE(timedOut.size(), 0);
    QCOMPARE(client.socket()->state(), QAbstractSocket::ConnectedState);
    client.disconnect();
}

void TestTCPClient::connectAndWriteSendsOnceAndCloses()
{
    m_http4.clearRequests();
    TCPClient client;
    MessageCapture capture;
    client.connectAndWrite(
        m_http4.host(), m_http4.port(), "GET /once HTTP/1.1\r\nHost: test\r\n\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_http4.requests().size(), 1, 3000);
    QCOMPARE(m_http4.requests().first().target, QByteArray("/once"));
    // The request carries no "Connection: close", and the same server keeps the later connection
    // open after a like request. The close seen here is therefore the client's own, made after the
    // write.
    QTRY_COMPARE_WITH_TIMEOUT(client.socket()->state(), QAbstractSocket::UnconnectedState, 3000);
    QCOMPARE(capture.count(QtDebugMsg, QStringLiteral("Connected to server")), 1);
    QCOMPARE(capture.count(QtDebugMsg, QStringLiteral("bytesWrittenSlot")), 1);

    // The same client used normally afterwards neither resends nor closes early.
    QSignalSpy connected(client.socket(), &QTcpSocket::connected);
    client.connect(m_http4.host(), m_http4.port(), 2000, QAbstractSocket::AnyIPProtocol);
    QVERIFY(connected.wait(3000));
    client.write("GET /second HTTP/1.1\r\nHost: test\r\n\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(m_http4.requests().size(), 2, 3000);
    // The list still starts with "/once" from the first part. A repeated send on connecting would
    // put "/once" here in place of "/second".
    QCOMPARE(m_http4.requests().at(1).target, QByteArray("/second"));
    QTest::qWait(100);
    QCOMPARE(client.socket()->state(), QAbstractSocket::ConnectedState);
    client.disconnect();
}

ORVIX_TEST_MAIN_APP(TestTCPClient, QCoreApplication)
#include "tst_TCPClient.moc"
