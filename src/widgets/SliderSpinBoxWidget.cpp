#include "SliderSpinBoxWidget.h"

#include "foundation/Util.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSlider>

#include <algorithm>
#include <cmath>

SliderSpinBoxWidget::SliderSpinBoxWidget(QWidget *parent)
    : QWidget(parent)
    , m_spinBox(new QDoubleSpinBox(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_spinBox);
    setRange(m_minimum, m_maximum);

    connect(m_spinBox, &QDoubleSpinBox::valueChanged, this, [this](double v) {
        if (!m_syncing)
            setValue(v);
    });
    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        if (!m_syncing)
            setValue(position / std::pow(10.0, m_decimals));
    });
}

void SliderSpinBoxWidget::setRange(double minimum, double maximum)
{
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    m_syncing = true;
    m_spinBox->setRange(m_minimum, m_maximum);
    m_slider->setRange(sliderPosition(m_minimum), sliderPosition(m_maximum));
    m_syncing = false;
    setValue(m_value);
}

void SliderSpinBoxWidget::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 6);
    m_syncing = true;
    m_spinBox->setDecimals(m_decimals);
    m_syncing = false;
    setRange(m_minimum, m_maximum);
}

void SliderSpinBoxWidget::setSingleStep(double step)
{
    m_spinBox->setSingleStep(step);
    m_slider->setSingleStep(std::max(1, sliderPosition(step)));
}

void SliderSpinBoxWidget::setSuffix(const QString &suffix)
{
    m_spinBox->setSuffix(suffix);
}

int SliderSpinBoxWidget::sliderPosition(double value) const
{
    return int(std::lround(value * std::pow(10.0, m_decimals)));
}

void SliderSpinBoxWidget::setValue(double value)
{
    const double clamped = std::clamp(value, m_minimum, m_maximum);
    const bool changed = clamped != m_value;
    m_value = clamped;
    syncControls();
    if (changed)
        emit valueChanged(m_value);
}

void SliderSpinBoxWidget::syncControls()
{
    // The inner controls are not blocked: only the re-entry back into
    // setValue is suppressed.
    m_syncing = true;
    m_spinBox->setValue(m_value);
    m_slider->setValue(sliderPosition(m_value));
    m_syncing = false;
}

// Kept here so that the foundation library needs no link to the widgets.
void Util::setValueQuietly(SliderSpinBoxWidget *widget, double value)
{
    if (!widget)
        return;
    const bool wasBlocked = widget->blockSignals(true);
    widget->setValue(value);
    widget->blockSignals(wasBlocked);
}
