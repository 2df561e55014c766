#pragma once

#include <QString>
#include <QtGlobal>

// What a process holds, from /proc: resident memory, open files, threads,
// and its mapped JACK segments whose files are deleted (while no server runs:
// what is left of one that went away; a running server deletes one of its
// own too), for tests that a process leaves nothing behind across a JACK
// server's returns. Any thread.
class ProcessFootprint
{
public:
    qint64 rssKiB = -1;
    int openFiles = -1;
    int threads = -1;
    int deadServerMappings = -1;

    // pid 0: this process.
    static ProcessFootprint of(qint64 pid = 0);
    // Whether this one is no larger than the measure, within the given
    // share of its memory (kRssShare where the build needs more) and open
    // files, and a few threads.
    bool withinOf(const ProcessFootprint &measure, double share, int extraThreads) const;

#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps its shadow of every new mapping of a server's
    // memory; what the process itself holds is measured by the plain build.
    static constexpr double kRssShare = 0.5;
#else
    static constexpr double kRssShare = 0.1;
#endif
    // Both, for a failure message.
    static QString compared(const ProcessFootprint &before, const ProcessFootprint &after);
};
