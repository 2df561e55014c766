#pragma once

#include <QStringList>

#include <functional>

class WindowPrompts;

// Errors of the actions the program carries out. An action somebody asked for
// at the computer shows its error and waits for a click; an action nobody
// asked for there (remote commands, the station poll, start-up and detection
// actions) runs inside an unattended scope: its errors are logged, collected
// for the command's reply and shown without waiting. GUI thread.
class ActionErrorReporter
{
public:
    // One unattended action for the length of a scope; it ends also when the
    // action leaves by an exception.
    class Scope
    {
    public:
        explicit Scope(ActionErrorReporter *reporter) : m_reporter(reporter) { m_reporter->enterUnattendedScope(); }
        ~Scope() { m_reporter->leaveUnattendedScope(); }
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        ActionErrorReporter *m_reporter;
    };

    // How the messages reach the user (the main window's prompts, which
    // outlive this); message boxes without a window unless set.
    void setPrompts(WindowPrompts *prompts) { m_prompts = prompts; }

    void enterUnattendedScope();
    void leaveUnattendedScope();
    bool isUnattended() const { return m_depth > 0; }
    QStringList errors() const { return m_errors; }
    // "OK", or "ERROR: " and the codes the current unattended action reported.
    QString result() const;
    void report(const QString &error, const QString &title, const QString &message,
                const QString &actionText = {}, const std::function<void()> &action = {});

private:
    WindowPrompts *prompts() const;

    WindowPrompts *m_prompts = nullptr;
    int m_depth = 0;
    QStringList m_errors;
};
