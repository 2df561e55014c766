#include "LinkFramePeer.h"

#include <QElapsedTimer>

namespace {

const char kScript[] = R"PY(
import json, socket, sys, threading, time

lock = threading.Lock()
auto = {'hello': False, 'pong': False, 'stall': False}
conns = {}
next_id = [1]

def emit(obj):
    with lock:
        sys.stdout.write(json.dumps(obj) + '\n')
        sys.stdout.flush()

def frames(buf, via, conn, sock=None):
    stalled = False
    while len(buf) >= 5:
        n = int.from_bytes(buf[1:5], 'big')
        if len(buf) < 5 + n:
            break
        t = buf[0]
        payload = buf[5:5 + n]
        emit({'ev': 'frame', 'via': via, 'conn': conn, 'type': t, 'length': n,
              'raw': bytes(buf[:5 + n]).hex() if n <= 4096 else '',
              'payload': payload.decode('utf-8', 'replace') if t != 1 else ''})
        if sock is not None:
            try:
                if t == 4 and auto['hello']:
                    body = b'{"status":"ok"}'
                    sock.sendall(bytes([4]) + len(body).to_bytes(4, 'big') + body)
                    stalled = auto['stall']
                elif t == 6 and auto['pong']:
                    ts = json.loads(payload.decode()).get('ts', 0)
                    body = json.dumps({'ts': ts}, separators=(',', ':')).encode()
                    sock.sendall(bytes([7]) + len(body).to_bytes(4, 'big') + body)
            except OSError:
                pass
        buf = buf[5 + n:]
        if stalled:
            while True:
                time.sleep(3600)
    return buf

def udp_reader(sock):
    buf = b''
    while True:
        data, _ = sock.recvfrom(65536)
        buf = frames(buf + data, 'udp', 0)

def tcp_reader(conn, sock, answer):
    buf = b''
    while True:
        try:
            data = sock.recv(65536)
        except OSError:
            data = b''
        if not data:
            emit({'ev': 'eof', 'conn': conn})
            return
        buf = frames(buf + data, 'tcp', conn, sock if answer else None)

def add_conn(sock, answer):
    with lock:
        conn = next_id[0]
        next_id[0] += 1
        conns[conn] = sock
    emit({'ev': 'connected', 'conn': conn})
    threading.Thread(target=tcp_reader, args=(conn, sock, answer), daemon=True).start()
    return conn

def acceptor(server):
    while True:
        sock, _ = server.accept()
        add_conn(sock, True)

udp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
udp.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4 << 20)
udp.bind(('127.0.0.1', 0))
threading.Thread(target=udp_reader, args=(udp,), daemon=True).start()
server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 65536)
server.bind(('127.0.0.1', 0))
server.listen(8)
threading.Thread(target=acceptor, args=(server,), daemon=True).start()
emit({'ev': 'tcp', 'port': server.getsockname()[1]})
emit({'ev': 'listening', 'port': udp.getsockname()[1]})

out = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
for line in sys.stdin:
    cmd = json.loads(line)
    c = cmd.get('cmd')
    if c == 'udp_send':
        data = bytes.fromhex(cmd['hex'])
        chunk = cmd.get('chunk', 1316)
        for i in range(0, len(data), chunk):
            out.sendto(data[i:i + chunk], ('127.0.0.1', cmd['port']))
            time.sleep(cmd.get('delay_ms', 1) / 1000.0)
        emit({'ev': 'sent'})
    elif c == 'tcp_connect':
        try:
            sock = socket.create_connection(('127.0.0.1', cmd['port']), timeout=5)
            sock.settimeout(None)
            add_conn(sock, False)
        except OSError:
            emit({'ev': 'connected', 'conn': -1})
    elif c == 'tcp_send':
        sock = conns.get(cmd['conn'])
        if sock is not None:
            sock.sendall(bytes.fromhex(cmd['hex']))
        emit({'ev': 'sent'})
    elif c == 'tcp_close':
        sock = conns.pop(cmd['conn'], None)
        if sock is not None:
            try:
                sock.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            sock.close()
    elif c == 'auto':
        auto['hello'] = cmd.get('hello', False)
        auto['pong'] = cmd.get('pong', False)
        auto['stall'] = cmd.get('stall', False)
)PY";

} // namespace

bool LinkFramePeer::start()
{
    m_frames.clear();
    if (!startScript(kScript, {}))
        return false;
    m_tcpPort = quint16(waitForEvent(QStringLiteral("tcp"), 5000).value("port").toInt());
    return m_tcpPort != 0;
}

void LinkFramePeer::sendUdp(quint16 port, const QByteArray &bytes, int chunk, int delayMs)
{
    send({ { "cmd", "udp_send" }, { "port", port }, { "hex", QString::fromLatin1(bytes.toHex()) },
        { "chunk", chunk }, { "delay_ms", delayMs } });
    waitForEvent(QStringLiteral("sent"), 30000);
}

int LinkFramePeer::connectTcp(quint16 port)
{
    send({ { "cmd", "tcp_connect" }, { "port", port } });
    const QJsonObject ev = waitForEvent(QStringLiteral("connected"), 10000);
    return ev.isEmpty() ? -1 : ev.value("conn").toInt();
}

void LinkFramePeer::sendTcp(int conn, const QByteArray &bytes)
{
    send({ { "cmd", "tcp_send" }, { "conn", conn }, { "hex", QString::fromLatin1(bytes.toHex()) } });
    waitForEvent(QStringLiteral("sent"), 10000);
}

void LinkFramePeer::closeTcp(int conn)
{
    send({ { "cmd", "tcp_close" }, { "conn", conn } });
}

void LinkFramePeer::setAutoReply(bool helloOk, bool pong, bool stall)
{
    send({ { "cmd", "auto" }, { "hello", helloOk }, { "pong", pong }, { "stall", stall } });
}

QList<QJsonObject> LinkFramePeer::takeFrames(int type)
{
    m_frames += takeEvents(QStringLiteral("frame"));
    QList<QJsonObject> taken;
    for (qsizetype i = 0; i < m_frames.size();) {
        if (type == 0 || m_frames.at(i).value("type").toInt() == type)
            taken.append(m_frames.takeAt(i));
        else
            ++i;
    }
    return taken;
}

QJsonObject LinkFramePeer::waitForFrame(int type, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        m_frames += takeEvents(QStringLiteral("frame"));
        for (qsizetype i = 0; i < m_frames.size(); ++i) {
            if (m_frames.at(i).value("type").toInt() == type)
                return m_frames.takeAt(i);
        }
        if (clock.elapsed() >= timeoutMs || !isRunning())
            return QJsonObject();
        pump(5);
    }
}
