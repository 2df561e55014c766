#include "audio/APWatchdogNode.h"

#include "foundation/FiniteSamples.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
// One monotonic clock for every watchdog, so that the next graph's can go on
// from the timeline of the one before.
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Float rounding of a block's length must not cost a block.
constexpr double kSlackMs = 1e-6;
} // namespace

APWatchdogNode::APWatchdogNode() : APBaseNode(1, 1)
{
    logCreated();
    m_starveTimer = new QTimer(this);
    m_starveTimer->setSingleShot(true);
    m_starveTimer->setTimerType(Qt::PreciseTimer);
    connect(m_starveTimer, &QTimer::timeout, this, &APWatchdogNode::starveSlot);
    m_selfClockTimer = new QTimer(this);
    m_selfClockTimer->setSingleShot(false);
    m_selfClockTimer->setTimerType(Qt::PreciseTimer);
    connect(m_selfClockTimer, &QTimer::timeout, this, &APWatchdogNode::selfClockSlot);
    m_lastBlockMs = now();
    m_lastNonSilentMs = m_lastBlockMs;
    setTimelineEnd(double(m_lastBlockMs));
}

APWatchdogNode::~APWatchdogNode()
{
    logDeleted();
    if (m_started.exchange(false) && thread() == QThread::currentThread()) {
        m_starveTimer->stop();
        m_selfClockTimer->stop();
    }
    waitWhileProcessing();
}

void APWatchdogNode::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
    m_lastBlockMs = now();
    m_lastNonSilentMs = m_lastBlockMs;
    setTimelineEnd(double(m_lastBlockMs));
}

qint64 APWatchdogNode::now() const
{
    return m_clock ? m_clock() : steadyMs();
}

void APWatchdogNode::setTimelineEnd(double endMs)
{
    m_timelineEnd = endMs;
    m_timelineEndMs.store(qint64(std::floor(endMs)), std::memory_order_relaxed);
}

void APWatchdogNode::continueTimeline(qint64 endMs)
{
    if (endMs >= 0)
        m_continueFromMs.store(endMs);
}

void APWatchdogNode::takeContinuation()
{
    const qint64 endMs = m_continueFromMs.exchange(-1);
    const qint64 t = now();
    if (endMs < 0 || endMs > t || t - endMs > kMaxContinuationMs)
        return;
    setTimelineEnd(double(endMs));
    m_continuing = true;
}

double APWatchdogNode::blockMs() const
{
    // From frames and rate where known: exact, where the float duration is not.
    if (m_nodeParams.outSampleRate > 0 && m_nodeParams.outFrameCount > 0)
        return double(m_nodeParams.outFrameCount) * 1000.0 / double(m_nodeParams.outSampleRate);
    return double(m_nodeParams.blockDuration) * 1000.0;
}

void APWatchdogNode::fillUpTo(double untilMs)
{
    const double block = blockMs();
    if (block <= 0.0)
        return;
    while (m_timelineEnd + block <= untilMs + kSlackMs) {
        writeNoise();
        setTimelineEnd(m_timelineEnd + block);
        emit outSignal(this, 0);
    }
}

int APWatchdogNode::selfClockPeriodMs(float blockDuration)
{
    const int period = int(blockDuration * 1000.0f);
    return period > 0 ? period : 10;
}

void APWatchdogNode::applyStartedStateOnOwnThread()
{
    if (thread() == QThread::currentThread()) {
        applyStartedState();
        return;
    }
    publish();
    // A named slot carries nothing but the node across the threads: the state
    // to apply is m_started, read there, so the last start or stop wins.
    QMetaObject::invokeMethod(this, "applyStartedState", Qt::QueuedConnection);
}

void APWatchdogNode::applyStartedState()
{
    ProcessingScope scope(this);
    m_starveTimer->stop();
    m_selfClockTimer->stop();
    if (m_started.load())
        m_starveTimer->start(int(kTimeoutMs));
}

void APWatchdogNode::start()
{
    if (m_started.exchange(true))
        return;
    applyStartedStateOnOwnThread();
}

void APWatchdogNode::stop()
{
    if (!m_started.exchange(false))
        return;
    applyStartedStateOnOwnThread();
}

bool APWatchdogNode::isStarted() const
{
    return m_started.load();
}

void APWatchdogNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    m_outputPorts[0].channelBuffers = m_inputPorts[0].channelBuffers;
    refreshDownstream(0);
}

APBaseNode::ErrorCode APWatchdogNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                     int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = m_inputPorts[0].channelCount;
    out.channelBuffers = m_inputPorts[0].channelBuffers;
    m_heldBlock.assign(std::size_t(qMax(0, out.channelCount)),
        std::vector<float>(std::size_t(qMax(0, m_nodeParams.inFrameCount)), 0.0f));
    return NoError;
}

void APWatchdogNode::writeNoise()
{
    const OutputPort &out = m_outputPorts[0];
    const int n = m_nodeParams.outFrameCount;
    const int channels = qMin(int(out.channelBuffers.size()), out.channelCount);
    // xorshift32: uniform 15-bit values without a lock or allocation, four
    // samples at a time from four generators (this runs on every block of a
    // silent input).
    const auto next = [](quint32 &state) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (float(state & 0x7fffu) * 2.0f / 32767.0f - 1.0f) * kNoiseAmplitude;
    };
    for (int k = 0; k < channels; ++k) {
        float *samples = out.channelBuffers[k];
        int i = 0;
        for (; i + 4 <= n; i += 4)
            for (int lane = 0; lane < 4; ++lane)
                samples[i + lane] = next(m_noiseState[lane]);
        for (; i < n; ++i)
            samples[i] = next(m_noiseState[0]);
    }
}

void APWatchdogNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    takeContinuation();
    const qint64 t = now();
    m_lastBlockMs = t;
    if (m_selfClockTimer->isActive()) {
        m_selfClockTimer->stop();
        qDebug() << "self-clocking stopped";
    }
    // Armed once, not per block: the time-out checks when the last block came.
    if (!m_starveTimer->isActive())
        m_starveTimer->start(int(kTimeoutMs));

    const InputPort &in = m_inputPorts[0];
    const int channels = qMin(int(in.channelBuffers.size()), in.channelCount);
    const int n = m_nodeParams.inFrameCount;
    // The first block of a graph built anew holds the last block's length
    // before now; a whole block or more missing before it is filled first,
    // the block itself kept aside meanwhile.
    const double block = blockMs();
    const bool holds = int(m_heldBlock.size()) >= channels
        && (channels == 0 || int(m_heldBlock[0].size()) >= n);
    const bool continuing = std::exchange(m_continuing, false);
    if (continuing && block > 0.0 && holds && n > 0
        && m_timelineEnd + 2.0 * block <= double(t) + kSlackMs) {
        for (int k = 0; k < channels; ++k)
            std::memcpy(m_heldBlock[std::size_t(k)].data(), in.channelBuffers[k],
                std::size_t(n) * sizeof(float));
        // To the nearest block: a part of one lost at every rebuild adds up.
        fillUpTo(double(t) - block / 2.0);
        for (int k = 0; k < channels; ++k)
            std::memcpy(in.channelBuffers[k], m_heldBlock[std::size_t(k)].data(),
                std::size_t(n) * sizeof(float));
    }
    setTimelineEnd(std::max(m_timelineEnd, double(t)));
    for (int k = 0; k < channels; ++k) {
        if (!FiniteSamples::isDigitalSilence(in.channelBuffers[k], size_t(qMax(0, n)))) {
            m_lastNonSilentMs = t;
            emit outSignal(this, 0);
            return;
        }
    }
    if (t - m_lastNonSilentMs >= kTimeoutMs)
        writeNoise();
    emit outSignal(this, 0);
}

void APWatchdogNode::starveSlot()
{
    ProcessingScope scope(this);
    const qint64 since = now() - m_lastBlockMs;
    if (since < kTimeoutMs) {
        m_starveTimer->start(int(kTimeoutMs - since));
        return;
    }
    // The whole wait is filled, not only from now on.
    takeContinuation();
    m_continuing = false;
    fillUpTo(double(now()));
    m_selfClockTimer->start(selfClockPeriodMs(m_nodeParams.blockDuration));
    qDebug() << "self-clocking started";
}

void APWatchdogNode::selfClockSlot()
{
    ProcessingScope scope(this);
    const qint64 t = now();
    if (t - m_lastBlockMs < kTimeoutMs) {
        m_selfClockTimer->stop();
        return;
    }
    // On the wall clock's pace, not the timer's: a late or truncated period
    // costs no block.
    takeContinuation();
    m_continuing = false;
    fillUpTo(double(t));
}
