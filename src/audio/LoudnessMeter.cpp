/*
 * Measures loudness by filtering each chunk through two stages per channel and keeping its sum of
 * squares beside its frame count. Two ring windows over these entries give the momentary and
 * short-term values, and the momentary window is also sampled every 100 ms into a list for the
 * gated integrated value. A rate has to be set first: until then process() drops its input and the
 * readings stay at the floor. Filter state and windows carry over between calls, so chunks must
 * arrive in order, with reset() between programmes.
 */
#include "audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

double loudnessOfMeanSquare(double meanSquare)
{
    // The inner limit keeps zero away from log10; the outer one lifts the resulting -200.691 to
    // -70. A mean square of 0.1 gives -10.691.
    return std::max(-70.0, 10.0 * std::log10(std::max(1e-20, meanSquare)) - 0.691);
}

namespace {

// One second-order filter step with two state values. z1 must be updated before z2, since it takes
// the z2 of the previous sample.
inline double stageStep(
    double x, double b0, double b1, double b2, double a1, double a2, double &z1, double &z2)
{
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
}

double rawLoudness(double meanSquare)
{
    return 10.0 * std::log10(std::max(1e-20, meanSquare)) - 0.691;
}

} // namespace

LoudnessMeter::LoudnessMeter() = default;

void LoudnessMeter::setSampleRate(int rate)
{
    // Setting the same rate again keeps the history; a new rate clears it, because old entries and
    // filter state belong to the old one.
    if (rate == m_sampleRate)
        return;
    m_sampleRate = rate;
    designFilters();
    m_momentary.capacity = kMomentaryCapacity;
    m_momentary.entries.assign(kMomentaryCapacity, Entry {});
    m_shortTerm.capacity = kShortTermCapacity;
    m_shortTerm.entries.assign(kShortTermCapacity, Entry {});
    // Rounded up to whole frames: 4800 at 48000 Hz, 1103 at 11025 Hz.
    m_blockStep = std::max(1, int(std::ceil(0.1 * double(rate))));
    reset();
}

void LoudnessMeter::reset()
{
    std::fill(std::begin(m_state), std::end(m_state), 0.0);
    for (Window *w : { &m_momentary, &m_shortTerm }) {
        std::fill(w->entries.begin(), w->entries.end(), Entry {});
        w->writeIndex = 0;
        w->count = 0;
    }
    m_accumulator = 0;
    m_framesSeen = 0;
    m_gatingBlocks.clear();
}

void LoudnessMeter::designFilters()
{
    if (m_sampleRate == 48000) {
        m_stage1 = { 1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241,
            0.73248077421585 };
        m_stage2 = { 1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621 };
        return;
    }
    // Default stages have b0 = 1 and the rest 0, so they pass samples unchanged.
    if (m_sampleRate <= 0) {
        m_stage1 = {};
        m_stage2 = {};
        return;
    }
    const double rate = double(m_sampleRate);
    {
        // K carries the rate into the coefficients. Dividing by a0 here lets stageStep() work
        // without it.
        const double K = std::tan(5284.078578647628 / rate);
        const double Q = 0.7071752369554196;
        const double Vh = 1.58486470614087;
        const double Vb = 1.2589140979990932;
        const double a0 = 1.0 + K / Q + K * K;
        m_stage1.b0 = (Vh + Vb * K / Q + K * K) / a0;
        m_stage1.b1 = 2.0 * (K * K - Vh) / a0;
        m_stage1.b2 = (Vh - Vb * K / Q + K * K) / a0;
        m_stage1.a1 = 2.0 * (K * K - 1.0) / a0;
        m_stage1.a2 = (1.0 - K / Q + K * K) / a0;
    }
    {
        const double K = std::tan(119.8061151453059 / rate);
        const double Q = 0.5003270373238773;
        const double a0 = 1.0 + K / Q + K * K;
        // The three b values sum to zero, so a constant offset fades out of the measurement.
        m_stage2.b0 = 1.0 / a0;
        m_stage2.b1 = -2.0 / a0;
        m_stage2.b2 = 1.0 / a0;
        m_stage2.a1 = 2.0 * (K * K - 1.0) / a0;
        m_stage2.a2 = (1.0 - K / Q + K * K) / a0;
    }
}

void LoudnessMeter::push(Window &w, const Entry &entry, double limitFrames)
{
    if (w.capacity <= 0)
        return;
    w.entries[w.writeIndex] = entry;
    w.writeIndex = (w.writeIndex + 1) % w.capacity;
    w.count = std::min(w.count + 1, w.capacity);

    // Newest entries first: the window keeps the newest chunks whose total
    // does not exceed the limit (at least one).
    long long total = 0;
    for (int k = 0; k < w.count; ++k)
        total += w.entries[(w.writeIndex - 1 - k + w.capacity) % w.capacity].frames;
    // With 1024-frame chunks and a limit of 19200, the 19th entry makes 19456, so the oldest goes
    // and 18 remain. Dropped entries are not erased, only left out of count.
    while (w.count > 1 && double(total) > limitFrames) {
        const int oldest = (w.writeIndex - w.count + w.capacity) % w.capacity;
        total -= w.entries[oldest].frames;
        --w.count;
    }
}

void LoudnessMeter::process(const float *samples, int channels, int frames)
{
    if (frames <= 0 || m_sampleRate == 0 || !samples)
        return;

    const Stage s1 = m_stage1;
    const Stage s2 = m_stage2;
    double sum = 0.0;
    // Without channels the chunk still enters the windows, as silence of its length.
    if (channels > 0) {
        for (int n = 0; n < frames; ++n) {
            const float *frame = samples + std::ptrdiff_t(n) * channels;
            double y0 = stageStep(
                double(frame[0]), s1.b0, s1.b1, s1.b2, s1.a1, s1.a2, m_state[0], m_state[1]);
            y0 = stageStep(y0, s2.b0, s2.b1, s2.b2, s2.a1, s2.a2, m_state[4], m_state[5]);
            sum += y0 * y0;
            if (channels != 1) {
                double y1 = stageStep(
                    double(frame[1]), s1.b0, s1.b1, s1.b2, s1.a1, s1.a2, m_state[2], m_state[3]);
                y1 = stageStep(y1, s2.b0, s2.b1, s2.b2, s2.a1, s2.a2, m_state[6], m_state[7]);
                sum += y1 * y1;
            }
        }
    }
    // A single channel counts as both channels of a stereo pair.
    if (channels == 1)
        sum *= 2.0;

    const Entry entry { sum, frames };
    push(m_momentary, entry, 0.4 * double(m_sampleRate));
    push(m_shortTerm, entry, double(3LL * m_sampleRate));

    // A gating block is 400 ms long: before that much has been heard the
    // window is partial and would weigh the opening of a file too much.
    const double fullWindow = 0.4 * double(m_sampleRate);
    const bool wasFull = double(m_framesSeen) >= fullWindow;
    if (!wasFull)
        m_framesSeen += frames;
    if (double(m_framesSeen) < fullWindow)
        return;
    // The call that fills the window records exactly one block, whatever its length; later calls
    // carry their remainder over. At 48000 Hz with 1024-frame chunks, the 19th call records the
    // first block and five more calls reach 5120, which records another and leaves 320.
    m_accumulator = wasFull ? m_accumulator + frames : m_blockStep;
    while (m_blockStep > 0 && m_accumulator >= m_blockStep) {
        m_accumulator -= m_blockStep;
        const float lm = float(loudnessOfMeanSquare(windowMeanSquare(m_momentary)));
        // Absolute gate: blocks at the floor are not stored. The others go back to mean squares,
        // as the integrated value averages energy, not decibels. The list grows until reset().
        if (lm > kFloorLufs)
            m_gatingBlocks.push_back(std::pow(10.0, (double(lm) + 0.691) / 10.0));
    }
}

double LoudnessMeter::windowMeanSquare(const Window &w)
{
    double sum = 0.0;
    long long frames = 0;
    for (int k = 0; k < w.count; ++k) {
        const Entry &e = w.entries[(w.writeIndex - 1 - k + w.capacity) % w.capacity];
        sum += e.sum;
        frames += e.frames;
    }
    // Divided by frames, not samples, so the channels add up: 0.1 on each side gives 0.2.
    return frames > 0 ? sum / double(frames) : 0.0;
}

float LoudnessMeter::windowLoudness(const Window &w)
{
    if (w.count == 0)
        return kFloorLufs;
    long long frames = 0;
    for (int k = 0; k < w.count; ++k)
        frames += w.entries[(w.writeIndex - 1 - k + w.capacity) % w.capacity].frames;
    if (frames == 0)
        return kFloorLufs;
    return float(loudnessOfMeanSquare(windowMeanSquare(w)));
}

float LoudnessMeter::momentaryLoudness() const
{
    return windowLoudness(m_momentary);
}

float LoudnessMeter::shortTermLoudness() const
{
    return windowLoudness(m_shortTerm);
}

float LoudnessMeter::integratedLoudness() const
{
    if (m_gatingBlocks.empty())
        return kFloorLufs;
    double mean = 0.0;
    for (double b : m_gatingBlocks)
        mean += b;
    mean /= double(m_gatingBlocks.size());
    // Relative gate, 10 below the mean of all stored blocks. Blocks of 0.1, 0.1 and 0.001 average
    // 0.067, or -12.43, so the threshold is -22.43; the last block, at -30.69, drops out and the
    // result is -10.691.
    const double threshold = rawLoudness(mean) - 10.0;
    double passed = 0.0;
    std::size_t n = 0;
    for (double b : m_gatingBlocks) {
        if (rawLoudness(b) >= threshold) {
            passed += b;
            ++n;
        }
    }
    if (n == 0)
        return kFloorLufs;
    return float(loudnessOfMeanSquare(passed / double(n)));
}
