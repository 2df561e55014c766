#include "LinkOutputAnalyzer.h"
#include "MessageCapture.h"
#include "SoundFixtures.h"
#include "StretchedClockSender.h"
#include "TestGuard.h"

#include "sources/APSrtSourceNode.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <limits>
#include <vector>

// The link audio source: encoded byte streams as a sender's encoder writes
// them, fed in random chunk sizes, decoded to the graph's format; the probe
// thresholds, retries, pre-buffering, underruns and the queue bound.
class TestAPSrtSourceNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesFedStream_data();
    void decodesFedStream();
    void probeThresholds_data();
    void probeThresholds();
    void refusedInputRetriesAfterFortyTicks();
    void stopDropsEverythingAndHints();
    void underrunIsSilenceThenResumes();
    void queueIsBounded();
    void timerRunsOnlyWhileActive();
    void parkedWithoutDecodingUntilStarted();
    void streamThatChangesShapeKeepsPlaying();
    void absurdSampleRateIsRefused();
    void samplesThatAreNotNumbersPlayAsSilence();
    void followsTheSendersClock_data();
    void followsTheSendersClock();
    void burstFarAboveTheLatencyIsSkippedOnce();

private:
    QByteArray encoded(const QString &name) const;
    // Feeds chunks of 1..maxChunk bytes per tick; returns the left channel of
    // every block once playback started, and when it started.
    static std::vector<float> run(APSrtSourceNode &node, const QByteArray &bytes, int ticks,
        int maxChunk, qint64 *silentMsAfterReady = nullptr);
    // Share of the signal's energy at one frequency (Goertzel).
    static double toneShare(const std::vector<float> &samples, double hz, int rate);

    QTemporaryDir m_dir;
};

QByteArray TestAPSrtSourceNode::encoded(const QString &name) const
{
    QFile f(m_dir.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestAPSrtSourceNode::initTestCase()
{
    QVERIFY(m_dir.isValid());
    struct Enc
    {
        const char *name;
        QStringList args;
    };
    const Enc encs[] = {
        { "link.aac", { "-c:a", "aac", "-b:a", "128k", "-f", "adts" } },
        { "link.mp3", { "-c:a", "libmp3lame", "-b:a", "128k", "-f", "mp3" } },
        // Pages and metadata as a streaming encoder writes them: short pages,
        // no padding blocks.
        { "link.ogg",
            { "-c:a", "libvorbis", "-q:a", "4", "-page_duration", "100000", "-f", "ogg" } },
        { "link.opus",
            { "-c:a", "libopus", "-b:a", "96k", "-page_duration", "100000", "-f", "ogg" } },
        { "link.wav", { "-c:a", "pcm_s16le", "-f", "wav" } },
    };
    for (const Enc &e : encs) {
        QProcess p;
        p.setStandardErrorFile(QProcess::nullDevice());
        // A tone with a little noise, so that the codecs spend bytes as on music.
        QStringList args { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            "aevalsrc=0.4*sin(2*PI*440*t)+0.03*(random(0)-0.5):s=44100:d=5", "-ac", "2" };
        args << e.args << m_dir.filePath(e.name);
        p.start("ffmpeg", args);
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, e.name);
    }
    // The sender's programme switches to mono at half the rate.
    {
        QProcess p;
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start("ffmpeg",
            { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                "aevalsrc=0.4*sin(2*PI*440*t):s=22050:d=4", "-ac", "1", "-c:a", "libmp3lame",
                "-b:a", "64k", "-f", "mp3", m_dir.filePath("link-mono22.mp3") });
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
    }
    QProcess flac;
    flac.setStandardErrorFile(QProcess::nullDevice());
    flac.start("flac",
        { "-s", "-f", "--no-padding", "--no-seektable", "-o", m_dir.filePath("link.flac"),
            m_dir.filePath("link.wav") });
    QVERIFY(flac.waitForFinished(30000));
    QCOMPARE(flac.exitCode(), 0);
}

std::vector<float> TestAPSrtSourceNode::run(APSrtSourceNode &node, const QByteArray &bytes,
    int ticks, int maxChunk, qint64 *silentMsAfterReady)
{
    QRandomGenerator rng(1234);
    std::vector<float> out;
    qsizetype fed = 0;
    QElapsedTimer sinceReady;
    bool playing = false;
    QObject context;
    QObject::connect(
        &node, &APSrtSourceNode::decodingStartedSignal, &context, [&] { sinceReady.start(); });
    const float *left = node.getOutputPort(0)->channelBuffers[0];
    const int n = node.getNodeParams().outFrameCount;
    for (int t = 0; t < ticks; ++t) {
        if (fed < bytes.size()) {
            const int chunk = int(rng.bounded(1, maxChunk + 1));
            node.feed(bytes.mid(fed, chunk));
            fed += chunk;
        }
        node.timerSlot();
        bool any = false;
        for (int i = 0; i < n && !any; ++i)
            any = left[i] != 0.0f;
        if (any && !playing) {
            playing = true;
            if (silentMsAfterReady)
                *silentMsAfterReady = sinceReady.isValid() ? sinceReady.elapsed() : -1;
        }
        if (playing)
            out.insert(out.end(), left, left + n);
        QThread::msleep(10);
    }
    return out;
}

double TestAPSrtSourceNode::toneShare(const std::vector<float> &samples, double hz, int rate)
{
    if (samples.empty())
        return 0.0;
    const double w = 2.0 * M_PI * hz / rate;
    const double coeff = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0, energy = 0.0;
    for (float x : samples) {
        const double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
        energy += double(x) * x;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    // A pure tone of N samples gives power = energy * N / 2.
    return energy > 0.0 ? power / (energy * double(samples.size()) / 2.0) : 0.0;
}

void TestAPSrtSourceNode::decodesFedStream_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("decoder");
    QTest::newRow("adts, hinted") << "link.aac"
                                  << "aac"
                                  << "aac";
    QTest::newRow("adts, probed") << "link.aac"
                                  << "unknown"
                                  << "aac";
    QTest::newRow("mp3, hinted") << "link.mp3"
                                 << "mp3"
                                 << "mp3float";
    QTest::newRow("mp3, probed") << "link.mp3" << QString() << "mp3float";
    QTest::newRow("vorbis, hinted") << "link.ogg"
                                    << "vorbis"
                                    << "vorbis";
    QTest::newRow("opus, hinted") << "link.opus"
                                  << "opus"
                                  << "opus";
    QTest::newRow("opus, probed") << "link.opus" << QString() << "opus";
    QTest::newRow("flac, hinted") << "link.flac"
                                  << "flac"
                                  << "flac";
    QTest::newRow("flac, wrong hint falls back") << "link.flac"
                                                 << "mp3"
                                                 << "flac";
}

void TestAPSrtSourceNode::decodesFedStream()
{
    QFETCH(QString, file);
    QFETCH(QString, hint);
    QFETCH(QString, decoder);
    const QByteArray bytes = encoded(file);
    QVERIFY(bytes.size() > 10000);
    APSrtSourceNode node(48000, 2, 0.05f);
    QSignalSpy started(&node, &APSrtSourceNode::decodingStartedSignal);
    if (!hint.isEmpty())
        node.setCodecHints(hint, 44100, 2);
    node.startDecoding();
    QVERIFY(node.isDecoding());
    qint64 silentMs = 0;
    // Fed faster than played, in chunks of up to 12000 bytes; 110 ticks leave
    // room for one failed probe and its 40-tick retry wait.
    const std::vector<float> left = run(node, bytes, 110, 12000, &silentMs);
    QCOMPARE(started.count(), 1);
    QVERIFY(node.isDecoderOpen());
    QVERIFY2(node.decoderName().startsWith(decoder), qPrintable(node.decoderName()));
    // Pre-buffering: silence for 200 ms after the first decoded samples.
    QVERIFY2(silentMs >= 190, qPrintable(QString::number(silentMs)));
    // Nothing lost at the chunk boundaries: once playing, the audio runs
    // without a gap until the fed stream is used up (its last few KiB wait
    // for bytes that do not come).
    const auto gap = std::search_n(left.begin(), left.end(), 200, 0.0f);
    const qint64 played = gap - left.begin();
    QVERIFY2(played > 48000 * 3, qPrintable(QString::number(played)));
    QVERIFY(std::all_of(gap, left.end(), [](float v) { return v == 0.0f; }));
    const double share = toneShare(std::vector<float>(left.begin(), gap), 440.0, 48000);
    QVERIFY2(share > 0.8, qPrintable(QString::number(share)));
}

void TestAPSrtSourceNode::probeThresholds_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("threshold");
    QTest::newRow("mp3 hint: 2048 bytes") << "link.mp3"
                                          << "mp3" << 2048;
    QTest::newRow("aac hint: 2048 bytes") << "link.aac"
                                          << "aac" << 2048;
    QTest::newRow("opus hint: 8192 bytes") << "link.opus"
                                           << "opus" << 8192;
    QTest::newRow("unknown codec: 8192 bytes") << "link.mp3"
                                               << "unknown" << 8192;
    QTest::newRow("no hints: 8192 bytes") << "link.mp3" << QString() << 8192;
}

void TestAPSrtSourceNode::probeThresholds()
{
    QFETCH(QString, file);
    QFETCH(QString, hint);
    QFETCH(int, threshold);
    const QByteArray bytes = encoded(file);
    APSrtSourceNode node(48000, 2, 0.05f);
    if (!hint.isEmpty())
        node.setCodecHints(hint, 44100, 2);
    // Bytes fed before the start take part in the first probe.
    node.feed(bytes.left(threshold - 1));
    node.startDecoding();
    for (int i = 0; i < 3; ++i)
        node.timerSlot();
    QVERIFY(!node.isDecoderOpen());
    QCOMPARE(node.queuedBytes(), threshold - 1);
    node.feed(bytes.mid(threshold - 1, 1));
    node.timerSlot();
    QVERIFY(node.isDecoderOpen());
    // A probe on just the threshold's bytes still leaves a clean decode.
    const std::vector<float> left = run(node, bytes.mid(threshold), 80, 12000);
    const auto gap = std::search_n(left.begin(), left.end(), 200, 0.0f);
    QVERIFY2(gap - left.begin() >= 48000 * 5 / 2, qPrintable(QString::number(gap - left.begin())));
    const double share = toneShare(std::vector<float>(left.begin(), gap), 440.0, 48000);
    QVERIFY2(share > 0.8, qPrintable(QString::number(share)));
}

void TestAPSrtSourceNode::refusedInputRetriesAfterFortyTicks()
{
    // A playlist is no audio: the probe may not pick a demuxer that would open
    // the address it names.
    QByteArray playlist;
    while (playlist.size() < 9000)
        playlist
            += "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nhttp://127.0.0.1:9/segment.ts\n";
    APSrtSourceNode node(48000, 2, 0.05f);
    node.feed(playlist);
    node.startDecoding();
    const QRegularExpression refused(
        QStringLiteral("^APSrtSourceNode: (avformat_open_input|avformat_find_stream_info) "
                       "failed|^APSrtSourceNode: No audio stream found"));
    QTest::failOnWarning(refused);
    QTest::ignoreMessage(QtWarningMsg, refused);
    node.timerSlot();
    QVERIFY(!node.isDecoderOpen());
    QCOMPARE(node.queuedBytes(), int(playlist.size())); // put back for the next try
    const QByteArray mp3 = encoded("link.mp3");
    node.feed(mp3.left(4000));
    for (int i = 0; i < 40; ++i)
        node.timerSlot(); // waiting: no probe, so no warning
    QTest::ignoreMessage(QtWarningMsg, refused);
    node.timerSlot();
    QVERIFY(!node.isDecoderOpen());
    QCOMPARE(node.queuedBytes(), int(playlist.size()) + 4000);
}

void TestAPSrtSourceNode::stopDropsEverythingAndHints()
{
    const QByteArray mp3 = encoded("link.mp3");
    APSrtSourceNode node(48000, 2, 0.05f);
    node.setCodecHints("mp3", 44100, 2);
    node.startDecoding();
    run(node, mp3, 30, 4000);
    QVERIFY(node.isDecoderOpen());
    node.stopDecoding();
    QVERIFY(!node.isDecoding());
    QVERIFY(!node.isDecoderOpen());
    QCOMPARE(node.queuedBytes(), 0);
    node.timerSlot();
    for (float *buf : node.getOutputPort(0)->channelBuffers)
        for (int i = 0; i < 2400; ++i)
            QCOMPARE(buf[i], 0.0f);
    // Without new hints the generic probe and its 8192-byte threshold apply.
    node.startDecoding();
    node.feed(mp3.left(4000));
    node.timerSlot();
    QVERIFY(!node.isDecoderOpen());
    node.feed(mp3.mid(4000, 4192));
    node.timerSlot();
    QVERIFY(node.isDecoderOpen());
}

void TestAPSrtSourceNode::underrunIsSilenceThenResumes()
{
    const QByteArray mp3 = encoded("link.mp3");
    APSrtSourceNode node(48000, 1, 0.05f); // mono: mixed down by the resampler
    QCOMPARE(node.getOutputPort(0)->channelBuffers.size(), 1);
    node.setCodecHints("mp3", 44100, 2);
    node.startDecoding();
    const qsizetype half = mp3.size() / 2;
    const std::vector<float> first = run(node, mp3.left(half), 40, 6000);
    QVERIFY(!first.empty());
    QVERIFY(toneShare(first, 440.0, 48000) > 0.8);
    // The sender goes quiet: the FIFO drains to silence.
    const float *out = node.getOutputPort(0)->channelBuffers[0];
    bool silent = false;
    for (int t = 0; t < 200 && !silent; ++t) {
        node.timerSlot();
        silent = std::all_of(out, out + 2400, [](float v) { return v == 0.0f; });
    }
    QVERIFY(silent);
    // Data returns: playback resumes at once, without a new pre-buffer wait.
    node.feed(mp3.mid(half, 20000));
    node.timerSlot();
    QVERIFY(std::any_of(out, out + 2400, [](float v) { return v != 0.0f; }));
}

void TestAPSrtSourceNode::queueIsBounded()
{
    APSrtSourceNode node(48000, 2, 0.05f);
    QTest::ignoreMessage(
        QtWarningMsg, "APSrtSourceNode: Input queue full, dropping the oldest bytes");
    const QByteArray chunk(1024 * 1024, 'x');
    for (int i = 0; i < 6; ++i)
        node.feed(chunk);
    QCOMPARE(node.queuedBytes(), APSrtSourceNode::kMaxQueuedBytes);
    node.feed(QByteArray(10, 'y'));
    QCOMPARE(node.queuedBytes(), APSrtSourceNode::kMaxQueuedBytes);
}

void TestAPSrtSourceNode::timerRunsOnlyWhileActive()
{
    APSrtSourceNode node(48000, 2, 0.05f);
    QSignalSpy out(&node, &APBaseNode::outSignal);
    node.setActive(true);
    QVERIFY(node.isActive());
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= 4, 2000);
    node.setActive(false);
    QTest::qWait(20);
    const int count = out.count();
    QTest::qWait(150);
    QCOMPARE(out.count(), count);
}

void TestAPSrtSourceNode::parkedWithoutDecodingUntilStarted()
{
    // Allowed to park, the source stops sending silence while it decodes
    // nothing; a start, or the permission withdrawn, brings its blocks back.
    APSrtSourceNode node(48000, 2, 0.02f);
    QSignalSpy out(&node, &APBaseNode::outSignal);
    node.setActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= 2, 2000);
    node.setParkWhenIdle(true);
    QTRY_VERIFY_WITH_TIMEOUT(node.isParked(), 2000);
    int count = int(out.count());
    QTest::qWait(120);
    QCOMPARE(out.count(), count);
    node.startDecoding();
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= count + 3, 2000);
    QVERIFY(!node.isParked());
    node.stopDecoding();
    QTRY_VERIFY_WITH_TIMEOUT(node.isParked(), 2000);
    node.setParkWhenIdle(false);
    count = int(out.count());
    QTRY_VERIFY_WITH_TIMEOUT(out.count() >= count + 3, 2000);
    node.setActive(false);
}

void TestAPSrtSourceNode::streamThatChangesShapeKeepsPlaying()
{
    // 5 s of 44.1 kHz stereo, then 4 s of 22.05 kHz mono in the same stream.
    const QByteArray first = encoded("link.mp3");
    const QByteArray second = encoded("link-mono22.mp3");
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    APSrtSourceNode node(48000, 2, 0.05f);
    node.setCodecHints("mp3", 44100, 2);
    node.startDecoding();
    const std::vector<float> left = run(node, first + second, 220, 12000);
    const auto gap = std::search_n(left.begin(), left.end(), 200, 0.0f);
    const qint64 played = gap - left.begin();
    QVERIFY2(played > 48000 * 8, qPrintable(QString::number(played)));
    // The mono part at its own rate: still 440 Hz, not 880 Hz.
    const std::vector<float> tail(gap - 48000 * 3, gap - 48000 / 2);
    const double share = toneShare(tail, 440.0, 48000);
    QVERIFY2(share > 0.8, qPrintable(QString::number(share)));
}

void TestAPSrtSourceNode::absurdSampleRateIsRefused()
{
    // A WAV header that claims 1 Hz: 80 KB that would resample to gigabytes
    // on the audio thread.
    QByteArray data(80000, '\0');
    auto le = [](quint32 v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
        return b;
    };
    const QByteArray wav = "RIFF" + le(quint32(36 + data.size()), 4) + "WAVEfmt " + le(16, 4)
        + le(1, 2) + le(2, 2) + le(1, 4) + le(4, 4) + le(4, 2) + le(16, 2) + "data"
        + le(quint32(data.size()), 4) + data;
    APSrtSourceNode node(48000, 2, 0.05f);
    node.feed(wav);
    node.startDecoding();
    QTest::ignoreMessage(QtWarningMsg, "APSrtSourceNode: Unsupported sample rate 1 Hz");
    node.timerSlot();
    QVERIFY(!node.isDecoderOpen());
    for (int i = 0; i < 20; ++i)
        node.timerSlot();
    for (float *buf : node.getOutputPort(0)->channelBuffers)
        QVERIFY(std::all_of(buf, buf + 2400, [](float v) { return v == 0.0f; }));
}

void TestAPSrtSourceNode::samplesThatAreNotNumbersPlayAsSilence()
{
    // A sender whose stream is float PCM with NaN and infinities in it: the
    // link plays on, the bad stretch as silence, and the log says so once.
    const QString path = m_dir.filePath(QStringLiteral("bad.wav"));
    QVERIFY(SoundFixtures::writeFloatWavWithBadSamples(path, 48000, 1.5, 0.5, 1.0));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    MessageCapture log;
    APSrtSourceNode node(48000, 2, 0.05f);
    node.startDecoding();
    const std::vector<float> left = run(node, bytes, 90, 40000);
    QVERIFY(node.isDecoderOpen());
    QVERIFY2(left.size() >= 72000, qPrintable(QString::number(left.size())));
    float peak = 0.0f;
    qint64 silent = 0;
    for (float v : left) {
        QVERIFY2(std::isfinite(v), "a sample that is not a number left the node");
        peak = std::max(peak, std::fabs(v));
        silent += v == 0.0f ? 1 : 0;
    }
    QVERIFY2(peak > 0.45f && peak <= 0.51f, qPrintable(QString::number(peak)));
    QVERIFY2(silent >= 24000, qPrintable(QString::number(silent)));
    QVERIFY(node.replacedBadSamples());
    const QString warning = QStringLiteral("The link stream holds samples that are not numbers");
    QTRY_COMPARE(log.countContaining(warning), 1);
    QCoreApplication::processEvents();
    QCOMPARE(log.countContaining(warning), 1);
}

void TestAPSrtSourceNode::followsTheSendersClock_data()
{
    QTest::addColumn<double>("ppm");
    QTest::newRow("sender 500 ppm fast") << 500.0;
    QTest::newRow("sender 500 ppm slow") << -500.0;
    QTest::newRow("one clock") << 0.0;
}

void TestAPSrtSourceNode::followsTheSendersClock()
{
    // Ten minutes of a sender whose clock runs off ours, in simulated time:
    // the delay holds, nothing is dropped or repeated, the pitch moves by no
    // more than the steering bound.
    QFETCH(double, ppm);
    constexpr int rate = 48000;
    APSrtSourceNode node(rate, 2, 0.02f);
    qint64 now = 0; // receiver frames
    node.setClockForTesting([&now] { return now * 1000 / rate; });
    node.startDecoding();
    StretchedClockSender sender(rate, ppm, 7);
    LinkOutputAnalyzer output(rate);
    sender.play(node, output, now, qint64(rate) * 605);
    QCOMPARE(node.latencyJumps(), 0);
    QVERIFY(node.targetFrames() > 0);
    QCOMPARE(output.longestSilence(), qint64(1)); // the tone's own zero samples
    const std::vector<double> &clicks = output.clicks();
    QVERIFY2(clicks.size() >= 600, qPrintable(QString::number(clicks.size())));

    // Every click is where the sender put it, moved only by the steering:
    // a dropped or repeated block moves the next one by its length.
    const double bound = rate * LinkClockFollower::kMaxCorrectionPpm * 1e-6 + 1.0;
    const double ideal = sender.receiverFrameOf(rate); // a sender second in our frames
    std::vector<double> delays;
    for (size_t k = 0; k < clicks.size(); ++k) {
        if (k > 0) {
            const double spacing = clicks[k] - clicks[k - 1];
            QVERIFY2(std::fabs(spacing - rate) <= bound,
                qPrintable(QStringLiteral("click %1: %2").arg(k).arg(spacing, 0, 'f', 2)));
        }
        delays.push_back(
            clicks[k] - sender.receiverFrameOf(double(sender.clickSenderFrame(int(k)))));
    }
    // The delay as it settled in its first seconds is the link's latency.
    double reference = 0.0;
    int counted = 0;
    for (size_t k = 0; k < clicks.size(); ++k) {
        if (clicks[k] >= 4.0 * rate && clicks[k] < 8.0 * rate) {
            reference += delays[k];
            ++counted;
        }
    }
    QVERIFY(counted >= 3);
    reference /= counted;
    QVERIFY2(reference > 0.1 * rate && reference < 0.6 * rate,
        qPrintable(QString::number(reference / rate, 'f', 3)));
    double worst = 0.0;
    qint64 steadySpan = 0;
    size_t firstSteady = 0;
    for (size_t k = 0; k < clicks.size(); ++k) {
        if (clicks[k] < 60.0 * rate)
            continue;
        if (!firstSteady)
            firstSteady = k;
        steadySpan = qint64(k - firstSteady);
        worst = std::max(worst, std::fabs(delays[k] - reference));
    }
    QVERIFY2(worst <= 0.020 * rate, qPrintable(QStringLiteral("%1 ms").arg(worst * 1000.0 / rate)));
    // After the first minute the clicks come exactly at the sender's rate.
    const double meanSpacing
        = (clicks[firstSteady + size_t(steadySpan)] - clicks[firstSteady]) / double(steadySpan);
    QVERIFY2(std::fabs(meanSpacing - ideal) <= 1.0,
        qPrintable(
            QStringLiteral("%1 against %2").arg(meanSpacing, 0, 'f', 3).arg(ideal, 0, 'f', 3)));

    // The tone: never beyond the steering bound, and on average the sender's.
    const std::vector<double> &hz = output.windowHz();
    QVERIFY(hz.size() >= 55);
    const double toneBound
        = StretchedClockSender::kToneHz * LinkClockFollower::kMaxCorrectionPpm * 1e-6;
    double steadyHz = 0.0;
    int steadyWindows = 0;
    for (size_t w = 0; w < hz.size(); ++w) {
        QVERIFY2(std::fabs(hz[w] - StretchedClockSender::kToneHz) <= toneBound,
            qPrintable(QStringLiteral("window %1: %2 Hz").arg(w).arg(hz[w], 0, 'f', 4)));
        if (w >= 6) {
            steadyHz += hz[w];
            ++steadyWindows;
        }
    }
    steadyHz /= steadyWindows;
    const double sendersHz = StretchedClockSender::kToneHz * (1.0 + ppm * 1e-6);
    QVERIFY2(std::fabs(steadyHz - sendersHz) <= 0.02,
        qPrintable(QStringLiteral("%1 Hz").arg(steadyHz, 0, 'f', 4)));
}

void TestAPSrtSourceNode::burstFarAboveTheLatencyIsSkippedOnce()
{
    // A sender that was stalled delivers seconds at once: the node catches
    // up in one step instead of playing behind for hours.
    constexpr int rate = 48000;
    APSrtSourceNode node(rate, 2, 0.02f);
    qint64 now = 0;
    node.setClockForTesting([&now] { return now * 1000 / rate; });
    node.startDecoding();
    StretchedClockSender sender(rate, 0.0, 3);
    const int n = node.getNodeParams().outFrameCount;
    QByteArray held;
    MessageCapture log;
    for (int tick = 0; tick < 1000; ++tick) {
        QByteArray due = sender.takeDue(now);
        // Ten seconds in, nothing arrives for two seconds, then all of it.
        if (now >= 10 * rate && now < 12 * rate) {
            held += due;
            due.clear();
        } else if (!held.isEmpty()) {
            due.prepend(held);
            held.clear();
        }
        node.feed(due);
        node.timerSlot();
        now += n;
    }
    QCOMPARE(node.latencyJumps(), 1);
    QCOMPARE(log.countContaining(QStringLiteral("skipped to it")), 1);
    const int target = node.targetFrames();
    QVERIFY(target > 0);
    QVERIFY2(std::abs(node.bufferedFrames() - target) < rate / 10,
        qPrintable(QStringLiteral("%1 against %2").arg(node.bufferedFrames()).arg(target)));
}

ORVIX_TEST_MAIN_APP(TestAPSrtSourceNode, QCoreApplication)
#include "tst_APSrtSourceNode.moc"
