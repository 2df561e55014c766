/*
 * Reads one static timer, started thread-safely by the first call.
 */
#include "TestClock.h"

#include <QElapsedTimer>

qint64 TestClock::nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}
