#include "WidgetClock.h"

#include "WidgetTimer.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// A WidgetTimer over a QTimer.
class SystemWidgetTimer : public WidgetTimer
{
public:
    SystemWidgetTimer(bool singleShot, QObject *parent)
        : WidgetTimer(parent)
        , m_timer(this)
    {
        m_timer.setSingleShot(singleShot);
        connect(&m_timer, &QTimer::timeout, this, &WidgetTimer::timeout);
    }

    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }
    bool isSingleShot() const override { return m_timer.isSingleShot(); }

private:
    QTimer m_timer;
};

class SystemWidgetClock : public WidgetClock
{
public:
    SystemWidgetClock() { m_elapsed.start(); }

    qint64 nowNs() const override { return m_elapsed.nsecsElapsed(); }
    WidgetTimer *createTimer(bool singleShot, QObject *parent) override
    {
        return new SystemWidgetTimer(singleShot, parent);
    }

private:
    QElapsedTimer m_elapsed;
};

} // namespace

WidgetClock::~WidgetClock() = default;

WidgetClock *WidgetClock::system()
{
    static SystemWidgetClock clock;
    return &clock;
}
