/*
 * Wires real nodes into small graphs, pushes blocks in by hand and compares what a probe at the
 * far end recorded. The links are direct connections and a feed triggers its source in the same
 * thread, so the probe's block list can be read as soon as a feed returns. Graphs are linked from
 * the source onwards, because a node takes its layout from the source when it is connected. Input
 * values are chosen so that the output shows which blocks were used, and each test builds its own
 * graph, so no gain or queue carries over.
 */
#include "AudioNodeProbe.h"
#include "AudioTestFeed.h"
#include "TestGuard.h"

#include "audio/APBufferSourceNode.h"
#include "audio/APChannelSelectorNode.h"
#include "audio/APGainNode.h"
#include "audio/APMixerNode.h"
#include "audio/APMuxNode.h"
#include "audio/APWatchdogNode.h"

#include <cmath>
#include <memory>

// Mixer and mux: blocks of 4 frames at 1000 Hz, fed by buffer sources.
class TestAPMixerNode : public QObject
{
    Q_OBJECT
private slots:
    void mixerRoutesByChannelCounts_data();
    void mixerRoutesByChannelCounts();
    void mixerWaitsForEveryActiveInput();
    void mixerInactiveInputIsSkippedAndRestartsEmpty();
    void inputOpenedAtItsFirstBlockNeverHoldsTheMixUp();
    void mixerStalledInputOverwritesOldestAfterEightBlocks();
    void mixerMuteFadesWithinOneBlock();
    void mixerMasterBalanceSilencesOneSide_data();
    void mixerMasterBalanceSilencesOneSide();
    void mixerRefusesBadPortsAndSources();
    void anInputWhoseChannelsAreMissingLeavesTheMixAndMonitorWhole_data();
    void anInputWhoseChannelsAreMissingLeavesTheMixAndMonitorWhole();
    void muxPassesSelectedInputOnly();
    void muxConvertsChannelCounts_data();
    void muxConvertsChannelCounts();
    void muxNoInputModeClocksSilence();
    void muxWithoutItsSelectedInputGivesThePathBehindItsLayout();
    void muxRefusesBadSelections();
};

namespace {
// Four samples per channel match the sources' 0.004 s at 1000 Hz; another length would not fill
// their blocks.
QVector<QVector<float>> constantBlock(int channels, float value)
{
    return QVector<QVector<float>>(channels, QVector<float>(4, value));
}

// One source per entry of inputChannels, linked to the mixer port of the same number, with the
// probe behind the mixer. A negative inputs gives the mixer exactly as many ports as there are
// entries. Members are declared from source to probe, so destruction runs from the probe back to
// the sources.
struct MixRig
{
    std::vector<std::unique_ptr<APBufferSourceNode>> sources;
    std::unique_ptr<APMixerNode> mixer;
    AudioNodeProbe probe;
    MixRig(QVector<int> inputChannels, APMixerNode::OutputChannelMode mode, int inputs = -1)
    {
        mixer = std::make_unique<APMixerNode>(inputs < 0 ? int(inputChannels.size()) : inputs, mode);
        for (int p = 0; p < inputChannels.size(); ++p) {
            sources.push_back(std::make_unique<APBufferSourceNode>(1000, inputChannels[p], 0.004f));
            QCOMPARE_EQ(AudioNodeProbe::link(sources.back().get(), 0, mixer.get(), p),
                        APBaseNode::NoError);
        }
        QCOMPARE_EQ(AudioNodeProbe::link(mixer.get(), 0, &probe, 0), APBaseNode::NoError);
    }
    void feed(int input, float value)
    {
        // Takes the channel count from the source's port, so the same value goes to each channel
        // whatever the layout.
        const int channels = sources[size_t(input)]->getOutputPort(0)->channelCount;
        feedBlock(sources[size_t(input)].get(), constantBlock(channels, value));
    }
};
} // namespace

void TestAPMixerNode::mixerRoutesByChannelCounts_data()
{
    QTest::addColumn<int>("inChannels");
    QTest::addColumn<int>("outChannels");
    QTest::addColumn<float>("balance");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("right");
    // The square root of one half: two sides at this gain carry the power of one at unity, 0.5 +
    // 0.5 = 1.
    const float half = 0.70710678f;
    QTest::newRow("mono to stereo, centre at unity") << 1 << 2 << 0.0f << 1.0f << 1.0f;
    // Only a balance of exactly 0 gives unity on both sides; the smallest step away from it
    // already follows the constant-power law.
    QTest::newRow("mono to stereo, off centre is constant power")
        << 1 << 2 << 1e-6f << half << half;
    QTest::newRow("mono to stereo, hard left") << 1 << 2 << -1.0f << 1.0f << 0.0f;
    // (0.5 + 1.0) / 2 = 0.75. The -1 is never compared, as a mono block has no right channel.
    QTest::newRow("stereo to mono averages") << 2 << 1 << 0.0f << 0.75f << -1.0f;
    // A stereo balance only lowers the side it turns away from, by 1 - |balance|: at 0.5 the left
    // falls from 0.5 to 0.25 and the right stays at 1.0; at -0.5 the right falls from 1.0 to 0.5.
    QTest::newRow("stereo, balance right attenuates left") << 2 << 2 << 0.5f << 0.25f << 1.0f;
    QTest::newRow("stereo, balance left attenuates right") << 2 << 2 << -0.5f << 0.5f << 0.5f;
}

void TestAPMixerNode::mixerRoutesByChannelCounts()
{
    QFETCH(int, inChannels);
    QFETCH(int, outChannels);
    QFETCH(float, balance);
    QFETCH(float, left);
    QFETCH(float, right);
    MixRig rig({inChannels},
               outChannels == 1 ? APMixerNode::OutputChannelMode::Mono
                                : APMixerNode::OutputChannelMode::Stereo);
    rig.mixer->setInputBalance(balance, 0);
    // Stereo inputs carry 0.5 left and 1.0 right; mono inputs 1.0.
    auto feed = [&] {
        if (inChannels == 1)
            feedBlock(rig.sources[0].get(), constantBlock(1, 1.0f));
        else
            feedBlock(rig.sources[0].get(), {QVector<float>(4, 0.5f), QVector<float>(4, 1.0f)});
    };
    feed();
    feed(); // the second block is past the ramp
    QCOMPARE(rig.probe.blocks.size(), 2);
    const auto &block = rig.probe.blocks[1];
    QCOMPARE(block.size(), outChannels);
    // The tolerance also covers the balance of 1e-6, which shifts a constant-power gain by less
    // than a millionth.
    QVERIFY2(std::fabs(block[0][2] - left) < 1e-5f, qPrintable(QString::number(block[0][2])));
    if (outChannels == 2)
        QVERIFY2(std::fabs(block[1][2] - right) < 1e-5f, qPrintable(QString::number(block[1][2])));
}

void TestAPMixerNode::mixerWaitsForEveryActiveInput()
{
    MixRig rig({2, 2}, APMixerNode::OutputChannelMode::Stereo);
    rig.feed(0, 0.25f);
    rig.feed(0, 0.25f);
    QCOMPARE(rig.probe.blocks.size(), 0);
    // Input 1 catches up with two blocks: two mixed blocks leave at once.
    rig.feed(1, 0.5f);
    QCOMPARE(rig.probe.blocks.size(), 1);
    rig.feed(1, 0.5f);
    QCOMPARE(rig.probe.blocks.size(), 2);
    QCOMPARE(rig.probe.blocks[1][0], QVector<float>(4, 0.75f));
}

// Each feed of input 1 has its own value, so the sum names the block that was mixed: 1.5 would be
// the one buffered before the switch, 1.25 the one sent while inactive, 1.125 the one sent after
// reactivation.
void TestAPMixerNode::mixerInactiveInputIsSkippedAndRestartsEmpty()
{
    MixRig rig({1, 1}, APMixerNode::OutputChannelMode::Mono);
    rig.feed(1, 0.5f); // buffered, then discarded on reactivation
    rig.mixer->setInputActive(false, 1);
    rig.feed(0, 1.0f);
    QCOMPARE(rig.probe.blocks.size(), 1);
    QCOMPARE(rig.probe.blocks[0][0], QVector<float>(4, 1.0f));
    rig.feed(1, 0.25f); // dropped while inactive
    rig.mixer->setInputActive(true, 1);
    rig.feed(0, 1.0f);
    // Still one block: had either earlier block of input 1 survived, it would have paired with
    // this one of input 0 and a second mix would have left.
    QCOMPARE(rig.probe.blocks.size(), 1);
    rig.feed(1, 0.125f);
    QCOMPARE(rig.probe.blocks.size(), 2);
    QCOMPARE(rig.probe.blocks[1][0], QVector<float>(4, 1.125f));

    // With no active input the mixer sends nothing at all, not even silence, so the path behind it
    // stops being clocked.
    rig.mixer->setInputActive(false, 0);
    rig.mixer->setInputActive(false, 1);
    rig.feed(0, 1.0f);
    rig.feed(1, 1.0f);
    QCOMPARE(rig.probe.blocks.size(), 2);
}

void TestAPMixerNode::inputOpenedAtItsFirstBlockNeverHoldsTheMixUp()
{
    // Input 2 joined while input 1 is on air: nothing waits for it until it
    // sends, and from then on it is mixed in step.
    MixRig rig({1, 1}, APMixerNode::OutputChannelMode::Mono);
    rig.mixer->setInputActiveAtFirstBlock(1);
    // Twelve blocks are more than the eight an input can hold, so a mixer that waited for input 1
    // would lose some here and send none.
    for (int b = 0; b < 12; ++b)
        rig.feed(0, 1.0f);
    QCOMPARE(rig.probe.blocks.size(), 12);
    rig.feed(1, 0.25f);
    // This block opens input 1 and is kept; it waits for the next one of input 0, giving 1.0 +
    // 0.25.
    QCOMPARE(rig.probe.blocks.size(), 12);
    rig.feed(0, 1.0f);
    QCOMPARE(rig.probe.blocks.size(), 13);
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 1.25f));
    rig.feed(0, 1.0f);
    // Input 1 now counts as active, so this block of input 0 stays queued until input 1 sends
    // again or is switched off.
    QCOMPARE(rig.probe.blocks.size(), 13);

    // A later choice of the window's wins over the pending opening.
    rig.mixer->setInputActive(false, 1);
    rig.mixer->setInputActiveAtFirstBlock(1);
    rig.mixer->setInputActive(false, 1);
    rig.feed(1, 0.5f);
    rig.feed(0, 1.0f);
    // The block of input 0 that was still queued and the new one have both left: 13 + 2 = 15. A
    // last value of 1.5 would mean that the pending opening had survived the switch-off.
    QCOMPARE(rig.probe.blocks.size(), 15);
    QCOMPARE(rig.probe.blocks.last()[0], QVector<float>(4, 1.0f));
}

// Of the ten blocks 0 to 9 the last eight remain, 2 to 9. Input 1 sends zeros, so the mix shows
// the value of input 0's oldest block unchanged. One block of input 1 releases one mix, not all
// eight.
void TestAPMixerNode::mixerStalledInputOverwritesOldestAfterEightBlocks()
{
    MixRig rig({1, 1}, APMixerNode::OutputChannelMode::Mono);
    for (int b = 0; b < 10; ++b)
        rig.feed(0, float(b));
    QCOMPARE(rig.probe.blocks.size(), 0);
    rig.feed(1, 0.0f);
    QCOMPARE(rig.probe.blocks.size(), 1);
    QCOMPARE(rig.probe.blocks[0][0], QVector<float>(4, 2.0f)); // blocks 0 and 1 overwritten
}

// The gain falls by 1/4 per frame over the four frames and reaches 0 at the first frame of the
// next block. A muted input still clocks the mixer, unlike an inactive one: the second block
// arrives, filled with zeros.
void TestAPMixerNode::mixerMuteFadesWithinOneBlock()
{
    MixRig rig({1}, APMixerNode::OutputChannelMode::Mono);
    rig.mixer->setInputMuteState(true, 0);
    rig.feed(0, 1.0f);
    rig.feed(0, 1.0f);
    QCOMPARE(rig.probe.blocks[0][0], (QVector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
    QCOMPARE(rig.probe.blocks[1][0], QVector<float>(4, 0.0f));
}

// The master balance follows the stereo rule: the side turned away from is scaled by 1 -
// |balance|, the other is left alone.
void TestAPMixerNode::mixerMasterBalanceSilencesOneSide_data()
{
    QTest::addColumn<float>("balance");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("right");
    QTest::newRow("+1 silences left") << 1.0f << 0.0f << 1.0f;
    QTest::newRow("-1 silences right") << -1.0f << 1.0f << 0.0f;
    QTest::newRow("+0.5") << 0.5f << 0.5f << 1.0f;
}

void TestAPMixerNode::mixerMasterBalanceSilencesOneSide()
{
    QFETCH(float, balance);
    QFETCH(float, left);
    QFETCH(float, right);
    MixRig rig({2}, APMixerNode::OutputChannelMode::Stereo);
    rig.mixer->setMasterBalance(balance);
    rig.mixer->setLogMasterGain(-6.0);
    rig.feed(0, 1.0f);
    // Ramp: frame 0 still at the previous master values.
    QCOMPARE(rig.probe.blocks[0][0][0], 1.0f);
    rig.feed(0, 1.0f);
    // -6 dB as a factor, 10^(-6/20). Gain and balance multiply: at +0.5 the left gives 0.5 *
    // 0.5011872 = 0.2505936.
    const float g = 0.5011872f;
    QVERIFY(std::fabs(rig.probe.blocks[1][0][1] - left * g) < 1e-5f);
    QVERIFY(std::fabs(rig.probe.blocks[1][1][1] - right * g) < 1e-5f);
}

void TestAPMixerNode::mixerRefusesBadPortsAndSources()
{
    APMixerNode mixer(2, APMixerNode::OutputChannelMode::Stereo);
    APBufferSourceNode three(1000, 3, 0.004f);
    QCOMPARE(mixer.connectSrcNode(&three, 0, 0), APBaseNode::BadChannelLayout);
    QVERIFY(mixer.getLastErrorMessage().endsWith("The source port may not have more than 2 channels"));
    // The port number is checked before the layout: this source has too many channels as well, yet
    // the missing port is what is reported.
    QCOMPARE(mixer.connectSrcNode(&three, 0, 2), APBaseNode::PortDoesNotExist);

    APBufferSourceNode one(1000, 1, 0.004f);
    // The refused source left port 0 free. This first accepted one fixes the mixer's block length
    // at 4 frames, so the 8-frame source below no longer fits.
    QCOMPARE(mixer.connectSrcNode(&one, 0, 0), APBaseNode::NoError);
    // A source with another block length would run past the mixer's buffers.
    APBufferSourceNode longer(1000, 1, 0.008f);
    QCOMPARE(mixer.connectSrcNode(&longer, 0, 1), APBaseNode::BadChannelLayout);
    // So would any after a first one of empty blocks.
    APMixerNode sizedForNothing(2, APMixerNode::OutputChannelMode::Stereo);
    // A duration of 0 gives blocks of no frames. It is accepted as the first source and fixes the
    // length at 0, so the ordinary 4-frame source is then refused.
    APBufferSourceNode empty(1000, 1, 0.0f);
    QCOMPARE(sizedForNothing.connectSrcNode(&empty, 0, 0), APBaseNode::NoError);
    QCOMPARE(sizedForNothing.connectSrcNode(&one, 0, 1), APBaseNode::BadChannelLayout);

    mixer.clearLastError();
    // The numbers just outside the valid ports 0 and 1. The error is cleared between the setters
    // of a pass, or the code left by one would pass for the next one's.
    for (int port : {-1, 2}) {
        mixer.setInputBalance(0.5f, port);
        QCOMPARE(mixer.getLastErrorCode(), 3);
        mixer.clearLastError();
        mixer.setLinearInputGain(0.5, port);
        QCOMPARE(mixer.getLastErrorCode(), 3);
        mixer.clearLastError();
        mixer.setLogInputGain(-3.0, port);
        QCOMPARE(mixer.getLastErrorCode(), 3);
        mixer.clearLastError();
        mixer.setInputActive(false, port);
        QCOMPARE(mixer.getLastErrorCode(), 3);
        QVERIFY(mixer.getLastErrorMessage().endsWith(QString("Input port %1 does not exist").arg(port)));
    }
}

void TestAPMixerNode::anInputWhoseChannelsAreMissingLeavesTheMixAndMonitorWhole_data()
{
    QTest::addColumn<int>("deviceChannels");
    QTest::addColumn<APChannelMapping>("mapping");
    QTest::newRow("channels 7 and 8 of four") << 4 << APChannelMapping{{7, 1}, {8, 2}};
    // Device channel 2 exists and only 3 is missing: a mapping that can be met in part is refused
    // as a whole.
    QTest::newRow("channels 2 and 3 of two") << 2 << APChannelMapping{{2, 1}, {3, 2}};
}

// As the chain wires an input: device source, channel selector, gain, then
// the mixer's and the monitor mux's first ports, stereo players on the
// second; the watchdog behind the mixer. The selector refuses the device, and
// so must everything behind it: a node that took the refused path's empty
// parameters would size its buffers for blocks of nothing and then mix, or
// fill with noise, the player's blocks into them.
void TestAPMixerNode::anInputWhoseChannelsAreMissingLeavesTheMixAndMonitorWhole()
{
    QFETCH(int, deviceChannels);
    QFETCH(APChannelMapping, mapping);
    APBufferSourceNode device(1000, deviceChannels, 0.004f);
    APChannelSelectorNode selector(mapping);
    APGainNode gain;
    APBufferSourceNode player(1000, 2, 0.004f);
    APBufferSourceNode cue(1000, 2, 0.004f);
    APMixerNode mixer(2, APMixerNode::OutputChannelMode::Stereo);
    APMuxNode mux(2);
    APWatchdogNode watchdog;
    qint64 now = 1000;
    // The watchdog reads this variable as its time, so the test can run into the timeout without
    // waiting.
    watchdog.setClock([&now] { return now; });
    AudioNodeProbe mixed;
    AudioNodeProbe monitored;

    QCOMPARE(AudioNodeProbe::link(&device, 0, &selector, 0), APBaseNode::BadChannelLayout);
    QCOMPARE(selector.getOutputPort(0)->channelCount, 0);
    QVERIFY(selector.getOutputPort(0)->channelBuffers.isEmpty());
    // Only the selector reports the layout. It stays unconnected, so the gain refuses it as a
    // source, and the mixer and the mux refuse the gain in turn. link() returns at the first error
    // and marks neither node connected.
    QCOMPARE(AudioNodeProbe::link(&selector, 0, &gain, 0), APBaseNode::NotConnected);
    QCOMPARE(AudioNodeProbe::link(&gain, 0, &mixer, 0), APBaseNode::NotConnected);
    QCOMPARE(AudioNodeProbe::link(&gain, 0, &mux, 0), APBaseNode::NotConnected);
    // Port 0 was tried first and refused, so the player is the first source accepted, and the
    // mixer's block length comes from it.
    QCOMPARE(AudioNodeProbe::link(&player, 0, &mixer, 1), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&cue, 0, &mux, 1), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&mixer, 0, &watchdog, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&watchdog, 0, &mixed, 0), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&mux, 0, &monitored, 0), APBaseNode::NoError);
    // Mono on the monitor: the mux averages into buffers of its own.
    mux.setOutputChannelCount(1);
    // Chosen after the probe was joined; port 0, the mux's initial selection, has no source and
    // would pass nothing on.
    QCOMPARE(mux.setSelectedInput(1), APBaseNode::NoError);

    // The mixer does not wait for the input that is not there.
    feedBlock(&player, {QVector<float>(4, 0.5f), QVector<float>(4, 0.25f)});
    feedBlock(&cue, {QVector<float>(4, 0.5f), QVector<float>(4, 0.25f)});
    QCOMPARE(mixed.blocks.size(), 1);
    // Left and right differ, so a swapped or missing channel would show; at unity gain the
    // player's block passes unchanged. The monitor gives the average, (0.5 + 0.25) / 2 = 0.375.
    QCOMPARE(mixed.blocks[0], (QVector<QVector<float>>{QVector<float>(4, 0.5f), QVector<float>(4, 0.25f)}));
    QCOMPARE(monitored.blocks.size(), 1);
    QCOMPARE(monitored.blocks[0], constantBlock(1, 0.375f));

    // Starved, the watchdog writes whole blocks of noise into the mixer's buffers.
    now += APWatchdogNode::kTimeoutMs + 8;
    // Called directly once the clock is past the timeout. The samples of the noise are not
    // compared, only that further blocks came and that the last one has 4 frames in each channel.
    watchdog.starveSlot();
    QVERIFY(mixed.blocks.size() > 1);
    for (const auto &channel : std::as_const(mixed.blocks.last()))
        QCOMPARE(channel.size(), 4);
}

namespace {
// Three ports with two in use: mono on 0, which is selected from the start, and stereo on 1. Port
// 2 stays free for the test of refused selections.
struct MuxRig
{
    APBufferSourceNode mono{1000, 1, 0.004f};
    APBufferSourceNode stereo{1000, 2, 0.004f};
    APMuxNode mux{3};
    AudioNodeProbe probe;
    MuxRig()
    {
        QCOMPARE_EQ(AudioNodeProbe::link(&mono, 0, &mux, 0), APBaseNode::NoError);
        QCOMPARE_EQ(AudioNodeProbe::link(&stereo, 0, &mux, 1), APBaseNode::NoError);
        QCOMPARE_EQ(AudioNodeProbe::link(&mux, 0, &probe, 0), APBaseNode::NoError);
    }
};
} // namespace

void TestAPMixerNode::muxPassesSelectedInputOnly()
{
    MuxRig rig;
    QCOMPARE(rig.mux.getSelectedInput(), 0);
    feedBlock(&rig.mono, constantBlock(1, 1.0f));
    feedBlock(&rig.stereo, constantBlock(2, 2.0f));
    QCOMPARE(rig.probe.blocks.size(), 1);
    QCOMPARE(rig.probe.blocks[0], constantBlock(1, 1.0f));
    // Passing through shares the input's buffers.
    QCOMPARE(rig.mux.getOutputPort(0)->channelBuffers, rig.mono.getOutputPort(0)->channelBuffers);
    // No output channel count has been set, so the output takes the layout of the selected input
    // and goes from one channel to two with this switch.
    QCOMPARE(rig.mux.setSelectedInput(1), APBaseNode::NoError);
    feedBlock(&rig.mono, constantBlock(1, 1.0f));
    feedBlock(&rig.stereo, constantBlock(2, 2.0f));
    QCOMPARE(rig.probe.blocks.size(), 2);
    QCOMPARE(rig.probe.blocks[1], constantBlock(2, 2.0f));
}

void TestAPMixerNode::muxConvertsChannelCounts_data()
{
    QTest::addColumn<int>("outputChannels");
    QTest::addColumn<int>("input");
    QTest::addColumn<QVector<QVector<float>>>("expected");
    // Mono is copied to both channels at full level, without the constant-power reduction; stereo
    // gives (0.5 + 1.0) / 2 = 0.75.
    QTest::newRow("mono on two channels") << 2 << 0 << constantBlock(2, 1.0f);
    QTest::newRow("stereo averaged on one channel") << 1 << 1 << constantBlock(1, 0.75f);
}

void TestAPMixerNode::muxConvertsChannelCounts()
{
    QFETCH(int, outputChannels);
    QFETCH(int, input);
    QFETCH(QVector<QVector<float>>, expected);
    MuxRig rig;
    rig.mux.setOutputChannelCount(outputChannels);
    QCOMPARE(rig.mux.setSelectedInput(input), APBaseNode::NoError);
    // Both inputs are fed in each row, so the count of one block also shows that the input not
    // selected stays out.
    feedBlock(&rig.mono, constantBlock(1, 1.0f));
    feedBlock(&rig.stereo, {QVector<float>(4, 0.5f), QVector<float>(4, 1.0f)});
    QCOMPARE(rig.probe.blocks.size(), 1);
    QCOMPARE(rig.probe.blocks[0], expected);
}

void TestAPMixerNode::muxNoInputModeClocksSilence()
{
    MuxRig rig;
    rig.mux.setOutputChannelCount(2);
    QCOMPARE(rig.mux.setSelectedInput(-1), APBaseNode::NoError);
    // If each connected input clocked the silence, it would come once per input and too fast. Port
    // 0 is the first connected one, so only the mono source counts; the two channels come from
    // setOutputChannelCount(), not from that source.
    feedBlock(&rig.stereo, constantBlock(2, 2.0f));
    QCOMPARE(rig.probe.blocks.size(), 0); // clocked by the first connected input only
    feedBlock(&rig.mono, constantBlock(1, 1.0f));
    feedBlock(&rig.mono, constantBlock(1, 1.0f));
    QCOMPARE(rig.probe.blocks.size(), 2);
    QCOMPARE(rig.probe.blocks[1], constantBlock(2, 0.0f));
}

void TestAPMixerNode::muxWithoutItsSelectedInputGivesThePathBehindItsLayout()
{
    // The monitor mux of a chain without input 1: input 0 is selected and
    // never connected, and the monitor path is joined before a choice is made.
    APBufferSourceNode stereo{1000, 2, 0.004f};
    APMuxNode mux{3};
    AudioNodeProbe probe;
    // Has to come before the probe is linked: the selected input has no source to take a layout
    // from, so this count is what the probe receives.
    mux.setOutputChannelCount(2);
    QCOMPARE(AudioNodeProbe::link(&stereo, 0, &mux, 1), APBaseNode::NoError);
    QCOMPARE(AudioNodeProbe::link(&mux, 0, &probe, 0), APBaseNode::NoError);
    QCOMPARE(probe.getInputPort(0)->channelCount, 2);
    feedBlock(&stereo, constantBlock(2, 2.0f));
    // A connected input is not selected by itself, so the stereo blocks are dropped until the
    // choice below.
    QCOMPARE(probe.blocks.size(), 0);
    QCOMPARE(mux.setSelectedInput(1), APBaseNode::NoError);
    feedBlock(&stereo, constantBlock(2, 2.0f));
    QCOMPARE(probe.blocks.size(), 1);
    QCOMPARE(probe.blocks[0], constantBlock(2, 2.0f));
}

void TestAPMixerNode::muxRefusesBadSelections()
{
    APMuxNode fresh(2);
    // Silence is clocked by a connected input, so without one this mode could never send a block.
    QCOMPARE(fresh.setSelectedInput(-1), APBaseNode::NotConnected);
    QVERIFY(fresh.getLastErrorMessage().endsWith("Cannot select 'no input' mode before any input is connected"));

    MuxRig rig;
    // Port 2 exists but has no source, while 3 lies past the last port, hence the two different
    // codes. Neither attempt changes the selection, which stays at 0.
    QCOMPARE(rig.mux.setSelectedInput(2), APBaseNode::NotConnected);
    QVERIFY(rig.mux.getLastErrorMessage().endsWith("Input port 2 is not connected"));
    QCOMPARE(rig.mux.setSelectedInput(3), APBaseNode::PortDoesNotExist);
    QCOMPARE(rig.mux.getSelectedInput(), 0);

    // 'No input' without an output channel count: reported, nothing emitted.
    QCOMPARE(rig.mux.setSelectedInput(-1), APBaseNode::NoError);
    QVERIFY(rig.mux.getLastErrorMessage().endsWith(
        "setOutputChannelCount must be called before entering 'no input selected' mode"));
    // Mono is the input that clocks the silence, so an empty probe here is due to the missing
    // channel count alone.
    feedBlock(&rig.mono, constantBlock(1, 1.0f));
    QCOMPARE(rig.probe.blocks.size(), 0);
}

// Nothing here needs a GUI, so a QCoreApplication is enough. The moc output is included below
// because the Q_OBJECT class is declared in this source file.
ORVIX_TEST_MAIN_APP(TestAPMixerNode, QCoreApplication)
#include "tst_APMixerNode.moc"
