#pragma once

#include "audio/APBaseNode.h"

#include <atomic>
#include <memory>
#include <vector>

class RingBuffer;

// Entry of the graph for one audio input: the device callback thread writes
// captured samples (writeAudioData) and queues a trigger;
// triggerProcessingChainSlot, on the audio processor thread, turns one stored
// block into a graph block. The samples wait in one ring of whole frames (all
// channels of a frame side by side), so every write and every read moves all
// channels at once and an overrun drops whole frames: the channels can never
// drift apart. Owned by the AudioProcessor's node list.
class APBufferSourceNode : public APBaseNode
{
    Q_OBJECT
public:
    static constexpr int kRingBlocks = 32;

    APBufferSourceNode(int sampleRate, int channels, float blockDuration);
    ~APBufferSourceNode() override;

    void setEnabled(bool enabled);
    bool isEnabled() const;

    // Device callback thread: one pointer per channel to frames samples.
    void writeAudioData(float **channels, int frames);

    // Frames stored and not yet turned into blocks.
    int bufferedFrames() const;

public slots:
    void triggerProcessingChainSlot();

private:
    int m_channels = 0;
    std::unique_ptr<RingBuffer> m_ring;
    std::atomic<bool> m_enabled{false};
    QVector<float *> m_buffers;
    // Interleaving scratch of the writer (device thread) and of the reader.
    std::vector<float> m_writeFrames;
    std::vector<float> m_readFrames;
};
