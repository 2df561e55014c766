#pragma once

#include "foundation/LastError.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QTimer>

#include <cstdint>

class QSslSocket;

// One TLS connection of a streamer: connect with a time-out that also covers
// the handshake, the IP protocol the connection really used, write, read,
// close, extra trusted CA certificates and ignoring one handshake's errors.
// Lives on its owner's thread (the GUI thread); owned by the Streamer, which
// reuses it for every connection. The owner judges certificate errors itself.
class SSLClient : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int { NoError = 0, CannotOpenFile = 2 };

    explicit SSLClient(QObject *parent = nullptr);
    ~SSLClient() override;

    // Starts the attempt and the handshake and returns at once; the socket's
    // signals tell how it went. timeoutMs <= 0: no time-out of our own.
    ErrorCode connect(const QString &host, uint16_t port, int timeoutMs,
        QAbstractSocket::NetworkLayerProtocol protocol);
    ErrorCode write(const QByteArray &data);
    ErrorCode disconnect();
    QByteArray readAll();
    QSslSocket *socket() const;
    QAbstractSocket::NetworkLayerProtocol networkProtocol() const;
    ErrorCode connectAndWrite(const QString &host, uint16_t port, const QByteArray &data);

    void ignoreSslErrors();
    // The socket trusts the system's CA certificates plus these.
    void addCaCertificates(const QList<QSslCertificate> &certificates);

    // Replaces the CA certificates of the process-wide default configuration
    // by those of a PEM file, for sockets created afterwards.
    static ErrorCode setCaCertFile(const QString &path);

    // The CA certificates a configuration made from the default one trusts.
    // The toolkit may leave the system's certificates to on-demand loading
    // (an empty list), and any explicit CA list switches that loading off, so
    // a list that is to extend the default trust starts from these.
    static QList<QSslCertificate> defaultCaCertificates();

signals:
    void connectionTimeoutSignal();

public slots:
    void captureNetworkProtocolSlot();

private slots:
    void encryptedSlot();
    void encryptedBytesWrittenSlot();
    void connectTimeoutSlot();

private:
    QSslSocket *m_socket = nullptr;
    QByteArray m_pendingData;
    QTimer m_connectTimer;
    int m_networkProtocol = QAbstractSocket::AnyIPProtocol;
    bool m_caListSet = false; // the socket holds a CA list of ours
    bool m_pendingSent = false; // connectAndWrite's data has been handed to the socket
};
