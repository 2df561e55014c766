#include "OrvixSourceServer.h"

#include "foundation/SongTitle.h"
#include "sources/APSrtSourceNode.h"
#include "streaming/SrtRuntime.h"
#include "streaming/TitlePacer.h"

#include <QDebug>
#include <QHostAddress>
#include <QJsonObject>

#include <srt/srt.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>
#include <limits>

using namespace OrvixSrtFrame;

namespace {

constexpr int kMaxRefusalAddresses = 256;

QString peerAddressText(const sockaddr_storage &peer)
{
    return SrtCallerGate::addressText(reinterpret_cast<const sockaddr *>(&peer));
}

} // namespace

OrvixSourceServer::OrvixSourceServer(QObject *parent)
    : QObject(parent)
{
    m_steadyClock.start();
    m_clock = [this] { return m_steadyClock.elapsed(); };
    m_readBlock.resize(kReadBlockSize);
    m_songPacer = new TitlePacer(
        kSongIntervalMs, [this](const QString &song) { emit songChangedSignal(song); }, this);
    // A child, so that the timer follows the server to another thread.
    m_pollTimer.setParent(this);
    connect(&m_pollTimer, &QTimer::timeout, this, &OrvixSourceServer::pollSlot);
    m_sliceTimer.setParent(this);
    m_sliceTimer.setSingleShot(true);
    connect(&m_sliceTimer, &QTimer::timeout, this, &OrvixSourceServer::pollSlot);
}

OrvixSourceServer::~OrvixSourceServer()
{
    stop();
}

bool OrvixSourceServer::isClientConnected() const
{
    return m_client >= 0 || m_testClient || !m_waiting.isEmpty();
}

void OrvixSourceServer::setSourceNode(APSrtSourceNode *node)
{
    m_sourceNode = node;
}

void OrvixSourceServer::setPollInterval(int ms)
{
    if (ms <= 0)
        return;
    m_pollIntervalMs = ms;
    if (m_pollTimer.isActive())
        m_pollTimer.start(ms);
}

void OrvixSourceServer::setHelloTimeout(int ms)
{
    if (ms > 0)
        m_helloTimeoutMs = ms;
}

void OrvixSourceServer::setContendedHelloTimeout(int ms)
{
    if (ms > 0)
        m_contendedHelloTimeoutMs = ms;
}

void OrvixSourceServer::setSongInterval(int ms)
{
    m_songPacer->setInterval(ms);
}

void OrvixSourceServer::setSendFunction(SendFunction send)
{
    m_send = std::move(send);
}

void OrvixSourceServer::setClockForTesting(Clock clock)
{
    if (!clock)
        return;
    m_clock = clock;
    m_gate.setClock(std::move(clock));
}

void OrvixSourceServer::beginClientForTesting(const QString &password)
{
    m_password = password;
    m_clientAddress = QStringLiteral("test sender");
    m_testClient = true;
    m_authenticated = false;
    m_receiveBuffer.clear();
    m_readOffset = 0;
}

bool OrvixSourceServer::start(int port, const QString &password)
{
    if (m_running)
        stop();
    m_password = password;
    SrtRuntime::ensureStarted();
    m_gate.clear();
    // Without a password nothing is guessed: nobody stays held back.
    if (password.isEmpty())
        m_gate.clearLoginFailures();

    // Port 0 lets the system choose (tests); the range never passes 65535.
    const int first = port;
    const int last = qMin(port + kPortsTried - 1, 65535);
    int bound = -1;
    for (int p = first; p >= 0 && p <= last; ++p) {
        if (tryBindAt(p)) {
            bound = p;
            break;
        }
    }
    if (bound < 0) {
        qCritical().noquote() << QStringLiteral(
            "Failed to bind ORVIX Link to any port in range %1 to %2")
                                     .arg(first)
                                     .arg(last);
        m_boundPort = 0;
        return false;
    }
    if (bound != first) {
        qInfo().noquote() << QStringLiteral("ORVIX Link: port %1 was busy, bound to %2 instead")
                                 .arg(first)
                                 .arg(bound);
    }
    sockaddr_storage address {};
    int length = sizeof address;
    if (srt_getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0) {
        bound = address.ss_family == AF_INET6
            ? ntohs(reinterpret_cast<sockaddr_in6 *>(&address)->sin6_port)
            : ntohs(reinterpret_cast<sockaddr_in *>(&address)->sin_port);
    }
    m_boundPort = bound;

    if (!m_gate.install(m_listener)) {
        qWarning().noquote() << QStringLiteral("ORVIX Link: callers cannot be limited:")
                             << SrtRuntime::lastErrorText();
    }
    // Room in the queue for every caller the gate lets in: with two places,
    // guessers that queue for a moment made the library refuse a sender.
    if (srt_listen(m_listener, SrtCallerGate::kMaxHeldCallers) == SRT_ERROR) {
        qCritical().noquote() << QStringLiteral("Listen failed:") << SrtRuntime::lastErrorText();
        SrtRuntime::closeSocket(m_listener);
        m_listener = -1;
        m_boundPort = 0;
        return false;
    }
    m_epoll = srt_epoll_create();
    const int events = SRT_EPOLL_IN;
    srt_epoll_add_usock(m_epoll, m_listener, &events);
    m_running = true;
    m_pollTimer.start(m_pollIntervalMs);
    qDebug().noquote() << QStringLiteral("Listening on port %1").arg(m_boundPort);
    return true;
}

bool OrvixSourceServer::tryBindAt(int port)
{
    const int fileMode = SRTT_FILE;
    const int no = 0;
    m_listener = srt_create_socket();
    if (m_listener == SRT_INVALID_SOCK) {
        qCritical().noquote() << QStringLiteral("Failed to create SRT socket:")
                              << SrtRuntime::lastErrorText();
        m_listener = -1;
        return false;
    }
    srt_setsockflag(m_listener, SRTO_TRANSTYPE, &fileMode, sizeof fileMode);
    srt_setsockflag(m_listener, SRTO_RCVSYN, &no, sizeof no);
    srt_setsockflag(m_listener, SRTO_IPV6ONLY, &no, sizeof no);
    setLinkBuffers(m_listener);
    sockaddr_in6 any6 {};
    any6.sin6_family = AF_INET6;
    any6.sin6_port = htons(uint16_t(port));
    any6.sin6_addr = in6addr_any;
    if (srt_bind(m_listener, reinterpret_cast<sockaddr *>(&any6), sizeof any6) != SRT_ERROR)
        return true;
    SrtRuntime::closeSocket(m_listener);

    m_listener = srt_create_socket();
    if (m_listener == SRT_INVALID_SOCK) {
        qCritical().noquote() << QStringLiteral("Failed to create fallback socket:")
                              << SrtRuntime::lastErrorText();
        m_listener = -1;
        return false;
    }
    srt_setsockflag(m_listener, SRTO_TRANSTYPE, &fileMode, sizeof fileMode);
    srt_setsockflag(m_listener, SRTO_RCVSYN, &no, sizeof no);
    setLinkBuffers(m_listener);
    sockaddr_in any4 {};
    any4.sin_family = AF_INET;
    any4.sin_port = htons(uint16_t(port));
    any4.sin_addr.s_addr = htonl(INADDR_ANY);
    if (srt_bind(m_listener, reinterpret_cast<sockaddr *>(&any4), sizeof any4) == SRT_ERROR) {
        SrtRuntime::closeSocket(m_listener);
        m_listener = -1;
        return false;
    }
    return true;
}

void OrvixSourceServer::setLinkBuffers(int socket)
{
    // Every caller's handshake inherits the listener's sizes: the library's
    // default window (25600 packets, 37 MB in flight) cost each of them
    // hundreds of kilobytes of loss lists before it was refused.
    const int window = kLinkWindowPackets;
    const int bytes = kLinkWindowPackets * (1500 - 28);
    srt_setsockflag(socket, SRTO_FC, &window, sizeof window);
    srt_setsockflag(socket, SRTO_RCVBUF, &bytes, sizeof bytes);
}

void OrvixSourceServer::stop()
{
    // A handler of our signals may stop us inside a receive pass.
    m_dropped = true;
    m_pollTimer.stop();
    m_sliceTimer.stop();
    if (m_client >= 0)
        SrtRuntime::closeSocket(m_client);
    m_client = -1;
    m_testClient = false;
    closeWaiting();
    // The sender's last title arrives before its disconnect.
    m_songPacer->flush();
    if (m_authenticated) {
        m_authenticated = false;
        if (m_sourceNode)
            m_sourceNode->stopDecoding();
        emit clientDisconnectedSignal();
    }
    m_receiveBuffer.clear();
    m_readOffset = 0;
    if (m_epoll >= 0)
        srt_epoll_release(m_epoll);
    m_epoll = -1;
    if (m_listener >= 0)
        SrtRuntime::closeSocket(m_listener);
    m_listener = -1;
    m_gate.clear();
    m_boundPort = 0;
    if (m_running) {
        m_running = false;
        qDebug().noquote() << QStringLiteral("Stopped");
    }
}

void OrvixSourceServer::pollSlot()
{
    if (!m_running)
        return;
    m_gate.prune();
    const bool turnedAway = reportGateRefusals();
    if (m_client >= 0) {
        readSlice();
        return;
    }
    serveWaiting(turnedAway);
}

void OrvixSourceServer::serveWaiting(bool contended)
{
    if (acceptWaiting() || contended) {
        // Others queue behind the waiting callers: those that had a fair time
        // for their hello make room.
        const qint64 now = steadyNow();
        for (qsizetype i = 0; i < m_waiting.size();) {
            if (now - m_waiting.at(i).since < m_contendedHelloTimeoutMs) {
                ++i;
                continue;
            }
            logCollapsed(m_cutShortUnlogged, m_cutShortLoggedAt,
                QStringLiteral("ORVIX Link: dropped the caller at %1: no hello within %2 ms "
                               "while other callers waited")
                    .arg(m_waiting.at(i).address)
                    .arg(m_contendedHelloTimeoutMs),
                QStringLiteral("callers cut short"));
            dropWaiting(i, QStringLiteral("Authentication timeout"));
        }
        acceptWaiting();
    }
    const qint64 now = steadyNow();
    // Each in turn, whoever came first; a sender on ends the round (the rest
    // wait until it has gone).
    for (qsizetype i = 0; i < m_waiting.size() && m_client < 0 && m_running;) {
        // Every poll, whatever the caller sends: the reads are bounded.
        if (now - m_waiting.at(i).since > m_helloTimeoutMs) {
            logCollapsed(m_timeoutsUnlogged, m_timeoutLoggedAt,
                QStringLiteral("Client did not authenticate within timeout, disconnecting"),
                QStringLiteral("callers timed out"));
            dropWaiting(i, QStringLiteral("Authentication timeout"));
            continue;
        }
        switch (readHello(m_waiting[i])) {
        case HelloRead::Incomplete:
            ++i;
            break;
        case HelloRead::Gone:
            logCollapsed(m_goneUnlogged, m_goneLoggedAt,
                QStringLiteral("ORVIX Link: the caller at %1 hung up without a hello")
                    .arg(m_waiting.at(i).address),
                QStringLiteral("callers gone"));
            SrtRuntime::closeSocket(m_waiting.at(i).socket);
            m_waiting.removeAt(i);
            break;
        case HelloRead::Ready:
            promote(i);
            break;
        }
    }
    // What followed an accepted hello is read at the next turn.
    if (m_client >= 0)
        m_sliceTimer.start(0);
}

bool OrvixSourceServer::acceptWaiting()
{
    if (m_epoll < 0 || m_listener < 0)
        return false;
    const auto queued = [this] {
        SRTSOCKET ready[1];
        int readyCount = 1;
        return srt_epoll_wait(m_epoll, ready, &readyCount, nullptr, nullptr, 0, nullptr, nullptr,
                   nullptr, nullptr)
            > 0;
    };
    while (m_waiting.size() < kMaxWaitingCallers) {
        if (!queued())
            return false;
        sockaddr_storage peer {};
        int peerLength = sizeof peer;
        const SRTSOCKET client
            = srt_accept(m_listener, reinterpret_cast<sockaddr *>(&peer), &peerLength);
        if (client == SRT_INVALID_SOCK)
            return false;
        const int no = 0;
        const int yes = 1;
        srt_setsockflag(client, SRTO_RCVSYN, &no, sizeof no);
        srt_setsockflag(client, SRTO_SNDSYN, &yes, sizeof yes);
        srt_setsockflag(client, SRTO_SNDTIMEO, &kSendTimeoutMs, sizeof kSendTimeoutMs);
        m_waiting.append(Waiting { client, peerAddressText(peer), QByteArray(), steadyNow() });
        qDebug().noquote() << QStringLiteral("Client connected, waiting for hello");
    }
    return queued();
}

OrvixSourceServer::HelloRead OrvixSourceServer::readHello(Waiting &waiting)
{
    // A hello is two reads at most (header, then the rest within its cap);
    // a few more for a caller that sends it in pieces, then the next one's turn.
    for (int reads = 0; reads < 4; ++reads) {
        if (helloReady(waiting.buffer))
            return HelloRead::Ready;
        const int n
            = srt_recv(waiting.socket, m_readBlock.data(), helloBytesMissing(waiting.buffer));
        if (n > 0) {
            waiting.buffer.append(m_readBlock.constData(), n);
            continue;
        }
        if (n == 0 || srt_getlasterror(nullptr) == SRT_EASYNCRCV) {
            const SRT_SOCKSTATUS state = srt_getsockstate(waiting.socket);
            return state == SRTS_BROKEN || state == SRTS_CLOSED || state == SRTS_NONEXIST
                ? HelloRead::Gone
                : HelloRead::Incomplete;
        }
        return HelloRead::Gone;
    }
    return helloReady(waiting.buffer) ? HelloRead::Ready : HelloRead::Incomplete;
}

void OrvixSourceServer::promote(qsizetype index)
{
    Waiting waiting = m_waiting.takeAt(index);
    m_client = waiting.socket;
    m_clientAddress = waiting.address;
    m_authenticated = false;
    m_receiveBuffer = waiting.buffer;
    m_readOffset = 0;
    // The hello is whole: it lets the caller in or drops it, here and now.
    if (handleBufferedFrames(1) == Pass::Dropped)
        return;
    if (m_client >= 0 && !m_authenticated)
        dropClient();
}

void OrvixSourceServer::dropWaiting(qsizetype index, const QString &message)
{
    const Waiting waiting = m_waiting.takeAt(index);
    SrtRuntime::sendAll(waiting.socket, makeError(message), kWaitingSendTimeoutMs);
    SrtRuntime::closeSocket(waiting.socket);
}

void OrvixSourceServer::closeWaiting()
{
    for (const Waiting &waiting : std::as_const(m_waiting))
        SrtRuntime::closeSocket(waiting.socket);
    m_waiting.clear();
}

void OrvixSourceServer::readSlice()
{
    qsizetype bytesLeft = kSliceBytes;
    int framesLeft = kSliceFrames;
    for (;;) {
        // What the last slice left comes first.
        int handled = 0;
        const Pass pass = handleBufferedFrames(framesLeft, &handled);
        if (pass == Pass::Dropped)
            return;
        framesLeft -= handled;
        if (m_client < 0)
            return;
        if (pass == Pass::BudgetUsed || bytesLeft <= 0) {
            // More may wait: the window has its turn first.
            m_sliceTimer.start(0);
            return;
        }
        // Before the hello only the hello is read: what follows it waits in
        // the library until the sender is known.
        const int want = m_authenticated ? int(qMin<qsizetype>(kReadBlockSize, bytesLeft))
                                         : helloBytesMissing(m_receiveBuffer, m_readOffset);
        const int n = srt_recv(m_client, m_readBlock.data(), want);
        if (n > 0) {
            m_receiveBuffer.append(m_readBlock.constData(), n);
            bytesLeft -= n;
            continue;
        }
        if (n == 0 || srt_getlasterror(nullptr) == SRT_EASYNCRCV) {
            // Non-blocking file mode also reports a vanished peer as "no
            // data": only the socket state tells the two apart.
            const SRT_SOCKSTATUS state = srt_getsockstate(m_client);
            if (state == SRTS_BROKEN || state == SRTS_CLOSED || state == SRTS_NONEXIST) {
                qWarning().noquote() << QStringLiteral("Client recv error:")
                                     << QStringLiteral("Connection was broken.");
                dropClient();
            }
            return;
        }
        qWarning().noquote() << QStringLiteral("Client recv error:")
                             << SrtRuntime::lastErrorText();
        dropClient();
        return;
    }
}

int OrvixSourceServer::helloBytesMissing(const QByteArray &buffer, qsizetype offset)
{
    const qsizetype buffered = buffer.size() - offset;
    if (buffered < kHeaderSize)
        return int(kHeaderSize - buffered);
    // The header was let through: a hello within its cap.
    const qsizetype whole = kHeaderSize + qsizetype(announcedLength(buffer, offset));
    return int(qBound(qsizetype(1), whole - buffered, qsizetype(kReadBlockSize)));
}

bool OrvixSourceServer::helloReady(const QByteArray &buffer)
{
    if (buffer.size() < kHeaderSize)
        return false;
    // Anything but a hello, or one past its cap, drops the caller as soon as
    // its header is there.
    if (quint8(buffer.at(0)) != Hello || headerExceedsCap(buffer))
        return true;
    return buffer.size() >= kHeaderSize + qsizetype(announcedLength(buffer));
}

void OrvixSourceServer::dropClient()
{
    m_dropped = true;
    if (m_client >= 0)
        SrtRuntime::closeSocket(m_client);
    m_client = -1;
    m_testClient = false;
    m_songPacer->flush();
    if (m_authenticated) {
        m_authenticated = false;
        // Callers that queued behind the sender are waited for from now on.
        const qint64 now = steadyNow();
        for (Waiting &waiting : m_waiting)
            waiting.since = now;
        if (m_sourceNode)
            m_sourceNode->stopDecoding();
        emit clientDisconnectedSignal();
    }
    m_receiveBuffer.clear();
    m_readOffset = 0;
}

bool OrvixSourceServer::handleClientBytes(const QByteArray &bytes)
{
    if (m_client < 0 && !m_testClient)
        return false;
    m_receiveBuffer.append(bytes);
    return handleBufferedFrames(std::numeric_limits<int>::max()) != Pass::Dropped;
}

OrvixSourceServer::Pass OrvixSourceServer::handleBufferedFrames(int budget, int *handled)
{
    m_dropped = false;
    int count = 0;
    Pass pass = Pass::NeedBytes;
    DecodedFrame frame;
    for (;;) {
        if (count >= budget) {
            pass = Pass::BudgetUsed;
            break;
        }
        if (!headerAcceptable())
            return Pass::Dropped;
        if (!tryDecodeAt(m_receiveBuffer, m_readOffset, frame))
            break;
        ++count;
        handleFrame(frame);
        if (m_dropped)
            return Pass::Dropped;
    }
    if (handled)
        *handled = count;
    // Cut once per pass, not once per frame: a buffer of tiny frames would
    // otherwise be moved for each of them.
    m_receiveBuffer.remove(0, m_readOffset);
    m_readOffset = 0;
    return pass;
}

bool OrvixSourceServer::headerAcceptable()
{
    if (m_receiveBuffer.size() - m_readOffset < kHeaderSize)
        return true;
    const quint8 type = quint8(m_receiveBuffer.at(m_readOffset));
    const auto earlyDrop = [this](const QString &line) {
        // Callers can repeat this without end: once a minute, with a count.
        ++m_earlyDropsUnlogged;
        if (!logDue(m_earlyDropLoggedAt))
            return;
        qWarning().noquote()
            << (m_earlyDropsUnlogged > 1
                       ? line
                           + QStringLiteral(" (%1 callers dropped before their hello since the "
                                            "last such line)")
                                 .arg(m_earlyDropsUnlogged)
                       : line);
        m_earlyDropsUnlogged = 0;
    };
    if (!m_authenticated && type != Hello) {
        earlyDrop(QStringLiteral("ORVIX Link: dropped the caller at %1: a frame of type %2 "
                                 "before its hello")
                      .arg(m_clientAddress)
                      .arg(type));
        dropClient();
        return false;
    }
    if (headerExceedsCap(m_receiveBuffer, m_readOffset)) {
        const QString line
            = QStringLiteral("Client frame of type %1 is longer than %2 bytes, disconnecting")
                  .arg(type)
                  .arg(payloadCap(type));
        if (m_authenticated)
            qWarning().noquote() << line;
        else
            earlyDrop(line);
        dropClient();
        return false;
    }
    return true;
}

void OrvixSourceServer::handleFrame(const DecodedFrame &frame)
{
    switch (frame.type) {
    case Audio:
        if (!m_authenticated)
            break;
        m_receivedAudioBytes += frame.payload.size();
        if (m_sourceNode)
            m_sourceNode->feed(frame.payload);
        break;
    case Metadata:
        if (m_authenticated)
            m_songPacer->offer(SongTitle::fromOutside(
                jsonPayload(frame.payload).value(QStringLiteral("song")).toString()));
        break;
    case Hello:
        handleHello(jsonPayload(frame.payload));
        break;
    case Ping: {
        const qint64 ts = truncatedInteger(jsonPayload(frame.payload).value(QStringLiteral("ts")), 0);
        if (!sendFrame(makePong(ts))) {
            qWarning().noquote() << QStringLiteral("Failed to send pong:")
                                 << SrtRuntime::lastErrorText();
            dropClient();
        }
        break;
    }
    default:
        break;
    }
}

void OrvixSourceServer::handleHello(const QJsonObject &hello)
{
    const QString password = hello.value(QStringLiteral("password")).toString();
    // Closed while the configured password cannot be read: the sender hears
    // the same answer as for a wrong password.
    if (m_passwordUnreadable) {
        reportRefusal(QStringLiteral("the link password cannot be read"));
        sendFrame(makeError(QStringLiteral("Authentication failed")));
        dropClient();
        return;
    }
    if (!m_password.isEmpty()) {
        // An address that kept guessing is answered as for a wrong password,
        // without a look at this one.
        // The sender is told that it is held back and for how long, so that
        // it tries again by itself instead of taking it for a wrong password.
        if (const qint64 blockedFor = m_gate.loginBlockedFor(m_clientAddress); blockedFor > 0) {
            refuseUnchecked();
            m_gate.markRefused(m_client);
            sendFrame(makeError(QString::fromLatin1(kHeldBackMessage), blockedFor));
            dropClient();
            return;
        }
        if (!passwordMatches(m_password, password)) {
            m_gate.recordLoginFailure(m_clientAddress);
            m_gate.markRefused(m_client);
            reportRefusal(QStringLiteral("wrong password"));
            sendFrame(makeError(QStringLiteral("Authentication failed")));
            dropClient();
            return;
        }
    }
    // The reply goes first: a sender that cannot be answered is dropped before
    // it counts as connected, so connect and disconnect stay in pairs.
    if (!sendFrame(makeHelloOk())) {
        qWarning().noquote() << QStringLiteral("Failed to send hello-ok:")
                             << SrtRuntime::lastErrorText();
        dropClient();
        return;
    }
    // A repeated hello is answered but announces nothing new.
    if (m_authenticated)
        return;
    m_authenticated = true;
    // A sender: no longer one of the callers that wait at the door.
    m_gate.release(m_client);
    const QString codec = hello.value(QStringLiteral("codec")).toString();
    const int bitrate = hello.value(QStringLiteral("bitrate")).toInt(0);
    const int samplerate = hello.value(QStringLiteral("samplerate")).toInt(0);
    const int channels = hello.value(QStringLiteral("channels")).toInt(0);
    if (m_sourceNode) {
        m_sourceNode->setCodecHints(codec, samplerate, channels);
        m_sourceNode->startDecoding();
    }
    emit clientConnectedSignal(codec, bitrate, samplerate, channels);
    qDebug().noquote() << QStringLiteral("Client authenticated (%1, %2 kbps, %3 Hz, %4 ch)")
                              .arg(codec)
                              .arg(bitrate)
                              .arg(samplerate)
                              .arg(channels);
}

void OrvixSourceServer::sendListenerCount(int count)
{
    if (!isClientConnected() || !m_authenticated)
        return;
    if (!sendFrame(makeListenerCount(count))) {
        qWarning().noquote() << QStringLiteral("Failed to send listener count:")
                             << SrtRuntime::lastErrorText();
        dropClient();
    }
}

bool OrvixSourceServer::sendFrame(const QByteArray &frame)
{
    if (m_send)
        return m_send(frame);
    if (m_client < 0)
        return false;
    return SrtRuntime::sendAll(m_client, frame, kSendTimeoutMs);
}

void OrvixSourceServer::reportRefusal(const QString &reason)
{
    ++m_refusedLogins;
    // The sender is told at once; this side says it once a minute per
    // address, so a sender retrying with a wrong password does not flood the log.
    const qint64 now = m_clock();
    const auto last = m_refusalLoggedAt.constFind(m_clientAddress);
    if (last != m_refusalLoggedAt.constEnd() && now - last.value() < kRefusalLogIntervalMs)
        return;
    if (m_refusalLoggedAt.size() >= kMaxRefusalAddresses) {
        for (auto it = m_refusalLoggedAt.begin(); it != m_refusalLoggedAt.end();) {
            if (now - it.value() >= kRefusalLogIntervalMs)
                it = m_refusalLoggedAt.erase(it);
            else
                ++it;
        }
        // All of them recent: a flood of addresses, each refusal still counted.
        if (m_refusalLoggedAt.size() >= kMaxRefusalAddresses)
            return;
    }
    m_refusalLoggedAt.insert(m_clientAddress, now);
    qWarning().noquote() << QStringLiteral("ORVIX Link: refused a sender at %1: %2")
                                .arg(m_clientAddress, reason);
}

bool OrvixSourceServer::reportGateRefusals()
{
    QString blockedAddress;
    const int blocked = m_gate.takeBlockedAtDoor(&blockedAddress);
    if (blocked > 0) {
        m_refusedLogins += blocked;
        m_refusedUnchecked += blocked;
        m_uncheckedUnlogged += blocked;
        m_lastUncheckedAddress = blockedAddress;
    }
    if (m_uncheckedUnlogged > 0 && logDue(m_uncheckedLoggedAt)) {
        qWarning().noquote() << QStringLiteral(
            "ORVIX Link: refused %1 login attempts unchecked after repeated wrong passwords from "
            "their address (the last from %2)")
                                    .arg(m_uncheckedUnlogged)
                                    .arg(m_lastUncheckedAddress);
        m_uncheckedUnlogged = 0;
    }

    const int refused = m_gate.takeRefused();
    if (refused == 0 && m_gateRefusalsUnlogged == 0)
        return false;
    m_refusedCallers += refused;
    m_gateRefusalsUnlogged += refused;
    if (logDue(m_gateRefusalLoggedAt)) {
        qWarning().noquote()
            << QStringLiteral("ORVIX Link: refused %1 callers: %2 callers were already waiting "
                              "for their hello")
                   .arg(m_gateRefusalsUnlogged)
                   .arg(SrtCallerGate::kMaxHeldCallers);
        m_gateRefusalsUnlogged = 0;
    }
    return refused > 0;
}

void OrvixSourceServer::refuseUnchecked()
{
    ++m_refusedLogins;
    ++m_refusedUnchecked;
    ++m_uncheckedUnlogged;
    m_lastUncheckedAddress = m_clientAddress;
    // Named with the door's refusals at the next poll, once a minute.
}

void OrvixSourceServer::logCollapsed(
    int &unlogged, qint64 &lastLoggedAt, const QString &line, const QString &countSuffix)
{
    ++unlogged;
    if (!logDue(lastLoggedAt))
        return;
    const QString suffix
        = QStringLiteral(" (%1 %2 since the last such line)").arg(unlogged).arg(countSuffix);
    qWarning().noquote() << (unlogged > 1 ? line + suffix : line);
    unlogged = 0;
}

bool OrvixSourceServer::logDue(qint64 &lastLoggedAt)
{
    const qint64 now = m_clock();
    if (now - lastLoggedAt < kRefusalLogIntervalMs)
        return false;
    lastLoggedAt = now;
    return true;
}

bool OrvixSourceServer::passwordMatches(const QString &expected, const QString &given)
{
    // Every byte of the longer text is looked at, whatever matched before.
    const QByteArray a = expected.toUtf8();
    const QByteArray b = given.toUtf8();
    const qsizetype n = qMax(a.size(), b.size());
    unsigned difference = a.size() == b.size() ? 0u : 1u;
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned x = i < a.size() ? uchar(a.at(i)) : 0u;
        const unsigned y = i < b.size() ? uchar(b.at(i)) : 0u;
        difference |= x ^ y;
    }
    return difference == 0;
}
