#pragma once

#include <QString>

// One entry of the Show List: the library track it names and the track's
// source hash, which finds the track again in another library. The id is the
// entry's own identity while the program runs (never written to a show file),
// so that a track listed twice stays two distinct entries across edits. Plain
// value, GUI thread; held in the player window's Show List.
struct ShowEntry
{
    int uid = 0;
    QString sourceHash;
    int id = 0;
};
