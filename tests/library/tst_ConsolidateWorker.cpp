/*
 * Runs ConsolidateWorker on real audio files in temporary library folders and compares the
 * signals, database rows and store files with what each scenario must give. A typical test imports
 * copies of the fixtures in place through importFiles, builds a worker from the returned uids and
 * hands it to runConsolidate, which blocks until the worker thread has ended and returns the
 * recorded signals. Tests that steer a copy install a device opener before the run, since the
 * worker calls it on its own thread to open the files it reads. Rows are captured before a run
 * wherever the worker has to leave them alone.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "ScriptedReadDevice.h"
#include "TestGuard.h"
#include "WorkerThread.h"

#include "library/ConsolidateWorker.h"
#include "library/ImportWorker.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>

namespace Fx = LibraryMediaFixtures;

// Referenced tracks copied into the store by the consolidate worker on a
// thread of its own: rows before and after (sqlite3), the store files and
// their digests (sha256sum), covers carried to a changed digest, and what a
// cancel or a cover that cannot be copied leaves behind.
class TestConsolidateWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void storedReferencedAndUnknownUids();
    void missingFileLeavesItsRow();
    void changedFileGetsItsNewDigestAndCover();
    void coverThatCannotBeCopiedLeavesTheRowReferenced();
    void contentAlreadyStoredIsNotCopiedAgain();
    void rowWithoutExtensionTakesItsContainersName();
    void cancelMidCopyLeavesNoFiles();
    void emptyListAndUnopenableDatabase();
    void secondRunWhileOneRunsIsRefused();

private:
    // Signal arguments copied out of the spies, so a test can compare them after the thread is
    // gone.
    struct Run
    {
        // One entry per signal: position, total, and the file name, which is empty for uids that
        // need no copy.
        QList<QList<QVariant>> progress;
        QList<int> consolidated;
        // Arguments of the first finished signal: tracks consolidated, source files missing,
        // failures. A run that never finished leaves this empty, which matches no expected list.
        QList<QVariant> finished;
        // Kept beside finished, which holds the first emission alone, so that a repeated signal
        // shows up.
        int finishedCount = 0;
    };
    Run runConsolidate(ConsolidateWorker &worker);
    // Imports files with the import worker; returns their uids.
    QList<int> importFiles(LibraryTestRig &rig, const QStringList &files, int mode,
        const QHash<int, QString> &folders = {});
    QString fixture(const QString &name) const { return m_fixtures.filePath(name); }

    // Shared by the whole test class, so tests copy a fixture out before they delete or replace
    // it.
    QTemporaryDir m_fixtures;
};

namespace {

// quote() prints a NULL column as the text NULL and puts strings in single quotes, so a cleared
// column can be told from an empty one. The last four columns come unquoted; a consolidated row
// therefore reads NULL|NULL|NULL|NULL|path|digest|size|wav.
const char *const RowQuery = "SELECT quote(storage), quote(folder_id), quote(rel_path), "
                             "quote(source_mtime), source_path, file_hash, file_size, extension "
                             "FROM tracks WHERE uid = %1";

// Store files lie in a folder named after the first two characters of the digest: a digest
// starting with ab12 gives ab/ab12..._audio.wav.
QString storeFile(const LibraryTestRig &rig, const QString &hash, const QString &extension)
{
    return rig.dir.path() + '/' + hash.left(2) + '/' + hash + "_audio." + extension;
}

// Same folder scheme as storeFile. The suffix is fixed, so a test that places a cover here also
// has to set cover_extension to 'jpg' in the row.
QString coverFile(const LibraryTestRig &rig, const QString &hash)
{
    return rig.dir.path() + '/' + hash.left(2) + '/' + hash + "_img.jpg";
}

// Searches the subfolders too, because store files lie one level below the root.
QStringList temporaryFiles(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(".tmp"))
            found << path;
    }
    return found;
}

// Creates the parent folder first, as a cover's digest folder need not exist after an import in
// place. A short or failed write returns false, since write() gives the byte count or -1.
bool writeBytes(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

// Qt Test calls this once before the test slots. The three tones use different parameters so that
// their bytes, and with them their digests, differ; the tests that swap one file for another
// depend on that.
void TestConsolidateWorker::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    QVERIFY(Fx::makeTone(fixture("a.wav"), 1.0));
    QVERIFY(Fx::makeTone(fixture("b.wav"), 1.0, 44100, 2, 523));
    QVERIFY(Fx::makeTone(fixture("c.wav"), 1.0, 44100, 1, 330));
}

// The spies are attached before the thread starts, so no early signal is lost, and they are read
// after it has ended, so the lists no longer grow.
TestConsolidateWorker::Run TestConsolidateWorker::runConsolidate(ConsolidateWorker &worker)
{
    Run run;
    QSignalSpy progress(&worker, &ConsolidateWorker::progress);
    QSignalSpy consolidated(&worker, &ConsolidateWorker::trackConsolidated);
    QSignalSpy finished(&worker, &ConsolidateWorker::finished);
    WorkerThread thread(&worker);
    // QVERIFY cannot be used in a function that returns a value, so a run that does not end is
    // only logged here. The caller's comparison of finished then fails.
    if (!thread.run())
        qWarning("consolidation did not end");
    for (const auto &args : std::as_const(progress))
        run.progress.append(args);
    for (const auto &args : std::as_const(consolidated))
        run.consolidated.append(args.at(0).toInt());
    run.finishedCount = int(finished.size());
    // first() must not be called on an empty list.
    if (!finished.isEmpty())
        run.finished = finished.first();
    return run;
}

// The uids come in the order of the fileImported signals. A file without such a signal adds no
// uid, which is why callers check the size before they index into the list.
QList<int> TestConsolidateWorker::importFiles(
    LibraryTestRig &rig, const QStringList &files, int mode, const QHash<int, QString> &folders)
{
    // Opening the library once creates the database file, which the import worker and the SQL
    // statements then use.
    if (!QFileInfo::exists(rig.file())) {
        rig.lib->open();
        rig.lib->close();
    }
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, mode, folders);
    QList<int> uids;
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    WorkerThread thread(&worker);
    thread.run();
    for (const auto &args : std::as_const(entries))
        uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
    return uids;
}

// Mixes the three kinds of uid in one run: a track already in the store, a referenced one, and
// 999, which has no row.
void TestConsolidateWorker::storedReferencedAndUnknownUids()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    const QString referenced = music.filePath("sub/b.wav");
    QVERIFY(QDir().mkpath(music.filePath("sub")));
    QVERIFY(QFile::copy(fixture("b.wav"), referenced));
    const QList<int> stored = importFiles(rig, { fixture("a.wav") }, ImportWorker::CopyIntoStore);
    // Folder 4 has to be known in two places: in the map handed to both workers and as a row in
    // library_folders.
    const QHash<int, QString> folders { { 4, music.path() } };
    QVERIFY(rig.sql(
        QString("INSERT INTO library_folders (id, path) VALUES (4, '%1');").arg(music.path())));
    const QList<int> refs
        = importFiles(rig, { referenced }, ImportWorker::ReferenceInPlace, folders);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(refs.size(), 1);
    const QString storedRow = rig.value(QString(RowQuery).arg(stored.first()));

    ConsolidateWorker worker(
        rig.dir.path(), rig.dir.path(), { stored.first(), refs.first(), 999 }, folders);
    const Run run = runConsolidate(worker);

    // Each uid advances the count up to 3, but a name appears just for the one that is copied.
    QCOMPARE(run.progress,
        QList<QList<QVariant>>(
            { { 1, 3, QString() }, { 2, 3, QString("b.wav") }, { 3, 3, QString() } }));
    QCOMPARE(run.consolidated, QList<int>({ refs.first() }));
    QCOMPARE(run.finishedCount, 1);
    // The stored and the unknown uid land in none of the three counts, so the sum can be lower
    // than the number of uids given.
    QCOMPARE(run.finished, QList<QVariant>({ 1, 0, 0 }));
    QCOMPARE(rig.value(QString(RowQuery).arg(stored.first())), storedRow);
    const QString hash = SqliteShell::sha256sum(referenced);
    // Storage, folder, relative path and source time are cleared together, while source_path still
    // names the original file.
    QCOMPARE(rig.value(QString(RowQuery).arg(refs.first())),
        QString("NULL|NULL|NULL|NULL|%1|%2|%3|wav")
            .arg(referenced, hash)
            .arg(QFileInfo(referenced).size()));
    QCOMPARE(SqliteShell::sha256sum(storeFile(rig, hash, "wav")), hash);
    QVERIFY(temporaryFiles(rig.dir.path()).isEmpty());
    // Qt keeps connections in a global list by name, so one left behind would clash with the next
    // run.
    QVERIFY(!QSqlDatabase::contains(QLatin1String(ConsolidateWorker::ConnectionName)));
    // Polls instead of comparing once, because the count may drop a little after the thread has
    // ended.
    QTRY_COMPARE(rig.lib->runningWorkerCount(), 0);
    // The original file stays where it was.
    QVERIFY(QFileInfo::exists(referenced));
}

// A source file that has vanished counts as missing, not as failed, and its row stays exactly as
// it was.
void TestConsolidateWorker::missingFileLeavesItsRow()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    const QString referenced = music.filePath("gone.wav");
    QVERIFY(QFile::copy(fixture("a.wav"), referenced));
    const QList<int> refs = importFiles(rig, { referenced }, ImportWorker::ReferenceInPlace);
    QCOMPARE(refs.size(), 1);
    const QString before = rig.value(QString(RowQuery).arg(refs.first()));
    QVERIFY(QFile::remove(referenced));

    ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), refs, {});
    const Run run = runConsolidate(worker);
    QCOMPARE(run.finished, QList<QVariant>({ 0, 1, 0 }));
    QVERIFY(run.consolidated.isEmpty());
    QCOMPARE(rig.value(QString(RowQuery).arg(refs.first())), before);
}

// Covers are filed under the digest of the audio. When the content has changed since the import,
// the track gets a new digest, and its cover would be lost if it were not copied to the new name.
void TestConsolidateWorker::changedFileGetsItsNewDigestAndCover()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    const QString referenced = music.filePath("changing.wav");
    QVERIFY(QFile::copy(fixture("a.wav"), referenced));
    const QList<int> refs = importFiles(rig, { referenced }, ImportWorker::ReferenceInPlace);
    QCOMPARE(refs.size(), 1);
    const QString oldHash = SqliteShell::sha256sum(referenced);
    const QByteArray cover("not really a jpeg, only its bytes count");
    // The cover is put in place by hand under the old digest, and the row is then told that it has
    // one.
    QVERIFY(writeBytes(coverFile(rig, oldHash), cover));
    QVERIFY(
        rig.sql(QString("UPDATE tracks SET has_cover = 1, cover_extension = 'jpg' WHERE uid = %1;")
                    .arg(refs.first())));
    // Edited since it was imported.
    QVERIFY(QFile::remove(referenced));
    // QFile::copy never overwrites an existing file, hence the remove before it.
    QVERIFY(QFile::copy(fixture("c.wav"), referenced));
    const QString newHash = SqliteShell::sha256sum(referenced);
    QVERIFY(newHash != oldHash);

    ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), refs, {});
    const Run run = runConsolidate(worker);
    QCOMPARE(run.finished, QList<QVariant>({ 1, 0, 0 }));
    // file_hash moves to the new content, while source_hash keeps the digest from the import.
    QCOMPARE(
        rig.value(QString("SELECT file_hash, source_hash, source_path FROM tracks WHERE uid = %1")
                      .arg(refs.first())),
        QString("%1|%2|%3").arg(newHash, oldHash, referenced));
    QCOMPARE(SqliteShell::sha256sum(storeFile(rig, newHash, "wav")), newHash);
    QFile carried(coverFile(rig, newHash));
    QVERIFY(carried.open(QIODevice::ReadOnly));
    QCOMPARE(carried.readAll(), cover);
    // The cover is copied, not moved, so the file under the old digest remains.
    QVERIFY(QFileInfo::exists(coverFile(rig, oldHash)));
    QVERIFY(rig.lib->open());
    // The library must find the cover through the new digest as well, not just have the file on
    // disk.
    QCOMPARE(rig.lib->coverFilePathForUid(refs.first()), coverFile(rig, newHash));
}

// If the cover cannot follow the audio to its new digest, the whole track counts as failed and its
// row is not touched; otherwise the row would point to a digest without a cover.
void TestConsolidateWorker::coverThatCannotBeCopiedLeavesTheRowReferenced()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    const QString referenced = music.filePath("covered.wav");
    QVERIFY(QFile::copy(fixture("a.wav"), referenced));
    const QList<int> refs = importFiles(rig, { referenced }, ImportWorker::ReferenceInPlace);
    const QString oldHash = SqliteShell::sha256sum(referenced);
    QVERIFY(writeBytes(coverFile(rig, oldHash), "cover"));
    QVERIFY(
        rig.sql(QString("UPDATE tracks SET has_cover = 1, cover_extension = 'jpg' WHERE uid = %1;")
                    .arg(refs.first())));
    QVERIFY(QFile::remove(referenced));
    QVERIFY(QFile::copy(fixture("b.wav"), referenced));
    // Captured after the file was swapped, but the row still holds the digest from the import.
    const QString before = rig.value(QString(RowQuery).arg(refs.first()));

    ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), refs, {});
    // The old cover cannot be read; the audio can.
    worker.setDeviceOpener([](const QString &path) -> std::unique_ptr<QIODevice> {
        auto device = std::make_unique<ScriptedReadDevice>(path);
        // Cover names contain "_img.", while the audio source does not, so the scripted failure
        // hits the cover alone.
        if (path.contains("_img."))
            device->failAt(0);
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    });
    const Run run = runConsolidate(worker);
    QCOMPARE(run.finished, QList<QVariant>({ 0, 0, 1 }));
    QVERIFY(run.consolidated.isEmpty());
    QCOMPARE(rig.value(QString(RowQuery).arg(refs.first())), before);
    QVERIFY(!QFileInfo::exists(coverFile(rig, SqliteShell::sha256sum(referenced))));
    QVERIFY(QFileInfo::exists(coverFile(rig, oldHash)));
}

// A store file with the right digest is already there, so the worker has to update the row without
// writing that file again.
void TestConsolidateWorker::contentAlreadyStoredIsNotCopiedAgain()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    const QString referenced = music.filePath("again.wav");
    QVERIFY(QFile::copy(fixture("a.wav"), referenced));
    const QList<int> refs = importFiles(rig, { referenced }, ImportWorker::ReferenceInPlace);
    const QString hash = SqliteShell::sha256sum(referenced);
    const QString stored = storeFile(rig, hash, "wav");
    QVERIFY(QDir().mkpath(QFileInfo(stored).path()));
    QVERIFY(QFile::copy(fixture("a.wav"), stored));
    QFile file(stored);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Two days back is far enough that a rewrite, which would set the current time, cannot be
    // mistaken for it. The file has to be open for setFileTime to work.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-2);
    QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();

    ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), refs, {});
    const Run run = runConsolidate(worker);
    QCOMPARE(run.finished, QList<QVariant>({ 1, 0, 0 }));
    // Compared in whole seconds, since a file system may not keep finer fractions.
    QCOMPARE(QFileInfo(stored).lastModified().toUTC().toSecsSinceEpoch(), old.toSecsSinceEpoch());
    QVERIFY(temporaryFiles(rig.dir.path()).isEmpty());
    QCOMPARE(
        rig.value(QString("SELECT quote(storage) FROM tracks WHERE uid = %1").arg(refs.first())),
        QString("NULL"));
}

// The extension is empty in both the row and the file name, so "wav" can only come from the
// content. The digest 'h' is no real one, which means the worker must also compute and save the
// true value.
void TestConsolidateWorker::rowWithoutExtensionTakesItsContainersName()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    const QString referenced = music.filePath("legacy");
    QVERIFY(QFile::copy(fixture("b.wav"), referenced));
    // Opening creates the tables that the INSERT below needs.
    QVERIFY(rig.lib->open());
    rig.lib->close();
    // A row from before files without a suffix got their container's name.
    QVERIFY(
        rig.sql(QString("INSERT INTO tracks (uid, file_name, source_path, extension, file_hash, "
                        "source_hash, storage) VALUES (5, 'legacy', '%1', '', 'h', 'h', "
                        "'referenced');")
                    .arg(referenced)));
    ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), { 5 }, {});
    QCOMPARE(runConsolidate(worker).finished, QList<QVariant>({ 1, 0, 0 }));
    const QString hash = SqliteShell::sha256sum(referenced);
    QCOMPARE(
        rig.value("SELECT extension || '|' || file_hash FROM tracks WHERE uid = 5"), "wav|" + hash);
    QVERIFY(rig.lib->open());
    QCOMPARE(rig.lib->filePathForUid(5), storeFile(rig, hash, "wav"));
    QVERIFY(QFileInfo::exists(storeFile(rig, hash, "wav")));
}

// The small file comes first and is finished before the cancel, which shows that completed tracks
// are kept while the interrupted one leaves neither files nor a changed row.
void TestConsolidateWorker::cancelMidCopyLeavesNoFiles()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    const QString small = music.filePath("small.wav");
    const QString big = music.filePath("big.wav");
    QVERIFY(QFile::copy(fixture("a.wav"), small));
    // Large enough that plenty is still unread after four reads.
    QVERIFY(Fx::makeLargeWav(big, 100 * 1024 * 1024));
    const QList<int> refs = importFiles(rig, { small, big }, ImportWorker::ReferenceInPlace);
    QCOMPARE(refs.size(), 2);
    const QString bigHash = SqliteShell::sha256sum(big);
    const QString bigRow = rig.value(QString(RowQuery).arg(refs.at(1)));

    ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), refs, {});
    // Both are set on the worker thread and read by the test, hence atomic.
    std::atomic<int> bigReads { 0 };
    std::atomic<bool> temporarySeen { false };
    worker.setDeviceOpener([&](const QString &path) -> std::unique_ptr<QIODevice> {
        auto device = std::make_unique<ScriptedReadDevice>(path);
        if (path == big) {
            device->setAfterRead([&](int reads) {
                bigReads = reads;
                if (reads == 4) {
                    // The hook runs inside the fourth read, so at most three reads can have
                    // reached the temporary file by now. Finding 3 MiB there proves that the copy
                    // was under way when it was cancelled.
                    temporarySeen = QFileInfo(worker.temporaryPath()).size() >= 3 * 1024 * 1024;
                    worker.cancel();
                }
            });
        }
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    });
    const Run run = runConsolidate(worker);

    QVERIFY(temporarySeen.load());
    // A fifth read would have raised this number, so the worker stopped right after the cancel.
    QCOMPARE(bigReads.load(), 4);
    QCOMPARE(run.finishedCount, 1);
    // The cancelled track appears in none of the counts; the 1 is the small file.
    QCOMPARE(run.finished, QList<QVariant>({ 1, 0, 0 }));
    QCOMPARE(run.consolidated, QList<int>({ refs.at(0) }));
    QVERIFY(temporaryFiles(rig.dir.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(worker.temporaryPath()));
    QVERIFY(!QFileInfo::exists(storeFile(rig, bigHash, "wav")));
    QCOMPARE(rig.value(QString(RowQuery).arg(refs.at(1))), bigRow);
}

void TestConsolidateWorker::emptyListAndUnopenableDatabase()
{
    LibraryTestRig rig;
    {
        // Without a database file the run fails for both uids, reports no progress and must not
        // create the file. The block destroys the worker before the checks at the end.
        ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), { 1, 2 }, {});
        const Run run = runConsolidate(worker);
        QCOMPARE(run.finished, QList<QVariant>({ 0, 0, 2 }));
        QVERIFY(run.progress.isEmpty());
        QVERIFY(!QFileInfo::exists(rig.file()));
    }
    QVERIFY(rig.lib->open());
    rig.lib->close();
    {
        ConsolidateWorker worker(rig.dir.path(), rig.dir.path(), {}, {});
        const Run run = runConsolidate(worker);
        QCOMPARE(run.finishedCount, 1);
        // An empty list still emits finished exactly once, so whoever waits for it is not left
        // hanging.
        QCOMPARE(run.finished, QList<QVariant>({ 0, 0, 0 }));
        QVERIFY(run.progress.isEmpty());
    }
    QVERIFY(!QSqlDatabase::contains(QLatin1String(ConsolidateWorker::ConnectionName)));
    QTRY_COMPARE(rig.lib->runningWorkerCount(), 0);
}

// Holds the first worker in the middle of its run with two semaphores while a second worker tries
// to start on the same library.
void TestConsolidateWorker::secondRunWhileOneRunsIsRefused()
{
    LibraryTestRig rig;
    QTemporaryDir music;
    QVERIFY(QFile::copy(fixture("a.wav"), music.filePath("a.wav")));
    QVERIFY(QFile::copy(fixture("b.wav"), music.filePath("b.wav")));
    const QList<int> refs = importFiles(
        rig, { music.filePath("a.wav"), music.filePath("b.wav") }, ImportWorker::ReferenceInPlace);
    QCOMPARE(refs.size(), 2);
    ConsolidateWorker first(rig.dir.path(), rig.dir.path(), { refs.at(0) }, {});
    QSemaphore entered;
    QSemaphore goOn;
    // Signals that the run has reached its file, then blocks the worker thread. The single
    // goOn.release() below suffices only if the opener is called once; another call would wait
    // forever.
    first.setDeviceOpener([&](const QString &path) -> std::unique_ptr<QIODevice> {
        entered.release();
        goOn.acquire();
        auto device = std::make_unique<QFile>(path);
        if (!device->open(QIODevice::ReadOnly))
            return nullptr;
        return device;
    });
    QSignalSpy firstFinished(&first, &ConsolidateWorker::finished);
    WorkerThread firstThread(&first);
    firstThread.start();
    // Waits up to 20 seconds, so a first run that never opens its file fails the test instead of
    // hanging it.
    QVERIFY(entered.tryAcquire(1, 20000));

    ConsolidateWorker second(rig.dir.path(), rig.dir.path(), { refs.at(1) }, {});
    const Run refused = runConsolidate(second);
    // Released only after the second run has ended, so the two are certain to have overlapped.
    goOn.release();
    QVERIFY(firstThread.wait());

    // The refused run counts its one uid as failed and emits no progress.
    QCOMPARE(refused.finished, QList<QVariant>({ 0, 0, 1 }));
    QVERIFY(refused.progress.isEmpty());
    QCOMPARE(firstFinished.first(), QList<QVariant>({ 1, 0, 0 }));
    // Only the first track has left the referenced state; the second can still be consolidated
    // later.
    QCOMPARE(rig.lines("SELECT uid, quote(storage) FROM tracks ORDER BY uid"),
        QStringList(
            { QString("%1|NULL").arg(refs.at(0)), QString("%1|'referenced'").arg(refs.at(1)) }));
}

ORVIX_TEST_MAIN(TestConsolidateWorker)
#include "tst_ConsolidateWorker.moc"
