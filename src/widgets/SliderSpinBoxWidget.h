#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QSlider;

// A slider with a spin box beside it, both showing one double value within a
// range; either inner control changes the value. GUI thread; owned by its
// parent widget (the form that holds it).
class SliderSpinBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SliderSpinBoxWidget(QWidget *parent = nullptr);

    void setRange(double minimum, double maximum);
    void setDecimals(int decimals);
    void setSingleStep(double step);
    void setSuffix(const QString &suffix);
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double value() const { return m_value; }

    QDoubleSpinBox *spinBox() const { return m_spinBox; }
    QSlider *slider() const { return m_slider; }

public slots:
    // Clamps to the range, shows the value in the spin box and the slider and
    // stores it.
    void setValue(double value);

signals:
    void valueChanged(double value);

private:
    void syncControls();
    int sliderPosition(double value) const;

    QDoubleSpinBox *m_spinBox = nullptr;
    QSlider *m_slider = nullptr;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_value = 0.0;
    int m_decimals = 1;
    bool m_syncing = false;
};
