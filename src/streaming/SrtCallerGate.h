#pragma once

#include "streaming/LoginBackoff.h"

#include <QList>
#include <QString>

#include <functional>
#include <mutex>

struct sockaddr;

// The door of the link's SRT listener: the library builds a connection's
// buffers (sized by what the caller announces, about 0.7 MB for a default
// caller) before it finds the caller unfit, and keeps them until its
// collector runs, so a burst of callers that are refused anyway held memory by
// the burst's size. The library asks this gate before it builds anything;
// only a few callers are let in at a time until they are gone or have said
// their hello, the rest are refused at the cost of a bare socket.
// It also keeps the password back-off: a caller from an address that is
// blocked for its wrong passwords is refused here, unchecked and as cheaply.
// Its hook runs on the library's receive thread, everything else on the link
// receiver's thread; its own mutex guards the list and the back-off. Owned by
// the receiver, which closes its listener (no hook runs after that) before the
// gate goes.
class SrtCallerGate
{
public:
    // Callers let in and not yet gone or authenticated, at most: those whose
    // hello is awaited, the listen backlog, the handshakes the library still
    // works on and the callers just dropped that it has not yet let go.
    static constexpr int kMaxHeldCallers = 16;

    // Milliseconds of a steady clock; called with the gate's lock held.
    using Clock = std::function<qint64()>;

    SrtCallerGate();
    SrtCallerGate(const SrtCallerGate &) = delete;
    SrtCallerGate &operator=(const SrtCallerGate &) = delete;

    // The listener asks this gate for every new caller; false when the
    // library refused the hook.
    bool install(int listener);
    // The accepted caller said its hello: it no longer counts.
    void release(int socket);
    // Forgets the callers the library has let go.
    void prune();
    // Callers refused since the last call.
    int takeRefused();
    int heldCount();
    // The listener is closed: nothing is held.
    void clear();

    // The password back-off, by address as addressText gives it.
    // True (and counted) while the address is blocked.
    bool loginBlocked(const QString &address);
    void recordLoginFailure(const QString &address);
    void recordLoginSuccess(const QString &address);
    void clearLoginFailures();
    // Attempts refused at the door for the back-off since the last call, and
    // the address of the last of them.
    int takeBlockedAtDoor(QString *lastAddress = nullptr);
    void setClock(Clock clock);

    // The text the gate and the receiver name an address by; IPv4 callers of
    // a dual-stack listener as plain IPv4.
    static QString addressText(const sockaddr *peer);

private:
    static int hook(
        void *gate, int socket, int handshakeVersion, const sockaddr *peer, const char *streamId);
    bool admit(int socket, const sockaddr *peer);
    // With m_lock held.
    void pruneLocked();

    std::mutex m_lock;
    QList<int> m_held;
    int m_refused = 0;
    int m_blockedAtDoor = 0;
    QString m_lastBlockedAddress;
    LoginBackoff m_backoff;
    Clock m_clock;
};
