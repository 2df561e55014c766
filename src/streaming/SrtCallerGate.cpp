#include "SrtCallerGate.h"

#include <srt/access_control.h>
#include <srt/srt.h>

bool SrtCallerGate::install(int listener)
{
    return srt_listen_callback(listener, &SrtCallerGate::hook, this) != SRT_ERROR;
}

int SrtCallerGate::hook(void *gate, int socket, int, const sockaddr *, const char *)
{
    if (static_cast<SrtCallerGate *>(gate)->admit(socket))
        return 0;
    srt_setrejectreason(socket, SRT_REJX_OVERLOAD);
    return -1;
}

bool SrtCallerGate::admit(int socket)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The list is looked over only when full: a burst is judged by what the
    // library really still holds, not by the last poll's view.
    if (m_held.size() >= kMaxHeldCallers)
        pruneLocked();
    if (m_held.size() >= kMaxHeldCallers) {
        ++m_refused;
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
}
