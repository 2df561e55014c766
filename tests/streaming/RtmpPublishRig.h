#pragma once

#include "MediaProbe.h"

#include "streaming/RtmpStreamer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// What the RTMP publishing tests share: ADTS input made by ffmpeg, a feeder
// that hands it to sendData in random chunk sizes at about the pace of a live
// encoder, and readers of the recordings nginx wrote. Test thread.
namespace RtmpPublishRig {

// A 440 Hz sine as AAC in ADTS frames (ffmpeg's own encoder).
inline QByteArray sineAdts(int sampleRate, int channels, int seconds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sine.aac"));
    const MediaProbe::Result r = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            QStringLiteral("sine=f=440:r=%1").arg(sampleRate), "-t", QString::number(seconds),
            "-ac", QString::number(channels), "-c:a", "aac", "-b:a", "96k", "-f", "adts", path });
    QFile file(path);
    if (r.exitCode != 0 || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Hands adts from offset on to the streamer in chunks of 1 to 3000 bytes, no
// faster than its duration (plus a small lead), for seconds of wall time or
// until the data ends. Returns the new offset.
inline qsizetype feedPaced(RtmpStreamer &streamer, const QByteArray &adts, qsizetype offset,
    double adtsSeconds, int wallMs, quint32 seed = 19)
{
    QRandomGenerator random(seed);
    const double bytesPerMs = double(adts.size()) / (adtsSeconds * 1000.0);
    const qsizetype start = offset;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < wallMs && offset < adts.size()) {
        const qsizetype due
            = qMin<qsizetype>(adts.size(), start + qsizetype((clock.elapsed() + 150) * bytesPerMs));
        while (offset < due) {
            const qsizetype chunk = qMin<qsizetype>(due - offset, random.bounded(1, 3001));
            streamer.sendData(adts.mid(offset, chunk));
            offset += chunk;
        }
        QTest::qWait(20);
    }
    return offset;
}

struct Probe
{
    bool ok = false;
    QString videoCodec;
    int width = 0;
    int height = 0;
    QString frameRate; // r_frame_rate, "5/1"
    QString audioCodec;
    int sampleRate = 0;
    int channels = 0;
    double duration = 0;
    QByteArray errors;
};

inline Probe probe(const QString &file)
{
    Probe p;
    const MediaProbe::Result r = MediaProbe::run(QStringLiteral("ffprobe"),
        { "-v", "error", "-print_format", "json", "-show_streams", "-show_format", file });
    p.errors = r.errors;
    if (r.exitCode != 0)
        return p;
    const QJsonObject root = QJsonDocument::fromJson(r.output).object();
    for (const QJsonValue &value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type").toString() == "video") {
            p.videoCodec = stream.value("codec_name").toString();
            p.width = stream.value("width").toInt();
            p.height = stream.value("height").toInt();
            p.frameRate = stream.value("r_frame_rate").toString();
        } else if (stream.value("codec_type").toString() == "audio") {
            p.audioCodec = stream.value("codec_name").toString();
            p.sampleRate = stream.value("sample_rate").toString().toInt();
            p.channels = stream.value("channels").toInt();
        }
    }
    p.duration = root.value("format").toObject().value("duration").toString().toDouble();
    p.ok = true;
    return p;
}

// One decoded picture at second t, as RGB (empty on failure).
inline QImage pictureAt(const QString &file, double t, int width, int height)
{
    const MediaProbe::Result r = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-ss", QString::number(t), "-i", file, "-frames:v", "1", "-f",
            "rawvideo", "-pix_fmt", "rgb24", "-" });
    if (r.exitCode != 0 || r.output.size() != qsizetype(width) * height * 3)
        return {};
    return QImage(reinterpret_cast<const uchar *>(r.output.constData()), width, height, width * 3,
        QImage::Format_RGB888)
        .copy();
}

inline bool isNear(QRgb pixel, QRgb expected, int tolerance = 40)
{
    return qAbs(qRed(pixel) - qRed(expected)) <= tolerance
        && qAbs(qGreen(pixel) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

} // namespace RtmpPublishRig
