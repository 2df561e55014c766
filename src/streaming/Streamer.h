#pragma once

#include "foundation/LastError.h"
#include "streaming/IcyMetadataInserter.h"
#include "streaming/ListenerCountPoller.h"
#include "streaming/SongUpdateConnection.h"
#include "streaming/SslErrorPolicy.h"
#include "streaming/StreamerOptions.h"
#include "streaming/WebManager.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QTimer>

class QTcpSocket;
class SSLClient;

// The client of one station's streaming server: owns the stream and song-update
// connections, runs the connection state machine with its reconnect rules,
// collects the server's answer to the login, passes encoded audio on, keeps the
// title current (own request or in-band metadata) and polls listener counts.
// It speaks no protocol itself: Icecast, Shoutcast, the link and RTMP streamers
// derive from it. GUI thread only; owned by the station code (or by the server
// manager's connection test). What it streams where and the options it keeps
// are its bases StreamTarget and StreamerOptions; the title connection, the
// listener polls, the in-band titles and the server socket are its members.
class Streamer : public QObject, public LastError, public StreamerOptions
{
    Q_OBJECT

public:
    // The state member holds 0 to 5; ConnectionRefused only travels as the
    // argument of connectionLostSignal.
    enum State : int {
        Disconnected = 0,
        Connecting = 1,
        Connected = 2,
        ParsingResponse = 3,
        Streaming = 4,
        ConnectionFailed = 5,
        ConnectionRefused = 6,
    };
    Q_ENUM(State)

    // Why a dialect rejected the login answer.
    enum FailedReason : int {
        AuthenticationRejected = 0,
        MountpointInUse = 1,
        NoStatusCode = 2,
        NoHttpStatusLine = 3,
        OtherRefusal = 4,
    };
    Q_ENUM(FailedReason)

    // LastError codes the base sets; the dialects add their own.
    static constexpr int kSocketErrorCode = 6;
    static constexpr int kCaErrorCode = 8;
    static constexpr int kConnectionTimeoutCode = 9;
    // A refused login stores kRefusedLoginCode + FailedReason, never 0.
    static constexpr int kRefusedLoginCode = 1000;

    static constexpr int kMetaInt = IcyMetadataInserter::kMetaInt;
    static constexpr int kMaxMetadataTextBytes = IcyMetadataInserter::kMaxMetadataTextBytes;
    static constexpr int kAnswerWindowMs = SongUpdateConnection::kAnswerWindowMs;
    static constexpr int kRestartDelayMs = 250;
    static constexpr int kFirstListenerPollMs = ListenerCountPoller::kFirstListenerPollMs;
    static constexpr int kMinListenerIntervalMs = 1000;
    static constexpr int kMaxUnansweredPolls = ListenerCountPoller::kMaxUnansweredPolls;
    static constexpr qsizetype kMaxAnswerBytes = StreamerSocket::kMaxAnswerBytes;
    // Audio queued for a server that stopped reading: about this many seconds
    // of the stream, at least kMinPendingOutputBytes.
    static constexpr int kPendingOutputSeconds = 30;
    static constexpr qint64 kMinPendingOutputBytes = 256 * 1024;

    Streamer(int serverType, bool useEncryption, QObject *parent = nullptr);
    ~Streamer() override;
    Streamer(const Streamer &) = delete;
    Streamer &operator=(const Streamer &) = delete;

    // These setters reach the clients, the statistics requests or the
    // running listener timer too.
    Error setAllowedSslErrors(const QList<QSslError::SslError> &errors);
    Error setIgnoreAllSSLErrors(bool ignoreAll);
    Error setCaFileAndDirectory(const QString &caFile, const QString &caDirectory);
    Error setConnectionTimeout(int ms);
    // 0 (or less): no polling; 1 to 999 are raised to 1000.
    Error setUpdateListenerCountInterval(int ms);

    QTcpSocket *streamSocket() const;
    QTcpSocket *songSocket() const;
    State getState() const;
    int getListenerCount() const;
    FailedReason getFailedReason() const;
    bool isReconnecting() const;
    bool isStopRequested() const;
    QString getCurrentSong() const;
    const SslErrorPolicy &sslErrorPolicy() const;

    static QString stateToString(State state);

    Error updateSong(const QString &songTitle);
    Error startListenerCountUpdates();
    Error stopListenerCountUpdates();

    // Builds the pending block "StreamTitle='...';" for the next metadata slot.
    QByteArray buildIcyMetadataBlock(const QString &title);
    // The data with a metadata slot after every kMetaInt bytes since the start.
    QByteArray insertIcyMetadata(const QByteArray &data);
    // The text put between the quotes: no "';" inside, at most
    // kMaxMetadataTextBytes in all, cut at a UTF-8 boundary.
    static QByteArray icyStreamTitleText(const QString &title);

    void handleSSLErrors(SSLClient &client, const QList<QSslError> &errors, const QString &label);

public slots:
    virtual Streamer::Error startStream();
    virtual Streamer::Error stopStream();
    virtual void requestListenerStatistics();
    virtual void sendData(const QByteArray &data);

signals:
    void streamEstablishedSignal();
    void serverResponseErrorSignal(
        Streamer::FailedReason failedReason, QString failedHTTPCode, QString serverResponse);
    void connectionLostSignal(Streamer::State state);
    void connectionTimeoutSignal();
    void listenerCountAvailableSignal(int listenerCount);

protected slots:
    virtual void streamParseServerResponse();
    virtual void updateSongParseServerResponse();
    virtual void streamConnectedSlot();
    virtual void updateSongConnectedSlot();
    virtual void listenerDataAvailableSlot(QString URL, QByteArray data);
    virtual void closeConnection();

protected:
    // Whether this dialect announces icy-metaint in its login, with the
    // current settings. Titles then travel in the audio stream.
    virtual bool carriesIcyMetadata() const;

    void setState(State state);
    // Starts the single-shot reconnect timer with the reconnect delay;
    // retryToConnect follows.
    void startReconnectTimer();
    // After the server accepted the stream: the first poll one second later
    // when polling is on.
    void startFirstListenerPoll();
    // Writes on the stream or song-update client of the selected pair.
    void writeToStreamConnection(const QByteArray &data);
    void writeToSongConnection(const QByteArray &data);
    // Records a refused login (message, kRefusedLoginCode + reason, critical)
    // and emits serverResponseErrorSignal.
    void reportRefusedLogin(
        const QString &message, const QString &statusCode, const QString &serverResponse);

    // Listener statistics.
    int m_listenerCount = -1;

    // Song update.
    QString m_currentSong;
    IcyMetadataInserter m_icyMetadata;
    // Set by the dialect when this connection's login announced icy-metaint:
    // only then do metadata slots go into the audio.
    bool m_icyMetaintAnnounced = false;

    // Answer collection.
    QByteArray m_streamAnswer;
    bool m_streamAnswerWindowOpen = false;

    bool m_stopRequested = false;
    bool m_reconnecting = false;
    State m_state = Disconnected;
    FailedReason m_failedReason = OtherRefusal;

    SslErrorPolicy m_sslErrorPolicy;
    // The title connection, for the dialects' requests and their answers.
    SongUpdateConnection m_songUpdate;
    WebManager m_webManager;
    // The dialects mark each parsed statistics answer.
    ListenerCountPoller m_listenerPoll;
    QTimer m_reconnectTimer;
    // Bounds the wait for the first answer bytes after the login was sent.
    QTimer m_answerTimer;

private slots:
    void streamReadyReadSlot();
    void streamDisconnectedSlot();
    void streamErrorOccurredSlot(QAbstractSocket::SocketError socketError);
    void streamConnectionTimeoutSlot();
    void streamAnswerWaitSlot();
    void streamAnswerTimeoutSlot();
    void streamEncryptedSlot();
    void streamSSLErrorsSlot(const QList<QSslError> &errors);
    void retryToConnect();
    // Declared for tracing; nothing connects them.
    void hostFoundSlot();
    void stateChangedSlot(QAbstractSocket::SocketState socketState);
    void bytesWrittenSlot();
    void encryptedBytesWrittenSlot(qint64 bytes);
    void peerVerifyErrorSlot(const QSslError &error);

private:
    void wireStreamConnection();
    // The body of the stream error slot; the pending-output guard enters it too.
    void handleStreamError(
        QAbstractSocket::SocketError socketError, const QString &errorText, const QString &method);
    void setSocketError(const QString &method, const QString &errorText);
    QString streamErrorText() const;
    qint64 pendingOutputCap() const;

    StreamerSocket m_stream;
    // Bumped by every start and stop: a deferred judgement or restart of an
    // earlier attempt never acts on a later one.
    quint64 m_attempt = 0;
    quint64 m_answerAttempt = 0;
};
