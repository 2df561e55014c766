/*
 * Shows one value in a vertical slider and a spin box and mirrors it in a ControlValue. Whichever
 * of the two is moved updates the other with signals blocked, stores the value through storeValue
 * and emits valueChanged; a change on the control enters through controlValueChanged and setValue.
 * m_storing suppresses the echo of the widget's own writes to the control. The spin box rounds to
 * its decimals and the slider to its positions, so m_value holds the value itself. The inner
 * slider keeps a ControlValue of its own, separate from m_control.
 */
#include "SliderSpinBoxWidget.h"

#include "AccessibleFactory.h"
#include "FloatSlider.h"
#include "audio/ControlValue.h"
#include "foundation/Util.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Used both at construction and when the widget is enabled again, so the two looks stay the same.
const QString kSpinBoxStyle = QStringLiteral(
    "QDoubleSpinBox {border: 1px solid gray;border-radius: 4px;background-color: transparent;}");
const QString kSpinBoxDisabledStyle
    = QStringLiteral("QDoubleSpinBox {border: 1px solid gray;border-radius: 4px;"
                     "background-color: transparent;color: #555555;}");
const QString kLabelDisabledStyle = QStringLiteral("QLabel { color: #555555; }");

} // namespace

SliderSpinBoxWidget::SliderSpinBoxWidget(QWidget *parent)
    : QWidget(parent)
    , m_spinBox(new QDoubleSpinBox(this))
    , m_slider(new FloatSlider(Qt::Vertical, this))
    , m_label(new QLabel(QStringLiteral("Label"), this))
    , m_innerLayout(new QVBoxLayout)
    , m_outerLayout(new QHBoxLayout(this))
    , m_control(new ControlValue(this))
{
    m_spinBox->setDecimals(1);
    m_spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // A typed number is reported once, when it is complete: entering 12 does not first report 1.
    m_spinBox->setKeyboardTracking(false);
    m_spinBox->setStyleSheet(kSpinBoxStyle);
    m_slider->setTickPosition(QSlider::TicksBothSides);
    m_slider->setTickDivisions(15);

    m_innerLayout->addWidget(m_label, 0, Qt::AlignHCenter);
    m_innerLayout->addWidget(m_slider, 0, Qt::AlignHCenter);
    m_innerLayout->addWidget(m_spinBox, 0, Qt::AlignHCenter);
    m_outerLayout->setSpacing(4);
    m_outerLayout->setContentsMargins(4, 10, 4, 10);
    m_outerLayout->addLayout(m_innerLayout);

    // Range and default are set before the signals are connected, so the setup emits no
    // valueChanged.
    m_spinBox->setRange(m_minimum, m_maximum);
    m_slider->setFloatRange(float(m_minimum), float(m_maximum));
    m_slider->setDefaultValue(float(m_defaultValue));
    updateSingleStep();
    storeRange();
    storeValue(m_value);
    connect(m_control, &ControlValue::valueChanged, this, &SliderSpinBoxWidget::controlValueChanged);

    connect(
        m_slider, &FloatSlider::floatValueChanged, this, &SliderSpinBoxWidget::sliderValueChanged);
    connect(m_slider, &FloatSlider::floatSliderMoved, this,
        &SliderSpinBoxWidget::sliderPositionChanged);
    connect(
        m_spinBox, &QDoubleSpinBox::valueChanged, this, &SliderSpinBoxWidget::spinBoxValueChanged);
    connect(m_slider, &QSlider::sliderPressed, this, &SliderSpinBoxWidget::sliderDragStarted);
    connect(m_slider, &QSlider::sliderReleased, this, &SliderSpinBoxWidget::sliderDragFinished);

    // The describer may be called after this widget is gone; the guarded pointer then yields an
    // empty text.
    QPointer<SliderSpinBoxWidget> self(this);
    setAccessibleValueDescriber(m_slider, [self]() -> QString {
        return self ? self->valueText(self->m_slider->floatValue()) : QString();
    });
}

SliderSpinBoxWidget::~SliderSpinBoxWidget() = default;

// Writes the field first, then the control, whose signal controlValueChanged ignores while
// m_storing is set.
void SliderSpinBoxWidget::storeValue(double value)
{
    m_value = value;
    const QScopedValueRollback<bool> storing(m_storing, true);
    m_control->setValue(value);
}

void SliderSpinBoxWidget::storeRange()
{
    const QScopedValueRollback<bool> storing(m_storing, true);
    m_control->setRange(m_minimum, m_maximum);
    m_control->setDefaultValue(m_defaultValue);
    m_control->setValue(m_value);
}

void SliderSpinBoxWidget::setControl(ControlValue *control)
{
    if (!control || control == m_control)
        return;
    // Without this, the former control would go on moving the widget.
    disconnect(m_control, nullptr, this, nullptr);
    m_control = control;
    m_control->setEnabled(isEnabled());
    connect(m_control, &ControlValue::valueChanged, this, &SliderSpinBoxWidget::controlValueChanged);
    // Shown as it stands: nobody moved it.
    const QSignalBlocker spinBlocker(m_spinBox);
    const QSignalBlocker sliderBlocker(m_slider);
    m_minimum = control->minimum();
    m_maximum = control->maximum();
    m_defaultValue = control->defaultValue();
    m_value = control->value();
    // Range before value: the children clamp, so a value of 50 set while the range is still 0 to 1
    // would end up as 1.
    m_spinBox->setRange(m_minimum, m_maximum);
    updateSingleStep();
    m_slider->setFloatRange(float(m_minimum), float(m_maximum));
    m_slider->setDefaultValue(float(m_defaultValue));
    m_spinBox->setValue(m_value);
    m_slider->setFloatValue(float(m_value));
}

void SliderSpinBoxWidget::controlValueChanged(double value)
{
    // A change from outside is applied as setValue would; the control then
    // holds what the slider shows.
    if (m_storing)
        return;
    setValue(value);
}

// Depends on both bounds, so each change of the range has to call it again.
void SliderSpinBoxWidget::updateSingleStep()
{
    m_spinBox->setSingleStep((m_maximum - m_minimum) / m_stepDivisions);
}

void SliderSpinBoxWidget::setMinimum(double minimum)
{
    m_minimum = minimum;
    m_spinBox->setMinimum(minimum);
    updateSingleStep();
    m_slider->setFloatMinimum(float(minimum));
    // Comes last: the children may have clamped the value and reported it, and the control must
    // get the m_value that results.
    storeRange();
}

void SliderSpinBoxWidget::setMaximum(double maximum)
{
    m_maximum = maximum;
    m_spinBox->setMaximum(maximum);
    updateSingleStep();
    m_slider->setFloatMaximum(float(maximum));
    storeRange();
}

// Changes both bounds at once. Going from 0 to 1 to 10 to 20 by setting the minimum first would
// pass through a minimum of 10 with a maximum of 1.
void SliderSpinBoxWidget::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_spinBox->setRange(minimum, maximum);
    updateSingleStep();
    m_slider->setFloatRange(float(minimum), float(maximum));
    storeRange();
}

void SliderSpinBoxWidget::setDefaultValue(double value)
{
    m_defaultValue = value;
    m_slider->setDefaultValue(float(value));
    storeRange();
}

// The accessible names do not follow at once; applyAccessibleNames picks the name up at the next
// show event.
void SliderSpinBoxWidget::setSliderName(const QString &name)
{
    m_sliderName = name;
    m_label->setText(name);
}

void SliderSpinBoxWidget::setSpinBoxSuffix(const QString &suffix)
{
    // Kept as well for valueText, which builds its text without the spin box's own formatting.
    m_spinBoxSuffix = suffix;
    m_spinBox->setSuffix(suffix);
}

// Without tracking, a drag reports only sliderMoved, and valueChanged follows on release.
void SliderSpinBoxWidget::setTracking(bool tracking)
{
    m_slider->setTracking(tracking);
}

// Hides label and spin box and leaves the slider alone. The spin box still receives values while
// hidden, so it is right when shown again. The full margins repeat those of the constructor and
// must change with them.
void SliderSpinBoxWidget::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    m_spinBox->setVisible(!compact);
    m_label->setVisible(!compact);
    if (compact)
        m_outerLayout->setContentsMargins(0, 0, 0, 0);
    else
        m_outerLayout->setContentsMargins(4, 10, 4, 10);
    m_innerLayout->setSpacing(compact ? 0 : 6);
}

void SliderSpinBoxWidget::setValue(double value)
{
    // MIDI and remote commands reach here; NaN would read as the minimum.
    if (std::isnan(value))
        return;
    // max of min, so that an inverted range cannot trip std::clamp.
    const double v = std::max(m_minimum, std::min(value, m_maximum));
    // Not blocked: whichever control moves reports valueChanged once.
    m_spinBox->setValue(v);
    // The spin box may have sent its rounded value to the slider; this places the slider at v
    // itself. With a range of 0 to 1 and v = 0.26, the spin box holds 0.3, the slider about 0.26.
    m_slider->setFloatValue(float(v));
    // Last, because the handlers above store values rounded by the spin box or the slider.
    storeValue(v);
}

void SliderSpinBoxWidget::sliderValueChanged(float value)
{
    // Quiet, so that the rounded number does not come back: a slider at 0.26 shows 0.3 here, and
    // spinBoxValueChanged would move the handle to 0.3.
    Util::setValueQuietly(m_spinBox, double(value));
    storeValue(value);
    if (m_dragging)
        showDragToolTip(value);
    emit valueChanged(value);
}

// Follows the handle in the number and the tool tip but stores nothing, since without tracking the
// value has not changed yet.
void SliderSpinBoxWidget::sliderPositionChanged(float value)
{
    Util::setValueQuietly(m_spinBox, double(value));
    if (m_dragging)
        showDragToolTip(value);
    emit sliderMoved(value);
}

void SliderSpinBoxWidget::spinBoxValueChanged(double value)
{
    // Remembers the earlier state, so a block set by an outer caller survives.
    const bool wasBlocked = m_slider->blockSignals(true);
    m_slider->setFloatValue(float(value));
    m_slider->blockSignals(wasBlocked);
    storeValue(value);
    emit valueChanged(value);
}

void SliderSpinBoxWidget::sliderDragStarted()
{
    m_dragging = true;
    // Shows the value at the press, before the handle has moved.
    showDragToolTip(m_slider->floatValue());
}

void SliderSpinBoxWidget::sliderDragFinished()
{
    // Qt emits sliderReleased before the final value change of a slider without tracking, so the
    // flag is already down and that change does not bring the tool tip back.
    m_dragging = false;
    // An empty text hides the tool tip.
    QToolTip::showText(QPoint(), QString());
}

void SliderSpinBoxWidget::showDragToolTip(double value)
{
    // handleRect uses the handle's position, not the value, so the tool tip follows a drag without
    // tracking too.
    const QPoint at = FloatSlider::valueToolTipPosition(m_slider, m_slider->handleRect());
    QToolTip::showText(at, valueText(value), m_slider, QRect(), -1);
}

// Serves both the tool tip and the accessible description: with one decimal and the suffix " dB",
// 12.34 becomes "12.3 dB".
QString SliderSpinBoxWidget::valueText(double value) const
{
    return QString::number(value, 'f', m_spinBox->decimals()) + m_spinBoxSuffix;
}

// A name set on the whole widget wins over the slider's label; both children get the same one.
void SliderSpinBoxWidget::applyAccessibleNames()
{
    const QString name = accessibleName().isEmpty() ? m_sliderName : accessibleName();
    m_slider->setAccessibleName(name);
    m_spinBox->setAccessibleName(name);
}

void SliderSpinBoxWidget::applyEnabledLook()
{
    if (!isEnabled()) {
        QPalette palette = m_slider->palette();
        const QColor grey(0x55, 0x55, 0x55);
        // All three colour groups are set, so the grey shows whichever group the style picks.
        for (const QPalette::ColorGroup group :
            { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            palette.setColor(group, QPalette::Highlight, grey);
        m_slider->setPalette(palette);
        m_label->setStyleSheet(kLabelDisabledStyle);
        m_spinBox->setStyleSheet(kSpinBoxDisabledStyle);
    } else {
        // A default palette drops the override, and the slider takes its inherited colours again.
        m_slider->setPalette(QPalette());
        m_label->setStyleSheet(QString());
        m_spinBox->setStyleSheet(kSpinBoxStyle);
    }
}

void SliderSpinBoxWidget::showEvent(QShowEvent *event)
{
    applyAccessibleNames();
    QWidget::showEvent(event);
}

void SliderSpinBoxWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Also arrives when a parent is enabled or disabled, so the control follows the effective
    // state.
    if (event->type() == QEvent::EnabledChange) {
        m_control->setEnabled(isEnabled());
        applyEnabledLook();
    }
}

// Kept here so that the foundation library does not link the widgets library.
void Util::setValueQuietly(SliderSpinBoxWidget *widget, double value)
{
    if (!widget)
        return;
    // Blocks only the widget's own signals. Its slider and spin box still inform each other, and
    // the control still receives the value.
    const bool wasBlocked = widget->blockSignals(true);
    widget->setValue(value);
    widget->blockSignals(wasBlocked);
}
