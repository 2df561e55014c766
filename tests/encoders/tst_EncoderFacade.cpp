/*
 * Exercises Encoder, the common front of the codecs, through its public calls: refusals,
 * lifecycle, setters, queries, song titles and real encodes. The usual path is to configure an
 * encoder, call init(), feed PCM blocks to encodeSlot() and look at what encodedDataAvailable
 * delivers, through a spy, a connected lambda or EncoderRun. Each emission carries the bytes and a
 * pointer to a state that belongs to that block. Data-driven tests take their rows from the
 * function of the same name ending in _data. The tests build their own encoders and share only a
 * temporary directory.
 */
#include "EncoderRun.h"
#include "TestGuard.h"
#include "audio/APSignalSinkNode.h"
#include "broadcast/AudioChainService.h"
#include "encoders/Encoder.h"
#include "encoders/FLACEncoder.h"
#include "encoders/MP3Encoder.h"
#include "encoders/VorbisEncoder.h"
#include "encoders/WAVEncoder.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

#include <functional>

using Call = std::function<int(Encoder &)>;
// Lets a Call be stored in a QVariant, which addColumn<Call>() and QFETCH need. It has to stand at
// global scope, ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(Call)

// Stereo at inputRate; the codecs that can convert put out 48 kHz.
static void setUpStereoTo48k(Encoder &encoder, int inputRate)
{
    encoder.setSampleRate(inputRate);
    encoder.setChannelCount(2);
    if (encoder.codec() == Encoder::AAC)
        encoder.setAACOutputSampleRate(48000);
    if (encoder.codec() == Encoder::VORBIS)
        encoder.setVorbisOutputSampleRate(48000);
    // MP3 and WAV have no branch here: they put out the rate they are fed, so a caller that wants
    // 48 kHz from them has to pass 48000 as inputRate.
    if (encoder.codec() == Encoder::FLAC) {
        encoder.setFLACEncoderType(FLACEncoder::Stream);
        encoder.setFLACOutputSampleRate(48000);
    }
}

class TestEncoderFacade : public QObject
{
    Q_OBJECT

private slots:
    void missingCodecEncoderRefusesEverything();
    void encodeSlotBeforeInitRecordsUninitialized();
    void blockOfWrongSizeIsRefused();
    void lifecycleErrors();
    void mp3FlushStatesTravelWithTheirOwnBlocks();
    void statesStayWithTheirBlocksAcrossThreads();
    void emptyEncodeStillEmits();
    void codecSpecificSetters_data();
    void codecSpecificSetters();
    void queriesAndSupportedLists();
    void songTitlesOnlyForTitledCodecs();
    void samplesThatAreNotNumbersEncodeAsSilence_data();
    void samplesThatAreNotNumbersEncodeAsSilence();
    void everyCodecTakesAWholeBusSpan_data();
    void everyCodecTakesAWholeBusSpan();

private:
    // Lives as long as the test object, so the encoded files of all data rows stay until the run
    // ends and are then removed with the directory.
    QTemporaryDir m_dir;
};

void TestEncoderFacade::missingCodecEncoderRefusesEverything()
{
    // No codec has the number 7, so the facade exists without an encoder behind it. codec() still
    // gives back the number it was built with.
    Encoder encoder(static_cast<Encoder::Codec>(7));
    QCOMPARE(int(encoder.codec()), 7);
    QCOMPARE(encoder.init(), Encoder::EncoderNotCreated);
    QCOMPARE(
        encoder.getLastErrorMessage(), QStringLiteral("Encoder::init: Encoder was not created"));
    QCOMPARE(encoder.flush(), Encoder::EncoderNotCreated);
    QCOMPARE(encoder.opusEndStream(), Encoder::EncoderNotCreated);
    QCOMPARE(encoder.setBitRate(128), Encoder::EncoderNotCreated);
    QCOMPARE(encoder.setMP3Quality(2), Encoder::EncoderNotCreated);
    QVERIFY(encoder.getWAVHeader(1000).isEmpty());
    QSignalSpy spy(&encoder, &Encoder::encodedDataAvailable);
    // Eight zero bytes are exactly one stereo frame of floats (1 * 2 * 4), so the block is well
    // formed and its size cannot be the cause of the refusal.
    encoder.encodeSlot(QByteArray(8, '\0'), 2, 1);
    QCOMPARE(spy.count(), 0);
    // encodeSlot() returns nothing, so the recorded error is the only trace of the refusal. It
    // names the missing init, where the calls above report EncoderNotCreated.
    QCOMPARE(encoder.getLastErrorCode(), int(Encoder::EncoderNotInitialized));
}

void TestEncoderFacade::encodeSlotBeforeInitRecordsUninitialized()
{
    Encoder encoder(Encoder::MP3);
    QSignalSpy spy(&encoder, &Encoder::encodedDataAvailable);
    encoder.encodeSlot(MediaProbe::toneBlock(1024, 2, 48000, 0), 2, 1024);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(encoder.getLastErrorCode(), 2);
    QCOMPARE(encoder.getLastErrorMessage(),
        QStringLiteral("Encoder::encodeSlot: Encoder is unitialized"));
}

void TestEncoderFacade::blockOfWrongSizeIsRefused()
{
    Encoder encoder(Encoder::WAV);
    QCOMPARE(encoder.init(), Encoder::NoError);
    QSignalSpy spy(&encoder, &Encoder::encodedDataAvailable);
    // Announced as 1024 stereo frames but holding only 100: never read past it.
    encoder.encodeSlot(MediaProbe::toneBlock(100, 2, 48000, 0), 2, 1024);
    // The block holds 100 * 2 * 4 = 800 bytes where 1024 frames would need 8192.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(encoder.getLastErrorCode(), int(Encoder::InvalidBlock));
    encoder.encodeSlot(QByteArray(), 2, 10);
    QCOMPARE(spy.count(), 0);
    // A block announced with 1 channel to a stereo encoder is taken as stereo.
    encoder.encodeSlot(MediaProbe::toneBlock(100, 2, 48000, 0), 1, 100);
    QCOMPARE(spy.count(), 1);
    // The WAV encoder puts out 16-bit samples by default: 100 frames * 2 channels * 2 bytes = 400.
    // Had the announced single channel been believed, only 200 bytes would come out.
    QCOMPARE(spy.at(0).at(0).toByteArray().size(), 100 * 2 * 2);
}

void TestEncoderFacade::lifecycleErrors()
{
    Encoder mp3(Encoder::MP3);
    QCOMPARE(mp3.reInit(), Encoder::EncoderNotInitialized);
    QCOMPARE(mp3.getLastErrorMessage(), QStringLiteral("Encoder::reInit: Encoder is unitialized"));
    // A query that returns its value directly has no room for a code: failure shows as an empty
    // result, and the reason is in getLastErrorCode().
    QVERIFY(mp3.getCodecName().isEmpty());
    QCOMPARE(mp3.getLastErrorCode(), 2);
    QCOMPARE(mp3.flush(), Encoder::EncoderNotInitialized);
    QCOMPARE(mp3.resetStream(), Encoder::FunctionFailed);
    QCOMPARE(
        mp3.getLastErrorMessage(), QStringLiteral("Encoder::resetStream: Failed to reset  stream"));
    QCOMPARE(mp3.opusEndStream(), Encoder::WrongCodec);
    QCOMPARE(mp3.getLastErrorMessage(),
        QStringLiteral("Encoder::opusEndStream: Calling function with wrong codec"));

    QCOMPARE(mp3.init(), Encoder::NoError);
    QCOMPARE(mp3.getCodecName(), QStringLiteral("MP3"));
    QCOMPARE(mp3.reInit(), Encoder::NoError);
    QCOMPARE(mp3.close(), Encoder::NoError);
    // Closing twice is an error, not a silent success: the first close() leaves the encoder
    // uninitialised.
    QCOMPARE(mp3.close(), Encoder::EncoderNotInitialized);
    QCOMPARE(mp3.getLastErrorMessage(), QStringLiteral("Encoder::close: Encoder is uninitialized"));

    Encoder wav(Encoder::WAV);
    // WAV accepts a reset even before init(), where the MP3 encoder above answers FunctionFailed.
    QCOMPARE(wav.resetStream(), Encoder::NoError);
    QCOMPARE(wav.init(), Encoder::NoError);
    QCOMPARE(wav.flush(), Encoder::NoError);

    // An init the codec refuses: 4 with the codec's own code.
    Encoder badWav(Encoder::WAV);
    // Written straight into the codec's config because setWAVBitDepth(8) would be refused by the
    // facade. This way the bad depth reaches init(), which has to catch it by itself.
    badWav.wavEncoder()->config.bitDepth = 8;
    QCOMPARE(badWav.init(), Encoder::FunctionFailed);
    QCOMPARE(badWav.getLastErrorMessage(),
        QStringLiteral("Encoder::init: Function failed with error: 3"));
    QVERIFY(!badWav.isInitialized());
}

void TestEncoderFacade::mp3FlushStatesTravelWithTheirOwnBlocks()
{
    Encoder encoder(Encoder::MP3);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // The receiver reads the states only after all blocks were encoded, as a
    // late queued receiver would.
    QList<int *> infos;
    QList<QByteArray> blocks;
    // Sender and receiver share a thread, so the lambda runs inside encodeSlot(). It keeps the
    // pointer and not the value, which puts the later read at the mercy of how the encoder stores
    // its states.
    connect(&encoder, &Encoder::encodedDataAvailable, this,
        [&](const QByteArray &bytes, Encoder *, void *info) {
            infos.append(static_cast<int *>(info));
            blocks.append(bytes);
        });
    for (int i = 0; i < 5; ++i)
        encoder.encodeSlot(MediaProbe::toneBlock(1152, 2, 48000, i * 1152), 2, 1152);
    // flush() emits nothing of its own: ten encoded blocks still give ten emissions. What it
    // drains leaves with the next block.
    QCOMPARE(encoder.flush(), Encoder::NoError);
    for (int i = 5; i < 10; ++i)
        encoder.encodeSlot(MediaProbe::toneBlock(1152, 2, 48000, i * 1152), 2, 1152);
    QCOMPARE(infos.size(), 10);
    QList<int> states;
    // All ten pointers are read only now. If the encoder kept a single state for all its blocks,
    // each entry would show the last value and the 4 would be lost.
    for (int *info : infos)
        states.append(*info);
    QCOMPARE(states, (QList<int> { 1, 1, 1, 1, 1, 4, 1, 1, 1, 1 }));
    // Index 5 is the first block after the flush, the one with state 4; it also has to carry the
    // drained bytes.
    QVERIFY(!blocks.at(5).isEmpty());
}

void TestEncoderFacade::statesStayWithTheirBlocksAcrossThreads()
{
    // As in the program: the Encoder on a thread of its own, blocks queued to
    // encodeSlot, the receiver on this thread, which only gets to read the
    // states once every block has been encoded. The blocks are queued before
    // the thread starts: ThreadSanitizer sees that start, not the futex under
    // which Qt hands a queued call over.
    auto *encoder = new Encoder(Encoder::MP3);
    QCOMPARE(encoder->init(), Encoder::NoError);
    QThread thread;
    encoder->moveToThread(&thread);
    // The encoder belongs to the worker thread and must be deleted there. Qt still handles
    // deferred deletes when a thread finishes, so the encoder goes away between quit() and the end
    // of wait().
    connect(&thread, &QThread::finished, encoder, &QObject::deleteLater);
    QList<int> states;
    connect(
        encoder, &Encoder::encodedDataAvailable, this,
        [&states](const QByteArray &, Encoder *, void *info) {
            // The slot is written by the encoder's thread.
            states.append(static_cast<std::atomic<int> *>(info)->load());
        },
        Qt::QueuedConnection);
    for (int i = 0; i < 40; ++i) {
        QMetaObject::invokeMethod(encoder, "encodeSlot", Qt::QueuedConnection,
            Q_ARG(QByteArray, MediaProbe::toneBlock(1152, 2, 48000, i * 1152)), Q_ARG(int, 2),
            Q_ARG(int, 1152));
        // Queued right behind block 20, so the flush runs between blocks 20 and 21, and block 21
        // is the one expected to carry state 4.
        if (i == 20)
            QMetaObject::invokeMethod(
                encoder, [encoder] { encoder->flush(); }, Qt::QueuedConnection);
    }
    QSemaphore done;
    // Events posted to one object at equal priority are handled in order, so this release comes
    // only after the 40 blocks and the flush have been processed.
    QMetaObject::invokeMethod(
        encoder, [&done] { done.release(); }, Qt::QueuedConnection);
    thread.start();
    // Blocks this thread without running its event loop, so the queued emissions pile up unread
    // until encoding is over.
    done.acquire();
    // Runs the event loop, which at last delivers the queued emissions to the lambda above.
    QTRY_COMPARE(states.size(), 40);
    thread.quit();
    thread.wait();
    QList<int> expected(40, 1);
    expected[21] = 4;
    QCOMPARE(states, expected);
}

void TestEncoderFacade::emptyEncodeStillEmits()
{
    Encoder encoder(Encoder::OPUS);
    QCOMPARE(encoder.init(), Encoder::NoError);
    EncoderRun run(&encoder);
    run.feed(100);
    // 100 frames are too few to complete an Opus packet, yet a block is emitted: by default there
    // is one emission for each encodeSlot() call, with or without bytes.
    QCOMPARE(run.emissions.size(), 1);
    QVERIFY(run.emissions.at(0).bytes.isEmpty());
    QCOMPARE(run.emissions.at(0).stateAtEmission, 1);

    // Told not to, the encoder emits only what it encoded, all of it.
    Encoder quiet(Encoder::OPUS);
    QCOMPARE(quiet.init(), Encoder::NoError);
    quiet.setEmitsEmptyBlocks(false);
    EncoderRun sparse(&quiet);
    Encoder every(Encoder::OPUS);
    QCOMPARE(every.init(), Encoder::NoError);
    EncoderRun all(&every);
    // Both encoders get the same 100 blocks of 100 frames. The quiet one has to emit less often
    // and still reach the same total size, which shows that it skips empty blocks without dropping
    // data.
    for (int b = 0; b < 100; ++b) {
        sparse.feed(100);
        all.feed(100);
    }
    QVERIFY(!sparse.emissions.isEmpty());
    QVERIFY(sparse.emissions.size() < all.emissions.size());
    QByteArray sparseBytes, allBytes;
    for (const auto &e : std::as_const(sparse.emissions)) {
        QVERIFY(!e.bytes.isEmpty());
        sparseBytes += e.bytes;
    }
    for (const auto &e : std::as_const(all.emissions))
        allBytes += e.bytes;
    QCOMPARE(sparseBytes.size(), allBytes.size());
}

void TestEncoderFacade::codecSpecificSetters_data()
{
    QTest::addColumn<int>("codec");
    // Each row carries its call as a lambda, including any setup it needs, and returns the
    // facade's error code as an int, so that one test body can serve setters and queries alike.
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    // Only the tail of the message. The facade puts the function name and a colon in front, which
    // the test body allows for.
    const QString wrong = QStringLiteral("Calling function with wrong codec");
    QTest::newRow("mp3 quality on aac-less wav")
        << int(Encoder::WAV) << Call([](Encoder &e) { return int(e.setMP3Quality(2)); }) << 11
        << wrong;
    QTest::newRow("vorbis quality on mp3")
        << int(Encoder::MP3) << Call([](Encoder &e) { return int(e.setVorbisVBRQuality(0.5f)); })
        << 11 << wrong;
    // The setter accepts a bit rate on FLAC and reports success, while asking FLAC for its bit
    // rate, in the last row, is an error.
    QTest::newRow("bit rate on flac is ignored")
        << int(Encoder::FLAC) << Call([](Encoder &e) { return int(e.setBitRate(128)); }) << 0
        << QString();
    QTest::newRow("flac depth 20")
        << int(Encoder::FLAC) << Call([](Encoder &e) { return int(e.setFLACBitDepth(20)); }) << 13
        << QStringLiteral("Bit depth must be either set to 16 or 24");
    QTest::newRow("flac depth 24")
        << int(Encoder::FLAC) << Call([](Encoder &e) { return int(e.setFLACBitDepth(24)); }) << 0
        << QString();
    QTest::newRow("wav depth 8") << int(Encoder::WAV)
                                 << Call([](Encoder &e) { return int(e.setWAVBitDepth(8)); }) << 13
                                 << QStringLiteral("Bit depth must be 16, 24, or 32");
    QTest::newRow("wav depth 32") << int(Encoder::WAV)
                                  << Call([](Encoder &e) { return int(e.setWAVBitDepth(32)); }) << 0
                                  << QString();
    // The type is set first because a file name is valid only for a File encoder, just as an
    // initial song is only for a Stream encoder. The code returned is that of the second call.
    QTest::newRow("flac file name on stream type") << int(Encoder::FLAC) << Call([](Encoder &e) {
        e.setFLACEncoderType(FLACEncoder::Stream);
        return int(e.setFLACFileName("x.flac"));
    }) << 12 << QStringLiteral("The FLAC encoder must be of type EncoderType::File");
    QTest::newRow("flac initial song on file type") << int(Encoder::FLAC) << Call([](Encoder &e) {
        e.setFLACEncoderType(FLACEncoder::File);
        return int(e.setFLACInitialSong("x"));
    }) << 12 << QStringLiteral("The FLAC encoder must be of type EncoderType::Stream");
    QTest::newRow("software name on mp3") << int(Encoder::MP3) << Call([](Encoder &e) {
        return int(e.setEncoderSoftwareName("ORVIX 1.5.0"));
    }) << 0 << QString();
    QTest::newRow("flac bit rate query") << int(Encoder::FLAC) << Call([](Encoder &e) {
        int rate = 0;
        return int(e.getBitRate(rate));
    }) << 8 << QStringLiteral("Function failed with error: -1");
}

void TestEncoderFacade::codecSpecificSetters()
{
    QFETCH(int, codec);
    QFETCH(Call, call);
    QFETCH(int, code);
    QFETCH(QString, message);
    Encoder encoder(static_cast<Encoder::Codec>(codec));
    // The encoder is never initialised here: these calls are judged by codec, type and value
    // alone.
    QCOMPARE(call(encoder), code);
    // Successful rows have no message to compare, so their empty column is not looked at.
    if (code != 0)
        QVERIFY2(encoder.getLastErrorMessage().endsWith(": " + message),
            qPrintable(encoder.getLastErrorMessage()));
}

void TestEncoderFacade::queriesAndSupportedLists()
{
    Encoder mp3(Encoder::MP3);
    QVERIFY(mp3.getSupportedBitRates().isEmpty());
    QCOMPARE(mp3.getLastErrorCode(), 2);
    mp3.setMP3LowpassFreq(16);
    QCOMPARE(mp3.mp3Encoder()->config.lowpassFreq, 16.0f);
    QCOMPARE(mp3.init(), Encoder::NoError);
    QCOMPARE(mp3.getSupportedBitRates().size(), 17);
    QCOMPARE(mp3.getSupportedSampleRates().size(), 9);
    // The facade's getters return an error code and hand the value back through this reference
    // argument.
    int value = 0;
    QCOMPARE(mp3.getBitRate(value), Encoder::NoError);
    QCOMPARE(value, 128);
    QCOMPARE(mp3.getChannelCount(value), Encoder::NoError);
    QCOMPARE(value, 2);

    Encoder opus(Encoder::OPUS);
    QCOMPARE(opus.init(), Encoder::NoError);
    QCOMPARE(opus.getSupportedSampleRates(), QList<int> { 48000 });
    QCOMPARE(opus.getSupportedBitRates().last(), 510);
    QCOMPARE(opus.getOutputSampleRate(value), Encoder::NoError);
    QCOMPARE(value, 48000);

    Encoder wav(Encoder::WAV);
    // WAV can tell its output rate before init(), unlike the MP3 list of bit rates above, which
    // stays empty with an error until then.
    QCOMPARE(wav.getOutputSampleRate(value), Encoder::NoError);
    QCOMPARE(value, 48000);
    QCOMPARE(wav.init(), Encoder::NoError);
    QVERIFY(wav.getSupportedSampleRates().isEmpty());
    // The empty list is a valid answer here, not a failure: WAV offers no list of sample rates,
    // and the error code stays 0.
    QCOMPARE(wav.getLastErrorCode(), 0);
    QCOMPARE(wav.getWAVHeader(0).size(), 44);
    int depth = 0;
    QCOMPARE(wav.getWAVBitDepth(depth), Encoder::NoError);
    QCOMPARE(depth, 16);
}

void TestEncoderFacade::songTitlesOnlyForTitledCodecs()
{
    Encoder mp3(Encoder::MP3);
    QCOMPARE(mp3.setNewSong("x"), Encoder::EncoderNotInitialized);
    QCOMPARE(mp3.init(), Encoder::NoError);
    // An empty title is accepted even by a codec without titles; only a real one reaches the check
    // for support.
    QCOMPARE(mp3.setNewSong(QString()), Encoder::NoError);
    QCOMPARE(mp3.setNewSong("Song"), Encoder::NotSupportedByCodec);
    QCOMPARE(mp3.getLastErrorMessage(),
        QStringLiteral("Encoder::setNewSong: Codec MP3 does not support setNewSong()"));
    QCOMPARE(mp3.setSongForNextStream("Song"), Encoder::NotSupportedByCodec);

    Encoder vorbis(Encoder::VORBIS);
    QCOMPARE(vorbis.init(), Encoder::NoError);
    QCOMPARE(vorbis.setNewSong("A"), Encoder::NoError);
    // State 2 shows that the new title has reached the codec.
    QCOMPARE(vorbis.vorbisEncoder()->getState(), 2);
    // Puts the state back by hand, so that a second title passed on to the codec would show up as
    // another 2.
    vorbis.vorbisEncoder()->setState(1);
    // The same title again does not reach the codec.
    QCOMPARE(vorbis.setNewSong("A"), Encoder::NoError);
    QCOMPARE(vorbis.vorbisEncoder()->getState(), 1);

    Encoder flacFile(Encoder::FLAC);
    flacFile.setFLACEncoderType(FLACEncoder::File);
    QCOMPARE(flacFile.init(), Encoder::NoError);
    // FLAC does support titles, but not when writing a file, so the error names the encoder type
    // and not the codec.
    QCOMPARE(flacFile.setNewSong("A"), Encoder::WrongFlacEncoderType);
}

namespace {

// Stereo frames of NaN, infinities and absurd magnitudes, as a float WAV
// written by a broken tool holds them.
QByteArray badBlock(int frames)
{
    // Seven values over two channels: the odd length makes each value fall on both sides in turn.
    // The quiet NaN, for example, is sample 0 (left) and then sample 7 (right).
    const float pattern[] = { std::numeric_limits<float>::quiet_NaN(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 1.0e30f,
        -3.0e38f, std::numeric_limits<float>::signaling_NaN(), 0.0f };
    QByteArray block(qsizetype(frames) * 2 * 4, '\0');
    auto *samples = reinterpret_cast<float *>(block.data());
    for (int i = 0; i < frames * 2; ++i)
        samples[i] = pattern[i % std::size(pattern)];
    return block;
}

// Peak of the decoded interleaved samples between two times; NaN when one is not finite.
float peakBetween(const QByteArray &decoded, int rate, double from, double to)
{
    const auto *samples = reinterpret_cast<const float *>(decoded.constData());
    const qsizetype count = decoded.size() / 4;
    float peak = 0.0f;
    // The time is cut to a whole frame before doubling, so the walk starts on a left sample: 0.1 s
    // at 48000 is frame 4800, index 9600. A window beyond the end of the data is cut short, and
    // the caller has to check the length first.
    for (qsizetype i = qsizetype(from * rate) * 2; i < qsizetype(to * rate) * 2 && i < count; ++i) {
        // Has to be tested by itself, because std::max(peak, NaN) keeps the old peak and would
        // hide the bad sample. The NaN returned makes the caller's comparison false, whether it
        // asks for more or for less.
        if (!std::isfinite(samples[i]))
            return std::numeric_limits<float>::quiet_NaN();
        peak = std::max(peak, std::fabs(samples[i]));
    }
    return peak;
}

} // namespace

void TestEncoderFacade::samplesThatAreNotNumbersEncodeAsSilence_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("inputRate");
    QTest::addColumn<QString>("suffix");
    // 44.1 kHz into a 48 kHz codec takes the sample-rate converter.
    QTest::newRow("MP3") << int(Encoder::MP3) << 48000 << "mp3";
    QTest::newRow("AAC") << int(Encoder::AAC) << 48000 << "aac";
    QTest::newRow("AAC converted") << int(Encoder::AAC) << 44100 << "aac";
    QTest::newRow("Vorbis") << int(Encoder::VORBIS) << 48000 << "ogg";
    QTest::newRow("Vorbis converted") << int(Encoder::VORBIS) << 44100 << "ogg";
    QTest::newRow("Opus") << int(Encoder::OPUS) << 48000 << "opus";
    QTest::newRow("Opus converted") << int(Encoder::OPUS) << 44100 << "opus";
    QTest::newRow("FLAC") << int(Encoder::FLAC) << 48000 << "oga";
    QTest::newRow("FLAC converted") << int(Encoder::FLAC) << 44100 << "oga";
    QTest::newRow("WAV") << int(Encoder::WAV) << 48000 << "wav";
}

void TestEncoderFacade::samplesThatAreNotNumbersEncodeAsSilence()
{
    QFETCH(int, codec);
    QFETCH(int, inputRate);
    QFETCH(QString, suffix);
    QVERIFY(m_dir.isValid());

    Encoder encoder(static_cast<Encoder::Codec>(codec));
    setUpStereoTo48k(encoder, inputRate);
    QCOMPARE(encoder.init(), Encoder::NoError);
    int outputRate = 0;
    QCOMPARE(encoder.getOutputSampleRate(outputRate), Encoder::NoError);
    // These two do not convert, so the rate of the decoded audio is the input rate, whatever the
    // query answered. The time windows below are computed from it.
    if (codec == Encoder::WAV || codec == Encoder::MP3)
        outputRate = inputRate;
    QCOMPARE(outputRate, 48000);

    // Half a second of tone, a second of bad samples, a fifth of a second of
    // finite samples of millions, two seconds of tone.
    EncoderRun run(&encoder);
    run.feedSeconds(0.5, 1024, 2, inputRate);
    const int blockFrames = 1024;
    const QByteArray bad = badBlock(blockFrames);
    // Whole blocks only: at 48000 this makes 47 blocks, or 48128 frames, slightly more than a
    // second.
    for (int done = 0; done < inputRate; done += blockFrames) {
        const QByteArray block = bad;
        encoder.encodeSlot(block, 2, blockFrames);
        // The block is shared with the other stations' encoders: never written.
        QVERIFY(std::memcmp(block.constData(), bad.constData(), size_t(bad.size())) == 0);
    }
    QByteArray loud(blockFrames * 2 * 4, '\0');
    auto *loudSamples = reinterpret_cast<float *>(loud.data());
    // A square wave that changes sign every 16 samples, which is 8 stereo frames. Its values are
    // finite, so a check for NaN and infinity alone would let them through at full size.
    for (int i = 0; i < blockFrames * 2; ++i)
        loudSamples[i] = (i / 16) % 2 ? 5.0e6f : -5.0e6f;
    // Ten blocks at 48000, about 0.21 s. With the half second of tone and the second of bad
    // samples before it, the tone returns at about 1.72 s, ahead of the last window, which opens
    // at 1.9 s.
    for (int done = 0; done < inputRate / 5; done += blockFrames)
        encoder.encodeSlot(loud, 2, blockFrames);
    run.feedSeconds(2.0, 1024, 2, inputRate);

    QByteArray bytes = run.bytes();
    // The WAV encoder emits bare samples, so the header is made afterwards, when the size is
    // known. The size passed includes the 44 bytes of the header itself.
    if (codec == Encoder::WAV)
        bytes.prepend(encoder.getWAVHeader(bytes.size() + 44));
    const QString path = m_dir
                             .filePath(QStringLiteral("bad-%1-%2.%3")
                                           .arg(QTest::currentDataTag())
                                           .arg(inputRate)
                                           .arg(suffix))
                             .replace(QLatin1Char(' '), QLatin1Char('_'));
    QVERIFY(EncoderRun::save(path, bytes));
    // Decodes to interleaved stereo floats on standard output, 8 bytes a frame, which is the
    // layout peakBetween() walks.
    const MediaProbe::Result decoded = MediaProbe::run(QStringLiteral("ffmpeg"),
        { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
            QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-ac"),
            QStringLiteral("2"), QStringLiteral("-") });
    QVERIFY2(decoded.exitCode == 0, decoded.errors.constData());
    // About 3.7 s were fed. Asking for more than 2.7 s makes sure that the last window, up to 2.6
    // s, lies fully inside the decoded audio.
    QVERIFY2(decoded.output.size() / 8 > qsizetype(2.7 * outputRate),
        qPrintable(QString::number(decoded.output.size() / 8)));

    // Codec delays are a few tens of milliseconds: the windows keep clear of them.
    const float before = peakBetween(decoded.output, outputRate, 0.1, 0.4);
    const float during = peakBetween(decoded.output, outputRate, 0.7, 1.4);
    const float after = peakBetween(decoded.output, outputRate, 1.9, 2.6);
    QVERIFY2(before > 0.3f, qPrintable(QString::number(before)));
    // The limit is not zero because lossy codecs leave a little noise where the input was silent.
    QVERIFY2(during < 0.01f, qPrintable(QString::number(during)));
    QVERIFY2(after > 0.3f, qPrintable(QString::number(after)));
}

void TestEncoderFacade::everyCodecTakesAWholeBusSpan_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("inputRate");
    QTest::addColumn<int>("blockFrames");
    const struct { const char *name; Encoder::Codec codec; } codecs[] = { { "mp3", Encoder::MP3 },
        { "vorbis", Encoder::VORBIS }, { "opus", Encoder::OPUS }, { "flac", Encoder::FLAC },
        { "wav", Encoder::WAV } };
    for (const auto &c : codecs) {
        // Three rates with two block sizes give six rows a codec. Rounding matters for the 50 ms
        // size, since 0.05 has no exact binary form: 44100 has to give 2205 frames, not 2204.
        for (int rate : { 32000, 44100, 48000 }) {
            // The default 50 ms buffer, and 1024 frames.
            QTest::addRow("%s %d, 50 ms blocks", c.name, rate)
                << int(c.codec) << rate << int(std::lround(0.05 * rate));
            QTest::addRow("%s %d, 1024 frames", c.name, rate) << int(c.codec) << rate << 1024;
        }
    }
}

// The bus hands its encoders a span of blocks at once (never more than the
// span, nor than the sink's size cap); each codec must take the largest such
// span whole. Opus, whose input ring is the smallest, converts up to 48 kHz,
// and after a title restart still holds the span before.
void TestEncoderFacade::everyCodecTakesAWholeBusSpan()
{
    QFETCH(int, codec);
    QFETCH(int, inputRate);
    QFETCH(int, blockFrames);
    Encoder encoder(static_cast<Encoder::Codec>(codec));
    setUpStereoTo48k(encoder, inputRate);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // Whole blocks, as the bus's sink gathers them.
    const int blocks = std::max(1,
        std::min(int(std::floor(AudioChainService::kBusListenerSeconds * inputRate / blockFrames
                     + 1e-9)),
            APSignalSinkNode::kMaxListenerBatchBytes / (blockFrames * 2 * 4)));
    const int frames = blocks * blockFrames;
    EncoderRun run(&encoder);
    for (int span = 0; span < 6; ++span) {
        // A new title restarts an Opus stream, which leaves nearly a span
        // staged in its ring: the next span must still fit beside it.
        if (span == 2 && codec == Encoder::OPUS)
            QCOMPARE(encoder.setNewSong(QStringLiteral("Next")), Encoder::NoError);
        run.feed(frames, 2, inputRate);
    }
    // One emission for each span, empty or not, so the index of an emission is also the number of
    // its span.
    QCOMPARE(run.emissions.size(), 6);
    // A refused span is lost whole, and every span here has the same size:
    // the codec's look-ahead and pages aside, the later spans must come out.
    QVERIFY2(run.bytes(1).size() > 0, qPrintable(encoder.getLastErrorMessage()));
    // Opus puts out a page per packet, so each of its spans comes out.
    if (codec == Encoder::OPUS) {
        // Starts at 1 because the first span is allowed to come out empty. Span 2, the one fed
        // right after the title change, is covered.
        for (int span = 1; span < 6; ++span)
            QVERIFY2(!run.emissions.at(span).bytes.isEmpty(), qPrintable(QString::number(span)));
    }
}

ORVIX_TEST_MAIN_APP(TestEncoderFacade, QCoreApplication)
#include "tst_EncoderFacade.moc"
