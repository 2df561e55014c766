/*
 * Averages the first two channels of a planar block and passes the result on as one channel. The
 * node has no buffer of its own: its output port points at the source's left channel, which inSlot
 * overwrites, so whatever reads that buffer afterwards finds the mix. connectSrcNode sets up this
 * sharing and updateAudioChannelPointers renews it when the source's buffers change.
 */
#include "audio/APStereoToMonoNode.h"

APStereoToMonoNode::APStereoToMonoNode() : APBaseNode(1, 1)
{
    logCreated();
}

APStereoToMonoNode::~APStereoToMonoNode()
{
    logDeleted();
    waitWhileProcessing();
}

void APStereoToMonoNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    const auto &buffers = m_inputPorts[0].channelBuffers;
    // Without this the output would go on pointing at the former left buffer while inSlot mixes
    // into the new one.
    m_outputPorts[0].channelBuffers = buffers.isEmpty() ? QVector<float *>() : buffers.mid(0, 1);
    refreshDownstream(0);
}

APBaseNode::ErrorCode APStereoToMonoNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                         int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    // Refused here rather than reading a channel that is not there per block.
    const OutputPort *srcPort = srcNode->getOutputPort(srcPortNum);
    // The count and the pointer list are checked separately, because the mix indexes the pointers
    // themselves.
    if (srcPort->channelCount < 2 || srcPort->channelBuffers.size() < 2) {
        fail(ORVIX_METHOD,
             QStringLiteral("The source port must have two channels but has %1")
                 .arg(srcPort->channelCount),
             BadChannelLayout);
        return BadChannelLayout;
    }
    linkSource(srcNode, srcPortNum, inPortNum);
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = 1;
    out.channelBuffers = m_inputPorts[0].channelBuffers.mid(0, 1);
    return NoError;
}

void APStereoToMonoNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const auto &buffers = m_inputPorts[0].channelBuffers;
    // The pointers can be refreshed after the connection was checked, so their number is tested
    // again; with fewer than two the block is passed on unmixed. Halving the sum keeps it in
    // range: 1.0 and 1.0 give 1.0, while 0.8 and 0.4 give 0.6.
    if (buffers.size() >= 2) {
        float *left = buffers[0];
        const float *right = buffers[1];
        for (int i = 0; i < m_nodeParams.inFrameCount; ++i)
            left[i] = (left[i] + right[i]) * 0.5f;
    }
    emit outSignal(this, 0);
}
