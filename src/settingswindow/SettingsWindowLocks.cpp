/*
 * Asks the two state callbacks on each sync() and passes only their changes on to the settings
 * window, with one remembered flag per lock.
 */
#include "settingswindow/SettingsWindowLocks.h"

#include "settingswindow/SettingsWindow.h"

SettingsWindowLocks::SettingsWindowLocks(
    SettingsWindow *window, std::function<bool()> onAir, std::function<bool()> recording)
    : m_window(window)
    , m_onAir(std::move(onAir))
    , m_recording(std::move(recording))
{ }

void SettingsWindowLocks::sync()
{
    if (!m_window)
        return;
    const bool recording = m_recording();
    // A recording locks the audio devices even with no station on air; on air alone leaves the
    // record controls free.
    const bool audioLocked = m_onAir() || recording;
    if (audioLocked != m_audioLocked) {
        m_audioLocked = audioLocked;
        if (audioLocked)
            m_window->lockAudioDeviceSettings();
        else
            m_window->unlockAudioDeviceSettings();
    }
    if (recording != m_recordLocked) {
        m_recordLocked = recording;
        if (recording)
            m_window->lockRecordSettings();
        else
            m_window->unlockRecordSettings();
    }
}
