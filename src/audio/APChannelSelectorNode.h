#pragma once

#include "audio/APBaseNode.h"

#include <atomic>
#include <memory>

// Picks and reorders channels of a planar block by a channel mapping. Audio
// processor thread; updateChannelMapping from the GUI thread (the route table
// entries are single atomics). Owned by the AudioProcessor's node list.
class APChannelSelectorNode : public APBaseNode
{
    Q_OBJECT
public:
    explicit APChannelSelectorNode(const APChannelMapping &channelMapping);
    ~APChannelSelectorNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    ErrorCode updateChannelMapping(APChannelMapping channelMapping);

public:
    // The mapping last set; GUI thread, like its setter.
    APChannelMapping getChannelMapping() const { return m_channelMapping; }

private:
    bool checkPair(const ChannelPair &pair, int inputChannels, int outputChannels,
                   const QString &method);
    void applyChannelMapping();

    APChannelMapping m_channelMapping;
    QVector<float *> m_outputBuffers;
    std::unique_ptr<std::atomic<int>[]> m_routeTable;
    int m_routeCount = 0;
};
