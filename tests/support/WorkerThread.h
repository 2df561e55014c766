#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>

// Runs one library worker the way the player window does: moved to a thread
// of its own, process() when the thread starts, the thread ends after
// finished, and the worker comes back to the test's thread so that the test
// can delete it. Made and waited for on the test's main thread.
class WorkerThread
{
public:
    template <class Worker> explicit WorkerThread(Worker *worker)
    {
        QThread *home = QThread::currentThread();
        worker->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::started, worker, &Worker::process);
        // On the ending thread, after everything the worker did there.
        QObject::connect(&m_thread, &QThread::finished, [this] { m_ended.store(true); });
        // Disconnected with the thread, so that the worker can run again under another.
        m_workerFinished = QObject::connect(
            worker, &Worker::finished, worker,
            [worker, home, this] {
                worker->moveToThread(home);
                m_thread.quit();
            },
            Qt::DirectConnection);
    }
    ~WorkerThread()
    {
        QObject::disconnect(m_workerFinished);
        m_thread.quit();
        m_thread.wait();
    }
    WorkerThread(const WorkerThread &) = delete;
    WorkerThread &operator=(const WorkerThread &) = delete;

    void start()
    {
        m_ended.store(false);
        m_thread.start();
    }
    // Waits for the thread's end, then delivers the signals queued to the test.
    bool wait(int timeoutMs = 60000)
    {
        const bool ended = m_thread.wait(QDeadlineTimer(timeoutMs));
        // A wait that finds the thread already ended returns on Qt's own futex,
        // which ThreadSanitizer cannot see; this load shows it the order.
        (void)m_ended.load();
        QCoreApplication::processEvents();
        return ended;
    }
    bool run(int timeoutMs = 60000)
    {
        start();
        return wait(timeoutMs);
    }

private:
    QThread m_thread;
    std::atomic<bool> m_ended { false };
    QMetaObject::Connection m_workerFinished;
};
