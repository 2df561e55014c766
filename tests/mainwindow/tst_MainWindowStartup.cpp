#include "TestGuard.h"
#include "foundation/FileLogger.h"
#include "mainwindow/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The main window's first steps: cleaned-path warnings, then the log file.
// The log writer is process-wide, so one window per test executable.
class TestMainWindowStartup : public QObject
{
    Q_OBJECT

private slots:
    void logFolderChoice()
    {
        QCOMPARE(MainWindow::logFolder("/srv/inst"), QString("/srv/inst/logs"));
        const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QCOMPARE(MainWindow::logFolder(QString()), QDir::cleanPath(local + "/../logs"));
        QVERIFY(MainWindow::logFolder(QString()).startsWith(TestGuard::homeDir()));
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

        MainWindow window(args);
        QCOMPARE(window.commandLineArgs().instanceDirectory, args.instanceDirectory);
        QCOMPARE(window.logFilePath(), args.instanceDirectory + "/logs/ORVIX.log");
        QVERIFY(FileLogger::isInitialised());
        const QFile::Permissions others = QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther;
        QCOMPARE(QFile::permissions(window.logFilePath()) & others, QFile::Permissions());
        QCOMPARE(QFile::permissions(args.instanceDirectory + "/logs") & others, QFile::Permissions());
        qWarning("written to the instance log");
        QFile log(window.logFilePath());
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
    }
};

ORVIX_TEST_MAIN(TestMainWindowStartup)
#include "tst_MainWindowStartup.moc"
