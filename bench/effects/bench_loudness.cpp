// Measures one file with measureFileLoudness and with
// `ffmpeg -af ebur128=peak=true` in the same run, and prints both timings.
#include "effects/LoudnessMeasurement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_loudness FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "bench_loudness: %s is not a file\n", argv[1]);
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    // Long enough for any file: the whole file is measured.
    const LoudnessMeasurement m = measureFileLoudness(path, 1.0e7, nullptr);
    const double ours = double(timer.nsecsElapsed()) / 1e9;
    if (!m.valid) {
        std::fprintf(stderr, "bench_loudness: the file could not be measured\n");
        return 1;
    }

    QProcess ffmpeg;
    timer.restart();
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-nostats"), QStringLiteral("-hide_banner"),
            QStringLiteral("-i"), path, QStringLiteral("-af"), QStringLiteral("ebur128=peak=true"),
            QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-") });
    const bool finished = ffmpeg.waitForFinished(-1);
    const double ref = double(timer.nsecsElapsed()) / 1e9;
    if (!finished || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "bench_loudness: ffmpeg failed\n");
        return 1;
    }
    std::printf("integrated_lufs=%.2f true_peak_dbtp=%.2f ours_s=%.3f ref_s=%.3f ratio=%.2f\n",
        m.lufsIntegrated, m.truePeakDbtp, ours, ref, ref > 0.0 ? ours / ref : 0.0);
    return 0;
}
