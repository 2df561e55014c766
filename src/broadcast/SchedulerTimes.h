#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QTime>

// Times of the schedules, shared by the scheduler tick and the schedule
// status reply. Free functions without state; any thread, though both users
// run on the GUI thread.

// The schedule's next local date and time at or after the reference (strictly
// after for monthly); null when there is none. Interval 0 daily, 1 weekly
// (dayOfWeek 0 Monday .. 6 Sunday), 2 monthly (dayOfMonth), 3 and any other
// value once (date). A time that the local clock skips (the spring-forward
// gap) does not occur on that day; a time that it shows twice (the autumn
// fold) occurs at its first showing, when the tick sees it first.
QDateTime nextSchedulerDateTime(int interval, int dayOfWeek, int dayOfMonth, const QDate &date,
    const QTime &time, const QDateTime &reference);

// The local date and time at that date and time of day, at its first showing
// on the clock; null when the clock skips it or either part is invalid.
QDateTime schedulerLocalDateTime(const QDate &date, const QTime &time);

// {"local": "yyyy-MM-ddTHH:mm:ss", "ms": milliseconds since the epoch}.
QJsonObject localTimeJson(const QDateTime &dateTime);
