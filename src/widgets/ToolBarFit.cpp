/*
 * Measures the bar with its buttons at their natural size, makes that the least width of bar and
 * window, and later spreads spare width by raising the buttons' minimum widths. Both measuring and
 * fitting first clear those minimums, since widths left by an earlier fit would count as needed
 * space.
 */
#include "widgets/ToolBarFit.h"

#include <QAction>
#include <QLayout>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

ToolBarFit::ToolBarFit(QToolBar *bar, QWidget *window)
    : m_bar(bar)
    , m_window(window)
{ }

void ToolBarFit::nameButtons()
{
    // A tool button reads its action's text, which breaks into two lines on
    // the bar; a screen reader gets it as one, without the menu's mnemonic.
    for (QAction *action : m_bar->actions()) {
        if (QWidget *button = action->isSeparator() ? nullptr : m_bar->widgetForAction(action))
            button->setAccessibleName(
                QString(action->text()).remove(QLatin1Char('&')).simplified());
    }
}

void ToolBarFit::measureMinimumWidth()
{
    QToolBar *bar = m_bar;
    if (!bar->layout())
        return;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        if (QWidget *button = bar->widgetForAction(action))
            button->setMinimumWidth(0);
    }
    // The layout caches its size hint; without this the old button widths could still be in it.
    bar->layout()->invalidate();
    const int width = bar->layout()->sizeHint().width();
    if (width <= 0)
        return;
    m_minimumWidth = width;
    bar->setMinimumWidth(width);
    // What the window needs besides the bar: a window of 620 with a bar of 600 adds 20. The
    // window's minimum is only ever raised here.
    const int beyond = std::max(0, m_window->width() - bar->width());
    if (m_window->minimumWidth() < width + beyond)
        m_window->setMinimumWidth(width + beyond);
}

void ToolBarFit::fitButtons()
{
    QToolBar *bar = m_bar;
    if (!bar->layout())
        return;
    QList<QToolButton *> buttons;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            buttons.append(button);
    }
    if (buttons.isEmpty())
        return;
    for (QToolButton *button : buttons)
        button->setMinimumWidth(0);
    bar->layout()->invalidate();
    const int hint = bar->layout()->sizeHint().width();
    const int spare = bar->width() - hint;
    // Nothing to share out: the buttons stay without a minimum.
    if (spare <= 0) {
        bar->setMinimumWidth(std::max(hint, m_minimumWidth));
        return;
    }
    const int n = int(buttons.size());
    // The remainder goes to the first buttons, one pixel each: 17 spare over 5 buttons gives 4, 4,
    // 3, 3, 3.
    for (int i = 0; i < n; ++i)
        buttons[i]->setMinimumWidth(
            buttons[i]->sizeHint().width() + spare / n + (i < spare % n ? 1 : 0));
}
