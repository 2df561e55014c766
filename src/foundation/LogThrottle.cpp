/*
 * Decides which occurrences get a log line: admit() counts those inside the interval, and the next
 * admitted line or summaryDue() reports that count and resets it. Both restart the interval.
 */
#include "foundation/LogThrottle.h"

#include <algorithm>
#include <chrono>

namespace {

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

LogThrottle::LogThrottle(qint64 intervalMs, Clock clock)
    : m_intervalMs(std::max<qint64>(0, intervalMs))
{
    setClock(std::move(clock));
}

void LogThrottle::setClock(Clock clock)
{
    // Times of two clocks cannot be compared, so the next occurrence is admitted at once;
    // m_occurrences carries on.
    m_clock = clock ? std::move(clock) : Clock(steadyMs);
    m_anyLine = false;
    m_heldBack = 0;
}

bool LogThrottle::intervalPassed(qint64 now) const
{
    return !m_anyLine || now - m_lastLineMs >= m_intervalMs;
}

bool LogThrottle::admit(qint64 *heldBack)
{
    ++m_occurrences;
    const qint64 now = m_clock();
    if (!intervalPassed(now)) {
        ++m_heldBack;
        return false;
    }
    if (heldBack)
        *heldBack = m_heldBack;
    // With a 60000 ms interval, calls at 0, 10, 20 and 60000 give true, false, false, and true
    // with 2 held back.
    m_heldBack = 0;
    m_lastLineMs = now;
    m_anyLine = true;
    return true;
}

bool LogThrottle::summaryDue(qint64 *heldBack)
{
    if (m_heldBack == 0 || !intervalPassed(m_clock()))
        return false;
    *heldBack = m_heldBack;
    m_heldBack = 0;
    m_lastLineMs = m_clock();
    return true;
}

qint64 LogThrottle::msUntilSummary() const
{
    if (m_heldBack == 0)
        return -1;
    return std::max<qint64>(0, m_lastLineMs + m_intervalMs - m_clock());
}
