#include "OrvixProgramRun.h"
#include "TestGuard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

// What a hostile sender puts in a word (no colon: all of it is the word):
// a line of its own and a terminal escape, then bulk.
QByteArray hostileWord(int size, int serial)
{
    QByteArray word = "EVIL" + QByteArray::number(serial)
        + "\n01-01-2026 00.00.00,000 | Critical | Forged | \x1b[2Jfake\r\n";
    word += QByteArray(size - word.size(), 'A');
    return word;
}

// Sends unknown words from each of the sources (127.0.2.x and up), the
// given number a second, for the given time; returns how many went out.
qint64 flood(quint16 port, int sources, int wordSize, int perSecond, int ms)
{
    std::vector<int> sockets;
    for (int i = 0; i < sources; ++i) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_in from {};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr
            = htonl((127u << 24) | quint32(2 + i / 250) << 8 | quint32(1 + i % 250));
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&from), sizeof from) == 0)
            sockets.push_back(fd);
        else if (fd >= 0)
            ::close(fd);
    }
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    qint64 sent = 0;
    QElapsedTimer clock;
    clock.start();
    for (int serial = 0; clock.elapsed() < ms && !sockets.empty(); ++serial) {
        while (serial > clock.nsecsElapsed() / 1000 * perSecond / 1000000)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const QByteArray word = hostileWord(wordSize, serial);
        const int fd = sockets[size_t(serial) % sockets.size()];
        if (::sendto(fd, word.constData(), size_t(word.size()), 0,
                reinterpret_cast<const sockaddr *>(&to), sizeof to)
            > 0)
            ++sent;
        else
            std::this_thread::yield();
        // Replies are not read: drop them.
        char discard[64];
        while (::recv(fd, discard, sizeof discard, MSG_DONTWAIT) > 0) { }
    }
    for (int fd : sockets)
        ::close(fd);
    return sent;
}

} // namespace

// The real program with its command server on, flooded with unknown words
// of 60,000 bytes, each with a line feed and a terminal escape in it: the
// log grows by a few lines, none long and none forged, and GET STATUS keeps
// being answered throughout, from one sender and from many.
class TestOrvixCommandFlood : public QObject
{
    Q_OBJECT

private:
    OrvixProgramRun m_run;
    QUdpSocket m_status;

    // How long GET STATUS takes to be answered, asked again every 200 ms as
    // a poller does (under a flood the kernel drops datagrams of any sender
    // once the socket's buffer is full); -1 when no status came within 3 s.
    qint64 statusRoundTripMs()
    {
        while (m_status.hasPendingDatagrams())
            m_status.receiveDatagram();
        QElapsedTimer clock;
        clock.start();
        qint64 askedAt = -1000;
        while (clock.elapsed() < 3000) {
            if (clock.elapsed() - askedAt >= 200) {
                askedAt = clock.elapsed();
                m_status.writeDatagram(
                    QByteArray("GET STATUS"), QHostAddress::LocalHost, m_run.commandPort());
            }
            if ((m_status.hasPendingDatagrams() || m_status.waitForReadyRead(20))
                && m_status.receiveDatagram().data().startsWith('{'))
                return clock.elapsed();
        }
        return -1;
    }

    static QByteArray logFrom(const QString &path, qint64 offset)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
            return {};
        return file.readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_status.bind(QHostAddress::LocalHost, 0));
        QVERIFY(m_run.writeSettings(OrvixProgramRun::OnAir {}));
        QVERIFY2(m_run.start(), qPrintable(m_run.output().right(4000)));
        QVERIFY(statusRoundTripMs() >= 0);
    }

    void cleanupTestCase()
    {
        if (m_run.isRunning()) {
            m_run.command("QUIT");
            m_run.waitForExit(10000);
        }
    }

    void unknownWordsCostTheLogAFewShortLines_data()
    {
        QTest::addColumn<int>("sources");
        QTest::newRow("one sender") << 1;
        QTest::newRow("500 senders") << 500;
    }

    void unknownWordsCostTheLogAFewShortLines()
    {
        QFETCH(int, sources);
        constexpr int kFloodMs = 3000;
        constexpr int kWordSize = 60000;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        // A sanitizer's program reads more slowly; a flood beyond what it
        // reads fills the socket's buffer, and the kernel then drops the
        // status requests with the rest.
        constexpr int kPerSecond = 5000;
#else
        // Half of what a single sender got out in the field (20,000 a second
        // unloaded is about as fast as the reader drains 60,000-byte
        // datagrams); a loaded machine keeps its margin.
        constexpr int kPerSecond = 10000;
#endif
        const QString log = m_run.logFile();
        const qint64 before = QFileInfo(log).size();

        std::atomic<qint64> sent { -1 };
        std::thread sender(
            [&] { sent = flood(m_run.commandPort(), sources, kWordSize, kPerSecond, kFloodMs); });
        qint64 longest = 0;
        int probes = 0;
        while (sent.load() < 0) {
            const qint64 roundTrip = statusRoundTripMs();
            longest = roundTrip < 0 ? 3000 : std::max(longest, roundTrip);
            ++probes;
            QTest::qWait(100);
        }
        sender.join();
        QTest::qWait(500);
        const QByteArray written = logFrom(log, before);
        qInfo().noquote() << QStringLiteral(
            "%1 datagrams of %2 bytes from %3 senders in %4 ms: the log grew by %5 bytes; "
            "the longest of %6 status round trips took %7 ms")
                                 .arg(sent.load())
                                 .arg(kWordSize)
                                 .arg(sources)
                                 .arg(kFloodMs)
                                 .arg(written.size())
                                 .arg(probes)
                                 .arg(longest);
        QVERIFY(sent.load() > 1000);
        QVERIFY2(written.size() < 2 * 1024 * 1024, qPrintable(QString::number(written.size())));
        const QList<QByteArray> lines = written.split('\n');
        int unknownLines = 0;
        for (const QByteArray &line : lines) {
            QVERIFY2(line.size() <= 1000, line.left(200).constData());
            QVERIFY2(!line.startsWith("01-01-2026 00.00.00,000"), line.constData());
            QVERIFY2(!line.contains('\x1b'), line.left(200).constData());
            unknownLines += line.contains("Received unknown command: EVIL") ? 1 : 0;
        }
        // The first of the minute; the rest are counted.
        QVERIFY2(unknownLines <= 1, written.left(4000).constData());
        QVERIFY2(longest < 1000, qPrintable(QString::number(longest)));
        QVERIFY(statusRoundTripMs() >= 0);
    }

    void burstsLeaveThePortAnswering_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("100 unknown words") << 100 << QByteArray("EVIL");
        QTest::newRow("100 status requests") << 100 << QByteArray("GET STATUS V1");
        QTest::newRow("300 unknown words") << 300 << QByteArray("EVIL");
        QTest::newRow("1000 status requests") << 1000 << QByteArray("GET STATUS V1");
        QTest::newRow("10000 unknown words") << 10000 << QByteArray("EVIL");
    }

    // Datagrams back to back, as from a script that polls too eagerly, and
    // the port answers again within a few seconds of the burst's end.
    void burstsLeaveThePortAnswering()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, word);
        QUdpSocket burst;
        QVERIFY(burst.bind(QHostAddress::LocalHost, 0));
        for (int i = 0; i < count; ++i)
            burst.writeDatagram(word, QHostAddress::LocalHost, m_run.commandPort());
        QElapsedTimer clock;
        clock.start();
        qint64 roundTrip = -1;
        while (roundTrip < 0 && clock.elapsed() < 6000)
            roundTrip = statusRoundTripMs();
        qInfo("%d datagrams: GET STATUS answered %lld ms after the burst", count, clock.elapsed());
        QVERIFY2(roundTrip >= 0, "no status within 6 s of the burst");
    }

    // Last: after every burst and flood, QUIT still ends the program.
    void quitEndsTheProgramAfterTheBursts()
    {
        QUdpSocket burst;
        QVERIFY(burst.bind(QHostAddress::LocalHost, 0));
        for (int i = 0; i < 300; ++i)
            burst.writeDatagram("GET STATUS V1", QHostAddress::LocalHost, m_run.commandPort());
        QElapsedTimer clock;
        clock.start();
        bool exited = false;
        // Asked again while the kernel may still drop what finds the buffer full.
        while (!exited && clock.elapsed() < 10000) {
            m_run.command("QUIT", 1000);
            exited = m_run.waitForExit(1000);
        }
        QVERIFY2(exited, "QUIT did not end the program within 10 s of the burst");
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixCommandFlood, QCoreApplication)
#include "tst_OrvixCommandFlood.moc"
