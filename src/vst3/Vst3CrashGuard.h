#pragma once

#include <QString>

#include <csignal>
#include <cstdint>

// What a fatal fault inside plug-in code looked like, in the terms of the
// crash report (the exception codes of the plug-in's original platform, so
// that reports read alike everywhere).
struct Vst3CrashRecord
{
    std::uint32_t code = 0; // e.g. 0xC0000005 access violation
    std::uint64_t address = 0; // instruction that faulted
    int parameterCount = 0; // 2 for an access violation with its details
    std::uint64_t parameters[2] = { 0, 0 }; // access kind (0 read, 1 write, 8 DEP), data address
};

// Writes the report lines for record into buf (zero-terminated, one line per
// '\n', each line "critical | vst3Crash | <text>"), context being the guarded
// call. Async-signal-safe: no allocation, no locks. Returns the length.
int vst3FormatCrashReport(const char *context, const Vst3CrashRecord &record, char *buf, int size);

// Maps a fatal signal to the report's record; ucontext may be null.
Vst3CrashRecord vst3CrashRecordFromSignal(int sig, const siginfo_t *info, const void *ucontext);

// The signal handler that a guard installs: writes the report to standard
// error (and the crash log file when one is set), then hands the signal to
// the previous handler or lets the default action end the process.
void vst3CrashSignalHandler(int sig, siginfo_t *info, void *ucontext);

// Guards one call into plug-in code (module load, component creation,
// initialisation): while it lives, a fatal signal leaves a record of what was
// being done with which plug-in before the process ends. Process-wide state;
// guards do not nest and run on the GUI thread only. Lives on the stack of
// the guarded call.
//
// Calls into a loaded plug-in (processing, activation, editor, state) are
// pinned on their rack slot by a Scope instead: while the rack's plug-ins
// are watched, a fatal signal inside a Scope writes the report and the
// slot's crash marker, so the next start leaves that plug-in out.
class Vst3CrashGuard
{
public:
    // The calls after loading that a crash is pinned on.
    // Load: the module, its factory and the stored state as the rack takes
    // the plug-in in. EditorEvent: an open editor's own calls (its size, its
    // timers and handlers in the GUI thread's run loop).
    enum class Call {
        Process,
        SetupProcessing,
        SetActive,
        SetProcessing,
        Editor,
        State,
        Load,
        EditorEvent
    };

    // One rack slot's plug-in as the signal handler names it, written out
    // beforehand (GUI thread); lives as long as calls into the plug-in run.
    struct Mark
    {
        Mark(const QString &slotId, const QString &name, const QString &path);
        char slotId[128] = {};
        char name[256] = {};
        char path[2048] = {};
    };

    // Marks this thread as inside a call into mark's plug-in while it lives.
    // Two thread-local stores: no allocation, no lock (per block). A null
    // mark pins nothing.
    class Scope
    {
    public:
        Scope(const Mark *mark, Call call) noexcept;
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        const Mark *m_previousMark;
        int m_previousCall;
    };

    explicit Vst3CrashGuard(const QString &context);
    ~Vst3CrashGuard();
    Vst3CrashGuard(const Vst3CrashGuard &) = delete;
    Vst3CrashGuard &operator=(const Vst3CrashGuard &) = delete;

    // The context of the running guard; empty when none runs.
    static QString currentContext();
    static bool isInstalled();
    // A file the report is appended to besides standard error (the program's
    // log file). Empty for none. Set on the GUI thread outside guarded calls.
    static void setCrashLogPath(const QString &path);
    static QString crashLogPath();

    // Keeps the handler in place from now on: a fatal signal inside a Scope
    // replaces markerPath with "<slot id>\n<call>\n<path>\n" (the loading marker's
    // file, read at the next start). GUI thread, outside guarded calls.
    static void watchRunningPlugins(const QString &markerPath);
    static void stopWatchingRunningPlugins();
    // The call marker of Vst3CallMarker, removed by a crash on the GUI
    // thread (empty: none). GUI thread, outside guarded calls.
    static void setCallMarkerPath(const QString &path);
    static bool isWatchingRunningPlugins();
    // The marker's name of a call ("process", "setActive", ...).
    static const char *callName(Call call);
};
