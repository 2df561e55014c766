#include "TestGuard.h"
#include "audio/PortAudioWrapper.h"
#include "audio/PortMIDIWrapper.h"
#include "foundation/FileLogger.h"
#include "library/LibraryManager.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "mainwindow/StartupSequence.h"
#include "vst3/Vst3CrashGuard.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

// The main window's first steps: cleaned-path warnings, then the log file.
// The log writer is process-wide, so one window per test executable.
class TestMainWindowStartup : public QObject
{
    Q_OBJECT

private slots:
    void logFolderChoice()
    {
        QCOMPARE(StartupSequence::logFolder("/srv/inst"), QString("/srv/inst/logs"));
        const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QCOMPARE(StartupSequence::logFolder(QString()), QDir::cleanPath(local + "/../logs"));
        QVERIFY(StartupSequence::logFolder(QString()).startsWith(TestGuard::homeDir()));
    }

    void warnsAboutCleanedPathsAndSetsUpTheLog()
    {
        QTemporaryDir dir;
        CommandLineArgs args;
        args.instanceDirectoryRaw = dir.path() + QStringLiteral("/inst\u200f");
        args.instanceDirectory = dir.path() + "/inst";
        QVERIFY(QDir().mkpath(args.instanceDirectory));
        args.configFilePathRaw = QStringLiteral("\ufeffa.ini");
        args.configFilePath = "a.ini";

        // No update check against the real site.
        {
            QSettings ini(args.instanceDirectory + "/ORVIX.ini", QSettings::IniFormat);
            ini.setValue("settingsVersion", 9);
            ini.setValue("MiscSettings/checkForUpdates", false);
        }

        auto window = std::make_unique<MainWindow>(args);
        QCOMPARE(window->commandLineArgs().instanceDirectory, args.instanceDirectory);
        // The instance's library, database and copied files, lies in its own folder.
        QCOMPARE(LibraryManager::instance()->dbFolder(), args.instanceDirectory);
        QCOMPARE(LibraryManager::instance()->trackStorePath(), args.instanceDirectory);
        QCOMPARE(window->logFilePath(), args.instanceDirectory + "/logs/ORVIX.log");
        QVERIFY(FileLogger::isInitialised());
        // A plug-in's crash report goes to the same file.
        QCOMPARE(Vst3CrashGuard::crashLogPath(), window->logFilePath());
        const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther;
        QCOMPARE(QFile::permissions(window->logFilePath()) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(args.instanceDirectory + "/logs") & others, QFile::Permissions());
        qWarning("written to the instance log");
        QFile log(window->logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains("| Warning  | TestMainWindowStartup::warnsAboutCleanedPathsAndSetsUpTheLog "
                              "| written to the instance log"));
        // The sanitising warnings come after the log is open, so they are in it.
        QVERIFY(text.contains(QRegularExpression("Command line config path contained invisible formatting "
                                                 "characters and was sanitized from .*a\\.ini to a\\.ini\n")));
        QVERIFY(text.contains(QRegularExpression("Command line instance directory contained invisible "
                                                 "formatting characters and was sanitized from .* to .*/inst\n")));
        // The start lines name this program and the toolkit it was built with.
        QVERIFY(text.contains(QRegularExpression("\\| Starting ORVIX 1\\.5\\.0 at \\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d\n")));
        QVERIFY(text.contains(QRegularExpression("\\| Operating System: .+ \\(.+\\)Qt Version: "
                                                 + QRegularExpression::escape(QT_VERSION_STR) + "\n")));
        QVERIFY(text.indexOf("Starting ORVIX") < text.indexOf("Command line config path"));

        // A window destroyed without a close event (the event loop ended some
        // other way) still stops its audio thread and frees the device wrappers.
        QPointer<QThread> thread = window->audioProcessorThread();
        QPointer<QObject> audio = window->devices()->audioWrapper();
        QPointer<QObject> midi = window->devices()->midiWrapper();
        QVERIFY(thread && thread->isRunning() && audio && midi);
        window.reset();
        QVERIFY(!thread);
        QVERIFY(!audio);
        QVERIFY(!midi);
    }
};

ORVIX_TEST_MAIN(TestMainWindowStartup)
#include "tst_MainWindowStartup.moc"
