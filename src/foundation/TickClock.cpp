/*
 * Supplies the process-wide clock over QElapsedTimer, whose timers are SystemTickTimer objects
 * owned by the given parent.
 */
#include "TickClock.h"

#include "SystemTickTimer.h"
#include "TickTimer.h"

#include <QElapsedTimer>

namespace {

class SystemTickClock : public TickClock
{
public:
    // Started here because an elapsed time is undefined before start(); the origin is thus the
    // first call of system().
    SystemTickClock() { m_elapsed.start(); }

    qint64 nowNs() const override { return m_elapsed.nsecsElapsed(); }
    TickTimer *createTimer(bool singleShot, QObject *parent) override
    {
        return new SystemTickTimer<TickTimer>(singleShot, parent);
    }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

TickClock::~TickClock() = default;

TickClock *TickClock::system()
{
    static SystemTickClock clock;
    return &clock;
}
