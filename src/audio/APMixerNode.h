#pragma once

#include "audio/APBaseNode.h"

#include <atomic>
#include <memory>
#include <vector>

class RingBuffer;

// Sums planar inputs of one or two channels into one output of one or two
// channels, with per-input gain, balance, mute and active flag and a master
// gain and balance, every change ramped across one block. Waits until every
// connected, active input holds a block. Audio processor thread; the setters
// may be called from any thread. Owned by the AudioProcessor's node list.
class APMixerNode : public APBaseNode
{
    Q_OBJECT
public:
    enum class OutputChannelMode : int { Mono = 1, Stereo = 2 };

    APMixerNode(int inputs, OutputChannelMode mode);
    ~APMixerNode() override;

    void updateAudioChannelPointers() override;
    ErrorCode connectSrcNode(APBaseNode *srcNode, int srcPortNum, int inPortNum) override;

    OutputChannelMode getOutputChannelMode() const;

public slots:
    void inSlot(APBaseNode *srcNode, int srcPortNum) override;
    void setLinearInputGain(double linearGain, int portNum);
    void setLogInputGain(double logGain, int portNum);
    void setInputBalance(float balance, int portNum);
    void setInputMuteState(bool muteState, int portNum);
    void setInputActive(bool active, int portNum);
    // An input joined while the others run: closed until its first block
    // arrives, then open, so the mix never waits for a source that has not
    // sent yet. Any thread.
    void setInputActiveAtFirstBlock(int portNum);
    void setLinearMasterGain(double linearGain);
    void setLogMasterGain(double logGain);
    void setMasterBalance(float balance);

private:
    struct Input
    {
        std::atomic<bool> active{true};
        std::atomic<bool> activeAtFirstBlock{false};
        float gain = 1.0f;
        std::atomic<double> targetGain{1.0};
        std::atomic<double> gainDb{0.0};
        double balance = 0.0;
        std::atomic<double> targetBalance{0.0};
        double leftPan = 1.0;
        std::atomic<double> targetLeftPan{1.0};
        double rightPan = 1.0;
        std::atomic<double> targetRightPan{1.0};
        float mute = 1.0f;
        std::atomic<float> targetMute{1.0f};
        std::vector<std::unique_ptr<RingBuffer>> rings;
    };

    bool validPort(int portNum, const QString &method);
    void mixOneBlock();

    std::unique_ptr<Input[]> m_inputs;
    double m_masterGain = 1.0;
    std::atomic<double> m_targetMasterGain{1.0};
    std::atomic<double> m_masterGainDb{0.0};
    float m_masterBalance = 0.0f;
    std::atomic<float> m_targetMasterBalance{0.0f};
    QVector<float *> m_outputBuffers;
    QVector<float *> m_scratch;
    std::vector<char> m_activeSnapshot;
    int m_outputChannelMode = 2;
    int m_bufferFrames = 0;
};

// The mixer's output layout under the name the chain layout uses.
using OutputChannelMode = APMixerNode::OutputChannelMode;
