#pragma once

#include "streaming/StreamerSocket.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>

#include <functional>

// The short connection a streamer opens for each new title: connects to the
// server's own port, collects the answer for a while after its first bytes
// and hands the connected and answered moments to the streamer's dialect.
// Its failures leave the stream alone and are not retried. GUI thread; a
// member of Streamer, which fills the hooks.
class SongUpdateConnection : public QObject
{
    Q_OBJECT
public:
    // Answers are collected for this long after their first bytes.
    static constexpr int kAnswerWindowMs = 500;

    struct Hooks
    {
        // "[name] ", the streamer's log prefix.
        std::function<QString()> prefix;
        std::function<bool()> stopRequested;
        // False where the codec's servers send no title answer worth reading.
        std::function<bool()> readsAnswers;
        std::function<void()> connected;
        std::function<void()> answerReady;
        std::function<void(SSLClient &client, const QList<QSslError> &errors)> sslErrors;
        std::function<void(const QString &method, const QString &errorText)> socketError;
    };

    SongUpdateConnection(bool useEncryption, Hooks hooks);
    ~SongUpdateConnection() override;

    // A new title: a new connection, an empty answer.
    void open(const QString &host, uint16_t port, int timeoutMs,
        QAbstractSocket::NetworkLayerProtocol protocol);
    void write(const QByteArray &data) { m_socket.write(data); }
    const QByteArray &answer() const { return m_answer; }
    QTcpSocket *socket() const { return m_socket.socket(); }
    void addCaCertificates(const QList<QSslCertificate> &certificates);

private:
    void readyReadSlot();
    void errorOccurredSlot(QAbstractSocket::SocketError socketError);
    void connectionTimeoutSlot();
    void encryptedSlot();

    Hooks m_hooks;
    StreamerSocket m_socket;
    QByteArray m_answer;
    bool m_answerWindowOpen = false;
    // Bumped by every open: a window of an earlier title never judges a later one.
    quint64 m_attempt = 0;
};
