/*
 * Keeps the last built text of two status documents, each with its build time and the state
 * generation it belongs to. Readers get a copy under the mutex if it is still valid, young and of
 * the current generation. Each such request also leaves a time mark, and a timer on the
 * publisher's thread rebuilds the marked documents until the marks grow old, then stops itself.
 */
#include "remote/StatusPublisher.h"

#include "foundation/StatusGeneration.h"

#include <QString>
#include <QTimer>

#include <chrono>

qint64 StatusPublisher::nowNs()
{
    // A steady clock never jumps with the wall clock, so ages stay right; its values mean nothing
    // outside this process's comparisons.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int StatusPublisher::Shared::documentOf(const QString &command)
{
    if (command == QLatin1String("GET STATUS"))
        return Status;
    if (command == QLatin1String("GET STATUS V1"))
        return StatusV1;
    return -1;
}

bool StatusPublisher::Shared::published(Document document, QByteArray *text)
{
    const qint64 now = nowNs();
    // Marked before the checks, so a refused request also keeps the document being built.
    m_askedNs[document].store(now, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(m_mutex);
    const Slot &slot = m_slots[document];
    // 100 ms is 100000000 ns; a text exactly that old still passes.
    if (!slot.valid || now - slot.builtNs > kMaxAgeMs * 1000000
        || slot.generation != StatusGeneration::current())
        return false;
    *text = slot.text;
    return true;
}

StatusPublisher::StatusPublisher(Builder status, Builder statusV1, QObject *parent)
    : QObject(parent)
    , m_builders { std::move(status), std::move(statusV1) }
    , m_shared(std::make_shared<Shared>())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &StatusPublisher::refreshTick);
}

StatusPublisher::~StatusPublisher() = default;

void StatusPublisher::publish(Document document, const QByteArray &text)
{
    const qint64 now = nowNs();
    {
        std::lock_guard<std::mutex> lock(m_shared->m_mutex);
        Shared::Slot &slot = m_shared->m_slots[document];
        slot.text = text;
        slot.builtNs = now;
        slot.generation = StatusGeneration::current();
        slot.valid = true;
    }
    // Asked for on the GUI thread's way counts as asked for.
    m_shared->m_askedNs[document].store(now, std::memory_order_relaxed);
    startRefreshing();
}

void StatusPublisher::invalidate()
{
    std::lock_guard<std::mutex> lock(m_shared->m_mutex);
    for (Shared::Slot &slot : m_shared->m_slots)
        slot.valid = false;
}

void StatusPublisher::refreshWanted()
{
    const qint64 now = nowNs();
    for (int d = 0; d < 2; ++d) {
        if (now - m_shared->m_askedNs[d].load(std::memory_order_relaxed) > kWantedMs * 1000000)
            continue;
        // Read before building: a change during the build leaves the older number here, and
        // published() then refuses the text.
        const std::uint64_t generation = StatusGeneration::current();
        // Built outside the lock, so a reader never waits for a build.
        const QByteArray text = m_builders[d]();
        std::lock_guard<std::mutex> lock(m_shared->m_mutex);
        Shared::Slot &slot = m_shared->m_slots[d];
        slot.text = text;
        slot.builtNs = now;
        slot.generation = generation;
        slot.valid = true;
    }
}

void StatusPublisher::startRefreshing()
{
    m_shared->m_refreshing.store(true);
    // Starting an active QTimer restarts its interval; calls arriving every 30 ms would keep a 50
    // ms tick from ever firing.
    if (!m_timer->isActive())
        m_timer->start();
}

void StatusPublisher::refreshTick()
{
    const qint64 now = nowNs();
    bool wanted = false;
    for (int d = 0; d < 2; ++d)
        wanted = wanted
            || now - m_shared->m_askedNs[d].load(std::memory_order_relaxed) <= kWantedMs * 1000000;
    if (!wanted) {
        // Readers start it again with their next request.
        m_timer->stop();
        m_shared->m_refreshing.store(false);
        return;
    }
    refreshWanted();
}
