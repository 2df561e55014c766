/*
 * Carries out remote commands on the stations, the recording, the song title and the schedules.
 * The handler table leads from a command word to a member function, which gets that word and the
 * parameter text. A handler checks its preconditions first, then acts through the command target,
 * a station or the settings, and sends exactly one reply on each path. The reply is OK, a text
 * that begins with ERROR, a JSON document or the result of the shared error reporter, which has to
 * be read after the action.
 */
#include "remote/StationCommands.h"

#include "foundation/ActionErrorReporter.h"
#include "foundation/SongTitle.h"
#include "foundation/WindowPrompts.h"
#include "remote/CommandTarget.h"
#include "remote/RemoteCommandParameters.h"
#include "stations/StationState.h"
#include "stations/Station.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

// Keeps the target, the settings and the error reporter without owning them. The handlers use both
// pointers without a null test, so they must be set and must outlive this object.
StationCommands::StationCommands(CommandTarget &target, SettingsManager *settings,
                                 ActionErrorReporter *errors, CommandReply reply)
    : m_target(target)
    , m_settings(settings)
    , m_errors(errors)
    , m_reply(std::move(reply))
{
}

// Opposite commands share one handler, which compares the word it receives with the positive form
// only. A further word entered for commandConnectStation would therefore act as a disconnect, and
// one for commandEnableStation as a disable.
void StationCommands::addHandlers(CommandHandlers &h)
{
    // The second parameter is auto so that the member function pointer is passed on with its own
    // type. The entries are made with this, so the object has to live as long as the table can
    // call it.
    const auto add = [this, &h](const char *word, auto handler) {
        addCommandHandler(h, word, this, handler);
    };
    add("QUIT", &StationCommands::commandQuit);
    add("CONNECT ALL", &StationCommands::commandConnectAll);
    add("DISCONNECT ALL", &StationCommands::commandDisconnectAll);
    add("CONNECT STATION", &StationCommands::commandConnectStation);
    add("DISCONNECT STATION", &StationCommands::commandConnectStation);
    add("ENABLE STATION", &StationCommands::commandEnableStation);
    add("DISABLE STATION", &StationCommands::commandEnableStation);
    add("SET STATION VIEW", &StationCommands::commandSetStationView);
    add("SET RECORDING VIEW", &StationCommands::commandSetRecordingView);
    add("START RECORDING", &StationCommands::commandStartRecording);
    add("STOP RECORDING", &StationCommands::commandStopRecording);
    add("SPLIT RECORDING", &StationCommands::commandSplitRecording);
    add("SET SONG TITLE", &StationCommands::commandSetSongTitle);
    add("ENABLE SCHEDULER", &StationCommands::commandEnableScheduler);
    add("DISABLE SCHEDULER", &StationCommands::commandEnableScheduler);
    add("GET SCHEDULERS", &StationCommands::commandGetSchedulers);
}

// Writes *type only when it returns true, so a caller's value survives a failed parse; type must
// not be null. Blanks are not removed here: "time" is accepted, " time" is not.
bool StationCommands::parseInfoLabelType(const QString &text, SettingsManager::InfoLabelType *type)
{
    const QString word = text.toUpper();
    if (word == QLatin1String("STATUS"))
        *type = SettingsManager::InfoLabelStatus;
    else if (word == QLatin1String("TIME"))
        *type = SettingsManager::InfoLabelTime;
    else if (word == QLatin1String("DATA"))
        *type = SettingsManager::InfoLabelData;
    else
        return false;
    return true;
}

void StationCommands::commandQuit(const QString &, const QString &)
{
    // The answer goes out before the quit, because afterwards the program may no longer be there
    // to send it.
    replyToCommand(QStringLiteral("OK"));
    // Asked from outside on purpose: no question.
    m_target.quitWithoutAsking();
}

void StationCommands::commandConnectAll(const QString &, const QString &)
{
    if (m_settings->serverSettingsList.isEmpty()) {
        replyToCommand(QStringLiteral("ERROR: NO SERVER AVAILABLE"));
        return;
    }
    qInfo().noquote() << "Connecting all stations due to CONNECT ALL command";
    m_target.connectAllStations();
    // Not a plain OK: the reporter is asked after the call, so errors it holds from connecting
    // reach the sender.
    replyToCommand(m_errors->result());
}

void StationCommands::commandDisconnectAll(const QString &, const QString &)
{
    // Both iterators must belong to the same container, so this relies on stations() returning a
    // reference and not a fresh copy.
    const bool anyActive = std::any_of(m_target.stations().cbegin(), m_target.stations().cend(),
        [](const Station *s) { return s->isActive(); });
    if (!anyActive) {
        replyToCommand(QStringLiteral("ERROR: NO SERVER ONLINE"));
        return;
    }
    qInfo().noquote() << "Disconnecting all stations due to DISCONNECT ALL command";
    m_target.disconnectAllStations();
    replyToCommand(QStringLiteral("OK"));
}

// Names are compared exactly, including case. The first enabled station with the name is used;
// disabled ones are passed over but remembered. With two stations "Main", the first disabled and
// the second enabled, the second gets the request. If only the disabled one exists, the reply is
// STATION DISABLED instead of STATION NOT FOUND. This holds for disconnecting too.
void StationCommands::commandConnectStation(const QString &command, const QString &parameter)
{
    const bool connect = command == QLatin1String("CONNECT STATION");
    bool disabledMatch = false;
    for (Station *station : std::as_const(m_target.stations())) {
        if (station->name() != parameter)
            continue;
        if (!station->isStationEnabled()) {
            disabledMatch = true;
            continue;
        }
        // The four texts go into one arg() call, which replaces all markers in a single pass. With
        // chained calls, a station name containing "%4" would itself be filled in.
        qInfo().noquote() << QStringLiteral("%1 %2 %3 due to %4 command")
                                 .arg(connect ? QStringLiteral("Connecting to")
                                              : QStringLiteral("Disconnecting from"),
                                     QStringLiteral("station"), parameter, command);
        if (connect)
            station->requestConnect();
        else
            station->requestDisconnect();
        replyToCommand(m_errors->result());
        return;
    }
    if (disabledMatch) {
        qInfo().noquote() << QStringLiteral("Ignoring %1 command: %2 %3 is disabled")
                                 .arg(command, QStringLiteral("station"), parameter);
        replyToCommand(QStringLiteral("ERROR: STATION DISABLED"));
        return;
    }
    replyToCommand(QStringLiteral("ERROR: STATION NOT FOUND"));
}

// Takes the first station with the name, whether enabled or not. Only disabling has conditions:
// the list must hold more than this one station, and the station must be offline.
void StationCommands::commandEnableStation(const QString &command, const QString &parameter)
{
    const bool enable = command == QLatin1String("ENABLE STATION");
    const auto found = std::find_if(m_target.stations().cbegin(), m_target.stations().cend(),
        [&](const Station *s) { return s->name() == parameter; });
    if (found == m_target.stations().cend()) {
        replyToCommand(QStringLiteral("ERROR: STATION NOT FOUND"));
        return;
    }
    Station *station = *found;
    // Tested before the conditions for disabling, so a repeated command is answered OK and changes
    // nothing, even for the only station.
    if (station->isStationEnabled() == enable) {
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    if (!enable) {
        if (m_target.stations().size() == 1) {
            replyToCommand(QStringLiteral("ERROR: ONLY STATION"));
            return;
        }
        // Any state but Offline refuses, so a station in the Scheduled state cannot be disabled
        // either.
        if (station->stationState() != StationState::Offline) {
            replyToCommand(QStringLiteral("ERROR: STATION IS NOT OFFLINE"));
            return;
        }
    }
    qInfo().noquote() << QStringLiteral("%1 station %2 due to %3 command")
                             .arg(enable ? QStringLiteral("Enabling") : QStringLiteral("Disabling"),
                                 station->name(), command);
    station->setStationEnabled(enable);
    replyToCommand(QStringLiteral("OK"));
}

void StationCommands::commandSetStationView(const QString &, const QString &parameter)
{
    // The parameter is the view word, one blank and the station name. Splitting at the first blank
    // lets the name contain blanks: "TIME My Radio" gives blank = 4, the word "TIME" and the name
    // "My Radio".
    const qsizetype blank = parameter.indexOf(QLatin1Char(' '));
    SettingsManager::InfoLabelType type = SettingsManager::InfoLabelStatus;
    // The position is tested first: -1 means no blank and 0 an empty word. left(-1) would return
    // the whole text, so a lone "TIME" would pass as a valid word.
    if (blank <= 0 || !parseInfoLabelType(parameter.left(blank), &type)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    const QString name = parameter.mid(blank + 1);
    for (Station *station : std::as_const(m_target.stations())) {
        if (station->name() == name) {
            station->setInfoLabelType(type);
            replyToCommand(QStringLiteral("OK"));
            return;
        }
    }
    replyToCommand(QStringLiteral("ERROR: STATION NOT FOUND"));
}

void StationCommands::commandSetRecordingView(const QString &, const QString &parameter)
{
    SettingsManager::InfoLabelType type = SettingsManager::InfoLabelStatus;
    // The whole parameter is the view word here, so blanks around it can be trimmed away.
    if (!parseInfoLabelType(parameter.trimmed(), &type)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    m_settings->recordSettings.infoLabelType = type;
    replyToCommand(QStringLiteral("OK"));
}

void StationCommands::commandStartRecording(const QString &, const QString &)
{
    if (m_target.isRecording()) {
        replyToCommand(QStringLiteral("ERROR: ALREADY RECORDING"));
        return;
    }
    qInfo().noquote() << "Starting recording due to START RECORDING command";
    m_target.startRecording();
    // startRecording() hands back no result here, so success is judged by the recording state
    // afterwards. A running recording is answered OK even if the reporter holds errors. Otherwise
    // the reported errors go out, and the general text remains for a failure that nobody reported.
    if (m_target.isRecording())
        replyToCommand(QStringLiteral("OK"));
    else if (!m_errors->errors().isEmpty())
        replyToCommand(m_errors->result());
    else
        replyToCommand(QStringLiteral("ERROR: RECORDING NOT STARTED"));
}

void StationCommands::commandStopRecording(const QString &, const QString &)
{
    // The reply below is OK without looking at the outcome, so this test is what keeps a stop with
    // nothing running from being confirmed.
    if (!m_target.isRecording()) {
        replyToCommand(QStringLiteral("ERROR: NOT RECORDING"));
        return;
    }
    qInfo().noquote() << "Stopping recording due to STOP RECORDING command";
    m_target.stopRecording();
    replyToCommand(QStringLiteral("OK"));
}

void StationCommands::commandSplitRecording(const QString &, const QString &)
{
    if (!m_target.isRecording()) {
        replyToCommand(QStringLiteral("ERROR: NOT RECORDING"));
        return;
    }
    qInfo().noquote() << "Splitting recording due to SPLIT RECORDING command";
    m_target.splitRecording();
    replyToCommand(QStringLiteral("OK"));
}

void StationCommands::commandSetSongTitle(const QString &, const QString &parameter)
{
    // Asks for isConnected(), while DISCONNECT ALL is content with isActive(). One matching
    // station is enough, and the title then goes to the target once, not to each station.
    const bool anyConnected = std::any_of(m_target.stations().cbegin(), m_target.stations().cend(),
        [](const Station *s) { return s->isConnected(); });
    if (!anyConnected) {
        replyToCommand(QStringLiteral("ERROR: NO STREAMING SERVER ONLINE"));
        return;
    }
    // From the network: what reaches the log and the servers is a title.
    const QString title = SongTitle::fromOutside(parameter);
    qInfo().noquote() << "Setting song title to" << title << "due to SET SONG TITLE command";
    m_target.setSongTitle(title);
    replyToCommand(QStringLiteral("OK"));
}

// The sender names a schedule by index and title, and both must fit the present list. If it saw
// "Morning" at index 2 and that place now holds "Evening", the reply is SCHEDULERS CHANGED and the
// wrong schedule is not switched.
void StationCommands::commandEnableScheduler(const QString &command, const QString &parameter)
{
    const bool enable = command == QLatin1String("ENABLE SCHEDULER");
    int index = 0;
    QString title;
    if (!RemoteCommandParameters::readSchedulerEntry(parameter, &index, &title)) {
        replyToCommand(QStringLiteral("ERROR: INVALID PARAMETER"));
        return;
    }
    auto &schedules = m_settings->schedulerSettingsList;
    // The size test comes first because at() must not be called past the end. Only the first 300
    // characters of the stored name are compared, so the title of a longer name has to arrive cut
    // to that length.
    if (index >= schedules.size() || schedules.at(index).name.left(300) != title) {
        replyToCommand(QStringLiteral("ERROR: SCHEDULERS CHANGED"));
        return;
    }
    // A reference into the settings list, so the assignment below changes the stored entry. It is
    // used up to the last log line, and the list must keep its entries until then.
    SettingsManager::SchedulerSettings &schedule = schedules[index];
    if (schedule.isEnabled == enable) {
        replyToCommand(QStringLiteral("OK"));
        return;
    }
    // Comes after the test for an unchanged state, so a command that changes nothing gets OK even
    // while the window is open.
    if (m_target.isSchedulerWindowOpen()) {
        replyToCommand(QStringLiteral("ERROR: SCHEDULER WINDOW OPEN"));
        return;
    }
    schedule.isEnabled = enable;
    if (m_settings->saveToFile() != SettingsManager::SettingsOk) {
        // The change holds for this run; the user learns that it is not kept.
        qWarning().noquote() << "The settings file could not be saved after" << command
                             << "command:" << m_settings->getLastErrorMessage();
        // The texts keep the window's translation context.
        m_target.prompts().notice(WindowPrompts::Icon::Warning,
            QCoreApplication::translate("MainWindow", "Settings not saved"),
            QCoreApplication::translate("MainWindow",
                "The schedule \"%1\" was switched %2, but the settings file could not "
                "be saved. The change holds until ORVIX is closed.")
                .arg(schedule.name,
                    enable ? QCoreApplication::translate("MainWindow", "on")
                           : QCoreApplication::translate("MainWindow", "off")));
    }
    // Runs after the flag is set and also when saving failed, so the schedules are reloaded with
    // the new state in both cases. The sender gets OK either way.
    m_target.reloadSchedules();
    qInfo().noquote() << "Scheduler" << schedule.name << "was switched" << (enable ? "on" : "off")
                      << "by the Web Remote";
    replyToCommand(QStringLiteral("OK"));
}

void StationCommands::commandGetSchedulers(const QString &, const QString &)
{
    replyToCommand(compactJson(m_target.schedulersJson()));
}

