#include "player/ShowShufflePicker.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

QList<int> rowsWhere(const ShowShufflePicker::Show &show, const std::function<bool(int)> &keep)
{
    QList<int> rows;
    for (int row = 0; row < show.entryCount; ++row)
        if (keep(row) && show.isCandidate(row))
            rows.append(row);
    return rows;
}

} // namespace

int ShowShufflePicker::pick(
    const Show &show, QSet<int> &playedRows, QList<int> &history, const Draw &draw)
{
    if (show.entryCount <= 0)
        return -1;
    const auto choose = [&draw](const QList<int> &rows) {
        const int bound = int(rows.size());
        const int i = draw ? draw(bound) : int(QRandomGenerator::global()->bounded(quint32(bound)));
        return rows.at(std::clamp(i, 0, bound - 1));
    };
    const auto otherTrack
        = [&](int row) { return show.playingUid == 0 || show.uidOfRow(row) != show.playingUid; };
    const auto unplayedOtherTrack
        = [&](int row) { return !playedRows.contains(row) && otherTrack(row); };

    QList<int> rows = rowsWhere(show, unplayedOtherTrack);
    if (!rows.isEmpty())
        return choose(rows);

    if (show.repeat) {
        // A new cycle. The rows played last in the old one wait a little, so
        // that a track does not come back right after the one that followed it.
        const QList<int> former = history;
        playedRows.clear();
        history.clear();
        if (show.currentRow >= 0) {
            playedRows.insert(show.currentRow);
            history.append(show.currentRow);
        }
        rows = rowsWhere(show, unplayedOtherTrack);
        if (rows.isEmpty())
            rows = rowsWhere(show, otherTrack);
        const int waiting = int(rows.size()) / 2;
        QList<int> fresh = rows;
        for (int i = int(former.size()) - 1, held = 0; i >= 0 && held < waiting; --i) {
            if (former.at(i) == show.currentRow || !fresh.contains(former.at(i)))
                continue;
            fresh.removeAll(former.at(i));
            ++held;
        }
        if (!fresh.isEmpty())
            return choose(fresh);
        if (!rows.isEmpty())
            return choose(rows);
    }

    // Only the track playing now is left: another entry of it, else the
    // current entry once more when the show repeats.
    rows = rowsWhere(show, [&](int row) {
        return row != show.currentRow && (show.repeat || !playedRows.contains(row));
    });
    if (!rows.isEmpty())
        return choose(rows);
    if (show.repeat && show.currentRow >= 0 && show.currentRow < show.entryCount
        && show.isCandidate(show.currentRow))
        return show.currentRow;
    return -1;
}
