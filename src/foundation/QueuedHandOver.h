#pragma once

#include <mutex>

// Orders a queued call or signal where ThreadSanitizer can see it. Qt's event
// queue orders the receiver after the code that posted, and after the slot
// object and argument copies it made, but through a futex lock inside Qt that
// the sanitizer cannot follow, so the receiver's reads look unordered and
// would hide the real races. The sender posts inside post() and the receiver
// passes received() before it reads anything of the call: one program-wide
// mutex says the same thing in code the sanitizer follows. Only queued work
// goes inside post(): a direct connection would run its receiver inside the
// lock. Called on any thread; owns nothing.
class QueuedHandOver
{
public:
    template <typename Send> static void post(Send &&send)
    {
        const std::lock_guard<std::mutex> guard(lock());
        send();
    }
    static void received();

private:
    static std::mutex &lock();
};
