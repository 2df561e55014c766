#pragma once

#include "PythonPeer.h"

#include <QJsonArray>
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
// As the relay stand-in (startRelay) it binds a chosen address and port (so a
// test can kill it and start it again on the same port), greets every
// connection with "relay_hello" and answers by rules: a message of a type gets
// the rule's texts, a QR login result made with python3-qrcode, a close, or a
// socket that stops being read.
//
// Events: "listening", "open" {path, userAgent, key, host}, "recv" {text} or
// "recvBinary" {hex}, "pong" {hex} once our pong matched, "pongTimeout",
// "closed" {code, reason, reasonBytes, reasonValid}.
class WebSocketRelayPeer : public PythonPeer
{
public:
    // Without a certificate the server speaks plain WebSocket.
    bool start(const QString &certPath = QString(), const QString &keyPath = QString());

    struct RelayOptions
    {
        QString certPath; // empty: plain ws
        QString keyPath;
        QString host = QStringLiteral("127.0.0.1");
        quint16 port = 0;
        bool greet = true;
    };
    bool startRelay(const RelayOptions &options);

    // Replaces the rule for messages of that type. Entries: {"text": T},
    // {"qr": address, "expiresInMs": N}, {"close": code, "reason": R}, {"pause": true}.
    void onMessage(const QString &type, const QJsonArray &entries);
    // Shorthand: answer each message of that type with these texts.
    void answer(const QString &type, const QStringList &texts);
    void sendBytes(const QByteArray &data);
    void sendQr(const QString &address, int expiresInMs);

    void sendText(const QString &text);
    void sendFragments(const QStringList &parts);
    void ping(const QByteArray &payload);
    void close(int code, const QString &reason);
    void pauseReading();
    void resumeReading();
};
