#pragma once

#include <QColor>
#include <QWidget>

class WidgetClock;
class WidgetTimer;

// A small round status lamp: off, on or blinking once per second, in a colour
// its owner picks. GUI thread; owned by its parent widget (a station row).
class LEDWidget : public QWidget
{
    Q_OBJECT

public:
    enum State : int {
        Off = 0,
        On = 1,
        Blinking = 2,
    };

    // clock: the time of the blinking; null for the system clock. It must
    // outlive the LED.
    explicit LEDWidget(QWidget *parent = nullptr, WidgetClock *clock = nullptr);
    ~LEDWidget() override;

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    // Other values than the three states are stored without further effect.
    void setState(int state);
    int state() const { return m_state; }
    bool isLit() const { return m_lit; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle();

    QColor m_color { 0, 255, 0 };
    int m_state = Off;
    bool m_lit = false;
    WidgetTimer *m_blinkTimer;
};
