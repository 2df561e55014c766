// An MP3 stream through a file that refuses some of its blocks, in blocks of
// many sizes (a header split between two, a block inside one frame): the file
// keeps whole frames only, so the real decoder reads it without a word and
// nothing is lost but the refused spans and the frames they tore.

#include "MediaProbe.h"

#include "broadcast/Mp3FileExtent.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestMp3FileExtent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_stream;
    qint64 m_streamFrames = 0;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // At 44.1 kHz the frames differ in length (padding).
        const QString source = m_dir.filePath(QStringLiteral("source.mp3"));
        const auto made = MediaProbe::run(QStringLiteral("ffmpeg"),
            { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=6:sample_rate=44100", "-ac", "2", "-c:a", "libmp3lame",
                "-b:a", "128k", "-write_xing", "0", "-id3v2_version", "0", source });
        QVERIFY2(made.exitCode == 0, made.errors.constData());
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_stream = file.readAll();
        m_streamFrames = MediaProbe::decodedFrames(source, 2);
        QVERIFY(m_streamFrames > 0);
    }

    void headersOfEveryLayerThreeKind_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("length");
        QTest::newRow("MPEG 1, 128 kbit/s, 44.1 kHz") << QByteArray("\xFF\xFB\x90\x00", 4) << 417;
        QTest::newRow("the same, padded") << QByteArray("\xFF\xFB\x92\x00", 4) << 418;
        QTest::newRow("MPEG 1, 320 kbit/s, 48 kHz") << QByteArray("\xFF\xFB\xE4\x00", 4) << 960;
        QTest::newRow("MPEG 2, 64 kbit/s, 24 kHz") << QByteArray("\xFF\xF3\x84\x00", 4) << 192;
        QTest::newRow("MPEG 2.5, 8 kbit/s, 8 kHz") << QByteArray("\xFF\xE3\x18\x00", 4) << 72;
        QTest::newRow("free bit rate") << QByteArray("\xFF\xFB\x00\x00", 4) << 0;
        QTest::newRow("bad bit rate") << QByteArray("\xFF\xFB\xF0\x00", 4) << 0;
        QTest::newRow("bad sample rate") << QByteArray("\xFF\xFB\x9C\x00", 4) << 0;
        QTest::newRow("layer II") << QByteArray("\xFF\xFD\x90\x00", 4) << 0;
        QTest::newRow("reserved version") << QByteArray("\xFF\xEB\x90\x00", 4) << 0;
        QTest::newRow("no sync") << QByteArray("\x7F\xFB\x90\x00", 4) << 0;
    }

    void headersOfEveryLayerThreeKind()
    {
        QFETCH(QByteArray, header);
        QFETCH(int, length);
        QCOMPARE(Mp3FileExtent::frameLength(reinterpret_cast<const quint8 *>(header.constData())),
            length);
    }

    void refusedBlocksLeaveOnlyWholeFrames_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("one byte at a time") << QList<int> { 1 };
        QTest::newRow("headers split every way") << QList<int> { 2, 3, 1, 5, 7 };
        QTest::newRow("within one frame and across") << QList<int> { 100, 417, 418, 31 };
        QTest::newRow("spans of many frames") << QList<int> { 5381, 4999, 6007 };
    }

    void refusedBlocksLeaveOnlyWholeFrames()
    {
        QFETCH(QList<int>, sizes);
        // Three spells of a full disk, by where in the stream a block begins.
        const qsizetype n = m_stream.size();
        const auto refused = [n](qsizetype at) {
            return (at >= n / 5 && at < n * 3 / 10) || (at >= n / 2 && at < n * 11 / 20)
                || (at >= n * 4 / 5 && at < n * 4 / 5 + 600);
        };
        Mp3FileExtent extent;
        QByteArray file;
        qsizetype at = 0;
        qint64 refusedBytes = 0;
        for (int i = 0; at < n; ++i) {
            const QByteArray block = m_stream.mid(at, sizes.at(i % sizes.size()));
            const QByteArray part = extent.take(block, file.size());
            if (!part.isEmpty() && !refused(at)) {
                file.append(part);
                extent.written();
            } else if (!part.isEmpty()) {
                // The file is left where the part began, then cut back.
                refusedBytes += block.size();
                file.truncate(extent.cut());
            } else {
                refusedBytes += block.size();
            }
            at += block.size();
        }
        QVERIFY(refusedBytes > 0);
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".mp3");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        QByteArray errors;
        const qint64 frames = MediaProbe::decodedFrames(path, 2, &errors);
        QVERIFY2(frames > 0 && errors.trimmed().isEmpty(), errors.constData());
        // Lost: the refused bytes and at most the two frames each spell tore.
        const double keptShare = double(file.size()) / double(n);
        const double lostShare = double(refusedBytes + 3 * 2 * 418) / double(n);
        QVERIFY2(keptShare >= 1.0 - lostShare && keptShare <= 1.0,
            qPrintable(QStringLiteral("%1 of %2 bytes kept").arg(file.size()).arg(n)));
        QVERIFY(frames < m_streamFrames);
    }
};

QTEST_GUILESS_MAIN(TestMp3FileExtent)
#include "tst_Mp3FileExtent.moc"
