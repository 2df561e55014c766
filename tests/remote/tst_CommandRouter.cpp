// The command router: one command at a time, the bounded web remote queue,
// expiry, the dispatcher that does not answer and requesters that go away.

#include "remote/CommandRouter.h"

#include "MessageCapture.h"
#include "TestGuard.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The dispatcher's stand-in: answers "done:<cmd>" at once, or after a nested
// event loop of slowMs for the word "SLOW", or not at all for "MUTE".
struct Dispatcher
{
    CommandRouter router;
    QStringList ran;
    int slowMs = 0;

    Dispatcher()
    {
        router.addCommand(QStringLiteral("PLAY"), false, false);
        router.addCommand(QStringLiteral("SLOW"), false, false);
        router.addCommand(QStringLiteral("MUTE"), false, false);
        // The connection is direct, so the answer reaches the router before its emission returns.
        // The lambda holds this, so a Dispatcher must stay where it was constructed.
        QObject::connect(&router, &CommandRouter::executeCommandSignal,
            [this](const QString &cmd, const QString &param) {
                // Noted before any answer is given, so the list also holds commands that stay
                // unanswered. A parameter is joined with a colon, as in "PLAY:1".
                ran << (param.isEmpty() ? cmd : cmd + QLatin1Char(':') + param);
                if (cmd == QLatin1String("MUTE"))
                    return;
                if (cmd == QLatin1String("SLOW")) {
                    // Timers keep firing in this loop while the router is still busy. The tests
                    // use that to queue, drop or try commands in the middle of a running one.
                    QEventLoop loop;
                    QTimer::singleShot(slowMs, &loop, &QEventLoop::quit);
                    loop.exec();
                }
                // The answer names no request: the router gives it to the command that is running,
                // or ignores it when idle.
                router.commandResponseSlot(QStringLiteral("done:") + cmd);
            });
    }
};

} // namespace

class TestCommandRouter : public QObject
{
    Q_OBJECT

private slots:
    void tableKeepsTheFirstRegistration();
    void immediateRunOvertakesTheQueueWhichRunsOldestFirst();
    void sixtyFifthWaitingRequestIsBusyAtOnce();
    void requestWaitingMoreThan3000MsIsBusy();
    void unansweredCommandGetsNoResponseAndRouterIsIdle();
    void requesterGoneWhileItsCommandRunsDropsOnlyTheReply();
    void tryRunNowWhileBusyReturnsFalseWithoutReply();
};

void TestCommandRouter::tableKeepsTheFirstRegistration()
{
    CommandRouter router;
    router.addCommand(QStringLiteral("GO"), true, false);
    // Both flags are swapped against the first call, so the checks below show whether either of
    // them was overwritten.
    router.addCommand(QStringLiteral("GO"), false, true);
    router.addCommand(QStringLiteral("WEB"), false, true);
    QVERIFY(router.isKnownCommand(QStringLiteral("GO")));
    QVERIFY(!router.isKnownCommand(QStringLiteral("go")));
    QVERIFY(router.needsParameter(QStringLiteral("GO")));
    QVERIFY(!router.isWebRemoteOnly(QStringLiteral("GO")));
    QVERIFY(router.isWebRemoteOnly(QStringLiteral("WEB")));
    QVERIFY(router.isKnownCommand(QStringLiteral("WEB")));
    // An unknown word gives false for both flags, the same as a known command without them. Only
    // isKnownCommand() tells the two apart.
    QVERIFY(!router.needsParameter(QStringLiteral("NONE")));
    QVERIFY(!router.isWebRemoteOnly(QStringLiteral("NONE")));
}

void TestCommandRouter::immediateRunOvertakesTheQueueWhichRunsOldestFirst()
{
    Dispatcher d;
    QObject requester;
    QStringList replies;
    // enqueue() only stores the request and starts the timer. Nothing runs before the event loop
    // does, which is why the direct run below can come first.
    for (const char *param : { "1", "2", "3" }) {
        d.router.enqueue(QStringLiteral("PLAY"), QString::fromLatin1(param), &requester,
            [&replies](const QString &answer) { replies << answer; });
    }
    QVERIFY(d.router.isQueueTimerActive());
    QString now;
    QVERIFY(d.router.tryRunNow(QStringLiteral("PLAY"), QStringLiteral("udp"), &requester,
        [&now](const QString &answer) { now = answer; }));
    // Compared without an event loop in between: the reply was delivered before tryRunNow()
    // returned.
    QCOMPARE(now, QStringLiteral("done:PLAY"));
    QTRY_COMPARE(replies.size(), 3);
    QCOMPARE(d.ran, (QStringList { "PLAY:udp", "PLAY:1", "PLAY:2", "PLAY:3" }));
    QVERIFY(!d.router.isQueueTimerActive());
}

void TestCommandRouter::sixtyFifthWaitingRequestIsBusyAtOnce()
{
    Dispatcher d;
    QObject requester;
    int answered = 0;
    QString last;
    // Fills the queue to its limit without running the event loop, so no request can leave it
    // before the extra one arrives.
    for (int i = 0; i < CommandRouter::kMaxQueued; ++i)
        d.router.enqueue(QStringLiteral("PLAY"), QString(), &requester,
            [&answered](const QString &) { ++answered; });
    QCOMPARE(answered, 0);
    d.router.enqueue(QStringLiteral("PLAY"), QString(), &requester,
        [&last](const QString &answer) { last = answer; });
    // The refusal is delivered inside enqueue() itself, and the 64 requests already waiting keep
    // their places and are answered later.
    QCOMPARE(last, QStringLiteral("BUSY"));
    QCOMPARE(d.router.queuedCount(), 64);
    QTRY_COMPARE(answered, 64);
}

void TestCommandRouter::requestWaitingMoreThan3000MsIsBusy()
{
    Dispatcher d;
    // Longer than the 3000 ms limit: the request queued at about 0 ms has waited about 3300 ms
    // when the command ends, the one queued at 2000 ms only about 1300 ms.
    d.slowMs = 3300;
    QObject requester;
    QStringList replies;
    // A long command runs; a request queued meanwhile expires, one queued late runs.
    QTimer::singleShot(0, [&] {
        d.router.enqueue(QStringLiteral("PLAY"), QStringLiteral("early"), &requester,
            [&replies](const QString &answer) { replies << "early " + answer; });
    });
    QTimer::singleShot(2000, [&] {
        d.router.enqueue(QStringLiteral("PLAY"), QStringLiteral("late"), &requester,
            [&replies](const QString &answer) { replies << "late " + answer; });
    });
    // Both timers above fire inside this call, in the nested loop of the slow command. Passing
    // nullptr as the reply function is allowed when nobody wants the answer.
    d.router.tryRunNow(QStringLiteral("SLOW"), QString(), &requester, nullptr);
    QTRY_COMPARE(replies.size(), 2);
    QCOMPARE(replies, (QStringList { "early BUSY", "late done:PLAY" }));
    // The expired request is answered by the router and never reaches the dispatcher.
    QCOMPARE(d.ran, (QStringList { "SLOW", "PLAY:late" }));
}

void TestCommandRouter::unansweredCommandGetsNoResponseAndRouterIsIdle()
{
    Dispatcher d;
    MessageCapture capture;
    QObject requester;
    QString reply;
    // True means that the command was run, not that it was answered. The error reply is already
    // there when the call returns.
    QVERIFY(d.router.tryRunNow(QStringLiteral("MUTE"), QString(), &requester,
        [&reply](const QString &answer) { reply = answer; }));
    QCOMPARE(reply, QStringLiteral("ERROR: NO RESPONSE"));
    QCOMPARE(
        capture.count(QtWarningMsg, QStringLiteral("Command MUTE was not answered by its handler")),
        1);
    QVERIFY(!d.router.isBusy());
    // A late answer while idle is ignored.
    d.router.commandResponseSlot(QStringLiteral("stray"));
    QCOMPARE(reply, QStringLiteral("ERROR: NO RESPONSE"));
}

void TestCommandRouter::requesterGoneWhileItsCommandRunsDropsOnlyTheReply()
{
    Dispatcher d;
    d.slowMs = 50;
    // Held by pointer so that it can be destroyed in the middle of the test, while its own command
    // is running.
    auto session = std::make_unique<QObject>();
    QObject other;
    QStringList replies;
    d.router.enqueue(QStringLiteral("SLOW"), QString(), session.get(),
        [&replies](const QString &answer) { replies << "session " + answer; });
    d.router.enqueue(QStringLiteral("PLAY"), QStringLiteral("mine"), session.get(),
        [&replies](const QString &answer) { replies << "queued " + answer; });
    d.router.enqueue(QStringLiteral("PLAY"), QStringLiteral("theirs"), &other,
        [&replies](const QString &answer) { replies << "other " + answer; });
    QTimer::singleShot(10, [&] {
        // Dropped before it is destroyed. This removes its waiting request and the reply of the
        // running one, but the running command goes on to its end.
        d.router.dropRequester(session.get());
        session.reset();
    });
    QTRY_COMPARE(replies, QStringList { "other done:PLAY" });
    // SLOW is listed, so it had started before the drop; "mine" is missing, so it was taken out of
    // the queue.
    QCOMPARE(d.ran, (QStringList { "SLOW", "PLAY:theirs" }));
}

void TestCommandRouter::tryRunNowWhileBusyReturnsFalseWithoutReply()
{
    Dispatcher d;
    d.slowMs = 30;
    QObject requester;
    bool called = false;
    // Starts as true so that the final check also fails if the timer never fired.
    bool result = true;
    QTimer::singleShot(5, [&] {
        QVERIFY(d.router.isBusy());
        result = d.router.tryRunNow(QStringLiteral("PLAY"), QString(), &requester,
            [&called](const QString &) { called = true; });
    });
    // Returns only after the nested loop of 30 ms, and the timer at 5 ms fires within it. The
    // results can be checked at once.
    d.router.tryRunNow(QStringLiteral("SLOW"), QString(), &requester, nullptr);
    QVERIFY(!result);
    QVERIFY(!called);
    // A refused direct run is not queued for later either.
    QCOMPARE(d.ran, QStringList { "SLOW" });
}

ORVIX_TEST_MAIN_APP(TestCommandRouter, QCoreApplication)
#include "tst_CommandRouter.moc"
