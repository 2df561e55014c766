#pragma once

#include <QHash>
#include <QHostAddress>

#include <functional>

// Bounds what the UDP command server sends to one source address, so that
// datagrams with a forged sender cannot turn it into a reflector: each source
// has a byte bucket (kBytesPerSecond, holding at most kBurstBytes, enough for
// one reply of the largest size). A reply no larger than its request always
// goes (it amplifies nothing); a larger one goes only while the bucket holds
// it, else it is dropped and counted, with one log line per source and
// minute. The table of sources is bounded: sources beyond kMaxSources share
// one bucket. A source whose bucket refilled is forgotten, so forged senders
// by the thousand would each start full: one more bucket (kTotalBytesPerSecond)
// bounds the larger-than-request replies of all sources together. Lives on
// the server's reader thread, owned by UdpCommandReader; not thread-safe.
class ReplyBudget
{
public:
    static constexpr qint64 kBytesPerSecond = 64 * 1024;
    static constexpr qint64 kBurstBytes = 64 * 1024;
    static constexpr int kMaxSources = 1024;
    static constexpr qint64 kLogIntervalMs = 60 * 1000;
    // Over all sources, counting only replies larger than their request.
    static constexpr qint64 kTotalBytesPerSecond = 1024 * 1024;
    static constexpr qint64 kTotalBurstBytes = 256 * 1024;

    // Milliseconds of a steady clock; tests give their own.
    using Clock = std::function<qint64()>;

    explicit ReplyBudget(Clock clock = {});

    void setClock(Clock clock);
    // True: send the reply (and it is charged to its source).
    bool allow(const QHostAddress &source, qint64 replyBytes, qint64 requestBytes);

    qint64 dropped() const { return m_dropped; }
    // Dropped because all sources together were over their total.
    qint64 droppedOverTotal() const { return m_total.dropped; }
    qint64 droppedFor(const QHostAddress &source) const;
    int sourceCount() const { return int(m_sources.size()); }
    void clear();

private:
    struct Bucket
    {
        qint64 bytes = kBurstBytes;
        qint64 refilledMs = 0;
        qint64 loggedMs = -1;
        qint64 droppedSinceLog = 0;
        qint64 dropped = 0;
    };

    static QHostAddress keyOf(const QHostAddress &source);
    Bucket &bucketFor(const QHostAddress &key, qint64 now, bool *shared);
    static void refill(Bucket &bucket, qint64 now, qint64 bytesPerSecond, qint64 burstBytes);
    enum class Whom { Source, NewSources, AllSources };
    // Counts a dropped reply against bucket; false, for allow() to return.
    bool drop(Bucket &bucket, qint64 now, Whom whom, const QHostAddress &key);
    void forgetRefilled(qint64 now);

    Clock m_clock;
    QHash<QHostAddress, Bucket> m_sources;
    Bucket m_overflow;
    Bucket m_total;
    qint64 m_lastSweepMs = -1;
    qint64 m_dropped = 0;
};
