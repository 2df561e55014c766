// The library import against the shell tools doing the same reading, in one run:
//   reference mode (files stay where they lie)  against  sha256sum FILES
//   copy mode (files copied into the track store) against  sha256sum FILES; cp FILES DIR
//
//   bench_library_import [DIR] [--rounds N]
//
// DIR's files are imported; without DIR a set of WAV and MP3 files is made
// with ffmpeg. Every file is read once before timing, so every pass finds it
// in the page cache. The two sides take turns, N rounds (default 3), and the
// median wall time of each is compared. The run fails (exit code 1) when an
// import does not take every file, when a digest the library stores differs
// from sha256sum's, or when a copy in the store differs in size.
#include "library/ImportWorker.h"
#include "library/LibraryManager.h"
#include "library/Sha256.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Nanoseconds are used because the millisecond count would drop the fraction of a short run:
// 1,500,000 ns comes out as 0.0015 s.
double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Reads the file to its end and throws the data away; the only purpose is to bring it into the
// page cache before timing. Only a failed open returns false.
bool readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The buffer may stay uninitialized because its contents are never looked at.
    QByteArray chunk(int(Sha256::ChunkSize), Qt::Uninitialized);
    while (file.read(chunk.data(), chunk.size()) > 0) { }
    return true;
}

// Takes the vector by value, so sorting leaves the caller's rounds in order. An even count gives
// the upper of the two middle values: {1, 2, 3, 4} gives 3. Empty input, when no round of a case
// counted, gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Stops at the first file ffmpeg cannot make and leaves the reason in problems, which main prints
// before it gives up.
bool makeFiles(const QString &dir, QStringList *problems)
{
    // Sixteen WAV files of 30 s and sixteen MP3 files of 60 s: about 130 MB.
    for (int i = 0; i < 32; ++i) {
        const bool wav = i < 16;
        const QString name = QStringLiteral("%1/track%2.%3")
                                 .arg(dir)
                                 .arg(i, 2, 10, QLatin1Char('0'))
                                 .arg(wav ? QStringLiteral("wav") : QStringLiteral("mp3"));
        // Each file gets a pitch of its own, from 200 Hz for i = 0 to 1347 Hz for i = 31, so no
        // two files share their content or digest and the import has no duplicates to count.
        QStringList args { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2")
                .arg(200 + 37 * i)
                .arg(wav ? 30 : 60),
            "-ac", "2" };
        // WAV keeps ffmpeg's default of 16-bit PCM, about 5.8 MB per file; an MP3 of 60 s at 320
        // kbit/s takes 2.4 MB.
        if (!wav)
            args << "-c:a" << "libmp3lame" << "-b:a" << "320k";
        args << name;
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), args);
        // waitForFinished is also false when ffmpeg could not be started, so a missing program
        // ends here too.
        if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
            problems->append(QStringLiteral("ffmpeg could not make %1").arg(name));
            return false;
        }
    }
    return true;
}

// sha256sum's digest of each file, by path.
QHash<QString, QString> parseSums(const QByteArray &out)
{
    QHash<QString, QString> sums;
    for (const QByteArray &line : out.split('\n')) {
        // A line is 64 hex digits, two separator characters and the path, so the gap must lie at
        // 64 and the path starts at 66. The empty piece after the last newline gives -1 and is
        // dropped.
        const qsizetype space = line.indexOf("  ");
        if (space == 64)
            sums.insert(QString::fromLocal8Bit(line.mid(66)), QString::fromLatin1(line.left(64)));
    }
    return sums;
}

// What one import left behind, gathered after the clock has stopped so that main can check it
// against the tools.
struct Imported
{
    // Stays negative when the library could not be opened; main reports that as a failed import.
    double seconds = -1;
    // In the order of the worker's finished signal: imported, duplicates, failed.
    int counts[3] = { 0, 0, 0 };
    QHash<QString, QString> digests; // source path -> stored digest
    qint64 storeBytes = 0;
};

// Every call works in a new temporary folder that holds both the database and the track store, so
// no earlier round can turn these files into duplicates.
Imported importOnce(const QStringList &files, int mode)
{
    Imported result;
    QTemporaryDir library;
    LibraryManager *manager = LibraryManager::instance();
    manager->setDbFolder(library.path());
    manager->setTrackStorePath(library.path());
    // Opening and closing the library happens before the timer starts, so its cost is not part of
    // the measured import.
    if (!manager->open())
        return result;
    manager->close();

    ImportWorker worker(library.path(), library.path(), files, mode, {});
    // Without a context object the lambda runs directly in the emitting thread, so the counts need
    // no event loop to arrive.
    QObject::connect(&worker, &ImportWorker::finished, [&result](int imported, int dups, int failed) {
        result.counts[0] = imported;
        result.counts[1] = dups;
        result.counts[2] = failed;
    });
    QElapsedTimer timer;
    timer.start();
    // Called directly on this thread instead of through a QThread, so thread start and event
    // delivery stay out of the time.
    worker.process();
    result.seconds = seconds(timer);

    {
        // The inner block destroys the query and the database handle before removeDatabase below,
        // which requires that nothing uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bench_read");
        db.setDatabaseName(QDir(library.path()).filePath(QStringLiteral("orvix_library.db")));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT source_path, source_hash FROM tracks"));
            // Keyed by source path, which must match the path sha256sum prints; both sides get the
            // same absolute paths from main.
            while (query.next())
                result.digests.insert(query.value(0).toString(), query.value(1).toString());
        }
    }
    QSqlDatabase::removeDatabase("bench_read");
    QDir store(library.path());
    // Only files one folder down are summed. The database lies in the top folder itself and so
    // does not count as stored audio.
    for (const QFileInfo &folder : store.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QFileInfo &file : QDir(folder.filePath()).entryInfoList(QDir::Files))
            result.storeBytes += file.size();
    return result;
}

// Returns the wall time of the tools, or -1 when one cannot start or exits with an error. The
// digests are handed over only on success.
double runTools(const QStringList &files, bool copy, QByteArray *sums)
{
    // Made before the clock starts and removed after it is read, so neither the folder's creation
    // nor its cleanup is charged to cp.
    QTemporaryDir target;
    QElapsedTimer timer;
    timer.start();
    QProcess sha256sum;
    sha256sum.start(QStringLiteral("sha256sum"), files);
    if (!sha256sum.waitForFinished(-1) || sha256sum.exitCode() != 0)
        return -1;
    if (copy) {
        QProcess cp;
        cp.start(QStringLiteral("cp"), QStringList(files) << target.path());
        if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
            return -1;
    }
    // The time is taken before the output is fetched; QProcess has buffered it until then, and
    // parsing it is not the tools' work.
    const double elapsed = seconds(timer);
    *sums = sha256sum.readAllStandardOutput();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The probe's notes on MP3 padding would bury the figures.
    av_log_set_level(AV_LOG_ERROR);
    QStringList args = app.arguments().mid(1);
    int rounds = 3;
    // The option and its value are taken out, so what remains is DIR alone. Zero, negative or
    // non-numeric values become one round.
    if (const qsizetype at = args.indexOf(QStringLiteral("--rounds")); at >= 0 && at + 1 < args.size()) {
        rounds = std::max(1, args.at(at + 1).toInt());
        args.remove(at, 2);
    }
    QStringList problems;
    // Lives until main returns, since every round reads the generated files from it.
    QTemporaryDir made;
    QString folder;
    if (args.isEmpty()) {
        folder = made.path();
        if (!makeFiles(folder, &problems)) {
            std::fprintf(stderr, "bench_library_import: %s\n", qPrintable(problems.join('\n')));
            return 1;
        }
    } else {
        folder = args.first();
    }
    const QDir dir(folder);
    if (!dir.exists()) {
        std::fprintf(stderr, "usage: bench_library_import [DIR] [--rounds N]\n");
        return 2;
    }
    QStringList files;
    qint64 bytes = 0;
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name)) {
        // Absolute paths serve as the keys that join sha256sum's output to the rows of the
        // library.
        files << info.absoluteFilePath();
        bytes += info.size();
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_library_import: no files in %s\n", qPrintable(folder));
        return 2;
    }
    for (const QString &file : std::as_const(files)) {
        if (!readAll(file)) {
            std::fprintf(stderr, "bench_library_import: cannot read %s\n", qPrintable(file));
            return 1;
        }
    }

    // One mode with its reference. Both vectors grow together, one entry for each round in which
    // the tools succeeded.
    struct Case
    {
        const char *name;
        int mode;
        const char *reference;
        std::vector<double> ours, ref;
    };
    Case cases[] = {
        { "reference", ImportWorker::ReferenceInPlace, "sha256sum", {}, {} },
        { "copy", ImportWorker::CopyIntoStore, "sha256sum+cp", {}, {} },
    };
    for (int round = 0; round < rounds; ++round) {
        for (Case &c : cases) {
            const bool copy = c.mode == ImportWorker::CopyIntoStore;
            // Alternate which side goes first, so load hits both alike.
            QByteArray sumsOut;
            // Exactly one of the two calls around the import sets this: round 0 imports first,
            // round 1 runs the tools first.
            double ref = -1;
            if (round % 2)
                ref = runTools(files, copy, &sumsOut);
            const Imported ours = importOnce(files, c.mode);
            if (round % 2 == 0)
                ref = runTools(files, copy, &sumsOut);
            // Skips the whole round, including our own time, so that both medians rest on the same
            // rounds.
            if (ref < 0) {
                problems << QStringLiteral("%1: the reference tools failed").arg(c.reference);
                continue;
            }
            // A file taken for a duplicate also fails here, because it is missing from the
            // imported count.
            if (ours.seconds < 0 || ours.counts[0] != files.size() || ours.counts[2] != 0)
                problems << QStringLiteral("%1 mode: %2 of %3 files imported, %4 failed")
                                .arg(c.name)
                                .arg(ours.counts[0])
                                .arg(files.size())
                                .arg(ours.counts[2]);
            const QHash<QString, QString> sums = parseSums(sumsOut);
            if (sums.size() != files.size())
                problems << QStringLiteral("sha256sum listed %1 of %2 files")
                                .arg(sums.size())
                                .arg(files.size());
            // A path the library has no row for yields an empty string, which cannot equal a
            // 64-digit digest, so it is reported as well.
            for (auto it = sums.cbegin(); it != sums.cend(); ++it)
                if (ours.digests.value(it.key()) != it.value())
                    problems << QStringLiteral("%1 mode: the digest of %2 is %3, sha256sum says %4")
                                    .arg(c.name, it.key(), ours.digests.value(it.key()),
                                        it.value());
            if (copy && ours.storeBytes != bytes)
                problems << QStringLiteral("copy mode: the store holds %1 of %2 bytes")
                                .arg(ours.storeBytes)
                                .arg(bytes);
            if (!copy && ours.storeBytes != 0)
                problems << QStringLiteral("reference mode copied %1 bytes").arg(ours.storeBytes);
            // Times are kept even when a check above failed: the figures are still printed, and
            // the problem list decides the exit code.
            c.ours.push_back(ours.seconds);
            c.ref.push_back(ref);
        }
    }

    std::printf("files=%lld bytes=%lld rounds=%d\n", static_cast<long long>(files.size()),
        static_cast<long long>(bytes), rounds);
    for (const Case &c : cases) {
        const double ours = median(c.ours);
        const double ref = median(c.ref);
        // Below 1 the import is the faster side: 1.8 s against 2.0 s gives 0.90. A missed goal is
        // only printed and does not fail the run.
        const double ratio = ref > 0 ? ours / ref : 0.0;
        std::printf("CASE mode=%s ours_s=%.3f ref=%s ref_s=%.3f ours_mb_s=%.0f ratio=%.2f "
                    "goal<=1.00 %s\n",
            c.name, ours, c.reference, ref, ours > 0 ? bytes / 1e6 / ours : 0.0, ratio,
            ratio <= 1.0 ? "met" : "NOT MET");
    }
    // Puts the figures ahead of the problems when both streams go to the same place.
    std::fflush(stdout);
    // The same failure in every round is reported once.
    problems.removeDuplicates();
    for (const QString &problem : std::as_const(problems))
        std::fprintf(stderr, "bench_library_import: %s\n", qPrintable(problem));
    return problems.isEmpty() ? 0 : 1;
}
