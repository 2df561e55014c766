/*
 * Edits the stream settings in place. The check boxes are all wired in the constructor through one
 * helper that stores the flag and then runs a follow-up, while the other widgets use slots
 * connected by name. load() copies the record into the widgets and then sets which dependent
 * controls are enabled. Those controls follow the record, so a flag has to be stored before they
 * are updated.
 */
#include "StreamSettingsPage.h"

#include "SettingsPageTools.h"
#include "foundation/Util.h"
#include "ui_StreamSettingsPage.h"

#include <QCheckBox>
#include <QKeySequence>

StreamSettingsPage::StreamSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::StreamSettingsPage>())
{
    m_ui->setupUi(this);
    using S = SettingsManager::StreamSettings;
    // The field is a pointer to member, so one handler serves every flag. It captures the field
    // and the follow-up by value, because the connection outlives this constructor. The follow-up
    // runs after the store, since some of them read the record.
    const auto flag = [this](QCheckBox *box, bool S::*field, const std::function<void()> &after) {
        connect(box, &QCheckBox::stateChanged, this, [this, field, after](int state) {
            m_settings->streamSettings.*field = state == Qt::Checked;
            after();
        });
    };
    const auto changed = [this] { emit settingsChanged(); };
    const auto detection = [this] { emit audioSignalDetectionSettingsChangedSignal(); };
    flag(m_ui->autoStartStreamCheckBox, &S::startOnAppLaunch, changed);
    flag(m_ui->startStreamingOnSignalCheckBox, &S::startStreamingOnSignalDetection, detection);
    flag(m_ui->stopStreamingOnSilenceCheckBox, &S::stopStreamingOnSilenceDetection, detection);
    // The interval has a use only while the count is shown, so its spin box is enabled from the
    // flag just stored.
    flag(m_ui->showListenerCountCheckBox, &S::showListenerCount, [this] {
        Util::setEnabledMovingFocus(m_ui->listenerUpdateIntervalSpinBox,
            m_settings->streamSettings.showListenerCount, m_ui->showListenerCountCheckBox, true);
        emit streamerWidgetRelatedSettingsChangedSignal();
    });
    flag(m_ui->playAudioAfterConnectCheckBox, &S::playAudioAfterConnect, [this] {
        updateOnAirAudioControls();
        emit settingsChanged();
    });
    flag(m_ui->playAudioBeforeDisconnectCheckBox, &S::playAudioBeforeDisconnect, [this] {
        updateOnAirAudioControls();
        emit settingsChanged();
    });
    flag(m_ui->muteOtherAudioDuringOnAirJingleCheckBox, &S::muteOtherAudioDuringOnAirJingle,
        changed);
    flag(m_ui->confirmDisconnectAllCheckBox, &S::confirmDisconnectAll, changed);
}

// Needs the complete Ui class, which comes from the generated header included above.
StreamSettingsPage::~StreamSettingsPage() = default;

// Rereads this one flag; a full load() would also overwrite text still being typed in the path
// fields.
void StreamSettingsPage::refreshConfirmationCheckBox()
{
    Util::setCheckedQuietly(
        m_ui->confirmDisconnectAllCheckBox, m_settings->streamSettings.confirmDisconnectAll);
}

void StreamSettingsPage::load()
{
    const SettingsManager::StreamSettings &stream = m_settings->streamSettings;
    Util::setCheckedQuietly(m_ui->autoStartStreamCheckBox, stream.startOnAppLaunch);
    Util::setCheckedQuietly(
        m_ui->startStreamingOnSignalCheckBox, stream.startStreamingOnSignalDetection);
    Util::setCheckedQuietly(
        m_ui->stopStreamingOnSilenceCheckBox, stream.stopStreamingOnSilenceDetection);
    // NativeText spells the keys as the platform does, for instance with symbols on macOS. This
    // only labels the box and binds no shortcut.
    m_ui->confirmDisconnectAllCheckBox->setText(
        tr("Ask before disconnecting all stations with %1")
            .arg(QKeySequence(QStringLiteral("Ctrl+Shift+D")).toString(QKeySequence::NativeText)));
    Util::setCheckedQuietly(m_ui->confirmDisconnectAllCheckBox, stream.confirmDisconnectAll);
    Util::setValueQuietly(m_ui->reconnectDelaySpinBox, stream.reconnectDelay);
    Util::setCurrentIndexQuietly(m_ui->reconnectModeComboBox, stream.reconnectMode);
    Util::setCheckedQuietly(m_ui->showListenerCountCheckBox, stream.showListenerCount);
    Util::setValueQuietly(m_ui->listenerUpdateIntervalSpinBox, stream.updateListenerCountInterval);
    Util::setCheckedQuietly(m_ui->playAudioAfterConnectCheckBox, stream.playAudioAfterConnect);
    Util::setTextQuietly(
        m_ui->connectAudioPathLineEdit, Util::toDisplayPath(stream.connectAudioPath));
    Util::setCheckedQuietly(
        m_ui->playAudioBeforeDisconnectCheckBox, stream.playAudioBeforeDisconnect);
    Util::setTextQuietly(
        m_ui->disconnectAudioPathLineEdit, Util::toDisplayPath(stream.disconnectAudioPath));
    Util::setCheckedQuietly(
        m_ui->muteOtherAudioDuringOnAirJingleCheckBox, stream.muteOtherAudioDuringOnAirJingle);
    // The dependent controls are set directly here, so that they fit the record without the check
    // box handlers having run.
    m_ui->listenerUpdateIntervalSpinBox->setEnabled(stream.showListenerCount);
    updateOnAirAudioControls();
}

void StreamSettingsPage::updateOnAirAudioControls()
{
    const SettingsManager::StreamSettings &stream = m_settings->streamSettings;
    m_ui->connectAudioPathLineEdit->setEnabled(stream.playAudioAfterConnect);
    m_ui->connectAudioBrowseButton->setEnabled(stream.playAudioAfterConnect);
    m_ui->disconnectAudioPathLineEdit->setEnabled(stream.playAudioBeforeDisconnect);
    m_ui->disconnectAudioBrowseButton->setEnabled(stream.playAudioBeforeDisconnect);
    // Muting matters as soon as either sound is played. With the connect sound on and the
    // disconnect sound off, the box is enabled but the second path and its button are not; with
    // both off it is disabled and its stored value is kept.
    m_ui->muteOtherAudioDuringOnAirJingleCheckBox->setEnabled(
        stream.playAudioAfterConnect || stream.playAudioBeforeDisconnect);
}

void StreamSettingsPage::on_reconnectDelaySpinBox_valueChanged(double value)
{
    // The slot is matched by its full signature, so the parameter has to stay a double like the
    // signal of the spin box.
    m_settings->streamSettings.reconnectDelay = value;
    emit settingsChanged();
}

void StreamSettingsPage::on_reconnectModeComboBox_currentIndexChanged(int index)
{
    // The row number is what gets stored, so reordering the items in the form would change the
    // meaning of saved settings.
    m_settings->streamSettings.reconnectMode = index;
    emit settingsChanged();
}

void StreamSettingsPage::on_listenerUpdateIntervalSpinBox_valueChanged(int value)
{
    m_settings->streamSettings.updateListenerCountInterval = value;
    emit streamerWidgetRelatedSettingsChangedSignal();
}

void StreamSettingsPage::on_connectAudioPathLineEdit_editingFinished()
{
    // The record keeps the path converted back from its display form; load() converts it the other
    // way.
    m_settings->streamSettings.connectAudioPath
        = Util::fromDisplayPath(m_ui->connectAudioPathLineEdit->text());
    emit settingsChanged();
}

void StreamSettingsPage::on_disconnectAudioPathLineEdit_editingFinished()
{
    m_settings->streamSettings.disconnectAudioPath
        = Util::fromDisplayPath(m_ui->disconnectAudioPathLineEdit->text());
    emit settingsChanged();
}

// Shared by both browse buttons. The member pointer and the line edit have to belong to the same
// sound, or the path would be stored for one and shown for the other.
void StreamSettingsPage::chooseOnAirAudioFile(
    QString SettingsManager::StreamSettings::*path, QLineEdit *edit)
{
    // The chooser may be unset, and calling an empty function would throw; the button then does
    // nothing.
    if (!m_tools->fileChooser)
        return;
    const QString chosen
        = m_tools->fileChooser(tr("Select audio file"), m_settings->streamSettings.*path,
            tr("Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac "
               "*.ape *.wv);;All Files (*)"));
    // An empty result keeps the current file and sends no signal.
    if (chosen.isEmpty())
        return;
    m_settings->streamSettings.*path = chosen;
    Util::setTextQuietly(edit, Util::toDisplayPath(chosen));
    emit settingsChanged();
}

void StreamSettingsPage::on_connectAudioBrowseButton_clicked()
{
    chooseOnAirAudioFile(
        &SettingsManager::StreamSettings::connectAudioPath, m_ui->connectAudioPathLineEdit);
}

void StreamSettingsPage::on_disconnectAudioBrowseButton_clicked()
{
    chooseOnAirAudioFile(
        &SettingsManager::StreamSettings::disconnectAudioPath, m_ui->disconnectAudioPathLineEdit);
}
