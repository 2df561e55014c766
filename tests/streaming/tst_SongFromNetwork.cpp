/*
 * Runs SongFromNetwork against senders on the loopback address and checks which titles it
 * announces. A message passes through the input format, which picks fields out of it, and the
 * output format, which builds the title; a title equal to the last one is not announced again.
 * Tests that open a port call configure, then startOnFreePort, then start a sender, because a
 * start needs both formats and a sender needs the port. The last tests send a flood and check the
 * pace of reading, announcing and logging. The source shares the test's event loop, so it reads
 * while a test waits.
 */
#include "LoopbackPort.h"
#include "MessageCapture.h"
#include "SongFloodSender.h"
#include "TestGuard.h"

#include "foundation/RepeatedLogLine.h"
#include "foundation/SongTitle.h"
#include "streaming/SongFromNetwork.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUdpSocket>

// The network song source against socat senders: UDP datagrams, TCP lines
// in every shape a sender may write them, a second client, and ports that are
// refused or taken; and against a flood of titles, which it reads in turns
// that leave the event loop free and announces paced.
class TestSongFromNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void songArrivesByUdpAndTcp_data();
    void songArrivesByUdpAndTcp();
    void tcpLines_data();
    void tcpLines();
    void udpDatagramIsOneMessage();
    void secondTcpClientReplacesTheFirst();
    void sameTitleOnceUntilRestart();
    void badSettingsAreRefused();
    void portInUseFailsStart_data();
    void portInUseFailsStart();
    void stopClosesTheListener();
    void floodIsReadInTurnsAndPaced_data();
    void floodIsReadInTurnsAndPaced();
    void overlongLinesAreLoggedOnceASecond();
};

namespace {

// One socat process that sends what the test writes to its input, one read
// of its input per send (TCP) or per datagram (UDP).
class Sender
{
public:
    // Returns once the process runs, not once socat has connected or sent anything. With -u the
    // data goes one way, from standard input to the address; socat's error output is forwarded so
    // that it appears with the test's own.
    bool start(const QString &protocol, quint16 port)
    {
        const QString address = protocol == QLatin1String("UDP")
            ? QStringLiteral("UDP-SENDTO:127.0.0.1:%1").arg(port)
            : QStringLiteral("TCP:127.0.0.1:%1").arg(port);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(
            QStringLiteral("socat"), { QStringLiteral("-u"), QStringLiteral("STDIN"), address });
        return m_process.waitForStarted(5000);
    }
    // The wait pushes the bytes into socat's input at once, without an event loop. It does not
    // mean they have arrived, so tests wait for a signal or a fixed time afterwards.
    void send(const QByteArray &bytes)
    {
        m_process.write(bytes);
        m_process.waitForBytesWritten(5000);
    }
    // Ends the input; socat then closes its connection and exits.
    bool finish()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(5000);
    }
    // Tests may leave scope with socat still running, at their normal end or on a failed check. A
    // QProcess destroyed in that state would print a warning, so the process is ended and
    // collected here.
    ~Sender()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
};

// Port 0 lets the system pick a free port. The socket closes on return, so another process may
// take that port before the source does, which is the case the retries in startOnFreePort cover.
// The result is 0 when the bind fails.
quint16 freeUdpPort()
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress::Any, 0, QAbstractSocket::DontShareAddress))
        return 0;
    return socket.localPort();
}

// Starts the source on a port that was free a moment ago; tries a few.
quint16 startOnFreePort(SongFromNetwork &source, const QString &protocol)
{
    // A failed probe, a refused port and a failed start each use up one attempt. After five the
    // result is 0, which is not a usable port, so callers check for it before they go on. On
    // success the source is already running.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const quint16 port
            = protocol == QLatin1String("UDP") ? freeUdpPort() : LoopbackPort::freeTcpPort();
        if (port == 0 || source.setPort(port) != SongFromNetwork::NoError)
            continue;
        if (source.start() == SongFromNetwork::NoError)
            return port;
    }
    return 0;
}

// With these formats "A:B" becomes "A - B". Call it before a start, which fails while the formats
// are missing.
void configure(SongFromNetwork &source, const QString &protocol)
{
    source.setProtocol(protocol);
    source.setInputFormat(QStringLiteral("%ARTIST%:%TITLE%"));
    source.setOutputFormat(QStringLiteral("%ARTIST% - %TITLE%"));
}

QStringList titles(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out.append(args.first().toString());
    return out;
}

// The longest time the event loop went without running a 5 ms timer while
// it ran until done() said so.
qint64 longestStallUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // Ticks at 5, 10 and 130 ms give a longest gap of 120. Counting begins with the clock, so a
    // stall before the first tick is included.
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    });
    tick.start();
    (void)QTest::qWaitFor(done, timeoutMs);
    // The gap still open at the end counts too. A timeout of the wait is not reported here, so the
    // caller has to check its own condition again.
    return qMax(longest, clock.elapsed() - last);
}

} // namespace

// Qt Test runs this once before the tests, and a failure here keeps them from running, so a
// missing socat gives one clear message instead of many timeouts.
void TestSongFromNetwork::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty())
        QFAIL("socat is missing (tools/install-deps installs it)");
}

// An empty title in these rows means that the message did not match. No row needs the network:
// they describe how a message is taken apart by the input format and rebuilt by the output format.
void TestSongFromNetwork::formats_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    QTest::newRow("literal text around one field") << "Current song: %TITLE%"
                                                   << "Now playing: %TITLE%"
                                                   << "Current song: Yellow Submarine"
                                                   << "Now playing: Yellow Submarine";
    QTest::newRow("fields swapped") << "%ARTIST% - %TITLE%"
                                    << "%TITLE% by %ARTIST%"
                                    << "The Beatles - Hey Jude"
                                    << "Hey Jude by The Beatles";
    QTest::newRow("three fields") << "Artist: %ARTIST%, Title: %TITLE%, Album: %ALBUM%"
                                  << "%ARTIST% - %TITLE% (%ALBUM%)"
                                  << "Artist: Pink Floyd, Title: Comfortably Numb, Album: The Wall"
                                  << "Pink Floyd - Comfortably Numb (The Wall)";
    QTest::newRow("no match") << "%ARTIST% - %TITLE%"
                              << "%ARTIST% - %TITLE%"
                              << "This doesn't match the format"
                              << "";
    // A field stops at the first place where the rest can still match: ARTIST takes "one", and
    // TITLE, being last, gets all of "two:three".
    QTest::newRow("first field takes the least") << "%ARTIST%:%TITLE%"
                                                 << "%ARTIST% - %TITLE%"
                                                 << "one:two:three"
                                                 << "one - two:three";
    QTest::newRow("every field needs a character") << "%ARTIST% - %TITLE%"
                                                   << "%ARTIST% - %TITLE%"
                                                   << "Artist - "
                                                   << "";
    QTest::newRow("unknown output field stays") << "%ARTIST%:%TITLE%"
                                                << "%ARTIST% - %TITLE% [%ALBUM%]"
                                                << "A:B"
                                                << "A - B [%ALBUM%]";
    QTest::newRow("field used twice keeps the later capture") << "%X% and %X%"
                                                              << "<%X%>"
                                                              << "one and two"
                                                              << "<two>";
    QTest::newRow("regex characters are literal") << "(%ARTIST%) [%TITLE%] .*"
                                                  << "%ARTIST% - %TITLE%"
                                                  << "(A) [B] .*"
                                                  << "A - B";
    QTest::newRow("regex characters do not match others") << "(%ARTIST%) .*"
                                                          << "%ARTIST%"
                                                          << "(A) xx"
                                                          << "";
    QTest::newRow("case-sensitive literal") << "Song: %TITLE%"
                                            << "%TITLE%"
                                            << "song: X"
                                            << "";
    QTest::newRow("no placeholders, equal message") << "ping"
                                                    << "Station ID"
                                                    << "ping"
                                                    << "Station ID";
    QTest::newRow("a field does not cross a line break") << "%ARTIST%:%TITLE%"
                                                         << "%ARTIST% - %TITLE%"
                                                         << "A:B\nC:D"
                                                         << "";
    // Inserted values are not searched for placeholders again. Otherwise the artist's two
    // placeholders would each become "x" and the title would be "xx - x". SongFromFile, in
    // contrast, does replace inside its artist value.
    QTest::newRow("a field holding a placeholder is taken as it stands")
        << "%ARTIST%:%TITLE%"
        << "%ARTIST% - %TITLE%"
        << "%TITLE%%TITLE%:x"
        << "%TITLE%%TITLE% - x";
    QTest::newRow("values untrimmed") << "%ARTIST%:%TITLE%"
                                      << "[%ARTIST%][%TITLE%]"
                                      << "A : B"
                                      << "[A ][ B]";
}

void TestSongFromNetwork::formats()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QFETCH(QString, title);
    SongFromNetwork source;
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    // The order matters: testFormat leaves its two formats in the source, and formatMessage, which
    // takes the message alone, must then give the same title.
    QCOMPARE(source.testFormat(input, output, message), title);
    QCOMPARE(source.formatMessage(message), title);
    // Both calls are dry runs: the source was never started, and no title is announced.
    QCOMPARE(songs.size(), 0);
}

void TestSongFromNetwork::songArrivesByUdpAndTcp_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::newRow("UDP") << "UDP";
    QTest::newRow("TCP") << "TCP";
}

void TestSongFromNetwork::songArrivesByUdpAndTcp()
{
    QFETCH(QString, protocol);
    SongFromNetwork source;
    configure(source, protocol);
    MessageCapture capture;
    const quint16 port = startOnFreePort(source, protocol);
    QVERIFY(port != 0);
    QVERIFY(source.isRunning());
    QCOMPARE(capture.count(
                 QtInfoMsg, QStringLiteral("%1 server started on port %2").arg(protocol).arg(port)),
        1);
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    Sender sender;
    QVERIFY(sender.start(protocol, port));
    // The outer blanks, tab and line end are trimmed before the message is matched; untrimmed, the
    // artist would begin with a blank and a tab.
    sender.send(" \tSome Band:Some Song \r\n");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QCOMPARE(songs.first().first().toString(), QStringLiteral("Some Band - Some Song"));
    QCOMPARE(source.currentSong(), QStringLiteral("Some Band - Some Song"));
    QVERIFY(sender.finish());
}

// A piece without a line end is taken in two cases: the connection closes, or no more bytes come
// for the quiet interval. The columns closeAtEnd and quietMs choose between them.
void TestSongFromNetwork::tcpLines_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<bool>("closeAtEnd");
    QTest::addColumn<int>("quietMs");
    QTest::addColumn<QStringList>("expected");

    // Longer than the waits in tcpLines, so in these rows the quiet interval cannot be what
    // completes a line.
    const int never = 60000;
    QTest::newRow("several lines in one write")
        << QList<QByteArray> { "Some Band:Some Song\nOther Band:Other Song\nThird:Song\n" } << false
        << never
        << QStringList { "Some Band - Some Song", "Other Band - Other Song", "Third - Song" };
    QTest::newRow("CR LF line ends") << QList<QByteArray> { "A:1\r\nB:2\r\n" } << false << never
                                     << QStringList { "A - 1", "B - 2" };
    QTest::newRow("line split over two writes") << QList<QByteArray> { "Some Ba",
        "nd:Some Song\n" } << false << never << QStringList { "Some Band - Some Song" };
    QTest::newRow("no line end, the connection closes")
        << QList<QByteArray> { "Some Band:Some Song" } << true << never
        << QStringList { "Some Band - Some Song" };
    // The two writes come well within 400 ms of each other, so they join into one line, which is
    // taken after the silence that follows.
    QTest::newRow("no line end, the sender falls quiet") << QList<QByteArray> { "Some Band:Some",
        " Song" } << false << 400 << QStringList { "Some Band - Some Song" };
    QTest::newRow("lines, then a piece without line end") << QList<QByteArray> { "A:1\nB:",
        "2" } << true << never << QStringList { "A - 1", "B - 2" };
    QTest::newRow("blank and foreign lines are dropped")
        << QList<QByteArray> { "\n\nno colon here\n   \nA:B\n" } << false << never
        << QStringList { "A - B" };
    // The tab turns into a blank, while the escape, the NUL and U+2066 vanish. QByteArrayLiteral
    // takes its length from the literal; a plain char pointer would end the bytes at the NUL.
    QTest::newRow("control and direction characters are dropped")
        << QList<QByteArray> { QByteArrayLiteral("Some\tBand:So\x1bme\x00 Song\xE2\x81\xA6\n") } << false << never
        << QStringList { "Some Band - Some Song" };
    // A title is compared with the one just before it, so A:B comes again once C:D has been
    // announced.
    QTest::newRow("a repeated title is announced once")
        << QList<QByteArray> { "A:B\nA:B\nC:D\nA:B\n" } << false << never
        << QStringList { "A - B", "C - D", "A - B" };
    // Ends in ":tail" so that it would match the input format if it, or a remainder of it, were
    // taken as a line.
    const QByteArray longLine = QByteArray(SongFromNetwork::kMaxLineBytes + 10, 'x') + ":tail";
    // The cap is passed in the second write, but the line end comes in the third. Dropping has to
    // go on until then, or the rest would be read as a new line and announced.
    QTest::newRow("an over-long line is dropped up to its line end")
        << QList<QByteArray> { longLine.left(SongFromNetwork::kMaxLineBytes / 2),
               longLine.mid(SongFromNetwork::kMaxLineBytes / 2), "\nGood:Line\n" }
        << false
        << never << QStringList { "Good - Line" };
    QTest::newRow("an over-long piece is dropped at the close")
        << QList<QByteArray> { "A:B\n", longLine } << true << never << QStringList { "A - B" };
    // Exactly kMaxLineBytes long: 2 bytes for "A:" and the rest b. The expected title is "A - ", 4
    // bytes, plus kMaxBytes - 4 more, which fills the title bound exactly.
    const QByteArray atCap = "A:" + QByteArray(SongFromNetwork::kMaxLineBytes - 2, 'b');
    const qsizetype half = atCap.size() / 2;
    // Taken, and the title cut to its own bound.
    QTest::newRow("a line at the cap is taken")
        << QList<QByteArray> { atCap.left(half), atCap.mid(half) + "\n" } << false << never
        << QStringList { QString::fromLatin1(
               "A - " + QByteArray(SongTitle::kMaxBytes - 4, 'b')) };
    QTest::newRow("a long title is cut to the title bound")
        << QList<QByteArray> { "A:" + QByteArray(1500, 'c') + "\n" } << false << never
        << QStringList { QString::fromLatin1("A - " + QByteArray(SongTitle::kMaxBytes - 4, 'c')) };
}

void TestSongFromNetwork::tcpLines()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(bool, closeAtEnd);
    QFETCH(int, quietMs);
    QFETCH(QStringList, expected);

    SongFromNetwork source;
    configure(source, QStringLiteral("TCP"));
    source.setQuietInterval(quietMs);
    // Every line's title, not only the newest of those that come together.
    source.setSongInterval(0);
    const quint16 port = startOnFreePort(source, QStringLiteral("TCP"));
    QVERIFY(port != 0);
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    Sender sender;
    QVERIFY(sender.start(QStringLiteral("TCP"), port));
    for (const QByteArray &bytes : writes) {
        sender.send(bytes);
        // Apart enough to reach us in reads of their own, well inside the quiet interval.
        QTest::qWait(60);
    }
    if (closeAtEnd)
        QVERIFY(sender.finish());
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), expected.size(), 5000);
    // The expected count has been reached; this extra time lets an unwanted further title show up
    // before the lists are compared.
    QTest::qWait(100);
    QCOMPARE(titles(songs), expected);
}

void TestSongFromNetwork::udpDatagramIsOneMessage()
{
    SongFromNetwork source;
    configure(source, QStringLiteral("UDP"));
    const quint16 port = startOnFreePort(source, QStringLiteral("UDP"));
    QVERIFY(port != 0);
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    Sender sender;
    QVERIFY(sender.start(QStringLiteral("UDP"), port));
    // Two lines in one datagram are one message, which matches nothing.
    sender.send("A:1\nB:2\n");
    // The gap keeps socat from reading both texts at once and sending them as a single datagram.
    QTest::qWait(60);
    sender.send("Some Band:Some Song");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QTest::qWait(60);
    QCOMPARE(titles(songs), QStringList { "Some Band - Some Song" });
    // A datagram has no line bound of its own: it is read up to its bound
    // and the title bound holds.
    sender.send("Big:" + QByteArray(6000, 'y'));
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 2, 5000);
    QCOMPARE(songs.at(1).first().toString(),
        QString::fromLatin1("Big - " + QByteArray(SongTitle::kMaxBytes - 6, 'y')));
    QVERIFY(sender.finish());
}

void TestSongFromNetwork::secondTcpClientReplacesTheFirst()
{
    SongFromNetwork source;
    configure(source, QStringLiteral("TCP"));
    const quint16 port = startOnFreePort(source, QStringLiteral("TCP"));
    QVERIFY(port != 0);
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    Sender first;
    QVERIFY(first.start(QStringLiteral("TCP"), port));
    first.send("First:One\n");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);

    Sender second;
    QVERIFY(second.start(QStringLiteral("TCP"), port));
    second.send("Second:Two\n");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 2, 5000);
    // Sent by the client that was replaced: the source has dropped its connection, so this title
    // must not appear between the others.
    first.send("First:Three\n");
    QTest::qWait(200);
    second.send("Second:Four\n");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 3, 5000);
    QTest::qWait(100);
    QCOMPARE(titles(songs), (QStringList { "First - One", "Second - Two", "Second - Four" }));
}

void TestSongFromNetwork::sameTitleOnceUntilRestart()
{
    SongFromNetwork source;
    configure(source, QStringLiteral("UDP"));
    const quint16 port = startOnFreePort(source, QStringLiteral("UDP"));
    QVERIFY(port != 0);
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    {
        Sender sender;
        QVERIFY(sender.start(QStringLiteral("UDP"), port));
        sender.send("A:B");
        QTest::qWait(60);
        // Differs by a line end alone, which is trimmed, so it gives the same title.
        sender.send("A:B\n");
        QTest::qWait(100);
        QVERIFY(sender.finish());
    }
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    QTest::qWait(50);
    QCOMPARE(songs.size(), 1);

    // A start is a restart on the same port and forgets the title.
    QCOMPARE(source.start(), SongFromNetwork::NoError);
    Sender again;
    QVERIFY(again.start(QStringLiteral("UDP"), port));
    again.send("A:B");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 2, 5000);
    QCOMPARE(titles(songs), (QStringList { "A - B", "A - B" }));
}

void TestSongFromNetwork::badSettingsAreRefused()
{
    SongFromNetwork source;
    QCOMPARE(source.setPort(4000), SongFromNetwork::NoError);
    // These values must reach the check as they are. Squeezed into a 16-bit port first, 70000
    // would turn into 70000 - 65536 = 4464 and look like a good one.
    for (int port : { 0, 70000, -1, 65536 }) {
        QCOMPARE(source.setPort(port), SongFromNetwork::InvalidPort);
        QCOMPARE(source.getLastErrorMessage(),
            QStringLiteral("SongFromNetwork::setPort: Invalid port number"));
    }
    QCOMPARE(source.setPort(65535), SongFromNetwork::NoError);
    QCOMPARE(source.setProtocol(QStringLiteral("udp")), SongFromNetwork::InvalidConfiguration);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral(
            "SongFromNetwork::setProtocol: Invalid protocol specified (must be TCP or UDP)"));
    QCOMPARE(source.setProtocol(QStringLiteral("SCTP")), SongFromNetwork::InvalidConfiguration);
    QCOMPARE(source.setInputFormat(QString()), SongFromNetwork::InvalidConfiguration);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromNetwork::setInputFormat: No input format specified"));
    QCOMPARE(source.setOutputFormat(QString()), SongFromNetwork::InvalidConfiguration);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromNetwork::setOutputFormat: No output format specified"));
    // Formats were never set: a start fails.
    QCOMPARE(source.start(), SongFromNetwork::InvalidConfiguration);
    QCOMPARE(source.getLastErrorMessage(),
        QStringLiteral("SongFromNetwork::start: Input or output format not specified"));
    QVERIFY(!source.isRunning());

    SongFromNetwork unset;
    // Here both the port and the formats are unset; the port is checked first and decides the
    // code.
    QCOMPARE(unset.start(), SongFromNetwork::InvalidPort);
    QCOMPARE(
        unset.getLastErrorMessage(), QStringLiteral("SongFromNetwork::start: Invalid port number"));
}

// The expected message is a fixed prefix followed by Qt's own error text, so the table holds just
// the prefix and the test finds out the rest.
void TestSongFromNetwork::portInUseFailsStart_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("UDP") << "UDP" << int(SongFromNetwork::UdpBindFailed)
                         << "SongFromNetwork::start: Failed to bind UDP socket: ";
    QTest::newRow("TCP") << "TCP" << int(SongFromNetwork::TcpListenFailed)
                         << "SongFromNetwork::start: Failed to start TCP server: ";
}

void TestSongFromNetwork::portInUseFailsStart()
{
    QFETCH(QString, protocol);
    QFETCH(int, code);
    QFETCH(QString, prefix);
    // Taken by another source, as a second instance of the program would.
    SongFromNetwork holder;
    configure(holder, protocol);
    const quint16 port = startOnFreePort(holder, protocol);
    QVERIFY(port != 0);

    // What the toolkit says about that port.
    QString toolkitText;
    // The probe meets the same failure the source will meet and so supplies the wording, which
    // differs between systems. It must fail too; if it succeeded, the port would not be taken.
    if (protocol == QLatin1String("UDP")) {
        QUdpSocket probe;
        QVERIFY(!probe.bind(QHostAddress::Any, port, QAbstractSocket::DontShareAddress));
        toolkitText = probe.errorString();
    } else {
        QTcpServer probe;
        QVERIFY(!probe.listen(QHostAddress::Any, port));
        toolkitText = probe.errorString();
    }
    QVERIFY(!toolkitText.isEmpty());

    SongFromNetwork source;
    configure(source, protocol);
    QCOMPARE(source.setPort(port), SongFromNetwork::NoError);
    QCOMPARE(int(source.start()), code);
    QCOMPARE(source.getLastErrorMessage(), prefix + toolkitText);
    QVERIFY(!source.isRunning());

    // The holder still gets the messages.
    QSignalSpy songs(&holder, &SongFromNetwork::songChangedSignal);
    Sender sender;
    QVERIFY(sender.start(protocol, port));
    sender.send("A:B\n");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
}

void TestSongFromNetwork::stopClosesTheListener()
{
    SongFromNetwork source;
    configure(source, QStringLiteral("TCP"));
    const quint16 port = startOnFreePort(source, QStringLiteral("TCP"));
    QVERIFY(port != 0);
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    Sender sender;
    QVERIFY(sender.start(QStringLiteral("TCP"), port));
    sender.send("A:B\nC:");
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 5000);
    MessageCapture capture;
    QCOMPARE(source.stop(), SongFromNetwork::NoError);
    QVERIFY(!source.isRunning());
    QCOMPARE(capture.count(QtInfoMsg, QStringLiteral("TCP server stopped")), 1);
    // The unfinished piece of a client we dropped is not taken.
    QTest::qWait(100);
    QCOMPARE(songs.size(), 1);
    // Listening on the same port succeeds only if stop has let it go.
    QTcpServer probe;
    QVERIFY2(probe.listen(QHostAddress::Any, port), qPrintable(probe.errorString()));
}

void TestSongFromNetwork::floodIsReadInTurnsAndPaced_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::newRow("UDP, as fast as it can") << "UDP";
    QTest::newRow("TCP, one connection as fast as it can") << "TCP";
}

void TestSongFromNetwork::floodIsReadInTurnsAndPaced()
{
    QFETCH(QString, protocol);
    SongFromNetwork source;
    configure(source, protocol);
    const quint16 port = startOnFreePort(source, protocol);
    QVERIFY(port != 0);
    QSignalSpy songs(&source, &SongFromNetwork::songChangedSignal);
    SongFloodSender sender;
    QVERIFY(sender.open(protocol == QLatin1String("UDP") ? SongFloodSender::Protocol::Udp
                                                         : SongFloodSender::Protocol::Tcp,
        port));
    // The stall limit further down is a third of this, 500 ms, so a source that read for the whole
    // flood without returning to the loop would go well over it.
    const int floodMs = 1500;
    QElapsedTimer clock;
    clock.start();
    sender.start(0, floodMs, "Last band:Last song");
    const QString last = QStringLiteral("Last band - Last song");
    // Both conditions are needed: while the sender runs, more messages may follow, and when it has
    // ended there may still be unread ones.
    const qint64 stall = longestStallUntil(
        [&] { return sender.isFinished() && source.currentSong() == last; }, 20000);
    sender.wait();
    // The helper above gives up silently after 20 s; this is where a timeout shows.
    QCOMPARE(source.currentSong(), last);
    // The current title can be ahead of the announced one, which the pacing may hold back. With an
    // empty spy the index is -1, and value() then returns an empty string instead of failing.
    QTRY_COMPARE_WITH_TIMEOUT(titles(songs).value(songs.size() - 1), last, 5000);
    // Rounded up to whole seconds, so 1700 ms counts as 2 and the limit on announcements does not
    // come out too tight.
    const qint64 seconds = clock.elapsed() / 1000 + 1;
    qInfo("%lld messages in %d ms, %lld titles announced, the loop stalled at most %lld ms",
        sender.sent(), floodMs, qint64(songs.size()), stall);
    // Makes sure there was a flood; with few messages, the limits below would prove little.
    QVERIFY(sender.sent() > 1000);
    // Far less than a turn's share of the loop; a full read of the flood
    // would hold it for the whole of it.
    QVERIFY2(stall < floodMs / 3, qPrintable(QString::number(stall)));
    // The first at once, then at most one each interval; each one new.
    QVERIFY2(songs.size() <= seconds * 1000 / SongFromNetwork::kSongIntervalMs + 2,
        qPrintable(QString::number(songs.size())));
    // Compares neighbours alone: a title may return after another one has been announced.
    const QStringList announced = titles(songs);
    for (qsizetype i = 1; i < announced.size(); ++i)
        QVERIFY(announced.at(i) != announced.at(i - 1));
}

void TestSongFromNetwork::overlongLinesAreLoggedOnceASecond()
{
    SongFromNetwork source;
    configure(source, QStringLiteral("TCP"));
    const quint16 port = startOnFreePort(source, QStringLiteral("TCP"));
    QVERIFY(port != 0);
    MessageCapture capture;
    SongFloodSender sender;
    // The text is kMaxLineBytes + 3 bytes long, just past the cap, and holds a colon so that it
    // would give a title if it were taken.
    sender.setMessage(
        [](qint64) { return QByteArray(SongFromNetwork::kMaxLineBytes + 1, 'x') + ":y"; });
    QVERIFY(sender.open(SongFloodSender::Protocol::Tcp, port));
    QElapsedTimer clock;
    clock.start();
    // The closing line is short enough to be taken. TCP keeps the order, so its title shows that
    // the lines before it have been read.
    sender.start(0, 1500, "Good:Line");
    QTRY_COMPARE_WITH_TIMEOUT(source.currentSong(), QStringLiteral("Good - Line"), 20000);
    sender.wait();
    const QString dropped = QStringLiteral("Dropped a song line of more than %1 bytes")
                                .arg(SongFromNetwork::kMaxLineBytes);
    // The count of the last second comes at its end.
    QTest::qWait(RepeatedLogLine::kDefaultIntervalMs + 200);
    const qint64 seconds = clock.elapsed() / 1000 + 1;
    int lines = 0;
    qint64 counted = 0;
    for (const MessageCapture::Message &message : capture.messages()) {
        if (!message.text.contains(dropped))
            continue;
        ++lines;
        // A log line either stands for one dropped line or ends in a count. One plain line and one
        // ending in "(40 such lines since the last one written)" add up to 41.
        const QRegularExpressionMatch count
            = QRegularExpression(QStringLiteral("\\((\\d+) such lines since the last one written\\)$"))
                  .match(message.text);
        counted += count.hasMatch() ? count.captured(1).toLongLong() : 1;
    }
    qInfo("%lld over-long lines sent, %d log lines for %lld of them", sender.sent(), lines, counted);
    QVERIFY(sender.sent() > 100);
    // Two at least, so the log shows more than the first drop. At most one for each second,
    // rounded up, plus one, however many lines were dropped.
    QVERIFY2(lines >= 2 && lines <= seconds + 1, qPrintable(QString::number(lines)));
    // Every dropped line is counted once.
    QCOMPARE(counted, sender.sent());
}

ORVIX_TEST_MAIN_APP(TestSongFromNetwork, QCoreApplication)
#include "tst_SongFromNetwork.moc"
