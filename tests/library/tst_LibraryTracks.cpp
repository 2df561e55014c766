#include "LibraryConnectionHandle.h"
#include "LibraryTestRig.h"
#include "SqliteLockHolder.h"
#include "SqliteShell.h"
#include "TestGuard.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <QSignalSpy>

// Track records, lookups, URL entries, tags and sizes, read back with sqlite3.
class TestLibraryTracks : public QObject
{
    Q_OBJECT
private slots:
    void rowOfNullsReadsAsTheDefaultRecord();
    void rowReadsEveryColumn();
    void loudnessAndStorageFlags_data();
    void loudnessAndStorageFlags();
    void isUrlIgnoresLetterCase_data();
    void isUrlIgnoresLetterCase();
    void playablePath_data();
    void playablePath();
    void urlEntriesAreKeyedByTheUrlAsGiven();
    void tagsAreTrimmedAndKeepLetterCase();
    void setTrackTagsReplacesAndSkipsUnknownUids();
    void setTrackTagsFailureKeepsTheEarlierTags();
    void setTrackTagsInsideAnOpenTransaction();
    void removingATrackTakesItsLinksAlong();
    void countsAndSizes();
    void totalFileSizeQueriesAtMostFiveHundredUids();
    void allTracksReadsTheListInAFewStatements();
    void libraryIdIsKeptCreatedOnceAndNeverOverwritten();
    void updatesAndFinishedBatches();
    void fileDigestMatchesSha256sum();
    void closedLibraryAnswersEmptyValues();
};

namespace {
const char *const FullRow
    = "INSERT INTO tracks VALUES (4, 'song.flac', '/in/song.flac', 'flac', 'Title', 'Artist', "
      "'Album', 187.25, 1, 'jpg', 0.8, '2024-01-02T03:04:05Z', 123456789012, 44100, 2, 24, "
      "'FLAC (Free Lossless Audio Codec)', 'src', 'file', 'note', 1.5, 180.0, -14.5, -1.25, "
      "'referenced', 3, 'a/song.flac', 1700000000123);";

CuePoint suppliedCue(CueRole role, double seconds)
{
    CuePoint cue;
    cue.role = role;
    cue.positionSeconds = seconds;
    return cue;
}
} // namespace

void TestLibraryTracks::rowOfNullsReadsAsTheDefaultRecord()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO tracks (uid, file_name, extension, duration, has_cover, volume, "
        "file_size, sample_rate, channels, bit_depth, silence_start_end, silence_end_start) "
        "VALUES (7, '', '', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"));
    QCOMPARE(rig.value("SELECT count(*) FROM tracks WHERE volume IS NULL AND duration IS NULL;"),
        QStringLiteral("1"));

    LibraryTrack expected;
    expected.uid = 7;
    expected.cuePoints = { suppliedCue(CueRole::Start, 0), suppliedCue(CueRole::End, 0) };
    QCOMPARE(rig.lib->track(7), expected);
    QCOMPARE(rig.lib->allTracks(), QList<LibraryTrack>({ expected }));

    // No row at all: the default record, uid 0, volume 1.0, no lists.
    const LibraryTrack none = rig.lib->track(99);
    QCOMPARE(none, LibraryTrack());
    QCOMPARE(none.volume, 1.0);
    QCOMPARE(rig.lib->filePathForUid(99), QString());
}

void TestLibraryTracks::rowReadsEveryColumn()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(QString::fromLatin1(FullRow)
        + "INSERT INTO tags (uid, name) VALUES (1, 'b'), (2, 'A'), (3, 'c');"
          "INSERT INTO track_tags VALUES (4, 1), (4, 2), (4, 3);"
          "INSERT INTO cue_points (track_uid, role, label, position_seconds, color, sort_order, "
          "set_by_hand, detected_threshold_db) VALUES (4, 'end', '', 170.0, '', 1, 1, NULL), "
          "(4, 'start', '', 2.0, '#00ff00', 0, 0, -40.0);"));
    const LibraryTrack t = rig.lib->track(4);
    QCOMPARE(t.uid, 4);
    QCOMPARE(t.fileName, QStringLiteral("song.flac"));
    QCOMPARE(t.sourcePath, QStringLiteral("/in/song.flac"));
    QCOMPARE(t.extension, QStringLiteral("flac"));
    QCOMPARE(t.title, QStringLiteral("Title"));
    QCOMPARE(t.artist, QStringLiteral("Artist"));
    QCOMPARE(t.album, QStringLiteral("Album"));
    QCOMPARE(t.duration, 187.25);
    QVERIFY(t.hasCover);
    QCOMPARE(t.coverExtension, QStringLiteral("jpg"));
    QCOMPARE(t.volume, 0.8);
    QCOMPARE(t.dateAdded, QStringLiteral("2024-01-02T03:04:05Z"));
    QCOMPARE(t.fileSize, 123456789012LL);
    QCOMPARE(t.sampleRate, 44100);
    QCOMPARE(t.channels, 2);
    QCOMPARE(t.bitDepth, 24);
    QCOMPARE(t.codec, QStringLiteral("FLAC (Free Lossless Audio Codec)"));
    QCOMPARE(t.sourceHash, QStringLiteral("src"));
    QCOMPARE(t.fileHash, QStringLiteral("file"));
    QCOMPARE(t.comment, QStringLiteral("note"));
    QCOMPARE(t.lufsIntegrated, -14.5);
    QCOMPARE(t.truePeakDbtp, -1.25);
    QVERIFY(t.hasLoudness);
    QVERIFY(t.isReferenced);
    QCOMPARE(t.folderId, 3);
    QCOMPARE(t.relPath, QStringLiteral("a/song.flac"));
    QCOMPARE(t.sourceMtime, 1700000000123LL);
    QCOMPARE(t.tags, QStringList({ "A", "b", "c" }));
    QCOMPARE(t.cuePoints.size(), 2);
    QCOMPARE(t.cuePoints[0].role, CueRole::Start);
    QCOMPARE(t.cuePoints[0].color, QColor(0, 255, 0));
    QCOMPARE(t.cuePoints[0].detectedThresholdDb, std::optional<double>(-40.0));
    QCOMPARE(t.cuePoints[1].origin, CueOrigin::ByHand);
    QVERIFY(!t.cuePointsUnreadable);
}

void TestLibraryTracks::loudnessAndStorageFlags_data()
{
    QTest::addColumn<QString>("lufs");
    QTest::addColumn<QString>("peak");
    QTest::addColumn<QString>("storage");
    QTest::addColumn<bool>("hasLoudness");
    QTest::addColumn<bool>("referenced");
    QTest::newRow("not measured") << "NULL"
                                  << "NULL"
                                  << "NULL" << false << false;
    // A peak alone would read as 0 LUFS and be normalised by the whole offset.
    QTest::newRow("true peak only") << "NULL"
                                    << "-1.0"
                                    << "NULL" << false << false;
    QTest::newRow("integrated only") << "-18.0"
                                     << "NULL"
                                     << "NULL" << true << false;
    QTest::newRow("referenced") << "-9.0"
                                << "-0.5"
                                << "'referenced'" << true << true;
    QTest::newRow("other letter case is stored") << "NULL"
                                                 << "NULL"
                                                 << "'Referenced'" << false << false;
}

void TestLibraryTracks::loudnessAndStorageFlags()
{
    QFETCH(QString, lufs);
    QFETCH(QString, peak);
    QFETCH(QString, storage);
    QFETCH(bool, hasLoudness);
    QFETCH(bool, referenced);
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(QStringLiteral("INSERT INTO tracks (uid, file_name, extension, file_hash, "
                                   "lufs_integrated, true_peak_dbtp, storage, source_path) "
                                   "VALUES (1, 'a', 'mp3', 'ab12', %1, %2, %3, '/x/a.mp3');")
                        .arg(lufs, peak, storage)));
    const LibraryTrack t = rig.lib->track(1);
    QCOMPARE(t.hasLoudness, hasLoudness);
    QCOMPARE(t.isReferenced, referenced);
    QCOMPARE(rig.lib->measuredTrackCount(), lufs == "NULL" ? 0 : 1);
    QCOMPARE(rig.lib->filePathForUid(1),
        referenced ? QStringLiteral("/x/a.mp3") : rig.dir.path() + "/ab/ab12_audio.mp3");
}

void TestLibraryTracks::isUrlIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("url");
    QTest::newRow("url") << "url" << true;
    QTest::newRow("URL") << "URL" << true;
    QTest::newRow("Url") << "Url" << true;
    QTest::newRow("mp3") << "mp3" << false;
    QTest::newRow("urls") << "urls" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLibraryTracks::isUrlIgnoresLetterCase()
{
    QFETCH(QString, extension);
    QFETCH(bool, url);
    LibraryTrack t;
    t.extension = extension;
    QCOMPARE(t.isUrl(), url);
}

void TestLibraryTracks::playablePath_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fileHash");
    QTest::addColumn<bool>("referenced");
    QTest::addColumn<int>("folderId");
    QTest::addColumn<QString>("relPath");
    QTest::addColumn<QString>("expected"); // "STORE/" stands for the store root
    const QString hash(64, QLatin1Char('c'));
    QTest::newRow("url entry plays its url") << "URL"
                                             << "" << false << 0 << ""
                                             << "http://radio.example/live";
    QTest::newRow("stored track plays from the store") << "mp3" << hash << false << 0 << ""
                                                       << "STORE/cc/" + hash + "_audio.mp3";
    QTest::newRow("stored track without digest has no path") << "mp3"
                                                             << "" << false << 0 << ""
                                                             << "";
    QTest::newRow("referenced track follows its folder") << "mp3" << hash << true << 1 << "x/y.mp3"
                                                         << "/srv/music/x/y.mp3";
    QTest::newRow("referenced track of an unknown folder")
        << "mp3" << hash << true << 2 << "x/y.mp3"
        << "/was/here.mp3";
    QTest::newRow("referenced track without relative path") << "mp3" << hash << true << 1 << ""
                                                            << "/was/here.mp3";
}

void TestLibraryTracks::playablePath()
{
    QFETCH(QString, extension);
    QFETCH(QString, fileHash);
    QFETCH(bool, referenced);
    QFETCH(int, folderId);
    QFETCH(QString, relPath);
    QFETCH(QString, expected);
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO library_folders (id, path) VALUES (1, '/srv/music');"
        "INSERT INTO tracks (uid, file_name, extension, folder_id) VALUES (50, 'k', 'mp3', 1);"));
    rig.lib->loadMusicFolders();
    LibraryTrack t;
    t.extension = extension;
    t.fileHash = fileHash;
    t.isReferenced = referenced;
    t.folderId = folderId;
    t.relPath = relPath;
    t.sourcePath = extension == "URL" ? QStringLiteral("http://radio.example/live")
                                      : QStringLiteral("/was/here.mp3");
    expected.replace(QStringLiteral("STORE/"), rig.dir.path() + "/");
    QCOMPARE(rig.lib->filePathForTrack(t), expected);
}

void TestLibraryTracks::urlEntriesAreKeyedByTheUrlAsGiven()
{
    LibraryTestRig rig;
    // The library opens itself for a URL entry.
    QSignalSpy imported(rig.lib, &LibraryManager::trackImported);
    const QString url = QStringLiteral("https://radio.example/live?x=1");
    const auto first = rig.lib->addUrlTrack(url, QStringLiteral("  "), QStringLiteral(" DJ "));
    QVERIFY(rig.lib->isOpen());
    QVERIFY(first.added);
    QVERIFY(first.uid > 0);
    QCOMPARE(first.error, QString());
    QCOMPARE(imported.count(), 1);
    QCOMPARE(imported.at(0).at(0).toInt(), first.uid);

    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
    QCOMPARE(rig.lines(QStringLiteral(
                 "SELECT file_name || '|' || source_path || '|' || extension || '|' "
                 "|| title || '|' || artist || '|' || file_size || '|' || source_hash "
                 "|| '|' || file_hash || '|' || ifnull(storage, 'NULL') || '|' || volume "
                 "|| '|' || duration || '|' || has_cover FROM tracks WHERE uid = %1;")
                           .arg(first.uid)),
        QStringList({ url + "|" + url + "|url|" + url + "|DJ|0|" + digest + "||NULL|1.0|0.0|0" }));
    const QString added = rig.value("SELECT date_added FROM tracks;");
    QVERIFY(
        QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$").match(added).hasMatch());
    QVERIFY(qAbs(QDateTime::fromString(added, Qt::ISODate).secsTo(QDateTime::currentDateTimeUtc()))
        < 60);

    const auto again = rig.lib->addUrlTrack(url, QStringLiteral("Other"), QString());
    QVERIFY(!again.added);
    QVERIFY(again.duplicate);
    QCOMPARE(again.existingUid, first.uid);
    QCOMPARE(again.uid, 0);
    QCOMPARE(again.error, QStringLiteral("URL already exists in library"));

    const auto blank = rig.lib->addUrlTrack(url + " ", QStringLiteral(" Live "), QString());
    QVERIFY(blank.added);
    QCOMPARE(rig.lib->track(blank.uid).title, QStringLiteral("Live"));
    QCOMPARE(rig.lib->filePathForUid(blank.uid), url + " ");

    const auto empty = rig.lib->addUrlTrack(QStringLiteral(" \t"), QString(), QString());
    QVERIFY(!empty.added && !empty.duplicate);
    QCOMPARE(empty.error, QStringLiteral("URL is empty"));
    QCOMPARE(rig.lib->trackCount(), 2);
    QCOMPARE(imported.count(), 2);

    // Without a title the entry is named by its address minus user name and
    // password; the address itself stays whole for playback.
    const QString secret = QStringLiteral("http://dj:S3cretPW@host:8000/live.mp3");
    const auto withPassword = rig.lib->addUrlTrack(secret, QString(), QString());
    QVERIFY(withPassword.added);
    QCOMPARE(rig.lib->track(withPassword.uid).title, QStringLiteral("http://host:8000/live.mp3"));
    QCOMPARE(rig.lib->track(withPassword.uid).fileName, QStringLiteral("http://host:8000/live.mp3"));
    QCOMPARE(rig.lib->filePathForUid(withPassword.uid), secret);

    rig.lib->close();
    rig.lib->setDbFolder(QString());
    QCOMPARE(rig.lib->addUrlTrack(url, QString(), QString()).error,
        QStringLiteral("Failed to open library"));
}

void TestLibraryTracks::tagsAreTrimmedAndKeepLetterCase()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const int rock = rig.lib->addTag(QStringLiteral("  Rock "));
    QVERIFY(rock > 0);
    QCOMPARE(rig.value("SELECT '[' || name || ']' FROM tags;"), QStringLiteral("[Rock]"));
    // Rows inserted in between must not be taken for the tag.
    QVERIFY(rig.lib->addUrlTrack(QStringLiteral("http://a.example/"), QString(), QString()).added);
    QCOMPARE(rig.lib->addTag(QStringLiteral("Rock")), rock);
    const int lower = rig.lib->addTag(QStringLiteral("rock"));
    QVERIFY(lower > 0 && lower != rock);
    QCOMPARE(rig.lib->addTag(QStringLiteral("   ")), -1);
    QCOMPARE(rig.lib->addTag(QStringLiteral("It's \"quoted\"; DROP TABLE tags")) > 0, true);
    QCOMPARE(rig.value("SELECT count(*) FROM tags;"), QStringLiteral("3"));
    const auto tags = rig.lib->allTags();
    QCOMPARE(tags.size(), 3);
    QCOMPARE(tags.at(0).second, QStringLiteral("It's \"quoted\"; DROP TABLE tags"));
    QCOMPARE(tags.at(1).second.toLower(), QStringLiteral("rock"));

    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension) VALUES (10, 'a', 'mp3');"));
    QVERIFY(rig.lib->setTrackTags(10, { rock, lower }));
    QVERIFY(rig.lib->deleteTag(rock));
    QCOMPARE(rig.lib->trackTags(10), QStringList({ "rock" }));
    QCOMPARE(rig.value("SELECT count(*) FROM track_tags;"), QStringLiteral("1"));
}

void TestLibraryTracks::setTrackTagsReplacesAndSkipsUnknownUids()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension) VALUES (1, 'a', 'mp3');"
                    "INSERT INTO tags (uid, name) VALUES (1, 'x'), (2, 'y'), (3, 'z');"
                    "INSERT INTO track_tags VALUES (1, 1);"));
    QSignalSpy updated(rig.lib, &LibraryManager::trackMetadataUpdated);
    QVERIFY(rig.lib->setTrackTags(1, { 3, 2, 3, 77 }));
    QCOMPARE(rig.lines("SELECT tag_uid FROM track_tags WHERE track_uid = 1 ORDER BY tag_uid;"),
        QStringList({ "2", "3" }));
    QVERIFY(rig.lib->setTrackTags(1, {}));
    QCOMPARE(rig.value("SELECT count(*) FROM track_tags;"), QStringLiteral("0"));
    // An update of a uid without a row changes nothing and still succeeds.
    QVERIFY(rig.lib->setTrackTags(42, { 1 }));
    QCOMPARE(rig.value("SELECT count(*) FROM track_tags;"), QStringLiteral("0"));
    QCOMPARE(updated.count(), 3);
}

void TestLibraryTracks::setTrackTagsFailureKeepsTheEarlierTags()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension) VALUES (1, 'a', 'mp3');"
                    "INSERT INTO tags (uid, name) VALUES (1, 'x'), (2, 'y'), (3, 'z');"
                    "INSERT INTO track_tags VALUES (1, 1), (1, 2);"
                    "CREATE TRIGGER refuse_z BEFORE INSERT ON track_tags WHEN NEW.tag_uid = 3 "
                    "BEGIN SELECT RAISE(ABORT, 'tag z refused'); END;"));
    QSignalSpy updated(rig.lib, &LibraryManager::trackMetadataUpdated);
    QVERIFY(!rig.lib->setTrackTags(1, { 2, 3 }));
    QVERIFY(rig.lib->getLastErrorMessage().contains(QStringLiteral("tag z refused")));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(
        rig.lines("SELECT tag_uid FROM track_tags ORDER BY tag_uid;"), QStringList({ "1", "2" }));
}

void TestLibraryTracks::setTrackTagsInsideAnOpenTransaction()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO tracks (uid, file_name, extension) VALUES (1, 'a', 'mp3'), (2, 'b', 'mp3');"
        "INSERT INTO tags (uid, name) VALUES (1, 'x'), (2, 'y'), (3, 'z');"
        "INSERT INTO track_tags VALUES (1, 1);"
        "CREATE TRIGGER refuse_z BEFORE INSERT ON track_tags WHEN NEW.tag_uid = 3 "
        "BEGIN SELECT RAISE(ABORT, 'tag z refused'); END;"));
    QVERIFY(rig.lib->beginTransaction());
    QVERIFY(rig.lib->setTrackTags(2, { 1, 2 }));
    QVERIFY(!rig.lib->setTrackTags(1, { 2, 3 }));
    // The failed call undid only its own part; the owner's transaction goes on.
    QVERIFY(rig.lib->isInTransaction());
    QVERIFY(rig.lib->updateTrackComment(2, QStringLiteral("c")));
    QVERIFY(rig.lib->commitTransaction());
    QCOMPARE(rig.lines("SELECT track_uid || ':' || tag_uid FROM track_tags ORDER BY 1;"),
        QStringList({ "1:1", "2:1", "2:2" }));
    QCOMPARE(rig.value("SELECT comment FROM tracks WHERE uid = 2;"), QStringLiteral("c"));
}

void TestLibraryTracks::removingATrackTakesItsLinksAlong()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO tracks (uid, file_name, extension) VALUES (1, 'a', 'mp3'), (2, 'b', 'mp3');"
        "INSERT INTO tags (uid, name) VALUES (1, 'x');"
        "INSERT INTO track_tags VALUES (1, 1), (2, 1);"
        "INSERT INTO cue_points (track_uid, role, position_seconds) VALUES "
        "(1, 'start', 1.0), (1, 'custom', 5.0), (2, 'end', 9.0);"));
    QSignalSpy removed(rig.lib, &LibraryManager::trackRemoved);
    QVERIFY(rig.lib->removeTrack(1));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(
        rig.value("SELECT count(*) FROM track_tags WHERE track_uid = 1;"), QStringLiteral("0"));
    QCOMPARE(
        rig.value("SELECT count(*) FROM cue_points WHERE track_uid = 1;"), QStringLiteral("0"));
    QCOMPARE(
        rig.lines("SELECT track_uid FROM track_tags UNION ALL SELECT track_uid FROM cue_points;"),
        QStringList({ "2", "2" }));
    QVERIFY(!rig.lib->removeTrack(1));
    QVERIFY(!rig.lib->removeTrack(0));
    QCOMPARE(removed.count(), 1);
    QVERIFY(rig.lib->deleteTag(1));
    QCOMPARE(rig.value("SELECT count(*) FROM track_tags;"), QStringLiteral("0"));
}

void TestLibraryTracks::countsAndSizes()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO tracks (uid, file_name, extension, file_size, storage, lufs_integrated, "
        "source_hash) VALUES (1, 'a', 'mp3', 100, NULL, -14, 'h'), "
        "(2, 'b', 'mp3', 200, 'referenced', NULL, 'h'), (3, 'c', 'mp3', 400, 'Referenced', -9, "
        "'g'), "
        "(4, 'd', 'mp3', 800, 'referenced', NULL, NULL);"));
    QCOMPARE(rig.lib->trackCount(), 4);
    QCOMPARE(rig.lib->measuredTrackCount(), 2);
    QCOMPARE(rig.lib->referencedTrackCount(), 2);
    QCOMPARE(rig.lib->storeSizeBytes(), 500);
    QCOMPARE(rig.lib->referencedTrackUids(), QList<int>({ 2, 4 }));
    QCOMPARE(rig.lib->uidForSourceHash(QStringLiteral("h")), 1);
    QCOMPARE(rig.lib->uidForSourceHash(QStringLiteral("none")), 0);
    QCOMPARE(rig.lib->uidForSourceHash(QString()), 0);
    QCOMPARE(rig.lib->totalFileSize({}), 0);
    QCOMPARE(rig.lib->totalFileSize({ 4, 1, 99 }), 900);
}

void TestLibraryTracks::totalFileSizeQueriesAtMostFiveHundredUids()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(
        rig.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1201) "
                "INSERT INTO tracks (uid, file_name, extension, file_size) SELECT i, 'f', 'mp3', i "
                "FROM n;"));
    QList<int> uids;
    for (int uid = 1; uid <= 1201; ++uid)
        uids.append(uid);
    const qint64 all = 1201LL * 1202 / 2;

    // With SQLite allowing 500 bound values per statement, every batch still fits.
    sqlite3 *handle = libraryConnectionHandle();
    QVERIFY(handle);
    const int previous = sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, 500);
    QCOMPARE(rig.lib->totalFileSize(uids), all);
    // One fewer and the two full batches fail: only the last 201 uids count.
    sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, 499);
    QCOMPARE(rig.lib->totalFileSize(uids), all - 1000LL * 1001 / 2);
    sqlite3_limit(handle, SQLITE_LIMIT_VARIABLE_NUMBER, previous);
}

void TestLibraryTracks::allTracksReadsTheListInAFewStatements()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    // 300 tracks: every third with two tags, every fifth with an end cue of
    // its own, the others ending at their duration; one tag left unused.
    QVERIFY(rig.sql(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO tracks (uid, file_name, extension, duration) SELECT i, 'f' || i, 'mp3', "
        "i * 2.5 FROM n;"
        "INSERT INTO tags (uid, name) VALUES (1, 'jingle'), (2, 'Bed'), (3, 'unused');"
        "INSERT INTO track_tags SELECT uid, 1 FROM tracks WHERE uid % 3 = 0;"
        "INSERT INTO track_tags SELECT uid, 2 FROM tracks WHERE uid % 3 = 0;"
        "INSERT INTO cue_points (track_uid, role, label, position_seconds, color, sort_order, "
        "set_by_hand, detected_threshold_db) SELECT uid, 'end', '', uid, '#112233', 5, 1, -42.5 "
        "FROM tracks WHERE uid % 5 = 0;"
        "INSERT INTO cue_points (track_uid, role, label, position_seconds, sort_order) SELECT "
        "uid, 'hot1', 'Drop', 1.25, 2 FROM tracks WHERE uid % 7 = 0;"
        // Texts the list reads as they are stored: empty, missing, non-ASCII;
        // numbers stored under another type, as an older file may hold them.
        "UPDATE tracks SET comment = '', title = 'Bj\u00f6rk \u2013 \u65e5\u672c', volume = NULL, "
        "lufs_integrated = -14.5, true_peak_dbtp = -1.25, storage = 'referenced', "
        "rel_path = 'a/b.mp3' WHERE uid = 11;"
        "UPDATE tracks SET duration = '12.5', sample_rate = 44100.0, file_size = '4096', "
        "channels = '2 ch', bit_depth = 23.6, has_cover = '1', source_mtime = 1.5e12, codec = 320, "
        "album = X'486921' WHERE uid = 12;"));
    sqlite3 *handle = libraryConnectionHandle();
    QVERIFY(handle);
    int statements = 0;
    sqlite3_trace_v2(
        handle, SQLITE_TRACE_STMT,
        [](unsigned, void *context, void *, void *) {
            ++*static_cast<int *>(context);
            return 0;
        },
        &statements);
    bool ok = false;
    const QList<LibraryTrack> tracks = rig.lib->allTracks(&ok);
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    QVERIFY(ok);
    QVERIFY2(statements <= 5, qPrintable(QString::number(statements)));
    QCOMPARE(tracks.size(), 300);
    // The same records as read one by one.
    for (const LibraryTrack &track : tracks)
        QCOMPARE(track, rig.lib->track(track.uid));
    QCOMPARE(tracks.at(2).tags, QStringList({ "Bed", "jingle" }));
    QCOMPARE(tracks.at(0).cuePoints.last().positionSeconds, 2.5);
    QCOMPARE(tracks.at(4).cuePoints.last().origin, CueOrigin::ByHand);
    QCOMPARE(tracks.at(34).cuePoints.size(), 3);
    // An empty text is not a missing one (the equality above does not tell them apart).
    const LibraryTrack alone = rig.lib->track(11);
    QCOMPARE(tracks.at(10).comment.isNull(), alone.comment.isNull());
    QCOMPARE(tracks.at(10).title.isNull(), alone.title.isNull());
    QCOMPARE(tracks.at(10).codec.isNull(), alone.codec.isNull());
    QVERIFY(!tracks.at(10).comment.isNull());
    QVERIFY(tracks.at(10).codec.isNull());
    QCOMPARE(tracks.at(10).title, QStringLiteral("Bj\u00f6rk \u2013 \u65e5\u672c"));
    QCOMPARE(tracks.at(10).volume, 1.0);
    QVERIFY(tracks.at(10).hasLoudness);
    QVERIFY(tracks.at(10).isReferenced);
    QCOMPARE(tracks.at(11).duration, 12.5);
    QCOMPARE(tracks.at(11).sampleRate, 44100);
    QCOMPARE(tracks.at(11).fileSize, 4096);
    QCOMPARE(tracks.at(11).codec, QStringLiteral("320"));
    QCOMPARE(tracks.at(11).album, QStringLiteral("Hi!"));

    // A list that cannot be read is told from an empty one.
    QVERIFY(rig.sql("ALTER TABLE tracks RENAME TO tracks_away;"));
    QVERIFY(rig.lib->allTracks(&ok).isEmpty());
    QVERIFY(!ok);
}

void TestLibraryTracks::libraryIdIsKeptCreatedOnceAndNeverOverwritten()
{
    LibraryTestRig rig;
    // A writer keeps readers out only under the rollback journal.
    rig.lib->setWriteAheadLog(false);
    QVERIFY(rig.lib->open());
    const QString stored = rig.value("SELECT value FROM metadata WHERE key = 'library_id';");
    QCOMPARE(rig.lib->libraryId(), stored);

    // A read that fails is no missing identity.
    {
        SqliteLockHolder writer;
        QVERIFY(writer.hold(rig.file(), QStringLiteral("BEGIN EXCLUSIVE;")));
        QCOMPARE(rig.lib->libraryId(), QString());
        QVERIFY(rig.lib->getLastErrorMessage().startsWith(
            QStringLiteral("LibraryManager::libraryId: Failed to read library id: ")));
    }
    QCOMPARE(rig.value("SELECT value FROM metadata WHERE key = 'library_id';"), stored);
    QCOMPARE(rig.lib->libraryId(), stored);

    QVERIFY(rig.sql("DELETE FROM metadata WHERE key = 'library_id';"));
    const QString created = rig.lib->libraryId();
    QCOMPARE(created.size(), 36);
    QVERIFY(created != stored);
    QCOMPARE(rig.value("SELECT value FROM metadata WHERE key = 'library_id';"), created);
    QCOMPARE(rig.lib->libraryId(), created);
    // An empty stored identity is returned as it is.
    QVERIFY(rig.sql("UPDATE metadata SET value = '' WHERE key = 'library_id';"));
    QCOMPARE(rig.lib->libraryId(), QString());
    QCOMPARE(rig.value("SELECT '[' || value || ']' FROM metadata WHERE key = 'library_id';"),
        QStringLiteral("[]"));
}

void TestLibraryTracks::updatesAndFinishedBatches()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension, storage, folder_id) VALUES "
                    "(1, 'a', 'mp3', NULL, NULL);"
                    "INSERT INTO library_folders (id, path) VALUES (5, '/unused');"));
    rig.lib->loadMusicFolders();
    QSignalSpy updated(rig.lib, &LibraryManager::trackMetadataUpdated);
    QVERIFY(rig.lib->updateTrackMetadata(1, "T", "A", "B", 12.5, 48000, 2, 16, "MP3"));
    QVERIFY(rig.lib->updateTrackComment(1, QStringLiteral("c'; --")));
    QVERIFY(rig.lib->updateTrackLoudness(1, -16.0, -1.5));
    QVERIFY(rig.lib->updateTrackVolume(1, 0.5));
    QVERIFY(rig.lib->updateTrackComment(404, QStringLiteral("x")));
    QCOMPARE(updated.count(), 3);
    QCOMPARE(
        rig.value(
            "SELECT title || artist || album || '|' || duration || '|' || sample_rate || '|' || "
            "channels || '|' || bit_depth || '|' || codec || '|' || comment || '|' || "
            "lufs_integrated || '|' || true_peak_dbtp || '|' || volume FROM tracks;"),
        QStringLiteral("TAB|12.5|48000|2|16|MP3|c'; --|-16.0|-1.5|0.5"));

    QSignalSpy imported(rig.lib, &LibraryManager::tracksImported);
    QSignalSpy consolidated(rig.lib, &LibraryManager::tracksConsolidated);
    QSignalSpy folders(rig.lib, &LibraryManager::musicFoldersChanged);
    rig.lib->onImportFinished(0);
    QCOMPARE(imported.count(), 0);
    QCOMPARE(folders.count(), 1);
    QVERIFY(rig.lib->musicFolderMap().isEmpty());
    QCOMPARE(rig.value("SELECT count(*) FROM library_folders;"), QStringLiteral("0"));
    rig.lib->onImportFinished(3);
    QCOMPARE(imported.count(), 1);
    QCOMPARE(imported.at(0).at(0).toInt(), 3);
    rig.lib->onConsolidateFinished({});
    QCOMPARE(consolidated.count(), 0);
    rig.lib->onConsolidateFinished({ 1, 2 });
    QCOMPARE(consolidated.count(), 1);
    QCOMPARE(consolidated.at(0).at(0).value<QList<int>>(), QList<int>({ 1, 2 }));
    QCOMPARE(folders.count(), 1);
}

void TestLibraryTracks::fileDigestMatchesSha256sum()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blob.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Spans several read chunks and ends inside one.
    QByteArray block(1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char((i * 131) & 0xff);
    file.write(block);
    file.write(block);
    file.close();
    QCOMPARE(LibraryManager::fileSha256Hex(path), SqliteShell::sha256sum(path));
    QCOMPARE(LibraryManager::fileSha256Hex(dir.filePath(QStringLiteral("missing"))), QString());
    QCOMPARE(LibraryManager::fileSha256Hex(dir.path()), QString());
}

void TestLibraryTracks::closedLibraryAnswersEmptyValues()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO tracks (uid, file_name, extension, source_hash, file_size, storage) VALUES "
        "(1, 'a', 'mp3', 'h', 10, 'referenced');"
        "INSERT INTO tags (uid, name) VALUES (1, 'x');"
        "INSERT INTO library_folders (id, path) VALUES (1, '/m');"));
    rig.lib->close();
    QSignalSpy any(rig.lib, &LibraryManager::trackMetadataUpdated);

    QCOMPARE(rig.lib->track(1), LibraryTrack());
    QVERIFY(rig.lib->allTracks().isEmpty());
    QCOMPARE(rig.lib->filePathForUid(1), QString());
    QCOMPARE(rig.lib->uidForSourceHash(QStringLiteral("h")), 0);
    QCOMPARE(rig.lib->libraryId(), QString());
    QVERIFY(rig.lib->trackTags(1).isEmpty());
    QCOMPARE(rig.lib->trackCount(), 0);
    QCOMPARE(rig.lib->measuredTrackCount(), 0);
    QCOMPARE(rig.lib->referencedTrackCount(), 0);
    QCOMPARE(rig.lib->storeSizeBytes(), 0);
    QVERIFY(rig.lib->referencedTrackUids().isEmpty());
    QCOMPARE(rig.lib->totalFileSize({ 1 }), 0);
    QVERIFY(rig.lib->allTags().isEmpty());
    QVERIFY(!rig.lib->beginTransaction());
    QVERIFY(!rig.lib->isInTransaction());
    QVERIFY(!rig.lib->commitTransaction());
    QVERIFY(!rig.lib->removeTrack(1));
    QVERIFY(!rig.lib->updateTrackMetadata(1, "t", "a", "b", 1, 1, 1, 1, "c"));
    QVERIFY(!rig.lib->updateTrackComment(1, "c"));
    QVERIFY(!rig.lib->updateTrackLoudness(1, -1, -1));
    QVERIFY(!rig.lib->updateTrackVolume(1, 1));
    QCOMPARE(rig.lib->addTag(QStringLiteral("y")), -1);
    QVERIFY(!rig.lib->deleteTag(1));
    QVERIFY(!rig.lib->setTrackTags(1, { 1 }));
    QVERIFY(rig.lib->cuePoints(1).isEmpty());
    QVERIFY(rig.lib->musicFolders().isEmpty());
    QVERIFY(rig.lib->musicFolderMap().isEmpty());
    QVERIFY(rig.lib->referencedTracks().isEmpty());
    QVERIFY(!rig.lib->relocateMusicFolder(1, QStringLiteral("/n")));
    QVERIFY(rig.lib->relocateTracks({ { 1, QStringLiteral("/n/a.mp3") } }).isEmpty());
    int checked = -1;
    QCOMPARE(rig.lib->sampleFolderPaths(1, QStringLiteral("/n"), 5, &checked), 0);
    QCOMPARE(checked, 0);
    QVERIFY(!rig.lib->ensureConnection());
    QVERIFY(rig.lib->coverPixmap(1).isNull());
    QCOMPARE(rig.lib->coverFilePathForUid(1), QString());
    QVERIFY(!rig.lib->storeTrackCover(1, "jpeg"));
    QVERIFY(!rig.lib->storeTrackCoverImage(1, "image"));
    QVERIFY(!rig.lib->setTrackCover(1));
    QVERIFY(rig.lib->tracksWithoutCover().isEmpty());
    QVERIFY(!rig.lib->cleanUpTrackStore());
    QVERIFY(!rig.lib->setCuePoints(1, {}));
    QVERIFY(!rig.lib->setWellKnownCue(1, CueRole::Start, 1, QColor()));
    QVERIFY(rig.lib->storeDetectedStartEndCues(1, 1, 2, -40).isEmpty());
    QVERIFY(!rig.lib->storeStartEndCue(1, CuePoint()));
    QVERIFY(!rig.lib->storeMissingStartEndCues(1, {}));
    QVERIFY(!rig.lib->resetAllStartEndCuesToAutomatic());
    QCOMPARE(any.count(), 0);
    // Nothing of it reached the file.
    QCOMPARE(rig.lines("SELECT count(*) FROM tracks UNION ALL SELECT count(*) FROM tags;"),
        QStringList({ "1", "1" }));
    QVERIFY(!rig.lib->isOpen());
}

ORVIX_TEST_MAIN(TestLibraryTracks)
#include "tst_LibraryTracks.moc"
