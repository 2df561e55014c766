/*
 * Holds peaks under a ceiling by delaying the audio and lowering the gain before a loud sample
 * comes out of the delay. Setters store target values, processActiveBlock() glides to them over a
 * block, and activeBlockDone() then commits them and offers the deepest gain to the meter. The
 * gain moves through attack, hold and release, and a new peak can interrupt the latter two.
 * reset() sizes the delay lines from the attack time and sample rate and starts priming, during
 * which the output is silent and then faded in.
 */
#include "effects/APLimiterNode.h"

#include "audio/Decibel.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

APLimiterNode::APLimiterNode()
{
    logCreated();
    // Setters change only the current value of a ramped parameter, so the first active block
    // glides from the initial 0.5 to the ceiling set by then.
    setCeiling(-3.0f);
    setPreGain(0.0f);
}

APLimiterNode::~APLimiterNode()
{
    logDeleted();
    waitWhileProcessing();
}

void APLimiterNode::setAttackTime(float attackTime)
{
    qDebug().noquote()
        << QStringLiteral("Attack time set to %1 ms").arg(double(attackTime) * 1000.0, 0, 'g', 6);
    // A new attack time means a new delay length, which would cut the running signal. While
    // active, the value is therefore parked, and processActiveBlock() fades a block out before
    // installing it.
    if (m_active) {
        m_pendingAttackTime = attackTime;
        m_attackChangePending = true;
    } else {
        m_attackTime = attackTime;
        reset();
    }
}

void APLimiterNode::setReleaseTime(float releaseTime)
{
    m_releaseTime.current = releaseTime;
    qDebug().noquote()
        << QStringLiteral("Release time set to %1 ms").arg(double(releaseTime) * 1000.0, 0, 'g', 6);
}

void APLimiterNode::setCeiling(float ceilingLog)
{
    m_ceilingDb = ceilingLog;
    m_ceiling.current = dbToLinear(ceilingLog);
    qDebug().noquote() << QStringLiteral("Ceiling set to %1 dB").arg(double(ceilingLog), 0, 'g', 6);
}

void APLimiterNode::setPreGain(float preGainLog)
{
    m_preGainDb = preGainLog;
    m_preGain.current = dbToLinear(preGainLog);
    qDebug().noquote()
        << QStringLiteral("Pre-gain set to %1 dB").arg(double(preGainLog), 0, 'g', 6);
}

void APLimiterNode::enable(bool enabled)
{
    APEffectNode::enable(enabled);
}

void APLimiterNode::reset()
{
    const float rate = float(m_nodeParams.inSampleRate);
    m_attackChangePending = false;
    m_gain = 1.0f;
    m_attackTarget = 1.0f;
    m_attackStep = 0.0f;
    m_attacking = false;
    m_holdLeft = 0;
    m_releaseStart = 1.0f;
    m_releaseCountdown = 0.0f;
    m_writePos = 0;

    // At 44100 Hz and 2 ms this is ceil(88.2) + 1 = 90 samples. With a rate of 0 the length is 1,
    // so the lines are not empty and the modulo in processActiveBlock() does not divide by zero.
    const int length = int(std::ceil(m_attackTime * rate) + 1.0f);
    m_delayA.assign(std::size_t(std::max(1, length)), 0.0f);
    m_delayB.assign(std::size_t(std::max(1, length)), 0.0f);
    // Counts from a peak's arrival: 22 ms at 44100 Hz gives ceil(971.2) = 972 samples.
    m_windowLength = int(std::ceil((m_attackTime + m_windowExtension) * rate + 1.0f));
    m_samplesPerMs = int(rate * 0.001f);

    // Fresh lines hold zeros, so output is muted until they contain real audio.
    m_priming = true;
    m_linesFilled = false;
    m_primed = false;
}

void APLimiterNode::sourceConnected()
{
    reset();
}

void APLimiterNode::processActiveBlock(float *const *channels, int frames, const Fade &fade)
{
    float *chA = channels[0];
    float *chB = channels[1];
    // The frame passes the same pointer twice for a mono source, so neither entry is null here.
    const bool mono = chA == chB;
    const int length = int(m_delayA.size());
    const double rate = double(m_nodeParams.inSampleRate);
    const float preStep = m_preGain.step(frames);
    const float releaseStep = m_releaseTime.step(frames);
    const float ceilingStep = m_ceiling.step(frames);
    const float inv = 1.0f / float(frames);
    float level = 1.0f;

    for (int i = 0; i < frames; ++i) {
        const float p = m_preGain.at(i, preStep);
        const float R = m_releaseTime.at(i, releaseStep);
        const float c = m_ceiling.at(i, ceilingStep);

        const float a = chA[i] * p;
        const float b = mono ? a : chB[i] * p;
        const float peak = std::max(std::fabs(a), std::fabs(b));

        // A peak over the ceiling needs gain c / peak by the time it leaves
        // the delay, L samples on: ramp down so the gain gets there one step
        // early. A faster ramp already running is kept, so every earlier
        // peak still gets its gain in time.
        if (peak > c) {
            // A hair below c / peak so that rounding cannot put the peak
            // above the ceiling (about 1e-5 dB).
            const float needed = (c / peak) * 0.999999f;
            if (needed < m_gain && (!m_attacking || needed < m_attackTarget)) {
                // With ceiling 0.5, peak 1.0, gain 1 and length 90 the step is about 0.5 / 89 =
                // 0.0056. Some 89 decrements, starting on this very sample, bring the gain to 0.5,
                // and the peak leaves the delay 90 samples after it came in.
                const float step = (m_gain - needed) / float(std::max(1, length - 1));
                m_attackStep = m_attacking ? std::max(m_attackStep, step) : step;
                m_attackTarget = m_attacking ? std::min(m_attackTarget, needed) : needed;
                m_attacking = true;
            }
            // No release before this peak has left the delay and the hold.
            m_holdLeft = m_windowLength;
            // Zeroing the countdown stops a release in progress. The gain stays where it is, and
            // the next release starts from there.
            m_releaseCountdown = 0.0f;
        }

        if (m_attacking) {
            m_gain -= m_attackStep;
            if (m_gain <= m_attackTarget) {
                // Clamping removes the overshoot of the last step.
                m_gain = m_attackTarget;
                m_attacking = false;
            }
        } else if (m_holdLeft > 0) {
            // The hold counts only once the attack has finished, so a long attack does not use it
            // up.
            --m_holdLeft;
            if (m_holdLeft == 0 && m_gain < 1.0f) {
                m_releaseStart = m_gain;
                m_releaseCountdown = R;
            }
        } else if (m_releaseCountdown > 0.0f) {
            // The countdown is in seconds and loses one sample period per pass.
            m_releaseCountdown = float(std::max(double(m_releaseCountdown) - 1.0 / rate, 0.0));
            // If the release time is shortened midway, the countdown is cut to it, which keeps t
            // from going below 0.
            m_releaseCountdown = std::min(m_releaseCountdown, R);
            const float t = R > 0.0f ? 1.0f - m_releaseCountdown / R : 1.0f;
            // Linear return to unity: from 0.5 with half the release time left, t is 0.5 and the
            // gain 0.75.
            m_gain = m_releaseStart + t * (1.0f - m_releaseStart);
        } else {
            m_gain = 1.0f;
        }

        // Read before write: this slot still holds the sample stored one full line length ago.
        const float yA = m_delayA[std::size_t(m_writePos)];
        const float yB = m_delayB[std::size_t(m_writePos)];
        m_delayA[std::size_t(m_writePos)] = a;
        m_delayB[std::size_t(m_writePos)] = b;
        m_writePos = (m_writePos + 1) % length;
        if (m_priming && m_writePos == 0)
            m_linesFilled = true;
        // The fade-in waits for the first sample of a block, so that it spans a whole block even
        // if the lines filled up midway.
        if (i == 0 && m_linesFilled)
            m_primed = true;

        float h = fade.at(i);
        if (m_priming) {
            if (!m_primed) {
                h = 0.0f;
            } else if (i == frames - 1) {
                m_priming = false;
                h = 1.0f;
            } else {
                h = float(i) * inv;
            }
        }
        if (m_attackChangePending) {
            // This ramp replaces the frame's fade and the priming factor for the block.
            h = 1.0f - float(i) * inv;
            if (i == frames - 1) {
                m_attackTime = m_pendingAttackTime;
                // Must happen on the last sample only: it resizes the lines and rewinds
                // m_writePos, while length still describes the old lines. The zero factor mutes
                // the unity gain it leaves behind.
                reset();
                h = 0.0f;
            }
        }

        chA[i] = (yA * m_gain) * h;
        if (!mono)
            chB[i] = (yB * m_gain) * h;
        level = std::min(level, m_gain);
    }
    m_blockLevel = level;
}

void APLimiterNode::activeBlockDone()
{
    m_preGain.commit();
    m_ceiling.commit();
    m_releaseTime.commit();
    if (m_levelGate->tryPass())
        emit newLimiterLevelAvailableSignal(linearToDb(m_blockLevel));
    // activeBlockDone() also runs for a block without samples, and the meter then gets unity
    // instead of an old level.
    m_blockLevel = 1.0f;
}

void APLimiterNode::clearBadState()
{
    if (std::isfinite(m_gain) && std::isfinite(m_attackTarget) && std::isfinite(m_attackStep)
        && std::isfinite(m_releaseStart) && std::isfinite(m_releaseCountdown))
        return;
    // The delay lines are cleared in place: no allocation on this thread.
    std::fill(m_delayA.begin(), m_delayA.end(), 0.0f);
    std::fill(m_delayB.begin(), m_delayB.end(), 0.0f);
    // Unlike reset(), this keeps the write position and priming flags: the line length is
    // unchanged, so the delay carries on from silence without a new fade-in.
    m_gain = 1.0f;
    m_attackTarget = 1.0f;
    m_attackStep = 0.0f;
    m_attacking = false;
    m_holdLeft = 0;
    m_releaseStart = 1.0f;
    m_releaseCountdown = 0.0f;
}

void APLimiterNode::meterReset()
{
    emit resetMeterSignal();
}
