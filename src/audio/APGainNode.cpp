/*
 * Multiplies the samples in the source's own buffers and hands the same pointers on as its output,
 * so no block is copied. The setters only store targets; inSlot loads them once per block, ramps
 * from the values the previous block ended on and then remembers the new ones. Because the output
 * aliases the input, a change of the input pointers must be passed on to the nodes downstream.
 */
#include "audio/APGainNode.h"

#include "audio/Decibel.h"

APGainNode::APGainNode() : APBaseNode(1, 1)
{
    logCreated();
}

APGainNode::~APGainNode()
{
    logDeleted();
    waitWhileProcessing();
}

void APGainNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    // The output list is a copy of the input list and would go stale if it were not renewed before
    // downstream nodes refresh theirs.
    m_outputPorts[0].channelBuffers = m_inputPorts[0].channelBuffers;
    refreshDownstream(0);
}

APBaseNode::ErrorCode APGainNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum)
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

void APGainNode::setLinearGain(double linearGain)
{
    // Processing reads only the linear value; the logarithmic one is kept in step beside it.
    m_linearGain.store(linearGain, std::memory_order_relaxed);
    m_logGain.store(linearToDb(float(linearGain)), std::memory_order_relaxed);
}

void APGainNode::setLogGain(double logGain)
{
    m_logGain.store(logGain, std::memory_order_relaxed);
    m_linearGain.store(dbToLinear(float(logGain)), std::memory_order_relaxed);
}

void APGainNode::setMuteState(bool muteState)
{
    m_muteFactor.store(muteState ? 0.0 : 1.0, std::memory_order_relaxed);
}

void APGainNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const double g1 = m_linearGain.load(std::memory_order_relaxed);
    const double m1 = m_muteFactor.load(std::memory_order_relaxed);
    // The last values must be 1 as well: after a gain of 0.5, a target of 1.0 still needs one
    // block to ramp up.
    if (g1 == 1.0 && m1 == 1.0 && m_lastGain == 1.0 && m_lastMuteFactor == 1.0) {
        emit outSignal(this, 0);
        return;
    }

    const InputPort &in = m_inputPorts[0];
    const int c = qMin(int(in.channelBuffers.size()), in.channelCount);
    const int n = m_nodeParams.inFrameCount;
    // Guards the divisions by n below.
    if (c > 0 && n > 0) {
        const float g0 = float(m_lastGain);
        const float m0 = float(m_lastMuteFactor);
        const float gTarget = float(g1);
        const float mTarget = float(m1);
        const float dg = g0 == gTarget ? 0.0f : (gTarget - g0) / float(n);
        const float dm = m0 == mTarget ? 0.0f : (mTarget - m0) / float(n);
        if (dg == 0.0f && dm == 0.0f) {
            // No ramp: one factor for the block, the one the ramp would give.
            const float factor = g0 * m0;
            for (int k = 0; k < c; ++k) {
                float *const samples = in.channelBuffers[k];
                for (int i = 0; i < n; ++i)
                    samples[i] *= factor;
            }
        } else {
            for (int k = 0; k < c; ++k) {
                float *const samples = in.channelBuffers[k];
                // From gain 1 to 0 over 4 frames the factors are 1, 0.75, 0.5 and 0.25; the next
                // block starts at 0, so the steps stay even across the border.
                for (int i = 0; i < n; ++i)
                    samples[i] *= (g0 + float(i) * dg) * (m0 + float(i) * dm);
            }
        }
    }
    // Stores the targets loaded above, not fresh ones, so a setter called during the block can't
    // make the next ramp start with a jump.
    m_lastGain = g1;
    m_lastMuteFactor = m1;
    emit outSignal(this, 0);
}
