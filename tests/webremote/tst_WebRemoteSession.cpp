// Web remote sessions: python3-websockets plays the remote on a relayed
// channel; a command router with a test dispatcher answers on our side. LAN
// sessions run on server-role channels over in-process loopback sockets.

#include "remote/CommandRouter.h"
#include "webremote/WebRemoteHub.h"
#include "webremote/WebRemoteSession.h"
#include "webremote/WebSocketChannel.h"

#include "RawTcpPeer.h"
#include "TestGuard.h"
#include "WebSocketRelayPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// Unwraps one peer event: the raw message sits as a string under "text". Text that is no JSON
// object yields an empty object, so a later look at its "type" finds an empty string and matches
// nothing.
QJsonObject parse(const QJsonObject &event)
{
    return QJsonDocument::fromJson(event.value(QLatin1String("text")).toString().toUtf8()).object();
}

// Uses the hub's own serializer for the outgoing test messages.
QString json(const QJsonObject &object)
{
    return WebRemoteHub::compactJson(object);
}

// Router, hub and a relayed session whose remote is the Python peer.
struct RelayRig
{
    // Declared before the hub, which keeps a pointer to it: members are destroyed in reverse
    // order, so the router outlives the hub.
    CommandRouter router;
    WebRemoteHub hub { &router };
    WebSocketRelayPeer peer;
    // Null until start() has succeeded; tests must check start() before they touch it.
    WebRemoteSession *session = nullptr;
    // Looked up by the command word alone: "SET VOLUME" with the parameter "0.5" is answered from
    // the key "SET VOLUME", while executed records "SET VOLUME:0.5".
    QHash<QString, QString> answers; // command word -> answer; "OK" otherwise
    QStringList executed;

    // Registers commands and status first, then connects, shakes hands, and creates the session
    // last, so a remote message can only meet a hub that is fully set up. False means that one of
    // the connection steps failed or timed out.
    bool start()
    {
        // QUIT is known to the router on purpose: a refusal of it must then come from the check in
        // front of the router and not from an unknown name.
        router.addCommand(QStringLiteral("QUIT"), false, false);
        router.addCommand(QStringLiteral("PLAY"), false, false);
        // The first flag marks a command that needs a parameter; without one the remote gets
        // MISSING PARAMETER.
        router.addCommand(QStringLiteral("SET VOLUME"), true, false);
        router.addCommand(QStringLiteral("WEB ONLY"), false, true);
        // Runs directly inside the router's emit, so in the normal case the answer is given before
        // the emit returns and no command stays pending.
        QObject::connect(&router, &CommandRouter::executeCommandSignal,
            [this](const QString &cmd, const QString &param) {
                executed << (param.isEmpty() ? cmd : cmd + QLatin1Char(':') + param);
                // Recorded above but left unanswered, which keeps the router busy until a test
                // calls commandResponseSlot() itself.
                if (cmd == QLatin1String("HOLD"))
                    return; // the test answers it itself
                router.commandResponseSlot(answers.value(cmd, QStringLiteral("OK")));
            });
        // The "app" object has to stay in step with the subscribe test, which expects the name
        // "pc" in the first status message.
        hub.setStatusProvider([] {
            return QJsonObject { { "app",
                QJsonObject { { "version", "1.0" }, { "name", "pc" } } } };
        });
        if (!peer.start())
            return false;
        auto *socket = new QTcpSocket;
        socket->connectToHost(QHostAddress::LocalHost, peer.port());
        if (!socket->waitForConnected(5000)) {
            // The socket has no parent and no channel has taken it yet, so this path has to free
            // it.
            delete socket;
            return false;
        }
        auto *channel = new WebSocketChannel(socket, WebSocketChannel::Client);
        bool opened = false;
        QObject::connect(channel, &WebSocketChannel::openedSignal, [&opened] { opened = true; });
        channel->startClientHandshake(
            QStringLiteral("127.0.0.1"), QStringLiteral("/"), QStringLiteral("ORVIX/test"));
        // The peer's "open" event covers the remote end only. Our end reports through
        // openedSignal, possibly later, so both are awaited before the session is added.
        if (peer.waitForEvent(QStringLiteral("open")).isEmpty())
            return false;
        QElapsedTimer clock;
        clock.start();
        // Pumps in 10 ms slices, because the handshake answer is only read while events are
        // processed.
        while (!opened && clock.elapsed() < 5000)
            peer.pump(10);
        if (!opened)
            return false;
        // A relayed session counts as authenticated from the start: the tests send pings and
        // commands on it without any proof.
        session = hub.addRelaySession(channel);
        return true;
    }

    // The next message of the remote's that has this type.
    QJsonObject next(const QString &type, int timeoutMs = 5000)
    {
        // Messages of other types are consumed and dropped on the way, so one that a test still
        // needs must be asked for first, or collected with until().
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            // Each wait gets only what is left of the total: after 1200 of 5000 ms it is 3800. The
            // lower bound of 1 covers the clock running past the limit between the loop check and
            // this call.
            const QJsonObject event = peer.waitForEvent(
                QStringLiteral("recv"), int(qMax<qint64>(1, timeoutMs - clock.elapsed())));
            if (event.isEmpty())
                break;
            const QJsonObject message = parse(event);
            if (message.value(QLatin1String("type")).toString() == type)
                return message;
        }
        return QJsonObject();
    }

    // Every message up to and including the next one of this type.
    QList<QJsonObject> until(const QString &type)
    {
        // Keeps the order of arrival and drops nothing. If a wait runs out, the list ends without
        // the wanted type, so callers check its size or contents. There is no limit on the total
        // time, as every message starts a new wait.
        QList<QJsonObject> seen;
        for (;;) {
            const QJsonObject event = peer.waitForEvent(QStringLiteral("recv"));
            if (event.isEmpty())
                return seen;
            seen << parse(event);
            if (seen.last().value(QLatin1String("type")).toString() == type)
                return seen;
        }
    }

    // Sends one command and takes the next reply whatever its id, so no other command may be
    // outstanding. The id is a double because JSON numbers are, and one test sends 7.5.
    QJsonObject command(double id, const QString &name, const QString &param = QString())
    {
        QJsonObject message { { "type", "command" }, { "id", id }, { "name", name } };
        // Null and empty differ here: the default argument leaves "param" out altogether, while an
        // empty but non-null string would be sent as "".
        if (!param.isNull())
            message.insert(QStringLiteral("param"), param);
        peer.sendText(json(message));
        return next(QStringLiteral("reply"));
    }
};

// A LAN session on a server-role channel; the test writes masked frames as the remote.
struct LanRig
{
    // Both ends live in this thread, so nothing is answered unless the test lets events run;
    // nextText() does that.
    QTcpServer server;
    QTcpSocket remote;
    // Carried over between calls, since one read can bring several frames or only part of one.
    QByteArray received;

    // Returns null on failure; otherwise the caller hands the new channel to the hub. No HTTP
    // upgrade is exchanged, so the first bytes on the wire are already WebSocket frames.
    WebSocketChannel *connect()
    {
        // Without a port argument the system picks a free one, hence serverPort() below.
        if (!server.isListening() && !server.listen(QHostAddress::LocalHost))
            return nullptr;
        remote.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!server.waitForNewConnection(5000) || !remote.waitForConnected(5000))
            return nullptr;
        return new WebSocketChannel(server.nextPendingConnection(), WebSocketChannel::Server);
    }

    void send(const QJsonObject &message)
    {
        // Opcode 1 is a text frame, and the last argument is the masking key, as WebSocket clients
        // must mask what they send. Nothing is awaited here: the session sees the message once
        // nextText() processes events.
        remote.write(RawTcpPeer::frame(1, json(message).toUtf8(), true, "wxyz"));
    }

    // Unmasked server frames: text messages and, for a close, its code.
    QJsonObject nextText(int *closeCode = nullptr)
    {
        // Returns the next complete frame as an object, or an empty one after 5 seconds. A close
        // frame becomes an object of type "close", so callers can compare it like a message.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            received += remote.readAll();
            if (received.size() >= 2) {
                int length = uchar(received.at(1)) & 0x7F;
                int header = 2;
                // A length of 126 means that the real one follows in two bytes, high byte first.
                // For 81 7E 01 2C it is (1 << 8) | 44 = 300, and the frame takes 4 + 300 bytes.
                if (length == 126) {
                    // Nothing has been removed from the buffer yet, so the next round starts over
                    // at the same frame with more bytes.
                    if (received.size() < 4)
                        goto wait;
                    length = (uchar(received.at(2)) << 8) | uchar(received.at(3));
                    header = 4;
                }
                if (received.size() >= header + length) {
                    const int opcode = received.at(0) & 0x0F;
                    const QByteArray payload = received.mid(header, length);
                    // Only this frame goes. A close that arrived together with an auth_result
                    // stays buffered for the next call.
                    received.remove(0, header + length);
                    // Opcode 8 is a close frame, whose payload begins with the code in two bytes,
                    // high byte first: 0F A1 gives 15 * 256 + 161 = 4001.
                    if (opcode == 8) {
                        if (closeCode)
                            *closeCode = (uchar(payload.at(0)) << 8) | uchar(payload.at(1));
                        return QJsonObject { { "type", "close" } };
                    }
                    return QJsonDocument::fromJson(payload).object();
                }
            }
        wait:
            // Lets the session's side read and answer; the line after it then waits on the
            // remote's own socket. With the wait alone, the session would never get to run.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            remote.waitForReadyRead(10);
        }
        return QJsonObject();
    }
};

// Computes the proof outside the application, so a mistake in the hub's own HMAC cannot hide
// behind the same mistake in the test. The arguments go to Python without a shell, so the "|" in
// the message needs no quoting. The digest is lower-case hex; if Python fails, the result is empty
// and the login in the test fails with it.
QString pythonHmac(const QString &key, const QString &message)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import hmac,hashlib,sys;print(hmac.new(sys.argv[1].encode(),"
                           "sys.argv[2].encode(),hashlib.sha256).hexdigest())"),
            key, message });
    python.waitForFinished(5000);
    return QString::fromLatin1(python.readAllStandardOutput().trimmed());
}

} // namespace

// Each test builds its own hub and router, so sessions, command counts and blocked addresses do
// not carry over from one test to the next.
class TestWebRemoteSession : public QObject
{
    Q_OBJECT

private slots:
    void pingIsAnsweredWithItsValueOrWithout();
    void subscribeSendsStatusOnceAndReplacesTopics();
    void routerAnswersBecomeReplies_data();
    void routerAnswersBecomeReplies();
    void commandChecksBeforeTheRouter();
    void twentyCommandsPerSecondTheTwentyFirstIsBusy();
    void threeInvalidTextsInARowClose4009();
    void qrLoginMessagesAreForwardedOnlyFromRelayedSessions();
    void lanSessionGreetsAndChecksTheProof();
    void lanSessionIgnoresEverythingBeforeAuthentication();
    void blockedAddressGetsTooManyAttemptsBeforeItsProofIsRead();
    void finishedSessionsQueuedCommandsNeverRun();
};

void TestWebRemoteSession::pingIsAnsweredWithItsValueOrWithout()
{
    RelayRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.peer.errorOutput()));
    rig.peer.sendText(QStringLiteral("{\"type\":\"ping\"}"));
    // Compares the whole object: a ping without "t" must not get a "t" in its pong, not even a
    // null one.
    QCOMPARE(rig.next(QStringLiteral("pong")), (QJsonObject { { "type", "pong" } }));
    // An object instead of a number shows that "t" is echoed as a JSON value and not converted.
    rig.peer.sendText(QStringLiteral("{\"type\":\"ping\",\"t\":{\"n\":42}}"));
    QCOMPARE(rig.next(QStringLiteral("pong")).value(QLatin1String("t")).toObject(),
        (QJsonObject { { "n", 42 } }));
    // "auth" to an authenticated session is ignored; unknown types get an error.
    rig.peer.sendText(QStringLiteral("{\"type\":\"auth\",\"proof\":\"00\"}"));
    rig.peer.sendText(QStringLiteral("{\"type\":\"dance\"}"));
    QCOMPARE(rig.next(QStringLiteral("error")).value(QLatin1String("error")).toString(),
        QStringLiteral("UNKNOWN MESSAGE TYPE"));
}

void TestWebRemoteSession::subscribeSendsStatusOnceAndReplacesTopics()
{
    RelayRig rig;
    QVERIFY(rig.start());
    QSignalSpy changed(rig.session, &WebRemoteSession::subscriptionChangedSignal);
    // The unknown topic "x" must not spoil the subscription to "status" beside it.
    const QString status = QStringLiteral("{\"type\":\"subscribe\",\"topics\":[\"status\",\"x\"]}");
    rig.peer.sendText(status);
    const QJsonObject first = rig.next(QStringLiteral("status"));
    QCOMPARE(first.value(QLatin1String("status")).toObject().value("app").toObject().value("name"),
        QJsonValue("pc"));
    rig.peer.sendText(status);
    // The repeated subscription sends nothing back, so the signal count is the only sign that it
    // was handled. It rises even though the topics are the same.
    QTRY_COMPARE(changed.size(), 2);
    QVERIFY(rig.session->wantsStatus());
    rig.peer.sendText(QStringLiteral("{\"type\":\"subscribe\",\"topics\":[\"levels\"]}"));
    QTRY_COMPARE(changed.size(), 3);
    // The new list replaces the old one: "levels" alone switches "status" off.
    QVERIFY(!rig.session->wantsStatus());
    QVERIFY(rig.session->wantsLevels());
    // The ping serves as a fence: a second status message would have been sent before the pong and
    // would show up in the list.
    rig.peer.sendText(QStringLiteral("{\"type\":\"ping\"}"));
    // Everything between the first status and the pong: no second status message.
    const QList<QJsonObject> seen = rig.until(QStringLiteral("pong"));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.at(0).value("type").toString(), QStringLiteral("pong"));
}

// The expected objects leave out "type" and "id", which the test removes first. Only the exact
// text "OK" is a plain success, an "ERROR: " prefix is cut off, and a valid JSON object becomes
// "result". Everything else comes back unchanged as the error, including "ok" in lower case and a
// text that merely starts like an object.
void TestWebRemoteSession::routerAnswersBecomeReplies_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QJsonObject>("expected");
    QTest::newRow("ok") << "OK" << QJsonObject { { "ok", true } };
    QTest::newRow("error") << "ERROR: VALUE OUT OF RANGE"
                           << QJsonObject { { "ok", false }, { "error", "VALUE OUT OF RANGE" } };
    QTest::newRow("object") << "{\"level\":3}"
                            << QJsonObject { { "ok", true },
                                   { "result", QJsonObject { { "level", 3 } } } };
    QTest::newRow("broken-object")
        << "{nope" << QJsonObject { { "ok", false }, { "error", "{nope" } };
    QTest::newRow("other") << "BUSY" << QJsonObject { { "ok", false }, { "error", "BUSY" } };
    QTest::newRow("ok-lowercase") << "ok" << QJsonObject { { "ok", false }, { "error", "ok" } };
}

void TestWebRemoteSession::routerAnswersBecomeReplies()
{
    QFETCH(QString, answer);
    QFETCH(QJsonObject, expected);
    RelayRig rig;
    QVERIFY(rig.start());
    rig.answers.insert(QStringLiteral("PLAY"), answer);
    QJsonObject reply = rig.command(7.5, QStringLiteral("PLAY"));
    // A fractional id must come back unchanged, so it may not pass through an integer on the way.
    QCOMPARE(reply.take(QLatin1String("id")).toDouble(), 7.5);
    QCOMPARE(reply.take(QLatin1String("type")).toString(), QStringLiteral("reply"));
    // With id and type taken out, the rest is compared as a whole, so an extra key fails as well
    // as a missing one.
    QCOMPARE(reply, expected);
}

void TestWebRemoteSession::commandChecksBeforeTheRouter()
{
    RelayRig rig;
    QVERIFY(rig.start());
    QCOMPARE(rig.command(1, QStringLiteral("QUIT")).value("error").toString(),
        QStringLiteral("NOT ALLOWED"));
    // Names are matched with their case, so "quit" is not the forbidden QUIT but simply unknown.
    QCOMPARE(rig.command(2, QStringLiteral("quit")).value("error").toString(),
        QStringLiteral("UNKNOWN COMMAND"));
    QCOMPARE(rig.command(3, QStringLiteral("SET VOLUME")).value("error").toString(),
        QStringLiteral("MISSING PARAMETER"));
    QCOMPARE(rig.command(4, QStringLiteral("SET VOLUME"), QStringLiteral("0.5")).value("ok"),
        QJsonValue(true));
    QCOMPARE(rig.command(5, QStringLiteral("WEB ONLY")).value("ok"), QJsonValue(true));
    // The refused commands must not have reached the dispatcher; only the two accepted ones may be
    // listed.
    QCOMPARE(rig.executed, (QStringList { "SET VOLUME:0.5", "WEB ONLY" }));

    // An id that is a string, or a missing name, brings an "error" message and not a "reply". The
    // command() helper would wait in vain for it, so the texts are sent by hand.
    rig.peer.sendText(QStringLiteral("{\"type\":\"command\",\"id\":\"6\",\"name\":\"PLAY\"}"));
    QCOMPARE(rig.next(QStringLiteral("error")).value("error").toString(),
        QStringLiteral("INVALID COMMAND MESSAGE"));
    rig.peer.sendText(QStringLiteral("{\"type\":\"command\",\"id\":6}"));
    QCOMPARE(rig.next(QStringLiteral("error")).value("error").toString(),
        QStringLiteral("INVALID COMMAND MESSAGE"));
}

void TestWebRemoteSession::twentyCommandsPerSecondTheTwentyFirstIsBusy()
{
    RelayRig rig;
    QVERIFY(rig.start());
    // Invalid ones are not counted.
    rig.peer.sendText(QStringLiteral("{\"type\":\"command\",\"id\":null,\"name\":\"PLAY\"}"));
    // All 21 are sent before any reply is read, to keep them within one second.
    for (int i = 1; i <= 21; ++i)
        rig.peer.sendText(json({ { "type", "command" }, { "id", i }, { "name", "PLAY" } }));
    // Sorted by id because the order of arrival is not guaranteed to match: the refusal of number
    // 21 need not wait for the commands before it.
    QMap<int, QJsonObject> replies;
    for (int i = 0; i < 21; ++i) {
        const QJsonObject reply = rig.next(QStringLiteral("reply"));
        QVERIFY(!reply.isEmpty());
        replies.insert(reply.value("id").toInt(), reply);
    }
    // Had the invalid command above been counted, number 20 would already be BUSY here.
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(replies.value(i).value("ok"), QJsonValue(true));
    QCOMPARE(replies.value(21).value("error").toString(), QStringLiteral("BUSY"));
    QCOMPARE(rig.executed.size(), 20);
}

void TestWebRemoteSession::threeInvalidTextsInARowClose4009()
{
    RelayRig rig;
    QVERIFY(rig.start());
    QSignalSpy finished(rig.session, &WebRemoteSession::finishedSignal);
    // Two invalid texts, a valid ping, then two more: four in all but never three in a row, since
    // the ping resets the count. "[1]", 3 and "s" are well-formed JSON, but a message has to be an
    // object.
    for (const char *text : { "nope", "[1]", "{\"type\":\"ping\"}", "3", "\"s\"" })
        rig.peer.sendText(QString::fromLatin1(text));
    // Skips the errors of the first two texts, so the error read next belongs to the second pair.
    QVERIFY(!rig.next(QStringLiteral("pong")).isEmpty());
    QCOMPARE(rig.next(QStringLiteral("error")).value("error").toString(),
        QStringLiteral("INVALID JSON"));
    QCOMPARE(rig.hub.sessionCount(), 1);
    // The third in a row after the ping, which ends the session.
    rig.peer.sendText(QStringLiteral("{broken"));
    const QJsonObject closed = rig.peer.waitForEvent(QStringLiteral("closed"));
    QCOMPARE(closed.value("code").toInt(), 4009);
    QCOMPARE(closed.value("reason").toString(), QStringLiteral("Too many invalid messages"));
    QTRY_COMPARE(finished.size(), 1);
    QTRY_COMPARE(rig.hub.sessionCount(), 0);
}

void TestWebRemoteSession::qrLoginMessagesAreForwardedOnlyFromRelayedSessions()
{
    RelayRig rig;
    QVERIFY(rig.start());
    QSignalSpy relayed(&rig.hub, &WebRemoteHub::relayMessageSignal);
    rig.peer.sendText(QStringLiteral("{\"type\":\"qr_login_request\",\"code\":\"AB\"}"));
    rig.peer.sendText(QStringLiteral("{\"type\":\"ping\"}"));
    // A size of 1 means that only the pong came: the login request is passed on to the hub's
    // signal and gets no answer on the channel.
    QCOMPARE(rig.until(QStringLiteral("pong")).size(), 1);
    QCOMPARE(relayed.size(), 1);
    QCOMPARE(relayed.at(0).at(0).toJsonObject().value("code").toString(), QStringLiteral("AB"));
    QCOMPARE(rig.peer.takeEvents(QStringLiteral("recv")).size(), 0);

    LanRig lan;
    WebSocketChannel *channel = lan.connect();
    QVERIFY(channel);
    // The key used below is "ABCDEFGH": the hyphen is dropped and the letters are raised to upper
    // case before the HMAC is computed.
    rig.hub.setPassword(QStringLiteral("abcd-efgh"));
    QVERIFY(rig.hub.addLanSession(channel));
    const QJsonObject hello = lan.nextText();
    const QString nonce = hello.value("nonce").toString();
    // The signed text is the label, the session's nonce and the remote's nonce, joined by "|".
    // Here the remote's nonce is "c", and the auth message must carry the same one.
    const QString proof = pythonHmac(QStringLiteral("ABCDEFGH"),
        QString::fromLatin1(WebRemoteHub::kProofLabel) + "|" + nonce + "|c");
    lan.send({ { "type", "auth" }, { "nonce", "c" }, { "proof", proof } });
    QCOMPARE(lan.nextText().value("ok"), QJsonValue(true));
    lan.send({ { "type", "qr_login_request" } });
    QCOMPARE(lan.nextText().value("error").toString(), QStringLiteral("UNKNOWN MESSAGE TYPE"));
    // Still 1: the LAN session shares this hub, so a forwarded request would have raised the count
    // to 2.
    QCOMPARE(relayed.size(), 1);
}

void TestWebRemoteSession::lanSessionGreetsAndChecksTheProof()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    hub.setStatusProvider([] {
        return QJsonObject { { "app",
            QJsonObject { { "version", "2.5" }, { "name", "studio" } } } };
    });
    // Spaces are dropped too: "k3y 9" becomes the key "K3Y9".
    hub.setPassword(QStringLiteral("k3y 9"));
    LanRig lan;
    QVERIFY(hub.addLanSession(lan.connect()));
    const QJsonObject hello = lan.nextText();
    QCOMPARE(hello.value("type").toString(), QStringLiteral("hello"));
    QCOMPARE(hello.value("protocol").toInt(), 1);
    QCOMPARE(hello.value("app").toString(), QStringLiteral("ORVIX"));
    // Version and name are taken from the "app" object of the status provider.
    QCOMPARE(hello.value("version").toString(), QStringLiteral("2.5"));
    QCOMPARE(hello.value("name").toString(), QStringLiteral("studio"));
    QCOMPARE(hello.value("auth").toString(), QStringLiteral("hmac-sha256"));
    QCOMPARE(
        hello.value("topics").toArray(), (QJsonArray { "status", "levels", "meters", "player" }));
    const QString nonce = hello.value("nonce").toString();
    // 32 hex digits stand for 16 bytes.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(nonce).hasMatch());

    // The proof as the remote's page computes it, in upper case.
    const QString proof = pythonHmac(QStringLiteral("K3Y9"),
        QString::fromLatin1(WebRemoteHub::kProofLabel) + "|" + nonce + "|client-n")
                              .toUpper();
    // SHA-256 gives 32 bytes, hence 64 hex digits. An empty string from a failed Python run is
    // caught here, before it could look like a wrong password.
    QCOMPARE(proof.size(), 64);
    lan.send({ { "type", "auth" }, { "nonce", "client-n" }, { "proof", proof } });
    QCOMPARE(lan.nextText(), (QJsonObject { { "type", "auth_result" }, { "ok", true } }));
    lan.send({ { "type", "ping" } });
    QCOMPARE(lan.nextText(), (QJsonObject { { "type", "pong" } }));

    // A proof of 40 hex digits passes the pattern and counts as wrong.
    LanRig wrong;
    QVERIFY(hub.addLanSession(wrong.connect()));
    QVERIFY(!wrong.nextText().isEmpty());
    wrong.send({ { "type", "auth" }, { "nonce", "n" }, { "proof", QString(40, 'a') } });
    QCOMPARE(wrong.nextText(),
        (QJsonObject {
            { "type", "auth_result" }, { "ok", false }, { "error", "WRONG PASSWORD" } }));
    int code = 0;
    // The result comes first and the close after it, so the remote learns the reason before the
    // channel ends.
    QCOMPARE(wrong.nextText(&code).value("type").toString(), QStringLiteral("close"));
    QCOMPARE(code, 4001);
}

void TestWebRemoteSession::lanSessionIgnoresEverythingBeforeAuthentication()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    LanRig lan;
    // Neither a password nor a status provider is set, and the session still has to greet.
    QVERIFY(hub.addLanSession(lan.connect()));
    QVERIFY(!lan.nextText().isEmpty()); // hello
    lan.send({ { "type", "ping" } });
    lan.send({ { "type", "command" }, { "id", 1 }, { "name", "PLAY" } });
    // Invalid texts count before authentication as well, and the third one closes the session.
    lan.remote.write(RawTcpPeer::frame(1, "junk", true, "abcd"));
    lan.remote.write(RawTcpPeer::frame(1, "junk", true, "abcd"));
    lan.remote.write(RawTcpPeer::frame(1, "junk", true, "abcd"));
    int code = 0;
    // The very next frame after the hello must be the close. An answer to the ping, to the command
    // or to one of the first two junk texts would be read here instead and fail the comparison.
    QCOMPARE(lan.nextText(&code).value("type").toString(), QStringLiteral("close"));
    QCOMPARE(code, 4009);
}

void TestWebRemoteSession::blockedAddressGetsTooManyAttemptsBeforeItsProofIsRead()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    qint64 now = 500000;
    // Captured by reference, so changing now moves the hub's time without any waiting.
    hub.setClock([&now] { return now; });
    hub.setPassword(QStringLiteral("secret"));
    // All five failures fall at 500000, so the block runs until 560000.
    for (int i = 0; i < 5; ++i)
        hub.recordFailedAuth(QHostAddress(QHostAddress::LocalHost));
    now += 1500;
    LanRig lan;
    QVERIFY(hub.addLanSession(lan.connect()));
    const QString nonce = lan.nextText().value("nonce").toString();
    // Even the right proof is not looked at.
    const QString proof = pythonHmac(QStringLiteral("SECRET"),
        QString::fromLatin1(WebRemoteHub::kProofLabel) + "|" + nonce + "|n");
    lan.send({ { "type", "auth" }, { "nonce", "n" }, { "proof", proof } });
    // At 501500 the remaining time is 560000 - 501500 = 58500 ms.
    QCOMPARE(lan.nextText(),
        (QJsonObject { { "type", "auth_result" }, { "ok", false }, { "error", "TOO MANY ATTEMPTS" },
            { "retryAfterMs", 58500 } }));
    int code = 0;
    QCOMPARE(lan.nextText(&code).value("type").toString(), QStringLiteral("close"));
    QCOMPARE(code, 4001);
    // Not counted: the block still ends 60 s after the fifth failure.
    now += 58500;
    // The clock now stands at exactly 560000, the first moment at which the address is free again.
    QCOMPARE(hub.retryDelay(QHostAddress(QHostAddress::LocalHost)), 0);
}

void TestWebRemoteSession::finishedSessionsQueuedCommandsNeverRun()
{
    RelayRig rig;
    QVERIFY(rig.start());
    rig.router.addCommand(QStringLiteral("HOLD"), false, false);
    // A command of another source keeps the router busy until the remote has gone.
    QObject udp;
    // Connected after the rig's own handler, so HOLD is already recorded when this runs. It works
    // inside the emit of tryRunNow() and processes events there, while the router is still waiting
    // for the answer to HOLD.
    QObject::connect(
        &rig.router, &CommandRouter::executeCommandSignal, &udp, [&rig](const QString &cmd) {
            if (cmd != QLatin1String("HOLD"))
                return;
            rig.peer.sendText(QStringLiteral("{\"type\":\"command\",\"id\":1,\"name\":\"PLAY\"}"));
            // On failure this macro returns from the lambda only; HOLD then stays unanswered.
            QTRY_COMPARE(rig.router.queuedCount(), 1);
            rig.peer.close(1000, QString());
            QTRY_COMPARE(rig.hub.sessionCount(), 0);
            // Checked before HOLD is answered: the queue must be emptied by the end of the
            // session, not by the router moving on.
            QCOMPARE(rig.router.queuedCount(), 0);
            // Frees the router. A PLAY left in the queue would be started now.
            rig.router.commandResponseSlot(QStringLiteral("OK"));
        });
    QVERIFY(rig.router.tryRunNow(QStringLiteral("HOLD"), QString(), &udp, nullptr));
    // Leaves time for a late PLAY to show up in executed before the final check.
    rig.peer.pump(100);
    QCOMPARE(rig.executed, QStringList { "HOLD" });
}

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in
// a header.
ORVIX_TEST_MAIN_APP(TestWebRemoteSession, QCoreApplication)
#include "tst_WebRemoteSession.moc"
