#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>

// The sqlite3 command-line shell on a database file: the independent reader and
// the fixture writer of the library tests. Test thread only; each call starts
// the shell with an argument list, feeds the script on its standard input and
// waits for it to end.
namespace SqliteShell {

struct Result
{
    int exitCode = -1;
    QString output;
    QString errors;
    bool ok() const { return exitCode == 0 && errors.isEmpty(); }
};

// Runs the script (statements and dot-commands) with -batch -bail.
Result run(const QString &file, const QString &script, const QStringList &options = {});
// Runs the script and reports whether the shell met no error.
bool exec(const QString &file, const QString &script);
// Output lines in list mode, columns separated by '|', NULL as "NULL".
QStringList lines(const QString &file, const QString &query);
// The first output line (empty when none).
QString value(const QString &file, const QString &query);
// The rows as JSON objects (NULL as null).
QJsonArray rows(const QString &file, const QString &query);
// sha256sum of a file, lower-case hexadecimal.
QString sha256sum(const QString &file);

} // namespace SqliteShell
