#pragma once

#include <functional>

class QObject;

// Runs work on the thread of a context object and returns once it has run, as
// a blocking queued call does, with the hand-off ordered in code that
// ThreadSanitizer follows. Qt's blocking call waits on a futex semaphore and
// lets the other thread read the caller's stack, both unseen by the sanitizer,
// so every access on either side would look unordered and hide the real races.
// Here one mutex orders what the caller did before with the work, and the work
// with what the caller does after. Called on any thread; on the context's own
// thread, or when that thread is not running, the work runs at once. A call
// that Qt drops unrun (its context deleted first) returns too. Owns nothing.
//
// runFor waits at most timeoutMs for the work to start, for a thread that may
// be held (the audio thread inside a plug-in that never returns). It returns
// false when the work did not start in time or was dropped: such work never
// runs, and the call's state, shared with the queued functor and holding a
// copy of the work, outlives the caller, so a delivery that comes later reads
// nothing freed. Work that started in time is waited for to its end, as it
// runs on the caller's data; it must not itself wait without a limit.
class BlockingCall
{
public:
    static void run(QObject *context, const std::function<void()> &work);
    static bool runFor(QObject *context, std::function<void()> work, int timeoutMs);
};
