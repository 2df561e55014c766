/*
 * Feeds a ducker node from two test sources, the main signal on port 0 and the sidechain on port
 * 1, and looks at the blocks a recorder collects from its output. With both inputs in use, a block
 * comes out once each side has delivered one, so the order and number of pushes decide what is
 * emitted and what stays queued. The tests cover this pairing, the gain as a function of sidechain
 * level, the bypass when switched off, and inputs that lag, join late, have no channels or are
 * missing.
 */
#include "EffectTestChain.h"
#include "TestGuard.h"
#include "effects/APDuckerNode.h"

#include <QtTest>

#include <cmath>
#include <memory>

// The ducker: pacing of the two inputs, the gain it settles at and the
// guards of its envelope arithmetic.
class TestDuckerNode : public QObject
{
    Q_OBJECT

private:
    // Main source on port 0, sidechain on port 1, 48 kHz, 480 frames.
    struct Rig
    {
        // Members are built in the order of their declaration, so node exists by the time rec is
        // constructed with its address; rec must stay declared after node.
        explicit Rig(int sidechainChannels = 2, int rate = 48000)
            : main(rate, 2, 480)
            , side(rate, sidechainChannels, 480)
            , rec(&node)
        {
            // Both inputs are linked before any block flows, so the node waits for both from the
            // start, unlike in the test where one input joins later.
            connectForTest(&main, 0, &node, 0);
            connectForTest(&side, 0, &node, 1);
        }
        // One graph cycle: a main block of mainValue, a sidechain block of sideValue.
        void cycle(float mainValue, float sideValue)
        {
            main.fill(0, mainValue);
            // Channel 1 gets the inverted value, so a mix-up of the channels or a lost sign shows
            // in the output.
            main.fill(1, -mainValue);
            for (int c = 0; c < side.getOutputPort(0)->channelCount; ++c)
                side.fill(c, sideValue);
            main.push();
            side.push();
        }
        // Needs at least one recorded block, since last() must not be called on an empty list.
        float lastOut(int channel = 0) const { return rec.blocks.last()[channel].last(); }
        TestSourceNode main;
        TestSourceNode side;
        APDuckerNode node;
        BlockRecorder rec;
    };

private slots:
    void derivedValuesFollowTheSetters()
    {
        APDuckerNode node;
        // The defaults correspond to a duck of -18 dB, 10^(-18/20) = 0.125893, and to a knee 4 dB
        // wide around -24 dB, with its edges at -26 dB (0.0501187) and -22 dB (0.0794328).
        QVERIFY(std::fabs(node.duckGain() - 0.125893f) < 1e-5f);
        QVERIFY(std::fabs(node.kneeLower() - 0.0501187f) < 1e-6f);
        QVERIFY(std::fabs(node.kneeUpper() - 0.0794328f) < 1e-6f);
        // Zero is raised to the floor of 0.0001, and a negative knee width becomes 0, which keeps
        // the lower edge from rising above the upper one.
        node.setAttackEnvTime(0.0f);
        QCOMPARE(node.envelopeAttackTime(), 0.0001f);
        node.setKneeWidth(-3.0f);
        QCOMPARE(node.kneeWidth(), 0.0f);
    }

    void blockIsEmittedWhenBothInputsArrived()
    {
        Rig rig;
        rig.main.fill(0, 0.5f);
        rig.main.push();
        QCOMPARE(rig.rec.blocks.size(), 0);
        rig.side.push();
        QCOMPARE(rig.rec.blocks.size(), 1);
        // The sidechain first works the same way round.
        rig.side.push();
        QCOMPARE(rig.rec.blocks.size(), 1);
        rig.main.push();
        QCOMPARE(rig.rec.blocks.size(), 2);
    }

    void sidechainLevelSetsTheGain_data()
    {
        QTest::addColumn<float>("side");
        QTest::addColumn<float>("expectedGain");
        const float duck = std::pow(10.0f, -18.0f / 20.0f);
        const float lower = std::pow(10.0f, -26.0f / 20.0f);
        const float upper = std::pow(10.0f, -22.0f / 20.0f);
        const float atThreshold = std::pow(10.0f, -24.0f / 20.0f);
        QTest::newRow("silent sidechain") << 0.0f << 1.0f;
        QTest::newRow("loud sidechain") << 0.5f << duck;
        // Inside the knee the gain runs linearly in amplitude, not in dB. The threshold 0.0630957
        // lies 0.4427 of the way from lower to upper edge, so the gain is 1 - 0.8741 * 0.4427 =
        // 0.613, not the midpoint.
        QTest::newRow("at the threshold")
            << atThreshold << (duck - 1.0f) * ((atThreshold - lower) / (upper - lower)) + 1.0f;
    }
    void sidechainLevelSetsTheGain()
    {
        QFETCH(float, side);
        QFETCH(float, expectedGain);
        Rig rig;
        // 300 cycles of 10 ms give envelope and gain three seconds to settle.
        for (int b = 0; b < 300; ++b)
            rig.cycle(0.5f, side);
        QVERIFY2(std::fabs(rig.node.gain() - expectedGain) < 1e-3f,
            qPrintable(QString::number(rig.node.gain())));
        QVERIFY(std::fabs(rig.lastOut(0) - 0.5f * expectedGain) < 1e-3f);
        // Channel 1 was fed -0.5, so adding the expected value here takes the difference.
        QVERIFY(std::fabs(rig.lastOut(1) + 0.5f * expectedGain) < 1e-3f);
    }

    void disabledPassesMainAndDropsSidechain()
    {
        Rig rig;
        for (int b = 0; b < 50; ++b)
            rig.cycle(0.5f, 0.5f);
        const float held = rig.node.gain();
        rig.node.enable(false);
        // A ramp gives each sample its own value, so leftover gain or a shifted block would both
        // show up.
        rig.main.fillWith(0, [](int i) { return float(i) / 480.0f; });
        rig.main.push();
        rig.side.push();
        for (int i = 0; i < 480; ++i)
            QCOMPARE(rig.rec.blocks.last()[0][i], float(i) / 480.0f);
        // The sidechain block must not stay queued on either channel, or it would be paired with a
        // later main block after switching on again.
        QCOMPARE(rig.node.queuedBytes(1, 0), 0);
        QCOMPARE(rig.node.queuedBytes(1, 1), 0);
        QCOMPARE(rig.node.gain(), held);
    }

    void laggingSidechainKeepsTheNewestMainBlocks()
    {
        Rig rig;
        for (int b = 0; b < 12; ++b) {
            rig.main.fill(0, float(b));
            rig.main.push();
        }
        QCOMPARE(rig.rec.blocks.size(), 0);
        // Eight blocks of 480 frames at 4 bytes a sample are 15360 bytes for the channel; the four
        // older blocks were discarded to stay within that.
        QCOMPARE(rig.node.queuedBytes(0, 0), 8 * 480 * 4);
        rig.side.push();
        QCOMPARE(rig.rec.blocks.size(), 1);
        // Blocks 0..3 gave way; the oldest kept is block 4.
        QCOMPARE(rig.rec.blocks.last()[0][0], 4.0f);
    }

    void inputJoinedWhileTheOtherSendsIsWaitedForFromItsFirstBlock_data()
    {
        QTest::addColumn<bool>("sidechainJoins");
        // Input 2 comes while input 1 is on air: the main signal goes on.
        QTest::newRow("sidechain joins the main signal") << true;
        // Input 1 comes while input 2 sends: nothing piles up before it.
        QTest::newRow("main signal joins the sidechain") << false;
    }
    void inputJoinedWhileTheOtherSendsIsWaitedForFromItsFirstBlock()
    {
        QFETCH(bool, sidechainJoins);
        TestSourceNode main(48000, 2, 480);
        TestSourceNode side(48000, 2, 480);
        APDuckerNode node;
        BlockRecorder rec(&node);
        TestSourceNode &first = sidechainJoins ? main : side;
        TestSourceNode &joining = sidechainJoins ? side : main;
        connectForTest(&first, 0, &node, sidechainJoins ? 0 : 1);
        // One fill serves all the pushes below, because the ducker writes to output buffers of its
        // own and not into those of the sources.
        main.fill(0, 0.5f);
        main.fill(1, 0.5f);
        side.fill(0, 0.5f);
        side.fill(1, 0.5f);
        // These blocks make the first input one that is already sending when the second is linked.
        for (int b = 0; b < 3; ++b)
            first.push();
        connectForTest(&joining, 0, &node, sidechainJoins ? 1 : 0);
        const qsizetype before = rec.blocks.size();
        for (int b = 0; b < 20; ++b)
            first.push();
        if (sidechainJoins) {
            // Every main block goes on at once, undimmed.
            QCOMPARE(rec.blocks.size(), before + 20);
            QCOMPARE(rec.blocks.last()[0].last(), 0.5f);
        } else {
            QCOMPARE(rec.blocks.size(), before);
        }
        QCOMPARE(node.queuedBytes(sidechainJoins ? 0 : 1, 0), 0);
        // From the joining input's first block on both are waited for, and
        // the loud sidechain ducks.
        joining.push();
        // This completes the first pair. The lone push after it has no partner, so it is queued
        // and the block count stands still.
        first.push();
        const qsizetype joined = rec.blocks.size();
        first.push();
        QCOMPARE(rec.blocks.size(), joined);
        for (int b = 0; b < 300; ++b) {
            joining.push();
            first.push();
        }
        // The first input keeps its lead of one block: in each round the joining block pairs with
        // the queued one and the next takes its place, so 300 rounds emit 300 blocks.
        QCOMPARE(rec.blocks.size(), joined + 300);
        QVERIFY2(std::fabs(node.gain() - node.duckGain()) < 1e-3f,
            qPrintable(QString::number(node.gain())));
    }

    void noNaNWithoutSidechainChannels()
    {
        // With zero sidechain channels a mean over the channels would be 0 / 0. The gain has to
        // stay at exactly 1, as for a silent sidechain.
        Rig rig(0);
        for (int b = 0; b < 5; ++b)
            rig.cycle(0.5f, 0.0f);
        QVERIFY(!rig.rec.blocks.isEmpty());
        QVERIFY(std::isfinite(rig.lastOut()));
        QCOMPARE(rig.node.gain(), 1.0f);
    }

    void noNaNWithAZeroWidthKnee()
    {
        // At 8 kHz the fastest envelope coefficient is under 0.5, so the
        // envelope lands exactly on a constant sidechain level: here the
        // knee's single point.
        Rig hard(2, 8000);
        hard.node.setKneeWidth(0.0f);
        // With no width both edges sit at 10^(-6/20) = 0.501187, where a position computed as
        // (level - lower) / (upper - lower) becomes 0 / 0.
        hard.node.setThreshold(-6.0f);
        hard.node.setAttackEnvTime(0.0001f);
        const float atThreshold = hard.node.kneeLower();
        for (int b = 0; b < 20; ++b)
            hard.cycle(0.5f, atThreshold);
        // Shows that the envelope did arrive at the critical level; without this the finite checks
        // could pass on values away from it.
        QCOMPARE(hard.node.envelope(), atThreshold);
        QVERIFY(std::isfinite(hard.node.gain()));
        QVERIFY(std::isfinite(hard.lastOut()));
    }

    void pointerRefreshReportsTheMissingInput()
    {
        TestSourceNode main(48000, 2, 64);
        TestSourceNode other(48000, 2, 64);
        APDuckerNode node;
        node.updateAudioChannelPointers();
        QCOMPARE(node.getLastErrorMessage(),
            QStringLiteral("APDuckerNode::updateAudioChannelPointers: Node is not connected"));
        connectForTest(&main, 0, &node, 0);
        // Stands for a source that has changed its buffers after the link was made.
        main.getOutputPort(0)->channelBuffers = other.getOutputPort(0)->channelBuffers;
        node.updateAudioChannelPointers();
        QCOMPARE(node.getInputPort(0)->channelBuffers, other.getOutputPort(0)->channelBuffers);
        // The missing sidechain is reported only after the main input has taken over its new
        // pointers, as the check above shows.
        QCOMPARE(node.getLastErrorCode(), 5);
        QCOMPARE(node.getLastErrorMessage(),
            QStringLiteral(
                "APDuckerNode::updateAudioChannelPointers: Sidechain input is not connected"));
        // The output buffers stay the node's own.
        QVERIFY(node.getOutputPort(0)->channelBuffers != other.getOutputPort(0)->channelBuffers);
    }
};

ORVIX_TEST_MAIN_APP(TestDuckerNode, QCoreApplication)
#include "tst_DuckerNode.moc"
