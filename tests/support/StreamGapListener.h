#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <thread>

// A listener of an HTTP stream (an icecast2 mount) on a thread of its own,
// so that it reads while the test thread waits on other things: it counts
// the bytes and keeps the longest time without any, from a mark the test
// sets. For tests that a station's output never stops. Started and read by
// the test thread; the destructor stops and joins the thread.
class StreamGapListener
{
public:
    StreamGapListener() = default;
    ~StreamGapListener();
    StreamGapListener(const StreamGapListener &) = delete;
    StreamGapListener &operator=(const StreamGapListener &) = delete;

    // Connects to 127.0.0.1:port, asks for the mount and waits for the first
    // bytes of the body.
    bool start(quint16 port, const QByteArray &mount, int timeoutMs = 10000);
    void stop();

    qint64 bytes() const { return m_bytes.load(); }
    // From now on the longest gap is measured afresh.
    void markGapStart();
    // The longest time without bytes since the mark, the gap still open included.
    qint64 longestGapMs() const;

private:
    void run();

    int m_socket = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop { false };
    std::atomic<qint64> m_bytes { 0 };
    std::atomic<qint64> m_lastBytesAtMs { 0 };
    std::atomic<qint64> m_longestGapMs { 0 };
};
