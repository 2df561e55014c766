/*
 * Runs openssl s_server as a child process and learns its state from the log file it writes.
 * start() picks a port, launches the program and polls the log until it reports that it listens,
 * with a new port for each retry. The temporary folder holds both the log and the files served in
 * ResponseFiles mode, so it has to outlive the process.
 */
#include "TlsServer.h"

#include "LoopbackPort.h"

#include <csignal>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

TlsServer::~TlsServer()
{
    stop();
}

bool TlsServer::start(const QString &certPath, const QString &keyPath, const QString &host,
    Mode mode, const QStringList &extraArguments)
{
    stop();
    if (!m_dir.isValid())
        return false;
    if (mode == ResponseFiles && !writeResponse(QStringLiteral("ok"), "OK"))
        return false;
    m_host = host;
    const bool v6 = host.contains(QLatin1Char(':'));
    const QString log = m_dir.filePath(QStringLiteral("s_server.log"));
    // Another process can take the port between the probe and the bind, hence several attempts.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // The port comes from an IPv4 probe; a clash on ::1 just costs a retry.
        m_port = LoopbackPort::freeTcpPort();
        if (m_port == 0)
            continue;
        // An "ACCEPT" left from an earlier run would pass for this server's own.
        QFile::remove(log);
        // Output goes to a file: s_server never blocks on a full pipe.
        m_process.setStandardOutputFile(log);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // Runs in the child before openssl does: Linux sends it SIGTERM when the thread that
        // started it ends, so a crashed test leaves no server behind.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.setWorkingDirectory(m_dir.path()); // -HTTP serves from here
        // The brackets keep the colons of an IPv6 address apart from the one before the port:
        // [::1]:4433.
        const QString accept = v6 ? QStringLiteral("[%1]:%2").arg(host).arg(m_port)
                                  : QStringLiteral("%1:%2").arg(host).arg(m_port);
        m_process.start(QStringLiteral("openssl"),
            QStringList { QStringLiteral("s_server"), QStringLiteral("-accept"), accept,
                mode == ResponseFiles ? QStringLiteral("-HTTP") : QStringLiteral("-www"),
                QStringLiteral("-cert"), certPath, QStringLiteral("-key"), keyPath }
                + extraArguments);
        if (!m_process.waitForStarted(5000))
            continue;
        // s_server prints "ACCEPT" once it listens, and exits when it cannot bind.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && m_process.state() == QProcess::Running
            && !output().contains(QLatin1String("ACCEPT")))
            QThread::msleep(10);
        // Checked again because the loop also ends on its 10 s limit.
        if (m_process.state() == QProcess::Running && output().contains(QLatin1String("ACCEPT")))
            return true;
        // The process must be down before the next attempt can start it again.
        stop();
    }
    m_port = 0;
    return false;
}

void TlsServer::stop()
{
    // Asks politely with SIGTERM first and kills after 3 s; does nothing when no process runs. The
    // port and the log stay as they were.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}

bool TlsServer::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString TlsServer::url(const QString &path, const QString &hostName) const
{
    QString host = hostName.isEmpty() ? m_host : hostName;
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return QStringLiteral("https://%1:%2/%3").arg(host).arg(m_port).arg(path);
}

bool TlsServer::writeResponse(
    const QString &name, const QByteArray &body, const QByteArray &status) const
{
    QFile file(m_dir.filePath(name));
    // -HTTP sends the file as it is, so the status line and headers must be part of it. The length
    // counts bytes of the body alone: 2 for "OK".
    const QByteArray response = "HTTP/1.0 " + status
        + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: close\r\n\r\n" + body;
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(response) == response.size();
}

QString TlsServer::output() const
{
    // Opened afresh on each call, so it shows what was written up to now; empty when there is no
    // log yet.
    QFile file(m_dir.filePath(QStringLiteral("s_server.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readAll());
}
