#pragma once

#include <QProcess>
#include <QString>

// Serves a folder over http on a free loopback port (a small python3 server),
// for tests that fetch files, playlists or streams, including peers that
// misbehave on purpose:
// - byte ranges are served (206 with Content-Range), so FFmpeg can seek;
// - "?no_ranges=1" on a URL answers like a live stream: no ranges, no length;
// - "?stall_at=N&stall_ms=M" pauses the body once for M ms at byte offset N;
// - setSeekStall(ms) holds every later range request that starts past byte 0
//   for ms before it is answered (0 ends that).
// Test thread; stopped by the destructor at the latest.
class HttpFileServer
{
public:
    HttpFileServer() = default;
    ~HttpFileServer();
    HttpFileServer(const HttpFileServer &) = delete;
    HttpFileServer &operator=(const HttpFileServer &) = delete;

    bool start(const QString &rootDir);
    void stop();

    quint16 port() const { return m_port; }
    // "http://127.0.0.1:PORT/" + relativePath
    QString url(const QString &relativePath) const;

    bool setSeekStall(int ms);

private:
    QProcess m_process;
    QString m_root;
    quint16 m_port = 0;
};
