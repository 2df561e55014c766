#pragma once

#include "streaming/OrvixSrtFrame.h"
#include "streaming/SrtCallerGate.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <QHash>

#include <functional>

class APSrtSourceNode;
class TitlePacer;

// The receiving end of the link: an SRT listener (file mode) that takes one
// sending instance at a time, checks the password in its hello, hands the
// audio to the link source node and reports titles and connects. It answers
// pings and passes this instance's listener counts back. GUI thread only
// (polled by its timer); owned by the main window. The node is not owned.
class OrvixSourceServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPortsTried = 100;
    static constexpr int kPollIntervalMs = 50;
    static constexpr int kHelloTimeoutMs = 10000;
    // Longest a send to the sender may hold the GUI thread; a sender that
    // stops reading is dropped after it.
    static constexpr int kSendTimeoutMs = 500;
    static constexpr int kReadBlockSize = 65536;
    // What one pass reads and handles at most, so that a sender that floods
    // never holds the window longer than a moment; the rest waits in the
    // library's buffer (and holds the sender back) for the next pass, at the
    // event loop's next turn.
    static constexpr qsizetype kSliceBytes = 256 * 1024;
    static constexpr int kSliceFrames = 2048;
    // A link's song titles are passed on at most this often (the last wins).
    static constexpr int kSongIntervalMs = 250;
    // The flow window and receive buffer of the link, in packets: a few
    // seconds of the densest audio a station sends, and what every caller's
    // handshake is given before it is found fit or not.
    static constexpr int kLinkWindowPackets = 1024;

    // Sends one frame to the connected sender; false on failure.
    using SendFunction = std::function<bool(const QByteArray &frame)>;
    // Milliseconds of a steady clock; tests put their own in.
    using Clock = std::function<qint64()>;
    // A sender's address is named in the log at most this often.
    static constexpr qint64 kRefusalLogIntervalMs = 60000;

    explicit OrvixSourceServer(QObject *parent = nullptr);
    ~OrvixSourceServer() override;
    OrvixSourceServer(const OrvixSourceServer &) = delete;
    OrvixSourceServer &operator=(const OrvixSourceServer &) = delete;

    bool start(int port, const QString &password);
    void stop();
    // The link password is configured but cannot be read now (its secret
    // store or key file is away): the empty password given to start is no
    // "no password", and every sender is refused until this is cleared.
    void setPasswordUnreadable(bool unreadable) { m_passwordUnreadable = unreadable; }
    bool isPasswordUnreadable() const { return m_passwordUnreadable; }
    int boundPort() const { return m_boundPort; }
    bool isRunning() const { return m_running; }
    bool isClientConnected() const;
    bool isAuthenticated() const { return m_authenticated; }
    // Audio payload bytes taken from authenticated senders since construction
    // (diagnostics; read on the server's thread).
    qint64 receivedAudioBytes() const { return m_receivedAudioBytes; }
    // Hellos refused for a wrong password (or while the password cannot be
    // read) since construction (the status).
    int refusedLogins() const { return m_refusedLogins; }
    // Callers refused at the door because too many were waiting for their
    // hello, since construction.
    int refusedCallers() const { return m_refusedCallers; }
    void setSourceNode(APSrtSourceNode *node);
    void sendListenerCount(int count);

    // Shorter intervals for tests; 0 or less keeps the present value.
    void setPollInterval(int ms);
    void setHelloTimeout(int ms);
    void setSongInterval(int ms);

    // The receive path: the bytes join the buffer and every complete frame
    // is handled. pollSlot feeds it after each read; the fuzz target directly,
    // as a connected sender with the send function below. False when the
    // sender was dropped on the way.
    bool handleClientBytes(const QByteArray &bytes);
    // Replaces the socket send (the fuzz target); an empty function restores it.
    void setSendFunction(SendFunction send);
    // Acts as if a sender had just been accepted by a server started with
    // this password (the fuzz target).
    void beginClientForTesting(const QString &password);
    void setClockForTesting(Clock clock);

signals:
    void clientConnectedSignal(QString codec, int bitrate, int samplerate, int channels);
    void clientDisconnectedSignal();
    void songChangedSignal(QString song);

public slots:
    void pollSlot();

private:
    enum class Pass { Dropped, NeedBytes, BudgetUsed };

    bool tryBindAt(int port);
    void setLinkBuffers(int socket);
    void acceptClient();
    void readSlice();
    // Handles at most budget complete frames of the buffer; *handled gets
    // how many it did.
    Pass handleBufferedFrames(int budget, int *handled = nullptr);
    // False when the next header drops the sender (before the hello anything
    // but a hello; a length past its cap).
    bool headerAcceptable();
    // The bytes the hello still needs before it is whole.
    int helloBytesMissing() const;
    void dropClient();
    void handleFrame(const OrvixSrtFrame::DecodedFrame &frame);
    void handleHello(const QJsonObject &hello);
    bool sendFrame(const QByteArray &frame);
    static bool passwordMatches(const QString &expected, const QString &given);
    void reportRefusal(const QString &reason);
    void reportGateRefusals();
    // True when a line of that kind may be written now (once a minute).
    bool logDue(qint64 &lastLoggedAt);

    int m_listener = -1;
    int m_client = -1;
    int m_epoll = -1;
    int m_boundPort = 0;
    QByteArray m_receiveBuffer;
    // Where the frames not yet handled begin in the buffer.
    qsizetype m_readOffset = 0;
    QByteArray m_readBlock;
    QTimer m_pollTimer;
    // The next slice at the next turn, when the last one was used up.
    QTimer m_sliceTimer;
    QString m_password;
    bool m_passwordUnreadable = false;
    bool m_running = false;
    bool m_authenticated = false;
    QElapsedTimer m_helloTimer;
    APSrtSourceNode *m_sourceNode = nullptr;

    // Ours: a test-only sender stand-in, and whether one is "connected".
    SendFunction m_send;
    bool m_testClient = false;
    // Set by dropClient so the receive loop stops with the frame that dropped.
    bool m_dropped = false;
    qint64 m_receivedAudioBytes = 0;
    QString m_clientAddress;
    int m_refusedLogins = 0;
    QElapsedTimer m_steadyClock;
    Clock m_clock;
    // When each sender's address was last named; pruned so that many
    // addresses cannot grow it without end.
    QHash<QString, qint64> m_refusalLoggedAt;
    int m_pollIntervalMs = kPollIntervalMs;
    int m_helloTimeoutMs = kHelloTimeoutMs;

    SrtCallerGate m_gate;
    int m_refusedCallers = 0;
    int m_gateRefusalsUnlogged = 0;
    qint64 m_gateRefusalLoggedAt = -kRefusalLogIntervalMs;
    // Callers dropped for what they sent before their hello.
    int m_earlyDropsUnlogged = 0;
    qint64 m_earlyDropLoggedAt = -kRefusalLogIntervalMs;
    TitlePacer *m_songPacer = nullptr;
};
