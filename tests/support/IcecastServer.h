#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// An icecast2 server on a free loopback port, from a generated configuration
// in a temporary folder, plus ffmpeg sources that feed its mounts. For tests of
// stream playback and stream publishing. Optionally also: SHOUTcast v1 sources
// on port() + 1 ("OK2", or a silent close on a wrong password), mounts with a
// source password of their own (others get 401), and a TLS listen socket.
// Test thread; everything it started is stopped by stop() or the destructor.
// ORVIX_ICECAST_LOG=FILE keeps the server's log there (for debugging a test).
class IcecastServer
{
public:
    IcecastServer();
    ~IcecastServer();
    IcecastServer(const IcecastServer &) = delete;
    IcecastServer &operator=(const IcecastServer &) = delete;

    // burstSize: bytes a new listener gets at once (Icecast's default is
    // 65535, several seconds of audio; tests of live timing want less).
    bool start(int burstSize = 65535);

    // Before start(): v1 sources that log in on port() + 1 feed this mount;
    // its title is set through "/admin.cgi" on port().
    void setShoutcastMount(const QString &mount);
    // Before start(): sources of this mount need this password.
    void addMountPassword(const QString &mount, const QString &password);
    // Before start(): the charset the server keeps this mount's titles in
    // (its own default for MP3 and AAC mounts is ISO 8859-1).
    void setMountCharset(const QString &mount, const QString &charset);
    // Before start(): a TLS listen socket (tlsPort()) with this PEM
    // certificate and key, for sources and listeners alike.
    void setTls(const QString &certPath, const QString &keyPath);
    // Before start(): the server writes its access log (one line per request
    // served, written as its connection ends) to a file, read by accessLog().
    void keepAccessLog() { m_keepAccessLog = true; }
    QByteArray accessLog() const;
    // As start, on the given port (0: a free one).
    bool startOn(quint16 port, int burstSize = 65535);
    // SIGKILL for the server only, as a crash would; port and sources' records
    // stay, so restart() brings it back on the same port.
    void killServer();
    bool restart();
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    quint16 shoutcastSourcePort() const { return quint16(m_port + 1); }
    quint16 tlsPort() const { return m_tlsPort; }
    QString sourcePassword() const { return QStringLiteral("orvix-src"); }
    QString adminUser() const { return QStringLiteral("admin"); }
    QString adminPassword() const { return QStringLiteral("orvix-adm"); }

    // Listener URL of a mount such as "/live.mp3".
    QString listenUrl(const QString &mount) const;
    // Source URL for ffmpeg's icecast output.
    QString sourceUrl(const QString &mount) const;

    // Starts "ffmpeg -re" with a sine tone encoded by encoderArgs (for example
    // {"-c:a", "libmp3lame", "-f", "mp3"}) into mount; waits until the mount is
    // listed by the server. Returns the index for stopSource.
    int startSineSource(const QString &mount, const QStringList &encoderArgs,
        const QString &contentType, int timeoutMs = 10000);
    void stopSource(int index);

    // True once the server serves the mount (a GET answers 200).
    bool waitForMount(const QString &mount, int timeoutMs = 10000) const;

    // The admin "updinfo" request; song is sent byte for byte (percent-encoded),
    // so tests can send text in any code page.
    bool updateMetadata(const QString &mount, const QByteArray &song) const;

    // The body of a GET on port(); empty on failure.
    QByteArray get(const QByteArray &target) const;
    // The mount's entry of status-json.xsl (its listenurl ends with mount);
    // empty when the server does not list it.
    QJsonObject sourceStatus(const QString &mount) const;
    // Polls status-json.xsl until the mount's "listeners" is count.
    bool waitForListeners(const QString &mount, int count, int timeoutMs = 10000) const;

private:
    // Whether the server on our port is the one we started.
    bool answersAs(const QString &location, int timeoutMs) const;
    QTemporaryDir m_dir;
    QProcess m_server;
    std::vector<std::unique_ptr<QProcess>> m_sources;
    quint16 m_port = 0;
    quint16 m_tlsPort = 0;
    QString m_shoutcastMount;
    QMap<QString, QString> m_mountPasswords;
    QMap<QString, QString> m_mountCharsets;
    QString m_tlsCertPath;
    QString m_tlsKeyPath;
    int m_burstSize = 65535;
    bool m_keepAccessLog = false;
};
