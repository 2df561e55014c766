/*
 * Joins each bound word to its stored command and registers the result, in the order of the
 * bindings, which also decides which command is found first for a shared message.
 */
#include "remote/MidiCommandSetup.h"

#include "remote/MIDICommandHandler.h"

#include <QDebug>

#include <algorithm>

void MidiCommandSetup::registerCommands(MIDICommandHandler &handler,
                                        const QList<MIDICommand> &stored,
                                        const QList<MidiBinding> &bindings)
{
    for (const auto &binding : bindings) {
        const QString &name = binding.word;
        auto it = std::find_if(stored.cbegin(), stored.cend(),
                               [&name](const MIDICommand &c) { return c.name == name; });
        if (it == stored.cend()) {
            qWarning().noquote()
                << QStringLiteral("MIDI command \"%1\" not found in commandList").arg(name);
            continue;
        }
        // Works on a copy, so the stored list does not take on the run-time press and pointer.
        MIDICommand command = *it;
        command.press = binding.press;
        command.control = binding.control;
        handler.registerCommand(command);
    }
}
