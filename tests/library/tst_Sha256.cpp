/*
 * Hashes files of repeatable pseudo-random bytes by two routes and compares both with what
 * sha256sum says of the same file. One route pushes bytes into a Sha256 object, which lets the
 * test choose the backend; the other hands an open device to digestDevice, which reads it in
 * chunks and reports how it ended. The fault and cancel tests put a scripted device under that
 * loop and count its reads, so they also fix the moment at which it stops.
 */
#include "LibraryTestRig.h"
#include "ScriptedReadDevice.h"
#include "TestGuard.h"

#include "library/LibraryManager.h"
#include "library/Sha256.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

// The library's content digest against sha256sum, with OpenSSL and with the
// toolkit's hash, and its reading loop on devices that fail, stall, refuse a
// copy or are cancelled.
class TestSha256 : public QObject
{
    Q_OBJECT
private slots:
    void digestEqualsSha256sum_data();
    void digestEqualsSha256sum();
    void knownVectors_data();
    void knownVectors();
    void readingLoopStopsOnFaults_data();
    void readingLoopStopsOnFaults();
    void cancelIsSeenBeforeEachChunk();
    void copyReceivesEveryByteOrFails();
    void libraryFileHashUsesTheDigest();

private:
    QTemporaryDir m_dir;
};

namespace {

// The generator is seeded from the size, so equal sizes give equal bytes and a failing row can be
// repeated. An empty return means that the file could not be opened; the size must fit an int.
QString writeRandomFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray data(int(size), Qt::Uninitialized);
    QRandomGenerator generator(quint32(size) + 17);
    for (qint64 i = 0; i < size; ++i)
        data[int(i)] = char(generator.bounded(256));
    file.write(data);
    return path;
}

} // namespace

void TestSha256::digestEqualsSha256sum_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("openSsl");
    const qint64 mib = Sha256::ChunkSize;
    for (const bool openSsl : { true, false }) {
        const char *backend = openSsl ? "OpenSSL" : "toolkit";
        // The sizes sit around the chunk border: one byte short, exact, one byte over, and three
        // full chunks with a tail of 7 bytes. Size 0 checks the digest of no input.
        for (const qint64 size : { qint64(0), qint64(1), mib - 1, mib, mib + 1, 3 * mib + 7 })
            QTest::addRow("%s, %lld bytes", backend, size) << size << openSsl;
    }
}

void TestSha256::digestEqualsSha256sum()
{
    QFETCH(qint64, size);
    QFETCH(bool, openSsl);
    const QString path = writeRandomFile(m_dir.filePath(QString::number(size)), size);
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    Sha256 digest(openSsl);
    QCOMPARE(digest.usesOpenSsl(), openSsl);
    // Uneven pieces: the digest does not depend on how the bytes arrive.
    qint64 step = 1;
    // The steps run 1, 4, 13, 40 and so on, and the last read gives just what is left. An empty
    // file is at its end at once, so nothing is added before the result is taken.
    while (!file.atEnd()) {
        digest.addData(file.read(step));
        step = step * 3 + 1;
    }
    QCOMPARE(QString::fromLatin1(digest.result().toHex()), SqliteShell::sha256sum(path));

    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QString hex;
    QCOMPARE(Sha256::digestDevice(again, nullptr, nullptr, &hex), Sha256::ReadResult::Ok);
    QCOMPARE(hex, SqliteShell::sha256sum(path));
}

void TestSha256::knownVectors_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray()
                           << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    QTest::newRow("abc") << QByteArray("abc")
                         << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
}

void TestSha256::knownVectors()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, digest);
    for (const bool openSsl : { true, false }) {
        Sha256 sha(openSsl);
        sha.addData(input);
        const QByteArray raw = sha.result();
        QCOMPARE(raw.size(), 32);
        QCOMPARE(QString::fromLatin1(raw.toHex()), digest);
    }
}

void TestSha256::readingLoopStopsOnFaults_data()
{
    QTest::addColumn<bool>("stall");
    QTest::addColumn<qint64>("faultAt");
    QTest::addColumn<int>("reads");
    const qint64 mib = Sha256::ChunkSize;
    // A fault need not fall on a chunk border, so a short read can come first: at 1.5 chunks the
    // reads are one full, one half and one that fails, which makes 3. At 2 chunks it is two full
    // reads and the failing one.
    QTest::newRow("error at the start") << false << qint64(0) << 1;
    QTest::newRow("error mid-file") << false << mib + mib / 2 << 3;
    QTest::newRow("error at a chunk border") << false << 2 * mib << 3;
    QTest::newRow("stall mid-file") << true << mib / 3 << 2;
}

void TestSha256::readingLoopStopsOnFaults()
{
    QFETCH(bool, stall);
    QFETCH(qint64, faultAt);
    QFETCH(int, reads);
    const QString path = writeRandomFile(m_dir.filePath("fault"), 4 * Sha256::ChunkSize);
    ScriptedReadDevice device(path);
    stall ? device.stallAt(faultAt) : device.failAt(faultAt);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Filled beforehand, so the empty check below shows that a failed run clears the old text.
    QString hex = QStringLiteral("left over");
    QCOMPARE(Sha256::digestDevice(device, nullptr, nullptr, &hex), Sha256::ReadResult::ReadFailed);
    QVERIFY(hex.isEmpty());
    QCOMPARE(device.reads(), reads);
}

void TestSha256::cancelIsSeenBeforeEachChunk()
{
    const QString path = writeRandomFile(m_dir.filePath("cancel"), 6 * Sha256::ChunkSize);
    ScriptedReadDevice device(path);
    std::atomic_bool cancel { false };
    // The flag goes up after the second of six chunks; a loop that did not look at it before the
    // next chunk would make a third read.
    device.setAfterRead([&cancel](int reads) {
        if (reads == 2)
            cancel = true;
    });
    QVERIFY(device.open(QIODevice::ReadOnly));
    QString hex;
    QCOMPARE(Sha256::digestDevice(device, &cancel, nullptr, &hex), Sha256::ReadResult::Cancelled);
    QCOMPARE(device.reads(), 2);
    QVERIFY(hex.isEmpty());
}

void TestSha256::copyReceivesEveryByteOrFails()
{
    // Two full chunks and 5 bytes, so the short last chunk has to reach the copy too.
    const QString path = writeRandomFile(m_dir.filePath("copy"), 2 * Sha256::ChunkSize + 5);
    QFile source(path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QBuffer copy;
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QString hex;
    QCOMPARE(Sha256::digestDevice(source, nullptr, &copy, &hex), Sha256::ReadResult::Ok);
    QCOMPARE(hex, SqliteShell::sha256sum(path));
    source.seek(0);
    QCOMPARE(copy.data(), source.readAll());

    source.seek(0);
    // A buffer opened for reading takes no writes. hex still holds the digest of the good run, so
    // the failure has to clear it.
    QBuffer refusing;
    QVERIFY(refusing.open(QIODevice::ReadOnly));
    QCOMPARE(
        Sha256::digestDevice(source, nullptr, &refusing, &hex), Sha256::ReadResult::WriteFailed);
    QVERIFY(hex.isEmpty());
}

void TestSha256::libraryFileHashUsesTheDigest()
{
    const QString path = writeRandomFile(m_dir.filePath("lib"), Sha256::ChunkSize + 3);
    QCOMPARE(LibraryManager::fileSha256Hex(path), SqliteShell::sha256sum(path));
    QCOMPARE(LibraryManager::fileSha256Hex(m_dir.filePath("missing")), QString());
    // A directory exists but cannot be read as a file, so it must end like a missing one, with no
    // text.
    QCOMPARE(Sha256::fileHex(m_dir.path()), QString());
}

ORVIX_TEST_MAIN_APP(TestSha256, QCoreApplication)
#include "tst_Sha256.moc"
