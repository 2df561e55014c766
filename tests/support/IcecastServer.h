#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// An icecast2 server on a free loopback port, from a generated configuration
// in a temporary folder, plus ffmpeg sources that feed its mounts. For tests of
// stream playback and stream publishing. Test thread; everything it started is
// stopped by stop() or the destructor.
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
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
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

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    std::vector<std::unique_ptr<QProcess>> m_sources;
    quint16 m_port = 0;
};
