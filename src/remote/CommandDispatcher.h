#pragma once

#include "remote/CommandHandlers.h"
#include "remote/MixerCommands.h"
#include "remote/PlayerCommands.h"
#include "remote/ShowCommands.h"
#include "remote/StationCommands.h"
#include "remote/StatusDocuments.h"
#include "remote/StatusPublisher.h"

#include <QObject>

class ActionErrorReporter;
class CommandRouter;
class CommandTarget;
class SettingsManager;

// The remote vocabulary and its dispatch: registers the command words with
// the router, runs each command the router hands over in an unattended scope
// and sends its reply back. The commands themselves live in their groups
// (stations, mixer, player, show); the status documents beside them. GUI
// thread; owned by the main window, which owns the target too.
class CommandDispatcher : public QObject
{
    Q_OBJECT

public:
    CommandDispatcher(CommandTarget &target, SettingsManager *settings,
                      ActionErrorReporter *errors, QObject *parent = nullptr);

    // Every word in registration order, with whether it needs a parameter
    // and whether only the web remote may send it.
    void registerNetworkCommands(CommandRouter *router) const;
    const StatusDocuments &statusDocuments() const { return m_status; }
    StatusPublisher *statusPublisher() { return &m_publisher; }

public slots:
    void networkCommandReceivedSlot(const QString &command, const QString &parameter);

signals:
    void networkCommandResponseSignal(const QString &response);

private:
    CommandReply replyFunction();
    void replyToCommand(const QString &reply);
    void commandGetStatus(const QString &command, const QString &parameter);

    ActionErrorReporter *m_errors;
    StatusDocuments m_status;
    StatusPublisher m_publisher;
    StationCommands m_stationCommands;
    MixerCommands m_mixerCommands;
    PlayerCommands m_playerCommands;
    ShowCommands m_showCommands;
    // Words without a handler get no answer; the router then replies
    // "ERROR: NO RESPONSE".
    CommandHandlers m_handlers;
};
