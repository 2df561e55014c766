#include "LibraryFixtures.h"

#include "SqliteShell.h"

namespace LibraryFixtures {

QString oldTracksTableSql()
{
    return QStringLiteral(
        "CREATE TABLE tracks (uid INTEGER PRIMARY KEY AUTOINCREMENT, "
        "file_name TEXT NOT NULL, source_path TEXT, extension TEXT NOT NULL, "
        "title TEXT, artist TEXT, album TEXT, duration REAL DEFAULT 0.0, "
        "has_cover INTEGER DEFAULT 0, cover_extension TEXT, volume REAL DEFAULT 1.0, "
        "date_added TEXT, file_size INTEGER DEFAULT 0, sample_rate INTEGER DEFAULT 0, "
        "channels INTEGER DEFAULT 0, bit_depth INTEGER DEFAULT 0, codec TEXT, "
        "source_hash TEXT, file_hash TEXT, comment TEXT, "
        "silence_start_end REAL DEFAULT 0.0, silence_end_start REAL DEFAULT 0.0);");
}

bool writeUnversionedLibrary(const QString &file, const QString &libraryId)
{
    return SqliteShell::exec(file,
        oldTracksTableSql()
            + QStringLiteral(
                "CREATE INDEX idx_tracks_title ON tracks(title);"
                "INSERT INTO tracks (uid, file_name, extension, title, artist, duration, "
                "file_size, "
                "source_hash, file_hash) VALUES "
                "(1, 'a.mp3', 'mp3', 'Alpha', 'Ann', 61.5, 1000, 'h1', 'h1'),"
                "(2, 'b.flac', 'flac', 'Beta', 'Bob', 120.0, 2000, 'h2', 'h2'),"
                "(5, 'c.wav', 'wav', 'Gamma', NULL, 3.25, 3000, 'h5', 'h5');"
                "CREATE TABLE tags (uid INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL "
                "UNIQUE);"
                "INSERT INTO tags (uid, name) VALUES (1, 'Jingle');"
                "CREATE TABLE metadata (key TEXT PRIMARY KEY, value TEXT);"
                "INSERT INTO metadata VALUES ('library_id', '%1'), ('covers_downscaled', '1'), "
                "('cue_points_table_added', '1');"
                "PRAGMA user_version=0;")
                  .arg(libraryId));
}

bool writeLibraryAtVersion(const QString &file, int version)
{
    return SqliteShell::exec(file,
        QStringLiteral(
            "CREATE TABLE tracks (uid INTEGER PRIMARY KEY, file_name TEXT, extension TEXT);"
            "INSERT INTO tracks VALUES (1, 'x.mp3', 'mp3'), (2, 'y.mp3', 'mp3');"
            "PRAGMA user_version=%1;")
            .arg(version));
}

} // namespace LibraryFixtures
