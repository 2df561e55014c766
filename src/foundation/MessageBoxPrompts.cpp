/*
 * Shows each prompt as a box over the window that window() finds at that moment. message() and
 * askYesNo() wait for the user, while namedNotice() returns at once; the remaining prompts are
 * passed on to shared helpers.
 */
#include "foundation/MessageBoxPrompts.h"

#include "foundation/DeferredWarning.h"
#include "foundation/UserMessage.h"
#include "foundation/Util.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(WindowPrompts::Icon icon)
{
    switch (icon) {
    case WindowPrompts::Icon::Information:
        return QMessageBox::Information;
    case WindowPrompts::Icon::Warning:
        return QMessageBox::Warning;
    default:
        return QMessageBox::Critical;
    }
}

} // namespace

MessageBoxPrompts::MessageBoxPrompts(QWidget *window)
    : m_window(window)
{
}

// The function is called anew for each box, so it may return a different window every time.
MessageBoxPrompts::MessageBoxPrompts(std::function<QWidget *()> window)
    : m_windowSource(std::move(window))
{
}

MessageBoxPrompts::~MessageBoxPrompts() = default;

QWidget *MessageBoxPrompts::window() const
{
    // A given function takes precedence; otherwise the QPointer yields null once its widget has
    // been destroyed.
    return m_windowSource ? m_windowSource() : m_window.data();
}

// The static QMessageBox calls run their own event loop, so other events are handled before this
// returns.
void MessageBoxPrompts::message(Icon icon, const QString &title, const QString &text)
{
    switch (icon) {
    case Icon::Information:
        QMessageBox::information(window(), title, text);
        break;
    case Icon::Warning:
        QMessageBox::warning(window(), title, text);
        break;
    case Icon::Critical:
        QMessageBox::critical(window(), title, text);
        break;
    }
}

void MessageBoxPrompts::userMessage(Icon icon, const QString &title, const QString &text)
{
    switch (icon) {
    case Icon::Information:
        UserMessage::information(window(), title, text);
        break;
    case Icon::Warning:
        UserMessage::warning(window(), title, text);
        break;
    case Icon::Critical:
        UserMessage::critical(window(), title, text);
        break;
    }
}

void MessageBoxPrompts::notice(Icon icon, const QString &title, const QString &text,
    const QString &actionText, const std::function<void()> &action)
{
    Util::showNotice(window(), boxIcon(icon), title, text, actionText, action);
}

bool MessageBoxPrompts::askYesNo(const QString &title, const QString &text)
{
    // Yes is the default button, so Enter agrees; any result other than Yes counts as no.
    return QMessageBox::question(window(), title, text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes)
        == QMessageBox::Yes;
}

void MessageBoxPrompts::deferredWarning(const QString &title, const QString &text)
{
    DeferredWarning::show(window(), title, text);
}

void MessageBoxPrompts::namedNotice(
    const QString &name, Icon icon, const QString &title, const QString &text)
{
    // Allocated on the heap because the box outlives this call; WA_DeleteOnClose frees it when
    // closed, even without a parent. The object name lets other code find the box.
    auto *box = new QMessageBox(boxIcon(icon), title, text, QMessageBox::Ok, window());
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
