#pragma once

#include "LibraryWorkerRegistration.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QIODevice;
class QSqlDatabase;

// Adds a batch of audio files to the library: checks each one, digests it,
// copies it into the track store (mode 0) or references it where it lies
// (mode 1) and inserts its tracks row, all in one transaction on a database
// connection of its own.
// Made on the GUI thread, moved to a thread of its own where process() runs
// once; cancel() from any thread. The creator owns it and deletes it with its
// thread after finished.
class ImportWorker : public QObject
{
    Q_OBJECT
public:
    struct ImportedEntry
    {
        int uid = 0;
        bool duplicate = false;
        int existingUid = 0;
        bool imported = false;
        QString sourcePath;
        QString message;
    };

    enum Mode : int { CopyIntoStore = 0, ReferenceInPlace = 1 };

    static constexpr const char *ConnectionName = "orvix_import_worker";
    static constexpr int DefaultBusyTimeoutMs = 5000;
    // How long checking that one file decodes may read before it is refused:
    // far beyond what opening and three frames of a real file take, even from
    // a slow disk.
    static constexpr int DefaultProbeDeadlineMs = 10000;

    // Opens a file for reading; the worker digests what it returns.
    using DeviceOpener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;

    ImportWorker(const QString &dbFolder, const QString &trackStorePath, const QStringList &files,
        int mode, const QHash<int, QString> &musicFolders, QObject *parent = nullptr);
    ~ImportWorker() override;

    void cancel();

    // The store extension a file's container gives (the first of FFmpeg's
    // names for it, when 1 to 10 lower-case letters or digits); empty when
    // the file does not open. Any thread.
    static QString containerExtension(const QString &path);

    // Tests replace how files are read and how long a locked database is waited for.
    void setDeviceOpener(DeviceOpener opener);
    void setBusyTimeoutMs(int ms);
    void setProbeDeadlineMs(int ms);

public slots:
    void process();

signals:
    void progress(int current, int total, QString currentFile);
    void fileImported(ImportWorker::ImportedEntry entry);
    void finished(int imported, int duplicates, int failed);

private:
    enum class Outcome { Imported, Duplicate, Failed, Cancelled };

    Outcome importFile(QSqlDatabase &db, int index, ImportedEntry &entry);
    // Where a copy is written while it is digested, in the store's top folder.
    QString temporaryPath() const;
    // Moves the temporary copy to its name in the store (or drops it when the
    // content is there already); an error text, empty on success.
    QString commitIntoStore(
        const QString &temporary, const QString &hashHex, const QString &extension) const;
    // The music folder that holds path (0 when none) and the path relative to it.
    int folderFor(const QString &path, QString *relPath) const;

    QString m_dbFolder;
    QString m_trackStorePath;
    QStringList m_files;
    int m_mode = CopyIntoStore;
    QHash<int, QString> m_musicFolders;
    std::atomic_bool m_cancelRequested { false };
    DeviceOpener m_opener;
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
    int m_probeDeadlineMs = DefaultProbeDeadlineMs;
    LibraryWorkerRegistration m_registration;
};

Q_DECLARE_METATYPE(ImportWorker::ImportedEntry)
