/*
 * Starts a python3 child that listens on a port picked by the kernel, learns the port from the
 * line the child prints, and keeps the child running until stop(). start() ends an earlier child
 * first, so one object can serve several modes in turn. A port of 0 stands for "not listening",
 * and start() then returns false.
 */
#include "SilentTcpPeer.h"

#include <csignal>
#include <sys/prctl.h>

#include <QElapsedTimer>

namespace {

// argv: host mode. Prints "LISTENING PORT" once bound to port 0.
const char kScript[] = R"PY(
import select, socket, sys, time
host, mode = sys.argv[1], sys.argv[2]
family = socket.AF_INET6 if ':' in host else socket.AF_INET
listener = socket.socket(family, socket.SOCK_STREAM)
listener.bind((host, 0))
port = listener.getsockname()[1]
if mode == 'never-accept':
    # Linux keeps backlog + 1 finished connections; one of our own fills the
    # queue, and later SYNs are dropped, so connect() hangs.
    listener.listen(0)
    filler = socket.create_connection((host, port))
    print('LISTENING', port, flush=True)
    while True:
        time.sleep(3600)
listener.listen(64)
print('LISTENING', port, flush=True)
held = []
while True:
    ready, _, _ = select.select([listener] + held, [], [], 1.0)
    for s in ready:
        if s is listener:
            connection, _ = listener.accept()
            if len(held) < 256:
                held.append(connection)
            else:
                connection.close()
            continue
        try:
            data = s.recv(65536)
        except OSError:
            data = b''
        if not data:
            held.remove(s)
            s.close()
)PY";

} // namespace

SilentTcpPeer::~SilentTcpPeer()
{
    stop();
}

bool SilentTcpPeer::start(Mode mode, const QString &host)
{
    stop();
    m_port = 0;
    m_host = host;
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before python3 is loaded. Linux sends the signal when the thread that
    // called start() ends, so that thread must outlive the peer.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QStringLiteral("python3"),
        { QStringLiteral("-u"), QStringLiteral("-c"), QString::fromUtf8(kScript), host,
            mode == NeverAccept ? QStringLiteral("never-accept")
                                : QStringLiteral("accept-and-hold") });
    if (!m_process.waitForStarted(5000))
        return false;
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    while (!line.contains('\n') && clock.elapsed() < 10000) {
        // waitForReadyRead() returns false after a quiet 200 ms as well as after an exit; the
        // state tells a slow start from a dead child.
        if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
            break;
        line += m_process.readAllStandardOutput();
    }
    // The prefix is 10 characters long: "LISTENING 40123" with its line end gives 40123. Text that
    // is no number gives 0.
    if (line.startsWith("LISTENING "))
        m_port = quint16(line.mid(10).trimmed().toUInt());
    if (m_port == 0) {
        stop();
        return false;
    }
    return true;
}

void SilentTcpPeer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            // Collects the killed child, so that m_process can be started again.
            m_process.waitForFinished(3000);
        }
    }
}
