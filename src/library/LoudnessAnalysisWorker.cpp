/*
 * Runs the queued jobs in order on the worker's thread and reports by signals: a file is
 * announced, measured, then its result is emitted. The cancel flag is also handed to the
 * measurement, so one store ends both the loop and the file in progress, and finished still
 * follows.
 */
#include "LoudnessAnalysisWorker.h"

#include "effects/LoudnessMeasurement.h"

LoudnessAnalysisWorker::LoudnessAnalysisWorker(QObject *parent)
    : QObject(parent)
{ }

LoudnessAnalysisWorker::~LoudnessAnalysisWorker() = default;

void LoudnessAnalysisWorker::setJobs(const QList<LoudnessAnalysisWorker::Job> &jobs)
{
    m_jobs = jobs;
    m_cancelRequested.store(false);
}

void LoudnessAnalysisWorker::cancel()
{
    m_cancelRequested.store(true);
}

void LoudnessAnalysisWorker::process()
{
    for (const Job &job : std::as_const(m_jobs)) {
        if (m_cancelRequested.load())
            break;
        emit analyzingFile(job.displayName);
        const LoudnessMeasurement measured
            = measureFileLoudness(job.path, job.durationSeconds, &m_cancelRequested);
        // A measurement cut short by the cancel is no result for this file.
        if (m_cancelRequested.load())
            break;
        // Without a valid measurement both levels go out as -70.0, so receivers have to look at
        // the flag first.
        emit trackAnalyzed(job.uid, measured.valid,
            measured.valid ? measured.lufsIntegrated : -70.0,
            measured.valid ? measured.truePeakDbtp : -70.0);
    }
    emit finished();
}
