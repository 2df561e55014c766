/*
 * Each query starts a fresh sqlite3 process in run(), and the other query functions only choose
 * options and reshape its output. Errors are logged as warnings, and the readers still return
 * whatever was printed before the shell stopped.
 */
#include "SqliteShell.h"

#include <QDebug>
#include <QJsonDocument>
#include <QProcess>

namespace SqliteShell {

Result run(const QString &file, const QString &script, const QStringList &options)
{
    Result result;
    QProcess process;
    process.start(QStringLiteral("sqlite3"),
        QStringList { QStringLiteral("-batch"), QStringLiteral("-bail") } + options
            + QStringList { file });
    if (!process.waitForStarted(10000))
        return result;
    // On this early return, as after a time-out, exitCode is still -1, so ok() is false.
    process.write(script.toUtf8());
    if (!script.endsWith(QLatin1Char('\n')))
        process.write("\n");
    // The shell reads until end of input; with the channel left open it would wait for more until
    // the time-out.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(2000);
        return result;
    }
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    // A crashed shell has no meaningful exit code, so it is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

bool exec(const QString &file, const QString &script)
{
    const Result result = run(file, script);
    if (!result.ok())
        qWarning().noquote() << "sqlite3 failed:" << result.errors;
    return result.ok();
}

QStringList lines(const QString &file, const QString &query)
{
    const Result result = run(file, query,
        { QStringLiteral("-list"), QStringLiteral("-nullvalue"), QStringLiteral("NULL") });
    if (!result.ok())
        qWarning().noquote() << "sqlite3 failed:" << result.errors;
    // "a\nb\n" splits into "a", "b" and an empty string, which is removed. Rows at the end that
    // are themselves empty go with it.
    QStringList out = result.output.split(QLatin1Char('\n'));
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QString value(const QString &file, const QString &query)
{
    const QStringList out = lines(file, query);
    return out.isEmpty() ? QString() : out.first();
}

QJsonArray rows(const QString &file, const QString &query)
{
    const Result result = run(file, query, { QStringLiteral("-json") });
    if (!result.ok())
        qWarning().noquote() << "sqlite3 failed:" << result.errors;
    // A query without rows prints no JSON, which parses to a null document and so to an empty
    // array.
    return QJsonDocument::fromJson(result.output.toUtf8()).array();
}

QString sha256sum(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("sha256sum"), { file });
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    // The tool prints the hash, then spaces and the file name; the first field is the hash.
    return QString::fromLatin1(process.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
}

} // namespace SqliteShell
