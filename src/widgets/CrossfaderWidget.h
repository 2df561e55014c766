#pragma once

#include <QWidget>

class FloatSlider;
class QComboBox;
class QDoubleSpinBox;
namespace Ui {
class CrossfaderWidget;
}

// The strip between the two decks: the crossfader slider (deck A left, deck B
// right) and, below it, the automatic crossfade mode and duration. No logic of
// its own: the player window reads and drives the three controls. GUI thread;
// owned by the player window.
class CrossfaderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CrossfaderWidget(QWidget *parent = nullptr);
    ~CrossfaderWidget() override;

    FloatSlider *crossfaderSlider() const;
    // Index = mode: 0 off, 1 show only, 2 manual only, 3 show and manual.
    QComboBox *autoCrossfadeComboBox() const;
    QDoubleSpinBox *crossfadeDurationSpinBox() const;

private:
    Ui::CrossfaderWidget *m_ui;
};
