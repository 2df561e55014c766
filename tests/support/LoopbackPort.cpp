/*
 * Finds an unused loopback port by letting the system choose one, and waits for a peer by making
 * real connections to it.
 */
#include "LoopbackPort.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace LoopbackPort {

quint16 freeTcpPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    // Read before close(), since a server that no longer listens reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

bool waitUntilListening(quint16 port, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            socket.disconnectFromHost();
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace LoopbackPort
