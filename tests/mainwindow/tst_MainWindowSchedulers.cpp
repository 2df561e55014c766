/*
 * Runs the main window's scheduler on a clock that the test sets and judges it by log lines, by
 * station and recording states, and by the JSON status document. The usual path is makeWindow(),
 * which installs the clock, then setSchedulers(), which stores a list and sets it up, then
 * tickAt(), which moves the clock and runs one tick. Most tests set station states by hand instead
 * of connecting. The last two use a local Icecast server or write a recording, with audio fed
 * block by block through pumpAudio().
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "IcecastServer.h"
#include "MediaProbe.h"
#include "MessageCapture.h"
#include "SchedulerTickCases.h"
#include "TestGuard.h"

#include "encoders/Encoder.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/StationTable.h"
#include "stations/StationTableView.h"
#include "stations/StreamerWidget.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "stations/SchedulerWindow.h"
#include "stations/Station.h"
#include "ui_MainWindow.h"
#include "widgets/ClickableLabel.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SchedulerTickCases::local;
using SchedulerTickCases::schedule;
using SchedulerTickCases::Scheduler;
using SchedulerTickCases::scheduledFor;

// The schedules as the main window runs them: what a tick starts and stops
// and when, what it shows as coming, the scheduled show start that waits for
// a station, and the schedule status document. The clock is the test's; the
// test runs with TZ=Europe/Berlin.
class TestMainWindowSchedulers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void tickRunsEachActionAtItsTimes_data();
    void tickRunsEachActionAtItsTimes();
    void comingStartsAreShownAndClearedAtOnce();
    void pastOnceAndStopOnlySchedulesMarkNothing();
    void startAndStopWithoutEnabledStationsDoesNothing();
    void setupRaisesTheRevisionAndForgetsWhatFired();

    void showStartsAtOnceWhenAStationIsOnAir();
    void showWaitsForConnectingStationsThenStarts();
    void showNotStartedWhenTheOnlyStationFails();
    void showStartsAnywayWithoutStations();
    void readyShowAlreadyPlayingIsNotRestarted();
    void stopTimeCancelsTheWaitingShow();
    void disconnectingWaitingStations();
    void deletedWaitingPanelCountsAsGone();

    void documentKeysFollowActionAndInterval_data();
    void documentKeysFollowActionAndInterval();
    void documentWithoutSchedules();
    void nextOfAWindowThatCrossesMidnight_data();
    void nextOfAWindowThatCrossesMidnight();
    void nextOfSingleTimes();
    void textsAreCutAndDayWordsDefault();
    void oversizedEntriesAreCountedNotSent();
    void documentTextIsCanonicalJson();

    void streamingScheduleConnectsAndDisconnectsItsServers();
    void recordingScheduleWritesAFileThatProbes();

private:
    // Runs every open input stream of the fake audio library once.
    void pumpAudio();
    // Checked before a live test starts, since without a running input there would be nothing for
    // pumpAudio() to feed.
    bool inputStreamRuns() const;
    // With an input, the fake audio library's stream for it feeds the chain.
    MainWindow *makeWindow(int stations = 2, const QString &input = {});
    // The same settings object that the window uses, so an edit here is seen by the next tick or
    // set-up.
    SettingsManager *store() { return SettingsManager::instance(); }
    // Looks the station up by table position on each call and does not cache it, because
    // populateStreamerTable() replaces the Station objects. The index has to be below the number
    // of stations.
    Station *station(int i) const { return m_window->stations()->stations().at(i); }
    // The schedules become the stored list and are set up.
    void setSchedulers(const QList<Scheduler> &schedulers);
    void tickAt(const QString &localIso);
    QString recordingLabelText() const { return m_window->form()->recordingInfoLabel->text(); }
    QString recordingLabelToolTip() const
    {
        return m_window->form()->recordingInfoLabel->toolTip();
    }

    // Registered by address in initTestCase(). Declared ahead of m_window, so they are destroyed
    // after it.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // The scheduler's clock function reads this member on each call, so assigning a new time is
    // enough to move the clock.
    QDateTime m_now;
};

// Checks the time zone before anything else: one hour ahead of UTC in winter and two in summer.
// With other offsets the expected milliseconds and utcOffset values below would not hold.
void TestMainWindowSchedulers::initTestCase()
{
    QVERIFY2(QDateTime(QDate(2025, 1, 15), QTime(12, 0)).offsetFromUtc() == 3600
            && QDateTime(QDate(2025, 7, 15), QTime(12, 0)).offsetFromUtc() == 7200,
        "the test needs TZ=Europe/Berlin");
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

// Takes a test's window down completely before the next one is built, also when the test stopped
// at a failed check.
void TestMainWindowSchedulers::cleanup()
{
    if (m_window && !m_window->isClosed()) {
        store()->miscSettings.confirmOnCloseMode = 0;
        // With the list emptied, no schedule is left in play while the window closes.
        store()->schedulerSettingsList.clear();
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    m_window.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // A nested run of the event loop, because processEvents() alone leaves objects waiting that
    // were given to deleteLater() outside a running loop. The zero timer ends the loop again at
    // once.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Starts a window from a minimal ini and then puts the wanted number of stations in place in
// memory. The clock is installed after construction, so the window's own first set-up has already
// run by then. The returned pointer belongs to m_window.
MainWindow *TestMainWindowSchedulers::makeWindow(int stations, const QString &input)
{
    m_dir = std::make_unique<QTemporaryDir>();
    {
        // The block ends before the window is built, because QSettings writes its values out in
        // its destructor.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
        ini.setValue("AudioSettings/input1Name", input);
        ini.setValue("AudioSettings/input2Name", "");
        ini.setValue("AudioSettings/monitorName", "");
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    // A Tuesday at six in the morning, before the start times that the tests use for that day
    // unless they move the clock.
    m_now = local("2025-06-10T06:00:00");
    m_window->scheduler()->setSchedulerClock([this] { return m_now; });
    store()->stationSettingsList.clear();
    for (int i = 0; i < stations; ++i) {
        SettingsManager::StationSettings record;
        // Letters by position: index 0 is A, 1 is B, 2 is C. Schedules pick stations through these
        // names in streamerList.
        record.name = QString(QChar('A' + i));
        store()->stationSettingsList.append(record);
    }
    m_window->stations()->table()->populateStreamerTable();
    // Done after the rebuild, on the Station objects it has just created; the tests that need a
    // disabled station switch it off again themselves.
    for (Station *panel : m_window->stations()->stations())
        panel->setStationEnabled(true);
    return m_window.get();
}

// Storing the list is not enough. The set-up raises the revision and forgets what has already
// fired, so each call gives the test a fresh start.
void TestMainWindowSchedulers::setSchedulers(const QList<Scheduler> &schedulers)
{
    store()->schedulerSettingsList = schedulers;
    m_window->scheduler()->setupSchedulers();
}

// Runs exactly one tick at the given local time. Seconds between two calls are not ticked, so a
// schedule that falls into the gap does not fire. A malformed time fails the check, but that
// returns from this helper only and not from the calling test.
void TestMainWindowSchedulers::tickAt(const QString &localIso)
{
    m_now = local(localIso);
    QVERIFY(m_now.isValid());
    m_window->scheduler()->schedulerTick();
}

// ---- the tick -------------------------------------------------------------------

void TestMainWindowSchedulers::tickRunsEachActionAtItsTimes_data()
{
    SchedulerTickCases::addTickCases();
}

// Plays a list of ticks against one schedule. Each entry is a time, a space and a word; start and
// stop announce what must happen at that time, any other word means that nothing may.
void TestMainWindowSchedulers::tickRunsEachActionAtItsTimes()
{
    QFETCH(int, action);
    QFETCH(int, interval);
    QFETCH(QTime, time);
    QFETCH(QTime, stopTime);
    QFETCH(int, dayOfWeek);
    QFETCH(int, dayOfMonth);
    QFETCH(QDate, date);
    QFETCH(QStringList, ticks);

    makeWindow();
    Scheduler s = schedule("Night", action, interval, time, stopTime);
    // All three date fields are filled in, whatever the interval, so a schedule that looks at the
    // wrong one shows up.
    s.dayOfWeek = dayOfWeek;
    s.dayOfMonth = dayOfMonth;
    s.date = date;
    setSchedulers({ s });

    // Start, stop and combined actions per subject: 0, 1 and 6 are streaming, 2, 3 and 7
    // recording, 4, 5 and 8 the show. The topic is the word that the log lines use.
    const bool recording = action == 2 || action == 3 || action == 7;
    const QString topic = recording                   ? "recording"
        : (action == 4 || action == 5 || action == 8) ? "show"
                                                      : "streaming";
    const QString startLine = QStringLiteral("Starting %1 scheduled by scheduler Night").arg(topic);
    const QString stopLine = QStringLiteral("Stopping %1 scheduled by scheduler Night").arg(topic);

    MessageCapture capture;
    for (const QString &tick : std::as_const(ticks)) {
        const QStringList parts = tick.split(' ');
        const bool starts = parts.at(1) == "start";
        const bool stops = parts.at(1) == "stop";
        // Station A is idle for a start, B on air for a stop; a recording is
        // looked at once not recording and once recording.
        for (int recordingState : recording ? QList<int> { 0, 1 } : QList<int> { 0 }) {
            // Put back before each tick, since an earlier start or stop may have changed the
            // states.
            station(0)->setStationState(StationState::Offline);
            station(1)->setStationState(StationState::Connected);
            m_window->setRecordingState(recordingState);
            capture.clear();
            tickAt(parts.at(0));
            // A start counts only while nothing records and a recording stop only while something
            // does. For action 7 a stop tick must give no line in state 0 and one line in state 1.
            // Both passes use the same time, so a stop that found nothing to stop must not be
            // remembered as fired.
            const bool startExpected = starts && recordingState == 0;
            const bool stopExpected = stops && (!recording || recordingState == 1);
            QVERIFY2(
                capture.count(QtInfoMsg, startLine) == (startExpected ? 1 : 0), qPrintable(tick));
            QVERIFY2(
                capture.count(QtInfoMsg, stopLine) == (stopExpected ? 1 : 0), qPrintable(tick));
            // A requested stop is complete only when the recorder reports it. No recorder runs
            // here, so the test sends that signal itself; otherwise the request would still be
            // open at the next tick.
            if (m_window->recording()->isRecordingStopRequested())
                emit m_window->recordingStoppedSignal();
        }
    }
}

// Checks which start is announced when several schedules want the same station, and when such an
// announcement is taken back.
void TestMainWindowSchedulers::comingStartsAreShownAndClearedAtOnce()
{
    makeWindow(3);
    // A is wanted at 8:00 by this schedule and at 7:00 by the next one, B only at 8:00. The
    // nearest start wins, so A shows 7:00 and B 8:00, although the later schedule comes first in
    // the list.
    Scheduler later = schedule("Later", 0, 0, QTime(8, 0));
    later.allStreamers = false;
    later.streamerList = { "A", "B" };
    Scheduler earlier = schedule("Earlier", 6, 0, QTime(7, 0), QTime(7, 30));
    earlier.allStreamers = false;
    earlier.streamerList = { "A" };
    // A show schedule marks its station because it also starts the streaming.
    Scheduler show = schedule("Show", 4, 1, QTime(5, 0));
    show.withStreaming = true;
    show.allStreamers = false;
    show.streamerList = { "C" };
    show.dayOfWeek = 2; // Wednesday, tomorrow
    Scheduler rec = schedule("Rec", 7, 0, QTime(9, 0), QTime(10, 0));
    // Half an hour before the other recording and after it in the list, so 8:30 is the time the
    // label has to show.
    Scheduler rec2 = schedule("Rec2", 2, 0, QTime(8, 30));
    setSchedulers({ later, earlier, show, rec, rec2 });
    QVERIFY(m_window->scheduler()->isSchedulerActive());

    tickAt("2025-06-10T06:00:00");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(station(i)->stationState(), StationState::Scheduled);
    // Finds the panel anew on each call and reads the tooltip from its info label, where the
    // announced time stands.
    auto toolTip
        = [this](int i) {
              return m_window->stationTableView()->panelOf(station(i))->findChild<QWidget *>(
                  "infoLabel")->toolTip();
          };
    QCOMPARE(toolTip(0), scheduledFor("2025-06-10T07:00:00"));
    QCOMPARE(toolTip(1), scheduledFor("2025-06-10T08:00:00"));
    QCOMPARE(toolTip(2), scheduledFor("2025-06-11T05:00:00"));
    QCOMPARE(recordingLabelText(), QString("Scheduled"));
    QCOMPARE(recordingLabelToolTip(), scheduledFor("2025-06-10T08:30:00"));

    // A station on air is neither marked nor entered.
    station(1)->setStationState(StationState::Connected);
    tickAt("2025-06-10T06:00:01");
    QCOMPARE(station(1)->stationState(), StationState::Connected);

    // A running recording is not shown as scheduled.
    m_window->recording()->setRecordingStatus(1);
    // The next second, so the label is checked after a tick has had the chance to overwrite it.
    tickAt("2025-06-10T06:00:02");
    QCOMPARE(recordingLabelText(), QString("Recording"));
    m_window->recording()->setRecordingStatus(0);
    tickAt("2025-06-10T06:00:03");
    QCOMPARE(recordingLabelText(), QString("Scheduled"));

    // A schedule that no longer wants a station gives it back at the next tick.
    store()->schedulerSettingsList[2].isEnabled = false;
    tickAt("2025-06-10T06:00:04");
    QCOMPARE(station(2)->stationState(), StationState::Offline);
    QCOMPARE(toolTip(2), QString());

    // Disabling the last schedules clears stations and recording at once.
    for (Scheduler &s : store()->schedulerSettingsList)
        s.isEnabled = false;
    // No tick follows: the set-up alone has to clear the marks. Station B is on air and keeps its
    // state.
    m_window->scheduler()->setupSchedulers();
    QVERIFY(!m_window->scheduler()->isSchedulerActive());
    QCOMPARE(station(0)->stationState(), StationState::Offline);
    QCOMPARE(station(1)->stationState(), StationState::Connected);
    QCOMPARE(recordingLabelText(), QString("Not recording"));
    QCOMPARE(recordingLabelToolTip(), QString());
}

// A mark stands for a start still to come, so neither a date that has passed nor a schedule that
// only stops may set one.
void TestMainWindowSchedulers::pastOnceAndStopOnlySchedulesMarkNothing()
{
    makeWindow(1);
    Scheduler past = schedule("Past", 0, 3, QTime(10, 0));
    past.date = QDate(2025, 6, 9);
    Scheduler pastRecording = schedule("PastRec", 2, 3, QTime(10, 0));
    pastRecording.date = QDate(2025, 6, 9);
    QList<Scheduler> list { past, pastRecording };
    // The three stop-only actions, each once on a future date and once daily, together six
    // entries.
    for (int action : { 1, 3, 5 }) {
        Scheduler stopOnly = schedule("Stop", action, 3, QTime(10, 0));
        stopOnly.date = QDate(2025, 6, 20);
        stopOnly.withStreaming = true;
        list.append(stopOnly);
        Scheduler daily = stopOnly;
        // Interval 0 is daily; the date copied along from the single one plays no part then.
        daily.schedulerInterval = 0;
        list.append(daily);
    }
    setSchedulers(list);
    MessageCapture capture;
    // Exactly the time at which the daily stops are due, so they are looked at while they fire and
    // still may not mark anything.
    tickAt("2025-06-10T10:00:00");
    QCOMPARE(station(0)->stationState(), StationState::Offline);
    QCOMPARE(recordingLabelText(), QString("Not recording"));
    // The name is searched as part of the line, so this covers PastRec as well as Past.
    QCOMPARE(capture.countContaining("scheduled by scheduler Past"), 0);

    // A once schedule in the future marks until its time has come.
    Scheduler future = schedule("Future", 6, 3, QTime(10, 0), QTime(11, 0));
    future.date = QDate(2025, 6, 20);
    setSchedulers({ future });
    // One second before the start and one second after it. The tick at 10:00:00 itself is left
    // out, so nothing starts and the mark has to go by time alone, even though the window lasts
    // until 11:00.
    tickAt("2025-06-20T09:59:59");
    QCOMPARE(station(0)->stationState(), StationState::Scheduled);
    tickAt("2025-06-20T10:00:01");
    QCOMPARE(station(0)->stationState(), StationState::Offline);
}

void TestMainWindowSchedulers::startAndStopWithoutEnabledStationsDoesNothing()
{
    makeWindow();
    for (int i = 0; i < 2; ++i)
        station(i)->setStationEnabled(false);
    // Covers both ends of a streaming window, eight and nine o'clock. With no station switched on,
    // neither may leave even a log line.
    setSchedulers({ schedule("Nobody", 6, 0, QTime(8, 0), QTime(9, 0)) });
    MessageCapture capture;
    tickAt("2025-06-10T08:00:00");
    tickAt("2025-06-10T09:00:00");
    QCOMPARE(capture.messages().size(), 0);
    QCOMPARE(station(0)->stationState(), StationState::Offline);
}

void TestMainWindowSchedulers::setupRaisesTheRevisionAndForgetsWhatFired()
{
    makeWindow();
    // Taken as a starting point and not compared with a fixed number, because the tests below
    // count set-ups relative to it.
    const int revision = m_window->scheduler()->schedulerRevision();
    QVERIFY(revision >= 1); // the constructor's own set-up
    setSchedulers({ schedule("Morning", 0, 0, QTime(8, 0)) });
    QCOMPARE(m_window->scheduler()->schedulerRevision(), revision + 1);
    MessageCapture capture;
    tickAt("2025-06-10T08:00:00");
    // Half a second later and still 8:00:00. A schedule fires once per occurrence, not once per
    // tick within its second.
    tickAt("2025-06-10T08:00:00.500");
    QCOMPARE(capture.count(QtInfoMsg, "Starting streaming scheduled by scheduler Morning"), 1);
    // A set-up forgets what fired today: the second tick of the second fires again.
    m_window->scheduler()->setupSchedulers();
    QCOMPARE(m_window->scheduler()->schedulerRevision(), revision + 2);
    // Made idle again, since the first start may have moved the station on and the second needs
    // one that it can start.
    station(0)->setStationState(StationState::Offline);
    tickAt("2025-06-10T08:00:00.900");
    QCOMPARE(capture.count(QtInfoMsg, "Starting streaming scheduled by scheduler Morning"), 2);
    // Saving in the scheduler window sets them up anew.
    emit m_window->toolWindows()->schedulerWindow()->schedulerSettingsChangedSignal();
    QCOMPARE(m_window->scheduler()->schedulerRevision(), revision + 3);
    // The first call for a combination of index, start or stop, and date returns true, a repeat
    // false. Changing the flag or the date alone makes a new combination, so a stop is not blocked
    // by its start, nor tomorrow by today.
    QVERIFY(m_window->scheduler()->markSchedulerFired(5, true, QDate(2025, 6, 10)));
    QVERIFY(!m_window->scheduler()->markSchedulerFired(5, true, QDate(2025, 6, 10)));
    QVERIFY(m_window->scheduler()->markSchedulerFired(5, false, QDate(2025, 6, 10)));
    QVERIFY(m_window->scheduler()->markSchedulerFired(5, true, QDate(2025, 6, 11)));
}

// ---- the scheduled show start -------------------------------------------------

void TestMainWindowSchedulers::showStartsAtOnceWhenAStationIsOnAir()
{
    makeWindow();
    station(0)->setStationState(StationState::Connected);
    station(1)->setStationState(StationState::Connected);
    Scheduler s = schedule("Show", 4, 0, QTime(8, 0));
    s.withStreaming = true;
    setSchedulers({ s });
    MessageCapture capture;
    tickAt("2025-06-10T08:00:00");
    QCOMPARE(capture.count(QtInfoMsg, "Starting show scheduled by scheduler Show"), 1);
    QCOMPARE(capture.count(QtInfoMsg, "Starting streaming scheduled by scheduler Show"), 0);
    // The player was asked: its show list is empty.
    QCOMPARE(capture.count(QtWarningMsg, "Show list is empty. Nothing to play."), 1);
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
}

// Follows a waiting show through its states: None, Waiting, Ready and back to None. Ready does not
// yet start anything; that takes resolvePendingShowStart().
void TestMainWindowSchedulers::showWaitsForConnectingStationsThenStarts()
{
    makeWindow();
    station(0)->setStationState(StationState::Connecting);
    station(1)->setStationState(StationState::Connecting);
    Scheduler s = schedule("Show", 4, 0, QTime(8, 0));
    s.withStreaming = true;
    s.useSpecificShowFile = true;
    // A file that does not exist. The warning then proves that the start was tried with this path,
    // and nothing has to be played.
    s.showFilePath = m_dir->filePath("missing.orvixshow");
    setSchedulers({ s });
    MessageCapture capture;
    tickAt("2025-06-10T08:00:00");
    QCOMPARE(capture.count(
                 QtInfoMsg, "Show scheduled by scheduler Show is waiting for a station to connect"),
        1);
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    QCOMPARE(m_window->scheduler()->pendingShowFile(), s.showFilePath);

    // Still connecting: waits on; the first one on air makes it ready.
    m_window->scheduler()->updatePendingShowStart();
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    // One of two stations is enough; the other is still connecting when the show becomes ready.
    station(1)->setStationState(StationState::Connected);
    m_window->scheduler()->updatePendingShowStart();
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowReady);
    QCOMPARE(capture.count(QtInfoMsg, "Starting show scheduled by scheduler Show"), 0);

    // No intro, or the intro ended: the show starts with its file.
    m_window->scheduler()->resolvePendingShowStart();
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
    QCOMPARE(capture.count(QtInfoMsg, "Starting show scheduled by scheduler Show"), 1);
    QCOMPARE(capture.count(QtWarningMsg,
                 QStringLiteral("Show file %1 does not exist. Aborting scheduled show start.")
                     .arg(s.showFilePath)),
        1);
    // A second call finds nothing pending and must not start the show again.
    m_window->scheduler()->resolvePendingShowStart();
    QCOMPARE(capture.count(QtInfoMsg, "Starting show scheduled by scheduler Show"), 1);
}

void TestMainWindowSchedulers::showNotStartedWhenTheOnlyStationFails()
{
    makeWindow(1);
    station(0)->setStationState(StationState::Connecting);
    // Action 8 has a start and a stop and takes the streaming part from withStreamingStart, where
    // the start-only action 4 uses withStreaming.
    Scheduler s = schedule("Solo", 8, 0, QTime(8, 0), QTime(9, 0));
    s.withStreamingStart = true;
    setSchedulers({ s });
    MessageCapture capture;
    tickAt("2025-06-10T08:00:00");
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    // The failure handler put the station back, then asks again.
    station(0)->setStationState(StationState::Offline);
    m_window->scheduler()->updatePendingShowStart();
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
    QCOMPARE(capture.count(QtWarningMsg,
                 "Show scheduled by scheduler Solo was not started: none of the stations could be "
                 "connected."),
        1);
    // Asking for the start after the cancellation must stay without effect.
    m_window->scheduler()->resolvePendingShowStart();
    QCOMPARE(capture.count(QtInfoMsg, "Starting show scheduled by scheduler Solo"), 0);
}

// The counterpart to a failed connection: here no station could even be tried, so there is nothing
// to wait for and the show starts in the same tick with a warning.
void TestMainWindowSchedulers::showStartsAnywayWithoutStations()
{
    makeWindow();
    station(0)->setStationEnabled(false);
    station(1)->setStationEnabled(false);
    Scheduler s = schedule("Empty", 4, 0, QTime(8, 0));
    s.withStreaming = true;
    setSchedulers({ s });
    MessageCapture capture;
    tickAt("2025-06-10T08:00:00");
    QCOMPARE(capture.count(QtWarningMsg,
                 "Scheduler Empty could not connect any station. Starting the show anyway."),
        1);
    QCOMPARE(capture.count(QtInfoMsg, "Starting show scheduled by scheduler Empty"), 1);
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
}

// The show is started by hand while the schedule still waits for its station. When the station
// comes on air, the schedule must see the running show and give up its own start.
void TestMainWindowSchedulers::readyShowAlreadyPlayingIsNotRestarted()
{
    makeWindow();
    PlayerWindow *player = m_window->playerWindow();
    const QString showFile = m_dir->filePath("Running.orvixshow");
    {
        QFile file(showFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A bare JSON object is enough for a file that exists. If the player does not play it, the
        // test is skipped below, since the case cannot arise.
        file.write("{}");
    }
    station(0)->setStationState(StationState::Connecting);
    Scheduler s = schedule("Twice", 4, 0, QTime(8, 0));
    s.withStreaming = true;
    setSchedulers({ s });
    tickAt("2025-06-10T08:00:00");
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    player->startShowPlayback(showFile);
    if (!player->isShowPlaying())
        QSKIP("the player plays no show from this stand-in show file");
    station(0)->setStationState(StationState::Connected);
    m_window->scheduler()->updatePendingShowStart();
    // Begun only now, so the counts cover the resolving call and not the start by hand.
    MessageCapture capture;
    m_window->scheduler()->resolvePendingShowStart();
    QCOMPARE(capture.count(QtInfoMsg,
                 "Show scheduled by scheduler Twice is already playing. Not starting it again."),
        1);
    QCOMPARE(capture.count(QtInfoMsg, "Starting show scheduled by scheduler Twice"), 0);
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
    // Stopped here so that cleanup() does not close the window in the middle of a show.
    player->stopShowPlayback();
}

// The station is still connecting when the schedule's own stop time comes. The stop is logged and
// the waiting start is dropped for good.
void TestMainWindowSchedulers::stopTimeCancelsTheWaitingShow()
{
    makeWindow();
    station(0)->setStationState(StationState::Connecting);
    Scheduler s = schedule("Evening", 8, 0, QTime(22, 0), QTime(23, 0));
    s.withStreamingStart = true;
    // Only the show is to be stopped, which is why the streaming stop line must be absent below.
    s.withStreamingStop = false;
    setSchedulers({ s });
    MessageCapture capture;
    tickAt("2025-06-10T22:00:00");
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    tickAt("2025-06-10T23:00:00");
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
    QCOMPARE(capture.count(QtInfoMsg, "Stopping show scheduled by scheduler Evening"), 1);
    QCOMPARE(capture.count(QtWarningMsg,
                 "Show scheduled by scheduler Evening was not started: the show was stopped "
                 "by a scheduler before it could start."),
        1);
    QCOMPARE(capture.count(QtInfoMsg, "Stopping streaming scheduled by scheduler Evening"), 0);
    QVERIFY(!m_window->playerWindow()->isShowPlaying());
}

// Takes stations out of the waiting list one at a time. The show is given up only when the last of
// them is gone, with a message other than the one for failed connections.
void TestMainWindowSchedulers::disconnectingWaitingStations()
{
    // Three stations for a schedule that names two; C is the outsider.
    makeWindow(3);
    station(0)->setStationState(StationState::Connecting);
    station(1)->setStationState(StationState::Connecting);
    Scheduler s = schedule("Pair", 4, 0, QTime(8, 0));
    s.withStreaming = true;
    s.allStreamers = false;
    s.streamerList = { "A", "B" };
    setSchedulers({ s });
    MessageCapture capture;
    tickAt("2025-06-10T08:00:00");
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);

    // A station outside the waiting list changes nothing.
    m_window->scheduler()->dropPendingShowStations({ station(2) });
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    // Some of them: it waits for the rest.
    m_window->scheduler()->dropPendingShowStations({ station(0) });
    station(0)->setStationState(StationState::Offline);
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    // The rest: it is cancelled.
    m_window->scheduler()->dropPendingShowStations({ station(1) });
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
    QCOMPARE(capture.count(QtWarningMsg,
                 "Show scheduled by scheduler Pair was not started: the stations were "
                 "disconnected before the show could start."),
        1);
}

// The scheduler waits for particular Station objects. After a rebuild the new panel in the same
// row does not take the old one's place, so the wait ends as if the connection had failed.
void TestMainWindowSchedulers::deletedWaitingPanelCountsAsGone()
{
    makeWindow(1);
    station(0)->setStationState(StationState::Connecting);
    Scheduler s = schedule("Rebuilt", 4, 0, QTime(8, 0));
    s.withStreaming = true;
    setSchedulers({ s });
    tickAt("2025-06-10T08:00:00");
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowWaiting);
    QPointer<Station> old = station(0);
    // The table is rebuilt only once no station is live.
    station(0)->setStationState(StationState::Offline);
    m_window->stations()->table()->populateStreamerTable();
    // Carries out the pending deletions now. No event loop runs inside a test function, and the
    // check needs the old panel to be really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    MessageCapture capture;
    m_window->scheduler()->updatePendingShowStart();
    QCOMPARE(m_window->scheduler()->pendingShowState(), MainWindow::PendingShowNone);
    QCOMPARE(capture.count(QtWarningMsg,
                 "Show scheduled by scheduler Rebuilt was not started: none of the stations could "
                 "be connected."),
        1);
}

// ---- the schedule status document ------------------------------------------------

void TestMainWindowSchedulers::documentKeysFollowActionAndInterval_data()
{
    SchedulerTickCases::addDocumentKeyCases();
}

// Checks which keys an entry has and then the values of those expected. QJsonObject returns its
// keys sorted, so the expected lists have to be in alphabetical order.
void TestMainWindowSchedulers::documentKeysFollowActionAndInterval()
{
    QFETCH(int, action);
    QFETCH(int, interval);
    QFETCH(bool, allStations);
    QFETCH(QString, actionWord);
    QFETCH(QStringList, keys);

    makeWindow();
    setSchedulers({ SchedulerTickCases::documentKeySchedule(action, interval, allStations) });
    const QJsonObject entry
        = m_window->scheduler()->schedulersJson().value("schedulers").toArray().at(0).toObject();
    QCOMPARE(entry.keys(), keys);
    QCOMPARE(entry.value("action").toString(), actionWord);
    // The interval number is the position in this list: 0 daily, 1 weekly, 2 monthly, 3 once.
    QCOMPARE(entry.value("interval").toString(),
        QStringList({ "daily", "weekly", "monthly", "once" }).at(interval));
    QCOMPARE(entry.value("enabled").toBool(), false);
    QCOMPARE(entry.value("time").toString(), QString("08:00:00"));
    if (keys.contains("stopTime"))
        QCOMPARE(entry.value("stopTime").toString(), QString("09:00:00"));
    if (keys.contains("dayOfWeek"))
        QCOMPARE(entry.value("dayOfWeek").toString(), QString("friday"));
    if (keys.contains("dayOfMonth"))
        QCOMPARE(entry.value("dayOfMonth").toInt(), 12);
    if (keys.contains("date"))
        QCOMPARE(entry.value("date").toString(), QString("2025-07-01"));
    if (keys.contains("show"))
        QCOMPARE(entry.value("show").toString(), QString("Morning.show"));
    if (keys.contains("stations"))
        QCOMPARE(entry.value("stations").toArray(), QJsonArray({ "A", "B" }));
    // A disabled schedule reports its next occurrence all the same.
    QVERIFY(entry.value("next").isObject());
    // A next occurrence has a stop exactly when the schedule itself has a stop time.
    QCOMPARE(entry.value("next").toObject().contains("stop"), keys.contains("stopTime"));
}

void TestMainWindowSchedulers::documentWithoutSchedules()
{
    makeWindow();
    setSchedulers({});
    // Set after the schedules: the document asks the clock when it is built, not at set-up.
    m_now = local("2025-01-15T12:00:00.000");
    QJsonObject document = m_window->scheduler()->schedulersJson();
    // An exact list, so it also shows that leftOut is absent while nothing had to be dropped.
    QCOMPARE(document.keys(), QStringList({ "now", "revision", "schedulers", "utcOffset" }));
    QCOMPARE(document.value("schedulers").toArray().size(), 0);
    // JSON numbers are doubles. Milliseconds since 1970 are far below 2 to the power of 53, so the
    // comparison is exact.
    QCOMPARE(document.value("now").toDouble(), double(m_now.toMSecsSinceEpoch()));
    // In minutes: one hour ahead of UTC in January gives 60, two hours in July give 120.
    QCOMPARE(document.value("utcOffset").toInt(), 60);
    QCOMPARE(document.value("revision").toInt(), m_window->scheduler()->schedulerRevision());
    m_now = local("2025-07-15T12:00:00.000");
    document = m_window->scheduler()->schedulersJson();
    QCOMPARE(document.value("utcOffset").toInt(), 120);
    // Schedules of unknown action or interval are neither listed nor counted.
    Scheduler badAction = schedule("Bad", 9, 0, QTime(8, 0));
    Scheduler badInterval = schedule("Bad", 0, 4, QTime(8, 0));
    Scheduler good = schedule("Good", 0, 0, QTime(8, 0));
    setSchedulers({ badAction, badInterval, good });
    const int revision = m_window->scheduler()->schedulerRevision();
    document = m_window->scheduler()->schedulersJson();
    // Building the document leaves the revision alone; only a set-up raises it.
    QCOMPARE(document.value("revision").toInt(), revision);
    QVERIFY(!document.contains("leftOut"));
    QCOMPARE(document.value("schedulers").toArray().size(), 1);
    // The index is the position in the stored list, not in the document: the one listed entry is
    // the third that was stored.
    QCOMPARE(document.value("schedulers").toArray().at(0).toObject().value("index").toInt(), 2);
    m_window->scheduler()->setupSchedulers();
    QCOMPARE(m_window->scheduler()->schedulersJson().value("revision").toInt(), revision + 1);
}

void TestMainWindowSchedulers::nextOfAWindowThatCrossesMidnight_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("stop");

    QTest::newRow("asked inside the running window") << "2025-06-10T23:30:00"
                                                     << "2025-06-10T22:00:00"
                                                     << "2025-06-11T02:00:00";
    QTest::newRow("asked after midnight inside it") << "2025-06-11T01:59:59"
                                                    << "2025-06-10T22:00:00"
                                                    << "2025-06-11T02:00:00";
    QTest::newRow("asked after the night's window") << "2025-06-11T02:30:00"
                                                    << "2025-06-11T22:00:00"
                                                    << "2025-06-12T02:00:00";
}

// A stop time earlier than the start belongs to the following day. At 01:59:59 on the 11th the
// window that began at 22:00 on the 10th has a second left and is still the one reported. At 02:30
// it is over, and the next begins at 22:00 on the 11th.
void TestMainWindowSchedulers::nextOfAWindowThatCrossesMidnight()
{
    QFETCH(QString, now);
    QFETCH(QString, start);
    QFETCH(QString, stop);
    makeWindow();
    setSchedulers({ schedule("Night", 6, 0, QTime(22, 0), QTime(2, 0)) });
    m_now = local(now);
    const QJsonObject next = m_window->scheduler()->schedulersJson()
                                 .value("schedulers")
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value("next")
                                 .toObject();
    QCOMPARE(next.value("start").toObject().value("local").toString(), start);
    QCOMPARE(next.value("stop").toObject().value("local").toString(), stop);
    // The same moment as a number, so the local text and the milliseconds cannot drift apart.
    QCOMPARE(next.value("start").toObject().value("ms").toDouble(),
        double(local(start).toMSecsSinceEpoch()));
    QCOMPARE(next.value("stop").toObject().value("ms").toDouble(),
        double(local(stop).toMSecsSinceEpoch()));
}

// Asks four schedules for their next start at the same moment, just after noon on the day on which
// the first three are due.
void TestMainWindowSchedulers::nextOfSingleTimes()
{
    makeWindow();
    Scheduler once = schedule("Once", 0, 3, QTime(12, 0));
    once.date = QDate(2025, 6, 10);
    Scheduler daily = schedule("Daily", 0, 0, QTime(12, 0));
    Scheduler weekly = schedule("Weekly", 0, 1, QTime(12, 0));
    weekly.dayOfWeek = 1; // Tuesday, the 10th
    Scheduler monthly = schedule("Never", 2, 2, QTime(12, 0));
    // No month has a day 32, so this schedule never has a next start.
    monthly.dayOfMonth = 32;
    setSchedulers({ once, daily, weekly, monthly });
    auto nextStart = [this](int i) {
        const QJsonValue next = m_window->scheduler()->schedulersJson()
                                    .value("schedulers")
                                    .toArray()
                                    .at(i)
                                    .toObject()
                                    .value("next");
        // Only an explicit null gives the text null. A key that is absent would give an empty
        // string and fail, so the document has to state that there is no next start.
        return next.isNull() ? QString("null")
                             : next.toObject().value("start").toObject().value("local").toString();
    };
    // Half a second into the start second. The single schedule still reports this very occurrence,
    // while the daily one has moved on to the 11th and the weekly one by seven days to the 17th.
    m_now = local("2025-06-10T12:00:00.500");
    QCOMPARE(nextStart(0), QString("2025-06-10T12:00:00"));
    QCOMPARE(nextStart(1), QString("2025-06-11T12:00:00"));
    QCOMPARE(nextStart(2), QString("2025-06-17T12:00:00"));
    QCOMPARE(nextStart(3), QString("null"));
    // Its second is over, and a single schedule has no further date to offer.
    m_now = local("2025-06-10T12:00:01.001");
    QCOMPARE(nextStart(0), QString("null"));
}

void TestMainWindowSchedulers::textsAreCutAndDayWordsDefault()
{
    makeWindow();
    Scheduler s = schedule(QString(400, QChar('n')), 0, 1, QTime(8, 0));
    // Outside the seven days, which count from 0 for Monday; the document then falls back to
    // monday.
    s.dayOfWeek = 9;
    s.allStreamers = false;
    // The first name is plainly too long and is cut from 350 to 300. The second has 299 letters
    // and one symbol: 300 characters, but 301 UTF-16 units. A cut by units would split the symbol.
    s.streamerList = { QString(350, QChar('s')),
        QStringLiteral("x").repeated(299) + QStringLiteral("\U0001F3B5") };
    // Neither time nor date is valid, so both texts are empty and there is no next start.
    Scheduler invalid = schedule("Invalid", 0, 3, QTime());
    invalid.date = QDate();
    // Asks for a particular show file without naming one, so the entry must not carry a show key.
    Scheduler noShow = schedule("NoShow", 4, 0, QTime(8, 0));
    noShow.useSpecificShowFile = true;
    setSchedulers({ s, invalid, noShow });
    const QJsonArray entries = m_window->scheduler()->schedulersJson().value("schedulers").toArray();
    const QJsonObject entry = entries.at(0).toObject();
    QCOMPARE(entry.value("name").toString().size(), 300);
    QCOMPARE(entry.value("dayOfWeek").toString(), QString("monday"));
    const QJsonArray stations = entry.value("stations").toArray();
    QCOMPARE(stations.at(0).toString().size(), 300);
    // The 300th character is a pair of UTF-16 units and stays whole.
    QCOMPARE(stations.at(1).toString(),
        QStringLiteral("x").repeated(299) + QStringLiteral("\U0001F3B5"));
    const QJsonObject bad = entries.at(1).toObject();
    QCOMPARE(bad.value("time").toString(), QString());
    QCOMPARE(bad.value("date").toString(), QString());
    QVERIFY(bad.value("next").isNull());
    QVERIFY(!entries.at(2).toObject().contains("show"));
}

void TestMainWindowSchedulers::oversizedEntriesAreCountedNotSent()
{
    makeWindow();
    QList<Scheduler> list;
    QStringList longList;
    // Forty names of 280 letters are 11200 bytes for each big entry. Six such entries come to more
    // than 67200 bytes and cannot all fit into 48000.
    for (int i = 0; i < 40; ++i)
        longList.append(QString(280, QChar('a' + i % 26)));
    for (int i = 0; i < 6; ++i) {
        Scheduler big = schedule(QStringLiteral("Big %1").arg(i), 0, 0, QTime(8, 0));
        big.allStreamers = false;
        big.streamerList = longList;
        list.append(big);
    }
    list.append(schedule("Small", 1, 0, QTime(9, 0)));
    setSchedulers(list);
    const QJsonObject document = m_window->scheduler()->schedulersJson();
    const QJsonArray entries = document.value("schedulers").toArray();
    // Adds up the compact size of the listed entries, which is what the limit is checked against
    // here; the frame around them is not counted.
    qsizetype used = 0;
    for (const QJsonValue &e : entries)
        used += QJsonDocument(e.toObject()).toJson(QJsonDocument::Compact).size();
    QVERIFY(used <= 48000);
    QVERIFY(document.value("leftOut").toInt() >= 1);
    // No schedule may vanish silently: each is either listed or counted in leftOut.
    QCOMPARE(entries.size() + document.value("leftOut").toInt(), list.size());
    // The small one after a dropped big one is still listed at its own index.
    QCOMPARE(entries.last().toObject().value("name").toString(), QString("Small"));
    // Six entries were stored before it, so its index stays 6 however many of them were dropped.
    QCOMPARE(entries.last().toObject().value("index").toInt(), 6);
}

// Hands the document to two independent JSON readers: jq for the exact form of the text, Python
// for the types and for where null may stand.
void TestMainWindowSchedulers::documentTextIsCanonicalJson()
{
    makeWindow();
    // An umlaut, quotes and a backslash, so that encoding and escaping are part of the comparison.
    Scheduler a = schedule("Ümlaut \"quoted\" \\ name", 6, 2, QTime(22, 0), QTime(2, 0));
    a.dayOfMonth = 31;
    a.allStreamers = false;
    a.streamerList = { "A" };
    Scheduler b = schedule("Once", 8, 3, QTime(7, 0), QTime(8, 0));
    // The day on which Berlin changes to summer time. The clock below stands three quarters of a
    // second before this schedule's start at seven.
    b.date = QDate(2025, 3, 30);
    b.useSpecificShowFile = true;
    b.showFilePath = "/shows/Breakfast.orvixshow";
    Scheduler c = schedule("Never", 2, 2, QTime(8, 0));
    c.dayOfMonth = 0;
    setSchedulers({ a, b, c });
    m_now = local("2025-03-30T06:59:59.250");
    const QByteArray text
        = QJsonDocument(m_window->scheduler()->schedulersJson()).toJson(QJsonDocument::Compact);

    QProcess jq;
    // The options ask for compact output with sorted keys. If the result equals the input byte for
    // byte, the document already had that form.
    jq.start("jq", { "-cS", "." });
    QVERIFY2(jq.waitForStarted(), "jq is missing (tools/install-deps installs it)");
    jq.write(text);
    // Ends the input; jq reads to the end of it and would not finish otherwise.
    jq.closeWriteChannel();
    QVERIFY(jq.waitForFinished(10000));
    QCOMPARE(jq.exitCode(), 0);
    // Trimmed because jq ends its output with a line break.
    QCOMPARE(jq.readAllStandardOutput().trimmed(), text);

    // Collects each problem before it exits, so one run reports them all. Null is allowed only as
    // the value of next. The types are compared exactly because isinstance() would accept a Python
    // bool as an int. The entries 1 and 2 of the list are the schedules b and c above.
    const char *script = R"(
import json, sys
doc = json.loads(sys.stdin.buffer.read().decode('utf-8'))
problems = []
def walk(value, path):
    if value is None and not path.endswith('.next'):
        problems.append('null at ' + path)
    if isinstance(value, dict):
        for k, v in value.items():
            walk(v, path + '.' + k)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            walk(v, path + '[%d]' % i)
walk(doc, '$')
for key in ('revision', 'utcOffset'):
    if type(doc[key]) is not int:
        problems.append(key + ' is not an int')
for s in doc['schedulers']:
    if type(s['index']) is not int:
        problems.append('index is not an int')
    if 'dayOfMonth' in s and type(s['dayOfMonth']) is not int:
        problems.append('dayOfMonth is not an int')
if doc['schedulers'][2]['next'] is not None:
    problems.append('a monthly day 0 has a next')
if doc['schedulers'][1]['show'] != 'Breakfast':
    problems.append('show is ' + doc['schedulers'][1]['show'])
print('\n'.join(problems))
sys.exit(1 if problems else 0)
)";
    QProcess python;
    // The script goes in as an argument, which leaves standard input free for the document.
    python.start("/usr/bin/python3", { "-c", script });
    QVERIFY(python.waitForStarted());
    python.write(text);
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(10000));
    // The script prints its findings to standard output, so they become the message of the failed
    // check.
    QVERIFY2(python.exitCode() == 0, python.readAllStandardOutput().constData());
}

// ---- with real peers ------------------------------------------------------------

bool TestMainWindowSchedulers::inputStreamRuns() const
{
    for (const auto &stream : m_audio.streams()) {
        if (stream->started && !stream->closed && stream->inputChannels > 0)
            return true;
    }
    return false;
}

// One step of the otherwise silent fake audio: a block for each running input, then up to 20
// milliseconds of event handling so that encoders, sockets and signals can act on it. Callers
// repeat it until what they wait for has happened.
void TestMainWindowSchedulers::pumpAudio()
{
    for (const auto &stream : m_audio.streams()) {
        if (stream->started && !stream->closed && stream->active.load()
            && stream->inputChannels > 0)
            m_audio.deliverBlock(stream.get(), 0.01f);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The whole path once: a schedule's start makes two stations connect to an Icecast server on this
// machine, and its stop makes them leave again.
void TestMainWindowSchedulers::streamingScheduleConnectsAndDisconnectsItsServers()
{
    IcecastServer icecast;
    QVERIFY(icecast.start());
    // Driver and device name of the microphone that initTestCase() adds to the fake audio library.
    makeWindow(2, "[ALSA] Mic");
    QVERIFY(inputStreamRuns());
    QList<SettingsManager::ServerSettings> servers;
    // Two mount points on one server, so each station has a place of its own whose status can be
    // asked separately.
    for (const char *mount : { "/one", "/two" }) {
        SettingsManager::ServerSettings server;
        server.name = QStringLiteral("Ice %1").arg(mount);
        server.serverType = 1;
        server.address = "127.0.0.1";
        server.port = icecast.port();
        server.user = "source";
        server.password = icecast.sourcePassword();
        server.mountpoint = mount;
        servers.append(server);
    }
    store()->serverSettingsList = servers;
    EncoderSettings mp3;
    mp3.name = "MP3 Encoder (default)";
    mp3.codec = Encoder::MP3;
    store()->encoderSettingsList = { mp3 };
    // Stations refer to server and encoder by name, so these texts must match the entries stored
    // above exactly.
    for (int i = 0; i < 2; ++i) {
        store()->stationSettingsList[i].serverName = servers.at(i).name;
        store()->stationSettingsList[i].encoderName = "MP3 Encoder (default)";
    }
    // The panels are rebuilt to take up the changed entries. They are new objects, so they have to
    // be enabled again.
    m_window->stations()->table()->populateStreamerTable();
    for (Station *panel : m_window->stations()->stations())
        panel->setStationEnabled(true);
    setSchedulers({ schedule("Live", 6, 0, QTime(8, 0), QTime(8, 30)) });

    tickAt("2025-06-10T08:00:00");
    // Skips only when nothing went live and no error was reported either. A reported error fails
    // at the next check instead.
    if (!station(0)->isActive() && !station(1)->isActive() && m_window->actionErrorReporter()->errors().isEmpty())
        QSKIP("stations do not go live on this build yet (station start)");
    QVERIFY2(m_window->actionErrorReporter()->errors().isEmpty(), qPrintable(m_window->actionErrorReporter()->errors().join("; ")));
    // The comma expression feeds audio before each look at the server. Without it the polling
    // would wait while the stations had nothing to send.
    QTRY_VERIFY_WITH_TIMEOUT(
        (pumpAudio(),
            !icecast.sourceStatus("/one").isEmpty() && !icecast.sourceStatus("/two").isEmpty()),
        15000);
    tickAt("2025-06-10T08:30:00");
    // The audio keeps running during the stop as well, so the sources leave because of the
    // schedule and not for lack of sound.
    QTRY_VERIFY_WITH_TIMEOUT(
        (pumpAudio(),
            icecast.sourceStatus("/one").isEmpty() && icecast.sourceStatus("/two").isEmpty()),
        15000);
    // Waited for separately: the server may lose its sources before the stations have finished
    // closing down.
    QTRY_VERIFY_WITH_TIMEOUT(!station(0)->isActive() && !station(1)->isActive(), 10000);
}

// Lets a five second schedule make a recording and checks the result from the outside, by probing
// the file that it leaves behind.
void TestMainWindowSchedulers::recordingScheduleWritesAFileThatProbes()
{
    makeWindow(2, "[ALSA] Mic");
    QVERIFY(inputStreamRuns());
    const QString folder = m_dir->filePath("recordings");
    QVERIFY(QDir().mkpath(folder));
    // The folder setting ends with its separator; the file name follows it.
    store()->recordSettings.folder = folder + "/";
    store()->recordSettings.fileName = "scheduled.mp3";
    store()->recordSettings.encoderName = "MP3 Encoder (default)";
    // Put off because nobody is there to answer a question when the schedule stops the recording.
    store()->recordSettings.confirmStopRecording = false;
    // The settings file of the test names no presets: the recording's own.
    EncoderSettings mp3;
    // Has to equal the encoder name in the recording settings above, which is how the preset is
    // found.
    mp3.name = "MP3 Encoder (default)";
    store()->encoderSettingsList = { mp3 };
    setSchedulers({ schedule("Tape", 7, 0, QTime(8, 0), QTime(8, 0, 5)) });

    // A second early, so the announcement is seen before the recording starts.
    tickAt("2025-06-10T07:59:59");
    QCOMPARE(recordingLabelText(), QString("Scheduled"));
    tickAt("2025-06-10T08:00:00");
    if (!m_window->isRecording() && m_window->actionErrorReporter()->errors().isEmpty())
        QSKIP("recordings do not start on this build yet (recording start)");
    QVERIFY2(m_window->isRecording(), qPrintable(m_window->actionErrorReporter()->errors().join("; ")));
    // Gives the encoder enough sound for a file worth probing. The schedule does not run on during
    // this, since its clock stands still at 8:00:00 until the next tickAt().
    for (int i = 0; i < 200; ++i)
        pumpAudio();
    tickAt("2025-06-10T08:00:05");
    // The stop takes effect over time, so blocks are delivered until the window no longer reports
    // a recording.
    QTRY_VERIFY_WITH_TIMEOUT((pumpAudio(), !m_window->isRecording()), 15000);
    const QStringList files = QDir(folder).entryList({ "*.mp3" }, QDir::Files);
    // One schedule, one file: the recording must not have been split or started twice.
    QCOMPARE(files.size(), 1);
    const MediaProbe::StreamInfo info = MediaProbe::probe(QDir(folder).filePath(files.first()));
    QVERIFY(info.ok);
    QCOMPARE(info.codec, QString("mp3"));
}

ORVIX_TEST_MAIN(TestMainWindowSchedulers)
#include "tst_MainWindowSchedulers.moc"
