#pragma once

// The process-level platform calls of the start-up: attaching to the parent
// console (a Windows notion; the standard streams already reach the shell
// here) and ending the process at once, without destructors or exit handlers.
// Main thread.
class PlatformProcess
{
public:
    PlatformProcess() = delete;

    // Returns whether a parent console was attached; always false here.
    static bool attachParentConsole();
    // Flushes standard output and error, then ends the process with code.
    [[noreturn]] static void terminateNow(int code);
};
