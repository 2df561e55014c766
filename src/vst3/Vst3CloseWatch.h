#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Watches the plug-in calls of the program's close, and of the start's
// loading of the stored rack: when a call into a plug-in on the GUI thread
// (switching it on or off, setting it up, its state, its module) has not
// returned for kLimitMs, the program ends without it (the window could not
// say so: its thread is the one held). At the close the recording and the
// settings are written before; the call's marker stays, so that the next
// start leaves that plug-in out and says why. A thread of its own between
// start() and stop(); owned by the close or the loading, on its stack.
class Vst3CloseWatch
{
public:
    static constexpr int kLimitMs = 10000;
    enum class During { Close, Start };

    Vst3CloseWatch() = default;
    ~Vst3CloseWatch();
    Vst3CloseWatch(const Vst3CloseWatch &) = delete;
    Vst3CloseWatch &operator=(const Vst3CloseWatch &) = delete;

    // exitCode: what the process ends with when the watch ends it.
    void start(int exitCode, int limitMs = kLimitMs, During during = During::Close);
    void stop();

private:
    void run(int exitCode, int limitMs, During during);

    std::mutex m_lock;
    std::condition_variable m_stopped;
    bool m_stop = false;
    std::thread m_thread;
};
