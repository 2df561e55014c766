#pragma once

#include <QProcess>
#include <QString>

// Serves a folder over http on a free loopback port with python3's http.server,
// for tests that fetch files, playlists or streams. Test thread; stopped by the
// destructor at the latest.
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

private:
    QProcess m_process;
    quint16 m_port = 0;
};
