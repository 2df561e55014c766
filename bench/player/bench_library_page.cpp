// Builds a library of ROWS stream entries with long texts, loads it into a
// player window and times one search-and-sort GET LIBRARY page, cold and from
// the index cache, next to the equivalent LIKE + ORDER BY query run by the
// sqlite3 shell on the same rows in the same run (the shell's time includes
// its start-up, measured alone and printed too). Then times the whole track
// list as the page rebuild reads it (LibraryManager::allTracks) against the
// same list read with a tag and a cue query per track, the earlier form
// (12,000 rows: the list should take at most 100 ms).
//
//   bench_library_page ROWS
//
// Prints rows=... cold_ms=... cached_ms=... page_bytes=... sqlite_ms=...
// sqlite_start_ms=... all_tracks_ms=... per_track_ms=...

#include "library/LibraryManager.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

bool runShell(const QString &file, const QString &script, double *elapsedMs)
{
    QProcess shell;
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), file });
    if (!shell.waitForStarted())
        return false;
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
        return false;
    if (elapsedMs)
        *elapsedMs = ms(timer);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rows = argc >= 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (rows < 1 || rows > 10000000) {
        std::fprintf(stderr, "usage: bench_library_page ROWS (1 to 10000000)\n");
        return 2;
    }
    QTemporaryDir dir;
    SettingsManager::instance()->init(dir.filePath(QStringLiteral("ORVIX.ini")));
    LibraryManager *library = LibraryManager::instance();
    library->setDbFolder(dir.path());
    library->setTrackStorePath(dir.path());
    if (!library->open()) {
        std::fprintf(stderr, "bench_library_page: the library could not be made\n");
        return 1;
    }
    const QString file = library->databaseFilePath();
    library->close();
    // Long texts: random hex words around a counter, some with "rock" in them.
    const QString fill = QStringLiteral(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < %1) "
        "INSERT INTO tracks (file_name, source_path, extension, title, artist, album, comment, "
        "duration, source_hash) SELECT 'f' || x, 'http://127.0.0.1:9/' || x, 'url', "
        "hex(randomblob(40)) || CASE WHEN x % 7 = 0 THEN ' Rock ' ELSE ' ' END || x, "
        "hex(randomblob(60)), hex(randomblob(60)), hex(randomblob(100)), abs(random() % 600), "
        "hex(randomblob(32)) FROM c;\n")
                             .arg(rows);
    if (!runShell(file, fill, nullptr)) {
        std::fprintf(stderr, "bench_library_page: sqlite3 could not fill the library\n");
        return 1;
    }

    PlayerWindow window;
    window.applyPlayerSettings();
    if (window.libraryTrackCount() != rows) {
        std::fprintf(stderr, "bench_library_page: %d rows loaded of %d\n",
            window.libraryTrackCount(), rows);
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const QJsonObject cold = window.libraryPageJson(0, 100, QStringLiteral("rock"), 1, false);
    const double coldMs = ms(timer);
    timer.restart();
    const QJsonObject cached = window.libraryPageJson(0, 100, QStringLiteral("rock"), 1, false);
    const double cachedMs = ms(timer);
    const qsizetype bytes = QJsonDocument(cached).toJson(QJsonDocument::Compact).size();

    double startMs = 0.0;
    double queryMs = 0.0;
    const QString query = QStringLiteral(
        "SELECT uid, title, artist, album, comment, duration FROM tracks WHERE title LIKE "
        "'%rock%' OR artist LIKE '%rock%' OR album LIKE '%rock%' OR comment LIKE '%rock%' "
        "ORDER BY title COLLATE NOCASE LIMIT 100;\n");
    if (!runShell(file, QStringLiteral("SELECT 1;\n"), &startMs)
        || !runShell(file, query, &queryMs)) {
        std::fprintf(stderr, "bench_library_page: sqlite3 failed on the query\n");
        return 1;
    }
    timer.restart();
    bool listRead = false;
    const QList<LibraryTrack> all = library->allTracks(&listRead);
    const double allMs = ms(timer);
    // The earlier form without its first query: each track's tags and cues.
    timer.restart();
    QList<LibraryTrack> perTrack = all;
    for (LibraryTrack &track : perTrack) {
        track.tags = library->trackTags(track.uid);
        bool cuesRead = false;
        track.cuePoints = library->cuePoints(track.uid, &cuesRead);
        track.cuePointsUnreadable = !cuesRead;
    }
    const double perTrackMs = ms(timer);
    std::printf("rows=%d cold_ms=%.3f cached_ms=%.3f page_bytes=%lld sqlite_ms=%.3f "
                "sqlite_start_ms=%.3f all_tracks_ms=%.3f per_track_ms=%.3f\n",
        rows, coldMs, cachedMs, static_cast<long long>(bytes), queryMs, startMs, allMs, perTrackMs);
    return cold == cached && listRead && all.size() == rows && perTrack == all ? 0 : 1;
}
