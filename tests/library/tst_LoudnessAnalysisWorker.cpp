/*
 * Drives the bulk loudness worker through its signals and compares what it emits with a reference
 * measurement or with the expected failure values. Each test sets the jobs, attaches signal spies,
 * and only then starts a thread around the worker; the spies are read once that thread has ended.
 * The audio is generated once into a temporary folder that the tests share, so a test that needs
 * another file adds it under a name of its own.
 */
#include "../effects/LoudnessReference.h"
#include "LibraryMediaFixtures.h"
#include "TestGuard.h"
#include "WorkerThread.h"

#include "library/LoudnessAnalysisWorker.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

namespace Fx = LibraryMediaFixtures;

// The bulk loudness worker on threads of its own: its values against
// `ffmpeg -af ebur128=peak=true`, files it cannot measure, and a cancel that
// arrives while a file is being measured.
class TestLoudnessAnalysisWorker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void valuesAgreeWithFfmpeg();
    void unmeasurableFilesComeBackInvalid();
    void cancelDuringAFileReportsNothingForIt();
    void emptyJobListGivesOnlyFinished();
    void workersSideBySideEachFinishTheirJobs();

private:
    // One trackAnalyzed emission. collect() fills it by position, so the fields must keep the
    // order of the signal's arguments; swapping lufs and peak would still compile.
    struct Analyzed
    {
        int uid;
        bool valid;
        double lufs;
        double peak;
    };
    // The finished signal is counted, not flagged, so a second emission would show up as 2.
    struct Run
    {
        QStringList names;
        QList<Analyzed> analyzed;
        int finished = 0;
    };
    // Call it after the thread has ended, when no more emissions can arrive, and with a fresh Run,
    // because it appends to the lists.
    static void collect(QSignalSpy &names, QSignalSpy &analyzed, QSignalSpy &finished, Run &run);
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestLoudnessAnalysisWorker::initTestCase()
{
    // Writing to a pipe whose reader has gone raises SIGPIPE, which by default kills the process.
    // Ignored, it lets write() return -1 and the cancel test fail as an ordinary comparison.
    std::signal(SIGPIPE, SIG_IGN);
    QVERIFY(m_dir.isValid());
    // The two generated signals differ in both sample rate and channel count, so a mistake in
    // handling either shows up against the reference.
    QVERIFY(LoudnessReference::makeSignal(path("stereo48.wav"), 48000, 2, 8.0, -12.0));
    QVERIFY(LoudnessReference::makeSignal(path("mono44.wav"), 44100, 1, 6.0, -20.0));
    QVERIFY(Fx::makeTagged(path("loud.flac"), "flac", "Loud", {}, 5.0));
    QVERIFY(Fx::makeTone(path("short.wav"), 0.1, 48000, 2));
}

void TestLoudnessAnalysisWorker::collect(
    QSignalSpy &names, QSignalSpy &analyzed, QSignalSpy &finished, Run &run)
{
    for (const auto &args : std::as_const(names))
        run.names << args.at(0).toString();
    for (const auto &args : std::as_const(analyzed))
        run.analyzed.append({ args.at(0).toInt(), args.at(1).toBool(), args.at(2).toDouble(),
            args.at(3).toDouble() });
    run.finished = int(finished.size());
}

void TestLoudnessAnalysisWorker::valuesAgreeWithFfmpeg()
{
    const QStringList files { "stereo48.wav", "mono44.wav", "loud.flac" };
    QList<LoudnessAnalysisWorker::Job> jobs;
    // The uid is the index plus one, which ties result i to file i below. The duration of 60.0 is
    // the same for the three jobs, whatever the files really hold.
    for (int i = 0; i < files.size(); ++i)
        jobs.append({ i + 1, path(files.at(i)), 60.0, "Track " + files.at(i) });
    LoudnessAnalysisWorker worker;
    worker.setJobs(jobs);
    // The spies must exist before the thread starts, or the first emissions could be missed.
    QSignalSpy names(&worker, &LoudnessAnalysisWorker::analyzingFile);
    QSignalSpy analyzed(&worker, &LoudnessAnalysisWorker::trackAnalyzed);
    QSignalSpy finished(&worker, &LoudnessAnalysisWorker::finished);
    WorkerThread thread(&worker);
    QVERIFY(thread.run());
    Run run;
    collect(names, analyzed, finished, run);

    QCOMPARE(
        run.names, QStringList({ "Track stereo48.wav", "Track mono44.wav", "Track loud.flac" }));
    QCOMPARE(run.finished, 1);
    QCOMPARE(run.analyzed.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        const LoudnessReference::Report reference
            = LoudnessReference::ebur128(path(files.at(i)), path("meta.txt"));
        QVERIFY(reference.ok);
        const Analyzed &result = run.analyzed.at(i);
        QCOMPARE(result.uid, i + 1);
        QVERIFY(result.valid);
        // Loudness may differ by 0.1: a reference of -12.0 accepts -12.1 to -11.9. The peak below
        // gets 0.3, as true peak is an estimate made by oversampling.
        QVERIFY2(qAbs(result.lufs - reference.integrated) <= 0.1,
            qPrintable(QString("%1: %2 vs %3")
                           .arg(files.at(i))
                           .arg(result.lufs)
                           .arg(reference.integrated)));
        QVERIFY2(qAbs(result.peak - reference.truePeakDb) <= 0.3,
            qPrintable(QString("%1: %2 vs %3")
                           .arg(files.at(i))
                           .arg(result.peak)
                           .arg(reference.truePeakDb)));
    }
}

void TestLoudnessAnalysisWorker::unmeasurableFilesComeBackInvalid()
{
    QFile text(path("text.mp3"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no audio here\n");
    text.close();
    LoudnessAnalysisWorker worker;
    // The last two jobs name a file that measures well in the test above, so it is the duration of
    // 0.0 or -1.0 alone that makes them invalid.
    worker.setJobs({ { 1, path("missing.wav"), 10.0, "missing" },
        { 2, path("text.mp3"), 10.0, "text" }, { 3, path("stereo48.wav"), 0.0, "no duration" },
        { 4, path("stereo48.wav"), -1.0, "negative" } });
    QSignalSpy names(&worker, &LoudnessAnalysisWorker::analyzingFile);
    QSignalSpy analyzed(&worker, &LoudnessAnalysisWorker::trackAnalyzed);
    QSignalSpy finished(&worker, &LoudnessAnalysisWorker::finished);
    WorkerThread thread(&worker);
    QVERIFY(thread.run());
    Run run;
    collect(names, analyzed, finished, run);
    QCOMPARE(run.analyzed.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(run.analyzed.at(i).uid, i + 1);
        QVERIFY(!run.analyzed.at(i).valid);
        // A failed job still reports once, with -70.0 in both values, so a receiver has to look at
        // the valid flag before using the numbers.
        QCOMPARE(run.analyzed.at(i).lufs, -70.0);
        QCOMPARE(run.analyzed.at(i).peak, -70.0);
    }
}

void TestLoudnessAnalysisWorker::cancelDuringAFileReportsNothingForIt()
{
    const QString pipe = path("measured.wav");
    QVERIFY(Fx::makeFifo(pipe));
    LoudnessAnalysisWorker worker;
    worker.setJobs({ { 1, path("short.wav"), 10.0, "first" }, { 2, pipe, 10.0, "second" },
        { 3, path("short.wav"), 10.0, "third" } });
    QSignalSpy names(&worker, &LoudnessAnalysisWorker::analyzingFile);
    QSignalSpy analyzed(&worker, &LoudnessAnalysisWorker::trackAnalyzed);
    QSignalSpy finished(&worker, &LoudnessAnalysisWorker::finished);
    WorkerThread thread(&worker);
    // The test itself must become the pipe's writer while the worker runs; waiting for the thread
    // here would leave both sides stuck.
    thread.start();
    // The measurement waits in the second file until the pipe has a writer;
    // what it reads then is cut short by the cancel.
    const int fd = Fx::openFifoWriter(pipe, 20000);
    QVERIFY(fd >= 0);
    // The cancel comes before any byte is written, so the worker cannot finish the second file
    // before the flag is set.
    worker.cancel();
    QFile wav(path("short.wav"));
    QVERIFY(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    // A Linux pipe normally buffers 65536 bytes, so a file below 60000 fits in one write even if
    // the cancelled worker reads nothing. With 16-bit samples the tone is 4800 frames x 4 bytes =
    // 19200 bytes plus a header.
    QVERIFY(bytes.size() < 60000);
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);
    // Closing the descriptor first gives the reader its end of file; otherwise a read on the empty
    // pipe could hold the thread.
    QVERIFY(thread.wait());
    Run run;
    collect(names, analyzed, finished, run);
    // The name is announced before the measurement, so "second" appears here but has no result,
    // and "third" is never begun.
    QCOMPARE(run.names, QStringList({ "first", "second" }));
    QCOMPARE(run.analyzed.size(), 1);
    QCOMPARE(run.analyzed.first().uid, 1);
    QVERIFY(run.analyzed.first().valid);
    QCOMPARE(run.finished, 1);
}

void TestLoudnessAnalysisWorker::emptyJobListGivesOnlyFinished()
{
    LoudnessAnalysisWorker worker;
    worker.setJobs({});
    QSignalSpy names(&worker, &LoudnessAnalysisWorker::analyzingFile);
    QSignalSpy analyzed(&worker, &LoudnessAnalysisWorker::trackAnalyzed);
    QSignalSpy finished(&worker, &LoudnessAnalysisWorker::finished);
    WorkerThread thread(&worker);
    QVERIFY(thread.run());
    QCOMPARE(names.size() + analyzed.size(), 0);
    QCOMPARE(finished.size(), 1);
}

void TestLoudnessAnalysisWorker::workersSideBySideEachFinishTheirJobs()
{
    constexpr int Workers = 3;
    // Spies and threads hold plain pointers to the workers. Locals are destroyed in reverse order,
    // so the workers, declared first, outlive both, also when a check returns early.
    std::vector<std::unique_ptr<LoudnessAnalysisWorker>> workers;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::vector<std::unique_ptr<WorkerThread>> threads;
    for (int w = 0; w < Workers; ++w) {
        workers.push_back(std::make_unique<LoudnessAnalysisWorker>());
        QList<LoudnessAnalysisWorker::Job> jobs;
        // Uids show which worker a result came from: worker 2 gets 20, 21 and 22, for loud.flac,
        // mono44.wav and loud.flac.
        for (int j = 0; j < 3; ++j)
            jobs.append({ w * 10 + j, path(j % 2 ? "mono44.wav" : "loud.flac"), 60.0, QString() });
        workers.back()->setJobs(jobs);
        spies.push_back(std::make_unique<QSignalSpy>(
            workers.back().get(), &LoudnessAnalysisWorker::trackAnalyzed));
        threads.push_back(std::make_unique<WorkerThread>(workers.back().get()));
    }
    // Start them all before waiting for one, or the workers would run one after another.
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        QVERIFY(thread->wait());
    // Flat list of three values per worker: those of worker w start at w * 3, so worker 2 owns
    // indices 6 to 8.
    QList<double> loudness;
    for (int w = 0; w < Workers; ++w) {
        QCOMPARE(spies.at(w)->size(), 3);
        for (int j = 0; j < 3; ++j) {
            QCOMPARE(spies.at(w)->at(j).at(0).toInt(), w * 10 + j);
            QVERIFY(spies.at(w)->at(j).at(1).toBool());
            loudness << spies.at(w)->at(j).at(2).toDouble();
        }
    }
    // Each worker measures alone: the same file gives the same value in every one.
    for (int w = 1; w < Workers; ++w)
        QCOMPARE(loudness.mid(w * 3, 3), loudness.mid(0, 3));
}

ORVIX_TEST_MAIN_APP(TestLoudnessAnalysisWorker, QCoreApplication)
#include "tst_LoudnessAnalysisWorker.moc"
