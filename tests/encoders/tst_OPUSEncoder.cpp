/*
 * Feeds audio through the Opus encoder and checks the resulting Ogg pages with opusinfo, opusdec,
 * soxi and the MediaProbe and OggChain helpers. A song change or end request is served by a later
 * encode call, and EncoderRun records the state of each emission: 3 closes a stream, 5 opens the
 * next one with its headers, 1 is normal encoding. Samples that don't fill a 960-frame packet stay
 * staged between calls, which is why decoded lengths are compared with a bound. Further tests
 * cover title length, bit rate fallback and complexity.
 */
#include "EncoderRun.h"
#include "MediaProbe.h"
#include "OggChain.h"
#include "TestGuard.h"
#include "encoders/Encoder.h"
#include "encoders/OPUSEncoder.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestOPUSEncoder : public QObject
{
    Q_OBJECT

private slots:
    void songChangeChainsStreamsWithoutLosingAudio_data();
    void songChangeChainsStreamsWithoutLosingAudio();
    void encodesAtConfiguredFormat_data();
    void encodesAtConfiguredFormat();
    void longTitleIsCutOnCharacterBoundary();
    void bitRateOutsideRangeFallsBack_data();
    void bitRateOutsideRangeFallsBack();
    void partialFramesAreCarriedOver();
    void titleArrivingAfterTheEndReachesTheNextStream();
    void qualityIsTheComplexityLibopusRunsAt_data();
    void qualityIsTheComplexityLibopusRunsAt();

private:
    static QList<int> preSkips(const QString &text);
    static qint64 decodedWithOpusdec(const QString &in, const QString &out);
    QTemporaryDir m_dir;
};

QList<int> TestOPUSEncoder::preSkips(const QString &text)
{
    QList<int> list;
    const QRegularExpression re("Pre-skip: (\\d+)");
    for (auto it = re.globalMatch(text); it.hasNext();)
        list.append(it.next().captured(1).toInt());
    return list;
}

// Decodes to a 48 kHz WAV file and lets soxi count its frames. A failed opusdec gives -1, and soxi
// output that is no number gives 0, so callers must require a result above 0.
qint64 TestOPUSEncoder::decodedWithOpusdec(const QString &in, const QString &out)
{
    const MediaProbe::Result r
        = MediaProbe::run("opusdec", { "--quiet", "--rate", "48000", in, out });
    if (r.exitCode != 0)
        return -1;
    return MediaProbe::run("soxi", { "-s", out }).output.trimmed().toLongLong();
}

void TestOPUSEncoder::songChangeChainsStreamsWithoutLosingAudio_data()
{
    QTest::addColumn<int>("blockFrames");
    // 1024: the restart call has a whole frame staged; 480: it has not, and the
    // repeated frame must still open the new stream its pre-skip was written for.
    QTest::newRow("whole frame staged") << 1024;
    QTest::newRow("less than a frame staged") << 480;
    // A third of a second, as the bus hands it over: the restart call leaves
    // it staged, and the next one fits only once the staged frames go first.
    QTest::newRow("bus spans") << 16000;
}

void TestOPUSEncoder::songChangeChainsStreamsWithoutLosingAudio()
{
    QFETCH(int, blockFrames);
    Encoder encoder(Encoder::OPUS);
    encoder.setEncoderSoftwareName("ORVIX 1.5.0");
    QCOMPARE(encoder.init(), Encoder::NoError);
    const int lookahead = encoder.opusEncoder()->preSkip();
    // 960 is the pre-skip expected of the later streams. If the codec's own look-ahead had the
    // same value, the comparison further down could not tell the first stream from the later ones.
    QVERIFY(lookahead > 0 && lookahead != 960);

    EncoderRun run(&encoder);
    run.feedSeconds(1.0, blockFrames);
    QCOMPARE(encoder.setNewSong("Second"), Encoder::NoError);
    run.feedSeconds(1.0, blockFrames);
    QCOMPARE(encoder.setNewSong("Third"), Encoder::NoError);
    run.feedSeconds(1.0, blockFrames);
    encoder.opusEndStream();
    // Feed until the last stream has ended.
    for (int i = 0; i < 10 && run.states().count(3) < 3; ++i)
        run.feed(blockFrames);
    const QList<int> states = run.states();
    QCOMPARE(states.count(3), 3);
    const int firstEnd = states.indexOf(3);
    QCOMPARE(states.at(firstEnd + 1), 5);
    QCOMPARE(states.at(firstEnd + 2), 1);
    const int lastEnd = states.lastIndexOf(3);

    const QString path = m_dir.filePath(QStringLiteral("chain%1.opus").arg(blockFrames));
    QVERIFY(EncoderRun::save(path, run.bytes(0, lastEnd + 1)));
    const MediaProbe::Result info = MediaProbe::run("opusinfo", { path });
    const QString text = QString::fromUtf8(info.output + info.errors);
    QVERIFY2(info.exitCode == 0 && !text.contains("WARNING"), qPrintable(text));
    // The first stream skips only the codec's look-ahead. The later ones open with a repeated
    // frame of 960 samples, and their pre-skip of 960 drops it on decoding, so it isn't heard
    // twice.
    QCOMPARE(preSkips(text), (QList<int> { lookahead, 960, 960 }));
    const OggChain chain = OggChain::read(path);
    QCOMPARE(chain.serials.size(), 3);
    QVERIFY(chain.serialsDistinct());
    QVERIFY2(text.contains("TITLE=Second") && text.contains("TITLE=Third"), qPrintable(text));
    QVERIFY(text.contains("ENCODER=ORVIX 1.5.0"));

    // Everything fed up to the end of the last stream is heard once, except the
    // final encoder delay and the samples still staged when it ended.
    const qint64 decoded = decodedWithOpusdec(path, m_dir.filePath("chain.wav"));
    // Adds one block per emission, so it relies on one emission per feed() call, empty ones
    // included. With lastEnd at 9 and blocks of 1024 the sum is 10240.
    qint64 fedUntilEnd = 0;
    for (int i = 0; i <= lastEnd; ++i)
        fedUntilEnd += blockFrames;
    QVERIFY2(decoded > 0, "opusdec failed");
    // A negative value would mean audio heard twice. At most 959 samples can wait for a full
    // frame, and the look-ahead comes on top, hence the bound of 960 + lookahead.
    const qint64 missing = fedUntilEnd - decoded;
    QVERIFY2(missing >= 0 && missing < 960 + lookahead,
        qPrintable(QStringLiteral("fed %1, decoded %2").arg(fedUntilEnd).arg(decoded)));
}

void TestOPUSEncoder::encodesAtConfiguredFormat_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("inputRate");
    QTest::addColumn<int>("bitRate");
    QTest::newRow("stereo 48k 128") << 2 << 48000 << 128;
    QTest::newRow("mono 48k 64") << 1 << 48000 << 64;
    QTest::newRow("stereo 44.1k converted") << 2 << 44100 << 96;
}

void TestOPUSEncoder::encodesAtConfiguredFormat()
{
    QFETCH(int, channels);
    QFETCH(int, inputRate);
    QFETCH(int, bitRate);
    Encoder encoder(Encoder::OPUS);
    encoder.setChannelCount(channels);
    encoder.setSampleRate(inputRate);
    encoder.setBitRate(bitRate);
    QCOMPARE(encoder.init(), Encoder::NoError);
    int value = 0;
    QCOMPARE(encoder.getBitRate(value), Encoder::NoError);
    QCOMPARE(value, bitRate);
    EncoderRun run(&encoder);
    run.feedSeconds(2.0, 1000, channels, inputRate);
    encoder.opusEndStream();
    // Feeding stops as soon as state 3 appears, which keeps the end as the last emission; the
    // check on that below makes framesFed() the exact input of the finished stream.
    for (int i = 0; i < 5 && run.indexOfState(3) < 0; ++i)
        run.feed(1000, channels, inputRate);
    const int end = run.indexOfState(3);
    QVERIFY(end > 0);
    const QString path
        = m_dir.filePath(QStringLiteral("fmt%1_%2.opus").arg(channels).arg(inputRate));
    QVERIFY(EncoderRun::save(path, run.bytes(0, end + 1)));
    const MediaProbe::StreamInfo info = MediaProbe::probe(path);
    QVERIFY(info.ok);
    QCOMPARE(info.codec, QStringLiteral("opus"));
    QCOMPARE(info.sampleRate, 48000);
    QCOMPARE(info.channels, channels);
    // The rate may vary with the signal, so a quarter either way is allowed: 96000 to 160000 for
    // 128 kbit/s.
    QVERIFY2(qAbs(info.bitRate - bitRate * 1000) < bitRate * 250,
        qPrintable(QString::number(info.bitRate)));
    QByteArray errors;
    const qint64 decoded = MediaProbe::decodedFrames(path, channels, &errors);
    QVERIFY2(decoded > 0, errors.constData());
    QCOMPARE(end, int(run.emissions.size()) - 1);
    const qint64 expected = run.framesFed() * 48000 / inputRate;
    // Short by the staged tail, the final encoder delay and the converter's delay.
    QVERIFY2(decoded <= expected && expected - decoded < 960 + 400,
        qPrintable(QStringLiteral("%1 vs %2").arg(decoded).arg(expected)));
}

void TestOPUSEncoder::longTitleIsCutOnCharacterBoundary()
{
    Encoder encoder(Encoder::OPUS);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // 150 two-byte characters: "TITLE=" + 249 bytes would split the last one.
    const QString title(150, QChar(0x00E9));
    // The title is held until a stream starts, so resetStream() must follow for it to reach the
    // headers.
    QCOMPARE(encoder.setSongForNextStream(title), Encoder::NoError);
    QCOMPARE(encoder.resetStream(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feed(960);
    const QByteArray bytes = run.bytes();
    const int at = int(bytes.indexOf("TITLE="));
    // Rules out both a missing tag (-1) and an offset too small for the four length bytes read in
    // front of it.
    QVERIFY(at > 4);
    quint32 length = 0;
    std::memcpy(&length, bytes.constData() + at - 4, 4);
    QVERIFY(length <= 255);
    const QByteArray comment = bytes.mid(at, int(length));
    // The limit of 255 bytes leaves 249 after TITLE=. At two bytes a character that is 124 whole
    // ones, 248 bytes, and the odd byte stays unused.
    QCOMPARE(comment.size(), 6 + 248);
    QCOMPARE(QString::fromUtf8(comment.mid(6)), QString(124, QChar(0x00E9)));
}

void TestOPUSEncoder::bitRateOutsideRangeFallsBack_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("applied");
    // 8 and 510 are the ends of the accepted range; one step outside either gives 128 rather than
    // the nearest limit.
    QTest::newRow("7") << 7 << 128;
    QTest::newRow("8") << 8 << 8;
    QTest::newRow("510") << 510 << 510;
    QTest::newRow("511") << 511 << 128;
}

void TestOPUSEncoder::bitRateOutsideRangeFallsBack()
{
    QFETCH(int, requested);
    QFETCH(int, applied);
    OPUSEncoder codec(nullptr);
    codec.config.bitRate = requested;
    QCOMPARE(codec.init(), OPUSEncoder::NoError);
    // init() writes the corrected rate back into config, so later readers see the one in use.
    QCOMPARE(codec.config.bitRate, applied);
}

void TestOPUSEncoder::partialFramesAreCarriedOver()
{
    Encoder encoder(Encoder::OPUS);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feed(480);
    // Half a frame yields no bytes at all, not even the headers.
    QVERIFY(run.emissions.at(0).bytes.isEmpty());
    run.feed(480);
    // Headers (two pages) and one packet in a page of its own.
    QCOMPARE(run.emissions.at(1).bytes.count("OggS"), 3);
}

void TestOPUSEncoder::titleArrivingAfterTheEndReachesTheNextStream()
{
    Encoder encoder(Encoder::OPUS);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(0.2);
    QCOMPARE(encoder.setNewSong("B"), Encoder::NoError);
    run.feed(1024);
    QCOMPARE(run.emissions.last().stateAtEmission, 3);
    // The stream that B was meant to end is already closed here. The second title must replace B
    // without asking for another end, or the new stream would be cut short at once.
    QCOMPARE(encoder.setNewSong("C"), Encoder::NoError);
    QCOMPARE(encoder.opusEncoder()->getState(), 3);
    run.feed(1024);
    QCOMPARE(run.emissions.last().stateAtEmission, 5);
    QVERIFY(run.emissions.last().bytes.contains("TITLE=C"));
    run.feed(1024);
    QCOMPARE(run.emissions.last().stateAtEmission, 1);
}

void TestOPUSEncoder::qualityIsTheComplexityLibopusRunsAt_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("complexity");
    QTest::newRow("10 (best, default)") << 10 << 10;
    QTest::newRow("0 (worst)") << 0 << 0;
    QTest::newRow("3") << 3 << 3;
    // Values outside 0 to 10 go to the nearer end, unlike a bit rate out of range: 42 runs at 10
    // and -5 at 0.
    QTest::newRow("hand-edited 42") << 42 << 10;
    QTest::newRow("hand-edited -5") << -5 << 0;
}

void TestOPUSEncoder::qualityIsTheComplexityLibopusRunsAt()
{
    QFETCH(int, quality);
    QFETCH(int, complexity);
    Encoder encoder(Encoder::OPUS);
    QCOMPARE(encoder.setOpusQuality(quality), Encoder::NoError);
    QCOMPARE(encoder.init(), Encoder::NoError);
    QCOMPARE(encoder.opusEncoder()->complexity(), complexity);
    // The setting survives a restart of the codec.
    QCOMPARE(encoder.reInit(), Encoder::NoError);
    QCOMPARE(encoder.opusEncoder()->complexity(), complexity);
}

ORVIX_TEST_MAIN_APP(TestOPUSEncoder, QCoreApplication)
#include "tst_OPUSEncoder.moc"
