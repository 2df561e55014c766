#include "audio/AudioProcessorHost.h"

#include "audio/AudioProcessor.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QPointer>
#include <QThread>

bool AudioProcessorHost::stopThread(QThread *thread, int timeoutMs)
{
    if (!thread)
        return true;
    thread->quit();
    if (thread->wait(QDeadlineTimer(timeoutMs)))
        return true;
    qWarning().noquote() << "Thread" << thread->objectName() << "did not finish within" << timeoutMs
                         << "ms; it is left to the end of the process";
    return false;
}

void AudioProcessorHost::start(float blockDuration)
{
    m_thread = new QThread();
    m_thread->setObjectName(QStringLiteral("Audio Processor Thread"));
    m_processor = new AudioProcessor(blockDuration);
    m_processor->moveToThread(m_thread);
    m_thread->start(QThread::TimeCriticalPriority);
}

void AudioProcessorHost::stop()
{
    if (!m_thread)
        return;
    // Freed on its own thread as that one finishes, so the nodes' timers
    // are stopped where they run.
    QPointer<AudioProcessor> processor = m_processor;
    if (processor)
        processor->deleteOnOwnThread();
    if (stopThread(m_thread, m_stopTimeoutMs)) {
        delete processor.data();
        delete m_thread;
    }
    // A thread still running keeps its processor: deleting either under
    // it would crash; the process end takes both.
    m_processor = nullptr;
    m_thread = nullptr;
}
