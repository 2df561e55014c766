// Runs the player's metadata scan over every audio file of a folder: T loader
// workers on threads of their own, jobs dealt in turn, batches of 25, as the
// player window starts them. In the same run, ffprobe -show_format
// -show_streams reads the same files with the same parallelism. Prints both
// times, their ratio against its goal (at most 1.0) and the largest
// difference between the two durations of a file. The run fails when the
// scan reports no duration, or one more than 50 ms and 0.5 % off ffprobe's,
// for a file ffprobe gives a duration.
//   bench_metadata_scan FOLDER [THREADS]
#include "library/LibraryManager.h"
#include "library/MetadataLoaderWorker.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// uid (1-based list position) -> duration in seconds.
QHash<int, double> runScan(const QStringList &files, int threadCount)
{
    // This map and the finished counter are touched only on the main thread, because the lambdas
    // below have qApp as their context. That is why neither needs a lock.
    QHash<int, double> durations;
    QList<QThread *> threads;
    QList<MetadataLoaderWorker *> workers;
    int finished = 0;
    for (int j = 0; j < threadCount; ++j) {
        QList<MetadataLoaderWorker::Job> jobs;
        // Deals the files like cards: with three threads, worker 0 gets indexes 0, 3, 6 as uids 1,
        // 4, 7. The uid is the index plus one, and runReference numbers its files the same way.
        for (int k = j; k < files.size(); k += threadCount)
            jobs.append({ k + 1, files.at(k) });
        auto *thread = new QThread;
        auto *worker = new MetadataLoaderWorker;
        worker->setJobs(jobs, 25);
        // After the move, the thread's started signal runs process() in that thread and not here.
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::started, worker, &MetadataLoaderWorker::process);
        QObject::connect(worker, &MetadataLoaderWorker::batchReady, qApp,
            [&durations](const QList<MetadataResult> &results, int) {
                for (const MetadataResult &result : results)
                    durations.insert(result.uid, result.duration);
            });
        // The QThread object belongs to the main thread, so a direct connection is needed for
        // quit() to be called at once from the worker's thread without a detour through the main
        // event loop.
        QObject::connect(
            worker, &MetadataLoaderWorker::finished, thread, &QThread::quit, Qt::DirectConnection);
        // Queued to qApp behind the batches that thread has already sent, so the last thread's
        // results are stored before exit(0) ends the loop.
        QObject::connect(thread, &QThread::finished, qApp, [&finished, threadCount] {
            if (++finished == threadCount)
                QCoreApplication::exit(0);
        });
        threads.append(thread);
        workers.append(worker);
    }
    // Started only when all workers are connected; their queued results wait until exec() runs.
    for (QThread *thread : threads)
        thread->start();
    QCoreApplication::exec();
    // The finished signal comes shortly before a thread has really ended, and destroying a QThread
    // that still runs aborts the program. The workers, too, are deleted only once their threads
    // are gone.
    for (QThread *thread : threads)
        thread->wait();
    qDeleteAll(workers);
    qDeleteAll(threads);
    return durations;
}

// The same files through ffprobe, threadCount processes at a time.
QHash<int, double> runReference(const QStringList &files, int threadCount)
{
    // Everything here runs on the main thread: the parallelism lies in the ffprobe processes, and
    // the counters change only between events.
    QHash<int, double> durations;
    int next = 0;
    int running = 0;
    // A named std::function, because the finish handler calls it again to fill the free slot. The
    // handlers hold it by reference, so it has to live until exec() below returns.
    std::function<void()> startNext = [&] {
        while (running < threadCount && next < files.size()) {
            // Copied into the handler, since next has moved on by the time the process ends.
            const int uid = next + 1;
            auto *process = new QProcess(qApp);
            QObject::connect(process, &QProcess::finished, qApp, [&, process, uid] {
                const QJsonObject format = QJsonDocument::fromJson(process->readAllStandardOutput())
                                               .object()
                                               .value(QStringLiteral("format"))
                                               .toObject();
                // ffprobe writes the duration as a JSON string. A missing or unreadable one
                // becomes 0, which main leaves out of the comparison.
                durations.insert(
                    uid, format.value(QStringLiteral("duration")).toString().toDouble());
                // Deletion is deferred because this handler is running inside a signal of that
                // very process.
                process->deleteLater();
                --running;
                // Both conditions are needed: with one slot, running drops to 0 after every file,
                // while files may still be waiting.
                if (running == 0 && next >= files.size())
                    QCoreApplication::exit(0);
                else
                    startNext();
            });
            process->start(QStringLiteral("ffprobe"),
                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_format"),
                    QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"),
                    files.at(next) });
            ++next;
            ++running;
        }
    };
    startNext();
    // With no files nothing would ever call exit(), and the loop would not return.
    if (running > 0)
        QCoreApplication::exec();
    return durations;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The nodes log every file they open; only the result line matters here.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_metadata_scan FOLDER [THREADS]\n");
        return 2;
    }
    QStringList files;
    QDirIterator it(args.at(1), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (LibraryManager::isSupportedAudioFile(path))
            files.append(QFileInfo(path).absoluteFilePath());
    }
    // A fixed order, so that a uid names the same file in both runs and in the messages.
    std::sort(files.begin(), files.end());
    if (files.isEmpty()) {
        std::fprintf(stderr, "no audio files in %s\n", qPrintable(args.at(1)));
        return 1;
    }
    // The argument is held to the same limits as the default: at least 1, at most 8, and no more
    // threads than files. Asking for 16 with 5 files gives 5; text that is no number gives 1.
    const int ideal = args.size() > 2 ? args.at(2).toInt() : QThread::idealThreadCount();
    const int threads = std::min(int(files.size()), std::max(1, std::min(ideal, 8)));

    QElapsedTimer timer;
    timer.start();
    const QHash<int, double> ours = runScan(files, threads);
    const double oursSeconds = seconds(timer);
    timer.restart();
    const QHash<int, double> reference = runReference(files, threads);
    const double refSeconds = seconds(timer);

    double maxDifferenceMs = 0.0;
    int zero = 0;
    int off = 0;
    // ffprobe decides which files are judged; those it gives no duration for are passed over.
    for (auto i = reference.cbegin(); i != reference.cend(); ++i) {
        if (i.value() <= 0.0)
            continue;
        // A file the scan never reported and one it reported as 0 count alike.
        const double mine = ours.value(i.key(), 0.0);
        if (mine <= 0.0) {
            ++zero;
            // Only the first five are named; the counter goes on for the summary.
            if (zero <= 5)
                std::fprintf(stderr, "no duration for %s (ffprobe: %.3f s)\n",
                    qPrintable(files.at(i.key() - 1)), i.value());
            continue;
        }
        const double differenceMs = std::abs(mine - i.value()) * 1000.0;
        // Includes differences within the tolerance, so the printed maximum can be above zero in a
        // passing run.
        maxDifferenceMs = std::max(maxDifferenceMs, differenceMs);
        // Seconds times 5 is 0.5 % in milliseconds. Both limits must be exceeded: a 4 s file may
        // be 50 ms off, since 0.5 % is only 20 ms, while a 300 s file may be 1500 ms off. They
        // meet at 10 s.
        if (differenceMs > 50.0 && differenceMs > i.value() * 5.0) {
            ++off;
            if (off <= 5)
                std::fprintf(stderr, "%s: %.3f s, ffprobe %.3f s\n",
                    qPrintable(files.at(i.key() - 1)), mine, i.value());
        }
    }
    const double ratio = refSeconds > 0.0 ? oursSeconds / refSeconds : 0.0;
    std::printf("files=%lld threads=%d ours_s=%.3f ref_s=%.3f ratio=%.2f goal<=1.00 %s "
                "max_dduration_ms=%.1f\n",
        static_cast<long long>(files.size()), threads, oursSeconds, refSeconds, ratio,
        ratio <= 1.0 ? "met" : "NOT MET", maxDifferenceMs);
    // The speed goal is not among these conditions; only missing or wrong durations fail the run,
    // or a reference that measured nothing.
    if (reference.isEmpty() || zero > 0 || off > 0) {
        std::fprintf(stderr,
            "bench_metadata_scan: %d file(s) without a duration, %d off ffprobe's, %lld "
            "measured by ffprobe\n",
            zero, off, static_cast<long long>(reference.size()));
        return 1;
    }
    return 0;
}
