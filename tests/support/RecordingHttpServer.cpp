/*
 * Starts Python's HTTP server as a child process and reads back what it recorded. Both sides share
 * the temporary folder: the script appends one JSON line per request to requests.jsonl and serves
 * files from root, while requests() parses that log anew at each call. start() learns the port
 * from the script's first output line and keeps it for url(). clearRequests() moves m_skip forward
 * instead of touching the log, which the running script holds open.
 */
#include "RecordingHttpServer.h"

#include <csignal>
#include <sys/prctl.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// argv: host root log [cert key]. Prints "LISTENING PORT" once bound to port 0.
const char kScript[] = R"PY(
import base64, json, os, select, socket, ssl, sys, threading, time, urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

host, root, log_path = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3]
tls = sys.argv[4:6] if len(sys.argv) >= 6 else None
MAX_BODY = 8 << 20
log_lock = threading.Lock()
log_file = open(log_path, 'a', encoding='utf-8')

def record(handler, body):
    entry = {'method': handler.command, 'target': handler.path,
             'version': handler.request_version,
             'headers': [[k, v] for k, v in handler.headers.items()],
             'body': base64.b64encode(body).decode('ascii')}
    with log_lock:
        log_file.write(json.dumps(entry) + '\n')
        log_file.flush()

class Server(ThreadingHTTPServer):
    daemon_threads = True
    address_family = socket.AF_INET6 if ':' in host else socket.AF_INET
    def handle_error(self, request, client_address):
        pass

class Handler(BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def answer(self, code, body=b'', headers=()):
        self.send_response(code)
        names = [k.lower() for k, _ in headers]
        for k, v in headers:
            self.send_header(k, v)
        if 'content-type' not in names:
            self.send_header('Content-Type', 'text/plain')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if self.command != 'HEAD':
            self.wfile.write(body)

    def stall(self):
        self.send_response(200)
        self.send_header('Content-Type', 'application/octet-stream')
        self.send_header('Content-Length', str(1 << 20))
        self.end_headers()
        self.wfile.flush()
        deadline = time.time() + 60
        while time.time() < deadline:
            ready, _, _ = select.select([self.connection], [], [], 0.25)
            if ready:
                try:
                    if not self.connection.recv(65536):
                        break
                except OSError:
                    break
        self.close_connection = True

    def route(self, path, query, body):
        if path.startswith('/delay/'):
            parts = path.split('/', 3)
            try:
                ms = min(max(int(parts[2]), 0), 10000)
            except ValueError:
                return self.answer(400, b'bad delay')
            time.sleep(ms / 1000.0)
            path = '/' + (parts[3] if len(parts) > 3 else '')
        if path == '/':
            return self.answer(200, b'OK')
        if path.startswith('/status/'):
            try:
                code = int(path[len('/status/'):].split('/', 1)[0])
            except ValueError:
                return self.answer(400, b'bad status')
            if code < 200 or code > 599:
                return self.answer(400, b'bad status')
            return self.answer(code, b'status %d' % code)
        if path.startswith('/redirect/'):
            target = '/' + path[len('/redirect/'):] + ('?' + query if query else '')
            return self.answer(302, b'', [('Location', target)])
        if path == '/echo':
            kind = self.headers.get('Content-Type', 'application/octet-stream')
            return self.answer(200, body, [('Content-Type', kind)])
        if path == '/stall':
            return self.stall()
        name = os.path.realpath(os.path.join(root, urllib.parse.unquote(path.lstrip('/'))))
        if name.startswith(root + os.sep) and os.path.isfile(name):
            with open(name, 'rb') as f:
                return self.answer(200, f.read(), [('Content-Type', 'application/octet-stream')])
        return self.answer(404, b'not found')

    def handle_any(self):
        length = self.headers.get('Content-Length')
        try:
            size = int(length) if length else 0
        except ValueError:
            size = -1
        if size < 0 or size > MAX_BODY:
            record(self, b'')
            self.close_connection = True
            return self.answer(413, b'body too large')
        body = self.rfile.read(size) if size else b''
        record(self, body)
        path, _, query = self.path.partition('?')
        self.route(path, query, body)

    do_GET = do_HEAD = do_POST = do_PUT = do_PATCH = do_DELETE = do_OPTIONS = handle_any

server = Server((host, 0), Handler)
if tls:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(tls[0], tls[1])
    # The handshake runs on the request's thread, so a silent client blocks no other.
    server.socket = context.wrap_socket(server.socket, server_side=True,
                                        do_handshake_on_connect=False)
print('LISTENING', server.server_address[1], flush=True)
server.serve_forever()
)PY";

} // namespace

QByteArray RecordingHttpServer::Request::header(const QByteArray &name) const
{
    // The first match wins; further values of a repeated header are found in headers. An empty
    // result can also mean a header sent without a value; hasHeader() tells the two apart.
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool RecordingHttpServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

RecordingHttpServer::RecordingHttpServer()
{
    // root exists from construction on, so a test can put files there before start().
    QDir(m_dir.path()).mkpath(QStringLiteral("root"));
}

RecordingHttpServer::~RecordingHttpServer()
{
    stop();
}

void RecordingHttpServer::setTls(const QString &certPath, const QString &keyPath)
{
    // Call this before start(): the script gets the paths as arguments when it starts, but url()
    // switches to https as soon as m_certPath is set. An empty certificate path means plain HTTP.
    m_certPath = certPath;
    m_keyPath = keyPath;
}

bool RecordingHttpServer::start(const QString &host)
{
    stop();
    m_port = 0;
    if (!m_dir.isValid())
        return false;
    m_host = host;
    const QString log = m_dir.filePath(QStringLiteral("requests.jsonl"));
    // The script opens the log for appending, so old entries would show up as new requests. m_skip
    // counts lines of this log and has to restart with it, or the first new requests would be
    // hidden.
    QFile::remove(log);
    m_skip = 0;
    QStringList arguments { QStringLiteral("-u"), QStringLiteral("-c"), QString::fromUtf8(kScript),
        host, rootDir(), log };
    // With -c in sys.argv[0], host, root and log make four entries and these two make six, the
    // count at which the script turns TLS on.
    if (!m_certPath.isEmpty())
        arguments << m_certPath << m_keyPath;
    // Python's error text is discarded, so an unreadable certificate, say, shows just as start()
    // returning false.
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // Ends with the test process, even when that one crashes.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QStringLiteral("python3"), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    // The script binds port 0 and tells which port it got: no race for a free one.
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    // One 200 ms wait running out is normal while Python starts; the loop gives up when the
    // process has ended or 10 s have passed. The line may come in parts, hence the search for its
    // end.
    while (!line.contains('\n') && clock.elapsed() < 10000) {
        if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
            break;
        line += m_process.readAllStandardOutput();
    }
    // "LISTENING " has 10 characters, so "LISTENING 40123" and its newline give 40123. Other
    // output leaves m_port at 0, which counts as a failed start.
    if (line.startsWith("LISTENING "))
        m_port = quint16(line.mid(10).trimmed().toUInt());
    if (m_port == 0) {
        stop();
        return false;
    }
    return true;
}

void RecordingHttpServer::stop()
{
    // The script flushes the log after each entry and the file stays in m_dir, so requests() still
    // works once the process is gone.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool RecordingHttpServer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString RecordingHttpServer::url(const QString &path) const
{
    // Without brackets the colons of "::1" could not be told from the one before the port.
    const QString host
        = m_host.contains(QLatin1Char(':')) ? QLatin1Char('[') + m_host + QLatin1Char(']') : m_host;
    // The path goes in last, so a "%20" in it is not taken for a place marker. Give it without a
    // leading slash, as the pattern has one.
    return QStringLiteral("%1://%2:%3/%4")
        .arg(m_certPath.isEmpty() ? QStringLiteral("http") : QStringLiteral("https"), host)
        .arg(m_port)
        .arg(path);
}

QString RecordingHttpServer::rootDir() const
{
    return m_dir.filePath(QStringLiteral("root"));
}

bool RecordingHttpServer::writeFile(const QString &name, const QByteArray &content) const
{
    // The script opens files per request, so content can be replaced while it runs. A name with a
    // subfolder needs that folder to exist, as opening creates none.
    QFile file(QDir(rootDir()).filePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

QList<RecordingHttpServer::Request> RecordingHttpServer::requests() const
{
    QList<Request> result;
    QFile file(m_dir.filePath(QStringLiteral("requests.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    qsizetype index = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // A line still being written has no end yet; it is read next time.
        if (!line.endsWith('\n'))
            break;
        // Counts finished lines. The unfinished one that ends the loop is not part of m_skip
        // either, so it still appears after a clearRequests().
        if (index++ < m_skip)
            continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        Request request;
        // http.server decodes the request line and headers as Latin-1, so toLatin1() gives back
        // the bytes that were sent.
        request.method = o.value(QLatin1String("method")).toString().toLatin1();
        request.target = o.value(QLatin1String("target")).toString().toLatin1();
        request.version = o.value(QLatin1String("version")).toString().toLatin1();
        // Headers are logged as an array of pairs, since a JSON object would lose their order and
        // repeated names.
        for (const QJsonValue &h : o.value(QLatin1String("headers")).toArray()) {
            const QJsonArray pair = h.toArray();
            request.headers.append(
                { pair.at(0).toString().toLatin1(), pair.at(1).toString().toLatin1() });
        }
        // Base64 carries binary bodies through JSON unchanged. A request refused as too large has
        // an empty body here.
        request.body = QByteArray::fromBase64(o.value(QLatin1String("body")).toString().toLatin1());
        result.append(request);
    }
    return result;
}

void RecordingHttpServer::clearRequests()
{
    // requests() returns what lies beyond m_skip, so the sum is the number of finished lines:
    // after 3 requests m_skip is 3, and 2 more make it 5 at the next call.
    m_skip += requests().size();
}
