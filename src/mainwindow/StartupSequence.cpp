/*
 * Carries out the steps of program start that come before the library is used: opening the log,
 * loading or creating the settings, and finding the library's folder and database. Problems are
 * mostly collected as deferred warnings, so that startup goes on with what is left. The order
 * matters: the library steps read the loaded settings, and checkLibraryFolder may change the track
 * store path that migrateLibraryDatabase and setupLibraryPaths then use. The keyboard test and the
 * immediate exit are replaceable functions shared by the whole process.
 */
#include "mainwindow/StartupSequence.h"

#include "foundation/CommandLineArgs.h"
#include "foundation/DeferredWarning.h"
#include "foundation/FileLogger.h"
#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "library/TrackStoreRegistry.h"
#include "platform/PlatformProcess.h"
#include "settings/KeychainBackend.h"
#include "settings/SettingsFileBackup.h"
#include "settings/SettingsManager.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>

namespace {

// In bytes: 5 x 1024 x 1024.
constexpr qint64 kLogRestartSize = 5242880;

// Returns a reference to a static made on first use, so that setShiftKeyProbe can replace it in
// place. The default asks for the keys held at this moment, not for those of the last event
// handled.
std::function<bool()> &shiftKeyProbe()
{
    static std::function<bool()> probe
        = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); };
    return probe;
}

void terminateNow(int code)
{
    PlatformProcess::terminateNow(code);
}

// Holds the exit function in the same way; a replacement may return, so code after exitNow must
// cope with that.
std::function<void(int)> &immediateExit()
{
    static std::function<void(int)> exit = terminateNow;
    return exit;
}

} // namespace

StartupSequence::StartupSequence(
    QWidget *dialogParent, SettingsManager *settings, CommandLineArgs &args, const QString &version)
    : m_dialogParent(dialogParent)
    , m_settings(settings)
    , m_args(args)
    , m_version(version)
{ }

// An empty function is accepted and turns the Shift question off, because loadSettings tests the
// probe before calling it.
void StartupSequence::setShiftKeyProbe(std::function<bool()> probe)
{
    shiftKeyProbe() = std::move(probe);
}

void StartupSequence::setImmediateExit(std::function<void(int)> exit)
{
    // An empty function brings back the default instead of being stored, as calling an empty
    // std::function would throw.
    immediateExit() = exit ? std::move(exit) : terminateNow;
}

void StartupSequence::exitNow(int code)
{
    immediateExit()(code);
}

// An instance directory gets its own logs folder. Otherwise the folder lies beside the
// application's local data folder: for /data/app the joined path /data/app/../logs is cleaned to
// /data/logs. An empty result means no location is known.
QString StartupSequence::logFolder(const QString &instanceDirectory)
{
    if (!instanceDirectory.isEmpty())
        return QDir(instanceDirectory).filePath(QStringLiteral("logs"));
    const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (local.isEmpty())
        return {};
    return QDir::cleanPath(local + QStringLiteral("/../logs"));
}

// Each failure leaves the path empty or returns early, and the program runs on without a log file.
// A missing folder gives two warnings: the cause first, then the notice that nothing will be
// saved.
void StartupSequence::openLogFile()
{
    const QString title = tr("Warning");
    QString path;
    const QString folder = logFolder(m_args.instanceDirectory);
    // Noted before mkpath, since afterwards a new folder could not be told from an old one, and
    // the permissions of an existing folder must stay as the user set them.
    const bool existed = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (folder.isEmpty()) {
        DeferredWarning::show(
            m_dialogParent, title, tr("Cannot resolve directory for storing logs."));
    } else if (!existed && !QDir().mkpath(folder)) {
        DeferredWarning::show(
            m_dialogParent, title, tr("Cannot create directory for storing logs."));
    } else {
        // Logs name hosts, stations and files: a folder made here is the user's only.
        if (!existed)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = folder + QStringLiteral("/ORVIX.log");
    }
    if (path.isEmpty()) {
        DeferredWarning::show(
            m_dialogParent, title, tr("Log file path is empty. Log will not be saved."));
        return;
    }

    qDebug().noquote() << "Initializing log file" << path;
    // No rotation: a log that reached 5 MiB starts again empty.
    const QFileInfo existing(path);
    // A file of 5242879 bytes is continued, one of 5242880 bytes is started again. A file that
    // does not exist yet counts as append.
    const bool append = !(existing.exists() && existing.size() >= kLogRestartSize);
    const int result = FileLogger::init(path, append, LOG_DEBUG, true);
    if (result != FileLogger::InitOk) {
        DeferredWarning::show(m_dialogParent, title,
            tr("Cannot initialize log file %1. Log will not be saved (%2).")
                .arg(Util::toDisplayPath(path))
                .arg(result));
        return;
    }
    // Set only after the logger has started, so a path stored here means that logging to it was
    // set up.
    m_logFilePath = path;
}

void StartupSequence::logStartLines()
{
    qInfo().noquote() << "Starting" << QStringLiteral("ORVIX %1").arg(m_version) << "at"
                      << QDateTime::currentDateTime().toString(
                             QStringLiteral("dd-MM-yyyy hh:mm:ss"));
    // The toolkit version this build was compiled against.
    qInfo().noquote() << QStringLiteral("Operating System: %1 (%2)")
                             .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture())
            + QStringLiteral("Qt Version: %1").arg(QLatin1String(QT_VERSION_STR));
}

// Only reports: it cleans the raw arguments again and logs those that come out different, and
// leaves the arguments themselves alone. An argument without invisible characters compares equal
// and logs nothing.
void StartupSequence::warnAboutCleanedPaths()
{
    const QString config = Util::removeInvisibleCharacters(m_args.configFilePathRaw);
    if (config != m_args.configFilePathRaw) {
        qWarning().noquote()
            << "Command line config path contained invisible formatting characters "
               "and was sanitized from"
            << m_args.configFilePathRaw << "to" << config;
    }
    const QString directory = Util::removeInvisibleCharacters(m_args.instanceDirectoryRaw);
    if (directory != m_args.instanceDirectoryRaw) {
        qWarning().noquote() << "Command line instance directory contained invisible formatting "
                                "characters and was sanitized from"
                             << m_args.instanceDirectoryRaw << "to" << directory;
    }
}

// Picks the settings file, then either loads it or replaces it with defaults, and applies the log
// level at the end. A failure does not stop the start; it ends in a deferred warning.
void StartupSequence::loadSettings()
{
    SettingsManager *store = m_settings;
    QString path;
    // An instance directory wins over a config path given on the command line.
    if (!m_args.instanceDirectory.isEmpty())
        path = QDir(m_args.instanceDirectory).filePath(QStringLiteral("ORVIX.ini"));
    else
        path = m_args.configFilePath;
    // Answered by the time anything is saved; the load waits only for what is
    // left of it.
    KeychainBackend::startProbe();
    // This first result decides below whether there is a file to work with; it is overwritten by
    // the later load or save.
    SettingsManager::ErrorCode result = store->init(path);

    // The answer sets the same flag as the command line option, so both ways to a new config share
    // the backup step below.
    if (shiftKeyProbe() && shiftKeyProbe()()) {
        Util::actionMessageBox(tr("Info"),
            tr("The Shift key was pressed during startup.\n\nDo you want to create "
               "a new config file?\n\nThis will overwrite the existing config file!"),
            tr("Create New Config File"), [this] { m_args.newConfig = true; });
    }

    // An unusable location leaves the store without a file: it runs on its
    // defaults. A file that failed to parse (SettingsInitError) is still read.
    const bool located
        = result == SettingsManager::SettingsOk || result == SettingsManager::SettingsInitError;
    // A wish for a new config is dropped when the location cannot be used; the result of init then
    // stands and leads to the warning further down.
    bool newConfig = located && m_args.newConfig;
    if (newConfig) {
        // The old file (its servers and their passwords) is kept beside the
        // new one; without that copy it is not replaced.
        const SettingsFileBackup::Result backup
            = SettingsFileBackup::keep(store->getPath(), QDate::currentDate());
        // Three outcomes: a kept copy lets the new config go ahead, a needed copy that failed
        // cancels it and the old file is loaded, and when no copy was needed the new config is
        // made without one.
        if (backup.kept) {
            qInfo().noquote() << "The previous settings file was kept as" << backup.path;
            // Renamed back, the copy must find every password it refers to.
            store->leaveSecretsToCopy(backup.path);
        } else if (backup.needed) {
            newConfig = false;
            qCritical().noquote() << QStringLiteral(
                "The settings file %1 could not be copied (%2); it is "
                "loaded instead of a new one")
                                         .arg(store->getPath(), backup.error);
            DeferredWarning::show(m_dialogParent, tr("Warning"),
                tr("No new configuration was made: the settings file %1 could not be copied "
                   "first (%2).")
                    .arg(QDir::toNativeSeparators(store->getPath()), backup.error));
        }
    }
    if (newConfig) {
        qDebug().noquote() << "Creating new default config file";
        result = store->setDefaultSettings();
        // Saved only if the defaults were set, so that the first error is the one reported.
        if (result == SettingsManager::SettingsOk)
            result = store->saveToFile();
    } else if (located) {
        result = store->loadFromFile();
    }
    if (result != SettingsManager::SettingsOk) {
        // The store keeps an unreadable file as it is; the user has to know why
        // changes are not being saved.
        DeferredWarning::show(m_dialogParent, tr("Warning"),
            tr("The settings could not be loaded or saved:\n%1").arg(store->getLastErrorMessage()));
    }
    // Runs after a failed load too, with whatever level the store holds then. A number outside the
    // range from fatal to debug is moved to the nearer end before the cast, so the logger gets a
    // level within that range.
    FileLogger::setLogLevel(
        LogLevel(std::clamp(store->miscSettings.logLevel, int(LOG_FATAL), int(LOG_DEBUG))));
}

// Asks until the configured library folder exists or the user picks another way on. An empty path
// means the default location and needs no check.
void StartupSequence::checkLibraryFolder()
{
    // A reference into the settings: assigning to it below changes the setting itself, which
    // saveToFile then writes.
    QString &folder = m_settings->playerSettings.trackStorePath;
    if (folder.isEmpty())
        return;
    const bool instance = !m_args.instanceDirectory.isEmpty();
    const QString tryAgain = tr("Try again");
    const QString locate = tr("Locate library...");
    const QString continueWithout = tr("Continue without it");
    const QString startNew = tr("Start new library");
    const QString closeOrvix = tr("Close ORVIX");
    // The folder is tested again on each round, so Try again passes as soon as the drive is
    // connected, and a folder that is there at once asks nothing.
    while (!QFileInfo(folder).isDir()) {
        const QString text = tr("The Audio Player library could not be found.\n\nThe configured "
                                "library folder is not "
                                "available:\n\n%1\n\n")
                                 .arg(QDir::toNativeSeparators(folder))
            + (instance
                    ? tr("If your library is on an external drive, connect it and choose \"Try "
                         "again\" or \"Locate library\". You can also continue without it: tracks "
                         "that were copied into the library cannot be played until the folder is "
                         "available again.")
                    : tr("If your library is on an external drive, connect it and choose \"Try "
                         "again\" or \"Locate library\". You can also start a new, empty library "
                         "in the default location."));
        QString answer;
        // The third button depends on the mode: an instance may continue without its folder, any
        // other start may begin a new library. The callback copies the chosen label, and the
        // comparisons below rely on the same translated strings.
        Util::multiButtonMessageBox(
            tr("Audio Player library not found"), text,
            { tryAgain, locate, instance ? continueWithout : startNew, closeOrvix },
            [&answer](const QString &clicked) { answer = clicked; }, nullptr);
        if (answer == tryAgain)
            continue;
        if (answer == locate) {
            const QString chosen = QFileDialog::getExistingDirectory(
                m_dialogParent, tr("Locate library folder"), QString(), QFileDialog::ShowDirsOnly);
            // A cancelled folder dialog leads back to the question instead of ending it.
            if (chosen.isEmpty())
                continue;
            // Stored as an absolute path, so that it does not depend on the working directory of a
            // later start.
            folder = QFileInfo(chosen).absoluteFilePath();
            m_settings->saveToFile();
            return;
        }
        if (answer == closeOrvix) {
            exitNow(0);
            // Needed because a function given to setImmediateExit may return; without it the code
            // would go on to change the library path.
            return;
        }
        // The setting keeps the missing folder, so the library is found again once the folder is
        // back, and the next start asks again if it is not.
        if (answer == continueWithout)
            return;
        // Start new library ends here: the default location replaces the missing folder in the
        // settings.
        folder = LibraryManager::defaultTrackStorePath();
        m_settings->saveToFile();
        return;
    }
}

// Copies the library database from the default config directory into the track store folder when
// only the old place has one. The original is left where it is.
void StartupSequence::migrateLibraryDatabase()
{
    const QString trackStore = m_settings->playerSettings.trackStorePath.isEmpty()
        ? LibraryManager::defaultTrackStorePath()
        : m_settings->playerSettings.trackStorePath;
    // Both paths are made absolute so that the comparison below does not fail over a relative
    // spelling of the same place.
    const QString oldPath
        = QFileInfo(QDir(m_settings->getDefaultConfigDirectory())
                        .filePath(QLatin1String(LibraryManager::DatabaseFileName)))
              .absoluteFilePath();
    const QString newPath
        = QFileInfo(QDir(trackStore).filePath(QLatin1String(LibraryManager::DatabaseFileName)))
              .absoluteFilePath();
    // Nothing to do if there is no old database, if both paths are the same file, or if the new
    // place already has one, which must not be replaced by older data. After one successful copy
    // the last test ends later runs here.
    if (!QFileInfo::exists(oldPath) || oldPath == newPath || QFileInfo::exists(newPath))
        return;
    // QFile::copy does not create folders, so the target folder has to exist first. A failed copy
    // is only logged and startup goes on.
    QDir().mkpath(trackStore);
    if (!QFile::copy(oldPath, newPath))
        qWarning().noquote() << "Failed to copy library database from" << oldPath << "to"
                             << newPath;
}

// Hands the library manager its database folder and its track store path. For an instance without
// a configured store it first finds out where the copied files of its database really lie.
void StartupSequence::setupLibraryPaths()
{
    QString dbFolder = Util::toForwardSlashes(m_settings->getTrackStoreDirectory());
    // Takes off one closing slash, so /music/lib/ becomes /music/lib.
    if (dbFolder.endsWith(QLatin1Char('/')))
        dbFolder.chop(1);
    LibraryManager *library = LibraryManager::instance();
    // Set before databaseFilePath is asked below, so that the path belongs to this run's folder.
    library->setDbFolder(dbFolder);
    // An instance keeps its copies in its own folder; one made before that kept
    // them in the default folder, and keeps that folder by name from now on.
    const QString instance = m_settings->getInstanceDirectory();
    if (!instance.isEmpty() && m_settings->playerSettings.trackStorePath.isEmpty()) {
        const QString database = library->databaseFilePath();
        const QString shared = LibraryManager::defaultTrackStorePath();
        // Switches to the shared folder only if the database has no copies in the instance's own
        // store and does have some in the shared one. If both hold copies, or neither does, the
        // instance's own store stays.
        if (!TrackStoreRegistry::holdsCopiesOf(database, m_settings->getTrackStorePath())
            && TrackStoreRegistry::holdsCopiesOf(database, shared)) {
            qInfo().noquote() << "The library of this instance keeps its copied files in" << shared;
            // Saved as an explicit path, so the outer test finds it set on the next start and this
            // search is not repeated.
            m_settings->playerSettings.trackStorePath = shared;
            m_settings->saveToFile();
        }
    }
    // Asked for again here instead of being kept from above, because the branch may just have
    // changed the setting.
    library->setTrackStorePath(m_settings->getTrackStorePath());
}
