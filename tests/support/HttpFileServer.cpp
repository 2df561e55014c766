/*
 * Runs a python3 child that serves one folder over HTTP on loopback, with delays a test can switch
 * on. start() passes the port, the folder and the control file's name to the embedded script and
 * returns true once the port accepts connections. From then on the two sides share just the
 * folder: setSeekStall() writes or removes the control file there, and the script looks it up
 * while answering a range request. stop() ends the child and does nothing when none runs.
 */
#include "HttpFileServer.h"

#include "LoopbackPort.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/prctl.h>

namespace {

// The control file is read per request, so a test can arm a stall while a
// client is connected.
constexpr const char *kSeekStallFile = ".seek-stall-ms";

// A range is clamped to the file: "bytes=100-199" on 150 bytes gives end 149, length 50 and "bytes
// 100-149/150", while a suffix range such as "bytes=-500" gets the whole file with 200. Chunks are
// 8192 bytes but are cut to land on stall_at: with 10000 the second chunk shrinks to 1808, so the
// next pass begins at exactly 10000 and sleeps before sending.
constexpr const char *kServerScript = R"PY(
import http.server, mimetypes, os, re, sys, time, urllib.parse

root = os.path.realpath(sys.argv[2])
seek_stall_file = os.path.join(root, sys.argv[3])

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_HEAD(self):
        self.serve(False)

    def do_GET(self):
        self.serve(True)

    def serve(self, body):
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        path = os.path.realpath(os.path.join(root, urllib.parse.unquote(url.path).lstrip('/')))
        if not path.startswith(root + os.sep) or not os.path.isfile(path):
            self.send_error(404)
            return
        size = os.path.getsize(path)
        ranges = 'no_ranges' not in query
        start, end = 0, size - 1
        match = re.match(r'bytes=(\d*)-(\d*)$', self.headers.get('Range', '')) if ranges else None
        if match and match.group(1):
            start = int(match.group(1))
            if match.group(2):
                end = min(int(match.group(2)), size - 1)
            if start >= size:
                self.send_response(416)
                self.send_header('Content-Range', 'bytes */%d' % size)
                self.end_headers()
                return
            try:
                with open(seek_stall_file) as f:
                    stall = int(f.read().strip() or '0')
            except (OSError, ValueError):
                stall = 0
            if start > 0 and stall > 0:
                time.sleep(stall / 1000.0)
        else:
            match = None
        self.send_response(206 if match else 200)
        self.send_header('Content-Type', mimetypes.guess_type(path)[0] or 'application/octet-stream')
        if ranges:
            self.send_header('Accept-Ranges', 'bytes')
            self.send_header('Content-Length', str(end - start + 1))
            if match:
                self.send_header('Content-Range', 'bytes %d-%d/%d' % (start, end, size))
        self.end_headers()
        if not body:
            return
        stall_at = int(query.get('stall_at', ['-1'])[0])
        stall_ms = int(query.get('stall_ms', ['0'])[0])
        with open(path, 'rb') as f:
            f.seek(start)
            pos = start
            while pos <= end:
                chunk = min(8192, end + 1 - pos)
                if pos < stall_at < pos + chunk:
                    chunk = stall_at - pos
                data = f.read(chunk)
                if not data:
                    break
                try:
                    if pos == stall_at:
                        time.sleep(stall_ms / 1000.0)
                    self.wfile.write(data)
                    self.wfile.flush()
                except OSError:
                    return
                pos += len(data)

class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

Server(('127.0.0.1', int(sys.argv[1])), Handler).serve_forever()
)PY";

} // namespace

HttpFileServer::~HttpFileServer()
{
    stop();
}

bool HttpFileServer::start(const QString &rootDir)
{
    // A QProcess cannot start a second child while one runs, so a repeated start() ends the
    // earlier one first.
    stop();
    m_root = rootDir;
    // Needs m_root to be set; clears a stall that an earlier run left in the folder.
    setSeekStall(0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The port is free merely at this moment. Another process can take it before python3 binds
        // it, hence the retries.
        m_port = LoopbackPort::freeTcpPort();
        if (m_port == 0)
            continue;
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // Ends with the test process, even when that one crashes.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("python3"),
            { QStringLiteral("-c"), QString::fromUtf8(kServerScript), QString::number(m_port),
                rootDir, QString::fromLatin1(kSeekStallFile) });
        if (!m_process.waitForStarted(5000))
            continue;
        if (LoopbackPort::waitUntilListening(m_port, 10000))
            return true;
        // The child may still run although it does not listen, and the next attempt reuses
        // m_process.
        stop();
    }
    m_port = 0;
    return false;
}

void HttpFileServer::stop()
{
    // SIGTERM gets 3 s before SIGKILL follows. m_port and m_root keep their values, so url() still
    // names the old address afterwards.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

QString HttpFileServer::url(const QString &relativePath) const
{
    // The path goes in last, so a "%20" in it is not taken for a placeholder. It is not encoded
    // here, which lets the caller append a query.
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(relativePath);
}

bool HttpFileServer::setSeekStall(int ms)
{
    if (m_root.isEmpty())
        return false;
    const QString path = QDir(m_root).filePath(QString::fromLatin1(kSeekStallFile));
    // No file means no stall, so having nothing to remove counts as success.
    if (ms <= 0)
        return !QFile::exists(path) || QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The script reads an empty file as 0, so a request that falls between the truncation and this
    // write is not held.
    return f.write(QByteArray::number(ms)) > 0;
}
