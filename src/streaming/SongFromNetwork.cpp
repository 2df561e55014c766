#include "SongFromNetwork.h"

#include "foundation/SongTitle.h"

#include <QDebug>
#include <QHostAddress>
#include <QMap>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

SongFromNetwork::SongFromNetwork(QObject *parent)
    : QObject(parent)
{
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(kDefaultQuietIntervalMs);
    connect(&m_quietTimer, &QTimer::timeout, this, &SongFromNetwork::flushPendingLine);
}

SongFromNetwork::~SongFromNetwork()
{
    stop();
}

SongFromNetwork::ErrorCode SongFromNetwork::setPort(int port)
{
    if (port < 1 || port > 65535) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Invalid port number"), InvalidPort, LOG_WARNING);
        return InvalidPort;
    }
    m_port = port;
    return NoError;
}

SongFromNetwork::ErrorCode SongFromNetwork::setProtocol(const QString &protocol)
{
    if (protocol != QLatin1String("TCP") && protocol != QLatin1String("UDP")) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Invalid protocol specified (must be TCP or UDP)"),
            InvalidConfiguration, LOG_WARNING);
        return InvalidConfiguration;
    }
    m_protocol = protocol;
    return NoError;
}

SongFromNetwork::ErrorCode SongFromNetwork::setInputFormat(const QString &format)
{
    if (format.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No input format specified"),
            InvalidConfiguration, LOG_WARNING);
        return InvalidConfiguration;
    }
    m_inputFormat = format;
    return NoError;
}

SongFromNetwork::ErrorCode SongFromNetwork::setOutputFormat(const QString &format)
{
    if (format.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No output format specified"),
            InvalidConfiguration, LOG_WARNING);
        return InvalidConfiguration;
    }
    m_outputFormat = format;
    return NoError;
}

SongFromNetwork::ErrorCode SongFromNetwork::start()
{
    if (m_running)
        stop();
    if (m_port < 1 || m_port > 65535) {
        setLastError(
            ORVIX_METHOD + QStringLiteral("Invalid port number"), InvalidPort, LOG_WARNING);
        return InvalidPort;
    }
    if (m_inputFormat.isEmpty() || m_outputFormat.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Input or output format not specified"),
            InvalidConfiguration, LOG_WARNING);
        return InvalidConfiguration;
    }
    m_currentSong.clear();

    if (m_protocol == QLatin1String("UDP")) {
        auto *socket = new QUdpSocket(this);
        connect(socket, &QUdpSocket::readyRead, this, &SongFromNetwork::handleUdpReadyRead);
        // Not shared: on this platform the default mode lets a second socket
        // bind the same port, and one of the two would then get nothing.
        if (!socket->bind(QHostAddress::Any, quint16(m_port), QAbstractSocket::DontShareAddress)) {
            const QString reason = socket->errorString();
            socket->disconnect(this);
            socket->deleteLater();
            setLastError(ORVIX_METHOD + QStringLiteral("Failed to bind UDP socket: ") + reason,
                UdpBindFailed, LOG_WARNING);
            return UdpBindFailed;
        }
        // Only now: a failed bind is reported once, as the start's own error.
        connect(socket, &QUdpSocket::errorOccurred, this, &SongFromNetwork::handleSocketError);
        m_udpSocket = socket;
        m_running = true;
        qInfo().noquote() << QStringLiteral("UDP server started on port %1").arg(m_port);
    } else {
        auto *server = new QTcpServer(this);
        connect(server, &QTcpServer::newConnection, this, &SongFromNetwork::handleNewTcpConnection);
        if (!server->listen(QHostAddress::Any, quint16(m_port))) {
            const QString reason = server->errorString();
            server->disconnect(this);
            server->deleteLater();
            setLastError(ORVIX_METHOD + QStringLiteral("Failed to start TCP server: ") + reason,
                TcpListenFailed, LOG_WARNING);
            return TcpListenFailed;
        }
        m_tcpServer = server;
        m_running = true;
        qInfo().noquote() << QStringLiteral("TCP server started on port %1").arg(m_port);
    }
    return NoError;
}

SongFromNetwork::ErrorCode SongFromNetwork::stop()
{
    m_running = false;
    if (m_tcpServer) {
        dropClient();
        m_tcpServer->disconnect(this);
        m_tcpServer->close();
        m_tcpServer->deleteLater();
        m_tcpServer = nullptr;
        qInfo() << "TCP server stopped";
    }
    if (m_udpSocket) {
        m_udpSocket->disconnect(this);
        m_udpSocket->close();
        m_udpSocket->deleteLater();
        m_udpSocket = nullptr;
        qInfo() << "UDP server stopped";
    }
    return NoError;
}

bool SongFromNetwork::isRunning() const
{
    return m_running;
}

QString SongFromNetwork::currentSong() const
{
    return m_currentSong;
}

void SongFromNetwork::setQuietInterval(int ms)
{
    m_quietTimer.setInterval(qMax(1, ms));
}

void SongFromNetwork::dropClient()
{
    // A piece left by the client that goes now is not taken: it is being
    // replaced or we are stopping.
    m_quietTimer.stop();
    m_pendingLine.clear();
    m_discardingLine = false;
    if (!m_tcpClient)
        return;
    m_tcpClient->disconnect(this);
    m_tcpClient->close();
    m_tcpClient->deleteLater();
    m_tcpClient = nullptr;
}

void SongFromNetwork::handleNewTcpConnection()
{
    if (!m_tcpServer)
        return;
    QTcpSocket *connection = m_tcpServer->nextPendingConnection();
    if (!connection)
        return;
    dropClient();
    m_tcpClient = connection;
    connect(connection, &QTcpSocket::readyRead, this, &SongFromNetwork::handleTcpReadyRead);
    connect(connection, &QTcpSocket::errorOccurred, this, &SongFromNetwork::handleSocketError);
    connect(connection, &QTcpSocket::disconnected, this, &SongFromNetwork::handleTcpDisconnected);
    while (m_tcpServer->hasPendingConnections()) {
        QTcpSocket *extra = m_tcpServer->nextPendingConnection();
        if (!extra)
            break;
        extra->close();
        extra->deleteLater();
    }
}

void SongFromNetwork::handleTcpReadyRead()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket || socket != m_tcpClient)
        return;
    const QByteArray bytes = socket->readAll();
    if (bytes.isEmpty())
        return;
    // Every complete line is a message of its own, in order; the rest waits
    // for its line end, the end of the connection or a quiet moment.
    qsizetype from = 0;
    for (;;) {
        const qsizetype lineEnd = bytes.indexOf('\n', from);
        if (lineEnd < 0)
            break;
        const QByteArrayView piece(bytes.constData() + from, lineEnd - from);
        if (m_discardingLine) {
            m_discardingLine = false;
        } else if (m_pendingLine.size() + piece.size() > kMaxLineBytes) {
            qWarning().noquote() << QStringLiteral(
                "Dropped a song line of more than %1 bytes from the network")
                                        .arg(kMaxLineBytes);
        } else {
            m_pendingLine.append(piece);
            takeLine(m_pendingLine);
        }
        m_pendingLine.clear();
        from = lineEnd + 1;
        // A receiver may have stopped us in the middle of the read.
        if (socket != m_tcpClient)
            return;
    }
    const QByteArrayView rest(bytes.constData() + from, bytes.size() - from);
    if (rest.isEmpty() && m_pendingLine.isEmpty()) {
        m_quietTimer.stop();
        return;
    }
    if (!m_discardingLine) {
        if (m_pendingLine.size() + rest.size() > kMaxLineBytes) {
            qWarning().noquote() << QStringLiteral(
                "Dropped a song line of more than %1 bytes from the network")
                                        .arg(kMaxLineBytes);
            m_pendingLine.clear();
            m_discardingLine = true;
        } else {
            m_pendingLine.append(rest);
        }
    }
    if (m_discardingLine)
        m_quietTimer.stop();
    else
        m_quietTimer.start();
}

void SongFromNetwork::flushPendingLine()
{
    if (m_pendingLine.isEmpty())
        return;
    const QByteArray line = m_pendingLine;
    m_pendingLine.clear();
    takeLine(line);
}

void SongFromNetwork::handleTcpDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket || socket != m_tcpClient)
        return;
    // What the client sent last, without a line end, is complete now. Bytes
    // may still wait in the socket when the end came with them.
    if (socket->bytesAvailable() > 0)
        handleTcpReadyRead();
    if (socket != m_tcpClient)
        return;
    m_quietTimer.stop();
    if (!m_discardingLine)
        flushPendingLine();
    if (socket != m_tcpClient)
        return;
    m_pendingLine.clear();
    m_discardingLine = false;
    m_tcpClient->disconnect(this);
    m_tcpClient->deleteLater();
    m_tcpClient = nullptr;
}

void SongFromNetwork::takeLine(const QByteArray &line)
{
    // trimmed() drops the carriage return of CR LF senders.
    processMessage(QString::fromUtf8(line).trimmed());
}

void SongFromNetwork::handleUdpReadyRead()
{
    QUdpSocket *socket = m_udpSocket;
    while (socket && socket == m_udpSocket && socket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = socket->receiveDatagram();
        if (!datagram.isValid())
            break;
        processMessage(QString::fromUtf8(datagram.data()).trimmed());
    }
}

void SongFromNetwork::handleSocketError(QAbstractSocket::SocketError socketError)
{
    auto *socket = qobject_cast<QAbstractSocket *>(sender());
    if (!socket || socketError == QAbstractSocket::RemoteHostClosedError)
        return;
    setLastError(ORVIX_METHOD + QStringLiteral("Socket error: ") + socket->errorString(),
        SocketError, LOG_WARNING);
}

QString SongFromNetwork::testFormat(
    const QString &inputFormat, const QString &outputFormat, const QString &message)
{
    m_inputFormat = inputFormat;
    m_outputFormat = outputFormat;
    return formatMessage(message);
}

QString SongFromNetwork::formatMessage(const QString &message) const
{
    static const QRegularExpression placeholder(QStringLiteral("%([^%]+)%"));
    QString pattern = QStringLiteral("^");
    QStringList names;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = placeholder.globalMatch(m_inputFormat);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(m_inputFormat.mid(last, match.capturedStart() - last))
            + QStringLiteral("(.+?)");
        names.append(match.captured(1));
        last = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(m_inputFormat.mid(last)) + QStringLiteral("$");

    const QRegularExpression expression(pattern);
    const QRegularExpressionMatch match = expression.match(message);
    if (!match.hasMatch())
        return QString();

    QMap<QString, QString> values;
    for (qsizetype i = 0; i < names.size(); ++i)
        values.insert(names.at(i), match.captured(int(i + 1)));
    // One pass over the output format: a sender's text that holds a
    // placeholder is taken as it stands, not filled in again.
    QString result;
    qsizetype at = 0;
    QRegularExpressionMatchIterator out = placeholder.globalMatch(m_outputFormat);
    while (out.hasNext()) {
        const QRegularExpressionMatch match = out.next();
        const auto value = values.constFind(match.captured(1));
        if (value == values.cend())
            continue;
        result += QStringView(m_outputFormat).mid(at, match.capturedStart() - at);
        result += *value;
        at = match.capturedEnd();
    }
    result += QStringView(m_outputFormat).mid(at);
    return result;
}

void SongFromNetwork::processMessage(const QString &text)
{
    const QString title = SongTitle::fromOutside(formatMessage(text));
    if (title.isEmpty() || title == m_currentSong)
        return;
    m_currentSong = title;
    emit songChangedSignal(title);
}
