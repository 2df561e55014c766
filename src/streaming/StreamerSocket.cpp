/*
 * Puts one interface over a plain and a TLS client. The constructor creates exactly one of them
 * and nothing swaps them later, so each call tests m_ssl and forwards to the client that exists.
 */
#include "StreamerSocket.h"

#include "streaming/SSLClient.h"
#include "streaming/TCPClient.h"

#include <QSslSocket>
#include <QTcpSocket>

StreamerSocket::StreamerSocket(bool useEncryption)
{
    if (useEncryption)
        m_ssl = std::make_unique<SSLClient>();
    else
        m_tcp = std::make_unique<TCPClient>();
    // The toolkit buffers whatever a peer sends without limit; a server that
    // talks while we are not reading must not fill our memory.
    socket()->setReadBufferSize(kMaxAnswerBytes);
}

// Defined here because the header only forward-declares the two clients, and their unique_ptr
// members need complete types to delete them.
StreamerSocket::~StreamerSocket() = default;

QTcpSocket *StreamerSocket::socket() const
{
    return m_ssl ? static_cast<QTcpSocket *>(m_ssl->socket()) : m_tcp->socket();
}

void StreamerSocket::connectTo(const QString &host, uint16_t port, int timeoutMs,
    QAbstractSocket::NetworkLayerProtocol protocol)
{
    if (m_ssl)
        m_ssl->connect(host, port, timeoutMs, protocol);
    else
        m_tcp->connect(host, port, timeoutMs, protocol);
}

void StreamerSocket::write(const QByteArray &data)
{
    if (m_ssl)
        m_ssl->write(data);
    else
        m_tcp->write(data);
}

QByteArray StreamerSocket::readAll()
{
    return m_ssl ? m_ssl->readAll() : m_tcp->readAll();
}

void StreamerSocket::disconnect()
{
    if (m_ssl)
        m_ssl->disconnect();
    else
        m_tcp->disconnect();
}

QAbstractSocket::NetworkLayerProtocol StreamerSocket::networkProtocol() const
{
    return m_ssl ? m_ssl->networkProtocol() : m_tcp->networkProtocol();
}

// With TLS, data waits in two places: as plain bytes not yet encrypted and as encrypted bytes not
// yet sent. With 1000 and 500 of them the result is 1500.
qint64 StreamerSocket::pendingOutput() const
{
    qint64 pending = socket()->bytesToWrite();
    if (m_ssl)
        pending += m_ssl->socket()->encryptedBytesToWrite();
    return pending;
}

// Without TLS the certificates are dropped, not kept for later.
void StreamerSocket::addCaCertificates(const QList<QSslCertificate> &certificates)
{
    if (m_ssl)
        m_ssl->addCaCertificates(certificates);
}
