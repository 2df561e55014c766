/*
 * Encodes to MP3 through Encoder and judges the result both by decoding it with MediaProbe and by
 * the state recorded with each emission. The stream tests share one path: configure, init(), feed
 * blocks through an EncoderRun, call flush(), then feed one more block, because the end is written
 * by the call that follows the request. State 4 marks the emission that closes a stream, state 1
 * normal encoding, and files are cut at those indexes. Limits and error codes are tested on
 * MP3Encoder directly.
 */
#include "EncoderRun.h"
#include "MediaProbe.h"
#include "TestGuard.h"
#include "encoders/Encoder.h"
#include "encoders/MP3Encoder.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

class TestMP3Encoder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row, so both names must change together.
    void encodesDecodableStream_data();
    void encodesDecodableStream();
    void flushGivesSeparatelyDecodableStreams();
    void flushRightAfterAnEndEndsTheNextStream();
    void settingsReachLame_data();
    void settingsReachLame();
    void blockSizeLimits();
    void argumentAndStateErrors();

private:
    // Shared by the tests and deleted with the test object, so each test must pick file names that
    // the others don't use.
    QTemporaryDir m_dir;
};

void TestMP3Encoder::encodesDecodableStream_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("inputRate");
    QTest::addColumn<int>("outputRate");
    QTest::addColumn<int>("bitRateMode");
    QTest::addColumn<int>("bitRate");

    QTest::newRow("stereo cbr 128") << 2 << 48000 << 48000 << 0 << 128;
    QTest::newRow("mono cbr 64") << 1 << 48000 << 48000 << 0 << 64;
    QTest::newRow("stereo 48k to 44.1k") << 2 << 48000 << 44100 << 0 << 128;
    QTest::newRow("stereo abr 192") << 2 << 48000 << 48000 << 2 << 192;
}

void TestMP3Encoder::encodesDecodableStream()
{
    QFETCH(int, channels);
    QFETCH(int, inputRate);
    QFETCH(int, outputRate);
    QFETCH(int, bitRateMode);
    QFETCH(int, bitRate);

    Encoder encoder(Encoder::MP3);
    encoder.setChannelCount(channels);
    encoder.setSampleRate(inputRate);
    encoder.setMP3OutputSampleRate(outputRate);
    encoder.setBitRate(bitRate);
    encoder.setMP3BitRateMode(bitRateMode);
    encoder.setMP3LowpassFreq(15);
    QCOMPARE(encoder.init(), Encoder::NoError);
    int reported = 0;
    QCOMPARE(encoder.getOutputSampleRate(reported), Encoder::NoError);
    QCOMPARE(reported, outputRate);

    EncoderRun run(&encoder);
    run.feedSeconds(3.0, 1024, channels, inputRate);
    encoder.flush();
    // This block sets off the end requested by flush(); its own samples are staged for the next
    // stream and don't count in the length checked below.
    run.feed(1024, channels, inputRate);
    const int end = run.indexOfState(4);
    QVERIFY(end > 0);
    const QString path = m_dir.filePath(
        QStringLiteral("out_%1.mp3").arg(QTest::currentDataTag()).replace(' ', '_'));
    // bytes() takes a half-open range of emissions, so end + 1 includes the one that carries the
    // end of the stream.
    QVERIFY(EncoderRun::save(path, run.bytes(0, end + 1)));

    const MediaProbe::StreamInfo info = MediaProbe::probe(path);
    QVERIFY(info.ok);
    QCOMPARE(info.codec, QStringLiteral("mp3"));
    QCOMPARE(info.sampleRate, outputRate);
    QCOMPARE(info.channels, channels);
    // ABR spends less on a plain tone; only a constant rate is exact.
    if (bitRateMode == 0)
        QVERIFY2(qAbs(info.bitRate - bitRate * 1000) < bitRate * 100,
            qPrintable(QString::number(info.bitRate)));

    const qint64 decoded = MediaProbe::decodedFrames(path, channels);
    // Counted at the output rate: 132300 frames for the 44.1 kHz row, 144000 for the others. The
    // tolerance below comes to 2 * 1152 + 576 = 2880 frames.
    const qint64 expected = qint64(3.0 * outputRate);
    // LAME's encoder delay and padding: up to about two frames.
    QVERIFY2(qAbs(decoded - expected) <= 2 * 1152 + 576,
        qPrintable(QStringLiteral("%1 vs %2").arg(decoded).arg(expected)));
}

void TestMP3Encoder::flushGivesSeparatelyDecodableStreams()
{
    Encoder encoder(Encoder::MP3);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(1.0);
    encoder.flush();
    run.feed(1024);
    const int end = run.indexOfState(4);
    run.feedSeconds(1.0);
    encoder.flush();
    run.feed(1024);
    const int secondEnd = run.indexOfState(4, end + 1);
    QVERIFY(end > 0 && secondEnd > end);
    QCOMPARE(run.emissions.at(end + 1).stateAtEmission, 1);

    const QString first = m_dir.filePath("first.mp3");
    const QString second = m_dir.filePath("second.mp3");
    QVERIFY(EncoderRun::save(first, run.bytes(0, end + 1)));
    QVERIFY(EncoderRun::save(second, run.bytes(end + 1, secondEnd + 1)));
    QByteArray errors;
    const qint64 a = MediaProbe::decodedFrames(first, 2, &errors);
    QVERIFY2(a > 0, errors.constData());
    const qint64 b = MediaProbe::decodedFrames(second, 2, &errors);
    QVERIFY2(b > 0, errors.constData());
    // The block staged by the flushing call opens the second stream.
    QVERIFY(qAbs(b - (48000 + 1024)) <= 2 * 1152 + 576);
}

void TestMP3Encoder::flushRightAfterAnEndEndsTheNextStream()
{
    Encoder encoder(Encoder::MP3);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(0.5);
    encoder.flush();
    run.feed(1024);
    const int end = run.indexOfState(4);
    // The end must be the newest emission, or the index end + 1 below would point at a block fed
    // before the second request.
    QCOMPARE(end, int(run.emissions.size()) - 1);
    // The next file is ended before any of its blocks was encoded: its one
    // call restarts, encodes and ends the new stream.
    encoder.flush();
    // The request is kept aside while the state stays 4; the next call has to serve both the
    // restart and the end.
    QCOMPARE(encoder.mp3Encoder()->getState(), 4);
    run.feed(1024);
    QCOMPARE(run.emissions.at(end + 1).stateAtEmission, 4);
    run.feed(1024);
    QCOMPARE(run.emissions.at(end + 2).stateAtEmission, 1);

    const QString path = m_dir.filePath("one-block.mp3");
    QVERIFY(EncoderRun::save(path, run.emissions.at(end + 1).bytes));
    QByteArray errors;
    const qint64 frames = MediaProbe::decodedFrames(path, 2, &errors);
    // The tolerance of 2880 frames below is larger than the 2048 expected, so this check is what
    // rules out an empty result.
    QVERIFY2(frames > 0, errors.constData());
    // The block staged by the first end call and this call's block.
    QVERIFY2(qAbs(frames - 2 * 1024) <= 2 * 1152 + 576, qPrintable(QString::number(frames)));
}

void TestMP3Encoder::settingsReachLame_data()
{
    QTest::addColumn<int>("lowpass");
    QTest::addColumn<int>("highpass");
    QTest::addColumn<int>("stereoMode");
    QTest::addColumn<int>("bitRateMode");
    // -1 stands for no exact value: the test then only asks for a low-pass above 15000 Hz.
    QTest::addColumn<int>("expectedLowpass");
    QTest::addColumn<int>("expectedMode");
    // LAME's own vbr_mode numbers: 0 is off, 3 is ABR and 4 is a true VBR mode, so bit rate modes
    // 1 and 2 arrive as 4 and 3.
    QTest::addColumn<int>("expectedVbr");

    // A filter value of 0 keeps LAME's own low-pass (above 15 kHz at 160 kbit/s);
    // a stereo mode of -1 leaves LAME its joint stereo.
    QTest::newRow("defaults") << 0 << 0 << -1 << 0 << -1 << 1 << 0;
    QTest::newRow("lowpass 15 kHz, stereo") << 15 << 0 << 0 << 0 << 15000 << 0 << 0;
    QTest::newRow("highpass, vbr") << 0 << 1 << 1 << 1 << -1 << 1 << 4;
    QTest::newRow("abr") << 0 << 0 << -1 << 2 << -1 << 1 << 3;
}

void TestMP3Encoder::settingsReachLame()
{
    QFETCH(int, lowpass);
    QFETCH(int, highpass);
    QFETCH(int, stereoMode);
    QFETCH(int, bitRateMode);
    QFETCH(int, expectedLowpass);
    QFETCH(int, expectedMode);
    QFETCH(int, expectedVbr);
    Encoder encoder(Encoder::MP3);
    encoder.setMP3LowpassFreq(lowpass);
    encoder.setMP3HighpassFreq(highpass);
    encoder.setMP3StereoMode(stereoMode);
    encoder.setMP3BitRateMode(bitRateMode);
    encoder.setBitRate(160);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // Read after init(), when the settings have gone to LAME; a value lost on the way from the
    // Encoder setters shows up here.
    const MP3Encoder::Applied a = encoder.mp3Encoder()->applied();
    if (expectedLowpass >= 0)
        QCOMPARE(a.lowpassHz, expectedLowpass);
    else
        QVERIFY(a.lowpassHz > 15000);
    if (highpass > 0)
        QVERIFY(a.highpassHz > 0 && a.highpassHz <= highpass * 1000);
    QCOMPARE(a.mode, expectedMode);
    QCOMPARE(a.vbrMode, expectedVbr);
    // The bit rate is both the CBR rate and the ABR mean.
    QCOMPARE(a.abrMeanBitRate, 160);
}

void TestMP3Encoder::blockSizeLimits()
{
    MP3Encoder codec(nullptr);
    QCOMPARE(codec.init(), MP3Encoder::NoError);
    // Sized for two channels of the larger block, so the refused call has valid input as well and
    // only the frame count differs.
    std::vector<float> big(size_t(192001) * 2, 0.1f);
    std::vector<char> out(size_t(400000));
    QVERIFY(codec.encode(big.data(), out.data(), 192000, int(out.size())) >= 0);
    QCOMPARE(codec.getLastErrorCode(), 0);
    // One frame over the limit is refused whole. The return is 0, not a negative number, so a
    // caller has to read the last error to tell it from a call that produced no bytes.
    QCOMPARE(codec.encode(big.data(), out.data(), 192001, int(out.size())), 0);
    QCOMPARE(codec.getLastErrorCode(), int(MP3Encoder::RingBufferWriteFailed));
    QCOMPARE(codec.getLastErrorMessage(),
        QStringLiteral("MP3Encoder::encode: Writing to ring buffer failed with error: -1"));
    // A LAME error (output area too small) is passed through unchanged.
    QVERIFY(codec.encode(big.data(), out.data(), 100000, 16) < 0);
}

void TestMP3Encoder::argumentAndStateErrors()
{
    MP3Encoder codec(nullptr);
    float samples[4] = {};
    char out[16];
    QCOMPARE(codec.encode(samples, out, 2, 16), 0);
    QCOMPARE(
        codec.getLastErrorMessage(), QStringLiteral("MP3Encoder::encode: Encoder not initialized"));
    // Closing an encoder that was never opened is no error, while reInit() needs an earlier
    // init().
    QCOMPARE(codec.close(), MP3Encoder::NoError);
    QCOMPARE(codec.reInit(), MP3Encoder::NotInitialized);
    int value = 0;
    QCOMPARE(codec.getBitRate(value), MP3Encoder::NotInitialized);
    QCOMPARE(codec.init(), MP3Encoder::NoError);
    QCOMPARE(codec.encode(samples, out, 0, 16), 0);
    QCOMPARE(codec.getLastErrorMessage(),
        QStringLiteral("MP3Encoder::encode: frameCount == 0 || encBufSize == 0"));
    QCOMPARE(codec.getLastErrorCode(), int(MP3Encoder::InvalidArguments));
}

ORVIX_TEST_MAIN_APP(TestMP3Encoder, QCoreApplication)
#include "tst_MP3Encoder.moc"
