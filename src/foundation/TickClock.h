#pragma once

#include <QtGlobal>

class QObject;
class TickTimer;

// The time source of what follows the clock block by block and tick by tick
// (the level meters' analysis, and through WidgetClock the widgets whose look
// follows it): a monotonic time and the timers that fire on it. The system
// clock serves the program; tests hand in a clock they advance themselves, so
// that blocks and timers run at their real spacing without waiting. GUI
// thread; the system clock lives for the process, any other is owned by its
// creator and must outlive what uses it.
class TickClock
{
public:
    virtual ~TickClock();

    // Nanoseconds of a monotonic clock with an arbitrary origin.
    virtual qint64 nowNs() const = 0;
    // A stopped timer owned by parent.
    virtual TickTimer *createTimer(bool singleShot, QObject *parent) = 0;

    // Milliseconds between a time taken with nowNs() and now, truncated like
    // QElapsedTimer::elapsed().
    qint64 elapsedMs(qint64 sinceNs) const { return (nowNs() - sinceNs) / 1000000; }

    // QElapsedTimer and QTimer.
    static TickClock *system();
};
