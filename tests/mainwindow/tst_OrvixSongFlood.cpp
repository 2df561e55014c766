/*
 * Starts the real program as a child process, feeds it song titles and compares what GET STATUS,
 * icecast and the log show afterwards. The flood test starts a fresh program for each protocol,
 * probes GET STATUS while SongFloodSender runs, and judges the growth of updates, log and memory
 * against figures taken before. The invisible-character rows share one program, held in m_sources,
 * whose text file, web page, network port and link are already set up. Both tests use the icecast
 * server that initTestCase() starts.
 */
#include "HttpFileServer.h"
#include "IcecastServer.h"
#include "LoopbackPort.h"
#include "OrvixProgramRun.h"
#include "ProcessFootprint.h"
#include "SongFloodSender.h"
#include "SrtTools.h"
#include "StreamGapListener.h"
#include "TestGuard.h"

#include "streaming/OrvixSrtStreamer.h"
#include "streaming/ReconnectMode.h"
#include "streaming/SrtRuntime.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

// The flood ends with "Last artist:Last title"; the program's output format puts " - " where the
// input had the colon, so this is the form to look for in GET STATUS and on the server.
const QString kLastTitle = QStringLiteral("Last artist - Last title");
const QString kLinkPassword = QStringLiteral("studio-door-52");

// Every character a title from outside loses, but for the separators.
QString invisibleCharacters()
{
    // The characters beyond U+FFFF become surrogate pairs in the QString: U+E0001 is stored as
    // DB40 DC01. Code that walks this string by QChar therefore sees the halves one at a time.
    return QString::fromUcs4(U"\u200E\u200F\u061C\u200B\u2060\uFEFF\u180E\u00AD"
                             U"\U000E0001\U000E0020\U000E0041\U000E007F");
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizer keeps what is freed in its quarantine (up to 256 MiB) and
// shadow; the plain build measures what the program itself holds.
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif
constexpr qint64 kFloodBudgetKiB = 24 * 1024;

} // namespace

// The real program on air to a real icecast2, with song titles from the
// network on, against a sender of the test's own that floods it with a
// different title each time: over UDP at 10,000 a second, and over one TCP
// connection as fast as the program takes them. The window keeps answering
// GET STATUS, the station's listener keeps getting audio, the log stays
// small and the server gets a few title updates a second, the last title
// winning. And a title full of invisible characters, from each source, reaches
// the server's title and GET STATUS without them.
class TestOrvixSongFlood : public QObject
{
    Q_OBJECT

private:
    IcecastServer m_icecast;
    QUdpSocket m_status;
    int m_mounts = 0;
    // On air with every outside source on, for the titles of each source.
    std::unique_ptr<OrvixProgramRun> m_sources;
    QString m_sourcesMount;
    quint16 m_sourcesSongPort = 0;
    quint16 m_sourcesLinkPort = 0;
    QTemporaryDir m_files;
    HttpFileServer m_http;
    std::unique_ptr<OrvixSrtStreamer> m_linkSender;

    QString songFile() const { return m_files.filePath(QStringLiteral("song.txt")); }
    QString urlFile() const { return m_files.filePath(QStringLiteral("www/title.txt")); }

    // QSaveFile writes to a temporary file and renames it on commit(), so a program reading at
    // that moment gets the old title or the new one and not half of one. A short write returns
    // false without committing, and the old file stays.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.commit();
    }

    // Returns true once the station is online, the mount is there, the hello is accepted and the
    // UDP port is open. The files and the HTTP server come first, so the program can find initial
    // titles there when it starts.
    bool startSources()
    {
        if (!m_files.isValid() || !QDir().mkpath(m_files.filePath(QStringLiteral("www")))
            || !writeFile(songFile(), "Initial - File\n") || !writeFile(urlFile(), "Initial - Url")
            || !m_http.start(m_files.filePath("www")))
            return false;
        m_sources = std::make_unique<OrvixProgramRun>();
        OrvixProgramRun &run = *m_sources;
        // With a server name that includes this process's id and automatic start turned off, the
        // program's JACK client finds no server, and a JACK running on the machine does not take
        // part.
        run.setEnvironment("JACK_NO_START_SERVER", "1");
        run.setEnvironment("JACK_DEFAULT_SERVER",
            QStringLiteral("orvix-song-sources-nobody-%1").arg(QCoreApplication::applicationPid()));
        OrvixProgramRun::OnAir onAir;
        onAir.icecastPort = m_icecast.port();
        onAir.sourcePassword = m_icecast.sourcePassword();
        onAir.mount = m_sourcesMount = QStringLiteral("/sources.mp3");
        m_sourcesSongPort = SrtTools::freeUdpPort();
        m_sourcesLinkPort = SrtTools::freeUdpPort();
        onAir.linkPort = m_sourcesLinkPort;
        onAir.linkPassword = kLinkPassword;
        onAir.more = {
            { "SongUpdateSettings/updateFromNetwork", true },
            { "SongUpdateSettings/port", m_sourcesSongPort },
            { "SongUpdateSettings/protocol", "UDP" },
            { "SongUpdateSettings/networkInputFormat", "%ARTIST%:%TITLE%" },
            { "SongUpdateSettings/networkOutputFormat", "%ARTIST% - %TITLE%" },
            { "SongUpdateSettings/updateFromTextFile", true },
            { "SongUpdateSettings/textFilePath", songFile() },
            { "SongUpdateSettings/songFileReadMode", 0 },
            { "SongUpdateSettings/updateFromURL", true },
            { "SongUpdateSettings/URL", m_http.url(QStringLiteral("title.txt")) },
            { "SongUpdateSettings/updateInterval", 1 },
            { "SongUpdateSettings/updateDelay", 0 },
        };
        if (!run.writeSettings(onAir) || !run.start())
            return false;
        const auto online = [&run] {
            const QJsonArray stations = run.status().value("stations").toArray();
            return !stations.isEmpty()
                && stations.first().toObject().value("state").toString() == QLatin1String("online");
        };
        if (!QTest::qWaitFor(online, 15000) || !m_icecast.waitForMount(onAir.mount, 5000))
            return false;
        // The link's sender, in with its hello.
        m_linkSender = std::make_unique<OrvixSrtStreamer>();
        OrvixSrtStreamer &streamer = *m_linkSender;
        streamer.setName(QStringLiteral("Studio"));
        streamer.setAddress(QStringLiteral("127.0.0.1"));
        streamer.setPort(m_sourcesLinkPort);
        streamer.setPassword(kLinkPassword);
        streamer.setReconnectDelay(0.2f);
        streamer.setReconnectMode(ReconnectMode::Always);
        streamer.setConnectionTimeout(2000);
        // Connected before startStream(), or a stream that comes up quickly could miss its hello.
        // As it hangs on the signal, the hello is repeated for a stream that is established anew.
        QObject::connect(&streamer, &Streamer::streamEstablishedSignal, &streamer, [&streamer] {
            streamer.sendHello(QStringLiteral("mp3"), 128, 48000, 2, kLinkPassword);
        });
        QSignalSpy accepted(&streamer, &OrvixSrtStreamer::helloAcceptedSignal);
        return streamer.startStream() == Streamer::NoError
            && QTest::qWaitFor([&] { return accepted.size() > 0; }, 15000)
            && run.waitForOutput(
                QStringLiteral("UDP server started on port %1").arg(m_sourcesSongPort), 5000);
    }

    // One GET STATUS exchange of our own; -1 when no answer came in 5 s.
    qint64 statusRoundTripMs(quint16 commandPort)
    {
        // An answer to an earlier probe that came after its time-out would otherwise be taken for
        // the answer to this one and give a round trip near 0 ms.
        while (m_status.hasPendingDatagrams())
            m_status.receiveDatagram();
        QElapsedTimer clock;
        clock.start();
        m_status.writeDatagram(QByteArray("GET STATUS"), QHostAddress::LocalHost, commandPort);
        // Waits in slices of 100 ms and looks at the clock between them. A datagram that does not
        // start with '{' is not the JSON status and is dropped while the wait goes on.
        while (clock.elapsed() < 5000) {
            if (m_status.hasPendingDatagrams() || m_status.waitForReadyRead(100)) {
                if (m_status.receiveDatagram().data().startsWith('{'))
                    return clock.elapsed();
            }
        }
        return -1;
    }

    // GET STATUS's current song once it is the expected one, or the last one
    // read when timeoutMs have passed (a program that does not answer costs
    // each try its own time-out, which QTRY would not count).
    static QString currentSongWithin(OrvixProgramRun &run, const QString &expected, int timeoutMs)
    {
        QString current;
        const QDeadlineTimer deadline(timeoutMs);
        // The body runs at least once, so even a time-out of 0 gives one reading. Returning the
        // last value instead of a bool lets QCOMPARE show which title the program had.
        do {
            current = run.status().value("song").toObject().value("current").toString();
            if (current == expected)
                break;
            QTest::qWait(50);
        } while (!deadline.hasExpired());
        return current;
    }

    // Sums the files directly in the log's directory, not just the current log, so output that
    // went to another file there counts as growth as well.
    static qint64 logBytes(const OrvixProgramRun &run)
    {
        qint64 bytes = 0;
        const QDir logs = QFileInfo(run.logFile()).dir();
        for (const QFileInfo &file : logs.entryInfoList(QDir::Files))
            bytes += file.size();
        return bytes;
    }

    // A running total for the whole server, with no mount to tell the updates apart. Callers need
    // a count from before and take the difference.
    int metadataUpdates() const
    {
        // The server logs the request without its query.
        return int(m_icecast.accessLog().count("\"GET /admin/metadata "));
    }

    // On air to a mount of its own, song titles from the network on.
    bool startOnAir(OrvixProgramRun &run, const QString &protocol, quint16 songPort, QString *mount)
    {
        // Returns true once the station is online, the mount exists and the song server has
        // announced its port; a title sent before that could be lost, above all over UDP. The
        // environment keeps JACK out, as in startSources().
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
        SrtRuntime::ensureStarted();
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
        QVERIFY(sender.open(
            udp ? SongFloodSender::Protocol::Udp : SongFloodSender::Protocol::Tcp, songPort));
        QVERIFY(sender.send("Before:Flood"));
        QCOMPARE(currentSongWithin(run, QStringLiteral("Before - Flood"), 10000),
            QStringLiteral("Before - Flood"));
        // The listener's gaps without a flood, for the failure message.
        listener.markGapStart();
        QTest::qWait(2000);
        const qint64 gapBefore = listener.longestGapMs();
        // Taken after the 2 s pause, so the update for "Before - Flood" has had time to reach the
        // server and is not counted with the flood.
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
            // A probe without an answer counts as 5000 ms, well over the limit of 1000 ms checked
            // below, and later probes cannot lower it.
            longest = roundTrip < 0 ? 5000 : qMax(longest, roundTrip);
            ++probes;
            QTest::qWait(100);
        } while (!sender.isFinished());
        sender.wait();
        // Read before the wait for the last title, so titles the program may still hold in a queue
        // are part of the figure.
        const ProcessFootprint footprintDuring = ProcessFootprint::of(run.pid());
        const qint64 gapDuring = listener.longestGapMs();
        // The last one wins and arrives.
        QCOMPARE(currentSongWithin(run, kLastTitle, 10000), kLastTitle);
        const qint64 seconds = clock.elapsed() / 1000 + 1;
        // Until its own update of the last title has been served.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_icecast.sourceStatus(mount).value("title").toString() == kLastTitle, 5000);
        QTest::qWait(1000);
        // The limit below allows one update per 250 ms and two to spare: with 5 s measured, 5 *
        // 1000 / 250 + 2 = 22. The lower bound of 2 asks for the last title and at least one
        // before it.
        const int updates = metadataUpdates() - updatesBefore;
        const qint64 logGrowth = logBytes(run) - logBefore;
        const qint64 grownKiB = footprintDuring.rssKiB - footprintBefore.rssKiB;
        qInfo("%lld titles sent in %d ms; GET STATUS at most %lld ms over %d probes; the "
              "listener's longest gap %lld ms (%lld ms before the flood); %d metadata updates in "
              "%lld s; log +%lld bytes; RSS +%lld KiB",
            sender.sent(), floodMs, longest, probes, gapDuring, gapBefore, updates, seconds,
            logGrowth, grownKiB);
        // 10,000 a second for 4 s is nominally 40,000 titles; a quarter of that is enough on a
        // slow machine, and fewer would hardly be a flood.
        QVERIFY(sender.sent() > 10000);
        QVERIFY2(longest < 1000, qPrintable(QStringLiteral("GET STATUS took %1 ms").arg(longest)));
        QVERIFY2(gapDuring < 1000,
            qPrintable(QStringLiteral("the listener got nothing for %1 ms").arg(gapDuring)));
        // 2 MiB over 40,000 titles is about 52 bytes each, so a log line of ordinary length for
        // each title would go past the limit.
        QVERIFY2(logGrowth < 2 * 1024 * 1024, qPrintable(QString::number(logGrowth)));
        // A few a second at most, the last among them.
        QVERIFY2(updates >= 2 && updates <= seconds * 1000 / 250 + 2,
            qPrintable(QStringLiteral("%1 updates in %2 s").arg(updates).arg(seconds)));
        if (kMeasuresMemory)
            QVERIFY2(grownKiB < kFloodBudgetKiB, qPrintable(QString::number(grownKiB)));
        QVERIFY(run.isRunning());
        run.command("QUIT");
        QVERIFY(run.waitForExit(20000));
    }

    void invisibleCharactersReachNeitherTheServerNorTheStatus_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("SET SONG TITLE") << "command";
        QTest::newRow("song from network") << "network";
        QTest::newRow("text file") << "file";
        QTest::newRow("song URL") << "url";
        QTest::newRow("link") << "link";
    }

    void invisibleCharactersReachNeitherTheServerNorTheStatus()
    {
        QFETCH(QString, source);
        if (!m_sources)
            QVERIFY2(startSources(),
                qPrintable(
                    m_sources ? m_sources->output().right(4000) : QStringLiteral("no program")));
        OrvixProgramRun &run = *m_sources;
        // Gives each row an artist of its own, such as SET_SONG_TITLE or text_file, so a title
        // left by an earlier row cannot pass for this one.
        const QString word = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        const QString artist = invisibleCharacters() + word + invisibleCharacters();
        // U+2028 and U+2029 stand between words and are expected to become a space, while the
        // invisible characters leave nothing behind, hence "Song Two Three" and not
        // "SongTwoThree".
        const QString song = QStringLiteral("Song\u2028Two") + invisibleCharacters()
            + QStringLiteral("\u2029Three");
        const QString title = artist + QStringLiteral(" - ") + song;
        const QString expected = word + QStringLiteral(" - Song Two Three");
        if (source == QLatin1String("command")) {
            QCOMPARE(run.command("SET SONG TITLE:" + title.toUtf8()), QStringLiteral("OK"));
        } else if (source == QLatin1String("network")) {
            SongFloodSender sender;
            QVERIFY(sender.open(SongFloodSender::Protocol::Udp, m_sourcesSongPort));
            // This source gets artist and title with a colon between them, as networkInputFormat
            // has it; the other sources take the finished title.
            QVERIFY(sender.send((artist + QLatin1Char(':') + song).toUtf8()));
        } else if (source == QLatin1String("file")) {
            QVERIFY(writeFile(songFile(), title.toUtf8() + "\n"));
        } else if (source == QLatin1String("url")) {
            QVERIFY(writeFile(urlFile(), title.toUtf8()));
        } else {
            m_linkSender->sendMetadata(title);
        }
        QCOMPARE(currentSongWithin(run, expected, 10000), expected);
        // The metadata update the server got.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_icecast.sourceStatus(m_sourcesMount).value("title").toString(), expected, 10000);
        // Nor the log.
        QFile log(run.logFile());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(log.readAll());
        // Without this check an empty log would pass the search below. The log is read from its
        // start, so titles of earlier rows still in it are searched again.
        QVERIFY(written.contains(expected));
        // Goes by UTF-16 unit, so a character stored as a surrogate pair is caught by either half;
        // the message gives the unit in hex.
        for (const QChar c : invisibleCharacters() + QStringLiteral("\u2028\u2029"))
            QVERIFY2(!written.contains(c), qPrintable(QString::number(c.unicode(), 16)));
    }

    void cleanupTestCase()
    {
        // Either pointer is null when startSources() was not called. The sender stops first, so
        // that with ReconnectMode::Always it does not keep trying to reach a program that has
        // quit.
        if (m_linkSender)
            m_linkSender->stopStream();
        if (m_sources) {
            m_sources->command("QUIT");
            QVERIFY(m_sources->waitForExit(20000));
        }
    }
};

ORVIX_TEST_MAIN_APP(TestOrvixSongFlood, QCoreApplication)
#include "tst_OrvixSongFlood.moc"
