#pragma once

#include "foundation/WindowPrompts.h"

#include <QStringList>

// The window's prompts without a window: each is written to shown as
// "KIND ICON title: text" (KIND message, userMessage, notice or question);
// a question gets answer. GUI thread; owned by the test.
class FakeWindowPrompts : public WindowPrompts
{
public:
    QStringList shown;
    bool answer = true;

    void message(Icon icon, const QString &title, const QString &text) override
    {
        note(QStringLiteral("message"), icon, title, text);
    }
    void userMessage(Icon icon, const QString &title, const QString &text) override
    {
        note(QStringLiteral("userMessage"), icon, title, text);
    }
    void notice(Icon icon, const QString &title, const QString &text, const QString & = {},
        const std::function<void()> & = {}) override
    {
        note(QStringLiteral("notice"), icon, title, text);
    }
    bool askYesNo(const QString &title, const QString &text) override
    {
        shown.append(QStringLiteral("question %1: %2").arg(title, text));
        return answer;
    }

private:
    void note(const QString &kind, Icon icon, const QString &title, const QString &text)
    {
        static const char *const words[] = { "information", "warning", "critical" };
        shown.append(QStringLiteral("%1 %2 %3: %4")
                         .arg(kind, QLatin1String(words[int(icon)]), title, text));
    }
};
