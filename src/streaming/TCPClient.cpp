/*
 * Drives one QTcpSocket through repeated connections and reports a connect that takes too long.
 * connect() clears what an earlier attempt left behind, starts the new one and arms a timer; the
 * outcome then arrives through the event loop. connectAndWrite() is a separate path that hooks two
 * slots to the socket for one send and unhooks them afterwards.
 */
#include "TCPClient.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpSocket>

TCPClient::TCPClient(QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
{
    // Connected first, so it runs before slots that others attach to the same signal later; they
    // already find the protocol filled in.
    QObject::connect(
        m_socket, &QTcpSocket::connected, this, &TCPClient::captureNetworkProtocolSlot);
}

TCPClient::~TCPClient() = default;

TCPClient::ErrorCode TCPClient::connect(const QString &host, uint16_t port, int timeoutMs,
    QAbstractSocket::NetworkLayerProtocol protocol)
{
    qDebug().noquote() << QStringLiteral("Connecting to %1:%2").arg(host).arg(port);
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        qWarning().noquote() << QStringLiteral(
            "Socket was not idle (state: %1) before connecting. Resetting it first.")
                                    .arg(int(m_socket->state()));
        // abort() drops unsent data and leaves the socket unconnected at once, where a graceful
        // close could still be pending when connectToHost is called.
        m_socket->abort();
    }
    m_networkProtocol = QAbstractSocket::AnyIPProtocol;
    m_socket->connectToHost(host, port, QIODevice::ReadWrite, protocol);

    // An expiry of an earlier attempt must not cut this one off.
    m_connectTimer.disconnect();
    // With 0 or less, a timer from an earlier attempt may still run, but it no longer has a
    // receiver. The disconnect above also keeps repeated connects from stacking up several calls
    // of the slot per expiry.
    if (timeoutMs > 0) {
        m_connectTimer.setSingleShot(true);
        m_connectTimer.start(timeoutMs);
        QObject::connect(&m_connectTimer, &QTimer::timeout, this, &TCPClient::connectTimeoutSlot);
    }
    return NoError;
}

// The timer is not stopped when a connection succeeds; its expiry then finds the socket connected
// and ends at the state test.
void TCPClient::connectTimeoutSlot()
{
    // Only the TCP handshake is cut off; a slow host name lookup is left to the socket.
    if (m_socket->state() != QAbstractSocket::ConnectingState)
        return;
    // Abort before the signal: a receiver that reconnects from inside its slot finds an idle
    // socket.
    m_socket->abort();
    emit connectionTimeoutSignal();
}

TCPClient::ErrorCode TCPClient::write(const QByteArray &data)
{
    m_socket->write(data);
    return NoError;
}

TCPClient::ErrorCode TCPClient::disconnect()
{
    // A graceful close: the socket still sends what has been written before it goes down.
    m_socket->disconnectFromHost();
    m_connectTimer.stop();
    return NoError;
}

QByteArray TCPClient::readAll()
{
    return m_socket->readAll();
}

QTcpSocket *TCPClient::socket() const
{
    return m_socket;
}

QAbstractSocket::NetworkLayerProtocol TCPClient::networkProtocol() const
{
    return QAbstractSocket::NetworkLayerProtocol(m_networkProtocol);
}

void TCPClient::captureNetworkProtocolSlot()
{
    m_networkProtocol = m_socket->peerAddress().protocol();
}

TCPClient::ErrorCode TCPClient::connectAndWrite(
    const QString &host, uint16_t port, const QByteArray &data)
{
    // The unique connections keep a second call before the send from writing the data twice.
    QObject::connect(
        m_socket, &QTcpSocket::connected, this, &TCPClient::connectedSlot, Qt::UniqueConnection);
    QObject::connect(m_socket, &QTcpSocket::bytesWritten, this, &TCPClient::bytesWrittenSlot,
        Qt::UniqueConnection);
    m_socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    m_pendingData = data;
    return NoError;
}

void TCPClient::connectedSlot()
{
    m_socket->write(m_pendingData);
    qDebug() << "Connected to server";
}

void TCPClient::bytesWrittenSlot()
{
    // bytesWritten may report just a first part of the data; disconnectFromHost still sends the
    // rest before closing.
    m_socket->disconnectFromHost();
    qDebug() << "bytesWrittenSlot";
    // One send only: a later connection of this client must not resend or close early.
    QObject::disconnect(m_socket, &QTcpSocket::connected, this, &TCPClient::connectedSlot);
    QObject::disconnect(m_socket, &QTcpSocket::bytesWritten, this, &TCPClient::bytesWrittenSlot);
    m_pendingData.clear();
}
