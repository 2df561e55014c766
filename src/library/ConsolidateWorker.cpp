/*
 * Copies each listed track that is still referenced into the track store, under a name made from
 * its SHA-256 digest, and then points the row at the stored file. process() handles the tracks one
 * by one: read the row, find the source file, copy and digest it, carry the cover over, update the
 * row. The files are in place before the row changes, so a failure on the way leaves the row as it
 * was. A process-wide flag lets one run at a time use the named database connection, and the
 * cancel flag is read between tracks and handed to the digesting copy.
 */
#include "ConsolidateWorker.h"

#include "ImportWorker.h"
#include "LibraryManager.h"
#include "Sha256.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The connection's name is process-wide: a second run would take it over
// from the one that runs.
std::atomic_bool g_runRunning { false };

} // namespace

ConsolidateWorker::ConsolidateWorker(const QString &dbFolder, const QString &trackStorePath,
    const QList<int> &uids, const QHash<int, QString> &musicFolders, QObject *parent)
    : QObject(parent)
    , m_dbFolder(dbFolder)
    , m_trackStorePath(trackStorePath)
    , m_uids(uids)
    , m_musicFolders(musicFolders)
{ }

ConsolidateWorker::~ConsolidateWorker() = default;

// Sets a flag and returns at once; process() ends later, and still emits finished with the counts
// reached so far.
void ConsolidateWorker::cancel()
{
    m_cancelRequested.store(true);
}

void ConsolidateWorker::setDeviceOpener(DeviceOpener opener)
{
    m_opener = std::move(opener);
}

// The object's address in hexadecimal keeps two live workers apart. The file lies in the store
// itself, so moving it to its final folder there is normally a plain rename.
QString ConsolidateWorker::temporaryPath() const
{
    return m_trackStorePath + QStringLiteral("/consolidate_") + QString::number(quintptr(this), 16)
        + QStringLiteral(".tmp");
}

// A failed open gives null here, but a replaced opener may also hand back a device that is not
// open, so callers test for both.
std::unique_ptr<QIODevice> ConsolidateWorker::openForReading(const QString &path) const
{
    if (m_opener)
        return m_opener(path);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

void ConsolidateWorker::process()
{
    const int total = int(m_uids.size());
    // exchange() sets the flag and tells its old value in one step, so two threads cannot both
    // pass. The refused run leaves the flag set, because it belongs to the run in progress, and
    // reports all its tracks as failed.
    if (g_runRunning.exchange(true)) {
        qCritical("ConsolidateWorker: another consolidation is running; this one is refused");
        m_registration.release();
        emit finished(0, 0, total);
        return;
    }
    int copied = 0;
    int missing = 0;
    int failed = 0;
    {
        // The block ends the life of db before removeDatabase() is called below; Qt wants no
        // handle or query left on a connection that is removed.
        const QString dbFile
            = m_dbFolder + QLatin1Char('/') + QLatin1String(LibraryManager::DatabaseFileName);
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConnectionName));
        db.setDatabaseName(dbFile);
        // A missing file is not opened: SQLite would make an empty library there.
        bool ready = QFileInfo::exists(dbFile) && db.open();
        if (ready) {
            QSqlQuery query(db);
            // SQLite then waits up to 5000 ms for a lock held by another connection instead of
            // failing at once.
            query.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(DefaultBusyTimeoutMs));
            query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
            // SQLite opens any file; a first read tells whether it is a library.
            ready = query.exec(QStringLiteral("SELECT 1 FROM tracks LIMIT 1"));
        }
        if (!ready) {
            qCritical().noquote() << QStringLiteral(
                "ConsolidateWorker: cannot open the library %1: %2")
                                         .arg(dbFile, db.lastError().text());
            db.close();
            // db is still in scope on this early exit, so it is emptied by hand before its
            // connection is removed.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
            g_runRunning = false;
            m_registration.release();
            emit finished(0, 0, total);
            return;
        }

        int position = 0;
        for (const int uid : std::as_const(m_uids)) {
            if (m_cancelRequested.load())
                break;
            // Counted before anything can skip the track, so progress reaches the total in a run
            // that is not cancelled.
            ++position;
            QSqlQuery select(db);
            select.prepare(QStringLiteral(
                "SELECT storage, folder_id, rel_path, source_path, extension, file_hash, "
                "has_cover, cover_extension FROM tracks WHERE uid = ?"));
            select.addBindValue(uid);
            if (!select.exec()) {
                qWarning().noquote()
                    << QStringLiteral("ConsolidateWorker: cannot read track %1: %2")
                           .arg(uid)
                           .arg(select.lastError().text());
                emit progress(position, total, QString());
                ++failed;
                continue;
            }
            // A row that is gone or no longer referenced is passed over and enters none of the
            // three counts, so their sum can be less than the total.
            if (!select.next()
                || select.value(0).toString() != QLatin1String(LibraryManager::ReferencedStorage)) {
                emit progress(position, total, QString());
                continue;
            }
            // A NULL folder_id reads as 0, which keeps source_path as the path below.
            const int folderId = select.value(1).toInt();
            const QString relPath = select.value(2).toString();
            QString path = select.value(3).toString();
            QString extension = select.value(4).toString();
            const QString oldHash = select.value(5).toString();
            const bool hasCover = select.value(6).toInt() != 0;
            const QString coverExtension = select.value(7).toString();
            // Ends the read before the copy, which can take long, so that this statement does not
            // hold a read lock on the database meanwhile.
            select.finish();
            if (folderId > 0 && m_musicFolders.contains(folderId))
                path = m_musicFolders.value(folderId) + QLatin1Char('/') + relPath;

            emit progress(position, total, QFileInfo(path).fileName());
            if (!QFileInfo(path).isFile()) {
                ++missing;
                continue;
            }
            // An older row without an extension would give a store file that no
            // path names: the container's name takes its place.
            if (extension.isEmpty())
                extension = ImportWorker::containerExtension(path);
            if (extension.isEmpty()) {
                ++failed;
                continue;
            }

            QString newHash;
            const QString message = copyIntoStoreHashing(path, extension, newHash);
            // A copy stopped by cancel() ends the loop without counting as a failure; other errors
            // cost just this track.
            if (!message.isEmpty()) {
                if (m_cancelRequested.load())
                    break;
                ++failed;
                continue;
            }
            // The row must not name a cover that is not there.
            if (hasCover && newHash != oldHash && !oldHash.isEmpty() && !coverExtension.isEmpty()
                && !carryCoverOver(oldHash, newHash, coverExtension)) {
                ++failed;
                continue;
            }

            // Has to be built the same way as the target in copyIntoStoreHashing(): digest
            // "ab12..." with extension "mp3" gives "ab/ab12..._audio.mp3". It serves to read the
            // stored size.
            const QString stored = m_trackStorePath + QLatin1Char('/') + newHash.left(2)
                + QLatin1Char('/') + newHash + QStringLiteral("_audio.") + extension;
            QSqlQuery update(db);
            // The condition on storage is repeated because the row may have changed during the
            // copy. Then no row is affected and the track counts as failed, while the file already
            // copied stays in the store.
            update.prepare(QStringLiteral(
                "UPDATE tracks SET storage = NULL, folder_id = NULL, rel_path = NULL, "
                "source_mtime = NULL, source_path = ?, file_hash = ?, file_size = ?, "
                "extension = ? WHERE uid = ? AND storage = 'referenced'"));
            update.addBindValue(path);
            update.addBindValue(newHash);
            update.addBindValue(qint64(QFileInfo(stored).size()));
            update.addBindValue(extension);
            update.addBindValue(uid);
            if (!update.exec() || update.numRowsAffected() < 1) {
                ++failed;
                continue;
            }
            ++copied;
            emit trackConsolidated(uid);
        }
        db.close();
    }
    // Reached after a cancel too. The connection goes before the flag is cleared, or a new run
    // could add the same name while this one still removes it.
    QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
    g_runRunning = false;
    m_registration.release();
    emit finished(copied, missing, failed);
}

// Returns an empty string on success and otherwise a message; newHash is set on success alone.
// Writing goes to the temporary file first, so an incomplete copy never bears a store name.
QString ConsolidateWorker::copyIntoStoreHashing(
    const QString &sourcePath, const QString &extension, QString &newHash) const
{
    if (!QDir().mkpath(m_trackStorePath))
        return QStringLiteral("Cannot create track store");
    std::unique_ptr<QIODevice> source = openForReading(sourcePath);
    if (!source || !source->isOpen())
        return QStringLiteral("Cannot open file");
    const QString temporary = temporaryPath();
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("Cannot create file in track store");
    // Closes before removing, since Windows does not delete a file that is still open.
    const auto discard = [&out, &temporary](const QString &message) {
        out.close();
        QFile::remove(temporary);
        return message;
    };

    // One pass over the source both writes the copy and computes the digest, so the name fits the
    // bytes written even if the source changes afterwards.
    QString digest;
    const Sha256::ReadResult read
        = Sha256::digestDevice(*source, &m_cancelRequested, &out, &digest);
    source->close();
    switch (read) {
    case Sha256::ReadResult::Ok:
        break;
    case Sha256::ReadResult::Cancelled:
        return discard(QStringLiteral("Cancelled"));
    case Sha256::ReadResult::ReadFailed:
        return discard(QStringLiteral("Read failed"));
    case Sha256::ReadResult::WriteFailed:
        return discard(QStringLiteral("Write failed"));
    case Sha256::ReadResult::HashFailed:
        return discard(QStringLiteral("Hash failed"));
    }
    // Buffered bytes may reach the disk only now, so a full disk can first show here; close()
    // returns no result to test.
    if (!out.flush())
        return discard(QStringLiteral("Write failed"));
    out.close();
    if (digest.isEmpty()) {
        QFile::remove(temporary);
        return QStringLiteral("Hash failed");
    }

    const QString folder = m_trackStorePath + QLatin1Char('/') + digest.left(2);
    if (!QDir().mkpath(folder)) {
        QFile::remove(temporary);
        return QStringLiteral("Cannot create directory");
    }
    const QString target
        = folder + QLatin1Char('/') + digest + QStringLiteral("_audio.") + extension;
    // The same digest is taken as the same content: tracks with identical files share one stored
    // file, and the new copy is dropped.
    if (QFileInfo::exists(target)) {
        QFile::remove(temporary);
    } else if (!QFile::rename(temporary, target)) {
        // QFile::rename() does not overwrite. If the target turned up after the check above, the
        // content is there all the same and the copy counts as done.
        QFile::remove(temporary);
        if (!QFileInfo::exists(target))
            return QStringLiteral("Commit failed");
    }
    newHash = digest;
    return QString();
}

// Cover names derive from the file's digest, so a changed digest needs the picture under the new
// name before the row is updated. The old file is copied, not moved, because another row may share
// the old digest.
bool ConsolidateWorker::carryCoverOver(
    const QString &oldHash, const QString &newHash, const QString &coverExtension) const
{
    const auto coverPath = [this, &coverExtension](const QString &hash) {
        return m_trackStorePath + QLatin1Char('/') + hash.left(2) + QLatin1Char('/') + hash
            + QStringLiteral("_img.") + coverExtension;
    };
    const QString from = coverPath(oldHash);
    const QString to = coverPath(newHash);
    // A missing old cover leaves nothing to carry; a cover already at the new
    // name is the same picture.
    if (QFileInfo::exists(to) || !QFileInfo::exists(from))
        return true;
    std::unique_ptr<QIODevice> source = openForReading(from);
    if (!source || !source->isOpen())
        return false;
    // readAll() returns what it got even after an error, so the end of the device and some data
    // are both required; an empty cover file therefore counts as a failure.
    const QByteArray data = source->readAll();
    const bool complete = source->atEnd() && !data.isEmpty();
    source->close();
    return complete && LibraryManager::writeFileAtomically(to, data);
}
