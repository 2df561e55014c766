#pragma once

#include <QObject>

#include <functional>

class QSlider;

// Makes a volume slider speak decibels: while the user presses, drags,
// scrolls or uses the keys on it, a tooltip beside the handle shows the gain
// against the slider's unity position, and a double-click puts the slider back
// there. GUI thread; a child of the slider it watches, deleted with it.
class VolumeSliderTooltip : public QObject
{
    Q_OBJECT

public:
    // defaultValue: the slider position that means 0 dB.
    VolumeSliderTooltip(QSlider *slider, int defaultValue);
    ~VolumeSliderTooltip() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    QString dbText(int value) const;
    void showValueToolTip();

    // The value text the slider offers to assistive technology; empty once
    // this object is gone.
    std::function<QString()> accessibleValueText();

private:
    QSlider *m_slider;
    int m_defaultValue;
};
