#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// nginx with the RTMP module on a free loopback port, from a generated
// configuration in a temporary folder: one application "live" (live on,
// record all into the folder) whose on_publish asks a python3 http.server
// handler, which answers 200 for the keys of goodKey() and 403 for any other
// name and notes every name it was asked about. Optionally a TLS front (socat
// openssl-listen with a given certificate) forwarding to it, for rtmps://.
// For publishing tests. Test thread; stop() or the destructor ends every
// process it started (they also end with the test process).
//
//   RtmpServer server;
//   QVERIFY(server.start());
//   streamer.setRtmpUrl(server.url());
//   streamer.setStreamKey(server.goodKey(QStringLiteral("mytest")));
class RtmpServer
{
public:
    RtmpServer() = default;
    ~RtmpServer();
    RtmpServer(const RtmpServer &) = delete;
    RtmpServer &operator=(const RtmpServer &) = delete;

    bool start();
    void stop();

    // nginx alone, on the same port: a server that goes away and comes back.
    void stopNginx();
    bool startNginx();
    bool isNginxRunning() const;

    // socat openssl-listen on a free loopback port, forwarding to nginx.
    bool startTlsFront(const QString &certPath, const QString &keyPath);
    void stopTlsFront();

    quint16 port() const { return m_port; }
    quint16 tlsPort() const { return m_tlsPort; }
    // An accepted key; one tag per test keeps the recordings apart (nginx
    // names them after the key and the second).
    QString goodKey(const QString &tag = QStringLiteral("main")) const
    {
        return goodKeyPrefix() + tag;
    }
    static QString goodKeyPrefix() { return QStringLiteral("orvix-live-5d1e-"); }
    // rtmp://127.0.0.1:PORT/live and rtmps://127.0.0.1:TLSPORT/live
    QString url() const;
    QString tlsUrl() const;

    // Names that on_publish was asked about, in order.
    QStringList publishNames() const;
    // The .flv recordings of a stream key, oldest first.
    QStringList recordings(const QString &key) const;
    // Waits until count recordings of key exist and none has grown for
    // quietMs (nginx has finished writing them).
    bool waitForRecordings(
        const QString &key, int count, int timeoutMs = 10000, int quietMs = 400) const;
    QString recordDir() const;
    QString errorLog() const;

private:
    bool startAuthHandler();
    bool writeConfig();

    QTemporaryDir m_dir;
    QProcess m_nginx;
    QProcess m_auth;
    QProcess m_tls;
    quint16 m_port = 0;
    quint16 m_authPort = 0;
    quint16 m_tlsPort = 0;
};
