// Feeds a file, decoded to 48 kHz stereo float, through 16 level meters in
// 1024-frame blocks at their real spacing: analysis, the repaint decision of
// every display tick and, when a meter asks for it, its paint, rendered into
// an image of the meter's size. Then `sox -n stats` reads the very same
// samples in the same run; its peak level and time are printed beside ours,
// with the ratio of one meter's cost to sox's pass (goal at most 1.0). The run
// fails when our highest peak and sox's differ by more than 0.1 dB.
#include "FakeWidgetClock.h"
#include "widgets/VUMeterWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;
constexpr int kBlockFrames = 1024;
constexpr int kMeters = 16;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_vumeter FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "bench_vumeter: %s is not a file\n", argv[1]);
        return 2;
    }

    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
            QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("f32le"),
            QStringLiteral("-ac"), QString::number(kChannels), QStringLiteral("-ar"),
            QString::number(kRate), QStringLiteral("-") });
    QByteArray pcm;
    while (ffmpeg.state() != QProcess::NotRunning || ffmpeg.bytesAvailable() > 0) {
        ffmpeg.waitForReadyRead(100);
        pcm += ffmpeg.readAllStandardOutput();
    }
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "bench_vumeter: ffmpeg could not decode the file\n");
        return 1;
    }
    // sox reads the samples the meters get, not its own decoding of the file.
    QTemporaryDir work;
    const QString raw = work.filePath(QStringLiteral("input.f32"));
    {
        QFile file(raw);
        if (!file.open(QIODevice::WriteOnly) || file.write(pcm) != pcm.size()) {
            std::fprintf(stderr, "bench_vumeter: cannot write the decoded samples\n");
            return 1;
        }
    }
    const qint64 blockBytes = qint64(kBlockFrames) * kChannels * 4;
    const qint64 blocks = pcm.size() / blockBytes;
    if (blocks == 0) {
        std::fprintf(stderr, "bench_vumeter: the file holds less than one block\n");
        return 1;
    }
    // Each block as its own shared copy, as the signal sink hands them over.
    std::vector<QByteArray> feed;
    feed.reserve(size_t(blocks));
    for (qint64 b = 0; b < blocks; ++b)
        feed.push_back(pcm.mid(b * blockBytes, blockBytes));
    pcm.clear();

    FakeWidgetClock clock;
    std::vector<std::unique_ptr<VUMeterWidget>> meters;
    for (int i = 0; i < kMeters; ++i) {
        meters.push_back(std::make_unique<VUMeterWidget>(nullptr, &clock));
        meters.back()->setMeterStyle(VUMeterWidget::StereoBarsOnly);
        // The size of the main window's stream meter.
        meters.back()->resize(360, 28);
    }
    QImage canvas(meters.front()->size(), QImage::Format_ARGB32_Premultiplied);

    double peakDb = -200.0;
    qint64 paints = 0;
    qint64 paintNs = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray &block : feed) {
        for (const auto &meter : meters) {
            meter->updateVUMeterSlot(block, kChannels, kBlockFrames);
            // The decision a shown meter takes at every display tick, and
            // the paint it asks for.
            if (meter->needsRepaint()) {
                QElapsedTimer paint;
                paint.start();
                meter->render(&canvas);
                paintNs += paint.nsecsElapsed();
                ++paints;
            }
        }
        peakDb = std::max({ peakDb, meters.front()->peakLeftDb(), meters.front()->peakRightDb() });
        clock.advanceFrames(kBlockFrames, kRate);
    }
    const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
    const double audioSeconds = double(blocks) * kBlockFrames / kRate;
    std::printf("meters=%d us_per_block=%.2f load=%.5f peak_db=%.2f paints=%lld "
                "us_per_paint=%.1f paint_share=%.2f\n",
        kMeters, oursSeconds * 1e6 / double(blocks), oursSeconds / audioSeconds, peakDb, paints,
        paints > 0 ? paintNs / 1e3 / double(paints) : 0.0,
        oursSeconds > 0 ? paintNs / 1e9 / oursSeconds : 0.0);

    QProcess sox;
    timer.restart();
    sox.start(QStringLiteral("sox"),
        { QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-e"),
            QStringLiteral("floating-point"), QStringLiteral("-b"), QStringLiteral("32"),
            QStringLiteral("-r"), QString::number(kRate), QStringLiteral("-c"),
            QString::number(kChannels), raw, QStringLiteral("-n"), QStringLiteral("stats") });
    const bool finished = sox.waitForFinished(-1);
    const double soxSeconds = double(timer.nsecsElapsed()) / 1e9;
    const QString stats = QString::fromUtf8(sox.readAllStandardError());
    const QRegularExpressionMatch pk
        = QRegularExpression(QStringLiteral("Pk lev dB\\s+(-?[0-9.]+|-inf)")).match(stats);
    if (!finished || sox.exitCode() != 0 || !pk.hasMatch()) {
        std::fprintf(stderr, "bench_vumeter: sox stats failed\n");
        return 1;
    }
    const double perMeter = oursSeconds / kMeters;
    const double ratio = soxSeconds > 0 ? perMeter / soxSeconds : 0.0;
    std::printf("sox_pk_lev_db=%s sox_s=%.3f ours_s=%.3f ours_s_per_meter=%.3f audio_s=%.1f "
                "ratio=%.2f goal<=1.00 %s\n",
        qPrintable(pk.captured(1)), soxSeconds, oursSeconds, perMeter, audioSeconds, ratio,
        ratio <= 1.0 ? "met" : "NOT MET");
    const double soxPeak = pk.captured(1) == QLatin1String("-inf") ? -200.0 : pk.captured(1).toDouble();
    // sox rounds to 0.01 dB; a file of silence gives -inf there and the floor here.
    const bool agree = (soxPeak <= -200.0 && peakDb <= -150.0) || std::abs(peakDb - soxPeak) <= 0.1;
    if (!agree) {
        std::fprintf(stderr, "bench_vumeter: our peak %.2f dB and sox's %.2f dB disagree\n",
            peakDb, soxPeak);
        return 1;
    }
    return 0;
}
