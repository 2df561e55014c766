/*
 * Builds the status documents from a fake program with one real station and compares them with
 * expected JSON. Each table row changes the state through a Setup function, after which the newer
 * document is checked line by line and the first form is checked against it. Time comes from a
 * clock held in Rig and recording figures from a fixed sink, so the numbers are exact. The
 * settings store is a shared singleton that init() resets before each slot and row.
 */
#include "FakeCommandTarget.h"
#include "StatusDocumentCases.h"
#include "TestGuard.h"

#include "audio/LevelSource.h"
#include "encoders/RecordingSink.h"
#include "remote/StatusDocuments.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A recording that has run a while; nothing is written.
class RunningSink : public RecordingSink
{
public:
    // The operations do nothing and return 0; the tests use only the fixed figures below.
    int open() override { return 0; }
    int nextFile() override { return 0; }
    int write(char *, int64_t) override { return 0; }
    int write(const QByteArray &) override { return 0; }
    int seek(int64_t) override { return 0; }
    int close() override { return 0; }
    QString getFilePath() override { return QStringLiteral("/rec/Morning 2025-06-10.mp3"); }
    // Size, kilobytes and times describe one recording: 1480000 bytes are 1480 kB, and 75 seconds
    // are 00:01:15. Keep them in step when changing one, as the expected lines quote them.
    int64_t getFileSize() override { return 1480000; }
    QString getElapsedTimeString() override { return QStringLiteral("00:01:15"); }
    int getElapsedSeconds() override { return 75; }
    QString getFileSizeString() override { return QStringLiteral("1.4 MB"); }
    int getWrittenKiloBytes() override { return 1480; }
    int truncate(int64_t) override { return 0; }
    QString writeError() override { return error; }
    bool isOpen() override { return true; }
    int reopen(const QString &) override { return 0; }
    bool fileInPlace() override { return true; }
    // Set by a test to make the sink report a write error.
    QString error;
};

// The documents over a fake program with one real station, "Station #1".
struct Rig
{
    // target and store must come before documents, which is built from them.
    FakeCommandTarget target;
    SettingsManager *store = SettingsManager::instance();
    StatusDocuments documents{target, store};
    RunningSink sink;
    // The station's clock. It stands still until a test moves it, so elapsed times do not depend
    // on how fast the test runs.
    QDateTime now{QDate(2025, 6, 10), QTime(8, 0)};

    Rig()
    {
        SettingsManager::StationSettings record;
        record.name = QStringLiteral("Station #1");
        record.isEnabled = true;
        // Record and station share the same name and position 0, as a loaded program would have
        // them.
        store->stationSettingsList = { record };
        auto *station = new Station(record.name, 0);
        // The function reads now at the moment it is called, so changing rig.now later moves the
        // station's time too. It captures this, so the Rig must not be copied or moved.
        station->setDateTimeSource([this] { return now; });
        target.stationList = { station };
    }
    // Deletes the stations while now is still alive, since their time source refers to it.
    ~Rig() { qDeleteAll(target.stationList); }
    Station *station() const { return target.stationList.first(); }
};

using Setup = std::function<void(Rig &)>;

} // namespace

// Needed for a std::function column in the data table, and only possible at global scope.
Q_DECLARE_METATYPE(Setup)

// GET STATUS, GET STATUS V1 and the web remote's station part with no window:
// the stations, the recording and the song title as the program reports
// them, and the first form without a stream meter.
class TestStatusDocuments : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void documentsFollowTheState_data();
    void documentsFollowTheState();
    void firstFormWithoutAStreamMeterLeavesOutItsLevels();
    void webRemoteStationsAddScheduleJingleAndView();

private:
    QTemporaryDir m_dir;
    SettingsManager *m_store = SettingsManager::instance();
};

void TestStatusDocuments::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
}

// The mixer row writes to the shared store, and this reset keeps its gains and mutes out of the
// rows that follow.
void TestStatusDocuments::init()
{
    m_store->setDefaultSettings();
}

// A row lists only the paths that matter to it; the rest of the document is not compared there.
// "<absent>" as the value means the path must be missing.
void TestStatusDocuments::documentsFollowTheState_data()
{
    QTest::addColumn<Setup>("setup");
    // "path=compact JSON" of the GET STATUS document.
    QTest::addColumn<QStringList>("expected");

    const auto station = [](StationState state) {
        return Setup([state](Rig &rig) { rig.station()->setStationState(state); });
    };
    QTest::newRow("not recording, station offline")
        << Setup([](Rig &) {})
        << StatusDocumentCases::idleLines() + QStringList {
               R"(song={"current":""})",
               // No meter point: no levels.
               R"(mixer.input1.levelPeakLeft=<absent>)",
               R"(audioLoss={"losingAudio":false,"lostSeconds":0})",
           };
    QTest::newRow("station waiting for a schedule")
        << station(StationState::Scheduled) << StatusDocumentCases::scheduledStationLines();
    QTest::newRow("station connecting")
        << station(StationState::Connecting) << StatusDocumentCases::connectingStationLines();
    // The station connects first and the clock moves 90 seconds afterwards, which gives
    // streamSeconds=90. The 2500 bytes count as 2, since only whole kilobytes are reported.
    QTest::newRow("station on air a while, no server client")
        << Setup([](Rig &rig) {
               rig.station()->setStationState(StationState::Connected);
               rig.station()->addStreamedBytes(2500);
               rig.now = rig.now.addSecs(90);
           })
        << QStringList { R"(stations.0.state="online")", "stations.0.streamSeconds=90",
               "stations.0.streamKBytes=2", "stations.0.listeners=0" };
    QTest::newRow("station disabled, named server and encoder")
        << Setup([](Rig &rig) {
               rig.station()->setServerName(QStringLiteral("Icecast"));
               rig.station()->setEncoderName(QStringLiteral("MP3 128"));
               rig.station()->setStationEnabled(false);
           })
        << QStringList { "stations.0.enabled=false", R"(stations.0.serverName="Icecast")",
               R"(stations.0.encoderName="MP3 128")" };
    // The flag makes the recording active and the sink supplies its figures. QJsonObject keeps its
    // keys sorted, so the expected text has to list them alphabetically.
    QTest::newRow("recording")
        << Setup([](Rig &rig) {
               rig.target.recording = true;
               rig.target.sink = &rig.sink;
           })
        << QStringList { R"(recording={"active":true,"kBytes":1480,"losingAudio":false,)"
                         R"("path":"/rec/Morning 2025-06-10.mp3","seconds":75,"writeError":""})" };
    // A write error alone sets losingAudio for the recording, although target.losing stays
    // untouched. The amount already written is still reported.
    QTest::newRow("recording at a full disk")
        << Setup([](Rig &rig) {
               rig.target.recording = true;
               rig.target.sink = &rig.sink;
               rig.sink.error = QStringLiteral("No space left on device");
           })
        << QStringList { "recording.losingAudio=true",
               R"(recording.writeError="No space left on device")", "recording.kBytes=1480" };
    // The sink says 75 seconds and 20.4 of them were lost: 54.6, rounded to 55. The total loss of
    // 31.25 is given with one decimal, as 31.3.
    QTest::newRow("recording while the graph falls behind")
        << Setup([](Rig &rig) {
               rig.target.recording = true;
               rig.target.sink = &rig.sink;
               rig.target.losing = true;
               rig.target.lostSeconds = 31.25;
               rig.target.recordingLost = 20.4;
           })
        // Only the time that reached the file counts.
        << QStringList { "recording.losingAudio=true", "recording.seconds=55",
               R"(recording.writeError="")",
               R"(audioLoss={"losingAudio":true,"lostSeconds":31.3})" };
    // Here only the total loss is set and not the recording's share, so the recording keeps its
    // full 75 seconds.
    QTest::newRow("graph fell behind before the recording")
        << Setup([](Rig &rig) {
               rig.target.recording = true;
               rig.target.sink = &rig.sink;
               rig.target.lostSeconds = 4.0;
           })
        << QStringList { "recording.losingAudio=false", "recording.seconds=75",
               R"(audioLoss={"losingAudio":false,"lostSeconds":4})" };
    QTest::newRow("song field as typed")
        << Setup([](Rig &rig) { rig.target.song = StatusDocumentCases::typedSong(); })
        << StatusDocumentCases::typedSongLines();
    // The chosen values are exact in binary, so they come out as the same short decimals even
    // where the field is a float.
    QTest::newRow("mixer record")
        << Setup([](Rig &rig) {
               auto &m = rig.store->mixerSettings;
               m.remoteGain = -7.5;
               m.remoteMuted = true;
               m.input1Muted = true;
               m.masterGain = 2.25;
               m.crossFader = -40.5f;
           })
        << QStringList { R"(mixer.orvixLink={"gain":-7.5,"monitorEnabled":false,"muted":true})",
               "mixer.input1.muted=true", R"(mixer.master={"gain":2.25})",
               "mixer.crossFader=-40.5" };
}

void TestStatusDocuments::documentsFollowTheState()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    Rig rig;
    LevelSource stream;
    // Set before the setup runs, so the first form has a stream meter in each row; the case
    // without one has its own slot.
    rig.target.stream = &stream;
    setup(rig);

    const QJsonObject doc = rig.documents.buildStatusJson();
    // lineFor() renders the document's value at the path of the expected line, so a failure shows
    // both lines side by side.
    for (const QString &line : std::as_const(expected))
        QCOMPARE(StatusDocumentCases::lineFor(doc, line), line);

    // Nothing changes between the two builds and the clock stands still, so both forms describe
    // the same moment.
    StatusDocumentCases::compareFirstForm(rig.documents.buildStatusJsonV1(), doc);
}

void TestStatusDocuments::firstFormWithoutAStreamMeterLeavesOutItsLevels()
{
    Rig rig;
    LevelSource stream;
    // Starts from zeroed levels; index 0 is the left channel and index 1 the right.
    LevelSource::Levels levels {};
    levels.peakDb[0] = -12.5f;
    levels.peakDb[1] = -30.0f;
    // Has to be published before the document is built, which takes the levels at that moment.
    stream.publish(levels);
    rig.target.stream = &stream;
    QJsonObject flat = rig.documents.buildStatusJsonV1();
    QCOMPARE(flat.value("streamLevelPeakLeft").toDouble(), -12.5);
    QCOMPARE(flat.value("streamLevelPeakRight").toDouble(), -30.0);

    // As a mixer channel without its meter point: the rest, without levels.
    rig.target.stream = nullptr;
    flat = rig.documents.buildStatusJsonV1();
    // Compares the complete, sorted key list, so both level keys must be gone and no other key may
    // be lost or added.
    QCOMPARE(flat.keys(),
        QStringList({ "currentSong", "input1Muted", "input2Muted", "recording", "recordingKBytes",
            "recordingPath", "recordingSeconds", "stations" }));
    QCOMPARE(flat.value("stations").toArray().size(), 1);
}

void TestStatusDocuments::webRemoteStationsAddScheduleJingleAndView()
{
    Rig rig;
    // The plain form has exactly 8 keys; a new station key has to be counted here too.
    const QJsonObject plain = rig.documents.stationStatusJson(false).at(0).toObject();
    QCOMPARE(plain.keys().size(), 8);

    rig.station()->setStationState(StationState::Scheduled);
    rig.station()->setInfoLabelType(SettingsManager::InfoLabelData);
    QJsonObject remote = rig.documents.stationStatusJson(true).at(0).toObject();
    QCOMPARE(remote.value("scheduled").toBool(), true);
    QCOMPARE(remote.value("jingle").toString(), QStringLiteral("none"));
    QCOMPARE(remote.value("view").toString(), QStringLiteral("data"));
    // A station waiting for its schedule still has the state "offline"; only the extra key
    // "scheduled" tells the difference.
    QCOMPARE(remote.value("state").toString(), QStringLiteral("offline"));

    rig.station()->setStationState(StationState::Connected);
    rig.station()->setSessionJingle(SessionJingleKind::Outro);
    rig.station()->setInfoLabelType(SettingsManager::InfoLabelTime);
    // The earlier object is a snapshot, so it must be built anew to show the changes.
    remote = rig.documents.stationStatusJson(true).at(0).toObject();
    // Once connected, the station no longer counts as scheduled.
    QCOMPARE(remote.value("scheduled").toBool(), false);
    QCOMPARE(remote.value("jingle").toString(), QStringLiteral("outro"));
    QCOMPARE(remote.value("view").toString(), QStringLiteral("time"));
    // Without it the extra keys are not there.
    for (const char *key : { "scheduled", "jingle", "view" })
        QVERIFY(!rig.documents.stationStatusJson(false).at(0).toObject().contains(key));
}

// No widget can exist here.
ORVIX_TEST_MAIN_APP(TestStatusDocuments, QCoreApplication)
#include "tst_StatusDocuments.moc"
