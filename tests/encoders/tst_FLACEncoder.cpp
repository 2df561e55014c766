/*
 * Feeds audio blocks to the FLAC encoder and checks the bytes it hands out, mostly with the
 * external flac and metaflac tools. EncoderRun records each emission together with the encoder
 * state at that moment, so a test can find state 5, the end of a file, and cut the recorded bytes
 * there. Ending takes two steps: flush() only requests it, and the next block of audio carries it
 * out. The STREAMINFO read after that end is laid over the one at the start of the saved file
 * before the tools see it. The last two tests drive FLACEncoder directly, without the Encoder
 * around it.
 */
#include "EncoderRun.h"
#include "MediaProbe.h"
#include "OggChain.h"
#include "TestGuard.h"
#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

class TestFLACEncoder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name plus _data adds, so the
    // two names must stay in step.
    void fileRecordingsEndWithFinalStreamInfo_data();
    void fileRecordingsEndWithFinalStreamInfo();
    void fileEndRightAfterAnEndEndsTheNextFile();
    void streamTitlesChainLogicalStreams();
    void streamKeepsStreamingAfterFlush();
    void convertsSamplesToIntegers_data();
    void convertsSamplesToIntegers();
    void outputBeyondTheCallersAreaIsCarriedOver();
    void refusals();

private:
    // Shared by the tests that save files, so each test and each data row needs its own file name.
    // The directory goes away with this object.
    QTemporaryDir m_dir;
};

namespace {

// As the recording side does: the final STREAMINFO over the first block.
QByteArray patched(QByteArray file, const QByteArray &streamInfo)
{
    // A native FLAC file opens with the 4-byte marker fLaC, then a 4-byte block header and 34
    // bytes of STREAMINFO: 4 + 4 + 34 = 42. The 38 bytes replaced from offset 4 therefore include
    // the block header. Input of any other shape is returned unchanged, and the checks on the
    // saved file have to catch that.
    if (file.size() >= 42 && streamInfo.size() == 38)
        file.replace(4, 38, streamInfo);
    return file;
}

// Output that is not a number, such as that of a failed run, gives 0 and so fails the comparison
// with an expected length.
qint64 metaflacTotal(const QString &path)
{
    return MediaProbe::run("metaflac", { "--show-total-samples", path })
        .output.trimmed()
        .toLongLong();
}

} // namespace

void TestFLACEncoder::fileRecordingsEndWithFinalStreamInfo_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("inputRate");
    QTest::addColumn<int>("outputRate");
    QTest::newRow("16 bit") << 16 << 48000 << 48000;
    QTest::newRow("24 bit") << 24 << 48000 << 48000;
    QTest::newRow("48k to 44.1k") << 16 << 48000 << 44100;
}

void TestFLACEncoder::fileRecordingsEndWithFinalStreamInfo()
{
    QFETCH(int, depth);
    QFETCH(int, inputRate);
    QFETCH(int, outputRate);
    Encoder encoder(Encoder::FLAC);
    encoder.setFLACEncoderType(FLACEncoder::File);
    QCOMPARE(encoder.setFLACBitDepth(depth), Encoder::NoError);
    encoder.setSampleRate(inputRate);
    encoder.setFLACOutputSampleRate(outputRate);
    QCOMPARE(encoder.init(), Encoder::NoError);

    EncoderRun run(&encoder);
    QByteArray streamInfo;
    connect(&encoder, &Encoder::encodedDataAvailable, this,
        [&](const QByteArray &, Encoder *, void *info) {
            // The info pointer refers to the encoder state as an int. The STREAMINFO is fetched
            // while state 5 is being reported, and the isEmpty() test keeps the first file's data
            // when the second file ends later in this test.
            if (*static_cast<int *>(info) == 5 && streamInfo.isEmpty())
                encoder.getFLACStreamInfo(streamInfo);
        });
    run.feedSeconds(1.5, 1024, 2, inputRate);
    QCOMPARE(encoder.flush(), Encoder::NoError);
    run.feed(1024, 2, inputRate);
    const int end = run.indexOfState(5);
    // The end must fall in the emission of the one block fed after flush(), not in an earlier one.
    QCOMPARE(end, int(run.emissions.size()) - 1);
    QCOMPARE(streamInfo.size(), 38);
    // No new init() is needed: feeding on after an end starts the next file, with its own fLaC
    // marker and state 1.
    run.feedSeconds(1.0, 1024, 2, inputRate);
    QCOMPARE(run.emissions.at(end + 1).stateAtEmission, 1);
    QVERIFY(run.emissions.at(end + 1).bytes.startsWith("fLaC"));
    encoder.flush();
    run.feed(1024, 2, inputRate);
    const int secondEnd = run.indexOfState(5, end + 1);
    QVERIFY(secondEnd > end);
    QByteArray secondInfo;
    // Read directly here because no further block has been fed since the second end.
    encoder.getFLACStreamInfo(secondInfo);

    const QString first
        = m_dir.filePath(QStringLiteral("first%1_%2.flac").arg(depth).arg(outputRate));
    const QString second
        = m_dir.filePath(QStringLiteral("second%1_%2.flac").arg(depth).arg(outputRate));
    QVERIFY(EncoderRun::save(first, patched(run.bytes(0, end + 1), streamInfo)));
    QVERIFY(EncoderRun::save(second, patched(run.bytes(end + 1, secondEnd + 1), secondInfo)));
    for (const QString &path : { first, second }) {
        const MediaProbe::Result test = MediaProbe::run("flac", { "-t", "-s", path });
        QVERIFY2(test.exitCode == 0, test.errors.constData());
        const QString md5 = QString::fromLatin1(
            MediaProbe::run("metaflac", { "--show-md5sum", path }).output.trimmed());
        // An MD5 of 32 zeros means "not computed" in FLAC, so this also shows that the final
        // STREAMINFO reached the file.
        QVERIFY(!md5.isEmpty() && md5 != QString(32, '0'));
        QCOMPARE(
            MediaProbe::run("metaflac", { "--show-bps", path }).output.trimmed().toInt(), depth);
        QCOMPARE(
            MediaProbe::run("metaflac", { "--show-sample-rate", path }).output.trimmed().toInt(),
            outputRate);
    }
    // Resampling changes the number of frames, so totals are compared only at equal rates. 1.5 s
    // is 72000 frames: 70 full blocks and one of 72000 % 1024 = 320, then the block after flush().
    // With end = 71 that is 72 * 1024 - 704 = 73024, the same as 72000 + 1024.
    if (inputRate == outputRate) {
        QCOMPARE(metaflacTotal(first), qint64(end + 1) * 1024 - (1024 - 72000 % 1024));
        QCOMPARE(metaflacTotal(second), qint64(48000 + 1024));
    }
}

void TestFLACEncoder::fileEndRightAfterAnEndEndsTheNextFile()
{
    Encoder encoder(Encoder::FLAC);
    encoder.setFLACEncoderType(FLACEncoder::File);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    QList<QByteArray> infos;
    connect(&encoder, &Encoder::encodedDataAvailable, this,
        [&](const QByteArray &, Encoder *, void *info) {
            if (*static_cast<int *>(info) == 5) {
                QByteArray streamInfo;
                encoder.getFLACStreamInfo(streamInfo);
                infos.append(streamInfo);
            }
        });
    run.feedSeconds(0.5, 1024);
    encoder.flush();
    run.feed(1024);
    const int end = run.indexOfState(5);
    QCOMPARE(end, int(run.emissions.size()) - 1);
    // The next file is ended before any of its blocks was encoded: its one
    // call starts, encodes and ends the new FLAC stream.
    encoder.flush();
    // A request made right after an end leaves the state at 5 until the next block arrives, so the
    // state alone does not show that another end is pending.
    QCOMPARE(encoder.flacEncoder()->getState(), 5);
    run.feed(1000);
    QCOMPARE(run.emissions.at(end + 1).stateAtEmission, 5);
    run.feed(1024);
    QCOMPARE(run.emissions.at(end + 2).stateAtEmission, 1);
    QCOMPARE(infos.size(), 2);
    // Both ends must deliver their own data; equal entries would mean the second file got the
    // first one's STREAMINFO.
    QVERIFY(infos.at(0) != infos.at(1));

    const QString path = m_dir.filePath("one-block.flac");
    QVERIFY(EncoderRun::save(path, patched(run.emissions.at(end + 1).bytes, infos.at(1))));
    const MediaProbe::Result test = MediaProbe::run("flac", { "-t", "-s", path });
    QVERIFY2(test.exitCode == 0, test.errors.constData());
    QCOMPARE(metaflacTotal(path), qint64(1000));
    QVERIFY(run.bytes(end + 2).startsWith("fLaC"));
}

void TestFLACEncoder::streamTitlesChainLogicalStreams()
{
    Encoder encoder(Encoder::FLAC);
    encoder.setFLACEncoderType(FLACEncoder::Stream);
    QCOMPARE(encoder.init(), Encoder::NoError);
    QCOMPARE(encoder.setSongForNextStream("First"), Encoder::NoError);
    // The title set above is taken up by this reset, before any audio is fed. The reset must not
    // leave an extra logical stream behind, as the chain is expected to hold three, one for each
    // title.
    QCOMPARE(encoder.resetStream(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(0.5);
    QCOMPARE(encoder.setNewSong("Second"), Encoder::NoError);
    run.feed(1024);
    // One call holds the end of the old stream and the start of the new one.
    QCOMPARE(run.emissions.last().stateAtEmission, 1);
    QVERIFY(run.emissions.last().bytes.contains("TITLE=Second"));
    run.feedSeconds(0.5);
    QCOMPARE(encoder.setFLACNewSong(QStringLiteral("Drei – Ü")), Encoder::NoError);
    run.feedSeconds(0.5);

    const QString path = m_dir.filePath("stream.oga");
    const QByteArray bytes = run.bytes();
    QVERIFY(EncoderRun::save(path, bytes));
    QVERIFY(bytes.contains("TITLE=First"));
    QVERIFY(bytes.contains(QStringLiteral("TITLE=Drei – Ü").toUtf8()));
    const OggChain chain = OggChain::read(path);
    QCOMPARE(chain.serials.size(), 3);
    QVERIFY(chain.serialsDistinct());
    // The first logical stream decodes on its own.
    const MediaProbe::Result test = MediaProbe::run("flac", { "-t", "-s", "--ogg", path });
    QVERIFY2(test.exitCode == 0, test.errors.constData());
}

void TestFLACEncoder::streamKeepsStreamingAfterFlush()
{
    Encoder encoder(Encoder::FLAC);
    encoder.setFLACEncoderType(FLACEncoder::Stream);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(0.5);
    encoder.flush();
    run.feedSeconds(0.5);
    // Index of the fifth emission from the end, so the check below looks at output from well after
    // the flush.
    const int afterFlush = int(run.emissions.size()) - 5;
    QVERIFY(!run.bytes(afterFlush).isEmpty());
    QCOMPARE(run.emissions.last().stateAtEmission, 1);
    const QString path = m_dir.filePath("flushed.oga");
    QVERIFY(EncoderRun::save(path, run.bytes()));
    // In stream mode flush() closes the logical stream and the following audio opens a second one;
    // state 1 is back by the last emission.
    QCOMPARE(OggChain::read(path).serials.size(), 2);

    // Without a type the encoder writes native FLAC and ends a file like type File.
    Encoder untyped(Encoder::FLAC);
    QCOMPARE(untyped.init(), Encoder::NoError);
    EncoderRun plain(&untyped);
    plain.feedSeconds(0.2);
    untyped.flush();
    plain.feed(1024);
    QCOMPARE(plain.emissions.last().stateAtEmission, 5);
    plain.feed(1024);
    QVERIFY(plain.emissions.last().bytes.startsWith("fLaC"));
}

void TestFLACEncoder::convertsSamplesToIntegers_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<float>("sample");
    QTest::addColumn<int>("value");
    QTest::newRow("16 +1") << 16 << 1.0f << 32767;
    // Reaching -32768 needs a scale of 32768, not 32767. With it 0.5 gives 16384, while 1.0 would
    // give 32768, one above the 16-bit maximum, and is clipped to 32767. The 24-bit rows follow
    // the same pattern with 8388608.
    QTest::newRow("16 -1") << 16 << -1.0f << -32768;
    QTest::newRow("16 clip") << 16 << 1.5f << 32767;
    QTest::newRow("16 half") << 16 << 0.5f << 16384;
    QTest::newRow("24 +1") << 24 << 1.0f << 8388607;
    QTest::newRow("24 -1") << 24 << -1.0f << -8388608;
}

void TestFLACEncoder::convertsSamplesToIntegers()
{
    QFETCH(int, depth);
    QFETCH(float, sample);
    QFETCH(int, value);
    Encoder encoder(Encoder::FLAC);
    encoder.setFLACEncoderType(FLACEncoder::File);
    encoder.setChannelCount(1);
    encoder.setFLACBitDepth(depth);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    QByteArray block(5000 * 4, '\0');
    auto *samples = reinterpret_cast<float *>(block.data());
    for (int i = 0; i < 5000; ++i)
        samples[i] = sample;
    encoder.encodeSlot(block, 1, 5000);
    encoder.flush();
    // This second block carries out the requested end, so the file holds 5000 + 5000 = 10000 mono
    // samples.
    encoder.encodeSlot(block, 1, 5000);
    QByteArray info;
    encoder.getFLACStreamInfo(info);
    const QString path = m_dir.filePath(
        QStringLiteral("conv_%1.flac").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(EncoderRun::save(path, patched(run.bytes(), info)));
    const QString raw = path + ".raw";
    const MediaProbe::Result decode = MediaProbe::run("flac",
        { "-d", "-s", "-f", "--force-raw-format", "--endian=little", "--sign=signed", "-o", raw,
            path });
    QVERIFY2(decode.exitCode == 0, decode.errors.constData());
    QFile file(raw);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pcm = file.readAll();
    const int bytesPerSample = depth / 8;
    QCOMPARE(pcm.size(), 10000 * bytesPerSample);
    qint32 decoded = 0;
    // Copies 2 or 3 little-endian bytes into the low end of a zeroed int, which relies on a
    // little-endian host. Sample 7000 lies in the second block.
    std::memcpy(&decoded, pcm.constData() + 7000 * bytesPerSample, size_t(bytesPerSample));
    // Three bytes leave the sign bit at position 23. Shifting up and back extends it: 0x800000
    // becomes 0x80000000 and then -8388608.
    if (depth == 24)
        decoded = (decoded << 8) >> 8;
    else
        decoded = qint16(decoded);
    QCOMPARE(decoded, value);
}

void TestFLACEncoder::outputBeyondTheCallersAreaIsCarriedOver()
{
    // Noise at 24 bits hardly compresses: with a 4 KiB area per call the
    // encoder holds far more than its 1 MiB output ring; nothing may be lost.
    FLACEncoder codec(nullptr);
    codec.config.encoderType = FLACEncoder::File;
    codec.config.bitDepth = 24;
    QCOMPARE(codec.init(), FLACEncoder::NoError);
    std::vector<float> noise(size_t(8192) * 2);
    quint32 seed = 12345;
    for (float &x : noise) {
        // The unsigned product wraps, and the fixed seed gives the same noise on every run. The
        // top 24 bits minus 2^23 span -1 to just under 1, and the factor 0.9 keeps the samples
        // clear of clipping.
        seed = seed * 1664525u + 1013904223u;
        x = float(int(seed >> 8) - (1 << 23)) / float(1 << 23) * 0.9f;
    }
    std::vector<char> out(4096);
    QByteArray all;
    // Each call brings in 8192 * 2 * 3 = 49152 bytes of raw audio but can take out at most 4096.
    // After 30 calls about 1.47 MB went in and no more than 122880 bytes came out.
    for (int i = 0; i < 30; ++i)
        all.append(out.data(), codec.encode(noise.data(), out.data(), 8192, int(out.size())));
    // Asks for the end directly, and the single stereo frame encoded next completes it. State 5 is
    // reached although much of the file is still waiting to be handed out.
    codec.setState(3);
    float one[2] = {};
    all.append(out.data(), codec.encode(one, out.data(), 1, int(out.size())));
    QCOMPARE(codec.getState(), 5);
    // Must be read before draining, since each draining call also encodes a frame that belongs to
    // the next file.
    const QByteArray info = codec.streamInfo();
    // Keep draining; the next file starts behind the last byte of this one.
    for (int i = 0; i < 2000; ++i) {
        const int n = codec.encode(one, out.data(), 1, int(out.size()));
        all.append(out.data(), n);
        // The search starts at 4 to skip this file's own marker. A call that does not fill the
        // area shows that the backlog is used up; 2000 calls can move about 8 MB, well above what
        // is pending.
        if (n < int(out.size()) && all.indexOf("fLaC", 4) > 0)
            break;
    }
    const int next = int(all.indexOf("fLaC", 4));
    // At least 2 of the 3 bytes per sample, 983040 in total, must have come through; a missing
    // marker, -1, fails here too.
    QVERIFY(next > 30 * 8192 * 2 * 2);
    const QString path = m_dir.filePath("noise.flac");
    QVERIFY(EncoderRun::save(path, patched(all.left(next), info)));
    const MediaProbe::Result test = MediaProbe::run("flac", { "-t", "-s", path });
    QVERIFY2(test.exitCode == 0, test.errors.constData());
    QCOMPARE(metaflacTotal(path), qint64(30 * 8192 + 1));
}

void TestFLACEncoder::refusals()
{
    FLACEncoder codec(nullptr);
    // One stereo frame more than the largest block that is accepted, so both sides of the limit
    // can be tried.
    std::vector<float> big(size_t(192001) * 2, 0.0f);
    std::vector<char> out(400000);
    QCOMPARE(codec.encode(big.data(), out.data(), 10, int(out.size())), 0);
    QCOMPARE(codec.getLastErrorMessage(),
        QStringLiteral("FLACEncoder::encode: Encoder not initialized"));
    QCOMPARE(codec.init(), FLACEncoder::NoError);
    QVERIFY(codec.encode(big.data(), out.data(), 192000, int(out.size())) >= 0);
    // A successful call does not clear the last error: the code from the call before init() is
    // still there. Success has to be judged by the return value.
    QCOMPARE(codec.getLastErrorCode(), int(FLACEncoder::NotInitialized));
    QCOMPARE(codec.encode(big.data(), out.data(), 192001, int(out.size())), 0);
    QCOMPARE(codec.getLastErrorCode(), int(FLACEncoder::BlockTooLarge));
    QCOMPARE(codec.getLastErrorMessage(), QStringLiteral("FLACEncoder::encode: Buffer too small"));
    QCOMPARE(codec.encode(big.data(), out.data(), 0, int(out.size())), 0);
    QCOMPARE(codec.getLastErrorMessage(),
        QStringLiteral("FLACEncoder::encode: frameCount || encBufSize == 0"));
    QCOMPARE(codec.close(), FLACEncoder::NoError);
    // Closing twice is reported as an error, not ignored.
    QCOMPARE(codec.close(), FLACEncoder::NotInitialized);
}

ORVIX_TEST_MAIN_APP(TestFLACEncoder, QCoreApplication)
#include "tst_FLACEncoder.moc"
