#include "audio/APSignalSinkNode.h"

#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

APSignalSinkNode::APSignalSinkNode() : APBaseNode(1, 0)
{
    logCreated(QStringLiteral(":"));
}

APSignalSinkNode::~APSignalSinkNode()
{
    logDeleted();
    waitWhileProcessing();
}

void APSignalSinkNode::updateAudioChannelPointers()
{
    refreshInputPointers(ORVIX_METHOD);
}

APBaseNode::ErrorCode APSignalSinkNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                       int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Interleaved,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    m_inputPorts[0].interleaved = true;
    const qsizetype blockBytes
        = qsizetype(m_nodeParams.inFrameCount) * m_inputPorts[0].channelCount * 4;
    m_listenerBatchBlocks = 1;
    if (m_listenerBatchSeconds > 0.0 && m_nodeParams.inFrameCount > 0 && blockBytes > 0) {
        // Never past the span: a listener sizes its buffers for it.
        const long wanted = long(std::floor(m_listenerBatchSeconds * m_nodeParams.inSampleRate
                / m_nodeParams.inFrameCount + 1e-9));
        const long fits = long(kMaxListenerBatchBytes / blockBytes);
        m_listenerBatchBlocks = int(std::max(1L, std::min(wanted, fits)));
    }
    m_listenerBlocksGathered = 0;
    m_pcmBuf = QByteArray(blockBytes * m_listenerBatchBlocks, Qt::Uninitialized);
    return NoError;
}

void APSignalSinkNode::setListenerBatchSeconds(double seconds)
{
    m_listenerBatchSeconds = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
}

void APSignalSinkNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const InputPort &in = m_inputPorts[0];
    const int c = in.channelCount;
    const int n = m_nodeParams.inFrameCount;
    const qsizetype bytes = qsizetype(c) * n * 4;
    if (in.channelBuffers.isEmpty() || bytes > m_pcmBuf.size())
        return;

    static const QMetaMethod meterSignal = QMetaMethod::fromSignal(&APSignalSinkNode::meterBlockSignal);
    static const QMetaMethod listenerSignal
        = QMetaMethod::fromSignal(&APSignalSinkNode::newAudioDataAvailableSignal);
    const float *samples = in.channelBuffers[0];
    if (isSignalConnected(meterSignal))
        feedMeters(samples, c, n);
    else
        m_meterFrames = 0;

    if (!isSignalConnected(listenerSignal)) {
        m_listenerBlocksGathered = 0;
        return;
    }
    // A queued receiver may still hold the previous emission: take storage of
    // our own before writing, so its copy stays untouched. Fresh storage
    // rather than a detach, which would first copy the old blocks only to
    // overwrite them.
    if (m_listenerBlocksGathered == 0 && !m_pcmBuf.isDetached())
        m_pcmBuf = QByteArray(m_pcmBuf.size(), Qt::Uninitialized);
    std::memcpy(m_pcmBuf.data() + bytes * m_listenerBlocksGathered, samples, size_t(bytes));
    if (++m_listenerBlocksGathered < m_listenerBatchBlocks)
        return;
    m_listenerBlocksGathered = 0;
    emit newAudioDataAvailableSignal(m_pcmBuf, c, n * m_listenerBatchBlocks);
}

void APSignalSinkNode::handOutGathered()
{
    const int gathered = std::exchange(m_listenerBlocksGathered, 0);
    const int c = m_inputPorts.isEmpty() ? 0 : m_inputPorts[0].channelCount;
    const int n = m_nodeParams.inFrameCount;
    if (gathered <= 0 || c <= 0 || n <= 0)
        return;
    // A copy of its own length: a listener may size its work by the buffer.
    const qsizetype bytes = qsizetype(c) * n * 4 * gathered;
    if (bytes > m_pcmBuf.size())
        return;
    emit newAudioDataAvailableSignal(QByteArray(m_pcmBuf.constData(), bytes), c, n * gathered);
}

void APSignalSinkNode::feedMeters(const float *samples, int channels, int frames)
{
    // Eight independent lanes, so the compiler keeps them in vector
    // registers: this runs for every block, silent or not. A sample that is
    // not a number never wins a comparison, as before.
    const qsizetype count = qsizetype(channels) * frames;
    float lanes[8] = {};
    qsizetype i = 0;
    for (; i + 8 <= count; i += 8) {
        for (int k = 0; k < 8; ++k) {
            const float a = std::fabs(samples[i + k]);
            lanes[k] = a > lanes[k] ? a : lanes[k];
        }
    }
    for (; i < count; ++i) {
        const float a = std::fabs(samples[i]);
        lanes[0] = a > lanes[0] ? a : lanes[0];
    }
    float peak = 0.0f;
    for (const float lane : lanes)
        peak = std::max(peak, lane);
    const bool quiet = peak < kQuietPeak;
    const float blockSeconds = qMax(m_nodeParams.blockDuration, 1.0e-4f);
    const int keepAlive = int(kQuietMeterSeconds / blockSeconds) * frames;
    const bool leaveOut = quiet && m_meterQuiet && m_quietFramesSkipped + frames <= keepAlive;
    m_meterQuiet = quiet;
    if (leaveOut) {
        flushMeters(channels);
        m_quietFramesSkipped += frames;
        return;
    }
    // As many blocks as a meter's display tick spans: the meter ticks as
    // often as before, with a third of the events at 1024 frames.
    const int batch = qBound(1, int(std::ceil(kMeterBatchSeconds / blockSeconds - 1e-4f)), 8);
    const qsizetype capacity = qsizetype(batch) * frames * channels * 4;
    const qsizetype bytes = qsizetype(frames) * channels * 4;
    if (m_meterSlot >= 0
        && qsizetype(m_meterFrames) * channels * 4 + bytes > m_meterRing[size_t(m_meterSlot)].size())
        flushMeters(channels);
    if (m_meterFrames == 0 && !takeMeterSlot(capacity)) {
        // Every batch still waits for its meter (the GUI thread does not
        // answer): this one is left out, so that what waits stays bounded.
        m_meterFramesDropped += frames;
        return;
    }
    std::memcpy(m_meterRing[size_t(m_meterSlot)].data() + qsizetype(m_meterFrames) * channels * 4,
        samples, size_t(bytes));
    m_meterFrames += frames;
    // A quiet block goes at once: the stretch it starts may be left out.
    if (quiet || m_meterFrames >= batch * frames)
        flushMeters(channels);
}

bool APSignalSinkNode::takeMeterSlot(qsizetype capacity)
{
    // Storage a receiver may still read is never written again; a slot
    // whose batch every receiver has let go of is used again as it is.
    for (size_t k = 0; k < m_meterRing.size(); ++k) {
        QByteArray &slot = m_meterRing[k];
        if (slot.isNull() || (slot.isDetached() && slot.size() != capacity)) {
            slot = QByteArray(capacity, Qt::Uninitialized);
            m_meterSlot = int(k);
            return true;
        }
        if (slot.isDetached()) {
            m_meterSlot = int(k);
            return true;
        }
    }
    m_meterSlot = -1;
    return false;
}

void APSignalSinkNode::flushMeters(int channels)
{
    if (m_meterFrames == 0 || m_meterSlot < 0)
        return;
    const int frames = m_meterFrames;
    const int skipped = m_quietFramesSkipped;
    m_meterFrames = 0;
    m_quietFramesSkipped = 0;
    // A view of the slot's first frames: the receivers share the slot.
    const QByteArray &slot = m_meterRing[size_t(m_meterSlot)];
    m_meterSlot = -1;
    emit meterBlockSignal(slot, channels, frames, skipped);
}
