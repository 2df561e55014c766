#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

// Per-address back-off for link password guesses: after a few wrong passwords
// from an address its further attempts are refused unchecked for a second,
// then twice as long after each further failure, at most a few seconds, so a
// real sender behind the same address (two studios behind one router) is in
// again soon after the guessing stops. A right password does not clear the
// address: a guesser there would otherwise start afresh at each of the
// sender's logins. The table is bounded: quiet addresses are forgotten, and
// when it is full the least penalised one makes room, so a flood of fresh
// addresses cannot lift the block of one that kept guessing.
// Not thread-safe: its owner (the link's caller gate) guards it; times are
// milliseconds of the owner's steady clock.
class LoginBackoff
{
public:
    // Failures before the first block.
    static constexpr int kFreeFailures = 3;
    static constexpr qint64 kFirstBlockMs = 1000;
    static constexpr qint64 kLongestBlockMs = 4000;
    // An address without a failure for this long starts afresh.
    static constexpr qint64 kForgetAfterMs = 10 * 60000;
    static constexpr int kMaxAddresses = 1024;

    explicit LoginBackoff(int maxAddresses = kMaxAddresses);

    // True while attempts from the address are refused unchecked.
    bool isBlocked(const QString &address, qint64 now);
    // Milliseconds the address is still blocked for, 0 when it is not.
    qint64 blockedFor(const QString &address, qint64 now);
    void recordFailure(const QString &address, qint64 now);
    // The address has a wrong password on record (blocked or not).
    bool hasFailures(const QString &address, qint64 now);
    int size() const { return int(m_entries.size()); }
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        int failures = 0;
        qint64 lastFailureAt = 0;
        qint64 blockedUntil = 0;
    };

    // The address's entry, or null when it has none (a stale one is dropped).
    Entry *find(const QString &address, qint64 now);
    void makeRoom(qint64 now);

    int m_maxAddresses;
    QHash<QString, Entry> m_entries;
};
