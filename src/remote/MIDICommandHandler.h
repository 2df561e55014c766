#pragma once

#include "foundation/LastError.h"
#include "remote/MIDICommand.h"

#include <QList>
#include <QObject>

#include <cstdint>

// Turns incoming MIDI messages into commands: finds the registered command
// that owns the control and presses its button. This form drives buttons
// only; slider commands are kept in the table but not applied yet. GUI
// thread (messages arrive queued from the MIDI wrapper); created without
// parent and owned by the main window.
class MIDICommandHandler : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        CommandNotFound = 1,
        CommandAlreadyRegistered = 2,
    };

    MIDICommandHandler();
    ~MIDICommandHandler() override;

    ErrorCode registerCommand(const MIDICommand &command);
    MIDICommand *findCommand(const QString &name);
    // The first command on that control: same type and number, and the
    // message's channel or channel 0.
    MIDICommand *findCommandByMessage(
        std::uint8_t channel, std::uint8_t messageType, std::uint8_t messageNumber);
    int commandCount() const { return int(m_commands.size()); }

public slots:
    void commandHandlerSlot(std::uint8_t channel, std::uint8_t messageType,
        std::uint8_t messageNumber, std::uint8_t value);

private:
    QList<MIDICommand> m_commands;
};
