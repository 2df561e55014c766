#pragma once

#include <QWidget>

class ControlValue;
class FloatSlider;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The compound control of a gain or effect parameter: a caption on top, a
// vertical FloatSlider and a one-decimal spin box without buttons below, kept
// in step, with a tooltip of the exact value while the handle is dragged.
// Forms place it through its designer properties. It shows the ControlValue
// it is given (one of its own until then), which MIDI and the remote
// commands drive. GUI thread; owned by its parent widget (mixer, effects and
// station windows).
class SliderSpinBoxWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double m_minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double m_maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double m_value READ value WRITE setValue)
    Q_PROPERTY(double m_defaultValue READ defaultValue WRITE setDefaultValue)
    Q_PROPERTY(QString m_sliderName READ sliderName WRITE setSliderName)
    Q_PROPERTY(QString m_spinBoxSuffix READ spinBoxSuffix WRITE setSpinBoxSuffix)

public:
    explicit SliderSpinBoxWidget(QWidget *parent = nullptr);
    ~SliderSpinBoxWidget() override;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double value() const { return m_value; }
    double defaultValue() const { return m_defaultValue; }
    QString sliderName() const { return m_sliderName; }
    QString spinBoxSuffix() const { return m_spinBoxSuffix; }

    void setMinimum(double minimum);
    void setMaximum(double maximum);
    void setRange(double minimum, double maximum);
    void setDefaultValue(double value);
    void setSliderName(const QString &name);
    void setSpinBoxSuffix(const QString &suffix);
    // Without tracking the value follows the handle only on release, while
    // sliderMoved still follows it.
    void setTracking(bool tracking);
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

    // The value as the drag tooltip and the accessible value read it.
    QString valueText(double value) const;

    FloatSlider *slider() const { return m_slider; }
    QDoubleSpinBox *spinBox() const { return m_spinBox; }
    QLabel *label() const { return m_label; }
    // The value this slider shows, always in step with it.
    ControlValue *control() const { return m_control; }
    // Shows the given value from now on, its range and default included; the
    // value outlives the widget.
    void setControl(ControlValue *control);

public slots:
    void setValue(double value);

signals:
    void valueChanged(double value);
    void sliderMoved(double value);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void sliderValueChanged(float value);
    void sliderPositionChanged(float value);
    void spinBoxValueChanged(double value);
    void sliderDragStarted();
    void sliderDragFinished();

private:
    void showDragToolTip(double value);
    void applyAccessibleNames();
    void applyEnabledLook();
    void updateSingleStep();
    // Keeps the control in step with what the slider shows.
    void storeValue(double value);
    void storeRange();
    void controlValueChanged(double value);

    QDoubleSpinBox *m_spinBox;
    FloatSlider *m_slider;
    QLabel *m_label;
    QVBoxLayout *m_innerLayout;
    QHBoxLayout *m_outerLayout;
    ControlValue *m_control;

    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_value = 0.0;
    double m_defaultValue = 0.0;
    QString m_sliderName;
    QString m_spinBoxSuffix;
    int m_stepDivisions = 100;
    bool m_compact = false;
    bool m_dragging = false;
    bool m_storing = false;
};
