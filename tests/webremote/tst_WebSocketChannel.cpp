// The WebSocket channel against a raw TCP peer (for what a correct server
// never sends) and against python3-websockets (plain and TLS).

#include "webremote/WebSocketChannel.h"

#include "MessageCapture.h"
#include "RawTcpPeer.h"
#include "TestCertificates.h"
#include "TestGuard.h"
#include "WebSocketRelayPeer.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace {

// A client-role channel on a socket connected to a loopback port; records the
// order of its signals.
struct ClientRig
{
    // The signal lambdas set up in connectTo() capture this, so a rig has to stay at one address
    // once connected. The tests keep it as a local variable and never copy or move it.
    std::unique_ptr<WebSocketChannel> channel;
    // Signal names in order of arrival. A test can compare the whole list, so a "text" ahead of
    // "opened" or an extra "closed" shows up as a mismatch.
    QStringList order;
    QStringList texts;
    // A count instead of a flag, so that a second closedSignal for the same channel is noticed.
    int closedCount = 0;
    quint16 closeCode = 0;
    QString closeReason;

    // Blocks until TCP, or TLS when a socket is passed in, is connected, and then starts the
    // WebSocket handshake. True means only that the request was started: the channel is still
    // connecting until the peer answers, so tests wait for "opened" before they rely on an open
    // channel.
    bool connectTo(quint16 port, QSslSocket *ssl = nullptr)
    {
        QAbstractSocket *socket = ssl;
        if (ssl) {
            ssl->connectToHostEncrypted(QStringLiteral("localhost"), port);
            if (!ssl->waitForEncrypted(5000))
                return false;
        } else {
            socket = new QTcpSocket;
            socket->connectToHost(QHostAddress::LocalHost, port);
            if (!socket->waitForConnected(5000)) {
                // No channel has been given the socket yet and it has no parent, so this path
                // deletes it itself.
                delete socket;
                return false;
            }
        }
        channel = std::make_unique<WebSocketChannel>(socket, WebSocketChannel::Client);
        // The handlers are connected before startClientHandshake() below, so no signal that
        // follows from the handshake can be missed.
        QObject::connect(channel.get(), &WebSocketChannel::openedSignal,
            [this] { order << QStringLiteral("opened"); });
        QObject::connect(
            channel.get(), &WebSocketChannel::textReceivedSignal, [this](const QString &text) {
                order << QStringLiteral("text");
                texts << text;
            });
        QObject::connect(channel.get(), &WebSocketChannel::closedSignal,
            [this](quint16 code, const QString &reason) {
                order << QStringLiteral("closed");
                ++closedCount;
                closeCode = code;
                closeReason = reason;
            });
        channel->startClientHandshake(QStringLiteral("127.0.0.1:%1").arg(port),
            QStringLiteral("/relay"), QStringLiteral("ORVIX/test"));
        return true;
    }
};

// The first two payload bytes of a close frame hold its code, high byte first. The hex text
// "0fa5..." gives the bytes 0f a5, which codeOf() reads as 0x0fa5 = 4005.
QByteArray bigEndianCode(const QString &payloadHex)
{
    return QByteArray::fromHex(payloadHex.toLatin1()).left(2);
}

quint16 codeOf(const QJsonObject &frame)
{
    const QByteArray two = bigEndianCode(frame.value(QLatin1String("payload")).toString());
    // A payload below two bytes, or the empty object that stands for no event, yields 0. No test
    // expects 0 as a code, so the comparison fails instead of reading past the data.
    return two.size() == 2 ? qFromBigEndian<quint16>(two.constData()) : 0;
}

QByteArray payloadOf(const QJsonObject &frame)
{
    return QByteArray::fromHex(frame.value(QLatin1String("payload")).toString().toLatin1());
}

// A frame header announcing a length, with no payload behind it.
QByteArray header64(int opcode, quint64 length)
{
    QByteArray out;
    // 0x80 is the FIN bit, so the frame claims to be a whole message.
    out += char(0x80 | opcode);
    // 127 selects the 64-bit length form. The mask bit above it stays clear, as is right for a
    // frame from a server.
    out += char(127);
    char bytes[8];
    qToBigEndian<quint64>(length, bytes);
    // The size is passed explicitly because the length contains zero bytes: 65537 is 00 00 00 00
    // 00 01 00 01. The finished header has 2 + 8 = 10 bytes.
    return out + QByteArray(bytes, 8);
}

// Makes a socket that accepts the test CA in addition to its default ones. The CA has to be in the
// configuration before connectToHostEncrypted(), since the peer's certificate is checked during
// the TLS handshake and waitForEncrypted() would otherwise fail.
QSslSocket *trustingSocket(const TestCertificates &certs)
{
    auto *ssl = new QSslSocket;
    QSslConfiguration configuration = ssl->sslConfiguration();
    configuration.addCaCertificate(certs.certificate(TestCertificates::Ca));
    ssl->setSslConfiguration(configuration);
    return ssl;
}

} // namespace

// Qt Test runs the private slots in order and calls a slot once per row of its _data partner. The
// class has no members: peers, rigs and certificates are locals of a test, so one test or row
// leaves no connection behind for the next.
class TestWebSocketChannel : public QObject
{
    Q_OBJECT

private slots:
    void protocolViolationsCloseWithTheirCodeAndText_data();
    void protocolViolationsCloseWithTheirCodeAndText();
    void peerCloseFramesAreReportedAndEchoed_data();
    void peerCloseFramesAreReportedAndEchoed();
    void handshakeInPiecesThenFramesBehindTheAnswerAfterOpened();
    void acceptHeaderInCapitalsWithSpacesIsAccepted();
    void handshakeHeadOf8192BytesWaitsAnd8193Closes();
    void handshakeKeyIsFreshRandomBase64();
    void outgoingLengthFormsAndFreshMasks_data();
    void outgoingLengthFormsAndFreshMasks();
    void largestFrameAndFragmentedMessageAreDeliveredOneMoreByteIsNot();
    void pingInsideFragmentedMessageIsAnsweredWithoutDisturbingIt();
    void closeReasonIsCutAtACharacterBoundary();
    void burstOfSeveralMegabytesIsReadInBoundedPieces();
    void pingsFromAPeerThatDoesNotReadEndWith1008();
    void sendBeforeOpenAndAfterCloseSendsNothing();
    void lostConnectionReports1006();
    void serverRoleExpectsMaskedFramesAndSendsUnmasked();
    void utf8Validation_data();
    void utf8Validation();

    void againstWebSocketsLibrary_data();
    void againstWebSocketsLibrary();
};

void TestWebSocketChannel::protocolViolationsCloseWithTheirCodeAndText_data()
{
    QTest::addColumn<QByteArray>("answer"); // empty: a correct upgrade answer
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("closeFrameSent");

    // A correct answer can't be written into the table, because its accept value depends on the
    // key the client makes up for that connection. The empty value tells the test to let the peer
    // compute it.
    const QByteArray good;
    // One byte over the limit and without the blank line that ends a head.
    // handshakeHeadOf8192BytesWaitsAnd8193Closes() covers the byte before.
    QTest::newRow("head-too-large")
        << QByteArray(8193, 'x') << QByteArray() << 1002 << "Handshake answer too large" << false;
    QTest::newRow("status-200") << QByteArray("HTTP/1.1 200 OK\r\nServer: x\r\n\r\n")
                                << QByteArray() << 1002 << "Server answered: HTTP/1.1 200 OK"
                                << false;
    // The quoted status line is cut to 80 characters: "HTTP/1.1 403 " takes 13, which leaves 67 of
    // the 200 F's.
    QTest::newRow("status-line-cut-to-80")
        << QByteArray("HTTP/1.1 403 " + QByteArray(200, 'F') + "\r\n\r\n") << QByteArray() << 1002
        << QString("Server answered: HTTP/1.1 403 " + QString(67, 'F')) << false;
    // The status is right and the header is present, but a fixed accept value can't match a key
    // drawn anew for the connection.
    QTest::newRow("wrong-accept") << QByteArray(
        "HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: "
        "dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n")
                                  << QByteArray() << 1002 << "Server sent a wrong handshake answer"
                                  << false;
    QTest::newRow("no-accept") << QByteArray("HTTP/1.1 101 Switching Protocols\r\n\r\n")
                               << QByteArray() << 1002 << "Server sent a wrong handshake answer"
                               << false;
    QTest::newRow("reserved-bits")
        << good << RawTcpPeer::frame(1, "hi", true, {}, 4) << 1002 << "Reserved bits set" << true;
    // Only clients mask their frames. The text itself is harmless; the mask alone makes the frame
    // wrong in this direction.
    QTest::newRow("masked-server-frame")
        << good << RawTcpPeer::frame(1, "hi", true, "\x01\x02\x03\x04") << 1002 << "Wrong masking"
        << true;
    // A control frame may carry at most 125 bytes, so this is the smallest ping that is too long.
    QTest::newRow("control-126") << good << RawTcpPeer::frame(9, QByteArray(126, 'p')) << 1002
                                 << "Invalid control frame" << true;
    // Control frames must not be fragmented, so a ping without FIN is refused however short it is.
    QTest::newRow("control-no-fin")
        << good << RawTcpPeer::frame(9, "p", false) << 1002 << "Invalid control frame" << true;
    QTest::newRow("continuation-outside")
        << good << RawTcpPeer::frame(0, "x") << 1002 << "Unexpected continuation frame" << true;
    // The first frame leaves a message unfinished. Until it ends, only continuation and control
    // frames may follow, so a new text frame is an error even though it is complete in itself.
    QTest::newRow("text-inside-message")
        << good << RawTcpPeer::frame(1, "a", false) + RawTcpPeer::frame(1, "b") << 1002
        << "Message started inside another message" << true;
    QTest::newRow("opcode-3") << good << RawTcpPeer::frame(3, "x") << 1002 << "Unknown frame type"
                              << true;
    QTest::newRow("opcode-11") << good << RawTcpPeer::frame(11, "x") << 1002 << "Unknown frame type"
                               << true;
    QTest::newRow("binary") << good << RawTcpPeer::frame(2, "x") << 1003
                            << "Binary messages are not supported" << true;
    QTest::newRow("invalid-utf8") << good << RawTcpPeer::frame(1, "ok\xff\xfe") << 1007
                                  << "Message is not valid UTF-8" << true;
    // c3 opens a two-byte character whose second byte never comes.
    QTest::newRow("utf8-cut-inside-character")
        << good << RawTcpPeer::frame(1, "caf\xc3") << 1007 << "Message is not valid UTF-8" << true;
    // e2 82 are two bytes of a three-byte character. A split character is legal at the end of a
    // fragment, so the error can only be established once the empty last fragment ends the
    // message.
    QTest::newRow("fragments-cut-inside-character")
        << good << RawTcpPeer::frame(1, "\xe2\x82", false) + RawTcpPeer::frame(0, "") << 1007
        << "Message is not valid UTF-8" << true;
    // Only the header is sent. The close must therefore follow from the announced length; a
    // channel that first waited for the payload would never report anything here.
    QTest::newRow("announced-65537")
        << good << header64(1, 65537) << 1009 << "Message too large" << true;
    // The top bit of the length is set, which would turn negative in a signed 64-bit integer and
    // slip under a plain "greater than" check.
    QTest::newRow("announced-2^63")
        << good << header64(1, quint64(1) << 63) << 1009 << "Message too large" << true;
    // Both frames fit on their own. Only the sum, 40000 + 25537 = 65537, passes the limit, so the
    // size has to be tracked across fragments.
    QTest::newRow("fragments-over-65536") << good
                                          << RawTcpPeer::frame(1, QByteArray(40000, 'a'), false)
            + RawTcpPeer::frame(0, QByteArray(25537, 'b'))
                                          << 1009 << "Message too large" << true;
}

void TestWebSocketChannel::protocolViolationsCloseWithTheirCodeAndText()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, frames);
    QFETCH(int, code);
    QFETCH(QString, reason);
    QFETCH(bool, closeFrameSent);

    RawTcpPeer peer;
    QVERIFY2(peer.start(), qPrintable(peer.errorOutput()));
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    // An empty answer takes the path through a correct upgrade with the bad frames right behind
    // it. Otherwise the peer waits for the request and sends the raw bytes of the row.
    if (answer.isEmpty()) {
        QVERIFY(!peer.acceptUpgrade(frames).isEmpty());
    } else {
        QVERIFY(!peer.waitForEvent(QStringLiteral("request")).isEmpty());
        peer.sendBytes(answer);
    }
    QTRY_COMPARE(rig.closedCount, 1);
    QCOMPARE(int(rig.closeCode), code);
    QCOMPARE(rig.closeReason, reason);
    // The offending message must not reach the receiver, not even the fragments that came in
    // before the error.
    QCOMPARE(rig.texts, QStringList());
    QCOMPARE(rig.channel->state(), int(WebSocketChannel::Closed));
    // The rows that fail during the handshake skip this part: frames exist only after a completed
    // upgrade, so the error is reported locally.
    if (closeFrameSent) {
        const QJsonObject close = peer.waitForEvent(QStringLiteral("frame"));
        QCOMPARE(close.value(QLatin1String("opcode")).toInt(), 8);
        QCOMPARE(int(codeOf(close)), code);
        // The reason starts after the two code bytes and has to be valid UTF-8 itself.
        QVERIFY(WebSocketChannel::isValidUtf8(payloadOf(close).mid(2)));
    }
    // The channel accepts nothing more.
    rig.channel->close(1000, QString());
    // Closing a channel that is already closed emits no second closedSignal.
    QCOMPARE(rig.closedCount, 1);
}

void TestWebSocketChannel::peerCloseFramesAreReportedAndEchoed_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    // A close frame without a code is reported as 1000, and the echo carries 1000 as well.
    QTest::newRow("empty") << QByteArray() << 1000 << QString();
    // One byte can't hold a two-byte code, so it is treated like an empty payload and not as an
    // error.
    QTest::newRow("one-byte") << QByteArray("\x03", 1) << 1000 << QString();
    QTest::newRow("own-code") << RawTcpPeer::closePayload(4005, "Gone \xc3\xa9") << 4005
                              << QString::fromUtf8("Gone \xc3\xa9");
}

void TestWebSocketChannel::peerCloseFramesAreReportedAndEchoed()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, code);
    QFETCH(QString, reason);
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    // The close frame travels directly behind the upgrade answer, so the channel opens and closes
    // in quick succession.
    QVERIFY(!peer.acceptUpgrade(RawTcpPeer::frame(8, payload)).isEmpty());
    QTRY_COMPARE(rig.closedCount, 1);
    QCOMPARE(int(rig.closeCode), code);
    QCOMPARE(rig.closeReason, reason);
    const QJsonObject echo = peer.waitForEvent(QStringLiteral("frame"));
    QCOMPARE(echo.value(QLatin1String("opcode")).toInt(), 8);
    // The echo holds the code only, 2 bytes; the peer's reason is not sent back.
    QCOMPARE(echo.value(QLatin1String("length")).toInt(), 2);
    QCOMPARE(int(codeOf(echo)), code);
}

void TestWebSocketChannel::handshakeInPiecesThenFramesBehindTheAnswerAfterOpened()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    const QJsonObject request = peer.waitForEvent(QStringLiteral("request"));
    QVERIFY(request.value(QLatin1String("head")).toString().startsWith("GET /relay HTTP/1.1"));
    QVERIFY(request.value(QLatin1String("head")).toString().contains("User-Agent: ORVIX/test"));
    // The accept value is copied from the peer's report on the request. The two frames are part of
    // the same byte string, so a piece can hold the end of the head and the start of a frame, and
    // the channel must keep what follows the blank line.
    const QByteArray answer = "HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: "
        + request.value(QLatin1String("accept")).toString().toLatin1() + "\r\n\r\n"
        + RawTcpPeer::frame(1, "first") + RawTcpPeer::frame(1, "second");
    peer.sendBytes(answer, 7, 15);
    QTRY_COMPARE(rig.texts.size(), 2);
    // The texts may only be delivered after "opened", even though their bytes came with the
    // answer.
    QCOMPARE(rig.order, (QStringList { "opened", "text", "text" }));
    QCOMPARE(rig.texts, (QStringList { "first", "second" }));
}

void TestWebSocketChannel::acceptHeaderInCapitalsWithSpacesIsAccepted()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    const QJsonObject request = peer.waitForEvent(QStringLiteral("request"));
    // Header names are case-insensitive and blanks around the value don't count. The unusual
    // phrase after 101 shows that the status code decides, not its text.
    peer.sendBytes("HTTP/1.1 101 OK\r\nSEC-WEBSOCKET-ACCEPT :   "
        + request.value(QLatin1String("accept")).toString().toLatin1() + "   \r\n\r\n");
    QTRY_COMPARE(rig.order, QStringList { "opened" });
    QCOMPARE(rig.channel->state(), int(WebSocketChannel::Open));
}

void TestWebSocketChannel::handshakeHeadOf8192BytesWaitsAnd8193Closes()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    QVERIFY(!peer.waitForEvent(QStringLiteral("request")).isEmpty());
    // Exactly the limit, still without a blank line: the head is incomplete but not yet too large.
    peer.sendBytes(QByteArray(8192, 'h'));
    QVERIFY(!peer.waitForEvent(QStringLiteral("sent")).isEmpty());
    // Waiting for "sent" and then pumping gives the channel time to read the bytes. Without that,
    // Connecting could simply mean that nothing had arrived yet.
    peer.pump(150);
    QCOMPARE(rig.channel->state(), int(WebSocketChannel::Connecting));
    peer.sendBytes("h");
    QTRY_COMPARE(rig.closedCount, 1);
    QCOMPARE(rig.closeReason, QStringLiteral("Handshake answer too large"));
}

void TestWebSocketChannel::handshakeKeyIsFreshRandomBase64()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    QStringList keys;
    for (int i = 0; i < 2; ++i) {
        // The rig lives inside the loop, so the first connection is gone before the second one is
        // made to the same peer.
        ClientRig rig;
        QVERIFY(rig.connectTo(peer.port()));
        const QJsonObject request = peer.waitForEvent(QStringLiteral("request"));
        const QString key = request.value(QLatin1String("key")).toString();
        // 16 random bytes become 24 Base64 characters, including two of padding.
        QCOMPARE(key.size(), 24);
        QCOMPARE(QByteArray::fromBase64(key.toLatin1()).size(), 16);
        QCOMPARE(key.toLatin1(), rig.channel->handshakeKey());
        keys << key;
    }
    QVERIFY(keys.at(0) != keys.at(1));
}

void TestWebSocketChannel::outgoingLengthFormsAndFreshMasks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lenForm");
    // The sizes sit on the edges of the three length forms: 125 is the last that fits in 7 bits,
    // 126 to 65535 take 16 bits, and 65536 is the first to need 64.
    QTest::newRow("125") << 125 << 7;
    QTest::newRow("126") << 126 << 16;
    QTest::newRow("65535") << 65535 << 16;
    QTest::newRow("65536") << 65536 << 64;
}

void TestWebSocketChannel::outgoingLengthFormsAndFreshMasks()
{
    QFETCH(int, size);
    QFETCH(int, lenForm);
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    QVERIFY(!peer.acceptUpgrade().isEmpty());
    QTRY_COMPARE(rig.order, QStringList { "opened" });
    QString text(size, QLatin1Char('z'));
    // The differing first character makes a payload that is shifted by a misread header compare
    // unequal; a run of equal letters would hide part of that.
    text[0] = QLatin1Char('A');
    rig.channel->sendText(text);
    rig.channel->sendText(text);
    const QJsonObject a = peer.waitForEvent(QStringLiteral("frame"));
    const QJsonObject b = peer.waitForEvent(QStringLiteral("frame"));
    for (const QJsonObject &frame : { a, b }) {
        QCOMPARE(frame.value(QLatin1String("opcode")).toInt(), 1);
        QVERIFY(frame.value(QLatin1String("fin")).toBool());
        QVERIFY(frame.value(QLatin1String("masked")).toBool());
        QCOMPARE(frame.value(QLatin1String("lenForm")).toInt(), lenForm);
        QCOMPARE(payloadOf(frame), text.toLatin1());
    }
    // Both frames carry the same text, so the masks can't differ because of the content: a new one
    // has to be drawn per frame.
    QVERIFY(a.value(QLatin1String("mask")) != b.value(QLatin1String("mask")));
}

void TestWebSocketChannel::largestFrameAndFragmentedMessageAreDeliveredOneMoreByteIsNot()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    // Both messages are exactly at the limit: one as a single frame, the other as 30000 + 30000 +
    // 5536 = 65536 bytes. The second also shows that the count starts again after a finished
    // message.
    QVERIFY(!peer.acceptUpgrade(RawTcpPeer::frame(1, QByteArray(65536, 'a'))
                     + RawTcpPeer::frame(1, QByteArray(30000, 'b'), false)
                     + RawTcpPeer::frame(0, QByteArray(30000, 'c'), false)
                     + RawTcpPeer::frame(0, QByteArray(5536, 'd')))
                 .isEmpty());
    QTRY_COMPARE(rig.texts.size(), 2);
    QCOMPARE(rig.texts.at(0).size(), 65536);
    QCOMPARE(rig.texts.at(1).size(), 65536);
    QVERIFY(rig.texts.at(1).endsWith(QLatin1Char('d')));
    QCOMPARE(rig.channel->state(), int(WebSocketChannel::Open));
    // One byte more closes the channel with 1009, and the number of delivered texts stays at two.
    peer.sendBytes(RawTcpPeer::frame(1, QByteArray(65537, 'e')));
    QTRY_COMPARE(rig.closedCount, 1);
    QCOMPARE(int(rig.closeCode), 1009);
    QCOMPARE(rig.texts.size(), 2);
}

void TestWebSocketChannel::pingInsideFragmentedMessageIsAnsweredWithoutDisturbingIt()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    // Control frames may come between fragments. The ping's payload must not end up in the
    // message, and the pong nobody asked for is dropped without an answer.
    QVERIFY(!peer.acceptUpgrade(RawTcpPeer::frame(1, "hel", false) + RawTcpPeer::frame(9, "beat")
                     + RawTcpPeer::frame(10, "ignored") + RawTcpPeer::frame(0, "lo"))
                 .isEmpty());
    QTRY_COMPARE(rig.texts, QStringList { "hello" });
    // The first frame the peer receives is the pong, with the ping's own payload.
    const QJsonObject pong = peer.waitForEvent(QStringLiteral("frame"));
    QCOMPARE(pong.value(QLatin1String("opcode")).toInt(), 10);
    QCOMPARE(payloadOf(pong), QByteArray("beat"));
    QCOMPARE(rig.channel->state(), int(WebSocketChannel::Open));
}

void TestWebSocketChannel::closeReasonIsCutAtACharacterBoundary()
{
    // 61 two-byte characters and one more: a plain cut at 123 would split the last.
    const QString reason = QString(62, QChar(0x00E9)) + QString(76, QLatin1Char('x'));
    // 62 two-byte characters and 76 plain ones: 124 + 76 = 200.
    QCOMPARE(reason.toUtf8().size(), 200);
    const QByteArray cut = WebSocketChannel::closeReasonBytes(reason);
    // A control payload of 125 bytes less the 2-byte code leaves 123. 61 characters fill 122 bytes
    // and the 62nd would need bytes 123 and 124, so it is left out whole.
    QCOMPARE(cut.size(), 122);
    QVERIFY(WebSocketChannel::isValidUtf8(cut));
    // With one-byte characters there is nothing to split, and all 123 bytes are used.
    QCOMPARE(WebSocketChannel::closeReasonBytes(QString(200, QLatin1Char('r'))).size(), 123);

    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    QVERIFY(!peer.acceptUpgrade().isEmpty());
    QTRY_COMPARE(rig.order, QStringList { "opened" });
    rig.channel->close(4001, reason);
    // There is no waiting here: close() emits closedSignal before it returns.
    QCOMPARE(rig.closedCount, 1);
    // The local signal carries the full reason; only the bytes on the wire are cut.
    QCOMPARE(rig.closeReason, reason);
    const QJsonObject close = peer.waitForEvent(QStringLiteral("frame"));
    QCOMPARE(int(codeOf(close)), 4001);
    QCOMPARE(payloadOf(close).mid(2), cut);
}

void TestWebSocketChannel::burstOfSeveralMegabytesIsReadInBoundedPieces()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    QVERIFY(!peer.acceptUpgrade().isEmpty());
    QTRY_COMPARE(rig.order, QStringList { "opened" });
    // 6 MiB of 1,000-byte messages in one write.
    const QByteArray frame = RawTcpPeer::frame(1, QByteArray(996, 'm'));
    // 996 bytes need the 16-bit length form: 2 + 2 + 996 = 1000.
    QCOMPARE(frame.size(), 1000);
    // Integer division: 6291456 / 1000 gives 6291 messages.
    const int count = 6 * 1024 * 1024 / 1000;
    peer.sendBurst(frame, count);
    QTRY_COMPARE_WITH_TIMEOUT(rig.texts.size(), count, 20000);
    QCOMPARE(rig.channel->state(), int(WebSocketChannel::Open));
    QVERIFY(rig.channel->takeActivity());
    // takeActivity() clears what it reports. No events are processed between the two calls, so
    // nothing can set it again.
    QVERIFY(!rig.channel->takeActivity());
}

void TestWebSocketChannel::pingsFromAPeerThatDoesNotReadEndWith1008()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    QVERIFY(!peer.acceptUpgrade().isEmpty());
    QTRY_COMPARE(rig.order, QStringList { "opened" });
    // The peer has to stop reading before the burst; then the pongs pile up on the channel's side
    // once the system's socket buffers are full.
    peer.pauseReading();
    MessageCapture capture;
    qint64 largestBacklog = 0;
    // 32 MB of pings with the largest control payload; each pong is as large.
    const QByteArray ping = RawTcpPeer::frame(9, QByteArray(125, 'p'));
    // A ping takes 2 + 125 = 127 bytes, which makes 264208 of them, far more than the socket
    // buffers are meant to absorb.
    const int count = 32 * 1024 * 1024 / int(ping.size());
    peer.sendBurst(ping, count);
    QElapsedTimer clock;
    clock.start();
    // A hand-written loop instead of QTRY_COMPARE, because the backlog has to be sampled while the
    // channel is still open. The 60 seconds keep a channel that never closes from hanging the
    // test.
    while (rig.closedCount == 0 && clock.elapsed() < 60000) {
        largestBacklog = std::max(largestBacklog, rig.channel->bytesToWrite());
        QTest::qWait(5);
    }
    QCOMPARE(rig.closedCount, 1);
    QCOMPARE(int(rig.closeCode), 1008);
    QVERIFY2(largestBacklog <= WebSocketChannel::kMaxAnswerBacklog,
        qPrintable(QString::number(largestBacklog)));
    // The message is logged once for the connection and not once per ping.
    QCOMPARE(capture.countContaining(QStringLiteral("does not read its answers")), 1);
    // Nothing more is answered or sent.
    rig.channel->sendAnswer(QStringLiteral("late"));
    // Closing also leaves no unsent pongs queued, and a late answer adds nothing.
    QCOMPARE(rig.channel->bytesToWrite(), 0);
}

void TestWebSocketChannel::sendBeforeOpenAndAfterCloseSendsNothing()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    // Text and ping sent before the upgrade are dropped and not queued: the first frame the peer
    // sees below is "one".
    rig.channel->sendText(QStringLiteral("early"));
    rig.channel->sendPing();
    QVERIFY(!peer.acceptUpgrade().isEmpty());
    QTRY_COMPARE(rig.order, QStringList { "opened" });
    rig.channel->sendText(QStringLiteral("one"));
    rig.channel->close(1000, QStringLiteral("done"));
    rig.channel->sendText(QStringLiteral("late"));
    const QJsonObject one = peer.waitForEvent(QStringLiteral("frame"));
    QCOMPARE(payloadOf(one), QByteArray("one"));
    const QJsonObject close = peer.waitForEvent(QStringLiteral("frame"));
    QCOMPARE(close.value(QLatin1String("opcode")).toInt(), 8);
    // The end of the stream comes after everything the channel sent, so a "late" frame would have
    // been recorded by now and the count below is final.
    QVERIFY(!peer.waitForEvent(QStringLiteral("eof")).isEmpty());
    QCOMPARE(peer.takeEvents(QStringLiteral("frame")).size(), 0);
}

void TestWebSocketChannel::lostConnectionReports1006()
{
    RawTcpPeer peer;
    QVERIFY(peer.start());
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port()));
    QVERIFY(!peer.acceptUpgrade().isEmpty());
    QTRY_COMPARE(rig.order, QStringList { "opened" });
    // The connection ends without a close frame. 1006 stands for exactly that; it is only reported
    // locally and never sent in a frame.
    peer.closeConnection();
    QTRY_COMPARE(rig.closedCount, 1);
    QCOMPARE(int(rig.closeCode), 1006);
    QCOMPARE(rig.closeReason, QString());
    // abort() on a channel that is already closed emits nothing further.
    rig.channel->abort();
    QCOMPARE(rig.closedCount, 1);
}

void TestWebSocketChannel::serverRoleExpectsMaskedFramesAndSendsUnmasked()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *accepted = server.nextPendingConnection();
    QVERIFY(client.waitForConnected(5000));
    // Bytes that followed an upgrade done elsewhere come with the construction.
    WebSocketChannel channel(
        accepted, WebSocketChannel::Server, RawTcpPeer::frame(1, "early", true, "abcd"));
    // The server role has no handshake of its own, so the channel is open as soon as it is
    // constructed.
    QCOMPARE(channel.state(), int(WebSocketChannel::Open));
    QCOMPARE(channel.peerAddress(), QHostAddress(QHostAddress::LocalHost));
    QSignalSpy texts(&channel, &WebSocketChannel::textReceivedSignal);
    QSignalSpy closed(&channel, &WebSocketChannel::closedSignal);
    // The spies can only be attached after construction, so the early bytes must be processed
    // later, from the event loop. Emitting from the constructor would lose this text.
    QTRY_COMPARE(texts.size(), 1);
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("early"));

    channel.sendText(QStringLiteral("hi"));
    QTRY_VERIFY(client.bytesAvailable() >= 4);
    // 0x81 is FIN plus text, 0x02 the length with a clear mask bit. The exact match also shows
    // that the server role sent nothing before this frame.
    QCOMPARE(client.readAll(), QByteArray("\x81\x02hi"));

    // The mirror image of the client's rule: here a frame without a mask is the violation.
    client.write(RawTcpPeer::frame(1, "plain"));
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 1002);
    QCOMPARE(closed.at(0).at(1).toString(), QStringLiteral("Wrong masking"));
    QCOMPARE(texts.size(), 1);
}

void TestWebSocketChannel::utf8Validation_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("plain") << true;
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x8e\xb5") << true;
    // A "/" spelled with two bytes where one is enough. UTF-8 allows only the shortest form.
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
    // This would be U+D800, a UTF-16 surrogate, which has no place in UTF-8.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    // Well-formed by its bit pattern, but it would be U+110000, one past the last code point.
    QTest::newRow("past-10ffff") << QByteArray("\xf4\x90\x80\x80") << false;
    // The valid four-byte row above without its last byte.
    QTest::newRow("cut-at-end") << QByteArray("\xf0\x9f\x8e") << false;
    QTest::newRow("stray-continuation") << QByteArray("a\x80") << false;
}

void TestWebSocketChannel::utf8Validation()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(WebSocketChannel::isValidUtf8(bytes), valid);
}

void TestWebSocketChannel::againstWebSocketsLibrary_data()
{
    QTest::addColumn<bool>("tls");
    QTest::newRow("plain") << false;
    QTest::newRow("tls") << true;
}

void TestWebSocketChannel::againstWebSocketsLibrary()
{
    QFETCH(bool, tls);
    TestCertificates certs;
    WebSocketRelayPeer peer;
    QSslSocket *ssl = nullptr;
    if (tls) {
        // Certificates are only made for the TLS row, and before the peer starts, since it needs
        // the paths of the certificate and key.
        QVERIFY2(certs.make(), qPrintable(certs.errorText()));
        QVERIFY2(peer.start(certs.certPath(TestCertificates::CaSigned),
                     certs.keyPath(TestCertificates::CaSigned)),
            qPrintable(peer.errorOutput()));
        ssl = trustingSocket(certs);
    } else {
        QVERIFY2(peer.start(), qPrintable(peer.errorOutput()));
    }
    ClientRig rig;
    QVERIFY(rig.connectTo(peer.port(), ssl));
    const QJsonObject open = peer.waitForEvent(QStringLiteral("open"));
    QCOMPARE(open.value(QLatin1String("path")).toString(), QStringLiteral("/relay"));
    QCOMPARE(open.value(QLatin1String("userAgent")).toString(), QStringLiteral("ORVIX/test"));
    QTRY_COMPARE(rig.order, QStringList { "opened" });

    // 64 KiB both ways; the library refuses unmasked client frames, so this also checks masking.
    const QString big(65536, QLatin1Char('q'));
    rig.channel->sendText(big);
    QCOMPARE(
        peer.waitForEvent(QStringLiteral("recv")).value(QLatin1String("text")).toString(), big);
    peer.sendText(big);
    QTRY_COMPARE(rig.texts.size(), 1);
    QCOMPARE(rig.texts.at(0), big);

    // The three parts have to arrive as one text, with the two-byte character intact.
    peer.sendFragments(
        { QStringLiteral("frag"), QStringLiteral("men"), QString::fromUtf8("t\xc3\xa9") });
    QTRY_COMPARE(rig.texts.size(), 2);
    QCOMPARE(rig.texts.at(1), QString::fromUtf8("fragment\xc3\xa9"));

    peer.ping("payload-7");
    QCOMPARE(peer.waitForEvent(QStringLiteral("pong")).value(QLatin1String("hex")).toString(),
        QString::fromLatin1(QByteArray("payload-7").toHex()));

    // Our close: 4001 and a 200-byte reason arrive as at most 123 bytes of valid UTF-8.
    const QString reason = QString(62, QChar(0x00E9)) + QString(76, QLatin1Char('x'));
    rig.channel->close(4001, reason);
    // This takes the first connection's "closed" event, so the wait for "closed" at the end of the
    // test gets the one of the second connection.
    const QJsonObject closed = peer.waitForEvent(QStringLiteral("closed"));
    QCOMPARE(closed.value(QLatin1String("code")).toInt(), 4001);
    QVERIFY(closed.value(QLatin1String("reasonBytes")).toInt() <= 123);
    // The same cut as in closeReasonIsCutAtACharacterBoundary(): 61 characters, 122 bytes.
    QCOMPARE(closed.value(QLatin1String("reason")).toString(), reason.left(61));
    QCOMPARE(rig.closeReason, reason);

    // The peer's close: its code and reason reach us.
    QSslSocket *ssl2 = nullptr;
    // The first connection is closed, so the second one needs a socket of its own with the CA
    // added again.
    if (tls) {
        ssl2 = trustingSocket(certs);
    }
    ClientRig second;
    QVERIFY(second.connectTo(peer.port(), ssl2));
    QTRY_COMPARE(second.order, QStringList { "opened" });
    peer.close(4005, QStringLiteral("Relay says bye"));
    QTRY_COMPARE(second.closedCount, 1);
    QCOMPARE(int(second.closeCode), 4005);
    QCOMPARE(second.closeReason, QStringLiteral("Relay says bye"));
    // The library saw our echo of its close frame, with the same code.
    const QJsonObject echoed = peer.waitForEvent(QStringLiteral("closed"));
    QCOMPARE(echoed.value(QLatin1String("code")).toInt(), 4005);
}

// QCoreApplication is enough: the sockets need an event loop but no windows.
ORVIX_TEST_MAIN_APP(TestWebSocketChannel, QCoreApplication)
#include "tst_WebSocketChannel.moc"
