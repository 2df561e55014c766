#pragma once

#include "streaming/OrvixSrtFrame.h"
#include "streaming/Streamer.h"

#include <QByteArray>
#include <QString>
#include <QTimer>

// The streamer of server type 4: sends a station's encoded audio to another
// instance's link receiver over one SRT connection (caller, file mode, no
// encryption). A hello announces the stream; once the receiver accepts it,
// audio, titles and pings follow, and listener counts come back. A receiver
// that refuses it for now (its door full, or its address held back after
// wrong passwords from there) is called again as for a lost link, and the
// reason is told (heldBackSignal). GUI thread
// only (its timers poll the socket); owned by the station code or by the
// server manager's connection test.
class OrvixSrtStreamer : public Streamer
{
    Q_OBJECT

public:
    static constexpr int kConnectPollMs = 50;
    static constexpr int kPollIntervalMs = 50;
    static constexpr int kPingIntervalMs = 5000;
    static constexpr int kDefaultConnectTimeoutMs = 5000;
    // Ours: a receiver that never answers the hello is given up after this.
    static constexpr int kHelloReplyTimeoutMs = 10000;
    // Ours: the longest one frame's send may hold the GUI thread; a receiver
    // that takes nothing for this long is treated as lost.
    static constexpr int kSendTimeoutMs = 500;
    static constexpr int kReadBlockSize = 65536;

    explicit OrvixSrtStreamer(QObject *parent = nullptr);
    ~OrvixSrtStreamer() override;

    void sendHello(const QString &codec, int bitrate, int samplerate, int channels,
        const QString &password);
    void sendMetadata(const QString &song);
    int getRttMs() const { return m_rttMs; }

    // Shorter intervals for tests; 0 or less keeps the present value.
    void setPollInterval(int ms);
    void setPingInterval(int ms);
    void setHelloReplyTimeout(int ms);

public slots:
    Streamer::Error startStream() override;
    Streamer::Error stopStream() override;
    void sendData(const QByteArray &data) override;

    void checkSrtConnectStatus();
    void pollSrtSocketSlot();
    void pingTimerSlot();

signals:
    void helloAcceptedSignal();
    void helloRejectedSignal(QString errorMessage);
    void rttUpdatedSignal(int rttMs);
    // The receiver refused the connection for now; the streamer tries again
    // after its reconnect delay. The reason is for the user.
    void heldBackSignal(QString reason);

protected slots:
    void closeConnection() override;

private:
    void handleFrame(const OrvixSrtFrame::DecodedFrame &frame);
    void triggerReconnectOrDisconnect();
    // After a failed attempt: a retry once a connection had been made,
    // otherwise ConnectionFailed. The line is logged when retrying.
    void retryOrFail(const QString &retryLine);
    // One frame in full within the send bound. A frame cut in the middle
    // leaves the receiver unable to find the next one.
    bool sendFrame(const QByteArray &frame, bool *cut);
    // The receiver's refusal was for now: retried unless a stop was asked
    // for or the reconnect mode is Never (then false).
    bool retryHeldBack(const QString &reason);
    void onEstablished();
    void onConnectionLost();
    void helloReplyTimedOut();

    int m_socket = -1;
    QByteArray m_receiveBuffer;
    QTimer m_connectStatusTimer;
    QTimer m_pollTimer;
    QTimer m_pingTimer;
    int m_rttMs = -1;
    qint64 m_lastPingTs = 0;
    bool m_pongReceived = true;
    int m_missedPongs = 0;

    QTimer m_helloReplyTimer;
    int m_pollIntervalMs = kPollIntervalMs;
    int m_pingIntervalMs = kPingIntervalMs;
};
