// Times the waveform analyzer (512 samples per peak, silence detection on) and
// the start/end scan on a file, and ffmpeg's own mono decode of the same file
// in the same run; then one cache redraw of a 1920-pixel overview from 10,000
// peaks, the picture a playing deck redraws whenever its playhead moves a pixel.
//
//   bench_waveform FILE
//
// Prints analyzer_s=... scan_s=... ref_s=... ratio=... (analyzer against
// ffmpeg, goal at most 1.0) and paint_us=... (mean of one redraw). The run
// fails when the analyzer's peaks do not cover the samples ffmpeg decodes
// (one per 512, give or take two), or the scan finds no start and end inside
// the file.

#include "library/MonoFloatDecoder.h"
#include "library/WaveformAnalyzer.h"
#include "widgets/WaveformWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>

#include <cmath>
#include <cstdio>

namespace {

constexpr double kThresholdDb = -50.0;

double analyzerSeconds(const QString &path, double duration, qsizetype *peaks)
{
    WaveformAnalyzer analyzer;
    QEventLoop loop;
    QObject::connect(&analyzer, &WaveformAnalyzer::analysisComplete, &loop,
        [&](const QList<float> &lo, const QList<float> &, double) {
            *peaks = lo.size();
            loop.quit();
        });
    QObject::connect(
        &analyzer, &WaveformAnalyzer::analysisFailed, &loop, [&](const QString &error) {
            std::fprintf(stderr, "analysis failed: %s\n", qPrintable(error));
            loop.quit();
        });
    QElapsedTimer t;
    t.start();
    analyzer.start(path, duration, kThresholdDb, 512);
    loop.exec();
    return t.nsecsElapsed() / 1e9;
}

double ffmpegSeconds(const QString &path)
{
    QElapsedTimer t;
    t.start();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", path, "-ac", "1", "-f", "f32le", "-y", "/dev/null" });
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
        return -1.0;
    return t.nsecsElapsed() / 1e9;
}

// The number of mono samples ffmpeg decodes from the file; -1 on failure.
qint64 ffmpegSamples(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", path, "-ac", "1", "-f", "f32le", "-" });
    qint64 bytes = 0;
    while (ffmpeg.state() != QProcess::NotRunning || ffmpeg.bytesAvailable() > 0) {
        ffmpeg.waitForReadyRead(100);
        bytes += ffmpeg.readAllStandardOutput().size();
    }
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        return -1;
    return bytes / 4;
}

double paintMicroseconds()
{
    QList<float> lo(10000);
    QList<float> hi(10000);
    for (int i = 0; i < 10000; ++i) {
        const float v = float(0.2 + 0.7 * std::fabs(std::sin(i * 0.013)));
        lo[i] = -v;
        hi[i] = v * 0.9f;
    }
    WaveformWidget w;
    w.resize(1920, 100);
    w.setWaveform(lo, hi, 300.0);
    w.setColors(QColor(0xE0, 0x70, 0x20), QColor(0x80, 0x80, 0x80));
    QImage target(1920, 100, QImage::Format_ARGB32_Premultiplied);
    constexpr int kRounds = 300;
    qint64 total = 0;
    for (int i = 0; i < kRounds; ++i) {
        w.setPosition(i); // not playing: every report marks the cache dirty
        QElapsedTimer t;
        t.start();
        w.render(&target);
        total += t.nsecsElapsed();
    }
    return double(total) / kRounds / 1000.0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_waveform FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    MonoFloatDecoder probe;
    if (probe.open(path) != MonoFloatDecoder::OpenResult::Ok) {
        std::fprintf(stderr, "cannot decode %s\n", argv[1]);
        return 1;
    }
    // Detection over the whole file: its duration, or far beyond when unknown.
    const double duration = probe.duration() > 0.0 ? probe.duration() : 1e9;
    probe.close();

    qsizetype peaks = 0;
    const double analyzer = analyzerSeconds(path, duration, &peaks);
    QElapsedTimer t;
    t.start();
    const auto scanned = WaveformAnalyzer::scanStartEnd(path, duration, kThresholdDb);
    const double scan = t.nsecsElapsed() / 1e9;
    const double ref = ffmpegSeconds(path);
    const double paint = paintMicroseconds();

    const double ratio = ref > 0.0 ? analyzer / ref : 0.0;
    std::printf("analyzer_s=%.3f scan_s=%.3f ref_s=%.3f ratio=%.2f goal<=1.00 %s paint_us=%.0f\n",
        analyzer, scan, ref, ratio, ratio <= 1.0 ? "met" : "NOT MET", paint);
    if (scanned)
        std::printf("peaks=%lld start=%.4f end=%.4f\n", qlonglong(peaks), scanned->startEnd,
            scanned->endStart);
    int problems = 0;
    const qint64 samples = ffmpegSamples(path);
    const double expected = samples / 512.0;
    if (ref < 0 || samples <= 0) {
        std::fprintf(stderr, "bench_waveform: ffmpeg could not decode the file\n");
        ++problems;
    } else if (peaks <= 0 || std::abs(double(peaks) - expected) > 2.0) {
        std::fprintf(stderr, "bench_waveform: %lld peaks for %lld samples (about %.0f expected)\n",
            qlonglong(peaks), qlonglong(samples), expected);
        ++problems;
    }
    if (!scanned || scanned->startEnd < 0.0 || scanned->endStart > duration + 0.5
        || scanned->startEnd > scanned->endStart) {
        std::fprintf(stderr, "bench_waveform: the start/end scan found no span inside the file\n");
        ++problems;
    }
    return problems == 0 ? 0 : 1;
}
