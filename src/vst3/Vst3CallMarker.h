#pragma once

#include "vst3/Vst3CrashGuard.h"

#include <QByteArray>
#include <QString>

// Leaves on disk which rack slot's plug-in the GUI thread is calling, and
// which call, while the call runs: written before it, removed after it. A
// marker found at the next start names a call that never returned (the
// program was ended while inside it, or froze there), so that the rack leaves
// that plug-in, or its editor, out. Also pins a crash inside the call on the
// slot, as a Vst3CrashGuard::Scope does. GUI thread only (elsewhere it is a
// Scope alone); lives on the stack of the call. A call inside a marked call
// is named while it runs, then the outer one again.
class Vst3CallMarker
{
public:
    Vst3CallMarker(const Vst3CrashGuard::Mark *mark, Vst3CrashGuard::Call call);
    ~Vst3CallMarker();
    Vst3CallMarker(const Vst3CallMarker &) = delete;
    Vst3CallMarker &operator=(const Vst3CallMarker &) = delete;

    // The file the markers go to (owner-only); empty for none. GUI thread,
    // outside marked calls.
    static void setMarkerPath(const QString &path);
    static QString markerPath();

    // Since when (steady clock, ms) the GUI thread is inside a marked call,
    // and which: "<slot id>\n<call>"; 0 and empty when none. Any thread.
    static qint64 runningSinceMs();
    static QString runningCall();

    // What a run that ended inside a call left.
    struct Left
    {
        QString slotId;
        // Vst3CrashGuard::callName of the call.
        QString call;
        bool isEmpty() const { return slotId.isEmpty(); }
    };
    // Reads and removes the marker at path; empty when there is none or it
    // is not one (a few hundred bytes are read at most).
    static Left takeLeft(const QString &path);

private:
    Vst3CrashGuard::Scope m_scope;
    QByteArray m_previous;
    bool m_active = false;
};
