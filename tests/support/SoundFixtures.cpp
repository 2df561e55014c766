/*
 * Produces and inspects audio by running command-line tools through MediaProbe::run, and reads
 * results from their exit code, standard output or standard error. A failed tool reaches the
 * caller as false, an empty optional or -1. The one WAV that is not made by a tool is built in
 * memory byte by byte, because it has to hold NaN and infinite samples. The functions share no
 * state, so they can be called in any order.
 */
#include "SoundFixtures.h"

#include "MediaProbe.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace SoundFixtures {

bool sox(const QStringList &arguments)
{
    const MediaProbe::Result r = MediaProbe::run(QStringLiteral("sox"), arguments, 60000);
    return r.exitCode == 0;
}

bool lameMp3(const QString &wav, const QString &mp3)
{
    const MediaProbe::Result r
        = MediaProbe::run(QStringLiteral("lame"), { "--quiet", "-b", "192", wav, mp3 }, 60000);
    // The size is checked too, so a missing or empty MP3 counts as failure even after exit code 0.
    return r.exitCode == 0 && QFileInfo(mp3).size() > 0;
}

std::optional<QList<float>> ffmpegMono(const QString &file)
{
    const MediaProbe::Result r = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "error", "-i", file, "-ac", "1", "-f", "f32le", "-" }, 60000);
    if (r.exitCode != 0)
        return std::nullopt;
    // Integer division drops a trailing partial sample: 10 bytes give 2 floats, and the copy below
    // takes just those 8 bytes.
    QList<float> samples(r.output.size() / qsizetype(sizeof(float)));
    std::memcpy(samples.data(), r.output.constData(), size_t(samples.size()) * sizeof(float));
    return samples;
}

void blockPeaks(
    const QList<float> &samples, int blockSize, QList<float> *minPeaks, QList<float> *maxPeaks)
{
    minPeaks->clear();
    maxPeaks->clear();
    // Starting at 0 means a block of only positive samples has minimum 0. With blockSize 2, the
    // samples 0.5, 0.25, -0.5 give minima 0, -0.5 and maxima 0.5, 0. A NaN sample loses both
    // comparisons and leaves the peaks as they were.
    float lo = 0.0f;
    float hi = 0.0f;
    int n = 0;
    for (float s : samples) {
        lo = std::min(lo, s);
        hi = std::max(hi, s);
        if (++n == blockSize) {
            minPeaks->append(lo);
            maxPeaks->append(hi);
            lo = hi = 0.0f;
            n = 0;
        }
    }
    if (n > 0) {
        minPeaks->append(lo);
        maxPeaks->append(hi);
    }
}

std::optional<Silences> silenceDetect(const QString &file, double noiseDb)
{
    // silencedetect logs its findings at info level on standard error, so "-v error" would hide
    // them.
    const MediaProbe::Result r = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-nostdin", "-v", "info", "-nostats", "-i", file, "-af",
            QStringLiteral("aformat=channel_layouts=mono,silencedetect=noise=%1dB:d=0.1")
                .arg(noiseDb),
            "-f", "null", "-" },
        60000);
    if (r.exitCode != 0)
        return std::nullopt;
    const QString text = QString::fromUtf8(r.errors);
    static const QRegularExpression endRe(QStringLiteral("silence_end: ([0-9.]+)"));
    static const QRegularExpression startRe(QStringLiteral("silence_start: ([0-9.]+)"));
    auto first = endRe.match(text);
    Silences s;
    if (!first.hasMatch())
        return std::nullopt;
    s.soundStart = first.captured(1).toDouble();
    auto it = startRe.globalMatch(text);
    // Stays -1 when no silence start is found, which the comparison below turns into an empty
    // result.
    double last = -1.0;
    while (it.hasNext())
        last = it.next().captured(1).toDouble();
    // Silences at 0-1 s and 3-4 s give sound from 1 to 3. With the leading silence alone the last
    // start is 0, before its end at 1, so there is no result.
    if (last < s.soundStart)
        return std::nullopt;
    s.soundEnd = last;
    return s;
}

double formatDuration(const QString &file)
{
    const MediaProbe::Result r = MediaProbe::run(QStringLiteral("ffprobe"),
        { "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", file });
    bool ok = false;
    // Text that is not a number, such as "N/A", clears ok and gives -1.
    const double d = QString::fromUtf8(r.output).trimmed().toDouble(&ok);
    return r.exitCode == 0 && ok ? d : -1.0;
}

bool writeFloatWavWithBadSamples(
    const QString &path, int rate, double seconds, double badFrom, double badTo)
{
    const float bad[] = { std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1.0e30f,
        -3.0e38f, -std::numeric_limits<float>::quiet_NaN() };
    const qint64 frames = qint64(seconds * rate);
    QByteArray data(frames * 2 * 4, '\0');
    auto *samples = reinterpret_cast<float *>(data.data());
    for (qint64 i = 0; i < frames; ++i) {
        const double t = double(i) / rate;
        for (int c = 0; c < 2; ++c) {
            const bool broken = t >= badFrom && t < badTo;
            // The interleaved index picks the value, so the left channel cycles through entries 0,
            // 2, 4 and the right through 1, 3, 5.
            samples[2 * i + c] = broken ? bad[(2 * i + c) % qint64(std::size(bad))]
                                        : float(0.5 * std::sin(2.0 * M_PI * (c ? 660 : 440) * t));
        }
    }
    // WAV header fields are little-endian: le(16, 4) yields the bytes 16, 0, 0, 0.
    auto le = [](quint32 v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
        return b;
    };
    // Format 3: IEEE float.
    const QByteArray wav = "RIFF" + le(quint32(36 + data.size()), 4) + "WAVEfmt " + le(16, 4)
        + le(3, 2) + le(2, 2) + le(quint32(rate), 4) + le(quint32(rate) * 8, 4) + le(8, 2)
        + le(32, 2) + "data" + le(quint32(data.size()), 4) + data;
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(wav) == wav.size();
}

} // namespace SoundFixtures
