#pragma once

#include <QList>

#include <mutex>

struct sockaddr;

// The door of the link's SRT listener: the library builds a connection's
// buffers (sized by what the caller announces, about 0.7 MB for a default
// caller) before it finds the caller unfit, and keeps them until its
// collector runs, so a burst of callers that are refused anyway held memory by
// the burst's size. The library asks this gate before it builds anything;
// only a few callers are let in at a time until they are gone or have said
// their hello, the rest are refused at the cost of a bare socket.
// Its hook runs on the library's receive thread, everything else on the link
// receiver's thread; its own mutex guards the list. Owned by the receiver,
// which closes its listener (no hook runs after that) before the gate goes.
class SrtCallerGate
{
public:
    // Callers let in and not yet gone or authenticated, at most: the accepted
    // one, the listen backlog and the handshakes the library still works on.
    static constexpr int kMaxHeldCallers = 16;

    SrtCallerGate() = default;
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

private:
    static int hook(
        void *gate, int socket, int handshakeVersion, const sockaddr *peer, const char *streamId);
    bool admit(int socket);
    // With m_lock held.
    void pruneLocked();

    std::mutex m_lock;
    QList<int> m_held;
    int m_refused = 0;
};
