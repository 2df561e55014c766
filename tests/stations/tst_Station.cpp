/*
 * Tests Station objects against a settings store holding a single record, without any window. Each
 * test builds its own Station by name and index, changes it, and checks the result through its
 * getters, its signals, the store's record or the global status generation number. The store is
 * shared by the whole process, so init rewrites the record before every test.
 */
#include "TestGuard.h"

#include "foundation/StatusGeneration.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// A station as services and commands see it, with no panel: its state and
// what a change of state resets, its record's flags, and its requests.
class TestStation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void stateChangesResetTheCountsAndReachTheStatus();
    void flagsGoToTheRecordAndAMissingRecordIsReported();
    void requestsReachWhoeverActsOnThem();

private:
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

void TestStation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// The record starts disabled, so that enabling it later is a visible change.
void TestStation::init()
{
    m_store->setDefaultSettings();
    SettingsManager::StationSettings record;
    record.name = QStringLiteral("Main");
    record.serverName = QStringLiteral("Icecast");
    record.encoderName = QStringLiteral("MP3 128");
    record.isEnabled = false;
    m_store->stationSettingsList = { record };
}

void TestStation::stateChangesResetTheCountsAndReachTheStatus()
{
    QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
    Station station(QStringLiteral("Main"), 0);
    // The lambda holds a reference, so assigning to now moves the station's clock without any
    // waiting.
    station.setDateTimeSource([&now] { return now; });
    QCOMPARE(station.serverName(), QStringLiteral("Icecast"));
    QCOMPARE(station.encoderName(), QStringLiteral("MP3 128"));
    QVERIFY(!station.isStationEnabled());
    QVERIFY(station.isIdle());
    // Attached after construction, so it counts only the three state changes made below.
    QSignalSpy states(&station, &Station::stationStateChanged);

    const quint64 before = StatusGeneration::current();
    station.setStationState(StationState::Scheduled);
    station.setScheduleNote(QStringLiteral("Starts at 13:00"));
    QVERIFY(StatusGeneration::current() != before);
    // Scheduled still counts as idle; only the move to Connected makes the station active, and it
    // also clears the schedule note.
    QVERIFY(station.isIdle() && !station.isActive());
    station.setStationState(StationState::Connected);
    QVERIFY(station.scheduleNote().isEmpty());
    QVERIFY(station.isConnected() && station.isActive());
    station.addStreamedBytes(2500);
    now = now.addSecs(90);
    // Reported in whole units: 2500 bytes read as 2. The clock went from 12:00:00 to 12:01:30,
    // hence 90 seconds.
    QCOMPARE(station.streamedKBytes(), 2);
    QCOMPARE(station.connectedSeconds(), 90);
    station.setSessionJingle(SessionJingleKind::Outro);

    // Connected again: the counts start anew and the jingle ends.
    station.setStationState(StationState::Connected);
    QCOMPARE(station.streamedKBytes(), 0);
    QCOMPARE(station.connectedSeconds(), 0);
    QCOMPARE(station.sessionJingle(), SessionJingleKind::None);
    // Setting Connected twice emits twice, so a repeated state is not swallowed: Scheduled,
    // Connected, Connected.
    QCOMPARE(states.size(), 3);
    // The signal carries the old state first and the new one second; entry 1 is the step from
    // Scheduled to Connected.
    QCOMPARE(states.at(1).at(0).value<StationState>(), StationState::Scheduled);
    QCOMPARE(states.at(1).at(1).value<StationState>(), StationState::Connected);

    // Read afresh, because the changes above already moved the number and would hide whether the
    // listener count moves it.
    const quint64 steady = StatusGeneration::current();
    station.setListenerCount(7);
    QVERIFY(StatusGeneration::current() != steady);
    QCOMPARE(station.listenerCount(), 7);
}

void TestStation::flagsGoToTheRecordAndAMissingRecordIsReported()
{
    Station station(QStringLiteral("Main"), 0);
    station.setStationEnabled(true);
    // Read from the store and not from the station, which shows that the flag was written through
    // to the record.
    QVERIFY(m_store->stationSettingsList.first().isEnabled);
    station.setInfoLabelType(SettingsManager::InfoLabelData);
    QCOMPARE(
        m_store->stationSettingsList.first().infoLabelType, int(SettingsManager::InfoLabelData));

    // The store has one record, so index 4 matches nothing. The station can still be constructed,
    // and it reports the problem as an error message.
    Station ghost(QStringLiteral("Ghost"), 4);
    QVERIFY(!ghost.indexValid());
    QVERIFY(ghost.getLastErrorMessage().endsWith(QStringLiteral("Station index 4 out of range")));
    ghost.setStationEnabled(false);
    QVERIFY(ghost.getLastErrorMessage().contains(QStringLiteral("setStationEnabled")));
    // Main keeps the true set above, so the ghost's false did not land in another station's
    // record.
    QVERIFY(m_store->stationSettingsList.first().isEnabled);
    // Without a record the getter falls back to the status label.
    QCOMPARE(ghost.infoLabelType(), SettingsManager::InfoLabelStatus);
}

void TestStation::requestsReachWhoeverActsOnThem()
{
    Station station(QStringLiteral("Main"), 0);
    QSignalSpy connects(&station, &Station::connectRequested);
    QSignalSpy disconnects(&station, &Station::disconnectRequested);
    station.requestConnect();
    station.requestDisconnect();
    station.requestDisconnect();
    QCOMPARE(connects.size(), 1);
    // The second request is passed on as well; repeated requests are not merged.
    QCOMPARE(disconnects.size(), 2);
}

ORVIX_TEST_MAIN(TestStation)
#include "tst_Station.moc"
