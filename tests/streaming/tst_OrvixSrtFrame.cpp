#include "TestGuard.h"

#include "streaming/OrvixSrtFrame.h"

#include <QJsonDocument>

#include <limits>

using namespace OrvixSrtFrame;

// The link's frames: byte layout of every builder, cutting frames off a
// receive buffer in any split, lengths up to 2^32 - 1, the caps and the
// lenient JSON reading.
class TestOrvixSrtFrame : public QObject
{
    Q_OBJECT

private slots:
    void controlFramesHaveTheirExactBytes_data();
    void controlFramesHaveTheirExactBytes();
    void decoderCutsWholeFramesOnly_data();
    void decoderCutsWholeFramesOnly();
    void oneAndAHalfFramesYieldTheFirstThenTheSecond();
    void framesOfAnyTypeDecode();
    void decodingAtAnOffsetLeavesTheBufferAsItIs();
    void hugeLengthsWaitWithoutReadingOutside_data();
    void hugeLengthsWaitWithoutReadingOutside();
    void capsAreJudgedOnTheHeader_data();
    void capsAreJudgedOnTheHeader();
    void payloadsReadLeniently();
};

static QByteArray header(quint8 type, quint32 length)
{
    QByteArray h;
    h.append(char(type));
    h.append(char(length >> 24));
    h.append(char(length >> 16));
    h.append(char(length >> 8));
    h.append(char(length));
    return h;
}

void TestOrvixSrtFrame::controlFramesHaveTheirExactBytes_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("hello reply, 20 bytes")
        << makeHelloOk() << QByteArray::fromHex("040000000f") + "{\"status\":\"ok\"}";
    QTest::newRow("ping 0, 13 bytes") << makePing(0)
                                      << QByteArray::fromHex("0600000008") + "{\"ts\":0}";
    QTest::newRow("ping, wall clock in 64 bits")
        << makePing(1798761600123) << header(6, 20) + "{\"ts\":1798761600123}";
    QTest::newRow("pong echoes") << makePong(-5) << header(7, 9) + "{\"ts\":-5}";
    const QByteArray hello = "{\"bitrate\":128,\"channels\":2,\"codec\":\"mp3\",\"password\":"
                             "\"p\\\"w\",\"samplerate\":48000}";
    QTest::newRow("hello, sorted compact keys")
        << makeHello("mp3", 128, 48000, 2, "p\"w") << header(4, quint32(hello.size())) + hello;
    QTest::newRow("metadata in UTF-8") << makeMetadata(QString::fromUtf8("Björk – Jóga"))
                                       << header(2, 27) + QString::fromUtf8(
                                              "{\"song\":\"Björk – Jóga\"}")
                                                              .toUtf8();
    QTest::newRow("listener count") << makeListenerCount(42) << header(3, 12) + "{\"count\":42}";
    QTest::newRow("error") << makeError("Authentication failed")
                           << header(5, 35) + "{\"message\":\"Authentication failed\"}";
    QTest::newRow("audio unchanged") << makeAudio(QByteArray("\xff\xfb\x00", 3))
                                     << header(1, 3) + QByteArray("\xff\xfb\x00", 3);
    QTest::newRow("empty payload") << encode(9, QByteArray()) << header(9, 0);
}

void TestOrvixSrtFrame::controlFramesHaveTheirExactBytes()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TestOrvixSrtFrame::decoderCutsWholeFramesOnly_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<int>("left");
    QTest::newRow("nothing") << QByteArray() << false << 0;
    QTest::newRow("4 bytes") << QByteArray("\x01\x00\x00\x00", 4) << false << 4;
    QTest::newRow("header of an empty frame") << header(2, 0) << true << 0;
    QTest::newRow("100 announced, 99 there")
        << header(1, 100) + QByteArray(99, 'x') << false << 104;
    QTest::newRow("100 announced, 100 there")
        << header(1, 100) + QByteArray(100, 'x') << true << 0;
}

void TestOrvixSrtFrame::decoderCutsWholeFramesOnly()
{
    QFETCH(QByteArray, buffer);
    QFETCH(bool, decoded);
    QFETCH(int, left);
    const QByteArray before = buffer;
    DecodedFrame frame;
    frame.type = 77;
    frame.payload = "untouched";
    QCOMPARE(tryDecode(buffer, frame), decoded);
    QCOMPARE(buffer.size(), left);
    if (!decoded) {
        QCOMPARE(buffer, before);
        QCOMPARE(frame.type, quint8(77));
        QCOMPARE(frame.payload, QByteArray("untouched"));
    } else {
        QCOMPARE(frame.type, quint8(before.at(0)));
        QCOMPARE(frame.payload, before.mid(5));
    }
}

void TestOrvixSrtFrame::oneAndAHalfFramesYieldTheFirstThenTheSecond()
{
    const QByteArray first = makeMetadata("one");
    const QByteArray second = makeAudio(QByteArray(300, 'a'));
    QByteArray buffer = first + second.left(150);
    DecodedFrame frame;
    QVERIFY(tryDecode(buffer, frame));
    QCOMPARE(frame.type, quint8(Metadata));
    QCOMPARE(buffer, second.left(150));
    QVERIFY(!tryDecode(buffer, frame));
    buffer += second.mid(150) + makePing(7);
    QVERIFY(tryDecode(buffer, frame));
    QCOMPARE(frame.type, quint8(Audio));
    QCOMPARE(frame.payload, QByteArray(300, 'a'));
    QVERIFY(tryDecode(buffer, frame));
    QCOMPARE(frame.type, quint8(Ping));
    QVERIFY(buffer.isEmpty());
}

void TestOrvixSrtFrame::framesOfAnyTypeDecode()
{
    for (int type : { 0, 8, 9, 200, 255 }) {
        QByteArray buffer = encode(quint8(type), "x");
        DecodedFrame frame;
        QVERIFY(tryDecode(buffer, frame));
        QCOMPARE(int(frame.type), type);
        QCOMPARE(frame.payload, QByteArray("x"));
    }
}

void TestOrvixSrtFrame::decodingAtAnOffsetLeavesTheBufferAsItIs()
{
    const QByteArray ping = makePing(7);
    const QByteArray buffer = ping + makeMetadata("two") + header(1, 2000) + "half";
    qsizetype offset = 0;
    DecodedFrame frame;
    QVERIFY(tryDecodeAt(buffer, offset, frame));
    QCOMPARE(frame.type, quint8(Ping));
    QCOMPARE(offset, ping.size());
    QVERIFY(tryDecodeAt(buffer, offset, frame));
    QCOMPARE(frame.payload, QByteArray("{\"song\":\"two\"}"));
    const qsizetype atPartial = offset;
    frame = DecodedFrame { 77, "untouched" };
    QVERIFY(!tryDecodeAt(buffer, offset, frame));
    QCOMPARE(offset, atPartial);
    QCOMPARE(frame.payload, QByteArray("untouched"));
    QCOMPARE(announcedLength(buffer, offset), quint32(2000));
    QVERIFY(!headerExceedsCap(buffer, offset));
    QVERIFY(headerExceedsCap(QByteArray("xx") + header(4, 100000), 2));
    // Offsets outside the buffer read nothing.
    for (qsizetype outside : { qsizetype(-1), buffer.size(), buffer.size() + 10 }) {
        qsizetype at = outside;
        QVERIFY(!tryDecodeAt(buffer, at, frame));
        QCOMPARE(at, outside);
        QVERIFY(!headerExceedsCap(buffer, outside));
        QCOMPARE(announcedLength(buffer, outside), quint32(0));
    }
}

void TestOrvixSrtFrame::hugeLengthsWaitWithoutReadingOutside_data()
{
    QTest::addColumn<quint32>("length");
    QTest::newRow("2^31 - 1") << quint32(0x7fffffff);
    QTest::newRow("2^31") << quint32(0x80000000);
    QTest::newRow("2^32 - 5") << quint32(0xfffffffb);
    QTest::newRow("2^32 - 1") << quint32(0xffffffff);
}

void TestOrvixSrtFrame::hugeLengthsWaitWithoutReadingOutside()
{
    QFETCH(quint32, length);
    QByteArray buffer = header(1, length) + QByteArray(64, 'z');
    DecodedFrame frame;
    QVERIFY(!tryDecode(buffer, frame));
    QCOMPARE(buffer.size(), 69);
    QVERIFY(headerExceedsCap(buffer));
    QVERIFY(headerExceedsCap(header(4, length)));
}

void TestOrvixSrtFrame::capsAreJudgedOnTheHeader_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("length");
    QTest::addColumn<bool>("exceeds");
    QTest::newRow("audio at 1 MiB") << 1 << quint32(1 << 20) << false;
    QTest::newRow("audio above 1 MiB") << 1 << quint32((1 << 20) + 1) << true;
    QTest::newRow("hello at 64 KiB") << 4 << quint32(1 << 16) << false;
    QTest::newRow("hello above 64 KiB") << 4 << quint32((1 << 16) + 1) << true;
    QTest::newRow("ping above 64 KiB") << 6 << quint32(1 << 20) << true;
    QTest::newRow("unknown type above 64 KiB") << 9 << quint32(100000) << true;
}

void TestOrvixSrtFrame::capsAreJudgedOnTheHeader()
{
    QFETCH(int, type);
    QFETCH(quint32, length);
    QFETCH(bool, exceeds);
    QCOMPARE(headerExceedsCap(header(quint8(type), length)), exceeds);
    // Not yet a whole header: nothing to judge.
    QVERIFY(!headerExceedsCap(header(quint8(type), length).left(4)));
}

void TestOrvixSrtFrame::payloadsReadLeniently()
{
    QVERIFY(jsonPayload("not json").isEmpty());
    QVERIFY(jsonPayload("[1,2]").isEmpty());
    QVERIFY(jsonPayload(QByteArray()).isEmpty());
    QCOMPARE(jsonPayload("{\"count\":3}").value("count").toInt(-1), 3);
    const auto ts = [](const char *json) {
        return truncatedInteger(jsonPayload(json).value("ts"), 0);
    };
    QCOMPARE(ts("{\"ts\":1798761600123}"), qint64(1798761600123));
    QCOMPARE(ts("{\"ts\":12.9}"), qint64(12));
    QCOMPARE(ts("{\"ts\":-12.9}"), qint64(-12));
    QCOMPARE(ts("{\"ts\":\"12\"}"), qint64(0));
    QCOMPARE(ts("{}"), qint64(0));
    QCOMPARE(ts("{\"ts\":1e300}"), std::numeric_limits<qint64>::max());
    QCOMPARE(ts("{\"ts\":-1e300}"), std::numeric_limits<qint64>::min());
}

ORVIX_TEST_MAIN_APP(TestOrvixSrtFrame, QCoreApplication)
#include "tst_OrvixSrtFrame.moc"
