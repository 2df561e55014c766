/*
 * Keeps one failure record per address in a hash and derives the blocks from it. The queries and
 * recordFailure() all go through find(), which erases an expired record on access, so even a query
 * can change the table. A full sweep runs only in makeRoom(), when a new address meets a full
 * table.
 */
#include "LoginBackoff.h"

// At least one place: makeRoom() dereferences begin() of a full table, which must therefore not be
// empty.
LoginBackoff::LoginBackoff(int maxAddresses)
    : m_maxAddresses(qMax(1, maxAddresses))
{
}

LoginBackoff::Entry *LoginBackoff::find(const QString &address, qint64 now)
{
    const auto it = m_entries.find(address);
    if (it == m_entries.end())
        return nullptr;
    if (now - it->lastFailureAt >= kForgetAfterMs) {
        m_entries.erase(it);
        return nullptr;
    }
    return &it.value();
}

bool LoginBackoff::isBlocked(const QString &address, qint64 now)
{
    return blockedFor(address, now) > 0;
}

qint64 LoginBackoff::blockedFor(const QString &address, qint64 now)
{
    const Entry *entry = find(address, now);
    return entry && entry->blockedUntil > now ? entry->blockedUntil - now : 0;
}

void LoginBackoff::recordFailure(const QString &address, qint64 now)
{
    Entry *entry = find(address, now);
    if (!entry) {
        if (m_entries.size() >= m_maxAddresses)
            makeRoom(now);
        entry = &m_entries[address];
    }
    // Counting on past the longest block, up to 35, still ranks addresses for makeRoom().
    entry->failures = qMin(entry->failures + 1, kFreeFailures + 32);
    entry->lastFailureAt = now;
    if (entry->failures < kFreeFailures)
        return;
    // 1 s, 2 s, 4 s from the failure that used up the free ones; the shift
    // stops well before it could overflow.
    const int doublings = qMin(entry->failures - kFreeFailures, 16);
    // The sixth failure gives 1000 << 3 = 8000, cut to 4000 ms.
    entry->blockedUntil = now + qMin(kFirstBlockMs << doublings, kLongestBlockMs);
}

bool LoginBackoff::hasFailures(const QString &address, qint64 now)
{
    return find(address, now) != nullptr;
}

void LoginBackoff::makeRoom(qint64 now)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (now - it->lastFailureAt >= kForgetAfterMs)
            it = m_entries.erase(it);
        else
            ++it;
    }
    // Strictly below the limit, since recordFailure() inserts one entry right after.
    if (m_entries.size() < m_maxAddresses)
        return;
    // The fewest failures, and of those the longest quiet, goes.
    auto victim = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->failures < victim->failures
            || (it->failures == victim->failures && it->lastFailureAt < victim->lastFailureAt))
            victim = it;
    }
    m_entries.erase(victim);
}
