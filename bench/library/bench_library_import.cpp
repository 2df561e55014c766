// Imports every file of a folder in copy mode into a temporary library and,
// in the same run, digests the same files with sha256sum and with Sha256
// alone, so that digest, probe and copy costs can be told apart. All files
// are read once before timing, so every pass finds them in the page cache.
#include "library/ImportWorker.h"
#include "library/LibraryManager.h"
#include "library/Sha256.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

bool readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray chunk(int(Sha256::ChunkSize), Qt::Uninitialized);
    while (file.read(chunk.data(), chunk.size()) > 0) { }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_library_import DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        std::fprintf(stderr, "bench_library_import: %s is not a folder\n", argv[1]);
        return 2;
    }
    QStringList files;
    qint64 bytes = 0;
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name)) {
        files << info.absoluteFilePath();
        bytes += info.size();
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_library_import: no files in %s\n", argv[1]);
        return 2;
    }
    for (const QString &file : std::as_const(files)) {
        if (!readAll(file)) {
            std::fprintf(stderr, "bench_library_import: cannot read %s\n", qPrintable(file));
            return 1;
        }
    }

    QTemporaryDir library;
    LibraryManager *manager = LibraryManager::instance();
    manager->setDbFolder(library.path());
    manager->setTrackStorePath(library.path());
    if (!manager->open()) {
        std::fprintf(stderr, "bench_library_import: cannot create the library\n");
        return 1;
    }
    manager->close();

    QElapsedTimer timer;
    int counts[3] = { 0, 0, 0 };
    ImportWorker worker(library.path(), library.path(), files, ImportWorker::CopyIntoStore, {});
    QObject::connect(
        &worker, &ImportWorker::finished, [&counts](int imported, int dups, int failed) {
            counts[0] = imported;
            counts[1] = dups;
            counts[2] = failed;
        });
    timer.start();
    worker.process();
    const double ours = seconds(timer);

    QProcess sha256sum;
    sha256sum.setStandardOutputFile(QProcess::nullDevice());
    timer.restart();
    sha256sum.start(QStringLiteral("sha256sum"), files);
    const bool ran = sha256sum.waitForFinished(-1) && sha256sum.exitCode() == 0;
    const double ref = seconds(timer);
    if (!ran) {
        std::fprintf(stderr, "bench_library_import: sha256sum failed\n");
        return 1;
    }

    timer.restart();
    for (const QString &path : std::as_const(files)) {
        QFile file(path);
        QString hex;
        if (!file.open(QIODevice::ReadOnly)
            || Sha256::digestDevice(file, nullptr, nullptr, &hex) != Sha256::ReadResult::Ok) {
            std::fprintf(stderr, "bench_library_import: cannot digest %s\n", qPrintable(path));
            return 1;
        }
    }
    const double digest = seconds(timer);

    std::printf("files=%lld bytes=%lld ours_s=%.3f ref_s=%.3f ratio=%.2f digest_s=%.3f "
                "imported=%d duplicates=%d failed=%d\n",
        static_cast<long long>(files.size()), static_cast<long long>(bytes), ours, ref,
        ref > 0.0 ? ours / ref : 0.0, digest, counts[0], counts[1], counts[2]);
    return 0;
}
