#pragma once

#include <QString>
#include <qglobal.h>

// The length bound of a song title taken from outside the program (a network
// sender, a web address, a text file, the link, a window title, file tags):
// what a station passes on to its listeners stays a title, not a page. Pure
// functions; any thread.
class SongTitle
{
public:
    // In UTF-8 bytes; far above any real title, well inside what a metadata
    // block or a server's request line takes.
    static constexpr qsizetype kMaxBytes = 1024;

    // The title cut to at most kMaxBytes of UTF-8, never inside a character.
    static QString bounded(const QString &title);
};
