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

    // Below this peak a block counts as quiet for the meters (-80 dBFS: under
    // every meter's floor, above the watchdog's noise).
    static constexpr float kQuietPeak = 1.0e-4f;
    // A quiet stretch still reaches the meters about once a second.
    static constexpr float kQuietMeterSeconds = 1.0f;
    // The meters get their blocks gathered to this span, a display tick.
    static constexpr float kMeterBatchSeconds = 0.05f;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;

signals:
    // Every block, for encoders and the live waveform.
    void newAudioDataAvailableSignal(const QByteArray &pcmBuf, int channelCount, int frameCount);
    // The blocks a meter needs, several in one: every block with a level,
    // and of a quiet stretch its first block and then one a second;
    // quietFramesBefore counts the quiet frames left out just before them.
    void meterBlockSignal(const QByteArray &pcmBuf, int channelCount, int frameCount,
                          int quietFramesBefore);

private:
    void feedMeters(const float *samples, int channels, int frames);
    void flushMeters(int channels);

    QByteArray m_pcmBuf;
    QByteArray m_meterBuf;
    int m_meterFrames = 0;
    bool m_meterQuiet = false;
    int m_quietFramesSkipped = 0;
};
