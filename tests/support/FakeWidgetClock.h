#pragma once

#include "FakeTickClock.h"
#include "widgets/WidgetClock.h"

// The fake clock for the widgets: a WidgetClock that stands still until the
// test advances it (see FakeClockOf). Test thread (the GUI thread); create it
// before the widgets that use it, so that it outlives them.
class FakeWidgetClock : public FakeClockOf<WidgetClock, WidgetTimer>
{
public:
    FakeWidgetClock();
    ~FakeWidgetClock() override;
};
