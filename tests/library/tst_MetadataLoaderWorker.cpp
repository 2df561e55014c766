/*
 * Feeds lists of files to the metadata loader and checks the batches it emits and the cover
 * pictures it writes. Each test sets the jobs, adds cover paths where covers matter, and hands
 * worker and thread to collect(), which attaches the spies, starts the thread, waits for it and
 * returns the emissions as plain lists. Jobs, cover paths and results are tied together by uid.
 * The media files are made once and shared, while covers go to a temporary folder of the test's
 * own, so a cover found there comes from that test.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "MediaProbe.h"
#include "MessageCapture.h"
#include "TestGuard.h"
#include "WorkerThread.h"

#include "library/MetadataLoaderWorker.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace Fx = LibraryMediaFixtures;

// The metadata loader on a thread of its own: tags, format and covers of
// files made by ffmpeg (checked with ffprobe), the batches it hands back, and
// the pipes and devices among the jobs that it passes over.
class TestMetadataLoaderWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void tagsFormatAndSavedCover_data();
    void tagsFormatAndSavedCover();
    void coverStaysInTheResultWhenItCannotBeWritten();
    void aForgedHugeCoverIsRefusedUnreadAndTheTrackImported();
    void batchesCoverEveryFileOpenedOrNot_data();
    void batchesCoverEveryFileOpenedOrNot();
    void aFifoOrDeviceAmongTheJobsIsPassedOverAtOnce();
    void emptyJobListGivesOnlyFinished();
    void setJobsRearmsACancelledWorker();

private:
    // Entries at the same index of batches and counts come from one emission. The count is the
    // number of files the batch covered, which can be larger than its number of results: 5 files
    // may give 3 results.
    struct Run
    {
        QList<QList<MetadataResult>> batches;
        QList<int> counts;
        int finished = 0;
    };
    Run collect(MetadataLoaderWorker &worker, WorkerThread &thread,
        const std::function<void()> &whileRunning = {});
    QString fixture(const QString &name) const { return m_fixtures.filePath(name); }

    QTemporaryDir m_fixtures;
};

namespace {

struct Picture
{
    QString codec;
    int width = 0;
    int height = 0;
};

// Uses ffprobe, so the saved cover is judged by something other than the loader. Output without a
// stream gives an empty codec and 0 x 0, because Qt's JSON accessors return empty values for what
// is absent; the caller's comparisons then fail.
Picture probePicture(const QString &path)
{
    const auto result = MediaProbe::run(
        QStringLiteral("ffprobe"), { "-v", "error", "-show_streams", "-of", "json", path });
    const QJsonObject stream = QJsonDocument::fromJson(result.output)
                                   .object()
                                   .value("streams")
                                   .toArray()
                                   .at(0)
                                   .toObject();
    return { stream.value("codec_name").toString(), stream.value("width").toInt(),
        stream.value("height").toInt() };
}

} // namespace

void TestMetadataLoaderWorker::initTestCase()
{
    QVERIFY(m_fixtures.isValid());
    // The source is larger than the expected cover and not square, so both the scaling and the
    // kept proportions can be checked.
    QVERIFY(Fx::makePicture(fixture("cover.png"), 1000, 500));
    // The wav gets no picture, which makes it the case without a cover in the table of formats.
    for (const QString format : { "wav", "flac", "mp3", "ogg", "opus", "m4a" })
        QVERIFY2(Fx::makeTagged(fixture("t." + format), format, "Title " + format,
                     format == "wav" ? QString() : fixture("cover.png")),
            qPrintable(format));
    QVERIFY(Fx::makeTone(fixture("short.wav"), 0.1, 48000, 2));
}

TestMetadataLoaderWorker::Run TestMetadataLoaderWorker::collect(
    MetadataLoaderWorker &worker, WorkerThread &thread, const std::function<void()> &whileRunning)
{
    Run run;
    // Attached before the start, so that a batch emitted at once is still recorded.
    QSignalSpy batches(&worker, &MetadataLoaderWorker::batchReady);
    QSignalSpy finished(&worker, &MetadataLoaderWorker::finished);
    thread.start();
    if (whileRunning)
        whileRunning();
    // QVERIFY expands to a bare return, which cannot be used in a function that returns a Run, so
    // a timeout is only logged here and the callers' checks on counts and finished have to catch
    // it.
    if (!thread.wait())
        qWarning("metadata loader did not end");
    for (const auto &args : std::as_const(batches)) {
        run.batches.append(args.at(0).value<QList<MetadataResult>>());
        run.counts.append(args.at(1).toInt());
    }
    run.finished = int(finished.size());
    return run;
}

void TestMetadataLoaderWorker::tagsFormatAndSavedCover_data()
{
    // A bitDepth of -1 means the row does not check it. The hasCover column must match the
    // pictures that initTestCase() put into the files.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("hasCover");
    QTest::addColumn<int>("bitDepth");
    QTest::newRow("wav") << "wav" << false << 16;
    QTest::newRow("flac") << "flac" << true << 16;
    QTest::newRow("mp3") << "mp3" << true << -1;
    QTest::newRow("ogg") << "ogg" << true << -1;
    QTest::newRow("opus") << "opus" << true << -1;
    QTest::newRow("m4a") << "m4a" << true << -1;
}

void TestMetadataLoaderWorker::tagsFormatAndSavedCover()
{
    QFETCH(QString, format);
    QFETCH(bool, hasCover);
    QFETCH(int, bitDepth);
    const QString file = fixture("t." + format);
    QTemporaryDir store;
    // The folder "ab" does not exist in the new store, so the cover can only be saved if the
    // loader creates the parent folder too.
    const QString coverPath = store.filePath("ab/" + QString(64, 'a') + "_img.jpg");

    MetadataLoaderWorker worker;
    // One job with a batch size of 5 never fills a batch, so this also checks that the remainder
    // is handed over at the end.
    worker.setJobs({ { 42, file } }, 5);
    worker.setCoverPaths({ { 42, coverPath } });
    WorkerThread thread(&worker);
    const Run run = collect(worker, thread);

    QCOMPARE(run.finished, 1);
    QCOMPARE(run.counts, QList<int>({ 1 }));
    QCOMPARE(run.batches.first().size(), 1);
    const MetadataResult result = run.batches.first().first();
    const MediaProbe::StreamInfo probed = MediaProbe::probe(file);
    QCOMPARE(result.uid, 42);
    QCOMPARE(result.title, "Title " + format);
    QCOMPARE(result.artist, QString("Fixture Artist"));
    QCOMPARE(result.album, QString("Fixture Album"));
    // The expected format values come from ffprobe on the same file; the duration may differ by
    // less than 0.05 s.
    QVERIFY2(qAbs(result.duration - probed.duration) < 0.05,
        qPrintable(QString::number(result.duration)));
    QCOMPARE(result.sampleRate, probed.sampleRate);
    QCOMPARE(result.channels, probed.channels);
    QVERIFY(!result.codec.isEmpty());
    if (bitDepth >= 0)
        QCOMPARE(result.bitDepth, bitDepth);
    // The picture travels in the result only when it was not saved. Here it is empty for both
    // reasons: the cover is on disk, or the wav has none.
    QVERIFY(result.coverData.isEmpty());
    QCOMPARE(result.coverSaved, hasCover);
    QCOMPARE(QFileInfo::exists(coverPath), hasCover);
    if (hasCover) {
        const Picture picture = probePicture(coverPath);
        QCOMPARE(picture.codec, QString("mjpeg"));
        // The 1000 x 500 source is brought to a width of 320, and 500 * 320 / 1000 = 160 keeps its
        // proportions.
        QCOMPARE(picture.width, 320);
        QCOMPARE(picture.height, 160);
        // No temporary or hidden file may stay beside the finished cover.
        QVERIFY(QDir(QFileInfo(coverPath).path())
                    .entryList({ "*.tmp", ".*" }, QDir::Files | QDir::Hidden)
                    .isEmpty());
    }
    // QTRY_COMPARE keeps the event loop turning while it retries, so a count that is lowered by a
    // queued event can still reach zero.
    QTRY_COMPARE(LibraryManager::instance()->runningWorkerCount(), 0);
}

void TestMetadataLoaderWorker::coverStaysInTheResultWhenItCannotBeWritten()
{
    QTemporaryDir store;
    // A folder where the file should be: the write fails, also for root.
    const QString blocked = store.filePath("blocked.jpg");
    QVERIFY(QDir().mkpath(blocked));
    MetadataLoaderWorker worker;
    worker.setJobs({ { 1, fixture("t.flac") }, { 2, fixture("t.mp3") } }, 5);
    // Two ways to end up without a file: uid 1 has a path that cannot be written, uid 2 has no
    // path at all.
    worker.setCoverPaths({ { 1, blocked }, { 2, QString() } });
    WorkerThread thread(&worker);
    const Run run = collect(worker, thread);
    QCOMPARE(run.counts, QList<int>({ 2 }));
    for (const MetadataResult &result : run.batches.first()) {
        QVERIFY(!result.coverSaved);
        QImage image;
        // The fallback bytes are the scaled JPEG, not the 1000 x 500 PNG from the tag, so a
        // receiver can store them as they are.
        QVERIFY(image.loadFromData(result.coverData, "JPEG"));
        QCOMPARE(image.size(), QSize(320, 160));
    }
    // The failed write must leave what was at the path in place.
    QVERIFY(QFileInfo(blocked).isDir());
}

void TestMetadataLoaderWorker::aForgedHugeCoverIsRefusedUnreadAndTheTrackImported()
{
    // 60000 x 60000 zeros in 10.5 MB: a scaled decode inflates 10.8 GB of rows.
    QVERIFY(Fx::makeZeroPng(fixture("huge.png"), 60000, 60000));
    // Made by the same helper as the huge picture, so the size is what differs: at 3 bytes a pixel
    // this one unpacks to about 0.6 MB.
    QVERIFY(Fx::makeZeroPng(fixture("plain.png"), 640, 320));
    const QString huge = fixture("huge.mp3");
    QVERIFY(Fx::makeMp3WithPicture(huge, "Huge", fixture("huge.png")));
    QVERIFY(Fx::makeMp3WithPicture(fixture("plain.mp3"), "Plain", fixture("plain.png")));
    QTemporaryDir store;
    const QString hugeCover = store.filePath("h_img.jpg");
    const QString plainCover = store.filePath("p_img.jpg");

    MetadataLoaderWorker worker;
    worker.setJobs({ { 1, huge } }, 5);
    worker.setCoverPaths({ { 1, hugeCover } });
    // Must exist before the thread starts, so that the warning logged during the run is caught.
    MessageCapture log;
    QElapsedTimer clock;
    clock.start();
    {
        // The inner scope destroys this thread before the same worker is given new jobs and a
        // second thread below.
        WorkerThread thread(&worker);
        const Run run = collect(worker, thread);
        QCOMPARE(run.counts, QList<int>({ 1 }));
        const MetadataResult result = run.batches.first().first();
        QCOMPARE(result.title, QString("Huge"));
        QVERIFY(result.duration > 1.5);
        // A refused cover leaves no trace in the result, unlike a failed write, which hands the
        // bytes back in coverData. Title and duration are filled all the same.
        QVERIFY(result.coverData.isEmpty());
        QVERIFY(!result.coverSaved);
    }
    // About 30 ms here; the unguarded decode held the worker for 40 s.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!QFileInfo::exists(hugeCover));
    // The warning must come exactly once and name the file and the declared size. The text is
    // matched here, so a change of wording in the loader needs the same change in this test.
    QCOMPARE(log.count(QtWarningMsg,
                 "Cover of " + huge + " ignored: the picture declares 60000 x 60000 pixels"),
        1);

    // The same tag with a picture of a sane size gives its cover.
    worker.setJobs({ { 2, fixture("plain.mp3") } }, 5);
    // The key has to follow the job's uid, which is now 2.
    worker.setCoverPaths({ { 2, plainCover } });
    WorkerThread thread(&worker);
    const Run run = collect(worker, thread);
    QCOMPARE(run.batches.first().first().title, QString("Plain"));
    QVERIFY(run.batches.first().first().coverSaved);
    // 640 x 320 is halved, which gives the same 320 x 160 as the other covers.
    QCOMPARE(QImage(plainCover).size(), QSize(320, 160));
    QTRY_COMPARE(LibraryManager::instance()->runningWorkerCount(), 0);
}

void TestMetadataLoaderWorker::batchesCoverEveryFileOpenedOrNot_data()
{
    // counts holds the files covered by each batch, opened the results in it.
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<bool>("allMissing");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("opened");
    // Indices 0, 2, 4 and so on exist. The first batch covers 0 to 4 and opens three, the second
    // covers 5 to 9 and opens 6 and 8, the last covers 10 and 11 and opens 10.
    QTest::newRow("12 in fives") << 12 << 5 << false << QList<int> { 5, 5, 2 }
                                 << QList<int> { 3, 2, 1 };
    // A batch without a single result is still emitted, so a receiver that adds up the counts
    // reaches the number of jobs.
    QTest::newRow("none opens") << 3 << 5 << true << QList<int> { 3 } << QList<int> { 0 };
    // Two batches of one file each: the first opens, the second is the missing file and has no
    // result.
    QTest::newRow("batch size 0 counts as 1")
        << 2 << 0 << false << QList<int> { 1, 1 } << QList<int> { 1, 0 };
}

void TestMetadataLoaderWorker::batchesCoverEveryFileOpenedOrNot()
{
    QFETCH(int, jobs);
    QFETCH(int, batchSize);
    QFETCH(bool, allMissing);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, opened);
    QList<MetadataLoaderWorker::Job> list;
    // Every other file is missing: it counts, but gives no result.
    for (int i = 0; i < jobs; ++i)
        list.append(
            { i + 1, (allMissing || i % 2) ? fixture("missing.wav") : fixture("short.wav") });
    MetadataLoaderWorker worker;
    worker.setJobs(list, batchSize);
    WorkerThread thread(&worker);
    const Run run = collect(worker, thread);
    QCOMPARE(run.counts, counts);
    QList<int> sizes;
    QList<int> uids;
    for (const auto &batch : run.batches) {
        sizes << int(batch.size());
        for (const MetadataResult &result : batch)
            uids << result.uid;
    }
    QCOMPARE(sizes, opened);
    // Files that exist sit at even indices and uids are the index plus one, so an even uid would
    // be a result for a missing file.
    for (int uid : uids)
        QCOMPARE(uid % 2, 1);
    QCOMPARE(run.finished, 1);
}

void TestMetadataLoaderWorker::aFifoOrDeviceAmongTheJobsIsPassedOverAtOnce()
{
    // A named pipe without a writer would hold the open for good, and a link
    // to /dev/zero the reads: both give no result, and the batch goes on.
    QTemporaryDir dir;
    const QString pipe = dir.filePath("seventh.wav");
    QVERIFY(Fx::makeFifo(pipe));
    const QString zero = dir.filePath("eighth.mp3");
    QVERIFY(QFile::link("/dev/zero", zero));
    // The pipe at index 6 and the device at index 7 get uids 7 and 8. Both fall into the second
    // batch, between files that open, so the test sees whether the loader goes on after them.
    QList<MetadataLoaderWorker::Job> list;
    for (int i = 0; i < 12; ++i)
        list.append({ i + 1, i == 6 ? pipe : i == 7 ? zero : fixture("short.wav") });
    MetadataLoaderWorker worker;
    worker.setJobs(list, 5);
    WorkerThread thread(&worker);
    QElapsedTimer clock;
    clock.start();
    const Run run = collect(worker, thread);
    // The limit is wide enough for a slow machine, yet a loader stuck on the pipe or on endless
    // zeros would exceed it.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(run.counts, QList<int>({ 5, 5, 2 }));
    QList<int> uids;
    for (const auto &batch : run.batches)
        for (const MetadataResult &result : batch)
            uids << result.uid;
    // Only 7 and 8 are absent, and the others keep the order of the jobs across batches. The
    // counts above still include the two.
    QCOMPARE(uids, QList<int>({ 1, 2, 3, 4, 5, 6, 9, 10, 11, 12 }));
    QCOMPARE(run.finished, 1);
}

void TestMetadataLoaderWorker::emptyJobListGivesOnlyFinished()
{
    MetadataLoaderWorker worker;
    worker.setJobs({}, 25);
    WorkerThread thread(&worker);
    const Run run = collect(worker, thread);
    // With no jobs there is no batch at all, not even one with a count of 0.
    QVERIFY(run.counts.isEmpty());
    QCOMPARE(run.finished, 1);
}

void TestMetadataLoaderWorker::setJobsRearmsACancelledWorker()
{
    MetadataLoaderWorker worker;
    worker.setJobs({ { 1, fixture("short.wav") } }, 5);
    // The cancelled run goes through process() directly on the test's thread, and no spy is
    // attached yet, so nothing it emits can reach the counts below.
    worker.cancel();
    worker.process();
    // Setting new jobs has to clear the earlier cancel; if it stayed in force, the second run
    // would stop short of the two files expected.
    worker.setJobs({ { 1, fixture("short.wav") }, { 2, fixture("t.wav") } }, 5);
    WorkerThread thread(&worker);
    const Run run = collect(worker, thread);
    QCOMPARE(run.counts, QList<int>({ 2 }));
    QCOMPARE(run.batches.first().size(), 2);
}

ORVIX_TEST_MAIN(TestMetadataLoaderWorker)
#include "tst_MetadataLoaderWorker.moc"
