/*
 * Runs a Python script as a child process and turns its output into a queue of JSON events.
 * startScript() writes the script into the temporary folder, starts it and returns once the
 * "listening" event has given the port. readEvents() fills m_events; waitForEvent() and
 * takeEvents() call it and then remove matching events, leaving other kinds queued for a later
 * call.
 */
#include "PythonPeer.h"

#include <csignal>
#include <sys/prctl.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>

namespace {

// Debian's interpreter holds the python3-* peer modules; a python3 earlier in PATH may not.
QString interpreter()
{
    const QString debian = QStringLiteral("/usr/bin/python3");
    return QFileInfo(debian).isExecutable() ? debian : QStringLiteral("python3");
}

} // namespace

PythonPeer::~PythonPeer()
{
    stop();
}

bool PythonPeer::startScript(const QByteArray &script, const QStringList &arguments)
{
    stop();
    m_port = 0;
    // Leftovers of an earlier run must go: an old "listening" event would satisfy the wait below
    // and give the old port.
    m_events.clear();
    m_pending.clear();
    if (!m_dir.isValid())
        return false;
    const QString path = m_dir.filePath(QStringLiteral("peer.py"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(script) != script.size())
        return false;
    file.close();
    m_process.setStandardErrorFile(m_dir.filePath(QStringLiteral("stderr.txt")));
    // Runs in the child before the interpreter starts: the kernel then sends it SIGTERM when its
    // parent dies, so a crashed test leaves no peer behind.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(interpreter(), QStringList { QStringLiteral("-u"), path } + arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    const QJsonObject listening = waitForEvent(QStringLiteral("listening"), 10000);
    m_port = quint16(listening.value(QLatin1String("port")).toInt());
    if (m_port == 0) {
        stop();
        return false;
    }
    return true;
}

void PythonPeer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool PythonPeer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString PythonPeer::errorOutput() const
{
    QFile file(m_dir.filePath(QStringLiteral("stderr.txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void PythonPeer::send(const QJsonObject &command)
{
    m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
    m_process.waitForBytesWritten(1000);
}

void PythonPeer::readEvents()
{
    // Output arrives in arbitrary pieces, so an unfinished line stays in m_pending until a later
    // read brings its newline.
    m_pending += m_process.readAllStandardOutput();
    qsizetype newline;
    while ((newline = m_pending.indexOf('\n')) >= 0) {
        const QByteArray line = m_pending.left(newline);
        m_pending.remove(0, newline + 1);
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            m_events.append(document.object());
    }
}

QJsonObject PythonPeer::waitForEvent(const QString &kind, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        readEvents();
        for (qsizetype i = 0; i < m_events.size(); ++i) {
            if (m_events.at(i).value(QLatin1String("ev")).toString() == kind)
                return m_events.takeAt(i);
        }
        // Tested after the search, so an event that came just before the timeout or the peer's
        // exit is still returned.
        if (clock.elapsed() >= timeoutMs || m_process.state() == QProcess::NotRunning)
            return QJsonObject();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents() leaves deleteLater() objects alone when no outer event loop runs, so
        // they are deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
}

QList<QJsonObject> PythonPeer::takeEvents(const QString &kind)
{
    readEvents();
    QList<QJsonObject> taken;
    // Going backwards keeps the indexes still to be visited valid after takeAt(); prepend()
    // restores arrival order.
    for (qsizetype i = m_events.size() - 1; i >= 0; --i) {
        if (m_events.at(i).value(QLatin1String("ev")).toString() == kind)
            taken.prepend(m_events.takeAt(i));
    }
    return taken;
}

void PythonPeer::pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        readEvents();
        QThread::msleep(2);
    }
}
