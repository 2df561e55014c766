#include "VUMeterWidget.h"

#include "VUMeterStrips.h"
#include "WidgetClock.h"
#include "WidgetTimer.h"
#include "audio/Decibel.h"
#include "audio/LevelSource.h"
#include "effects/LoudnessMeter.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

QList<VUMeterWidget *> VUMeterWidget::s_meters;
int VUMeterWidget::s_drawingMode = 1;

namespace {

constexpr int kTickMs = 50;
constexpr int kFalloffMs = 50;
constexpr float kFalloffStepDb = 5.0f;
constexpr float kRepaintStepDb = 0.05f;
constexpr float kEmptyTickDb = -200.0f;

int nearest(float x)
{
    return int(std::lround(x));
}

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

VUMeterWidget::VUMeterWidget(QWidget *parent, WidgetClock *clock)
    : QWidget(parent)
    , m_clock(clock ? clock : WidgetClock::system())
    , m_rmsLow(0, 128, 0)
    , m_rmsMid(QColor(255, 165, 0).darker(160))
    , m_rmsHigh(128, 0, 0)
    , m_peakLow(QColor(0, 255, 0).darker(140))
    , m_peakMid(255, 165, 0)
    , m_peakHigh(255, 0, 0)
    , m_strips(std::make_unique<VUMeterStrips>())
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_source = new LevelSource(this);
    connect(m_source, &LevelSource::detectionReset, this, &VUMeterWidget::resetSignalDetection);

    for (int c = 0; c < 2; ++c) {
        m_rmsDb[c] = m_floorDb;
        m_peakDb[c] = m_floorDb;
        m_holdDb[c] = m_floorDb;
        m_holdTimer[c] = m_clock->createTimer(true, this);
        connect(m_holdTimer[c], &WidgetTimer::timeout, this, [this, c] { holdTimeout(c); });
    }
    m_idleTimer = m_clock->createTimer(true, this);
    m_falloffTimer = m_clock->createTimer(false, this);
    connect(m_idleTimer, &WidgetTimer::timeout, this, &VUMeterWidget::idleTimeout);
    connect(m_falloffTimer, &WidgetTimer::timeout, this, &VUMeterWidget::falloffStep);

    s_meters.append(this);
    m_tickStartNs = m_clock->nowNs();
    publish();
}

void VUMeterWidget::publish()
{
    LevelSource::Levels levels;
    for (int c = 0; c < 2; ++c) {
        levels.rmsDb[c] = m_rmsDb[c];
        levels.peakDb[c] = m_peakDb[c];
        levels.holdDb[c] = m_holdDb[c];
    }
    levels.momentaryLufs = m_momentaryLufs;
    levels.shortTermLufs = m_shortTermLufs;
    m_source->publish(levels);
}

VUMeterWidget::~VUMeterWidget()
{
    s_meters.removeOne(this);
}

// ---- Configuration ---------------------------------------------------------------------------

void VUMeterWidget::setMeterStyle(int style)
{
    m_style = style;
    float width = 0.0f;
    switch (style) {
    case MonoWithScale:
        width = m_barWidth + 24.0f;
        break;
    case MonoBarOnly:
        width = m_barWidth;
        break;
    case StereoWithScale:
        width = 2.0f * m_barWidth + 24.0f;
        break;
    case StereoBarsOnly:
        width = 2.0f * m_barWidth + 4.0f;
        break;
    default:
        setLastError(ORVIX_METHOD + QStringLiteral("Illegal meter style selected"), 1, LOG_WARNING);
        return;
    }
    setFixedWidth(int(width));
}

void VUMeterWidget::setBarWidth(float width)
{
    m_barWidth = std::max(width, 1.0f);
    m_scaleValid = false;
    setMeterStyle(m_style);
    update();
}

void VUMeterWidget::setScaleSide(int side)
{
    m_scaleSide = side;
}

void VUMeterWidget::setMonoMaxMode(bool on)
{
    m_monoMax = on;
}

void VUMeterWidget::setFloorDb(float floorDb)
{
    m_floorDb = floorDb;
    for (int c = 0; c < 2; ++c) {
        m_rmsDb[c] = floorDb;
        m_peakDb[c] = floorDb;
        m_holdDb[c] = floorDb;
    }
    publish();
}

void VUMeterWidget::setRmsFallCoefficient(float coefficient)
{
    m_rmsFall = coefficient;
}

void VUMeterWidget::setPeakFallCoefficient(float coefficient)
{
    m_peakFall = coefficient;
}

void VUMeterWidget::setSignalThresholdDb(double db)
{
    m_source->setSignalThresholdDb(db);
}

void VUMeterWidget::setSilenceThresholdDb(double db)
{
    m_source->setSilenceThresholdDb(db);
}

void VUMeterWidget::setSignalDurationSeconds(double seconds)
{
    m_source->setSignalDurationSeconds(seconds);
}

void VUMeterWidget::setSilenceDurationSeconds(double seconds)
{
    m_source->setSilenceDurationSeconds(seconds);
}

void VUMeterWidget::setLufsEnabled(bool on)
{
    m_source->setLufsEnabled(on);
}

bool VUMeterWidget::isLufsEnabled() const
{
    return m_source->isLufsEnabled();
}

void VUMeterWidget::resetSignalDetection()
{
    m_lastDetection = 0;
    m_signalTiming = false;
    m_silenceTiming = false;
}

void VUMeterWidget::setLoudnessSampleRate(int sampleRate)
{
    if (!m_loudness)
        m_loudness = std::make_unique<LoudnessMeter>();
    m_loudness->setSampleRate(sampleRate);
    m_loudnessRate = sampleRate;
    m_momentaryLufs = LoudnessMeter::kFloorLufs;
    m_shortTermLufs = LoudnessMeter::kFloorLufs;
    publish();
}

void VUMeterWidget::setBackgroundColor(const QColor &color)
{
    m_background = color;
    m_backgroundSet = true;
    update();
}

void VUMeterWidget::setRmsLowColor(const QColor &color)
{
    m_rmsLow = color;
    update();
}

void VUMeterWidget::setRmsMidColor(const QColor &color)
{
    m_rmsMid = color;
    update();
}

void VUMeterWidget::setRmsHighColor(const QColor &color)
{
    m_rmsHigh = color;
    update();
}

void VUMeterWidget::setPeakLowColor(const QColor &color)
{
    m_peakLow = color;
    update();
}

void VUMeterWidget::setPeakMidColor(const QColor &color)
{
    m_peakMid = color;
    update();
}

void VUMeterWidget::setPeakHighColor(const QColor &color)
{
    m_peakHigh = color;
    update();
}

void VUMeterWidget::startFalloff()
{
    m_falloffTimer->start(kFalloffMs);
}

QString VUMeterWidget::lufsText(float lufs)
{
    // NaN reads as no value too.
    if (!(lufs > LoudnessMeter::kFloorLufs))
        return QStringLiteral("--- LUFS");
    return QString::number(lufs, 'f', 1) + QStringLiteral(" LUFS");
}

void VUMeterWidget::setSegmentedBars(int mode)
{
    if (mode == s_drawingMode)
        return;
    s_drawingMode = mode;
    for (VUMeterWidget *meter : std::as_const(s_meters))
        meter->update();
}

int VUMeterWidget::segmentedBars()
{
    return s_drawingMode;
}

QList<VUMeterWidget *> VUMeterWidget::meters()
{
    return s_meters;
}

// ---- Measurement -----------------------------------------------------------------------------

void VUMeterWidget::updateVUMeterSlot(const QByteArray &pcmBuf, int channelCount, int frameCount)
{
    // A block that does not hold what it claims is dropped whole: nothing past
    // the buffer is read.
    if (channelCount <= 0 || frameCount < 0
        || qint64(frameCount) * channelCount > qint64(pcmBuf.size()) / qint64(sizeof(float)))
        return;

    const char *data = pcmBuf.constData();
    Lane lane[2];
    const bool stereoLanes
        = channelCount == 2 && m_style != MonoWithScale && m_style != MonoBarOnly;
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

void VUMeterWidget::meterBlockSlot(const QByteArray &pcmBuf, int channelCount, int frameCount,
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

void VUMeterWidget::detect(double blockPeakDb)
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
                emit signalDetected();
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
                emit silenceDetected();
                m_source->reportSilence();
            }
            m_silenceStartNs = now;
        }
        m_signalTiming = false;
    } else {
        m_silenceTiming = false;
    }
}

void VUMeterWidget::displayTick()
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
    if (loudness) {
        emit lufsUpdated(m_shortTermLufs);
        m_source->reportLoudness(m_shortTermLufs);
    }

    if (!isVisible())
        return;
    if (!m_paintedValid) {
        update();
        return;
    }
    // Only the rows of the bar that moved are painted again; the scale, the
    // other bar and the rest of this one stay as they are.
    const Painted now = paintedValues();
    for (int c = 0; c < 2; ++c) {
        if (!channelMoved(now, c))
            continue;
        if (barRect(c).isEmpty()) {
            update();
            continue;
        }
        // A move within a row changes no pixel: the bar already shows it.
        const QRect changed = changedPart(now, c);
        if (changed.isEmpty())
            markPainted(now, c);
        else
            update(changed);
    }
}

void VUMeterWidget::armOnce(WidgetTimer *timer, int ms)
{
    if (!timer->isActive())
        timer->start(ms);
}

bool VUMeterWidget::rearmIfEarly(WidgetTimer *timer, qint64 sinceNs, int ms)
{
    const qint64 leftNs = qint64(ms) * 1000000 - (m_clock->nowNs() - sinceNs);
    if (leftNs <= 0)
        return false;
    timer->start(int((leftNs + 999999) / 1000000));
    return true;
}

void VUMeterWidget::holdTimeout(int channel)
{
    // A newer hold value came while the timer ran: it stays its full time.
    if (rearmIfEarly(m_holdTimer[channel], m_holdSinceNs[channel], m_peakHoldMs))
        return;
    m_holdFalling[channel] = true;
}

void VUMeterWidget::idleTimeout()
{
    // Blocks kept coming while the timer ran: the idle time counts from the last.
    if (rearmIfEarly(m_idleTimer, m_lastBlockNs, m_idleMs))
        return;
    if (aboveFloor())
        m_falloffTimer->start(kFalloffMs);
}

bool VUMeterWidget::aboveFloor() const
{
    for (int c = 0; c < 2; ++c) {
        if (m_peakDb[c] > m_floorDb || m_rmsDb[c] > m_floorDb || m_holdDb[c] > m_floorDb)
            return true;
    }
    return false;
}

void VUMeterWidget::falloffStep()
{
    for (int c = 0; c < 2; ++c) {
        m_rmsDb[c] -= kFalloffStepDb;
        m_peakDb[c] -= kFalloffStepDb;
        m_holdDb[c] = m_peakDb[c];
    }
    publish();
    update();
    if (m_peakDb[0] <= m_floorDb && m_peakDb[1] <= m_floorDb)
        m_falloffTimer->stop();
}

// ---- Drawing ---------------------------------------------------------------------------------

VUMeterWidget::Painted VUMeterWidget::paintedValues() const
{
    // Written so that a floor at or above 0 dB cannot make an inverted clamp.
    auto clampDb = [this](float v) { return std::max(m_floorDb, std::min(v, 0.0f)); };
    Painted v;
    for (int c = 0; c < 2; ++c) {
        v.rms[c] = clampDb(m_rmsDb[c]);
        v.peak[c] = clampDb(m_peakDb[c]);
        v.hold[c] = std::max(clampDb(m_holdDb[c]), v.peak[c]);
    }
    return v;
}

void VUMeterWidget::markPainted(const Painted &now, int c)
{
    m_painted.rms[c] = now.rms[c];
    m_painted.peak[c] = now.peak[c];
    m_painted.hold[c] = now.hold[c];
}

int VUMeterWidget::litRows(float level) const
{
    if (!hasUsableScale() || !(level > m_floorDb))
        return 0;
    return nearest((level - m_floorDb) * (float(height()) / -m_floorDb));
}

QRect VUMeterWidget::changedPart(const Painted &now, int c) const
{
    const QRect bar = barRect(c);
    if (!hasUsableScale())
        return bar;
    // Rows counted up from the bar's bottom. A segment spans four rows and
    // the hold marker sits up to six below its level, so each band takes a
    // margin that covers either drawing mode.
    constexpr int kMargin = 6;
    int low = std::numeric_limits<int>::max();
    int high = std::numeric_limits<int>::min();
    auto band = [&](float before, float after) {
        const int a = litRows(before);
        const int b = litRows(after);
        if (a == b)
            return;
        low = std::min({ low, a, b });
        high = std::max({ high, a, b });
    };
    band(m_painted.rms[c], now.rms[c]);
    band(m_painted.peak[c], now.peak[c]);
    band(m_painted.hold[c], now.hold[c]);
    if (low > high)
        return {};
    const int bottom = height() - 1;
    const int top = std::max(0, bottom - high - kMargin);
    const int last = std::min(bottom, bottom - low + kMargin);
    // The flat hold marker's lines run one column past the bar.
    return QRect(bar.left(), top, bar.width() + 1, last - top + 1) & rect();
}

bool VUMeterWidget::channelMoved(const Painted &now, int c) const
{
    return std::fabs(now.rms[c] - m_painted.rms[c]) > kRepaintStepDb
        || std::fabs(now.peak[c] - m_painted.peak[c]) > kRepaintStepDb
        || std::fabs(now.hold[c] - m_painted.hold[c]) > kRepaintStepDb;
}

bool VUMeterWidget::needsRepaint() const
{
    if (!m_paintedValid)
        return true;
    const Painted now = paintedValues();
    return channelMoved(now, 0) || channelMoved(now, 1);
}

QRect VUMeterWidget::barRect(int channel) const
{
    const int bw = int(m_barWidth);
    const QRect left(0, 0, bw, height());
    const QRect right(width() - bw, 0, bw, height());
    switch (m_style) {
    case StereoWithScale:
    case StereoBarsOnly:
        return channel == 0 ? left : right;
    case MonoWithScale:
        // Both channels hold the mono values and share the one bar.
        return m_scaleSide == 0 ? right : (m_scaleSide == 1 ? left : QRect());
    case MonoBarOnly:
        return left;
    default:
        return QRect();
    }
}

bool VUMeterWidget::hasUsableScale() const
{
    // Pixels per dB is height / -floor: without height or below-zero floor
    // there is nothing to divide by.
    return width() > 0 && height() > 0 && std::isfinite(m_floorDb) && m_floorDb < 0.0f;
}

void VUMeterWidget::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QColor background = m_backgroundSet ? m_background : palette().color(QPalette::Window);
    const QRect dirty = event->rect();
    const QRegion &region = event->region();
    p.fillRect(dirty, background);
    m_dueRows = dirty;

    // A bar keeps its last painted values until a paint has covered every row
    // in which it looks different now; a paint of fewer rows (an expose, say)
    // asks for the rest, so the bar never stays half old.
    const Painted now = paintedValues();
    for (int c = 0; c < 2; ++c) {
        const QRect bar = barRect(c);
        bool covered = !m_paintedValid || bar.isEmpty();
        if (!covered && region.intersects(bar)) {
            const QRect changed = changedPart(now, c);
            covered = (QRegion(changed) - region).isEmpty();
            if (!covered)
                update(changed);
        }
        if (covered)
            markPainted(now, c);
    }
    m_paintedValid = true;
    if (!hasUsableScale())
        return;

    QColor trackFill;
    QColor trackBorder;
    const double luma
        = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    if (luma > 0.5) {
        trackFill = background.darker(118);
        trackBorder = background.darker(140);
    } else {
        trackFill = background.lighter(155);
        trackBorder = background.lighter(200);
    }
    const QColor textColor = isEnabled() ? QApplication::palette().color(QPalette::WindowText)
                                         : QColor(0x55, 0x55, 0x55);
    if (!isEnabled())
        p.setOpacity(0.35);
    if (s_drawingMode == 1)
        ensureStrips(p.opacity());

    const int w = width();
    const int bw = int(m_barWidth);
    auto left = [&] {
        if (QRect(0, 0, bw, height()).intersects(dirty))
            drawBar(p, 0, bw - 1, m_rmsDb[0], m_peakDb[0], m_holdDb[0], trackFill, trackBorder);
    };
    auto right = [&] {
        if (QRect(w - bw, 0, bw, height()).intersects(dirty))
            drawBar(
                p, w - bw, w - 1, m_rmsDb[1], m_peakDb[1], m_holdDb[1], trackFill, trackBorder);
    };
    switch (m_style) {
    case StereoWithScale:
    case StereoBarsOnly:
        left();
        right();
        break;
    case MonoWithScale:
        if (m_scaleSide == 0)
            right();
        else if (m_scaleSide == 1)
            left();
        break;
    case MonoBarOnly:
        left();
        break;
    default:
        break;
    }
    p.setOpacity(1.0);

    if (m_style == MonoWithScale || m_style == StereoWithScale) {
        ensureScalePixmap(textColor);
        // Only where the scale has ink and the paint is due: a moved bar does
        // not blend the whole pixmap again (Qt would spread that blend of the
        // meter's height over its thread pool at every repaint).
        const QRect part = m_scaleInk & dirty;
        if (!part.isEmpty()) {
            const qreal ratio = m_scale.devicePixelRatio();
            p.drawPixmap(QRectF(part), m_scale,
                QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio,
                    part.height() * ratio));
        }
    }
}

void VUMeterWidget::drawBar(QPainter &p, int first, int last, float rms, float peak, float hold,
    const QColor &trackFill, const QColor &trackBorder)
{
    // A stroked rectangle covers one pixel more than its size.
    const QRect track(first, 0, last - first, height() - 1);
    if (p.deviceTransform().type() <= QTransform::TxTranslate && track.width() > 1
        && track.height() > 1) {
        // Without scaling, a 1-px pen covers exactly the outer ring of device
        // pixels, once each: four fills without overlap give the same pixels
        // at any opacity and cost a fraction of the stroker's pass.
        p.fillRect(track, trackFill);
        const int bottom = track.height();
        p.fillRect(QRect(first, 0, last - first + 1, 1), trackBorder);
        p.fillRect(QRect(first, bottom, last - first + 1, 1), trackBorder);
        p.fillRect(QRect(first, 1, 1, bottom - 1), trackBorder);
        p.fillRect(QRect(last, 1, 1, bottom - 1), trackBorder);
    } else {
        p.setPen(QPen(trackBorder, 1));
        p.setBrush(trackFill);
        p.drawRect(track);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::NoBrush);
    }

    const float rmsC = std::max(m_floorDb, std::min(rms, 0.0f));
    const float peakC = std::max(m_floorDb, std::min(peak, 0.0f));
    const float holdU = hold < peakC ? peakC : std::min(hold, 0.0f);

    if (s_drawingMode == 1) {
        auto lit = [this](float level) {
            int g, m, h;
            zoneSplit(level, g, m, h);
            return g + m + h;
        };
        // The strips hold the painter's opacity already.
        const qreal opacity = p.opacity();
        p.setOpacity(1.0);
        // A paint of a few rows copies only the strip parts that reach them.
        const int top = m_dueRows.isValid() ? m_dueRows.top() : 0;
        const int bottom = m_dueRows.isValid() ? m_dueRows.bottom() : height() - 1;
        m_strips->draw(p, VUMeterStrips::Unlit, first, lit(0.0f), top, bottom);
        m_strips->draw(p, VUMeterStrips::Peak, first, lit(peakC), top, bottom);
        m_strips->draw(p, VUMeterStrips::Rms, first, lit(rmsC), top, bottom);
        p.setOpacity(opacity);
    } else {
        drawLevel(p, first, last, peakC, m_peakLow, m_peakMid, m_peakHigh);
        drawLevel(p, first, last, rmsC, m_rmsLow, m_rmsMid, m_rmsHigh);
    }
    drawHoldMarker(p, first, last, holdU);
}

void VUMeterWidget::zoneSplit(float level, int &g, int &m, int &h) const
{
    const float perDb = float(height()) / -m_floorDb;
    const float lowTop = std::min(m_yellowDb, level);
    g = lowTop > m_floorDb ? nearest((lowTop - m_floorDb) * perDb) : 0;
    m = level > m_yellowDb ? nearest((std::min(m_redDb, level) - m_floorDb) * perDb) - g : 0;
    h = level > m_redDb ? nearest((level - m_floorDb) * perDb) - g - m : 0;
}

void VUMeterWidget::drawLevel(QPainter &p, int first, int last, float level, const QColor &low,
    const QColor &mid, const QColor &high)
{
    int g, m, h;
    zoneSplit(level, g, m, h);
    const int bottom = height() - 1;
    const int cols = last - first + 1;
    if (g > 0)
        p.fillRect(QRect(first, bottom - g + 1, cols, g), low);
    if (m > 0)
        p.fillRect(QRect(first, bottom - g - m + 1, cols, m), mid);
    if (h > 0)
        p.fillRect(QRect(first, bottom - g - m - h + 1, cols, h), high);
}

void VUMeterWidget::ensureStrips(qreal opacity)
{
    VUMeterStrips::Key key;
    key.barWidth = int(m_barWidth);
    key.height = height();
    zoneSplit(0.0f, key.low, key.mid, key.high);
    const QColor colours[6] = { m_peakLow, m_peakMid, m_peakHigh, m_rmsLow, m_rmsMid, m_rmsHigh };
    std::copy(std::begin(colours), std::end(colours), key.colours);
    key.opacity = opacity;
    key.ratio = devicePixelRatioF();
    m_strips->prepare(key);
}

int VUMeterWidget::stripBuildCount() const
{
    return m_strips->buildCount();
}

void VUMeterWidget::drawHoldMarker(QPainter &p, int first, int last, float hold)
{
    const QColor color = hold > m_redDb ? m_peakHigh : (hold > m_yellowDb ? m_peakMid : m_peakLow);
    const float perDb = float(height()) / -m_floorDb;
    const int n = nearest(perDb * (hold - m_floorDb));
    const int bottom = height() - 1;
    const int cols = last - first + 1;
    if (s_drawingMode == 1) {
        if (n < 3)
            return;
        const int j = (n - 3) / 4;
        // The marker looks like the peak segment it sits on when their zones
        // agree (all but a boundary segment): a copy spares a gradient fill.
        const int zone = hold > m_redDb ? 2 : (hold > m_yellowDb ? 1 : 0);
        if (cols == int(m_barWidth) && m_strips->zoneOfSegment(j) == zone) {
            const qreal opacity = p.opacity();
            p.setOpacity(1.0);
            m_strips->drawSegment(p, VUMeterStrips::Peak, first, j);
            p.setOpacity(opacity);
            return;
        }
        p.fillRect(QRect(first, bottom - 4 * j - 2, cols, 3), VUMeterStrips::segmentBrush(color));
        return;
    }
    if (n <= 0)
        return;
    const int r = bottom - n;
    p.fillRect(QRect(first, r + 1, cols, 3), color);
    p.setPen(QPen(color.darker(170), 1));
    p.drawLine(first, r + 1, last + 1, r + 1);
    p.drawLine(first, r + 4, last + 1, r + 4);
    p.setPen(Qt::NoPen);
}

void VUMeterWidget::ensureScalePixmap(const QColor &textColor)
{
    const qreal ratio = devicePixelRatioF();
    const ScaleKey key { width(), height(), m_style, m_scaleSide, m_floorDb, isEnabled(),
        textColor.rgba(), ratio };
    if (m_scaleValid && key.width == m_scaleKey.width && key.height == m_scaleKey.height
        && key.style == m_scaleKey.style && key.side == m_scaleKey.side
        && key.enabled == m_scaleKey.enabled && key.text == m_scaleKey.text
        && qFuzzyCompare(key.floorDb, m_scaleKey.floorDb)
        && qFuzzyCompare(key.ratio, m_scaleKey.ratio))
        return;

    m_scale = QPixmap(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    m_scale.setDevicePixelRatio(ratio);
    m_scale.fill(Qt::transparent);
    {
        QPainter sp(&m_scale);
        drawScale(sp, textColor);
    }
    const QImage ink = m_scale.toImage().convertToFormat(QImage::Format_ARGB32);
    int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(ink.constScanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    m_scaleInk = right < 0 ? QRect()
                           : QRect(QPoint(int(std::floor(left / ratio)), int(std::floor(top / ratio))),
                               QPoint(int(std::ceil((right + 1) / ratio)) - 1,
                                   int(std::ceil((bottom + 1) / ratio)) - 1));
    m_scaleKey = key;
    m_scaleValid = true;
    ++m_scaleBuilds;
}

void VUMeterWidget::drawScale(QPainter &p, const QColor &textColor)
{
    if (m_floorDb > 0.0f)
        return;
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const QFontMetrics metrics = p.fontMetrics();
    const int lineHeight = metrics.height();
    const int w = width();
    const int h = height();
    const int bw = int(m_barWidth);
    const float floorDb = m_floorDb;
    p.setPen(textColor);

    // One label per 6 dB. The bound only matters for an absurd floor, whose
    // labels would otherwise keep the GUI thread busy for minutes.
    constexpr int kMaxLabels = 10000;
    for (int i = 0; i < kMaxLabels; ++i) {
        const float f = floorDb + 6.0f * float(i);
        if (f > 0.0f)
            break;
        const int y = h - int((f - floorDb) / -floorDb * float(h));
        const bool inner = f > floorDb && f < 0.0f;
        QString label;
        int baseline;
        if (f == 0.0f) {
            label = QStringLiteral("dB");
            baseline = y + lineHeight - 2;
        } else if (f == floorDb) {
            label = QString::number(int(f));
            baseline = y;
        } else {
            label = QString::number(int(f));
            baseline = y + lineHeight / 2 - 2;
        }
        const int advance = metrics.horizontalAdvance(label);
        int x;
        if (m_style == MonoWithScale && m_scaleSide == 0) {
            x = w - bw - 2 - advance;
            if (inner)
                p.drawLine(w - bw, y, w - bw + 2, y);
        } else if (m_style == MonoWithScale && m_scaleSide == 1) {
            x = bw + 3;
        } else if (m_style == StereoWithScale) {
            x = inner ? (w - advance) / 2 : w / 2 - advance / 2;
        } else {
            return;
        }
        p.drawText(x, baseline, label);
    }
}

void VUMeterWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
}
