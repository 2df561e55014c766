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
class BlockingCall
{
public:
    static void run(QObject *context, const std::function<void()> &work);
};
