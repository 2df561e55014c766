#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// Recognises M3U/M3U8/PLS playlist URLs and finds the entry a playlist body
// names. Pure text work over bytes fetched elsewhere; any thread.
class PlaylistParser
{
public:
    enum class Kind { None, M3U, PLS };

    // By the URL's decoded path (not its query), ignoring case.
    static Kind kindOf(const QUrl &url);

    // The entry of the body: for M3U the first line that is neither blank nor a
    // comment; for PLS the value of the lowest-numbered FileN key (the first
    // one of equal numbers). Empty when there is none.
    static QString findEntry(Kind kind, const QByteArray &body);
};
