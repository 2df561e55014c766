#pragma once

#include "webremote/RelayEndpoint.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>

#include <functional>

class QAbstractSocket;
class QSslError;

// Reaching the relay server: the host lookup, then the addresses one after
// the other (the next when one fails or is slow), over TCP or TLS, until a
// socket is connected, which it hands over. Main thread; a member of
// WebRemoteRelayClient, which fills the hooks and owns the sockets.
class RelayDialer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kLeastNetworkWaitMs = 1000;
    static constexpr int kAddressTimeoutMs = 4000;

    struct Hooks
    {
        // Starts a lookup that ends in hostFound; returns its id.
        std::function<int(const QString &host)> lookUp;
        std::function<void(QTimer &timer, int ms, int leastMs)> startTimer;
        // Closes the channel on the last address (and the socket) before the next.
        std::function<void()> closeChannelAndSocket;
        std::function<void(const QString &error)> failed;
        // The socket is connected (TLS: encrypted) and the caller's now.
        std::function<void(QAbstractSocket *socket)> ready;
    };

    // The sockets are made children of socketOwner.
    RelayDialer(QObject *socketOwner, Hooks hooks);

    void setSslConfiguration(const QSslConfiguration &configuration);
    void dial(const RelayEndpoint &endpoint);
    void hostFound(const QHostInfo &hostInfo);
    // What came of the last address failed: the next one, or the failure.
    void nextAddressOr(const QString &error);
    // The channel on the socket is open: no other address is tried.
    void channelOpened();
    // Stops the lookup and the addresses; the socket stays.
    void stop();
    void closeSocket();
    bool isAddressTimerActive() const { return m_addressTimer.isActive(); }

private:
    void connectToNextAddress();
    void socketErrorSlot();
    void sslErrorsSlot(const QList<QSslError> &errors);
    void socketReadySlot();

    QObject *m_socketOwner = nullptr;
    Hooks m_hooks;
    RelayEndpoint m_endpoint;
    QList<QHostAddress> m_addresses;
    int m_lookupId = -1;
    QPointer<QAbstractSocket> m_socket;
    QTimer m_addressTimer;
    QSslConfiguration m_sslConfiguration;
};
