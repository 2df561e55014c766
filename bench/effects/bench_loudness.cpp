// Measures one file with measureFileLoudness and with
// `ffmpeg -af ebur128=peak=true` in the same run, and prints both figures,
// both timings and their ratio against its goal (at most 1.0). The run fails
// when the integrated loudness differs by more than 0.1 LU or the true peak
// by more than 0.5 dB.
#include "effects/LoudnessMeasurement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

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
    // The closing summary comes last; its figures are the last matches.
    const QString log = QString::fromUtf8(ffmpeg.readAllStandardError());
    const auto last = [&log](const QString &pattern) {
        double value = std::nan("");
        auto it = QRegularExpression(pattern).globalMatch(log);
        while (it.hasNext())
            value = it.next().captured(1).toDouble();
        return value;
    };
    const double refLufs = last(QStringLiteral("I:\\s+(-?[0-9.]+) LUFS"));
    const double refPeak = last(QStringLiteral("Peak:\\s+(-?[0-9.]+) dBFS"));
    const double ratio = ref > 0.0 ? ours / ref : 0.0;
    std::printf("integrated_lufs=%.2f ref_integrated_lufs=%.2f true_peak_dbtp=%.2f "
                "ref_true_peak_dbtp=%.2f ours_s=%.3f ref_s=%.3f ratio=%.2f goal<=1.00 %s\n",
        m.lufsIntegrated, refLufs, m.truePeakDbtp, refPeak, ours, ref, ratio,
        ratio <= 1.0 ? "met" : "NOT MET");
    if (std::isnan(refLufs) || std::abs(m.lufsIntegrated - refLufs) > 0.1) {
        std::fprintf(stderr, "bench_loudness: the integrated loudness disagrees with ffmpeg's\n");
        return 1;
    }
    // True peaks are read between samples, each tool with its own oversampling.
    if (!std::isnan(refPeak) && std::abs(m.truePeakDbtp - refPeak) > 0.5) {
        std::fprintf(stderr, "bench_loudness: the true peak disagrees with ffmpeg's\n");
        return 1;
    }
    return 0;
}
