#pragma once

#include "LibraryTrack.h"

#include <QList>

#include <functional>

class QSqlDatabase;
class QSqlError;
class QString;

// Reads the whole track list, with its tags and cue points, in three reads
// straight through SQLite. Used by LibraryManager on its own thread, through
// its connection; holds nothing between reads.
class LibraryTrackListReader
{
public:
    // The 28 columns of a track record, in the order the track readers read them.
    static constexpr const char *TrackColumns
        = "uid, file_name, source_path, extension, title, artist, album, duration, has_cover, "
          "cover_extension, volume, date_added, file_size, sample_rate, channels, bit_depth, "
          "codec, "
          "source_hash, file_hash, comment, silence_start_end, silence_end_start, lufs_integrated, "
          "true_peak_dbtp, storage, folder_id, rel_path, source_mtime";
    static constexpr const char *CueColumns
        = "role, label, position_seconds, color, set_by_hand, detected_threshold_db";

    // Told of a failed read: the failing method's name with ": ", what failed, why.
    using FailureSink
        = std::function<void(const QString &method, const QString &text, const QSqlError &error)>;

    // signature is the caller's Q_FUNC_INFO: failures are told under its name.
    // ok is false when the tracks could not be read.
    static QList<LibraryTrack> readAll(
        const QSqlDatabase &db, const char *signature, bool *ok, const FailureSink &recordFailure);
};
