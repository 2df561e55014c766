#pragma once

#include <QString>

class ControlValue;
class QWidget;

// What one MIDI command word drives: a button, or a slider's value (with the
// slider itself); both null where the window has none. A plain value.
struct MidiBinding
{
    QString word;
    QWidget *widget = nullptr;
    ControlValue *control = nullptr;
};
