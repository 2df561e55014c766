/*
 * Runs stations through the real main window: going live and offline, reconnecting, song titles,
 * status polling and the jingles at the start and end of a session. A test starts a local server
 * if it needs one, makes the window, fills the settings store, and lets setStations() build the
 * station widgets before it presses go live. Connections, polling and jingles advance only while
 * the event loop runs, so tests wait with QTRY macros or qWait() and not with blocking calls.
 * Audio is judged by the share of a known tone, taken either at the streaming sink or from what a
 * listener recorded. cleanup() takes stations, window, server and directory down in that order.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "IcecastServer.h"
#include "MediaProbe.h"
#include "MessageCapture.h"
#include "SrtTools.h"
#include "TestGuard.h"

#include "audio/APGainNode.h"
#include "audio/APSignalSinkNode.h"
#include "effectswindow/MixerWindow.h"
#include "encoders/Encoder.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "broadcast/AudioChainService.h"
#include "audio/APWatchdogNode.h"
#include "audio/MonitorRouting.h"
#include "audio/SwitchValue.h"
#include "stations/SessionJingles.h"
#include "stations/StationTable.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "streaming/SongTitleService.h"
#include "sources/APFileSourceNode.h"
#include "stations/StationStatusWidget.h"
#include "stations/Station.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/SongProtocolWriter.h"
#include "streaming/Streamer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The power of one frequency in a block of mono samples (Goertzel), relative
// to the block's total power.
double toneShare(const QVector<float> &samples, double frequency, int sampleRate)
{
    // An empty block has no power to relate to, so it counts as containing no tone.
    if (samples.isEmpty())
        return 0.0;
    // The angle the tone advances per sample: 1000 Hz at 48000 gives about 0.131 rad, and c, twice
    // its cosine, about 1.983.
    const double w = 2.0 * M_PI * frequency / sampleRate;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0;
    double s2 = 0.0;
    double total = 0.0;
    for (float x : samples) {
        // Each new state depends on the two before it, so s2 must take over s1 before s1 is
        // overwritten.
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
        total += double(x) * x;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    // For a pure sine of amplitude A over n samples, power is (A*n/2)^2 and total is n*A^2/2, so
    // the result is 1 whatever the volume. Noise spreads over many frequencies and stays near 0.
    // An all-silent block has a total of 0 and returns 0 instead of dividing by it.
    return total > 0.0 ? 2.0 * power / (double(samples.size()) * total) : 0.0;
}

// Collects the first channel of a signal sink while the event loop runs.
class SinkTap : public QObject
{
public:
    explicit SinkTap(APSignalSinkNode *sink)
    {
        // With this object as context the lambda runs in its thread even if the sink emits from
        // another, so m_samples is touched by one thread only, and the connection ends with either
        // object.
        connect(sink, &APSignalSinkNode::newAudioDataAvailableSignal, this,
                [this](const QByteArray &pcm, int channels, int frames) {
                    // The samples are interleaved floats, so frame f starts at f * channels: in
                    // stereo the indexes 0, 2, 4 are read and the second channel is passed over.
                    const auto *samples = reinterpret_cast<const float *>(pcm.constData());
                    for (int f = 0; f < frames; ++f)
                        m_samples.append(samples[f * channels]);
                });
    }
    QVector<float> take()
    {
        // The swap leaves the member empty, so each call returns only what came in since the last
        // one. Tests call it once without using the result to drop earlier audio.
        QVector<float> out;
        out.swap(m_samples);
        return out;
    }

private:
    QVector<float> m_samples;
};

QList<QMessageBox *> noticesWithText(const QString &part)
{
    QList<QMessageBox *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        // Boxes that were closed but not yet deleted remain top-level widgets, so visibility is
        // checked, otherwise an old notice would be counted.
        if (box && box->isVisible() && box->windowTitle() == QLatin1String("Connection failed")
            && box->text().contains(part))
            boxes.append(box);
    }
    return boxes;
}

void closeNotices()
{
    // Takes every message box, whatever its title. The widget list is returned by value, so
    // closing a box does not disturb the loop.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->close();
    }
}

} // namespace

// Stations on air: going live with its checks, the poll, song titles, the
// station events and the session jingles, against a real icecast2.
class TestMainWindowStations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void goLiveChecksReportTheirCodes_data();
    void goLiveChecksReportTheirCodes();
    void threeStationsGoLiveEachWithItsCodecAndListeners();
    void songTitleReachesEveryMountOnceAndOneProtocolRow();
    void shoutcastV1StationGoesLiveWithItsTitle();
    void connectionFailuresGiveTheirNotice_data();
    void connectionFailuresGiveTheirNotice();
    void killedServerIsReconnectedOrGivenUp_data();
    void killedServerIsReconnectedOrGivenUp();
    void linkStationWaitsForTheHello();
    void tableRebuildWaitsWhileOnAir();
    void chainRebuildKeepsStationsFed();
    void pollEdgesRunOnce();
    void pollCountsEnabledStationsAndKnownListeners();
    void jingleTransitions_data();
    void jingleTransitions();
    void jingleSafetyTimeout_data();
    void jingleSafetyTimeout();
    void introToneIsStreamedOnceAfterConnect();
    void introToneReachesTheListenerOnce();
    void jingleEndKeepsMutesTheMixerShows();
    void disconnectAllAsksUnlessTurnedOff();

private:
    // Start m_icecast before filling in records: icecastRecord() reads the server's port and
    // password at the moment it is called.
    MainWindow *makeWindow();
    // Stations with the given presets on mounts of the server; all enabled.
    void setStations(const QList<QPair<QString, QString>> &stationPresets);
    SettingsManager::ServerSettings icecastRecord(const QString &name, const QString &mount) const;
    // Also true when there are no stations, so it says something only after setStations().
    bool allConnected() const;
    QString toneFile(const QString &name, double seconds, int frequency);
    SettingsManager *store() { return SettingsManager::instance(); }

    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<IcecastServer> m_icecast;
};

void TestMainWindowStations::initTestCase()
{
    // The backends are members and handed over as pointers, set once before any window is made,
    // and they live as long as the test object.
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

void TestMainWindowStations::cleanup()
{
    // Failed connections leave notices open, and a notice left over would be counted by the next
    // row's noticesWithText().
    closeNotices();
    if (m_window) {
        // A failed check can leave stations on air, so each one is taken down directly, without
        // the outro that going offline in the usual way may play.
        for (Station *station : m_window->stations()->stations())
            m_window->stations()->stationDisconnected(station);
    }
    if (m_window && !m_window->isClosed()) {
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    // The window goes while the server and the directory are still there, so nothing it does when
    // closing finds them missing.
    m_window.reset();
    m_icecast.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // The timer is queued before exec(), which would otherwise not return. The real event loop
    // also carries out deletions asked for with deleteLater().
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

MainWindow *TestMainWindowStations::makeWindow()
{
    m_dir = std::make_unique<QTemporaryDir>();
    {
        // The file is written when this object goes out of scope, and that has to happen before
        // the window is made from the directory.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    store()->setDefaultSettings();
    // Follows setDefaultSettings(), which would overwrite it. Jingles, reconnection, title delay
    // and title decoration are all off, so a test sees only the feature it turns on.
    store()->streamSettings.playAudioAfterConnect = false;
    store()->streamSettings.playAudioBeforeDisconnect = false;
    store()->streamSettings.reconnectMode = int(ReconnectMode::Never);
    store()->songUpdateSettings.updateDelay = 0;
    store()->songUpdateSettings.songPrefix.clear();
    store()->songUpdateSettings.songSuffix.clear();
    return m_window.get();
}

SettingsManager::ServerSettings TestMainWindowStations::icecastRecord(const QString &name,
                                                                      const QString &mount) const
{
    SettingsManager::ServerSettings record;
    record.name = name;
    record.serverType = 1;
    record.address = "127.0.0.1";
    // Without a server the record gets port 1 and an empty password, enough for the tests whose
    // go-live is refused before a connection is tried.
    record.port = m_icecast ? m_icecast->port() : 1;
    record.user = "source";
    record.password = m_icecast ? m_icecast->sourcePassword() : QString();
    record.mountpoint = mount;
    record.icecastProtocol = 0;
    return record;
}

// Each pair is server name, then preset name, and the stations are named from "Station 1" up. Call
// it off air: on air the table postpones its rebuild, as tableRebuildWaitsWhileOnAir() shows.
// Station pointers taken earlier must not be used afterwards.
void TestMainWindowStations::setStations(const QList<QPair<QString, QString>> &stationPresets)
{
    auto &stations = store()->stationSettingsList;
    stations.clear();
    for (int i = 0; i < stationPresets.size(); ++i) {
        SettingsManager::StationSettings record;
        record.name = QStringLiteral("Station %1").arg(i + 1);
        record.serverName = stationPresets.at(i).first;
        record.encoderName = stationPresets.at(i).second;
        record.isEnabled = true;
        stations.append(record);
    }
    // The widgets are built from the store, so the list has to be complete by now; only then are
    // there stations to enable.
    m_window->stations()->table()->populateStreamerTable();
    for (Station *station : m_window->stations()->stations())
        station->setStationEnabled(true);
}

bool TestMainWindowStations::allConnected() const
{
    const auto &stations = m_window->stations()->stations();
    return std::all_of(stations.cbegin(), stations.cend(),
                       [](const Station *s) { return s->isConnected(); });
}

QString TestMainWindowStations::toneFile(const QString &name, double seconds, int frequency)
{
    const QString path = m_dir->filePath(name);
    // sox makes a stereo sine at 48 kHz and half volume. execute() blocks until the file is
    // complete; if sox fails or is missing, the caller gets an empty path.
    const int rc = QProcess::execute("sox", {"-n", "-r", "48000", "-c", "2", path, "synth",
                                             QString::number(seconds), "sine",
                                             QString::number(frequency), "vol", "0.5"});
    return rc == 0 ? path : QString();
}

void TestMainWindowStations::goLiveChecksReportTheirCodes_data()
{
    QTest::addColumn<QStringList>("servers");  // server names in the stations
    QTest::addColumn<QStringList>("presets");  // preset names in the stations
    QTest::addColumn<int>("serverRecords");    // 0: none, 1: "Ice", 2: also an RTMP "Video"
    QTest::addColumn<bool>("presetRecords");
    QTest::addColumn<QString>("code");

    QTest::newRow("duplicate server") << QStringList{"Ice", "Ice"} << QStringList{"MP3 Encoder (default)", "MP3 Encoder (default)"} << 1 << true << "SERVER Ice IS USED BY MULTIPLE STATIONS";
    // Two empty names count as the same server, and this check comes before the one for a missing
    // selection. The name is empty, hence the two blanks in the code; a single station without a
    // server gives the "no server selected" row instead.
    QTest::newRow("empty server names") << QStringList{"", ""} << QStringList{"MP3 Encoder (default)", "MP3 Encoder (default)"} << 1 << true << "SERVER  IS USED BY MULTIPLE STATIONS";
    QTest::newRow("no server") << QStringList{"Ice"} << QStringList{"MP3 Encoder (default)"} << 0 << true << "NO SERVER AVAILABLE";
    QTest::newRow("no preset") << QStringList{"Ice"} << QStringList{"MP3 Encoder (default)"} << 1 << false << "NO ENCODER AVAILABLE";
    QTest::newRow("no server selected") << QStringList{""} << QStringList{"MP3 Encoder (default)"} << 1 << true << "NO SERVER SELECTED FOR STATION Station 1";
    QTest::newRow("WAV") << QStringList{"Ice"} << QStringList{"WAV Encoder (default)"} << 1 << true << "STATION Station 1 HAS A WAV ENCODER, WHICH CANNOT STREAM";
    QTest::newRow("RTMP without AAC") << QStringList{"Video"} << QStringList{"MP3 Encoder (default)"} << 2 << true << "STATION Station 1 NEEDS AN AAC ENCODER FOR RTMP";
    QTest::newRow("missing preset") << QStringList{"Ice"} << QStringList{"Gone"} << 1 << true << "ENCODER SETUP FAILED FOR STATION Station 1";
    // The record is looked for only when the client is made, after the encoder, so a deleted
    // server passes the earlier checks and fails in setup.
    QTest::newRow("missing server record") << QStringList{"Deleted"} << QStringList{"MP3 Encoder (default)"} << 1 << true << "SERVER SETUP FAILED FOR STATION Station 1";
}

void TestMainWindowStations::goLiveChecksReportTheirCodes()
{
    QFETCH(QStringList, servers);
    QFETCH(QStringList, presets);
    QFETCH(int, serverRecords);
    QFETCH(bool, presetRecords);
    QFETCH(QString, code);
    makeWindow();
    store()->serverSettingsList.clear();
    if (serverRecords >= 1)
        store()->serverSettingsList.append(icecastRecord("Ice", "/a"));
    if (serverRecords >= 2) {
        auto video = icecastRecord("Video", "/v");
        video.serverType = 5;
        store()->serverSettingsList.append(video);
    }
    // Has to come after makeWindow(), which loads the default presets.
    if (!presetRecords)
        store()->encoderSettingsList.clear();
    QList<QPair<QString, QString>> stations;
    // The two lists are paired by index, so every row must give as many presets as servers.
    for (int i = 0; i < servers.size(); ++i)
        stations.append({servers.at(i), presets.at(i)});
    setStations(stations);
    {
        const ActionErrorReporter::Scope unattended(m_window->actionErrorReporter());
        // The slot is called directly and runs whether or not the button is enabled at that
        // moment.
        m_window->on_goLiveButton_clicked();
        // Compares the whole list: the first failing check has to be the only one reported. It is
        // read while the unattended scope is still open.
        QCOMPARE(m_window->actionErrorReporter()->errors(), QStringList{code});
    }
    // A refused start must not leave a station behind in the connecting state.
    for (Station *station : m_window->stations()->stations())
        QCOMPARE(station->stationState(), StationState::Offline);
}

void TestMainWindowStations::threeStationsGoLiveEachWithItsCodecAndListeners()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    // Once a second, so that the listener counts below arrive within their waiting time.
    store()->streamSettings.updateListenerCountInterval = 1;
    store()->serverSettingsList = {icecastRecord("Ice MP3", "/live.mp3"),
                                   icecastRecord("Ice Vorbis", "/live.ogg"),
                                   icecastRecord("Ice Opus", "/live.opus"),
                                   icecastRecord("Ice Broken", "/broken")};
    setStations({{"Ice MP3", "MP3 Encoder (default)"},
                 {"Ice Vorbis", "Vorbis Encoder (default)"},
                 {"Ice Opus", "Opus Encoder (default)"},
                 {"Ice Broken", "Missing preset"}});
    {
        // The failing station is reported and leaves the others going.
        const ActionErrorReporter::Scope unattended(m_window->actionErrorReporter());
        m_window->on_goLiveButton_clicked();
        QCOMPARE(m_window->actionErrorReporter()->errors(),
                 QStringList{"ENCODER SETUP FAILED FOR STATION Station 4"});
    }
    // A copy of the list, whose pointers stay valid because the table is not rebuilt in this test.
    const auto stations = m_window->stations()->stations();
    QTRY_VERIFY_WITH_TIMEOUT(stations.at(0)->isConnected() && stations.at(1)->isConnected()
                                 && stations.at(2)->isConnected(),
                             15000);
    QCOMPARE(stations.at(3)->stationState(), StationState::Offline);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isConnectingOrConnected(), 2000);

    const QList<QPair<QString, QString>> codecs = {
        {"/live.mp3", "mp3"}, {"/live.ogg", "vorbis"}, {"/live.opus", "opus"}};
    for (const auto &mount : codecs) {
        QVERIFY(m_icecast->waitForMount(mount.first));
        // Drops the leading slash so the file lands in the test's directory. The ending stays, and
        // ffmpeg picks the container from it.
        const QString capture = m_dir->filePath(mount.first.mid(1));
        // The stations need the event loop while the listener records.
        QProcess listener;
        // Records one second and copies the stream without encoding it again, so the probe sees
        // the codec the station sent.
        listener.start("ffmpeg", {"-v", "error", "-y", "-i", m_icecast->listenUrl(mount.first), "-t", "1",
                                  "-c", "copy", capture});
        QVERIFY(QTest::qWaitFor([&listener] { return listener.state() == QProcess::NotRunning; }, 20000));
        QVERIFY2(listener.exitCode() == 0, listener.readAllStandardError().constData());
        QCOMPARE(MediaProbe::probe(capture).codec, mount.second);
    }

    // QProcess can't be copied or moved, so the vector holds pointers to the three listeners.
    std::vector<std::unique_ptr<QProcess>> listeners;
    for (int i = 0; i < 3; ++i) {
        auto listener = std::make_unique<QProcess>();
        listener->start("ffmpeg", {"-v", "quiet", "-i", m_icecast->listenUrl("/live.mp3"), "-f", "null", "-"});
        QVERIFY(listener->waitForStarted());
        listeners.push_back(std::move(listener));
    }
    // The server has to know the three listeners first; the station learns the number only at its
    // next request, and the window's label follows after that.
    QVERIFY(m_icecast->waitForListeners("/live.mp3", 3));
    QTRY_COMPARE_WITH_TIMEOUT(stations.at(0)->listenerCount(), 3, 5000);
    QLabel *total = m_window->playerWindow()->stationStatusWidget()->listenersLabel();
    // The other two mounts have no listener left, so the total over all stations is also 3.
    QTRY_VERIFY_WITH_TIMEOUT(total->text().contains(QLatin1String("3")), 3000);
    for (auto &listener : listeners) {
        listener->kill();
        listener->waitForFinished();
    }
}

void TestMainWindowStations::songTitleReachesEveryMountOnceAndOneProtocolRow()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    // Replaces the blank prefix and suffix from makeWindow(). "Artist - Title" must go out as
    // "Now: Artist - Title (live)", one second after it was set.
    store()->songUpdateSettings.songPrefix = "Now: ";
    store()->songUpdateSettings.songSuffix = " (live)";
    store()->songUpdateSettings.updateDelay = 1;
    SongProtocolWriter *protocol = m_window->songTitles()->songProtocolWriter();
    protocol->setEnabled(true);
    // The folder is given with its closing slash; the file is read back further down as songs.csv
    // in the same directory.
    protocol->setFolder(m_dir->path() + "/");
    protocol->setFileName("songs.csv");
    store()->serverSettingsList = {icecastRecord("A", "/a.mp3"), icecastRecord("B", "/b.ogg"),
                                   icecastRecord("C", "/c.opus")};
    setStations({{"A", "MP3 Encoder (default)"},
                 {"B", "Vorbis Encoder (default)"},
                 {"C", "Opus Encoder (default)"}});
    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(allConnected(), 15000);
    for (const char *mount : {"/a.mp3", "/b.ogg", "/c.opus"})
        QVERIFY(m_icecast->waitForMount(mount));

    QProcess opusCapture;
    // The raw bytes: a remuxer would drop the tags of a chained stream.
    opusCapture.start("curl", {"-s", "-o", m_dir->filePath("c.capture"), m_icecast->listenUrl("/c.opus")});
    QVERIFY(opusCapture.waitForStarted());
    // waitForStarted() only tells that curl is running. The pause gives it time to join the stream
    // before the title changes, since the title is searched for in its capture.
    QTest::qWait(500);
    QElapsedTimer clock;
    // Started before the title is set, so the time measured can only be longer than the real
    // delay, not shorter.
    clock.start();
    m_window->songTitles()->updateSong("Artist - Title");
    QCOMPARE(m_window->findChild<QLineEdit *>("currentSongLineEdit")->text(),
             QString("Now: Artist - Title (live)"));
    // The server lists in-band Opus titles nowhere: that mount is checked
    // through a listener's capture.
    for (const char *mount : {"/a.mp3", "/b.ogg"}) {
        // The mount is added to both sides only so that a failure message shows which of the two
        // mounts it was.
        QTRY_COMPARE_WITH_TIMEOUT(m_icecast->sourceStatus(mount).value("title").toString()
                                      + QLatin1String(mount),
                                  QString("Now: Artist - Title (live)") + QLatin1String(mount), 10000);
    }
    // The Opus title travels in the stream's tags only.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
                                        // Opened and read in full at every try, because curl is
                                        // still writing to the file.
                                        QFile f(m_dir->filePath("c.capture"));
                                        return f.open(QIODevice::ReadOnly)
                                            && f.readAll().contains("Now: Artist - Title (live)");
                                    }(),
                             10000);
    opusCapture.kill();
    opusCapture.waitForFinished();
    // Not before the delay.
    QVERIFY(clock.elapsed() >= 1000);
    // The same title once more must not add a second row to the protocol, which the row count
    // below confirms.
    m_window->songTitles()->updateSong("Artist - Title");
    QFile file(m_dir->filePath("songs.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the empty piece after the last line break, which would otherwise
    // count as a row.
    const QStringList rows = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 2); // header and one row
    QVERIFY(rows.last().contains("Artist - Title"));
}

void TestMainWindowStations::shoutcastV1StationGoesLiveWithItsTitle()
{
    m_icecast = std::make_unique<IcecastServer>();
    // Set before the start, so the server knows from the beginning on which mount a SHOUTcast
    // source is to appear.
    m_icecast->setShoutcastMount("/sc.mp3");
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    // Built by hand without a user or mount: this server type needs only the password here, and
    // the mount is fixed on the server's side.
    SettingsManager::ServerSettings record;
    record.name = "SC1";
    record.serverType = 2;
    record.address = "127.0.0.1";
    record.port = m_icecast->port();
    record.password = m_icecast->sourcePassword();
    store()->serverSettingsList = {record};
    setStations({{"SC1", "MP3 Encoder (default)"}});
    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->stations()->stations().first()->isConnected(), 10000);
    // The station being connected does not yet mean the mount is listed, and the title is set only
    // once it is.
    QTRY_VERIFY_WITH_TIMEOUT(!m_icecast->sourceStatus("/sc.mp3").isEmpty(), 10000);
    m_window->songTitles()->updateSong("New Record");
    QTRY_COMPARE_WITH_TIMEOUT(m_icecast->sourceStatus("/sc.mp3").value("title").toString(),
                              QString("New Record"), 10000);
}

void TestMainWindowStations::connectionFailuresGiveTheirNotice_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong password") << "password" << "Reason:\nWrong password or username supplied.";
    QTest::newRow("mount in use") << "mount" << "Mount point is already in use.";
    QTest::newRow("closed port") << "port" << "Please check the server address and port settings.";
}

void TestMainWindowStations::connectionFailuresGiveTheirNotice()
{
    QFETCH(QString, failure);
    QFETCH(QString, text);
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    auto record = icecastRecord("Ice", "/busy.mp3");
    if (failure == "password")
        record.password = "wrong";
    if (failure == "mount")
        QVERIFY(m_icecast->startSineSource("/busy.mp3", {"-c:a", "libmp3lame", "-f", "mp3"}, "audio/mpeg") >= 0);
    if (failure == "port") {
        // Listening without a port number makes the system choose a free one. The server object is
        // gone at the end of the block, which leaves a port number nobody listens on.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        record.port = probe.serverPort();
    }
    store()->serverSettingsList = {record};
    setStations({{"Ice", "MP3 Encoder (default)"}});
    Station *station = m_window->stations()->stations().first();
    // Nothing closes the notice between the two attempts, so the second failure meets the first
    // one's box still open, and the count has to stay at 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_window->on_goLiveButton_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(station->stationState(), StationState::Offline, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(noticesWithText(text).size(), 1, 5000);
    }
    // The second failure raised the open notice instead of adding one.
    QTest::qWait(100);
    QCOMPARE(noticesWithText(text).size(), 1);
    // The user's words: which station, with a warning; the method names stay in the log.
    QMessageBox *notice = noticesWithText(text).first();
    QVERIFY2(notice->icon() != QMessageBox::Information, qPrintable(notice->text()));
    // The station's name may stand only in this heading; the "[name]" form is ruled out two checks
    // below.
    QVERIFY2(notice->text().startsWith("Station: " + station->name() + "\n\n"), qPrintable(notice->text()));
    QVERIFY2(!notice->text().contains("::"), qPrintable(notice->text()));
    QVERIFY2(!notice->text().contains("[" + station->name() + "]"), qPrintable(notice->text()));
}

void TestMainWindowStations::killedServerIsReconnectedOrGivenUp_data()
{
    QTest::addColumn<bool>("reconnect");
    QTest::newRow("reconnect on") << true;
    QTest::newRow("reconnect off") << false;
}

void TestMainWindowStations::killedServerIsReconnectedOrGivenUp()
{
    QFETCH(bool, reconnect);
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    store()->streamSettings.reconnectMode = int(reconnect ? ReconnectMode::Always : ReconnectMode::Never);
    store()->streamSettings.reconnectDelay = 1.0;
    store()->notificationSettings.openURLWhenDisconnected = true;
    // Nothing is expected to answer at this address; the test only looks for the message that the
    // notification was made.
    store()->notificationSettings.disconnectedURL = "http://127.0.0.1:1/gone";
    store()->serverSettingsList = {icecastRecord("Ice", "/k.mp3")};
    setStations({{"Ice", "MP3 Encoder (default)"}});
    Station *station = m_window->stations()->stations().first();
    // Set while still off air, so the title has to be sent on connecting, and again on
    // reconnecting, without another updateSong().
    m_window->songTitles()->updateSong("Before The Crash");
    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(station->isConnected(), 10000);
    QVERIFY(m_icecast->waitForMount("/k.mp3"));

    // Capturing starts once the station is on air, so an earlier message can't satisfy the check
    // for the notification.
    MessageCapture messages;
    m_icecast->killServer();
    if (!reconnect) {
        QTRY_COMPARE_WITH_TIMEOUT(station->stationState(), StationState::Offline, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(messages.countContaining("URL notification:") >= 1, 3000);
        return;
    }
    // The server is started again only after the station has noticed the loss; otherwise the
    // connected check below could pass on the old state.
    QTRY_COMPARE_WITH_TIMEOUT(station->stationState(), StationState::Connecting, 10000);
    QVERIFY(m_icecast->restart());
    QTRY_VERIFY_WITH_TIMEOUT(station->isConnected(), 15000);
    // The new server process has no memory of the title, so finding it there proves that the
    // station sent it again.
    QTRY_COMPARE_WITH_TIMEOUT(m_icecast->sourceStatus("/k.mp3").value("title").toString(),
                              QString("Before The Crash"), 10000);
}

void TestMainWindowStations::linkStationWaitsForTheHello()
{
    makeWindow();
    OrvixSourceServer receiver;
    receiver.setPollInterval(10);
    const quint16 port = SrtTools::freeUdpPort();
    QVERIFY(receiver.start(port, "link-pass"));
    SettingsManager::ServerSettings record;
    record.name = "Link";
    record.serverType = 4;
    record.address = "127.0.0.1";
    record.port = port;
    record.password = "link-pass";
    store()->serverSettingsList = {record};
    setStations({{"Link", "MP3 Encoder (default)"}});
    Station *station = m_window->stations()->stations().first();
    // Attached before going live, so the acceptance can't be missed and is counted exactly.
    QSignalSpy accepted(&receiver, &OrvixSourceServer::clientConnectedSignal);
    m_window->on_goLiveButton_clicked();
    // Checked right after the click with no event loop in between: going live starts as
    // connecting, and the station may count as connected only once the receiver has accepted its
    // hello.
    QCOMPARE(station->stationState(), StationState::Connecting);
    QTRY_VERIFY_WITH_TIMEOUT(station->isConnected(), 10000);
    QCOMPARE(accepted.size(), 1);
    m_window->stations()->stationDisconnected(station);
    QCOMPARE(station->stationState(), StationState::Offline);

    // Only the record in the store changes. The next go-live makes a new client from it, so the
    // table need not be rebuilt for the wrong password to take effect.
    store()->serverSettingsList.first().password = "wrong";
    m_window->on_goLiveButton_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(station->stationState(), StationState::Offline, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(noticesWithText("ORVIX Link server rejected the connection:").size(), 1, 5000);
    QCOMPARE(noticesWithText("ORVIX Link server rejected the connection:").first()->icon(),
             QMessageBox::Critical);
}

void TestMainWindowStations::tableRebuildWaitsWhileOnAir()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    store()->serverSettingsList = {icecastRecord("Ice", "/t.mp3")};
    setStations({{"Ice", "MP3 Encoder (default)"}});
    // QPointer turns null when its object is destroyed, which is how the test tells that the old
    // station and its thread are gone.
    QPointer<Station> station = m_window->stations()->stations().first();
    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(station->isConnected(), 10000);
    QPointer<QThread> thread = station->encoderThread;

    store()->stationSettingsList.first().name = "Renamed";
    m_window->stations()->table()->populateStreamerTable();
    // The name in the store has changed, but the rebuild is only noted: carrying it out now would
    // destroy a station that is streaming.
    QVERIFY(m_window->stations()->table()->isStreamerTableRebuildPending());
    QCoreApplication::processEvents();
    QVERIFY(station);
    QVERIFY(station->isConnected());

    m_window->on_goOfflineButton_clicked();
    QCOMPARE(station->stationState(), StationState::Offline);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->stations()->table()->isStreamerTableRebuildPending(), 2000);
    // Once off air the rebuild replaces the widget. The thread is checked without a further wait,
    // so it must not outlive its station.
    QTRY_VERIFY(!station);
    QVERIFY(!thread);
    QCOMPARE(m_window->stations()->stations().first()->name(), QString("Renamed"));
}

void TestMainWindowStations::chainRebuildKeepsStationsFed()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    store()->serverSettingsList = {icecastRecord("Ice", "/r.mp3")};
    setStations({{"Ice", "MP3 Encoder (default)"}});
    Station *station = m_window->stations()->stations().first();
    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(station->isConnected(), 10000);
    QTest::qWait(500);
    for (int round = 0; round < 3; ++round) {
        bool rebuilt = false;
        // The callback writes to a local variable by reference and is checked on the next line, so
        // the slot has to call it before it returns.
        m_window->setupAudioProcessingChainSlot(store()->audioSettings, [&rebuilt](bool ok) { rebuilt = ok; });
        QVERIFY(rebuilt);
        // The new streaming sink feeds the station's encoder at once.
        const int before = station->streamedKBytes();
        // At the 128 kbit/s of the default MP3 preset about 16 KB flow per second, so 4 KB are due
        // after roughly a quarter of a second. Staying below that for a whole second means the
        // encoder was cut off from the new sink.
        QTRY_VERIFY_WITH_TIMEOUT(station->streamedKBytes() >= before + 4, 1000);
    }
    // The three rebuilds must not have cost the connection either; fresh bytes in the counter
    // alone would not show a reconnect.
    QVERIFY(station->isConnected());
    QVERIFY(!m_icecast->sourceStatus("/r.mp3").isEmpty());
}

void TestMainWindowStations::pollEdgesRunOnce()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    const QString songFile = m_dir->filePath("song.txt");
    {
        // Closed at the end of the block, so the line is on disk before the song service reads it.
        QFile file(songFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("From The File\n");
    }
    store()->songUpdateSettings.updateFromTextFile = true;
    store()->songUpdateSettings.textFilePath = songFile;
    // The settings were changed after the window was made, so the service has to be told to take
    // them over.
    m_window->songTitles()->updateSongUpdateSettings();
    store()->serverSettingsList = {icecastRecord("Ice", "/p.mp3")};
    setStations({{"Ice", "MP3 Encoder (default)"}});
    MessageCapture messages;
    QVERIFY(!m_window->findChild<QPushButton *>("updateSongButton")->isEnabled());
    m_window->on_goLiveButton_clicked();
    // The state is waited for, not compared at once, because it follows the poll. The song button
    // has to change along with it.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isConnectingOrConnected(), 3000);
    QVERIFY(m_window->findChild<QPushButton *>("updateSongButton")->isEnabled());
    // The file source started on the edge and delivered its title.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_window->songTitles()->plainSong(),
        QString("From The File"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(m_window->stations()->stations().first()->isConnected(), 10000);
    // Gives the poll further rounds on air; afterwards the buttons must still show the connected
    // state.
    QTest::qWait(1100);
    QVERIFY(!m_window->findChild<QPushButton *>("goLiveButton")->isEnabled());
    QVERIFY(m_window->findChild<QPushButton *>("goOfflineButton")->isEnabled());

    m_window->on_goOfflineButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isConnectingOrConnected(), 2000);
    QVERIFY(!m_window->findChild<QPushButton *>("updateSongButton")->isEnabled());
    QVERIFY(m_window->findChild<QPushButton *>("goLiveButton")->isEnabled());
    QVERIFY(!m_window->findChild<QPushButton *>("goOfflineButton")->isEnabled());
}

void TestMainWindowStations::pollCountsEnabledStationsAndKnownListeners()
{
    makeWindow();
    setStations({{"A", "MP3 Encoder (default)"}, {"B", "MP3 Encoder (default)"}, {"C", "MP3 Encoder (default)"}});
    const auto panels = m_window->stations()->stations();
    panels.at(2)->setStationEnabled(false);
    // The states are set by hand with no server behind them, so the poll can be tested on exact
    // numbers.
    panels.at(0)->setStationState(StationState::Connected);
    panels.at(1)->setStationState(StationState::Connected);
    // -1 stands for an unknown count and must be left out: the total is 12, where adding it in
    // would give 11.
    panels.at(0)->setListenerCount(-1);
    panels.at(1)->setListenerCount(12);
    StationStatusWidget *status = m_window->playerWindow()->stationStatusWidget();
    auto *goLive = m_window->findChild<QPushButton *>("goLiveButton");
    // The disabled station counts for nothing.
    QTRY_COMPARE_WITH_TIMEOUT(status->listenersLabel()->text(), QString("Listeners: 12"), 2000);
    QCOMPARE(status->statusLabel()->text(), QString("Stations: 2 / 2"));
    // Every enabled station is connected, so there is nothing left to start. Enabling the third
    // one below makes the button usable again.
    QVERIFY(!goLive->isEnabled());
    panels.at(1)->setListenerCount(-1);
    // With no known count at all the label says so, because 0 would claim that nobody is
    // listening.
    QTRY_COMPARE_WITH_TIMEOUT(status->listenersLabel()->text(), QString("Listeners: N/A"), 2000);
    panels.at(2)->setStationEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(goLive->isEnabled(), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(status->statusLabel()->text(), QString("Stations: 2 / 3"), 2000);
    for (Station *panel : panels)
        panel->setStationState(StationState::Offline);
}

void TestMainWindowStations::jingleTransitions_data()
{
    QTest::addColumn<int>("stations");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    // Steps: L live all, l1 live station 1 alone, O offline all, o1 offline
    // station 1, E end the jingle, X remove the outro file, F make station 3
    // fail, S disconnect-all shortcut. After each step the jingle kind and
    // the active station count are noted as kind/active.
    QTest::newRow("one station") << 1 << "l1 E O E" << "1/1 0/1 2/1 0/0";
    // F gives no entry, so four results follow from five steps. Kind 0 is none, 1 the intro and 2
    // the outro: two stations connect with the intro, and both stay active through the outro until
    // it ends.
    QTest::newRow("three, one failing") << 3 << "F L E O E" << "1/2 0/2 2/2 0/0";
    // Taking one station off while others remain plays no outro, so the count falls from 3 to 2
    // with kind 0. Only the last ones leaving bring the outro.
    QTest::newRow("some going off") << 3 << "L E o1 O E" << "1/3 0/3 0/2 2/2 0/0";
    // The outro takes the place of the running intro at once, and the station stays active until
    // the outro has ended.
    QTest::newRow("offline during intro") << 1 << "l1 O E" << "1/1 2/1 0/0";
    // With the file gone there is nothing to wait for: going offline drops straight to 0/0.
    QTest::newRow("outro file missing") << 1 << "l1 E X O" << "1/1 0/1 0/1 0/0";
    QTest::newRow("shortcut during outro") << 1 << "l1 E O S E" << "1/1 0/1 2/1 2/1 0/0";
    // The intro belongs to the first connection of a session, so two more stations joining bring
    // 0/3 and not 1/3.
    QTest::newRow("second station later gets no intro") << 3 << "l1 E L" << "1/1 0/1 0/3";
}

void TestMainWindowStations::jingleTransitions()
{
    QFETCH(int, stations);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    auto &stream = store()->streamSettings;
    stream.playAudioAfterConnect = true;
    // Both tones last 30 seconds, so that in the script a jingle ends when an E step says so and
    // not because its file ran out.
    stream.connectAudioPath = toneFile("intro.wav", 30, 1000);
    stream.playAudioBeforeDisconnect = true;
    stream.disconnectAudioPath = toneFile("outro.wav", 30, 2000);
    // The shortcut step would otherwise be able to open a question, and nobody here would answer
    // it.
    stream.confirmDisconnectAll = false;
    QList<QPair<QString, QString>> list;
    store()->serverSettingsList.clear();
    for (int i = 0; i < stations; ++i) {
        const QString name = QStringLiteral("S%1").arg(i + 1);
        store()->serverSettingsList.append(icecastRecord(name, QStringLiteral("/j%1.mp3").arg(i + 1)));
        list.append({name, "MP3 Encoder (default)"});
    }
    setStations(list);
    const auto panels = m_window->stations()->stations();
    const auto activeCount = [&panels] {
        return int(std::count_if(panels.cbegin(), panels.cend(), [](const Station *s) { return s->isActive(); }));
    };
    // Settled means that no station is still connecting; a station that failed counts as settled
    // too.
    const auto settled = [&panels] {
        return std::none_of(panels.cbegin(), panels.cend(), [](const Station *s) {
            return s->stationState() == StationState::Connecting;
        });
    };
    QStringList seen;
    for (const QString &step : script.split(' ')) {
        if (step == "F") {
            // Must come before the step that goes live, since the record is read then. It needs
            // three stations in the row, and by skipping the rest of the loop it notes nothing.
            store()->serverSettingsList[2].port = 1;
            continue;
        }
        if (step == "X") {
            QFile::remove(stream.disconnectAudioPath);
        } else if (step == "L") {
            const ActionErrorReporter::Scope unattended(m_window->actionErrorReporter());
            m_window->on_goLiveButton_clicked();
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
            QTest::qWait(50);
        } else if (step == "l1") {
            // Starts the first station alone, whereas the go-live button takes every enabled one.
            m_window->stations()->startConnectingStreamerWidget(panels.first());
            QTRY_VERIFY_WITH_TIMEOUT(settled(), 10000);
        } else if (step == "O") {
            m_window->on_goOfflineButton_clicked();
        } else if (step == "o1") {
            m_window->stations()->disconnectStreamerWidgets({panels.first()});
        } else if (step == "S") {
            QTest::qWait(600); // the poll keeps go-offline disabled during the outro
            m_window->stations()->disconnectAllViaShortcut();
        } else if (step == "E") {
            // Calls the end handler directly, as if the jingle had played out.
            m_window->stations()->jingles()->sessionJingleFinished();
        }
        // Read right after the step: whatever a step changes without a wait of its own has to be
        // done by the time the call returns.
        seen.append(QStringLiteral("%1/%2").arg(int(m_window->stations()->jingles()->sessionJingleKind())).arg(activeCount()));
    }
    QCOMPARE(seen.join(' '), expected);
    closeNotices();
}

void TestMainWindowStations::jingleSafetyTimeout_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("timeout");
    // The time allowed is the length plus 2000 ms, at most 120000. Half a millisecond gives 2000,
    // 5 s gives 7000 and 115 s gives 117000; 600 s would give 602000 and is cut to the cap.
    QTest::newRow("half a millisecond") << 0.0005 << 2000;
    QTest::newRow("five seconds") << 5.0 << 7000;
    QTest::newRow("just under the cap") << 115.0 << 117000;
    QTest::newRow("ten minutes") << 600.0 << 120000;
}

void TestMainWindowStations::jingleSafetyTimeout()
{
    QFETCH(double, seconds);
    QFETCH(int, timeout);
    makeWindow();
    const QString path = m_dir->filePath("jingle.wav");
    // Low rate, one channel: only the length matters here, and the longest file runs for ten
    // minutes.
    QCOMPARE(QProcess::execute("sox", {"-n", "-r", "8000", "-c", "1", path, "synth",
                                       QString::number(seconds), "sine", "440"}),
             0);
    QVERIFY(m_window->stations()->jingles()->playSessionJingle(path, SessionJingleKind::Outro));
    QCOMPARE(m_window->stations()->jingles()->sessionJingleTimeout(), timeout);
    // Stopping has to clear both the timeout and the kind, otherwise a late timeout could end a
    // jingle that is no longer playing.
    m_window->stations()->jingles()->stopSessionJingle();
    QCOMPARE(m_window->stations()->jingles()->sessionJingleTimeout(), 0);
    QCOMPARE(m_window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::None);
}

void TestMainWindowStations::introToneIsStreamedOnceAfterConnect()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    auto &stream = store()->streamSettings;
    stream.playAudioAfterConnect = true;
    stream.connectAudioPath = toneFile("intro.wav", 1.0, 1000);
    store()->serverSettingsList = {icecastRecord("Ice", "/i.mp3")};
    setStations({{"Ice", "MP3 Encoder (default)"}});
    // Listens on the sink of the present chain. A rebuild would replace that sink, so the test
    // must not cause one while the tap is in use.
    SinkTap tap(m_window->audioChainNodes().streamingSignalSink);
    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->stations()->stations().first()->isConnected(), 10000);
    QCOMPARE(m_window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::Intro);
    QCOMPARE(m_window->stations()->stations().first()->sessionJingle(), SessionJingleKind::Intro);
    // Drops what was collected before the connection, so the tone's share is not thinned out by
    // earlier blocks.
    tap.take();
    QTRY_COMPARE_WITH_TIMEOUT(m_window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::None, 5000);
    // With no input device the chain makes no block once the intro ends, so
    // its last span waits for the watchdog's noise to complete it.
    QTest::qWait(int(APWatchdogNode::kTimeoutMs + 3000 * AudioChainService::kBusListenerSeconds));
    // The share is of the tone's own stretch, not of the noise after it.
    QVector<float> during = tap.take();
    // Removes the noise from the end, sample by sample, down to the first one louder than the
    // noise can be. The test for empty comes first because back() needs an element.
    while (!during.isEmpty() && std::abs(during.back()) <= APWatchdogNode::kNoiseAmplitude)
        during.removeLast();
    QVERIFY2(toneShare(during, 1000, 48000) > 0.5, qPrintable(QString::number(toneShare(during, 1000, 48000))));
    // A second connect in the same session plays no intro.
    m_window->stations()->stationDisconnected(m_window->stations()->stations().first());
    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->stations()->stations().first()->isConnected(), 10000);
    QTest::qWait(300);
    QCOMPARE(m_window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::None);
    // The tap was emptied before the reconnect, so this covers only the second connection; under a
    // tenth at 1 kHz means that the tone was not played again.
    QVERIFY(toneShare(tap.take(), 1000, 48000) < 0.1);

    // The outro plays while the station is still on air, then it leaves.
    stream.playAudioBeforeDisconnect = true;
    // 2000 Hz instead of 1000, so the outro can't be mistaken for the intro. The reference points
    // into the store, so the new settings apply to the next jingle.
    stream.disconnectAudioPath = toneFile("outro.wav", 1.0, 2000);
    Station *station = m_window->stations()->stations().first();
    m_window->on_goOfflineButton_clicked();
    QCOMPARE(m_window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::Outro);
    QCOMPARE(station->sessionJingle(), SessionJingleKind::Outro);
    QVERIFY(station->isConnected());
    // Nothing is called to end the jingle here: the one-second file runs out, and that alone has
    // to take the station off air.
    QTRY_COMPARE_WITH_TIMEOUT(station->stationState(), StationState::Offline, 5000);
    const QVector<float> outro = tap.take();
    QVERIFY2(toneShare(outro, 2000, 48000) > 0.5, qPrintable(QString::number(toneShare(outro, 2000, 48000))));
}

void TestMainWindowStations::introToneReachesTheListenerOnce()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    auto &stream = store()->streamSettings;
    stream.playAudioAfterConnect = true;
    stream.connectAudioPath = toneFile("intro.wav", 3.0, 1000);
    store()->serverSettingsList = {icecastRecord("Ice", "/l.mp3")};
    setStations({{"Ice", "MP3 Encoder (default)"}});
    m_window->on_goLiveButton_clicked();
    // A listener can only join once the mount is listed. The intro is already playing by then,
    // hence its three seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!m_icecast->sourceStatus("/l.mp3").isEmpty(), 10000);
    const QString capture = m_dir->filePath("listener.mp3");
    QProcess listener;
    listener.start("curl", {"-s", "-o", capture, m_icecast->listenUrl("/l.mp3")});
    QVERIFY(listener.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(m_window->stations()->jingles()->sessionJingleKind(), SessionJingleKind::None, 10000);
    // The jingle's end in the window comes ahead of its end at the listener, so recording goes on
    // a little longer to catch the last of the tone.
    QTest::qWait(1500);
    listener.kill();
    listener.waitForFinished();

    QProcess decode;
    // Decodes the capture to mono 32-bit floats at 48 kHz on standard output, the form toneShare()
    // takes.
    decode.start("ffmpeg", {"-v", "error", "-i", capture, "-f", "f32le", "-ac", "1", "-ar", "48000", "-"});
    QByteArray pcm;
    QVERIFY(QTest::qWaitFor([&] {
        pcm += decode.readAllStandardOutput();
        return decode.state() == QProcess::NotRunning;
    }, 20000));
    // The process may have written more between the last read and its end, so the rest is fetched
    // here.
    pcm += decode.readAllStandardOutput();
    const auto *samples = reinterpret_cast<const float *>(pcm.constData());
    const qsizetype count = pcm.size() / qsizetype(sizeof(float));
    // 100 ms windows: the tone is one unbroken run, not two.
    QString pattern;
    // 4800 samples are 100 ms at 48 kHz. An incomplete window at the end is left out.
    for (qsizetype start = 0; start + 4800 <= count; start += 4800) {
        const QVector<float> window(samples + start, samples + start + 4800);
        pattern += toneShare(window, 1000, 48000) > 0.5 ? QLatin1Char('T') : QLatin1Char('.');
    }
    int runs = 0;
    // Counts the places where a run of T begins: "..TTT.." gives 1 and "TT.TT" gives 2, as when a
    // tone is broken off or played again.
    for (qsizetype i = 0; i < pattern.size(); ++i)
        runs += pattern.at(i) == QLatin1Char('T') && (i == 0 || pattern.at(i - 1) != QLatin1Char('T'));
    // The 3 s tone arrives as one run; how much of it the late listener hears
    // depends on the machine (sanitiser builds are slow), at least half a second.
    QVERIFY2(runs == 1 && pattern.count(QLatin1Char('T')) >= 5, qPrintable(pattern));
}

void TestMainWindowStations::jingleEndKeepsMutesTheMixerShows()
{
    makeWindow();
    MixerWindow *mixer = m_window->mixerWindow();
    // Returns a pair: first is the gain node to mute and second the button that shows it. "MASTER"
    // has no first and "input1" has no second, so callers must expect either to be null.
    const auto link = m_window->audioChain()->monitorRouting()->muteTargetForChannel("ORVIX-LINK");
    QVERIFY(link.first && link.second);
    QCOMPARE(m_window->audioChain()->monitorRouting()->muteTargetForChannel("MASTER").first, nullptr);
    QCOMPARE(m_window->audioChain()->monitorRouting()->muteTargetForChannel("input1").second, nullptr);
    QVERIFY(!link.first->isMuted());
    const auto &chain = m_window->audioChainNodes();

    // Everything but the jingle's own gain goes silent, without a button being pressed; the state
    // before is checked above, so the change is known to come from this call.
    m_window->audioChain()->monitorRouting()->setOtherAudioMutedForJingle(true);
    QVERIFY(link.first->isMuted());
    QVERIFY(chain.deckACrossfadeGain->isMuted());
    QVERIFY(chain.soundboardOnAirGain->isMuted());
    QVERIFY(!chain.jingleGain->isMuted());
    // The user mutes the link while the jingle plays: it stays muted after.
    mixer->getOrvixLinkMuteButton()->click();
    QVERIFY(link.second->isChecked());
    m_window->audioChain()->monitorRouting()->setOtherAudioMutedForJingle(false);
    QVERIFY(link.first->isMuted());
    // The deck and soundboard were muted only for the jingle, so they open again, while the link
    // follows its button, which the user has pressed.
    QVERIFY(!chain.deckACrossfadeGain->isMuted());
    QVERIFY(!chain.soundboardOnAirGain->isMuted());

    // Unmuted during the jingle: open after it.
    m_window->audioChain()->monitorRouting()->setOtherAudioMutedForJingle(true);
    mixer->getOrvixLinkMuteButton()->click();
    // Releasing the button takes effect only after the jingle: until then the link has to stay
    // silent.
    QVERIFY(link.first->isMuted());
    m_window->audioChain()->monitorRouting()->setOtherAudioMutedForJingle(false);
    QVERIFY(!link.first->isMuted());
}

void TestMainWindowStations::disconnectAllAsksUnlessTurnedOff()
{
    makeWindow();
    bool ask = false;
    // With ask false the answer is yes at once and no box opens. The flag is passed by reference,
    // so the calls below can change it.
    QVERIFY(m_window->askConfirmation("Disconnect All", "Sure?", "Disconnect All", ask));
    ask = true;
    // askConfirmation() does not return until its box is answered, so the answer is queued
    // beforehand and runs in the box's own event loop.
    QTimer::singleShot(0, this, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->checkBox()->setChecked(true);
        for (QAbstractButton *button : box->buttons()) {
            // The button is found by its text, which is the third argument of the call.
            if (button->text() == QLatin1String("Disconnect All"))
                button->click();
        }
    });
    QVERIFY(m_window->askConfirmation("Disconnect All", "Sure?", "Disconnect All", ask));
    // Ticking the checkbox and agreeing turns the question off for the future.
    QVERIFY(!ask);
    ask = true;
    QTimer::singleShot(0, this, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->checkBox()->setChecked(true);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QLatin1String("No"))
                button->click();
        }
    });
    QVERIFY(!m_window->askConfirmation("Disconnect All", "Sure?", "Disconnect All", ask));
    // The box was ticked here too, but after a "No" the question must stay on; otherwise the next
    // disconnect would go through unasked.
    QVERIFY(ask);
}

// The class has Q_OBJECT and is declared in this .cpp file, so the code moc makes for it has to be
// included after it.
ORVIX_TEST_MAIN(TestMainWindowStations)
#include "tst_MainWindowStations.moc"
