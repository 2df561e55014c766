#pragma once

#include <atomic>

struct _jack_client;

// Notices that the JACK server the audio library attached to has gone away:
// a client of our own, without ports, on the same server, whose shutdown
// notice sets a flag. The library's JACK host can neither close a stream of a
// lost server nor be shut down afterwards (its deactivation fails and
// asserts), so its owner asks here first. Started and stopped on the GUI
// thread; libjack sets the flag on its own thread. Owned by PortAudioBackend.
class JackServerWatch
{
public:
    JackServerWatch() = default;
    ~JackServerWatch();
    JackServerWatch(const JackServerWatch &) = delete;
    JackServerWatch &operator=(const JackServerWatch &) = delete;

    // False when no server answers (nothing to watch). Never starts one.
    bool start();
    void stop();
    bool isWatching() const { return m_client != nullptr; }
    bool serverLost() const { return m_lost.load(); }
    // Whether a server answers now: a client without ports joins it and
    // leaves at once. Never starts one.
    static bool serverAnswers();

private:
    static void onShutdown(void *arg);

    _jack_client *m_client = nullptr;
    std::atomic<bool> m_lost { false };
};
