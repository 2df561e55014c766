#include "audio/AudioProcessor.h"

#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APChannelSelectorNode.h"
#include "audio/APFileSinkNode.h"
#include "audio/APGainNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APMuxNode.h"
#include "audio/APResamplerNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/APStereoToMonoNode.h"
#include "audio/APWatchdogNode.h"
#include "foundation/BlockingCall.h"

AudioProcessor::AudioProcessor(float blockDuration) : QObject(nullptr), m_blockDuration(blockDuration)
{
}

AudioProcessor::~AudioProcessor()
{
    (void)m_handOver.load(std::memory_order_acquire);
    stopProcessing();
    deleteNodes(m_retired);
}

void AudioProcessor::setBlockDuration(float blockDuration)
{
    m_blockDuration = blockDuration;
}

template<typename Node>
Node *AudioProcessor::adopt(Node *node, const QString &name)
{
    adoptNode(node, name);
    return node;
}

void AudioProcessor::adoptNode(APBaseNode *node, const QString &name)
{
    node->setName(name);
    // Other parts find the nodes of the graph by their object name.
    node->setObjectName(name);
    node->moveToThread(thread());
    node->publish();
    m_nodes.append(node);
}

APBufferSourceNode *AudioProcessor::createBufferSourceNode(int sampleRate, int channels,
                                                           const QString &name)
{
    return adopt(new APBufferSourceNode(sampleRate, channels, m_blockDuration), name);
}

APBufferSinkNode *AudioProcessor::createBufferSinkNode(const QString &name)
{
    return adopt(new APBufferSinkNode(), name);
}

APGainNode *AudioProcessor::createGainNode(const QString &name)
{
    return adopt(new APGainNode(), name);
}

APChannelSelectorNode *AudioProcessor::createChannelSelectorNode(
    const APChannelMapping &channelMapping, const QString &name)
{
    return adopt(new APChannelSelectorNode(channelMapping), name);
}

APInterleaverNode *AudioProcessor::createInterleaverNode(const QString &name)
{
    return adopt(new APInterleaverNode(), name);
}

APSplitterNode *AudioProcessor::createSplitterNode(int outputs, const QString &name)
{
    return adopt(new APSplitterNode(outputs), name);
}

APStereoToMonoNode *AudioProcessor::createStereoToMonoNode(const QString &name)
{
    return adopt(new APStereoToMonoNode(), name);
}

APSignalSinkNode *AudioProcessor::createSignalSinkNode(const QString &name)
{
    return adopt(new APSignalSinkNode(), name);
}

APMixerNode *AudioProcessor::createMixerNode(int inputs, APMixerNode::OutputChannelMode mode,
                                             const QString &name)
{
    return adopt(new APMixerNode(inputs, mode), name);
}

APMuxNode *AudioProcessor::createMuxNode(int inputs, const QString &name)
{
    return adopt(new APMuxNode(inputs), name);
}

APWatchdogNode *AudioProcessor::createWatchdogNode(const QString &name)
{
    return adopt(new APWatchdogNode(), name);
}

APMonoToStereoNode *AudioProcessor::createMonoToStereoNode(APMonoToStereoNode::Mode mode,
                                                           const QString &name)
{
    return adopt(new APMonoToStereoNode(mode), name);
}

APResamplerNode *AudioProcessor::createResamplerNode(int outRate, const QString &name)
{
    return adopt(new APResamplerNode(outRate), name);
}

APFileSinkNode *AudioProcessor::createFileSinkNode(const QString &fileName, const QString &name)
{
    return adopt(new APFileSinkNode(fileName), name);
}

AudioProcessor::ErrorCode AudioProcessor::connectNodes(APBaseNode *src, int srcPortNum,
                                                       APBaseNode *dst, int dstPortNum)
{
    if (!src || !dst || dstPortNum < 0 || dstPortNum >= dst->getNodeParams().inPortCount) {
        setLastError(ORVIX_METHOD
                         + QStringLiteral("Could not connect port %1 to port %2")
                               .arg(srcPortNum)
                               .arg(dstPortNum),
                     PortDoesNotExist, LOG_CRITICAL);
        return PortDoesNotExist;
    }
    if (dst->connectSrcNode(src, srcPortNum, dstPortNum) != APBaseNode::NoError)
        return ConnectionRefused;

    connect(src, &APBaseNode::outSignal, dst, &APBaseNode::inSlot,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    src->getOutputPort(srcPortNum)->connected = true;
    dst->getInputPort(dstPortNum)->connected = true;
    src->setConnected(true);
    dst->setConnected(true);
    src->publish();
    dst->publish();
    return NoError;
}

void AudioProcessor::disconnectNode(APBaseNode *node)
{
    if (!node)
        return;
    disconnect(node, &APBaseNode::outSignal, nullptr, nullptr);
    for (APBaseNode *other : std::as_const(m_nodes)) {
        if (other != node)
            disconnect(other, &APBaseNode::outSignal, node, &APBaseNode::inSlot);
    }
    node->clearPortConnections();
    node->setConnected(false);
}

void AudioProcessor::deleteNode(APBaseNode *node)
{
    if (!node)
        return;
    if (node->isConnected()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Tried to delete a node while being connected"),
                     ConnectionRefused, LOG_CRITICAL);
        return;
    }
    m_nodes.removeAll(node);
    m_retired.removeAll(node);
    QList<APBaseNode *> one{node};
    deleteNodes(one);
}

bool AudioProcessor::stopProcessing()
{
    // The graph is torn down on its own thread, between two of its events, so
    // no queued block runs beside it. The thread is not stopped and started
    // again for this: Qt 6.4 leaves every object that lives on a restarted
    // thread with the finished thread's property-binding state, and the next
    // timer event of such an object (a deck's decoder, a watchdog) reads freed
    // memory. The call's own lock hands the node lists over and back. A
    // thread that does not take the call in time never runs it.
    if (!BlockingCall::runFor(this, [this] { retireNodes(); }, kStopWaitMs))
        return false;
    QList<APBaseNode *> expired;
    expired.swap(m_expired);
    deleteNodes(expired);
    return true;
}

void AudioProcessor::deleteOnOwnThread()
{
    m_handOver.fetch_add(1, std::memory_order_release);
    deleteLater();
}

void AudioProcessor::retireNodes()
{
    // Waiting first also acquires what the audio thread last did in each node,
    // so the connections are torn down after its final block, not beside it.
    for (APBaseNode *node : std::as_const(m_nodes))
        node->waitWhileProcessing();
    // Still connected: what the sinks gathered reaches their listeners.
    for (APBaseNode *node : std::as_const(m_nodes)) {
        if (auto *sink = qobject_cast<APSignalSinkNode *>(node))
            sink->handOutGathered();
    }
    for (APBaseNode *node : std::as_const(m_nodes))
        disconnectNode(node);
    for (APBaseNode *node : std::as_const(m_nodes))
        node->waitWhileProcessing();

    m_expired = m_retired;
    m_retired = m_nodes;
    m_nodes.clear();
}

void AudioProcessor::deleteNodes(QList<APBaseNode *> &nodes)
{
    for (APBaseNode *node : std::as_const(nodes)) {
        QThread *home = node->thread();
        if (home && home != QThread::currentThread() && home->isRunning()) {
            // Timers and queued triggers belong to the node's own thread: it is
            // deleted there, after the events already queued for it (and, should
            // the thread end first, when it finishes).
            node->publish();
            node->deleteLater();
        }
        else
            delete node;
    }
    nodes.clear();
}
