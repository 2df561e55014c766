#pragma once

#include "foundation/CommandLineArgs.h"
#include "foundation/LastError.h"

#include <QMainWindow>

// The program's main window: creates, owns and wires every long-lived
// component. GUI thread; created once by the entry function.
class MainWindow : public QMainWindow, public LastError
{
    Q_OBJECT

public:
    explicit MainWindow(const CommandLineArgs &args, QWidget *parent = nullptr);
    ~MainWindow() override;

    const CommandLineArgs &commandLineArgs() const { return m_args; }
    // The log file set up at construction; empty when there is none.
    QString logFilePath() const { return m_logFilePath; }

    // The folder of the log file: "logs" in the instance directory, else
    // "logs" beside the per-user application-local data folder. Empty when
    // that folder cannot be resolved.
    static QString logFolder(const QString &instanceDirectory);

    // File menu: prepare an isolated instance directory from this configuration.
    void createInstanceDirectory();

private:
    void warnAboutCleanedPaths();
    void setupLogFile();
    void setupSettings();

    CommandLineArgs m_args;
    QString m_logFilePath;
};
