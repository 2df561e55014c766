#pragma once

#include <functional>

class SettingsWindow;

// Locks the settings window's device controls while stations are on air or
// a recording runs, and its record file controls while recording; acts on
// changes only, so that a lock the services set themselves stays. GUI
// thread; owned by the main window, which syncs it on each state change and
// each station poll.
class SettingsWindowLocks
{
public:
    SettingsWindowLocks(
        SettingsWindow *window, std::function<bool()> onAir, std::function<bool()> recording);

    void sync();

private:
    SettingsWindow *m_window;
    std::function<bool()> m_onAir;
    std::function<bool()> m_recording;
    bool m_audioLocked = false;
    bool m_recordLocked = false;
};
