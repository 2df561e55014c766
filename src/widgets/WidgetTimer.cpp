/*
 * Passes the parent to TickTimer; destruction adds no step here.
 */
#include "WidgetTimer.h"

WidgetTimer::WidgetTimer(QObject *parent)
    : TickTimer(parent)
{ }

WidgetTimer::~WidgetTimer() = default;
