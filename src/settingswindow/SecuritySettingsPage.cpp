/*
 * Edits the certificate options and the password protection of the program's windows, two groups
 * that are stored in different ways. Certificate edits go directly into
 * m_settings->securitySettings and are announced with securitySettingsChangedSignal. Protection
 * flags pass through protectStateChanged(), which may ask for the password, saves at once and puts
 * the box back if either step fails. refreshPasswordStatus() brings labels, buttons and protection
 * boxes in line with the stored state, and runs on load and after password changes.
 */
#include "SecuritySettingsPage.h"

#include "SettingsPageTools.h"
#include "foundation/Util.h"
#include "settings/PasswordDialog.h"
#include "ui_SecuritySettingsPage.h"

#include <QCheckBox>
#include <QMessageBox>

SecuritySettingsPage::SecuritySettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::SecuritySettingsPage>())
{
    m_ui->setupUi(this);
    // Ties a check box to one bool of the security settings. The pointer to member is captured by
    // value because the connection outlives this constructor.
    const auto allowance = [this](QCheckBox *box, bool SettingsManager::SecuritySettings::*field) {
        connect(box, &QCheckBox::stateChanged, this, [this, field](int state) {
            m_settings->securitySettings.*field = state == Qt::Checked;
            emit securitySettingsChangedSignal();
        });
    };
    allowance(
        m_ui->ignoreAllSSLErrorsCheckBox, &SettingsManager::SecuritySettings::ignoreAllSSLErrors);
    allowance(m_ui->allowHostNameMismatchCheckBox,
        &SettingsManager::SecuritySettings::allowHostnameMismatch);
    allowance(m_ui->allowSelfSignedCertsCheckBox,
        &SettingsManager::SecuritySettings::allowSelfSignedCertificates);
    allowance(m_ui->allowExpiredCertsCheckBox,
        &SettingsManager::SecuritySettings::allowExpiredCertificates);

    const auto protect = protectBoxes();
    for (const auto &entry : protect) {
        // Box and kind are copied out of the entry because the lambda keeps them after the local
        // list is gone. The box is passed along so that a refused change can be undone on it.
        QCheckBox *box = entry.first;
        const SettingsManager::ProtectedWindow kind = entry.second;
        connect(box, &QCheckBox::stateChanged, this, [this, box, kind](int state) {
            protectStateChanged(box, kind, Qt::CheckState(state));
        });
    }
}

SecuritySettingsPage::~SecuritySettingsPage() = default;

// The one table that pairs each protection box with its window, used both to connect the boxes and
// to refresh them. A new protected window needs its row here, or its box would be neither saved
// nor updated. Valid only after setupUi(), which creates the boxes.
QList<QPair<QCheckBox *, SettingsManager::ProtectedWindow>>
SecuritySettingsPage::protectBoxes() const
{
    return {
        { m_ui->protectSettingsCheckBox, SettingsManager::ProtectSettings },
        { m_ui->protectStationManagerCheckBox, SettingsManager::ProtectStations },
        { m_ui->protectServerManagerCheckBox, SettingsManager::ProtectServerManager },
        { m_ui->protectEncoderManagerCheckBox, SettingsManager::ProtectEncoderManager },
        { m_ui->protectSchedulerCheckBox, SettingsManager::ProtectScheduler },
        { m_ui->protectEffectsCheckBox, SettingsManager::ProtectEffects },
        { m_ui->protectMixerCheckBox, SettingsManager::ProtectMixer },
    };
}

void SecuritySettingsPage::load()
{
    const SettingsManager::SecuritySettings &security = m_settings->securitySettings;
    Util::setTextQuietly(m_ui->certificateFileLineEdit, Util::toDisplayPath(security.caCertFile));
    Util::setTextQuietly(
        m_ui->certificateFolderLineEdit, Util::toDisplayPath(security.caCertFolder));
    Util::setCheckedQuietly(m_ui->ignoreAllSSLErrorsCheckBox, security.ignoreAllSSLErrors);
    Util::setCheckedQuietly(m_ui->allowHostNameMismatchCheckBox, security.allowHostnameMismatch);
    Util::setCheckedQuietly(
        m_ui->allowSelfSignedCertsCheckBox, security.allowSelfSignedCertificates);
    Util::setCheckedQuietly(m_ui->allowExpiredCertsCheckBox, security.allowExpiredCertificates);
    // Also fills the protection boxes, which is why they are not set above.
    refreshPasswordStatus();
}

// Without a password the protection boxes are greyed out but still show their stored flags, so a
// flag that is set stays visible.
void SecuritySettingsPage::refreshPasswordStatus()
{
    const bool hasPassword = m_settings->hasPassword();
    m_ui->passwordStatusLabel->setText(
        hasPassword ? tr("Password is set.") : tr("No password set."));
    m_ui->setPasswordButton->setText(hasPassword ? tr("Change Password") : tr("Set Password"));
    m_ui->removePasswordButton->setEnabled(hasPassword);
    m_ui->protectionScopeLabel->setEnabled(hasPassword);
    const auto protect = protectBoxes();
    for (const auto &entry : protect) {
        entry.first->setEnabled(hasPassword);
        // Set quietly because a normal change would enter protectStateChanged() and save the flags
        // again for a value that was just read.
        Util::setCheckedQuietly(entry.first, m_settings->protectionFlag(entry.second));
    }
}

void SecuritySettingsPage::protectStateChanged(
    QCheckBox *box, SettingsManager::ProtectedWindow kind, Qt::CheckState state)
{
    // Read before anything is changed, since it decides whether a password is needed and is the
    // value to return to. With old true and the box unticked, a failed check ticks the box again
    // and writes nothing. With old false, ticking the box needs no password.
    const bool old = m_settings->protectionFlag(kind);
    // Lifting a protection is as strong as opening the window it guards:
    // only the holder of the password may do it.
    if (old && state != Qt::Checked && !PasswordDialog::verifyCurrentPassword(this)) {
        Util::setCheckedQuietly(box, old);
        return;
    }
    // The flag has to be in the settings before saving, because saveProtectionFlags() takes no
    // arguments and works from what is held there.
    m_settings->setProtectionFlag(kind, state == Qt::Checked);
    if (m_settings->saveProtectionFlags())
        return;
    // Not written: what the box shows must stay what the file says.
    m_settings->setProtectionFlag(kind, old);
    Util::setCheckedQuietly(box, old);
}

void SecuritySettingsPage::on_setPasswordButton_clicked()
{
    // Checked first so that nobody is asked for a password that could not be stored.
    if (!m_settings->isPasswordFileWritable())
        return;
    const QString password = PasswordDialog::askForNewPassword(this, m_settings->hasPassword());
    // An empty result leaves the present password and the page as they are.
    if (password.isEmpty())
        return;
    if (!m_settings->setPassword(password)) {
        // Not stored: nothing is protected, and the page must not say it is.
        refreshPasswordStatus();
        return;
    }
    // Done only once the new password is stored; a failed attempt leaves the unlock state alone.
    PasswordDialog::resetUnlock();
    refreshPasswordStatus();
}

// Removal needs a writable file and then the current password, in that order. Page and unlock
// state change only if the removal succeeds; otherwise the message names the file so that it can
// be removed by hand.
void SecuritySettingsPage::on_removePasswordButton_clicked()
{
    if (!m_settings->isPasswordFileWritable())
        return;
    if (!PasswordDialog::verifyCurrentPassword(this))
        return;
    if (m_settings->removePassword()) {
        PasswordDialog::resetUnlock();
        refreshPasswordStatus();
        return;
    }
    QMessageBox::warning(this, tr("Error"),
        tr("The password file could not be removed.\nIt may be read-only or write-protected.\n"
           "Please ask your system administrator to remove the file:\n%1")
            .arg(Util::toDisplayPath(m_settings->getPasswordFilePath())));
}

void SecuritySettingsPage::on_certificateFileButton_clicked()
{
    // The first argument selects the kind of dialog: false for a file, true for a folder.
    const QString path = m_tools->pathChooser(false, tr("Open Certificate File"));
    if (path.isEmpty())
        return;
    Util::setTextQuietly(m_ui->certificateFileLineEdit, Util::toDisplayPath(path));
    m_settings->securitySettings.caCertFile = path;
    emit securitySettingsChangedSignal();
}

void SecuritySettingsPage::on_certificateFolderButton_clicked()
{
    const QString chosen = m_tools->pathChooser(true, tr("Open Certificate Folder"));
    if (chosen.isEmpty())
        return;
    // The stored folder ends in a slash, the same form the edit field handler produces.
    const QString folder = chosen + QLatin1Char('/');
    Util::setTextQuietly(m_ui->certificateFolderLineEdit, Util::toDisplayPath(folder));
    m_settings->securitySettings.caCertFolder = folder;
    emit securitySettingsChangedSignal();
}

// Converts the typed text back from its display form before storing it. Emptying the field clears
// the certificate file.
void SecuritySettingsPage::on_certificateFileLineEdit_editingFinished()
{
    m_settings->securitySettings.caCertFile
        = Util::fromDisplayPath(m_ui->certificateFileLineEdit->text());
    emit securitySettingsChangedSignal();
}

void SecuritySettingsPage::on_certificateFolderLineEdit_editingFinished()
{
    QString folder = Util::toForwardSlashes(m_ui->certificateFolderLineEdit->text());
    // "/etc/certs" becomes "/etc/certs/", while an empty field stays empty, since a lone slash
    // would mean the root folder.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_settings->securitySettings.caCertFolder = folder;
    // Written back so that the field shows the folder as stored, including an added slash.
    Util::setTextQuietly(m_ui->certificateFolderLineEdit, Util::toDisplayPath(folder));
    emit securitySettingsChangedSignal();
}
