#pragma once

#include "LibraryWorkerRegistration.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QIODevice;
class QSqlDatabase;

// Turns referenced tracks into stored ones: copies each file into the track
// store while digesting it, carries the cover over to a changed digest's name
// and rewrites the row, each update committed on its own, through a database
// connection of its own.
// Made on the GUI thread, moved to a thread of its own where process() runs
// once; cancel() from any thread. The creator owns it and deletes it with its
// thread after finished.
class ConsolidateWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *ConnectionName = "orvix_consolidate_worker";
    static constexpr int DefaultBusyTimeoutMs = 5000;

    // Opens a file for reading (the audio file and the old cover).
    using DeviceOpener = std::function<std::unique_ptr<QIODevice>(const QString &path)>;

    ConsolidateWorker(const QString &dbFolder, const QString &trackStorePath,
        const QList<int> &uids, const QHash<int, QString> &musicFolders, QObject *parent = nullptr);
    ~ConsolidateWorker() override;

    void cancel();

    // Tests replace how files are read.
    void setDeviceOpener(DeviceOpener opener);

    // The temporary file of this worker's copies.
    QString temporaryPath() const;

public slots:
    void process();

signals:
    void progress(int current, int total, QString currentFile);
    void trackConsolidated(int uid);
    void finished(int copied, int missing, int failed);

private:
    QString copyIntoStoreHashing(
        const QString &sourcePath, const QString &extension, QString &newHash) const;
    // False when the old cover exists and could not be copied to the new name.
    bool carryCoverOver(
        const QString &oldHash, const QString &newHash, const QString &coverExtension) const;
    std::unique_ptr<QIODevice> openForReading(const QString &path) const;

    QString m_dbFolder;
    QString m_trackStorePath;
    QList<int> m_uids;
    QHash<int, QString> m_musicFolders;
    std::atomic_bool m_cancelRequested { false };
    DeviceOpener m_opener;
    LibraryWorkerRegistration m_registration;
};
