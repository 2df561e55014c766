#pragma once

#include "foundation/LastError.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>

class QTcpSocket;

// One plain TCP connection of a streamer: connect with a time-out, the IP
// protocol the connection really used, write, read, close. Lives on its
// owner's thread (the GUI thread) and is driven by its event loop; owned by the
// Streamer, which reuses it for every connection.
class TCPClient : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int { NoError = 0 };

    explicit TCPClient(QObject *parent = nullptr);
    ~TCPClient() override;

    // Starts the attempt and returns at once; the socket's signals tell how it
    // went. A socket that is not idle is dropped first. timeoutMs <= 0: no
    // time-out of our own.
    ErrorCode connect(const QString &host, uint16_t port, int timeoutMs,
        QAbstractSocket::NetworkLayerProtocol protocol);
    ErrorCode write(const QByteArray &data);
    ErrorCode disconnect();
    QByteArray readAll();
    QTcpSocket *socket() const;
    // IPv4 or IPv6 once connected; AnyIPProtocol from every connect until then.
    QAbstractSocket::NetworkLayerProtocol networkProtocol() const;
    // Connects, sends data once, then closes; no time-out.
    ErrorCode connectAndWrite(const QString &host, uint16_t port, const QByteArray &data);

signals:
    void connectionTimeoutSignal();

public slots:
    void captureNetworkProtocolSlot();

private slots:
    void connectedSlot();
    void bytesWrittenSlot();
    void connectTimeoutSlot();

private:
    QTcpSocket *m_socket = nullptr;
    QByteArray m_pendingData;
    QTimer m_connectTimer;
    int m_networkProtocol = QAbstractSocket::AnyIPProtocol;
};
