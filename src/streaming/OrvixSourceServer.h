#pragma once

#include "streaming/OrvixSrtFrame.h"
#include "streaming/SrtCallerGate.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <QHash>
#include <QList>

#include <functional>

class APSrtSourceNode;
class TitlePacer;

// The receiving end of the link: an SRT listener (file mode) that takes one
// sending instance at a time, checks the password in its hello, hands the
// audio to the link source node and reports titles and connects. While no
// sender is on, the hellos of the few callers at the door are awaited side
// by side, so a caller that says nothing never keeps a sender out. It answers
// pings and passes this instance's listener counts back. GUI thread only
// (polled by its timer); owned by the main window. The node is not owned.
class OrvixSourceServer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPortsTried = 100;
    static constexpr int kPollIntervalMs = 50;
    static constexpr int kHelloTimeoutMs = 10000;
    // Callers whose hellos are awaited at once, at most (fewer than the gate
    // holds: the ones just dropped stay with the library for a second or two).
    static constexpr int kMaxWaitingCallers = 8;
    // While another caller queues behind them, the waiting ones are given this
    // long for their hello: a sender says it right after its connect.
    static constexpr int kContendedHelloTimeoutMs = 1000;
    // What a waiting caller's error frame may hold the thread at most.
    static constexpr int kWaitingSendTimeoutMs = 50;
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
    // The error a caller hears while its address is held back for wrong
    // passwords, with the milliseconds left ("retryAfterMs").
    static constexpr const char *kHeldBackMessage
        = "Too many wrong passwords from this address, try again later";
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
    // A sender is on, or callers were taken and their hello is awaited.
    bool isClientConnected() const;
    int waitingCallers() const { return int(m_waiting.size()); }
    bool isAuthenticated() const { return m_authenticated; }
    // Audio payload bytes taken from authenticated senders since construction
    // (diagnostics; read on the server's thread).
    qint64 receivedAudioBytes() const { return m_receivedAudioBytes; }
    // Logins refused since construction (the status): hellos with a wrong
    // password or while the password cannot be read, and attempts refused
    // unchecked while their address was held back for its wrong passwords.
    int refusedLogins() const { return m_refusedLogins; }
    // Of those, the ones refused unchecked (at the door or at their hello).
    int refusedUnchecked() const { return m_refusedUnchecked; }
    // Callers refused at the door because too many were waiting for their
    // hello, since construction.
    int refusedCallers() const { return m_refusedCallers; }
    void setSourceNode(APSrtSourceNode *node);
    void sendListenerCount(int count);

    // Shorter intervals for tests; 0 or less keeps the present value.
    void setPollInterval(int ms);
    void setHelloTimeout(int ms);
    void setContendedHelloTimeout(int ms);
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
    // The clock of the log's pacing and of the password back-off (which reads
    // it on the library's thread too: it has to be safe there).
    void setClockForTesting(Clock clock);

signals:
    void clientConnectedSignal(QString codec, int bitrate, int samplerate, int channels);
    void clientDisconnectedSignal();
    void songChangedSignal(QString song);

public slots:
    void pollSlot();

private:
    enum class Pass { Dropped, NeedBytes, BudgetUsed };
    enum class HelloRead { Incomplete, Ready, Gone };

    // A caller taken from the listener whose hello is not yet whole.
    struct Waiting
    {
        int socket = -1;
        QString address;
        QByteArray buffer;
        qint64 since = 0;
    };

    bool tryBindAt(int port);
    void setLinkBuffers(int socket);
    // Takes queued callers while there is room; true when more still queue.
    bool acceptWaiting();
    void serveWaiting(bool contended);
    HelloRead readHello(Waiting &waiting);
    // The caller's hello (or what drops it) is whole: it becomes the client
    // and is handled at once.
    void promote(qsizetype index);
    // Ends a waiting caller with an error frame.
    void dropWaiting(qsizetype index, const QString &message);
    void closeWaiting();
    qint64 steadyNow() const { return m_steadyClock.elapsed(); }
    void readSlice();
    // Handles at most budget complete frames of the buffer; *handled gets
    // how many it did.
    Pass handleBufferedFrames(int budget, int *handled = nullptr);
    // False when the next header drops the sender (before the hello anything
    // but a hello; a length past its cap).
    bool headerAcceptable();
    // The bytes the hello at the buffer's start still needs before it is whole
    // (or before its header shows it cannot be one).
    static int helloBytesMissing(const QByteArray &buffer, qsizetype offset = 0);
    static bool helloReady(const QByteArray &buffer);
    void dropClient();
    void handleFrame(const OrvixSrtFrame::DecodedFrame &frame);
    void handleHello(const QJsonObject &hello);
    bool sendFrame(const QByteArray &frame);
    static bool passwordMatches(const QString &expected, const QString &given);
    void reportRefusal(const QString &reason);
    void refuseUnchecked();
    // The gate's refusals since the last poll, counted and logged; true when
    // any caller was turned away for lack of room.
    bool reportGateRefusals();
    // Writes the line now if due, else counts it for the next one.
    void logCollapsed(
        int &unlogged, qint64 &lastLoggedAt, const QString &line, const QString &countSuffix);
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
    QList<Waiting> m_waiting;
    APSrtSourceNode *m_sourceNode = nullptr;

    // Ours: a test-only sender stand-in, and whether one is "connected".
    SendFunction m_send;
    bool m_testClient = false;
    // Set by dropClient so the receive loop stops with the frame that dropped.
    bool m_dropped = false;
    qint64 m_receivedAudioBytes = 0;
    QString m_clientAddress;
    int m_refusedLogins = 0;
    int m_refusedUnchecked = 0;
    QElapsedTimer m_steadyClock;
    Clock m_clock;
    // When each sender's address was last named; pruned so that many
    // addresses cannot grow it without end.
    QHash<QString, qint64> m_refusalLoggedAt;
    int m_pollIntervalMs = kPollIntervalMs;
    int m_helloTimeoutMs = kHelloTimeoutMs;
    int m_contendedHelloTimeoutMs = kContendedHelloTimeoutMs;

    SrtCallerGate m_gate;
    int m_refusedCallers = 0;
    int m_gateRefusalsUnlogged = 0;
    qint64 m_gateRefusalLoggedAt = -kRefusalLogIntervalMs;
    // Callers dropped for what they sent before their hello.
    int m_earlyDropsUnlogged = 0;
    qint64 m_earlyDropLoggedAt = -kRefusalLogIntervalMs;
    // Callers dropped for a hello that never came, or that went away first.
    int m_timeoutsUnlogged = 0;
    qint64 m_timeoutLoggedAt = -kRefusalLogIntervalMs;
    int m_cutShortUnlogged = 0;
    qint64 m_cutShortLoggedAt = -kRefusalLogIntervalMs;
    int m_goneUnlogged = 0;
    qint64 m_goneLoggedAt = -kRefusalLogIntervalMs;
    // Attempts refused unchecked for their address's wrong passwords.
    int m_uncheckedUnlogged = 0;
    qint64 m_uncheckedLoggedAt = -kRefusalLogIntervalMs;
    QString m_lastUncheckedAddress;
    TitlePacer *m_songPacer = nullptr;
};
