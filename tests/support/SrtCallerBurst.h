#pragma once

#include <QtGlobal>

// A burst of SRT callers as any SRT tool or scanner opens them: count sockets
// in the library's default live mode (or in file mode) that call
// 127.0.0.1:port at once, wait until each is connected or refused and close
// them again, and wait until the library has let them go. For tests of what a
// listener pays for callers it refuses. Test thread (the library's own threads
// do the rest); nothing outlives run(). The test has started the library (an
// unmatched srt_startup would keep its collector running into the process's
// end, where it races the library's own teardown).
class SrtCallerBurst
{
public:
    struct Outcome
    {
        int connected = 0;
        int refused = 0;
        // Neither within the wait.
        int pending = 0;
    };

    // batch callers at a time until count have called; each batch is given
    // waitMs to settle.
    static Outcome run(
        quint16 port, int count, int batch, bool liveMode = true, int waitMs = 10000);
};
