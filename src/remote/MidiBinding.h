#pragma once

#include "remote/MidiPress.h"

#include <QString>

class ControlValue;

// What one MIDI command word drives: a button's press, or a slider's value;
// both empty where the window has none. A plain value.
struct MidiBinding
{
    QString word;
    MidiPress press;
    ControlValue *control = nullptr;
};
