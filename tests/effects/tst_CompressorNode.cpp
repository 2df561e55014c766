/*
 * Drives a compressor node with blocks pushed from a test source and checks the gain it settles
 * at, the level it signals, its smoothing coefficients and its make-up glide. A small rig links
 * source and node and uses up the fade blocks that follow switching on, so a test sees fully
 * processed audio from its own first block. The node works in the source's buffers: a test fills
 * them, pushes, and reads the result back from the source.
 */
#include "EffectTestChain.h"
#include "TestGuard.h"
#include "effects/APCompressorNode.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

// Compressor numbers: steady-state gain, meter, ramps and detector rules.
class TestCompressorNode : public QObject
{
    Q_OBJECT

private:
    // Connected at 48 kHz and switched on, with the fade blocks behind it.
    struct Rig
    {
        explicit Rig(int channels = 2, int frames = 480)
            : src(48000, channels, frames)
        {
            connectForTest(&src, 0, &node, 0);
            node.enable(true);
            // The first block after enable fades the dry signal out and the second fades the
            // processed one in; without them a test would measure the fade as well.
            for (int b = 0; b < 2; ++b)
                run(0.0f);
        }
        void run(float value)
        {
            for (int c = 0; c < src.getOutputPort(0)->channelCount; ++c)
                src.fill(c, value);
            src.push();
        }
        TestSourceNode src;
        APCompressorNode node;
    };

private slots:
    void coefficientsFollowTheRate()
    {
        APCompressorNode node;
        // With no source linked there is no sample rate to work from, so both coefficients are
        // zero up to the connection below.
        QCOMPARE(node.attackCoefficient(), 0.0f);
        QCOMPARE(node.detectorCoefficient(), 0.0f);
        TestSourceNode src(48000, 2, 480);
        connectForTest(&src, 0, &node, 0);
        // An attack of 1 ms spans 48 samples at 48 kHz, hence exp(-1/48); the 50 ms release spans
        // 2400.
        QCOMPARE(node.attackCoefficient(), std::exp(-1.0f / 48.0f));
        // A fifth of 1 ms is raised to the 1 ms floor.
        QCOMPARE(node.detectorCoefficient(), std::exp(-1.0f / 48.0f));
        QCOMPARE(node.releaseCoefficient(), std::exp(-1.0f / (48000.0f * 0.05f)));
    }

    void steadyToneIsCompressedByTheRatio_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("mode");
        QTest::addColumn<float>("ratio");
        QTest::addColumn<float>("expectedOut");
        QTest::addColumn<float>("expectedLevel");
        // 0.5 is -6.02 dB: 5.98 dB over a -12 dB threshold, 1:4 keeps a quarter.
        QTest::newRow("stereo rms 1:4") << 2 << 0 << 4.0f << 0.2984f << -4.4846f;
        // A constant level has the same RMS and peak value, so both modes share one expectation.
        QTest::newRow("stereo peak 1:4") << 2 << 1 << 4.0f << 0.2984f << -4.4846f;
        QTest::newRow("mono rms 1:4") << 1 << 0 << 4.0f << 0.2984f << -4.4846f;
        QTest::newRow("ratio 1 passes") << 2 << 0 << 1.0f << 0.5f << 0.0f;
    }
    void steadyToneIsCompressedByTheRatio()
    {
        QFETCH(int, channels);
        QFETCH(int, mode);
        QFETCH(float, ratio);
        QFETCH(float, expectedOut);
        QFETCH(float, expectedLevel);
        Rig rig(channels);
        rig.node.setDetectionMode(APCompressorNode::DetectionMode(mode));
        rig.node.setTreshold(-12.0f);
        rig.node.setRatio(ratio);
        QSignalSpy levels(&rig.node, &APCompressorNode::newCompressorLevelAvailableSignal);
        // 50 blocks of 480 frames last 500 ms, ten times the 50 ms release, so the gain has
        // settled before the last sample is read.
        for (int b = 0; b < 50; ++b)
            rig.run(0.5f);
        for (int c = 0; c < channels; ++c)
            QVERIFY2(std::fabs(rig.src.channel(c)[479] - expectedOut) < 2e-4f,
                qPrintable(QString::number(rig.src.channel(c)[479])));
        // The output is -12 + 5.98 / 4 = -10.505 dB, which is 4.4846 dB below the input; the
        // signal and the getter must both give that figure.
        QVERIFY(std::fabs(levels.last().at(0).toFloat() - expectedLevel) < 2e-3f);
        QVERIFY(std::fabs(rig.node.gainChangeDb() - expectedLevel) < 2e-3f);
    }

    void peakModeSeesASingleLoudSample()
    {
        Rig rig;
        rig.node.setDetectionMode(APCompressorNode::Peak);
        rig.node.setTreshold(-12.0f);
        QSignalSpy levels(&rig.node, &APCompressorNode::newCompressorLevelAvailableSignal);
        rig.src.fill(0, 0.01f);
        rig.src.fill(1, 0.01f);
        // After the spike come 379 samples at -40 dB, and the level signalled for the block must
        // still be the spike's.
        rig.src.channel(0)[100] = 1.0f;
        rig.src.channel(1)[100] = 1.0f;
        rig.src.push();
        // 0 dBFS over -12 dB at 1:4: a target of -9 dB at once.
        QVERIFY(std::fabs(levels.last().at(0).toFloat() + 9.0f) < 1e-3f);
    }

    void silenceLeavesSamplesAndGainAlone()
    {
        Rig rig;
        rig.node.setTreshold(-12.0f);
        for (int b = 0; b < 10; ++b)
            rig.run(0.5f);
        const float gain = rig.node.gainChangeDb();
        // Let the envelope fall under -130 dB.
        for (int b = 0; b < 100; ++b)
            rig.run(0.0f);
        QSignalSpy levels(&rig.node, &APCompressorNode::newCompressorLevelAvailableSignal);
        // 1e-9 is -180 dB, well under the limit above. The samples pass unscaled, the signal
        // carries 1.0 in place of a reduction, and the held gain is not released to zero.
        rig.src.fill(0, 1e-9f);
        rig.src.fill(1, 1e-9f);
        rig.src.push();
        QCOMPARE(rig.src.channel(0)[10], 1e-9f);
        QCOMPARE(levels.last().at(0).toFloat(), 1.0f);
        QVERIFY(gain < -4.0f);
        QVERIFY(rig.node.gainChangeDb() < 0.0f);
    }

    void makeupGainGlidesOverOneBlock()
    {
        const int n = 480;
        Rig rig(2, n);
        rig.node.setRatio(1.0f);
        // Let the start-up gain reduction release fully.
        for (int b = 0; b < 60; ++b)
            rig.run(0.25f);
        rig.node.setMakeupGain(6.0f);
        rig.run(0.25f);
        const float target = std::pow(10.0f, 6.0f / 20.0f);
        const float step = (target - 1.0f) / float(n);
        // The ramp starts from the old gain: sample 240 has the factor 1 + 240 * 0.9953 / 480 =
        // 1.4976, and sample 479 is still one step short. The full target arrives with the next
        // block.
        for (int i : { 0, 1, n / 2, n - 1 })
            QVERIFY(std::fabs(rig.src.channel(0)[i] - 0.25f * (1.0f + float(i) * step)) < 1e-5f);
        rig.run(0.25f);
        QVERIFY(std::fabs(rig.src.channel(0)[0] - 0.25f * target) < 1e-5f);
        QVERIFY(std::fabs(rig.src.channel(1)[n - 1] - 0.25f * target) < 1e-5f);
    }

    void undefinedModeKeepsTheDetector()
    {
        Rig rig;
        const float before = rig.node.detectorCoefficient();
        // The modes used above are 0 and 1, so 2 is undefined. Neither it nor the attack time set
        // after it may move the detector coefficient.
        rig.node.setDetectionMode(APCompressorNode::DetectionMode(2));
        rig.node.setAttackTime(0.05f);
        QCOMPARE(rig.node.detectorCoefficient(), before);
    }
};

ORVIX_TEST_MAIN_APP(TestCompressorNode, QCoreApplication)
#include "tst_CompressorNode.moc"
