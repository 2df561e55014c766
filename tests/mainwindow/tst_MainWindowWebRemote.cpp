#include "BacklogTcpSocket.h"
#include "FakeAudioBackend.h"
#include "FakeMidiBackend.h"
#include "MainWindowTestSettings.h"
#include "MessageCapture.h"
#include "TestGuard.h"
#include "WebSocketRelayPeer.h"
#include "effectswindow/MixerWindow.h"
#include "mainwindow/MainWindow.h"
#include "audio/DeviceSetup.h"
#include "settings/SecretStore.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "ui_MainWindow.h"
#include "webremote/WebRemoteHub.h"
#include "webremote/WebRemotePairing.h"
#include "webremote/WebRemoteRelayClient.h"
#include "webremote/WebRemoteService.h"
#include "webremote/WebRemoteSession.h"
#include "webremote/WebSocketChannel.h"
#include "widgets/VUMeterWidget.h"

#include <QDesktopServices>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kDeviceId = QStringLiteral("device-42");
const QString kToken = QStringLiteral("tok3n-never-in-the-log-ABCDEFG");
const QString kClaim = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJK012345");
const QString kSignupToken = QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponml98");
const QString kServer = QStringLiteral("https://relay.invalid");

// Standard error while it exists: offscreen, the boxes land there.
class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        m_file = std::make_unique<QTemporaryFile>();
        if (m_file->open())
            ::dup2(m_file->handle(), 2);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
    }
    QString text()
    {
        std::fflush(stderr);
        QFile read(m_file->fileName());
        return read.open(QIODevice::ReadOnly) ? QString::fromUtf8(read.readAll()) : QString();
    }

private:
    int m_saved = -1;
    std::unique_ptr<QTemporaryFile> m_file;
};

} // namespace

// Stands in for the browser: the pages the window opens.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// The main window's side of the web remote: the level, meter and player
// pushes its providers build, and what it does with the relay client's
// pairing, sign-up and account events (the client's signals are emitted by
// the test in place of a relay server).
class TestMainWindowWebRemote : public QObject
{
    Q_OBJECT

private:
    FakeMidiBackend m_midi;
    FakeAudioBackend m_audio;
    UrlCatcher m_browser;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    SettingsManager *store() { return SettingsManager::instance(); }
    QString iniPath() const { return m_dir->filePath("ORVIX.ini"); }
    QVariant savedValue(const QString &key) { return QSettings(iniPath(), QSettings::IniFormat).value(key); }
    // A protected value as the settings file stands for it; never in the clear there.
    QString savedSecret(const QString &key)
    {
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<unreadable>");
        const QString form = savedValue(key).toString();
        const QString value = SecretStore(QFileInfo(iniPath()).absolutePath()).reveal(key, form).value;
        if (!value.isEmpty() && file.readAll().contains(value.toUtf8()))
            return QStringLiteral("<in the clear>");
        return value;
    }

    MainWindow *makeWindow(const std::function<void(QSettings &)> &prepare = {})
    {
        m_dir = std::make_unique<QTemporaryDir>();
        {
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
    static bool ownerOnly(const QString &path)
    {
        const QFile::Permissions p = QFileInfo(path).permissions();
        return !(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    }
    const SettingsWindow::WebRemoteView &view() { return m_window->toolWindows()->settingsWindow()->webRemoteView(); }

private slots:
    void initTestCase()
    {
        m_midi.addDevice("Pad", "ALSA", true, false);
        DeviceSetup::setMidiBackend(&m_midi);
        m_audio.addDevice("ALSA", "Mic", 2, 0, {44100, 48000}, {});
        DeviceSetup::setAudioBackend(&m_audio);
        QDesktopServices::setUrlHandler("https", &m_browser, "open");
    }

    void init()
    {
        WebRemotePairing::setRelayServerUrl(kServer);
        m_browser.urls.clear();
    }

    void cleanup()
    {
        if (m_window && !m_window->isClosed()) {
            store()->miscSettings.confirmOnCloseMode = 0;
            m_window->playerWindow()->setShowModified(false);
            m_window->close();
            QCoreApplication::processEvents();
        }
        m_window.reset();
        m_dir.reset();
        WebRemotePairing::setRelayServerUrl(QString());
        // The close asks the application to quit; that request must end
        // here, not in the next test's event loop.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("https"); }

    // ---- pushes ----

    void levelsAndPositionsAreRoundedAsTheRemoteExpects_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("level");
        QTest::addColumn<double>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("silent meter") << -200.0 << 10 << true << -60.0;
        QTest::newRow("no number") << nan << 10 << true << -60.0;
        QTest::newRow("just above the floor") << -59.96 << 10 << true << -60.0;
        QTest::newRow("level") << -12.34 << 10 << true << -12.3;
        QTest::newRow("full scale") << 0.0 << 10 << true << 0.0;
        QTest::newRow("loudness half away from zero") << -12.25 << 10 << false << -12.3;
        QTest::newRow("loudness -23.45") << -23.45 << 10 << false << -23.5;
        QTest::newRow("loudness never measured") << -70.0 << 10 << false << -70.0;
        QTest::newRow("loudness of digital silence") << -qInf() << 10 << false << -70.0;
        QTest::newRow("position") << 12.3456 << 1000 << false << 12.346;
        QTest::newRow("analysis") << 0.375 << 100 << false << 0.38;
        QTest::newRow("remaining") << 4.26 << 10 << false << 4.3;
        QTest::newRow("absurd position") << 1e300 << 1000 << false << double(INT32_MAX) / 1000;
    }
    void levelsAndPositionsAreRoundedAsTheRemoteExpects()
    {
        QFETCH(double, value);
        QFETCH(int, scale);
        QFETCH(bool, level);
        QFETCH(double, expected);
        const double out = level               ? WebRemoteService::level(value)
                           : std::isinf(value) ? WebRemoteService::loudness(value)
                                               : WebRemoteService::rounded(value, scale);
        QCOMPARE(out, expected);
    }

    void pushesCarryTheMetersOfAvailableChannelsOnly()
    {
        MainWindow *window = makeWindow();
        const QJsonObject levels = window->webRemote()->streamLevels();
        const QJsonObject stream = levels.value("stream").toObject();
        for (const char *key : {"peak", "rms"}) {
            const QJsonArray pair = stream.value(key).toArray();
            QCOMPARE(pair.size(), 2);
            for (const QJsonValue &v : pair)
                QVERIFY(v.isDouble() && v.toDouble() >= -60.0 && v.toDouble() <= 0.0);
        }
        QCOMPARE(levels.value("lufs").toDouble(), -70.0);
        QCOMPARE(levels.keys(), (QStringList{"lufs", "stream"}));

        MixerWindow *mixer = window->mixerWindow();
        mixer->setOrvixLinkChannelVisible(true);
        QJsonObject meters = window->webRemote()->channelMeters();
        QVERIFY(!meters.contains("master"));
        QVERIFY(meters.contains("orvixLink"));
        for (const QString &key : meters.keys()) {
            const QJsonObject channel = meters.value(key).toObject();
            QCOMPARE(channel.keys(), (QStringList{"lufs", "peak", "rms"}));
            QCOMPARE(channel.value("peak").toArray().size(), 2);
        }
        // A hidden link strip is not sent.
        mixer->setOrvixLinkChannelVisible(false);
        meters = window->webRemote()->channelMeters();
        QVERIFY(!meters.contains("orvixLink"));
        QVERIFY(!meters.contains("master"));
        QVERIFY(meters.contains("player"));

        const QJsonObject player = window->webRemote()->playerSnapshot();
        const QJsonObject decks = player.value("decks").toObject();
        QCOMPARE(decks.keys(), (QStringList{"A", "B"}));
        for (const QString &letter : {QString("A"), QString("B")}) {
            const QJsonObject deck = decks.value(letter).toObject();
            QCOMPARE(deck.value("position").toDouble(), 0.0);
            QCOMPARE(deck.value("playing").toBool(true), false);
            // No analysis runs on an empty deck.
            QVERIFY(!deck.contains("analysis"));
        }
        const QJsonObject soundboard = player.value("soundboard").toObject();
        if (window->playerWindow()->soundboard()) {
            QVERIFY(soundboard.contains("peak"));
            QVERIFY(!soundboard.contains("progress"));
            QVERIFY(!soundboard.contains("remaining"));
        } else {
            QVERIFY(soundboard.isEmpty());
        }
    }

    void onlySubscribedTopicsAreBuiltAndSent()
    {
        MainWindow *window = makeWindow();
        WebRemoteHub *hub = window->webRemote()->hub();
        WebSocketRelayPeer peer;
        QVERIFY2(peer.start(), qPrintable(peer.errorOutput()));
        auto *socket = new BacklogTcpSocket;
        socket->connectToHost(QHostAddress::LocalHost, peer.port());
        QVERIFY(socket->waitForConnected(5000));
        auto *channel = new WebSocketChannel(socket, WebSocketChannel::Client);
        bool opened = false;
        connect(channel, &WebSocketChannel::openedSignal, this, [&opened] { opened = true; });
        channel->startClientHandshake("127.0.0.1", "/", "ORVIX/test");
        QElapsedTimer clock;
        clock.start();
        while (!opened && clock.elapsed() < 5000)
            peer.pump(10);
        QVERIFY(opened);
        WebRemoteSession *session = hub->addRelaySession(channel);
        QVERIFY(session);

        auto subscribe = [&](const QStringList &topics) {
            QSignalSpy changed(session, &WebRemoteSession::subscriptionChangedSignal);
            peer.sendText(WebRemoteHub::compactJson(
                {{"type", "subscribe"}, {"topics", QJsonArray::fromStringList(topics)}}));
            QVERIFY(changed.wait(5000));
        };
        // The texts the remote got since the last call, a ping as the barrier.
        auto received = [&] {
            QStringList texts;
            peer.sendText(QStringLiteral("{\"type\":\"ping\"}"));
            for (;;) {
                const QJsonObject event = peer.waitForEvent(QStringLiteral("recv"));
                if (event.isEmpty())
                    return texts << QStringLiteral("<timeout>");
                const QString text = event.value("text").toString();
                if (text.contains("\"pong\""))
                    return texts;
                texts << text;
            }
        };

        subscribe({"player"});
        QVERIFY(hub->isLevelsTimerActive());
        hub->levelsTimerSlot();
        QStringList texts = received();
        QCOMPARE(texts.size(), 1);
        const QJsonObject message = QJsonDocument::fromJson(texts.at(0).toUtf8()).object();
        QCOMPARE(message.value("type").toString(), QString("player"));
        // Compact, keys in order, as the page's parser and cache expect.
        QCOMPARE(texts.at(0), QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
        QVERIFY(message.value("decks").toObject().contains("A"));

        subscribe({"levels", "meters"});
        hub->levelsTimerSlot();
        texts = received();
        QStringList types;
        for (const QString &text : texts)
            types << QJsonDocument::fromJson(text.toUtf8()).object().value("type").toString();
        types.sort();
        QCOMPARE(types, (QStringList{"levels", "meters"}));

        subscribe({});
        QVERIFY(!hub->isLevelsTimerActive());
    }

    // ---- pairing and account ----

    void pairingEventsAreStoredAndSavedOwnerOnly()
    {
        MessageCapture log;
        MainWindow *window = makeWindow();
        WebRemoteRelayClient *client = window->webRemotePairing()->relayClient();
        // Nothing stored: the status line is the (empty) sign-up problem.
        QCOMPARE(view().paired, false);
        QCOMPARE(view().statusText, QString());

        emit client->signupStartedSignal(kSignupToken, kClaim);
        QCOMPARE(savedSecret("WebRemoteSettings/cloudSignupPassword"), kClaim);
        QCOMPARE(m_browser.urls.size(), 1);
        QCOMPARE(m_browser.urls.at(0).toString(),
                 WebRemoteRelayClient::signupPageUrl(kServer, kSignupToken));
        QVERIFY(ownerOnly(iniPath()));

        emit client->pairedSignal(kDeviceId, kToken, "dj@example.org");
        QCOMPARE(savedValue("WebRemoteSettings/cloudDeviceId").toString(), kDeviceId);
        QCOMPARE(savedSecret("WebRemoteSettings/cloudPassword"), QString(kToken));
        QCOMPARE(savedValue("WebRemoteSettings/cloudAccount").toString(), QString("dj@example.org"));
        QVERIFY(savedValue("WebRemoteSettings/cloudSignupPassword").toString().isEmpty());
        QVERIFY(ownerOnly(iniPath()));
        QCOMPARE(view().paired, true);
        QCOMPARE(view().account, QString("dj@example.org"));
        QCOMPARE(view().statusText, QString("Not connected."));
        QCOMPARE(view().connectionState, 0);

        // The same account again saves nothing; another one is stored.
        const int saves = log.countContaining("Settings saved to:");
        emit client->accountSignal("dj@example.org");
        QCOMPARE(log.countContaining("Settings saved to:"), saves);
        emit client->accountSignal("other@example.org");
        QCOMPARE(savedValue("WebRemoteSettings/cloudAccount").toString(), QString("other@example.org"));
        QCOMPARE(view().account, QString("other@example.org"));

        // No secret reaches the log.
        QCOMPARE(log.countContaining(kToken), 0);
        QCOMPARE(log.countContaining(kClaim), 0);
        QCOMPARE(log.countContaining(kSignupToken), 0);
    }

    void signupProblemsShowTheirTextAndDropTheClaim()
    {
        MainWindow *window = makeWindow([](QSettings &ini) {
            ini.setValue("WebRemoteSettings/cloudSignupPassword", "not-a-claim");
        });
        WebRemoteRelayClient *client = window->webRemotePairing()->relayClient();
        // A refused claim at launch is dropped and saved.
        QVERIFY(savedValue("WebRemoteSettings/cloudSignupPassword").toString().isEmpty());

        emit client->signupFailedSignal("timeout");
        QCOMPARE(m_browser.urls.size(), 1);
        QCOMPARE(m_browser.urls.at(0).toString(), WebRemoteRelayClient::signupPageUrl(kServer, QString()));
        QCOMPARE(view().statusText,
                 QString("ORVIX could not reach the server (timeout). Create your account in the browser and "
                         "enter the pairing code shown there."));

        store()->webRemoteSettings.cloudSignupPassword = kClaim;
        emit client->signupEndedSignal();
        QVERIFY(savedValue("WebRemoteSettings/cloudSignupPassword").toString().isEmpty());
        QCOMPARE(view().statusText, QString("ORVIX was not paired because no account was created in time. "
                                           "Press the button again or enter a pairing code."));
    }

    void aPairingFailureAskedForInTheWindowIsShown()
    {
        StderrCapture err;
        MainWindow *window = makeWindow();
        emit window->webRemotePairing()->relayClient()->pairingFailedSignal("The pairing code is not valid or has expired.");
        QTRY_VERIFY(err.text().contains("ORVIX could not be paired."));
        QVERIFY(err.text().contains("The pairing code is not valid or has expired."));
    }

    void aFailedSaveIsLoggedAndShownNotPassedOver()
    {
        MessageCapture log;
        MainWindow *window = makeWindow();
        // The file's place is taken by a folder: no save can succeed.
        QVERIFY(QFile::remove(iniPath()));
        QVERIFY(QDir().mkdir(iniPath()));
        emit window->webRemotePairing()->relayClient()->pairedSignal(kDeviceId, kToken, "dj@example.org");
        QCOMPARE(log.countContaining("Web Remote: the settings could not be saved:"), 1);
        QCOMPARE(log.countContaining(kToken), 0);
        bool shown = false;
        for (QMessageBox *box : window->findChildren<QMessageBox *>())
            shown = shown || box->text().startsWith("The web remote settings could not be saved.");
        QVERIFY(shown);
        // The pairing still holds for this session.
        QCOMPARE(view().paired, true);
    }

    void streamLoudnessIsMeasuredExactlyWhileTheRelayIsActive()
    {
        MainWindow *window = makeWindow();
        WebRemoteRelayClient *client = window->webRemotePairing()->relayClient();
        VUMeterWidget *meter = window->form()->mainVUMeter;
        QCOMPARE(client->state(), int(WebRemoteRelayClient::NotPaired));
        QVERIFY(!meter->isLufsEnabled());
        // A relay that cannot be found: connecting, then retrying.
        QVERIFY(client->login(kServer, kDeviceId, kToken));
        QVERIFY(client->state() != int(WebRemoteRelayClient::NotPaired));
        QVERIFY(meter->isLufsEnabled());
        // A rebuild of the audio chain keeps it on.
        window->setupAudioProcessingChainSlot(store()->audioSettings, {});
        QVERIFY(meter->isLufsEnabled());
        client->reset();
        QVERIFY(!meter->isLufsEnabled());
        window->setupAudioProcessingChainSlot(store()->audioSettings, {});
        QVERIFY(!meter->isLufsEnabled());
    }
};

ORVIX_TEST_MAIN(TestMainWindowWebRemote)
#include "tst_MainWindowWebRemote.moc"
