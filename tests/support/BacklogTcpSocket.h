#pragma once

#include <QTcpSocket>

// A TCP socket that reports a chosen number of bytes waiting to be written on
// top of its real ones, so tests can put a web remote exactly at a backlog
// limit. Writes still go to the peer. Test thread; owned like any socket
// (usually by the channel it is given to).
class BacklogTcpSocket : public QTcpSocket
{
public:
    using QTcpSocket::QTcpSocket;

    void setExtraBacklog(qint64 bytes) { m_extra = bytes; }
    qint64 bytesToWrite() const override { return QTcpSocket::bytesToWrite() + m_extra; }

private:
    qint64 m_extra = 0;
};
