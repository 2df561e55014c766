/*
 * Filters incoming MIDI messages, finds the command each belongs to and works that command's
 * control. commandHandlerSlot is the entry: it drops unsuitable messages, then hands the rest
 * either to learnMessage, while learning is on, or through findCommandByMessage to applyMessage.
 * Learning writes the channel, type and number into an entry of m_commands, the same table the
 * lookup reads, so a learned control works from its next message. Commands must be registered
 * before they can be learned, changed or triggered. Failures are kept through setLastError.
 */
#include "MIDICommandHandler.h"

#include "audio/ControlValue.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint8_t kNoteOn = 0x90;

// The signed step of a relative control-change value, -64 to +63.
int relativeStep(CommandMode mode, std::uint8_t value)
{
    // The three relative modes code the same turn differently. One step down is 127 in two's
    // complement (127 - 128), 63 in binary offset (63 - 64) and 65 in sign magnitude (bit 0x40
    // set, size 1).
    switch (mode) {
    case CommandMode::RelativeTwosComplement:
        return value < 64 ? int(value) : int(value) - 128;
    case CommandMode::RelativeBinaryOffset:
        return int(value) - 64;
    case CommandMode::RelativeSignMagnitude:
        return (value & 0x40) ? -int(value & 0x3F) : int(value & 0x3F);
    case CommandMode::Absolute:
        break;
    }
    return 0;
}

// A plain range check: it relies on Absolute having the lowest and RelativeSignMagnitude the
// highest value of the enum, so a new mode must lie between them or move the bound.
bool isKnownMode(CommandMode mode)
{
    const int m = int(mode);
    return m >= int(CommandMode::Absolute) && m <= int(CommandMode::RelativeSignMagnitude);
}
} // namespace

MIDICommandHandler::MIDICommandHandler()
{
    // Single shot: the latch set in learnMessage is cleared once, and each new report starts the
    // timer again.
    m_latchTimer.setSingleShot(true);
    m_latchTimer.setInterval(kAlreadyUsedLatchMs);
    connect(&m_latchTimer, &QTimer::timeout, this, [this] { m_alreadyUsedLatch = false; });
}

MIDICommandHandler::~MIDICommandHandler() = default;

MIDICommandHandler::ErrorCode MIDICommandHandler::registerCommand(const MIDICommand &command)
{
    // The name is the key for findCommand and the setters, so a second command with the same name
    // is refused and the first one stays unchanged.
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

// The pointer leads into m_commands itself, so changes through it take effect at once. It holds
// only until the next registration, as append may move the entries.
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
    // The first match in registration order wins: a command on channel 0 registered earlier takes
    // the message before a later one with the exact channel.
    for (MIDICommand &command : m_commands) {
        if (command.messageType == messageType && command.messageNumber == messageNumber
            && (command.channel == channel || command.channel == 0))
            return &command;
    }
    return nullptr;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::startLearning(MIDICommand *command)
{
    m_learnTarget = -1;
    for (qsizetype i = 0; command && i < m_commands.size(); ++i) {
        // The name is compared too, so a caller may pass its own copy of a command and still reach
        // the entry in this table.
        if (&m_commands[i] == command || m_commands.at(i).name == command->name) {
            m_learnTarget = i;
            break;
        }
    }
    // Learning starts even for a null or unknown command; learnTarget() is then null and no
    // message gets assigned.
    m_learning = true;
    return NoError;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::stopLearning()
{
    m_learning = false;
    m_learnTarget = -1;
    return NoError;
}

MIDICommand *MIDICommandHandler::learnTarget()
{
    return m_learnTarget >= 0 && m_learnTarget < m_commands.size() ? &m_commands[m_learnTarget]
                                                                   : nullptr;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::commandNotFound(const QString &name)
{
    setLastError(ORVIX_METHOD + QStringLiteral("Command %1 not found").arg(name),
        CommandNotFound, LOG_CRITICAL);
    return CommandNotFound;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::setEnableState(const QString &name, bool enabled)
{
    MIDICommand *command = findCommand(name);
    if (!command)
        return commandNotFound(name);
    command->isEnabled = enabled;
    return NoError;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::setMessageType(
    const QString &name, std::uint8_t messageType)
{
    MIDICommand *command = findCommand(name);
    if (!command)
        return commandNotFound(name);
    // Type 0 makes the command unlearned again: the slot looks up only 0x90 and 0xB0, so nothing
    // matches it.
    command->messageType = messageType;
    return NoError;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::setMessageNumber(
    const QString &name, std::uint8_t messageNumber)
{
    MIDICommand *command = findCommand(name);
    if (!command)
        return commandNotFound(name);
    command->messageNumber = messageNumber;
    return NoError;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::setChannel(const QString &name, std::uint8_t channel)
{
    MIDICommand *command = findCommand(name);
    if (!command)
        return commandNotFound(name);
    command->channel = channel;
    return NoError;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::setMode(const QString &name, CommandMode mode)
{
    MIDICommand *command = findCommand(name);
    if (!command)
        return commandNotFound(name);
    // Stored without a check; applyToSlider tests the mode when a message arrives.
    command->mode = mode;
    return NoError;
}

MIDICommandHandler::ErrorCode MIDICommandHandler::setSoftTakeover(
    const QString &name, bool softTakeover)
{
    MIDICommand *command = findCommand(name);
    if (!command)
        return commandNotFound(name);
    // Has an effect in Absolute mode only, as relative steps start from the control's present
    // value and cannot make it jump.
    command->softTakeover = softTakeover;
    return NoError;
}

void MIDICommandHandler::commandHandlerSlot(
    std::uint8_t channel, std::uint8_t messageType, std::uint8_t messageNumber, std::uint8_t value)
{
    // Clearing bit 0x20 lets one test accept both types: 0xB0 becomes 0x90 and 0x90 stays, while
    // 0x80 (Note Off) stays 0x80 and is dropped.
    if ((messageType & ~0x20) != kNoteOn) {
        qInfo().noquote() << QStringLiteral("Ignoring message type: 0x%1")
                                 .arg(QString::number(messageType, 16).toUpper());
        qInfo().noquote() << "Allowed message types are CC (0xB0) and NOTE ON (0x90)";
        return;
    }
    // Also the usual note release (Note On with value 0).
    if (messageType == kNoteOn && value < 64) {
        qInfo().noquote() << "Ignoring NOTE ON message with value lower than 64";
        return;
    }
    // Comes before the lookup, so that turning a knob to teach it does not also move a control
    // that already uses it.
    if (m_learning) {
        learnMessage(channel, messageType, messageNumber);
        return;
    }
    MIDICommand *command = findCommandByMessage(channel, messageType, messageNumber);
    if (!command || !command->isEnabled)
        return;
    // A bound slider's own state decides; otherwise the button's does. With neither bound the
    // message passes on, and applyMessage records the error.
    if (command->control ? !command->control->isEnabled()
                         : command->press && !command->press.isEnabled())
        return;
    if (messageType == kNoteOn && !command->noteOnSupported) {
        qInfo().noquote() << QStringLiteral(
            "Command %1 does not support NOTE ON messages, please use CC "
            "messages instead")
                                 .arg(command->name);
        return;
    }
    applyMessage(*command, value);
}

void MIDICommandHandler::learnMessage(
    std::uint8_t channel, std::uint8_t messageType, std::uint8_t messageNumber)
{
    // Checked before the target, so one message is not learned for two commands. The target's own
    // present assignment counts as used as well.
    if (MIDICommand *owner = findCommandByMessage(channel, messageType, messageNumber)) {
        // One report per second however fast an assigned knob is turned.
        if (m_alreadyUsedLatch)
            return;
        m_alreadyUsedLatch = true;
        m_latchTimer.start();
        emit controlAlreadyUsedSignal(owner);
        return;
    }
    MIDICommand *target = learnTarget();
    if (!target)
        return;
    if (messageType == kNoteOn && !target->noteOnSupported) {
        emit noteOnNotSupportedSignal(target);
        return;
    }
    target->channel = channel;
    target->messageType = messageType;
    target->messageNumber = messageNumber;
    // Learning ends before the signal goes out, so a slot that starts learning the next command is
    // not undone here.
    m_learning = false;
    m_learnTarget = -1;
    emit commandLearnedSignal(target);
}

void MIDICommandHandler::applyMessage(const MIDICommand &command, std::uint8_t value)
{
    switch (command.widgetType) {
    case MIDIWidgetType::Button:
        if (command.press) {
            // A controller's button sends 127 on press and 0 on release: only
            // the press acts, or a toggle would flip back at once.
            if (value < 64)
                return;
            command.press.press();
        } else {
            setLastError(ORVIX_METHOD + QStringLiteral("Invalid widget type selected"),
                InvalidWidgetType, LOG_CRITICAL);
        }
        return;
    case MIDIWidgetType::SliderSpinBox:
    case MIDIWidgetType::Slider:
        applyToSlider(command, value);
        return;
    }
}

void MIDICommandHandler::applyToSlider(const MIDICommand &command, std::uint8_t value)
{
    ControlValue *control = command.control;
    if (!control) {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid widget type selected"),
            InvalidWidgetType, LOG_CRITICAL);
        return;
    }
    if (!isKnownMode(command.mode)) {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid CC mode selected"), InvalidCCMode,
            LOG_CRITICAL);
        return;
    }
    const double a = control->minimum();
    const double b = control->maximum();
    const double cur = control->value();
    // The ends are sorted because a control may give them in reverse, and std::clamp needs its
    // lower bound first.
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    const double range = hi - lo;

    double next = 0.0;
    if (command.mode == CommandMode::Absolute) {
        if (command.softTakeover) {
            // Take over only once the control comes near the widget's position.
            const long p = range > 0.0 ? std::lround((cur - lo) / range * 127.0) : 0;
            // p is the control's position on the 0 to 127 scale. With a range of -60 to 0 and a
            // value of -30, p is 63.5 rounded to 64, so only messages from 59 to 69 are taken.
            if (std::abs(p - long(value)) > 5)
                return;
        }
        // 0 lands exactly on the lower end and 127 on the upper one.
        next = lo + range * double(value) / 127.0;
    } else {
        const int step = relativeStep(command.mode, value);
        // One step moves 1/63 of the range: over a range of 126, a step of +3 adds 6. The clamp
        // holds the value at the end when the knob is turned further.
        next = std::clamp(cur + range * double(step) / 63.0, lo, hi);
    }
    control->setValue(next);
}
