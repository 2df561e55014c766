/*
 * Sends numbered messages to a loopback port from a worker thread, then a closing message. The
 * order is open(), start(), wait(): socket, protocol and message function are plain members which
 * the worker reads without a lock, so they must stay unchanged until it is joined. Atomics carry
 * the stop request in and the progress out.
 */
#include "SongFloodSender.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

SongFloodSender::~SongFloodSender()
{
    // Both sending loops watch this flag; without it the join could last for the full duration.
    // The socket is closed after the join, while no thread can be using it.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
}

bool SongFloodSender::open(Protocol protocol, quint16 port)
{
    m_protocol = protocol;
    m_port = port;
    m_socket = ::socket(AF_INET, protocol == Protocol::Udp ? SOCK_DGRAM : SOCK_STREAM, 0);
    if (m_socket < 0)
        return false;
    if (protocol == Protocol::Udp)
        return true;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
}

void SongFloodSender::start(int perSecond, int durationMs, const QByteArray &closing)
{
    if (!m_message)
        m_message = [](qint64 n) {
            return QByteArray("Flood artist ") + QByteArray::number(n) + ":Flood title "
                + QByteArray::number(n);
        };
    // The thread gets its own copy of closing. Assigning to a thread that is still joinable ends
    // the program, so wait() must come before another start().
    m_thread = std::thread(&SongFloodSender::run, this, perSecond, durationMs, closing);
}

void SongFloodSender::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool SongFloodSender::send(const QByteArray &message)
{
    return sendMessage(message);
}

bool SongFloodSender::sendMessage(const QByteArray &message)
{
    if (m_socket < 0)
        return false;
    if (m_protocol == Protocol::Udp) {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(m_port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A full buffer on our side drops the datagram, as a flood's would be.
        return ::sendto(m_socket, message.constData(), size_t(message.size()), MSG_DONTWAIT,
                   reinterpret_cast<sockaddr *>(&address), sizeof address)
            >= 0;
    }
    const QByteArray line = message + '\n';
    qsizetype done = 0;
    while (done < line.size() && !m_stop) {
        // send() may take part of a line: if 12 of 30 bytes go out, the next pass offers the other
        // 18. MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that would
        // end the test.
        const ssize_t n = ::send(m_socket, line.constData() + done, size_t(line.size() - done),
            MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            // Short waits, so that a stop is seen while the receiver holds back.
            pollfd ready { m_socket, POLLOUT, 0 };
            ::poll(&ready, 1, 50);
            continue;
        }
        // Any other error counts as a lost connection; run() then stops and skips the closing
        // message.
        m_broken = true;
        return false;
    }
    return done == line.size();
}

void SongFloodSender::run(int perSecond, int durationMs, QByteArray closing)
{
    QElapsedTimer clock;
    clock.start();
    qint64 n = 0;
    while (!m_stop && clock.elapsed() < durationMs && !m_broken) {
        if (perSecond > 0) {
            // The number of messages that should be out by now. At 500 per second, 20 ms give 10:
            // numbers 0 to 9 may go, and number 10 waits until 22 ms. After a delay the loop
            // catches up without pausing.
            const qint64 due = clock.elapsed() * perSecond / 1000;
            if (n >= due) {
                QThread::usleep(200);
                continue;
            }
        }
        if (sendMessage(m_message(n)))
            ++m_sent;
        // Advances after a failed send too, so no number is used twice and sent() can be lower
        // than n.
        ++n;
    }
    if (!m_stop && !m_broken && !closing.isEmpty()) {
        // UDP may lose a datagram, hence the repeats; TCP delivers the line or reports an error.
        const int times = m_protocol == Protocol::Udp ? 3 : 1;
        for (int i = 0; i < times && !m_stop; ++i) {
            if (i > 0)
                QThread::msleep(100);
            sendMessage(closing);
        }
    }
    m_finished = true;
}
