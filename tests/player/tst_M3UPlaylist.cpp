/*
 * Writes small play-lists into a temporary folder and checks what M3UPlaylist makes of them.
 * decode() is tried on bare bytes, classifyLine() on single lines, and read() on whole files, by
 * the paths it lists and the counters it fills. initTestCase(), which QTest runs before the other
 * slots, lays the folders lists and music side by side, so that entries starting with ../music
 * resolve. A slot ending in _data supplies the rows for the slot of the same name without that
 * ending.
 */
#include "TestGuard.h"
#include "player/M3UPlaylist.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The play-list reader on play-lists written the way other players write
// them: byte-order marks, 8-bit code pages, line ends, tags, quotes,
// Windows paths, file URLs and remote addresses.
class TestM3UPlaylist : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_lists; // the play-lists lie here
    QString m_music; // ../music from there

    // Creates the parent folders first, because opening a file for writing does not make them. An
    // empty return means the file could not be opened; initTestCase() turns that into a failure.
    QString touch(const QString &relative)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // Plain text under an audio name is enough: the tests expect these files to be listed for
        // their suffix and their existence, so a reader that looked into the contents would fail
        // here.
        file.write("not decoded here");
        return QFileInfo(path).absoluteFilePath();
    }

    // A short write counts as a failure, like a failed open, and both give an empty path. The file
    // closes when it leaves scope, so its bytes are written out before the caller reads the list.
    QString writeList(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_lists + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_lists = m_dir.filePath(QStringLiteral("lists"));
        m_music = m_dir.filePath(QStringLiteral("music"));
        QVERIFY(QDir().mkpath(m_lists));
        QVERIFY(!touch(QStringLiteral("music/a b.mp3")).isEmpty());
        QVERIFY(!touch(QStringLiteral("music/caf\u00e9.flac")).isEmpty());
        QVERIFY(!touch(QStringLiteral("music/it's \"q\".wav")).isEmpty());
        QVERIFY(!touch(QStringLiteral("music/sub/x.flac")).isEmpty());
        QVERIFY(!touch(QStringLiteral("music/notes.txt")).isEmpty());
        // This one exists and ends in .mp3 but is a folder. An entry naming it must count as
        // missing, so a check for existence alone would not do.
        QVERIFY(QDir().mkpath(m_music + QStringLiteral("/folder.mp3")));
    }

    // The m3u8 flag matters only for bytes that carry no mark and are not valid UTF-8: without it
    // they are taken as Latin-1, with it the bad bytes become U+FFFD.
    void decodesByMarkSuffixAndValidity_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("m3u8");
        QTest::addColumn<QString>("expected");
        const QString text = QStringLiteral("#EXTM3U\ncaf\u00e9.flac");
        // The byte 0xE9 followed by a full stop is no valid UTF-8 sequence, so the text falls back
        // to Latin-1, where 0xE9 is the accented e.
        QTest::newRow("latin-1 without a mark") << QByteArray("#EXTM3U\ncaf\xe9.flac") << false
                                                << text;
        QTest::newRow("utf-8 without a mark") << text.toUtf8() << false << text;
        QTest::newRow("utf-8 with a mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << false
                                           << text;
        // The suffix says UTF-8: broken bytes stay broken, never Latin-1.
        QTest::newRow("m3u8 not valid utf-8")
            << QByteArray("#EXTM3U\ncaf\xe9.flac") << true
            << QStringLiteral("#EXTM3U\ncaf\ufffd.flac");
        // These encoders write no byte-order mark by default, so each row puts its own in front.
        QStringEncoder le(QStringEncoder::Utf16LE);
        QStringEncoder be(QStringEncoder::Utf16BE);
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE") + QByteArray(le(text)) << false << text;
        // The flag is set here on purpose: a byte-order mark outranks the UTF-8 that the suffix
        // promises.
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF") + QByteArray(be(text)) << true << text;
        // Half a UTF-16 mark is no mark. The lone byte is not valid UTF-8 either, so it becomes
        // the Latin-1 character U+00FF.
        QTest::newRow("one byte") << QByteArray("\xFF") << false << QStringLiteral("\u00ff");
        QTest::newRow("empty") << QByteArray() << false << QString();
    }
    void decodesByMarkSuffixAndValidity()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, m3u8);
        QFETCH(QString, expected);
        QCOMPARE(M3UPlaylist::decode(bytes, m3u8), expected);
    }

    // The same list runs once for each line end, and the expected result is the same in all three.
    // With CR alone there is no LF to split on.
    void readsEveryKindOfLine_data()
    {
        QTest::addColumn<QString>("lineEnd");
        QTest::newRow("LF") << QStringLiteral("\n");
        QTest::newRow("CR LF") << QStringLiteral("\r\n");
        QTest::newRow("CR") << QStringLiteral("\r");
    }
    void readsEveryKindOfLine()
    {
        QFETCH(QString, lineEnd);
        const QString absolute = m_music + QStringLiteral("/a b.mp3");
        // Each line should end up in one place: 8 files, 3 remote, 4 missing, 2 non-audio, and 4
        // skipped without being counted (the two tag lines, the blank line and the empty quotes),
        // which makes 21. A new line here needs its counter or the expected list changed as well.
        const QStringList lines {
            QStringLiteral("#EXTM3U"),
            QStringLiteral("#EXTINF:123,Artist - Title"),
            QString(),
            QStringLiteral("   ") + absolute + QStringLiteral("  "),
            QStringLiteral("../music/caf\u00e9.flac"),
            QStringLiteral("..\\music\\sub\\.\\x.flac"),
            QStringLiteral("file://") + QString::fromLatin1(
                QUrl::toPercentEncoding(m_music + QStringLiteral("/it's \"q\".wav"), "/")),
            QStringLiteral("\"../music/a b.mp3\""),
            QStringLiteral("'") + absolute + QStringLiteral("'"),
            QStringLiteral("''"),
            QStringLiteral("http://127.0.0.1:8000/live.mp3"),
            QStringLiteral("HTTP://127.0.0.1:8000/LIVE.MP3"),
            QStringLiteral("mms://127.0.0.1/stream"),
            // Not a remote scheme: an ordinary (missing) path.
            QStringLiteral("rtmp://127.0.0.1/live/x.mp3"),
            QStringLiteral("rtmp://127.0.0.1/live/stream"),
            QStringLiteral("file:"),
            QStringLiteral("../music/notes.txt"),
            QStringLiteral("../music/gone.ogg"),
            QStringLiteral("../music/folder.mp3"),
            QStringLiteral("../music/a b.mp3"),
            QStringLiteral("../music/a b.mp3"),
        };
        // join() puts nothing after the last entry, so this also checks that a final line without
        // a line end is read.
        const QString path = writeList(
            QStringLiteral("mixed.m3u8"), lines.join(lineEnd).toUtf8());
        QVERIFY(!path.isEmpty());
        M3UPlaylist::Result result;
        QVERIFY(M3UPlaylist::read(path, &result));
        // Order follows the play-list and repeats are kept: the plain path appears first, twice
        // from the quoted lines, and twice more from the last two. Backslashes, dot segments and
        // percent signs are resolved by then, so the paths compare as plain strings.
        const QStringList expected { absolute, m_music + QStringLiteral("/caf\u00e9.flac"),
            m_music + QStringLiteral("/sub/x.flac"), m_music + QStringLiteral("/it's \"q\".wav"),
            absolute, absolute, absolute, absolute };
        QCOMPARE(result.files, expected);
        QCOMPARE(result.remoteCount, 3);
        // rtmp x.mp3, file:, gone.ogg, folder.mp3
        QCOMPARE(result.missingCount, 4);
        // rtmp stream (no suffix), notes.txt
        QCOMPARE(result.nonAudioCount, 2);
    }

    // Without a mark the suffix alone decides whether an 8-bit name is found on disk, and it is
    // recognised in upper case too.
    void legacyCodePageFindsAccentedFiles()
    {
        const QString path = writeList(
            QStringLiteral("legacy.m3u"), QByteArray("#EXTM3U\r\n..\\music\\caf\xe9.flac\r\n"));
        M3UPlaylist::Result result;
        QVERIFY(M3UPlaylist::read(path, &result));
        QCOMPARE(result.files, QStringList { m_music + QStringLiteral("/caf\u00e9.flac") });
        // The same bytes under the suffix M3U8 are UTF-8: the name does not match.
        const QString upper = writeList(
            QStringLiteral("legacy.M3U8"), QByteArray("#EXTM3U\r\n..\\music\\caf\xe9.flac\r\n"));
        // The result still holds the file found above, so the empty list below also shows that
        // read() clears old entries instead of adding to them.
        QVERIFY(M3UPlaylist::read(upper, &result));
        QVERIFY(result.files.isEmpty());
        QCOMPARE(result.missingCount, 1);
    }

    // Lines are judged against the lists folder, which holds none of the named files. Missing
    // therefore means that the suffix was accepted but the file is not there, while NonAudio means
    // that the suffix was refused.
    void classifiesSchemesAndQuotes_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        using K = M3UPlaylist::LineKind;
        QTest::newRow("https") << QStringLiteral("https://x/y.mp3") << int(K::Remote);
        QTest::newRow("ftp") << QStringLiteral("ftp://x/y.mp3") << int(K::Remote);
        // Schemes match in any letter case, and the address needs no audio suffix to count as
        // remote.
        QTest::newRow("ftps") << QStringLiteral("FtPs://x/y") << int(K::Remote);
        QTest::newRow("rtsp") << QStringLiteral("rtsp://x/y") << int(K::Remote);
        QTest::newRow("quoted http") << QStringLiteral("\"http://x/y\"") << int(K::Remote);
        // With nothing before the colon there is no scheme, so this is an ordinary path that does
        // not exist.
        QTest::newRow("scheme at 0") << QStringLiteral("://x/y.mp3") << int(K::Missing);
        QTest::newRow("comment") << QStringLiteral("  # http://x") << int(K::Skipped);
        // Blanks inside the quotes are trimmed too, which leaves nothing to look up.
        QTest::newRow("quotes only") << QStringLiteral("\"  \"") << int(K::Skipped);
        QTest::newRow("one quote") << QStringLiteral("\"") << int(K::NonAudio);
        // Only a matching pair of quotes is taken off. Here the last quote stays in the name, so
        // the suffix reads mp3' and is not an audio one.
        QTest::newRow("mixed quotes") << QStringLiteral("\"a.mp3'") << int(K::NonAudio);
        // The opening quote stays part of the name, but the suffix is still mp3, so the entry is
        // missing and not non-audio.
        QTest::newRow("open quote") << QStringLiteral("\"a b.mp3") << int(K::Missing);
        QTest::newRow("resource-like") << QStringLiteral(":/icons/x.mp3") << int(K::Missing);
        QTest::newRow("drive letter url") << QStringLiteral("file:///C:/Music/x.mp3")
                                          << int(K::Missing);
        QTest::newRow("no suffix") << QStringLiteral("music") << int(K::NonAudio);
        QTest::newRow("upper-case suffix") << QStringLiteral("X.FLAC") << int(K::Missing);
    }
    void classifiesSchemesAndQuotes()
    {
        QFETCH(QString, line);
        QFETCH(int, kind);
        QCOMPARE(int(M3UPlaylist::classifyLine(line, m_lists).kind), kind);
    }

    void fileUrlWithDriveLetterKeepsThatPath()
    {
        const M3UPlaylist::Line line
            = M3UPlaylist::classifyLine(QStringLiteral("file:///C:/Music/x.mp3"), m_lists);
        // The slash before the drive letter stays, as the path of a file URL begins with it.
        QCOMPARE(line.path, QStringLiteral("/C:/Music/x.mp3"));
    }

    void relativeAndResourceLikePathsStayInsideTheListFolder()
    {
        // Qt takes a path starting with :/ as a built-in resource. Joining it to the list's folder
        // keeps such an entry on the disk.
        QCOMPARE(M3UPlaylist::classifyLine(QStringLiteral(":/icons/x.mp3"), m_lists).path,
            m_lists + QStringLiteral("/:/icons/x.mp3"));
        // A file URL without a leading slash is relative to the list: %20 becomes a space, and
        // lists/../music shortens to music.
        QCOMPARE(M3UPlaylist::classifyLine(QStringLiteral("file:../music/a%20b.mp3"), m_lists).path,
            m_music + QStringLiteral("/a b.mp3"));
        QCOMPARE(int(M3UPlaylist::classifyLine(QStringLiteral("file:../music/a%20b.mp3"), m_lists)
                         .kind),
            int(M3UPlaylist::LineKind::LocalFile));
    }

    void unreadableOrHugeFileIsNotRead()
    {
        M3UPlaylist::Result result;
        // A leftover value shows that read() resets the result even when it fails.
        result.remoteCount = 7;
        QVERIFY(!M3UPlaylist::read(m_lists + QStringLiteral("/none.m3u"), &result));
        QCOMPARE(result.remoteCount, 0);
        // A folder named like a play-list opens but reads nothing useful.
        QVERIFY(QDir().mkpath(m_lists + QStringLiteral("/dir.m3u")));
        QVERIFY(!M3UPlaylist::read(m_lists + QStringLiteral("/dir.m3u"), &result));
        // Beyond the limit without writing it: a sparse file.
        const QString huge = m_lists + QStringLiteral("/huge.m3u");
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte above SizeLimit is the smallest size that must be refused. resize() only sets
        // the length, so no data of that size has to be written.
        QVERIFY(file.resize(M3UPlaylist::SizeLimit + 1));
        file.close();
        QVERIFY(!M3UPlaylist::read(huge, &result));
        // A pipe named like a play-list would block the window's thread in the open.
        const QString pipe = m_lists + QStringLiteral("/pipe.m3u");
        // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
        // does here. encodeName() gives the name in the bytes the system call expects.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!M3UPlaylist::read(pipe, &result));
        // This catches a slow refusal. An open that really blocked would never reach this line.
        QVERIFY(clock.elapsed() < 1000);
    }

    // The window's thread reads the list: each entry asks the file system, so
    // only so many are looked at, and a line far longer than any path is
    // counted without being copied.
    void entriesPastTheLimitAndOverlongLinesAreCountedNotRead()
    {
        // The overlong line takes up one entry and is counted as missing. The loop adds EntryLimit
        // - 1 more, which fills the limit exactly, so the five lines after it are the ones over
        // the limit.
        QByteArray bytes = "#EXTM3U\n" + QByteArray(M3UPlaylist::LineLimit + 1, 'a') + "\r\n";
        // Odd numbers add a plain entry, even ones a tag line and an entry with another line end.
        // If tag lines used up entries, the list would come out shorter than expected below.
        for (int i = 1; i < M3UPlaylist::EntryLimit; ++i)
            bytes += i % 2 ? "../music/a b.mp3\n" : "#EXTINF:1,tag lines are no entries\n../music/sub/x.flac\r\n";
        for (int i = 0; i < 5; ++i)
            bytes += "../music/a b.mp3\n";
        const QString path = writeList(QStringLiteral("long.m3u"), bytes);
        QVERIFY(!path.isEmpty());
        M3UPlaylist::Result result;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(M3UPlaylist::read(path, &result));
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        // One less than the limit, because the overlong line used an entry without giving a file.
        QCOMPARE(result.files.size(), M3UPlaylist::EntryLimit - 1);
        QCOMPARE(result.files.first(), m_music + QStringLiteral("/a b.mp3"));
        QCOMPARE(result.files.at(1), m_music + QStringLiteral("/sub/x.flac"));
        QCOMPARE(result.missingCount, 1);
        QCOMPARE(result.overLimitCount, 5);
    }
};

// A core application is enough, as nothing here makes a widget. The moc file has to be included
// below because the Q_OBJECT class is declared in a source file.
ORVIX_TEST_MAIN_APP(TestM3UPlaylist, QCoreApplication)
#include "tst_M3UPlaylist.moc"
