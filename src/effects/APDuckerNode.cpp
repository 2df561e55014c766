/*
 * Pairs the blocks of a main and a sidechain input and scales the main signal by a gain derived
 * from the sidechain's level. inSlot queues each arriving block in per-channel rings and, once
 * every input it waits for has a whole block, lets processBlock take one from each ring and write
 * the output buffers, then emits outSignal. Envelope and gain persist from block to block until a
 * new connection or a non-finite value resets them. The setters change plain values, from which
 * updateCoefficients derives everything the sample loop uses.
 */
#include "effects/APDuckerNode.h"

#include "audio/Decibel.h"
#include "foundation/FiniteSamples.h"
#include "foundation/RingBuffer.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {
// Capacity of each channel's ring in blocks: with 512 frames of 4-byte samples, 8 * 4 * 512 =
// 16384 bytes.
constexpr int kRingBlocks = 8;
}

APDuckerNode::APDuckerNode()
    : APBaseNode(2, 1)
{
    // Gives the duck gain and knee limits valid values from the start; the time coefficients are
    // worked out again on connection, when the sample rate is known.
    updateCoefficients();
    logCreated();
}

APDuckerNode::~APDuckerNode()
{
    logDeleted();
    // Must precede the releases below, as a block still in progress reads the rings and writes the
    // buffers.
    waitWhileProcessing();
    releaseRings(0);
    releaseRings(1);
    freeBuffers(m_outputPorts[0].channelBuffers);
    freeBuffers(m_sidechainBuffers);
}

void APDuckerNode::releaseRings(int port)
{
    for (auto &ring : m_rings[port])
        ring->destroy();
    m_rings[port].clear();
}

int APDuckerNode::queuedBytes(int port, int channel) const
{
    if (port < 0 || port > 1 || channel < 0 || channel >= int(m_rings[port].size()))
        return -1;
    return m_rings[port][std::size_t(channel)]->filled();
}

void APDuckerNode::updateCoefficients()
{
    // The limits are written back to the members, so the getters return the value in use. A
    // negative time would give a coefficient above 1 and an envelope that grows without end.
    for (float *t : { &m_envAttackTime, &m_envReleaseTime, &m_gainAttackTime, &m_gainReleaseTime })
        *t = std::max(*t, 0.0001f);
    m_kneeWidth = std::max(m_kneeWidth, 0.0f);
    m_duckGain = dbToLinear(-m_duckAmount);
    // The knee lies half on each side of the threshold: -24 dB with a width of 4 dB runs from -26
    // to -22 dB. The limits are kept as linear values because the envelope is linear too.
    m_kneeLower = dbToLinear(m_threshold - m_kneeWidth * 0.5f);
    m_kneeUpper = dbToLinear(m_threshold + m_kneeWidth * 0.5f);
    const float rate = float(m_nodeParams.inSampleRate);
    // Share of the old value kept per sample: 0.005 s at 48000 Hz gives exp(-1/240), about 0.996.
    m_envAttackCoef = std::exp(-1.0f / (rate * m_envAttackTime));
    m_envReleaseCoef = std::exp(-1.0f / (rate * m_envReleaseTime));
    m_gainAttackCoef = std::exp(-1.0f / (rate * m_gainAttackTime));
    m_gainReleaseCoef = std::exp(-1.0f / (rate * m_gainReleaseTime));
}

static QString numberText(float value)
{
    return QString::number(double(value), 'g', 6);
}

void APDuckerNode::setThreshold(float thresholdDB)
{
    m_threshold = thresholdDB;
    updateCoefficients();
    qDebug().noquote() << QStringLiteral("Threshold set to %1 dB").arg(numberText(thresholdDB));
}

void APDuckerNode::setDuckAmount(float duckAmountDB)
{
    m_duckAmount = duckAmountDB;
    updateCoefficients();
    qDebug().noquote() << QStringLiteral("Duck amount set to %1 dB").arg(numberText(duckAmountDB));
}

// The log shows the time as requested, while updateCoefficients may raise the one in use: 0 is
// logged as 0 ms but works as 0.1 ms.
void APDuckerNode::setAttackEnvTime(float seconds)
{
    m_envAttackTime = seconds;
    updateCoefficients();
    qDebug().noquote()
        << QStringLiteral("Envelope attack time set to %1 ms").arg(numberText(seconds * 1000.0f));
}

void APDuckerNode::setReleaseEnvTime(float seconds)
{
    m_envReleaseTime = seconds;
    updateCoefficients();
    qDebug().noquote()
        << QStringLiteral("Envelope release time set to %1 ms").arg(numberText(seconds * 1000.0f));
}

void APDuckerNode::setAttackGainTime(float seconds)
{
    m_gainAttackTime = seconds;
    updateCoefficients();
    qDebug().noquote()
        << QStringLiteral("Gain attack time set to %1 ms").arg(numberText(seconds * 1000.0f));
}

void APDuckerNode::setReleaseGainTime(float seconds)
{
    m_gainReleaseTime = seconds;
    updateCoefficients();
    qDebug().noquote()
        << QStringLiteral("Gain release time set to %1 ms").arg(numberText(seconds * 1000.0f));
}

void APDuckerNode::setKneeWidth(float kneeWidthDB)
{
    m_kneeWidth = kneeWidthDB;
    updateCoefficients();
    qDebug().noquote() << QStringLiteral("Knee width set to %1 dB").arg(numberText(kneeWidthDB));
}

// Only sets the flag; processBlock reads it for each block and goes on pairing and passing on the
// main signal when it is off.
void APDuckerNode::enable(bool enabled)
{
    m_enabled = enabled;
    qDebug().noquote() << QStringLiteral("Ducking %1")
                              .arg(
                                  enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
}

APBaseNode::ErrorCode APDuckerNode::connectSrcNode(
    APBaseNode *srcNode, int srcPortNum, int inPortNum)
{
    ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar, ORVIX_METHOD);
    // Both inputs are processed a block of one length at a time.
    const InputPort &other = m_inputPorts[inPortNum == 0 ? 1 : 0];
    if (check == NoError)
        check = checkBlockLength(
            srcNode, other.peerNode != nullptr, m_nodeParams.inFrameCount, ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);

    InputPort &in = m_inputPorts[inPortNum];
    in.channelBuffers.resize(in.channelCount);
    in.connected = true;
    const int k = in.channelCount;
    const int frames = m_nodeParams.inFrameCount;

    // New rings drop whatever the previous source had queued, so old and new blocks never mix.
    releaseRings(inPortNum);
    m_sent[inPortNum] = false;
    // If the main signal already runs when the sidechain is connected, m_sent[0] is true and the
    // sidechain counts as joining. If the other input has not sent yet, this one is waited for in
    // the normal way.
    m_joining[inPortNum] = m_sent[inPortNum == 0 ? 1 : 0];
    for (int c = 0; c < k; ++c) {
        auto ring = std::make_unique<RingBuffer>();
        ring->init(kRingBlocks * 4 * std::max(0, frames));
        m_rings[inPortNum].push_back(std::move(ring));
    }

    // The main input decides the channel count of the output; the sidechain only gets scratch
    // buffers of its own, into which processBlock reads its rings.
    if (inPortNum == 0) {
        OutputPort &out = m_outputPorts[0];
        freeBuffers(out.channelBuffers);
        out.channelCount = k;
        out.interleaved = in.interleaved;
        out.channelBuffers = allocateBuffers(k, m_nodeParams.outFrameCount, true);
        updateCoefficients();
    } else {
        freeBuffers(m_sidechainBuffers);
        m_sidechainBuffers = allocateBuffers(k, frames, true);
    }

    // Either connection restarts the ducking from silence and full gain.
    m_envelope = 0.0f;
    m_gain = 1.0f;
    updateCoefficients();
    return NoError;
}

void APDuckerNode::updateAudioChannelPointers()
{
    const QString method = ORVIX_METHOD;
    if (!m_connected) {
        fail(method, QStringLiteral("Node is not connected"), NotConnected);
        return;
    }
    // Takes over the source's present buffer pointers. If the peer or its port is not there, the
    // old pointers stay.
    auto refresh = [](InputPort &in) {
        if (in.peerNode && in.peerPortNum >= 0
            && in.peerPortNum < in.peerNode->getNodeParams().outPortCount) {
            if (OutputPort *src = in.peerNode->getOutputPort(in.peerPortNum))
                in.channelBuffers = src->channelBuffers;
        }
    };
    if (!m_inputPorts[0].connected) {
        fail(method, QStringLiteral("Main input is not connected"), NotConnected);
        return;
    }
    // The main input is refreshed even if the sidechain check below fails, but the nodes
    // downstream are told only after both succeeded.
    refresh(m_inputPorts[0]);
    if (!m_inputPorts[1].connected) {
        fail(method, QStringLiteral("Sidechain input is not connected"), NotConnected);
        return;
    }
    refresh(m_inputPorts[1]);
    refreshDownstream(0);
}

void APDuckerNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    int p = -1;
    if (!acceptsBlock(srcNode, srcPortNum, &p))
        return;
    const int frames = m_nodeParams.inFrameCount;
    const int bytes = 4 * frames;

    InputPort &in = m_inputPorts[p];
    // The smallest of the three counts, so that the loop never indexes past the source's buffers
    // or the rings.
    const int arriving
        = std::min({ in.channelCount, int(in.channelBuffers.size()), int(m_rings[p].size()) });
    for (int c = 0; c < arriving; ++c) {
        const int result = m_rings[p][std::size_t(c)]->write(in.channelBuffers.at(c), bytes, 0);
        if (result != 0) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Writing to ring buffer of input port %1 CH %2 failed: %3")
                          .arg(p)
                          .arg(c)
                          .arg(result),
                result, LOG_CRITICAL);
        }
    }

    // Set before the loop below, so that an input's first block already counts as one to wait for
    // and is used in this call.
    m_sent[p] = true;
    m_joining[p] = false;

    // Runs until some awaited ring holds less than a block. If a main block arrives while the
    // sidechain rings are empty, the call ends here and the block stays queued until the sidechain
    // delivers. An input without rings holds nothing up.
    for (;;) {
        for (int q = 0; q < 2; ++q) {
            if (m_joining[q])
                continue;
            for (const auto &ring : m_rings[q]) {
                if (ring->filled() < bytes)
                    return;
            }
        }
        if (m_joining[0]) {
            // Nothing to duck yet: the sidechain's block goes unused.
            for (int c = 0; c < int(m_rings[1].size()) && c < m_sidechainBuffers.size(); ++c)
                m_rings[1][std::size_t(c)]->read(m_sidechainBuffers.at(c), bytes, 1);
            // Either condition would keep the loop from ending, since nothing would be taken out
            // of a ring.
            if (m_rings[1].empty() || bytes == 0)
                return;
            continue;
        }
        // A sidechain that is still joining is left out, which counts as silence and lets the gain
        // recover towards 1.
        processBlock(frames, !m_joining[1]);
        emit outSignal(this, 0);
        // Without queued data (no channels at all) one block is enough.
        if (m_rings[0].empty() && m_rings[1].empty())
            return;
        // With a length of 0 no ring is ever short of a block, so the loop would not stop by
        // itself.
        if (bytes == 0)
            return;
    }
}

void APDuckerNode::processBlock(int frames, bool withSidechain)
{
    const int bytes = 4 * frames;
    // Read through const access: the vector is shared with the next node and
    // must not detach (allocate) on the audio path.
    const QVector<float *> &out = m_outputPorts[0].channelBuffers;
    const int n = std::min(int(m_rings[0].size()), int(out.size()));
    // One NaN or huge sample would stay in the envelope for good.
    for (int c = 0; c < n; ++c) {
        m_rings[0][std::size_t(c)]->read(out[c], bytes, 1);
        FiniteSamples::sanitize(out[c], std::size_t(std::max(0, frames)));
    }

    // When disabled, the main signal goes out with only its bad samples cleaned. The sidechain
    // rings are emptied so that they do not fill up, and envelope and gain keep their values for
    // when ducking is enabled again.
    if (!m_enabled) {
        for (const auto &ring : m_rings[1])
            ring->clear();
        return;
    }

    const int s
        = withSidechain ? std::min(int(m_rings[1].size()), int(m_sidechainBuffers.size())) : 0;
    for (int c = 0; c < s; ++c) {
        m_rings[1][std::size_t(c)]->read(m_sidechainBuffers.at(c), bytes, 1);
        FiniteSamples::sanitize(m_sidechainBuffers.at(c), std::size_t(std::max(0, frames)));
    }

    const float knee = m_kneeUpper - m_kneeLower;
    for (int i = 0; i < frames; ++i) {
        // Without sidechain channels there is nothing to duck for.
        float level = 0.0f;
        // Mean of the absolute values over the channels: 0.2 and -0.4 give 0.3.
        if (s > 0) {
            for (int c = 0; c < s; ++c)
                level += std::fabs(m_sidechainBuffers.at(c)[i]);
            level /= float(s);
        }
        // A rising level uses the attack time, a falling one the release time.
        const float e = level > m_envelope ? m_envAttackCoef : m_envReleaseCoef;
        m_envelope = e * m_envelope + (1.0f - e) * level;

        // Full gain below the knee, the duck gain above it and a straight line between, which
        // meets both ends without a jump. With a duck gain of 0.25 and a knee from 0.1 to 0.2, an
        // envelope of 0.15 gives -0.75 * 0.5 + 1 = 0.625.
        float target;
        if (m_kneeLower > m_envelope)
            target = 1.0f;
        else if (m_envelope > m_kneeUpper)
            target = m_duckGain;
        else if (knee > 0.0f)
            target = (m_duckGain - 1.0f) * ((m_envelope - m_kneeLower) / knee) + 1.0f;
        else
            // A zero-width knee exactly at the threshold: not above it yet.
            target = 1.0f;

        // Here attack means the gain going down and release its return. All channels share the one
        // gain, so their balance stays as it was.
        const float f = m_gain > target ? m_gainAttackCoef : m_gainReleaseCoef;
        m_gain = f * m_gain + (1.0f - f) * target;
        for (int c = 0; c < n; ++c)
            out[c][i] *= m_gain;
    }
    // One check per block is enough: a NaN in either value carries itself into every later sample
    // and is still there at the end.
    if (!std::isfinite(m_envelope) || !std::isfinite(m_gain)) {
        // Starts clean, as after its connection; what it made of the block is cleaned.
        m_envelope = 0.0f;
        m_gain = 1.0f;
        for (int c = 0; c < n; ++c)
            FiniteSamples::sanitize(out[c], std::size_t(std::max(0, frames)));
    }
}
