#pragma once

#include "audio/APBaseNode.h"

// Effect node of the processing chain; this version passes planar blocks
// through unchanged until the effect itself is built.
// Lives on the audio processor thread; owned by the AudioProcessor's node list.
class APLimiterNode : public APBaseNode
{
    Q_OBJECT
public:
    APLimiterNode();
    ~APLimiterNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
};
