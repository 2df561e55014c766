#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

// Finds the Start and End cues (where a track's leading silence ends and its
// trailing silence begins) of many library tracks in the background: one job
// per track uid, run on a thread pool of its own, results reported by signals.
// Lives on the GUI thread; the player window owns it. Jobs share with the GUI
// thread only copies of their values and the cancel token; their results come
// back as queued calls that are dropped when the job was changed or cancelled.
class CueScanQueue : public QObject
{
    Q_OBJECT
public:
    struct Job
    {
        QString path;
        double durationSeconds = 0.0; // 0 or below: unknown
        double thresholdDb = 0.0;
        int ticket = 0;
        bool running = false;
    };

    // Scans at once for a processor count; never more than 4.
    static int threadCountFor(int processorCount);

    explicit CueScanQueue(QObject *parent = nullptr);
    // The processor count as the toolkit would report it, for tests.
    CueScanQueue(int processorCount, QObject *parent);
    ~CueScanQueue() override;

    void enqueue(int uid, const QString &path, double durationSeconds, double thresholdDb);
    bool contains(int uid) const;
    bool isQueuedWithThreshold(int uid, double thresholdDb) const;
    void cancelAll(bool wait);

    int maxThreads() const { return m_maxThreads; }
    int runningCount() const { return m_runningCount; }

signals:
    void progress(int uid, float fraction);
    void finished(int uid, bool ok, double startEnd, double endStart, double thresholdDb);

private:
    using Token = std::shared_ptr<std::atomic<bool>>;

    void startNext();
    void runTask(int uid, QString path, double durationSeconds, double thresholdDb, int ticket,
        int generation, Token token);
    void deliverProgress(int uid, int ticket, int generation, float fraction);
    void deliverFinished(
        int uid, int ticket, int generation, bool ok, double startEnd, double endStart);

    QThreadPool m_pool;
    int m_maxThreads = 1;
    int m_runningCount = 0;
    QHash<int, Job> m_jobs;
    QList<int> m_pending;
    int m_nextTicket = 1;
    int m_generation = 0;
    Token m_cancelToken;
};
