#pragma once

#include "CuePoint.h"
#include "LibraryTrack.h"
#include "MusicFolderInfo.h"
#include "foundation/LastError.h"

#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class LibraryColumnMigrations;
class LibraryCoverStore;
class LibraryUrlCredentials;
class LibraryCueStorage;
class LibraryTrackEdits;
class LibraryWriteQueue;
class MusicFolderStore;
class TrackStoreFiles;
class QSqlError;
class QSqlQuery;

// The audio library: one SQLite file (tracks, tags, cue points, music folders,
// metadata) and the track store beside it. Process-wide, made by instance() and
// used on the GUI thread only; the workers reach the same file through
// connections of their own. Owns the connection "orvix_library" and the
// stores it hands its parts to: covers and their cache, the store's files,
// the in-place upgrades, the music folders and their map, the cue points.
class LibraryManager : public QObject, public LastError
{
    Q_OBJECT
public:
    struct AddUrlResult
    {
        int uid = 0;
        bool duplicate = false;
        int existingUid = 0;
        bool added = false;
        QString error;
    };

    static constexpr const char *DatabaseFileName = "orvix_library.db";
    static constexpr const char *ConnectionName = "orvix_library";
    static constexpr int SchemaVersion = 3;
    // A worker's write lock never holds the GUI thread longer than this: a
    // write that meets it is queued and stored once the lock is free.
    static constexpr int BusyTimeoutMs = 100;
    // The `extension` of a stream URL entry and the `storage` of a referenced track.
    static constexpr QLatin1String UrlExtension { "url" };
    static constexpr QLatin1String ReferencedStorage { "referenced" };
    // Uids per query of totalFileSize, well below SQLite's bound-parameter limit.
    static constexpr int SizeQueryBatch = 500;

    static LibraryManager *instance();
    ~LibraryManager() override;

    // ---- Folders and connection ----------------------------------------------------------
    void setDbFolder(const QString &folder);
    QString dbFolder() const;
    void setTrackStorePath(const QString &path);
    QString trackStorePath() const;
    // First standard music folder (home when there is none) + "/ORVIX Library".
    static QString defaultTrackStorePath();
    // The database file inside the settings store's track store folder (for an
    // instance, the instance directory).
    static QString databasePath();
    // The database file of this manager's database folder.
    QString databaseFilePath() const;
    QString storeBucketFolder(const QString &digest) const;

    bool open();
    bool openIfExists();
    bool ensureOpen();
    bool ensureConnection();
    bool isOpen() const;
    void close();
    // On by default: readers keep reading the last committed state while a
    // worker writes. Off leaves the file's journal as it is.
    void setWriteAheadLog(bool on) { m_writeAheadLog = on; }
    // Writes that met a worker's lock and wait to be stored, oldest first.
    int pendingWriteCount() const;
    // Stores what waits; true when nothing is left waiting.
    bool flushPendingWrites();

    QString metadataValue(const QString &key);
    bool setMetadataValue(const QString &key, const QString &value);

    // ---- Music folders -------------------------------------------------------------------
    static QString cleanAbsolutePath(const QString &path);
    static bool isPathInFolder(const QString &path, const QString &folder);
    static QString relativePathInFolder(const QString &path, const QString &folder);

    void loadMusicFolders();
    void removeUnusedMusicFolders();
    QList<MusicFolderInfo> musicFolders();
    // The cached map folder id -> path.
    QHash<int, QString> musicFolderMap() const;
    int registerMusicFolder(const QString &path);
    bool relocateMusicFolder(int folderId, const QString &newPath, QString *errorText = nullptr);
    int sampleFolderPaths(
        int folderId, const QString &candidateFolder, int limit, int *checkedCount = nullptr);
    static QHash<int, QString> findMovedTracks(
        const QHash<int, QString> &oldPaths, const QString &oldFolder, const QString &newFolder);
    QList<int> relocateTracks(const QHash<int, QString> &newPaths, QString *errorText = nullptr);
    QHash<int, QString> referencedTracks();

    // ---- Tracks and tags -----------------------------------------------------------------
    LibraryTrack track(int uid);
    // Three reads for the whole list. ok (when given) is false when the
    // tracks could not be read: an empty list is then no empty library.
    QList<LibraryTrack> allTracks(bool *ok = nullptr);
    QString filePathForTrack(const LibraryTrack &track) const;
    QString filePathForUid(int uid);
    int uidForSourceHash(const QString &hash);
    QString libraryId();
    QStringList trackTags(int uid);
    int trackCount();
    int measuredTrackCount();
    int referencedTrackCount();
    qint64 storeSizeBytes();
    QList<int> referencedTrackUids();
    qint64 totalFileSize(const QList<int> &uids);
    QList<QPair<int, QString>> allTags();
    static QString fileSha256Hex(const QString &path);

    AddUrlResult addUrlTrack(const QString &url, const QString &title, const QString &artist);
    bool beginTransaction();
    // False when the commit failed: the transaction is then rolled back.
    bool commitTransaction();
    bool isInTransaction() const { return m_inTransaction; }
    bool removeTrack(int uid);
    bool updateTrackMetadata(int uid, const QString &title, const QString &artist,
        const QString &album, double duration, int sampleRate, int channels, int bitDepth,
        const QString &codec);
    bool updateTrackComment(int uid, const QString &comment);
    bool updateTrackLoudness(int uid, double lufsIntegrated, double truePeakDbtp);
    bool updateTrackVolume(int uid, double volume);
    int addTag(const QString &name);
    bool deleteTag(int tagUid);
    bool setTrackTags(int uid, const QList<int> &tagUids);
    void onImportFinished(int importedCount);
    void onConsolidateFinished(const QList<int> &uids);

    // ---- Track store ---------------------------------------------------------------------
    // Longest side of every cover the program writes.
    static constexpr int CoverSizeLimit = 320;
    // Pictures declaring more are refused unread: a decoder would spend
    // minutes on rows of a forged size only to scale them away.
    static constexpr int CoverDeclaredSideLimit = 16384;
    static constexpr qint64 CoverDeclaredPixelLimit = 64LL * 1024 * 1024;
    static constexpr qsizetype CoverCacheCost = 40 * 1024 * 1024;

    QString audioFilePath(const QString &hash, const QString &extension) const;
    QString coverFilePath(const QString &hash, const QString &extension) const;
    // Static ones may be called from any thread.
    static bool matchesStoreLayout(const QString &path);
    static bool isSupportedAudioFile(const QString &path);
    static QStringList audioFilesFromUrls(const QList<QUrl> &urls);
    static bool inspectLibraryFolder(const QString &path);

    QPixmap coverPixmap(int uid);
    QString coverFilePathForUid(int uid);
    // origin names the picture's file in the one line logged when it is refused.
    static QByteArray normalizedCoverJpeg(
        const QByteArray &imageData, const QString &origin = QString());
    static bool writeFileAtomically(const QString &path, const QByteArray &data);
    bool storeTrackCover(int uid, const QByteArray &jpegData);
    bool storeTrackCoverImage(int uid, const QByteArray &imageData);
    bool setTrackCover(int uid);
    QHash<int, QString> tracksWithoutCover();
    // Refused (false, nothing removed) while an import or consolidation runs:
    // their files reach the store before their rows are committed.
    // Also refused while another library uses the same store folder: its
    // tracks may rely on files this one does not know. reason says why.
    bool cleanUpTrackStore(
        int *removedFiles = nullptr, qint64 *removedBytes = nullptr, QString *reason = nullptr);

    // Kept by the workers that write into the store (LibraryWorkerRegistration).
    void workerStarted();
    void workerFinished();
    int runningWorkerCount() const { return m_runningWorkers; }

    // ---- Cue points ----------------------------------------------------------------------
    // Always holds a Start and an End cue. ok (when given) tells whether the
    // stored cues were read; on failure the error holder says why.
    QList<CuePoint> cuePoints(int uid, bool *ok = nullptr);
    bool setCuePoints(int uid, const QList<CuePoint> &cues);
    bool setWellKnownCue(int uid, CueRole role, double positionSeconds, const QColor &color);
    // Empty when the track is missing, its cues could not be read or storing failed.
    QList<CuePoint> storeDetectedStartEndCues(
        int uid, double startSeconds, double endSeconds, double thresholdDb);
    bool storeStartEndCue(int uid, const CuePoint &cue);
    bool storeMissingStartEndCues(int uid, const QList<CuePoint> &cues);
    bool resetAllStartEndCuesToAutomatic();

signals:
    void trackImported(int uid);
    void tracksImported(int importedCount);
    void tracksConsolidated(QList<int> uids);
    void trackRemoved(int uid);
    void trackMetadataUpdated(int uid);
    void libraryOpened();
    void libraryClosed();
    void connectionRestored();
    void musicFoldersChanged();

private:
    LibraryManager();

    bool connectDatabase();
    void enableWriteAheadLog();
    void settleWriteAheadLog();
    // Once for a run of writes, shortly after the last.
    void settleWriteAheadLogSoon();
    bool databaseFileReplaced() const;
    bool reconnectDatabase();
    bool isConnectionAlive();
    int userVersion(bool *ok = nullptr, QString *errorText = nullptr);
    bool setUserVersion(int version);
    bool upgradeUnversionedDatabase();
    bool createSchema(bool markMigrationsDone = true);
    bool createLibraryFoldersTable();

    // A unit of work that is all or nothing: a transaction of its own, or a
    // savepoint inside the transaction a caller opened with beginTransaction().
    bool beginUnit(const QString &method, const char *name);
    bool commitUnit(const QString &method, const char *name);
    void rollbackUnit(const char *name);

    void readTrackRow(const QSqlQuery &query, LibraryTrack &track) const;

    // Rows written before that: protected now; false when one could not be.
    bool protectStoredUrls();
    // The database file, its logs and its folder for this user only.
    void makeOwnerOnly(bool folderCreated);
    void recordSqlError(const QString &method, const QString &text, const QSqlQuery &query);
    void recordSqlError(const QString &method, const QString &text, const QSqlError &error);

    // Runs a write; one that meets another connection's lock (or finds
    // earlier ones waiting) is queued instead and counts as done.
    bool writeOrQueue(const QString &what, std::function<bool()> write);

    QString m_dbFolder;
    QString m_trackStorePath;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_inTransaction = false;
    bool m_connectionLost = false;
    int m_runningWorkers = 0;
    bool m_writeAheadLog = true;
    // Device and inode of the file the connection opened.
    QPair<quint64, quint64> m_openedFile { 0, 0 };
    QPair<quint64, quint64> m_openedLog { 0, 0 };
    LibraryWriteQueue *m_writeQueue = nullptr;
    std::unique_ptr<LibraryCoverStore> m_coverStore;
    std::unique_ptr<TrackStoreFiles> m_trackStoreFiles;
    std::unique_ptr<LibraryColumnMigrations> m_columnMigrations;
    std::unique_ptr<MusicFolderStore> m_musicFolderStore;
    std::unique_ptr<LibraryCueStorage> m_cueStorage;
    std::unique_ptr<LibraryTrackEdits> m_trackEdits;
    std::unique_ptr<LibraryUrlCredentials> m_urlCredentials;
    // While a write is tried for the queue: a lock error is noted, not recorded.
    bool m_holdBusyErrors = false;
    bool m_busyHit = false;
    bool m_settlePending = false;
};
