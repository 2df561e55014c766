#include "LinkFloodSender.h"
#include "OrvixProgramRun.h"
#include "ProcessFootprint.h"
#include "SrtCallerBurst.h"
#include "SrtCallerTrickle.h"
#include "SrtTools.h"
#include "TestGuard.h"

#include "streaming/OrvixSrtFrame.h"
#include "streaming/OrvixSrtStreamer.h"
#include "streaming/ReconnectMode.h"
#include "streaming/SrtRuntime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

using namespace OrvixSrtFrame;

namespace {

const QString kLinkPassword = QStringLiteral("studio-door-71");

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer keeps what is freed in its quarantine and shadow for a while;
// the plain build measures what the program itself holds.
constexpr qint64 kRefusedCallersBudgetKiB = 256 * 1024;
#else
constexpr qint64 kRefusedCallersBudgetKiB = 64 * 1024;
#endif

} // namespace

// The real program's link receiver against hostile callers on loopback: a
// scanner's burst of SRT callers in live mode, a sender with the password
// that floods song titles, a caller without a hello that floods tiny
// frames, callers that never say a word and a guesser of passwords. The
// window has to keep answering GET STATUS, the memory and the log have to
// stay small, and a real sender still gets in.
class TestOrvixLinkHostileCallers : public QObject
{
    Q_OBJECT

private:
    OrvixProgramRun m_run;
    quint16 m_linkPort = 0;
    QUdpSocket m_status;

    // One GET STATUS exchange of our own (no helper's waiting counted);
    // -1 when no answer came in 5 s.
    qint64 statusRoundTripMs()
    {
        while (m_status.hasPendingDatagrams())
            m_status.receiveDatagram();
        QElapsedTimer clock;
        clock.start();
        m_status.writeDatagram(
            QByteArray("GET STATUS"), QHostAddress::LocalHost, m_run.commandPort());
        while (clock.elapsed() < 5000) {
            if (m_status.hasPendingDatagrams() || m_status.waitForReadyRead(100)) {
                if (m_status.receiveDatagram().data().startsWith('{'))
                    return clock.elapsed();
            }
        }
        return -1;
    }

    // The longest round trip while the sender floods (at least one taken).
    qint64 longestRoundTripDuring(const LinkFloodSender &sender)
    {
        qint64 longest = 0;
        do {
            const qint64 roundTrip = statusRoundTripMs();
            longest = roundTrip < 0 ? 5000 : qMax(longest, roundTrip);
            QTest::qWait(50);
        } while (!sender.isFinished());
        return longest;
    }

    qint64 logBytes() const
    {
        qint64 bytes = 0;
        const QDir logs = QFileInfo(m_run.logFile()).dir();
        for (const QFileInfo &file : logs.entryInfoList(QDir::Files))
            bytes += file.size();
        return bytes;
    }

    int logCount(const QString &text) const
    {
        QFile file(m_run.logFile());
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        return int(QString::fromUtf8(file.readAll()).count(text));
    }

    // A sender with the link password, as a station sets it up, calling
    // until it is let in.
    static void setUpSender(OrvixSrtStreamer &streamer, quint16 port)
    {
        streamer.setName(QStringLiteral("Studio"));
        streamer.setAddress(QStringLiteral("127.0.0.1"));
        streamer.setPort(port);
        streamer.setPassword(kLinkPassword);
        streamer.setReconnectDelay(0.2f);
        streamer.setReconnectMode(ReconnectMode::Always);
        streamer.setConnectionTimeout(2000);
        QObject::connect(&streamer, &Streamer::streamEstablishedSignal, &streamer, [&streamer] {
            streamer.sendHello(QStringLiteral("mp3"), 128, 48000, 2, kLinkPassword);
        });
    }

private slots:
    void initTestCase()
    {
        SrtRuntime::ensureStarted();
        QVERIFY(m_status.bind(QHostAddress::LocalHost, 0));
        m_run.setEnvironment("JACK_NO_START_SERVER", "1");
        m_run.setEnvironment("JACK_DEFAULT_SERVER",
            QStringLiteral("orvix-link-callers-nobody-%1").arg(QCoreApplication::applicationPid()));
        OrvixProgramRun::OnAir settings;
        m_linkPort = SrtTools::freeUdpPort();
        settings.linkPort = m_linkPort;
        settings.linkPassword = kLinkPassword;
        QVERIFY(m_run.writeSettings(settings));
        QVERIFY2(m_run.start(), qPrintable(m_run.output()));
        QVERIFY(statusRoundTripMs() >= 0);
    }

    void cleanupTestCase()
    {
        m_run.command("QUIT");
        QVERIFY(m_run.waitForExit(20000));
    }

    void refusedLiveModeCallersCostLittleAndASenderStillGetsIn()
    {
        // The first callers set up what the library keeps for the listener.
        QCOMPARE(SrtCallerBurst::run(m_linkPort, 50, 50).connected, 0);
        QTest::qWait(2000);
        const ProcessFootprint before = ProcessFootprint::of(m_run.pid());
        QVERIFY(before.rssKiB > 0);
        QElapsedTimer clock;
        clock.start();
        const SrtCallerBurst::Outcome burst = SrtCallerBurst::run(m_linkPort, 1000, 100);
        QCOMPARE(burst.connected, 0);
        QCOMPARE(burst.pending, 0);
        const ProcessFootprint during = ProcessFootprint::of(m_run.pid());
        // Until the library has let them all go.
        QTest::qWait(3000);
        const ProcessFootprint after = ProcessFootprint::of(m_run.pid());
        const qint64 grown = qMax(during.rssKiB, after.rssKiB) - before.rssKiB;
        qInfo("1000 refused callers in %lld ms: %lld KiB -> %lld KiB, %lld KiB after",
            clock.elapsed(), before.rssKiB, during.rssKiB, after.rssKiB);
        QVERIFY2(grown <= kRefusedCallersBudgetKiB,
            qPrintable(QStringLiteral("grew by %1 KiB").arg(grown)));
        QVERIFY(statusRoundTripMs() >= 0);

        // A real sender right after them.
        OrvixSrtStreamer streamer;
        setUpSender(streamer, m_linkPort);
        QSignalSpy accepted(&streamer, &OrvixSrtStreamer::helloAcceptedSignal);
        QCOMPARE(streamer.startStream(), Streamer::NoError);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 15000);
        QVERIFY(m_run.waitForOutput(QStringLiteral("ORVIX Link: Client connected"), 5000));
        streamer.stopStream();
        QVERIFY(m_run.waitForOutput(QStringLiteral("ORVIX Link: Client disconnected"), 10000));
    }

    void senderGetsInWhileSilentCallersArrive_data()
    {
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("headStartMs");
        QTest::newRow("one a second") << 1000 << 1500;
        QTest::newRow("five a second") << 200 << 3500;
    }

    void senderGetsInWhileSilentCallersArrive()
    {
        QFETCH(int, intervalMs);
        QFETCH(int, headStartMs);
        SrtCallerTrickle silent(m_linkPort, intervalMs);
        QTest::qWait(headStartMs);
        OrvixSrtStreamer streamer;
        setUpSender(streamer, m_linkPort);
        QSignalSpy accepted(&streamer, &OrvixSrtStreamer::helloAcceptedSignal);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(streamer.startStream(), Streamer::NoError);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);
        qInfo("in after %lld ms, %d silent callers", clock.elapsed(), silent.started());
        QVERIFY(statusRoundTripMs() >= 0);
        streamer.stopStream();
        QVERIFY(m_run.waitForOutput(QStringLiteral("ORVIX Link: Client disconnected"), 10000));
    }

    void guessesFromOneAddressAreHeldBackWhileASenderGetsIn()
    {
        // Until the library has let the last test's callers go: they held
        // places at the door.
        QTest::qWait(2000);
        const int refusedBefore
            = m_run.status().value("linkServer").toObject().value("refusedLogins").toInt();
        // Fifty a second from 127.0.0.2; the sender calls from 127.0.0.1.
        SrtCallerTrickle guesses(m_linkPort, 20,
            makeHello(QStringLiteral("mp3"), 128, 48000, 2, QStringLiteral("not-the-one")),
            QStringLiteral("127.0.0.2"), 1000);
        QCOMPARE(guesses.bindFailures(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(guesses.refusedUnauthorized() > 0, 5000);
        OrvixSrtStreamer streamer;
        setUpSender(streamer, m_linkPort);
        QSignalSpy accepted(&streamer, &OrvixSrtStreamer::helloAcceptedSignal);
        QCOMPARE(streamer.startStream(), Streamer::NoError);
        QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 2000);
        streamer.stopStream();
        QVERIFY(m_run.waitForOutput(QStringLiteral("ORVIX Link: Client disconnected"), 10000));
        QTest::qWait(1000);
        guesses.stop();
        guesses.settle();
        qInfo("%d attempts: %d refused at the door, %d let in", guesses.started(),
            guesses.refusedUnauthorized(), guesses.connected());
        // Most never got past the door; the status counts them all.
        QVERIFY(guesses.started() > 50);
        QVERIFY2(guesses.refusedUnauthorized() * 2 > guesses.started(),
            qPrintable(QStringLiteral("%1 of %2 refused at the door")
                           .arg(guesses.refusedUnauthorized())
                           .arg(guesses.started())));
        const auto refusedSince = [&] {
            return m_run.status().value("linkServer").toObject().value("refusedLogins").toInt()
                - refusedBefore;
        };
        QTRY_VERIFY(refusedSince() >= guesses.refusedUnauthorized());
        // Named once, with a count, and the password never.
        QTRY_COMPARE(logCount(QStringLiteral("login attempts unchecked")), 1);
        QCOMPARE(logCount(QStringLiteral("refused a sender at 127.0.0.2: wrong password")), 1);
        QCOMPARE(logCount(QStringLiteral("not-the-one")), 0);
        QVERIFY(m_run.isRunning());
    }

    void songTitleFloodKeepsTheWindowAnsweringAndTheLogSmall()
    {
        const qint64 logBefore = logBytes();
        const int linesBefore = logCount(QStringLiteral("ORVIX Link: Song title:"));
        QByteArray titles;
        for (int i = 0; i < 200; ++i)
            titles += makeMetadata(QStringLiteral("Flood title %1").arg(i));
        const QString last = QStringLiteral("The last title of the flood");
        LinkFloodSender sender;
        QVERIFY(sender.connectTo(m_linkPort));
        QElapsedTimer clock;
        clock.start();
        sender.start(makeHello(QStringLiteral("mp3"), 128, 48000, 2, kLinkPassword), titles, 6000,
            makeMetadata(last));
        const qint64 longest = longestRoundTripDuring(sender);
        sender.wait();
        QVERIFY(!sender.broken());
        QVERIFY2(longest < 500, qPrintable(QStringLiteral("GET STATUS took %1 ms").arg(longest)));
        // The last one wins and arrives.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_run.status().value("song").toObject().value("current").toString(), last, 10000);
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        qInfo("%lld blocks of 200 titles in %lld s, log +%lld bytes, GET STATUS at most %lld ms",
            sender.blocksSent(), seconds, logBytes() - logBefore, longest);
        QVERIFY(sender.blocksSent() > 50);
        QVERIFY(logBytes() - logBefore < 20 * 1024 * 1024);
        // Once per change, at most once a second (and the last before the end).
        QTRY_VERIFY_WITH_TIMEOUT(m_run.output().contains(last), 5000);
        const int lines = logCount(QStringLiteral("ORVIX Link: Song title:")) - linesBefore;
        QVERIFY2(lines >= 2 && lines <= seconds + 2,
            qPrintable(QStringLiteral("%1 title lines in %2 s").arg(lines).arg(seconds)));
    }

    void callerWithoutAHelloFloodingTinyFramesIsDroppedAtOnce()
    {
        const QByteArray tiny = encode(9, QByteArray()).repeated(20000);
        qint64 longest = 0;
        // A caller that comes back each time it was dropped.
        for (int round = 0; round < 5; ++round) {
            LinkFloodSender sender;
            QVERIFY(sender.connectTo(m_linkPort));
            sender.start(QByteArray(), tiny, 12000, QByteArray());
            longest = qMax(longest, longestRoundTripDuring(sender));
            sender.wait();
            QVERIFY(sender.broken());
            // At once, not at the end of the hello's ten seconds.
            QVERIFY2(sender.brokenAfterMs() < 5000,
                qPrintable(QStringLiteral("dropped after %1 ms").arg(sender.brokenAfterMs())));
        }
        qInfo("GET STATUS at most %lld ms", longest);
        QVERIFY2(longest < 500, qPrintable(QStringLiteral("GET STATUS took %1 ms").arg(longest)));
        // Named once a minute, not once per caller.
        QCOMPARE(logCount(QStringLiteral("before its hello")), 1);
        QVERIFY(m_run.isRunning());
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixLinkHostileCallers, QCoreApplication)
#include "tst_OrvixLinkHostileCallers.moc"
