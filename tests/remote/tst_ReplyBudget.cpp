// The per-source reply budget of the UDP command server on a clock the test
// moves: what one source may receive, replies that amplify nothing, the log
// pace, a table that forged senders cannot grow without bound, and the total
// that many forged senders share.

#include "remote/ReplyBudget.h"

#include "MessageCapture.h"
#include "TestGuard.h"

#include <QtTest>

#include <numeric>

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
        qint64 sent = 0;
        for (quint32 n = 0; n < 100000; ++n) {
            if (n % 100 == 0)
                ++m_now;
            sent += budget.allow(v4(n), kStatus, kRequest) ? kStatus : 0;
        }
        QCOMPARE(budget.sourceCount(), ReplyBudget::kMaxSources);
        // A table entry each would give every one its own burst: the total
        // holds them all to one second of its rate and its burst.
        QVERIFY2(sent <= ReplyBudget::kTotalBurstBytes + ReplyBudget::kTotalBytesPerSecond,
            qPrintable(QString::number(sent)));
        QCOMPARE(log.countContaining("replies to all sources together exceed"), 1);

        // Once the known ones are idle they make room for real ones again.
        m_now += 2000;
        QVERIFY(budget.allow(QHostAddress("192.0.2.1"), kStatus, kRequest));
        QVERIFY(budget.sourceCount() <= ReplyBudget::kMaxSources);
        QCOMPARE(budget.droppedFor(QHostAddress("192.0.2.1")), 0);
        QVERIFY(budget.allow(QHostAddress("192.0.2.1"), kStatus, kRequest));
    }

    // Forged senders, each asking for a status document at a steady pace: the
    // clock moves through the seconds in even steps, every source sending once
    // a step.
    void manyForgedSourcesShareTheTotal_data()
    {
        QTest::addColumn<int>("sources");
        QTest::addColumn<int>("perSecond");
        QTest::newRow("1,024 sources at 16 a second") << 1024 << 16;
        QTest::newRow("4,096 sources at 4 a second") << 4096 << 4;
        QTest::newRow("64 sources at 200 a second") << 64 << 200;
    }
    void manyForgedSourcesShareTheTotal()
    {
        QFETCH(int, sources);
        QFETCH(int, perSecond);
        constexpr int kSeconds = 10;
        ReplyBudget budget(clock());
        MessageCapture log;
        const qint64 start = m_now;
        QList<qint64> perSecondSent(kSeconds, 0);
        for (int step = 0; step < kSeconds * perSecond; ++step) {
            m_now = start + qint64(step) * 1000 / perSecond;
            for (int n = 0; n < sources; ++n) {
                if (budget.allow(v4(quint32(n)), kStatus, kRequest))
                    perSecondSent[int((m_now - start) / 1000)] += kStatus;
            }
        }
        const qint64 sent = std::accumulate(perSecondSent.cbegin(), perSecondSent.cend(), qint64(0));
        QVERIFY2(sent <= ReplyBudget::kTotalBurstBytes + ReplyBudget::kTotalBytesPerSecond * kSeconds,
            qPrintable(QString::number(sent)));
        // After the first second's burst no second holds more than the rate
        // (and the rest of the burst, less than one reply, carried over).
        for (int second = 1; second < kSeconds; ++second)
            QVERIFY2(perSecondSent.at(second) < ReplyBudget::kTotalBytesPerSecond + kStatus,
                qPrintable(QStringLiteral("second %1: %2").arg(second).arg(perSecondSent.at(second))));
        // The total is what limits here, and it is handed out, not wasted.
        QVERIFY2(sent >= ReplyBudget::kTotalBytesPerSecond * (kSeconds - 1),
            qPrintable(QString::number(sent)));
        QVERIFY(budget.droppedOverTotal() > 0);
        QCOMPARE(log.countContaining("replies to all sources together exceed 1048576"), 1);

        // Replies no larger than their request still go to everyone.
        for (int n = 0; n < sources; ++n)
            QVERIFY(budget.allow(v4(quint32(n)), 4, kRequest));
    }

    void aDropOverTheTotalCostsTheSourceNothing()
    {
        ReplyBudget budget(clock());
        // Spend the total through many sources within one millisecond.
        quint32 n = 0;
        while (budget.allow(v4(n), kStatus, kRequest))
            ++n;
        QCOMPARE(qint64(n), ReplyBudget::kTotalBurstBytes / kStatus);
        // The first one refused.
        const QHostAddress late = v4(n);
        QCOMPARE(budget.droppedFor(late), 1);
        QCOMPARE(budget.droppedOverTotal(), 1);
        // Once the total has refilled, the late source has its whole burst.
        m_now += 1000;
        qint64 sent = 0;
        while (budget.allow(late, kStatus, kRequest))
            sent += kStatus;
        QCOMPARE(sent, ReplyBudget::kBurstBytes / kStatus * kStatus);
    }
};

ORVIX_TEST_MAIN_APP(TestReplyBudget, QCoreApplication)
#include "tst_ReplyBudget.moc"
