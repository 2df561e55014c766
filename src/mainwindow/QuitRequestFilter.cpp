#include "QuitRequestFilter.h"

#include "MainWindow.h"

#include <QCoreApplication>
#include <QEvent>

QuitRequestFilter::QuitRequestFilter(MainWindow *window)
    : QObject(window)
    , m_window(window)
{}

bool QuitRequestFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
        return false;
    event->ignore();
    // A quit while the close question is on screen must not start a second close.
    m_window->requestClose();
    return true;
}
