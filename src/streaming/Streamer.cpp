#include "Streamer.h"

#include "streaming/SSLClient.h"
#include "streaming/ServerType.h"
#include "streaming/TCPClient.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHostAddress>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

QString withLeadingSlash(const QString &mountpoint)
{
    return mountpoint.startsWith(QLatin1Char('/')) ? mountpoint : QLatin1Char('/') + mountpoint;
}

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

Streamer::Streamer(int serverType, bool useEncryption, QObject *parent)
    : QObject(parent)
    , m_serverType(serverType)
    , m_useEncryption(useEncryption)
{
    if (m_useEncryption) {
        m_streamSsl = std::make_unique<SSLClient>();
        m_songSsl = std::make_unique<SSLClient>();
    } else {
        m_streamTcp = std::make_unique<TCPClient>();
        m_songTcp = std::make_unique<TCPClient>();
    }
    // The toolkit buffers whatever a peer sends without limit; a server that
    // talks while we are not reading must not fill our memory.
    streamSocket()->setReadBufferSize(kMaxAnswerBytes);
    songSocket()->setReadBufferSize(kMaxAnswerBytes);
    wireStreamConnection();
    wireSongConnection();

    m_webManager.setUserAgent(QStringLiteral("ORVIX 1.5.0 (Mozilla Compatible)"));
    m_reconnectTimer.setSingleShot(true);
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &Streamer::streamAnswerTimeoutSlot);
    connect(&m_listenerTimer, &QTimer::timeout, this, &Streamer::updateListenerCountTimerSlot);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &Streamer::retryToConnect);
    connect(&m_webManager, &WebManager::dataAvailable, this, &Streamer::listenerDataAvailableSlot);
}

Streamer::~Streamer()
{
    // The clients go before the rest; none of their last signals may reach us.
    if (m_streamTcp)
        m_streamTcp->socket()->disconnect(this);
    if (m_songTcp)
        m_songTcp->socket()->disconnect(this);
    if (m_streamSsl)
        m_streamSsl->socket()->disconnect(this);
    if (m_songSsl)
        m_songSsl->socket()->disconnect(this);
}

void Streamer::wireStreamConnection()
{
    QTcpSocket *socket = streamSocket();
    connect(socket, &QTcpSocket::readyRead, this, &Streamer::streamReadyReadSlot);
    connect(socket, &QTcpSocket::disconnected, this, &Streamer::streamDisconnectedSlot);
    connect(socket, &QTcpSocket::errorOccurred, this, &Streamer::streamErrorOccurredSlot);
    if (m_useEncryption) {
        auto *ssl = m_streamSsl->socket();
        connect(m_streamSsl.get(), &SSLClient::connectionTimeoutSignal, this,
            &Streamer::streamConnectionTimeoutSlot);
        connect(ssl, &QSslSocket::encrypted, this, &Streamer::streamAnswerWaitSlot);
        connect(ssl, &QSslSocket::encrypted, this, &Streamer::streamEncryptedSlot);
        connect(ssl, &QSslSocket::sslErrors, this, &Streamer::streamSSLErrorsSlot);
    } else {
        connect(m_streamTcp.get(), &TCPClient::connectionTimeoutSignal, this,
            &Streamer::streamConnectionTimeoutSlot);
        connect(socket, &QTcpSocket::connected, this, &Streamer::streamAnswerWaitSlot);
        connect(socket, &QTcpSocket::connected, this, &Streamer::streamConnectedSlot);
    }
}

void Streamer::wireSongConnection()
{
    QTcpSocket *socket = songSocket();
    connect(socket, &QTcpSocket::readyRead, this, &Streamer::updateSongReadyReadSlot);
    connect(socket, &QTcpSocket::disconnected, this, &Streamer::updateSongDisconnectedSlot);
    connect(socket, &QTcpSocket::errorOccurred, this, &Streamer::updateSongErrorOccurredSlot);
    if (m_useEncryption) {
        auto *ssl = m_songSsl->socket();
        connect(m_songSsl.get(), &SSLClient::connectionTimeoutSignal, this,
            &Streamer::updateSongConnectionTimeoutSlot);
        connect(ssl, &QSslSocket::encrypted, this, &Streamer::updateSongEncryptedSlot);
        connect(ssl, &QSslSocket::sslErrors, this, &Streamer::updateSongSSLErrorsSlot);
    } else {
        connect(m_songTcp.get(), &TCPClient::connectionTimeoutSignal, this,
            &Streamer::updateSongConnectionTimeoutSlot);
        connect(socket, &QTcpSocket::connected, this, &Streamer::updateSongConnectedSlot);
    }
}

// Setters

Streamer::Error Streamer::setName(const QString &name)
{
    m_name = name;
    return NoError;
}

Streamer::Error Streamer::setAddress(const QString &address)
{
    m_address = address;
    return NoError;
}

Streamer::Error Streamer::setPort(uint16_t port)
{
    m_port = port;
    return NoError;
}

Streamer::Error Streamer::setMountpoint(const QString &mountpoint)
{
    m_mountpoint = withLeadingSlash(mountpoint);
    return NoError;
}

Streamer::Error Streamer::setUser(const QString &user)
{
    m_user = user;
    return NoError;
}

Streamer::Error Streamer::setPassword(const QString &password)
{
    m_password = password;
    return NoError;
}

Streamer::Error Streamer::setCodec(Encoder::Codec codec)
{
    QString contentType;
    switch (int(codec)) {
    case Encoder::MP3:
        contentType = QStringLiteral("audio/mpeg");
        break;
    case Encoder::AAC:
        contentType = QStringLiteral("audio/aac");
        break;
    case Encoder::VORBIS:
    case Encoder::OPUS:
    case Encoder::FLAC:
        contentType = QStringLiteral("audio/ogg");
        break;
    default:
        return CodecWithoutContentType;
    }
    m_codec = codec;
    m_contentType = contentType;
    return NoError;
}

Streamer::Error Streamer::setChannelCount(int channelCount)
{
    m_channelCount = channelCount;
    return NoError;
}

Streamer::Error Streamer::setBitRate(int bitRate)
{
    m_bitRate = bitRate;
    return NoError;
}

Streamer::Error Streamer::setSampleRate(int sampleRate)
{
    m_sampleRate = sampleRate;
    return NoError;
}

Streamer::Error Streamer::setUserAgent(const QString &userAgent)
{
    m_userAgent = userAgent;
    return NoError;
}

Streamer::Error Streamer::setReconnectDelay(float seconds)
{
    const double ms = std::round(double(seconds) * 1000.0);
    // NaN fails the first test; a hand-edited huge value must not overflow.
    if (!(ms >= kMinReconnectDelayMs))
        m_reconnectDelay = kMinReconnectDelayMs;
    else if (ms >= double(std::numeric_limits<int>::max()))
        m_reconnectDelay = std::numeric_limits<int>::max();
    else
        m_reconnectDelay = int(ms);
    return NoError;
}

Streamer::Error Streamer::setReconnectMode(ReconnectMode mode)
{
    m_reconnectMode = mode;
    return NoError;
}

Streamer::Error Streamer::setForceUTF8(bool forceUTF8)
{
    m_forceUTF8 = forceUTF8;
    return NoError;
}

Streamer::Error Streamer::setUseICYMetadata(bool useICYMetadata)
{
    m_useICYMetadata = useICYMetadata;
    return NoError;
}

Streamer::Error Streamer::setCustomListenersURL(const QString &url)
{
    m_customListenersURL = url;
    return NoError;
}

Streamer::Error Streamer::setCustomListenersMountpoint(const QString &mountpoint)
{
    m_customListenersMountpoint = withLeadingSlash(mountpoint);
    return NoError;
}

Streamer::Error Streamer::setIcyName(const QString &value)
{
    m_icyName = value;
    return NoError;
}

Streamer::Error Streamer::setIcyDescription(const QString &value)
{
    m_icyDescription = value;
    return NoError;
}

Streamer::Error Streamer::setIcyURL(const QString &value)
{
    m_icyURL = value;
    return NoError;
}

Streamer::Error Streamer::setIcyGenre(const QString &value)
{
    m_icyGenre = value;
    return NoError;
}

Streamer::Error Streamer::setIcyIRC(const QString &value)
{
    m_icyIRC = value;
    return NoError;
}

Streamer::Error Streamer::setIcyICQ(const QString &value)
{
    m_icyICQ = value;
    return NoError;
}

Streamer::Error Streamer::setIcyAIM(const QString &value)
{
    m_icyAIM = value;
    return NoError;
}

Streamer::Error Streamer::setIcyIsPublic(bool isPublic)
{
    m_icyIsPublic = isPublic;
    return NoError;
}

Streamer::Error Streamer::setAllowedSslErrors(const QList<QSslError::SslError> &errors)
{
    QList<int> codes;
    codes.reserve(errors.size());
    for (QSslError::SslError error : errors)
        codes.append(int(error));
    m_sslErrorPolicy.setAllowedErrors(codes);
    m_webManager.setAllowedSslErrors(errors);
    return NoError;
}

Streamer::Error Streamer::setIgnoreAllSSLErrors(bool ignoreAll)
{
    m_sslErrorPolicy.setIgnoreAll(ignoreAll);
    m_webManager.setIgnoreAllSSLErrors(ignoreAll);
    return NoError;
}

Streamer::Error Streamer::setCaFileAndDirectory(const QString &caFile, const QString &caDirectory)
{
    const bool ok = m_webManager.setCaFileAndDirectory(caFile, caDirectory);
    // Handed on even after a failure: what did load still counts.
    const QList<QSslCertificate> certificates = m_webManager.getCaCertificates();
    m_sslErrorPolicy.setCaCertificates(certificates);
    if (m_streamSsl)
        m_streamSsl->addCaCertificates(certificates);
    if (m_songSsl)
        m_songSsl->addCaCertificates(certificates);
    if (!ok) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to set CA file and directory"),
            kCaErrorCode, LOG_WARNING);
        return CaNotLoaded;
    }
    return NoError;
}

Streamer::Error Streamer::setConnectionTimeout(int ms)
{
    m_connectionTimeout = ms;
    m_webManager.setTransferTimeout(ms);
    return NoError;
}

Streamer::Error Streamer::setUpdateListenerCountInterval(int ms)
{
    // 0 means no polling; anything shorter than a second would hammer the
    // server (a 0 ms timer would spin), whatever a hand-edited file says.
    m_updateListenerCountInterval = ms <= 0 ? 0 : qMax(ms, kMinListenerIntervalMs);
    if (m_listenerTimer.isActive()) {
        m_listenerTimer.stop();
        if (m_updateListenerCountInterval > 0)
            m_listenerTimer.start(m_updateListenerCountInterval);
    }
    return NoError;
}

// Getters

QTcpSocket *Streamer::streamSocket() const
{
    return m_streamSsl ? static_cast<QTcpSocket *>(m_streamSsl->socket()) : m_streamTcp->socket();
}

QTcpSocket *Streamer::songSocket() const
{
    return m_songSsl ? static_cast<QTcpSocket *>(m_songSsl->socket()) : m_songTcp->socket();
}

Streamer::State Streamer::getState() const
{
    return m_state;
}

int Streamer::getServerType() const
{
    return m_serverType;
}

bool Streamer::getUseEncryption() const
{
    return m_useEncryption;
}

int Streamer::getListenerCount() const
{
    return m_listenerCount;
}

Streamer::FailedReason Streamer::getFailedReason() const
{
    return m_failedReason;
}

bool Streamer::isReconnecting() const
{
    return m_reconnecting;
}

bool Streamer::isStopRequested() const
{
    return m_stopRequested;
}

QString Streamer::getName() const
{
    return m_name;
}

QString Streamer::getAddress() const
{
    return m_address;
}

uint16_t Streamer::getPort() const
{
    return m_port;
}

QString Streamer::getMountpoint() const
{
    return m_mountpoint;
}

QString Streamer::getUser() const
{
    return m_user;
}

Encoder::Codec Streamer::getCodec() const
{
    return m_codec;
}

QString Streamer::getContentType() const
{
    return m_contentType;
}

int Streamer::getChannelCount() const
{
    return m_channelCount;
}

int Streamer::getBitRate() const
{
    return m_bitRate;
}

int Streamer::getSampleRate() const
{
    return m_sampleRate;
}

QString Streamer::getUserAgent() const
{
    return m_userAgent;
}

int Streamer::getReconnectDelay() const
{
    return m_reconnectDelay;
}

ReconnectMode Streamer::getReconnectMode() const
{
    return m_reconnectMode;
}

int Streamer::getConnectionTimeout() const
{
    return m_connectionTimeout;
}

int Streamer::getUpdateListenerCountInterval() const
{
    return m_updateListenerCountInterval;
}

bool Streamer::getForceUTF8() const
{
    return m_forceUTF8;
}

bool Streamer::getUseICYMetadata() const
{
    return m_useICYMetadata;
}

QString Streamer::getCustomListenersURL() const
{
    return m_customListenersURL;
}

QString Streamer::getCustomListenersMountpoint() const
{
    return m_customListenersMountpoint;
}

QString Streamer::getCurrentSong() const
{
    return m_currentSong;
}

const SslErrorPolicy &Streamer::sslErrorPolicy() const
{
    return m_sslErrorPolicy;
}

QString Streamer::stateToString(State state)
{
    switch (int(state)) {
    case Disconnected:
        return QStringLiteral("Disconnected");
    case Connecting:
        return QStringLiteral("Connecting");
    case Connected:
        return QStringLiteral("Connected");
    case ParsingResponse:
        return QStringLiteral("ParsingResponse");
    case Streaming:
        return QStringLiteral("Streaming");
    case ConnectionFailed:
        return QStringLiteral("ConnectionFailed");
    case ConnectionRefused:
        return QStringLiteral("ConnectionRefused");
    default:
        return QStringLiteral("Unknown state");
    }
}

// Protected helpers

QString Streamer::prefix() const
{
    return QStringLiteral("[%1] ").arg(m_name);
}

void Streamer::setState(State state)
{
    m_state = state;
}

void Streamer::startReconnectTimer()
{
    m_reconnectTimer.start(m_reconnectDelay);
}

void Streamer::startFirstListenerPoll()
{
    if (m_updateListenerCountInterval > 0)
        m_listenerTimer.start(kFirstListenerPollMs);
}

void Streamer::writeToStreamConnection(const QByteArray &data)
{
    if (m_streamSsl)
        m_streamSsl->write(data);
    else
        m_streamTcp->write(data);
}

void Streamer::writeToSongConnection(const QByteArray &data)
{
    if (m_songSsl)
        m_songSsl->write(data);
    else
        m_songTcp->write(data);
}

bool Streamer::isIPv6Literal(const QString &address)
{
    QHostAddress parsed;
    return parsed.setAddress(address) && parsed.protocol() == QAbstractSocket::IPv6Protocol;
}

QString Streamer::hostHeaderValue() const
{
    const QString host
        = isIPv6Literal(m_address) ? QLatin1Char('[') + m_address + QLatin1Char(']') : m_address;
    return m_port == 80 ? host : QStringLiteral("%1:%2").arg(host).arg(m_port);
}

QString Streamer::statisticsBaseUrl() const
{
    const QString host
        = isIPv6Literal(m_address) ? QLatin1Char('[') + m_address + QLatin1Char(']') : m_address;
    return QStringLiteral("%1://%2:%3")
        .arg(m_useEncryption ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(m_port);
}

QString Streamer::statisticsMountpoint() const
{
    return m_customListenersMountpoint.isEmpty() ? m_mountpoint : m_customListenersMountpoint;
}

void Streamer::reportRefusedLogin(
    const QString &message, const QString &statusCode, const QString &serverResponse)
{
    // The signal carries the reason; the stored code must not read as success.
    setLastError(message, kRefusedLoginCode + int(m_failedReason), LOG_CRITICAL);
    emit serverResponseErrorSignal(m_failedReason, statusCode, serverResponse);
}

bool Streamer::carriesIcyMetadata() const
{
    return false;
}

// Operations

Streamer::Error Streamer::startStream()
{
    m_stopRequested = false;
    ++m_attempt;
    // Set before connecting: a refusal can be reported within the connect
    // call itself, and must be judged as one of this attempt.
    m_state = Connecting;
    m_streamAnswerWindowOpen = false;
    m_streamAnswer.clear();
    m_unansweredPolls = 0;
    m_statisticsReceived = false;
    m_bytesSinceMetadata = 0;
    m_metadataPending = false;
    m_icyMetaintAnnounced = false;
    // SHOUTcast v1 takes its sources one port above the listeners (16-bit wrap).
    const uint16_t port
        = m_serverType == int(ServerType::Shoutcast) ? uint16_t(m_port + 1) : m_port;
    if (m_streamSsl)
        m_streamSsl->connect(m_address, port, m_connectionTimeout, QAbstractSocket::AnyIPProtocol);
    else
        m_streamTcp->connect(m_address, port, m_connectionTimeout, QAbstractSocket::AnyIPProtocol);
    return NoError;
}

Streamer::Error Streamer::stopStream()
{
    m_stopRequested = true;
    m_reconnecting = false;
    ++m_attempt;
    m_listenerTimer.stop();
    m_reconnectTimer.stop();
    m_answerTimer.stop();
    closeConnection();
    m_state = Disconnected;
    return NoError;
}

void Streamer::closeConnection()
{
    if (m_streamSsl)
        m_streamSsl->disconnect();
    else
        m_streamTcp->disconnect();
}

void Streamer::requestListenerStatistics()
{ }

void Streamer::streamParseServerResponse()
{ }

void Streamer::updateSongParseServerResponse()
{ }

void Streamer::streamConnectedSlot()
{ }

void Streamer::updateSongConnectedSlot()
{ }

void Streamer::listenerDataAvailableSlot(QString URL, QByteArray data)
{
    Q_UNUSED(URL)
    Q_UNUSED(data)
}

qint64 Streamer::pendingStreamOutput() const
{
    qint64 pending = streamSocket()->bytesToWrite();
    if (m_streamSsl)
        pending += m_streamSsl->socket()->encryptedBytesToWrite();
    return pending;
}

qint64 Streamer::pendingOutputCap() const
{
    // FLAC stations announce no bit rate: take a generous lossless rate.
    const qint64 bytesPerSecond = m_codec == Encoder::FLAC || m_bitRate <= 0
        ? qint64(288000)
        : qint64(qMin(m_bitRate, 100000)) * 1000 / 8;
    return qMax(kMinPendingOutputBytes, bytesPerSecond * kPendingOutputSeconds);
}

void Streamer::sendData(const QByteArray &data)
{
    if (m_state != Streaming) {
        qInfo().noquote()
            << QStringLiteral("Station not streaming. Current state: %1").arg(int(m_state));
        return;
    }
    const QByteArray bytes = m_icyMetaintAnnounced ? insertIcyMetadata(data) : data;
    const qint64 pending = pendingStreamOutput();
    if (pending + bytes.size() > pendingOutputCap()) {
        // The server stopped reading but keeps the connection: treat it as
        // lost rather than queue audio without end.
        handleStreamError(QAbstractSocket::SocketTimeoutError,
            QStringLiteral("Server stopped reading: %1 bytes are waiting to be sent").arg(pending),
            ORVIX_METHOD);
        // A graceful close would wait for a reader that never comes.
        streamSocket()->abort();
        return;
    }
    writeToStreamConnection(bytes);
}

// Song update

Streamer::Error Streamer::updateSong(const QString &songTitle)
{
    m_currentSong = songTitle;
    // Ogg streams carry their titles in the stream's own comments.
    if (m_useICYMetadata && isOggCodec())
        return NoError;
    // Once logged in, the announcement decides; before that, the settings.
    const bool inBand = m_state == Connected || m_state == ParsingResponse || m_state == Streaming
        ? m_icyMetaintAnnounced
        : carriesIcyMetadata();
    if (inBand) {
        buildIcyMetadataBlock(songTitle);
        return NoError;
    }
    ++m_songAttempt;
    const QAbstractSocket::NetworkLayerProtocol protocol
        = m_streamSsl ? m_streamSsl->networkProtocol() : m_streamTcp->networkProtocol();
    if (m_songSsl)
        m_songSsl->connect(m_address, m_port, m_connectionTimeout, protocol);
    else
        m_songTcp->connect(m_address, m_port, m_connectionTimeout, protocol);
    m_songAnswerWindowOpen = false;
    m_songAnswer.clear();
    return NoError;
}

QByteArray Streamer::icyStreamTitleText(const QString &title)
{
    // A quote followed by a semicolon ends the value for every reader, so a
    // title holding "';" could append fields of its own (a StreamUrl, say).
    QByteArray text = title.toUtf8();
    for (qsizetype i = text.indexOf("';"); i >= 0; i = text.indexOf("';", i)) {
        qsizetype end = i + 1;
        while (end < text.size() && text.at(end) == ';')
            ++end;
        text.remove(i + 1, end - (i + 1));
        ++i;
    }
    // The length byte counts at most 255 units of 16 bytes.
    const qsizetype room = kMaxMetadataTextBytes - qsizetype(sizeof("StreamTitle='';") - 1);
    if (text.size() > room) {
        qsizetype cut = room;
        while (cut > 0 && isUtf8Continuation(text.at(cut)))
            --cut;
        text.truncate(cut);
    }
    return text;
}

QByteArray Streamer::buildIcyMetadataBlock(const QString &title)
{
    const QByteArray text = "StreamTitle='" + icyStreamTitleText(title) + "';";
    const int n = int(text.size());
    const int units = (n + 15) / 16;
    QByteArray block;
    block.reserve(1 + units * 16);
    block.append(char(static_cast<unsigned char>(units)));
    block.append(text);
    block.append(units * 16 - n, '\0');
    m_pendingMetadata = block;
    m_metadataPending = true;
    return block;
}

QByteArray Streamer::insertIcyMetadata(const QByteArray &data)
{
    QByteArray output;
    if (data.isEmpty())
        return output;
    // Room for a second slot too: one block can cross two slot boundaries.
    output.reserve(data.size() + m_pendingMetadata.size() + 16 + (data.size() / kMetaInt + 1));
    qsizetype position = 0;
    while (position < data.size()) {
        const int room = kMetaInt - m_bytesSinceMetadata;
        const qsizetype remaining = data.size() - position;
        if (remaining >= room) {
            if (room > 0)
                output.append(data.constData() + position, room);
            position += room;
            m_bytesSinceMetadata = 0;
            if (m_metadataPending) {
                output.append(m_pendingMetadata);
                m_metadataPending = false;
            } else {
                output.append('\0');
            }
        } else {
            output.append(data.constData() + position, remaining);
            m_bytesSinceMetadata += int(remaining);
            position = data.size();
        }
    }
    return output;
}

bool Streamer::isOggCodec() const
{
    return m_codec == Encoder::VORBIS || m_codec == Encoder::OPUS || m_codec == Encoder::FLAC;
}

// Listener polling

Streamer::Error Streamer::startListenerCountUpdates()
{
    if (m_state != Streaming)
        return NotStreaming;
    m_unansweredPolls = 0;
    m_listenerTimer.start(kFirstListenerPollMs);
    return NoError;
}

Streamer::Error Streamer::stopListenerCountUpdates()
{
    m_listenerTimer.stop();
    return NoError;
}

void Streamer::updateListenerCountTimerSlot()
{
    if (m_updateListenerCountInterval <= 0) {
        // Polling was switched off meanwhile; never a 0 ms timer.
        m_listenerTimer.stop();
        return;
    }
    if (m_listenerTimer.interval() != m_updateListenerCountInterval)
        m_listenerTimer.setInterval(m_updateListenerCountInterval);
    if (m_state != Streaming)
        return;
    if (m_unansweredPolls >= kMaxUnansweredPolls && !m_statisticsReceived) {
        m_listenerTimer.stop();
        return;
    }
    requestListenerStatistics();
    if (!m_statisticsReceived)
        ++m_unansweredPolls;
}

// Stream connection

void Streamer::streamEncryptedSlot()
{
    qDebug().noquote() << prefix() + ORVIX_METHOD + QStringLiteral("Connection encrypted");
    streamConnectedSlot();
}

void Streamer::streamSSLErrorsSlot(const QList<QSslError> &errors)
{
    handleSSLErrors(*m_streamSsl, errors, QStringLiteral("stream"));
}

void Streamer::streamReadyReadSlot()
{
    qDebug().noquote() << prefix() + QStringLiteral("Parsing response data");
    if (m_stopRequested) {
        qDebug().noquote() << QStringLiteral("Terminate connection requested");
        return;
    }
    if (m_state != Connected)
        return;
    qDebug().noquote() << QStringLiteral("Collecting response data");
    const QByteArray data = m_streamSsl ? m_streamSsl->readAll() : m_streamTcp->readAll();
    m_streamAnswer.append(data.left(qMax<qsizetype>(0, kMaxAnswerBytes - m_streamAnswer.size())));
    if (m_streamAnswerWindowOpen)
        return;
    m_streamAnswerWindowOpen = true;
    m_answerTimer.stop();
    const quint64 attempt = m_attempt;
    QTimer::singleShot(kAnswerWindowMs, this, [this, attempt] {
        if (m_stopRequested || attempt != m_attempt)
            return;
        m_state = ParsingResponse;
        streamParseServerResponse();
    });
}

void Streamer::streamDisconnectedSlot()
{
    qDebug().noquote() << prefix() + ORVIX_METHOD;
    m_state = Disconnected;
}

QString Streamer::streamErrorText() const
{
    return streamSocket()->errorString();
}

void Streamer::setSocketError(const QString &method, const QString &errorText)
{
    setLastError(prefix() + method + QStringLiteral("Socket error (%1)").arg(errorText),
        kSocketErrorCode, LOG_WARNING);
}

void Streamer::streamErrorOccurredSlot(QAbstractSocket::SocketError socketError)
{
    handleStreamError(socketError, streamErrorText(), ORVIX_METHOD);
}

void Streamer::handleStreamError(
    QAbstractSocket::SocketError socketError, const QString &errorText, const QString &method)
{
    qDebug().noquote() << prefix() + QStringLiteral("Socket error: %1").arg(int(socketError));
    qDebug().noquote() << prefix() + QStringLiteral("State: %1").arg(stateToString(m_state));
    if (m_stopRequested)
        return;

    const State state = m_state;
    const bool closedEarly = socketError == QAbstractSocket::RemoteHostClosedError
        && state == Connected && !m_streamAnswerWindowOpen;

    if ((state == Connecting || state == Connected) && m_reconnectMode == ReconnectMode::Always) {
        setSocketError(method, errorText);
        qDebug().noquote() << prefix() + method
                + QStringLiteral(
                    "Trying to connect again because reconnect mode is set to always...");
        closeConnection();
        startReconnectTimer();
        return;
    }

    if (state != Streaming && !m_reconnecting && !closedEarly) {
        if (state == ParsingResponse)
            return;
        setSocketError(method, errorText);
        if (socketError == QAbstractSocket::RemoteHostClosedError)
            return;
        stopStream();
        emit connectionLostSignal(ConnectionRefused);
        return;
    }

    qWarning().noquote() << prefix() + method + QStringLiteral("Connection lost...");
    setSocketError(method, errorText);
    if (m_reconnectMode != ReconnectMode::Never) {
        qWarning().noquote() << prefix() + method + QStringLiteral("Reconnecting...");
        m_reconnecting = true;
        emit connectionLostSignal(Connecting);
        startReconnectTimer();
    } else {
        qWarning().noquote() << prefix() + method
                + QStringLiteral(
                    "Connection lost but reconnect mode is set to never. Stopping stream...");
        stopStream();
        emit connectionLostSignal(closedEarly ? ConnectionFailed : Disconnected);
    }
}

void Streamer::streamConnectionTimeoutSlot()
{
    if (m_stopRequested)
        return;
    qDebug().noquote() << prefix() + ORVIX_METHOD + QStringLiteral("Connection timeout");
    if (m_reconnectMode != ReconnectMode::Always && !m_reconnecting) {
        stopStream();
        emit connectionTimeoutSignal();
        return;
    }
    setLastError(prefix() + ORVIX_METHOD + QStringLiteral("Connection timeout"),
        kConnectionTimeoutCode, LOG_WARNING);
    if (m_reconnectMode == ReconnectMode::Always) {
        qDebug().noquote() << prefix() + ORVIX_METHOD
                + QStringLiteral(
                    "Trying to connect again because reconnect mode is set to always.");
    } else {
        qDebug().noquote() << prefix() + ORVIX_METHOD
                + QStringLiteral("Trying to reconnect because connection was lost.");
    }
    startReconnectTimer();
}

void Streamer::streamAnswerWaitSlot()
{
    // The connect time-out ends with the handshake; a server that takes the
    // login and then says nothing must not keep the station waiting for ever.
    m_answerTimer.stop();
    if (m_stopRequested || m_connectionTimeout <= 0)
        return;
    m_answerAttempt = m_attempt;
    m_answerTimer.start(m_connectionTimeout);
}

void Streamer::streamAnswerTimeoutSlot()
{
    if (m_stopRequested || m_answerAttempt != m_attempt || m_state != Connected
        || m_streamAnswerWindowOpen)
        return;
    // Judged as a server that closed before answering.
    handleStreamError(QAbstractSocket::RemoteHostClosedError,
        QStringLiteral("No answer from the server within %1 ms").arg(m_connectionTimeout),
        ORVIX_METHOD);
    streamSocket()->abort();
}

void Streamer::retryToConnect()
{
    if (m_stopRequested)
        return;
    qDebug().noquote() << prefix() + ORVIX_METHOD;
    closeConnection();
    const quint64 attempt = m_attempt;
    QTimer::singleShot(kRestartDelayMs, this, [this, attempt] {
        if (m_stopRequested || attempt != m_attempt)
            return;
        startStream();
    });
}

// Song-update connection

void Streamer::updateSongEncryptedSlot()
{
    qDebug().noquote() << prefix() + ORVIX_METHOD + QStringLiteral("Connection encrypted");
    updateSongConnectedSlot();
}

void Streamer::updateSongSSLErrorsSlot(const QList<QSslError> &errors)
{
    handleSSLErrors(*m_songSsl, errors, QStringLiteral("song update"));
}

void Streamer::updateSongReadyReadSlot()
{
    qDebug().noquote() << prefix() + ORVIX_METHOD;
    if (m_stopRequested || m_codec == Encoder::OPUS || m_codec == Encoder::FLAC)
        return;
    const QByteArray data = m_songSsl ? m_songSsl->readAll() : m_songTcp->readAll();
    m_songAnswer.append(data.left(qMax<qsizetype>(0, kMaxAnswerBytes - m_songAnswer.size())));
    if (m_songAnswerWindowOpen)
        return;
    m_songAnswerWindowOpen = true;
    const quint64 songAttempt = m_songAttempt;
    QTimer::singleShot(kAnswerWindowMs, this, [this, songAttempt] {
        if (m_stopRequested || songAttempt != m_songAttempt)
            return;
        updateSongParseServerResponse();
    });
}

void Streamer::updateSongDisconnectedSlot()
{ }

void Streamer::updateSongErrorOccurredSlot(QAbstractSocket::SocketError socketError)
{
    if (m_stopRequested || socketError == QAbstractSocket::RemoteHostClosedError)
        return;
    setSocketError(ORVIX_METHOD, songSocket()->errorString());
}

void Streamer::updateSongConnectionTimeoutSlot()
{
    if (m_stopRequested)
        return;
    qDebug().noquote() << prefix() + ORVIX_METHOD + QStringLiteral("Connection timeout");
}

// TLS

void Streamer::handleSSLErrors(
    SSLClient &client, const QList<QSslError> &errors, const QString &label)
{
    const QList<QSslCertificate> chain = client.socket()->peerCertificateChain();
    QString description;
    const bool ignore = m_sslErrorPolicy.shouldIgnore(errors, chain, m_address, description);
    const QSslCertificate first = chain.isEmpty() ? QSslCertificate() : chain.first();
    if (m_sslErrorPolicy.logOnce(m_address, first, ignore, description)) {
        if (ignore) {
            qDebug().noquote() << prefix() + ORVIX_METHOD
                    + QStringLiteral("Ignoring SSL errors of %1:%2 as configured: %3 (logged once)")
                          .arg(m_address)
                          .arg(m_port)
                          .arg(description);
        } else {
            qWarning().noquote() << prefix() + ORVIX_METHOD
                    + QStringLiteral(
                        "SSL certificate of %1:%2 rejected (%3): %4. Check Settings > Security.")
                          .arg(m_address)
                          .arg(m_port)
                          .arg(label, description);
        }
    }
    if (ignore)
        client.ignoreSslErrors();
}

// Tracing slots

void Streamer::hostFoundSlot()
{
    qDebug().noquote() << prefix() + ORVIX_METHOD;
}

void Streamer::stateChangedSlot(QAbstractSocket::SocketState socketState)
{
    qDebug().noquote() << prefix() + ORVIX_METHOD
            + QStringLiteral("State: %1").arg(int(socketState));
}

void Streamer::bytesWrittenSlot()
{ }

void Streamer::encryptedBytesWrittenSlot(qint64 bytes)
{
    qDebug().noquote() << prefix() + ORVIX_METHOD + QStringLiteral("Bytes written: %1").arg(bytes);
}

void Streamer::peerVerifyErrorSlot(const QSslError &error)
{
    qDebug().noquote() << prefix() + ORVIX_METHOD
            + QStringLiteral("Peer verify error: %1").arg(error.errorString());
}
