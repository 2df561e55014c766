#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;
class SettingsManager;

// Prepares an instance directory from the running program: copies the
// settings file and its side files into a folder the user picks, optionally
// the player's library and autosaved show, and writes launchers that start
// the program with -d on that folder. GUI thread; a short-lived stack object
// of the File-menu action, the store is the caller's (normally the singleton).
class InstanceDirectoryCreator
{
    Q_DECLARE_TR_FUNCTIONS(InstanceDirectoryCreator)

public:
    // What the action asks of the user. The program shows dialogs; tests answer.
    struct Prompts
    {
        std::function<QString(QWidget *parent, const QString &title, const QString &startDir)>
            chooseFolder;
        // Yes/No, default No.
        std::function<bool(QWidget *parent, const QString &title, const QString &text)> confirm;
        // True for "Copy current library".
        std::function<bool(QWidget *parent)> copyLibrary;
        std::function<void(
            QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)>
            message;
    };

    enum class Result {
        Cancelled, // no folder chosen
        Refused, // the program's own settings folder
        NotOverwritten, // the user kept an existing ORVIX.ini
        CopyFailed, // the settings file could not be copied
        LauncherFailed, // everything copied, but a launcher could not be written
        Created,
    };

    static constexpr const char *BatchLauncherName = "Launch ORVIX instance.bat";
    static constexpr const char *ShellLauncherName = "Launch ORVIX instance.sh";

    explicit InstanceDirectoryCreator(SettingsManager *store, Prompts prompts = defaultPrompts());

    static Prompts defaultPrompts();
    // The File-menu action: the settings singleton, the real dialogs.
    static void createInstanceDirectory(QWidget *parent);

    // The program the launchers start; the running executable unless set.
    void setExecutablePath(const QString &path) { m_executablePath = path; }
    Result run(QWidget *parent);

    // True when the source does not exist; the copy is owner-only.
    static bool copyFileIfExists(const QString &source, const QString &destination);
    static bool copyDirectoryRecursively(const QString &source, const QString &destination);

    // The launcher texts for that executable path.
    static QByteArray batchLauncher(const QString &executablePath);
    static QByteArray shellLauncher(const QString &executablePath);

    // Where the player keeps its autosaved show: the instance directory, or the
    // per-user application data folder without one.
    static QString autosavedShowPath(const QString &instanceDirectory);

private:
    bool writeLaunchers(const QString &target) const;

    SettingsManager *m_store;
    Prompts m_prompts;
    QString m_executablePath;
};
