#include "TestGuard.h"

#include "foundation/LogThrottle.h"

#include <QTest>

// One line of a kind a minute, with the count of what was held back: the
// first occurrence is written at once, a steady flood costs a line a minute
// and loses no count, and a flood that stops is still summed up once its
// minute is over.
class TestLogThrottle : public QObject
{
    Q_OBJECT

private slots:
    void aKindIsWrittenOnceAMinuteWithItsCount_data();
    void aKindIsWrittenOnceAMinuteWithItsCount();
};

// A script of "ms:o" (one occurrence) and "ms:s" (the summary timer looks)
// steps; the result lists what was written, as "ms:line N" or "ms:summary N"
// with N the count held back that the line tells.
void TestLogThrottle::aKindIsWrittenOnceAMinuteWithItsCount_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("one") << QStringList { "0:o" } << QStringList { "0:line 0" };
    QTest::newRow("repeats within the minute are counted") << QStringList { "0:o", "1:o", "30000:o",
        "59999:o", "60000:o" } << QStringList { "0:line 0", "60000:line 3" };
    QTest::newRow("after a quiet minute, no count to tell")
        << QStringList { "0:o", "70000:o" } << QStringList { "0:line 0", "70000:line 0" };
    QTest::newRow("a flood that stops is summed up once its minute is over")
        << QStringList { "0:o", "5:o", "9:o", "59999:s", "60000:s", "60001:o" }
        << QStringList { "0:line 0", "60000:summary 2" };
    QTest::newRow("the summary is the minute's line")
        << QStringList { "0:o", "1:o", "60000:s", "60001:o", "119999:o", "120000:s", "120001:s" }
        << QStringList { "0:line 0", "60000:summary 1", "120000:summary 2" };
    QTest::newRow("nothing held back, no summary")
        << QStringList { "0:o", "60000:s", "120000:s" } << QStringList { "0:line 0" };
    QStringList flood { "0:o" };
    for (int ms = 1; ms < 180000; ms += 7)
        flood << QStringLiteral("%1:o").arg(ms);
    QTest::newRow("a flood of three minutes")
        << flood << QStringList { "0:line 0", "60005:line 8572", "120009:line 8571" };
}

void TestLogThrottle::aKindIsWrittenOnceAMinuteWithItsCount()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, written);
    qint64 now = 0;
    LogThrottle throttle(LogThrottle::kMinuteMs, [&now] { return now; });
    QStringList got;
    qint64 occurrences = 0;
    for (const QString &step : std::as_const(steps)) {
        now = step.section(QLatin1Char(':'), 0, 0).toLongLong();
        qint64 heldBack = -1;
        if (step.endsWith(QLatin1String(":o"))) {
            ++occurrences;
            if (throttle.admit(&heldBack))
                got << QStringLiteral("%1:line %2").arg(now).arg(heldBack);
        } else if (throttle.summaryDue(&heldBack)) {
            got << QStringLiteral("%1:summary %2").arg(now).arg(heldBack);
        }
        // The timer that asks for the summary is never told to wait past it.
        if (throttle.heldBack() > 0)
            QVERIFY(throttle.msUntilSummary() >= 0
                && throttle.msUntilSummary() <= LogThrottle::kMinuteMs);
        else
            QCOMPARE(throttle.msUntilSummary(), qint64(-1));
    }
    QCOMPARE(got, written);
    QCOMPARE(throttle.occurrences(), occurrences);
}

ORVIX_TEST_MAIN_APP(TestLogThrottle, QCoreApplication)
#include "tst_LogThrottle.moc"
