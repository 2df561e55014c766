// Decodes a file through the file source node's decoding path (open, refill,
// resample to 48 kHz stereo planar float, ring) as fast as it can, and times
// ffmpeg's own decode of the same file to 48 kHz stereo float in the same run;
// prints the ratio against its goal (at most 1.0) and fails when the node's
// length differs from ffmpeg's by more than 50 ms.
//
//   bench_file_source FILE [OUT.f32]
//   bench_file_source --crafted
//
// OUT.f32, when given, receives the node's samples as interleaved 32-bit float
// little-endian, comparable byte for byte with ffmpeg's f32le output.
// --crafted makes the inputs that once broke the decoder (joined stereo and
// mono MP3s, a FLAC of 65535-sample frames at 8 kHz, a WAV that claims 1 Hz)
// and reports for each its length against ffmpeg's, or the refusal, and the
// process's peak memory.

#include "sources/APFileSourceNode.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kChannels = 2;
constexpr int kRate = 48000;
constexpr int kFrames = 4096;

struct Decoded
{
    bool ok = false;
    QString error;
    qint64 frames = 0;
    double seconds = 0.0;
};

long peakMemoryMb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

Decoded decodeWithNode(const QString &path, QFile *out)
{
    Decoded result;
    APFileSourceNode node(kRate, kChannels, 0.05f);
    QElapsedTimer clock;
    clock.start();
    if (node.openFile(path) != APFileSourceNode::NoError) {
        result.error = node.getLastErrorMessage();
        return result;
    }
    std::vector<std::vector<float>> planes(kChannels, std::vector<float>(kFrames));
    float *ptrs[kChannels] = { planes[0].data(), planes[1].data() };
    std::vector<float> interleaved(size_t(kFrames) * kChannels);
    for (int got; (got = node.readSamples(ptrs, kFrames)) > 0;) {
        result.frames += got;
        if (out && out->isOpen()) {
            for (int i = 0; i < got; ++i)
                for (int c = 0; c < kChannels; ++c)
                    interleaved[size_t(i) * kChannels + c] = planes[size_t(c)][size_t(i)];
            out->write(
                reinterpret_cast<const char *>(interleaved.data()), qint64(got) * kChannels * 4);
        }
    }
    result.seconds = double(clock.nsecsElapsed()) / 1e9;
    result.ok = true;
    node.closeFile();
    return result;
}

// ffmpeg's decode of the same file; frames are counted only when asked, so
// the timing run writes to the null device like ours writes nowhere.
Decoded decodeWithFfmpeg(const QString &path, bool countFrames)
{
    Decoded result;
    QProcess ffmpeg;
    ffmpeg.setStandardErrorFile(QProcess::nullDevice());
    if (!countFrames)
        ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    ffmpeg.start(QStringLiteral("ffmpeg"),
        { QStringLiteral("-nostdin"), QStringLiteral("-i"), path, QStringLiteral("-f"),
            QStringLiteral("f32le"), QStringLiteral("-ar"), QString::number(kRate),
            QStringLiteral("-ac"), QString::number(kChannels), QStringLiteral("-") });
    qint64 bytes = 0;
    while (!ffmpeg.waitForFinished(20)) {
        if (ffmpeg.state() == QProcess::NotRunning)
            break;
        if (countFrames)
            bytes += ffmpeg.readAllStandardOutput().size();
    }
    if (countFrames)
        bytes += ffmpeg.readAllStandardOutput().size();
    result.seconds = double(clock.nsecsElapsed()) / 1e9;
    result.ok = ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
    result.frames = bytes / (kChannels * 4);
    return result;
}

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool concatenate(const QStringList &parts, const QString &path)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString &part : parts) {
        QFile in(part);
        if (!in.open(QIODevice::ReadOnly) || out.write(in.readAll()) != in.size())
            return false;
    }
    return true;
}

// 80 KB of 16-bit stereo under a header that claims the rate.
bool writeWav(const QString &path, quint32 rate)
{
    QByteArray data;
    for (int i = 0; i < 20000; ++i) {
        const auto v = qint16(8000.0 * std::sin(i * 0.1));
        for (int c = 0; c < 2; ++c)
            data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    auto le = [](quint32 v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
        return b;
    };
    const QByteArray wav = "RIFF" + le(quint32(36 + data.size()), 4) + "WAVEfmt " + le(16, 4)
        + le(1, 2) + le(2, 2) + le(rate, 4) + le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data"
        + le(quint32(data.size()), 4) + data;
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(wav) == wav.size();
}

int crafted()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 2;
    auto file = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
    auto tone = [](int rate, int channels, int seconds, const QString &path) {
        return run(QStringLiteral("ffmpeg"),
            { "-nostdin", "-y", "-f", "lavfi", "-i",
                QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2")
                    .arg(rate)
                    .arg(seconds),
                "-ac", QString::number(channels), path });
    };
    if (!tone(44100, 2, 30, file("stereo.mp3")) || !tone(44100, 1, 30, file("mono.mp3"))
        || !concatenate({ file("stereo.mp3"), file("mono.mp3") }, file("stereo-then-mono.mp3"))
        || !run(QStringLiteral("ffmpeg"),
            { "-nostdin", "-y", "-f", "lavfi", "-i",
                "sine=frequency=440:sample_rate=8000:duration=30", "-c:a", "flac", "-frame_size",
                "65535", file("frames65535.flac") })
        || !writeWav(file("rate1.wav"), 1)) {
        std::fprintf(stderr, "could not make the inputs (ffmpeg with libmp3lame and flac)\n");
        return 2;
    }
    struct Case
    {
        const char *name;
        double seconds; // 0: to be refused
    };
    const Case cases[]
        = { { "stereo-then-mono.mp3", 60.0 }, { "frames65535.flac", 30.0 }, { "rate1.wav", 0.0 } };
    int failures = 0;
    for (const Case &c : cases) {
        const QString path = file(c.name);
        const Decoded ours = decodeWithNode(path, nullptr);
        const long memory = peakMemoryMb();
        if (!ours.ok) {
            const bool expected = c.seconds == 0.0;
            failures += expected ? 0 : 1;
            std::printf("%s: refused (%s) %s peak_mb=%ld\n", c.name, qPrintable(ours.error),
                expected ? "as expected" : "UNEXPECTED", memory);
            continue;
        }
        const Decoded ref = decodeWithFfmpeg(path, true);
        const double got = double(ours.frames) / kRate;
        const double refSeconds = double(ref.frames) / kRate;
        const bool right = c.seconds > 0.0 && std::fabs(got - refSeconds) < 0.2;
        failures += right ? 0 : 1;
        std::printf("%s: %.3f s (ffmpeg %.3f s, expected about %.0f s) %s ours_s=%.4f ref_s=%.4f "
                    "peak_mb=%ld\n",
            c.name, got, refSeconds, c.seconds, right ? "ok" : "WRONG", ours.seconds, ref.seconds,
            memory);
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_file_source FILE [OUT.f32] | --crafted\n");
        return 2;
    }
    if (args.at(1) == QLatin1String("--crafted"))
        return crafted();
    const QString path = args.at(1);
    QFile out;
    if (args.size() > 2) {
        out.setFileName(args.at(2));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
            return 2;
        }
    }
    const Decoded ours = decodeWithNode(path, &out);
    out.close();
    if (!ours.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(ours.error));
        return 1;
    }
    const Decoded ref = decodeWithFfmpeg(path, false);
    if (!ref.ok) {
        std::fprintf(stderr, "ffmpeg failed\n");
        return 1;
    }
    const double ratio = ref.seconds > 0.0 ? ours.seconds / ref.seconds : 0.0;
    std::printf("frames=%lld ours_s=%.4f ref_s=%.4f ratio=%.3f goal<=1.00 %s peak_mb=%ld\n",
        static_cast<long long>(ours.frames), ours.seconds, ref.seconds, ratio,
        ratio <= 1.0 ? "met" : "NOT MET", peakMemoryMb());
    // Counted apart from the timed run, which writes nowhere.
    const Decoded counted = decodeWithFfmpeg(path, true);
    if (!counted.ok || std::abs(double(ours.frames - counted.frames)) > 0.05 * kRate) {
        std::fprintf(stderr, "bench_file_source: %lld frames, ffmpeg decodes %lld\n",
            static_cast<long long>(ours.frames), static_cast<long long>(counted.frames));
        return 1;
    }
    return 0;
}
