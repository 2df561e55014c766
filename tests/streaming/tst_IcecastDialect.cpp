#include "MessageCapture.h"
#include "RecordingHttpServer.h"
#include "ScriptedServerPeer.h"
#include "TestGuard.h"

#include "streaming/Icecast.h"

#include <QSignalSpy>
#include <QTcpSocket>

// The Icecast dialect's own texts and judgements against scripted peers and a
// recording HTTP server: the login and title requests byte for byte, the
// answers and what the reconnect mode makes of them, the statistics pages and
// the guards against servers that talk too much or stop reading.
class TestIcecastDialect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loginRequest_data();
    void loginRequest();
    void sourceAnswerJudgement_data();
    void sourceAnswerJudgement();
    void putRefusedWith404SwitchesToSource_data();
    void putRefusedWith404SwitchesToSource();
    void refusalFollowsTheReconnectMode_data();
    void refusalFollowsTheReconnectMode();
    void oversizedAnswerIsJudgedOnItsFirstPart();
    void titleRequestAndItsAnswer_data();
    void titleRequestAndItsAnswer();
    void inBandTitlesNeedAnAnnouncedConnection();
    void statisticsReplies_data();
    void statisticsReplies();
    void statisticsAreAskedAtBracketedIPv6Addresses();
    void pollingStopsAfterFiveUnansweredPolls();
    void serverThatStopsReadingLosesTheConnection_data();
    void serverThatStopsReadingLosesTheConnection();
    void reconnectToAHungServerEndsAtTheConnectionTimeout();

private:
    RecordingHttpServer m_http6;
};

namespace {

const QByteArray kOk = "HTTP/1.0 200 OK\r\n\r\n";

void configure(Icecast &streamer, const QString &host, quint16 port)
{
    streamer.setName(QStringLiteral("Dialect"));
    streamer.setAddress(host);
    streamer.setPort(port);
    streamer.setUser(QStringLiteral("source"));
    streamer.setPassword(QStringLiteral("hackme"));
    streamer.setMountpoint(QStringLiteral("live"));
    streamer.setIcyName(QStringLiteral("Test FM"));
    streamer.setIcyURL(QStringLiteral("http://example.invalid/"));
    streamer.setIcyGenre(QStringLiteral("Jazz"));
    streamer.setIcyDescription(QStringLiteral("Late night"));
    streamer.setIcyIsPublic(true);
    streamer.setCodec(Encoder::MP3);
    streamer.setBitRate(128);
    streamer.setChannelCount(2);
    streamer.setSampleRate(44100);
    streamer.setUserAgent(QStringLiteral("ORVIX 1.5.0"));
    streamer.setReconnectDelay(0.1f);
    streamer.setConnectionTimeout(5000);
}

QByteArray basic(const QByteArray &credentials)
{
    return "Authorization: Basic " + credentials.toBase64() + "\r\n";
}

void countAttempts(Streamer &streamer, QObject *context, int *attempts)
{
    QObject::connect(streamer.streamSocket(), &QAbstractSocket::stateChanged, context,
        [attempts](QAbstractSocket::SocketState state) {
            *attempts += state == QAbstractSocket::ConnectingState ? 1 : 0;
        });
}

} // namespace

void TestIcecastDialect::initTestCase()
{
    QVERIFY(m_http6.start(QStringLiteral("::1")));
}

void TestIcecastDialect::loginRequest_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("codec");
    QTest::addColumn<bool>("inBand");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("bare"); // no user, no station fields
    QTest::addColumn<QByteArray>("expected"); // %PORT% stands for the port

    QTest::newRow("MP3, PUT")
        << "127.0.0.1" << int(Encoder::MP3) << false << 0 << false
        << QByteArray("PUT /live HTTP/1.1\r\n" + basic("source:hackme")
               + "Host: 127.0.0.1:%PORT%\r\nUser-Agent: ORVIX 1.5.0\r\n"
                 "Content-Type: audio/mpeg\r\nice-bitrate: 128\r\nice-name: Test FM\r\n"
                 "ice-public: 1\r\nice-url: http://example.invalid/\r\nice-genre: Jazz\r\n"
                 "ice-description: Late night\r\n"
                 "ice-audio-info: ice-bitrate=128;ice-channels=2;ice-samplerate=44100\r\n"
                 "Expect: 100-continue\r\n\r\n");
    QTest::newRow("MP3, SOURCE, in-band titles")
        << "127.0.0.1" << int(Encoder::MP3) << true << 1 << false
        << QByteArray("SOURCE /live HTTP/1.0\r\n" + basic("source:hackme")
               + "Host: 127.0.0.1:%PORT%\r\nUser-Agent: ORVIX 1.5.0\r\n"
                 "Content-Type: audio/mpeg\r\nice-bitrate: 128\r\nice-name: Test FM\r\n"
                 "ice-public: 1\r\nice-url: http://example.invalid/\r\nice-genre: Jazz\r\n"
                 "ice-description: Late night\r\n"
                 "ice-audio-info: ice-bitrate=128;ice-channels=2;ice-samplerate=44100\r\n"
                 "icy-metaint: 4000\r\n\r\n");
    QTest::newRow("AAC, in-band titles, bare")
        << "127.0.0.1" << int(Encoder::AAC) << true << 0 << true
        << QByteArray("PUT /live HTTP/1.1\r\n" + basic(":hackme")
               + "Host: 127.0.0.1:%PORT%\r\nUser-Agent: ORVIX 1.5.0\r\n"
                 "Content-Type: audio/aac\r\nice-bitrate: 128\r\n"
                 "ice-name: Unspecified name\r\nice-public: 0\r\n"
                 "ice-audio-info: ice-bitrate=128;ice-channels=2;ice-samplerate=44100\r\n"
                 "icy-metaint: 4000\r\nExpect: 100-continue\r\n\r\n");
    QTest::newRow("FLAC, in-band titles: none in the stream")
        << "127.0.0.1" << int(Encoder::FLAC) << true << 0 << true
        << QByteArray("PUT /live HTTP/1.1\r\n" + basic(":hackme")
               + "Host: 127.0.0.1:%PORT%\r\nUser-Agent: ORVIX 1.5.0\r\n"
                 "Content-Type: audio/ogg\r\nice-name: Unspecified name\r\nice-public: 0\r\n"
                 "ice-audio-info: ice-channels=2;ice-samplerate=44100\r\n"
                 "Expect: 100-continue\r\n\r\n");
    QTest::newRow("Opus, in-band titles, IPv6")
        << "::1" << int(Encoder::OPUS) << true << 1 << true
        << QByteArray("SOURCE /live HTTP/1.0\r\n" + basic(":hackme")
               + "Host: [::1]:%PORT%\r\nUser-Agent: ORVIX 1.5.0\r\n"
                 "Content-Type: audio/ogg\r\nice-bitrate: 128\r\n"
                 "ice-name: Unspecified name\r\nice-public: 0\r\n"
                 "ice-audio-info: ice-bitrate=128;ice-channels=2;ice-samplerate=44100\r\n\r\n");
}

void TestIcecastDialect::loginRequest()
{
    QFETCH(QString, host);
    QFETCH(int, codec);
    QFETCH(bool, inBand);
    QFETCH(int, protocol);
    QFETCH(bool, bare);
    QFETCH(QByteArray, expected);

    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answerAndHold(kOk) }, host));
    Icecast streamer(false);
    configure(streamer, host, peer.port());
    streamer.setCodec(Encoder::Codec(codec));
    streamer.setUseICYMetadata(inBand);
    streamer.setIcecastProtocol(protocol);
    if (bare) {
        streamer.setUser(QString());
        streamer.setIcyName(QString());
        streamer.setIcyURL(QString());
        streamer.setIcyGenre(QString());
        streamer.setIcyDescription(QString());
        streamer.setIcyIsPublic(false);
    }
    QSignalSpy established(&streamer, &Streamer::streamEstablishedSignal);
    streamer.startStream();
    QVERIFY(established.wait(3000));
    QCOMPARE(peer.connections().size(), 1);
    expected.replace("%PORT%", QByteArray::number(peer.port()));
    QCOMPARE(peer.connections().first().request, expected);
    streamer.stopStream();
}

void TestIcecastDialect::sourceAnswerJudgement_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("code");

    QTest::newRow("100 then 200: the last status line decides")
        << "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\n\r\n"
        << true << false << 4 << "200";
    QTest::newRow("100 alone") << "HTTP/1.1 100 Continue\r\n\r\n" << true << false << 4 << "100";
    QTest::newRow("100 then 403") << "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 403 Forbidden\r\n"
                                  << false << false << 1 << "403";
    QTest::newRow("401") << "HTTP/1.0 401 Authentication Required\r\n"
                         << false << false << 0 << "401";
    QTest::newRow("404") << "HTTP/1.1 404 Not Found\r\n" << false << true << 4 << "404";
    QTest::newRow("400") << "HTTP/1.1 400 Bad Request\r\n" << false << true << 4 << "400";
    QTest::newRow("500") << "HTTP/1.1 500 Internal Server Error\r\n"
                         << false << false << 4 << "500";
    QTest::newRow("ICY status line") << "ICY 200 OK\r\n" << false << false << 3 << "";
    QTest::newRow("no status line") << "Hello\r\nworld" << false << false << 3 << "";
    QTest::newRow("empty") << "" << false << false << 3 << "";
    QTest::newRow("status line without code") << "HTTP/1.0\r\n" << false << false << 2 << "";
    QTest::newRow("status line mid-answer does not count") << "garbage HTTP/1.0 200 OK\r\n"
                                                           << false << false << 3 << "";
}

void TestIcecastDialect::sourceAnswerJudgement()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(bool, legacy);
    QFETCH(int, reason);
    QFETCH(QString, code);
    const Icecast::SourceVerdict verdict = Icecast::judgeSourceAnswer(answer);
    QCOMPARE(verdict.accepted, accepted);
    QCOMPARE(verdict.tryLegacyMethod, legacy);
    if (!accepted)
        QCOMPARE(int(verdict.reason), reason);
    QCOMPARE(verdict.statusCode, code);
}

void TestIcecastDialect::putRefusedWith404SwitchesToSource_data()
{
    QTest::addColumn<QByteArray>("secondAnswer");
    QTest::addColumn<bool>("streams");
    QTest::newRow("SOURCE accepted") << kOk << true;
    QTest::newRow("SOURCE refused with 404 too")
        << QByteArray("HTTP/1.0 404 Not Found\r\n\r\n") << false;
}

void TestIcecastDialect::putRefusedWith404SwitchesToSource()
{
    QFETCH(QByteArray, secondAnswer);
    QFETCH(bool, streams);
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answer("HTTP/1.1 404 Not Found\r\n\r\n", 0),
        ScriptedServerPeer::answer(secondAnswer, -1) }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.setReconnectMode(ReconnectMode::Never);
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    streamer.startStream();
    QTRY_COMPARE_WITH_TIMEOUT(peer.connections().size(), 2, 3000);
    // The peer reports the connection when it accepts it, its request once read.
    QTRY_VERIFY(!peer.connections().at(1).request.isEmpty());
    QVERIFY(peer.connections().at(0).request.startsWith("PUT /live HTTP/1.1\r\n"));
    QVERIFY(peer.connections().at(1).request.startsWith("SOURCE /live HTTP/1.0\r\n"));
    QVERIFY(!peer.connections().at(1).request.contains("Expect:"));
    QCOMPARE(streamer.getIcecastProtocol(), 1);
    if (streams) {
        QTRY_COMPARE(streamer.getState(), Streamer::Streaming);
        QCOMPARE(refused.size(), 0);
    } else {
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(refused.first().at(0).value<Streamer::FailedReason>(), Streamer::OtherRefusal);
        QCOMPARE(refused.first().at(1).toString(), QStringLiteral("404"));
        QCOMPARE(streamer.getState(), Streamer::ConnectionFailed);
        QCOMPARE(streamer.getLastErrorCode(), Streamer::kRefusedLoginCode + 4);
    }
    QCOMPARE(lost.size(), 0);
    streamer.stopStream();
}

void TestIcecastDialect::refusalFollowsTheReconnectMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("code");

    const QByteArray denied = "HTTP/1.0 401 Authentication Required\r\n\r\n";
    const QByteArray busy = "HTTP/1.0 403 Mountpoint in use\r\n\r\n";
    const QByteArray broken = "HTTP/1.0 500 Internal Server Error\r\n\r\n";
    const QByteArray icy = "ICY 401 Service Unavailable\r\n\r\n";
    QTest::newRow("never, 401") << 0 << denied << true << 0 << "401";
    QTest::newRow("never, 500") << 0 << broken << true << 4 << "500";
    QTest::newRow("never, no HTTP status line") << 0 << icy << true << 3 << "";
    QTest::newRow("normal, 401") << 1 << denied << true << 0 << "401";
    QTest::newRow("normal, 403") << 1 << busy << false << 1 << "";
    QTest::newRow("normal, 500") << 1 << broken << false << 4 << "";
    QTest::newRow("always, 401") << 2 << denied << false << 0 << "";
}

void TestIcecastDialect::refusalFollowsTheReconnectMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, answer);
    QFETCH(bool, reported);
    QFETCH(int, reason);
    QFETCH(QString, code);

    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answer(answer, -1) }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.setReconnectMode(ReconnectMode(mode));
    int attempts = 0;
    QObject context; // ends before attempts and the streamer
    countAttempts(streamer, &context, &attempts);
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    streamer.startStream();
    if (reported) {
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(
            refused.first().at(0).value<Streamer::FailedReason>(), Streamer::FailedReason(reason));
        QCOMPARE(refused.first().at(1).toString(), code);
        QCOMPARE(refused.first().at(2).toString(), QString::fromUtf8(answer));
        QCOMPARE(streamer.getLastErrorCode(), Streamer::kRefusedLoginCode + reason);
        QCOMPARE(streamer.getLastErrorMessage(),
            QStringLiteral("[Dialect] Icecast::streamParseServerResponse: "
                           "Server responded with: %1")
                .arg(code));
        QTest::qWait(500);
        QCOMPARE(attempts, 1);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(attempts >= 2, 3000);
        QCOMPARE(refused.size(), 0);
        QCOMPARE(int(streamer.getFailedReason()), reason);
    }
    streamer.stopStream();
}

void TestIcecastDialect::oversizedAnswerIsJudgedOnItsFirstPart()
{
    // A server that answers with a flood: the answer kept is capped, and the
    // judgement and the error text see only that part.
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answer(QByteArray(4 << 20, 'x'), -1) }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.setReconnectMode(ReconnectMode::Never);
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    streamer.startStream();
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 5000);
    QCOMPARE(refused.first().at(0).value<Streamer::FailedReason>(), Streamer::NoHttpStatusLine);
    QCOMPARE(refused.first().at(2).toString().size(), Streamer::kMaxAnswerBytes);
    // The socket does not buffer the rest for us either.
    QVERIFY(streamer.streamSocket()->bytesAvailable() <= Streamer::kMaxAnswerBytes);
    streamer.stopStream();
}

void TestIcecastDialect::titleRequestAndItsAnswer_data()
{
    QTest::addColumn<bool>("forceUTF8");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("refused");

    QTest::newRow("401 status line")
        << true << QByteArray("HTTP/1.0 401 Unauthorized\r\n\r\n") << true;
    QTest::newRow("200 with 401 in a length")
        << false << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 401\r\n\r\n") << false;
    QTest::newRow("200 with 401 in the body")
        << true
        << QByteArray("HTTP/1.0 200 OK\r\nDate: Mon, 01 Jan 2024 14:01:40 GMT\r\n\r\n"
                      "<iceresponse><message>401 listeners</message></iceresponse>")
        << false;
}

void TestIcecastDialect::titleRequestAndItsAnswer()
{
    QFETCH(bool, forceUTF8);
    QFETCH(QByteArray, answer);
    QFETCH(bool, refused);

    // The stream connection, then the title update to the same address and port.
    ScriptedServerPeer peer;
    QVERIFY(peer.start(
        { ScriptedServerPeer::answerAndHold(kOk), ScriptedServerPeer::answer(answer, 0) }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.setForceUTF8(forceUTF8);
    streamer.startStream();
    QTRY_COMPARE(streamer.getState(), Streamer::Streaming);

    MessageCapture capture;
    QCOMPARE(streamer.updateSong(QStringLiteral("A & B #1 \u00e9/?")), Streamer::NoError);
    QTRY_COMPARE(peer.connections().size(), 2);
    QTRY_VERIFY(!peer.connections().at(1).request.isEmpty());
    const QByteArray expected = "GET /admin/metadata?mode=updinfo&mount=%2Flive"
                                "&song=A%20%26%20B%20%231%20%C3%A9%2F%3F"
        + QByteArray("&charset=UTF-8 HTTP/1.0\r\nUser-Agent: ORVIX 1.5.0\r\n")
        + basic("source:hackme") + "Host: 127.0.0.1:" + QByteArray::number(peer.port())
        + "\r\n\r\n";
    QCOMPARE(peer.connections().at(1).request, expected);
    // The request is logged, its credentials are not.
    QCOMPARE(capture.countContaining(QStringLiteral("updateSongConnectedSlot request:")), 1);
    QCOMPARE(
        capture.countContaining(QString::fromLatin1(QByteArray("source:hackme").toBase64())), 0);

    QTest::qWait(700); // the answer's window
    if (refused) {
        QCOMPARE(streamer.getLastErrorCode(), 401);
        QVERIFY(
            streamer.getLastErrorMessage().endsWith(QStringLiteral("Song update failed (401)")));
    } else {
        QCOMPARE(streamer.getLastErrorCode(), 0);
    }
    QCOMPARE(streamer.getState(), Streamer::Streaming);
    streamer.stopStream();
}

void TestIcecastDialect::inBandTitlesNeedAnAnnouncedConnection()
{
    // In-band titles switched on after this connection's login, which did not
    // announce them: the title goes by request, the audio stays untouched.
    ScriptedServerPeer peer;
    QVERIFY(
        peer.start({ ScriptedServerPeer::answerAndHold(kOk), ScriptedServerPeer::answer(kOk, 0) }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.startStream();
    QTRY_COMPARE(streamer.getState(), Streamer::Streaming);
    streamer.setUseICYMetadata(true);
    streamer.updateSong(QStringLiteral("Late"));
    QTRY_COMPARE(peer.connections().size(), 2);
    QTRY_VERIFY(peer.connections().at(1).request.startsWith("GET /admin/metadata?"));
    const QByteArray audio(9000, 'a');
    streamer.sendData(audio);
    QCOMPARE(streamer.streamSocket()->bytesToWrite(), qint64(audio.size()));
    streamer.stopStream();
}

void TestIcecastDialect::statisticsReplies_data()
{
    QTest::addColumn<QString>("customMount");
    QTest::addColumn<QStringList>("urls"); // one reply per entry, in order
    QTest::addColumn<QList<QByteArray>>("bodies");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("source");

    const QString json = QStringLiteral("http://h:1/status-json.xsl");
    const QString text = QStringLiteral("http://h:1/status2.xsl");
    const QByteArray oneSource
        = R"({"icestats":{"source":{"listeners":7,"listenurl":"http://h:1/elsewhere"}}})";
    const QByteArray sources = R"({"icestats":{"source":[
        {"listeners":3,"listenurl":"http://h:1/live"},
        {"listeners":9,"listenurl":"http://h:1/live2"},
        {"listeners":5,"listenurl":"http://h:1/other"},
        {"listeners":2.5,"listenurl":"http://h:1/odd"},
        {"listenurl":"http://h:1/live"}]}})";
    const QByteArray noMatch
        = R"({"icestats":{"source":[{"listeners":9,"listenurl":"http://h:1/live2"}]}})";
    const QByteArray status2 = "Global,Client:0,...\n"
                               "MountPoint,Connections,Stream Name,Current Listeners,"
                               "Description,Currently Playing,Stream URL\n"
                               "/live,1,Test FM,4,Late night,Song,http://x\n"
                               "/live2,1,Other FM,11,Day,Tune,http://y\n";

    QTest::newRow("one source: its count, whatever its mount")
        << QString() << QStringList { json } << QList<QByteArray> { oneSource } << 7 << 1;
    QTest::newRow("several mounts: the stream's own")
        << QString() << QStringList { json } << QList<QByteArray> { sources } << 3 << 1;
    QTest::newRow("several mounts: the custom mount")
        << QStringLiteral("/other") << QStringList { json } << QList<QByteArray> { sources } << 5
        << 1;
    QTest::newRow("a count that is no whole number reads 0")
        << QStringLiteral("/odd") << QStringList { json } << QList<QByteArray> { sources } << 0
        << 1;
    QTest::newRow("no matching mount")
        << QString() << QStringList { json } << QList<QByteArray> { noMatch } << -1 << 0;
    QTest::newRow("not JSON") << QString() << QStringList { json } << QList<QByteArray> { "<html>" }
                              << -1 << 0;
    QTest::newRow("status2: /live is not /live2")
        << QString() << QStringList { text } << QList<QByteArray> { status2 } << 4 << 2;
    QTest::newRow("status2: custom mount") << QStringLiteral("live2") << QStringList { text }
                                           << QList<QByteArray> { status2 } << 11 << 2;
    QTest::newRow("status2: six fields do not count")
        << QString() << QStringList { text }
        << QList<QByteArray> { "/live,1,Test FM,4,Late night,Song\n" } << -1 << 0;
    QTest::newRow("status2: count not a number")
        << QString() << QStringList { text }
        << QList<QByteArray> { "/live,1,Test FM,many,Late night,Song,u\n" } << -1 << 0;
    QTest::newRow("text page first, then JSON without the mount")
        << QString() << QStringList { text, json } << QList<QByteArray> { status2, noMatch } << -1
        << 2;
    QTest::newRow("JSON first: the text page is ignored")
        << QString() << QStringList { json, text } << QList<QByteArray> { sources, status2 } << 3
        << 1;
    QTest::newRow("platform reply")
        << QString()
        << QStringList { QStringLiteral("https://%1/mounts/metadata/history/live?limit=1")
                             .arg(QLatin1String(Icecast::kPlatformApiHost)) }
        << QList<QByteArray> { R"([{"listeners":12},{"listeners":1}])" } << 12 << 0;
    QTest::newRow("custom URL of another shape leaves the count")
        << QString() << QStringList { json, QStringLiteral("http://h:1/stats.txt") }
        << QList<QByteArray> { sources, "42" } << 3 << 1;
}

void TestIcecastDialect::statisticsReplies()
{
    QFETCH(QString, customMount);
    QFETCH(QStringList, urls);
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(int, count);
    QFETCH(int, source);

    Icecast streamer(false);
    configure(streamer, QStringLiteral("h"), 1);
    if (!customMount.isEmpty())
        streamer.setCustomListenersMountpoint(customMount);
    QSignalSpy counts(&streamer, &Streamer::listenerCountAvailableSignal);
    for (int i = 0; i < urls.size(); ++i) {
        QVERIFY(QMetaObject::invokeMethod(&streamer, "listenerDataAvailableSlot",
            Q_ARG(QString, urls.at(i)), Q_ARG(QByteArray, bodies.at(i))));
    }
    QCOMPARE(counts.size(), urls.size());
    QCOMPARE(counts.last().first().toInt(), count);
    QCOMPARE(streamer.getListenerCount(), count);
    QCOMPARE(streamer.getListenerStatsSource(), source);

    // After a stop, a late reply changes nothing.
    streamer.stopStream();
    QVERIFY(QMetaObject::invokeMethod(&streamer, "listenerDataAvailableSlot",
        Q_ARG(QString, urls.first()), Q_ARG(QByteArray, QByteArray("{}"))));
    QCOMPARE(counts.size(), urls.size());
    QCOMPARE(streamer.getListenerCount(), count);
}

void TestIcecastDialect::statisticsAreAskedAtBracketedIPv6Addresses()
{
    m_http6.clearRequests();
    const QByteArray json
        = R"({"icestats":{"source":{"listeners":6,"listenurl":"http://[::1]/live"}}})";
    QVERIFY(m_http6.writeFile(QStringLiteral("status-json.xsl"), json));
    QVERIFY(m_http6.writeFile(QStringLiteral("status2.xsl"), "/live,1,Test FM,6,d,s,u\n"));
    Icecast streamer(false);
    configure(streamer, QStringLiteral("::1"), m_http6.port());
    QSignalSpy counts(&streamer, &Streamer::listenerCountAvailableSignal);
    streamer.requestListenerStatistics();
    QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 2, 5000);
    QCOMPARE(streamer.getListenerCount(), 6);
    QCOMPARE(m_http6.requests().size(), 2);
    QStringList targets;
    for (const RecordingHttpServer::Request &request : m_http6.requests()) {
        targets << QString::fromLatin1(request.target);
        QCOMPARE(request.header("Connection"), QByteArray("close"));
        QCOMPARE(request.header("User-Agent"), QByteArray("ORVIX 1.5.0 (Mozilla Compatible)"));
        QCOMPARE(request.header("Host"), "[::1]:" + QByteArray::number(m_http6.port()));
    }
    targets.sort();
    QCOMPARE(targets, QStringList({ "/status-json.xsl", "/status2.xsl" }));
}

void TestIcecastDialect::pollingStopsAfterFiveUnansweredPolls()
{
    // Statistics that never arrive (the server answers 404): five polls a
    // second apart, then no more. The custom URL's password stays out of the log.
    RecordingHttpServer http;
    QVERIFY(http.start());
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answerAndHold(kOk) }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.setUpdateListenerCountInterval(1000);
    streamer.setCustomListenersURL(
        QStringLiteral("http://user:s3cr3t@127.0.0.1:%1/status/404").arg(http.port()));
    MessageCapture capture;
    streamer.startStream();
    QTRY_COMPARE(streamer.getState(), Streamer::Streaming);
    QTRY_COMPARE_WITH_TIMEOUT(http.requests().size(), 5, 7000);
    QTest::qWait(1600);
    QCOMPARE(http.requests().size(), 5);
    QCOMPARE(streamer.getListenerCount(), -1);
    QCOMPARE(capture.countContaining(QStringLiteral("s3cr3t")), 0);
    QVERIFY(capture.countContaining(QStringLiteral("/status/404")) > 0);

    // A new start allows five more.
    QCOMPARE(streamer.startListenerCountUpdates(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(http.requests().size(), 6, 3000);
    streamer.stopStream();
}

void TestIcecastDialect::serverThatStopsReadingLosesTheConnection_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("lostState");
    QTest::newRow("normal: reconnect") << 1 << int(Streamer::Connecting);
    QTest::newRow("never: stop") << 0 << int(Streamer::Disconnected);
}

void TestIcecastDialect::serverThatStopsReadingLosesTheConnection()
{
    QFETCH(int, mode);
    QFETCH(int, lostState);
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answerAndStall(kOk) }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.setReconnectMode(ReconnectMode(mode));
    streamer.setBitRate(8); // 30 s of it is less than the floor of the cap
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    streamer.startStream();
    QTRY_COMPARE(streamer.getState(), Streamer::Streaming);

    const QByteArray chunk(64 * 1024, 'a');
    qint64 mostPending = 0;
    for (int i = 0; i < 2000 && lost.isEmpty(); ++i) {
        streamer.sendData(chunk);
        mostPending = qMax(mostPending, streamer.streamSocket()->bytesToWrite());
        QTest::qWait(1);
    }
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.first().first().toInt(), lostState);
    QVERIFY2(
        mostPending <= Streamer::kMinPendingOutputBytes, qPrintable(QString::number(mostPending)));
    QVERIFY(streamer.getLastErrorMessage().contains(QStringLiteral("Server stopped reading")));
    QCOMPARE(streamer.getLastErrorCode(), Streamer::kSocketErrorCode);
    QCOMPARE(streamer.streamSocket()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(streamer.isReconnecting(), mode != 0);
    streamer.stopStream();
}

void TestIcecastDialect::reconnectToAHungServerEndsAtTheConnectionTimeout()
{
    // The server stops reading; the reconnect after the drop lands on it
    // again, and now it takes the login and says nothing.
    ScriptedServerPeer peer;
    QVERIFY(peer.start({ ScriptedServerPeer::answerAndStall(kOk), ScriptedServerPeer::silent() }));
    Icecast streamer(false);
    configure(streamer, peer.host(), peer.port());
    streamer.setReconnectMode(ReconnectMode::Normal);
    streamer.setConnectionTimeout(300);
    streamer.setBitRate(8);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    streamer.startStream();
    QTRY_COMPARE(streamer.getState(), Streamer::Streaming);
    const QByteArray chunk(64 * 1024, 'a');
    for (int i = 0; i < 2000 && lost.isEmpty(); ++i) {
        streamer.sendData(chunk);
        QTest::qWait(1);
    }
    QCOMPARE(lost.size(), 1);
    QVERIFY(streamer.getLastErrorMessage().contains(QStringLiteral("Server stopped reading")));

    QTRY_VERIFY_WITH_TIMEOUT(peer.connections().size() >= 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(lost.size() >= 2, 5000);
    QCOMPARE(lost.at(1).first().toInt(), int(Streamer::Connecting));
    QVERIFY2(streamer.getLastErrorMessage().contains(QStringLiteral("No answer from the server")),
        qPrintable(streamer.getLastErrorMessage()));
    // And it keeps trying rather than waiting on the silent connection.
    QTRY_VERIFY_WITH_TIMEOUT(peer.connections().size() >= 3, 5000);
    QVERIFY(streamer.isReconnecting());
    streamer.stopStream();
}

ORVIX_TEST_MAIN_APP(TestIcecastDialect, QCoreApplication)
#include "tst_IcecastDialect.moc"
