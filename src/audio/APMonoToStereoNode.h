#pragma once

#include "audio/APBaseNode.h"

#include <atomic>

// Turns one planar channel into two: shared (Copy) or panned with a
// constant-power law (Pan). Audio processor thread; setPan from any thread.
// Owned by the AudioProcessor's node list.
class APMonoToStereoNode : public APBaseNode
{
    Q_OBJECT
public:
    enum Mode : int { Copy = 0, Pan = 1 };
    Q_ENUM(Mode)

    explicit APMonoToStereoNode(Mode mode);
    ~APMonoToStereoNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void setPan(float pan);

private:
    Mode m_mode;
    float m_leftGain = 1.0f;
    std::atomic<float> m_targetLeftGain{1.0f};
    float m_rightGain = 1.0f;
    std::atomic<float> m_targetRightGain{1.0f};
    QVector<float *> m_ownBuffers;
};
