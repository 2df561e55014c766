/*
 * Sums several mono or stereo inputs into one mono or stereo output, applying gain, balance and
 * mute per input and then a master gain and balance. Blocks from different sources arrive one at a
 * time, so inSlot queues each in the ring buffers of its port and mixes only when all active
 * inputs hold a full block. The setters store atomic targets, and mixOneBlock moves the current
 * values towards them over one block. The first connected source fixes the block size for all
 * later ones.
 */
#include "audio/APMixerNode.h"

#include "audio/AudioDebugRecorder.h"
#include "audio/Decibel.h"
#include "foundation/RingBuffer.h"

#include <QDebug>

#include <cmath>
#include <cstring>

namespace {
// How many blocks an input's ring has room for, and so how far one input can run ahead of the
// others.
constexpr int kRingBlocks = 8;
// Scales balance + 1, which runs from 0 to 2, to an angle between 0 and a quarter turn.
constexpr double kQuarterPi = 0.7853981633974483;

// The value of a block ramp at frame u; step is (target - current) / frames.
inline float ramp(float current, float target, float step, int u)
{
    // Frame 0 keeps the old value and the last frame stops one step short: 0 to 1 over 4 frames
    // gives 0, 0.25, 0.5, 0.75. Equal ends return the value untouched, so no rounding creeps in.
    return current == target ? current : current + float(u) * step;
}
} // namespace

// The mode is kept as a number that doubles as the output channel count. A negative input count is
// clamped to 0, as it would otherwise become a huge array size.
APMixerNode::APMixerNode(int inputs, OutputChannelMode mode)
    : APBaseNode(inputs, 1), m_inputs(new Input[size_t(qMax(0, inputs))]),
      m_activeSnapshot(size_t(qMax(0, inputs)), 0),
      m_outputChannelMode(mode == OutputChannelMode::Mono ? 1 : 2)
{
    logCreated();
}

APMixerNode::~APMixerNode()
{
    logDeleted();
    // inSlot uses the rings and both sets of buffers, so the wait has to come before they are
    // released.
    waitWhileProcessing();
    for (int p = 0; p < m_nodeParams.inPortCount; ++p) {
        for (auto &ring : m_inputs[size_t(p)].rings)
            ring->destroy();
    }
    freeBuffers(m_outputBuffers);
    freeBuffers(m_scratch);
}

APMixerNode::OutputChannelMode APMixerNode::getOutputChannelMode() const
{
    return m_outputChannelMode == 1 ? OutputChannelMode::Mono : OutputChannelMode::Stereo;
}

void APMixerNode::updateAudioChannelPointers()
{
    // Only the input side needs refreshing: the output buffers belong to this node and don't move
    // when a source changes its own.
    refreshInputPointers(ORVIX_METHOD);
}

APBaseNode::ErrorCode APMixerNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
                                        ORVIX_METHOD);
    if (check != NoError)
        return check;
    const OutputPort *srcPort = srcNode->getOutputPort(srcPortNum);
    if (srcPort->channelCount < 1) {
        fail(ORVIX_METHOD, QStringLiteral("The source port carries no channels"),
             BadChannelLayout);
        return BadChannelLayout;
    }
    if (srcPort->channelCount > 2) {
        fail(ORVIX_METHOD, QStringLiteral("The source port may not have more than 2 channels"),
             BadChannelLayout);
        return BadChannelLayout;
    }
    // Output and scratch blocks are sized once; a longer block from a later
    // source would run past them.
    const int frames = srcNode->getNodeParams().outFrameCount;
    if (!m_outputBuffers.isEmpty() && frames != m_bufferFrames) {
        fail(ORVIX_METHOD,
             QStringLiteral("The source port delivers %1 frames per block but the mixer runs at %2")
                 .arg(frames)
                 .arg(m_bufferFrames),
             BadChannelLayout);
        return BadChannelLayout;
    }

    linkSource(srcNode, srcPortNum, inPortNum);
    InputPort &in = m_inputPorts[inPortNum];
    in.interleaved = false;
    in.connected = true;

    Input &input = m_inputs[size_t(inPortNum)];
    // A port that is connected again starts with empty rings, and their number follows the new
    // source's channel count.
    for (auto &ring : input.rings)
        ring->destroy();
    input.rings.clear();
    for (int c = 0; c < in.channelCount; ++c) {
        auto ring = std::make_unique<RingBuffer>();
        // The size is in bytes: 512 frames of 4-byte samples times 8 blocks make 16384.
        ring->init(frames * 4 * kRingBlocks);
        input.rings.push_back(std::move(ring));
    }

    // Done for the first source only. Later connections keep these buffers, so pointers already
    // handed downstream stay valid.
    if (m_outputBuffers.isEmpty()) {
        m_bufferFrames = frames;
        m_outputBuffers = allocateBuffers(m_outputChannelMode, frames, true);
        m_scratch = allocateBuffers(1, frames, true);
        OutputPort &out = m_outputPorts[0];
        out.interleaved = false;
        out.channelCount = m_outputChannelMode;
        out.channelBuffers = m_outputBuffers;
    }
    return NoError;
}

// The per-input setters go through this check because m_inputs is a bare array that does no bounds
// checking of its own.
bool APMixerNode::validPort(int portNum, const QString &method)
{
    if (portNum < 0 || portNum >= m_nodeParams.inPortCount) {
        fail(method, QStringLiteral("Input port %1 does not exist").arg(portNum), PortDoesNotExist);
        return false;
    }
    return true;
}

void APMixerNode::setLinearInputGain(double linearGain, int portNum)
{
    if (!validPort(portNum, ORVIX_METHOD))
        return;
    Input &input = m_inputs[size_t(portNum)];
    // Mixing reads only targetGain; gainDb is the same setting kept in the other unit.
    input.targetGain.store(linearGain, std::memory_order_relaxed);
    input.gainDb.store(linearToDb(float(linearGain)), std::memory_order_relaxed);
}

void APMixerNode::setLogInputGain(double logGain, int portNum)
{
    if (!validPort(portNum, ORVIX_METHOD))
        return;
    Input &input = m_inputs[size_t(portNum)];
    input.gainDb.store(logGain, std::memory_order_relaxed);
    input.targetGain.store(dbToLinear(float(logGain)), std::memory_order_relaxed);
}

void APMixerNode::setInputBalance(float balance, int portNum)
{
    if (!validPort(portNum, ORVIX_METHOD))
        return;
    Input &input = m_inputs[size_t(portNum)];
    // Constant-power pan for mono inputs. Balance -1 gives angle 0 and factors 1 and 0; balance 0
    // gives about 0.707 on both sides; balance 1 gives 0 and 1. Stereo inputs use the balance
    // value itself.
    const double a = double(balance + 1.0f) * kQuarterPi;
    input.targetLeftPan.store(std::cos(a), std::memory_order_relaxed);
    input.targetRightPan.store(std::sin(a), std::memory_order_relaxed);
    input.targetBalance.store(balance, std::memory_order_relaxed);
}

void APMixerNode::setInputMuteState(bool muteState, int portNum)
{
    // Same rule as the other per-input setters: a wrong port changes nothing.
    if (!validPort(portNum, ORVIX_METHOD))
        return;
    // Mute is a factor that ramps like the gain, so switching it fades over one block instead of
    // cutting off.
    m_inputs[size_t(portNum)].targetMute.store(muteState ? 0.0f : 1.0f, std::memory_order_relaxed);
}

void APMixerNode::setInputActive(bool active, int portNum)
{
    if (!validPort(portNum, ORVIX_METHOD))
        return;
    Input &input = m_inputs[size_t(portNum)];
    // Cancels a pending start first; otherwise the next block could open an input that was just
    // switched off.
    input.activeAtFirstBlock.store(false);
    // Emptied while still closed: the audio thread writes an input's rings
    // only once it is open, so the clear never runs beside a write.
    if (active && !input.active.load()) {
        for (auto &ring : input.rings)
            ring->clear();
    }
    // The exchange returns the earlier state in the same step, so a call that changes nothing logs
    // nothing.
    const bool wasActive = input.active.exchange(active);
    if (wasActive == active)
        return;
    qDebug().noquote() << QStringLiteral("Input port ") + QString::number(portNum)
                              + QStringLiteral(" active =") + (active ? "true" : "false")
                              + QStringLiteral(" wasActive =") + (wasActive ? "true" : "false");
}

// Arms the input without opening it: it stays out of the mix, and the others don't wait for it,
// until its first block reaches inSlot.
void APMixerNode::setInputActiveAtFirstBlock(int portNum)
{
    if (!validPort(portNum, ORVIX_METHOD))
        return;
    Input &input = m_inputs[size_t(portNum)];
    input.active.store(false);
    input.activeAtFirstBlock.store(true);
}

void APMixerNode::setLinearMasterGain(double linearGain)
{
    m_targetMasterGain.store(linearGain, std::memory_order_relaxed);
    m_masterGainDb.store(linearToDb(float(linearGain)), std::memory_order_relaxed);
}

void APMixerNode::setLogMasterGain(double logGain)
{
    m_masterGainDb.store(logGain, std::memory_order_relaxed);
    m_targetMasterGain.store(dbToLinear(float(logGain)), std::memory_order_relaxed);
}

void APMixerNode::setMasterBalance(float balance)
{
    m_targetMasterBalance.store(balance, std::memory_order_relaxed);
}

void APMixerNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    // acceptsBlock also reports which input port the sender is linked to; port selects the rings
    // to write.
    int port = -1;
    if (!acceptsBlock(srcNode, srcPortNum, &port))
        return;
    Input &input = m_inputs[size_t(port)];
    if (!input.active.load()) {
        // Taking the flag with an exchange means one arming opens the input once. Blocks for an
        // input that is neither active nor armed are dropped here.
        if (!input.activeAtFirstBlock.exchange(false))
            return;
        // Opened here, on the thread that writes and reads its rings.
        for (auto &ring : input.rings)
            ring->clear();
        input.active.store(true);
    }

    const InputPort &in = m_inputPorts[port];
    const int n = m_nodeParams.inFrameCount;
    const int channels = qMin(int(in.channelBuffers.size()), int(input.rings.size()));
    for (int c = 0; c < channels; ++c) {
        // A failed write is reported, but the mix goes on with what the rings already hold.
        const int result = input.rings[size_t(c)]->write(in.channelBuffers[c], n * 4, 0);
        if (result != 0)
            fail(ORVIX_METHOD, QStringLiteral("Writing to ring buffer failed: %1").arg(result),
                 result);
    }

    const int inputs = m_nodeParams.inPortCount;
    const int blockBytes = n * 4;
    // One incoming block can release none, one or several mixed blocks. If input A holds three
    // blocks and B receives its first, one pass mixes a block from each; B is then empty and the
    // loop ends. An active input that delivers nothing holds back the whole output.
    for (;;) {
        // One snapshot per pass: an input switched on or off meanwhile must not
        // be counted as ready and then mixed differently.
        int activeCount = 0;
        bool ready = true;
        for (int p = 0; p < inputs; ++p) {
            // Ports without a source are left out, since they could never become ready.
            const bool use = m_inputPorts[p].connected && m_inputs[size_t(p)].active.load();
            m_activeSnapshot[size_t(p)] = use ? 1 : 0;
            if (!use)
                continue;
            ++activeCount;
            for (const auto &ring : m_inputs[size_t(p)].rings) {
                if (ring->filled() < blockBytes)
                    ready = false;
            }
        }
        if (activeCount == 0 || !ready || m_outputBuffers.isEmpty())
            return;
        mixOneBlock();
        emit outSignal(this, 0);
    }
}

// Takes one block from each ring of the inputs in the snapshot and adds it to the output. It
// relies on inSlot having filled the snapshot and found a full block in all of those rings.
void APMixerNode::mixOneBlock()
{
    const int n = m_nodeParams.inFrameCount;
    const int outChannels = qMin(int(m_outputBuffers.size()), 2);
    float *const scratch = m_scratch.constData()[0];
    // constData reads the pointers without detaching the vector, which shares its data with the
    // output port.
    float *out[2] = {m_outputBuffers.constData()[0],
                     outChannels == 2 ? m_outputBuffers.constData()[1] : nullptr};
    // The inputs are added on top of each other, so the output has to start from zero.
    for (int k = 0; k < outChannels; ++k)
        std::memset(out[k], 0, size_t(n) * sizeof(float));

    for (int p = 0; p < m_nodeParams.inPortCount; ++p) {
        // Skipped inputs keep their current values, so one that returns ramps from where it left
        // off to the targets set meanwhile.
        if (!m_activeSnapshot[size_t(p)])
            continue;
        Input &input = m_inputs[size_t(p)];
        const int inChannels = int(input.rings.size());

        const float g0 = input.gain;
        // Each target is loaded once, so all channels of the input follow the same ramp even if a
        // setter runs during the block.
        const float g1 = float(input.targetGain.load(std::memory_order_relaxed));
        const float b0 = float(input.balance);
        const double targetBalance = input.targetBalance.load(std::memory_order_relaxed);
        const float b1 = float(targetBalance);
        const float l0 = float(input.leftPan);
        const double targetLeft = input.targetLeftPan.load(std::memory_order_relaxed);
        const float l1 = float(targetLeft);
        const float r0 = float(input.rightPan);
        const double targetRight = input.targetRightPan.load(std::memory_order_relaxed);
        const float r1 = float(targetRight);
        const float mu0 = input.mute;
        const float mu1 = input.targetMute.load(std::memory_order_relaxed);
        // Nothing ramps in this block: the per-frame factors are constants and
        // the loops below vectorise. The same products in the same order as
        // the ramped path, so both give the same samples.
        const bool steady = g0 == g1 && b0 == b1 && l0 == l1 && r0 == r1 && mu0 == mu1;

        for (int m = 0; m < inChannels; ++m) {
            // A failed read leaves silence, never the previous block's samples.
            if (input.rings[size_t(m)]->read(scratch, n * 4, 1) != n * 4)
                std::memset(scratch, 0, size_t(n) * sizeof(float));
            const float *const x = scratch;
            if (steady) {
                // The balance of a stereo input attenuates one side only.
                const bool attenuate = inChannels == 2 && ((m == 0 && b0 > 0.0f)
                                                           || (m == 1 && b0 < 0.0f));
                // Balance 0.25 scales the left channel by 0.75 and leaves the right alone; -0.25
                // does the reverse.
                const float side = m == 0 ? 1.0f - b0 : 1.0f + b0;
                if (inChannels == 1 && outChannels == 2) {
                    float *const o0 = out[0];
                    float *const o1 = out[1];
                    // A centred mono input goes to both sides at its full gain; the pan factors
                    // would lower each to about 0.707.
                    if (targetBalance == 0.0) {
                        for (int u = 0; u < n; ++u) {
                            const float s = x[u] * mu0;
                            o0[u] += s * g0;
                            o1[u] += s * g0;
                        }
                    } else {
                        for (int u = 0; u < n; ++u) {
                            const float s = x[u] * mu0;
                            o0[u] += s * g0 * l0;
                            o1[u] += s * g0 * r0;
                        }
                    }
                } else if (inChannels == 2 && outChannels == 1) {
                    // Stereo to mono is the average of both channels: 0.8 left and 0.4 right add
                    // up as 0.4 + 0.2 = 0.6.
                    float *const o0 = out[0];
                    if (attenuate) {
                        for (int u = 0; u < n; ++u)
                            o0[u] += x[u] * mu0 * side * g0 * 0.5f;
                    } else {
                        for (int u = 0; u < n; ++u)
                            o0[u] += x[u] * mu0 * g0 * 0.5f;
                    }
                } else if (m < outChannels) {
                    float *const o = out[m];
                    if (attenuate) {
                        for (int u = 0; u < n; ++u)
                            o[u] += x[u] * mu0 * side * g0;
                    } else {
                        for (int u = 0; u < n; ++u)
                            o[u] += x[u] * mu0 * g0;
                    }
                }
                continue;
            }

            const float stepMu = (mu1 - mu0) / float(n);
            const float stepB = (b1 - b0) / float(n);
            const float stepG = (g1 - g0) / float(n);
            const float stepL = (l1 - l0) / float(n);
            const float stepR = (r1 - r0) / float(n);
            for (int u = 0; u < n; ++u) {
                float s = x[u] * ramp(mu0, mu1, stepMu, u);
                if (inChannels == 2) {
                    // The sign is tested per frame because a balance moving from -0.5 to 0.5
                    // changes the attenuated side halfway through the block.
                    const float b = ramp(b0, b1, stepB, u);
                    if (m == 0 && b > 0.0f)
                        s *= 1.0f - b;
                    else if (m == 1 && b < 0.0f)
                        s *= 1.0f + b;
                }
                const float g = ramp(g0, g1, stepG, u);
                if (inChannels == 1 && outChannels == 2) {
                    if (targetBalance == 0.0) {
                        out[0][u] += s * g;
                        out[1][u] += s * g;
                    } else {
                        out[0][u] += s * g * ramp(l0, l1, stepL, u);
                        out[1][u] += s * g * ramp(r0, r1, stepR, u);
                    }
                } else if (inChannels == 2 && outChannels == 1) {
                    out[0][u] += s * g * 0.5f;
                } else if (m < outChannels) {
                    out[m][u] += s * g;
                }
            }
        }
        // Advanced only after all channels are done, since the second channel must ramp from the
        // same start as the first. The values stored are the ones loaded above, so the next block
        // continues without a jump.
        input.gain = g1;
        input.balance = targetBalance;
        input.leftPan = targetLeft;
        input.rightPan = targetRight;
        input.mute = mu1;
    }

    const float mg0 = float(m_masterGain);
    const double targetMaster = m_targetMasterGain.load(std::memory_order_relaxed);
    const float mg1 = float(targetMaster);
    const float mb0 = m_masterBalance;
    const float mb1 = m_targetMasterBalance.load(std::memory_order_relaxed);
    // The master stage works on the finished sum, so it scales all inputs alike. Its balance also
    // turns down one side only and has no effect on a mono output.
    if (mg0 == mg1 && mb0 == mb1) {
        for (int k = 0; k < outChannels; ++k) {
            float *const o = out[k];
            for (int u = 0; u < n; ++u)
                o[u] *= mg0;
        }
        if (outChannels == 2 && mb0 != 0.0f) {
            float *const o = mb0 > 0.0f ? out[0] : out[1];
            const float side = mb0 > 0.0f ? 1.0f - mb0 : 1.0f + mb0;
            for (int u = 0; u < n; ++u)
                o[u] *= side;
        }
    } else {
        const float stepG = (mg1 - mg0) / float(n);
        const float stepB = (mb1 - mb0) / float(n);
        for (int u = 0; u < n; ++u) {
            const float g = ramp(mg0, mg1, stepG, u);
            for (int k = 0; k < outChannels; ++k)
                out[k][u] *= g;
            if (outChannels == 2) {
                const float b = ramp(mb0, mb1, stepB, u);
                if (b > 0.0f)
                    out[0][u] *= 1.0f - b;
                else if (b < 0.0f)
                    out[1][u] *= 1.0f + b;
            }
        }
    }
    m_masterGain = targetMaster;
    m_masterBalance = mb1;

    // The taps record the signal after the master stage, just as it leaves the node.
    if (m_debugRecorder && m_debugRecorder->isEnabled()) {
        m_debugRecorder->writeTap(AudioDebugRecorder::mixerNodeDebugFileCH1, out[0], n);
        if (outChannels == 2)
            m_debugRecorder->writeTap(AudioDebugRecorder::mixerNodeDebugFileCH2, out[1], n);
    }
}
