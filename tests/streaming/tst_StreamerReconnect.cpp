#include "ProbeDialect.h"
#include "ScriptedServerPeer.h"
#include "TestGuard.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpSocket>

#include <memory>

// The base's reconnect rules, one row per reconnect mode and situation,
// against a scripted server on loopback: what follows a refused, timed-out,
// closed or lost connection, which signal tells it, and how far apart the
// retries are (reconnect delay 100 ms plus the 250 ms restart).
class TestStreamerReconnect : public QObject
{
    Q_OBJECT

private slots:
    void reconnectTable_data();
    void reconnectTable();
    void stopInsideTheAnswerWindowSkipsTheJudgement();
    void restartInsideTheAnswerWindowJudgesOnlyTheNewAnswer();
    void stopCancelsAPendingRestart();
};

namespace {

enum Situation {
    Refused,
    TimedOut,
    ClosedAtOnce,
    ClosedAfterAnswer,
    ErrorWhileParsing,
    LostWhileStreaming,
    RefusedWhileReconnecting,
    TimedOutWhileReconnecting,
    Silent,
    SilentWhileReconnecting,
};

using Step = ScriptedServerPeer::Step;

QList<Step> planFor(Situation situation)
{
    using P = ScriptedServerPeer;
    switch (situation) {
    case Refused:
        return { P::refuse() };
    case TimedOut:
        return { P::hang() };
    case ClosedAtOnce:
        return { P::closeAtOnce() };
    case ClosedAfterAnswer:
        return { P::answer("NO\r\n\r\n", 0) };
    case ErrorWhileParsing:
        return { P::answer("OK\r\n\r\n", 800) };
    case LostWhileStreaming:
        return { P::answer("OK\r\n\r\n", 700), P::answerAndHold("OK\r\n\r\n") };
    case RefusedWhileReconnecting:
        return { P::answer("OK\r\n\r\n", 700), P::refuse() };
    case TimedOutWhileReconnecting:
        return { P::answer("OK\r\n\r\n", 700), P::hang() };
    case Silent:
        return { P::silent() };
    case SilentWhileReconnecting:
        return { P::answer("OK\r\n\r\n", 700), P::silent() };
    }
    return {};
}

// Watches one streamer: when each connection attempt began and ended, and
// every signal with its time.
struct Observer
{
    explicit Observer(Streamer &streamer)
    {
        clock.start();
        QObject::connect(streamer.streamSocket(), &QAbstractSocket::stateChanged, &context,
            [this](QAbstractSocket::SocketState state) {
                if (state == QAbstractSocket::ConnectingState) {
                    starts.append(clock.elapsed());
                    previousEnds.append(ends.isEmpty() ? -1 : ends.last());
                } else if (state == QAbstractSocket::UnconnectedState) {
                    ends.append(clock.elapsed());
                }
            });
        QObject::connect(&streamer, &Streamer::connectionLostSignal, &context,
            [this](Streamer::State state) { lost.append(int(state)); });
        QObject::connect(
            &streamer, &Streamer::connectionTimeoutSignal, &streamer, [this] { ++timeouts; });
        QObject::connect(
            &streamer, &Streamer::streamEstablishedSignal, &streamer, [this] { ++established; });
        QObject::connect(
            &streamer, &Streamer::serverResponseErrorSignal, &streamer, [this] { ++refusals; });
    }

    // Each retry begins between the delay plus the restart and twice that
    // after the previous attempt ended.
    QString retrySpacingProblem() const
    {
        for (int i = 1; i < starts.size(); ++i) {
            const qint64 end = previousEnds.at(i);
            const qint64 gap = starts.at(i) - end;
            if (end < 0 || gap < 330 || gap > 800)
                return QStringLiteral("retry %1 began %2 ms after the previous attempt ended")
                    .arg(i)
                    .arg(gap);
        }
        return {};
    }

    QElapsedTimer clock;
    QList<qint64> starts;
    QList<qint64> ends;
    QList<qint64> previousEnds; // per start: when the attempt before it ended
    QList<int> lost;
    int timeouts = 0;
    int established = 0;
    int refusals = 0;
    // Goes first, before the streamer whose sockets still signal while dying.
    QObject context;
};

// "" none, "R" / "F" / "D" / "C": exactly one of ConnectionRefused,
// ConnectionFailed, Disconnected, Connecting; "C+" two or more Connecting.
bool lostMatches(const QList<int> &lost, const QString &pattern)
{
    if (pattern.isEmpty())
        return lost.isEmpty();
    if (pattern == QLatin1String("C+"))
        return lost.size() >= 2 && std::all_of(lost.cbegin(), lost.cend(), [](int s) {
            return s == int(Streamer::Connecting);
        });
    const QHash<QString, int> one { { QStringLiteral("R"), Streamer::ConnectionRefused },
        { QStringLiteral("F"), Streamer::ConnectionFailed },
        { QStringLiteral("D"), Streamer::Disconnected },
        { QStringLiteral("C"), Streamer::Connecting } };
    return lost.size() == 1 && lost.first() == one.value(pattern, -1);
}

} // namespace

void TestStreamerReconnect::reconnectTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("situation");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<int>("timeouts");
    QTest::addColumn<int>("minAttempts");
    QTest::addColumn<int>("maxAttempts"); // 0: retries go on
    QTest::addColumn<int>("finalState"); // -1: any
    QTest::addColumn<bool>("reconnecting");
    QTest::addColumn<int>("judgements"); // -1: any

    const int D = Streamer::Disconnected;
    const int F = Streamer::ConnectionFailed;
    const int S = Streamer::Streaming;
    const QString none;

    // Attempt fails while Connecting (not reconnecting).
    QTest::newRow("never, refused") << 0 << int(Refused) << "R" << 0 << 1 << 1 << D << false << 0;
    QTest::newRow("normal, refused") << 1 << int(Refused) << "R" << 0 << 1 << 1 << D << false << 0;
    QTest::newRow("always, refused")
        << 2 << int(Refused) << none << 0 << 3 << 0 << -1 << false << 0;
    // Connection time-out (not reconnecting).
    QTest::newRow("never, time-out")
        << 0 << int(TimedOut) << none << 1 << 1 << 1 << D << false << 0;
    QTest::newRow("normal, time-out")
        << 1 << int(TimedOut) << none << 1 << 1 << 1 << D << false << 0;
    QTest::newRow("always, time-out")
        << 2 << int(TimedOut) << none << 0 << 3 << 0 << -1 << false << 0;
    // Server closes right after the connect, before answering.
    QTest::newRow("never, closed at once")
        << 0 << int(ClosedAtOnce) << "F" << 0 << 1 << 1 << D << false << 0;
    QTest::newRow("normal, closed at once")
        << 1 << int(ClosedAtOnce) << "C+" << 0 << 3 << 0 << -1 << true << 0;
    QTest::newRow("always, closed at once")
        << 2 << int(ClosedAtOnce) << none << 0 << 3 << 0 << -1 << false << 0;
    // Server closes after it has answered, while Connected: judged all the same.
    QTest::newRow("never, closed after answering")
        << 0 << int(ClosedAfterAnswer) << none << 0 << 1 << 1 << F << false << 1;
    QTest::newRow("normal, closed after answering")
        << 1 << int(ClosedAfterAnswer) << none << 0 << 1 << 1 << F << false << 1;
    QTest::newRow("always, closed after answering")
        << 2 << int(ClosedAfterAnswer) << none << 0 << 3 << 0 << -1 << false << -1;
    // Socket error while ParsingResponse (not reconnecting): the judgement decides.
    QTest::newRow("never, error while parsing")
        << 0 << int(ErrorWhileParsing) << none << 0 << 1 << 1 << D << false << 1;
    QTest::newRow("normal, error while parsing")
        << 1 << int(ErrorWhileParsing) << none << 0 << 1 << 1 << D << false << 1;
    QTest::newRow("always, error while parsing")
        << 2 << int(ErrorWhileParsing) << none << 0 << 1 << 1 << D << false << 1;
    // Connection lost while Streaming.
    QTest::newRow("never, lost while streaming")
        << 0 << int(LostWhileStreaming) << "D" << 0 << 1 << 1 << D << false << 1;
    QTest::newRow("normal, lost while streaming")
        << 1 << int(LostWhileStreaming) << "C" << 0 << 2 << 2 << S << true << 2;
    QTest::newRow("always, lost while streaming")
        << 2 << int(LostWhileStreaming) << "C" << 0 << 2 << 2 << S << true << 2;
    // Errors and time-outs while reconnecting (mode Never never reconnects).
    QTest::newRow("normal, refused while reconnecting")
        << 1 << int(RefusedWhileReconnecting) << "C+" << 0 << 3 << 0 << -1 << true << 1;
    QTest::newRow("always, refused while reconnecting")
        << 2 << int(RefusedWhileReconnecting) << "C" << 0 << 3 << 0 << -1 << true << 1;
    QTest::newRow("normal, time-out while reconnecting")
        << 1 << int(TimedOutWhileReconnecting) << "C" << 0 << 3 << 0 << -1 << true << 1;
    QTest::newRow("always, time-out while reconnecting")
        << 2 << int(TimedOutWhileReconnecting) << "C" << 0 << 3 << 0 << -1 << true << 1;
    // The server takes the login and never answers: after the connection
    // time-out it counts as closed before answering.
    QTest::newRow("never, no answer")
        << 0 << int(Silent) << "F" << 0 << 1 << 1 << D << false << 0;
    QTest::newRow("normal, no answer")
        << 1 << int(Silent) << "C+" << 0 << 3 << 0 << -1 << true << 0;
    QTest::newRow("always, no answer")
        << 2 << int(Silent) << none << 0 << 3 << 0 << -1 << false << 0;
    QTest::newRow("normal, no answer while reconnecting")
        << 1 << int(SilentWhileReconnecting) << "C+" << 0 << 3 << 0 << -1 << true << 1;
    QTest::newRow("always, no answer while reconnecting")
        << 2 << int(SilentWhileReconnecting) << "C" << 0 << 3 << 0 << -1 << true << 1;
}

void TestStreamerReconnect::reconnectTable()
{
    QFETCH(int, mode);
    QFETCH(int, situation);
    QFETCH(QString, lost);
    QFETCH(int, timeouts);
    QFETCH(int, minAttempts);
    QFETCH(int, maxAttempts);
    QFETCH(int, finalState);
    QFETCH(bool, reconnecting);
    QFETCH(int, judgements);

    ScriptedServerPeer peer;
    QVERIFY(peer.start(planFor(Situation(situation))));

    ProbeDialect streamer;
    streamer.holdJudgement = situation == ErrorWhileParsing;
    streamer.setName(QStringLiteral("Table"));
    streamer.setAddress(peer.host());
    streamer.setPort(peer.port());
    streamer.setReconnectDelay(0.1f);
    streamer.setReconnectMode(ReconnectMode(mode));
    const bool hangs = situation == TimedOut || situation == TimedOutWhileReconnecting;
    const bool silent = situation == Silent || situation == SilentWhileReconnecting;
    streamer.setConnectionTimeout(hangs || silent ? 200 : 0);
    Observer observer(streamer);

    QCOMPARE(streamer.startStream(), Streamer::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(observer.starts.size() >= minAttempts, 8000);
    if (maxAttempts > 0) {
        // Long enough for a retry that should not come, and for a judgement.
        QTest::qWait(1200);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(lostMatches(observer.lost, lost), 3000);
    }
    const QList<qint64> starts = observer.starts;
    const Streamer::State state = streamer.getState();
    const bool wasReconnecting = streamer.isReconnecting();
    streamer.stopStream();

    // QTest::toString hands over a new[] string; QVERIFY2 reads it every time.
    const std::unique_ptr<char[]> lostText(QTest::toString(observer.lost));
    QVERIFY2(lostMatches(observer.lost, lost),
        qPrintable(QStringLiteral("connectionLostSignal states: %1")
                       .arg(QString::fromLatin1(lostText.get()))));
    QCOMPARE(observer.timeouts, timeouts);
    QCOMPARE(observer.refusals, 0);
    if (maxAttempts > 0)
        QCOMPARE(starts.size(), maxAttempts);
    const QString spacing = observer.retrySpacingProblem();
    QVERIFY2(spacing.isEmpty(), qPrintable(spacing));
    if (finalState >= 0)
        QCOMPARE(int(state), finalState);
    QCOMPARE(wasReconnecting, reconnecting);
    QVERIFY(!streamer.isReconnecting());
    if (judgements >= 0)
        QCOMPARE(streamer.judgements, judgements);
    if (situation == TimedOut && mode != 2)
        QCOMPARE(streamer.getLastErrorCode(), 0); // a time-out that stops records nothing
    if (hangs && mode == 2)
        QCOMPARE(streamer.getLastErrorCode(), Streamer::kConnectionTimeoutCode);
    if (silent) {
        QCOMPARE(streamer.getLastErrorCode(), Streamer::kSocketErrorCode);
        const QString message = streamer.getLastErrorMessage();
        QVERIFY2(message.contains(QStringLiteral("No answer from the server")), qPrintable(message));
    }

    // A stop leaves nothing behind: no further attempt, no signal.
    const int attemptsAtStop = int(observer.starts.size());
    const int signalsAtStop = int(observer.lost.size()) + observer.timeouts;
    QTest::qWait(500);
    QCOMPARE(int(observer.starts.size()), attemptsAtStop);
    QCOMPARE(int(observer.lost.size()) + observer.timeouts, signalsAtStop);
    QCOMPARE(streamer.getState(), Streamer::Disconnected);
}

void TestStreamerReconnect::stopInsideTheAnswerWindowSkipsTheJudgement()
{
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answerAndHold("OK\r\n\r\n") }));
    ProbeDialect streamer;
    streamer.setAddress(peer.host());
    streamer.setPort(peer.port());
    Observer observer(streamer);
    streamer.startStream();
    QTRY_COMPARE(peer.connections().size(), 1);
    QTRY_VERIFY(!peer.connections().first().request.isEmpty());
    QTest::qWait(150); // the answer is in, its window open
    streamer.stopStream();
    QTest::qWait(700);
    QCOMPARE(streamer.judgements, 0);
    QCOMPARE(streamer.getState(), Streamer::Disconnected);
    QCOMPARE(observer.established, 0);
    QVERIFY(observer.lost.isEmpty());
}

void TestStreamerReconnect::restartInsideTheAnswerWindowJudgesOnlyTheNewAnswer()
{
    // A stop and a start within the window of the first answer: the first
    // window's end must not judge (and cut short) the second attempt.
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answerAndHold("NO\r\n\r\n"),
        ScriptedServerPeer::answer("OK\r\n\r\n", -1, 300) }));
    ProbeDialect streamer;
    streamer.setAddress(peer.host());
    streamer.setPort(peer.port());
    Observer observer(streamer);
    streamer.startStream();
    QTRY_VERIFY(!peer.connections().value(0).request.isEmpty());
    QTest::qWait(150);
    streamer.stopStream();
    streamer.startStream();
    QTRY_COMPARE_WITH_TIMEOUT(observer.established, 1, 3000);
    QCOMPARE(streamer.judgements, 1);
    QCOMPARE(streamer.lastJudged, QByteArray("OK\r\n\r\n"));
    QCOMPARE(streamer.getState(), Streamer::Streaming);
    streamer.stopStream();
}

void TestStreamerReconnect::stopCancelsAPendingRestart()
{
    // The loss schedules a retry; a stop and a new start meanwhile must not
    // be followed by the old retry's restart.
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answer("OK\r\n\r\n", 700),
        ScriptedServerPeer::answerAndHold("OK\r\n\r\n") }));
    ProbeDialect streamer;
    streamer.setAddress(peer.host());
    streamer.setPort(peer.port());
    streamer.setReconnectDelay(0.1f);
    Observer observer(streamer);
    streamer.startStream();
    QTRY_COMPARE_WITH_TIMEOUT(observer.lost.size(), 1, 3000);
    QTest::qWait(150); // the retry's 250 ms restart is pending now
    streamer.stopStream();
    streamer.startStream();
    QTRY_COMPARE_WITH_TIMEOUT(observer.established, 2, 3000);
    QTest::qWait(500);
    QCOMPARE(observer.starts.size(), 2);
    QCOMPARE(streamer.getState(), Streamer::Streaming);
    streamer.stopStream();
}

ORVIX_TEST_MAIN_APP(TestStreamerReconnect, QCoreApplication)
#include "tst_StreamerReconnect.moc"
