/*
 * Holds the widget clock's defaulted constructor and destructor, defined out of line.
 */
#include "FakeWidgetClock.h"

FakeWidgetClock::FakeWidgetClock() = default;
FakeWidgetClock::~FakeWidgetClock() = default;
