#pragma once

#include "FakeWidgetClock.h"
#include "widgets/VUMeterWidget.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstring>

// Signals for the level meter tests, made by sox as raw 32-bit float, and a
// feed that hands them to a meter in 1024-frame blocks at their real spacing
// on a fake clock.
namespace MeterFeed {

constexpr int kRate = 48000;
constexpr int kBlockFrames = 1024;

inline bool soxPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty();
}

// sox -n ... synth <synthArgs>, at 48 kHz, interleaved floats; empty on failure.
inline QVector<float> sox(int channels, const QStringList &synthArgs)
{
    QProcess proc;
    QStringList args { QStringLiteral("-D"), QStringLiteral("-n"), QStringLiteral("-r"),
        QString::number(kRate), QStringLiteral("-c"), QString::number(channels),
        QStringLiteral("-e"), QStringLiteral("floating-point"), QStringLiteral("-b"),
        QStringLiteral("32"), QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-"),
        QStringLiteral("synth") };
    args += synthArgs;
    proc.start(QStringLiteral("sox"), args);
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0)
        return {};
    const QByteArray bytes = proc.readAllStandardOutput();
    QVector<float> samples(bytes.size() / 4);
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 4);
    return samples;
}

// n frames of one constant value on every channel.
inline QVector<float> constant(int frames, int channels, float value)
{
    return QVector<float>(frames * channels, value);
}

// n frames of a 1 kHz sine of that peak amplitude on every channel, starting
// at frame `start` of a continuous tone.
inline QVector<float> tone(int frames, int channels, float amplitude, qint64 start = 0)
{
    QVector<float> samples(frames * channels);
    for (int n = 0; n < frames; ++n) {
        const float v
            = amplitude * float(std::sin(2.0 * M_PI * 1000.0 * double(start + n) / kRate));
        for (int c = 0; c < channels; ++c)
            samples[n * channels + c] = v;
    }
    return samples;
}

inline QByteArray bytes(const float *samples, qint64 count)
{
    return QByteArray(reinterpret_cast<const char *>(samples), count * 4);
}

// A meter on a fake clock; each block is handed over at the clock's time and
// the clock then moves on by the block's duration.
struct Rig
{
    FakeWidgetClock clock;
    VUMeterWidget meter { nullptr, &clock };

    void block(const QVector<float> &samples, int channels, qint64 offsetFrames = 0,
        int frames = kBlockFrames)
    {
        meter.updateVUMeterSlot(
            bytes(samples.constData() + offsetFrames * channels, qint64(frames) * channels),
            channels, frames);
        clock.advanceFrames(frames, kRate);
    }

    // All of samples, block by block (a short last block is dropped).
    void feed(const QVector<float> &samples, int channels)
    {
        const qint64 frames = samples.size() / channels;
        for (qint64 at = 0; at + kBlockFrames <= frames; at += kBlockFrames)
            block(samples, channels, at);
    }

    // Blocks of a continuous 1 kHz tone for ms milliseconds.
    void feedTone(float amplitude, int channels, double ms)
    {
        const int blocks = int(ms * kRate / 1000.0 / kBlockFrames + 0.5);
        for (int i = 0; i < blocks; ++i) {
            block(tone(kBlockFrames, channels, amplitude, toneFrames), channels);
            toneFrames += kBlockFrames;
        }
    }
    qint64 toneFrames = 0;

    // Blocks of one constant value for ms milliseconds.
    void feedConstant(float value, int channels, double ms)
    {
        const QVector<float> samples = constant(kBlockFrames, channels, value);
        const int blocks = int(ms * kRate / 1000.0 / kBlockFrames + 0.5);
        for (int i = 0; i < blocks; ++i)
            block(samples, channels);
    }
};

} // namespace MeterFeed
