#pragma once

#include "CuePoint.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class LibraryManager;
class QSqlQuery;

// The in-place upgrades of an older library file: columns added where they
// are missing, the cue table and its back-fill from the old silence columns,
// oversized covers scaled down, each marked done by its flag once it worked.
// Owned by LibraryManager and run on its thread, through its connection.
class LibraryColumnMigrations
{
public:
    // What the upgrades need of the manager beyond its public calls.
    struct Hooks
    {
        std::function<void(const QString &method, const QString &text, const QSqlQuery &query)>
            recordSqlError;
        std::function<bool()> createLibraryFoldersTable;
        // Drops the cached cover of a track whose cover file changed.
        std::function<void(int uid)> forgetCover;
    };

    // db is the manager's connection member: a reconnect is seen here too.
    LibraryColumnMigrations(LibraryManager *library, QSqlDatabase &db, Hooks hooks);

    // The flagged upgrades not yet done, in the order of their flags.
    void runFlagMigrations();

    bool migrateAddLoudnessColumns();
    bool migrateAddReferencedStorage();
    bool migrateAddCueDetectionColumns();
    bool migrateLargeCovers();
    bool migrateAddCuePointsTable();

private:
    bool addMissingColumns(
        const QString &method, const char *table, const QList<QPair<QString, QString>> &columns);

    LibraryManager *m_library;
    QSqlDatabase &m_db;
    Hooks m_hooks;
};
