/*
 * Shows the remote access mode and port and writes edits straight back to the network control
 * settings. Both kinds of edit end in the same signal, which carries no values, so receivers read
 * mode and port from the settings.
 */
#include "NetworkControlSettingsPage.h"

#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "ui_NetworkControlSettingsPage.h"

#include <QMessageBox>

NetworkControlSettingsPage::NetworkControlSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::NetworkControlSettingsPage>())
{
    m_ui->setupUi(this);
}

NetworkControlSettingsPage::~NetworkControlSettingsPage() = default;

void NetworkControlSettingsPage::load()
{
    // The second text is the stored value and stays untranslated, so a saved mode still matches
    // after a language change.
    Util::addItemQuietly(m_ui->remoteAccessComboBox, tr("Disabled"), QStringLiteral("Disabled"));
    Util::addItemQuietly(
        m_ui->remoteAccessComboBox, tr("Local only"), QStringLiteral("Local only"));
    Util::addItemQuietly(m_ui->remoteAccessComboBox, tr("Network"), QStringLiteral("Network"));
    // The rows must exist before this search. findData() gives -1 for an unknown stored mode,
    // which leaves no row selected.
    Util::setCurrentIndexQuietly(m_ui->remoteAccessComboBox,
        m_ui->remoteAccessComboBox->findData(m_settings->networkControlSettings.allowFrom));
    refreshRemoteAccessPort();
}

void NetworkControlSettingsPage::refreshRemoteAccessPort()
{
    Util::setTextQuietly(
        m_ui->remotePortLineEdit, QString::number(m_settings->networkControlSettings.port));
}

void NetworkControlSettingsPage::on_remoteAccessComboBox_currentIndexChanged(int index)
{
    m_settings->networkControlSettings.allowFrom
        = m_ui->remoteAccessComboBox->itemData(index).toString();
    emit remoteAccessSettingsChangedSignal();
}

void NetworkControlSettingsPage::on_remotePortLineEdit_editingFinished()
{
    const int port = portFromText(m_ui->remotePortLineEdit->text());
    // Ports 1 and 65535 are accepted; 0 and 65536 bring the warning and the stored port returns to
    // the field.
    if (port >= 1 && port <= 65535) {
        m_settings->networkControlSettings.port = port;
        emit remoteAccessSettingsChangedSignal();
        return;
    }
    QMessageBox::warning(this, tr("Invalid Port"), tr("Port must be between 1 and 65535."));
    refreshRemoteAccessPort();
}
