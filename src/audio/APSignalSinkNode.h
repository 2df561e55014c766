#pragma once

#include "audio/APBaseNode.h"

#include <QByteArray>

#include <array>

// Hands each interleaved block out of the graph as a signal for encoders,
// meters and waveform views (queued receivers get a shared copy). Audio
// processor thread; owned by the AudioProcessor's node list.
class APSignalSinkNode : public APBaseNode
{
    Q_OBJECT
public:
    APSignalSinkNode();
    ~APSignalSinkNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    // Below this peak a block counts as quiet for the meters (-80 dBFS: under
    // every meter's floor, above the watchdog's noise).
    static constexpr float kQuietPeak = 1.0e-4f;
    // A quiet stretch still reaches the meters about once a second.
    static constexpr float kQuietMeterSeconds = 1.0f;
    // The meters get their blocks gathered to this span, a display tick.
    static constexpr float kMeterBatchSeconds = 0.05f;
    // Meter batches that may wait for their receivers at once (0.4 s).
    static constexpr int kMeterRingSlots = 8;
    // A gathered listener block stays this small, whatever the span asks.
    static constexpr int kMaxListenerBatchBytes = 131072;

    // Listeners get as many whole blocks as fit in this span, at least one
    // (0: each block on its own). A listener that can wait, such as a
    // station's encoder, then wakes once per span, not per block. Takes
    // effect at the next connection of the node's source.
    void setListenerBatchSeconds(double seconds);
    // The blocks gathered into each listener emission (1 without a span).
    int listenerBatchBlocks() const { return m_listenerBatchBlocks; }
    // Frames the meters did not get since every batch of the ring was still
    // waiting for them. The node's thread.
    qint64 meterFramesDropped() const { return m_meterFramesDropped; }
    // Hands the listeners the blocks gathered short of a whole span, as the
    // graph goes: a recording would otherwise lose up to a span at every
    // rebuild. The node's thread, between blocks.
    void handOutGathered();

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;

signals:
    // Every block, for encoders and the live waveform; with a listener span,
    // several whole blocks in one.
    void newAudioDataAvailableSignal(const QByteArray &pcmBuf, int channelCount, int frameCount);
    // The blocks a meter needs, several in one: every block with a level,
    // and of a quiet stretch its first block and then one a second;
    // quietFramesBefore counts the quiet frames left out just before them.
    void meterBlockSignal(const QByteArray &pcmBuf, int channelCount, int frameCount,
                          int quietFramesBefore);

private:
    void feedMeters(const float *samples, int channels, int frames);
    void flushMeters(int channels);
    // A ring slot no receiver holds any more for the next batch; false
    // when every slot still waits for a receiver.
    bool takeMeterSlot(qsizetype capacity);

    QByteArray m_pcmBuf;
    double m_listenerBatchSeconds = 0.0;
    int m_listenerBatchBlocks = 1;
    int m_listenerBlocksGathered = 0;
    // The meters' batches, each shared with its queued receivers until they
    // have read it: a meter on a thread that does not answer holds at most
    // the whole ring, never more.
    std::array<QByteArray, kMeterRingSlots> m_meterRing;
    int m_meterSlot = -1;
    int m_meterFrames = 0;
    qint64 m_meterFramesDropped = 0;
    bool m_meterQuiet = false;
    int m_quietFramesSkipped = 0;
};
