#pragma once

#include "audio/APBaseNode.h"
#include "audio/APMixerNode.h"
#include "audio/APMonoToStereoNode.h"
#include "foundation/LastError.h"

#include <QList>
#include <QObject>
#include <QThread>

#include <atomic>
#include <utility>

class APBufferSourceNode;
class APBufferSinkNode;
class APGainNode;
class APChannelSelectorNode;
class APInterleaverNode;
class APSplitterNode;
class APStereoToMonoNode;
class APSignalSinkNode;
class APMuxNode;
class APWatchdogNode;
class APResamplerNode;
class APFileSinkNode;

// Creates every node of the audio graph, connects their ports and takes the
// graph down before a re-layout. Lives on the "Audio Processor Thread" together
// with all its nodes; the factories, connectNodes and stopProcessing are called
// from the GUI thread while no block is in flight. Owned by the main window;
// owns its nodes (current list and the two previous layouts' retired nodes).
class AudioProcessor : public QObject, public LastError
{
    Q_OBJECT
public:
    enum ErrorCode : int { NoError = 0, PortDoesNotExist = 1, ConnectionRefused = 2 };
    Q_ENUM(ErrorCode)

    explicit AudioProcessor(float blockDuration);
    ~AudioProcessor() override;

    void setBlockDuration(float blockDuration);
    float blockDuration() const { return m_blockDuration; }

    APBufferSourceNode *createBufferSourceNode(int sampleRate, int channels, const QString &name);
    APBufferSinkNode *createBufferSinkNode(const QString &name);
    APGainNode *createGainNode(const QString &name);
    APChannelSelectorNode *createChannelSelectorNode(const APChannelMapping &channelMapping,
                                                     const QString &name);
    APInterleaverNode *createInterleaverNode(const QString &name);
    APSplitterNode *createSplitterNode(int outputs, const QString &name);
    APStereoToMonoNode *createStereoToMonoNode(const QString &name);
    APSignalSinkNode *createSignalSinkNode(const QString &name);
    APMixerNode *createMixerNode(int inputs, APMixerNode::OutputChannelMode mode,
                                 const QString &name);
    APMuxNode *createMuxNode(int inputs, const QString &name);
    APWatchdogNode *createWatchdogNode(const QString &name);
    APMonoToStereoNode *createMonoToStereoNode(APMonoToStereoNode::Mode mode, const QString &name);
    APResamplerNode *createResamplerNode(int outRate, const QString &name);
    APFileSinkNode *createFileSinkNode(const QString &fileName, const QString &name);
    // A node of a kind that the folders above this one build on the node
    // base (effects, sources, the plug-in rack), made from its arguments and
    // adopted like the others.
    template<typename Node, typename... Args>
    Node *createNode(const QString &name, Args &&...args)
    {
        auto *node = new Node(std::forward<Args>(args)...);
        adoptNode(node, name);
        return node;
    }

    ErrorCode connectNodes(APBaseNode *src, int srcPortNum, APBaseNode *dst, int dstPortNum);
    void disconnectNode(APBaseNode *node);
    void deleteNode(APBaseNode *node);
    // False when the processor's thread did not take the work within
    // kStopWaitMs (held by a node that does not return): the graph is then
    // left as it stands, connected and owned, and nothing of it is freed.
    bool stopProcessing();
    static constexpr int kStopWaitMs = 3000;
    // Leaves the processor to be deleted on its own thread as that one
    // finishes, after everything this thread did to the graph.
    void deleteOnOwnThread();

    QList<APBaseNode *> nodes() const { return m_nodes; }

private:
    void adoptNode(APBaseNode *node, const QString &name);
    template<typename Node>
    Node *adopt(Node *node, const QString &name);
    void deleteNodes(QList<APBaseNode *> &nodes);
    // Disconnects and forgets the graph; runs on the processor's thread.
    void retireNodes();

    float m_blockDuration;
    QList<APBaseNode *> m_nodes;
    // Nodes of earlier layouts: windows may hold their pointers until the new
    // graph is handed over, so they are freed one re-layout later.
    QList<APBaseNode *> m_retired;
    // Handed from retireNodes to the caller of stopProcessing to be freed.
    QList<APBaseNode *> m_expired;
    // Orders the caller of deleteOnOwnThread before the destructor, which Qt's
    // deferred delete does only through a lock the thread sanitizer cannot see.
    std::atomic<unsigned> m_handOver{0};
};
