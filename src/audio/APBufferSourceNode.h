#pragma once

#include "audio/APBaseNode.h"

#include <atomic>
#include <memory>
#include <vector>

class RingBuffer;

// Entry of the graph for one audio input: the device callback thread writes
// captured samples into per-channel rings (writeAudioData) and queues a trigger;
// triggerProcessingChainSlot, on the audio processor thread, turns one stored
// block into a graph block. Owned by the AudioProcessor's node list.
class APBufferSourceNode : public APBaseNode
{
    Q_OBJECT
public:
    APBufferSourceNode(int sampleRate, int channels, float blockDuration);
    ~APBufferSourceNode() override;

    void setEnabled(bool enabled);
    bool isEnabled() const;

    // Device callback thread: one pointer per channel to frames samples.
    void writeAudioData(float **channels, int frames);

    // The per-channel rings, for diagnostics and tests.
    const std::vector<std::unique_ptr<RingBuffer>> &getRingBuffers() const { return m_rings; }

public slots:
    void triggerProcessingChainSlot();

private:
    std::vector<std::unique_ptr<RingBuffer>> m_rings;
    std::atomic<bool> m_enabled{false};
    QVector<float *> m_buffers;
};
