#pragma once

class QToolBar;
class QWidget;

// Keeps a window's tool bar whole: the window is never narrower than the bar
// at its smallest, and spare width is shared among the buttons. Also gives
// each button its action's text as one line for screen readers. GUI thread;
// owned by the window that holds the bar.
class ToolBarFit
{
public:
    ToolBarFit(QToolBar *bar, QWidget *window);

    // After the texts, fonts or style changed.
    void nameButtons();
    void measureMinimumWidth();
    // After a resize.
    void fitButtons();
    int minimumWidth() const { return m_minimumWidth; }

private:
    QToolBar *m_bar;
    QWidget *m_window;
    int m_minimumWidth = 0;
};
