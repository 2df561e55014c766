/*
 * Forwards the blocks of one selected input and drops those of the others. Refreshing pointers,
 * connecting the selected input and switching all go through applySelectedInputToOutput, which
 * picks one of three states: share the input's buffers, convert into m_ownBuffers, or send
 * silence. inSlot acts on the flags set there and emits at most once per arriving block. The
 * selection is held twice: m_requestedInput is what a caller last asked for, m_selectedInput what
 * the node has switched to.
 */
#include "audio/APMuxNode.h"

#include <QThread>

#include <cstring>

APMuxNode::APMuxNode(int inputs) : APBaseNode(inputs, 1)
{
    logCreated();
}

APMuxNode::~APMuxNode()
{
    logDeleted();
    waitWhileProcessing();
    freeBuffers(m_ownBuffers);
}

void APMuxNode::setOutputChannelCount(int channels)
{
    // Takes effect the next time the output layout is worked out, not at once. With an input
    // selected, zero or less means the output follows that input's channel count; values above 2
    // are cut to 2.
    m_outputChannelCount.store(channels);
}

int APMuxNode::getSelectedInput() const
{
    return m_requestedInput.load();
}

void APMuxNode::updateAudioChannelPointers()
{
    if (!refreshInputPointers(ORVIX_METHOD))
        return;
    // A shared output carries the input's pointers, so it is rebuilt from the refreshed ports
    // before the node behind is told.
    applySelectedInputToOutput();
    refreshDownstream(0);
}

APBaseNode::ErrorCode APMuxNode::connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum)
{
    ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Planar, ORVIX_METHOD);
    // The own buffers are sized once, for the first input's blocks.
    if (check == NoError)
        check = checkBlockLength(srcNode, !m_ownBuffers.isEmpty(), m_nodeParams.outFrameCount,
                                 ORVIX_METHOD);
    if (check != NoError)
        return check;
    linkSource(srcNode, srcPortNum, inPortNum);
    InputPort &in = m_inputPorts[inPortNum];
    in.interleaved = false;
    in.connected = true;
    // Two buffers whatever the input has, because a later selection or channel count may need the
    // second one.
    if (m_ownBuffers.isEmpty())
        m_ownBuffers = allocateBuffers(2, m_nodeParams.outFrameCount, true);
    // Set once and kept: this input's blocks time the silence while no input is selected.
    if (m_firstConnectedInput < 0)
        m_firstConnectedInput = inPortNum;
    OutputPort &out = m_outputPorts[0];
    const int configured = m_outputChannelCount.load();
    if (m_selectedInput.load() == inPortNum) {
        applySelectedInputToOutput();
    } else if (out.channelCount == 0 && configured > 0) {
        // The selected input is not there (yet): the path behind is joined
        // for the layout it will carry, silent until a block of the
        // selected input comes.
        const int d = qMin(configured, 2);
        out.interleaved = false;
        out.channelCount = d;
        out.channelBuffers = m_ownBuffers.mid(0, d);
    }
    return NoError;
}

void APMuxNode::applySelectedInputToOutput()
{
    OutputPort &out = m_outputPorts[0];
    const int selected = m_selectedInput.load();
    const int configured = m_outputChannelCount.load();
    const size_t bytes = size_t(m_nodeParams.outFrameCount) * sizeof(float);
    if (selected == -1) {
        if (configured <= 0) {
            fail(ORVIX_METHOD,
                 QStringLiteral(
                     "setOutputChannelCount must be called before entering 'no input selected' mode"),
                 NotConnected);
            return;
        }
        const int d = qMin(configured, 2);
        out.interleaved = false;
        out.channelCount = d;
        out.channelBuffers = m_ownBuffers.mid(0, d);
        // Cleared here because inSlot emits these buffers in this mode without writing to them;
        // they may still hold converted audio.
        for (float *buffer : std::as_const(m_ownBuffers))
            std::memset(buffer, 0, bytes);
        m_converting = false;
        m_noInput = true;
        return;
    }
    // A selection that is not connected leaves the output and both flags as they were.
    if (selected < 0 || selected >= m_inputPorts.size() || !m_inputPorts[selected].connected)
        return;
    m_noInput = false;
    const InputPort &in = m_inputPorts[selected];
    const int c = in.channelCount;
    // With 0 configured, d equals c and nothing is converted. With 2 configured, a mono input has
    // c 1 and d 2 and goes through the own buffers, while a stereo input is shared.
    const int d = configured > 0 ? qMin(configured, 2) : c;
    out.interleaved = false;
    out.channelCount = d;
    if (c != d) {
        out.channelBuffers = m_ownBuffers.mid(0, d);
        m_converting = true;
    } else {
        out.channelBuffers = in.channelBuffers;
        m_converting = false;
    }
}

APBaseNode::ErrorCode APMuxNode::setSelectedInput(int portNum)
{
    if (portNum == -1) {
        // Silence is sent only when a block of the first connected input arrives, so without one
        // this mode would never emit.
        if (m_firstConnectedInput < 0) {
            fail(ORVIX_METHOD,
                 QStringLiteral("Cannot select 'no input' mode before any input is connected"),
                 NotConnected);
            return NotConnected;
        }
    } else if (portNum < 0 || portNum >= m_nodeParams.inPortCount) {
        fail(ORVIX_METHOD, QStringLiteral("Input port %1 does not exist").arg(portNum),
             PortDoesNotExist);
        return PortDoesNotExist;
    } else if (!m_inputPorts[portNum].connected) {
        fail(ORVIX_METHOD, QStringLiteral("Input port %1 is not connected").arg(portNum),
             NotConnected);
        return NotConnected;
    }
    // Stored before the switch, so getSelectedInput reports the new port even while the change is
    // still queued.
    m_requestedInput.store(portNum);
    // Output pointers change only on the processing thread, between blocks;
    // rewriting them from the caller's thread would race with a block in flight.
    QThread *own = thread();
    if (own == QThread::currentThread() || !own || !own->isRunning())
        switchTo(portNum);
    else {
        publish();
        // NoError below then means the request was accepted; the switch follows when the node's
        // event loop reaches it. Requests queued from one thread run in order, so the last one
        // stands.
        QMetaObject::invokeMethod(this, [this, portNum] {
            ProcessingScope scope(this);
            switchTo(portNum);
        }, Qt::QueuedConnection);
    }
    return NoError;
}

void APMuxNode::switchTo(int portNum)
{
    // On the node's own thread no block is in flight between events; waiting
    // there would wait on ourselves.
    if (thread() != QThread::currentThread())
        waitWhileProcessing();
    // Set first, because applySelectedInputToOutput reads it.
    m_selectedInput.store(portNum);
    applySelectedInputToOutput();
    if (m_connected)
        refreshDownstream(0);
}

void APMuxNode::inSlot(APBaseNode *srcNode, int srcPortNum)
{
    ProcessingScope scope(this);
    int port = -1;
    if (!acceptsBlock(srcNode, srcPortNum, &port))
        return;
    const int selected = m_selectedInput.load();
    if (m_noInput) {
        // One input alone serves as the clock: with three running inputs, answering each would
        // send three silent blocks per period instead of one.
        if (selected == -1 && port == m_firstConnectedInput)
            emit outSignal(this, 0);
        return;
    }
    if (port != selected)
        return;
    if (m_converting) {
        const InputPort &in = m_inputPorts[port];
        const int n = m_nodeParams.inFrameCount;
        const int d = m_outputPorts[0].channelCount;
        if (in.channelCount == 1 && d == 2 && !in.channelBuffers.isEmpty()) {
            std::memcpy(m_ownBuffers[0], in.channelBuffers[0], size_t(n) * sizeof(float));
            std::memcpy(m_ownBuffers[1], in.channelBuffers[0], size_t(n) * sizeof(float));
        } else if (in.channelCount == 2 && d == 1 && in.channelBuffers.size() >= 2) {
            const float *a = in.channelBuffers[0];
            const float *b = in.channelBuffers[1];
            // Averaged rather than summed, so two channels within full scale stay within it: 0.8
            // and 0.6 give 0.7.
            for (int f = 0; f < n; ++f)
                m_ownBuffers[0][f] = (a[f] + b[f]) * 0.5f;
        } else {
            // Conversions beyond one and two channels are not defined: silence
            // rather than reading past the channels that exist.
            for (int k = 0; k < d && k < m_ownBuffers.size(); ++k)
                std::memset(m_ownBuffers[k], 0, size_t(n) * sizeof(float));
        }
    }
    emit outSignal(this, 0);
}
