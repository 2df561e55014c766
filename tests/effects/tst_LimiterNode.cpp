/*
 * Pushes synthetic blocks through an APLimiterNode and checks the samples, the level signal and
 * the getters against values worked out by hand. Rig owns the source and the limiter: run() writes
 * the input into the source's channels, pushes, and reads the same channels back, so the limiter's
 * work is seen in place. Settings are made before prime(), whose four silent blocks use up the
 * start-up fades, unless the change itself is under test. After that an input sample reappears
 * delayLength() samples later, 98 at 48000 with the attack left alone.
 */
#include "EffectTestChain.h"
#include "TestGuard.h"
#include "effects/APLimiterNode.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <vector>

// Look-ahead limiter: delay and window sizes, priming, the ceiling it holds,
// the meter and attack changes.
class TestLimiterNode : public QObject
{
    Q_OBJECT

private:
    // Tests that never call setCeiling() rely on the node starting at this value, and they compare
    // outputs with it without any upward tolerance.
    static constexpr float kCeiling = 0.70794576f; // -3 dB

    // A limiter at rate with `frames` per block, switched on and primed, so
    // that the next block is at full level. Every block leaves the node in
    // `out` (channel 0 then 1).
    struct Rig
    {
        // The source takes channels before frames, the reverse of this constructor. All are int,
        // so a swap would still compile.
        Rig(int rate, int frames, int channels = 2)
            : src(rate, channels, frames)
        {
            connectForTest(&src, 0, &node, 0);
        }
        // Enabling costs one block of dry fade-out, at least one silent block while the delay
        // lines fill, and one of fade-in. Four blocks cover that at 480 frames; a delay longer
        // than a few blocks needs further silent runs, as noSampleEverExceedsTheCeiling() does.
        void prime()
        {
            node.enable(true);
            std::vector<float> silence(std::size_t(src.frames()), 0.0f);
            for (int b = 0; b < 4; ++b)
                run(silence, silence);
        }
        // Both vectors need at least src.frames() elements, since they are indexed without a
        // check. With a mono source b is ignored and outB becomes a second copy of channel 0, so
        // callers can check both outputs whatever the layout.
        void run(const std::vector<float> &a, const std::vector<float> &b)
        {
            const int channels = src.getOutputPort(0)->channelCount;
            for (int i = 0; i < src.frames(); ++i) {
                src.channel(0)[i] = a[std::size_t(i)];
                if (channels > 1)
                    src.channel(1)[i] = b[std::size_t(i)];
            }
            src.push();
            outA.assign(src.channel(0), src.channel(0) + src.frames());
            outB.assign(src.channel(channels > 1 ? 1 : 0),
                src.channel(channels > 1 ? 1 : 0) + src.frames());
        }
        // Declared before node, so node is destroyed first, while the source it is connected to
        // still exists.
        TestSourceNode src;
        APLimiterNode node;
        std::vector<float> outA, outB;
    };

private slots:
    void delayAndWindowFollowRateAndAttack_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("perMs");
        QTest::newRow("48000") << 48000 << 98 << 1057 << 48;
        // The window spans about 22 ms at both rates: 1057 / 48000 and 972 / 44100 each give
        // 0.0220 s. Samples per millisecond are whole, 44.1 becoming 44.
        QTest::newRow("44100") << 44100 << 90 << 972 << 44;
    }
    void delayAndWindowFollowRateAndAttack()
    {
        QFETCH(int, rate);
        QFETCH(int, delay);
        QFETCH(int, window);
        QFETCH(int, perMs);
        // No block is run, so the lengths have to be right as soon as the source is connected.
        Rig rig(rate, 512);
        QCOMPARE(rig.node.delayLength(), delay);
        QCOMPARE(rig.node.windowLength(), window);
        QCOMPARE(rig.node.samplesPerMillisecond(), perMs);
    }

    void quietSignalIsOnlyDelayed()
    {
        const int n = 480;
        Rig rig(48000, n);
        // 6 dB is a factor of 1.995, which lifts the 0.3 peak to about 0.599. That stays under the
        // 0.708 ceiling, so the limiter has no reason to reduce the gain.
        rig.node.setPreGain(6.0f);
        QSignalSpy levels(&rig.node, &APLimiterNode::newLimiterLevelAvailableSignal);
        rig.prime();
        const float p = std::pow(10.0f, 6.0f / 20.0f);
        std::vector<float> a(n), b(n);
        std::vector<float> inA, inB;
        for (int blk = 0; blk < 4; ++blk) {
            for (int i = 0; i < n; ++i) {
                // The phase runs on across blocks through blk * n + i, so a block border adds no
                // step to the signal.
                a[std::size_t(i)] = 0.3f * std::sin(0.01f * float(blk * n + i));
                b[std::size_t(i)] = -0.2f * std::cos(0.013f * float(blk * n + i));
            }
            inA.insert(inA.end(), a.begin(), a.end());
            inB.insert(inB.end(), b.begin(), b.end());
            rig.run(a, b);
            if (blk == 3) {
                for (int i = 0; i < n; ++i) {
                    // The first 98 outputs of a block come from the block before: for blk 3 and i
                    // 0 this is 1440 - 98 = 1342, inside block 2. That is why the whole input
                    // history is kept.
                    const std::size_t src = std::size_t(blk * n + i - 98);
                    QVERIFY(std::fabs(rig.outA[std::size_t(i)] - inA[src] * p) < 1e-6f);
                    QVERIFY(std::fabs(rig.outB[std::size_t(i)] - inB[src] * p) < 1e-6f);
                }
            }
        }
        QCOMPARE(levels.last().at(0).toFloat(), 0.0f);
    }

    void primingSilencesThenFadesIn()
    {
        const int n = 480;
        Rig rig(48000, n);
        rig.node.enable(true);
        std::vector<float> tone(n, 0.25f);
        rig.run(tone, tone); // dry fade-out
        // The fade gain at sample i is 1 - i / n, so sample 1 is already down by 1/480.
        QCOMPARE(rig.outA[1], 0.25f * (1.0f - 1.0f / n));
        rig.run(tone, tone); // lines filling: silent
        // QCOMPARE on floats is relative, so against 0.0f it accepts nothing but zero; a faint
        // leak of the tone fails here.
        for (float v : rig.outA)
            QCOMPARE(v, 0.0f);
        rig.run(tone, tone); // fade-in
        QCOMPARE(rig.outA[0], 0.0f);
        QVERIFY(std::fabs(rig.outA[n / 2] - 0.25f * 0.5f) < 1e-5f);
        QVERIFY(!rig.node.isPriming());
        rig.run(tone, tone);
        QVERIFY(std::fabs(rig.outA[0] - 0.25f) < 1e-6f);
    }

    void impulseLeavesAtTheCeiling()
    {
        const int n = 480;
        Rig rig(48000, n);
        rig.prime();
        QSignalSpy levels(&rig.node, &APLimiterNode::newLimiterLevelAvailableSignal);
        std::vector<float> a(n, 0.0f);
        // With a delay of 98 the impulse has to leave at index 198, within the same block. It
        // needs a gain of 0.708, and the level signal reports that as about -3 dB.
        a[100] = 1.0f;
        rig.run(a, std::vector<float>(n, 0.0f));
        QVERIFY(rig.outA[198] <= kCeiling);
        QVERIFY2(rig.outA[198] > kCeiling - 1e-4f, qPrintable(QString::number(rig.outA[198])));
        for (int i = 0; i < n; ++i) {
            if (i != 198)
                QCOMPARE(rig.outA[std::size_t(i)], 0.0f);
        }
        QVERIFY(std::fabs(levels.last().at(0).toFloat() + 3.0f) < 0.02f);
    }

    void constantOverloadSettlesAtTheCeiling()
    {
        const int n = 480;
        Rig rig(48000, n);
        rig.prime();
        QSignalSpy levels(&rig.node, &APLimiterNode::newLimiterLevelAvailableSignal);
        std::vector<float> loud(n, 0.9f);
        float maxOut = 0.0f;
        // 20 blocks are 9600 samples, or 200 ms. The maximum is taken from the first block on, so
        // the jump from silence to 0.9 is held to the ceiling as well as the settled state.
        for (int b = 0; b < 20; ++b) {
            rig.run(loud, loud);
            for (int i = 0; i < n; ++i)
                maxOut = std::max({ maxOut, std::fabs(rig.outA[std::size_t(i)]),
                    std::fabs(rig.outB[std::size_t(i)]) });
        }
        QVERIFY2(maxOut <= kCeiling, qPrintable(QString::number(maxOut, 'g', 9)));
        QVERIFY(std::fabs(rig.outA[n - 1] - kCeiling) < 1e-4f);
        // The gain needed is 0.7079 / 0.9, about -2.09 dB.
        QVERIFY(
            std::fabs(levels.last().at(0).toFloat() - 20.0f * std::log10(kCeiling / 0.9f)) < 0.01f);
    }

    void noSampleEverExceedsTheCeiling_data()
    {
        QTest::addColumn<float>("attack");
        QTest::addColumn<float>("release");
        QTest::addColumn<float>("preGainDb");
        QTest::addColumn<float>("ceilingDb");
        QTest::addColumn<int>("channels");
        QTest::newRow("defaults") << 0.002f << 0.1f << 0.0f << -3.0f << 2;
        QTest::newRow("short attack, hot input") << 0.0001f << 0.001f << 12.0f << -1.0f << 2;
        QTest::newRow("long attack") << 0.1f << 0.05f << 6.0f << -12.0f << 2;
        QTest::newRow("mono") << 0.005f << 0.01f << 9.0f << -6.0f << 1;
    }
    // Feeds 400 blocks of seeded noise and requires the largest output to stay at or below the
    // ceiling with no tolerance, then requires enough blocks near the ceiling that a muted output
    // cannot pass.
    void noSampleEverExceedsTheCeiling()
    {
        QFETCH(float, attack);
        QFETCH(float, release);
        QFETCH(float, preGainDb);
        QFETCH(float, ceilingDb);
        QFETCH(int, channels);
        const int n = 256;
        Rig rig(48000, n, channels);
        rig.node.setAttackTime(attack);
        rig.node.setReleaseTime(release);
        rig.node.setPreGain(preGainDb);
        rig.node.setCeiling(ceilingDb);
        rig.prime();
        // Read after setAttackTime(), which decides it. The 0.1 s attack alone is 4800 samples,
        // more than the 1024 that prime() pushes here, so the loop adds silence in proportion to
        // the delay.
        const int delay = rig.node.delayLength();
        // The first blocks may still carry the ceiling's start-up glide.
        for (int b = 0; b < (delay / n) + 2; ++b)
            rig.run(std::vector<float>(n, 0.0f), std::vector<float>(n, 0.0f));
        const float ceiling = std::pow(10.0f, ceilingDb / 20.0f);
        // The fixed seed gives the same signal on each run, so a failure can be repeated.
        QRandomGenerator rng(1234);
        std::vector<float> a(n), b(n);
        float maxOut = 0.0f;
        int loudBlocks = 0;
        for (int blk = 0; blk < 400; ++blk) {
            // Bursts of noise, impulses and steps of changing level.
            const float level = float(rng.bounded(1.0));
            for (int i = 0; i < n; ++i) {
                const float noise = float(rng.bounded(2.0) - 1.0);
                a[std::size_t(i)] = level * noise;
                // In every third block channel 1 is channel 0 inverted. Peak detection that
                // averaged the channels would see nothing there and let the peaks through.
                b[std::size_t(i)]
                    = (blk % 3 == 0) ? -a[std::size_t(i)] : level * float(rng.bounded(2.0) - 1.0);
            }
            // A full-scale sample whatever the block's level, so a quiet block can hold one
            // isolated peak.
            if (blk % 7 == 0)
                a[std::size_t(rng.bounded(n))] = 1.0f;
            rig.run(a, b);
            float blockMax = 0.0f;
            for (int i = 0; i < n; ++i)
                blockMax = std::max({ blockMax, std::fabs(rig.outA[std::size_t(i)]),
                    std::fabs(rig.outB[std::size_t(i)]) });
            maxOut = std::max(maxOut, blockMax);
            if (blockMax > ceiling * 0.9f)
                ++loudBlocks;
        }
        QVERIFY2(maxOut <= ceiling,
            qPrintable(QStringLiteral("%1 > %2").arg(maxOut, 0, 'g', 9).arg(ceiling, 0, 'g', 9)));
        // The limiter works near its ceiling rather than far below it.
        QVERIFY(loudBlocks > 20);
    }

    void attackChangeWhileInactiveRestartsPriming()
    {
        Rig rig(48000, 480);
        rig.prime();
        // Two blocks follow so that the switch-off has finished; the next attack change then meets
        // an inactive node and takes effect at once instead of at the end of a block.
        rig.node.enable(false);
        std::vector<float> tone(480, 0.1f);
        rig.run(tone, tone);
        rig.run(tone, tone);
        QVERIFY(!rig.node.isActive());
        rig.node.setAttackTime(0.005f);
        QCOMPARE(rig.node.delayLength(), 241);
        QVERIFY(rig.node.isPriming());
    }

    void attackChangeWhileActiveFadesOutThenPrimes()
    {
        const int n = 480;
        Rig rig(48000, n);
        rig.prime();
        std::vector<float> tone(n, 0.1f);
        rig.run(tone, tone);
        // The 0.1 tone is far below the ceiling, so whatever moves the output from here on is the
        // fade and not gain reduction.
        rig.node.setAttackTime(0.001f);
        QCOMPARE(rig.node.delayLength(), 98); // deferred to the block's end
        rig.run(tone, tone);
        QVERIFY(std::fabs(rig.outA[0] - 0.1f) < 1e-6f);
        QVERIFY(std::fabs(rig.outA[n / 2] - 0.05f) < 1e-5f);
        // The last sample must be exactly zero, although a plain 1 - i / n ramp would still leave
        // 0.1 / 480, about 0.0002.
        QCOMPARE(rig.outA[n - 1], 0.0f);
        QCOMPARE(rig.node.delayLength(), 50);
        QCOMPARE(rig.node.attackTime(), 0.001f);
        rig.run(tone, tone);
        for (float v : rig.outA)
            QCOMPARE(v, 0.0f);
        rig.run(tone, tone);
        QVERIFY(std::fabs(rig.outA[n / 2] - 0.05f) < 1e-5f);
        rig.run(tone, tone);
        QVERIFY(std::fabs(rig.outA[0] - 0.1f) < 1e-6f);
    }

    void loweredCeilingHoldsAfterItsGlide()
    {
        const int n = 480;
        Rig rig(48000, n);
        rig.prime();
        std::vector<float> loud(n, 0.9f);
        for (int b = 0; b < 5; ++b)
            rig.run(loud, loud);
        rig.node.setCeiling(-6.0f);
        const float lowered = std::pow(10.0f, -6.0f / 20.0f);
        rig.run(loud, loud); // the glide block
        // The new ceiling is 0.501, yet the block opens above 0.601 because the glide starts from
        // the old 0.708.
        QVERIFY(rig.outA[0] > lowered + 0.1f);
        // Not measured: with a delay of 98, samples that entered during the glide block are still
        // leaving in this one.
        rig.run(loud, loud);
        float maxOut = 0.0f;
        for (int b = 0; b < 5; ++b) {
            rig.run(loud, loud);
            for (float v : rig.outA)
                maxOut = std::max(maxOut, std::fabs(v));
        }
        QVERIFY2(maxOut <= lowered, qPrintable(QString::number(maxOut, 'g', 9)));
        QVERIFY(std::fabs(rig.outA[n - 1] - lowered) < 1e-4f);
    }

    void ceilingStartsFromItsConstructionValue()
    {
        // Needs no source or block. setCeiling() and setPreGain() take decibels, while these
        // getters return linear factors, so 0 dB of pre-gain reads 1.
        APLimiterNode node;
        QVERIFY(std::fabs(node.ceiling() - kCeiling) < 1e-6f);
        QCOMPARE(node.preGain(), 1.0f);
    }
};

ORVIX_TEST_MAIN_APP(TestLimiterNode, QCoreApplication)
#include "tst_LimiterNode.moc"
