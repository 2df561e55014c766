/*
 * Declares a set of command handlers with one common signature, the command word and its parameter
 * text, so that addHandlers can enter them in a CommandHandlers table. Work goes to the stored
 * target and its player interface. An answer leaves through the stored reply callback, either as
 * plain text or as a JSON object that is first turned into compact text, so both kinds take the
 * same way out.
 */
#pragma once

#include "remote/CommandHandlers.h"

class CommandTarget;
class PlayerCommandTarget;

// The remote commands of the show, the crossfades, the library and the deck
// waveforms (START SHOW, SET CROSSFADER, GET LIBRARY, GET DECK WAVEFORM, ADD
// TO SHOW, LOAD SHOW ...). GUI thread; owned by the command dispatcher.
class ShowCommands
{
public:
    ShowCommands(CommandTarget &target, CommandReply reply);

    void addHandlers(CommandHandlers &handlers);

private:
    void commandStartShow(const QString &command, const QString &parameter);
    void commandStopShow(const QString &command, const QString &parameter);
    void commandNextTrack(const QString &command, const QString &parameter);
    void commandTogglePauseAfterTrack(const QString &command, const QString &parameter);
    void commandSetCrossfader(const QString &command, const QString &parameter);
    void commandSetAutoCrossfade(const QString &command, const QString &parameter);
    void commandSetCrossfadeDuration(const QString &command, const QString &parameter);
    void commandSetShowOrderOrEnd(const QString &command, const QString &parameter);
    void commandGetShowList(const QString &command, const QString &parameter);
    void commandGetSoundboard(const QString &command, const QString &parameter);
    void commandGetLibrary(const QString &command, const QString &parameter);
    void commandGetShows(const QString &command, const QString &parameter);
    void commandGetDeckWaveform(const QString &command, const QString &parameter);
    void commandAddToShow(const QString &command, const QString &parameter);
    void commandAddTracksToShow(const QString &command, const QString &parameter);
    void commandRemoveFromShow(const QString &command, const QString &parameter);
    void commandLoadShow(const QString &command, const QString &parameter);
    void replyToCommand(const QString &reply) { m_reply(reply); }
    void replyWithJson(const QJsonObject &object) { m_reply(compactJson(object)); }

    // Both are references, not owned: the target and its player have to outlive this object, and
    // they cannot be exchanged after construction.
    CommandTarget &m_target;
    PlayerCommandTarget &m_player;
    CommandReply m_reply;
};
