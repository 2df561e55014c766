/*
 * Drives a whole MainWindow, with fake audio and MIDI backends, against a local Icecast server,
 * both by clicking its widgets and by running the external orvix-client program. The backends are
 * installed once, before a window exists. The test then starts the server, and makeWindow() builds
 * a fresh instance folder, its settings file and the window on top of it. Settings are shared by
 * the whole process through SettingsManager, so they are emptied and refilled around the window's
 * construction. cleanup() takes everything down in a fixed order, also when a check fails halfway.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "IcecastServer.h"
#include "TestGuard.h"

#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "managers/ServerWindow.h"
#include "player/PlayerWindow.h"
#include "remote/NetworkCommandServer.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "stations/StationTable.h"
#include "stations/StationTableView.h"
#include "stations/StreamerWidget.h"
#include "stations/StreamerWindow.h"
#include "streaming/ReconnectMode.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

// Binding to port 0 lets the system choose. The probe closes on return, so the number is a
// candidate and not a reservation; makeWindow() asks the command server afterwards what it really
// bound.
int freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// Message boxes are top-level widgets of their own, so they are looked for in the whole
// application and not among the window's children.
void closeNotices()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->close();
    }
}

} // namespace

// The road of one station change as a new user takes it: a station made in
// the station manager, saved, connected from its new panel to a real
// icecast2, listened to, renamed and connected again by a remote command.
class TestMainWindowStationRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void newStationGoesOnAirFromItsPanelAndByItsNewName();

private:
    MainWindow *makeWindow();
    // Null when no station has exactly this name.
    Station *panelNamed(const QString &name) const;
    // Runs the command line client and returns its trimmed answer. Empty stands for a timeout, a
    // non-zero exit code or no output.
    QString client(const QString &text);
    SettingsManager *store() { return SettingsManager::instance(); }

    // DeviceSetup is given the addresses of both backends, so they live as long as the test object
    // and outlast the window.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<IcecastServer> m_icecast;
    quint16 m_port = 0;
};

void TestMainWindowStationRoad::initTestCase()
{
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
}

void TestMainWindowStationRoad::cleanup()
{
    closeNotices();
    // The window is missing here if the test stopped before makeWindow(). A failed check may also
    // leave a station on air, so every station is reported disconnected before the window closes.
    if (m_window) {
        for (Station *station : m_window->stations()->stations())
            m_window->stations()->stationDisconnected(station);
    }
    if (m_window && !m_window->isClosed()) {
        // close() runs synchronously, and a question asked from it would have nobody to answer.
        store()->miscSettings.confirmOnCloseMode = 0;
        m_window->playerWindow()->setShowModified(false);
        m_window->close();
    }
    // The window goes first, while its server and its instance folder still exist.
    m_window.reset();
    m_icecast.reset();
    m_dir.reset();
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() calls made outside an event loop. A short
    // exec(), ended by the zero timer, does.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

MainWindow *TestMainWindowStationRoad::makeWindow()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_port = quint16(freeUdpPort());
    {
        // The inner scope matters: QSettings writes the file at the latest when destroyed, so the
        // values are on disk before the window is constructed.
        QSettings ini(m_dir->filePath("ORVIX.ini"), QSettings::IniFormat);
        ini.setValue("settingsVersion", 9);
        ini.setValue("MiscSettings/confirmOnCloseMode", 0);
        ini.setValue("MiscSettings/checkForUpdates", false);
        ini.setValue("NetworkControlSettings/allowFrom", "Local only");
        ini.setValue("NetworkControlSettings/port", m_port);
    }
    SettingsManager *settings = store();
    settings->schedulerSettingsList.clear();
    settings->stationSettingsList.clear();
    settings->serverSettingsList.clear();
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    // If the server bound another port than the one in the file, the client must use that one.
    if (m_window->commandServer()->boundPort() != 0)
        m_port = m_window->commandServer()->boundPort();
    // The presets a first start makes; the main window's own default station stays alone.
    settings->setDefaultSettings();
    // Cuts the stations to one entry but keeps the encoder presets, which the test later searches
    // for "MP3 Encoder (default)".
    settings->stationSettingsList.resize(1);
    settings->schedulerSettingsList.clear();
    settings->streamSettings.playAudioAfterConnect = false;
    settings->streamSettings.playAudioBeforeDisconnect = false;
    // With no reconnecting, a dropped connection cannot be hidden by a second attempt.
    settings->streamSettings.reconnectMode = int(ReconnectMode::Never);
    settings->streamSettings.updateListenerCountInterval = 1;
    return m_window.get();
}

Station *TestMainWindowStationRoad::panelNamed(const QString &name) const
{
    for (Station *station : m_window->stations()->stations()) {
        if (station->name() == name)
            return station;
    }
    return nullptr;
}

QString TestMainWindowStationRoad::client(const QString &text)
{
    QProcess process;
    // No shell is involved, so a command with spaces, such as "CONNECT STATION:Morning Show",
    // arrives as a single argument.
    process.start(qEnvironmentVariable("ORVIX_BIN_DIR") + QStringLiteral("/orvix-client"),
        { QStringLiteral("-p"), QString::number(m_port), QStringLiteral("-t"),
            QStringLiteral("5000"), text });
    // The window answers on this thread: wait with the event loop running.
    if (!QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 15000))
        return QString();
    // A program that failed to start is also NotRunning and gets this far; having no output, it
    // still yields an empty string.
    if (process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void TestMainWindowStationRoad::newStationGoesOnAirFromItsPanelAndByItsNewName()
{
    m_icecast = std::make_unique<IcecastServer>();
    QVERIFY(m_icecast->start(8192));
    makeWindow();
    SettingsManager::ServerSettings server;
    server.name = QStringLiteral("Ice");
    server.serverType = 1;
    server.address = QStringLiteral("127.0.0.1");
    server.port = m_icecast->port();
    server.user = QStringLiteral("source");
    server.password = m_icecast->sourcePassword();
    server.mountpoint = QStringLiteral("/road.mp3");
    store()->serverSettingsList = { server };
    // The list was changed directly in the settings, so the change is announced by hand before the
    // manager's server box is searched for "Ice".
    emit m_window->toolWindows()->serverWindow()->serverSettingsChangedSignal();

    // The station manager: add, pick the server and the MP3 preset, Save.
    StreamerWindow *manager = m_window->toolWindows()->streamerWindow();
    // click() does nothing on a disabled button.
    manager->setSaveButtonEnabled(true);
    manager->show();
    auto *list = manager->findChild<QListWidget *>(QStringLiteral("streamerListWidget"));
    QCOMPARE(list->count(), 1); // the main window's default station
    manager->findChild<QPushButton *>(QStringLiteral("addStreamerButton"))->click();
    QCOMPARE(list->currentItem()->text(), QStringLiteral("New Station"));
    auto *servers = manager->findChild<QComboBox *>(QStringLiteral("serverComboBox"));
    auto *encoders = manager->findChild<QComboBox *>(QStringLiteral("encoderComboBox"));
    servers->setCurrentIndex(servers->findText(QStringLiteral("Ice")));
    const int mp3 = encoders->findText(QStringLiteral("MP3 Encoder (default)"));
    QVERIFY(mp3 >= 0);
    encoders->setCurrentIndex(mp3);
    manager->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QVERIFY(!manager->isVisible());
    QCOMPARE(m_window->stations()->stations().size(), 2);

    Station *panel = panelNamed(QStringLiteral("New Station"));
    QVERIFY(panel);
    QVERIFY(panel->isStationEnabled());
    QCOMPARE(panel->serverName(), QStringLiteral("Ice"));
    QTest::mouseClick(m_window->stationTableView()->panelOf(panel)->findChild<QPushButton *>(QStringLiteral("connectButton")),
        Qt::LeftButton);
    // No event loop has run since the click, so the state must change within the click itself.
    // Reaching Connected needs events, hence the waiting check after it.
    QCOMPARE(panel->stationState(), StationState::Connecting);
    QTRY_COMPARE_WITH_TIMEOUT(panel->stationState(), StationState::Connected, 15000);
    QVERIFY(m_icecast->waitForMount(QStringLiteral("/road.mp3")));
    QTRY_VERIFY_WITH_TIMEOUT(panel->streamedKBytes() > 0, 5000);
    // One positive reading could be a single burst. If 12 was read here, the next check needs 13
    // or more, which shows that data keeps flowing.
    const int sent = panel->streamedKBytes();
    QTRY_VERIFY_WITH_TIMEOUT(panel->streamedKBytes() > sent, 5000);

    QProcess listener;
    // ffmpeg decodes the stream and discards the result, which makes it a real listener for the
    // server to count.
    listener.start(QStringLiteral("ffmpeg"),
        { "-v", "quiet", "-i", m_icecast->listenUrl(QStringLiteral("/road.mp3")), "-f", "null",
            "-" });
    QVERIFY(listener.waitForStarted());
    QVERIFY(m_icecast->waitForListeners(QStringLiteral("/road.mp3"), 1));
    QTRY_COMPARE_WITH_TIMEOUT(panel->listenerCount(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(
        m_window->stationTableView()->panelOf(panel)->findChild<QLabel *>(QStringLiteral("listenersLabel"))->text(), QStringLiteral("1"),
        3000);
    const QJsonObject stats = QJsonDocument::fromJson(m_icecast->get("/status-json.xsl"))
                                  .object()
                                  .value(QStringLiteral("icestats"))
                                  .toObject();
    QVERIFY2(QJsonDocument(stats).toJson().contains("/road.mp3"),
        QJsonDocument(stats).toJson().constData());
    listener.kill();
    listener.waitForFinished();

    // Off air, renamed in the manager, connected by its new name.
    QTest::mouseClick(m_window->stationTableView()->panelOf(panel)->findChild<QPushButton *>(QStringLiteral("disconnectButton")),
        Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(panel->stationState(), StationState::Offline, 10000);
    manager->setSaveButtonEnabled(true);
    manager->show();
    // Row 0 is the default station, row 1 the one added above.
    list->item(1)->setText(QStringLiteral("Morning Show"));
    manager->findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
    QVERIFY(!manager->isVisible());
    QTRY_VERIFY(panelNamed(QStringLiteral("Morning Show")));
    QVERIFY(!panelNamed(QStringLiteral("New Station")));
    // Looked up again by name, so the test does not rely on the rename keeping the same Station
    // object.
    Station *renamed = panelNamed(QStringLiteral("Morning Show"));
    QVERIFY(!client(QStringLiteral("CONNECT STATION:Morning Show")).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(renamed->stationState(), StationState::Connected, 15000);
    // The default station stayed offline, so the command reached only the station it named.
    QCOMPARE(panelNamed(QStringLiteral("Station #1"))->stationState(), StationState::Offline);
}

ORVIX_TEST_MAIN(TestMainWindowStationRoad)
#include "tst_MainWindowStationRoad.moc"
