/*
 * Exercises the library manager against real SQLite files and compares what it reports with what
 * the sqlite3 shell finds in the file. Apart from the threading test, the tests build a
 * LibraryTestRig, prepare the file through the shell or LibraryFixtures, act through rig.lib and
 * read back with rig.value() or rig.lines(). Failure cases are provoked from outside: a plain file
 * where a folder is needed, a renamed or replaced database, or a SqliteLockHolder that keeps a
 * lock. Refused files are hashed before and after, so even a changed header byte shows up. Qt Test
 * runs the slots in the order they are declared, and the first one depends on that.
 */
#include "LibraryFixtures.h"
#include "LibraryTestRig.h"
#include "MessageCapture.h"
#include "SqliteLockHolder.h"
#include "SqliteShell.h"
#include "TestGuard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>

#include <array>
#include <cstdio>
#include <thread>
#include <vector>

// The library file itself: creation at version 3, unversioned libraries,
// refused versions, the connection and its busy time-out, and transactions.
// The sqlite3 shell reads every result back independently.
class TestLibraryManager : public QObject
{
    Q_OBJECT
private slots:
    // Must stay the first slot: Qt Test runs slots in declaration order, and this test needs a
    // process in which no other test has called instance() yet.
    void concurrentFirstCallsGetOneManager();
    void openCreatesTheVersionThreeLayout();
    void createdTableHasDescribedColumns_data();
    void createdTableHasDescribedColumns();
    void secondOpenEmitsNothing();
    void openNeedsAFolderAndOpenIfExistsNeverCreates();
    void openCreatesFoldersAndDefaultsTheStorePath();
    void openFailsWhenTheDatabaseFolderCannotBeMade();
    void unversionedLibraryKeepsRowsAndGainsTheLayout();
    void unversionedUpgradeThatCannotCommitLeavesTheFileAlone();
    void unsupportedVersionIsRefusedAndLeftUnchanged_data();
    void unsupportedVersionIsRefusedAndLeftUnchanged();
    void fileThatIsNoDatabaseIsRefusedAndLeftUnchanged();
    void setDbFolderClosesOnlyForAnotherFolder();
    void closeOfAClosedLibraryEmitsNothingAndDropsTheConnection();
    void lostDatabaseWarnsOnceAndIsRestored();
    void replacedDatabaseFileIsReopened();
    void writeMeetingALockIsQueuedAndStoredLater_data();
    void writeMeetingALockIsQueuedAndStoredLater();
    void failedCommitUndoesTheWholeCall_data();
    void failedCommitUndoesTheWholeCall();
    void metadataAndBucketHelpers();
};

namespace {
// Anchored at both ends and limited to lower-case hex digits, so an id in braces or with capital
// letters does not match.
const QRegularExpression LibraryIdForm(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));

// Folds each column into one line of name, type, not-null flag, default and primary key position.
// A missing default is NULL, and joining NULL with || would turn the whole line into NULL, so it
// is shown as '-'. For example "volume REAL 0 1.0 0" is a nullable column with default 1.0 outside
// the primary key.
QStringList columnsOf(const LibraryTestRig &rig, const QString &table)
{
    return rig.lines(
        QStringLiteral("SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || "
                       "ifnull(dflt_value, '-') || ' ' || pk FROM pragma_table_info('%1');")
            .arg(table));
}

// Leaves out SQLite's own tables, such as sqlite_sequence, which appears as soon as a table uses
// AUTOINCREMENT.
QStringList userTables(const LibraryTestRig &rig)
{
    return rig.lines(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                    "AND name NOT LIKE 'sqlite_%' ORDER BY name;"));
}

// The name filter drops the sqlite_autoindex entries that SQLite makes for UNIQUE and primary key
// constraints. The table name comes first in the result, so an index on the wrong table is noticed
// as well.
QStringList libraryIndexes(const LibraryTestRig &rig)
{
    return rig.lines(QStringLiteral("SELECT tbl_name || ':' || name FROM sqlite_master WHERE "
                                    "type = 'index' AND name LIKE 'idx_%' ORDER BY name;"));
}

// Written neither in the order of the index names nor in that of the whole strings, so comparisons
// pass both sides through sorted().
const QStringList AllIndexes { "tracks:idx_tracks_artist", "cue_points:idx_cue_points_track_uid",
    "tracks:idx_tracks_folder_rel_path", "tracks:idx_tracks_source_hash",
    "tracks:idx_tracks_source_path", "tracks:idx_tracks_title" };

// Takes its list by value, so the constant AllIndexes can be passed in and stays as it is.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}
} // namespace

// Eight threads race for the first instance() call, and each stores its pointer in an array
// element of its own, so the array needs no lock.
void TestLibraryManager::concurrentFirstCallsGetOneManager()
{
    // The first test of this process: nothing has made the manager yet. Plain
    // threads, whose start and join ThreadSanitizer sees (a thread pool hands
    // its work over under Qt's futex mutex, which it does not).
    std::array<LibraryManager *, 8> got {};
    // The lambdas below capture the array element itself, not a loop variable that ends with the
    // iteration, so the reference is still good when a thread starts late.
    std::vector<std::thread> callers;
    for (LibraryManager *&slot : got)
        callers.emplace_back([&slot] { slot = LibraryManager::instance(); });
    // The joins come before the checks for two reasons: they order the threads' writes before the
    // reads below, and a failing QCOMPARE returns at once, which would destroy threads that are
    // still joinable and end the process.
    for (std::thread &caller : callers)
        caller.join();
    for (LibraryManager *manager : got)
        QCOMPARE(manager, LibraryManager::instance());
}

// Opens a library where no file exists and compares tables, indexes, version, metadata, foreign
// keys and unique constraints with fixed lists. A change to the created layout has to be repeated
// here and in createdTableHasDescribedColumns_data().
void TestLibraryManager::openCreatesTheVersionThreeLayout()
{
    LibraryTestRig rig;
    // The spy counts from its construction on, so it has to exist before open() is called.
    QSignalSpy opened(rig.lib, &LibraryManager::libraryOpened);
    QVERIFY(rig.lib->open());
    QVERIFY(rig.lib->isOpen());
    QCOMPARE(opened.count(), 1);

    QCOMPARE(userTables(rig),
        QStringList(
            { "cue_points", "library_folders", "metadata", "tags", "track_tags", "tracks" }));
    QCOMPARE(sorted(libraryIndexes(rig)), sorted(AllIndexes));
    QCOMPARE(rig.value("PRAGMA user_version;"), QStringLiteral("3"));
    // The id is held against its form only, while the remaining keys are compared together with
    // their values below.
    QVERIFY(LibraryIdForm.match(rig.value("SELECT value FROM metadata WHERE key = 'library_id';"))
                .hasMatch());
    // A new library is born with the migration flags at 1, so a later open finds nothing to
    // migrate.
    QCOMPARE(
        rig.lines(
            "SELECT key || '=' || value FROM metadata WHERE key <> 'library_id' ORDER BY key;"),
        QStringList(
            { "covers_downscaled=1", "cue_detection_columns_added=1", "cue_points_table_added=1",
                "loudness_columns_added=1", "referenced_storage_added=1" }));
    // Ids are never reused; deleting a track or a tag takes its links along.
    QCOMPARE(
        rig.lines("SELECT name FROM sqlite_master WHERE sql LIKE '%AUTOINCREMENT%' ORDER BY name;"),
        QStringList({ "cue_points", "library_folders", "tags", "tracks" }));
    // Each foreign key becomes "table:column>target.column action", for example
    // "cue_points:track_uid>tracks.uid CASCADE". The sort over the first column covers both halves
    // of the union, which otherwise has no fixed order.
    QCOMPARE(rig.lines("SELECT 'track_tags:' || \"from\" || '>' || \"table\" || '.' || \"to\" || ' "
                       "' || on_delete "
                       "FROM pragma_foreign_key_list('track_tags') UNION ALL "
                       "SELECT 'cue_points:' || \"from\" || '>' || \"table\" || '.' || \"to\" || ' "
                       "' || on_delete "
                       "FROM pragma_foreign_key_list('cue_points') ORDER BY 1;"),
        QStringList({ "cue_points:track_uid>tracks.uid CASCADE",
            "track_tags:tag_uid>tags.uid CASCADE", "track_tags:track_uid>tracks.uid CASCADE" }));
    // An INTEGER PRIMARY KEY is the rowid itself and has no entry in the index list, so the rows
    // counted here come from other unique constraints of the two tables.
    QCOMPARE(rig.lines("SELECT name FROM pragma_index_list('library_folders') WHERE \"unique\" = 1 "
                       "UNION ALL SELECT name FROM pragma_index_list('tags') WHERE \"unique\" = 1;")
                 .size(),
        2);
}

// The expected strings have the form that columnsOf() builds, in table order. Order counts,
// because the lists are compared element by element.
void TestLibraryManager::createdTableHasDescribedColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // Lists 28 columns; the upgrade test for unversioned libraries expects the same number.
    QTest::newRow("tracks")
        << "tracks"
        << QStringList { "uid INTEGER 0 - 1", "file_name TEXT 1 - 0", "source_path TEXT 0 - 0",
               "extension TEXT 1 - 0", "title TEXT 0 - 0", "artist TEXT 0 - 0", "album TEXT 0 - 0",
               "duration REAL 0 0.0 0", "has_cover INTEGER 0 0 0", "cover_extension TEXT 0 - 0",
               "volume REAL 0 1.0 0", "date_added TEXT 0 - 0", "file_size INTEGER 0 0 0",
               "sample_rate INTEGER 0 0 0", "channels INTEGER 0 0 0", "bit_depth INTEGER 0 0 0",
               "codec TEXT 0 - 0", "source_hash TEXT 0 - 0", "file_hash TEXT 0 - 0",
               "comment TEXT 0 - 0", "silence_start_end REAL 0 0.0 0",
               "silence_end_start REAL 0 0.0 0", "lufs_integrated REAL 0 - 0",
               "true_peak_dbtp REAL 0 - 0", "storage TEXT 0 - 0", "folder_id INTEGER 0 - 0",
               "rel_path TEXT 0 - 0", "source_mtime INTEGER 0 - 0" };
    QTest::newRow("library_folders")
        << "library_folders" << QStringList { "id INTEGER 0 - 1", "path TEXT 1 - 0" };
    QTest::newRow("tags") << "tags" << QStringList { "uid INTEGER 0 - 1", "name TEXT 1 - 0" };
    // The last figure is the position within the primary key, so 1 and 2 describe one key over
    // both columns, and a tag can be linked to a track just once.
    QTest::newRow("track_tags") << "track_tags"
                                << QStringList { "track_uid INTEGER 1 - 1",
                                       "tag_uid INTEGER 1 - 2" };
    QTest::newRow("metadata") << "metadata" << QStringList { "key TEXT 0 - 1", "value TEXT 0 - 0" };
    // The default is shown as SQL text, so an empty string appears as two quotes. The last two
    // columns are nullable and have no default, which keeps "not recorded" apart from 0.
    QTest::newRow("cue_points") << "cue_points"
                                << QStringList { "id INTEGER 0 - 1", "track_uid INTEGER 1 - 0",
                                       "role TEXT 1 - 0", "label TEXT 1 '' 0",
                                       "position_seconds REAL 1 - 0", "color TEXT 1 '' 0",
                                       "sort_order INTEGER 1 0 0", "set_by_hand INTEGER 0 - 0",
                                       "detected_threshold_db REAL 0 - 0" };
}

void TestLibraryManager::createdTableHasDescribedColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QCOMPARE(columnsOf(rig, table), columns);
}

// Calls the three opening methods on a library that is open already: they must succeed without
// another libraryOpened.
void TestLibraryManager::secondOpenEmitsNothing()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const QString id = rig.lib->libraryId();
    // Made after the first open(), whose signal is therefore not part of the count.
    QSignalSpy opened(rig.lib, &LibraryManager::libraryOpened);
    QVERIFY(rig.lib->open());
    QVERIFY(rig.lib->openIfExists());
    QVERIFY(rig.lib->ensureOpen());
    QCOMPARE(opened.count(), 0);

    // Reopening an existing library keeps its identity and builds nothing.
    rig.lib->close();
    // One signal for the real reopening; the unchanged id shows that the existing file was used
    // and not a new one made.
    QVERIFY(rig.lib->openIfExists());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(rig.lib->libraryId(), id);
}

// Contrasts the two ways to open: without a usable library openIfExists() returns false and leaves
// the error code at 0, while open() without a folder reports an error.
void TestLibraryManager::openNeedsAFolderAndOpenIfExistsNeverCreates()
{
    LibraryTestRig rig;
    rig.lib->setDbFolder(QString());
    QVERIFY(!rig.lib->openIfExists());
    QCOMPARE(rig.lib->getLastErrorCode(), 0);
    QVERIFY(!rig.lib->open());
    QCOMPARE(rig.lib->getLastErrorMessage(),
        QStringLiteral(
            "LibraryManager::open: DB folder is not set; call setDbFolder() before open()."));
    QVERIFY(!rig.lib->isOpen());

    // Drops the error left by open(), so the code checked below can come only from the second
    // openIfExists().
    rig.lib->clearLastError();
    rig.lib->setDbFolder(rig.path("fresh"));
    QVERIFY(!rig.lib->openIfExists());
    QCOMPARE(rig.lib->getLastErrorCode(), 0);
    QVERIFY(!QFile::exists(rig.path("fresh/orvix_library.db")));
    // Looking for a library must not leave a named connection registered either.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("orvix_library")));
}

void TestLibraryManager::openCreatesFoldersAndDefaultsTheStorePath()
{
    LibraryTestRig rig;
    rig.lib->setDbFolder(rig.path("a/b/library"));
    // An empty store path is allowed before open(), which replaces it with the default and creates
    // that folder.
    rig.lib->setTrackStorePath(QString());
    QVERIFY(rig.lib->open());
    QVERIFY(QFile::exists(rig.path("a/b/library/orvix_library.db")));
    QCOMPARE(rig.lib->trackStorePath(), LibraryManager::defaultTrackStorePath());
    QVERIFY(QFileInfo(LibraryManager::defaultTrackStorePath()).isDir());
    rig.lib->close();

    // A store folder that cannot be made (a file is in the way) only warns.
    QFile blocker(rig.path("blocker"));
    // A plain file stands where a parent folder would be needed, so creating the folder fails
    // whatever rights the test runs with.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.lib->setTrackStorePath(rig.path("blocker/store"));
    // Capturing starts after the preparations, so the count belongs to the open() below.
    MessageCapture capture;
    QVERIFY(rig.lib->open());
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Library folder is not available: ") + rig.path("blocker/store")),
        1);
}

// The counterpart of the store folder case above: without its database folder the library cannot
// open, so here the same obstacle is an error and not just a warning.
void TestLibraryManager::openFailsWhenTheDatabaseFolderCannotBeMade()
{
    LibraryTestRig rig;
    QFile blocker(rig.path("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    rig.lib->setDbFolder(rig.path("blocker/db"));
    QVERIFY(!rig.lib->open());
    QCOMPARE(rig.lib->getLastErrorMessage(),
        QStringLiteral("LibraryManager::open: Failed to create DB folder: ")
            + rig.path("blocker/db"));
    QVERIFY(!rig.lib->isOpen());
}

// Upgrades a library with user_version 0 and checks that rows, tag and id survive while the file
// gains the full version 3 layout, the same lists that a newly created library is held to.
void TestLibraryManager::unversionedLibraryKeepsRowsAndGainsTheLayout()
{
    LibraryTestRig rig;
    const QString id = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000abcd");
    QVERIFY(LibraryFixtures::writeUnversionedLibrary(rig.file(), id));
    QVERIFY(rig.lib->open());

    // The gap between uid 2 and uid 5 shows that rows keep their numbers and are not counted anew.
    // Durations are stored as REAL, so 120 reads back as "120.0".
    QCOMPARE(rig.lines("SELECT uid || ' ' || title || ' ' || duration || ' ' || file_size FROM "
                       "tracks ORDER BY uid;"),
        QStringList({ "1 Alpha 61.5 1000", "2 Beta 120.0 2000", "5 Gamma 3.25 3000" }));
    QCOMPARE(rig.value("SELECT name FROM tags;"), QStringLiteral("Jingle"));
    QCOMPARE(userTables(rig),
        QStringList(
            { "cue_points", "library_folders", "metadata", "tags", "track_tags", "tracks" }));
    QCOMPARE(sorted(libraryIndexes(rig)), sorted(AllIndexes));
    QCOMPARE(rig.value("PRAGMA user_version;"), QStringLiteral("3"));
    // The added columns hold NULL in the old rows.
    QCOMPARE(rig.value("SELECT count(*) FROM pragma_table_info('tracks');"), QStringLiteral("28"));
    // Counts the rows in which all four columns are NULL; 3 therefore means each of the three old
    // tracks.
    QCOMPARE(
        rig.value("SELECT count(*) FROM tracks WHERE lufs_integrated IS NULL AND storage IS NULL "
                  "AND folder_id IS NULL AND source_mtime IS NULL;"),
        QStringLiteral("3"));
    QCOMPARE(rig.value("SELECT value FROM metadata WHERE key = 'library_id';"), id);
    QCOMPARE(
        rig.lines(
            "SELECT key || '=' || value FROM metadata WHERE key <> 'library_id' ORDER BY key;"),
        QStringList(
            { "covers_downscaled=1", "cue_detection_columns_added=1", "cue_points_table_added=1",
                "loudness_columns_added=1", "referenced_storage_added=1" }));

    const LibraryTrack alpha = rig.lib->track(1);
    QCOMPARE(alpha.title, QStringLiteral("Alpha"));
    // A NULL loudness has to reach callers as "no value" and not as a measured 0.
    QVERIFY(!alpha.hasLoudness);
    QCOMPARE(rig.lib->libraryId(), id);
}

// Lets the upgrade get as far as its commit and fail there. Afterwards the file must be the same
// to the byte, and a second open() on the same manager must succeed once the lock is gone.
void TestLibraryManager::unversionedUpgradeThatCannotCommitLeavesTheFileAlone()
{
    LibraryTestRig rig;
    QVERIFY(LibraryFixtures::writeUnversionedLibrary(rig.file(), QStringLiteral("keep-me")));
    const QString before = SqliteShell::sha256sum(rig.file());
    {
        // A reader's lock outlasts the busy time-out, so the upgrade cannot commit.
        SqliteLockHolder reader;
        // BEGIN alone takes no lock; the SELECT makes the shell hold a shared lock until its
        // transaction ends. That lets the upgrade prepare its changes but keeps it from writing
        // them into the file.
        QVERIFY(reader.hold(rig.file(), QStringLiteral("BEGIN; SELECT count(*) FROM tracks;")));
        QVERIFY(!rig.lib->open());
        QVERIFY(rig.lib->getLastErrorMessage().contains(QStringLiteral(
            "LibraryManager::upgradeUnversionedDatabase: Failed to commit the schema upgrade: ")));
        QVERIFY(!rig.lib->isOpen());
    }
    // The lock holder went out of scope with the block above, so the file is no longer held when
    // it is hashed and opened again.
    QCOMPARE(SqliteShell::sha256sum(rig.file()), before);
    QCOMPARE(rig.value("PRAGMA user_version;"), QStringLiteral("0"));
    QVERIFY(rig.lib->open());
    QCOMPARE(rig.value("PRAGMA user_version;"), QStringLiteral("3"));
}

// Versions 0 and 3 are absent because those libraries open. The negative row keeps "less than 3"
// from being read as "unversioned", and the last one is the highest value the 32-bit user_version
// can hold.
void TestLibraryManager::unsupportedVersionIsRefusedAndLeftUnchanged_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("1, an older layout") << 1;
    QTest::newRow("2, an older layout") << 2;
    QTest::newRow("4, a newer program") << 4;
    QTest::newRow("7, a newer program") << 7;
    QTest::newRow("negative") << -5;
    QTest::newRow("largest") << 2147483647;
}

// Both opening methods must refuse the file, emit nothing and write nothing; the hash covers the
// whole file, header included.
void TestLibraryManager::unsupportedVersionIsRefusedAndLeftUnchanged()
{
    QFETCH(int, version);
    LibraryTestRig rig;
    QVERIFY(LibraryFixtures::writeLibraryAtVersion(rig.file(), version));
    const QString before = SqliteShell::sha256sum(rig.file());
    // Without this check, two empty digests would compare equal further down and prove nothing
    // about the file.
    QVERIFY(!before.isEmpty());

    QSignalSpy opened(rig.lib, &LibraryManager::libraryOpened);
    QVERIFY(!rig.lib->open());
    QVERIFY(!rig.lib->openIfExists());
    QVERIFY(!rig.lib->isOpen());
    QCOMPARE(opened.count(), 0);
    // The text names open() although openIfExists() was the last call, and it carries the version
    // number that was found.
    QCOMPARE(rig.lib->getLastErrorMessage(),
        QStringLiteral("LibraryManager::open: Library schema version %1 is not supported by this "
                       "version of ORVIX; the library was left unchanged.")
            .arg(version));
    QCOMPARE(SqliteShell::sha256sum(rig.file()), before);
    QCOMPARE(rig.value("SELECT count(*) FROM tracks;"), QStringLiteral("2"));
}

void TestLibraryManager::fileThatIsNoDatabaseIsRefusedAndLeftUnchanged()
{
    LibraryTestRig rig;
    QFile file(rig.file());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // No SQLite header, but enough bytes that the file is not taken for a new, empty database.
    // SQLite reads a file only when the first statement needs it, so the error shows up at the
    // version query and not when the connection is made.
    file.write(QByteArray(4096, 'x'));
    file.close();
    const QString before = SqliteShell::sha256sum(rig.file());
    QVERIFY(!rig.lib->open());
    QVERIFY(rig.lib->getLastErrorMessage().startsWith(
        QStringLiteral("LibraryManager::open: Failed to read the library schema version: ")));
    QCOMPARE(SqliteShell::sha256sum(rig.file()), before);
}

void TestLibraryManager::setDbFolderClosesOnlyForAnotherFolder()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QSignalSpy closed(rig.lib, &LibraryManager::libraryClosed);
    // Setting the folder that is already in use must leave the library open.
    rig.lib->setDbFolder(rig.dir.path());
    QVERIFY(rig.lib->isOpen());
    // Paths that differ only in letter case count as different folders, so this closes the
    // library. The upper-case folder need not exist, as nothing is opened there.
    rig.lib->setDbFolder(rig.dir.path().toUpper());
    QVERIFY(!rig.lib->isOpen());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(rig.lib->dbFolder(), rig.dir.path().toUpper());
}

// Starts from a refused open() and not from an untouched manager: the version was read through a
// connection, and after close() no connection of that name may be left. No libraryClosed is due,
// since the library never counted as open.
void TestLibraryManager::closeOfAClosedLibraryEmitsNothingAndDropsTheConnection()
{
    LibraryTestRig rig;
    QVERIFY(LibraryFixtures::writeLibraryAtVersion(rig.file(), 2));
    QVERIFY(!rig.lib->open());
    QSignalSpy closed(rig.lib, &LibraryManager::libraryClosed);
    rig.lib->close();
    QCOMPARE(closed.count(), 0);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("orvix_library")));
}

// Moves the database file away and back. While it is gone the checks fail with a single warning,
// and once it is back a single connectionRestored follows.
void TestLibraryManager::lostDatabaseWarnsOnceAndIsRestored()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.lib->ensureConnection());
    QVERIFY(QFile::rename(rig.file(), rig.path("away.db")));

    QSignalSpy restored(rig.lib, &LibraryManager::connectionRestored);
    MessageCapture capture;
    // Four failing checks here and a fifth through ensureOpen(), yet one warning: repeated polling
    // must not fill the log.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!rig.lib->ensureConnection());
    QVERIFY(!rig.lib->ensureOpen());
    QCOMPARE(capture.count(
                 QtWarningMsg, QStringLiteral("Library database is not reachable: ") + rig.file()),
        1);
    // A file that is out of reach does not close the library; it stays open and waits for the file
    // to return.
    QVERIFY(rig.lib->isOpen());

    // A folder added meanwhile shows that the folders are read again.
    QVERIFY(SqliteShell::exec(rig.path("away.db"),
        QStringLiteral("INSERT INTO library_folders (id, path) VALUES (9, '/srv/music');")));
    QVERIFY(QFile::rename(rig.path("away.db"), rig.file()));
    QVERIFY(rig.lib->ensureConnection());
    // The second call finds a working connection and must not announce the restoration again.
    QVERIFY(rig.lib->ensureConnection());
    QCOMPARE(restored.count(), 1);
    QCOMPARE(rig.lib->musicFolderMap().value(9), QStringLiteral("/srv/music"));
    QCOMPARE(capture.count(
                 QtInfoMsg, QStringLiteral("Library database connection restored: ") + rig.file()),
        1);
}

// Puts another file under the library's path while the library is open. An open handle stays with
// the old file after such a rename, so without a reopening reads would still give 'live' and
// writes would go to a file that no longer has a name.
void TestLibraryManager::replacedDatabaseFileIsReopened()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO tracks (uid, file_name, extension, comment) VALUES (1, 'a', 'mp3', 'live');"));
    QCOMPARE(rig.lib->track(1).comment, QStringLiteral("live"));

    // A restore: a copy is changed beside the library and renamed into its place.
    const QString copy = rig.path("restore.db");
    // VACUUM INTO writes one complete database file, including content that may still be in the
    // write-ahead log, which a plain file copy could miss.
    QVERIFY(rig.sql(QStringLiteral("VACUUM INTO '%1';").arg(copy)));
    QVERIFY(SqliteShell::exec(copy, "UPDATE tracks SET comment = 'restored' WHERE uid = 1;"));
    // std::rename() replaces an existing target on POSIX systems, whereas QFile::rename() refuses
    // to overwrite one.
    QVERIFY(
        std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(rig.file()).constData())
        == 0);

    QSignalSpy restored(rig.lib, &LibraryManager::connectionRestored);
    MessageCapture capture;
    QVERIFY(rig.lib->ensureConnection());
    QCOMPARE(restored.count(), 1);
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Library database file was replaced; reopening: ") + rig.file()),
        1);
    QCOMPARE(rig.lib->track(1).comment, QStringLiteral("restored"));
    // The write has to land in the new file at once: nothing may be queued, and the shell, which
    // opens the file by its path, must see the text.
    QVERIFY(rig.lib->updateTrackComment(1, QStringLiteral("after")));
    QCOMPARE(rig.lib->pendingWriteCount(), 0);
    QCOMPARE(rig.value("SELECT comment FROM tracks WHERE uid = 1;"), QStringLiteral("after"));
    // The same file again is no replacement.
    QVERIFY(rig.lib->ensureConnection());
    QCOMPARE(restored.count(), 1);
}

void TestLibraryManager::writeMeetingALockIsQueuedAndStoredLater_data()
{
    QTest::addColumn<QString>("operation");
    // The strings choose the branch in the write lambda and the query in the test; "cues" is the
    // one that falls through to the last branch of each.
    QTest::newRow("comment") << "comment";
    QTest::newRow("loudness") << "loudness";
    QTest::newRow("detected cues") << "cues";
    QTest::newRow("tags") << "tags";
}

// Holds the write lock from outside, issues the same write twice and expects both to be accepted
// and queued. After the release the queue must drain without a further call and leave the result
// in the file.
void TestLibraryManager::writeMeetingALockIsQueuedAndStoredLater()
{
    QFETCH(QString, operation);
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension, comment, duration) VALUES "
                    "(1, 'a', 'mp3', 'old', 200);"
                    "INSERT INTO tags (uid, name) VALUES (1, 'Bed');"));
    // Gives the four operations one shape: true means accepted. The cue call returns a list, so a
    // non-empty list counts as success.
    const auto write = [&] {
        if (operation == "comment")
            return rig.lib->updateTrackComment(1, QStringLiteral("new"));
        if (operation == "loudness")
            return rig.lib->updateTrackLoudness(1, -14.5, -1.25);
        if (operation == "tags")
            return rig.lib->setTrackTags(1, { 1 });
        return !rig.lib->storeDetectedStartEndCues(1, 2.0, 190.0, -40.0).isEmpty();
    };
    // One value for each operation, read before and after. For cues both positions are joined into
    // one string, so a single missing or doubled cue changes it.
    const QString stored = operation == "comment" ? "SELECT comment FROM tracks;"
        : operation == "loudness"                 ? "SELECT lufs_integrated FROM tracks;"
        : operation == "tags"                     ? "SELECT count(*) FROM track_tags;"
                                                  : "SELECT group_concat(position_seconds) FROM "
                                                    "cue_points ORDER BY sort_order;";
    const QString before = rig.value(stored);

    SqliteLockHolder writer;
    // BEGIN IMMEDIATE takes the write lock straight away without changing anything, so the
    // library's first attempt to write already meets it.
    QVERIFY(writer.hold(rig.file(), QStringLiteral("BEGIN IMMEDIATE;")));
    QElapsedTimer timer;
    timer.start();
    // Accepted and kept; the window's thread waits for no more than the short time-out.
    QVERIFY(write());
    // The second identical write is queued separately, hence the count of 2. Storing it twice must
    // not add up: one tag link and two cue points are expected at the end.
    QVERIFY(write());
    const qint64 waited = timer.elapsed();
    // The limit is for both writes together, in milliseconds.
    QVERIFY2(waited < 600, qPrintable(QString::number(waited)));
    QCOMPARE(rig.lib->pendingWriteCount(), 2);
    QCOMPARE(rig.lib->getLastErrorMessage(), QString());
    // Readers read on meanwhile.
    QCOMPARE(rig.lib->trackCount(), 1);
    // A locked database is not a lost one, so the connection check must still succeed.
    QVERIFY(rig.lib->ensureConnection());
    writer.release();

    // QTRY_COMPARE keeps the event loop running while it waits, which lets the library work off
    // its queue by itself; it gives up after 10 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(rig.lib->pendingWriteCount(), 0, 10000);
    const QString after = rig.value(stored);
    QVERIFY(after != before);
    QCOMPARE(after,
        operation == "comment"        ? QStringLiteral("new")
            : operation == "loudness" ? QStringLiteral("-14.5")
            : operation == "tags"     ? QStringLiteral("1")
                                      : QStringLiteral("2.0,190.0"));
}

void TestLibraryManager::failedCommitUndoesTheWholeCall_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("commitTransaction") << "commitTransaction";
    QTest::newRow("registerMusicFolder") << "registerMusicFolder";
    QTest::newRow("relocateTracks") << "relocateTracks";
    QTest::newRow("setTrackTags") << "setTrackTags";
}

// Makes the commit fail after the changes themselves were accepted, then checks that tracks, links
// and folders are as before. Each operation also has to report the failure through its own return
// value and through the last error.
void TestLibraryManager::failedCommitUndoesTheWholeCall()
{
    QFETCH(QString, operation);
    LibraryTestRig rig;
    // A reader holds off a commit only under the rollback journal, which a
    // library keeps where the write-ahead log cannot be switched on.
    rig.lib->setWriteAheadLog(false);
    QVERIFY(rig.lib->open());
    // Music lies outside the track store.
    QTemporaryDir outside;
    const QString music = outside.filePath(QStringLiteral("music"));
    QVERIFY(QDir().mkpath(music + "/sub"));
    QFile moved(music + "/sub/moved.mp3");
    QVERIFY(moved.open(QIODevice::WriteOnly));
    moved.write("data");
    moved.close();
    // Track 1 refers to a file that is gone and so gives relocateTracks() something to move; track
    // 2 is kept for the write at the end of the test.
    QVERIFY(rig.sql(QStringLiteral(
        "INSERT INTO tracks (uid, file_name, extension, comment, storage, source_path) VALUES "
        "(1, 'a', 'mp3', 'old', 'referenced', '/gone/a.mp3'), (2, 'b', 'mp3', NULL, NULL, NULL);"
        "INSERT INTO tags (uid, name) VALUES (1, 'Keep'), (2, 'New');"
        "INSERT INTO track_tags VALUES (1, 1);")));
    // Whole rows are kept, so a change in a column that no check names would still be found.
    const QStringList tracksBefore = rig.lines("SELECT * FROM tracks ORDER BY uid;");
    const QStringList linksBefore = rig.lines("SELECT * FROM track_tags;");

    SqliteLockHolder reader;
    // Under the rollback journal a writer can collect its changes beside this reader, but the
    // commit needs the file to itself. The failure therefore comes at the commit and not at the
    // first write.
    QVERIFY(reader.hold(rig.file(), QStringLiteral("BEGIN; SELECT count(*) FROM tracks;")));
    if (operation == "commitTransaction") {
        QVERIFY(rig.lib->beginTransaction());
        QVERIFY(rig.lib->updateTrackComment(1, QStringLiteral("new")));
        QVERIFY(!rig.lib->commitTransaction());
        // A failed commit also ends the transaction; otherwise later writes would silently join
        // it.
        QVERIFY(!rig.lib->isInTransaction());
    } else if (operation == "registerMusicFolder") {
        // 0 stands for failure here. The empty map shows that the folder was not kept in memory
        // either, which would leave an id without a row.
        QCOMPARE(rig.lib->registerMusicFolder(music), 0);
        QVERIFY(rig.lib->musicFolderMap().isEmpty());
    } else if (operation == "relocateTracks") {
        QString error;
        QVERIFY(rig.lib->relocateTracks({ { 1, music + "/sub/moved.mp3" } }, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    } else {
        // A commit that fails is reported to the caller as false, unlike the lock met in
        // writeMeetingALockIsQueuedAndStoredLater(), where the same call is accepted and queued.
        QVERIFY(!rig.lib->setTrackTags(1, { 2 }));
    }
    QVERIFY2(
        rig.lib->getLastErrorMessage().contains(QStringLiteral("Failed to commit transaction: ")),
        qPrintable(rig.lib->getLastErrorMessage()));
    reader.release();

    QCOMPARE(rig.lines("SELECT * FROM tracks ORDER BY uid;"), tracksBefore);
    QCOMPARE(rig.lines("SELECT * FROM track_tags;"), linksBefore);
    QCOMPARE(rig.value("SELECT count(*) FROM library_folders;"), QStringLiteral("0"));
    // Nothing of the call lingers in an open transaction: the next write is its own.
    QVERIFY(rig.lib->updateTrackComment(2, QStringLiteral("later")));
    // The shell is a connection of its own and sees committed data only, so this value proves that
    // the write was committed.
    QCOMPARE(rig.value("SELECT comment FROM tracks WHERE uid = 2;"), QStringLiteral("later"));
}

void TestLibraryManager::metadataAndBucketHelpers()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QCOMPARE(rig.lib->metadataValue(QStringLiteral("no_such_key")), QString());
    // The quote in the key would end a string literal if the key were pasted into the SQL. It has
    // to come back unchanged, and the tracks table must still answer the query below.
    QVERIFY(rig.lib->setMetadataValue(
        QStringLiteral("k'; DROP TABLE tracks; --"), QStringLiteral("v")));
    QCOMPARE(
        rig.lib->metadataValue(QStringLiteral("k'; DROP TABLE tracks; --")), QStringLiteral("v"));
    QCOMPARE(rig.value("SELECT count(*) FROM tracks;"), QStringLiteral("0"));

    // A bucket is named after the first two characters of the digest: "3fab" gives "3f", and "a"
    // is too short and gives an empty path.
    QCOMPARE(rig.lib->storeBucketFolder(QStringLiteral("a")), QString());
    QCOMPARE(rig.lib->storeBucketFolder(QStringLiteral("3fab")), rig.dir.path() + "/3f");
    QCOMPARE(rig.lib->databaseFilePath(), rig.file());
}

ORVIX_TEST_MAIN(TestLibraryManager)
#include "tst_LibraryManager.moc"
