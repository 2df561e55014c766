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
    // True when every stored sample was digital silence.
    bool writeAudioData(float **channels, int frames);

    // Device callback: has the processor thread turn what is stored into graph
    // blocks. One pass is queued at a time. A silent write may wait when the
    // caller allows it, until about kPacedSeconds of blocks are stored: with
    // nothing live, a silent input then wakes the processor thread a few times
    // a second instead of once per period.
    static constexpr float kPacedSeconds = 0.2f;
    void requestProcessing(bool silentMayWait);
    // Blocks that a silent input may gather before a pass.
    int pacedBlocks() const { return m_pacedBlocks; }

    // Frames stored and not yet turned into blocks.
    int bufferedFrames() const;
    // Frames the ring dropped (its oldest) because the graph fell behind the
    // device, and when it last did (steady clock, ms; 0: never). Any thread.
    qint64 droppedFrames() const { return m_droppedFrames.load(std::memory_order_relaxed); }
    qint64 lastDropMs() const { return m_lastDropMs.load(std::memory_order_relaxed); }
    // The device delivered samples that are not numbers; they became silence.
    bool replacedBadSamples() const { return m_replacedBadSamples.load(); }

public slots:
    // One stored block into the graph.
    void triggerProcessingChainSlot();
    // Every whole stored block into the graph.
    void processPendingBlocks();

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
    std::atomic<bool> m_passQueued{false};
    std::atomic<qint64> m_droppedFrames{0};
    std::atomic<qint64> m_lastDropMs{0};
    int m_pacedBlocks = 1;
};
