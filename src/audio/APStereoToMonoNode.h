#pragma once

#include "audio/APBaseNode.h"

// Sums the first two channels of a planar block into one, in place in the
// source's left channel. Audio processor thread; owned by the AudioProcessor.
class APStereoToMonoNode : public APBaseNode
{
    Q_OBJECT
public:
    APStereoToMonoNode();
    ~APStereoToMonoNode() override;

    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void updateAudioChannelPointers() override;
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
};
