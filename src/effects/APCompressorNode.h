#pragma once

#include "audio/DeliveryGate.h"
#include "effects/APEffectNode.h"

#include <memory>

// Feed-forward, stereo-linked, hard-knee compressor of the effects chain with
// make-up gain; reports its gain reduction once per active block.
// Lives on the audio processor thread; owned by the AudioProcessor's node
// list. Setters arrive queued between blocks (times in seconds, levels in dB).
class APCompressorNode : public APEffectNode
{
    Q_OBJECT
public:
    enum DetectionMode : int { RMS = 0, Peak = 1 };
    Q_ENUM(DetectionMode)

    APCompressorNode();
    ~APCompressorNode() override;

    float attackCoefficient() const { return m_attackCoef.current; }
    float releaseCoefficient() const { return m_releaseCoef.current; }
    float detectorCoefficient() const { return m_detectorCoef; }
    float gainChangeDb() const { return m_gainChange; }
    float makeupGain() const { return m_makeup.current; }

public slots:
    void setAttackTime(float attackTime);
    void setReleaseTime(float releaseTime);
    void setTreshold(float tresholdLog);
    void setRatio(float ratio);
    void setMakeupGain(float makeupGain);
    void setDetectionMode(APCompressorNode::DetectionMode detectionMode);
    void enable(bool enabled) override;

    // What the level meter has not taken yet is bounded by this gate,
    // once the meter's side arms it. Any thread.
    std::shared_ptr<DeliveryGate> levelGate() const { return m_levelGate; }

signals:
    void newCompressorLevelAvailableSignal(float level);
    void resetMeterSignal();

protected:
    void sourceConnected() override;
    void processActiveBlock(float *const *channels, int frames, const Fade &fade) override;
    void activeBlockDone() override;
    void clearBadState() override;
    void meterReset() override;

private:
    std::shared_ptr<DeliveryGate> m_levelGate = std::make_shared<DeliveryGate>();
    float coef(float seconds) const;
    void applyDetectorRule();

    float m_attackTime = 0.001f;
    float m_releaseTime = 0.05f;
    Ramped m_attackCoef { 0.0f, 0.0f };
    Ramped m_releaseCoef { 0.0f, 0.0f };
    Ramped m_makeup { 1.0f, 1.0f };
    float m_makeupDb = 0.0f;
    float m_ratio = 4.0f;
    float m_threshold = -5.0f;
    float m_detectorCoef = 0.0f;
    float m_envelope = 1.0f;
    float m_gainChange = 0.0f;
    DetectionMode m_mode = RMS;
    float m_blockMeter = 1.0f;
};
