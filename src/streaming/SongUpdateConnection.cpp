/*
 * Carries one title update at a time over its own connection, plain or encrypted, and reports its
 * progress through hooks. open starts an attempt, the connected hook tells the owner that it can
 * write, and the first bytes of an answer start a timer that ends in answerReady. Stop requests
 * are checked in the read, error and timeout slots and again when the timer fires.
 */
#include "SongUpdateConnection.h"

#include "streaming/SSLClient.h"
#include "streaming/TCPClient.h"

#include <QDebug>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

// The log lines keep the names the streamer's own slots had.
SongUpdateConnection::SongUpdateConnection(bool useEncryption, Hooks hooks)
    : m_hooks(std::move(hooks))
    , m_socket(useEncryption)
{
    QTcpSocket *socket = m_socket.socket();
    connect(socket, &QTcpSocket::readyRead, this, &SongUpdateConnection::readyReadSlot);
    connect(socket, &QTcpSocket::errorOccurred, this, &SongUpdateConnection::errorOccurredSlot);
    // With encryption the connected hook waits for the finished handshake; on a plain socket the
    // TCP connection is enough. The sslErrors hook runs inside the socket's signal, which is where
    // Qt needs ignoreSslErrors to be called if the errors are to be passed over.
    if (SSLClient *ssl = m_socket.ssl()) {
        connect(ssl, &SSLClient::connectionTimeoutSignal, this,
            &SongUpdateConnection::connectionTimeoutSlot);
        connect(ssl->socket(), &QSslSocket::encrypted, this, &SongUpdateConnection::encryptedSlot);
        connect(ssl->socket(), &QSslSocket::sslErrors, this,
            [this, ssl](const QList<QSslError> &errors) { m_hooks.sslErrors(*ssl, errors); });
    } else {
        connect(m_socket.tcp(), &TCPClient::connectionTimeoutSignal, this,
            &SongUpdateConnection::connectionTimeoutSlot);
        connect(socket, &QTcpSocket::connected, this, [this] { m_hooks.connected(); });
    }
}

SongUpdateConnection::~SongUpdateConnection()
{
    // The client goes after us; none of its last signals may reach us.
    m_socket.socket()->disconnect(this);
}

void SongUpdateConnection::open(const QString &host, uint16_t port, int timeoutMs,
    QAbstractSocket::NetworkLayerProtocol protocol)
{
    // Makes a timer still running for the previous title stale. If that title's answer began at 0
    // ms and this call comes at 300 ms, the timer fires at 500 ms, finds another attempt number
    // and does nothing.
    ++m_attempt;
    m_socket.connectTo(host, port, timeoutMs, protocol);
    m_answerWindowOpen = false;
    m_answer.clear();
}

void SongUpdateConnection::addCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_socket.addCaCertificates(certificates);
}

void SongUpdateConnection::encryptedSlot()
{
    qDebug().noquote() << m_hooks.prefix()
            + QStringLiteral("Streamer::updateSongEncryptedSlot: Connection encrypted");
    m_hooks.connected();
}

void SongUpdateConnection::readyReadSlot()
{
    qDebug().noquote() << m_hooks.prefix() + QStringLiteral("Streamer::updateSongReadyReadSlot: ");
    if (m_hooks.stopRequested() || !m_hooks.readsAnswers())
        return;
    const QByteArray data = m_socket.readAll();
    // The socket is always drained, but only what fits under the limit is kept; the rest is
    // dropped.
    m_answer.append(
        data.left(qMax<qsizetype>(0, StreamerSocket::kMaxAnswerBytes - m_answer.size())));
    if (m_answerWindowOpen)
        return;
    // Stays set until the next open, so later bytes only add to the answer and answerReady runs at
    // most once per attempt.
    m_answerWindowOpen = true;
    const quint64 attempt = m_attempt;
    QTimer::singleShot(kAnswerWindowMs, this, [this, attempt] {
        if (m_hooks.stopRequested() || attempt != m_attempt)
            return;
        m_hooks.answerReady();
    });
}

void SongUpdateConnection::errorOccurredSlot(QAbstractSocket::SocketError socketError)
{
    // A server closing the connection is a normal end here; a running answer timer still delivers
    // what was collected.
    if (m_hooks.stopRequested() || socketError == QAbstractSocket::RemoteHostClosedError)
        return;
    m_hooks.socketError(QStringLiteral("Streamer::updateSongErrorOccurredSlot: "),
        m_socket.socket()->errorString());
}

void SongUpdateConnection::connectionTimeoutSlot()
{
    if (m_hooks.stopRequested())
        return;
    qDebug().noquote() << m_hooks.prefix()
            + QStringLiteral("Streamer::updateSongConnectionTimeoutSlot: Connection timeout");
}
