/*
 * Reads an HTTP stream over a plain socket and measures the longest pause between arrivals of
 * data. start() does the handshake on the caller's thread and then hands the socket to run() on a
 * thread of its own. The two sides share the time of the last bytes and the longest gap so far.
 */
#include "StreamGapListener.h"

#include "TestClock.h"

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

StreamGapListener::~StreamGapListener()
{
    stop();
}

bool StreamGapListener::start(quint16 port, const QByteArray &mount, int timeoutMs)
{
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_socket < 0)
        return false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return false;
    const QByteArray request = "GET " + mount + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    // MSG_NOSIGNAL turns a connection closed by the peer into an error instead of a SIGPIPE that
    // would end the process. After a failure the socket stays open until stop() closes it.
    if (::send(m_socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL)
        != ssize_t(request.size()))
        return false;
    // The headers, then the first bytes of the body.
    QByteArray head;
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        pollfd ready { m_socket, POLLIN, 0 };
        // The short poll lets the deadline be checked even when nothing arrives.
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char chunk[4096];
        const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        head.append(chunk, qsizetype(n));
        const qsizetype end = head.indexOf("\r\n\r\n");
        // Headers alone are not enough; at least one body byte must follow the blank line.
        if (end < 0 || head.size() <= end + 4)
            continue;
        if (!head.startsWith("HTTP/1.0 200") && !head.startsWith("HTTP/1.1 200"))
            return false;
        // With 100 bytes read and the blank line found at 90, the body has 6 so far.
        m_bytes = head.size() - end - 4;
        // Set before the thread starts, so its first gap is measured from these bytes.
        m_lastBytesAtMs = TestClock::nowMs();
        m_thread = std::thread(&StreamGapListener::run, this);
        return true;
    }
    return false;
}

void StreamGapListener::stop()
{
    m_stop = true;
    // Joined before the socket is closed, because run() still polls it; it notices m_stop within
    // about 50 ms.
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
}

void StreamGapListener::markGapStart()
{
    m_longestGapMs = 0;
    m_lastBytesAtMs = TestClock::nowMs();
}

qint64 StreamGapListener::longestGapMs() const
{
    // Includes the pause still running: with a longest gap of 300 ms and the last bytes 800 ms
    // ago, the result is 800.
    return qMax(m_longestGapMs.load(), TestClock::nowMs() - m_lastBytesAtMs.load());
}

void StreamGapListener::run()
{
    while (!m_stop) {
        pollfd ready { m_socket, POLLIN, 0 };
        if (::poll(&ready, 1, 50) <= 0)
            continue;
        char chunk[16384];
        const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
        // After the stream ends the last-bytes time stands still, so longestGapMs() keeps growing.
        if (n <= 0)
            break;
        const qint64 now = TestClock::nowMs();
        const qint64 gap = now - m_lastBytesAtMs.load();
        if (gap > m_longestGapMs.load())
            m_longestGapMs = gap;
        m_lastBytesAtMs = now;
        m_bytes += n;
    }
}
