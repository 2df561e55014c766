#include "MIDICommandHandler.h"

#include <QAbstractButton>
#include <QDebug>
#include <QWidget>

namespace {
constexpr std::uint8_t kNoteOn = 0x90;
} // namespace

MIDICommandHandler::MIDICommandHandler() = default;

MIDICommandHandler::~MIDICommandHandler() = default;

MIDICommandHandler::ErrorCode MIDICommandHandler::registerCommand(const MIDICommand &command)
{
    if (findCommand(command.name)) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Command %1 already registered").arg(command.name),
            CommandAlreadyRegistered, LOG_CRITICAL);
        return CommandAlreadyRegistered;
    }
    m_commands.append(command);
    qDebug().noquote() << "New command added:" << command.name;
    return NoError;
}

MIDICommand *MIDICommandHandler::findCommand(const QString &name)
{
    for (MIDICommand &command : m_commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

MIDICommand *MIDICommandHandler::findCommandByMessage(
    std::uint8_t channel, std::uint8_t messageType, std::uint8_t messageNumber)
{
    for (MIDICommand &command : m_commands) {
        if (command.messageType == messageType && command.messageNumber == messageNumber
            && (command.channel == channel || command.channel == 0))
            return &command;
    }
    return nullptr;
}

void MIDICommandHandler::commandHandlerSlot(
    std::uint8_t channel, std::uint8_t messageType, std::uint8_t messageNumber, std::uint8_t value)
{
    if ((messageType & ~0x20) != kNoteOn) {
        qInfo().noquote() << QStringLiteral("Ignoring message type: 0x%1")
                                 .arg(QString::number(messageType, 16).toUpper());
        qInfo().noquote() << "Allowed message types are CC (0xB0) and NOTE ON (0x90)";
        return;
    }
    if (messageType == kNoteOn && value < 64) {
        qInfo().noquote() << "Ignoring NOTE ON message with value lower than 64";
        return;
    }
    const MIDICommand *command = findCommandByMessage(channel, messageType, messageNumber);
    if (!command || !command->isEnabled)
        return;
    if (command->widget && !command->widget->isEnabled())
        return;
    if (messageType == kNoteOn && !command->noteOnSupported) {
        qInfo().noquote() << QStringLiteral(
            "Command %1 does not support NOTE ON messages, please use CC "
            "messages instead")
                                 .arg(command->name);
        return;
    }
    if (command->widgetType != MIDIWidgetType::Button)
        return;
    // Every accepted message clicks, as a press of the button would.
    if (auto *button = qobject_cast<QAbstractButton *>(command->widget))
        button->click();
}
