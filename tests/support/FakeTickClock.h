#pragma once

#include "foundation/TickClock.h"
#include "foundation/TickTimer.h"

#include <QList>
#include <QPointer>

#include <algorithm>
#include <cmath>

// A clock that stands still until the test advances it; advancing fires every
// due timer in the order of its deadline, with the clock set to that deadline,
// so that an analysis or a widget sees blocks and timers at their real spacing
// without waiting. Written once for any clock type and the timers it makes:
// FakeTickClock for what takes a TickClock, FakeWidgetClock for the widgets.
// Test thread (the GUI thread); create it before what uses it, so that it
// outlives them.
template <class Clock, class Timer>
class FakeClockOf : public Clock
{
public:
    qint64 nowNs() const override { return m_nowNs; }
    Timer *createTimer(bool singleShot, QObject *parent) override
    {
        auto *timer = new FakeTimer(this, singleShot, parent);
        m_timers.append(timer);
        return timer;
    }

    void advanceNs(qint64 ns)
    {
        const qint64 target = m_nowNs + std::max<qint64>(ns, 0);
        for (;;) {
            m_timers.removeAll(nullptr);
            FakeTimer *next = nullptr;
            for (const QPointer<FakeTimer> &t : std::as_const(m_timers)) {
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
    void advanceMs(double ms) { advanceNs(qint64(std::llround(ms * 1e6))); }
    // Time of a number of audio frames at a sample rate, as a test feeds them.
    void advanceFrames(qint64 frames, int sampleRate)
    {
        if (sampleRate <= 0)
            return;
        const qint64 total = frames * 1000000000LL + m_frameRest;
        m_frameRest = total % sampleRate;
        advanceNs(total / sampleRate);
    }

    // How often any timer of this clock has fired, and been started.
    int firedCount() const { return m_fired; }
    int startedCount() const { return m_started; }

private:
    // A timer of the fake clock: a deadline on the clock's time line.
    class FakeTimer : public Timer
    {
    public:
        FakeTimer(FakeClockOf *clock, bool singleShot, QObject *parent)
            : Timer(parent)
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

        FakeClockOf *m_clock;
        bool m_singleShot;
        bool m_active = false;
        int m_interval = 0;
        qint64 m_deadline = 0;
        qint64 m_order = 0;
    };

    QList<QPointer<FakeTimer>> m_timers;
    qint64 m_nowNs = 0;
    // Sub-nanosecond rest of advanceFrames, so long runs do not drift.
    qint64 m_frameRest = 0;
    qint64 m_sequence = 0;
    int m_fired = 0;
    int m_started = 0;
};

// The fake clock for what takes a TickClock (a meter analysis, say).
class FakeTickClock : public FakeClockOf<TickClock, TickTimer>
{
};
