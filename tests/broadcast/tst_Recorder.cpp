/*
 * Drives Recorder against real files in a temporary folder and compares return codes, names, sizes
 * and contents. A clock that the tests move by hand stands in for the system's, so expanded names
 * and elapsed times are exact. The usual path is setClock, open, write, nextFile for a split, then
 * close, after which the files are read back from disk. A result of 0 means success and other
 * numbers tell the kind of failure. The last test needs a small disk of its own and is skipped
 * where none can be mounted.
 */
#include "SmallDisk.h"
#include "TestGuard.h"

#include "broadcast/Recorder.h"
#include "foundation/Util.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The plain-file recording sink: how it names, opens, splits and measures
// its files.
class TestRecorder : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls this before each test and each data row, so neither files nor clock changes carry
    // over from one to the next.
    void init();
    void namesFollowThePatternAtEachFileStart_data();
    void namesFollowThePatternAtEachFileStart();
    void splitNeverReopensAFileOfThisRecording_data();
    void splitNeverReopensAFileOfThisRecording();
    void missingDatedFoldersAreCreated();
    void timeAndSizeTexts();
    void failuresReturnTheirCodesAndLogOnce();
    void fullDiskLeavesNoTornBlockAndGoesOnOnceThereIsRoom();

private:
    static void touch(const QString &path, const QByteArray &content = "old");
    // The recorders read this through a lambda that captures the test object, so a new value
    // counts from their next look at the clock.
    QDateTime m_now;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestRecorder::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which deletes its folder with all
    // that is in it.
    m_dir = std::make_unique<QTemporaryDir>();
    m_now = QDateTime(QDate(2026, 3, 14), QTime(10, 17, 12));
}

void TestRecorder::touch(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A failed check leaves only this helper; the calling test runs on, though it is already
    // marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestRecorder::namesFollowThePatternAtEachFileStart_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("makeUnique");
    QTest::addColumn<QStringList>("existing");
    // The first name, and the name after a split one minute later.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // The split comes 60 seconds after 10:17:12, so the minute in the second name goes from 17 to
    // 18.
    QTest::newRow("default pattern") << "rec_%Y%m%d_%H_%M_%S.mp3" << true << QStringList()
                                     << "rec_20260314_10_17_12.mp3" << "rec_20260314_10_18_12.mp3";
    // The counter takes the first free number: 1 and 2 exist, so the recording starts at 3, and
    // the split finds 3 taken and goes to 4.
    QTest::newRow("counter skips existing also when overwriting")
        << "show_%i.mp3" << false << QStringList { "show_1.mp3", "show_2.mp3" } << "show_3.mp3"
        << "show_4.mp3";
    QTest::newRow("make-unique adds _1") << "show.mp3" << true << QStringList { "show.mp3" }
                                         << "show_1.mp3" << "show_2.mp3";
    // Overwriting covers files from before the recording only. The split would expand to show.mp3
    // again, which now holds this recording's start, so it gets _1.
    QTest::newRow("overwrite replaces the old file, a split does not reuse it")
        << "show.mp3" << false << QStringList { "show.mp3" } << "show.mp3" << "show_1.mp3";
    // The suffix goes in front of the dot even when nothing follows it.
    QTest::newRow("no extension keeps the dot") << "take" << false << QStringList() << "take."
                                                << "take_1.";
}

void TestRecorder::namesFollowThePatternAtEachFileStart()
{
    QFETCH(QString, pattern);
    QFETCH(bool, makeUnique);
    QFETCH(QStringList, existing);
    QFETCH(QString, first);
    QFETCH(QString, second);
    for (const QString &name : existing)
        touch(m_dir->filePath(name));

    Recorder recorder(m_dir->path() + QLatin1Char('/') + pattern, makeUnique);
    // The clock has to be set before open(), which already expands the pattern with it.
    recorder.setClock([this] { return m_now; });
    QCOMPARE(recorder.open(), 0);
    QCOMPARE(QFileInfo(recorder.getFilePath()).fileName(), first);
    QCOMPARE(recorder.write(QByteArray("abc")), 0);
    // Time moves on before the split, because nextFile() expands the pattern anew.
    m_now = m_now.addSecs(60);
    QCOMPARE(recorder.nextFile(), 0);
    QCOMPARE(QFileInfo(recorder.getFilePath()).fileName(), second);
    QCOMPARE(recorder.write(QByteArray("de")), 0);
    recorder.close();
    QFile firstFile(m_dir->filePath(first));
    QVERIFY(firstFile.open(QIODevice::ReadOnly));
    // Exactly these bytes show two things: an older file of that name, filled with "old", was
    // replaced and not appended to, and the split left the first file alone.
    QCOMPARE(firstFile.readAll(), QByteArray("abc"));
}

void TestRecorder::splitNeverReopensAFileOfThisRecording_data()
{
    QTest::addColumn<bool>("makeUnique");
    QTest::newRow("overwriting allowed") << false;
    QTest::newRow("make-unique") << true;
}

void TestRecorder::splitNeverReopensAFileOfThisRecording()
{
    QFETCH(bool, makeUnique);
    // Several splits within one second give the same expanded name each time.
    Recorder recorder(m_dir->filePath(QStringLiteral("rec_%H_%M_%S.wav")), makeUnique);
    recorder.setClock([this] { return m_now; });
    QCOMPARE(recorder.open(), 0);
    QSet<QString> names;
    for (int i = 0; i < 4; ++i) {
        // The name is noted before the split, so the set ends with the four files written to; the
        // name from the last split is not in it.
        names.insert(recorder.getFilePath());
        QCOMPARE(recorder.write(QByteArray::number(i)), 0);
        QCOMPARE(recorder.nextFile(), 0);
    }
    recorder.close();
    QCOMPARE(names.size(), 4);
    for (int i = 0; i < 4; ++i) {
        // The first file has the plain name and the later ones _1 to _3. Each must hold its own
        // digit, since a file opened twice would have lost or mixed its content.
        const QString name = i == 0 ? QStringLiteral("rec_10_17_12.wav")
                                    : QStringLiteral("rec_10_17_12_%1.wav").arg(i);
        QFile file(m_dir->filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(file.readAll(), QByteArray::number(i));
    }
}

void TestRecorder::missingDatedFoldersAreCreated()
{
    // Date codes work in the folder part as well. The temporary folder is new, so both the year
    // and the month level have to be created.
    Recorder recorder(m_dir->path() + QStringLiteral("/%Y/%m/show.flac"), true);
    recorder.setClock([this] { return m_now; });
    QCOMPARE(recorder.open(), 0);
    QCOMPARE(recorder.getFilePath(), m_dir->path() + QStringLiteral("/2026/03/show.flac"));
    QVERIFY(QFileInfo(m_dir->path() + QStringLiteral("/2026/03")).isDir());
}

void TestRecorder::timeAndSizeTexts()
{
    Recorder recorder(m_dir->filePath(QStringLiteral("t.mp3")), true);
    recorder.setClock([this] { return m_now; });
    QCOMPARE(recorder.getElapsedTimeString(), QStringLiteral("00:00:00"));
    QCOMPARE(recorder.open(), 0);
    // The units are decimal: 1234567 bytes are 1.23 MB, and 1234.567 kB are rounded up to 1235.
    QByteArray block(1234567, 'x');
    QCOMPARE(recorder.write(block.data(), block.size()), 0);
    QCOMPARE(recorder.getFileSizeString(), QStringLiteral("1.23 MB"));
    QCOMPARE(recorder.getWrittenKiloBytes(), 1235);
    QCOMPARE(recorder.getFileSize(), qint64(1234567));
    // Hours go on past 99 and do not turn into days. The 3723 seconds added next are 1 h, 2 min
    // and 3 s, which gives 101:02:03.
    m_now = m_now.addSecs(100 * 3600);
    QCOMPARE(recorder.getElapsedTimeString(), QStringLiteral("100:00:00"));
    m_now = m_now.addSecs(3723);
    QCOMPARE(recorder.getElapsedTimeString(), QStringLiteral("101:02:03"));
    // A new file starts the written amount again, not the time.
    QCOMPARE(recorder.nextFile(), 0);
    QCOMPARE(recorder.getFileSizeString(), QStringLiteral("0.00 MB"));
    QCOMPARE(recorder.getElapsedSeconds(), 100 * 3600 + 3723);
    // Seeking back rewrites in place, as a header update does.
    QCOMPARE(recorder.write(QByteArray("abcdef")), 0);
    QCOMPARE(recorder.seek(0), 0);
    QCOMPARE(recorder.write(QByteArray("XY")), 0);
    // The size is the length of the file and not the sum of the writes: two bytes over the first
    // two of six leave it at 6.
    QCOMPARE(recorder.getFileSize(), qint64(6));
    recorder.close();
    QCOMPARE(recorder.getElapsedTimeString(), QStringLiteral("00:00:00"));
    // The path can still be asked for after close(), while the elapsed time is back at zero.
    QFile file(recorder.getFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("XYcdef"));
}

void TestRecorder::failuresReturnTheirCodesAndLogOnce()
{
    // A folder that cannot be created: a file stands where it would go.
    touch(m_dir->filePath(QStringLiteral("blocker")));
    Recorder blocked(m_dir->filePath(QStringLiteral("blocker/sub/a.mp3")), true);
    // ignoreMessage expects one matching message and must stand before the call that logs it. The
    // test fails when the message does not come, so this also checks that the error is logged.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Could not create directory"));
    QCOMPARE(blocked.open(), 6);
    QVERIFY(blocked.getLastErrorMessage().startsWith(QStringLiteral("Recorder::")));

    // A name that is a folder cannot be opened as a file.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("taken.mp3")));
    // Make-unique is off so that the recorder tries this very name.
    Recorder unopenable(m_dir->filePath(QStringLiteral("taken.mp3")), false);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Error while opening file"));
    QCOMPARE(unopenable.open(), 2);
    // Writes into the closed sink fail; only the first is logged.
    QCOMPARE(unopenable.write(QByteArray("a")), 3);
    QCOMPARE(unopenable.write(QByteArray("b")), 3);
    QCOMPARE(unopenable.getFileSizeString(), QStringLiteral("0.00 MB"));
    QCOMPARE(unopenable.seek(-1), 5);
}

void TestRecorder::fullDiskLeavesNoTornBlockAndGoesOnOnceThereIsRoom()
{
    SmallDisk disk(m_dir->filePath(QStringLiteral("small")), 64);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));
    // Another program's file takes part of the disk, and is deleted later.
    const QString filler = disk.folder() + QStringLiteral("/filler");
    // The file is closed when touch() returns, so its 24 KiB are taken before the recording
    // starts.
    touch(filler, QByteArray(24 * 1024, 'f'));
    Recorder recorder(disk.folder() + QStringLiteral("/full.wav"), false);
    QCOMPARE(recorder.open(), 0);
    QCOMPARE(recorder.writeError(), QString());
    const QByteArray block(10000, 'x');
    const QString expected
        = QStringLiteral("Recorder::write: Error while writing to file: No space left on device");
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(expected));
    int blocks = 0;
    int result = 0;
    // The count includes the block that failed. The limit of 100 ends the loop on a disk that
    // never fills, and the check of the result then fails.
    while (result == 0 && blocks < 100) {
        result = recorder.write(block);
        ++blocks;
    }
    QCOMPARE(result, 3);
    QCOMPARE(recorder.getLastErrorMessage(), expected);
    // write() returns the recorder's own code 3, while the stored error code is the one from
    // QFileDevice.
    QCOMPARE(recorder.getLastErrorCode(), int(QFileDevice::ResourceError));
    QCOMPARE(recorder.writeError(), QStringLiteral("No space left on device"));
    // The refused block left nothing of itself: the file ends on a whole
    // block, and counts only those.
    const qint64 whole = qint64(blocks - 1) * block.size();
    QCOMPARE(recorder.getFileSize(), whole);
    QCOMPARE(recorder.getWrittenKiloBytes(), int(whole / 1000));
    // Logged once (the ignored message above): later failures only store it.
    QCOMPARE(recorder.write(block), 3);
    QCOMPARE(recorder.getLastErrorMessage(), expected);
    QCOMPARE(recorder.getFileSize(), whole);
    // Going over bytes the file has (a header) takes no room and tells
    // nothing about the audio.
    QCOMPARE(recorder.seek(0), 0);
    QCOMPARE(recorder.write(QByteArray("RIFF")), 0);
    // Back to the end of the audio, or the next block would go over what follows the four header
    // bytes.
    QCOMPARE(recorder.seek(whole), 0);
    QCOMPARE(recorder.writeError(), QStringLiteral("No space left on device"));

    // Room again: the next block continues the file where it ended.
    QVERIFY(QFile::remove(filler));
    // The same call that failed before now succeeds, without reopening the file, and clears the
    // stored write error.
    QCOMPARE(recorder.write(block), 0);
    QCOMPARE(recorder.writeError(), QString());
    QCOMPARE(recorder.getFileSize(), whole + block.size());
    QFile file(recorder.getFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith("RIFF"));
    // Only the four bytes under "RIFF" are missing. With whole at 30000 that makes 39996, and a
    // piece left over from a refused block would raise the count.
    QCOMPARE(content.count('x'), whole + block.size() - 4);

    // Cutting also moves the write position to the new end: "end" makes the file three bytes
    // longer than whole, with no gap before it.
    QCOMPARE(recorder.truncate(whole), 0);
    QCOMPARE(recorder.getFileSize(), whole);
    QCOMPARE(recorder.write(QByteArray("end")), 0);
    QCOMPARE(recorder.getFileSize(), whole + 3);
    recorder.close();
    // With the file closed there is nothing to cut, and the code is the one that a failed seek
    // gives too.
    QCOMPARE(recorder.truncate(0), 5);
    QVERIFY(recorder.getLastErrorMessage().startsWith(QStringLiteral("Recorder::truncate: Could not cut")));
}

ORVIX_TEST_MAIN_APP(TestRecorder, QCoreApplication)
#include "tst_Recorder.moc"
