/*
 * Catches fatal signals raised inside plug-in code, writes a report and a marker that name the
 * plug-in, and then hands the signal on to whatever handled it before. A Scope notes the running
 * call in thread-local variables, which the handler reads on the faulting thread; a live
 * Vst3CrashGuard supplies a context of its own for faults outside such a call. Guard and watch
 * share one installed handler, which is removed when neither needs it. Paths and contexts are
 * copied into fixed buffers beforehand, because the handler must not allocate or use Qt.
 */
#include "vst3/Vst3CrashGuard.h"

#include <QByteArray>

#include <atomic>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ucontext.h>
#include <unistd.h>

namespace {

constexpr int kGuardedSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT };
constexpr int kSignalCount = int(sizeof(kGuardedSignals) / sizeof(kGuardedSignals[0]));

// Prepared outside the handler so that it only reads plain memory.
QString g_context;
char g_contextBytes[2048] = {};
char g_logPath[4096] = {};
char g_markerPath[4096] = {};
// The GUI thread's call marker: a crash removes it, so that a marker left
// names a call that froze, never one that crashed.
char g_callMarkerPath[4096] = {};
// What was installed before, at the same index as in kGuardedSignals: the handler passes signals
// on to it, and removal restores it.
struct sigaction g_previous[kSignalCount];
bool g_handlerInstalled = false;
bool g_guardRunning = false;
bool g_watching = false;
stack_t g_previousStack {};
// The handler runs here through SA_ONSTACK, since a thread whose own stack has run out has no room
// for it. An alternate stack belongs to the one thread that registers it.
alignas(16) char g_altStack[128 * 1024];

// The plug-in call this thread is inside of; read by the handler on the
// faulting thread itself.
__attribute__((tls_model("initial-exec"))) thread_local const Vst3CrashGuard::Mark *t_mark
    = nullptr;
__attribute__((tls_model("initial-exec"))) thread_local int t_call = 0;

// Both tables are indexed by int(Call), so their order must follow the enum.
// Vst3CallMarker::peek() compares a marker's second line with these names, so renaming one makes
// older markers unreadable.
const char *const kCallNames[] = { "process", "setupProcessing", "setActive", "setProcessing",
    "editor", "state", "load", "editorEvent" };
// How the report's context line names each call.
const char *const kCallContexts[] = { "process()", "setupProcessing()", "setActive()",
    "setProcessing()", "the editor", "the state", "loading", "the editor's events" };
constexpr int kCallCount = int(sizeof(kCallNames) / sizeof(kCallNames[0]));

// ---- async-signal-safe text building -------------------------------------------------

struct Out
{
    char *buf;
    // Counts the terminator too, so it must be at least 1; a buffer of 8 takes 7 characters.
    int size;
    int len = 0;

    // Text that does not fit is cut silently, and the buffer stays terminated after each call.
    void put(const char *s)
    {
        while (*s && len < size - 1)
            buf[len++] = *s++;
        buf[len] = 0;
    }
    // Writes exactly that many lower-case digits, padded with zeros, and drops higher ones: 0x1F
    // with 4 digits gives 0x001f. More than 16 digits would overrun tmp.
    void hex(std::uint64_t v, int digits)
    {
        char tmp[17];
        for (int i = digits - 1; i >= 0; --i) {
            tmp[i] = "0123456789abcdef"[v & 0xF];
            v >>= 4;
        }
        tmp[digits] = 0;
        put("0x");
        put(tmp);
    }
    void line(const char *text)
    {
        put("critical | vst3Crash | ");
        put(text);
        put("\n");
    }
};

void writeAll(int fd, const char *s, int n)
{
    // write() may take just part of the text or be interrupted by a signal, so it goes on with the
    // rest; any other error gives up quietly, as a crash handler has nobody to tell.
    while (n > 0) {
        const ssize_t w = ::write(fd, s, size_t(n));
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        s += w;
        n -= int(w);
    }
}

int indexOfSignal(int sig)
{
    for (int i = 0; i < kSignalCount; ++i)
        if (kGuardedSignals[i] == sig)
            return i;
    return -1;
}

} // namespace

// Returns the length without the terminator, or 0 when there is no buffer. It allocates nothing,
// which lets the signal handler call it.
int vst3FormatCrashReport(const char *context, const Vst3CrashRecord &record, char *buf, int size)
{
    if (!buf || size <= 0)
        return 0;
    Out o { buf, size };
    buf[0] = 0;
    o.line("!!! VST3 PLUGIN CRASH DETECTED !!!");
    o.put("critical | vst3Crash | Context: ");
    o.put(context ? context : "");
    o.put("\n");
    o.put("critical | vst3Crash | Exception code: ");
    o.hex(record.code, 8);
    o.put("\n");
    o.put("critical | vst3Crash | Exception address: ");
    o.hex(record.address, 16);
    o.put("\n");
    switch (record.code) {
    case 0xC0000005u:
        o.line("Exception type: EXCEPTION_ACCESS_VIOLATION (the plugin tried to read/write invalid "
               "memory)");
        // Present when the record carries both values: the kind of access, then the address. A
        // kind other than 0 or 1, such as the 8 set for an instruction fetch, prints as DEP.
        if (record.parameterCount >= 2) {
            o.put("critical | vst3Crash | Access type: ");
            o.put(record.parameters[0] == 0 ? "READ" : record.parameters[0] == 1 ? "WRITE" : "DEP");
            o.put(" at address: ");
            o.hex(record.parameters[1], 16);
            o.put("\n");
        }
        break;
    case 0xC00000FDu:
        o.line("Exception type: EXCEPTION_STACK_OVERFLOW");
        break;
    case 0xC000001Du:
        o.line("Exception type: EXCEPTION_ILLEGAL_INSTRUCTION");
        break;
    case 0xC0000094u:
        o.line("Exception type: EXCEPTION_INT_DIVIDE_BY_ZERO");
        break;
    case 0x80000003u:
        o.line("Exception type: EXCEPTION_BREAKPOINT (debug breakpoint in plugin)");
        break;
    default:
        o.line("Exception type: unknown");
        break;
    }
    o.line("The plugin has caused a fatal crash. The application will now terminate.");
    o.line("Please report this issue to the plugin vendor.");
    return o.len;
}

// Translates a POSIX signal into the Windows exception codes that vst3FormatCrashReport() switches
// on. Away from x86-64 the registers stay 0, which also turns the stack overflow test off.
Vst3CrashRecord vst3CrashRecordFromSignal(int sig, const siginfo_t *info, const void *ucontext)
{
    Vst3CrashRecord r;
    std::uint64_t ip = 0;
    std::uint64_t sp = 0;
    std::uint64_t err = 0;
#if defined(__x86_64__)
    if (ucontext) {
        const auto *uc = static_cast<const ucontext_t *>(ucontext);
        ip = std::uint64_t(uc->uc_mcontext.gregs[REG_RIP]);
        sp = std::uint64_t(uc->uc_mcontext.gregs[REG_RSP]);
        err = std::uint64_t(uc->uc_mcontext.gregs[REG_ERR]);
    }
#endif
    const std::uint64_t faultAddr
        = info ? std::uint64_t(reinterpret_cast<std::uintptr_t>(info->si_addr)) : 0;
    // The faulting instruction is preferred; the address it touched stands in when the instruction
    // pointer is unknown or 0, as after a call through a null pointer.
    r.address = ip ? ip : faultAddr;
    switch (sig) {
    case SIGSEGV:
    case SIGBUS: {
        // A fault just below the stack pointer is the stack running out.
        const std::uint64_t distance = faultAddr > sp ? faultAddr - sp : sp - faultAddr;
        // Accepts faults less than 64 KiB below the stack pointer or less than 4 KiB above it.
        // With sp at 0x7ffc00010000, a fault at 0x7ffc0000fff8 is 8 bytes away and counts as
        // overflow; a null dereference is far outside and stays an access violation.
        if (sig == SIGSEGV && sp && distance < 64 * 1024 && faultAddr < sp + 4096) {
            r.code = 0xC00000FDu;
            break;
        }
        r.code = 0xC0000005u;
        if (sig == SIGSEGV && ucontext) {
            r.parameterCount = 2;
            // Bits of the x86 page fault error code: 0x10 is an instruction fetch, 0x2 a write. So
            // 0x14 gives 8, 0x6 gives 1 and 0x4 gives 0, a read.
            r.parameters[0] = (err & 0x10) ? 8 : (err & 0x2) ? 1 : 0;
            r.parameters[1] = faultAddr;
        }
        break;
    }
    case SIGFPE:
        // Just the integer division code has a case of its own in the report; the other two print
        // as an unknown type.
        r.code = (info && info->si_code == FPE_INTDIV) ? 0xC0000094u
            : (info && info->si_code == FPE_INTOVF)    ? 0xC0000095u
                                                       : 0xC0000090u;
        break;
    case SIGILL:
        r.code = 0xC000001Du;
        break;
    case SIGTRAP:
        r.code = 0x80000003u;
        break;
    default:
        r.code = 0x40000015u; // fatal application exit (abort)
        break;
    }
    return r;
}

namespace {
void writeReport(const char *context, int sig, siginfo_t *info, void *ucontext)
{
    char report[8192];
    const Vst3CrashRecord record = vst3CrashRecordFromSignal(sig, info, ucontext);
    const int n = vst3FormatCrashReport(context, record, report, int(sizeof(report)));
    writeAll(STDERR_FILENO, report, n);
    if (g_logPath[0]) {
        // Without O_CREAT the report is appended to a log that exists already; otherwise stderr
        // alone gets it.
        const int fd = ::open(g_logPath, O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd >= 0) {
            writeAll(fd, report, n);
            ::close(fd);
        }
    }
}

// Replaces the marker file with the slot and the call, for the next start.
void writeRunningMarker(const Vst3CrashGuard::Mark &mark, int call)
{
    if (!g_markerPath[0] || !mark.slotId[0])
        return;
    // The 64 spare bytes hold the call's name, the line breaks and the terminator, so a full slot
    // id and path still fit uncut.
    char text[sizeof(mark.slotId) + sizeof(mark.path) + 64];
    Out o { text, int(sizeof(text)) };
    o.put(mark.slotId);
    o.put("\n");
    o.put(kCallNames[call]);
    o.put("\n");
    // Names a plug-in added since the settings were last saved.
    o.put(mark.path);
    o.put("\n");
    const int fd = ::open(g_markerPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeAll(fd, text, o.len);
        ::close(fd);
    }
}

void installHandler()
{
    // Installing twice would save our own handler as the previous one, and it would then pass each
    // signal to itself without end.
    if (g_handlerInstalled)
        return;
    struct sigaction sa
    {
    };
    sa.sa_sigaction = vst3CrashSignalHandler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kGuardedSignals[i], &sa, &g_previous[i]);
    g_handlerInstalled = true;
}

void removeHandlerUnlessNeeded()
{
    // Callers clear their own flag before calling this, so the handler outlives a guard while the
    // watch still runs, and the other way round.
    if (!g_handlerInstalled || g_guardRunning || g_watching)
        return;
    for (int i = 0; i < kSignalCount; ++i)
        ::sigaction(kGuardedSignals[i], &g_previous[i], nullptr);
    std::memset(g_previous, 0, sizeof(g_previous));
    g_handlerInstalled = false;
}

// Bytes into a fixed buffer that the handler reads, cut to fit, terminated.
void copyBytes(const QByteArray &bytes, char *to, size_t size)
{
    // Leaves room for the terminator: a 4096-byte buffer keeps at most 4095 bytes. The cut counts
    // bytes, so it may fall inside a multi-byte character.
    const size_t n = qMin<size_t>(size_t(bytes.size()), size - 1);
    std::memcpy(to, bytes.constData(), n);
    to[n] = 0;
}

void copyText(const QString &text, char *to, size_t size)
{
    copyBytes(text.toUtf8(), to, size);
}
} // namespace

void vst3CrashSignalHandler(int sig, siginfo_t *info, void *ucontext)
{
    // A previous handler may return to the interrupted code, which must find errno as it was.
    const int saved = errno;
    const Vst3CrashGuard::Mark *mark = t_mark;
    const int call = t_call;
    // process() runs on the audio thread: the GUI thread's marker is not its own.
    if (g_callMarkerPath[0] && ((mark && call != int(Vst3CrashGuard::Call::Process)) || g_guardRunning))
        ::unlink(g_callMarkerPath);
    // A marked call wins over the guard's context because it names the exact plug-in. The guard's
    // branch writes a report but no running marker, having no slot to name.
    if (mark && call >= 0 && call < kCallCount) {
        char context[sizeof(mark->name) + sizeof(mark->path) + 64];
        Out o { context, int(sizeof(context)) };
        o.put(kCallContexts[call]);
        o.put(" for '");
        o.put(mark->name);
        o.put("' from path: ");
        o.put(mark->path);
        writeReport(context, sig, info, ucontext);
        writeRunningMarker(*mark, call);
    } else if (g_guardRunning) {
        writeReport(g_contextBytes, sig, info, ucontext);
    }
    // Any other fault is none of ours: it goes on as it would without us.

    const int i = indexOfSignal(sig);
    struct sigaction previous
    {
    };
    if (i >= 0)
        previous = g_previous[i];
    // SA_SIGINFO tells which member of the union is valid, so it is tested before either handler
    // pointer is used.
    if ((previous.sa_flags & SA_SIGINFO) && previous.sa_sigaction) {
        previous.sa_sigaction(sig, info, ucontext);
        errno = saved;
        return;
    }
    // An ignored signal is treated like the default one and ends the process below: returning from
    // a real fault would run the same instruction again.
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler != SIG_DFL
        && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(sig);
        errno = saved;
        return;
    }
    // Let the default action end the process: a fault re-raised here is
    // delivered as soon as the handler returns.
    struct sigaction dfl
    {
    };
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
    errno = saved;
}

// Fixed arrays let the handler read the texts without touching a QString; longer texts are cut.
Vst3CrashGuard::Mark::Mark(const QString &slotId, const QString &name, const QString &path)
{
    copyText(slotId, this->slotId, sizeof(this->slotId));
    copyText(name, this->name, sizeof(this->name));
    copyText(path, this->path, sizeof(this->path));
}

// The former mark and call are kept so that scopes nest: an inner call is named while it runs,
// then the outer one again. A null mark leaves the thread unmarked, and a fault then falls to a
// running guard's context.
Vst3CrashGuard::Scope::Scope(const Mark *mark, Call call) noexcept
    : m_previousMark(t_mark)
    , m_previousCall(t_call)
{
    t_call = int(call);
    // The handler runs on this thread: the call must be in place before the mark.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_mark = mark;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

Vst3CrashGuard::Scope::~Scope()
{
    // Keeps the compiler from moving the plug-in call's memory accesses past the point where its
    // mark is taken away.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_mark = m_previousMark;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_call = m_previousCall;
}

// The context and the alternate stack are in place before the flag that lets the handler use them.
// This state is global, so guards must not overlap: the first one destroyed would clear the flag
// and context of the other.
Vst3CrashGuard::Vst3CrashGuard(const QString &context)
{
    g_context = context;
    copyText(context, g_contextBytes, sizeof(g_contextBytes));

    stack_t alt {};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof(g_altStack);
    alt.ss_flags = 0;
    ::sigaltstack(&alt, &g_previousStack);

    installHandler();
    g_guardRunning = true;
}

Vst3CrashGuard::~Vst3CrashGuard()
{
    // Cleared first, or removeHandlerUnlessNeeded() would keep the handler. The destructor must
    // run on the constructor's thread, since sigaltstack() acts on the calling thread.
    g_guardRunning = false;
    removeHandlerUnlessNeeded();
    ::sigaltstack(&g_previousStack, nullptr);
    g_context.clear();
    g_contextBytes[0] = 0;
}

QString Vst3CrashGuard::currentContext()
{
    return g_context;
}

bool Vst3CrashGuard::isInstalled()
{
    return g_guardRunning;
}

void Vst3CrashGuard::setCrashLogPath(const QString &path)
{
    // An empty path turns the log off, and reports go to stderr alone.
    copyBytes(path.toLocal8Bit(), g_logPath, sizeof(g_logPath));
}

QString Vst3CrashGuard::crashLogPath()
{
    return QString::fromLocal8Bit(g_logPath);
}

void Vst3CrashGuard::watchRunningPlugins(const QString &markerPath)
{
    // The path is copied before the handler goes in, so that a crash right afterwards already
    // finds it.
    copyBytes(markerPath.toLocal8Bit(), g_markerPath, sizeof(g_markerPath));
    installHandler();
    g_watching = true;
}

void Vst3CrashGuard::stopWatchingRunningPlugins()
{
    g_watching = false;
    // A guard may still keep the handler installed; with the path emptied, it writes no running
    // marker.
    g_markerPath[0] = 0;
    removeHandlerUnlessNeeded();
}

void Vst3CrashGuard::setCallMarkerPath(const QString &path)
{
    // An empty path stops the handler from removing a call marker.
    copyBytes(path.toLocal8Bit(), g_callMarkerPath, sizeof(g_callMarkerPath));
}

bool Vst3CrashGuard::isWatchingRunningPlugins()
{
    return g_watching;
}

const char *Vst3CrashGuard::callName(Call call)
{
    const int i = int(call);
    // A value outside the table gives an empty string, not a null pointer, so callers can append
    // or compare it directly.
    return i >= 0 && i < kCallCount ? kCallNames[i] : "";
}
