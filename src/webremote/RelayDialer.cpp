#include "RelayDialer.h"

#include <QCoreApplication>
#include <QSslError>
#include <QSslSocket>
#include <QTcpSocket>

namespace {

// The texts are the relay client's, which shows them.
QString noAnswerText()
{
    return QCoreApplication::translate("WebRemoteRelayClient", "The server did not answer");
}

} // namespace

RelayDialer::RelayDialer(QObject *socketOwner, Hooks hooks)
    : m_socketOwner(socketOwner)
    , m_hooks(std::move(hooks))
    , m_sslConfiguration(QSslConfiguration::defaultConfiguration())
{
    m_addressTimer.setSingleShot(true);
    connect(&m_addressTimer, &QTimer::timeout, this, [this] {
        m_addressTimer.stop();
        if (m_addresses.isEmpty())
            m_hooks.failed(noAnswerText());
        else
            connectToNextAddress();
    });
}

void RelayDialer::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
}

void RelayDialer::dial(const RelayEndpoint &endpoint)
{
    m_endpoint = endpoint;
    QHostAddress literal;
    if (literal.setAddress(m_endpoint.host)) {
        m_addresses = { literal };
        connectToNextAddress();
    } else {
        m_lookupId = m_hooks.lookUp(m_endpoint.host);
    }
}

void RelayDialer::hostFound(const QHostInfo &hostInfo)
{
    if (hostInfo.lookupId() != m_lookupId || m_lookupId == -1)
        return;
    m_lookupId = -1;
    if (hostInfo.error() != QHostInfo::NoError || hostInfo.addresses().isEmpty()) {
        m_hooks.failed(
            QCoreApplication::translate("WebRemoteRelayClient", "The server %1 was not found")
                .arg(m_endpoint.host));
        return;
    }
    m_addresses = hostInfo.addresses();
    connectToNextAddress();
}

void RelayDialer::nextAddressOr(const QString &error)
{
    m_addressTimer.stop();
    if (!m_addresses.isEmpty())
        connectToNextAddress();
    else
        m_hooks.failed(error);
}

void RelayDialer::channelOpened()
{
    m_addressTimer.stop();
    m_addresses.clear();
}

void RelayDialer::stop()
{
    m_addressTimer.stop();
    m_addresses.clear();
    if (m_lookupId != -1) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }
}

void RelayDialer::closeSocket()
{
    if (QAbstractSocket *socket = m_socket) {
        m_socket.clear();
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
}

void RelayDialer::connectToNextAddress()
{
    m_hooks.closeChannelAndSocket();
    if (m_addresses.isEmpty()) {
        m_hooks.failed(noAnswerText());
        return;
    }
    const QHostAddress address = m_addresses.takeFirst();
    if (!m_addresses.isEmpty())
        m_hooks.startTimer(m_addressTimer, kAddressTimeoutMs, kLeastNetworkWaitMs);
    if (m_endpoint.secure) {
        auto *socket = new QSslSocket(m_socketOwner);
        m_socket = socket;
        socket->setSslConfiguration(m_sslConfiguration);
        connect(socket, &QSslSocket::encrypted, this, &RelayDialer::socketReadySlot);
        connect(socket, &QSslSocket::sslErrors, this, &RelayDialer::sslErrorsSlot);
        connect(socket, &QAbstractSocket::errorOccurred, this, &RelayDialer::socketErrorSlot);
        socket->connectToHostEncrypted(address.toString(), m_endpoint.port, m_endpoint.host,
            QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    } else {
        auto *socket = new QTcpSocket(m_socketOwner);
        m_socket = socket;
        connect(socket, &QTcpSocket::connected, this, &RelayDialer::socketReadySlot);
        connect(socket, &QAbstractSocket::errorOccurred, this, &RelayDialer::socketErrorSlot);
        socket->connectToHost(address, m_endpoint.port, QIODevice::ReadWrite);
    }
}

void RelayDialer::socketErrorSlot()
{
    if (!m_socket)
        return;
    nextAddressOr(m_socket->errorString());
}

void RelayDialer::sslErrorsSlot(const QList<QSslError> &errors)
{
    // Never ignored, and a certificate problem is no reason to try another address.
    m_hooks.failed(errors.isEmpty() ? QCoreApplication::translate(
                       "WebRemoteRelayClient", "The certificate of the server is not valid")
                                    : errors.first().errorString());
}

void RelayDialer::socketReadySlot()
{
    QAbstractSocket *socket = m_socket;
    if (!socket)
        return;
    m_socket.clear();
    socket->disconnect(this);
    m_hooks.ready(socket);
}
