/*
 * Maps each incoming command word to a handler through a hash that the command groups fill at
 * construction. The handler runs synchronously and its answer leaves through
 * networkCommandResponseSignal, either by way of replyToCommand or directly from commandGetStatus.
 * Both paths also keep the status publisher in step: an ordinary reply marks the published
 * documents stale, a status request publishes the text it has just built. The word table is
 * separate from the handlers and serves only to register the vocabulary with the router.
 */
#include "remote/CommandDispatcher.h"

#include "foundation/ActionErrorReporter.h"
#include "foundation/LogText.h"
#include "remote/CommandRouter.h"
#include "remote/CommandTarget.h"

#include <QDebug>

namespace {

// The remote vocabulary in registration order: word, needs a parameter, web
// remote only.
struct CommandRow
{
    // Plain Latin-1 literals keep the table constexpr; the QString is made at registration.
    const char *word;
    bool needsParameter;
    bool webRemoteOnly;
};

// A row only announces a word; what runs is found in m_handlers. A new command therefore needs a
// row here and a handler under exactly the same spelling. Words are matched whole: "MUTE" and
// "MUTE STREAM" are separate entries with different parameter rules.
constexpr CommandRow kCommandTable[] = {
    { "CONNECT ALL", false, false },
    { "DISCONNECT ALL", false, false },
    { "CONNECT STATION", true, false },
    { "DISCONNECT STATION", true, false },
    { "ENABLE STATION", true, true },
    { "DISABLE STATION", true, true },
    { "SET STATION VIEW", true, true },
    { "SET RECORDING VIEW", true, true },
    { "START RECORDING", false, false },
    { "STOP RECORDING", false, false },
    { "SPLIT RECORDING", false, false },
    { "SET SONG TITLE", true, false },
    { "MUTE INPUT", true, false },
    { "UNMUTE INPUT", true, false },
    { "MUTE STREAM", false, false },
    { "UNMUTE STREAM", false, false },
    { "MUTE RECORDING", false, false },
    { "UNMUTE RECORDING", false, false },
    { "MUTE MONITOR", false, false },
    { "UNMUTE MONITOR", false, false },
    { "MUTE PLAYER", false, false },
    { "UNMUTE PLAYER", false, false },
    { "MUTE ORVIX-LINK", false, false },
    { "UNMUTE ORVIX-LINK", false, false },
    { "MUTE", true, false },
    { "UNMUTE", true, false },
    { "TOGGLE MUTE", true, false },
    { "SET GAIN", true, false },
    { "INC GAIN", true, false },
    { "DEC GAIN", true, false },
    { "PLAY DECK", true, false },
    { "PAUSE DECK", true, false },
    { "STOP DECK", true, false },
    { "DECK LIVE ON", true, false },
    { "DECK LIVE OFF", true, false },
    { "TOGGLE DECK LIVE", true, false },
    { "PREV CUE", true, false },
    { "NEXT CUE", true, false },
    { "TOGGLE DECK PRE-LISTEN", true, false },
    { "START SHOW", false, false },
    { "STOP SHOW", false, false },
    { "NEXT TRACK", false, false },
    { "TOGGLE PAUSE AFTER TRACK", false, false },
    { "TRIGGER PAD", true, false },
    { "STOP SOUNDBOARD", false, false },
    { "SOUNDBOARD LIVE ON", false, false },
    { "SOUNDBOARD LIVE OFF", false, false },
    { "TOGGLE SOUNDBOARD LIVE", false, false },
    { "TOGGLE SOUNDBOARD PRE-LISTEN", false, false },
    { "SET CROSSFADER", true, false },
    { "SET INPUT CROSSFADER", true, false },
    { "SET MONITOR SOURCE", true, false },
    { "SEEK DECK", true, false },
    { "SET DECK VOLUME", true, false },
    { "DECK REPEAT ON", true, false },
    { "DECK REPEAT OFF", true, false },
    { "SET SOUNDBOARD VOLUME", true, false },
    { "GET SHOW LIST", false, true },
    { "GET SOUNDBOARD", false, true },
    { "GET DECK WAVEFORM", true, true },
    { "SET AUTO CROSSFADE", true, true },
    { "SET CROSSFADE DURATION", true, true },
    { "SET SHOW ORDER", true, true },
    { "SET SHOW END", true, true },
    { "EJECT DECK", true, true },
    { "GET LIBRARY", false, true },
    { "LOAD DECK", true, true },
    { "LOAD PAD", true, true },
    { "ADD TO SHOW", true, true },
    { "ADD TRACKS TO SHOW", true, true },
    { "REMOVE FROM SHOW", true, true },
    { "GET SHOWS", false, true },
    { "LOAD SHOW", true, true },
    { "GET SCHEDULERS", false, true },
    { "ENABLE SCHEDULER", true, true },
    { "DISABLE SCHEDULER", true, true },
    { "GET STATUS", false, false },
    { "GET STATUS V1", false, false },
    { "QUIT", false, false },
};

} // namespace

// Member order matters: m_status is built before m_publisher, whose two callbacks read it, and
// before the groups. The reply functions capture this while the object is still under
// construction, which holds as long as the groups only store them there.
CommandDispatcher::CommandDispatcher(CommandTarget &target, SettingsManager *settings,
                                     ActionErrorReporter *errors, QObject *parent)
    : QObject(parent)
    , m_errors(errors)
    , m_status(target, settings)
    , m_publisher([this] { return compactJson(m_status.buildStatusJson()).toUtf8(); },
          [this] { return compactJson(m_status.buildStatusJsonV1()).toUtf8(); })
    , m_stationCommands(target, settings, errors, replyFunction())
    , m_mixerCommands(target, replyFunction())
    , m_playerCommands(target.player(), replyFunction())
    , m_showCommands(target, replyFunction())
{
    m_stationCommands.addHandlers(m_handlers);
    m_mixerCommands.addHandlers(m_handlers);
    m_playerCommands.addHandlers(m_handlers);
    m_showCommands.addHandlers(m_handlers);
    // Both status words share one handler, which tells them apart by the command it is passed.
    // addCommandHandler inserts into a hash, so a word filed twice keeps the last handler, whereas
    // the router keeps the first registration.
    for (const char *word : { "GET STATUS", "GET STATUS V1" })
        addCommandHandler(m_handlers, word, this, &CommandDispatcher::commandGetStatus);
}

void CommandDispatcher::registerNetworkCommands(CommandRouter *router) const
{
    for (const CommandRow &row : kCommandTable)
        router->addCommand(
            QString::fromLatin1(row.word), row.needsParameter, row.webRemoteOnly);
}

// Runs the handler for one command to its end before returning. The reply is not a return value:
// it is emitted from inside the handler call.
void CommandDispatcher::networkCommandReceivedSlot(const QString &command, const QString &parameter)
{
    // The scope object lives until the method returns, so it covers the handler and the refresh
    // request after it.
    ActionErrorReporter::Scope unattended(m_errors);
    // Status requests are left out of the log, so frequent polling does not bury the other
    // commands.
    if (!command.contains(QLatin1String("STATUS")))
        // The parameter is the sender's, as it came.
        qDebug().noquote() << "Network command received:" << command << "with parameter:"
                           << (parameter.isEmpty() ? QStringLiteral("[NONE]")
                                                   : LogText::cleaned(parameter));
    // constFind looks the word up without inserting it. The handler is called through an iterator
    // into m_handlers, so a handler must not add or remove words while it runs.
    const auto handler = m_handlers.constFind(command);
    if (handler != m_handlers.cend())
        (*handler)(command, parameter);
    // What the command changed reaches the published status before the next
    // request that the reader answers.
    if (StatusPublisher::Shared::documentOf(command) < 0)
        m_publisher.refreshWanted();
}

CommandReply CommandDispatcher::replyFunction()
{
    // The lambda holds a bare this. That fits because the groups it is handed to are members of
    // this same object and are destroyed with it.
    return [this](const QString &reply) { replyToCommand(reply); };
}

void CommandDispatcher::replyToCommand(const QString &reply)
{
    // The command may have changed what the published status shows.
    m_publisher.invalidate();
    // Emitted last: a directly connected receiver can start the next command within this call, and
    // by then the old status is already marked stale.
    emit networkCommandResponseSignal(reply);
}

// Emits its answer itself instead of calling replyToCommand, which would invalidate the document
// published a moment earlier.
void CommandDispatcher::commandGetStatus(const QString &command, const QString &)
{
    // For "GET STATUS V1" this is true, so the V1 document is built and filed under StatusV1; for
    // "GET STATUS" the current document goes under Status.
    const bool v1 = command == QLatin1String("GET STATUS V1");
    const QString text
        = compactJson(v1 ? m_status.buildStatusJsonV1() : m_status.buildStatusJson());
    // The same text is published and sent, so the document is built once and a later reader sees
    // what this requester got.
    m_publisher.publish(v1 ? StatusPublisher::StatusV1 : StatusPublisher::Status, text.toUtf8());
    emit networkCommandResponseSignal(text);
}
