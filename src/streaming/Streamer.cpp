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

Streamer::Streamer(int serverType, bool useEncryption, QObject *parent)
    : QObject(parent)
    , StreamerOptions(serverType, useEncryption)
    , m_songUpdate(useEncryption,
          { [this] { return prefix(); }, [this] { return m_stopRequested; },
              [this] { return m_codec != Encoder::OPUS && m_codec != Encoder::FLAC; },
              [this] { updateSongConnectedSlot(); }, [this] { updateSongParseServerResponse(); },
              [this](SSLClient &client, const QList<QSslError> &errors) {
                  handleSSLErrors(client, errors, QStringLiteral("song update"));
              },
              [this](const QString &method, const QString &errorText) {
                  setSocketError(method, errorText);
              } })
    , m_listenerPoll({ [this] { return m_updateListenerCountInterval; },
          [this] { return m_state == Streaming; }, [this] { requestListenerStatistics(); } })
    , m_stream(useEncryption)
{
    wireStreamConnection();

    m_webManager.setUserAgent(QStringLiteral("ORVIX 1.5.0 (Mozilla Compatible)"));
    m_reconnectTimer.setSingleShot(true);
    m_answerTimer.setSingleShot(true);
    connect(&m_answerTimer, &QTimer::timeout, this, &Streamer::streamAnswerTimeoutSlot);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &Streamer::retryToConnect);
    connect(&m_webManager, &WebManager::dataAvailable, this, &Streamer::listenerDataAvailableSlot);
}

Streamer::~Streamer()
{
    // The clients go before the rest; none of their last signals may reach us.
    m_stream.socket()->disconnect(this);
}

void Streamer::wireStreamConnection()
{
    QTcpSocket *socket = streamSocket();
    connect(socket, &QTcpSocket::readyRead, this, &Streamer::streamReadyReadSlot);
    connect(socket, &QTcpSocket::disconnected, this, &Streamer::streamDisconnectedSlot);
    connect(socket, &QTcpSocket::errorOccurred, this, &Streamer::streamErrorOccurredSlot);
    if (m_useEncryption) {
        auto *ssl = m_stream.ssl()->socket();
        connect(m_stream.ssl(), &SSLClient::connectionTimeoutSignal, this,
            &Streamer::streamConnectionTimeoutSlot);
        connect(ssl, &QSslSocket::encrypted, this, &Streamer::streamAnswerWaitSlot);
        connect(ssl, &QSslSocket::encrypted, this, &Streamer::streamEncryptedSlot);
        connect(ssl, &QSslSocket::sslErrors, this, &Streamer::streamSSLErrorsSlot);
    } else {
        connect(m_stream.tcp(), &TCPClient::connectionTimeoutSignal, this,
            &Streamer::streamConnectionTimeoutSlot);
        connect(socket, &QTcpSocket::connected, this, &Streamer::streamAnswerWaitSlot);
        connect(socket, &QTcpSocket::connected, this, &Streamer::streamConnectedSlot);
    }
}

// Setters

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
    m_stream.addCaCertificates(certificates);
    m_songUpdate.addCaCertificates(certificates);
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
    m_listenerPoll.intervalChanged();
    return NoError;
}

// Getters

QTcpSocket *Streamer::streamSocket() const
{
    return m_stream.socket();
}

QTcpSocket *Streamer::songSocket() const
{
    return m_songUpdate.socket();
}

Streamer::State Streamer::getState() const
{
    return m_state;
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
    m_listenerPoll.startWhenEnabled();
}

void Streamer::writeToStreamConnection(const QByteArray &data)
{
    m_stream.write(data);
}

void Streamer::writeToSongConnection(const QByteArray &data)
{
    m_songUpdate.write(data);
}

void Streamer::reportRefusedLogin(
    const QString &message, const QString &statusCode, const QString &serverResponse)
{
    // The signal carries the reason; the stored code must not read as success.
    setLastError(message, kRefusedLoginCode + int(m_failedReason), LOG_CRITICAL);
    emit serverResponseErrorSignal(m_failedReason, statusCode, serverResponse);
}

QByteArray Streamer::buildIcyMetadataBlock(const QString &title)
{
    return m_icyMetadata.buildBlock(title);
}

QByteArray Streamer::insertIcyMetadata(const QByteArray &data)
{
    return m_icyMetadata.insert(data);
}

QByteArray Streamer::icyStreamTitleText(const QString &title)
{
    return IcyMetadataInserter::streamTitleText(title);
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
    m_listenerPoll.newConnection();
    m_icyMetadata.reset();
    m_icyMetaintAnnounced = false;
    // SHOUTcast v1 takes its sources one port above the listeners (16-bit wrap).
    const uint16_t port
        = m_serverType == int(ServerType::Shoutcast) ? uint16_t(m_port + 1) : m_port;
    m_stream.connectTo(m_address, port, m_connectionTimeout, QAbstractSocket::AnyIPProtocol);
    return NoError;
}

Streamer::Error Streamer::stopStream()
{
    m_stopRequested = true;
    m_reconnecting = false;
    ++m_attempt;
    m_listenerPoll.stop();
    m_reconnectTimer.stop();
    m_answerTimer.stop();
    closeConnection();
    m_state = Disconnected;
    return NoError;
}

void Streamer::closeConnection()
{
    m_stream.disconnect();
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
    const QByteArray bytes = m_icyMetaintAnnounced ? m_icyMetadata.insert(data) : data;
    const qint64 pending = m_stream.pendingOutput();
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
        m_icyMetadata.buildBlock(songTitle);
        return NoError;
    }
    m_songUpdate.open(m_address, m_port, m_connectionTimeout, m_stream.networkProtocol());
    return NoError;
}

// Listener polling

Streamer::Error Streamer::startListenerCountUpdates()
{
    if (m_state != Streaming)
        return NotStreaming;
    m_listenerPoll.start();
    return NoError;
}

Streamer::Error Streamer::stopListenerCountUpdates()
{
    m_listenerPoll.stop();
    return NoError;
}

// Stream connection

void Streamer::streamEncryptedSlot()
{
    qDebug().noquote() << prefix() + ORVIX_METHOD + QStringLiteral("Connection encrypted");
    streamConnectedSlot();
}

void Streamer::streamSSLErrorsSlot(const QList<QSslError> &errors)
{
    handleSSLErrors(*m_stream.ssl(), errors, QStringLiteral("stream"));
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
    const QByteArray data = m_stream.readAll();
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
