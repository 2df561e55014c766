/*
 * Paints sliders in two passes and hands other controls to the base style untouched. The base
 * style first draws groove and handle from an option without tick marks, then the marks are worked
 * out as plain lines and drawn over the result in one call. Nothing is kept between calls, so each
 * paint depends on the style option alone.
 */
#include "AppProxyStyle.h"

#include <QLine>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QVarLengthArray>

#include <algorithm>

namespace {
// Alpha of the tick colour: faint against both palettes.
constexpr int kTickAlpha = 64;
// A single step narrower than this would crowd the ticks into a grey band.
constexpr int kMinimumStepPixels = 3;
} // namespace

AppProxyStyle::AppProxyStyle(QStyle *base)
    : QProxyStyle(base)
{ }

void AppProxyStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_Slider || !slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    // The option is const, so the tick flag is cleared in a copy; left set, the base style would
    // draw its own marks as well.
    QStyleOptionSlider base(*slider);
    base.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &base, painter, widget);

    if (slider->tickPosition == QSlider::NoTicks)
        return;

    const int tickOffset = proxy()->pixelMetric(PM_SliderTickmarkOffset, slider, widget);
    const int available = proxy()->pixelMetric(PM_SliderSpaceAvailable, slider, widget);
    const int length = proxy()->pixelMetric(PM_SliderLength, slider, widget);
    const int minimum = slider->minimum;
    const int maximum = slider->maximum;

    // An explicit tick interval wins; otherwise the single step is used unless it is too narrow.
    // With a range of 0 to 100, a step of 1 and 200 pixels available, a step is 2 pixels, below 3,
    // so the page step is taken.
    int interval = slider->tickInterval;
    if (interval <= 0) {
        interval = slider->singleStep;
        if (QStyle::sliderPositionFromValue(minimum, maximum, interval, available)
                - QStyle::sliderPositionFromValue(minimum, maximum, 0, available)
            < kMinimumStepPixels)
            interval = slider->pageStep;
    }
    // A step of 0 would keep the loop below from advancing.
    interval = std::max(interval, 1);

    QColor colour = slider->palette.color(
        (slider->state & State_Enabled) ? QPalette::Active : QPalette::Disabled,
        QPalette::WindowText);
    colour.setAlpha(kTickAlpha);

    const QRect r = slider->rect;
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const int span = (horizontal ? r.width() : r.height()) - length;
    const bool before = slider->tickPosition & QSlider::TicksAbove;
    const bool after = slider->tickPosition & QSlider::TicksBelow;
    // The rectangle's own coordinates: the painter is moved to its corner.
    const int top = 0;
    const int bottom = r.height() - 1;
    const int left = 0;
    const int right = r.width() - 1;

    QVarLengthArray<QLine, 64> lines;
    // 64-bit stepping: maximum + interval must not wrap around.
    for (qint64 v = minimum; v <= qint64(maximum) + 1; v += interval) {
        // A value one past the maximum is drawn at the maximum: 0 to 99 in tens ends with 100,
        // marked at 99.
        const int w = int(std::min<qint64>(v, maximum));
        // Half the handle length puts the mark at the handle's centre. Width 200 with a handle of
        // 20 gives a span of 180 and marks from 10 to 190.
        const int pos
            = QStyle::sliderPositionFromValue(minimum, maximum, w, span, slider->upsideDown)
            + length / 2;
        // The two end marks start one pixel nearer the edge, which makes them slightly longer.
        const int extra = (w == minimum || w == maximum) ? 1 : 2;
        if (horizontal) {
            if (before)
                lines.append(QLine(pos, top + extra, pos, top + tickOffset));
            if (after)
                lines.append(QLine(pos, bottom - extra, pos, bottom - tickOffset));
        } else {
            if (before)
                lines.append(QLine(left + extra, pos, left + tickOffset, pos));
            if (after)
                lines.append(QLine(right - extra, pos, right - tickOffset, pos));
        }
        if (w == maximum)
            break;
    }

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(colour);
    painter->translate(r.topLeft());
    painter->drawLines(lines.constData(), int(lines.size()));
    painter->restore();
}
