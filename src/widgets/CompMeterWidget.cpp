/*
 * Draws a gain-reduction bar that grows downward from the top, beside an optional dB scale. Levels
 * arrive through updateCompMeterSlot(), which smooths them into m_level; fillHeight() turns that
 * into pixels and paintEvent() draws bar and scale from the same m_scaleBottom, so the marks line
 * up with the fill. Setters that change the look ask for a repaint, while setMeterStyle() changes
 * the fixed width instead.
 */
#include "CompMeterWidget.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

CompMeterWidget::CompMeterWidget(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

// The scale needs 24 pixels next to the bar, so with the default bar of 8 the widget is 32 wide
// with a scale and 8 without.
void CompMeterWidget::setMeterStyle(Style style)
{
    m_style = style;
    switch (style) {
    case BarWithScale:
        setFixedWidth(int(m_barWidth + 24.0f));
        break;
    case BarOnly:
        setFixedWidth(int(m_barWidth));
        break;
    default:
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal meter style selected"), 1, LOG_WARNING);
        break;
    }
}

void CompMeterWidget::setScalePosition(int position)
{
    m_scalePosition = position;
    update();
}

void CompMeterWidget::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CompMeterWidget::setBarColor(const QColor &color)
{
    m_barColor = color;
    update();
}

void CompMeterWidget::setSmoothing(float smoothing)
{
    m_smoothing = smoothing;
    update();
}

void CompMeterWidget::setScaleBottom(float bottomDb)
{
    m_scaleBottom = bottomDb;
    update();
}

// Moves the level a fraction m_smoothing of the way to the new value. With 0.4, a steady -10 dB
// after a reset gives -4, then -6.4, then -7.84. At 1 the meter follows its input directly; at 0
// it stands still.
void CompMeterWidget::updateCompMeterSlot(float compLevelLog)
{
    m_level = m_level * (1.0f - m_smoothing) + compLevelLog * m_smoothing;
    update();
}

void CompMeterWidget::resetCompMeterSlot()
{
    m_level = 0.0f;
    update();
}

// The level is clamped to the range from the scale bottom to 0 dB and scaled to the height. With
// -3 dB, a bottom of -12 and 200 pixels that is 3 * 200 / 12 = 50.
int CompMeterWidget::fillHeight() const
{
    // A scale bottom at or above 0 dB has no span to fill.
    if (!(m_scaleBottom < 0.0f))
        return 0;
    float level = m_level;
    // Casting a NaN or an infinity to pixels has no useful result, so minus infinity counts as a
    // full bar, and NaN or plus infinity as an empty one.
    if (!std::isfinite(level))
        level = level < 0.0f ? m_scaleBottom : 0.0f;
    const float clamped = std::clamp(level, m_scaleBottom, 0.0f);
    return int(std::lround(-clamped * float(height()) / -m_scaleBottom));
}

void CompMeterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source mode writes the transparent pixels instead of blending them, which would change
    // nothing. SourceOver has to be back before the bar is drawn.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int h = height();
    const int barWidth = int(m_barWidth);

    const bool enabled = isEnabled();
    const QColor textColor = enabled ? QApplication::palette().color(QPalette::WindowText)
                                     : QColor(QStringLiteral("#555555"));
    const bool barLeft = m_style == BarOnly || m_scalePosition == 1;
    const QRect bar
        = barLeft ? QRect(0, 0, barWidth, h) : QRect(width() - barWidth, 0, barWidth, h);

    if (!enabled)
        painter.setOpacity(0.35);
    // The two parts side by side rather than one over the other, so that a
    // disabled meter's fill is as faint as its empty part.
    const int fill = std::min(fillHeight(), h);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawRect(QRect(bar.left(), bar.top() + fill, bar.width(), h - fill));
    if (fill > 0) {
        painter.setBrush(m_barColor);
        painter.drawRect(QRect(bar.left(), bar.top(), bar.width(), fill));
    }
    // The scale is drawn at full opacity even when disabled; its numbers turn grey through
    // textColor instead.
    painter.setOpacity(1.0);

    if (m_style != BarWithScale || !(m_scaleBottom < 0.0f))
        return;
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int fontHeight = metrics.height();
    const bool scaleRight = m_scalePosition == 1;
    auto drawNumber = [&](const QString &text, int baseline) {
        const int textWidth = metrics.horizontalAdvance(text);
        const int x = scaleRight ? bar.x() + bar.width() + 4 : bar.x() - 2 - textWidth;
        painter.setPen(textColor);
        painter.drawText(QPoint(x, baseline), text);
    };
    const float bottom = m_scaleBottom;
    // One mark per 3 dB. With a bottom of -12 and 200 pixels, -9 lands at y = 200 - 50 = 150,
    // where a fill of -9 dB ends. The 1e-4 margins absorb rounding from the repeated addition. The
    // 0 dB mark is labelled "dB", and the two end marks get no tick line.
    for (float r = bottom; r <= 0.0f + 1e-4f; r += 3.0f) {
        const int y = h - int((r - bottom) / (0.0f - bottom) * float(h));
        if (std::fabs(r) < 1e-4f) {
            drawNumber(QStringLiteral("dB"), fontHeight - 2);
        } else if (std::fabs(r - bottom) < 1e-4f) {
            drawNumber(QString::number(int(r)), h);
        } else {
            painter.setPen(Qt::black);
            const int edge = scaleRight ? bar.x() + bar.width() : bar.x();
            painter.drawLine(QPointF(edge, y), QPointF(scaleRight ? edge - 2 : edge + 2, y));
            drawNumber(QString::number(int(r)), y + fontHeight / 2 - 2);
        }
    }
}
