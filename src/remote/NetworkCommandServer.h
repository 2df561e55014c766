#pragma once

#include "CommandRouter.h"
#include "foundation/LastError.h"

#include <QObject>
#include <QPointer>

class QUdpSocket;

// The UDP text command server: one datagram per command ("CMD" or
// "CMD:PARAM"), one reply datagram to its sender. Binds the configured port
// or, when that is busy, one of the 99 after it. GUI thread; owned by the
// main window.
class NetworkCommandServer : public QObject, public LastError
{
    Q_OBJECT

public:
    // Longest datagram taken; longer ones are answered with an error.
    static constexpr int kMaxDatagramSize = 4096;

    explicit NetworkCommandServer(QObject *parent = nullptr);
    ~NetworkCommandServer() override;

    void setCommandRouter(CommandRouter *router) { m_router = router; }
    // allowFrom "Local only" binds loopback, "Network" every address.
    bool start(int port, const QString &allowFrom);
    void stop();
    quint16 boundPort() const { return m_boundPort; }

private:
    void readPending();

    QUdpSocket *m_socket = nullptr;
    QPointer<CommandRouter> m_router;
    quint16 m_boundPort = 0;
};
