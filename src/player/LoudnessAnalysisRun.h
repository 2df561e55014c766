#pragma once

#include "player/PlayerLibraryPart.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class LoudnessAnalysisWorker;
struct LoudnessMeasurement;
class WidgetTimer;

// Loudness in the player: one track measured on the global pool, the bulk
// analysis of the library on worker threads, the measured values in the
// library and the Show List, and the decks' and pads' normalisation gains.
// GUI thread; results come back through queued signals. Owned by the player
// window, which passes the bulk signals on as its own.
class LoudnessAnalysisRun : public PlayerLibraryPart
{
    Q_OBJECT

public:
    explicit LoudnessAnalysisRun(const PlayerLibraryContext &context);

    void connectLoudness();
    void applyDeckNormalization();
    void ensureDeckLoudness(DeckWidget *deck, int uid);
    // completion (may be empty) receives whether the measurement was valid.
    void analyzeLoudnessAsync(
        int uid, const QString &path, double durationSeconds, std::function<void(bool)> completion);
    void storeTrackLoudness(int uid, const LoudnessMeasurement &measurement, bool bulk);
    bool isBulkLoudnessRunning() const { return !m_loudnessWorkers.isEmpty(); }
    int bulkLoudnessDone() const { return m_bulkDone; }
    int bulkLoudnessTotal() const { return m_bulkTotal; }
    // The list positions each bulk worker gets: worker j has j, j + T, j + 2T, ...
    // with T = min(jobs, max(1, min(idealThreadCount, 8))).
    static QList<QList<int>> dealBulkLoudnessJobs(int jobCount, int idealThreadCount);
    // 0: the machine's own ideal thread count; tests pretend another machine.
    void setIdealThreadCountOverride(int count) { m_idealThreadCountOverride = count; }
    void startBulkLoudnessAnalysis();
    void stopBulkLoudnessAnalysis();
    void cancelBulkLoudness(bool report);
    void onNormalizationSettingsChanged();
    double normalizationGainOfRow(const LibraryRow &row) const;

signals:
    void bulkLoudnessStarted(int total);
    void bulkLoudnessProgress(int done, int total, int measuredTotal, int libraryTotal);
    void bulkLoudnessFinished(int measuredTotal, int libraryTotal);

private:
    friend class TestPlayerLoudness;

    // Rises whenever the library folder in use changes: a result measured for
    // one library is never written into another's track of the same uid.
    int libraryGeneration();
    void onBulkTrackAnalyzed(
        int run, int uid, bool valid, double lufsIntegrated, double truePeakDbtp);
    void onBulkThreadFinished(int run, QThread *thread, LoudnessAnalysisWorker *worker);
    void refreshLoudnessColumns();
    int measuredTrackTotal() const;
    int libraryTrackTotal() const;

    QList<QThread *> m_loudnessThreads;
    QList<LoudnessAnalysisWorker *> m_loudnessWorkers;
    QSet<int> m_bulkPending;
    int m_bulkTotal = 0;
    int m_bulkDone = 0;
    int m_bulkFinishedThreads = 0;
    int m_bulkThreadCount = 0;
    // Every start and stop begins a new run; signals of an older one are dropped.
    int m_bulkRun = 0;
    int m_bulkLibraryGeneration = 0;
    qint64 m_bulkProgressNs = -1; // -1: not started yet
    bool m_loudnessRefreshPending = false;
    WidgetTimer *m_loudnessRefreshTimer = nullptr;
    int m_libraryGeneration = 0;
    QString m_libraryGenerationFolder;
    int m_idealThreadCountOverride = 0;
};
