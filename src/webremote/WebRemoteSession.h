#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

class QTimer;
class WebRemoteHub;
class WebSocketChannel;

// One web remote (a browser page or a phone) on one WebSocket channel: the
// JSON protocol of authentication, subscriptions, commands with replies and
// ping. Relayed sessions start authenticated; LAN sessions greet with a nonce
// and wait for a password proof. Main thread; owned by the hub, owns its channel.
class WebRemoteSession : public QObject
{
    Q_OBJECT
public:
    enum Kind { Lan = 0, Relayed = 1 };

    static constexpr int kAuthTimeoutMs = 10000;
    static constexpr qint64 kCommandWindowMs = 1000;
    static constexpr int kCommandsPerWindow = 20;

    WebRemoteSession(WebSocketChannel *channel, int kind, WebRemoteHub *hub);
    ~WebRemoteSession() override;

    void start();
    void sendJson(const QJsonObject &object);
    void sendText(const QString &text);
    void close(quint16 code, const QString &reason);

    bool isAuthenticated() const { return m_authenticated; }
    bool wantsStatus() const { return m_wantsStatus; }
    bool wantsLevels() const { return m_wantsLevels; }
    bool wantsMeters() const { return m_wantsMeters; }
    bool wantsPlayer() const { return m_wantsPlayer; }
    int kind() const { return m_kind; }
    WebSocketChannel *channel() const { return m_channel; }
    QString serverNonce() const { return m_serverNonce; }

signals:
    void finishedSignal(WebRemoteSession *session);
    void subscriptionChangedSignal();
    void relayMessageSignal(const QJsonObject &message);

public slots:
    void textReceivedSlot(const QString &text);
    void channelClosedSlot(quint16 code, const QString &reason);

private:
    void handleAuth(const QJsonObject &message);
    void handleCommand(const QJsonObject &message);
    void handleSubscribe(const QJsonObject &message);
    void sendError(const QString &text);
    void sendReply(const QJsonValue &id, const QString &answer);
    QString peerText() const;

    WebSocketChannel *m_channel = nullptr;
    int m_kind = Relayed;
    WebRemoteHub *m_hub = nullptr;
    bool m_authenticated = false;
    bool m_wantsStatus = false;
    bool m_wantsLevels = false;
    bool m_wantsMeters = false;
    bool m_wantsPlayer = false;
    bool m_finished = false;
    QString m_serverNonce;
    QTimer *m_authTimer = nullptr;
    int m_invalidMessageCount = 0;
    QElapsedTimer m_commandWindow;
    int m_commandsInWindow = 0;
};
