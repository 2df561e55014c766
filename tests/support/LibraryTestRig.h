#pragma once

#include "SqliteShell.h"

#include "library/LibraryManager.h"

#include <QDir>
#include <QTemporaryDir>

// A fresh library folder for one test (database and track store in the same
// folder, as the program sets them) with the process-wide manager pointed at
// it; closed and unset again when the rig goes. Test thread only.
struct LibraryTestRig
{
    QTemporaryDir dir;
    LibraryManager *lib = LibraryManager::instance();

    LibraryTestRig()
    {
        lib->close();
        lib->setDbFolder(dir.path());
        lib->setTrackStorePath(dir.path());
        lib->setWriteAheadLog(true);
        lib->clearLastError();
    }
    ~LibraryTestRig()
    {
        lib->close();
        lib->setDbFolder(QString());
        lib->setTrackStorePath(QString());
    }
    LibraryTestRig(const LibraryTestRig &) = delete;
    LibraryTestRig &operator=(const LibraryTestRig &) = delete;

    QString file() const { return dir.filePath(QStringLiteral("orvix_library.db")); }
    QString path(const QString &name) const { return dir.filePath(name); }
    // A statement run by the sqlite3 shell on the library file.
    bool sql(const QString &script) const { return SqliteShell::exec(file(), script); }
    QString value(const QString &query) const { return SqliteShell::value(file(), query); }
    QStringList lines(const QString &query) const { return SqliteShell::lines(file(), query); }
};
