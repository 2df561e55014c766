#include "audio/APSignalSinkNode.h"

#include <QMetaMethod>

#include <algorithm>
#include <cmath>
#include <cstring>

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
    m_pcmBuf.resize(qsizetype(m_nodeParams.inFrameCount) * m_inputPorts[0].channelCount * 4);
    return NoError;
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
    bool toMeters = false;
    if (isSignalConnected(meterSignal)) {
        const float *samples = in.channelBuffers[0];
        float peak = 0.0f;
        for (qsizetype i = 0; i < qsizetype(c) * n; ++i)
            peak = std::max(peak, std::fabs(samples[i]));
        const bool quiet = peak < kQuietPeak;
        const int keepAlive = int(kQuietMeterSeconds / qMax(m_nodeParams.blockDuration, 1.0e-4f)) * n;
        toMeters = !quiet || !m_meterQuiet || m_quietFramesSkipped + n > keepAlive;
        m_meterQuiet = quiet;
        if (!toMeters)
            m_quietFramesSkipped += n;
    }
    const bool toListeners = isSignalConnected(listenerSignal);
    if (!toMeters && !toListeners)
        return;

    // A queued receiver may still hold the previous block: take storage of our
    // own before writing, so its copy stays untouched. Fresh storage rather
    // than a detach, which would first copy the old block only to overwrite it.
    if (!m_pcmBuf.isDetached())
        m_pcmBuf = QByteArray(m_pcmBuf.size(), Qt::Uninitialized);
    char *dst = m_pcmBuf.data();
    std::memcpy(dst, in.channelBuffers[0], size_t(bytes));
    if (toListeners)
        emit newAudioDataAvailableSignal(m_pcmBuf, c, n);
    if (toMeters) {
        const int skipped = m_quietFramesSkipped;
        m_quietFramesSkipped = 0;
        emit meterBlockSignal(m_pcmBuf, c, n, skipped);
    }
}
