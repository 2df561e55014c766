/*
 * Feeds known blocks through the gain, buffer, channel-routing, signal and file nodes and compares
 * what comes out sample by sample. Most cases link a buffer source, the node under test and a
 * probe, then push blocks with feedBlock, so the result can be read right after the call. Others
 * leave that path to test overruns, two writing threads, queued requests and receivers on a held
 * thread. Sample rates are often tiny, such as 1000 Hz with 4 ms blocks, so a block has just 4
 * frames. Nodes that need interleaved input get an interleaver in front.
 */
#include "AudioNodeProbe.h"
#include "AudioTestFeed.h"
#include "MessageCapture.h"
#include "TestGuard.h"

#include "audio/APBufferSinkNode.h"
#include "audio/APBufferSourceNode.h"
#include "audio/APChannelSelectorNode.h"
#include "audio/APFileSinkNode.h"
#include "audio/APGainNode.h"
#include "audio/APInterleaverNode.h"
#include "audio/APMonoToStereoNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/APSplitterNode.h"
#include "audio/APStereoToMonoNode.h"
#include "audio/Decibel.h"
#include "foundation/RingBuffer.h"

#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

// Qt Test runs the private slots as cases in the order declared. A slot whose name ends in _data
// is no case of its own: it fills the rows for the slot it is named after.
class TestAPRoutingNodes : public QObject
{
    Q_OBJECT
private slots:
    void decibelHelpers_data();
    void decibelHelpers();
    void gainFreshNodeIsBitIdentical();
    void gainRampHitsFrameValues();
    void gainSettlesAndReturnsToUnity();
    void gainMuteFadesAndUnmuteFadesIn();
    void gainMuteToggleBeforeBlockPassesUnchanged();
    void gainLogAndLinearStayPaired();
    void bufferSourceEmitsInOrderAndKeepsNewest32();
    void bufferSourceOverrunKeepsChannelsAligned();
    void bufferSourceTwoWritersNeverMixABlock();
    void bufferSourceSilencesSamplesThatAreNotNumbers();
    void bufferSourcePacesOnlyASilentInput();
    void bufferSinkFadesInOverFifthOfSecond();
    void bufferSinkKeepsOneDevicePeriod_data();
    void bufferSinkKeepsOneDevicePeriod();
    void bufferSinkMappingRefusesDuplicates();
    void channelSelectorRoutes_data();
    void channelSelectorRoutes();
    void channelSelectorRefusesBadMappings_data();
    void channelSelectorRefusesBadMappings();
    void channelSelectorUpdateKeepsUnnamedOutputs();
    void interleaverInterleavesAndPassesMono();
    void splitterRunsUnmutedBranchesInOrder();
    void splitterCopiesInterleavedBlocks();
    void stereoToMonoAverages();
    void stereoToMonoRefusesMonoSource();
    void signalSinkEmitsInterleavedBlock();
    void signalSinkRefusesPlanarSource();
    void signalSinkGathersListenerBlocksToItsSpan_data();
    void signalSinkGathersListenerBlocksToItsSpan();
    void signalSinkHandsOutAPartSpanAsTheGraphGoes();
    void signalSinkLeavesQuietStretchesOutOfTheMeters();
    void signalSinkHoldsNoMoreMeterBatchesThanItsRingForAMeterThatDoesNotAnswer();
    void monoToStereoCopyAndPan();
    void monoToStereoRefusesStereoSource();
    void fileSinkWritesRawBlocks();
    void fileSinkKeepsFileOnRefusedConnection();
};

void TestAPRoutingNodes::decibelHelpers_data()
{
    QTest::addColumn<int>("helper");
    QTest::addColumn<float>("input");
    QTest::addColumn<float>("expected");
    // The first column is an index into the helpers array of the test below, so the numbers 0 to 3
    // depend on the order of that array.
    QTest::newRow("linearToDb 1") << 0 << 1.0f << 0.0f;
    // The logarithm of 0 is minus infinity, so a floor has to step in; powerToDb has its own floor
    // of -100 and must also apply it to negative input.
    QTest::newRow("linearToDb floor") << 0 << 0.0f << -200.0f;
    QTest::newRow("dbToLinear 20") << 1 << 20.0f << 10.0f;
    // Amplitudes use 20 dB per decade: 10^(-6/20) = 0.501187. Powers use 10 dB per decade, which
    // is why 10 dB is a factor of 10 in the last row while an amplitude needs 20 dB for it.
    QTest::newRow("dbToLinear -6") << 1 << -6.0f << 0.501187f;
    QTest::newRow("powerToDb 0.5") << 2 << 0.5f << -3.0103f;
    QTest::newRow("powerToDb floor") << 2 << -1.0f << -100.0f;
    QTest::newRow("dbToPower 10") << 3 << 10.0f << 10.0f;
}

void TestAPRoutingNodes::decibelHelpers()
{
    QFETCH(int, helper);
    QFETCH(float, input);
    QFETCH(float, expected);
    float (*const helpers[])(float) = {linearToDb, dbToLinear, powerToDb, dbToPower};
    QVERIFY2(std::fabs(helpers[helper](input) - expected) < 1e-4f,
             qPrintable(QString::number(helpers[helper](input))));
}

namespace {
// A 960-frame stereo source (48 kHz, 20 ms) with gain and probe behind it.
struct GainRig
{
    APBufferSourceNode source{48000, 2, 0.02f};
    APGainNode gain;
    AudioNodeProbe probe;
    GainRig()
    {
        QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &gain, 0), APBaseNode::NoError);
        QCOMPARE_EQ(AudioNodeProbe::link(&gain, 0, &probe, 0), APBaseNode::NoError);
    }
    void feedOnes() { feedBlock(&source, {QVector<float>(960, 1.0f), QVector<float>(960, 1.0f)}); }
    // Refers to the newest block, so at least one block must have been fed. The reference is into
    // the probe's list and should not be held across the next feed.
    const QVector<float> &last(int channel = 0) const { return probe.blocks.last()[channel]; }
};
} // namespace

void TestAPRoutingNodes::gainFreshNodeIsBitIdentical()
{
    GainRig rig;
    QVector<float> odd = rampSamples(960, -1.0f, 1.0f / 479.0f);
    // The float directly above 0.3. Any needless arithmetic on the way through would be likely to
    // move such a value by a bit.
    odd[7] = std::nextafter(0.3f, 1.0f);
    feedBlock(&rig.source, {odd, odd});
    QCOMPARE(rig.probe.blocks.size(), 1);
    // Compares the bytes, because QCOMPARE on float allows a small relative difference and would
    // hide a change in the last bit.
    QVERIFY(std::memcmp(rig.last().constData(), odd.constData(), 960 * sizeof(float)) == 0);
}

void TestAPRoutingNodes::gainRampHitsFrameValues()
{
    GainRig rig;
    rig.gain.setLinearGain(0.5);
    rig.feedOnes();
    // The gain runs in a straight line from 1.0 to 0.5 over the block, 1 - 0.5 * i / 960 at frame
    // i. Frame 480 has 0.75 and frame 959 has 0.50052; the target itself is first used in the next
    // block.
    QCOMPARE(rig.last()[0], 1.0f);
    QCOMPARE(rig.last()[480], 0.75f);
    QVERIFY(std::fabs(rig.last()[959] - 0.50052f) < 1e-5f);
    QCOMPARE(rig.last(1)[480], 0.75f);
}

void TestAPRoutingNodes::gainSettlesAndReturnsToUnity()
{
    GainRig rig;
    rig.gain.setLinearGain(0.5);
    rig.feedOnes();
    rig.feedOnes();
    QCOMPARE(rig.last(), QVector<float>(960, 0.5f));
    rig.gain.setLinearGain(1.0);
    // On the way back the ramp starts from the settled 0.5, and its last frame is 0.5 + 0.5 * 959
    // / 960, still below 1. Only the block after it is at unity.
    rig.feedOnes();
    QCOMPARE(rig.last()[0], 0.5f);
    QVERIFY(rig.last()[959] < 1.0f);
    rig.feedOnes();
    QCOMPARE(rig.last(), QVector<float>(960, 1.0f));
}

void TestAPRoutingNodes::gainMuteFadesAndUnmuteFadesIn()
{
    GainRig rig;
    rig.gain.setMuteState(true);
    rig.feedOnes();
    QCOMPARE(rig.last()[0], 1.0f);
    // Muting ramps to zero over one block instead of cutting off, so the last frame still has
    // 1/960 of the signal.
    QVERIFY(std::fabs(rig.last()[959] - 1.0f / 960.0f) < 1e-6f);
    rig.feedOnes();
    QCOMPARE(rig.last(), QVector<float>(960, 0.0f));
    rig.gain.setMuteState(false);
    rig.feedOnes();
    QCOMPARE(rig.last()[0], 0.0f);
    QVERIFY(std::fabs(rig.last()[480] - 0.5f) < 1e-6f);
    // The silent block counts too: a muted gain keeps handing on blocks of zeros, so the nodes
    // behind it do not run dry.
    QCOMPARE(rig.probe.blocks.size(), 3);
}

void TestAPRoutingNodes::gainMuteToggleBeforeBlockPassesUnchanged()
{
    GainRig rig;
    rig.gain.setMuteState(true);
    rig.gain.setMuteState(false);
    rig.feedOnes();
    // The ramp starts from the gain the last block ended with, not from settings made in between.
    // Muting and unmuting before a block therefore leaves no dip.
    QCOMPARE(rig.last(), QVector<float>(960, 1.0f));
}

void TestAPRoutingNodes::gainLogAndLinearStayPaired()
{
    GainRig rig;
    rig.gain.setLogGain(-6.0);
    // The first block ramps to the new gain and the second has it throughout, so any frame of the
    // second can be checked.
    rig.feedOnes();
    rig.feedOnes();
    QVERIFY(std::fabs(rig.last()[100] - 0.501187f) < 1e-5f);
    rig.gain.setLinearGain(0.0);
    rig.feedOnes();
    rig.feedOnes();
    QCOMPARE(rig.last(), QVector<float>(960, 0.0f));
    // -200 dB is a factor of 10^(-200/20) = 1e-10, small but not zero. After setLinearGain(0.0)
    // this shows that the log setter replaces the linear value and does not round it to silence.
    rig.gain.setLogGain(-200.0);
    rig.feedOnes();
    rig.feedOnes();
    QVERIFY(std::fabs(rig.last()[3] - 1e-10f) < 1e-12f);
}

void TestAPRoutingNodes::bufferSourceEmitsInOrderAndKeepsNewest32()
{
    APBufferSourceNode source(1000, 1, 0.004f);
    AudioNodeProbe probe;
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &probe, 0), APBaseNode::NoError);
    QCOMPARE(source.getNodeParams().outFrameCount, 4);
    // One block more than the ring holds. Block b contains the samples 4b to 4b + 3, so a block
    // can be recognised from its content.
    for (int b = 0; b < 33; ++b) {
        QVector<float> block = rampSamples(4, float(b * 4));
        float *p = block.data();
        // Checked ahead of each write, so the count has to stay 0 through the first 32 blocks and
        // may only change with the 33rd.
        QCOMPARE(source.droppedFrames(), qint64(0));
        source.writeAudioData(&p, 4);
    }
    // The overwritten oldest block is counted, for what the air lost.
    QCOMPARE(source.droppedFrames(), qint64(4));
    QVERIFY(source.lastDropMs() > 0);
    // 33 triggers meet 32 stored blocks, so one of them finds no whole block and must not emit
    // anything.
    for (int t = 0; t < 33; ++t)
        source.triggerProcessingChainSlot();
    QCOMPARE(probe.blocks.size(), 32);
    // Block 0 was overwritten, so output begins with block 1 at sample 4 and ends with block 32 at
    // sample 128.
    QCOMPARE(probe.blocks.first()[0], rampSamples(4, 4.0f));
    QCOMPARE(probe.blocks.last()[0], rampSamples(4, 128.0f));
}

void TestAPRoutingNodes::bufferSourcePacesOnlyASilentInput()
{
    // 4-frame blocks of 4 ms: a silent input may gather 8 blocks (a quarter
    // of the ring) before one pass; a block with any sample set, or a caller
    // that does not allow waiting, is processed at once, and one queued pass
    // takes every block stored by then.
    APBufferSourceNode source(1000, 1, 0.004f);
    AudioNodeProbe probe;
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &probe, 0), APBaseNode::NoError);
    QCOMPARE(source.pacedBlocks(), 8);
    QVector<float> zeros(4, 0.0f);
    // Negative zero has a bit set but compares equal to zero, so the block must still count as
    // silent.
    zeros[2] = -0.0f;
    float *z = zeros.data();
    // Seven silent blocks stay one short of the eight that may gather, so no pass may be queued
    // yet; the eighth, written after the check, releases them together.
    for (int b = 0; b < 7; ++b) {
        QVERIFY(source.writeAudioData(&z, 4));
        source.requestProcessing(true);
    }
    // requestProcessing only queues the pass for this thread's event loop, so nothing can reach
    // the probe until events are processed.
    QCoreApplication::processEvents();
    QCOMPARE(probe.blocks.size(), 0);
    QVERIFY(source.writeAudioData(&z, 4));
    source.requestProcessing(true);
    QCoreApplication::processEvents();
    QCOMPARE(probe.blocks.size(), 8);

    QVector<float> faint(4, 0.0f);
    faint[3] = 1.0e-30f;
    float *f = faint.data();
    // writeAudioData answers whether the block was silent. 1e-30 is far below hearing but not
    // zero, so the answer is false and the sample has to arrive unchanged.
    QVERIFY(!source.writeAudioData(&f, 4));
    source.requestProcessing(false);
    QCoreApplication::processEvents();
    QCOMPARE(probe.blocks.size(), 9);
    QCOMPARE(probe.blocks.last()[0][3], 1.0e-30f);

    for (int b = 0; b < 3; ++b) {
        source.writeAudioData(&f, 4);
        source.requestProcessing(false);
    }
    QCoreApplication::processEvents();
    // Three more blocks after the nine already seen, taken by the passes queued in one go, with
    // nothing left in the ring.
    QCOMPARE(probe.blocks.size(), 12);
    QCOMPARE(source.bufferedFrames(), 0);
}

void TestAPRoutingNodes::bufferSourceOverrunKeepsChannelsAligned()
{
    // A device thread that runs far ahead of the trigger thread overruns the
    // 32 blocks; whatever is dropped, every emitted block pairs the frames that
    // were captured together (right = left + 0.5).
    APBufferSourceNode source(1000, 2, 0.004f);
    AudioNodeProbe probe;
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &probe, 0), APBaseNode::NoError);
    const int wanted = 300;
    std::atomic<int> emitted{0};
    std::thread device([&] {
        float left[4], right[4];
        float *channels[2] = {left, right};
        // The writer never waits for the reader, so it can overtake it by more than the ring and
        // force drops. It ends once the reader reports enough blocks through the shared atomic.
        for (int k = 0; emitted.load() < wanted; ++k) {
            for (int i = 0; i < 4; ++i) {
                // Kept below one million so that left + 0.5 is exact in a float; rounding would
                // otherwise look like misaligned channels.
                left[i] = float((k * 4 + i) % 1000000);
                right[i] = left[i] + 0.5f;
            }
            source.writeAudioData(channels, 4);
        }
    });
    while (emitted.load() < wanted) {
        source.triggerProcessingChainSlot();
        // The probe's list is read and filled on this thread only; the device thread sees nothing
        // but the counter.
        emitted.store(int(probe.blocks.size()));
    }
    device.join();
    for (const auto &block : std::as_const(probe.blocks)) {
        for (int i = 0; i < 4; ++i)
            QCOMPARE(block[1][i], block[0][i] + 0.5f);
    }
    QVERIFY(source.bufferedFrames() <= APBufferSourceNode::kRingBlocks * 4);
}

void TestAPRoutingNodes::bufferSourceTwoWritersNeverMixABlock()
{
    // The device callback and the input watchdog may write at the same time
    // (a silent loopback device that resumes). Each writes whole blocks whose
    // frames all carry one tag; every emitted block must hold one write whole.
    APBufferSourceNode source(16000, 2, 0.004f);
    AudioNodeProbe probe;
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &probe, 0), APBaseNode::NoError);
    const int n = source.getNodeParams().outFrameCount;
    QCOMPARE(n, 64);
    const int writes = 20000;
    std::atomic<int> running{2};
    auto writer = [&](int id) {
        std::vector<float> left(static_cast<size_t>(n)), right(static_cast<size_t>(n));
        float *channels[2] = {left.data(), right.data()};
        for (int k = 0; k < writes; ++k) {
            // Tags run from 1000000 to 1019999 for one writer and from 2000000 to 2019999 for the
            // other. The ranges do not overlap and are exact as floats, so each frame names its
            // write, and the negated right channel ties both channels to it.
            std::fill(left.begin(), left.end(), float(id * 1000000 + k));
            std::fill(right.begin(), right.end(), -float(id * 1000000 + k));
            source.writeAudioData(channels, n);
        }
        running.fetch_sub(1);
    };
    std::thread callbackThread(writer, 1);
    std::thread watchdogThread(writer, 2);
    // Blocks are taken out while both writers are still busy, so that writes, drops and reads
    // overlap. What is left in the ring afterwards is drained by the second loop.
    while (running.load() > 0)
        source.triggerProcessingChainSlot();
    callbackThread.join();
    watchdogThread.join();
    while (source.bufferedFrames() >= n)
        source.triggerProcessingChainSlot();

    QVERIFY(probe.blocks.size() > 0);
    int mixed = 0;
    for (const auto &block : std::as_const(probe.blocks)) {
        const float tag = block[0][0];
        for (int i = 0; i < n; ++i) {
            if (block[0][i] != tag || block[1][i] != -tag) {
                ++mixed;
                // Leaves the frame loop at the first mismatch, so mixed counts blocks and not
                // frames.
                break;
            }
        }
    }
    QVERIFY2(mixed == 0, qPrintable(QStringLiteral("%1 of %2 blocks mix two writes")
                                        .arg(mixed)
                                        .arg(probe.blocks.size())));
}

void TestAPRoutingNodes::bufferSourceSilencesSamplesThatAreNotNumbers()
{
    // A device (or a plug-in before it) that hands out NaN and infinities:
    // they enter the graph as silence, every other sample as it was, and the
    // log says so once, however many blocks carry them.
    MessageCapture log;
    APBufferSourceNode source(1000, 2, 0.004f);
    AudioNodeProbe probe;
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &probe, 0), APBaseNode::NoError);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    float left[4] = { 0.5f, -0.25f, 1.5f, -1.0f };
    float right[4] = { 0.125f, 0.75f, -0.5f, 0.0f };
    float *channels[2] = { left, right };
    source.writeAudioData(channels, 4);
    source.triggerProcessingChainSlot();
    // Samples of 1.5 and -1.0 lie at or beyond full scale but are ordinary numbers, so they must
    // pass untouched and leave the flag clear.
    QVERIFY(!source.replacedBadSamples());

    const float badLeft[4] = { nan, 0.5f, inf, -inf };
    // 1.0e30 and -3.0e38 are finite, yet the result expected below is silence for them as well,
    // not just for NaN and the infinities.
    const float badRight[4] = { 0.25f, 1.0e30f, -3.0e38f, -nan };
    // The arrays are filled afresh each time because writeAudioData gets writable pointers; every
    // round starts from the bad values whatever the last call did to them.
    for (int k = 0; k < 5; ++k) {
        std::copy(std::begin(badLeft), std::end(badLeft), left);
        std::copy(std::begin(badRight), std::end(badRight), right);
        source.writeAudioData(channels, 4);
        source.triggerProcessingChainSlot();
    }
    QCOMPARE(probe.blocks.size(), 6);
    QCOMPARE(probe.blocks[0][0], (QVector<float> { 0.5f, -0.25f, 1.5f, -1.0f }));
    QCOMPARE(probe.blocks[0][1], (QVector<float> { 0.125f, 0.75f, -0.5f, 0.0f }));
    for (int k = 1; k < 6; ++k) {
        QCOMPARE(probe.blocks[k][0], (QVector<float> { 0.0f, 0.5f, 0.0f, 0.0f }));
        QCOMPARE(probe.blocks[k][1], (QVector<float> { 0.25f, 0.0f, 0.0f, 0.0f }));
    }
    QVERIFY(source.replacedBadSamples());
    const QString warning = QStringLiteral("samples that are not numbers");
    // The warning may be logged after the write has returned, so the test waits for it first, then
    // runs the event loop once more to catch a second one.
    QTRY_COMPARE(log.countContaining(warning), 1);
    QCoreApplication::processEvents();
    QCOMPARE(log.countContaining(warning), 1);
}

void TestAPRoutingNodes::bufferSinkFadesInOverFifthOfSecond()
{
    // 1000 Hz: the fade is 200 frames, 50 blocks of 4.
    APBufferSourceNode source(1000, 1, 0.004f);
    APBufferSinkNode sink;
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &sink, 0), APBaseNode::NoError);
    QCOMPARE(int(sink.getRingBuffers().size()), 1);
    QVector<float> out(4);
    QVector<float> all;
    // 51 blocks are 204 frames, the whole fade of 200 and one block at full level. Frame i of the
    // fade is scaled by i / 200, which gives 0.5 at frame 100 and 0.995 at frame 199.
    for (int b = 0; b < 51; ++b) {
        feedBlock(&source, {QVector<float>(4, 1.0f)});
        // The ring counts bytes: 4 frames of one float channel are 16. Reading after each feed
        // keeps older blocks from being pushed out before they are checked.
        QCOMPARE(sink.getRingBuffers()[0]->read(out.data(), 16, 1), 16);
        all += out;
    }
    QCOMPARE(all[0], 0.0f);
    QCOMPARE(all[100], 0.5f);
    QCOMPARE(all[199], 1.0f - 1.0f / 200.0f);
    QCOMPARE(all[200], 1.0f);
    // A new connection starts the fade again.
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &sink, 0), APBaseNode::NoError);
    feedBlock(&source, {QVector<float>(4, 1.0f)});
    QCOMPARE(sink.getRingBuffers()[0]->read(out.data(), 16, 1), 16);
    QCOMPARE(out[0], 0.0f);
}

void TestAPRoutingNodes::bufferSinkKeepsOneDevicePeriod_data()
{
    QTest::addColumn<int>("periodFrames");
    QTest::addColumn<int>("keptBlocks");
    QTest::newRow("no period") << 0 << 1;
    // A period of up to one block needs a single block kept. A longer one is rounded up to whole
    // blocks and gets one more: 10 frames are 3 blocks and give 4, 16 frames are 4 blocks and give
    // 5.
    QTest::newRow("period of a block") << 4 << 1;
    // A device that takes 10 frames at once after the newest block: three
    // blocks more, or all but the newest of a burst are lost.
    QTest::newRow("period of two and a half blocks") << 10 << 4;
    QTest::newRow("period of four blocks") << 16 << 5;
}

void TestAPRoutingNodes::bufferSinkKeepsOneDevicePeriod()
{
    QFETCH(int, periodFrames);
    QFETCH(int, keptBlocks);
    APBufferSourceNode source(1000, 1, 0.004f);
    APBufferSinkNode sink;
    sink.setDevicePeriodFrames(periodFrames);
    QCOMPARE_EQ(AudioNodeProbe::link(&source, 0, &sink, 0), APBaseNode::NoError);
    // Past the fade-in (50 blocks), each block carries its number, unread.
    for (int b = 0; b < 60; ++b)
        feedBlock(&source, {QVector<float>(4, float(b))});
    RingBuffer &ring = *sink.getRingBuffers()[0];
    QCOMPARE(ring.filled(), keptBlocks * 16);
    QVector<float> out(4);
    // The blocks kept must be the newest, still in order: with four kept these are 56, 57, 58 and
    // 59.
    for (int b = 60 - keptBlocks; b < 60; ++b) {
        QCOMPARE(ring.read(out.data(), 16, 1), 16);
        QCOMPARE(out, QVector<float>(4, float(b)));
    }
}

void TestAPRoutingNodes::bufferSinkMappingRefusesDuplicates()
{
    APBufferSinkNode sink;
    // Each pair is {input, output}, both counted from 1, so this one swaps the two channels.
    const APChannelMapping swap{{2, 1}, {1, 2}};
    QCOMPARE(sink.updateChannelMapping(swap), APBaseNode::NoError);
    // The sink does not allow one input to feed two outputs, although the channel selector does,
    // as its "duplicate left" row shows.
    QCOMPARE(sink.updateChannelMapping({{1, 1}, {1, 2}}), APBaseNode::DuplicateInputChannel);
    QVERIFY(sink.getLastErrorMessage().endsWith("Duplicate input channel 1 found in channel mapping"));
    // A refused mapping must leave the one set before in force.
    QCOMPARE(sink.getChannelMapping(), swap);
}

void TestAPRoutingNodes::channelSelectorRoutes_data()
{
    QTest::addColumn<APChannelMapping>("mapping");
    QTest::addColumn<QVector<float>>("firstSamples");
    QTest::newRow("swap") << APChannelMapping{{2, 1}, {1, 2}} << QVector<float>{20, 10};
    QTest::newRow("duplicate left") << APChannelMapping{{1, 1}, {1, 2}} << QVector<float>{10, 10};
    QTest::newRow("mono from right") << APChannelMapping{{2, 1}} << QVector<float>{20};
}

void TestAPRoutingNodes::channelSelectorRoutes()
{
    QFETCH(APChannelMapping, mapping);
    QFETCH(QVector<float>, firstSamples);
    APBufferSourceNode source(1000, 2, 0.004f);
    APChannelSelectorNode selector(mapping);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &selector, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&selector, 0, &probe, 0), APBaseNode::NoError);
    feedBlock(&source, {QVector<float>(4, 10), QVector<float>(4, 20)});
    QCOMPARE(probe.blocks.size(), 1);
    // The selector has as many output channels as its mapping has pairs, so the last row yields a
    // single channel from a stereo source.
    QCOMPARE(probe.blocks[0].size(), firstSamples.size());
    for (int k = 0; k < firstSamples.size(); ++k)
        QCOMPARE(probe.blocks[0][k], QVector<float>(4, firstSamples[k]));
}

void TestAPRoutingNodes::channelSelectorRefusesBadMappings_data()
{
    QTest::addColumn<int>("sourceChannels");
    QTest::addColumn<APChannelMapping>("mapping");
    QTest::addColumn<QString>("message");
    // Here the number of pairs is at fault: two are asked of a one-channel source, and the message
    // gives both counts.
    QTest::newRow("two pairs on mono")
        << 1 << APChannelMapping{{1, 1}, {1, 2}}
        << "The source port has only 1 channels but 2 were requested";
    QTest::newRow("input 3 on stereo") << 2 << APChannelMapping{{3, 1}} << "Input channel 3 does not exist";
    QTest::newRow("input 0") << 2 << APChannelMapping{{0, 1}}
                             << "Input channel 0 selected but channels start counting at 1";
    QTest::newRow("output 0") << 2 << APChannelMapping{{1, 0}}
                              << "Output channel 0 selected but channels start counting at 1";
    // Two pairs make two outputs, so output 3 does not exist even though both inputs do.
    QTest::newRow("output 3 of 2") << 2 << APChannelMapping{{1, 1}, {2, 3}}
                                   << "Output channel 3 does not exist";
}

void TestAPRoutingNodes::channelSelectorRefusesBadMappings()
{
    QFETCH(int, sourceChannels);
    QFETCH(APChannelMapping, mapping);
    QFETCH(QString, message);
    APBufferSourceNode source(1000, sourceChannels, 0.004f);
    APChannelSelectorNode selector(mapping);
    QCOMPARE(selector.connectSrcNode(&source, 0, 0), APBaseNode::BadChannelLayout);
    QCOMPARE(selector.getLastErrorCode(), 6);
    QVERIFY2(selector.getLastErrorMessage().endsWith(message), qPrintable(selector.getLastErrorMessage()));
    // The mapping is checked before the link is made, so the source's port must still be without a
    // peer.
    QCOMPARE(source.getOutputPort(0)->peerNode, nullptr);
}

void TestAPRoutingNodes::channelSelectorUpdateKeepsUnnamedOutputs()
{
    APBufferSourceNode source(1000, 2, 0.004f);
    APChannelSelectorNode selector({{1, 1}, {2, 2}});
    // A mapping can only be checked against a source, so an update before the connection is
    // refused and the one from the constructor is used when linking.
    QCOMPARE(selector.updateChannelMapping({{2, 1}}), APBaseNode::NotConnected);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &selector, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&selector, 0, &probe, 0), APBaseNode::NoError);
    QCOMPARE(selector.updateChannelMapping({{3, 1}}), APBaseNode::BadChannelLayout);
    // The settings window's changes arrive as queued calls by slot name.
    const APChannelMapping rightOnFirst{{2, 1}};
    // Calling by name needs updateChannelMapping to be known to the meta-object system, along with
    // its argument type. The queued call keeps a copy of the argument and runs inside
    // processEvents below.
    QVERIFY(QMetaObject::invokeMethod(&selector, "updateChannelMapping", Qt::QueuedConnection,
                                      Q_ARG(APChannelMapping, rightOnFirst)));
    QCoreApplication::processEvents();
    feedBlock(&source, {QVector<float>(4, 10), QVector<float>(4, 20)});
    // The update names output 1 only and moves it to input 2. Output 2 keeps its earlier input 2,
    // so both now carry 20; the refused {3, 1} has left no trace.
    QCOMPARE(probe.blocks[0][0], QVector<float>(4, 20));
    QCOMPARE(probe.blocks[0][1], QVector<float>(4, 20));
}

void TestAPRoutingNodes::interleaverInterleavesAndPassesMono()
{
    APBufferSourceNode stereo(750, 2, 0.004f); // 3 frames
    APInterleaverNode interleaver;
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&stereo, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, &probe, 0), APBaseNode::NoError);
    feedBlock(&stereo, {{1, 2, 3}, {10, 20, 30}});
    // Interleaved output uses a single buffer of frames times channels, here 3 * 2 = 6 samples, so
    // the probe sees one long channel.
    QCOMPARE(probe.blocks[0][0], (QVector<float>{1, 10, 2, 20, 3, 30}));

    APBufferSourceNode mono(750, 1, 0.004f);
    APInterleaverNode monoInterleaver;
    AudioNodeProbe monoProbe;
    QCOMPARE(AudioNodeProbe::link(&mono, 0, &monoInterleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&monoInterleaver, 0, &monoProbe, 0), APBaseNode::NoError);
    // With one channel both layouts hold the same samples, but the port must still say
    // interleaved, because sinks such as APSignalSinkNode refuse sources that do not.
    QVERIFY(monoInterleaver.getOutputPort(0)->interleaved);
    QCOMPARE(monoInterleaver.getOutputPort(0)->channelCount, 1);
    feedBlock(&mono, {{4, 5, 6}});
    QCOMPARE(monoProbe.blocks[0][0], (QVector<float>{4, 5, 6}));
}

void TestAPRoutingNodes::splitterRunsUnmutedBranchesInOrder()
{
    // Declared ahead of the probes, which hold a pointer to it and so have to be destroyed first.
    QStringList order;
    APBufferSourceNode source(1000, 2, 0.004f);
    APSplitterNode splitter(3);
    AudioNodeProbe a(&order, "a"), b(&order, "b"), c(&order, "c");
    QCOMPARE(AudioNodeProbe::link(&source, 0, &splitter, 0), APBaseNode::NoError);
    // Connected in reverse: the order of the blocks follows the port numbers.
    QCOMPARE(AudioNodeProbe::link(&splitter, 2, &c, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&splitter, 1, &b, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&splitter, 0, &a, 0), APBaseNode::NoError);
    splitter.setOutputMuteState(true, 1);
    // There is no output 7. The call must be ignored without disturbing the outputs that exist.
    splitter.setOutputMuteState(true, 7);
    feedBlock(&source, {QVector<float>(4, 1), QVector<float>(4, 2)});
    QCOMPARE(order, (QStringList{"a", "c"}));
    QCOMPARE(a.blocks[0][1], QVector<float>(4, 2));
    QCOMPARE(c.blocks[0][0], QVector<float>(4, 1));
    // The branches have their own copies, so a node that changes its block in place cannot alter
    // what another branch hears.
    QVERIFY(a.getInputPort(0)->channelBuffers[0] != c.getInputPort(0)->channelBuffers[0]);
    splitter.setOutputMuteState(false, 1);
    feedBlock(&source, {QVector<float>(4, 1), QVector<float>(4, 2)});
    // The list keeps growing over both blocks: a, c from the first, then a, b, c once output 1 is
    // heard again.
    QCOMPARE(order, (QStringList{"a", "c", "a", "b", "c"}));
}

void TestAPRoutingNodes::splitterCopiesInterleavedBlocks()
{
    APBufferSourceNode source(750, 2, 0.004f);
    APInterleaverNode interleaver;
    APSplitterNode splitter(2);
    AudioNodeProbe a, b;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, &splitter, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&splitter, 0, &a, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&splitter, 1, &b, 0), APBaseNode::NoError);
    QVERIFY(splitter.getOutputPort(1)->interleaved);
    feedBlock(&source, {{1, 2, 3}, {10, 20, 30}});
    // An interleaved block holds frames times channels in one buffer, so the splitter has to copy
    // 6 samples; copying just the 3 frames would lose half.
    QCOMPARE(a.blocks[0][0], (QVector<float>{1, 10, 2, 20, 3, 30}));
    QCOMPARE(b.blocks[0][0], a.blocks[0][0]);
}

void TestAPRoutingNodes::stereoToMonoAverages()
{
    APBufferSourceNode source(1000, 2, 0.004f);
    APStereoToMonoNode mono;
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &mono, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&mono, 0, &probe, 0), APBaseNode::NoError);
    feedBlock(&source, {{1.0f, 0.5f, -1.0f, 0.0f}, {-1.0f, 0.5f, 1.0f, 0.25f}});
    QCOMPARE(probe.blocks[0].size(), 1);
    // Each output is (left + right) / 2: opposite samples cancel to 0, and 0 with 0.25 gives 0.125
    // where a plain sum would give 0.25.
    QCOMPARE(probe.blocks[0][0], (QVector<float>{0.0f, 0.5f, 0.0f, 0.125f}));
}

void TestAPRoutingNodes::stereoToMonoRefusesMonoSource()
{
    APBufferSourceNode source(1000, 1, 0.004f);
    APStereoToMonoNode mono;
    // The node needs exactly the two channels it averages, so a mono source is turned away and its
    // port stays free.
    QCOMPARE(mono.connectSrcNode(&source, 0, 0), APBaseNode::BadChannelLayout);
    QCOMPARE(source.getOutputPort(0)->peerNode, nullptr);
}

void TestAPRoutingNodes::signalSinkEmitsInterleavedBlock()
{
    APBufferSourceNode source(48000, 2, 0.02f);
    APInterleaverNode interleaver;
    APSignalSinkNode sink;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, &sink, 0), APBaseNode::NoError);
    QSignalSpy spy(&sink, &APSignalSinkNode::newAudioDataAvailableSignal);
    feedBlock(&source, {QVector<float>(960, 0.25f), QVector<float>(960, -0.5f)});
    QCOMPARE(spy.size(), 1);
    const QByteArray first = spy[0][0].toByteArray();
    // 960 frames of 2 channels at 4 bytes per float are 7680 bytes.
    QCOMPARE(first.size(), 7680);
    QCOMPARE(spy[0][1].toInt(), 2);
    QCOMPARE(spy[0][2].toInt(), 960);
    const float *samples = reinterpret_cast<const float *>(first.constData());
    QCOMPARE(samples[0], 0.25f);
    QCOMPARE(samples[1], -0.5f);
    // A receiver holding the previous block keeps it unchanged.
    feedBlock(&source, {QVector<float>(960, 1.0f), QVector<float>(960, 1.0f)});
    // A queued receiver may read its block much later. The sink must therefore not write the next
    // block into memory that an earlier emission still shares.
    QCOMPARE(reinterpret_cast<const float *>(first.constData())[0], 0.25f);
    QCOMPARE(reinterpret_cast<const float *>(spy[1][0].toByteArray().constData())[0], 1.0f);
}

void TestAPRoutingNodes::signalSinkLeavesQuietStretchesOutOfTheMeters()
{
    // 20 ms blocks. Every block reaches the listeners. The meters get their
    // blocks three at a time (a 50 ms display tick); of a quiet stretch
    // (below -80 dBFS, as the watchdog's noise) only its first block and then
    // one a second, each batch saying how many quiet frames were left out
    // before it.
    APBufferSourceNode source(48000, 2, 0.02f);
    APInterleaverNode interleaver;
    APSignalSinkNode sink;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, &sink, 0), APBaseNode::NoError);
    QSignalSpy listeners(&sink, &APSignalSinkNode::newAudioDataAvailableSignal);
    QSignalSpy meters(&sink, &APSignalSinkNode::meterBlockSignal);
    // 3.16e-5 is about -90 dBFS: well under the quiet limit, but not digital silence.
    const QVector<float> noise(960, 3.16e-5f);
    const auto loud = [](float v) { return QVector<float>(960, v); };
    for (int b = 0; b < 3; ++b)
        feedBlock(&source, {loud(0.25f + 0.25f * float(b)), loud(-0.25f)});
    QCOMPARE(meters.size(), 1);
    for (int b = 0; b < 60; ++b)
        feedBlock(&source, {noise, noise});
    feedBlock(&source, {loud(0.5f), loud(0.5f)});
    feedBlock(&source, {loud(0.5f), loud(0.5f)});
    // The two loud blocks are still waiting for a third, so the meters have had the first batch
    // and the two single quiet blocks.
    QCOMPARE(meters.size(), 3);
    feedBlock(&source, {loud(1.0f), loud(1.0f)});
    QCOMPARE(listeners.size(), 66);
    // The 60 quiet blocks divide up as follows: the first goes out alone with nothing skipped, the
    // next 50 make up one second and are left out, the 52nd goes out with 50 skipped, and the last
    // 8 are reported with the loud batch.
    const struct { int frames; int skipped; } expected[] = {
        { 3 * 960, 0 }, { 960, 0 }, { 960, 50 * 960 }, { 3 * 960, 8 * 960 } };
    QCOMPARE(meters.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(meters[k][1].toInt(), 2);
        QCOMPARE(meters[k][2].toInt(), expected[k].frames);
        QCOMPARE(meters[k][3].toInt(), expected[k].skipped);
    }
    // The batch holds its blocks in order, interleaved.
    const auto *first = reinterpret_cast<const float *>(meters[0][0].toByteArray().constData());
    QCOMPARE(first[0], 0.25f);
    QCOMPARE(first[1], -0.25f);
    // With two floats per frame, 2 * 960 is the first left sample of the second block and 2 * 2 *
    // 960 + 1 the first right sample of the third.
    QCOMPARE(first[2 * 960], 0.5f);
    QCOMPARE(first[2 * 2 * 960 + 1], -0.25f);
    QCOMPARE(reinterpret_cast<const float *>(meters[3][0].toByteArray().constData())[2 * 2 * 960],
        1.0f);
}

void TestAPRoutingNodes::signalSinkHoldsNoMoreMeterBatchesThanItsRingForAMeterThatDoesNotAnswer()
{
    // A meter on a thread whose loop does not run (a window held by a
    // plug-in): its batches wait, and the sink hands out no more than its
    // ring, however long; once the meter answers, they flow again.
    APBufferSourceNode source(48000, 2, 0.02f);
    APInterleaverNode interleaver;
    APSignalSinkNode sink;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, &sink, 0), APBaseNode::NoError);
    // The thread is deliberately not started yet. Emissions to meter are queued for it and stay
    // unread until held.start().
    QThread held;
    QObject meter;
    meter.moveToThread(&held);
    std::atomic<int> read { 0 };
    QObject::connect(&sink, &APSignalSinkNode::meterBlockSignal, &meter,
        [&read](const QByteArray &, int, int, int) { ++read; });
    int emitted = 0;
    // A direct connection with the sink as context counts each emission at once on this thread, so
    // emitted tells what was handed out and read what was taken.
    QObject::connect(&sink, &APSignalSinkNode::meterBlockSignal, &sink,
        [&emitted](const QByteArray &, int, int, int) { ++emitted; }, Qt::DirectConnection);
    const QVector<float> loud(960, 0.5f);
    // 300 blocks would make 100 batches of three. Only as many as the ring has slots may go out;
    // the frames of the rest have to appear in meterFramesDropped().
    for (int b = 0; b < 300; ++b)
        feedBlock(&source, { loud, loud });
    QCOMPARE(emitted, APSignalSinkNode::kMeterRingSlots);
    QCOMPARE(read.load(), 0);
    QCOMPARE(sink.meterFramesDropped(), qint64(300 - 3 * APSignalSinkNode::kMeterRingSlots) * 960);

    held.start();
    QTRY_COMPARE(read.load(), APSignalSinkNode::kMeterRingSlots);
    for (int b = 0; b < 30; ++b) {
        feedBlock(&source, { loud, loud });
        // One display tick at a time, as a meter that answers takes them.
        QTRY_COMPARE(read.load(), emitted);
    }
    // 30 blocks make 10 further batches. Waiting for the meter inside the loop frees the slots in
    // time, so none of these is dropped.
    QCOMPARE(emitted, APSignalSinkNode::kMeterRingSlots + 10);
    // The thread has to finish before the end of the scope, where meter is destroyed first and
    // then held.
    held.quit();
    held.wait();
}

void TestAPRoutingNodes::signalSinkGathersListenerBlocksToItsSpan_data()
{
    QTest::addColumn<float>("blockSeconds");
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("blocks");
    // 20 ms blocks at 48 kHz, stereo: 7,680 bytes each.
    QTest::newRow("no span") << 0.02f << 0.0 << 1;
    // The span is divided by the block length and rounded down, with one block as the least: 0.1 /
    // 0.02 gives 5, 0.119 / 0.02 = 5.95 also gives 5, and 0.004 / 0.02 still gives 1.
    QTest::newRow("a tenth of a second") << 0.02f << 0.1 << 5;
    QTest::newRow("span shorter than a block") << 0.02f << 0.004 << 1;
    QTest::newRow("never past the span") << 0.02f << 0.119 << 5;
    // 100 ms blocks (38,400 bytes): three fit under the size cap.
    QTest::newRow("capped by size") << 0.1f << 1.0 << 3;
    // NaN fails every comparison, so it needs a defined way out; the sink must then behave as if
    // no span were set.
    QTest::newRow("not a number") << 0.02f << std::nan("") << 1;
}

void TestAPRoutingNodes::signalSinkGathersListenerBlocksToItsSpan()
{
    QFETCH(float, blockSeconds);
    QFETCH(double, span);
    QFETCH(int, blocks);
    const int frames = int(std::lround(48000 * blockSeconds));
    APBufferSourceNode source(48000, 2, blockSeconds);
    APInterleaverNode interleaver;
    APSignalSinkNode sink;
    sink.setListenerBatchSeconds(span);
    QCOMPARE(AudioNodeProbe::link(&source, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, &sink, 0), APBaseNode::NoError);
    // Asked after linking, since the length of a block, by which the span is divided, comes from
    // the connected source.
    QCOMPARE(sink.listenerBatchBlocks(), blocks);
    QSignalSpy listeners(&sink, &APSignalSinkNode::newAudioDataAvailableSignal);
    const auto block = [frames](float v) { return QVector<float>(frames, v); };
    // Two full spans, with the left channel numbering the blocks in steps of 0.125, so a missing
    // or swapped block changes the value found at its place.
    for (int b = 0; b < 2 * blocks; ++b)
        feedBlock(&source, {block(0.125f * float(b + 1)), block(-0.5f)});
    QCOMPARE(listeners.size(), 2);
    const QByteArray first = listeners[0][0].toByteArray();
    QCOMPARE(listeners[0][1].toInt(), 2);
    QCOMPARE(listeners[0][2].toInt(), blocks * frames);
    // Two channels of 4-byte floats per frame.
    QCOMPARE(first.size(), qsizetype(blocks) * frames * 2 * 4);
    // Whole blocks in order; the second emission leaves the first one's copy alone.
    const auto *a = reinterpret_cast<const float *>(first.constData());
    // The temporary QByteArray is gone after this statement, but the pointer stays valid because
    // the spy's stored argument shares the same bytes.
    const auto *b = reinterpret_cast<const float *>(listeners[1][0].toByteArray().constData());
    for (int k = 0; k < blocks; ++k) {
        QCOMPARE(a[2 * k * frames], 0.125f * float(k + 1));
        QCOMPARE(a[2 * (k * frames + frames - 1) + 1], -0.5f);
        QCOMPARE(b[2 * k * frames], 0.125f * float(blocks + k + 1));
    }
    // A gathering with nobody listening starts afresh.
    QObject receiver;
    int frameCount = 0;
    // Passing null for receiver and method cuts every connection of this signal, the spy's
    // included, so the next block meets no listener.
    QVERIFY(QObject::disconnect(&sink, &APSignalSinkNode::newAudioDataAvailableSignal, nullptr,
        nullptr));
    feedBlock(&source, {block(0.0f), block(0.0f)});
    QObject::connect(&sink, &APSignalSinkNode::newAudioDataAvailableSignal, &receiver,
        [&frameCount](const QByteArray &, int, int n) { frameCount += n; });
    // Exactly one span is fed, so the new receiver is due blocks * frames frames in total.
    for (int k = 0; k < blocks; ++k)
        feedBlock(&source, {block(1.0f), block(1.0f)});
    QCOMPARE(frameCount, blocks * frames);
}

void TestAPRoutingNodes::signalSinkHandsOutAPartSpanAsTheGraphGoes()
{
    // 20 ms blocks gathered to 100 ms: three of five are held when the graph goes.
    const int frames = 960;
    APBufferSourceNode source(48000, 2, 0.02f);
    APInterleaverNode interleaver;
    APSignalSinkNode sink;
    sink.setListenerBatchSeconds(0.1);
    QCOMPARE(AudioNodeProbe::link(&source, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, &sink, 0), APBaseNode::NoError);
    QCOMPARE(sink.listenerBatchBlocks(), 5);
    QSignalSpy listeners(&sink, &APSignalSinkNode::newAudioDataAvailableSignal);
    // Blocks 1 to 5 fill a span and go out at once; blocks 6 to 8 stay in the sink.
    for (int b = 0; b < 8; ++b)
        feedBlock(&source, {QVector<float>(frames, 0.125f * float(b + 1)), QVector<float>(frames, -0.5f)});
    QCOMPARE(listeners.size(), 1);
    // Gives out what is held without waiting for the span to fill. Without this call the last 60
    // ms would never reach the listeners.
    sink.handOutGathered();
    QCOMPARE(listeners.size(), 2);
    const QByteArray rest = listeners[1][0].toByteArray();
    QCOMPARE(listeners[1][1].toInt(), 2);
    QCOMPARE(listeners[1][2].toInt(), 3 * frames);
    QCOMPARE(rest.size(), qsizetype(3) * frames * 2 * 4);
    const auto *samples = reinterpret_cast<const float *>(rest.constData());
    for (int k = 0; k < 3; ++k) {
        // The held blocks are numbers 6, 7 and 8, with left values of 0.75, 0.875 and 1.0.
        QCOMPARE(samples[2 * k * frames], 0.125f * float(5 + k + 1));
        QCOMPARE(samples[2 * (k * frames + frames - 1) + 1], -0.5f);
    }
    // Handed out once; the next span starts empty.
    sink.handOutGathered();
    QCOMPARE(listeners.size(), 2);
    for (int b = 0; b < 5; ++b)
        feedBlock(&source, {QVector<float>(frames, 1.0f), QVector<float>(frames, 1.0f)});
    QCOMPARE(listeners.size(), 3);
    // Five blocks were needed again for a full span, so the three handed out early are neither
    // repeated nor counted towards it.
    QCOMPARE(listeners[2][2].toInt(), 5 * frames);
}

void TestAPRoutingNodes::signalSinkRefusesPlanarSource()
{
    APBufferSourceNode source(1000, 2, 0.004f);
    APSignalSinkNode sink;
    // The samples are passed on as one interleaved byte array, so a source with separate channel
    // buffers is refused at connection time.
    QCOMPARE(sink.connectSrcNode(&source, 0, 0), APBaseNode::WrongLayout);
    QVERIFY(sink.getLastErrorMessage().endsWith("The source port must have interleaved channel format"));
}

void TestAPRoutingNodes::monoToStereoCopyAndPan()
{
    APBufferSourceNode source(1000, 1, 0.004f);
    APMonoToStereoNode copy(APMonoToStereoNode::Copy);
    AudioNodeProbe probe;
    QCOMPARE(AudioNodeProbe::link(&source, 0, &copy, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&copy, 0, &probe, 0), APBaseNode::NoError);
    feedBlock(&source, {{1, 2, 3, 4}});
    QCOMPARE(probe.blocks[0][0], (QVector<float>{1, 2, 3, 4}));
    QCOMPARE(probe.blocks[0][1], (QVector<float>{1, 2, 3, 4}));

    APBufferSourceNode source2(1000, 1, 0.004f);
    APMonoToStereoNode pan(APMonoToStereoNode::Pan);
    AudioNodeProbe panned;
    QCOMPARE(AudioNodeProbe::link(&source2, 0, &pan, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&pan, 0, &panned, 0), APBaseNode::NoError);
    // Full left means gains of 1 for left and 0 for right. The change is spread over the next
    // block of 4 frames, so the right channel falls by a quarter per frame.
    pan.setPan(-1.0f);
    feedBlock(&source2, QVector<QVector<float>>{QVector<float>(4, 1.0f)});
    // Ramp from 1.0 towards left 1 / right 0 across the block.
    QCOMPARE(panned.blocks[0][0], QVector<float>(4, 1.0f));
    QCOMPARE(panned.blocks[0][1], (QVector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
    pan.setPan(0.0f);
    // The first of these blocks ramps towards the centre and the second holds it. Both gains are
    // then cos(45 degrees) = 0.7071, which keeps the summed power the same as at full left.
    feedBlock(&source2, QVector<QVector<float>>{QVector<float>(4, 1.0f)});
    feedBlock(&source2, QVector<QVector<float>>{QVector<float>(4, 1.0f)});
    QVERIFY(std::fabs(panned.blocks[2][0][0] - 0.70710678f) < 1e-6f);
    QVERIFY(std::fabs(panned.blocks[2][1][3] - 0.70710678f) < 1e-6f);
}

void TestAPRoutingNodes::monoToStereoRefusesStereoSource()
{
    APBufferSourceNode source(1000, 2, 0.004f);
    APMonoToStereoNode node(APMonoToStereoNode::Copy);
    // There is no rule here for folding two channels into one, so a stereo source is refused even
    // in Copy mode.
    QCOMPARE(node.connectSrcNode(&source, 0, 0), APBaseNode::BadChannelLayout);
    QVERIFY(node.getLastErrorMessage().endsWith("The source port must have only one channel"));
}

void TestAPRoutingNodes::fileSinkWritesRawBlocks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.raw");
    APBufferSourceNode source(256000, 2, 0.004f); // 1024 frames
    APInterleaverNode interleaver;
    // Held by a unique_ptr so that the sink can be destroyed before the end of the test; the file
    // is read only after that, when its writes have been completed.
    auto sink = std::make_unique<APFileSinkNode>(path);
    QCOMPARE(AudioNodeProbe::link(&source, 0, &interleaver, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&interleaver, 0, sink.get(), 0), APBaseNode::NoError);
    // The file is already open from the link above, so connecting again is refused. The blocks fed
    // afterwards must still reach the file through the first connection.
    QCOMPARE(sink->connectSrcNode(&interleaver, 0, 0), APBaseNode::CannotOpenOutputFile);
    feedBlock(&source, {QVector<float>(1024, 0.5f), QVector<float>(1024, -0.5f)});
    feedBlock(&source, {QVector<float>(1024, 0.5f), QVector<float>(1024, -0.5f)});
    sink.reset();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // One block is 1024 frames * 2 channels * 4 bytes = 8192 bytes, with no header around it.
    QCOMPARE(data.size(), 2 * 8192);
    const float *f = reinterpret_cast<const float *>(data.constData());
    QCOMPARE(f[0], 0.5f);
    QCOMPARE(f[1], -0.5f);
    // Index 4095 is the last sample of the second block, a right one; the 2048 floats of the first
    // block lie before it.
    QCOMPARE(f[2047 + 2048], -0.5f);
}

void TestAPRoutingNodes::fileSinkKeepsFileOnRefusedConnection()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.raw");
    {
        // The file object is closed at the end of this scope, so the 8 bytes are on disk before
        // the sink is given the path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    APBufferSourceNode planar(1000, 2, 0.004f);
    APFileSinkNode sink(path);
    QCOMPARE(sink.connectSrcNode(&planar, 0, 0), APBaseNode::WrongLayout);
    // Opening a file for writing usually empties it, so the layout has to be checked before the
    // file is opened. The 8 bytes still present show that order.
    QCOMPARE(QFileInfo(path).size(), 8);
}

ORVIX_TEST_MAIN_APP(TestAPRoutingNodes, QCoreApplication)
#include "tst_APRoutingNodes.moc"
