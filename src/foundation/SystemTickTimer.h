#pragma once

#include <QTimer>

// A timer of the system clock over a QTimer, for any timer type of a clock
// (TickTimer, WidgetTimer): the system clocks of both make theirs with it. GUI
// thread; owned by its QObject parent.
template <class Timer>
class SystemTickTimer : public Timer
{
public:
    SystemTickTimer(bool singleShot, QObject *parent)
        : Timer(parent)
        , m_timer(this)
    {
        m_timer.setSingleShot(singleShot);
        QObject::connect(&m_timer, &QTimer::timeout, this, &Timer::timeout);
    }

    void start(int intervalMs) override { m_timer.start(intervalMs); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }
    bool isSingleShot() const override { return m_timer.isSingleShot(); }

private:
    QTimer m_timer;
};
