/*
 * Runs a Shoutcast streamer against local peers and compares the bytes they recorded, and the
 * streamer's state, error codes, signals and log, with expected values. Login and title tests need
 * two peers on neighbouring ports, which startPair provides: the streamer is configured with the
 * lower port and logs in on the upper one. The statistics tests either hand replies straight to
 * the streamer's slot or use one of two HTTP servers shared by the whole run. Each streamer gets
 * its base settings from configure, and a test overrides some of them before it starts the stream
 * or sends a request.
 */
#include "MessageCapture.h"
#include "RecordingHttpServer.h"
#include "ScriptedServerPeer.h"
#include "TestGuard.h"

#include "streaming/Shoutcast.h"

#include <QSignalSpy>
#include <QTcpSocket>

// The SHOUTcast dialect against scripted peers: a v2 stand-in that records
// the login one port above the configured one, a title-update peer on the
// configured port, and a recording HTTP server for the statistics pages.
class TestShoutcastDialect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loginGoesOnePortUpWithTheConfiguredPortInHost_data();
    void loginGoesOnePortUpWithTheConfiguredPortInHost();
    void loginAnswerIsJudgedOnItsFirstLine_data();
    void loginAnswerIsJudgedOnItsFirstLine();
    void refusalFollowsTheReconnectMode_data();
    void refusalFollowsTheReconnectMode();
    void titleUpdateIsEncodedJudgedAndNeverLogged_data();
    void titleUpdateIsEncodedJudgedAndNeverLogged();
    void inBandTitlesStillGoByAdminCgi();
    void statisticsReplies_data();
    void statisticsReplies();
    void statisticsRequests_data();
    void statisticsRequests();

private:
    // A title-update peer on a port P and a stream peer on P + 1.
    bool startPair(ScriptedServerPeer &song, const QList<ScriptedServerPeer::Step> &songPlan,
        ScriptedServerPeer &stream, const QList<ScriptedServerPeer::Step> &streamPlan,
        const QString &host = QStringLiteral("127.0.0.1"));

    // Shared by the rows of statisticsRequests, so recorded requests pile up until they are
    // cleared.
    RecordingHttpServer m_http4;
    RecordingHttpServer m_http6;
};

namespace {

// An accepted login answer, for tests that need the streamer to reach the Streaming state.
const QByteArray kOk2 = "OK2\r\nicy-caps:11\r\n\r\n";

// Base settings for a streamer. The port is that of the title-update peer, not of the stream peer
// one above it. Several values return in the expectations: the name as the "[Shout]" log prefix,
// the codec as audio/mpeg, the bit rate as icy-br:128.
void configure(Shoutcast &streamer, const QString &host, quint16 port)
{
    streamer.setName(QStringLiteral("Shout"));
    streamer.setAddress(host);
    streamer.setPort(port);
    streamer.setPassword(QStringLiteral("hackme"));
    streamer.setCodec(Encoder::MP3);
    streamer.setBitRate(128);
    streamer.setUserAgent(QStringLiteral("ORVIX 1.5.0"));
    // Kept short, because the reconnecting rows wait at most three seconds for a second login.
    streamer.setReconnectDelay(0.1f);
    streamer.setConnectionTimeout(5000);
}

} // namespace

void TestShoutcastDialect::initTestCase()
{
    // If either server fails to start, Qt Test skips the rest of this class, including the tests
    // that use no HTTP server.
    QVERIFY(m_http4.start(QStringLiteral("127.0.0.1")));
    QVERIFY(m_http6.start(QStringLiteral("::1")));
}

bool TestShoutcastDialect::startPair(ScriptedServerPeer &song,
    const QList<ScriptedServerPeer::Step> &songPlan, ScriptedServerPeer &stream,
    const QList<ScriptedServerPeer::Step> &streamPlan, const QString &host)
{
    // The first peer's port is not chosen here, so the one above it may be taken. With the first
    // on 40000, the second must get 40001; if it can't, both are tried again, up to five times. On
    // false the callers' QVERIFY ends the test.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Port 65535 has no neighbour: 65535 + 1 wraps to 0 in a quint16, which would ask for any
        // free port instead of the next one.
        if (!song.start(songPlan, host) || song.port() == 65535)
            continue;
        if (stream.start(streamPlan, host, quint16(song.port() + 1)))
            return true;
    }
    return false;
}

void TestShoutcastDialect::loginGoesOnePortUpWithTheConfiguredPortInHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("streamID");
    QTest::addColumn<bool>("allFields");
    QTest::addColumn<int>("codec");
    // A bare string literal enters a row as a QString, so values for this column have to be
    // spelled out as QByteArray.
    QTest::addColumn<QByteArray>("expected"); // %PORT%: the configured port

    // The stream id follows the password as ":#1". With no user set, the line begins with the
    // password itself.
    QTest::newRow("v2, stream 1")
        << "127.0.0.1" << QString() << 1 << false << int(Encoder::MP3)
        << QByteArray("hackme:#1\r\nHost: 127.0.0.1:%PORT%\r\nicy-name:No Name\r\n"
                      "icy-br:128\r\nicy-pub:0\r\ncontent-type:audio/mpeg\r\n\r\n");
    // A user goes in front of the password, which gives dj:hackme:#3.
    QTest::newRow("user and stream 3")
        << "127.0.0.1" << QStringLiteral("dj") << 3 << false << int(Encoder::AAC)
        << QByteArray("dj:hackme:#3\r\nHost: 127.0.0.1:%PORT%\r\nicy-name:No Name\r\n"
                      "icy-br:128\r\nicy-pub:0\r\ncontent-type:audio/aac\r\n\r\n");
    // Stream id 0 leaves out the ":#" part. The optional icy fields appear because they are set,
    // in this fixed order, and for FLAC there is no icy-br line although configure sets a bit
    // rate.
    QTest::newRow("v1, every field, FLAC")
        << "127.0.0.1" << QString() << 0 << true << int(Encoder::FLAC)
        << QByteArray("hackme\r\nHost: 127.0.0.1:%PORT%\r\nicy-name:Test FM\r\n"
                      "icy-genre:Jazz\r\nicy-url:http://example.invalid/\r\nicy-irc:#orvix\r\n"
                      "icy-icq:12345\r\nicy-AIM:orvixaim\r\nicy-pub:1\r\n"
                      "content-type:audio/ogg\r\n\r\n");
    // A negative id is treated like 0, so the first line is the bare password. The IPv6 address
    // needs brackets in Host, to keep its colons apart from the port.
    QTest::newRow("IPv6, negative stream id")
        << "::1" << QString() << -4 << false << int(Encoder::MP3)
        << QByteArray("hackme\r\nHost: [::1]:%PORT%\r\nicy-name:No Name\r\n"
                      "icy-br:128\r\nicy-pub:0\r\ncontent-type:audio/mpeg\r\n\r\n");
}

void TestShoutcastDialect::loginGoesOnePortUpWithTheConfiguredPortInHost()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(int, streamID);
    QFETCH(bool, allFields);
    QFETCH(int, codec);
    QFETCH(QByteArray, expected);

    ScriptedServerPeer song;
    ScriptedServerPeer stream;
    // The title-update peer says nothing; it is there to own the configured port and to show that
    // no login arrives on it.
    QVERIFY(startPair(song, { ScriptedServerPeer::silent() }, stream,
        { ScriptedServerPeer::answerAndHold(kOk2) }, host));
    Shoutcast streamer(false);
    configure(streamer, host, song.port());
    streamer.setUser(user);
    streamer.setStreamID(streamID);
    streamer.setCodec(Encoder::Codec(codec));
    if (allFields) {
        streamer.setIcyName(QStringLiteral("Test FM"));
        streamer.setIcyGenre(QStringLiteral("Jazz"));
        streamer.setIcyURL(QStringLiteral("http://example.invalid/"));
        streamer.setIcyIRC(QStringLiteral("#orvix"));
        streamer.setIcyICQ(QStringLiteral("12345"));
        streamer.setIcyAIM(QStringLiteral("orvixaim"));
        streamer.setIcyIsPublic(true);
        // Not part of the SHOUTcast login.
        streamer.setIcyDescription(QStringLiteral("unused"));
        streamer.setMountpoint(QStringLiteral("/unused"));
    }
    // Attached before the start, so that the signal can't be missed.
    QSignalSpy established(&streamer, &Streamer::streamEstablishedSignal);
    streamer.startStream();
    QVERIFY(established.wait(3000));
    QCOMPARE(stream.connections().size(), 1);
    QCOMPARE(song.connections().size(), 0);
    // The port is known only once the pair runs, so the placeholder is filled in here. It is the
    // configured port: with the pair on 40000 and 40001, the login arrives at 40001 but names
    // 40000 in Host.
    expected.replace("%PORT%", QByteArray::number(song.port()));
    QCOMPARE(stream.connections().first().request, expected);
    QCOMPARE(streamer.getState(), Streamer::Streaming);
    streamer.stopStream();
}

void TestShoutcastDialect::loginAnswerIsJudgedOnItsFirstLine_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    // Expected refusal reason: 0 for a wrong password, 1 for a stream in use, 4 for anything else.
    // The accepted rows carry 4 too, but there it is not compared.
    QTest::addColumn<int>("reason");
    QTest::newRow("OK2 with caps") << "OK2\r\nicy-caps:11\r\n\r\n" << true << 4;
    QTest::newRow("OK") << "OK" << true << 4;
    QTest::newRow("OK, LF only") << "OK\nicy-caps:11\n" << true << 4;
    QTest::newRow("invalid password") << "invalid password\r\n" << false << 0;
    QTest::newRow("INVALID PASSWORD") << "INVALID PASSWORD\r\n" << false << 0;
    QTest::newRow("stream in use") << "stream in use\r\n" << false << 1;
    // The phrase is found without regard to case and need not open the line.
    QTest::newRow("Stream In Use, other words first") << "Error: Stream In Use\r\n" << false << 1;
    QTest::newRow("OK first, a complaint later") << "OK2\r\ninvalid password\r\n" << true << 4;
    // The OK stands on the second line and so doesn't count; the first line gives reason 0.
    QTest::newRow("OK further down is no verdict") << "invalid password\r\nOK\r\n" << false << 0;
    // A line that merely contains OK is no acceptance, and as it holds neither known phrase the
    // reason is 4.
    QTest::newRow("OK inside a page is no verdict")
        << "<html><body>Server OK, but no</body></html>" << false << 4;
    // Starting with OK is not enough either, although OK2 passes.
    QTest::newRow("OKAY is not OK") << "OKAY\r\n" << false << 4;
    QTest::newRow("empty") << "" << false << 4;
}

void TestShoutcastDialect::loginAnswerIsJudgedOnItsFirstLine()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(int, reason);
    // Both functions are static and work on the text alone, so no peer or streamer is needed.
    QCOMPARE(Shoutcast::isLoginAccepted(answer), accepted);
    if (!accepted)
        QCOMPARE(int(Shoutcast::refusalReason(answer)), reason);
}

void TestShoutcastDialect::refusalFollowsTheReconnectMode_data()
{
    // As the row names say, 0 is never, 1 normal and 2 always. A refusal is either reported, which
    // ends the attempts, or followed by another login.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<int>("reason");
    QTest::newRow("never, invalid password")
        << 0 << QByteArray("invalid password\r\n") << true << 0;
    QTest::newRow("never, other") << 0 << QByteArray("ERROR\r\n") << true << 4;
    // In normal mode a wrong password ends the attempts, whereas a stream in use leads to another
    // one. The reason in the rows that are not reported is not compared.
    QTest::newRow("normal, invalid password")
        << 1 << QByteArray("Invalid Password\r\n") << true << 0;
    QTest::newRow("normal, stream in use") << 1 << QByteArray("Stream In Use\r\n") << false << 1;
    QTest::newRow("always, invalid password")
        << 2 << QByteArray("invalid password\r\n") << false << 0;
}

void TestShoutcastDialect::refusalFollowsTheReconnectMode()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, answer);
    QFETCH(bool, reported);
    QFETCH(int, reason);

    ScriptedServerPeer song;
    ScriptedServerPeer stream;
    QVERIFY(startPair(song, { ScriptedServerPeer::silent() }, stream,
        { ScriptedServerPeer::answer(answer, -1) }));
    Shoutcast streamer(false);
    configure(streamer, stream.host(), song.port());
    streamer.setReconnectMode(ReconnectMode(mode));
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    streamer.startStream();
    if (reported) {
        // Once the failure is signalled, the state and the last error are expected to be set
        // already, as they are read without a further wait.
        QTRY_COMPARE(refused.size(), 1);
        QCOMPARE(
            refused.first().at(0).value<Streamer::FailedReason>(), Streamer::FailedReason(reason));
        QCOMPARE(refused.first().at(1).toString(), QString());
        // The answer is passed on whole, with its line end, and not just its judged first line.
        QCOMPARE(refused.first().at(2).toString(), QString::fromUtf8(answer));
        QCOMPARE(streamer.getState(), Streamer::ConnectionFailed);
        // The reason is added to a base code, so each kind of refusal has an error code of its
        // own.
        QCOMPARE(streamer.getLastErrorCode(), Streamer::kRefusedLoginCode + reason);
        QCOMPARE(streamer.getLastErrorMessage(),
            QStringLiteral("[Shout] Shoutcast::streamParseServerResponse: "
                           "Server responded with: ")
                + QString::fromUtf8(answer));
        // Several times the reconnect delay: a login tried again despite the mode would show as a
        // second connection.
        QTest::qWait(500);
        QCOMPARE(stream.connections().size(), 1);
    } else {
        // A second connection is the proof of a retry, and by then no refusal may have been
        // signalled.
        QTRY_VERIFY_WITH_TIMEOUT(stream.connections().size() >= 2, 3000);
        QCOMPARE(refused.size(), 0);
    }
    streamer.stopStream();
}

void TestShoutcastDialect::titleUpdateIsEncodedJudgedAndNeverLogged_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("refused");
    QTest::newRow("200") << QByteArray("HTTP/1.0 200 OK\r\n\r\n") << false;
    QTest::newRow("401 status line") << QByteArray("HTTP/1.0 401 Unauthorized\r\n\r\n") << true;
    QTest::newRow("ICY 401") << QByteArray("ICY 401 Unauthorized\r\n\r\n") << true;
    // The number 401 alone is no refusal: here it is a header value under a 200 status line.
    QTest::newRow("401 in a length only")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 401\r\n\r\n") << false;
}

void TestShoutcastDialect::titleUpdateIsEncodedJudgedAndNeverLogged()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, refused);

    ScriptedServerPeer song;
    ScriptedServerPeer stream;
    QVERIFY(startPair(song, { ScriptedServerPeer::answer(answer, 0) }, stream,
        { ScriptedServerPeer::answerAndHold(kOk2) }));
    Shoutcast streamer(false);
    configure(streamer, stream.host(), song.port());
    streamer.setUser(QStringLiteral("dj"));
    // Chosen for its space, & and #, each of which would break the query string if it were sent as
    // it is.
    streamer.setPassword(QStringLiteral("p w&#"));
    streamer.setStreamID(2);
    streamer.startStream();
    // The title is sent from a running stream, so that the test can show at the end that a refused
    // update leaves the stream up.
    QTRY_COMPARE(streamer.getState(), Streamer::Streaming);

    // Created after the login, so the counts below cover the title update alone.
    MessageCapture capture;
    streamer.updateSong(QStringLiteral("A & B #1 \u00e9"));
    QTRY_COMPARE(song.connections().size(), 1);
    // The connection is recorded before its bytes need to have arrived, so the request is waited
    // for separately.
    QTRY_VERIFY(!song.connections().first().request.isEmpty());
    // The pass value is the login line dj:p w&#:#2 with each special character escaped: ":"
    // becomes %3A, the space %20, "&" %26 and "#" %23. The title's é is sent as its two UTF-8
    // bytes, %C3%A9. The request goes to the configured port itself, not one above it.
    QCOMPARE(song.connections().first().request,
        "GET /admin.cgi?pass=dj%3Ap%20w%26%23%3A%232&mode=updinfo&song=A%20%26%20B%20%231%20%C3%A9"
        " HTTP/1.0\r\nUser-Agent: ORVIX 1.5.0 (Mozilla Compatible)\r\nHost: 127.0.0.1:"
            + QByteArray::number(song.port()) + "\r\n\r\n");
    // The answer is judged once its window has passed: waited for, not
    // assumed within a fixed time, which a loaded machine overruns.
    QTRY_COMPARE_WITH_TIMEOUT(
        capture.countContaining(QStringLiteral("updateSongParseServerResponse: Response:")), 1, 10000);
    // A refused update shows up as error code 401, an accepted one leaves 0.
    QCOMPARE(streamer.getLastErrorCode(), refused ? 401 : 0);
    // Neither the request path nor the password, plain or escaped, may appear in the log, while
    // the title itself is announced once. The checks come after the judged answer, so the messages
    // of the whole exchange are covered.
    QCOMPARE(capture.countContaining(QStringLiteral("admin.cgi")), 0);
    QCOMPARE(capture.countContaining(QStringLiteral("p w&#")), 0);
    QCOMPARE(capture.countContaining(QStringLiteral("p%20w")), 0);
    QCOMPARE(capture.countContaining(QStringLiteral("New song was sent to the server:")), 1);
    QCOMPARE(streamer.getState(), Streamer::Streaming);
    streamer.stopStream();
}

void TestShoutcastDialect::inBandTitlesStillGoByAdminCgi()
{
    // SHOUTcast logins announce no metadata interval: bytes put into the
    // audio would reach every listener as noise.
    ScriptedServerPeer song;
    ScriptedServerPeer stream;
    QVERIFY(startPair(song, { ScriptedServerPeer::answer("HTTP/1.0 200 OK\r\n\r\n", 0) }, stream,
        { ScriptedServerPeer::answerAndHold(kOk2) }));
    Shoutcast streamer(false);
    configure(streamer, stream.host(), song.port());
    // Asks for titles inside the audio, which this dialect must not follow.
    streamer.setUseICYMetadata(true);
    // The streamer is not started yet, and the title still has to reach the peer on the configured
    // port.
    streamer.updateSong(QStringLiteral("Before the login"));
    QTRY_COMPARE(song.connections().size(), 1);
    streamer.startStream();
    QTRY_COMPARE(streamer.getState(), Streamer::Streaming);
    QVERIFY(!stream.connections().first().request.contains("metaint"));
    streamer.updateSong(QStringLiteral("While streaming"));
    QTRY_COMPARE(song.connections().size(), 2);
    QTRY_VERIFY(song.connections().at(1).request.contains("song=While%20streaming"));
    const QByteArray audio(9000, 'a');
    streamer.sendData(audio);
    // Read before the event loop runs again, while the written bytes are still queued in the
    // socket. Exactly 9000 means that no title bytes were mixed into the audio.
    QCOMPARE(streamer.streamSocket()->bytesToWrite(), qint64(audio.size()));
    streamer.stopStream();
}

void TestShoutcastDialect::statisticsReplies_data()
{
    QTest::addColumn<QStringList>("urls"); // one reply per entry, in order
    QTest::addColumn<QList<QByteArray>>("bodies");
    // The count is -1 as long as no reply has given one. The source is then 0; it becomes 1 after
    // a 7.html reply and 2 after a stats reply.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("xmlError");

    const QString page = QStringLiteral("http://h:1/7.html");
    const QString xml = QStringLiteral("http://h:1/stats?sid=1");
    // The first field is the count, here 5. The title is the seventh and may hold commas itself:
    // this body splits into eight pieces and must still be accepted.
    const QByteArray body = "<html><body>5,1,20,100,4,128,Song, with comma</body></html>";
    // The peak value before the count and the second CURRENTLISTENERS after it are there to be
    // mistaken for the count; 7 is the right one.
    const QByteArray stats = "<?xml version=\"1.0\"?><SHOUTCASTSERVER><PEAKLISTENERS>9"
                             "</PEAKLISTENERS><CURRENTLISTENERS>7</CURRENTLISTENERS>"
                             "<CURRENTLISTENERS>8</CURRENTLISTENERS></SHOUTCASTSERVER>";
    QTest::newRow("7.html") << QStringList { page } << QList<QByteArray> { body } << 5 << 1
                            << false;
    // Without a title field the page is not accepted, even though its first field is a valid
    // number.
    QTest::newRow("7.html with six fields")
        << QStringList { page } << QList<QByteArray> { "<body>5,1,20,100,4,128</body>" } << -1 << 0
        << false;
    QTest::newRow("7.html, first field no number")
        << QStringList { page } << QList<QByteArray> { "<body>x,1,20,100,4,128,S</body>" } << -1
        << 0 << false;
    // A page cut off before its closing body tag gives no count, even with all seven fields
    // present.
    QTest::newRow("7.html without body end")
        << QStringList { page } << QList<QByteArray> { "<body>5,1,20,100,4,128,S" } << -1 << 0
        << false;
    QTest::newRow("stats: the first CURRENTLISTENERS")
        << QStringList { xml } << QList<QByteArray> { stats } << 7 << 2 << false;
    QTest::newRow("stats without CURRENTLISTENERS")
        << QStringList { xml } << QList<QByteArray> { "<SHOUTCASTSERVER/>" } << -1 << 0 << false;
    // The wrongly nested tags stop the parser before it gets to the count, so the 3 is not used
    // and the XML error is logged.
    QTest::newRow("stats broken before the count")
        << QStringList { xml } << QList<QByteArray> { "<A><B></A><CURRENTLISTENERS>3" } << -1 << 0
        << true;
    // The count is complete before the damage, so it is used and no error is logged.
    QTest::newRow("stats broken after the count")
        << QStringList { xml } << QList<QByteArray> { "<A><CURRENTLISTENERS>3</CURRENTLISTENERS><" }
        << 3 << 2 << false;
    // The first kind of reply that gives a count becomes the source. Here that is 7.html, so 5
    // stays and the 7 of the later stats reply is dropped.
    QTest::newRow("7.html first: the stats reply is ignored")
        << QStringList { page, xml } << QList<QByteArray> { body, stats } << 5 << 1 << false;
    QTest::newRow("stats first: the 7.html reply is ignored")
        << QStringList { xml, page } << QList<QByteArray> { stats, body } << 7 << 2 << false;
    // The URL tells how a body is to be read. This one is neither kind, so its 42 is not taken and
    // the 5 stays with its source.
    QTest::newRow("custom URL of another shape leaves the count")
        << QStringList { page, QStringLiteral("http://h:1/count.txt") }
        << QList<QByteArray> { body, "42" } << 5 << 1 << false;
}

void TestShoutcastDialect::statisticsReplies()
{
    QFETCH(QStringList, urls);
    QFETCH(QList<QByteArray>, bodies);
    QFETCH(int, count);
    QFETCH(int, source);
    QFETCH(bool, xmlError);

    Shoutcast streamer(false);
    configure(streamer, QStringLiteral("h"), 1);
    QSignalSpy counts(&streamer, &Streamer::listenerCountAvailableSignal);
    MessageCapture capture;
    for (int i = 0; i < urls.size(); ++i) {
        // Called by its name through the meta-object system, so a changed slot name or parameter
        // type fails here at run time and not in the build. Streamer and test share a thread, so
        // the slot has run when the call returns.
        QVERIFY(QMetaObject::invokeMethod(&streamer, "listenerDataAvailableSlot",
            Q_ARG(QString, urls.at(i)), Q_ARG(QByteArray, bodies.at(i))));
    }
    // The signal comes once per reply, even for a reply that is ignored or gives no count.
    QCOMPARE(counts.size(), urls.size());
    QCOMPARE(counts.last().first().toInt(), count);
    QCOMPARE(streamer.getListenerCount(), count);
    QCOMPARE(streamer.getListenerStatsSource(), source);
    QCOMPARE(capture.countContaining(QStringLiteral("[Shout] XML Error:")), xmlError ? 1 : 0);
}

void TestShoutcastDialect::statisticsRequests_data()
{
    QTest::addColumn<bool>("v6");
    QTest::addColumn<int>("streamID");
    QTest::newRow("127.0.0.1, stream 1") << false << 1;
    QTest::newRow("::1, stream 0") << true << 0;
    // Unlike the login, the request keeps a negative id as it is: /stats?sid=-2.
    QTest::newRow("127.0.0.1, negative stream id") << false << -2;
}

void TestShoutcastDialect::statisticsRequests()
{
    QFETCH(bool, v6);
    QFETCH(int, streamID);
    RecordingHttpServer &http = v6 ? m_http6 : m_http4;
    // Drops what earlier rows have left on the shared server, as the targets are compared as a
    // complete list.
    http.clearRequests();
    // Both files hold the same count, 4, so the result doesn't depend on which reply comes in
    // first.
    QVERIFY(http.writeFile(QStringLiteral("7.html"), "<body>4,1,20,100,4,128,Song</body>"));
    QVERIFY(http.writeFile(QStringLiteral("stats"),
        "<SHOUTCASTSERVER><CURRENTLISTENERS>4</CURRENTLISTENERS></SHOUTCASTSERVER>"));
    Shoutcast streamer(false);
    configure(streamer, http.host(), http.port());
    streamer.setStreamID(streamID);
    QSignalSpy counts(&streamer, &Streamer::listenerCountAvailableSignal);
    streamer.requestListenerStatistics();
    // With no source settled yet both kinds are asked, and each reply brings a signal.
    QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 2, 5000);
    QCOMPARE(streamer.getListenerCount(), 4);
    QStringList targets;
    for (const RecordingHttpServer::Request &request : http.requests()) {
        targets << QString::fromLatin1(request.target);
        QCOMPARE(request.header("Connection"), QByteArray("close"));
    }
    // The two requests may arrive in either order; sorted, /7.html comes before /stats.
    targets.sort();
    QCOMPARE(targets,
        QStringList({ QStringLiteral("/7.html"), QStringLiteral("/stats?sid=%1").arg(streamID) }));

    // Once one kind has given a count, only that kind is asked.
    http.clearRequests();
    streamer.requestListenerStatistics();
    // The spy was not cleared, so one reply on top of the first two makes three.
    QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 3, 5000);
    QCOMPARE(http.requests().size(), 1);
    // Which kind was settled on depends on the reply that came first, so the expected target is
    // taken from the streamer's source.
    QCOMPARE(http.requests().first().target,
        streamer.getListenerStatsSource() == 1 ? QByteArray("/7.html")
                                               : "/stats?sid=" + QByteArray::number(streamID));
}

// As the class is defined in this .cpp file, its moc output has to be included after it, or the
// meta-object code would be missing when linking.
ORVIX_TEST_MAIN_APP(TestShoutcastDialect, QCoreApplication)
#include "tst_ShoutcastDialect.moc"
