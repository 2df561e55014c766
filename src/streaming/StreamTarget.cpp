#include "StreamTarget.h"

#include <QHostAddress>

StreamTarget::StreamTarget(int serverType, bool useEncryption)
    : m_serverType(serverType)
    , m_useEncryption(useEncryption)
{ }

QString StreamTarget::withLeadingSlash(const QString &mountpoint)
{
    return mountpoint.startsWith(QLatin1Char('/')) ? mountpoint : QLatin1Char('/') + mountpoint;
}

StreamTarget::Error StreamTarget::setName(const QString &name)
{
    m_name = name;
    return NoError;
}

StreamTarget::Error StreamTarget::setAddress(const QString &address)
{
    m_address = address;
    return NoError;
}

StreamTarget::Error StreamTarget::setPort(uint16_t port)
{
    m_port = port;
    return NoError;
}

StreamTarget::Error StreamTarget::setMountpoint(const QString &mountpoint)
{
    m_mountpoint = withLeadingSlash(mountpoint);
    return NoError;
}

StreamTarget::Error StreamTarget::setUser(const QString &user)
{
    m_user = user;
    return NoError;
}

StreamTarget::Error StreamTarget::setPassword(const QString &password)
{
    m_password = password;
    return NoError;
}

StreamTarget::Error StreamTarget::setCodec(Encoder::Codec codec)
{
    QString contentType;
    switch (int(codec)) {
    case Encoder::MP3:
        contentType = QStringLiteral("audio/mpeg");
        break;
    case Encoder::AAC:
        contentType = QStringLiteral("audio/aac");
        break;
    case Encoder::VORBIS:
    case Encoder::OPUS:
    case Encoder::FLAC:
        contentType = QStringLiteral("audio/ogg");
        break;
    default:
        return CodecWithoutContentType;
    }
    m_codec = codec;
    m_contentType = contentType;
    return NoError;
}

StreamTarget::Error StreamTarget::setChannelCount(int channelCount)
{
    m_channelCount = channelCount;
    return NoError;
}

StreamTarget::Error StreamTarget::setBitRate(int bitRate)
{
    m_bitRate = bitRate;
    return NoError;
}

StreamTarget::Error StreamTarget::setSampleRate(int sampleRate)
{
    m_sampleRate = sampleRate;
    return NoError;
}

StreamTarget::Error StreamTarget::setUserAgent(const QString &userAgent)
{
    m_userAgent = userAgent;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyName(const QString &value)
{
    m_icyName = value;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyDescription(const QString &value)
{
    m_icyDescription = value;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyURL(const QString &value)
{
    m_icyURL = value;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyGenre(const QString &value)
{
    m_icyGenre = value;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyIRC(const QString &value)
{
    m_icyIRC = value;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyICQ(const QString &value)
{
    m_icyICQ = value;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyAIM(const QString &value)
{
    m_icyAIM = value;
    return NoError;
}

StreamTarget::Error StreamTarget::setIcyIsPublic(bool isPublic)
{
    m_icyIsPublic = isPublic;
    return NoError;
}

int StreamTarget::getServerType() const
{
    return m_serverType;
}

bool StreamTarget::getUseEncryption() const
{
    return m_useEncryption;
}

QString StreamTarget::getName() const
{
    return m_name;
}

QString StreamTarget::getAddress() const
{
    return m_address;
}

uint16_t StreamTarget::getPort() const
{
    return m_port;
}

QString StreamTarget::getMountpoint() const
{
    return m_mountpoint;
}

QString StreamTarget::getUser() const
{
    return m_user;
}

Encoder::Codec StreamTarget::getCodec() const
{
    return m_codec;
}

QString StreamTarget::getContentType() const
{
    return m_contentType;
}

int StreamTarget::getChannelCount() const
{
    return m_channelCount;
}

int StreamTarget::getBitRate() const
{
    return m_bitRate;
}

int StreamTarget::getSampleRate() const
{
    return m_sampleRate;
}

QString StreamTarget::getUserAgent() const
{
    return m_userAgent;
}

QString StreamTarget::prefix() const
{
    return QStringLiteral("[%1] ").arg(m_name);
}

bool StreamTarget::isIPv6Literal(const QString &address)
{
    QHostAddress parsed;
    return parsed.setAddress(address) && parsed.protocol() == QAbstractSocket::IPv6Protocol;
}

QString StreamTarget::hostHeaderValue() const
{
    const QString host
        = isIPv6Literal(m_address) ? QLatin1Char('[') + m_address + QLatin1Char(']') : m_address;
    return m_port == 80 ? host : QStringLiteral("%1:%2").arg(host).arg(m_port);
}

QString StreamTarget::statisticsBaseUrl() const
{
    const QString host
        = isIPv6Literal(m_address) ? QLatin1Char('[') + m_address + QLatin1Char(']') : m_address;
    return QStringLiteral("%1://%2:%3")
        .arg(m_useEncryption ? QStringLiteral("https") : QStringLiteral("http"), host)
        .arg(m_port);
}

bool StreamTarget::isOggCodec() const
{
    return m_codec == Encoder::VORBIS || m_codec == Encoder::OPUS || m_codec == Encoder::FLAC;
}
