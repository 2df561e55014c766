/*
 * Edits the link server's port, password and on/off switch directly in orvixLinkSettings of the
 * settings store. load fills the controls from that record; each accepted edit writes it first and
 * then emits orvixLinkSettingsChangedSignal and settingsChanged, so a listener reading the store
 * finds the new value. The switch and password slots share one rule: the server is not enabled, or
 * kept enabled, with an empty password.
 */
#include "LinkSettingsPage.h"

#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "ui_LinkSettingsPage.h"

#include <QMessageBox>

LinkSettingsPage::LinkSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::LinkSettingsPage>())
{
    m_ui->setupUi(this);
}

LinkSettingsPage::~LinkSettingsPage() = default;

void LinkSettingsPage::load()
{
    Util::setCheckedQuietly(
        m_ui->orvixLinkEnableCheckBox, m_settings->orvixLinkSettings.serverEnabled);
    refreshOrvixLinkPort();
    Util::setTextQuietly(
        m_ui->orvixLinkPasswordLineEdit, m_settings->orvixLinkSettings.serverPassword);
}

// Separate from load so that the port can be shown again without overwriting a password being
// typed.
void LinkSettingsPage::refreshOrvixLinkPort()
{
    Util::setValueQuietly(m_ui->orvixLinkPortSpinBox, m_settings->orvixLinkSettings.listenPort);
}

void LinkSettingsPage::on_orvixLinkPortSpinBox_valueChanged(int value)
{
    m_settings->orvixLinkSettings.listenPort = value;
    emit orvixLinkSettingsChangedSignal();
    emit settingsChanged();
}

void LinkSettingsPage::on_orvixLinkEnableCheckBox_stateChanged(int state)
{
    SettingsManager::OrvixLinkSettings &link = m_settings->orvixLinkSettings;
    // Only switching on is checked. The text is read from the field and trimmed, so a password of
    // blanks alone counts as none.
    if (state == Qt::Checked && m_ui->orvixLinkPasswordLineEdit->text().trimmed().isEmpty()) {
        // A link server without a password would take any sender.
        QMessageBox::critical(
            this, tr("Error"), tr("A password is required to enable the ORVIX Link server."));
        Util::setCheckedQuietly(m_ui->orvixLinkEnableCheckBox, false);
        return;
    }
    link.serverEnabled = state == Qt::Checked;
    emit orvixLinkSettingsChangedSignal();
    emit settingsChanged();
}

void LinkSettingsPage::on_orvixLinkPasswordLineEdit_editingFinished()
{
    SettingsManager::OrvixLinkSettings &link = m_settings->orvixLinkSettings;
    const QString password = m_ui->orvixLinkPasswordLineEdit->text().trimmed();
    // An empty password is refused only while the server is enabled; with the server off it is
    // stored, and the switch then refuses to go on.
    if (link.serverEnabled && password.isEmpty()) {
        QMessageBox::critical(
            this, tr("Error"), tr("A password is required to enable the ORVIX Link server."));
        Util::setTextQuietly(m_ui->orvixLinkPasswordLineEdit, link.serverPassword);
        return;
    }
    Util::setTextQuietly(m_ui->orvixLinkPasswordLineEdit, password);
    link.serverPassword = password;
    emit orvixLinkSettingsChangedSignal();
    emit settingsChanged();
}

void LinkSettingsPage::on_orvixLinkShowHidePasswordButton_clicked()
{
    // Holds the state before the click, so the button ends up naming what the next click does.
    const bool hidden = m_ui->orvixLinkPasswordLineEdit->echoMode() == QLineEdit::Password;
    m_ui->orvixLinkPasswordLineEdit->setEchoMode(hidden ? QLineEdit::Normal : QLineEdit::Password);
    m_ui->orvixLinkShowHidePasswordButton->setText(hidden ? tr("Hide") : tr("Show"));
    m_ui->orvixLinkShowHidePasswordButton->setAccessibleName(
        hidden ? tr("Hide password") : tr("Show password"));
}
