/*
 * Compresses a stereo block sample by sample: the power of both channels feeds one envelope, its
 * level above the threshold gives a target gain change in dB, and attack or release smoothing
 * leads the applied gain there. Setters store the plain values and derive coefficients, which
 * depend on the sample rate and are therefore derived again in sourceConnected. processActiveBlock
 * leaves its meter value in m_blockMeter, which activeBlockDone then reports and resets.
 */
#include "effects/APCompressorNode.h"

#include "audio/Decibel.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

APCompressorNode::APCompressorNode()
{
    // The windows pass the mode by name in queued invocations.
    static const int modeType
        = qRegisterMetaType<APCompressorNode::DetectionMode>("APCompressorNode::DetectionMode");
    Q_UNUSED(modeType);
    logCreated();
}

APCompressorNode::~APCompressorNode()
{
    logDeleted();
    // Waits here, while the members a running block uses still exist.
    waitWhileProcessing();
}

float APCompressorNode::coef(float seconds) const
{
    // Before the first connection the rate is 0 and so is the coefficient.
    const float rate = float(m_nodeParams.inSampleRate);
    // Share of the old value kept per sample. At 48000 Hz, 0.001 s gives exp(-1/48), about 0.979.
    // A time of 0 gives 0, so the target is reached at once.
    return std::exp(-1.0f / (rate * seconds));
}

void APCompressorNode::applyDetectorRule()
{
    if (m_mode == RMS)
        m_detectorCoef = coef(std::max(std::min(m_releaseTime, m_attackTime) / 5.0f, 0.001f));
    else if (m_mode == Peak)
        m_detectorCoef = 0.0f;
}

void APCompressorNode::setAttackTime(float attackTime)
{
    m_attackTime = attackTime;
    m_attackCoef.current = coef(attackTime);
    applyDetectorRule();
    qDebug().noquote()
        << QStringLiteral("Attack time set to %1 ms").arg(double(attackTime) * 1000.0, 0, 'g', 6);
}

void APCompressorNode::setReleaseTime(float releaseTime)
{
    m_releaseTime = releaseTime;
    m_releaseCoef.current = coef(releaseTime);
    applyDetectorRule();
    qDebug().noquote()
        << QStringLiteral("Release time set to %1 ms").arg(double(releaseTime) * 1000.0, 0, 'g', 6);
}

void APCompressorNode::setTreshold(float tresholdLog)
{
    m_threshold = tresholdLog;
    qDebug().noquote()
        << QStringLiteral("Treshold set to %1 dB").arg(double(tresholdLog), 0, 'g', 6);
}

void APCompressorNode::setRatio(float ratio)
{
    m_ratio = ratio;
    qDebug().noquote() << QStringLiteral("Ratio set to 1:%1").arg(double(ratio), 0, 'g', 6);
}

void APCompressorNode::setMakeupGain(float makeupGain)
{
    m_makeupDb = makeupGain;
    m_makeup.current = dbToLinear(makeupGain);
}

void APCompressorNode::setDetectionMode(APCompressorNode::DetectionMode detectionMode)
{
    m_mode = detectionMode;
    applyDetectorRule();
    qDebug().noquote() << QStringLiteral("Detection mode set to %1").arg(int(detectionMode));
}

void APCompressorNode::enable(bool enabled)
{
    APEffectNode::enable(enabled);
}

void APCompressorNode::sourceConnected()
{
    setTreshold(m_threshold);
    setMakeupGain(m_makeupDb);
    setAttackTime(m_attackTime);
    setReleaseTime(m_releaseTime);
}

void APCompressorNode::processActiveBlock(float *const *channels, int frames, const Fade &fade)
{
    float *left = channels[0];
    float *right = channels[1];
    // Make-up gain and both time coefficients move across the block towards their current values;
    // activeBlockDone commits them afterwards.
    const float makeupStep = m_makeup.step(frames);
    const float attackStep = m_attackCoef.step(frames);
    const float releaseStep = m_releaseCoef.step(frames);
    const float g = m_detectorCoef;
    float meter = 1.0f;

    for (int i = 0; i < frames; ++i) {
        const float m = m_makeup.at(i, makeupStep);
        const float a = m_attackCoef.at(i, attackStep);
        const float q = m_releaseCoef.at(i, releaseStep);
        const float l = left[i];
        const float r = right[i];

        m_envelope = m_envelope * g + ((l * l + r * r) * 0.5f) * (1.0f - g);
        // Below -130 dB the logarithm is meaningless: leave the sample alone.
        if (double(m_envelope) < 1e-13)
            continue;

        // The envelope is a mean square, hence 10 and not 20 times the logarithm. With threshold
        // -5 and ratio 4, a level of -1 dB is 4 dB over, so the target is 4 / 4 - 4 = -3 dB; at -9
        // dB the formula gives +3, which the minimum cuts to 0.
        const float level = 10.0f * std::log10(m_envelope);
        const float over = level - m_threshold;
        const float target = std::min(0.0f, over / m_ratio - over);
        const float previous = std::isnan(m_gainChange) ? 0.0f : m_gainChange;
        // A lower target means more reduction and takes the attack coefficient; otherwise the
        // release one applies.
        const float c = target < previous ? a : q;
        m_gainChange = c * previous + (1.0f - c) * target;
        const float gain = float(std::pow(10.0, double(m_gainChange / 20.0f)));
        const float h = fade.at(i);
        left[i] = ((l * gain) * m) * h;
        right[i] = ((r * gain) * m) * h;
        meter = std::min(meter, target);
    }
    // The lowest target of the block, before smoothing. As targets never exceed 0, a value of 1
    // means that no sample was loud enough to be measured.
    m_blockMeter = meter;
}

void APCompressorNode::activeBlockDone()
{
    m_makeup.commit();
    m_attackCoef.commit();
    m_releaseCoef.commit();
    // A level the gate holds back is dropped, not carried into the next block.
    if (m_levelGate->tryPass())
        emit newCompressorLevelAvailableSignal(m_blockMeter);
    m_blockMeter = 1.0f;
}

void APCompressorNode::clearBadState()
{
    // The envelope may reach 1e16 for the largest sane sample, still finite.
    if (std::isfinite(m_envelope) && std::isfinite(m_gainChange))
        return;
    // Both go back together, since a bad value in either would feed into every later gain.
    m_envelope = 0.0f;
    m_gainChange = 0.0f;
}

void APCompressorNode::meterReset()
{
    emit resetMeterSignal();
}
