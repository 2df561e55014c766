#pragma once

#include <QJsonArray>
#include <QJsonObject>

class CommandTarget;
class PlayerCommandTarget;
class SettingsManager;

// The status documents: GET STATUS (version 2), its first flat form (GET
// STATUS V1) and the stations' part that the web remote's snapshot extends.
// They read the program's state and change nothing. GUI thread; owned by the
// command dispatcher.
class StatusDocuments
{
public:
    StatusDocuments(const CommandTarget &target, const SettingsManager *settings);

    // The GET STATUS document (version 2).
    QJsonObject buildStatusJson() const;
    // The first, flat form of the status (GET STATUS V1).
    QJsonObject buildStatusJsonV1() const;
    // One object per station panel; webRemote adds "scheduled", "jingle", "view".
    QJsonArray stationStatusJson(bool webRemote) const;

private:
    // The running recording's time as far as its audio reached it.
    int recordingSeconds() const;
    const CommandTarget &m_target;
    const PlayerCommandTarget &m_player;
    const SettingsManager *m_settings;
};
