#pragma once

#include "foundation/TickTimer.h"

// A timer that a widget starts and stops for its own ballistics or blinking;
// the widget's WidgetClock decides when it fires. GUI thread; owned by the
// widget that asked the clock for it (its QObject parent).
class WidgetTimer : public TickTimer
{
    Q_OBJECT

public:
    explicit WidgetTimer(QObject *parent = nullptr);
    ~WidgetTimer() override;
};
