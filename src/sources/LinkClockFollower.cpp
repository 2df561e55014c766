#include "sources/LinkClockFollower.h"

#include "sources/PlanarSampleRing.h"

#include <QDebug>

#include <samplerate.h>

#include <algorithm>
#include <cmath>

namespace {

// Frames handed to the resampler per pull: small, so that little of the
// queue hides inside it where the fill cannot see it.
constexpr int kPullFrames = 128;
// The loop: the fill is smoothed over about a second (the sender's bytes
// come in bursts of tens of ms), then a PI term per second of error. About
// 20 s to take up a new rate; tuned against 0-40 ms delivery jitter.
constexpr double kFillSmoothingSeconds = 1.0;
constexpr double kProportionalGain = 0.1;
constexpr double kIntegralGain = 0.003;
// The correction changes by at most 50 ppm per second: a tenth of a cent.
constexpr double kSlewPerSecond = 50e-6;
constexpr double kMaxCorrection = LinkClockFollower::kMaxCorrectionPpm * 1e-6;

} // namespace

LinkClockFollower::LinkClockFollower(int channels, int sampleRate, int maxFrames)
    : m_channels(std::max(channels, 1))
    , m_rate(sampleRate)
    , m_maxFrames(std::max(maxFrames, 0))
{
    m_planar.assign(size_t(m_channels), std::vector<float>(kPullFrames, 0.0f));
    for (auto &channel : m_planar)
        m_planarPointers.push_back(channel.data());
    m_pulled.assign(size_t(kPullFrames) * size_t(m_channels), 0.0f);
    m_rendered.assign(size_t(std::max(m_maxFrames, 1)) * size_t(m_channels), 0.0f);
    if (m_rate <= 0)
        return;
    int error = 0;
    m_src = src_callback_new(
        &LinkClockFollower::pullThunk, SRC_SINC_FASTEST, m_channels, &error, this);
    if (!m_src)
        qWarning().noquote() << QStringLiteral("LinkClockFollower: No resampler: %1")
                                    .arg(QString::fromUtf8(src_strerror(error)));
}

LinkClockFollower::~LinkClockFollower()
{
    if (m_src)
        src_delete(m_src);
}

void LinkClockFollower::reset()
{
    if (m_src)
        src_reset(m_src);
    m_primed = false;
    m_smoothedFill = 0.0;
    m_playedSeconds = 0.0;
    m_target = -1.0;
    m_integral = 0.0;
    m_correction = 0.0;
    m_correctionPpm.store(0.0, std::memory_order_relaxed);
    m_targetFrames.store(-1, std::memory_order_relaxed);
}

long LinkClockFollower::pullThunk(void *self, float **data)
{
    return static_cast<LinkClockFollower *>(self)->pull(data);
}

long LinkClockFollower::pull(float **data)
{
    const int got = m_ring ? m_ring->read(m_planarPointers.data(), kPullFrames) : 0;
    for (int i = 0; i < got; ++i)
        for (int c = 0; c < m_channels; ++c)
            m_pulled[size_t(i) * size_t(m_channels) + size_t(c)] = m_planar[size_t(c)][size_t(i)];
    *data = m_pulled.data();
    return got;
}

int LinkClockFollower::render(PlanarSampleRing &ring, float *const *out, int n)
{
    n = std::min(n, m_maxFrames);
    if (!m_src || n <= 0)
        return 0;
    steer(ring, n);
    m_ring = &ring;
    // A ratio of output to input frames: above 1 plays the queue slower.
    const double ratio = 1.0 / (1.0 + m_correction);
    const long got = std::max(0L, src_callback_read(m_src, ratio, n, m_rendered.data()));
    m_ring = nullptr;
    for (long i = 0; i < got; ++i)
        for (int c = 0; c < m_channels; ++c)
            out[c][i] = m_rendered[size_t(i) * size_t(m_channels) + size_t(c)];
    // The resampler took the dry ring for the end of its input: it starts
    // afresh with the next bytes.
    if (got < n)
        src_reset(m_src);
    return int(got);
}

void LinkClockFollower::steer(PlanarSampleRing &ring, int n)
{
    const double dt = double(n) / m_rate;
    const int fill = ring.fill();
    if (!m_primed) {
        m_smoothedFill = fill;
        m_primed = true;
    } else {
        m_smoothedFill += (fill - m_smoothedFill) * std::min(1.0, dt / kFillSmoothingSeconds);
    }
    m_playedSeconds += dt;
    if (m_target < 0.0) {
        if (m_playedSeconds < kSettleSeconds)
            return;
        m_target = std::min(m_smoothedFill, kMaxTargetSeconds * m_rate);
        m_targetFrames.store(int(m_target), std::memory_order_relaxed);
        return;
    }
    // A dry queue is a stall, not a rate: the correction holds until bytes come.
    if (fill == 0)
        return;
    const double excess = fill - m_target;
    if (excess > kJumpSeconds * m_rate) {
        // Far more than the link's latency arrived at once: catching up at
        // the steering bound would take hours.
        ring.discard(int(excess));
        m_smoothedFill = m_target;
        m_jumps.fetch_add(1, std::memory_order_relaxed);
        qInfo().noquote() << QStringLiteral("APSrtSourceNode: %1 ms ahead of the link's latency, "
                                            "skipped to it")
                                 .arg(qint64(excess * 1000.0 / m_rate));
    }
    const double error = (m_smoothedFill - m_target) / m_rate;
    m_integral
        = std::clamp(m_integral + kIntegralGain * error * dt, -kMaxCorrection, kMaxCorrection);
    const double wanted
        = std::clamp(kProportionalGain * error + m_integral, -kMaxCorrection, kMaxCorrection);
    const double step = kSlewPerSecond * dt;
    m_correction = std::clamp(wanted, m_correction - step, m_correction + step);
    m_correctionPpm.store(m_correction * 1e6, std::memory_order_relaxed);
}
