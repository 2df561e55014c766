#pragma once

#include "audio/APBaseNode.h"

#include <atomic>

// Scales a planar block in place by a gain and a mute factor, ramping from the
// last values to the targets across one block. Runs on the audio processor
// thread; the setters may be called from any thread (one atomic store each).
// Owned by the AudioProcessor's node list.
class APGainNode : public APBaseNode
{
    Q_OBJECT
public:
    APGainNode();
    ~APGainNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;
    // The gain factor the node moves to; any thread.
    double linearGain() const { return m_linearGain.load(); }
    // Whether the node is muted now; any thread.
    bool isMuted() const { return m_muteFactor.load(std::memory_order_relaxed) == 0.0; }

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void setLinearGain(double linearGain);
    void setLogGain(double logGain);
    void setMuteState(bool muteState);

private:
    double m_lastGain = 1.0;
    std::atomic<double> m_linearGain{1.0};
    std::atomic<double> m_logGain{0.0};
    double m_lastMuteFactor = 1.0;
    std::atomic<double> m_muteFactor{1.0};
};
