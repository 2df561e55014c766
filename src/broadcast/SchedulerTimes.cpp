#include "SchedulerTimes.h"

QDateTime schedulerLocalDateTime(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return {};
    // Qt leaves a time inside the gap invalid.
    QDateTime candidate(date, time);
    if (!candidate.isValid())
        return {};
    // In the fold Qt takes the second showing; the clock shows the first one
    // earlier by the offset step.
    const int step = candidate.addSecs(-12 * 3600).offsetFromUtc() - candidate.offsetFromUtc();
    if (step > 0) {
        const QDateTime earlier = candidate.addSecs(-step);
        if (earlier.date() == date && earlier.time() == time)
            return earlier;
    }
    return candidate;
}

QDateTime nextSchedulerDateTime(int interval, int dayOfWeek, int dayOfMonth, const QDate &date,
    const QTime &time, const QDateTime &reference)
{
    const QDate d = reference.date();
    switch (interval) {
    case 0:
    case 1: {
        QDate first = d;
        int period = 1;
        if (interval == 1) {
            const int ahead = (((dayOfWeek - d.dayOfWeek() + 8) % 7) + 7) % 7;
            first = d.addDays(ahead);
            period = 7;
        }
        // A period whose time falls into the gap has no occurrence; the next one does.
        for (int k = 0; k < 3; ++k) {
            const QDateTime candidate
                = schedulerLocalDateTime(first.addDays(qint64(k) * period), time);
            if (candidate.isValid() && reference <= candidate)
                return candidate;
        }
        return {};
    }
    case 2: {
        if (dayOfMonth <= 0)
            return {};
        const QDate monthStart(d.year(), d.month(), 1);
        for (int m = 0; m < 12; ++m) {
            const QDate month = monthStart.addMonths(m);
            if (month.daysInMonth() < dayOfMonth)
                continue;
            const QDateTime candidate
                = schedulerLocalDateTime(QDate(month.year(), month.month(), dayOfMonth), time);
            if (candidate.isValid() && candidate > reference)
                return candidate;
        }
        return {};
    }
    default:
        return schedulerLocalDateTime(date, time);
    }
}

QJsonObject localTimeJson(const QDateTime &dateTime)
{
    QJsonObject object;
    object.insert(QStringLiteral("local"),
        dateTime.date().toString(Qt::ISODate) + QLatin1Char('T')
            + dateTime.time().toString(QStringLiteral("HH:mm:ss")));
    object.insert(QStringLiteral("ms"), double(dateTime.toMSecsSinceEpoch()));
    return object;
}
