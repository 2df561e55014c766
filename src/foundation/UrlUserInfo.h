#pragma once

#include <QString>

// The user-info (user name and password) of a URL as text, found without a
// URL parser: parsers refuse a password with an '@' in it, and then cut at
// the wrong place or give up. The user-info ends at the last '@' before the
// path ('/', '?', '#' or white space ends the authority). Stateless; any
// thread.
class UrlUserInfo
{
public:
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
};
