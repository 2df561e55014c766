#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;
class SettingsManager;
struct CommandLineArgs;

// The first steps of a start, before any service exists: the log file and its
// first lines, the settings file (a new one when asked), the library folder
// and its database. Warnings wait for the event loop; the library question
// asks at once. GUI thread; owned by the main window, which runs the steps in
// its start-up order.
class StartupSequence
{
    Q_DECLARE_TR_FUNCTIONS(StartupSequence)

public:
    // args is the window's own copy: the Shift key question may set newConfig.
    StartupSequence(QWidget *dialogParent, SettingsManager *settings, CommandLineArgs &args,
        const QString &version);

    // The folder of the log file: "logs" in the instance directory, else
    // "logs" beside the per-user application-local data folder. Empty when
    // that folder cannot be resolved.
    static QString logFolder(const QString &instanceDirectory);
    // Start-up seams: whether Shift is held, and how the library dialog's
    // "Close ORVIX" ends the process. Set before the window is built.
    static void setShiftKeyProbe(std::function<bool()> probe);
    static void setImmediateExit(std::function<void(int)> exit);
    // Ends the process at once, through the seam.
    static void exitNow(int code);

    void openLogFile();
    void logStartLines();
    void warnAboutCleanedPaths();
    void loadSettings();
    void checkLibraryFolder();
    void migrateLibraryDatabase();
    void setupLibraryPaths();

    // The log file openLogFile set up; empty when there is none.
    QString logFilePath() const { return m_logFilePath; }

private:
    QWidget *m_dialogParent;
    SettingsManager *m_settings;
    CommandLineArgs &m_args;
    QString m_version;
    QString m_logFilePath;
};
