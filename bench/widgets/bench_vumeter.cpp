// Feeds a file, decoded to 48 kHz stereo float, through 16 level meters in
// 1024-frame blocks at their real spacing (analysis, display ticks, repaint
// decisions; the meters are not shown), then runs `sox FILE -n stats` in the
// same run and prints its peak level and time beside ours.
#include "FakeWidgetClock.h"
#include "widgets/VUMeterWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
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
    }

    double peakDb = -200.0;
    // Printed, so the decisions are not optimised away; a meter never shown
    // has nothing painted yet, so every decision asks for a paint.
    qint64 paintsAsked = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QByteArray &block : feed) {
        for (const auto &meter : meters) {
            meter->updateVUMeterSlot(block, kChannels, kBlockFrames);
            // The decision a shown meter takes at every display tick.
            paintsAsked += meter->needsRepaint() ? 1 : 0;
        }
        peakDb = std::max({ peakDb, meters.front()->peakLeftDb(), meters.front()->peakRightDb() });
        clock.advanceFrames(kBlockFrames, kRate);
    }
    const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
    const double audioSeconds = double(blocks) * kBlockFrames / kRate;
    std::printf("meters=%d us_per_block=%.2f load=%.5f peak_db=%.2f\n", kMeters,
        oursSeconds * 1e6 / double(blocks), oursSeconds / audioSeconds, peakDb);

    QProcess sox;
    timer.restart();
    sox.start(QStringLiteral("sox"), { path, QStringLiteral("-n"), QStringLiteral("stats") });
    const bool finished = sox.waitForFinished(-1);
    const double soxSeconds = double(timer.nsecsElapsed()) / 1e9;
    const QString stats = QString::fromUtf8(sox.readAllStandardError());
    const QRegularExpressionMatch pk
        = QRegularExpression(QStringLiteral("Pk lev dB\\s+(-?[0-9.]+|-inf)")).match(stats);
    if (!finished || sox.exitCode() != 0 || !pk.hasMatch()) {
        std::fprintf(stderr, "bench_vumeter: sox stats failed\n");
        return 1;
    }
    std::printf("sox_pk_lev_db=%s sox_s=%.3f ours_s=%.3f audio_s=%.1f repaint_decisions=%lld\n",
        qPrintable(pk.captured(1)), soxSeconds, oursSeconds, audioSeconds, paintsAsked);
    return 0;
}
