#include "SoundFixtures.h"

#include "library/MonoFloatDecoder.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstring>

// The analysis decoder opened and run again and again on files sox made,
// with the stack under each open first filled with what a channel layout
// that owns memory looks like, so a struct the decoder hands to FFmpeg
// without initialising it is read as garbage every time, not by chance.
class TestMonoFloatDecoder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void decodesTheSameEveryRun_data();
    void decodesTheSameEveryRun();

private:
    QTemporaryDir m_dir;
};

namespace {

struct Decoded
{
    MonoFloatDecoder::OpenResult open = MonoFloatDecoder::OpenResult::OpenInput;
    int rate = 0;
    qint64 samples = 0;
    double sum = 0.0;
    float peak = 0.0f;
};

// Fills the stack below the caller with words whose halves read as a custom
// channel order and a channel count, so an uninitialised layout claims a
// map at a bogus address.
[[gnu::noinline]] void soilStack()
{
    volatile std::uint32_t words[16384];
    for (std::size_t i = 0; i < std::size(words); ++i)
        words[i] = std::uint32_t(AV_CHANNEL_ORDER_CUSTOM);
}

[[gnu::noinline]] Decoded decodeOnce(const QString &path)
{
    Decoded result;
    MonoFloatDecoder decoder;
    result.open = decoder.open(path);
    if (result.open != MonoFloatDecoder::OpenResult::Ok)
        return result;
    result.rate = decoder.sampleRate();
    const auto sink = [&result](const float *samples, int count) {
        for (int i = 0; i < count; ++i) {
            result.sum += double(samples[i]);
            result.peak = std::max(result.peak, std::fabs(samples[i]));
        }
        result.samples += count;
    };
    for (;;) {
        const MonoFloatDecoder::Read read = decoder.readPacket();
        if (read == MonoFloatDecoder::Read::End)
            break;
        while (decoder.receiveFrame())
            decoder.convertFrame(sink);
    }
    decoder.sendEndOfStream();
    while (decoder.receiveFrame())
        decoder.convertFrame(sink);
    return result;
}

} // namespace

void TestMonoFloatDecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Stereo and mono FLAC, and a 6-channel one whose layout the decoder copies.
    QVERIFY(SoundFixtures::sox(
        { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
            QStringLiteral("2"), m_dir.filePath(QStringLiteral("stereo.flac")),
            QStringLiteral("synth"), QStringLiteral("3"), QStringLiteral("sine"),
            QStringLiteral("440"), QStringLiteral("vol"), QStringLiteral("0.5") }));
    QVERIFY(
        SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("48000"),
            QStringLiteral("-c"), QStringLiteral("1"), m_dir.filePath(QStringLiteral("mono.flac")),
            QStringLiteral("synth"), QStringLiteral("2"), QStringLiteral("sine"),
            QStringLiteral("1000"), QStringLiteral("vol"), QStringLiteral("0.5") }));
    QVERIFY(SoundFixtures::sox(
        { QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
            QStringLiteral("6"), m_dir.filePath(QStringLiteral("surround.flac")),
            QStringLiteral("synth"), QStringLiteral("2"), QStringLiteral("sine"),
            QStringLiteral("300"), QStringLiteral("vol"), QStringLiteral("0.5") }));
}

void TestMonoFloatDecoder::decodesTheSameEveryRun_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rate");
    QTest::addColumn<qint64>("samples");

    QTest::newRow("stereo FLAC") << QStringLiteral("stereo.flac") << 44100 << qint64(3 * 44100);
    QTest::newRow("mono FLAC") << QStringLiteral("mono.flac") << 48000 << qint64(2 * 48000);
    QTest::newRow("six-channel FLAC")
        << QStringLiteral("surround.flac") << 44100 << qint64(2 * 44100);
}

void TestMonoFloatDecoder::decodesTheSameEveryRun()
{
    QFETCH(QString, file);
    QFETCH(int, rate);
    QFETCH(qint64, samples);

    const QString path = m_dir.filePath(file);
    Decoded first;
    for (int run = 0; run < 20; ++run) {
        soilStack();
        const Decoded d = decodeOnce(path);
        QCOMPARE(d.open, MonoFloatDecoder::OpenResult::Ok);
        QCOMPARE(d.rate, rate);
        QCOMPARE(d.samples, samples);
        QVERIFY2(d.peak > 0.1f, qPrintable(QString::number(d.peak)));
        if (run == 0) {
            first = d;
            continue;
        }
        QCOMPARE(d.sum, first.sum);
        QCOMPARE(d.peak, first.peak);
    }
}

QTEST_GUILESS_MAIN(TestMonoFloatDecoder)
#include "tst_MonoFloatDecoder.moc"
