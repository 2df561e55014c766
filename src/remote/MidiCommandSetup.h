#pragma once

#include "remote/MIDICommand.h"

#include <QList>
#include <QPair>
#include <QString>

class MIDICommandHandler;
class QWidget;

// Hands the MIDI handler its commands: each stored command, with the widget
// its word drives, is registered once. GUI thread, at start-up; used by the
// main window, which owns the handler.
class MidiCommandSetup
{
public:
    // A word the stored list lacks is logged and left out.
    static void registerCommands(MIDICommandHandler &handler, const QList<MIDICommand> &stored,
                                 const QList<QPair<QString, QWidget *>> &bindings);
};
