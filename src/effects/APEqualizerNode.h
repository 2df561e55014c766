#pragma once

#include "audio/APBaseNode.h"

// Effect node of the processing chain; this version passes planar blocks
// through unchanged until the effect itself is built.
// Lives on the audio processor thread; owned by the AudioProcessor's node list.
class APEqualizerNode : public APBaseNode
{
    Q_OBJECT
public:
    APEqualizerNode();
    ~APEqualizerNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
};
