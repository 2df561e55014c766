/*
 * Fills a folder the user picks so that the program can run from it as a separate instance. run()
 * works in a fixed order: it refuses the program's own folders, saves and copies the settings,
 * carries the passwords over, copies the device cache, plug-in states, password file and, on
 * request, the library, and then edits the copied settings to match what arrived. Launchers come
 * last. A failed settings copy ends the run; later failed copies do not, and files already copied
 * stay.
 */
#include "InstanceDirectoryCreator.h"

#include "platform/OwnerOnlyFileCreation.h"
#include "settings/SettingsManager.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerOnlyDir = OwnerOnlyFile | QFileDevice::ExeOwner;

QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// QFile::copy gives the copy the source's mode only after it is in place, so a
// settings or password file could be readable by others for a moment; this
// copy is owner-only from its first byte.
bool copyOwnerOnly(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // The old file is removed because NewOnly refuses an existing one, and the owner-only mode
    // applies only to a file that open() creates.
    QFile::remove(destination);
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFile))
        return false;
    QByteArray chunk;
    // An empty chunk means the end or a read error; in.error() below tells the two apart. A copy
    // that broke off is removed, so a partial file is not taken for a whole one.
    while (!(chunk = in.read(1 << 20)).isEmpty()) {
        if (out.write(chunk) != chunk.size()) {
            out.remove();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError || !out.flush()) {
        out.remove();
        return false;
    }
    return true;
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write leaves
// no half launcher. The mode is set afterwards, on the finished file.
bool writeFile(const QString &path, const QByteArray &bytes, QFileDevice::Permissions perms)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    return QFile::setPermissions(path, perms);
}

} // namespace

// The path of the running program is taken here and later written into the launchers, so the new
// instance starts the same executable.
InstanceDirectoryCreator::InstanceDirectoryCreator(SettingsManager *store, Prompts prompts)
    : m_store(store)
    , m_prompts(std::move(prompts))
    , m_executablePath(QCoreApplication::applicationFilePath())
{ }

// run() reaches the user only through these functions, so a caller can pass others and run it
// without dialogs.
InstanceDirectoryCreator::Prompts InstanceDirectoryCreator::defaultPrompts()
{
    Prompts p;
    p.chooseFolder = [](QWidget *parent, const QString &title, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
    };
    p.confirm = [](QWidget *parent, const QString &title, const QString &text) {
        return QMessageBox::question(
                   parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };
    p.copyLibrary = [](QWidget *parent) {
        QMessageBox box(QMessageBox::Question, tr("Audio Player library"),
            tr("How should the new instance start its Audio Player library?"),
            QMessageBox::NoButton, parent);
        box.setInformativeText(
            tr("You can give the new instance a copy of your current library, or let it start "
               "with an empty one.\n\nIf you copy it, the new instance begins with all the "
               "tracks you have now, but from then on the two libraries are independent - "
               "adding, editing or removing tracks in one no longer affects the other.\n\n"
               "A copy uses the audio files where your current library keeps them, so making "
               "a copy does not duplicate your audio and does not use extra disk space. An empty "
               "library keeps the files it copies in the new instance's folder."));
        QPushButton *copy = box.addButton(tr("Copy current library"), QMessageBox::AcceptRole);
        box.addButton(tr("Start with empty library"), QMessageBox::RejectRole);
        box.setDefaultButton(copy);
        box.exec();
        // The buttons are custom ones, so the clicked button is compared instead of a standard
        // result code. Closing the box or pressing Escape counts as the empty library.
        return box.clickedButton() == copy;
    };
    p.message
        = [](QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text) {
              QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
              box.exec();
          };
    return p;
}

void InstanceDirectoryCreator::createInstanceDirectory(QWidget *parent)
{
    InstanceDirectoryCreator creator(SettingsManager::instance());
    creator.run(parent);
}

InstanceDirectoryCreator::Result InstanceDirectoryCreator::run(QWidget *parent)
{
    const QString title = tr("Create instance directory");
    const QString chosen = m_prompts.chooseFolder(
        parent, title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (chosen.isEmpty())
        return Result::Cancelled;
    const QString target = QFileInfo(chosen).absoluteFilePath();
    const QDir dir(target);

    const QString canonicalTarget = canonical(target);
    // An empty canonical path means the folder cannot be resolved; without the first test it would
    // equal a configuration folder that does not exist either. The default folder is compared too,
    // because the running program may be using another one.
    if (!canonicalTarget.isEmpty()
        && (canonicalTarget == canonical(m_store->getConfigDirectory())
            || canonicalTarget == canonical(m_store->getDefaultConfigDirectory()))) {
        m_prompts.message(parent, QMessageBox::Warning, title,
            tr("The chosen folder is ORVIX's own configuration folder. Pick a different "
               "(preferably empty) folder so the new instance has its own isolated files."));
        return Result::Refused;
    }

    const QString targetIni = dir.filePath(QStringLiteral("ORVIX.ini"));
    // The question comes before anything is written, so No leaves the folder untouched.
    if (QFileInfo::exists(targetIni)
        && !m_prompts.confirm(parent, title,
            tr("\"%1\" already contains a ORVIX.ini file.\n\nContinue and overwrite it with a "
               "copy of the current configuration?")
                .arg(QDir::toNativeSeparators(target))))
        return Result::NotOverwritten;

    // Saved first, because the copy below is made from the file and would otherwise miss changes
    // still in memory.
    if (m_store->saveToFile() != SettingsManager::SettingsOk)
        qWarning().noquote() << "Settings could not be saved before the copy; copying the file"
                                " as it is on disk";

    const QString settingsPath = m_store->getPath();
    if (QFileInfo::exists(settingsPath)) {
        if (!copyOwnerOnly(settingsPath, targetIni)) {
            m_prompts.message(parent, QMessageBox::Critical, title,
                tr("Failed to copy %1 to %2.")
                    .arg(QDir::toNativeSeparators(settingsPath),
                        QDir::toNativeSeparators(targetIni)));
            return Result::CopyFailed;
        }
    }

    // The copy's passwords are protected anew for the new folder: its own
    // entries in the desktop's secret store, or its own key file.
    if (QFileInfo::exists(targetIni)
        && !m_store->carrySecretsInto(targetIni, SettingsManager::SecretCopy::ForFolder))
        m_prompts.message(parent, QMessageBox::Warning, title,
            tr("Some passwords could not be copied to the new instance. Enter them again there."));

    copyFileIfExists(
        m_store->getAudioDeviceCachePath(), dir.filePath(QStringLiteral("audio_devices.cache")));

    if (!copyDirectoryRecursively(
            m_store->getVst3StatesDirectory(), dir.filePath(QStringLiteral("vst3_states"))))
        m_prompts.message(parent, QMessageBox::Warning, title,
            tr("Some VST3 plugin state files could not be copied."));

    // A silent failure here would start the new instance unprotected.
    const QString passwordPath = m_store->getPasswordFilePath();
    // True also when there is no password file, so the warning appears only when a file exists and
    // its copy failed.
    if (!copyFileIfExists(passwordPath, dir.filePath(QStringLiteral("ORVIX.pwd"))))
        m_prompts.message(parent, QMessageBox::Warning, title,
            tr("The settings password file %1 could not be copied. The new instance starts "
               "without password protection.")
                .arg(QDir::toNativeSeparators(passwordPath)));

    // These two decide the edits below: with the library copied, the track folder is named; with
    // library or show missing, the show keys are removed.
    bool libraryCopied = false;
    bool showCopied = false;
    const QString database
        = QDir(m_store->getTrackStoreDirectory()).filePath(QStringLiteral("orvix_library.db"));
    if (QFileInfo::exists(database) && m_prompts.copyLibrary(parent)) {
        libraryCopied
            = copyFileIfExists(database, dir.filePath(QStringLiteral("orvix_library.db")));
        // The write-ahead log holds what was committed since the last checkpoint.
        const QString log = database + QStringLiteral("-wal");
        // The database and its log belong together: when the log cannot be copied, the library
        // counts as not copied and its show is left out.
        if (libraryCopied && QFileInfo::exists(log))
            libraryCopied
                = copyFileIfExists(log, dir.filePath(QStringLiteral("orvix_library.db-wal")));
        if (libraryCopied) {
            const QString show = autosavedShowPath(m_store->getInstanceDirectory());
            showCopied = QFileInfo::exists(show)
                && copyFileIfExists(show, dir.filePath(QStringLiteral("autosave.orvixshow")));
        } else {
            m_prompts.message(parent, QMessageBox::Warning, title,
                tr("The Audio Player library database could not be copied. The new instance "
                   "will start with an empty library."));
        }
    }

    if (libraryCopied && QFileInfo::exists(targetIni)) {
        // The copy's tracks name files in this library's folder; without a folder
        // of its own choice the new instance would look for them in its own.
        const OwnerOnlyFileCreation ownerOnly;
        QSettings ini(targetIni, QSettings::IniFormat);
        if (ini.value(QStringLiteral("Player/trackStorePath")).toString().isEmpty())
            ini.setValue(QStringLiteral("Player/trackStorePath"), m_store->getTrackStorePath());
        // sync() writes the change now, so that status() can report a failure to write.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            qWarning().noquote() << "Could not name the library folder in" << targetIni;
    }
    // QSettings may put a new file in place when it writes, so the mode is set again after the
    // object is gone.
    if (libraryCopied && QFileInfo::exists(targetIni))
        QFile::setPermissions(targetIni, OwnerOnlyFile);

    // With the library but no autosaved show, or with neither, the keys go; they stay only when
    // both were copied.
    if (!(libraryCopied && showCopied) && QFileInfo::exists(targetIni)) {
        // The new instance must not reopen a show whose tracks it does not have.
        {
            // The toolkit's lock file and its temporary copy follow the umask.
            const OwnerOnlyFileCreation ownerOnly;
            QSettings ini(targetIni, QSettings::IniFormat);
            ini.remove(QStringLiteral("Player/currentShowPath"));
            ini.remove(QStringLiteral("Player/showDirty"));
            ini.sync();
            if (ini.status() != QSettings::NoError)
                qWarning().noquote() << "Could not remove the show keys from" << targetIni;
        }
        QFile::setPermissions(targetIni, OwnerOnlyFile);
    }

    if (!writeLaunchers(target)) {
        m_prompts.message(parent, QMessageBox::Warning, title,
            tr("The instance files were copied to:\n\n%1\n\nbut the launcher could not be "
               "written there. Start ORVIX with -d and this folder instead.")
                .arg(QDir::toNativeSeparators(target)));
        return Result::LauncherFailed;
    }

#ifdef Q_OS_WIN
    const QString launcherName = QLatin1String(BatchLauncherName);
#else
    const QString launcherName = QLatin1String(ShellLauncherName);
#endif
    m_prompts.message(parent, QMessageBox::Information, tr("Instance directory created"),
        tr("A new ORVIX instance was prepared in:\n\n%1\n\nDouble-click \"%2\" inside that "
           "folder to start ORVIX using the new instance.\n\nTip: you can keep the original "
           "ORVIX running at the same time - the new instance keeps its own configuration, logs "
           "and database in this folder.")
            .arg(QDir::toNativeSeparators(target), launcherName));
    return Result::Created;
}

// The batch file is written on every platform, the shell script everywhere but on Windows. Old
// launchers are removed first, so a link under that name is replaced and not followed.
bool InstanceDirectoryCreator::writeLaunchers(const QString &target) const
{
    const QDir dir(target);
    const QString bat = dir.filePath(QLatin1String(BatchLauncherName));
    QFile::remove(bat);
    bool ok = writeFile(bat, batchLauncher(m_executablePath), OwnerOnlyFile);
#ifndef Q_OS_WIN
    const QString sh = dir.filePath(QLatin1String(ShellLauncherName));
    QFile::remove(sh);
    // writeFile() stands before && ok, so the shell launcher is written even when the batch file
    // failed.
    ok = writeFile(sh, shellLauncher(m_executablePath), OwnerOnlyDir) && ok;
#endif
    return ok;
}

// A missing source is success: nothing had to be copied. A caller that must know whether the file
// existed tests for it first, as run() does for the show.
bool InstanceDirectoryCreator::copyFileIfExists(const QString &source, const QString &destination)
{
    if (!QFileInfo::exists(source))
        return true;
    return copyOwnerOnly(source, destination);
}

// Stops at the first entry that fails and leaves what was copied before it. A missing source
// counts as success and creates no folder.
bool InstanceDirectoryCreator::copyDirectoryRecursively(
    const QString &source, const QString &destination)
{
    const QDir from(source);
    if (!from.exists())
        return true;
    // The folder is owner-only before the first file goes into it.
    if (!QDir().mkpath(destination) || !QFile::setPermissions(destination, OwnerOnlyDir))
        return false;
    const QFileInfoList entries = from.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    const QDir to(destination);
    for (const QFileInfo &entry : entries) {
        const QString target = to.filePath(entry.fileName());
        // A link is not entered as a folder, so one that points back up the tree cannot make the
        // recursion endless.
        if (entry.isDir() && !entry.isSymLink()) {
            if (!copyDirectoryRecursively(entry.filePath(), target))
                return false;
        } else {
            if (!copyOwnerOnly(entry.filePath(), target))
                return false;
        }
    }
    return true;
}

QByteArray InstanceDirectoryCreator::batchLauncher(const QString &executablePath)
{
    const QByteArray rule = "REM " + QByteArray(67, '=');
    // Quoting the whole assignment keeps & ^ ' and blanks literal; a % must be
    // doubled, or cmd expands it even inside quotes.
    QString exe = QDir::toNativeSeparators(executablePath);
    // C:\100%\app.exe is written as C:\100%%\app.exe, and set stores a single % again.
    exe.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // start takes a first quoted argument as the window title, hence the empty one. %~dp0 ends in
    // a backslash, which would escape the closing quote; the dot after it prevents that and still
    // names the same folder, as in "C:\inst\.".
    const QList<QByteArray> lines {
        "@echo off",
        rule,
        "REM ORVIX instance launcher (Windows)",
        "REM",
        "REM Double-click this file to start ORVIX using the configuration in",
        "REM this folder. If you move ORVIX.exe, edit the path on the line",
        "REM below.",
        rule,
        "set \"ORVIX_EXE=" + exe.toUtf8() + "\"",
        "start \"\" \"%ORVIX_EXE%\" -d \"%~dp0.\"",
    };
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

QByteArray InstanceDirectoryCreator::shellLauncher(const QString &executablePath)
{
    // Single quotes keep every character literal; a quote itself ends them,
    // is written escaped and reopens them.
    QString exe = executablePath;
    // /opt/it's/app becomes '/opt/it'\''s/app', which the shell reads as the original path.
    exe.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    const QByteArray rule = "# " + QByteArray(67, '=');
    QByteArray out;
    out += "#!/bin/sh\n";
    out += rule + "\n";
    out += "# ORVIX instance launcher (Linux)\n";
    out += "#\n";
    out += "# Run this file to start ORVIX using the configuration in this folder.\n";
    out += "# If you move the ORVIX program, edit the path on the line below.\n";
    out += rule + "\n";
    out += "ORVIX_EXE='" + exe.toUtf8() + "'\n";
    // CDPATH is emptied because cd would otherwise search it and could print the folder it found
    // into here. The -- keeps a path beginning with a dash from being read as an option. A failed
    // cd ends the script before the program starts.
    out += "here=$(CDPATH= cd -- \"$(dirname -- \"$0\")\" && pwd) || exit 1\n";
    // exec replaces the shell, so the program takes over its process and its exit code reaches the
    // caller.
    out += "exec \"$ORVIX_EXE\" -d \"$here\"\n";
    return out;
}

// An empty directory means no instance folder is set; the show then lies in the per-user
// application data folder.
QString InstanceDirectoryCreator::autosavedShowPath(const QString &instanceDirectory)
{
    const QString folder = instanceDirectory.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        : instanceDirectory;
    return QDir(folder).filePath(QStringLiteral("autosave.orvixshow"));
}
