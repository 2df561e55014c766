#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// "openssl s_server" on a free loopback port with a given certificate and key:
// a real TLS peer, one connection at a time, which is enough for clients that
// connect, talk and close. host is "127.0.0.1" or "::1". Test thread; the
// server ends with stop(), the destructor or the test process.
//   StatusPage (-www): any "GET /..." gets an HTTP/1.0 status page, then the
//       server closes. For socket clients that read until "</HTML>". An HTTP
//       library that waits for the close hangs: the toolkit's never sees it.
//   ResponseFiles (-HTTP): "GET /NAME" gets the file NAME of the server's
//       folder byte for byte, headers included. "ok" is there from the start
//       (200, Content-Length 2, body "OK"); writeResponse() adds more. For
//       HTTP clients such as QNetworkAccessManager.
//
//   TlsServer server;
//   QVERIFY(server.start(certs.certPath(kind), certs.keyPath(kind)));
//   client.connect(server.host(), server.port(), 2000, QAbstractSocket::AnyIPProtocol);
//   TlsServer https;
//   QVERIFY(https.start(cert, key, "127.0.0.1", TlsServer::ResponseFiles));
//   web.get(https.url("ok"));
class TlsServer
{
public:
    enum Mode { StatusPage, ResponseFiles };

    TlsServer() = default;
    ~TlsServer();
    TlsServer(const TlsServer &) = delete;
    TlsServer &operator=(const TlsServer &) = delete;

    // extraArguments go to s_server as they are (for example "-tls1_3").
    bool start(const QString &certPath, const QString &keyPath,
        const QString &host = QStringLiteral("127.0.0.1"), Mode mode = StatusPage,
        const QStringList &extraArguments = {});
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    QString host() const { return m_host; }
    // "https://HOST:PORT/" + path, HOST in brackets for IPv6; hostName replaces
    // the address (for example "localhost") where the certificate's name matters.
    QString url(const QString &path = QString(), const QString &hostName = QString()) const;
    // ResponseFiles: a complete HTTP/1.0 answer under name, with Content-Length
    // and "Connection: close".
    bool writeResponse(const QString &name, const QByteArray &body,
        const QByteArray &status = QByteArrayLiteral("200 OK")) const;
    // What s_server printed so far (handshake failures show here).
    QString output() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_host;
    quint16 m_port = 0;
};
