#include "NetworkCommandServer.h"

#include "CommandRouter.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

NetworkCommandServer::NetworkCommandServer(QObject *parent)
    : QObject(parent)
    , m_socket(new QUdpSocket(this))
{
    connect(m_socket, &QUdpSocket::readyRead, this, &NetworkCommandServer::readPending);
}

NetworkCommandServer::~NetworkCommandServer() = default;

bool NetworkCommandServer::start(int port, const QString &allowFrom)
{
    clearLastError();
    stop();
    QHostAddress address;
    if (allowFrom == QLatin1String("Local only")) {
        address = QHostAddress::LocalHost;
    } else if (allowFrom == QLatin1String("Network")) {
        address = QHostAddress::Any;
    } else {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid allowFrom value: %1").arg(allowFrom), 1, LOG_WARNING);
        return false;
    }
    if (port < 1 || port > 65535) {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid port: %1").arg(port), 2, LOG_WARNING);
        return false;
    }
    for (int candidate = port; candidate <= std::min(port + 99, 65535); ++candidate) {
        if (m_socket->bind(address, quint16(candidate))) {
            m_boundPort = quint16(candidate);
            qInfo().noquote() << "Network command server listening on" << address.toString() << "port"
                              << candidate;
            return true;
        }
    }
    setLastError(ORVIX_METHOD + QStringLiteral("No free port from %1: %2").arg(port).arg(m_socket->errorString()),
                 3, LOG_WARNING);
    return false;
}

void NetworkCommandServer::stop()
{
    if (m_socket->state() == QAbstractSocket::UnconnectedState && m_boundPort == 0)
        return;
    m_socket->close();
    m_boundPort = 0;
    qInfo() << "Network command server stopped";
}

void NetworkCommandServer::readPending()
{
    while (m_socket->hasPendingDatagrams()) {
        // The size is known before the datagram is read: the cap comes first.
        const qint64 size = m_socket->pendingDatagramSize();
        if (size < 0 || size > kMaxDatagramSize) {
            QHostAddress host;
            quint16 senderPort = 0;
            char discard = 0;
            m_socket->readDatagram(&discard, 1, &host, &senderPort);
            m_socket->writeDatagram(QByteArrayLiteral("ERROR: command too long"), host, senderPort);
            continue;
        }
        const QNetworkDatagram datagram = m_socket->receiveDatagram(size);
        const QString text = QString::fromUtf8(datagram.data()).trimmed();
        const int colon = text.indexOf(QLatin1Char(':'));
        const QString command = (colon < 0 ? text : text.left(colon)).trimmed();
        const QString parameter = colon < 0 ? QString() : text.mid(colon + 1).trimmed();
        const QHostAddress host = datagram.senderAddress();
        const quint16 senderPort = quint16(datagram.senderPort());
        QPointer<QUdpSocket> socket = m_socket;
        const CommandRouter::ReplyFunction reply = [socket, host, senderPort](const QString &response) {
            if (socket)
                socket->writeDatagram(response.toUtf8(), host, senderPort);
        };
        if (!m_router || !m_router->isKnownCommand(command) || m_router->isWebRemoteOnly(command))
            reply(QStringLiteral("UNKNOWN COMMAND"));
        else if (m_router->needsParameter(command) && parameter.isEmpty())
            reply(QStringLiteral("MISSING PARAMETER"));
        else if (!m_router->tryRunNow(command, parameter, this, reply))
            reply(QStringLiteral("BUSY"));
    }
}
