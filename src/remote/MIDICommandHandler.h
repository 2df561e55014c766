#pragma once

#include "foundation/LastError.h"
#include "remote/MIDICommand.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>

// Turns incoming MIDI messages into actions on the program's own controls: a
// learned fader sets a slider's ControlValue, a learned button runs the press
// the window bound for it, exactly as the user's click, and the widgets' own
// signals carry the change on. Also runs
// MIDI learn for the settings window. GUI thread (messages arrive queued from
// the MIDI wrapper's poll); created without parent and owned by the main
// window.
class MIDICommandHandler : public QObject, public LastError
{
    Q_OBJECT

public:
    using MIDICommand = ::MIDICommand;

    enum ErrorCode : int {
        NoError = 0,
        CommandNotFound = 1,
        CommandAlreadyRegistered = 2,
        InvalidCCMode = 3,
        // Its own code: 0 is success and a failure is never stored with it.
        InvalidWidgetType = 4,
    };

    static constexpr int kAlreadyUsedLatchMs = 1000;

    MIDICommandHandler();
    ~MIDICommandHandler() override;

    ErrorCode registerCommand(const MIDICommand &command);
    MIDICommand *findCommand(const QString &name);
    // The first command on that control: same type and number, and the
    // message's channel or channel 0.
    MIDICommand *findCommandByMessage(
        std::uint8_t channel, std::uint8_t messageType, std::uint8_t messageNumber);
    int commandCount() const { return int(m_commands.size()); }
    const QList<MIDICommand> &commands() const { return m_commands; }

    ErrorCode startLearning(MIDICommand *command);
    ErrorCode stopLearning();
    bool isLearning() const { return m_learning; }
    MIDICommand *learnTarget();
    bool isAlreadyUsedLatchSet() const { return m_alreadyUsedLatch; }
    // Tests shorten the latch; the product keeps one second.
    void setAlreadyUsedLatchInterval(int ms) { m_latchTimer.setInterval(ms); }

    ErrorCode setEnableState(const QString &name, bool enabled);
    ErrorCode setMessageType(const QString &name, std::uint8_t messageType);
    ErrorCode setMessageNumber(const QString &name, std::uint8_t messageNumber);
    ErrorCode setChannel(const QString &name, std::uint8_t channel);
    ErrorCode setMode(const QString &name, CommandMode mode);
    ErrorCode setSoftTakeover(const QString &name, bool softTakeover);

public slots:
    void commandHandlerSlot(std::uint8_t channel, std::uint8_t messageType,
        std::uint8_t messageNumber, std::uint8_t value);

signals:
    void commandLearnedSignal(MIDICommand *command);
    void controlAlreadyUsedSignal(MIDICommand *command);
    void noteOnNotSupportedSignal(MIDICommand *command);

private:
    void learnMessage(std::uint8_t channel, std::uint8_t messageType,
        std::uint8_t messageNumber);
    void applyMessage(const MIDICommand &command, std::uint8_t value);
    void applyToSlider(const MIDICommand &command, std::uint8_t value);
    ErrorCode commandNotFound(const QString &name);

    QList<MIDICommand> m_commands;
    bool m_learning = false;
    bool m_alreadyUsedLatch = false;
    // An index, not a pointer: a later registration may move the table.
    qsizetype m_learnTarget = -1;
    QTimer m_latchTimer;
};
