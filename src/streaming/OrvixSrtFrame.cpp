/*
 * Builds the link's frames, cuts them out of a receive buffer and reads the JSON that control
 * frames carry. The make functions all end in encode, the control ones by way of a compact JSON
 * object, so the header is written in one place. A receive loop asks headerExceedsCap before it
 * decodes, because the decoder itself waits for whatever length was announced. Nothing is kept
 * between calls: buffer and offset belong to the caller.
 */
#include "OrvixSrtFrame.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace OrvixSrtFrame {

namespace {

// QJsonDocument writes object keys sorted and, compact, without blanks.
QByteArray control(quint8 type, const QJsonObject &object)
{
    return encode(type, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

QByteArray encode(quint8 type, const QByteArray &payload)
{
    // The header has 32 bits for the length, so only the low half of the size is written. The caps
    // are not checked here.
    const quint32 length = quint32(quint64(payload.size()) & 0xFFFFFFFFu);
    QByteArray frame;
    frame.reserve(payload.size() + kHeaderSize);
    frame.append(char(type));
    // Highest byte first: a payload of 70000 bytes (0x00011170) is announced as 00 01 11 70.
    frame.append(char((length >> 24) & 0xFF));
    frame.append(char((length >> 16) & 0xFF));
    frame.append(char((length >> 8) & 0xFF));
    frame.append(char(length & 0xFF));
    frame.append(payload);
    return frame;
}

QByteArray makeAudio(const QByteArray &data)
{
    return encode(Audio, data);
}

QByteArray makeMetadata(const QString &song)
{
    return control(Metadata, QJsonObject { { QStringLiteral("song"), song } });
}

QByteArray makeListenerCount(int count)
{
    return control(ListenerCount, QJsonObject { { QStringLiteral("count"), count } });
}

QByteArray makeHello(
    const QString &codec, int bitrate, int samplerate, int channels, const QString &password)
{
    return control(Hello,
        QJsonObject {
            { QStringLiteral("bitrate"), bitrate },
            { QStringLiteral("channels"), channels },
            { QStringLiteral("codec"), codec },
            { QStringLiteral("password"), password },
            { QStringLiteral("samplerate"), samplerate },
        });
}

QByteArray makeHelloOk()
{
    return control(Hello, QJsonObject { { QStringLiteral("status"), QStringLiteral("ok") } });
}

QByteArray makeError(const QString &message, qint64 retryAfterMs)
{
    QJsonObject payload { { QStringLiteral("message"), message } };
    if (retryAfterMs > 0)
        payload.insert(QStringLiteral("retryAfterMs"), retryAfterMs);
    return control(Error, payload);
}

QByteArray makePing(qint64 ts)
{
    return control(Ping, QJsonObject { { QStringLiteral("ts"), ts } });
}

QByteArray makePong(qint64 ts)
{
    return control(Pong, QJsonObject { { QStringLiteral("ts"), ts } });
}

bool tryDecode(QByteArray &buffer, DecodedFrame &frame)
{
    qsizetype offset = 0;
    if (!tryDecodeAt(buffer, offset, frame))
        return false;
    buffer.remove(0, offset);
    return true;
}

bool tryDecodeAt(const QByteArray &buffer, qsizetype &offset, DecodedFrame &frame)
{
    if (offset < 0 || buffer.size() - offset < kHeaderSize)
        return false;
    // 64-bit arithmetic: a length near 2^32 must not wrap the comparison.
    const quint64 length = announcedLength(buffer, offset);
    // A header announcing 300 needs 305 bytes from offset on; with 304 the caller has to come back
    // with more.
    if (quint64(buffer.size() - offset) < quint64(kHeaderSize) + length)
        return false;
    frame.type = quint8(buffer.at(offset));
    frame.payload = buffer.mid(offset + kHeaderSize, qsizetype(length));
    offset += kHeaderSize + qsizetype(length);
    return true;
}

quint32 payloadCap(quint8 type)
{
    // Types that are not in the enum fall under the control cap too.
    return type == Audio ? kMaxAudioPayload : kMaxControlPayload;
}

bool headerExceedsCap(const QByteArray &buffer, qsizetype offset)
{
    if (offset < 0 || buffer.size() - offset < kHeaderSize)
        return false;
    // The cap itself is still allowed: a control payload of 65536 bytes passes, one of 65537 does
    // not.
    return announcedLength(buffer, offset) > payloadCap(quint8(buffer.at(offset)));
}

quint32 announcedLength(const QByteArray &buffer, qsizetype offset)
{
    if (offset < 0 || buffer.size() - offset < kHeaderSize)
        return 0;
    // Read as unsigned: a plain char of 0x80 or more may be negative and would spill its sign bits
    // into the higher bytes.
    const auto *b = reinterpret_cast<const uchar *>(buffer.constData() + offset);
    return (quint32(b[1]) << 24) | (quint32(b[2]) << 16) | (quint32(b[3]) << 8) | quint32(b[4]);
}

QJsonObject jsonPayload(const QByteArray &payload)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &error);
    return document.isObject() ? document.object() : QJsonObject();
}

qint64 truncatedInteger(const QJsonValue &value, qint64 fallback)
{
    if (!value.isDouble())
        return fallback;
    // The smallest qint64 marks "no exact integer". A value that really is that number looks the
    // same, so the next line compares it as a double. Whole numbers above 2^53 keep their digits
    // this way.
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    if (exact != std::numeric_limits<qint64>::min() || value.toDouble() == double(exact))
        return exact;
    // A fraction or a value beyond 64 bits: the cast alone would be undefined.
    const double d = std::trunc(value.toDouble());
    if (std::isnan(d))
        return fallback;
    // As a double this literal is 2^63, one above the largest qint64, hence >=. Fractions such as
    // 2.9 and -2.9 reach the cast as 2 and -2.
    if (d >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (d <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(d);
}

} // namespace OrvixSrtFrame
