#include "ClickableLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    // Reachable from the keyboard, since it stands for a button.
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::setNameLabel(QLabel *label)
{
    if (label)
        setAccessibleName(label->text());
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    emit clicked();
    QLabel::mousePressEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    // Tab and its friends still move the focus.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        QLabel::keyPressEvent(event);
        return;
    }
    emit clicked();
    event->accept();
}
