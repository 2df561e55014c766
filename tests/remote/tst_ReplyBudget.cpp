// The per-source reply budget of the UDP command server on a clock the test
// moves: what one source may receive, replies that amplify nothing, the log
// pace, and a table that forged senders cannot grow without bound.

#include "remote/ReplyBudget.h"

#include "MessageCapture.h"
#include "TestGuard.h"

#include <QtTest>

namespace {

// A status document as a grown configuration sends it, for a 10-byte request.
constexpr qint64 kStatus = 1915;
constexpr qint64 kRequest = 10;

QHostAddress v4(quint32 n)
{
    return QHostAddress(0x0A000000u + n);
}

} // namespace

class TestReplyBudget : public QObject
{
    Q_OBJECT

private:
    qint64 m_now = 1'000'000;
    ReplyBudget::Clock clock()
    {
        return [this] { return m_now; };
    }
    // Replies sent to source of 1,000 status requests a second for seconds,
    // the clock moving 1 ms a request.
    qint64 flood(ReplyBudget &budget, const QHostAddress &source, int seconds)
    {
        qint64 sent = 0;
        for (int i = 0; i < 1000 * seconds; ++i, ++m_now)
            sent += budget.allow(source, kStatus, kRequest) ? kStatus : 0;
        return sent;
    }

private slots:
    void oneSourceGetsItsBudgetAndNoMore_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("one second") << 1;
        QTest::newRow("ten seconds") << 10;
    }
    void oneSourceGetsItsBudgetAndNoMore()
    {
        QFETCH(int, seconds);
        ReplyBudget budget(clock());
        MessageCapture log;
        const qint64 sent = flood(budget, v4(1), seconds);
        const qint64 allowed = ReplyBudget::kBurstBytes + ReplyBudget::kBytesPerSecond * seconds;
        QVERIFY2(sent <= allowed, qPrintable(QString::number(sent)));
        // Not starved either: the bucket's rate goes out.
        QVERIFY2(sent >= allowed - 2 * kStatus - ReplyBudget::kBurstBytes,
            qPrintable(QString::number(sent)));
        QCOMPARE(budget.dropped(), 1000 * seconds - sent / kStatus);
        QCOMPARE(budget.droppedFor(v4(1)), budget.dropped());
        // Another source is answered as if nothing happened.
        for (int i = 0; i < 20; ++i)
            QVERIFY(budget.allow(v4(2), kStatus, kRequest));
        QCOMPARE(budget.droppedFor(v4(2)), 0);
        QCOMPARE(log.countContaining("replies to 10.0.0.1 exceed"), 1);
    }

    void repliesNoLargerThanTheRequestAlwaysGo()
    {
        ReplyBudget budget(clock());
        flood(budget, v4(1), 1);
        const qint64 dropped = budget.dropped();
        QVERIFY(dropped > 0);
        for (int i = 0; i < 100; ++i) {
            QVERIFY(budget.allow(v4(1), 4, kRequest)); // BUSY
            QVERIFY(budget.allow(v4(1), 25, 70000)); // DATAGRAM TOO LARGE
        }
        QVERIFY(!budget.allow(v4(1), kStatus, kRequest));
        QCOMPARE(budget.dropped(), dropped + 1);
    }

    void theLargestReplyStillGoesOnceTheBucketIsFull()
    {
        ReplyBudget budget(clock());
        QVERIFY(budget.allow(v4(1), 65507, kRequest));
        QVERIFY(!budget.allow(v4(1), 65507, kRequest));
        m_now += 1000;
        QVERIFY(budget.allow(v4(1), 65507, kRequest));
        // An idle day refills to the burst, not beyond.
        m_now += 24LL * 3600 * 1000;
        QVERIFY(budget.allow(v4(1), 65507, kRequest));
        QVERIFY(!budget.allow(v4(1), 65507, kRequest));
    }

    void oneLogLinePerSourceAndMinute()
    {
        ReplyBudget budget(clock());
        MessageCapture log;
        flood(budget, v4(1), 30);
        QCOMPARE(log.countContaining("replies to 10.0.0.1 exceed"), 1);
        flood(budget, v4(1), 29);
        QCOMPARE(log.countContaining("replies to 10.0.0.1 exceed"), 1);
        flood(budget, v4(1), 2);
        QCOMPARE(log.countContaining("replies to 10.0.0.1 exceed"), 2);
        // The second line counts what the first minute dropped after the first.
        QVERIFY(log.messages().last().text.contains(" dropped since the last report"));
        QVERIFY(!log.messages().last().text.contains("; 1 dropped"));
    }

    void anIpv4SenderSeenAsMappedIpv6IsOneSource()
    {
        ReplyBudget budget(clock());
        flood(budget, QHostAddress("10.0.0.7"), 1);
        QVERIFY(!budget.allow(QHostAddress("::ffff:10.0.0.7"), kStatus, kRequest));
        QCOMPARE(budget.sourceCount(), 1);
    }

    void forgedSendersCannotGrowTheTable()
    {
        ReplyBudget budget(clock());
        MessageCapture log;
        // 100,000 senders in one second, each with one big reply.
        qint64 sentToNew = 0;
        for (quint32 n = 0; n < 100000; ++n) {
            if (n % 100 == 0)
                ++m_now;
            const bool sent = budget.allow(v4(n), kStatus, kRequest);
            if (n >= quint32(ReplyBudget::kMaxSources))
                sentToNew += sent ? kStatus : 0;
        }
        QCOMPARE(budget.sourceCount(), ReplyBudget::kMaxSources);
        // Those beyond the table share one bucket.
        QVERIFY2(sentToNew <= ReplyBudget::kBurstBytes + ReplyBudget::kBytesPerSecond,
            qPrintable(QString::number(sentToNew)));
        QCOMPARE(log.countContaining("new sources beyond 1024"), 1);

        // Once the known ones are idle they make room for real ones again.
        m_now += 2000;
        QVERIFY(budget.allow(QHostAddress("192.0.2.1"), kStatus, kRequest));
        QVERIFY(budget.sourceCount() <= ReplyBudget::kMaxSources);
        QCOMPARE(budget.droppedFor(QHostAddress("192.0.2.1")), 0);
        QVERIFY(budget.allow(QHostAddress("192.0.2.1"), kStatus, kRequest));
    }
};

ORVIX_TEST_MAIN_APP(TestReplyBudget, QCoreApplication)
#include "tst_ReplyBudget.moc"
