/*
 * Maps a float range onto the integer positions of a QSlider and keeps a ControlValue in step in
 * both directions. A move of the slider goes through sliderChange to storeControl, which writes
 * range, default and value to the control; a change made on the control comes back through
 * followControl to setFloatValue. m_storing marks the first direction, so that the control's own
 * signal does not start the second. The float value is not kept in a field: it is computed from
 * the position, so its finest step is one ten-thousandth of the range.
 */
#include "FloatSlider.h"

#include "audio/ControlValue.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>
#include <cstdlib>

FloatSlider::FloatSlider(QWidget *parent)
    : QSlider(parent)
{
    init();
}

FloatSlider::FloatSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    init();
}

FloatSlider::~FloatSlider() = default;

void FloatSlider::init()
{
    // Made first, since storeControl and followControl below use it unchecked.
    m_control = new ControlValue(this);
    setRange(kIntegerMinimum, kIntegerMaximum);
    setTickInterval((kIntegerMaximum - kIntegerMinimum) / m_tickDivisions);
    connect(this, &QSlider::valueChanged, this, &FloatSlider::onValueChanged);
    connect(this, &QSlider::sliderMoved, this, &FloatSlider::onSliderMoved);
    storeControl();
    followControl();
}

void FloatSlider::followControl()
{
    // A change from outside is applied as setFloatValue would; the control
    // then holds the value of the position it took.
    connect(m_control, &ControlValue::valueChanged, this, [this](double value) {
        if (!m_storing)
            setFloatValue(float(value));
    });
}

void FloatSlider::setControl(ControlValue *control)
{
    if (!control || control == m_control)
        return;
    // Drops only the connections from the old control to this slider; its other listeners keep
    // theirs.
    disconnect(m_control, nullptr, this, nullptr);
    m_control = control;
    m_control->setEnabled(isEnabled());
    followControl();
    // The range is taken over before the value, because positionOf clamps and scales with it.
    m_floatMinimum = float(control->minimum());
    m_floatMaximum = float(control->maximum());
    m_defaultValue = float(control->defaultValue());
    {
        // Shown as it stands: nobody moved it.
        const QSignalBlocker blocker(this);
        setValue(positionOf(float(control->value())));
    }
    // Needed even after setValue: if the position did not change, sliderChange does not run, and
    // the control would keep a value lying between two positions.
    storeControl();
}

void FloatSlider::storeControl()
{
    // The rollback restores the earlier flag, so a nested call does not clear it for the outer
    // one.
    const QScopedValueRollback<bool> storing(m_storing, true);
    m_control->setRange(double(m_floatMinimum), double(m_floatMaximum));
    m_control->setDefaultValue(double(m_defaultValue));
    m_control->setValue(double(floatValue()));
}

// Qt calls this before it emits valueChanged, so a listener of floatValueChanged finds the control
// already updated.
void FloatSlider::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    // Also while the slider's signals are blocked.
    if (m_control && change == SliderValueChange)
        storeControl();
}

void FloatSlider::changeEvent(QEvent *event)
{
    QSlider::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        m_control->setEnabled(isEnabled());
}

// Linear: in a range of -10 to 10, position 2500 gives -10 + 20 * 0.25 = -5.
float FloatSlider::positionToFloat(int position) const
{
    const int span = kIntegerMaximum - kIntegerMinimum;
    if (span == 0)
        return m_floatMaximum;
    return m_floatMinimum
        + (m_floatMaximum - m_floatMinimum) * (float(position - kIntegerMinimum) / float(span));
}

// Does not clamp; positionOf does that first. The cast cuts the fraction off: 0.33339 in a range
// of 0 to 1 gives 3333. An empty range would divide by zero, so it is shown at the top end.
int FloatSlider::floatToPosition(float value) const
{
    if (m_floatMaximum == m_floatMinimum)
        return kIntegerMaximum;
    const int span = kIntegerMaximum - kIntegerMinimum;
    return kIntegerMinimum
        + int(float(span) * ((value - m_floatMinimum) / (m_floatMaximum - m_floatMinimum)));
}

float FloatSlider::floatValue() const
{
    return positionToFloat(value());
}

float FloatSlider::floatSliderPosition() const
{
    return positionToFloat(sliderPosition());
}

int FloatSlider::positionOf(float value) const
{
    if (value < m_floatMinimum)
        value = m_floatMinimum;
    if (value > m_floatMaximum)
        value = m_floatMaximum;
    return floatToPosition(value);
}

void FloatSlider::setFloatValue(float value)
{
    // MIDI and remote commands reach here; NaN would become an undefined
    // position.
    if (std::isnan(value))
        return;
    setValue(positionOf(value));
}

void FloatSlider::setFloatRange(float minimum, float maximum)
{
    // Read before the bounds change, since floatValue scales with them. The value stays and the
    // handle moves: 0.5 sits at 5000 in 0 to 1, but at 2500 in 0 to 2.
    const float current = floatValue();
    m_floatMinimum = minimum;
    m_floatMaximum = maximum;
    setFloatValue(current);
    // If the position stays, as for 0 when 0 to 1 becomes 0 to 2, setFloatValue stores nothing,
    // yet the control needs the new bounds.
    storeControl();
}

void FloatSlider::setFloatMinimum(float minimum)
{
    setFloatRange(minimum, m_floatMaximum);
}

void FloatSlider::setFloatMaximum(float maximum)
{
    setFloatRange(m_floatMinimum, maximum);
}

void FloatSlider::setTickDivisions(int divisions)
{
    // No division by zero: a count below one leaves the ticks as they are.
    if (divisions <= 0)
        return;
    m_tickDivisions = divisions;
    // Integer division: 15 divisions give an interval of 666.
    setTickInterval(std::abs(kIntegerMaximum - kIntegerMinimum) / divisions);
}

QRect FloatSlider::handleRect() const
{
    return handleRectOf(this);
}

// Fills the style option by hand, as QSlider::initStyleOption is protected and cannot be called on
// a plain QSlider.
QRect FloatSlider::handleRectOf(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = slider->orientation();
    option.maximum = slider->maximum();
    option.minimum = slider->minimum();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // A vertical slider has its minimum at the bottom, so it counts as upside down unless its
    // appearance is inverted.
    option.upsideDown = slider->orientation() == Qt::Horizontal
        ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
        : !slider->invertedAppearance();
    // Set only after upsideDown has used the real direction: right-to-left mirroring is already in
    // that flag and must not be applied twice.
    option.direction = Qt::LeftToRight;
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    if (slider->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return slider->style()->subControlRect(
        QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

QPoint FloatSlider::valueToolTipPosition(const QSlider *slider, const QRect &handle)
{
    const QPoint centre = slider->mapToGlobal(handle.center());
    if (slider->orientation() == Qt::Vertical)
        return { centre.x() + handle.width() / 2 + 8, centre.y() - 12 };
    return { centre.x() - 20, centre.y() - handle.height() / 2 - 32 };
}

void FloatSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    const QPoint pixel(int(std::lround(at.x())), int(std::lround(at.y())));
    if (!handleRect().contains(pixel)) {
        QSlider::mouseDoubleClickEvent(event);
        return;
    }
    // An ordinary value change, so the signals are emitted; a default outside the range is
    // clamped.
    setValue(positionOf(m_defaultValue));
    event->accept();
}

void FloatSlider::onValueChanged(int position)
{
    emit floatValueChanged(positionToFloat(position));
}

// Arrives during a drag even without tracking, when the value itself stays put until the release.
void FloatSlider::onSliderMoved(int position)
{
    emit floatSliderMoved(positionToFloat(position));
}
