#pragma once

#include <QString>

class QUrl;

// Rules for telling network sources from files and for cleaning up URLs that
// users type, paste or drop. Stateless; any thread.
class StreamUrl
{
public:
    // True when text parses (tolerantly) as an http or https URL.
    static bool isNetworkUrl(const QString &text);

    // A clean http(s) URL from pasted text (first line, no carriage returns,
    // scheme supplied for bare host names), or an empty string. `noHost` is
    // set when the text is an http(s) URL that names no server.
    static QString normalizeStreamUrl(const QString &text, bool *noHost = nullptr);

    // The text as it may appear in logs and messages: every URL in it loses its
    // user-info (user name and password, up to the last '@' before the path);
    // other text is returned unchanged.
    static QString forDisplay(const QString &text);
};
