/*
 * Checks settings, metadata framing and refusals of a streamer through its return codes, getters,
 * signals and log output. Tests that need a streamer build their own, so no state passes from one
 * row or test to the next. Most of them call the streamer directly and compare at once; the ones
 * about stopping and about a refused title also run the event loop, because socket results arrive
 * there. The metadata tests go from the bytes of one block to the position of blocks within the
 * audio.
 */
#include "LoopbackPort.h"
#include "MessageCapture.h"
#include "TestGuard.h"

#include "streaming/Streamer.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <limits>

// What the streamer base decides without a server: the stored settings, the
// in-band metadata blocks and their place in the audio, and the operations
// that refuse outside Streaming.
class TestStreamer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot named like a test plus "_data" first, then runs the test once per row
    // it added. The two names have to stay in step, or the test loses its rows and QFETCH finds no
    // data.
    void reconnectDelayIsRoundedAndNeverBelow100ms_data();
    void reconnectDelayIsRoundedAndNeverBelow100ms();
    void mountpointsBeginWithASlash_data();
    void mountpointsBeginWithASlash();
    void codecGivesTheContentType_data();
    void codecGivesTheContentType();
    void listenerIntervalIsOffOrAtLeastOneSecond_data();
    void listenerIntervalIsOffOrAtLeastOneSecond();
    void statesHaveTheirNames_data();
    void statesHaveTheirNames();
    void metadataBlockFillsWhole16ByteUnits();
    void titleCannotAddFieldsOfItsOwn_data();
    void titleCannotAddFieldsOfItsOwn();
    void longTitleIsCutAtACharacterBoundary_data();
    void longTitleIsCutAtACharacterBoundary();
    void slotsFollowEvery4000BytesOfAudio_data();
    void slotsFollowEvery4000BytesOfAudio();
    void dataOutsideStreamingIsDropped();
    void listenerUpdatesNeedAStream();
    void stopLeavesDisconnectedWithoutSignal();
    void caFileThatCannotBeReadIsReported();
    void refusedTitleConnectionIsRecordedAndLeavesTheStream();
};

void TestStreamer::reconnectDelayIsRoundedAndNeverBelow100ms_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<int>("ms");
    QTest::newRow("0.05 s") << 0.05f << 100;
    QTest::newRow("2.5 s") << 2.5f << 2500;
    // 100.4 ms becomes 100 and, in the next row, 123.6 ms becomes 124. Both lie at or above the
    // minimum, so these rows show the rounding and not the lower bound.
    QTest::newRow("0.1004 s rounds down") << 0.1004f << 100;
    QTest::newRow("0.1236 s rounds up") << 0.1236f << 124;
    QTest::newRow("0") << 0.0f << 100;
    QTest::newRow("negative") << -3.0f << 100;
    // NaN compares false with every number, so a check such as "less than 100" alone would not
    // catch it. The row demands the minimum.
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 100;
    // 1e12 s is 1e15 ms, far beyond the largest int. Converting such a float to int is undefined
    // in C++, so the value has to be capped before the conversion.
    QTest::newRow("absurdly large") << 1e12f << std::numeric_limits<int>::max();
}

void TestStreamer::reconnectDelayIsRoundedAndNeverBelow100ms()
{
    QFETCH(float, seconds);
    QFETCH(int, ms);
    Streamer streamer(1, false);
    // The default is checked before the setter runs. It differs from all expected results in the
    // table, so a setter that did nothing would fail every row.
    QCOMPARE(streamer.getReconnectDelay(), 5000);
    QCOMPARE(streamer.setReconnectDelay(seconds), Streamer::NoError);
    QCOMPARE(streamer.getReconnectDelay(), ms);
}

void TestStreamer::mountpointsBeginWithASlash_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("live") << QStringLiteral("live") << QStringLiteral("/live");
    QTest::newRow("/live") << QStringLiteral("/live") << QStringLiteral("/live");
    // An empty mountpoint becomes the root, not an empty path. The row before it shows that a
    // slash already there is not doubled.
    QTest::newRow("empty") << QString() << QStringLiteral("/");
}

void TestStreamer::mountpointsBeginWithASlash()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    Streamer streamer(1, false);
    streamer.setMountpoint(given);
    // The listeners' mountpoint follows the same rule as the stream's own, and the two are stored
    // separately.
    streamer.setCustomListenersMountpoint(given);
    QCOMPARE(streamer.getMountpoint(), stored);
    QCOMPARE(streamer.getCustomListenersMountpoint(), stored);
}

void TestStreamer::codecGivesTheContentType_data()
{
    // Passed as an int and cast back in the test, which also lets the test form a codec number
    // outside the enum.
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<bool>("ogg");
    QTest::newRow("MP3") << int(Encoder::MP3) << QStringLiteral("audio/mpeg") << false;
    QTest::newRow("AAC") << int(Encoder::AAC) << QStringLiteral("audio/aac") << false;
    QTest::newRow("Vorbis") << int(Encoder::VORBIS) << QStringLiteral("audio/ogg") << true;
    QTest::newRow("Opus") << int(Encoder::OPUS) << QStringLiteral("audio/ogg") << true;
    QTest::newRow("FLAC") << int(Encoder::FLAC) << QStringLiteral("audio/ogg") << true;
}

void TestStreamer::codecGivesTheContentType()
{
    QFETCH(int, codec);
    QFETCH(QString, contentType);
    QFETCH(bool, ogg);
    Streamer streamer(1, false);
    QCOMPARE(streamer.setCodec(Encoder::Codec(codec)), Streamer::NoError);
    QCOMPARE(streamer.getContentType(), contentType);
    QCOMPARE(streamer.isOggCodec(), ogg);

    // WAV and unknown numbers have no content type: nothing changes.
    QCOMPARE(streamer.setCodec(Encoder::WAV), Streamer::CodecWithoutContentType);
    QCOMPARE(streamer.setCodec(Encoder::Codec(-1)), Streamer::CodecWithoutContentType);
    // After two refused calls the codec accepted first is still in force, together with its
    // content type. A setter that stored the codec before looking up the type would fail here.
    QCOMPARE(int(streamer.getCodec()), codec);
    QCOMPARE(streamer.getContentType(), contentType);
}

void TestStreamer::listenerIntervalIsOffOrAtLeastOneSecond_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("0 is off") << 0 << 0;
    QTest::newRow("negative is off") << -1000 << 0;
    // Positive values below 1000 are raised to 1000, not rounded down to 0, which would switch the
    // updates off.
    QTest::newRow("1 ms") << 1 << 1000;
    QTest::newRow("999 ms") << 999 << 1000;
    QTest::newRow("10 s") << 10000 << 10000;
}

void TestStreamer::listenerIntervalIsOffOrAtLeastOneSecond()
{
    QFETCH(int, given);
    QFETCH(int, stored);
    Streamer streamer(1, false);
    QCOMPARE(streamer.setUpdateListenerCountInterval(given), Streamer::NoError);
    QCOMPARE(streamer.getUpdateListenerCountInterval(), stored);
}

void TestStreamer::statesHaveTheirNames_data()
{
    // The plain numbers pin the enum's values as well as the names: reordering the states breaks
    // these rows. The log text checked in dataOutsideStreamingIsDropped also contains such a
    // number.
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QStringLiteral("Disconnected");
    QTest::newRow("1") << 1 << QStringLiteral("Connecting");
    QTest::newRow("2") << 2 << QStringLiteral("Connected");
    QTest::newRow("3") << 3 << QStringLiteral("ParsingResponse");
    QTest::newRow("4") << 4 << QStringLiteral("Streaming");
    QTest::newRow("5") << 5 << QStringLiteral("ConnectionFailed");
    QTest::newRow("6") << 6 << QStringLiteral("ConnectionRefused");
    // 7 and -1 lie just outside the named states on either side and must give the fallback text.
    QTest::newRow("7") << 7 << QStringLiteral("Unknown state");
    QTest::newRow("-1") << -1 << QStringLiteral("Unknown state");
}

void TestStreamer::statesHaveTheirNames()
{
    QFETCH(int, state);
    QFETCH(QString, name);
    QCOMPARE(Streamer::stateToString(Streamer::State(state)), name);
}

void TestStreamer::metadataBlockFillsWhole16ByteUnits()
{
    Streamer streamer(1, false);
    const QByteArray block = streamer.buildIcyMetadataBlock(QStringLiteral("abc"));
    // The text is 13 bytes of "StreamTitle='", 3 of title and 2 of "';", 18 in all. That needs two
    // units of 16, so the length byte is 2, 14 zeros pad the text to 32, and the length byte
    // itself makes 33.
    QCOMPARE(block.size(), 33);
    QCOMPARE(int(uchar(block.at(0))), 2);
    QCOMPARE(block.mid(1, 18), QByteArray("StreamTitle='abc';"));
    QCOMPARE(block.mid(19), QByteArray(14, '\0'));

    // Exactly 16 bytes of text take one unit and no padding.
    const QByteArray exact = streamer.buildIcyMetadataBlock(QStringLiteral("a"));
    QCOMPARE(exact.size(), 17);
    QCOMPARE(int(uchar(exact.at(0))), 1);
}

void TestStreamer::titleCannotAddFieldsOfItsOwn_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("text");
    // A semicolon straight after an apostrophe is dropped, since that pair would end the value
    // early. The title's own last apostrophe stays, in front of the closing "';".
    QTest::newRow("a StreamUrl smuggled in") << QStringLiteral(
        "Song';StreamUrl='http://x';") << QByteArray("StreamTitle='Song'StreamUrl='http://x'';");
    QTest::newRow("only the break-out") << QStringLiteral("';StreamUrl='http://x';")
                                        << QByteArray("StreamTitle=''StreamUrl='http://x'';");
    // The whole run of semicolons has to go: dropping just one from "';;;" would leave another
    // "';" behind.
    QTest::newRow("several semicolons")
        << QStringLiteral("a';;;b") << QByteArray("StreamTitle='a'b';");
    QTest::newRow("apostrophes and semicolons apart stay") << QStringLiteral(
        "Guns N' Roses; live") << QByteArray("StreamTitle='Guns N' Roses; live';");
}

void TestStreamer::titleCannotAddFieldsOfItsOwn()
{
    QFETCH(QString, title);
    QFETCH(QByteArray, text);
    Streamer streamer(1, false);
    const QByteArray block = streamer.buildIcyMetadataBlock(title);
    // Cuts off the length byte and the zero padding. With no zero in the block, the length -1
    // makes mid() take everything up to the end.
    const QByteArray body
        = block.mid(1, block.indexOf('\0', 1) < 0 ? -1 : block.indexOf('\0', 1) - 1);
    QCOMPARE(body, text);
    // A reader that ends each value at "';" finds one field only.
    QCOMPARE(body.count("';"), 1);
    QVERIFY(body.endsWith("';"));
}

void TestStreamer::longTitleIsCutAtACharacterBoundary_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("ASCII") << QStringLiteral("x");
    QTest::newRow("two-byte") << QStringLiteral("\u00e4");
    QTest::newRow("three-byte") << QStringLiteral("\u20ac");
    QTest::newRow("four-byte") << QString::fromUcs4(U"\U0001F3B5");
    QTest::newRow("mixed") << QStringLiteral("a\u00e4\u20ac");
}

void TestStreamer::longTitleIsCutAtACharacterBoundary()
{
    QFETCH(QString, unit);
    Streamer streamer(1, false);
    // 5000 repeats exceed the room in a block even at one byte per character: 255 units hold 4080
    // bytes, and the 15 bytes around the title leave 4065 for it.
    const QString title = unit.repeated(5000);
    const QByteArray block = streamer.buildIcyMetadataBlock(title);
    const int units = uchar(block.at(0));
    QCOMPARE(block.size(), 1 + units * 16);
    QVERIFY(units <= 255);
    QByteArray text = block.mid(1);
    while (text.endsWith('\0'))
        text.chop(1);
    QVERIFY(text.startsWith("StreamTitle='"));
    QVERIFY(text.endsWith("';"));
    // Stepping back to a character boundary gives up at most three bytes, for a four-byte
    // character, so at least 4077 of the 4080 bytes must be used. Four-byte characters, for
    // example, fit 1016 times into 4065 bytes, which makes 4064 and a text of 4079.
    QVERIFY(text.size() > 4080 - 4);
    // 13 bytes stand before the title and 2 after it, hence the 15.
    const QByteArray inner = text.mid(13, text.size() - 15);
    const QString decoded = QString::fromUtf8(inner);
    // fromUtf8() replaces a broken sequence with U+FFFD, which encodes to other bytes, so a
    // character cut in half would not survive the round trip.
    QCOMPARE(decoded.toUtf8(), inner); // no broken sequence at the cut
    QVERIFY(title.startsWith(decoded));
}

void TestStreamer::slotsFollowEvery4000BytesOfAudio_data()
{
    QTest::addColumn<int>("maxBlock");
    QTest::newRow("1-byte blocks") << 1;
    QTest::newRow("blocks up to 417 bytes") << 417;
    // A block of this size can cross both slot positions, 4000 and 8000, within a single call.
    QTest::newRow("blocks up to 9000 bytes") << 9000;
}

void TestStreamer::slotsFollowEvery4000BytesOfAudio()
{
    QFETCH(int, maxBlock);
    Streamer streamer(1, false);
    QByteArray audio(10000, '\0');
    // The values run from 0x80 to 0xE0 and repeat every 97 bytes. 4000 is no multiple of 97, so
    // audio shifted by a whole slot distance would not compare equal.
    for (int i = 0; i < audio.size(); ++i)
        audio[i] = char(0x80 | (i % 97)); // never 0, so slots stand out
    // Building the block also hands the title to the streamer: no other call here does so, yet
    // insertIcyMetadata() must deliver this block in its first slot.
    const QByteArray block = streamer.buildIcyMetadataBlock(QStringLiteral("First"));

    QByteArray out;
    int position = 0;
    // The fixed seed gives the same block sizes on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    while (position < audio.size()) {
        // Sizes run from 1 to maxBlock, and the last one is limited to the audio that is left.
        const int size = qMin(int(random.bounded(maxBlock)) + 1, int(audio.size()) - position);
        out += streamer.insertIcyMetadata(audio.mid(position, size));
        position += size;
    }
    // Empty input gives empty output and no slot, since only 2000 bytes have passed since the last
    // one.
    QCOMPARE(streamer.insertIcyMetadata(QByteArray()), QByteArray());

    // 4000 audio bytes, the title's block, 4000 bytes, an empty slot, 2000 bytes.
    QCOMPARE(out.size(), 10000 + block.size() + 1);
    QCOMPARE(out.left(4000), audio.left(4000));
    QCOMPARE(out.mid(4000, block.size()), block);
    QCOMPARE(out.mid(4000 + block.size(), 4000), audio.mid(4000, 4000));
    // "First" makes a block of 33 bytes, so the second slot is at 8033. It is a single zero, a
    // length of no units, because the title is sent once and not repeated.
    QCOMPARE(out.at(8000 + block.size()), '\0');
    QCOMPARE(out.mid(8001 + block.size()), audio.mid(8000));
}

void TestStreamer::dataOutsideStreamingIsDropped()
{
    Streamer streamer(1, false);
    MessageCapture capture;
    streamer.sendData(QByteArray(100, 'x'));
    QCOMPARE(
        capture.count(QtInfoMsg, QStringLiteral("Station not streaming. Current state: 0")), 1);
    // The log line alone would not prove the drop; the socket must have nothing queued either.
    QCOMPARE(streamer.streamSocket()->bytesToWrite(), 0);
}

void TestStreamer::listenerUpdatesNeedAStream()
{
    Streamer streamer(1, false);
    streamer.setAddress(QStringLiteral("127.0.0.1"));
    streamer.setPort(9); // nothing needs to answer
    streamer.setUpdateListenerCountInterval(10000);
    QCOMPARE(streamer.startListenerCountUpdates(), Streamer::NotStreaming);
    QCOMPARE(streamer.startStream(), Streamer::NoError);
    QCOMPARE(streamer.getState(), Streamer::Connecting);
    // An attempt under way is not enough: the updates are refused while Connecting just as before
    // the start. No event loop runs in between, so the state cannot have moved on.
    QCOMPARE(streamer.startListenerCountUpdates(), Streamer::NotStreaming);
    // Stopping updates that never started is no error.
    QCOMPARE(streamer.stopListenerCountUpdates(), Streamer::NoError);
    streamer.stopStream();
}

void TestStreamer::stopLeavesDisconnectedWithoutSignal()
{
    Streamer streamer(1, false);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    QSignalSpy timeout(&streamer, &Streamer::connectionTimeoutSignal);
    streamer.setAddress(QStringLiteral("127.0.0.1"));
    streamer.setPort(9);
    streamer.startStream();
    QVERIFY(!streamer.isStopRequested());
    QCOMPARE(streamer.stopStream(), Streamer::NoError);
    QVERIFY(streamer.isStopRequested());
    QVERIFY(!streamer.isReconnecting());
    QCOMPARE(streamer.getState(), Streamer::Disconnected);
    // Runs the event loop so that anything the aborted attempt still had queued can arrive.
    // Without the wait the counts below would be 0 whatever the streamer did.
    QTest::qWait(100);
    QCOMPARE(lost.size(), 0);
    QCOMPARE(timeout.size(), 0);
    QCOMPARE(streamer.getState(), Streamer::Disconnected);
}

void TestStreamer::caFileThatCannotBeReadIsReported()
{
    Streamer streamer(1, true);
    // Two empty paths are accepted and record no error, so the code found after the next call must
    // come from that call.
    QCOMPARE(streamer.setCaFileAndDirectory(QString(), QString()), Streamer::NoError);
    QCOMPARE(streamer.getLastErrorCode(), 0);
    QCOMPARE(streamer.setCaFileAndDirectory(QStringLiteral("/nonexistent/ca.pem"), QString()),
        Streamer::CaNotLoaded);
    QCOMPARE(streamer.getLastErrorCode(), Streamer::kCaErrorCode);
    QCOMPARE(streamer.getLastErrorMessage(),
        QStringLiteral("Streamer::setCaFileAndDirectory: Failed to set CA file and directory"));
}

// The title travels on a connection of its own: a server that refuses it is
// recorded under the streamer's name and method, and the stream is left alone.
void TestStreamer::refusedTitleConnectionIsRecordedAndLeavesTheStream()
{
    Streamer streamer(1, false);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    streamer.setName(QStringLiteral("Station A"));
    streamer.setAddress(QStringLiteral("127.0.0.1"));
    streamer.setPort(LoopbackPort::freeTcpPort());
    // NoError only means that the update was begun. The song is stored at once, before the outcome
    // of the connection is known.
    QCOMPARE(streamer.updateSong(QStringLiteral("Artist - Title")), Streamer::NoError);
    QCOMPARE(streamer.getCurrentSong(), QStringLiteral("Artist - Title"));
    // The refusal arrives through the event loop, so the error code is polled for up to 10 s. The
    // message is compared afterwards, once the code shows that the error was recorded.
    QTRY_COMPARE_WITH_TIMEOUT(streamer.getLastErrorCode(), Streamer::kSocketErrorCode, 10000);
    QCOMPARE(streamer.getLastErrorMessage(),
        QStringLiteral("[Station A] Streamer::updateSongErrorOccurredSlot: Socket error "
                       "(Connection refused)"));
    // A failed title update must not pass for a lost stream: no state change, no reconnect and no
    // signal.
    QCOMPARE(streamer.getState(), Streamer::Disconnected);
    QVERIFY(!streamer.isReconnecting());
    QCOMPARE(lost.size(), 0);
}

// The test class is defined in a .cpp file, so moc's output has to be included at the end, where
// the class is already known.
ORVIX_TEST_MAIN_APP(TestStreamer, QCoreApplication)
#include "tst_Streamer.moc"
