/*
 * Runs a MainWindow on a throwaway settings folder and checks what it does with its link, web
 * remote and station settings. makeWindow() writes the ini before the window is constructed, so
 * launch behaviour is tested through the file; later changes go into the shared SettingsManager
 * and take effect through a signal of the settings window or a table rebuild. Local peers play the
 * relay and the holder of a busy port, and what they cause is awaited with timeouts. After each
 * test cleanup() closes the window, destroys it, and only then removes its folder.
 */
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "SrtTools.h"
#include "TestGuard.h"
#include "WebSocketRelayPeer.h"
#include "effectswindow/MixerWindow.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "stations/StationTable.h"
#include "stations/StationTableView.h"
#include "settings/SecretStore.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "stations/Station.h"
#include "stations/StreamerWidget.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/Streamer.h"
#include "ui_MainWindow.h"
#include "webremote/WebRemotePairing.h"
#include "webremote/WebRemoteRelayClient.h"

#include <QJsonArray>
#include <QTimer>
#include <QLabel>
#include <QJsonDocument>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kDeviceId = QStringLiteral("device-7");
// Distinctive on purpose: tests count its occurrences in the log, and a common word could turn up
// there by chance.
const QString kToken = QStringLiteral("s3cr3t-device-token-XYZ");
const QString kCode = QStringLiteral("PAIR-CODE-1234");
// 43 characters of the token alphabet.
const QString kClaim = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJK012345");

// The compact form gives one line without spaces, which the relay peer sends as a single message.
// QJsonObject keeps its keys sorted, so their order in a test's initializer does not matter.
QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Standard error while it exists: offscreen, the notices land there.
class StderrCapture
{
public:
    // Redirects descriptor 2 itself, so that output is caught whether it comes through C stdio,
    // Qt's message output or a library. The flush first sends text that is still buffered to the
    // old target; without it that text would land in the file.
    StderrCapture()
    {
        std::fflush(stderr);
        // Once descriptor 2 points at the file, this duplicate is the only way back to the
        // previous standard error.
        m_saved = ::dup(2);
        m_file = std::make_unique<QTemporaryFile>();
        if (m_file->open())
            ::dup2(m_file->handle(), 2);
    }
    // Flushes while descriptor 2 still leads to the file, then restores it and gives up the
    // duplicate. The temporary file is a member, so it goes after this body, when descriptor 2 no
    // longer refers to it.
    ~StderrCapture()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }
    // Returns everything written since the capture began, and can be called repeatedly.
    QString text()
    {
        std::fflush(stderr);
        // Opened a second time by name: this QFile has its own read position, while reading
        // through m_file would move the offset that descriptor 2 writes at.
        QFile read(m_file->fileName());
        return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
    }

private:
    int m_saved = -1;
    std::unique_ptr<QTemporaryFile> m_file;
};

// Asks by trying: an exclusive UDP bind that fails means that the port is taken. The probe socket
// is local, so a successful bind is given back on return. The answer holds for that moment only,
// which is why callers poll it while a port is being taken or released.
bool portHeld(quint16 port)
{
    QUdpSocket probe;
    return !probe.bind(QHostAddress::Any, port, QAbstractSocket::DontShareAddress);
}

} // namespace

// The main window's ORVIX Link server, its relay client started from the
// stored web remote settings, and the station panels of its table.
class TestMainWindowRemoteLink : public QObject
{
    Q_OBJECT

private:
    // Registered with DeviceSetup by address, so both fakes must outlive the window. Members are
    // destroyed in reverse order, which takes m_window first.
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    // Replaced by each makeWindow() call, which deletes the previous folder with its ini.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Window and tests work on this same object: a test edits its fields in place, then triggers
    // the code that applies them.
    SettingsManager *store() { return SettingsManager::instance(); }
    QString iniPath() const { return m_dir->filePath("ORVIX.ini"); }

    // Builds folder, ini and window in that order and keeps ownership of the window; the returned
    // pointer is valid until m_window is reset. The prepare function runs after the default
    // entries, so it can add to them or override them. A second call in one test needs the old
    // window destroyed first, because its folder goes at once.
    MainWindow *makeWindow(const std::function<void(QSettings &)> &prepare = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        {
            // The block matters: QSettings writes pending values out in its destructor, and that
            // has to happen before the window reads the file.
            QSettings ini(iniPath(), QSettings::IniFormat);
            MainWindowTestSettings::writeQuietLaunch(ini);
            MainWindowTestSettings::writeOneServer(ini);
            if (prepare)
                prepare(ini);
        }
        CommandLineArgs args;
        args.instanceDirectory = args.instanceDirectoryRaw = m_dir->path();
        m_window = std::make_unique<MainWindow>(args);
        return m_window.get();
    }
    // Goes through a QSettings on the ini path instead of store(), so a test can tell a saved
    // change from one that only reached the fields in memory.
    QVariant savedValue(const QString &key)
    {
        return QSettings(iniPath(), QSettings::IniFormat).value(key);
    }
    // A protected value as the settings file stands for it; never in the clear there.
    QString savedSecret(const QString &key)
    {
        // Failures come back as marker texts in angle brackets. Compared with the expected secret
        // they fail the test, and the output names the cause.
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<unreadable>");
        const QString form = savedValue(key).toString();
        const QString value = SecretStore(QFileInfo(iniPath()).absolutePath()).reveal(key, form).value;
        // An empty value is ruled out first, since contains() finds an empty byte array in any
        // content and would report a missing secret as one in the clear.
        if (!value.isEmpty() && file.readAll().contains(value.toUtf8()))
            return QStringLiteral("<in the clear>");
        return value;
    }
    // Does nothing without a window or when it is closed already, so a test may call it itself and
    // cleanup() may call it again. The window object stays alive; only resetting m_window destroys
    // it.
    void closeWindow()
    {
        if (m_window && !m_window->isClosed()) {
            // Put down before close(), so that it does not stop at a question about closing or
            // about an unsaved show.
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
            // The close queues the closing of every window; it must not
            // reach the next test's window.
            QCoreApplication::processEvents();
        }
    }
    // Has to run before makeWindow(), because the relay client is started with the window and
    // needs the address by then. It returns false instead of failing the test, so the caller can
    // print the relay's own error output.
    bool startRelay(WebSocketRelayPeer &relay)
    {
        if (!relay.startRelay({}))
            return false;
        WebRemotePairing::setRelayServerUrl(QStringLiteral("ws://127.0.0.1:%1").arg(relay.port()));
        return true;
    }
    // Waits for the next message of the given type that reached the relay. Messages of other types
    // are taken from the queue and dropped, so a test has to ask for types in the order in which
    // they arrive. The ten seconds count for each event, not for the whole wait. When they run out
    // the result is an empty object, whose fields read as empty strings and fail the caller's
    // comparison.
    static QJsonObject received(WebSocketRelayPeer &relay, const QString &type)
    {
        for (;;) {
            const QJsonObject event = relay.waitForEvent(QStringLiteral("recv"), 10000);
            if (event.isEmpty())
                return {};
            // Text that is not a JSON object parses to an empty one; its type matches no requested
            // name and the loop goes on.
            const QJsonObject message
                = QJsonDocument::fromJson(event.value("text").toString().toUtf8()).object();
            if (message.value("type").toString() == type)
                return message;
        }
    }

private slots:
    // Installs the fake devices before the first window exists, so that none of the windows is
    // constructed against the machine's own MIDI or audio hardware.
    void initTestCase()
    {
        m_midi.addDevice("Pad", "ALSA", true, false);
        DeviceSetup::setMidiBackend(&m_midi);
        m_audio.addDevice("ALSA", "Mic", 2, 0, { 44100, 48000 }, {});
        DeviceSetup::setAudioBackend(&m_audio);
    }

    // Qt Test also calls this after a failed check has left the test function early, so the
    // closing cannot be left to the tests.
    void cleanup()
    {
        closeWindow();
        m_window.reset();
        m_dir.reset();
        // A static setting that outlasts the window: without this the next test's client would
        // start with the address of a relay that has gone.
        WebRemotePairing::setRelayServerUrl(QString());

    }

    // Takes one server object through start, restart, a busy port and switch-off. The checks
    // follow each emit without running the event loop, so the change has to be complete when the
    // signal returns.
    void linkSettingsChangeRestartsTheServerAndFollowsTheMixerStrip()
    {
        MainWindow *window = makeWindow();
        OrvixSourceServer *server = window->stations()->link()->server();
        QVERIFY(!server->isRunning());
        auto *strip = window->mixerWindow()->findChild<QWidget *>(QStringLiteral("orvixLinkGroupBox"));
        QVERIFY(strip);
        // A reference into the store, so the port that the window writes back is visible here
        // without another lookup.
        auto &link = store()->orvixLinkSettings;
        // First in this file: a closed window's queued closing of its boxes
        // would close this one's information box before it is read.
        ModalAnswerer answerer;

        const quint16 first = SrtTools::freeUdpPort();
        link.serverEnabled = true;
        link.listenPort = first;
        link.serverPassword = QStringLiteral("pw");
        emit window->toolWindows()->settingsWindow()->orvixLinkSettingsChangedSignal();
        QVERIFY(server->isRunning());
        QCOMPARE(server->boundPort(), int(first));
        // isHidden() looks at the strip's own flag only. isVisible() would also need the mixer
        // window to be on screen, which this test does not arrange.
        QVERIFY(!strip->isHidden());
        // The same settings again: stopped first, so its own port is free for it.
        emit window->toolWindows()->settingsWindow()->orvixLinkSettingsChangedSignal();
        QCOMPARE(server->boundPort(), int(first));
        QVERIFY(answerer.titles.isEmpty());

        // A busy port: the next free one, saved, told at once.
        SrtTools srt;
        // Looks for a port whose successor is free as well, because the server is expected to move
        // to exactly busy + 1. With p = 40000 the port counts only if 40001 can be bound. The
        // upper limit keeps p + 1 within 16 bits, and first is left out because the server itself
        // holds it. After 20 vain tries busy stays 0 and the next check fails.
        quint16 busy = 0;
        for (int i = 0; i < 20 && busy == 0; ++i) {
            const quint16 p = SrtTools::freeUdpPort();
            if (p > 0 && p < 65000 && p != first && !portHeld(p + 1))
                busy = p;
        }
        QVERIFY(busy != 0);
        const int holder = srt.startCapture(busy, SrtTools::freeUdpPort());
        // The capture binds in its own time; without this wait the server could get the port first
        // and would have no reason to move.
        QTRY_VERIFY_WITH_TIMEOUT(portHeld(busy), 5000);
        link.listenPort = busy;
        emit window->toolWindows()->settingsWindow()->orvixLinkSettingsChangedSignal();
        // The new number must agree in four places: with 40000 busy, 40001 is bound, set in
        // memory, saved in the ini and named in the notice.
        QCOMPARE(server->boundPort(), busy + 1);
        QCOMPARE(link.listenPort, busy + 1);
        QCOMPARE(savedValue("OrvixLinkSettings/listenPort").toInt(), busy + 1);
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("ORVIX Link") });
        QCOMPARE(answerer.texts,
            QStringList { QString("ORVIX Link server bound to port %1 because the port %2 was busy.")
                              .arg(busy + 1)
                              .arg(busy) });
        QTRY_VERIFY_WITH_TIMEOUT(!portHeld(first), 5000);
        // The holder still runs, so the server moved on because the port was taken and did not
        // push the other program out.
        QVERIFY(srt.isRunning(holder));

        // Switched off: stopped, and the strip goes with it.
        link.serverEnabled = false;
        emit window->toolWindows()->settingsWindow()->orvixLinkSettingsChangedSignal();
        QVERIFY(!server->isRunning());
        QVERIFY(strip->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!portHeld(busy + 1), 5000);
    }

    // Uses two windows: the first with the server left off, the second with it switched on in the
    // ini. No settings signal is emitted, so the launch alone has to start it.
    void linkServerStartsOnlyWhenEnabledAndStopsOnClose()
    {
        MainWindow *window = makeWindow();
        QVERIFY(window->stations()->link()->server());
        QVERIFY(!window->stations()->link()->server()->isRunning());
        closeWindow();
        // Destroyed before the next makeWindow(), which would otherwise delete the folder of a
        // window that still exists.
        m_window.reset();

        const quint16 port = SrtTools::freeUdpPort();
        window = makeWindow([port](QSettings &ini) {
            ini.setValue("OrvixLinkSettings/serverEnabled", true);
            ini.setValue("OrvixLinkSettings/listenPort", port);
        });
        QVERIFY(window->stations()->link()->server()->isRunning());
        QCOMPARE(window->stations()->link()->server()->boundPort(), int(port));
        QVERIFY(portHeld(port));
        closeWindow();
        // Released by the close, before the window goes (the SRT library
        // frees its UDP socket on its own thread, a moment later).
        QTRY_VERIFY_WITH_TIMEOUT(!portHeld(port), 5000);
    }

    // The move to the next port at launch instead of on a settings change. No ModalAnswerer is set
    // up here; the notice is looked for in the standard error text.
    void busyLinkPortGivesTheNextPortSavedWithANotice()
    {
        SrtTools srt;
        quint16 busy = 0;
        for (int i = 0; i < 20 && busy == 0; ++i) {
            const quint16 p = SrtTools::freeUdpPort();
            if (p > 0 && p < 65000 && !portHeld(p + 1))
                busy = p;
        }
        QVERIFY(busy != 0);
        const int holder = srt.startCapture(busy, SrtTools::freeUdpPort());
        QTRY_VERIFY_WITH_TIMEOUT(portHeld(busy), 5000);
        QVERIFY(srt.isRunning(holder));

        // Has to exist before the window, or a notice written during construction would be missed.
        StderrCapture err;
        MainWindow *window = makeWindow([busy](QSettings &ini) {
            ini.setValue("OrvixLinkSettings/serverEnabled", true);
            ini.setValue("OrvixLinkSettings/listenPort", busy);
            ini.setValue("OrvixLinkSettings/serverPassword", "pw");
        });
        const int bound = window->stations()->link()->server()->boundPort();
        QCOMPARE(bound, busy + 1);
        QCOMPARE(store()->orvixLinkSettings.listenPort, bound);
        QCOMPARE(savedValue("OrvixLinkSettings/listenPort").toInt(), bound);
        const QString notice
            = QString("ORVIX Link server bound to port %1 because the port %2 was busy.")
                  .arg(bound)
                  .arg(busy);
        QTRY_VERIFY_WITH_TIMEOUT(err.text().contains(notice), 5000);
        // Counted after the wait has found it, so a notice given twice fails as well.
        QCOMPARE(err.text().count(notice), 1);
        QVERIFY(srt.isRunning(holder));
    }

    // Lends a station an unconnected client and checks that a settings change reaches both the
    // panel's label and that client, first with the options on, then off.
    void stationDisplaySettingsReachEveryPanelAndItsClient()
    {
        MainWindow *window = makeWindow();
        QVERIFY(!window->stations()->stations().isEmpty());
        Station *station = window->stations()->stations().first();
        auto *listeners = window->stationTableView()->panelOf(station)->findChild<QLabel *>(
            QStringLiteral("listenersLabel"));
        QVERIFY(listeners);
        // Lives on the stack of this test and is only lent to the station, which must not keep it
        // past the end of the function.
        Streamer client(0, false);
        station->streamer = &client;
        auto &stream = store()->streamSettings;
        stream.showListenerCount = true;
        stream.updateListenerCountInterval = 15;
        store()->songUpdateSettings.forceUTF8 = true;
        // Planted so that the later text proves something: the panel has to rewrite the label to
        // get from 7 to N/A.
        listeners->setText(QStringLiteral("7"));
        emit window->toolWindows()->settingsWindow()->streamerWidgetRelatedSettingsChangedSignal();
        // The setting of 15 arrives in the client multiplied by 1000.
        QCOMPARE(client.getUpdateListenerCountInterval(), 15000);
        QVERIFY(client.getForceUTF8());
        // Not connected: the panel knows no count.
        QCOMPARE(listeners->text(), QStringLiteral("N/A"));

        // The way back: code that could only switch the option on would pass the first half and
        // fail here.
        stream.showListenerCount = false;
        store()->songUpdateSettings.forceUTF8 = false;
        emit window->toolWindows()->settingsWindow()->streamerWidgetRelatedSettingsChangedSignal();
        QVERIFY(!client.getForceUTF8());
        QCOMPARE(listeners->text(), QStringLiteral("N/A"));
        // Taken back before the client goes out of scope, as the window lives on until cleanup()
        // and would close with a dangling pointer.
        station->streamer = nullptr;
    }

    void storedCredentialsLogInAndTheCloseEndsTheConnection()
    {
        WebSocketRelayPeer relay;
        QVERIFY2(startRelay(relay), qPrintable(relay.errorOutput()));
        // Scripted before the window exists, since the client logs in by itself during launch.
        relay.answer(QStringLiteral("login"),
            { json({ { "type", "login_result" }, { "ok", true },
                { "account", "dj@example.org" } }) });
        // Started ahead of the window so that the check for the token covers launch and login too.
        MessageCapture log;
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("WebRemoteSettings/cloudDeviceId", kDeviceId);
            ini.setValue("WebRemoteSettings/cloudPassword", kToken);
            ini.setValue("WebRemoteSettings/cloudAccount", "old@example.org");
        });
        WebRemoteRelayClient *client = window->webRemotePairing()->relayClient();
        QVERIFY(client);
        QCOMPARE(client->mode(), int(WebRemoteRelayClient::ModeLogin));
        const QJsonObject login = received(relay, QStringLiteral("login"));
        QCOMPARE(login.value("deviceId").toString(), kDeviceId);
        QCOMPARE(login.value("token").toString(), kToken);
        QCOMPARE(login.value("appVersion").toString(), QString("1.5.0"));
        QVERIFY(!login.value("name").toString().endsWith(".local"));
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), int(WebRemoteRelayClient::Ready), 10000);
        // The account the server names replaces the stored one.
        QTRY_COMPARE(store()->webRemoteSettings.cloudAccount, QString("dj@example.org"));
        QCOMPARE(savedValue("WebRemoteSettings/cloudAccount").toString(), QString("dj@example.org"));
        // The token never reaches the log.
        QCOMPARE(log.countContaining(kToken), 0);

        closeWindow();
        const QJsonObject closed = relay.waitForEvent(QStringLiteral("closed"), 10000);
        // 1001 is the WebSocket close code for an endpoint that is going away, so the client said
        // goodbye and did not just drop the connection.
        QCOMPARE(closed.value("code").toInt(), 1001);
        // The client can still be asked here because closeWindow() only closes; the objects go
        // when cleanup() resets m_window.
        QCOMPARE(client->state(), int(WebRemoteRelayClient::NotPaired));
        // The stored pairing survives the close.
        QCOMPARE(savedSecret("WebRemoteSettings/cloudPassword"), QString(kToken));
    }

    void aPairingCodeInTheFileIsTakenOutAndPairs()
    {
        WebSocketRelayPeer relay;
        QVERIFY2(startRelay(relay), qPrintable(relay.errorOutput()));
        // One request gets two messages: first that the code was accepted, then the credentials.
        // Both are needed before anything can be stored.
        relay.answer(QStringLiteral("pair"),
            { json({ { "type", "pair_result" }, { "ok", true } }),
                json({ { "type", "paired" }, { "deviceId", kDeviceId }, { "token", kToken },
                    { "account", "dj@example.org" } }) });
        relay.answer(QStringLiteral("login"),
            { json({ { "type", "login_result" }, { "ok", true },
                { "account", "dj@example.org" } }) });
        MessageCapture log;
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("WebRemoteSettings/cloudPairingCode", kCode);
            ini.setValue("WebRemoteSettings/cloudSignupPassword", kClaim);
        });
        // Out of the file before the relay has even answered, the claim with it.
        QVERIFY(savedValue("WebRemoteSettings/cloudPairingCode").toString().isEmpty());
        QVERIFY(savedValue("WebRemoteSettings/cloudSignupPassword").toString().isEmpty());
        QVERIFY(window->webRemotePairing()->relayClient()->isPairing());
        QCOMPARE(log.countContaining("with the pairing code of the config"), 1);
        QCOMPARE(log.countContaining(kCode), 0);

        const QJsonObject pair = received(relay, QStringLiteral("pair"));
        QCOMPARE(pair.value("code").toString(), kCode);
        // Only this comparison waits. Those below read at once, so the credentials have to be
        // stored and saved in one go.
        QTRY_COMPARE_WITH_TIMEOUT(store()->webRemoteSettings.cloudDeviceId, kDeviceId, 10000);
        QCOMPARE(store()->webRemoteSettings.cloudPassword, kToken);
        QCOMPARE(savedValue("WebRemoteSettings/cloudDeviceId").toString(), kDeviceId);
        QCOMPARE(savedSecret("WebRemoteSettings/cloudPassword"), QString(kToken));
        QCOMPARE(savedValue("WebRemoteSettings/cloudAccount").toString(), QString("dj@example.org"));
    }

    void aRefusedPairingCodeOfTheFileIsOnlyLogged()
    {
        WebSocketRelayPeer relay;
        QVERIFY2(startRelay(relay), qPrintable(relay.errorOutput()));
        relay.answer(QStringLiteral("pair"),
            { json({ { "type", "pair_result" }, { "ok", false }, { "error", "Unknown code" } }) });
        MessageCapture log;
        StderrCapture err;
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("WebRemoteSettings/cloudPairingCode", kCode);
        });
        QVERIFY(received(relay, QStringLiteral("pair")).value("code").toString() == kCode);
        QTRY_COMPARE_WITH_TIMEOUT(
            log.countContaining("Web Remote: the pairing code of the config was not accepted:"), 1,
            10000);
        // Gives a message that is still queued time to appear; checking at once would pass even if
        // it came a moment later.
        QTest::qWait(50);
        QVERIFY(!err.text().contains("ORVIX could not be paired"));
        QVERIFY(store()->webRemoteSettings.cloudDeviceId.isEmpty());
        QVERIFY(savedValue("WebRemoteSettings/cloudPairingCode").toString().isEmpty());
        Q_UNUSED(window)
    }

    // The second column says whether the claim is kept. The short one has 11 characters against
    // the 43 of kClaim.
    void aStoredSignupClaimIsCheckedOrDropped_data()
    {
        QTest::addColumn<QString>("claim");
        QTest::addColumn<bool>("checked");
        QTest::newRow("valid claim") << kClaim << true;
        QTest::newRow("claim of wrong length") << QString("short-claim") << false;
    }

    // A claim of the right form makes the client ask the relay about it and stays in the ini
    // meanwhile. A malformed one must vanish from memory and file and leave the client idle.
    void aStoredSignupClaimIsCheckedOrDropped()
    {
        QFETCH(QString, claim);
        QFETCH(bool, checked);
        WebSocketRelayPeer relay;
        QVERIFY2(startRelay(relay), qPrintable(relay.errorOutput()));
        MainWindow *window = makeWindow([claim](QSettings &ini) {
            ini.setValue("WebRemoteSettings/cloudSignupPassword", claim);
        });
        WebRemoteRelayClient *client = window->webRemotePairing()->relayClient();
        if (checked) {
            QVERIFY(client->isSigningUp());
            QCOMPARE(received(relay, QStringLiteral("signup_status")).value("claim").toString(), claim);
            QCOMPARE(savedValue("WebRemoteSettings/cloudSignupPassword").toString(), claim);
        } else {
            QCOMPARE(client->state(), int(WebRemoteRelayClient::NotPaired));
            QVERIFY(!client->isActive());
            QVERIFY(store()->webRemoteSettings.cloudSignupPassword.isEmpty());
            QVERIFY(savedValue("WebRemoteSettings/cloudSignupPassword").toString().isEmpty());
        }
    }

    void showingTheSettingsWindowRetriesTheRelayAtOnce()
    {
        // A relay that is not there: the login waits for its next retry.
        const quint16 closed = SrtTools::freeUdpPort();
        WebRemotePairing::setRelayServerUrl(QStringLiteral("ws://127.0.0.1:%1").arg(closed));
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("WebRemoteSettings/cloudDeviceId", kDeviceId);
            ini.setValue("WebRemoteSettings/cloudPassword", kToken);
        });
        WebRemoteRelayClient *client = window->webRemotePairing()->relayClient();
        // Reached only after a connection attempt has failed, so the wait has begun before any
        // window is shown.
        QTRY_COMPARE_WITH_TIMEOUT(client->state(), int(WebRemoteRelayClient::Retrying), 10000);
        // Another window leaves the wait alone.
        QVERIFY(window->toolWindows()->showWindow(window->playerWindow(), false));
        QCOMPARE(client->state(), int(WebRemoteRelayClient::Retrying));
        QVERIFY(window->toolWindows()->showWindow(window->toolWindows()->settingsWindow(), true));
        // Read without returning to the event loop, so it is showing the settings window that ends
        // the wait and not the retry timer.
        QVERIFY(client->state() != int(WebRemoteRelayClient::Retrying));
    }

    void nothingStoredLeavesTheClientReset()
    {
        MainWindow *window = makeWindow();
        QCOMPARE(window->webRemotePairing()->relayClient()->state(), int(WebRemoteRelayClient::NotPaired));
        QVERIFY(!window->webRemotePairing()->relayClient()->isActive());
    }

    // Follows the table through three sizes: two stations from the ini, one after a removal, and a
    // default one when the list is empty.
    void stationPanelsFillTheTable()
    {
        MainWindow *window = makeWindow([](QSettings &ini) {
            // Begun without a size; QSettings derives it from the highest index written, here two
            // entries.
            ini.beginWriteArray("StreamerWidget");
            for (int i = 0; i < 2; ++i) {
                ini.setArrayIndex(i);
                ini.setValue("name", QString("Station %1").arg(i + 1));
                ini.setValue("serverName", "Local");
                ini.setValue("encoderName", QString("Enc %1").arg(i + 1));
                ini.setValue("isEnabled", i == 0);
            }
            ini.endArray();
        });
        QTableWidget *table = window->form()->streamerTable;
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(window->stations()->stations().size(), 2);
        for (int row = 0; row < 2; ++row) {
            auto *widget = qobject_cast<StreamerWidget *>(table->cellWidget(row, 0));
            QVERIFY(widget);
            Station *panel = widget->station();
            QCOMPARE(panel, window->stations()->stations().at(row));
            QCOMPARE(panel->name(), QString("Station %1").arg(row + 1));
            QCOMPARE(panel->stationIndex(), row);
            QCOMPARE(panel->serverName(), QString("Local"));
            QCOMPARE(panel->encoderName(), QString("Enc %1").arg(row + 1));
        }

        // A rebuild with one station replaces the panels; the old ones go.
        QPointer<Station> old = window->stations()->stations().first();
        store()->stationSettingsList.removeLast();
        // Switched off on purpose: the rebuild has to turn a single station on again, in the
        // stored entry as well as in the panel.
        store()->stationSettingsList[0].isEnabled = false;
        window->stations()->table()->populateStreamerTable();
        QCOMPARE(table->rowCount(), 1);
        QTRY_VERIFY(old.isNull());
        // The single station is always on.
        QVERIFY(store()->stationSettingsList.at(0).isEnabled);
        QVERIFY(window->stations()->stations().first()->isStationEnabled());

        MessageCapture log;
        // The station has no usable server: its set-up reports, the box is closed.
        ModalAnswerer answerer;
        window->stations()->stations().first()->requestConnect();
        QCOMPARE(log.countContaining("Connect requested for station Station 1"), 1);

        // No station at all: a first one in memory.
        store()->stationSettingsList.clear();
        window->stations()->table()->populateStreamerTable();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(window->stations()->stations().first()->name(), QString("Station #1"));
        QCOMPARE(store()->stationSettingsList.size(), 1);
    }
};

ORVIX_TEST_MAIN(TestMainWindowRemoteLink)
#include "tst_MainWindowRemoteLink.moc"
