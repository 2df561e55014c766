/*
 * Recognises store files by name and place, tells which files are supported audio, and deletes
 * store files that no track row accounts for. A store file is named by 64 lower-case hex digits,
 * "_audio" or "_img" and an extension, and lies in a folder named by the first two digits. The
 * clean-up refuses while workers run or another library uses the folder, then collects the names
 * in use from the database, and only then walks the bucket folders.
 */
#include "TrackStoreFiles.h"

#include "LibraryManager.h"
#include "TrackStoreRegistry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace {

// Compiled once, on first use from any thread, and only read afterwards.
const QRegularExpression &storeFilePattern()
{
    // Group 1 is the hash, compared with the bucket folder's name; group 3 is the ".tmp" ending,
    // empty for a finished file.
    static const QRegularExpression pattern = [] {
        QRegularExpression re(
            QStringLiteral("^([0-9a-f]{64})_(audio|img)\\.[A-Za-z0-9]{1,10}(\\.tmp)?$"));
        re.optimize();
        return re;
    }();
    return pattern;
}

const QRegularExpression &bucketFolderPattern()
{
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral("^[0-9a-f]{2}$"));
        re.optimize();
        return re;
    }();
    return pattern;
}

const QSet<QString> &supportedAudioSuffixes()
{
    static const QSet<QString> suffixes { "mp3", "flac", "wav", "aac", "ogg", "m4a", "opus", "wma",
        "aiff", "aif", "alac", "ape", "wv" };
    return suffixes;
}

} // namespace

TrackStoreFiles::TrackStoreFiles(LibraryManager *library, QSqlDatabase &db)
    : m_library(library)
    , m_db(db)
{ }

// Judges only the last two parts of the path and does not ask whether the file exists. A hash
// starting "ab12" matches in folder "ab" and not in "cd"; a ".tmp" name matches too.
bool TrackStoreFiles::matchesStoreLayout(const QString &path)
{
    const QFileInfo info(path);
    const QRegularExpressionMatch match = storeFilePattern().match(info.fileName());
    if (!match.hasMatch())
        return false;
    const QString folder = QFileInfo(info.path()).fileName();
    // The size check is needed because startsWith alone would also accept an empty or one-digit
    // folder name.
    return folder.size() == 2 && match.captured(1).startsWith(folder);
}

bool TrackStoreFiles::isSupportedAudioFile(const QString &path)
{
    return supportedAudioSuffixes().contains(QFileInfo(path).suffix().toLower());
}

QStringList TrackStoreFiles::audioFilesFromUrls(const QList<QUrl> &urls)
{
    QStringList files;
    for (const QUrl &url : urls) {
        // A remote URL is skipped without refusing the rest, so a drop of remote URLs alone gives
        // an empty list, just as a refused one does.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        // One file that cannot be played refuses the whole drop.
        if (!QFileInfo(path).isFile() || !isSupportedAudioFile(path))
            return QStringList();
        files.append(path);
    }
    return files;
}

// True for a missing folder or one holding nothing but bucket folders, database files and
// consolidate temporaries; a single foreign entry makes it false. The filter lacks QDir::Hidden,
// so hidden entries, such as dot folders on Unix, are not judged.
bool TrackStoreFiles::inspectLibraryFolder(const QString &path)
{
    const QFileInfo folder(path);
    if (!folder.exists())
        return true;
    if (!folder.isDir())
        return false;
    const QFileInfoList entries
        = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        // Files are matched by prefix because SQLite puts its side files next to the database
        // under the same name plus "-wal", "-shm" or "-journal".
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (!bucketFolderPattern().match(name).hasMatch())
                return false;
        } else if (!name.startsWith(QLatin1String(LibraryManager::DatabaseFileName))
            && !(name.startsWith(QLatin1String("consolidate_"))
                && name.endsWith(QLatin1String(".tmp")))) {
            return false;
        }
    }
    return true;
}

bool TrackStoreFiles::cleanUpTrackStore(int *removedFiles, qint64 *removedBytes, QString *reason)
{
    // The outputs are reset before the first check, so a refusal reports zero files and bytes. A
    // closed library or a failed query returns false with an empty reason.
    if (removedFiles)
        *removedFiles = 0;
    if (removedBytes)
        *removedBytes = 0;
    if (reason)
        reason->clear();
    if (!m_library->isOpen() || m_library->trackStorePath().isEmpty())
        return false;
    const QString storePath = m_library->trackStorePath();
    if (m_library->runningWorkerCount() > 0) {
        if (reason)
            *reason = QCoreApplication::translate("LibraryManager",
                "Tracks are being added or copied; try again when that has finished.");
        return false;
    }
    // Files another library made are not known here, so nothing may go.
    const QStringList others
        = TrackStoreRegistry::otherLibraries(storePath, m_library->databaseFilePath());
    if (!others.isEmpty()) {
        const QString text = QCoreApplication::translate("LibraryManager",
            "The library folder %1 is also used by the library in %2. "
            "Nothing was deleted: that library's tracks may rely on the files.")
                                 .arg(QDir::toNativeSeparators(storePath),
                                     QDir::toNativeSeparators(others.join(QStringLiteral(", "))));
        m_library->setLastError(
            QStringLiteral("LibraryManager::cleanUpTrackStore: ") + text, 0, LOG_WARNING);
        if (reason)
            *reason = text;
        return false;
    }

    // The names are built exactly as they stand on disk, so the walk below needs one lookup per
    // file. Extension "mp3" and cover extension "jpg" give the hash plus "_audio.mp3" and the hash
    // plus "_img.jpg".
    QSet<QString> inUse;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral(
                "SELECT file_hash, extension, cover_extension, storage FROM tracks")))
            return false;
        while (query.next()) {
            const QString hash = query.value(0).toString();
            const QString extension = query.value(1).toString();
            const QString coverExtension = query.value(2).toString();
            if (hash.isEmpty())
                continue;
            // A referenced track protects only its cover here. A null storage value reads as an
            // empty string and so counts as a copied track.
            if (query.value(3).toString() != LibraryManager::ReferencedStorage
                && !extension.isEmpty())
                inUse.insert(hash + QStringLiteral("_audio.") + extension);
            if (!coverExtension.isEmpty())
                inUse.insert(hash + QStringLiteral("_img.") + coverExtension);
        }
    }
    const QDir root(storePath);
    if (!root.exists())
        return true;

    // Only ".tmp" files are held to this one-hour limit; a finished file that is not in use goes
    // at any age.
    const QDateTime cutOff = QDateTime::currentDateTimeUtc().addSecs(-3600);
    int files = 0;
    qint64 bytes = 0;
    // Links are left out here and in the file listing, so the clean-up does not follow one out of
    // the store.
    const QFileInfoList buckets
        = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &bucket : buckets) {
        const QString folder = bucket.fileName();
        if (!bucketFolderPattern().match(folder).hasMatch())
            continue;
        QDir dir(bucket.filePath());
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoSymLinks);
        for (const QFileInfo &entry : entries) {
            const QString name = entry.fileName();
            const QRegularExpressionMatch match = storeFilePattern().match(name);
            if (!match.hasMatch() || !match.captured(1).startsWith(folder))
                continue;
            // A copy may still be in progress.
            if (!match.captured(3).isEmpty() && entry.lastModified().toUTC() > cutOff)
                continue;
            if (inUse.contains(name))
                continue;
            // Taken before the removal, while the file can still be asked, and added only if the
            // removal succeeds.
            const qint64 size = entry.size();
            if (QFile::remove(entry.filePath())) {
                ++files;
                bytes += size;
            }
        }
        // Hidden and system entries count as content, so a bucket holding one is kept.
        if (dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            root.rmdir(folder);
    }
    if (removedFiles)
        *removedFiles = files;
    if (removedBytes)
        *removedBytes = bytes;
    return true;
}
