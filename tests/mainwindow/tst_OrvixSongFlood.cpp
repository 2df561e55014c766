#include "IcecastServer.h"
#include "LoopbackPort.h"
#include "OrvixProgramRun.h"
#include "ProcessFootprint.h"
#include "SongFloodSender.h"
#include "SrtTools.h"
#include "StreamGapListener.h"
#include "TestGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

namespace {

const QString kLastTitle = QStringLiteral("Last artist - Last title");

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer keeps what is freed in its quarantine and shadow for a while;
// the plain build measures what the program itself holds.
constexpr qint64 kFloodBudgetKiB = 128 * 1024;
#else
constexpr qint64 kFloodBudgetKiB = 24 * 1024;
#endif

} // namespace

// The real program on air to a real icecast2, with song titles from the
// network on, against a sender of the test's own that floods it with a
// different title each time: over UDP at 10,000 a second, and over one TCP
// connection as fast as the program takes them. The window keeps answering
// GET STATUS, the station's listener keeps getting audio, the log stays
// small and the server gets a few title updates a second, the last title
// winning.
class TestOrvixSongFlood : public QObject
{
    Q_OBJECT

private:
    IcecastServer m_icecast;
    QUdpSocket m_status;
    int m_mounts = 0;

    // One GET STATUS exchange of our own; -1 when no answer came in 5 s.
    qint64 statusRoundTripMs(quint16 commandPort)
    {
        while (m_status.hasPendingDatagrams())
            m_status.receiveDatagram();
        QElapsedTimer clock;
        clock.start();
        m_status.writeDatagram(QByteArray("GET STATUS"), QHostAddress::LocalHost, commandPort);
        while (clock.elapsed() < 5000) {
            if (m_status.hasPendingDatagrams() || m_status.waitForReadyRead(100)) {
                if (m_status.receiveDatagram().data().startsWith('{'))
                    return clock.elapsed();
            }
        }
        return -1;
    }

    static qint64 logBytes(const OrvixProgramRun &run)
    {
        qint64 bytes = 0;
        const QDir logs = QFileInfo(run.logFile()).dir();
        for (const QFileInfo &file : logs.entryInfoList(QDir::Files))
            bytes += file.size();
        return bytes;
    }

    int metadataUpdates() const
    {
        // The server logs the request without its query.
        return int(m_icecast.accessLog().count("\"GET /admin/metadata "));
    }

    // On air to a mount of its own, song titles from the network on.
    bool startOnAir(OrvixProgramRun &run, const QString &protocol, quint16 songPort,
        QString *mount)
    {
        run.setEnvironment("JACK_NO_START_SERVER", "1");
        run.setEnvironment("JACK_DEFAULT_SERVER",
            QStringLiteral("orvix-song-flood-nobody-%1").arg(QCoreApplication::applicationPid()));
        OrvixProgramRun::OnAir onAir;
        onAir.icecastPort = m_icecast.port();
        onAir.sourcePassword = m_icecast.sourcePassword();
        onAir.mount = QStringLiteral("/flood%1.mp3").arg(++m_mounts);
        *mount = onAir.mount;
        onAir.more = {
            { "SongUpdateSettings/updateFromNetwork", true },
            { "SongUpdateSettings/port", songPort },
            { "SongUpdateSettings/protocol", protocol },
            { "SongUpdateSettings/networkInputFormat", "%ARTIST%:%TITLE%" },
            { "SongUpdateSettings/networkOutputFormat", "%ARTIST% - %TITLE%" },
            { "SongUpdateSettings/updateDelay", 0 },
        };
        if (!run.writeSettings(onAir) || !run.start())
            return false;
        const auto online = [&run] {
            const QJsonArray stations = run.status().value("stations").toArray();
            return !stations.isEmpty()
                && stations.first().toObject().value("state").toString() == QLatin1String("online");
        };
        return QTest::qWaitFor(online, 15000) && m_icecast.waitForMount(onAir.mount, 5000)
            && run.waitForOutput(
                QStringLiteral("%1 server started on port %2").arg(protocol).arg(songPort), 5000);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("icecast2")).isEmpty())
            QSKIP("icecast2 is not installed");
        QVERIFY(m_status.bind(QHostAddress::LocalHost, 0));
        m_icecast.keepAccessLog();
        QVERIFY(m_icecast.start(8192));
    }

    void floodOfTitlesLeavesTheWindowAndTheAirRunning_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<int>("perSecond");
        QTest::newRow("UDP, 10,000 a second") << "UDP" << 10000;
        QTest::newRow("TCP, one connection as fast as it can") << "TCP" << 0;
    }

    void floodOfTitlesLeavesTheWindowAndTheAirRunning()
    {
        QFETCH(QString, protocol);
        QFETCH(int, perSecond);
        const bool udp = protocol == QLatin1String("UDP");
        const quint16 songPort = udp ? SrtTools::freeUdpPort() : LoopbackPort::freeTcpPort();
        QVERIFY(songPort != 0);
        OrvixProgramRun run;
        QString mount;
        QVERIFY2(startOnAir(run, protocol, songPort, &mount), qPrintable(run.output().right(4000)));
        StreamGapListener listener;
        QVERIFY(listener.start(m_icecast.port(), mount.toUtf8()));
        // A title before the flood: the first metadata update is behind us.
        SongFloodSender sender;
        QVERIFY(sender.open(udp ? SongFloodSender::Protocol::Udp : SongFloodSender::Protocol::Tcp,
            songPort));
        QVERIFY(sender.send("Before:Flood"));
        QTRY_COMPARE_WITH_TIMEOUT(
            run.status().value("song").toObject().value("current").toString(),
            QStringLiteral("Before - Flood"), 10000);
        QTest::qWait(1000);
        const int updatesBefore = metadataUpdates();
        const qint64 logBefore = logBytes(run);
        const ProcessFootprint footprintBefore = ProcessFootprint::of(run.pid());

        listener.markGapStart();
        QElapsedTimer clock;
        clock.start();
        const int floodMs = 4000;
        sender.start(perSecond, floodMs, "Last artist:Last title");
        qint64 longest = 0;
        int probes = 0;
        do {
            const qint64 roundTrip = statusRoundTripMs(run.commandPort());
            longest = roundTrip < 0 ? 5000 : qMax(longest, roundTrip);
            ++probes;
            QTest::qWait(100);
        } while (!sender.isFinished());
        sender.wait();
        const ProcessFootprint footprintDuring = ProcessFootprint::of(run.pid());
        const qint64 gapDuring = listener.longestGapMs();
        // The last one wins and arrives.
        QTRY_COMPARE_WITH_TIMEOUT(
            run.status().value("song").toObject().value("current").toString(), kLastTitle, 10000);
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        // Until its own update of the last title has been served.
        QTRY_VERIFY_WITH_TIMEOUT(m_icecast.sourceStatus(mount).value("title").toString()
                == kLastTitle,
            5000);
        QTest::qWait(1000);
        const int updates = metadataUpdates() - updatesBefore;
        const qint64 logGrowth = logBytes(run) - logBefore;
        const qint64 grownKiB = footprintDuring.rssKiB - footprintBefore.rssKiB;
        qInfo("%lld titles sent in %d ms; GET STATUS at most %lld ms over %d probes; the "
              "listener's longest gap %lld ms; %d metadata updates in %lld s; log +%lld bytes; "
              "RSS +%lld KiB",
            sender.sent(), floodMs, longest, probes, gapDuring, updates, seconds, logGrowth,
            grownKiB);
        QVERIFY(sender.sent() > 10000);
        QVERIFY2(longest < 1000, qPrintable(QStringLiteral("GET STATUS took %1 ms").arg(longest)));
        QVERIFY2(gapDuring < 1000,
            qPrintable(QStringLiteral("the listener got nothing for %1 ms").arg(gapDuring)));
        QVERIFY2(logGrowth < 2 * 1024 * 1024, qPrintable(QString::number(logGrowth)));
        // A few a second at most, the last among them.
        QVERIFY2(updates >= 2 && updates <= seconds * 1000 / 250 + 2,
            qPrintable(QStringLiteral("%1 updates in %2 s").arg(updates).arg(seconds)));
        QVERIFY2(grownKiB < kFloodBudgetKiB, qPrintable(QString::number(grownKiB)));
        QVERIFY(run.isRunning());
        run.command("QUIT");
        QVERIFY(run.waitForExit(20000));
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixSongFlood, QCoreApplication)
#include "tst_OrvixSongFlood.moc"
