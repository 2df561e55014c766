/*
 * Keeps the list of live remote sessions and feeds them from provider callbacks. A channel becomes
 * a session in addRelaySession or addLanSession, and both go through registerSession, which wires
 * the session's signals back to the hub. Whenever a session's subscriptions change or it finishes,
 * updateTimersSlot decides again which of the two timers must run, so nothing is gathered while
 * nobody listens. The timer slots ask the providers for JSON, serialise it once and hand the same
 * text to each subscriber. The password, the proof check and the failure times per address stand
 * beside this and share only the clock with the status push.
 */
#include "WebRemoteHub.h"

#include "WebRemoteSession.h"
#include "WebSocketChannel.h"
#include "remote/CommandRouter.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

namespace {

// 32 characters, without I, O, 0 and 1, which are easily misread. generateCode indexes it with a
// five-bit number, so the length must stay 32.
constexpr char kCodeAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kCodeLength = 16;

} // namespace

WebRemoteHub::WebRemoteHub(CommandRouter *router, QObject *parent)
    : QObject(parent)
    , m_router(router)
    , m_statusTimer(new QTimer(this))
    , m_levelsTimer(new QTimer(this))
{
    // The timers are only set up here; updateTimersSlot starts them once an authenticated session
    // wants their data.
    m_statusTimer->setInterval(kStatusIntervalMs);
    m_levelsTimer->setInterval(kLevelsIntervalMs);
    // Qt's default coarse timer may stray by about 5 percent of the interval, which would make the
    // meters move unevenly.
    m_levelsTimer->setTimerType(Qt::PreciseTimer);
    connect(m_statusTimer, &QTimer::timeout, this, &WebRemoteHub::statusTimerSlot);
    connect(m_levelsTimer, &QTimer::timeout, this, &WebRemoteHub::levelsTimerSlot);
    m_clock.start();
    m_statusPushedAt = now();
}

WebRemoteHub::~WebRemoteHub() = default;

// The push time is taken again from the new clock, because an age worked out from the readings of
// two different clocks would mean nothing.
void WebRemoteHub::setClock(Clock clock)
{
    m_injectedClock = std::move(clock);
    m_statusPushedAt = now();
}

qint64 WebRemoteHub::now() const
{
    return m_injectedClock ? m_injectedClock() : m_clock.elapsed();
}

// The session is in the list before its signals are connected, since sessionFinishedSlot ignores a
// session it does not find there.
void WebRemoteHub::registerSession(WebRemoteSession *session)
{
    m_sessions.append(session);
    connect(session, &WebRemoteSession::finishedSignal, this, &WebRemoteHub::sessionFinishedSlot);
    connect(session, &WebRemoteSession::subscriptionChangedSignal, this,
        &WebRemoteHub::updateTimersSlot);
    emit sessionCountChangedSignal();
}

// Unlike addLanSession, this sets no limit and does not call start(): the session is returned to
// the caller as it is. Its relay messages are passed on through the hub's own signal.
WebRemoteSession *WebRemoteHub::addRelaySession(WebSocketChannel *channel)
{
    auto *session = new WebRemoteSession(channel, WebRemoteSession::Relayed, this);
    connect(
        session, &WebRemoteSession::relayMessageSignal, this, &WebRemoteHub::relayMessageSignal);
    registerSession(session);
    return session;
}

// Takes over the channel in either case. With eight LAN sessions open, the ninth channel is closed
// with code 4003 and deleted here, and the result is false.
bool WebRemoteHub::addLanSession(WebSocketChannel *channel)
{
    if (lanSessionCount() >= kMaxLanSessions) {
        channel->close(4003, QStringLiteral("Too many connections"));
        channel->deleteLater();
        return false;
    }
    auto *session = new WebRemoteSession(channel, WebRemoteSession::Lan, this);
    registerSession(session);
    qInfo().noquote() << "Web Remote: remote" << channel->peerAddress().toString() << "connected";
    // Started only after registering, so that whatever the session signals from start() on reaches
    // the hub.
    session->start();
    return true;
}

int WebRemoteHub::lanSessionCount() const
{
    int count = 0;
    for (WebRemoteSession *session : m_sessions)
        count += session->kind() == WebRemoteSession::Lan ? 1 : 0;
    return count;
}

void WebRemoteHub::closeAllSessions(quint16 code, const QString &reason)
{
    // Closing may finish a session, and sessionFinishedSlot then removes it from m_sessions, which
    // would upset a loop over that list. The loop therefore runs over a copy, whose QPointers turn
    // null if a session is deleted meanwhile.
    const QList<QPointer<WebRemoteSession>> copy(m_sessions.cbegin(), m_sessions.cend());
    for (const QPointer<WebRemoteSession> &session : copy) {
        if (session)
            session->close(code, reason);
    }
}

void WebRemoteHub::closeLanSessions(quint16 code, const QString &reason)
{
    const QList<QPointer<WebRemoteSession>> copy(m_sessions.cbegin(), m_sessions.cend());
    for (const QPointer<WebRemoteSession> &session : copy) {
        if (session && session->kind() == WebRemoteSession::Lan)
            session->close(code, reason);
    }
}

// The comparison is made on the normalised text, so typing "abcd-efgh" over "ABCDEFGH" changes
// nothing and disconnects nobody. A real change closes the LAN sessions, which have to prove the
// new password; relayed sessions stay.
void WebRemoteHub::setPassword(const QString &text)
{
    const QString normalised = normalizePassword(text);
    if (normalised == m_password)
        return;
    m_password = normalised;
    closeLanSessions(4004, QStringLiteral("The password was changed"));
}

// Drops everything but letters and digits and raises the rest to upper case, so "ab-cd 12" becomes
// "ABCD12". The case is changed on a string and not on a character, because one letter can become
// two.
QString WebRemoteHub::normalizePassword(const QString &text)
{
    // By code point, so letters outside the basic plane are kept whole.
    QString result;
    for (const char32_t c : text.toUcs4()) {
        const bool keep = c < 0x80
            ? ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            : (QChar::isLetter(c) || QChar::isNumber(c));
        if (keep)
            result += QString::fromUcs4(&c, 1).toUpper();
    }
    return result;
}

// Groups the normalised text by four for reading: "abcdefgh" gives "ABCD-EFGH", the dash being
// added before index 4 and none at the end. normalizePassword takes the dashes out again.
QString WebRemoteHub::formatCode(const QString &text)
{
    const QString normalised = normalizePassword(text);
    QString result;
    for (qsizetype i = 0; i < normalised.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            result += QLatin1Char('-');
        result += normalised.at(i);
    }
    return result;
}

// The top five bits of a 32-bit random number give an index from 0 to 31, each equally likely.
// Sixteen characters make 80 random bits.
QString WebRemoteHub::generateCode()
{
    QString code;
    for (int i = 0; i < kCodeLength; ++i)
        code += QLatin1Char(kCodeAlphabet[QRandomGenerator::system()->generate() >> 27]);
    return code;
}

QString WebRemoteHub::compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The proof is the hex HMAC-SHA256 of "label|server nonce|client nonce", keyed with the normalised
// password, so the remote must normalise what was typed in the same way. Without a password or a
// server nonce no proof is accepted.
bool WebRemoteHub::verifyProof(
    const QString &serverNonce, const QString &clientNonce, const QString &proof) const
{
    if (m_password.isEmpty() || serverNonce.isEmpty())
        return false;
    const QByteArray message
        = QByteArray(kProofLabel) + '|' + serverNonce.toUtf8() + '|' + clientNonce.toUtf8();
    const QByteArray expected
        = QMessageAuthenticationCode::hash(message, m_password.toUtf8(), QCryptographicHash::Sha256)
              .toHex();
    const QByteArray given = proof.toLower().toLatin1();
    // Equal lengths are also what keeps given.at(i) within range in the loop below.
    if (given.size() != expected.size())
        return false;
    // Folded without stopping early, so the time does not tell where they differ.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= uchar(given.at(i) ^ expected.at(i));
    return difference == 0;
}

// Returns the milliseconds this address still has to wait, 0 for none. Failures older than five
// minutes are dropped first; fewer than five left means no wait. With five, the last at 100000, a
// call at 130000 gives 100000 + 60000 - 130000 = 30000. When the wait is over the five are still
// remembered, so one more failure within the window blocks again at once.
int WebRemoteHub::retryDelay(const QHostAddress &address)
{
    const QString key = address.toString();
    auto it = m_failures.find(key);
    if (it == m_failures.end())
        return 0;
    const qint64 t = now();
    QList<qint64> &times = it.value();
    // Times are appended in clock order, so the oldest are at the front and the loop can stop at
    // the first one still inside the window.
    while (!times.isEmpty() && t - times.first() > kFailureWindowMs)
        times.removeFirst();
    if (times.isEmpty()) {
        m_failures.erase(it);
        return 0;
    }
    if (times.size() < kMaxFailures)
        return 0;
    const qint64 wait = times.last() + kBlockMs - t;
    return wait > 0 ? int(wait) : 0;
}

void WebRemoteHub::recordFailedAuth(const QHostAddress &address)
{
    // Bounds the table: it is emptied once it holds more than 1000 addresses, so it never grows
    // past 1001.
    if (m_failures.size() > kMaxRememberedAddresses)
        m_failures.clear();
    QList<qint64> &times = m_failures[address.toString()];
    times.append(now());
    // Only the newest five are needed to tell whether and until when the address is blocked.
    while (times.size() > kMaxFailures)
        times.removeFirst();
}

void WebRemoteHub::clearFailedAuth(const QHostAddress &address)
{
    m_failures.remove(address.toString());
}

QJsonObject WebRemoteHub::helloInfo() const
{
    if (!m_statusProvider)
        return QJsonObject();
    return m_statusProvider().value(QStringLiteral("app")).toObject();
}

// Sends at once, outside the timer's rhythm. It leaves the last key and push time alone, so the
// other subscribers' next push is not put off by it.
void WebRemoteHub::sendStatusTo(WebRemoteSession *session)
{
    if (!m_statusProvider || !session)
        return;
    QJsonObject message;
    message.insert(QStringLiteral("type"), QStringLiteral("status"));
    message.insert(QStringLiteral("status"), m_statusProvider());
    session->sendText(compactJson(message));
}

void WebRemoteHub::sessionFinishedSlot(WebRemoteSession *session)
{
    // A session that reports its end twice is handled once: the second time it is no longer in the
    // list.
    if (!m_sessions.removeOne(session))
        return;
    // The router must forget the session before it is deleted, or it could keep a pointer to a
    // dead requester.
    if (m_router)
        m_router->dropRequester(session);
    // Deleted later, because this slot is normally called from a signal of that very session.
    session->deleteLater();
    updateTimersSlot();
    emit sessionCountChangedSignal();
}

bool WebRemoteHub::isStatusTimerActive() const
{
    return m_statusTimer->isActive();
}

bool WebRemoteHub::isLevelsTimerActive() const
{
    return m_levelsTimer->isActive();
}

// Sessions that are not authenticated do not count, whatever they subscribed to. A timer already
// running is not started again, since QTimer::start would begin its interval anew and frequent
// changes could keep it from ever firing.
void WebRemoteHub::updateTimersSlot()
{
    if (m_sessions.isEmpty()) {
        m_statusTimer->stop();
        m_levelsTimer->stop();
        return;
    }
    bool status = false;
    bool fast = false;
    for (WebRemoteSession *session : m_sessions) {
        if (!session->isAuthenticated())
            continue;
        status = status || session->wantsStatus();
        fast = fast || session->wantsLevels() || session->wantsMeters() || session->wantsPlayer();
    }
    if (!status) {
        m_statusTimer->stop();
    } else if (!m_statusTimer->isActive()) {
        m_haveStatusKey = false; // the first tick always pushes
        m_statusTimer->start();
    }
    if (!fast)
        m_levelsTimer->stop();
    else if (!m_levelsTimer->isActive())
        m_levelsTimer->start();
}

// Returns the snapshot without the values that move all the time, such as counters, levels and
// play positions. Two snapshots that differ only in recording seconds, 10 and 11, give equal keys
// and cause no push of their own. Each nested object is a copy, so it has to be put back after the
// removal; the snapshot itself is untouched.
QJsonObject WebRemoteHub::statusChangeKey(const QJsonObject &snapshot)
{
    QJsonObject key = snapshot;
    if (key.value(QStringLiteral("recording")).isObject()) {
        QJsonObject recording = key.value(QStringLiteral("recording")).toObject();
        recording.remove(QStringLiteral("seconds"));
        recording.remove(QStringLiteral("kBytes"));
        key.insert(QStringLiteral("recording"), recording);
    }
    if (key.value(QStringLiteral("mixer")).isObject()) {
        QJsonObject mixer = key.value(QStringLiteral("mixer")).toObject();
        for (auto it = mixer.begin(); it != mixer.end(); ++it) {
            if (!it.value().isObject())
                continue;
            QJsonObject channel = it.value().toObject();
            for (const char *name : { "levelPeakLeft", "levelPeakRight", "levelMeanLeft",
                     "levelMeanRight", "shortTermLUFS" })
                channel.remove(QLatin1String(name));
            it.value() = channel;
        }
        key.insert(QStringLiteral("mixer"), mixer);
    }
    if (key.value(QStringLiteral("stations")).isArray()) {
        QJsonArray stations = key.value(QStringLiteral("stations")).toArray();
        for (qsizetype i = 0; i < stations.size(); ++i) {
            if (!stations.at(i).isObject())
                continue;
            QJsonObject station = stations.at(i).toObject();
            station.remove(QStringLiteral("streamSeconds"));
            station.remove(QStringLiteral("streamKBytes"));
            stations.replace(i, station);
        }
        key.insert(QStringLiteral("stations"), stations);
    }
    if (key.value(QStringLiteral("audioPlayer")).isObject()) {
        QJsonObject player = key.value(QStringLiteral("audioPlayer")).toObject();
        if (player.value(QStringLiteral("decks")).isObject()) {
            QJsonObject decks = player.value(QStringLiteral("decks")).toObject();
            for (auto it = decks.begin(); it != decks.end(); ++it) {
                if (!it.value().isObject())
                    continue;
                QJsonObject deck = it.value().toObject();
                deck.remove(QStringLiteral("position"));
                it.value() = deck;
            }
            player.insert(QStringLiteral("decks"), decks);
        }
        key.insert(QStringLiteral("audioPlayer"), player);
    }
    return key;
}

void WebRemoteHub::statusTimerSlot()
{
    if (!m_statusProvider)
        return;
    const QJsonObject snapshot = m_statusProvider();
    const QJsonObject key = statusChangeKey(snapshot);
    const qint64 t = now();
    // An unchanged status is held back until it is 1000 ms old, which brings the stripped counters
    // to the remotes about once a second. A changed key goes out on the next 250 ms tick.
    if (m_haveStatusKey && key == m_lastStatusKey && t - m_statusPushedAt < kStatusMaxAgeMs)
        return;
    m_lastStatusKey = key;
    m_haveStatusKey = true;
    m_statusPushedAt = t;
    QJsonObject message;
    message.insert(QStringLiteral("type"), QStringLiteral("status"));
    message.insert(QStringLiteral("status"), snapshot);
    const QString text = compactJson(message);
    const QList<QPointer<WebRemoteSession>> copy(m_sessions.cbegin(), m_sessions.cend());
    for (const QPointer<WebRemoteSession> &session : copy) {
        if (!session || !session->isAuthenticated() || !session->wantsStatus())
            continue;
        // Status is not skipped for a slow remote as the fast data is: with more than 4 MiB still
        // unsent its connection is cut.
        if (session->channel()->bytesToWrite() <= kStatusBacklogLimit) {
            session->sendText(text);
        } else {
            qWarning().noquote() << "Web Remote: dropping a remote that does not read its messages";
            session->channel()->abort();
        }
    }
}

// The member pointer picks the subscription to test, so one loop serves levels, meters and player
// data.
void WebRemoteHub::broadcastTo(const QString &text, bool (WebRemoteSession::*wants)() const)
{
    const QList<QPointer<WebRemoteSession>> copy(m_sessions.cbegin(), m_sessions.cend());
    for (const QPointer<WebRemoteSession> &session : copy) {
        if (!session || !session->isAuthenticated() || !((*session).*wants)())
            continue;
        // A slow remote misses fast messages rather than piling them up.
        if (session->channel()->bytesToWrite() <= kLevelsBacklogLimit)
            session->sendText(text);
    }
}

// Finds out first which topics anyone wants, so a provider is not called for data that would go
// nowhere.
void WebRemoteHub::levelsTimerSlot()
{
    bool levels = false;
    bool meters = false;
    bool player = false;
    for (WebRemoteSession *session : m_sessions) {
        if (!session->isAuthenticated())
            continue;
        levels = levels || session->wantsLevels();
        meters = meters || session->wantsMeters();
        player = player || session->wantsPlayer();
    }
    struct Topic
    {
        bool wanted;
        const Provider &provider;
        const char *name;
        bool (WebRemoteSession::*wants)() const;
    };
    const Topic topics[] = {
        { levels, m_levelsProvider, "levels", &WebRemoteSession::wantsLevels },
        { meters, m_metersProvider, "meters", &WebRemoteSession::wantsMeters },
        { player, m_playerProvider, "player", &WebRemoteSession::wantsPlayer },
    };
    for (const Topic &topic : topics) {
        if (!topic.wanted || !topic.provider)
            continue;
        QJsonObject object = topic.provider();
        // Inserted last, so the topic's name replaces any "type" the provider may have set.
        object.insert(QStringLiteral("type"), QLatin1String(topic.name));
        broadcastTo(compactJson(object), topic.wants);
    }
}
