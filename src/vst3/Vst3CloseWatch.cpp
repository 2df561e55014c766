/*
 * Polls, from a thread of its own, how long the GUI thread has been inside a marked plug-in call,
 * and ends the process once that time reaches the limit. start() launches the thread, and stop(),
 * which the destructor also calls, wakes it and joins it. The time and the plug-in's name come
 * from Vst3CallMarker; m_lock guards the stop flag.
 */
#include "vst3/Vst3CloseWatch.h"

#include "vst3/Vst3CallMarker.h"

#include <QDebug>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

Vst3CloseWatch::~Vst3CloseWatch()
{
    stop();
}

void Vst3CloseWatch::start(int exitCode, int limitMs, During during)
{
    // Assigning to a std::thread that is still joinable terminates the program, so an earlier
    // watch is joined first.
    stop();
    m_stop = false;
    m_thread = std::thread([this, exitCode, limitMs, during] { run(exitCode, limitMs, during); });
}

void Vst3CloseWatch::stop()
{
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_stopped.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Vst3CloseWatch::run(int exitCode, int limitMs, During during)
{
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        if (m_stopped.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; }))
            return;
        const qint64 since = Vst3CallMarker::runningSinceMs();
        // A nested call does not restart the clock, so the time counts from the outermost one.
        // With a limit of 10000, 9999 ms keeps waiting and 10000 ms ends the process.
        if (since == 0 || steadyMs() - since < limitMs)
            continue;
        // The GUI thread is inside the plug-in and never comes back: only
        // this thread can still end the process.
        const QString plugin = Vst3CallMarker::runningPlugin().left(600);
        if (during == During::Close)
            qCritical().noquote() << "A VST3 plugin has not returned from its call for"
                                  << limitMs / 1000 << "s while ORVIX closes:" << plugin
                                  << "- ORVIX ends without it, and the next start leaves it out";
        else
            qCritical().noquote() << "A VST3 plugin has not returned from its call for"
                                  << limitMs / 1000 << "s while ORVIX starts:" << plugin
                                  << "- ORVIX ends, and the next start leaves it out";
        std::fflush(stdout);
        std::fflush(stderr);
        // _Exit runs no destructors, so the marker stays on disk; it need not flush stdio either,
        // hence the two flushes before it.
        std::_Exit(exitCode);
    }
}
