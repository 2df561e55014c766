/*
 * Encodes test signals, mostly through Encoder, and judges the result from outside, by what
 * ffprobe reports and how many frames ffmpeg decodes; the muxer tests wrap the same ADTS into M4A
 * files and probe those. initTestCase decides first whether the library is there at all. A stream
 * is ended in two steps: flush only requests the end, and the next encodeSlot call carries it out,
 * which is why a further block follows each flush. An emission read with state 4 closes its
 * stream, and state 1 marks a stream still running. All output goes into one temporary folder, so
 * tests keep to file names of their own.
 */
#include "EncoderRun.h"
#include "MediaProbe.h"
#include "SmallDisk.h"
#include "TestGuard.h"
#include "encoders/AACEncoder.h"
#include "encoders/Encoder.h"
#include "encoders/FdkAacApi.h"
#include "encoders/MP4Muxer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <csignal>

// The AAC path over the real fdk-aac library (Debian's libfdk-aac2), checked
// with ffprobe and ffmpeg, and the M4A muxer fed with its ADTS.
class TestAACEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void profileSelectsObjectType_data();
    void profileSelectsObjectType();
    void samplesBecomeFullScaleIntegers_data();
    void samplesBecomeFullScaleIntegers();
    void everyProfileAndModeDecodesAsAsked_data();
    void everyProfileAndModeDecodesAsAsked();
    void resampledInputDecodesAtTheOutputRate();
    void manualBandwidthCutsHighTones();
    void unusableSettingsFailInit();
    void flushGivesSeparatelyDecodableStreams();
    void flushRightAfterAnEndEndsTheNextStream();
    void queriesBeforeInit();
    void muxerWritesFragmentedM4a_data();
    void muxerWritesFragmentedM4a();
    void muxerSplitFilesPlayWhole();
    void muxerKilledMidRecordingLosesAtMostOneFragment();
    void muxerReportsFailedTrailer();
    void muxerStartedOnAFullDiskKeepsItsHeaderForTheFirstFragmentThatFits();
    void muxerRefusals();

private:
    // Result of one encode call. bytes stays empty when init failed or the stream did not end as
    // planned, even if the other fields are already set, so callers check bytes first.
    struct Stream
    {
        QByteArray bytes;
        qint64 framesFed = 0;
        int delay = 0;
        int frameLength = 0;
    };
    Stream encode(int profile, int mode, int rate, int channels, int bitRate, double seconds);
    QTemporaryDir m_dir;
};

namespace {

// Gives ffprobe's JSON object for the first audio stream. If the probe fails or finds no audio the
// object is empty, and the callers' comparisons then fail on empty values.
QJsonObject probeAudioStream(const QString &path)
{
    const MediaProbe::Result r = MediaProbe::run(
        "ffprobe", { "-v", "error", "-print_format", "json", "-show_streams", path });
    for (const QJsonValue &v :
        QJsonDocument::fromJson(r.output).object().value("streams").toArray())
        if (v.toObject().value("codec_type").toString() == "audio")
            return v.toObject();
    return {};
}

// Interleaved float samples of the whole file, as ffmpeg decodes them.
QByteArray decodeFloats(const QString &path, int channels)
{
    const MediaProbe::Result r = MediaProbe::run("ffmpeg",
        { "-nostdin", "-v", "error", "-i", path, "-f", "f32le", "-ac", QString::number(channels),
            "-" },
        60000);
    // Any text on the error channel counts as a failure even with exit code 0, because ffmpeg can
    // report damaged frames and still finish normally.
    return r.exitCode == 0 && r.errors.trimmed().isEmpty() ? r.output : QByteArray();
}

// Level of one frequency in a mono float signal (Goertzel), relative to full scale.
double toneLevel(const QByteArray &floats, int rate, double frequency)
{
    const auto *x = reinterpret_cast<const float *>(floats.constData());
    const qsizetype n = floats.size() / 4;
    // Phase step per sample in radians: 440 Hz at 48000 gives about 0.0576.
    const double w = 2.0 * M_PI * frequency / rate;
    double s1 = 0, s2 = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const double s = x[i] + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
    // A sine of amplitude A sums up to a magnitude of A * n / 2, so this scaling returns A itself:
    // a tone of 0.3 reads as about 0.3. No samples give 0 instead of a division by zero.
    return n > 0 ? 2.0 * std::sqrt(power) / double(n) : 0.0;
}

// ADTS frames of a stream: the buffer-fullness field of each (0x7FF marks VBR).
QList<int> adtsFullness(const QByteArray &adts)
{
    QList<int> list;
    // Seven bytes are the shortest ADTS header; a shorter rest cannot be read as one.
    for (qsizetype at = 0; at + 7 <= adts.size();) {
        const auto *h = reinterpret_cast<const quint8 *>(adts.constData() + at);
        // Each frame must begin with twelve set bits. Anything else empties the whole result, so a
        // stream that loses step cannot pass as a shorter valid one.
        if (h[0] != 0xFF || (h[1] & 0xF0) != 0xF0)
            return {};
        // The frame length, header included, is 13 bits spread over three bytes. With h[3] = 0x80,
        // h[4] = 0x2E and h[5] = 0x7F it is 0 + 368 + 3 = 371.
        const int length = ((h[3] & 0x03) << 11) | (h[4] << 3) | (h[5] >> 5);
        // A length of 0 would leave the position where it is and loop forever.
        if (length < 7)
            return {};
        // Eleven bits: the low five of h[5] and the high six of h[6]. 0x7F and 0xFC give 1984 + 63
        // = 2047, which is 0x7FF.
        list.append(((h[5] & 0x1F) << 6) | (h[6] >> 2));
        at += length;
    }
    return list;
}

} // namespace

void TestAACEncoder::initTestCase()
{
    Encoder encoder(Encoder::AAC);
    if (!FdkAac::api().loaded) {
        const QByteArray why = "The AAC tests need " + FdkAac::libraryName().toLocal8Bit()
            + " (Debian's libfdk-aac2 from non-free; tools/install-deps installs it)";
        // On CI a missing library must show as a failure, since a skip would let the run pass with
        // nothing tested. Elsewhere the skip here keeps all the tests of this class from running.
        if (qgetenv("CI") == "true")
            QFAIL(why.constData());
        QSKIP(why.constData());
    }
    QVERIFY(encoder.aacEncoder());
}

void TestAACEncoder::profileSelectsObjectType_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("vbrLevel");
    // Profile 0 chooses by bit rate, and the rows sit on both sides of each border: up to 47 gives
    // object type 29 (HE-AAC v2), 48 to 95 gives 5 (HE-AAC), and 96 upwards gives 2 (LC).
    QTest::newRow("auto 32") << 0 << 32 << 29 << 1;
    QTest::newRow("auto 47") << 0 << 47 << 29 << 1;
    QTest::newRow("auto 48") << 0 << 48 << 5 << 2;
    QTest::newRow("auto 64") << 0 << 64 << 5 << 2;
    QTest::newRow("auto 95") << 0 << 95 << 5 << 2;
    QTest::newRow("auto 96") << 0 << 96 << 2 << 4;
    QTest::newRow("auto 128") << 0 << 128 << 2 << 4;
    // A named profile overrides the bit rate: LC stays LC at 32, where the automatic choice would
    // be 29.
    QTest::newRow("lc") << 1 << 32 << 2 << 4;
    QTest::newRow("he") << 2 << 128 << 5 << 2;
    QTest::newRow("he v2") << 3 << 128 << 29 << 1;
}

void TestAACEncoder::profileSelectsObjectType()
{
    QFETCH(int, profile);
    QFETCH(int, bitRate);
    QFETCH(int, objectType);
    QFETCH(int, vbrLevel);
    int aot = 0;
    int level = 0;
    AACEncoder::objectTypeFor(profile, bitRate, aot, level);
    QCOMPARE(aot, objectType);
    QCOMPARE(level, vbrLevel);
}

void TestAACEncoder::samplesBecomeFullScaleIntegers_data()
{
    QTest::addColumn<float>("sample");
    QTest::addColumn<qint32>("value");
    QTest::newRow("+1") << 1.0f << qint32(2147483647);
    // The scale is symmetric: -1 maps to -2147483647, not to the lowest 32-bit value, so both
    // signs have the same range.
    QTest::newRow("-1") << -1.0f << qint32(-2147483647);
    // Input beyond full scale is clamped; wrapping around would turn a loud peak into one of the
    // opposite sign.
    QTest::newRow("+1.5") << 1.5f << qint32(2147483647);
    QTest::newRow("-1.5") << -1.5f << qint32(-2147483647);
    QTest::newRow("0") << 0.0f << qint32(0);
    // Half of 2147483647 is 1073741823.5, which is expected rounded up, not cut off.
    QTest::newRow("0.5") << 0.5f << qint32(1073741824);
}

void TestAACEncoder::samplesBecomeFullScaleIntegers()
{
    QFETCH(float, sample);
    QFETCH(qint32, value);
    QCOMPARE(AACEncoder::toLibrarySample(sample), value);
}

// Encodes a tone of the given length as one complete ADTS stream. Input and output rate are the
// same here, so no resampling takes part.
TestAACEncoder::Stream TestAACEncoder::encode(
    int profile, int mode, int rate, int channels, int bitRate, double seconds)
{
    Stream stream;
    Encoder encoder(Encoder::AAC);
    encoder.setSampleRate(rate);
    encoder.setAACOutputSampleRate(rate);
    encoder.setChannelCount(channels);
    encoder.setBitRate(bitRate);
    encoder.setAACProfile(profile);
    encoder.setAACBitRateMode(mode);
    if (encoder.init() != Encoder::NoError)
        return stream;
    // Has to come after init, because the delay reads 0 before it.
    stream.delay = encoder.aacEncoder()->encoderDelay();
    EncoderRun run(&encoder);
    // Blocks of 1000 never line up with library frames of 1024 or 2048, so samples must be carried
    // over from one call to the next.
    run.feedSeconds(seconds, 1000, channels, rate);
    // Taken before the closing block below, which framesFed therefore leaves out.
    stream.framesFed = run.framesFed();
    encoder.flush();
    run.feed(1000, channels, rate);
    // The first emission with state 4 must also be the last one: no early end and nothing after
    // it. Without any emission both sides are -1, and bytes comes out empty all the same.
    if (run.indexOfState(4) != int(run.emissions.size()) - 1)
        return stream;
    stream.bytes = run.bytes();
    return stream;
}

void TestAACEncoder::everyProfileAndModeDecodesAsAsked_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<QString>("expectedProfile");
    QTest::newRow("LC CBR 48k stereo 128") << 1 << 0 << 48000 << 2 << 128 << "LC";
    QTest::newRow("LC CBR 44.1k mono 96") << 1 << 0 << 44100 << 1 << 96 << "LC";
    QTest::newRow("LC VBR 48k stereo") << 1 << 1 << 48000 << 2 << 128 << "LC";
    QTest::newRow("HE CBR 48k stereo 64") << 2 << 0 << 48000 << 2 << 64 << "HE-AAC";
    // Mono HE-AAC is left out: in ADTS ffmpeg cannot tell it from HE-AAC v2
    // (implicit parametric stereo) and reports it as such.
    QTest::newRow("HE CBR 44.1k stereo 48") << 2 << 0 << 44100 << 2 << 48 << "HE-AAC";
    QTest::newRow("HE VBR 48k stereo") << 2 << 1 << 48000 << 2 << 64 << "HE-AAC";
    QTest::newRow("HEv2 CBR 48k 32") << 3 << 0 << 48000 << 2 << 32 << "HE-AACv2";
    QTest::newRow("HEv2 CBR 44.1k 24") << 3 << 0 << 44100 << 2 << 24 << "HE-AACv2";
    QTest::newRow("HEv2 VBR 48k") << 3 << 1 << 48000 << 2 << 32 << "HE-AACv2";
    // The automatic rows take one bit rate from each band of objectTypeFor and check the choice in
    // the finished stream.
    QTest::newRow("auto 32 is HEv2") << 0 << 0 << 48000 << 2 << 32 << "HE-AACv2";
    QTest::newRow("auto 64 is HE") << 0 << 0 << 48000 << 2 << 64 << "HE-AAC";
    QTest::newRow("auto 128 is LC") << 0 << 0 << 48000 << 2 << 128 << "LC";
}

void TestAACEncoder::everyProfileAndModeDecodesAsAsked()
{
    QFETCH(int, profile);
    QFETCH(int, mode);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, bitRate);
    QFETCH(QString, expectedProfile);
    // Long enough for the average bit rate to settle and for well over 100 frames: even
    // 2048-sample frames at 44100 Hz make about 430.
    const double seconds = 20.0;
    const Stream stream = encode(profile, mode, rate, channels, bitRate, seconds);
    QVERIFY(!stream.bytes.isEmpty());
    QVERIFY(stream.delay > 0);
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".aac");
    QVERIFY(EncoderRun::save(path, stream.bytes));

    const QJsonObject info = probeAudioStream(path);
    QCOMPARE(info.value("codec_name").toString(), QStringLiteral("aac"));
    QCOMPARE(info.value("profile").toString(), expectedProfile);
    // ffprobe writes the sample rate as a JSON string but the channel count as a number, hence the
    // different conversions.
    QCOMPARE(info.value("sample_rate").toString().toInt(), rate);
    QCOMPARE(info.value("channels").toInt(), channels);

    // VBR frames carry the ADTS "variable" buffer fullness, CBR frames never.
    const QList<int> fullness = adtsFullness(stream.bytes);
    // Needed before the next comparison: a stream that could not be parsed gives an empty list,
    // for which 0 == 0 would pass in VBR mode.
    QVERIFY(fullness.size() > 100);
    QCOMPARE(fullness.count(0x7FF) == fullness.size(), mode == AACEncoder::VBR);
    if (mode == AACEncoder::CBR) {
        QVERIFY(!fullness.contains(0x7FF));
        // 320000 bytes in 20 s are 128 kbit/s; the 5 % margin then accepts 121.6 to 134.4.
        const double kbps = stream.bytes.size() * 8.0 / seconds / 1000.0;
        QVERIFY2(qAbs(kbps - bitRate) <= 0.05 * bitRate, qPrintable(QString::number(kbps)));
    }

    QByteArray errors;
    const qint64 decoded = MediaProbe::decodedFrames(path, channels, &errors);
    QVERIFY2(decoded > 0, errors.constData());
    // The library gets whole frames only; the delay it reports comes on top.
    const int frame = (profile == 1 || (profile == 0 && bitRate >= 96)) ? 1024 : 2048;
    // Positive slack is sound decoded beyond the counted input, negative slack is input that did
    // not come out. For LC with 20 s at 48 kHz, 960000 frames were fed, so at least 958976 and at
    // most 961024 plus the delay may be decoded.
    const qint64 slack = decoded - stream.framesFed;
    QVERIFY2(slack >= -frame && slack <= frame + stream.delay,
        qPrintable(QStringLiteral("decoded %1 of %2, delay %3")
                       .arg(decoded)
                       .arg(stream.framesFed)
                       .arg(stream.delay)));
}

void TestAACEncoder::resampledInputDecodesAtTheOutputRate()
{
    Encoder encoder(Encoder::AAC);
    encoder.setSampleRate(44100);
    encoder.setAACOutputSampleRate(48000);
    encoder.setBitRate(96);
    encoder.setAACProfile(1);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // Both queries are checked after init, when they report the settings in force: the bit rate in
    // kbit/s and the output rate, not the input rate.
    int value = 0;
    QCOMPARE(encoder.getBitRate(value), Encoder::NoError);
    QCOMPARE(value, 96);
    QCOMPARE(encoder.getOutputSampleRate(value), Encoder::NoError);
    QCOMPARE(value, 48000);
    EncoderRun run(&encoder);
    run.feedSeconds(2.0, 1000, 2, 44100);
    encoder.flush();
    run.feed(1000, 2, 44100);
    const QString path = m_dir.filePath("resampled.aac");
    QVERIFY(EncoderRun::save(path, run.bytes()));
    QCOMPARE(probeAudioStream(path).value("sample_rate").toString(), QStringLiteral("48000"));
    QByteArray errors;
    const qint64 decoded = MediaProbe::decodedFrames(path, 2, &errors);
    QVERIFY2(decoded > 0, errors.constData());
    // Two seconds at 44100 are 88200 frames in and should be 96000 out. The count shows that the
    // samples were really converted, which the rate in the header alone would not.
    QVERIFY2(qAbs(decoded - 96000) <= 1024 + encoder.aacEncoder()->encoderDelay(),
        qPrintable(QString::number(decoded)));
}

void TestAACEncoder::manualBandwidthCutsHighTones()
{
    // A 440 Hz tone plus one at 11 kHz; a 6 kHz bandwidth keeps only the first.
    auto encodeTwoTones = [this](bool manual, const QString &name) {
        Encoder encoder(Encoder::AAC);
        encoder.setChannelCount(1);
        encoder.setBitRate(128);
        encoder.setAACProfile(1);
        // The 6000 Hz value is set in both runs, so the automatic one also shows that it has no
        // effect unless manual bandwidth is enabled.
        encoder.setAACEnableManualBandwidth(manual);
        encoder.setAACManualBandwidth(6000);
        if (encoder.init() != Encoder::NoError)
            return QByteArray();
        EncoderRun run(&encoder);
        const int frames = 1000;
        // 96 blocks of 1000 frames are 2 s at 48 kHz.
        for (int block = 0; block < 96; ++block) {
            QByteArray pcm(frames * 4, '\0');
            auto *x = reinterpret_cast<float *>(pcm.data());
            for (int i = 0; i < frames; ++i) {
                // Time counts from the start of the signal, not of the block; restarting it would
                // put a click at each border and spread energy over other frequencies.
                const double t = double(block * frames + i) / 48000.0;
                // The two tones peak at 0.6 together, well inside full scale, so clamping cannot
                // add overtones.
                x[i] = float(
                    0.3 * std::sin(2 * M_PI * 440 * t) + 0.3 * std::sin(2 * M_PI * 11000 * t));
            }
            encoder.encodeSlot(pcm, 1, frames);
        }
        encoder.flush();
        // A silent block carries out the flush without adding to either tone.
        encoder.encodeSlot(QByteArray(frames * 4, '\0'), 1, frames);
        const QString path = m_dir.filePath(name);
        EncoderRun::save(path, run.bytes());
        return decodeFloats(path, 1);
    };
    const QByteArray full = encodeTwoTones(false, "auto-band.aac");
    const QByteArray cut = encodeTwoTones(true, "cut-band.aac");
    // Asks for more than one second of decoded mono floats, so that the levels are not measured on
    // an empty or broken decode.
    QVERIFY(full.size() > 4 * 48000 && cut.size() > 4 * 48000);
    // 0.2 leaves room below the original 0.3 for coding loss and the silent tail.
    QVERIFY(toneLevel(full, 48000, 440) > 0.2);
    QVERIFY(toneLevel(cut, 48000, 440) > 0.2);
    QVERIFY(toneLevel(full, 48000, 11000) > 0.2);
    // 0.01 is a thirtieth of the level that went in, so the tone has to be gone and not just
    // weaker.
    QVERIFY2(toneLevel(cut, 48000, 11000) < 0.01,
        qPrintable(QString::number(toneLevel(cut, 48000, 11000))));
}

void TestAACEncoder::unusableSettingsFailInit()
{
    // HE-AAC v2 codes stereo only; the library refuses it for one channel.
    Encoder encoder(Encoder::AAC);
    encoder.setChannelCount(1);
    encoder.setBitRate(32);
    encoder.setAACProfile(3);
    // Encoder only reports that something failed; the cause is kept in the codec, which is asked
    // next.
    QCOMPARE(encoder.init(), Encoder::FunctionFailed);
    AACEncoder *codec = encoder.aacEncoder();
    QCOMPARE(codec->getLastErrorCode(), int(AACEncoder::InitFailed));
    QVERIFY2(codec->getLastErrorMessage().startsWith(
                 "AACEncoder::privateInit: Init failed with error: 0x"),
        qPrintable(codec->getLastErrorMessage()));
    QCOMPARE(codec->getState(), 0);
    // Blocks that arrive after a failed init must be dropped without an emission.
    QSignalSpy spy(&encoder, &Encoder::encodedDataAvailable);
    encoder.encodeSlot(MediaProbe::toneBlock(1024, 1, 48000, 0), 1, 1024);
    QCOMPARE(spy.count(), 0);
}

void TestAACEncoder::flushGivesSeparatelyDecodableStreams()
{
    Encoder encoder(Encoder::AAC);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(1.0, 1000);
    encoder.flush();
    run.feed(1000);
    // Index of the emission that closes the first stream; the next one must already belong to a
    // restarted stream.
    const int end = run.indexOfState(4);
    run.feedSeconds(1.0, 1000);
    QCOMPARE(run.emissions.at(end + 1).stateAtEmission, 1);
    encoder.flush();
    run.feed(1000);
    const int secondEnd = run.indexOfState(4, end + 1);
    QVERIFY(end > 0 && secondEnd > end);
    const QString first = m_dir.filePath("first.aac");
    const QString second = m_dir.filePath("second.aac");
    // The upper bound of bytes is exclusive, so end + 1 keeps the closing emission in the first
    // file, and the second file begins right behind it.
    QVERIFY(EncoderRun::save(first, run.bytes(0, end + 1)));
    QVERIFY(EncoderRun::save(second, run.bytes(end + 1, secondEnd + 1)));
    // One second is 48000 frames. Decoding each file alone proves that the second stream does not
    // lean on data from the first.
    QVERIFY(MediaProbe::decodedFrames(first, 2) > 46000);
    QVERIFY(MediaProbe::decodedFrames(second, 2) > 46000);
}

void TestAACEncoder::flushRightAfterAnEndEndsTheNextStream()
{
    Encoder encoder(Encoder::AAC);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(0.5, 1000);
    encoder.flush();
    run.feed(1000);
    const int end = run.indexOfState(4);
    QCOMPARE(end, int(run.emissions.size()) - 1);
    // The next file is ended before any of its blocks was encoded: its one
    // call restarts, encodes and ends the new stream.
    encoder.flush();
    // Still 4 from the stream before: flush changes nothing visible until the next block arrives.
    QCOMPARE(encoder.aacEncoder()->getState(), 4);
    run.feed(1000);
    // The whole stream is this single emission, so its first state is already the closing one.
    QCOMPARE(run.emissions.at(end + 1).stateAtEmission, 4);
    run.feed(1000);
    // The request is used up by the one-block stream; the block after it starts an ordinary
    // stream.
    QCOMPARE(run.emissions.at(end + 2).stateAtEmission, 1);

    const QString path = m_dir.filePath("one-block.aac");
    QVERIFY(EncoderRun::save(path, run.emissions.at(end + 1).bytes));
    QByteArray errors;
    const qint64 frames = MediaProbe::decodedFrames(path, 2, &errors);
    QVERIFY2(frames > 0, errors.constData());
    // Whole library frames of the staged block and this call's block, plus the delay.
    QVERIFY2(frames >= 1024 && frames <= 2 * 1024 + encoder.aacEncoder()->encoderDelay() + 1024,
        qPrintable(QString::number(frames)));
}

void TestAACEncoder::queriesBeforeInit()
{
    AACEncoder codec(nullptr);
    // A value that no query returns, so an output that was never written is noticed.
    int value = -1;
    QCOMPARE(codec.getInputSampleRate(value), AACEncoder::NoError);
    QCOMPARE(value, 48000);
    QCOMPARE(codec.getChannelCount(value), AACEncoder::NoError);
    // The input rate has a default from the start, but the channel count reads 0 until init has
    // run and is 2 afterwards.
    QCOMPARE(value, 0);
    QCOMPARE(codec.getOutputSampleRate(value), AACEncoder::NotInitialized);
    QCOMPARE(codec.getBitRate(value), AACEncoder::NotInitialized);
    QCOMPARE(codec.encoderDelay(), 0);
    QCOMPARE(codec.close(), AACEncoder::NotInitialized);
    QCOMPARE(codec.init(), AACEncoder::NoError);
    QCOMPARE(codec.getChannelCount(value), AACEncoder::NoError);
    QCOMPARE(value, 2);
    // Less than one library frame stays staged.
    float samples[500 * 2] = {};
    char out[8192];
    // 500 frames are less than the 1024 of an LC library frame, so the call succeeds with 0 bytes
    // written.
    QCOMPARE(codec.encode(samples, out, 500, sizeof(out)), 0);
    QCOMPARE(codec.getLastErrorCode(), int(AACEncoder::NotInitialized));
}

void TestAACEncoder::muxerWritesFragmentedM4a_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<QString>("expectedProfile");
    QTest::newRow("LC") << 1 << 128 << "LC";
    QTest::newRow("HE") << 2 << 64 << "HE-AAC";
    QTest::newRow("HEv2") << 3 << 32 << "HE-AACv2";
}

void TestAACEncoder::muxerWritesFragmentedM4a()
{
    QFETCH(int, profile);
    QFETCH(int, bitRate);
    QFETCH(QString, expectedProfile);
    const QByteArray adts = encode(profile, AACEncoder::CBR, 48000, 2, bitRate, 4.0).bytes;
    QVERIFY(adts.size() > 1000);
    const QString path = m_dir.filePath(QStringLiteral("rec-%1.m4a").arg(profile));
    MP4Muxer muxer(path, false);
    muxer.setAudioFormat(48000, 2);
    QCOMPARE(muxer.getFilePath(), path);
    QCOMPARE(muxer.getElapsedTimeString(), QStringLiteral("00:00:00"));
    QCOMPARE(muxer.open(), int(MP4Muxer::NoError));
    // Junk before the first frame and odd chunk sizes: the parser resyncs and
    // waits for whole frames.
    QCOMPARE(muxer.write(QByteArray(100, 'x')), 0);
    // 777 bytes cut through headers and payloads alike, so frames have to be put together from
    // several writes.
    for (int at = 0; at < adts.size(); at += 777)
        QCOMPARE(muxer.write(adts.mid(at, 777)), 0);
    // Sizes are decimal and compared with the ADTS alone, without the 100 junk bytes. 64000 bytes
    // would read "0.06 MB" here and 64 in the next check.
    QCOMPARE(muxer.getFileSizeString(),
        QStringLiteral("%1 MB").arg(adts.size() / 1000.0 / 1000.0, 0, 'f', 2));
    QCOMPARE(muxer.getWrittenKiloBytes(), int(adts.size() / 1000.0 + 0.5));
    QCOMPARE(muxer.close(), 0);
    // Closing twice is allowed, and the second call reports success too.
    QCOMPARE(muxer.close(), 0);

    const MediaProbe::StreamInfo info = MediaProbe::probe(path);
    QVERIFY(info.ok);
    QCOMPARE(info.codec, QStringLiteral("aac"));
    QCOMPARE(info.sampleRate, 48000);
    QCOMPARE(info.channels, 2);
    QCOMPARE(probeAudioStream(path).value("profile").toString(), expectedProfile);
    QVERIFY2(qAbs(info.duration - 4.0) < 0.15, qPrintable(QString::number(info.duration)));
    QCOMPARE(info.encodingTool, QStringLiteral("ORVIX 1.5.0"));
    QByteArray errors;
    const qint64 decoded = MediaProbe::decodedFrames(path, 2, &errors);
    QVERIFY2(qAbs(decoded - 4 * 48000) <= 2 * 2048 + 4096, errors.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The moof box marks a movie fragment. It is what keeps a file playable without a final index,
    // and ffprobe would accept an unfragmented file just as well.
    QVERIFY(file.readAll().contains("moof"));
}

void TestAACEncoder::muxerSplitFilesPlayWhole()
{
    // One running encoder whose stream is ended and restarted at each split,
    // as a split recording does.
    Encoder encoder(Encoder::AAC);
    encoder.setBitRate(64);
    encoder.setAACProfile(2);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // The split folder does not exist yet; open has to create it.
    const QString path = m_dir.filePath("split/part.m4a");
    MP4Muxer muxer(path, true);
    muxer.setAudioFormat(48000, 2);
    QCOMPARE(muxer.open(), 0);
    QStringList files { muxer.getFilePath() };
    QObject::connect(&encoder, &Encoder::encodedDataAvailable, &encoder,
        [&](const QByteArray &bytes, Encoder *, void *info) {
            // Write first, switch second: the emission with state 4 still belongs to the file
            // being ended, and the next one already opens a new stream.
            QCOMPARE(muxer.write(bytes), 0);
            if (*static_cast<int *>(info) == 4) {
                QCOMPARE(muxer.nextFile(), 0);
                files.append(muxer.getFilePath());
            }
        });
    qint64 position = 0;
    for (int part = 0; part < 3; ++part) {
        // 96 blocks of 1000 frames make 2 s for each part.
        for (int block = 0; block < 96; ++block, position += 1000)
            encoder.encodeSlot(MediaProbe::toneBlock(1000, 2, 48000, position), 2, 1000);
        // Carried out by the first block of the next part, so that block still goes to the old
        // file. The third request needs the extra block after the loop.
        encoder.flush();
    }
    encoder.encodeSlot(MediaProbe::toneBlock(1000, 2, 48000, position), 2, 1000);
    QCOMPARE(muxer.close(), 0);
    // Three stream ends mean three switches, so a fourth name exists although no audio follows it.
    // That is why only the first three files are probed.
    QCOMPARE(files.size(), 4);
    QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), 4);
    for (int i = 0; i < 3; ++i) {
        const MediaProbe::StreamInfo info = MediaProbe::probe(files.at(i));
        QVERIFY2(info.ok, qPrintable(files.at(i)));
        QVERIFY2(qAbs(info.duration - 2.0) < 0.15, qPrintable(QString::number(info.duration)));
        QByteArray errors;
        const qint64 decoded = MediaProbe::decodedFrames(files.at(i), 2, &errors);
        QVERIFY2(qAbs(decoded - 96000) <= 2 * 2048 + 4096,
            qPrintable(files.at(i) + ": " + QString::number(decoded) + " " + errors));
    }
}

void TestAACEncoder::muxerKilledMidRecordingLosesAtMostOneFragment()
{
    const QString path = m_dir.filePath("killed.m4a");
    QProcess child;
    child.start(QCoreApplication::applicationDirPath() + "/m4a_recording_child", { path, "20" });
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QElapsedTimer waited;
    waited.start();
    // Waits for a whole line, up to a minute, and gives up early if the child exits. In that case
    // the line read is empty and the comparison after the loop fails.
    while (!child.canReadLine() && child.state() == QProcess::Running && waited.elapsed() < 60000)
        child.waitForReadyRead(1000);
    QCOMPARE(child.readLine(), QByteArray("recorded\n"));
    // As a crash or kill -9 would: nothing of the muxer runs after this.
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Fragments of 2 s: what reached the file is all but the one being filled.
    QByteArray errors;
    const qint64 decoded = MediaProbe::decodedFrames(path, 2, &errors);
    // Of the 20 s recorded, losing one 2 s fragment leaves 18 s; the limit of 17.5 s adds half a
    // second of margin.
    QVERIFY2(decoded >= qint64(17.5 * 48000),
        qPrintable(QStringLiteral("%1 s decoded: %2").arg(decoded / 48000.0).arg(errors)));
}

void TestAACEncoder::muxerReportsFailedTrailer()
{
    const QByteArray adts = encode(1, AACEncoder::CBR, 48000, 2, 128, 0.5).bytes;
    const QString path = m_dir.filePath("full.m4a");
    // /dev/full opens normally and refuses each write with "no space left", so open succeeds
    // through the link and only later output fails.
    QVERIFY(QFile::link("/dev/full", path));
    MP4Muxer muxer(path, false);
    QCOMPARE(muxer.open(), 0);
    // Half a second is shorter than a fragment, so the result that matters comes from close, when
    // the gathered rest has to go out.
    muxer.write(adts);
    QCOMPARE(muxer.close(), int(MP4Muxer::WriteFailed));
    QVERIFY(muxer.getLastErrorMessage().startsWith("MP4Muxer::"));
}

void TestAACEncoder::muxerStartedOnAFullDiskKeepsItsHeaderForTheFirstFragmentThatFits()
{
    SmallDisk disk(m_dir.filePath("small"), 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    const QByteArray adts = encode(1, AACEncoder::CBR, 48000, 2, 128, 9.0).bytes;
    const QString filler = disk.folder() + "/filler";
    MP4Muxer muxer(disk.folder() + "/late.m4a", false);
    muxer.setAudioFormat(48000, 2);
    // Opened while there is still room, so that the file exists before the disk is filled.
    QCOMPARE(muxer.open(), 0);
    {
        QFile fill(filler);
        // Unbuffered, so a short write shows at once that the disk is full and no data is left
        // waiting in the QFile.
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray chunk(16 * 1024, 'f');
        while (fill.write(chunk) == chunk.size()) {
        }
    }
    // The first three seconds meet the full disk: the header and the first
    // fragment are refused, nothing torn is left and nothing counts.
    const qsizetype third = adts.size() / 3;
    // Must be announced before the write that logs it; the test also fails if the message does not
    // come.
    QTest::ignoreMessage(QtCriticalMsg,
        "MP4Muxer::write: Error while writing to m4a file: No space left on device");
    QCOMPARE(muxer.write(adts.left(third)), int(MP4Muxer::WriteFailed));
    QCOMPARE(muxer.writeError(), QStringLiteral("No space left on device"));
    // Refused data must not be counted, or the size shown would run ahead of the file on disk.
    QCOMPARE(muxer.getFileSize(), 0);
    QCOMPARE(QFileInfo(muxer.getFilePath()).size(), 0);
    QCOMPARE(muxer.getWrittenKiloBytes(), 0);

    // Room again: the kept header opens the first fragment that fits.
    QVERIFY(QFile::remove(filler));
    // The cut at a third ignores frame borders, so the muxer must have kept the start of a split
    // frame across the failed write.
    QCOMPARE(muxer.write(adts.mid(third)), 0);
    // A write that succeeds clears the earlier error.
    QCOMPARE(muxer.writeError(), QString());
    QVERIFY(muxer.getWrittenKiloBytes() > 0);
    QCOMPARE(muxer.close(), 0);
    QByteArray errors;
    // The 9 s recording loses 2 s, which leaves 7 * 48000 = 336000 frames.
    const qint64 decoded = MediaProbe::decodedFrames(muxer.getFilePath(), 2, &errors);
    // All but the first 2 s fragment, the one the disk refused: the frames
    // after it were still being gathered into the next.
    QVERIFY2(qAbs(decoded - 7 * 48000) <= 2048 + 1024,
        qPrintable(QStringLiteral("%1 s decoded: %2").arg(decoded / 48000.0).arg(errors)));
    QCOMPARE(MediaProbe::probe(muxer.getFilePath()).encodingTool, QStringLiteral("ORVIX 1.5.0"));
}

void TestAACEncoder::muxerRefusals()
{
    MP4Muxer muxer(m_dir.filePath("never.m4a"), false);
    // A muxer that was not opened refuses data with an error of its own and does not open itself.
    QCOMPARE(muxer.write(QByteArray("abc")), int(MP4Muxer::WriteFailed));
    QCOMPARE(muxer.getLastErrorMessage(), QStringLiteral("MP4Muxer::write: Muxer is not open"));
    QCOMPARE(muxer.seek(0), int(MP4Muxer::SeekFailed));
    QCOMPARE(muxer.getLastErrorMessage(),
        QStringLiteral("MP4Muxer::seek: MP4Muxer does not support seeking"));
    QCOMPARE(muxer.getElapsedSeconds(), 0);
    QCOMPARE(muxer.open(), 0);
    // Nothing ever written: closed without header or trailer.
    QCOMPARE(muxer.close(), 0);

    // A plain file stands where a folder is needed, so creating the path fails whatever rights the
    // test runs with; a read-only folder would not stop root.
    QFile blocker(m_dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MP4Muxer inFile(m_dir.filePath("blocker/sub/x.m4a"), false);
    QCOMPARE(inFile.open(), int(MP4Muxer::FolderNotCreated));
    QVERIFY(inFile.getLastErrorMessage().contains("Could not create directory"));
}

ORVIX_TEST_MAIN_APP(TestAACEncoder, QCoreApplication)
#include "tst_AACEncoder.moc"
