/*
 * Passes encoded blocks from pushing threads to one handler on the queue's own thread. push()
 * appends under the mutex; drain() runs when that thread's event loop is about to block, or
 * through a queued call that push() asks for, and works in batches until none is left.
 */
#include "EncodedOutputQueue.h"

#include <QAbstractEventDispatcher>
#include <QThread>

EncodedOutputQueue::EncodedOutputQueue(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
    m_clock.start();
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            &EncodedOutputQueue::drain);
}

void EncodedOutputQueue::push(const QByteArray &bytes, Encoder *sender)
{
    bool askTurn = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const qint64 now = m_clock.elapsed();
        if (m_entries.empty())
            m_firstWaitingMs = now;
        m_entries.push_back({ bytes, sender });
        m_hasEntries.store(true, std::memory_order_release);
        // With a drain 30 ms ago a first block just waits for the loop; with the last one 120 ms
        // ago it asks for a turn. The flag keeps one request pending at a time.
        if (!m_turnAsked
            && (now - m_firstWaitingMs >= kMaxHoldMs
                || now - m_lastDrainMs.load(std::memory_order_relaxed) >= kMaxHoldMs)) {
            m_turnAsked = true;
            askTurn = true;
        }
    }
    if (askTurn)
        QMetaObject::invokeMethod(this, &EncodedOutputQueue::drain, Qt::QueuedConnection);
}

void EncodedOutputQueue::drain()
{
    // Stamped even when nothing waits, so a loop that keeps turning is not asked.
    m_lastDrainMs.store(m_clock.elapsed(), std::memory_order_relaxed);
    // A nested event loop started by the handler (a message box) must not
    // hand on later blocks before the earlier ones.
    if (m_draining || !m_hasEntries.load(std::memory_order_acquire))
        return;
    m_draining = true;
    std::vector<Entry> batch;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Swapped out so that the handler runs without the lock and pushes can go on.
            batch.swap(m_entries);
            m_hasEntries.store(false, std::memory_order_relaxed);
            m_turnAsked = false;
        }
        if (batch.empty())
            break;
        for (const Entry &entry : batch)
            m_handler(entry.bytes, entry.sender);
        batch.clear();
    }
    m_draining = false;
}

int EncodedOutputQueue::waiting()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_entries.size());
}
