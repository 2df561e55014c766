#include "SongFromNetwork.h"

#include "foundation/RepeatedLogLine.h"
#include "foundation/SongTitle.h"
#include "streaming/TitlePacer.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

#include <utility>

namespace {

const QRegularExpression &placeholderPattern()
{
    static const QRegularExpression placeholder(QStringLiteral("%([^%]+)%"));
    return placeholder;
}

// The share of one turn of the loop: so many messages, bytes or milliseconds.
class TurnShare
{
public:
    TurnShare() { m_clock.start(); }
    bool usedUp() const
    {
        return m_messages >= SongFromNetwork::kMaxMessagesPerTurn
            || m_bytes >= SongFromNetwork::kMaxBytesPerTurn
            || m_clock.elapsed() >= SongFromNetwork::kMaxTurnMs;
    }
    void take(qsizetype bytes)
    {
        ++m_messages;
        m_bytes += bytes;
    }

private:
    QElapsedTimer m_clock;
    int m_messages = 0;
    qsizetype m_bytes = 0;
};

} // namespace

SongFromNetwork::SongFromNetwork(QObject *parent)
    : QObject(parent)
{
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(kDefaultQuietIntervalMs);
    connect(&m_quietTimer, &QTimer::timeout, this, &SongFromNetwork::flushPendingLine);
    m_datagram.resize(kMaxDatagramBytes);
    m_turnPause.setSingleShot(true);
    m_turnPause.setInterval(kTurnPauseMs);
    connect(&m_turnPause, &QTimer::timeout, this, &SongFromNetwork::nextTurn);
    m_songPacer = new TitlePacer(
        kSongIntervalMs, [this](const QString &title) { emit songChangedSignal(title); }, this);
    // "Only a title that differs from the one announced last."
    m_songPacer->setChangesOnly(true);
    m_droppedLineLog = new RepeatedLogLine(QtWarningMsg, RepeatedLogLine::kDefaultIntervalMs, this);
    m_socketErrorLog = new RepeatedLogLine(QtWarningMsg, RepeatedLogLine::kDefaultIntervalMs, this);
    compileInputFormat();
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
    compileInputFormat();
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
    m_songPacer->reset();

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
        server->setMaxPendingConnections(kMaxPendingConnections);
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
    m_turnPause.stop();
    // A title still held goes with the listener.
    m_songPacer->reset();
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

void SongFromNetwork::setSongInterval(int ms)
{
    if (ms < 0)
        return;
    m_paced = ms > 0;
    m_songPacer->setInterval(ms);
}

void SongFromNetwork::dropClient()
{
    // A piece left by the client that goes now is not taken: it is being
    // replaced or we are stopping.
    m_quietTimer.stop();
    m_turnPause.stop();
    m_pendingLine.clear();
    m_discardingLine = false;
    m_clientEnded = false;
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
    // Past this the toolkit stops reading and TCP holds the sender back; the
    // kernel's own buffer would otherwise grow to megabytes of a flood that
    // all has to be read before its last line.
    connection->setReadBufferSize(kMaxBufferedBytes);
    connection->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kMaxBufferedBytes);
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
    readTcpClient();
}

void SongFromNetwork::readTcpClient()
{
    QTcpSocket *socket = m_tcpClient;
    // While the pause runs, the bytes wait for its end.
    if (!socket || m_turnPause.isActive())
        return;
    // Every complete line is a message of its own, in order; the rest waits
    // for its line end, the end of the connection or a quiet moment. Paced,
    // only the newest title of a turn can win: its lines are kept until the
    // turn ends and tried from the newest back.
    TurnShare share;
    QList<QByteArray> lines;
    const auto takeLines = [&] {
        takeNewest(lines);
        return socket == m_tcpClient;
    };
    while (socket->bytesAvailable() > 0) {
        if (share.usedUp()) {
            if (!takeLines())
                return;
            m_quietTimer.stop();
            m_turnPause.start();
            return;
        }
        // At most a line and its line end; more of a longer one next time.
        const QByteArray read = socket->readLine(kMaxLineBytes + 2);
        if (read.isEmpty())
            break;
        share.take(read.size());
        const bool complete = read.endsWith('\n');
        const QByteArrayView piece(read.constData(), read.size() - (complete ? 1 : 0));
        if (m_discardingLine) {
            m_discardingLine = !complete;
            continue;
        }
        if (m_pendingLine.size() + piece.size() > kMaxLineBytes) {
            m_droppedLineLog->log(
                QStringLiteral("Dropped a song line of more than %1 bytes from the network")
                    .arg(kMaxLineBytes));
            m_pendingLine.clear();
            m_discardingLine = !complete;
            continue;
        }
        m_pendingLine.append(piece);
        if (!complete)
            continue;
        lines.append(std::exchange(m_pendingLine, QByteArray()));
        if (!m_paced && !takeLines())
            return;
    }
    // A receiver may have stopped us in the middle of the read.
    if (!takeLines())
        return;
    if (m_clientEnded) {
        finishClient();
        return;
    }
    if (m_pendingLine.isEmpty() || m_discardingLine)
        m_quietTimer.stop();
    else
        m_quietTimer.start();
}

void SongFromNetwork::takeNewest(QList<QByteArray> &lines)
{
    // The older lines are what the pacer would pass over; a line that gives
    // no title leaves the one before it its turn, within the turn's time.
    if (!m_paced) {
        for (const QByteArray &line : std::as_const(lines))
            takeLine(line);
        lines.clear();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!lines.isEmpty()) {
        if (takeLine(lines.takeLast()) || clock.elapsed() >= kMaxTurnMs)
            break;
    }
    lines.clear();
}

void SongFromNetwork::flushPendingLine()
{
    if (m_pendingLine.isEmpty())
        return;
    takeLine(std::exchange(m_pendingLine, QByteArray()));
}

void SongFromNetwork::nextTurn()
{
    if (m_udpSocket)
        readUdp();
    else
        readTcpClient();
}

void SongFromNetwork::handleTcpDisconnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    if (!socket || socket != m_tcpClient)
        return;
    // What the client sent last, without a line end, is complete now. Bytes
    // may still wait in the socket when the end came with them: they are
    // read in the turns they need.
    m_clientEnded = true;
    if (!m_turnPause.isActive())
        readTcpClient();
}

void SongFromNetwork::finishClient()
{
    QTcpSocket *socket = m_tcpClient;
    m_quietTimer.stop();
    m_turnPause.stop();
    if (!m_discardingLine)
        flushPendingLine();
    if (!socket || socket != m_tcpClient)
        return;
    m_pendingLine.clear();
    m_discardingLine = false;
    m_clientEnded = false;
    m_tcpClient->disconnect(this);
    m_tcpClient->deleteLater();
    m_tcpClient = nullptr;
}

bool SongFromNetwork::takeLine(const QByteArray &line)
{
    // trimmed() drops the carriage return of CR LF senders.
    return processMessage(QString::fromUtf8(line).trimmed());
}

void SongFromNetwork::handleUdpReadyRead()
{
    readUdp();
}

void SongFromNetwork::readUdp()
{
    QUdpSocket *socket = m_udpSocket;
    // While the pause runs, the datagrams wait in the kernel (which drops
    // what does not fit) and the toolkit announces no more of them.
    if (!socket || m_turnPause.isActive())
        return;
    TurnShare share;
    while (socket == m_udpSocket && socket->hasPendingDatagrams()) {
        if (share.usedUp()) {
            m_turnPause.start();
            return;
        }
        // Into the one buffer: a flood allocates nothing per datagram.
        const qint64 got = socket->readDatagram(m_datagram.data(), m_datagram.size());
        if (got < 0)
            break;
        share.take(got);
        processMessage(QString::fromUtf8(m_datagram.constData(), got).trimmed());
    }
}

void SongFromNetwork::handleSocketError(QAbstractSocket::SocketError socketError)
{
    auto *socket = qobject_cast<QAbstractSocket *>(sender());
    if (!socket || socketError == QAbstractSocket::RemoteHostClosedError)
        return;
    // A sender can provoke one for each connection: kept each time, written
    // once a second.
    const QString message = ORVIX_METHOD + QStringLiteral("Socket error: ") + socket->errorString();
    storeLastError(message, SocketError);
    m_socketErrorLog->log(message);
}

QString SongFromNetwork::testFormat(
    const QString &inputFormat, const QString &outputFormat, const QString &message)
{
    m_inputFormat = inputFormat;
    m_outputFormat = outputFormat;
    compileInputFormat();
    return formatMessage(message);
}

void SongFromNetwork::compileInputFormat()
{
    QString pattern = QStringLiteral("^");
    m_inputNames.clear();
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = placeholderPattern().globalMatch(m_inputFormat);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        pattern += QRegularExpression::escape(m_inputFormat.mid(last, match.capturedStart() - last))
            + QStringLiteral("(.+?)");
        m_inputNames.append(match.captured(1));
        last = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(m_inputFormat.mid(last)) + QStringLiteral("$");
    // Made once per format, not once per message: a flood meets a ready pattern.
    m_inputPattern = QRegularExpression(pattern);
}

QString SongFromNetwork::formatMessage(const QString &message) const
{
    const QRegularExpressionMatch match = m_inputPattern.match(message);
    if (!match.hasMatch())
        return QString();

    const QStringList &names = m_inputNames;
    QMap<QString, QString> values;
    for (qsizetype i = 0; i < names.size(); ++i)
        values.insert(names.at(i), match.captured(int(i + 1)));
    // One pass over the output format: a sender's text that holds a
    // placeholder is taken as it stands, not filled in again.
    QString result;
    qsizetype at = 0;
    QRegularExpressionMatchIterator out = placeholderPattern().globalMatch(m_outputFormat);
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

bool SongFromNetwork::processMessage(const QString &text)
{
    const QString title = SongTitle::fromOutside(formatMessage(text));
    if (title.isEmpty())
        return false;
    if (title != m_currentSong) {
        m_currentSong = title;
        announce(title);
    }
    return true;
}

void SongFromNetwork::announce(const QString &title)
{
    if (m_paced)
        m_songPacer->offer(title);
    else
        emit songChangedSignal(title);
}
