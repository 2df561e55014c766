#pragma once

#include <QLatin1String>
#include <QString>

// The user-info (user name and password) of a URL as text, found without a
// URL parser: parsers refuse a password with an '@', '#' or '?' in it, and
// then cut at the wrong place or give up. The one rule for every place that
// keeps or hides it (the settings file, the exports, the log, the display,
// the library): the user-info runs from "://" to the last '@' before the
// first '/' or white space, so that whatever a user typed as a password stays
// inside it. A stand-in this program writes in its place (a protected form,
// the exports' placeholder) begins with StandInPrefix, may hold blanks and
// '/', and runs to its first '@'. Stateless; any thread.
class UrlUserInfo
{
public:
    static constexpr QLatin1String StandInPrefix { "[ORVIX " };

    struct Parts
    {
        QString head; // up to and with "://"; empty when the text is no URL
        QString userInfo; // without the '@'; empty when there is none
        QString tail; // the host and all after it
        bool hasUserInfo = false;
    };

    static Parts split(const QString &text);
    // head + userInfo + '@' + tail, or head + tail without user-info.
    static QString join(const QString &head, const QString &userInfo, const QString &tail);
    // Every URL inside the text without its user-info.
    static QString removeFrom(const QString &text);

private:
    // Where the user-info that begins at `start` ends (its '@'), or -1.
    static qsizetype userInfoEnd(const QString &text, qsizetype start);
};
