#pragma once

#include "audio/APBaseNode.h"

#include <array>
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
// drift apart. Writers never share interleaving memory: the device callback and
// the input watchdog may both be writing at once, and each claims a scratch of
// its own. Owned by the AudioProcessor's node list.
class APBufferSourceNode : public APBaseNode
{
    Q_OBJECT
public:
    static constexpr int kRingBlocks = 32;
    // Writers that may be inside writeAudioData at once: the device callback
    // and the input watchdog. A further one is refused.
    static constexpr int kMaxWriters = 2;

    APBufferSourceNode(int sampleRate, int channels, float blockDuration);
    ~APBufferSourceNode() override;

    void setEnabled(bool enabled);
    bool isEnabled() const;

    // Device callback or watchdog thread: one pointer per channel to frames
    // samples. The frames enter the ring in one write, whole or not at all.
    void writeAudioData(float **channels, int frames);

    // Frames stored and not yet turned into blocks.
    int bufferedFrames() const;
    // The device delivered samples that are not numbers; they became silence.
    bool replacedBadSamples() const { return m_replacedBadSamples.load(); }

public slots:
    void triggerProcessingChainSlot();

private:
    struct WriterScratch
    {
        std::atomic<bool> busy{false};
        std::vector<float> frames;
    };

    int m_channels = 0;
    std::unique_ptr<RingBuffer> m_ring;
    std::atomic<bool> m_enabled{false};
    QVector<float *> m_buffers;
    // Interleaving scratch of each writer, claimed per write, and of the reader
    // (audio processor thread).
    std::array<WriterScratch, kMaxWriters> m_writers;
    std::vector<float> m_readFrames;
    // Set by the writers; the audio processor thread warns once.
    std::atomic<bool> m_replacedBadSamples { false };
    bool m_badSamplesReported = false;
};
