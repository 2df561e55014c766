#include "TestGuard.h"

#include "HttpFileServer.h"
#include "IcecastServer.h"
#include "LoopbackPort.h"

#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <thread>

// Network sources of the file source node against real peers on loopback:
// playlists served by python's http.server, a live Icecast stream with ICY
// titles, and a server that accepts and never answers.
// FFmpeg probes a stream that starts mid-frame with up to 128 KiB: a burst that
// large lets listeners open at once; at 320 kbit/s it is about 3.5 s of audio.
constexpr int kBurstBytes = 140000;

class TestFileSourceNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void interruptRules_data();
    void interruptRules();
    void playlists_data();
    void playlists();
    void playlistFailures_data();
    void playlistFailures();
    void endlessPlaylistIsReadToTheCap();
    void httpFilePlays();
    void closeAbortsStalledOpen_data();
    void closeAbortsStalledOpen();
    void icecastLiveStream();
    void icecastTitlesAndLoss();
    void stallMarksConnectionLost();
    void refillStallLongerThanItsDeadlineDoesNotEndTheStream_data();
    void refillStallLongerThanItsDeadlineDoesNotEndTheStream();
    void seekOnAStalledServerDoesNotBlockTheTick();

private:
    void write(const QString &name, const QByteArray &body);
    QString url(const QString &name) const { return m_http.url(name); }

    QTemporaryDir m_dir;
    HttpFileServer m_http;
    IcecastServer m_icecast;
    int m_source = -1;
};

void TestFileSourceNetwork::write(const QString &name, const QByteArray &body)
{
    QFile f(m_dir.filePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(body);
}

void TestFileSourceNetwork::initTestCase()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.0"));
    QVERIFY(m_dir.isValid());
    QProcess ff;
    ff.start("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=1", "-c:a", "libmp3lame", "-metadata",
            "title=Served", m_dir.filePath("tone.mp3") });
    QVERIFY(ff.waitForFinished(20000));
    QCOMPARE(ff.exitCode(), 0);
    ff.start("ffmpeg",
        { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=44100:duration=6", "-c:a", "libmp3lame", "-b:a", "128k",
            m_dir.filePath("six.mp3") });
    QVERIFY(ff.waitForFinished(20000));
    QCOMPARE(ff.exitCode(), 0);

    // Five nested levels (depths 0 to 4) that end at the stream, mixed kinds.
    write("n0.pls", "[playlist]\nNumberOfEntries=1\nFile1=n1.m3u\n");
    write("n1.m3u", "#EXTM3U\n#EXTINF:-1,Level 1\nsub/n2.m3u8\n");
    QVERIFY(QDir(m_dir.path()).mkpath("sub"));
    write("sub/n2.m3u8", "#EXTM3U\n../n3.PLS\n");
    write("n3.PLS", "[playlist]\nFile2=nowhere.mp3\nfile1=n4.m3u\n");
    write("n4.m3u", "\n\n  tone.mp3  \n");
    // Six levels: one too many.
    write("m0.m3u", "n0.pls\n");
    write("comments.m3u", "#EXTM3U\n#EXTINF:-1,Nothing\n# more\n");
    write("local.m3u", "file:///etc/hostname\n");
    write("ftp.pls", "[playlist]\nFile1=ftp://127.0.0.1/x.mp3\n");
    write("missing.m3u", "nothere.m3u\n");
    QVERIFY(m_http.start(m_dir.path()));
}

void TestFileSourceNetwork::cleanupTestCase()
{
    m_http.stop();
    m_icecast.stop();
}

void TestFileSourceNetwork::interruptRules_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<qint64>("deadlineOffset");
    QTest::addColumn<int>("interrupt");
    QTest::newRow("no deadline, no flag") << 0 << qint64(0) << 0;
    QTest::newRow("flag") << 1 << qint64(0) << 1;
    QTest::newRow("deadline passed") << 0 << qint64(-10) << 1;
    QTest::newRow("deadline ahead") << 0 << qint64(60000) << 0;
}

void TestFileSourceNetwork::interruptRules()
{
    QFETCH(int, flag);
    QFETCH(qint64, deadlineOffset);
    QFETCH(int, interrupt);
    APFileSourceNode::IoGuard guard;
    guard.abortFlag = flag;
    guard.deadline = deadlineOffset == 0 ? 0 : QDateTime::currentMSecsSinceEpoch() + deadlineOffset;
    QCOMPARE(APFileSourceNode::interruptCallback(&guard), interrupt);
    QCOMPARE(APFileSourceNode::interruptCallback(nullptr), 0);
}

void TestFileSourceNetwork::playlists_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("m3u relative entry") << "n4.m3u";
    QTest::newRow("five levels") << "n0.pls";
    QTest::newRow("PLS in capitals, File1 wins") << "n3.PLS";
}

void TestFileSourceNetwork::playlists()
{
    QFETCH(QString, entry);
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.resolvePlaylistUrl(url(entry), 0), url("tone.mp3"));
    QCOMPARE(node.openFile(url(entry)), APFileSourceNode::NoError);
    QCOMPARE(node.getFilePath(), url("tone.mp3"));
    QVERIFY(node.isNetworkStream());
    QCOMPARE(node.getMetadata().title, QStringLiteral("Served"));
}

void TestFileSourceNetwork::playlistFailures_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("brokenAt"); // the playlist the warning names
    QTest::addColumn<QString>("warning");
    QTest::newRow("six levels") << "m0.m3u"
                                << "n4.m3u"
                                << "APFileSourceNode: Playlist redirect limit reached for %1";
    QTest::newRow("comments only") << "comments.m3u"
                                   << "comments.m3u"
                                   << "APFileSourceNode: Playlist %1 contained no stream entries";
    QTest::newRow("local file entry") << "local.m3u"
                                      << "local.m3u"
                                      << "APFileSourceNode: Playlist %1 names no http(s) stream";
    QTest::newRow("ftp entry") << "ftp.pls"
                               << "ftp.pls"
                               << "APFileSourceNode: Playlist %1 names no http(s) stream";
    QTest::newRow("missing nested list") << "missing.m3u"
                                         << "nothere.m3u"
                                         << "APFileSourceNode: Could not fetch playlist %1";
}

void TestFileSourceNetwork::playlistFailures()
{
    QFETCH(QString, entry);
    QFETCH(QString, brokenAt);
    QFETCH(QString, warning);
    APFileSourceNode node(48000, 2, 0.05f);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning.arg(url(brokenAt))));
    QTest::ignoreMessage(
        QtCriticalMsg, "APFileSourceNode::openFile: Could not resolve playlist URL");
    QCOMPARE(node.openFile(url(entry)), APFileSourceNode::OpenFailed);
    QCOMPARE(node.getLastErrorCode(), int(APFileSourceNode::OpenFailed));
    QCOMPARE(node.getLastErrorMessage(),
        QStringLiteral("APFileSourceNode::openFile: Could not resolve playlist URL"));
    QVERIFY(!node.isFileOpen());
    QVERIFY(node.getFilePath().isEmpty());
}

void TestFileSourceNetwork::endlessPlaylistIsReadToTheCap()
{
    // A ".m3u" address that never ends its body: the fetch stops at 64 KiB.
    const quint16 port = LoopbackPort::freeTcpPort();
    QVERIFY(port != 0);
    const QString script = QStringLiteral(
        "import socket\n"
        "s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)\n"
        "s.bind(('127.0.0.1', %1)); s.listen(4)\n"
        "while True:\n"
        "    c,_=s.accept()\n"
        "    try:\n"
        "        c.recv(4096)\n"
        "        c.sendall(b'HTTP/1.0 200 OK\\r\\nContent-Type: audio/mpeg\\r\\n\\r\\n')\n"
        "        while True: c.sendall(b'#x\\nhttp://127.0.0.1:%1/real.mp3\\n' * 64)\n"
        "    except OSError: pass\n"
        "    c.close()\n")
                               .arg(port);
    QProcess server;
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start(QStringLiteral("python3"), { QStringLiteral("-c"), script });
    QVERIFY(server.waitForStarted(5000));
    QVERIFY(LoopbackPort::waitUntilListening(port, 5000));

    APFileSourceNode node(48000, 2, 0.05f);
    QElapsedTimer clock;
    clock.start();
    const QString resolved
        = node.resolvePlaylistUrl(QStringLiteral("http://127.0.0.1:%1/endless.m3u").arg(port), 0);
    QCOMPARE(resolved, QStringLiteral("http://127.0.0.1:%1/real.mp3").arg(port));
    QVERIFY(clock.elapsed() < 5000);
    server.kill();
    server.waitForFinished(3000);
}

void TestFileSourceNetwork::httpFilePlays()
{
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(url("tone.mp3")), APFileSourceNode::NoError);
    QVERIFY(node.isNetworkStream());
    std::vector<float> l(4800), r(4800);
    float *ptrs[2] = { l.data(), r.data() };
    int total = 0;
    for (int got; (got = node.readSamples(ptrs, 4800)) > 0;)
        total += got;
    // One second at 48 kHz, give or take the codec's padding.
    QVERIFY2(std::abs(total - 48000) < 2000, qPrintable(QString::number(total)));
}

void TestFileSourceNetwork::closeAbortsStalledOpen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("viaAbortIo");
    QTest::newRow("stream, closeFile") << "/live.mp3" << false;
    QTest::newRow("playlist fetch, closeFile") << "/list.m3u" << false;
    QTest::newRow("stream, abortIo") << "/live.mp3" << true;
}

void TestFileSourceNetwork::closeAbortsStalledOpen()
{
    QFETCH(QString, path);
    QFETCH(bool, viaAbortIo);
    // Accepts (the kernel completes the handshake) and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    const QString target
        = QStringLiteral("http://user:secret@127.0.0.1:%1%2").arg(silent.serverPort()).arg(path);
    if (path.endsWith(QLatin1String(".m3u")))
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(QStringLiteral("APFileSourceNode: Could not fetch playlist "
                                      "http://127.0.0.1:%1%2")
                           .arg(silent.serverPort())
                           .arg(path)));

    APFileSourceNode node(48000, 2, 0.05f);
    std::atomic<int> result { -1 };
    std::atomic<qint64> returnedAt { 0 };
    std::thread opener([&] {
        result = node.openFile(target);
        returnedAt = QDateTime::currentMSecsSinceEpoch();
    });
    QTest::qWait(400);
    QCOMPARE(result.load(), -1); // still blocked
    const qint64 cancelledAt = QDateTime::currentMSecsSinceEpoch();
    if (viaAbortIo)
        node.abortIo();
    else
        node.closeFile();
    QTRY_VERIFY_WITH_TIMEOUT(returnedAt.load() != 0, 3000);
    opener.join();
    QCOMPARE(result.load(), int(APFileSourceNode::Aborted));
    QVERIFY2(returnedAt.load() - cancelledAt < 1000,
        qPrintable(QString::number(returnedAt.load() - cancelledAt)));
    QCOMPARE(node.getLastErrorCode(), 0);
    QVERIFY(node.getLastErrorMessage().isEmpty());
    QVERIFY(!node.isFileOpen());
}

void TestFileSourceNetwork::icecastLiveStream()
{
    if (!m_icecast.isRunning()) {
        QVERIFY(m_icecast.start(kBurstBytes));
        m_source = m_icecast.startSineSource("/live.mp3",
            { "-c:a", "libmp3lame", "-b:a", "320k", "-ice_name", "Orvix Test FM", "-f", "mp3" },
            "audio/mpeg");
        QVERIFY(m_source >= 0);
    }
    APFileSourceNode node(48000, 2, 0.05f);
    // The server's own playlist of the mount leads to the mount.
    QCOMPARE(node.openFile(m_icecast.listenUrl("/live.mp3.m3u")), APFileSourceNode::NoError);
    QCOMPARE(node.getFilePath(), m_icecast.listenUrl("/live.mp3"));
    QVERIFY(node.isNetworkStream());
    QVERIFY(node.isLive());
    QCOMPARE(node.getSourceSampleRate(), 44100);
    // No stream title yet: the station name is the title.
    QCOMPARE(node.getMetadata().title, QStringLiteral("Orvix Test FM"));
    QVERIFY(node.getMetadata().artist.isEmpty());

    QSignalSpy position(&node, &APFileSourceNode::positionChanged);
    QSignalSpy lost(&node, &APFileSourceNode::connectionLost);
    node.play();
    float *left = node.getOutputPort(0)->channelBuffers[0];
    float peak = 0.0f;
    for (int i = 0; i < 10; ++i) {
        node.timerSlot();
        for (int k = 0; k < 2400; ++k)
            peak = std::max(peak, std::fabs(left[k]));
    }
    QVERIFY(peak > 0.05f);
    QCOMPARE(lost.count(), 0);
    QCOMPARE(position.count(), 10);
    QVERIFY(std::fabs(node.getPosition() - 0.5) < 1e-6);

    // Live: seeking fails, stop rewinds the position only.
    QTest::ignoreMessage(QtCriticalMsg, "APFileSourceNode::seek: Seek to 12.5s failed");
    QCOMPARE(node.seek(12.5), APFileSourceNode::SeekFailed);
    QCOMPARE(node.getLastErrorCode(), int(APFileSourceNode::SeekFailed));
    QStringList events;
    connect(&node, &APFileSourceNode::positionChanged, this,
        [&](double p) { events << QString::number(p); });
    connect(&node, &APFileSourceNode::activeStateChanged, this,
        [&](bool a) { events << (a ? QStringLiteral("active") : QStringLiteral("inactive")); });
    node.stop();
    QCOMPARE(events, QStringList({ "0", "inactive" }));
    QVERIFY(node.isFileOpen());
}

void TestFileSourceNetwork::icecastTitlesAndLoss()
{
    if (!m_icecast.isRunning()) {
        QVERIFY(m_icecast.start(kBurstBytes));
        m_source = m_icecast.startSineSource("/live.mp3",
            { "-c:a", "libmp3lame", "-b:a", "320k", "-ice_name", "Orvix Test FM", "-f", "mp3" },
            "audio/mpeg");
        QVERIFY(m_source >= 0);
    }
    SettingsManager::instance()->playerSettings.icyMetadataLegacyEncoding = 1;
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(m_icecast.listenUrl("/live.mp3")), APFileSourceNode::NoError);
    QSignalSpy titles(&node, &APFileSourceNode::metadataUpdated);
    QStringList events;
    connect(&node, &APFileSourceNode::activeStateChanged, this,
        [&](bool a) { events << (a ? QStringLiteral("active") : QStringLiteral("inactive")); });
    connect(
        &node, &APFileSourceNode::connectionLost, this, [&] { events << QStringLiteral("lost"); });
    node.setDecodeTimerRunning(true);
    node.play();

    QVERIFY(m_icecast.updateMetadata("/live.mp3", "Artist - Song"));
    QTRY_VERIFY_WITH_TIMEOUT(!titles.isEmpty(), 12000);
    QCOMPARE(titles.last().at(0).toString(), QStringLiteral("Song"));
    QCOMPARE(titles.last().at(1).toString(), QStringLiteral("Artist"));
    QCOMPARE(node.getMetadata().title, QStringLiteral("Song"));
    // The same title in the following packets is not announced again.
    QTest::qWait(1500);
    QCOMPARE(titles.count(), 1);

    // Windows-1251 bytes, decoded through the chosen code page.
    QVERIFY(m_icecast.updateMetadata(
        "/live.mp3", QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2 - \xcc\xe8\xf0")));
    QTRY_VERIFY_WITH_TIMEOUT(titles.count() == 2, 12000);
    QCOMPARE(titles.last().at(1).toString(), QString::fromUtf8("Привет"));
    QCOMPARE(titles.last().at(0).toString(), QString::fromUtf8("Мир"));
    SettingsManager::instance()->playerSettings.icyMetadataLegacyEncoding = 0;

    // A second node opened after the title was set applies it at open and
    // does not announce it again.
    {
        APFileSourceNode late(48000, 2, 0.05f);
        QCOMPARE(late.openFile(m_icecast.listenUrl("/live.mp3")), APFileSourceNode::NoError);
        QSignalSpy lateTitles(&late, &APFileSourceNode::metadataUpdated);
        late.play();
        for (int i = 0; i < 30; ++i) {
            late.timerSlot();
            QTest::qWait(20);
        }
        QCOMPARE(lateTitles.count(), 0);
    }

    // The source goes away: Icecast drops its listeners, the node reports the loss.
    m_icecast.stopSource(m_source);
    QTRY_VERIFY_WITH_TIMEOUT(events.contains(QLatin1String("lost")), 10000);
    QCOMPARE(events, QStringList({ "active", "inactive", "lost" }));
    QVERIFY(!node.isActive());
    QTest::qWait(200);
    QCOMPARE(events.count(QLatin1String("lost")), 1);
    node.setDecodeTimerRunning(false);
}

void TestFileSourceNetwork::stallMarksConnectionLost()
{
    // A live stream whose packets stop for 2000 ms: the node's clock is moved
    // forward instead of waiting.
    QVERIFY(m_icecast.isRunning() || m_icecast.start(kBurstBytes));
    const int source = m_icecast.startSineSource(
        "/other.mp3", { "-c:a", "libmp3lame", "-b:a", "320k", "-f", "mp3" }, "audio/mpeg");
    QVERIFY(source >= 0);
    APFileSourceNode node(48000, 2, 0.05f);
    std::atomic<qint64> offset { 0 };
    node.setClock([&offset] { return QDateTime::currentMSecsSinceEpoch() + offset.load(); });
    QCOMPARE(node.openFile(m_icecast.listenUrl("/other.mp3")), APFileSourceNode::NoError);
    QSignalSpy lost(&node, &APFileSourceNode::connectionLost);
    node.play();
    node.timerSlot();
    QCOMPARE(lost.count(), 0);
    // Played 2000 ms after the last packet (the ring is full, so no refill).
    offset = 2100;
    node.timerSlot();
    QCOMPARE(lost.count(), 1);
    QVERIFY(!node.isActive());
    // With the flag set by abortIo the stall test is suspended.
    QCOMPARE(node.openFile(m_icecast.listenUrl("/other.mp3")), APFileSourceNode::NoError);
    node.play();
    node.abortIo();
    offset = offset + 5000;
    node.timerSlot();
    QCOMPARE(lost.count(), 1);
    QVERIFY(node.isActive());
    m_icecast.stopSource(source);
}

void TestFileSourceNetwork::refillStallLongerThanItsDeadlineDoesNotEndTheStream_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("live");
    QTest::newRow("finite http file") << "" << false;
    QTest::newRow("stream without ranges") << "&no_ranges=1" << true;
}

void TestFileSourceNetwork::refillStallLongerThanItsDeadlineDoesNotEndTheStream()
{
    // The server pauses 1.2 s in the middle of 6 s of MP3: refills run into
    // their 250 ms deadline, and none of them may end the stream, since the
    // pause is shorter than the 2 s stall rule. A stream without a length is
    // reconnected by FFmpeg at its end, so it is played for the six seconds.
    QFETCH(QString, query);
    QFETCH(bool, live);
    const qint64 middle = QFileInfo(m_dir.filePath("six.mp3")).size() / 2;
    APFileSourceNode node(48000, 2, 0.05f);
    QCOMPARE(node.openFile(
                 url(QStringLiteral("six.mp3?stall_at=%1&stall_ms=1200%2").arg(middle).arg(query))),
        APFileSourceNode::NoError);
    QCOMPARE(node.isLive(), live);
    QStringList ends;
    connect(&node, &APFileSourceNode::playbackFinished, this, [&] { ends << "finished"; });
    connect(&node, &APFileSourceNode::connectionLost, this, [&] { ends << "lost"; });
    node.play();
    const float *left = node.getOutputPort(0)->channelBuffers[0];
    qint64 delivered = 0;
    qint64 longestTickMs = 0;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer tick;
    while (node.isActive() && clock.elapsed() < 20000 && (!live || delivered < 6 * 48000)) {
        tick.start();
        node.timerSlot();
        longestTickMs = std::max(longestTickMs, tick.elapsed());
        if (std::any_of(left, left + 2400, [](float v) { return v != 0.0f; }))
            delivered += 2400;
        QThread::msleep(2);
    }
    QCOMPARE(ends, live ? QStringList() : QStringList { "finished" });
    // All six seconds, give or take the last block and the codec's padding.
    QVERIFY2(std::llabs(delivered - 6 * 48000) < 6000, qPrintable(QString::number(delivered)));
    QVERIFY2(longestTickMs >= 240, "no refill met the pause");
}

void TestFileSourceNetwork::seekOnAStalledServerDoesNotBlockTheTick()
{
    // The audio processor thread ticks the node while the player's thread
    // seeks and the server holds the seek's request: the tick goes on, and the
    // seek fails once the I/O deadline has passed (the clock is moved on).
    APFileSourceNode node(48000, 2, 0.05f);
    std::atomic<qint64> offset { 0 };
    node.setClock([&offset] { return QDateTime::currentMSecsSinceEpoch() + offset.load(); });
    QCOMPARE(node.openFile(url("six.mp3")), APFileSourceNode::NoError);
    QVERIFY(!node.isLive());
    node.play();

    std::atomic<bool> ticking { true };
    std::atomic<qint64> longestTickMs { 0 };
    std::atomic<int> ticks { 0 };
    std::thread audio([&] {
        QElapsedTimer tick;
        while (ticking) {
            tick.start();
            node.timerSlot();
            longestTickMs = std::max(longestTickMs.load(), tick.elapsed());
            ++ticks;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::atomic<int> result { -1 };
    std::thread player;
    // Also on a failed check: release the server and the threads.
    auto cleanup = qScopeGuard([&] {
        m_http.setSeekStall(0);
        if (player.joinable()) {
            node.abortIo();
            player.join();
        }
        ticking = false;
        audio.join();
    });

    // A seek the server answers: the position moves, the audio goes on.
    QCOMPARE(node.seek(3.0), APFileSourceNode::NoError);
    QVERIFY(node.getPosition() >= 3.0 && node.getPosition() < 3.5);
    QTRY_VERIFY_WITH_TIMEOUT(node.getPosition() > 3.3, 5000);

    QVERIFY(m_http.setSeekStall(30000));
    player = std::thread([&] { result = node.seek(1.0); });
    const int ticksBefore = ticks.load();
    QTest::qWait(800);
    const int ticksDuring = ticks.load() - ticksBefore;
    QCOMPARE(result.load(), -1); // the server still holds the request
    QTest::ignoreMessage(QtCriticalMsg, "APFileSourceNode::seek: Seek to 1s failed");
    offset = 60000;
    QTRY_VERIFY_WITH_TIMEOUT(result.load() != -1, 5000);
    player.join();
    QVERIFY(m_http.setSeekStall(0));
    offset = 0;
    QTest::qWait(200);
    cleanup.dismiss();
    ticking = false;
    audio.join();

    QCOMPARE(result.load(), int(APFileSourceNode::SeekFailed));
    QCOMPARE(node.getLastErrorCode(), int(APFileSourceNode::SeekFailed));
    QVERIFY2(ticksDuring >= 20, qPrintable(QString::number(ticksDuring)));
    QVERIFY2(longestTickMs.load() < 400, qPrintable(QString::number(longestTickMs.load())));
    // The failed seek left the stream playing where it was.
    QVERIFY(node.isFileOpen());
    QVERIFY(node.isActive());
    QVERIFY(node.getPosition() > 3.3);
}

ORVIX_TEST_MAIN_APP(TestFileSourceNetwork, QCoreApplication)
#include "tst_FileSourceNetwork.moc"
