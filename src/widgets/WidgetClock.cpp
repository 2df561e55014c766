#include "WidgetClock.h"

#include "foundation/SystemTickTimer.h"

namespace {

class SystemWidgetClock : public WidgetClock
{
public:
    // One system time for the widgets and the analyses they show.
    qint64 nowNs() const override { return TickClock::system()->nowNs(); }
    WidgetTimer *createTimer(bool singleShot, QObject *parent) override
    {
        return new SystemTickTimer<WidgetTimer>(singleShot, parent);
    }
};

} // namespace

WidgetClock::~WidgetClock() = default;

WidgetClock *WidgetClock::system()
{
    static SystemWidgetClock clock;
    return &clock;
}
