/*
 * Compares the reported on-air and recording states with those kept from the previous call and
 * passes just the differences to the settings and effects windows as lock or unlock calls.
 */
#include "BroadcastLocks.h"

#include "effectswindow/EffectsWindow.h"
#include "settingswindow/SettingsWindow.h"

BroadcastLocks::BroadcastLocks(std::function<SettingsWindow *()> settingsWindow,
    std::function<EffectsWindow *()> effectsWindow)
    : m_settingsWindow(std::move(settingsWindow))
    , m_effectsWindow(std::move(effectsWindow))
{ }

void BroadcastLocks::update(bool onAir, bool recording)
{
    SettingsWindow *settings = m_settingsWindow();
    EffectsWindow *effects = m_effectsWindow();
    const bool audioLocked = onAir || recording;
    // Starting a recording while on air leaves this value true, so just the record block below
    // acts. The state is stored even when a window is still null.
    if (audioLocked != m_audioLocked) {
        m_audioLocked = audioLocked;
        if (settings) {
            if (audioLocked)
                settings->lockAudioDeviceSettings();
            else
                settings->unlockAudioDeviceSettings();
        }
        if (effects) {
            if (audioLocked)
                effects->lockAudioChanges();
            else
                effects->unlockAudioChanges();
        }
    }
    if (recording != m_recordLocked) {
        m_recordLocked = recording;
        if (settings) {
            if (recording)
                settings->lockRecordSettings();
            else
                settings->unlockRecordSettings();
        }
    }
}
