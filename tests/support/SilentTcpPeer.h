#pragma once

#include <QProcess>
#include <QString>

// A TCP peer on a free loopback port that never says a word (python3): for
// time-out tests of clients that connect and then wait for a greeting, a TLS
// handshake or an answer. host is "127.0.0.1" or "::1". Test thread; the peer
// ends with stop(), the destructor or the test process.
//   AcceptAndHold: accepts, reads and drops what arrives, never writes, and
//                  keeps each connection open until the client closes it.
//   NeverAccept:   its accept queue is full from the start, so a connection
//                  attempt hangs in the TCP handshake until the client gives up.
//
//   SilentTcpPeer peer;
//   QVERIFY(peer.start(SilentTcpPeer::NeverAccept));
//   client.connect(peer.host(), peer.port(), 200, QAbstractSocket::AnyIPProtocol);
class SilentTcpPeer
{
public:
    enum Mode { AcceptAndHold, NeverAccept };

    SilentTcpPeer() = default;
    ~SilentTcpPeer();
    SilentTcpPeer(const SilentTcpPeer &) = delete;
    SilentTcpPeer &operator=(const SilentTcpPeer &) = delete;

    bool start(Mode mode, const QString &host = QStringLiteral("127.0.0.1"));
    void stop();

    quint16 port() const { return m_port; }
    QString host() const { return m_host; }

private:
    QProcess m_process;
    QString m_host;
    quint16 m_port = 0;
};
