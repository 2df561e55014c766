#pragma once

#include <QObject>

// One adjustable value of the mixer or an effect (a gain, the crossfader, a
// parameter): its value, range, default and whether it takes input now. The
// slider that shows it, the MIDI handler and the remote commands all bind to
// it; a change made here reaches the slider, which applies it as the user's
// own move would. GUI thread; the mixer's are owned by MixerControls, a
// slider given none keeps one of its own.
class ControlValue : public QObject
{
    Q_OBJECT

public:
    explicit ControlValue(QObject *parent = nullptr);
    ~ControlValue() override;

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double defaultValue() const { return m_defaultValue; }
    // False while the slider showing it is disabled: MIDI leaves it alone.
    bool isEnabled() const { return m_enabled; }

    // Clamped into the range (either way round); NaN is ignored.
    void setValue(double value);
    void setRange(double minimum, double maximum);
    void setDefaultValue(double value) { m_defaultValue = value; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

signals:
    void valueChanged(double value);
    void rangeChanged(double minimum, double maximum);

private:
    double m_value = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 1.0;
    double m_defaultValue = 0.0;
    bool m_enabled = true;
};
