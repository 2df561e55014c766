#include "MainWindow.h"

#include "foundation/FileLogger.h"
#include "foundation/InstanceDirectoryCreator.h"
#include "foundation/MicrophonePermission.h"
#include "foundation/UserMessage.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

MainWindow::MainWindow(const CommandLineArgs &args, QWidget *parent)
    : QMainWindow(parent)
    , m_args(args)
{
    setWindowTitle(QStringLiteral("ORVIX"));
    warnAboutCleanedPaths();
    setupLogFile();
    setupSettings();
    qDebug().noquote() << "Microphone Permission Status:" << microphonePermissionStatusText();
    // Queued behind everything start-up posted, so the line also says that
    // the event loop has run once.
    QTimer::singleShot(0, this, [] { qInfo().noquote() << "Start-up finished"; });
}

MainWindow::~MainWindow() = default;

void MainWindow::createInstanceDirectory()
{
    InstanceDirectoryCreator::createInstanceDirectory(this);
}

void MainWindow::warnAboutCleanedPaths()
{
    const QString config = Util::removeInvisibleCharacters(m_args.configFilePathRaw);
    if (config != m_args.configFilePathRaw) {
        qWarning().noquote() << "Command line config path contained invisible formatting characters "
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

QString MainWindow::logFolder(const QString &instanceDirectory)
{
    if (!instanceDirectory.isEmpty())
        return QDir(instanceDirectory).filePath(QStringLiteral("logs"));
    const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (local.isEmpty())
        return {};
    return QDir::cleanPath(local + QStringLiteral("/../logs"));
}

void MainWindow::setupLogFile()
{
    const QString title = tr("Warning");
    QString path;
    const QString folder = logFolder(m_args.instanceDirectory);
    const bool existed = !folder.isEmpty() && QFileInfo(folder).isDir();
    if (folder.isEmpty()) {
        UserMessage::warning(this, title, tr("Cannot resolve directory for storing logs."));
    } else if (!existed && !QDir().mkpath(folder)) {
        UserMessage::warning(this, title, tr("Cannot create directory for storing logs."));
    } else {
        // Logs name hosts, stations and files: a folder made here is the user's only.
        if (!existed)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = folder + QStringLiteral("/ORVIX.log");
    }
    if (path.isEmpty()) {
        UserMessage::warning(this, title, tr("Log file path is empty. Log will not be saved."));
        return;
    }

    // No rotation: a log that reached 5 MiB starts again empty.
    const QFileInfo existing(path);
    const bool append = !(existing.exists() && FileLogger::startsEmpty(existing.size()));
    const int result = FileLogger::init(path, append, LOG_DEBUG, true);
    if (result != FileLogger::InitOk) {
        UserMessage::warning(this, title,
                             tr("Cannot initialize log file %1. Log will not be saved (%2).")
                                 .arg(Util::toDisplayPath(path))
                                 .arg(result));
        return;
    }
    m_logFilePath = path;
}

void MainWindow::setupSettings()
{
    SettingsManager *store = SettingsManager::instance();
    store->setInstanceDirectory(m_args.instanceDirectory);
    QString path;
    if (!m_args.instanceDirectory.isEmpty())
        path = QDir(m_args.instanceDirectory).filePath(QStringLiteral("ORVIX.ini"));
    else
        path = m_args.configFilePath;
    SettingsManager::ErrorCode result = store->init(path);
    // An unusable location leaves the store without a file: it runs on its
    // defaults. A file that failed to parse (SettingsInitError) is still read.
    const bool located = result == SettingsManager::SettingsOk
                         || result == SettingsManager::SettingsInitError;
    if (located && m_args.newConfig) {
        qDebug().noquote() << "Creating new default config file";
        result = store->setDefaultSettings();
        if (result == SettingsManager::SettingsOk)
            result = store->saveToFile();
    } else if (located) {
        result = store->loadFromFile();
    }
    if (result != SettingsManager::SettingsOk) {
        // The store keeps an unreadable file as it is; the user has to know why
        // changes are not being saved.
        UserMessage::warning(this, tr("Warning"),
                             tr("The settings could not be loaded or saved:\n%1")
                                 .arg(store->getLastErrorMessage()));
    }
    FileLogger::setLogLevel(LogLevel(std::clamp(store->miscSettings.logLevel, int(LOG_FATAL),
                                                int(LOG_DEBUG))));
}
