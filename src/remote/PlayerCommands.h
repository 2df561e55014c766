#pragma once

#include "remote/CommandHandlers.h"

class PlayerCommandTarget;

// The remote commands of the player's decks and sound board (PLAY DECK, DECK
// LIVE ON, SEEK DECK, LOAD DECK, TRIGGER PAD, LOAD PAD ...). GUI thread; owned
// by the command dispatcher.
class PlayerCommands
{
public:
    PlayerCommands(PlayerCommandTarget &player, CommandReply reply);

    void addHandlers(CommandHandlers &handlers);

private:
    void commandDeckTransport(const QString &command, const QString &parameter);
    void commandDeckLive(const QString &command, const QString &parameter);
    void commandDeckCue(const QString &command, const QString &parameter);
    void commandDeckPreListen(const QString &command, const QString &parameter);
    void commandDeckSeekOrVolume(const QString &command, const QString &parameter);
    void commandDeckRepeat(const QString &command, const QString &parameter);
    void commandEjectDeck(const QString &command, const QString &parameter);
    void commandLoadDeck(const QString &command, const QString &parameter);
    void commandTriggerPad(const QString &command, const QString &parameter);
    void commandStopSoundboard(const QString &command, const QString &parameter);
    void commandSoundboardLive(const QString &command, const QString &parameter);
    void commandSoundboardPreListen(const QString &command, const QString &parameter);
    void commandSetSoundboardVolume(const QString &command, const QString &parameter);
    void commandLoadPad(const QString &command, const QString &parameter);
    void replyToCommand(const QString &reply) { m_reply(reply); }

    PlayerCommandTarget &m_player;
    CommandReply m_reply;
};
