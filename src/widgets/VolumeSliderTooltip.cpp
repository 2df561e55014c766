/*
 * Watches one slider through an event filter and turns its position into decibel text, which
 * serves both the tooltip and the accessible value. Presses, moves, keys and wheel steps still
 * reach the slider; only a left double-click is consumed. With a null slider neither the filter
 * nor the describer is installed.
 */
#include "VolumeSliderTooltip.h"

#include "AccessibleFactory.h"
#include "FloatSlider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QToolTip>

#include <cmath>

VolumeSliderTooltip::VolumeSliderTooltip(QSlider *slider, int defaultValue)
    : QObject(slider)
    , m_slider(slider)
    , m_defaultValue(defaultValue)
{
    if (!m_slider)
        return;
    m_slider->installEventFilter(this);
    setAccessibleValueDescriber(m_slider, accessibleValueText());
}

VolumeSliderTooltip::~VolumeSliderTooltip() = default;

std::function<QString()> VolumeSliderTooltip::accessibleValueText()
{
    // The returned function can outlive this object, so it holds a QPointer, which turns null on
    // deletion, instead of a bare this.
    QPointer<VolumeSliderTooltip> self(this);
    return [self]() -> QString {
        if (!self || !self->m_slider)
            return {};
        return self->dbText(self->m_slider->value());
    };
}

QString VolumeSliderTooltip::dbText(int value) const
{
    // The logarithm below needs a positive ratio; zero or less reads as minus infinity.
    if (value <= 0 || m_defaultValue <= 0)
        return QStringLiteral("-\u221E dB");
    // With a default of 80, position 40 gives "-6.0 dB", 80 gives "0.0 dB" and 160 gives "+6.0
    // dB".
    const double db = 20.0 * std::log10(double(value) / double(m_defaultValue));
    const QString sign = db > 0.0 ? QStringLiteral("+") : QString();
    return QStringLiteral("%1%2 dB").arg(sign, QString::number(db, 'f', 1));
}

void VolumeSliderTooltip::showValueToolTip()
{
    if (!m_slider)
        return;
    const QRect handle = FloatSlider::handleRectOf(m_slider);
    QToolTip::showText(FloatSlider::valueToolTipPosition(m_slider, handle),
        dbText(m_slider->value()), m_slider, QRect(), -1);
}

bool VolumeSliderTooltip::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_slider || watched != m_slider)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        showValueToolTip();
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_slider->setValue(m_defaultValue);
        showValueToolTip();
        // Consumed, since the slider would otherwise handle the double-click as another press and
        // could move the handle off the default.
        return true;
    case QEvent::KeyPress:
    case QEvent::Wheel:
        // After the slider has applied the key or the wheel step.
        QTimer::singleShot(0, this, &VolumeSliderTooltip::showValueToolTip);
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}
