#pragma once

#include "StartEndDetector.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Turns an audio file into what a waveform display draws (the smallest and
// largest sample of every block of the mono mix) and, in the same pass, finds
// where its leading silence ends and its trailing silence begins.
// Lives on its owner's thread (the GUI thread: a deck or the track properties
// dialog owns it as a child and reuses it for every file); the decoding job
// runs on the global thread pool and posts its results back as signals. A job
// and its analyzer share only a reference-counted state that outlives both,
// so a job that is still decoding after its analyzer was destroyed touches
// nothing of it and posts nothing.
class WaveformAnalyzer : public QObject
{
    Q_OBJECT
public:
    struct SilenceRequest
    {
        bool enabled = false;
        double durationSeconds = 0.0;
        double thresholdDb = 0.0;
    };

    // Returns false to stop the scan; called with the fraction examined, 0..1.
    using ScanProgress = std::function<bool(double fraction)>;

    // start, cancel and the destructor wait at most this many naps for an
    // older job to end.
    static constexpr int kWaitNaps = 50;
    static constexpr int kNapMs = 10;

    explicit WaveformAnalyzer(QObject *parent = nullptr);
    ~WaveformAnalyzer() override;

    void start(const QString &path, int samplesPerPeak, const SilenceRequest &request);
    void start(const QString &path, int samplesPerPeak);
    void start(const QString &path, double durationSeconds, double thresholdDb, int samplesPerPeak);
    void cancel();

    // A job of this analyzer still runs on the pool (a superseded one included).
    bool isBusy() const;

    // Decodes the file's first durationSeconds seconds into mono float and
    // returns where its leading silence ends and its trailing silence begins;
    // empty when the file cannot be decoded or the callback stopped the scan.
    // Any thread.
    static std::optional<StartEndDetector::Result> scanStartEnd(const QString &path,
        double durationSeconds, double thresholdDb, const ScanProgress &progress = {});

signals:
    void analysisComplete(
        const QList<float> &minPeaks, const QList<float> &maxPeaks, double duration);
    void analysisProgress(float fraction);
    void analysisFailed(const QString &error);
    void silenceStartDetected(double startEnd);
    void silenceDetected(double startEnd, double endStart);

private:
    struct Shared;
    class Job;

    // The job body, on a pool thread; the job carries its generation.
    static void run(
        const Job &job, const QString &path, int samplesPerPeak, SilenceRequest request);
    void waitForJobs() const;

    std::shared_ptr<Shared> m_shared;
};
