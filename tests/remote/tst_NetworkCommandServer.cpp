// The UDP command server over real loopback datagrams: the wire format, one
// reply for every datagram, the refusals that go on reading, the busy answer
// from inside a running command, the size caps and the port search.

#include "foundation/LogText.h"
#include "remote/CommandRouter.h"
#include "remote/NetworkCommandServer.h"
#include "remote/ReplyBudget.h"
#include "remote/StatusPublisher.h"

#include "MessageCapture.h"
#include "TestGuard.h"
#include "UdpCommandSender.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The flood tests calculate with this size as well: it divides the burst allowance into whole
// replies and is the margin of one reply over the rate for a second.
constexpr int kStatusBytes = 1915;

// The dispatcher's stand-in: "ECHO" answers its parameter, "SLOW" answers
// after a nested event loop, "SILENT" does not answer, "BIG" answers more
// than one datagram holds, "GET STATUS" a document of kStatusBytes.
struct Rig
{
    // Declared before the server, which keeps a pointer to it, so the server is destroyed first.
    CommandRouter router;
    NetworkCommandServer server;
    QStringList ran;

    Rig()
    {
        // The first flag makes a parameter compulsory, as NEED shows with "MISSING PARAMETER". The
        // second keeps a word from this port: WEB is answered as an unknown command.
        router.addCommand(QStringLiteral("ECHO"), false, false);
        router.addCommand(QStringLiteral("NEED"), true, false);
        router.addCommand(QStringLiteral("WEB"), false, true);
        router.addCommand(QStringLiteral("SLOW"), false, false);
        router.addCommand(QStringLiteral("SILENT"), false, false);
        router.addCommand(QStringLiteral("BIG"), false, false);
        router.addCommand(QStringLiteral("GET STATUS"), false, false);
        QObject::connect(&router, &CommandRouter::executeCommandSignal,
            [this](const QString &cmd, const QString &param) {
                // Noted before any branch, so the list holds each command that reached execution,
                // even one that answers nothing. A refused datagram leaves no entry.
                ran << cmd + QLatin1Char('|') + param;
                if (cmd == QLatin1String("SILENT"))
                    return;
                if (cmd == QLatin1String("SLOW")) {
                    // The nested loop lets the socket deliver further datagrams while this command
                    // is still unanswered, which is the state the "BUSY" tests need.
                    QEventLoop loop;
                    QTimer::singleShot(600, &loop, &QEventLoop::quit);
                    loop.exec();
                }
                if (cmd == QLatin1String("GET STATUS")) {
                    // The size of a grown configuration's document.
                    router.commandResponseSlot(QString(kStatusBytes, QLatin1Char('s')));
                    return;
                }
                if (cmd == QLatin1String("BIG")) {
                    // 70,000 characters exceed the 65,507 bytes that a UDP datagram over IPv4 can
                    // carry, so this reply cannot be sent in one piece.
                    router.commandResponseSlot(QString(70000, QLatin1Char('x')));
                    return;
                }
                router.commandResponseSlot(QStringLiteral("ran:") + cmd + QLatin1Char('|') + param);
            });
        server.setCommandRouter(&router);
    }
};

// Binding to port 0 lets the system choose a free port. The probe closes on return, so the port is
// free again but not reserved; after a start the tests therefore read boundPort() instead of
// relying on this number.
int freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

} // namespace

class TestNetworkCommandServer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other test functions and skips them if it fails, so they
    // can rely on a started sender.
    void initTestCase();
    void requestIsSplitAtTheFirstColonWithLineEndsRemoved_data();
    void requestIsSplitAtTheFirstColonWithLineEndsRemoved();
    void everyDatagramGetsExactlyItsOneReply_data();
    void everyDatagramGetsExactlyItsOneReply();
    void datagramsQueuedBehindARefusalAreAllAnsweredInOrder();
    void datagramReadWhileACommandRunsIsBusy();
    void refusalsStoreTheirErrorWithANonZeroCode();
    void refusalsReachTheLogCleanedOnceAMinuteWithTheirCount();
    void oversizedDatagramAndReplyGetOneRefusal();
    void withoutRouterNothingIsAnswered();
    void statusIsAnsweredWhileTheGuiThreadIsHeld();
    void localOnlyBindsLoopbackAndNetworkAnswersOnIpv6Too();
    void busyPortMovesToTheNextAndRestartLogsTheStop();
    void searchNearTheTopTriesUpTo65535AndNamesAskedPlus99();
    void invalidModeBindsNothing();
    void aFloodingSourceGetsItsBudgetAndOthersTheirAnswers_data();
    void aFloodingSourceGetsItsBudgetAndOthersTheirAnswers();
    void manyForgedSourcesDrawAtMostTheTotal();
    void aBurstLeavesThePortAnswering_data();
    void aBurstLeavesThePortAnswering();

private:
    // One sender serves all test functions. A test that makes it hold ports has to release them
    // again, or a later test could find them taken.
    UdpCommandSender m_sender;
};

void TestNetworkCommandServer::initTestCase()
{
    QVERIFY2(m_sender.start(), qPrintable(m_sender.errorOutput()));
}

void TestNetworkCommandServer::requestIsSplitAtTheFirstColonWithLineEndsRemoved_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameter");
    QTest::newRow("CR LF") << QByteArray("GET STATUS\r\n") << "GET STATUS"
                           << "";
    // All line ends at the end go, not just one CR LF pair.
    QTest::newRow("LF CR LF") << QByteArray("GET STATUS\n\r\n") << "GET STATUS"
                              << "";
    QTest::newRow("lone CR") << QByteArray("GET STATUS\r") << "GET STATUS"
                             << "";
    // Later colons belong to the parameter, so "SET GAIN:a:b" gives "a:b".
    QTest::newRow("two colons") << QByteArray("SET GAIN:a:b\r\n") << "SET GAIN"
                                << "a:b";
    // An empty parameter and no parameter look the same after the split, which is why "NEED:" is
    // answered like "NEED" further down.
    QTest::newRow("colon and nothing") << QByteArray("NEED:") << "NEED"
                                       << "";
    // Blanks are not trimmed on either side of the colon. The word " MUTE " therefore does not
    // match a registered "MUTE".
    QTest::newRow("blanks kept") << QByteArray(" MUTE : x ") << " MUTE "
                                 << " x ";
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
    QTest::newRow("lone colon") << QByteArray(":") << ""
                                << "";
    // Only line ends at the very end are removed; one inside the parameter is data and reaches the
    // command.
    QTest::newRow("line break inside stays") << QByteArray("A:b\nc\n") << "A"
                                             << "b\nc";
    // The two bytes c3 a9 are one character in UTF-8, so the parameter has four characters from
    // five bytes.
    QTest::newRow("UTF-8") << QByteArray("SET SONG TITLE:Caf\xc3\xa9") << "SET SONG TITLE"
                           << QString::fromUtf8("Caf\xc3\xa9");
}

void TestNetworkCommandServer::requestIsSplitAtTheFirstColonWithLineEndsRemoved()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, command);
    QFETCH(QString, parameter);
    QString gotCommand;
    QString gotParameter;
    // Called on the class itself, so the split is checked without a socket or a router.
    NetworkCommandServer::splitRequest(datagram, &gotCommand, &gotParameter);
    QCOMPARE(gotCommand, command);
    QCOMPARE(gotParameter, parameter);
}

void TestNetworkCommandServer::everyDatagramGetsExactlyItsOneReply_data()
{
    QTest::addColumn<QByteArray>("datagram");
    QTest::addColumn<QString>("reply");
    QTest::newRow("known") << QByteArray("ECHO") << "ran:ECHO|";
    QTest::newRow("known with CR LF") << QByteArray("ECHO:p\r\n") << "ran:ECHO|p";
    // The flag for a needed parameter does not forbid one elsewhere: ECHO is registered without it
    // and still receives "x:y".
    QTest::newRow("parameter sent to a word that needs none")
        << QByteArray("ECHO:x:y") << "ran:ECHO|x:y";
    QTest::newRow("needed parameter") << QByteArray("NEED:v") << "ran:NEED|v";
    QTest::newRow("missing parameter") << QByteArray("NEED") << "MISSING PARAMETER";
    QTest::newRow("empty parameter") << QByteArray("NEED:") << "MISSING PARAMETER";
    QTest::newRow("web remote only") << QByteArray("WEB") << "UNKNOWN COMMAND";
    QTest::newRow("unregistered") << QByteArray("NOPE") << "UNKNOWN COMMAND";
    // Words are matched exactly, with case and blanks counting, so this row and the next two miss
    // the registered "GET STATUS".
    QTest::newRow("lower case") << QByteArray("get status") << "UNKNOWN COMMAND";
    QTest::newRow("leading blank") << QByteArray(" GET STATUS") << "UNKNOWN COMMAND";
    QTest::newRow("trailing blank") << QByteArray("GET STATUS ") << "UNKNOWN COMMAND";
    // A datagram without content is valid in UDP and is answered like any other.
    QTest::newRow("empty") << QByteArray() << "UNKNOWN COMMAND";
    QTest::newRow("lone colon") << QByteArray(":") << "UNKNOWN COMMAND";
    // The handler ran but gave no response, so the server answers in its place and the sender is
    // not left waiting.
    QTest::newRow("silent handler") << QByteArray("SILENT") << "ERROR: NO RESPONSE";
    // The bytes ff and fe do not occur in valid UTF-8, and c3 lacks its second byte. The request
    // is still answered and matches no word.
    QTest::newRow("invalid UTF-8") << QByteArray("\xff\xfe:\xc3") << "UNKNOWN COMMAND";
}

void TestNetworkCommandServer::everyDatagramGetsExactlyItsOneReply()
{
    QFETCH(QByteArray, datagram);
    QFETCH(QString, reply);
    Rig rig;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const QList<QStringList> replies
        = m_sender.exchange(QStringLiteral("127.0.0.1"), rig.server.boundPort(), { datagram });
    // The outer list has one entry for each datagram, the inner one the replies to it. Comparing
    // both catches a missing reply as well as a second one.
    QCOMPARE(replies, QList<QStringList> { QStringList { reply } });
}

void TestNetworkCommandServer::datagramsQueuedBehindARefusalAreAllAnsweredInOrder()
{
    Rig rig;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    // The sender sends all four before this thread reads any: they wait
    // together in the socket.
    const QList<QStringList> replies = m_sender.exchange(QStringLiteral("127.0.0.1"),
        rig.server.boundPort(), { "NOPE", "ECHO:1", "NEED", "ECHO:2" });
    QCOMPARE(replies,
        (QList<QStringList> {
            { "UNKNOWN COMMAND" }, { "ran:ECHO|1" }, { "MISSING PARAMETER" }, { "ran:ECHO|2" } }));
    // The two refused requests are absent here, and the accepted ones ran in the order they were
    // sent.
    QCOMPARE(rig.ran, (QStringList { "ECHO|1", "ECHO|2" }));
}

void TestNetworkCommandServer::datagramReadWhileACommandRunsIsBusy()
{
    Rig rig;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    // The second and third arrive while the first runs its nested event loop.
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), rig.server.boundPort(), { "SLOW", "ECHO", "NOPE" }, 150);
    // NOPE is answered "BUSY" and not "UNKNOWN COMMAND": a running command takes precedence over
    // looking at the word.
    QCOMPARE(replies, (QList<QStringList> { { "ran:SLOW|" }, { "BUSY" }, { "BUSY" } }));
    QCOMPARE(rig.ran, QStringList { "SLOW|" });
    // The busy state has to end with the command, or the port would refuse all later requests.
    QVERIFY(!rig.router.isBusy());
}

void TestNetworkCommandServer::refusalsStoreTheirErrorWithANonZeroCode()
{
    Rig rig;
    MessageCapture capture;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const QString host = QStringLiteral("127.0.0.1");
    m_sender.exchange(host, rig.server.boundPort(), { "" });
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::UnknownCommand));
    // The datagram was empty, so the message ends right after the colon and its blank. Comparing
    // the end leaves the text in front of it open.
    QVERIFY(rig.server.getLastErrorMessage().endsWith(QLatin1String("Received unknown command: ")));
    m_sender.exchange(host, rig.server.boundPort(), { "NEED" });
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::MissingParameter));
    QVERIFY(rig.server.getLastErrorMessage().endsWith(
        QLatin1String("Command NEED requires parameter, but no parameter was supplied")));
    // What runs is logged first, by registration, except the status words.
    m_sender.exchange(host, rig.server.boundPort(), { "NEED:v", "ECHO:ignored", "GET STATUS" });
    QCOMPARE(capture.count(QtDebugMsg, "Executing command NEED with parameter v"), 1);
    // ECHO was sent with a parameter but is registered as needing none, so its log line names the
    // command alone.
    QCOMPARE(capture.count(QtDebugMsg, "Executing command ECHO"), 1);
    QCOMPARE(capture.countContaining("Executing command GET STATUS"), 0);
}

// Unknown words from 64 addresses, five each, hostile ones among them: the
// first is logged (cut and cleaned, on one line), the rest only counted
// until the minute is over; a parameter logged at debug level is cleaned as
// well. Every datagram still has its answer.
void TestNetworkCommandServer::refusalsReachTheLogCleanedOnceAMinuteWithTheirCount()
{
    Rig rig;
    // The log's minute is measured with this variable, so the test can end it by adding to the
    // number instead of waiting.
    qint64 now = 0;
    rig.server.setLogClock([&now] { return now; });
    MessageCapture capture;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const quint16 port = rig.server.boundPort();
    constexpr int kSources = 64;
    constexpr int kEach = 5;
    std::vector<std::unique_ptr<QUdpSocket>> sockets;
    for (int i = 0; i < kSources; ++i) {
        auto socket = std::make_unique<QUdpSocket>();
        QVERIFY(socket->bind(QHostAddress(QStringLiteral("127.0.3.%1").arg(i + 1)), 0));
        sockets.push_back(std::move(socket));
    }
    // 13 characters in front, counting CR, LF and ESC as one each, plus 60,000 make the 60,013
    // that the log line names.
    const QByteArray first = "BAD\r\nWORD\x1b[2J" + QByteArray(60000, 'x');
    sockets[0]->writeDatagram(first, QHostAddress::LocalHost, port);
    // Waiting for this answer makes certain that the hostile word is the first refusal, and so the
    // one that is logged.
    QTRY_VERIFY(sockets[0]->hasPendingDatagrams());
    sockets[0]->receiveDatagram();
    // Starts at 1 because the reply to the first datagram was taken from its socket just above,
    // where nothing counted it.
    int unknown = 1;
    int busy = 0;
    // Empties all the sockets and adds to the running totals, so it can be called again and again
    // while waiting. "BUSY" counts as an answer but is kept apart, because the log's count covers
    // unknown words.
    const auto answered = [&] {
        for (auto &socket : sockets) {
            while (socket->hasPendingDatagrams()) {
                const QByteArray reply = socket->receiveDatagram().data();
                unknown += reply == "UNKNOWN COMMAND" ? 1 : 0;
                busy += reply == "BUSY" ? 1 : 0;
            }
        }
        return unknown + busy;
    };
    // A round from every address at a time: the server's socket buffer
    // holds one round, not all of them.
    for (int round = 0; round < kEach; ++round) {
        // The first address has already sent its datagram for round 0, so that round sends 63 more
        // and still ends at 64 answers.
        for (int i = round == 0 ? 1 : 0; i < kSources; ++i) {
            // Gives each datagram its own word and length: round 2 from address 3 is 2 * 64 + 3 =
            // 131. Different words must still fall under the one log line.
            const int n = round * kSources + i;
            // The length is given because the literal contains a zero byte, at which a plain C
            // string would end.
            const QByteArray word = "NOPE" + QByteArray::number(n) + QByteArray("\n\0\x1b", 3)
                + QByteArray(n, 'y');
            sockets[size_t(i)]->writeDatagram(word, QHostAddress::LocalHost, port);
        }
        // The expected total grows by 64 a round, from 64 to 320, and the next round starts only
        // when all answers to this one are in.
        QTRY_COMPARE_WITH_TIMEOUT(answered(), (round + 1) * kSources, 10000);
    }
    QCOMPARE(capture.countContaining("Received unknown command"), 1);
    const QString logged = capture.messages().constLast().text;
    // Once escaped, the 13 characters in front take 18: CR and LF become two each and ESC four.
    // The cut is made on the escaped text, so kMaxChars - 18 places are left for the x's, while
    // the number in brackets counts the characters received.
    QVERIFY2(logged.endsWith(QStringLiteral("Received unknown command: BAD\\r\\nWORD\\x1b[2J")
                 + QString(LogText::kMaxChars - 18, QLatin1Char('x'))
                 + QStringLiteral("\u2026 (60013 characters)")),
        qPrintable(logged));
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::UnknownCommand));

    // Within the minute the other kinds have a line of their own.
    m_sender.exchange(
        QStringLiteral("127.0.0.1"), port, { "NEED", "NEED", "NEED:a\r\nb\x1b[0m\r\n" });
    // Two requests lacked the parameter and share one line. The third had one and ran; its final
    // CR LF was removed as a line end, and the one inside is escaped in the log.
    QCOMPARE(capture.countContaining("requires parameter"), 1);
    QCOMPARE(
        capture.count(QtDebugMsg, "Executing command NEED with parameter a\\r\\nb\\x1b[0m"), 1);

    // Ends the minute, so the next refusal is logged again and brings the count of those held
    // back.
    now += 60000;
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), port, { "LAST" }),
        QList<QStringList> { QStringList { "UNKNOWN COMMAND" } });
    QCOMPARE(capture.countContaining("Received unknown command"), 2);
    // The first refusal had a line of its own and LAST has this one, so neither is counted: with
    // 320 unknown words before it, the line says 319.
    QCOMPARE(capture.messages().constLast().text,
        QStringLiteral("NetworkCommandServer::handleDatagramNow: Received unknown command: LAST "
                       "(and %1 more like it since the last report)")
            .arg(unknown - 1));
    // A raw line feed would let a datagram start a line of its own in the log, and a raw ESC could
    // steer the terminal that shows it.
    for (const MessageCapture::Message &message : capture.messages())
        QVERIFY2(!message.text.contains(QLatin1Char('\n')) && !message.text.contains(QChar(0x1b)),
            qPrintable(message.text.left(200)));
}

void TestNetworkCommandServer::oversizedDatagramAndReplyGetOneRefusal()
{
    Rig rig;
    rig.server.setMaxDatagramSize(100);
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    // "ECHO:" takes 5 bytes, so 95 more make exactly the limit of 100 and 96 go one over. The
    // limit itself is still accepted.
    const QByteArray fits = "ECHO:" + QByteArray(95, 'a');
    const QByteArray tooLong = "ECHO:" + QByteArray(96, 'a');
    // The oversized datagram goes first, so the answers after it show that the server went on
    // reading.
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), rig.server.boundPort(), { tooLong, fits, "BIG" });
    QCOMPARE(replies.size(), 3);
    QCOMPARE(replies.at(0), QStringList { "ERROR: DATAGRAM TOO LARGE" });
    QCOMPARE(replies.at(1), QStringList { "ran:ECHO|" + QString(95, QLatin1Char('a')) });
    QCOMPARE(replies.at(2), QStringList { "ERROR: REPLY TOO LARGE" });
    // The oversized request did not reach the router. BIG did run, and only its reply was refused,
    // so ECHO and BIG make two.
    QCOMPARE(rig.ran.size(), 2);
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::ReplyTooLarge));
}

void TestNetworkCommandServer::withoutRouterNothingIsAnswered()
{
    NetworkCommandServer server;
    QVERIFY(server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), server.boundPort(), { "ECHO", "" }, 0, 400);
    // Two empty inner lists: without a router there is no refusal either, not even for the empty
    // datagram.
    QCOMPARE(replies, (QList<QStringList> { {}, {} }));
}

// A status request does not wait for the GUI thread (a long paint holds it
// here): the published document answers. While a command runs the request
// still takes the GUI thread's way and is answered "BUSY".
void TestNetworkCommandServer::statusIsAnsweredWhileTheGuiThreadIsHeld()
{
    Rig rig;
    int builds = 0;
    // The builder returns plain numbers, "1" for its first call, so the reply {"published":1} can
    // come only from the publish() call below.
    StatusPublisher publisher([&builds] { return QByteArray::number(++builds); },
        [] { return QByteArray("{\"v1\":true}"); });
    rig.server.setStatusPublisher(&publisher);
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const quint16 port = rig.server.boundPort();
    publisher.publish(StatusPublisher::Status, "{\"published\":1}");

    using Clock = std::chrono::steady_clock;
    QByteArray reply;
    Clock::time_point answeredAt {};
    // The client needs a thread of its own, since this one is held. Its socket is created there as
    // well, and waitForReadyRead() works without an event loop.
    std::thread client([&] {
        QUdpSocket socket;
        socket.bind(QHostAddress::LocalHost, 0);
        socket.writeDatagram("GET STATUS\n", QHostAddress::LocalHost, port);
        if (socket.waitForReadyRead(5000)) {
            reply.resize(int(socket.pendingDatagramSize()));
            socket.readDatagram(reply.data(), reply.size());
            answeredAt = Clock::now();
        }
    });
    // This thread runs no event loop meanwhile, as in a paint.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    const Clock::time_point released = Clock::now();
    // After the join the client's results can be read without a lock, because the thread that
    // wrote them has ended.
    client.join();
    // Checked before the times: without a reply answeredAt would keep its zero value and still lie
    // before the release.
    QCOMPARE(reply, QByteArray("{\"published\":1}"));
    QVERIFY(answeredAt < released);
    // An empty list shows that the document did not come from the router's handler, which would
    // have noted the request.
    QVERIFY(rig.ran.isEmpty());

    // A running command still makes the answer "BUSY", though the publisher
    // keeps the document young meanwhile, as it is asked for.
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), port, { "SLOW", "GET STATUS" }, 150);
    QCOMPARE(replies, (QList<QStringList> { { "ran:SLOW|" }, { "BUSY" } }));
    // The builder was not needed for the first answer; by now the event loop has run and the
    // publisher has called it.
    QVERIFY(builds > 0);
}

void TestNetworkCommandServer::localOnlyBindsLoopbackAndNetworkAnswersOnIpv6Too()
{
    Rig rig;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const quint16 port = rig.server.boundPort();
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), port, { "ECHO" }),
        QList<QStringList> { QStringList { "ran:ECHO|" } });
    // The local mode listens on the IPv4 loopback address alone, so the IPv6 one gets no answer.
    QCOMPARE(m_sender.exchange(QStringLiteral("::1"), port, { "ECHO" }, 0, 400),
        QList<QStringList> { QStringList {} });

    // Starts the running server again on the port it already holds. It has to give up its old
    // socket first, or the search would move on to another port.
    QVERIFY(rig.server.start(port, QStringLiteral("Network")));
    QCOMPARE(rig.server.boundPort(), port);
    QCOMPARE(m_sender.exchange(QStringLiteral("::1"), port, { "ECHO:v6" }),
        QList<QStringList> { QStringList { "ran:ECHO|v6" } });
    // Both address families have to be answered through the one port that was bound.
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), port, { "ECHO:v4" }),
        QList<QStringList> { QStringList { "ran:ECHO|v4" } });
}

void TestNetworkCommandServer::busyPortMovesToTheNextAndRestartLogsTheStop()
{
    Rig rig;
    const int asked = freeUdpPort();
    // hold() names the ports it really took. If the asked one were missing, the search below would
    // have nothing to step over.
    QCOMPARE(m_sender.hold(QStringLiteral("127.0.0.1"), asked, 1), QList<int> { asked });
    MessageCapture capture;
    QVERIFY(rig.server.start(quint16(asked), QStringLiteral("Local only")));
    const quint16 bound = rig.server.boundPort();
    // The search covers the 99 ports above the asked one: for 50000 that is 50001 to 50099.
    QVERIFY(bound > asked && bound <= asked + 99);
    QCOMPARE(capture.count(QtInfoMsg,
                 QStringLiteral("Network command server: port %1 was busy, bound to %2 instead")
                     .arg(asked)
                     .arg(bound)),
        1);
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), bound, { "ECHO" }),
        QList<QStringList> { QStringList { "ran:ECHO|" } });

    // Empties the capture, so that the comparison below sees the messages of the restart alone.
    capture.clear();
    QVERIFY(rig.server.start(bound, QStringLiteral("Local only")));
    QStringList texts;
    for (const MessageCapture::Message &m : capture.messages())
        texts << m.text;
    // The whole list is compared: first the stop, then the start, and no line about a busy port,
    // since the server's own socket was closed before the new bind.
    QCOMPARE(texts,
        (QStringList { "Network command server stopped",
            QStringLiteral("Network command server started on port %1 with mode Local only")
                .arg(bound) }));
    m_sender.release();
    rig.server.stop();
    QCOMPARE(rig.server.boundPort(), quint16(0));
}

void TestNetworkCommandServer::searchNearTheTopTriesUpTo65535AndNamesAskedPlus99()
{
    Rig rig;
    // 65500, so that 36 ports are left up to 65535, and all of them are held below.
    const int asked = 65535 - 35;
    // Ports someone else holds already count as taken as well.
    m_sender.hold(QStringLiteral("127.0.0.1"), asked, 36);
    MessageCapture capture;
    QVERIFY(!rig.server.start(quint16(asked), QStringLiteral("Local only")));
    m_sender.release();
    QCOMPARE(rig.server.boundPort(), quint16(0));
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::NoFreePort));
    // The message names asked + 99, which is 65599 here, although the search itself ends at the
    // last valid port.
    QVERIFY(rig.server.getLastErrorMessage().endsWith(
        QStringLiteral("Failed to bind to any port in range %1..%2").arg(asked).arg(asked + 99)));
    QCOMPARE(capture.count(QtDebugMsg,
                 QStringLiteral("Failed to bind to any port in range %1 to %2")
                     .arg(asked)
                     .arg(asked + 99)),
        1);
}

void TestNetworkCommandServer::invalidModeBindsNothing()
{
    Rig rig;
    const int port = freeUdpPort();
    // The mode is compared with its case: this value differs from the valid one in its first
    // letter alone.
    QVERIFY(!rig.server.start(quint16(port), QStringLiteral("local only")));
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::InvalidAllowFrom));
    QVERIFY(rig.server.getLastErrorMessage().endsWith(
        QLatin1String("Invalid allowFrom value: local only")));
    QCOMPARE(rig.server.boundPort(), quint16(0));
    // Asks the port itself, since a boundPort() of 0 would not show a socket left open.
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), quint16(port), { "ECHO" }, 0, 300),
        QList<QStringList> { QStringList {} });
}

void TestNetworkCommandServer::aFloodingSourceGetsItsBudgetAndOthersTheirAnswers_data()
{
    QTest::addColumn<QString>("allowFrom");
    QTest::newRow("Network") << "Network";
    // Nothing from outside reaches a loopback socket: local tools keep their pace.
    QTest::newRow("Local only") << "Local only";
}

// 1,000 status requests a second from one address (the forged sender) while
// another polls; the budget's clock moves 1 ms a request.
void TestNetworkCommandServer::aFloodingSourceGetsItsBudgetAndOthersTheirAnswers()
{
    QFETCH(QString, allowFrom);
    const bool budgeted = allowFrom == QLatin1String("Network");
    Rig rig;
    // Atomic because the flooding thread moves the clock while the server reads it.
    std::atomic<qint64> now { 0 };
    rig.server.setReplyClock([&now] { return now.load(); });
    MessageCapture log;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), allowFrom));
    const quint16 port = rig.server.boundPort();
    constexpr int kFlood = 1000;
    constexpr int kPolls = 20;

    // Counts the two threads that still run. This thread waits for 0 inside an event loop and
    // joins afterwards; joining at once would block the thread on which the router answers.
    std::atomic<int> running { 2 };
    qint64 floodBytes = 0;
    int floodReplies = 0;
    std::thread flooder([&] {
        QUdpSocket socket;
        socket.bind(QHostAddress::LocalHost, 0);
        // Takes the size first, since reading with a length of 0 discards the datagram. The size
        // is -1 when nothing can be read, and qMax keeps that from lowering the sum.
        const auto drain = [&] {
            while (socket.hasPendingDatagrams()) {
                floodBytes += qMax<qint64>(0, socket.pendingDatagramSize());
                socket.readDatagram(nullptr, 0);
                ++floodReplies;
            }
        };
        for (int i = 0; i < kFlood; ++i) {
            socket.writeDatagram("GET STATUS", QHostAddress::LocalHost, port);
            // The budget sees 1,000 requests in exactly one second, however long the sleeps below
            // really take.
            now.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            socket.waitForReadyRead(0);
            drain();
        }
        // Collects late replies until none has come for half a second, so that the byte count is
        // complete.
        while (socket.waitForReadyRead(500))
            drain();
        --running;
    });
    QList<qint64> latenciesUs;
    std::thread poller([&] {
        QUdpSocket socket;
        // An address of its own, so that the poller is a source apart from the flood on 127.0.0.1.
        socket.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0);
        for (int i = 0; i < kPolls; ++i) {
            const auto sent = std::chrono::steady_clock::now();
            socket.writeDatagram("GET STATUS", QHostAddress::LocalHost, port);
            if (socket.waitForReadyRead(3000)
                && socket.readDatagram(nullptr, 0) >= 0)
                latenciesUs << std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - sent)
                                   .count();
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        --running;
    });
    // The router answers on this thread.
    QTRY_VERIFY_WITH_TIMEOUT(running.load() == 0, 20000);
    flooder.join();
    poller.join();

    // A poll that timed out adds no entry, so the count shows that all 20 were answered.
    QCOMPARE(latenciesUs.size(), kPolls);
    std::sort(latenciesUs.begin(), latenciesUs.end());
    // With 20 values the index is 20 * 99 / 100 = 19, the last one after sorting, so this is the
    // slowest poll.
    const qint64 p99 = latenciesUs.at(qsizetype(kPolls * 99 / 100));
    qInfo().noquote() << allowFrom << "poller p99" << p99 << "us; flood got" << floodReplies
                      << "replies," << floodBytes << "bytes";
    // Loose on purpose: a few milliseconds here; only a stalled answer fails.
    QVERIFY2(p99 < 1000 * 1000, qPrintable(QString::number(p99)));

    // What one source may draw in the run: the burst plus the rate for kFlood ms, which is one
    // second.
    const qint64 budget = ReplyBudget::kBurstBytes + ReplyBudget::kBytesPerSecond * kFlood / 1000;
    if (budgeted) {
        QVERIFY2(floodBytes <= budget, qPrintable(QString::number(floodBytes)));
        // The lower bound keeps a server that drops everything from passing: at least the whole
        // replies that fit into the burst have to arrive.
        QVERIFY(floodReplies >= int(ReplyBudget::kBurstBytes / kStatusBytes));
        QVERIFY(rig.server.droppedReplies() > 0);
        // An upper bound and not an equality, since datagrams that the kernel loses are neither
        // answered nor counted as dropped.
        QVERIFY(rig.server.droppedReplies() + floodReplies <= kFlood);
        QCOMPARE(log.countContaining("replies to 127.0.0.1 exceed"), 1);
        QCOMPARE(log.countContaining("replies to 127.0.0.2"), 0);
    } else {
        // The same flood has to go beyond the budget here, which shows that no limit applies in
        // the local mode.
        QVERIFY2(floodBytes > budget, qPrintable(QString::number(floodBytes)));
        QCOMPARE(rig.server.droppedReplies(), 0);
    }
}

// 1,024 sources (127.0.a.b, all of them loopback) each asking for the status
// 16 times a second. The budget's clock moves one sixteenth of a second once
// every source has had its answer or its drop, so the run is not paced by
// the machine.
void TestNetworkCommandServer::manyForgedSourcesDrawAtMostTheTotal()
{
    Rig rig;
    std::atomic<qint64> now { 0 };
    rig.server.setReplyClock([&now] { return now.load(); });
    MessageCapture log;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Network")));
    const quint16 port = rig.server.boundPort();
    constexpr int kSources = 1024;
    constexpr int kPerSecond = 16;
    // Two seconds: the burst, then one second at the total's rate.
    constexpr int kSeconds = 2;
    // 64 at a time, each batch settled before the next is sent, so the server's socket buffer does
    // not have to hold all 1,024 requests.
    constexpr int kBatch = 64;

    std::atomic<bool> done { false };
    QString failure;
    QList<qint64> bytesPerSecond(kSeconds, 0);
    std::thread forger([&] {
        std::vector<std::unique_ptr<QUdpSocket>> sockets;
        for (int i = 0; i < kSources && failure.isEmpty(); ++i) {
            auto socket = std::make_unique<QUdpSocket>();
            const QHostAddress address(quint32((127u << 24) | (quint32(1 + i / 250) << 8) | quint32(1 + i % 250)));
            if (!socket->bind(address, 0))
                failure = QStringLiteral("cannot bind ") + address.toString();
            sockets.push_back(std::move(socket));
        }
        for (int round = 0; round < kSeconds * kPerSecond && failure.isEmpty(); ++round) {
            // Whole milliseconds: round 1 is at 62 (62.5 cut off), round 16 at 1000.
            now.store(qint64(round) * 1000 / kPerSecond);
            for (int first = 0; first < kSources && failure.isEmpty(); first += kBatch) {
                const qint64 droppedBefore = rig.server.droppedReplies();
                for (int i = first; i < first + kBatch; ++i)
                    sockets[size_t(i)]->writeDatagram("GET STATUS", QHostAddress::LocalHost, port);
                int answered = 0;
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
                // Each request ends as a reply or as a drop, so the batch is settled when both
                // together reach 64. A request lost on the way would leave the sum short, and the
                // deadline turns that into a failure instead of an endless loop.
                while (answered + int(rig.server.droppedReplies() - droppedBefore) < kBatch) {
                    if (std::chrono::steady_clock::now() > deadline) {
                        failure = QStringLiteral("round %1 not answered").arg(round);
                        break;
                    }
                    for (int i = first; i < first + kBatch; ++i) {
                        QUdpSocket &socket = *sockets[size_t(i)];
                        while (socket.hasPendingDatagrams()) {
                            // Rounds 0 to 15 belong to second 0 and rounds 16 to 31 to second 1.
                            // The shares follow the budget's clock, not real time.
                            bytesPerSecond[round / kPerSecond]
                                += qMax<qint64>(0, socket.pendingDatagramSize());
                            socket.readDatagram(nullptr, 0);
                            ++answered;
                        }
                    }
                    std::this_thread::yield();
                }
            }
        }
        done = true;
    });
    // The router answers on this thread.
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 120000);
    // The failure text and the byte counts are plain variables written by the other thread, so
    // they are read only after it has ended.
    forger.join();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const qint64 total = std::accumulate(bytesPerSecond.cbegin(), bytesPerSecond.cend(), qint64(0));
    qInfo() << "1,024 sources drew" << bytesPerSecond << "bytes a second";
    // The ceiling for all sources together: one burst plus the rate for both seconds. The demand
    // is far higher, 1,024 * 16 requests of 1,915 bytes, about 31 MB a second.
    QVERIFY2(total <= ReplyBudget::kTotalBurstBytes + ReplyBudget::kTotalBytesPerSecond * kSeconds,
        qPrintable(QString::number(total)));
    // Starts at second 1 because the burst falls into second 0. After it the rate alone counts,
    // with a margin of less than one reply.
    for (int second = 1; second < kSeconds; ++second)
        QVERIFY2(bytesPerSecond.at(second) < ReplyBudget::kTotalBytesPerSecond + kStatusBytes,
            qPrintable(QString::number(bytesPerSecond.at(second))));
    // The budget must also be used: at least one second at the full rate has to get through, or
    // refusing everybody would pass.
    QVERIFY2(total >= ReplyBudget::kTotalBytesPerSecond * (kSeconds - 1), qPrintable(QString::number(total)));
    QCOMPARE(log.countContaining("replies to all sources together exceed"), 1);
}


void TestNetworkCommandServer::aBurstLeavesThePortAnswering_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("word");
    // Unknown words take the way of the refusals, the status requests that of the published
    // document. The counts rise so that the larger bursts can overfill the socket's buffer.
    QTest::newRow("100 unknown words") << 100 << QByteArray("EVIL");
    QTest::newRow("100 status requests") << 100 << QByteArray("GET STATUS V1");
    QTest::newRow("300 unknown words") << 300 << QByteArray("EVIL");
    QTest::newRow("1000 status requests") << 1000 << QByteArray("GET STATUS V1");
    QTest::newRow("10000 unknown words") << 10000 << QByteArray("EVIL");
}

void TestNetworkCommandServer::aBurstLeavesThePortAnswering()
{
    QFETCH(int, count);
    QFETCH(QByteArray, word);
    Rig rig;
    // The rig does not register this word, which the status rows and the last exchange send.
    rig.router.addCommand(QStringLiteral("GET STATUS V1"), false, false);
    StatusPublisher publisher(
        [] { return QByteArray("{\"status\":1}"); }, [] { return QByteArray("{\"v1\":1}"); });
    rig.server.setStatusPublisher(&publisher);
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const quint16 port = rig.server.boundPort();

    // Back to back from a script, its replies never read.
    QUdpSocket burst;
    QVERIFY(burst.bind(QHostAddress::LocalHost, 0));
    for (int i = 0; i < count; ++i)
        burst.writeDatagram(word, QHostAddress::LocalHost, port);

    // Asked again every 200 ms while this thread runs its event loop, as a
    // poller does: the kernel drops what finds the socket's buffer full.
    QUdpSocket poller;
    // A socket of its own, so that the unread replies to the burst do not mix with the answer
    // looked for.
    QVERIFY(poller.bind(QHostAddress::LocalHost, 0));
    QElapsedTimer clock;
    clock.start();
    QByteArray reply;
    while (reply.isEmpty() && clock.elapsed() < 5000) {
        poller.writeDatagram("ECHO:after", QHostAddress::LocalHost, port);
        // Runs the event loop while waiting, which the router needs in order to answer on this
        // thread.
        QTest::qWait(200);
        while (poller.hasPendingDatagrams() && reply.isEmpty()) {
            const QByteArray got = poller.receiveDatagram().data();
            // Any other reply, such as a "BUSY", is passed over and the question is asked again in
            // the next turn.
            if (got == "ran:ECHO|after")
                reply = got;
        }
    }
    QVERIFY2(!reply.isEmpty(), "no answer within 5 s of the burst");
    // The port goes on answering, not just once.
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), port, { "ECHO:again", "GET STATUS V1" });
    QCOMPARE(replies.size(), 2);
    QCOMPARE(replies.at(0), QStringList { "ran:ECHO|again" });
    // Only the number of replies is checked here, not the text of the document.
    QCOMPARE(replies.at(1).size(), 1);
}

ORVIX_TEST_MAIN(TestNetworkCommandServer)
#include "tst_NetworkCommandServer.moc"
