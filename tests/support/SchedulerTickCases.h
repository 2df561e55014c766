/*
 * Fills Qt Test data tables for schedule tests and builds the schedules, local times and note
 * texts that go with them. addTickCases() pairs a schedule's settings with moments in time order
 * and the result expected at each, while addDocumentKeyCases() pairs an action and interval with
 * the sorted key names expected for the schedule from documentKeySchedule(). Both add functions
 * belong in a test's data function, because they write to the table of the test being prepared.
 * The tick strings are meant to go through local(), so their outcome depends on the time zone of
 * the process.
 */
#pragma once

#include "settings/SettingsManager.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTime>
#include <QtTest>

// The schedule cases run both by the scheduler service alone and through the
// main window, so the two levels are held to the same times and keys. The
// test runs with TZ=Europe/Berlin; the schedule's action and interval are the
// settings' numbers.
namespace SchedulerTickCases {

using Scheduler = SettingsManager::SchedulerSettings;

// Text without an offset is taken as local time and passes unchanged; text with one is converted.
// In Berlin 2025-10-26T02:30:00+02:00 and 2025-10-26T02:30:00+01:00 both read 02:30 but lie an
// hour apart.
inline QDateTime local(const QString &iso)
{
    // With an offset it names one of the two showings of an autumn hour.
    return QDateTime::fromString(iso, Qt::ISODateWithMs).toLocalTime();
}

// Enabled, for all stations, with no streaming of its own.
inline Scheduler schedule(
    const QString &name, int action, int interval, QTime time, QTime stopTime = QTime(1, 0))
{
    // dayOfWeek, dayOfMonth and date keep their defaults here, so a weekly, monthly or one-time
    // schedule needs them set by the caller.
    Scheduler s;
    s.name = name;
    s.schedulerAction = action;
    s.schedulerInterval = interval;
    s.time = time;
    s.stopTime = stopTime;
    s.isEnabled = true;
    s.allStreamers = true;
    s.withStreaming = false;
    s.withStreamingStart = false;
    s.withStreamingStop = false;
    return s;
}

// The note of a station or recording waiting for a start at that local time.
inline QString scheduledFor(const QString &localIso)
{
    // The date part follows the system locale, so the expected text varies with the machine; the
    // time part is fixed to 24 hours. With a short format of dd.MM.yy, 2025-06-10T08:00:00 gives
    // "Scheduled for: 10.06.25 08:00:00".
    const QLocale locale = QLocale::system();
    return QStringLiteral("Scheduled for: ")
        + locale.toString(local(localIso),
            locale.dateFormat(QLocale::ShortFormat) + QStringLiteral(" HH:mm:ss"));
}

// Columns action, interval, time, stopTime, dayOfWeek, dayOfMonth, date and
// ticks, one row a schedule.
inline void addTickCases()
{
    // 0 and 1 start and stop streaming, 2 and 3 recording, 4 and 5 a show; 6, 7 and 8 do both for
    // streaming, recording and show. Each row must stream its cells in the order of these columns
    // and with exactly these types.
    QTest::addColumn<int>("action");
    // 0 is daily, 1 weekly, 2 monthly and 3 once.
    QTest::addColumn<int>("interval");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QTime>("stopTime");
    // Counts from 0 for Monday: 4 goes with Friday 2025-06-13 and 6 with Sunday 2025-06-15.
    // QDate::dayOfWeek() counts from 1, so the two differ by one.
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<int>("dayOfMonth");
    QTest::addColumn<QDate>("date");
    // Each tick: local time, then what it runs: "-", "start" or "stop".
    QTest::addColumn<QStringList>("ticks");

    // Filler for actions 0 to 5, which have a single time.
    const QTime none(1, 0);
    // Filler for the intervals other than 3, which do not go by a date.
    const QDate noDate(2000, 1, 1);
    // The tick at 08:00:00.500 is still in the due second and must not start again; the one at
    // 08:00:00.200 next day shows that a tick need not hit the second exactly.
    QTest::newRow("start streaming daily: once in its second, again the next day")
        << 0 << 0 << QTime(8, 0) << none << 0 << 1 << noDate
        << QStringList { "2025-06-10T07:59:59.500 -", "2025-06-10T08:00:00.000 start",
               "2025-06-10T08:00:00.500 -", "2025-06-10T08:00:01.000 -",
               "2025-06-11T08:00:00.200 start" };
    // The two 02:30 ticks are 00:30 and 01:30 UTC. Comparing clock times alone would fire at both,
    // so the first run has to count for the whole date.
    QTest::newRow("start streaming daily in the repeated autumn hour fires once")
        << 0 << 0 << QTime(2, 30) << none << 0 << 1 << noDate
        << QStringList { "2025-10-26T02:30:00+02:00 start", "2025-10-26T02:30:00+01:00 -",
               "2025-10-27T02:30:00+01:00 start" };
    // The clock jumps from 02:00 to 03:00 on this date, so 02:30 never comes, and no start is made
    // up for at 03:30.
    QTest::newRow("start streaming daily in the spring gap is missed that day")
        << 0 << 0 << QTime(2, 30) << none << 0 << 1 << noDate
        << QStringList { "2025-03-30T03:30:00+02:00 -", "2025-03-31T02:30:00+02:00 start" };
    QTest::newRow("stop streaming daily")
        << 1 << 0 << QTime(9, 0) << none << 0 << 1 << noDate
        << QStringList { "2025-06-10T09:00:00.000 stop", "2025-06-10T09:00:00.500 -",
               "2025-06-11T09:00:00.000 stop" };
    QTest::newRow("start streaming weekly on Sunday")
        << 0 << 1 << QTime(10, 0) << none << 6 << 1 << noDate
        << QStringList { "2025-06-14T10:00:00 -", "2025-06-15T10:00:00 start",
               "2025-06-16T10:00:00 -" };
    // June has no 31st: the run is neither pulled back to 30 June nor pushed on to 1 July.
    QTest::newRow("start streaming monthly on the 31st")
        << 0 << 2 << QTime(10, 0) << none << 0 << 31 << noDate
        << QStringList { "2025-05-31T10:00:00 start", "2025-06-30T10:00:00 -",
               "2025-07-01T10:00:00 -", "2025-07-31T10:00:00 start" };
    QTest::newRow("start streaming once in the future")
        << 0 << 3 << QTime(12, 0) << none << 0 << 1 << QDate(2025, 6, 20)
        << QStringList { "2025-06-19T12:00:00 -", "2025-06-20T12:00:00 start",
               "2025-06-21T12:00:00 -" };
    QTest::newRow("start streaming once in the past")
        << 0 << 3 << QTime(10, 0) << none << 0 << 1 << QDate(2025, 1, 1)
        << QStringList { "2025-06-10T10:00:00 -" };
    QTest::newRow("start/stop streaming daily across midnight")
        << 6 << 0 << QTime(22, 0) << QTime(2, 0) << 0 << 1 << noDate
        << QStringList { "2025-06-10T22:00:00 start", "2025-06-10T22:00:00.500 -",
               "2025-06-11T02:00:00 stop", "2025-06-11T02:00:00.500 -" };
    // A stop time earlier than the start belongs to the following day. Friday 02:00 therefore
    // stops nothing, and Saturday 02:00 does.
    QTest::newRow("start/stop streaming weekly Friday 22:00 stops Saturday")
        << 6 << 1 << QTime(22, 0) << QTime(2, 0) << 4 << 1 << noDate
        << QStringList { "2025-06-13T02:00:00 -", "2025-06-13T22:00:00 start",
               "2025-06-14T02:00:00 stop", "2025-06-14T22:00:00 -", "2025-06-15T02:00:00 -" };
    // The stop day wraps round the week: the day after 6 is 0, not 7.
    QTest::newRow("start/stop streaming weekly Sunday 22:00 stops Monday")
        << 6 << 1 << QTime(22, 0) << QTime(2, 0) << 6 << 1 << noDate
        << QStringList { "2025-06-15T02:00:00 -", "2025-06-15T22:00:00 start",
               "2025-06-16T02:00:00 stop" };
    // A stop time later than the start stays on the chosen day, so Saturday 23:00 does nothing.
    QTest::newRow("start/stop streaming weekly within the day")
        << 6 << 1 << QTime(20, 0) << QTime(23, 0) << 4 << 1 << noDate
        << QStringList { "2025-06-13T20:00:00 start", "2025-06-13T23:00:00 stop",
               "2025-06-14T23:00:00 -" };
    // Equal times count like an earlier stop time: the stop moves to the next day, here Saturday
    // noon.
    QTest::newRow("start/stop streaming weekly with equal times stops the next day")
        << 6 << 1 << QTime(12, 0) << QTime(12, 0) << 4 << 1 << noDate
        << QStringList { "2025-06-13T12:00:00 start", "2025-06-14T12:00:00 stop" };
    // Daily, the stop of one day and the start of the next fall on the same second; the start wins
    // and no stop is expected.
    QTest::newRow("start/stop streaming daily with equal times runs on")
        << 6 << 0 << QTime(12, 0) << QTime(12, 0) << 0 << 1 << noDate
        << QStringList { "2025-06-13T12:00:00 start", "2025-06-14T12:00:00 start" };
    // The stop follows the calendar, not an earlier start tick: 1 July follows 30 June and gives
    // nothing, while 1 August follows a 31st and stops although the row has no tick on 31 July.
    QTest::newRow("start/stop streaming monthly 31st 23:00 stops on the 1st")
        << 6 << 2 << QTime(23, 0) << QTime(1, 0) << 0 << 31 << noDate
        << QStringList { "2025-05-31T01:00:00 -", "2025-05-31T23:00:00 start",
               "2025-06-01T01:00:00 stop", "2025-07-01T01:00:00 -", "2025-08-01T01:00:00 stop" };
    // The stop falls on 21 June, the day after the schedule's only date, so the schedule must stay
    // in force past that date.
    QTest::newRow("start/stop streaming once across midnight")
        << 6 << 3 << QTime(22, 0) << QTime(2, 0) << 0 << 1 << QDate(2025, 6, 20)
        << QStringList { "2025-06-20T02:00:00 -", "2025-06-20T22:00:00 start",
               "2025-06-21T02:00:00 stop" };
    QTest::newRow("start recording daily")
        << 2 << 0 << QTime(8, 0) << none << 0 << 1 << noDate
        << QStringList { "2025-06-10T08:00:00 start", "2025-06-10T08:00:01 -" };
    QTest::newRow("stop recording weekly")
        << 3 << 1 << QTime(9, 0) << none << 1 << 1 << noDate
        << QStringList { "2025-06-10T09:00:00 stop", "2025-06-11T09:00:00 -" };
    QTest::newRow("start/stop recording monthly 31st 23:00 stops on the 1st")
        << 7 << 2 << QTime(23, 0) << QTime(1, 0) << 0 << 31 << noDate
        << QStringList { "2025-05-31T23:00:00 start", "2025-06-01T01:00:00 stop",
               "2025-07-01T01:00:00 -" };
    QTest::newRow("start show daily")
        << 4 << 0 << QTime(8, 0) << none << 0 << 1 << noDate
        << QStringList { "2025-06-10T08:00:00 start", "2025-06-10T08:00:00.500 -",
               "2025-06-11T08:00:00 start" };
    QTest::newRow("stop show daily")
        << 5 << 0 << QTime(9, 0) << none << 0 << 1 << noDate
        << QStringList { "2025-06-10T09:00:00 stop", "2025-06-10T09:00:00.500 -" };
    QTest::newRow("start/stop show weekly Friday 22:00 stops Saturday")
        << 8 << 1 << QTime(22, 0) << QTime(2, 0) << 4 << 1 << noDate
        << QStringList { "2025-06-13T22:00:00 start", "2025-06-14T02:00:00 stop",
               "2025-06-14T22:00:00 -" };
}

// The schedule of a document key case: every field set, disabled, stations
// A and B, Friday, the 12th, 2025-07-01, 08:00 until 09:00.
inline Scheduler documentKeySchedule(int action, int interval, bool allStations)
{
    // schedule() returns an enabled schedule for all stations without streaming; the lines below
    // override that.
    Scheduler s = schedule(QStringLiteral("Keys"), action, interval, QTime(8, 0), QTime(9, 0));
    s.allStreamers = allStations;
    s.streamerList = { "A", "B" };
    s.withStreaming = s.withStreamingStart = true;
    s.useSpecificShowFile = true;
    s.showFilePath = QStringLiteral("shows/Morning.show.orvixshow");
    s.dayOfWeek = 4;
    s.dayOfMonth = 12;
    s.date = QDate(2025, 7, 1);
    s.isEnabled = false;
    return s;
}

// Columns action, interval, allStations, actionWord and keys: the keys of a
// schedule's entry in the schedule document, for a schedule with every field set.
inline void addDocumentKeyCases()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("allStations");
    QTest::addColumn<QString>("actionWord");
    QTest::addColumn<QStringList>("keys");

    // Expected in every row, whatever the action and interval; "next" is there even though the
    // schedule is disabled.
    const QStringList base { "action", "connects", "disconnects", "enabled", "index", "interval",
        "name", "next", "time" };
    // Sorts so that a row can be compared with an equally sorted key list, whatever order the
    // extras are written in. with({ "date" }) gives action, connects, date, disconnects, enabled
    // and so on.
    auto with = [&base](QStringList more) {
        more += base;
        more.sort();
        return more;
    };
    // Station names are listed only when allStations is false; the next row has the flag alone.
    QTest::newRow("start streaming daily, some stations")
        << 0 << 0 << false << "startStreaming" << with({ "allStations", "stations" });
    QTest::newRow("stop streaming weekly, all stations")
        << 1 << 1 << true << "stopStreaming" << with({ "allStations", "dayOfWeek" });
    // Recording actions carry no station keys, although the schedule has stations set.
    QTest::newRow("start recording monthly")
        << 2 << 2 << false << "startRecording" << with({ "dayOfMonth" });
    QTest::newRow("stop recording once") << 3 << 3 << false << "stopRecording" << with({ "date" });
    QTest::newRow("start show with streaming and a file")
        << 4 << 0 << false << "startShow" << with({ "allStations", "stations", "show" });
    // No "show" key for a plain stop, although the schedule names a show file.
    QTest::newRow("stop show with streaming")
        << 5 << 0 << true << "stopShow" << with({ "allStations" });
    // Only the combined actions 6 to 8 have "stopTime"; the interval adds its own day or date key.
    QTest::newRow("start and stop streaming once")
        << 6 << 3 << false << "startAndStopStreaming"
        << with({ "allStations", "date", "stations", "stopTime" });
    QTest::newRow("start and stop recording weekly")
        << 7 << 1 << false << "startAndStopRecording" << with({ "dayOfWeek", "stopTime" });
    QTest::newRow("start and stop show monthly")
        << 8 << 2 << true << "startAndStopShow"
        << with({ "allStations", "dayOfMonth", "show", "stopTime" });
}

} // namespace SchedulerTickCases
