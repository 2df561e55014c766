/*
 * Copies the settings in use to a file the user picks, and replaces them with such a file.
 * exportConfigFile asks and checks, then writeExport prepares the bytes in a scratch folder, with
 * passwords revealed or masked, and writes the target. importConfigFile checks the file, asks,
 * blocks saving and makes a backup, then replaceSettingsFile swaps the file and the relaunch hook
 * ends the run. Both directions work on the file on disk, so the settings in memory are saved
 * first. The masking placeholder links them: export writes it, import looks for it.
 */
#include "ConfigTransfer.h"

#include "foundation/UrlUserInfo.h"
#include "foundation/Util.h"
#include "platform/OwnerOnlyFileCreation.h"
#include "settings/PasswordDialog.h"
#include "settings/SecretStore.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRecordFields.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The settings keys an imported file may not bring along: a pairing code is
// used without asking at the next start (and a sign-up password with it).
const QStringList &keysDroppedOnImport()
{
    // Full keys with their group, in the form QSettings::contains and remove take them. The list
    // is built on the first call and shared by later ones.
    static const QStringList keys = {QStringLiteral("WebRemoteSettings/cloudPairingCode"),
                                     QStringLiteral("WebRemoteSettings/cloudSignupPassword")};
    return keys;
}

} // namespace

// The hooks are called without a test in importConfigFile: streamingOrRecording while the question
// is put together, relaunch as the last step.
ConfigTransfer::ConfigTransfer(QWidget *dialogParent, SettingsManager *settings, Hooks hooks)
    : m_dialogParent(dialogParent)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
{
}

bool ConfigTransfer::isPasswordKey(const QString &key)
{
    if (SettingsRecordFields::isSecretKey(key))
        return true;
    // Keys the store does not know (a file of another version): by their name.
    const QString last = key.section(QLatin1Char('/'), -1);
    // Judges the part after the last slash, so a group name containing "password" does not count.
    // The first test ignores case and matches anywhere in the name, as in "adminPassword"; the
    // other two need the exact name.
    return last.contains(QLatin1String("password"), Qt::CaseInsensitive)
           || last == QLatin1String("bearerToken") || last == QLatin1String("rtmpStreamKey");
}

// An empty result means that nothing was chosen, and both callers then stop without a message. A
// chooser that has been set replaces both file dialogs; the proposed name reaches a dialog only
// when saving.
QString ConfigTransfer::choosePath(bool save, const QString &caption, const QString &proposedName,
                               const QString &filter)
{
    if (m_pathChooser)
        return m_pathChooser(save, caption, proposedName, filter);
    return save ? QFileDialog::getSaveFileName(m_dialogParent, caption, proposedName, filter)
                : QFileDialog::getOpenFileName(m_dialogParent, caption, QString(), filter);
}

// Reads the file on disk and not the settings in memory, so the caller has to save first. The
// result tells which message fits: ExportMaskingFailed for a failure while passwords are being
// masked, ExportCopyFailed for the other failures.
int ConfigTransfer::writeExport(const QString &target, bool withPasswords)
{
    QFile source(m_settings->getPath());
    if (!source.open(QIODevice::ReadOnly))
        return ExportCopyFailed;
    QByteArray content = source.readAll();
    source.close();

    if (withPasswords) {
        // The settings file holds its secrets protected for this machine
        // only: the export carries the values themselves, written through an
        // owner-only scratch copy.
        const OwnerOnlyFileCreation ownerOnly;
        // The folder and the copy with clear passwords are removed when this branch is left, also
        // by an early return. The content is back in memory by then.
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return ExportCopyFailed;
        const QString copyPath = scratch.filePath(QStringLiteral("export.ini"));
        {
            // The block closes the file, which flushes its buffer, before the next step opens the
            // copy by its path.
            QFile copy(copyPath);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || copy.write(content) != content.size())
                return ExportCopyFailed;
        }
        // A false return does not stop the export: the copy is used as it then stands.
        if (!m_settings->carrySecretsInto(copyPath, SettingsManager::SecretCopy::Clear))
            qWarning().noquote() << "Export: a password could not be read and is exported in its protected form";
        QFile revealed(copyPath);
        if (!revealed.open(QIODevice::ReadOnly))
            return ExportCopyFailed;
        content = revealed.readAll();
    } else {
        // The masking runs on a copy in an owner-only scratch folder, so no
        // copy with secrets ever sits at the target.
        const OwnerOnlyFileCreation ownerOnly;
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return ExportMaskingFailed;
        const QString copyPath = scratch.filePath(QStringLiteral("export.ini"));
        {
            QFile copy(copyPath);
            if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || copy.write(content) != content.size())
                return ExportMaskingFailed;
        }
        {
            QSettings ini(copyPath, QSettings::IniFormat);
            // allKeys returns a list of its own, so values can be rewritten during the loop.
            for (const QString &key : ini.allKeys()) {
                const QString value = ini.value(key).toString();
                // Comes before the password test, so a key that both tests accept keeps its
                // address and loses just the user-info. Such a key without user-info is left as it
                // is.
                if (SettingsRecordFields::isUserInfoSecretKey(key)) {
                    // Only the user-info: the address itself stays.
                    const UrlUserInfo::Parts url = SecretStore::splitStoredUrl(value);
                    if (url.hasUserInfo)
                        ini.setValue(key, UrlUserInfo::join(url.head,
                                              QLatin1String(kMaskedPasswordPlaceholder), url.tail));
                } else if (isPasswordKey(key) && !value.isEmpty()) {
                    // An empty password stays empty; otherwise the import would take it for a
                    // masked one and the user would be told to update a password that was not set.
                    ini.setValue(key, QLatin1String(kMaskedPasswordPlaceholder));
                }
            }
            // QSettings may delay its writing. Syncing here brings the masked values to disk
            // before the copy is read back, and makes a write error show up in status().
            ini.sync();
            if (ini.status() != QSettings::NoError)
                return ExportMaskingFailed;
        }
        QFile masked(copyPath);
        if (!masked.open(QIODevice::ReadOnly))
            return ExportMaskingFailed;
        content = masked.readAll();
    }

    const OwnerOnlyFileCreation ownerOnly;
    // QSaveFile collects the content in a temporary file and puts it in the target's place in
    // commit, so a return before that leaves the target untouched.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return ExportCopyFailed;
    // Set before the first write, so that content which may hold clear passwords goes into a file
    // already narrowed to its owner.
    out.setPermissions(kOwnerOnly);
    if (out.write(content) != content.size())
        return ExportCopyFailed;
    return out.commit() ? ExportOk : ExportCopyFailed;
}

void ConfigTransfer::exportConfigFile()
{
    const QString without = tr("Export without passwords");
    const QString with = tr("Export with passwords");
    const QString cancel = tr("Cancel");
    QString choice;
    Util::multiButtonMessageBox(tr("Export"),
                                tr("Please select if you want to export the config file with or "
                                   "without passwords."),
                                {without, with, cancel},
                                [&choice](const QString &clicked) { choice = clicked; }, nullptr);
    // The buttons are told apart by their translated texts, the same strings that were passed in,
    // so the comparison holds in any language. No click leaves the choice empty, which counts as
    // Cancel.
    if (choice.isEmpty() || choice == cancel)
        return;
    const QString target = choosePath(true, tr("Export Config"), QStringLiteral("ORVIX.ini"),
                                      tr("Config files") + QStringLiteral("(*.ini)"));
    if (target.isEmpty())
        return;
    const QString settingsPath = m_settings->getPath();
    // The absolute paths are compared first, which works for files that do not exist. The
    // canonical paths then catch a link to the settings file; they are empty for a missing file,
    // so without the exists test two missing files would count as the same one.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(settingsPath).absoluteFilePath()
        || (QFileInfo::exists(target)
            && QFileInfo(target).canonicalFilePath() == QFileInfo(settingsPath).canonicalFilePath())) {
        // Replacing the file in use by its masked copy would lose the secrets.
        QMessageBox::warning(m_dialogParent, tr("Export"),
                             tr("The selected file is the config file ORVIX is currently using."));
        return;
    }
    // writeExport copies the file from disk, so changes still in memory have to be written to it
    // first.
    m_settings->saveToFile();
    const int result = writeExport(target, choice == with);
    if (result != ExportOk) {
        // The target is replaced only on success: an earlier file there stays.
        QMessageBox::critical(m_dialogParent, tr("Error"),
                              result == ExportMaskingFailed
                                  ? tr("Failed to remove passwords from the exported config file. "
                                       "Please check permissions.")
                                  : tr("Failed to export config file. Please check permissions."));
        return;
    }
    QMessageBox::information(m_dialogParent, tr("Success"),
                             tr("Config file exported successfully to %1.").arg(Util::toDisplayPath(target)));
    qDebug().noquote() << "Config file exported successfully to" << target;
}

// Any false return leaves the file at settingsPath as it was, since it is replaced by the commit
// at the end. The caller relies on this when it allows saving again after a failure.
bool ConfigTransfer::replaceSettingsFile(const QString &source, const QString &settingsPath)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = in.readAll();
    in.close();

    const OwnerOnlyFileCreation ownerOnly;
    {
        // The one change to the imported file: the keys that would act on
        // their own at the next start are left out.
        QTemporaryDir scratch;
        if (!scratch.isValid())
            return false;
        const QString copyPath = scratch.filePath(QStringLiteral("import.ini"));
        QFile copy(copyPath);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly) || copy.write(content) != content.size())
            return false;
        // Closed so that the bytes are on disk when QSettings reads the copy by its path. The same
        // object is opened again below to read the result.
        copy.close();
        QSettings ini(copyPath, QSettings::IniFormat);
        // Stays false when neither key is present. The bytes read from the source are then written
        // unchanged, not in the form QSettings would give them.
        bool dropped = false;
        for (const QString &key : keysDroppedOnImport()) {
            if (ini.contains(key)) {
                ini.remove(key);
                dropped = true;
            }
        }
        if (dropped) {
            // The removals have to reach the disk before the copy is read back, or the dropped
            // keys would still be in the content.
            ini.sync();
            if (ini.status() != QSettings::NoError || !copy.open(QIODevice::ReadOnly))
                return false;
            content = copy.readAll();
            qInfo() << "Import: the web remote pairing code and sign-up password were left out";
        }
    }

    QSaveFile out(settingsPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(kOwnerOnly);
    if (out.write(content) != content.size())
        return false;
    return out.commit();
}

// Nothing is written until the user confirms the question; up to there each return leaves settings
// and files as they were. After that the order is save, block saving, back up, replace, relaunch.
void ConfigTransfer::importConfigFile()
{
    if (!PasswordDialog::checkPassword(m_dialogParent))
        return;
    const QString chosen = choosePath(false, tr("Import Config"), QString(),
                                      tr("Config files") + QStringLiteral("(*.ini)"));
    if (chosen.isEmpty())
        return;
    const QString settingsPath = m_settings->getPath();
    const QString chosenCanonical = QFileInfo(chosen).canonicalFilePath();
    // A missing file has an empty canonical path. It passes here and is refused by the isFile test
    // below.
    if (!chosenCanonical.isEmpty() && chosenCanonical == QFileInfo(settingsPath).canonicalFilePath()) {
        QMessageBox::warning(m_dialogParent, tr("Import"),
                             tr("The selected file is the config file ORVIX is currently using."));
        return;
    }

    int version = 0;
    bool masked = false;
    {
        QSettings ini(chosen, QSettings::IniFormat);
        // QSettings reports no error for a path that does not exist, hence the separate isFile
        // test. The settingsVersion key is what marks a file as one of this program's.
        if (!QFileInfo(chosen).isFile() || ini.status() != QSettings::NoError
            || !ini.contains(QStringLiteral("settingsVersion"))) {
            QMessageBox::critical(m_dialogParent, tr("Error"), tr("%1 is not a valid ORVIX config file.").arg(chosen));
            return;
        }
        // Text that is not a whole number gives 0, which adds no note about a newer version.
        version = ini.value(QStringLiteral("settingsVersion")).toString().toInt();
        for (const QString &key : ini.allKeys()) {
            const QString value = ini.value(key).toString();
            // The placeholder counts under any key, the stars only under a password key, since
            // another setting could hold the same text. In an address the placeholder stands in
            // the user-info part, so the value has to be split first. One hit is enough: the flag
            // just adds a note to the question.
            if (value == QLatin1String(kMaskedPasswordPlaceholder)
                || (value == QLatin1String(kMaskedPasswordStars) && isPasswordKey(key))
                || (SettingsRecordFields::isUserInfoSecretKey(key)
                    && UrlUserInfo::split(value).userInfo == QLatin1String(kMaskedPasswordPlaceholder))) {
                masked = true;
                break;
            }
        }
    }

    // The directory is joined without a separator, so it has to end with one. The name is fixed
    // before the question, so the path shown is the path used.
    const QString backupPath = m_settings->getConfigDirectory()
                               + QStringLiteral("ORVIX_backup_%1.ini")
                                     .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")));
    QString text = tr("The current configuration will be replaced with:\n%1\n\nA backup of the current "
                      "configuration will be saved to:\n%2\n\nORVIX will relaunch to apply the imported "
                      "configuration.")
                       .arg(chosen, backupPath);
    // Version 9 adds no note, 10 and above do. The import is offered either way.
    if (version >= 10)
        text += QStringLiteral("\n\n") + tr("The file was created by a newer ORVIX version. Settings this "
                                            "version does not know about will be ignored.");
    if (masked)
        text += QStringLiteral("\n\n") + tr("The file was exported without passwords. Passwords are imported "
                                            "as \"%1\" and need to be updated after the import.")
                                             .arg(QLatin1String(kMaskedPasswordPlaceholder));
    if (m_hooks.streamingOrRecording())
        text += QStringLiteral("\n\n") + tr("Streaming and recording will be stopped.");

    QMessageBox box(QMessageBox::Question, tr("Import"), text, QMessageBox::NoButton, m_dialogParent);
    QPushButton *importButton = box.addButton(tr("Import and relaunch"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    // Cancel is the default button, so Enter does not start the import. Closing the box also ends
    // here.
    if (box.clickedButton() != importButton)
        return;

    // Saved first, so the backup holds the current state. Saving is then blocked, because a later
    // save from memory would overwrite the imported file.
    m_settings->saveToFile();
    m_settings->setSavingBlocked(true);
    bool backedUp = false;
    {
        const OwnerOnlyFileCreation ownerOnly;
        // QFile::copy does not overwrite, so an existing file of that name makes the backup fail.
        // A backup whose permissions cannot be set counts as failed too.
        backedUp = QFile::copy(settingsPath, backupPath)
                   && QFile::setPermissions(backupPath, kOwnerOnly);
    }
    if (!backedUp) {
        // The program goes on running with its old settings, so it must be able to save them
        // again. The same holds for the failure below.
        m_settings->setSavingBlocked(false);
        QMessageBox::critical(m_dialogParent, tr("Error"),
                              tr("Failed to create a backup of the current config file at %1. Please "
                                 "check permissions.")
                                  .arg(backupPath));
        return;
    }
    if (!replaceSettingsFile(chosen, settingsPath)) {
        m_settings->setSavingBlocked(false);
        QMessageBox::critical(m_dialogParent, tr("Error"),
                              tr("Failed to replace the config file at %1. Please check permissions.")
                                  .arg(settingsPath));
        return;
    }
    qInfo().noquote() << "Imported config file" << chosen << "to" << settingsPath << "- backup saved to"
                      << backupPath;
    // Saving is still blocked here, so the imported file stays as written for the next start to
    // read.
    m_hooks.relaunch();
}
