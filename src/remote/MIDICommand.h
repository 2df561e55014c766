#pragma once

#include "remote/CommandMode.h"
#include "remote/MIDIWidgetType.h"
#include "remote/MidiPress.h"

#include <QString>
#include <cstdint>

class ControlValue;

// One MIDI command: what it is called, which control it drives and which
// learned message triggers it. A copyable value; the settings store keeps a
// list of them (GUI thread), the command handler its own copies.
struct MIDICommand
{
    QString name; // fixed; identifies the command in the file and the code
    QString displayName; // translated, never stored
    CommandMode mode = CommandMode::Absolute;
    MIDIWidgetType widgetType = MIDIWidgetType::Button;
    MidiPress press; // a button's; bound at run time by the main window
    ControlValue *control = nullptr; // a slider's value; bound with the press
    bool isEnabled = false;
    bool softTakeover = false;
    bool noteOnSupported = false;
    std::uint8_t channel = 0; // 0 = any channel
    std::uint8_t messageNumber = 0; // controller or note number
    std::uint8_t messageType = 0; // 0x90 Note On, 0xB0 Control Change, 0 = not learned

    bool operator==(const MIDICommand &other) const = default;
};
