#include "SrtCallerGate.h"

#include <QElapsedTimer>
#include <QHostAddress>

#include <srt/access_control.h>
#include <srt/srt.h>

SrtCallerGate::SrtCallerGate()
{
    m_clock = [] {
        static const QElapsedTimer started = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return started.elapsed();
    };
}

bool SrtCallerGate::install(int listener)
{
    return srt_listen_callback(listener, &SrtCallerGate::hook, this) != SRT_ERROR;
}

int SrtCallerGate::hook(void *gate, int socket, int, const sockaddr *peer, const char *)
{
    if (static_cast<SrtCallerGate *>(gate)->admit(socket, peer))
        return 0;
    return -1;
}

bool SrtCallerGate::admit(int socket, const sockaddr *peer)
{
    const QString address = addressText(peer);
    std::lock_guard<std::mutex> guard(m_lock);
    // Before anything is held for it: a guesser's attempts never take a place
    // a sender from elsewhere could have.
    if (m_backoff.isBlocked(address, m_clock())) {
        ++m_blockedAtDoor;
        m_lastBlockedAddress = address;
        srt_setrejectreason(socket, SRT_REJX_UNAUTHORIZED);
        return false;
    }
    // The list is looked over only when full: a burst is judged by what the
    // library really still holds, not by the last poll's view.
    if (m_held.size() >= kMaxHeldCallers)
        pruneLocked();
    if (m_held.size() >= kMaxHeldCallers) {
        ++m_refused;
        srt_setrejectreason(socket, SRT_REJX_OVERLOAD);
        return false;
    }
    m_held.append(socket);
    return true;
}

void SrtCallerGate::release(int socket)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_held.removeOne(socket);
}

void SrtCallerGate::prune()
{
    std::lock_guard<std::mutex> guard(m_lock);
    pruneLocked();
}

void SrtCallerGate::pruneLocked()
{
    // A refused or closed caller keeps its buffers until the library's
    // collector frees the socket; only then is it gone.
    m_held.removeIf([](int socket) { return srt_getsockstate(socket) == SRTS_NONEXIST; });
}

int SrtCallerGate::takeRefused()
{
    std::lock_guard<std::mutex> guard(m_lock);
    const int refused = m_refused;
    m_refused = 0;
    return refused;
}

int SrtCallerGate::heldCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return int(m_held.size());
}

void SrtCallerGate::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_held.clear();
    m_refused = 0;
    m_blockedAtDoor = 0;
}

bool SrtCallerGate::loginBlocked(const QString &address)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_backoff.isBlocked(address, m_clock());
}

void SrtCallerGate::recordLoginFailure(const QString &address)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_backoff.recordFailure(address, m_clock());
}

void SrtCallerGate::recordLoginSuccess(const QString &address)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_backoff.recordSuccess(address);
}

void SrtCallerGate::clearLoginFailures()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_backoff.clear();
}

int SrtCallerGate::takeBlockedAtDoor(QString *lastAddress)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (lastAddress && m_blockedAtDoor > 0)
        *lastAddress = m_lastBlockedAddress;
    const int blocked = m_blockedAtDoor;
    m_blockedAtDoor = 0;
    return blocked;
}

void SrtCallerGate::setClock(Clock clock)
{
    if (!clock)
        return;
    std::lock_guard<std::mutex> guard(m_lock);
    m_clock = std::move(clock);
}

QString SrtCallerGate::addressText(const sockaddr *peer)
{
    if (!peer)
        return QStringLiteral("unknown address");
    QHostAddress address(peer);
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        address = QHostAddress(v4);
    return address.isNull() ? QStringLiteral("unknown address") : address.toString();
}
