#pragma once

#include <QObject>

class MainWindow;

// Turns the application's quit request (the platform's log-out or a call to
// quit) into an ordinary close of the main window, so that it asks, saves and
// stops everything the same way. GUI thread; child of the main window,
// installed on the application object.
class QuitRequestFilter : public QObject
{
    Q_OBJECT

public:
    explicit QuitRequestFilter(MainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainWindow *m_window = nullptr;
};
