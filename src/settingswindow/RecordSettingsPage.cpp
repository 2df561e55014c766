/*
 * Shows the recording options held in m_settings->recordSettings and writes edits straight back
 * into that struct, with signals telling the rest of the program. load() fills the widgets through
 * the quiet Util setters, and the encoder list is filled before the file name because choosing a
 * preset can rewrite the extension. The constructor wires the check boxes by hand, while the
 * on_..._... slots are connected by name inside setupUi(), so a slot and its widget must be
 * renamed together. The preview label is built from the stored folder and file name, so handlers
 * store first and refresh it afterwards.
 */
#include "RecordSettingsPage.h"

#include "SettingsPageTools.h"
#include "foundation/Util.h"
#include "settings/SettingsManager.h"
#include "ui_RecordSettingsPage.h"

#include <QCheckBox>
#include <QKeySequence>

// setupUi() must run first because it creates the widgets that are hidden, connected and disabled
// below. No stored value is shown until load() is called.
RecordSettingsPage::RecordSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::RecordSettingsPage>())
{
    m_ui->setupUi(this);
    // Stays hidden until the encoder slot finds an AAC preset selected.
    m_ui->recordAsM4ACheckBox->hide();
    using R = SettingsManager::RecordSettings;
    // Ties one check box to one bool of the record settings through a pointer to member. The inner
    // lambda captures field and detection by value because it outlives this constructor. With
    // detection true, the change is announced through audioSignalDetectionSettingsChangedSignal
    // instead of settingsChanged, not in addition to it.
    const auto flag = [this](QCheckBox *box, bool R::*field, bool detection) {
        connect(box, &QCheckBox::stateChanged, this, [this, field, detection](int state) {
            m_settings->recordSettings.*field = state == Qt::Checked;
            if (detection)
                emit audioSignalDetectionSettingsChangedSignal();
            else
                emit settingsChanged();
        });
    };
    flag(m_ui->fileSplitIntervalCheckBox, &R::fileSplitIsActive, false);
    flag(m_ui->syncFileSplitCheckBox, &R::syncFileSplitToFullHour, false);
    flag(m_ui->overwriteExistingFilesCheckBox, &R::overwriteExistingFiles, false);
    flag(m_ui->startRecordingWhenConnectingCheckBox, &R::startRecordingOnConnect, false);
    flag(m_ui->startRecordingWhenConnectedCheckBox, &R::startRecordingWhenConnected, false);
    flag(m_ui->stopRecordingWhenDisconnectedCheckBox, &R::stopRecordingOnDisconnect, false);
    flag(m_ui->startRecordingOnAppLaunchCheckBox, &R::startRecordingOnAppLaunch, false);
    flag(m_ui->startRecordingOnSignalCheckBox, &R::startRecordingOnSignalDetection, true);
    flag(m_ui->stopRecordingOnSilenceCheckBox, &R::stopRecordingOnSilenceDetection, true);
    flag(m_ui->confirmStopRecordingCheckBox, &R::confirmStopRecording, false);
    // Not wired through flag() because this box also enables the day count and the clean-up
    // button, which are usable only while the rule is on. load() repeats that enabling for the
    // stored value.
    connect(m_ui->deleteRecordingsOlderThanDaysCheckBox, &QCheckBox::stateChanged, this,
        [this](int state) {
            const bool on = state == Qt::Checked;
            m_settings->recordSettings.deleteRecordingsOlderThanDaysEnabled = on;
            m_ui->deleteRecordingsOlderThanDaysSpinBox->setEnabled(on);
            m_ui->runRecordingsCleanUpButton->setEnabled(on);
            emit settingsChanged();
        });
    connect(m_ui->recordAsM4ACheckBox, &QCheckBox::stateChanged, this,
        [this](int state) { recordAsM4AStateChanged(Qt::CheckState(state)); });
    // No recording is assumed at start. setRecordWidgetsEnabled(false) turns this button on.
    m_ui->fileSplitNowButton->setEnabled(false);
}

RecordSettingsPage::~RecordSettingsPage() = default;

// Reports an empty folder and an empty file name separately, folder first, so both can appear in
// one list. An empty list means there is nothing to report. It looks at the stored values, not at
// text still being typed.
QList<SettingsPage::CloseProblem> RecordSettingsPage::closeProblems() const
{
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    QList<CloseProblem> problems;
    if (record.folder.isEmpty())
        problems.append({ tr("Missing Record Folder"), tr("No record folder is set.") });
    if (record.fileName.isEmpty())
        problems.append({ tr("Missing Record File Name"), tr("No record file name is set.") });
    return problems;
}

// Kept apart from load() so that this one box can follow the store without refilling the rest of
// the page.
void RecordSettingsPage::refreshConfirmationCheckBox()
{
    Util::setCheckedQuietly(
        m_ui->confirmStopRecordingCheckBox, m_settings->recordSettings.confirmStopRecording);
}

void RecordSettingsPage::load()
{
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    Util::setCheckedQuietly(m_ui->recordAsM4ACheckBox, record.recordAsM4A);
    // Must come before the file name is shown: a found preset runs the encoder slot, which may
    // change record.fileName, and record is a reference that sees the new name. If the preset is
    // missing, the slot is not run and the stored name is shown unchanged.
    updateRecordEncoderList();
    Util::setTextQuietly(m_ui->recordFolderLineEdit, Util::toDisplayPath(record.folder));
    Util::setTextQuietly(m_ui->recordFileNameLineEdit, record.fileName);
    Util::setCheckedQuietly(m_ui->fileSplitIntervalCheckBox, record.fileSplitIsActive);
    Util::setValueQuietly(m_ui->fileSplitIntervalSpinBox, record.fileSplitInterval);
    Util::setCheckedQuietly(m_ui->syncFileSplitCheckBox, record.syncFileSplitToFullHour);
    Util::setCheckedQuietly(m_ui->overwriteExistingFilesCheckBox, record.overwriteExistingFiles);
    Util::setCheckedQuietly(
        m_ui->startRecordingWhenConnectingCheckBox, record.startRecordingOnConnect);
    Util::setCheckedQuietly(
        m_ui->startRecordingWhenConnectedCheckBox, record.startRecordingWhenConnected);
    Util::setCheckedQuietly(
        m_ui->stopRecordingWhenDisconnectedCheckBox, record.stopRecordingOnDisconnect);
    Util::setCheckedQuietly(
        m_ui->startRecordingOnAppLaunchCheckBox, record.startRecordingOnAppLaunch);
    Util::setCheckedQuietly(
        m_ui->startRecordingOnSignalCheckBox, record.startRecordingOnSignalDetection);
    Util::setCheckedQuietly(
        m_ui->stopRecordingOnSilenceCheckBox, record.stopRecordingOnSilenceDetection);
    // The key sequence is built here just for the label text, in the platform's own notation.
    m_ui->confirmStopRecordingCheckBox->setText(
        tr("Ask before stopping recording with %1")
            .arg(QKeySequence(QStringLiteral("Ctrl+Shift+S")).toString(QKeySequence::NativeText)));
    refreshConfirmationCheckBox();
    Util::setCheckedQuietly(
        m_ui->deleteRecordingsOlderThanDaysCheckBox, record.deleteRecordingsOlderThanDaysEnabled);
    Util::setValueQuietly(
        m_ui->deleteRecordingsOlderThanDaysSpinBox, record.deleteRecordingsOlderThanDaysValue);
    // The quiet setter above does not go through the handler that enables these two widgets, so
    // their state is set here from the same flag.
    m_ui->deleteRecordingsOlderThanDaysSpinBox->setEnabled(
        record.deleteRecordingsOlderThanDaysEnabled);
    m_ui->runRecordingsCleanUpButton->setEnabled(record.deleteRecordingsOlderThanDaysEnabled);
    updateRecordFilePreview();
}

// Rebuilds the combo box in the order of encoderSettingsList, so a row number is also an index
// into that list; the encoder slot relies on this. The selection is then found again by name, so
// reordering presets keeps the choice, while renaming or deleting the chosen one leads to the
// warning. If two presets share a name, the first is selected.
void RecordSettingsPage::updateRecordEncoderList()
{
    Util::clearQuietly(m_ui->recordEncoderComboBox);
    for (const EncoderSettings &preset : std::as_const(m_settings->encoderSettingsList))
        Util::addItemQuietly(m_ui->recordEncoderComboBox, preset.name);
    const QString name = m_settings->recordSettings.encoderName;
    const int index
        = m_ui->recordEncoderComboBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        m_ui->recordEncoderWarningLabel->clear();
        m_ui->recordEncoderWarningLabel->hide();
        Util::setCurrentIndexQuietly(m_ui->recordEncoderComboBox, index);
        // Called by hand after the quiet selection so that the extension, the M4A box and the
        // preview match the preset, whose codec may have been edited under the same name. It can
        // emit settingsChanged, also during load().
        on_recordEncoderComboBox_currentIndexChanged(index);
        return;
    }
    setLastError(
        QStringLiteral(
            "SettingsWindow::updateRecordEncoderList: Encoder %1 not found in encoder list")
            .arg(name),
        1, LOG_CRITICAL);
    // Recording with some other preset unasked would change codec and file
    // type behind the user's back: the name stays until a preset is chosen.
    Util::setCurrentIndexQuietly(m_ui->recordEncoderComboBox, -1);
    m_ui->recordEncoderWarningLabel->setText(
        tr("The recording encoder \"%1\" does not exist any more. Please choose an encoder.")
            .arg(name));
    m_ui->recordEncoderWarningLabel->show();
}

// Stores the chosen preset by name and swaps the file extension for the one that fits its codec.
// Only the part after the last dot is replaced: with an Opus preset, "show.%H.mp3" has its last
// dot at 7, keeps "show.%H" and becomes "show.%H.opus".
void RecordSettingsPage::on_recordEncoderComboBox_currentIndexChanged(int index)
{
    // An index of -1 means no selection, as after a missing preset; the stored encoder name must
    // survive that.
    if (index < 0)
        return;
    SettingsManager::RecordSettings &record = m_settings->recordSettings;
    record.encoderName = m_ui->recordEncoderComboBox->currentText();
    m_ui->recordEncoderWarningLabel->clear();
    m_ui->recordEncoderWarningLabel->hide();
    const qsizetype dot = record.fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        setLastError(QStringLiteral("SettingsWindow::on_recordEncoderComboBox_currentIndexChanged: "
                                    "Invalid file name: %1")
                         .arg(record.fileName),
            2, LOG_WARNING);
        return;
    }
    // The row is used as an index into the preset list, which may have become shorter since the
    // combo box was filled.
    if (index >= m_settings->encoderSettingsList.size())
        return;
    const Encoder::Codec codec = m_settings->encoderSettingsList.at(index).codec;
    Util::setCheckedQuietly(m_ui->recordAsM4ACheckBox, record.recordAsM4A);
    // AAC is the one codec here with two file types, a raw .aac stream or an .m4a container, so
    // the choice is offered for it alone.
    m_ui->recordAsM4ACheckBox->setVisible(codec == Encoder::AAC);
    QString extension;
    switch (codec) {
    case Encoder::MP3:
        extension = QStringLiteral(".mp3");
        break;
    case Encoder::AAC:
        extension = record.recordAsM4A ? QStringLiteral(".m4a") : QStringLiteral(".aac");
        break;
    case Encoder::VORBIS:
        extension = QStringLiteral(".ogg");
        break;
    case Encoder::OPUS:
        extension = QStringLiteral(".opus");
        break;
    case Encoder::FLAC:
        extension = QStringLiteral(".flac");
        break;
    case Encoder::WAV:
        extension = QStringLiteral(".wav");
        break;
    default:
        setLastError(QStringLiteral("SettingsWindow::on_recordEncoderComboBox_currentIndexChanged: "
                                    "Unsupported codec: %1")
                         .arg(record.encoderName),
            3, LOG_WARNING);
        return;
    }
    record.fileName = record.fileName.left(dot) + extension;
    Util::setTextQuietly(m_ui->recordFileNameLineEdit, record.fileName);
    updateRecordFilePreview();
    emit settingsChanged();
}

// Stores the container choice and changes the extension to match, so "mix.aac" becomes "mix.m4a"
// when the box is ticked. A name without a dot is left alone, but the choice is still stored and
// announced.
void RecordSettingsPage::recordAsM4AStateChanged(Qt::CheckState state)
{
    SettingsManager::RecordSettings &record = m_settings->recordSettings;
    record.recordAsM4A = state == Qt::Checked;
    const qsizetype dot = record.fileName.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        record.fileName = record.fileName.left(dot)
            + (record.recordAsM4A ? QStringLiteral(".m4a") : QStringLiteral(".aac"));
        Util::setTextQuietly(m_ui->recordFileNameLineEdit, record.fileName);
        updateRecordFilePreview();
    }
    emit settingsChanged();
}

// The name is stored as typed, without checking its extension. An empty name is accepted here and
// reported by closeProblems().
void RecordSettingsPage::on_recordFileNameLineEdit_editingFinished()
{
    m_settings->recordSettings.fileName = m_ui->recordFileNameLineEdit->text();
    updateRecordFilePreview();
    emit settingsChanged();
}

// Common end of both ways to set the folder. The folder must be empty or end in a slash, because
// the preview joins it to the file name with nothing between: "/rec" and "a.mp3" would give
// "/reca.mp3".
void RecordSettingsPage::setRecordFolder(const QString &folder)
{
    m_settings->recordSettings.folder = folder;
    Util::setTextQuietly(m_ui->recordFolderLineEdit, Util::toDisplayPath(folder));
    updateRecordFilePreview();
    emit settingsChanged();
}

void RecordSettingsPage::on_recordFolderLineEdit_editingFinished()
{
    QString folder = Util::toForwardSlashes(m_ui->recordFolderLineEdit->text());
    // An empty field stays empty. Adding a slash to it would turn "no folder" into the root folder
    // and hide the missing folder from closeProblems().
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    setRecordFolder(folder);
}

void RecordSettingsPage::on_recordFolderButton_clicked()
{
    if (!m_tools->folderChooser)
        return;
    const QString chosen
        = m_tools->folderChooser(tr("Select Record Folder"), m_settings->recordSettings.folder);
    // An empty result means nothing was chosen, and the current folder is kept.
    if (chosen.isEmpty())
        return;
    setRecordFolder(chosen + QLatin1Char('/'));
}

// Expands the time patterns with the moment of the call, so the label is a snapshot that changes
// only when this runs again. The %i placeholder is replaced after that expansion and shown as 1.
// The tooltip repeats the text for paths too long for the label.
void RecordSettingsPage::updateRecordFilePreview()
{
    const SettingsManager::RecordSettings &record = m_settings->recordSettings;
    QString preview = Util::qStrftime(record.folder) + Util::qStrftime(record.fileName);
    preview.replace(QStringLiteral("%i"), QStringLiteral("1"));
    preview = Util::toDisplayPath(preview);
    m_ui->recordFilePreviewLabel->setText(preview);
    m_ui->recordFilePreviewLabel->setToolTip(preview);
}

// The interval is stored whether or not splitting is switched on, so turning the box off and on
// again keeps the number.
void RecordSettingsPage::on_fileSplitIntervalSpinBox_valueChanged(int value)
{
    m_settings->recordSettings.fileSplitInterval = value;
    emit settingsChanged();
}

void RecordSettingsPage::on_deleteRecordingsOlderThanDaysSpinBox_valueChanged(int value)
{
    m_settings->recordSettings.deleteRecordingsOlderThanDaysValue = value;
    emit settingsChanged();
}

// Pass false while a recording runs and true when it has ended. The options that start or stop a
// recording are not in the list and stay editable throughout. The list names its element type
// because the widgets are of different classes and no common type could be deduced.
void RecordSettingsPage::setRecordWidgetsEnabled(bool enabled)
{
    for (QWidget *widget :
        std::initializer_list<QWidget *> { m_ui->recordEncoderLabel, m_ui->recordEncoderComboBox,
            m_ui->editEncoderButton, m_ui->recordFolderLabel, m_ui->recordFolderLineEdit,
            m_ui->recordFolderButton, m_ui->recordFileNameLabel, m_ui->recordFileNameLineEdit,
            m_ui->recordAsM4ACheckBox, m_ui->fileSplitIntervalCheckBox,
            m_ui->fileSplitIntervalSpinBox, m_ui->syncFileSplitCheckBox,
            m_ui->recordFilePreviewLabel, m_ui->recordFilePreviewTextLabel })
        widget->setEnabled(enabled);
    // Splitting only means something while a recording runs.
    m_ui->fileSplitNowButton->setEnabled(!enabled);
}

// Sends the selected row, which is -1 while no preset is selected, so the receiver has to handle
// that value.
void RecordSettingsPage::on_editEncoderButton_clicked()
{
    emit editEncoderButtonClicked(m_ui->recordEncoderComboBox->currentIndex());
}

void RecordSettingsPage::on_fileSplitNowButton_clicked()
{
    emit recordingFileSplitNowSignal();
}

void RecordSettingsPage::on_runRecordingsCleanUpButton_clicked()
{
    emit runRecordingsCleanUpSignal();
}
