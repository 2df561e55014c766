#include "LibraryMaintenance.h"

#include "foundation/QueuedHandOver.h"
#include "library/LibraryManager.h"
#include "library/MetadataLoaderWorker.h"
#include "player/LibraryTableController.h"
#include "player/LoudnessAnalysisRun.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/TrackItemRoles.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>

LibraryMaintenance::LibraryMaintenance(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

void LibraryMaintenance::connectWidgets()
{
    connect(m_libraryWidget, &AudioLibraryWidget::locateMissingTracksRequested, this,
        &LibraryMaintenance::locateMissingTracks);
    connect(LibraryManager::instance(), &LibraryManager::connectionRestored, this,
        &LibraryMaintenance::onLibraryConnectionRestored);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
        &LibraryMaintenance::onApplicationStateChanged);
}

void LibraryMaintenance::startMetadataScan()
{
    stopMetadataScan();
    QList<MetadataLoaderWorker::Job> jobs;
    for (const LibraryRow &row : std::as_const(m_libraryRows)) {
        if (row.fileExists && row.duration <= 0.0 && row.uid > 0 && !row.isUrl())
            jobs.append({ row.uid, row.audioPath() });
    }
    if (jobs.isEmpty()) {
        updateLibraryStats();
        return;
    }
    const QHash<int, QString> covers = LibraryManager::instance()->tracksWithoutCover();
    m_metadataScanFinishedThreads = 0;
    m_metadataScanTotal = int(jobs.size());
    m_metadataScanProcessed = 0;
    updateLibraryStats();

    const int ideal
        = m_metadataIdealThreads > 0 ? m_metadataIdealThreads : QThread::idealThreadCount();
    // Dealt as the loudness analysis deals its jobs.
    const QList<QList<int>> positions
        = LoudnessAnalysisRun::dealBulkLoudnessJobs(int(jobs.size()), ideal);
    const int threadCount = int(positions.size());
    const int generation = ++m_metadataScanGeneration;
    for (const QList<int> &own : positions) {
        QList<MetadataLoaderWorker::Job> dealt;
        QHash<int, QString> coverPaths;
        for (int k : own) {
            const MetadataLoaderWorker::Job &job = jobs.at(k);
            dealt.append(job);
            const auto cover = covers.constFind(job.uid);
            if (cover != covers.cend() && !cover.value().isEmpty())
                coverPaths.insert(job.uid, cover.value());
        }
        auto *thread = new QThread(this);
        auto *worker = new MetadataLoaderWorker;
        worker->setJobs(dealt, 25);
        worker->setCoverPaths(coverPaths);
        worker->moveToThread(thread);
        connect(thread, &QThread::started, worker, &MetadataLoaderWorker::process);
        connect(worker, &MetadataLoaderWorker::batchReady, this,
            [this, generation](const QList<MetadataResult> &results, int filesProcessed) {
                QueuedHandOver::received();
                if (generation == m_metadataScanGeneration)
                    applyMetadataBatch(results, filesProcessed);
            });
        // quit() is safe from any thread; the thread ends without waiting for the GUI.
        connect(
            worker, &MetadataLoaderWorker::finished, thread, &QThread::quit, Qt::DirectConnection);
        connect(thread, &QThread::finished, this, [this, generation, threadCount, thread, worker] {
            metadataThreadEnded(generation, threadCount, thread, worker);
        });
        m_metadataThreads.append(thread);
        m_metadataWorkers.append(worker);
    }
    for (QThread *thread : std::as_const(m_metadataThreads))
        thread->start();
    showStatusMessage(tr("Scanning metadata for %n track(s)...", nullptr, int(jobs.size())), 4000,
        QColor(), true);
}

void LibraryMaintenance::metadataThreadEnded(
    int generation, int threadCount, QThread *thread, MetadataLoaderWorker *worker)
{
    // The pointers are only compared until they are found in this scan's lists.
    if (generation != m_metadataScanGeneration)
        return;
    if (m_metadataWorkers.removeOne(worker))
        delete worker;
    if (m_metadataThreads.removeOne(thread))
        thread->deleteLater();
    if (++m_metadataScanFinishedThreads < threadCount)
        return;
    m_metadataScanTotal = 0;
    updateLibraryStats();
    showStatusMessage(tr("Metadata scan complete."), 4000, QColor(), true);
}

void LibraryMaintenance::stopMetadataScan()
{
    ++m_metadataScanGeneration;
    const QList<QThread *> threads = m_metadataThreads;
    const QList<MetadataLoaderWorker *> workers = m_metadataWorkers;
    m_metadataThreads.clear();
    m_metadataWorkers.clear();
    m_metadataScanFinishedThreads = 0;
    m_metadataScanTotal = 0;
    for (MetadataLoaderWorker *worker : workers) {
        disconnect(worker, nullptr, this, nullptr);
        worker->cancel();
    }
    for (QThread *thread : threads) {
        disconnect(thread, nullptr, this, nullptr);
        thread->quit();
        thread->wait();
    }
    qDeleteAll(workers);
    for (QThread *thread : threads)
        thread->deleteLater();
    if (!threads.isEmpty()) {
        // The statistics line no longer shows a scan's progress.
        updateLibraryStats();
        qDebug() << "Player metadata scan stopped";
    }
}

void LibraryMaintenance::applyMetadataBatch(
    const QList<MetadataResult> &results, int filesProcessed)
{
    m_metadataScanProcessed += filesProcessed;
    LibraryManager *library = LibraryManager::instance();
    const bool open = library->isOpen();
    QTableWidget *table = m_libraryWidget->libraryTable();
    QAbstractItemModel *model = table->model();
    const bool wasBlocked = model->blockSignals(true);
    if (open)
        library->beginTransaction();

    int first = -1;
    int last = -1;
    bool durationFilled = false;
    bool showRefresh = false;
    const auto setCellText = [table](int index, int column, const QString &text) {
        if (QTableWidgetItem *item = table->item(index, column))
            item->setText(text);
    };
    for (const MetadataResult &result : results) {
        const int index = indexOfLibraryUid(result.uid);
        if (index < 0)
            continue;
        first = first < 0 ? index : std::min(first, index);
        last = std::max(last, index);
        LibraryRow &row = m_libraryRows[index];
        if (!result.title.isEmpty()) {
            row.title = result.title;
            row.titleFromFileName = false;
            setCellText(index, 3, row.title);
        }
        if (!result.artist.isEmpty()) {
            row.artist = result.artist;
            setCellText(index, 4, row.artist);
        }
        if (!result.album.isEmpty()) {
            row.album = result.album;
            setCellText(index, 5, row.album);
        }
        bool cuesChanged = false;
        bool endMoved = false;
        if (result.duration > 0.0 && row.duration <= 0.0) {
            row.duration = result.duration;
            if (QTableWidgetItem *item = table->item(index, 6)) {
                item->setText(LibraryTableController::formatDuration(row.duration));
                item->setData(Qt::UserRole, row.duration);
            }
            durationFilled = true;
            CuePoint *end = findCuePoint(row.cuePoints, CueRole::End);
            if (!end) {
                CuePoint cue;
                cue.role = CueRole::End;
                cue.positionSeconds = row.duration;
                cue.origin = CueOrigin::Automatic;
                row.cuePoints.append(cue);
            } else if (end->origin == CueOrigin::Automatic && !end->detectedThresholdDb
                && end->positionSeconds <= 0.0) {
                end->positionSeconds = row.duration;
                endMoved = true;
            }
            cuesChanged = true;
        }
        if ((result.coverSaved || !result.coverData.isEmpty()) && !row.hasCover) {
            row.hasCover = true;
            if (QTableWidgetItem *item = table->item(index, 2))
                item->setData(TrackItemRoles::HasCoverRole, true);
        }
        if (open) {
            // A file-name title stays a display name: the stored title stays empty.
            library->updateTrackMetadata(row.uid, row.titleFromFileName ? QString() : row.title,
                row.artist, row.album, row.duration, result.sampleRate, result.channels,
                result.bitDepth, result.codec);
            if (cuesChanged && !row.isUrl()) {
                library->storeMissingStartEndCues(row.uid, row.cuePoints);
                // A stored End cue at 0 s would come back at the next start.
                if (endMoved)
                    library->storeStartEndCue(row.uid, *findCuePoint(row.cuePoints, CueRole::End));
            }
            if (result.coverSaved)
                library->setTrackCover(row.uid);
            else if (!result.coverData.isEmpty())
                library->storeTrackCover(row.uid, result.coverData);
        }
        refreshLoadedTrack(LibraryRow(row));
        if (firstShowRowOfUid(row.uid) >= 0)
            showRefresh = true;
    }

    if (open)
        library->commitTransaction();
    model->blockSignals(wasBlocked);
    if (first >= 0) {
        ++m_libraryRevision;
        const int columns = table->columnCount();
        if (last < table->rowCount() && columns > 0)
            emit model->dataChanged(model->index(first, 0), model->index(last, columns - 1));
    }
    if (m_metadataScanTotal > 0 || durationFilled)
        updateLibraryStats();
    if (showRefresh && !m_showListRefreshPending) {
        m_showListRefreshPending = true;
        QTimer::singleShot(500, this, [this] {
            m_showListRefreshPending = false;
            rebuildShowTable();
        });
    }
}

bool LibraryMaintenance::refreshUnavailableMusicFolders()
{
    QStringList unavailable;
    LibraryManager *library = LibraryManager::instance();
    if (library->isOpen()) {
        const QHash<int, QString> folders = library->musicFolderMap();
        for (const QString &folder : folders) {
            if (!QDir(folder).exists())
                unavailable.append(folder);
        }
    }
    std::sort(unavailable.begin(), unavailable.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    const bool changed = unavailable != m_unavailableMusicFolders;
    m_unavailableMusicFolders = unavailable;
    updateMissingTracksBanner();
    return changed;
}

QHash<int, QString> LibraryMaintenance::missingReferencedTracks() const
{
    QHash<int, QString> missing;
    for (const LibraryRow &row : m_libraryRows) {
        if (row.uid > 0 && row.isReferenced && !row.fileExists)
            missing.insert(row.uid, row.filePath);
    }
    return missing;
}

QString LibraryMaintenance::missingFolderOf(const QString &path) const
{
    for (const QString &folder : m_unavailableMusicFolders) {
        if (LibraryManager::isPathInFolder(path, folder))
            return folder;
    }
    return QFileInfo(path).path();
}

bool LibraryMaintenance::recheckMissingReferencedTracks()
{
    bool any = false;
    for (LibraryRow &row : m_libraryRows) {
        if (!row.isReferenced || row.fileExists)
            continue;
        // Nothing below a folder that is still away is probed (a drive that
        // is not there can be slow to answer).
        if (m_unavailableMusicFolders.contains(missingFolderOf(row.filePath)))
            continue;
        if (QFileInfo::exists(row.audioPath())) {
            row.fileExists = true;
            any = true;
        }
    }
    return any;
}

void LibraryMaintenance::locateMissingTracks()
{
    if (!LibraryManager::instance()->isOpen())
        return;
    QSet<QString> handled;
    for (;;) {
        const QHash<int, QString> missing = missingReferencedTracks();
        // Ordered by the exact text of the folder.
        QMap<QString, int> counts;
        for (const QString &path : missing)
            ++counts[missingFolderOf(path)];
        for (const QString &folder : std::as_const(handled))
            counts.remove(folder);
        if (counts.isEmpty())
            return;
        const QString folder = counts.firstKey();
        QString chosen;
        const int answer
            = askMissingFolderLocation(folder, counts.first(), counts.size() >= 2, &chosen);
        if (answer == 2)
            return;
        if (answer == 1) {
            handled.insert(folder);
            continue;
        }
        const bool done = m_unavailableMusicFolders.contains(folder)
            ? relocateMusicFolder(folder, chosen)
            : relocateMissingTracks(missing, folder, chosen);
        if (done)
            handled.insert(folder);
    }
}

int LibraryMaintenance::askMissingFolderLocation(
    const QString &folder, int trackCount, bool allowSkip, QString *chosen)
{
    for (;;) {
        QMessageBox box(QMessageBox::Question, tr("Locate Missing Tracks"),
            tr("%n track(s) can't be found in:\n%1\n\nWhere is this folder now?", nullptr,
                trackCount)
                .arg(QDir::toNativeSeparators(folder)),
            QMessageBox::NoButton, m_window);
        QPushButton *choose = box.addButton(tr("Choose Folder..."), QMessageBox::AcceptRole);
        QPushButton *skip
            = allowSkip ? box.addButton(tr("Skip"), QMessageBox::ActionRole) : nullptr;
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(choose);
        box.exec();
        if (skip && box.clickedButton() == skip)
            return 1;
        if (box.clickedButton() != choose)
            return 2;
        const QString title = tr("Locate folder %1").arg(QDir::toNativeSeparators(folder));
        const QString picked = m_folderChooser ? m_folderChooser(title)
                                               : QFileDialog::getExistingDirectory(m_window, title,
                                                   QString(), QFileDialog::ShowDirsOnly);
        if (picked.isEmpty())
            continue;
        if (chosen)
            *chosen = picked;
        return 0;
    }
}

bool LibraryMaintenance::relocateMusicFolder(const QString &oldFolder, const QString &newFolder)
{
    LibraryManager *library = LibraryManager::instance();
    int folderId = 0;
    const QHash<int, QString> folders = library->musicFolderMap();
    for (auto it = folders.cbegin(); it != folders.cend(); ++it) {
        if (it.value() == oldFolder) {
            folderId = it.key();
            break;
        }
    }
    int probed = 0;
    const int found = library->sampleFolderPaths(folderId, newFolder, 20, &probed);
    const QString title = tr("Locate Missing Tracks");
    if (found == 0 && probed > 0) {
        QMessageBox box(QMessageBox::Warning, title,
            tr("None of the checked tracks were found in\n%1\n\nThis does not look like the "
               "folder you are looking for. Use it anyway?")
                .arg(QDir::toNativeSeparators(newFolder)),
            QMessageBox::Yes | QMessageBox::Retry | QMessageBox::Cancel, m_window);
        box.setDefaultButton(QMessageBox::Retry);
        const int answer = box.exec();
        if (answer == QMessageBox::Retry)
            return false;
        if (answer != QMessageBox::Yes)
            return true;
    }
    QString error;
    if (!library->relocateMusicFolder(folderId, newFolder, &error)) {
        QMessageBox::warning(m_window, title, error, QMessageBox::Ok);
        return false;
    }
    showStatusMessage(
        tr("Music folder relocated to %1.")
            .arg(QDir::toNativeSeparators(LibraryManager::cleanAbsolutePath(newFolder))),
        4000, QColor(), true);
    return true;
}

bool LibraryMaintenance::relocateMissingTracks(
    const QHash<int, QString> &missing, const QString &oldFolder, const QString &newFolder)
{
    LibraryManager *library = LibraryManager::instance();
    const QHash<int, QString> plan = LibraryManager::findMovedTracks(missing, oldFolder, newFolder);
    QString error;
    const QList<int> done = library->relocateTracks(plan, &error);
    const QString title = tr("Locate Missing Tracks");
    if (!error.isEmpty()) {
        QMessageBox::warning(m_window, title, error, QMessageBox::Ok);
        return true;
    }
    if (done.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, title,
            tr("None of the missing tracks were found in\n%1")
                .arg(QDir::toNativeSeparators(newFolder)),
            QMessageBox::Retry | QMessageBox::Cancel, m_window);
        box.setDefaultButton(QMessageBox::Retry);
        return box.exec() != QMessageBox::Retry;
    }
    showStatusMessage(tr("%n track(s) located.", nullptr, int(done.size())), 4000, QColor(), true);
    return true;
}

void LibraryMaintenance::onLibraryConnectionRestored()
{
    refreshFileAvailability();
    refreshLibraryTable();
    rebuildShowTable();
    showStatusMessage(tr("The audio library is available again."), 4000, QColor(), true);
}

void LibraryMaintenance::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    LibraryManager::instance()->ensureConnection();
    if (!refreshUnavailableMusicFolders() && !recheckMissingReferencedTracks())
        return;
    refreshFileAvailability();
    refreshLibraryTable();
    rebuildShowTable();
    startMetadataScan();
}
