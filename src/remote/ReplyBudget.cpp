/*
 * Decides for each outgoing reply whether it may be sent, using byte buckets that refill with
 * time. allow() reduces the sender's address to a key, finds or creates its bucket, tops it up and
 * then either charges the reply or passes it to drop(), which counts and reports it. The clock is
 * read once per decision and that time is handed down, so all buckets touched are judged at the
 * same instant.
 */
#include "remote/ReplyBudget.h"

#include <QDebug>

#include <algorithm>
#include <chrono>

namespace {

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A full table is swept for idle sources at most this often.
constexpr qint64 kSweepIntervalMs = 1000;

} // namespace

ReplyBudget::ReplyBudget(Clock clock)
{
    setClock(std::move(clock));
}

void ReplyBudget::setClock(Clock clock)
{
    // An empty clock falls back to the steady one. clear() has to follow, because it reads the new
    // clock and stored times from the old one would not compare with it.
    m_clock = clock ? std::move(clock) : Clock(steadyMs);
    clear();
}

void ReplyBudget::clear()
{
    m_sources.clear();
    m_overflow = Bucket {};
    m_overflow.refilledMs = m_clock();
    m_total = Bucket {};
    // A new Bucket starts with the burst of a single source, so the total's larger burst is set by
    // hand.
    m_total.bytes = kTotalBurstBytes;
    m_total.refilledMs = m_overflow.refilledMs;
    m_lastSweepMs = -1;
}

QHostAddress ReplyBudget::keyOf(const QHostAddress &source)
{
    // A socket bound to every address sees IPv4 senders as mapped IPv6 ones.
    bool isV4 = false;
    const quint32 v4 = source.toIPv4Address(&isV4);
    QHostAddress key = isV4 ? QHostAddress(v4) : source;
    // Without its scope, a link-local address seen through two interfaces counts as one source.
    key.setScopeId(QString());
    return key;
}

void ReplyBudget::refill(Bucket &bucket, qint64 now, qint64 bytesPerSecond, qint64 burstBytes)
{
    // A clock that steps back earns nothing. At 65,536 bytes a second, 250 ms earn 16,384 bytes;
    // the cap of 1001 ms is just enough to fill an empty bucket.
    const qint64 elapsed = std::max<qint64>(0, now - bucket.refilledMs);
    // Capped before the product: an idle day must not overflow.
    const qint64 gained = std::min(elapsed, qint64(1000) * burstBytes / bytesPerSecond + 1)
        * bytesPerSecond / 1000;
    bucket.bytes = std::min(burstBytes, bucket.bytes + gained);
    bucket.refilledMs = now;
}

void ReplyBudget::forgetRefilled(qint64 now)
{
    // A source whose bucket is full again and whose last report is a minute
    // old is as good as a new one.
    for (auto it = m_sources.begin(); it != m_sources.end();) {
        refill(it.value(), now, kBytesPerSecond, kBurstBytes);
        const Bucket &bucket = it.value();
        if (bucket.bytes >= kBurstBytes
            && (bucket.loggedMs < 0 || now - bucket.loggedMs >= kLogIntervalMs))
            it = m_sources.erase(it);
        else
            ++it;
    }
}

ReplyBudget::Bucket &ReplyBudget::bucketFor(const QHostAddress &key, qint64 now, bool *shared)
{
    *shared = false;
    auto it = m_sources.find(key);
    if (it != m_sources.end())
        return it.value();
    // The sweep walks the whole table, so it runs only when the table is full, and its interval
    // keeps a flood of new addresses from causing one per datagram.
    if (m_sources.size() >= kMaxSources
        && (m_lastSweepMs < 0 || now - m_lastSweepMs >= kSweepIntervalMs)) {
        m_lastSweepMs = now;
        forgetRefilled(now);
    }
    if (m_sources.size() >= kMaxSources) {
        // Many sources at once is itself the sign of forged ones.
        *shared = true;
        return m_overflow;
    }
    Bucket fresh;
    fresh.refilledMs = now;
    // The reference points into the hash, so it is good only until the table next changes; allow()
    // looks up once and finishes with it.
    return m_sources.insert(key, fresh).value();
}

bool ReplyBudget::allow(const QHostAddress &source, qint64 replyBytes, qint64 requestBytes)
{
    const qint64 now = m_clock();
    const QHostAddress key = keyOf(source);
    bool shared = false;
    Bucket &bucket = bucketFor(key, now, &shared);
    refill(bucket, now, kBytesPerSecond, kBurstBytes);
    // Goes out even from an empty bucket, yet still uses up what is there, down to zero. The
    // common bucket is not charged.
    if (replyBytes <= requestBytes) {
        bucket.bytes = std::max<qint64>(0, bucket.bytes - replyBytes);
        return true;
    }
    // The source's own limit comes first, so a source over it takes nothing from the common
    // bucket.
    if (bucket.bytes < replyBytes) {
        return drop(bucket, now, shared ? Whom::NewSources : Whom::Source, key);
    }
    refill(m_total, now, kTotalBytesPerSecond, kTotalBurstBytes);
    if (m_total.bytes < replyBytes) {
        // drop() counts against the common bucket here, so the source's own count is raised
        // separately for droppedFor().
        ++bucket.dropped;
        return drop(m_total, now, Whom::AllSources, key);
    }
    // Charged only after both buckets agreed; a reply refused by the total costs its source no
    // bytes.
    bucket.bytes -= replyBytes;
    m_total.bytes -= replyBytes;
    return true;
}

bool ReplyBudget::drop(Bucket &bucket, qint64 now, Whom whom, const QHostAddress &key)
{
    ++m_dropped;
    ++bucket.dropped;
    ++bucket.droppedSinceLog;
    // The first drop of a bucket is reported at once, later ones are gathered for a minute. The
    // number logged includes the present drop.
    if (bucket.loggedMs < 0 || now - bucket.loggedMs >= kLogIntervalMs) {
        const QString name = whom == Whom::Source ? key.toString()
            : whom == Whom::NewSources ? QStringLiteral("new sources beyond %1").arg(kMaxSources)
                                       : QStringLiteral("all sources together");
        qWarning().noquote()
            << QStringLiteral("Network command server: replies to %1 exceed %2 bytes a second; "
                              "%3 dropped since the last report")
                   .arg(name)
                   .arg(whom == Whom::AllSources ? kTotalBytesPerSecond : kBytesPerSecond)
                   .arg(bucket.droppedSinceLog);
        bucket.loggedMs = now;
        bucket.droppedSinceLog = 0;
    }
    return false;
}

qint64 ReplyBudget::droppedFor(const QHostAddress &source) const
{
    const auto it = m_sources.constFind(keyOf(source));
    // Gives 0 for a source that shares the overflow bucket, and again for one whose entry was
    // swept.
    return it == m_sources.constEnd() ? 0 : it.value().dropped;
}
