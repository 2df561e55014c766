/*
 * Keeps the music folders of the library in a database table and a matching in-memory map from id
 * to cleaned absolute path. Tracks refer to a folder by its id plus a path relative to it, so
 * moving a folder changes one row. Registering a folder and relocating tracks take several
 * statements, which run inside a named unit that is committed or rolled back as a whole. The map
 * follows only after the database accepted the change, and the foldersChanged hook comes last.
 */
#include "MusicFolderStore.h"

#include "LibraryManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

MusicFolderStore::MusicFolderStore(LibraryManager *library, QSqlDatabase &db, Hooks hooks)
    : m_library(library)
    , m_db(db)
    , m_hooks(std::move(hooks))
{ }

// Only the map is emptied; the table keeps its rows and loadMusicFolders() can fill the map again.
void MusicFolderStore::clear()
{
    m_folders.clear();
}

// Gives paths one spelling so that they can be compared as text: "/music/rock/../jazz/" becomes
// "/music/jazz". Symbolic links are not resolved. An empty path stays empty; it would otherwise
// turn into the current directory.
QString MusicFolderStore::cleanAbsolutePath(const QString &path)
{
    if (path.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool MusicFolderStore::isPathInFolder(const QString &path, const QString &folder)
{
    // Exact, letter case included: the file systems here are case-sensitive.
    if (path.isEmpty() || folder.isEmpty())
        return false;
    if (path == folder)
        return true;
    // A cleaned path ends in a slash only when it is the root, which already brings its own
    // separator.
    if (folder.endsWith(QLatin1Char('/')))
        return path.startsWith(folder);
    // The slash after the prefix is required, or "/music/rocky/a.flac" would count as inside
    // "/music/rock".
    return path.size() > folder.size() && path.startsWith(folder)
        && path.at(folder.size()) == QLatin1Char('/');
}

// "/music/rock/a.flac" in "/music" gives "rock/a.flac". The result is empty for a path outside the
// folder and for the folder itself, so callers use empty as "no match".
QString MusicFolderStore::relativePathInFolder(const QString &path, const QString &folder)
{
    if (!isPathInFolder(path, folder) || path.size() <= folder.size())
        return QString();
    return path.mid(folder.endsWith(QLatin1Char('/')) ? folder.size() : folder.size() + 1);
}

void MusicFolderStore::loadMusicFolders()
{
    // Emptied first, so a closed database or a failed query leaves no stale folders behind.
    m_folders.clear();
    if (!m_db.isOpen())
        return;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, path FROM library_folders")))
        return;
    while (query.next())
        m_folders.insert(query.value(0).toInt(), query.value(1).toString());
}

void MusicFolderStore::removeUnusedMusicFolders()
{
    if (!m_db.isOpen())
        return;
    // The ids are collected first and the query goes out of scope before rows are deleted from the
    // table it reads.
    QList<int> unused;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        // The inner NULL filter matters: in SQL, NOT IN against a list that holds a NULL is true
        // for no row, so no folder would be found unused.
        if (!query.exec(QStringLiteral(
                "SELECT id FROM library_folders WHERE id NOT IN "
                "(SELECT DISTINCT folder_id FROM tracks WHERE folder_id IS NOT NULL)")))
            return;
        while (query.next())
            unused.append(query.value(0).toInt());
    }
    for (int id : unused) {
        QSqlQuery remove(m_db);
        remove.prepare(QStringLiteral("DELETE FROM library_folders WHERE id = ?"));
        remove.addBindValue(id);
        remove.exec();
        m_folders.remove(id);
    }
    if (!unused.isEmpty())
        m_hooks.foldersChanged();
}

QList<MusicFolderInfo> MusicFolderStore::musicFolders()
{
    QList<MusicFolderInfo> folders;
    if (!m_library->isOpen())
        return folders;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The left join keeps folders without tracks, and counting t.uid gives them 0, where COUNT(*)
    // would give 1.
    if (!query.exec(QStringLiteral("SELECT f.id, f.path, COUNT(t.uid) FROM library_folders f "
                                   "LEFT JOIN tracks t ON t.folder_id = f.id GROUP BY f.id "
                                   "ORDER BY f.path COLLATE NOCASE")))
        return folders;
    while (query.next())
        folders.append(
            { query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt() });
    return folders;
}

const QHash<int, QString> &MusicFolderStore::musicFolderMap() const
{
    return m_folders;
}

// Returns the id of the folder that covers the path, or 0 on failure. A new folder absorbs
// registered folders below it and adopts loose referenced tracks inside it, all in one unit, so
// that registered folders do not overlap.
int MusicFolderStore::registerMusicFolder(const QString &path)
{
    if (m_library->isOpen() ? !m_library->ensureConnection() : !m_library->open())
        return 0;
    const QString folder = cleanAbsolutePath(path);
    if (folder.isEmpty())
        return 0;
    // With "/music" registered, asking for "/music/rock" returns the id of "/music" and writes
    // nothing.
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        if (isPathInFolder(folder, it.value()))
            return it.key();
    }

    static constexpr const char *Unit = "register_music_folder";
    if (!m_hooks.units.beginUnit(QStringLiteral("LibraryManager::registerMusicFolder: "), Unit))
        return 0;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO library_folders (path) VALUES (?)"));
    query.addBindValue(folder);
    if (!query.exec()) {
        m_hooks.units.recordSqlError(QStringLiteral("LibraryManager::registerMusicFolder: "),
            QStringLiteral("Failed to add music folder: "), query);
        m_hooks.units.rollbackUnit(Unit);
        return 0;
    }
    const int newId = query.lastInsertId().toInt();

    QList<int> merged;
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        if (!isPathInFolder(it.value(), folder))
            continue;
        // The tracks move to the new folder and their relative paths grow by the old folder's
        // place in it: merging "/music/rock" into "/music" turns "a.flac" into "rock/a.flac".
        QSqlQuery move(m_db);
        move.prepare(
            QStringLiteral("UPDATE tracks SET folder_id = ?, rel_path = ? || '/' || rel_path "
                           "WHERE folder_id = ?"));
        move.addBindValue(newId);
        move.addBindValue(relativePathInFolder(it.value(), folder));
        move.addBindValue(it.key());
        if (!move.exec()) {
            m_hooks.units.recordSqlError(QStringLiteral("LibraryManager::registerMusicFolder: "),
                QStringLiteral("Failed to merge music folder: "), move);
            m_hooks.units.rollbackUnit(Unit);
            return 0;
        }
        QSqlQuery remove(m_db);
        remove.prepare(QStringLiteral("DELETE FROM library_folders WHERE id = ?"));
        remove.addBindValue(it.key());
        remove.exec();
        // Only noted here: the loop is still walking the map, and a rollback must leave the map as
        // it was.
        merged.append(it.key());
    }

    // Referenced tracks without a folder, marked by NULL or 0, are matched by their full source
    // path. They are gathered first, so the select is finished before the updates to the same
    // table begin.
    QList<QPair<int, QString>> adopted;
    {
        QSqlQuery loose(m_db);
        loose.setForwardOnly(true);
        if (loose.exec(
                QStringLiteral("SELECT uid, source_path FROM tracks WHERE storage = 'referenced' "
                               "AND (folder_id IS NULL OR folder_id = 0)"))) {
            while (loose.next()) {
                const QString source = loose.value(1).toString();
                const QString rel = relativePathInFolder(source, folder);
                if (!rel.isEmpty())
                    adopted.append({ loose.value(0).toInt(), rel });
            }
        }
    }
    for (const auto &[uid, rel] : adopted) {
        QSqlQuery adopt(m_db);
        adopt.prepare(
            QStringLiteral("UPDATE tracks SET folder_id = ?, rel_path = ? WHERE uid = ?"));
        adopt.addBindValue(newId);
        adopt.addBindValue(rel);
        adopt.addBindValue(uid);
        adopt.exec();
    }

    if (!m_hooks.units.commitUnit(QStringLiteral("LibraryManager::registerMusicFolder: "), Unit))
        return 0;
    // The unit is committed, so the map can now drop the merged folders and take the new one.
    for (int id : merged)
        m_folders.remove(id);
    m_folders.insert(newId, folder);
    m_hooks.foldersChanged();
    return newId;
}

// Changes only the folder's path; the track rows keep their id and relative path. Whether the
// files exist at the new place is not checked here; sampleFolderPaths() can tell beforehand.
bool MusicFolderStore::relocateMusicFolder(int folderId, const QString &newPath, QString *errorText)
{
    const auto fail = [errorText](const QString &text) {
        if (errorText)
            *errorText = text;
        return false;
    };
    if (!m_library->isOpen() || !m_folders.contains(folderId))
        return fail(QCoreApplication::translate(
            "LibraryManager", "The music folder is not part of the library."));
    const QString target = cleanAbsolutePath(newPath);
    if (target.isEmpty())
        return fail(QCoreApplication::translate("LibraryManager", "No folder selected."));
    for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) {
        // The folder's own old path does not count as an overlap, so it may move to its parent or
        // into one of its subfolders.
        if (it.key() == folderId)
            continue;
        // Both directions are refused, since a track inside two folders would have no single
        // relative path.
        if (isPathInFolder(target, it.value()) || isPathInFolder(it.value(), target))
            return fail(QCoreApplication::translate(
                "LibraryManager", "The selected folder overlaps with the music folder %1.")
                            .arg(QDir::toNativeSeparators(it.value())));
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE library_folders SET path = ? WHERE id = ?"));
    query.addBindValue(target);
    query.addBindValue(folderId);
    if (!query.exec())
        return fail(query.lastError().text());
    m_folders.insert(folderId, target);
    m_hooks.foldersChanged();
    return true;
}

// Tests how well a candidate folder fits by looking for up to limit of the folder's tracks under
// it. A return of 3 with a checked count of 5 means that two were not there; a checked count of 0
// says nothing about the candidate.
int MusicFolderStore::sampleFolderPaths(
    int folderId, const QString &candidateFolder, int limit, int *checkedCount)
{
    if (checkedCount)
        *checkedCount = 0;
    if (!m_library->isOpen())
        return 0;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rel_path FROM tracks WHERE folder_id = ? LIMIT ?"));
    query.addBindValue(folderId);
    query.addBindValue(limit);
    if (!query.exec())
        return 0;
    const QString base = cleanAbsolutePath(candidateFolder);
    int checked = 0;
    int found = 0;
    while (query.next()) {
        ++checked;
        if (QFileInfo::exists(base + QLatin1Char('/') + query.value(0).toString()))
            ++found;
    }
    if (checkedCount)
        *checkedCount = checked;
    return found;
}

// Only proposes new places and leaves the database alone. With "/old" moved to "/new",
// "/old/rock/a.flac" is looked for at "/new/rock/a.flac"; tracks outside the old folder or without
// a file there are left out.
QHash<int, QString> MusicFolderStore::findMovedTracks(
    const QHash<int, QString> &oldPaths, const QString &oldFolder, const QString &newFolder)
{
    QHash<int, QString> moved;
    const QString from = cleanAbsolutePath(oldFolder);
    const QString to = cleanAbsolutePath(newFolder);
    for (auto it = oldPaths.cbegin(); it != oldPaths.cend(); ++it) {
        const QString rel = relativePathInFolder(cleanAbsolutePath(it.value()), from);
        if (rel.isEmpty())
            continue;
        // Cleaning again removes the double slash that arises when the new folder is the root.
        const QString candidate = cleanAbsolutePath(to + QLatin1Char('/') + rel);
        if (QFileInfo(candidate).isFile())
            moved.insert(it.key(), candidate);
    }
    return moved;
}

// Returns the uids that really changed. Targets that are skipped are simply absent from the list
// and set no error text, while a database error undoes all of them and returns an empty list.
QList<int> MusicFolderStore::relocateTracks(const QHash<int, QString> &newPaths, QString *errorText)
{
    QList<int> relocated;
    if (!m_library->isOpen() || newPaths.isEmpty())
        return relocated;

    const QHash<int, QString> current = referencedTracks();
    // Holds the paths of all referenced tracks, the ones to be moved included, so that two tracks
    // do not end up on one file. A track whose target is its present path is skipped as well.
    QSet<QString> inUse(current.cbegin(), current.cend());
    const QString store = cleanAbsolutePath(m_library->trackStorePath());

    static constexpr const char *Unit = "relocate_tracks";
    if (!m_hooks.units.beginUnit(QStringLiteral("LibraryManager::relocateTracks: "), Unit)) {
        if (errorText)
            *errorText = m_library->getLastErrorMessage();
        return relocated;
    }
    for (auto it = newPaths.cbegin(); it != newPaths.cend(); ++it) {
        const QString target = cleanAbsolutePath(it.value());
        if (target.isEmpty() || inUse.contains(target) || isPathInFolder(target, store))
            continue;
        // Typed nulls: a target outside every music folder is stored with NULL for both columns
        // and is then found by its source path alone.
        QVariant folderId(QMetaType::fromType<int>());
        QVariant relPath(QMetaType::fromType<QString>());
        // Registering and relocating keep folders from overlapping, so the first match is enough
        // and the order of the hash does not matter.
        for (auto folder = m_folders.cbegin(); folder != m_folders.cend(); ++folder) {
            const QString rel = relativePathInFolder(target, folder.value());
            if (!rel.isEmpty()) {
                folderId = folder.key();
                relPath = rel;
                break;
            }
        }
        // Modification time and size are taken from the file at its new place, so the row
        // describes that file.
        const QFileInfo info(target);
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral(
            "UPDATE tracks SET folder_id = ?, rel_path = ?, source_path = ?, "
            "source_mtime = ?, file_size = ? WHERE uid = ? AND storage = 'referenced'"));
        query.addBindValue(folderId);
        query.addBindValue(relPath);
        query.addBindValue(target);
        query.addBindValue(info.lastModified().toMSecsSinceEpoch());
        query.addBindValue(info.size());
        query.addBindValue(it.key());
        if (!query.exec()) {
            m_hooks.units.recordSqlError(QStringLiteral("LibraryManager::relocateTracks: "),
                QStringLiteral("Failed to relocate track: "), query);
            m_hooks.units.rollbackUnit(Unit);
            if (errorText)
                *errorText = query.lastError().text();
            return {};
        }
        // An unknown uid or a track that is not referenced matches no row. Its target then stays
        // free for a later entry.
        if (query.numRowsAffected() > 0) {
            relocated.append(it.key());
            inUse.insert(target);
        }
    }
    if (!m_hooks.units.commitUnit(QStringLiteral("LibraryManager::relocateTracks: "), Unit)) {
        if (errorText)
            *errorText = m_library->getLastErrorMessage();
        return {};
    }
    if (!relocated.isEmpty()) {
        // The move may have taken the last track out of a folder. The hook below runs in any case,
        // so it can be called twice.
        removeUnusedMusicFolders();
        m_hooks.foldersChanged();
    }
    return relocated;
}

// Maps the uid of each referenced track to its current file path. The result is empty when the
// library is closed or the query fails.
QHash<int, QString> MusicFolderStore::referencedTracks()
{
    QHash<int, QString> paths;
    if (!m_library->isOpen())
        return paths;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT uid, folder_id, rel_path, source_path FROM tracks "
                                   "WHERE storage = 'referenced'")))
        return paths;
    while (query.next()) {
        // Only the fields read by this query are filled in; a NULL folder id becomes 0.
        LibraryTrack track;
        track.isReferenced = true;
        track.folderId = query.value(1).toInt();
        track.relPath = query.value(2).toString();
        track.sourcePath = query.value(3).toString();
        paths.insert(query.value(0).toInt(), m_library->filePathForTrack(track));
    }
    return paths;
}
