/*
 * Counts the frames of a JACK server's cycles and sets them against the monotonic clock. open()
 * starts a client whose process callback adds each cycle's length to an atomic; read() pairs that
 * count with the time, and lagSeconds() turns two readings taken under one open() into a delay.
 */
#include "JackFrameCounter.h"

#include <jack/jack.h>

#include <chrono>

JackFrameCounter::~JackFrameCounter()
{
    close();
}

bool JackFrameCounter::open(const char *name)
{
    close();
    m_frames.store(0);
    jack_status_t status {};
    m_client = jack_client_open(name, JackNoStartServer, &status);
    if (!m_client)
        return false;
    m_sampleRate = int(jack_get_sample_rate(m_client));
    if (jack_set_process_callback(m_client, &JackFrameCounter::process, this) != 0
        || jack_activate(m_client) != 0) {
        close();
        return false;
    }
    return true;
}

void JackFrameCounter::close()
{
    if (!m_client)
        return;
    jack_deactivate(m_client);
    jack_client_close(m_client);
    m_client = nullptr;
}

int JackFrameCounter::process(quint32 frames, void *self)
{
    static_cast<JackFrameCounter *>(self)->m_frames.fetch_add(frames, std::memory_order_relaxed);
    return 0;
}

JackFrameCounter::Reading JackFrameCounter::read() const
{
    Reading reading;
    reading.frames = m_frames.load(std::memory_order_relaxed);
    reading.wallNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                         .count();
    return reading;
}

// Needs the rate that open() read; close() keeps it, so readings can still be compared afterwards.
// With 48000 frames in 2 s of wall time at 48000 Hz, the lag is 1.0.
double JackFrameCounter::lagSeconds(const Reading &from, const Reading &to) const
{
    if (m_sampleRate <= 0)
        return 0.0;
    const double wall = double(to.wallNs - from.wallNs) / 1e9;
    const double server = double(to.frames - from.frames) / double(m_sampleRate);
    return wall - server;
}
