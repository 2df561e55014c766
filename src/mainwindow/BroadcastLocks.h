#pragma once

#include <functional>

class EffectsWindow;
class SettingsWindow;

// The one rule for what may not change on air: while a station is on air or
// a recording runs, the audio devices and the effects chain are locked; while
// recording, the record file settings too. The main window reports each
// change of either state here, and its station poll reports the state as
// broadcast control keeps it. Acts on changes only, so that a lock a window
// set itself stays. GUI thread; owned by the main window.
class BroadcastLocks
{
public:
    // The windows are looked up at each change: they may not exist yet.
    BroadcastLocks(std::function<SettingsWindow *()> settingsWindow,
        std::function<EffectsWindow *()> effectsWindow);

    void update(bool onAir, bool recording);
    bool audioLocked() const { return m_audioLocked; }
    bool recordLocked() const { return m_recordLocked; }

private:
    std::function<SettingsWindow *()> m_settingsWindow;
    std::function<EffectsWindow *()> m_effectsWindow;
    bool m_audioLocked = false;
    bool m_recordLocked = false;
};
