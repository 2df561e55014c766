/*
 * Holds the SQL text that builds a library file. Each statement says IF NOT EXISTS, so running it
 * on a file that already has the object changes nothing: a column added to a CREATE TABLE here
 * does not reach an existing table. Rows are tied by uid, with track_tags joining tracks to tags
 * and cue_points hanging on tracks. An index statement must run after its table exists with the
 * columns it names. The ON DELETE CASCADE clauses act only on a connection where SQLite's
 * foreign_keys setting is on.
 */
#pragma once

// The library file's tables and indexes as the program creates them, and the
// flags of the in-place upgrades. Constants only, read from any thread.
struct LibrarySchema
{
    // The five flags of the in-place upgrades, in the order they run.
    static constexpr const char *MigrationFlags[] = {
        "covers_downscaled",
        "loudness_columns_added",
        "cue_points_table_added",
        "referenced_storage_added",
        "cue_detection_columns_added",
    };

    // AUTOINCREMENT keeps SQLite from giving a deleted track's uid to a later one, so a stale uid
    // finds no row instead of a wrong one. lufs_integrated has no default on purpose of meaning:
    // NULL is read as "not measured", which 0.0 could not express. folder_id is a plain number
    // without REFERENCES, so deleting a folder row leaves its tracks as they are.
    static constexpr const char *CreateTracksTable = "CREATE TABLE IF NOT EXISTS tracks ("
                                                     "uid INTEGER PRIMARY KEY AUTOINCREMENT, "
                                                     "file_name TEXT NOT NULL, "
                                                     "source_path TEXT, "
                                                     "extension TEXT NOT NULL, "
                                                     "title TEXT, "
                                                     "artist TEXT, "
                                                     "album TEXT, "
                                                     "duration REAL DEFAULT 0.0, "
                                                     "has_cover INTEGER DEFAULT 0, "
                                                     "cover_extension TEXT, "
                                                     "volume REAL DEFAULT 1.0, "
                                                     "date_added TEXT, "
                                                     "file_size INTEGER DEFAULT 0, "
                                                     "sample_rate INTEGER DEFAULT 0, "
                                                     "channels INTEGER DEFAULT 0, "
                                                     "bit_depth INTEGER DEFAULT 0, "
                                                     "codec TEXT, "
                                                     "source_hash TEXT, "
                                                     "file_hash TEXT, "
                                                     "comment TEXT, "
                                                     "silence_start_end REAL DEFAULT 0.0, "
                                                     "silence_end_start REAL DEFAULT 0.0, "
                                                     "lufs_integrated REAL, "
                                                     "true_peak_dbtp REAL, "
                                                     "storage TEXT, "
                                                     "folder_id INTEGER, "
                                                     "rel_path TEXT, "
                                                     "source_mtime INTEGER)";

    // None of these is UNIQUE, so several rows may share a source_hash or a source_path. The index
    // on folder_id and rel_path serves a search by folder alone or by folder and path together,
    // because folder_id comes first.
    static constexpr const char *TrackIndexes[] = {
        "CREATE INDEX IF NOT EXISTS idx_tracks_title ON tracks(title)",
        "CREATE INDEX IF NOT EXISTS idx_tracks_artist ON tracks(artist)",
        "CREATE INDEX IF NOT EXISTS idx_tracks_source_hash ON tracks(source_hash)",
        "CREATE INDEX IF NOT EXISTS idx_tracks_folder_rel_path ON tracks(folder_id, rel_path)",
        "CREATE INDEX IF NOT EXISTS idx_tracks_source_path ON tracks(source_path)",
    };

    // UNIQUE compares the text exactly: "/Music" and "/Music/" would be two folders, so paths need
    // one spelling before they are stored.
    static constexpr const char *CreateLibraryFoldersTable
        = "CREATE TABLE IF NOT EXISTS library_folders ("
          "id INTEGER PRIMARY KEY AUTOINCREMENT, "
          "path TEXT NOT NULL UNIQUE)";

    // addTag relies on UNIQUE here to turn a repeated name into an ignored insert. The comparison
    // is case-sensitive, so "Jazz" and "jazz" are two tags.
    static constexpr const char *CreateTagsTable = "CREATE TABLE IF NOT EXISTS tags ("
                                                   "uid INTEGER PRIMARY KEY AUTOINCREMENT, "
                                                   "name TEXT NOT NULL UNIQUE)";

    // The paired key allows a tag once per track, and setTrackTagsNow leans on it to skip repeats.
    static constexpr const char *CreateTrackTagsTable
        = "CREATE TABLE IF NOT EXISTS track_tags ("
          "track_uid INTEGER NOT NULL REFERENCES tracks(uid) ON DELETE CASCADE, "
          "tag_uid INTEGER NOT NULL REFERENCES tags(uid) ON DELETE CASCADE, "
          "PRIMARY KEY (track_uid, tag_uid))";

    // One row per key: a plain INSERT of an existing key fails, so changing a value takes an
    // update or a replace.
    static constexpr const char *CreateMetadataTable = "CREATE TABLE IF NOT EXISTS metadata ("
                                                       "key TEXT PRIMARY KEY, "
                                                       "value TEXT)";

    // set_by_hand has three states: NULL for unset, 0 for automatic, any other number for set by
    // hand. A default of 0 would therefore turn unset cues into automatic ones. Nothing limits a
    // track to one cue per role.
    static constexpr const char *CreateCuePointsTable
        = "CREATE TABLE IF NOT EXISTS cue_points ("
          "id INTEGER PRIMARY KEY AUTOINCREMENT, "
          "track_uid INTEGER NOT NULL REFERENCES tracks(uid) ON DELETE CASCADE, "
          "role TEXT NOT NULL, "
          "label TEXT NOT NULL DEFAULT '', "
          "position_seconds REAL NOT NULL, "
          "color TEXT NOT NULL DEFAULT '', "
          "sort_order INTEGER NOT NULL DEFAULT 0, "
          "set_by_hand INTEGER, "
          "detected_threshold_db REAL)";

    // SQLite does not index a referencing column by itself; without this, each cascading track
    // delete would scan all cue points.
    static constexpr const char *CreateCuePointsIndex
        = "CREATE INDEX IF NOT EXISTS idx_cue_points_track_uid ON cue_points(track_uid)";
};
