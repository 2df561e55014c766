/*
 * Turns the comma-separated text of a drag into row numbers that fit the lists as they stand. Both
 * list readers refuse an empty or oversized payload before splitting it, and skip a bad part
 * without giving up the rest. The uid variant also follows a track that has moved since the drag
 * began.
 */
#include "PlayerDragPayload.h"

#include <QHash>

namespace {

// -1 when the part is not a decimal number in int range.
int readIndex(const QByteArray &part)
{
    bool ok = false;
    // A failed toInt gives 0, which is a real row, so ok decides and not the value.
    const int value = QString::fromLatin1(part.trimmed()).toInt(&ok, 10);
    return ok ? value : -1;
}

} // namespace

QList<int> PlayerDragPayload::readLibraryRows(const QByteArray &payload, int rowCount)
{
    QList<int> rows;
    if (payload.isEmpty() || payload.size() > SizeLimit)
        return rows;
    for (const QByteArray &part : payload.split(',')) {
        const int row = readIndex(part);
        if (row >= 0 && row < rowCount)
            rows.append(row);
    }
    return rows;
}

QList<int> PlayerDragPayload::resolveLibraryRows(
    const QByteArray &payload, const QList<int> &originUids, const QList<int> &rowUids)
{
    QList<int> rows;
    if (payload.isEmpty() || payload.size() > SizeLimit)
        return rows;
    const QList<QByteArray> parts = payload.split(',');
    // The uids only mean something when they pair with the parts.
    const bool paired = originUids.size() == parts.size();
    QHash<int, int> firstRowOfUid;
    if (paired) {
        // Runs backwards because insert overwrites: with uids {7, 9, 7}, uid 7 ends at row 0.
        for (int i = int(rowUids.size()) - 1; i >= 0; --i)
            firstRowOfUid.insert(rowUids.at(i), i);
    }
    const int rowCount = int(rowUids.size());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        int row = readIndex(parts.at(i));
        const int uid = paired ? originUids.at(i) : 0;
        if (uid > 0) {
            // Part "2" with uid 7 stays at row 2 if that row holds 7, else it moves to the first
            // row that does, or to -1 and is dropped below.
            if (row < 0 || row >= rowCount || rowUids.at(row) != uid)
                row = firstRowOfUid.value(uid, -1);
        }
        if (row >= 0 && row < rowCount)
            rows.append(row);
    }
    return rows;
}

int PlayerDragPayload::readShowListRow(const QByteArray &payload, int entryCount)
{
    if (payload.isEmpty() || payload.size() > 32)
        return -1;
    const int row = readIndex(payload);
    return row >= 0 && row < entryCount ? row : -1;
}
