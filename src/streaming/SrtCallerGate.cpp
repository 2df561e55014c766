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
    const qint64 now = m_clock();
    if (m_backoff.isBlocked(address, now)) {
        ++m_blockedAtDoor;
        m_lastBlockedAddress = address;
        srt_setrejectreason(socket, SRT_REJX_UNAUTHORIZED);
        return false;
    }
    const bool fromGuesser = m_backoff.hasFailures(address, now);
    const auto full = [this, fromGuesser] {
        int refused = 0;
        int guessers = 0;
        for (const Held &held : std::as_const(m_held)) {
            refused += held.refused ? 1 : 0;
            guessers += !held.refused && held.fromGuesser ? 1 : 0;
        }
        const qsizetype waiting = m_held.size() - refused;
        if (waiting >= kMaxHeldCallers || refused >= kMaxRefused)
            return true;
        return fromGuesser
            && (guessers >= kMaxHeldFromGuessers || refused >= kMaxRefusedFromGuessers);
    };
    // The list is looked over only when full: a burst is judged by what the
    // library really still holds, not by the last poll's view.
    if (full())
        pruneLocked();
    if (full()) {
        ++m_refused;
        srt_setrejectreason(socket, SRT_REJX_OVERLOAD);
        return false;
    }
    m_held.append(Held { socket, address, fromGuesser });
    return true;
}

void SrtCallerGate::release(int socket)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_held.removeIf([socket](const Held &held) { return held.socket == socket; });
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
    m_held.removeIf(
        [](const Held &held) { return srt_getsockstate(held.socket) == SRTS_NONEXIST; });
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
    // Its callers still waiting count in the guessers' share from now on.
    for (Held &held : m_held) {
        if (held.address == address)
            held.fromGuesser = true;
    }
}

void SrtCallerGate::markRefused(int socket)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // It stays with the library a second or two: counted apart from then
    // on, so that guessers' refused callers never fill the door.
    for (Held &held : m_held) {
        if (held.socket == socket)
            held.refused = true;
    }
}

qint64 SrtCallerGate::loginBlockedFor(const QString &address)
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_backoff.blockedFor(address, m_clock());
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
