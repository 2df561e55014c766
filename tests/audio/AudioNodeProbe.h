#pragma once

#include "audio/APBaseNode.h"

#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>

// Test sink that takes any layout and keeps a copy of every block it accepts
// (planar: one vector per channel; interleaved: one vector). Runs on whichever
// thread the graph runs on; the test reads it after the graph went quiet.
class AudioNodeProbe : public APBaseNode
{
    Q_OBJECT
public:
    explicit AudioNodeProbe(QStringList *order = nullptr, QString tag = QString())
        : APBaseNode(1, 0), m_order(order), m_tag(std::move(tag))
    {
    }

    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override
    {
        const ErrorCode check = checkSource(srcNode, srcPortNum, inPortNum, Layout::Any,
                                            ORVIX_METHOD);
        if (check != NoError)
            return check;
        linkSource(srcNode, srcPortNum, inPortNum);
        return NoError;
    }

    void updateAudioChannelPointers() override
    {
        refreshInputPointers(ORVIX_METHOD);
        // Stored last: a reader that sees it also sees the refreshed pointers.
        refreshThread.store(QThread::currentThread(), std::memory_order_release);
    }

    // Marks the node connected as the processor would, for graphs wired by hand.
    static ErrorCode link(APBaseNode *src, int srcPort, APBaseNode *dst, int dstPort)
    {
        const ErrorCode result = dst->connectSrcNode(src, srcPort, dstPort);
        if (result != NoError)
            return result;
        QObject::connect(src, &APBaseNode::outSignal, dst, &APBaseNode::inSlot,
                         Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
        src->getOutputPort(srcPort)->connected = true;
        dst->getInputPort(dstPort)->connected = true;
        src->setConnected(true);
        dst->setConnected(true);
        return NoError;
    }

    QVector<QVector<QVector<float>>> blocks;
    // The thread of the last pointer refresh asked of this probe.
    std::atomic<QThread *> refreshThread{nullptr};

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override
    {
        ProcessingScope scope(this);
        if (!acceptsBlock(srcNode, srcPortNum))
            return;
        const InputPort &in = m_inputPorts[0];
        const int n = m_nodeParams.inFrameCount;
        QVector<QVector<float>> block;
        if (in.interleaved) {
            const float *p = in.channelBuffers.value(0);
            block.append(QVector<float>(p, p + qsizetype(n) * in.channelCount));
        } else {
            // The pointer count, not the count recorded at connection: a refresh
            // (mux switch) may hand on another number of channels.
            for (int k = 0; k < in.channelBuffers.size(); ++k)
                block.append(QVector<float>(in.channelBuffers[k], in.channelBuffers[k] + n));
        }
        blocks.append(block);
        if (m_order)
            m_order->append(m_tag);
    }

private:
    QStringList *m_order;
    QString m_tag;
};
