#pragma once

#include "remote/CommandHandlers.h"

class APGainNode;
class CommandTarget;
class SwitchValue;

// The remote commands of the mixer's channels: mute, gain, monitor source and
// the input crossfader (MUTE INPUT, TOGGLE MUTE, SET GAIN, SET MONITOR
// SOURCE ...). GUI thread; owned by the command dispatcher.
class MixerCommands
{
public:
    // The operation of SET GAIN, INC GAIN and DEC GAIN.
    enum GainOp : int { GainSet = 0, GainIncrease = 1, GainDecrease = 2 };

    MixerCommands(CommandTarget &target, CommandReply reply);

    void addHandlers(CommandHandlers &handlers);

private:
    void applyChannelMute(APGainNode *node, SwitchValue *muted, bool mute, const QString &label,
                          const QString &command);
    void handleGainCommand(GainOp op, const QString &command, const QString &parameter);
    void commandDedicatedMute(const QString &command, const QString &parameter);
    void commandChannelMute(const QString &command, const QString &parameter);
    void commandGain(const QString &command, const QString &parameter);
    void commandSetMonitorSource(const QString &command, const QString &parameter);
    void commandSetInputCrossfader(const QString &command, const QString &parameter);
    void replyToCommand(const QString &reply) { m_reply(reply); }

    CommandTarget &m_target;
    CommandReply m_reply;
};
