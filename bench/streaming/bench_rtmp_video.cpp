// bench_rtmp_video IMAGE: the RTMP streamer's picture path (letterboxing, scaling
// and H.264 encoding at 1280 x 720, 5 fps, 200 kbit/s, GOP 10) for 60 s of
// stream time as fast as it goes into an FLV muxer that writes nowhere, against
// ffmpeg in the same run with the same x264 set-up (preset veryfast, tune
// zerolatency, two threads, no B-frames) on the same letterboxed 1280 x 720
// pixels, read raw and turned into YUV by swscale's bilinear scaler as ours are.
// CPU seconds of all threads (ours: this process; the reference: the child).
// The picture path runs on the GUI thread, so the time of one tick is printed
// too. Fails when the two streams' sizes are more than 30 % apart.

#include "streaming/RtmpStreamer.h"
#include "streaming/RtmpVideoEncoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <cmath>
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFps = 5;
constexpr int kKbps = 200;
constexpr int kGop = 10;
constexpr int kSeconds = 60;

double cpuSeconds(const rusage &usage)
{
    return double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6
        + double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
}

int discard(void *, uint8_t *, int size)
{
    return size;
}

struct Ours
{
    double cpu = -1;
    double wall = 0;
    double maxTickMs = 0;
    qint64 bytes = 0;
    QString encoder;
};

Ours runOurs(const QImage &source)
{
    Ours result;
    const QImage picture = RtmpStreamer::letterboxed(source, kWidth, kHeight);
    QString name;
    const AVCodec *codec = RtmpVideoEncoder::findEncoder(RtmpVideoEncoder::encoderNames(), &name);
    if (picture.isNull() || !codec)
        return result;
    result.encoder = name;

    rusage before {};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();

    RtmpVideoEncoder encoder;
    if (encoder.open(codec, kWidth, kHeight, kFps, kKbps, kGop) < 0)
        return result;
    AVFormatContext *format = nullptr;
    avformat_alloc_output_context2(&format, nullptr, "flv", nullptr);
    const int bufferSize = 64 * 1024;
    auto *buffer = static_cast<unsigned char *>(av_malloc(bufferSize));
    format->pb = avio_alloc_context(buffer, bufferSize, 1, nullptr, nullptr, &discard, nullptr);
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVStream *stream = avformat_new_stream(format, nullptr);
    avcodec_parameters_from_context(stream->codecpar, encoder.context());
    stream->time_base = encoder.context()->time_base;
    stream->avg_frame_rate = AVRational { kFps, 1 };
    if (avformat_write_header(format, nullptr) < 0)
        return result;

    AVPacket *packet = av_packet_alloc();
    auto drain = [&] {
        while (encoder.receivePacket(packet) == 0) {
            result.bytes += packet->size;
            packet->stream_index = 0;
            av_packet_rescale_ts(packet, encoder.context()->time_base, stream->time_base);
            av_interleaved_write_frame(format, packet);
        }
    };
    bool forced = false;
    int64_t lastKey = 0;
    for (int64_t pts = 0; pts < int64_t(kSeconds) * kFps; ++pts) {
        QElapsedTimer tick;
        tick.start();
        const bool key = RtmpStreamer::needsKeyframe(forced, pts, lastKey, kFps);
        if (key) {
            forced = true;
            lastKey = pts;
        }
        encoder.sendPicture(picture, pts, key);
        drain();
        result.maxTickMs = qMax(result.maxTickMs, double(tick.nsecsElapsed()) / 1e6);
    }
    encoder.sendEndOfStream();
    drain();
    av_write_trailer(format);
    av_packet_free(&packet);
    avio_context_free(&format->pb);
    avformat_free_context(format);
    encoder.close();

    result.wall = double(wall.nsecsElapsed()) / 1e9;
    rusage after {};
    getrusage(RUSAGE_SELF, &after);
    result.cpu = cpuSeconds(after) - cpuSeconds(before);
    return result;
}

// frameFile holds one BGRA picture of kWidth x kHeight.
double runReference(const QString &frameFile, const QString &output, double *wallSeconds)
{
    const QByteArray path = frameFile.toLocal8Bit();
    const QByteArray out = output.toLocal8Bit();
    const QByteArray size = QStringLiteral("%1x%2").arg(kWidth).arg(kHeight).toLatin1();
    const QByteArray loops = QByteArray::number(kSeconds * kFps - 1);
    const QByteArray fps = QByteArray::number(kFps);
    const QByteArray rate = QByteArray::number(kKbps) + "k";
    const QByteArray gop = QByteArray::number(kGop);
    const char *argv[] = { "ffmpeg", "-nostdin", "-v", "error", "-stream_loop", loops.constData(),
        "-f", "rawvideo", "-pix_fmt", "bgra", "-s", size.constData(), "-framerate",
        fps.constData(), "-i", path.constData(), "-sws_flags", "bilinear", "-pix_fmt", "yuv420p",
        "-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency", "-threads", "2", "-b:v",
        rate.constData(), "-g", gop.constData(), "-bf", "0", "-f", "flv", "-y", out.constData(),
        nullptr };
    QElapsedTimer wall;
    wall.start();
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, const_cast<char **>(argv), environ) != 0)
        return -1;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    *wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    return cpuSeconds(usage);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString imagePath = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (imagePath.isEmpty()) {
        // No picture given: a 1280 x 720 gradient of our own.
        QImage gradient(kWidth, kHeight, QImage::Format_RGB32);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                gradient.setPixel(x, y, qRgb(x * 255 / kWidth, y * 255 / kHeight, 128));
        imagePath = dir.filePath(QStringLiteral("gradient.png"));
        gradient.save(imagePath);
        std::fprintf(stderr, "usage: bench_rtmp_video IMAGE (using a generated gradient)\n");
    }
    const QImage image(imagePath);
    if (image.isNull()) {
        std::fprintf(stderr, "bench_rtmp_video: cannot read %s\n", qPrintable(imagePath));
        return 2;
    }
    const Ours ours = runOurs(image);
    if (ours.cpu < 0) {
        std::fprintf(stderr, "bench_rtmp_video: our video path failed\n");
        return 1;
    }
    if (ours.encoder != QLatin1String("libx264"))
        std::fprintf(stderr, "note: ours encodes with %s, the reference with libx264\n",
            qPrintable(ours.encoder));
    // The reference gets the pixels ours encodes: the letterboxed picture.
    const QImage boxed = RtmpStreamer::letterboxed(image, kWidth, kHeight)
                             .convertToFormat(QImage::Format_ARGB32);
    const QString frameFile = dir.filePath(QStringLiteral("frame.bgra"));
    {
        QFile frame(frameFile);
        if (!frame.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "bench_rtmp_video: cannot write the reference's picture\n");
            return 1;
        }
        for (int y = 0; y < boxed.height(); ++y)
            frame.write(reinterpret_cast<const char *>(boxed.constScanLine(y)), qint64(kWidth) * 4);
    }
    const QString refOutput = dir.filePath(QStringLiteral("reference.flv"));
    double refWall = 0;
    const double ref = runReference(frameFile, refOutput, &refWall);
    if (ref < 0) {
        std::fprintf(stderr, "bench_rtmp_video: the ffmpeg reference failed\n");
        return 1;
    }
    const qint64 refBytes = QFileInfo(refOutput).size();
    std::printf("encoder=%s frames=%d bytes=%lld ours_wall_s=%.3f max_tick_ms=%.1f "
                "ref_wall_s=%.3f\n",
        qPrintable(ours.encoder), kSeconds * kFps, static_cast<long long>(ours.bytes), ours.wall,
        ours.maxTickMs, refWall);
    const double ratio = ours.cpu / ref;
    std::printf("ours_cpu_s=%.3f ref_cpu_s=%.3f ratio=%.3f goal<=1.00 %s\n", ours.cpu, ref, ratio,
        ratio <= 1.0 ? "met" : "NOT MET");
    // Ours counts the encoder's packets, the reference writes FLV: a little
    // container on top, far inside the margin.
    std::printf("ours_bytes=%lld ref_flv_bytes=%lld\n", static_cast<long long>(ours.bytes),
        static_cast<long long>(refBytes));
    if (refBytes <= 0 || ours.bytes <= 0 || std::abs(double(ours.bytes - refBytes)) > 0.3 * refBytes) {
        std::fprintf(stderr, "bench_rtmp_video: the two streams' sizes disagree\n");
        return 1;
    }
    return 0;
}
