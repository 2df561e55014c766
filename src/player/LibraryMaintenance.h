#pragma once

#include "player/PlayerLibraryPart.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class MetadataLoaderWorker;
struct MetadataResult;

// The library's upkeep in the player: the background scan that fills in
// durations, tags and covers, the music folders and referenced tracks that
// are away, and finding them again in a new place. GUI thread (the scan's
// workers run on threads of their own and report through queued signals);
// owned by the player window.
class LibraryMaintenance : public PlayerLibraryPart
{
    Q_OBJECT

public:
    // Picks a folder for the locate questions; tests replace the dialog.
    using FolderChooser = std::function<QString(const QString &title)>;

    explicit LibraryMaintenance(const PlayerLibraryContext &context);

    void connectWidgets();
    void startMetadataScan();
    void stopMetadataScan();
    void applyMetadataBatch(const QList<MetadataResult> &results, int filesProcessed);
    bool isMetadataScanRunning() const { return m_metadataScanTotal > 0; }
    int metadataScanTotal() const { return m_metadataScanTotal; }
    int metadataScanProcessed() const { return m_metadataScanProcessed; }
    // The ideal thread count the scan deals its jobs by; 0: the machine's.
    void setMetadataIdealThreadCount(int count) { m_metadataIdealThreads = count; }
    bool refreshUnavailableMusicFolders();
    const QStringList &unavailableMusicFolders() const { return m_unavailableMusicFolders; }
    QHash<int, QString> missingReferencedTracks() const;
    QString missingFolderOf(const QString &path) const;
    bool recheckMissingReferencedTracks();
    void locateMissingTracks();
    // 0 chosen (into chosen), 1 skip, 2 cancel.
    int askMissingFolderLocation(
        const QString &folder, int trackCount, bool allowSkip, QString *chosen);
    bool relocateMusicFolder(const QString &oldFolder, const QString &newFolder);
    bool relocateMissingTracks(
        const QHash<int, QString> &missing, const QString &oldFolder, const QString &newFolder);
    void onLibraryConnectionRestored();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void setFolderChooser(FolderChooser chooser) { m_folderChooser = std::move(chooser); }

private:
    friend class TestPlayerLibrary;
    friend class TestPlayerMaintenance;

    void metadataThreadEnded(
        int generation, int threadCount, QThread *thread, MetadataLoaderWorker *worker);

    QList<QThread *> m_metadataThreads;
    QList<MetadataLoaderWorker *> m_metadataWorkers;
    QStringList m_unavailableMusicFolders;
    int m_metadataScanTotal = 0;
    int m_metadataScanProcessed = 0;
    int m_metadataScanFinishedThreads = 0;
    // Rises with every start and stop of a scan: batches and thread ends of an
    // earlier scan (or of the library before a folder switch) are dropped.
    int m_metadataScanGeneration = 0;
    int m_metadataIdealThreads = 0;
    bool m_showListRefreshPending = false;
    FolderChooser m_folderChooser;
};
