// The web remote hub: status cadence by the change key (injected clock),
// fast-topic pushes, a remote that stops reading (python3-websockets with its
// socket paused), the proof and the attempt limiter, LAN limits.

#include "remote/CommandRouter.h"
#include "webremote/WebRemoteHub.h"
#include "webremote/WebRemoteSession.h"
#include "webremote/WebSocketChannel.h"

#include "BacklogTcpSocket.h"
#include "MessageCapture.h"
#include "TestGuard.h"
#include "WebSocketRelayPeer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// What the status provider reports; the test moves single members.
struct FakeState
{
    // The one member here that stands for a real change of status: the tick after it pushes
    // without waiting for the second.
    bool stationOnline = false;
    // Position, level and recordingSeconds change all the time while something plays or records,
    // so a change in them alone must not bring a push forward.
    double position = 0;
    double level = -20;
    int recordingSeconds = 0;
    // Makes the status message as large as a test needs to fill the backlog.
    QString padding;
    // Raised by the backlog tests to make the next tick push, whatever the clock says.
    int revision = 0;

    // Built anew from the members on each call, so a test changes a member and then ticks.
    // recordingSeconds feeds three values: 99 gives 99 seconds, 1584 kBytes and 99 streamSeconds.
    QJsonObject snapshot() const
    {
        return QJsonObject {
            { "app", QJsonObject { { "version", "1.0" }, { "name", "pc" } } },
            { "recording",
                QJsonObject { { "active", true }, { "seconds", recordingSeconds },
                    { "kBytes", recordingSeconds * 16 } } },
            { "mixer",
                QJsonObject {
                    { "player",
                        QJsonObject { { "levelPeakLeft", level }, { "levelPeakRight", level },
                            { "levelMeanLeft", level }, { "levelMeanRight", level },
                            { "shortTermLUFS", level }, { "muted", false } } },
                    { "note", "text" } } },
            { "stations",
                QJsonArray { QJsonObject { { "online", stationOnline },
                    { "streamSeconds", recordingSeconds }, { "streamKBytes", 3 } } } },
            { "audioPlayer",
                QJsonObject { { "decks",
                    QJsonObject { { "A",
                        QJsonObject { { "position", position }, { "playing", true } } } } } } },
            { "padding", padding },
            { "revision", revision },
        };
    }
};

// A hub with one relay session over a real local connection to a python peer. The test drives the
// hub's clock and status through now and state, while the waits for the network run on real time.
// start() must have returned true before the other methods are used, as they need the peer and the
// session.
struct HubRig
{
    // Declared before the hub, which is built with its address.
    CommandRouter router;
    WebRemoteHub hub { &router };
    WebSocketRelayPeer peer;
    WebRemoteSession *session = nullptr;
    // Kept beside the channel so that tests can add to its backlog.
    BacklogTcpSocket *socket = nullptr;
    FakeState state;
    qint64 now = 0;

    // Connects in the order the hub expects: the peer listens, the socket connects, the handshake
    // finishes, and then the channel becomes a session. It returns false as soon as one of the
    // first three fails.
    bool start()
    {
        // Clock and provider are in place before the session exists, so nothing the hub does for
        // it uses real time or an empty status.
        hub.setClock([this] { return now; });
        hub.setStatusProvider([this] { return state.snapshot(); });
        if (!peer.start())
            return false;
        socket = new BacklogTcpSocket;
        socket->connectToHost(QHostAddress::LocalHost, peer.port());
        if (!socket->waitForConnected(5000)) {
            delete socket;
            return false;
        }
        // The program is the client here, as it dials out to the relay; LAN remotes use the Server
        // role instead.
        auto *channel = new WebSocketChannel(socket, WebSocketChannel::Client);
        bool opened = false;
        // Connected before the handshake starts, so the signal cannot be missed.
        QObject::connect(channel, &WebSocketChannel::openedSignal, [&opened] { opened = true; });
        channel->startClientHandshake(
            QStringLiteral("127.0.0.1"), QStringLiteral("/"), QStringLiteral("ORVIX/test"));
        // Real time, because now stands still until a test moves it.
        QElapsedTimer clock;
        clock.start();
        while (!opened && clock.elapsed() < 5000)
            peer.pump(10);
        if (!opened)
            return false;
        session = hub.addRelaySession(channel);
        return true;
    }

    // Replaces the earlier topics and does not add to them: after "player", a subscription to
    // "status" ends the player pushes, and an empty list ends them all. The result of the wait is
    // not returned, so a subscription that never arrives shows up in the checks that follow.
    void subscribe(const QStringList &topics)
    {
        peer.sendText(WebRemoteHub::compactJson(
            { { "type", "subscribe" }, { "topics", QJsonArray::fromStringList(topics) } }));
        QSignalSpy changed(session, &WebRemoteSession::subscriptionChangedSignal);
        changed.wait(5000);
    }

    // Types of the messages received since the last call, with a ping as the barrier.
    QStringList received()
    {
        // Messages keep their order on one connection, so whatever the hub sent before it handled
        // the ping arrives ahead of the pong. This shows that nothing was sent without waiting for
        // a fixed time.
        peer.sendText(QStringLiteral("{\"type\":\"ping\"}"));
        QStringList types;
        for (;;) {
            const QJsonObject event = peer.waitForEvent(QStringLiteral("recv"));
            // An empty event means that nothing came in time. The marker keeps a dead connection
            // from passing as an empty list.
            if (event.isEmpty())
                return types << QStringLiteral("<timeout>");
            const QJsonObject message
                = QJsonDocument::fromJson(event.value("text").toString().toUtf8()).object();
            const QString type = message.value("type").toString();
            if (type == QLatin1String("pong"))
                return types;
            types << type;
        }
    }

    // One status tick at the given time.
    void tickAt(qint64 ms)
    {
        now = ms;
        // Calls the slot directly, so a test need not wait for the real timer; the hub reads the
        // time from now.
        hub.statusTimerSlot();
    }
};

// An independent HMAC-SHA256 in hex to compare the hub's proof with. Python's encode() turns both
// arguments into UTF-8, which matters for the letters outside ASCII. If python fails, the result
// is empty.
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

// Makes the server end of a local connection and leaves the other end in remote, which sends no
// handshake. The first call starts the server on a free port and later calls reuse it. Returns
// nullptr if listening or connecting fails.
WebSocketChannel *serverChannel(QTcpServer &server, QTcpSocket &remote)
{
    if (!server.isListening() && !server.listen(QHostAddress::LocalHost))
        return nullptr;
    remote.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!server.waitForNewConnection(5000) || !remote.waitForConnected(5000))
        return nullptr;
    return new WebSocketChannel(server.nextPendingConnection(), WebSocketChannel::Server);
}

} // namespace

class TestWebRemoteHub : public QObject
{
    Q_OBJECT

private slots:
    void statusIsPushedOnChangeAndOncePerSecond();
    void timersFollowTheSubscriptions();
    void fastTopicsCarryTheirTypeAndGoOnlyToSubscribers();
    void remoteThatStopsReadingSkipsLevelsAndIsDroppedAbove4MiB();
    void backlogLimitsAreInclusive();
    void answersStopAtTheBacklogLimit_data();
    void answersStopAtTheBacklogLimit();
    void closeAllSessionsClosesWithTheCallersCode();
    void proofAgreesWithPythonHmac();
    void limiterBlocksAfterFiveFailuresForSixtySeconds();
    void limiterForgetsFailuresOlderThanFiveMinutes();
    void limiterTableIsEmptiedPastAThousandAddresses();
    void passwordsAndCodes();
    void ninthLanChannelIsRefusedAndPasswordChangeClosesLanSessions();
};

void TestWebRemoteHub::statusIsPushedOnChangeAndOncePerSecond()
{
    HubRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.peer.errorOutput()));
    rig.subscribe({ "status" });
    QVERIFY(rig.hub.isStatusTimerActive());
    rig.tickAt(0); // the first tick after the timer started always pushes
    // One status comes from the subscription itself, the other from the first tick.
    QCOMPARE(rig.received(), (QStringList { "status", "status" }));

    // Nothing has changed and less than 1000 ms have passed since the push at 0.
    for (qint64 t : { 250, 500, 750 })
        rig.tickAt(t);
    QCOMPARE(rig.received(), QStringList());
    // A full second after the last push the status goes out even though it is unchanged.
    rig.tickAt(1000);
    QCOMPARE(rig.received(), QStringList { "status" });

    // Positions, levels and counters alone wait for the second.
    rig.state.position = 12.5;
    rig.tickAt(1250);
    rig.state.level = -3;
    rig.state.recordingSeconds = 99;
    rig.tickAt(1500);
    rig.tickAt(1750);
    QCOMPARE(rig.received(), QStringList());
    // The second counts from the last push, at 1000, and not from the first change, at 1250.
    rig.tickAt(2000);
    QCOMPARE(rig.received(), QStringList { "status" });

    // A station going online: on the next tick.
    rig.state.stationOnline = true;
    rig.tickAt(2250);
    QCOMPARE(rig.received(), QStringList { "status" });
    // The push at 2250 took in the station's new state, so there is no change left to report.
    rig.tickAt(2500);
    QCOMPARE(rig.received(), QStringList());
}

void TestWebRemoteHub::timersFollowTheSubscriptions()
{
    HubRig rig;
    QVERIFY(rig.start());
    QVERIFY(!rig.hub.isStatusTimerActive());
    QVERIFY(!rig.hub.isLevelsTimerActive());
    // The fast topics share the levels timer, so "player" alone starts it and leaves the status
    // timer off.
    rig.subscribe({ "player" });
    QVERIFY(!rig.hub.isStatusTimerActive());
    QVERIFY(rig.hub.isLevelsTimerActive());
    rig.subscribe({ "status" });
    QVERIFY(rig.hub.isStatusTimerActive());
    QVERIFY(!rig.hub.isLevelsTimerActive());
    rig.tickAt(100);
    rig.subscribe({});
    QVERIFY(!rig.hub.isStatusTimerActive());
    // Both were sent before the unsubscription and are still waiting to be read.
    QCOMPARE(rig.received(), (QStringList { "status", "status" }));
    // A new status subscriber: pushed on the first tick, though nothing changed.
    rig.subscribe({ "status" });
    // Only 100 ms after the push at 100 and with the same state: the hub must forget its last push
    // when the timer starts again, or a new remote would wait for its status.
    rig.tickAt(200);
    QCOMPARE(rig.received(), (QStringList { "status", "status" }));
    // The session leaves: both timers stop.
    rig.peer.close(1000, QString());
    // The close has to travel through the event loop first, so the count is polled.
    QTRY_COMPARE(rig.hub.sessionCount(), 0);
    QVERIFY(!rig.hub.isStatusTimerActive());
    QVERIFY(!rig.hub.isLevelsTimerActive());
}

void TestWebRemoteHub::fastTopicsCarryTheirTypeAndGoOnlyToSubscribers()
{
    HubRig rig;
    QVERIFY(rig.start());
    // The provider brings a "type" of its own, which the hub must replace by the topic's name.
    rig.hub.setLevelsProvider([] { return QJsonObject { { "type", "mine" }, { "lufs", -14.2 } }; });
    // Not subscribed below, so its values must not go out.
    rig.hub.setMetersProvider([] { return QJsonObject { { "input1", 1 } }; });
    rig.hub.setPlayerProvider([] { return QJsonObject { { "decks", QJsonObject() } }; });
    rig.subscribe({ "levels", "player" });
    // One round is certain to be sent ahead of the ping, whether or not the real timer has fired.
    rig.hub.levelsTimerSlot();
    QStringList types = rig.received();
    // The real 50 ms timer may add rounds of its own; each round is levels then player.
    QVERIFY(types.size() >= 2);
    QVERIFY(!types.contains(QStringLiteral("meters")));
    QVERIFY(!types.contains(QStringLiteral("mine")));
    QCOMPARE(types.count(QStringLiteral("levels")), types.count(QStringLiteral("player")));
}

void TestWebRemoteHub::remoteThatStopsReadingSkipsLevelsAndIsDroppedAbove4MiB()
{
    HubRig rig;
    QVERIFY(rig.start());
    rig.hub.setLevelsProvider([] { return QJsonObject { { "lufs", -14.2 } }; });
    // 512 KiB per status: eight unread messages make 4 MiB, on top of what the system's socket
    // buffers take.
    rig.state.padding = QString(512 * 1024, QLatin1Char('p'));
    rig.subscribe({ "status", "levels" });
    // Reads what the subscription sent before the peer stops reading.
    QVERIFY(!rig.received().contains(QStringLiteral("<timeout>")));
    rig.peer.pauseReading();
    // The peer has to confirm the pause first; otherwise it could still read some of the messages
    // below.
    QVERIFY(!rig.peer.waitForEvent(QStringLiteral("done")).isEmpty());
    rig.peer.takeEvents(QStringLiteral("done"));

    MessageCapture capture;
    // The session can be deleted during a tick or while events run. The guarded pointer then
    // becomes null and the loop ends before channel is used again.
    QPointer<WebRemoteSession> session = rig.session;
    WebSocketChannel *channel = session->channel();
    bool levelsSkipped = false;
    // 200 rounds are only a bound, so that a hub that never drops the remote fails the test and
    // does not hang it.
    for (int i = 1; i <= 200 && session && rig.hub.sessionCount() == 1; ++i) {
        ++rig.state.revision; // a real change: every tick pushes
        rig.tickAt(i);
        rig.peer.pump(5);
        if (!session)
            break;
        const qint64 backlog = channel->bytesToWrite();
        // Between the two limits levels are left out while status is still queued. The backlog is
        // compared with no event processing in between, so a single queued levels message would
        // show.
        if (backlog > WebRemoteHub::kLevelsBacklogLimit
            && backlog <= WebRemoteHub::kStatusBacklogLimit) {
            rig.hub.levelsTimerSlot();
            QCOMPARE(channel->bytesToWrite(), backlog); // skipped, not queued
            QCOMPARE(rig.hub.sessionCount(), 1); // and not dropped
            levelsSkipped = true;
        }
    }
    QVERIFY(levelsSkipped);
    QTRY_COMPARE(rig.hub.sessionCount(), 0);
    // Exactly one warning: the drop must not be logged again by later ticks.
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Web Remote: dropping a remote that does not read its messages")),
        1);
}

void TestWebRemoteHub::backlogLimitsAreInclusive()
{
    HubRig rig;
    QVERIFY(rig.start());
    rig.hub.setLevelsProvider([] { return QJsonObject { { "lufs", -14.2 } }; });
    rig.subscribe({ "status", "levels" });
    QVERIFY(!rig.received().contains(QStringLiteral("<timeout>")));

    // The extra backlog puts the socket on the limit to the byte, which real traffic could not do
    // reliably. Exactly at the limit levels are still sent, one byte more and they are skipped.
    rig.socket->setExtraBacklog(WebRemoteHub::kLevelsBacklogLimit);
    rig.hub.levelsTimerSlot();
    QVERIFY(rig.received().contains(QStringLiteral("levels")));
    rig.socket->setExtraBacklog(WebRemoteHub::kLevelsBacklogLimit + 1);
    rig.received(); // what the real 50 ms timer sent before the limit was passed
    rig.peer.pump(60); // rounds of the real timer skip it, too
    rig.hub.levelsTimerSlot();
    QVERIFY(!rig.received().contains(QStringLiteral("levels")));
    QCOMPARE(rig.hub.sessionCount(), 1);

    rig.socket->setExtraBacklog(WebRemoteHub::kStatusBacklogLimit);
    // Without a change the tick at 10 would send nothing, as the second is not yet over.
    ++rig.state.revision;
    rig.tickAt(10);
    // No ping as the barrier here: past its own limit a ping is not answered.
    QJsonObject status;
    // Passes over other messages, such as levels sent earlier, and ends at the first status or
    // when no event comes in time.
    for (QJsonObject event; status.isEmpty()
         && !(event = rig.peer.waitForEvent(QStringLiteral("recv"))).isEmpty();) {
        const QJsonObject message
            = QJsonDocument::fromJson(event.value("text").toString().toUtf8()).object();
        if (message.value("type").toString() == QLatin1String("status"))
            status = message;
    }
    QVERIFY(!status.isEmpty());
    MessageCapture capture;
    rig.socket->setExtraBacklog(WebRemoteHub::kStatusBacklogLimit + 1);
    ++rig.state.revision;
    rig.tickAt(20);
    // Compared without polling: the session leaves the count within the tick itself.
    QCOMPARE(rig.hub.sessionCount(), 0);
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Web Remote: dropping a remote that does not read its messages")),
        1);
}

// A remote that keeps asking and never reads gets no answer past the limit:
// the connection is closed with 1008 and the log says why.
void TestWebRemoteHub::answersStopAtTheBacklogLimit_data()
{
    // Four messages that each call for an answer by a different way through the session: a pong,
    // two kinds of message it cannot use and a command the router does not know.
    QTest::addColumn<QString>("message");
    QTest::newRow("ping") << R"({"type":"ping","t":5})";
    QTest::newRow("unknown type") << R"({"type":"nonsense"})";
    QTest::newRow("invalid JSON") << "{not json";
    QTest::newRow("command") << R"({"type":"command","id":3,"command":"no-such-command"})";
}

void TestWebRemoteHub::answersStopAtTheBacklogLimit()
{
    QFETCH(QString, message);
    HubRig rig;
    QVERIFY(rig.start());
    QVERIFY(!rig.received().contains(QStringLiteral("<timeout>")));
    WebSocketChannel *channel = rig.session->channel();
    // 4096 bytes below the limit leave room for the answer to the message and for the pong that
    // received() waits for.
    rig.socket->setExtraBacklog(WebSocketChannel::kMaxAnswerBacklog - 4096);
    rig.peer.sendText(message);
    QVERIFY(!rig.received().contains(QStringLiteral("<timeout>")));
    QCOMPARE(rig.hub.sessionCount(), 1);

    MessageCapture capture;
    QSignalSpy closed(channel, &WebSocketChannel::closedSignal);
    // Here the limit itself is already too much, unlike the hub's own pushes, which still go out
    // at exactly their limits.
    rig.socket->setExtraBacklog(WebSocketChannel::kMaxAnswerBacklog);
    rig.peer.sendText(message);
    // Polled, since the message must first reach the session through the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(rig.hub.sessionCount(), 0, 10000);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toInt(), 1008);
    QCOMPARE(capture.countContaining(QStringLiteral("does not read its answers")), 1);
}

void TestWebRemoteHub::closeAllSessionsClosesWithTheCallersCode()
{
    HubRig rig;
    QVERIFY(rig.start());
    rig.hub.closeAllSessions(1001, QStringLiteral("ORVIX is closing"));
    // Read at the peer, so code and reason are checked as they arrive and not as they were passed
    // in.
    const QJsonObject closed = rig.peer.waitForEvent(QStringLiteral("closed"));
    QCOMPARE(closed.value("code").toInt(), 1001);
    QCOMPARE(closed.value("reason").toString(), QStringLiteral("ORVIX is closing"));
    QTRY_COMPARE(rig.hub.sessionCount(), 0);
}

void TestWebRemoteHub::proofAgreesWithPythonHmac()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    QCOMPARE(qstrlen(WebRemoteHub::kProofLabel), size_t(15));
    QVERIFY(!hub.verifyProof("s", "c", QString(64, '0'))); // no password: always refused
    // Stored normalised, with the hyphen dropped and the letters in upper case, including the one
    // outside ASCII. Both ends must key the proof with this form.
    hub.setPassword(QString::fromUtf8("p\xc3\xa4ss-w0rd"));
    QCOMPARE(hub.password(), QString::fromUtf8("P\xc3\x84SSW0RD"));
    const QString server = QStringLiteral("0123456789abcdef0123456789abcdef");
    // Split in two because a hex escape takes in every hex digit that follows: in one piece, the
    // "e" would become part of \xaf.
    const QString client = QString::fromUtf8("cl\xc3\xaf"
                                             "ent");
    // The proof is the HMAC of label, server value and client value joined by "|", with the
    // normalised password as the key.
    const QString proof = pythonHmac(hub.password(),
        QString::fromLatin1(WebRemoteHub::kProofLabel) + "|" + server + "|" + client);
    // Catches a python that failed, which would otherwise look like a wrong proof.
    QCOMPARE(proof.size(), 64);
    QVERIFY(hub.verifyProof(server, client, proof));
    QVERIFY(hub.verifyProof(server, client, proof.toUpper()));
    QVERIFY(!hub.verifyProof(server, client + "x", proof));
    QVERIFY(!hub.verifyProof(QString(), client, proof));
    QVERIFY(!hub.verifyProof(server, client, proof.left(63)));
    QString flipped = proof;
    // Changes the last digit to one that is sure to differ, so a comparison that stops early would
    // be noticed.
    flipped[63] = flipped[63] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    QVERIFY(!hub.verifyProof(server, client, flipped));
}

void TestWebRemoteHub::limiterBlocksAfterFiveFailuresForSixtySeconds()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    qint64 now = 1000;
    hub.setClock([&now] { return now; });
    const QHostAddress address(QStringLiteral("192.0.2.7"));
    // Failures at 1000, 2000, 3000 and 4000; four do not block yet.
    for (int i = 0; i < 4; ++i) {
        hub.recordFailedAuth(address);
        now += 1000;
    }
    QCOMPARE(hub.retryDelay(address), 0);
    hub.recordFailedAuth(address); // fifth, at 5000
    QCOMPARE(hub.retryDelay(address), 60000);
    // The block runs from 5000 to 65000, so at 64999 one millisecond is left.
    now += 59999;
    QCOMPARE(hub.retryDelay(address), 1);
    QCOMPARE(hub.retryDelay(QHostAddress(QStringLiteral("192.0.2.8"))), 0);
    now += 1;
    QCOMPARE(hub.retryDelay(address), 0);
    // The five earlier failures are at most 64 seconds old and still count, so a single new one is
    // enough.
    hub.recordFailedAuth(address); // each further failure blocks again
    QCOMPARE(hub.retryDelay(address), 60000);
    hub.clearFailedAuth(address);
    QCOMPARE(hub.retryDelay(address), 0);
}

void TestWebRemoteHub::limiterForgetsFailuresOlderThanFiveMinutes()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    qint64 now = 0;
    hub.setClock([&now] { return now; });
    const QHostAddress address(QStringLiteral("::1"));
    hub.recordFailedAuth(address); // at 0
    now = 100000;
    for (int i = 0; i < 3; ++i)
        hub.recordFailedAuth(address);
    now = 300000;
    // The failure at 0 is exactly 300,000 ms old and still counts: 1 + 3 + 1 = 5.
    hub.recordFailedAuth(address); // five within 300,000 ms of the first
    QCOMPARE(hub.retryDelay(address), 60000);
    now = 300001; // the first is now 300,001 ms old and no longer counts
    // With four failures left the block ends at once, although 59,999 ms of it had still to run.
    QCOMPARE(hub.retryDelay(address), 0);
}

void TestWebRemoteHub::limiterTableIsEmptiedPastAThousandAddresses()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    qint64 now = 0;
    hub.setClock([&now] { return now; });
    const QHostAddress blocked(QStringLiteral("10.0.0.1"));
    for (int i = 0; i < 5; ++i)
        hub.recordFailedAuth(blocked);
    for (int i = 0; i < 1000; ++i)
        hub.recordFailedAuth(QHostAddress(quint32(0x0A010000 + i)));
    QVERIFY(hub.retryDelay(blocked) > 0); // 1,001 addresses: not yet emptied
    hub.recordFailedAuth(QHostAddress(QStringLiteral("10.2.0.1")));
    // The next address empties the whole table, running blocks included. The clock has not moved,
    // so the block cannot have run out by itself.
    QCOMPARE(hub.retryDelay(blocked), 0);
}

void TestWebRemoteHub::passwordsAndCodes()
{
    QCOMPARE(
        WebRemoteHub::normalizePassword(QStringLiteral("ab12-cd 34")), QStringLiteral("AB12CD34"));
    QCOMPARE(WebRemoteHub::normalizePassword(QStringLiteral(" -.,!")), QString());
    QCOMPARE(WebRemoteHub::normalizePassword(QString()), QString());
    // Letters and digits of any script are kept: the accented letters become capitals and the
    // Arabic-Indic digit stays as it is.
    QCOMPARE(WebRemoteHub::normalizePassword(QString::fromUtf8("\xc3\xa9t\xc3\xa9\xd9\xa3")),
        QString::fromUtf8("\xc3\x89T\xc3\x89\xd9\xa3"));
    // A letter outside the basic plane (MATHEMATICAL BOLD SMALL A) stays whole.
    QCOMPARE(WebRemoteHub::normalizePassword(QString::fromUtf8("x\xf0\x9d\x90\x9a-1")),
        QString::fromUtf8("X\xf0\x9d\x90\x9a"
                          "1"));
    // Four groups of four and three hyphens make 19 characters.
    const QString formatted = WebRemoteHub::formatCode(QStringLiteral("abcdefghjkmnpqrs"));
    QCOMPARE(formatted, QStringLiteral("ABCD-EFGH-JKMN-PQRS"));
    QCOMPARE(formatted.size(), 19);
    const QString code = WebRemoteHub::generateCode();
    QCOMPARE(code.size(), 16);
    // The pattern leaves out I, O, 0 and 1, which are easily confused when a code is read out or
    // typed.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-HJ-NP-Z2-9]{16}$")).match(code).hasMatch());
    QVERIFY(code != WebRemoteHub::generateCode());
}

void TestWebRemoteHub::ninthLanChannelIsRefusedAndPasswordChangeClosesLanSessions()
{
    CommandRouter router;
    WebRemoteHub hub(&router);
    hub.setPassword(QStringLiteral("one"));
    QTcpServer server;
    QTcpSocket remotes[9];
    QSignalSpy counted(&hub, &WebRemoteHub::sessionCountChangedSignal);
    // Each accepted channel raises the count and sends one signal, hence 8 of both.
    for (int i = 0; i < 8; ++i)
        QVERIFY(hub.addLanSession(serverChannel(server, remotes[i])));
    QCOMPARE(hub.lanSessionCount(), 8);
    QCOMPARE(counted.size(), 8);
    WebSocketChannel *ninth = serverChannel(server, remotes[8]);
    // The spy must exist before the call, because the refusal closes the channel within it.
    QSignalSpy refused(ninth, &WebSocketChannel::closedSignal);
    QVERIFY(!hub.addLanSession(ninth));
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.at(0).at(0).toInt(), 4003);
    QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("Too many connections"));

    // "O-N-E" and "one" both become "ONE", so remotes that proved the old password stay connected.
    hub.setPassword(QStringLiteral("O-N-E")); // the same once normalised: nothing closes
    QCOMPARE(hub.lanSessionCount(), 8);
    hub.setPassword(QStringLiteral("two"));
    QTRY_COMPARE(hub.lanSessionCount(), 0);
    QTRY_VERIFY(
        remotes[0].bytesAvailable() > 0 || remotes[0].state() != QAbstractSocket::ConnectedState);
    const QByteArray frame = remotes[0].readAll();
    // 0x81 is the first byte of an unfragmented text frame.
    QVERIFY(frame.startsWith("\x81")); // hello first
    // A close frame: 0x88, a length of 26 for the two bytes of the code and the 24 characters of
    // the reason, then 0x0fa4 = 4004.
    QVERIFY(frame.contains(
        QByteArray("\x88") + char(2 + 24) + "\x0f\xa4" + "The password was changed"));
}

ORVIX_TEST_MAIN_APP(TestWebRemoteHub, QCoreApplication)
#include "tst_WebRemoteHub.moc"
