/*
 * Keeps one SQLite library open behind a single connection and hands its work to smaller units for
 * covers, cues, folders, edits and store files, which share that connection and report errors back
 * through hooks. open() has to succeed first: it connects, checks or upgrades the schema and only
 * then sets m_open, without which reads such as track() give empty results. Edits of a track pass
 * through writeOrQueue(), which stores them at once or leaves them waiting when a worker holds the
 * lock. A caller's beginTransaction() changes this: writes then run directly and inner units
 * become savepoints. The count of running workers decides when waiting writes are retried first
 * and when the write-ahead log is folded into the database file.
 */
#include "LibraryManager.h"

#include "LibraryColumnMigrations.h"
#include "LibraryCoverStore.h"
#include "LibraryCueStorage.h"
#include "LibrarySchema.h"
#include "LibraryTrackListReader.h"
#include "LibraryWriteQueue.h"
#include "MusicFolderStore.h"
#include "LibraryTrackEdits.h"
#include "LibraryUrlCredentials.h"
#include "Sha256.h"
#include "TrackStoreFiles.h"
#include "TrackStoreRegistry.h"
#include "settings/OwnerOnlyFile.h"
#include "settings/SettingsManager.h"
#include "sources/StreamUrl.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>
#include <QVariant>

#include <atomic>
#include <tuple>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Atomic because instance() can be asked from several threads. Null before the first request and
// again once destroyManager() is through.
std::atomic<LibraryManager *> g_manager { nullptr };

// Registered by instance() as a post routine, so Qt calls it while the application object is being
// torn down.
void destroyManager()
{
    // Cleared after the delete: the close in the destructor tells listeners,
    // and a window still alive at the process end asks the manager back.
    delete g_manager.load();
    g_manager.store(nullptr);
}

// The schema's names as this file has always used them.
const auto &MigrationFlags = LibrarySchema::MigrationFlags;
const char *const CreateTracksTable = LibrarySchema::CreateTracksTable;
const auto &TrackIndexes = LibrarySchema::TrackIndexes;
const char *const CreateLibraryFoldersTable = LibrarySchema::CreateLibraryFoldersTable;
const char *const CreateTagsTable = LibrarySchema::CreateTagsTable;
const char *const CreateTrackTagsTable = LibrarySchema::CreateTrackTagsTable;
const char *const CreateMetadataTable = LibrarySchema::CreateMetadataTable;
const char *const CreateCuePointsTable = LibrarySchema::CreateCuePointsTable;
const char *const CreateCuePointsIndex = LibrarySchema::CreateCuePointsIndex;

const char *const TrackColumns = LibraryTrackListReader::TrackColumns;

// The bytes are read as Latin-1, so a statement constant must not hold characters outside that
// set; they would reach SQLite garbled.
QString sql(const char *text)
{
    return QString::fromLatin1(text);
}

// Gives 36 characters, lower-case hex digits with hyphens and no braces, so that two identities
// can be compared as plain text.
QString newLibraryId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

// SQLITE_BUSY and SQLITE_LOCKED, with or without their extended codes.
bool isLockError(const QSqlError &error)
{
    // The driver hands the code over as text. An empty or non-numeric one leaves ok false and so
    // counts as some other error, never as a lock.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // SQLite keeps the primary code in the low byte and the detail above it. 517, for example, is
    // 2 * 256 + 5, so the mask gives 5 and the error counts as busy; 262 gives 6, locked.
    return ok && ((code & 0xff) == 5 || (code & 0xff) == 6);
}

// What tells one file from another under the same path: a copy renamed into
// place is a new inode.
QPair<quint64, quint64> fileIdentity(const QString &path)
{
#ifdef Q_OS_UNIX
    // The pair is device and inode. { 0, 0 } stands for a file that is missing or cannot be
    // examined, and callers test for it before they compare two identities.
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return { 0, 0 };
    return { quint64(info.st_dev), quint64(info.st_ino) };
#else
    // Without inodes the creation time has to tell files apart. The constant 1 in the second place
    // keeps an existing file from looking like the { 0, 0 } of a missing one, whatever its time
    // reads as.
    const QFileInfo info(path);
    if (!info.exists())
        return { 0, 0 };
    return { quint64(info.birthTime().toMSecsSinceEpoch()), 1 };
#endif
}

// Reads six neighbouring columns, starting at first: role, label, position, colour, origin and
// threshold. The order is that of CueColumns, so a change to one needs the same change in the
// other.
CuePoint cueFromRow(const QSqlQuery &query, int first)
{
    CuePoint cue;
    cue.role = cuePointKindFromString(query.value(first).toString());
    cue.label = query.value(first + 1).toString();
    cue.positionSeconds = query.value(first + 2).toDouble();
    const QString color = query.value(first + 3).toString();
    if (!color.isEmpty())
        cue.color = QColor::fromString(color);
    // Three states share one column: NULL is Unset, 0 is Automatic and any other number is ByHand.
    // The NULL test must come first, because toInt() turns NULL into 0 and an unset origin would
    // read as automatic.
    if (query.value(first + 4).isNull())
        cue.origin = CueOrigin::Unset;
    else
        cue.origin = query.value(first + 4).toInt() == 0 ? CueOrigin::Automatic : CueOrigin::ByHand;
    // A NULL threshold leaves the field as the CuePoint was constructed; read as a number it would
    // become 0 dB, which is a real value.
    if (!query.value(first + 5).isNull())
        cue.detectedThresholdDb = query.value(first + 5).toDouble();
    return cue;
}

const char *const CueColumns = LibraryTrackListReader::CueColumns;

} // namespace

// ---- Object, folders and connection ------------------------------------------------------

LibraryManager::LibraryManager()
    : m_writeQueue(new LibraryWriteQueue(this))
    , m_urlCredentials(std::make_unique<LibraryUrlCredentials>())
{
    // Writes that had to wait reach the log later than the call that asked for them, so the
    // emptied queue asks for a checkpoint of its own.
    connect(m_writeQueue, &LibraryWriteQueue::drained, this, [this] { settleWriteAheadLogSoon(); });
    m_coverStore = std::make_unique<LibraryCoverStore>(this, m_db);
    m_trackStoreFiles = std::make_unique<TrackStoreFiles>(this, m_db);
    // With these hooks a unit's errors go through recordSqlError(), where a lock can be held back
    // for a retry, and its transactions go through beginUnit(), which knows whether a caller's
    // transaction is already running.
    const LibraryUnitHooks units {
        [this](const QString &method, const QString &text, const QSqlQuery &query) {
            recordSqlError(method, text, query);
        },
        [this](const QString &method, const char *name) { return beginUnit(method, name); },
        [this](const QString &method, const char *name) { return commitUnit(method, name); },
        [this](const char *name) { rollbackUnit(name); },
    };
    // The cover hook reaches m_coverStore through this when it runs, so the cover store has to
    // exist before a migration does; it is made first in this constructor.
    m_columnMigrations = std::make_unique<LibraryColumnMigrations>(this, m_db,
        LibraryColumnMigrations::Hooks { units.recordSqlError,
            [this] { return createLibraryFoldersTable(); },
            [this](int uid) { m_coverStore->forget(uid); } });
    m_musicFolderStore = std::make_unique<MusicFolderStore>(
        this, m_db, MusicFolderStore::Hooks { units, [this] { emit musicFoldersChanged(); } });
    m_cueStorage = std::make_unique<LibraryCueStorage>(this, m_db, units);
    m_trackEdits = std::make_unique<LibraryTrackEdits>(
        this, m_db, LibraryTrackEdits::Hooks { units, [this](int uid) { emit trackMetadataUpdated(uid); } });
}

LibraryManager::~LibraryManager()
{
    // close() runs statements and emits signals, so it is left out once no application object
    // exists.
    if (QCoreApplication::instance())
        close();
}

// The static initialiser runs once, even when two threads ask at the same time. The pointer is
// returned from g_manager and not from the static, so a caller after destroyManager() gets null
// instead of a new manager.
LibraryManager *LibraryManager::instance()
{
    static const bool created = [] {
        g_manager = new LibraryManager;
        // Its timers run on the GUI thread, whichever thread asked first.
        if (QCoreApplication::instance())
            g_manager.load()->moveToThread(QCoreApplication::instance()->thread());
        // Closed and deleted while the application object still exists: the
        // SQL driver plug-in and the cached pixmaps need it.
        if (QCoreApplication::instance())
            qAddPostRoutine(destroyManager);
        return true;
    }();
    Q_UNUSED(created);
    return g_manager;
}

void LibraryManager::setDbFolder(const QString &folder)
{
    // databaseFilePath() is worked out from m_dbFolder at each call. Changed under an open
    // connection, it would make ensureConnection() compare the open file with one in another
    // folder.
    if (m_open && folder != m_dbFolder)
        close();
    m_dbFolder = folder;
}

QString LibraryManager::dbFolder() const
{
    return m_dbFolder;
}

void LibraryManager::setTrackStorePath(const QString &path)
{
    // A folder made later is claimed when a worker has put files into it.
    if (m_open && path != m_trackStorePath) {
        // The registry entry is found by the old store path, so it is removed before
        // m_trackStorePath is overwritten below.
        TrackStoreRegistry::unregisterLibrary(m_trackStorePath, databaseFilePath());
        if (!path.isEmpty() && QFileInfo(path).isDir())
            TrackStoreRegistry::registerLibrary(path, databaseFilePath());
    }
    m_trackStorePath = path;
}

QString LibraryManager::trackStorePath() const
{
    return m_trackStorePath;
}

QString LibraryManager::defaultTrackStorePath()
{
    return SettingsManager::defaultTrackStorePath();
}

// Built from the settings and not from m_dbFolder, so it can differ from databaseFilePath(), which
// names the file this manager works on.
QString LibraryManager::databasePath()
{
    return SettingsManager::instance()->getTrackStoreDirectory() + QLatin1String(DatabaseFileName);
}

QString LibraryManager::databaseFilePath() const
{
    return m_dbFolder + QLatin1Char('/') + QLatin1String(DatabaseFileName);
}

// Store files are spread over subfolders named by the first two characters of their digest:
// "3fa9..." lies in <store>/3f. A digest shorter than that gives an empty string, which
// audioFilePath() and coverFilePath() pass on as "no path".
QString LibraryManager::storeBucketFolder(const QString &digest) const
{
    if (digest.size() < 2)
        return QString();
    return m_trackStorePath + QLatin1Char('/') + digest.left(2);
}

// Returns true at once when already open. A failure after the connection was made ends in close(),
// so no half-open connection or registered connection name stays behind for the next attempt.
bool LibraryManager::open()
{
    if (m_open)
        return true;
    if (m_dbFolder.isEmpty()) {
        setLastError(ORVIX_METHOD
                + QStringLiteral("DB folder is not set; call setDbFolder() before open()."),
            0, LOG_CRITICAL);
        return false;
    }
    if (m_trackStorePath.isEmpty())
        m_trackStorePath = defaultTrackStorePath();
    // Asked before mkpath(), after which the folder exists either way. makeOwnerOnly() needs the
    // difference: a folder made here gets its mode set.
    const bool folderExisted = QFileInfo(m_dbFolder).isDir();
    if (!QDir().mkpath(m_dbFolder)) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to create DB folder: ") + m_dbFolder, 0,
            LOG_CRITICAL);
        return false;
    }
    // Has to come before connectDatabase(), so that a new database file already has its narrow
    // mode when SQLite first opens it.
    makeOwnerOnly(!folderExisted);
    // A store that cannot be reached, such as one on an unplugged drive, does not stop the
    // opening. The database is usable without it; only the registration of the store further down
    // is left out.
    const bool storeReady = QDir().mkpath(m_trackStorePath);
    if (!storeReady)
        qWarning().noquote() << "Library folder is not available:" << m_trackStorePath;

    if (!connectDatabase()) {
        close();
        return false;
    }
    m_connectionLost = false;

    // A version that cannot be read is not taken for 0: the file may be a
    // newer program's library or no database at all, and the version-0 path
    // would write into it.
    bool versionRead = false;
    QString versionError;
    const int version = userVersion(&versionRead, &versionError);
    if (!versionRead) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to read the library schema version: ")
                + versionError,
            0, LOG_CRITICAL);
        close();
        return false;
    }
    // 0 is what SQLite reports for a file whose version was never set. A brand-new empty file and
    // a library from before versioning therefore both take this path, and the upgrade tells them
    // apart by the tracks table.
    if (version == 0) {
        if (!upgradeUnversionedDatabase()) {
            close();
            return false;
        }
    } else if (version != SchemaVersion) {
        // Never rebuilt: the file may hold a newer program's library.
        setLastError(ORVIX_METHOD
                + QStringLiteral("Library schema version %1 is not supported by this version of "
                                 "ORVIX; the library was left unchanged.")
                      .arg(version),
            0, LOG_CRITICAL);
        close();
        return false;
    }

    enableWriteAheadLog();
    if (storeReady)
        TrackStoreRegistry::registerLibrary(m_trackStorePath, databaseFilePath());
    // From here on the library counts as open. The results of the steps below are not checked, so
    // a failure in one of them does not close it again.
    m_open = true;
    m_columnMigrations->runFlagMigrations();
    protectStoredUrls();
    loadMusicFolders();
    removeUnusedMusicFolders();
    settleWriteAheadLog();
    // Emitted last, so that listeners who query at once find the migrations run and the music
    // folders loaded.
    emit libraryOpened();
    return true;
}

// For callers that must not create anything: open() alone would make the folder and an empty
// library. With no folder set or no file there it returns false and records no error.
bool LibraryManager::openIfExists()
{
    if (m_open)
        return true;
    if (m_dbFolder.isEmpty() || !QFileInfo::exists(databaseFilePath()))
        return false;
    return open();
}

// A library already open is checked for a lost or replaced file; a closed one is opened, and
// created if need be.
bool LibraryManager::ensureOpen()
{
    return m_open ? ensureConnection() : open();
}

// Answers whether the open library can be used now, and repairs the connection if it can. Three
// cases are told apart: the file is gone (close the connection and return false), another file
// lies under the path (drop the old connection and its log, then reconnect), or the connection is
// just dead (reconnect). m_open stays true throughout, so a later call can try again.
bool LibraryManager::ensureConnection()
{
    if (!m_open)
        return false;
    if (!QFileInfo::exists(databaseFilePath())) {
        // The flag is set right after, so repeated calls during one outage log a single warning.
        if (!m_connectionLost)
            qWarning().noquote() << "Library database is not reachable:" << databaseFilePath();
        m_connectionLost = true;
        // Its locks would keep whoever has the file now from finishing a write.
        if (m_db.isOpen())
            m_db.close();
        return false;
    }
    // A restore or a sync tool puts another file under the path: the open
    // connection would read the deleted one and fail to write.
    const bool replaced = databaseFileReplaced();
    // A remembered loss forces a reconnect even when the same file is back, because the connection
    // was closed when it went missing.
    if (!replaced && !m_connectionLost && isConnectionAlive())
        return true;
    if (replaced) {
        qWarning().noquote() << "Library database file was replaced; reopening:"
                             << databaseFilePath();
        // SQLite leaves the log of a moved file where it is; opened with the
        // new file it would be played into it.
        const QString log = databaseFilePath() + QStringLiteral("-wal");
        // The log counts as ours only if it is the very file whose identity was recorded when the
        // log was last enabled or settled. A log that arrived together with the new database has
        // another identity and must stay, as it may hold that database's latest writes. The check
        // precedes the close, since closing can itself remove the log.
        const bool logIsOurs
            = m_openedLog != QPair<quint64, quint64>(0, 0) && fileIdentity(log) == m_openedLog;
        m_db.close();
        // A worker still running may be using the log and its shared-memory file through its own
        // connection, so both are left alone then.
        if (logIsOurs && m_runningWorkers == 0) {
            QFile::remove(log);
            QFile::remove(databaseFilePath() + QStringLiteral("-shm"));
        }
    }
    // Set before the attempt, so that a failed reconnect is tried again by the next call even if
    // the file then looks unchanged.
    m_connectionLost = true;
    if (!reconnectDatabase() || !isConnectionAlive())
        return false;
    // The file now under the path may use another journal mode, and its log is a different file:
    // both the mode and the recorded log identity have to be renewed.
    enableWriteAheadLog();
    m_connectionLost = false;
    // Covers are cached by uid, and in a replaced file the same uid can belong to another track.
    // The folder list is read afresh for the same reason.
    m_coverStore->clear();
    loadMusicFolders();
    qInfo().noquote() << "Library database connection restored:" << databaseFilePath();
    emit connectionRestored();
    return true;
}

bool LibraryManager::isOpen() const
{
    return m_open;
}

// Can be called at any stage, also after an open() that failed half-way. The order matters:
// waiting writes are flushed while the connection still works, and the connection's name is given
// up last.
void LibraryManager::close()
{
    if (!m_writeQueue->isEmpty()) {
        // The workers are gone or going at close: a longer wait stores what waits.
        QSqlQuery wait(m_db);
        wait.exec(QStringLiteral("PRAGMA busy_timeout=3000"));
        // What this last attempt cannot store is dropped and named in the log, since the stored
        // calls belong to this library and must not run against the next one.
        m_writeQueue->flush();
        const QStringList dropped = m_writeQueue->clear();
        if (!dropped.isEmpty())
            qCritical().noquote() << "Library changes could not be stored before closing:"
                                  << dropped.join(QStringLiteral("; "));
    }
    m_urlCredentials->clear();
    if (m_open) {
        m_db.close();
        m_open = false;
        m_connectionLost = false;
        m_musicFolderStore->clear();
        // The transaction ended with the connection, and cached covers are keyed
        // by uids of this library: another library reuses the same uids.
        m_inTransaction = false;
        m_coverStore->clear();
        emit libraryClosed();
    }
    // Still open here when open() failed part-way: m_open was not set then, so the block above was
    // passed over and no libraryClosed() was sent.
    if (m_db.isOpen())
        m_db.close();
    // The member is itself a reference to the named connection. It has to be let go first, or Qt
    // complains that the connection removed below is still in use.
    m_db = QSqlDatabase();
    // { 0, 0 } means "nothing recorded", for which databaseFileReplaced() answers false.
    m_openedFile = { 0, 0 };
    m_openedLog = { 0, 0 };
    if (QSqlDatabase::contains(QLatin1String(ConnectionName)))
        QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
}

int LibraryManager::pendingWriteCount() const
{
    return m_writeQueue->size();
}

// False means that not all waiting writes went through.
bool LibraryManager::flushPendingWrites()
{
    return m_writeQueue->flush();
}

void LibraryManager::enableWriteAheadLog()
{
    if (!m_writeAheadLog)
        return;
    // Not checked: a file system without shared memory keeps the rollback
    // journal, and every write still obeys the busy time-out.
    QSqlQuery query(m_db);
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // Remembered for ensureConnection(), which deletes a leftover log only when it is this one.
    // Where no log file exists the identity is { 0, 0 }, and that is never taken for ours.
    m_openedLog = fileIdentity(databaseFilePath() + QStringLiteral("-wal"));
}

void LibraryManager::settleWriteAheadLog()
{
    // With no worker writing, everything goes into the database file itself:
    // a copy, a move or a restore of that file alone then misses nothing.
    if (!m_writeAheadLog || !m_db.isOpen() || m_inTransaction || m_runningWorkers > 0)
        return;
    // Inside a transaction of this connection SQLite refuses a checkpoint, which is why
    // m_inTransaction ends the method above.
    QSqlQuery query(m_db);
    // TRUNCATE copies the logged pages into the database and then cuts the log to zero bytes. The
    // result is not checked: if a reader holds it back, the data stays valid in the log and a
    // later checkpoint moves it.
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    m_openedLog = fileIdentity(databaseFilePath() + QStringLiteral("-wal"));
}

// Gathers a burst of writes into one checkpoint: the first call starts the timer, and further
// calls within the 500 ms return at once without prolonging it. If the library is closed by then,
// settleWriteAheadLog() finds no open connection and does nothing.
void LibraryManager::settleWriteAheadLogSoon()
{
    if (m_settlePending || !m_writeAheadLog)
        return;
    m_settlePending = true;
    QTimer::singleShot(500, this, [this] {
        m_settlePending = false;
        settleWriteAheadLog();
    });
}

// Needs two known identities to answer true. Opened as (8, 100) and now (8, 231) means replaced; a
// file now missing reads as { 0, 0 } and is not "replaced" but gone, which ensureConnection()
// handles before it asks here.
bool LibraryManager::databaseFileReplaced() const
{
    const QPair<quint64, quint64> now = fileIdentity(databaseFilePath());
    return m_openedFile != QPair<quint64, quint64>(0, 0) && now != QPair<quint64, quint64>(0, 0)
        && now != m_openedFile;
}

// True means stored or waiting in the queue, so a caller cannot conclude from it that the value is
// on disk yet. False means a failure that waiting would not cure. The text in what names the write
// in the log if it is dropped at close.
bool LibraryManager::writeOrQueue(const QString &what, std::function<bool()> write)
{
    // Inside a caller's transaction the lock is held already, and a part
    // stored later would break its all-or-nothing.
    if (m_inTransaction)
        return write();
    // Holds its own copy of write, because the queue can run it long after this call has returned.
    const auto attempt = [this, write] {
        // The library may have been closed between queueing and running; that is a final failure,
        // not a reason to wait.
        if (!m_open)
            return LibraryWriteQueue::Result::Failed;
        // While this is set, recordSqlError() notes a lock error in m_busyHit instead of reporting
        // it. Without that, each attempt that is merely waiting for a worker would show up as a
        // critical error.
        m_holdBusyErrors = true;
        m_busyHit = false;
        const bool stored = write();
        m_holdBusyErrors = false;
        if (stored)
            return LibraryWriteQueue::Result::Stored;
        // Only a lock is worth another try. A constraint error, for example, would fail the same
        // way each time and keep the writes behind it waiting.
        return m_busyHit ? LibraryWriteQueue::Result::Busy : LibraryWriteQueue::Result::Failed;
    };
    // With no worker left the lock is likely free: what waits goes first.
    if (!m_writeQueue->isEmpty() && m_runningWorkers == 0)
        m_writeQueue->flush();
    // A new write runs directly only when nothing waits. Otherwise it goes to the end, which keeps
    // the order: with volume 0.5 waiting for a track, a 0.8 written straight away would later be
    // overwritten by the older 0.5.
    if (m_writeQueue->isEmpty()) {
        const LibraryWriteQueue::Result result = attempt();
        if (result == LibraryWriteQueue::Result::Stored)
            settleWriteAheadLogSoon();
        if (result != LibraryWriteQueue::Result::Busy)
            return result == LibraryWriteQueue::Result::Stored;
    }
    m_writeQueue->append(what, attempt);
    return true;
}

// Makes a fresh connection under the fixed name and assigns it to m_db, the member to which the
// units hold a reference. It does not touch m_open; that is up to open() and close().
bool LibraryManager::connectDatabase()
{
    // The old handle goes before the name is removed, as in close().
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(QLatin1String(ConnectionName)))
        QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(ConnectionName));
    m_db.setDatabaseName(databaseFilePath());
    if (!m_db.open()) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Failed to open database: ") + m_db.lastError().text(), 0,
            LOG_CRITICAL);
        return false;
    }
    QSqlQuery query(m_db);
    // These settings belong to the connection and are not kept in the file, so each new connection
    // needs them again. The time-out lets a statement wait for a lock before it fails as busy.
    query.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(BusyTimeoutMs));
    // SQLite leaves foreign keys unenforced unless asked; without this, references between tables
    // would be neither checked nor followed on delete.
    query.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    // What a row held is overwritten, not left in free pages: a URL's
    // credentials written by an older version go for good when protected.
    query.exec(QStringLiteral("PRAGMA secure_delete=ON"));
    // The identity that databaseFileReplaced() later compares with whatever lies under the path.
    m_openedFile = fileIdentity(databaseFilePath());
    return true;
}

bool LibraryManager::reconnectDatabase()
{
    if (m_db.isOpen())
        m_db.close();
    return connectDatabase();
}

// Does a real read, because isOpen() would stay true for a handle whose file has become
// unreadable. A database without a tracks table fails too, so ensureConnection() does not accept
// an empty file put in the library's place.
bool LibraryManager::isConnectionAlive()
{
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM tracks")) && query.next();
}

// The return value is 0 both for an unversioned file and for a failed read; only ok separates the
// two, so a caller that acts on 0 has to look at it.
int LibraryManager::userVersion(bool *ok, QString *errorText)
{
    QSqlQuery query(m_db);
    const bool read = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    if (ok)
        *ok = read;
    if (!read && errorText)
        *errorText = query.lastError().text();
    return read ? query.value(0).toInt() : 0;
}

bool LibraryManager::setUserVersion(int version)
{
    // The one formatted statement: PRAGMA takes no bound value, and the text is an integer.
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("PRAGMA user_version=%1").arg(version));
}

// Brings a new file or one from before versioning to the present layout. createSchema() makes the
// tables, then the column migrations run, and a single commit makes all of it visible. On false
// nothing has been kept.
bool LibraryManager::upgradeUnversionedDatabase()
{
    // One transaction: a failure or a crash leaves the file as it was, and
    // user_version never reads 3 over a half-built layout.
    if (!m_db.transaction()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to begin the schema upgrade: ")
                + m_db.lastError().text(),
            0, LOG_CRITICAL);
        return false;
    }
    // A file that has tracks already predates the flags: what they stand
    // for (cue back-fill, cover down-scaling) is left to the flag-keyed run.
    bool hadTracks = false;
    {
        // The block ends the probe and its read before tables are created on the same connection.
        QSqlQuery probe(m_db);
        hadTracks = probe.exec(QStringLiteral(
                        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'tracks'"))
            && probe.next();
    }
    // A new file has no rows to convert, so its migrations are marked as done at once. A file with
    // tracks gets no marks and is converted by runFlagMigrations() after the commit.
    if (!createSchema(!hadTracks)) {
        m_db.rollback();
        return false;
    }
    // These run for old and new files alike, in this order and inside the transaction. Each is
    // paired with the flag that records it as done.
    const QList<QPair<const char *, bool (LibraryColumnMigrations::*)()>> columnMigrations {
        { "loudness_columns_added", &LibraryColumnMigrations::migrateAddLoudnessColumns },
        { "referenced_storage_added", &LibraryColumnMigrations::migrateAddReferencedStorage },
        { "cue_detection_columns_added", &LibraryColumnMigrations::migrateAddCueDetectionColumns },
    };
    for (const auto &[flag, migration] : columnMigrations) {
        // A failed one is left to the flag-keyed run, at this and later openings.
        if (!(m_columnMigrations.get()->*migration)()) {
            // On a new file createSchema() has already marked the flag as done. Left there after a
            // failure, it would make the flag-keyed run skip the step and the columns would stay
            // missing.
            QSqlQuery clear(m_db);
            clear.prepare(QStringLiteral("DELETE FROM metadata WHERE key = ?"));
            clear.addBindValue(QString::fromLatin1(flag));
            clear.exec();
        }
    }
    if (!m_db.commit()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to commit the schema upgrade: ")
                + m_db.lastError().text(),
            0, LOG_CRITICAL);
        m_db.rollback();
        return false;
    }
    return true;
}

// Expects the caller to have a transaction open and to roll back on false, since tables made
// before the failing one exist by then. markMigrationsDone is true only for a file that had no
// tracks table.
bool LibraryManager::createSchema(bool markMigrationsDone)
{
    QSqlQuery query(m_db);
    if (!query.exec(sql(CreateTracksTable))) {
        recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to create tracks table: "), query);
        return false;
    }
    // Not checked: on an unversioned library the folder index fails until
    // the reference columns are added.
    for (const char *index : TrackIndexes)
        query.exec(sql(index));
    if (!createLibraryFoldersTable())
        return false;
    if (!query.exec(sql(CreateTagsTable))) {
        recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to create tags table: "), query);
        return false;
    }
    if (!query.exec(sql(CreateTrackTagsTable))) {
        recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to create track_tags table: "), query);
        return false;
    }
    if (!query.exec(sql(CreateMetadataTable))) {
        recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to create metadata table: "), query);
        return false;
    }
    if (!query.exec(sql(CreateCuePointsTable))) {
        recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to create cue_points table: "), query);
        return false;
    }
    query.exec(sql(CreateCuePointsIndex));

    // Only absent keys are written: an identity and flags already there stay.
    query.prepare(
        QStringLiteral("INSERT OR IGNORE INTO metadata (key, value) VALUES ('library_id', ?)"));
    query.addBindValue(newLibraryId());
    query.exec();
    for (const char *flag : MigrationFlags) {
        if (!markMigrationsDone)
            break;
        query.prepare(
            QStringLiteral("INSERT OR IGNORE INTO metadata (key, value) VALUES (?, '1')"));
        query.addBindValue(QString::fromLatin1(flag));
        query.exec();
    }
    // The version is part of the database file, so within the caller's transaction it appears or
    // vanishes together with the tables.
    setUserVersion(SchemaVersion);
    return true;
}

// Also handed to the column migrations as a hook, so both routes create the table from the same
// statement.
bool LibraryManager::createLibraryFoldersTable()
{
    QSqlQuery query(m_db);
    if (!query.exec(sql(CreateLibraryFoldersTable))) {
        recordSqlError(
            ORVIX_METHOD, QStringLiteral("Failed to create library_folders table: "), query);
        return false;
    }
    return true;
}

// A missing key and a failed read both give a null string. Where the difference matters, as in
// libraryId(), the value is read separately.
QString LibraryManager::metadataValue(const QString &key)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT value FROM metadata WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

bool LibraryManager::setMetadataValue(const QString &key, const QString &value)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO metadata (key, value) VALUES (?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    return query.exec();
}

// ---- Units of work -----------------------------------------------------------------------

bool LibraryManager::beginUnit(const QString &method, const char *name)
{
    // SQLite does not nest BEGIN, so a unit inside a caller's transaction opens a savepoint
    // instead. The name becomes part of the statement, as identifiers cannot be bound, and must be
    // a plain SQL identifier. A unit that began has to end with commitUnit() or rollbackUnit()
    // under the same name.
    if (m_inTransaction) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("SAVEPOINT ") + QLatin1String(name))) {
            recordSqlError(method, QStringLiteral("Failed to begin transaction: "), query);
            return false;
        }
        return true;
    }
    // The write lock at once: a deferred one that reads first cannot take it
    // later while a worker writes, and gets no busy wait for it either.
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        recordSqlError(method, QStringLiteral("Failed to begin transaction: "), begin);
        return false;
    }
    return true;
}

// Inside a caller's transaction a true result means only that the unit has joined it: RELEASE
// keeps the changes, but they reach the file with commitTransaction(). After false the unit is
// already rolled back and the caller has nothing left to undo.
bool LibraryManager::commitUnit(const QString &method, const char *name)
{
    if (m_inTransaction) {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("RELEASE ") + QLatin1String(name))) {
            recordSqlError(method, QStringLiteral("Failed to commit transaction: "), query);
            rollbackUnit(name);
            return false;
        }
        return true;
    }
    if (!m_db.commit()) {
        // A failed COMMIT (a reader holding its lock past the busy time-out)
        // leaves the transaction open: it must not linger into later statements.
        recordSqlError(method, QStringLiteral("Failed to commit transaction: "), m_db.lastError());
        // Comes after the report, because the rollback can replace the connection's last error.
        m_db.rollback();
        return false;
    }
    return true;
}

void LibraryManager::rollbackUnit(const char *name)
{
    if (m_inTransaction) {
        QSqlQuery query(m_db);
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow
        // to take it off the stack. The caller's earlier changes in the same transaction stay.
        query.exec(QStringLiteral("ROLLBACK TO ") + QLatin1String(name));
        query.exec(QStringLiteral("RELEASE ") + QLatin1String(name));
        return;
    }
    m_db.rollback();
}

void LibraryManager::recordSqlError(
    const QString &method, const QString &text, const QSqlQuery &query)
{
    recordSqlError(method, text, query.lastError());
}

void LibraryManager::recordSqlError(
    const QString &method, const QString &text, const QSqlError &error)
{
    // Applies only during an attempt made by writeOrQueue(). In any other call, a removal for
    // example, nobody would retry, so the lock is reported like other errors.
    if (m_holdBusyErrors && isLockError(error)) {
        m_busyHit = true;
        return;
    }
    setLastError(method + text + error.text(), 0, LOG_CRITICAL);
}

// ---- Music folders -----------------------------------------------------------------------

QString LibraryManager::cleanAbsolutePath(const QString &path)
{
    return MusicFolderStore::cleanAbsolutePath(path);
}

bool LibraryManager::isPathInFolder(const QString &path, const QString &folder)
{
    return MusicFolderStore::isPathInFolder(path, folder);
}

QString LibraryManager::relativePathInFolder(const QString &path, const QString &folder)
{
    return MusicFolderStore::relativePathInFolder(path, folder);
}

// Called by open() and again when ensureConnection() has restored the connection, because the file
// found then may list other folders. close() empties the list.
void LibraryManager::loadMusicFolders()
{
    m_musicFolderStore->loadMusicFolders();
}

void LibraryManager::removeUnusedMusicFolders()
{
    m_musicFolderStore->removeUnusedMusicFolders();
}

QList<MusicFolderInfo> LibraryManager::musicFolders()
{
    return m_musicFolderStore->musicFolders();
}

QHash<int, QString> LibraryManager::musicFolderMap() const
{
    return m_musicFolderStore->musicFolderMap();
}

int LibraryManager::registerMusicFolder(const QString &path)
{
    return m_musicFolderStore->registerMusicFolder(path);
}

bool LibraryManager::relocateMusicFolder(int folderId, const QString &newPath, QString *errorText)
{
    return m_musicFolderStore->relocateMusicFolder(folderId, newPath, errorText);
}

int LibraryManager::sampleFolderPaths(
    int folderId, const QString &candidateFolder, int limit, int *checkedCount)
{
    return m_musicFolderStore->sampleFolderPaths(folderId, candidateFolder, limit, checkedCount);
}

QHash<int, QString> LibraryManager::findMovedTracks(
    const QHash<int, QString> &oldPaths, const QString &oldFolder, const QString &newFolder)
{
    return MusicFolderStore::findMovedTracks(oldPaths, oldFolder, newFolder);
}

QList<int> LibraryManager::relocateTracks(const QHash<int, QString> &newPaths, QString *errorText)
{
    return m_musicFolderStore->relocateTracks(newPaths, errorText);
}

QHash<int, QString> LibraryManager::referencedTracks()
{
    return m_musicFolderStore->referencedTracks();
}

// ---- Tracks and tags ---------------------------------------------------------------------

void LibraryManager::readTrackRow(const QSqlQuery &query, LibraryTrack &track) const
{
    // The positions are those of TrackColumns, so a column added or moved there shifts the numbers
    // here. 20 and 21 are selected but not used by this method.
    track.uid = query.value(0).toInt();
    track.fileName = query.value(1).toString();
    track.sourcePath = query.value(2).toString();
    track.extension = query.value(3).toString();
    track.title = query.value(4).toString();
    track.artist = query.value(5).toString();
    track.album = query.value(6).toString();
    track.duration = query.value(7).toDouble();
    track.hasCover = query.value(8).toInt() != 0;
    track.coverExtension = query.value(9).toString();
    // An unset volume plays at unity, not silent.
    track.volume = query.value(10).isNull() ? 1.0 : query.value(10).toDouble();
    track.dateAdded = query.value(11).toString();
    track.fileSize = query.value(12).toLongLong();
    track.sampleRate = query.value(13).toInt();
    track.channels = query.value(14).toInt();
    track.bitDepth = query.value(15).toInt();
    track.codec = query.value(16).toString();
    track.sourceHash = query.value(17).toString();
    track.fileHash = query.value(18).toString();
    track.comment = query.value(19).toString();
    track.lufsIntegrated = query.value(22).toDouble();
    track.truePeakDbtp = query.value(23).toDouble();
    // Loudness counts as measured only with its integrated value: a peak
    // alone would read as 0 LUFS and be normalised by the whole offset.
    track.hasLoudness = !query.value(22).isNull();
    // Any other value, NULL included, counts as a copy in the store; storeSizeBytes() draws the
    // same line in SQL.
    track.isReferenced = query.value(24).toString() == ReferencedStorage;
    // NULL becomes 0, which filePathForTrack() takes as "no music folder".
    track.folderId = query.value(25).toInt();
    track.relPath = query.value(26).toString();
    track.sourceMtime = query.value(27).toLongLong();
}

// An unknown uid, a failed read and a closed library all give a default-constructed track.
LibraryTrack LibraryManager::track(int uid)
{
    LibraryTrack track;
    if (!m_open)
        return track;
    {
        // The block finishes this query before trackTags() and cuePoints() start theirs on the
        // same connection.
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM tracks WHERE uid = ?").arg(sql(TrackColumns)));
        query.addBindValue(uid);
        if (!query.exec() || !query.next())
            return track;
        readTrackRow(query, track);
    }
    track.tags = trackTags(uid);
    bool cuesRead = false;
    track.cuePoints = cuePoints(uid, &cuesRead);
    track.cuePointsUnreadable = !cuesRead;
    return track;
}

// ok starts as false and tells an empty library from one that is closed or could not be read; both
// give an empty list.
QList<LibraryTrack> LibraryManager::allTracks(bool *ok)
{
    if (ok)
        *ok = false;
    if (!m_open)
        return {};
    return LibraryTrackListReader::readAll(m_db, Q_FUNC_INFO, ok,
        [this](const QString &method, const QString &text, const QSqlError &error) {
            recordSqlError(method, text, error);
        });
}

// Decides by kind of track: a URL gets its credentials back, a stored copy is found by its hash,
// and a referenced file is joined from its music folder and relative path. With folder 3 now at
// /mnt/new and relPath "a/b.flac" the result is /mnt/new/a/b.flac, even if source_path still names
// the old place. Without a known folder source_path is used.
QString LibraryManager::filePathForTrack(const LibraryTrack &track) const
{
    if (track.isUrl())
        return m_urlCredentials->reveal(track.sourcePath);
    if (!track.isReferenced)
        return audioFilePath(track.fileHash, track.extension);
    if (track.folderId > 0 && !track.relPath.isEmpty()) {
        const QString folder = m_musicFolderStore->musicFolderMap().value(track.folderId);
        if (!folder.isEmpty())
            return folder + QLatin1Char('/') + track.relPath;
    }
    return track.sourcePath;
}

QString LibraryManager::filePathForUid(int uid)
{
    if (!m_open)
        return QString();
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT %1 FROM tracks WHERE uid = ? LIMIT 1").arg(sql(TrackColumns)));
    query.addBindValue(uid);
    if (!query.exec() || !query.next())
        return QString();
    LibraryTrack track;
    readTrackRow(query, track);
    return filePathForTrack(track);
}

// 0 means not found, and also a failed read. An empty hash is not looked up, as it identifies
// nothing and could match unrelated rows. When several tracks share a hash, the lowest uid is
// given.
int LibraryManager::uidForSourceHash(const QString &hash)
{
    if (!m_open || hash.isEmpty())
        return 0;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT uid FROM tracks WHERE source_hash = ? ORDER BY uid LIMIT 1"));
    query.addBindValue(hash);
    if (!query.exec() || !query.next())
        return 0;
    return query.value(0).toInt();
}

QString LibraryManager::libraryId()
{
    if (!m_open)
        return QString();
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT value FROM metadata WHERE key = 'library_id'"));
        if (!query.exec()) {
            // A failed read is no missing identity: show files carry the stored one.
            recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to read library id: "), query);
            return QString();
        }
        if (query.next())
            return query.value(0).toString();
    }
    // Reached only when the read worked and found no row: the library gets an identity now and
    // keeps it for later calls.
    const QString id = newLibraryId();
    QSqlQuery insert(m_db);
    insert.prepare(
        QStringLiteral("INSERT OR REPLACE INTO metadata (key, value) VALUES ('library_id', ?)"));
    insert.addBindValue(id);
    insert.exec();
    return id;
}

QStringList LibraryManager::trackTags(int uid)
{
    QStringList tags;
    if (!m_open)
        return tags;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT t.name FROM tags t JOIN track_tags tt ON tt.tag_uid = t.uid "
                       "WHERE tt.track_uid = ? ORDER BY t.name COLLATE NOCASE"));
    query.addBindValue(uid);
    if (!query.exec())
        return tags;
    while (query.next())
        tags.append(query.value(0).toString());
    return tags;
}

namespace {
// Gives the first column of the first row. A failure also gives 0, so callers cannot tell it from
// a count of nothing.
qint64 scalar(const QSqlDatabase &db, const QString &statement)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(statement) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}
} // namespace

int LibraryManager::trackCount()
{
    return m_open ? int(scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM tracks"))) : 0;
}

// Counts by the integrated value alone, the same test that sets hasLoudness in readTrackRow().
int LibraryManager::measuredTrackCount()
{
    return m_open ? int(scalar(m_db,
               QStringLiteral("SELECT COUNT(*) FROM tracks WHERE lufs_integrated IS NOT NULL")))
                  : 0;
}

int LibraryManager::referencedTrackCount()
{
    return m_open ? int(scalar(
               m_db, QStringLiteral("SELECT COUNT(*) FROM tracks WHERE storage = 'referenced'")))
                  : 0;
}

// NULL has to be named in the condition: storage <> 'referenced' is not true for NULL, and such
// tracks would be left out. COALESCE turns the NULL that SUM gives for no rows into 0.
qint64 LibraryManager::storeSizeBytes()
{
    return m_open ? scalar(m_db,
               QStringLiteral("SELECT COALESCE(SUM(file_size), 0) FROM tracks "
                              "WHERE storage IS NULL OR storage <> 'referenced'"))
                  : 0;
}

QList<int> LibraryManager::referencedTrackUids()
{
    QList<int> uids;
    if (!m_open)
        return uids;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT uid FROM tracks WHERE storage = 'referenced' ORDER BY uid")))
        return uids;
    while (query.next())
        uids.append(query.value(0).toInt());
    return uids;
}

// SQLite limits the bound values in one statement, so the uids are summed in batches. With a batch
// size of 500, 1200 uids would take three queries of 500, 500 and 200. A batch that fails adds
// nothing, so the total can be too low but the call still answers.
qint64 LibraryManager::totalFileSize(const QList<int> &uids)
{
    if (!m_open || uids.isEmpty())
        return 0;
    qint64 total = 0;
    for (qsizetype start = 0; start < uids.size(); start += SizeQueryBatch) {
        const qsizetype count = qMin<qsizetype>(SizeQueryBatch, uids.size() - start);
        QStringList marks;
        // One mark for each uid of this batch: three uids give "?,?,?". Only the marks enter the
        // statement text; the uids are bound.
        marks.fill(QStringLiteral("?"), count);
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(
            QStringLiteral("SELECT COALESCE(SUM(file_size), 0) FROM tracks WHERE uid IN (%1)")
                .arg(marks.join(QLatin1Char(','))));
        for (qsizetype i = start; i < start + count; ++i)
            query.addBindValue(uids.at(i));
        if (query.exec() && query.next())
            total += query.value(0).toLongLong();
    }
    return total;
}

QList<QPair<int, QString>> LibraryManager::allTags()
{
    QList<QPair<int, QString>> tags;
    if (!m_open)
        return tags;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT uid, name FROM tags ORDER BY name COLLATE NOCASE")))
        return tags;
    while (query.next())
        tags.append({ query.value(0).toInt(), query.value(1).toString() });
    return tags;
}

QString LibraryManager::fileSha256Hex(const QString &path)
{
    return Sha256::fileHex(path);
}

// Checks for a duplicate, protects the credentials and then inserts, in that order, so that
// neither a duplicate nor a refused URL leaves a row. Exactly one of added, duplicate or a plain
// error describes the outcome, and error has a text in the last two.
LibraryManager::AddUrlResult LibraryManager::addUrlTrack(
    const QString &url, const QString &title, const QString &artist)
{
    AddUrlResult result;
    // Also repairs a lost connection, so that the entry is not lost to a database file that was
    // just replaced.
    if (m_open ? !ensureConnection() : !open()) {
        result.error = tr("Failed to open library");
        return result;
    }
    if (url.trimmed().isEmpty()) {
        result.error = tr("URL is empty");
        return result;
    }
    // The URL exactly as given: a trailing blank makes another entry.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex());
    // The digest is taken from the whole URL, user name and password included. The same address
    // with another password is therefore a new entry and not a duplicate.
    if (const int existing = uidForSourceHash(digest); existing > 0) {
        result.duplicate = true;
        result.existingUid = existing;
        result.error = tr("URL already exists in library");
        return result;
    }
    // Without a title the entry is named by its address minus any user name
    // and password, and a title never carries them either.
    const QString displayTitle = StreamUrl::forDisplay(
        title.trimmed().isEmpty() ? url : title.trimmed());
    const std::optional<QString> stored = m_urlCredentials->protect(url);
    // Nothing is inserted then: the alternative would be to keep the password readable in the
    // database.
    if (!stored) {
        result.error = tr("The user name and password of the URL could not be stored protected");
        return result;
    }
    QSqlQuery query(m_db);
    // A stream has no file in the store, hence size 0 and an empty file_hash, for which
    // audioFilePath() gives no path.
    query.prepare(
        QStringLiteral("INSERT INTO tracks (file_name, source_path, extension, title, artist, "
                       "date_added, file_size, source_hash, file_hash) "
                       "VALUES (?, ?, ?, ?, ?, ?, 0, ?, '')"));
    query.addBindValue(displayTitle);
    query.addBindValue(*stored);
    query.addBindValue(QString(UrlExtension));
    query.addBindValue(displayTitle);
    query.addBindValue(artist.trimmed());
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    query.addBindValue(digest);
    if (!query.exec()) {
        result.error = tr("Failed to insert URL track: ") + query.lastError().text();
        return result;
    }
    // The insert runs directly and not through writeOrQueue(), because a write that waits could
    // not supply the uid needed here and for the signal.
    result.uid = query.lastInsertId().toInt();
    result.added = true;
    emit trackImported(result.uid);
    return result;
}

// Runs at each open and brings URL rows that still show credentials into protected form. Rows are
// collected first and updated afterwards, so no SELECT is open on the table while it is being
// changed.
bool LibraryManager::protectStoredUrls()
{
    QList<std::tuple<int, QString, QString, QString>> rows;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        // The filter is deliberately wide: an "@" can also belong to the path of an address. What
        // needs no change is sorted out row by row below.
        if (!query.exec(QStringLiteral(
                "SELECT uid, source_path, file_name, title FROM tracks "
                "WHERE lower(extension) = 'url' AND (source_path LIKE '%@%' "
                "OR file_name LIKE '%://%@%' OR title LIKE '%://%@%')")))
            return false;
        while (query.next())
            rows.append({ query.value(0).toInt(), query.value(1).toString(),
                query.value(2).toString(), query.value(3).toString() });
    }
    bool allProtected = true;
    for (const auto &[uid, source, fileName, title] : rows) {
        const std::optional<QString> stored = m_urlCredentials->protect(source);
        if (!stored) {
            // One row that cannot be protected does not hold up the rest; it is tried again at the
            // next open.
            allProtected = false;
            continue;
        }
        const QString shownName = StreamUrl::forDisplay(fileName);
        const QString shownTitle = StreamUrl::forDisplay(title);
        // Rows already in the wanted form are not written again at each open.
        if (*stored == source && shownName == fileName && shownTitle == title)
            continue;
        QSqlQuery update(m_db);
        update.prepare(QStringLiteral(
            "UPDATE tracks SET source_path = ?, file_name = ?, title = ? WHERE uid = ?"));
        update.addBindValue(*stored);
        update.addBindValue(shownName);
        update.addBindValue(shownTitle);
        update.addBindValue(uid);
        if (!update.exec()) {
            allProtected = false;
            recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to protect a stream URL: "), update);
        }
    }
    if (!allProtected)
        qWarning().noquote() << "Library: the user name and password of a stream URL could not "
                                "be stored protected; they stay as they were until the next open";
    return allProtected;
}

void LibraryManager::makeOwnerOnly(bool folderCreated)
{
    // A folder made here, or the library's own default folder, is this
    // user's only; a folder the user chose keeps its mode.
    if (folderCreated)
        QFile::setPermissions(m_dbFolder, OwnerOnlyFile::DirMode);
    else if (QDir::cleanPath(m_dbFolder) == QDir::cleanPath(defaultTrackStorePath()))
        OwnerOnlyFile::dropGroupAndOther(m_dbFolder, OwnerOnlyFile::DirMode);
    const QString path = databaseFilePath();
    if (!QFileInfo::exists(path)) {
        // Made before SQLite makes it with the process's umask; its logs
        // take the database file's mode.
        QFile file(path);
        // NewOnly makes the open fail if the file has appeared in the meantime, so an existing
        // library is never truncated. The empty file made here is a valid SQLite database with
        // version 0, which sends open() down the upgrade path.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFile::FileMode))
            file.close();
        return;
    }
    // The side files are included because they can hold the same rows as the database itself.
    for (const QString &file : { path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm") })
        OwnerOnlyFile::dropGroupAndOther(file, OwnerOnlyFile::FileMode);
}

// Starts a transaction that spans several calls. Until commitTransaction(), units work as
// savepoints, writeOrQueue() writes without queueing and no checkpoint runs. The write lock is
// taken at once, so workers have to wait for as long as it stays open.
bool LibraryManager::beginTransaction()
{
    if (!m_open)
        return false;
    m_urlCredentials->transactionBegun();
    QSqlQuery begin(m_db);
    m_inTransaction = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!m_inTransaction)
        recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to begin transaction: "), begin);
    return m_inTransaction;
}

bool LibraryManager::commitTransaction()
{
    const bool wasIn = m_inTransaction;
    // Cleared before the outcome is known: whether the commit succeeds or is rolled back, no
    // transaction is left, and later writes must go through the queue again.
    m_inTransaction = false;
    if (!m_open || !wasIn)
        return false;
    if (!m_db.commit()) {
        // The credentials unit needs the outcome because entries of tracks removed in this
        // transaction may go only if the removal lasts. After a rollback their rows are back and
        // still need them.
        m_urlCredentials->transactionEnded(false);
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to commit transaction: ")
                + m_db.lastError().text(),
            0, LOG_CRITICAL);
        m_db.rollback();
        return false;
    }
    m_urlCredentials->transactionEnded(true);
    settleWriteAheadLogSoon();
    return true;
}

bool LibraryManager::removeTrack(int uid)
{
    if (!m_open)
        return false;
    QString stored;
    bool isUrl = false;
    {
        // The row is read before it is deleted: its source_path is needed afterwards to find the
        // credentials entry. An unknown uid ends here with false and without a signal.
        QSqlQuery exists(m_db);
        exists.setForwardOnly(true);
        exists.prepare(QStringLiteral("SELECT source_path, extension FROM tracks WHERE uid = ?"));
        exists.addBindValue(uid);
        if (!exists.exec() || !exists.next())
            return false;
        stored = exists.value(0).toString();
        isUrl = exists.value(1).toString().compare(UrlExtension, Qt::CaseInsensitive) == 0;
    }
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM tracks WHERE uid = ?"));
    query.addBindValue(uid);
    // Not queued, so a lock that outlasts the busy time-out makes the removal fail and is
    // reported.
    if (!query.exec()) {
        recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to delete track: "), query);
        return false;
    }
    // Its keyring entry goes once the row is gone for good.
    if (isUrl)
        m_urlCredentials->rowRemoved(stored, m_inTransaction);
    // Before the signal, so that a listener asking for this uid is not served the cached cover.
    m_coverStore->forget(uid);
    emit trackRemoved(uid);
    return true;
}

// Like the other queued edits, it captures its arguments by value because the lambda may run after
// this call has returned. True can therefore mean "waiting"; the row may still show the old values
// for a while.
bool LibraryManager::updateTrackMetadata(int uid, const QString &title, const QString &artist,
    const QString &album, double duration, int sampleRate, int channels, int bitDepth,
    const QString &codec)
{
    if (!m_open)
        return false;
    return writeOrQueue(QStringLiteral("metadata of track %1").arg(uid), [=, this] {
        return m_trackEdits->updateTrackMetadataNow(
            uid, title, artist, album, duration, sampleRate, channels, bitDepth, codec);
    });
}

bool LibraryManager::updateTrackComment(int uid, const QString &comment)
{
    if (!m_open)
        return false;
    return writeOrQueue(QStringLiteral("comment of track %1").arg(uid),
        [=, this] { return m_trackEdits->updateTrackCommentNow(uid, comment); });
}

bool LibraryManager::updateTrackLoudness(int uid, double lufsIntegrated, double truePeakDbtp)
{
    if (!m_open)
        return false;
    return writeOrQueue(QStringLiteral("loudness of track %1").arg(uid),
        [=, this] { return m_trackEdits->updateTrackLoudnessNow(uid, lufsIntegrated, truePeakDbtp); });
}

bool LibraryManager::updateTrackVolume(int uid, double volume)
{
    if (!m_open)
        return false;
    return writeOrQueue(QStringLiteral("volume of track %1").arg(uid),
        [=, this] { return m_trackEdits->updateTrackVolumeNow(uid, volume); });
}

int LibraryManager::addTag(const QString &name)
{
    return m_trackEdits->addTag(name);
}

bool LibraryManager::deleteTag(int tagUid)
{
    return m_trackEdits->deleteTag(tagUid);
}

bool LibraryManager::setTrackTags(int uid, const QList<int> &tagUids)
{
    if (!m_open)
        return false;
    return writeOrQueue(QStringLiteral("tags of track %1").arg(uid),
        [=, this] { return m_trackEdits->setTrackTagsNow(uid, tagUids); });
}

// A worker may have created the store folder during the import, and setTrackStorePath() registers
// only a folder that exists, so the claim is made up for here. The folder clean-up runs even when
// nothing was imported; the signal is sent only for a count above 0.
void LibraryManager::onImportFinished(int importedCount)
{
    if (m_open && QFileInfo(m_trackStorePath).isDir())
        TrackStoreRegistry::registerLibrary(m_trackStorePath, databaseFilePath());
    removeUnusedMusicFolders();
    if (importedCount > 0)
        emit tracksImported(importedCount);
}

void LibraryManager::onConsolidateFinished(const QList<int> &uids)
{
    if (m_open && QFileInfo(m_trackStorePath).isDir())
        TrackStoreRegistry::registerLibrary(m_trackStorePath, databaseFilePath());
    // The cached covers go before tracksConsolidated() is sent, so that listeners who redraw load
    // them afresh.
    for (int uid : uids)
        m_coverStore->forget(uid);
    removeUnusedMusicFolders();
    if (!uids.isEmpty())
        emit tracksConsolidated(uids);
}

// ---- Track store -------------------------------------------------------------------------

QString LibraryManager::audioFilePath(const QString &hash, const QString &extension) const
{
    // Hash "3fa9..." with extension "flac" gives <store>/3f/3fa9..._audio.flac. A hash that is too
    // short or an empty extension gives an empty path. The file itself is not looked for.
    const QString bucket = storeBucketFolder(hash);
    if (bucket.isEmpty() || extension.isEmpty())
        return QString();
    return bucket + QLatin1Char('/') + hash + QStringLiteral("_audio.") + extension;
}

// Same bucket and hash as the audio file, told apart by "_img", so cover and audio of one track
// lie side by side.
QString LibraryManager::coverFilePath(const QString &hash, const QString &extension) const
{
    const QString bucket = storeBucketFolder(hash);
    if (bucket.isEmpty() || extension.isEmpty())
        return QString();
    return bucket + QLatin1Char('/') + hash + QStringLiteral("_img.") + extension;
}

// ---- Cue points --------------------------------------------------------------------------

QList<CuePoint> LibraryManager::cuePoints(int uid, bool *ok)
{
    // For an open library the list holds a Start and an End in any case: those not stored are
    // filled in here and not written back. ok is true only if all reads worked, so callers must
    // look at it before they trust or save the list.
    if (ok)
        *ok = false;
    QList<CuePoint> cues;
    if (!m_open)
        return cues;
    bool read = true;
    {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM cue_points WHERE track_uid = ? "
                                     "ORDER BY sort_order, position_seconds")
                          .arg(sql(CueColumns)));
        query.addBindValue(uid);
        if (!query.exec()) {
            recordSqlError(ORVIX_METHOD, QStringLiteral("Failed to read cue points: "), query);
            read = false;
        }
        // After a failed exec() there is no result to step through, hence the test of read.
        while (read && query.next())
            cues.append(cueFromRow(query, 0));
    }
    // Put in front whatever the order of the stored cues. With a single other cue stored at 12.5 s
    // and a track of 180 s, the result is Start, that cue, End at 180 s.
    if (!findCuePoint(cues, CueRole::Start)) {
        CuePoint start;
        start.role = CueRole::Start;
        cues.prepend(start);
    }
    if (!findCuePoint(cues, CueRole::End)) {
        CuePoint end;
        end.role = CueRole::End;
        QSqlQuery duration(m_db);
        duration.setForwardOnly(true);
        duration.prepare(QStringLiteral("SELECT duration FROM tracks WHERE uid = ?"));
        duration.addBindValue(uid);
        // A failed read makes the whole list count as unread, as the End would stand at a wrong
        // place. A track without a row is no failure: the End then keeps its default position.
        if (!duration.exec()) {
            recordSqlError(
                ORVIX_METHOD, QStringLiteral("Failed to read track duration: "), duration);
            read = false;
        } else if (duration.next()) {
            end.positionSeconds = duration.value(0).toDouble();
        }
        cues.append(end);
    }
    if (ok)
        *ok = read;
    return cues;
}

// ---- Track store checks ------------------------------------------------------------------

bool LibraryManager::matchesStoreLayout(const QString &path)
{
    return TrackStoreFiles::matchesStoreLayout(path);
}

bool LibraryManager::isSupportedAudioFile(const QString &path)
{
    return TrackStoreFiles::isSupportedAudioFile(path);
}

QStringList LibraryManager::audioFilesFromUrls(const QList<QUrl> &urls)
{
    return TrackStoreFiles::audioFilesFromUrls(urls);
}

bool LibraryManager::inspectLibraryFolder(const QString &path)
{
    return TrackStoreFiles::inspectLibraryFolder(path);
}

// ---- Covers ------------------------------------------------------------------------------

QPixmap LibraryManager::coverPixmap(int uid)
{
    return m_coverStore->coverPixmap(uid);
}

QString LibraryManager::coverFilePathForUid(int uid)
{
    return m_coverStore->coverFilePathForUid(uid);
}

QByteArray LibraryManager::normalizedCoverJpeg(const QByteArray &imageData, const QString &origin)
{
    return LibraryCoverStore::normalizedCoverJpeg(imageData, origin);
}

bool LibraryManager::writeFileAtomically(const QString &path, const QByteArray &data)
{
    return LibraryCoverStore::writeFileAtomically(path, data);
}

bool LibraryManager::storeTrackCover(int uid, const QByteArray &jpegData)
{
    return m_coverStore->storeTrackCover(uid, jpegData);
}

bool LibraryManager::storeTrackCoverImage(int uid, const QByteArray &imageData)
{
    return m_coverStore->storeTrackCoverImage(uid, imageData);
}

bool LibraryManager::setTrackCover(int uid)
{
    return m_coverStore->setTrackCover(uid);
}

QHash<int, QString> LibraryManager::tracksWithoutCover()
{
    return m_coverStore->tracksWithoutCover();
}

// ---- Store clean-up ----------------------------------------------------------------------

void LibraryManager::workerStarted()
{
    // Has to be matched by one workerFinished(). As long as the count is above 0 no checkpoint
    // runs, and ensureConnection() leaves the log of a replaced database in place.
    ++m_runningWorkers;
}

void LibraryManager::workerFinished()
{
    // A surplus call must not take the count below 0: the tests for exactly 0 in writeOrQueue()
    // and ensureConnection() would then fail although no worker runs.
    if (m_runningWorkers > 0)
        --m_runningWorkers;
    // Tried after each worker, not just the last, since the lock may be free between two of them.
    // When the queue empties, its drained signal asks for the checkpoint, so only the case with
    // nothing waiting asks for it here.
    if (m_open && !m_writeQueue->isEmpty())
        m_writeQueue->flush();
    else if (m_open)
        settleWriteAheadLogSoon();
}

bool LibraryManager::cleanUpTrackStore(int *removedFiles, qint64 *removedBytes, QString *reason)
{
    return m_trackStoreFiles->cleanUpTrackStore(removedFiles, removedBytes, reason);
}

// ---- Cue storage -------------------------------------------------------------------------

bool LibraryManager::setCuePoints(int uid, const QList<CuePoint> &cues)
{
    if (!m_open)
        return false;
    return writeOrQueue(QStringLiteral("cue points of track %1").arg(uid),
        [=, this] { return m_cueStorage->setCuePointsNow(uid, cues); });
}

bool LibraryManager::storeStartEndCue(int uid, const CuePoint &cue)
{
    if (!m_open)
        return false;
    return writeOrQueue(
        QStringLiteral("%1 cue of track %2").arg(cuePointKindToString(cue.role)).arg(uid),
        [=, this] { return m_cueStorage->storeStartEndCueNow(uid, cue); });
}

// Gives back the pair that applies now, so that a caller can show it without waiting for the
// write. The list is empty if the library is closed, the track or its cues could not be read, or
// the write failed for a reason other than a lock.
QList<CuePoint> LibraryManager::storeDetectedStartEndCues(
    int uid, double startSeconds, double endSeconds, double thresholdDb)
{
    if (!m_open)
        return {};
    CuePoint start;
    CuePoint end;
    if (!m_cueStorage->detectedStartEndPair(
            uid, startSeconds, endSeconds, thresholdDb, &start, &end))
        return {};
    // Stored later the pair is worked out again: a cue set by hand meanwhile stays.
    if (!writeOrQueue(
            QStringLiteral("detected start and end cues of track %1").arg(uid), [=, this] {
                // Gets the measured values and not the pair computed above, so the decision is
                // made on the cues stored at the time of writing. After a wait the stored pair can
                // therefore differ from the returned one.
                return m_cueStorage->storeDetectedStartEndCuesNow(
                    uid, startSeconds, endSeconds, thresholdDb);
            }))
        return {};
    return { start, end };
}

bool LibraryManager::storeMissingStartEndCues(int uid, const QList<CuePoint> &cues)
{
    if (!m_open)
        return false;
    return writeOrQueue(QStringLiteral("start and end cues of track %1").arg(uid),
        [=, this] { return m_cueStorage->storeMissingStartEndCuesNow(uid, cues); });
}

bool LibraryManager::setWellKnownCue(
    int uid, CueRole role, double positionSeconds, const QColor &color)
{
    return m_cueStorage->setWellKnownCue(uid, role, positionSeconds, color);
}

bool LibraryManager::resetAllStartEndCuesToAutomatic()
{
    return m_cueStorage->resetAllStartEndCuesToAutomatic();
}
