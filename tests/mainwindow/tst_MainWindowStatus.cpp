// The status documents as remote clients read them over real UDP (GET
// STATUS, GET STATUS V1) and the web remote's state snapshot: compact,
// key-sorted text that Python and jq accept, integers where integers are
// promised, no null, and the values of the recording, stations on a real
// Icecast server, the mixer record, decks, sound board and show.

#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "IcecastServer.h"
#include "RemoteJsonCheck.h"
#include "SilentTcpPeer.h"
#include "StatusDocumentCases.h"
#include "TestGuard.h"
#include "UdpCommandSender.h"

#include "audio/APSignalSinkNode.h"
#include "audio/APWatchdogNode.h"
#include "audio/ControlValue.h"
#include "audio/SwitchValue.h"
#include "broadcast/Recorder.h"
#include "effectswindow/MixerWindow.h"
#include "encoders/Encoder.h"
#include "foundation/AppLook.h"
#include "foundation/BlockingCall.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "remote/CommandDispatcher.h"
#include "remote/StatusDocuments.h"
#include "mainwindow/MainWindowCommandTarget.h"
#include "stations/StationTable.h"
#include "player/PlayerRemoteBackend.h"
#include "player/PlayerWindow.h"
#include "remote/CommandRouter.h"
#include "remote/NetworkCommandServer.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "streaming/Streamer.h"
#include "ui_MainWindow.h"
#include "webremote/WebRemoteService.h"
#include "player/DeckWidget.h"
#include "widgets/SliderSpinBoxWidget.h"
#include "player/SoundboardWidget.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>

#include <functional>
#include <memory>

namespace {

using Setup = std::function<void(MainWindow *, const QString &tone)>;

// Dotted paths handed to the Python check as fields that have to be integers; "*" stands where an
// array index would, as in stations.0.listeners. The snapshot test starts from this list too, so a
// path added here is checked in both documents.
const QStringList kStatusInts = { "statusVersion", "recording.seconds", "recording.kBytes",
    "stations.*.streamSeconds", "stations.*.streamKBytes", "stations.*.listeners",
    "audioPlayer.decks.A.volume", "audioPlayer.decks.B.volume",
    "audioPlayer.soundboard.playingPadUid", "audioPlayer.soundboard.volume",
    "audioPlayer.show.currentIndex", "audioPlayer.crossfader", "linkServer.refusedLogins" };
// The V1 document is flat outside its stations: recording.seconds of the newer form is
// recordingSeconds here, so the two lists can't be shared.
const QStringList kV1Ints = { "recordingSeconds", "recordingKBytes", "stations.*.streamSeconds",
    "stations.*.streamKBytes", "stations.*.listeners" };

// Binding to port 0 lets the system pick an unused port. The probe closes when the function
// returns, which frees the port for the window's command server but doesn't reserve it; makeWindow
// therefore takes over the port the server reports once it's bound.
int freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

using StatusDocumentCases::text;
using StatusDocumentCases::valueAt;

} // namespace

// Each test or data row makes one window with makeWindow, changes its state through widgets, the
// settings store or the remote backend, and then reads the documents back. The fakes, the UDP
// sender and the settings store are shared by all of them, so cleanup and makeWindow have to undo
// what a test leaves behind. setStations, tone and udp work on the current window, its directory
// or its port and need makeWindow first.
class TestMainWindowStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void statusDocumentsFollowTheState_data();
    void statusDocumentsFollowTheState();
    void recordingAfterTwoSplitsCountsOnAndRestartsTheFile();
    void stationsOnIcecastReportStateBytesAndListeners();
    void snapshotAddsWhatTheWebRemoteNeeds();
    void snapshotDecks();
    void deviceNameFromTitleOrHost_data();
    void deviceNameFromTitleOrHost();

private:
    MainWindow *makeWindow(const std::function<void(QSettings &)> &configure = {});
    // The reply datagram of one command, as a client gets it.
    QByteArray udp(const QString &command);
    // The compact text of a status document checked by jq and Python.
    void checkDocument(const QByteArray &reply, const QStringList &ints);
    QString tone(const QString &name, double seconds);
    void setStations(const QList<SettingsManager::StationSettings> &stations);

    // Members are destroyed in reverse order, so the two fakes, declared ahead of m_window,
    // outlive any window that still uses them. DeviceSetup holds pointers to them from
    // initTestCase on.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // Parent of the instance directories. It is declared before m_dir, so the inner directory is
    // removed first.
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    UdpCommandSender m_sender;
    // Port of the current window's command server, set by makeWindow and read by udp.
    quint16 m_port = 0;
    // The settings store is a singleton: a value written through it stays after the window is
    // gone, until it is loaded or set again.
    SettingsManager *store() { return SettingsManager::instance(); }
};

// Runs once before the first test. If the check at its end fails, Qt Test runs none of the test
// functions, so a sender that can't start shows up once with its error text instead of as a row of
// missing replies.
void TestMainWindowStatus::initTestCase()
{
    DeviceSetup::setMidiBackend(&m_midi);
    // The two names come back in makeWindow as "[ALSA] Mic" and "[ALSA] Speakers"; backend and
    // device name have to match there, or the settings point to a device the fake doesn't have.
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 48000 }, {});
    m_audio.addDevice("ALSA", "Speakers", 0, 2, {}, { 48000 });
    DeviceSetup::setAudioBackend(&m_audio);
    AppLook::loadFonts();
    AppLook::applyColorScheme("dark");
    QVERIFY2(m_sender.start(), qPrintable(m_sender.errorOutput()));
}

// Qt Test calls this after each test function and each data row, also after a failed one, so it
// can't assume that a window was made or that the test got to its end.
void TestMainWindowStatus::cleanup()
{
    // The host name probe is static. Without this, the name set by a row of
    // deviceNameFromTitleOrHost would still be in force for the next window.
    WebRemoteService::setHostNameProbe({});
    if (m_window && !m_window->isClosed()) {
        // The store may have changed since the window was made, so the value makeWindow wrote to
        // the file is set again just before the close.
        store()->miscSettings.confirmOnCloseMode = 0;
        // The split test ends with its recording still running, so the close has one to stop; the
        // short timeout limits the wait for it.
        m_window->recording()->setRecordingStopTimeout(50);
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    // The window goes before its directory, because the instance directory holds the files the
    // window works with.
    m_window.reset();
    m_dir.reset();
    // Delivers events still queued by the close. It doesn't delete objects given to deleteLater
    // when no event loop is running; the exec below takes care of those.
    QCoreApplication::processEvents();
    // QCoreApplication::exit has no effect before exec has started, so the call is queued to run
    // inside the loop.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // One short pass through a real event loop, so that objects waiting for deleteLater are
    // destroyed now and not during the next test.
    QCoreApplication::exec();
    // Static state as well, which would otherwise carry over into the next window.
    PasswordDialog::resetUnlock();
}

// Builds a window on a fresh instance directory. The order matters: the settings file is written
// first, then leftovers in the shared store are cleared, and then the window is constructed. The
// returned pointer belongs to m_window and is valid until cleanup; call this once per test.
MainWindow *TestMainWindowStatus::makeWindow(const std::function<void(QSettings &)> &configure)
{
    // QTemporaryDir replaces the X's with random characters, so each window gets a directory of
    // its own.
    m_dir = std::make_unique<QTemporaryDir>(m_root.filePath(QStringLiteral("instance-XXXXXX")));
    m_port = quint16(freeUdpPort());
    {
        // The braces end the life of this QSettings before the window is built. Its destructor
        // writes pending values to disk; without that, the window could read a file that isn't
        // complete yet.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
        ini.setValue("NetworkControlSettings/allowFrom", "Local only");
        ini.setValue("NetworkControlSettings/port", m_port);
        ini.setValue("AudioSettings/input1Name", "[ALSA] Mic");
        ini.setValue("AudioSettings/input2Name", "");
        ini.setValue("AudioSettings/monitorName", "[ALSA] Speakers");
        // Runs after the defaults, so a test can override any of them as well as add keys.
        if (configure)
            configure(ini);
    }
    SettingsManager *settings = store();
    // Puts the whole struct back to its default values without naming its type. A gain of -7.5 set
    // by the link strip row would otherwise be found by the next window.
    settings->mixerSettings = decltype(settings->mixerSettings) {};
    settings->recordSettings = decltype(settings->recordSettings) {};
    settings->schedulerSettingsList.clear();
    settings->stationSettingsList.clear();
    settings->serverSettingsList.clear();
    CommandLineArgs args;
    // Both forms of the directory get the same path, the one that holds the ORVIX.ini written
    // above.
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    // 0 is taken to mean that the server has no port. The chosen number then stays in m_port, and
    // udp reports the missing answer.
    if (m_window->commandServer()->boundPort() != 0)
        m_port = m_window->commandServer()->boundPort();
    return m_window.get();
}

// Sends one command and expects one datagram back. No answer, or an answer split over several
// datagrams, gives the marker text instead; as it doesn't start with "{", checkDocument fails and
// prints it.
QByteArray TestMainWindowStatus::udp(const QString &command)
{
    const QList<QStringList> replies
        = m_sender.exchange(QStringLiteral("127.0.0.1"), m_port, { command.toUtf8() });
    if (replies.size() != 1 || replies.first().size() != 1)
        return QByteArray("<no single reply>");
    return replies.first().first().toUtf8();
}

// The check macros return from this helper, not from the test that called it. A failure still
// marks the test as failed, but the caller goes on unless it asks currentTestFailed itself.
void TestMainWindowStatus::checkDocument(const QByteArray &reply, const QStringList &ints)
{
    QVERIFY2(reply.startsWith('{'), reply.constData());
    // Compares the reply byte for byte with its own normalised form. A reply of {"b":1,"a":2}
    // would come back from jq as {"a":2,"b":1} and fail, as would one with extra spaces.
    QCOMPARE(RemoteJsonCheck::jqCompactSorted(reply), reply);
    // The checker returns its findings as text, so an empty string means there were none.
    QCOMPARE(RemoteJsonCheck::pythonProblems(reply, ints, true), QString());
}

// Writes a stereo 48 kHz sine, the rate of the fake devices, into the instance directory, so it
// disappears with the window. Returns an empty string if sox can't be started or fails; callers
// should check for that before loading the file.
QString TestMainWindowStatus::tone(const QString &name, double seconds)
{
    const QString path = m_dir->filePath(name);
    const int rc = QProcess::execute("sox",
        { "-n", "-r", "48000", "-c", "2", path, "synth", QString::number(seconds), "sine", "440",
            "vol", "0.3" });
    return rc == 0 ? path : QString();
}

// Changing the list in the store isn't enough: the table has to be filled again before the
// window's stations match it. Fetch Station pointers after this call.
void TestMainWindowStatus::setStations(const QList<SettingsManager::StationSettings> &stations)
{
    store()->stationSettingsList = stations;
    m_window->stations()->table()->populateStreamerTable();
}

// Each row is a function that puts a new window into some state, plus the lines the document must
// then contain. The functions run later, in the test itself, so they must not refer to local
// variables of this one.
void TestMainWindowStatus::statusDocumentsFollowTheState_data()
{
    QTest::addColumn<Setup>("setup");
    // "path=compact JSON" of the GET STATUS document; "<tone>" is the tone's path.
    QTest::addColumn<QStringList>("expected");

    // The state is captured by value because the row runs after this function has returned.
    // first() needs a non-empty list, so these rows rely on a new window having a station even
    // though makeWindow clears the stored list.
    const auto station = [](StationState state) {
        return Setup([state](MainWindow *w, const QString &) {
            w->stations()->stations().first()->setStationState(state);
        });
    };
    // Raw strings that follow each other without a comma join into one expected line, so the three
    // pieces of audioPlayer.show are a single entry. A comma between them would make two broken
    // ones.
    QTest::newRow("not recording, nothing playing")
        << Setup([](MainWindow *, const QString &) {})
        << StatusDocumentCases::idleLines() + QStringList {
               R"(audioPlayer.show={"currentIndex":-1,"pauseAfterTrackArmed":false,)"
               R"("pausedAfterTrack":false,"playing":false})",
               R"(audioPlayer.decks.B.filePath="")",
               R"(audioPlayer.soundboard.playingPadUid=0)",
           };
    // A scheduled recording is not an active one, and GET STATUS says no more than that. The web
    // remote's snapshot adds recording.scheduled for the difference.
    QTest::newRow("recording scheduled")
        << Setup([](MainWindow *w, const QString &) { w->recording()->setRecordingStatus(2); })
        << QStringList { R"(recording={"active":false,"kBytes":0,"losingAudio":false,"path":"",)"
                         R"("seconds":0,"writeError":""})" };
    QTest::newRow("station waiting for a schedule")
        << station(StationState::Scheduled) << StatusDocumentCases::scheduledStationLines();
    QTest::newRow("station connecting")
        << station(StationState::Connecting) << StatusDocumentCases::connectingStationLines();
    // Writes the store directly, without touching the mixer's widgets, and expects the document to
    // follow. The mixer's crossfader (-40.5) and the player's (25) get different values so that a
    // mix-up of the two shows.
    QTest::newRow("the link strip reads Mixer/remote*, two crossfaders")
        << Setup([](MainWindow *w, const QString &) {
               auto &m = SettingsManager::instance()->mixerSettings;
               m.remoteGain = -7.5;
               m.remoteMuted = true;
               m.remoteMonitorEnabled = true;
               m.streamingMonitorEnabled = false;
               m.input1Muted = true;
               m.masterGain = 2.25;
               // -40.5 has an exact float form, so it stays -40.5 when widened to double. A value
               // such as -40.1f would turn into about -40.099998 and not match a short expected
               // text.
               m.crossFader = -40.5f;
               w->playerWindow()->remoteBackend()->setCrossfaderPercent(25);
           })
        << QStringList {
               "mixer.orvixLink.gain=-7.5",
               "mixer.orvixLink.muted=true",
               "mixer.orvixLink.monitorEnabled=true",
               "mixer.stream.monitorEnabled=false",
               "mixer.input1.muted=true",
               R"(mixer.master={"gain":2.25})",
               "mixer.crossFader=-40.5",
               "audioPlayer.crossfader=25",
           };
    QTest::newRow("song field as typed") << Setup([](MainWindow *w, const QString &) {
        w->form()->currentSongLineEdit->setText(StatusDocumentCases::typedSong());
    }) << StatusDocumentCases::typedSongLines();
    // loadUrl keeps the address without opening it. The deck then says it has a track while the
    // document still calls it empty, with no path and no duration.
    QTest::newRow("kept stream address is empty")
        << Setup([](MainWindow *w, const QString &) {
               w->playerWindow()->deckA()->loadUrl(QStringLiteral("http://127.0.0.1:9/live"));
               QVERIFY(w->playerWindow()->deckA()->hasTrack());
           })
        << QStringList { R"(audioPlayer.decks.A.state="empty")",
               R"(audioPlayer.decks.A.filePath="")", "audioPlayer.decks.A.duration=0" };
    // The 3.0 seconds of the tone have to appear as 3. The volume is a percentage that may go
    // above 100, and the position is 0 because the deck was never started.
    QTest::newRow("loaded, paused")
        << Setup([](MainWindow *w, const QString &tone) {
               DeckWidget *deck = w->playerWindow()->deckB();
               QVERIFY(
                   deck->loadTrack(tone, "Tone", "Sox", QPixmap(), {}, false, false, std::nullopt));
               deck->setVolumePercent(150);
               deck->setRepeat(true);
           })
        << QStringList { R"(audioPlayer.decks.B.state="paused")",
               R"(audioPlayer.decks.B.filePath="<tone>")", R"(audioPlayer.decks.B.title="Tone")",
               "audioPlayer.decks.B.duration=3", "audioPlayer.decks.B.position=0",
               "audioPlayer.decks.B.volume=150", "audioPlayer.decks.B.repeat=true" };
    // No position is expected in this row, since it moves while the deck plays.
    QTest::newRow("loaded, playing") << Setup([](MainWindow *w, const QString &tone) {
        DeckWidget *deck = w->playerWindow()->deckA();
        QVERIFY(deck->loadTrack(tone, "Tone", "Sox", QPixmap(), {}, false, false, std::nullopt));
        deck->setOnAir(true);
        deck->play();
    }) << QStringList { R"(audioPlayer.decks.A.state="playing")", "audioPlayer.decks.A.live=true" };
    QTest::newRow("sound board volume and LIVE")
        << Setup([](MainWindow *w, const QString &) {
               w->playerWindow()->soundboard()->setVolume(120);
               w->playerWindow()->remoteBackend()->setSoundboardOnAir(true);
           })
        << QStringList { R"(audioPlayer.soundboard={"live":true,"monitor":false,)"
                         R"("playingPadUid":0,"volume":120})" };
}

// Reads both documents over UDP, compares the new one with the row's lines, compares the old form
// with the new one, and then checks the meter peaks through a direct call.
void TestMainWindowStatus::statusDocumentsFollowTheState()
{
    QFETCH(Setup, setup);
    QFETCH(QStringList, expected);
    // The window comes before the tone, because the tone is written to the directory that
    // makeWindow creates.
    MainWindow *window = makeWindow();
    const QString file = tone("tone.wav", 3.0);
    QVERIFY(!file.isEmpty());
    setup(window, file);
    // A QVERIFY inside the setup function leaves just that function, so its failure has to be
    // picked up here before the state is read.
    if (QTest::currentTestFailed())
        return;

    const QByteArray status = udp(QStringLiteral("GET STATUS"));
    checkDocument(status, kStatusInts);
    const QByteArray v1 = udp(QStringLiteral("GET STATUS V1"));
    checkDocument(v1, kV1Ints);
    const QJsonObject doc = QJsonDocument::fromJson(status).object();
    const QJsonObject flat = QJsonDocument::fromJson(v1).object();
    // The line is a copy, because the placeholder is replaced in it. lineFor then takes the path
    // in front of "=" and gives the document's own value in the same notation, so a failure shows
    // both lines side by side.
    for (QString line : expected) {
        line.replace("<tone>", file);
        QCOMPARE(StatusDocumentCases::lineFor(doc, line), line);
    }

    StatusDocumentCases::compareFirstForm(flat, doc);
    if (QTest::currentTestFailed())
        return;
    // Its peaks are the stream meter's of the main window.
    QObject requester;
    QString reply;
    // Runs the command without UDP and without returning to the event loop. The meter can't change
    // between this reply and the comparison below, which it could during a network round trip. The
    // callback writes to a local variable, so the reply has to arrive before the call returns.
    window->commandRouter()->tryRunNow(
        "GET STATUS V1", "", &requester, [&reply](const QString &r) { reply = r; });
    const QJsonObject now = QJsonDocument::fromJson(reply.toUtf8()).object();
    QCOMPARE(
        now.value("streamLevelPeakLeft").toDouble(), window->form()->mainVUMeter->peakLeftDb());
    QCOMPARE(
        now.value("streamLevelPeakRight").toDouble(), window->form()->mainVUMeter->peakRightDb());
}

// Drives the clock, the audio blocks and the splits by hand, so the expected seconds are exact: 65
// + 65 + 7 = 137, however long the test takes.
void TestMainWindowStatus::recordingAfterTwoSplitsCountsOnAndRestartsTheFile()
{
    MainWindow *window = makeWindow();
    // The test is the only source of the recording bus.
    APWatchdogNode *watchdog = window->audioChainNodes().watchdog;
    QVERIFY(watchdog);
    // Goes through BlockingCall so that the stop is done before the first block is fed.
    BlockingCall::run(watchdog, [watchdog] { watchdog->stop(); });
    EncoderSettings wav;
    wav.name = QStringLiteral("Recording preset");
    wav.codec = Encoder::WAV;
    store()->encoderSettingsList = { wav };
    auto &record = store()->recordSettings;
    // The recording finds its preset by name, so this has to equal the name in the encoder list
    // above.
    record.encoderName = wav.name;
    record.fileName = QStringLiteral("take.wav");
    record.folder = m_dir->filePath(QStringLiteral("rec")) + QLatin1Char('/');
    // With automatic splitting off, the two splits requested below are the ones that happen.
    record.fileSplitIsActive = false;
    // Shared with the clocks: the recording outlives this function until the
    // window closes.
    auto clock = std::make_shared<QDateTime>(QDate(2026, 5, 4), QTime(20, 0, 0));
    // A reference to the shared time: assigning to now changes what the window's clock and the
    // recorder's clock return from then on.
    QDateTime &now = *clock;
    window->recording()->setRecordingClock([clock] { return *clock; });
    Recorder *recorder = nullptr;
    // The factory hands the test a pointer to the recorder it makes; if it's called again,
    // recorder points to the newer one. It captures that local variable by reference, so it is
    // taken out of the window again at the end of the test.
    window->recording()->setRecordingSinkFactory([&](const QString &path, bool, bool makeUnique) {
        recorder = new Recorder(path, makeUnique);
        recorder->setClock([clock] { return *clock; });
        return recorder;
    });
    // Sends blocks of silence and waits after each until the encoder has dealt with it, so the
    // sizes and the split state read afterwards are settled.
    const auto feed = [window](int blocks) {
        APSignalSinkNode *sink = window->audioChainNodes().recordingSignalSink;
        for (int b = 0; b < blocks; ++b) {
            // 2400 frames of 2 channels in 4-byte floats are 19200 bytes, or 50 ms at 48 kHz.
            QByteArray block(2400 * 2 * int(sizeof(float)), '\0');
            emit sink->newAudioDataAvailableSignal(block, 2, 2400);
            // The encoder is looked up again for each block, so a pointer from before a split
            // isn't used. The empty function does nothing itself; waiting for it lets work queued
            // earlier for the encoder finish.
            if (Encoder *encoder = window->recording()->recordingEncoder())
                BlockingCall::run(encoder, [] {});
            // No event loop runs in this helper, so events posted back to this thread have to be
            // delivered by hand.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
        }
    };
    window->form()->startRecordingButton->click();
    QVERIFY(recorder);
    QCOMPARE(window->recording()->recordingStatus(), 1);
    // 20 blocks of 50 ms give the first file one second of audio.
    feed(20);
    const QString first = recorder->getFilePath();
    for (int split = 1; split <= 2; ++split) {
        now = now.addSecs(65);
        window->recording()->requestFileSplit();
        // A request is carried out while audio passes through, so single blocks are fed until the
        // flag drops. The limit of 50 turns a split that never comes into a failure instead of an
        // endless loop.
        for (int i = 0; i < 50 && window->recording()->isFileSplitRequested(); ++i)
            feed(1);
        QVERIFY(!window->recording()->isFileSplitRequested());
    }
    now = now.addSecs(7);
    feed(2);
    QVERIFY(recorder->getFilePath() != first);
    const QByteArray status = udp(QStringLiteral("GET STATUS"));
    checkDocument(status, kStatusInts);
    const QJsonObject rec = QJsonDocument::fromJson(status).object().value("recording").toObject();
    QCOMPARE(rec.value("active").toBool(), true);
    // Seconds count on across files; kilobytes are those of the third file.
    QCOMPARE(rec.value("seconds").toInt(), 137);
    QCOMPARE(rec.value("kBytes").toInt(), recorder->getWrittenKiloBytes());
    // The first file alone took in 20 blocks, while the third has had just a few. A count that ran
    // on across the files would be well over this limit.
    QVERIFY2(
        rec.value("kBytes").toInt() < 40, qPrintable(QString::number(rec.value("kBytes").toInt())));
    QCOMPARE(rec.value("path").toString(), recorder->getFilePath());
    const QJsonObject v1 = QJsonDocument::fromJson(udp(QStringLiteral("GET STATUS V1"))).object();
    QCOMPARE(v1.value("recording").toBool(), true);
    QCOMPARE(v1.value("recordingSeconds").toInt(), 137);
    QCOMPARE(v1.value("recordingPath").toString(), recorder->getFilePath());
    QCOMPARE(v1.value("recordingKBytes").toInt(), recorder->getWrittenKiloBytes());

    const QJsonObject snapshot = window->webRemote()->stateSnapshot();
    QCOMPARE(valueAt(snapshot, "recording.scheduled").toBool(), false);
    QCOMPARE((window->recording()->recordingStatus() == 2), false);
    // Removes the factory, which refers to a local variable, while that variable still exists.
    window->recording()->setRecordingSinkFactory({});
}

// Takes one station through a full session twice: first without listener polling, to see the
// unknown count and what stays after going offline, then with polling and twelve real listeners.
void TestMainWindowStatus::stationsOnIcecastReportStateBytesAndListeners()
{
    IcecastServer icecast;
    QVERIFY(icecast.start(8192));
    MainWindow *window = makeWindow();
    SettingsManager::ServerSettings ice;
    ice.name = QStringLiteral("Ice");
    ice.serverType = 1;
    ice.address = QStringLiteral("127.0.0.1");
    ice.port = icecast.port();
    ice.user = QStringLiteral("source");
    ice.password = icecast.sourcePassword();
    // waitForMount and the listeners' address below use the same mount point; change them
    // together.
    ice.mountpoint = QStringLiteral("/status.mp3");
    store()->serverSettingsList = { ice };
    EncoderSettings mp3;
    mp3.name = QStringLiteral("MP3 Encoder (default)");
    mp3.codec = Encoder::MP3;
    store()->encoderSettingsList = { mp3 };
    // No listener polling: the count stays unknown.
    store()->streamSettings.showListenerCount = false;
    // The station refers to its server and encoder by name, so these strings have to match
    // ice.name and mp3.name.
    setStations({ { "On air", "Ice", "MP3 Encoder (default)", true, 0 } });
    Station *station = window->stations()->stations().first();
    // Reads the station afresh on each call and checks the whole document on the way, so it is
    // verified online, offline and with listeners.
    const auto stationJson = [this] {
        const QByteArray status = udp(QStringLiteral("GET STATUS"));
        checkDocument(status, kStatusInts);
        return QJsonDocument::fromJson(status)
            .object()
            .value("stations")
            .toArray()
            .at(0)
            .toObject();
    };

    window->on_goLiveButton_clicked();
    // Connecting goes on in the event loop, which this macro keeps running while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(station->isConnected(), 15000);
    QVERIFY(icecast.waitForMount("/status.mp3"));
    // Waits for a count that is clearly not zero; otherwise the check that it is kept after going
    // offline would prove nothing.
    QTRY_VERIFY_WITH_TIMEOUT(station->streamedKBytes() > 2, 15000);
    QJsonObject online = stationJson();
    QCOMPARE(online.value("state").toString(), QStringLiteral("online"));
    QCOMPARE(online.value("serverName").toString(), QStringLiteral("Ice"));
    // -1 means that the number of listeners isn't known. Zero would claim that nobody is
    // listening.
    QCOMPARE(online.value("listeners").toInt(), -1);
    QVERIFY(online.value("streamKBytes").toInt() > 2);
    // The session may be less than a second old, so 0 is a valid value here.
    QVERIFY(online.value("streamSeconds").toInt() >= 0);

    window->on_goOfflineButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(station->stationState() == StationState::Offline, 10000);
    // Read once the station is offline, so the number no longer grows between here and the
    // request.
    const int kept = station->streamedKBytes();
    const QJsonObject after = stationJson();
    QCOMPARE(after.value("state").toString(), QStringLiteral("offline"));
    QCOMPARE(after.value("streamKBytes").toInt(), kept);
    QVERIFY(kept > 2);
    // Going offline sets the seconds back but keeps the kilobytes of the last session. The
    // listeners become 0, not -1, since an offline station has none.
    QCOMPARE(after.value("streamSeconds").toInt(), 0);
    QCOMPARE(after.value("listeners").toInt(), 0);

    // Again, with the server asked for its listeners every second.
    store()->streamSettings.showListenerCount = true;
    store()->streamSettings.updateListenerCountInterval = 1;
    window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(station->isConnected(), 15000);
    QVERIFY(icecast.waitForMount("/status.mp3"));
    // The processes are held by unique_ptr: if a check below returns early, each QProcess
    // destructor ends its ffmpeg.
    std::vector<std::unique_ptr<QProcess>> listeners;
    for (int i = 0; i < 12; ++i) {
        auto listener = std::make_unique<QProcess>();
        // Reads the stream like any player and throws the decoded audio away, so it stays
        // connected for as long as the station sends.
        listener->start(
            "ffmpeg", { "-v", "quiet", "-i", icecast.listenUrl("/status.mp3"), "-f", "null", "-" });
        QVERIFY(listener->waitForStarted());
        listeners.push_back(std::move(listener));
    }
    // The station keeps streaming meanwhile: the wait runs the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(
        station->streamer ? station->streamer->getListenerCount() : 0, 12, 30000);
    QCOMPARE(stationJson().value("listeners").toInt(), 12);
    for (auto &listener : listeners) {
        listener->kill();
        // Waits for the process to be gone, as a QProcess destroyed while its program is running
        // prints a warning.
        listener->waitForFinished();
    }
    window->on_goOfflineButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(station->stationState() == StationState::Offline, 10000);
}

// Sets values that differ from the defaults, takes one snapshot, and checks its form first and
// then each section against the window or the GET STATUS document.
void TestMainWindowStatus::snapshotAddsWhatTheWebRemoteNeeds()
{
    // Theme and title go into the settings file, so the window finds them when it is built.
    MainWindow *window = makeWindow([](QSettings &ini) {
        ini.setValue("MiscSettings/themeName", "light");
        ini.setValue("MiscSettings/customWindowTitle", "Night Desk");
    });
    setStations({ { "One", "", "", true, 0 }, { "Two", "", "", true, 0 } });
    Station *two = window->stations()->stations().at(1);
    // Scheduled isn't a state of its own in the snapshot: this station must appear as "offline"
    // with scheduled set to true. The other one gets Connecting to show the opposite pair.
    two->setStationState(StationState::Scheduled);
    window->stations()->stations().at(0)->setStationState(StationState::Connecting);
    window->stations()->stations().at(0)->setSessionJingle(SessionJingleKind::Intro);
    window->stations()->stations().at(0)->setInfoLabelType(SettingsManager::InfoLabelData);
    store()->recordSettings.infoLabelType = SettingsManager::InfoLabelType(3);
    window->recording()->setRecordingStatus(2);
    PlayerWindow *player = window->playerWindow();
    player->remoteBackend()->setShowEndAction(PlayerWindow::StopAndDisconnect);
    player->remoteBackend()->setAutoCrossfadeMode(PlayerWindow::ManualOnly);
    // Turns off one monitor button, so that monitorAvailable is seen as false for at least one
    // strip.
    window->mixerWindow()->setInput2MonitorButtonEnabled(false);

    const QJsonObject snapshot = window->webRemote()->stateSnapshot();
    const QByteArray bytes = QJsonDocument(snapshot).toJson(QJsonDocument::Compact);
    QCOMPARE(RemoteJsonCheck::jqCompactSorted(bytes), bytes);
    // The snapshot contains the fields of GET STATUS, so their integer rules apply here too; the
    // fields added for the web remote follow.
    QStringList ints = kStatusInts;
    ints << "audioPlayer.decks.A.uid"
         << "audioPlayer.decks.A.waveform.id"
         << "audioPlayer.decks.A.waveform.columns"
         << "audioPlayer.decks.A.waveform.fine"
         << "audioPlayer.show.count"
         << "audioPlayer.show.revision"
         << "audioPlayer.show.deckARow"
         << "audioPlayer.library.count"
         << "audioPlayer.library.batch"
         << "audioPlayer.soundboard.revision"
         << "audioPlayer.soundboard.playingBank"
         << "audioPlayer.soundboard.playingPad"
         << "scheduler.count"
         << "scheduler.revision";
    QCOMPARE(RemoteJsonCheck::pythonProblems(bytes, ints, true), QString());

    // The GET STATUS document is its base; the stations take the longer form.
    QJsonObject base = window->commandDispatcher()->statusDocuments().buildStatusJson();
    // These two are compared whole. Sections such as stations and recording carry extra keys in
    // the snapshot and are checked field by field.
    for (const char *key : { "statusVersion", "song" })
        QCOMPARE(snapshot.value(key), base.value(key));
    QCOMPARE(text(valueAt(snapshot, "stations.0")),
        QStringLiteral(
            R"({"enabled":true,"encoderName":"","jingle":"intro","listeners":0,)"
            R"("scheduled":false,"serverName":"","state":"connecting","stationName":"One",)"
            R"("streamKBytes":0,"streamSeconds":0,"view":"data"})"));
    QCOMPARE(text(valueAt(snapshot, "stations.1.scheduled")), QStringLiteral("true"));
    QCOMPARE(text(valueAt(snapshot, "stations.1.state")), QStringLiteral("\"offline\""));
    QCOMPARE(text(valueAt(snapshot, "stations.1.jingle")), QStringLiteral("\"none\""));

    // The window title is pasted in without JSON escaping, which works as long as it has no quotes
    // or backslashes. The version is spelled out, so this text has to change along with the
    // application's version.
    QCOMPARE(text(snapshot.value("app")),
        QStringLiteral(R"({"name":"Night Desk","showListenerCount":true,)"
                       R"("showShortTermLUFS":false,"theme":"light","version":"1.5.0",)"
                       R"("windowTitle":")")
            + window->windowTitle() + QStringLiteral("\"}"));
    QCOMPARE(text(valueAt(snapshot, "recording.scheduled")), QStringLiteral("true"));
    QCOMPARE(text(valueAt(snapshot, "recording.view")), QStringLiteral("\"status\""));
    QCOMPARE(text(valueAt(snapshot, "recording.active")), QStringLiteral("false"));
    QVERIFY((window->recording()->recordingStatus() == 2));

    // Mixer: availability per strip, monitor buttons only where there are any.
    for (const char *key : { "input1", "input2", "player", "orvixLink", "stream", "recording" })
        QVERIFY2(
            valueAt(snapshot, QStringLiteral("mixer.%1.monitorAvailable").arg(key)).isBool(), key);
    QCOMPARE(text(valueAt(snapshot, "mixer.input2.monitorAvailable")), QStringLiteral("false"));
    QCOMPARE(valueAt(snapshot, "mixer.input1.monitorAvailable").toBool(),
        window->commandTarget()->monitorSwitchForChannel("INPUT1")->isEnabled());
    // isUndefined is true for a missing key, not for null. The monitor and master strips must
    // leave monitorAvailable out altogether and still report whether they are available.
    for (const char *key : { "monitor", "master" }) {
        QVERIFY(
            valueAt(snapshot, QStringLiteral("mixer.%1.monitorAvailable").arg(key)).isUndefined());
        QVERIFY(valueAt(snapshot, QStringLiteral("mixer.%1.available").arg(key)).isBool());
    }
    // Compared as JSON text, so a difference in how the number is written counts as well as one in
    // its value.
    QCOMPARE(
        text(valueAt(snapshot, "mixer.master.gain")), text(valueAt(base, "mixer.master.gain")));
    QCOMPARE(text(valueAt(snapshot, "mixer.stream.shortTermLUFS")), QStringLiteral("-70"));
    // The limits come from a real gain control, so the web remote's sliders and the mixer can't
    // drift apart unnoticed.
    QCOMPARE(valueAt(snapshot, "mixer.gainMin").toDouble(),
        window->commandTarget()->gainControlForChannel("STREAM")->minimum());
    QCOMPARE(valueAt(snapshot, "mixer.gainMax").toDouble(),
        window->commandTarget()->gainControlForChannel("STREAM")->maximum());
    QCOMPARE(valueAt(snapshot, "mixer.crossFaderAvailable").toBool(),
        window->mixerWindow()->isCrossFaderAvailable());
    QCOMPARE(valueAt(snapshot, "mixer.input1.available").toBool(),
        window->mixerWindow()->isChannelAvailable("INPUT1"));

    // Player.
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.available")), QStringLiteral("true"));
    QCOMPARE(valueAt(snapshot, "audioPlayer.preListenAvailable").toBool(),
        window->commandTarget()->monitorSwitchForChannel("PLAYER")->isEnabled());
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.show.end")), QStringLiteral("\"disconnect\""));
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.show.order")), QStringLiteral("\"sequential\""));
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.show.currentIndex")), QStringLiteral("-1"));
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.show.name")),
        QStringLiteral("\"%1\"").arg(player->currentShowName()));
    QCOMPARE(
        text(valueAt(snapshot, "audioPlayer.autoCrossfade.mode")), QStringLiteral("\"manual\""));
    QCOMPARE(valueAt(snapshot, "audioPlayer.autoCrossfade.durationMin").toDouble(),
        player->crossfadeDurationMinimum());
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.library.batch")), QStringLiteral("100"));
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.soundboard.playingBank")), QStringLiteral("0"));
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.soundboard.playingPad")), QStringLiteral("0"));
    QCOMPARE(text(valueAt(snapshot, "audioPlayer.soundboard.volume")),
        text(valueAt(base, "audioPlayer.soundboard.volume")));
    // The expected text is filled in from the store and the scheduler, so the test doesn't depend
    // on how many entries a new window has.
    QCOMPARE(text(snapshot.value("scheduler")),
        QStringLiteral(R"({"available":true,"count":%1,"revision":%2})")
            .arg(store()->schedulerSettingsList.size())
            .arg(window->scheduler()->schedulerRevision()));
}

// Follows the decks through the cases the web remote tells apart: empty, a stream address that is
// kept, a stream being opened, and a loaded file with cues and a waveform.
void TestMainWindowStatus::snapshotDecks()
{
    MainWindow *window = makeWindow();
    PlayerWindow *player = window->playerWindow();
    const QJsonObject empty = window->webRemote()->stateSnapshot();
    const QJsonObject deckA = valueAt(empty, "audioPlayer.decks.A").toObject();
    QCOMPARE(deckA.value("hasTrack").toBool(), false);
    QCOMPARE(text(deckA.value("end")), QStringLiteral("0"));
    QCOMPARE(text(deckA.value("uid")), QStringLiteral("0"));
    QCOMPARE(text(deckA.value("cues")), QStringLiteral("[]"));
    // The waveform's id is the deck's revision number. It is read from the deck, because its
    // starting value isn't promised.
    QCOMPARE(text(deckA.value("waveform")),
        QStringLiteral(R"({"columns":0,"fine":0,"id":%1})")
            .arg(player->deckA()->waveformRevision()));
    QCOMPARE(deckA.value("state").toString(), QStringLiteral("empty"));

    // A kept stream address counts as a stream; while it opens, "opening".
    SilentTcpPeer silent;
    QVERIFY(silent.start(SilentTcpPeer::AcceptAndHold));
    const QString url = QStringLiteral("http://127.0.0.1:%1/live").arg(silent.port());
    // The address is kept and nothing is opened yet, so the deck is a stream with a track while
    // opening is still false.
    player->deckA()->loadUrl(url);
    QJsonObject kept = valueAt(window->webRemote()->stateSnapshot(), "audioPlayer.decks.A").toObject();
    QCOMPARE(kept.value("stream").toBool(), true);
    QCOMPARE(kept.value("opening").toBool(), false);
    QCOMPARE(kept.value("hasTrack").toBool(), true);
    QCOMPARE(kept.value("state").toString(), QStringLiteral("empty"));
    player->deckA()->preloadStream();
    // The peer accepts the connection and never answers, so the deck stays in this state long
    // enough for the snapshot. A refused connection could be over before it is read.
    QVERIFY(player->deckA()->isConnecting());
    kept = valueAt(window->webRemote()->stateSnapshot(), "audioPlayer.decks.A").toObject();
    QCOMPARE(kept.value("opening").toBool(), true);
    // Ends the pending connection while the silent peer still exists.
    player->deckA()->unload();

    // A loaded file with its cues, the waveform geometry after an analysis.
    const QString file = tone("cue.wav", 4.0);
    CuePoint intro;
    intro.role = CueRole::IntroEnd;
    intro.positionSeconds = 1.5;
    CuePoint custom;
    custom.role = CueRole::Custom;
    custom.label = QStringLiteral("Drop");
    custom.positionSeconds = 2.25;
    custom.color = QColor(0x12, 0xAB, 0xEF);
    DeckWidget *deck = player->deckB();
    QVERIFY(deck->loadTrack(
        file, "Cue", "Sox", QPixmap(), { intro, custom }, false, false, std::nullopt));
    // 100,000 peaks over 4 s at 48 columns a second are 520.8 a column, rounded up to 521. 191
    // full columns take 99,511 of them and the last 489 go into one more, which makes 192.
    QList<float> peaks(100000, 0.5f);
    // Calls the deck's method by name with made-up peaks, so the result doesn't depend on a real
    // analysis of the file. The lookup happens at run time: a renamed method or a changed
    // parameter type makes invokeMethod return false and fails here, not at compile time.
    QVERIFY(QMetaObject::invokeMethod(deck->deck(), "waveformAnalysisComplete",
        Q_ARG(QList<float>, peaks), Q_ARG(QList<float>, peaks), Q_ARG(double, 4.0)));
    const QJsonObject loaded
        = valueAt(window->webRemote()->stateSnapshot(), "audioPlayer.decks.B").toObject();
    QCOMPARE(loaded.value("hasTrack").toBool(), true);
    QCOMPARE(loaded.value("artist").toString(), QStringLiteral("Sox"));
    QCOMPARE(loaded.value("stream").toBool(), false);
    QCOMPARE(loaded.value("end").toDouble(), deck->endPositionSeconds());
    QCOMPARE(loaded.value("canPlay").toBool(), deck->isPlayPauseEnabled());
    QCOMPARE(loaded.value("canEject").toBool(), deck->isEjectEnabled());
    QCOMPARE(loaded.value("canLoad").toBool(), true);
    QCOMPARE(loaded.value("autoFade").toBool(), !deck->crossfadeSource().isEmpty());
    // 100,000 peaks over 4 s: 521 a column (48 a second), 192 columns.
    QCOMPARE(text(loaded.value("waveform")),
        QStringLiteral(R"({"columns":192,"fine":100000,"id":%1})").arg(deck->waveformRevision()));
    // Built from the cue points the deck itself holds as active, in its order, not from the two
    // passed in. This checks the translation to JSON: display name, position and colour in lower
    // case.
    QJsonArray expectedCues;
    for (const CuePoint &cue : deck->activeCuePoints())
        expectedCues.append(
            QJsonObject { { "name", cuePointDisplayName(cue) }, { "position", cue.positionSeconds },
                { "color", cuePointColor(cue).name().toLower() } });
    // Without this, two empty lists would compare equal and the test would pass with no cues at
    // all.
    QVERIFY(!expectedCues.isEmpty());
    QCOMPARE(loaded.value("cues").toArray(), expectedCues);
    // The comparison above uses the same helper functions on both sides. The custom cue is
    // therefore checked against a fixed text too: 0x12, 0xAB, 0xEF must give #12abef.
    bool sawDrop = false;
    for (const QJsonValue &cue : expectedCues)
        if (cue.toObject().value("name") == QStringLiteral("Drop")) {
            sawDrop = true;
            QCOMPARE(cue.toObject().value("color").toString(), QStringLiteral("#12abef"));
        }
    QVERIFY(sawDrop);
}

// The custom title wins over the host name, and ORVIX is the fallback when neither gives a name.
void TestMainWindowStatus::deviceNameFromTitleOrHost_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("name");
    QTest::newRow("host with .local") << ""
                                      << "studio.local"
                                      << "studio";
    // The ending is removed in lower case only; this host name stays as it is.
    QTest::newRow("host with .LOCAL") << ""
                                      << "studio.LOCAL"
                                      << "studio.LOCAL";
    // Taking off the ending leaves nothing, so the fallback applies just as it does for an empty
    // host name.
    QTest::newRow("host only .local") << ""
                                      << ".local"
                                      << "ORVIX";
    QTest::newRow("no host name") << ""
                                  << ""
                                  << "ORVIX";
    // A title of blanks counts as a title: it is neither trimmed nor skipped in favour of the
    // host.
    QTest::newRow("custom title of blanks") << "   "
                                            << "studio.local"
                                            << "   ";
    // The blank at the end has to survive, as the title is passed on unchanged.
    QTest::newRow("custom title") << "Desk 2 "
                                  << "studio"
                                  << "Desk 2 ";
}

void TestMainWindowStatus::deviceNameFromTitleOrHost()
{
    QFETCH(QString, title);
    QFETCH(QString, host);
    QFETCH(QString, name);
    // Set before the window is made, so this machine's real host name plays no part. The name is
    // captured by copy, because the probe stays in place until cleanup.
    WebRemoteService::setHostNameProbe([host] { return host; });
    MainWindow *window = makeWindow();
    // Changed after the window was built: deviceName has to read the title when asked, not
    // remember the one from the start.
    store()->miscSettings.customWindowTitle = title;
    QCOMPARE(window->webRemote()->deviceName(), name);
    QCOMPARE(valueAt(window->webRemote()->stateSnapshot(), "app.name").toString(), name);
}

// The tests create real windows and widgets, which need a QApplication and not just a
// QCoreApplication.
ORVIX_TEST_MAIN_APP(TestMainWindowStatus, QApplication)
#include "tst_MainWindowStatus.moc"
