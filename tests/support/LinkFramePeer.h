#pragma once

#include "PythonPeer.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

// A Python peer that speaks the link's frames at the far side of the SRT
// tools: it reads datagrams on its own UDP port (what srt-live-transmit
// captured), sends byte streams as datagrams to a port (for srt-live-transmit
// to deliver), listens on a TCP port for srt-tunnel to call and connects to
// srt-tunnel's TCP side. Whatever arrives is cut into frames in Python and
// reported; on TCP it can answer hellos with "ok" and pings with pongs.
// Test thread; stopped by stop(), the destructor or the test process.
//
// Events: "listening" {port: UDP}, "tcp" {port}, "connected" {conn},
// "frame" {via: "udp"/"tcp", conn, type, length, raw (hex of the whole frame),
// payload (text)}, "eof" {conn}, "sent" {}.
class LinkFramePeer : public PythonPeer
{
public:
    bool start();
    quint16 tcpPort() const { return m_tcpPort; }

    // Datagrams of at most chunk bytes, delayMs apart, to 127.0.0.1:port.
    void sendUdp(quint16 port, const QByteArray &bytes, int chunk = 1316, int delayMs = 1);
    // A connection to 127.0.0.1:port; its id, or -1.
    int connectTcp(quint16 port);
    void sendTcp(int conn, const QByteArray &bytes);
    void closeTcp(int conn);
    // Answers on TCP connections it accepted: hello -> {"status":"ok"},
    // ping -> pong with the same ts; with stall, it reads nothing more after
    // answering a hello (the connection stays open).
    void setAutoReply(bool helloOk, bool pong, bool stall = false);

    // The frames reported so far of a type (0: all), taken.
    QList<QJsonObject> takeFrames(int type = 0);
    // Waits for the next frame of that type; an empty object on time-out.
    QJsonObject waitForFrame(int type, int timeoutMs = 5000);

private:
    QList<QJsonObject> m_frames;
    quint16 m_tcpPort = 0;
};
