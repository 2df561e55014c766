/*
 * Serves a window list, an availability flag and a cleanup count from memory, each read or changed
 * under one mutex.
 */
#include "FakeWindowTitleEnumerator.h"

#include <QMutexLocker>

FakeWindowTitleEnumerator::FakeWindowTitleEnumerator(QObject *parent)
    : WindowTitleEnumerator(parent)
{ }

void FakeWindowTitleEnumerator::setWindows(const QList<WindowEntry> &windows)
{
    QMutexLocker lock(&m_mutex);
    m_windows = windows;
}

void FakeWindowTitleEnumerator::setAvailable(bool available)
{
    QMutexLocker lock(&m_mutex);
    m_available = available;
}

int FakeWindowTitleEnumerator::cleanupCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_cleanups;
}

bool FakeWindowTitleEnumerator::isAvailable() const
{
    QMutexLocker lock(&m_mutex);
    return m_available;
}

QList<WindowEntry> FakeWindowTitleEnumerator::enumerateWindows()
{
    QMutexLocker lock(&m_mutex);
    // The copy is made under the lock, so a later setWindows() doesn't alter a list already handed
    // out. m_available plays no part here.
    return m_windows;
}

void FakeWindowTitleEnumerator::cleanup()
{
    QMutexLocker lock(&m_mutex);
    ++m_cleanups;
}
