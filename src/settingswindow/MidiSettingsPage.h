#pragma once

#include "SettingsPage.h"

#include <QMetaObject>

#include <memory>

class MIDICommandHandler;
struct MIDICommand;
class PortMIDIWrapper;

namespace Ui {
class MidiSettingsPage;
}

// The MIDI Control page: the input device, and per command its channel,
// mode, control number and soft takeover, learned from the device or typed.
// GUI thread; owned by the settings window.
class MidiSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    MidiSettingsPage(
        SettingsManager *settings, LastError *errors, SettingsPageTools *tools, QWidget *parent);
    ~MidiSettingsPage() override;

    void load() override;
    void setPortMIDIWrapper(PortMIDIWrapper *wrapper) { m_portMidiWrapper = wrapper; }
    void setMIDICommandHandler(MIDICommandHandler *handler) { m_midiCommandHandler = handler; }
    // The device list from the MIDI wrapper, "None" first; the stored device
    // current when it is listed.
    void populateMIDIDeviceList();
    bool isMidiLearning() const { return m_midiLearning; }

private slots:
    void on_midiDeviceComboBox_currentIndexChanged(int index);
    void on_midiSearchDevicesButton_clicked();
    void on_midiLearnButton_clicked();
    void on_midiCommandComboBox_currentIndexChanged(int index);
    void on_midiCommandGroupBox_clicked(bool checked);
    void on_midiCommandChannelComboBox_currentIndexChanged(int index);
    void on_midiCCModeComboBox_currentIndexChanged(int index);
    void on_midiCommandCCNumLineEdit_editingFinished();
    void on_midiResetSettingsButton_clicked();

private:
    void on_midiSoftTakeoverCheckBox_checkStateChanged(Qt::CheckState state);
    // The stored command at the selected index, or null (recorded as an error).
    MIDICommand *selectedMidiCommand(const QString &method, const QString &message);
    void showMidiCommand(int index);
    void abortMidiLearning();
    void disconnectMidiLearning();
    void midiCommandLearned(MIDICommand *command);
    void midiControlAlreadyUsed(MIDICommand *command);
    void midiNoteOnNotSupported(MIDICommand *command);

    std::unique_ptr<Ui::MidiSettingsPage> m_ui;
    PortMIDIWrapper *m_portMidiWrapper = nullptr;
    MIDICommandHandler *m_midiCommandHandler = nullptr;
    bool m_midiLearning = false;
    QMetaObject::Connection m_midiLearnedConnection;
    QMetaObject::Connection m_midiAlreadyUsedConnection;
    QMetaObject::Connection m_midiNoteOnConnection;
    // The command being learned, by name: the selection may move meanwhile.
    QString m_midiLearnCommand;
};
