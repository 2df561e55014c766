/*
 * Plays one four-second WAV with a non-finite middle into five stations on a local icecast server,
 * then decodes what curl saved from each mount and checks it sample by sample. Settings are edited
 * in the shared store after the window exists, the station table is rebuilt from them, and only
 * then does the window go live. Listeners join once the mounts are up, and the same file then
 * starts on a deck and a pad. Server, directory and window are members, so cleanup() can take them
 * down even when a check returns early.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "IcecastServer.h"
#include "MainWindowTestSettings.h"
#include "MessageCapture.h"
#include "SoundFixtures.h"
#include "TestGuard.h"

#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/StationTable.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "streaming/ReconnectMode.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// A float WAV full of NaN and infinities played on air through every road a
// file takes (the intro jingle, a deck, a pad) into MP3, AAC, Vorbis, Opus and
// FLAC stations on a real icecast2: the program stays up, every station stays
// on air, and what the listeners get decodes.
class TestMainWindowBadSamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void badFloatFileKeepsEveryStationOnAir();

private:
    SettingsManager *store() { return SettingsManager::instance(); }
    SettingsManager::ServerSettings icecastRecord(const QString &name, const QString &mount) const;

    // DeviceSetup is given the addresses of both fakes. Members are destroyed in reverse order, so
    // declaring the fakes before m_window keeps them alive for as long as the window.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<IcecastServer> m_icecast;
};

void TestMainWindowBadSamples::initTestCase()
{
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

void TestMainWindowBadSamples::cleanup()
{
    // A box left open by a failed check would otherwise outlive the test that raised it.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->close();
    }
    if (m_window) {
        for (Station *station : m_window->stations()->stations())
            m_window->stations()->stationDisconnected(station);
        if (!m_window->isClosed()) {
            // Set again here because the test calls setDefaultSettings() after the window has read
            // its ini file. It has to be in place before close(), which handles the close event at
            // once.
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
        }
    }
    // The window goes first: its stations stream to the server and its instance directory is the
    // temporary one, so both must outlast it.
    m_window.reset();
    m_icecast.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
}

// Needs a started m_icecast, since port and password are read from it. The name has to equal the
// serverName of the station that is to use this record.
SettingsManager::ServerSettings TestMainWindowBadSamples::icecastRecord(
    const QString &name, const QString &mount) const
{
    SettingsManager::ServerSettings record;
    record.name = name;
    record.serverType = 1;
    record.address = "127.0.0.1";
    record.port = m_icecast->port();
    record.user = "source";
    record.password = m_icecast->sourcePassword();
    record.mountpoint = mount;
    record.icecastProtocol = 0;
    return record;
}

void TestMainWindowBadSamples::badFloatFileKeepsEveryStationOnAir()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    const QString bad = m_dir->filePath(QStringLiteral("broken-float.wav"));
    // Tone, two seconds of bad samples, tone.
    QVERIFY(SoundFixtures::writeFloatWavWithBadSamples(bad, 48000, 4.0, 1.0, 3.0));
    {
        // The inner scope ends the QSettings object, which writes the file out before the window
        // is built on that directory.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        MainWindowTestSettings::writeQuietLaunch(ini);
    }
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    // After the window: its file logger takes the message handler over.
    MessageCapture log;
    // Comes before all the edits below, which it would otherwise overwrite.
    store()->setDefaultSettings();
    auto &stream = store()->streamSettings;
    stream.playAudioAfterConnect = true;
    stream.playAudioBeforeDisconnect = false;
    stream.connectAudioPath = bad;
    // With no reconnecting, a station that dropped out stays down, so the check after the wait
    // cannot pass on a connection that was lost and made again.
    stream.reconnectMode = int(ReconnectMode::Never);

    // This one list drives the server records, the stations, the listeners and the decoding. The
    // mount also serves as server name and station name, which ties each station to its own
    // record.
    const QList<std::pair<QString, QString>> mounts = { { "/bad.mp3", "MP3 Encoder (default)" },
        { "/bad.aac", "AAC Encoder (default)" }, { "/bad.ogg", "Vorbis Encoder (default)" },
        { "/bad.opus", "Opus Encoder (default)" }, { "/bad.flac", "FLAC Encoder (default)" } };
    store()->serverSettingsList.clear();
    auto &stations = store()->stationSettingsList;
    stations.clear();
    for (const auto &[mount, preset] : mounts) {
        store()->serverSettingsList.append(icecastRecord(mount, mount));
        SettingsManager::StationSettings record;
        record.name = mount;
        record.serverName = mount;
        record.encoderName = preset;
        record.isEnabled = true;
        stations.append(record);
    }
    m_window->stations()->table()->populateStreamerTable();
    for (Station *station : m_window->stations()->stations())
        station->setStationEnabled(true);

    m_window->on_goLiveButton_clicked();
    const auto widgets = m_window->stations()->stations();
    // std::all_of is true for an empty list, so the count is checked before the wait below.
    QCOMPARE(widgets.size(), mounts.size());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(widgets.cbegin(), widgets.cend(),
                                 [](const Station *s) { return s->isConnected(); }),
        20000);

    // Listeners from the start of the intro on.
    std::vector<std::unique_ptr<QProcess>> listeners;
    for (const auto &entry : mounts) {
        QVERIFY(m_icecast->waitForMount(entry.first, 15000));
        auto listener = std::make_unique<QProcess>();
        // The slash becomes a dash, so "/bad.mp3" is saved as "heard-bad.mp3". The decoding loop
        // builds the same name again, and the two must stay alike.
        listener->start("curl",
            { "-s", "-o", m_dir->filePath("heard" + QString(entry.first).replace('/', '-')),
                m_icecast->listenUrl(entry.first) });
        QVERIFY(listener->waitForStarted());
        listeners.push_back(std::move(listener));
    }

    // The same file on a deck and a pad, both on air.
    PlayerWindow *player = m_window->playerWindow();
    DeckWidget *deck = player->deckA();
    QVERIFY(deck->loadTrack(bad, "Broken", "Tool", QPixmap(), {}, false, false, std::nullopt));
    deck->setOnAir(true);
    deck->play();
    SoundboardWidget *board = player->soundboard();
    board->assignPad(0, 0, 1, bad, "Broken pad", 4.0);
    board->setOnAir(true);
    QCOMPARE(board->triggerPad(0, 0), 0);

    // The intro, the deck and the pad all play through their bad stretch.
    QTest::qWait(6000);
    for (Station *station : widgets)
        QVERIFY2(station->isConnected(), qPrintable(station->objectName()));
    for (auto &listener : listeners) {
        // A live stream has no end, so curl must be stopped. Waiting for its exit means nothing is
        // still writing to the file when ffmpeg opens it.
        listener->kill();
        listener->waitForFinished();
    }

    for (const auto &entry : mounts) {
        const QString heard = m_dir->filePath("heard" + QString(entry.first).replace('/', '-'));
        QProcess decode;
        // Raw mono 32-bit floats on standard output, so the bytes can be read as samples without
        // parsing a header.
        decode.start("ffmpeg", { "-v", "error", "-i", heard, "-f", "f32le", "-ac", "1", "-" });
        QByteArray pcm;
        QVERIFY(QTest::qWaitFor(
            [&] {
                pcm += decode.readAllStandardOutput();
                return decode.state() == QProcess::NotRunning;
            },
            30000));
        // Takes what arrived after the last read inside the wait.
        pcm += decode.readAllStandardOutput();
        // A cut-off last frame is the listener's kill, not a fault.
        const QByteArray errors = decode.readAllStandardError();
        QVERIFY2(decode.exitCode() == 0, qPrintable(entry.first + ": " + errors));
        const auto *samples = reinterpret_cast<const float *>(pcm.constData());
        const qsizetype count = pcm.size() / qsizetype(sizeof(float));
        // 144000 samples are three seconds at 48000 Hz and about 3.3 seconds at 44100 Hz, so a
        // stream that broke off early fails here.
        QVERIFY2(count > 48000 * 3, qPrintable(entry.first + ": " + QString::number(count)));
        float peak = 0.0f;
        for (qsizetype i = 0; i < count; ++i) {
            // Must come before the peak: std::max(peak, NaN) returns peak, so a NaN would slip
            // through unnoticed.
            QVERIFY2(std::isfinite(samples[i]), qPrintable(entry.first));
            peak = std::max(peak, std::fabs(samples[i]));
        }
        // Finite samples alone could be pure silence; the peak shows that sound got through.
        QVERIFY2(peak > 0.1f, qPrintable(entry.first + ": " + QString::number(peak)));
    }

    // Once for each source that opened the file (intro, deck, pad), not once per block.
    QCOMPARE(log.countContaining(QStringLiteral("broken-float.wav' holds samples")), 3);
}

ORVIX_TEST_MAIN(TestMainWindowBadSamples)
#include "tst_MainWindowBadSamples.moc"
