#pragma once

#include "remote/CommandHandlers.h"
#include "settings/SettingsManager.h"

class ActionErrorReporter;
class CommandTarget;

// The remote commands of the program, the stations, the recording, the song
// title and the schedules (QUIT, CONNECT ALL, ENABLE STATION, START
// RECORDING, SET SONG TITLE, ENABLE SCHEDULER ...). GUI thread; owned by the
// command dispatcher.
class StationCommands
{
public:
    StationCommands(CommandTarget &target, SettingsManager *settings, ActionErrorReporter *errors,
                    CommandReply reply);

    void addHandlers(CommandHandlers &handlers);

    // "STATUS", "TIME" or "DATA" in any case; false for other texts.
    static bool parseInfoLabelType(const QString &text, SettingsManager::InfoLabelType *type);

private:
    void commandQuit(const QString &command, const QString &parameter);
    void commandConnectAll(const QString &command, const QString &parameter);
    void commandDisconnectAll(const QString &command, const QString &parameter);
    void commandConnectStation(const QString &command, const QString &parameter);
    void commandEnableStation(const QString &command, const QString &parameter);
    void commandSetStationView(const QString &command, const QString &parameter);
    void commandSetRecordingView(const QString &command, const QString &parameter);
    void commandStartRecording(const QString &command, const QString &parameter);
    void commandStopRecording(const QString &command, const QString &parameter);
    void commandSplitRecording(const QString &command, const QString &parameter);
    void commandSetSongTitle(const QString &command, const QString &parameter);
    void commandEnableScheduler(const QString &command, const QString &parameter);
    void commandGetSchedulers(const QString &command, const QString &parameter);

    void replyToCommand(const QString &reply) { m_reply(reply); }

    CommandTarget &m_target;
    SettingsManager *m_settings;
    ActionErrorReporter *m_errors;
    CommandReply m_reply;
};
