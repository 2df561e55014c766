/*
 * Drives LibraryManager from two sides: calls go through rig.lib, while SQL run through the rig
 * seeds track rows and reads back what is stored. A test that needs a library opens its own rig,
 * registers folders, inserts tracks that point at them by id, and compares return values, getters
 * and rows. A spy on musicFoldersChanged is attached after the set-up, so it counts only what the
 * call under test emits. The path rules and the search for moved files are static functions and
 * run without a library.
 */
#include "LibraryTestRig.h"
#include "SqliteShell.h"
#include "TestGuard.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>

// Music folders: path rules, registration with merging and adoption, moving a
// folder and single tracks, checked against the rows that sqlite3 reads.
class TestLibraryMusicFolders : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row. Rename both together, or the test loses its rows.
    void pathRules_data();
    void pathRules();
    void cleanAbsolutePathForms_data();
    void cleanAbsolutePathForms();
    void registeringAParentMergesNestedFolders();
    void registeringInsideAFolderReturnsIt_data();
    void registeringInsideAFolderReturnsIt();
    void registeringAdoptsFolderlessReferencedTracks();
    void failedMergeLeavesEverythingAsItWas();
    void relocatingAFolder_data();
    void relocatingAFolder();
    void samplingACandidateFolder();
    void findingMovedTracks();
    void relocatingTracks();
    void failingRelocationUndoesTheWholeCall();
    void unusedFoldersGoAtOpen();
};

namespace {
// Creates the parent directories first, because QFile does not. The default content makes a file
// of one byte, and an existing file is truncated.
void touchFile(const QString &path, const QByteArray &content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}
} // namespace

void TestLibraryMusicFolders::pathRules_data()
{
    // The values of a row must follow the order of these columns. An empty "relative" is ambiguous
    // by itself: it goes with a path outside the folder and also with the folder itself, so
    // "inside" has to be checked too.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("relative");
    QTest::newRow("file in folder") << "/Music/a.mp3"
                                    << "/Music" << true << "a.mp3";
    QTest::newRow("nested file") << "/Music/x/y/a.mp3"
                                 << "/Music" << true << "x/y/a.mp3";
    QTest::newRow("folder with trailing slash") << "/Music/a.mp3"
                                                << "/Music/" << true << "a.mp3";
    QTest::newRow("the folder itself") << "/Music"
                                       << "/Music" << true << "";
    // "/MusicX/a.mp3" starts with the characters "/Music", so a bare prefix test would accept it.
    // The match has to end at a separator.
    QTest::newRow("sibling with longer name") << "/MusicX/a.mp3"
                                              << "/Music" << false << "";
    // Case-sensitive file systems: these are other folders.
    QTest::newRow("other letter case, file") << "/Music/a.mp3"
                                             << "/music" << false << "";
    QTest::newRow("other letter case, folder") << "/MUSIC"
                                               << "/Music" << false << "";
    QTest::newRow("empty path") << ""
                                << "/Music" << false << "";
    // An empty folder contains nothing. Treated as a prefix it would match every path.
    QTest::newRow("empty folder") << "/Music/a.mp3"
                                  << "" << false << "";
    // The root already ends in its separator. Adding another one before comparing would look for
    // "//" and miss "/a.mp3".
    QTest::newRow("root folder") << "/a.mp3"
                                 << "/" << true << "a.mp3";
}

void TestLibraryMusicFolders::pathRules()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QFETCH(QString, relative);
    // Both functions get the same pair, so a change to the rule in one that is not made in the
    // other shows up here.
    QCOMPARE(LibraryManager::isPathInFolder(path, folder), inside);
    QCOMPARE(LibraryManager::relativePathInFolder(path, folder), relative);
}

void TestLibraryMusicFolders::cleanAbsolutePathForms_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("clean");
    // An empty path stays empty and does not turn into the current directory, so callers can still
    // tell that no path was given.
    QTest::newRow("empty") << ""
                           << "";
    // "." is dropped, "b/.." cancels out, the doubled separator collapses and the last one goes,
    // which leaves "/a/c/d".
    QTest::newRow("dots and doubled separators") << "/a/./b/../c//d/"
                                                 << "/a/c/d";
    // Relative paths resolve against the directory the process runs in, so the expected value is
    // built at run time.
    QTest::newRow("relative") << "x/../y/z" << QDir::currentPath() + "/y/z";
    // The root is the one path that keeps its closing separator, since without it nothing would be
    // left.
    QTest::newRow("root") << "/"
                          << "/";
}

void TestLibraryMusicFolders::cleanAbsolutePathForms()
{
    QFETCH(QString, path);
    QFETCH(QString, clean);
    QCOMPARE(LibraryManager::cleanAbsolutePath(path), clean);
}

void TestLibraryMusicFolders::registeringAParentMergesNestedFolders()
{
    LibraryTestRig rig;
    QTemporaryDir disk;
    const QString music = disk.filePath("Music");
    QVERIFY(rig.lib->open());
    // Neither directory is created on disk: registering works on the path alone and does not need
    // the folder to exist.
    const int rock = rig.lib->registerMusicFolder(music + "/Rock");
    // Registered with a trailing slash on purpose. Track 3 must still end up as "Pop/c.mp3", with
    // a single separator.
    const int pop = rig.lib->registerMusicFolder(music + "/Pop/");
    QVERIFY(rock > 0 && pop > 0 && rock != pop);
    QVERIFY(rig.sql(QStringLiteral(
        "INSERT INTO tracks (uid, file_name, extension, storage, folder_id, rel_path) VALUES "
        "(1, 'a', 'mp3', 'referenced', %1, 'a.mp3'), "
        "(2, 'b', 'mp3', 'referenced', %1, 'live/b.mp3'), "
        "(3, 'c', 'mp3', 'referenced', %2, 'c.mp3');")
                        .arg(rock)
                        .arg(pop)));

    QSignalSpy changed(rig.lib, &LibraryManager::musicFoldersChanged);
    const int parent = rig.lib->registerMusicFolder(music);
    // The merge adds a new row with a higher id and does not reuse one of the nested folders' ids.
    QVERIFY(parent > pop);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.lines("SELECT id || ' ' || path FROM library_folders;"),
        QStringList({ QString::number(parent) + " " + music }));
    // Each relative path gains the part between the new parent and its old folder: "live/b.mp3"
    // below Music/Rock becomes "Rock/live/b.mp3". Folder path plus relative path thus names the
    // same file as before.
    QCOMPARE(
        rig.lines("SELECT uid || ' ' || folder_id || ' ' || rel_path FROM tracks ORDER BY uid;"),
        QStringList({ QStringLiteral("1 %1 Rock/a.mp3").arg(parent),
            QStringLiteral("2 %1 Rock/live/b.mp3").arg(parent),
            QStringLiteral("3 %1 Pop/c.mp3").arg(parent) }));
    // The getters must agree with the rows right after the merge, without reopening the library.
    // The 3 matches the three tracks that now belong to the parent.
    QCOMPARE(rig.lib->musicFolderMap(), (QHash<int, QString> { { parent, music } }));
    QCOMPARE(rig.lib->musicFolders(), QList<MusicFolderInfo>({ { parent, music, 3 } }));
    QCOMPARE(rig.lib->filePathForUid(2), music + "/Rock/live/b.mp3");
}

void TestLibraryMusicFolders::registeringInsideAFolderReturnsIt_data()
{
    QTest::addColumn<QString>("second");
    // True when the second call must return the id of the first folder, false when it must create
    // a folder of its own.
    QTest::addColumn<bool>("same");
    QTest::newRow("the same folder") << "/Music" << true;
    QTest::newRow("the same folder, uncleaned") << "/Music/./x/.." << true;
    QTest::newRow("a folder inside") << "/Music/Rock" << true;
    QTest::newRow("other letter case is another folder") << "/music/Rock" << false;
    QTest::newRow("a sibling") << "/Musical" << false;
}

void TestLibraryMusicFolders::registeringInsideAFolderReturnsIt()
{
    QFETCH(QString, second);
    QFETCH(bool, same);
    LibraryTestRig rig;
    QTemporaryDir disk;
    QVERIFY(rig.lib->open());
    // 0 is the result for a path that cannot be registered. The row count at the end also proves
    // that this call stored nothing.
    QCOMPARE(rig.lib->registerMusicFolder(QString()), 0);
    const int first = rig.lib->registerMusicFolder(disk.path() + "/Music");
    QVERIFY(first > 0);
    QSignalSpy changed(rig.lib, &LibraryManager::musicFoldersChanged);
    const int id = rig.lib->registerMusicFolder(disk.path() + second);
    QCOMPARE(id == first, same);
    QVERIFY(id > 0);
    // Returning an existing folder changes nothing, so it must stay silent; only a new row is
    // announced.
    QCOMPARE(changed.count(), same ? 0 : 1);
    QCOMPARE(rig.value("SELECT count(*) FROM library_folders;"), QString::number(same ? 1 : 2));
}

void TestLibraryMusicFolders::registeringAdoptsFolderlessReferencedTracks()
{
    LibraryTestRig rig;
    QTemporaryDir disk;
    const QString music = disk.filePath("Music");
    QVERIFY(rig.lib->open());
    // Tracks 1 and 2 qualify, as both NULL and 0 count as having no folder. Track 3 has the folder
    // itself as its source, track 4 is not marked 'referenced', and track 5 lies in a sibling
    // whose name merely starts the same.
    QVERIFY(rig.sql(QStringLiteral(
        "INSERT INTO tracks (uid, file_name, extension, storage, folder_id, source_path) VALUES "
        "(1, 'a', 'mp3', 'referenced', NULL, '%1/x/a.mp3'), "
        "(2, 'b', 'mp3', 'referenced', 0, '%1/b.mp3'), "
        "(3, 'c', 'mp3', 'referenced', NULL, '%1'), "
        "(4, 'd', 'mp3', NULL, NULL, '%1/d.mp3'), "
        "(5, 'e', 'mp3', 'referenced', NULL, '%1X/e.mp3');")
                        .arg(music)));
    const int id = rig.lib->registerMusicFolder(music);
    // In SQL, joining text with NULL gives NULL for the whole line, hence ifnull. An adopted
    // track's relative path is its source path without the folder: "x/a.mp3" for track 1.
    QCOMPARE(
        rig.lines(
            "SELECT uid || ' ' || ifnull(folder_id, 'NULL') || ' ' || ifnull(rel_path, 'NULL') "
            "FROM tracks ORDER BY uid;"),
        QStringList({ QStringLiteral("1 %1 x/a.mp3").arg(id), QStringLiteral("2 %1 b.mp3").arg(id),
            "3 NULL NULL", "4 NULL NULL", "5 NULL NULL" }));
    // The folder is in use now and survives the clean-up.
    rig.lib->removeUnusedMusicFolders();
    QCOMPARE(rig.lib->musicFolderMap().size(), 1);
}

void TestLibraryMusicFolders::failedMergeLeavesEverythingAsItWas()
{
    LibraryTestRig rig;
    QTemporaryDir disk;
    const QString music = disk.filePath("Music");
    QVERIFY(rig.lib->open());
    const int rock = rig.lib->registerMusicFolder(music + "/Rock");
    const int pop = rig.lib->registerMusicFolder(music + "/Pop");
    // The trigger refuses only tracks of the second folder, so updates for the first one can
    // already have gone through when the merge fails. RAISE(ABORT) takes back just the failing
    // statement; the earlier ones vanish only if the whole merge is rolled back.
    QVERIFY(rig.sql(QStringLiteral(
        "INSERT INTO tracks (uid, file_name, extension, storage, folder_id, rel_path) VALUES "
        "(1, 'a', 'mp3', 'referenced', %1, 'a.mp3'), (2, 'b', 'mp3', 'referenced', %2, 'b.mp3');"
        "CREATE TRIGGER refuse BEFORE UPDATE ON tracks WHEN OLD.folder_id = %2 "
        "BEGIN SELECT RAISE(ABORT, 'merge refused'); END;")
                        .arg(rock)
                        .arg(pop)));
    // Taken after the set-up and before the call, with all columns, so that any leftover of a
    // half-done merge makes a difference.
    const QStringList tracks = rig.lines("SELECT * FROM tracks ORDER BY uid;");
    const QStringList folders = rig.lines("SELECT * FROM library_folders ORDER BY id;");
    const auto map = rig.lib->musicFolderMap();
    QSignalSpy changed(rig.lib, &LibraryManager::musicFoldersChanged);

    QCOMPARE(rig.lib->registerMusicFolder(music), 0);
    QVERIFY(rig.lib->getLastErrorMessage().startsWith(
        QStringLiteral("LibraryManager::registerMusicFolder: Failed to merge music folder: ")));
    QVERIFY(rig.lib->getLastErrorMessage().contains(QStringLiteral("merge refused")));
    QCOMPARE(rig.lines("SELECT * FROM tracks ORDER BY uid;"), tracks);
    QCOMPARE(rig.lines("SELECT * FROM library_folders ORDER BY id;"), folders);
    // The map held by the manager must not run ahead of the database: it may change only once the
    // merge has succeeded.
    QCOMPARE(rig.lib->musicFolderMap(), map);
    QCOMPARE(changed.count(), 0);
}

void TestLibraryMusicFolders::relocatingAFolder_data()
{
    QTest::addColumn<QString>("target"); // relative to the disk folder
    QTest::addColumn<int>("which"); // 0: the moved folder, 1: an unknown id
    QTest::addColumn<QString>("error"); // "OTHER" stands for the other folder's path
    QTest::newRow("to a new place") << "/Moved" << 0 << "";
    // The overlap check has to leave out the folder being moved, or this row would collide with
    // itself. It counts as a success and is still announced once.
    QTest::newRow("to its own place") << "/A" << 0 << "";
    QTest::newRow("onto the other") << "/B" << 0 << "OVERLAP";
    QTest::newRow("inside the other") << "/B/deep" << 0 << "OVERLAP";
    // The empty target means the disk folder itself, which contains B. Overlap is therefore
    // checked in both directions, not just for targets inside another folder.
    QTest::newRow("around the other") << "" << 0 << "OVERLAP";
    // A marker is needed because an empty string in this column already stands for the disk
    // folder.
    QTest::newRow("no folder") << "EMPTY" << 0 << "No folder selected.";
    QTest::newRow("unknown id") << "/Moved" << 1 << "The music folder is not part of the library.";
}

void TestLibraryMusicFolders::relocatingAFolder()
{
    QFETCH(QString, target);
    QFETCH(int, which);
    QFETCH(QString, error);
    LibraryTestRig rig;
    QTemporaryDir disk;
    QVERIFY(rig.lib->open());
    const int a = rig.lib->registerMusicFolder(disk.path() + "/A");
    const int b = rig.lib->registerMusicFolder(disk.path() + "/B");
    QVERIFY(rig.sql(QStringLiteral(
        "INSERT INTO tracks (uid, file_name, extension, storage, folder_id, rel_path, "
        "source_path, source_mtime) VALUES (1, 'a', 'mp3', 'referenced', %1, 's/a.mp3', "
        "'%2/A/s/a.mp3', 77);")
                        .arg(a)
                        .arg(disk.path())));
    QSignalSpy changed(rig.lib, &LibraryManager::musicFoldersChanged);
    const QString path = target == "EMPTY" ? QString() : disk.path() + target;
    // Filled beforehand to show that a successful call leaves the caller's text alone and a
    // failing one replaces it.
    QString text = QStringLiteral("untouched");
    const bool ok = rig.lib->relocateMusicFolder(which == 0 ? a : b + 100, path, &text);
    // The full message contains the temporary path in native form, so it can only be put together
    // here and not in the data rows.
    if (error == "OVERLAP")
        error = QStringLiteral("The selected folder overlaps with the music folder %1.")
                    .arg(QDir::toNativeSeparators(disk.path() + "/B"));
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(text, error.isEmpty() ? QStringLiteral("untouched") : error);
    QCOMPARE(changed.count(), ok ? 1 : 0);
    // After a refusal the old path must still be in both the table and the map.
    const QString expectedPath = ok ? disk.path() + target : disk.path() + "/A";
    QCOMPARE(rig.value(QStringLiteral("SELECT path FROM library_folders WHERE id = %1;").arg(a)),
        expectedPath);
    QCOMPARE(rig.lib->musicFolderMap().value(a), expectedPath);
    // Tracks follow their folder; their stored source stays.
    QCOMPARE(rig.lib->filePathForUid(1), expectedPath + "/s/a.mp3");
    // The file path above comes from the folder and rel_path, so moving a folder needs no change
    // to its tracks. The old source path and its time stamp of 77 must survive.
    QCOMPARE(rig.value("SELECT source_path || ' ' || source_mtime FROM tracks;"),
        disk.path() + "/A/s/a.mp3 77");
    QCOMPARE(rig.lib->musicFolderMap().value(b), disk.path() + "/B");
}

void TestLibraryMusicFolders::samplingACandidateFolder()
{
    LibraryTestRig rig;
    QTemporaryDir disk;
    QVERIFY(rig.lib->open());
    const int id = rig.lib->registerMusicFolder(disk.path() + "/Old");
    for (int i = 1; i <= 5; ++i)
        QVERIFY(rig.sql(QStringLiteral(
            "INSERT INTO tracks (uid, file_name, extension, storage, folder_id, rel_path) "
            "VALUES (%1, 'f', 'mp3', 'referenced', %2, 'd/t%1.mp3');")
                            .arg(i)
                            .arg(id)));
    // Only t1 and t4 of the five tracks exist below the candidate, so a full sample finds 2 of 5.
    touchFile(disk.path() + "/New/d/t1.mp3");
    touchFile(disk.path() + "/New/d/t4.mp3");
    // Starts at a value that no sample can yield, so an output that was never written would be
    // noticed.
    int checked = -1;
    QCOMPARE(rig.lib->sampleFolderPaths(id, disk.path() + "/New", 20, &checked), 2);
    QCOMPARE(checked, 5);
    QCOMPARE(rig.lib->sampleFolderPaths(id, disk.path() + "/Nowhere", 20, &checked), 0);
    QCOMPARE(checked, 5);
    // With a limit below the number of tracks, the hits depend on which two are picked: t1 and t4
    // give 2, t2 and t3 give 0. Only the number checked is certain.
    QCOMPARE(rig.lib->sampleFolderPaths(id, disk.path() + "/New", 2, &checked) <= 2, true);
    QCOMPARE(checked, 2);
    // An unknown folder has no tracks to sample, and the output must drop to 0 instead of keeping
    // the 2 from the call before.
    QCOMPARE(rig.lib->sampleFolderPaths(id + 1, disk.path() + "/New", 20, &checked), 0);
    QCOMPARE(checked, 0);
}

void TestLibraryMusicFolders::findingMovedTracks()
{
    QTemporaryDir disk;
    touchFile(disk.path() + "/New/a/b.mp3");
    // A directory that bears a track's file name, to show that existence alone is not enough: the
    // target must be a file.
    QVERIFY(QDir().mkpath(disk.path() + "/New/a/dir.mp3"));
    // Only track 1 qualifies. Track 2 has no counterpart in the new place, 3 lies outside the old
    // folder, 4 meets the directory, and 5 differs in letter case although its relative path would
    // exist.
    const QHash<int, QString> old { { 1, disk.path() + "/Old/a/b.mp3" },
        { 2, disk.path() + "/Old/a/missing.mp3" }, { 3, disk.path() + "/Elsewhere/a/b.mp3" },
        { 4, disk.path() + "/Old/a/dir.mp3" }, { 5, disk.path() + "/old/a/b.mp3" } };
    QCOMPARE(LibraryManager::findMovedTracks(old, disk.path() + "/Old/", disk.path() + "/New"),
        (QHash<int, QString> { { 1, disk.path() + "/New/a/b.mp3" } }));
}

void TestLibraryMusicFolders::relocatingTracks()
{
    LibraryTestRig rig;
    QTemporaryDir disk;
    QVERIFY(rig.lib->open());
    const int music = rig.lib->registerMusicFolder(disk.path() + "/Music");
    QVERIFY(rig.sql(QStringLiteral(
        "INSERT INTO tracks (uid, file_name, extension, storage, folder_id, rel_path, "
        "source_path) VALUES "
        "(1, 'a', 'mp3', 'referenced', %1, 'a.mp3', '%2/Music/a.mp3'), "
        "(2, 'b', 'mp3', 'referenced', NULL, NULL, '/gone/b.mp3'), "
        "(3, 'c', 'mp3', 'referenced', NULL, NULL, '/gone/c.mp3'), "
        "(4, 'd', 'mp3', NULL, NULL, NULL, '/gone/d.mp3'), "
        "(5, 'e', 'mp3', 'referenced', NULL, NULL, '/gone/e.mp3');")
                        .arg(music)
                        .arg(disk.path())));
    // The content lengths, 12 and 3 bytes, come back below as file_size.
    touchFile(disk.path() + "/Music/new/b.mp3", "twelve bytes");
    touchFile(disk.path() + "/Outside/c.mp3", "abc");
    touchFile(rig.path("ab/inside-store.mp3"));
    touchFile(disk.path() + "/Outside/d.mp3");
    const QFileInfo b(disk.path() + "/Music/new/b.mp3");

    QSignalSpy changed(rig.lib, &LibraryManager::musicFoldersChanged);
    QString error;
    // Track 2 moves into a registered folder and 3 to a place outside of it. The others must be
    // passed over: 1 is given the path it already has, 5 a file below the rig's own path, 4 is not
    // 'referenced', and 77 does not exist.
    const QList<int> moved = rig.lib->relocateTracks(
        { { 2, disk.path() + "/Music/new/./b.mp3" }, { 3, disk.path() + "/Outside/c.mp3" },
            { 1, disk.path() + "/Music/a.mp3" }, { 5, rig.path("ab/inside-store.mp3") },
            { 4, disk.path() + "/Outside/d.mp3" }, { 77, disk.path() + "/Outside/d.mp3" } },
        &error);
    // Entries that are passed over are no error; they are just absent from the returned list.
    QCOMPARE(error, QString());
    // Compared as sets, because the targets are a QHash, whose order is not specified.
    QCOMPARE(QSet<int>(moved.cbegin(), moved.cend()), QSet<int>({ 2, 3 }));
    QCOMPARE(changed.count(), 1);
    // Track 2 gets a folder id and a relative path, track 3 keeps NULL for both. Unlike moving a
    // folder, this rewrites source_path, in cleaned form: the "/./" of the request is gone. Tracks
    // passed over keep their size of 0.
    QCOMPARE(
        rig.lines("SELECT uid || ' ' || ifnull(folder_id, 'NULL') || ' ' || ifnull(rel_path, "
                  "'NULL') || ' ' "
                  "|| source_path || ' ' || ifnull(file_size, 'NULL') FROM tracks ORDER BY uid;"),
        QStringList({ QStringLiteral("1 %1 a.mp3 %2/Music/a.mp3 0").arg(music).arg(disk.path()),
            QStringLiteral("2 %1 new/b.mp3 %2/Music/new/b.mp3 12").arg(music).arg(disk.path()),
            QStringLiteral("3 NULL NULL %1/Outside/c.mp3 3").arg(disk.path()),
            "4 NULL NULL /gone/d.mp3 0", "5 NULL NULL /gone/e.mp3 0" }));
    // The modification time is stored in milliseconds since the epoch, as read from the new file.
    QCOMPARE(rig.value("SELECT source_mtime FROM tracks WHERE uid = 2;").toLongLong(),
        b.lastModified().toMSecsSinceEpoch());

    // Two tracks of one call never get the same file.
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension, storage, source_path) VALUES "
                    "(6, 'f', 'mp3', 'referenced', '/gone/f.mp3'), (7, 'g', 'mp3', 'referenced', "
                    "'/gone/g.mp3');"));
    touchFile(disk.path() + "/Outside/shared.mp3");
    const QList<int> one = rig.lib->relocateTracks(
        { { 6, disk.path() + "/Outside/shared.mp3" }, { 7, disk.path() + "/Outside/shared.mp3" } });
    // Which of the two wins depends on the hash order, so only the count is checked.
    QCOMPARE(one.size(), 1);
}

void TestLibraryMusicFolders::failingRelocationUndoesTheWholeCall()
{
    LibraryTestRig rig;
    QTemporaryDir disk;
    QVERIFY(rig.lib->open());
    QHash<int, QString> targets;
    for (int uid = 1; uid <= 3; ++uid) {
        QVERIFY(rig.sql(
            QStringLiteral("INSERT INTO tracks (uid, file_name, extension, storage, source_path) "
                           "VALUES (%1, 'f', 'mp3', 'referenced', '/gone/%1.mp3');")
                .arg(uid)));
        touchFile(disk.path() + QStringLiteral("/new/%1.mp3").arg(uid));
        targets.insert(uid, disk.path() + QStringLiteral("/new/%1.mp3").arg(uid));
    }
    // The entry handled last fails, after the others were updated.
    int last = 0;
    // A QHash has no key order, but repeated walks over the same unmodified hash agree. The key
    // left here is thus the one that a walk over targets reaches last, which need not be 3.
    for (auto it = targets.cbegin(); it != targets.cend(); ++it)
        last = it.key();
    QVERIFY(
        rig.sql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON tracks WHEN OLD.uid = %1 "
                               "BEGIN SELECT RAISE(ABORT, 'relocation refused'); END;")
                    .arg(last)));
    const QStringList before = rig.lines("SELECT * FROM tracks ORDER BY uid;");
    QSignalSpy changed(rig.lib, &LibraryManager::musicFoldersChanged);
    QString error;
    // The list must be empty even though other tracks were updated before the failure, since those
    // updates are undone as well.
    QVERIFY(rig.lib->relocateTracks(targets, &error).isEmpty());
    QVERIFY(error.contains(QStringLiteral("relocation refused")));
    QVERIFY(rig.lib->getLastErrorMessage().startsWith(
        QStringLiteral("LibraryManager::relocateTracks: Failed to relocate track: ")));
    QCOMPARE(rig.lines("SELECT * FROM tracks ORDER BY uid;"), before);
    QCOMPARE(changed.count(), 0);
}

void TestLibraryMusicFolders::unusedFoldersGoAtOpen()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    // Written straight into the tables, which the first open has made available. Folder 2 has no
    // track, so it is the one to go.
    QVERIFY(rig.sql(
        "INSERT INTO library_folders (id, path) VALUES (1, '/used'), (2, '/unused');"
        "INSERT INTO tracks (uid, file_name, extension, storage, folder_id, rel_path) VALUES "
        "(1, 'a', 'mp3', 'referenced', 1, 'a.mp3');"));
    rig.lib->close();
    // Attached between close and open, so the single signal counted can only come from opening.
    QSignalSpy changed(rig.lib, &LibraryManager::musicFoldersChanged);
    QVERIFY(rig.lib->open());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(rig.lib->musicFolderMap(), (QHash<int, QString> { { 1, "/used" } }));
    QCOMPARE(rig.lines("SELECT path FROM library_folders;"), QStringList({ "/used" }));
    // These rows have no source_path, so the path can only come from joining the folder's path and
    // rel_path.
    QCOMPARE(rig.lib->referencedTracks(), (QHash<int, QString> { { 1, "/used/a.mp3" } }));
}

// The Q_OBJECT class lives in a .cpp, so its moc output has to be included after it; without that
// the meta-object code is missing at link time.
ORVIX_TEST_MAIN(TestLibraryMusicFolders)
#include "tst_LibraryMusicFolders.moc"
