/*
 * Calls the input and monitor callbacks the way the audio library would and checks both ends of
 * the path. An input callback finds its node through the device's callback list, stores the
 * samples and queues a trigger, so blocks move through the graph once the event loop runs. The
 * monitor callback takes samples from the ring buffers of a sink and writes them to the device's
 * outputs by channel map. The first tests use a bare AudioDevice; the later ones open streams on a
 * fake backend, so the device's own dispatch is covered as well.
 */
#include "AudioNodeProbe.h"
#include "AudioTestFeed.h"
#include "FakeAudioBackend.h"
#include "TestGuard.h"

#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APResamplerNode.h"
#include "audio/AudioChainCallbacks.h"
#include "audio/AudioDevice.h"
#include "audio/PortAudioWrapper.h"
#include "foundation/RingBuffer.h"

#include <cmath>

// The device callbacks that feed the graph and play the monitor, driven by hand
// with a device that has no open stream.
class TestAudioChainCallbacks : public QObject
{
    Q_OBJECT
private slots:
    // The idle flag is shared by the whole process. Tests that set it may end with it set, and the
    // next test would then see its callbacks drop everything.
    void cleanup() { AudioChainCallbacks::audioIdle().store(false); }
    void inputCallbackFeedsEnabledNodeAndQueuesTrigger();
    void inputCallbackDropsWhenIdleDisabledOrUnregistered();
    void monitorCallbackPlaysMappedChannels();
    void monitorCallbackPlaysSilenceWhenLate();
    void monitorCallbackDrainsUnmappedRingsAndSkipsBadPairs();
    void monitorThroughResamplerPlaysEveryFrame();
    void afterARelayoutCallbacksReachTheNewestNodes();
};

namespace {
// Builds the table of channel pointers that a planar stream passes as its input, with no output.
// The frame count comes from the first channel, so the list must not be empty and its channels
// must be of equal length. The device goes in as user data, which is how the callback gets to its
// entries.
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
    // Without this the callback would drop the block, as the next test shows.
    node.setEnabled(true);
    QVector<QVector<float>> block{rampSamples(4, 1.0f), rampSamples(4, 10.0f)};
    QCOMPARE(callInput(&AudioChainCallbacks::input2Callback, &device, block), int(paContinue));
    QCOMPARE(probe.blocks.size(), 0); // the trigger is queued
    // Runs the queued trigger; before it the samples wait in the node and the probe has seen
    // nothing.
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

    // Each of the three calls has one reason to drop: here the node has not been enabled, next the
    // process is idle, and last the callback has no entry. All return paContinue, since a dropped
    // block must not end the stream.
    QCOMPARE(callInput(&AudioChainCallbacks::input1Callback, &device, block), int(paContinue));
    node.setEnabled(true);
    AudioChainCallbacks::audioIdle().store(true);
    QCOMPARE(callInput(&AudioChainCallbacks::input1Callback, &device, block), int(paContinue));
    AudioChainCallbacks::audioIdle().store(false);
    // Input 2 has no entry on this device.
    QCOMPARE(callInput(&AudioChainCallbacks::input2Callback, &device, block), int(paContinue));
    QCoreApplication::processEvents();
    // Looks at the node's buffer as well as the probe: no samples were stored, so none can surface
    // with a later trigger.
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
    // Filled with 9 so that silence has to be written: a callback that left a channel untouched
    // would show.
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
    // Pairs are sink channel first, then output channel, both counted from 1. The map crosses the
    // two, so output 1 plays the -0.5 of sink channel 2.
    QCOMPARE(rig.sink.updateChannelMapping({{2, 1}, {1, 2}}), APBaseNode::NoError);
    // Past the sink's 200 ms fade-in, then one block to play.
    for (int b = 0; b < 51; ++b) {
        feedBlock(&rig.source, {QVector<float>(4, 0.25f), QVector<float>(4, -0.5f)});
        // 50 blocks of 4 ms make up the 200 ms fade and are played as they come. The 51st stays
        // queued for the call after the loop and is at full level.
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
    // Output 1 holds zeroes from the call before, so it is overwritten to prove that the idle call
    // writes silence itself, even with a block waiting in the sink.
    rig.out[0].fill(9.0f);
    AudioChainCallbacks::audioIdle().store(true);
    feedBlock(&rig.source, {QVector<float>(4, 0.25f), QVector<float>(4, -0.5f)});
    QCOMPARE(rig.play(), int(paContinue));
    QCOMPARE(rig.out[0], QVector<float>(4, 0.0f));
}

void TestAudioChainCallbacks::monitorCallbackDrainsUnmappedRingsAndSkipsBadPairs()
{
    MonitorRig rig;
    // Sink channel 2 goes nowhere, 3 does not exist, 0 is never a channel.
    QCOMPARE(rig.sink.updateChannelMapping({{1, 1}, {3, 2}, {0, 3}}), APBaseNode::NoError);
    // 60 blocks are 240 ms, past the fade, so the last one played shows the full 0.25.
    for (int b = 0; b < 60; ++b) {
        feedBlock(&rig.source, {QVector<float>(4, 0.25f), QVector<float>(4, -0.5f)});
        QCOMPARE(rig.play(), int(paContinue));
        // Every ring gave up its block, mapped or not.
        for (auto &ring : rig.sink.getRingBuffers())
            QCOMPARE(ring->filled(), 0);
    }
    QCOMPARE(rig.out[0], QVector<float>(4, 0.25f));
    QCOMPARE(rig.out[1], QVector<float>(4, 0.0f));
    QCOMPARE(rig.out[2], QVector<float>(4, 0.0f));
}

void TestAudioChainCallbacks::monitorThroughResamplerPlaysEveryFrame()
{
    // A graph at 44.1 kHz played on a 48 kHz monitor at 15 ms: the device asks
    // for 720 frames per callback, so the resampled blocks must hold 720.
    FakeAudioBackend fake;
    // Two output channels at 48000 Hz and no input, so the stream cannot run at the graph's own
    // rate.
    fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Out"), 0, 2, {}, {48000});
    PortAudioWrapper wrapper(0.015f, nullptr, &fake);
    QCOMPARE(wrapper.init(), 0);
    QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
    AudioDevice *out = wrapper.getDevice(QStringLiteral("[ALSA] Out"), 1);
    QVERIFY(out);

    APBufferSourceNode graph(44100, 1, 0.015f);
    APResamplerNode resampler(48000);
    APBufferSinkNode sink;
    QCOMPARE(AudioNodeProbe::link(&graph, 0, &resampler, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&resampler, 0, &sink, 0), APBaseNode::NoError);
    QCOMPARE(sink.updateChannelMapping({{1, 1}}), APBaseNode::NoError);
    // The entry keeps the address of this struct, so it has to outlive the stream opened below.
    AudioMonitorCallbackData data{&sink, 0};
    QCOMPARE(out->addOutputCallback(&AudioChainCallbacks::monitorCallback, &data), 0);
    QCOMPARE(out->startOutputStream(48000), 0);
    FakeAudioBackend::Stream *stream = fake.lastStream();
    QCOMPARE(stream->framesPerBuffer, 720ul);

    // The same conversion once more, kept whole, as the reference.
    APBufferSourceNode refGraph(44100, 1, 0.015f);
    APResamplerNode refResampler(48000);
    AudioNodeProbe reference;
    QCOMPARE(AudioNodeProbe::link(&refGraph, 0, &refResampler, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&refResampler, 0, &reference, 0), APBaseNode::NoError);

    // Taken from the node because 44100 Hz for 15 ms is 661.5 frames, not a whole number.
    const int inFrames = graph.getNodeParams().outFrameCount;
    QVector<float> played;
    for (int b = 0; b < 60; ++b) {
        QVector<float> chunk(inFrames);
        // The phase counts on over all blocks, so the sine has no jump where two blocks join and a
        // fault there could not hide behind one.
        for (int i = 0; i < inFrames; ++i)
            chunk[i] = float(0.5 * std::sin(2.0 * M_PI * 441.0 * (b * inFrames + i) / 44100.0));
        feedBlock(&graph, {chunk});
        feedBlock(&refGraph, {chunk});
        // Play only what is there, so no callback waits out its time-out.
        if (sink.getRingBuffers()[0]->filled() < 720 * 4)
            continue;
        QVERIFY(fake.deliverBlock(stream));
        played += QVector<float>(stream->outputBuffers[0].begin(), stream->outputBuffers[0].end());
    }
    QCOMPARE(out->stopOutputStream(), 0);

    QVector<float> converted;
    for (const auto &block : std::as_const(reference.blocks))
        converted += block[0];
    // Past the sink's 200 ms fade-in the monitor plays the converted signal
    // sample for sample: nothing dropped at block joins, nothing left waiting.
    const int fade = 48000 / 5;
    // Guards against a loop that compares little or nothing: at least 20 callbacks must lie past
    // the fade, out of the 60 that are possible.
    QVERIFY2(played.size() > fade + 20 * 720, qPrintable(QString::number(played.size())));
    QVERIFY(converted.size() >= played.size());
    for (int i = fade; i < played.size(); ++i) {
        // Exact equality is meant: both chains convert the same input in the same steps, so one
        // dropped or repeated frame shifts all that follow and is reported at the first place.
        if (played[i] != converted[i])
            QFAIL(qPrintable(QStringLiteral("frame %1: %2 played, %3 converted")
                                 .arg(i)
                                 .arg(played[i])
                                 .arg(converted[i])));
    }
}

void TestAudioChainCallbacks::afterARelayoutCallbacksReachTheNewestNodes()
{
    // A re-layout that clears the lists while the duplex stream still runs is
    // refused, so after it the lists hold the retired entries and the new ones.
    // Input and monitor must reach the new nodes only: the retired ones are
    // freed by the next re-layout.
    FakeAudioBackend fake;
    fake.addDevice(QStringLiteral("ALSA"), QStringLiteral("Card"), 2, 2, {48000}, {48000});
    PortAudioWrapper wrapper(0.001f, nullptr, &fake);
    QCOMPARE(wrapper.init(), 0);
    QCOMPARE(wrapper.evalAvailableDevices(false, false), 0);
    AudioDevice *card = wrapper.getDevice(QStringLiteral("[ALSA] Card"), 0);
    QVERIFY(card);

    // One layout's worth of nodes and callback data, at 48 frames per block (48000 Hz for 1 ms).
    // The device's lists point into it, so a Chain must outlive the streams that use it.
    struct Chain
    {
        APBufferSourceNode input{48000, 2, 0.001f};
        APBufferSourceNode graph{48000, 2, 0.001f};
        APBufferSinkNode monitor;
        AudioInputCallbackData inputData{&input};
        AudioMonitorCallbackData monitorData{&monitor, 0};
        Chain()
        {
            QCOMPARE_EQ(AudioNodeProbe::link(&graph, 0, &monitor, 0), APBaseNode::NoError);
            QCOMPARE_EQ(monitor.updateChannelMapping({{1, 1}, {2, 2}}), APBaseNode::NoError);
            // Both chains enable their input, so an empty retired node later means it was not
            // called, not that it dropped the block.
            input.setEnabled(true);
        }
        // One block waiting in the monitor sink for the device.
        void queueMonitorBlock() { feedBlock(&graph, {QVector<float>(48, 0.5f), QVector<float>(48, 0.5f)}); }
        int monitorBytes() { return monitor.getRingBuffers()[0]->filled(); }
    };
    Chain retired;
    QCOMPARE(card->addInputCallback(&AudioChainCallbacks::input1Callback, &retired.inputData), 0);
    QCOMPARE(card->addOutputCallback(&AudioChainCallbacks::monitorCallback, &retired.monitorData), 0);
    QCOMPARE(card->startDuplexStream(48000, false), 0);

    // Each expected message covers one warning, so it is announced again before the second refused
    // call.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot change while a stream")));
    QCOMPARE(card->clearInputCallbacks(), -1);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot change while a stream")));
    QCOMPARE(card->clearOutputCallbacks(), -1);
    // Ends the duplex stream too, which frees the lists for the new entries. The retired ones stay
    // in front of them.
    QCOMPARE(card->stopInputStream(), 0);
    Chain current;
    QCOMPARE(card->addInputCallback(&AudioChainCallbacks::input1Callback, &current.inputData), 0);
    QCOMPARE(card->addOutputCallback(&AudioChainCallbacks::monitorCallback, &current.monitorData), 0);
    QCOMPARE(card->startDuplexStream(48000, false), 0);

    retired.queueMonitorBlock();
    current.queueMonitorBlock();
    // A single device block runs the input list and the output list, with input samples of 0.25.
    QVERIFY(fake.deliverBlock(fake.lastStream(), 0.25f));
    QCOMPARE(retired.input.bufferedFrames(), 0);
    QVERIFY(current.input.bufferedFrames() >= 48);
    // The retired sink still holds its 48 samples of four bytes, while the current one has been
    // emptied: one block was played, from the new chain.
    QCOMPARE(retired.monitorBytes(), 48 * 4);
    QCOMPARE(current.monitorBytes(), 0);
    QCOMPARE(card->stopInputStream(), 0);
    // Runs the trigger queued by the input callback while both chains still exist.
    QCoreApplication::processEvents();
}

// The application object is needed for processEvents, which delivers the queued triggers.
ORVIX_TEST_MAIN_APP(TestAudioChainCallbacks, QCoreApplication)
#include "tst_AudioChainCallbacks.moc"
