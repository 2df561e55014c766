#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QtGlobal>

// The framing of the link between two instances: a type byte, a big-endian
// 32-bit payload length, the payload (raw audio or one compact JSON object).
// Stateless functions; any thread.
namespace OrvixSrtFrame {

enum FrameType : quint8 {
    Audio = 1,
    Metadata = 2,
    ListenerCount = 3,
    Hello = 4,
    Error = 5,
    Ping = 6,
    Pong = 7,
};

constexpr int kHeaderSize = 5;
// Largest payload either end buffers: an encoder chunk is a few KiB, a control
// object a few hundred bytes. A longer frame ends the connection.
constexpr quint32 kMaxAudioPayload = 1024 * 1024;
constexpr quint32 kMaxControlPayload = 64 * 1024;

struct DecodedFrame
{
    quint8 type = 0;
    QByteArray payload;
};

QByteArray encode(quint8 type, const QByteArray &payload);
QByteArray makeAudio(const QByteArray &data);
QByteArray makeMetadata(const QString &song);
QByteArray makeListenerCount(int count);
QByteArray makeHello(
    const QString &codec, int bitrate, int samplerate, int channels, const QString &password);
QByteArray makeHelloOk();
// retryAfterMs above 0: the refusal is for now, and the caller may come back
// after that long.
QByteArray makeError(const QString &message, qint64 retryAfterMs = 0);
QByteArray makePing(qint64 ts);
QByteArray makePong(qint64 ts);

// Cuts one complete frame off the front of the buffer; false, with both left
// untouched, while the buffer holds no complete frame.
bool tryDecode(QByteArray &buffer, DecodedFrame &frame);
// The same on the bytes from offset on, which moves past the frame; the buffer
// is not touched, so a receive loop cuts many small frames without moving the
// rest of its buffer each time.
bool tryDecodeAt(const QByteArray &buffer, qsizetype &offset, DecodedFrame &frame);

// The cap for a frame of that type.
quint32 payloadCap(quint8 type);
// True when the bytes from offset on start with a whole header that announces
// more than its type's cap: the connection is to be dropped before the payload
// is buffered.
bool headerExceedsCap(const QByteArray &buffer, qsizetype offset = 0);
// The payload length a whole header at offset announces.
quint32 announcedLength(const QByteArray &buffer, qsizetype offset = 0);

// The payload read leniently: anything but a JSON object reads as {}.
QJsonObject jsonPayload(const QByteArray &payload);
// A number truncated to 64 bits (saturating), fallback for anything else.
qint64 truncatedInteger(const QJsonValue &value, qint64 fallback);

} // namespace OrvixSrtFrame
