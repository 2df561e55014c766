#pragma once

#include "remote/MIDICommand.h"
#include "remote/MidiBinding.h"

#include <QList>
#include <QString>

class MIDICommandHandler;

// Hands the MIDI handler its commands: each stored command, with the button
// or control its word drives, is registered once. GUI thread, at start-up; used by the
// main window, which owns the handler.
class MidiCommandSetup
{
public:
    // A word the stored list lacks is logged and left out.
    static void registerCommands(MIDICommandHandler &handler, const QList<MIDICommand> &stored,
                                 const QList<MidiBinding> &bindings);
};
