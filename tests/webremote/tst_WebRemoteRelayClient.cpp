// The relay client against a python3-websockets relay stand-in on loopback:
// address rules, pairing, login and the hand-over to the hub, sign-up, unpair,
// back-off numbers with a seeded generator, reconnects after the stand-in died
// or went silent, the address timer, TLS refusals, bad frames and the QR login.
// The client's timers run scaled, so nothing waits for seconds.

#include "remote/CommandRouter.h"
#include "webremote/QrCodeWidget.h"
#include "webremote/RelayServerAddress.h"
#include "webremote/WebRemoteHub.h"
#include "webremote/WebRemoteRelayClient.h"
#include "webremote/WebRemoteSession.h"
#include "webremote/WebSocketChannel.h"

#include "MessageCapture.h"
#include "SilentTcpPeer.h"
#include "TestCertificates.h"
#include "TestGuard.h"
#include "WebSocketRelayPeer.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSslError>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString json(const QJsonObject &object)
{
    return WebRemoteHub::compactJson(object);
}

// 43 characters of the relay token alphabet.
QString relayToken(char fill)
{
    // The last character is the underscore, so left(42) drops exactly that one and leaves a string
    // that is wrong by its length alone.
    return QString(42, QLatin1Char(fill)) + QLatin1Char('_');
}

// The device token and the pairing code are odd enough not to turn up in a log line by chance. The
// tests count them in the captured messages and expect 0.
const QString kDeviceId = QStringLiteral("device-7");
const QString kToken = QStringLiteral("s3cr3t-device-token-XYZ");
const QString kCode = QStringLiteral("PAIR-CODE-1234");

struct ClientRig
{
    CommandRouter router;
    WebRemoteHub hub { &router };
    WebRemoteRelayClient client { &hub };
    WebSocketRelayPeer relay;
    QStringList executed;
    QStringList skipped; // types that received() passed over
    QStringList retryTexts; // the text of every entry into state 3

    // The scale multiplies the client's timers: with 0.02 the connect timer of 15000 ms fires
    // after 300 ms. A test that must not see a timer fire keeps 1.0. The device name and version
    // given here come back in the pair message and in the user agent.
    explicit ClientRig(double scale = 1.0)
    {
        client.setDeviceInfo([] { return QStringLiteral("studio-pc"); }, QStringLiteral("1.5.0"));
        client.setTimeScale(scale);
        router.addCommand(QStringLiteral("PLAY"), false, false);
        // The command is answered from inside the signal, so a PLAY from the relay gets its OK
        // reply without a player behind the router. The name is noted first, for the tests that
        // check what was run.
        QObject::connect(&router, &CommandRouter::executeCommandSignal,
            [this](const QString &cmd, const QString &) {
                executed << cmd;
                router.commandResponseSlot(QStringLiteral("OK"));
            });
        // The text is caught inside the signal because state 3 can last just a few milliseconds
        // with scaled timers. A test that read stateText() later might already see the next
        // attempt.
        QObject::connect(&client, &WebRemoteRelayClient::stateChangedSignal, [this] {
            if (client.state() == 3)
                retryTexts << client.stateText();
        });
        // A fixed status, so that a subscribe from the relay has a known answer; the pairing test
        // reads onAir from it.
        hub.setStatusProvider([] {
            return QJsonObject { { "app",
                                     QJsonObject { { "version", "1.5.0" }, { "name", "pc" } } },
                { "onAir", true } };
        });
    }

    bool startRelay(WebSocketRelayPeer::RelayOptions options = {})
    {
        return relay.startRelay(options);
    }

    QString url() const { return QStringLiteral("ws://127.0.0.1:%1").arg(relay.port()); }

    // Rules of a relay that accepts the login.
    void acceptLogin(const QString &account = QStringLiteral("dj@example.org"))
    {
        relay.answer(QStringLiteral("login"),
            { json({ { "type", "login_result" }, { "ok", true }, { "account", account } }) });
    }

    // Runs the event loop in short rounds until the condition holds. The condition is tested
    // before the clock, so one that is already true returns at once. It is looked at between
    // rounds, so a state that comes and goes within one round can be missed; such states are
    // better recorded from a signal.
    bool waitFor(const std::function<bool()> &condition, int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!condition()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            // The relay's events are read when a test asks for them.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // processEvents() called straight from a test function does not reliably carry out
            // deleteLater(). Without this line, objects that wait for their deletion could linger
            // and a wait for something like an empty session list could run into its timeout.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QThread::msleep(1);
        }
        return true;
    }

    // The state numbers as the tests use them: 0 is not paired or switched off, 1 is an attempt
    // under way, 2 is logged in, 3 is the wait before the next attempt and 4 is the wait for the
    // user's new account. True means that the state was seen, not that it still holds some events
    // later.
    bool waitForState(int state, int timeoutMs = 10000)
    {
        return waitFor([&] { return client.state() == state; }, timeoutMs);
    }

    // The next message of that type that the relay received; others are skipped.
    QJsonObject received(const QString &type, int timeoutMs = 5000)
    {
        // One clock covers the whole search: if passing over other messages took 1200 of 5000 ms,
        // the next wait gets the remaining 3800. Messages that are passed over are used up and
        // land in skipped, so a test has to ask for types in the order in which they were sent.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            const QJsonObject event
                = relay.waitForEvent(QStringLiteral("recv"), int(timeoutMs - clock.elapsed()));
            // An empty event means that the time ran out. The caller then gets an empty object,
            // which cannot be mistaken for a hit because a hit has at least its type.
            if (event.isEmpty())
                break;
            const QJsonObject message
                = QJsonDocument::fromJson(event.value("text").toString().toUtf8()).object();
            if (message.value("type").toString() == type)
                return message;
            skipped << message.value("type").toString();
        }
        return QJsonObject();
    }

    // Takes the messages that received() has not used up yet, in one go, and keeps their types.
    // This suits a check that something was not sent, where waiting for a message would just cost
    // the timeout.
    QStringList receivedTypes()
    {
        QStringList types;
        for (const QJsonObject &event : relay.takeEvents(QStringLiteral("recv"))) {
            types << QJsonDocument::fromJson(event.value("text").toString().toUtf8())
                         .object()
                         .value("type")
                         .toString();
        }
        return types;
    }

    // The login rule is set before the client connects, or its login message would find no answer.
    // False means either that login() refused its arguments or that state 2 was not reached in
    // time.
    bool loginReady()
    {
        acceptLogin();
        return client.login(url(), kDeviceId, kToken) && waitForState(2);
    }
};

// A fixed seed, so two generators made here give the same numbers. The back-off test hands one to
// the client and predicts its jitter with the other.
QRandomGenerator seeded()
{
    return QRandomGenerator(20261227u);
}

// Every address the fake lookup knows answers with this list.
WebRemoteRelayClient::HostLookup lookupAnswering(const QList<QHostAddress> &addresses)
{
    // The host name is ignored. The answer is put off with a zero timer so that the client has
    // received the returned id before hostFoundSlot() comes in with the same id. The client is the
    // timer's context object, so nothing is called if it is destroyed first.
    return [addresses](const QString &, WebRemoteRelayClient *client) {
        // The counter is shared by all lookups made here, giving 9001, 9002 and so on, so no two
        // lookups carry the same id.
        static int nextId = 9000;
        const int id = ++nextId;
        QTimer::singleShot(0, client, [client, id, addresses] {
            QHostInfo info(id);
            info.setAddresses(addresses);
            client->hostFoundSlot(info);
        });
        return id;
    };
}

} // namespace

// Qt Test runs each private slot as one test; a slot with the _data ending fills the rows for the
// slot of the same name without it. The class has no fields, so a test takes nothing over from the
// one before it. Because Q_OBJECT stands in a source file, the moc output has to be included at
// the end.
class TestWebRemoteRelayClient : public QObject
{
    Q_OBJECT

private slots:
    void serverAddressRules_data();
    void serverAddressRules();
    void tokensAccountsAndSignupPage();
    void pairingLogsInOnTheSameChannelAndTheRemoteIsServed();
    void pairingFailuresEndThePairing_data();
    void pairingFailuresEndThePairing();
    void loginRefusalsRetryWithTheirTexts();
    void backOffWaitsDoubleWithJitterUpToTheirCap();
    void persistentRefusalsClimbTo300000AndAStableSessionResets();
    void signupTokenWaitsAndThePairingLogsIn();
    void signupStatusWaitingRetryAndExpiry();
    void pendingClaimIsCancelledOnlyWhenItIsARelayToken();
    void unpairReportsOrGivesUpAfterFiveSeconds();
    void relayKilledWhileReadyIsReconnectedWithANewLogin();
    void silentRelayIsAbortedAfterTwoWatchdogPeriods();
    void silentIpv6ListenerIsLeftForTheNextAddress();
    void tlsWithTheTestCaLogsIn();
    void stalledTlsHandshakeEndsByTheConnectTimer();
    void tlsRefusalsStopAtTheFirstError_data();
    void tlsRefusalsStopAtTheFirstError();
    void badFramesFromTheRelayEndTheAttempt_data();
    void badFramesFromTheRelayEndTheAttempt();
    void unaskedPairingAndJunkAreIgnored();
    void qrLoginShowsACodeThatDecodesToTheAddress();
    void qrLoginAcceptanceAndTimers();
    void resetWhileReadyClosesTheSessionWith1001();
};

void TestWebRemoteRelayClient::serverAddressRules_data()
{
    // In rows with valid set to false the columns from secure to hostHeader are fillers: the test
    // returns before it reads them. The error column is likewise unread in valid rows.
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("secure");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("hostHeader");
    QTest::addColumn<QString>("error");

    // Without a scheme the address counts as encrypted and gets port 443. The path of the relay's
    // endpoint, /agent, is added in all valid rows.
    QTest::newRow("bare address") << "203.0.113.5" << true << true << "203.0.113.5" << 443
                                  << "/agent"
                                  << "203.0.113.5"
                                  << "";
    QTest::newRow("http elsewhere") << "http://203.0.113.5" << false << false << "" << 0 << ""
                                    << ""
                                    << "The server address has to start with https://";
    // An unencrypted address is accepted for the own machine. Port 8080 is not the default of the
    // scheme, so it has to appear in the host header as well.
    QTest::newRow("http to localhost")
        << "http://localhost:8080" << true << false << "localhost" << 8080 << "/agent"
        << "localhost:8080"
        << "";
    // The brackets belong to the address syntax: they are gone from the host, which is used to
    // connect, but stay in the host header. Port 80 is the default for ws and is left out there.
    QTest::newRow("ws to ::1") << "ws://[::1]" << true << false << "::1" << 80 << "/agent"
                               << "[::1]"
                               << "";
    // Trailing slashes go before the endpoint is added, so /base// becomes /base/agent and not
    // /base///agent.
    QTest::newRow("wss with path")
        << "wss://[::1]:9000/base//" << true << true << "::1" << 9000 << "/base/agent"
        << "[::1]:9000"
        << "";
    // Blanks around the address are cut off and the lone slash adds nothing to the path. A port
    // that is written out but equals the default, 443 here, is dropped from the host header.
    QTest::newRow("default https port")
        << " https://relay.example:443/ " << true << true << "relay.example" << 443 << "/agent"
        << "relay.example"
        << "";
    QTest::newRow("blanks") << "   " << false << false << "" << 0 << ""
                            << ""
                            << "The address of the server is empty.";
    // The message quotes the address just as it was typed, blanks included.
    QTest::newRow("ftp") << " ftp://relay.example " << false << false << "" << 0 << ""
                         << ""
                         << "\" ftp://relay.example \" is not a valid server address.";
    QTest::newRow("no host") << "https://" << false << false << "" << 0 << ""
                             << ""
                             << "\"https://\" is not a valid server address.";
}

void TestWebRemoteRelayClient::serverAddressRules()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    // The rules are checked with a client that has no relay to talk to; parsing an address needs
    // no connection.
    CommandRouter router;
    WebRemoteHub hub(&router);
    WebRemoteRelayClient client(&hub);
    RelayEndpoint endpoint;
    QCOMPARE(client.parseServerAddress(address, endpoint), valid);
    // The yes-or-no check has to agree with the parser on every row, so a settings page cannot
    // accept an address that login() then refuses.
    QCOMPARE(client.isValidServerAddress(address), valid);
    if (!valid) {
        QTEST(client.getLastErrorMessage(), "error");
        // A mode operation shows the reason as the state text.
        QVERIFY(!client.login(address, kDeviceId, kToken));
        // A refused address is a failure of the call itself: login() returns false, no attempt
        // starts, and so there is nothing that could be retried.
        QCOMPARE(client.state(), 0);
        QTEST(client.stateText(), "error");
        return;
    }
    QTEST(endpoint.secure, "secure");
    QTEST(endpoint.host, "host");
    QTEST(int(endpoint.port), "port");
    QTEST(endpoint.path, "path");
    QTEST(endpoint.hostHeader, "hostHeader");
}

void TestWebRemoteRelayClient::tokensAccountsAndSignupPage()
{
    // The length has to be exactly 43: 42 and 44 characters are refused. The last case has the
    // right length and fails through the plus sign, which is not in the alphabet.
    QVERIFY(RelayServerAddress::isRelayToken(relayToken('a')));
    QVERIFY(!RelayServerAddress::isRelayToken(relayToken('a').left(42)));
    QVERIFY(!RelayServerAddress::isRelayToken(relayToken('a') + QLatin1Char('b')));
    QVERIFY(!RelayServerAddress::isRelayToken(QString(42, QLatin1Char('a')) + QLatin1Char('+')));

    // The input is 253 letters, a blank as character 254 and 47 more characters, 301 in all. Just
    // the 253 letters may come back, so neither the blank nor anything behind it survives.
    const QString longName = QString(253, QLatin1Char('x')) + QStringLiteral(" yz");
    QCOMPARE(RelayServerAddress::sanitizeAccountName(longName + QString(45, QLatin1Char('q'))),
        QString(253, QLatin1Char('x')));
    // Blanks, control characters and letters outside ASCII are removed in the middle of the name
    // too, not just at its ends.
    QCOMPARE(RelayServerAddress::sanitizeAccountName(QStringLiteral(" dj é\t@x.org\n")),
        QStringLiteral("dj@x.org"));
    QCOMPARE(RelayServerAddress::sanitizeAccountName(QStringLiteral("   ")), QString());

    // Any number of trailing slashes ends up as one, and without a token the fragment stops after
    // signup.
    QCOMPARE(
        WebRemoteRelayClient::signupPageUrl(QStringLiteral("https://relay.example//"), QString()),
        QStringLiteral("https://relay.example/#signup"));
    // A bare host name gets https, and a valid relay token is added to the fragment as the value
    // of t.
    QCOMPARE(
        WebRemoteRelayClient::signupPageUrl(QStringLiteral(" relay.example/ "), relayToken('t')),
        QStringLiteral("https://relay.example/#signup&t=") + relayToken('t'));
    // A token that fails the relay token check is left out. Taken over as it is, its ampersand
    // would split the fragment into a further parameter.
    QCOMPARE(
        WebRemoteRelayClient::signupPageUrl(QStringLiteral("relay.example"), QStringLiteral("x&y")),
        QStringLiteral("https://relay.example/#signup"));
    QVERIFY(WebRemoteRelayClient::defaultServerUrl().startsWith(QLatin1String("https://")));
    QVERIFY(WebRemoteRelayClient::isProductionServer());
}

void TestWebRemoteRelayClient::pairingLogsInOnTheSameChannelAndTheRemoteIsServed()
{
    // The capture is declared before the rig, so it also hears what is logged while the rig is
    // built and torn down.
    MessageCapture log;
    ClientRig rig;
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    // One pair message is answered by two: the result and then the credentials. The account name
    // carries blanks and an accented letter, to show that it is cleaned before pairedSignal passes
    // it on.
    rig.relay.answer(QStringLiteral("pair"),
        { json({ { "type", "pair_result" }, { "ok", true } }),
            json({ { "type", "paired" }, { "deviceId", kDeviceId }, { "token", kToken },
                { "account", " dj é@example.org " } }) });
    rig.acceptLogin(QStringLiteral("dj@example.org"));
    QSignalSpy paired(&rig.client, &WebRemoteRelayClient::pairedSignal);
    QSignalSpy account(&rig.client, &WebRemoteRelayClient::accountSignal);
    // Noting the state at each change gives the whole path, where the first entry has to be 1 and
    // the last 2.
    QStringList states;
    QObject::connect(&rig.client, &WebRemoteRelayClient::stateChangedSignal,
        [&] { states << QString::number(rig.client.state()); });

    // The code is given with blanks around it, as a user might paste it; the pair message below
    // must carry it without them. The empty last argument means that no earlier sign-up is waiting
    // to be cancelled.
    QVERIFY(
        rig.client.pair(rig.url(), QStringLiteral("  ") + kCode + QStringLiteral(" "), QString()));
    QVERIFY(rig.client.isPairing());
    const QJsonObject open = rig.relay.waitForEvent(QStringLiteral("open"));
    QCOMPARE(open.value("path").toString(), QStringLiteral("/agent"));
    QCOMPARE(open.value("userAgent").toString(), QStringLiteral("ORVIX/1.5.0"));
    QCOMPARE(open.value("host").toString(), QStringLiteral("127.0.0.1:%1").arg(rig.relay.port()));

    const QJsonObject pair = rig.received(QStringLiteral("pair"));
    QCOMPARE(pair.value("code").toString(), kCode);
    QCOMPARE(pair.value("name").toString(), QStringLiteral("studio-pc"));
    QCOMPARE(pair.value("appVersion").toString(), QStringLiteral("1.5.0"));
    // The client logs in right away with the id and token it has just been given, with no further
    // call from the test.
    const QJsonObject login = rig.received(QStringLiteral("login"));
    QCOMPARE(login.value("deviceId").toString(), kDeviceId);
    QCOMPARE(login.value("token").toString(), kToken);
    QCOMPARE(
        login.value("topics").toArray(), (QJsonArray { "status", "levels", "meters", "player" }));
    QVERIFY(rig.waitForState(2));
    QCOMPARE(rig.client.stateText(),
        QStringLiteral("Ready. ORVIX can be controlled with ORVIX Remote."));
    // The open event of this connection was used up above, so a further one would mean that the
    // client had connected again for the login.
    QCOMPARE(rig.relay.takeEvents(QStringLiteral("open")).size(), 0); // one connection only
    QCOMPARE(paired.size(), 1);
    QCOMPARE(paired.at(0), (QVariantList { kDeviceId, kToken, QStringLiteral("dj@example.org") }));
    // Both the pairing and the login result name the account, yet it is announced once.
    QCOMPARE(account.size(), 1);
    QCOMPARE(states.first(), QStringLiteral("1"));
    QCOMPARE(states.last(), QStringLiteral("2"));
    QVERIFY(!rig.client.isPairing());
    // After the login the hub treats the connection as one of its sessions, which is why the count
    // is 1. The client's watchdog goes on running beside it.
    QVERIFY(rig.client.isHandedOver());
    QCOMPARE(rig.hub.sessionCount(), 1);
    QVERIFY(rig.client.isWatchdogActive());

    // The stand-in now plays the remote on the same connection.
    rig.relay.sendText(json({ { "type", "subscribe" }, { "topics", QJsonArray { "status" } } }));
    // This answer comes from the hub's session and the rig's status provider: messages on the
    // relay connection are now served like those of a remote that connected directly.
    const QJsonObject status = rig.received(QStringLiteral("status"));
    QCOMPARE(status.value("status").toObject().value("onAir").toBool(), true);
    rig.relay.sendText(json({ { "type", "command" }, { "id", 5 }, { "name", "PLAY" } }));
    const QJsonObject reply = rig.received(QStringLiteral("reply"));
    QCOMPARE(reply.value("id").toInt(), 5);
    QCOMPARE(reply.value("ok").toBool(), true);
    // The command went through the router exactly once; the reply above alone would not show that.
    QCOMPARE(rig.executed, QStringList { "PLAY" });

    for (const QString &secret : { kToken, kCode })
        QCOMPARE(log.countContaining(secret), 0);
    QCOMPARE(log.countContaining(
                 QStringLiteral("Web Remote: paired with the server as device device-7")),
        1);
}

void TestWebRemoteRelayClient::pairingFailuresEndThePairing_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("error");
    QTest::newRow("invalid code") << QStringList {
        json({ { "type", "pair_result" }, { "ok", false }, { "error", "INVALID CODE" } })
    } << "The pairing code is not valid or has expired.";
    QTest::newRow("too many devices") << QStringList {
        json({ { "type", "pair_result" }, { "ok", false }, { "error", "TOO MANY DEVICES" } })
    } << "This account has reached its number of ORVIX instances. Remove one first.";
    // An error code without a text of its own is shown to the user as it came.
    QTest::newRow("unknown code") << QStringList {
        json({ { "type", "pair_result" }, { "ok", false }, { "error", "WHATEVER" } })
    } << "WHATEVER";
    // The ok result does not complete a pairing, since the credentials come in a second message.
    // When that one is missing, the connect timer ends the pairing.
    QTest::newRow("ok without paired")
        << QStringList { json({ { "type", "pair_result" }, { "ok", true } }) }
        << "The server did not answer";
    // Credentials without a token are of no use for a login, so they end the pairing at once and
    // do not leave it waiting for the timer.
    QTest::newRow("paired without token")
        << QStringList { json({ { "type", "paired" }, { "deviceId", "d" } }) }
        << "The server sent an incomplete answer";
    QTest::newRow("server closes") << QStringList {} << "The server closed the connection (4000)";
}

void TestWebRemoteRelayClient::pairingFailuresEndThePairing()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, error);
    MessageCapture log;
    ClientRig rig(0.02); // the connect timer: 300 ms
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    // The rule has to be in place before pair() is called, because the message goes out as soon as
    // the connection is open.
    if (answers.isEmpty())
        rig.relay.onMessage(QStringLiteral("pair"), { QJsonObject { { "close", 4000 } } });
    else
        rig.relay.answer(QStringLiteral("pair"), answers);
    QSignalSpy failed(&rig.client, &WebRemoteRelayClient::pairingFailedSignal);
    QVERIFY(rig.client.pair(rig.url(), kCode, QString()));
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toString(), error);
    // A failed pairing is final, unlike a failed login: the client goes back to state 0 and to its
    // login mode and starts no retry timer.
    QCOMPARE(rig.client.state(), 0);
    QCOMPARE(rig.client.stateText(), QStringLiteral("Not paired"));
    QVERIFY(!rig.client.isActive());
    QCOMPARE(rig.client.mode(), int(WebRemoteRelayClient::ModeLogin));
    // A first retry would come after 1000 to 1200 ms, which the scale of 0.02 turns into 20 to 24
    // ms. Pumping for 100 ms is therefore long enough for a wrong second connection to show up.
    rig.relay.pump(100);
    QCOMPARE(rig.relay.takeEvents(QStringLiteral("open")).size(), 1); // not retried
    QCOMPARE(log.countContaining(kCode), 0);
}

void TestWebRemoteRelayClient::loginRefusalsRetryWithTheirTexts()
{
    MessageCapture log;
    ClientRig rig(0.01);
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    // The relay's text already ends with a full stop. The state text below has a single one, so
    // the client does not add its own behind it.
    rig.relay.answer(QStringLiteral("login"),
        { json({ { "type", "login_result" }, { "ok", false }, { "error", "SOMETHING ODD." } }) });
    QVERIFY(rig.client.login(rig.url(), kDeviceId, kToken));
    QVERIFY(rig.waitForState(3));
    QCOMPARE(rig.client.stateText(),
        QStringLiteral("Not connected. SOMETHING ODD. ORVIX keeps trying."));
    // A refusal with an unknown code counts as passing trouble: it is not marked as persistent,
    // and lastLoginError() stays empty.
    QVERIFY(!rig.client.persistentLoginError());
    QCOMPARE(rig.client.lastLoginError(), QString());

    // Changing the rule is enough, with no new login(): the client is retrying on its own and
    // meets the new answer on its next attempt.
    rig.relay.answer(QStringLiteral("login"),
        { json({ { "type", "login_result" }, { "ok", false }, { "error", "UNKNOWN DEVICE" } }) });
    const QString unknown = QStringLiteral(
        "ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press "
        "Unpair and pair it again. Otherwise ORVIX keeps trying.");
    // Waiting for state 3 would not do here, because the client may still be in the wait that
    // followed the earlier refusal. The text tells the two apart.
    QVERIFY(rig.waitFor([&] { return rig.client.stateText() == unknown; }));
    // Three more refusals: the warning stays single.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!rig.received(QStringLiteral("login")).isEmpty());
    // The client moves between states 1 and 3 while it retries, so the text is compared once it is
    // back in the wait.
    QVERIFY(rig.waitFor([&] { return rig.client.state() == 3; }));
    QCOMPARE(rig.client.stateText(), unknown);
    QCOMPARE(rig.client.lastLoginError(), QStringLiteral("UNKNOWN DEVICE"));
    // At least four refusals of this kind have come in by now, but the warning is logged when the
    // trouble begins and not at each retry.
    QCOMPARE(log.count(QtWarningMsg,
                 QStringLiteral(
                     "Web Remote: the server does not know this ORVIX. The pairing is kept.")),
        1);

    rig.relay.answer(QStringLiteral("login"),
        { json({ { "type", "login_result" }, { "ok", false }, { "error", "ACCOUNT BLOCKED" } }) });
    // The address is taken from the same function that the client's text relies on, so the test
    // needs no copy of it.
    const QString blocked = QStringLiteral("Your account is blocked. Please contact %1.")
                                .arg(RelayServerAddress::supportAddress());
    QVERIFY(rig.waitFor([&] { return rig.client.stateText() == blocked; }));
    // Even a blocked account does not end the login mode: the client stays active and will get in
    // once the relay accepts it again.
    QCOMPARE(rig.client.state(), 3);
    QVERIFY(rig.client.isActive());
    QCOMPARE(log.countContaining(kToken), 0);

    // retryNow does nothing outside state 3.
    rig.client.reset();
    rig.client.retryNow();
    QCOMPARE(rig.client.state(), 0);
}

void TestWebRemoteRelayClient::backOffWaitsDoubleWithJitterUpToTheirCap()
{
    // Nothing listens on the port: every attempt is refused at once.
    quint16 port = 0;
    {
        // The system picks a free port for the probe, and the end of this block closes it again.
        // The client then finds a port on which its connections are refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    // The eight base waits add up to 121 s: 1, 2, 4, 8 and 16 s and three times 30 s. Scaled by
    // 0.002 that is about a quarter of a second, a little more with the jitter.
    ClientRig rig(0.002);
    QRandomGenerator generator = seeded();
    // This twin of the client's generator stays in step as long as the client draws one number for
    // each wait, with the same bound as in the loop below.
    QRandomGenerator expected = seeded();
    rig.client.setRandomGenerator(&generator);
    QList<int> waits;
    QObject::connect(&rig.client, &WebRemoteRelayClient::stateChangedSignal, [&] {
        // lastRetryWaitMs() gives the wait before scaling, so it can be compared with the real
        // figures.
        if (rig.client.state() == 3)
            waits << rig.client.lastRetryWaitMs();
    });
    QVERIFY(rig.client.login(QStringLiteral("ws://127.0.0.1:%1").arg(port), kDeviceId, kToken));
    QVERIFY(rig.waitFor([&] { return waits.size() >= 8; }, 20000));
    rig.client.reset();
    int base = 1000;
    for (int i = 0; i < 8; ++i) {
        // bounded() excludes its upper end, hence the plus 1. For a base of 1000 the jitter is 0
        // to 200, so the wait lies between 1000 and 1200 ms.
        const int jitter = int(expected.bounded(quint32(base / 5 + 1)));
        QCOMPARE(waits.at(i), base + jitter);
        QVERIFY(waits.at(i) >= base && waits.at(i) <= base + base / 5);
        // Doubling stops at the cap: 16000 would become 32000 and is cut to 30000. The jitter is
        // added after the cut, so a wait can still reach 36000.
        base = qMin(2 * base, 30000);
    }
    QVERIFY(waits.at(7) >= 30000 && waits.at(7) <= 36000);
}

void TestWebRemoteRelayClient::persistentRefusalsClimbTo300000AndAStableSessionResets()
{
    // Ten waits up to the long cap take over 13 minutes in real time; at this scale they are done
    // in about one second.
    ClientRig rig(0.001);
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    QRandomGenerator generator = seeded();
    rig.client.setRandomGenerator(&generator);
    rig.relay.answer(QStringLiteral("login"),
        { json({ { "type", "login_result" }, { "ok", false }, { "error", "UNKNOWN DEVICE" } }) });
    QList<int> bases;
    QObject::connect(&rig.client, &WebRemoteRelayClient::stateChangedSignal, [&] {
        if (rig.client.state() == 3)
            bases << rig.client.lastRetryWaitMs();
    });
    QVERIFY(rig.client.login(rig.url(), kDeviceId, kToken));
    // retryDelayMs() is the base without jitter, so it can be compared exactly, while
    // lastRetryWaitMs() has the jitter in it and needs a range.
    QVERIFY(rig.waitFor([&] { return rig.client.retryDelayMs() == 300000; }, 20000));
    QVERIFY(rig.waitFor([&] { return bases.size() >= 11; }, 20000));
    // A refusal that calls for the user, such as an unknown device, climbs to a cap ten times the
    // ordinary one. The step after 256000 would be 512000 and is cut to 300000, which with its
    // jitter gives at most 360000.
    const QList<int> floors { 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000, 300000 };
    for (int i = 0; i < floors.size(); ++i)
        QVERIFY2(bases.at(i) >= floors.at(i) && bases.at(i) <= floors.at(i) + floors.at(i) / 5,
            qPrintable(QString::number(bases.at(i))));

    // One failure of another kind: the base comes back down to the ordinary cap.
    rig.relay.answer(QStringLiteral("login"),
        { json({ { "type", "login_result" }, { "ok", false }, { "error", "SERVER BUSY" } }) });
    // The cap depends on the kind of the latest failure, so the base drops from 300000 to 30000 at
    // the first ordinary one. It does not start again from 1000, since there has been no stable
    // session.
    QVERIFY(rig.waitFor([&] { return rig.client.retryDelayMs() == 30000; }, 20000));

    // A login that lasts past the stable timer brings it back to 1000.
    int delayWhenReady = 0;
    // The base is read inside the signal, at the moment of the login. With timers this short, a
    // later look might find that the stable timer has already reset it.
    QObject::connect(&rig.client, &WebRemoteRelayClient::stateChangedSignal, [&] {
        if (rig.client.state() == 2)
            delayWhenReady = rig.client.retryDelayMs();
    });
    rig.acceptLogin();
    QVERIFY(rig.waitForState(2, 20000));
    // Logging in does not reset the base by itself; that takes a session which lasts. A relay that
    // accepts a login and drops it straight away is thus still met with the long waits.
    QCOMPARE(delayWhenReady, 30000);
    QVERIFY(rig.waitFor([&] { return rig.client.retryDelayMs() == 1000; }, 5000));
    QCOMPARE(rig.client.state(), 2);
}

void TestWebRemoteRelayClient::signupTokenWaitsAndThePairingLogsIn()
{
    MessageCapture log;
    ClientRig rig;
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    // Two different values: the token is for the sign-up page, while the claim is what the client
    // later shows to ask about the state of the sign-up.
    const QString signupToken = relayToken('s');
    const QString claim = relayToken('c');
    rig.relay.answer(QStringLiteral("signup_token"),
        { json({ { "type", "signup_token_result" }, { "ok", true }, { "token", signupToken },
            { "claim", claim } }) });
    rig.acceptLogin();
    QSignalSpy started(&rig.client, &WebRemoteRelayClient::signupStartedSignal);
    QSignalSpy paired(&rig.client, &WebRemoteRelayClient::pairedSignal);
    QVERIFY(rig.client.requestSignupToken(rig.url(), QString()));
    QVERIFY(rig.client.isSigningUp());
    const QJsonObject request = rig.received(QStringLiteral("signup_token"));
    QCOMPARE(request.value("name").toString(), QStringLiteral("studio-pc"));
    QVERIFY(rig.waitForState(4));
    QCOMPARE(rig.client.stateText(), QStringLiteral("Waiting for your account"));
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.at(0), (QVariantList { signupToken, claim }));
    // Once the token is there, the client has moved to the status mode by itself. The connection
    // stays open, watched by the watchdog, so that the server can send the pairing the moment the
    // account is finished.
    QCOMPARE(rig.client.mode(), int(WebRemoteRelayClient::ModeSignupStatus));
    QVERIFY(rig.client.isWatchdogActive());

    // The browser finished the account: the server pairs on the same connection.
    rig.relay.sendText(json({ { "type", "paired" }, { "deviceId", kDeviceId }, { "token", kToken },
        { "account", "new@example.org" } }));
    QVERIFY(rig.waitForState(2));
    QCOMPARE(paired.size(), 1);
    // As after a normal pairing, the login follows on its own with the new credentials.
    QVERIFY(!rig.received(QStringLiteral("login")).isEmpty());
    QVERIFY(!rig.client.isSigningUp());
    for (const QString &secret : { signupToken, claim, kToken })
        QCOMPARE(log.countContaining(secret), 0);

    // A refused token ends the sign-up.
    ClientRig refused;
    // A second rig, so that the refusal meets a client with no history. Like a failed pairing, it
    // ends in state 0 and is not retried.
    QVERIFY2(refused.startRelay(), qPrintable(refused.relay.errorOutput()));
    refused.relay.answer(QStringLiteral("signup_token"),
        { json(
            { { "type", "signup_token_result" }, { "ok", false }, { "error", "SERVER BUSY" } }) });
    QSignalSpy failed(&refused.client, &WebRemoteRelayClient::signupFailedSignal);
    QVERIFY(refused.client.requestSignupToken(refused.url(), QString()));
    QVERIFY(failed.wait(5000));
    QCOMPARE(failed.at(0).at(0).toString(),
        QStringLiteral("The server is busy at the moment. Please try again in a few minutes."));
    QCOMPARE(refused.client.state(), 0);
    QVERIFY(!refused.client.isActive());
}

void TestWebRemoteRelayClient::signupStatusWaitingRetryAndExpiry()
{
    ClientRig rig(0.01);
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    const QString claim = relayToken('c');
    // A claim of the wrong length is refused before any connection is made, and the client stays
    // as it was.
    QVERIFY(!rig.client.checkSignupStatus(rig.url(), claim.left(42)));
    QCOMPARE(rig.client.stateText(), QStringLiteral("Not paired"));

    rig.relay.answer(QStringLiteral("signup_status"),
        { json({ { "type", "signup_status_result" }, { "state", "waiting" } }) });
    QStringList texts;
    QObject::connect(&rig.client, &WebRemoteRelayClient::stateChangedSignal, [&] {
        if (rig.client.state() == 3)
            texts << rig.client.stateText();
    });
    QVERIFY(rig.client.checkSignupStatus(rig.url(), claim));
    QCOMPARE(rig.received(QStringLiteral("signup_status")).value("claim").toString(), claim);
    QVERIFY(rig.waitForState(4));

    // Lost twice: the first retry still shows the waiting text.
    rig.relay.close(4000, QString());
    // A first loss while waiting for the account is not shown as trouble: the client is in state 3
    // but keeps the waiting text, and the next status answer brings it back to state 4.
    QVERIFY(rig.waitFor([&] { return texts.size() == 1; }));
    QVERIFY(rig.waitForState(4));
    // The order matters. With this rule in place before the connection is closed, the next status
    // question is met by another close and not by a waiting answer. The second text thus comes
    // from losing a working connection, the third from an attempt that got no answer, and that one
    // names the error.
    rig.relay.onMessage(QStringLiteral("signup_status"), { QJsonObject { { "close", 4000 } } });
    rig.relay.close(4000, QString());
    QVERIFY(rig.waitFor([&] { return texts.size() >= 3; }));
    QCOMPARE(texts.at(0), QStringLiteral("Waiting for your account"));
    QCOMPARE(texts.at(1), QStringLiteral("Waiting for your account"));
    QCOMPARE(texts.at(2),
        QStringLiteral(
            "Not connected. The server closed the connection (4000). ORVIX keeps trying."));

    // The retries carry on, so the next status question meets this answer. An expired sign-up is
    // final: the client stops and falls back to its login mode.
    rig.relay.answer(QStringLiteral("signup_status"),
        { json({ { "type", "signup_status_result" }, { "state", "expired" } }) });
    QSignalSpy ended(&rig.client, &WebRemoteRelayClient::signupEndedSignal);
    QVERIFY(ended.wait(5000));
    QCOMPARE(rig.client.state(), 0);
    QVERIFY(!rig.client.isActive());
    QCOMPARE(rig.client.mode(), int(WebRemoteRelayClient::ModeLogin));
}

void TestWebRemoteRelayClient::pendingClaimIsCancelledOnlyWhenItIsARelayToken()
{
    MessageCapture log;
    ClientRig rig;
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    // 42 characters: not a claim, nothing is cancelled.
    QVERIFY(rig.client.pair(rig.url(), kCode, relayToken('p').left(42)));
    QVERIFY(!rig.received(QStringLiteral("pair")).isEmpty());
    // A cancel would go out before the pair message, so received() would have passed over it and
    // noted it here. The empty list shows that there was none.
    QCOMPARE(rig.skipped, QStringList());
    rig.client.reset();

    // A claim: its cancel goes out once, before the pairing.
    QVERIFY(rig.client.pair(rig.url(), kCode, relayToken('p')));
    // This also checks the order: if the pair message had come first, it would have been used up
    // here and the next received() would find nothing.
    const QJsonObject cancel = rig.received(QStringLiteral("signup_cancel"));
    QCOMPARE(cancel.value("claim").toString(), relayToken('p'));
    QVERIFY(!rig.received(QStringLiteral("pair")).isEmpty());
    rig.client.reset();

    // Asking for a new sign-up cancels the earlier claim in the same way, again ahead of the
    // actual request.
    QVERIFY(rig.client.requestSignupToken(rig.url(), relayToken('q')));
    QCOMPARE(
        rig.received(QStringLiteral("signup_cancel")).value("claim").toString(), relayToken('q'));
    QVERIFY(!rig.received(QStringLiteral("signup_token")).isEmpty());
    QCOMPARE(log.countContaining(relayToken('p')), 0);
    QCOMPARE(log.countContaining(relayToken('q')), 0);
}

void TestWebRemoteRelayClient::unpairReportsOrGivesUpAfterFiveSeconds()
{
    MessageCapture log;
    ClientRig rig(0.05); // 5000 ms -> 250 ms
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    // Without a device id there is nothing to tell the server, so the call returns false at once.
    QVERIFY(!rig.client.unpair(rig.url(), QString(), kToken));
    QCOMPARE(rig.client.stateText(), QStringLiteral("Not paired"));

    rig.relay.answer(
        QStringLiteral("unpair"), { json({ { "type", "unpair_result" }, { "ok", true } }) });
    // Unpairing runs behind the scenes: the client is active while it talks to the server, but it
    // stays in state 0 and sends no state change. The end has to be read from isActive().
    QSignalSpy changed(&rig.client, &WebRemoteRelayClient::stateChangedSignal);
    QVERIFY(rig.client.unpair(rig.url(), kDeviceId, kToken));
    const QJsonObject unpair = rig.received(QStringLiteral("unpair"));
    QCOMPARE(unpair.value("deviceId").toString(), kDeviceId);
    QVERIFY(rig.waitFor([&] { return !rig.client.isActive(); }));
    QCOMPARE(log.countContaining(
                 QStringLiteral("Web Remote: the server removed this instance from the account")),
        1);
    QCOMPARE(changed.size(), 0); // state 0 throughout
    QCOMPARE(rig.client.state(), 0);

    // A relay that never answers: given up after the (scaled) 5 s, only logged.
    rig.relay.answer(QStringLiteral("unpair"), {});
    QVERIFY(rig.client.unpair(rig.url(), kDeviceId, kToken));
    QVERIFY(rig.waitFor([&] { return !rig.client.isActive(); }));
    QCOMPARE(log.countContaining(
                 QStringLiteral("Web Remote: could not tell the server about the "
                                "unpairing (The server did not answer). The instance "
                                "stays on the account until it is removed on the web page.")),
        1);
    // A retry would come after 50 to 60 ms at this scale, so 300 ms are enough to see that there
    // is none. The user has already given up the pairing, and a failure is logged and left at
    // that.
    rig.relay.pump(300);
    QCOMPARE(rig.client.state(), 0); // not retried
    QVERIFY(!rig.client.isActive());
    QCOMPARE(log.countContaining(kToken), 0);
}

void TestWebRemoteRelayClient::relayKilledWhileReadyIsReconnectedWithANewLogin()
{
    ClientRig rig(0.05);
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    QVERIFY(rig.loginReady());
    const quint16 port = rig.relay.port();
    QCOMPARE(rig.hub.sessionCount(), 1);

    rig.relay.stop();
    QVERIFY(rig.waitForState(3));
    // The first recorded text is the one that belongs to the loss; while the port is closed,
    // further attempts fail with other texts. value(0) gives an empty string when nothing was
    // recorded, so the comparison fails cleanly.
    QCOMPARE(rig.retryTexts.value(0),
        QStringLiteral("Not connected. The connection was lost. ORVIX keeps trying."));
    // The dead connection must also leave the hub, or it would be counted beside the new one
    // further down.
    QVERIFY(rig.waitFor([&] { return rig.hub.sessionCount() == 0; }));

    WebSocketRelayPeer::RelayOptions options;
    options.port = port;
    QVERIFY2(rig.relay.startRelay(options), qPrintable(rig.relay.errorOutput()));
    rig.acceptLogin();
    // The generous limit allows for a back-off that grew while nothing was listening.
    QVERIFY(rig.waitForState(2, 20000));
    QCOMPARE(rig.received(QStringLiteral("login")).value("token").toString(), kToken);
    QCOMPARE(rig.hub.sessionCount(), 1);
}

void TestWebRemoteRelayClient::silentRelayIsAbortedAfterTwoWatchdogPeriods()
{
    MessageCapture log;
    ClientRig rig(0.05); // watchdog every 500 ms
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    // The stand-in answers the pings of the first period, then stops reading.
    QVERIFY(rig.loginReady());
    rig.relay.pump(700);
    QCOMPARE(rig.client.state(), 2);
    // The TCP connection stays open, so no socket error reports the silence. Just the missing
    // answers to the pings give it away, and after two periods, one second here, the client drops
    // the connection.
    rig.relay.pauseReading();
    QVERIFY(rig.waitForState(3, 5000));
    // The message speaks of the real 20 seconds, two periods of 10, whatever the scale is.
    QCOMPARE(log.countContaining(QStringLiteral(
                 "Web Remote: nothing heard from the server for 20 seconds, starting over")),
        1);
    QCOMPARE(rig.retryTexts.value(0),
        QStringLiteral("Not connected. The connection was lost. ORVIX keeps trying."));
    // The next attempt gets a fresh connection and logs in again.
    QVERIFY(rig.waitForState(2, 10000));
}

void TestWebRemoteRelayClient::silentIpv6ListenerIsLeftForTheNextAddress()
{
    SilentTcpPeer silent;
    // This peer takes the connection and then stays silent, so the first address looks reachable
    // and fails without an error.
    QVERIFY(silent.start(SilentTcpPeer::AcceptAndHold, QStringLiteral("::1")));
    ClientRig rig(0.1); // address timer 400 ms, connect timer 1500 ms
    WebSocketRelayPeer::RelayOptions options;
    options.port = silent.port();
    QVERIFY2(rig.startRelay(options), qPrintable(rig.relay.errorOutput()));
    // The fixed list puts the silent address first, whatever the machine's own lookup would give
    // for localhost.
    rig.client.setHostLookup(lookupAnswering(
        { QHostAddress(QStringLiteral("::1")), QHostAddress(QStringLiteral("127.0.0.1")) }));
    rig.acceptLogin();
    QVERIFY(rig.client.login(
        QStringLiteral("ws://localhost:%1").arg(silent.port()), kDeviceId, kToken));
    // The lookup answers through the event loop, so the timer is not running yet when login()
    // returns.
    QVERIFY(rig.waitFor([&] { return rig.client.isAddressTimerActive(); }));
    QVERIFY(rig.waitForState(2));
    // The host header names the host from the address the user gave, not the numeric address that
    // was finally reached.
    QCOMPARE(rig.relay.waitForEvent(QStringLiteral("open")).value("host").toString(),
        QStringLiteral("localhost:%1").arg(silent.port()));

    // A single address starts no address timer.
    ClientRig single;
    QVERIFY2(single.startRelay(), qPrintable(single.relay.errorOutput()));
    single.client.setHostLookup(lookupAnswering({ QHostAddress(QStringLiteral("127.0.0.1")) }));
    single.acceptLogin();
    QVERIFY(single.client.login(
        QStringLiteral("ws://localhost:%1").arg(single.relay.port()), kDeviceId, kToken));
    QVERIFY(!single.client.isAddressTimerActive());
    QVERIFY(single.waitForState(2));

    // A name that is not found.
    ClientRig missing(0.01);
    // The failed lookup is played by hand. The id in the result has to be the 77 that was
    // returned, as that is how an answer is matched to its lookup. No name server is asked.
    missing.client.setHostLookup([](const QString &, WebRemoteRelayClient *client) {
        QTimer::singleShot(0, client, [client] {
            QHostInfo info(77);
            info.setError(QHostInfo::HostNotFound);
            client->hostFoundSlot(info);
        });
        return 77;
    });
    QVERIFY(missing.client.login(QStringLiteral("wss://relay.invalid"), kDeviceId, kToken));
    QVERIFY(missing.waitForState(3));
    QCOMPARE(missing.client.stateText(),
        QStringLiteral(
            "Not connected. The server relay.invalid was not found. ORVIX keeps trying."));
}

void TestWebRemoteRelayClient::tlsWithTheTestCaLogsIn()
{
    TestCertificates certs;
    QVERIFY2(certs.make(), qPrintable(certs.errorText()));
    ClientRig rig;
    WebSocketRelayPeer::RelayOptions options;
    options.certPath = certs.certPath(TestCertificates::CaSigned);
    options.keyPath = certs.keyPath(TestCertificates::CaSigned);
    QVERIFY2(rig.startRelay(options), qPrintable(rig.relay.errorOutput()));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The test authority is added to a copy of the default configuration and given to this client
    // alone; the process-wide default stays as it is. It has to be set before login(), which
    // starts the connection.
    tls.addCaCertificate(certs.certificate(TestCertificates::Ca));
    rig.client.setSslConfiguration(tls);
    rig.acceptLogin();
    QVERIFY(rig.client.login(
        QStringLiteral("wss://127.0.0.1:%1").arg(rig.relay.port()), kDeviceId, kToken));
    QVERIFY(rig.client.endpoint().secure);
    QVERIFY(rig.waitForState(2));
}

void TestWebRemoteRelayClient::stalledTlsHandshakeEndsByTheConnectTimer()
{
    // Accepts the connection and never says a word: no server hello.
    SilentTcpPeer silent;
    // The TCP connection succeeds, and after that nothing more happens. So this shows that the
    // connect timer goes on through the TLS handshake and does not stop once the socket is
    // connected.
    QVERIFY(silent.start(SilentTcpPeer::AcceptAndHold));
    ClientRig rig(0.02); // the connect timer: 300 ms
    QVERIFY(rig.client.login(
        QStringLiteral("wss://127.0.0.1:%1").arg(silent.port()), kDeviceId, kToken));
    QVERIFY(rig.waitForState(3));
    QCOMPARE(rig.retryTexts.value(0),
        QStringLiteral("Not connected. The server did not answer. ORVIX keeps trying."));
    // And again on the next attempt: the retry loop does not give up.
    QVERIFY(rig.waitFor([&] { return rig.retryTexts.size() >= 2; }));
    QVERIFY(rig.client.isActive());
}

void TestWebRemoteRelayClient::tlsRefusalsStopAtTheFirstError_data()
{
    // The enum values travel as int and are cast back in the test, so neither enum has to be made
    // known to the meta-type system.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("self-signed") << int(TestCertificates::SelfSigned)
                                 << int(QSslError::SelfSignedCertificate);
    QTest::newRow("other host") << int(TestCertificates::OtherHost)
                                << int(QSslError::HostNameMismatch);
    QTest::newRow("expired") << int(TestCertificates::ExpiredCaSigned)
                             << int(QSslError::CertificateExpired);
}

void TestWebRemoteRelayClient::tlsRefusalsStopAtTheFirstError()
{
    QFETCH(int, kind);
    QFETCH(int, error);
    TestCertificates certs;
    QVERIFY2(certs.make(), qPrintable(certs.errorText()));
    ClientRig rig(0.05);
    WebSocketRelayPeer::RelayOptions options;
    options.certPath = certs.certPath(TestCertificates::Kind(kind));
    options.keyPath = certs.keyPath(TestCertificates::Kind(kind));
    QVERIFY2(rig.startRelay(options), qPrintable(rig.relay.errorOutput()));
    // A listener on the second address with the same port. A certificate error must end the
    // attempt, so the client may not go on to this address as it does after a connection that
    // stays silent.
    QTcpServer second;
    QVERIFY(second.listen(QHostAddress::LocalHostIPv6, rig.relay.port()));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // The test authority is trusted here as well, so that a certificate it signed fails for its
    // own reason, such as its date, and not for an unknown issuer.
    tls.addCaCertificate(certs.certificate(TestCertificates::Ca));
    rig.client.setSslConfiguration(tls);
    rig.client.setHostLookup(lookupAnswering(
        { QHostAddress(QStringLiteral("127.0.0.1")), QHostAddress(QStringLiteral("::1")) }));
    QVERIFY(rig.client.login(
        QStringLiteral("wss://localhost:%1").arg(rig.relay.port()), kDeviceId, kToken));
    QVERIFY(rig.waitForState(3));
    // The wording comes from Qt itself, so the test does not depend on one Qt version's text.
    const QString expected = QSslError(QSslError::SslError(error)).errorString();
    QCOMPARE(rig.client.lastConnectionError(), expected);
    // If Qt's text ends with a full stop, that is cut off before the search, because the state
    // text puts its own punctuation around the error.
    QVERIFY(rig.client.stateText().contains(expected.chopped(expected.endsWith('.') ? 1 : 0)));
    // The reset stops the retries first; pumping then lets a connection that was already on its
    // way show up in the counts.
    rig.client.reset();
    rig.relay.pump(200);
    QVERIFY(!second.hasPendingConnections());
    // No open event means that the WebSocket was never established, and no received message means
    // that the device token was not sent to a server whose certificate was refused.
    QCOMPARE(rig.relay.takeEvents(QStringLiteral("open")).size(), 0);
    QCOMPARE(rig.relay.takeEvents(QStringLiteral("recv")).size(), 0);
}

void TestWebRemoteRelayClient::badFramesFromTheRelayEndTheAttempt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("oversized") << "oversized"
                               << "Not connected. Message too large. ORVIX keeps trying.";
    QTest::newRow("binary")
        << "binary"
        << "Not connected. Binary messages are not supported. ORVIX keeps trying.";
}

void TestWebRemoteRelayClient::badFramesFromTheRelayEndTheAttempt()
{
    QFETCH(QString, kind);
    ClientRig rig(0.05);
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    QVERIFY(rig.client.login(rig.url(), kDeviceId, kToken));
    // Waiting for the login makes sure that the connection is open before the bad frame goes out.
    // It has no answer rule, so the client is still waiting for its result.
    QVERIFY(!rig.received(QStringLiteral("login")).isEmpty());
    if (kind == QLatin1String("oversized"))
        rig.relay.sendText(QString(70000, QLatin1Char('x')));
    else
        rig.relay.sendBytes(QByteArray("\x01\x02", 2));
    QVERIFY(rig.waitForState(3));
    QTEST(rig.client.stateText(), "text");
    // The relay saw the channel close with the right code.
    const QJsonObject closed = rig.relay.waitForEvent(QStringLiteral("closed"));
    // These are the standard WebSocket close codes: 1009 for a message that is too big and 1003
    // for a kind of data that is not supported.
    QCOMPARE(closed.value("code").toInt(), kind == QLatin1String("oversized") ? 1009 : 1003);
}

void TestWebRemoteRelayClient::unaskedPairingAndJunkAreIgnored()
{
    MessageCapture log;
    ClientRig rig;
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    QSignalSpy paired(&rig.client, &WebRemoteRelayClient::pairedSignal);
    // No login rule is set, so the client stays in state 1 and meets all the junk while it waits
    // for its login result.
    QVERIFY(rig.client.login(rig.url(), kDeviceId, kToken));
    QVERIFY(!rig.received(QStringLiteral("login")).isEmpty());
    // The five messages are, in order: no JSON, JSON that is not an object, a type in the wrong
    // case, an answer that belongs to another mode, and a pairing nobody asked for.
    rig.relay.sendText(QStringLiteral("not json"));
    rig.relay.sendText(QStringLiteral("[1,2]"));
    rig.relay.sendText(json({ { "type", "LOGIN_RESULT" }, { "ok", true } }));
    rig.relay.sendText(json({ { "type", "signup_status_result" }, { "state", "expired" } }));
    rig.relay.sendText(json({ { "type", "paired" }, { "deviceId", "x" }, { "token", "y" } }));
    // Messages arrive in the order they were sent. Once the warning about the last one is logged,
    // the four before it have been dealt with as well, so the checks that follow cover all five.
    QVERIFY(rig.waitFor([&] {
        return log.countContaining(QStringLiteral(
                   "Web Remote: the server sent a pairing that was not asked for, ignored"))
            == 1;
    }));
    QCOMPARE(rig.client.state(), 1);
    QCOMPARE(paired.size(), 0);
    // The connection is still usable after the junk, and a login result without an account name is
    // enough.
    rig.relay.sendText(json({ { "type", "login_result" }, { "ok", true } }));
    QVERIFY(rig.waitForState(2));
}

void TestWebRemoteRelayClient::qrLoginShowsACodeThatDecodesToTheAddress()
{
    // The picture is read back by an independent decoder, an external program that not all
    // machines have.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QSKIP("zbarimg (zbar-tools) is not installed");
    ClientRig rig;
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    QVERIFY(rig.loginReady());
    const QString address
        = QStringLiteral("https://remote.orvix.example/#login=") + relayToken('Q');
    rig.relay.onMessage(QStringLiteral("qr_login"),
        { QJsonObject { { "qr", address }, { "expiresInMs", 60000 } } });
    QSignalSpy changed(&rig.client, &WebRemoteRelayClient::qrLoginChangedSignal);
    QVERIFY(rig.client.requestQrLogin());
    // The QR states as this test walks through them: 1 the code is requested, 2 it is shown, 3 a
    // browser asks to be let in, 4 the user has allowed it and the server's word is awaited, 0 it
    // is over.
    QCOMPARE(rig.client.qrState(), 1);
    QVERIFY(rig.waitFor([&] { return rig.client.qrState() == 2; }));
    // The lifetime given by the server plus 5000 ms: 60000 becomes 65000. The server thus has time
    // to report the end itself before the client's own timer does.
    QCOMPARE(rig.client.qrTimerIntervalMs(), 65000);

    QrCodeWidget view;
    QVERIFY(view.setMatrix(rig.client.qrRows()));
    // The widget is never shown, so no layout gives it a size. It is set to its size hint before
    // grab() paints it.
    view.resize(view.sizeHint());
    const QString png = TestGuard::homeDir() + QStringLiteral("/qr.png");
    QVERIFY(view.grab().save(png));
    QProcess zbar;
    // With --raw the program prints just the content, without the name of the code type in front,
    // so the output can be compared as it is.
    zbar.start(
        QStringLiteral("zbarimg"), { QStringLiteral("--quiet"), QStringLiteral("--raw"), png });
    QVERIFY(zbar.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), address);

    // A browser asks; the user allows; the server ends it.
    rig.relay.sendText(
        json({ { "type", "qr_login_request" }, { "number", 42 }, { "expiresInMs", 30000 } }));
    QVERIFY(rig.waitFor([&] { return rig.client.qrState() == 3; }));
    QCOMPARE(rig.client.qrNumber(), 42);
    // As soon as a browser has asked, the code is taken away, since it has served its purpose.
    QVERIFY(rig.client.qrRows().isEmpty());
    rig.client.answerQrLogin(true);
    // Compared as a JSON value, so a missing field or a string would not pass for true.
    QCOMPARE(rig.received(QStringLiteral("qr_login_answer")).value("allow"), QJsonValue(true));
    QCOMPARE(rig.client.qrState(), 4);
    // After the user's consent the timer is set anew, to six minutes, in place of the one for the
    // code's lifetime.
    QCOMPARE(rig.client.qrTimerIntervalMs(), 360000);
    rig.client.cancelQrLogin(); // too late: nothing goes out
    rig.relay.sendText(json({ { "type", "qr_login_end" }, { "result", "done" } }));
    QVERIFY(rig.waitFor([&] { return rig.client.qrState() == 0; }));
    QVERIFY(!rig.receivedTypes().contains(QStringLiteral("qr_login_cancel")));
    QCOMPARE(rig.client.qrMessage(), QStringLiteral("Your mobile device is logged in."));
    QVERIFY(rig.client.qrOk());
    // At least one signal for each step of the walk: requested, shown, asked, allowed and ended.
    QVERIFY(changed.size() >= 5);
}

void TestWebRemoteRelayClient::qrLoginAcceptanceAndTimers()
{
    ClientRig rig(0.01);
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    QVERIFY(rig.loginReady());
    const QString address = QStringLiteral("https://r.example/#login=") + relayToken('a');
    // Rows for a square of n by n light modules. The content does not matter here, as the checks
    // concern the size.
    const auto rows
        = [](int n) { return QJsonArray::fromStringList(QStringList(n, QString(n, '0'))); };
    const auto result = [&](const QJsonArray &qr, const QString &addr, double expires = 60000) {
        return QJsonObject { { "type", "qr_login_result" }, { "ok", true }, { "qr", qr },
            { "address", addr }, { "expiresInMs", expires } };
    };
    const auto run = [&](const QJsonObject &message) {
        if (rig.client.qrState() != 0)
            rig.client.cancelQrLogin();
        if (!rig.client.requestQrLogin())
            return false;
        emit rig.hub.relayMessageSignal(message);
        return true;
    };

    const QString incomplete = QStringLiteral("The server sent an incomplete answer");
    // The head has 18 characters, the fragment's name 7 and the token 43. For a length of 513 that
    // leaves 445 filler characters.
    const auto addressOfLength = [](int length) {
        const QString head = QStringLiteral("https://r.example/");
        return head + QString(length - head.size() - 7 - 43, 'p') + QStringLiteral("#login=")
            + relayToken('a');
    };
    const QString longAddress = addressOfLength(513);
    QCOMPARE(longAddress.size(), 513);
    // Just outside each limit: a square of 20 and one of 178 modules, where QR codes run from 21
    // to 177, an address one character too long, a fragment with the wrong name and a login token
    // that is too short.
    for (const QJsonObject &bad :
        { result(rows(20), address), result(rows(178), address), result(rows(21), longAddress),
            result(rows(21), QStringLiteral("https://r.example/#t=") + relayToken('a')),
            result(rows(21), QStringLiteral("https://r.example/#login=short")) }) {
        QVERIFY(run(bad));
        QCOMPARE(rig.client.qrState(), 0);
        QCOMPARE(rig.client.qrMessage(), incomplete);
    }
    // The largest square and the longest address together are still accepted.
    QVERIFY(run(result(rows(177), addressOfLength(512))));
    QCOMPARE(rig.client.qrState(), 2);

    // Expiry clamps.
    QVERIFY(run(result(rows(21), address, 0)));
    // A lifetime of 0 is raised to 1000 ms and gets the usual 5000 on top. The interval is
    // reported without the scale.
    QCOMPARE(rig.client.qrTimerIntervalMs(), 6000);
    QVERIFY(run(result(rows(21), address, 3600000)));
    // An hour is cut to 600000 ms, and the 5000 on top make 605000.
    QCOMPARE(rig.client.qrTimerIntervalMs(), 605000);

    // Numbers outside 10..99 change nothing; a request while asked is refused.
    for (int number : { 9, 100 }) {
        emit rig.hub.relayMessageSignal(
            QJsonObject { { "type", "qr_login_request" }, { "number", number } });
        QCOMPARE(rig.client.qrState(), 2);
    }
    // 10 is the lowest number accepted. The request has no lifetime field and is taken all the
    // same.
    emit rig.hub.relayMessageSignal(
        QJsonObject { { "type", "qr_login_request" }, { "number", 10 } });
    QCOMPARE(rig.client.qrState(), 3);
    // A refusal ends the login at once and without a message, as it was the user's own choice;
    // just the consent leads to a wait for the server.
    rig.client.answerQrLogin(false);
    QCOMPARE(rig.client.qrState(), 0);
    QCOMPARE(rig.client.qrMessage(), QString());

    // Refusals by the server.
    QVERIFY(run(QJsonObject {
        { "type", "qr_login_result" }, { "ok", false }, { "error", QString(100, 'E') } }));
    // The server's text is cut to 64 characters, so a long one cannot flood the display.
    QCOMPARE(rig.client.qrMessage(),
        QStringLiteral("No QR code could be made (%1).").arg(QString(64, 'E')));
    QVERIFY(run(QJsonObject {
        { "type", "qr_login_result" }, { "ok", false }, { "error", "TOO MANY ATTEMPTS" } }));
    QCOMPARE(rig.client.qrMessage(), QStringLiteral("Too many QR codes. Please try again later."));

    // Ends by the server's result and by the state.
    QVERIFY(run(result(rows(21), address)));
    emit rig.hub.relayMessageSignal(
        QJsonObject { { "type", "qr_login_end" }, { "result", "odd" } });
    // A result the client does not know is treated like an expired code, so the login ends in any
    // case.
    QCOMPARE(rig.client.qrMessage(), QStringLiteral("The QR code has expired."));
    QVERIFY(run(result(rows(21), address)));
    emit rig.hub.relayMessageSignal(
        QJsonObject { { "type", "qr_login_request" }, { "number", 55 } });
    emit rig.hub.relayMessageSignal(
        QJsonObject { { "type", "qr_login_end" }, { "result", "cancelled" } });
    QCOMPARE(rig.client.qrMessage(), QStringLiteral("The login was cancelled on the device."));
    QVERIFY(!rig.client.qrOk());

    // Timers: no answer to the request (15 s scaled), then an expired code.
    rig.client.requestQrLogin();
    QVERIFY(rig.waitFor([&] { return rig.client.qrState() == 0; }, 3000));
    QCOMPARE(rig.client.qrMessage(), QStringLiteral("The server did not answer."));
    // 1000 ms plus the 5000 on top are 60 ms at this scale, well within the limit of the wait.
    QVERIFY(run(result(rows(21), address, 1000)));
    QVERIFY(rig.waitFor([&] { return rig.client.qrState() == 0; }, 3000));
    QCOMPARE(rig.client.qrMessage(), QStringLiteral("The QR code has expired."));

    // Cancel by the user sends the cancel; a dropped connection ends it.
    QVERIFY(run(result(rows(21), address)));
    rig.client.cancelQrLogin();
    QVERIFY(!rig.received(QStringLiteral("qr_login_cancel")).isEmpty());
    QVERIFY(rig.client.requestQrLogin());
    // The request is still unanswered when the connection goes, so its end has to come from the
    // loss and not from the timer, which the message below tells apart.
    rig.relay.close(4000, QStringLiteral("bye"));
    QVERIFY(rig.waitFor([&] { return rig.client.qrState() == 0; }));
    QCOMPARE(rig.client.qrMessage(), QStringLiteral("The connection to the server was lost."));
    QCOMPARE(rig.client.state(), 3);
    // A reason given with the close takes the place of the general text with the code 4000, which
    // is used when the reason is empty.
    QCOMPARE(rig.client.stateText(), QStringLiteral("Not connected. bye. ORVIX keeps trying."));
    // Without a logged-in connection there is nobody to ask for a code, so the request is refused
    // straight away.
    QVERIFY(!rig.client.requestQrLogin());
}

void TestWebRemoteRelayClient::resetWhileReadyClosesTheSessionWith1001()
{
    ClientRig rig;
    QVERIFY2(rig.startRelay(), qPrintable(rig.relay.errorOutput()));
    QVERIFY(rig.loginReady());
    rig.client.retryNow(); // only in state 3
    rig.relay.pump(50);
    QCOMPARE(rig.client.state(), 2);
    // One open event, that of the login: retryNow() has not caused a second connection.
    QCOMPARE(rig.relay.takeEvents(QStringLiteral("open")).size(), 1);
    rig.client.reset();
    const QJsonObject closed = rig.relay.waitForEvent(QStringLiteral("closed"));
    // 1001 is the standard code for an end that is going away. Together with the reason it tells
    // the relay that remote access was switched off on purpose and that the connection did not
    // break.
    QCOMPARE(closed.value("code").toInt(), 1001);
    QCOMPARE(closed.value("reason").toString(), QStringLiteral("Remote access switched off"));
    QCOMPARE(rig.client.state(), 0);
    QVERIFY(rig.waitFor([&] { return rig.hub.sessionCount() == 0; }));

    // Destroying a ready client closes the same way.
    auto client = std::make_unique<WebRemoteRelayClient>(&rig.hub);
    QVERIFY(client->login(rig.url(), kDeviceId, kToken));
    QVERIFY(rig.waitFor([&] { return client->state() == 2; }));
    // This is the reset() of the unique_ptr: it destroys the client and does not call the client's
    // own reset(). The destructor therefore has to see to the close itself.
    client.reset();
    const QJsonObject again = rig.relay.waitForEvent(QStringLiteral("closed"));
    QCOMPARE(again.value("code").toInt(), 1001);
}

ORVIX_TEST_MAIN(TestWebRemoteRelayClient)
#include "tst_WebRemoteRelayClient.moc"
