#include "audio/APWatchdogNode.h"

#include "foundation/FiniteSamples.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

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
    m_elapsed.start();
    m_lastBlockMs = now();
    m_lastNonSilentMs = m_lastBlockMs;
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
}

qint64 APWatchdogNode::now() const
{
    return m_clock ? m_clock() : m_elapsed.elapsed();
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
    writeNoise();
    emit outSignal(this, 0);
    m_selfClockTimer->start(selfClockPeriodMs(m_nodeParams.blockDuration));
    qDebug() << "self-clocking started";
}

void APWatchdogNode::selfClockSlot()
{
    ProcessingScope scope(this);
    if (now() - m_lastBlockMs < kTimeoutMs) {
        m_selfClockTimer->stop();
        return;
    }
    writeNoise();
    emit outSignal(this, 0);
}
