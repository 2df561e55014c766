#pragma once

#include "foundation/WindowPrompts.h"

#include <QPointer>

#include <functional>

class QWidget;

// The window's prompts as message boxes over it: the window is asked for
// when a box opens, so one that is gone (or not made yet) leaves the box
// without a parent. GUI thread; owned by the window's owner (the main window).
class MessageBoxPrompts : public WindowPrompts
{
public:
    // Boxes without a parent window.
    MessageBoxPrompts() = default;
    explicit MessageBoxPrompts(QWidget *window);
    explicit MessageBoxPrompts(std::function<QWidget *()> window);
    ~MessageBoxPrompts() override;

    void message(Icon icon, const QString &title, const QString &text) override;
    void userMessage(Icon icon, const QString &title, const QString &text) override;
    void notice(Icon icon, const QString &title, const QString &text, const QString &actionText = {},
        const std::function<void()> &action = {}) override;
    bool askYesNo(const QString &title, const QString &text) override;
    void deferredWarning(const QString &title, const QString &text) override;
    void namedNotice(
        const QString &name, Icon icon, const QString &title, const QString &text) override;

private:
    QWidget *window() const;

    QPointer<QWidget> m_window;
    std::function<QWidget *()> m_windowSource;
};
