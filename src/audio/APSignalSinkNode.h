#pragma once

#include "audio/APBaseNode.h"

#include <QByteArray>

// Hands each interleaved block out of the graph as a signal for encoders,
// meters and waveform views (queued receivers get a shared copy). Audio
// processor thread; owned by the AudioProcessor's node list.
class APSignalSinkNode : public APBaseNode
{
    Q_OBJECT
public:
    APSignalSinkNode();
    ~APSignalSinkNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;

signals:
    void newAudioDataAvailableSignal(const QByteArray &pcmBuf, int channelCount, int frameCount);

private:
    QByteArray m_pcmBuf;
};
