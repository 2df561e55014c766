/*
 * Feeds one planar channel to both sides of a stereo output. Connecting accepts a source port with
 * exactly one channel, then sets up the output: in Copy mode both entries point at the input's
 * buffer, in Pan mode at two buffers allocated here. An accepted block is scaled into those two in
 * Pan mode, while Copy mode has nothing to compute; then outSignal goes out. setPan only stores
 * target gains, which the next processed block moves to.
 */
#include "audio/APMonoToStereoNode.h"

#include <cmath>

namespace {
constexpr double kQuarterPi = 0.7853981633974483;
}

APMonoToStereoNode::APMonoToStereoNode(Mode mode) : APBaseNode(1, 1), m_mode(mode == Pan ? Pan : Copy)
{
    logCreated();
}

APMonoToStereoNode::~APMonoToStereoNode()
{
    logDeleted();
    // Waits before freeing, because a block in flight writes into m_ownBuffers.
    waitWhileProcessing();
    freeBuffers(m_ownBuffers);
}

void APMonoToStereoNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    // Pan mode needs no update here: its output pointers are the node's own buffers and do not
    // follow the input.
    if (m_mode == Copy && !m_inputPorts[0].channelBuffers.isEmpty()) {
        float *shared = m_inputPorts[0].channelBuffers[0];
        m_outputPorts[0].channelBuffers = {shared, shared};
        // The output shares the input's buffer, so the node behind holds the
        // old pointer too.
        refreshDownstream(0);
    }
}

APBaseNode::ErrorCode APMonoToStereoNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                         int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    const OutputPort *srcPort = srcNode->getOutputPort(srcPortNum);
    if (srcPort->channelCount != 1 || srcPort->channelBuffers.size() != 1) {
        fail(ORVIX_METHOD, QStringLiteral("The source port must have only one channel"),
             BadChannelLayout);
        return BadChannelLayout;
    }
    linkSource(srcNode, srcPortNum, inPortNum);
    m_inputPorts[0].interleaved = false;
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = 2;
    if (m_mode == Pan) {
        freeBuffers(m_ownBuffers);
        m_ownBuffers = allocateBuffers(2, m_nodeParams.outFrameCount, true);
        out.channelBuffers = m_ownBuffers;
    } else {
        float *shared = m_inputPorts[0].channelBuffers[0];
        out.channelBuffers = {shared, shared};
    }
    return NoError;
}

void APMonoToStereoNode::setPan(float pan)
{
    // The angle's cosine and sine are the gains, so their squares add up to 1: pan -1 gives gains
    // 1 and 0, pan 0 about 0.707 each, pan 1 gives 0 and 1.
    const double a = double(pan + 1.0f) * kQuarterPi;
    m_targetLeftGain.store(float(std::cos(a)), std::memory_order_relaxed);
    m_targetRightGain.store(float(std::sin(a)), std::memory_order_relaxed);
}

void APMonoToStereoNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    if (m_mode == Pan && m_ownBuffers.size() == 2 && !m_inputPorts[0].channelBuffers.isEmpty()) {
        const float *in = m_inputPorts[0].channelBuffers[0];
        const int n = m_nodeParams.inFrameCount;
        const float l0 = m_leftGain;
        const float l1 = m_targetLeftGain.load(std::memory_order_relaxed);
        const float r0 = m_rightGain;
        const float r1 = m_targetRightGain.load(std::memory_order_relaxed);
        float *left = m_ownBuffers[0];
        float *right = m_ownBuffers[1];
        for (int f = 0; f < n; ++f) {
            // Ramps from the last block's gain: 0 to 1 over four frames gives 0, 0.25, 0.5, 0.75,
            // and the next block starts at 1.
            const float lg = l0 == l1 ? l0 : l0 + float(f) * ((l1 - l0) / float(n));
            const float rg = r0 == r1 ? r0 : r0 + float(f) * ((r1 - r0) / float(n));
            left[f] = lg * in[f];
            right[f] = rg * in[f];
        }
        m_leftGain = l1;
        m_rightGain = r1;
    }
    emit outSignal(this, 0);
}
