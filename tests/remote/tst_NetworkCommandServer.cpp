// The UDP command server over real loopback datagrams: the wire format, one
// reply for every datagram, the refusals that go on reading, the busy answer
// from inside a running command, the size caps and the port search.

#include "remote/CommandRouter.h"
#include "remote/NetworkCommandServer.h"
#include "remote/StatusPublisher.h"

#include "MessageCapture.h"
#include "TestGuard.h"
#include "UdpCommandSender.h"

#include <QEventLoop>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

#include <chrono>
#include <thread>

namespace {

// The dispatcher's stand-in: "ECHO" answers its parameter, "SLOW" answers
// after a nested event loop, "SILENT" does not answer, "BIG" answers more
// than one datagram holds.
struct Rig
{
    CommandRouter router;
    NetworkCommandServer server;
    QStringList ran;

    Rig()
    {
        router.addCommand(QStringLiteral("ECHO"), false, false);
        router.addCommand(QStringLiteral("NEED"), true, false);
        router.addCommand(QStringLiteral("WEB"), false, true);
        router.addCommand(QStringLiteral("SLOW"), false, false);
        router.addCommand(QStringLiteral("SILENT"), false, false);
        router.addCommand(QStringLiteral("BIG"), false, false);
        router.addCommand(QStringLiteral("GET STATUS"), false, false);
        QObject::connect(&router, &CommandRouter::executeCommandSignal,
            [this](const QString &cmd, const QString &param) {
                ran << cmd + QLatin1Char('|') + param;
                if (cmd == QLatin1String("SILENT"))
                    return;
                if (cmd == QLatin1String("SLOW")) {
                    QEventLoop loop;
                    QTimer::singleShot(600, &loop, &QEventLoop::quit);
                    loop.exec();
                }
                if (cmd == QLatin1String("BIG")) {
                    router.commandResponseSlot(QString(70000, QLatin1Char('x')));
                    return;
                }
                router.commandResponseSlot(QStringLiteral("ran:") + cmd + QLatin1Char('|') + param);
            });
        server.setCommandRouter(&router);
    }
};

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
    void initTestCase();
    void requestIsSplitAtTheFirstColonWithLineEndsRemoved_data();
    void requestIsSplitAtTheFirstColonWithLineEndsRemoved();
    void everyDatagramGetsExactlyItsOneReply_data();
    void everyDatagramGetsExactlyItsOneReply();
    void datagramsQueuedBehindARefusalAreAllAnsweredInOrder();
    void datagramReadWhileACommandRunsIsBusy();
    void refusalsStoreTheirErrorWithANonZeroCode();
    void oversizedDatagramAndReplyGetOneRefusal();
    void withoutRouterNothingIsAnswered();
    void statusIsAnsweredWhileTheGuiThreadIsHeld();
    void localOnlyBindsLoopbackAndNetworkAnswersOnIpv6Too();
    void busyPortMovesToTheNextAndRestartLogsTheStop();
    void searchNearTheTopTriesUpTo65535AndNamesAskedPlus99();
    void invalidModeBindsNothing();

private:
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
    QTest::newRow("LF CR LF") << QByteArray("GET STATUS\n\r\n") << "GET STATUS"
                              << "";
    QTest::newRow("lone CR") << QByteArray("GET STATUS\r") << "GET STATUS"
                             << "";
    QTest::newRow("two colons") << QByteArray("SET GAIN:a:b\r\n") << "SET GAIN"
                                << "a:b";
    QTest::newRow("colon and nothing") << QByteArray("NEED:") << "NEED"
                                       << "";
    QTest::newRow("blanks kept") << QByteArray(" MUTE : x ") << " MUTE "
                                 << " x ";
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
    QTest::newRow("lone colon") << QByteArray(":") << ""
                                << "";
    QTest::newRow("line break inside stays") << QByteArray("A:b\nc\n") << "A"
                                             << "b\nc";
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
    QTest::newRow("parameter sent to a word that needs none")
        << QByteArray("ECHO:x:y") << "ran:ECHO|x:y";
    QTest::newRow("needed parameter") << QByteArray("NEED:v") << "ran:NEED|v";
    QTest::newRow("missing parameter") << QByteArray("NEED") << "MISSING PARAMETER";
    QTest::newRow("empty parameter") << QByteArray("NEED:") << "MISSING PARAMETER";
    QTest::newRow("web remote only") << QByteArray("WEB") << "UNKNOWN COMMAND";
    QTest::newRow("unregistered") << QByteArray("NOPE") << "UNKNOWN COMMAND";
    QTest::newRow("lower case") << QByteArray("get status") << "UNKNOWN COMMAND";
    QTest::newRow("leading blank") << QByteArray(" GET STATUS") << "UNKNOWN COMMAND";
    QTest::newRow("trailing blank") << QByteArray("GET STATUS ") << "UNKNOWN COMMAND";
    QTest::newRow("empty") << QByteArray() << "UNKNOWN COMMAND";
    QTest::newRow("lone colon") << QByteArray(":") << "UNKNOWN COMMAND";
    QTest::newRow("silent handler") << QByteArray("SILENT") << "ERROR: NO RESPONSE";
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
    QCOMPARE(rig.ran, (QStringList { "ECHO|1", "ECHO|2" }));
}

void TestNetworkCommandServer::datagramReadWhileACommandRunsIsBusy()
{
    Rig rig;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    // The second and third arrive while the first runs its nested event loop.
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), rig.server.boundPort(), { "SLOW", "ECHO", "NOPE" }, 150);
    QCOMPARE(replies, (QList<QStringList> { { "ran:SLOW|" }, { "BUSY" }, { "BUSY" } }));
    QCOMPARE(rig.ran, QStringList { "SLOW|" });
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
    QVERIFY(rig.server.getLastErrorMessage().endsWith(QLatin1String("Received unknown command: ")));
    m_sender.exchange(host, rig.server.boundPort(), { "NEED" });
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::MissingParameter));
    QVERIFY(rig.server.getLastErrorMessage().endsWith(
        QLatin1String("Command NEED requires parameter, but no parameter was supplied")));
    // What runs is logged first, by registration, except the status words.
    m_sender.exchange(host, rig.server.boundPort(), { "NEED:v", "ECHO:ignored", "GET STATUS" });
    QCOMPARE(capture.count(QtDebugMsg, "Executing command NEED with parameter v"), 1);
    QCOMPARE(capture.count(QtDebugMsg, "Executing command ECHO"), 1);
    QCOMPARE(capture.countContaining("Executing command GET STATUS"), 0);
}

void TestNetworkCommandServer::oversizedDatagramAndReplyGetOneRefusal()
{
    Rig rig;
    rig.server.setMaxDatagramSize(100);
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const QByteArray fits = "ECHO:" + QByteArray(95, 'a');
    const QByteArray tooLong = "ECHO:" + QByteArray(96, 'a');
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), rig.server.boundPort(), { tooLong, fits, "BIG" });
    QCOMPARE(replies.size(), 3);
    QCOMPARE(replies.at(0), QStringList { "ERROR: DATAGRAM TOO LARGE" });
    QCOMPARE(replies.at(1), QStringList { "ran:ECHO|" + QString(95, QLatin1Char('a')) });
    QCOMPARE(replies.at(2), QStringList { "ERROR: REPLY TOO LARGE" });
    QCOMPARE(rig.ran.size(), 2);
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::ReplyTooLarge));
}

void TestNetworkCommandServer::withoutRouterNothingIsAnswered()
{
    NetworkCommandServer server;
    QVERIFY(server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), server.boundPort(), { "ECHO", "" }, 0, 400);
    QCOMPARE(replies, (QList<QStringList> { {}, {} }));
}

// A status request does not wait for the GUI thread (a long paint holds it
// here): the published document answers. While a command runs the request
// still takes the GUI thread's way and is answered "BUSY".
void TestNetworkCommandServer::statusIsAnsweredWhileTheGuiThreadIsHeld()
{
    Rig rig;
    int builds = 0;
    StatusPublisher publisher([&builds] { return QByteArray::number(++builds); },
        [] { return QByteArray("{\"v1\":true}"); });
    rig.server.setStatusPublisher(&publisher);
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const quint16 port = rig.server.boundPort();
    publisher.publish(StatusPublisher::Status, "{\"published\":1}");

    using Clock = std::chrono::steady_clock;
    QByteArray reply;
    Clock::time_point answeredAt {};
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
    client.join();
    QCOMPARE(reply, QByteArray("{\"published\":1}"));
    QVERIFY(answeredAt < released);
    QVERIFY(rig.ran.isEmpty());

    // A running command still makes the answer "BUSY", though the publisher
    // keeps the document young meanwhile, as it is asked for.
    const QList<QStringList> replies = m_sender.exchange(
        QStringLiteral("127.0.0.1"), port, { "SLOW", "GET STATUS" }, 150);
    QCOMPARE(replies, (QList<QStringList> { { "ran:SLOW|" }, { "BUSY" } }));
    QVERIFY(builds > 0);
}

void TestNetworkCommandServer::localOnlyBindsLoopbackAndNetworkAnswersOnIpv6Too()
{
    Rig rig;
    QVERIFY(rig.server.start(quint16(freeUdpPort()), QStringLiteral("Local only")));
    const quint16 port = rig.server.boundPort();
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), port, { "ECHO" }),
        QList<QStringList> { QStringList { "ran:ECHO|" } });
    QCOMPARE(m_sender.exchange(QStringLiteral("::1"), port, { "ECHO" }, 0, 400),
        QList<QStringList> { QStringList {} });

    QVERIFY(rig.server.start(port, QStringLiteral("Network")));
    QCOMPARE(rig.server.boundPort(), port);
    QCOMPARE(m_sender.exchange(QStringLiteral("::1"), port, { "ECHO:v6" }),
        QList<QStringList> { QStringList { "ran:ECHO|v6" } });
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), port, { "ECHO:v4" }),
        QList<QStringList> { QStringList { "ran:ECHO|v4" } });
}

void TestNetworkCommandServer::busyPortMovesToTheNextAndRestartLogsTheStop()
{
    Rig rig;
    const int asked = freeUdpPort();
    QCOMPARE(m_sender.hold(QStringLiteral("127.0.0.1"), asked, 1), QList<int> { asked });
    MessageCapture capture;
    QVERIFY(rig.server.start(quint16(asked), QStringLiteral("Local only")));
    const quint16 bound = rig.server.boundPort();
    QVERIFY(bound > asked && bound <= asked + 99);
    QCOMPARE(capture.count(QtInfoMsg,
                 QStringLiteral("Network command server: port %1 was busy, bound to %2 instead")
                     .arg(asked)
                     .arg(bound)),
        1);
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), bound, { "ECHO" }),
        QList<QStringList> { QStringList { "ran:ECHO|" } });

    capture.clear();
    QVERIFY(rig.server.start(bound, QStringLiteral("Local only")));
    QStringList texts;
    for (const MessageCapture::Message &m : capture.messages())
        texts << m.text;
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
    const int asked = 65535 - 35;
    // Ports someone else holds already count as taken as well.
    m_sender.hold(QStringLiteral("127.0.0.1"), asked, 36);
    MessageCapture capture;
    QVERIFY(!rig.server.start(quint16(asked), QStringLiteral("Local only")));
    m_sender.release();
    QCOMPARE(rig.server.boundPort(), quint16(0));
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::NoFreePort));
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
    QVERIFY(!rig.server.start(quint16(port), QStringLiteral("local only")));
    QCOMPARE(rig.server.getLastErrorCode(), int(NetworkCommandServer::InvalidAllowFrom));
    QVERIFY(rig.server.getLastErrorMessage().endsWith(
        QLatin1String("Invalid allowFrom value: local only")));
    QCOMPARE(rig.server.boundPort(), quint16(0));
    QCOMPARE(m_sender.exchange(QStringLiteral("127.0.0.1"), quint16(port), { "ECHO" }, 0, 300),
        QList<QStringList> { QStringList {} });
}

ORVIX_TEST_MAIN(TestNetworkCommandServer)
#include "tst_NetworkCommandServer.moc"
