#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>

#include <cstdint>
#include <memory>

class QTcpSocket;
class SSLClient;
class TCPClient;

// One connection of a streamer to its server: the TCP client or, with TLS,
// the TLS client (only the one the flag selects exists), with one interface
// for both. Its read buffer is bounded, so a server that talks while nobody
// reads cannot fill our memory. GUI thread; a member of Streamer (the stream
// connection) and of SongUpdateConnection.
class StreamerSocket
{
public:
    // Login and title answers are a few hundred bytes; the rest is dropped.
    static constexpr qsizetype kMaxAnswerBytes = 64 * 1024;

    explicit StreamerSocket(bool useEncryption);
    ~StreamerSocket();
    StreamerSocket(const StreamerSocket &) = delete;
    StreamerSocket &operator=(const StreamerSocket &) = delete;

    QTcpSocket *socket() const;
    // The client in use: ssl() without TLS and tcp() with it are null.
    SSLClient *ssl() const { return m_ssl.get(); }
    TCPClient *tcp() const { return m_tcp.get(); }

    void connectTo(const QString &host, uint16_t port, int timeoutMs,
        QAbstractSocket::NetworkLayerProtocol protocol);
    void write(const QByteArray &data);
    QByteArray readAll();
    void disconnect();
    QAbstractSocket::NetworkLayerProtocol networkProtocol() const;
    // What waits to be sent, the encrypted bytes of TLS included.
    qint64 pendingOutput() const;
    void addCaCertificates(const QList<QSslCertificate> &certificates);

private:
    std::unique_ptr<TCPClient> m_tcp;
    std::unique_ptr<SSLClient> m_ssl;
};
