#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

// Measures integrated loudness and true peak of queued tracks, one after the
// other; several may run side by side, each with its own jobs and flag.
// Made on the GUI thread, moved to a thread of its own where process() runs;
// cancel() from any thread also stops the file being measured. The creator
// owns it and deletes it with its thread after finished.
class LoudnessAnalysisWorker : public QObject
{
    Q_OBJECT
public:
    struct Job
    {
        int uid = 0;
        QString path;
        double durationSeconds = 0.0;
        QString displayName;
    };

    explicit LoudnessAnalysisWorker(QObject *parent = nullptr);
    ~LoudnessAnalysisWorker() override;

    // Also re-arms a cancelled worker.
    void setJobs(const QList<LoudnessAnalysisWorker::Job> &jobs);
    void cancel();

public slots:
    void process();

signals:
    void analyzingFile(QString displayName);
    void trackAnalyzed(int uid, bool valid, double lufsIntegrated, double truePeakDbtp);
    void finished();

private:
    QList<Job> m_jobs;
    std::atomic_bool m_cancelRequested { false };
};
