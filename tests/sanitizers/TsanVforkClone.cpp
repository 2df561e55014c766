// Linked into every test under the tsan preset only (orvix_add_test), in the
// test process itself, before the sanitizer runtime in symbol lookup.
//
// QProcess starts its children with clone(CLONE_VM | CLONE_VFORK). The
// ThreadSanitizer of GCC 12 treats every clone as a fork: its child-side hook
// runs in the child, which still shares the test's memory and thread state, and
// there it switches the calling thread's race and sync tracking off for good
// and marks the process as forked. The test then goes blind on that thread and
// dies at its next new thread ("starting new threads after multi-threaded fork
// is not supported"). A child that shares our memory until it execs is no fork:
// hand it straight to the C library; everything else keeps the sanitizer's path.
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>

namespace {

using CloneFn = int (*)(int (*)(void *), void *, int, void *, ...);

CloneFn libcClone()
{
    static const CloneFn fn = [] {
        void *libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return libc ? reinterpret_cast<CloneFn>(dlsym(libc, "clone")) : nullptr;
    }();
    return fn;
}

CloneFn sanitizerClone()
{
    static const CloneFn fn = reinterpret_cast<CloneFn>(dlsym(RTLD_NEXT, "clone"));
    return fn;
}

} // namespace

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...) noexcept
{
    va_list rest;
    va_start(rest, arg);
    pid_t *parentTid = va_arg(rest, pid_t *);
    void *tls = va_arg(rest, void *);
    pid_t *childTid = va_arg(rest, pid_t *);
    va_end(rest);
    const bool sharesMemory = (flags & CLONE_VM) && !(flags & CLONE_THREAD);
    const CloneFn real = sharesMemory && libcClone() ? libcClone() : sanitizerClone();
    return real(fn, stack, flags, arg, parentTid, tls, childTid);
}
