/*
 * Runs a small TCP server as a python3 child process and turns the lines it prints into connection
 * records. start() sends the plan as one JSON line, waits for the LISTENING line to learn the port
 * and keeps any further output in m_pending, which connections() later parses through
 * readOutput(). In the script the main loop accepts and hands each connection to its own thread,
 * so a held connection does not block the next. Refuse and hang change the listener itself and are
 * therefore applied ahead of the connection they are for.
 */
#include "ScriptedServerPeer.h"

#include <csignal>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// argv: host port; the plan (JSON) comes on standard input. Prints "LISTENING PORT" once bound,
// then "ACCEPT N MS" and "REQUEST N BASE64" per connection.
const char kScript[] = R"PY(
import base64, json, select, socket, sys, threading, time
host, wanted = sys.argv[1], int(sys.argv[2])
plan = json.loads(sys.stdin.readline())
family = socket.AF_INET6 if ':' in host else socket.AF_INET
t0 = time.monotonic()
out_lock = threading.Lock()

def say(*parts):
    with out_lock:
        print(*parts, flush=True)

def step_for(n):
    return plan[min(n, len(plan)) - 1]

def read_request(conn):
    data = b''
    deadline = time.monotonic() + 2.0
    while b'\r\n\r\n' not in data and len(data) < 65536:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ready, _, _ = select.select([conn], [], [], left)
        if not ready:
            break
        try:
            chunk = conn.recv(65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
    return data

def drain(conn, seconds):
    deadline = time.monotonic() + seconds
    while seconds < 0 or time.monotonic() < deadline:
        wait = 0.25 if seconds < 0 else max(0.0, min(0.25, deadline - time.monotonic()))
        ready, _, _ = select.select([conn], [], [], wait)
        if ready:
            try:
                if not conn.recv(65536):
                    return
            except OSError:
                return

def serve(conn, n, step):
    try:
        action = step['action']
        if action == 'close':
            conn.close()
            return
        if action == 'silent':
            drain(conn, -1)
            conn.close()
            return
        request = read_request(conn)
        say('REQUEST', n, base64.b64encode(request).decode('ascii'))
        if step['delay'] > 0:
            time.sleep(step['delay'] / 1000.0)
        conn.sendall(base64.b64decode(step['answer']))
        if action == 'stall':
            time.sleep(60)
        elif step['hold'] > 0:
            drain(conn, step['hold'] / 1000.0)
        elif step['hold'] < 0:
            drain(conn, -1)
        conn.close()
    except OSError:
        pass

def make_listener(backlog):
    s = socket.socket(family, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    # Small, so that a peer which stops reading is felt by the client soon.
    if any(p['action'] == 'stall' for p in plan):
        s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    s.bind((host, wanted))
    s.listen(backlog)
    return s

listener = make_listener(64)
port = listener.getsockname()[1]
fillers = []

def switch(step):
    # Called before the connection that this step is for can arrive.
    global listener
    if step['action'] == 'refuse':
        listener.close()
        listener = None
    elif step['action'] == 'hang':
        # Linux keeps backlog + 1 finished connections; one of our own fills
        # the queue, and later SYNs are dropped, so connect() hangs.
        listener.listen(0)
        fillers.append(socket.create_connection((host, port)))
        fillers.append(listener)  # kept open, never accepted from
        listener = None

n = 0
if step_for(1)['action'] in ('refuse', 'hang'):
    switch(step_for(1))
say('LISTENING', port)
while listener is not None:
    ready, _, _ = select.select([listener], [], [], 1.0)
    if not ready:
        continue
    conn, _ = listener.accept()
    n += 1
    say('ACCEPT', n, '%.1f' % ((time.monotonic() - t0) * 1000.0))
    threading.Thread(target=serve, args=(conn, n, step_for(n)), daemon=True).start()
    following = step_for(n + 1)
    if following['action'] in ('refuse', 'hang'):
        switch(following)
while True:
    time.sleep(3600)
)PY";

// These words are what the script's serve(), switch() and make_listener() test for. A word changed
// here alone would match none of them and be treated as a plain answer.
QString actionName(ScriptedServerPeer::Step::Action action)
{
    switch (action) {
    case ScriptedServerPeer::Step::Refuse:
        return QStringLiteral("refuse");
    case ScriptedServerPeer::Step::Hang:
        return QStringLiteral("hang");
    case ScriptedServerPeer::Step::CloseAtOnce:
        return QStringLiteral("close");
    case ScriptedServerPeer::Step::Silent:
        return QStringLiteral("silent");
    case ScriptedServerPeer::Step::Answer:
        return QStringLiteral("answer");
    case ScriptedServerPeer::Step::AnswerAndStall:
        return QStringLiteral("stall");
    }
    return QStringLiteral("close");
}

} // namespace

ScriptedServerPeer::~ScriptedServerPeer()
{
    stop();
}

// Ends an earlier server and forgets its connections first. Blocks up to 5 s for the process to
// start and about 10 s for its port; if the port cannot be bound, the script exits and the wait
// ends early with false.
bool ScriptedServerPeer::start(const QList<Step> &plan, const QString &host, quint16 port)
{
    stop();
    m_port = 0;
    m_host = host;
    m_pending.clear();
    m_connections.clear();
    // The script repeats the last step for later connections, so there has to be one.
    if (plan.isEmpty())
        return false;
    QJsonArray steps;
    for (const Step &step : plan) {
        // Base64 lets an answer hold arbitrary bytes, which JSON text cannot.
        steps.append(QJsonObject { { QStringLiteral("action"), actionName(step.action) },
            { QStringLiteral("answer"), QString::fromLatin1(step.answer.toBase64()) },
            { QStringLiteral("hold"), step.holdMs },
            { QStringLiteral("delay"), step.answerDelayMs } });
    }
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, so it may only make async-signal-safe calls. The
    // setting survives the exec, and the kernel sends SIGTERM when the thread that started the
    // child ends.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QStringLiteral("python3"),
        { QStringLiteral("-u"), QStringLiteral("-c"), QString::fromUtf8(kScript), host,
            QString::number(port) });
    if (!m_process.waitForStarted(5000))
        return false;
    // Answers may be larger than a command line can carry.
    m_process.write(QJsonDocument(steps).toJson(QJsonDocument::Compact) + '\n');
    // Takes effect once the plan has been written out, which happens while the loop below waits.
    m_process.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    while (!m_pending.contains('\n') && clock.elapsed() < 10000) {
        // A false result may be just the 200 ms running out, so the loop gives up only if the
        // process has ended as well.
        if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
            break;
        m_pending += m_process.readAllStandardOutput();
    }
    const qsizetype end = m_pending.indexOf('\n');
    // "LISTENING " is 10 characters long: for "LISTENING 40123" end is 15 and the 5 characters
    // from 10 on are the port.
    if (end > 0 && m_pending.startsWith("LISTENING "))
        m_port = quint16(m_pending.mid(10, end - 10).trimmed().toUInt());
    // An ACCEPT line may already have followed and is kept for readOutput(). Without a newline end
    // is -1 and nothing is removed.
    m_pending.remove(0, end + 1);
    if (m_port == 0) {
        stop();
        return false;
    }
    return true;
}

void ScriptedServerPeer::stop()
{
    // Port and recorded connections stay readable after the end; start() is what resets them.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

void ScriptedServerPeer::readOutput()
{
    // Output can arrive cut in mid-line; the unfinished rest waits in m_pending for a later call.
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QList<QByteArray> words = m_pending.left(end).trimmed().split(' ');
        m_pending.remove(0, end + 1);
        // A connection that sent nothing prints an empty third word, which trimming drops; the
        // line is skipped and its request stays empty.
        if (words.size() < 3)
            continue;
        const int index = words.at(1).toInt();
        if (words.at(0) == "ACCEPT") {
            m_connections.append({ index, words.at(2).toDouble(), {} });
        } else if (words.at(0) == "REQUEST") {
            // ACCEPT is printed before the connection's thread starts, so the entry exists by now.
            // Requests of parallel connections can come in any order, hence the search by index.
            for (Connection &connection : m_connections) {
                if (connection.index == index)
                    connection.request = QByteArray::fromBase64(words.at(2));
            }
        }
    }
}

// QProcess takes in new output while the event loop runs, so poll this with QTRY_ macros rather
// than in a bare loop.
QList<ScriptedServerPeer::Connection> ScriptedServerPeer::connections()
{
    readOutput();
    return m_connections;
}
