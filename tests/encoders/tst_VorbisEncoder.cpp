/*
 * Encodes Ogg Vorbis and reads it back with OggChain, MediaProbe and command-line tools, both as
 * single streams and as chains of logical streams in one file. A song change or flush() asks for
 * an end that the next fed block carries out: that emission has state 4, and the one after it
 * opens a fresh stream in state 1, with no separate restart state. resetStream() drops the current
 * stream without such an end. One test calls VorbisEncoder directly for its error reports.
 */
#include "EncoderRun.h"
#include "MediaProbe.h"
#include "OggChain.h"
#include "TestGuard.h"
#include "encoders/Encoder.h"
#include "encoders/VorbisEncoder.h"

#include <QTemporaryDir>
#include <QtTest>

class TestVorbisEncoder : public QObject
{
    Q_OBJECT

private slots:
    void songChangesChainLogicalStreams();
    void encodesAtConfiguredFormat_data();
    void encodesAtConfiguredFormat();
    void resetStreamDropsTheOldStream();
    void endRequestAfterTheEndWaitsForTheRestart();
    void uninitialisedCallsReport();

private:
    QTemporaryDir m_dir;
};

void TestVorbisEncoder::songChangesChainLogicalStreams()
{
    Encoder encoder(Encoder::VORBIS);
    encoder.setEncoderSoftwareName("ORVIX 1.5.0");
    QCOMPARE(encoder.init(), Encoder::NoError);
    // As a station going live: title for the next stream, then a fresh stream.
    QCOMPARE(encoder.setSongForNextStream("First"), Encoder::NoError);
    // The title only takes effect with a new stream, so the order matters: with the reset first,
    // the opening stream would lack it.
    QCOMPARE(encoder.resetStream(), Encoder::NoError);

    EncoderRun run(&encoder);
    run.feedSeconds(1.0);
    QCOMPARE(encoder.setNewSong("Second"), Encoder::NoError);
    run.feedSeconds(1.0);
    QCOMPARE(encoder.setNewSong(QStringLiteral("Dritte Straße")), Encoder::NoError);
    run.feedSeconds(1.0);
    encoder.flush();
    run.feed(1024);
    // Walks to the third state 4, each search starting one past the previous hit: two song changes
    // and the final flush() end three streams.
    const int end = run.indexOfState(4, run.indexOfState(4, run.indexOfState(4) + 1) + 1);
    QVERIFY(end > 0);

    // The state sequence of one song change: 2 is served as 4, then 1 again.
    const QList<int> states = run.states();
    const int first = states.indexOf(4);
    QVERIFY(first > 0);
    QCOMPARE(states.at(first + 1), 1);

    const QString path = m_dir.filePath("chain.ogg");
    QVERIFY(EncoderRun::save(path, run.bytes(0, end + 1)));
    const OggChain chain = OggChain::read(path);
    QVERIFY2(chain.exitCode == 0, qPrintable(chain.text));
    QCOMPARE(chain.serials.size(), 3);
    QVERIFY(chain.serialsDistinct());
    QCOMPARE(chain.titles, (QStringList { "First", "Second", QStringLiteral("Dritte Straße") }));
    // Each logical stream has its own comment header, so the software name must be written again
    // after every song change.
    QCOMPARE(chain.encoders, (QStringList { "ORVIX 1.5.0", "ORVIX 1.5.0", "ORVIX 1.5.0" }));
    QVERIFY2(!chain.text.contains("WARNING"), qPrintable(chain.text));

    const MediaProbe::Result decoded
        = MediaProbe::run("oggdec", { "-Q", "-o", m_dir.filePath("chain.wav"), path });
    QCOMPARE(decoded.exitCode, 0);
    const qint64 frames = MediaProbe::run("soxi", { "-s", m_dir.filePath("chain.wav") })
                              .output.trimmed()
                              .toLongLong();
    // Allows 2048 frames per stream, 6144 in all, for what the three stream ends leave out or add.
    QVERIFY2(qAbs(frames - run.framesFed()) <= 3 * 2048, qPrintable(QString::number(frames)));
}

void TestVorbisEncoder::encodesAtConfiguredFormat_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("inputRate");
    QTest::addColumn<int>("outputRate");

    QTest::newRow("cbr stereo") << 0 << 2 << 48000 << 48000;
    QTest::newRow("vbr mono") << 1 << 1 << 48000 << 48000;
    QTest::newRow("abr 44.1k to 48k") << 2 << 2 << 44100 << 48000;
}

void TestVorbisEncoder::encodesAtConfiguredFormat()
{
    QFETCH(int, mode);
    QFETCH(int, channels);
    QFETCH(int, inputRate);
    QFETCH(int, outputRate);
    Encoder encoder(Encoder::VORBIS);
    encoder.setChannelCount(channels);
    encoder.setSampleRate(inputRate);
    encoder.setVorbisOutputSampleRate(outputRate);
    encoder.setVorbisBitRateMode(mode);
    encoder.setVorbisVBRQuality(0.4f);
    encoder.setBitRate(128);
    QCOMPARE(encoder.init(), Encoder::NoError);
    int value = 0;
    QCOMPARE(encoder.getOutputSampleRate(value), Encoder::NoError);
    QCOMPARE(value, outputRate);
    EncoderRun run(&encoder);
    run.feedSeconds(2.0, 1000, channels, inputRate);
    encoder.flush();
    run.feed(1000, channels, inputRate);
    const int end = run.indexOfState(4);
    QVERIFY(end > 0);
    const QString path = m_dir.filePath(QStringLiteral("fmt%1.ogg").arg(mode));
    QVERIFY(EncoderRun::save(path, run.bytes(0, end + 1)));
    const MediaProbe::StreamInfo info = MediaProbe::probe(path);
    QVERIFY(info.ok);
    QCOMPARE(info.codec, QStringLiteral("vorbis"));
    QCOMPARE(info.sampleRate, outputRate);
    QCOMPARE(info.channels, channels);
    if (mode == 0)
        QCOMPARE(info.bitRate, qint64(128000));
    const qint64 decoded = MediaProbe::decodedFrames(path, channels);
    // qint64 is needed before multiplying: 88200 * 48000 is 4233600000, past the range of int.
    // Dividing by 44100 gives the 96000 frames expected.
    const qint64 expected = qint64(2.0 * inputRate) * outputRate / inputRate;
    // Without end of input the converter keeps its few dozen frames of delay.
    QVERIFY2(qAbs(decoded - expected) <= 2048 + 64, qPrintable(QString::number(decoded)));
}

void TestVorbisEncoder::resetStreamDropsTheOldStream()
{
    Encoder encoder(Encoder::VORBIS);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(0.5);
    QCOMPARE(encoder.resetStream(), Encoder::NoError);
    // Index of the first emission after the reset; everything before it belongs to the dropped
    // stream.
    const int restart = int(run.emissions.size());
    run.feedSeconds(0.5);
    // The new stream starts with its own headers.
    QVERIFY(run.bytes(restart).startsWith("OggS"));
    // An Ogg page header takes 27 bytes plus one byte of segment table for a single short packet,
    // so the packet starts at 28. Byte 1 and the word vorbis mark the identification header, which
    // must come first in a stream.
    QCOMPARE(run.bytes(restart).mid(28, 7), QByteArray("\x01vorbis"));
}

void TestVorbisEncoder::endRequestAfterTheEndWaitsForTheRestart()
{
    Encoder encoder(Encoder::VORBIS);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feedSeconds(0.5);
    encoder.flush();
    run.feed(1024);
    QCOMPARE(run.emissions.last().stateAtEmission, 4);
    // A second request before the restart adds nothing behind the end page.
    encoder.flush();
    // The state must not go back to an end request, or another end would follow a stream that is
    // already closed.
    QCOMPARE(encoder.vorbisEncoder()->getState(), 4);
    run.feedSeconds(0.5);
    QCOMPARE(run.emissions.last().stateAtEmission, 1);
    // Ends the second stream as well, so the whole run can be saved and must show two complete
    // streams without a warning.
    encoder.flush();
    run.feed(1024);
    const QString path = m_dir.filePath("twice.ogg");
    QVERIFY(EncoderRun::save(path, run.bytes()));
    const OggChain chain = OggChain::read(path);
    QVERIFY2(chain.exitCode == 0 && !chain.text.contains("WARNING"), qPrintable(chain.text));
    QCOMPARE(chain.serials.size(), 2);
}

void TestVorbisEncoder::uninitialisedCallsReport()
{
    VorbisEncoder codec(nullptr);
    int value = 0;
    QCOMPARE(codec.getBitRate(value), VorbisEncoder::NotInitialized);
    QCOMPARE(codec.updateSong("x"), VorbisEncoder::NotInitialized);
    QCOMPARE(codec.reInit(), VorbisEncoder::NotInitialized);
    QCOMPARE(codec.getLastErrorMessage(),
        QStringLiteral("VorbisEncoder::reInit: Encoder not initialized"));
    // Zero channels make libvorbis refuse the VBR setup. Only the start of the message is
    // compared, since the error that follows it comes from the library.
    codec.config.bitRateMode = VorbisEncoder::VBR;
    codec.config.channelCount = 0;
    QCOMPARE(codec.init(), VorbisEncoder::InitFailed);
    QVERIFY(codec.getLastErrorMessage().startsWith(
        "VorbisEncoder::privateInit: vorbis_encode_init_vbr failed with error: "));
}

ORVIX_TEST_MAIN_APP(TestVorbisEncoder, QCoreApplication)
#include "tst_VorbisEncoder.moc"
