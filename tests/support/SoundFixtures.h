#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Audio fixtures with exactly known silences, made by sox (and lame for MP3,
// which writes the gapless header that sox's own MP3 output lacks), and the
// independent views of them that ffmpeg gives: its mono decode and where its
// silencedetect filter hears sound start and end. Test thread only.
namespace SoundFixtures {

// sox with the arguments; false when it failed.
bool sox(const QStringList &arguments);
// Encodes a WAV file to MP3 with lame (gapless header included).
bool lameMp3(const QString &wav, const QString &mp3);

// ffmpeg's own decode of the file to mono float ("-ac 1 -f f32le").
std::optional<QList<float>> ffmpegMono(const QString &file);

// Min and max per block of that many samples, both starting at 0, the
// partial last block included.
void blockPeaks(
    const QList<float> &samples, int blockSize, QList<float> *minPeaks, QList<float> *maxPeaks);

// Where ffmpeg's silencedetect (at noiseDb, 0.1 s minimum, on the mono mix)
// hears the first silence end and the last silence start.
struct Silences
{
    double soundStart = 0.0;
    double soundEnd = 0.0;
};
std::optional<Silences> silenceDetect(const QString &file, double noiseDb);

// The container's duration as ffprobe prints it; -1 when it has none.
double formatDuration(const QString &file);

// A stereo 32-bit float WAV as a broken tool writes it: a 440/660 Hz tone at
// half scale, then from badFrom to badTo seconds nothing but NaN, infinities
// and absurd magnitudes, then the tone again.
bool writeFloatWavWithBadSamples(
    const QString &path, int rate, double seconds, double badFrom, double badTo);

} // namespace SoundFixtures
