/*
 * Keeps one job per uid in a hash, with a first-in, first-out list of the waiting ones, and hands
 * them to a thread pool up to its limit. A task works on copies of the job's values and posts
 * progress and result back as queued calls, so the hash, list and counters need no lock. Two
 * numbers decide whether a posted call still counts: the job's ticket, renewed when the job
 * changes, and the queue's generation, raised by a cancel. An accepted result frees a slot and
 * starts the next waiting job.
 */
#include "CueScanQueue.h"

#include "WaveformAnalyzer.h"
#include "foundation/PooledTask.h"
#include "sources/APFileSourceNode.h"

#include <QMetaObject>

namespace {
// Progress is posted in steps of this fraction, about fifty per track.
constexpr float kProgressStep = 0.02f;
} // namespace

int CueScanQueue::threadCountFor(int processorCount)
{
    // Below 4 processors one scan runs at a time; from 4 to 9 it is half of them, so 5 gives 2 and
    // 9 gives 4; from 10 on it stays at 4.
    if (processorCount < 4)
        return 1;
    if (processorCount < 10)
        return processorCount / 2;
    return 4;
}

CueScanQueue::CueScanQueue(QObject *parent)
    : CueScanQueue(QThread::idealThreadCount(), parent)
{ }

CueScanQueue::CueScanQueue(int processorCount, QObject *parent)
    : QObject(parent)
    , m_maxThreads(threadCountFor(processorCount))
    , m_cancelToken(std::make_shared<std::atomic<bool>>(false))
{
    m_pool.setMaxThreadCount(m_maxThreads);
}

CueScanQueue::~CueScanQueue()
{
    cancelAll(true);
}

void CueScanQueue::enqueue(int uid, const QString &path, double durationSeconds, double thresholdDb)
{
    if (uid <= 0 || path.isEmpty())
        return;
    auto it = m_jobs.find(uid);
    if (it != m_jobs.end()) {
        if (it->thresholdDb == thresholdDb)
            return;
        // A queued job keeps its place; a running one is run again when it ends.
        it->path = path;
        it->durationSeconds = durationSeconds;
        it->thresholdDb = thresholdDb;
        // The new ticket marks a scan already running as outdated. The uid is not appended to
        // m_pending again: it still waits there, or deliverFinished puts it back.
        it->ticket = m_nextTicket++;
        return;
    }
    m_jobs.insert(uid, Job { path, durationSeconds, thresholdDb, m_nextTicket++, false });
    m_pending.append(uid);
    startNext();
}

bool CueScanQueue::contains(int uid) const
{
    return m_jobs.contains(uid);
}

bool CueScanQueue::isQueuedWithThreshold(int uid, double thresholdDb) const
{
    const auto it = m_jobs.constFind(uid);
    return it != m_jobs.constEnd() && it->thresholdDb == thresholdDb;
}

void CueScanQueue::startNext()
{
    while (m_runningCount < m_maxThreads && !m_pending.isEmpty()) {
        const int uid = m_pending.takeFirst();
        auto it = m_jobs.find(uid);
        if (it == m_jobs.end() || it->running)
            continue;
        it->running = true;
        ++m_runningCount;
        PooledTask::start(&m_pool,
            [this, uid, path = it->path, duration = it->durationSeconds,
                threshold = it->thresholdDb, ticket = it->ticket, generation = m_generation,
                token = m_cancelToken] {
                runTask(uid, path, duration, threshold, ticket, generation, token);
            });
    }
}

void CueScanQueue::runTask(int uid, QString path, double durationSeconds, double thresholdDb,
    int ticket, int generation, Token token)
{
    // Runs on a pool thread: it reads only its copies and the token, and
    // reaches the queue through queued calls (the destructor waits for it).
    if (durationSeconds <= 0.0 && !token->load()) {
        APFileSourceNode node(48000, 2, 0.05f);
        if (node.openFile(path, false) == APFileSourceNode::NoError) {
            durationSeconds = node.getDuration();
            node.closeFile();
        }
    }
    bool ok = false;
    double startEnd = 0.0;
    double endStart = 0.0;
    // Without a known duration nothing is scanned, and the job finishes with ok false and both
    // cues at 0.
    if (durationSeconds > 0.0 && !token->load()) {
        float lastPosted = 0.0f;
        const auto result = WaveformAnalyzer::scanStartEnd(
            path, durationSeconds, thresholdDb, [&](double fraction) {
                if (token->load())
                    return false;
                const float f = float(fraction);
                if (f - lastPosted >= kProgressStep) {
                    lastPosted = f;
                    QMetaObject::invokeMethod(
                        this,
                        [this, uid, ticket, generation, f] {
                            deliverProgress(uid, ticket, generation, f);
                        },
                        Qt::QueuedConnection);
                }
                return true;
            });
        if (result) {
            ok = true;
            startEnd = result->startEnd;
            endStart = result->endStart;
        }
    }
    // A cancelled run reports nothing, as cancelAll resets the running count itself.
    if (token->load())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, uid, ticket, generation, ok, startEnd, endStart] {
            deliverFinished(uid, ticket, generation, ok, startEnd, endStart);
        },
        Qt::QueuedConnection);
}

void CueScanQueue::deliverProgress(int uid, int ticket, int generation, float fraction)
{
    if (generation != m_generation)
        return;
    const auto it = m_jobs.constFind(uid);
    if (it == m_jobs.constEnd() || it->ticket != ticket)
        return;
    emit progress(uid, fraction);
}

void CueScanQueue::deliverFinished(
    int uid, int ticket, int generation, bool ok, double startEnd, double endStart)
{
    // Tested before the count goes down: cancelAll has set it to 0, and a late result would take
    // it to -1.
    if (generation != m_generation)
        return;
    auto it = m_jobs.find(uid);
    if (it == m_jobs.end() || !it->running)
        return;
    --m_runningCount;
    it->running = false;
    // A scan begun with ticket 5 whose job now has ticket 8 fails this test and its uid goes to
    // the end of the list; the next run carries 8 and passes.
    if (it->ticket == ticket) {
        const double thresholdDb = it->thresholdDb;
        // The job is gone before finished is emitted, so a slot may enqueue the same uid again.
        // The threshold is copied first because erasing ends the iterator.
        m_jobs.erase(it);
        startNext();
        emit finished(uid, ok, ok ? startEnd : 0.0, ok ? endStart : 0.0, thresholdDb);
        return;
    }
    // Changed while it ran: the result is outdated and the job runs again.
    m_pending.append(uid);
    startNext();
}

void CueScanQueue::cancelAll(bool wait)
{
    m_cancelToken->store(true);
    if (wait)
        m_pool.waitForDone();
    m_jobs.clear();
    m_pending.clear();
    m_runningCount = 0;
    ++m_generation;
    // A new flag instead of the old one set back to false: after a cancel without waiting, tasks
    // may still run with the old one and must go on seeing true.
    m_cancelToken = std::make_shared<std::atomic<bool>>(false);
}
