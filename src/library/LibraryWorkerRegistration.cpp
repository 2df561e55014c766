#include "LibraryWorkerRegistration.h"

#include "LibraryManager.h"

#include <QMetaObject>

LibraryWorkerRegistration::LibraryWorkerRegistration()
{
    LibraryManager::instance()->workerStarted();
}

LibraryWorkerRegistration::~LibraryWorkerRegistration()
{
    release();
}

void LibraryWorkerRegistration::release()
{
    if (m_released.exchange(true))
        return;
    LibraryManager *manager = LibraryManager::instance();
    // Queued even from the GUI thread, so the count drops in the order of the
    // signals the worker posts around it.
    QMetaObject::invokeMethod(
        manager, [manager] { manager->workerFinished(); }, Qt::QueuedConnection);
}
