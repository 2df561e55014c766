#include "MeterAnalysis.h"

#include "audio/Decibel.h"
#include "audio/LevelSource.h"
#include "audio/LoudnessMeter.h"
#include "foundation/TickClock.h"
#include "foundation/TickTimer.h"

#include <QByteArray>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

constexpr int kTickMs = 50;
constexpr int kFalloffMs = 50;
constexpr float kFalloffStepDb = 5.0f;
constexpr float kEmptyTickDb = -200.0f;

// Blocks arrive as QByteArray copies whose data need not be float aligned.
inline float sampleAt(const char *data, qint64 index)
{
    float v;
    std::memcpy(&v, data + index * qint64(sizeof(float)), sizeof(float));
    return v;
}

// Lane accumulator: NaN and infinity are left out, so they never reach a
// shown level.
struct Lane
{
    float peak = 0.0f;
    float sum = 0.0f;
    int count = 0;

    inline void add(float v)
    {
        if (!std::isfinite(v))
            return;
        peak = std::max(peak, std::fabs(v));
        sum += v * v;
        ++count;
    }
    float rms() const
    {
        if (count == 0)
            return 0.0f;
        // Samples far beyond full scale overflow the single-precision sum;
        // the largest float keeps the level finite.
        const float s = std::isfinite(sum) ? sum : FLT_MAX;
        return std::sqrt(s / float(count));
    }
};

// Both lanes of a stereo block in one pass; false when a sample is not
// finite (its square spoils the sum), and the caller then takes the careful
// path. Two frames at a time in four independent lanes, so the compiler can
// keep them in one vector register: this runs for every block of every meter.
bool analyseFiniteStereo(const char *data, qint64 frames, Lane lane[2])
{
    float peak[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    float sum[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    const qint64 samples = 2 * frames;
    qint64 i = 0;
    for (; i + 4 <= samples; i += 4) {
        float v[4];
        std::memcpy(v, data + i * qint64(sizeof(float)), sizeof(v));
        for (int k = 0; k < 4; ++k) {
            const float a = std::fabs(v[k]);
            peak[k] = a > peak[k] ? a : peak[k];
            sum[k] += v[k] * v[k];
        }
    }
    for (; i < samples; ++i) {
        const float v = sampleAt(data, i);
        const int k = int(i & 1);
        const float a = std::fabs(v);
        peak[k] = a > peak[k] ? a : peak[k];
        sum[k] += v * v;
    }
    for (int c = 0; c < 2; ++c) {
        const float total = sum[c] + sum[c + 2];
        // Also false for a sum past the largest float: the careful path
        // then gives the same capped level.
        if (!std::isfinite(total))
            return false;
        lane[c].peak = std::max(peak[c], peak[c + 2]);
        lane[c].sum = total;
        lane[c].count = int(frames);
    }
    return true;
}

} // namespace

MeterAnalysis::MeterAnalysis(QObject *parent, TickClock *clock)
    : QObject(parent)
    , m_clock(clock ? clock : TickClock::system())
    , m_source(new LevelSource(this))
{
    connect(m_source, &LevelSource::detectionReset, this, &MeterAnalysis::resetSignalDetection);
    for (int c = 0; c < 2; ++c) {
        m_rmsDb[c] = m_floorDb;
        m_peakDb[c] = m_floorDb;
        m_holdDb[c] = m_floorDb;
        m_holdTimer[c] = m_clock->createTimer(true, this);
        connect(m_holdTimer[c], &TickTimer::timeout, this, [this, c] { holdTimeout(c); });
    }
    m_idleTimer = m_clock->createTimer(true, this);
    m_falloffTimer = m_clock->createTimer(false, this);
    connect(m_idleTimer, &TickTimer::timeout, this, &MeterAnalysis::idleTimeout);
    connect(m_falloffTimer, &TickTimer::timeout, this, &MeterAnalysis::falloffStep);

    m_tickStartNs = m_clock->nowNs();
    publish();
}

MeterAnalysis::~MeterAnalysis() = default;

void MeterAnalysis::publish()
{
    LevelSource::Levels levels;
    for (int c = 0; c < 2; ++c) {
        levels.rmsDb[c] = m_rmsDb[c];
        levels.peakDb[c] = m_peakDb[c];
        levels.holdDb[c] = m_holdDb[c];
    }
    levels.momentaryLufs = m_momentaryLufs;
    levels.shortTermLufs = m_shortTermLufs;
    levels.floorDb = m_floorDb;
    m_source->publish(levels);
}

// ---- Configuration ---------------------------------------------------------------------------

void MeterAnalysis::setMono(bool on)
{
    m_mono = on;
}

void MeterAnalysis::setMonoMaxMode(bool on)
{
    m_monoMax = on;
}

void MeterAnalysis::setFloorDb(float floorDb)
{
    m_floorDb = floorDb;
    for (int c = 0; c < 2; ++c) {
        m_rmsDb[c] = floorDb;
        m_peakDb[c] = floorDb;
        m_holdDb[c] = floorDb;
    }
    publish();
}

void MeterAnalysis::setRmsFallCoefficient(float coefficient)
{
    m_rmsFall = coefficient;
}

void MeterAnalysis::setPeakFallCoefficient(float coefficient)
{
    m_peakFall = coefficient;
}

void MeterAnalysis::resetSignalDetection()
{
    m_lastDetection = 0;
    m_signalTiming = false;
    m_silenceTiming = false;
}

void MeterAnalysis::setLoudnessSampleRate(int sampleRate)
{
    if (!m_loudness)
        m_loudness = std::make_unique<LoudnessMeter>();
    m_loudness->setSampleRate(sampleRate);
    m_loudnessRate = sampleRate;
    m_momentaryLufs = LoudnessMeter::kFloorLufs;
    m_shortTermLufs = LoudnessMeter::kFloorLufs;
    publish();
}

void MeterAnalysis::startFalloff()
{
    m_falloffTimer->start(kFalloffMs);
}

// ---- Measurement -----------------------------------------------------------------------------

void MeterAnalysis::updateVUMeterSlot(const QByteArray &pcmBuf, int channelCount, int frameCount)
{
    // A block that does not hold what it claims is dropped whole: nothing past
    // the buffer is read.
    if (channelCount <= 0 || frameCount < 0
        || qint64(frameCount) * channelCount > qint64(pcmBuf.size()) / qint64(sizeof(float)))
        return;

    const char *data = pcmBuf.constData();
    Lane lane[2];
    const bool stereoLanes = channelCount == 2 && !m_mono;
    if (stereoLanes && analyseFiniteStereo(data, frameCount, lane)) {
        // Every sample was finite: the common case, without a test per sample.
    } else if (stereoLanes) {
        lane[0] = Lane();
        lane[1] = Lane();
        for (qint64 n = 0; n < frameCount; ++n) {
            lane[0].add(sampleAt(data, 2 * n));
            lane[1].add(sampleAt(data, 2 * n + 1));
        }
    } else if (channelCount == 2) {
        for (qint64 n = 0; n < frameCount; ++n) {
            const float l = sampleAt(data, 2 * n);
            const float r = sampleAt(data, 2 * n + 1);
            // A frame with a broken half is left out as a whole.
            if (!std::isfinite(l) || !std::isfinite(r))
                continue;
            const float v = m_monoMax ? (std::fabs(l) >= std::fabs(r) ? l : r) : (l + r) * 0.5f;
            lane[0].add(v);
        }
        lane[1] = lane[0];
    } else {
        for (qint64 n = 0; n < frameCount; ++n)
            lane[0].add(sampleAt(data, n * channelCount));
        lane[1] = lane[0];
    }

    float peakDb[2];
    for (int c = 0; c < 2; ++c) {
        peakDb[c] = linearToDb(lane[c].peak);
        m_tickPeakDb[c] = std::max(m_tickPeakDb[c], peakDb[c]);
        m_blockPeakDb[c] = peakDb[c];
        // A block without frames has no RMS value.
        if (frameCount > 0) {
            m_blockRmsDb[c] = linearToDb(lane[c].rms());
            m_tickRmsDb[c] = std::max(m_tickRmsDb[c], m_blockRmsDb[c]);
        }
    }

    if (m_source->isLufsEnabled() && m_loudness && frameCount > 0) {
        const qint64 samples = qint64(frameCount) * channelCount;
        const bool aligned = reinterpret_cast<quintptr>(data) % alignof(float) == 0;
        bool clean = aligned;
        // The loudness meter reads the first two channels; one NaN there would
        // stay in its filters for good.
        const int measured = std::min(channelCount, 2);
        for (qint64 n = 0; clean && n < frameCount; ++n)
            for (int c = 0; c < measured; ++c)
                if (!std::isfinite(sampleAt(data, n * channelCount + c)))
                    clean = false;
        if (clean) {
            m_loudness->process(reinterpret_cast<const float *>(data), channelCount, frameCount);
        } else {
            m_cleanBlock.resize(size_t(samples));
            for (qint64 i = 0; i < samples; ++i) {
                const float v = sampleAt(data, i);
                m_cleanBlock[size_t(i)] = std::isfinite(v) ? v : 0.0f;
            }
            m_loudness->process(m_cleanBlock.data(), channelCount, frameCount);
        }
    }

    detect(double(std::max(peakDb[0], peakDb[1])));

    m_lastBlockNs = m_clock->nowNs();
    // A meter that shows nothing and gets nothing has nothing to let fall.
    // While blocks come the timer is started again before it is due, after
    // half the idle time at most: one left to expire and re-armed would wake
    // the GUI thread between blocks, and a start per block costs more than
    // the block's analysis. When the blocks stop it fires early at most once
    // and re-arms itself for the last block's idle time.
    if (std::max(peakDb[0], peakDb[1]) > m_floorDb || aboveFloor()) {
        if (!m_idleTimer->isActive()
            || m_clock->elapsedMs(m_idleStartNs) >= std::max<qint64>(kTickMs, m_idleMs / 2)) {
            m_idleTimer->start(m_idleMs);
            m_idleStartNs = m_lastBlockNs;
        }
    }

    if (m_clock->elapsedMs(m_tickStartNs) < kTickMs)
        return;
    m_tickStartNs = m_clock->nowNs();
    displayTick();
}

void MeterAnalysis::meterBlockSlot(const QByteArray &pcmBuf, int channelCount, int frameCount,
                                   int quietFramesBefore)
{
    if (quietFramesBefore > 0 && m_source->isLufsEnabled() && m_loudness && channelCount > 0
        && channelCount <= 8) {
        // More than the short-term window changes nothing.
        qint64 left = std::min<qint64>(quietFramesBefore, qint64(std::max(m_loudnessRate, 1)) * 4);
        constexpr int kChunk = 4096;
        m_silence.resize(size_t(kChunk) * size_t(channelCount), 0.0f);
        while (left > 0) {
            const int frames = int(std::min<qint64>(left, kChunk));
            m_loudness->process(m_silence.data(), channelCount, frames);
            left -= frames;
        }
    }
    if (quietFramesBefore > 0) {
        // The shown levels go where the display ticks of the left-out stretch
        // would have taken them: towards the level of its first block.
        // A tick comes with the first block 50 ms after the last tick, so a
        // tick spans whole blocks.
        const qint64 sinceMs = m_clock->elapsedMs(m_lastBlockNs);
        const double blocks = double(quietFramesBefore) / double(std::max(frameCount, 1));
        const double blockMs = std::max(double(sinceMs) / std::max(blocks, 1.0), 0.1);
        const double blocksPerTick = std::ceil(double(kTickMs) / blockMs - 1e-6);
        const qint64 ticks = std::min<qint64>(qint64(blocks / blocksPerTick), 400);
        const float rmsKeep = std::pow(1.0f - m_rmsFall, float(ticks));
        const float peakKeep = std::pow(1.0f - m_peakFall, float(ticks));
        const bool holdsOver = sinceMs > m_peakHoldMs;
        for (int c = 0; c < 2; ++c) {
            if (m_rmsDb[c] > m_blockRmsDb[c])
                m_rmsDb[c] = m_blockRmsDb[c] + rmsKeep * (m_rmsDb[c] - m_blockRmsDb[c]);
            if (m_peakDb[c] > m_blockPeakDb[c])
                m_peakDb[c] = m_blockPeakDb[c] + peakKeep * (m_peakDb[c] - m_blockPeakDb[c]);
            if (holdsOver) {
                m_holdDb[c] = m_peakDb[c];
                m_holdFalling[c] = false;
            }
        }
        publish();
    }
    updateVUMeterSlot(pcmBuf, channelCount, frameCount);
}

void MeterAnalysis::detect(double blockPeakDb)
{
    const qint64 now = m_clock->nowNs();
    const LevelSource &source = *m_source;
    if (blockPeakDb > source.signalThresholdDb()) {
        if (!m_signalTiming) {
            m_signalTiming = true;
            m_signalStartNs = now;
        } else if (double(m_clock->elapsedMs(m_signalStartNs))
            >= source.signalDurationSeconds() * 1000.0) {
            if (m_lastDetection != 1) {
                m_lastDetection = 1;
                m_source->reportSignal();
            }
            m_signalStartNs = now;
        }
        m_silenceTiming = false;
    } else {
        m_signalTiming = false;
    }

    if (blockPeakDb < source.silenceThresholdDb()) {
        if (!m_silenceTiming) {
            m_silenceTiming = true;
            m_silenceStartNs = now;
        } else if (double(m_clock->elapsedMs(m_silenceStartNs))
            >= source.silenceDurationSeconds() * 1000.0) {
            if (m_lastDetection != 2) {
                m_lastDetection = 2;
                m_source->reportSilence();
            }
            m_silenceStartNs = now;
        }
        m_signalTiming = false;
    } else {
        m_silenceTiming = false;
    }
}

void MeterAnalysis::displayTick()
{
    float tickPeak[2];
    float tickRms[2];
    for (int c = 0; c < 2; ++c) {
        tickPeak[c] = m_tickPeakDb[c];
        tickRms[c] = m_tickRmsDb[c];
        m_tickPeakDb[c] = kEmptyTickDb;
        m_tickRmsDb[c] = kEmptyTickDb;
    }

    for (int c = 0; c < 2; ++c) {
        // Rise at once, fall smoothed.
        m_rmsDb[c] = tickRms[c] > m_rmsDb[c]
            ? tickRms[c]
            : m_rmsFall * tickRms[c] + (1.0f - m_rmsFall) * m_rmsDb[c];
        m_peakDb[c] = tickPeak[c] > m_peakDb[c]
            ? tickPeak[c]
            : m_peakFall * tickPeak[c] + (1.0f - m_peakFall) * m_peakDb[c];

        if (tickPeak[c] >= m_holdDb[c]) {
            m_holdDb[c] = tickPeak[c];
            m_holdFalling[c] = false;
            m_holdFall[c] = 0.0f;
            m_holdSinceNs[c] = m_clock->nowNs();
            armOnce(m_holdTimer[c], m_peakHoldMs);
        } else if (m_holdFalling[c]) {
            m_holdFall[c] += m_holdFallStep;
            m_holdDb[c] -= m_holdFall[c];
            if (m_holdDb[c] < m_floorDb) {
                m_holdDb[c] = m_floorDb;
                m_holdFalling[c] = false;
            }
        }
    }

    if (m_falloffTimer->isActive() && (m_peakDb[0] >= m_floorDb || m_peakDb[1] >= m_floorDb))
        m_falloffTimer->stop();

    const bool loudness = m_source->isLufsEnabled() && m_loudness;
    if (loudness) {
        m_momentaryLufs = m_loudness->momentaryLoudness();
        m_shortTermLufs = m_loudness->shortTermLoudness();
    }
    publish();
    if (loudness)
        m_source->reportLoudness(m_shortTermLufs);
    m_source->reportTick();
}

void MeterAnalysis::armOnce(TickTimer *timer, int ms)
{
    if (!timer->isActive())
        timer->start(ms);
}

bool MeterAnalysis::rearmIfEarly(TickTimer *timer, qint64 sinceNs, int ms)
{
    const qint64 leftNs = qint64(ms) * 1000000 - (m_clock->nowNs() - sinceNs);
    if (leftNs <= 0)
        return false;
    timer->start(int((leftNs + 999999) / 1000000));
    return true;
}

void MeterAnalysis::holdTimeout(int channel)
{
    // A newer hold value came while the timer ran: it stays its full time.
    if (rearmIfEarly(m_holdTimer[channel], m_holdSinceNs[channel], m_peakHoldMs))
        return;
    m_holdFalling[channel] = true;
}

void MeterAnalysis::idleTimeout()
{
    // Blocks kept coming while the timer ran: the idle time counts from the last.
    if (rearmIfEarly(m_idleTimer, m_lastBlockNs, m_idleMs))
        return;
    if (aboveFloor())
        m_falloffTimer->start(kFalloffMs);
}

bool MeterAnalysis::aboveFloor() const
{
    for (int c = 0; c < 2; ++c) {
        if (m_peakDb[c] > m_floorDb || m_rmsDb[c] > m_floorDb || m_holdDb[c] > m_floorDb)
            return true;
    }
    return false;
}

void MeterAnalysis::falloffStep()
{
    for (int c = 0; c < 2; ++c) {
        m_rmsDb[c] -= kFalloffStepDb;
        m_peakDb[c] -= kFalloffStepDb;
        m_holdDb[c] = m_peakDb[c];
    }
    publish();
    m_source->reportFalloff();
    if (m_peakDb[0] <= m_floorDb && m_peakDb[1] <= m_floorDb)
        m_falloffTimer->stop();
}
