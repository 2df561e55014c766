/*
 * Runs an aiosmtpd server in a python3 child and gets its records back through a file. For each
 * message the script appends one JSON line to messages.jsonl and flushes it before it answers, so
 * a client that has seen the 250 reply will find its message in messages(). start() clears the old
 * log, launches the script and waits for the line with the port. Message keeps the raw bytes and
 * takes headers and body out of them when asked.
 */
#include "SmtpServer.h"

#include <csignal>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// argv: log user password cert key require_starttls only_mechanism ("-" for none).
// Prints "LISTENING PORT" once bound to port 0 on 127.0.0.1.
const char kScript[] = R"PY(
import asyncio, base64, json, ssl, sys, warnings
warnings.simplefilter('ignore')
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

log_path, user, password, cert, key, require_tls, only = sys.argv[1:8]
log_file = open(log_path, 'a', encoding='utf-8')
context = None
if cert != '-':
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
exclude = [m for m in ('LOGIN', 'PLAIN') if only != '-' and m != only]

def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword) and auth_data.login == user.encode()
          and auth_data.password == password.encode())
    return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

class Handler:
    async def handle_DATA(self, server, session, envelope):
        login = ''
        if session.authenticated and isinstance(session.auth_data, LoginPassword):
            login = session.auth_data.login.decode('utf-8', 'replace')
        entry = {'from': envelope.mail_from, 'rcpt': envelope.rcpt_tos,
                 'data': base64.b64encode(envelope.original_content).decode('ascii'),
                 'ehlo': session.host_name or '', 'tls': session.ssl is not None,
                 'auth': login}
        log_file.write(json.dumps(entry) + '\n')
        log_file.flush()
        return '250 OK recorded'

loop = asyncio.new_event_loop()
asyncio.set_event_loop(loop)
def factory():
    return SMTP(Handler(), hostname='orvix-test-peer', tls_context=context,
                require_starttls=require_tls == '1', authenticator=authenticator,
                auth_require_tls=False, auth_exclude_mechanism=exclude, loop=loop)
server = loop.run_until_complete(loop.create_server(factory, '127.0.0.1', 0))
print('LISTENING', server.sockets[0].getsockname()[1], flush=True)
loop.run_forever()
)PY";

// Debian's interpreter holds python3-aiosmtpd; a python3 earlier in PATH may not.
QString interpreter()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo(debian).isExecutable() ? debian : QStringLiteral("python3");
}

} // namespace

QByteArray SmtpServer::Message::headerBlock() const
{
    // The first empty line ends the headers. In "A: 1\r\nB: 2\r\n\r\nhi" it is found at 10, so
    // left(12) keeps the line end of the last header and body() starts at 14 with "hi". Without an
    // empty line everything counts as header.
    const qsizetype end = data.indexOf("\r\n\r\n");
    return end < 0 ? data : data.left(end + 2);
}

QByteArray SmtpServer::Message::body() const
{
    const qsizetype end = data.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : data.mid(end + 4);
}

QByteArray SmtpServer::Message::header(const QByteArray &name) const
{
    // Folded continuation lines start with white space and belong to the line before.
    const QList<QByteArray> lines = headerBlock().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype colon = line.indexOf(':');
        // A colon at 0 would mean an empty name, and -1 a line without a colon, such as the empty
        // piece after the last line end.
        if (colon <= 0 || line.left(colon).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray value = line.mid(colon + 1).trimmed();
        // Unfolding removes the line break but keeps the white space after it: "Subject: a",
        // continued by a line " b", gives "a b". Advancing i here takes the continuation lines out
        // of the search.
        while (i + 1 < lines.size()
            && (lines.at(i + 1).startsWith(' ') || lines.at(i + 1).startsWith('\t'))) {
            QByteArray next = lines.at(++i);
            if (next.endsWith('\r'))
                next.chop(1);
            value += next;
        }
        return value;
    }
    // A header with an empty value compares equal to this result; hasHeader() tells the two apart.
    return QByteArray();
}

bool SmtpServer::Message::hasHeader(const QByteArray &name) const
{
    for (const QByteArray &line : headerBlock().split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

SmtpServer::~SmtpServer()
{
    stop();
}

bool SmtpServer::start()
{
    return start(Options());
}

bool SmtpServer::start(const Options &options)
{
    // The old child has the log open, so it must end before the file is removed below.
    stop();
    m_port = 0;
    if (!m_dir.isValid())
        return false;
    const QString log = m_dir.filePath(QStringLiteral("messages.jsonl"));
    // The script opens its log for appending; a file left from an earlier run would add that run's
    // messages to messages().
    QFile::remove(log);
    const auto orDash = [](const QString &s) { return s.isEmpty() ? QStringLiteral("-") : s; };
    // The script unpacks exactly seven values after its own code, by position, so this order must
    // match the one in kScript. An empty option travels as "-", which the script reads as "none".
    const QStringList arguments { QStringLiteral("-u"), QStringLiteral("-c"),
        QString::fromUtf8(kScript), log, user(), password(), orDash(options.certPath),
        orDash(options.keyPath),
        options.requireStartTls ? QStringLiteral("1") : QStringLiteral("0"),
        orDash(options.onlyAuthMechanism) };
    // A file can be read by output() while the peer runs and after it has ended. It is truncated
    // at each start.
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr.txt")));
    // Ends with the test process, even when that one crashes.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(interpreter(), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    // The script binds port 0 and tells which port it got: no race for a free one.
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    while (!line.contains('\n') && clock.elapsed() < 10000) {
        // No data within 200 ms is normal while python3 loads its modules; only an ended process
        // breaks off the wait before 10 seconds.
        if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
            break;
        line += m_process.readAllStandardOutput();
    }
    // "LISTENING 40123" gives 40123, as the prefix takes 10 characters.
    if (line.startsWith("LISTENING "))
        m_port = quint16(line.mid(10).trimmed().toUInt());
    // If aiosmtpd is not installed, for example, the script exits without that line and the port
    // stays 0; the Python error is then in output().
    if (m_port == 0) {
        stop();
        return false;
    }
    return true;
}

void SmtpServer::stop()
{
    // The log stays in m_dir, so messages() and output() still work after the peer has ended.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

// Reads the whole log anew on each call and consumes nothing, so a test can poll until the
// expected number has arrived. Without a log the list is empty.
QList<SmtpServer::Message> SmtpServer::messages() const
{
    QList<Message> result;
    QFile file(m_dir.filePath(QStringLiteral("messages.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // A line still being written has no end yet; it is read next time.
        if (!line.endsWith('\n'))
            break;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        Message message;
        message.mailFrom = o.value(QLatin1String("from")).toString().toUtf8();
        for (const QJsonValue &r : o.value(QLatin1String("rcpt")).toArray())
            message.recipients.append(r.toString().toUtf8());
        // The script sends the message as base64 because JSON strings cannot hold arbitrary bytes;
        // decoding gives back the exact content, line ends included.
        message.data = QByteArray::fromBase64(o.value(QLatin1String("data")).toString().toLatin1());
        message.ehloName = o.value(QLatin1String("ehlo")).toString().toUtf8();
        message.tls = o.value(QLatin1String("tls")).toBool();
        message.authUser = o.value(QLatin1String("auth")).toString().toUtf8();
        result.append(message);
    }
    return result;
}

QString SmtpServer::output() const
{
    QFile file(m_dir.filePath(QStringLiteral("stderr.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
