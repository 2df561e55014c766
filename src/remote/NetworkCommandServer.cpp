#include "NetworkCommandServer.h"

#include "CommandRouter.h"

#include <QDebug>
#include <QHostAddress>
#include <QUdpSocket>

#include <algorithm>

namespace {

// One reply datagram; a reply too long for one datagram is logged and
// replaced, so the sender still gets exactly one answer.
void sendReply(QUdpSocket *socket, NetworkCommandServer *server, const QString &text,
    const QHostAddress &host, quint16 port)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > NetworkCommandServer::kMaxReplySize) {
        server->setLastError(
            QStringLiteral(
                "NetworkCommandServer::sendReply: reply of %1 bytes does not fit one datagram")
                .arg(bytes.size()),
            NetworkCommandServer::ReplyTooLarge, LOG_WARNING);
        bytes = QByteArrayLiteral("ERROR: REPLY TOO LARGE");
    }
    if (socket->writeDatagram(bytes, host, port) < 0
        && socket->error() == QAbstractSocket::DatagramTooLargeError)
        socket->writeDatagram(QByteArrayLiteral("ERROR: REPLY TOO LARGE"), host, port);
}

} // namespace

NetworkCommandServer::NetworkCommandServer(QObject *parent)
    : QObject(parent)
    , m_socket(new QUdpSocket(this))
{
    connect(
        m_socket, &QUdpSocket::readyRead, this, &NetworkCommandServer::processPendingDatagramsSlot);
}

NetworkCommandServer::~NetworkCommandServer() = default;

bool NetworkCommandServer::start(quint16 port, const QString &allowFrom)
{
    if (m_socket->state() == QAbstractSocket::BoundState || m_boundPort != 0)
        stop();
    QHostAddress address;
    if (allowFrom == QLatin1String("Local only")) {
        address = QHostAddress(QHostAddress::LocalHost);
    } else if (allowFrom == QLatin1String("Network")) {
        address = QHostAddress(QHostAddress::Any);
    } else {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid allowFrom value: %1").arg(allowFrom),
            InvalidAllowFrom, LOG_WARNING);
        return false;
    }
    const int asked = port;
    const int last = std::min(asked + 99, 65535);
    for (int candidate = asked; candidate <= last; ++candidate) {
        // No address reuse: a second instance must not share the port.
        if (!m_socket->bind(address, quint16(candidate), QAbstractSocket::DontShareAddress))
            continue;
        m_boundPort = m_socket->localPort();
        if (m_boundPort != asked)
            qInfo().noquote() << "Network command server: port" << asked << "was busy, bound to"
                              << m_boundPort << "instead";
        qInfo().noquote() << "Network command server started on port" << m_boundPort << "with mode"
                          << allowFrom;
        return true;
    }
    m_boundPort = 0;
    qDebug().noquote() << "Failed to bind to any port in range" << asked << "to" << asked + 99;
    setLastError(ORVIX_METHOD
            + QStringLiteral("Failed to bind to any port in range %1..%2")
                  .arg(asked)
                  .arg(asked + 99),
        NoFreePort, LOG_WARNING);
    return false;
}

void NetworkCommandServer::stop()
{
    if (m_socket->state() != QAbstractSocket::UnconnectedState)
        m_socket->close();
    m_boundPort = 0;
    qInfo().noquote() << "Network command server stopped";
}

void NetworkCommandServer::splitRequest(
    const QByteArray &datagram, QString *command, QString *parameter)
{
    QString text = QString::fromUtf8(datagram);
    qsizetype end = text.size();
    while (
        end > 0 && (text.at(end - 1) == QLatin1Char('\n') || text.at(end - 1) == QLatin1Char('\r')))
        --end;
    text.truncate(end);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    *command = colon < 0 ? text : text.left(colon);
    *parameter = colon < 0 ? QString() : text.mid(colon + 1);
}

void NetworkCommandServer::processPendingDatagramsSlot()
{
    while (m_socket->hasPendingDatagrams()) {
        QHostAddress host;
        quint16 senderPort = 0;
        // The size is known before the datagram is read: the cap comes first.
        const qint64 size = m_socket->pendingDatagramSize();
        if (size > m_maxDatagramSize) {
            char discard = 0;
            m_socket->readDatagram(&discard, 0, &host, &senderPort);
            if (!m_router)
                continue;
            setLastError(ORVIX_METHOD + QStringLiteral("Refused a datagram of %1 bytes").arg(size),
                DatagramTooLarge, LOG_WARNING);
            sendReply(
                m_socket, this, QStringLiteral("ERROR: DATAGRAM TOO LARGE"), host, senderPort);
            continue;
        }
        Waiting waiting;
        waiting.datagram = QByteArray(std::max<qint64>(size, 0), Qt::Uninitialized);
        const qint64 got = m_socket->readDatagram(
            waiting.datagram.data(), waiting.datagram.size(), &host, &senderPort);
        if (got < 0)
            break;
        waiting.datagram.truncate(got);
        if (!m_router)
            continue;
        if (m_router->isBusy() || m_waiting.size() >= kMaxWaiting) {
            sendReply(m_socket, this, QStringLiteral("BUSY"), host, senderPort);
            continue;
        }
        waiting.host = host;
        waiting.port = senderPort;
        m_waiting.append(std::move(waiting));
    }
    // The commands run after this signal has returned: the socket does not
    // signal again while its own signal is being delivered, so a command that
    // runs a nested event loop from inside it would hold every later datagram
    // back instead of answering it "BUSY".
    if (!m_waiting.isEmpty() && !m_handlingScheduled) {
        m_handlingScheduled = true;
        QMetaObject::invokeMethod(
            this, &NetworkCommandServer::handleWaitingDatagrams, Qt::QueuedConnection);
    }
}

void NetworkCommandServer::handleWaitingDatagrams()
{
    m_handlingScheduled = false;
    while (!m_waiting.isEmpty()) {
        const Waiting waiting = m_waiting.takeFirst();
        if (!m_router)
            continue;
        const QHostAddress &host = waiting.host;
        const quint16 senderPort = waiting.port;
        if (m_router->isBusy()) {
            sendReply(m_socket, this, QStringLiteral("BUSY"), host, senderPort);
            continue;
        }
        QString command;
        QString parameter;
        splitRequest(waiting.datagram, &command, &parameter);
        // Refusals answer and go on: datagrams already waiting would otherwise
        // wait for one more to arrive.
        if (!m_router->isKnownCommand(command) || m_router->isWebRemoteOnly(command)) {
            setLastError(ORVIX_METHOD + QStringLiteral("Received unknown command: ") + command,
                UnknownCommand, LOG_WARNING);
            sendReply(m_socket, this, QStringLiteral("UNKNOWN COMMAND"), host, senderPort);
            continue;
        }
        const bool needsParameter = m_router->needsParameter(command);
        if (needsParameter && parameter.isEmpty()) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("Command %1 requires parameter, but no parameter was supplied")
                          .arg(command),
                MissingParameter, LOG_WARNING);
            sendReply(m_socket, this, QStringLiteral("MISSING PARAMETER"), host, senderPort);
            continue;
        }
        if (!command.contains(QLatin1String("STATUS"))) {
            if (needsParameter)
                qDebug().noquote() << QStringLiteral("Executing command %1 with parameter %2")
                                          .arg(command, parameter);
            else
                qDebug().noquote() << QStringLiteral("Executing command %1").arg(command);
        }
        QPointer<QUdpSocket> socket = m_socket;
        QPointer<NetworkCommandServer> self = this;
        m_router->tryRunNow(
            command, parameter, this, [socket, self, host, senderPort](const QString &response) {
                if (socket && self)
                    sendReply(socket, self, response, host, senderPort);
            });
    }
}
