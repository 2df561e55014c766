/*
 * Runs the analyzer as a background job that answers by signals, and as the blocking call
 * scanStartEnd, and holds peaks, durations and silence times against ffmpeg's view of the same
 * files. initTestCase makes the shared sound files in m_dir before the other tests run. A Recorder
 * hooked to an analyzer logs the signals in the order they arrive, which needs the event loop to
 * run. The tests near the end use that: they hold events back, or block a job on a pipe, and then
 * check that results of a cancelled, replaced or destroyed job are not delivered.
 */
#include "FifoFeeder.h"
#include "MediaProbe.h"
#include "SoundFixtures.h"
#include "TestGuard.h"

#include "library/WaveformAnalyzer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

// The waveform analyzer and the start/end scan on fixtures whose silences sox
// placed exactly, checked against ffmpeg's own decode and silencedetect.
class TestWaveformAnalyzer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void peaksMatchFfmpegDecode_data();
    void peaksMatchFfmpegDecode();
    void blocksAndBlockSizes_data();
    void blocksAndBlockSizes();
    void progressComesEveryTwoSecondsOfAudio();
    void containerWithoutDurationCompletesWithoutProgress();
    void silencesMatchSoxAndSilencedetect_data();
    void silencesMatchSoxAndSilencedetect();
    void detectionRules_data();
    void detectionRules();
    void detectionOffSendsNoSilenceSignals();
    void scanStopsWhenTheCallbackSaysSo();
    void filesThatDoNotDecodeFail_data();
    void filesThatDoNotDecodeFail();
    void framesThatChangeShapeAreAllAnalysed_data();
    void framesThatChangeShapeAreAllAnalysed();
    void manyChannelsWithoutAnOrderAreMixed();
    void secondStartDropsEverySignalOfTheFirst();
    void cancelDropsEverything_data();
    void cancelDropsEverything();
    void destroyingWhileTheJobDecodesIsClean();
    void destroyingWhileTheJobWaitsForInputIsClean();
    void olderJobEndingLateKeepsTheNewerJobsMark();

private:
    // Only builds the path; nothing is created, so it also serves for files that must not exist,
    // such as missing.wav.
    QString fixture(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

namespace {

// Everything one analysis sent, in order of arrival.
struct Recorder
{
    // The analyzer is the context object, so the lambdas run in its thread and the connections end
    // with it. They hold this, so a Recorder must not be copied or moved and must exist as long as
    // signals can still be delivered.
    explicit Recorder(WaveformAnalyzer *a)
    {
        QObject::connect(a, &WaveformAnalyzer::analysisComplete, a,
            [this](const QList<float> &lo, const QList<float> &hi, double d) {
                minPeaks = lo;
                maxPeaks = hi;
                duration = d;
                order << QStringLiteral("complete");
            });
        QObject::connect(a, &WaveformAnalyzer::analysisProgress, a, [this](float f) {
            progress << f;
            order << QStringLiteral("progress");
        });
        QObject::connect(a, &WaveformAnalyzer::analysisFailed, a, [this](const QString &e) {
            errors << e;
            order << QStringLiteral("failed");
        });
        QObject::connect(a, &WaveformAnalyzer::silenceStartDetected, a, [this](double s) {
            starts << s;
            order << QStringLiteral("start");
        });
        QObject::connect(a, &WaveformAnalyzer::silenceDetected, a, [this](double s, double e) {
            silences << qMakePair(s, e);
            order << QStringLiteral("silence");
        });
    }
    // A job ends with one of these two, so either one stops the wait; waiting for "complete" alone
    // would sit out the full timeout on a failing file.
    bool done() const { return order.contains("complete") || order.contains("failed"); }
    bool waitDone(int ms = 30000)
    {
        return QTest::qWaitFor([this] { return done(); }, ms);
    }

    QList<float> minPeaks, maxPeaks, progress;
    // -1 means that no result has come, since 0 is a real answer for a container without a
    // duration.
    double duration = -1;
    QStringList errors, order;
    QList<double> starts;
    QList<QPair<double, double>> silences;
};

// Keeps the GUI thread from delivering anything until the job has ended, so
// that all its posts are on their way.
bool waitIdleWithoutEvents(const WaveformAnalyzer &a, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    // Sleeps rather than calling QTest::qWait, which would process events and deliver the very
    // signals that are to stay queued. The busy mark therefore has to fall without the event
    // loop's help.
    while (a.isBusy() && t.elapsed() < ms)
        QThread::msleep(2);
    return !a.isBusy();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

void TestWaveformAnalyzer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    using SoundFixtures::sox;
    // Tone from 1.5 s to 4.5 s of 6.5 s; stereo with different tones, so the
    // mono mix is checked too.
    QVERIFY(sox({ "-n", "-r", "44100", "-c", "2", fixture("tone.wav"), "synth", "3", "sine", "440",
        "sine", "660", "pad", "1.5", "2" }));
    // FLAC is lossless, but Vorbis and MP3 alter the samples, which is why each file is later
    // compared with ffmpeg's decode of that same file and not with the WAV.
    QVERIFY(sox({ fixture("tone.wav"), fixture("tone.flac") }));
    QVERIFY(sox({ fixture("tone.wav"), fixture("tone.ogg") }));
    QVERIFY(SoundFixtures::lameMp3(fixture("tone.wav"), fixture("tone.mp3")));
    // Matroska written to a pipe has no duration.
    const MediaProbe::Result mka = MediaProbe::run("ffmpeg",
        { "-nostdin", "-v", "error", "-i", fixture("tone.wav"), "-c:a", "flac", "-f", "matroska",
            "-" });
    QCOMPARE(mka.exitCode, 0);
    QFile out(fixture("nodur.mka"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(mka.output);
    out.close();
    // Makes sure that the fixture really lacks a duration, on which the test without progress
    // depends.
    QCOMPARE(SoundFixtures::formatDuration(fixture("nodur.mka")), -1.0);

    // 1000 samples for the block rules.
    QVERIFY(sox(
        { "-n", "-r", "8000", "-c", "1", fixture("s1000.wav"), "synth", "0.125", "sine", "300" }));
    // A tone of 0.3 around an offset of 0.5 runs from 0.2 to 0.8 and so has no negative sample.
    QVERIFY(sox({ "-n", "-r", "8000", "-c", "1", fixture("positive.wav"), "synth", "0.125", "sine",
        "300", "vol", "0.3", "dcshift", "0.5" }));
    QVERIFY(sox({ "-n", "-r", "8000", "-c", "1", fixture("silent.wav"), "synth", "0.125", "sine",
        "300", "vol", "0" }));
    // Never above -50 dBFS.
    QVERIFY(sox({ "-n", "-r", "44100", "-c", "1", fixture("quiet.wav"), "synth", "3", "sine", "440",
        "vol", "0.001" }));
    // Sound from 0.5 to 1.5 s, then silence to 3 s, then sound to 4 s.
    QVERIFY(sox({ "-n", "-r", "44100", "-c", "1", fixture("head.wav"), "synth", "1", "sine", "440",
        "pad", "0.5", "1.5" }));
    QVERIFY(
        sox({ "-n", "-r", "44100", "-c", "1", fixture("tail.wav"), "synth", "1", "sine", "440" }));
    // sox joins several inputs end to end: head.wav is 0.5 + 1 + 1.5 = 3 s, and the tone of
    // tail.wav brings long.wav to 4 s.
    QVERIFY(sox({ fixture("head.wav"), fixture("tail.wav"), fixture("long.wav") }));
    // Sound within the first and the last millisecond.
    QVERIFY(sox({ "-n", "-r", "44100", "-c", "1", fixture("edges.wav"), "synth", "2", "sine", "440",
        "pad", "0.0005", "0.0005" }));
    // Joined MP3s as "cat" makes them, as a stream that changes programme sends them.
    struct Part
    {
        const char *name;
        int rate;
        int channels;
    };
    // The parts differ in channel count, in rate or in both, so each pair joined below changes one
    // or both of these in mid-stream.
    const Part parts[] = { { "p-stereo44.wav", 44100, 2 }, { "p-mono44.wav", 44100, 1 },
        { "p-mono22.wav", 22050, 1 }, { "p-stereo48.wav", 48000, 2 } };
    for (const Part &p : parts) {
        QVERIFY(sox({ "-n", "-r", QString::number(p.rate), "-c", QString::number(p.channels),
            fixture(p.name), "synth", "2", "sine", "440", "vol", "0.5" }));
        QString mp3 = fixture(p.name);
        mp3.replace(".wav", ".mp3");
        QVERIFY(SoundFixtures::lameMp3(fixture(p.name), mp3));
    }
    // Appends the raw bytes without coding them again, so the second file's frames keep their own
    // rate and channel count.
    auto join = [this](const QStringList &names, const QString &to) {
        QByteArray all;
        for (const QString &n : names)
            all += readAll(fixture(n));
        QFile f(fixture(to));
        return f.open(QIODevice::WriteOnly) && f.write(all) == all.size();
    };
    QVERIFY(join({ "p-stereo44.mp3", "p-mono44.mp3" }, "stereo-then-mono.mp3"));
    QVERIFY(join({ "p-stereo44.mp3", "p-mono22.mp3" }, "rate-change.mp3"));
    QVERIFY(join({ "p-mono22.mp3", "p-stereo48.mp3" }, "mono-then-stereo.mp3"));

    QFile text(fixture("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not audio at all\n");
    text.close();
    // A picture is something FFmpeg can open, with a stream that is not audio, so it gets a
    // different error from the text file.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(fixture("picture.png")));
}

void TestWaveformAnalyzer::peaksMatchFfmpegDecode_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("wav") << "tone.wav";
    QTest::newRow("flac") << "tone.flac";
    QTest::newRow("mp3") << "tone.mp3";
    QTest::newRow("ogg") << "tone.ogg";
}

void TestWaveformAnalyzer::peaksMatchFfmpegDecode()
{
    QFETCH(QString, file);
    // The reference is cut into the same 512-sample blocks, so peak i covers the same samples on
    // both sides, and a lost or doubled sample shows up in the blocks after it.
    const auto reference = SoundFixtures::ffmpegMono(fixture(file));
    QVERIFY(reference);
    QList<float> refMin, refMax;
    SoundFixtures::blockPeaks(*reference, 512, &refMin, &refMax);

    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture(file), 512);
    QVERIFY(rec.waitDone());
    QVERIFY2(rec.errors.isEmpty(), qPrintable(rec.errors.join(", ")));
    QCOMPARE(rec.minPeaks.size(), refMin.size());
    QCOMPARE(rec.maxPeaks.size(), refMax.size());
    for (qsizetype i = 0; i < refMin.size(); ++i) {
        // 1e-4 is about three steps of a 16-bit sample (1 / 32768 each), which leaves room for
        // rounding in conversion and mixing.
        if (std::fabs(rec.minPeaks[i] - refMin[i]) > 1e-4f
            || std::fabs(rec.maxPeaks[i] - refMax[i]) > 1e-4f)
            QFAIL(qPrintable(QStringLiteral("peak %1: %2/%3, ffmpeg %4/%5")
                                 .arg(i)
                                 .arg(rec.minPeaks[i])
                                 .arg(rec.maxPeaks[i])
                                 .arg(refMin[i])
                                 .arg(refMax[i])));
    }
    // The container's duration, as ffprobe prints it (microseconds).
    QVERIFY(std::fabs(rec.duration - SoundFixtures::formatDuration(fixture(file))) < 2e-6);
    QVERIFY(!analyzer.isBusy());
}

void TestWaveformAnalyzer::blocksAndBlockSizes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("samplesPerPeak");
    QTest::addColumn<int>("peaks");
    // 512 + 488 samples: the partial block gets its own peak instead of being dropped.
    QTest::newRow("1000 samples by 512: a full and a partial block") << "s1000.wav" << 512 << 2;
    // Sizes below 1 count as 1, so 1000 samples give 1000 peaks.
    QTest::newRow("block size 0: a peak per sample") << "s1000.wav" << 0 << 1000;
    QTest::newRow("negative block size: a peak per sample") << "s1000.wav" << -3 << 1000;
    QTest::newRow("only positive samples") << "positive.wav" << 100 << 10;
    QTest::newRow("silence") << "silent.wav" << 100 << 10;
}

void TestWaveformAnalyzer::blocksAndBlockSizes()
{
    QFETCH(QString, file);
    QFETCH(int, samplesPerPeak);
    QFETCH(int, peaks);
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture(file), samplesPerPeak);
    QVERIFY(rec.waitDone());
    QCOMPARE(rec.minPeaks.size(), peaks);
    QCOMPARE(rec.maxPeaks.size(), peaks);
    const auto reference = SoundFixtures::ffmpegMono(fixture(file));
    QVERIFY(reference);
    QList<float> refMin, refMax;
    SoundFixtures::blockPeaks(*reference, std::max(samplesPerPeak, 1), &refMin, &refMax);
    for (int i = 0; i < peaks; ++i) {
        // Both extremes start at 0.
        QVERIFY(rec.minPeaks[i] <= 0.0f && rec.maxPeaks[i] >= 0.0f);
        QVERIFY(std::fabs(rec.minPeaks[i] - refMin[i]) < 1e-4f);
        QVERIFY(std::fabs(rec.maxPeaks[i] - refMax[i]) < 1e-4f);
    }
    // All samples are above 0, so the minimum keeps its starting value and must be exactly 0.
    if (file == "positive.wav")
        QCOMPARE(rec.minPeaks, QList<float>(peaks, 0.0f));
    if (file == "silent.wav") {
        QCOMPARE(rec.minPeaks, QList<float>(peaks, 0.0f));
        QCOMPARE(rec.maxPeaks, QList<float>(peaks, 0.0f));
    }
}

void TestWaveformAnalyzer::progressComesEveryTwoSecondsOfAudio()
{
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture("tone.wav"), 512);
    QVERIFY(rec.waitDone());
    // 6.5 s: after 2, 4 and 6 s of audio, each within one packet of the mark.
    QCOMPARE(rec.progress.size(), 3);
    for (int k = 0; k < 3; ++k) {
        // The marks are 2 / 6.5 = 0.308, then 0.615 and 0.923. A report comes with the packet that
        // crosses the mark, so it may lie a little above but not below; 0.05 is 0.325 s of audio.
        const double mark = 2.0 * (k + 1) / 6.5;
        QVERIFY2(rec.progress[k] >= mark - 1e-6 && rec.progress[k] < mark + 0.05,
            qPrintable(QString::number(rec.progress[k])));
    }
    QCOMPARE(rec.order.last(), QStringLiteral("complete"));
}

void TestWaveformAnalyzer::containerWithoutDurationCompletesWithoutProgress()
{
    const auto reference = SoundFixtures::ffmpegMono(fixture("nodur.mka"));
    QVERIFY(reference);
    QList<float> refMin, refMax;
    SoundFixtures::blockPeaks(*reference, 512, &refMin, &refMax);
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture("nodur.mka"), 512);
    QVERIFY(rec.waitDone());
    // Progress is a share of the duration; with none there is nothing to divide by, so no progress
    // is sent and the duration is reported as 0.
    QCOMPARE(rec.duration, 0.0);
    QVERIFY(rec.progress.isEmpty());
    QCOMPARE(rec.minPeaks.size(), refMin.size());
    QCOMPARE(rec.maxPeaks.size(), refMax.size());
}

void TestWaveformAnalyzer::silencesMatchSoxAndSilencedetect_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("wav") << "tone.wav";
    QTest::newRow("flac") << "tone.flac";
    QTest::newRow("mp3") << "tone.mp3";
    QTest::newRow("ogg") << "tone.ogg";
}

void TestWaveformAnalyzer::silencesMatchSoxAndSilencedetect()
{
    QFETCH(QString, file);
    // Lossy coding spreads a little noise around the tone's edges; -40 dBFS
    // stays above it.
    const double thresholdDb = -40.0;
    const auto heard = SoundFixtures::silenceDetect(fixture(file), thresholdDb);
    QVERIFY(heard);

    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    // The overload with a duration and a threshold switches the silence detection on; 6.5 s covers
    // the whole file, so the trailing silence is inside the window.
    analyzer.start(fixture(file), 6.5, thresholdDb, 512);
    QVERIFY(rec.waitDone());
    QCOMPARE(rec.starts.size(), 1);
    QCOMPARE(rec.silences.size(), 1);
    // Start as soon as known, the pair at the end, then the peaks.
    const qsizetype start = rec.order.indexOf("start");
    const qsizetype silence = rec.order.indexOf("silence");
    QVERIFY(start < silence);
    QCOMPARE(silence, rec.order.size() - 2);
    QCOMPARE(rec.order.last(), QStringLiteral("complete"));
    QCOMPARE(rec.starts[0], rec.silences[0].first);

    // The blocking scan is a second way to the same pair and has to give the same two times as the
    // job.
    const auto scanned = WaveformAnalyzer::scanStartEnd(fixture(file), 6.5, thresholdDb);
    QVERIFY(scanned);
    QCOMPARE(scanned->startEnd, rec.silences[0].first);
    QCOMPARE(scanned->endStart, rec.silences[0].second);

    const QString got = QStringLiteral("%1..%2, silencedetect %3..%4")
                            .arg(scanned->startEnd, 0, 'f', 5)
                            .arg(scanned->endStart, 0, 'f', 5)
                            .arg(heard->soundStart, 0, 'f', 5)
                            .arg(heard->soundEnd, 0, 'f', 5);
    // As sox built them, and as silencedetect hears them.
    QVERIFY2(std::fabs(scanned->startEnd - 1.5) < 0.001, qPrintable(got));
    // The sound ends at 1.5 + 3 = 4.5 s; the tolerance of 1 ms is about 44 samples at 44.1 kHz.
    QVERIFY2(std::fabs(scanned->endStart - 4.5) < 0.001, qPrintable(got));
    QVERIFY2(std::fabs(scanned->startEnd - heard->soundStart) < 0.001, qPrintable(got));
    QVERIFY2(std::fabs(scanned->endStart - heard->soundEnd) < 0.001, qPrintable(got));
}

void TestWaveformAnalyzer::detectionRules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("duration");
    QTest::addColumn<double>("startEnd");
    QTest::addColumn<double>("endStart");
    QTest::addColumn<int>("startSignals");
    // The window of 3 s fills up, which decides the start at 0 and sends one start signal though
    // nothing was loud.
    QTest::newRow("never above the threshold: not trimmed")
        << "quiet.wav" << 3.0 << 0.0 << 3.0 << 1;
    // Only 3 of the 5 s arrive, so the window does not fill, the start stays undecided and its
    // signal is not sent. The pair 0 and 5 still comes at the end.
    QTest::newRow("never above, file shorter than the duration: start never decided")
        << "quiet.wav" << 5.0 << 0.0 << 5.0 << 0;
    // The window ends at 2.5 s, before the second sound at 3 s, so the end is that of the first
    // sound.
    QTest::newRow("audio past the duration is not examined")
        << "long.wav" << 2.5 << 0.5 << 1.5 << 1;
    QTest::newRow("the whole file") << "long.wav" << 4.0 << 0.5 << 4.0 << 1;
    // The file lasts 0.0005 + 2 + 0.0005 = 2.001 s. Each silence is shorter than 1 ms and counts
    // as none, so both times land on the file's edges.
    QTest::newRow("within a millisecond of either end")
        << "edges.wav" << 2.001 << 0.0 << 2.001 << 1;
}

void TestWaveformAnalyzer::detectionRules()
{
    QFETCH(QString, file);
    QFETCH(double, duration);
    QFETCH(double, startEnd);
    QFETCH(double, endStart);
    QFETCH(int, startSignals);
    // quiet.wav peaks at 0.001, which is -60 dBFS, 10 dB under this.
    const double thresholdDb = -50.0;
    const auto scanned = WaveformAnalyzer::scanStartEnd(fixture(file), duration, thresholdDb);
    QVERIFY(scanned);
    QVERIFY2(std::fabs(scanned->startEnd - startEnd) < 0.001,
        qPrintable(QString::number(scanned->startEnd, 'f', 6)));
    QVERIFY2(std::fabs(scanned->endStart - endStart) < 0.001,
        qPrintable(QString::number(scanned->endStart, 'f', 6)));
    // Where the expected time is an edge, being within 1 ms is not enough: the value has to be the
    // edge itself, so that nothing is trimmed.
    if (startEnd == 0.0)
        QCOMPARE(scanned->startEnd, 0.0);
    if (endStart == duration)
        QCOMPARE(scanned->endStart, duration);

    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture(file), duration, thresholdDb, 512);
    QVERIFY(rec.waitDone());
    QCOMPARE(rec.starts.size(), startSignals);
    QCOMPARE(rec.silences.size(), 1);
    QCOMPARE(rec.silences[0].first, scanned->startEnd);
    QCOMPARE(rec.silences[0].second, scanned->endStart);
}

void TestWaveformAnalyzer::detectionOffSendsNoSilenceSignals()
{
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    // tone.wav has silence at both ends, so the missing signals come from the empty request and
    // not from the sound.
    analyzer.start(fixture("tone.wav"), 512, WaveformAnalyzer::SilenceRequest {});
    QVERIFY(rec.waitDone());
    QVERIFY(rec.starts.isEmpty());
    QVERIFY(rec.silences.isEmpty());

    // No duration: the file is not even opened.
    const auto none = WaveformAnalyzer::scanStartEnd(fixture("missing.wav"), 0.0, -50.0);
    QVERIFY(none);
    QCOMPARE(none->startEnd, 0.0);
    QCOMPARE(none->endStart, 0.0);
}

void TestWaveformAnalyzer::scanStopsWhenTheCallbackSaysSo()
{
    QList<double> seen;
    const auto stopped
        = WaveformAnalyzer::scanStartEnd(fixture("tone.wav"), 6.5, -50.0, [&seen](double f) {
              seen << f;
              return f < 0.3;
          });
    // A scan that is stopped gives no value rather than a partial pair. The upper bound of 0.5
    // shows that it ended soon after the callback first refused, at 0.3 or above.
    QVERIFY(!stopped);
    QVERIFY(!seen.isEmpty() && seen.last() >= 0.3 && seen.last() < 0.5);
    for (qsizetype i = 1; i < seen.size(); ++i)
        QVERIFY(seen[i] >= seen[i - 1]);

    seen.clear();
    const auto whole
        = WaveformAnalyzer::scanStartEnd(fixture("long.wav"), 2.0, -50.0, [&seen](double f) {
              seen << f;
              return true;
          });
    QVERIFY(whole);
    // The window fills at 2 s; the rest of the file is decoded but not examined.
    QCOMPARE(seen.last(), 1.0);
    // The sound that begins at 3 s lies past the 2 s window, so the last loud sample is the one
    // just before 1.5 s.
    QCOMPARE(whole->endStart, 1.5);
}

void TestWaveformAnalyzer::filesThatDoNotDecodeFail_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    // An empty error stands for the open failure, whose text ends in the full path and is put
    // together in the test.
    QTest::newRow("missing") << "missing.wav" << QString();
    QTest::newRow("text") << "notes.txt" << QString();
    QTest::newRow("picture") << "picture.png"
                             << "No audio stream found";
}

void TestWaveformAnalyzer::filesThatDoNotDecodeFail()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    if (error.isEmpty())
        error = QStringLiteral("Could not open file: ") + fixture(file);
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture(file), 512);
    QVERIFY(rec.waitDone());
    // The failure has to be the first and only signal: no progress, silence or peaks come before
    // it.
    QCOMPARE(rec.order, QStringList { "failed" });
    QCOMPARE(rec.errors, QStringList { error });
    QVERIFY(!WaveformAnalyzer::scanStartEnd(fixture(file), 3.0, -50.0));
}

void TestWaveformAnalyzer::framesThatChangeShapeAreAllAnalysed_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("stereo then mono") << "stereo-then-mono.mp3";
    QTest::newRow("44.1 kHz then 22.05 kHz") << "rate-change.mp3";
    QTest::newRow("mono 22.05 kHz then stereo 48 kHz") << "mono-then-stereo.mp3";
}

void TestWaveformAnalyzer::framesThatChangeShapeAreAllAnalysed()
{
    QFETCH(QString, file);
    const auto reference = SoundFixtures::ffmpegMono(fixture(file));
    QVERIFY(reference);
    QList<float> refMin, refMax;
    SoundFixtures::blockPeaks(*reference, 512, &refMin, &refMax);

    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    // 60 s is far more than the 4 s of sound, so the window does not cut off the second part.
    analyzer.start(fixture(file), 60.0, -30.0, 512);
    QVERIFY(rec.waitDone());
    QVERIFY(rec.errors.isEmpty());
    // Both parts, the second at the first part's rate, as ffmpeg gives them.
    QCOMPARE(rec.minPeaks.size(), refMin.size());
    for (qsizetype i = 0; i < refMin.size(); ++i) {
        QVERIFY(std::fabs(rec.minPeaks[i] - refMin[i]) < 1e-4f);
        QVERIFY(std::fabs(rec.maxPeaks[i] - refMax[i]) < 1e-4f);
    }
    QCOMPARE(rec.silences.size(), 1);
    QVERIFY(rec.silences[0].first < 0.01);
    // Two parts of 2 s end at about 4 s, with room for the padding that MP3 coding adds. If the
    // second part of rate-change.mp3 were counted without resampling, its 44100 samples would pass
    // for 1 s at 44.1 kHz and the end would fall near 3 s.
    QVERIFY(std::fabs(rec.silences[0].second - 4.0) < 0.15);
}

void TestWaveformAnalyzer::manyChannelsWithoutAnOrderAreMixed()
{
    // FFmpeg has no mono mix for 64 channels without an order (ffmpeg -ac 1
    // refuses the file); the mix is their mean.
    QVERIFY(SoundFixtures::sox({ "-n", "-r", "48000", "-c", "64", "-b", "16", fixture("ch64.wav"),
        "synth", "1", "sine", "440", "vol", "0.5", "pad", "0.25", "0" }));
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture("ch64.wav"), 1.25, -30.0, 512);
    QVERIFY(rec.waitDone());
    QVERIFY2(rec.errors.isEmpty(), qPrintable(rec.errors.join(", ")));
    // 1.25 s at 48 kHz is 60000 samples: 117 full blocks and one of 96, so 118 peaks.
    QCOMPARE(rec.minPeaks.size(), (60000 + 511) / 512);
    // The 64 channels carry the same tone at 0.5, so their mean stays at 0.5, whereas a plain sum
    // would reach 32.
    const float top = *std::max_element(rec.maxPeaks.begin(), rec.maxPeaks.end());
    QVERIFY2(top > 0.45f && top < 0.55f, qPrintable(QString::number(top)));
    QCOMPARE(rec.silences.size(), 1);
    QVERIFY(std::fabs(rec.silences[0].first - 0.25) < 0.001);
    const auto scanned = WaveformAnalyzer::scanStartEnd(fixture("ch64.wav"), 1.25, -30.0);
    QVERIFY(scanned);
    QCOMPARE(scanned->startEnd, rec.silences[0].first);
}

void TestWaveformAnalyzer::secondStartDropsEverySignalOfTheFirst()
{
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    // The first job ends while nothing is delivered: progress, silences and
    // peaks are all on their way when the second starts.
    analyzer.start(fixture("tone.wav"), 6.5, -50.0, 512);
    QVERIFY(waitIdleWithoutEvents(analyzer));
    analyzer.start(fixture("s1000.wav"), 512);
    QVERIFY(rec.waitDone());
    // The result is in, but a late signal of the first job could still follow; this gives it time
    // to show up in the log.
    QTest::qWait(50);
    // The second file lasts 0.125 s, too short for a progress report, and detection is off, so one
    // entry is all that it may send.
    QCOMPARE(rec.order, QStringList { "complete" });
    // Two peaks (512 + 488 samples) can only be those of s1000.wav; tone.wav would give 560.
    QCOMPARE(rec.minPeaks.size(), 2);
}

void TestWaveformAnalyzer::cancelDropsEverything_data()
{
    QTest::addColumn<QString>("file");
    // Both kinds of ending leave signals queued: results in one case, an error in the other.
    QTest::newRow("finished job") << "tone.wav";
    QTest::newRow("failed job") << "missing.wav";
}

void TestWaveformAnalyzer::cancelDropsEverything()
{
    QFETCH(QString, file);
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(fixture(file), 6.5, -50.0, 512);
    QVERIFY(waitIdleWithoutEvents(analyzer));
    // The job is over, so there is nothing left to stop; what cancel has to do here is disown the
    // signals that are already queued.
    analyzer.cancel();
    QTest::qWait(100);
    QVERIFY2(rec.order.isEmpty(), qPrintable(rec.order.join(", ")));
}

void TestWaveformAnalyzer::destroyingWhileTheJobDecodesIsClean()
{
    // Destroyed at once and after a moment, with the decode under way.
    for (int delayMs : { 0, 5, 20 }) {
        auto analyzer = std::make_unique<WaveformAnalyzer>();
        Recorder rec(analyzer.get());
        analyzer->start(fixture("tone.wav"), 6.5, -50.0, 64);
        // msleep delivers no events, so the analyzer goes away before anything it sent could
        // arrive.
        QThread::msleep(delayMs);
        QElapsedTimer t;
        t.start();
        analyzer.reset();
        QVERIFY(t.elapsed() < 1000);
        QTest::qWait(20);
        QVERIFY(rec.order.isEmpty());
    }
}

void TestWaveformAnalyzer::destroyingWhileTheJobWaitsForInputIsClean()
{
    // The job outlives its analyzer: it waits for input past the destructor's
    // bounded wait, then decodes, and must touch nothing of the analyzer.
    FifoFeeder pipe(fixture("slow.wav"));
    QVERIFY(pipe.isValid());
    // Declared outside the inner block, so it can still be read after the analyzer and the
    // receiver are gone.
    int arrived = 0;
    {
        auto analyzer = std::make_unique<WaveformAnalyzer>();
        QObject receiver;
        connect(analyzer.get(), &WaveformAnalyzer::analysisComplete, &receiver,
            [&arrived] { ++arrived; });
        connect(analyzer.get(), &WaveformAnalyzer::analysisFailed, &receiver,
            [&arrived] { ++arrived; });
        analyzer->start(pipe.path(), 6.5, -50.0, 512);
        // Once a reader is on the pipe, the job has the file open and is blocked, because nothing
        // has been written yet.
        QVERIFY(pipe.waitForReaders(1, 10000));
        QElapsedTimer t;
        t.start();
        analyzer.reset();
        // The bounded wait, not the job's end.
        QVERIFY(t.elapsed() >= 400 && t.elapsed() < 2000);
        // The job still holds the pipe, so the destructor stopped waiting without having ended it.
        QCOMPARE(pipe.readerCount(), 1);
    }
    // A valid WAV file now lets the orphaned job go on to decode, with no analyzer behind it.
    pipe.feedAndClose(readAll(fixture("tone.wav")));
    // The reader count drops to 0 when the job closes the file, which stands in for isBusy now
    // that there is no analyzer to ask.
    QVERIFY(QTest::qWaitFor([&pipe] { return pipe.readerCount() == 0; }, 10000));
    QTest::qWait(50);
    QCOMPARE(arrived, 0);
}

void TestWaveformAnalyzer::olderJobEndingLateKeepsTheNewerJobsMark()
{
    FifoFeeder first(fixture("first.wav"));
    FifoFeeder second(fixture("second.wav"));
    QVERIFY(first.isValid() && second.isValid());
    WaveformAnalyzer analyzer;
    Recorder rec(&analyzer);
    analyzer.start(first.path(), 512);
    QVERIFY(first.waitForReaders(1, 10000));
    // The first job does not end within the bounded wait; the second starts anyway.
    analyzer.start(second.path(), 512);
    QVERIFY(second.waitForReaders(1, 10000));
    // End of input without a single byte makes the first job fail and end, while the second one
    // stays blocked on its own pipe.
    first.close();
    QVERIFY(QTest::qWaitFor([&first] { return first.readerCount() == 0; }, 10000));
    QTest::qWait(20);
    // The first job's end left the second one's mark alone.
    QVERIFY(analyzer.isBusy());
    QElapsedTimer t;
    t.start();
    // cancel has a bounded wait too, and uses it up here because the second job cannot end while
    // its pipe stays silent.
    analyzer.cancel();
    QVERIFY(t.elapsed() >= 400);
    second.close();
    QVERIFY(QTest::qWaitFor([&analyzer] { return !analyzer.isBusy(); }, 10000));
    QTest::qWait(20);
    // Neither job got any sound, and one was replaced and the other cancelled, so no error of
    // either may show up.
    QVERIFY2(rec.order.isEmpty(), qPrintable(rec.order.join(", ")));
}

ORVIX_TEST_MAIN_APP(TestWaveformAnalyzer, QCoreApplication)
#include "tst_WaveformAnalyzer.moc"
