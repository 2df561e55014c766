#pragma once

#include "audio/APBaseNode.h"

#include <QObject>
#include <QVector>

#include <vector>

// Test source for effect nodes: owns planar output buffers of a chosen rate,
// channel count and frame count, and announces a block to whatever is
// connected to its output port 0. Lives on the test's thread; owned by the test.
class TestSourceNode : public APBaseNode
{
public:
    TestSourceNode(int sampleRate, int channels, int frames, int outPorts = 1)
        : APBaseNode(0, outPorts)
    {
        m_nodeParams.blockDuration = sampleRate > 0 ? float(frames) / float(sampleRate) : 0.0f;
        m_nodeParams.inSampleRate = m_nodeParams.outSampleRate = sampleRate;
        m_nodeParams.inFrameCount = m_nodeParams.outFrameCount = frames;
        m_storage.resize(std::size_t(outPorts));
        for (int p = 0; p < outPorts; ++p) {
            m_storage[std::size_t(p)].assign(
                std::size_t(channels), std::vector<float>(std::size_t(qMax(1, frames)), 0.0f));
            OutputPort &out = m_outputPorts[p];
            out.channelCount = channels;
            for (auto &ch : m_storage[std::size_t(p)])
                out.channelBuffers.push_back(ch.data());
        }
    }

    void setInterleaved(bool interleaved) { m_outputPorts[0].interleaved = interleaved; }
    float *channel(int c, int port = 0)
    {
        return m_storage[std::size_t(port)][std::size_t(c)].data();
    }
    int frames() const { return m_nodeParams.outFrameCount; }

    void fill(int c, float value, int port = 0)
    {
        for (int i = 0; i < frames(); ++i)
            channel(c, port)[i] = value;
    }
    template <typename F> void fillWith(int c, F f, int port = 0)
    {
        for (int i = 0; i < frames(); ++i)
            channel(c, port)[i] = f(i);
    }

    // Hands the block in port to the node connected there.
    void push(int port = 0)
    {
        APBaseNode *peer = m_outputPorts[port].peerNode;
        if (peer)
            peer->inSlot(this, port);
    }

private:
    std::vector<std::vector<std::vector<float>>> m_storage;
};

// What the audio processor's connect does for a test: the node's own
// connectSrcNode, then the connected flags of both ports and nodes.
inline APBaseNode::ErrorCode connectForTest(
    APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort)
{
    const APBaseNode::ErrorCode result = dst->connectSrcNode(src, srcPort, dstPort);
    if (result != APBaseNode::NoError)
        return result;
    src->getOutputPort(srcPort)->connected = true;
    dst->getInputPort(dstPort)->connected = true;
    src->setConnected(true);
    dst->setConnected(true);
    return result;
}

// Records each block a node emits on port 0: one vector per channel.
class BlockRecorder : public QObject
{
public:
    explicit BlockRecorder(APBaseNode *node)
    {
        QObject::connect(
            node, &APBaseNode::outSignal, this,
            [this](APBaseNode *src, int port) {
                APBaseNode::OutputPort *out = src->getOutputPort(port);
                const int frames = src->getNodeParams().outFrameCount;
                QVector<QVector<float>> block;
                for (int c = 0; c < out->channelCount; ++c) {
                    const float *data = out->channelBuffers.value(c);
                    block.push_back(data ? QVector<float>(data, data + frames) : QVector<float>());
                }
                blocks.push_back(block);
            },
            Qt::DirectConnection);
    }

    QVector<QVector<QVector<float>>> blocks;
};
