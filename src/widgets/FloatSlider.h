#pragma once

#include <QSlider>

class ControlValue;

// The program's slider for continuous values: integer positions 0 to 10000
// mapped linearly onto a float range, and a default value that a double-click
// on the handle restores. GUI thread; owned by its parent widget (deck,
// crossfader, SliderSpinBoxWidget). It shows the ControlValue it is given (one
// of its own until then), which MIDI and the remote commands drive.
class FloatSlider : public QSlider
{
    Q_OBJECT

public:
    static constexpr int kIntegerMinimum = 0;
    static constexpr int kIntegerMaximum = 10000;

    explicit FloatSlider(QWidget *parent = nullptr);
    explicit FloatSlider(Qt::Orientation orientation, QWidget *parent = nullptr);
    ~FloatSlider() override;

    float positionToFloat(int position) const;
    int floatToPosition(float value) const;
    float floatValue() const;
    // The handle's position, which runs ahead of the value while the user
    // drags a slider without tracking.
    float floatSliderPosition() const;

    // A value outside the range is clamped; NaN is ignored.
    void setFloatValue(float value);
    void setFloatRange(float minimum, float maximum);
    void setFloatMinimum(float minimum);
    void setFloatMaximum(float maximum);
    float floatMinimum() const { return m_floatMinimum; }
    float floatMaximum() const { return m_floatMaximum; }
    void setDefaultValue(float value)
    {
        m_defaultValue = value;
        storeControl();
    }
    float defaultValue() const { return m_defaultValue; }
    void setTickDivisions(int divisions);
    int tickDivisions() const { return m_tickDivisions; }

    // The value this slider shows, always in step with it.
    ControlValue *control() const { return m_control; }
    // Shows the given value from now on, its range and default included; the
    // value outlives the slider.
    void setControl(ControlValue *control);

    QRect handleRect() const;
    // The handle rectangle of any slider, as its style computes it.
    static QRect handleRectOf(const QSlider *slider);
    // Where a value tooltip beside the handle goes, in global coordinates:
    // right of a vertical slider's handle, above a horizontal one's.
    static QPoint valueToolTipPosition(const QSlider *slider, const QRect &handle);

signals:
    void floatValueChanged(float value);
    void floatSliderMoved(float value);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void sliderChange(SliderChange change) override;
    void changeEvent(QEvent *event) override;

private:
    void onValueChanged(int position);
    void onSliderMoved(int position);
    void init();
    void followControl();
    // The position of a value already inside the range.
    int positionOf(float value) const;
    void storeControl();

    float m_floatMinimum = 0.0f;
    float m_floatMaximum = 1.0f;
    float m_defaultValue = 0.0f;
    int m_tickDivisions = 6;
    ControlValue *m_control = nullptr;
    bool m_storing = false;
};
