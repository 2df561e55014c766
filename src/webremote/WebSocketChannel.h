#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

class QAbstractSocket;

// A text-message WebSocket channel (RFC 6455) over an already connected TCP or
// TLS socket. Client role: writes the upgrade request, checks the answer and
// masks every frame; server role: starts open, expects masked frames. Every
// frame, message, handshake head and read backlog is bounded. Lives on the
// socket's thread (the main thread); owned by whoever created it (the relay
// client, later the session it is handed to). It is the socket's parent.
class WebSocketChannel : public QObject
{
    Q_OBJECT
public:
    enum Role { Server = 0, Client = 1 };
    enum State { Connecting = 0, Open = 1, Closed = 2 };

    static constexpr qint64 kMaxMessageSize = 65536;
    static constexpr qsizetype kMaxHandshakeHead = 8192;
    static constexpr qsizetype kMaxBacklog = kMaxMessageSize + 8192;
    static constexpr qsizetype kMaxCloseReasonBytes = 123;
    static constexpr qint64 kReadPiece = 16384;
    // Answers to the peer (pongs, replies) stop here: a peer that asks and
    // never reads would otherwise grow the unsent bytes without end.
    static constexpr qint64 kMaxAnswerBacklog = 1024 * 1024;

    WebSocketChannel(QAbstractSocket *socket, int role,
        const QByteArray &initialData = QByteArray(), QObject *parent = nullptr);
    ~WebSocketChannel() override;

    void startClientHandshake(const QString &host, const QString &path, const QString &userAgent);
    void sendText(const QString &text);
    void sendBinary(const QByteArray &data);
    void sendPing();
    // A text sent in answer to something the peer sent: refused, and the
    // channel closed with 1008, once the unsent bytes pass kMaxAnswerBacklog.
    void sendAnswer(const QString &text);
    void close(quint16 code, const QString &reason);
    void closeWithoutFrame(quint16 code, const QString &reason);
    void abort();

    qint64 bytesToWrite() const;
    bool takeActivity();
    QHostAddress peerAddress() const { return m_peerAddress; }
    int role() const { return m_role; }
    int state() const { return m_state; }
    qint64 maxMessageSize() const { return kMaxMessageSize; }
    QByteArray handshakeKey() const { return m_handshakeKey; }

    // Strict RFC 3629 check: no overlong forms, surrogates, values past
    // U+10FFFF or a sequence cut short at the end.
    static bool isValidUtf8(const QByteArray &bytes);
    // The UTF-8 of the reason cut to at most 123 bytes, never inside a character.
    static QByteArray closeReasonBytes(const QString &reason);
    // Base64 of SHA-1 of key + the RFC 6455 GUID.
    static QByteArray expectedAccept(const QByteArray &key);

signals:
    void openedSignal();
    void textReceivedSignal(const QString &text);
    void closedSignal(quint16 code, const QString &reason);

public slots:
    void readyReadSlot();
    void disconnectedSlot();

private:
    void processPass();
    bool readHandshakeAnswer();
    void readFrames();
    void deliverMessage(const QByteArray &payload);
    void writeFrame(int opcode, const QByteArray &payload);
    bool answerFits(qsizetype payloadSize);
    void failClose(quint16 code, const QString &reason);
    void finishClosed(quint16 code, const QString &reason);
    void releaseSocket();
    void detachSocket();

    QPointer<QAbstractSocket> m_socket;
    int m_role = Client;
    int m_state = Connecting;
    QHostAddress m_peerAddress;
    QByteArray m_readBuffer;
    QByteArray m_fragmentBuffer;
    bool m_inFragmentedMessage = false;
    QByteArray m_handshakeKey;
    bool m_receivedSinceCheck = false;
};
