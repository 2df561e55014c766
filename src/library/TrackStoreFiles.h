#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class LibraryManager;
class QUrl;

// The track store's files: the layout its files and bucket folders follow,
// which files are audio the library takes, and the clean-up of files no
// track uses. Owned by LibraryManager; the clean-up runs on its thread,
// through its connection; the static checks serve any thread.
class TrackStoreFiles
{
public:
    // db is the manager's connection member: a reconnect is seen here too.
    TrackStoreFiles(LibraryManager *library, QSqlDatabase &db);

    static bool matchesStoreLayout(const QString &path);
    static bool isSupportedAudioFile(const QString &path);
    static QStringList audioFilesFromUrls(const QList<QUrl> &urls);
    static bool inspectLibraryFolder(const QString &path);

    bool cleanUpTrackStore(int *removedFiles, qint64 *removedBytes, QString *reason);

private:
    LibraryManager *m_library;
    QSqlDatabase &m_db;
};
