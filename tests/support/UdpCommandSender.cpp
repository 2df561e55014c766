/*
 * Drives a Python script that sends UDP datagrams from a process of its own. Each method here
 * sends one JSON command and waits for the one event that answers it, and the script works through
 * its commands strictly in turn. Sockets taken by hold() stay bound in the script until release(),
 * across any commands in between.
 */
#include "UdpCommandSender.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The script reads one JSON command per line on stdin, answers with one JSON line on stdout and
// flushes it at once, since the caller waits for it. An exchange gives each datagram its own
// socket, so replies can be told apart by sender. It ends at waitMs, or 150 ms after every socket
// has had a reply, which leaves time for surplus ones: if all have answered after 40 ms, it ends
// at about 190 ms.
const char *const kScript = R"PY(
import json, random, select, socket, sys, time

def out(obj):
    sys.stdout.write(json.dumps(obj) + "\n")
    sys.stdout.flush()

def family(host):
    return socket.AF_INET6 if ":" in host else socket.AF_INET

anchor = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
anchor.bind(("127.0.0.1", 0))
out({"ev": "listening", "port": anchor.getsockname()[1]})
held = []

for line in sys.stdin:
    cmd = json.loads(line)
    op = cmd["op"]
    if op == "exchange":
        host, port = cmd["host"], cmd["port"]
        socks = []
        for h in cmd["datagrams"]:
            s = socket.socket(family(host), socket.SOCK_DGRAM)
            s.bind((host, 0))
            socks.append(s)
        for s, h in zip(socks, cmd["datagrams"]):
            s.sendto(bytes.fromhex(h), (host, port))
            if cmd["gapMs"] > 0:
                time.sleep(cmd["gapMs"] / 1000.0)
        replies = [[] for _ in socks]
        deadline = time.time() + cmd["waitMs"] / 1000.0
        settle = None
        while True:
            now = time.time()
            end = deadline if settle is None else min(deadline, settle)
            if now >= end:
                break
            ready, _, _ = select.select(socks, [], [], end - now)
            for s in ready:
                replies[socks.index(s)].append(s.recv(70000).decode("utf-8", "replace"))
            if settle is None and all(replies):
                settle = time.time() + 0.15
        for s in socks:
            s.close()
        out({"ev": "replies", "replies": replies})
    elif op == "random":
        host, port = cmd["host"], cmd["port"]
        rng = random.Random(cmd["seed"])
        s = socket.socket(family(host), socket.SOCK_DGRAM)
        s.bind((host, 0))
        alphabet = b"ABCDEFGHIJKLMNOPQRSTUVWXYZ :\r\n0123456789-abc\xff\xfe\xc3"
        got = missing = extra = 0
        for i in range(cmd["count"]):
            n = rng.randint(0, 120)
            if rng.random() < 0.5:
                data = bytes(rng.choice(alphabet) for _ in range(n))
            else:
                data = bytes(rng.getrandbits(8) for _ in range(n))
            s.sendto(data, (host, port))
            ready, _, _ = select.select([s], [], [], 2.0)
            if not ready:
                missing += 1
                continue
            s.recv(70000)
            got += 1
        while True:
            ready, _, _ = select.select([s], [], [], 0.2)
            if not ready:
                break
            s.recv(70000)
            extra += 1
        s.close()
        out({"ev": "random", "replies": got, "missing": missing, "extra": extra})
    elif op == "hold":
        ports = []
        for p in range(cmd["first"], cmd["first"] + cmd["count"]):
            s = socket.socket(family(cmd["host"]), socket.SOCK_DGRAM)
            try:
                s.bind((cmd["host"], p))
                held.append(s)
                ports.append(p)
            except OSError:
                s.close()
        out({"ev": "held", "ports": ports})
    elif op == "release":
        for s in held:
            s.close()
        held = []
        out({"ev": "released"})
)PY";

} // namespace

bool UdpCommandSender::start()
{
    return startScript(kScript, {});
}

// Returns one list per datagram, in the order sent; a datagram without a reply has an empty list.
// Bytes in a reply that are not valid UTF-8 arrive as replacement characters.
QList<QStringList> UdpCommandSender::exchange(
    const QString &host, quint16 port, const QList<QByteArray> &datagrams, int gapMs, int waitMs)
{
    QJsonArray hex;
    // JSON strings cannot carry arbitrary bytes, so the datagrams travel as hex.
    for (const QByteArray &d : datagrams)
        hex.append(QString::fromLatin1(d.toHex()));
    send({ { "op", "exchange" }, { "host", host }, { "port", int(port) }, { "datagrams", hex },
        { "gapMs", gapMs }, { "waitMs", waitMs } });
    // The script starts counting waitMs after the last gap, so the gaps are added, and 5 s for
    // overhead: three datagrams with gapMs 100 and waitMs 1000 allow 6300 ms.
    const QJsonObject event
        = waitForEvent(QStringLiteral("replies"), waitMs + gapMs * int(datagrams.size()) + 5000);
    QList<QStringList> result;
    for (const QJsonValue &list : event.value(QLatin1String("replies")).toArray()) {
        QStringList replies;
        for (const QJsonValue &reply : list.toArray())
            replies << reply.toString();
        result << replies;
    }
    return result;
}

// Sends count datagrams of 0 to 120 bytes, one at a time, and waits up to 2 s for each reply. The
// same seed repeats the same datagrams. What still comes in after the last one, until 200 ms of
// silence, counts as extra. missing and extra must not be null.
int UdpCommandSender::randomRun(
    const QString &host, quint16 port, int count, int seed, int *missing, int *extra)
{
    send({ { "op", "random" }, { "host", host }, { "port", int(port) }, { "count", count },
        { "seed", seed } });
    // Room for four replies that never come, at 2 s each, plus 20 ms per datagram: 18 s for a
    // count of 500.
    const QJsonObject event = waitForEvent(QStringLiteral("random"), 2000 * 4 + count * 20);
    // Without an event the result is -1, and missing and extra stay untouched.
    if (event.isEmpty())
        return -1;
    *missing = event.value(QLatin1String("missing")).toInt();
    *extra = event.value(QLatin1String("extra")).toInt();
    return event.value(QLatin1String("replies")).toInt();
}

// Binds the ports from first to first + count - 1 and returns those it got. A port already in use
// is left out: with 5001 taken, first 5000 and count 3 give 5000 and 5002.
QList<int> UdpCommandSender::hold(const QString &host, int first, int count)
{
    send({ { "op", "hold" }, { "host", host }, { "first", first }, { "count", count } });
    QList<int> ports;
    for (const QJsonValue &p :
        waitForEvent(QStringLiteral("held")).value(QLatin1String("ports")).toArray())
        ports << p.toInt();
    return ports;
}

void UdpCommandSender::release()
{
    send({ { "op", "release" } });
    // The script answers after closing its sockets, so once the event is in, the ports can be
    // bound again.
    waitForEvent(QStringLiteral("released"));
}
