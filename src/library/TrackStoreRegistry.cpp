/*
 * Keeps one marker file per library in a hidden folder of the store: its name is a hash of the
 * database's canonical path and its content is that path. Registering and unregistering therefore
 * find the same entry without a shared list, while otherLibraries reads the contents and leaves
 * out its own. All of this needs canonicalDatabase to give the same text for the same database.
 * holdsCopiesOf ignores the markers and looks into a database itself.
 */
#include "TrackStoreRegistry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

QString TrackStoreRegistry::canonicalDatabase(const QString &databaseFile)
{
    // The folder may be reached through a link; the file itself may not exist yet.
    const QFileInfo info(databaseFile);
    // canonicalFilePath() is empty for a folder that does not exist; the absolute path is used
    // then.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

QString TrackStoreRegistry::entryPath(const QString &storePath, const QString &databaseFile)
{
    // The first 32 hex digits of the hash give a name of fixed length without separators, however
    // long the database path is.
    const QByteArray key = QCryptographicHash::hash(
        canonicalDatabase(databaseFile).toUtf8(), QCryptographicHash::Sha256)
                               .toHex()
                               .left(32);
    return storePath + QLatin1Char('/') + QLatin1String(FolderName) + QLatin1Char('/')
        + QString::fromLatin1(key) + QStringLiteral(".library");
}

bool TrackStoreRegistry::registerLibrary(const QString &storePath, const QString &databaseFile)
{
    if (storePath.isEmpty() || databaseFile.isEmpty())
        return false;
    const QString path = entryPath(storePath, databaseFile);
    // otherLibraries trims the newline off again before it compares paths.
    const QByteArray text = canonicalDatabase(databaseFile).toUtf8() + '\n';
    QFile existing(path);
    // An entry that is already right is not rewritten, so registering again also succeeds where
    // the store cannot be written.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text)
        return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    return file.commit();
}

void TrackStoreRegistry::unregisterLibrary(const QString &storePath, const QString &databaseFile)
{
    if (storePath.isEmpty() || databaseFile.isEmpty())
        return;
    QFile::remove(entryPath(storePath, databaseFile));
}

QStringList TrackStoreRegistry::otherLibraries(
    const QString &storePath, const QString &databaseFile)
{
    QStringList others;
    const QString own = canonicalDatabase(databaseFile);
    QDir folder(storePath + QLatin1Char('/') + QLatin1String(FolderName));
    const QFileInfoList entries
        = folder.entryInfoList({ QStringLiteral("*.library") }, QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString database = QString::fromUtf8(file.read(64 * 1024)).trimmed();
        file.close();
        if (database.isEmpty() || database == own)
            continue;
        if (!QFileInfo::exists(database)) {
            QFile::remove(entry.filePath());
            continue;
        }
        others.append(database);
    }
    // Directory order may vary; sorting keeps the list steady for messages built from it.
    others.sort();
    return others;
}

bool TrackStoreRegistry::holdsCopiesOf(const QString &databaseFile, const QString &storePath)
{
    if (!QFileInfo::exists(databaseFile) || storePath.isEmpty())
        return false;
    static constexpr const char *Connection = "orvix_store_probe";
    bool found = false;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
        db.setDatabaseName(databaseFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            // A null storage counts as copied. The hash must be longer than two characters because
            // the first two name the bucket, and the limit bounds the disk checks to twenty.
            if (query.exec(QStringLiteral(
                    "SELECT file_hash, extension FROM tracks WHERE (storage IS NULL OR storage "
                    "<> 'referenced') AND extension <> 'url' AND length(file_hash) > 2 LIMIT "
                    "20"))) {
                while (!found && query.next()) {
                    // Hash "ab12..." with extension "mp3" is looked for as ab/ab12..._audio.mp3
                    // under the store; the first hit ends the loop.
                    const QString hash = query.value(0).toString();
                    found = QFileInfo::exists(storePath + QLatin1Char('/') + hash.left(2)
                        + QLatin1Char('/') + hash + QStringLiteral("_audio.")
                        + query.value(1).toString());
                }
            }
            db.close();
        }
    }
    // Qt requires that no QSqlDatabase or QSqlQuery still uses a connection when it is removed;
    // the block above ends their lives first.
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    return found;
}
