#include "TestGuard.h"
#include "foundation/FileLogger.h"
#include "mainwindow/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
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

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Command line config path contained invisible formatting "
                                                "characters and was sanitized from .*a\\.ini to a\\.ini$"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Command line instance directory contained invisible "
                                                "formatting characters and was sanitized from .* to .*/inst$"));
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
        QVERIFY(log.readAll().contains("| Warning  | TestMainWindowStartup::warnsAboutCleanedPathsAndSetsUpTheLog "
                                       "| written to the instance log"));
    }
};

ORVIX_TEST_MAIN(TestMainWindowStartup)
#include "tst_MainWindowStartup.moc"
