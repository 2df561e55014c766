/*
 * Runs the sending end of the link: it connects an SRT socket, exchanges frames with the receiver
 * and decides after a failure whether to call again. startStream only begins the connect; a timer
 * watches the socket until it is up, and the established signal then starts the poll, ping and
 * hello reply timers. The state stays Connected until the receiver answers the hello with ok, and
 * audio, titles and pings go out only in Streaming. Failures go to retryOrFail before a
 * connection, to triggerReconnectOrDisconnect after it, and to retryHeldBack when the receiver
 * refuses for now.
 */
#include "OrvixSrtStreamer.h"

namespace {
// Named before the system's log header (through SRT's) takes the word over.
constexpr LogLevel kWarningLevel = LOG_WARNING;
} // namespace

#include "streaming/ServerType.h"
#include "streaming/SrtRuntime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonObject>

#include <srt/access_control.h>
#include <srt/srt.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <climits>
#include <cstring>

using namespace OrvixSrtFrame;

OrvixSrtStreamer::OrvixSrtStreamer(QObject *parent)
    : Streamer(int(ServerType::OrvixLink), false, parent)
{
    m_helloReplyTimer.setSingleShot(true);
    m_helloReplyTimer.setInterval(kHelloReplyTimeoutMs);
    connect(&m_connectStatusTimer, &QTimer::timeout, this,
        &OrvixSrtStreamer::checkSrtConnectStatus);
    connect(&m_pollTimer, &QTimer::timeout, this, &OrvixSrtStreamer::pollSrtSocketSlot);
    connect(&m_pingTimer, &QTimer::timeout, this, &OrvixSrtStreamer::pingTimerSlot);
    connect(&m_helloReplyTimer, &QTimer::timeout, this, &OrvixSrtStreamer::helloReplyTimedOut);
    // These two listen to the object's own signals, so a path that emits connectionLostSignal gets
    // the poll, ping and hello reply timers stopped even if it does not do so itself, as in
    // sendData.
    connect(this, &Streamer::streamEstablishedSignal, this, &OrvixSrtStreamer::onEstablished);
    connect(this, &Streamer::connectionLostSignal, this, &OrvixSrtStreamer::onConnectionLost);
}

OrvixSrtStreamer::~OrvixSrtStreamer()
{
    m_pollTimer.stop();
    m_pingTimer.stop();
    m_helloReplyTimer.stop();
    // The qualified name fixes the call to this class's version, the one a virtual call from this
    // destructor would reach anyway.
    OrvixSrtStreamer::closeConnection();
}

// Zero and negative values are ignored. The interval is read in onEstablished, so a poll timer
// that is already running keeps its pace.
void OrvixSrtStreamer::setPollInterval(int ms)
{
    if (ms > 0)
        m_pollIntervalMs = ms;
}

void OrvixSrtStreamer::setPingInterval(int ms)
{
    if (ms > 0)
        m_pingIntervalMs = ms;
}

// Unlike the two above, this goes straight to the timer; if it is running, Qt begins the wait
// anew.
void OrvixSrtStreamer::setHelloReplyTimeout(int ms)
{
    if (ms > 0)
        m_helloReplyTimer.setInterval(ms);
}

// Each connection begins with a clean ping record: m_pongReceived is true so that the first ping
// tick counts no miss, and m_rttMs is -1 until a pong is timed. The hello reply timer runs from
// the connect, not from sendHello, so a hello that is never sent ends in the timeout as well.
void OrvixSrtStreamer::onEstablished()
{
    m_pollTimer.start(m_pollIntervalMs);
    m_pingTimer.start(m_pingIntervalMs);
    m_pongReceived = true;
    m_missedPongs = 0;
    m_rttMs = -1;
    m_helloReplyTimer.start();
}

void OrvixSrtStreamer::onConnectionLost()
{
    m_pollTimer.stop();
    m_pingTimer.stop();
    m_helloReplyTimer.stop();
}

// NoError means that the connect is under way, not that it is up; checkSrtConnectStatus finds that
// out later. The error returns have already been through retryOrFail, so another attempt may be
// scheduled although the caller gets HostNotResolved or SocketFailure.
Streamer::Error OrvixSrtStreamer::startStream()
{
    m_stopRequested = false;
    SrtRuntime::ensureStarted();
    // A second start while a connection is open begins afresh.
    m_pollTimer.stop();
    m_pingTimer.stop();
    m_helloReplyTimer.stop();
    closeConnection();

    QHostAddress address;
    if (!address.setAddress(m_address)) {
        // A literal address skips this lookup, which blocks the thread until it ends. Only the
        // first address found is tried; an empty answer leaves address null for the check below.
        const QHostInfo info = QHostInfo::fromName(m_address);
        if (info.error() == QHostInfo::NoError && !info.addresses().isEmpty())
            address = info.addresses().constFirst();
    }
    if (address.isNull()) {
        setLastError(prefix() + QStringLiteral("Failed to resolve host: ") + m_address,
            kSocketErrorCode, LOG_CRITICAL);
        retryOrFail(prefix()
            + QStringLiteral("Host resolution failed, retrying in %1 ms").arg(m_reconnectDelay));
        return HostNotResolved;
    }

    m_socket = srt_create_socket();
    if (m_socket == SRT_INVALID_SOCK) {
        // Kept as -1, the value that the m_socket < 0 tests in this class rely on.
        m_socket = -1;
        setLastError(prefix() + QStringLiteral("Failed to create SRT socket: ")
                + SrtRuntime::lastErrorText(),
            kSocketErrorCode, LOG_CRITICAL);
        retryOrFail(QString());
        return SocketFailure;
    }
    const int fileMode = SRTT_FILE;
    const int timeout = m_connectionTimeout < 1 ? kDefaultConnectTimeoutMs : m_connectionTimeout;
    const int no = 0;
    // The transmission type goes first, as it resets a group of other options to the defaults of
    // its mode. File mode carries a plain byte stream without message boundaries, which is why the
    // frames need a length of their own.
    srt_setsockflag(m_socket, SRTO_TRANSTYPE, &fileMode, sizeof fileMode);
    srt_setsockflag(m_socket, SRTO_CONNTIMEO, &timeout, sizeof timeout);
    // Both directions are non-blocking during the connect, so srt_connect returns at once instead
    // of holding the thread for up to the connect timeout.
    srt_setsockflag(m_socket, SRTO_SNDSYN, &no, sizeof no);
    srt_setsockflag(m_socket, SRTO_RCVSYN, &no, sizeof no);

    sockaddr_storage peer {};
    int peerLength = 0;
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&peer);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(m_port);
        // The IPv6 bytes are in network order already and are copied as they are; toIPv4Address
        // gives a number in host order, which needs htonl.
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
        peerLength = sizeof(sockaddr_in6);
    } else {
        auto *in4 = reinterpret_cast<sockaddr_in *>(&peer);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(m_port);
        in4->sin_addr.s_addr = htonl(address.toIPv4Address());
        peerLength = sizeof(sockaddr_in);
    }
    setState(Connecting);
    // Success only says that the handshake has begun. A refusal by the receiver shows later, as a
    // broken socket in checkSrtConnectStatus.
    if (srt_connect(m_socket, reinterpret_cast<sockaddr *>(&peer), peerLength) == SRT_ERROR) {
        setLastError(
            prefix() + QStringLiteral("SRT connect failed: ") + SrtRuntime::lastErrorText(),
            kSocketErrorCode, LOG_CRITICAL);
        closeConnection();
        retryOrFail(prefix()
            + QStringLiteral("SRT connect failed, retrying in %1 ms").arg(m_reconnectDelay));
        return SocketFailure;
    }
    m_receiveBuffer.clear();
    m_connectStatusTimer.start(kConnectPollMs);
    return NoError;
}

Streamer::Error OrvixSrtStreamer::stopStream()
{
    m_connectStatusTimer.stop();
    // Ours: nothing is left for them to do without a socket.
    m_pollTimer.stop();
    m_pingTimer.stop();
    m_helloReplyTimer.stop();
    return Streamer::stopStream();
}

// May be called again without harm: with no socket open it only stops the connect watch. It sets
// no state and emits nothing, which is left to the caller.
void OrvixSrtStreamer::closeConnection()
{
    m_connectStatusTimer.stop();
    if (m_socket >= 0)
        SrtRuntime::closeSocket(m_socket);
    m_socket = -1;
}

// m_reconnecting tells a lost link from a first start: it is set once a connection was up or the
// receiver held us back. In a mode other than Always and Never, a first start that fails therefore
// ends in the else branch, while the same failure after a connection starts the reconnect timer.
void OrvixSrtStreamer::retryOrFail(const QString &retryLine)
{
    // The reconnect table: "Always" retries a first start that fails, so the
    // ends of a link may start in any order; a lost link retries unless "Never".
    const bool retry = !m_stopRequested
        && (m_reconnectMode == ReconnectMode::Always
            || (m_reconnecting && m_reconnectMode != ReconnectMode::Never));
    if (retry) {
        setState(Connecting);
        if (!retryLine.isEmpty())
            qInfo().noquote() << retryLine;
        startReconnectTimer();
    } else {
        // No connection was made at all: the owner's notice says so.
        stopStream();
        // Emitted after stopStream, so that a slot that starts the stream again is not undone by
        // it.
        emit connectionLostSignal(ConnectionRefused);
    }
}

// Runs every kConnectPollMs while a connect is under way. A state that is neither up nor ended
// falls to the default and leaves the timer running for the next look.
void OrvixSrtStreamer::checkSrtConnectStatus()
{
    if (m_stopRequested || m_socket < 0) {
        m_connectStatusTimer.stop();
        return;
    }
    switch (srt_getsockstate(m_socket)) {
    case SRTS_CONNECTED: {
        m_connectStatusTimer.stop();
        const int yes = 1;
        const int no = 0;
        // Sending blocks from here on, for kSendTimeoutMs at most, so a full send buffer makes a
        // send wait rather than fail at once. Receiving stays non-blocking, because
        // pollSrtSocketSlot reads until nothing is left.
        srt_setsockflag(m_socket, SRTO_SNDSYN, &yes, sizeof yes);
        srt_setsockflag(m_socket, SRTO_RCVSYN, &no, sizeof no);
        srt_setsockflag(m_socket, SRTO_SNDTIMEO, &kSendTimeoutMs, sizeof kSendTimeoutMs);
        m_receiveBuffer.clear();
        setState(Connected);
        m_reconnecting = true;
        emit streamEstablishedSignal();
        break;
    }
    case SRTS_BROKEN:
    case SRTS_CLOSED:
    case SRTS_NONEXIST: {
        m_connectStatusTimer.stop();
        // The receiver's door: full, or this address held back for wrong
        // passwords from it. It is there and will let us in later.
        const int rejected = srt_getrejectreason(m_socket);
        // The reason belongs to the socket and has to be read before that is closed. When
        // retryHeldBack declines, the ordinary failure below takes over.
        if (rejected == SRT_REJX_UNAUTHORIZED || rejected == SRT_REJX_OVERLOAD
            || rejected == SRT_REJ_BACKLOG) {
            const QString reason = rejected == SRT_REJX_UNAUTHORIZED
                ? tr("the receiver holds this address back after wrong passwords from it")
                : tr("the receiver is busy with other callers");
            if (retryHeldBack(reason))
                break;
        }
        setLastError(
            prefix() + QStringLiteral("SRT connect failed"), kSocketErrorCode, LOG_CRITICAL);
        closeConnection();
        retryOrFail(prefix()
            + QStringLiteral("SRT connect failed, retrying in %1 ms").arg(m_reconnectDelay));
        break;
    }
    default:
        break;
    }
}

// True means that the socket is closed and the next attempt scheduled, so the caller must not go
// on with either. False means that nothing was touched and the caller has to deal with the
// refusal. Unlike retryOrFail, this calls again in every mode but Never, even on a first start.
bool OrvixSrtStreamer::retryHeldBack(const QString &reason)
{
    if (m_stopRequested || m_reconnectMode == ReconnectMode::Never)
        return false;
    m_pollTimer.stop();
    m_pingTimer.stop();
    m_helloReplyTimer.stop();
    closeConnection();
    setLastError(prefix() + QStringLiteral("Refused by the receiver for now: ") + reason,
        kSocketErrorCode, kWarningLevel);
    qInfo().noquote() << prefix()
            + QStringLiteral("Trying again in %1 ms").arg(m_reconnectDelay);
    setState(Connecting);
    // The receiver is there: whatever fails next is retried as for a lost link.
    m_reconnecting = true;
    emit connectionLostSignal(Connecting);
    emit heldBackSignal(reason);
    startReconnectTimer();
    return true;
}

// Connected is enough to read, not only Streaming, since the answer to the hello arrives in that
// state.
void OrvixSrtStreamer::pollSrtSocketSlot()
{
    if (m_socket < 0 || (m_state != Connected && m_state != Streaming))
        return;
    // Remembered to notice a change made by a handler: after a close m_socket is -1, after a
    // restart it is another socket, and the buffer then no longer belongs to this loop.
    const int socket = m_socket;
    QByteArray block(kReadBlockSize, Qt::Uninitialized);
    for (;;) {
        const int n = srt_recv(socket, block.data(), kReadBlockSize);
        if (n > 0) {
            m_receiveBuffer.append(block.constData(), n);
            DecodedFrame frame;
            for (;;) {
                // Has to come before tryDecode: an audio header announcing 2 MiB would otherwise
                // read as an unfinished frame, and the buffer would go on growing. This way five
                // bytes are enough to end the connection.
                if (headerExceedsCap(m_receiveBuffer)) {
                    qWarning().noquote()
                        << prefix()
                            + QStringLiteral("Frame of type %1 is longer than %2 bytes, "
                                             "giving the connection up")
                                  .arg(int(quint8(m_receiveBuffer.at(0))))
                                  .arg(payloadCap(quint8(m_receiveBuffer.at(0))));
                    triggerReconnectOrDisconnect();
                    return;
                }
                if (!tryDecode(m_receiveBuffer, frame))
                    break;
                handleFrame(frame);
                // A handler of a signal may have stopped or restarted us.
                if (m_socket != socket)
                    return;
            }
            continue;
        }
        if (n == 0 || srt_getlasterror(nullptr) == SRT_EASYNCRCV) {
            // Non-blocking file mode also reports a vanished peer as "no
            // data": only the socket state tells the two apart.
            const SRT_SOCKSTATUS state = srt_getsockstate(socket);
            if (state == SRTS_BROKEN || state == SRTS_CLOSED || state == SRTS_NONEXIST) {
                qWarning().noquote() << QStringLiteral("SRT recv error:")
                                     << QStringLiteral("Connection was broken.");
                triggerReconnectOrDisconnect();
            }
            return;
        }
        qWarning().noquote() << QStringLiteral("SRT recv error:") << SrtRuntime::lastErrorText();
        triggerReconnectOrDisconnect();
        return;
    }
}

void OrvixSrtStreamer::handleFrame(const DecodedFrame &frame)
{
    switch (frame.type) {
    case ListenerCount:
        // A count that is missing or no whole number becomes -1 and is passed on as such.
        m_listenerCount = jsonPayload(frame.payload).value(QStringLiteral("count")).toInt(-1);
        emit listenerCountAvailableSignal(m_listenerCount);
        break;
    case Hello: {
        const QJsonObject reply = jsonPayload(frame.payload);
        if (reply.value(QStringLiteral("status")).toString() == QLatin1String("ok")) {
            m_helloReplyTimer.stop();
            // Streaming is set before the signal, so that a slot on it can send audio or a title
            // at once.
            setState(Streaming);
            emit helloAcceptedSignal();
        } else {
            // A refusal changes neither state nor socket here. If no slot acts on it, the hello
            // reply timer is still running and ends the connection.
            emit helloRejectedSignal(reply.value(QStringLiteral("message"))
                                         .toString(QStringLiteral("Unknown error")));
        }
        break;
    }
    // The qualified name is needed because inside this class a plain Error means Streamer::Error.
    case OrvixSrtFrame::Error: {
        // Of retryAfterMs only the sign counts: above 0 the refusal is temporary, and a missing
        // key reads as 0. The amount is not handed to retryHeldBack.
        const QJsonObject error = jsonPayload(frame.payload);
        const QString message
            = error.value(QStringLiteral("message")).toString(QStringLiteral("Unknown error"));
        qWarning().noquote() << QStringLiteral("Server error:") << message;
        // A refusal for now (the address held back after wrong passwords
        // from it): called again, not taken for a wrong password.
        if (error.value(QStringLiteral("retryAfterMs")).toDouble(0) > 0 && m_state != Streaming
            && retryHeldBack(
                tr("the receiver holds this address back after wrong passwords from it")))
            break;
        emit helloRejectedSignal(message);
        break;
    }
    case Pong: {
        const qint64 ts
            = truncatedInteger(jsonPayload(frame.payload).value(QStringLiteral("ts")), 0);
        // Any pong shows that the receiver is alive, even a late one, but only the answer to the
        // latest ping is timed.
        m_pongReceived = true;
        m_missedPongs = 0;
        if (ts == m_lastPingTs) {
            // The wall clock may be set back between ping and pong, so a negative difference
            // becomes 0; the upper bound keeps the cast to int in range. A ping stamped 1000 and
            // answered at 1040 gives 40.
            m_rttMs = int(qBound<qint64>(0, QDateTime::currentMSecsSinceEpoch() - ts, qint64(INT_MAX)));
            emit rttUpdatedSignal(m_rttMs);
        }
        break;
    }
    default:
        break;
    }
}

// Each tick first judges the previous ping, then sends the next one.
void OrvixSrtStreamer::pingTimerSlot()
{
    if (m_socket < 0 || m_state != Streaming)
        return;
    if (m_pongReceived) {
        m_missedPongs = 0;
    } else {
        // With no pong at all, the first tick only sends, the second and third raise m_missedPongs
        // to 1 and 2 and send again, and the fourth raises it to 3 and gives the connection up.
        const int before = m_missedPongs++;
        if (before >= 2) {
            qWarning().noquote()
                << QStringLiteral("No pong received for %1 consecutive pings, connection appears dead")
                       .arg(m_missedPongs);
            triggerReconnectOrDisconnect();
            return;
        }
    }
    m_pongReceived = false;
    m_lastPingTs = QDateTime::currentMSecsSinceEpoch();
    bool cut = false;
    // A ping of which nothing went out leaves the link in step and simply counts as unanswered at
    // the next tick. One that was cut short ends the connection.
    if (!sendFrame(makePing(m_lastPingTs), &cut) && cut)
        triggerReconnectOrDisconnect();
}

// Does nothing once the ok has moved the state to Streaming or the socket is gone.
void OrvixSrtStreamer::helloReplyTimedOut()
{
    if (m_socket < 0 || m_state != Connected)
        return;
    qWarning().noquote() << prefix()
            + QStringLiteral("No answer to the hello within %1 ms")
                  .arg(m_helloReplyTimer.interval());
    triggerReconnectOrDisconnect();
}

// Needs a socket but not Streaming, since the hello is what leads there. One that fails without
// being cut is not repeated here; the hello reply timer ends the wait.
void OrvixSrtStreamer::sendHello(
    const QString &codec, int bitrate, int samplerate, int channels, const QString &password)
{
    if (m_socket < 0) {
        qWarning().noquote() << QStringLiteral("SRT socket is invalid, cannot send hello");
        return;
    }
    bool cut = false;
    if (!sendFrame(makeHello(codec, bitrate, samplerate, channels, password), &cut)) {
        qWarning().noquote() << QStringLiteral("Failed to send hello:")
                             << SrtRuntime::lastErrorText();
        if (cut)
            triggerReconnectOrDisconnect();
    }
}

// A title that comes before the receiver's ok is dropped, not kept for later.
void OrvixSrtStreamer::sendMetadata(const QString &song)
{
    if (m_state != Streaming || m_socket < 0)
        return;
    bool cut = false;
    if (!sendFrame(makeMetadata(song), &cut)) {
        qWarning().noquote() << QStringLiteral("Failed to send metadata:")
                             << SrtRuntime::lastErrorText();
        if (cut)
            triggerReconnectOrDisconnect();
    }
}

void OrvixSrtStreamer::sendData(const QByteArray &data)
{
    if (m_state != Streaming || m_socket < 0) {
        qInfo().noquote()
            << QStringLiteral("Station not streaming. Current state: %1").arg(int(m_state));
        return;
    }
    // The receiver takes audio frames up to its cap; a longer chunk (never
    // seen from an encoder) travels as several, the bytes unchanged.
    const qsizetype cap = qsizetype(kMaxAudioPayload);
    qsizetype offset = 0;
    // The condition stands at the end so that empty data still sends one empty frame. With 2.5 MiB
    // the pieces are 1, 1 and 0.5 MiB; the continue below jumps to the condition, which ends the
    // loop once offset reaches 3 MiB.
    do {
        const QByteArray piece = data.size() <= cap ? data : data.mid(offset, cap);
        offset += cap;
        bool cut = false;
        if (sendFrame(makeAudio(piece), &cut))
            continue;
        qWarning().noquote() << prefix() + QStringLiteral("SRT send failed:")
                             << SrtRuntime::lastErrorText();
        // Unlike a failed ping or title, failed audio ends the connection even when no byte of the
        // piece went out, as going on would leave a gap in the stream.
        closeConnection();
        if (m_stopRequested || m_reconnectMode == ReconnectMode::Never) {
            setState(Disconnected);
            emit connectionLostSignal(Disconnected);
        } else {
            qInfo().noquote() << prefix()
                    + QStringLiteral("Connection lost during send, reconnecting in %1 ms")
                          .arg(m_reconnectDelay);
            setState(Connecting);
            m_reconnecting = true;
            emit connectionLostSignal(Connecting);
            startReconnectTimer();
        }
        return;
    } while (offset < data.size());
}

// Sets *cut when a failed send has left part of a frame on the link. After 300 of 500 bytes the
// receiver would take the next frame's header for the missing payload, so the callers give such a
// connection up. With nothing sent, the next frame still starts where the receiver expects one.
bool OrvixSrtStreamer::sendFrame(const QByteArray &frame, bool *cut)
{
    qsizetype sent = 0;
    const bool ok = SrtRuntime::sendAll(m_socket, frame, kSendTimeoutMs, &sent);
    *cut = !ok && sent > 0;
    return ok;
}

// The common end of a connection that is dead or out of step. Timers and socket go first, so the
// slots of connectionLostSignal find nothing running. The state sent with the signal tells them
// what follows: Connecting when another attempt is scheduled, Disconnected when none is.
void OrvixSrtStreamer::triggerReconnectOrDisconnect()
{
    m_pollTimer.stop();
    m_pingTimer.stop();
    m_helloReplyTimer.stop();
    closeConnection();
    if (m_stopRequested) {
        setState(Disconnected);
        emit connectionLostSignal(Disconnected);
    } else if (m_reconnectMode != ReconnectMode::Never) {
        qInfo().noquote()
            << QStringLiteral("Connection lost, reconnecting in %1 ms").arg(m_reconnectDelay);
        setState(Connecting);
        // Makes retryOrFail keep trying when the next attempt fails too, also in modes other than
        // Always.
        m_reconnecting = true;
        emit connectionLostSignal(Connecting);
        startReconnectTimer();
    } else {
        qInfo().noquote() << QStringLiteral("Connection lost, reconnect disabled");
        setState(Disconnected);
        emit connectionLostSignal(Disconnected);
    }
}
