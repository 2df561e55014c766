/*
 * Runs jack_metro as a child process: start() replaces a running one, and stop() asks it to
 * terminate and kills it when two seconds pass without an end.
 */
#include "JackMetro.h"

JackMetro::~JackMetro()
{
    stop();
}

void JackMetro::start()
{
    stop();
    m_process = std::make_unique<QProcess>();
    m_process->start(QStringLiteral("jack_metro"),
        { "-n", "metro", "-b", "600", "-f", "1000", "-A", "0.5", "-D", "90" });
    m_process->waitForStarted();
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
