/*
 * Edits the MIDI input device and the command list in midiControlSettings, and passes each command
 * change on to the running command handler, which is addressed by command name. The command combo
 * is filled in list order, so its current index picks the stored command that the control slots
 * write to. Learning runs the other way: the page starts it on the handler's own command, and the
 * handler's signal brings back the channel, number and message type to be copied into the store.
 * The wrapper has to be set before load for the device list to be filled; the handler may be
 * absent, and then edits reach the store alone.
 */
#include "MidiSettingsPage.h"

#include "audio/PortMIDIWrapper.h"
#include "foundation/Util.h"
#include "remote/MIDICommandHandler.h"
#include "settings/SettingsManager.h"
#include "ui_MidiSettingsPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

MidiSettingsPage::MidiSettingsPage(
    SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent)
    : SettingsPage(settings, errors, tools, parent)
    , m_ui(std::make_unique<Ui::MidiSettingsPage>())
{
    m_ui->setupUi(this);
}

MidiSettingsPage::~MidiSettingsPage() = default;

void MidiSettingsPage::load()
{
    connect(m_ui->midiSoftTakeoverCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
        on_midiSoftTakeoverCheckBox_checkStateChanged(Qt::CheckState(state));
    });
    populateMIDIDeviceList();
    // Items go in with the same order as MIDICommands, because selectedMidiCommand and
    // showMidiCommand use the combo index as the list index. Sorting or filtering the combo would
    // make edits land on the wrong command. The item data is the command's name, which learning
    // uses instead of the index.
    Util::clearQuietly(m_ui->midiCommandComboBox);
    for (const MIDICommand &command : m_settings->midiControlSettings.MIDICommands)
        Util::addItemQuietly(m_ui->midiCommandComboBox, command.displayName, command.name);
    Util::setCurrentIndexQuietly(m_ui->midiCommandComboBox, 0);
    showMidiCommand(0);
}

void MidiSettingsPage::populateMIDIDeviceList()
{
    // Without a wrapper the combo is left as it was and the error is recorded; load still goes on
    // to fill the commands.
    if (!m_portMidiWrapper) {
        setLastError(QStringLiteral("MidiSettingsPage::populateMIDIDeviceList: PortMIDIWrapper is "
                                    "not initialized"),
            1, LOG_CRITICAL);
        return;
    }
    QComboBox *combo = m_ui->midiDeviceComboBox;
    Util::clearQuietly(combo);
    // The shown text is translated but the data is not, so the stored "None" is found in every
    // language. It has to stay at index 0, since the slots take index 0 or below as no device.
    Util::addItemQuietly(combo, tr("None"), QStringLiteral("None"));
    for (const PortMIDIWrapper::MIDIInputDevice &device : m_portMidiWrapper->devices())
        Util::addItemQuietly(combo, device.name, device.name);
    const int stored = combo->findData(m_settings->midiControlSettings.deviceName);
    // A device that is not plugged in keeps its name: it may come back.
    Util::setCurrentIndexQuietly(combo, stored > 0 ? stored : 0);
}

void MidiSettingsPage::on_midiDeviceComboBox_currentIndexChanged(int index)
{
    if (!m_portMidiWrapper) {
        setLastError(QStringLiteral("SettingsWindow::on_midiDeviceComboBox_currentIndexChanged: "
                                    "PortMIDIWrapper is not initialized"),
            1, LOG_CRITICAL);
        return;
    }
    SettingsManager::MIDIControlSettings &midi = m_settings->midiControlSettings;
    QComboBox *combo = m_ui->midiDeviceComboBox;
    // The open device is closed before anything else, whether the new choice is "None" or another
    // device. A failed open therefore has to bring the previous device back itself.
    m_portMidiWrapper->close();
    if (index <= 0) {
        midi.deviceName = QStringLiteral("None");
        emit settingsChanged();
        return;
    }
    const QString name = combo->itemData(index).toString();
    // Looked up while the store still names the old device; deviceName is replaced only once the
    // new one has opened. After a failure the store is unchanged and settingsChanged is not
    // emitted.
    const int previous = combo->findData(midi.deviceName);
    if (m_portMidiWrapper->openDevice(name) == PortMIDIWrapper::NoError) {
        midi.deviceName = name;
        emit settingsChanged();
        return;
    }
    QMessageBox::warning(this, tr("Failed to open MIDI device"),
        tr("The selected MIDI device could not be opened."));
    Util::setCurrentIndexQuietly(combo, previous);
    // 0 is "None" and -1 a stored name that is not in the list; neither can be opened again.
    if (previous > 0)
        m_portMidiWrapper->openDevice(combo->itemData(previous).toString());
}

void MidiSettingsPage::on_midiSearchDevicesButton_clicked()
{
    QPushButton *button = m_ui->midiSearchDevicesButton;
    button->setEnabled(false);
    const QString text = button->text();
    button->setText(tr("Searching..."));
    button->repaint();
    // Lets the disabled button and its new text be drawn before the search occupies the GUI
    // thread. User input is held back so that no click is handled in the middle of this slot.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!m_portMidiWrapper) {
        setLastError(QStringLiteral("SettingsWindow::on_midiSearchDevicesButton_clicked: "
                                    "PortMIDIWrapper is not initialized"),
            1, LOG_CRITICAL);
    } else {
        // Taken before the list is rebuilt, so it tells whether the stored device was listed when
        // the search began; only then is it opened again. For "None" the result is 0, or -1 where
        // the item's text is translated, and both skip the open.
        const int stored
            = m_ui->midiDeviceComboBox->findText(m_settings->midiControlSettings.deviceName);
        m_portMidiWrapper->evalAvailableDevices();
        populateMIDIDeviceList();
        if (stored > 0)
            m_portMidiWrapper->openDevice(m_settings->midiControlSettings.deviceName);
    }
    // The button comes back one second after the search, also when the wrapper was missing. The
    // page as context drops the timer if the page is destroyed first, and the guard covers the
    // button itself.
    QPointer<QPushButton> guard(button);
    QTimer::singleShot(1000, this, [guard, text] {
        if (guard) {
            guard->setText(text);
            guard->setEnabled(true);
        }
    });
}

// The pointer leads into the stored list, so use it at once and do not keep it: adding, removing
// or replacing commands can leave it dangling. The method name only serves the error text.
MIDICommand *MidiSettingsPage::selectedMidiCommand(const QString &method, const QString &message)
{
    QList<MIDICommand> &commands = m_settings->midiControlSettings.MIDICommands;
    const int index = m_ui->midiCommandComboBox->currentIndex();
    if (index < 0 || index >= commands.size()) {
        setLastError(method + QStringLiteral(": ") + message, 1, LOG_CRITICAL);
        return nullptr;
    }
    return &commands[index];
}

// An index outside the list leaves the controls as they are, without an error. The quiet setters
// are used because showing a command is not an edit of it.
void MidiSettingsPage::showMidiCommand(int index)
{
    const QList<MIDICommand> &commands = m_settings->midiControlSettings.MIDICommands;
    if (index < 0 || index >= commands.size())
        return;
    const MIDICommand &command = commands.at(index);
    Util::setCheckedQuietly(m_ui->midiCommandGroupBox, command.isEnabled);
    Util::setCurrentIndexQuietly(m_ui->midiCommandChannelComboBox, command.channel);
    // The mode's numeric value is the item index, and on_midiCCModeComboBox_currentIndexChanged
    // casts it back. The combo's items therefore have to follow the order of CommandMode's values.
    Util::setCurrentIndexQuietly(m_ui->midiCCModeComboBox, int(command.mode));
    Util::setCheckedQuietly(m_ui->midiSoftTakeoverCheckBox, command.softTakeover);
    Util::setTextQuietly(m_ui->midiCommandCCNumLineEdit, QString::number(command.messageNumber));
}

void MidiSettingsPage::on_midiCommandComboBox_currentIndexChanged(int index)
{
    // The controls are about to show another command; a message learned now
    // would land on one the user no longer sees.
    if (m_midiLearning)
        abortMidiLearning();
    if (index < 0 || index >= m_settings->midiControlSettings.MIDICommands.size()) {
        setLastError(QStringLiteral("SettingsWindow::on_midiCommandComboBox_currentIndexChanged: "
                                    "Invalid command index."),
            1, LOG_CRITICAL);
        return;
    }
    showMidiCommand(index);
}

void MidiSettingsPage::on_midiCommandGroupBox_clicked(bool checked)
{
    MIDICommand *command
        = selectedMidiCommand(QStringLiteral("MidiSettingsPage::on_midiCommandGroupBox_clicked"),
            QStringLiteral("Invalid command index."));
    if (!command)
        return;
    // Only enabling needs a device; a command can be disabled at any time.
    if (checked && m_settings->midiControlSettings.deviceName == QLatin1String("None")) {
        QMessageBox::warning(
            this, tr("MIDI Control"), tr("Please select a MIDI device before enabling commands."));
        Util::setCheckedQuietly(m_ui->midiCommandGroupBox, false);
        return;
    }
    command->isEnabled = checked;
    // The handler is told separately because writing the store does not reach the commands it is
    // running with. The other control slots follow the same order: store, handler,
    // settingsChanged.
    if (m_midiCommandHandler)
        m_midiCommandHandler->setEnableState(command->name, checked);
    emit settingsChanged();
}

void MidiSettingsPage::on_midiCommandChannelComboBox_currentIndexChanged(int index)
{
    MIDICommand *command = selectedMidiCommand(
        QStringLiteral("MidiSettingsPage::on_midiCommandChannelComboBox_currentIndexChanged"),
        QStringLiteral("Invalid command index."));
    if (!command || index < 0)
        return;
    // The item index is the channel itself, with no offset. A combo without a selection gives -1,
    // which would turn into 255 here, hence the check before the cast.
    command->channel = std::uint8_t(index);
    if (m_midiCommandHandler)
        m_midiCommandHandler->setChannel(command->name, std::uint8_t(index));
    emit settingsChanged();
}

void MidiSettingsPage::on_midiCCModeComboBox_currentIndexChanged(int index)
{
    MIDICommand *command = selectedMidiCommand(
        QStringLiteral("MidiSettingsPage::on_midiCCModeComboBox_currentIndexChanged"),
        QStringLiteral("Invalid command index."));
    if (!command || index < 0)
        return;
    command->mode = CommandMode(index);
    if (m_midiCommandHandler)
        m_midiCommandHandler->setMode(command->name, CommandMode(index));
    emit settingsChanged();
}

void MidiSettingsPage::on_midiSoftTakeoverCheckBox_checkStateChanged(Qt::CheckState state)
{
    MIDICommand *command = selectedMidiCommand(
        QStringLiteral("MidiSettingsPage::on_midiSoftTakeoverCheckBox_checkStateChanged"),
        QStringLiteral("Invalid command index."));
    if (!command)
        return;
    // A partially checked box counts as off.
    command->softTakeover = state == Qt::Checked;
    if (m_midiCommandHandler)
        m_midiCommandHandler->setSoftTakeover(command->name, command->softTakeover);
    emit settingsChanged();
}

void MidiSettingsPage::on_midiCommandCCNumLineEdit_editingFinished()
{
    MIDICommand *command = selectedMidiCommand(
        QStringLiteral("MidiSettingsPage::on_midiCommandCCNumLineEdit_editingFinished"),
        QStringLiteral("Invalid command index"));
    if (!command)
        return;
    // Base 10 is given, so "0x10" fails to parse just as an empty field does. "007" is read as 7,
    // 127 is accepted and 128 refused, as MIDI data bytes hold seven bits.
    bool ok = false;
    const int value = m_ui->midiCommandCCNumLineEdit->text().trimmed().toInt(&ok, 10);
    // No number at all is refused too: stored as 0 it would bind a control
    // the user never chose.
    if (!ok || value < 0 || value > 127) {
        QMessageBox::warning(
            this, tr("Invalid CC/Note Number"), tr("CC/Note number must be between 0 and 127."));
        // The refused text gives way to the stored number, so the field does not show a value that
        // is not in effect.
        Util::setTextQuietly(
            m_ui->midiCommandCCNumLineEdit, QString::number(command->messageNumber));
        return;
    }
    command->messageNumber = std::uint8_t(value);
    if (m_midiCommandHandler)
        m_midiCommandHandler->setMessageNumber(command->name, std::uint8_t(value));
    emit settingsChanged();
}

// Connections that were never made or are already gone are simply ignored, so this can run before
// the first learning and more than once.
void MidiSettingsPage::disconnectMidiLearning()
{
    disconnect(m_midiLearnedConnection);
    disconnect(m_midiAlreadyUsedConnection);
    disconnect(m_midiNoteOnConnection);
}

// Ends learning without a result: the handler is told to stop, then the page's state, button text
// and connections are cleared. It is used by the second click on Learn, by a change of command and
// by the reset.
void MidiSettingsPage::abortMidiLearning()
{
    if (m_midiCommandHandler)
        m_midiCommandHandler->stopLearning();
    m_midiLearning = false;
    m_midiLearnCommand.clear();
    m_ui->midiLearnButton->setText(tr("Learn"));
    disconnectMidiLearning();
}

void MidiSettingsPage::on_midiLearnButton_clicked()
{
    if (m_midiLearning) {
        abortMidiLearning();
        return;
    }
    if (m_settings->midiControlSettings.deviceName == QLatin1String("None")) {
        QMessageBox::warning(
            this, tr("MIDI Control"), tr("Please select a MIDI device before learning a command."));
        Util::setCheckedQuietly(m_ui->midiCommandGroupBox, false);
        return;
    }
    if (!m_midiCommandHandler) {
        setLastError(QStringLiteral("SettingsWindow::on_midiLearnButton_clicked: "
                                    "MIDICommandHandler is not initialized"),
            1, LOG_CRITICAL);
        return;
    }
    // Set before the command is looked up, so the path where it is not found has to clear it
    // again; otherwise the next click would be taken as an abort.
    m_midiLearning = true;
    const QString name = m_ui->midiCommandComboBox->currentData().toString();
    MIDICommand *target = m_midiCommandHandler->findCommand(name);
    if (!target) {
        setLastError(
            QStringLiteral("SettingsWindow::on_midiLearnButton_clicked: Command %1 not found")
                .arg(name),
            1, LOG_CRITICAL);
        m_midiLearning = false;
        return;
    }
    m_midiLearnCommand = name;
    m_ui->midiLearnButton->setText(tr("Waiting for MIDI signal... (Abort)"));
    // midiCommandLearned leaves the connections in place when learning succeeds. Without this call
    // a second round would connect again, and each warning would then appear twice.
    disconnectMidiLearning();
    m_midiLearnedConnection = connect(m_midiCommandHandler,
        &MIDICommandHandler::commandLearnedSignal, this, &MidiSettingsPage::midiCommandLearned);
    m_midiAlreadyUsedConnection
        = connect(m_midiCommandHandler, &MIDICommandHandler::controlAlreadyUsedSignal, this,
            &MidiSettingsPage::midiControlAlreadyUsed);
    m_midiNoteOnConnection
        = connect(m_midiCommandHandler, &MIDICommandHandler::noteOnNotSupportedSignal, this,
            &MidiSettingsPage::midiNoteOnNotSupported);
    // Started only after the three connections exist, so no answer from the handler can come
    // before someone listens.
    m_midiCommandHandler->startLearning(target);
    emit settingsChanged();
}

void MidiSettingsPage::midiCommandLearned(MIDICommand *command)
{
    if (!command)
        return;
    QList<MIDICommand> &commands = m_settings->midiControlSettings.MIDICommands;
    // Matched by name because the pointer is to the handler's command, not to the stored one, and
    // the selected index may belong to another command.
    const auto stored = std::find_if(commands.begin(), commands.end(),
        [command](const MIDICommand &c) { return c.name == command->name; });
    if (stored == commands.end()) {
        setLastError(QStringLiteral("SettingsWindow::midiCommandLearned: Command %1 not found")
                         .arg(command->name),
            1, LOG_CRITICAL);
    } else {
        stored->channel = command->channel;
        stored->messageNumber = command->messageNumber;
        stored->messageType = command->messageType;
        // The controls show it only when it is the selected command; the
        // channel box's own slot would store its channel into whichever it is.
        if (m_ui->midiCommandComboBox->currentData().toString() == command->name) {
            // The number is set quietly as it is already stored. The channel below uses the plain
            // setter: if the index changes, the box's slot runs, writes the same channel to store
            // and handler and emits settingsChanged.
            Util::setTextQuietly(
                m_ui->midiCommandCCNumLineEdit, QString::number(command->messageNumber));
            m_ui->midiCommandChannelComboBox->setCurrentIndex(command->channel);
        }
    }
    // Learning ends here even when the command was not found in the store, so the button never
    // stays in its waiting state after an answer.
    m_ui->midiLearnButton->setText(tr("Learn"));
    m_midiLearning = false;
    m_midiLearnCommand.clear();
}

// Only warns. The learning state and the connections stay as they are, and the button can still
// abort.
void MidiSettingsPage::midiControlAlreadyUsed(MIDICommand *command)
{
    QMessageBox::warning(this, tr("MIDI Control"),
        tr("The used input control is already assigned to command %1. Please try another input "
           "control.")
            .arg(command ? command->name : QString()));
}

// Learning stays on here as well. Without a command the warning uses the name remembered when
// learning began.
void MidiSettingsPage::midiNoteOnNotSupported(MIDICommand *command)
{
    QMessageBox::warning(this, tr("MIDI Control"),
        tr("Command %1 does not support NOTE ON messages, please use CC messages instead")
            .arg(command ? command->name : m_midiLearnCommand));
}

void MidiSettingsPage::on_midiResetSettingsButton_clicked()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Warning"),
        tr("Are you sure you want to reset all MIDI settings?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Learning is stopped before the defaults go in, so that a late message cannot overwrite one
    // of them.
    if (m_midiLearning)
        abortMidiLearning();
    m_settings->setDefaultMidiCommands();
    // The running handler takes the defaults too: a control bound before the
    // reset must not go on acting until the next start.
    if (m_midiCommandHandler) {
        // All six values are passed on one by one. A new setting in MIDICommand that the handler
        // also uses needs its own call here, or the old value stays in effect after a reset.
        for (const MIDICommand &command : m_settings->midiControlSettings.MIDICommands) {
            m_midiCommandHandler->setEnableState(command.name, command.isEnabled);
            m_midiCommandHandler->setChannel(command.name, command.channel);
            m_midiCommandHandler->setMode(command.name, command.mode);
            m_midiCommandHandler->setSoftTakeover(command.name, command.softTakeover);
            m_midiCommandHandler->setMessageNumber(command.name, command.messageNumber);
            m_midiCommandHandler->setMessageType(command.name, command.messageType);
        }
    }
    // The combo is not filled again, so its order still has to match the list once the defaults
    // are in; only the controls of the selected command are refreshed.
    showMidiCommand(m_ui->midiCommandComboBox->currentIndex());
}
