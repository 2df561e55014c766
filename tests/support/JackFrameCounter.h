#pragma once

#include <QtGlobal>

#include <atomic>

typedef struct _jack_client jack_client_t;

// A JACK client without ports on the server JACK_DEFAULT_SERVER names that
// counts the frames of every cycle the server runs: the server's own clock,
// for tests whose program is paced by it. The dummy backend is no clock of
// the wall: under load it loses time, and a program paced by it with it.
// Test main thread; the count is written by JACK's process thread. Close it
// before the server stops.
class JackFrameCounter
{
public:
    ~JackFrameCounter();

    bool open(const char *name = "frame-counter");
    void close();
    bool isOpen() const { return m_client != nullptr; }

    // A reading of the server's frames against the monotonic wall clock.
    struct Reading
    {
        qint64 wallNs = 0;
        quint64 frames = 0;
    };
    Reading read() const;
    int sampleRate() const { return m_sampleRate; }
    // Seconds the server fell behind the wall clock from one reading to a
    // later one (positive when it ran slow).
    double lagSeconds(const Reading &from, const Reading &to) const;

private:
    static int process(quint32 frames, void *self);

    jack_client_t *m_client = nullptr;
    int m_sampleRate = 0;
    std::atomic<quint64> m_frames { 0 };
};
