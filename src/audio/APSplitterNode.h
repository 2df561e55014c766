#pragma once

#include "audio/APBaseNode.h"

#include <atomic>
#include <memory>

// Fans one block (planar or interleaved) out to several branches, each with its
// own copy and a mute that stops the branch entirely. Audio processor thread;
// setOutputMuteState from any thread. Owned by the AudioProcessor's node list.
class APSplitterNode : public APBaseNode
{
    Q_OBJECT
public:
    explicit APSplitterNode(int outputs);
    ~APSplitterNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void setOutputMuteState(bool muteState, int portNum);

private:
    std::unique_ptr<std::atomic<bool>[]> m_outputMuted;
    QVector<QVector<float *>> m_buffers;
};
