#pragma once

#include <QString>
#include <qglobal.h>

// The length bound and the clean-up of a song title taken from outside the
// program (a network sender, a web address, a stream's ICY title, a text file,
// the link, a window title, file tags): what a station passes on to its
// listeners and writes to the log stays a title, not a page, and holds no
// character that steers a terminal or turns the text around on screen. Pure
// functions; any thread.
class SongTitle
{
public:
    // In UTF-8 bytes; far above any real title, well inside what a metadata
    // block or a server's request line takes.
    static constexpr qsizetype kMaxBytes = 1024;

    // The title cut to at most kMaxBytes of UTF-8, never inside a character.
    static QString bounded(const QString &title);

    // The title without control characters (C0, DEL, C1) and without the
    // bidirectional embeddings, overrides and isolates (U+202A-U+202E,
    // U+2066-U+2069). Tabs and line breaks become a space (CR LF one space),
    // so the words either side stay apart. A clean title comes back as given.
    static QString cleaned(const QString &title);

    // Cleaned, then bounded: what every title from outside goes through.
    static QString fromOutside(const QString &title);
};
