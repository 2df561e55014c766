#include "EncoderRun.h"
#include "MediaProbe.h"
#include "TestGuard.h"
#include "encoders/AACEncoder.h"
#include "encoders/Encoder.h"
#include "encoders/FdkAacApi.h"
#include "encoders/MP4Muxer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

// The AAC path over the test-only stand-in library (FFmpeg's AAC-LC encoder
// behind the fdk-aac entry points), and the M4A muxer fed with its ADTS.
class TestAACEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void profileSelectsObjectType_data();
    void profileSelectsObjectType();
    void samplesBecomeFullScaleIntegers_data();
    void samplesBecomeFullScaleIntegers();
    void settingsReachTheLibrary_data();
    void settingsReachTheLibrary();
    void encodesDecodableAdts_data();
    void encodesDecodableAdts();
    void flushGivesSeparatelyDecodableStreams();
    void queriesBeforeInit();
    void muxerWritesFragmentedM4a();
    void muxerSplitsFiles();
    void muxerStampsHeAacFramesWithDoubleDuration();
    void muxerReportsFailedTrailer();
    void muxerRefusals();

private:
    QByteArray encodeAdts(double seconds, int *endIndex = nullptr);
    template <typename T> T standIn(const char *name);
    QString m_library;
    QTemporaryDir m_dir;
};

template <typename T> T TestAACEncoder::standIn(const char *name)
{
    void *handle = dlopen(m_library.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    return handle ? reinterpret_cast<T>(dlsym(handle, name)) : nullptr;
}

void TestAACEncoder::initTestCase()
{
    m_library = TestGuard::binDir() + QStringLiteral("/liborvix_test_fdkaac.so");
    QVERIFY2(QFile::exists(m_library), qPrintable(m_library));
    FdkAac::setLibraryName(m_library);
    Encoder encoder(Encoder::AAC);
    QVERIFY(encoder.aacEncoder());
    QVERIFY(FdkAac::api().loaded);
}

void TestAACEncoder::profileSelectsObjectType_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("objectType");
    QTest::addColumn<int>("vbrLevel");
    QTest::newRow("auto 32") << 0 << 32 << 29 << 1;
    QTest::newRow("auto 47") << 0 << 47 << 29 << 1;
    QTest::newRow("auto 48") << 0 << 48 << 5 << 2;
    QTest::newRow("auto 64") << 0 << 64 << 5 << 2;
    QTest::newRow("auto 95") << 0 << 95 << 5 << 2;
    QTest::newRow("auto 96") << 0 << 96 << 2 << 4;
    QTest::newRow("auto 128") << 0 << 128 << 2 << 4;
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
    QTest::newRow("-1") << -1.0f << qint32(-2147483647);
    QTest::newRow("+1.5") << 1.5f << qint32(2147483647);
    QTest::newRow("-1.5") << -1.5f << qint32(-2147483647);
    QTest::newRow("0") << 0.0f << qint32(0);
    QTest::newRow("0.5") << 0.5f << qint32(1073741824);
}

void TestAACEncoder::samplesBecomeFullScaleIntegers()
{
    QFETCH(float, sample);
    QFETCH(qint32, value);
    QCOMPARE(AACEncoder::toLibrarySample(sample), value);
}

void TestAACEncoder::settingsReachTheLibrary_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("manualBandwidth");
    QTest::addColumn<int>("aot");
    QTest::addColumn<int>("bitrateMode");
    QTest::addColumn<int>("bandwidth");
    QTest::newRow("lc vbr") << 1 << 1 << false << 2 << 4 << -1;
    QTest::newRow("he v2 vbr") << 3 << 1 << false << 29 << 1 << -1;
    QTest::newRow("cbr sets no mode") << 1 << 0 << true << 2 << -1 << 16000;
}

void TestAACEncoder::settingsReachTheLibrary()
{
    QFETCH(int, profile);
    QFETCH(int, mode);
    QFETCH(bool, manualBandwidth);
    QFETCH(int, aot);
    QFETCH(int, bitrateMode);
    QFETCH(int, bandwidth);
    Encoder encoder(Encoder::AAC);
    encoder.setAACProfile(profile);
    encoder.setAACBitRateMode(mode);
    encoder.setAACEnableManualBandwidth(manualBandwidth);
    encoder.setAACManualBandwidth(16000);
    // The stand-in encodes every object type as AAC-LC.
    QCOMPARE(encoder.init(), Encoder::NoError);
    auto lastAot = standIn<unsigned (*)()>("orvixStandInLastAot");
    auto lastMode = standIn<int (*)()>("orvixStandInLastBitrateMode");
    auto lastBandwidth = standIn<int (*)()>("orvixStandInLastBandwidth");
    QVERIFY(lastAot && lastMode && lastBandwidth);
    QCOMPARE(int(lastAot()), aot);
    QCOMPARE(lastMode(), bitrateMode);
    QCOMPARE(lastBandwidth(), bandwidth);
}

void TestAACEncoder::encodesDecodableAdts_data()
{
    QTest::addColumn<int>("inputRate");
    QTest::addColumn<int>("bitRate");
    QTest::newRow("48k 128") << 48000 << 128;
    QTest::newRow("44.1k in, 48k out") << 44100 << 96;
}

void TestAACEncoder::encodesDecodableAdts()
{
    QFETCH(int, inputRate);
    QFETCH(int, bitRate);
    Encoder encoder(Encoder::AAC);
    encoder.setSampleRate(inputRate);
    encoder.setAACOutputSampleRate(48000);
    encoder.setBitRate(bitRate);
    encoder.setAACProfile(1);
    QCOMPARE(encoder.init(), Encoder::NoError);
    int value = 0;
    QCOMPARE(encoder.getBitRate(value), Encoder::NoError);
    QCOMPARE(value, bitRate);
    EncoderRun run(&encoder);
    run.feedSeconds(2.0, 1000, 2, inputRate);
    encoder.flush();
    run.feed(1000, 2, inputRate);
    const int end = run.indexOfState(4);
    QCOMPARE(end, int(run.emissions.size()) - 1);
    const QString path = m_dir.filePath(QStringLiteral("out%1.aac").arg(inputRate));
    QVERIFY(EncoderRun::save(path, run.bytes()));
    QVERIFY(run.bytes().startsWith("\xff\xf1"));
    const MediaProbe::StreamInfo info = MediaProbe::probe(path);
    QVERIFY(info.ok);
    QCOMPARE(info.codec, QStringLiteral("aac"));
    QCOMPARE(info.sampleRate, 48000);
    QCOMPARE(info.channels, 2);
    QByteArray errors;
    const qint64 decoded = MediaProbe::decodedFrames(path, 2, &errors);
    QVERIFY2(decoded > 0, errors.constData());
    // Whole frames only, plus the encoder's priming frame; the flushing call's
    // block waits for the next stream.
    const qint64 expected = qint64(2.0 * inputRate) * 48000 / inputRate;
    QVERIFY2(qAbs(decoded - expected) <= 2 * 1024 + 64, qPrintable(QString::number(decoded)));
}

QByteArray TestAACEncoder::encodeAdts(double seconds, int *endIndex)
{
    Encoder encoder(Encoder::AAC);
    encoder.setAACProfile(1);
    if (encoder.init() != Encoder::NoError)
        return {};
    EncoderRun run(&encoder);
    run.feedSeconds(seconds, 1000);
    encoder.flush();
    run.feed(1000);
    if (endIndex)
        *endIndex = run.indexOfState(4);
    return run.bytes();
}

void TestAACEncoder::flushGivesSeparatelyDecodableStreams()
{
    Encoder encoder(Encoder::AAC);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(1.0, 1000);
    encoder.flush();
    run.feed(1000);
    const int end = run.indexOfState(4);
    run.feedSeconds(1.0, 1000);
    QCOMPARE(run.emissions.at(end + 1).stateAtEmission, 1);
    encoder.flush();
    run.feed(1000);
    const int secondEnd = run.indexOfState(4, end + 1);
    QVERIFY(end > 0 && secondEnd > end);
    const QString first = m_dir.filePath("first.aac");
    const QString second = m_dir.filePath("second.aac");
    QVERIFY(EncoderRun::save(first, run.bytes(0, end + 1)));
    QVERIFY(EncoderRun::save(second, run.bytes(end + 1, secondEnd + 1)));
    QVERIFY(MediaProbe::decodedFrames(first, 2) > 40000);
    QVERIFY(MediaProbe::decodedFrames(second, 2) > 40000);
}

void TestAACEncoder::queriesBeforeInit()
{
    AACEncoder codec(nullptr);
    int value = -1;
    QCOMPARE(codec.getInputSampleRate(value), AACEncoder::NoError);
    QCOMPARE(value, 48000);
    QCOMPARE(codec.getChannelCount(value), AACEncoder::NoError);
    QCOMPARE(value, 0);
    QCOMPARE(codec.getOutputSampleRate(value), AACEncoder::NotInitialized);
    QCOMPARE(codec.getBitRate(value), AACEncoder::NotInitialized);
    QCOMPARE(codec.close(), AACEncoder::NotInitialized);
    QCOMPARE(codec.init(), AACEncoder::NoError);
    // Less than one library frame stays staged.
    float samples[500 * 2] = {};
    char out[8192];
    QCOMPARE(codec.encode(samples, out, 500, sizeof(out)), 0);
    QCOMPARE(codec.getLastErrorCode(), int(AACEncoder::NotInitialized));
}

void TestAACEncoder::muxerWritesFragmentedM4a()
{
    const QByteArray adts = encodeAdts(2.0);
    QVERIFY(adts.size() > 1000);
    const QString path = m_dir.filePath("rec.m4a");
    MP4Muxer muxer(path, false);
    muxer.setAudioFormat(48000, 2);
    QCOMPARE(muxer.getFilePath(), path);
    QCOMPARE(muxer.getElapsedTimeString(), QStringLiteral("00:00:00"));
    QCOMPARE(muxer.open(), int(MP4Muxer::NoError));
    // Junk before the first frame and odd chunk sizes: the parser resyncs and
    // waits for whole frames.
    QCOMPARE(muxer.write(QByteArray(100, 'x')), 0);
    for (int at = 0; at < adts.size(); at += 777)
        QCOMPARE(muxer.write(adts.mid(at, 777)), 0);
    QCOMPARE(muxer.getFileSizeString(),
        QStringLiteral("%1 MB").arg(adts.size() / 1000.0 / 1000.0, 0, 'f', 2));
    QCOMPARE(muxer.getWrittenKiloBytes(), int(adts.size() / 1000.0 + 0.5));
    QCOMPARE(muxer.close(), 0);
    QCOMPARE(muxer.close(), 0);

    const MediaProbe::StreamInfo info = MediaProbe::probe(path);
    QVERIFY(info.ok);
    QCOMPARE(info.codec, QStringLiteral("aac"));
    QCOMPARE(info.sampleRate, 48000);
    QCOMPARE(info.channels, 2);
    QVERIFY2(qAbs(info.duration - 2.0) < 0.1, qPrintable(QString::number(info.duration)));
    QCOMPARE(info.encodingTool, QStringLiteral("ORVIX 1.5.0"));
    QByteArray errors;
    QVERIFY2(MediaProbe::decodedFrames(path, 2, &errors) > 90000, errors.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("moof"));
}

void TestAACEncoder::muxerSplitsFiles()
{
    const QByteArray adts = encodeAdts(1.0);
    const QString path = m_dir.filePath("split/part.m4a");
    MP4Muxer muxer(path, true);
    QCOMPARE(muxer.open(), 0);
    const QString firstPath = muxer.getFilePath();
    QCOMPARE(muxer.write(adts), 0);
    QCOMPARE(muxer.nextFile(), 0);
    const QString secondPath = muxer.getFilePath();
    QVERIFY(secondPath != firstPath);
    QCOMPARE(muxer.getWrittenKiloBytes(), 0);
    QCOMPARE(muxer.write(adts), 0);
    QCOMPARE(muxer.close(), 0);
    for (const QString &file : { firstPath, secondPath }) {
        const MediaProbe::StreamInfo info = MediaProbe::probe(file);
        QVERIFY2(info.ok, qPrintable(file));
        QVERIFY(qAbs(info.duration - 1.0) < 0.1);
    }
}

void TestAACEncoder::muxerStampsHeAacFramesWithDoubleDuration()
{
    // LC frames at 48 kHz fed to a muxer told 96 kHz look like HE-AAC frames
    // (ADTS rate half the output rate): each lasts 2048 samples.
    const QByteArray adts = encodeAdts(0.5);
    const QString path = m_dir.filePath("he.m4a");
    MP4Muxer muxer(path, false);
    muxer.setAudioFormat(96000, 2);
    QCOMPARE(muxer.open(), 0);
    QCOMPARE(muxer.write(adts), 0);
    QCOMPARE(muxer.close(), 0);
    const MediaProbe::Result r = MediaProbe::run("ffprobe",
        { "-v", "error", "-print_format", "json", "-show_packets", "-show_streams", path });
    QCOMPARE(r.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(r.output).object();
    const QJsonArray packets = root.value("packets").toArray();
    QVERIFY(packets.size() > 10);
    const QString timeBase
        = root.value("streams").toArray().at(0).toObject().value("time_base").toString();
    const QStringList parts = timeBase.split('/');
    QCOMPARE(parts.size(), 2);
    const double step = packets.at(2).toObject().value("pts").toInteger()
        - packets.at(1).toObject().value("pts").toInteger();
    QCOMPARE(step * parts.at(0).toDouble() / parts.at(1).toDouble(), 2048.0 / 96000.0);
}

void TestAACEncoder::muxerReportsFailedTrailer()
{
    const QByteArray adts = encodeAdts(0.5);
    const QString path = m_dir.filePath("full.m4a");
    QVERIFY(QFile::link("/dev/full", path));
    MP4Muxer muxer(path, false);
    QCOMPARE(muxer.open(), 0);
    muxer.write(adts);
    QCOMPARE(muxer.close(), int(MP4Muxer::WriteFailed));
    QVERIFY(muxer.getLastErrorMessage().startsWith("MP4Muxer::"));
}

void TestAACEncoder::muxerRefusals()
{
    MP4Muxer muxer(m_dir.filePath("never.m4a"), false);
    QCOMPARE(muxer.write(QByteArray("abc")), int(MP4Muxer::WriteFailed));
    QCOMPARE(muxer.getLastErrorMessage(), QStringLiteral("MP4Muxer::write: Muxer is not open"));
    QCOMPARE(muxer.seek(0), int(MP4Muxer::SeekFailed));
    QCOMPARE(muxer.getLastErrorMessage(),
        QStringLiteral("MP4Muxer::seek: MP4Muxer does not support seeking"));
    QCOMPARE(muxer.getElapsedSeconds(), 0);
    QCOMPARE(muxer.open(), 0);
    // Nothing ever written: closed without header or trailer.
    QCOMPARE(muxer.close(), 0);

    QFile blocker(m_dir.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MP4Muxer inFile(m_dir.filePath("blocker/sub/x.m4a"), false);
    QCOMPARE(inFile.open(), int(MP4Muxer::FolderNotCreated));
    QVERIFY(inFile.getLastErrorMessage().contains("Could not create directory"));
}

ORVIX_TEST_MAIN_APP(TestAACEncoder, QCoreApplication)
#include "tst_AACEncoder.moc"
