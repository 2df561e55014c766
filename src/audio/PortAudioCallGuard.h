#pragma once

#include <portaudio.h>

#include <functional>
#include <optional>

// Runs a call into the audio library that can block without bound (stopping,
// closing, shutting it down) on a worker thread of its own and waits for it
// only until a deadline. A call that misses it is abandoned: its worker runs
// on until the library returns, nobody waits for it again, and while any such
// call is out the library must not be shut down (its shutdown closes every
// stream it still counts as open, the stuck one too). Called on the GUI
// thread; the workers are detached and own what they need. Process-wide.
class PortAudioCallGuard
{
public:
    // A JACK stream whose server went away answers only after ten minutes.
    static constexpr int kDeadlineMs = 3000;

    // The call's result, or nothing when it missed the deadline.
    static std::optional<PaError> run(std::function<PaError()> call, int deadlineMs = kDeadlineMs);

    // Calls that missed their deadline and have not returned yet.
    static int stuckCalls();
    // True once a stream of that library (its backend) was abandoned: it may
    // still count the stream as open even after the stuck call came back.
    static bool streamAbandoned(const void *library);
    static void noteStreamAbandoned(const void *library);
    // For a library object that is gone (a test's stand-in), so that another
    // one at its address starts clean.
    static void forgetLibrary(const void *library);
};
