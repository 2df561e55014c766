#pragma once

#include <QString>

#include <functional>

class QSqlQuery;

// What the library's stores need of LibraryManager's error record and units
// of work (a transaction of their own, or a savepoint inside the caller's).
// Filled once by the manager, called on its thread.
struct LibraryUnitHooks
{
    std::function<void(const QString &method, const QString &text, const QSqlQuery &query)>
        recordSqlError;
    std::function<bool(const QString &method, const char *name)> beginUnit;
    std::function<bool(const QString &method, const char *name)> commitUnit;
    std::function<void(const char *name)> rollbackUnit;
};
