/*
 * Supplies the plumbing shared by audio graph nodes: port tables, rate and block length, links
 * between nodes, and a count of blocks in progress. Connecting goes through checkSource(), which
 * refuses unusable sources, then linkSource(), which writes the link into both nodes and copies
 * the source's parameters and buffer pointers. Samples are not copied here; an input port holds
 * the addresses of its source's buffers, so they must be refreshed whenever the source rebinds
 * them. Threads that change a node wait for its processing count to reach zero and hand over their
 * writes through publish().
 */
#include "audio/APBaseNode.h"

#include "audio/AudioDebugRecorder.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QThread>

#include <cmath>
#include <cstring>

namespace {
// The static's initialiser runs once, when the first node is constructed; later calls find it
// done.
void registerMappingType()
{
    // Slot signatures name the alias, the type system names the list itself;
    // both must be known for queued calls by name.
    static const bool registered = [] {
        qRegisterMetaType<ChannelPair>("ChannelPair");
        qRegisterMetaType<APChannelMapping>("APChannelMapping");
        qRegisterMetaType<APBaseNode *>("APBaseNode*");
        return true;
    }();
    Q_UNUSED(registered);
}
} // namespace

// Negative port counts become 0. Without a positive sample rate the parameters are left alone, and
// linkSource() fills them in from the source later.
APBaseNode::APBaseNode(int inPortCount, int outPortCount, int sampleRate, float blockDuration,
                       QObject *parent)
    : QObject(parent), m_debugRecorder(AudioDebugRecorder::instance())
{
    registerMappingType();
    m_nodeParams.inPortCount = qMax(0, inPortCount);
    m_nodeParams.outPortCount = qMax(0, outPortCount);
    m_inputPorts.resize(m_nodeParams.inPortCount);
    m_outputPorts.resize(m_nodeParams.outPortCount);
    if (sampleRate > 0) {
        const int frames = framesForDuration(sampleRate, blockDuration);
        m_nodeParams.blockDuration = blockDuration;
        m_nodeParams.inSampleRate = sampleRate;
        m_nodeParams.outSampleRate = sampleRate;
        m_nodeParams.inFrameCount = frames;
        m_nodeParams.outFrameCount = frames;
    }
}

// Derived members are already destroyed when this wait runs, so a subclass whose processing uses
// its own buffers has to wait in its own destructor.
APBaseNode::~APBaseNode()
{
    waitWhileProcessing();
}

// The port stores raw addresses into storage, so storage must outlive their use and must not be
// resized without binding again. Reassigning it can invalidate the addresses linked nodes copied
// earlier; refreshDownstream() lets the peer fetch new ones.
void APBaseNode::bindPlanarOutput(int portNum, std::vector<std::vector<float>> &storage,
                                  std::vector<float *> &pointers, int channels, int frames)
{
    storage.assign(size_t(channels), std::vector<float>(size_t(std::max(frames, 0)), 0.0f));
    pointers.resize(size_t(channels));
    // Growing the table may move the ports, so pointers from an earlier getOutputPort() call must
    // not be kept across this.
    if (m_outputPorts.size() <= portNum)
        m_outputPorts.resize(portNum + 1);
    OutputPort &port = m_outputPorts[portNum];
    port.channelCount = channels;
    port.interleaved = false;
    port.channelBuffers.clear();
    for (int c = 0; c < channels; ++c) {
        pointers[size_t(c)] = storage[size_t(c)].data();
        port.channelBuffers.append(pointers[size_t(c)]);
    }
}

// Rounds to the nearest whole frame, halves away from zero: 44100 Hz at 0.02 s gives 882, and at
// 0.025 s the 1102.5 becomes 1103.
int APBaseNode::framesForDuration(int sampleRate, float blockDuration)
{
    const float frames = float(sampleRate) * blockDuration;
    return int(std::lround(frames));
}

void APBaseNode::updateAudioChannelPointers() {}

APBaseNode::ErrorCode APBaseNode::connectSrcNode(APBaseNode *, int, int)
{
    return NoInputs;
}

void APBaseNode::inSlot(APBaseNode *, int) {}

APBaseNode::NodeParams APBaseNode::getNodeParams() const
{
    return m_nodeParams;
}

// The pointer leads into the port table and holds only until that table is resized. A bad number
// records an error and yields null.
APBaseNode::InputPort *APBaseNode::getInputPort(int portNum)
{
    if (portNum < 0 || portNum >= m_inputPorts.size()) {
        fail(ORVIX_METHOD, QStringLiteral("Input port %1 does not exist").arg(portNum),
             PortDoesNotExist);
        return nullptr;
    }
    return &m_inputPorts[portNum];
}

APBaseNode::OutputPort *APBaseNode::getOutputPort(int portNum)
{
    if (portNum < 0 || portNum >= m_outputPorts.size()) {
        fail(ORVIX_METHOD, QStringLiteral("Output port %1 does not exist").arg(portNum),
             PortDoesNotExist);
        return nullptr;
    }
    return &m_outputPorts[portNum];
}

// Polls once per millisecond with no time limit, so calling it from within the node's own
// processing would never return.
void APBaseNode::waitWhileProcessing() const
{
    (void)s_publication.load(std::memory_order_acquire);
    while (m_processing.load(std::memory_order_acquire) > 0)
        QThread::msleep(1);
}

// The count is tested before the deadline, so a timeout of 0 still returns true for an idle node.
bool APBaseNode::waitWhileProcessingFor(int timeoutMs) const
{
    (void)s_publication.load(std::memory_order_acquire);
    QDeadlineTimer deadline(timeoutMs);
    while (m_processing.load(std::memory_order_acquire) > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

bool APBaseNode::isProcessing() const
{
    return m_processing.load(std::memory_order_acquire) > 0;
}

std::atomic<unsigned> APBaseNode::s_publication{0};

// Adding 0 leaves the count unchanged but is still a release write: a thread that then reads the
// count with acquire also sees what was written before this call. The static counter does the same
// for a thread entering any node.
void APBaseNode::publish()
{
    s_publication.fetch_add(1, std::memory_order_release);
    m_processing.fetch_add(0, std::memory_order_release);
}

// This is a count, not a flag: two overlapping true calls need two false calls before the waits
// see the node as idle.
void APBaseNode::setProcessing(bool processing)
{
    if (processing) {
        // A plain load on common hardware; pairs with publish().
        (void)s_publication.load(std::memory_order_acquire);
        m_processing.fetch_add(1, std::memory_order_acq_rel);
    } else {
        m_processing.fetch_sub(1, std::memory_order_acq_rel);
    }
}

void APBaseNode::setName(const QString &name)
{
    m_name = name;
}

QString APBaseNode::getName() const
{
    return m_name;
}

void APBaseNode::setConnected(bool connected)
{
    m_connected = connected;
}

bool APBaseNode::isConnected() const
{
    return m_connected;
}

// Only the flags are dropped. Peer links and copied buffer pointers stay, and acceptsBlock() goes
// by the links.
void APBaseNode::clearPortConnections()
{
    for (auto &port : m_inputPorts)
        port.connected = false;
    for (auto &port : m_outputPorts)
        port.connected = false;
}

void APBaseNode::printNodeParams()
{
    qDebug() << "Input samplerate:" << m_nodeParams.inSampleRate;
    qDebug() << "Output samplerate:" << m_nodeParams.outSampleRate;
    qDebug() << "input frameCount:" << m_nodeParams.inFrameCount;
    qDebug() << "output frameCount:" << m_nodeParams.outFrameCount;
    for (int i = 0; i < m_inputPorts.size(); ++i) {
        qDebug().noquote() << QStringLiteral("Input port %1:").arg(i);
        qDebug().noquote() << QStringLiteral("Channels: %1").arg(m_inputPorts[i].channelCount);
    }
    for (int i = 0; i < m_outputPorts.size(); ++i) {
        qDebug().noquote() << QStringLiteral("Output port %1:").arg(i);
        qDebug().noquote() << QStringLiteral("Channels: %1").arg(m_outputPorts[i].channelCount);
    }
}

// Changes no link or parameter, so a refused connection leaves the existing ones in place. A null
// source is reported as a missing port.
APBaseNode::ErrorCode APBaseNode::checkSource(APBaseNode *srcNode, int srcPortNum, int inPortNum,
                                              Layout layout, const QString &method)
{
    if (inPortNum < 0 || inPortNum >= m_inputPorts.size()) {
        fail(method, QStringLiteral("Input port %1 does not exist").arg(inPortNum),
             PortDoesNotExist);
        return PortDoesNotExist;
    }
    OutputPort *srcPort = srcNode ? srcNode->getOutputPort(srcPortNum) : nullptr;
    if (!srcPort) {
        fail(method, QStringLiteral("Could not get source port %1 from source node").arg(srcPortNum),
             PortDoesNotExist);
        return PortDoesNotExist;
    }
    // A node whose own source was refused has no rate nor block length yet:
    // whatever took its parameters would size buffers for blocks of nothing
    // and then be handed another node's blocks.
    if (srcNode->m_nodeParams.outSampleRate <= 0) {
        fail(method,
             QStringLiteral("The source node delivers no blocks (its own source is not connected)"),
             NotConnected);
        return NotConnected;
    }
    if (layout == Layout::Planar && srcPort->interleaved) {
        fail(method, QStringLiteral("The source port must have non-interleaved channel format"),
             WrongLayout);
        return WrongLayout;
    }
    if (layout == Layout::Interleaved && !srcPort->interleaved) {
        fail(method, QStringLiteral("The source port must have interleaved channel format"),
             WrongLayout);
        return WrongLayout;
    }
    return NoError;
}

// Checks nothing itself, so checkSource() must have passed first. An output port has one peer:
// linking a second receiver replaces the first, whose acceptsBlock() then refuses that port.
void APBaseNode::linkSource(APBaseNode *srcNode, int srcPortNum, int inPortNum)
{
    OutputPort &srcPort = srcNode->m_outputPorts[srcPortNum];
    srcPort.peerNode = this;
    srcPort.peerPortNum = inPortNum;

    const NodeParams src = srcNode->getNodeParams();
    // Each link overwrites these, so with several inputs the last source linked decides;
    // checkBlockLength() lets a node compare lengths beforehand.
    m_nodeParams.blockDuration = src.blockDuration;
    m_nodeParams.inSampleRate = src.outSampleRate;
    m_nodeParams.outSampleRate = src.outSampleRate;
    m_nodeParams.inFrameCount = src.outFrameCount;
    m_nodeParams.outFrameCount = src.outFrameCount;

    InputPort &in = m_inputPorts[inPortNum];
    in.peerNode = srcNode;
    in.peerPortNum = srcPortNum;
    in.interleaved = srcPort.interleaved;
    in.channelCount = srcPort.channelCount;
    in.channelBuffers = srcPort.channelBuffers;
}

// While sized is false any length passes. Afterwards a node running at 882 frames refuses a source
// delivering 1024.
APBaseNode::ErrorCode APBaseNode::checkBlockLength(APBaseNode *srcNode, bool sized, int frames,
                                                   const QString &method)
{
    const int delivered = srcNode->m_nodeParams.outFrameCount;
    if (!sized || delivered == frames)
        return NoError;
    fail(method,
         QStringLiteral("The source port delivers %1 frames per block but the node runs at %2")
             .arg(delivered)
             .arg(frames),
         BadChannelLayout);
    return BadChannelLayout;
}

// Both ends must name each other, which rejects blocks from a source whose port was since linked
// elsewhere. Refusal is silent, and inPortNum is written only on success.
bool APBaseNode::acceptsBlock(APBaseNode *srcNode, int srcPortNum, int *inPortNum) const
{
    if (!srcNode || srcPortNum < 0 || srcPortNum >= srcNode->m_outputPorts.size())
        return false;
    const OutputPort &srcPort = srcNode->m_outputPorts[srcPortNum];
    if (srcPort.peerNode != this)
        return false;
    const int port = srcPort.peerPortNum;
    if (port < 0 || port >= m_inputPorts.size())
        return false;
    const InputPort &in = m_inputPorts[port];
    if (in.peerNode != srcNode || in.peerPortNum != srcPortNum)
        return false;
    if (inPortNum)
        *inPortNum = port;
    return true;
}

bool APBaseNode::refreshInputPointers(const QString &method)
{
    if (!m_connected) {
        fail(method, QStringLiteral("Node is not connected"), NotConnected);
        return false;
    }
    // Inputs without a valid peer port keep their old pointers; only addresses are renewed, not
    // the channel count or layout.
    for (auto &in : m_inputPorts) {
        if (!in.peerNode || in.peerPortNum < 0
            || in.peerPortNum >= in.peerNode->m_outputPorts.size())
            continue;
        in.channelBuffers = in.peerNode->m_outputPorts[in.peerPortNum].channelBuffers;
    }
    return true;
}

void APBaseNode::refreshDownstream(int portNum)
{
    if (portNum < 0 || portNum >= m_outputPorts.size())
        return;
    APBaseNode *peer = m_outputPorts[portNum].peerNode;
    if (peer)
        peer->updateAudioChannelPointers();
}

void APBaseNode::fail(const QString &method, const QString &text, int code)
{
    setLastError(method + text, code, LOG_CRITICAL);
}

// The class name comes from the virtual metaObject(), so a call from this base constructor would
// print the base name; the subclass constructor is the place for it.
void APBaseNode::logCreated(const QString &details) const
{
    qDebug().noquote() << QStringLiteral("New ") + QLatin1String(metaObject()->className())
                              + details;
}

void APBaseNode::logDeleted() const
{
    qDebug().noquote() << QStringLiteral("Delete ") + QLatin1String(metaObject()->className());
}

// The caller owns the arrays and releases them with freeBuffers(). Even 0 samples yields one float
// per channel, so the first element can always be addressed. Without zeroed the contents are
// indeterminate.
QVector<float *> APBaseNode::allocateBuffers(int channels, int samples, bool zeroed)
{
    QVector<float *> buffers;
    const int count = qMax(0, samples);
    for (int c = 0; c < channels; ++c) {
        float *buffer = new float[size_t(qMax(1, count))];
        if (zeroed)
            std::memset(buffer, 0, size_t(qMax(1, count)) * sizeof(float));
        buffers.push_back(buffer);
    }
    return buffers;
}

void APBaseNode::freeBuffers(QVector<float *> &buffers)
{
    for (float *buffer : buffers)
        delete[] buffer;
    // Emptying the list makes a second call harmless, but pointers copied into ports are not
    // cleared.
    buffers.clear();
}
