/*
 * A timer first settles the open callers and then starts another, all on non-blocking sockets so
 * the event loop is not held up. Each caller stays in m_callers from its call until settle() drops
 * it or the destructor closes it.
 */
#include "SrtCallerTrickle.h"

#include <srt/access_control.h>
#include <srt/srt.h>

#include <arpa/inet.h>
#include <netinet/in.h>

SrtCallerTrickle::SrtCallerTrickle(
    quint16 port, int intervalMs, const QByteArray &hello, const QString &from, int lifeMs)
    : m_port(port)
    , m_hello(hello)
    , m_from(from)
    , m_lifeMs(lifeMs)
{
    // Started before the first call(), which stamps the caller with this clock.
    m_clock.start();
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        settle();
        call();
    });
    m_timer.start(intervalMs);
    call();
}

SrtCallerTrickle::~SrtCallerTrickle()
{
    for (const Caller &caller : m_callers)
        srt_close(caller.socket);
}

void SrtCallerTrickle::settle()
{
    // erase() returns the next element, so the iterator moves on by hand only when the caller is
    // kept.
    for (auto it = m_callers.begin(); it != m_callers.end();) {
        const SRT_SOCKSTATUS state = srt_getsockstate(it->socket);
        // The flag makes the hello go out once, at the first settle() that sees the connection.
        if (state == SRTS_CONNECTED && !it->connected) {
            it->connected = true;
            ++m_connected;
            if (!m_hello.isEmpty())
                srt_send(it->socket, m_hello.constData(), int(m_hello.size()));
        }
        // Only callers never seen connected are judged, once each, and before srt_close while the
        // reject reason can still be asked for.
        if (!it->connected && !it->judged && (state == SRTS_BROKEN || state == SRTS_CLOSED)) {
            it->judged = true;
            if (srt_getrejectreason(it->socket) == SRT_REJX_UNAUTHORIZED)
                ++m_refusedUnauthorized;
        }
        // With lifeMs 60000, a caller made at 500 is closed by the first settle() after 60500.
        // Once stop() has ended the timer, that takes a direct call.
        if (m_clock.elapsed() - it->calledAt > m_lifeMs || state == SRTS_NONEXIST) {
            srt_close(it->socket);
            it = m_callers.erase(it);
        } else {
            ++it;
        }
    }
}

void SrtCallerTrickle::call()
{
    sockaddr_in target {};
    target.sin_family = AF_INET;
    target.sin_port = htons(m_port);
    target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    sockaddr_in source {};
    source.sin_family = AF_INET;
    // Text that is no IPv4 address counts as a bind failure, before a socket exists. The source
    // port stays 0, so the system picks one.
    if (inet_pton(AF_INET, m_from.toLatin1().constData(), &source.sin_addr) != 1) {
        ++m_bindFailures;
        return;
    }
    const SRTSOCKET s = srt_create_socket();
    if (s == SRT_INVALID_SOCK)
        return;
    const int fileMode = SRTT_FILE;
    const int no = 0;
    srt_setsockflag(s, SRTO_TRANSTYPE, &fileMode, sizeof fileMode);
    srt_setsockflag(s, SRTO_RCVSYN, &no, sizeof no);
    srt_setsockflag(s, SRTO_SNDSYN, &no, sizeof no);
    if (srt_bind(s, reinterpret_cast<sockaddr *>(&source), sizeof source) == SRT_ERROR) {
        ++m_bindFailures;
        srt_close(s);
        return;
    }
    srt_connect(s, reinterpret_cast<sockaddr *>(&target), sizeof target);
    m_callers.push_back(Caller { s, m_clock.elapsed(), false, false });
    ++m_started;
}
