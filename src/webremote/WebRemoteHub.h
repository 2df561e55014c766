#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CommandRouter;
class QTimer;
class WebRemoteSession;
class WebSocketChannel;

// Owns every web remote session: turns the relay client's channel into a
// session, pushes status (on change, at least once a second) and levels,
// meters and player data (every 50 ms) to subscribers, bounded by each
// remote's backlog, and holds what LAN sessions would need (password, proof
// check, failed-attempt limiter). Main thread; owned by the main window.
class WebRemoteHub : public QObject
{
    Q_OBJECT
public:
    using Provider = std::function<QJsonObject()>;
    using Clock = std::function<qint64()>;

    static constexpr int kStatusIntervalMs = 250;
    static constexpr qint64 kStatusMaxAgeMs = 1000;
    static constexpr int kLevelsIntervalMs = 50;
    static constexpr qint64 kStatusBacklogLimit = 4 * 1024 * 1024;
    static constexpr qint64 kLevelsBacklogLimit = 32768;
    static constexpr int kMaxLanSessions = 8;
    static constexpr int kMaxFailures = 5;
    static constexpr qint64 kFailureWindowMs = 300000;
    static constexpr qint64 kBlockMs = 60000;
    static constexpr int kMaxRememberedAddresses = 1000;
    // The fixed label inside the proof's text; the remote's page uses the same.
    static constexpr char kProofLabel[] = "ORVIX-REMOTE-V1";

    explicit WebRemoteHub(CommandRouter *router, QObject *parent = nullptr);
    ~WebRemoteHub() override;

    void setStatusProvider(Provider provider) { m_statusProvider = std::move(provider); }
    void setLevelsProvider(Provider provider) { m_levelsProvider = std::move(provider); }
    void setMetersProvider(Provider provider) { m_metersProvider = std::move(provider); }
    void setPlayerProvider(Provider provider) { m_playerProvider = std::move(provider); }
    // Milliseconds of a monotonic clock for the status age and the limiter;
    // tests inject their own.
    void setClock(Clock clock);

    WebRemoteSession *addRelaySession(WebSocketChannel *channel);
    bool addLanSession(WebSocketChannel *channel);
    void closeAllSessions(quint16 code, const QString &reason);
    void closeLanSessions(quint16 code, const QString &reason);
    void setPassword(const QString &text);
    QString password() const { return m_password; }

    static QString normalizePassword(const QString &text);
    static QString formatCode(const QString &text);
    static QString generateCode();
    static QString compactJson(const QJsonObject &object);
    static QJsonObject statusChangeKey(const QJsonObject &snapshot);

    int lanSessionCount() const;
    int sessionCount() const { return int(m_sessions.size()); }
    QList<WebRemoteSession *> sessions() const { return m_sessions; }
    bool isStatusTimerActive() const;
    bool isLevelsTimerActive() const;

    bool verifyProof(
        const QString &serverNonce, const QString &clientNonce, const QString &proof) const;
    int retryDelay(const QHostAddress &address);
    void recordFailedAuth(const QHostAddress &address);
    void clearFailedAuth(const QHostAddress &address);
    QJsonObject helloInfo() const;
    void sendStatusTo(WebRemoteSession *session);
    CommandRouter *router() const { return m_router; }

signals:
    void relayMessageSignal(const QJsonObject &message);
    void sessionCountChangedSignal();

public slots:
    void sessionFinishedSlot(WebRemoteSession *session);
    void updateTimersSlot();
    void statusTimerSlot();
    void levelsTimerSlot();

private:
    void registerSession(WebRemoteSession *session);
    qint64 now() const;
    void broadcastTo(const QString &text, bool (WebRemoteSession::*wants)() const);

    CommandRouter *m_router = nullptr;
    QList<WebRemoteSession *> m_sessions;
    Provider m_statusProvider;
    Provider m_levelsProvider;
    Provider m_metersProvider;
    Provider m_playerProvider;
    QTimer *m_statusTimer = nullptr;
    QTimer *m_levelsTimer = nullptr;
    QJsonObject m_lastStatusKey;
    bool m_haveStatusKey = false;
    qint64 m_statusPushedAt = 0;
    QElapsedTimer m_clock;
    Clock m_injectedClock;
    QString m_password;
    QHash<QString, QList<qint64>> m_failures;
};
