/*
 * Drives a SchedulerService through chosen seconds of local time and compares what it asks for
 * with what its schedules call for. makeService() builds stations, recording service and
 * scheduler, setSchedulers() puts schedules into the store and has the scheduler take them up, and
 * tickAt() moves the clock and runs one tick, so a test calls them in that order. The hooks append
 * to m_calls and change station states, and later ticks or pending-show calls then work from those
 * states. The settings store outlives the single test, so init() resets it, while cleanup()
 * destroys the services and stations. The last tests read the JSON document instead of the
 * recorded calls.
 */
#include "MessageCapture.h"
#include "SchedulerTickCases.h"
#include "TestGuard.h"

#include "broadcast/RecordingService.h"
#include "broadcast/SchedulerService.h"
#include "foundation/ActionErrorReporter.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SchedulerTickCases::local;
using SchedulerTickCases::schedule;
using SchedulerTickCases::Scheduler;
using SchedulerTickCases::scheduledFor;

// The schedules with no window: plain stations, a recording service whose
// chain is never ready, and hooks that write down what a tick asks of the
// stations and the player. The clock is the test's; the test runs with
// TZ=Europe/Berlin.
class TestSchedulerService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tickActsOnItsSecond_data();
    void tickActsOnItsSecond();
    void startReachesOnlyIdleEnabledStationsOfTheSchedule();
    void comingStartsAreMarkedAndClearedAtOnce();

    void showWaitsForAConnectingStationThenStartsItsFile();
    void waitingShowIsCancelled_data();
    void waitingShowIsCancelled();
    void readyShowAlreadyPlayingIsNotRestarted();

    void documentEntryFollowsActionAndInterval_data();
    void documentEntryFollowsActionAndInterval();
    void documentCarriesRevisionClockAndOffset();

private:
    // Stations A, B, ... all enabled.
    void makeService(int stations = 2);
    // Replaces the whole schedule list; makeService() must have run, since the scheduler is used
    // without a check.
    void setSchedulers(const QList<Scheduler> &schedulers);
    void tickAt(const QString &localIso);
    Station *station(int i) const { return m_stations.at(i); }

    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
    ActionErrorReporter m_errors;
    // Owned by the test through raw pointers and deleted in cleanup(). The scheduler sees this
    // very list through its stations hook, so a change here shows there without a further call.
    QList<Station *> m_stations;
    // Declared before m_scheduler, which holds a raw pointer to it; members are destroyed in
    // reverse order, so the scheduler goes first here too.
    std::unique_ptr<RecordingService> m_recording;
    std::unique_ptr<SchedulerService> m_scheduler;
    // The scheduler's clock reads this at every call, so assigning it is enough to move time.
    QDateTime m_now;
    // What the tick asked: "intro A", "connect A", "disconnect B", "show FILE",
    // "stop show", "record".
    QStringList m_calls;
    // The answer of the isShowPlaying hook. The startShow hook does not set it, so a test that
    // needs a playing show sets it itself.
    bool m_showPlaying = false;
};

void TestSchedulerService::initTestCase()
{
    // Winter and summer are both checked, because a zone with a fixed offset of one or two hours
    // would pass one half and then fail the daylight saving cases in ways that are hard to read.
    QVERIFY2(QDateTime(QDate(2025, 1, 15), QTime(12, 0)).offsetFromUtc() == 3600
            && QDateTime(QDate(2025, 7, 15), QTime(12, 0)).offsetFromUtc() == 7200,
        "the test needs TZ=Europe/Berlin");
    QVERIFY(m_dir.isValid());
    // The store gets a file in the temporary directory, once for the whole run; the single tests
    // only go back to defaults.
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

void TestSchedulerService::init()
{
    m_store->setDefaultSettings();
    m_calls.clear();
    m_showPlaying = false;
}

void TestSchedulerService::cleanup()
{
    // The order matters: the scheduler uses the recording service and the stations, so it goes
    // first and the stations go last.
    m_scheduler.reset();
    m_recording.reset();
    qDeleteAll(m_stations);
    // qDeleteAll() leaves the dead pointers in the list. Without clear(), the next makeService()
    // would append behind them, station(0) would point at a deleted station and the next cleanup
    // would delete it twice.
    m_stations.clear();
}

void TestSchedulerService::makeService(int stations)
{
    // Settings records and stations are filled side by side, so index i means the same station in
    // both lists. With stations = 4 the names run from A (i = 0) to D (i = 3).
    m_store->stationSettingsList.clear();
    for (int i = 0; i < stations; ++i) {
        SettingsManager::StationSettings record;
        record.name = QString(QChar('A' + i));
        record.isEnabled = true;
        m_store->stationSettingsList.append(record);
        m_stations.append(new Station(record.name, i));
    }

    // Only chainReady leaves a trace. The other recording hooks are harmless fillers, so that a
    // start or stop reaches no encoder, mail or URL.
    RecordingService::Hooks recordingHooks;
    // The scheduled start is seen where the recording asks for its chain.
    recordingHooks.chainReady = [this] {
        m_calls.append(QStringLiteral("record"));
        return false;
    };
    recordingHooks.setupEncoder = [](const QString &) { return nullptr; };
    recordingHooks.setRecordingBusEncoder = [](Encoder *) {};
    recordingHooks.recordingChannels = [] { return 2; };
    recordingHooks.sendMail = [](NotificationType) {};
    recordingHooks.requestUrl = [](NotificationType) {};
    recordingHooks.lockSettings = [] {};
    recordingHooks.unlockSettings = [] {};
    // Must exist before the scheduler, which is handed its raw pointer below.
    m_recording = std::make_unique<RecordingService>(m_store, &m_errors, recordingHooks);

    SchedulerService::Hooks hooks;
    // The written return type is needed: without it the lambda would return a copy of the list
    // instead of a reference to m_stations.
    hooks.stations = [this]() -> const QList<Station *> & { return m_stations; };
    hooks.prepareSessionIntro = [this](const QList<Station *> &stations) {
        for (Station *s : stations)
            m_calls.append(QStringLiteral("intro ") + s->name());
    };
    // As the station service does: the station starts connecting.
    hooks.connectStation = [this](Station *s) {
        // The call is noted before the state changes. No test station gets from Connecting to
        // Connected by itself; a test sets that state by hand to play the server's answer.
        m_calls.append(QStringLiteral("connect ") + s->name());
        s->setStationState(StationState::Connecting);
    };
    hooks.disconnectStations = [this](const QList<Station *> &stations) {
        for (Station *s : stations) {
            m_calls.append(QStringLiteral("disconnect ") + s->name());
            s->setStationState(StationState::Offline);
        }
    };
    // The file name is appended even when empty, so a schedule without its own show file is noted
    // as "show " with the trailing space. Several checks below compare with exactly that text.
    hooks.startShow = [this](const QString &file) {
        m_calls.append(QStringLiteral("show ") + file);
    };
    hooks.stopShow = [this] { m_calls.append(QStringLiteral("stop show")); };
    hooks.isShowPlaying = [this] { return m_showPlaying; };
    m_scheduler = std::make_unique<SchedulerService>(
        m_store, &m_errors, m_recording.get(), std::move(hooks));
    // A Tuesday, early enough that the 07:00 and 08:00 schedules of the tests still lie ahead.
    m_now = local(QStringLiteral("2025-06-10T06:00:00"));
    m_scheduler->setSchedulerClock([this] { return m_now; });
}

void TestSchedulerService::setSchedulers(const QList<Scheduler> &schedulers)
{
    m_store->schedulerSettingsList = schedulers;
    // The store must hold the new list before this call, which makes the scheduler take it up and
    // also raises the schedule revision.
    m_scheduler->setupSchedulers();
}

void TestSchedulerService::tickAt(const QString &localIso)
{
    m_now = local(localIso);
    // A failed check returns from this helper before the tick, so the scheduler never runs on an
    // invalid time. The calling test itself goes on to its next line.
    QVERIFY2(m_now.isValid(), qPrintable(localIso));
    m_scheduler->schedulerTick();
}

// ---- the tick -------------------------------------------------------------------

void TestSchedulerService::tickActsOnItsSecond_data()
{
    SchedulerTickCases::addTickCases();
}

void TestSchedulerService::tickActsOnItsSecond()
{
    QFETCH(int, action);
    QFETCH(int, interval);
    QFETCH(QTime, time);
    QFETCH(QTime, stopTime);
    QFETCH(int, dayOfWeek);
    QFETCH(int, dayOfMonth);
    QFETCH(QDate, date);
    QFETCH(QStringList, ticks);

    makeService();
    // The row's fields are all set, whether or not its interval uses them; the rows decide which
    // one counts.
    Scheduler s = schedule(QStringLiteral("Night"), action, interval, time, stopTime);
    s.dayOfWeek = dayOfWeek;
    s.dayOfMonth = dayOfMonth;
    s.date = date;
    setSchedulers({ s });

    // Sorts the actions by what they drive: 2, 3 and 7 the recording, 4, 5 and 8 the show, the
    // rest the stations. The three kinds leave different traces, so the expected calls are chosen
    // from this.
    const bool recording = action == 2 || action == 3 || action == 7;
    const bool show = action == 4 || action == 5 || action == 8;
    // A idle for a start, B on air for a stop.
    const QStringList started = recording ? QStringList { "record" }
        : show                            ? QStringList { "show " }
                                          : QStringList { "intro A", "connect A" };
    // Stopping a recording goes through no recorded hook, so no call is expected here; it is
    // checked below through isRecordingStopRequested().
    const QStringList stopped = recording ? QStringList {}
        : show                            ? QStringList { "stop show" }
                                          : QStringList { "disconnect B" };

    for (const QString &tick : std::as_const(ticks)) {
        // A tick is a local time and a word with one space between, as in "2025-06-10T08:00:00
        // start". Any word other than start or stop means that this second must cause nothing.
        const QStringList parts = tick.split(' ');
        const bool starts = parts.at(1) == "start";
        const bool stops = parts.at(1) == "stop";
        // A recording is looked at once not recording and once recording.
        for (int recordingState : recording ? QList<int> { 0, 1 } : QList<int> { 0 }) {
            // Set anew in each round, because the hooks and the tick itself change station states.
            // With A idle and B on air, a start can only connect A and a stop can only disconnect
            // B.
            station(0)->setStationState(StationState::Offline);
            station(1)->setStationState(StationState::Connected);
            m_recording->setRecordingState(recordingState);
            m_calls.clear();
            tickAt(parts.at(0));
            const QString where = tick + QStringLiteral(" recording ") + QString::number(recordingState);
            QStringList expected;
            // For action 2 and a start tick, round 0 expects { "record" } and round 1 expects
            // nothing, as a recording already runs. For a stop tick both rounds expect no call,
            // and only round 1 expects a stop request.
            if (starts && recordingState == 0)
                expected += started;
            if (stops)
                expected += stopped;
            QVERIFY2(m_calls == expected, qPrintable(where + ": " + m_calls.join(", ")));
            if (recording) {
                const bool stopExpected = stops && recordingState == 1;
                QVERIFY2(m_recording->isRecordingStopRequested() == stopExpected, qPrintable(where));
                // Plays the end of the recording, so that the stop request is over before a later
                // tick expects none.
                if (stopExpected)
                    emit m_recording->recordingStopped();
            }
        }
    }
}

void TestSchedulerService::startReachesOnlyIdleEnabledStationsOfTheSchedule()
{
    // Each station covers one case: A is listed and idle, B is listed but disabled, C is enabled
    // but not listed, D is listed but already on air. Only A may be started.
    makeService(4);
    station(1)->setStationEnabled(false);
    station(3)->setStationState(StationState::Connected);
    Scheduler s = schedule(QStringLiteral("Some"), 6, 0, QTime(8, 0), QTime(9, 0));
    s.allStreamers = false;
    s.streamerList = { "A", "B", "D" };
    setSchedulers({ s });
    tickAt(QStringLiteral("2025-06-10T08:00:00"));
    QCOMPARE(m_calls, QStringList({ "intro A", "connect A" }));
    QCOMPARE(station(2)->stationState(), StationState::Offline);

    m_calls.clear();
    // C is put on air as well, to show that the stop leaves a station outside the schedule's list
    // alone, while D is disconnected although this schedule did not start it.
    station(0)->setStationState(StationState::Connected);
    station(2)->setStationState(StationState::Connected);
    tickAt(QStringLiteral("2025-06-10T09:00:00"));
    QCOMPARE(m_calls, QStringList({ "disconnect A", "disconnect D" }));
    QCOMPARE(station(2)->stationState(), StationState::Connected);

    // With no enabled station of its own a pair does nothing, not even log.
    setSchedulers({ schedule(QStringLiteral("Nobody"), 6, 0, QTime(10, 0), QTime(11, 0)) });
    for (Station *each : std::as_const(m_stations))
        each->setStationEnabled(false);
    MessageCapture capture;
    tickAt(QStringLiteral("2025-06-11T10:00:00"));
    tickAt(QStringLiteral("2025-06-11T11:00:00"));
    QCOMPARE(capture.messages().size(), 0);
    // m_calls was not cleared, so the two entries from 09:00 must still be all there is.
    QCOMPARE(m_calls, QStringList({ "disconnect A", "disconnect D" }));
}

void TestSchedulerService::comingStartsAreMarkedAndClearedAtOnce()
{
    // A is wanted by two schedules, B by one, and C by a show that streams. The recording schedule
    // names no station and marks the recording service instead.
    makeService(3);
    Scheduler later = schedule(QStringLiteral("Later"), 0, 0, QTime(8, 0));
    later.allStreamers = false;
    later.streamerList = { "A", "B" };
    Scheduler earlier = schedule(QStringLiteral("Earlier"), 6, 0, QTime(7, 0), QTime(7, 30));
    earlier.allStreamers = false;
    earlier.streamerList = { "A" };
    Scheduler show = schedule(QStringLiteral("Show"), 4, 1, QTime(5, 0));
    show.withStreaming = true;
    show.allStreamers = false;
    show.streamerList = { "C" };
    show.dayOfWeek = 2; // Wednesday, tomorrow
    Scheduler rec = schedule(QStringLiteral("Rec"), 2, 0, QTime(8, 30));
    setSchedulers({ later, earlier, show, rec });
    QVERIFY(m_scheduler->isSchedulerActive());

    tickAt(QStringLiteral("2025-06-10T06:00:00"));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(station(i)->stationState(), StationState::Scheduled);
    // Both Later (08:00) and Earlier (07:00) want A. The nearest start wins, although Later comes
    // first in the list.
    QCOMPARE(station(0)->scheduleNote(), scheduledFor(QStringLiteral("2025-06-10T07:00:00")));
    QCOMPARE(station(1)->scheduleNote(), scheduledFor(QStringLiteral("2025-06-10T08:00:00")));
    // Weekdays count from Monday as 0, so 2 is Wednesday. From Tuesday 10 June the next start is
    // 11 June at 05:00.
    QCOMPARE(station(2)->scheduleNote(), scheduledFor(QStringLiteral("2025-06-11T05:00:00")));
    QCOMPARE(m_recording->recordingStatus(), 2);
    QCOMPARE(m_recording->infoText(), QStringLiteral("Scheduled"));
    QCOMPARE(m_recording->infoToolTip(), scheduledFor(QStringLiteral("2025-06-10T08:30:00")));

    // A station on air is left alone; a running recording is not marked.
    station(1)->setStationState(StationState::Connected);
    m_recording->setRecordingStatus(1);
    tickAt(QStringLiteral("2025-06-10T06:00:01"));
    QCOMPARE(station(1)->stationState(), StationState::Connected);
    QCOMPARE(m_recording->recordingStatus(), 1);
    // Back to idle, so that the next tick may mark the recording as scheduled again.
    m_recording->setRecordingStatus(0);

    // A schedule that no longer wants a station gives it back at the next tick.
    m_store->schedulerSettingsList[2].isEnabled = false;
    // The entry was changed in the store without setupSchedulers(), so the tick itself has to
    // notice that it is disabled.
    tickAt(QStringLiteral("2025-06-10T06:00:02"));
    QCOMPARE(station(2)->stationState(), StationState::Offline);
    QVERIFY(station(2)->scheduleNote().isEmpty());
    QCOMPARE(m_recording->recordingStatus(), 2);

    // Disabling the last schedules clears stations and recording at once.
    for (Scheduler &s : m_store->schedulerSettingsList)
        s.isEnabled = false;
    // No tick follows: setupSchedulers() alone has to clear the marks. B keeps its Connected
    // state, since only Scheduled marks are taken back.
    m_scheduler->setupSchedulers();
    QVERIFY(!m_scheduler->isSchedulerActive());
    QCOMPARE(station(0)->stationState(), StationState::Offline);
    QCOMPARE(station(1)->stationState(), StationState::Connected);
    QCOMPARE(m_recording->recordingStatus(), 0);
    QVERIFY(m_recording->infoToolTip().isEmpty());
    // None of the ticks fell on the second of a start, so marking alone must not connect, play or
    // record anything.
    QVERIFY(m_calls.isEmpty());
}

// ---- the scheduled show start -------------------------------------------------

void TestSchedulerService::showWaitsForAConnectingStationThenStartsItsFile()
{
    makeService();
    Scheduler s = schedule(QStringLiteral("Show"), 4, 0, QTime(8, 0));
    // With streaming, the start has two stages: the tick connects the stations and leaves the show
    // Waiting, updatePendingShowStart() makes it Ready once a station is on air, and
    // resolvePendingShowStart() starts it and goes back to None.
    s.withStreaming = true;
    s.useSpecificShowFile = true;
    s.showFilePath = m_dir.filePath(QStringLiteral("Morning.orvixshow"));
    setSchedulers({ s });
    tickAt(QStringLiteral("2025-06-10T08:00:00"));
    // Both go live; the show waits for the first on air.
    QCOMPARE(m_calls, QStringList({ "intro A", "intro B", "connect A", "connect B" }));
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowWaiting);
    QCOMPARE(m_scheduler->pendingShowFile(), s.showFilePath);

    // Both stations are still Connecting, so this update must change nothing.
    m_scheduler->updatePendingShowStart();
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowWaiting);
    station(1)->setStationState(StationState::Connected);
    m_scheduler->updatePendingShowStart();
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowReady);
    // Ready is not started: the four calls are still the two intros and two connects, and the show
    // comes only with the resolve.
    QCOMPARE(m_calls.size(), 4);

    // The intro over: the show starts with its file, once.
    m_scheduler->resolvePendingShowStart();
    // The second call finds no pending show and must not start the file again.
    m_scheduler->resolvePendingShowStart();
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowNone);
    QCOMPARE(m_calls.mid(4), QStringList({ "show " + s.showFilePath }));

    // A station already on air starts the show at once; none at all starts it anyway.
    m_calls.clear();
    // B is still on air from above, so no station is idle and neither an intro nor a connect is
    // expected.
    station(0)->setStationState(StationState::Connected);
    tickAt(QStringLiteral("2025-06-11T08:00:00"));
    QCOMPARE(m_calls, QStringList({ "show " + s.showFilePath }));
    m_calls.clear();
    for (Station *each : std::as_const(m_stations)) {
        each->setStationState(StationState::Offline);
        each->setStationEnabled(false);
    }
    MessageCapture capture;
    tickAt(QStringLiteral("2025-06-12T08:00:00"));
    QCOMPARE(m_calls, QStringList({ "show " + s.showFilePath }));
    QCOMPARE(capture.count(QtWarningMsg,
                 "Scheduler Show could not connect any station. Starting the show anyway."),
        1);
}

void TestSchedulerService::waitingShowIsCancelled_data()
{
    // The reason column is the tail of the warning. A failed and a deleted station share one text,
    // as in both cases no station is left that could come on air.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the only station fails") << "fails" << "none of the stations could be connected.";
    QTest::newRow("its station is deleted") << "deleted" << "none of the stations could be connected.";
    QTest::newRow("its stations are disconnected")
        << "dropped" << "the stations were disconnected before the show could start.";
    QTest::newRow("its stop time comes")
        << "stop time" << "the show was stopped by a scheduler before it could start.";
}

void TestSchedulerService::waitingShowIsCancelled()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    makeService(2);
    Scheduler s = schedule(QStringLiteral("Solo"), 8, 0, QTime(8, 0), QTime(9, 0));
    // Action 8 has a start and a stop time, and its streaming is switched on by
    // withStreamingStart, not by the withStreaming used with action 4.
    s.withStreamingStart = true;
    s.allStreamers = false;
    s.streamerList = { "A" };
    setSchedulers({ s });
    tickAt(QStringLiteral("2025-06-10T08:00:00"));
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowWaiting);

    MessageCapture capture;
    if (how == "fails") {
        // Going from Connecting back to Offline is how a failed connection looks to the scheduler.
        station(0)->setStationState(StationState::Offline);
        m_scheduler->updatePendingShowStart();
    } else if (how == "deleted") {
        // The station table was rebuilt under the wait.
        delete m_stations.takeFirst();
        // A is gone from the list and from memory, so the scheduler must find out without touching
        // the old pointer. From here on station(0) would be B.
        m_scheduler->updatePendingShowStart();
    } else if (how == "dropped") {
        // Another station changes nothing.
        m_scheduler->dropPendingShowStations({ station(1) });
        QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowWaiting);
        m_scheduler->dropPendingShowStations({ station(0) });
    } else {
        tickAt(QStringLiteral("2025-06-10T09:00:00"));
        // The stop goes to the player even though the show never started, and the same tick
        // cancels the wait.
        QVERIFY(m_calls.contains("stop show"));
    }
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowNone);
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Show scheduled by scheduler Solo was not started: ") + reason),
        1);
    // Neither a late station nor a late resolve starts it.
    m_scheduler->updatePendingShowStart();
    m_scheduler->resolvePendingShowStart();
    // contains() compares whole entries. The schedule names no show file, so a start would have
    // been noted as exactly "show ".
    QVERIFY(!m_calls.contains("show "));
}

void TestSchedulerService::readyShowAlreadyPlayingIsNotRestarted()
{
    makeService(1);
    Scheduler s = schedule(QStringLiteral("Twice"), 4, 0, QTime(8, 0));
    s.withStreaming = true;
    setSchedulers({ s });
    tickAt(QStringLiteral("2025-06-10T08:00:00"));
    station(0)->setStationState(StationState::Connected);
    m_scheduler->updatePendingShowStart();
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowReady);
    // Set only after the show is Ready, as if it had been started by hand during the intro. The
    // resolve then has to ask the player again instead of relying on what was true at the tick.
    m_showPlaying = true;
    MessageCapture capture;
    m_scheduler->resolvePendingShowStart();
    QCOMPARE(capture.count(QtInfoMsg,
                 "Show scheduled by scheduler Twice is already playing. Not starting it again."),
        1);
    QCOMPARE(m_scheduler->pendingShowState(), SchedulerService::PendingShowNone);
    QVERIFY(!m_calls.contains("show "));
}

// ---- the GET SCHEDULERS document ------------------------------------------------

void TestSchedulerService::documentEntryFollowsActionAndInterval_data()
{
    SchedulerTickCases::addDocumentKeyCases();
}

void TestSchedulerService::documentEntryFollowsActionAndInterval()
{
    QFETCH(int, action);
    QFETCH(int, interval);
    QFETCH(bool, allStations);
    QFETCH(QString, actionWord);
    QFETCH(QStringList, keys);

    makeService();
    setSchedulers({ SchedulerTickCases::documentKeySchedule(action, interval, allStations) });
    const QJsonObject entry
        = m_scheduler->schedulersJson().value("schedulers").toArray().at(0).toObject();
    // QJsonObject returns its keys sorted, so the expected lists must be in alphabetical order.
    // The comparison is exact: a key too many fails just like a missing one.
    QCOMPARE(entry.keys(), keys);
    QCOMPARE(entry.value("action").toString(), actionWord);
    // The interval number is an index into these words, so 0 is daily and 3 is once.
    QCOMPARE(entry.value("interval").toString(),
        QStringList({ "daily", "weekly", "monthly", "once" }).at(interval));
    QCOMPARE(entry.value("enabled").toBool(), false);
    QCOMPARE(entry.value("time").toString(), QStringLiteral("08:00:00"));
    // Presence is settled by the key comparison above; these checks look at the value only where
    // the row expects the key.
    if (keys.contains("dayOfWeek"))
        QCOMPARE(entry.value("dayOfWeek").toString(), QStringLiteral("friday"));
    if (keys.contains("date"))
        QCOMPARE(entry.value("date").toString(), QStringLiteral("2025-07-01"));
    if (keys.contains("show"))
        QCOMPARE(entry.value("show").toString(), QStringLiteral("Morning.show"));
    if (keys.contains("stations"))
        QCOMPARE(entry.value("stations").toArray(), QJsonArray({ "A", "B" }));
    // A disabled schedule reports its next occurrence all the same.
    QVERIFY(entry.value("next").isObject());
    // The next occurrence carries a stop exactly when the schedule itself has a stop time.
    QCOMPARE(entry.value("next").toObject().contains("stop"), keys.contains("stopTime"));
}

void TestSchedulerService::documentCarriesRevisionClockAndOffset()
{
    makeService();
    // Even without schedules the document keeps its four keys, with an empty list under
    // "schedulers".
    setSchedulers({});
    m_now = local(QStringLiteral("2025-01-15T12:00:00.000"));
    QJsonObject document = m_scheduler->schedulersJson();
    QCOMPARE(document.keys(), QStringList({ "now", "revision", "schedulers", "utcOffset" }));
    // JSON numbers are doubles; milliseconds since 1970 are far below 2^53 and so compare exactly.
    QCOMPARE(document.value("now").toDouble(), double(m_now.toMSecsSinceEpoch()));
    // The offset is in minutes and follows the clock's date: 60 in January, 120 in July.
    QCOMPARE(document.value("utcOffset").toInt(), 60);
    QCOMPARE(document.value("revision").toInt(), m_scheduler->schedulerRevision());
    m_now = local(QStringLiteral("2025-07-15T12:00:00.000"));
    QCOMPARE(m_scheduler->schedulersJson().value("utcOffset").toInt(), 120);

    // Unknown actions and intervals are neither listed nor counted; the next
    // start of a daily schedule whose time is past today is tomorrow's.
    setSchedulers({ schedule(QStringLiteral("Bad"), 9, 0, QTime(8, 0)),
        schedule(QStringLiteral("Bad"), 0, 4, QTime(8, 0)),
        schedule(QStringLiteral("Good"), 0, 0, QTime(8, 0)) });
    // Read before the document is built, to show that building it does not raise the revision.
    const int revision = m_scheduler->schedulerRevision();
    document = m_scheduler->schedulersJson();
    QCOMPARE(document.value("revision").toInt(), revision);
    QVERIFY(!document.contains("leftOut"));
    const QJsonArray entries = document.value("schedulers").toArray();
    QCOMPARE(entries.size(), 1);
    const QJsonObject good = entries.at(0).toObject();
    // The index is the place in the stored list, not in the document: Good is the only entry but
    // keeps index 2 behind the two that were skipped.
    QCOMPARE(good.value("index").toInt(), 2);
    QCOMPARE(good.value("next").toObject().value("start").toObject().value("local").toString(),
        QStringLiteral("2025-07-16T08:00:00"));
    // The list has not changed, yet each setupSchedulers() raises the revision by one.
    m_scheduler->setupSchedulers();
    QCOMPARE(m_scheduler->schedulersJson().value("revision").toInt(), revision + 1);
}

// No widget can exist here.
ORVIX_TEST_MAIN_APP(TestSchedulerService, QCoreApplication)
#include "tst_SchedulerService.moc"
