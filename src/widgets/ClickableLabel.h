#pragma once

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPointer>

// A label that acts as a button: Tab reaches it, a mouse press or Space,
// Return, Enter or Select emits clicked(), and it draws a focus frame. Its
// accessible name can come from another label (the caption beside it); the
// accessibility factory gives it a button interface. GUI thread; owned by its
// parent widget.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    // The caption whose text names this label for screen readers; null for none.
    void setNameLabel(QLabel *label);
    QLabel *nameLabel() const { return m_nameLabel.data(); }

    // The accessible press action.
    void clickIfEnabled();

    // For a label whose text changes all the time (a running time, a byte
    // count): from its first paint on it keeps the size the layout gave it,
    // growing only when a text needs more, so that a new number lays out
    // nothing around it (a widget of fixed size does not invalidate its
    // parent's layout). A change of font or style lets the layout size it
    // again. Once painted, it also keeps what lies under it, so a new text
    // repaints the label alone and not the widgets behind it.
    void keepSteadySize();

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitSteadySize();
    // Where the label sits in its window and where the widgets it lies in
    // sit: with the copy's pixel ratio, what identifies the pixels under it.
    QList<QRect> backgroundKey() const;
    void captureBackground();
    void dropBackground();

    QPointer<QLabel> m_nameLabel;
    bool m_steady = false;
    bool m_steadyFixed = false;
    QSize m_designMinimum;
    QSize m_designMaximum;
    QPixmap m_background;
    QList<QRect> m_backgroundKey;
    bool m_capturing = false;
    bool m_captureQueued = false;
};
