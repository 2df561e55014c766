#pragma once

#include <QString>

// Runs the current test row again in a child copy of the test program as the
// unprivileged user "nobody", because permission bits (read-only files and
// folders, unreadable files) do not bind root and those rows would otherwise
// prove nothing when the suite runs as root. Main thread of the test; the
// child has ended when a call returns.
class UnprivilegedRun
{
public:
    enum Result { Passed, Failed, CannotRun };

    // The test process is root, so permission rows must be handed over.
    static bool needed();

    // Runs "<program> <function>:<row>" as uid/gid 65534 with the same
    // environment; output receives what the child printed.
    static Result rerunCurrentRow(QString *output);
};

// In a test function: when the suite runs as root, runs this row as "nobody"
// instead and takes the child's verdict.
#define ORVIX_RUN_ROW_UNPRIVILEGED()                                                               \
    do {                                                                                           \
        if (UnprivilegedRun::needed()) {                                                           \
            QString childOutput_;                                                                  \
            const auto result_ = UnprivilegedRun::rerunCurrentRow(&childOutput_);                  \
            if (result_ == UnprivilegedRun::CannotRun)                                             \
                QSKIP("the test program cannot be run as an unprivileged user here");              \
            QVERIFY2(result_ == UnprivilegedRun::Passed, qPrintable(childOutput_));                \
            return;                                                                                \
        }                                                                                          \
    } while (false)
