/*
 * Feeds interleaved float chunks to a LoudnessMeter and checks its momentary, short-term and
 * integrated readings and the counts behind them. sine() generates a chunk at a given frame
 * offset, and feed() strings such chunks into one continuous tone. A meter needs setSampleRate()
 * before process() has any effect, and a change of rate discards what was gathered. One test
 * compares the readings with ffmpeg chunk by chunk and is skipped without the tools; the others
 * need nothing external.
 */
#include "LoudnessReference.h"
#include "TestGuard.h"
#include "audio/LoudnessMeter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <numbers>
#include <vector>

// The BS.1770 meter: its windows, its gating and its agreement with ffmpeg.
class TestLoudnessMeter : public QObject
{
    Q_OBJECT

private:
    // start is the frame at which the chunk begins, so consecutive chunks join without a jump in
    // phase. All channels carry the same samples.
    static std::vector<float> sine(int rate, int channels, int frames, double amplitude,
        double freq = 1000.0, long long start = 0)
    {
        std::vector<float> s(std::size_t(frames) * std::size_t(channels));
        for (int n = 0; n < frames; ++n)
            for (int c = 0; c < channels; ++c)
                s[std::size_t(n * channels + c)] = float(
                    amplitude * std::sin(2.0 * std::numbers::pi * freq * double(start + n) / rate));
        return s;
    }

    // Sends whole chunks, so a duration that is no multiple of the chunk is overrun. The tone
    // starts again at frame 0 on each call.
    static void feed(
        LoudnessMeter &m, int rate, int channels, double seconds, int chunk, double amplitude)
    {
        const long long total = (long long)(seconds * rate);
        for (long long t = 0; t < total; t += chunk) {
            const std::vector<float> s = sine(rate, channels, chunk, amplitude, 1000.0, t);
            m.process(s.data(), channels, chunk);
        }
    }

private slots:
    void nothingMeasuredReadsTheFloor()
    {
        LoudnessMeter m;
        const std::vector<float> s = sine(48000, 2, 4800, 0.5);
        // No rate is set yet, so this half-scale tone must leave no trace in the readings or the
        // count.
        m.process(s.data(), 2, 4800);
        QCOMPARE(m.momentaryLoudness(), -70.0f);
        QCOMPARE(m.shortTermLoudness(), -70.0f);
        QCOMPARE(m.integratedLoudness(), -70.0f);
        QCOMPARE(m.momentaryCount(), 0);

        m.setSampleRate(48000);
        const std::vector<float> silence(9600, 0.0f);
        for (int k = 0; k < 20; ++k)
            m.process(silence.data(), 2, 4800);
        // Silence lies under the absolute gate of BS.1770 at -70 LUFS, so two seconds of it add no
        // gating block.
        QCOMPARE(m.momentaryLoudness(), -70.0f);
        QCOMPARE(m.integratedLoudness(), -70.0f);
        QCOMPARE(m.gatingBlockCount(), 0);
    }

    void monoCountsAsBothChannels()
    {
        LoudnessMeter mono, stereo;
        mono.setSampleRate(44100);
        stereo.setSampleRate(44100);
        for (int k = 0; k < 30; ++k) {
            const std::vector<float> m = sine(44100, 1, 4410, 0.3, 700.0, k * 4410LL);
            const std::vector<float> s = sine(44100, 2, 4410, 0.3, 700.0, k * 4410LL);
            mono.process(m.data(), 1, 4410);
            stereo.process(s.data(), 2, 4410);
        }
        // The stereo signal has the same samples in both channels and so twice the energy. Equal
        // readings mean the meter counts the mono channel double; counted once it would read 3.01
        // LU lower.
        QVERIFY(std::fabs(mono.momentaryLoudness() - stereo.momentaryLoudness()) < 1e-4f);
        QVERIFY(std::fabs(mono.integratedLoudness() - stereo.integratedLoudness()) < 1e-4f);
    }

    void windowsHoldTheNewestChunks_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("momentary");
        QTest::addColumn<int>("shortTerm");
        // The windows are 400 ms and 3 s long, so 10 ms chunks give 40 and 300.
        QTest::newRow("10 ms") << 480 << 40 << 300;
        // By time alone 4 ms chunks would need 100 and 750 entries; the counts stop at 81 and 601.
        QTest::newRow("4 ms, capped by the slots") << 192 << 81 << 601;
        // A chunk of 1 s is longer than the momentary window but still counts as one entry, while
        // three of them fill the short-term window.
        QTest::newRow("one long chunk") << 48000 << 1 << 3;
    }
    void windowsHoldTheNewestChunks()
    {
        QFETCH(int, chunk);
        QFETCH(int, momentary);
        QFETCH(int, shortTerm);
        LoudnessMeter m;
        m.setSampleRate(48000);
        // 5 s is more than the 3 s window, so old chunks have to be dropped for the counts to
        // match.
        feed(m, 48000, 2, 5.0, chunk, 0.1);
        QCOMPARE(m.momentaryCount(), momentary);
        QCOMPARE(m.shortTermCount(), shortTerm);
    }

    void sameRateKeepsStateNewRateStartsAfresh()
    {
        LoudnessMeter m;
        m.setSampleRate(48000);
        feed(m, 48000, 2, 1.0, 4800, 0.2);
        const float before = m.integratedLoudness();
        // Setting the current rate again must not clear anything, or a repeated call in mid-stream
        // would lose the integrated value.
        m.setSampleRate(48000);
        QCOMPARE(m.integratedLoudness(), before);
        QVERIFY(m.gatingBlockCount() > 0);
        m.setSampleRate(44100);
        QCOMPARE(m.gatingBlockCount(), 0);
        QCOMPARE(m.momentaryLoudness(), -70.0f);
    }

    void relativeGateDropsQuietParts()
    {
        // Equal stretches 15 LU apart: the quiet one falls under the relative
        // gate, so the result is the loud part alone.
        LoudnessMeter loudOnly, mixed;
        loudOnly.setSampleRate(48000);
        mixed.setSampleRate(48000);
        // The loud part reads about -20 LUFS and the quiet one -35. The mean of both is near -23,
        // which puts the relative gate, 10 LU lower, at about -33, above the quiet part.
        const double loud = 0.1, quiet = loud * std::pow(10.0, -15.0 / 20.0);
        feed(loudOnly, 48000, 2, 10.0, 4800, loud);
        feed(mixed, 48000, 2, 10.0, 4800, loud);
        feed(mixed, 48000, 2, 10.0, 4800, quiet);
        QVERIFY(loudOnly.integratedLoudness() > -25.0f);
        // Without the gate the mean would sit about 2.9 LU lower; only the
        // few blocks that straddle the step pass the gate half-loud.
        QVERIFY2(std::fabs(mixed.integratedLoudness() - loudOnly.integratedLoudness()) < 0.1f,
            qPrintable(QStringLiteral("%1 vs %2")
                           .arg(mixed.integratedLoudness())
                           .arg(loudOnly.integratedLoudness())));
    }

    void followsFfmpegInHundredMillisecondChunks_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("48000 stereo") << 48000 << 2;
        QTest::newRow("44100 stereo") << 44100 << 2;
        QTest::newRow("48000 mono") << 48000 << 1;
    }
    void followsFfmpegInHundredMillisecondChunks()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        if (!LoudnessReference::toolsPresent())
            QSKIP("sox and ffmpeg are needed");
        QTemporaryDir dir;
        const QString wav = dir.filePath(QStringLiteral("signal.wav"));
        QVERIFY(LoudnessReference::makeSignal(wav, rate, channels, 8.0));
        const QVector<float> samples
            = LoudnessReference::readFloats(wav, dir.filePath(QStringLiteral("signal.raw")));
        QVERIFY(!samples.isEmpty());
        const LoudnessReference::Report ref
            = LoudnessReference::ebur128(wav, dir.filePath(QStringLiteral("meta.txt")));
        QVERIFY(ref.ok);

        LoudnessMeter m;
        m.setSampleRate(rate);
        // 100 ms per chunk, 4800 or 4410 frames, so chunk k lines up with entry k of the ffmpeg
        // report.
        const int chunk = rate / 10;
        const int frames = samples.size() / channels;
        int compared = 0;
        for (int k = 0; (k + 1) * chunk <= frames && k < ref.momentary.size(); ++k) {
            m.process(samples.constData() + std::size_t(k) * chunk * channels, channels, chunk);
            // ffmpeg weighs a mono channel once; the meter counts it twice.
            const double offset = channels == 1 ? 10.0 * std::log10(2.0) : 0.0;
            // The 400 ms window is full after four chunks, at k = 3; comparing starts one chunk
            // later.
            if (k >= 4) {
                QVERIFY2(std::fabs(m.momentaryLoudness() - offset - ref.momentary[k]) < 0.1,
                    qPrintable(QStringLiteral("M at %1: %2 vs %3")
                                   .arg(k)
                                   .arg(m.momentaryLoudness() - offset)
                                   .arg(ref.momentary[k])));
                ++compared;
            }
            // Likewise, 30 chunks fill the 3 s window, at k = 29.
            if (k >= 30)
                QVERIFY2(std::fabs(m.shortTermLoudness() - offset - ref.shortTerm[k]) < 0.1,
                    qPrintable(QStringLiteral("S at %1: %2 vs %3")
                                   .arg(k)
                                   .arg(m.shortTermLoudness() - offset)
                                   .arg(ref.shortTerm[k])));
        }
        // 8 s give 80 chunks, of which 76 are compared. The check keeps a short report or a short
        // read from passing with little tested.
        QVERIFY(compared > 60);
    }
};

ORVIX_TEST_MAIN_APP(TestLoudnessMeter, QCoreApplication)
#include "tst_LoudnessMeter.moc"
