/*
 * Builds the full track list from three ordered reads instead of querying tags and cues per track.
 * The tracks come first, sorted by uid; tag rows and cue rows, sorted by the same uid, are then
 * merged into that list. A last pass gives each track its Start and End cues, which needs the
 * duration from the first read. A failed track read ends the call with an empty list, while a
 * failed cue read still returns the tracks, flagged.
 */
#include "LibraryTrackListReader.h"

#include "LibraryManager.h"
#include "SqliteStatement.h"
#include "foundation/LastError.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {

// The numbers are positions in TrackColumns, so a column added or moved there must be followed
// here. Positions 20 and 21, the two silence columns, are selected but not copied.
void readTrackValues(const SqliteStatement &row, LibraryTrack &track)
{
    track.uid = row.integer32(0);
    track.fileName = row.text(1);
    track.sourcePath = row.text(2);
    track.extension = row.text(3);
    track.title = row.text(4);
    track.artist = row.text(5);
    track.album = row.text(6);
    track.duration = row.real(7);
    track.hasCover = row.integer32(8) != 0;
    track.coverExtension = row.text(9);
    // A row without a volume plays at full level, the same 1.0 as a default record.
    track.volume = row.isNull(10) ? 1.0 : row.real(10);
    track.dateAdded = row.text(11);
    track.fileSize = row.integer(12);
    track.sampleRate = row.integer32(13);
    track.channels = row.integer32(14);
    track.bitDepth = row.integer32(15);
    track.codec = row.text(16);
    track.sourceHash = row.text(17);
    track.fileHash = row.text(18);
    track.comment = row.text(19);
    track.lufsIntegrated = row.real(22);
    track.truePeakDbtp = row.real(23);
    // Decided by NULL and not by the number, since 0.0 is also a possible stored value. Only the
    // integrated loudness counts, not the true peak.
    track.hasLoudness = !row.isNull(22);
    track.isReferenced = row.textEquals(24, LibraryManager::ReferencedStorage);
    track.folderId = row.integer32(25);
    track.relPath = row.text(26);
    track.sourceMtime = row.integer(27);
}

// Reads six columns in CueColumns order, starting at first. The list read puts track_uid in column
// 0 and passes 1, so the role is column 1 and the threshold column 6.
CuePoint cueFromRow(const SqliteStatement &row, int first)
{
    CuePoint cue;
    cue.role = cuePointKindFromString(row.text(first));
    cue.label = row.text(first + 1);
    cue.positionSeconds = row.real(first + 2);
    const QString color = row.text(first + 3);
    // An empty text means no colour was chosen, and the cue keeps its default.
    if (!color.isEmpty())
        cue.color = QColor::fromString(color);
    // NULL has to be tested before the number, or an unset origin could pass for an automatic one.
    if (row.isNull(first + 4))
        cue.origin = CueOrigin::Unset;
    else
        cue.origin = row.integer32(first + 4) == 0 ? CueOrigin::Automatic : CueOrigin::ByHand;
    if (!row.isNull(first + 5))
        cue.detectedThresholdDb = row.real(first + 5);
    return cue;
}

// Every list holds a Start and an End cue: the track's beginning and its end.
void completeStartAndEnd(QList<CuePoint> &cues, double durationSeconds)
{
    // An added Start goes to the front and an added End to the back, with the stored cues between
    // them in their old order. A 200-second track without cues gets a Start and an End at 200; one
    // that already has both is left untouched.
    const bool addStart = !findCuePoint(cues, CueRole::Start);
    const bool addEnd = !findCuePoint(cues, CueRole::End);
    if (!addStart && !addEnd)
        return;
    // Built in one allocation: the whole track list passes through here.
    QList<CuePoint> complete;
    // Room for both possible additions, so nothing is reallocated while the cues are moved over.
    complete.reserve(cues.size() + 2);
    if (addStart) {
        CuePoint &start = complete.emplaceBack();
        start.role = CueRole::Start;
    }
    for (CuePoint &cue : cues)
        complete.append(std::move(cue));
    if (addEnd) {
        CuePoint &end = complete.emplaceBack();
        end.role = CueRole::End;
        end.positionSeconds = durationSeconds;
    }
    cues = std::move(complete);
}

} // namespace

// ok may be null. It is set to false first, so the early return needs no further step, and becomes
// true only at the end.
QList<LibraryTrack> LibraryTrackListReader::readAll(
    const QSqlDatabase &db, const char *signature, bool *ok, const FailureSink &recordFailure)
{
    if (ok)
        *ok = false;
    QList<LibraryTrack> tracks;
    sqlite3 *handle = SqliteStatement::handleOf(db);
    {
        // The order by uid is what the merges below depend on; without it they would skip tags and
        // cues.
        const QByteArray text
            = QByteArrayLiteral("SELECT ") + TrackColumns + " FROM tracks ORDER BY uid";
        SqliteStatement rows(handle, text.constData());
        while (rows.next())
            readTrackValues(rows, tracks.emplaceBack());
        if (rows.failed()) {
            recordFailure(methodNameFromSignature(signature) + QStringLiteral(": "),
                QStringLiteral("Failed to read tracks: "), rows.error());
            return {};
        }
    }
    // Tags and cues in one read each, in track order as the list, so each
    // lands on its track in one pass; within a track, in the order the
    // per-track reads give.
    {
        SqliteStatement rows(handle,
            "SELECT tt.track_uid, t.name FROM tags t JOIN track_tags tt ON tt.tag_uid = t.uid "
            "ORDER BY tt.track_uid, t.name COLLATE NOCASE");
        // Index of the current track, which only moves forward. With tracks 1, 3, 5 and tag rows
        // for 1, 3, 4, 5, the row for 4 moves it to track 5, finds no match and is skipped; the
        // next row then lands on 5.
        qsizetype at = 0;
        while (rows.next()) {
            const int uid = rows.integer32(0);
            while (at < tracks.size() && tracks.at(at).uid < uid)
                ++at;
            if (at < tracks.size() && tracks.at(at).uid == uid)
                tracks[at].tags.append(rows.text(1));
        }
    }
    bool cuesRead = true;
    {
        const QByteArray text = QByteArrayLiteral("SELECT track_uid, ") + CueColumns
            + " FROM cue_points ORDER BY track_uid, sort_order, position_seconds";
        SqliteStatement rows(handle, text.constData());
        // The same merge with its own index, starting again from the first track. sort_order, then
        // position, sets the order of cues within a track.
        qsizetype at = 0;
        while (rows.next()) {
            const int uid = rows.integer32(0);
            while (at < tracks.size() && tracks.at(at).uid < uid)
                ++at;
            if (at < tracks.size() && tracks.at(at).uid == uid)
                tracks[at].cuePoints.append(cueFromRow(rows, 1));
        }
        if (rows.failed()) {
            recordFailure(methodNameFromSignature(signature) + QStringLiteral(": "),
                QStringLiteral("Failed to read cue points: "), rows.error());
            cuesRead = false;
        }
    }
    // A read that broke off may have filled some tracks, half filled one and missed the rest.
    // Which lists are whole is unknown, so all are cleared and flagged before the Start and End
    // cues are supplied.
    for (LibraryTrack &track : tracks) {
        if (!cuesRead)
            track.cuePoints.clear();
        completeStartAndEnd(track.cuePoints, track.duration);
        track.cuePointsUnreadable = !cuesRead;
    }
    if (ok)
        *ok = true;
    return tracks;
}
