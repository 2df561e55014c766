#pragma once

#include "PythonPeer.h"

#include <QByteArray>
#include <QJsonObject>

// A raw asyncio TCP peer in Python on a free loopback port, for what a correct
// WebSocket server never sends: it writes whatever bytes the test gives it
// (whole, in pieces, or as a burst of a repeated chunk) and reports what the
// client wrote: the upgrade request once (with the accept value RFC 6455
// expects for its key, computed in Python) and then every client frame,
// unmasked, with its length form and masking key. It can stop reading its
// socket. Serves one connection at a time. Test thread; stopped by stop(),
// the destructor or the test process.
//
// Events: "listening", "connected", "request" {head, key, accept}, "frame"
// {fin, rsv, opcode, masked, mask, lenForm (7, 16 or 64), length, payload
// (hex)}, "eof".
class RawTcpPeer : public PythonPeer
{
public:
    bool start();

    void sendBytes(const QByteArray &bytes, int pieces = 1, int delayMs = 0);
    void sendBurst(const QByteArray &chunk, int count);
    void pauseReading();
    void resumeReading();
    void closeConnection();

    // Waits for the request and answers 101 with the right accept value and
    // then the tail bytes, in one write.
    QJsonObject acceptUpgrade(const QByteArray &tail = QByteArray());
    // One frame as a server writes it (unmasked unless a mask is given).
    static QByteArray frame(int opcode, const QByteArray &payload, bool fin = true,
        const QByteArray &mask = QByteArray(), int rsv = 0);
    static QByteArray closePayload(quint16 code, const QByteArray &reason);
};
