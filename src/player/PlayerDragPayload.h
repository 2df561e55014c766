#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QMimeData;

// Reads the two row payloads that reach the player window's tables (library
// rows, one Show List row). A drag may come from any X client, so every part
// is checked against the lists as they are now, and rows that carry their
// track uids (the origin record) are found again by uid. Stateless; GUI
// thread (drag data lives there).
class PlayerDragPayload
{
public:
    // Far above the payload of a whole library; a bigger one is not ours.
    static constexpr qsizetype SizeLimit = 4 * 1024 * 1024;

    // Indices below rowCount, in payload order, duplicates kept; parts that
    // do not read as a decimal number or fall outside are skipped.
    static QList<int> readLibraryRows(const QByteArray &payload, int rowCount);
    // As readLibraryRows, then each part whose origin uid is known (uids
    // parallel to the parts, -1 or 0 unknown) is taken to the first row
    // holding that uid when the named row holds another; a part whose uid
    // is no longer in the list is dropped. rowUids: the uid of every row.
    static QList<int> resolveLibraryRows(
        const QByteArray &payload, const QList<int> &originUids, const QList<int> &rowUids);
    // The one Show List index, or -1 when it does not read or lies outside.
    static int readShowListRow(const QByteArray &payload, int entryCount);
};
