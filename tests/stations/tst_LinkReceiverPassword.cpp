// The link receiver with a configured password that this start cannot read
// (its keyring entry out of reach, its key file lost or replaced): it refuses
// every sender, says so on screen, and works again once the password can be
// read or a new one is set. The real receiver and a real sender over SRT on
// loopback; no session bus, so no secret store answers.
#include "FakeWindowPrompts.h"
#include "MessageCapture.h"
#include "SrtTools.h"
#include "TestGuard.h"

#include "settings/SettingsManager.h"
#include "stations/LinkServerService.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/OrvixSrtStreamer.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using SM = SettingsManager;

namespace {

const QString Password = QStringLiteral("Zq9link-pass");

enum class Case { KeyringAway, KeyFileReplaced, KeyFileMissing };

} // namespace

class TestLinkReceiverPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unreadablePasswordRefusesEverySender_data();
    void unreadablePasswordRefusesEverySender();
    void passwordReadableAgainOpensTheReceiver_data();
    void passwordReadableAgainOpensTheReceiver();

private:
    // The settings file of this folder with the link on the given port and
    // `form` (or Password, protected by the store) as its password.
    QString prepare(QTemporaryDir &dir, Case kind, quint16 port);
    std::unique_ptr<SM> loaded(const QString &ini);
    std::unique_ptr<LinkServerService> service(SM &store, FakeWindowPrompts &prompts);
    // One sender with that password: true when the receiver took it.
    bool senderAccepted(int port, const QString &password);

    QString m_lastRefusal;
};

void TestLinkReceiverPassword::initTestCase()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}

QString TestLinkReceiverPassword::prepare(QTemporaryDir &dir, Case kind, quint16 port)
{
    const QString ini = dir.filePath(QStringLiteral("ORVIX.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("settingsVersion"), SM::CurrentSettingsVersion);
        s.setValue(QStringLiteral("OrvixLinkSettings/serverEnabled"), true);
        s.setValue(QStringLiteral("OrvixLinkSettings/listenPort"), int(port));
        if (kind == Case::KeyringAway) {
            // Written by a start that had the keyring.
            s.setValue(QStringLiteral("OrvixLinkSettings/serverPassword"),
                QStringLiteral("[ORVIX keychain] 3f0c1a52-9d7e-4b8e-a1c2-5e6f7a8b9c0d"));
        }
    }
    if (kind == Case::KeyringAway)
        return ini;
    auto store = loaded(ini);
    if (!store)
        return QString();
    store->orvixLinkSettings.serverPassword = Password;
    if (store->saveToFile() != SM::SettingsOk)
        return QString();
    return ini;
}

std::unique_ptr<SM> TestLinkReceiverPassword::loaded(const QString &ini)
{
    auto store = std::make_unique<SM>();
    if (store->init(ini) != SM::SettingsOk || store->loadFromFile() != SM::SettingsOk)
        return nullptr;
    return store;
}

std::unique_ptr<LinkServerService> TestLinkReceiverPassword::service(
    SM &store, FakeWindowPrompts &prompts)
{
    LinkServerService::Hooks hooks;
    hooks.attachToChain = [](OrvixSourceServer *server) { server->setPollInterval(10); };
    hooks.clientStatus = [](bool, const QString &, int, int, int) {};
    hooks.songTitle = [](const QString &) {};
    hooks.applyPortFallback = [](quint16, int &, const QString &, const QString &) {};
    hooks.adoptBoundPort = [](quint16, int &, const QString &) { return QString(); };
    hooks.refreshPort = [] {};
    hooks.setLinkChannelVisible = [](bool) {};
    auto linkService = std::make_unique<LinkServerService>(&store, &prompts, hooks);
    linkService->setupLinkServer();
    return linkService;
}

bool TestLinkReceiverPassword::senderAccepted(int port, const QString &password)
{
    OrvixSrtStreamer sender;
    sender.setName(QStringLiteral("Link"));
    sender.setAddress(QStringLiteral("127.0.0.1"));
    sender.setPort(uint16_t(port));
    sender.setPassword(password);
    sender.setBitRate(128);
    sender.setSampleRate(48000);
    sender.setChannelCount(2);
    sender.setReconnectMode(ReconnectMode::Never);
    sender.setConnectionTimeout(1000);
    sender.setPollInterval(10);
    QObject::connect(&sender, &Streamer::streamEstablishedSignal, &sender, [&sender, password] {
        sender.sendHello(QStringLiteral("mp3"), 128, 48000, 2, password);
    });
    QSignalSpy accepted(&sender, &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy rejected(&sender, &OrvixSrtStreamer::helloRejectedSignal);
    if (sender.startStream() != Streamer::NoError)
        return false;
    if (!QTest::qWaitFor([&] { return !accepted.isEmpty() || !rejected.isEmpty(); }, 5000)) {
        sender.stopStream();
        return false;
    }
    // Refused as a wrong password is: the sender learns nothing more.
    const bool ok = !accepted.isEmpty()
        && rejected.isEmpty();
    m_lastRefusal = rejected.isEmpty() ? QString() : rejected.at(0).at(0).toString();
    sender.stopStream();
    return ok;
}

void TestLinkReceiverPassword::unreadablePasswordRefusesEverySender_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inKeyring");
    QTest::newRow("keyring not reachable this start") << int(Case::KeyringAway) << true;
    QTest::newRow("key file replaced") << int(Case::KeyFileReplaced) << false;
    QTest::newRow("key file missing") << int(Case::KeyFileMissing) << false;
}

void TestLinkReceiverPassword::unreadablePasswordRefusesEverySender()
{
    QFETCH(int, kind);
    QFETCH(bool, inKeyring);
    QTemporaryDir dir;
    const quint16 port = SrtTools::freeUdpPort();
    const QString ini = prepare(dir, Case(kind), port);
    QVERIFY(!ini.isEmpty());
    const QString keyFile = dir.filePath(QStringLiteral("ORVIX.key"));
    if (Case(kind) == Case::KeyFileReplaced) {
        // Another folder's key: it opens nothing here.
        QTemporaryDir other;
        QVERIFY(!prepare(other, Case::KeyFileMissing, SrtTools::freeUdpPort()).isEmpty());
        QVERIFY(QFile::remove(keyFile));
        QVERIFY(QFile::copy(other.filePath(QStringLiteral("ORVIX.key")), keyFile));
    } else if (Case(kind) == Case::KeyFileMissing) {
        QVERIFY(QFile::remove(keyFile));
    }

    auto store = loaded(ini);
    QVERIFY(store);
    QCOMPARE(store->orvixLinkSettings.serverPassword, QString());
    bool waitsForKeyring = !inKeyring;
    QVERIFY(store->isSecretUnreadable(QStringLiteral("OrvixLinkSettings/serverPassword"),
        &waitsForKeyring));
    QCOMPARE(waitsForKeyring, inKeyring);

    MessageCapture log;
    FakeWindowPrompts prompts;
    auto link = service(*store, prompts);
    OrvixSourceServer *server = link->server();
    QVERIFY(server->isRunning());
    QCOMPARE(server->boundPort(), int(port));
    QVERIFY(server->isPasswordUnreadable());
    // Told once the window is up, with a way to try again.
    QTRY_COMPARE(prompts.shown.size(), 1);
    QVERIFY2(prompts.shown.at(0).startsWith(QStringLiteral("notice warning ORVIX Link: ")),
        qPrintable(prompts.shown.at(0)));
    QVERIFY(prompts.shown.at(0).contains(QStringLiteral("waits for its password")));
    QCOMPARE(prompts.shown.at(0).contains(QStringLiteral("ORVIX.key")), !inKeyring);
    QVERIFY(prompts.noticeAction);

    // No password, a wrong one: both refused, counted and logged as refusals.
    QVERIFY(!senderAccepted(port, QString()));
    QCOMPARE(m_lastRefusal, QStringLiteral("Authentication failed"));
    QVERIFY(!senderAccepted(port, QStringLiteral("guess")));
    QCOMPARE(m_lastRefusal, QStringLiteral("Authentication failed"));
    QVERIFY(!server->isAuthenticated());
    QVERIFY(server->refusedLogins() >= 2);
    QCOMPARE(log.count(QtWarningMsg,
                 QStringLiteral("ORVIX Link: refused a sender at 127.0.0.1: the link password "
                                "cannot be read")),
        1);
    QCOMPARE(log.countContaining(QStringLiteral("guess")), 0);

    // Another link setting changes: the receiver restarts, still closed.
    link->onLinkSettingsChanged();
    QVERIFY(server->isPasswordUnreadable());
    QVERIFY(!senderAccepted(port, QStringLiteral("guess")));

    // A new password entered by the user opens it with that password only.
    store->orvixLinkSettings.serverPassword = QStringLiteral("Zq9new-pass");
    QCOMPARE(store->saveToFile(), SM::SettingsOk);
    link->onLinkSettingsChanged();
    QVERIFY(!server->isPasswordUnreadable());
    QVERIFY(!senderAccepted(port, QStringLiteral("guess")));
    QVERIFY(senderAccepted(port, QStringLiteral("Zq9new-pass")));
    link->stopLinkServer();
}

void TestLinkReceiverPassword::passwordReadableAgainOpensTheReceiver_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("key file replaced, then put back") << int(Case::KeyFileReplaced);
    QTest::newRow("key file missing, then put back") << int(Case::KeyFileMissing);
}

void TestLinkReceiverPassword::passwordReadableAgainOpensTheReceiver()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    const quint16 port = SrtTools::freeUdpPort();
    const QString ini = prepare(dir, Case(kind), port);
    QVERIFY(!ini.isEmpty());
    const QString keyFile = dir.filePath(QStringLiteral("ORVIX.key"));
    const QString aside = dir.filePath(QStringLiteral("aside.key"));
    QVERIFY(QFile::rename(keyFile, aside));
    if (Case(kind) == Case::KeyFileReplaced) {
        QTemporaryDir other;
        QVERIFY(!prepare(other, Case::KeyFileMissing, SrtTools::freeUdpPort()).isEmpty());
        QVERIFY(QFile::copy(other.filePath(QStringLiteral("ORVIX.key")), keyFile));
    }

    auto store = loaded(ini);
    QVERIFY(store);
    FakeWindowPrompts prompts;
    auto link = service(*store, prompts);
    OrvixSourceServer *server = link->server();
    QTRY_VERIFY(prompts.noticeAction);
    QVERIFY(!senderAccepted(port, Password));

    // Tried again too early: still closed, and said again.
    prompts.noticeAction();
    QVERIFY(server->isPasswordUnreadable());
    QCOMPARE(prompts.shown.size(), 2);
    QVERIFY(!senderAccepted(port, Password));

    // The key file is back: the password is read and only it opens.
    QFile::remove(keyFile);
    QVERIFY(QFile::rename(aside, keyFile));
    prompts.noticeAction();
    QVERIFY(!server->isPasswordUnreadable());
    QCOMPARE(store->orvixLinkSettings.serverPassword, Password);
    QVERIFY(!senderAccepted(port, QStringLiteral("guess")));
    QVERIFY(senderAccepted(port, Password));
    QCOMPARE(prompts.shown.size(), 2);
    link->stopLinkServer();
}

ORVIX_TEST_MAIN(TestLinkReceiverPassword)
#include "tst_LinkReceiverPassword.moc"
