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

    // The title without control characters (C0, DEL, C1), without the
    // characters that show nothing (direction marks, embeddings, overrides
    // and isolates, zero-width and other invisible format characters, the
    // soft hyphen, the byte-order mark, the tag characters U+E0000-U+E007F)
    // and without a zero-width joiner or non-joiner that joins nothing (at an
    // end, beside a space or another joiner). Tabs, line breaks and the line
    // and paragraph separators become a space (CR LF one space), so the
    // words either side stay apart. Letters of every script stay; a clean
    // title comes back as given.
    static QString cleaned(const QString &title);

    // Cleaned, then bounded: what every title from outside goes through.
    static QString fromOutside(const QString &title);
};
