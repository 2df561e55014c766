#pragma once

#include "audio/APBaseNode.h"

#include <memory>
#include <vector>

class RingBuffer;
struct SRC_STATE_tag;

// Converts every planar channel to another sample rate with one streaming
// libsamplerate converter per channel and emits whole blocks of a fixed output
// length: the graph's block length at the output rate. Input the converter did
// not take is kept for the next block. A converted stretch that a sample
// not a number or far beyond any level reached is silenced, and that
// converter starts afresh. Audio
// processor thread; owned by the AudioProcessor's node list.
class APResamplerNode : public APBaseNode
{
    Q_OBJECT
public:
    explicit APResamplerNode(int outSampleRate);
    ~APResamplerNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;

private:
    struct Channel
    {
        SRC_STATE_tag *state = nullptr;
        std::vector<float> pending;
        int pendingFrames = 0;
        std::vector<float> conversion;
        std::unique_ptr<RingBuffer> ring;
    };

    void releaseChannels();

    int m_outRate;
    std::vector<Channel> m_channels;
    QVector<float *> m_outputBuffers;
};
