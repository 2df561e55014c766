/*
 * Starts the SRT command-line tools as child processes and refers to them by their index in
 * m_processes. The start functions differ only in program and addresses and share startProcess(),
 * which returns -1 on failure. An index stays valid until stop() clears the list, after which
 * numbering begins at 0 again.
 */
#include "SrtTools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include <csignal>
#include <sys/prctl.h>

SrtTools::~SrtTools()
{
    stop();
}

quint16 SrtTools::freeUdpPort()
{
    QUdpSocket socket;
    // Port 0 lets the system choose. The socket closes on return, which frees the port for the
    // tool.
    if (!socket.bind(QHostAddress::LocalHost, 0))
        return 0;
    return socket.localPort();
}

int SrtTools::startCapture(quint16 srtPort, quint16 udpPort)
{
    // "-a no" turns automatic reconnecting off, so the tool does not call or listen again after
    // its link ends.
    return startProcess(QStringLiteral("srt-live-transmit"),
        { QStringLiteral("-a"), QStringLiteral("no"),
            QStringLiteral("srt://:%1?mode=listener&transtype=file").arg(srtPort),
            QStringLiteral("udp://127.0.0.1:%1").arg(udpPort) });
}

int SrtTools::startInjection(quint16 udpPort, quint16 srtPort)
{
    return startProcess(QStringLiteral("srt-live-transmit"),
        { QStringLiteral("-a"), QStringLiteral("no"), QStringLiteral("udp://:%1").arg(udpPort),
            QStringLiteral("srt://127.0.0.1:%1?transtype=file").arg(srtPort) });
}

int SrtTools::startTunnelToTcp(quint16 srtPort, quint16 tcpPort)
{
    return startProcess(QStringLiteral("srt-tunnel"),
        { QStringLiteral("srt://:%1?transtype=file").arg(srtPort),
            QStringLiteral("tcp://127.0.0.1:%1").arg(tcpPort) });
}

int SrtTools::startTunnelToSrt(quint16 tcpPort, quint16 srtPort)
{
    return startProcess(QStringLiteral("srt-tunnel"),
        { QStringLiteral("tcp://127.0.0.1:%1").arg(tcpPort),
            QStringLiteral("srt://127.0.0.1:%1?transtype=file").arg(srtPort) });
}

int SrtTools::startProcess(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    // Standard error is merged into standard output, so output() returns both.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the tool starts: the kernel then sends it SIGTERM when the thread
    // that started it ends, even if the destructor never ran.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process->start(program, arguments);
    if (!process->waitForStarted(5000))
        return -1;
    // Both tools bind at once; a moment lets the socket be there before use.
    QThread::msleep(150);
    m_processes.push_back(std::move(process));
    // Only started processes are stored, so the first gets index 0 and a failed start uses up no
    // index.
    return int(m_processes.size()) - 1;
}

bool SrtTools::isRunning(int index) const
{
    return index >= 0 && index < int(m_processes.size())
        && m_processes[size_t(index)]->state() == QProcess::Running;
}

bool SrtTools::waitForExit(int index, int timeoutMs)
{
    if (index < 0 || index >= int(m_processes.size()))
        return false;
    QProcess &process = *m_processes[size_t(index)];
    QElapsedTimer clock;
    clock.start();
    // Short waits alternate with event processing, so that sockets and timers of the test thread
    // keep working while the tool finishes.
    while (process.state() != QProcess::NotRunning && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        process.waitForFinished(10);
    }
    return process.state() == QProcess::NotRunning;
}

QString SrtTools::output(int index) const
{
    if (index < 0 || index >= int(m_processes.size()))
        return QString();
    // Reading consumes the text: a second call returns only what arrived since.
    return QString::fromUtf8(m_processes[size_t(index)]->readAll());
}

void SrtTools::stop()
{
    for (auto &process : m_processes) {
        if (process->state() != QProcess::NotRunning) {
            // A tool gets 3 seconds to end on SIGTERM before it is killed.
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
    m_processes.clear();
}
