#include "FakeWidgetClock.h"

#include "widgets/WidgetTimer.h"

#include <algorithm>
#include <cmath>

// A timer of the fake clock: a deadline on the clock's time line.
class FakeWidgetTimer : public WidgetTimer
{
public:
    FakeWidgetTimer(FakeWidgetClock *clock, bool singleShot, QObject *parent)
        : WidgetTimer(parent)
        , m_clock(clock)
        , m_singleShot(singleShot)
    { }

    void start(int intervalMs) override
    {
        m_interval = intervalMs;
        m_deadline = m_clock->m_nowNs + qint64(std::max(intervalMs, 0)) * 1000000;
        // Timers due at the same moment fire in the order they were started.
        m_order = ++m_clock->m_sequence;
        m_active = true;
        ++m_clock->m_started;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    bool isSingleShot() const override { return m_singleShot; }

    FakeWidgetClock *m_clock;
    bool m_singleShot;
    bool m_active = false;
    int m_interval = 0;
    qint64 m_deadline = 0;
    qint64 m_order = 0;
};

FakeWidgetClock::FakeWidgetClock() = default;
FakeWidgetClock::~FakeWidgetClock() = default;

WidgetTimer *FakeWidgetClock::createTimer(bool singleShot, QObject *parent)
{
    auto *timer = new FakeWidgetTimer(this, singleShot, parent);
    m_timers.append(timer);
    return timer;
}

void FakeWidgetClock::advanceNs(qint64 ns)
{
    const qint64 target = m_nowNs + std::max<qint64>(ns, 0);
    for (;;) {
        m_timers.removeAll(nullptr);
        FakeWidgetTimer *next = nullptr;
        for (const QPointer<FakeWidgetTimer> &t : std::as_const(m_timers)) {
            if (!t || !t->m_active || t->m_deadline > target)
                continue;
            if (!next || t->m_deadline < next->m_deadline
                || (t->m_deadline == next->m_deadline && t->m_order < next->m_order))
                next = t;
        }
        if (!next)
            break;
        m_nowNs = std::max(m_nowNs, next->m_deadline);
        if (next->m_singleShot) {
            next->m_active = false;
        } else {
            // A zero interval would fire for ever within one advance.
            next->m_deadline += std::max<qint64>(next->m_interval, 1) * 1000000;
            next->m_order = ++m_sequence;
        }
        ++m_fired;
        emit next->timeout();
    }
    m_nowNs = target;
}

void FakeWidgetClock::advanceMs(double ms)
{
    advanceNs(qint64(std::llround(ms * 1e6)));
}

void FakeWidgetClock::advanceFrames(qint64 frames, int sampleRate)
{
    if (sampleRate <= 0)
        return;
    const qint64 total = frames * 1000000000LL + m_frameRest;
    m_frameRest = total % sampleRate;
    advanceNs(total / sampleRate);
}
