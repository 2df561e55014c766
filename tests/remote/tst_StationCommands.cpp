/*
 * Runs remote commands through the real StationCommands handlers and checks four results: the
 * reply, the log lines, the calls recorded by the fake target, and the state left in stations and
 * settings. Rig joins the fake target, real Station objects and an ActionErrorReporter, and its
 * run() turns one command into one reply string. Most cases are table rows for a single
 * data-driven slot; the other slots cover sequences that need signals, saved files or several
 * commands. The settings store is a singleton shared by Rig and the test class, so init() resets
 * it before a slot or row builds its Rig.
 */
#include "FakeCommandTarget.h"
#include "MessageCapture.h"
#include "TestGuard.h"

#include "foundation/ActionErrorReporter.h"
#include "remote/StationCommands.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The station commands over a fake program with real stations: Morning and
// Late enabled, Solo and Night disabled; a schedule "Morning show" off and
// one of 400 characters on.
struct Rig
{
    // Members are built in this order, and commands comes last because it takes references and
    // pointers to the ones above it. Destruction runs backwards, so commands goes before anything
    // it points to.
    FakeCommandTarget target;
    SettingsManager *store = SettingsManager::instance();
    ActionErrorReporter errors;
    QStringList replies;
    CommandHandlers handlers;
    // The reply callback captures this, so a Rig must stay at its address; the tests keep it as a
    // local variable and pass it by reference.
    StationCommands commands{target, store, &errors,
        [this](const QString &reply) { replies.append(reply); }};

    Rig()
    {
        // Fills the map from command word to handler that run() looks up, so it must happen before
        // the first run().
        commands.addHandlers(handlers);
        // Notices shown by the reporter end up in fakePrompts.shown, where the tests read them as
        // text.
        errors.setPrompts(&target.fakePrompts);
    }
    // The stations are made without a parent and the list holds plain pointers, so Rig owns them.
    // This body runs before the members are destroyed, while the list still exists.
    ~Rig() { qDeleteAll(target.stationList); }

    // Replaces the settings records and the Station objects together and in the same order, so an
    // index means the same station in both lists. Pointers and signal spies taken from earlier
    // stations are no longer valid after a call.
    void setStations(const QList<SettingsManager::StationSettings> &records)
    {
        qDeleteAll(target.stationList);
        target.stationList.clear();
        store->stationSettingsList = records;
        for (int i = 0; i < records.size(); ++i) {
            auto *station = new Station(records.at(i).name, i);
            station->setStationEnabled(records.at(i).isEnabled);
            target.stationList.append(station);
        }
    }
    Station *station(int i) const { return target.stationList.at(i); }

    // As the dispatcher runs a command: unattended, one reply.
    QString run(const QString &command, const QString &parameter)
    {
        // Drops the reply of an earlier run, so that the count below belongs to this command
        // alone.
        replies.clear();
        {
            // The inner block ends the unattended scope as soon as the handler returns. Errors
            // reported while the handler runs fall inside the scope and can become its reply.
            ActionErrorReporter::Scope unattended(&errors);
            handlers.value(command)(command, parameter);
        }
        // A command that replies never or twice yields "<0 replies>" or "<2 replies>". No expected
        // reply looks like that, so the comparison fails and shows the count.
        return replies.size() == 1 ? replies.first()
                                   : QStringLiteral("<%1 replies>").arg(replies.size());
    }
};

using Setup = std::function<void(Rig &)>;

// The commands' own sentences; what the actions they start log is theirs.
QStringList infoLines(const MessageCapture &capture)
{
    QStringList lines;
    for (const MessageCapture::Message &m : capture.messages()) {
        // Two wordings count: "Connecting all stations due to CONNECT ALL command" passes by the
        // first text, "Scheduler Morning show was switched on by the Web Remote" by the second.
        // Messages of another type are left out even when the text fits.
        if (m.type == QtInfoMsg
            && (m.text.contains(QLatin1String(" command"))
                || m.text.contains(QLatin1String("by the Web Remote"))))
            lines.append(m.text);
    }
    return lines;
}

} // namespace

// Lets addColumn and QFETCH carry a std::function in the data table. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

// The station, recording, song title and schedule commands with no window:
// their replies, what they log and what they change, as the program's own
// command test expects them.
class TestStationCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void commandsReplyLogAndAct_data();
    void commandsReplyLogAndAct();
    void sameNamedStationsConnectTheFirstEnabledOne();
    void actionsRunThroughTheProgramAndReplyWithWhatTheyReported();
    void schedulerSwitchSavesAndReloads();
    void schedulerSwitchWhoseSaveFailsHoldsAndTellsTheUser();

private:
    // Holds the settings file for all slots; the folder is removed together with the test object.
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

// Runs once, before the other slots. If a check fails here, Qt Test runs none of the test
// functions, so no command can save to a file outside the temporary folder.
void TestStationCommands::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// Qt Test calls this before each slot and before each data row, so changes to the shared store do
// not leak from one case into the next.
void TestStationCommands::init()
{
    m_store->setDefaultSettings();
    // CONNECT ALL without servers depends on this empty list; the row that needs a server appends
    // one in its setup.
    m_store->serverSettingsList.clear();
    // A known start value that differs from the "data" view the rows ask for, so a changed view
    // and an untouched one can be told apart.
    m_store->recordSettings.infoLabelType = SettingsManager::InfoLabelTime;
    SettingsManager::SchedulerSettings morning;
    morning.name = QStringLiteral("Morning show");
    morning.isEnabled = false;
    SettingsManager::SchedulerSettings marathon;
    // Longer than the 300 characters the table sends, so the name check has something to cut off.
    marathon.name = QString(400, QLatin1Char('L'));
    marathon.isEnabled = true;
    // The position in this list is the index the scheduler commands name: 0 is off, 1 is on.
    m_store->schedulerSettingsList = { morning, marathon };
}

// Builds rows only. The stations do not exist yet, so a row stores its preparation as a function,
// which the test slot later calls with that row's own Rig.
void TestStationCommands::commandsReplyLogAndAct_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("calls");

    const Setup none = [](Rig &) {};
    // The helpers capture by value, because the returned function runs long after this call has
    // ended.
    const auto state = [](int station, StationState s) {
        return Setup([station, s](Rig &rig) { rig.station(station)->setStationState(s); });
    };
    const auto recording = [](bool on) { return Setup([on](Rig &rig) { rig.target.recording = on; }); };
    // Swaps the four usual stations for a single one, then sets its enabled state on the station
    // itself.
    const auto only = [](bool enabled) {
        return Setup([enabled](Rig &rig) {
            rig.setStations({ { "Only", "", "", true, 0 } });
            rig.station(0)->setStationEnabled(enabled);
        });
    };
    const QStringList noCalls;

    QTest::newRow("connect all without servers")
        << "CONNECT ALL" << "" << none << "ERROR: NO SERVER AVAILABLE" << QStringList {} << noCalls;
    QTest::newRow("connect all")
        << "CONNECT ALL" << ""
        << Setup([](Rig &rig) { rig.store->serverSettingsList.append(SettingsManager::ServerSettings {}); }) << "OK"
        << QStringList { "Connecting all stations due to CONNECT ALL command" }
        << QStringList { "connectAllStations" };
    // A station waiting for its schedule does not count as live, whereas one that is still
    // connecting does, as the next row shows.
    QTest::newRow("disconnect all, nothing live")
        << "DISCONNECT ALL" << "" << state(0, StationState::Scheduled) << "ERROR: NO SERVER ONLINE"
        << QStringList {} << noCalls;
    QTest::newRow("disconnect all, one connecting")
        << "DISCONNECT ALL" << "" << state(3, StationState::Connecting) << "OK"
        << QStringList { "Disconnecting all stations due to DISCONNECT ALL command" }
        << QStringList { "disconnectAllStations" };
    // A refusal that is logged; the unknown name in the next row is refused without a log line.
    QTest::newRow("connect a disabled station")
        << "CONNECT STATION" << "Solo" << none << "ERROR: STATION DISABLED"
        << QStringList { "Ignoring CONNECT STATION command: station Solo is disabled" } << noCalls;
    QTest::newRow("connect an unknown station")
        << "CONNECT STATION" << "Nobody" << none << "ERROR: STATION NOT FOUND" << QStringList {}
        << noCalls;
    // The leading blank is part of the name, so " Morning" does not match "Morning".
    QTest::newRow("station names are not trimmed")
        << "DISCONNECT STATION" << " Morning" << none << "ERROR: STATION NOT FOUND"
        << QStringList {} << noCalls;
    QTest::newRow("station names are case-sensitive")
        << "CONNECT STATION" << "morning" << none << "ERROR: STATION NOT FOUND" << QStringList {}
        << noCalls;
    QTest::newRow("enable a disabled station")
        << "ENABLE STATION" << "Solo" << none << "OK"
        << QStringList { "Enabling station Solo due to ENABLE STATION command" } << noCalls;
    // Nothing changes, so the answer is OK but no line is logged.
    QTest::newRow("enable an enabled station")
        << "ENABLE STATION" << "Morning" << none << "OK" << QStringList {} << noCalls;
    QTest::newRow("enable an unknown station")
        << "ENABLE STATION" << "Nobody" << none << "ERROR: STATION NOT FOUND" << QStringList {}
        << noCalls;
    QTest::newRow("disable a connected station")
        << "DISABLE STATION" << "Morning" << state(0, StationState::Connected)
        << "ERROR: STATION IS NOT OFFLINE" << QStringList {} << noCalls;
    // Scheduled is refused just like connected: only an offline station can be disabled.
    QTest::newRow("disable a scheduled station")
        << "DISABLE STATION" << "Morning" << state(0, StationState::Scheduled)
        << "ERROR: STATION IS NOT OFFLINE" << QStringList {} << noCalls;
    QTest::newRow("disable an offline station")
        << "DISABLE STATION" << "Morning" << none << "OK"
        << QStringList { "Disabling station Morning due to DISABLE STATION command" } << noCalls;
    QTest::newRow("disable the only station")
        << "DISABLE STATION" << "Only" << only(true) << "ERROR: ONLY STATION" << QStringList {}
        << noCalls;
    // Being the only station matters just for a real change; one that is already disabled answers
    // OK and logs nothing.
    QTest::newRow("disable the only station, already disabled")
        << "DISABLE STATION" << "Only" << only(false) << "OK" << QStringList {} << noCalls;
    // The view word is matched without regard to case, but the station name after it is matched
    // exactly.
    QTest::newRow("station view, lower case word")
        << "SET STATION VIEW" << "time Night" << none << "OK" << QStringList {} << noCalls;
    // The parameter is split at its first blank: "TIME  Night" gives the word TIME and the name "
    // Night", which no station has.
    QTest::newRow("station view, two blanks")
        << "SET STATION VIEW" << "TIME  Night" << none << "ERROR: STATION NOT FOUND"
        << QStringList {} << noCalls;
    // Split the same way, the text before the first blank is empty here, so the word is refused
    // before any station is looked up.
    QTest::newRow("station view, leading blank")
        << "SET STATION VIEW" << " TIME Night" << none << "ERROR: INVALID PARAMETER"
        << QStringList {} << noCalls;
    QTest::newRow("station view, no name")
        << "SET STATION VIEW" << "TIME" << none << "ERROR: INVALID PARAMETER" << QStringList {}
        << noCalls;
    QTest::newRow("station view, unknown word")
        << "SET STATION VIEW" << "CLOCK Night" << none << "ERROR: INVALID PARAMETER"
        << QStringList {} << noCalls;
    // Unlike the station view, this parameter is a single word and blanks around it are ignored.
    QTest::newRow("recording view with blanks")
        << "SET RECORDING VIEW" << " data " << none << "OK" << QStringList {} << noCalls;
    QTest::newRow("recording view, unknown word")
        << "SET RECORDING VIEW" << "clock" << none << "ERROR: INVALID PARAMETER" << QStringList {}
        << noCalls;
    QTest::newRow("start while recording")
        << "START RECORDING" << "" << recording(true) << "ERROR: ALREADY RECORDING"
        << QStringList {} << noCalls;
    QTest::newRow("stop while idle")
        << "STOP RECORDING" << "" << none << "ERROR: NOT RECORDING" << QStringList {} << noCalls;
    QTest::newRow("stop while recording")
        << "STOP RECORDING" << "" << recording(true) << "OK"
        << QStringList { "Stopping recording due to STOP RECORDING command" }
        << QStringList { "stopRecording" };
    QTest::newRow("split while idle")
        << "SPLIT RECORDING" << "" << none << "ERROR: NOT RECORDING" << QStringList {} << noCalls;
    QTest::newRow("split while recording")
        << "SPLIT RECORDING" << "" << recording(true) << "OK"
        << QStringList { "Splitting recording due to SPLIT RECORDING command" }
        << QStringList { "splitRecording" };
    // The title needs a station that is connected; connecting is not enough, although it was
    // enough for DISCONNECT ALL.
    QTest::newRow("song title while only connecting")
        << "SET SONG TITLE" << "Band - Song" << state(0, StationState::Connecting)
        << "ERROR: NO STREAMING SERVER ONLINE" << QStringList {} << noCalls;
    QTest::newRow("song title while connected")
        << "SET SONG TITLE" << "Band - Song" << state(3, StationState::Connected) << "OK"
        << QStringList { "Setting song title to Band - Song due to SET SONG TITLE command" }
        << QStringList { "setSongTitle Band - Song" };
    // The escape character and the direction override U+202E are dropped and the tab becomes a
    // blank, so "-, tab, So, U+202E, ng" ends as "- Song". The log line and the call both carry
    // the cleaned title.
    QTest::newRow("song title without control and direction characters")
        << "SET SONG TITLE" << QStringLiteral("Band\u001B[2J -\tSo\u202Eng")
        << state(3, StationState::Connected) << "OK"
        << QStringList { "Setting song title to Band[2J - Song due to SET SONG TITLE command" }
        << QStringList { "setSongTitle Band[2J - Song" };
    const QString longName = QString(300, QLatin1Char('L'));
    // The stored name has 400 characters and the parameter 300, yet they match. Schedule 1 is
    // already on, so nothing is saved, logged or reloaded.
    QTest::newRow("scheduler name checked against its first 300 characters")
        << "ENABLE SCHEDULER" << "1 " + longName << none << "OK" << QStringList {} << noCalls;
    // Two schedules exist, so 1 is the last valid index.
    QTest::newRow("scheduler index beyond the list")
        << "ENABLE SCHEDULER" << "2 Morning show" << none << "ERROR: SCHEDULERS CHANGED"
        << QStringList {} << noCalls;
    // Index and name must both fit. That way a client with an outdated list cannot switch
    // whichever schedule has moved to that position.
    QTest::newRow("scheduler name differs")
        << "ENABLE SCHEDULER" << "0 Evening show" << none << "ERROR: SCHEDULERS CHANGED"
        << QStringList {} << noCalls;
    QTest::newRow("scheduler with two blanks")
        << "ENABLE SCHEDULER" << "0  Morning show" << none << "ERROR: SCHEDULERS CHANGED"
        << QStringList {} << noCalls;
    QTest::newRow("scheduler without name")
        << "DISABLE SCHEDULER" << "0" << none << "ERROR: INVALID PARAMETER" << QStringList {}
        << noCalls;
    // The digits amount to 0 and the name fits schedule 0, so the refusal comes from the length of
    // the index alone.
    QTest::newRow("scheduler index of seven digits")
        << "DISABLE SCHEDULER" << "0000000 Morning show" << none << "ERROR: INVALID PARAMETER"
        << QStringList {} << noCalls;
    QTest::newRow("scheduler index not a number")
        << "DISABLE SCHEDULER" << "one Morning show" << none << "ERROR: INVALID PARAMETER"
        << QStringList {} << noCalls;
    const Setup windowOpen = [](Rig &rig) { rig.target.schedulerWindowOpen = true; };
    QTest::newRow("scheduler window open, schedule off")
        << "ENABLE SCHEDULER" << "0 Morning show" << windowOpen << "ERROR: SCHEDULER WINDOW OPEN"
        << QStringList {} << noCalls;
    // The open window blocks only a real change, and schedule 1 is on already.
    QTest::newRow("scheduler window open, schedule already on")
        << "ENABLE SCHEDULER" << "1 " + longName << windowOpen << "OK" << QStringList {} << noCalls;
}

void TestStationCommands::commandsReplyLogAndAct()
{
    QFETCH(QString, command);
    QFETCH(QString, parameter);
    QFETCH(Setup, setup);
    QFETCH(QString, reply);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, calls);

    Rig rig;
    // The indexes used by the setups and checks follow this order: Morning 0, Solo 1, Night 2,
    // Late 3.
    rig.setStations({ { "Morning", "", "", true, 0 }, { "Solo", "", "", false, 0 },
        { "Night", "", "", false, 0 }, { "Late", "", "", true, 0 } });
    // Has to come after setStations(), since a setup may change a station by index or replace the
    // whole list.
    setup(rig);

    // Capturing starts after the setup, so lines logged while preparing the case are not counted.
    MessageCapture capture;
    QCOMPARE(rig.run(command, parameter), reply);
    QCOMPARE(infoLines(capture), logged);
    QCOMPARE(rig.target.calls, calls);

    if (command == QLatin1String("ENABLE STATION") && reply == QLatin1String("OK"))
        QVERIFY(rig.station(parameter == QLatin1String("Solo") ? 1 : 0)->isStationEnabled());
    // An OK must leave the station disabled and a refusal must leave it enabled, so the expected
    // flag is simply "reply is not OK".
    if (command == QLatin1String("DISABLE STATION") && parameter == QLatin1String("Morning")) {
        QCOMPARE(rig.station(0)->isStationEnabled(), reply != QLatin1String("OK"));
        // The station's record says so too.
        QCOMPARE(m_store->stationSettingsList.at(0).isEnabled, reply != QLatin1String("OK"));
    }
    // The accepted row asks for TIME on Night, which is station 2. After a refusal the view must
    // still be the status view the station started with.
    if (command == QLatin1String("SET STATION VIEW"))
        QCOMPARE(rig.station(2)->infoLabelType(),
            reply == QLatin1String("OK") ? SettingsManager::InfoLabelTime
                                         : SettingsManager::InfoLabelStatus);
    if (command == QLatin1String("SET RECORDING VIEW"))
        QCOMPARE(m_store->recordSettings.infoLabelType,
            reply == QLatin1String("OK") ? int(SettingsManager::InfoLabelData)
                                         : int(SettingsManager::InfoLabelTime));
    // No row here switches schedule 0: they are refused or address schedule 1. The successful
    // switch has its own slot, schedulerSwitchSavesAndReloads.
    if (command.endsWith(QLatin1String("SCHEDULER")))
        QCOMPARE(m_store->schedulerSettingsList.at(0).isEnabled, false);
}

// Station 0 shares the name but is disabled, so the command must pass over it, take station 1 and
// leave station 2 alone. The spies are attached after setStations(), which creates the stations
// they watch.
void TestStationCommands::sameNamedStationsConnectTheFirstEnabledOne()
{
    Rig rig;
    rig.setStations(
        { { "Twin", "", "", false, 0 }, { "Twin", "", "", true, 0 }, { "Twin", "", "", true, 0 } });
    QSignalSpy disabledOne(rig.station(0), &Station::connectRequested);
    QSignalSpy target(rig.station(1), &Station::connectRequested);
    QSignalSpy third(rig.station(2), &Station::connectRequested);
    QSignalSpy disconnects(rig.station(1), &Station::disconnectRequested);
    MessageCapture capture;
    QCOMPARE(rig.run("CONNECT STATION", "Twin"), QStringLiteral("OK"));
    QCOMPARE(infoLines(capture),
        QStringList { "Connecting to station Twin due to CONNECT STATION command" });
    QCOMPARE(disabledOne.size(), 0);
    QCOMPARE(target.size(), 1);
    QCOMPARE(third.size(), 0);
    // The same name leads DISCONNECT STATION to station 1 as well.
    QCOMPARE(rig.run("DISCONNECT STATION", "Twin"), QStringLiteral("OK"));
    QCOMPARE(disconnects.size(), 1);
}

void TestStationCommands::actionsRunThroughTheProgramAndReplyWithWhatTheyReported()
{
    Rig rig;
    rig.setStations({ { "Morning", "", "", true, 0 } });
    // A station's start that fails reports it meanwhile: the reply carries it.
    QObject::connect(rig.station(0), &Station::connectRequested, [&rig] {
        // This runs directly inside the signal, while the handler and its unattended scope are
        // still active. The first argument becomes the reply "ERROR: NO SERVER SELECTED"; title
        // and text go to the prompt.
        rig.errors.report(QStringLiteral("NO SERVER SELECTED"), QStringLiteral("Error"),
            QStringLiteral("No server."));
    });
    QCOMPARE(rig.run("CONNECT STATION", "Morning"), QStringLiteral("ERROR: NO SERVER SELECTED"));
    // Shown without waiting for a click.
    QCOMPARE(rig.target.fakePrompts.shown, QStringList { "notice critical Error: No server." });

    // A recording that starts answers OK, one that does not start and
    // reports nothing answers that it did not.
    rig.target.startRecordingAction = [&rig] { rig.target.recording = true; };
    QCOMPARE(rig.run("START RECORDING", ""), QStringLiteral("OK"));
    // Without this the second START RECORDING would be answered with ALREADY RECORDING.
    rig.target.recording = false;
    rig.target.startRecordingAction = {};
    QCOMPARE(rig.run("START RECORDING", ""), QStringLiteral("ERROR: RECORDING NOT STARTED"));
    // Both attempts reached the program, including the one that did not start; calls add up across
    // run(), which clears only the replies.
    QCOMPARE(rig.target.calls, QStringList({ "startRecording", "startRecording" }));

    QCOMPARE(rig.run("QUIT", ""), QStringLiteral("OK"));
    QCOMPARE(rig.target.calls.last(), QStringLiteral("quitWithoutAsking"));
}

void TestStationCommands::schedulerSwitchSavesAndReloads()
{
    Rig rig;
    // Sample content for GET SCHEDULERS further down, which must hand it out unchanged.
    rig.target.schedules = QJsonObject { { "revision", 4 },
        { "schedulers", QJsonArray { QJsonObject { { "index", 0 }, { "name", "Morning show" } } } } };
    MessageCapture capture;
    QCOMPARE(rig.run("ENABLE SCHEDULER", "0 Morning show"), QStringLiteral("OK"));
    QCOMPARE(infoLines(capture),
        QStringList { "Scheduler Morning show was switched on by the Web Remote" });
    QVERIFY(m_store->schedulerSettingsList.at(0).isEnabled);
    QCOMPARE(rig.target.calls, QStringList { "reloadSchedules" });
    // Reads the file through a QSettings of its own, so the check covers what was saved and not
    // just the list in memory.
    QSettings ini(m_dir.filePath(QStringLiteral("ORVIX.ini")), QSettings::IniFormat);
    // The file numbers its entries from 1, so list index 0 is found under Scheduler/1.
    QCOMPARE(ini.value("Scheduler/1/isEnabled").toBool(), true);

    // The document goes out as one compact line.
    const QString document = rig.run("GET SCHEDULERS", "");
    QVERIFY(!document.contains(QLatin1Char('\n')));
    QCOMPARE(QJsonDocument::fromJson(document.toUtf8()).object(), rig.target.schedules);

    // Removes the "switched on" line, leaving only what the next command logs.
    capture.clear();
    QCOMPARE(rig.run("DISABLE SCHEDULER", "0 Morning show"), QStringLiteral("OK"));
    QCOMPARE(infoLines(capture),
        QStringList { "Scheduler Morning show was switched off by the Web Remote" });
    QVERIFY(!m_store->schedulerSettingsList.at(0).isEnabled);
}

void TestStationCommands::schedulerSwitchWhoseSaveFailsHoldsAndTellsTheUser()
{
    Rig rig;
    // A folder where the file was: the save cannot write it.
    const QString path = m_dir.filePath(QStringLiteral("ORVIX.ini"));
    // The removal is checked, so the file must exist by now. Slots run in the order they are
    // declared, and the one before this has saved it.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));
    MessageCapture capture;
    // The reply is still OK, because the switch took effect in memory; the failed save is told by
    // log and prompt instead.
    QCOMPARE(rig.run("ENABLE SCHEDULER", "0 Morning show"), QStringLiteral("OK"));
    // Frees the path again. rmdir removes only an empty folder, so this also shows that nothing
    // was written into it.
    QVERIFY(QDir().rmdir(path));
    QVERIFY(m_store->schedulerSettingsList.at(0).isEnabled);
    // The schedules are reloaded even though the save failed, so the program works with the new
    // state.
    QCOMPARE(rig.target.calls, QStringList { "reloadSchedules" });
    QCOMPARE(capture.countContaining(
                 "The settings file could not be saved after ENABLE SCHEDULER command"),
        1);
    QCOMPARE(rig.target.fakePrompts.shown,
        QStringList { "notice warning Settings not saved: The schedule \"Morning show\" was "
                      "switched on, but the settings file could not be saved. The change holds "
                      "until ORVIX is closed." });
}

// No widget can exist here.
ORVIX_TEST_MAIN_APP(TestStationCommands, QCoreApplication)
#include "tst_StationCommands.moc"
