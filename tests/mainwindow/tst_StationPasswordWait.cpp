// A station whose server password this start cannot read never logs in
// with an empty one: going live, it says why, naming the server, and it
// connects by itself once the password can be read again. The real main
// window and a real icecast2 on loopback, whose access log shows every
// source login tried. Built twice: with gnome-keyring-daemon on a private
// bus and its keyring locked (ORVIX_TEST_WITH_KEYCHAIN), and without a
// secret store, the key file beside the settings taken away (and a keyring
// entry this session cannot reach).
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "IcecastServer.h"
#include "TestGuard.h"
#ifdef ORVIX_TEST_WITH_KEYCHAIN
#include "SecretServiceDaemon.h"
#endif

#include "audio/DeviceSetup.h"
#include "mainwindow/MainWindow.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "stations/StationService.h"
#include "stations/StationTable.h"
#include "streaming/Streamer.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SM = SettingsManager;

namespace {

// Written into the settings and also searched for in the notices, so the server set up and the
// server named in a message have to be the same string.
const QString ServerName = QStringLiteral("Ice Keyring");
const QString Mount = QStringLiteral("/waits.mp3");

// Collects the texts of the message boxes titled "Connection failed" that exist at this moment.
// The tests poll it, as a notice may open some time after the click; boxes with another title are
// left out.
QStringList noticeTexts()
{
    QStringList texts;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->windowTitle() == QLatin1String("Connection failed"))
            texts.append(box->text());
    }
    return texts;
}

// Closes message boxes of any title, unlike noticeTexts(), so that none is left over for the next
// test.
void closeNotices()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            box->close();
    }
}

} // namespace

// The tests build their scene in a fixed order: startIcecast() makes the folder and the server,
// writeSettings() needs both, makeUnreadable() needs what writeSettings() saved, and startWindow()
// reads the result. cleanup() takes it all down again.
class TestStationPasswordWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void stationWaitsForItsPasswordAndConnectsOnceReadable();
#ifndef ORVIX_TEST_WITH_KEYCHAIN
    void keyringOutOfReachIsNamedAndNothingIsSent();
#endif

private:
    // A fresh folder, and icecast2 writing its access log into it.
    void startIcecast();
    // The settings file with one Icecast server (its password saved
    // protected, or none) and one enabled station on it.
    void writeSettings(bool withPassword);
    void makeUnreadable();
    void makeReadable();
    MainWindow *startWindow();
    // Lines of icecast's access log that name the station's mount.
    QStringList loginsSeen() const;
    // Null when the window has no station, which the tests check first. It goes through m_window,
    // so startWindow() must have run.
    Station *station() const { return m_window->stations()->stations().value(0); }

    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    // One daemon serves the whole class, so its locked or unlocked state carries over from one
    // test to the next unless it is put back.
    SecretServiceDaemon m_keyring;
#endif
    // Members are destroyed in reverse order: the window goes first, then the server, then the
    // folder both work in. The fakes above outlive all three.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<IcecastServer> m_icecast;
    std::unique_ptr<MainWindow> m_window;
    // Path of the settings file, set by writeSettings(), so that a test can edit the file further
    // before the window starts.
    QString m_ini;
};

void TestStationPasswordWait::initTestCase()
{
    // DeviceSetup is given pointers to members of this object, which live until the last test is
    // over. They are set before a window is built.
    DeviceSetup::setMidiBackend(&m_midi);
    m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
    DeviceSetup::setAudioBackend(&m_audio);
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    // A skip in initTestCase() skips the test functions of the class too.
    if (!SecretServiceDaemon::isInstalled())
        QSKIP("gnome-keyring-daemon is not installed");
    QVERIFY2(m_keyring.start(), qPrintable(m_keyring.errorOutput()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_keyring.address());
#else
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
#endif
}

// Runs after a failed test as well, so the window may be missing here. Message boxes go first,
// then the window, the server and finally the folder.
void TestStationPasswordWait::cleanup()
{
    closeNotices();
    if (m_window) {
        for (Station *s : m_window->stations()->stations())
            m_window->stations()->stationDisconnected(s);
        if (!m_window->isClosed()) {
            // Both settings are there to keep close() from raising a question that nobody would
            // answer.
            SM::instance()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
        }
    }
    m_window.reset();
    m_icecast.reset();
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    // The next test has to save a password again, so the keyring may not stay locked. By now the
    // window is gone and can no longer react to the unlocking.
    QVERIFY(m_keyring.unlockLogin());
#endif
    // Deletes the folder with the settings, key and log, hence only after the window and the
    // server that used them.
    m_dir.reset();
    QCoreApplication::processEvents();
}

void TestStationPasswordWait::startIcecast()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("ORVIX_ICECAST_LOG", m_dir->filePath(QStringLiteral("icecast.log")).toUtf8());
    m_icecast = std::make_unique<IcecastServer>();
    // The result is kept rather than checked at once: QVERIFY returns on failure, and the variable
    // would then stay set for later servers.
    const bool started = m_icecast->start();
    qunsetenv("ORVIX_ICECAST_LOG");
    QVERIFY(started);
}

// Saves through a SettingsManager of its own, not the shared instance, so the window later gets
// these settings by reading the file.
void TestStationPasswordWait::writeSettings(bool withPassword)
{
    m_ini = m_dir->filePath(QStringLiteral("ORVIX.ini"));
    {
        // QSettings writes its changes at the latest when destroyed; the block ends before init()
        // so that the file is already there with a current version.
        QSettings ini(m_ini, QSettings::IniFormat);
        ini.setValue(QStringLiteral("settingsVersion"), SM::CurrentSettingsVersion);
    }
    SM store;
    QCOMPARE(store.init(m_ini), SM::SettingsOk);
    QCOMPARE(store.loadFromFile(), SM::SettingsOk);
    store.setDefaultSettings();
    store.miscSettings.confirmOnCloseMode = 0;
    store.miscSettings.checkForUpdates = false;
    store.streamSettings.playAudioAfterConnect = false;
    store.streamSettings.playAudioBeforeDisconnect = false;
    // With reconnecting off, a later connection can only be credited to the wait for the password.
    store.streamSettings.reconnectMode = int(ReconnectMode::Never);
    SM::ServerSettings server;
    server.name = ServerName;
    server.serverType = 1;
    server.address = QStringLiteral("127.0.0.1");
    server.port = m_icecast->port();
    server.user = QStringLiteral("source");
    if (withPassword)
        server.password = m_icecast->sourcePassword();
    server.mountpoint = Mount;
    server.icecastProtocol = 0;
    store.serverSettingsList = { server };
    SM::StationSettings station;
    station.name = QStringLiteral("Night Show");
    // The station finds its server by name, so this has to equal server.name above.
    station.serverName = ServerName;
    station.encoderName = QStringLiteral("MP3 Encoder (default)");
    station.isEnabled = true;
    store.stationSettingsList = { station };
    QCOMPARE(store.saveToFile(), SM::SettingsOk);
    // The password went to the store, not into the file.
    QFile file(m_ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(m_icecast->sourcePassword().toUtf8()));
}

// Call it after writeSettings(true) and before startWindow(). The key file is moved aside, not
// deleted, because makeReadable() needs the very same key back to read the saved password.
void TestStationPasswordWait::makeUnreadable()
{
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    QVERIFY(m_keyring.lockLogin());
#else
    QVERIFY(QFile::rename(m_dir->filePath(QStringLiteral("ORVIX.key")),
        m_dir->filePath(QStringLiteral("aside.key"))));
#endif
}

void TestStationPasswordWait::makeReadable()
{
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    QVERIFY(m_keyring.unlockLogin());
#else
    QVERIFY(QFile::rename(m_dir->filePath(QStringLiteral("aside.key")),
        m_dir->filePath(QStringLiteral("ORVIX.key"))));
#endif
}

// Points the window at the test's folder, where writeSettings() put ORVIX.ini. The window is built
// but not shown.
MainWindow *TestStationPasswordWait::startWindow()
{
    CommandLineArgs args;
    args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
    m_window = std::make_unique<MainWindow>(args);
    return m_window.get();
}

// A log that cannot be opened gives an empty list, the same as a log without a login. Requests for
// other paths are dropped by the filter on the mount.
QStringList TestStationPasswordWait::loginsSeen() const
{
    QFile log(m_dir->filePath(QStringLiteral("icecast.log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray &line : log.readAll().split('\n')) {
        if (line.contains(Mount.toUtf8()))
            lines.append(QString::fromUtf8(line));
    }
    return lines;
}

void TestStationPasswordWait::stationWaitsForItsPasswordAndConnectsOnceReadable()
{
    startIcecast();
    writeSettings(true);
    makeUnreadable();
    startWindow();
    QVERIFY(station());
    // The server itself was loaded; only its password came back empty.
    QVERIFY(SM::instance()->serverSettingsList.value(0).password.isEmpty());

    m_window->on_goLiveButton_clicked();
    QTRY_VERIFY_WITH_TIMEOUT(
        noticeTexts().join(QLatin1Char('\n'))
            .contains(QStringLiteral("The password of server \"%1\"").arg(ServerName)),
        10000);
#ifdef ORVIX_TEST_WITH_KEYCHAIN
    QVERIFY(noticeTexts().join(QLatin1Char('\n')).contains(QLatin1String("waits for the keyring")));
#endif
    QVERIFY(noticeTexts().join(QLatin1Char('\n')).contains(QLatin1String("Night Show")));
    QCOMPARE(m_window->stations()->stationsWaitingForPassword(), QList<Station *> { station() });
    // No streamer means that not even an attempt was begun.
    QVERIFY(!station()->streamer);
    // Longer than a login takes on loopback: nothing reaches the server.
    QTest::qWait(1500);
    QVERIFY(station()->isIdle());
    QCOMPARE(loginsSeen(), QStringList());

    makeReadable();
    // The password is tried again at intervals, so the wait allows one full interval, in case a
    // try has just gone by, plus 15 seconds for connecting.
    QTRY_VERIFY_WITH_TIMEOUT(station()->isConnected(), StationService::PasswordRetryMs + 15000);
    QVERIFY(m_icecast->waitForMount(Mount));
    QVERIFY(m_window->stations()->stationsWaitingForPassword().isEmpty());
    // 401 is HTTP's answer to a refused login. None may appear, so the station did not try a wrong
    // or empty password on its way to connecting.
    for (const QString &line : loginsSeen())
        QVERIFY2(!line.contains(QLatin1String(" 401 ")), qPrintable(line));
}

#ifndef ORVIX_TEST_WITH_KEYCHAIN
// Here the settings hold a reference to a keyring entry instead of a password, and no keyring can
// be reached. The station stays waiting to the end.
void TestStationPasswordWait::keyringOutOfReachIsNamedAndNothingIsSent()
{
    startIcecast();
    writeSettings(false);
    {
        // Written by a start that had the keyring.
        QSettings ini(m_ini, QSettings::IniFormat);
        // Put in by hand after writeSettings(false), as saving without a keyring would not produce
        // such an entry. QSettings counts array entries from 1, so this is the first server.
        ini.setValue(QStringLiteral("StreamerServer/1/password"),
            QStringLiteral("[ORVIX keychain] 3f0c1a52-9d7e-4b8e-a1c2-5e6f7a8b9c0d"));
    }
    startWindow();
    QVERIFY(station());
    m_window->on_goLiveButton_clicked();
    // Unlike the missing key file in the other test, this case must name the keyring in this build
    // too.
    QTRY_VERIFY_WITH_TIMEOUT(
        noticeTexts().join(QLatin1Char('\n'))
            .contains(QStringLiteral("The password of server \"%1\" waits for the keyring")
                          .arg(ServerName)),
        10000);
    QTest::qWait(1500);
    QVERIFY(station()->isIdle());
    QVERIFY(!station()->streamer);
    QCOMPARE(loginsSeen(), QStringList());
}
#endif

ORVIX_TEST_MAIN(TestStationPasswordWait)
#include "tst_StationPasswordWait.moc"
