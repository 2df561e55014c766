/*
 * Measures how loud tracks are and turns the result into playback gain for decks and pads. A
 * single track is measured on the global thread pool; a bulk run deals the unmeasured library
 * files to several worker threads. Both paths end in storeTrackLoudness, which updates the
 * library, the rows in memory and the two tables. Two counters keep late results out: the library
 * generation rises when the library folder changes, the run number when a bulk run starts or
 * stops. connectLoudness has to come first, since it creates the refresh timer and records the
 * folder in use.
 */
#include "LoudnessAnalysisRun.h"

#include "effects/LoudnessMeasurement.h"
#include "foundation/PooledTask.h"
#include "library/LibraryManager.h"
#include "library/LoudnessAnalysisWorker.h"
#include "settings/SettingsManager.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"
#include "widgets/WidgetClock.h"
#include "widgets/WidgetTimer.h"

#include <QDebug>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QTableWidget>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <memory>

namespace {
constexpr int kMaxBulkLoudnessThreads = 8;
constexpr int kBulkProgressIntervalMs = 250;
constexpr int kLoudnessRefreshMs = 500;
// Positions in the library table and, below, the show table. They have to follow the layout of
// those tables; a table with too few columns is skipped.
constexpr int kLibraryLufsColumn = 9;
constexpr int kShowLufsColumn = 8;
} // namespace

LoudnessAnalysisRun::LoudnessAnalysisRun(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

void LoudnessAnalysisRun::connectLoudness()
{
    // Both on the window's clock, so a test can step the bursts and the throttle.
    m_loudnessRefreshTimer = m_clock->createTimer(true, this);
    connect(m_loudnessRefreshTimer, &WidgetTimer::timeout, this,
        &LoudnessAnalysisRun::refreshLoudnessColumns);
    LibraryManager *library = LibraryManager::instance();
    // Recorded without raising the counter, so a library that is already open does not count as a
    // switch.
    m_libraryGenerationFolder = library->dbFolder();
    connect(library, &LibraryManager::libraryOpened, this, [this] { libraryGeneration(); });
    connect(library, &LibraryManager::libraryClosed, this, [this] { libraryGeneration(); });
}

// The counter rises when the folder differs from the one last seen, whether a signal or a caller
// asks. Going from library A to B and back to A raises it by two, so a result begun in the first A
// is dropped although the folder matches again.
int LoudnessAnalysisRun::libraryGeneration()
{
    const QString folder = LibraryManager::instance()->dbFolder();
    if (folder != m_libraryGenerationFolder) {
        m_libraryGenerationFolder = folder;
        ++m_libraryGeneration;
    }
    return m_libraryGeneration;
}

int LoudnessAnalysisRun::measuredTrackTotal() const
{
    LibraryManager *library = LibraryManager::instance();
    return library->isOpen() ? library->measuredTrackCount() : 0;
}

int LoudnessAnalysisRun::libraryTrackTotal() const
{
    LibraryManager *library = LibraryManager::instance();
    return library->isOpen() ? library->trackCount() : 0;
}

double LoudnessAnalysisRun::normalizationGainOfRow(const LibraryRow &row) const
{
    const auto &p = m_settings->playerSettings;
    return loudnessGainFactor(p.normalizationEnabled, p.normalizationTargetLufs, row.hasLoudness,
        row.lufsIntegrated, row.truePeakDbtp, p.normalizationTruePeakCeilingDbtp,
        p.normalizationMaxBoostDb);
}

// Recomputes the gains from the rows without starting a measurement. A deck that is empty, has no
// gain node or holds a track without a row keeps the gain it had.
void LoudnessAnalysisRun::applyDeckNormalization()
{
    const struct
    {
        DeckWidget *deck;
        int uid;
        APGainNode *node;
    } decks[] = { { m_deckA, m_deckALoadedUid, m_ctx.normalizationGainNode(m_deckA) },
        { m_deckB, m_deckBLoadedUid, m_ctx.normalizationGainNode(m_deckB) } };
    for (const auto &d : decks) {
        const int row = d.uid > 0 ? indexOfLibraryUid(d.uid) : -1;
        if (row >= 0 && d.node)
            d.deck->setNormalizationGain(normalizationGainOfRow(m_libraryRows.at(row)));
    }
}

// Sets the gain from what the row knows now, so the deck does not keep that of its previous track,
// and sets it again once a missing measurement has arrived.
void LoudnessAnalysisRun::ensureDeckLoudness(DeckWidget *deck, int uid)
{
    if (!deck)
        return;
    const int row = indexOfLibraryUid(uid);
    if (row < 0)
        return;
    const LibraryRow &entry = m_libraryRows.at(row);
    deck->setNormalizationGain(normalizationGainOfRow(entry));
    if (entry.hasLoudness || entry.isUrl())
        return;
    // Measured even with normalisation off, so the gain is known when it is switched on.
    QPointer<DeckWidget> target(deck);
    analyzeLoudnessAsync(uid, entry.audioPath(), entry.duration, [this, target, uid](bool valid) {
        // The deck may be gone or hold another track by now: a result for uid 12 must not set the
        // gain of a deck that has since loaded uid 15.
        if (!valid || !target || deckLoadedUid(target) != uid)
            return;
        // Looked up afresh, as rows may have moved or gone while the file was measured.
        const int index = indexOfLibraryUid(uid);
        if (index >= 0)
            target->setNormalizationGain(normalizationGainOfRow(m_libraryRows.at(index)));
    });
}

// The completion gets true only for a valid result of the library still in use. It is not called
// at all when a bulk run has the track pending, so callers must not wait for it.
void LoudnessAnalysisRun::analyzeLoudnessAsync(
    int uid, const QString &path, double durationSeconds, std::function<void(bool)> completion)
{
    // The bulk run delivers it; its result reaches the decks through applyDeckNormalization.
    if (m_bulkPending.contains(uid))
        return;
    const int row = indexOfLibraryUid(uid);
    const QString name = row >= 0 ? libraryRowDisplayName(row) : QFileInfo(path).baseName();
    showStatusMessage(tr("Analyzing loudness of \"%1\"...").arg(name), 0, QColor(), false);
    const int generation = libraryGeneration();
    // Connected before the future is set, so that a task which ends at once is not missed. The
    // task itself holds only copies of the path and the length and touches nothing of this object.
    auto *watcher = new QFutureWatcher<LoudnessMeasurement>(this);
    connect(watcher, &QFutureWatcher<LoudnessMeasurement>::finished, this,
        [this, watcher, uid, name, generation, completion = std::move(completion)] {
            const LoudnessMeasurement m = watcher->result();
            watcher->deleteLater();
            // Measured for a library that is no longer the one in use: its uid
            // may name another track now.
            if (generation != libraryGeneration()) {
                qDebug() << "Player dropped the loudness of a track of the previous library";
                if (completion)
                    completion(false);
                return;
            }
            if (m.valid) {
                // Has to come before the completion, which reads the new gain from the updated
                // row.
                storeTrackLoudness(uid, m, false);
                showStatusMessage(
                    tr("Loudness analysis of \"%1\" complete.").arg(name), 4000, QColor(), false);
            } else {
                showStatusMessage(
                    tr("Loudness analysis of \"%1\" failed.").arg(name), 4000, QColor(), true);
            }
            if (completion)
                completion(m.valid);
        });
    // Through PooledTask, so that the pool's hand-off is ordered in code the
    // thread sanitizer follows.
    watcher->setFuture(PooledTask::run(QThreadPool::globalInstance(),
        [path, durationSeconds] { return measureFileLoudness(path, durationSeconds, nullptr); }));
}

// The open library is written even when the track has no row; the row and the tables follow only
// if it has one. Outside a bulk run each cell change notifies the views itself.
void LoudnessAnalysisRun::storeTrackLoudness(
    int uid, const LoudnessMeasurement &measurement, bool bulk)
{
    LibraryManager *library = LibraryManager::instance();
    if (library->isOpen())
        library->updateTrackLoudness(uid, measurement.lufsIntegrated, measurement.truePeakDbtp);
    const int row = indexOfLibraryUid(uid);
    if (row < 0)
        return;
    LibraryRow &entry = m_libraryRows[row];
    entry.lufsIntegrated = measurement.lufsIntegrated;
    entry.truePeakDbtp = measurement.truePeakDbtp;
    entry.hasLoudness = true;
    const QString text = QString::number(measurement.lufsIntegrated, 'f', 1);

    QTableWidget *libraryTable = m_libraryWidget->libraryTable();
    QTableWidget *show = m_showListWidget->showTable();
    // A bulk run writes quietly; one burst per interval tells the views.
    const bool libraryWasBlocked = bulk ? libraryTable->model()->blockSignals(true) : false;
    const bool showWasBlocked = bulk ? show->model()->blockSignals(true) : false;
    if (row < libraryTable->rowCount() && libraryTable->columnCount() > kLibraryLufsColumn) {
        QTableWidgetItem *item = libraryTable->item(row, kLibraryLufsColumn);
        if (item)
            item->setText(text);
        else
            refreshLibraryTableCell(row, kLibraryLufsColumn);
    }
    if (show->columnCount() > kShowLufsColumn) {
        const QList<ShowEntry> &showEntries = m_ctx.showEntries();
        // Does not stop at the first match, since a show can hold the same track several times.
        // Both limits are needed because the table and the entries may differ in length.
        for (int i = 0; i < showEntries.size() && i < show->rowCount(); ++i) {
            if (showEntries.at(i).uid != uid)
                continue;
            QTableWidgetItem *item = show->item(i, kShowLufsColumn);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                show->setItem(i, kShowLufsColumn, item);
            }
            item->setText(text);
        }
    }
    if (bulk) {
        libraryTable->model()->blockSignals(libraryWasBlocked);
        show->model()->blockSignals(showWasBlocked);
        // The first quiet write starts the timer and later ones join it: results at 0, 100 and 300
        // ms give one refresh at about 500 ms.
        if (!m_loudnessRefreshPending) {
            m_loudnessRefreshPending = true;
            m_loudnessRefreshTimer->start(kLoudnessRefreshMs);
        }
    }
}

void LoudnessAnalysisRun::refreshLoudnessColumns()
{
    // Cleared first, so that the next quiet write starts the timer again.
    m_loudnessRefreshPending = false;
    QTableWidget *library = m_libraryWidget->libraryTable();
    // The cells already hold their new texts; one signal over the whole column makes up for those
    // that were blocked. An empty table is left out, as its last row would be -1.
    if (library->rowCount() > 0 && library->columnCount() > kLibraryLufsColumn) {
        QAbstractItemModel *model = library->model();
        emit model->dataChanged(model->index(0, kLibraryLufsColumn),
            model->index(library->rowCount() - 1, kLibraryLufsColumn));
    }
    QTableWidget *show = m_showListWidget->showTable();
    if (show->rowCount() > 0 && show->columnCount() > kShowLufsColumn) {
        QAbstractItemModel *model = show->model();
        emit model->dataChanged(
            model->index(0, kShowLufsColumn), model->index(show->rowCount() - 1, kShowLufsColumn));
    }
}

// Deals positions in turn, so the lists differ in length by one at most and none is empty. Ten
// jobs with an ideal count of 4 give 0 4 8, 1 5 9, 2 6 and 3 7. An ideal count of 16 is cut to 8,
// and one of 0 or less is raised to 1.
QList<QList<int>> LoudnessAnalysisRun::dealBulkLoudnessJobs(int jobCount, int idealThreadCount)
{
    QList<QList<int>> dealt;
    if (jobCount <= 0)
        return dealt;
    const int threads
        = std::min(jobCount, std::max(1, std::min(idealThreadCount, kMaxBulkLoudnessThreads)));
    dealt.resize(threads);
    for (int i = 0; i < jobCount; ++i)
        dealt[i % threads].append(i);
    return dealt;
}

void LoudnessAnalysisRun::startBulkLoudnessAnalysis()
{
    // A run still going is cancelled and reported as finished before the new one is set up, so the
    // thread and worker lists below hold this run alone.
    stopBulkLoudnessAnalysis();
    QList<LoudnessAnalysisWorker::Job> jobs;
    for (int i = 0; i < m_libraryRows.size(); ++i) {
        const LibraryRow &row = m_libraryRows.at(i);
        // Tracks without a known length are left out, as are streams, tracks already measured and
        // rows without a valid uid.
        if (row.hasLoudness || row.duration <= 0.0 || row.uid < 1 || row.isUrl())
            continue;
        const QString path = row.audioPath();
        if (!QFileInfo::exists(path))
            continue;
        jobs.append({ row.uid, path, row.duration, libraryRowDisplayName(i) });
    }
    if (jobs.isEmpty()) {
        // With nothing to measure, listeners get the finished signal without a started one before
        // it.
        emit bulkLoudnessFinished(measuredTrackTotal(), libraryTrackTotal());
        return;
    }
    ++m_bulkRun;
    const int run = m_bulkRun;
    m_bulkLibraryGeneration = libraryGeneration();
    m_bulkPending.clear();
    // While a uid is in this set, analyzeLoudnessAsync leaves the track to the bulk run, so it is
    // not measured twice.
    for (const auto &job : std::as_const(jobs))
        m_bulkPending.insert(job.uid);
    m_bulkTotal = int(jobs.size());
    m_bulkDone = 0;
    m_bulkFinishedThreads = 0;
    // A negative value means nothing has been reported yet, which lets the first result through
    // the throttle.
    m_bulkProgressNs = -1;

    const int ideal
        = m_idealThreadCountOverride > 0 ? m_idealThreadCountOverride : QThread::idealThreadCount();
    const QList<QList<int>> dealt = dealBulkLoudnessJobs(int(jobs.size()), ideal);
    m_bulkThreadCount = int(dealt.size());
    for (const QList<int> &positions : dealt) {
        QList<LoudnessAnalysisWorker::Job> own;
        for (int position : positions)
            own.append(jobs.at(position));
        auto *thread = new QThread(this);
        // Has no parent, because Qt does not move an object with a parent to another thread. It is
        // therefore deleted by hand once its thread has ended.
        auto *worker = new LoudnessAnalysisWorker;
        worker->setJobs(own);
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &LoudnessAnalysisWorker::process);
        // With this object as the context, the result is handled on its thread, so no worker
        // touches the rows or the tables.
        connect(worker, &LoudnessAnalysisWorker::trackAnalyzed, this,
            [this, run](int uid, bool valid, double lufs, double peak) {
                onBulkTrackAnalyzed(run, uid, valid, lufs, peak);
            });
        connect(
            worker, &LoudnessAnalysisWorker::analyzingFile, this, [this, run](const QString &name) {
                if (run == m_bulkRun)
                    showStatusMessage(
                        tr("Analyzing loudness of \"%1\"...").arg(name), 0, QColor(), false);
            });
        connect(worker, &LoudnessAnalysisWorker::finished, thread, &QThread::quit);
        // The run number goes with it: a thread of a stopped run may end after a new start.
        QPointer<QThread> threadRef(thread);
        QPointer<LoudnessAnalysisWorker> workerRef(worker);
        connect(thread, &QThread::finished, this,
            [this, run, threadRef, workerRef] { onBulkThreadFinished(run, threadRef, workerRef); });
        m_loudnessThreads.append(thread);
        m_loudnessWorkers.append(worker);
    }
    for (QThread *thread : std::as_const(m_loudnessThreads))
        thread->start();
    showStatusMessage(
        tr("Analyzing loudness of %n track(s)...", nullptr, m_bulkTotal), 4000, QColor(), true);
    emit bulkLoudnessStarted(m_bulkTotal);
}

void LoudnessAnalysisRun::onBulkTrackAnalyzed(
    int run, int uid, bool valid, double lufsIntegrated, double truePeakDbtp)
{
    // Queued before a stop and delivered after it: that run is over.
    if (run != m_bulkRun)
        return;
    // Taken out after a failed measurement too, so the track can be measured singly while the run
    // goes on.
    m_bulkPending.remove(uid);
    // A library switch under a running analysis: its uids mean other tracks now.
    if (valid && m_bulkLibraryGeneration == libraryGeneration()) {
        LoudnessMeasurement m;
        m.valid = true;
        m.lufsIntegrated = lufsIntegrated;
        m.truePeakDbtp = truePeakDbtp;
        storeTrackLoudness(uid, m, true);
        if (uid == m_deckALoadedUid || uid == m_deckBLoadedUid)
            applyDeckNormalization();
    }
    // Failed tracks and those of a switched library count as well, or the total would never be
    // reached.
    ++m_bulkDone;
    const qint64 now = m_clock->nowNs();
    // The first and the last result are always reported, those between at most every 250 ms: with
    // results at 0, 100, 240 and 260 ms, the second and third stay silent.
    if (m_bulkDone < m_bulkTotal && m_bulkProgressNs >= 0
        && (now - m_bulkProgressNs) / 1000000 < kBulkProgressIntervalMs)
        return;
    m_bulkProgressNs = now;
    emit bulkLoudnessProgress(m_bulkDone, m_bulkTotal, measuredTrackTotal(), libraryTrackTotal());
}

void LoudnessAnalysisRun::onBulkThreadFinished(
    int run, QThread *thread, LoudnessAnalysisWorker *worker)
{
    if (run != m_bulkRun)
        return;
    // Deleted only if the list still held it, so it is freed once. Deleting it from this thread is
    // allowed because its own thread has ended.
    if (worker && m_loudnessWorkers.removeOne(worker))
        delete worker;
    if (thread && m_loudnessThreads.removeOne(thread))
        thread->deleteLater();
    ++m_bulkFinishedThreads;
    // Only the last thread to end closes the run; the earlier ones just clean up after themselves.
    if (m_bulkFinishedThreads != m_bulkThreadCount)
        return;
    m_bulkPending.clear();
    showStatusMessage(tr("Loudness analysis complete."), 4000, QColor(), true);
    emit bulkLoudnessFinished(measuredTrackTotal(), libraryTrackTotal());
}

void LoudnessAnalysisRun::stopBulkLoudnessAnalysis()
{
    cancelBulkLoudness(true);
}

// Returns only when the threads have ended, so the caller is blocked until each worker has reacted
// to the cancel. The lists are emptied first and the run number raised: if run 3 is stopped, the
// number becomes 4 and the next start uses 5, so whatever still carries 3 is ignored.
void LoudnessAnalysisRun::cancelBulkLoudness(bool report)
{
    const QList<LoudnessAnalysisWorker *> workers = m_loudnessWorkers;
    const QList<QThread *> threads = m_loudnessThreads;
    m_loudnessWorkers.clear();
    m_loudnessThreads.clear();
    m_bulkFinishedThreads = 0;
    // Whatever of this run is still queued for the window is dropped by its run number.
    ++m_bulkRun;
    // All workers are told to stop before the first wait, so they wind down side by side and not
    // one after another.
    for (LoudnessAnalysisWorker *worker : workers) {
        disconnect(worker, nullptr, this, nullptr);
        worker->cancel();
    }
    for (QThread *thread : threads) {
        if (thread->isRunning()) {
            // The worker's finished signal also asks for this, but that call is queued to the
            // thread waiting here and could not arrive, so the wait would never end.
            thread->quit();
            thread->wait();
        }
    }
    // Only after the waits, when no thread can still be running a worker's code.
    qDeleteAll(workers);
    for (QThread *thread : threads)
        thread->deleteLater();
    m_bulkPending.clear();
    m_bulkTotal = 0;
    m_bulkDone = 0;
    // With no workers there was no run to stop, so neither a message nor a finished signal goes
    // out.
    if (workers.isEmpty())
        return;
    qDebug() << "Player loudness analysis stopped";
    if (!report)
        return;
    showStatusMessage(tr("Loudness analysis cancelled."), 4000, QColor(), true);
    emit bulkLoudnessFinished(measuredTrackTotal(), libraryTrackTotal());
}

void LoudnessAnalysisRun::onNormalizationSettingsChanged()
{
    const bool enabled = m_settings->playerSettings.normalizationEnabled;
    m_deckA->setNormalizationEnabled(enabled);
    m_deckB->setNormalizationEnabled(enabled);
    if (m_soundboard) {
        m_soundboard->setNormalizationEnabled(enabled);
        // A pad otherwise gets its gain when it is triggered, so the current one is updated here
        // for the new settings to reach it. A pad whose track has no row plays at 1.0.
        const int uid = m_soundboard->currentPadUid();
        if (uid > 0) {
            const int row = indexOfLibraryUid(uid);
            m_soundboard->setNormalizationGain(
                row >= 0 ? normalizationGainOfRow(m_libraryRows.at(row)) : 1.0);
        }
    }
    // Sets both gains anew for a changed target, ceiling or boost limit, and starts the
    // measurement of a loaded track that has none yet.
    ensureDeckLoudness(m_deckA, m_deckALoadedUid);
    ensureDeckLoudness(m_deckB, m_deckBLoadedUid);
}
