#pragma once

#include "encoders/Encoder.h"

#include <QObject>
#include <QString>

#include <cstdint>

// What a station streams and where to: server type, TLS flag, the server's
// address and login, the stream description and the station headers the
// dialects put into their login. Setters only store; no connection is
// touched. A base of Streamer (it also holds the streamer's result codes, so
// that the setters can return them); GUI thread only, like its streamer.
class StreamTarget
{
    Q_GADGET

public:
    // Results of the operations. 2, 4 and 6 are returned by the link and RTMP
    // streamers' own startStream.
    enum Error : int {
        NoError = 0,
        HostNotResolved = 2,
        CodecWithoutContentType = 3,
        SetupFailed = 4,
        NotStreaming = 5,
        SocketFailure = 6,
        CaNotLoaded = 8,
    };
    Q_ENUM(Error)

    StreamTarget(int serverType, bool useEncryption);

    Error setName(const QString &name);
    Error setAddress(const QString &address);
    Error setPort(uint16_t port);
    Error setMountpoint(const QString &mountpoint);
    Error setUser(const QString &user);
    Error setPassword(const QString &password);
    Error setCodec(Encoder::Codec codec);
    Error setChannelCount(int channelCount);
    Error setBitRate(int bitRate);
    Error setSampleRate(int sampleRate);
    Error setUserAgent(const QString &userAgent);
    Error setIcyName(const QString &value);
    Error setIcyDescription(const QString &value);
    Error setIcyURL(const QString &value);
    Error setIcyGenre(const QString &value);
    Error setIcyIRC(const QString &value);
    Error setIcyICQ(const QString &value);
    Error setIcyAIM(const QString &value);
    Error setIcyIsPublic(bool isPublic);

    int getServerType() const;
    bool getUseEncryption() const;
    QString getName() const;
    QString getAddress() const;
    uint16_t getPort() const;
    QString getMountpoint() const;
    QString getUser() const;
    Encoder::Codec getCodec() const;
    QString getContentType() const;
    int getChannelCount() const;
    int getBitRate() const;
    int getSampleRate() const;
    QString getUserAgent() const;

    bool isOggCodec() const;

protected:
    // "[name] ", the prefix of every log line and error text.
    QString prefix() const;
    // The Host header value: the address (bracketed when it is an IPv6
    // literal), with ":port" unless the port is 80.
    QString hostHeaderValue() const;
    // scheme://address:port of the statistics pages, the port always written.
    QString statisticsBaseUrl() const;
    static bool isIPv6Literal(const QString &address);
    // "/" in front when the mount point lacks it.
    static QString withLeadingSlash(const QString &mountpoint);

    // Identity and target.
    const int m_serverType;
    const bool m_useEncryption;
    QString m_name;
    QString m_address;
    uint16_t m_port = 0;
    QString m_mountpoint = QStringLiteral("/");
    QString m_user;
    QString m_password;

    // Stream description.
    Encoder::Codec m_codec = Encoder::MP3;
    QString m_contentType = QStringLiteral("audio/mpeg");
    int m_channelCount = 2;
    int m_bitRate = 128;
    int m_sampleRate = 44100;
    QString m_userAgent;

    // Station headers.
    QString m_icyName;
    QString m_icyDescription;
    QString m_icyURL;
    QString m_icyGenre;
    QString m_icyIRC;
    QString m_icyICQ;
    QString m_icyAIM;
    bool m_icyIsPublic = false;
};
