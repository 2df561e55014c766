#pragma once

#include "audio/APBaseNode.h"

// Turns planar channels into the one interleaved buffer that encoders and the
// signal sink take. Audio processor thread; owned by the AudioProcessor's list.
class APInterleaverNode : public APBaseNode
{
    Q_OBJECT
public:
    APInterleaverNode();
    ~APInterleaverNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;

private:
    QVector<float *> m_buffer;
};
