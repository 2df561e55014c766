/*
 * Copies each incoming block into a buffer set per output port, then emits outSignal for the ports
 * that are not muted. connectSrcNode takes over the source's layout and sizes these sets, so it
 * has to succeed before inSlot has anywhere to copy to. As the outputs point at the node's own
 * memory, a branch that alters its block in place leaves the other branches' copies as they were.
 */
#include "audio/APSplitterNode.h"

#include <cstring>

APSplitterNode::APSplitterNode(int outputs)
    : APBaseNode(1, outputs), m_outputMuted(new std::atomic<bool>[size_t(qMax(0, outputs))])
{
    // Before C++20 new leaves atomics without a value, so each flag is set to unmuted here, before
    // inSlot can read it.
    for (int j = 0; j < m_nodeParams.outPortCount; ++j)
        m_outputMuted[size_t(j)].store(false);
    m_buffers.resize(m_nodeParams.outPortCount);
    logCreated();
}

APSplitterNode::~APSplitterNode()
{
    logDeleted();
    // inSlot writes into the buffers, so they are freed only after this wait.
    waitWhileProcessing();
    for (auto &buffers : m_buffers)
        freeBuffers(buffers);
}

void APSplitterNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    // The outputs keep their own buffers when the input's pointers change, so there is nothing to
    // reassign here, unlike in a node that shares its source's memory.
    for (int j = 0; j < m_outputPorts.size(); ++j) {
        if (m_outputPorts[j].connected)
            refreshDownstream(j);
    }
}

APBaseNode::ErrorCode APSplitterNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                     int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Any, ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    const InputPort &in = m_inputPorts[0];
    const int frames = m_nodeParams.outFrameCount;
    for (int j = 0; j < m_outputPorts.size(); ++j) {
        // A repeated connection may bring another layout or block length, so the old set is given
        // back before its pointers are overwritten. For 480 frames of two channels, an interleaved
        // source gets one buffer of 960 floats, a planar one two buffers of 480.
        freeBuffers(m_buffers[j]);
        m_buffers[j] = in.interleaved ? allocateBuffers(1, frames * qMax(1, in.channelCount), false)
                                      : allocateBuffers(in.channelCount, frames, false);
        OutputPort &out = m_outputPorts[j];
        out.interleaved = in.interleaved;
        out.channelCount = in.channelCount;
        out.channelBuffers = m_buffers[j];
    }
    return NoError;
}

void APSplitterNode::setOutputMuteState(bool muteState, int portNum)
{
    if (portNum < 0 || portNum >= m_nodeParams.outPortCount)
        return;
    // Relaxed order is enough, as the flag guards no other data. inSlot reads it after copying, so
    // a change can still take effect on the block in progress.
    m_outputMuted[size_t(portNum)].store(muteState, std::memory_order_relaxed);
}

void APSplitterNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const InputPort &in = m_inputPorts[0];
    const int c = in.channelCount;
    // Muted outputs are filled too, so a branch unmuted before the loop below reads its flag hands
    // on this block and not an old one.
    for (int j = 0; j < m_buffers.size(); ++j) {
        const QVector<float *> &dst = m_buffers[j];
        if (in.interleaved) {
            if (!dst.isEmpty() && !in.channelBuffers.isEmpty())
                std::memcpy(dst[0], in.channelBuffers[0],
                            size_t(m_nodeParams.inFrameCount) * size_t(c) * sizeof(float));
        } else {
            // The smallest of the three counts keeps both pointer lists within bounds: two input
            // channels with one destination buffer copy channel 0 alone.
            const int channels = qMin(qMin(int(in.channelBuffers.size()), c), int(dst.size()));
            for (int k = 0; k < channels; ++k)
                std::memcpy(dst[k], in.channelBuffers[k],
                            size_t(m_nodeParams.outFrameCount) * sizeof(float));
        }
    }
    for (int j = 0; j < m_outputPorts.size(); ++j) {
        if (!m_outputMuted[size_t(j)].load(std::memory_order_relaxed))
            emit outSignal(this, j);
    }
}
