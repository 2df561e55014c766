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
// blocked for its wrong passwords is refused here, unchecked and as cheaply,
// and callers from addresses with wrong passwords on record never take the
// places kept for the others, so guessers from many addresses never keep a
// sender from elsewhere out.
// Its hook runs on the library's receive thread, everything else on the link
// receiver's thread; its own mutex guards the list and the back-off. Owned by
// the receiver, which closes its listener (no hook runs after that) before the
// gate goes.
class SrtCallerGate
{
public:
    // Callers let in and not yet gone, authenticated or refused, at most:
    // those whose hello is awaited, the listen backlog, the handshakes the
    // library still works on and the callers dropped otherwise that it has
    // not yet let go.
    static constexpr int kMaxHeldCallers = 16;
    // Of those, the most that callers from addresses with wrong passwords on
    // record may hold; the rest is kept for addresses that never guessed.
    static constexpr int kMaxHeldFromGuessers = 10;
    // Callers refused for their password that the library has not let go
    // yet (a second or two) no longer take a place at the door; while this
    // many linger, callers from addresses with wrong passwords on record
    // are refused, and while the larger number linger, everyone is (each
    // costs the library its buffers until then).
    static constexpr int kMaxRefusedFromGuessers = 32;
    static constexpr int kMaxRefused = 128;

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
    // Callers refused for lack of room since the last call.
    int takeRefused();
    int heldCount();
    // The listener is closed: nothing is held.
    void clear();

    // The password back-off, by address as addressText gives it.
    // True (and counted) while the address is blocked.
    bool loginBlocked(const QString &address);
    // Milliseconds the address is still blocked for, 0 when it is not.
    qint64 loginBlockedFor(const QString &address);
    // The callers from there still waiting count as a guesser's.
    void recordLoginFailure(const QString &address);
    // The caller was refused for its password (checked or not) and closed.
    void markRefused(int socket);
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

    struct Held
    {
        int socket = -1;
        QString address;
        // Its address has wrong passwords on record (when it was let in, or
        // since: the caller's own guess failed).
        bool fromGuesser = false;
        // Refused for its password: it has no place at the door any more.
        bool refused = false;
    };

    std::mutex m_lock;
    QList<Held> m_held;
    int m_refused = 0;
    int m_blockedAtDoor = 0;
    QString m_lastBlockedAddress;
    LoginBackoff m_backoff;
    Clock m_clock;
};
