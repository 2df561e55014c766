#include "SSLClient.h"

#include <QDebug>
#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>

namespace {
// Written by setCaCertFile only; kept as the configuration it installed.
QSslConfiguration &sharedConfiguration()
{
    static QSslConfiguration configuration;
    return configuration;
}
} // namespace

SSLClient::SSLClient(QObject *parent)
    : QObject(parent)
    , m_socket(new QSslSocket(this))
{
    m_socket->setProtocol(QSsl::SecureProtocols);
    QObject::connect(
        m_socket, &QSslSocket::connected, this, &SSLClient::captureNetworkProtocolSlot);
}

SSLClient::~SSLClient() = default;

SSLClient::ErrorCode SSLClient::connect(const QString &host, uint16_t port, int timeoutMs,
    QAbstractSocket::NetworkLayerProtocol protocol)
{
    qInfo().noquote() << QStringLiteral("Connecting to %1:%2").arg(host).arg(port);
    if (m_socket->state() != QAbstractSocket::UnconnectedState) {
        qWarning().noquote() << QStringLiteral(
            "Socket was not idle (state: %1) before connecting. Resetting it first.")
                                    .arg(int(m_socket->state()));
        m_socket->abort();
    }
    m_networkProtocol = QAbstractSocket::AnyIPProtocol;
    m_socket->connectToHostEncrypted(host, port, QIODevice::ReadWrite, protocol);

    m_connectTimer.disconnect();
    if (timeoutMs > 0) {
        m_connectTimer.setSingleShot(true);
        m_connectTimer.start(timeoutMs);
        QObject::connect(&m_connectTimer, &QTimer::timeout, this, &SSLClient::connectTimeoutSlot);
    }
    return NoError;
}

void SSLClient::connectTimeoutSlot()
{
    // The time-out covers lookup, TCP and TLS handshake: only an encrypted
    // connection is left alone.
    if (m_socket->state() != QAbstractSocket::ConnectingState && m_socket->isEncrypted())
        return;
    m_socket->abort();
    emit connectionTimeoutSignal();
}

SSLClient::ErrorCode SSLClient::write(const QByteArray &data)
{
    m_socket->write(data);
    return NoError;
}

SSLClient::ErrorCode SSLClient::disconnect()
{
    m_socket->disconnectFromHost();
    m_connectTimer.stop();
    return NoError;
}

QByteArray SSLClient::readAll()
{
    return m_socket->readAll();
}

QSslSocket *SSLClient::socket() const
{
    return m_socket;
}

QAbstractSocket::NetworkLayerProtocol SSLClient::networkProtocol() const
{
    return QAbstractSocket::NetworkLayerProtocol(m_networkProtocol);
}

void SSLClient::captureNetworkProtocolSlot()
{
    m_networkProtocol = m_socket->peerAddress().protocol();
}

void SSLClient::ignoreSslErrors()
{
    m_socket->ignoreSslErrors();
}

void SSLClient::addCaCertificates(const QList<QSslCertificate> &certificates)
{
    // Setting any CA list, even the default's own, ends the toolkit's
    // on-demand use of the system store: with nothing to add to a socket that
    // still has the default trust, leave it be.
    if (certificates.isEmpty() && !m_caListSet)
        return;
    QSslConfiguration configuration = m_socket->sslConfiguration();
    configuration.setCaCertificates(defaultCaCertificates() + certificates);
    m_socket->setSslConfiguration(configuration);
    m_caListSet = true;
}

QList<QSslCertificate> SSLClient::defaultCaCertificates()
{
    const QList<QSslCertificate> configured
        = QSslConfiguration::defaultConfiguration().caCertificates();
    if (!configured.isEmpty())
        return configured;
    // Reading the system store takes a noticeable part of a second; it does
    // not change while the program runs.
    static const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    return system;
}

SSLClient::ErrorCode SSLClient::setCaCertFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Failed to open certificate file";
        return CannotOpenFile;
    }
    const QByteArray data = file.readAll();
    file.close();
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(data, QSsl::Pem);

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(certificates);
    sharedConfiguration() = configuration;
    QSslConfiguration::setDefaultConfiguration(configuration);
    return NoError;
}

SSLClient::ErrorCode SSLClient::connectAndWrite(
    const QString &host, uint16_t port, const QByteArray &data)
{
    QObject::connect(
        m_socket, &QSslSocket::encrypted, this, &SSLClient::encryptedSlot, Qt::UniqueConnection);
    QObject::connect(m_socket, &QSslSocket::encryptedBytesWritten, this,
        &SSLClient::encryptedBytesWrittenSlot, Qt::UniqueConnection);
    m_socket->connectToHostEncrypted(
        host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    m_pendingData = data;
    m_pendingSent = false;
    return NoError;
}

void SSLClient::encryptedSlot()
{
    m_socket->write(m_pendingData);
    m_pendingSent = true;
    qDebug() << "encryptedSlot";
}

void SSLClient::encryptedBytesWrittenSlot()
{
    // The handshake's own records count as encrypted bytes written too;
    // closing on those would end the connection before the data went out.
    if (!m_pendingSent)
        return;
    m_socket->disconnectFromHost();
    qDebug() << "encryptedBytesWrittenSlot";
    // One send only: a later connection of this client must not resend or close early.
    QObject::disconnect(m_socket, &QSslSocket::encrypted, this, &SSLClient::encryptedSlot);
    QObject::disconnect(
        m_socket, &QSslSocket::encryptedBytesWritten, this, &SSLClient::encryptedBytesWrittenSlot);
    m_pendingData.clear();
}
