/*
 * Edits the song protocol settings in place: load() fills the widgets from the record in the
 * SettingsManager, and the slots write their field back and emit
 * songProtocolSettingsChangedSignal. Both ways of setting the folder meet in
 * setSongProtocolFolder(). The path preview is built from the record, not from the widgets, so a
 * field has to be stored before the preview is refreshed. Song formats go through the check that
 * the song update page provides.
 */
#include "SongProtocolSettingsPage.h"

#include "SettingsPageTools.h"
#include "SongUpdateSettingsPage.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "ui_SongProtocolSettingsPage.h"

#include <QMessageBox>

SongProtocolSettingsPage::SongProtocolSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::SongProtocolSettingsPage>())
{
    // Also connects the on_<widget>_<signal> slots by name: a slot renamed without its widget
    // still compiles but is no longer called.
    m_ui->setupUi(this);
}

// Defined here, where the Ui class is complete; the header only declares it, and the unique_ptr
// needs the full type to delete it.
SongProtocolSettingsPage::~SongProtocolSettingsPage() = default;

void SongProtocolSettingsPage::load()
{
    const SettingsManager::SongProtocolSettings &protocol = m_settings->songProtocolSettings;
    Util::setCheckedQuietly(m_ui->songProtocolGroupBox, protocol.writeProtocolFile);
    Util::setTextQuietly(m_ui->songProtocolFolderLineEdit, Util::toDisplayPath(protocol.folder));
    Util::setTextQuietly(m_ui->songProtocolFileNameLineEdit, protocol.fileName);
    Util::setTextQuietly(m_ui->songProtocolFormatLineEdit, protocol.songFormat);
    // A hand-edited longer value stays as it is until the field is edited.
    Util::setTextQuietly(m_ui->songProtocolDelimiterLineEdit, protocol.delimiter);
    updateSongProtocolPreview();
}

void SongProtocolSettingsPage::updateSongProtocolPreview()
{
    const SettingsManager::SongProtocolSettings &protocol = m_settings->songProtocolSettings;
    const auto expanded
        = [](const QString &text) { return text.isEmpty() ? text : Util::qStrftime(text); };
    // The two parts are joined without a separator, so the stored folder has to end with a slash:
    // "logs/" and "a.csv" give "logs/a.csv", while "logs" would give "logsa.csv".
    const QString path
        = Util::toDisplayPath(expanded(protocol.folder) + expanded(protocol.fileName));
    m_ui->songProtocolFilePreviewLabel->setText(path);
    m_ui->songProtocolFilePreviewLabel->setToolTip(path);
}

void SongProtocolSettingsPage::setSongProtocolFolder(const QString &folder)
{
    m_settings->songProtocolSettings.folder = folder;
    Util::setTextQuietly(m_ui->songProtocolFolderLineEdit, Util::toDisplayPath(folder));
    updateSongProtocolPreview();
    emit songProtocolSettingsChangedSignal();
}

void SongProtocolSettingsPage::on_songProtocolGroupBox_clicked(bool checked)
{
    m_settings->songProtocolSettings.writeProtocolFile = checked;
    emit songProtocolSettingsChangedSignal();
}

void SongProtocolSettingsPage::on_songProtocolFolderLineEdit_editingFinished()
{
    // Typed "logs" becomes "logs/". An empty folder stays empty, since a slash alone would mean
    // the root.
    QString folder = Util::toForwardSlashes(m_ui->songProtocolFolderLineEdit->text());
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    setSongProtocolFolder(folder);
}

void SongProtocolSettingsPage::on_songProtocolFolderButton_clicked()
{
    const QString chosen = m_tools->folderChooser(
        tr("Select Song Protocol Folder"), m_settings->songProtocolSettings.folder);
    if (chosen.isEmpty())
        return;
    setSongProtocolFolder(chosen + QLatin1Char('/'));
}

void SongProtocolSettingsPage::on_songProtocolFileNameLineEdit_editingFinished()
{
    m_settings->songProtocolSettings.fileName = m_ui->songProtocolFileNameLineEdit->text();
    updateSongProtocolPreview();
    emit songProtocolSettingsChangedSignal();
}

void SongProtocolSettingsPage::on_songProtocolFormatLineEdit_editingFinished()
{
    // The format is stored by acceptSongFormat() through the reference; only the signal is left to
    // do here.
    if (SongUpdateSettingsPage::acceptSongFormat(
            this, m_ui->songProtocolFormatLineEdit, m_settings->songProtocolSettings.songFormat))
        emit songProtocolSettingsChangedSignal();
}

void SongProtocolSettingsPage::on_songProtocolDelimiterLineEdit_editingFinished()
{
    SettingsManager::SongProtocolSettings &protocol = m_settings->songProtocolSettings;
    const QString text = m_ui->songProtocolDelimiterLineEdit->text();
    QString value;
    // Tested before the length, or "tab" would be cut to "t". The other cases: empty text becomes
    // a comma and ";|" becomes ";".
    if (text.compare(QLatin1String("TAB"), Qt::CaseInsensitive) == 0) {
        value = QStringLiteral("TAB");
        Util::setTextQuietly(m_ui->songProtocolDelimiterLineEdit, value);
    } else if (text.isEmpty()) {
        value = QStringLiteral(",");
        Util::setTextQuietly(m_ui->songProtocolDelimiterLineEdit, value);
    } else if (text.size() > 1) {
        value = text.left(1);
        Util::setTextQuietly(m_ui->songProtocolDelimiterLineEdit, value);
    } else {
        value = text;
    }
    // Checked on the shortened value, so that a quote followed by other characters is refused too.
    if (value == QLatin1String("\"")) {
        // The quote character of the file: every quoted cell would become
        // unreadable.
        QMessageBox::warning(this, tr("Invalid Delimiter"),
            tr("The double quote cannot be the delimiter: the protocol file uses it to quote "
               "cells.\nPlease choose another character."));
        // The record still holds the previous delimiter at this point, so the edit is undone and
        // no signal is sent.
        Util::setTextQuietly(m_ui->songProtocolDelimiterLineEdit, protocol.delimiter);
        return;
    }
    protocol.delimiter = value;
    emit songProtocolSettingsChangedSignal();
}
