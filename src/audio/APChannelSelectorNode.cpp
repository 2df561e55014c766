/*
 * Copies chosen channels of each planar block into buffers the node owns, so one input can feed
 * several outputs and the source's samples stay untouched. connectSrcNode checks the mapping,
 * allocates one buffer per pair and builds a table holding a source index for each output. inSlot
 * reads that table for every block, while updateChannelMapping rewrites its entries. The table
 * exists only after a connection, so a mapping can't be changed before one.
 */
#include "audio/APChannelSelectorNode.h"

#include <cstring>

APChannelSelectorNode::APChannelSelectorNode(const APChannelMapping &channelMapping)
    : APBaseNode(1, 1), m_channelMapping(channelMapping)
{
    logCreated();
}

APChannelSelectorNode::~APChannelSelectorNode()
{
    logDeleted();
    // The wait comes before the free because inSlot writes into these buffers.
    waitWhileProcessing();
    freeBuffers(m_outputBuffers);
}

void APChannelSelectorNode::updateAudioChannelPointers()
{
    refreshInputPointers(ORVIX_METHOD);
}

// Tests one pair of 1-based channel numbers and reports the first problem found. Negative numbers
// slip past the zero and upper-bound tests, which is why they have a branch of their own at the
// end.
bool APChannelSelectorNode::checkPair(const ChannelPair &pair, int inputChannels,
                                      int outputChannels, const QString &method)
{
    QString text;
    if (pair.inputChannel == 0)
        text = QStringLiteral("Input channel 0 selected but channels start counting at 1");
    else if (pair.outputChannel == 0)
        text = QStringLiteral("Output channel 0 selected but channels start counting at 1");
    else if (pair.inputChannel > inputChannels)
        text = QStringLiteral("Input channel %1 does not exist").arg(pair.inputChannel);
    else if (pair.outputChannel > outputChannels)
        text = QStringLiteral("Output channel %1 does not exist").arg(pair.outputChannel);
    else if (pair.inputChannel < 0 || pair.outputChannel < 0)
        text = QStringLiteral("Negative channel in pair (%1, %2)")
                   .arg(pair.inputChannel)
                   .arg(pair.outputChannel);
    if (text.isEmpty())
        return true;
    fail(method, text, BadChannelLayout);
    return false;
}

APBaseNode::ErrorCode APChannelSelectorNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                            int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    const OutputPort *srcPort = srcNode->getOutputPort(srcPortNum);
    const int s = srcPort->channelCount;
    const int p = int(m_channelMapping.size());
    // Each pair gets its own output buffer, so p is also the output count. Three pairs on a stereo
    // source are refused here.
    if (s < p) {
        fail(ORVIX_METHOD,
             QStringLiteral("The source port has only %1 channels but %2 were requested").arg(s).arg(p),
             BadChannelLayout);
        return BadChannelLayout;
    }
    // All pairs are checked before anything is linked or freed, so a refusal leaves the present
    // buffers and routes as they were.
    for (const ChannelPair &pair : std::as_const(m_channelMapping)) {
        if (!checkPair(pair, s, p, ORVIX_METHOD))
            return BadChannelLayout;
    }

    linkSource(srcNode, srcPortNum, inPortNum);
    freeBuffers(m_outputBuffers);
    m_outputBuffers = allocateBuffers(p, m_nodeParams.outFrameCount, true);
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = p;
    out.channelBuffers = m_outputBuffers;

    m_routeTable.reset(new std::atomic<int>[size_t(qMax(1, p))]);
    m_routeCount = p;
    // An entry of -1 means silence, so an output that no pair names is filled with zeros.
    for (int k = 0; k < p; ++k)
        m_routeTable[size_t(k)].store(-1);
    applyChannelMapping();
    return NoError;
}

// Turns 1-based pairs into 0-based entries: (2, 1) and (1, 2) set entry 0 to 1 and entry 1 to 0,
// which swaps left and right. If two pairs name the same output, the later one wins.
void APChannelSelectorNode::applyChannelMapping()
{
    const int inputs = int(m_inputPorts[0].channelBuffers.size());
    for (const ChannelPair &pair : std::as_const(m_channelMapping)) {
        if (pair.outputChannel < 1 || pair.outputChannel > m_routeCount)
            continue;
        const int source =
            (pair.inputChannel >= 1 && pair.inputChannel <= inputs) ? pair.inputChannel - 1 : -1;
        m_routeTable[size_t(pair.outputChannel - 1)].store(source, std::memory_order_relaxed);
    }
}

APBaseNode::ErrorCode APChannelSelectorNode::updateChannelMapping(APChannelMapping channelMapping)
{
    if (!m_connected) {
        fail(ORVIX_METHOD, QStringLiteral("Node is not connected"), NotConnected);
        return NotConnected;
    }
    const int i = m_inputPorts[0].channelCount;
    const int o = m_outputPorts[0].channelCount;
    // The output count was fixed at connect time: with two outputs, a pair (1, 3) is refused and
    // the old mapping stays in force.
    for (const ChannelPair &pair : std::as_const(channelMapping)) {
        if (!checkPair(pair, i, o, ORVIX_METHOD))
            return BadChannelLayout;
    }
    m_channelMapping = channelMapping;
    applyChannelMapping();
    return NoError;
}

void APChannelSelectorNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const auto &inputs = m_inputPorts[0].channelBuffers;
    const size_t bytes = size_t(m_nodeParams.inFrameCount) * sizeof(float);
    for (int k = 0; k < m_routeCount && k < m_outputBuffers.size(); ++k) {
        const int source = m_routeTable[size_t(k)].load(std::memory_order_relaxed);
        // The index is checked again because the input pointer list can be refreshed after the
        // routes were worked out.
        if (source < 0 || source >= inputs.size())
            std::memset(m_outputBuffers[k], 0, bytes);
        else
            std::memcpy(m_outputBuffers[k], inputs[source], bytes);
    }
    emit outSignal(this, 0);
}
