/*
 * Runs audio blocks through an effect that overwrites the source's own samples. connectSrcNode()
 * and updateAudioChannelPointers() hand the source's channel pointers on to the output port;
 * inSlot() then picks the channels, lets the derived node process them and signals the next node.
 * Switching on or off spans two blocks: enable() only sets a pending flag, and inSlot() reads it
 * together with m_active to choose between processing, a dry fade and plain pass-through.
 */
#include "effects/APEffectNode.h"

#include "foundation/FiniteSamples.h"

APEffectNode::APEffectNode()
    : APBaseNode(1, 1)
{ }

APEffectNode::~APEffectNode() = default;

QString APEffectNode::methodPrefix(const char *returnType, const char *method) const
{
    // The qualified name alone, as every other component writes it; the
    // return type is not part of it.
    Q_UNUSED(returnType);
    // metaObject() is virtual, so a limiter that fails in connectSrcNode() is reported as
    // "APLimiterNode::connectSrcNode: " although the code runs here.
    return QLatin1String(metaObject()->className()) + QStringLiteral("::") + QLatin1String(method)
        + QStringLiteral(": ");
}

void APEffectNode::updateAudioChannelPointers()
{
    if (!m_connected) {
        fail(methodPrefix("void", "updateAudioChannelPointers"),
            QStringLiteral("Node is not connected"), NotConnected);
        return;
    }
    // If the peer or its port cannot be resolved, the input keeps the pointers it had.
    InputPort &in = m_inputPorts[0];
    if (in.peerNode && in.peerPortNum >= 0
        && in.peerPortNum < in.peerNode->getNodeParams().outPortCount) {
        if (OutputPort *src = in.peerNode->getOutputPort(in.peerPortNum))
            in.channelBuffers = src->channelBuffers;
    }
    // The output must hold the new pointers before refreshDownstream(), because a following effect
    // node copies them from this port.
    m_outputPorts[0].channelBuffers = in.channelBuffers;
    refreshDownstream(0);
}

APBaseNode::ErrorCode APEffectNode::connectSrcNode(
    APBaseNode *srcNode, int srcPortNum, int inPortNum)
{
    const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar,
        methodPrefix("APBaseNode::ErrorCode", "connectSrcNode"));
    // Returns before linkSource(), so the output port keeps its format when the source is refused.
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    InputPort &in = m_inputPorts[inPortNum];
    in.interleaved = false;
    OutputPort &out = m_outputPorts[0];
    out.interleaved = false;
    out.channelCount = in.channelCount;
    out.channelBuffers = in.channelBuffers;
    sourceConnected();
    return NoError;
}

void APEffectNode::enable(bool enabled)
{
    // Exactly one flag is set after a call, so the last call before a block decides the direction.
    m_fadeInPending = enabled;
    m_fadeOutPending = !enabled;
}

void APEffectNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    if (!acceptsBlock(srcNode, srcPortNum))
        return;

    const int n = m_nodeParams.inFrameCount;
    InputPort &in = m_inputPorts[0];
    OutputPort &out = m_outputPorts[0];
    const int available = int(in.channelBuffers.size());
    // Bounded by the pointers really present, so at(0) and at(1) below stay in range even if the
    // port claims more channels.
    const int channelCount = qMin(in.channelCount, available);

    // Channel references and the distinct channels behind them.
    float *refs[2] = { nullptr, nullptr };
    int distinct = 0;
    if (channelCount >= 1) {
        refs[0] = in.channelBuffers.at(0);
        // With six channels the limiter gets channels 0 and 1, while the equaliser gets channel 0
        // and a null second entry.
        if (channelCount == 2 || (channelCount > 2 && monoAsTwoReferences())) {
            refs[1] = in.channelBuffers.at(1);
            distinct = 2;
        } else {
            // A doubled mono reference still counts as one distinct channel; otherwise the dry
            // fades would scale the same samples twice.
            refs[1] = monoAsTwoReferences() ? refs[0] : nullptr;
            distinct = 1;
        }
    }

    // For n = 4 the step is 0.25: a fade-in runs 0, 0.25, 0.5, 0.75 and a fade-out 1, 0.75, 0.5,
    // 0.25, so the end value is reached on the first sample of the following block.
    const float inv = n > 0 ? 1.0f / float(n) : 0.0f;
    const float negInv = -inv;
    // One NaN or huge sample would stay in a filter's memory for good.
    for (int c = 0; c < distinct && n > 0; ++c)
        FiniteSamples::sanitize(refs[c], std::size_t(n));

    if (m_active) {
        Fade fade;
        if (m_fadeInPending)
            fade = { 0.0f, inv };
        else if (m_fadeOutPending)
            fade = { 1.0f, negInv };
        if (distinct > 0 && n > 0) {
            processActiveBlock(refs, n, fade);
            clearBadState();
            for (int c = 0; c < distinct; ++c)
                FiniteSamples::sanitize(refs[c], std::size_t(n));
        }
        if (m_fadeInPending) {
            m_fadeInPending = false;
            meterReset();
        }
        // m_fadeOutPending stays set on purpose: the next block finds the node inactive and fades
        // the dry signal in.
        if (m_fadeOutPending)
            m_active = false;
        activeBlockDone();
    } else if (m_fadeInPending) {
        // Dry signal out; the next block fades the processed signal in.
        for (int c = 0; c < distinct; ++c) {
            float *s = refs[c];
            for (int i = 0; i < n; ++i)
                s[i] *= 1.0f + float(i) * negInv;
        }
        // m_fadeInPending is left set, which makes the next block start the processed signal from
        // zero.
        m_active = true;
    } else if (m_fadeOutPending) {
        for (int c = 0; c < distinct; ++c) {
            float *s = refs[c];
            for (int i = 0; i < n; ++i)
                s[i] *= float(i) * inv;
        }
        m_fadeOutPending = false;
        meterReset();
    } else {
        out.channelBuffers = in.channelBuffers;
    }

    emit outSignal(this, 0);
}
