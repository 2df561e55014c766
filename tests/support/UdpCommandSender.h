#pragma once

#include "PythonPeer.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// A Python UDP sender for the command protocol: raw datagrams from sockets of
// their own (so every reply is counted against the request it answers by the
// source port), a run of random datagrams answered one by one, and ports held
// bound for a port search. Test thread; stopped by stop(), the destructor or
// the test process.
class UdpCommandSender : public PythonPeer
{
public:
    bool start();

    // Sends each datagram from its own socket, gapMs apart, then collects the
    // replies until each request has one and 150 ms more have passed, or
    // waitMs. Per request, every reply it got, in order of arrival; an empty
    // list when the peer did not answer in time.
    QList<QStringList> exchange(const QString &host, quint16 port,
        const QList<QByteArray> &datagrams, int gapMs = 0, int waitMs = 3000);
    // count random datagrams (seeded), each waited for up to 2 s; the number
    // of replies, -1 when the peer did not finish.
    int randomRun(const QString &host, quint16 port, int count, int seed, int *missing, int *extra);
    // Binds count UDP ports on the host from first on (those that can be bound)
    // and keeps them until release(); the ports bound.
    QList<int> hold(const QString &host, int first, int count);
    void release();
};
