/*
 * Listens to a stream in a python3 child that asks for ICY metadata and passes on the blocks found
 * between the audio. The child prints text lines: first the metadata interval, which start() waits
 * for, then one base64 line per non-empty block. readOutput() moves complete lines from m_pending
 * into m_blocks, and the getters build on one another, from blocks to fields to titles.
 */
#include "IcyMetadataListener.h"

#include <csignal>
#include <sys/prctl.h>

#include <QElapsedTimer>

namespace {

// argv: url. Prints "METAINT N" after the headers, then "BLOCK BASE64" for
// every non-empty metadata block.
const char kScript[] = R"PY(
import base64, sys, urllib.parse, socket
url = urllib.parse.urlsplit(sys.argv[1])
host = url.hostname
s = socket.create_connection((host, url.port or 80), timeout=30)
path = url.path + ('?' + url.query if url.query else '')
s.sendall(('GET %s HTTP/1.0\r\nHost: %s\r\nIcy-MetaData: 1\r\nUser-Agent: icy-test\r\n\r\n'
           % (path, host)).encode('ascii'))
f = s.makefile('rb')
status = f.readline()
metaint = 0
while True:
    line = f.readline()
    if not line or line in (b'\r\n', b'\n'):
        break
    name, _, value = line.decode('latin-1').partition(':')
    if name.strip().lower() == 'icy-metaint':
        metaint = int(value.strip())
print('METAINT', metaint if status.split()[1:2] == [b'200'] else -1, flush=True)
if metaint <= 0:
    sys.exit(0)
while True:
    audio = f.read(metaint)
    if len(audio) < metaint:
        break
    length = f.read(1)
    if not length:
        break
    block = f.read(length[0] * 16)
    if len(block) < length[0] * 16:
        break
    block = block.rstrip(b'\0')
    if block:
        print('BLOCK', base64.b64encode(block).decode('ascii'), flush=True)
)PY";

} // namespace

IcyMetadataListener::~IcyMetadataListener()
{
    stop();
}

bool IcyMetadataListener::start(const QString &url, int timeoutMs)
{
    stop();
    // Leftovers of an earlier run would be read as this run's first line.
    m_pending.clear();
    m_blocks.clear();
    m_metaint = 0;
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QStringLiteral("python3"),
        { QStringLiteral("-u"), QStringLiteral("-c"), QString::fromUtf8(kScript), url });
    if (!m_process.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    // The script prints its first line for a refused request too, so an HTTP error ends this wait
    // without using up timeoutMs.
    while (!m_pending.contains('\n') && clock.elapsed() < timeoutMs) {
        if (!m_process.waitForReadyRead(200) && m_process.state() != QProcess::Running)
            break;
        m_pending += m_process.readAllStandardOutput();
    }
    const qsizetype end = m_pending.indexOf('\n');
    if (end < 0 || !m_pending.startsWith("METAINT "))
        return false;
    // For "METAINT 16000" the newline is at 13, so the 5 characters from 8 on are the number. 0
    // means a stream without metadata and still succeeds; -1 stands for a status other than 200.
    m_metaint = m_pending.mid(8, end - 8).trimmed().toInt();
    // Blocks that arrived along with the first line stay in m_pending for readOutput().
    m_pending.remove(0, end + 1);
    return m_metaint >= 0;
}

void IcyMetadataListener::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

void IcyMetadataListener::readOutput()
{
    // Takes what QProcess has buffered so far, which it does in the event loop or in a waitFor
    // call. An incomplete last line waits in m_pending for the next call.
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(end).trimmed();
        m_pending.remove(0, end + 1);
        if (line.startsWith("BLOCK "))
            m_blocks.append(QByteArray::fromBase64(line.mid(6)));
    }
}

QList<QByteArray> IcyMetadataListener::blocks()
{
    readOutput();
    // Holds all blocks since start(), not just the new ones.
    return m_blocks;
}

QList<QPair<QByteArray, QByteArray>> IcyMetadataListener::fields()
{
    QList<QPair<QByteArray, QByteArray>> result;
    for (const QByteArray &block : blocks()) {
        qsizetype next = 0;
        while (next < block.size()) {
            const qsizetype value = block.indexOf("='", next);
            if (value < 0)
                break;
            // Looks for the quote together with the semicolon, so an apostrophe in a title
            // survives: "StreamTitle='It's me';StreamUrl='';" gives "It's me" and an empty
            // StreamUrl. A field without that ending is dropped with the rest of its block.
            const qsizetype end = block.indexOf("';", value + 2);
            if (end < 0)
                break;
            result.append({ block.mid(next, value - next), block.mid(value + 2, end - value - 2) });
            next = end + 2;
        }
    }
    return result;
}

QList<QByteArray> IcyMetadataListener::streamTitles()
{
    QList<QByteArray> titles;
    for (const auto &field : fields()) {
        // Titles keep their order of arrival, repeated ones included.
        if (field.first == "StreamTitle")
            titles.append(field.second);
    }
    return titles;
}
