/*
 * Paints a round lamp and makes it blink by flipping m_lit on each timer tick. setState starts or
 * stops the timer, while paintEvent draws from m_lit and the colour alone.
 */
#include "LEDWidget.h"

#include "WidgetClock.h"
#include "WidgetTimer.h"

#include <QPainter>
#include <QRadialGradient>

namespace {
// Time between two flips; a full cycle of light and dark takes 1000 ms.
constexpr int kBlinkMs = 500;
}

LEDWidget::LEDWidget(QWidget *parent, WidgetClock *clock)
    : QWidget(parent)
    , m_blinkTimer((clock ? clock : WidgetClock::system())->createTimer(false, this))
{
    connect(m_blinkTimer, &WidgetTimer::timeout, this, &LEDWidget::toggle);
}

LEDWidget::~LEDWidget() = default;

void LEDWidget::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void LEDWidget::setState(int state)
{
    // Setting Blinking again does not restart the interval, so repeated status updates leave the
    // rhythm alone.
    if (state == m_state)
        return;
    m_state = state;
    switch (state) {
    case Blinking:
        // lit keeps its value: the first change comes after one interval.
        m_blinkTimer->start(kBlinkMs);
        break;
    case On:
        m_lit = true;
        m_blinkTimer->stop();
        break;
    case Off:
        m_lit = false;
        m_blinkTimer->stop();
        break;
    default:
        break;
    }
    update();
}

void LEDWidget::toggle()
{
    m_lit = !m_lit;
    update();
}

void LEDWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int cx = w / 2;
    const int cy = h / 2;
    // The factors are percentages: brightness is divided by 1.5 when lit and by 4 when dark.
    const QColor base = m_color.darker(m_lit ? 150 : 400);
    p.setPen(Qt::NoPen);

    if (m_lit) {
        QRadialGradient glow(cx, cy, cx);
        glow.setColorAt(0.0, base);
        QColor clear = base;
        clear.setAlpha(0);
        glow.setColorAt(1.0, clear);
        p.setBrush(glow);
        p.drawEllipse(QRect(0, cy - cx, w, w));
    }

    // Leaves 5 pixels on each side for the glow: a width of 30 gives d = 20 and r = 10. The focal
    // point then lies 4 pixels up and left of the centre, which puts the white highlight there.
    const int d = w - 10;
    const int r = d / 2;
    QRadialGradient body(QPointF(cx, cy), r, QPointF(cx - d / 5, cy - d / 5));
    body.setColorAt(0.0, Qt::white);
    body.setColorAt(0.3, base.lighter(150));
    body.setColorAt(0.8, base.darker(100));
    body.setColorAt(1.0, base.darker(200));
    p.setBrush(body);
    p.drawEllipse(QRect(cx - r, cy - r, d, d));
}
