/*
 * Keeps a mono mix of the latest samples, at most kMaxSamples, and turns it into smoothed bar
 * levels from 0 to 1. append() fills the window; update() measures one frequency per bar over it
 * and eases each bar towards the result. Neither consults the on flag.
 */
#include "WaveformLiveSpectrum.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSpectrumMinSamples = 128;
constexpr double kSpectrumRate = 48000.0;
constexpr double kSpectrumLowHz = 90.0;
constexpr double kSpectrumHighHz = 6000.0;

// Magnitude of one frequency over the samples (Goertzel).
double goertzel(const QList<float> &samples, double frequency)
{
    const double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / kSpectrumRate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (float x : samples) {
        const double s0 = double(x) + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Rounding can push the power slightly below zero, which would make the root NaN.
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2));
}

} // namespace

void WaveformLiveSpectrum::setOn(bool on)
{
    m_on = on;
    m_samples.clear();
    m_levels.clear();
}

void WaveformLiveSpectrum::clear()
{
    setOn(false);
}

// Unlike clear(), keeps the on flag and the number of bars.
void WaveformLiveSpectrum::silence()
{
    m_samples.clear();
    std::fill(m_levels.begin(), m_levels.end(), 0.0f);
}

void WaveformLiveSpectrum::append(const QByteArray &pcm, int channelCount, int frameCount)
{
    if (channelCount <= 0 || frameCount <= 0)
        return;
    // Computed in 64 bits so that large counts cannot overflow; a block shorter than announced is
    // dropped whole.
    const qint64 needed = qint64(channelCount) * qint64(frameCount) * qint64(sizeof(float));
    if (pcm.size() < needed)
        return;
    const auto *samples = reinterpret_cast<const float *>(pcm.constData());
    // Only the last frames can remain; the older ones are not even averaged.
    const int first = std::max(0, frameCount - kMaxSamples);
    for (int f = first; f < frameCount; ++f) {
        const float *frame = samples + qint64(f) * channelCount;
        float sum = 0.0f;
        for (int c = 0; c < channelCount; ++c)
            sum += frame[c];
        m_samples.append(sum / float(channelCount));
    }
    if (m_samples.size() > kMaxSamples)
        m_samples.remove(0, m_samples.size() - kMaxSamples);
}

void WaveformLiveSpectrum::update(int n)
{
    // A changed bar count restarts every bar from zero.
    if (m_levels.size() != n)
        m_levels = QList<float>(n, 0.0f);
    const qsizetype samples = m_samples.size();
    for (int i = 0; i < n; ++i) {
        float target = 0.0f;
        if (samples >= kSpectrumMinSamples) {
            // Bars are spaced by equal frequency ratios: with 7 bars, bar 3 lies at about 735 Hz,
            // the geometric middle of 90 and 6000.
            const double along = n > 1 ? double(i) / double(n - 1) : 0.0;
            const double hz = kSpectrumLowHz * std::pow(kSpectrumHighHz / kSpectrumLowHz, along);
            const double magnitude = goertzel(m_samples, hz);
            // A sine of amplitude A measures about A * samples / 2, so the division recovers A.
            // Amplitude 0.01 then gives about 0.35, and 1/12 already fills the bar.
            const double level = std::sqrt(magnitude / (double(samples) * 0.5) * 12.0);
            target = float(std::clamp(level, 0.0, 1.0));
        }
        float &level = m_levels[i];
        // Rises fast and falls slowly: from 0 towards 1 it goes 0.6, 0.84; from 1 towards 0 it
        // goes 0.85, 0.72.
        level += (target - level) * (target > level ? 0.6f : 0.15f);
    }
}

int WaveformLiveSpectrum::barCount(int width)
{
    if (width < 112)
        return 6;
    // Continues the steps on both sides: 112 gives 7 bars, 366 gives 22.
    if (width < 367)
        return width / 16;
    return 22;
}
