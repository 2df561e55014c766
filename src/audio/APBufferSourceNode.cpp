#include "audio/APBufferSourceNode.h"

#include "audio/AudioDebugRecorder.h"
#include "foundation/RingBuffer.h"

namespace {
constexpr int kRingBlocks = 32;
}

APBufferSourceNode::APBufferSourceNode(int sampleRate, int channels, float blockDuration)
    : APBaseNode(0, 1, sampleRate, blockDuration)
{
    const int frames = m_nodeParams.outFrameCount;
    const int ringChannels = qMax(0, channels);
    for (int c = 0; c < ringChannels; ++c) {
        auto ring = std::make_unique<RingBuffer>();
        ring->init(frames * 4 * kRingBlocks);
        m_rings.push_back(std::move(ring));
    }
    m_buffers = allocateBuffers(ringChannels, frames, false);
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = ringChannels;
    out.channelBuffers = m_buffers;
    logCreated(QStringLiteral(" with %1 input frames").arg(m_nodeParams.inFrameCount));
}

APBufferSourceNode::~APBufferSourceNode()
{
    logDeleted();
    waitWhileProcessing();
    for (auto &ring : m_rings)
        ring->destroy();
    freeBuffers(m_buffers);
}

void APBufferSourceNode::setEnabled(bool enabled)
{
    m_enabled.store(enabled, std::memory_order_release);
}

bool APBufferSourceNode::isEnabled() const
{
    return m_enabled.load(std::memory_order_acquire);
}

void APBufferSourceNode::writeAudioData(float **channels, int frames)
{
    ProcessingScope scope(this);
    if (!channels || frames <= 0)
        return;
    for (size_t i = 0; i < m_rings.size(); ++i) {
        const int result = m_rings[i]->write(channels[i], frames * 4, 0);
        if (result != 0)
            fail(ORVIX_METHOD, QStringLiteral("Writing to ring buffer failed: %1").arg(result),
                 result);
    }
}

void APBufferSourceNode::triggerProcessingChainSlot()
{
    ProcessingScope scope(this);
    const int bytes = m_nodeParams.inFrameCount * 4;
    // Every channel is checked before any is read: reading some channels of a
    // partial block would leave the channels a block apart from then on.
    for (const auto &ring : m_rings) {
        if (ring->filled() < bytes)
            return;
    }
    for (size_t i = 0; i < m_rings.size(); ++i) {
        if (m_rings[i]->read(m_buffers[int(i)], bytes, 1) != bytes)
            return;
    }

    if (m_debugRecorder && m_debugRecorder->isEnabled() && !m_buffers.isEmpty()) {
        m_debugRecorder->writeTap(AudioDebugRecorder::srcNodeDebugFileCH1, m_buffers[0],
                                  m_nodeParams.inFrameCount);
        if (m_buffers.size() >= 2)
            m_debugRecorder->writeTap(AudioDebugRecorder::srcNodeDebugFileCH2, m_buffers[1],
                                      m_nodeParams.inFrameCount);
    }
    emit outSignal(this, 0);
}
