/*
 * Makes test audio with sox, reads it back as floats and collects the loudness values ffmpeg
 * measures for a file, so a test has figures to compare with. Both tools run as child processes
 * through one blocking helper; failure comes back as false, an empty vector or a report whose ok
 * is false. The usual order is to check for the tools, make the signal, then read or measure it by
 * path. Results pass through files that the caller names and that stay on disk.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cmath>

// Test helpers of the loudness tests: sox-made fixtures and what
// `ffmpeg -af ebur128=peak=true` reports for them.
namespace LoudnessReference {

inline bool toolsPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

inline bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess proc;
    proc.start(program, args);
    // Waits at most 120 s. A program that cannot start, crashes, runs over or exits non-zero gives
    // false, and out is then left untouched.
    if (!proc.waitForFinished(120000) || proc.exitStatus() != QProcess::NormalExit
        || proc.exitCode() != 0)
        return false;
    if (out)
        *out = proc.readAllStandardOutput();
    return true;
}

// A test signal of `seconds` at rate and channels: noise with a slow
// tremolo and, in stereo, a different tone on the second channel.
inline bool makeSignal(
    const QString &path, int rate, int channels, double seconds, double gainDb = -12.0)
{
    QStringList args { QStringLiteral("-n"), QStringLiteral("-r"), QString::number(rate),
        QStringLiteral("-c"), QString::number(channels), QStringLiteral("-b"), QStringLiteral("16"),
        path, QStringLiteral("synth"), QString::number(seconds), QStringLiteral("pinknoise") };
    // synth takes one type per channel, so this must directly follow pinknoise: the second channel
    // becomes a 523 Hz sine.
    if (channels > 1)
        args << QStringLiteral("sine") << QStringLiteral("523");
    args << QStringLiteral("tremolo") << QStringLiteral("0.3") << QStringLiteral("80")
         << QStringLiteral("gain") << QString::number(gainDb);
    return run(QStringLiteral("sox"), args);
}

// The samples of a file as interleaved 32-bit floats.
inline QVector<float> readFloats(const QString &path, const QString &rawPath)
{
    if (!run(QStringLiteral("sox"),
            { path, QStringLiteral("-e"), QStringLiteral("floating-point"), QStringLiteral("-b"),
                QStringLiteral("32"), QStringLiteral("-t"), QStringLiteral("raw"), rawPath }))
        return {};
    QFile f(rawPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // Four bytes per sample, a partial one at the end dropped: 10 bytes give 2 floats.
    QVector<float> samples(bytes.size() / 4);
    memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * 4);
    return samples;
}

struct Report
{
    bool ok = false;
    // -70 stands for silence here and remains when no value is read.
    double integrated = -70.0;
    double truePeakDb = -70.0;
    QVector<double> momentary; // one per 100 ms frame
    QVector<double> shortTerm;
};

inline Report ebur128(const QString &path, const QString &metadataPath)
{
    // The path goes into the filter string as it is, so it must not contain characters with a
    // meaning there, such as a colon or comma.
    Report r;
    const QString filter
        = QStringLiteral("ebur128=peak=true:metadata=1,ametadata=mode=print:file=") + metadataPath;
    if (!run(QStringLiteral("ffmpeg"),
            { QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                QStringLiteral("-i"), path, QStringLiteral("-af"), filter, QStringLiteral("-f"),
                QStringLiteral("null"), QStringLiteral("-") }))
        return r;
    QFile f(metadataPath);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    double peak = 0.0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        // Lines without key=value, such as the frame headers, are skipped.
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const double value = line.mid(eq + 1).toDouble();
        if (key == QLatin1String("lavfi.r128.M"))
            r.momentary.push_back(value);
        else if (key == QLatin1String("lavfi.r128.S"))
            r.shortTerm.push_back(value);
        else if (key == QLatin1String("lavfi.r128.I"))
            r.integrated = value;
        else if (key == QLatin1String("lavfi.r128.true_peak"))
            peak = std::max(peak, value);
    }
    // The peak is a linear amplitude: 0.5 becomes about -6.02 dB. Zero has no logarithm and keeps
    // the floor.
    r.truePeakDb = peak > 0.0 ? 20.0 * std::log10(peak) : -70.0;
    r.ok = !r.momentary.isEmpty();
    return r;
}

} // namespace LoudnessReference
