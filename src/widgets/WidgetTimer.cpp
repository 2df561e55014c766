#include "WidgetTimer.h"

WidgetTimer::WidgetTimer(QObject *parent)
    : QObject(parent)
{ }

WidgetTimer::~WidgetTimer() = default;
