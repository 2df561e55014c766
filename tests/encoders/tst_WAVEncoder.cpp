/*
 * Checks the conversion of float samples to little-endian PCM, the 44-byte WAV header and the
 * encoder's error codes. One test also builds a recording step by step: a header for zero bytes
 * first, then each block from encodedDataAvailable, followed by a header rewritten for the new
 * size. soxi and MediaProbe read that file back, and the frame count must equal what was fed
 * exactly, because PCM has no encoder delay or padding.
 */
#include "EncoderRun.h"
#include "MediaProbe.h"
#include "TestGuard.h"
#include "encoders/Encoder.h"
#include "encoders/WAVEncoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

class TestWAVEncoder : public QObject
{
    Q_OBJECT

private slots:
    void convertsSamples_data();
    void convertsSamples();
    void header_data();
    void header();
    void recordingWithRewrittenHeaderReadsBack_data();
    void recordingWithRewrittenHeaderReadsBack();
    void errors();
};

void TestWAVEncoder::convertsSamples_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<float>("sample");
    QTest::addColumn<QByteArray>("bytes");

    // Bytes are listed low first: ff7f is 0x7fff or 32767, and 0080 is 0x8000 or -32768. Full
    // scale uses the whole range on both sides, and values beyond 1 stop at these limits instead
    // of wrapping round.
    QTest::newRow("16 +1") << 16 << 1.0f << QByteArray::fromHex("ff7f");
    QTest::newRow("16 -1") << 16 << -1.0f << QByteArray::fromHex("0080");
    QTest::newRow("16 0.5 rounds away") << 16 << 0.5f << QByteArray::fromHex("0040");
    QTest::newRow("16 clip +2") << 16 << 2.0f << QByteArray::fromHex("ff7f");
    QTest::newRow("16 clip -2") << 16 << -2.0f << QByteArray::fromHex("0080");
    QTest::newRow("16 zero") << 16 << 0.0f << QByteArray::fromHex("0000");
    QTest::newRow("24 +1") << 24 << 1.0f << QByteArray::fromHex("ffff7f");
    QTest::newRow("24 -1") << 24 << -1.0f << QByteArray::fromHex("000080");
    QTest::newRow("32 +1") << 32 << 1.0f << QByteArray::fromHex("ffffff7f");
    QTest::newRow("32 -1") << 32 << -1.0f << QByteArray::fromHex("00000080");
    QTest::newRow("32 0.25") << 32 << 0.25f << QByteArray::fromHex("00000020");
}

void TestWAVEncoder::convertsSamples()
{
    QFETCH(int, depth);
    QFETCH(float, sample);
    QFETCH(QByteArray, bytes);
    WAVEncoder codec(nullptr);
    codec.config.channelCount = 1;
    codec.config.bitDepth = depth;
    QCOMPARE(codec.init(), 0);
    char out[8] = {};
    QCOMPARE(codec.encode(&sample, out, 1, 8), depth / 8);
    QCOMPARE(QByteArray(out, depth / 8).toHex(), bytes.toHex());
}

void TestWAVEncoder::header_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("depth");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<quint32>("riff");
    QTest::addColumn<quint32>("data");
    QTest::addColumn<quint32>("byteRate");
    QTest::addColumn<int>("blockAlign");

    // total is the size of the whole file, header included. The RIFF size leaves out the first 8
    // bytes and the data size all 44, so 1044 gives 1036 and 1000. Totals below 44 would go
    // negative and give 0 for both.
    QTest::newRow("empty") << 2 << 48000 << 16 << qint64(0) << 0u << 0u << 192000u << 4;
    QTest::newRow("43 bytes") << 2 << 48000 << 16 << qint64(43) << 0u << 0u << 192000u << 4;
    QTest::newRow("header only") << 2 << 48000 << 16 << qint64(44) << 36u << 0u << 192000u << 4;
    QTest::newRow("1044") << 2 << 48000 << 16 << qint64(1044) << 1036u << 1000u << 192000u << 4;
    QTest::newRow("mono 16") << 1 << 48000 << 16 << qint64(44) << 36u << 0u << 96000u << 2;
    QTest::newRow("stereo 44.1 24") << 2 << 44100 << 24 << qint64(44) << 36u << 0u << 264600u << 6;
    QTest::newRow("stereo 48 32") << 2 << 48000 << 32 << qint64(44) << 36u << 0u << 384000u << 8;
    // The size fields have 32 bits, so the total is capped at 4294967295 before the 8 and 44 are
    // taken off. Past the cap the header stays the same instead of wrapping to a small size.
    QTest::newRow("at the cap") << 2 << 48000 << 16 << qint64(4294967295LL) << 4294967287u
                                << 4294967251u << 192000u << 4;
    QTest::newRow("past 4 GiB") << 2 << 48000 << 16 << qint64(5000000000LL) << 4294967287u
                                << 4294967251u << 192000u << 4;
}

void TestWAVEncoder::header()
{
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, depth);
    QFETCH(qint64, total);
    QFETCH(quint32, riff);
    QFETCH(quint32, data);
    QFETCH(quint32, byteRate);
    QFETCH(int, blockAlign);

    Encoder encoder(Encoder::WAV);
    encoder.setChannelCount(channels);
    encoder.setSampleRate(rate);
    QCOMPARE(encoder.setWAVBitDepth(depth), Encoder::NoError);
    // No init() has been called: the header depends on the settings alone.
    const QByteArray h = encoder.getWAVHeader(total);
    QCOMPARE(h.size(), 44);
    // Copying avoids a misaligned read through a cast pointer; the value comes out in host byte
    // order, so the checks expect a little-endian machine.
    auto u32 = [&h](int at) {
        quint32 v;
        std::memcpy(&v, h.constData() + at, 4);
        return v;
    };
    auto u16 = [&h](int at) {
        quint16 v;
        std::memcpy(&v, h.constData() + at, 2);
        return int(v);
    };
    QCOMPARE(h.left(4), QByteArray("RIFF"));
    QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(h.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(4), riff);
    QCOMPARE(u32(16), 16u);
    QCOMPARE(u16(20), 1);
    QCOMPARE(u16(22), channels);
    QCOMPARE(u32(24), quint32(rate));
    QCOMPARE(u32(28), byteRate);
    QCOMPARE(u16(32), blockAlign);
    QCOMPARE(u16(34), depth);
    QCOMPARE(u32(40), data);
}

void TestWAVEncoder::recordingWithRewrittenHeaderReadsBack_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("16") << 16;
    QTest::newRow("24") << 24;
    QTest::newRow("32") << 32;
}

void TestWAVEncoder::recordingWithRewrittenHeaderReadsBack()
{
    QFETCH(int, depth);
    QTemporaryDir dir;
    Encoder encoder(Encoder::WAV);
    encoder.setWAVBitDepth(depth);
    QCOMPARE(encoder.init(), Encoder::NoError);
    const QString path = dir.filePath("rec.wav");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Reserves the 44 bytes at the front, so the first block lands behind them.
    file.write(encoder.getWAVHeader(0));
    // As the recording side does: append, rewrite the header, return to the end.
    connect(&encoder, &Encoder::encodedDataAvailable, this,
        [&](const QByteArray &bytes, Encoder *, void *) {
            file.write(bytes);
            const qint64 end = file.pos();
            file.seek(0);
            file.write(encoder.getWAVHeader(end));
            // Without the return to the end, the next block would overwrite audio from byte 44 on.
            file.seek(end);
        });
    EncoderRun run(&encoder);
    run.feedSeconds(1.5, 960);
    // Closing writes out what QFile still buffers; soxi opens the file by its path and would
    // otherwise miss it.
    file.close();

    const MediaProbe::Result soxi = MediaProbe::run("soxi", { "-s", path });
    QCOMPARE(soxi.exitCode, 0);
    QCOMPARE(soxi.output.trimmed().toLongLong(), run.framesFed());
    const MediaProbe::Result bits = MediaProbe::run("soxi", { "-b", path });
    QCOMPARE(bits.output.trimmed().toInt(), depth);
    QCOMPARE(MediaProbe::decodedFrames(path, 2), run.framesFed());
}

void TestWAVEncoder::errors()
{
    WAVEncoder codec(nullptr);
    float samples[960 * 2] = {};
    char out[6000];
    QCOMPARE(codec.encode(samples, out, 960, 6000), 0);
    QCOMPARE(
        codec.getLastErrorMessage(), QStringLiteral("WAVEncoder::encode: Encoder is not active"));
    codec.config.bitDepth = 24;
    QCOMPARE(codec.init(), 0);
    // 960 frames * 2 channels * 3 bytes = 5760, so 5759 is one byte short and the call returns 0;
    // the exact size passes below.
    QCOMPARE(codec.encode(samples, out, 960, 5759), 0);
    QCOMPARE(codec.getLastErrorCode(), 4);
    QCOMPARE(codec.getLastErrorMessage(),
        QStringLiteral("WAVEncoder::encode: Encode buffer too small: need 5760 but have 5759"));
    QCOMPARE(codec.encode(samples, out, 960, 5760), 5760);
    codec.config.bitDepth = 12;
    // The depth is checked again on reInit(), so a bad value put into a running encoder's config
    // is reported here.
    QCOMPARE(codec.reInit(), 3);
    QCOMPARE(
        codec.getLastErrorMessage(), QStringLiteral("WAVEncoder::init: Invalid bit depth: 12"));
}

ORVIX_TEST_MAIN_APP(TestWAVEncoder, QCoreApplication)
#include "tst_WAVEncoder.moc"
