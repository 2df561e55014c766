/*
 * Checks FileWatcher on its own and SongFromFile, which reads its song text when started and again
 * when its watcher reports a change. The tests write files through writeSongFile with a chosen
 * modification time and spy on two signals: the watcher's, sent when a look finds the file
 * different, and the source's, sent when the title changes. Waiting for the first and counting the
 * second shows that a file was read again without a new announcement. The files live in a
 * temporary folder that init replaces before each test and data row.
 */
#include "MessageCapture.h"
#include "TestGuard.h"

#include "streaming/FileWatcher.h"
#include "streaming/SongFromFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>

// The text-file song source and its file watcher, on files that a separate
// writer (python) puts in place with an explicit modification time, so a
// coarse file-system clock never hides a change.
class TestSongFromFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void watcherReportsEveryOtherTimeAndSize();
    void watcherRefusesMissingOrEmptyPath();
    void readModesAndEncodings_data();
    void readModesAndEncodings();
    void sameTextWrittenTwiceAnnouncesOnce();
    void startAnnouncesOnceAndAgainOnlyOnChange();
    void lastLineModeReadsOnlyTheTail();
    void firstLineModeReadsOnlyTheHead();
    void missingFileIsRefusedWithTheWatchersWarning();
    void unreadableFileKeepsTheTitle();

private:
    QString path(const QString &name = QStringLiteral("song.txt")) const;
    // Held by pointer so that init can replace it; the old folder and its files go when the old
    // object is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Seconds since the epoch, the base for every time passed to writeSongFile. Tests add or
    // subtract whole seconds and leave the member unchanged, so the written times do not depend on
    // the real clock.
    qint64 m_clock = 1'700'000'000;
};

namespace {

// Writes the bytes to the path and sets its modification time (whole
// seconds, as a song file written by another program has them).
bool writeSongFile(const QString &path, const QByteArray &bytes, qint64 mtime)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // The bytes must reach the file before its time is set. Left in QFile's buffer, they would be
    // written when the object closes, and that later write would move the modification time to
    // now.
    file.flush();
    return file.setFileTime(QDateTime::fromSecsSinceEpoch(mtime), QFileDevice::FileModificationTime);
}

QByteArray encoded(QStringConverter::Encoding encoding, const QString &text)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Bytes this process has read through read(2) so far, not counting its own
// looks at the counter (each look's read is counted after the value it shows).
qint64 bytesReadByProcess()
{
    // Sum of the sizes of the earlier looks. If the first look reads 100 bytes and shows 1000, it
    // returns 1000; with nothing else read, the next one shows 1100 and returns 1100 - 100 = 1000.
    // The difference between two calls is thus what the code between them read.
    static qint64 ownReads = 0;
    QFile io(QStringLiteral("/proc/self/io"));
    // Unbuffered, so QFile does not read ahead beyond what text.size() accounts for. The result is
    // negative where the counter cannot be read, which callers check before they subtract.
    if (!io.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    const QByteArray text = io.read(4096);
    qint64 value = -1;
    for (const QByteArray &line : text.split('\n'))
        if (line.startsWith("rchar:"))
            value = line.mid(6).trimmed().toLongLong();
    const qint64 result = value - ownReads;
    ownReads += text.size();
    return result;
}

} // namespace

QString TestSongFromFile::path(const QString &name) const
{
    return m_dir->filePath(name);
}

void TestSongFromFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Calls checkFile by hand for most of the test, so each step is one look with no timer involved. A
// change is a difference in time or size, and an older time counts as much as a newer one.
void TestSongFromFile::watcherReportsEveryOtherTimeAndSize()
{
    QVERIFY(writeSongFile(path(), "A\n", m_clock));
    FileWatcher watcher;
    QSignalSpy changed(&watcher, &FileWatcher::fileChangedSignal);
    QCOMPARE(watcher.setFilePath(path()), FileWatcher::NoError);
    // The first look after a new path always reports.
    watcher.checkFile();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), path());
    watcher.checkFile();
    QCOMPARE(changed.size(), 1);

    QVERIFY(writeSongFile(path(), "B\n", m_clock + 10));
    watcher.checkFile();
    QCOMPARE(changed.size(), 2);
    // A clock set back, or a file put in place with an older time.
    QVERIFY(writeSongFile(path(), "C\n", m_clock - 3600));
    watcher.checkFile();
    QCOMPARE(changed.size(), 3);
    // Same time, new size: a write the file-system clock did not show.
    QVERIFY(writeSongFile(path(), "Longer\n", m_clock - 3600));
    watcher.checkFile();
    QCOMPARE(changed.size(), 4);

    // Gone: nothing, and the timer goes on; back with a new time: reported.
    QVERIFY(QFile::remove(path()));
    watcher.checkFile();
    QCOMPARE(changed.size(), 4);
    watcher.setInterval(20);
    // Starting succeeds although the file is absent at this moment; it is setFilePath that insists
    // on an existing file.
    QCOMPARE(watcher.start(), FileWatcher::NoError);
    QTest::qWait(60);
    QCOMPARE(changed.size(), 4);
    QVERIFY(watcher.isActive());
    QVERIFY(writeSongFile(path(), "D\n", m_clock + 20));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 5, 5000);
    QCOMPARE(watcher.stop(), FileWatcher::NoError);
    QVERIFY(!watcher.isActive());
}

void TestSongFromFile::watcherRefusesMissingOrEmptyPath()
{
    FileWatcher watcher;
    MessageCapture capture;
    QCOMPARE(watcher.start(), FileWatcher::NoFileSpecified);
    QCOMPARE(
        watcher.getLastErrorMessage(), QStringLiteral("FileWatcher::start: No file specified"));
    QCOMPARE(watcher.setFilePath(QString()), FileWatcher::NoFileSpecified);
    QCOMPARE(watcher.getLastErrorMessage(),
        QStringLiteral("FileWatcher::setFilePath: No file specified"));
    QVERIFY(writeSongFile(path(), "A\n", m_clock));
    QCOMPARE(watcher.setFilePath(path()), FileWatcher::NoError);
    // A refused path must not replace the working one, so a good path is set first and asked for
    // again at the end.
    QCOMPARE(
        watcher.setFilePath(path(QStringLiteral("missing.txt"))), FileWatcher::FileInfoUnavailable);
    QCOMPARE(watcher.getLastErrorMessage(),
        QStringLiteral("FileWatcher::setFilePath: Could not get file info of file: ")
            + path(QStringLiteral("missing.txt")));
    QCOMPARE(capture.count(QtWarningMsg, watcher.getLastErrorMessage()), 1);
    // The earlier path stays.
    QCOMPARE(watcher.filePath(), path());
}

// Each row gives the read mode (0 first line, 1 first two lines, 2 last line), the raw file bytes,
// whether a title is announced, that title, and whether the Latin-1 fallback is logged. Values
// must follow the column order, because Qt Test checks their types against the columns at run
// time.
void TestSongFromFile::readModesAndEncodings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("announces");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("latin1");

    const QString cafe = QString::fromUtf8("Café - Song");
    QTest::newRow("first line after empty lines")
        << 0 << QByteArray("\n\nArtist - Title\n") << true << "Artist - Title" << false;
    QTest::newRow("first line of blanks is an empty title")
        << 0 << QByteArray("   \nNext - Line\n") << true << "" << false;
    QTest::newRow("first line, CR LF")
        << 0 << QByteArray("Artist - Title\r\nNext\r\n") << true << "Artist - Title" << false;
    // The carriage return makes this first line non-empty when the line is chosen, and trimming
    // then leaves nothing. In the first row, by contrast, bare line feeds are skipped.
    QTest::newRow("first line, CR LF, empty first line")
        << 0 << QByteArray("\r\nArtist - Title\r\n") << true << "" << false;
    QTest::newRow("first two lines")
        << 1 << QByteArray("Some Band\nSome Song\n") << true << "Some Band - Some Song" << false;
    QTest::newRow("first two lines, CR LF") << 1 << QByteArray("Some Band\r\nSome Song\r\n") << true
                                            << "Some Band - Some Song" << false;
    QTest::newRow("first two lines, only the artist")
        << 1 << QByteArray("Some Band") << true << "Some Band - " << false;
    QTest::newRow("first two lines, empty artist")
        << 1 << QByteArray("\nSome Song\n") << true << " - Some Song" << false;
    // The artist is filled in first, giving "%TITLE% Band - %TITLE%", and the title then replaces
    // both placeholders. SongFromNetwork behaves differently; see its row for a field holding a
    // placeholder.
    QTest::newRow("first two lines, artist brings a title placeholder")
        << 1 << QByteArray("%TITLE% Band\nSong\n") << true << "Song Band - Song" << false;
    QTest::newRow("last line") << 2 << QByteArray("First\nSecond\nArtist - Title\n") << true
                               << "Artist - Title" << false;
    // The final line feed is passed over, which leaves a lone carriage return as the last line,
    // and that trims to an empty title.
    QTest::newRow("last line, two CR LF after it")
        << 2 << QByteArray("A\r\nArtist - Title\r\n\r\n") << true << "" << false;
    // The file is longer than the 1024 bytes this mode reads from the end. The last line and the
    // line feed before it take 17 bytes, so the window starts inside the run of x and must be cut
    // at that line feed.
    QTest::newRow("last line of a 5000-byte file")
        << 2 << QByteArray(4982, 'x') + "\nArtist - Title\r\n"
        << true << "Artist - Title" << false;
    QTest::newRow("last line, only line feeds")
        << 2 << QByteArray("\n\n\n") << false << "" << false;
    QTest::newRow("read mode 7 is the last line")
        << 7 << QByteArray("First\nLast\n") << true << "Last" << false;
    QTest::newRow("UTF-8 with BOM") << 0 << QByteArray("\xEF\xBB\xBF") + cafe.toUtf8() + "\n"
                                    << true << cafe << false;
    // A byte order mark settles the encoding, so a byte that does not fit becomes the replacement
    // character U+FFFD and the Latin-1 fallback is not used. The literal is split before the A
    // because the hex escape would otherwise take that letter as another digit.
    QTest::newRow("UTF-8 with BOM, invalid byte")
        << 0
        << QByteArray("\xEF\xBB\xBF"
                      "A\xFF - B\n")
        << true << QString::fromUtf8("A\xEF\xBF\xBD - B") << false;
    QTest::newRow("UTF-8 without BOM") << 0 << cafe.toUtf8() << true << cafe << false;
    QTest::newRow("UTF-16 LE with BOM")
        << 0 << encoded(QStringConverter::Utf16LE, cafe + QStringLiteral("\r\n")) << true << cafe
        << false;
    QTest::newRow("UTF-16 BE with BOM, last line")
        << 2 << encoded(QStringConverter::Utf16BE, QStringLiteral("Old\n") + cafe + "\n") << true
        << cafe << false;
    // The UTF-32 LE mark, FF FE 00 00, begins with the UTF-16 LE mark, FF FE, so the longer one
    // has to be recognised first.
    QTest::newRow("UTF-32 LE with BOM")
        << 0 << encoded(QStringConverter::Utf32LE, cafe) << true << cafe << false;
    QTest::newRow("Windows-1252") << 0 << QByteArray("Caf\xE9 - Song\r\n") << true << cafe << true;
    // 600 two-byte characters, then the last line: the 1024-byte window
    // starts inside a character, so the window is not UTF-8.
    QTest::newRow("last-line window starts inside a character")
        << 2 << QString(600, QChar(0xE9)).toUtf8() + "\n" + QString::fromUtf8("Last é\n").toUtf8()
        << true << QString::fromLatin1("Last \xC3\xA9") << true;
}

void TestSongFromFile::readModesAndEncodings()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, content);
    QFETCH(bool, announces);
    QFETCH(QString, title);
    QFETCH(bool, latin1);

    // A title announced before, so an empty one counts as a change.
    QVERIFY(writeSongFile(path(), "Earlier\n", m_clock));
    SongFromFile source;
    source.setPollInterval(20);
    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    source.setReadMode(mode);
    source.setOutputFormat(QStringLiteral("%ARTIST% - %TITLE%"));
    QSignalSpy songs(&source, &SongFromFile::songChangedSignal);
    // start reads the file and announces before it returns, so no event loop is needed for this
    // first title.
    QCOMPARE(source.start(), SongFromFile::NoError);
    QCOMPARE(songs.size(), 1);
    // Taken from the source because it depends on the mode: two-line mode puts the format's
    // separator after "Earlier".
    const QString earlier = source.currentSong();
    QVERIFY(!earlier.isEmpty());

    MessageCapture capture;
    QSignalSpy looks(&source.watcher(), &FileWatcher::fileChangedSignal);
    QVERIFY(writeSongFile(path(), content, m_clock + 5));
    // Waits for the look and not for a title, since not every row announces one.
    QTRY_VERIFY_WITH_TIMEOUT(!looks.isEmpty(), 5000);
    if (announces) {
        QCOMPARE(songs.size(), 2);
        QCOMPARE(songs.last().first().toString(), title);
        QCOMPARE(source.currentSong(), title);
    } else {
        QCOMPARE(songs.size(), 1);
        QCOMPARE(source.currentSong(), earlier);
    }
    // Exactly one message for a Latin-1 row, as the new content is read once. In the 600-character
    // row the file has 1200 + 1 + 8 = 1209 bytes; the window starts at 1209 - 1024 = 185, an odd
    // offset, which is the second byte of a two-byte character.
    QCOMPARE(capture.count(QtDebugMsg,
                 QStringLiteral("Song file is not valid UTF-8/16/32, falling back to Latin-1")),
        latin1 ? 1 : 0);
}

void TestSongFromFile::sameTextWrittenTwiceAnnouncesOnce()
{
    QVERIFY(writeSongFile(path(), "First - Song\n", m_clock));
    SongFromFile source;
    source.setPollInterval(20);
    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    QSignalSpy songs(&source, &SongFromFile::songChangedSignal);
    QSignalSpy looks(&source.watcher(), &FileWatcher::fileChangedSignal);
    QCOMPARE(source.start(), SongFromFile::NoError);
    // This first look must be over before the next write; otherwise one look could take in both
    // changes and the count of looks would fall short.
    QTRY_COMPARE_WITH_TIMEOUT(looks.size(), 1, 5000);

    QVERIFY(writeSongFile(path(), "Next - Song\n", m_clock + 1));
    QTRY_COMPARE_WITH_TIMEOUT(looks.size(), 2, 5000);
    QVERIFY(writeSongFile(path(), "Next - Song\n", m_clock + 2));
    QTRY_COMPARE_WITH_TIMEOUT(looks.size(), 3, 5000);
    QCOMPARE(songs.size(), 2);
    QCOMPARE(songs.at(0).first().toString(), QStringLiteral("First - Song"));
    QCOMPARE(songs.at(1).first().toString(), QStringLiteral("Next - Song"));
}

void TestSongFromFile::startAnnouncesOnceAndAgainOnlyOnChange()
{
    QVERIFY(writeSongFile(path(), "Artist - Title\n", m_clock));
    SongFromFile source;
    source.setPollInterval(20);
    QSignalSpy songs(&source, &SongFromFile::songChangedSignal);
    QSignalSpy looks(&source.watcher(), &FileWatcher::fileChangedSignal);
    QCOMPARE(source.start(), SongFromFile::NoFile);
    QCOMPARE(source.getLastErrorMessage(), QStringLiteral("No file specified"));

    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    QCOMPARE(source.start(), SongFromFile::NoError);
    QCOMPARE(songs.size(), 1);
    // The first look reads again and finds the same title.
    QTRY_COMPARE_WITH_TIMEOUT(looks.size(), 1, 5000);
    QCOMPARE(songs.size(), 1);

    // The title survives a stop and a start on an unchanged file.
    QCOMPARE(source.stop(), SongFromFile::NoError);
    // With the path set and the source started again, the next look reports even though the file
    // is unchanged. The second look below therefore stands for a fresh read that still announces
    // nothing.
    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    QCOMPARE(source.start(), SongFromFile::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(looks.size(), 2, 5000);
    QCOMPARE(songs.size(), 1);

    // Stopped: a change is not seen until the next start.
    QCOMPARE(source.stop(), SongFromFile::NoError);
    QVERIFY(writeSongFile(path(), "Later - Title\n", m_clock + 1));
    QTest::qWait(80);
    QCOMPARE(songs.size(), 1);
    QCOMPARE(source.start(), SongFromFile::NoError);
    QCOMPARE(songs.size(), 2);
    QCOMPARE(songs.last().first().toString(), QStringLiteral("Later - Title"));
}

void TestSongFromFile::lastLineModeReadsOnlyTheTail()
{
    QByteArray content;
    content.reserve(5 * 1024 * 1024 + 64);
    while (content.size() < 5 * 1024 * 1024)
        content += "Some Older Artist - Some Older Title, played a while ago\n";
    content += "Artist - Title\r\n";
    QVERIFY(writeSongFile(path(), content, m_clock));

    SongFromFile source;
    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    source.setReadMode(SongFromFile::LastLine);
    QSignalSpy songs(&source, &SongFromFile::songChangedSignal);
    const qint64 before = bytesReadByProcess();
    // A negative value means the counter could not be read, and the difference below would mean
    // nothing.
    QVERIFY(before >= 0);
    QCOMPARE(source.start(), SongFromFile::NoError);
    // Taken before the event loop runs again, so polling adds nothing to the figure.
    const qint64 read = bytesReadByProcess() - before;
    source.stop();
    QCOMPARE(songs.size(), 1);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Artist - Title"));
    QVERIFY2(read <= SongFromFile::kLastLineWindowBytes, qPrintable(QString::number(read)));
}

void TestSongFromFile::firstLineModeReadsOnlyTheHead()
{
    // A huge file picked by mistake is not read whole on the GUI thread; the
    // first line is still found, and a line cut by the limit is not used.
    QByteArray content = "Artist - Title\n";
    while (content.size() < 5 * 1024 * 1024)
        content += "Another Artist - Another Title\n";
    QVERIFY(writeSongFile(path(), content, m_clock));
    // No read mode is set on this source, so the test also shows that first-line reading is the
    // default.
    SongFromFile source;
    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    QSignalSpy songs(&source, &SongFromFile::songChangedSignal);
    const qint64 before = bytesReadByProcess();
    QCOMPARE(source.start(), SongFromFile::NoError);
    const qint64 read = bytesReadByProcess() - before;
    source.stop();
    QCOMPARE(songs.size(), 1);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Artist - Title"));
    QVERIFY2(read <= SongFromFile::kMaxHeadBytes, qPrintable(QString::number(read)));
}

void TestSongFromFile::missingFileIsRefusedWithTheWatchersWarning()
{
    QVERIFY(writeSongFile(path(), "Artist - Title\n", m_clock));
    SongFromFile source;
    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    MessageCapture capture;
    const QString missing = path(QStringLiteral("missing.txt"));
    // One refusal gives two log lines: the watcher's warning with the path, and the source's own
    // critical message, which is also the source's last error.
    QCOMPARE(source.setFilePath(missing), SongFromFile::NoFile);
    QCOMPARE(source.getLastErrorCode(), 2);
    QCOMPARE(source.getLastErrorMessage(), QStringLiteral("Failed to set file path for watcher"));
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("FileWatcher::setFilePath: Could not get file info of file: ")
                     + missing),
        1);
    QCOMPARE(
        capture.count(QtCriticalMsg, QStringLiteral("Failed to set file path for watcher")), 1);
    // The path it had stays and still works.
    QSignalSpy songs(&source, &SongFromFile::songChangedSignal);
    QCOMPARE(source.start(), SongFromFile::NoError);
    QCOMPARE(songs.size(), 1);
    QCOMPARE(source.watcher().filePath(), path());
}

void TestSongFromFile::unreadableFileKeepsTheTitle()
{
    QVERIFY(writeSongFile(path(), "Artist - Title\n", m_clock));
    SongFromFile source;
    source.setPollInterval(20);
    QCOMPARE(source.setFilePath(path()), SongFromFile::NoError);
    QSignalSpy songs(&source, &SongFromFile::songChangedSignal);
    QCOMPARE(source.start(), SongFromFile::NoError);
    QCOMPARE(songs.size(), 1);

    MessageCapture capture;
    QSignalSpy looks(&source.watcher(), &FileWatcher::fileChangedSignal);
    // A folder in the file's place cannot be opened as a file, whoever runs the test.
    QVERIFY(QFile::remove(path()));
    // No event loop runs between the removal and this call, so a poll cannot catch the moment when
    // nothing is there.
    QVERIFY(QDir().mkdir(path()));
    QTRY_VERIFY_WITH_TIMEOUT(!looks.isEmpty(), 5000);
    QCOMPARE(songs.size(), 1);
    QCOMPARE(source.getLastErrorCode(), 1);
    QCOMPARE(source.getLastErrorMessage(), QStringLiteral("Failed to open song file: ") + path());
    // The failure is logged once, and the title from the last good read is kept rather than
    // cleared.
    QCOMPARE(capture.count(QtCriticalMsg, source.getLastErrorMessage()), 1);
    QCOMPARE(source.currentSong(), QStringLiteral("Artist - Title"));
}

ORVIX_TEST_MAIN_APP(TestSongFromFile, QCoreApplication)
#include "tst_SongFromFile.moc"
