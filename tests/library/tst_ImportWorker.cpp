/*
 * Runs ImportWorker on a second thread against a fresh library folder in each case, and compares
 * its signals with the rows in the database and the files in the store. initTestCase builds the
 * media files the cases share; a case that needs other names, places or contents works on copies.
 * Most cases call openLibrary so that a database exists, build a worker from folders, files and
 * mode, and pass it to runImport, which returns what the signals carried. LibraryTestRig then
 * answers SQL queries apart from the worker's own connection. To script a fault, a cancel or a
 * pause, a case sets a device opener, which the worker calls on its own thread to read a file for
 * its digest.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "MessageCapture.h"
#include "ScriptedReadDevice.h"
#include "SqliteLockHolder.h"
#include "TestGuard.h"
#include "WorkerThread.h"

#include "library/ImportWorker.h"
#include "library/TrackStoreFiles.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>

#include <atomic>

namespace Fx = LibraryMediaFixtures;

// Batches of files through the import worker on a thread of its own: what
// lands in the store and in the rows (read back with sqlite3, digests checked
// with sha256sum), what the signals report, and the faults: unreadable and
// cancelled digests, failed commits, files without a suffix.
class TestImportWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void probeVerdictsAgreeWithFfprobe_data();
    void probeVerdictsAgreeWithFfprobe();
    void copyBatchStoresFilesRowsAndDuplicates();
    void fileWithoutSuffixIsStoredUnderItsContainersName();
    void unfittingSuffixGivesWayToTheContainersName_data();
    void unfittingSuffixGivesWayToTheContainersName();
    void contentStillInTheStoreIsNotCopiedAgain();
    void storedCopyIsTheContentThatWasDigested();
    void referenceBatchNamesFoldersAndFindsDuplicates();
    void emptyListAndUnopenableDatabase_data();
    void emptyListAndUnopenableDatabase();
    void cancelWhileDigestingTakesEffectWithinOneChunk();
    void pipesAndDevicesAreRefusedAndTheGoodFilesCommitted_data();
    void pipesAndDevicesAreRefusedAndTheGoodFilesCommitted();
    void probeThatReadsPastItsDeadlineIsRefused();
    void readFaultWhileDigestingFailsOnlyThatFile_data();
    void readFaultWhileDigestingFailsOnlyThatFile();
    void failedCommitCountsTheBatchAsFailed();
    void windowReadsAndWritesWhileALargeBatchImports();
    void secondBatchWhileOneRunsIsRefused();

private:
    // What one run signalled, copied into plain values because the spies end with runImport.
    struct Run
    {
        // One list per signal: the position counted from 1, the number of files and the file name
        // without its folder.
        QList<QList<QVariant>> progress;
        QList<ImportWorker::ImportedEntry> entries;
        // The counts in the order imported, duplicates, failed, so { 8, 2, 2 } is 8 imported, 2
        // duplicates and 2 failed. Stays empty if the signal never came.
        QList<QVariant> finished;
        int finishedCount = 0;
    };
    Run runImport(ImportWorker &worker);
    QString fixture(const QString &name) const { return m_fixtures.filePath(name); }

    QTemporaryDir m_fixtures;
};

namespace {

const QString HexDigest = QStringLiteral("^[0-9a-f]{64}$");

// Builds the expected path without asking the library manager, so that a change of the store's
// layout shows. A digest starting with ab and the extension flac give the folder ab and in it the
// digest followed by _audio.flac.
QString storeFile(const LibraryTestRig &rig, const QString &hash, const QString &extension)
{
    return rig.dir.path() + '/' + hash.left(2) + '/' + hash + "_audio." + extension;
}

bool openLibrary(LibraryTestRig &rig)
{
    // The worker opens the file of a library that exists; the manager makes it.
    if (!rig.lib->open())
        return false;
    rig.lib->close();
    return true;
}

} // namespace

void TestImportWorker::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    for (const QString format : { "wav", "flac", "mp3", "ogg", "opus", "m4a" })
        QVERIFY2(Fx::makeTagged(fixture("tagged." + format), format, "Tagged " + format, {}),
            qPrintable(format));
    // 64 and 65 channels lie on the two sides of the worker's limit.
    QVERIFY(Fx::makeTone(fixture("ch64.wav"), 0.3, 8000, 64));
    QVERIFY(Fx::makeTone(fixture("ch65.wav"), 0.3, 8000, 65));
    QVERIFY(Fx::makeTagged(fixture("long.mp3"), "mp3", "Long", {}, 20));
    QVERIFY(Fx::truncateCopy(
        fixture("long.mp3"), fixture("truncated.mp3"), QFileInfo(fixture("long.mp3")).size() / 2));
    QFile text(fixture("text.mp3"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("This is a plain text file and no audio at all.\n");
    text.close();
    // FLAC content without a suffix, so that only the content can tell the format.
    QVERIFY(QFile::copy(fixture("tagged.flac"), fixture("nosuffix")));
    // The capital suffix is expected to be stored as wav.
    QVERIFY(Fx::makeTone(fixture("UPPER.WAV"), 1.0, 44100, 2, 523));
    // The same bytes under another name, which the worker has to recognise by digest.
    QVERIFY(QFile::copy(fixture("tagged.mp3"), fixture("same-content.mp3")));
}

// The spies are attached before the thread starts, as signals sent earlier would be lost. It
// returns once the thread has ended or the wait for it has failed.
TestImportWorker::Run TestImportWorker::runImport(ImportWorker &worker)
{
    Run run;
    QSignalSpy progress(&worker, &ImportWorker::progress);
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    QSignalSpy finished(&worker, &ImportWorker::finished);
    WorkerThread thread(&worker);
    // This is only a warning; the case itself fails when it compares the counts that are missing
    // from the result.
    if (!thread.run())
        qWarning("import did not end");
    for (const auto &args : std::as_const(progress))
        run.progress.append(args);
    for (const auto &args : std::as_const(entries))
        run.entries.append(args.at(0).value<ImportWorker::ImportedEntry>());
    // Only the first finished signal is kept below, so the number of them is noted apart to show a
    // second one.
    run.finishedCount = int(finished.size());
    if (!finished.isEmpty())
        run.finished = finished.first();
    return run;
}

void TestImportWorker::probeVerdictsAgreeWithFfprobe_data()
{
    QTest::addColumn<QString>("name");
    // An empty message stands for a file that is imported, a star for a refusal in whatever words,
    // and other text for the exact message.
    QTest::addColumn<QString>("message");
    for (const QString format : { "wav", "flac", "mp3", "ogg", "opus", "m4a" })
        QTest::newRow(qPrintable(format)) << "tagged." + format << QString();
    QTest::newRow("64 channels") << "ch64.wav" << QString();
    QTest::newRow("65 channels") << "ch65.wav"
                                 << "Unsupported channel count (65)";
    // Half of an MP3 still decodes up to the cut, so it counts as a good file.
    QTest::newRow("truncated mp3") << "truncated.mp3" << QString();
    QTest::newRow("text named .mp3") << "text.mp3"
                                     << "*";
    QTest::newRow("no suffix") << "nosuffix" << QString();
}

void TestImportWorker::probeVerdictsAgreeWithFfprobe()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    const QString path = fixture(name);
    // The 65-channel file decodes for ffmpeg; the library refuses it by rule.
    if (name != "ch65.wav")
        QCOMPARE(message.isEmpty(), Fx::ffprobeDecodes(path));

    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    ImportWorker worker(rig.dir.path(), rig.dir.path(), { path }, ImportWorker::CopyIntoStore, {});
    const Run run = runImport(worker);
    QCOMPARE(run.entries.size(), 1);
    const ImportWorker::ImportedEntry entry = run.entries.first();
    if (message.isEmpty()) {
        QVERIFY2(entry.imported, qPrintable(entry.message));
        QCOMPARE(run.finished, QList<QVariant>({ 1, 0, 0 }));
    } else {
        QVERIFY(!entry.imported);
        // The star row asks only that there is a message, not how it reads.
        if (message != "*")
            QCOMPARE(entry.message, message);
        else
            QVERIFY(!entry.message.isEmpty());
        QCOMPARE(run.finished, QList<QVariant>({ 0, 0, 1 }));
        QCOMPARE(rig.value("SELECT count(*) FROM tracks"), QString("0"));
    }
}

void TestImportWorker::copyBatchStoresFilesRowsAndDuplicates()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    // The positions matter below. Files 0 to 7 are imported, 8 is text, 9 does not exist, 10
    // repeats file 1 and 11 has the content of file 2, which makes 8 imported, 2 duplicates and 2
    // failed.
    const QStringList files { fixture("tagged.wav"), fixture("tagged.flac"), fixture("tagged.mp3"),
        fixture("tagged.ogg"), fixture("tagged.opus"), fixture("tagged.m4a"), fixture("UPPER.WAV"),
        fixture("ch64.wav"), fixture("text.mp3"), fixture("missing.wav"), fixture("tagged.flac"),
        fixture("same-content.mp3") };
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, ImportWorker::CopyIntoStore, {});
    // The store clean-up is held off while the batch's rows are not committed.
    QList<int> workersDuringRun;
    // With this as the context object the lambda runs in the test object's thread, where the
    // library manager lives, and not in the worker's.
    connect(&worker, &ImportWorker::progress, this,
        [&] { workersDuringRun.append(rig.lib->runningWorkerCount()); });
    const Run run = runImport(worker);

    // One value of 1 per file: the manager counted exactly one worker at each of the twelve
    // progress signals.
    QCOMPARE(workersDuringRun, QList<int>(files.size(), 1));
    QCOMPARE(run.finishedCount, 1);
    QCOMPARE(run.finished, QList<QVariant>({ 8, 2, 2 }));
    QCOMPARE(run.progress.size(), files.size());
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(run.progress.at(i),
            QList<QVariant>({ i + 1, int(files.size()), QFileInfo(files.at(i)).fileName() }));
    QCOMPARE(run.entries.size(), files.size());
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(run.entries.at(i).sourcePath, files.at(i));
    QCOMPARE(run.entries.at(8).message.isEmpty(), false);
    QCOMPARE(run.entries.at(9).message, QString("File does not exist"));
    // The same file again sees the batch's own uncommitted row; so does the
    // same content under another name.
    for (const auto &[index, original] : { std::pair { 10, 1 }, std::pair { 11, 2 } }) {
        // A duplicate gets no uid of its own. It names the row it repeats, here one that this
        // batch wrote a few files earlier.
        const ImportWorker::ImportedEntry &dup = run.entries.at(index);
        QVERIFY(dup.duplicate);
        QVERIFY(!dup.imported);
        QCOMPARE(dup.uid, 0);
        QCOMPARE(dup.message, QString("Duplicate"));
        QCOMPARE(dup.existingUid, run.entries.at(original).uid);
    }

    // typeof tells a real NULL from an empty text. A copied track leaves these last four columns
    // NULL; only a referenced one fills them.
    const QStringList rows = rig.lines(
        "SELECT uid, file_name, source_path, extension, file_size, source_hash, file_hash, "
        "date_added, typeof(storage), typeof(folder_id), typeof(rel_path), "
        "typeof(source_mtime) FROM tracks ORDER BY uid");
    QCOMPARE(rows.size(), 8);
    const QStringList extensions { "wav", "flac", "mp3", "ogg", "opus", "m4a", "wav", "wav" };
    // Maps a row to the position of its file. The two agree here because the good files come
    // first; a bad file placed among them would shift the later positions.
    const QList<int> imported { 0, 1, 2, 3, 4, 5, 6, 7 };
    // UTC in whole seconds, with a T in the middle and a Z at the end.
    const QRegularExpression isoUtc("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$");
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList c = rows.at(r).split('|');
        const ImportWorker::ImportedEntry &entry = run.entries.at(imported.at(r));
        const QString source = files.at(imported.at(r));
        QVERIFY(entry.imported);
        QVERIFY(entry.message.isEmpty());
        QCOMPARE(c.at(0).toInt(), entry.uid);
        QCOMPARE(c.at(1), QFileInfo(source).fileName());
        QCOMPARE(c.at(2), source);
        QCOMPARE(c.at(3), extensions.at(r));
        QCOMPARE(c.at(4).toLongLong(), QFileInfo(source).size());
        const QString hash = SqliteShell::sha256sum(source);
        QVERIFY(QRegularExpression(HexDigest).match(hash).hasMatch());
        // A copied file is stored unchanged, so the digest of the source and that of the stored
        // file are the same.
        QCOMPARE(c.at(5), hash);
        QCOMPARE(c.at(6), hash);
        QVERIFY2(isoUtc.match(c.at(7)).hasMatch(), qPrintable(c.at(7)));
        QCOMPARE(c.mid(8), QStringList({ "null", "null", "null", "null" }));
        const QString stored = storeFile(rig, hash, extensions.at(r));
        QCOMPARE(SqliteShell::sha256sum(stored), hash);
        // The path built by the test and the path the manager works out must agree, or the player
        // would not find the stored file.
        QCOMPARE(rig.lib->audioFilePath(hash, extensions.at(r)), stored);
        QVERIFY(LibraryManager::matchesStoreLayout(stored));
        // The temporary name must be gone once the file is in its place.
        QVERIFY(!QFileInfo::exists(stored + ".tmp"));
    }
    // Qt keeps database connections by name for the whole process, so one left behind would still
    // be there for the next worker.
    QVERIFY(!QSqlDatabase::contains(QLatin1String(ImportWorker::ConnectionName)));
    // The count may fall a little after the finished signal, so it is polled.
    QTRY_COMPARE(rig.lib->runningWorkerCount(), 0);
}

void TestImportWorker::fileWithoutSuffixIsStoredUnderItsContainersName()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    QTemporaryDir music;
    const QString referenced = music.filePath("bare");
    QVERIFY(QFile::copy(fixture("tagged.m4a"), referenced));
    {
        ImportWorker worker(rig.dir.path(), rig.dir.path(), { fixture("nosuffix") },
            ImportWorker::CopyIntoStore, {});
        QCOMPARE(runImport(worker).finished, QList<QVariant>({ 1, 0, 0 }));
    }
    {
        ImportWorker worker(
            rig.dir.path(), rig.dir.path(), { referenced }, ImportWorker::ReferenceInPlace, {});
        QCOMPARE(runImport(worker).finished, QList<QVariant>({ 1, 0, 0 }));
    }
    // The rows come in the order of the two runs: the copied FLAC first, then the referenced MP4
    // file.
    const QStringList rows = rig.lines("SELECT extension, file_hash FROM tracks ORDER BY uid");
    QCOMPARE(rows.size(), 2);
    // FFmpeg's first name of the FLAC and of the MP4 family.
    QCOMPARE(rows.at(0).section('|', 0, 0), QString("flac"));
    QCOMPARE(rows.at(1).section('|', 0, 0), QString("mov"));
    const QString hash = rows.at(0).section('|', 1);
    // openLibrary left the manager closed, so it has to be opened before it can look up the track.
    QVERIFY(rig.lib->open());
    const QString stored = rig.lib->filePathForTrack(rig.lib->track(1));
    QCOMPARE(stored, storeFile(rig, hash, "flac"));
    QCOMPARE(SqliteShell::sha256sum(stored), hash);
    // The store keeps what a row names; nothing of it is an orphan.
    int removed = -1;
    QVERIFY(rig.lib->cleanUpTrackStore(&removed));
    QCOMPARE(removed, 0);
    QVERIFY(QFileInfo::exists(stored));
}

void TestImportWorker::unfittingSuffixGivesWayToTheContainersName_data()
{
    QTest::addColumn<QString>("name");
    // All three names end in something the store does not take for an extension: a space in it,
    // eleven letters, or a dash. The content is FLAC each time, so flac has to take its place.
    QTest::newRow("words after the dot") << "Live set.2024 final";
    QTest::newRow("eleven letters") << "take.abcdefghijk";
    QTest::newRow("dash") << "mix.fl-ac";
}

void TestImportWorker::unfittingSuffixGivesWayToTheContainersName()
{
    QFETCH(QString, name);
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    QTemporaryDir music;
    const QString source = music.filePath(name);
    QVERIFY(QFile::copy(fixture("tagged.flac"), source));
    {
        ImportWorker worker(
            rig.dir.path(), rig.dir.path(), { source }, ImportWorker::CopyIntoStore, {});
        QCOMPARE(runImport(worker).finished, QList<QVariant>({ 1, 0, 0 }));
    }
    QCOMPARE(rig.value("SELECT extension FROM tracks"), QString("flac"));
    QVERIFY(rig.lib->open());
    const QString stored = rig.lib->filePathForTrack(rig.lib->track(1));
    // The digest is taken from the source, so this checks the content and the replaced extension
    // in one path.
    QCOMPARE(stored, storeFile(rig, SqliteShell::sha256sum(source), "flac"));
    QVERIFY(LibraryManager::matchesStoreLayout(stored));
    // Starts at -1 so that a count that was never set cannot pass for 0.
    int removed = -1;
    QVERIFY(rig.lib->cleanUpTrackStore(&removed));
    QCOMPARE(removed, 0);
    // Once no row names it, the clean-up knows the file for one of its own.
    QVERIFY(rig.lib->removeTrack(1));
    QVERIFY(rig.lib->cleanUpTrackStore(&removed));
    QCOMPARE(removed, 1);
    QVERIFY(!QFileInfo::exists(stored));
    // The folder named after the first two digits of the digest, now empty, has gone with the
    // file.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

void TestImportWorker::storedCopyIsTheContentThatWasDigested()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    QTemporaryDir music;
    const QString source = music.filePath("growing.flac");
    QVERIFY(QFile::copy(fixture("tagged.flac"), source));
    QFile original(source);
    QVERIFY(original.open(QIODevice::ReadOnly));
    // The bytes and their digest are taken before the file grows, and serve as the reference for
    // the row and the store.
    const QByteArray read = original.readAll();
    original.close();
    const QString readHash
        = QString::fromLatin1(QCryptographicHash::hash(read, QCryptographicHash::Sha256).toHex());

    // A file still being written: once read, it grows on the disk.
    int opened = 0;
    // Hands the worker the earlier bytes from memory and adds 4096 bytes to the file on the disk
    // in the same call. A worker that went back to the path for its copy would store other content
    // than it digested.
    const auto growingOpener = [&](const QString &path) -> std::unique_ptr<QIODevice> {
        ++opened;
        auto device = std::make_unique<QBuffer>();
        device->setData(read);
        QFile grown(path);
        if (!grown.open(QIODevice::Append) || grown.write(QByteArray(4096, 'x')) != 4096)
            return nullptr;
        grown.close();
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    };
    {
        ImportWorker worker(
            rig.dir.path(), rig.dir.path(), { source }, ImportWorker::CopyIntoStore, {});
        worker.setDeviceOpener(growingOpener);
        QCOMPARE(runImport(worker).finished, QList<QVariant>({ 1, 0, 0 }));
    }
    // One opening for one file: the digest and the stored copy come from the same device.
    QCOMPARE(opened, 1);
    QCOMPARE(rig.value("SELECT file_hash FROM tracks"), readHash);
    // The store file holds the bytes its name digests, not what lay on the
    // disk after the digest was taken.
    const QString stored = storeFile(rig, readHash, "flac");
    QCOMPARE(SqliteShell::sha256sum(stored), readHash);

    // The same content again is a duplicate, and leaves no copy behind.
    {
        // The file on the disk has grown by now, but the opener serves the first bytes again. The
        // worker therefore meets a known digest and has to drop what it has written so far.
        ImportWorker worker(
            rig.dir.path(), rig.dir.path(), { source }, ImportWorker::CopyIntoStore, {});
        worker.setDeviceOpener(growingOpener);
        QCOMPARE(runImport(worker).finished, QList<QVariant>({ 0, 1, 0 }));
    }
    QCOMPARE(QDir(rig.dir.path()).entryList({ "*.tmp" }, QDir::Files), QStringList());
    // The digest's folder holds the one stored file and nothing beside it.
    QCOMPARE(QDir(QFileInfo(stored).path()).entryList(QDir::Files),
        QStringList({ QFileInfo(stored).fileName() }));
    QVERIFY(TrackStoreFiles::inspectLibraryFolder(rig.dir.path()));
}

void TestImportWorker::contentStillInTheStoreIsNotCopiedAgain()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    const QString source = fixture("tagged.ogg");
    const QString hash = SqliteShell::sha256sum(source);
    const QString stored = storeFile(rig, hash, "ogg");
    // Left by an earlier track whose row is gone.
    QVERIFY(QDir().mkpath(QFileInfo(stored).path()));
    QVERIFY(QFile::copy(source, stored));
    QFile file(stored);
    // setFileTime works only on an open file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The old time serves as a mark: a file written anew would carry the present time.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();

    ImportWorker worker(
        rig.dir.path(), rig.dir.path(), { source }, ImportWorker::CopyIntoStore, {});
    QCOMPARE(runImport(worker).finished, QList<QVariant>({ 1, 0, 0 }));
    // Compared in whole seconds, so that a file system with coarser time stamps does not matter.
    QCOMPARE(QFileInfo(stored).lastModified().toUTC().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    // The row is written all the same; only the copying is left out.
    QCOMPARE(rig.value("SELECT file_hash || '.' || extension FROM tracks"), hash + ".ogg");
}

void TestImportWorker::referenceBatchNamesFoldersAndFindsDuplicates()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    QTemporaryDir root;
    const QString music = root.filePath("Music");
    const QString other = root.filePath("other");
    // Music and music are two folders only on a file system that tells letter case apart, which
    // this case relies on.
    QVERIFY(QDir().mkpath(music + "/sub") && QDir().mkpath(other)
        && QDir().mkpath(root.filePath("music")));
    const QString inFolder = music + "/sub/a.wav";
    const QString outside = other + "/b.flac";
    const QString wrongCase = root.filePath("music") + "/c.mp3";
    const QString sameContent = other + "/copy-of-a.wav";
    QVERIFY(QFile::copy(fixture("tagged.wav"), inFolder));
    QVERIFY(QFile::copy(fixture("tagged.flac"), outside));
    QVERIFY(QFile::copy(fixture("tagged.mp3"), wrongCase));
    QVERIFY(QFile::copy(fixture("tagged.wav"), sameContent));
    // Registered as the player window does; "music" differs from "Music" in
    // letter case only, and is no folder of the library.
    QVERIFY(rig.lib->open());
    const int musicId = rig.lib->registerMusicFolder(music);
    QVERIFY(musicId > 0);
    // A folder that is not on the disk can be registered too, and must not disturb the batch.
    QVERIFY(rig.lib->registerMusicFolder(root.filePath("nowhere")) > 0);
    // The worker gets the folders as a map from id to path, so the manager can be closed before
    // the batch starts.
    const QHash<int, QString> folders = rig.lib->musicFolderMap();
    rig.lib->close();
    QCOMPARE(folders.size(), 2);
    // Relative and unclean: the row keeps the absolute, cleaned path.
    const QString unclean = QDir::current().relativeFilePath(other + "/../other/./b.flac");

    ImportWorker worker(rig.dir.path(), rig.dir.path(),
        { inFolder, unclean, wrongCase, sameContent }, ImportWorker::ReferenceInPlace, folders);
    const Run run = runImport(worker);
    QCOMPARE(run.finished, QList<QVariant>({ 3, 1, 0 }));
    // The fourth file lies in another folder under another name, and is a duplicate of the first
    // by its content alone.
    QCOMPARE(run.entries.at(3).existingUid, run.entries.at(0).uid);
    QCOMPARE(run.entries.at(3).message, QString("Duplicate"));
    // The signal repeats the path as it was passed in, so that a caller can match it to its list;
    // only the row holds the tidied one.
    QCOMPARE(run.entries.at(1).sourcePath, unclean);
    // quote() writes NULL bare and text in quotes, which keeps a missing folder apart from an
    // empty string.
    const QStringList rows
        = rig.lines("SELECT storage, quote(folder_id), quote(rel_path), source_path, source_mtime, "
                    "typeof(source_mtime) FROM tracks ORDER BY uid");
    // arg() fills the lowest number first, wherever it stands: the path goes to %1, the time to %2
    // and the folder's id to %3. Only the file below Music has a folder id and a relative path;
    // the others are known by their full path.
    QCOMPARE(rows,
        QStringList({ QString("referenced|%3|'sub/a.wav'|%1|%2|integer")
                          .arg(inFolder)
                          .arg(QFileInfo(inFolder).lastModified().toMSecsSinceEpoch())
                          .arg(musicId),
            QString("referenced|NULL|NULL|%1|%2|integer")
                .arg(outside)
                .arg(QFileInfo(outside).lastModified().toMSecsSinceEpoch()),
            QString("referenced|NULL|NULL|%1|%2|integer")
                .arg(wrongCase)
                .arg(QFileInfo(wrongCase).lastModified().toMSecsSinceEpoch()) }));
    // Nothing is copied into the store in this mode.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());

    // The same places again: already referenced, whether in a folder or not.
    ImportWorker again(rig.dir.path(), rig.dir.path(), { inFolder, outside },
        ImportWorker::ReferenceInPlace, folders);
    // Nothing new is imported this time, so the uids in the duplicates come from rows that the
    // first batch committed.
    const Run second = runImport(again);
    QCOMPARE(second.finished, QList<QVariant>({ 0, 2, 0 }));
    QCOMPARE(second.entries.at(0).existingUid, run.entries.at(0).uid);
    QCOMPARE(second.entries.at(1).existingUid, run.entries.at(1).uid);
}

void TestImportWorker::emptyListAndUnopenableDatabase_data()
{
    QTest::addColumn<bool>("databaseOpens");
    QTest::addColumn<int>("files");
    QTest::addColumn<QByteArray>("garbage");
    QTest::newRow("empty list") << true << 0 << QByteArray();
    QTest::newRow("folder without a library") << false << 3 << QByteArray();
    QTest::newRow("folder that does not exist, empty list") << false << 0 << QByteArray();
    QTest::newRow("file that is no database") << false << 2 << QByteArray(4096, 'x');
}

void TestImportWorker::emptyListAndUnopenableDatabase()
{
    // The two values choose the setting: a library that opens, a folder that does not exist if
    // there are no files either, or else the rig's folder without a library. Garbage, where given,
    // is written in place of the database.
    QFETCH(bool, databaseOpens);
    QFETCH(int, files);
    QFETCH(QByteArray, garbage);
    LibraryTestRig rig;
    QString folder = rig.dir.path();
    if (databaseOpens)
        QVERIFY(openLibrary(rig));
    else if (files == 0)
        folder = rig.path("does/not/exist");
    if (!garbage.isEmpty()) {
        QFile file(rig.file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed at the end of this block, so the bytes are on their way to the disk
        // before the worker looks at it.
        file.write(garbage);
    }
    QStringList list;
    for (int i = 0; i < files; ++i)
        list << fixture("tagged.wav");
    ImportWorker worker(folder, rig.dir.path(), list, ImportWorker::CopyIntoStore, {});
    const Run run = runImport(worker);
    QCOMPARE(run.finishedCount, 1);
    // If the database does not open, the whole list counts as failed, so three files give { 0, 0,
    // 3 }. An empty list gives three zeros in either case.
    QCOMPARE(run.finished, QList<QVariant>({ 0, 0, databaseOpens ? 0 : files }));
    // The worker gives up before it takes the first file, so no file is reported singly.
    QVERIFY(run.progress.isEmpty());
    QVERIFY(run.entries.isEmpty());
    QVERIFY(!QSqlDatabase::contains(QLatin1String(ImportWorker::ConnectionName)));
    // No library is made where there was none.
    QCOMPARE(QFileInfo::exists(rig.file()), databaseOpens || !garbage.isEmpty());
    QTRY_COMPARE(rig.lib->runningWorkerCount(), 0);
}

void TestImportWorker::cancelWhileDigestingTakesEffectWithinOneChunk()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    const QString big = rig.path("big.wav");
    // 100 MiB take far more than five reads, so the cancel falls in the middle of the digest.
    QVERIFY(Fx::makeLargeWav(big, 100 * 1024 * 1024));
    const QStringList files { fixture("tagged.wav"), fixture("tagged.flac"), big,
        fixture("tagged.mp3") };
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, ImportWorker::CopyIntoStore, {});
    // Written on the worker's thread and read on the test's, hence atomic.
    std::atomic<int> bigReads { 0 };
    std::atomic<int> readsAtCancel { 0 };
    worker.setDeviceOpener([&](const QString &path) -> std::unique_ptr<QIODevice> {
        auto device = std::make_unique<ScriptedReadDevice>(path);
        if (path == big) {
            // Called after each read with the number of reads so far. Cancelling from here, on the
            // fifth, fixes the moment exactly, which a timer in the test's thread could not do.
            device->setAfterRead([&](int reads) {
                bigReads = reads;
                if (reads == 5) {
                    readsAtCancel = reads;
                    worker.cancel();
                }
            });
        }
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    });
    const Run run = runImport(worker);

    QCOMPARE(readsAtCancel.load(), 5);
    // Still five: after the cancel the worker did not read the file a sixth time.
    QCOMPARE(bigReads.load(), 5);
    // Progress is sent before a file is digested, so the large file is the third. It never gets an
    // entry, and the fourth file is not begun.
    QCOMPARE(run.progress.size(), 3);
    QCOMPARE(run.entries.size(), 2);
    QCOMPARE(run.finishedCount, 1);
    // The cancelled file is in none of the three counts, and the two files done before it are
    // committed.
    QCOMPARE(run.finished, QList<QVariant>({ 2, 0, 0 }));
    QCOMPARE(rig.lines("SELECT file_name FROM tracks ORDER BY uid"),
        QStringList({ "tagged.wav", "tagged.flac" }));
    QCOMPARE(rig.value("SELECT count(*) FROM tracks WHERE file_name = 'big.wav'"), QString("0"));
}

void TestImportWorker::pipesAndDevicesAreRefusedAndTheGoodFilesCommitted_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("copy") << int(ImportWorker::CopyIntoStore);
    QTest::newRow("reference") << int(ImportWorker::ReferenceInPlace);
}

// As an unpacked archive leaves them: a named pipe without a writer would hold
// the worker in its open for good, links to /dev/zero and /dev/urandom in
// reads that never end, and the batch's transaction with them.
void TestImportWorker::pipesAndDevicesAreRefusedAndTheGoodFilesCommitted()
{
    QFETCH(int, mode);
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    QTemporaryDir folder;
    const QString fifo = folder.filePath("fifo.mp3");
    QVERIFY(Fx::makeFifo(fifo));
    const QString zero = folder.filePath("zero.mp3");
    QVERIFY(QFile::link("/dev/zero", zero));
    const QString random = folder.filePath("u.flac");
    QVERIFY(QFile::link("/dev/urandom", random));
    const QString first = folder.filePath("first.wav");
    const QString last = folder.filePath("last.flac");
    QVERIFY(QFile::copy(fixture("tagged.wav"), first));
    QVERIFY(QFile::copy(fixture("tagged.flac"), last));
    // The good files stand at the two ends, so the last one is reached only if the worker gets
    // past the three bad ones.
    const QStringList files { first, fifo, zero, random, last };
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, mode, {});
    QElapsedTimer clock;
    clock.start();
    const Run run = runImport(worker);
    // Refusing a file must not cost a long wait, even if the batch ends in the end.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(run.finishedCount, 1);
    QCOMPARE(run.finished, QList<QVariant>({ 2, 0, 3 }));
    QCOMPARE(run.entries.size(), files.size());
    for (int i : { 1, 2, 3 }) {
        QVERIFY(!run.entries.at(i).imported);
        QCOMPARE(run.entries.at(i).message, QString("Not a regular file"));
    }
    // Committed: another connection sees the good files.
    QCOMPARE(rig.lines("SELECT file_name FROM tracks ORDER BY uid"),
        QStringList({ "first.wav", "last.flac" }));
}

// Checking a file reads it with FFmpeg; the deadline reaches those reads, so
// a file whose reading never ends cannot hold the batch.
void TestImportWorker::probeThatReadsPastItsDeadlineIsRefused()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    ImportWorker worker(
        rig.dir.path(), rig.dir.path(), { fixture("tagged.mp3") }, ImportWorker::CopyIntoStore, {});
    // With no time allowed at all, an ordinary file overruns the deadline, and the case needs no
    // file that really stalls.
    worker.setProbeDeadlineMs(0);
    const Run run = runImport(worker);
    QCOMPARE(run.entries.size(), 1);
    QCOMPARE(run.entries.first().message, QString("Reading the file took too long"));
    QCOMPARE(run.finished, QList<QVariant>({ 0, 0, 1 }));
    QCOMPARE(rig.value("SELECT count(*) FROM tracks"), QString("0"));
}

void TestImportWorker::readFaultWhileDigestingFailsOnlyThatFile_data()
{
    // A stalled device gives no data before its end. A loop that took this for the end of the file
    // would digest only a part, and one that kept trying would never stop.
    QTest::addColumn<bool>("stall");
    QTest::newRow("read error") << false;
    QTest::newRow("no data before the end") << true;
}

void TestImportWorker::readFaultWhileDigestingFailsOnlyThatFile()
{
    QFETCH(bool, stall);
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    const QString faulty = rig.path("faulty.wav");
    // 30 s at 48000 Hz in two channels are at least 2.88 million bytes, even at one byte a sample,
    // so the fault below falls inside the file.
    QVERIFY(Fx::makeTone(faulty, 30, 48000, 2));
    const QStringList files { faulty, fixture("tagged.flac") };
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, ImportWorker::CopyIntoStore, {});
    std::atomic<int> faultyReads { 0 };
    worker.setDeviceOpener([&](const QString &path) -> std::unique_ptr<QIODevice> {
        auto device = std::make_unique<ScriptedReadDevice>(path);
        if (path == faulty) {
            // 1.5 MiB, or 1572864 bytes. With reads of 1 MiB, for example, the first is full, the
            // second ends at the fault after half as much, and the third meets it.
            const qint64 at = 3 * 1024 * 1024 / 2;
            stall ? device->stallAt(at) : device->failAt(at);
            device->setAfterRead([&](int reads) { faultyReads = reads; });
        }
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    });
    const Run run = runImport(worker);

    // Two reads up to the fault and the one that met it; then the loop ends.
    QCOMPARE(faultyReads.load(), 3);
    QCOMPARE(run.finished, QList<QVariant>({ 1, 0, 1 }));
    QCOMPARE(run.entries.at(0).message, QString("Cannot hash file"));
    QVERIFY(!run.entries.at(0).imported);
    QVERIFY(run.entries.at(1).imported);
    QCOMPARE(rig.lines("SELECT file_name FROM tracks"), QStringList({ "tagged.flac" }));
    // No digest of part of the file reaches the store either.
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

void TestImportWorker::failedCommitCountsTheBatchAsFailed()
{
    LibraryTestRig rig;
    // A reader holds off a commit only under the rollback journal.
    rig.lib->setWriteAheadLog(false);
    QVERIFY(openLibrary(rig));
    // A reader's lock outlasts the busy time-out of the batch's commit.
    SqliteLockHolder reader;
    // The open transaction keeps its read lock after the SELECT has returned, until release().
    QVERIFY(reader.hold(rig.file(), "BEGIN; SELECT count(*) FROM tracks;"));
    const QStringList files { fixture("tagged.wav"), fixture("tagged.flac"), fixture("text.mp3"),
        fixture("tagged.wav") };
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, ImportWorker::CopyIntoStore, {});
    // Shortens the wait for the lock, as the commit is bound to fail here.
    worker.setBusyTimeoutMs(200);
    MessageCapture log;
    const Run run = runImport(worker);
    reader.release();

    QCOMPARE(run.entries.size(), 4);
    // fileImported goes out before the commit, so an entry marked as imported does not prove that
    // its row is stored. Only the counts in finished do.
    QVERIFY(run.entries.at(0).imported && run.entries.at(1).imported);
    QCOMPARE(run.entries.at(3).existingUid, run.entries.at(0).uid);
    // Nothing was stored: neither the rows nor the duplicate of one of them.
    QCOMPARE(run.finished, QList<QVariant>({ 0, 0, 4 }));
    QCOMPARE(log.countContaining("ImportWorker: the batch could not be committed"), 1);
    // Even the rows whose entries carried a uid are gone, because the batch is one transaction.
    QCOMPARE(rig.value("SELECT count(*) FROM tracks"), QString("0"));
    QVERIFY(!QSqlDatabase::contains(QLatin1String(ImportWorker::ConnectionName)));
}

namespace {
// A WAV file of 32 mono 16-bit samples whose values make its digest its own.
bool writeTinyWav(const QString &path, quint32 seed)
{
    // Two files with equal samples would have one digest and be taken for duplicates, so seeds
    // must lead to different samples.
    QByteArray samples;
    for (int i = 0; i < 32; ++i) {
        // The mask keeps the low 14 bits, 0 to 16383, which fits a signed 16-bit sample. The first
        // sample is the seed times an odd number, so seeds below 16384 all differ in it. Seed 0 at
        // i = 1 gives 40503, masked to 7735.
        const qint16 value = qint16((seed * 2654435761u + quint32(i) * 40503u) & 0x3fff);
        // WAV stores the low byte first.
        samples.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    }
    QByteArray data("RIFF");
    const auto le32 = [&data](quint32 v) {
        for (int i = 0; i < 4; ++i)
            data.append(char((v >> (8 * i)) & 0xff));
    };
    const auto le16 = [&data](quint16 v) { data.append(char(v & 0xff)).append(char(v >> 8)); };
    // The size of all that follows this field: 36 bytes of header and 64 of samples make 100, in a
    // file of 108 bytes.
    le32(36 + quint32(samples.size()));
    data.append("WAVEfmt ");
    // The format block has 16 bytes: PCM, one channel, 8000 samples a second, 16000 bytes a
    // second, 2 bytes a frame and 16 bits a sample. The byte rate is 8000 times 2, so the fields
    // have to change together.
    le32(16);
    le16(1);
    le16(1);
    le32(8000);
    le32(16000);
    le16(2);
    le16(16);
    data.append("data");
    le32(quint32(samples.size()));
    data.append(samples);
    QFile file(path);
    // The write has to cover the whole of the data, so a short file is reported and not used.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
} // namespace

void TestImportWorker::windowReadsAndWritesWhileALargeBatchImports()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    // The track the window edits during the batch. It is not among the imported files, which is
    // why the library ends up with Count + 1 rows.
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension, duration, comment) VALUES "
                    "(1, 'on air.mp3', 'mp3', 200, 'old');"));
    // Enough rows that the batch's pages outgrow SQLite's page cache.
    QTemporaryDir music;
    QStringList files;
    constexpr int Count = 7000;
    for (int i = 0; i < Count; ++i) {
        const QString path = music.filePath(QStringLiteral("tone %1.wav").arg(i));
        QVERIFY(writeTinyWav(path, quint32(i)));
        files.append(path);
    }
    QVERIFY(rig.lib->open());

    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, ImportWorker::ReferenceInPlace, {});
    std::atomic<int> done { 0 };
    // A direct connection runs the lambda on the worker's thread, so the position is up to date
    // even while the test's thread is busy in the library.
    connect(
        &worker, &ImportWorker::progress, &worker,
        [&done](int position, int, const QString &) { done.store(position); },
        Qt::DirectConnection);
    std::atomic<bool> ended { false };
    QList<QVariant> counts;
    connect(
        &worker, &ImportWorker::finished, &worker,
        [&](int imported, int duplicates, int failed) {
            // The counts are written before ended is set, and the test reads them only after it
            // has seen ended, so the plain list needs no lock.
            counts = { imported, duplicates, failed };
            ended.store(true);
        },
        Qt::DirectConnection);
    WorkerThread thread(&worker);
    thread.start();

    // The window goes on with its work all through the batch.
    qint64 longest = 0;
    int rounds = 0;
    int sawMidBatch = 0;
    QList<CuePoint> cues;
    while (!ended.load()) {
        QElapsedTimer timer;
        timer.start();
        // Read before the calls, so the round is placed at the point of the batch where it began.
        const int position = done.load();
        QVERIFY(rig.lib->ensureConnection());
        QVERIFY(rig.lib->trackCount() >= 1);
        bool ok = false;
        QVERIFY(!rig.lib->allTracks(&ok).isEmpty());
        QVERIFY(ok);
        // The values follow the round, so the last edit can be told from earlier ones. Round 13
        // writes edit 13, a loudness of -17 and a start cue at 4.0.
        QVERIFY(rig.lib->updateTrackComment(1, QStringLiteral("edit %1").arg(rounds)));
        QVERIFY(rig.lib->updateTrackLoudness(1, -20.0 + rounds % 10, -1.0));
        cues = rig.lib->storeDetectedStartEndCues(1, 1.0 + rounds % 5, 190.0, -40.0);
        QCOMPARE(cues.size(), 2);
        const qint64 step = timer.elapsed();
        // Five calls, each allowed the short time-out at most.
        longest = std::max(longest, step);
        // Counts the rounds that began between file 1001 and file 6499, well away from either end
        // of the batch.
        if (position > 1000 && position < Count - 500)
            ++sawMidBatch;
        ++rounds;
        // Lets the event loop of the window's thread run between two rounds.
        QTest::qWait(20);
    }
    QVERIFY(thread.wait(120000));
    QCOMPARE(counts, QList<QVariant>({ Count, 0, 0 }));
    // If fewer rounds fell inside the batch, the times measured would say nothing about working
    // beside it.
    QVERIFY2(sawMidBatch >= 3, qPrintable(QString::number(sawMidBatch)));
    QVERIFY2(longest < 600, qPrintable(QString::number(longest)));

    // Every edit of the window is stored, the last one last.
    QTRY_COMPARE_WITH_TIMEOUT(rig.lib->pendingWriteCount(), 0, 10000);
    // rounds was raised after the last edit, which therefore carries the number one below it. At
    // least three rounds ran, as checked above, so it is not negative.
    const int last = rounds - 1;
    QCOMPARE(rig.value("SELECT comment FROM tracks WHERE uid = 1;"),
        QStringLiteral("edit %1").arg(last));
    QCOMPARE(rig.value("SELECT lufs_integrated FROM tracks WHERE uid = 1;").toDouble(),
        -20.0 + last % 10);
    // SQLite writes a whole REAL with one decimal, as in 4.0, so the expected text is formatted
    // the same way.
    QCOMPARE(rig.lines("SELECT role || '@' || position_seconds FROM cue_points WHERE track_uid = 1 "
                       "ORDER BY sort_order;"),
        QStringList({ QStringLiteral("start@%1").arg(1.0 + last % 5, 0, 'f', 1), "end@190.0" }));
    QCOMPARE(rig.value("SELECT count(*) FROM tracks;"), QString::number(Count + 1));
    QCOMPARE(rig.lib->trackCount(), Count + 1);
}

void TestImportWorker::secondBatchWhileOneRunsIsRefused()
{
    LibraryTestRig rig;
    QVERIFY(openLibrary(rig));
    ImportWorker first(
        rig.dir.path(), rig.dir.path(), { fixture("tagged.wav") }, ImportWorker::CopyIntoStore, {});
    // The opener reports through entered that the first worker is in the middle of its batch, then
    // holds it there until goOn is released. One release is enough, since the batch has a single
    // file.
    QSemaphore entered;
    QSemaphore goOn;
    first.setDeviceOpener([&](const QString &path) -> std::unique_ptr<QIODevice> {
        entered.release();
        goOn.acquire();
        auto device = std::make_unique<QFile>(path);
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    });
    QSignalSpy firstFinished(&first, &ImportWorker::finished);
    WorkerThread firstThread(&first);
    firstThread.start();
    // From here on the first batch is surely running, and stays so while the second one is tried.
    QVERIFY(entered.tryAcquire(1, 20000));

    // Its connection would take over the running batch's.
    ImportWorker second(rig.dir.path(), rig.dir.path(),
        { fixture("tagged.flac"), fixture("tagged.mp3") }, ImportWorker::CopyIntoStore, {});
    MessageCapture log;
    // The second batch has to come to its end while the first is still held; releasing goOn
    // earlier would let the two miss each other.
    const Run refused = runImport(second);
    goOn.release();
    QVERIFY(firstThread.wait());

    // A refused batch still sends finished and counts both its files as failed, without progress
    // for either.
    QCOMPARE(refused.finished, QList<QVariant>({ 0, 0, 2 }));
    QVERIFY(refused.progress.isEmpty());
    QCOMPARE(log.countContaining("another import is running"), 1);
    QCOMPARE(firstFinished.size(), 1);
    // The refusal must not touch the running batch, which goes on to import and commit its file.
    QCOMPARE(firstFinished.first(), QList<QVariant>({ 1, 0, 0 }));
    QCOMPARE(rig.lines("SELECT file_name FROM tracks"), QStringList({ "tagged.wav" }));
    QTRY_COMPARE(rig.lib->runningWorkerCount(), 0);
}

ORVIX_TEST_MAIN(TestImportWorker)
#include "tst_ImportWorker.moc"
