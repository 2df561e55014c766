#pragma once

#include <QString>
#include <QStringList>

// Which libraries use a track store folder: each one that opens with the
// folder leaves a small file naming its database in the folder's hidden
// ".orvix-libraries". The store's clean-up only deletes files when no other
// library (whose database still exists) uses the folder. Any thread; the
// files are written atomically.
class TrackStoreRegistry
{
public:
    static constexpr const char *FolderName = ".orvix-libraries";

    static bool registerLibrary(const QString &storePath, const QString &databaseFile);
    static void unregisterLibrary(const QString &storePath, const QString &databaseFile);
    // The database files of the other libraries that use the folder; entries
    // whose database is gone are removed on the way.
    static QStringList otherLibraries(const QString &storePath, const QString &databaseFile);

    // True when the library in databaseFile has copied tracks whose files lie
    // in storePath (a few are looked at). For libraries made before instances
    // kept their copies in their own folder.
    static bool holdsCopiesOf(const QString &databaseFile, const QString &storePath);

private:
    static QString entryPath(const QString &storePath, const QString &databaseFile);
    static QString canonicalDatabase(const QString &databaseFile);
};
