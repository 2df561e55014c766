#pragma once

#include <QObject>

// A timer that a widget starts and stops for its own ballistics or blinking;
// the widget's WidgetClock decides when it fires. GUI thread; owned by the
// widget that asked the clock for it (its QObject parent).
class WidgetTimer : public QObject
{
    Q_OBJECT

public:
    explicit WidgetTimer(QObject *parent = nullptr);
    ~WidgetTimer() override;

    // Starts the timer, or starts it again from now when it runs.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    virtual bool isSingleShot() const = 0;

signals:
    void timeout();
};
