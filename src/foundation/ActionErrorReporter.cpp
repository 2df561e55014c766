/*
 * Routes each reported error by the nesting depth: at depth 0 to a prompt for the user, above it
 * to the log, the error list and a notice. The list outlives the scope, so result can still be
 * read after the last leave.
 */
#include "ActionErrorReporter.h"

#include "foundation/MessageBoxPrompts.h"
#include "foundation/Util.h"

#include <QDebug>

void ActionErrorReporter::enterUnattendedScope()
{
    // Only the outermost entry starts a new list; nested actions add to the one already open.
    if (m_depth == 0)
        m_errors.clear();
    ++m_depth;
}

void ActionErrorReporter::leaveUnattendedScope()
{
    if (m_depth > 0)
        --m_depth;
}

QString ActionErrorReporter::result() const
{
    if (m_errors.isEmpty())
        return QStringLiteral("OK");
    return QStringLiteral("ERROR: ") + m_errors.join(QStringLiteral("; "));
}

void ActionErrorReporter::report(const QString &error, const QString &title, const QString &message,
                                 const QString &actionText, const std::function<void()> &action)
{
    if (m_depth == 0) {
        if (actionText.isEmpty())
            prompts()->userMessage(WindowPrompts::Icon::Critical, title, message);
        else
            Util::actionMessageBox(title, message, actionText, action);
        return;
    }
    // Nobody may be at the computer: the box must not hold the action up.
    qWarning().noquote() << QStringLiteral("%1. Nobody at the computer asked for this, so the message "
                                           "on the screen does not wait for a click.")
                                .arg(error);
    // A repeated error is listed once, though it is logged and shown each time.
    if (!m_errors.contains(error))
        m_errors.append(error);
    prompts()->notice(WindowPrompts::Icon::Critical, title, message);
}

WindowPrompts *ActionErrorReporter::prompts() const
{
    if (m_prompts)
        return m_prompts;
    static MessageBoxPrompts withoutWindow;
    return &withoutWindow;
}
