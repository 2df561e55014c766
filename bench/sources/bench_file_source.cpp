// Decodes a file through the file source node's decoding path (open, refill,
// resample to 48 kHz stereo planar float, ring) as fast as it can, and times
// ffmpeg's own decode of the same file to 48 kHz stereo float in the same run.
//
//   bench_file_source FILE [OUT.f32]
//
// OUT.f32, when given, receives the node's samples as interleaved 32-bit float
// little-endian, comparable byte for byte with ffmpeg's f32le output.

#include "sources/APFileSourceNode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_file_source FILE [OUT.f32]\n");
        return 2;
    }
    const QString path = args.at(1);
    QFile out;
    if (args.size() > 2) {
        out.setFileName(args.at(2));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
            return 2;
        }
    }

    constexpr int kChannels = 2;
    constexpr int kFrames = 4096;
    APFileSourceNode node(48000, kChannels, 0.05f);
    QElapsedTimer clock;
    clock.start();
    if (node.openFile(path) != APFileSourceNode::NoError) {
        std::fprintf(stderr, "%s\n", qPrintable(node.getLastErrorMessage()));
        return 1;
    }
    std::vector<std::vector<float>> planes(kChannels, std::vector<float>(kFrames));
    float *ptrs[kChannels] = { planes[0].data(), planes[1].data() };
    std::vector<float> interleaved(size_t(kFrames) * kChannels);
    qint64 frames = 0;
    for (int got; (got = node.readSamples(ptrs, kFrames)) > 0;) {
        frames += got;
        if (out.isOpen()) {
            for (int i = 0; i < got; ++i)
                for (int c = 0; c < kChannels; ++c)
                    interleaved[size_t(i) * kChannels + c] = planes[size_t(c)][size_t(i)];
            out.write(
                reinterpret_cast<const char *>(interleaved.data()), qint64(got) * kChannels * 4);
        }
    }
    const double ours = double(clock.nsecsElapsed()) / 1e9;
    node.closeFile();
    out.close();

    QProcess ffmpeg;
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    ffmpeg.setStandardErrorFile(QProcess::nullDevice());
    clock.restart();
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-i"), path, QStringLiteral("-f"),
            QStringLiteral("f32le"), QStringLiteral("-ar"), QStringLiteral("48000"),
            QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-") });
    if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg failed\n");
        return 1;
    }
    const double ref = double(clock.nsecsElapsed()) / 1e9;
    std::printf("frames=%lld ours_s=%.4f ref_s=%.4f ratio=%.3f\n", static_cast<long long>(frames),
        ours, ref, ref > 0.0 ? ours / ref : 0.0);
    return 0;
}
