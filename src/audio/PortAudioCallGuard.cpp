/*
 * Bounds the time a caller waits for a blocking library call by giving the call a detached thread
 * and a shared result record. run() and its worker meet only under the record's mutex, so a late
 * worker finds the abandoned flag and takes itself off the stuck count. Apart from that, a
 * mutex-guarded set remembers libraries with an abandoned stream until forgetLibrary() drops them.
 */
#include "audio/PortAudioCallGuard.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace {
std::atomic<int> s_stuckCalls { 0 };
std::mutex s_abandonedMutex;
std::set<const void *> s_abandoned;

// Shared by the caller and the worker, so that either may leave first.
struct PendingCall
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    PaError result = paNoError;
};
} // namespace

std::optional<PaError> PortAudioCallGuard::run(std::function<PaError()> call, int deadlineMs)
{
    auto pending = std::make_shared<PendingCall>();
    std::thread worker([pending, call = std::move(call)] {
        const PaError result = call();
        std::lock_guard<std::mutex> lock(pending->mutex);
        pending->result = result;
        pending->done = true;
        if (pending->abandoned)
            s_stuckCalls.fetch_sub(1);
        pending->finished.notify_all();
    });
    worker.detach();

    std::unique_lock<std::mutex> lock(pending->mutex);
    if (pending->finished.wait_for(lock, std::chrono::milliseconds(deadlineMs),
            [&pending] { return pending->done; }))
        return pending->result;
    // Flag and count change under one lock: a worker returning right now waits, then sees the flag
    // and lowers the count after it was raised.
    pending->abandoned = true;
    s_stuckCalls.fetch_add(1);
    return std::nullopt;
}

int PortAudioCallGuard::stuckCalls()
{
    return s_stuckCalls.load();
}

bool PortAudioCallGuard::streamAbandoned(const void *library)
{
    std::lock_guard<std::mutex> lock(s_abandonedMutex);
    return s_abandoned.count(library) != 0;
}

void PortAudioCallGuard::noteStreamAbandoned(const void *library)
{
    std::lock_guard<std::mutex> lock(s_abandonedMutex);
    s_abandoned.insert(library);
}

void PortAudioCallGuard::forgetLibrary(const void *library)
{
    std::lock_guard<std::mutex> lock(s_abandonedMutex);
    s_abandoned.erase(library);
}
