/*
 * Runs a media tool to its end and turns what it prints into values a test can compare. probe()
 * and decodedFrames() both go through run(), whose exit code of -1 stands for a tool that did not
 * start, ran too long or crashed.
 */
#include "MediaProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cmath>

namespace MediaProbe {

Result run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Result result;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return result;
    // A tool that reads standard input sees its end at once instead of waiting for input until the
    // time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return result;
    }
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

StreamInfo probe(const QString &file)
{
    StreamInfo info;
    const Result r = run(QStringLiteral("ffprobe"),
        { "-v", "error", "-print_format", "json", "-show_streams", "-show_format", file });
    if (r.exitCode != 0)
        return info;
    const QJsonObject root = QJsonDocument::fromJson(r.output).object();
    for (const QJsonValue &value : root.value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value("codec_type").toString() != "audio")
            continue;
        info.codec = stream.value("codec_name").toString();
        // ffprobe writes sample_rate and bit_rate as JSON strings but channels as a number;
        // toInt() straight on a string value would give 0.
        info.sampleRate = stream.value("sample_rate").toString().toInt();
        info.channels = stream.value("channels").toInt();
        info.bitRate = stream.value("bit_rate").toString().toLongLong();
        info.ok = true;
        break;
    }
    const QJsonObject format = root.value("format").toObject();
    info.duration = format.value("duration").toString().toDouble();
    // Some formats carry no bit rate on the stream, so the whole file's rate stands in for it.
    if (info.bitRate == 0)
        info.bitRate = format.value("bit_rate").toString().toLongLong();
    info.encodingTool = format.value("tags").toObject().value("encoding_tool").toString();
    if (info.encodingTool.isEmpty())
        info.encodingTool = format.value("tags").toObject().value("encoder").toString();
    return info;
}

qint64 decodedFrames(const QString &file, int channels, QByteArray *errors)
{
    const Result r = run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", file, "-f", "f32le", "-ac", QString::number(channels),
            "-" },
        60000);
    if (errors)
        *errors = r.errors;
    // ffmpeg can skip damaged data and still exit with 0; at log level "error", text on standard
    // error counts as a failure too.
    if (r.exitCode != 0 || !r.errors.trimmed().isEmpty())
        return -1;
    // Four bytes per float sample: 384000 bytes in stereo are 96000 samples, or 48000 frames.
    return r.output.size() / 4 / channels;
}

QByteArray toneBlock(int frames, int channels, int sampleRate, qint64 startFrame)
{
    QByteArray block(qsizetype(frames) * channels * 4, '\0');
    auto *samples = reinterpret_cast<float *>(block.data());
    for (int i = 0; i < frames; ++i) {
        // Time counts from the start of the stream, so blocks join without a jump when startFrame
        // grows by frames each time.
        const double t = double(startFrame + i) / sampleRate;
        for (int c = 0; c < channels; ++c) {
            const double frequency = c == 0 ? 440.0 : 660.0;
            samples[i * channels + c] = float(0.5 * std::sin(2.0 * M_PI * frequency * t));
        }
    }
    return block;
}

} // namespace MediaProbe
