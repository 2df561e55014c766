/*
 * Runs an nginx RTMP server for tests out of up to three child processes: a Python handler that
 * nginx asks whether a publisher may go on, nginx itself, and on request socat as a TLS front. The
 * order follows the ports: the handler's goes into the nginx configuration, and the front forwards
 * to nginx's, so startTlsFront() comes after start(). They work in m_dir, where the handler lists
 * the names and nginx writes its log and recordings for the reading methods to look up.
 */
#include "RtmpServer.h"

#include "LoopbackPort.h"

#include <csignal>
#include <sys/prctl.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>

namespace {

// argv: good key, file for the names. Prints "LISTENING PORT" once bound.
const char kAuthScript[] = R"PY(
import http.server, sys, urllib.parse
good, names = sys.argv[1], sys.argv[2]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        length = min(int(self.headers.get('Content-Length', 0) or 0), 65536)
        fields = urllib.parse.parse_qs(self.rfile.read(length).decode('utf-8', 'replace'))
        name = fields.get('name', [''])[0]
        with open(names, 'a') as f:
            f.write(name + '\n')
        self.send_response(200 if name.startswith(good) else 403)
        self.send_header('Content-Length', '0')
        self.end_headers()
    def log_message(self, *args):
        pass
server = http.server.HTTPServer(('127.0.0.1', 0), Handler)
print('LISTENING', server.server_address[1], flush=True)
server.serve_forever()
)PY";

// Must come before process.start(). The signal is sent when the thread that started the child
// ends, so that thread has to live as long as the child is needed.
void endsWithUs(QProcess &process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// Does nothing for a stopped process, so callers need not check. A process that ignores SIGTERM
// holds the caller for 5 s before it is killed.
void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

} // namespace

RtmpServer::~RtmpServer()
{
    stop();
}

bool RtmpServer::start()
{
    stop();
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("rec")))
        return false;
    if (!startAuthHandler())
        return false;
    // A port that was free when asked for can be taken before nginx binds it, so a failure is
    // tried again with a new one. The configuration names the port and is rewritten too; the
    // handler keeps running.
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = LoopbackPort::freeTcpPort();
        if (m_port != 0 && writeConfig() && startNginx())
            return true;
    }
    stop();
    return false;
}

bool RtmpServer::startAuthHandler()
{
    m_auth.setStandardErrorFile(QProcess::nullDevice());
    endsWithUs(m_auth);
    // The script answers 200 to names that begin with goodKeyPrefix() and 403 to others, on which
    // nginx refuses the stream. It writes the name down first, so refused ones are listed as well.
    m_auth.start(QStringLiteral("python3"),
        { QStringLiteral("-u"), QStringLiteral("-c"), QString::fromUtf8(kAuthScript),
            goodKeyPrefix(), m_dir.filePath(QStringLiteral("names.txt")) });
    if (!m_auth.waitForStarted(5000))
        return false;
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    while (!line.contains('\n') && clock.elapsed() < 10000) {
        if (!m_auth.waitForReadyRead(200) && m_auth.state() != QProcess::Running)
            break;
        line += m_auth.readAllStandardOutput();
    }
    if (line.startsWith("LISTENING "))
        m_authPort = quint16(line.mid(10).trimmed().toUInt());
    // stop() has set m_authPort to 0, so a handler that printed no port is noticed here.
    return m_authPort != 0;
}

// The folder replaces %1 in three places, then come the RTMP and handler ports. "daemon off" keeps
// nginx our direct child; otherwise it would fork away and stopNginx() could not end it.
// record_unique adds a time stamp to the file names, which the pattern in recordings() relies on.
bool RtmpServer::writeConfig()
{
    // One process (no master): it runs as whoever starts it and may write the
    // recordings into our folder.
    const QString config = QStringLiteral("load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\n"
                                          "daemon off;\n"
                                          "master_process off;\n"
                                          "error_log %1/error.log info;\n"
                                          "pid %1/nginx.pid;\n"
                                          "events { worker_connections 64; }\n"
                                          "rtmp {\n"
                                          "  server {\n"
                                          "    listen 127.0.0.1:%2;\n"
                                          "    application live {\n"
                                          "      live on;\n"
                                          "      record all;\n"
                                          "      record_path %1/rec;\n"
                                          "      record_unique on;\n"
                                          "      on_publish http://127.0.0.1:%3/publish;\n"
                                          "    }\n"
                                          "  }\n"
                                          "}\n")
                               .arg(m_dir.path())
                               .arg(m_port)
                               .arg(m_authPort);
    QFile file(m_dir.filePath(QStringLiteral("nginx.conf")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // flush() brings a failed write into the return value; the destructor would close the file
    // without telling.
    return file.write(config.toUtf8()) > 0 && file.flush();
}

bool RtmpServer::startNginx()
{
    // Port and configuration stay as they are, so a second call restarts nginx at the same url().
    stopNginx();
    m_nginx.setStandardOutputFile(QProcess::nullDevice());
    m_nginx.setStandardErrorFile(m_dir.filePath(QStringLiteral("nginx.stderr")));
    endsWithUs(m_nginx);
    // -e names the error log for the time before the configuration is read.
    m_nginx.start(QStringLiteral("nginx"),
        { QStringLiteral("-p"), m_dir.path(), QStringLiteral("-e"),
            m_dir.filePath(QStringLiteral("error.log")), QStringLiteral("-c"),
            m_dir.filePath(QStringLiteral("nginx.conf")) });
    if (!m_nginx.waitForStarted(5000))
        return false;
    // An open port may belong to another program that was faster, so the state of nginx is asked
    // as well.
    if (LoopbackPort::waitUntilListening(m_port, 10000) && m_nginx.state() == QProcess::Running)
        return true;
    stopNginx();
    return false;
}

void RtmpServer::stopNginx()
{
    stopProcess(m_nginx);
}

bool RtmpServer::isNginxRunning() const
{
    return m_nginx.state() == QProcess::Running;
}

bool RtmpServer::startTlsFront(const QString &certPath, const QString &keyPath)
{
    stopTlsFront();
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_tlsPort = LoopbackPort::freeTcpPort();
        if (m_tlsPort == 0)
            continue;
        m_tls.setStandardOutputFile(QProcess::nullDevice());
        m_tls.setStandardErrorFile(QProcess::nullDevice());
        endsWithUs(m_tls);
        // socat ends TLS and passes plain RTMP on to m_port. With fork the listener outlives a
        // connection, and verify=0 asks for no client certificate.
        m_tls.start(QStringLiteral("socat"),
            { QStringLiteral("openssl-listen:%1,bind=127.0.0.1,reuseaddr,fork,cert=%2,key=%3,"
                             "verify=0")
                    .arg(m_tlsPort)
                    .arg(certPath, keyPath),
                QStringLiteral("tcp:127.0.0.1:%1").arg(m_port) });
        if (m_tls.waitForStarted(5000) && LoopbackPort::waitUntilListening(m_tlsPort, 10000))
            return true;
        stopTlsFront();
    }
    m_tlsPort = 0;
    return false;
}

void RtmpServer::stopTlsFront()
{
    stopProcess(m_tls);
}

void RtmpServer::stop()
{
    // Goes from front to back, so a process is stopped before the one it depends on. m_port is
    // kept, so url() stays the same after stop().
    stopTlsFront();
    stopNginx();
    stopProcess(m_auth);
    m_authPort = 0;
}

QString RtmpServer::url() const
{
    return QStringLiteral("rtmp://127.0.0.1:%1/live").arg(m_port);
}

QString RtmpServer::tlsUrl() const
{
    return QStringLiteral("rtmps://127.0.0.1:%1/live").arg(m_tlsPort);
}

QStringList RtmpServer::publishNames() const
{
    QFile file(m_dir.filePath(QStringLiteral("names.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Names are in the order nginx asked, with repeats. start() does not remove the file, so
    // earlier starts of this object are included.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString RtmpServer::recordDir() const
{
    return m_dir.filePath(QStringLiteral("rec"));
}

QString RtmpServer::errorLog() const
{
    QFile file(m_dir.filePath(QStringLiteral("error.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList RtmpServer::recordings(const QString &key) const
{
    // QDir::Time puts the newest first, and Reversed turns that into oldest first. The pattern for
    // key "a" also matches files of key "a-b", so such pairs of keys get mixed up.
    const QFileInfoList entries = QDir(recordDir())
                                      .entryInfoList({ key + QStringLiteral("-*.flv") },
                                          QDir::Files, QDir::Time | QDir::Reversed);
    QStringList paths;
    for (const QFileInfo &entry : entries)
        paths << entry.absoluteFilePath();
    return paths;
}

bool RtmpServer::waitForRecordings(const QString &key, int count, int timeoutMs, int quietMs) const
{
    QElapsedTimer clock;
    clock.start();
    QMap<QString, qint64> sizes;
    QElapsedTimer quiet;
    quiet.start();
    // Succeeds when at least count files exist and neither names nor sizes have changed for
    // quietMs. With quietMs 500, a file that last grew at 1200 ms is accepted at about 1700 ms;
    // timeoutMs must leave room for that.
    while (clock.elapsed() < timeoutMs) {
        const QStringList files = recordings(key);
        QMap<QString, qint64> now;
        for (const QString &file : files)
            now.insert(file, QFileInfo(file).size());
        if (now != sizes) {
            sizes = now;
            quiet.restart();
        } else if (files.size() >= count && quiet.elapsed() >= quietMs) {
            return true;
        }
        // Sleeps without running the event loop, so a publisher that needs this thread's loop gets
        // no further meanwhile.
        QThread::msleep(50);
    }
    return false;
}
