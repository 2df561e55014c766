// Builds a library of ROWS stream entries with long texts, loads it into a
// player window and times one search-and-sort GET LIBRARY page, cold and from
// the index cache, next to the equivalent LIKE + ORDER BY query run by the
// sqlite3 shell on the same rows in the same run (the shell's time includes
// its start-up, measured alone and printed too). Then times the whole track
// list as the page rebuild reads it (LibraryManager::allTracks, best and
// median of five reads) against the same list read one record at a time
// (row, tags and cues per track, the earlier form). The rows carry tags, cues,
// loudness, empty and non-ASCII texts, so the two lists are compared record
// by record: a difference is an error (exit 1). 12,000 rows should take at
// most 100 ms.
//
//   bench_library_page ROWS
//
// Prints rows=... cold_ms=... cached_ms=... page_bytes=... sqlite_ms=...
// sqlite_start_ms=... all_tracks_ms=... all_tracks_min_ms=... per_track_ms=...
// ratio=... goal_ms=... (goal_ms for 12,000 rows, scaled by ROWS)

#include "library/LibraryManager.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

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
        "hex(randomblob(32)) FROM c;\n"
        // What the per-field comparison needs to see: NULL and empty texts,
        // non-ASCII ones, a default volume, loudness, referenced storage,
        // tags sorted without case, and cues with every optional column.
        "UPDATE tracks SET volume = NULL, comment = '', artist = 'Bj\u00f6rk \u2013 \u65e5\u672c' "
        "WHERE uid % 11 = 0;\n"
        "UPDATE tracks SET lufs_integrated = -14.25 - uid % 9, true_peak_dbtp = -1.5, "
        "storage = 'referenced', rel_path = 'a/' || uid, source_mtime = 1700000000000 + uid "
        "WHERE uid % 4 = 0;\n"
        "INSERT INTO tags (uid, name) VALUES (1, 'jingle'), (2, 'Bed'), (3, '\u00c9t\u00e9');\n"
        "INSERT INTO track_tags SELECT uid, 1 FROM tracks WHERE uid % 3 = 0;\n"
        "INSERT INTO track_tags SELECT uid, 2 FROM tracks WHERE uid % 3 = 0;\n"
        "INSERT INTO track_tags SELECT uid, 3 FROM tracks WHERE uid % 10 = 0;\n"
        "INSERT INTO cue_points (track_uid, role, label, position_seconds, color, sort_order, "
        "set_by_hand, detected_threshold_db) SELECT uid, 'end', '', uid % 500 + 0.5, '#112233', "
        "5, uid % 2, -42.5 FROM tracks WHERE uid % 5 = 0;\n"
        "INSERT INTO cue_points (track_uid, role, label, position_seconds, sort_order) SELECT "
        "uid, 'custom', 'Drop \u00bb' || uid, 1.25, 2 FROM tracks WHERE uid % 7 = 0;\n")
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
    // The list as the page rebuild reads it, five times: best and median.
    bool listRead = true;
    QList<LibraryTrack> all;
    std::vector<double> allMs;
    for (int run = 0; run < 5; ++run) {
        bool ok = false;
        timer.restart();
        all = library->allTracks(&ok);
        allMs.push_back(ms(timer));
        listRead = listRead && ok;
    }
    std::sort(allMs.begin(), allMs.end());
    // The earlier form: every record read by itself.
    timer.restart();
    QList<LibraryTrack> perTrack;
    perTrack.reserve(all.size());
    for (const LibraryTrack &track : std::as_const(all))
        perTrack.append(library->track(track.uid));
    const double perTrackMs = ms(timer);
    const double goalMs = 100.0 * rows / 12000.0;
    std::printf("rows=%d cold_ms=%.3f cached_ms=%.3f page_bytes=%lld sqlite_ms=%.3f "
                "sqlite_start_ms=%.3f all_tracks_ms=%.3f all_tracks_min_ms=%.3f "
                "per_track_ms=%.3f ratio=%.1f goal_ms=%.1f%s\n",
        rows, coldMs, cachedMs, static_cast<long long>(bytes), queryMs, startMs, allMs[2],
        allMs[0], perTrackMs, perTrackMs / std::max(allMs[2], 0.001), goalMs,
        allMs[2] <= goalMs ? "" : " (over the goal)");
    bool same = listRead && all.size() == rows && perTrack.size() == all.size();
    for (qsizetype i = 0; same && i < all.size(); ++i) {
        if (!(all.at(i) == perTrack.at(i))) {
            std::fprintf(stderr, "bench_library_page: track %d differs from its own read\n",
                all.at(i).uid);
            same = false;
        }
    }
    if (!same)
        std::fprintf(stderr, "bench_library_page: the list is not the per-track records\n");
    return cold == cached && same ? 0 : 1;
}
