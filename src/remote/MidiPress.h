#pragma once

#include <functional>

// What a learned MIDI button does: presses a button the window shows, as the
// user's click would, and says whether that button takes input now. Empty
// where the window has no such button. Bound at run time by the main window;
// a copyable value. key names what it presses, only to tell bindings apart;
// it is never used to reach it.
struct MidiPress
{
    std::function<void()> press;
    std::function<bool()> enabled;
    const void *key = nullptr;

    explicit operator bool() const { return bool(press); }
    bool isEnabled() const { return !enabled || enabled(); }
    bool operator==(const MidiPress &other) const { return key == other.key; }
};
