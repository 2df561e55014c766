#include "AudioNodeProbe.h"
#include "AudioTestFeed.h"
#include "TestGuard.h"

#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/AudioChainCallbacks.h"
#include "audio/AudioDevice.h"
#include "foundation/RingBuffer.h"

// The device callbacks that feed the graph and play the monitor, driven by hand
// with a device that has no open stream.
class TestAudioChainCallbacks : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { AudioChainCallbacks::audioIdle().store(false); }
    void inputCallbackFeedsEnabledNodeAndQueuesTrigger();
    void inputCallbackDropsWhenIdleDisabledOrUnregistered();
    void monitorCallbackPlaysMappedChannels();
    void monitorCallbackPlaysSilenceWhenLate();
};

namespace {
int callInput(PaStreamCallback *callback, AudioDevice *device, QVector<QVector<float>> &channels)
{
    QVector<float *> pointers;
    for (auto &channel : channels)
        pointers.append(channel.data());
    return callback(pointers.data(), nullptr, unsigned(channels[0].size()), nullptr, 0, device);
}
} // namespace

void TestAudioChainCallbacks::inputCallbackFeedsEnabledNodeAndQueuesTrigger()
{
    AudioDevice device(0.004f);
    APBufferSourceNode node(1000, 2, 0.004f);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&node, 0, &probe, 0), APBaseNode::NoError);
    AudioInputCallbackData data{&node};
    QCOMPARE(device.addInputCallback(&AudioChainCallbacks::input2Callback, &data), 0);
    node.setEnabled(true);
    QVector<QVector<float>> block{rampSamples(4, 1.0f), rampSamples(4, 10.0f)};
    QCOMPARE(callInput(&AudioChainCallbacks::input2Callback, &device, block), int(paContinue));
    QCOMPARE(probe.blocks.size(), 0); // the trigger is queued
    QCoreApplication::processEvents();
    QCOMPARE(probe.blocks.size(), 1);
    QCOMPARE(probe.blocks[0][1], rampSamples(4, 10.0f));
}

void TestAudioChainCallbacks::inputCallbackDropsWhenIdleDisabledOrUnregistered()
{
    AudioDevice device(0.004f);
    APBufferSourceNode node(1000, 1, 0.004f);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&node, 0, &probe, 0), APBaseNode::NoError);
    AudioInputCallbackData data{&node};
    QCOMPARE(device.addInputCallback(&AudioChainCallbacks::input1Callback, &data), 0);
    QVector<QVector<float>> block{QVector<float>(4, 1.0f)};

    QCOMPARE(callInput(&AudioChainCallbacks::input1Callback, &device, block), int(paContinue));
    node.setEnabled(true);
    AudioChainCallbacks::audioIdle().store(true);
    QCOMPARE(callInput(&AudioChainCallbacks::input1Callback, &device, block), int(paContinue));
    AudioChainCallbacks::audioIdle().store(false);
    // Input 2 has no entry on this device.
    QCOMPARE(callInput(&AudioChainCallbacks::input2Callback, &device, block), int(paContinue));
    QCoreApplication::processEvents();
    QCOMPARE(node.bufferedFrames(), 0);
    QCOMPARE(probe.blocks.size(), 0);
}

namespace {
struct MonitorRig
{
    AudioDevice device{0.004f};
    APBufferSourceNode source{1000, 2, 0.004f};
    APBufferSinkNode sink;
    AudioMonitorCallbackData data{&sink, 3};
    QVector<QVector<float>> out{QVector<float>(4, 9.0f), QVector<float>(4, 9.0f), QVector<float>(4, 9.0f)};
    MonitorRig()
    {
        QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &sink, 0), APBaseNode::NoError);
        QCOMPARE_EQ(device.addOutputCallback(&AudioChainCallbacks::monitorCallback, &data), 0);
    }
    int play()
    {
        QVector<float *> pointers;
        for (auto &channel : out)
            pointers.append(channel.data());
        return AudioChainCallbacks::monitorCallback(nullptr, pointers.data(), 4, nullptr, 0, &device);
    }
};
} // namespace

void TestAudioChainCallbacks::monitorCallbackPlaysMappedChannels()
{
    MonitorRig rig;
    QCOMPARE(rig.sink.updateChannelMapping({{2, 1}, {1, 2}}), APBaseNode::NoError);
    // Past the sink's 200 ms fade-in, then one block to play.
    for (int b = 0; b < 51; ++b) {
        feedBlock(&rig.source, {QVector<float>(4, 0.25f), QVector<float>(4, -0.5f)});
        if (b < 50)
            QCOMPARE(rig.play(), int(paContinue));
    }
    QCOMPARE(rig.play(), int(paContinue));
    QCOMPARE(rig.out[0], QVector<float>(4, -0.5f));
    QCOMPARE(rig.out[1], QVector<float>(4, 0.25f));
    QCOMPARE(rig.out[2], QVector<float>(4, 0.0f)); // no pair for output 3
}

void TestAudioChainCallbacks::monitorCallbackPlaysSilenceWhenLate()
{
    MonitorRig rig;
    QCOMPARE(rig.sink.updateChannelMapping({{1, 1}, {2, 2}}), APBaseNode::NoError);
    QCOMPARE(rig.play(), int(paContinue)); // nothing arrives within the 4 ms wait
    for (const auto &channel : std::as_const(rig.out))
        QCOMPARE(channel, QVector<float>(4, 0.0f));
    rig.out[0].fill(9.0f);
    AudioChainCallbacks::audioIdle().store(true);
    feedBlock(&rig.source, {QVector<float>(4, 0.25f), QVector<float>(4, -0.5f)});
    QCOMPARE(rig.play(), int(paContinue));
    QCOMPARE(rig.out[0], QVector<float>(4, 0.0f));
}

ORVIX_TEST_MAIN_APP(TestAudioChainCallbacks, QCoreApplication)
#include "tst_AudioChainCallbacks.moc"
