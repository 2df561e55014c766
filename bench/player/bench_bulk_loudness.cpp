// Runs the player's bulk loudness path (LoudnessAnalysisWorker threads with the
// jobs dealt in turn) over a folder's audio files, then `ffmpeg -af
// ebur128=peak=true` on the same files with the same number of parallel
// runs, and prints both timings and the largest difference in integrated
// loudness.
#include "library/LibraryManager.h"
#include "library/LoudnessAnalysisWorker.h"
#include "player/LoudnessAnalysisRun.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>

namespace {

// The integrated loudness of ffmpeg's closing summary; NaN when it failed.
double ffmpegIntegrated(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-nostats"), QStringLiteral("-hide_banner"),
            QStringLiteral("-i"), path, QStringLiteral("-af"), QStringLiteral("ebur128=peak=true"),
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") });
    // There is no time limit, as a long file may take a while. An ffmpeg that cannot be started
    // also ends up here and yields NaN.
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0)
        return std::nan("");
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    static const QRegularExpression integrated(QStringLiteral("I:\\s+(-?[0-9.]+) LUFS"));
    // The filter also logs running values in the same "I: ... LUFS" form while it works, so each
    // match overwrites the one before and the closing summary's figure remains. With no match the
    // value stays NaN.
    double value = std::nan("");
    auto it = integrated.globalMatch(log);
    while (it.hasNext())
        value = it.next().captured(1).toDouble();
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_bulk_loudness FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (LibraryManager::isSupportedAudioFile(path))
            files << path;
    }
    // From here on a file is known by its position in this list, on both sides; sorting makes the
    // positions independent of the directory order.
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_bulk_loudness: no audio files in %s\n", argv[1]);
        return 2;
    }
    // Each inner list holds the file positions for one thread. The number of lists sets the
    // parallelism of both sides, so the timings compare like with like.
    const QList<QList<int>> dealt
        = LoudnessAnalysisRun::dealBulkLoudnessJobs(int(files.size()), QThread::idealThreadCount());
    const int threads = int(dealt.size());

    // Ours: one worker per thread, results back on this thread.
    QHash<int, double> ours;
    // These counters and the hash are changed only by slots running on the main thread, so they
    // need no lock.
    int failed = 0;
    int ended = 0;
    QList<QThread *> workerThreads;
    QList<LoudnessAnalysisWorker *> workers;
    for (const QList<int> &positions : dealt) {
        // Jobs carry position + 1 as their id, and the result slot takes the 1 off again: file 0
        // travels as 1 and is stored under 0.
        QList<LoudnessAnalysisWorker::Job> jobs;
        for (int position : positions)
            jobs.append({ position + 1, files.at(position), 1.0e7, files.at(position) });
        auto *thread = new QThread;
        auto *worker = new LoudnessAnalysisWorker;
        worker->setJobs(jobs);
        // The worker must belong to its thread before that starts, or process would be run by the
        // main thread's event loop instead.
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::started, worker, &LoudnessAnalysisWorker::process);
        // With app as the context object, results emitted on a worker thread are queued to the
        // main thread.
        QObject::connect(worker, &LoudnessAnalysisWorker::trackAnalyzed, &app,
            [&](int uid, bool valid, double lufs, double) {
                if (valid)
                    ours.insert(uid - 1, lufs);
                else
                    ++failed;
            });
        QObject::connect(worker, &LoudnessAnalysisWorker::finished, thread, &QThread::quit);
        // This is queued to app as well, behind the results its thread has already posted, so the
        // last thread's end quits the loop only after those have been stored.
        QObject::connect(thread, &QThread::finished, &app, [&] {
            if (++ended == threads)
                app.quit();
        });
        workerThreads << thread;
        workers << worker;
    }
    QElapsedTimer timer;
    timer.start();
    for (QThread *thread : std::as_const(workerThreads))
        thread->start();
    // The loop delivers the queued results. A thread that ends before the loop starts loses
    // nothing, because its events wait in the queue.
    app.exec();
    const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
    // The finished signal comes shortly before a thread has really ended, and deleting a QThread
    // that is still running aborts the program.
    for (QThread *thread : std::as_const(workerThreads))
        thread->wait();
    qDeleteAll(workers);
    qDeleteAll(workerThreads);

    // The reference: the same files, the same number of runs side by side.
    std::vector<double> reference(size_t(files.size()), std::nan(""));
    timer.restart();
    std::vector<std::thread> runners;
    for (const QList<int> &positions : dealt) {
        // Each runner writes only the elements at its own positions in a vector that is already at
        // full size, so no lock is needed; the joins below come before any read.
        runners.emplace_back([&files, &reference, positions] {
            for (int position : positions)
                reference[size_t(position)] = ffmpegIntegrated(files.at(position));
        });
    }
    for (std::thread &runner : runners)
        runner.join();
    const double refSeconds = double(timer.nsecsElapsed()) / 1e9;

    double maxDelta = 0.0;
    int unmeasured = 0;
    for (int i = 0; i < files.size(); ++i) {
        // A file needs a figure from both sides to be compared. One the worker reported as invalid
        // counts here as well as in failed.
        if (!ours.contains(i) || std::isnan(reference.at(size_t(i)))) {
            ++unmeasured;
            continue;
        }
        // ffmpeg's summary has one decimal, so rounding alone can account for 0.05: -14.25 against
        // -14.2, for example. The limit of 0.1 below leaves room for that.
        maxDelta = std::max(maxDelta, std::abs(ours.value(i) - reference.at(size_t(i))));
    }
    const double ratio = refSeconds > 0.0 ? oursSeconds / refSeconds : 0.0;
    std::printf("files=%lld threads=%d ours_s=%.3f ref_s=%.3f ratio=%.2f goal<=1.00 %s "
                "max_dlufs=%.3f\n",
        static_cast<long long>(files.size()), threads, oursSeconds, refSeconds, ratio,
        ratio <= 1.0 ? "met" : "NOT MET", maxDelta);
    if (failed > 0)
        std::fprintf(stderr, "bench_bulk_loudness: %d file(s) could not be measured\n", failed);
    if (unmeasured > 0)
        std::fprintf(stderr, "bench_bulk_loudness: %d file(s) lack a figure of one side\n",
            unmeasured);
    if (maxDelta > 0.1)
        std::fprintf(stderr, "bench_bulk_loudness: ours and ffmpeg's differ by %.3f LU\n",
            maxDelta);
    // Speed does not affect the exit code: a ratio above 1.00 is only printed as NOT MET.
    return failed > 0 || unmeasured > 0 || maxDelta > 0.1 ? 1 : 0;
}
