#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the command-line media tools (ffprobe, ffmpeg, ogginfo, opusinfo, flac,
// metaflac, soxi) on files the tests wrote, with argument lists and a time
// limit. Test thread only.
namespace MediaProbe {

struct Result
{
    int exitCode = -1;
    QByteArray output; // stdout
    QByteArray errors; // stderr
};

Result run(const QString &program, const QStringList &arguments, int timeoutMs = 30000);

// ffprobe's JSON of the first audio stream and the format: entries as text.
struct StreamInfo
{
    QString codec;
    int sampleRate = 0;
    int channels = 0;
    qint64 bitRate = 0;
    double duration = 0;
    QString encodingTool;
    bool ok = false;
};
StreamInfo probe(const QString &file);

// Decodes the whole file with ffmpeg to 32-bit float at its own rate; the
// frame count per channel, or -1 when ffmpeg reported an error.
qint64 decodedFrames(const QString &file, int channels, QByteArray *errors = nullptr);

// Writes interleaved float samples of a 440/660 Hz stereo tone (or a 440 Hz
// mono tone) at 0.5 amplitude.
QByteArray toneBlock(int frames, int channels, int sampleRate, qint64 startFrame);

} // namespace MediaProbe
