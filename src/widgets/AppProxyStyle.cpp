#include "AppProxyStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

AppProxyStyle::AppProxyStyle(QStyle *base)
    : QProxyStyle(base)
{
}

void AppProxyStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_Slider || !slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    const bool horizontal = slider->orientation == Qt::Horizontal;
    const bool enabled = slider->state & State_Enabled;
    const QPalette &pal = slider->palette;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    constexpr int thickness = 4;
    QRectF track = horizontal
        ? QRectF(groove.left(), groove.center().y() - thickness / 2.0, groove.width(), thickness)
        : QRectF(groove.center().x() - thickness / 2.0, groove.top(), thickness, groove.height());
    painter->setPen(Qt::NoPen);
    painter->setBrush(pal.color(QPalette::Mid));
    painter->drawRoundedRect(track, 2, 2);

    // Horizontal sliders fill from the left, vertical ones from the bottom.
    QRectF filled = track;
    if (horizontal)
        filled.setRight(handle.center().x());
    else
        filled.setTop(handle.center().y());
    painter->setBrush(enabled ? pal.color(QPalette::Highlight) : pal.color(QPalette::Disabled, QPalette::Mid));
    painter->drawRoundedRect(filled, 2, 2);

    if (slider->subControls & SC_SliderTickmarks) {
        QStyleOptionSlider ticks(*slider);
        ticks.subControls = SC_SliderTickmarks;
        QProxyStyle::drawComplexControl(control, &ticks, painter, widget);
    }

    const qreal side = std::min(handle.width(), handle.height()) - 2;
    const QRectF knob(handle.center().x() - side / 2.0 + 0.5, handle.center().y() - side / 2.0 + 0.5,
                      side, side);
    painter->setPen(QPen(pal.color(QPalette::Dark), 1));
    painter->setBrush(enabled ? pal.color(QPalette::Button).lighter(slider->state & State_Sunken ? 90 : 120)
                              : pal.color(QPalette::Disabled, QPalette::Button));
    painter->drawEllipse(knob);
    painter->restore();
}
