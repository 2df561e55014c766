/*
 * Runs the JSON conversation with one remote, from greeting to disconnect. Text from the channel
 * is parsed in textReceivedSlot(), which lets only an "auth" message through until the session is
 * authenticated and afterwards passes messages on by their type. The hub supplies the greeting
 * data, checks password proofs, keeps count of failed attempts and gives access to the command
 * router. start() has to follow construction, as it creates the nonce a LAN proof is checked
 * against and starts the time limit. Subscriptions are only flags here, with a signal to tell
 * others that they changed.
 */
#include "WebRemoteSession.h"

#include "WebRemoteHub.h"
#include "WebSocketChannel.h"
#include "remote/CommandRouter.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

// Any kind other than Lan is stored as Relayed. m_authenticated is derived from m_kind, which
// works because m_kind is declared, and so initialised, earlier.
WebRemoteSession::WebRemoteSession(WebSocketChannel *channel, int kind, WebRemoteHub *hub)
    : QObject(hub)
    , m_channel(channel)
    , m_kind(kind == Lan ? Lan : Relayed)
    , m_hub(hub)
    , m_authenticated(m_kind == Relayed)
    , m_authTimer(new QTimer(this))
{
    // Makes the channel a child of the session, so it is deleted along with it.
    m_channel->setParent(this);
    connect(m_channel, &WebSocketChannel::textReceivedSignal, this,
        &WebRemoteSession::textReceivedSlot);
    connect(m_channel, &WebSocketChannel::closedSignal, this, &WebRemoteSession::channelClosedSlot);
    m_authTimer->setSingleShot(true);
    m_authTimer->setInterval(kAuthTimeoutMs);
    connect(m_authTimer, &QTimer::timeout, this, [this] {
        if (!m_authenticated)
            close(4002, QStringLiteral("Authentication timed out"));
    });
    // The timer must be running before the first command, since handleCommand() reads its elapsed
    // time straight away.
    m_commandWindow.start();
}

WebRemoteSession::~WebRemoteSession() = default;

void WebRemoteSession::start()
{
    if (m_kind != Lan)
        return;
    // The bytes start uninitialised because the loop fills all 16. Each takes the top 8 bits of a
    // fresh 32-bit number from the system's generator, as the nonce must not be predictable. In
    // hex it is 32 characters long, and it stays the same for the whole session.
    QByteArray raw(16, Qt::Uninitialized);
    for (char &byte : raw)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    m_serverNonce = QString::fromLatin1(raw.toHex());
    const QJsonObject app = m_hub ? m_hub->helloInfo() : QJsonObject();
    QJsonObject hello;
    hello.insert(QStringLiteral("type"), QStringLiteral("hello"));
    hello.insert(QStringLiteral("protocol"), 1);
    hello.insert(QStringLiteral("app"), QStringLiteral("ORVIX"));
    hello.insert(QStringLiteral("version"), app.value(QStringLiteral("version")).toString());
    hello.insert(QStringLiteral("name"), app.value(QStringLiteral("name")).toString());
    hello.insert(QStringLiteral("auth"), QStringLiteral("hmac-sha256"));
    hello.insert(QStringLiteral("nonce"), m_serverNonce);
    hello.insert(QStringLiteral("topics"),
        QJsonArray { QStringLiteral("status"), QStringLiteral("levels"), QStringLiteral("meters"),
            QStringLiteral("player") });
    sendJson(hello);
    m_authTimer->start();
}

void WebRemoteSession::sendJson(const QJsonObject &object)
{
    m_channel->sendText(WebRemoteHub::compactJson(object));
}

void WebRemoteSession::sendText(const QString &text)
{
    m_channel->sendText(text);
}

void WebRemoteSession::close(quint16 code, const QString &reason)
{
    m_channel->close(code, reason);
}

QString WebRemoteSession::peerText() const
{
    return m_channel->peerAddress().toString();
}

void WebRemoteSession::textReceivedSlot(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        // Holds the count before this message, so the first two bad messages in a row are
        // tolerated and the third closes the session. Before authentication the tolerated ones get
        // no answer.
        const int previous = m_invalidMessageCount++;
        if (previous >= 2) {
            close(4009, QStringLiteral("Too many invalid messages"));
            return;
        }
        if (m_authenticated)
            sendError(QStringLiteral("INVALID JSON"));
        return;
    }
    // One well-formed object resets the count, even if its type turns out to be unknown, so only
    // an unbroken run of bad messages leads to a close.
    m_invalidMessageCount = 0;
    const QJsonObject message = document.object();
    const QString type = message.value(QStringLiteral("type")).toString();
    if (!m_authenticated) {
        if (type == QLatin1String("auth"))
            handleAuth(message);
        return;
    }
    if (type == QLatin1String("subscribe")) {
        handleSubscribe(message);
    } else if (type == QLatin1String("command")) {
        handleCommand(message);
    } else if (type == QLatin1String("ping")) {
        QJsonObject pong;
        pong.insert(QStringLiteral("type"), QStringLiteral("pong"));
        // The value is echoed unchanged, whatever its JSON type, so the sender can match the pong
        // to its ping.
        if (message.contains(QStringLiteral("t")))
            pong.insert(QStringLiteral("t"), message.value(QStringLiteral("t")));
        m_channel->sendAnswer(WebRemoteHub::compactJson(pong));
    } else if (type == QLatin1String("auth")) {
        // Already authenticated.
    } else if (m_kind == Relayed && type.startsWith(QLatin1String("qr_login_"))) {
        // Only a relayed session passes these on. From a LAN session the same message is answered
        // as an unknown type.
        emit relayMessageSignal(message);
    } else {
        sendError(QStringLiteral("UNKNOWN MESSAGE TYPE"));
    }
}

void WebRemoteSession::handleAuth(const QJsonObject &message)
{
    if (m_authenticated || !m_hub)
        return;
    const QHostAddress address = m_channel->peerAddress();
    // Asked before the proof is looked at, so during the waiting time even a correct password is
    // refused. Such a refusal is not recorded as a further failure here.
    const int delay = m_hub->retryDelay(address);
    if (delay > 0) {
        QJsonObject result;
        result.insert(QStringLiteral("type"), QStringLiteral("auth_result"));
        result.insert(QStringLiteral("ok"), false);
        result.insert(QStringLiteral("error"), QStringLiteral("TOO MANY ATTEMPTS"));
        result.insert(QStringLiteral("retryAfterMs"), delay);
        sendJson(result);
        close(4001, QStringLiteral("Too many attempts"));
        return;
    }
    static const QRegularExpression proofPattern(QStringLiteral("^[0-9a-fA-F]{32,128}$"));
    const QString nonce = message.value(QStringLiteral("nonce")).toString();
    const QString proof = message.value(QStringLiteral("proof")).toString();
    // A proof of the wrong shape never reaches verifyProof(), but it still counts as a failed
    // attempt below. The accepted range includes the 64 hex digits of a SHA-256 result.
    const bool good
        = proofPattern.match(proof).hasMatch() && m_hub->verifyProof(m_serverNonce, nonce, proof);
    QJsonObject result;
    result.insert(QStringLiteral("type"), QStringLiteral("auth_result"));
    if (good) {
        m_authenticated = true;
        m_authTimer->stop();
        m_hub->clearFailedAuth(address);
        result.insert(QStringLiteral("ok"), true);
        sendJson(result);
        qInfo().noquote() << "Web Remote: remote" << peerText() << "authenticated";
        return;
    }
    m_hub->recordFailedAuth(address);
    qWarning().noquote() << "Web Remote: wrong password from" << peerText();
    result.insert(QStringLiteral("ok"), false);
    result.insert(QStringLiteral("error"), QStringLiteral("WRONG PASSWORD"));
    sendJson(result);
    close(4001, QStringLiteral("Wrong password"));
}

// The list replaces the earlier subscription instead of adding to it. After "status" and "levels",
// a message with only "levels" turns status off, and one without a topics array turns all four
// off.
void WebRemoteSession::handleSubscribe(const QJsonObject &message)
{
    const bool hadStatus = m_wantsStatus;
    const QJsonArray topics = message.value(QStringLiteral("topics")).toArray();
    auto has = [&topics](const QString &name) {
        for (const QJsonValue &topic : topics) {
            if (topic.toString() == name)
                return true;
        }
        return false;
    };
    m_wantsStatus = has(QStringLiteral("status"));
    m_wantsLevels = has(QStringLiteral("levels"));
    m_wantsMeters = has(QStringLiteral("meters"));
    m_wantsPlayer = has(QStringLiteral("player"));
    // A receiver of the signal could delete this session, so the pointer is checked before any
    // member is read again.
    QPointer<WebRemoteSession> self(this);
    emit subscriptionChangedSignal();
    // The full status goes out only when the topic changes from off to on; repeating a
    // subscription does not send it again.
    if (self && !hadStatus && m_wantsStatus && m_hub)
        m_hub->sendStatusTo(this);
}

void WebRemoteSession::handleCommand(const QJsonObject &message)
{
    const QJsonValue id = message.value(QStringLiteral("id"));
    const QString name = message.value(QStringLiteral("name")).toString();
    const QString param = message.value(QStringLiteral("param")).toString();
    // Without a numeric id no reply could be matched to its command, so a general error is sent.
    // Such messages do not use up the command allowance.
    if (!id.isDouble() || name.isEmpty()) {
        sendError(QStringLiteral("INVALID COMMAND MESSAGE"));
        return;
    }
    // A fixed window: 20 commands pass within 1000 ms of its start, the 21st gets BUSY, and the
    // first command after that time opens a new window with itself counted as 1. Refused commands
    // do not prolong the window, but commands rejected further down have already been counted.
    if (m_commandWindow.elapsed() < kCommandWindowMs) {
        if (m_commandsInWindow >= kCommandsPerWindow) {
            sendReply(id, QStringLiteral("BUSY"));
            return;
        }
        ++m_commandsInWindow;
    } else {
        m_commandWindow.start();
        m_commandsInWindow = 1;
    }
    CommandRouter *router = m_hub ? m_hub->router() : nullptr;
    if (name == QLatin1String("QUIT")) {
        sendReply(id, QStringLiteral("NOT ALLOWED"));
        return;
    }
    if (!router || !router->isKnownCommand(name)) {
        sendReply(id, QStringLiteral("UNKNOWN COMMAND"));
        return;
    }
    if (param.isEmpty() && router->needsParameter(name)) {
        sendReply(id, QStringLiteral("MISSING PARAMETER"));
        return;
    }
    // The answer may arrive after the session is gone, so the callback holds a guarded pointer and
    // then drops the answer.
    QPointer<WebRemoteSession> self(this);
    router->enqueue(name, param, this, [self, id](const QString &answer) {
        if (self)
            self->sendReply(id, answer);
    });
}

// Translates the plain text answer into "ok" with "result" or "error". "OK" gives true, a JSON
// object gives true with the object as result, and any other text, such as "BUSY", becomes the
// error.
void WebRemoteSession::sendReply(const QJsonValue &id, const QString &answer)
{
    QJsonObject reply;
    reply.insert(QStringLiteral("type"), QStringLiteral("reply"));
    reply.insert(QStringLiteral("id"), id);
    if (answer == QLatin1String("OK")) {
        reply.insert(QStringLiteral("ok"), true);
    } else if (answer.startsWith(QLatin1String("ERROR: "))) {
        reply.insert(QStringLiteral("ok"), false);
        // Cuts off the 7 characters of "ERROR: ", so "ERROR: NO TRACK" is sent as "NO TRACK".
        reply.insert(QStringLiteral("error"), answer.mid(7));
    } else if (answer.startsWith(QLatin1Char('{'))) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            reply.insert(QStringLiteral("ok"), true);
            reply.insert(QStringLiteral("result"), document.object());
        } else {
            reply.insert(QStringLiteral("ok"), false);
            reply.insert(QStringLiteral("error"), answer);
        }
    } else {
        reply.insert(QStringLiteral("ok"), false);
        reply.insert(QStringLiteral("error"), answer);
    }
    m_channel->sendAnswer(WebRemoteHub::compactJson(reply));
}

// Unlike a reply, this message carries no id, so it stands for a fault not tied to a particular
// command.
void WebRemoteSession::sendError(const QString &text)
{
    QJsonObject error;
    error.insert(QStringLiteral("type"), QStringLiteral("error"));
    error.insert(QStringLiteral("error"), text);
    m_channel->sendAnswer(WebRemoteHub::compactJson(error));
}

void WebRemoteSession::channelClosedSlot(quint16 code, const QString &reason)
{
    Q_UNUSED(reason);
    if (m_finished)
        return;
    // Set before the signal goes out, so finishedSignal is emitted at most once even if the
    // channel reports its closing again.
    m_finished = true;
    m_authTimer->stop();
    qInfo().noquote() << "Web Remote:"
                      << (m_kind == Relayed ? QStringLiteral("relay") : QStringLiteral("remote"))
                      << peerText() << "disconnected, code" << code;
    emit finishedSignal(this);
}
