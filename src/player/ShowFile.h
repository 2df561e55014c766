#pragma once

#include "player/ShowEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The show file's form: UTF-8 JSON {"libraryId", "tracks": [{"sourceHash",
// "uid"}], "version": 1}, written with sorted keys and four-space indents.
// Reads and writes bytes only; resolving entries against a library is the
// player window's. Stateless, any thread.
class ShowFile
{
public:
    // Far above any real show (a few dozen bytes per entry); a bigger file is no show.
    static constexpr qint64 SizeLimit = 64 * 1024 * 1024;

    struct Content
    {
        QString libraryId;
        // Entries as written; a uid that is missing, not a whole number or out
        // of range reads as 0, a missing or non-text hash as empty. Ids are 0.
        QList<ShowEntry> tracks;
    };

    // False with a reason when the bytes are not a JSON object.
    static bool parse(const QByteArray &bytes, Content *content, QString *error);
    static QByteArray serialize(const QString &libraryId, const QList<ShowEntry> &entries);
};
