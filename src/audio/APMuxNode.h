#pragma once

#include "audio/APBaseNode.h"

#include <atomic>

// Passes one of several planar inputs to its output (shared buffers when the
// channel counts match, converted between one and two channels otherwise), or
// silence clocked by the first connected input. Audio processor thread; a
// selection made on another thread is applied there through a queued call, so
// output pointers only change between blocks. Owned by the AudioProcessor.
class APMuxNode : public APBaseNode
{
    Q_OBJECT
public:
    explicit APMuxNode(int inputs);
    ~APMuxNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    void setOutputChannelCount(int channels);
    int getSelectedInput() const;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    ErrorCode setSelectedInput(int portNum);

private:
    void switchTo(int portNum);
    void applySelectedInputToOutput();

    std::atomic<int> m_selectedInput{0};
    std::atomic<int> m_requestedInput{0};
    int m_firstConnectedInput = -1;
    std::atomic<int> m_outputChannelCount{0};
    bool m_converting = false;
    bool m_noInput = false;
    QVector<float *> m_ownBuffers;
};
