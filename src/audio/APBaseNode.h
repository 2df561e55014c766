#pragma once

#include "foundation/LastError.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <vector>

class AudioDebugRecorder;

// Routes input channel inputChannel to output channel outputChannel; both
// count from 1, 0 is never valid.
struct ChannelPair
{
    int inputChannel = 0;
    int outputChannel = 0;

    bool operator==(const ChannelPair &other) const = default;
};

using APChannelMapping = QList<ChannelPair>;

Q_DECLARE_METATYPE(ChannelPair)

// Base of every node of the audio graph: numbered input and output ports that
// carry blocks of float samples, the connection rules and the per-block
// processing cycle (outSignal of one node calls inSlot of the next, directly).
// Lives on the audio processor thread; setters may be called from the GUI
// thread. Owned by the AudioProcessor's node list (or by whoever constructs it
// directly, such as a test).
class APBaseNode : public QObject, public LastError
{
    Q_OBJECT
public:
    // Shared by every node type; 0 is success, negative values are ring-buffer
    // write codes.
    enum ErrorCode : int {
        NoError = 0,
        NoInputs = 1,
        OpenFailed = 1,
        NoAudioStream = 2,
        PortDoesNotExist = 3,
        WrongLayout = 4,
        DecoderFailed = 4,
        NotConnected = 5,
        BadChannelLayout = 6,
        SeekFailed = 6,
        CannotOpenOutputFile = 7,
        FileWriteFailed = 8,
        PresetNotFound = 9,
        DuplicateInputChannel = 10,
        ConverterInitFailed = 11,
        ConversionFailed = 12,
    };
    Q_ENUM(ErrorCode)

    struct NodeParams
    {
        qint32 inPortCount = 0;
        qint32 outPortCount = 0;
        float blockDuration = 0.0f;
        qint32 inSampleRate = 0;
        qint32 outSampleRate = 0;
        qint32 inFrameCount = 0;
        qint32 outFrameCount = 0;
    };

    struct Port
    {
        qint32 peerPortNum = -1;
        qint32 channelCount = 0;
        bool interleaved = false;
        bool connected = false;
        APBaseNode *peerNode = nullptr;
        QVector<float *> channelBuffers;
    };
    using InputPort = Port;
    using OutputPort = Port;

    // Source nodes give sampleRate and blockDuration; every other node passes 0
    // and adopts its source's values when connected.
    APBaseNode(int inPortCount, int outPortCount, int sampleRate = 0, float blockDuration = 0.0f,
               QObject *parent = nullptr);
    ~APBaseNode() override;

    // Refreshes the input pointers from the source port and hands them on.
    virtual void updateAudioChannelPointers();
    virtual ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum);

    NodeParams getNodeParams() const;
    InputPort *getInputPort(int portNum);
    OutputPort *getOutputPort(int portNum);

    // Returns once no thread is handling a block in this node.
    void waitWhileProcessing() const;
    // The same, for at most timeoutMs; false when a block is still inside.
    bool waitWhileProcessingFor(int timeoutMs) const;
    bool isProcessing() const;

    // Makes everything this thread wrote to the node so far visible to the
    // thread that handles its next block (which acquires the busy counter).
    // Called after set-up done on another thread: connections, timer start.
    void publish();

    void setName(const QString &name);
    QString getName() const;

    void setConnected(bool connected);
    bool isConnected() const;
    void clearPortConnections();

    void printNodeParams();

    AudioDebugRecorder *debugRecorder() const { return m_debugRecorder; }

    // Frames per block for a source: sampleRate x blockDuration in single
    // precision, rounded half away from zero.
    static int framesForDuration(int sampleRate, float blockDuration);

public slots:
    virtual void inSlot(APBaseNode *srcNode, int srcPortNum);

signals:
    void outSignal(APBaseNode *srcNode, int srcPortNum);

protected:
    // What layout a node demands of its source port.
    enum class Layout { Planar, Interleaved, Any };

    // A counter rather than a flag: the device callback thread and the audio
    // processor thread may both be inside a buffer source at once.
    void setProcessing(bool processing);

    // Marks the node busy for one scope; every way out clears it.
    class ProcessingScope
    {
    public:
        explicit ProcessingScope(APBaseNode *node) : m_node(node) { m_node->setProcessing(true); }
        ~ProcessingScope() { m_node->setProcessing(false); }
        ProcessingScope(const ProcessingScope &) = delete;
        ProcessingScope &operator=(const ProcessingScope &) = delete;

    private:
        APBaseNode *m_node;
    };

    // Connection steps 1 to 3: port numbers and layout. method is the caller's
    // ORVIX_METHOD so that messages name the node's own method. Changes nothing.
    ErrorCode checkSource(APBaseNode *srcNode, int srcPortNum, int inPortNum, Layout layout,
                          const QString &method);
    // For a node of several inputs whose buffers were sized (when sized) for
    // blocks of frames: a source of another block length is refused.
    ErrorCode checkBlockLength(APBaseNode *srcNode, bool sized, int frames, const QString &method);
    // Connection steps 5 to 7: link both sides, adopt the source's parameters,
    // fill the input port.
    void linkSource(APBaseNode *srcNode, int srcPortNum, int inPortNum);

    // The acceptance check of inSlot: true when srcNode's port srcPortNum feeds
    // one of this node's inputs and that input records it; gives that input.
    bool acceptsBlock(APBaseNode *srcNode, int srcPortNum, int *inPortNum = nullptr) const;

    // Common refresh: error 5 when not connected, else every connected input
    // port copies its source port's pointers again. Returns false on error.
    bool refreshInputPointers(const QString &method);
    // Asks the node behind output port portNum to refresh, when there is one.
    void refreshDownstream(int portNum);

    // Records a node failure at critical level.
    void fail(const QString &method, const QString &text, int code);

    void logCreated(const QString &details = QString()) const;
    void logDeleted() const;

    // Blocks of per-channel sample memory owned by the node, one per channel.
    static QVector<float *> allocateBuffers(int channels, int samples, bool zeroed);
    static void freeBuffers(QVector<float *> &buffers);

    // Points planar output port portNum at storage of channels x frames zeroed
    // samples that the node owns; pointers receives the channel pointers.
    void bindPlanarOutput(int portNum, std::vector<std::vector<float>> &storage,
                          std::vector<float *> &pointers, int channels, int frames);

    AudioDebugRecorder *m_debugRecorder = nullptr;
    QString m_name;
    NodeParams m_nodeParams;
    bool m_connected = false;
    QVector<InputPort> m_inputPorts;
    QVector<OutputPort> m_outputPorts;
    std::atomic<int> m_processing{0};

private:
    // Publication outlives every node, so a node that was just created on
    // another thread is covered before its own counter is first touched.
    static std::atomic<unsigned> s_publication;
};
