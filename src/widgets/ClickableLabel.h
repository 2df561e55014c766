#pragma once

#include <QLabel>

// A label that acts as a button: a mouse press or a key press on it emits
// clicked(). Its accessible name can follow another label's text. GUI thread;
// owned by its parent widget.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    // The given label's text becomes this label's accessible name.
    void setNameLabel(QLabel *label);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
