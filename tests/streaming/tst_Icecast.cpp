/*
 * Runs both source clients against a live server and compares two views: the client's state,
 * signals and last error, and what the server's status and listeners show. Apart from the listener
 * count test, the tests share one server and one list of MP3 blocks, both prepared in
 * initTestCase. A streaming test configures a client, starts it, waits for Streaming and feeds
 * blocks until the mount shows up; then it attaches a listener and feeds the rest. That order
 * matters, because feeding runs much faster than real time and a late listener would miss the
 * audio.
 */
#include "IcecastServer.h"
#include "IcyMetadataListener.h"
#include "MessageCapture.h"
#include "StreamFeed.h"
#include "TestCertificates.h"
#include "TestGuard.h"

#include "streaming/Icecast.h"
#include "streaming/Shoutcast.h"

#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>

#include <memory>

// The Icecast and SHOUTcast clients against a real icecast2 on loopback: a
// plain socket, a TLS socket with a self-signed certificate, a mount with a
// password of its own and a SHOUTcast v1 source port. What arrives is
// decoded by ffmpeg as a listener, titles are read back from the server's
// status and from an in-band listener, listener counts come from its status.
class TestIcecast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void mp3StreamsAndDecodesCleanly_data();
    void mp3StreamsAndDecodesCleanly();
    void selfSignedServerIsRefusedOnceWarnedUntilAllowed();
    void wrongPasswordIsReportedAndNotRetried();
    void busyMountIsRetriedUnlessModeIsNever_data();
    void busyMountIsRetriedUnlessModeIsNever();
    void titlesBecomeTheMountsTitle_data();
    void titlesBecomeTheMountsTitle();
    void listenerCountsFromStatusJson_data();
    void listenerCountsFromStatusJson();
    void shoutcastV1StreamsWithTitles_data();
    void shoutcastV1StreamsWithTitles();
    void hostileTitleReachesListenersAsOneField_data();
    void hostileTitleReachesListenersAsOneField();
    void shoutcastWrongPasswordTakesTheClosedEarlyRow_data();
    void shoutcastWrongPasswordTakesTheClosedEarlyRow();

private:
    template <typename T>
    void configure(T &streamer, const QString &mount, ReconnectMode mode = ReconnectMode::Normal);
    bool waitForStreaming(Streamer &streamer, int timeoutMs = 5000);

    // Declared before the server and so destroyed after it, since the server is given certificate
    // and key paths from here.
    TestCertificates m_certs;
    IcecastServer m_server;
    // Filled once in initTestCase and only read afterwards; tests address parts of it by block
    // index.
    QList<QByteArray> m_mp3;
};

namespace {
// A SHOUTcast v1 source names no mount when it connects. The server puts it here, so the SHOUTcast
// tests share this one mount and must release it between rows.
const QString kShoutcastMount = QStringLiteral("/sc.mp3");
const QString kPrivateMount = QStringLiteral("/private.mp3");
const QString kPrivatePassword = QStringLiteral("private-pass");
// A mount whose titles the server keeps in UTF-8, as a station with titles
// beyond ISO 8859-1 sets its server up.
const QString kUtf8Mount = QStringLiteral("/titles-utf8.mp3");
} // namespace

void TestIcecast::initTestCase()
{
    // The certificates come first because setTls needs their paths, and the server gets all its
    // settings before start().
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
    m_server.setShoutcastMount(kShoutcastMount);
    m_server.addMountPassword(kPrivateMount, kPrivatePassword);
    m_server.setMountCharset(kUtf8Mount, QStringLiteral("UTF-8"));
    m_server.setTls(m_certs.certPath(TestCertificates::SelfSigned),
        m_certs.keyPath(TestCertificates::SelfSigned));
    QVERIFY(m_server.start());
    // Seven seconds are 308700 samples, which takes 268 encoder calls of 1152 samples. The size
    // check below makes sure that the fixed block indexes used by the tests, up to 60, exist.
    m_mp3 = StreamFeed::mp3Blocks(7.0);
    QVERIFY(m_mp3.size() > 100);
}

void TestIcecast::cleanupTestCase()
{
    m_server.stop();
}

// Settings both clients have in common. Tests call this first and then override what differs, such
// as the port for TLS or the user for SHOUTcast; called later, it would undo those changes. It
// takes the concrete client type, so a test that holds a Streamer pointer must configure the
// client before giving it away.
template <typename T>
void TestIcecast::configure(T &streamer, const QString &mount, ReconnectMode mode)
{
    // As the station code sets a streamer up.
    streamer.setName(QStringLiteral("Test station"));
    streamer.setAddress(QStringLiteral("127.0.0.1"));
    streamer.setPort(m_server.port());
    streamer.setUser(QStringLiteral("source"));
    streamer.setPassword(m_server.sourcePassword());
    streamer.setMountpoint(mount);
    streamer.setIcyName(QStringLiteral("ORVIX Test FM"));
    streamer.setIcyDescription(QStringLiteral("Tones all day"));
    streamer.setIcyGenre(QStringLiteral("Test"));
    streamer.setIcyURL(QStringLiteral("http://example.invalid/"));
    streamer.setIcyIsPublic(false);
    streamer.setCodec(Encoder::MP3);
    streamer.setBitRate(128);
    streamer.setChannelCount(2);
    streamer.setSampleRate(44100);
    streamer.setUserAgent(QStringLiteral("ORVIX 1.5.0"));
    // Kept short so that several retries fit into the waits of the tests that count connection
    // attempts.
    streamer.setReconnectDelay(0.1f);
    streamer.setReconnectMode(mode);
    streamer.setConnectionTimeout(5000);
    streamer.setCaFileAndDirectory(QString(), QString());
    // The listener count test sets an interval of its own.
    streamer.setUpdateListenerCountInterval(0);
}

// Runs the event loop until the client streams or the time is up. A timeout is logged with the
// state and the last error, because the caller's QVERIFY would only show that the result was
// false.
bool TestIcecast::waitForStreaming(Streamer &streamer, int timeoutMs)
{
    if (!QTest::qWaitFor([&] { return streamer.getState() == Streamer::Streaming; }, timeoutMs))
        qWarning().noquote() << "Not streaming:" << Streamer::stateToString(streamer.getState())
                             << streamer.getLastErrorMessage();
    return streamer.getState() == Streamer::Streaming;
}

void TestIcecast::mp3StreamsAndDecodesCleanly_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("inBand");
    QTest::newRow("PUT") << 0 << false;
    QTest::newRow("SOURCE") << 1 << false;
    QTest::newRow("PUT, in-band titles") << 0 << true;
}

void TestIcecast::mp3StreamsAndDecodesCleanly()
{
    QFETCH(int, protocol);
    QFETCH(bool, inBand);
    // Gives each row a mount of its own: /decode0.mp3, /decode1.mp3 and /decode0i.mp3.
    const QString mount = QStringLiteral("/decode%1%2.mp3").arg(protocol).arg(inBand ? "i" : "");

    Icecast streamer(false);
    configure(streamer, mount);
    streamer.setIcecastProtocol(protocol);
    streamer.setUseICYMetadata(inBand);
    // The spies must exist before startStream, or a signal sent early would be missed.
    QSignalSpy established(&streamer, &Streamer::streamEstablishedSignal);
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    QCOMPARE(streamer.startStream(), Streamer::NoError);
    QVERIFY(waitForStreaming(streamer));
    QCOMPARE(established.size(), 1);
    QCOMPARE(refused.size(), 0);

    // About one second, then a listener that gets it from the start. The
    // server drops the probe of waitForMount when it next sends audio.
    StreamFeed::feed(streamer, m_mp3, 0, 30);
    QVERIFY(m_server.waitForMount(mount));
    StreamFeed::feed(streamer, m_mp3, 30, 40);
    // The station details were given to the client only, so finding them in the server's status
    // shows that they were sent at login.
    const QJsonObject status = m_server.sourceStatus(mount);
    QCOMPARE(status.value("server_name").toString(), QStringLiteral("ORVIX Test FM"));
    QCOMPARE(status.value("server_description").toString(), QStringLiteral("Tones all day"));
    QCOMPARE(status.value("genre").toString(), QStringLiteral("Test"));
    QCOMPARE(status.value("server_type").toString(), QStringLiteral("audio/mpeg"));
    // Goes through QVariant so that a number and a numeric string both work; QJsonValue::toInt()
    // would turn a string into 0.
    QCOMPARE(status.value("bitrate").toVariant().toInt(), 128);

    IcyMetadataListener icy;
    QProcess decoder;
    // The decoder ends by itself after five seconds of audio, the default of startDecoder. Of the
    // seven seconds encoded, about one has been fed by now, which leaves about six.
    StreamFeed::startDecoder(decoder, m_server.listenUrl(mount));
    QVERIFY(decoder.waitForStarted(5000));
    if (inBand) {
        QVERIFY(icy.start(m_server.listenUrl(mount)));
        QVERIFY(icy.metaint() > 0);
    }
    // Both listeners must be counted before the rest is fed. feed() pauses just 5 ms after sixteen
    // blocks, about 0.4 s of audio, so the remainder goes out almost at once.
    QVERIFY(m_server.waitForListeners(mount, inBand ? 2 : 1));

    // Titles change now and then; their blocks straddle the 4000-byte slots.
    const QStringList titles { QStringLiteral("First tone"),
        QStringLiteral("Song';StreamUrl='http://x';"), QStringLiteral("Last tone") };
    // Titles change at blocks 41, 101, 161 and 221, where i / 60 is 0, 1, 2 and 3. The index is
    // capped at 2, so the last title is simply sent again.
    StreamFeed::feed(streamer, m_mp3, 40, int(m_mp3.size()), [&](int i) {
        if (inBand && i % 60 == 41)
            streamer.updateSong(titles.at(qMin(int(i / 60), int(titles.size()) - 1)));
    });
    QTRY_VERIFY_WITH_TIMEOUT(decoder.state() == QProcess::NotRunning, 20000);
    // The decoder's two output channels are merged and it prints errors only, so a single byte
    // here means that the audio was damaged.
    const QByteArray complaints = decoder.readAll();
    QVERIFY2(complaints.isEmpty(), complaints.constData());
    QCOMPARE(decoder.exitStatus(), QProcess::NormalExit);
    QCOMPARE(decoder.exitCode(), 0);

    if (inBand) {
        // The last title is awaited first. Titles arrive in order, so once it is there the earlier
        // ones can be checked without waiting.
        QTRY_VERIFY_WITH_TIMEOUT(icy.streamTitles().contains("Last tone"), 5000);
        QVERIFY(icy.streamTitles().contains("First tone"));
        // The smuggled field stayed inside the title.
        for (const auto &field : icy.fields())
            QCOMPARE(field.first, QByteArray("StreamTitle"));
        QVERIFY(icy.streamTitles().contains("Song'StreamUrl='http://x'"));
    }
    QCOMPARE(streamer.getState(), Streamer::Streaming);
    streamer.stopStream();
}

void TestIcecast::selfSignedServerIsRefusedOnceWarnedUntilAllowed()
{
    const QString mount = QStringLiteral("/tls.mp3");
    Icecast streamer(true);
    configure(streamer, mount, ReconnectMode::Normal);
    streamer.setPort(m_server.tlsPort());
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    MessageCapture capture;
    const QString warning = QStringLiteral("SSL certificate of 127.0.0.1:%1 rejected (stream)")
                                .arg(m_server.tlsPort());

    // Although the mode is Normal, a refused certificate leaves the client Disconnected, so the
    // test starts the second attempt itself.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        streamer.startStream();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), attempt, 5000);
        QCOMPARE(lost.last().first().value<Streamer::State>(), Streamer::ConnectionRefused);
        QCOMPARE(streamer.getState(), Streamer::Disconnected);
    }
    // Two refusals, one warning: the client remembers that it has already warned about this
    // server.
    QCOMPARE(capture.countContaining(warning), 1);

    // Allowing just this error on the same object is enough for the next start to succeed. The
    // loss count must then stay at the two refusals from the loop.
    streamer.setAllowedSslErrors({ QSslError::SelfSignedCertificate });
    streamer.startStream();
    QVERIFY(waitForStreaming(streamer));
    StreamFeed::feed(streamer, m_mp3, 0, 20);
    QVERIFY(m_server.waitForMount(mount));
    QCOMPARE(lost.size(), 2);
    streamer.stopStream();
}

void TestIcecast::wrongPasswordIsReportedAndNotRetried()
{
    Icecast streamer(false);
    // configure() sets the server's general source password, which this mount does not accept
    // because it has one of its own. That is what makes the login fail.
    configure(streamer, kPrivateMount, ReconnectMode::Normal);
    int attempts = 0;
    QObject context; // ends before attempts and the streamer
    connect(streamer.streamSocket(), &QAbstractSocket::stateChanged, &context,
        [&attempts](QAbstractSocket::SocketState state) {
            // A retry has to pass through ConnectingState, so this counts real connection
            // attempts, including those the client reports with no signal.
            attempts += state == QAbstractSocket::ConnectingState ? 1 : 0;
        });
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    streamer.startStream();
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 5000);
    // The signal carries the reason, the status code as text and the server's status line, in that
    // order.
    QCOMPARE(
        refused.first().at(0).value<Streamer::FailedReason>(), Streamer::AuthenticationRejected);
    QCOMPARE(refused.first().at(1).toString(), QStringLiteral("401"));
    QVERIFY(refused.first().at(2).toString().startsWith(QStringLiteral("HTTP/1.")));
    QVERIFY(refused.first().at(2).toString().contains(QStringLiteral("401")));
    QCOMPARE(streamer.getState(), Streamer::ConnectionFailed);
    QVERIFY(streamer.getLastErrorCode() != 0);
    QVERIFY(streamer.getLastErrorMessage().contains(QStringLiteral("Server responded with: 401")));
    // With the short delay from configure(), a retry would show up within this time.
    QTest::qWait(600);
    QCOMPARE(attempts, 1);
    QCOMPARE(refused.size(), 1);

    // The mount's own password is taken.
    streamer.setPassword(kPrivatePassword);
    // A client in ConnectionFailed can be started again; it needs no new object, just the right
    // password.
    streamer.startStream();
    QVERIFY(waitForStreaming(streamer));
    streamer.stopStream();
}

void TestIcecast::busyMountIsRetriedUnlessModeIsNever_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("normal") << int(ReconnectMode::Normal);
    QTest::newRow("never") << int(ReconnectMode::Never);
}

// Another source occupies the mount first, so the server answers the client with 403. With Never
// the client reports this once and stops; with Normal it keeps trying and stays quiet about it.
void TestIcecast::busyMountIsRetriedUnlessModeIsNever()
{
    QFETCH(int, mode);
    // The mode is part of the name, so the second row does not meet the mount of the first.
    const QString mount = QStringLiteral("/busy%1.mp3").arg(mode);
    const int source = m_server.startSineSource(mount,
        { QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-f"),
            QStringLiteral("mp3") },
        QStringLiteral("audio/mpeg"));
    QVERIFY(source >= 0);

    Icecast streamer(false);
    configure(streamer, mount, ReconnectMode(mode));
    int attempts = 0;
    QObject context; // ends before attempts and the streamer
    connect(streamer.streamSocket(), &QAbstractSocket::stateChanged, &context,
        [&attempts](QAbstractSocket::SocketState state) {
            attempts += state == QAbstractSocket::ConnectingState ? 1 : 0;
        });
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    streamer.startStream();
    if (ReconnectMode(mode) == ReconnectMode::Never) {
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 5000);
        QCOMPARE(refused.first().at(0).value<Streamer::FailedReason>(), Streamer::MountpointInUse);
        QCOMPARE(refused.first().at(1).toString(), QStringLiteral("403"));
        QVERIFY(refused.first().at(2).toString().contains(QStringLiteral("403")));
        QCOMPARE(streamer.getLastErrorCode(), Streamer::kRefusedLoginCode + 1);
        QTest::qWait(600);
        QCOMPARE(attempts, 1);
    } else {
        // The first connection and at least two retries.
        QTRY_VERIFY_WITH_TIMEOUT(attempts >= 3, 5000);
        QCOMPARE(refused.size(), 0);
    }
    // A login the server turns down does not count as a lost connection, in either mode.
    QCOMPARE(lost.size(), 0);
    streamer.stopStream();
    m_server.stopSource(source);
}

void TestIcecast::titlesBecomeTheMountsTitle_data()
{
    QTest::addColumn<bool>("forceUTF8");
    QTest::addColumn<QString>("mount");
    QTest::addColumn<QString>("shown");
    // Without the charset the server read the UTF-8 bytes as ISO 8859-1
    // ("\u2013" became "\u00e2\u20ac\u201c"): the default settings must name it too.
    const QString title
        = QStringLiteral("Caf\u00e9 \u2013 \u00dcn\u00efc\u00f6d\u00e9 \u00df & #1 'x' + 100%");
    QTest::newRow("default settings, UTF-8 mount") << false << kUtf8Mount << title;
    QTest::newRow("force UTF-8, UTF-8 mount") << true << kUtf8Mount << title;
    // A mount left at the server's ISO 8859-1 keeps what that holds; the
    // server itself writes the dash as a character reference.
    QString latin1 = title;
    // U+2013 is 8211 in decimal. It is the one character of the title outside ISO 8859-1; the
    // accented letters and the sharp s stay as they are.
    latin1.replace(QChar(0x2013), QLatin1String("&#8211;"));
    QTest::newRow("default settings, ISO 8859-1 mount") << false << "/titles1.mp3" << latin1;
}

void TestIcecast::titlesBecomeTheMountsTitle()
{
    QFETCH(bool, forceUTF8);
    QFETCH(QString, mount);
    QFETCH(QString, shown);
    Icecast streamer(false);
    configure(streamer, mount);
    streamer.setForceUTF8(forceUTF8);
    streamer.startStream();
    QVERIFY(waitForStreaming(streamer));
    StreamFeed::feed(streamer, m_mp3, 0, 20);
    QVERIFY(m_server.waitForMount(mount));

    // Beyond the accents, the title holds characters with a meaning in a query string. Unescaped,
    // the & would end the value, the # would cut off the rest and the + could be read as a space.
    const QString title
        = QStringLiteral("Caf\u00e9 \u2013 \u00dcn\u00efc\u00f6d\u00e9 \u00df & #1 'x' + 100%");
    QCOMPARE(streamer.updateSong(title), Streamer::NoError);
    // The server takes a new title when the next audio arrives.
    StreamFeed::feed(streamer, m_mp3, 20, 60);
    // Waits for any title and then compares once, so a wrong title fails with its text instead of
    // running into the timeout.
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_server.sourceStatus(mount).value("title").toString().isEmpty(), 5000);
    QCOMPARE(m_server.sourceStatus(mount).value("title").toString(), shown);
    QTest::qWait(600); // the answer's window
    QCOMPARE(streamer.getLastErrorCode(), 0);
    QCOMPARE(streamer.getState(), Streamer::Streaming);
    streamer.stopStream();
}

// The rows differ in the shape of the server's answer: in its status JSON icecast writes a single
// source as an object and several as an array. A custom mount needs the second source, since that
// is the mount it points to.
void TestIcecast::listenerCountsFromStatusJson_data()
{
    QTest::addColumn<bool>("secondMount");
    QTest::addColumn<bool>("customMount");
    QTest::newRow("one mount") << false << false;
    QTest::newRow("several mounts") << true << false;
    QTest::newRow("custom mount") << true << true;
}

void TestIcecast::listenerCountsFromStatusJson()
{
    QFETCH(bool, secondMount);
    QFETCH(bool, customMount);
    // A server of its own: "one mount" must mean one.
    IcecastServer server;
    QVERIFY(server.start());
    const QString mount = QStringLiteral("/count.mp3");
    const QString other = QStringLiteral("/other.mp3");
    if (secondMount) {
        QVERIFY(server.startSineSource(other,
                    { QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-f"),
                        QStringLiteral("mp3") },
                    QStringLiteral("audio/mpeg"))
            >= 0);
    }

    Icecast streamer(false);
    configure(streamer, mount);
    streamer.setPort(server.port());
    // Turns on the polling that configure() leaves off.
    streamer.setUpdateListenerCountInterval(1000);
    if (customMount)
        streamer.setCustomListenersMountpoint(other);
    QSignalSpy counts(&streamer, &Streamer::listenerCountAvailableSignal);
    streamer.startStream();
    QVERIFY(waitForStreaming(streamer));
    StreamFeed::feed(streamer, m_mp3, 0, 20);
    QVERIFY(server.waitForMount(mount));
    StreamFeed::feed(streamer, m_mp3, 20, 30); // the server drops the probe

    // One listener on the mount that is counted.
    IcyMetadataListener listener;
    // In the custom row the listener joins the other mount and the client's own has none, so a
    // count of 1 can only come from the mount that was asked for.
    QVERIFY(listener.start(server.listenUrl(customMount ? other : mount)));
    QVERIFY(server.waitForListeners(customMount ? other : mount, 1));
    QTRY_VERIFY_WITH_TIMEOUT(streamer.getListenerCount() == 1, 5000);
    // Takes the last signal, because an earlier poll may have reported a count from before the
    // listener joined.
    QCOMPARE(counts.last().first().toInt(), 1);
    QCOMPARE(streamer.getListenerStatsSource(), 1);
    listener.stop();
    streamer.stopStream();
}

void TestIcecast::shoutcastV1StreamsWithTitles_data()
{
    QTest::addColumn<bool>("inBand");
    QTest::newRow("titles by admin.cgi") << false;
    QTest::newRow("in-band titles on: still by admin.cgi") << true;
}

// Both rows must end with the title in the server's status. The in-band setting makes no
// difference to a v1 source, whose titles travel in a separate request.
void TestIcecast::shoutcastV1StreamsWithTitles()
{
    QFETCH(bool, inBand);
    Shoutcast streamer(false);
    configure(streamer, QString());
    streamer.setUser(QString());
    streamer.setStreamID(0);
    streamer.setUseICYMetadata(inBand);
    QSignalSpy established(&streamer, &Streamer::streamEstablishedSignal);
    int sourcePort = 0;
    QObject context; // ends before sourcePort and the streamer
    // The client is given m_server.port() but has to reach the port for v1 sources, by convention
    // one higher. The peer port is read on connecting, as a closed socket no longer has one.
    connect(streamer.streamSocket(), &QAbstractSocket::connected, &context,
        [&] { sourcePort = streamer.streamSocket()->peerPort(); });
    streamer.startStream();
    QVERIFY(waitForStreaming(streamer));
    QCOMPARE(sourcePort, int(m_server.shoutcastSourcePort()));
    QCOMPARE(established.size(), 1);
    StreamFeed::feed(streamer, m_mp3, 0, 30);
    QVERIFY(m_server.waitForMount(kShoutcastMount));
    StreamFeed::feed(streamer, m_mp3, 30, 40); // the server drops the probe

    // icecast2 hands a new listener of a SHOUTcast mount a burst that starts
    // inside a frame: the demuxer is named, so that it looks for the next one.
    QProcess decoder;
    // Three seconds: what the listener gets after the burst varies with load,
    // and the source idles out once the feed is done.
    StreamFeed::startDecoder(
        decoder, m_server.listenUrl(kShoutcastMount), 3, QStringLiteral("mp3"));
    QVERIFY(decoder.waitForStarted(5000));
    QVERIFY(m_server.waitForListeners(kShoutcastMount, 1));
    // Starts right before the title is sent, so the checks below cover what is logged from here
    // on.
    MessageCapture capture;
    const QString title = inBand ? QStringLiteral("In band & on") : QStringLiteral("Title update");
    StreamFeed::feed(streamer, m_mp3, 40, int(m_mp3.size()), [&](int i) {
        if (i == 60)
            streamer.updateSong(title);
    });
    QTRY_VERIFY_WITH_TIMEOUT(decoder.state() == QProcess::NotRunning, 20000);
    const QByteArray complaints = decoder.readAll();
    QVERIFY2(complaints.isEmpty(), complaints.constData());
    QCOMPARE(decoder.exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_server.sourceStatus(kShoutcastMount).value("title").toString(), title, 5000);
    // The title request carries the password: it is never logged.
    QCOMPARE(capture.countContaining(m_server.sourcePassword()), 0);
    QCOMPARE(capture.countContaining(QStringLiteral("admin.cgi")), 0);
    streamer.stopStream();
    // The next row uses the same mount and would find it taken if it started at once.
    QTest::qWait(300); // icecast lets the mount go
}

void TestIcecast::hostileTitleReachesListenersAsOneField_data()
{
    QTest::addColumn<bool>("shoutcast");
    QTest::newRow("Icecast, title by the admin request") << false;
    QTest::newRow("SHOUTcast v1, title by admin.cgi") << true;
}

void TestIcecast::hostileTitleReachesListenersAsOneField()
{
    // In-band titles are off (the default): the server builds the blocks.
    QFETCH(bool, shoutcast);
    // Holds either client for the shared part of the test. Each branch sets up its client through
    // the concrete type and only then moves it here.
    std::unique_ptr<Streamer> streamer;
    QString mount;
    if (shoutcast) {
        auto client = std::make_unique<Shoutcast>(false);
        configure(*client, QString());
        client->setUser(QString());
        client->setStreamID(0);
        mount = kShoutcastMount;
        streamer = std::move(client);
    } else {
        auto client = std::make_unique<Icecast>(false);
        mount = QStringLiteral("/hostile.mp3");
        configure(*client, mount);
        streamer = std::move(client);
    }
    streamer->startStream();
    QVERIFY(waitForStreaming(*streamer));
    StreamFeed::feed(*streamer, m_mp3, 0, 30);
    QVERIFY(m_server.waitForMount(mount));
    StreamFeed::feed(*streamer, m_mp3, 30, 40);

    IcyMetadataListener icy;
    // The listener joins before the title is sent, so the block with the title is among those it
    // receives.
    QVERIFY(icy.start(m_server.listenUrl(mount)));
    QVERIFY(icy.metaint() > 0);
    QVERIFY(m_server.waitForListeners(mount, 1));
    const QString hostile = QStringLiteral("Band:Song';StreamUrl='http://evil.example/';");
    StreamFeed::feed(*streamer, m_mp3, 40, int(m_mp3.size()), [&](int i) {
        if (i == 45)
            streamer->updateSong(hostile);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!icy.streamTitles().isEmpty(), 5000);
    const QList<QPair<QByteArray, QByteArray>> fields = icy.fields();
    // Checks the names of the fields seen so far: a StreamUrl field here would mean that the title
    // had broken out of its quotes.
    for (const auto &field : fields)
        QVERIFY2(field.first == "StreamTitle", field.first.constData());
    QCOMPARE(icy.streamTitles().last(), QByteArray("Band:Song'StreamUrl='http://evil.example/'"));
    streamer->stopStream();
    QTest::qWait(300); // icecast lets the mount go
}

void TestIcecast::shoutcastWrongPasswordTakesTheClosedEarlyRow_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("never") << int(ReconnectMode::Never);
    QTest::newRow("normal") << int(ReconnectMode::Normal);
}

// A v1 login failure shows up as a connection that closes early, so the client reports a loss and
// no server response. With Never the loss carries ConnectionFailed and the client ends
// Disconnected; with Normal each loss carries Connecting, as another attempt follows.
void TestIcecast::shoutcastWrongPasswordTakesTheClosedEarlyRow()
{
    QFETCH(int, mode);
    Shoutcast streamer(false);
    configure(streamer, QString(), ReconnectMode(mode));
    streamer.setUser(QString());
    streamer.setPassword(QStringLiteral("wrong"));
    streamer.setStreamID(0);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    QSignalSpy refused(&streamer, &Streamer::serverResponseErrorSignal);
    streamer.startStream();
    if (ReconnectMode(mode) == ReconnectMode::Never) {
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 5000);
        QCOMPARE(lost.first().first().value<Streamer::State>(), Streamer::ConnectionFailed);
        QCOMPARE(streamer.getState(), Streamer::Disconnected);
    } else {
        // Two losses show that at least one retry has been made and has failed as well.
        QTRY_VERIFY_WITH_TIMEOUT(lost.size() >= 2, 5000);
        for (const QList<QVariant> &signal : lost)
            QCOMPARE(signal.first().value<Streamer::State>(), Streamer::Connecting);
        QVERIFY(streamer.isReconnecting());
    }
    QCOMPARE(refused.size(), 0);
    // In the Normal row the client is still retrying at this point; this ends it.
    streamer.stopStream();
}

ORVIX_TEST_MAIN_APP(TestIcecast, QCoreApplication)
#include "tst_Icecast.moc"
