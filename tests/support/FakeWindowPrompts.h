#pragma once

#include "foundation/WindowPrompts.h"

#include <QStringList>

// The window's prompts without a window: each is written to shown as
// "KIND ICON title: text" (KIND message, userMessage, notice, deferredWarning,
// namedNotice (with ICON as "ICON/name") or question);
// a question gets answer. GUI thread; owned by the test.
class FakeWindowPrompts : public WindowPrompts
{
public:
    QStringList shown;
    bool answer = true;
    // The action of the last notice that offered one (empty when none did).
    std::function<void()> noticeAction;

    void message(Icon icon, const QString &title, const QString &text) override
    {
        note(QStringLiteral("message"), icon, title, text);
    }
    void userMessage(Icon icon, const QString &title, const QString &text) override
    {
        note(QStringLiteral("userMessage"), icon, title, text);
    }
    void notice(Icon icon, const QString &title, const QString &text, const QString & = {},
        const std::function<void()> &action = {}) override
    {
        if (action)
            noticeAction = action;
        note(QStringLiteral("notice"), icon, title, text);
    }
    bool askYesNo(const QString &title, const QString &text) override
    {
        shown.append(QStringLiteral("question %1: %2").arg(title, text));
        return answer;
    }

    void deferredWarning(const QString &title, const QString &text) override
    {
        note(QStringLiteral("deferredWarning"), Icon::Warning, title, text);
    }
    void namedNotice(
        const QString &name, Icon icon, const QString &title, const QString &text) override
    {
        note(QStringLiteral("namedNotice"), icon, title, text, name);
    }

private:
    void note(const QString &kind, Icon icon, const QString &title, const QString &text,
        const QString &name = {})
    {
        static const char *const words[] = { "information", "warning", "critical" };
        QString word = QLatin1String(words[int(icon)]);
        if (!name.isEmpty())
            word += QLatin1Char('/') + name;
        shown.append(QStringLiteral("%1 %2 %3: %4").arg(kind, word, title, text));
    }
};
