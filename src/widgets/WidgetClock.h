#pragma once

#include "WidgetTimer.h"
#include "foundation/TickClock.h"

// The time source of the widgets whose look follows the clock (level meters,
// LEDs): the tick clock, with timers a widget holds as WidgetTimers. The
// system clock serves the program and runs on the system tick clock's time;
// tests hand a widget a clock they advance themselves, so that blocks and
// timers run at their real spacing without waiting. GUI thread; the system
// clock lives for the process, any other is owned by its creator and must
// outlive the widgets that use it.
class WidgetClock : public TickClock
{
public:
    ~WidgetClock() override;

    // A stopped timer owned by parent.
    WidgetTimer *createTimer(bool singleShot, QObject *parent) override = 0;

    // QElapsedTimer and QTimer.
    static WidgetClock *system();
};
