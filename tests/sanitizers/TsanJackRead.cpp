// Linked into every test and into orvix under the tsan preset only, in the
// executable itself, before the sanitizer runtime in symbol lookup.
//
// The ThreadSanitizer of GCC 12 counts no module as instrumented (it looks for
// LLVM's runtime library by name), so with ignore_noninstrumented_modules every
// intercepted libc call runs inside an ignored region, whoever makes it. JACK
// ends its clients' notification threads with pthread_cancel while they wait
// in read() on the server's socket (jack_client_close): the thread then dies
// inside that region, and the sanitizer stops the process with "thread T...
// finished with ignores enabled". libjack's own reads of its socket go
// straight to the C library, so no ignored region is open when the thread is
// cancelled; every other caller keeps the sanitizer's path.
#include <dlfcn.h>
#include <link.h>
#include <sys/types.h>

#include <cstdint>
#include <cstring>

namespace {

using ReadFn = ssize_t (*)(int, void *, size_t);

struct CodeRange
{
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool contains(const void *pc) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(pc);
        return at >= begin && at < end;
    }
};

int findJackCode(dl_phdr_info *info, size_t, void *data)
{
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libjack.so"))
        return 0;
    auto *range = static_cast<CodeRange *>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
            range->begin = info->dlpi_addr + segment.p_vaddr;
            range->end = range->begin + segment.p_memsz;
            return 1;
        }
    }
    return 0;
}

// libjack comes with the audio library, which the executable links, so it is
// loaded before the first read.
const CodeRange &jackCode()
{
    static const CodeRange range = [] {
        CodeRange found;
        dl_iterate_phdr(findJackCode, &found);
        return found;
    }();
    return range;
}

ReadFn libcRead()
{
    static const ReadFn fn = [] {
        void *libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
        return libc ? reinterpret_cast<ReadFn>(dlsym(libc, "read")) : nullptr;
    }();
    return fn;
}

ReadFn sanitizerRead()
{
    static const ReadFn fn = reinterpret_cast<ReadFn>(dlsym(RTLD_NEXT, "read"));
    return fn;
}

} // namespace

extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    const bool fromJack = jackCode().contains(__builtin_return_address(0));
    const ReadFn real = fromJack && libcRead() ? libcRead() : sanitizerRead();
    return real(fd, buffer, count);
}
