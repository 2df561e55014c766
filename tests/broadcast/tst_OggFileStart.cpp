// An Ogg stream through a file that could not take its start (a full disk, a
// file opened late): what reaches the file still begins with the stream's
// header pages, its page sequence has no gap at the start, every checksum is
// right, and the format's own checker and the decoder read it without a
// word. Bytes that are no whole page pass as they came.

#include "MediaProbe.h"

#include "broadcast/OggFileStart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Feeds the pages of a freshly encoded sine tone one by one to OggFileStart and gathers what it
// hands back in a byte array that stands for the file. encodedPages makes that input with ffmpeg,
// and checkerComplaint puts the finished file before opusinfo or ogginfo. A take whose bytes are
// kept is followed by written(); one that is dropped is not, and this is how the class learns what
// the file holds. A last test sends bytes that form no whole page. The temporary folder is shared
// by all rows, so each file in it needs its own name.
class TestOggFileStart : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The pages of a file the real encoder made.
    QList<QByteArray> encodedPages(const QString &codec, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        const auto made = MediaProbe::run(QStringLiteral("ffmpeg"),
            { "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                "sine=frequency=440:duration=8:sample_rate=48000", "-ac", "2", "-c:a", codec,
                "-page_duration", "200000", path });
        // QVERIFY returns without a value and so cannot stand in a function with a result.
        // Failures come back as an empty list, which the callers' size checks turn into a failed
        // test.
        if (made.exitCode != 0) {
            qWarning().noquote() << made.errors;
            return {};
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = file.readAll();
        QList<QByteArray> pages;
        for (qsizetype at = 0; at < bytes.size();) {
            const qsizetype length = OggFileStart::pageLength(bytes.constData() + at, bytes.size() - at);
            // A length of 0 means that no whole page starts here. Leaving at once also keeps the
            // loop from standing still at the same offset.
            if (length == 0)
                return {};
            pages.append(bytes.mid(at, length));
            at += length;
        }
        return pages;
    }

    static QString checkerComplaint(const QString &tool, const QString &path)
    {
        const auto check = MediaProbe::run(tool, { path });
        const QString said = QString::fromUtf8(check.output + check.errors);
        // The exit code alone is not enough, as a checker can print a warning and still end
        // normally. Both output streams are searched, and the case of the words matters.
        if (check.exitCode != 0 || said.contains(QStringLiteral("WARNING"))
            || said.contains(QStringLiteral("Invalid")) || said.contains(QStringLiteral("ERROR")))
            return said.left(2000);
        return QString();
    }

private slots:
    // Qt runs none of the tests when this check fails.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void fileBegunLateStartsWithTheHeadersAndNoGap_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("tool");
        // Pages of the stream, from its first, that reach no file.
        QTest::addColumn<int>("refused");
        QTest::newRow("Opus, nothing refused") << "libopus" << "opusinfo" << 0;
        QTest::newRow("Opus, headers refused") << "libopus" << "opusinfo" << 2;
        // Pages 2 to 11 are handed out here but never confirmed, so page 12 must bring the two
        // header pages along again and take sequence number 2.
        QTest::newRow("Opus, headers and audio refused") << "libopus" << "opusinfo" << 12;
        QTest::newRow("Vorbis, headers refused") << "libvorbis" << "ogginfo" << 2;
        QTest::newRow("Vorbis, headers and audio refused") << "libvorbis" << "ogginfo" << 9;
    }

    void fileBegunLateStartsWithTheHeadersAndNoGap()
    {
        QFETCH(QString, codec);
        QFETCH(QString, tool);
        QFETCH(int, refused);
        const QList<QByteArray> pages
            = encodedPages(codec, QStringLiteral("source-%1.ogg").arg(QTest::currentDataTag()));
        // Leaves at least eleven pages after the refused ones, so that the file holds audio and
        // not just headers.
        QVERIFY(pages.size() > refused + 10);
        OggFileStart start;
        QByteArray file;
        for (int i = 0; i < pages.size(); ++i) {
            const QByteArray out = start.take(pages.at(i));
            // Header pages wait for the first audio page.
            if (i < 2)
                QVERIFY(out.isEmpty());
            // Skipping written() is what makes this a refusal: the headers stay due and come again
            // with the next page.
            if (i < refused || out.isEmpty())
                continue;
            file.append(out);
            start.written();
            QVERIFY(start.headersInFile());
        }
        QVERIFY(file.startsWith(pages.first()));
        // The sequence goes on from the headers, and every checksum holds.
        quint32 expected = 0;
        for (qsizetype at = 0; at < file.size();) {
            const qsizetype length = OggFileStart::pageLength(file.constData() + at, file.size() - at);
            QVERIFY(length > 0);
            QByteArray page = file.mid(at, length);
            // Bytes 18 to 21 of a page hold its sequence number, little-endian. Counting from 0
            // over the whole file shows that the audio pages were renumbered to follow the
            // headers.
            QCOMPARE(qFromLittleEndian<quint32>(page.constData() + 18), expected++);
            const quint32 stored = qFromLittleEndian<quint32>(page.constData() + 22);
            // An Ogg checksum, at bytes 22 to 25, is computed with its own field set to zero, so
            // the stored value is read first and then blanked.
            page.replace(22, 4, QByteArray(4, '\0'));
            QCOMPARE(OggFileStart::pageChecksum(page.constData(), page.size()), stored);
            at += length;
        }
        const QString path = m_dir.filePath(QStringLiteral("late-%1.ogg").arg(QTest::currentDataTag()));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const QString complaint = checkerComplaint(tool, path);
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
        QVERIFY(MediaProbe::decodedFrames(path, 2) > 0);
    }

    void aSecondFileGetsTheHeadersAgain()
    {
        const QList<QByteArray> pages = encodedPages(QStringLiteral("libopus"), QStringLiteral("split.opus"));
        QVERIFY(pages.size() > 20);
        OggFileStart start;
        for (int i = 0; i < 10; ++i) {
            start.take(pages.at(i));
            start.written();
        }
        // Forgets that the headers were written but not the headers themselves: page 10, the next
        // one taken, has to arrive behind them.
        start.newFile();
        QVERIFY(!start.headersInFile());
        QByteArray second;
        for (int i = 10; i < pages.size(); ++i) {
            second.append(start.take(pages.at(i)));
            start.written();
        }
        // The headers return byte for byte, with their own sequence numbers and checksums.
        QVERIFY(second.startsWith(pages.at(0) + pages.at(1)));
        const QString path = m_dir.filePath(QStringLiteral("second.opus"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(second);
        out.close();
        const QString complaint = checkerComplaint(QStringLiteral("opusinfo"), path);
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));
    }

    void bytesThatAreNoWholePagePassAsTheyCame_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no page") << QByteArray("not an ogg page at all, 40 bytes long..");
        QTest::newRow("torn header") << QByteArray("OggS\0\x02", 6);
        // A page whose segment table says more than there is.
        QByteArray torn("OggS", 4);
        // Fills bytes 4 to 25 with zeros, up to the segment count. That count is 1 and its one
        // entry announces 200 body bytes, so the page would be 27 + 1 + 200 = 228 bytes long,
        // while only 38 are there.
        torn.append(QByteArray(22, '\0'));
        torn.append(char(1));
        torn.append(char(200));
        torn.append(QByteArray(10, 'x'));
        QTest::newRow("torn body") << torn;
    }

    void bytesThatAreNoWholePagePassAsTheyCame()
    {
        QFETCH(QByteArray, bytes);
        // A fresh object has no headers to put in front, so anything but the same bytes would be
        // an addition or a loss.
        OggFileStart start;
        QCOMPARE(start.take(bytes), bytes);
    }
};

QTEST_GUILESS_MAIN(TestOggFileStart)
#include "tst_OggFileStart.moc"
