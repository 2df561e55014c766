#pragma once

#include "library/ImportWorker.h"
#include "player/PlayerLibraryPart.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QProgressDialog;

// Adding files to the library in the player: the Add Files and Add Folder
// dialogs, M3U play-lists (into the library or the Show List), files dropped
// onto decks and pads, the large-copy question, the import's progress dialog
// and its result. GUI thread; the import worker runs on a thread of its own
// (the window holds it and its destructor stops it). Owned by the player window.
class FileAdder : public PlayerLibraryPart
{
    Q_OBJECT

public:
    // Receives the per-file results of one import; cancelled is set when the
    // user cancelled it. A caller that passes one reports the result itself.
    using ImportCompletion
        = std::function<void(const QList<ImportWorker::ImportedEntry> &entries, bool cancelled)>;
    enum class PathDialog { PlaylistFile, AudioFiles, Folders };
    // The file and folder dialogs of this block; tests replace them. An
    // empty list: the user cancelled.
    using PathChooser = std::function<QStringList(
        PathDialog kind, const QString &title, const QString &startFolder, const QString &filter)>;
    // Available bytes on the volume that holds root; -1 when the volume is
    // not valid or not ready.
    using StorageQuery = std::function<qint64(const QString &root)>;
    // Called with each import's worker before it starts; tests give it their
    // own way of reading files.
    using ImportWorkerSetup = std::function<void(ImportWorker &worker)>;

    explicit FileAdder(const PlayerLibraryContext &context);

    void connectWidgets();
    void setPathChooser(PathChooser chooser) { m_pathChooser = std::move(chooser); }
    void setStorageQuery(StorageQuery query) { m_storageQuery = std::move(query); }
    void setImportWorkerSetup(ImportWorkerSetup setup) { m_importWorkerSetup = std::move(setup); }

    // M3U play-lists.
    bool parseM3U(const QString &path, QStringList &files, int *remoteCount, int *missingCount,
        int *nonAudioCount, int *overLimitCount = nullptr);
    bool chooseM3UFiles(const QString &title, QStringList &files, QString *playlistName);
    void importM3UAction_triggered();
    QList<ShowEntry> showEntriesFromImport(const QList<ImportWorker::ImportedEntry> &entries) const;
    QString lastM3UFolder() const { return m_lastM3UFolder; }
    void importPlaylistIntoShow(bool newShow);

    // Adding files to the library.
    void importFiles(const QStringList &files, ImportCompletion completion = {});
    void importFilesAction_triggered();
    void importFolderAction_triggered();
    void addDroppedFile(const QString &path, std::function<void(int)> onAdded);
    void showImportFailures(
        const QList<ImportWorker::ImportedEntry> &entries, bool copyMode, int failedCount);
    QProgressDialog *importProgressDialog() const;
    // Through the storage query when one is set.
    qint64 availableStorageBytes(const QString &root) const;
    // The file dialog's filter of the audio files the library takes.
    static QString audioFilesFilter();
    // The folder "Add Files..." last used (also where the locate dialog starts).
    QString lastAddFilesFolder() const { return m_lastAddFilesFolder; }
    // Cancels a running import and waits for its thread; nothing it sends arrives afterwards.
    void stopImportWorker();
    bool isImportRunning() const { return m_importThread || m_importWorker; }

private:
    friend class TestPlayerImport;

    struct ImportRun;
    bool confirmLargeCopy(const QStringList &files, const ImportCompletion &completion);
    void startImport(const QStringList &files, const ImportCompletion &completion);
    void importProgressStep(int current, int total, const QString &currentFile, bool copyMode);
    void importEnded(
        const std::shared_ptr<ImportRun> &run, int imported, int duplicates, int failed);
    QStringList choosePaths(
        PathDialog kind, const QString &title, const QString &startFolder, const QString &filter);

    PathChooser m_pathChooser;
    StorageQuery m_storageQuery;
    ImportWorkerSetup m_importWorkerSetup;
    QString m_lastM3UFolder;
    // The skip summary of the play-list being imported, for the import's result.
    QString m_importNote;
    QString m_lastAddFilesFolder;
    QString m_lastAddFolderFolder;
    QPointer<QProgressDialog> m_importProgress;
};
