#pragma once

#include "widgets/WidgetClock.h"

#include <QList>
#include <QPointer>

class FakeWidgetTimer;

// A widget clock that stands still until the test advances it; advancing fires
// every due timer in the order of its deadline, with the clock set to that
// deadline, so a widget sees blocks and timers at their real spacing without
// waiting. Test thread (the GUI thread); create it before the widgets that use
// it, so that it outlives them.
class FakeWidgetClock : public WidgetClock
{
public:
    FakeWidgetClock();
    ~FakeWidgetClock() override;

    qint64 nowNs() const override { return m_nowNs; }
    WidgetTimer *createTimer(bool singleShot, QObject *parent) override;

    void advanceNs(qint64 ns);
    void advanceMs(double ms);
    // Time of a number of audio frames at a sample rate, as a test feeds them.
    void advanceFrames(qint64 frames, int sampleRate);

    // How often any timer of this clock has fired, and been started.
    int firedCount() const { return m_fired; }
    int startedCount() const { return m_started; }

private:
    friend class FakeWidgetTimer;

    QList<QPointer<FakeWidgetTimer>> m_timers;
    qint64 m_nowNs = 0;
    // Sub-nanosecond rest of advanceFrames, so long runs do not drift.
    qint64 m_frameRest = 0;
    qint64 m_sequence = 0;
    int m_fired = 0;
    int m_started = 0;
};
