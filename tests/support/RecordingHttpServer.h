#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// An HTTP/1.1 peer on a free loopback port (python3's http.server, threaded,
// keep-alive) that records every request (method, target, headers in the
// order received, body) before it answers, so a test can check exactly what
// went on the wire. Plain HTTP, or HTTPS with setTls(). host is "127.0.0.1"
// or "::1". Test thread; the server ends with stop(), the destructor or the
// test process.
//
// Answers, by path (any method; "/delay/MS/..." may prefix each of them):
//   /                  200 "OK"
//   /status/NNN[/...]  status NNN, body "status NNN" (what follows is ignored)
//   /redirect/REST     302 to "/REST" (query kept)
//   /echo              200, the request body and its Content-Type
//   /stall             200 headers announcing 1 MiB, then no byte until the
//                      client goes away (at most 60 s)
//   /delay/MS/REST     waits MS milliseconds (at most 10000), then answers REST
//   /NAME              the file NAME of rootDir() (put it there first), else 404
// Bodies are read by Content-Length up to 8 MiB (larger: 413, not recorded
// beyond the headers); chunked request bodies are not supported.
//
//   RecordingHttpServer http;
//   QVERIFY(http.start());
//   client.post(http.url("status/404"), "{}");
//   QTRY_COMPARE(http.requests().size(), 1);
//   QCOMPARE(http.requests().first().header("Content-Type"), "text/plain");
class RecordingHttpServer
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query as sent
        QByteArray version; // "HTTP/1.1"
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;

        // First value of that header (name compared ignoring case); empty when absent.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    RecordingHttpServer();
    ~RecordingHttpServer();
    RecordingHttpServer(const RecordingHttpServer &) = delete;
    RecordingHttpServer &operator=(const RecordingHttpServer &) = delete;

    // Serve HTTPS with this certificate and key from the next start() on.
    void setTls(const QString &certPath, const QString &keyPath);
    bool start(const QString &host = QStringLiteral("127.0.0.1"));
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    QString host() const { return m_host; }
    // "http(s)://HOST:PORT/" + path, HOST in brackets for IPv6.
    QString url(const QString &path = QString()) const;
    // Files here are served by name.
    QString rootDir() const;
    bool writeFile(const QString &name, const QByteArray &content) const;

    // Requests recorded since start() or the last clearRequests(), in arrival order.
    QList<Request> requests() const;
    void clearRequests();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_host;
    QString m_certPath;
    QString m_keyPath;
    quint16 m_port = 0;
    qsizetype m_skip = 0;
};
