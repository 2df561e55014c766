#pragma once

#include <QtGlobal>

// Milliseconds on a monotonic clock, counted from its first reading in the
// test process, for the peers that time what they see on a thread of their
// own. Any thread; a process-wide clock that nobody owns.
class TestClock
{
public:
    static qint64 nowMs();
};
