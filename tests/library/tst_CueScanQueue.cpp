/*
 * Checks which scans CueScanQueue runs, what it reports and in what order, using generated WAV
 * files of known silences. initTestCase makes the sound files once in m_dir, and the cases read
 * them back through fixture() and bytes(). A case that needs a scan to stay under way gives the
 * queue the path of a FifoFeeder pipe, looks at the queue while the scan waits for data, and then
 * feeds the pipe the bytes of tone.wav. QueueRecorder keeps the queue's signals in order of
 * arrival, and its waitFinished runs the event loop until enough results are in.
 */
#include "FifoFeeder.h"
#include "SoundFixtures.h"
#include "TestGuard.h"

#include "library/CueScanQueue.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

// The cue scan queue on sox fixtures; named pipes hold scans back where a test
// needs them running.
class TestCueScanQueue : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase before the other slots, and takes a slot ending in _data as the
    // table of rows for the slot of the same name without it.
    void initTestCase();
    void threadsFollowTheProcessorCount_data();
    void threadsFollowTheProcessorCount();
    void scansRunAtOnceUpToTheThreadCount_data();
    void scansRunAtOnceUpToTheThreadCount();
    void resultsAndFailures_data();
    void resultsAndFailures();
    void enqueueIgnoresBadJobs();
    void sameThresholdAgainStartsNothing();
    void newThresholdWhileRunningReportsOnlyTheNewResult();
    void newThresholdWhileQueuedKeepsThePlace();
    void progressIsThrottled();
    void cancelAllDropsLateResultsAndTheQueueGoesOn();
    void destroyingTheQueueWhileScansRunIsClean();

private:
    QString fixture(const QString &name) const { return m_dir.filePath(name); }
    QByteArray bytes(const QString &name) const
    {
        QFile f(fixture(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

namespace {
struct Finished
{
    int uid;
    bool ok;
    double startEnd;
    double endStart;
    double thresholdDb;
};

struct QueueRecorder
{
    explicit QueueRecorder(CueScanQueue *q)
    {
        // The lambdas capture this, but the context object is q, so the connections end with the
        // queue and not with the recorder. No signal may be delivered once the recorder is gone.
        QObject::connect(
            q, &CueScanQueue::finished, q, [this](int uid, bool ok, double s, double e, double t) {
                finished << Finished { uid, ok, s, e, t };
            });
        QObject::connect(q, &CueScanQueue::progress, q,
            [this](int uid, float f) { progress << qMakePair(uid, f); });
    }
    // Returns as soon as at least count results are in, so a surplus result does not show here.
    // Cases that allow no surplus wait a little longer and compare finished.size() themselves.
    bool waitFinished(qsizetype count, int ms = 30000)
    {
        return QTest::qWaitFor([this, count] { return finished.size() >= count; }, ms);
    }
    qsizetype finishedFor(int uid) const
    {
        return std::count_if(
            finished.begin(), finished.end(), [uid](const Finished &f) { return f.uid == uid; });
    }
    QList<Finished> finished;
    QList<QPair<int, float>> progress;
};
} // namespace

void TestCueScanQueue::initTestCase()
{
    QVERIFY(m_dir.isValid());
    using SoundFixtures::sox;
    // 1.5 s of silence, 3 s of tone and 2 s of silence make 6.5 s: the opening silence ends at 1.5
    // and the closing one starts at 4.5.
    QVERIFY(sox({ "-n", "-r", "44100", "-c", "2", fixture("tone.wav"), "synth", "3", "sine", "440",
        "pad", "1.5", "2" }));
    // Its silences end at 0.25 and start at 1.25 in a file of 2 s. They differ from those of
    // tone.wav, so a result tells which of the two files was scanned.
    QVERIFY(sox({ "-n", "-r", "44100", "-c", "1", fixture("other.wav"), "synth", "1", "sine", "440",
        "pad", "0.25", "0.75" }));
    // A gain of 0.001 is -60 dB, which keeps the whole tone under the -50 dB threshold the cases
    // use.
    QVERIFY(sox({ "-n", "-r", "22050", "-c", "1", fixture("quiet.wav"), "synth", "2", "sine", "440",
        "vol", "0.001" }));
    // 40 s, so that a scan is still under way when the test cancels.
    QVERIFY(sox({ "-n", "-r", "44100", "-c", "1", fixture("long.wav"), "synth", "38", "sine", "440",
        "pad", "1", "1" }));
}

void TestCueScanQueue::threadsFollowTheProcessorCount_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("threads");
    // Half the processors, rounded down, but at least 1 and at most 4: 3 gives 1, 9 gives 4, and
    // 10 would give 5 but stops at 4.
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("8") << 8 << 4;
    QTest::newRow("9") << 9 << 4;
    QTest::newRow("10") << 10 << 4;
    QTest::newRow("16") << 16 << 4;
    QTest::newRow("128") << 128 << 4;
}

void TestCueScanQueue::threadsFollowTheProcessorCount()
{
    QFETCH(int, processors);
    QFETCH(int, threads);
    QCOMPARE(CueScanQueue::threadCountFor(processors), threads);
    // The processor count is passed in, so the outcome does not depend on the machine that runs
    // the test.
    CueScanQueue queue(processors, nullptr);
    QCOMPARE(queue.maxThreads(), threads);
}

void TestCueScanQueue::scansRunAtOnceUpToTheThreadCount_data()
{
    QTest::addColumn<int>("processors");
    QTest::addColumn<int>("atOnce");
    QTest::newRow("2 processors: one") << 2 << 1;
    QTest::newRow("8 processors: four") << 8 << 4;
    QTest::newRow("16 processors: four") << 16 << 4;
}

void TestCueScanQueue::scansRunAtOnceUpToTheThreadCount()
{
    QFETCH(int, processors);
    QFETCH(int, atOnce);
    // Six jobs are more than the highest thread count of 4, so in each row some have to wait for a
    // thread.
    std::vector<std::unique_ptr<FifoFeeder>> pipes;
    for (int i = 0; i < 6; ++i) {
        pipes.push_back(std::make_unique<FifoFeeder>(fixture(QStringLiteral("run%1.wav").arg(i))));
        QVERIFY(pipes.back()->isValid());
    }
    CueScanQueue queue(processors, nullptr);
    QueueRecorder rec(&queue);
    for (int i = 0; i < 6; ++i)
        queue.enqueue(i + 1, pipes[size_t(i)]->path(), 6.5, -50.0);
    // Counts the pipes that a scan has opened for reading. As no data has been fed yet, those
    // scans cannot finish, and the number stands for the scans under way.
    auto reading = [&pipes] {
        int n = 0;
        for (const auto &p : pipes)
            n += p->readerCount() > 0 ? 1 : 0;
        return n;
    };
    QVERIFY(QTest::qWaitFor([&] { return reading() == atOnce; }, 10000));
    // Reaching atOnce is not enough, because one scan too many might open its pipe a moment later.
    // The pause gives it time to show before the count is compared again.
    QTest::qWait(100);
    QCOMPARE(reading(), atOnce);
    QCOMPARE(queue.runningCount(), atOnce);
    // In order of enqueueing.
    for (int i = 0; i < atOnce; ++i)
        QVERIFY(pipes[size_t(i)]->readerCount() > 0);
    const QByteArray tone = bytes("tone.wav");
    for (const auto &p : pipes)
        p->feedAndClose(tone);
    QVERIFY(rec.waitFinished(6));
    for (const Finished &f : rec.finished) {
        QVERIFY(f.ok);
        QVERIFY(std::fabs(f.startEnd - 1.5) < 0.001);
        QVERIFY(std::fabs(f.endStart - 4.5) < 0.001);
    }
    QCOMPARE(queue.runningCount(), 0);
}

void TestCueScanQueue::resultsAndFailures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("duration");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("startEnd");
    QTest::addColumn<double>("endStart");
    QTest::newRow("known duration") << "tone.wav" << 6.5 << true << 1.5 << 4.5;
    QTest::newRow("duration found by opening the file")
        << "other.wav" << 0.0 << true << 0.25 << 1.25;
    // A file that stays below the threshold throughout is a success, with the limits at its two
    // ends: 0.0 and the full 2.0 s.
    QTest::newRow("never above the threshold") << "quiet.wav" << 2.0 << true << 0.0 << 2.0;
    QTest::newRow("missing file") << "missing.wav" << 3.0 << false << 0.0 << 0.0;
    QTest::newRow("missing file, unknown duration") << "missing.wav" << -1.0 << false << 0.0 << 0.0;
}

void TestCueScanQueue::resultsAndFailures()
{
    QFETCH(QString, file);
    QFETCH(double, duration);
    QFETCH(bool, ok);
    QFETCH(double, startEnd);
    QFETCH(double, endStart);
    CueScanQueue queue(4, nullptr);
    QueueRecorder rec(&queue);
    // Only without a known duration is the missing file opened to find one, which logs this
    // message. The expectation has to be set before enqueue, and Qt Test also fails the case if
    // the message does not come.
    if (file == "missing.wav" && duration <= 0.0)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("APFileSourceNode::"));
    queue.enqueue(7, fixture(file), duration, -50.0);
    // No event loop has run since enqueue, so no result can have been delivered. Until then the
    // job is known by its uid, and by its exact threshold: -50.5 does not match -50.0.
    QVERIFY(queue.contains(7));
    QVERIFY(queue.isQueuedWithThreshold(7, -50.0));
    QVERIFY(!queue.isQueuedWithThreshold(7, -50.5));
    QVERIFY(rec.waitFinished(1));
    QCOMPARE(rec.finished.size(), 1);
    const Finished f = rec.finished[0];
    QCOMPARE(f.uid, 7);
    QCOMPARE(f.ok, ok);
    QVERIFY2(std::fabs(f.startEnd - startEnd) < 0.001, qPrintable(QString::number(f.startEnd)));
    QVERIFY2(std::fabs(f.endStart - endStart) < 0.001, qPrintable(QString::number(f.endStart)));
    QCOMPARE(f.thresholdDb, -50.0);
    QVERIFY(!queue.contains(7));
    QVERIFY(!queue.isQueuedWithThreshold(7, -50.0));
}

// A uid of zero, a negative uid and an empty path leave no job behind and start no scan, even
// where the other arguments are good.
void TestCueScanQueue::enqueueIgnoresBadJobs()
{
    CueScanQueue queue(4, nullptr);
    queue.enqueue(0, fixture("tone.wav"), 6.5, -50.0);
    queue.enqueue(-3, fixture("tone.wav"), 6.5, -50.0);
    queue.enqueue(3, QString(), 6.5, -50.0);
    QVERIFY(!queue.contains(0) && !queue.contains(-3) && !queue.contains(3));
    QCOMPARE(queue.runningCount(), 0);
}

void TestCueScanQueue::sameThresholdAgainStartsNothing()
{
    FifoFeeder pipe(fixture("held.wav"));
    QVERIFY(pipe.isValid());
    CueScanQueue queue(2, nullptr); // one scan at a time
    QueueRecorder rec(&queue);
    queue.enqueue(1, pipe.path(), 6.5, -50.0);
    queue.enqueue(2, fixture("tone.wav"), 6.5, -50.0);
    // Once the pipe has a reader, job 1 is surely running, and job 2 is surely waiting for the
    // only thread.
    QVERIFY(pipe.waitForReaders(1, 10000));
    // Running and queued: neither is touched.
    queue.enqueue(1, fixture("other.wav"), 2.0, -50.0);
    queue.enqueue(2, fixture("other.wav"), 2.0, -50.0);
    QCOMPARE(queue.runningCount(), 1);
    pipe.feedAndClose(bytes("tone.wav"));
    QVERIFY(rec.waitFinished(2));
    // waitFinished returns at two results; the extra time would let a third one from a repeated
    // job arrive.
    QTest::qWait(100);
    QCOMPARE(rec.finished.size(), 2);
    QCOMPARE(rec.finished[0].uid, 1);
    QCOMPARE(rec.finished[1].uid, 2);
    for (const Finished &f : rec.finished) {
        QVERIFY(f.ok);
        QVERIFY(std::fabs(f.startEnd - 1.5) < 0.001); // tone.wav, not other.wav
    }
    QVERIFY(!queue.contains(1) && !queue.contains(2));
}

void TestCueScanQueue::newThresholdWhileRunningReportsOnlyTheNewResult()
{
    FifoFeeder pipe(fixture("changed.wav"));
    QVERIFY(pipe.isValid());
    CueScanQueue queue(4, nullptr);
    QueueRecorder rec(&queue);
    queue.enqueue(5, pipe.path(), 6.5, -50.0);
    QVERIFY(pipe.waitForReaders(1, 10000));
    // The scan at -50 is still held by the pipe. The queue must answer for the new threshold at
    // once, and the result of the first scan must not be reported when it ends.
    queue.enqueue(5, fixture("other.wav"), 2.0, -30.0);
    QVERIFY(queue.isQueuedWithThreshold(5, -30.0));
    QVERIFY(!queue.isQueuedWithThreshold(5, -50.0));
    pipe.feedAndClose(bytes("tone.wav"));
    QVERIFY(rec.waitFinished(1));
    QTest::qWait(100);
    QCOMPARE(rec.finished.size(), 1);
    const Finished f = rec.finished[0];
    QVERIFY(f.ok);
    QCOMPARE(f.thresholdDb, -30.0);
    // other.wav's silences, from the second run.
    QVERIFY(std::fabs(f.startEnd - 0.25) < 0.001);
    QVERIFY(std::fabs(f.endStart - 1.25) < 0.001);
    QVERIFY(!queue.contains(5));
}

void TestCueScanQueue::newThresholdWhileQueuedKeepsThePlace()
{
    FifoFeeder pipe(fixture("first.wav"));
    QVERIFY(pipe.isValid());
    CueScanQueue queue(2, nullptr);
    QueueRecorder rec(&queue);
    queue.enqueue(1, pipe.path(), 6.5, -50.0);
    queue.enqueue(2, fixture("tone.wav"), 6.5, -50.0);
    queue.enqueue(3, fixture("tone.wav"), 6.5, -50.0);
    QVERIFY(pipe.waitForReaders(1, 10000));
    // Job 2 is waiting behind the held scan. Its new file and threshold replace the old ones
    // without sending it behind job 3; with one thread, the order of the results is the order of
    // the queue.
    queue.enqueue(2, fixture("other.wav"), 2.0, -40.0);
    pipe.feedAndClose(bytes("tone.wav"));
    QVERIFY(rec.waitFinished(3));
    QCOMPARE(rec.finished[1].uid, 2);
    QCOMPARE(rec.finished[1].thresholdDb, -40.0);
    QVERIFY(std::fabs(rec.finished[1].startEnd - 0.25) < 0.001);
    QCOMPARE(rec.finished[2].uid, 3);
}

void TestCueScanQueue::progressIsThrottled()
{
    CueScanQueue queue(4, nullptr);
    QueueRecorder rec(&queue);
    queue.enqueue(9, fixture("long.wav"), 40.0, -50.0);
    QVERIFY(rec.waitFinished(1));
    QVERIFY(!rec.progress.isEmpty());
    // Steps of at least 0.02 leave room for at most 1 / 0.02 = 50 reports between 0 and 1.
    QVERIFY(rec.progress.size() <= 50);
    QVERIFY(rec.progress.first().second >= 0.02f);
    for (qsizetype i = 1; i < rec.progress.size(); ++i) {
        QCOMPARE(rec.progress[i].first, 9);
        // The 1e-6 allows for rounding when two floats are subtracted.
        QVERIFY(rec.progress[i].second - rec.progress[i - 1].second >= 0.02f - 1e-6f);
    }
    QVERIFY(rec.progress.last().second <= 1.0f);
}

void TestCueScanQueue::cancelAllDropsLateResultsAndTheQueueGoesOn()
{
    // Eight processors give four threads, so cancelAll meets four running scans and two waiting
    // jobs.
    CueScanQueue queue(8, nullptr);
    QueueRecorder rec(&queue);
    for (int uid = 1; uid <= 6; ++uid)
        queue.enqueue(uid, fixture("long.wav"), 40.0, -50.0);
    QVERIFY(QTest::qWaitFor([&rec] { return !rec.progress.isEmpty(); }, 10000));
    // More progress and some results are posted while nothing is delivered.
    QThread::msleep(100);
    // msleep does not run the event loop, so these counts leave out what the scans posted
    // meanwhile. Anything delivered after cancelAll would raise them.
    const qsizetype progressSeen = rec.progress.size();
    const qsizetype finishedSeen = rec.finished.size();
    queue.cancelAll(true);
    QCOMPARE(queue.runningCount(), 0);
    for (int uid = 1; uid <= 6; ++uid)
        QVERIFY(!queue.contains(uid));
    QTest::qWait(200);
    QCOMPARE(rec.progress.size(), progressSeen);
    QCOMPARE(rec.finished.size(), finishedSeen);

    // Uid 1 was among the cancelled jobs and must be usable again. The wait counts from
    // finishedSeen, since some results may have come in before the cancel.
    queue.enqueue(1, fixture("tone.wav"), 6.5, -50.0);
    QVERIFY(rec.waitFinished(finishedSeen + 1));
    QCOMPARE(rec.finished.last().uid, 1);
    QVERIFY(rec.finished.last().ok);
}

void TestCueScanQueue::destroyingTheQueueWhileScansRunIsClean()
{
    auto queue = std::make_unique<CueScanQueue>(16, nullptr);
    QueueRecorder rec(queue.get());
    for (int uid = 1; uid <= 6; ++uid)
        queue->enqueue(uid, fixture("long.wav"), 40.0, -50.0);
    QVERIFY(QTest::qWaitFor([&rec] { return !rec.progress.isEmpty(); }, 10000));
    QThread::msleep(20);
    // The recorder outlives the queue here. Nothing is compared afterwards: the case passes if the
    // destructor returns with scans under way and the event loop then runs for 50 ms without a
    // crash.
    queue.reset();
    QTest::qWait(50);
}

ORVIX_TEST_MAIN_APP(TestCueScanQueue, QCoreApplication)
#include "tst_CueScanQueue.moc"
