#include "JackMetro.h"

JackMetro::~JackMetro()
{
    stop();
}

bool JackMetro::start(const QStringList &beep)
{
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->start(QStringLiteral("jack_metro"), QStringList { "-n", "metro" } + beep);
    return m_process->waitForStarted();
}

void JackMetro::stop()
{
    if (!m_process)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(2000)) {
        m_process->kill();
        m_process->waitForFinished(2000);
    }
    m_process.reset();
}
