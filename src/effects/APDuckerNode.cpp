#include "effects/APDuckerNode.h"

APDuckerNode::APDuckerNode() : APBaseNode(2, 1)
{
    logCreated();
}

APDuckerNode::~APDuckerNode()
{
    logDeleted();
    waitWhileProcessing();
}

void APDuckerNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    m_outputPorts[0].channelBuffers = m_inputPorts[0].channelBuffers;
    refreshDownstream(0);
}

APBaseNode::ErrorCode APDuckerNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar, ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    if (inPortNum == 0) {
        OutputPort &out = m_outputPorts[0];
        out.interleaved = false;
        out.channelCount = m_inputPorts[0].channelCount;
        out.channelBuffers = m_inputPorts[0].channelBuffers;
    }
    return NoError;
}

void APDuckerNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    int port = -1;
    if (!acceptsBlock(srcNode, srcPortNum, &port) || port != 0)
        return;
    emit outSignal(this, 0);
}
