/*
 * Takes current or old-style libraries back to an earlier state with SQL scripts, opens them and
 * checks what the migrations made of them. Each migration is governed by a flag in the metadata
 * table: only the value "1" marks it as done, so the tests delete or alter a flag to make it run.
 * Log messages, the database read through the shell and the cover files on disk serve as evidence.
 * Two tests open the library once more and compare the digests of the files to show that a
 * finished migration changes nothing. Triggers in the database forbid certain writes, either to
 * prove that they do not happen or to make a migration fail midway.
 */
#include "LibraryFixtures.h"
#include "LibraryTestRig.h"
#include "MediaProbe.h"
#include "MessageCapture.h"
#include "SqliteShell.h"
#include "TestGuard.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>

// Libraries of earlier versions at version 3, upgraded in place when opened:
// fixtures are written by the sqlite3 shell from the earlier layouts (a
// current library with the later additions taken away again), covers by ffmpeg.
class TestLibraryMigrations : public QObject
{
    Q_OBJECT
private slots:
    void largeCoversAreShrunkOnce();
    void silenceColumnsBecomeStartAndEndCues_data();
    void silenceColumnsBecomeStartAndEndCues();
    void unversionedLibraryGetsItsCuesAndSmallCovers_data();
    void unversionedLibraryGetsItsCuesAndSmallCovers();
    void missingLoudnessColumnIsAdded_data();
    void missingLoudnessColumnIsAdded();
    void referenceColumnsAndFolderTableAreAdded();
    void flagOtherThanOneRunsTheMigrationAgain_data();
    void flagOtherThanOneRunsTheMigrationAgain();
    void failedMigrationIsFinishedAtTheNextOpen_data();
    void failedMigrationIsFinishedAtTheNextOpen();
};

namespace {
// Repeats one character 64 times, the length of a SHA-256 digest in hex, so each track or cover
// gets a hash that is easy to tell apart.
QString digest(char c)
{
    return QString(64, QLatin1Char(c));
}

// The colour source rounds odd sizes down; a crop of an RGB frame keeps them.
bool makePicture(const QString &path, int width, int height, const QString &codec = "png")
{
    // The cover path may lie in a folder that does not exist yet, and ffmpeg does not create
    // folders.
    QDir().mkpath(QFileInfo(path).path());
    // For 321x100 the source is made 322x100 and then cropped to 321x100. The conversion to rgb24
    // comes first because formats with halved colour resolution allow even crop sizes only.
    // "-update 1" lets the image writer use a plain file name without a number pattern.
    const auto result = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i",
            QStringLiteral("color=c=teal:s=%1x%2").arg(width + width % 2).arg(height + height % 2),
            "-vf", QStringLiteral("format=rgb24,crop=%1:%2:0:0").arg(width).arg(height),
            "-frames:v", "1", "-c:v", codec, "-f", "image2", "-update", "1", path });
    return result.exitCode == 0;
}

// A current library, closed again, for the shell to take apart.
bool makeLibrary(LibraryTestRig &rig)
{
    if (!rig.lib->open())
        return false;
    rig.lib->close();
    return true;
}

// Keeps the order of the table, so tests can also tell where a column was added.
QStringList columnNames(const LibraryTestRig &rig, const QString &table)
{
    return rig.lines(QStringLiteral("SELECT name FROM pragma_table_info('%1');").arg(table));
}

// The inner query gives NULL when the key has no row, which becomes 'absent'. That keeps a flag
// that was never written apart from one with an unexpected value.
QString flag(const LibraryTestRig &rig, const QString &key)
{
    return rig.value(
        QStringLiteral("SELECT ifnull((SELECT value FROM metadata WHERE key = '%1'), 'absent');")
            .arg(key));
}

// One line for each file below the rig's folder, database and covers alike, so an added, removed,
// renamed or changed file alters the text. The directory iterator has no fixed order, hence the
// sort.
QString fileDigests(const LibraryTestRig &rig)
{
    QStringList sums;
    QDirIterator it(rig.dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        sums.append(
            QDir(rig.dir.path()).relativeFilePath(path) + " " + SqliteShell::sha256sum(path));
    }
    sums.sort();
    return sums.join('\n');
}
} // namespace

// Covers the limit of 320 pixels from both sides: 321 wide is shrunk, 320 is left alone. A missing
// file, a cover that is a JPEG already and a track without a cover are in the same run.
void TestLibraryMigrations::largeCoversAreShrunkOnce()
{
    LibraryTestRig rig;
    QVERIFY(makeLibrary(rig));
    QVERIFY(makePicture(rig.lib->coverFilePath(digest('1'), "png"), 1000, 500));
    QVERIFY(makePicture(rig.lib->coverFilePath(digest('2'), "png"), 321, 100));
    QVERIFY(makePicture(rig.lib->coverFilePath(digest('3'), "png"), 320, 320));
    QVERIFY(makePicture(rig.lib->coverFilePath(digest('5'), "jpg"), 640, 480, "mjpeg"));
    // Track 4 has no picture on disk, and track 6 shares the hash of track 1 but has has_cover 0.
    // The trigger aborts an update of cover_extension on a 'jpg' row, so track 5 must have its
    // file shrunk without its row being written.
    QVERIFY(rig.sql("DELETE FROM metadata WHERE key = 'covers_downscaled';"
                    "INSERT INTO tracks (uid, file_name, extension, file_hash, has_cover, "
                    "cover_extension) VALUES "
                    "(1, 'f', 'mp3', '"
        + digest('1') + "', 1, 'png'), (2, 'f', 'mp3', '" + digest('2')
        + "', 1, 'png'), "
          "(3, 'f', 'mp3', '"
        + digest('3') + "', 1, 'png'), (4, 'f', 'mp3', '" + digest('4')
        + "', 1, 'png'), "
          "(5, 'f', 'mp3', '"
        + digest('5') + "', 1, 'jpg'), (6, 'f', 'mp3', '" + digest('1')
        + "', 0, 'png');"
          "CREATE TRIGGER watch_jpg BEFORE UPDATE OF cover_extension ON tracks WHEN "
          "OLD.cover_extension = 'jpg' "
          "BEGIN SELECT RAISE(ABORT, 'a jpg row is never rewritten'); END;"));

    MessageCapture capture;
    QVERIFY(rig.lib->open());
    // The three are the pictures for digests 1, 2 and 5.
    QCOMPARE(capture.count(
                 QtInfoMsg, "LibraryManager: migrated 3 oversized cover image(s) to 320px JPEG"),
        1);
    QCOMPARE(flag(rig, "covers_downscaled"), QStringLiteral("1"));
    // Tracks 1 and 2 now point to the new JPEG. Tracks 3, 4 and 6 keep 'png': within the limit,
    // file missing, and not marked as having a cover.
    QCOMPARE(rig.lines("SELECT uid || ' ' || cover_extension FROM tracks ORDER BY uid;"),
        QStringList({ "1 jpg", "2 jpg", "3 png", "4 png", "5 jpg", "6 png" }));
    // Reads the size from the file on disk, so it does not depend on what the database says about
    // the cover.
    const auto sizeOf = [&](char c, const char *ext) {
        return QImageReader(rig.lib->coverFilePath(digest(c), ext)).size();
    };
    // The longer side becomes 320 and the other follows in proportion: 500 * 320 / 1000 = 160.
    QCOMPARE(sizeOf('1', "jpg"), QSize(320, 160));
    QCOMPARE(sizeOf('2', "jpg").width(), 320);
    // 100 * 320 / 321 is about 99.7, so 99 and 100 are both accepted, depending on the rounding.
    QVERIFY(qAbs(sizeOf('2', "jpg").height() - 100) <= 1);
    QCOMPARE(sizeOf('3', "png"), QSize(320, 320));
    QCOMPARE(sizeOf('5', "jpg"), QSize(320, 240));
    // The PNG is removed once its JPEG has taken over; the picture at the limit must have no JPEG
    // beside it.
    QVERIFY(!QFile::exists(rig.lib->coverFilePath(digest('1'), "png")));
    QVERIFY(!QFile::exists(rig.lib->coverFilePath(digest('2'), "png")));
    QVERIFY(!QFile::exists(rig.lib->coverFilePath(digest('3'), "jpg")));
    // The content must really be JPEG, not a PNG under a new name.
    QCOMPARE(QImageReader(rig.lib->coverFilePath(digest('1'), "jpg")).format(), QByteArray("jpeg"));

    // Closed before each hashing, so both digests describe a database at rest and not one with a
    // write-ahead log in use.
    rig.lib->close();
    const QString before = fileDigests(rig);
    capture.clear();
    QVERIFY(rig.lib->open());
    rig.lib->close();
    QCOMPARE(fileDigests(rig), before);
    // The second open must neither touch a file nor log a migration message.
    QCOMPARE(capture.countContaining("LibraryManager:"), 0);
}

void TestLibraryMigrations::silenceColumnsBecomeStartAndEndCues_data()
{
    QTest::addColumn<bool>("firstForm"); // an earlier cue_points table is there already
    QTest::newRow("no cue table yet") << false;
    QTest::newRow("first-form cue table") << true;
}

// Turns the silence columns of the tracks table into start and end cue points, with and without an
// earlier cue table. Tracks that have a cue already are to be left as they are.
void TestLibraryMigrations::silenceColumnsBecomeStartAndEndCues()
{
    QFETCH(bool, firstForm);
    LibraryTestRig rig;
    QVERIFY(makeLibrary(rig));
    // Both cue flags go together with the table, so creation, back-fill and the detection columns
    // are due again. The tracks cover the cases: 1 and 4 have both positions, 2 has an end only,
    // and 3 has neither, since 0 means no value.
    QString script = "DROP TABLE cue_points;"
                     "DELETE FROM metadata WHERE key IN ('cue_points_table_added', "
                     "'cue_detection_columns_added');"
                     "INSERT INTO tracks (uid, file_name, extension, duration, silence_start_end, "
                     "silence_end_start) VALUES "
                     "(1, 'f', 'mp3', 210, 1.5, 200.25), (2, 'f', 'mp3', 20, 0, 12.5), (3, 'f', "
                     "'mp3', 30, 0, 0), "
                     "(4, 'f', 'mp3', 120, 2, 110);";
    // The first form lacks set_by_hand and detected_threshold_db. Track 4 gets an end cue that
    // differs from its silence data, 100 against 110, so an overwrite would be noticed.
    if (firstForm)
        script += "CREATE TABLE cue_points (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "track_uid INTEGER NOT NULL REFERENCES tracks(uid) ON DELETE CASCADE, role TEXT "
                  "NOT NULL, "
                  "label TEXT NOT NULL DEFAULT '', position_seconds REAL NOT NULL, color TEXT NOT "
                  "NULL DEFAULT '', "
                  "sort_order INTEGER NOT NULL DEFAULT 0);"
                  "INSERT INTO cue_points (track_uid, role, position_seconds, color, sort_order) "
                  "VALUES (4, 'end', 100, '#ff0000', 5);";
    QVERIFY(rig.sql(script));

    MessageCapture capture;
    QVERIFY(rig.lib->open());
    // Tracks 1, 2 and 4 are filled when there is no cue table; with the earlier table track 4 has
    // a cue already, which leaves 2.
    const int filled = firstForm ? 2 : 3;
    QCOMPARE(capture.count(QtInfoMsg,
                 QStringLiteral("LibraryManager: backfilled Start/End cue points for %1 track(s) "
                                "from legacy silence data")
                     .arg(filled)),
        1);
    // Created in its first form when missing, then given the detection columns.
    QCOMPARE(
        capture.count(QtInfoMsg, "LibraryManager: added column set_by_hand to cue_points table"),
        1);
    QCOMPARE(columnNames(rig, "cue_points"),
        QStringList({ "id", "track_uid", "role", "label", "position_seconds", "color", "sort_order",
            "set_by_hand", "detected_threshold_db" }));
    QCOMPARE(
        rig.value("SELECT count(*) FROM sqlite_master WHERE name = 'idx_cue_points_track_uid';"),
        QStringLiteral("1"));
    // The fields are track, role, position, colour in brackets, sort order and the two detection
    // columns. Start cues get sort order 0 and end cues 5. Track 2 has no start line, because its
    // silence_start_end is 0.
    QStringList expected { "1 start 1.5 [] 0 NULL NULL", "1 end 200.25 [] 5 NULL NULL",
        "2 end 12.5 [] 5 NULL NULL" };
    // One existing cue is enough to keep the back-fill away from a track: the end at 100.0 stays,
    // and no start at 2.0 is added beside it.
    expected.append(firstForm ? "4 end 100.0 [#ff0000] 5 NULL NULL" : "4 start 2.0 [] 0 NULL NULL");
    if (!firstForm)
        expected.append("4 end 110.0 [] 5 NULL NULL");
    QCOMPARE(rig.lines("SELECT track_uid || ' ' || role || ' ' || position_seconds || ' [' || "
                       "color || '] ' || "
                       "sort_order || ' ' || ifnull(set_by_hand, 'NULL') || ' ' || "
                       "ifnull(detected_threshold_db, 'NULL') "
                       "FROM cue_points ORDER BY track_uid, sort_order;"),
        expected);
    QCOMPARE(flag(rig, "cue_points_table_added"), QStringLiteral("1"));
    QCOMPARE(flag(rig, "cue_detection_columns_added"), QStringLiteral("1"));
    // Back-filled cues were never placed by anyone: they read as unset.
    const QList<CuePoint> cues = rig.lib->cuePoints(2);
    QCOMPARE(cues.size(), 2);
    QCOMPARE(cues[0].origin, CueOrigin::Automatic);
    QCOMPARE(cues[1].positionSeconds, 12.5);
    QCOMPARE(cues[1].origin, CueOrigin::Unset);

    // With the flags set, opening again must not fill in cues a second time; not one byte may
    // differ.
    rig.lib->close();
    const QString before = fileDigests(rig);
    QVERIFY(rig.lib->open());
    rig.lib->close();
    QCOMPARE(fileDigests(rig), before);
}

void TestLibraryMigrations::unversionedLibraryGetsItsCuesAndSmallCovers_data()
{
    // The same rows without a version and at version 3 without flags: both
    // predate cue points, and both get them.
    QTest::addColumn<int>("version");
    QTest::newRow("user_version 0") << 0;
    QTest::newRow("user_version 3") << 3;
}

// Builds the library from the old table definition instead of taking a current one apart, so the
// upgrade of the layout and the migrations run within one open().
void TestLibraryMigrations::unversionedLibraryGetsItsCuesAndSmallCovers()
{
    QFETCH(int, version);
    LibraryTestRig rig;
    // The cover path can be asked for before the library is opened, and the picture must be in
    // place by then, because the migration looks for it during open().
    QVERIFY(makePicture(rig.lib->coverFilePath(digest('1'), "png"), 640, 320));
    QString script = LibraryFixtures::oldTracksTableSql()
        + "INSERT INTO tracks (uid, file_name, extension, duration, file_hash, has_cover, "
          "cover_extension, silence_start_end, silence_end_start) VALUES "
          "(1, 'a.mp3', 'mp3', 200, '"
        + digest('1')
        + "', 1, 'png', 1.5, 190.0), (2, 'b.mp3', 'mp3', 20, '', 0, NULL, 0, 0);"
          "CREATE TABLE metadata (key TEXT PRIMARY KEY, value TEXT);";
    if (version == 3) {
        // Everything a version-3 file has, save the cue table and the flags.
        script += "CREATE TABLE tags (uid INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL "
                  "UNIQUE);"
                  "CREATE TABLE track_tags (track_uid INTEGER NOT NULL, tag_uid INTEGER NOT NULL, "
                  "PRIMARY KEY (track_uid, tag_uid));";
    }
    script += QStringLiteral("PRAGMA user_version=%1;").arg(version);
    QVERIFY(rig.sql(script));

    QVERIFY(rig.lib->open());
    // Track 2 has 0 in both silence columns and so gets no cues.
    QCOMPARE(rig.lines("SELECT track_uid || ' ' || role || '@' || position_seconds FROM cue_points "
                       "ORDER BY track_uid, sort_order;"),
        QStringList({ "1 start@1.5", "1 end@190.0" }));
    QCOMPARE(rig.value("PRAGMA user_version;"), QStringLiteral("3"));
    QCOMPARE(rig.lines("SELECT key || '=' || value FROM metadata WHERE key <> 'library_id' "
                       "ORDER BY key;"),
        QStringList(
            { "covers_downscaled=1", "cue_detection_columns_added=1", "cue_points_table_added=1",
                "loudness_columns_added=1", "referenced_storage_added=1" }));
    // Covers from before the size limit are brought down to it as well.
    QCOMPARE(rig.value("SELECT cover_extension FROM tracks WHERE uid = 1;"), QStringLiteral("jpg"));
    // 640x320 is halved to 320x160.
    QCOMPARE(QImageReader(rig.lib->coverFilePath(digest('1'), "jpg")).size(), QSize(320, 160));
    const LibraryTrack track = rig.lib->track(1);
    // The cues also arrive with the track itself, in order of start and end, and not just in the
    // table.
    QCOMPARE(track.cuePoints.size(), 2);
    QCOMPARE(track.cuePoints.at(0).positionSeconds, 1.5);
    QCOMPARE(track.cuePoints.at(1).positionSeconds, 190.0);
}

void TestLibraryMigrations::missingLoudnessColumnIsAdded_data()
{
    QTest::addColumn<QString>("present");
    QTest::newRow("lower case") << "lufs_integrated";
    // SQLite's column names ignore letter case: this one is the column.
    QTest::newRow("upper case") << "LUFS_INTEGRATED";
}

// Leaves one of the two loudness columns in place, under either spelling, and removes the other.
// The migration has to look at each column separately and add just the missing one.
void TestLibraryMigrations::missingLoudnessColumnIsAdded()
{
    QFETCH(QString, present);
    LibraryTestRig rig;
    QVERIFY(makeLibrary(rig));
    // A check that minded letter case would take the renamed column for missing and try to add it;
    // SQLite refuses that as a duplicate, which the "Failed to add column" count below would
    // reveal.
    const QString rename = present == "lufs_integrated"
        ? QString()
        : "ALTER TABLE tracks RENAME COLUMN lufs_integrated TO " + present + ";";
    QVERIFY(rig.sql("ALTER TABLE tracks DROP COLUMN true_peak_dbtp;" + rename
        + "DELETE FROM metadata WHERE key = 'loudness_columns_added';"
          "INSERT INTO tracks (uid, file_name, extension, "
        + present + ") VALUES (1, 'f', 'mp3', -12.5);"));
    MessageCapture capture;
    QVERIFY(rig.lib->open());
    QCOMPARE(capture.countContaining("LibraryManager: added column"), 1);
    QCOMPARE(
        capture.count(QtInfoMsg, "LibraryManager: added column true_peak_dbtp to tracks table"), 1);
    QCOMPARE(capture.countContaining("Failed to add column"), 0);
    QCOMPARE(flag(rig, "loudness_columns_added"), QStringLiteral("1"));
    // The pattern is case-sensitive and therefore names both spellings. The existing column must
    // keep the spelling it had.
    QCOMPARE(columnNames(rig, "tracks").filter(QRegularExpression("^(lufs|true|LUFS)")),
        QStringList({ present, "true_peak_dbtp" }));
    const LibraryTrack t = rig.lib->track(1);
    // The peak is NULL in this row, so the integrated value alone is enough for hasLoudness. It is
    // also found under the upper-case name.
    QVERIFY(t.hasLoudness);
    QCOMPARE(t.lufsIntegrated, -12.5);
}

// Removes all that belongs to referenced storage, which is four columns, two indexes, the folder
// table and the flag, and expects open() to bring it back without losing the existing row.
void TestLibraryMigrations::referenceColumnsAndFolderTableAreAdded()
{
    LibraryTestRig rig;
    QVERIFY(makeLibrary(rig));
    // The indexes have to go first, because SQLite refuses to drop a column that an index uses.
    QVERIFY(rig.sql(
        "DROP TABLE library_folders; DROP INDEX idx_tracks_folder_rel_path; DROP INDEX "
        "idx_tracks_source_path;"
        "ALTER TABLE tracks DROP COLUMN storage; ALTER TABLE tracks DROP COLUMN folder_id;"
        "ALTER TABLE tracks DROP COLUMN rel_path; ALTER TABLE tracks DROP COLUMN source_mtime;"
        "DELETE FROM metadata WHERE key = 'referenced_storage_added';"
        "INSERT INTO tracks (uid, file_name, extension, title) VALUES (1, 'f', 'mp3', 'Kept');"));
    MessageCapture capture;
    QVERIFY(rig.lib->open());
    for (const char *column : { "storage", "folder_id", "rel_path", "source_mtime" })
        QCOMPARE(capture.count(QtInfoMsg,
                     QStringLiteral("LibraryManager: added column %1 to tracks table").arg(column)),
            1);
    // The first 24 columns are the ones that were left in place. New columns are appended, so the
    // four follow from position 24 on in the order in which they were added.
    QCOMPARE(columnNames(rig, "tracks").mid(24),
        QStringList({ "storage", "folder_id", "rel_path", "source_mtime" }));
    QCOMPARE(columnNames(rig, "library_folders"), QStringList({ "id", "path" }));
    QCOMPARE(
        rig.lines("SELECT name FROM sqlite_master WHERE name IN ('idx_tracks_folder_rel_path', "
                  "'idx_tracks_source_path') ORDER BY name;"),
        QStringList({ "idx_tracks_folder_rel_path", "idx_tracks_source_path" }));
    QCOMPARE(flag(rig, "referenced_storage_added"), QStringLiteral("1"));
    QCOMPARE(rig.lib->track(1).title, QStringLiteral("Kept"));
    // Registering a folder succeeds only if the new table can be written; a valid id is greater
    // than 0.
    QVERIFY(rig.lib->registerMusicFolder(rig.path("music")) > 0);
}

void TestLibraryMigrations::flagOtherThanOneRunsTheMigrationAgain_data()
{
    QTest::addColumn<QString>("value");
    // The values look like "done" or "not done" in other notations. "1 " shows that the text is
    // compared exactly, without trimming or conversion to a number.
    QTest::newRow("0") << "0";
    QTest::newRow("true") << "true";
    QTest::newRow("1 with a blank") << "1 ";
}

// The 400x400 PNG serves as the indicator: it becomes a JPEG only if the cover migration runs in
// spite of the value found.
void TestLibraryMigrations::flagOtherThanOneRunsTheMigrationAgain()
{
    QFETCH(QString, value);
    LibraryTestRig rig;
    QVERIFY(makeLibrary(rig));
    QVERIFY(makePicture(rig.lib->coverFilePath(digest('7'), "png"), 400, 400));
    QVERIFY(rig.sql("UPDATE metadata SET value = '" + value
        + "' WHERE key = 'covers_downscaled';"
          "INSERT INTO tracks (uid, file_name, extension, file_hash, has_cover, cover_extension) "
          "VALUES "
          "(1, 'f', 'mp3', '"
        + digest('7') + "', 1, 'png');"));
    QVERIFY(rig.lib->open());
    QCOMPARE(rig.value("SELECT cover_extension FROM tracks;"), QStringLiteral("jpg"));
    QCOMPARE(flag(rig, "covers_downscaled"), QStringLiteral("1"));
}

void TestLibraryMigrations::failedMigrationIsFinishedAtTheNextOpen_data()
{
    QTest::addColumn<QString>("migration");
    QTest::newRow("covers") << "covers";
    QTest::newRow("cue back-fill") << "cues";
}

// A trigger makes the migration fail during one open() and is dropped before the next. The first
// open must leave a state from which the second can finish the work without doubling anything.
void TestLibraryMigrations::failedMigrationIsFinishedAtTheNextOpen()
{
    QFETCH(QString, migration);
    LibraryTestRig rig;
    QVERIFY(makeLibrary(rig));
    const QString png = rig.lib->coverFilePath(digest('8'), "png");
    QString key;
    if (migration == "covers") {
        key = "covers_downscaled";
        QVERIFY(makePicture(png, 1000, 500));
        // The trigger refuses updates on tracks, so the row cannot be switched to 'jpg'. The PNG
        // must then stay, or the row would point to a file that is gone.
        QVERIFY(rig.sql("DELETE FROM metadata WHERE key = 'covers_downscaled';"
                        "INSERT INTO tracks (uid, file_name, extension, file_hash, has_cover, "
                        "cover_extension) VALUES "
                        "(1, 'f', 'mp3', '"
            + digest('8')
            + "', 1, 'png');"
              "CREATE TRIGGER refuse BEFORE UPDATE ON tracks BEGIN SELECT RAISE(ABORT, 'refused'); "
              "END;"));
    } else {
        key = "cue_points_table_added";
        // The trigger strikes at the end cue of track 2, after its start cue has been inserted.
        // That tests whether a track's cues are stored together or not at all.
        QVERIFY(rig.sql("DELETE FROM metadata WHERE key = 'cue_points_table_added';"
                        "INSERT INTO tracks (uid, file_name, extension, silence_start_end, "
                        "silence_end_start) VALUES "
                        "(1, 'f', 'mp3', 1.0, 90.0), (2, 'f', 'mp3', 2.0, 80.0);"
                        "CREATE TRIGGER refuse BEFORE INSERT ON cue_points WHEN NEW.track_uid = 2 "
                        "AND NEW.role = 'end' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    }

    // The library opens; the flag stays unset and nothing half-done is left.
    QVERIFY(rig.lib->open());
    // The text given to RAISE has to reach the last error, although open() itself succeeds.
    QVERIFY(rig.lib->getLastErrorMessage().contains(QStringLiteral("refused")));
    QCOMPARE(flag(rig, key), QStringLiteral("absent"));
    if (migration == "covers") {
        QCOMPARE(rig.value("SELECT cover_extension FROM tracks;"), QStringLiteral("png"));
        QVERIFY(QFile::exists(png));
    } else {
        // Track 1 was complete before the failure and keeps its cues; the start cue of track 2 was
        // taken back.
        QCOMPARE(
            rig.lines(
                "SELECT track_uid || ' ' || role FROM cue_points ORDER BY track_uid, sort_order;"),
            QStringList({ "1 start", "1 end" }));
    }
    rig.lib->close();

    // Only the cause is removed; flag, rows and files are left as the failed run left them.
    QVERIFY(rig.sql("DROP TRIGGER refuse;"));
    QVERIFY(rig.lib->open());
    QCOMPARE(flag(rig, key), QStringLiteral("1"));
    if (migration == "covers") {
        QCOMPARE(rig.value("SELECT cover_extension FROM tracks;"), QStringLiteral("jpg"));
        QVERIFY(!QFile::exists(png));
        QCOMPARE(QImageReader(rig.lib->coverFilePath(digest('8'), "jpg")).size(), QSize(320, 160));
    } else {
        // Track 1 must not get a second pair, as it has its cues from the first run. Track 2 now
        // gets both, including the start that had been undone.
        QCOMPARE(
            rig.lines("SELECT track_uid || ' ' || role || ' ' || position_seconds FROM cue_points "
                      "ORDER BY track_uid, sort_order;"),
            QStringList({ "1 start 1.0", "1 end 90.0", "2 start 2.0", "2 end 80.0" }));
    }
}

ORVIX_TEST_MAIN(TestLibraryMigrations)
#include "tst_LibraryMigrations.moc"
