#pragma once

#include <QString>

#include <functional>

// How a service, a command or a routing class asks the window it works for
// to tell the user something or to ask a question, without naming a widget.
// The main window answers with message boxes over itself (MessageBoxPrompts);
// tests may answer with a record of their own. GUI thread; owned by whoever
// made the service, and outlives it.
class WindowPrompts
{
public:
    enum class Icon { Information, Warning, Critical };

    virtual ~WindowPrompts() = default;

    // A modal box with OK; returns once it is closed.
    virtual void message(Icon icon, const QString &title, const QString &text) = 0;
    // Written to standard error too; the box only where a screen can show it.
    virtual void userMessage(Icon icon, const QString &title, const QString &text) = 0;
    // A box that does not wait; one already open with the same text comes to
    // the front instead. With actionText, a button of that text runs action
    // beside Cancel; otherwise there is OK.
    virtual void notice(Icon icon, const QString &title, const QString &text,
        const QString &actionText = {}, const std::function<void()> &action = {}) = 0;
    // A modal question with Yes and No, Yes the default; true for Yes.
    virtual bool askYesNo(const QString &title, const QString &text) = 0;
    // A warning found while the program starts, shown once the event loop
    // runs so that the start goes on (see DeferredWarning).
    virtual void deferredWarning(const QString &title, const QString &text) = 0;
    // A box with OK that does not wait, found by its name (tests and the
    // window look for it); it goes away when closed.
    virtual void namedNotice(
        const QString &name, Icon icon, const QString &title, const QString &text) = 0;
};
