#include "JackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>
#include <QDir>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {
constexpr int ServerSlots = 8;
}

JackServer::JackServer() = default;

bool JackServer::claimName()
{
    if (m_slotLock)
        return true;
    // Tests run in parallel: wait a little for a slot another test gives back.
    QElapsedTimer timer;
    timer.start();
    do {
        for (int slot = 0; slot < ServerSlots; ++slot) {
            auto lock = std::make_unique<QLockFile>(
                QDir::tempPath() + QStringLiteral("/orvix-test-jack-%1.lock").arg(slot));
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                m_slotLock = std::move(lock);
                m_name = QStringLiteral("orvix-test-%1").arg(slot);
                return true;
            }
        }
        QThread::msleep(100);
    } while (timer.elapsed() < 60000);
    return false;
}

JackServer::~JackServer()
{
    stop();
}

bool JackServer::runTool(
    const QString &program, const QStringList &arguments, QString *out, int timeoutMs) const
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("JACK_DEFAULT_SERVER"), m_name);
    env.insert(QStringLiteral("JACK_NO_START_SERVER"), QStringLiteral("1"));
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool JackServer::start(int timeoutMs)
{
    if (isRunning())
        return true;
    if (!claimName())
        return false;
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_LINUX
    // A test that crashes must not leave its server running.
    m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    m_process->start(QStringLiteral("jackd"),
        { QStringLiteral("--no-realtime"), QStringLiteral("-n"), m_name, QStringLiteral("-d"),
            QStringLiteral("dummy"), QStringLiteral("-r"), QStringLiteral("48000"),
            QStringLiteral("-p"), QStringLiteral("1024") });
    if (!m_process->waitForStarted(5000))
        return false;

    QElapsedTimer timer;
    timer.start();
    bool ready = false;
    while (timer.elapsed() < timeoutMs && isRunning()) {
        if (runTool(QStringLiteral("jack_lsp"), {}, nullptr, 2000)) {
            ready = true;
            break;
        }
        QThread::msleep(50);
    }
    if (!ready) {
        stop();
        return false;
    }
    m_hadPreviousServer = qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER");
    m_previousServer = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", m_name.toUtf8());
    qputenv("JACK_NO_START_SERVER", "1");
    return true;
}

void JackServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    if (m_hadPreviousServer)
        qputenv("JACK_DEFAULT_SERVER", m_previousServer);
    else
        qunsetenv("JACK_DEFAULT_SERVER");
    m_hadPreviousServer = false;
    m_slotLock.reset();
}

bool JackServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString JackServer::output() const
{
    return m_process ? QString::fromLocal8Bit(m_process->readAll()) : QString();
}

QString JackServer::clientPort(const QString &prefix) const
{
    QString ports;
    runTool(QStringLiteral("jack_lsp"), {}, &ports);
    for (const QString &port : ports.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = port.trimmed();
        if (!name.startsWith(QLatin1String("system:")) && !name.startsWith(QLatin1String("metro"))
            && name.section(QLatin1Char(':'), -1).startsWith(prefix))
            return name;
    }
    return {};
}

bool JackServer::connectMetroToInput(int timeoutMs) const
{
    return QTest::qWaitFor(
        [this] {
            QString ports;
            runTool(QStringLiteral("jack_lsp"), {}, &ports);
            const QStringList metro = ports.split(QLatin1Char('\n')).filter(QStringLiteral("metro:"));
            const QString in = clientPort(QStringLiteral("in"));
            if (metro.isEmpty() || in.isEmpty())
                return false;
            QString connections;
            runTool(QStringLiteral("jack_lsp"), { QStringLiteral("-c"), in }, &connections);
            return connections.contains(QStringLiteral("metro:"))
                || runTool(QStringLiteral("jack_connect"), { metro.first().trimmed(), in });
        },
        timeoutMs);
}
