/*
 * Replays waiting writes oldest first, from a timer on the owner's event loop. An entry stays at
 * the head until its result is known, so a busy write keeps its place and later ones cannot
 * overtake it.
 */
#include "LibraryWriteQueue.h"

#include <QDebug>

LibraryWriteQueue::LibraryWriteQueue(QObject *parent)
    : QObject(parent)
    , m_retry(new QTimer(this))
{
    m_retry->setSingleShot(true);
    m_retry->setInterval(RetryIntervalMs);
    connect(m_retry, &QTimer::timeout, this, [this] { flush(); });
}

void LibraryWriteQueue::append(const QString &what, Write write)
{
    if (m_writes.isEmpty())
        qInfo().noquote() << "Library is busy; changes are kept and stored when it is free:"
                          << what;
    m_writes.append({ what, std::move(write) });
    // A running timer is left alone; restarting it on each append would let steady writes keep
    // pushing the retry back.
    if (!m_retry->isActive())
        m_retry->start();
}

bool LibraryWriteQueue::flush()
{
    // A write may emit signals whose receivers write again: they queue behind.
    if (m_flushing)
        return m_writes.isEmpty();
    m_flushing = true;
    const bool hadWrites = !m_writes.isEmpty();
    while (!m_writes.isEmpty()) {
        // Copied, because a write may append to the list and move its entries while it is still
        // running.
        const Write write = m_writes.first().write;
        const Result result = write();
        if (result == Result::Busy)
            break;
        if (result == Result::Failed)
            qWarning().noquote() << "A queued library change could not be stored:"
                                 << m_writes.first().what;
        m_writes.removeFirst();
    }
    m_flushing = false;
    if (m_writes.isEmpty()) {
        m_retry->stop();
        // A flush that found nothing waiting emits no signal.
        if (hadWrites)
            emit drained();
        return true;
    }
    m_retry->start();
    return false;
}

QStringList LibraryWriteQueue::clear()
{
    QStringList dropped;
    for (const Entry &entry : std::as_const(m_writes))
        dropped.append(entry.what);
    m_writes.clear();
    m_retry->stop();
    return dropped;
}
