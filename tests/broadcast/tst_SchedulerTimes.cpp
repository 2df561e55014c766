/*
 * Checks the calculation of a schedule's next occurrence against a table of fixed moments, and the
 * JSON form of a local time. The table's rows carry the schedule, a reference moment and the
 * expected result as text with a UTC offset, so an hour that the clock shows twice stays
 * unambiguous. The setup first makes sure of the Berlin zone, since the expected times depend on
 * its offsets. One shared body then parses the reference, asks for the next occurrence and
 * compares moment and offset.
 */
#include "TestGuard.h"

#include "broadcast/SchedulerTimes.h"

#include <QtTest>

// When a schedule next occurs, in Berlin local time (the test runs with
// TZ=Europe/Berlin for its daylight-saving days), and how an occurrence is
// written for the schedule status.
class TestSchedulerTimes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nextOccurrence_data();
    void nextOccurrence();
    void localTimeObjectHasNoFractionAndTheSameMoment();
};

namespace {

// Parsing text with an offset gives a time fixed to that offset; the conversion keeps the moment
// and makes it local time, which is what the calculation is handed. Thus 02:10+01:00 on 26 October
// 2025 stays the second 02:10 of that night.
QDateTime at(const QString &isoWithOffset)
{
    const QDateTime t = QDateTime::fromString(isoWithOffset, Qt::ISODateWithMs);
    return t.toLocalTime();
}

} // namespace

void TestSchedulerTimes::initTestCase()
{
    // A winter and a summer day are both needed: a zone fixed at one hour ahead would pass January
    // and fail July. A failure here makes QtTest skip the table.
    QVERIFY2(QDateTime(QDate(2025, 1, 15), QTime(12, 0)).offsetFromUtc() == 3600
            && QDateTime(QDate(2025, 7, 15), QTime(12, 0)).offsetFromUtc() == 7200,
        "the test needs TZ=Europe/Berlin");
}

void TestSchedulerTimes::nextOccurrence_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<int>("dayOfMonth");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("expected"); // empty: none

    // A real date rather than an empty one, so a daily, weekly or monthly result that wrongly took
    // it in would land in 2000 and fail.
    const QDate noDate(2000, 1, 1);
    const QTime eight(8, 0);
    QTest::newRow("daily before the time")
        << 0 << 0 << 1 << noDate << eight << "2025-06-10T07:59:59.999+02:00"
        << "2025-06-10T08:00:00+02:00";
    // Daily counts the reference itself: a candidate equal to it is still today, and one
    // millisecond later it is tomorrow.
    QTest::newRow("daily exactly at the time is today")
        << 0 << 0 << 1 << noDate << eight << "2025-06-10T08:00:00+02:00"
        << "2025-06-10T08:00:00+02:00";
    QTest::newRow("daily a millisecond after is tomorrow")
        << 0 << 0 << 1 << noDate << eight << "2025-06-10T08:00:00.001+02:00"
        << "2025-06-11T08:00:00+02:00";
    QTest::newRow("daily across the year's end")
        << 0 << 0 << 1 << noDate << eight << "2025-12-31T20:00:00+01:00"
        << "2026-01-01T08:00:00+01:00";

    // 2025-06-11 is a Wednesday.
    const QString wednesdayNoon = "2025-06-11T12:00:00+02:00";
    // Indexed by day of the week with Monday as 0. On Wednesday 11 June at noon, 10:00 has passed,
    // so index 2 gives the 18th, while Thursday, index 3, is the 12th and Monday, index 0, the
    // 16th.
    const char *const days[] = { "16", "17", "18", "12", "13", "14", "15" };
    for (int dow = 0; dow < 7; ++dow)
        QTest::addRow("weekly day %d from a Wednesday noon", dow)
            << 1 << dow << 1 << noDate << QTime(10, 0) << wednesdayNoon
            << QStringLiteral("2025-06-%1T10:00:00+02:00").arg(days[dow]);
    QTest::newRow("weekly Wednesday before its time is today")
        << 1 << 2 << 1 << noDate << QTime(10, 0) << "2025-06-11T09:00:00+02:00"
        << "2025-06-11T10:00:00+02:00";
    QTest::newRow("weekly Sunday from Sunday after the time is next week")
        << 1 << 6 << 1 << noDate << QTime(10, 0) << "2025-06-15T11:00:00+02:00"
        << "2025-06-22T10:00:00+02:00";
    QTest::newRow("weekly Monday from Sunday crosses the week's end")
        << 1 << 0 << 1 << noDate << QTime(10, 0) << "2025-06-15T11:00:00+02:00"
        << "2025-06-16T10:00:00+02:00";
    QTest::newRow("weekly Thursday across the year's end")
        << 1 << 3 << 1 << noDate << QTime(10, 0) << "2025-12-31T12:00:00+01:00"
        << "2026-01-01T10:00:00+01:00";

    // April has no 31st; the month is passed over, not shortened to the 30th.
    QTest::newRow("monthly 31 from 15 April is 31 May")
        << 2 << 0 << 31 << noDate << QTime(10, 0) << "2025-04-15T12:00:00+02:00"
        << "2025-05-31T10:00:00+02:00";
    // Monthly differs from daily at equality: the candidate must lie after the reference, so noon
    // on 15 April moves to 15 May.
    QTest::newRow("monthly exactly at the candidate is next month")
        << 2 << 0 << 15 << noDate << QTime(12, 0) << "2025-04-15T12:00:00+02:00"
        << "2025-05-15T12:00:00+02:00";
    QTest::newRow("monthly before the candidate is this month")
        << 2 << 0 << 15 << noDate << QTime(12, 0) << "2025-04-15T11:59:59+02:00"
        << "2025-04-15T12:00:00+02:00";
    QTest::newRow("monthly 29 skips a short February")
        << 2 << 0 << 29 << noDate << QTime(10, 0) << "2025-01-30T12:00:00+01:00"
        << "2025-03-29T10:00:00+01:00";
    QTest::newRow("monthly 31 across the year's end")
        << 2 << 0 << 31 << noDate << QTime(10, 0) << "2025-12-31T23:00:00+01:00"
        << "2026-01-31T10:00:00+01:00";
    // Days outside 1 to 31 fit no month, so the answer is an invalid time, not the nearest real
    // day.
    QTest::newRow("monthly day 0 has none")
        << 2 << 0 << 0 << noDate << QTime(10, 0) << "2025-04-15T12:00:00+02:00"
        << "";
    QTest::newRow("monthly day -1 has none")
        << 2 << 0 << -1 << noDate << QTime(10, 0) << "2025-04-15T12:00:00+02:00"
        << "";
    QTest::newRow("monthly day 32 has none")
        << 2 << 0 << 32 << noDate << QTime(10, 0) << "2025-04-15T12:00:00+02:00"
        << "";

    // Once ignores the reference: the result is the given date and time even if that is already
    // past.
    QTest::newRow("once in the past is still its date")
        << 3 << 0 << 1 << QDate(2025, 1, 1) << QTime(10, 0) << "2025-06-01T12:00:00+02:00"
        << "2025-01-01T10:00:00+01:00";
    QTest::newRow("once in the future")
        << 3 << 0 << 1 << QDate(2025, 12, 24) << QTime(18, 0) << "2025-06-01T12:00:00+02:00"
        << "2025-12-24T18:00:00+01:00";
    QTest::newRow("an unknown interval counts as once")
        << 7 << 0 << 1 << QDate(2025, 12, 24) << QTime(18, 0) << "2025-06-01T12:00:00+02:00"
        << "2025-12-24T18:00:00+01:00";
    QTest::newRow("once without a valid date has none")
        << 3 << 0 << 1 << QDate() << QTime(18, 0) << "2025-06-01T12:00:00+02:00"
        << "";
    QTest::newRow("daily without a valid time has none")
        << 0 << 0 << 1 << noDate << QTime() << "2025-06-01T12:00:00+02:00"
        << "";

    // Berlin 2025: 02:00 becomes 03:00 on 30 March; 03:00 becomes 02:00 on 26 October.
    const QTime halfPastTwo(2, 30);
    // 02:30 does not exist on 30 March. The day is dropped, not moved to 03:30, and a weekly or
    // monthly schedule then waits for its candidate in the next week or month.
    QTest::newRow("daily in the spring gap skips to the next day")
        << 0 << 0 << 1 << noDate << halfPastTwo << "2025-03-30T01:00:00+01:00"
        << "2025-03-31T02:30:00+02:00";
    QTest::newRow("daily after the time the day before the gap")
        << 0 << 0 << 1 << noDate << halfPastTwo << "2025-03-29T03:00:00+01:00"
        << "2025-03-31T02:30:00+02:00";
    QTest::newRow("weekly on the gap's Sunday is the next Sunday")
        << 1 << 6 << 1 << noDate << halfPastTwo << "2025-03-29T12:00:00+01:00"
        << "2025-04-06T02:30:00+02:00";
    QTest::newRow("monthly on the gap's day is the next month")
        << 2 << 0 << 30 << noDate << halfPastTwo << "2025-03-01T12:00:00+01:00"
        << "2025-04-30T02:30:00+02:00";
    QTest::newRow("once in the gap has none")
        << 3 << 0 << 1 << QDate(2025, 3, 30) << halfPastTwo << "2025-03-01T12:00:00+01:00"
        << "";
    QTest::newRow("daily in the autumn hour is its first showing")
        << 0 << 0 << 1 << noDate << halfPastTwo << "2025-10-26T01:00:00+02:00"
        << "2025-10-26T02:30:00+02:00";
    // At 02:45 summer time the second 02:30 is still 45 minutes ahead, but only the first showing
    // counts, so the answer is the next day.
    QTest::newRow("daily between the two showings is tomorrow")
        << 0 << 0 << 1 << noDate << halfPastTwo << "2025-10-26T02:45:00+02:00"
        << "2025-10-27T02:30:00+01:00";
    QTest::newRow("daily during the repeated hour is tomorrow")
        << 0 << 0 << 1 << noDate << halfPastTwo << "2025-10-26T02:10:00+01:00"
        << "2025-10-27T02:30:00+01:00";
    QTest::newRow("once in the autumn hour is its first showing")
        << 3 << 0 << 1 << QDate(2025, 10, 26) << halfPastTwo << "2025-10-01T12:00:00+02:00"
        << "2025-10-26T02:30:00+02:00";
}

void TestSchedulerTimes::nextOccurrence()
{
    QFETCH(int, interval);
    QFETCH(int, dayOfWeek);
    QFETCH(int, dayOfMonth);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, reference);
    QFETCH(QString, expected);

    const QDateTime next
        = nextSchedulerDateTime(interval, dayOfWeek, dayOfMonth, date, time, at(reference));
    if (expected.isEmpty()) {
        QVERIFY2(!next.isValid(), qPrintable(next.toString(Qt::ISODate)));
        return;
    }
    QVERIFY(next.isValid());
    QCOMPARE(next.timeSpec(), Qt::LocalTime);
    // Local time prints without an offset in ISO form; the conversion adds it, which is what tells
    // 02:30+02:00 from 02:30+01:00.
    QCOMPARE(next.toOffsetFromUtc(next.offsetFromUtc()).toString(Qt::ISODate), expected);
}

void TestSchedulerTimes::localTimeObjectHasNoFractionAndTheSameMoment()
{
    // The quarter second must vanish from the text but stay in the milliseconds, on a day whose
    // offset changed a few hours earlier.
    const QDateTime t = at("2025-03-30T07:00:00.250+02:00");
    const QJsonObject object = localTimeJson(t);
    QCOMPARE(object.keys(), QStringList({ "local", "ms" }));
    QCOMPARE(object.value("local").toString(), QString("2025-03-30T07:00:00"));
    QCOMPARE(object.value("ms").toDouble(), double(t.toMSecsSinceEpoch()));
}

ORVIX_TEST_MAIN_APP(TestSchedulerTimes, QCoreApplication)
#include "tst_SchedulerTimes.moc"
