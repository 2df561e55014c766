#include "WebSocketChannel.h"

#include <QAbstractSocket>
#include <QDebug>
#include <QCryptographicHash>
#include <QList>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTimer>
#include <QtEndian>

namespace {

constexpr char kAcceptGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr int kDrainQuietMs = 250;
constexpr int kDrainMaxMs = 3000;
constexpr int kSendBufferSize = 32768;

enum Opcode {
    Continuation = 0,
    Text = 1,
    Binary = 2,
    CloseFrame = 8,
    Ping = 9,
    Pong = 10,
};

} // namespace

WebSocketChannel::WebSocketChannel(
    QAbstractSocket *socket, int role, const QByteArray &initialData, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_role(role == Server ? Server : Client)
    , m_state(role == Server ? Open : Connecting)
    , m_readBuffer(initialData)
{
    if (!socket) {
        m_state = Closed;
        return;
    }
    socket->setParent(this);
    m_peerAddress = socket->peerAddress();
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kSendBufferSize);
    // The toolkit would otherwise pull everything the peer sends into memory.
    socket->setReadBufferSize(kMaxBacklog);
    connect(socket, &QAbstractSocket::readyRead, this, &WebSocketChannel::readyReadSlot);
    connect(socket, &QAbstractSocket::disconnected, this, &WebSocketChannel::disconnectedSlot);
    connect(socket, &QAbstractSocket::errorOccurred, this, &WebSocketChannel::disconnectedSlot);
    if (!initialData.isEmpty())
        QMetaObject::invokeMethod(this, &WebSocketChannel::readyReadSlot, Qt::QueuedConnection);
}

WebSocketChannel::~WebSocketChannel()
{
    m_state = Closed;
    if (m_socket)
        disconnect(m_socket, nullptr, this, nullptr);
}

void WebSocketChannel::startClientHandshake(
    const QString &host, const QString &path, const QString &userAgent)
{
    if (m_role != Client || m_state != Connecting)
        return;
    QByteArray raw(16, Qt::Uninitialized);
    for (char &byte : raw)
        byte = char(QRandomGenerator::system()->generate() >> 24);
    m_handshakeKey = raw.toBase64();
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray request;
    request += "GET " + path.toUtf8() + " HTTP/1.1\r\n";
    request += "Host: " + host.toUtf8() + "\r\n";
    request += "Upgrade: websocket\r\n";
    request += "Connection: Upgrade\r\n";
    request += "Sec-WebSocket-Key: " + m_handshakeKey + "\r\n";
    request += "Sec-WebSocket-Version: 13\r\n";
    request += "User-Agent: " + userAgent.toUtf8() + "\r\n";
    request += "\r\n";
    m_socket->write(request);
}

void WebSocketChannel::sendText(const QString &text)
{
    if (m_state == Open)
        writeFrame(Text, text.toUtf8());
}

void WebSocketChannel::sendBinary(const QByteArray &data)
{
    if (m_state == Open)
        writeFrame(Binary, data);
}

void WebSocketChannel::sendAnswer(const QString &text)
{
    if (m_state != Open)
        return;
    const QByteArray bytes = text.toUtf8();
    if (answerFits(bytes.size()))
        writeFrame(Text, bytes);
}

bool WebSocketChannel::answerFits(qsizetype payloadSize)
{
    // Header and mask at most.
    const qint64 pending = bytesToWrite();
    if (pending + payloadSize + 14 <= kMaxAnswerBacklog)
        return true;
    qWarning().noquote() << QStringLiteral(
        "Web Remote: closing the connection to %1: it does not read its answers (%2 bytes unsent)")
                                .arg(m_peerAddress.toString())
                                .arg(pending);
    failClose(1008, QStringLiteral("Answers are not read"));
    return false;
}

void WebSocketChannel::sendPing()
{
    if (m_state == Open)
        writeFrame(Ping, QByteArray());
}

void WebSocketChannel::close(quint16 code, const QString &reason)
{
    if (m_state == Closed)
        return;
    if (m_state == Open) {
        QByteArray payload(2, Qt::Uninitialized);
        qToBigEndian<quint16>(code, payload.data());
        payload += closeReasonBytes(reason);
        writeFrame(CloseFrame, payload);
        if (m_state == Closed)
            return;
    }
    m_state = Closed;
    releaseSocket();
    emit closedSignal(code, reason);
}

void WebSocketChannel::closeWithoutFrame(quint16 code, const QString &reason)
{
    if (m_state == Closed)
        return;
    m_state = Closed;
    releaseSocket();
    emit closedSignal(code, reason);
}

void WebSocketChannel::abort()
{
    if (m_state == Closed)
        return;
    m_state = Closed;
    if (QAbstractSocket *socket = m_socket.data()) {
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
    }
    emit closedSignal(1006, QString());
}

qint64 WebSocketChannel::bytesToWrite() const
{
    if (!m_socket)
        return 0;
    qint64 pending = m_socket->bytesToWrite();
    if (auto *ssl = qobject_cast<QSslSocket *>(m_socket.data()))
        pending += ssl->encryptedBytesToWrite();
    return pending;
}

bool WebSocketChannel::takeActivity()
{
    return std::exchange(m_receivedSinceCheck, false);
}

bool WebSocketChannel::isValidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80;
        unsigned char hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c == 0xE0) {
            extra = 2;
            lo = 0xA0;
        } else if (c >= 0xE1 && c <= 0xEC) {
            extra = 2;
        } else if (c == 0xED) {
            extra = 2;
            hi = 0x9F; // no surrogates
        } else if (c >= 0xEE && c <= 0xEF) {
            extra = 2;
        } else if (c == 0xF0) {
            extra = 3;
            lo = 0x90;
        } else if (c >= 0xF1 && c <= 0xF3) {
            extra = 3;
        } else if (c == 0xF4) {
            extra = 3;
            hi = 0x8F;
        } else {
            return false;
        }
        if (n - i - 1 < extra)
            return false; // cut short at the end
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

QByteArray WebSocketChannel::closeReasonBytes(const QString &reason)
{
    QByteArray bytes = reason.toUtf8();
    if (bytes.size() <= kMaxCloseReasonBytes)
        return bytes;
    // Back off to a character start, so the peer gets valid UTF-8.
    qsizetype cut = kMaxCloseReasonBytes;
    while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

QByteArray WebSocketChannel::expectedAccept(const QByteArray &key)
{
    return QCryptographicHash::hash(key + kAcceptGuid, QCryptographicHash::Sha1).toBase64();
}

void WebSocketChannel::readyReadSlot()
{
    if (m_state == Closed || !m_socket)
        return;
    QPointer<WebSocketChannel> self(this);
    // Initial data (bytes behind an upgrade done elsewhere) first.
    processPass();
    while (self && m_state != Closed && m_socket) {
        if (m_readBuffer.size() > kMaxBacklog) {
            failClose(1009, QStringLiteral("Message too large"));
            return;
        }
        const qint64 available = m_socket->bytesAvailable();
        if (available <= 0)
            break;
        // Bounded pieces: the backlog after processing holds at most one
        // unfinished frame, so this never holds more than the cap plus a piece.
        const QByteArray piece = m_socket->read(qMin(available, kReadPiece));
        if (piece.isEmpty())
            break;
        m_readBuffer += piece;
        m_receivedSinceCheck = true;
        processPass();
    }
    if (self && m_state != Closed && m_readBuffer.size() > kMaxBacklog)
        failClose(1009, QStringLiteral("Message too large"));
}

void WebSocketChannel::disconnectedSlot()
{
    if (m_state == Closed)
        return;
    m_state = Closed;
    emit closedSignal(1006, QString());
}

void WebSocketChannel::processPass()
{
    if (m_state == Closed)
        return;
    if (m_state == Connecting) {
        if (m_role != Client || !readHandshakeAnswer())
            return;
    }
    readFrames();
}

bool WebSocketChannel::readHandshakeAnswer()
{
    const qsizetype end = m_readBuffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_readBuffer.size() > kMaxHandshakeHead)
            failClose(1002, QStringLiteral("Handshake answer too large"));
        return false;
    }
    if (end > kMaxHandshakeHead) {
        failClose(1002, QStringLiteral("Handshake answer too large"));
        return false;
    }
    const QByteArray head = m_readBuffer.left(end);
    m_readBuffer.remove(0, end + 4);
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray first = lines.isEmpty() ? QByteArray() : lines.first().trimmed();
    if (!first.startsWith("HTTP/1.1 101")) {
        failClose(
            1002, QStringLiteral("Server answered: %1").arg(QString::fromLatin1(first.left(80))));
        return false;
    }
    QByteArray accept;
    bool haveAccept = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        if (line.left(colon).trimmed().toLower() == "sec-websocket-accept") {
            accept = line.mid(colon + 1).trimmed();
            haveAccept = true;
        }
    }
    if (!haveAccept || accept != expectedAccept(m_handshakeKey)) {
        failClose(1002, QStringLiteral("Server sent a wrong handshake answer"));
        return false;
    }
    m_state = Open;
    QPointer<WebSocketChannel> self(this);
    emit openedSignal();
    return self && m_state == Open;
}

void WebSocketChannel::readFrames()
{
    QPointer<WebSocketChannel> self(this);
    while (self && m_state == Open && m_readBuffer.size() >= 2) {
        const auto *bytes = reinterpret_cast<const uchar *>(m_readBuffer.constData());
        const bool fin = bytes[0] & 0x80;
        const int opcode = bytes[0] & 0x0F;
        if (bytes[0] & 0x70) {
            failClose(1002, QStringLiteral("Reserved bits set"));
            return;
        }
        const bool masked = bytes[1] & 0x80;
        if (masked != (m_role == Server)) {
            failClose(1002, QStringLiteral("Wrong masking"));
            return;
        }
        quint64 length = bytes[1] & 0x7F;
        qsizetype headerSize = 2;
        if (length == 126) {
            headerSize = 4;
            if (m_readBuffer.size() < headerSize)
                return;
            length = qFromBigEndian<quint16>(bytes + 2);
        } else if (length == 127) {
            headerSize = 10;
            if (m_readBuffer.size() < headerSize)
                return;
            length = qFromBigEndian<quint64>(bytes + 2);
        }
        if (opcode >= CloseFrame && (length > 125 || !fin)) {
            failClose(1002, QStringLiteral("Invalid control frame"));
            return;
        }
        // Checked before waiting for the payload: no buffer follows an announced length.
        if (length > quint64(kMaxMessageSize)) {
            failClose(1009, QStringLiteral("Message too large"));
            return;
        }
        const qsizetype maskSize = masked ? 4 : 0;
        const qsizetype frameSize = headerSize + maskSize + qsizetype(length);
        if (m_readBuffer.size() < frameSize)
            return;
        QByteArray payload = m_readBuffer.mid(headerSize + maskSize, qsizetype(length));
        if (masked) {
            const uchar *mask = bytes + headerSize;
            char *p = payload.data();
            for (qsizetype i = 0; i < payload.size(); ++i)
                p[i] = char(uchar(p[i]) ^ mask[i % 4]);
        }
        m_readBuffer.remove(0, frameSize);

        switch (opcode) {
        case Continuation:
            if (!m_inFragmentedMessage) {
                failClose(1002, QStringLiteral("Unexpected continuation frame"));
                return;
            }
            if (m_fragmentBuffer.size() + payload.size() > kMaxMessageSize) {
                failClose(1009, QStringLiteral("Message too large"));
                return;
            }
            m_fragmentBuffer += payload;
            if (fin) {
                const QByteArray message = std::exchange(m_fragmentBuffer, QByteArray());
                m_inFragmentedMessage = false;
                deliverMessage(message);
            }
            break;
        case Text:
            if (m_inFragmentedMessage) {
                failClose(1002, QStringLiteral("Message started inside another message"));
                return;
            }
            if (fin) {
                deliverMessage(payload);
            } else {
                m_fragmentBuffer = payload;
                m_inFragmentedMessage = true;
            }
            break;
        case Binary:
            failClose(1003, QStringLiteral("Binary messages are not supported"));
            return;
        case CloseFrame: {
            quint16 code = 1000;
            QString reason;
            if (payload.size() >= 2) {
                code = qFromBigEndian<quint16>(payload.constData());
                reason = QString::fromUtf8(payload.mid(2));
            }
            QByteArray echo(2, Qt::Uninitialized);
            qToBigEndian<quint16>(code, echo.data());
            writeFrame(CloseFrame, echo);
            if (m_state != Closed) {
                m_state = Closed;
                releaseSocket();
                emit closedSignal(code, reason);
            }
            return;
        }
        case Ping:
            if (!answerFits(payload.size()))
                return;
            writeFrame(Pong, payload);
            break;
        case Pong:
            break;
        default:
            failClose(1002, QStringLiteral("Unknown frame type"));
            return;
        }
    }
}

void WebSocketChannel::deliverMessage(const QByteArray &payload)
{
    // Also refuses a message that ends inside a character: delivering it cut
    // short would hand the owner a text the peer never sent.
    if (!isValidUtf8(payload)) {
        failClose(1007, QStringLiteral("Message is not valid UTF-8"));
        return;
    }
    emit textReceivedSignal(QString::fromUtf8(payload));
}

void WebSocketChannel::writeFrame(int opcode, const QByteArray &payload)
{
    if (!m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray frame;
    const qsizetype n = payload.size();
    frame.reserve(n + 14);
    frame += char(0x80 | opcode);
    const char maskBit = m_role == Client ? char(0x80) : char(0);
    if (n <= 125) {
        frame += char(maskBit | char(n));
    } else if (n <= 65535) {
        frame += char(maskBit | 126);
        char length[2];
        qToBigEndian<quint16>(quint16(n), length);
        frame.append(length, 2);
    } else {
        frame += char(maskBit | 127);
        char length[8];
        qToBigEndian<quint64>(quint64(n), length);
        frame.append(length, 8);
    }
    if (m_role == Client) {
        // A fresh key from the system's cryptographic source for every frame.
        char key[4];
        qToBigEndian<quint32>(QRandomGenerator::system()->generate(), key);
        frame.append(key, 4);
        const qsizetype start = frame.size();
        frame += payload;
        char *p = frame.data() + start;
        for (qsizetype i = 0; i < n; ++i)
            p[i] = char(p[i] ^ key[i % 4]);
    } else {
        frame += payload;
    }
    QPointer<QAbstractSocket> socket = m_socket;
    socket->write(frame);
    if (opcode == CloseFrame && socket)
        socket->flush();
}

void WebSocketChannel::failClose(quint16 code, const QString &reason)
{
    close(code, reason);
}

void WebSocketChannel::detachSocket()
{
    if (QAbstractSocket *socket = m_socket.data()) {
        disconnect(socket, nullptr, this, nullptr);
        socket->setParent(nullptr);
    }
    m_socket = nullptr;
}

void WebSocketChannel::releaseSocket()
{
    QAbstractSocket *socket = m_socket.data();
    detachSocket();
    if (!socket)
        return;
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->deleteLater();
        return;
    }
    socket->flush();
    // Let the peer read our close frame and answer; whatever it still sends is dropped.
    auto *quiet = new QTimer(socket);
    quiet->setSingleShot(true);
    quiet->setInterval(kDrainQuietMs);
    connect(quiet, &QTimer::timeout, socket, [socket] { socket->disconnectFromHost(); });
    connect(socket, &QAbstractSocket::readyRead, socket, [socket, quiet] {
        socket->readAll();
        quiet->start();
    });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(kDrainMaxMs, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    quiet->start();
}
