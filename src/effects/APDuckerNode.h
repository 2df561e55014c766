#pragma once

#include "audio/APBaseNode.h"

#include <memory>
#include <vector>

class RingBuffer;

// Automatic ducker: lowers the main signal (input 0) while the sidechain
// (input 1) is above a threshold, with a soft knee and separate envelope and
// gain times. The two inputs arrive in separate inSlot calls, so each channel
// is queued in a ring of 8 blocks and one block is emitted when both are in.
// Samples that are not numbers or far beyond any level are silenced on the
// way in, so that none sticks in the envelope. An input connected while the
// other one already sends is waited for only from its first block on: the
// main signal is not held up by a sidechain that has not sent yet, and a
// sidechain's blocks do not pile up before the main signal's first.
// Owns its output buffers. Lives on the audio processor thread; owned by the
// AudioProcessor's node list; setters run between blocks.
class APDuckerNode : public APBaseNode
{
    Q_OBJECT
public:
    APDuckerNode();
    ~APDuckerNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    bool isEnabled() const { return m_enabled; }
    float gain() const { return m_gain; }
    float envelope() const { return m_envelope; }
    float duckGain() const { return m_duckGain; }
    float kneeLower() const { return m_kneeLower; }
    float kneeUpper() const { return m_kneeUpper; }
    float envelopeAttackTime() const { return m_envAttackTime; }
    float kneeWidth() const { return m_kneeWidth; }
    // Bytes queued in ring channel of input port, or -1 when there is none.
    int queuedBytes(int port, int channel) const;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void setThreshold(float thresholdDB);
    void setDuckAmount(float duckAmountDB);
    void setAttackEnvTime(float seconds);
    void setReleaseEnvTime(float seconds);
    void setAttackGainTime(float seconds);
    void setReleaseGainTime(float seconds);
    void setKneeWidth(float kneeWidthDB);
    void enable(bool enabled);

private:
    void updateCoefficients();
    void processBlock(int frames, bool withSidechain);
    void releaseRings(int port);

    float m_threshold = -24.0f;
    float m_duckAmount = 18.0f;
    float m_envAttackTime = 0.005f;
    float m_envReleaseTime = 0.1f;
    float m_gainAttackTime = 0.005f;
    float m_gainReleaseTime = 0.2f;
    float m_kneeWidth = 4.0f;
    float m_duckGain = 0.0f;
    float m_kneeLower = 0.0f;
    float m_kneeUpper = 0.0f;
    float m_envAttackCoef = 0.0f;
    float m_envReleaseCoef = 0.0f;
    float m_gainAttackCoef = 0.0f;
    float m_gainReleaseCoef = 0.0f;
    float m_envelope = 0.0f;
    float m_gain = 1.0f;
    bool m_enabled = true;
    std::vector<std::unique_ptr<RingBuffer>> m_rings[2];
    // Per input: a block arrived since its connection; connected while the
    // other one sent and no block of its own yet.
    bool m_sent[2] = { false, false };
    bool m_joining[2] = { false, false };
    QVector<float *> m_sidechainBuffers;
};
