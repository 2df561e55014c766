/*
 * Keeps one WebSocket connection to the relay server and runs one mode at a time over it. A mode
 * operation clears the old attempt, stores its inputs and calls connectNowSlot; the dialer then
 * delivers a socket, a channel is built on it, and the server's relay_hello triggers the message
 * for the current mode. Pairing and sign-up lead on to a login over the same channel, and a
 * successful login hands that channel to the hub. Failures meet in connectionFailed, which ends
 * pairing, token requests and unpairing but retries logins and sign-up checks with growing waits.
 * Signals are emitted synchronously, so a receiver may call back in and change the mode in the
 * middle of a method.
 */
#include "WebRemoteRelayClient.h"

#include "RelayServerAddress.h"
#include "WebRemoteHub.h"
#include "WebSocketChannel.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRandomGenerator>
#include <QSslError>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

namespace {

// The fixed texts are functions, not constants, so that tr() runs at the time of use and picks up
// the translator installed by then.
QString notPairedText()
{
    return WebRemoteRelayClient::tr("Not paired");
}

QString connectingText()
{
    return WebRemoteRelayClient::tr("Connecting to the ORVIX Remote server...");
}

QString readyText()
{
    return WebRemoteRelayClient::tr("Ready. ORVIX can be controlled with ORVIX Remote.");
}

QString waitingText()
{
    return WebRemoteRelayClient::tr("Waiting for your account");
}

QString noAnswerText()
{
    return WebRemoteRelayClient::tr("The server did not answer");
}

QString incompleteText()
{
    return WebRemoteRelayClient::tr("The server sent an incomplete answer");
}

QString tooManyAttemptsText()
{
    return WebRemoteRelayClient::tr("Too many attempts. Please try again later.");
}

// A missing key or a value that is not a string gives an empty string, so the callers' isEmpty()
// checks cover absent and mistyped fields too.
QString text(const QJsonObject &message, const char *key)
{
    return message.value(QLatin1String(key)).toString();
}

QJsonObject typed(const char *type)
{
    return QJsonObject { { QStringLiteral("type"), QLatin1String(type) } };
}

} // namespace

// The dialer and the QR login reach back through these lambdas. They read m_hostLookup and
// m_timeScale at call time, so values set after construction still take effect.
WebRemoteRelayClient::WebRemoteRelayClient(WebRemoteHub *hub, QObject *parent)
    : QObject(parent)
    , m_hub(hub)
    , m_stateText(notPairedText())
    , m_random(QRandomGenerator::global())
    , m_dialer(this,
          { [this](const QString &host) { return m_hostLookup(host, this); },
              [this](QTimer &timer, int ms, int leastMs) { startTimer(timer, ms, leastMs); },
              [this] { closeChannelAndSocket(); },
              [this](const QString &error) { connectionFailed(error); },
              [this](QAbstractSocket *socket) { socketReadySlot(socket); } })
    , m_qrLogin({ [this](const QJsonObject &message) { sendMessage(message); },
          [this](QTimer &timer, int ms) { startTimer(timer, ms); } })
{
    // The watchdog is left out because it has to keep ticking while a connection stands; these
    // three fire once per start.
    for (QTimer *timer : { &m_connectTimer, &m_retryTimer, &m_stableTimer })
        timer->setSingleShot(true);
    // This one timer spans the whole attempt, from the host lookup to the server's answer to the
    // mode message, so a server that connects but stays silent also ends here.
    connect(&m_connectTimer, &QTimer::timeout, this, [this] { connectionFailed(noAnswerText()); });
    connect(&m_retryTimer, &QTimer::timeout, this, &WebRemoteRelayClient::connectNowSlot);
    connect(&m_watchdogTimer, &QTimer::timeout, this, &WebRemoteRelayClient::pingTimerSlot);
    // The back-off starts again at 1000 ms only after a login has held for kStableMs. A server
    // that accepts logins and drops them within 30 seconds therefore still meets growing waits.
    connect(&m_stableTimer, &QTimer::timeout, this, [this] { m_retryDelayMs = 1000; });
    connect(&m_qrLogin, &RelayQrLogin::changedSignal, this,
        &WebRemoteRelayClient::qrLoginChangedSignal);
    // After the handover the channel's text no longer comes to textReceivedSlot, so messages meant
    // for this class arrive through the hub. Without a hub a login cannot complete.
    if (m_hub) {
        connect(m_hub, &WebRemoteHub::relayMessageSignal, this,
            &WebRemoteRelayClient::relayMessageSlot);
    }
    // The client is passed as the receiver, so Qt delivers the result to hostFoundSlot later and
    // drops it if the client is gone by then.
    m_hostLookup = [](const QString &host, WebRemoteRelayClient *client) {
        return QHostInfo::lookupHost(host, client, &WebRemoteRelayClient::hostFoundSlot);
    };
}

// m_active is cleared first so that a failure reported during the teardown returns early from
// connectionFailed and starts no retry. The QR login is told to forget before dropConnection calls
// its finish().
WebRemoteRelayClient::~WebRemoteRelayClient()
{
    m_active = false;
    m_qrLogin.forget();
    dropConnection();
}

void WebRemoteRelayClient::setDeviceInfo(
    std::function<QString()> deviceNameProvider, const QString &appVersion)
{
    m_deviceNameProvider = std::move(deviceNameProvider);
    m_appVersion = appVersion;
}

WebSocketChannel *WebRemoteRelayClient::channel() const
{
    return m_channel;
}

// Null goes back to the global generator, so m_random can be used without a check. The generator
// is not owned and must outlive its use here.
void WebRemoteRelayClient::setRandomGenerator(QRandomGenerator *generator)
{
    m_random = generator ? generator : QRandomGenerator::global();
}

void WebRemoteRelayClient::setHostLookup(HostLookup lookup)
{
    // An empty function is ignored, which keeps m_hostLookup callable at all times.
    if (lookup)
        m_hostLookup = std::move(lookup);
}

void WebRemoteRelayClient::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_dialer.setSslConfiguration(configuration);
}

void WebRemoteRelayClient::startTimer(QTimer &timer, int ms, int leastMs)
{
    // The lower bound is itself limited to ms, so it never lengthens a wait. With scale 0.01,
    // 10000 ms becomes 100 ms; with scale 0.0001, 1000 ms rounds to 0 and the default leastMs
    // lifts it to 1.
    timer.start(qMax(qMin(ms, leastMs), int(qRound64(double(ms) * m_timeScale))));
}

// ---- Server address ------------------------------------------------------------------------

QString WebRemoteRelayClient::defaultServerUrl()
{
    return RelayServerAddress::defaultServerUrl();
}

bool WebRemoteRelayClient::isProductionServer()
{
    return RelayServerAddress::isProductionServer();
}

// On failure the reason goes into LastError, where startAttempt picks it up for the state text.
bool WebRemoteRelayClient::parseServerAddress(const QString &text, RelayEndpoint &out)
{
    QString error;
    int code = 0;
    if (RelayServerAddress::parse(text, out, error, code))
        return true;
    setLastError(error, code, LOG_INFO);
    return false;
}

QString WebRemoteRelayClient::signupPageUrl(const QString &server, const QString &signupToken)
{
    return RelayServerAddress::signupPageUrl(server, signupToken);
}

// Parses into a scratch endpoint so that checking what a user types leaves m_endpoint alone. A
// failed check does replace the last error.
bool WebRemoteRelayClient::isValidServerAddress(const QString &text)
{
    RelayEndpoint scratch;
    return parseServerAddress(text, scratch);
}

// ---- Mode operations -----------------------------------------------------------------------

bool WebRemoteRelayClient::startAttempt(const QString &server)
{
    // The reset comes before the address is parsed, so even a call with a bad address ends the
    // running connection. It also clears credentials, codes and claims, which is why callers store
    // theirs after this returns.
    reset();
    if (!parseServerAddress(server, m_endpoint)) {
        setState(NotPaired, getLastErrorMessage());
        return false;
    }
    return true;
}

// True means that an attempt was started, not that the login worked; the outcome shows in the
// state. Empty credentials return false, but the previous connection has already been dropped.
bool WebRemoteRelayClient::login(
    const QString &server, const QString &deviceId, const QString &token)
{
    if (!startAttempt(server))
        return false;
    if (deviceId.isEmpty() || token.isEmpty()) {
        setState(NotPaired, notPairedText());
        return false;
    }
    m_deviceId = deviceId;
    m_token = token;
    m_mode = ModeLogin;
    m_active = true;
    m_retryDelayMs = 1000;
    connectNowSlot();
    return true;
}

bool WebRemoteRelayClient::pair(
    const QString &server, const QString &pairingCode, const QString &pendingClaim)
{
    if (!startAttempt(server))
        return false;
    m_pairingCode = pairingCode.trimmed();
    // The claim of an earlier sign-up is kept only if it has the form of a relay token. Otherwise
    // the field stays empty and no signup_cancel is sent after relay_hello.
    m_pendingCancelClaim
        = RelayServerAddress::isRelayToken(pendingClaim) ? pendingClaim : QString();
    m_mode = ModePair;
    m_active = true;
    m_retryDelayMs = 1000;
    connectNowSlot();
    return true;
}

bool WebRemoteRelayClient::requestSignupToken(const QString &server, const QString &pendingClaim)
{
    if (!startAttempt(server))
        return false;
    m_pendingCancelClaim
        = RelayServerAddress::isRelayToken(pendingClaim) ? pendingClaim : QString();
    m_mode = ModeSignupToken;
    m_active = true;
    m_retryDelayMs = 1000;
    connectNowSlot();
    return true;
}

// Takes up a sign-up begun earlier, using its claim. Unlike requestSignupToken this mode is
// retried after a failure, because the claim stays valid input for the next attempt.
bool WebRemoteRelayClient::checkSignupStatus(const QString &server, const QString &claim)
{
    if (!startAttempt(server))
        return false;
    if (!RelayServerAddress::isRelayToken(claim)) {
        setState(NotPaired, notPairedText());
        return false;
    }
    m_signupClaim = claim;
    m_mode = ModeSignupStatus;
    m_active = true;
    m_retryDelayMs = 1000;
    connectNowSlot();
    return true;
}

// Makes a single attempt with no retry, so the back-off is not set. The state stays NotPaired
// throughout, and both an answer and a failure end in finishUnpair.
bool WebRemoteRelayClient::unpair(
    const QString &server, const QString &deviceId, const QString &token)
{
    reset();
    if (!parseServerAddress(server, m_endpoint) || deviceId.isEmpty() || token.isEmpty())
        return false;
    m_deviceId = deviceId;
    m_token = token;
    m_mode = ModeUnpair;
    m_active = true;
    connectNowSlot();
    return true;
}

// ---- Control -------------------------------------------------------------------------------

void WebRemoteRelayClient::setState(int state, const QString &text)
{
    // Receivers are told only about a real change. Both fields are stored before the signal, so a
    // receiver reads a matching pair.
    if (state == m_state && text == m_stateText)
        return;
    m_state = state;
    m_stateText = text;
    emit stateChangedSignal();
}

void WebRemoteRelayClient::reset()
{
    // Must precede dropConnection, so that nothing triggered by the teardown can start a new
    // attempt.
    m_active = false;
    m_persistentLoginError = false;
    m_lastLoginError.clear();
    // dropConnection does not stop the retry timer, so it is stopped here; otherwise a pending
    // retry would outlast the reset.
    m_retryTimer.stop();
    dropConnection();
    m_mode = ModeLogin;
    m_deviceId.clear();
    m_token.clear();
    m_pairingCode.clear();
    m_signupClaim.clear();
    m_pendingCancelClaim.clear();
    setState(NotPaired, notPairedText());
}

void WebRemoteRelayClient::retryNow()
{
    // Acts only while a retry wait is running, so that pressing it during an attempt does not tear
    // that attempt down. The back-off value is kept.
    if (!m_active || m_state != Retrying)
        return;
    m_retryTimer.stop();
    connectNowSlot();
}

void WebRemoteRelayClient::sendMessage(const QJsonObject &message)
{
    // Without a channel the message is dropped, not queued. After the handover m_channel still
    // points to the session's channel, which is how QR login messages get out.
    if (!m_channel)
        return;
    m_channel->sendText(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

// ---- Connection ----------------------------------------------------------------------------

void WebRemoteRelayClient::connectNowSlot()
{
    if (!m_active)
        return;
    // Has to come before the timer start below, because it stops m_connectTimer along with the old
    // dial and channel.
    dropConnection();
    // Cleared for each attempt so that a plain network failure goes back to the short retry cap.
    // m_lastLoginError is kept, as it suppresses repeated warnings.
    m_persistentLoginError = false;
    if (m_mode == ModeUnpair) {
        startTimer(m_connectTimer, kUnpairTimeoutMs, kLeastNetworkWaitMs);
    } else {
        setState(Connecting, connectingText());
        startTimer(m_connectTimer, kConnectTimeoutMs, kLeastNetworkWaitMs);
    }
    m_dialer.dial(m_endpoint);
}

void WebRemoteRelayClient::hostFoundSlot(const QHostInfo &hostInfo)
{
    m_dialer.hostFound(hostInfo);
}

void WebRemoteRelayClient::socketReadySlot(QAbstractSocket *socket)
{
    auto *channel = new WebSocketChannel(socket, WebSocketChannel::Client, QByteArray(), this);
    m_channel = channel;
    connect(channel, &WebSocketChannel::textReceivedSignal, this,
        &WebRemoteRelayClient::textReceivedSlot);
    connect(
        channel, &WebSocketChannel::closedSignal, this, &WebRemoteRelayClient::channelClosedSlot);
    // m_channelOpen separates two kinds of close: before it is set, another address of the host
    // may still work; afterwards the whole attempt has failed.
    connect(channel, &WebSocketChannel::openedSignal, this, [this] {
        m_channelOpen = true;
        m_dialer.channelOpened();
    });
    channel->startClientHandshake(
        m_endpoint.hostHeader, m_endpoint.path, QStringLiteral("ORVIX/%1").arg(m_appVersion));
}

void WebRemoteRelayClient::channelClosedSlot(quint16 code, const QString &reason)
{
    QString message = reason;
    if (message.isEmpty()) {
        // 1006 is the WebSocket code for a connection that ended without a close frame, so it gets
        // a plain text. An empty reason with code 1000 gives "The server closed the connection
        // (1000)".
        message = code == 1006 ? tr("The connection was lost")
                               : tr("The server closed the connection (%1)").arg(code);
    }
    // Letting go of the channel here keeps the dropConnection inside connectionFailed from closing
    // a channel that belongs to the session.
    if (m_handedOver) {
        // The session owns the channel now and finishes by itself.
        if (m_channel)
            m_channel->disconnect(this);
        m_channel.clear();
        m_handedOver = false;
    }
    if (m_channelOpen) {
        connectionFailed(message);
        return;
    }
    m_dialer.nextAddressOr(message);
}

void WebRemoteRelayClient::connectionFailed(const QString &error)
{
    // m_active is tested after this call because ending the QR login can notify receivers, and one
    // of them may reset the client.
    dropConnection();
    if (!m_active)
        return;
    // These two modes were started by the user and are not repeated. The fields are put back
    // before the signals, so a receiver can start a new attempt at once; the saved mode selects
    // the signal.
    if (m_mode == ModePair || m_mode == ModeSignupToken) {
        const int mode = m_mode;
        m_active = false;
        m_mode = ModeLogin;
        m_pairingCode.clear();
        m_pendingCancelClaim.clear();
        setState(NotPaired, notPairedText());
        if (mode == ModePair)
            emit pairingFailedSignal(error);
        else
            emit signupFailedSignal(error);
        return;
    }
    if (m_mode == ModeUnpair) {
        qInfo().noquote() << "Web Remote: could not tell the server about the unpairing (" + error
                + "). The instance stays on the account until it is removed on the web page.";
        finishUnpair();
        return;
    }
    m_lastConnectionError = error;
    scheduleRetry();
}

// Waits the current delay plus up to a fifth of it at random, then doubles the delay up to the
// cap. With d = 1000 the wait is 1000 to 1200 ms and the next d is 2000; the row runs 4000, 8000,
// 16000, 30000. The jitter comes on top of the cap, so at 30000 the wait can reach 36000 ms.
void WebRemoteRelayClient::scheduleRetry()
{
    const int d = m_retryDelayMs;
    const int jitter = int(m_random->bounded(quint32(d / 5 + 1)));
    // A blocked account or unknown device will hardly change within seconds, so its delay may grow
    // to 300000 ms.
    const int cap = m_persistentLoginError ? kPersistentRetryCapMs : kRetryCapMs;
    m_retryDelayMs = int(qMin<qint64>(2 * qint64(d), cap));
    m_lastRetryWaitMs = d + jitter;
    qInfo().noquote() << "Web Remote: connection to the server lost or refused ("
            + m_lastConnectionError + "), next attempt in"
                      << m_lastRetryWaitMs << "ms";
    QString text;
    // The first short interruption while waiting for a sign-up keeps the waiting text, so a brief
    // drop does not look like an error. The state is Retrying all the same.
    if (d == 1000 && m_mode == ModeSignupStatus) {
        text = waitingText();
    } else if (m_persistentLoginError) {
        text = m_lastConnectionError;
    } else {
        QString reason = m_lastConnectionError;
        // Avoids a double full stop, since the template adds its own: "Please try again later." is
        // chopped before it goes into "%1.".
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        text = tr("Not connected. %1. ORVIX keeps trying.").arg(reason);
    }
    setState(Retrying, text);
    startTimer(m_retryTimer, m_lastRetryWaitMs);
}

void WebRemoteRelayClient::pingTimerSlot()
{
    if (!m_channel)
        return;
    // Traffic since the last tick proves the connection alive and resets the count. The ping makes
    // the server answer before the next tick even when nothing else is sent.
    if (m_channel->takeActivity()) {
        m_silentPeriods = 0;
        m_channel->sendPing();
        return;
    }
    // The first silent tick only sends another ping. At the second one before is 1 and
    // m_silentPeriods is 2, so the log says 20 seconds and the channel is aborted.
    const int before = m_silentPeriods++;
    if (before > 0) {
        qInfo().noquote() << "Web Remote: nothing heard from the server for"
                          << m_silentPeriods * (kWatchdogMs / 1000) << "seconds, starting over";
        m_channel->abort();
        return;
    }
    m_channel->sendPing();
}

// Ends whatever belongs to the present connection but leaves m_active, the mode, the credentials
// and the retry timer alone, so it serves both a final stop and the start of a new attempt.
void WebRemoteRelayClient::dropConnection()
{
    m_qrLogin.finish(tr("The connection to the server was lost."), false);
    m_connectTimer.stop();
    m_watchdogTimer.stop();
    m_stableTimer.stop();
    m_dialer.stop();
    closeChannelAndSocket();
}

void WebRemoteRelayClient::closeChannelAndSocket()
{
    m_channelOpen = false;
    if (WebSocketChannel *channel = m_channel) {
        // The pointer is cleared and the signals are cut before the channel is closed, so that its
        // closing cannot re-enter channelClosedSlot.
        m_channel.clear();
        channel->disconnect(this);
        // A handed-over channel belongs to the hub's session and gets an orderly close with 1001,
        // the code for an endpoint going away. A channel still owned here is aborted and deleted
        // later, since this can run inside one of its own signals.
        if (m_handedOver) {
            channel->close(1001, QStringLiteral("Remote access switched off"));
        } else {
            channel->abort();
            channel->deleteLater();
        }
    }
    m_handedOver = false;
    m_dialer.closeSocket();
}

void WebRemoteRelayClient::finishUnpair()
{
    m_active = false;
    m_mode = ModeLogin;
    m_deviceId.clear();
    m_token.clear();
    dropConnection();
    setState(NotPaired, notPairedText());
}

// The connection stays open while the user signs up in the browser, so the connect timer gives way
// to the watchdog. If it drops, the mode and claim remain and the retry asks for the status again.
void WebRemoteRelayClient::enterWaitingForAccount()
{
    m_connectTimer.stop();
    m_silentPeriods = 0;
    m_retryDelayMs = 1000;
    startTimer(m_watchdogTimer, kWatchdogMs);
    setState(WaitingForAccount, waitingText());
}

// ---- Messages ------------------------------------------------------------------------------

void WebRemoteRelayClient::sendLogin()
{
    QJsonObject message = typed("login");
    message.insert(QStringLiteral("deviceId"), m_deviceId);
    message.insert(QStringLiteral("token"), m_token);
    // The name is asked for at each login, so a changed name reaches the server with the next one.
    message.insert(
        QStringLiteral("name"), m_deviceNameProvider ? m_deviceNameProvider() : QString());
    message.insert(QStringLiteral("appVersion"), m_appVersion);
    message.insert(QStringLiteral("topics"),
        QJsonArray { QStringLiteral("status"), QStringLiteral("levels"), QStringLiteral("meters"),
            QStringLiteral("player") });
    sendMessage(message);
}

void WebRemoteRelayClient::sendModeMessage()
{
    const QString name = m_deviceNameProvider ? m_deviceNameProvider() : QString();
    switch (m_mode) {
    case ModeLogin:
        sendLogin();
        break;
    case ModePair: {
        QJsonObject message = typed("pair");
        message.insert(QStringLiteral("code"), m_pairingCode);
        message.insert(QStringLiteral("name"), name);
        message.insert(QStringLiteral("appVersion"), m_appVersion);
        sendMessage(message);
        break;
    }
    case ModeSignupToken: {
        QJsonObject message = typed("signup_token");
        message.insert(QStringLiteral("name"), name);
        message.insert(QStringLiteral("appVersion"), m_appVersion);
        sendMessage(message);
        break;
    }
    case ModeSignupStatus: {
        QJsonObject message = typed("signup_status");
        message.insert(QStringLiteral("claim"), m_signupClaim);
        sendMessage(message);
        break;
    }
    case ModeUnpair: {
        QJsonObject message = typed("unpair");
        message.insert(QStringLiteral("deviceId"), m_deviceId);
        message.insert(QStringLiteral("token"), m_token);
        sendMessage(message);
        break;
    }
    default:
        break;
    }
}

void WebRemoteRelayClient::textReceivedSlot(const QString &received)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(received.toUtf8(), &error);
    // Text that is not a JSON object is ignored and the connection stays up; if no usable answer
    // follows, the connect timer ends the attempt.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonObject message = document.object();
    const QString type = text(message, "type");
    if (type == QLatin1String("relay_hello")) {
        // The old sign-up is cancelled before the mode message goes out, so the server sees the
        // cancel first. Clearing the claim makes this happen once.
        if (!m_pendingCancelClaim.isEmpty()) {
            QJsonObject cancel = typed("signup_cancel");
            cancel.insert(QStringLiteral("claim"), m_pendingCancelClaim);
            m_pendingCancelClaim.clear();
            sendMessage(cancel);
        }
        sendModeMessage();
    } else if (type == QLatin1String("paired")) {
        takePairing(message);
    } else if (type == QLatin1String("pair_result")) {
        // Success carries no credentials; those come in the "paired" message. The connect timer
        // keeps running until then.
        if (message.value(QLatin1String("ok")).toBool())
            return;
        const QString code = text(message, "error");
        // Codes without a text of their own are shown as the server sent them.
        QString failure = code;
        if (code == QLatin1String("INVALID CODE"))
            failure = tr("The pairing code is not valid or has expired.");
        else if (code == QLatin1String("TOO MANY DEVICES"))
            failure
                = tr("This account has reached its number of ORVIX instances. Remove one first.");
        else if (code == QLatin1String("TOO MANY ATTEMPTS"))
            failure = tooManyAttemptsText();
        connectionFailed(failure);
    } else if (type == QLatin1String("login_result")) {
        handleLoginResult(message);
    } else if (type == QLatin1String("signup_token_result")) {
        if (m_mode == ModeSignupToken)
            handleSignupTokenResult(message);
    } else if (type == QLatin1String("signup_status_result")) {
        if (m_mode == ModeSignupStatus)
            handleSignupStatusResult(message);
    } else if (type == QLatin1String("unpair_result")) {
        if (m_mode != ModeUnpair)
            return;
        if (message.value(QLatin1String("ok")).toBool())
            qInfo().noquote() << "Web Remote: the server removed this instance from the account";
        else
            qInfo().noquote() << "Web Remote: the server did not know this instance any more ("
                    + text(message, "error") + ")";
        finishUnpair();
    }
}

void WebRemoteRelayClient::takePairing(const QJsonObject &message)
{
    const QString deviceId = text(message, "deviceId");
    const QString token = text(message, "token");
    // Credentials are taken only when this client asked for them, by a pairing code or by an open
    // sign-up claim, so an unexpected message cannot replace the stored pairing.
    if (!(m_mode == ModePair || (m_mode == ModeSignupStatus && !m_signupClaim.isEmpty()))) {
        qWarning().noquote()
            << "Web Remote: the server sent a pairing that was not asked for, ignored";
        return;
    }
    if (deviceId.isEmpty() || token.isEmpty()) {
        connectionFailed(incompleteText());
        return;
    }
    m_deviceId = deviceId;
    m_token = token;
    // Mode and fields change before pairedSignal, so a receiver already sees a client that is
    // logging in, and a failure from here on is retried as a login.
    m_mode = ModeLogin;
    m_pairingCode.clear();
    m_signupClaim.clear();
    // After a sign-up the watchdog is running and the connect timer is not. They are swapped
    // because the login that follows on this same channel has its own time limit.
    m_watchdogTimer.stop();
    startTimer(m_connectTimer, kConnectTimeoutMs, kLeastNetworkWaitMs);
    setState(Connecting, connectingText());
    const QString account = RelayServerAddress::sanitizeAccountName(text(message, "account"));
    qInfo().noquote() << "Web Remote: paired with the server as device" << deviceId;
    // A receiver may reset the client; log in only when it did not.
    QPointer<WebRemoteRelayClient> self(this);
    emit pairedSignal(deviceId, token, account);
    // self covers a receiver that deleted the client, m_active one that reset it. m_channel covers
    // one that began a new login whose channel does not exist yet; that login is sent after its
    // own relay_hello.
    if (self && m_active && m_mode == ModeLogin && m_channel)
        sendLogin();
}

void WebRemoteRelayClient::handleLoginResult(const QJsonObject &message)
{
    if (message.value(QLatin1String("ok")).toBool()) {
        WebSocketChannel *channel = m_channel;
        // The connect timer has not been stopped at this point, so without a hub the attempt runs
        // into its timeout and is retried.
        if (!channel || !m_hub)
            return;
        m_connectTimer.stop();
        startTimer(m_stableTimer, kStableMs);
        // Only the text signal is cut, so the session alone reads the messages from now on. The
        // close signal stays connected, as channelClosedSlot must notice the loss and reconnect.
        disconnect(channel, &WebSocketChannel::textReceivedSignal, this,
            &WebRemoteRelayClient::textReceivedSlot);
        // Set before the hub gets the channel, so that relayMessageSlot already accepts messages
        // that arrive while the session is being added.
        m_handedOver = true;
        m_lastLoginError.clear();
        m_hub->addRelaySession(channel);
        m_silentPeriods = 0;
        startTimer(m_watchdogTimer, kWatchdogMs);
        qInfo().noquote() << "Web Remote: connected to the server" << m_endpoint.host;
        const QString account = RelayServerAddress::sanitizeAccountName(text(message, "account"));
        if (!account.isEmpty())
            emit accountSignal(account);
        setState(Ready, readyText());
        return;
    }
    const QString code = text(message, "error");
    // Compared before m_lastLoginError is updated below, so repeated refusals with the same code
    // write this warning once.
    if (code == QLatin1String("UNKNOWN DEVICE") && code != m_lastLoginError)
        qWarning().noquote()
            << "Web Remote: the server does not know this ORVIX. The pairing is kept.";
    // Both refusals keep the device id and token, and the login goes on being retried with the
    // longer cap. The flag also makes scheduleRetry show the text as it is, without the "Not
    // connected" frame.
    m_persistentLoginError
        = code == QLatin1String("ACCOUNT BLOCKED") || code == QLatin1String("UNKNOWN DEVICE");
    m_lastLoginError = m_persistentLoginError ? code : QString();
    QString failure = code;
    if (code == QLatin1String("ACCOUNT BLOCKED"))
        failure = tr("Your account is blocked. Please contact %1.")
                      .arg(RelayServerAddress::supportAddress());
    else if (code == QLatin1String("UNKNOWN DEVICE"))
        failure = tr("ORVIX Remote does not know this ORVIX any more. If you removed it "
                     "on the website, press Unpair and pair it again. Otherwise ORVIX "
                     "keeps trying.");
    connectionFailed(failure);
}

void WebRemoteRelayClient::handleSignupTokenResult(const QJsonObject &message)
{
    const QString signupToken = text(message, "token");
    const QString claim = text(message, "claim");
    // Both values must have the form of a relay token. An answer with ok but a malformed claim has
    // no error code and so ends as an incomplete answer.
    if (message.value(QLatin1String("ok")).toBool() && RelayServerAddress::isRelayToken(signupToken)
        && RelayServerAddress::isRelayToken(claim)) {
        m_signupClaim = claim;
        // From here on a lost connection asks for the status of this claim instead of requesting a
        // second token.
        m_mode = ModeSignupStatus;
        qInfo().noquote() << "Web Remote: the server gave a sign-up token, waiting for the account";
        QPointer<WebRemoteRelayClient> self(this);
        emit signupStartedSignal(signupToken, claim);
        // The receiver may have deleted or reset the client or started another mode, and then the
        // waiting state must not overwrite what it did.
        if (self && m_active && m_mode == ModeSignupStatus)
            enterWaitingForAccount();
        return;
    }
    const QString code = text(message, "error");
    QString failure = code.isEmpty() ? incompleteText() : code;
    if (code == QLatin1String("TOO MANY ATTEMPTS"))
        failure = tooManyAttemptsText();
    else if (code == QLatin1String("SERVER BUSY"))
        failure = tr("The server is busy at the moment. Please try again in a few minutes.");
    connectionFailed(failure);
}

// A finished sign-up does not show up here; it arrives as a "paired" message and goes to
// takePairing.
void WebRemoteRelayClient::handleSignupStatusResult(const QJsonObject &message)
{
    const QString state = text(message, "state");
    if (state == QLatin1String("waiting")) {
        enterWaitingForAccount();
    } else if (state == QLatin1String("expired")) {
        qInfo().noquote()
            << "Web Remote: the sign-up that was started here has ended without an account";
        // An expired claim is final, so the client stops without a retry. The signal comes last,
        // when everything is back to unpaired and a receiver can start anew.
        m_active = false;
        m_mode = ModeLogin;
        m_signupClaim.clear();
        dropConnection();
        setState(NotPaired, notPairedText());
        emit signupEndedSignal();
    } else {
        // Any other state counts as too many attempts. The mode and claim are kept, so the
        // question is repeated after the back-off.
        connectionFailed(tooManyAttemptsText());
    }
}

// ---- QR login ------------------------------------------------------------------------------

bool WebRemoteRelayClient::requestQrLogin()
{
    // The request travels over the handed-over channel and its answer comes back through the hub,
    // so a login must have succeeded and the channel must still exist.
    if (m_state != Ready || !m_handedOver || !m_channel)
        return false;
    m_qrLogin.request();
    return true;
}

void WebRemoteRelayClient::relayMessageSlot(const QJsonObject &message)
{
    // Without a handed-over channel of its own the client ignores what the hub passes on.
    if (m_handedOver)
        m_qrLogin.handleMessage(message);
}

void WebRemoteRelayClient::answerQrLogin(bool allow)
{
    m_qrLogin.answer(allow);
}

void WebRemoteRelayClient::cancelQrLogin()
{
    m_qrLogin.cancel();
}
