#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "MediaProbe.h"
#include "MessageCapture.h"
#include "SqliteShell.h"
#include "TestGuard.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QtEndian>

#include <array>
#include <thread>
#include <vector>

// The track store: its layout checks, covers made small and cached, safe file
// writes and the clean-up of files no track uses. ffmpeg makes the pictures,
// ffprobe and stat check what lands on disk.
class TestLibraryTrackStore : public QObject
{
    Q_OBJECT
private slots:
    void storePaths();
    void storeLayout_data();
    void storeLayout();
    void supportedAudioFiles_data();
    void supportedAudioFiles();
    void droppedFiles();
    void libraryFolderCheck_data();
    void libraryFolderCheck();
    void largeCoverIsShrunkOnFirstLoadAndCached();
    void upperCaseJpgCoverIsReplacedByTheLowerCaseFile();
    void smallCoverAndMissingCover();
    void shrunkCoverKeepsTheOldFileWhenTheRowCannotChange();
    void normalisedCoverData_data();
    void normalisedCoverData();
    void absurdPictureSizeReadsAsNoCover();
    void declaredSizesBeyondTheLimitsAreRefusedUnread_data();
    void declaredSizesBeyondTheLimitsAreRefusedUnread();
    void staticHelpersRunOnSeveralThreads();
    void atomicWrites();
    void storingACover();
    void tracksThatLackACover();
    void cleanUpRemovesOnlyOrphanedStoreFiles();
    void cleanUpIsRefusedWhileAWorkerRuns();
    void cleanUpLeavesAStoreThatAnotherLibraryUses();
};

namespace {
QString digest(char c)
{
    return QString(64, QLatin1Char(c));
}

// The colour source rounds odd sizes down; a crop of an RGB frame keeps them.
bool makePicture(const QString &path, int width, int height, const QString &codec = "png")
{
    QDir().mkpath(QFileInfo(path).path());
    const auto result = MediaProbe::run(QStringLiteral("ffmpeg"),
        { "-v", "error", "-y", "-f", "lavfi", "-i",
            QStringLiteral("color=c=orange:s=%1x%2")
                .arg(width + width % 2)
                .arg(height + height % 2),
            "-vf", QStringLiteral("format=rgb24,crop=%1:%2:0:0").arg(width).arg(height),
            "-frames:v", "1", "-c:v", codec, "-f", "image2", "-update", "1", path });
    return result.exitCode == 0 && QFileInfo(path).size() > 0;
}

struct Picture
{
    QString codec;
    int width = 0;
    int height = 0;
};

Picture probePicture(const QString &path)
{
    const auto result = MediaProbe::run(
        QStringLiteral("ffprobe"), { "-v", "error", "-show_streams", "-of", "json", path });
    const QJsonObject stream = QJsonDocument::fromJson(result.output)
                                   .object()
                                   .value("streams")
                                   .toArray()
                                   .at(0)
                                   .toObject();
    return { stream.value("codec_name").toString(), stream.value("width").toInt(),
        stream.value("height").toInt() };
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &body)
{
    QByteArray chunk(4, '\0');
    qToBigEndian(quint32(body.size()), chunk.data());
    QByteArray crc(4, '\0');
    qToBigEndian(crc32(type + body), crc.data());
    return chunk + type + body + crc;
}

// A PNG whose header claims 60000 x 60000 pixels, with a few bytes of data.
QByteArray hugePngHeader()
{
    QByteArray header(13, '\0');
    qToBigEndian(quint32(60000), header.data());
    qToBigEndian(quint32(60000), header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 2; // RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", QByteArray::fromHex("789c6300000001000100")) + pngChunk("IEND", {});
}

qint64 statSize(const QString &path)
{
    return MediaProbe::run(QStringLiteral("stat"), { "-c", "%s", path })
        .output.trimmed()
        .toLongLong();
}

bool age(const QString &path, const QString &when)
{
    return MediaProbe::run(QStringLiteral("touch"), { "-d", when, path }).exitCode == 0;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

bool addCoverTrack(const LibraryTestRig &rig, int uid, const QString &hash,
    const QString &coverExtension, const QString &storage = "NULL")
{
    return rig.sql(
        QStringLiteral("INSERT INTO tracks (uid, file_name, extension, file_hash, has_cover, "
                       "cover_extension, storage) VALUES (%1, 'f', 'mp3', '%2', 1, '%3', %4);")
            .arg(uid)
            .arg(hash, coverExtension, storage));
}
} // namespace

void TestLibraryTrackStore::storePaths()
{
    LibraryTestRig rig;
    const QString hash = digest('3');
    QCOMPARE(rig.lib->audioFilePath(hash, "flac"), rig.dir.path() + "/33/" + hash + "_audio.flac");
    QCOMPARE(rig.lib->coverFilePath(hash, "jpg"), rig.dir.path() + "/33/" + hash + "_img.jpg");
    QCOMPARE(rig.lib->audioFilePath(hash, ""), QString());
    QCOMPARE(rig.lib->audioFilePath("", "mp3"), QString());
    QCOMPARE(rig.lib->coverFilePath(hash, ""), QString());
    QCOMPARE(rig.lib->coverFilePath("a", "jpg"), QString());
}

void TestLibraryTrackStore::storeLayout_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("store");
    const QString d = "ab" + QString(62, QLatin1Char('0'));
    QTest::newRow("audio file") << "/lib/ab/" + d + "_audio.mp3" << true;
    QTest::newRow("copy in progress") << "/lib/ab/" + d + "_audio.mp3.tmp" << true;
    QTest::newRow("cover") << "ab/" + d + "_img.jpg" << true;
    QTest::newRow("ten-character extension") << "/lib/ab/" + d + "_audio.abcdefghij" << true;
    QTest::newRow("eleven-character extension") << "/lib/ab/" + d + "_audio.abcdefghijk" << false;
    QTest::newRow("bucket of other digits") << "/lib/ba/" + d + "_audio.mp3" << false;
    QTest::newRow("upper-case digest") << "/lib/AB/" + d.toUpper() + "_audio.mp3" << false;
    QTest::newRow("upper-case bucket") << "/lib/AB/" + d + "_audio.mp3" << false;
    QTest::newRow("three-character folder") << "/lib/ab0/" + d + "_audio.mp3" << false;
    QTest::newRow("other kind") << "/lib/ab/" + d + "_video.mp4" << false;
    QTest::newRow("short digest") << "/lib/ab/" + d.left(63) + "_audio.mp3" << false;
    QTest::newRow("other ending") << "/lib/ab/" + d + "_audio.mp3.part" << false;
    QTest::newRow("no folder") << d + "_audio.mp3" << false;
}

void TestLibraryTrackStore::storeLayout()
{
    QFETCH(QString, path);
    QFETCH(bool, store);
    QCOMPARE(LibraryManager::matchesStoreLayout(path), store);
}

void TestLibraryTrackStore::supportedAudioFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    QTest::newRow("upper-case suffix") << "/m/Song.MP3" << true;
    QTest::newRow("dots in the name") << "/m/a.b.flac" << true;
    QTest::newRow("wavpack") << "x.wv" << true;
    QTest::newRow("aif") << "x.AIF" << true;
    QTest::newRow("no suffix") << "/m/song" << false;
    QTest::newRow("video") << "/m/clip.mp4" << false;
    QTest::newRow("suffix in the folder only") << "/m.mp3/song" << false;
}

void TestLibraryTrackStore::supportedAudioFiles()
{
    QFETCH(QString, path);
    QFETCH(bool, supported);
    QCOMPARE(LibraryManager::isSupportedAudioFile(path), supported);
}

void TestLibraryTrackStore::droppedFiles()
{
    QTemporaryDir dir;
    const QString song = dir.filePath("song.mp3");
    const QString other = dir.filePath("B.FLAC");
    writeBytes(song, "x");
    writeBytes(other, "x");
    writeBytes(dir.filePath("notes.txt"), "x");
    QDir().mkpath(dir.filePath("folder.mp3"));
    const QUrl web("http://radio.example/live.mp3");
    QCOMPARE(LibraryManager::audioFilesFromUrls(
                 { web, QUrl::fromLocalFile(song), QUrl::fromLocalFile(other) }),
        QStringList({ song, other }));
    QCOMPARE(LibraryManager::audioFilesFromUrls(
                 { QUrl::fromLocalFile(song), QUrl::fromLocalFile(dir.filePath("notes.txt")) }),
        QStringList());
    QCOMPARE(
        LibraryManager::audioFilesFromUrls({ QUrl::fromLocalFile(dir.filePath("missing.mp3")) }),
        QStringList());
    QCOMPARE(
        LibraryManager::audioFilesFromUrls({ QUrl::fromLocalFile(dir.filePath("folder.mp3")) }),
        QStringList());
    QCOMPARE(LibraryManager::audioFilesFromUrls({ web }), QStringList());
}

void TestLibraryTrackStore::libraryFolderCheck_data()
{
    QTest::addColumn<QStringList>("entries"); // a trailing "/" makes a folder
    QTest::addColumn<bool>("passes");
    const QStringList library { "orvix_library.db", "orvix_library.db-journal", "3f/",
        "consolidate_1a.tmp" };
    QTest::newRow("empty") << QStringList() << true;
    QTest::newRow("library files only") << library << true;
    QTest::newRow("hidden entries are not listed")
        << library + QStringList { ".DS_Store", ".cache/" } << true;
    QTest::newRow("upper-case bucket") << library + QStringList { "3F/" } << false;
    QTest::newRow("foreign file") << library + QStringList { "notes.txt" } << false;
    QTest::newRow("foreign folder") << QStringList { "Music/" } << false;
    QTest::newRow("partial consolidation file")
        << library + QStringList { "consolidate_1a.part" } << false;
    QTest::newRow("a file named like a bucket") << QStringList { "ab" } << false;
}

void TestLibraryTrackStore::libraryFolderCheck()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, passes);
    QTemporaryDir dir;
    const QString folder = dir.filePath("library");
    QVERIFY(LibraryManager::inspectLibraryFolder(folder));
    QVERIFY(QDir().mkpath(folder));
    for (const QString &entry : entries) {
        if (entry.endsWith('/'))
            QVERIFY(QDir().mkpath(folder + "/" + entry));
        else
            writeBytes(folder + "/" + entry, "x");
    }
    QCOMPARE(LibraryManager::inspectLibraryFolder(folder), passes);
    // A file where the folder should be is no library folder.
    writeBytes(dir.filePath("plain"), "x");
    QVERIFY(!LibraryManager::inspectLibraryFolder(dir.filePath("plain")));
}

void TestLibraryTrackStore::largeCoverIsShrunkOnFirstLoadAndCached()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const QString hash = digest('c');
    const QString png = rig.lib->coverFilePath(hash, "png");
    const QString jpg = rig.lib->coverFilePath(hash, "jpg");
    QVERIFY(makePicture(png, 1000, 500));
    QVERIFY(addCoverTrack(rig, 1, hash, "png"));

    const QPixmap first = rig.lib->coverPixmap(1);
    QCOMPARE(first.size(), QSize(320, 160));
    const Picture written = probePicture(jpg);
    QCOMPARE(written.codec, QStringLiteral("mjpeg"));
    QCOMPARE(written.width, 320);
    QCOMPARE(written.height, 160);
    QCOMPARE(rig.value("SELECT cover_extension FROM tracks WHERE uid = 1;"), QStringLiteral("jpg"));
    QVERIFY(!QFile::exists(png));
    QCOMPARE(rig.lib->coverFilePathForUid(1), jpg);

    // Served from the cache: the file is no longer needed.
    QVERIFY(QFile::remove(jpg));
    QCOMPARE(rig.lib->coverPixmap(1).size(), QSize(320, 160));
    QVERIFY(rig.lib->coverPixmap(0).isNull());
    QVERIFY(rig.lib->coverPixmap(-3).isNull());
    // A removed track drops its cached cover.
    QVERIFY(rig.lib->removeTrack(1));
    QVERIFY(addCoverTrack(rig, 1, hash, "jpg"));
    QVERIFY(rig.lib->coverPixmap(1).isNull());
}

void TestLibraryTrackStore::upperCaseJpgCoverIsReplacedByTheLowerCaseFile()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const QString hash = digest('d');
    const QString upper = rig.lib->coverFilePath(hash, "JPG");
    QVERIFY(makePicture(upper, 640, 640, "mjpeg"));
    QVERIFY(addCoverTrack(rig, 1, hash, "JPG"));
    QCOMPARE(rig.lib->coverPixmap(1).size(), QSize(320, 320));
    QVERIFY(!QFile::exists(upper));
    QCOMPARE(probePicture(rig.lib->coverFilePath(hash, "jpg")).width, 320);
    QCOMPARE(rig.value("SELECT cover_extension FROM tracks;"), QStringLiteral("jpg"));
}

void TestLibraryTrackStore::smallCoverAndMissingCover()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const QString hash = digest('e');
    const QString png = rig.lib->coverFilePath(hash, "png");
    QVERIFY(addCoverTrack(rig, 1, hash, "png"));
    // Missing: nothing, and nothing cached.
    QVERIFY(rig.lib->coverPixmap(1).isNull());
    QVERIFY(makePicture(png, 320, 320));
    const qint64 size = QFileInfo(png).size();
    QCOMPARE(rig.lib->coverPixmap(1).size(), QSize(320, 320));
    QCOMPARE(QFileInfo(png).size(), size);
    QVERIFY(!QFile::exists(rig.lib->coverFilePath(hash, "jpg")));
    QCOMPARE(rig.value("SELECT cover_extension FROM tracks;"), QStringLiteral("png"));

    // No cover flag, a picture that is no image, and no digest.
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension, file_hash, has_cover, "
                    "cover_extension) VALUES "
                    "(2, 'f', 'mp3', '"
        + digest('e') + "', 0, 'png'), (3, 'f', 'mp3', '" + digest('f')
        + "', 1, 'jpg'), "
          "(4, 'f', 'mp3', '', 1, 'jpg');"));
    writeBytes(rig.lib->coverFilePath(digest('f'), "jpg"), "not a picture");
    QVERIFY(rig.lib->coverPixmap(2).isNull());
    QVERIFY(rig.lib->coverPixmap(3).isNull());
    QVERIFY(rig.lib->coverPixmap(4).isNull());
    QVERIFY(rig.lib->coverPixmap(99).isNull());
}

void TestLibraryTrackStore::shrunkCoverKeepsTheOldFileWhenTheRowCannotChange()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const QString hash = digest('a');
    const QString png = rig.lib->coverFilePath(hash, "png");
    QVERIFY(makePicture(png, 800, 800));
    QVERIFY(addCoverTrack(rig, 1, hash, "png"));
    QVERIFY(rig.sql(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tracks BEGIN SELECT RAISE(ABORT, 'no'); END;"));
    QCOMPARE(rig.lib->coverPixmap(1).size(), QSize(320, 320));
    // The row still names the PNG, so the PNG must still be there.
    QCOMPARE(rig.value("SELECT cover_extension FROM tracks;"), QStringLiteral("png"));
    QVERIFY(QFile::exists(png));
}

void TestLibraryTrackStore::normalisedCoverData_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("wide") << 1000 << 500 << QSize(320, 160);
    QTest::newRow("tall") << 300 << 900 << QSize(106, 320);
    QTest::newRow("small stays") << 100 << 50 << QSize(100, 50);
    QTest::newRow("a sliver keeps one pixel") << 4000 << 4 << QSize(320, 1);
}

void TestLibraryTrackStore::normalisedCoverData()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    const QString png = dir.filePath("in.png");
    QVERIFY(makePicture(png, width, height));
    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = LibraryManager::normalizedCoverJpeg(file.readAll());
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.read().size(), expected);

    QCOMPARE(LibraryManager::normalizedCoverJpeg(QByteArray()), QByteArray());
    QCOMPARE(LibraryManager::normalizedCoverJpeg(QByteArray(5000, '\x7f')), QByteArray());
}

void TestLibraryTrackStore::absurdPictureSizeReadsAsNoCover()
{
    const QByteArray huge = hugePngHeader();
    QBuffer buffer;
    buffer.setData(huge);
    QCOMPARE(QImageReader(&buffer).size(), QSize(60000, 60000));
    QCOMPARE(LibraryManager::normalizedCoverJpeg(huge), QByteArray());

    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    writeBytes(rig.lib->coverFilePath(digest('6'), "png"), huge);
    QVERIFY(addCoverTrack(rig, 1, digest('6'), "png"));
    QVERIFY(rig.lib->coverPixmap(1).isNull());
    QVERIFY(!rig.lib->storeTrackCoverImage(1, huge));
    QCOMPARE(rig.value("SELECT cover_extension FROM tracks;"), QStringLiteral("png"));
}

void TestLibraryTrackStore::declaredSizesBeyondTheLimitsAreRefusedUnread_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("refused");
    QTest::newRow("60000 square") << 60000 << 60000 << true;
    QTest::newRow("one side too wide") << 16385 << 8 << true;
    QTest::newRow("one side too tall") << 8 << 16385 << true;
    QTest::newRow("too many pixels") << 9000 << 9000 << true;
    QTest::newRow("widest side kept") << 16384 << 16 << false;
    QTest::newRow("a camera photo kept") << 4000 << 3000 << false;
}

void TestLibraryTrackStore::declaredSizesBeyondTheLimitsAreRefusedUnread()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString png = dir.filePath("zeros.png");
    // Whole pixel streams: a decoder asked to scale would inflate every row.
    QVERIFY(LibraryMediaFixtures::makeZeroPng(png, width, height));
    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    MessageCapture log;
    const QByteArray jpeg = LibraryManager::normalizedCoverJpeg(data, "/music/zeros.mp3");
    const QString line
        = QStringLiteral("Cover of /music/zeros.mp3 ignored: the picture declares %1 x %2 pixels")
              .arg(width)
              .arg(height);
    QCOMPARE(log.count(QtWarningMsg, line), refused ? 1 : 0);
    QCOMPARE(jpeg.isEmpty(), refused);
    if (!refused) {
        const QImage cover = QImage::fromData(jpeg, "JPEG");
        QVERIFY(qMax(cover.width(), cover.height()) == LibraryManager::CoverSizeLimit);
    }
}

void TestLibraryTrackStore::staticHelpersRunOnSeveralThreads()
{
    // The metadata loader calls these on its worker thread while the GUI
    // thread uses them too; the patterns are made once, on first use.
    QTemporaryDir dir;
    QVERIFY(makePicture(dir.filePath("in.png"), 700, 350));
    QFile file(dir.filePath("in.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    const QString store = "/s/ab/ab" + QString(62, QLatin1Char('0')) + "_img.jpg";
    // Plain threads, whose start and join ThreadSanitizer sees (a thread pool
    // hands its work over under Qt's futex mutex, which it does not).
    std::array<bool, 8> results {};
    std::vector<std::thread> workers;
    for (std::size_t job = 0; job < results.size(); ++job) {
        workers.emplace_back([&, job] {
            const QString target = dir.filePath(QStringLiteral("out/%1.jpg").arg(job));
            const QByteArray jpeg = LibraryManager::normalizedCoverJpeg(png);
            results[job] = LibraryManager::matchesStoreLayout(store)
                && !LibraryManager::matchesStoreLayout(target)
                && LibraryManager::isSupportedAudioFile("x.OPUS") && !jpeg.isEmpty()
                && LibraryManager::writeFileAtomically(target, jpeg)
                && QImage(target).size() == QSize(320, 160);
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    for (std::size_t job = 0; job < results.size(); ++job)
        QVERIFY2(results[job], qPrintable(QStringLiteral("job %1").arg(job)));
}

void TestLibraryTrackStore::atomicWrites()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/c.bin");
    QVERIFY(!LibraryManager::writeFileAtomically(QString(), "x"));
    QVERIFY(!LibraryManager::writeFileAtomically(path, QByteArray()));
    QVERIFY(!QFile::exists(path));
    QVERIFY(LibraryManager::writeFileAtomically(path, "first"));
    QVERIFY(LibraryManager::writeFileAtomically(path, "second"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("second"));
    // A folder in the way: refused, the folder stays and no temporary is left.
    QVERIFY(QDir().mkpath(dir.filePath("taken")));
    QVERIFY(!LibraryManager::writeFileAtomically(dir.filePath("taken"), "x"));
    QVERIFY(QFileInfo(dir.filePath("taken")).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestLibraryTrackStore::storingACover()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const QString hash = digest('b');
    const QString upper = rig.lib->coverFilePath(hash, "JPG");
    QVERIFY(makePicture(upper, 200, 100, "mjpeg"));
    QVERIFY(addCoverTrack(rig, 1, hash, "JPG"));
    QVERIFY(rig.lib->addUrlTrack("http://radio.example/", "R", "").added);
    QCOMPARE(rig.lib->coverPixmap(1).size(), QSize(200, 100));
    const QStringList before = rig.lines("SELECT * FROM tracks ORDER BY uid;");

    QVERIFY(!rig.lib->storeTrackCover(1, QByteArray()));
    QVERIFY(!rig.lib->storeTrackCover(2, "jpeg bytes"));
    QVERIFY(!rig.lib->storeTrackCover(99, "jpeg bytes"));
    QVERIFY(!rig.lib->storeTrackCoverImage(1, "no image"));
    QCOMPARE(rig.lines("SELECT * FROM tracks ORDER BY uid;"), before);

    QTemporaryDir source;
    QVERIFY(makePicture(source.filePath("new.png"), 900, 300));
    QFile file(source.filePath("new.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(rig.lib->storeTrackCoverImage(1, file.readAll()));
    const QString jpg = rig.lib->coverFilePath(hash, "jpg");
    QCOMPARE(probePicture(jpg).codec, QStringLiteral("mjpeg"));
    QCOMPARE(probePicture(jpg).width, 320);
    QVERIFY(!QFile::exists(upper));
    QCOMPARE(rig.value("SELECT has_cover || cover_extension FROM tracks WHERE uid = 1;"),
        QStringLiteral("1jpg"));
    // The cached old cover is gone with the new one stored.
    QCOMPARE(rig.lib->coverPixmap(1).size(), QSize(320, 106));
}

void TestLibraryTrackStore::tracksThatLackACover()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    QVERIFY(rig.sql(
        "INSERT INTO tracks (uid, file_name, extension, file_hash, has_cover, storage) VALUES "
        "(1, 'f', 'mp3', '"
        + digest('1') + "', 0, NULL), (2, 'f', 'mp3', '" + digest('2')
        + "', NULL, 'referenced'), "
          "(3, 'f', 'mp3', '"
        + digest('3')
        + "', 1, NULL), (4, 'f', 'url', '', 0, NULL), "
          "(5, 'f', 'mp3', NULL, 0, NULL);"));
    QCOMPARE(rig.lib->tracksWithoutCover(),
        (QHash<int, QString> { { 1, rig.lib->coverFilePath(digest('1'), "jpg") },
            { 2, rig.lib->coverFilePath(digest('2'), "jpg") } }));
    QVERIFY(rig.lib->setTrackCover(2));
    QCOMPARE(rig.value("SELECT has_cover || cover_extension FROM tracks WHERE uid = 2;"),
        QStringLiteral("1jpg"));
    QCOMPARE(rig.lib->tracksWithoutCover().size(), 1);
}

void TestLibraryTrackStore::cleanUpRemovesOnlyOrphanedStoreFiles()
{
    LibraryTestRig rig;
    QVERIFY(rig.lib->open());
    const QString kept = digest('1');
    const QString referenced = "2a" + QString(62, QLatin1Char('2'));
    const QString removed = digest('3');
    const QString copying = digest('4');
    QVERIFY(rig.sql("INSERT INTO tracks (uid, file_name, extension, file_hash, has_cover, "
                    "cover_extension, storage) VALUES "
                    "(1, 'f', 'mp3', '"
        + kept
        + "', 1, 'jpg', NULL), "
          "(2, 'f', 'flac', '"
        + referenced + "', 0, 'jpg', 'referenced');"));
    const auto store = [&](const QString &hash, const QString &name) {
        return rig.lib->storeBucketFolder(hash) + "/" + hash + name;
    };
    writeBytes(store(kept, "_audio.mp3"), QByteArray(1000, 'k'));
    writeBytes(store(kept, "_img.jpg"), QByteArray(200, 'k'));
    writeBytes(store(referenced, "_img.jpg"), QByteArray(300, 'r'));
    writeBytes(store(referenced, "_audio.flac"), QByteArray(4321, 'r'));
    writeBytes(store(removed, "_audio.mp3"), QByteArray(5555, 'x'));
    writeBytes(store(removed, "_img.png"), QByteArray(77, 'x'));
    writeBytes(store(copying, "_audio.wav.tmp"), QByteArray(999, 'c'));
    writeBytes(store(copying, "_audio.ogg.tmp"), QByteArray(888, 'c'));
    QVERIFY(age(store(copying, "_audio.wav.tmp"), "10 minutes ago"));
    QVERIFY(age(store(copying, "_audio.ogg.tmp"), "2 hours ago"));
    writeBytes(rig.lib->storeBucketFolder(kept) + "/notes.txt", "foreign");
    writeBytes(rig.lib->storeBucketFolder(kept) + "/" + removed + "_audio.mp3", "other bucket");
    writeBytes(rig.path("Music/") + removed + "_audio.mp3", "foreign folder");
    writeBytes(rig.path(removed + "_audio.mp3"), "root");

    const qint64 expectedBytes = statSize(store(referenced, "_audio.flac"))
        + statSize(store(removed, "_audio.mp3")) + statSize(store(removed, "_img.png"))
        + statSize(store(copying, "_audio.ogg.tmp"));
    int files = -1;
    qint64 bytes = -1;
    QVERIFY(rig.lib->cleanUpTrackStore(&files, &bytes));
    QCOMPARE(files, 4);
    QCOMPARE(bytes, expectedBytes);

    QVERIFY(QFile::exists(store(kept, "_audio.mp3")));
    QVERIFY(QFile::exists(store(kept, "_img.jpg")));
    QVERIFY(QFile::exists(store(referenced, "_img.jpg")));
    QVERIFY(!QFile::exists(store(referenced, "_audio.flac")));
    QVERIFY(!QFileInfo::exists(rig.lib->storeBucketFolder(removed)));
    QVERIFY(QFile::exists(store(copying, "_audio.wav.tmp")));
    QVERIFY(!QFile::exists(store(copying, "_audio.ogg.tmp")));
    QVERIFY(QFile::exists(rig.lib->storeBucketFolder(kept) + "/notes.txt"));
    QVERIFY(QFile::exists(rig.lib->storeBucketFolder(kept) + "/" + removed + "_audio.mp3"));
    QVERIFY(QFile::exists(rig.path("Music/") + removed + "_audio.mp3"));
    QVERIFY(QFile::exists(rig.path(removed + "_audio.mp3")));
    QVERIFY(QFile::exists(rig.file()));

    // Once old enough, the copy in progress counts as abandoned.
    QVERIFY(age(store(copying, "_audio.wav.tmp"), "61 minutes ago"));
    QVERIFY(rig.lib->cleanUpTrackStore(&files, &bytes));
    QCOMPARE(files, 1);
    QCOMPARE(bytes, 999);
    QVERIFY(!QFileInfo::exists(rig.lib->storeBucketFolder(copying)));
    QVERIFY(rig.lib->cleanUpTrackStore());
}

void TestLibraryTrackStore::cleanUpIsRefusedWhileAWorkerRuns()
{
    LibraryTestRig rig;
    int files = -1;
    qint64 bytes = -1;
    QVERIFY(!rig.lib->cleanUpTrackStore(&files, &bytes));
    QCOMPARE(files, 0);
    QCOMPARE(bytes, 0);
    QVERIFY(rig.lib->open());
    const QString orphan = rig.lib->audioFilePath(digest('9'), "mp3");
    writeBytes(orphan, "just copied by an import");
    rig.lib->workerStarted();
    rig.lib->workerStarted();
    rig.lib->workerFinished();
    QCOMPARE(rig.lib->runningWorkerCount(), 1);
    QVERIFY(!rig.lib->cleanUpTrackStore(&files, &bytes));
    QVERIFY(QFile::exists(orphan));
    rig.lib->workerFinished();
    rig.lib->workerFinished();
    QCOMPARE(rig.lib->runningWorkerCount(), 0);
    QVERIFY(rig.lib->cleanUpTrackStore(&files, &bytes));
    QCOMPARE(files, 1);
    QVERIFY(!QFile::exists(orphan));
    // A store root that does not exist has nothing to clean.
    rig.lib->setTrackStorePath(rig.path("nowhere"));
    QVERIFY(rig.lib->cleanUpTrackStore(&files, &bytes));
    QCOMPARE(files, 0);
}

void TestLibraryTrackStore::cleanUpLeavesAStoreThatAnotherLibraryUses()
{
    // Two libraries (as two instances with their own folders) that were both
    // pointed at one store folder.
    LibraryTestRig rig;
    const QString store = rig.path("shared store");
    const QString folderA = rig.path("instance A");
    const QString folderB = rig.path("instance B");
    const auto openLibrary = [&](const QString &folder) {
        rig.lib->close();
        rig.lib->setDbFolder(folder);
        rig.lib->setTrackStorePath(store);
        return rig.lib->open();
    };
    const QString hashA = digest('a');
    const QString hashB = digest('b');
    QVERIFY(openLibrary(folderA));
    QVERIFY(SqliteShell::exec(rig.lib->databaseFilePath(),
        "INSERT INTO tracks (uid, file_name, extension, file_hash) VALUES (1, 'a', 'mp3', '" + hashA
            + "');"));
    writeBytes(rig.lib->audioFilePath(hashA, "mp3"), "A's copy");
    QVERIFY(openLibrary(folderB));
    QVERIFY(SqliteShell::exec(rig.lib->databaseFilePath(),
        "INSERT INTO tracks (uid, file_name, extension, file_hash) VALUES (1, 'b', 'mp3', '" + hashB
            + "');"));
    writeBytes(rig.lib->audioFilePath(hashB, "mp3"), "B's copy");
    const QString databaseB = rig.lib->databaseFilePath();

    QVERIFY(openLibrary(folderA));
    int files = -1;
    QString reason;
    QVERIFY(!rig.lib->cleanUpTrackStore(&files, nullptr, &reason));
    QCOMPARE(files, 0);
    QVERIFY2(reason.contains(QDir::toNativeSeparators(databaseB)), qPrintable(reason));
    QVERIFY(
        reason.startsWith(QStringLiteral("The library folder %1 is also used by the library in ")
                              .arg(QDir::toNativeSeparators(store))));
    QVERIFY(QFile::exists(rig.lib->audioFilePath(hashB, "mp3")));
    QVERIFY(QFile::exists(rig.lib->audioFilePath(hashA, "mp3")));

    // B's library gone, the folder is A's alone again.
    rig.lib->close();
    QVERIFY(QFile::remove(databaseB));
    QVERIFY(openLibrary(folderA));
    QVERIFY(rig.lib->cleanUpTrackStore(&files, nullptr, &reason));
    QCOMPARE(files, 1);
    QVERIFY(!QFile::exists(rig.lib->audioFilePath(hashB, "mp3")));
    QVERIFY(QFile::exists(rig.lib->audioFilePath(hashA, "mp3")));
    // A library that moves its copies elsewhere no longer holds the folder.
    rig.lib->setTrackStorePath(rig.path("elsewhere"));
    QVERIFY(openLibrary(folderB));
    QVERIFY(rig.lib->cleanUpTrackStore(&files, nullptr, &reason));
    QCOMPARE(files, 1);
}

ORVIX_TEST_MAIN(TestLibraryTrackStore)
#include "tst_LibraryTrackStore.moc"
