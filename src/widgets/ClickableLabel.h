#pragma once

#include <QLabel>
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

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QLabel> m_nameLabel;
};
