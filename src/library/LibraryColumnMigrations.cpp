#include "LibraryColumnMigrations.h"

#include "LibraryCoverStore.h"
#include "LibraryManager.h"
#include "LibrarySchema.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <tuple>

LibraryColumnMigrations::LibraryColumnMigrations(
    LibraryManager *library, QSqlDatabase &db, Hooks hooks)
    : m_library(library)
    , m_db(db)
    , m_hooks(std::move(hooks))
{ }

bool LibraryColumnMigrations::addMissingColumns(
    const QString &method, const char *table, const QList<QPair<QString, QString>> &columns)
{
    const QString tableName = QString::fromLatin1(table);
    QSqlQuery query(m_db);
    // The table name is a constant of this file, never outside text.
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tableName))) {
        m_hooks.recordSqlError(
            method, QStringLiteral("Failed to inspect %1 table: ").arg(tableName), query);
        return false;
    }
    // SQLite compares column names without letter case: an old LUFS_INTEGRATED
    // is the column, and adding lufs_integrated beside it would fail.
    QSet<QString> present;
    while (query.next())
        present.insert(query.value(1).toString().toLower());
    query.finish();

    for (const auto &[name, type] : columns) {
        if (present.contains(name.toLower()))
            continue;
        QSqlQuery alter(m_db);
        if (!alter.exec(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(tableName, name, type))) {
            m_library->setLastError(method
                    + QStringLiteral("Failed to add column %1: %2")
                          .arg(name, alter.lastError().text()),
                0, LOG_CRITICAL);
            return false;
        }
        qInfo().noquote() << "LibraryManager: added column" << name << "to" << tableName << "table";
    }
    return true;
}

bool LibraryColumnMigrations::migrateAddLoudnessColumns()
{
    if (!m_db.isOpen())
        return false;
    return addMissingColumns(QStringLiteral("LibraryManager::migrateAddLoudnessColumns: "),
        "tracks",
        { { QStringLiteral("lufs_integrated"), QStringLiteral("REAL") },
            { QStringLiteral("true_peak_dbtp"), QStringLiteral("REAL") } });
}

bool LibraryColumnMigrations::migrateAddReferencedStorage()
{
    if (!m_db.isOpen())
        return false;
    if (!m_hooks.createLibraryFoldersTable())
        return false;
    if (!addMissingColumns(QStringLiteral("LibraryManager::migrateAddReferencedStorage: "),
            "tracks",
            { { QStringLiteral("storage"), QStringLiteral("TEXT") },
                { QStringLiteral("folder_id"), QStringLiteral("INTEGER") },
                { QStringLiteral("rel_path"), QStringLiteral("TEXT") },
                { QStringLiteral("source_mtime"), QStringLiteral("INTEGER") } }))
        return false;
    QSqlQuery query(m_db);
    query.exec(QString::fromLatin1(LibrarySchema::TrackIndexes[3]));
    query.exec(QString::fromLatin1(LibrarySchema::TrackIndexes[4]));
    return true;
}

bool LibraryColumnMigrations::migrateAddCueDetectionColumns()
{
    if (!m_db.isOpen())
        return false;
    return addMissingColumns(QStringLiteral("LibraryManager::migrateAddCueDetectionColumns: "),
        "cue_points",
        { { QStringLiteral("set_by_hand"), QStringLiteral("INTEGER") },
            { QStringLiteral("detected_threshold_db"), QStringLiteral("REAL") } });
}

void LibraryColumnMigrations::runFlagMigrations()
{
    const QList<QPair<const char *, bool (LibraryColumnMigrations::*)()>> migrations {
        { "covers_downscaled", &LibraryColumnMigrations::migrateLargeCovers },
        { "loudness_columns_added", &LibraryColumnMigrations::migrateAddLoudnessColumns },
        { "cue_points_table_added", &LibraryColumnMigrations::migrateAddCuePointsTable },
        { "referenced_storage_added", &LibraryColumnMigrations::migrateAddReferencedStorage },
        { "cue_detection_columns_added", &LibraryColumnMigrations::migrateAddCueDetectionColumns },
    };
    for (const auto &[flag, migration] : migrations) {
        const QString key = QString::fromLatin1(flag);
        if (m_library->metadataValue(key) == QLatin1String("1"))
            continue;
        // Marked done only after it worked, so a failed upgrade is finished later.
        if ((this->*migration)())
            m_library->setMetadataValue(key, QStringLiteral("1"));
    }
}

bool LibraryColumnMigrations::migrateLargeCovers()
{
    if (m_library->trackStorePath().isEmpty() || !m_db.isOpen())
        return false;
    QList<std::tuple<int, QString, QString>> covers;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral(
                "SELECT uid, file_hash, cover_extension FROM tracks WHERE has_cover = 1")))
            return false;
        while (query.next())
            covers.append(
                { query.value(0).toInt(), query.value(1).toString(), query.value(2).toString() });
    }
    int migrated = 0;
    bool ok = true;
    for (const auto &[uid, hash, extension] : covers) {
        if (hash.isEmpty() || extension.isEmpty())
            continue;
        const QString path = m_library->coverFilePath(hash, extension);
        // Only the header is read for covers that are small enough already.
        const QSize size = QImageReader(path).size();
        if (size.width() < 0 || size.height() < 0
            || (size.width() <= LibraryManager::CoverSizeLimit
                && size.height() <= LibraryManager::CoverSizeLimit))
            continue;
        // A cover that cannot be decoded or encoded is left as it is for good.
        const QImage image(path);
        if (image.isNull())
            continue;
        const QByteArray jpeg = LibraryCoverStore::encodeCoverJpeg(image);
        if (jpeg.isEmpty())
            continue;
        const QString target = m_library->coverFilePath(hash, QStringLiteral("jpg"));
        if (!LibraryManager::writeFileAtomically(target, jpeg)) {
            ok = false;
            continue;
        }
        if (extension != QLatin1String("jpg")) {
            // The row moves to the new file first; the old file goes only then,
            // so no row ever names a deleted file.
            QSqlQuery update(m_db);
            update.prepare(
                QStringLiteral("UPDATE tracks SET cover_extension = 'jpg' WHERE uid = ?"));
            update.addBindValue(uid);
            if (!update.exec()) {
                m_hooks.recordSqlError(QStringLiteral("LibraryManager::migrateLargeCovers: "),
                    QStringLiteral("Failed to update cover: "), update);
                ok = false;
                continue;
            }
            if (path != target)
                QFile::remove(path);
        }
        m_hooks.forgetCover(uid);
        ++migrated;
    }
    if (migrated > 0)
        qInfo().noquote() << QStringLiteral(
            "LibraryManager: migrated %1 oversized cover image(s) to %2px JPEG")
                                 .arg(migrated)
                                 .arg(LibraryManager::CoverSizeLimit);
    return ok;
}

bool LibraryColumnMigrations::migrateAddCuePointsTable()
{
    if (!m_db.isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS cue_points ("
                           "id INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "track_uid INTEGER NOT NULL REFERENCES tracks(uid) ON DELETE CASCADE, "
                           "role TEXT NOT NULL, "
                           "label TEXT NOT NULL DEFAULT '', "
                           "position_seconds REAL NOT NULL, "
                           "color TEXT NOT NULL DEFAULT '', "
                           "sort_order INTEGER NOT NULL DEFAULT 0)"))) {
        m_hooks.recordSqlError(QStringLiteral("LibraryManager::migrateAddCuePointsTable: "),
            QStringLiteral("Failed to create cue_points table: "), query);
        return false;
    }
    query.exec(QString::fromLatin1(LibrarySchema::CreateCuePointsIndex));

    QList<std::tuple<int, double, double>> legacy;
    if (!query.exec(QStringLiteral("SELECT uid, silence_start_end, silence_end_start FROM tracks "
                                   "WHERE silence_start_end > 0.0 OR silence_end_start > 0.0")))
        return false;
    while (query.next())
        legacy.append(
            { query.value(0).toInt(), query.value(1).toDouble(), query.value(2).toDouble() });
    query.finish();
    if (legacy.isEmpty())
        return true;

    // One transaction for speed; a savepoint per track, so a track gets both
    // of its cues or neither and a later run can still fill it in.
    if (!m_db.transaction()) {
        m_library->setLastError(QStringLiteral("LibraryManager::migrateAddCuePointsTable: ")
                + QStringLiteral("Failed to begin transaction: ") + m_db.lastError().text(),
            0, LOG_CRITICAL);
        return false;
    }
    int filled = 0;
    bool ok = true;
    for (const auto &[uid, start, end] : legacy) {
        QSqlQuery count(m_db);
        count.prepare(QStringLiteral(
            "SELECT COUNT(*) FROM cue_points WHERE track_uid = ? AND role IN ('start', 'end')"));
        count.addBindValue(uid);
        if (count.exec() && count.next() && count.value(0).toInt() > 0)
            continue;
        count.finish();
        QSqlQuery savepoint(m_db);
        savepoint.exec(QStringLiteral("SAVEPOINT backfill_track"));
        bool stored = true;
        if (start > 0)
            stored = m_library->setWellKnownCue(uid, CueRole::Start, start, QColor());
        if (stored && end > 0)
            stored = m_library->setWellKnownCue(uid, CueRole::End, end, QColor());
        if (!stored) {
            savepoint.exec(QStringLiteral("ROLLBACK TO backfill_track"));
            ok = false;
        } else {
            ++filled;
        }
        savepoint.exec(QStringLiteral("RELEASE backfill_track"));
    }
    if (!m_db.commit()) {
        m_library->setLastError(QStringLiteral("LibraryManager::migrateAddCuePointsTable: ")
                + QStringLiteral("Failed to commit transaction: ") + m_db.lastError().text(),
            0, LOG_CRITICAL);
        m_db.rollback();
        return false;
    }
    if (filled > 0)
        qInfo().noquote() << QStringLiteral("LibraryManager: backfilled Start/End cue points for "
                                            "%1 track(s) from legacy silence data")
                                 .arg(filled);
    return ok;
}
