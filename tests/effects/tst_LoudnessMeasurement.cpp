/*
 * Writes audio files into a temporary directory, measures them with measureFileLoudness() and
 * compares the result with ffmpeg, with other measurements or with fixed values. LoudnessReference
 * runs the external tools that generate the signals and supply the reference figures. A result
 * carries a valid flag beside its two levels, and -70 appears both for real silence and for a
 * failure, so the tests check the flag as well as the numbers. The last test needs no file: it
 * feeds numbers straight to loudnessGainFactor().
 */
#include "LoudnessReference.h"
#include "TestGuard.h"
#include "effects/LoudnessMeasurement.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>

// File loudness against ffmpeg's ebur128, the measured stretch, the invalid
// cases and the normalisation gain.
class TestLoudnessMeasurement : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and removed with its contents when the object is destroyed. File names
    // must therefore differ between tests unless reuse is intended.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, so without the tools even gainFactor(),
        // which needs none, does not run.
        if (!LoudnessReference::toolsPresent())
            QSKIP("sox and ffmpeg are needed");
        QVERIFY(m_dir.isValid());
    }

    void agreesWithFfmpeg_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("gainDb");
        QTest::newRow("48000 stereo wav") << 48000 << 2 << "wav" << -12.0;
        QTest::newRow("44100 stereo wav") << 44100 << 2 << "wav" << -6.0;
        QTest::newRow("48000 mono wav") << 48000 << 1 << "wav" << -12.0;
        QTest::newRow("44100 mono wav") << 44100 << 1 << "wav" << -3.0;
        QTest::newRow("44100 stereo flac") << 44100 << 2 << "flac" << -9.0;
    }
    // The duration given to measureFileLoudness() equals the one the signal is made with, so both
    // sides cover the same audio. Mono rows get no offset, so a mono channel has to be weighed
    // here as ffmpeg weighs it.
    void agreesWithFfmpeg()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(QString, suffix);
        QFETCH(double, gainDb);
        // The name holds rate, channels and suffix but not the gain; two rows differing in gain
        // alone would write to the same path.
        const QString path
            = m_dir.filePath(QStringLiteral("sig_%1_%2.%3").arg(rate).arg(channels).arg(suffix));
        QVERIFY(LoudnessReference::makeSignal(path, rate, channels, 12.0, gainDb));
        const LoudnessReference::Report ref
            = LoudnessReference::ebur128(path, path + QStringLiteral(".meta"));
        QVERIFY(ref.ok);

        const LoudnessMeasurement got = measureFileLoudness(path, 12.0, nullptr);
        QVERIFY(got.valid);
        QVERIFY2(std::fabs(got.lufsIntegrated - ref.integrated) < 0.1,
            qPrintable(QStringLiteral("I %1 vs %2").arg(got.lufsIntegrated).arg(ref.integrated)));
        QVERIFY2(std::fabs(got.truePeakDbtp - ref.truePeakDb) < 0.3,
            qPrintable(QStringLiteral("TP %1 vs %2").arg(got.truePeakDbtp).arg(ref.truePeakDb)));
    }

    void onlyTheGivenDurationIsMeasured()
    {
        // 4 s of a quiet tone, then a loud burst: measuring 4 s leaves it out.
        const QString quiet = m_dir.filePath(QStringLiteral("quiet.wav"));
        const QString loud = m_dir.filePath(QStringLiteral("loud.wav"));
        const QString both = m_dir.filePath(QStringLiteral("both.wav"));
        QVERIFY(LoudnessReference::run(QStringLiteral("sox"),
            { "-n", "-r", "48000", "-c", "2", "-b", "16", quiet, "synth", "4", "sine", "440",
                "gain", "-30" }));
        QVERIFY(LoudnessReference::run(QStringLiteral("sox"),
            { "-n", "-r", "48000", "-c", "2", "-b", "16", loud, "synth", "2", "sine", "440", "gain",
                "-3" }));
        // Given several inputs, sox joins them end to end, so the burst starts exactly at 4 s.
        QVERIFY(LoudnessReference::run(QStringLiteral("sox"), { quiet, loud, both }));
        const LoudnessMeasurement head = measureFileLoudness(both, 4.0, nullptr);
        const LoudnessMeasurement whole = measureFileLoudness(both, 6.0, nullptr);
        const LoudnessMeasurement ref = measureFileLoudness(quiet, 4.0, nullptr);
        QVERIFY(head.valid && whole.valid && ref.valid);
        QVERIFY(std::fabs(head.lufsIntegrated - ref.lufsIntegrated) < 0.05);
        // The sox tones are full scale before the gain, so the peaks lie near -30 and -3 dB. These
        // two limits tell whether the burst was read.
        QVERIFY(head.truePeakDbtp < -29.0);
        QVERIFY(whole.truePeakDbtp > -4.0);
        // The burst fills 2 s of 6, which puts even an ungated mean about 4.8 dB below it and some
        // 22 dB above the quiet tone. A margin of 10 is therefore ample.
        QVERIFY(whole.lufsIntegrated > head.lufsIntegrated + 10.0);
    }

    void silenceIsValidAtTheFloor()
    {
        const QString path = m_dir.filePath(QStringLiteral("silence.wav"));
        // -D turns off sox's dither, which could otherwise put low-level noise into the 16-bit
        // file and lift the result off the floor.
        QVERIFY(LoudnessReference::run(QStringLiteral("sox"),
            { "-D", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "trim", "0", "3" }));
        const LoudnessMeasurement m = measureFileLoudness(path, 3.0, nullptr);
        // The numbers match those of a failed measurement; valid is what tells silence from an
        // error.
        QVERIFY(m.valid);
        QCOMPARE(m.lufsIntegrated, -70.0);
        QCOMPARE(m.truePeakDbtp, -70.0);
    }

    void failuresGiveTheInvalidResult_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("duration");
        // "good" matches no branch in the test, so the row measures the proper tone and the
        // duration is the one thing wrong with it.
        QTest::newRow("zero duration") << "good" << 0.0;
        QTest::newRow("negative duration") << "good" << -1.0;
        QTest::newRow("missing file") << "missing" << 5.0;
        QTest::newRow("not audio") << "text" << 5.0;
        QTest::newRow("cancelled") << "cancel" << 5.0;
    }
    void failuresGiveTheInvalidResult()
    {
        QFETCH(QString, kind);
        QFETCH(double, duration);
        QString path = m_dir.filePath(QStringLiteral("tone.wav"));
        // The tone is made by the first row that gets here and reused by the rest.
        if (!QFile::exists(path))
            QVERIFY(LoudnessReference::makeSignal(path, 48000, 2, 5.0));
        std::atomic_bool cancel { false };
        if (kind == QLatin1String("missing")) {
            path = m_dir.filePath(QStringLiteral("nothing-here.wav"));
        } else if (kind == QLatin1String("text")) {
            path = m_dir.filePath(QStringLiteral("notes.mp3"));
            // Closed when this branch ends, so the text is on disk before the file is measured.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("this is not an audio file\n");
        } else if (kind == QLatin1String("cancel")) {
            // Set before the call, so this covers a measurement cancelled at its start, not one
            // stopped halfway.
            cancel = true;
        }
        const LoudnessMeasurement m = measureFileLoudness(path, duration, &cancel);
        QVERIFY(!m.valid);
        QCOMPARE(m.lufsIntegrated, -70.0);
        QCOMPARE(m.truePeakDbtp, -70.0);
    }

    void sourcesThatChangeShapeAreMeasured_data()
    {
        QTest::addColumn<int>("secondRate");
        QTest::addColumn<int>("secondChannels");
        QTest::newRow("stereo then mono") << 44100 << 1;
        QTest::newRow("44.1 kHz then 22.05 kHz mono") << 22050 << 1;
        QTest::newRow("mono then stereo 48 kHz") << 48000 << 2;
    }
    void sourcesThatChangeShapeAreMeasured()
    {
        // Two MP3s joined as "cat" joins them; the same tone level in both.
        QFETCH(int, secondRate);
        QFETCH(int, secondChannels);
        // The first part takes the opposite layout to the second: a stereo second part gets a mono
        // first part, and the other way round.
        const bool monoFirst = secondChannels == 2;
        const QString first = m_dir.filePath(QStringLiteral("first-%1.mp3").arg(monoFirst));
        const QString second = m_dir.filePath(
            QStringLiteral("second-%1-%2.mp3").arg(secondRate).arg(secondChannels));
        const QString joined = m_dir.filePath(
            QStringLiteral("joined-%1-%2.mp3").arg(secondRate).arg(secondChannels));
        // -y lets a later row overwrite the first part it shares with an earlier one, and -nostdin
        // keeps ffmpeg from waiting for input.
        auto encode = [](const QString &path, int rate, int channels) {
            return LoudnessReference::run(QStringLiteral("ffmpeg"),
                { "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                    QStringLiteral("sine=frequency=997:sample_rate=%1:duration=3").arg(rate), "-af",
                    "volume=-12dB", "-ac", QString::number(channels), "-c:a", "libmp3lame", path });
        };
        QVERIFY(encode(first, 44100, monoFirst ? 1 : 2));
        QVERIFY(encode(second, secondRate, secondChannels));
        {
            // The inner scope closes the joined file, and so flushes it, before it is measured.
            QFile out(joined);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const QString &part : { first, second }) {
                QFile in(part);
                QVERIFY(in.open(QIODevice::ReadOnly));
                out.write(in.readAll());
            }
        }
        const LoudnessMeasurement a = measureFileLoudness(first, 3.0, nullptr);
        const LoudnessMeasurement b = measureFileLoudness(second, 3.0, nullptr);
        const LoudnessMeasurement m = measureFileLoudness(joined, 6.0, nullptr);
        QVERIFY(a.valid && b.valid && m.valid);
        // A mean over both parts lies between the loudness of each one, so the limits come from
        // measuring them separately, with 1 LU of slack at either end.
        const double low = std::min(a.lufsIntegrated, b.lufsIntegrated) - 1.0;
        const double high = std::max(a.lufsIntegrated, b.lufsIntegrated) + 1.0;
        QVERIFY2(m.lufsIntegrated > low && m.lufsIntegrated < high,
            qPrintable(
                QStringLiteral("%1 not in %2..%3").arg(m.lufsIntegrated).arg(low).arg(high)));
        QVERIFY(std::isfinite(m.truePeakDbtp) && m.truePeakDbtp < 0.0);
    }

    void absurdSampleRatesAreInvalid_data()
    {
        QTest::addColumn<quint32>("rate");
        QTest::newRow("1 Hz") << quint32(1);
        QTest::newRow("4 MHz") << quint32(4000000);
    }
    void absurdSampleRatesAreInvalid()
    {
        // 80 KB of a tone under a header that claims the rate: no lufs=inf
        // (a silent gain), no gigabytes of resampled audio.
        QFETCH(quint32, rate);
        QByteArray data;
        for (int i = 0; i < 20000; ++i) {
            const auto v = qint16(8000.0 * std::sin(i * 0.7));
            // Low byte first, and the same sample twice, for left and right. 20000 frames of 4
            // bytes make the 80000 bytes of data.
            data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
            data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
        }
        // Writes the lowest byte first, as RIFF fields require.
        auto le = [](quint32 v, int bytes) {
            QByteArray b;
            for (int i = 0; i < bytes; ++i)
                b.append(char((v >> (8 * i)) & 0xff));
            return b;
        };
        // Apart from the rate the header is consistent: 36 plus the data size for RIFF, PCM, two
        // channels, 4 bytes per frame, 16 bits. The byte rate is derived from the claimed rate, so
        // the rate is the sole oddity.
        const QByteArray wav = "RIFF" + le(quint32(36 + data.size()), 4) + "WAVEfmt " + le(16, 4)
            + le(1, 2) + le(2, 2) + le(rate, 4) + le(rate * 4, 4) + le(4, 2) + le(16, 2) + "data"
            + le(quint32(data.size()), 4) + data;
        const QString path = m_dir.filePath(QStringLiteral("rate%1.wav").arg(rate));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav);
        f.close();
        // At 1 Hz the 20000 frames claim to last 20000 s, so this duration asks for all of them.
        const LoudnessMeasurement m = measureFileLoudness(path, 20000.0, nullptr);
        QVERIFY(!m.valid);
        QCOMPARE(m.lufsIntegrated, -70.0);
        QCOMPARE(m.truePeakDbtp, -70.0);
    }

    void gainFactor_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<double>("lufs");
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("expected");
        // The target of -14 asks for +6 dB, but a peak of -3 may rise by just 2 dB before it meets
        // the -1 ceiling.
        QTest::newRow("boost limited by the peak")
            << true << true << -20.0 << -3.0 << std::pow(10.0, 2.0 / 20.0);
        QTest::newRow("loud track attenuated")
            << true << true << -8.0 << -0.5 << std::pow(10.0, -6.0 / 20.0);
        // The target asks for +16 dB and the peak would allow 19, so the 6 dB limit decides.
        QTest::newRow("boost limited by max boost")
            << true << true << -30.0 << -20.0 << std::pow(10.0, 6.0 / 20.0);
        // The target asks for +2 dB, yet a peak of 0.5 has to come down 1.5 dB to reach -1. A
        // track below the target can thus be attenuated.
        QTest::newRow("peak over the ceiling of a quiet track")
            << true << true << -16.0 << 0.5 << std::pow(10.0, -1.5 / 20.0);
        // -70 stands for nothing measurable; taken as a real loudness it would ask for +56 dB, so
        // the factor stays 1.
        QTest::newRow("floor value") << true << true << -70.0 << -3.0 << 1.0;
        QTest::newRow("disabled") << false << true << -20.0 << -3.0 << 1.0;
        QTest::newRow("not measured") << true << false << -20.0 << -3.0 << 1.0;
    }
    void gainFactor()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, measured);
        QFETCH(double, lufs);
        QFETCH(double, peak);
        QFETCH(double, expected);
        const double g = loudnessGainFactor(enabled, -14.0, measured, lufs, peak, -1.0, 6.0);
        QVERIFY2(std::fabs(g - expected) < 1e-9, qPrintable(QString::number(g, 'g', 12)));
    }
};

ORVIX_TEST_MAIN_APP(TestLoudnessMeasurement, QCoreApplication)
#include "tst_LoudnessMeasurement.moc"
