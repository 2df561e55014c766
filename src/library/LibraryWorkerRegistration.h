#pragma once

#include <atomic>

// Tells the library that a worker which writes into the track store runs, so
// that the store clean-up is refused until its files are named by committed
// rows. Made on the GUI thread with its worker (the manager's count is a GUI
// thread value); release() may run on the worker's thread and queues the end
// to the manager. Owned by its worker; a worker that never ran releases in
// its destructor, so the count cannot stay raised.
class LibraryWorkerRegistration
{
public:
    LibraryWorkerRegistration();
    ~LibraryWorkerRegistration();
    LibraryWorkerRegistration(const LibraryWorkerRegistration &) = delete;
    LibraryWorkerRegistration &operator=(const LibraryWorkerRegistration &) = delete;

    // Once; later calls do nothing.
    void release();

private:
    std::atomic_bool m_released { false };
};
