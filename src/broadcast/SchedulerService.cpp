/*
 * Runs the stored schedules from a timer: each tick takes a copy of the list, compares the clock
 * with every enabled entry to the second, and starts or stops stations, recording and show through
 * the hooks and the recording service. The same pass works out what is still to come and shows it
 * on stations and recording. A show that needs a station first is parked as pending, goes from
 * waiting to ready in updatePendingShowStart and is started by resolvePendingShowStart. What has
 * fired is remembered by list index and date, so setupSchedulers has to run after the list
 * changes. schedulersJson describes the same list for a reader outside.
 */
#include "SchedulerService.h"

#include "broadcast/RecordingService.h"
#include "broadcast/SchedulerTimes.h"
#include "foundation/ActionErrorReporter.h"
#include "stations/Station.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>

namespace {

bool tickFallsOn(const QTime &now, const QTime &time)
{
    // Milliseconds are ignored: both ticks of a second see the time.
    return time.isValid() && now.hour() == time.hour() && now.minute() == time.minute()
        && now.second() == time.second();
}

// The day condition of a start on today.
bool startDayMatches(const SettingsManager::SchedulerSettings &s, const QDate &today)
{
    switch (s.schedulerInterval) {
    case SchedulerService::IntervalDaily:
        return true;
    case SchedulerService::IntervalWeekly:
        // Qt counts Monday as 1, the setting counts it as 0: on a Wednesday 3 - 1 matches a stored
        // 2.
        return today.dayOfWeek() - 1 == s.dayOfWeek;
    case SchedulerService::IntervalMonthly:
        // A day the month does not have matches nothing: a stored 31 lets April pass without a
        // start.
        return today.day() == s.dayOfMonth;
    default:
        return today == s.date;
    }
}

// A stop not later than its start belongs to the day after the start day.
bool stopDayMatches(const SettingsManager::SchedulerSettings &s, const QDate &today)
{
    if (s.stopTime > s.time)
        return startDayMatches(s, today);
    switch (s.schedulerInterval) {
    case SchedulerService::IntervalDaily:
        return true;
    case SchedulerService::IntervalWeekly:
        // The day after the stored one, wrapped and turned into Qt's count: a stored 6 (Sunday)
        // gives (6 + 1) % 7 + 1 = 1, Monday; a stored 2 (Wednesday) gives 4, Thursday.
        return today.dayOfWeek() == (s.dayOfWeek + 1) % 7 + 1;
    case SchedulerService::IntervalMonthly:
        // Stepping back from today, instead of adding one to the stored day, gets the end of a
        // month right: with 30 stored, 1 May looks back to 30 April and matches.
        return today.addDays(-1).day() == s.dayOfMonth;
    default:
        return s.date.isValid() && today == s.date.addDays(1);
    }
}

// These actions carry a stopTime of their own. The others have one moment, s.time, and that holds
// for the plain stop actions too.
bool isPairedAction(int action)
{
    return action == SchedulerService::ActionStartStopStreaming
        || action == SchedulerService::ActionStartStopRecording
        || action == SchedulerService::ActionStartStopShow;
}

// An invalid time means "none yet", so a search for the earliest time can begin with a default
// QDateTime.
QDateTime earlierOf(const QDateTime &a, const QDateTime &b)
{
    if (!a.isValid())
        return b;
    if (!b.isValid())
        return a;
    return b < a ? b : a;
}

// The first characters of a text, never half a surrogate pair.
QString firstCharacters(const QString &text, int count)
{
    int units = 0;
    // A surrogate pair counts as one character but two units: a letter, a pair and a letter cut to
    // 2 characters keep 3 units. The size check keeps a lone high surrogate at the end from
    // counting past the text.
    for (int n = 0; n < count && units < text.size(); ++n)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}

} // namespace

SchedulerService::SchedulerService(SettingsManager *settings, ActionErrorReporter *actionErrors,
                                   RecordingService *recording, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_actionErrors(actionErrors)
    , m_recording(recording)
    , m_hooks(std::move(hooks))
{
    // The timer is only connected here; nothing fires until setupSchedulers starts it.
    connect(&m_schedulerTimer, &QTimer::timeout, this, &SchedulerService::schedulerTick);
}

SchedulerService::~SchedulerService() = default;

void SchedulerService::setupSchedulers()
{
    // Handed out by schedulersJson, so that a reader can tell that the list was set up anew and
    // its indexes may have moved.
    ++m_schedulerRevision;
    m_schedulerTimer.stop();
    // A new list: an index may now name another schedule.
    m_schedulerLastStart.clear();
    m_schedulerLastStop.clear();
    const auto &schedules = m_settings->schedulerSettingsList;
    if (std::any_of(
            schedules.begin(), schedules.end(), [](const auto &s) { return s.isEnabled; })) {
        // Two ticks a second, because times are matched by the whole second: a tick that comes a
        // little late still falls into it. The second tick of a match is held back by the fired
        // marks or, for recordings, by their status.
        m_schedulerTimer.start(500);
    } else {
        // Nothing will fire: what was shown as coming goes at once.
        for (Station *station : std::as_const(m_hooks.stations())) {
            // Only the announcement is withdrawn; a station in another state keeps it.
            if (station->stationState() == StationState::Scheduled)
                station->setStationState(StationState::Offline);
        }
        // Status 2 is "scheduled"; a running recording has 1 and is left alone.
        if (m_recording->recordingStatus() == 2) {
            m_recording->setRecordingStatus(0);
            m_recording->setInfoToolTip(QString());
        }
    }
}


// The tick, the forecasts and the JSON all take their time from here, so a clock that was set
// moves them together.
QDateTime SchedulerService::schedulerNow() const
{
    return m_schedulerClock ? m_schedulerClock() : QDateTime::currentDateTime();
}

// Picked anew at each call, by name unless the schedule takes all stations. A disabled station is
// left out in both cases.
QList<Station *> SchedulerService::schedulerStations(
    const SettingsManager::SchedulerSettings &scheduler) const
{
    QList<Station *> stations;
    for (Station *station : m_hooks.stations()) {
        if (station->isStationEnabled()
            && (scheduler.allStreamers || scheduler.streamerList.contains(station->name())))
            stations.append(station);
    }
    return stations;
}

// True for the first call with this index, direction and date, false for a repeat, such as the
// second tick of the same second. Starts and stops are kept apart, so that a pair can fire both on
// one day. The mark is set before the action runs and stays when that fails, so a failed start is
// not repeated that day.
bool SchedulerService::markSchedulerFired(int index, bool stop, const QDate &date)
{
    QMap<int, QDate> &fired = stop ? m_schedulerLastStop : m_schedulerLastStart;
    const auto it = fired.constFind(index);
    if (it != fired.constEnd() && it.value() == date)
        return false;
    fired.insert(index, date);
    return true;
}

bool SchedulerService::connectSchedulerStreamerWidgets(
    const SettingsManager::SchedulerSettings &scheduler, const QString &name)
{
    QList<Station *> idle;
    // Stations already in use are passed over, so a schedule that meets a running session does not
    // connect it again.
    for (Station *station : schedulerStations(scheduler)) {
        if (station->isIdle())
            idle.append(station);
    }
    if (idle.isEmpty())
        return false;
    qInfo().noquote() << QStringLiteral("Starting streaming scheduled by scheduler %1").arg(name);
    // Called once with the whole group, before the first of them connects.
    m_hooks.prepareSessionIntro(idle);
    // A start may rebuild nothing, but a panel can still go while a notice
    // runs its own event loop.
    const QList<QPointer<Station>> guarded(idle.begin(), idle.end());
    for (const QPointer<Station> &station : guarded) {
        if (station)
            m_hooks.connectStation(station);
    }
    return true;
}

void SchedulerService::disconnectSchedulerStreamerWidgets(
    const SettingsManager::SchedulerSettings &scheduler, const QString &name)
{
    QList<Station *> active;
    for (Station *station : schedulerStations(scheduler)) {
        if (station->isActive())
            active.append(station);
    }
    if (active.isEmpty())
        return;
    qInfo().noquote() << QStringLiteral("Stopping streaming scheduled by scheduler %1").arg(name);
    m_hooks.disconnectStations(active);
}

void SchedulerService::stopScheduledShow(
    const SettingsManager::SchedulerSettings &scheduler, bool disconnect)
{
    qInfo().noquote()
        << QStringLiteral("Stopping show scheduled by scheduler %1").arg(scheduler.name);
    // Comes before the show is stopped and the stations disconnected: a start still waiting would
    // otherwise bring the show back once a station connects, and this way the log names the
    // scheduler as the reason.
    cancelPendingShowStart(
        QStringLiteral("the show was stopped by a scheduler before it could start."));
    m_hooks.stopShow();
    if (disconnect)
        disconnectSchedulerStreamerWidgets(scheduler, scheduler.name);
}

void SchedulerService::schedulerTick()
{
    ActionErrorReporter::Scope unattended(m_actionErrors);
    // Read once for the whole tick; separate readings of date and time could fall on two sides of
    // midnight.
    const QDateTime now = schedulerNow();
    const QDate today = now.date();
    const QTime nowTime = now.time();

    // Actions may change the stored list (a notice's event loop, a remote
    // command); this tick works on the list as it found it.
    const QList<SettingsManager::SchedulerSettings> schedulers = m_settings->schedulerSettingsList;
    // Collected over all schedules and applied after the loop, since several of them can name the
    // same station.
    QMap<Station *, QDateTime> scheduledStations;
    QDateTime earliestRecordingStart;
    // Kept apart from the earliest start, which can stay invalid although a schedule announces a
    // recording.
    bool recordingScheduled = false;

    for (int i = 0; i < schedulers.size(); ++i) {
        const SettingsManager::SchedulerSettings &s = schedulers.at(i);
        if (!s.isEnabled)
            continue;
        const int action = s.schedulerAction;
        if (action < ActionStartStreaming || action > ActionStartStopShow)
            continue;
        const bool paired = isPairedAction(action);
        // For a plain stop action this is the match of the stop itself, as s.time is its only
        // time.
        const bool startMatch = tickFallsOn(nowTime, s.time) && startDayMatches(s, today);
        bool stopMatch = paired && tickFallsOn(nowTime, s.stopTime) && stopDayMatches(s, today);
        // Only a daily pair with equal times sees both at once: that stop ends
        // yesterday's window, which this start continues, so it must not cut
        // the new one off.
        if (startMatch && stopMatch && !(s.stopTime > s.time)) {
            markSchedulerFired(i, true, today);
            stopMatch = false;
        }

        const bool recurring = s.schedulerInterval == IntervalDaily
            || s.schedulerInterval == IntervalWeekly || s.schedulerInterval == IntervalMonthly;
        bool marks = recurring;
        if (!recurring) {
            // A one-time schedule announces only what lies ahead. When its moment has passed it
            // marks nothing, and the clean-up after the loop takes stations and recording out of
            // "scheduled".
            const QDateTime at = schedulerLocalDateTime(s.date, s.time);
            marks = at.isValid() && at > now && (!paired || (!startMatch && !stopMatch));
        }
        if (marks) {
            // Only what will connect stations or start a recording is announced; stop actions pass
            // through here without a mark.
            const bool marksStations = action == ActionStartStreaming
                || action == ActionStartStopStreaming
                || (action == ActionStartShow && s.withStreaming)
                || (action == ActionStartStopShow && s.withStreamingStart);
            const bool marksRecording
                = action == ActionStartRecording || action == ActionStartStopRecording;
            // A running recording shows its own status, so no coming start is noted over it.
            if (marksStations || (marksRecording && m_recording->recordingStatus() != 1)) {
                const QDateTime next = nextSchedulerDateTime(
                    s.schedulerInterval, s.dayOfWeek, s.dayOfMonth, s.date, s.time, now);
                if (marksStations) {
                    for (Station *station : schedulerStations(s)) {
                        // Only an offline station is raised to "scheduled"; one that is connecting
                        // or connected keeps its state. The next check also takes in stations
                        // raised by an earlier tick or another schedule.
                        if (station->stationState() == StationState::Offline)
                            station->setStationState(StationState::Scheduled);
                        // With starts at 20:00 and 18:00 for one station the note names 18:00,
                        // whatever the order of the schedules.
                        if (station->stationState() == StationState::Scheduled)
                            scheduledStations[station]
                                = earlierOf(scheduledStations.value(station), next);
                    }
                } else {
                    earliestRecordingStart = earlierOf(earliestRecordingStart, next);
                    recordingScheduled = true;
                }
            }
        }

        switch (action) {
        case ActionStartStreaming:
            // The time is tested first: markSchedulerFired has a side effect, and called on a tick
            // that does not match it would use up the day's start.
            if (startMatch && markSchedulerFired(i, false, today))
                connectSchedulerStreamerWidgets(s, s.name);
            break;
        case ActionStopStreaming:
            if (startMatch && markSchedulerFired(i, true, today))
                disconnectSchedulerStreamerWidgets(s, s.name);
            break;
        case ActionStartRecording:
        case ActionStopRecording:
        case ActionStartStopRecording: {
            const bool starts = action != ActionStopRecording;
            // No fired mark is used for recordings, the status does its work: once it is 1 the
            // next tick of the second passes by, while a start that did not change it is tried
            // again by that tick.
            if (starts && startMatch && m_recording->recordingStatus() != 1) {
                qInfo().noquote()
                    << QStringLiteral("Starting recording scheduled by scheduler %1").arg(s.name);
                m_recording->startRecording();
            }
            const bool stops = action == ActionStopRecording ? startMatch : stopMatch;
            // A stop has two phases, so the status can still be 1 at the next tick; the request
            // flag keeps that tick from logging and asking again.
            if (stops && m_recording->recordingStatus() == 1
                && !m_recording->isRecordingStopRequested()) {
                qInfo().noquote()
                    << QStringLiteral("Stopping recording scheduled by scheduler %1").arg(s.name);
                m_recording->requestRecordingStop();
            }
            break;
        }
        case ActionStartShow:
            if (startMatch && markSchedulerFired(i, false, today))
                startScheduledShow(s, s.withStreaming);
            break;
        case ActionStopShow:
            if (startMatch && markSchedulerFired(i, true, today))
                stopScheduledShow(s, s.withStreaming);
            break;
        case ActionStartStopStreaming:
            // Without a station of its own it does nothing, not even log.
            if (schedulerStations(s).isEmpty())
                break;
            if (startMatch && markSchedulerFired(i, false, today))
                connectSchedulerStreamerWidgets(s, s.name);
            if (stopMatch && markSchedulerFired(i, true, today))
                disconnectSchedulerStreamerWidgets(s, s.name);
            break;
        case ActionStartStopShow:
            if (startMatch && markSchedulerFired(i, false, today))
                startScheduledShow(s, s.withStreamingStart);
            if (stopMatch && markSchedulerFired(i, true, today))
                stopScheduledShow(s, s.withStreamingStop);
            break;
        default:
            break;
        }
    }

    // Stations left in "scheduled" without a schedule behind them, for example after it was
    // disabled or its one start has passed, go back to offline.
    for (Station *station : std::as_const(m_hooks.stations())) {
        if (station->stationState() == StationState::Scheduled
            && !scheduledStations.contains(station))
            station->setStationState(StationState::Offline);
    }
    // The status is written only when it changes, not on each tick, and a running recording is not
    // overwritten.
    if (recordingScheduled && m_recording->recordingStatus() != 1 && m_recording->recordingStatus() != 2)
        m_recording->setRecordingStatus(2);
    else if (!recordingScheduled && m_recording->recordingStatus() == 2)
        m_recording->setRecordingStatus(0);

    const QLocale locale = QLocale::system();
    const QString format = locale.dateFormat(QLocale::ShortFormat) + QStringLiteral(" HH:mm:ss");
    const QString prefix = tr("Scheduled for: ");
    for (auto it = scheduledStations.cbegin(); it != scheduledStations.cend(); ++it) {
        // An action of this tick may have rebuilt the station table.
        if (m_hooks.stations().contains(it.key()))
            it.key()->setScheduleNote(prefix + locale.toString(it.value(), format));
    }
    if (earliestRecordingStart.isValid())
        m_recording->setInfoToolTip(
            prefix + locale.toString(earliestRecordingStart, format));
}

void SchedulerService::startScheduledShow(
    const SettingsManager::SchedulerSettings &scheduler, bool withStreaming)
{
    const QString file = scheduler.useSpecificShowFile ? scheduler.showFilePath : QString();
    // A new start replaces one that still waits; the empty reason keeps that out of the log.
    cancelPendingShowStart(QString());
    if (withStreaming) {
        connectSchedulerStreamerWidgets(scheduler, scheduler.name);
        bool anyConnected = false;
        QList<QPointer<Station>> waiting;
        // Looks at all stations of the schedule, not just those connected a moment ago: one that
        // was already on air lets the show start at once. If none is connected, those still
        // connecting are waited for, and if there are none of these either the show starts without
        // a station.
        for (Station *station : schedulerStations(scheduler)) {
            if (station->isConnected())
                anyConnected = true;
            else if (station->stationState() == StationState::Connecting)
                waiting.append(station);
        }
        if (!anyConnected) {
            if (!waiting.isEmpty()) {
                qInfo().noquote() << QStringLiteral(
                    "Show scheduled by scheduler %1 is waiting for a station to connect")
                                         .arg(scheduler.name);
                // The show is not started here. updatePendingShowStart has to see one of these
                // stations connect, and resolvePendingShowStart then starts it with the file kept
                // here.
                m_pendingShowState = PendingShowWaiting;
                m_pendingShowFile = file;
                m_pendingShowScheduler = scheduler.name;
                m_pendingShowStations = waiting;
                return;
            }
            qWarning().noquote() << QStringLiteral(
                "Scheduler %1 could not connect any station. Starting the show anyway.")
                                        .arg(scheduler.name);
        }
    }
    qInfo().noquote()
        << QStringLiteral("Starting show scheduled by scheduler %1").arg(scheduler.name);
    m_hooks.startShow(file);
}

void SchedulerService::updatePendingShowStart()
{
    if (m_pendingShowState != PendingShowWaiting)
        return;
    bool anyConnecting = false;
    for (const QPointer<Station> &station : std::as_const(m_pendingShowStations)) {
        if (!station)
            continue;
        // One connected station is enough. The state only becomes ready; starting the show is left
        // to resolvePendingShowStart.
        if (station->isConnected()) {
            m_pendingShowState = PendingShowReady;
            return;
        }
        if (station->stationState() == StationState::Connecting)
            anyConnecting = true;
    }
    // Also reached when every waiting station has been deleted, since the empty pointers are
    // skipped above.
    if (!anyConnecting)
        cancelPendingShowStart(QStringLiteral("none of the stations could be connected."));
}

void SchedulerService::resolvePendingShowStart()
{
    if (m_pendingShowState != PendingShowReady)
        return;
    // Copied first, because the cancel below clears both. It comes before startShow, so a call
    // that arrives while the show starts finds nothing pending and cannot start it twice.
    const QString file = m_pendingShowFile;
    const QString scheduler = m_pendingShowScheduler;
    cancelPendingShowStart(QString());
    // The show may have been started in another way during the wait.
    if (m_hooks.isShowPlaying()) {
        qInfo().noquote() << QStringLiteral(
            "Show scheduled by scheduler %1 is already playing. Not starting it again.")
                                 .arg(scheduler);
        return;
    }
    qInfo().noquote() << QStringLiteral("Starting show scheduled by scheduler %1").arg(scheduler);
    m_hooks.startShow(file);
}

// The one place that resets the pending start. A reason is logged as a warning, before the
// scheduler's name is cleared; an empty one means a silent reset.
void SchedulerService::cancelPendingShowStart(const QString &reason)
{
    if (m_pendingShowState == PendingShowNone)
        return;
    if (!reason.isEmpty())
        qWarning().noquote() << QStringLiteral("Show scheduled by scheduler %1 was not started: %2")
                                    .arg(m_pendingShowScheduler, reason);
    m_pendingShowState = PendingShowNone;
    m_pendingShowFile.clear();
    m_pendingShowScheduler.clear();
    m_pendingShowStations.clear();
}

void SchedulerService::dropPendingShowStations(const QList<Station *> &stations)
{
    if (m_pendingShowState == PendingShowNone)
        return;
    m_pendingShowStations.removeIf([&stations](const QPointer<Station> &station) {
        return !station || stations.contains(station.data());
    });
    // The stations that remain may have given up connecting already, so they are judged again at
    // once instead of at the next update.
    if (!m_pendingShowStations.isEmpty())
        updatePendingShowStart();
    else
        cancelPendingShowStart(
            QStringLiteral("the stations were disconnected before the show could start."));
}

QJsonObject SchedulerService::schedulersJson() const
{
    // Indexed by the action value, as intervalWords is by the interval: the words have to keep the
    // order of the enumerators. The range check in the loop guards both tables.
    static const char *const actionWords[] = {
        "startStreaming",
        "stopStreaming",
        "startRecording",
        "stopRecording",
        "startShow",
        "stopShow",
        "startAndStopStreaming",
        "startAndStopRecording",
        "startAndStopShow",
    };
    static const char *const intervalWords[] = { "daily", "weekly", "monthly", "once" };
    static const char *const dayWords[]
        = { "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday" };
    constexpr int kMaxCharacters = 300;
    // Measured on each entry's compact JSON; the commas between entries and the outer object are
    // not counted in.
    constexpr qsizetype kMaxEntryBytes = 48000;

    const QDateTime now = schedulerNow();
    qsizetype used = 0;
    int leftOut = 0;
    QJsonArray entries;
    const auto &schedulers = m_settings->schedulerSettingsList;
    for (int i = 0; i < schedulers.size(); ++i) {
        const SettingsManager::SchedulerSettings &s = schedulers.at(i);
        const int action = s.schedulerAction;
        const int interval = s.schedulerInterval;
        if (action < ActionStartStreaming || action > ActionStartStopShow
            || interval < IntervalDaily || interval > IntervalOnce)
            continue;
        const bool paired = isPairedAction(action);
        bool connects = false;
        bool disconnects = false;
        switch (action) {
        case ActionStartStreaming:
            connects = true;
            break;
        case ActionStopStreaming:
            disconnects = true;
            break;
        case ActionStartShow:
            connects = s.withStreaming;
            break;
        case ActionStopShow:
            disconnects = s.withStreaming;
            break;
        case ActionStartStopStreaming:
            connects = disconnects = true;
            break;
        case ActionStartStopShow:
            connects = s.withStreamingStart;
            disconnects = s.withStreamingStop;
            break;
        default:
            break;
        }
        const auto timeText = [](const QTime &t) {
            return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : QString();
        };

        QJsonObject entry;
        // The position in the stored list, not in this array: skipped entries leave gaps in the
        // numbers.
        entry.insert(QStringLiteral("index"), i);
        entry.insert(QStringLiteral("name"), firstCharacters(s.name, kMaxCharacters));
        entry.insert(QStringLiteral("enabled"), s.isEnabled);
        entry.insert(QStringLiteral("action"), QLatin1String(actionWords[action]));
        entry.insert(QStringLiteral("interval"), QLatin1String(intervalWords[interval]));
        entry.insert(QStringLiteral("time"), timeText(s.time));
        if (paired)
            entry.insert(QStringLiteral("stopTime"), timeText(s.stopTime));
        if (interval == IntervalOnce)
            entry.insert(QStringLiteral("date"),
                s.date.isValid() ? s.date.toString(Qt::ISODate) : QString());
        if (interval == IntervalMonthly)
            entry.insert(QStringLiteral("dayOfMonth"), s.dayOfMonth);
        if (interval == IntervalWeekly)
            entry.insert(QStringLiteral("dayOfWeek"),
                QLatin1String(dayWords[s.dayOfWeek >= 0 && s.dayOfWeek <= 6 ? s.dayOfWeek : 0]));
        entry.insert(QStringLiteral("connects"), connects);
        entry.insert(QStringLiteral("disconnects"), disconnects);
        if (connects || disconnects) {
            entry.insert(QStringLiteral("allStations"), s.allStreamers);
            if (!s.allStreamers) {
                QJsonArray stations;
                for (const QString &station : s.streamerList)
                    stations.append(firstCharacters(station, kMaxCharacters));
                entry.insert(QStringLiteral("stations"), stations);
            }
        }
        // Only the file's base name goes out, without its folder and last suffix.
        if ((action == ActionStartShow || action == ActionStartStopShow) && s.useSpecificShowFile
            && !s.showFilePath.isEmpty())
            entry.insert(QStringLiteral("show"),
                firstCharacters(QFileInfo(s.showFilePath).completeBaseName(), kMaxCharacters));

        QJsonValue next;
        if (paired) {
            const int span
                = s.time.isValid() && s.stopTime.isValid() ? s.time.secsTo(s.stopTime) : 0;
            // 22:00 to 02:00 gives a span of -72000 seconds and so a window of 14400, four hours;
            // equal times give 0 and a full day.
            const int window = span > 0 ? span : span + 86400;
            // Looking back by the window's length keeps a running window as its own next one.
            const QDateTime start = nextSchedulerDateTime(
                interval, s.dayOfWeek, s.dayOfMonth, s.date, s.time, now.addSecs(-window));
            if (start.isValid()) {
                const QDate stopDate = span <= 0 ? start.date().addDays(1) : start.date();
                const QDateTime stop = schedulerLocalDateTime(stopDate, s.stopTime);
                // A window that has ended, as with a one-time schedule in the past, leaves "next"
                // null.
                if (stop.isValid() && stop > now) {
                    QJsonObject occurrence;
                    occurrence.insert(QStringLiteral("start"), localTimeJson(start));
                    occurrence.insert(QStringLiteral("stop"), localTimeJson(stop));
                    next = occurrence;
                }
            }
        } else {
            const QDateTime start
                = nextSchedulerDateTime(interval, s.dayOfWeek, s.dayOfMonth, s.date, s.time, now);
            // The second of grace keeps a start as the next one during the second in which it
            // fires.
            if (start.isValid() && start >= now.addSecs(-1)) {
                QJsonObject occurrence;
                occurrence.insert(QStringLiteral("start"), localTimeJson(start));
                next = occurrence;
            }
        }
        entry.insert(QStringLiteral("next"), next.isObject() ? next : QJsonValue(QJsonValue::Null));

        const qsizetype size = QJsonDocument(entry).toJson(QJsonDocument::Compact).size();
        // Skips this entry but goes on, as a shorter one may still fit: at 47900 bytes used, one
        // of 200 is left out and a following one of 90 is taken.
        if (used + size > kMaxEntryBytes) {
            ++leftOut;
            continue;
        }
        entries.append(entry);
        used += size;
    }

    QJsonObject document;
    document.insert(QStringLiteral("revision"), m_schedulerRevision);
    // Milliseconds since the epoch, far below 2^53, so the double holds them exactly.
    document.insert(QStringLiteral("now"), double(now.toMSecsSinceEpoch()));
    // Qt gives seconds, the document minutes: two hours ahead of UTC is 7200 / 60 = 120.
    document.insert(QStringLiteral("utcOffset"), now.offsetFromUtc() / 60);
    document.insert(QStringLiteral("schedulers"), entries);
    if (leftOut > 0)
        document.insert(QStringLiteral("leftOut"), leftOut);
    return document;
}
