#pragma once

#include <QObject>

// A timer that an analysis or a widget starts and stops for its own ballistics
// or blinking; its TickClock decides when it fires. GUI thread; owned by the
// object that asked the clock for it (its QObject parent).
class TickTimer : public QObject
{
    Q_OBJECT

public:
    explicit TickTimer(QObject *parent = nullptr);
    ~TickTimer() override;

    // Starts the timer, or starts it again from now when it runs.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    virtual bool isSingleShot() const = 0;

signals:
    void timeout();
};
