/*
 * Runs the orvix-client program as a child process and checks its exit code, output, timing and
 * the datagrams it sends. A UDP peer in this process plays the server: its thread records what
 * arrives and answers from a script, while the test thread waits for the client to end. Most tests
 * pair a table of rows with one function that starts a peer, passes its port to the client and
 * compares the results. The exit codes checked are 0 for success, 1 for a failed send or missing
 * reply and 2 for wrong usage.
 */
#include "TestGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

// The command server as far as the client sees it: a UDP socket on a free
// loopback port, run by its own thread (the test thread blocks on the client
// process). Each received datagram is recorded and answered by the script:
// a plain entry from the server's own socket, "other:" from another port on
// the same address, "otheraddr:" from the same port on 127.0.0.2.
class UdpPeer
{
public:
    // An empty script makes a peer that records but does not answer. The thread is started last,
    // once the socket and port it uses are set.
    explicit UdpPeer(QList<QByteArray> script = {})
        : m_script(std::move(script))
    {
        m_fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        // Port 0 lets the system pick a free port, so test programs running side by side do not
        // collide.
        sockaddr_in addr = loopback("127.0.0.1", 0);
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0)
            qFatal("peer: cannot bind");
        // Reads back the port the system chose, which is in network byte order until ntohs
        // converts it.
        socklen_t len = sizeof addr;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    // The thread is joined before the socket is closed, because it may still be polling or sending
    // on it. After this the port is free again, which some tests use to get a port where nobody
    // listens.
    ~UdpPeer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
    }
    quint16 port() const { return m_port; }
    // Counts strays that really went out, so a test can compare it with straysInScript() and
    // notice when one could not be sent.
    int straysSent() const { return m_straysSent; }
    int straysInScript() const
    {
        return int(std::count_if(m_script.cbegin(), m_script.cend(), [](const QByteArray &s) {
            return s.startsWith("other:") || s.startsWith("otheraddr:");
        }));
    }
    // Copies the list under the lock, as the peer's thread may be appending to it.
    QList<QByteArray> received() const
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }

private:
    static sockaddr_in loopback(const char *ip, quint16 port)
    {
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        ::inet_pton(AF_INET, ip, &addr.sin_addr);
        return addr;
    }

    void sendFrom(const char *ip, quint16 port, const QByteArray &payload, const sockaddr_in &to)
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in from = loopback(ip, port);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&from), sizeof from) == 0
            && ::sendto(fd, payload.constData(), payload.size(), 0,
                   reinterpret_cast<const sockaddr *>(&to), sizeof to)
                == payload.size())
            ++m_straysSent;
        else
            qWarning("peer: cannot bind the stray sender on %s", ip);
        if (fd >= 0)
            ::close(fd);
    }

    void run()
    {
        while (!m_stop) {
            pollfd p { m_fd, POLLIN, 0 };
            // The short timeout lets the loop look at m_stop about every 20 ms; a blocking read
            // would keep the destructor waiting for a datagram that may not come.
            if (::poll(&p, 1, 20) <= 0)
                continue;
            // Larger than the biggest UDP payload over IPv4, 65507 bytes, so a received datagram
            // is not cut short.
            char buffer[70000];
            sockaddr_in from {};
            socklen_t len = sizeof from;
            const ssize_t n = ::recvfrom(
                m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &len);
            if (n < 0)
                continue;
            {
                // The lock covers only the append and is released before the replies, so
                // received() does not wait through the pauses below.
                QMutexLocker lock(&m_mutex);
                m_received.append(QByteArray(buffer, n));
            }
            // The whole script is played for each datagram received. With "other:STRAY" and "OK",
            // one command brings a stray first and the real answer about 30 ms later.
            for (const QByteArray &step : std::as_const(m_script)) {
                // The two prefixes cannot be confused: "otheraddr:" has an 'a' where "other:" has
                // its colon. The 6 and 10 cut off below are their lengths.
                if (step.startsWith("other:"))
                    sendFrom("127.0.0.1", 0, step.mid(6), from);
                else if (step.startsWith("otheraddr:"))
                    sendFrom("127.0.0.2", m_port, step.mid(10), from);
                else
                    ::sendto(m_fd, step.constData(), step.size(), 0,
                        reinterpret_cast<const sockaddr *>(&from), len);
                // Keeps the datagrams apart so the client sees each one alone.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        }
    }

    // Const, so both threads can read it without the lock.
    const QList<QByteArray> m_script;
    int m_fd = -1;
    quint16 m_port = 0;
    // Written by the test thread and read by the peer's thread, hence atomic.
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_straysSent { 0 };
    // Started in the constructor body, when the mutex and list declared below it already exist.
    std::thread m_thread;
    mutable QMutex m_mutex;
    QList<QByteArray> m_received;
};

// The defaults describe a client that did not start or did not end in time: exit code -1 and no
// output.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    qint64 elapsedMs = 0;
    qint64 cpuMs = 0; // user + system time of the client, to tell a wait from a spin
};

// Total CPU time of the children that have ended and been waited for, so one run's share is the
// difference between two readings. Seconds and microseconds are added separately: 1.6 s of user
// and 0.5 s of system time give 1 * 1000 + 1100000 / 1000 = 2100 ms.
qint64 childrenCpuMs()
{
    rusage usage {};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// Blocks until the client ends, for at most 5 s to start and 20 s to finish. Results are filled in
// only for a client that ended by itself.
Run runClient(const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These variables can change the format of Qt messages, hide them or make them fatal, which
    // would upset the exact comparisons of the error output.
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("QT_FATAL_CRITICALS"));
    process.setProcessEnvironment(env);
    // Read before the start, because the counter also holds the children of earlier tests.
    const qint64 cpuBefore = childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    process.start(TestGuard::binDir() + QStringLiteral("/orvix-client"), args);
    Run run;
    if (!process.waitForStarted(5000) || !process.waitForFinished(20000)) {
        // The killed client is still waited for, so that it is gone before the process object is
        // destroyed.
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.elapsedMs = clock.elapsed();
    // Valid only after waitForFinished(), as a child still running is not part of the count.
    run.cpuMs = childrenCpuMs() - cpuBefore;
    // After a crash exitCode() has no meaning, so -1 is used, which no test expects.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QStringList withPeer(const UdpPeer &peer, const QStringList &args)
{
    // A generous wait keeps the reply cases steady on a loaded machine; rows
    // that name their own -t override it (the parser keeps the last value).
    return QStringList { QStringLiteral("-p"), QString::number(peer.port()), QStringLiteral("-t"),
        QStringLiteral("5000") }
    + args;
}

// Compared byte for byte with the output of --list, so a change to a command, its order or its
// spacing in the client has to be made here too.
const char *const kListText
    = "Supported commands:\n"
      "  \"CONNECT ALL\"\n"
      "  \"CONNECT STATION:<station name>\"\n"
      "  \"DEC GAIN:<channel> <dB>\"\n"
      "  \"DECK LIVE OFF:<A|B>\"\n"
      "  \"DECK LIVE ON:<A|B>\"\n"
      "  \"DECK REPEAT OFF:<A|B>\"\n"
      "  \"DECK REPEAT ON:<A|B>\"\n"
      "  \"DISCONNECT ALL\"\n"
      "  \"DISCONNECT STATION:<station name>\"\n"
      "  \"GET STATUS\"\n"
      "  \"GET STATUS V1\"\n"
      "  \"INC GAIN:<channel> <dB>\"\n"
      "  \"MUTE INPUT:<input number>\"\n"
      "  \"MUTE MONITOR\"\n"
      "  \"MUTE ORVIX-LINK\"\n"
      "  \"MUTE PLAYER\"\n"
      "  \"MUTE RECORDING\"\n"
      "  \"MUTE STREAM\"\n"
      "  \"MUTE:<channel>\"\n"
      "  \"NEXT CUE:<A|B>\"\n"
      "  \"NEXT TRACK\"\n"
      "  \"PAUSE DECK:<A|B>\"\n"
      "  \"PLAY DECK:<A|B>\"\n"
      "  \"PREV CUE:<A|B>\"\n"
      "  \"QUIT\"\n"
      "  \"SEEK DECK:<A|B> <seconds>\"\n"
      "  \"SET CROSSFADER:<0-100>\"\n"
      "  \"SET DECK VOLUME:<A|B> <0-200>\"\n"
      "  \"SET GAIN:<channel> <dB>\"\n"
      "  \"SET INPUT CROSSFADER:<-100-100>\"\n"
      "  \"SET MONITOR SOURCE:<channel|NONE>\"\n"
      "  \"SET SONG TITLE:<song title>\"\n"
      "  \"SET SOUNDBOARD VOLUME:<0-200>\"\n"
      "  \"SOUNDBOARD LIVE OFF\"\n"
      "  \"SOUNDBOARD LIVE ON\"\n"
      "  \"SPLIT RECORDING\"\n"
      "  \"START RECORDING\"\n"
      "  \"START SHOW\"\n"
      "  \"STOP DECK:<A|B>\"\n"
      "  \"STOP RECORDING\"\n"
      "  \"STOP SHOW\"\n"
      "  \"STOP SOUNDBOARD\"\n"
      "  \"TOGGLE DECK LIVE:<A|B>\"\n"
      "  \"TOGGLE DECK PRE-LISTEN:<A|B>\"\n"
      "  \"TOGGLE MUTE:<channel>\"\n"
      "  \"TOGGLE PAUSE AFTER TRACK\"\n"
      "  \"TOGGLE SOUNDBOARD LIVE\"\n"
      "  \"TOGGLE SOUNDBOARD PRE-LISTEN\"\n"
      "  \"TRIGGER PAD:<bank> <pad>\"\n"
      "  \"UNMUTE INPUT:<input number>\"\n"
      "  \"UNMUTE MONITOR\"\n"
      "  \"UNMUTE ORVIX-LINK\"\n"
      "  \"UNMUTE PLAYER\"\n"
      "  \"UNMUTE RECORDING\"\n"
      "  \"UNMUTE STREAM\"\n"
      "  \"UNMUTE:<channel>\"\n"
      "\n"
      "Supported channels (for SET GAIN / INC GAIN / DEC GAIN):\n"
      "  INPUT1\n"
      "  INPUT2\n"
      "  PLAYER\n"
      "  ORVIX-LINK\n"
      "  STREAM\n"
      "  RECORDING\n"
      "  MONITOR\n"
      "  MASTER\n"
      "\n"
      "MUTE / UNMUTE / TOGGLE MUTE accept the same channels except MASTER.\n"
      "\n"
      "Decks are addressed as A or B. Soundboard pads use bank 1-4 and pad 1-16.\n"
      "SET CROSSFADER takes 0-100 (0 = Deck A, 100 = Deck B).\n"
      "SET INPUT CROSSFADER takes -100 to 100 (-100 = Input 1, 100 = Input 2).\n"
      "SET MONITOR SOURCE takes a channel except MONITOR and MASTER, or NONE.\n"
      "SEEK DECK takes a position in seconds, SET DECK VOLUME and SET SOUNDBOARD VOLUME take 0-200 "
      "(100 = 0 dB).\n";

// Compact and with "name" before "listeners", so the expected output shows both the indentation
// and the key order.
const QByteArray kStatusJson = R"({"live":true,"stations":[{"name":"A","listeners":3}]})";
// Keys come out sorted, as QJsonObject keeps them, so "listeners" precedes "name". The indented
// JSON ends with a newline of its own and the client adds one to each reply, which makes the empty
// last line.
const QByteArray kStatusIndented = "{\n"
                                   "    \"live\": true,\n"
                                   "    \"stations\": [\n"
                                   "        {\n"
                                   "            \"listeners\": 3,\n"
                                   "            \"name\": \"A\"\n"
                                   "        }\n"
                                   "    ]\n"
                                   "}\n"
                                   "\n";

} // namespace

// Runs the real program against a UDP peer in this process.
class TestOrvixClient : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the function with the _data suffix first and then runs its partner once for
    // each row.
    void sendsOneDatagramAndPrintsReply_data();
    void sendsOneDatagramAndPrintsReply();
    void noReplyFailsAtDeadline_data();
    void noReplyFailsAtDeadline();
    void noWaitSendsAndEndsQuietly_data();
    void noWaitSendsAndEndsQuietly();
    void badOptionValuesAreUsageErrors_data();
    void badOptionValuesAreUsageErrors();
    void missingCommandExitsWithUsageCode_data();
    void missingCommandExitsWithUsageCode();
    void listWinsOverEverythingElse_data();
    void listWinsOverEverythingElse();
    void sendFailuresAreReported_data();
    void sendFailuresAreReported();
    void identityAndHelp();
    void linksOnlyQtCoreAndNetwork();
};

// The columns are the client's arguments, the peer's script, the exact datagram expected and the
// exact output expected.
void TestOrvixClient::sendsOneDatagramAndPrintsReply_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<QByteArray>>("script");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QByteArray>("out");

    const auto ok = QList<QByteArray> { "OK" };
    QTest::newRow("word alone") << QStringList { "CONNECT ALL" } << ok << QByteArray("CONNECT ALL")
                                << QByteArray("OK\n");
    QTest::newRow("BUSY printed as any reply")
        << QStringList { "NEXT TRACK" } << QList<QByteArray> { "BUSY" } << QByteArray("NEXT TRACK")
        << QByteArray("BUSY\n");
    QTest::newRow("error reply printed as any reply")
        << QStringList { "CONNECT STATION:Nope" } << QList<QByteArray> { "ERROR: no such station" }
        << QByteArray("CONNECT STATION:Nope") << QByteArray("ERROR: no such station\n");
    // Without a parameter the separator is dropped too, so "CMD:" goes out as "CMD".
    QTest::newRow("colon with nothing after sends the word alone")
        << QStringList { "CMD:" } << ok << QByteArray("CMD") << QByteArray("OK\n");
    // With no word in front of it, the colon does not act as a separator.
    QTest::newRow("colon first is part of the word")
        << QStringList { ":X" } << ok << QByteArray(":X") << QByteArray("OK\n");
    // Both halves are trimmed on their own and joined again with a bare colon; the blank inside
    // "SET GAIN" stays.
    QTest::newRow("blanks around word, colon and parameter trimmed")
        << QStringList { " SET GAIN : INPUT1 -3 " } << ok << QByteArray("SET GAIN:INPUT1 -3")
        << QByteArray("OK\n");
    // Only the first colon separates. The later one and the two blanks after it belong to the
    // title, while the trailing tab is trimmed.
    QTest::newRow("inner blanks and later colons kept")
        << QStringList { "SET SONG TITLE:  Live:  Act 1\t" } << ok
        << QByteArray("SET SONG TITLE:Live:  Act 1") << QByteArray("OK\n");
    QTest::newRow("UTF-8 both ways")
        << QStringList { QString::fromUtf8("SET SONG TITLE:Björk – Jóga") }
        << QList<QByteArray> { QString::fromUtf8("OK ✓").toUtf8() }
        << QString::fromUtf8("SET SONG TITLE:Björk – Jóga").toUtf8()
        << QString::fromUtf8("OK ✓\n").toUtf8();
    QTest::newRow("only the first positional argument") << QStringList { "NEXT TRACK",
        "QUIT" } << ok << QByteArray("NEXT TRACK") << QByteArray("OK\n");
    // An empty script entry is sent as a datagram of zero bytes, which UDP allows. The client has
    // to take it as an answer and print just the newline.
    QTest::newRow("empty reply datagram is a reply")
        << QStringList { "QUIT" } << QList<QByteArray> { "" } << QByteArray("QUIT")
        << QByteArray("\n");
    QTest::newRow("status JSON re-indented")
        << QStringList { "GET STATUS" } << QList<QByteArray> { kStatusJson }
        << QByteArray("GET STATUS") << kStatusIndented;
    QTest::newRow("status v1 JSON re-indented")
        << QStringList { "GET STATUS V1" } << QList<QByteArray> { kStatusJson }
        << QByteArray("GET STATUS V1") << kStatusIndented;
    // The client matches the status command by exact case: typed in lower case, the same JSON
    // comes back unindented.
    QTest::newRow("lower-case status sent as typed, reply kept as text")
        << QStringList { "get status" } << QList<QByteArray> { kStatusJson }
        << QByteArray("get status") << kStatusJson + "\n";
    // Output falls back to the plain text when the reply cannot be parsed, so a refusal is still
    // shown.
    QTest::newRow("status reply that is not JSON printed as it came")
        << QStringList { "GET STATUS" } << QList<QByteArray> { "BUSY" } << QByteArray("GET STATUS")
        << QByteArray("BUSY\n");
    QTest::newRow("host name looked up") << QStringList { "-H", "localhost", "QUIT" } << ok
                                         << QByteArray("QUIT") << QByteArray("OK\n");
    QTest::newRow("long option names")
        << QStringList { "--host", "127.0.0.1", "--timeout", "4000", "QUIT" } << ok
        << QByteArray("QUIT") << QByteArray("OK\n");
    // The stray is sent before the real answer, so a client that took the first datagram from
    // anywhere would print STRAY.
    QTest::newRow("stray datagram from another port ignored")
        << QStringList { "QUIT" } << QList<QByteArray> { "other:STRAY", "OK" } << QByteArray("QUIT")
        << QByteArray("OK\n");
    // Here the sender's port is right and only the address differs, so a check of the port alone
    // would not be enough.
    QTest::newRow("stray datagram from another address ignored")
        << QStringList { "QUIT" } << QList<QByteArray> { "otheraddr:STRAY", "OK" }
        << QByteArray("QUIT") << QByteArray("OK\n");
}

void TestOrvixClient::sendsOneDatagramAndPrintsReply()
{
    QFETCH(QStringList, args);
    QFETCH(QList<QByteArray>, script);
    QFETCH(QByteArray, sent);
    QFETCH(QByteArray, out);

    UdpPeer peer(script);
    const Run run = runClient(withPeer(peer, args));
    // Compared first, so that a failing run shows the client's own message.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 0);
    // Comparing the whole list also proves that the command was sent once and not repeated.
    QCOMPARE(peer.received(), QList<QByteArray> { sent });
    // Without this a stray row would pass even if the stray had never been sent.
    QCOMPARE(peer.straysSent(), peer.straysInScript());
}

// A false "listening" closes the peer's port before the client starts. The deadline is in
// milliseconds and must match the -t in the same row.
void TestOrvixClient::noReplyFailsAtDeadline_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QList<QByteArray>>("script");
    QTest::addColumn<int>("deadlineMs");
    QTest::addColumn<bool>("listening");

    // No -t: the default wait of one second.
    QTest::newRow("silent peer, default wait")
        << QStringList {} << QList<QByteArray> {} << 1000 << true;
    // The text would be a good answer, so only its sender can make the client refuse it.
    QTest::newRow("answer only from another port")
        << QStringList { "-t", "400" } << QList<QByteArray> { "other:OK" } << 400 << true;
    QTest::newRow("answer only from another address")
        << QStringList { "-t", "400" } << QList<QByteArray> { "otheraddr:OK" } << 400 << true;
    // "Port unreachable" coming back must neither end the wait early nor spin.
    QTest::newRow("nobody listening")
        << QStringList { "-t", "400" } << QList<QByteArray> {} << 400 << false;
}

void TestOrvixClient::noReplyFailsAtDeadline()
{
    QFETCH(QStringList, args);
    QFETCH(QList<QByteArray>, script);
    QFETCH(int, deadlineMs);
    QFETCH(bool, listening);

    auto peer = std::make_unique<UdpPeer>(script);
    const quint16 port = peer->port();
    // Destroying the peer closes the port just read, leaving a number where nobody listens.
    if (!listening)
        peer.reset();
    // Built without withPeer(), whose -t 5000 would hide the client's default wait.
    const Run run = runClient(
        QStringList { "-p", QString::number(port) } + args + QStringList { "GET STATUS" });
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray("Send failed or no reply within timeout.\n"));
    // For a 400 ms deadline the run must take at least 400 and less than 4400 ms, and use less
    // than 200 ms of CPU. The wide upper bound allows for a loaded machine, while the CPU limit
    // catches a client that loops instead of sleeping.
    QVERIFY2(run.elapsedMs >= deadlineMs, QByteArray::number(run.elapsedMs));
    QVERIFY2(run.elapsedMs < deadlineMs + 4000, QByteArray::number(run.elapsedMs));
    QVERIFY2(run.cpuMs < deadlineMs / 2, QByteArray::number(run.cpuMs));
    // With nobody listening the peer has already been destroyed and there is nothing to ask.
    if (listening) {
        QCOMPARE(peer->received(), QList<QByteArray> { "GET STATUS" });
        QCOMPARE(peer->straysSent(), peer->straysInScript());
    }
}

// Zero and negative values both mean that no reply is awaited.
void TestOrvixClient::noWaitSendsAndEndsQuietly_data()
{
    QTest::addColumn<QString>("timeout");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-5";
}

void TestOrvixClient::noWaitSendsAndEndsQuietly()
{
    QFETCH(QString, timeout);

    {
        // The peer does answer, so the empty output below shows that the client did not wait for
        // the reply.
        UdpPeer peer({ "OK" });
        const Run run = runClient({ "-p", QString::number(peer.port()), "-t", timeout, "QUIT" });
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray());
        // The client can end before the peer's thread has read the datagram, hence the retry.
        // Tests that wait for a reply need none, since the peer records a datagram before
        // answering it.
        QTRY_COMPARE(peer.received(), QList<QByteArray> { "QUIT" });
    }

    // Nobody listening changes nothing: no reply is awaited.
    quint16 closedPort = 0;
    {
        // Lives only for this block, so its port is closed again when the client runs.
        UdpPeer gone;
        closedPort = gone.port();
    }
    const Run run = runClient({ "-p", QString::number(closedPort), "-t", timeout, "QUIT" });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
}

// The second column is the rejected value in quotes, which the error message has to repeat.
void TestOrvixClient::badOptionValuesAreUsageErrors_data()
{
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<QByteArray>("mentions");

    QTest::newRow("timeout not a number") << QStringList { "-t", "abc" } << QByteArray("\"abc\"");
    // 99999999999 is above 2147483647, the largest 32-bit int, so it must be refused and not
    // wrapped round.
    QTest::newRow("timeout beyond int")
        << QStringList { "--timeout", "99999999999" } << QByteArray("\"99999999999\"");
    QTest::newRow("timeout with unit") << QStringList { "-t", "500ms" } << QByteArray("\"500ms\"");
    // The largest port is 65535. Cut to 16 bits, 70000 would silently become 4464.
    QTest::newRow("port beyond 16 bits")
        << QStringList { "-p", "70000" } << QByteArray("\"70000\"");
    QTest::newRow("port not a number")
        << QStringList { "--port", "http" } << QByteArray("\"http\"");
    QTest::newRow("port zero") << QStringList { "-p", "0" } << QByteArray("\"0\"");
    QTest::newRow("port negative") << QStringList { "-p", "-1" } << QByteArray("\"-1\"");
    QTest::newRow("port empty") << QStringList { "-p", "" } << QByteArray("\"\"");
}

void TestOrvixClient::badOptionValuesAreUsageErrors()
{
    QFETCH(QStringList, option);
    QFETCH(QByteArray, mentions);

    UdpPeer peer({ "OK" });
    // The peer's port comes first so a bad -p row overrides it.
    const Run run = runClient(
        QStringList { "-p", QString::number(peer.port()) } + option + QStringList { "QUIT" });
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    // Only the program's prefix and the quoted value are fixed; the rest of the wording may
    // change.
    QVERIFY2(run.err.startsWith("ORVIX-client: ") && run.err.contains(mentions), run.err);
    // Gives a datagram sent by mistake time to arrive, as the peer's thread works on its own;
    // checking at once could miss it.
    QTest::qWait(100);
    QCOMPARE(peer.received(), QList<QByteArray> {});
}

// An argument made only of blanks counts as no command, just like an empty one.
void TestOrvixClient::missingCommandExitsWithUsageCode_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no argument") << QStringList {};
    QTest::newRow("options only") << QStringList { "-t", "0", "-H", "127.0.0.1" };
    QTest::newRow("blank argument") << QStringList { "  \t " };
    QTest::newRow("empty argument") << QStringList { "" };
}

// Even with a valid port and a peer ready to answer, nothing may be sent and the usage hint must
// go to the error output.
void TestOrvixClient::missingCommandExitsWithUsageCode()
{
    QFETCH(QStringList, args);

    UdpPeer peer({ "OK" });
    const Run run = runClient(QStringList { "-p", QString::number(peer.port()) } + args);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err,
        QByteArray("No command provided.\n"
                   "Use --list to see supported commands.\n"
                   "Example:  \"CONNECT STATION:station name\"\n"));
    QTest::qWait(100);
    QCOMPARE(peer.received(), QList<QByteArray> {});
}

void TestOrvixClient::listWinsOverEverythingElse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("list alone") << QStringList { "--list" };
    QTest::newRow("list and a command") << QStringList { "QUIT", "-l" };
    // These values give a usage error on their own, so the list has to be handled before the
    // options are checked.
    QTest::newRow("list and bad values")
        << QStringList { "-l", "-t", "abc", "-p", "70000", "QUIT" };
}

void TestOrvixClient::listWinsOverEverythingElse()
{
    QFETCH(QStringList, args);

    UdpPeer peer({ "OK" });
    const Run run = runClient(QStringList { "-p", QString::number(peer.port()) } + args);
    // The list is a successful result: it goes to standard output with code 0, and the command
    // beside it is not sent.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray(kListText));
    QTest::qWait(100);
    QCOMPARE(peer.received(), QList<QByteArray> {});
}

void TestOrvixClient::sendFailuresAreReported_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("lastLine");

    // Larger than any UDP datagram can be, so it cannot go out whole.
    const QString huge = QStringLiteral("SET SONG TITLE:") + QString(70000, QLatin1Char('x'));
    // The text is 15 + 70000 = 70015 bytes, above the limit of 65507. With no wait the message
    // speaks only of the send, since a missing reply is not a possible cause.
    QTest::newRow("oversized, no wait")
        << QStringList { "-t", "0", huge } << QByteArray("Send failed.\n");
    QTest::newRow("oversized, waiting")
        << QStringList { huge } << QByteArray("Send failed or no reply within timeout.\n");
    // An empty host is a failed send with code 1, not a usage error with code 2.
    QTest::newRow("empty host") << QStringList { "-H", "", "QUIT" }
                                << QByteArray("Send failed or no reply within timeout.\n");
    QTest::newRow("empty host, no wait")
        << QStringList { "-H", "", "-t", "0", "QUIT" } << QByteArray("Send failed.\n");
}

void TestOrvixClient::sendFailuresAreReported()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, lastLine);

    UdpPeer peer({ "OK" });
    const Run run = runClient(QStringList { "-p", QString::number(peer.port()) } + args);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    // Only the end is compared, so the client may print further details before this line.
    QVERIFY2(run.err.endsWith(lastLine), run.err);
    // A failed send ends at once; there is nothing to wait for.
    QVERIFY2(run.elapsedMs < 900, QByteArray::number(run.elapsedMs));
    QCOMPARE(peer.received(), QList<QByteArray> {});
}

void TestOrvixClient::identityAndHelp()
{
    // Needs no peer, as the client prints and ends without sending.
    const Run version = runClient({ "--version" });
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("ORVIX-client 1.5.0\n"));

    const Run help = runClient({ "--help" });
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    // The pattern is anchored to the start of the text, so the usage line must come first. The \S*
    // admits a path in front of the program name.
    QVERIFY2(text.contains(QRegularExpression("^Usage: \\S*orvix-client \\[options\\] <CMD:PARAM>\n"
                                              "Sends UDP commands to ORVIX\n")),
        help.out);
    // Looks for fragments only, leaving the column widths and line breaks of the help text free.
    for (const char *line : { "-H, --host <host>", "Destination host/IP (default: 127.0.0.1).",
             "-p, --port <port>", "Destination UDP port (default: 4128).", "-t, --timeout <ms>",
             "-l, --list", "List supported commands and exit", "\"CMD\" or \"CMD:PARAM\"" })
        QVERIFY2(text.contains(QLatin1String(line)), line);
}

// Reads the libraries named in the program's dynamic section, so a GUI dependency slipping into
// the command line client fails the test. Only direct dependencies are listed there, not those of
// the libraries themselves.
void TestOrvixClient::linksOnlyQtCoreAndNetwork()
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"),
        { QStringLiteral("-d"), TestGuard::binDir() + QStringLiteral("/orvix-client") });
    QVERIFY(readelf.waitForFinished(10000));
    QCOMPARE(readelf.exitCode(), 0);
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());

    QSet<QString> qtLibraries;
    // Captures the name between the brackets: "(NEEDED) Shared library: [libQt6Core.so.6]" gives
    // "libQt6Core.so.6".
    const QRegularExpression needed(
        QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]"));
    for (auto it = needed.globalMatch(dynamic); it.hasNext();) {
        const QString library = it.next().captured(1);
        // Other libraries, such as the C runtime, are ignored. Cutting at the first dot turns
        // "libQt6Core.so.6" into "libQt6Core", so the version suffix does not matter.
        if (library.startsWith(QLatin1String("libQt")))
            qtLibraries.insert(library.section(QLatin1Char('.'), 0, 0));
    }
    // Equality of the sets fails for an extra Qt library as well as for a missing one, whatever
    // order readelf prints them in.
    QCOMPARE(qtLibraries, (QSet<QString> { "libQt6Core", "libQt6Network" }));
}

ORVIX_TEST_MAIN_APP(TestOrvixClient, QCoreApplication)
#include "tst_OrvixClient.moc"
