/*
 * Unwraps the sqlite3 pointer from a Qt driver's handle, checking the variant's type name before
 * casting it.
 */
#include "SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>

sqlite3 *SqliteStatement::handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}
