#pragma once

#include "LibraryWorkerRegistration.h"
#include "MetadataResult.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

// Reads tags, duration, format and cover art of library files with a file
// source node of its own, and hands the results back in batches; a cover
// whose path is given goes straight into the track store.
// Made on the GUI thread, moved to a thread of its own where process() runs
// (the node is made and destroyed there); cancel() from any thread, looked at
// between files. The creator owns it and deletes it with its thread after
// finished.
class MetadataLoaderWorker : public QObject
{
    Q_OBJECT
public:
    struct Job
    {
        int uid = 0;
        QString path;
    };

    static constexpr int DefaultBatchSize = 5;

    explicit MetadataLoaderWorker(QObject *parent = nullptr);
    ~MetadataLoaderWorker() override;

    // Also re-arms a cancelled worker. A batch size below 1 counts as 1.
    void setJobs(const QList<MetadataLoaderWorker::Job> &jobs, int batchSize);
    void setCoverPaths(const QHash<int, QString> &coverPaths);
    // What setJobs and setCoverPaths handed over (read before process runs).
    const QList<Job> &jobs() const { return m_jobs; }
    const QHash<int, QString> &coverPaths() const { return m_coverPaths; }
    void cancel();

public slots:
    void process();

signals:
    void batchReady(QList<MetadataResult> results, int filesProcessed);
    void finished();

private:
    QList<Job> m_jobs;
    QHash<int, QString> m_coverPaths;
    int m_batchSize = DefaultBatchSize;
    std::atomic_bool m_cancelRequested { false };
    LibraryWorkerRegistration m_registration;
};
