/*
 * Tests a ten-band equaliser node through its shared preset table, the filters it sets up for each
 * channel, and the gain it shows for sine waves. The table is reached through static functions and
 * its "Manual" row can be written through any node, so tests that depend on that row or change it
 * set it back to zero. The response tests load a preset, switch the node on, run past its fades
 * and compare a measured gain with the band setting or with figures from a Python script.
 */
#include "EffectTestChain.h"
#include "TestGuard.h"
#include "effects/APEqualizerNode.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>

// The ten-band equaliser: preset table, band changes, its channel rule and
// its measured response.
class TestEqualizerNode : public QObject
{
    Q_OBJECT

private:
    struct Rig
    {
        explicit Rig(int rate = 48000, int channels = 2, int frames = 1024)
            : src(rate, channels, frames)
        {
            connectForTest(&src, 0, &node, 0);
        }
        // Uses up the two fade blocks, so the next push is fully processed.
        void activate()
        {
            node.enable(true);
            src.push();
            src.push();
        }
        TestSourceNode src;
        APEqualizerNode node;
    };

    // Gain in dB of a steady sine at freq through the active node (channel 0).
    static double measureDb(Rig &rig, double freq)
    {
        const int rate = rig.src.getNodeParams().outSampleRate;
        const int n = rig.src.frames();
        const double w = 2.0 * std::numbers::pi * freq / rate;
        // Skips about 1.5 seconds so that the filters have settled; at 48 kHz and 1024 frames that
        // is 70 blocks.
        const int settleBlocks = int(1.5 * rate / n);
        // Measures a whole number of periods, about one second's worth, because a cut period would
        // leave a residue in the sums. For 32 Hz at 48 kHz that is 32 periods of 1500 samples.
        const int measureSamples
            = int(std::round(std::max(1.0, std::round(freq * 1.0)) * rate / freq));
        // The output is multiplied by a sine and a cosine of the same frequency and summed. This
        // picks out that one frequency, and the two sums together make the result independent of
        // the filters' phase shift.
        double i = 0.0, q = 0.0;
        long long t = 0;
        int measured = 0;
        for (int b = 0; measured < measureSamples; ++b) {
            // The tone is written again for each block, since the node has overwritten the last
            // one, and t carries the phase on without a jump.
            for (int k = 0; k < n; ++k)
                rig.src.channel(0)[k] = float(0.25 * std::sin(w * double(t + k)));
            if (rig.src.getOutputPort(0)->channelCount > 1)
                std::copy_n(rig.src.channel(0), n, rig.src.channel(1));
            rig.src.push();
            if (b >= settleBlocks) {
                for (int k = 0; k < n && measured < measureSamples; ++k, ++measured) {
                    i += rig.src.channel(0)[k] * std::sin(w * double(t + k));
                    q += rig.src.channel(0)[k] * std::cos(w * double(t + k));
                }
            }
            t += n;
        }
        // A sine of amplitude A gives a sum of A * N / 2, hence the factor 2 / N. Dividing by the
        // input's 0.25 turns the amplitude into a gain.
        const double amplitude = 2.0 * std::hypot(i, q) / measured;
        return 20.0 * std::log10(amplitude / 0.25);
    }

    // Goes through a temporary node because the row is written by copying a preset into it. The
    // row belongs to no single node, so the zeros outlast this rig.
    static void setManualToZero()
    {
        Rig rig;
        rig.node.loadPreset(QStringLiteral("Flat"));
        rig.node.copyPresetToManual(QStringLiteral("Flat"));
    }

private slots:
    void presetListHasManualFirst()
    {
        const QStringList names = APEqualizerNode::getPresetNames();
        QCOMPARE(names.size(), 23);
        QCOMPARE(names.first(), QStringLiteral("Manual"));
        QCOMPARE(names.at(1), QStringLiteral("Acoustic"));
        QCOMPARE(names.last(), QStringLiteral("Vocal Booster"));
        QCOMPARE(names.count(QStringLiteral("Manual")), 1);
        QCOMPARE(APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Electronic")).at(1), 3.8);
        QCOMPARE(APEqualizerNode::getEQBandsFromPreset(QStringLiteral("RnB")).size(), 10);
        // The expected warning has to be announced before the call that prints it; the test fails
        // if it does not come. Preset names are case-sensitive, so "rock" is not "Rock".
        QTest::ignoreMessage(QtWarningMsg, "EQ preset rock not found");
        QVERIFY(APEqualizerNode::getEQBandsFromPreset(QStringLiteral("rock")).isEmpty());
    }

    void bandChangesFollowTheCurrentPreset()
    {
        setManualToZero();
        Rig rig;
        QCOMPARE(rig.node.currentPresetName(), QStringLiteral("Manual"));
        // With "Manual" current, a band change goes to the table row as well as to the filters of
        // both channels.
        rig.node.setEQValue(3, -4.5);
        QCOMPARE(APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Manual")).at(3), -4.5);
        QCOMPARE(rig.node.filter(0, 3).gainDb(), -4.5);
        QCOMPARE(rig.node.filter(1, 3).gainDb(), -4.5);

        const QList<double> rock = APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Rock"));
        QCOMPARE(int(rig.node.loadPreset(QStringLiteral("Rock"))), 0);
        QCOMPARE(rig.node.filter(0, 0).gainDb(), 5.5);
        // With a named preset current, the same call changes the filters alone: the "Rock" row,
        // the "Manual" row and the current name all stay.
        rig.node.setEQValue(0, 1.0);
        QCOMPARE(rig.node.filter(0, 0).gainDb(), 1.0);
        QCOMPARE(rig.node.currentPresetName(), QStringLiteral("Rock"));
        QCOMPARE(APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Rock")), rock);
        QCOMPARE(APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Manual")).at(0), 0.0);

        rig.node.copyPresetToManual(QStringLiteral("Jazz"));
        // Copying into "Manual" also makes it the current preset, so later band changes are stored
        // there.
        QCOMPARE(rig.node.currentPresetName(), QStringLiteral("Manual"));
        QCOMPARE(APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Manual")),
            APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Jazz")));
        setManualToZero();
    }

    void unknownPresetAndUnconnectedNode()
    {
        APEqualizerNode node;
        // A name that is not found gives code 9 and keeps the current preset.
        QCOMPARE(int(node.loadPreset(QStringLiteral("Nope"))), 9);
        QCOMPARE(node.getLastErrorMessage(),
            QStringLiteral("APEqualizerNode::loadPreset: EQ preset Nope not found"));
        QCOMPARE(node.currentPresetName(), QStringLiteral("Manual"));
        node.copyPresetToManual(QStringLiteral("Nope"));
        QCOMPARE(node.getLastErrorCode(), 9);

        // An unconnected node still accepts the preset and returns 0, but has no filters to set.
        // The error left behind is therefore the one from setEQValue, and the return value and the
        // last error code differ.
        QCOMPARE(int(node.loadPreset(QStringLiteral("Pop"))), 0);
        QCOMPARE(node.currentPresetName(), QStringLiteral("Pop"));
        QCOMPARE(node.getLastErrorCode(), 5);
        QCOMPARE(node.getLastErrorMessage(),
            QStringLiteral("APEqualizerNode::setEQValue: Node is not connected"));
    }

    void reconnectionReturnsBandsToZero()
    {
        Rig rig;
        rig.node.loadPreset(QStringLiteral("Rock"));
        TestSourceNode other(44100, 2, 441);
        connectForTest(&other, 0, &rig.node, 0);
        // A new link sets the filters up again at 0 dB while the preset name stays, so after
        // reconnecting the name alone does not tell which gains are in force.
        for (int b = 0; b < APEqualizerNode::kBandCount; ++b)
            QCOMPARE(rig.node.filter(0, b).gainDb(), 0.0);
        QCOMPARE(rig.node.currentPresetName(), QStringLiteral("Rock"));
        // The filter frequency is kept as a fraction of the sample rate: 16000 / 44100 = 0.3628,
        // against 0.3333 at the earlier 48 kHz.
        QVERIFY(std::fabs(rig.node.filter(0, 9).normalizedFrequency() - 16000.0 / 44100.0) < 1e-6);
    }

    void flatBandsPassExactly()
    {
        Rig rig(48000, 2, 256);
        rig.activate();
        // The channels get different signals, so samples crossing from one to the other would be
        // noticed.
        rig.src.fillWith(0, [](int i) { return std::sin(0.1f * float(i)); });
        rig.src.fillWith(1, [](int i) { return 0.001f * float(i); });
        rig.src.push();
        for (int i = 0; i < 256; ++i) {
            QCOMPARE(rig.src.channel(0)[i], std::sin(0.1f * float(i)));
            QCOMPARE(rig.src.channel(1)[i], 0.001f * float(i));
        }
    }

    void channelRule_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("filtered");
        QTest::newRow("mono") << 1 << 1;
        QTest::newRow("stereo") << 2 << 2;
        // Only mono and stereo are filtered in full; with three channels the first is filtered and
        // the others pass.
        QTest::newRow("three channels") << 3 << 1;
    }
    void channelRule()
    {
        QFETCH(int, channels);
        QFETCH(int, filtered);
        Rig rig(48000, channels, 256);
        rig.node.loadPreset(QStringLiteral("Bass Booster"));
        rig.activate();
        for (int c = 0; c < channels; ++c)
            rig.src.fill(c, 0.1f);
        rig.src.push();
        for (int c = 0; c < channels; ++c) {
            // An exact comparison is wanted, as an unfiltered channel must keep its samples bit
            // for bit.
            const bool changed = rig.src.channel(c)[255] != 0.1f;
            QCOMPARE(changed, c < filtered);
        }
    }

    void bypassBandsAtOrAboveNyquist()
    {
        Rig rig(32000, 2, 320);
        // At 32 kHz half the rate is 16 kHz, exactly the frequency of band 9, so the limit itself
        // already counts as unusable.
        QVERIFY(!rig.node.isBandUsable(9));
        QVERIFY(rig.node.isBandUsable(8));
        rig.node.setEQValue(9, 12.0);
        rig.activate();
        // Alternating signs form a tone at exactly 16 kHz. The block is not refilled between
        // pushes, so each of the ten passes works on the output of the one before.
        rig.src.fillWith(0, [](int i) { return (i % 2) ? 0.5f : -0.5f; });
        for (int b = 0; b < 10; ++b)
            rig.src.push();
        for (int i = 0; i < 320; ++i)
            QVERIFY(std::isfinite(rig.src.channel(0)[i]));
    }

    void responseAtBandCentreIsTheBandGain_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<double>("gain");
        // Even bands are boosted by 6 dB and odd ones cut by 7.5 dB, so a lost sign cannot go
        // unnoticed.
        for (int b = 0; b < APEqualizerNode::kBandCount; ++b)
            QTest::addRow("band %d", b) << b << (b % 2 ? -7.5 : 6.0);
    }
    void responseAtBandCentreIsTheBandGain()
    {
        QFETCH(int, band);
        QFETCH(double, gain);
        Rig rig;
        // With "Flat" current the other bands add nothing, and the change below does not touch the
        // "Manual" row.
        rig.node.loadPreset(QStringLiteral("Flat"));
        rig.node.setEQValue(band, gain);
        rig.activate();
        const double got = measureDb(rig, APEqualizerNode::bandFrequency(band));
        QVERIFY2(std::fabs(got - gain) < 0.05, qPrintable(QString::number(got)));
    }

    void presetResponseMatchesTheDesign_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("rate");
        QTest::newRow("Rock 48000") << QStringLiteral("Rock") << 48000;
        QTest::newRow("Loudness 44100") << QStringLiteral("Loudness") << 44100;
    }
    void presetResponseMatchesTheDesign()
    {
        QFETCH(QString, preset);
        QFETCH(int, rate);
        // Only /usr/bin is searched, not the PATH, so an interpreter installed elsewhere leads to
        // a skip.
        const QString python = QStandardPaths::findExecutable(
            QStringLiteral("python3"), { QStringLiteral("/usr/bin") });
        if (python.isEmpty())
            QSKIP("python3 with numpy and scipy is not installed");
        const QList<double> gains = APEqualizerNode::getEQBandsFromPreset(preset);
        // The last two probes, 90 and 3000 Hz, fall between the octave-spaced ones, where
        // neighbouring bands overlap.
        const QList<double> probes
            = { 32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000, 90, 3000 };
        // The script takes the rate, the ten gains, a "--" and then the probe frequencies, and
        // prints one figure per probe in the same order, separated by spaces.
        QStringList args { TestGuard::sourceDir() + QStringLiteral("/tests/effects/eq_response.py"),
            QString::number(rate) };
        // 17 significant digits carry a double through text without loss.
        for (double g : gains)
            args << QString::number(g, 'g', 17);
        args << QStringLiteral("--");
        for (double f : probes)
            args << QString::number(f);
        QProcess proc;
        proc.start(python, args);
        QVERIFY(proc.waitForFinished(30000));
        // A script that fails, for instance because its modules are missing, skips the test; one
        // that does not start or runs over 30 seconds fails it.
        if (proc.exitCode() != 0)
            QSKIP(qPrintable(QStringLiteral("scipy unavailable: ")
                + QString::fromUtf8(proc.readAllStandardError())));
        const QStringList expected = QString::fromUtf8(proc.readAllStandardOutput())
                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(expected.size(), probes.size());

        for (int k = 0; k < probes.size(); ++k) {
            // Each probe gets a new rig, so no filter carries the tail of the previous tone.
            Rig rig(rate, 2, 1024);
            rig.node.loadPreset(preset);
            rig.activate();
            const double got = measureDb(rig, probes[k]);
            const double want = expected[k].toDouble();
            QVERIFY2(std::fabs(got - want) < 0.05,
                qPrintable(QStringLiteral("%1 Hz: %2 dB, expected %3 dB")
                               .arg(probes[k])
                               .arg(got)
                               .arg(want)));
        }
        setManualToZero();
    }

    void presetTableIsSafeAcrossThreads()
    {
        // The node thread writes "Manual" while the GUI thread reads it.
        setManualToZero();
        // One debug line per band change would flood the test log.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        Rig rig;
        std::atomic_bool stop { false };
        // The rig's current preset is "Manual", so each call writes the shared row while the loop
        // below copies it.
        std::thread writer([&] {
            for (int k = 0; !stop.load(); ++k)
                rig.node.setEQValue(k % 10, double(k % 7));
        });
        for (int k = 0; k < 20000; ++k) {
            const QList<double> row
                = APEqualizerNode::getEQBandsFromPreset(QStringLiteral("Manual"));
            // The values may change between reads, so only the size is checked: a copy has to hold
            // all ten bands at any moment.
            QCOMPARE(row.size(), 10);
            QCOMPARE(APEqualizerNode::getPresetNames().size(), 23);
        }
        // The writer uses rig and stop by reference, so it must be joined before they go out of
        // scope, and before the row is zeroed, or it could write to it again.
        stop = true;
        writer.join();
        QLoggingCategory::setFilterRules(QString());
        setManualToZero();
    }
};

ORVIX_TEST_MAIN_APP(TestEqualizerNode, QCoreApplication)
#include "tst_EqualizerNode.moc"
