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
// is named while it runs, then the outer one again. The marker reads
// "<slot id>\n<call>\n<plug-in path>\n".
class Vst3CallMarker
{
public:
    // pinsCrash: a crash inside is pinned on the slot as a running
    // plug-in's (false where a guard of the load names it instead).
    Vst3CallMarker(const Vst3CrashGuard::Mark *mark, Vst3CrashGuard::Call call,
        bool pinsCrash = true);
    ~Vst3CallMarker();
    Vst3CallMarker(const Vst3CallMarker &) = delete;
    Vst3CallMarker &operator=(const Vst3CallMarker &) = delete;

    // The marker's name in the settings folder.
    static constexpr const char *kFileName = "vst3_call.marker";

    // The file the markers go to (owner-only); empty for none. GUI thread,
    // outside marked calls.
    static void setMarkerPath(const QString &path);
    static QString markerPath();

    // Since when (steady clock, ms) the GUI thread is inside a marked call,
    // and which: "<slot id>\n<call>"; 0 and empty when none. Any thread.
    static qint64 runningSinceMs();
    static QString runningCall();
    // The same call as "<plug-in path> (<call>)"; empty when none.
    static QString runningPlugin();

    // What a run that ended inside a call left.
    struct Left
    {
        QString slotId;
        // Vst3CrashGuard::callName of the call.
        QString call;
        // The plug-in's path; empty from a marker that did not name it.
        QString path;
        bool isEmpty() const { return slotId.isEmpty(); }
    };
    // Reads and removes the marker at path; empty when there is none or it
    // is not one (a few kilobytes are read at most).
    static Left takeLeft(const QString &path);
    // The same, and the marker stays: what another running process is in.
    static Left peek(const QString &path);

private:
    Vst3CrashGuard::Scope m_scope;
    QByteArray m_previous;
    bool m_active = false;
};
