#pragma once

#include <QtGlobal>

class QObject;
class WidgetTimer;

// The time source of the widgets whose look follows the clock (level meters,
// LEDs): a monotonic time and the timers that fire on it. The system clock
// serves the program; tests hand a widget a clock they advance themselves, so
// that blocks and timers run at their real spacing without waiting. GUI thread;
// the system clock lives for the process, any other is owned by its creator and
// must outlive the widgets that use it.
class WidgetClock
{
public:
    virtual ~WidgetClock();

    // Nanoseconds of a monotonic clock with an arbitrary origin.
    virtual qint64 nowNs() const = 0;
    // A stopped timer owned by parent.
    virtual WidgetTimer *createTimer(bool singleShot, QObject *parent) = 0;

    // Milliseconds between a time taken with nowNs() and now, truncated like
    // QElapsedTimer::elapsed().
    qint64 elapsedMs(qint64 sinceNs) const { return (nowNs() - sinceNs) / 1000000; }

    // QElapsedTimer and QTimer.
    static WidgetClock *system();
};
