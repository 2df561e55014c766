#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

class AudioStreamBackend;
class MidiInputBackend;
class PortAudioWrapper;
class PortMIDIWrapper;
class SettingsManager;
class WindowPrompts;

// The audio and MIDI libraries' wrappers, opened at start with the configured
// devices after the microphone permission is checked. A configured device that is missing is
// cleared in memory only and named again in the file the close writes, so one start without it does
// not lose the setting. GUI thread; owned by the main window, which frees the wrappers after the
// audio thread has stopped.
class DeviceSetup
{
    Q_DECLARE_TR_FUNCTIONS(DeviceSetup)

public:
    // prompts tell the user of missing devices and permissions.
    DeviceSetup(WindowPrompts *prompts, SettingsManager *settings);
    ~DeviceSetup();
    DeviceSetup(const DeviceSetup &) = delete;
    DeviceSetup &operator=(const DeviceSetup &) = delete;

    // The MIDI library the wrapper talks to; null: the real one.
    static void setMidiBackend(MidiInputBackend *backend);
    // The audio library the device wrapper talks to; null: the real one.
    static void setAudioBackend(AudioStreamBackend *backend);

    // The platform's microphone permission status (0 undetermined, 1
    // granted, 2 denied); null: the real one. Set before the window is built.
    static void setMicrophoneStatusProbe(std::function<int()> probe);

    // Logged; asked for when undetermined, a warning when denied.
    void checkMicrophonePermission();
    void openAudioDevices();
    void openMidiDevice();
    // Before the close writes the settings.
    void restoreDevicesMissingAtStart();
    // Shuts the audio library down and closes the MIDI devices.
    void freeWrappers();

    // A reference, so that the chain built before the devices open sees them.
    PortAudioWrapper *const &audioWrapper() const { return m_audioWrapper; }
    PortMIDIWrapper *midiWrapper() const { return m_midiWrapper; }

private:
    // The setting, what the file named and what it was cleared to.
    struct MissingDevice
    {
        QString *setting;
        QString configured;
        QString clearedTo;
    };

    WindowPrompts *m_prompts;
    SettingsManager *m_settings;
    PortAudioWrapper *m_audioWrapper = nullptr;
    PortMIDIWrapper *m_midiWrapper = nullptr;
    QList<MissingDevice> m_devicesMissingAtStart;
};
