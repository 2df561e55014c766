#pragma once

#include "LibraryUnitHooks.h"
#include "MusicFolderInfo.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class LibraryManager;

// The music folders of referenced tracks: their rows, the cached map folder
// id -> path, registering, merging and relocating folders and the tracks in
// them. Owned by LibraryManager and used on its thread, through its
// connection; failures are told under the manager's names.
class MusicFolderStore
{
public:
    // The manager's error record, units of work and change signal.
    struct Hooks
    {
        LibraryUnitHooks units;
        std::function<void()> foldersChanged;
    };

    // db is the manager's connection member: a reconnect is seen here too.
    MusicFolderStore(LibraryManager *library, QSqlDatabase &db, Hooks hooks);

    static QString cleanAbsolutePath(const QString &path);
    static bool isPathInFolder(const QString &path, const QString &folder);
    static QString relativePathInFolder(const QString &path, const QString &folder);
    static QHash<int, QString> findMovedTracks(
        const QHash<int, QString> &oldPaths, const QString &oldFolder, const QString &newFolder);

    void loadMusicFolders();
    void removeUnusedMusicFolders();
    QList<MusicFolderInfo> musicFolders();
    const QHash<int, QString> &musicFolderMap() const;
    // Forgets the cached map (the connection closed).
    void clear();
    int registerMusicFolder(const QString &path);
    bool relocateMusicFolder(int folderId, const QString &newPath, QString *errorText);
    int sampleFolderPaths(
        int folderId, const QString &candidateFolder, int limit, int *checkedCount);
    QList<int> relocateTracks(const QHash<int, QString> &newPaths, QString *errorText);
    QHash<int, QString> referencedTracks();

private:
    LibraryManager *m_library;
    QSqlDatabase &m_db;
    Hooks m_hooks;
    QHash<int, QString> m_folders;
};
