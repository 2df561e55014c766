#pragma once

#include <QtGlobal>

#include <functional>

// One log line of a kind per interval (a minute unless told otherwise),
// however often the kind occurs: the first occurrence is written at once, the
// later ones within the interval are only counted, and the count is said by
// the next line written or, once the interval has passed without another
// occurrence, by a summary line. A sender that repeats something by the
// thousand a second costs the log a line a minute. Not thread-safe: lives with
// its owner, on the owner's thread.
class LogThrottle
{
public:
    static constexpr qint64 kMinuteMs = 60 * 1000;

    // Milliseconds of a steady clock; tests give their own.
    using Clock = std::function<qint64()>;

    explicit LogThrottle(qint64 intervalMs = kMinuteMs, Clock clock = {});

    void setClock(Clock clock);

    // One occurrence. True: write its line now, telling *heldBack (when not
    // 0) occurrences not written since the last line. False: it is counted.
    bool admit(qint64 *heldBack = nullptr);
    // True when occurrences were held back and the interval since the last
    // line has passed: write one line telling *heldBack of them now (it
    // counts as the interval's line).
    bool summaryDue(qint64 *heldBack);
    // Milliseconds until summaryDue() can be true; -1 while nothing is held back.
    qint64 msUntilSummary() const;

    qint64 heldBack() const { return m_heldBack; }
    // Every occurrence so far, written or not.
    qint64 occurrences() const { return m_occurrences; }

private:
    bool intervalPassed(qint64 now) const;

    qint64 m_intervalMs;
    Clock m_clock;
    qint64 m_lastLineMs = 0;
    bool m_anyLine = false;
    qint64 m_heldBack = 0;
    qint64 m_occurrences = 0;
};
