/*
 * Takes planar blocks from one source, fades them in and writes each channel to its own ring
 * buffer for a reader on another thread. connectSrcNode has to succeed first: it sizes the rings
 * from the adopted block length and restarts the fade. After that inSlot handles one block per
 * call. The channel mapping is kept apart behind a mutex and does not change what inSlot writes.
 */
#include "audio/APBufferSinkNode.h"

#include "foundation/RingBuffer.h"

#include <QSet>

APBufferSinkNode::APBufferSinkNode() : APBaseNode(1, 0)
{
    logCreated(QStringLiteral(":"));
}

APBufferSinkNode::~APBufferSinkNode()
{
    logDeleted();
    // A block still inside inSlot writes to the rings, so they are destroyed only after it has
    // left.
    waitWhileProcessing();
    for (auto &ring : m_rings)
        ring->destroy();
}

void APBufferSinkNode::updateAudioChannelPointers()
{
    refreshInputPointers(ORVIX_METHOD);
}

APBaseNode::ErrorCode APBufferSinkNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum,
                                                       int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);

    const int channels = m_inputPorts[0].channelCount;
    for (auto &ring : m_rings)
        ring->destroy();
    m_rings.clear();
    // A device whose period is longer than a block takes several blocks in
    // one burst: a one-block ring would lose all but the newest of them.
    const int block = qMax(1, m_nodeParams.inFrameCount);
    // Rounds the period up to whole blocks and adds one: a period of 1024 with blocks of 480 gives
    // 1 + 3 = 4 blocks, or 7680 bytes per ring at 4 bytes a sample.
    const int blocks
        = m_devicePeriodFrames > block ? 1 + (m_devicePeriodFrames + block - 1) / block : 1;
    for (int c = 0; c < channels; ++c) {
        auto ring = std::make_unique<RingBuffer>();
        ring->init(blocks * block * 4);
        m_rings.push_back(std::move(ring));
    }
    m_fadeLength = m_nodeParams.inSampleRate / 5;
    m_fadeRemaining = m_fadeLength;
    return NoError;
}

void APBufferSinkNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;
    const InputPort &in = m_inputPorts[0];
    const int channels = qMin(int(in.channelBuffers.size()), in.channelCount);
    const int n = m_nodeParams.inFrameCount;

    if (m_fadeRemaining > 0) {
        if (channels == 0) {
            m_fadeRemaining = qMax(0, m_fadeRemaining - n);
        } else {
            for (int i = 0; i < n; ++i) {
                // Linear ramp, applied in place: at 48000 Hz the length is 9600 frames, so the
                // gain is 0 at the first frame and 0.5 after 4800.
                const float gain = m_fadeRemaining > 0
                                       ? 1.0f - float(m_fadeRemaining) / float(m_fadeLength)
                                       : 1.0f;
                for (int k = 0; k < channels; ++k)
                    in.channelBuffers[k][i] *= gain;
                if (m_fadeRemaining > 0)
                    --m_fadeRemaining;
            }
        }
    }

    for (int k = 0; k < channels && k < int(m_rings.size()); ++k) {
        const int result = m_rings[size_t(k)]->write(in.channelBuffers[k], n * 4, 0);
        if (result != 0)
            fail(ORVIX_METHOD, QStringLiteral("Writing to ring buffer failed: %1").arg(result),
                 result);
    }
}

APBaseNode::ErrorCode APBufferSinkNode::updateChannelMapping(const APChannelMapping &mapping)
{
    // Checked before anything is stored, so a refused mapping leaves the old one in force. Pairs 1
    // to 1 and 1 to 2 are refused; 1 to 1 and 2 to 1 pass, as outputs may repeat.
    QSet<int> seen;
    for (const ChannelPair &pair : mapping) {
        if (seen.contains(pair.inputChannel)) {
            fail(ORVIX_METHOD,
                 QStringLiteral("Duplicate input channel %1 found in channel mapping")
                     .arg(pair.inputChannel),
                 DuplicateInputChannel);
            return DuplicateInputChannel;
        }
        seen.insert(pair.inputChannel);
    }
    std::lock_guard<std::mutex> guard(m_mappingLock);
    m_channelMapping = mapping;
    return NoError;
}

APChannelMapping APBufferSinkNode::getChannelMapping() const
{
    std::lock_guard<std::mutex> guard(m_mappingLock);
    return m_channelMapping;
}
