#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

// The SQLite handle behind the library manager's own connection, for tests
// that lower SQLite's limits or install an authorizer on it. Test thread only;
// the tests that include this link against libsqlite3.
inline sqlite3 *libraryConnectionHandle()
{
    const QSqlDatabase db = QSqlDatabase::database(QStringLiteral("orvix_library"), false);
    if (!db.isValid())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}
