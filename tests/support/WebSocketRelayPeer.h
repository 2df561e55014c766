#pragma once

#include "PythonPeer.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

// A python3-websockets server on a free loopback port, plain or TLS, playing
// the relay side of a web remote connection (and the remote once the channel
// became a session). The library itself checks what we send: it refuses
// unmasked client frames (1002) and invalid close frames. The test drives it:
// texts whole or fragmented, pings with a payload (the pong is checked against
// it), closes with a code and reason, stopping reading its socket. Test
// thread; stopped by stop(), the destructor or the test process.
//
// Events: "listening", "open" {path, userAgent, key}, "recv" {text} or
// "recvBinary" {hex}, "pong" {hex} once our pong matched, "pongTimeout",
// "closed" {code, reason, reasonBytes, reasonValid}.
class WebSocketRelayPeer : public PythonPeer
{
public:
    // Without a certificate the server speaks plain WebSocket.
    bool start(const QString &certPath = QString(), const QString &keyPath = QString());

    void sendText(const QString &text);
    void sendFragments(const QStringList &parts);
    void ping(const QByteArray &payload);
    void close(int code, const QString &reason);
    void pauseReading();
    void resumeReading();
};
