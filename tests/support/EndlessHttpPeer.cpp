/*
 * Starts a small HTTP server as a Python script and reads back what it reports. The script prints
 * one JSON object per line, and the lock in emit keeps lines from parallel connections whole. Its
 * port is picked by the system at bind, so a URL has meaning only once start() has run the script.
 */
#include "EndlessHttpPeer.h"

#include <QJsonObject>

namespace {

// The count sent grows only after a whole sendall returns, so a block cut off midway is left out,
// as are headers and chunk framing. For /declared/100000 the body goes out as 65536 and then 34464
// bytes. The script ends when its standard input closes, and its daemon threads end with it.
const char kScript[] = R"PY(
import json, select, socket, socketserver, sys, threading

lock = threading.Lock()
CHUNK = b'x' * 65536

def emit(obj):
    with lock:
        sys.stdout.write(json.dumps(obj) + '\n')
        sys.stdout.flush()

class Handler(socketserver.BaseRequestHandler):
    def handle(self):
        s = self.request
        head = b''
        while b'\r\n\r\n' not in head:
            data = s.recv(4096)
            if not data or len(head) > 65536:
                return
            head += data
        path = head.split(b' ', 2)[1].decode('latin-1')
        sent = 0
        try:
            if path.startswith('/declared/'):
                total = int(path.split('/')[2])
                s.sendall(b'HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n'
                          b'Content-Length: %d\r\n\r\n' % total)
                # A client that refuses the length at the headers goes away
                # before the first byte of the body is sent.
                if select.select([s], [], [], 5.0)[0] and not s.recv(1):
                    raise ConnectionResetError()
                while sent < total:
                    n = min(len(CHUNK), total - sent)
                    s.sendall(CHUNK[:n])
                    sent += n
            elif path == '/chunked':
                s.sendall(b'HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n'
                          b'Transfer-Encoding: chunked\r\n\r\n')
                frame = b'%x\r\n' % len(CHUNK) + CHUNK + b'\r\n'
                while True:
                    s.sendall(frame)
                    sent += len(CHUNK)
            else:
                s.sendall(b'HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n'
                          b'Connection: close\r\n\r\n')
                while True:
                    s.sendall(CHUNK)
                    sent += len(CHUNK)
        except OSError:
            pass
        emit({'ev': 'done', 'path': path, 'bytes': sent})

class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

server = Server(('127.0.0.1', 0), Handler)
emit({'ev': 'listening', 'port': server.server_address[1]})
threading.Thread(target=server.serve_forever, daemon=True).start()
for line in sys.stdin:
    pass
)PY";

} // namespace

bool EndlessHttpPeer::start()
{
    return startScript(QByteArray(kScript), {});
}

QString EndlessHttpPeer::url(const QString &path) const
{
    // The path is filled in last, so a percent sequence within it is not taken for a placeholder.
    // It must bring its own leading slash.
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

qint64 EndlessHttpPeer::waitForDone(int timeoutMs)
{
    const QJsonObject done = waitForEvent(QStringLiteral("done"), timeoutMs);
    // An empty object stands for the timeout. Zero is a real answer: the client left after the
    // headers, before any body was sent.
    return done.isEmpty() ? -1 : qint64(done.value(QLatin1String("bytes")).toDouble());
}
