#include "HttpFileServer.h"

#include "LoopbackPort.h"

#include <csignal>
#include <sys/prctl.h>

HttpFileServer::~HttpFileServer()
{
    stop();
}

bool HttpFileServer::start(const QString &rootDir)
{
    stop();
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_port = LoopbackPort::freeTcpPort();
        if (m_port == 0)
            continue;
        m_process.setStandardErrorFile(QProcess::nullDevice());
        // Ends with the test process, even when that one crashes.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("python3"),
            { QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(m_port),
                QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                QStringLiteral("--directory"), rootDir });
        if (!m_process.waitForStarted(5000))
            continue;
        if (LoopbackPort::waitUntilListening(m_port, 10000))
            return true;
        stop();
    }
    m_port = 0;
    return false;
}

void HttpFileServer::stop()
{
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
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_port).arg(relativePath);
}
