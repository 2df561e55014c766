/*
 * Clamps and stores one number and signals only when it, or its range, really changes.
 */
#include "audio/ControlValue.h"

#include <algorithm>
#include <cmath>

ControlValue::ControlValue(QObject *parent)
    : QObject(parent)
{
}

ControlValue::~ControlValue() = default;

void ControlValue::setValue(double value)
{
    if (std::isnan(value))
        return;
    // Either way round: a slider may run from its maximum down.
    const double v = std::clamp(value, std::min(m_minimum, m_maximum), std::max(m_minimum, m_maximum));
    if (v == m_value)
        return;
    // Stored before the signal, so a slot that sets the same value again returns at the comparison
    // above instead of looping.
    m_value = v;
    emit valueChanged(v);
}

void ControlValue::setRange(double minimum, double maximum)
{
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    emit rangeChanged(minimum, maximum);
}
