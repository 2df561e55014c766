#pragma once

#include "audio/DeliveryGate.h"
#include "effects/APEffectNode.h"

#include <memory>

#include <vector>

// Look-ahead peak limiter of the effects chain: pre-gain, a delay of the
// attack time, a gain that reaches what a coming peak needs before that peak
// leaves the delay, a hold of attack time + 20 ms and a linear release.
// Reports the deepest gain of each active block. Lives on the audio
// processor thread; owned by the AudioProcessor's node list. Setters arrive
// queued between blocks (times in seconds, levels in dB).
class APLimiterNode : public APEffectNode
{
    Q_OBJECT
public:
    APLimiterNode();
    ~APLimiterNode() override;

    int delayLength() const { return int(m_delayA.size()); }
    int windowLength() const { return m_windowLength; }
    int samplesPerMillisecond() const { return m_samplesPerMs; }
    float attackTime() const { return m_attackTime; }
    float ceiling() const { return m_ceiling.current; }
    float preGain() const { return m_preGain.current; }
    bool isPriming() const { return m_priming; }

public slots:
    void setAttackTime(float attackTime);
    void setReleaseTime(float releaseTime);
    void setCeiling(float ceilingLog);
    void setPreGain(float preGainLog);
    void enable(bool enabled) override;
    void reset();

    // What the level meter has not taken yet is bounded by this gate,
    // once the meter's side arms it. Any thread.
    std::shared_ptr<DeliveryGate> levelGate() const { return m_levelGate; }

signals:
    void newLimiterLevelAvailableSignal(float level);
    void resetMeterSignal();

protected:
    void sourceConnected() override;
    void processActiveBlock(float *const *channels, int frames, const Fade &fade) override;
    void activeBlockDone() override;
    void clearBadState() override;
    void meterReset() override;

private:
    std::shared_ptr<DeliveryGate> m_levelGate = std::make_shared<DeliveryGate>();
    float m_attackTime = 0.002f;
    float m_pendingAttackTime = 0.002f;
    Ramped m_preGain { 1.0f, 1.0f };
    float m_preGainDb = 0.0f;
    Ramped m_releaseTime { 0.1f, 0.1f };
    float m_ceilingDb = -3.0f;
    Ramped m_ceiling { 0.5f, 0.5f };
    float m_windowExtension = 0.02f;

    // Gain state: the applied gain falls toward m_attackTarget by m_attackStep
    // per sample; the release starts when the hold has run out.
    float m_gain = 1.0f;
    float m_attackTarget = 1.0f;
    float m_attackStep = 0.0f;
    bool m_attacking = false;
    int m_holdLeft = 0;
    float m_releaseStart = 1.0f;
    float m_releaseCountdown = 0.0f;

    int m_writePos = 0;
    int m_samplesPerMs = 0;
    int m_windowLength = 0;
    bool m_attackChangePending = false;
    bool m_priming = false;
    bool m_linesFilled = false;
    bool m_primed = false;
    std::vector<float> m_delayA;
    std::vector<float> m_delayB;
    float m_blockLevel = 1.0f;
};
