#pragma once

#include <QList>
#include <QSet>

#include <functional>

// Chooses the next Show List row in shuffle order: never the track playing
// now while anything else can play, rows not yet played in the present cycle
// first, and at the start of a new cycle not the rows played just before.
// A stale track left on the outgoing deck does not count, so a repeating show
// always finds a next row. A value type without a window; GUI thread.
class ShowShufflePicker
{
public:
    struct Show
    {
        int entryCount = 0;
        std::function<int(int row)> uidOfRow;
        // Playable and not left out by the caller (a load that failed, say).
        std::function<bool(int row)> isCandidate;
        int currentRow = -1;
        // Library uid of the track on the show's current deck, 0 for none.
        int playingUid = 0;
        bool repeat = false;
    };

    // Draws an index below the bound; uniform.
    using Draw = std::function<int(int bound)>;

    // The row to play next, or -1. A new cycle empties playedRows and history
    // and records the current row in both.
    static int pick(
        const Show &show, QSet<int> &playedRows, QList<int> &history, const Draw &draw = {});
};
