/*
 * Drives the link's sender and receiver against each other, and each of them against bare SRT
 * callers, srt-live-transmit, srt-tunnel and a Python peer, over real sockets on the loopback. A
 * typical test makes a server with makeServer() and a streamer with makeStreamer(), attaches
 * signal spies and a log capture, starts the stream, and then waits on signals, counters and log
 * lines. The server, the streamer and the spies share the test's thread, so the waiting has to go
 * through the QTRY macros or qWait, which turn the event loop that drives both ends. Audio takes a
 * longer way, from the encoder through streamer, server and source node to a sink that
 * ReceivingGraph listens to on another thread. Block times and log intervals are tested by
 * replacing the server's clock; other timings run in real time with generous upper bounds.
 */
#include "LinkFloodSender.h"
#include "LinkFramePeer.h"
#include "LoopbackPort.h"
#include "MediaProbe.h"
#include "MessageCapture.h"
#include "SrtCallerBurst.h"
#include "SrtCallerTrickle.h"
#include "SrtTools.h"
#include "TestGuard.h"

#include "audio/APInterleaverNode.h"
#include "audio/APSignalSinkNode.h"
#include "audio/AudioProcessor.h"
#include "encoders/Encoder.h"
#include "sources/APSrtSourceNode.h"
#include "streaming/LoginBackoff.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/OrvixSrtFrame.h"
#include "streaming/OrvixSrtStreamer.h"
#include "streaming/SrtRuntime.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <srt/srt.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

using namespace OrvixSrtFrame;

namespace {

// The receiving graph: the link source, an interleaver and a sink whose
// blocks the test collects (left channel), on an audio processor thread.
struct ReceivingGraph
{
    // The order matters: the processor is moved to its thread and the thread started before any
    // node is made, and the node is activated last, when the whole chain is connected and the
    // collector listens, so no early block is missed.
    ReceivingGraph()
    {
        thread.setObjectName(QStringLiteral("Audio Processor Thread"));
        processor = new AudioProcessor(0.02f);
        processor->moveToThread(&thread);
        thread.start();
        node = processor->createNode<APSrtSourceNode>(
            QStringLiteral("link"), 48000, 2, processor->blockDuration());
        auto *interleaver = processor->createInterleaverNode(QStringLiteral("interleaver"));
        auto *sink = processor->createSignalSinkNode(QStringLiteral("sink"));
        processor->connectNodes(node, 0, interleaver, 0);
        processor->connectNodes(interleaver, 0, sink, 0);
        // With a direct connection the collector runs in whichever thread emits, while pcm is
        // still valid there, and needs no event loop on the receiving side. The price is that left
        // is written outside the test's thread, which is why the lock is taken here.
        QObject::connect(
            sink, &APSignalSinkNode::newAudioDataAvailableSignal, sink,
            [this](const QByteArray &pcm, int channels, int frames) {
                const auto *s = reinterpret_cast<const float *>(pcm.constData());
                std::lock_guard<std::mutex> guard(lock);
                // Samples are interleaved, so stepping by the channel count picks the first
                // channel of each frame: with two channels the indices are 0, 2, 4 and so on.
                for (int i = 0; i < frames; ++i)
                    left.push_back(s[i * channels]);
            },
            Qt::DirectConnection);
        node->setActive(true);
    }
    // Stops the source first, then deletes the processor, then ends the thread. The wait at the
    // end is required: destroying a QThread that still runs aborts the program, and the members go
    // as soon as this body is left.
    ~ReceivingGraph()
    {
        node->setActive(false);
        delete processor;
        thread.quit();
        thread.wait();
    }
    // Share of the last second's energy at hz.
    double toneShare(double hz)
    {
        // A Goertzel filter: the loop gathers the signal's strength at one frequency without a
        // full transform. A pure sine of amplitude 0.4 over 48000 samples has the energy 48000 *
        // 0.16 / 2 = 3840 and the power 9600 * 9600 = 92160000; 3840 * 48000 / 2 is the same
        // number, so the share is 1. That scale holds for whole hertz values strictly between 0
        // and 24000.
        std::lock_guard<std::mutex> guard(lock);
        // With less than a second collected all of it is used. As n is never above the size, the
        // start index size() - n can't wrap; with nothing collected the loop is skipped.
        const size_t n = std::min<size_t>(left.size(), 48000);
        const double w = 2.0 * M_PI * hz / 48000.0;
        const double coeff = 2.0 * std::cos(w);
        double s1 = 0, s2 = 0, energy = 0;
        for (size_t i = left.size() - n; i < left.size(); ++i) {
            const double x = left[i];
            const double s0 = x + coeff * s1 - s2;
            s2 = s1;
            s1 = s0;
            energy += x * x;
        }
        const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
        // Silence or an empty collection has no energy and gives 0 instead of a division by zero,
        // so a test that waits for a share above 0.8 just goes on waiting.
        return energy > 0 ? power / (energy * double(n) / 2.0) : 0.0;
    }
    // Takes the lock because the sink may be appending at the same moment.
    size_t collected()
    {
        std::lock_guard<std::mutex> guard(lock);
        return left.size();
    }

    // Must have finished before it is destroyed; the destructor sees to that.
    QThread thread;
    // Lives on the thread above but is owned here by a plain pointer and deleted in the
    // destructor.
    AudioProcessor *processor = nullptr;
    // Made by the processor and not deleted here. Tests hand it to the server, which therefore has
    // to let go of it before the graph is gone.
    APSrtSourceNode *node = nullptr;
    // Guards left between the emitting thread and the test's thread.
    std::mutex lock;
    // Every left sample since the start. It is never trimmed, so it grows by one float per frame
    // for as long as the graph lives.
    std::vector<float> left;
};

// A bare SRT caller in file mode, for what no tool does: a caller that sends
// and never reads.
struct RawCaller
{
    // A receive buffer size of 0 keeps the library's defaults. A positive one also narrows the
    // flow window to 32 packets, so that a caller that doesn't read fills up quickly. SRT takes
    // these options only before the connection is made, hence here and not in connectTo().
    explicit RawCaller(int receiveBufferBytes = 0)
    {
        socket = srt_create_socket();
        // File mode carries a plain byte stream without message borders, the way the link's own
        // ends talk. A caller left in the default live mode is refused in the handshake.
        const int fileMode = SRTT_FILE;
        srt_setsockflag(socket, SRTO_TRANSTYPE, &fileMode, sizeof fileMode);
        if (receiveBufferBytes > 0) {
            const int fc = 32;
            srt_setsockflag(socket, SRTO_FC, &fc, sizeof fc);
            srt_setsockflag(socket, SRTO_RCVBUF, &receiveBufferBytes, sizeof receiveBufferBytes);
        }
    }
    ~RawCaller()
    {
        // In file mode SRT lingers on close while data is unsent, which could hold the test for
        // minutes behind a peer that has stopped reading. With blocking sends switched off,
        // srt_close returns at once and the library finishes the closing in the background.
        const int no = 0;
        srt_setsockflag(socket, SRTO_SNDSYN, &no, sizeof no);
        srt_close(socket);
    }
    // Blocks until the handshake is decided. True means just that SRT has a connection: the server
    // may still leave the caller waiting and not read its hello, as the test with two callers
    // shows.
    bool connectTo(int port)
    {
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return srt_connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof address)
            != SRT_ERROR;
    }
    // srt_send may take just part of the bytes in stream mode, so the loop goes on from where it
    // stopped. The two seconds bound each call and not the whole transfer. False means that a call
    // timed out or the connection broke, possibly after some bytes had gone out; an empty array
    // sends nothing and gives true.
    bool send(const QByteArray &bytes)
    {
        const int timeout = 2000;
        srt_setsockflag(socket, SRTO_SNDTIMEO, &timeout, sizeof timeout);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const int n = srt_send(socket, bytes.constData() + done, int(bytes.size() - done));
            if (n <= 0)
                return false;
            done += n;
        }
        return true;
    }
    // The next whole frame within timeoutMs; type 0 when none came.
    DecodedFrame receiveFrame(int timeoutMs)
    {
        // Decodes before it reads, so a frame left over from the previous call is returned without
        // touching the socket. Bytes behind the decoded frame stay in the buffer for the next
        // call, which lets two frames from one packet come out one by one.
        DecodedFrame frame;
        QElapsedTimer clock;
        clock.start();
        while (!tryDecode(buffer, frame) && clock.elapsed() < timeoutMs) {
            // The clock may pass the limit between the loop's test and this line. A floor of 1 ms
            // keeps the value from falling to -1, which SRT takes as waiting for ever.
            const int wait = int(qMax<qint64>(1, timeoutMs - clock.elapsed()));
            srt_setsockflag(socket, SRTO_RCVTIMEO, &wait, sizeof wait);
            char block[4096];
            const int n = srt_recv(socket, block, sizeof block);
            // Covers both a receive time-out and a closed connection. The frame then still has
            // type 0, and bytes of a half frame stay in the buffer.
            if (n <= 0)
                break;
            buffer.append(block, n);
        }
        return frame;
    }
    // The value SRT uses for an invalid socket, held until the constructor has made a real one.
    int socket = -1;
    // Bytes received and not yet decoded; tryDecode() takes whole frames off its front.
    QByteArray buffer;
};

} // namespace

// The link end to end: our sender and receiver over real SRT with our MP3 and
// Opus encoders and a running graph; srt-live-transmit capturing what the
// sender writes and delivering byte streams to the receiver; srt-tunnel
// carrying both directions between our ends and a Python frame peer.
class TestOrvixLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void senderToReceiverPlaysTheTone_data();
    void senderToReceiverPlaysTheTone();
    void busyPortMovesUpAndTheRangeEndsAt65535();
    void helloPasswordDecidesAcceptance_data();
    void helloPasswordDecidesAcceptance();
    void wrongPasswordsAreLoggedOnceAMinutePerAddressAndCounted();
    void framesBeforeTheHelloDropTheCaller_data();
    void framesBeforeTheHelloDropTheCaller();
    void silentCallerIsDroppedAfterTheHelloTimeout();
    void secondCallerWaitsUntilTheFirstHasGone();
    void senderGetsInWhileSilentCallersArrive_data();
    void senderGetsInWhileSilentCallersArrive();
    void guessesFromOneAddressAreCheckedAboutOnceASecond();
    void heldBackAddressIsRefusedAtTheDoorForADoublingTime();
    void senderFromElsewhereGetsInWhileGuessersCycleAddresses();
    void senderHeldBackAtItsAddressIsOnAgainSoonAfterTheGuessingStops();
    void injectedStreamsThroughSrtLiveTransmit_data();
    void injectedStreamsThroughSrtLiveTransmit();
    void callerThatNeverReadsIsDroppedNotWaitedFor();
    void liveModeCallersWaitAtTheDoorFewAtATime();
    void floodAfterTheHelloKeepsTheLoopTurning_data();
    void floodAfterTheHelloKeepsTheLoopTurning();
    void captureShowsTheHelloByteForByteAndTheMissingReplyReconnects();
    void pingsCarryTheWallClockAndASilentReceiverIsGivenUp();
    void senderReadsRepliesLeniently_data();
    void senderReadsRepliesLeniently();
    void receiverThatStopsReadingEndsTheSendWithinTheBound();
    void everyAddressFormReachesTheDualStackReceiver_data();
    void everyAddressFormReachesTheDualStackReceiver();
    void unresolvableHostOnAFreshStreamerFails();
    void firstStartBeforeTheReceiver_data();
    void firstStartBeforeTheReceiver();
    void afterOneConnectionFailedAttemptsRetry();

private:
    // A streamer wired the way the station set-up wires it: the hello on
    // every established connection.
    std::unique_ptr<OrvixSrtStreamer> makeStreamer(int port, const QString &password,
        const QString &codec = QStringLiteral("mp3"));
    std::unique_ptr<OrvixSourceServer> makeServer(const QString &password);
    QByteArray adtsBytes();

    QTemporaryDir m_dir;
};

// Runs once before the first test. A failed check here makes Qt Test skip all the others.
void TestOrvixLink::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The bare SRT parties of some tests start before any link end does.
    SrtRuntime::ensureStarted();
    // Switches off debug output alone. Info lines must go on being produced, since several tests
    // count them through MessageCapture.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

// The streamer comes back configured but not started, so a test can still change the address, the
// time-outs or the reconnect mode. The default here is Normal; tests whose first call may be
// turned away set Always themselves.
std::unique_ptr<OrvixSrtStreamer> TestOrvixLink::makeStreamer(
    int port, const QString &password, const QString &codec)
{
    auto streamer = std::make_unique<OrvixSrtStreamer>();
    streamer->setName(QStringLiteral("Link"));
    streamer->setAddress(QStringLiteral("127.0.0.1"));
    streamer->setPort(uint16_t(port));
    streamer->setPassword(password);
    streamer->setBitRate(128);
    streamer->setSampleRate(48000);
    streamer->setChannelCount(2);
    streamer->setReconnectDelay(0.1f);
    streamer->setReconnectMode(ReconnectMode::Normal);
    streamer->setConnectionTimeout(1000);
    streamer->setPollInterval(10);
    // The lambda holds a plain pointer instead of the unique_ptr that is about to be returned. The
    // streamer is also the connection's context, so the connection ends with it and the pointer
    // can't be used afterwards. Codec and password are copied: a later setPassword() doesn't
    // change the hello, while a changed bit rate does.
    OrvixSrtStreamer *s = streamer.get();
    QObject::connect(s, &Streamer::streamEstablishedSignal, s, [s, codec, password] {
        s->sendHello(codec, s->getBitRate(), s->getSampleRate(), s->getChannelCount(), password);
    });
    return streamer;
}

// Gives null when the server can't start, so callers check the result first. The port was free
// when asked for, but another program may take it before the bind, and the server then moves up;
// that is why tests call boundPort() and not the port asked for here.
std::unique_ptr<OrvixSourceServer> TestOrvixLink::makeServer(const QString &password)
{
    auto server = std::make_unique<OrvixSourceServer>();
    server->setPollInterval(10);
    if (!server->start(int(SrtTools::freeUdpPort()), password))
        return nullptr;
    return server;
}

// Has ffmpeg write four seconds of a 440 Hz sine as AAC in ADTS frames, once; later calls read the
// file kept in the temporary directory. If the file can't be opened the result is empty, so a test
// that needs real audio has to check the size. At 128 kbit/s the nominal size is 64000 bytes.
QByteArray TestOrvixLink::adtsBytes()
{
    const QString path = m_dir.filePath(QStringLiteral("tone.aac"));
    if (!QFile::exists(path)) {
        QProcess p;
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(QStringLiteral("ffmpeg"),
            { "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                "aevalsrc=0.4*sin(2*PI*440*t):s=48000:d=4", "-ac", "2", "-c:a", "aac", "-b:a",
                "128k", "-f", "adts", path });
        p.waitForFinished(30000);
    }
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The block sizes are the codecs' own frame lengths at 48 kHz: 1152 samples are one MP3 frame of
// 24 ms, 960 samples one Opus frame of 20 ms.
void TestOrvixLink::senderToReceiverPlaysTheTone_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("blockFrames");
    QTest::newRow("mp3") << int(Encoder::MP3) << "mp3" << 1152;
    QTest::newRow("opus") << int(Encoder::OPUS) << "opus" << 960;
}

// Follows one session all the way: hello, audio, title, listener count and round-trip time, then a
// stop and a second session with the same two objects.
void TestOrvixLink::senderToReceiverPlaysTheTone()
{
    QFETCH(int, codec);
    QFETCH(QString, name);
    QFETCH(int, blockFrames);

    // Declared before the server and so destroyed after it, which keeps the node alive for as long
    // as the server may hold it, even when a failed check leaves the test early.
    ReceivingGraph graph;
    auto server = makeServer(QStringLiteral("s3cret"));
    QVERIFY(server);
    server->setSourceNode(graph.node);
    QSignalSpy connected(server.get(), &OrvixSourceServer::clientConnectedSignal);
    QSignalSpy disconnected(server.get(), &OrvixSourceServer::clientDisconnectedSignal);
    QSignalSpy songs(server.get(), &OrvixSourceServer::songChangedSignal);

    auto streamer = makeStreamer(server->boundPort(), QStringLiteral("s3cret"), name);
    // Short enough for several pongs, and with them round-trip times, within the three seconds of
    // tone.
    streamer->setPingInterval(100);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy counts(streamer.get(), &Streamer::listenerCountAvailableSignal);
    QSignalSpy rtts(streamer.get(), &OrvixSrtStreamer::rttUpdatedSignal);

    Encoder encoder { Encoder::Codec(codec) };
    encoder.setSampleRate(48000);
    encoder.setChannelCount(2);
    encoder.setBitRate(128);
    QCOMPARE(encoder.init(), Encoder::NoError);
    // The station code passes encoded chunks on only while streaming.
    connect(&encoder, &Encoder::encodedDataAvailable, streamer.get(),
        [&](const QByteArray &bytes, Encoder *, void *) {
            if (streamer->getState() == Streamer::Streaming)
                streamer->sendData(bytes);
        });

    // NoError says that the attempt has begun, not that anybody answered. The accepted hello,
    // waited for next, is what makes the state Streaming.
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);
    QCOMPARE(streamer->getState(), Streamer::Streaming);
    QCOMPARE(connected.size(), 1);
    QCOMPARE(connected.at(0).at(0).toString(), name);
    QCOMPARE(connected.at(0).at(1).toInt(), 128);
    QCOMPARE(connected.at(0).at(2).toInt(), 48000);
    QCOMPARE(connected.at(0).at(3).toInt(), 2);

    // Three seconds of tone at about real time, so the node's queue plays.
    qint64 frame = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3000) {
        // Keeps the audio about 200 ms ahead of the clock. At the start MP3 blocks go out for 0,
        // 24 up to 192 ms, nine blocks or 216 ms, and then the loop waits. Sending without this
        // bound would pile up the whole tone at once; sending exactly on time would leave the
        // node's queue empty at the first delay.
        while (frame * 1000 / 48000 < clock.elapsed() + 200) {
            encoder.encodeSlot(MediaProbe::toneBlock(blockFrames, 2, 48000, frame), 2, blockFrames);
            frame += blockFrames;
        }
        QTest::qWait(10);
    }
    QVERIFY(graph.node->isDecoderOpen());
    // Encoding and start-up cost some purity, so the bound is below 1. A stream with dropouts or
    // the wrong channel layout or rate spreads its energy over other frequencies and falls under
    // it.
    QVERIFY2(graph.toneShare(440.0) > 0.8, qPrintable(QString::number(graph.toneShare(440.0))));

    // The dash in the title is not ASCII, so the comparison also proves that the text comes
    // through the frame's encoding unharmed.
    streamer->sendMetadata(QStringLiteral("Artist – Title"));
    QTRY_COMPARE_WITH_TIMEOUT(songs.size(), 1, 3000);
    QCOMPARE(songs.at(0).at(0).toString(), QStringLiteral("Artist – Title"));
    server->sendListenerCount(17);
    QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 1, 3000);
    QCOMPARE(counts.at(0).at(0).toInt(), 17);
    QCOMPARE(streamer->getListenerCount(), 17);
    QTRY_VERIFY_WITH_TIMEOUT(!rtts.isEmpty(), 3000);
    QVERIFY(streamer->getRttMs() >= 0 && streamer->getRttMs() < 1000);

    // A sender restart: one disconnect for the old connection, one connect
    // for the new one.
    streamer->stopStream();
    // The server learns of the stop through the connection, hence the wait. The next start comes
    // after it, so that the counts of two connects and two disconnects can't mix.
    QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 5000);
    QVERIFY(!graph.node->isDecoding());
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 2, 5000);
    server->stop();
    // Compared without waiting: stop() reports the sender that is still on before it returns.
    QCOMPARE(disconnected.size(), 2);
    streamer->stopStream();
    server->setSourceNode(nullptr);
}

// First one busy port, where the server has to take the next one and say so, then a range with
// every port taken, where it has to fail with one critical line.
void TestOrvixLink::busyPortMovesUpAndTheRangeEndsAt65535()
{
    MessageCapture log;
    // A port held by another program, its upper neighbour free.
    QUdpSocket holder;
    quint16 busy = 0;
    // The default port when it and its neighbour are free here, else any.
    for (int i = 0; i < 50 && busy == 0; ++i) {
        const quint16 p = i == 0 ? 9000 : SrtTools::freeUdpPort();
        QUdpSocket probe;
        // The probe shows that the upper neighbour is free and lets it go again; the holder then
        // keeps p itself. If the holder can't bind, busy stays 0 and the next round tries another
        // port. The limit of 65000 leaves room above p for the neighbour.
        if (p < 65000 && probe.bind(QHostAddress::Any, p + 1)) {
            probe.close();
            if (holder.bind(QHostAddress::Any, p))
                busy = p;
        }
    }
    QVERIFY(busy != 0);
    OrvixSourceServer server;
    QVERIFY(server.start(busy, QString()));
    QCOMPARE(server.boundPort(), busy + 1);
    QCOMPARE(log.count(QtInfoMsg,
                 QStringLiteral("ORVIX Link: port %1 was busy, bound to %2 instead")
                     .arg(busy)
                     .arg(busy + 1)),
        1);
    server.stop();
    QCOMPARE(server.boundPort(), 0);

    // Near the top only 65500 to 65535 are tried.
    std::vector<std::unique_ptr<QUdpSocket>> held;
    // Takes all 36 ports from 65500 to 65535. The results of the binds are ignored on purpose of
    // the count: a port that another program holds is just as busy for the server.
    for (int p = 65500; p <= 65535; ++p) {
        auto s = std::make_unique<QUdpSocket>();
        s->bind(QHostAddress::Any, quint16(p));
        held.push_back(std::move(s));
    }
    log.clear();
    QVERIFY(!server.start(65500, QString()));
    QCOMPARE(server.boundPort(), 0);
    QCOMPARE(log.count(QtCriticalMsg,
                 QStringLiteral("Failed to bind ORVIX Link to any port in range 65500 to 65535")),
        1);
    // Frees 65535 alone. The server must try this very last port, and its counter must not run on
    // past it, where a 16-bit port would wrap to 0.
    held.back()->close();
    QVERIFY(server.start(65500, QString()));
    QCOMPARE(server.boundPort(), 65535);
}

// The rows differ in one thing each from the accepted hello: letter case, length, an absent key, a
// payload that isn't JSON. The first row shows that a server without a password takes any hello.
void TestOrvixLink::helloPasswordDecidesAcceptance_data()
{
    QTest::addColumn<QString>("serverPassword");
    QTest::addColumn<QByteArray>("hello");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = makeHello("aac", 128, 44100, 2, "s3cret");
    QTest::newRow("no server password, any hello")
        << QString() << makeHello("aac", 128, 44100, 2, "whatever") << true;
    QTest::newRow("matching password") << "s3cret" << good << true;
    QTest::newRow("wrong case") << "s3cret" << makeHello("aac", 128, 44100, 2, "S3cret") << false;
    QTest::newRow("longer") << "s3cret" << makeHello("aac", 128, 44100, 2, "s3cret!") << false;
    QTest::newRow("missing password key")
        << "s3cret"
        << encode(Hello, "{\"bitrate\":128,\"channels\":2,\"codec\":\"aac\",\"samplerate\":44100}")
        << false;
    QTest::newRow("not json") << "s3cret" << encode(Hello, "password=s3cret") << false;
}

// The hello takes the way from the Python peer over TCP into srt-tunnel and from there over SRT to
// the server, and the reply comes back the same way. Comparing the raw bytes of the reply fixes
// the wire format and not just its meaning.
void TestOrvixLink::helloPasswordDecidesAcceptance()
{
    QFETCH(QString, serverPassword);
    QFETCH(QByteArray, hello);
    QFETCH(bool, accepted);
    ReceivingGraph graph;
    auto server = makeServer(serverPassword);
    QVERIFY(server);
    server->setSourceNode(graph.node);
    QSignalSpy connected(server.get(), &OrvixSourceServer::clientConnectedSignal);
    QSignalSpy disconnected(server.get(), &OrvixSourceServer::clientDisconnectedSignal);
    LinkFramePeer peer;
    QVERIFY(peer.start());
    SrtTools tools;
    const quint16 tcp = LoopbackPort::freeTcpPort();
    QVERIFY(tools.startTunnelToSrt(tcp, quint16(server->boundPort())) >= 0);
    const int conn = peer.connectTcp(tcp);
    QVERIFY(conn > 0);
    peer.sendTcp(conn, hello);
    // Waiting for the expected type keeps the two branches apart: a wrong decision by the server
    // shows as an empty reply after five seconds.
    const QJsonObject reply = peer.waitForFrame(accepted ? Hello : OrvixSrtFrame::Error, 5000);
    QVERIFY2(!reply.isEmpty(), "no answer to the hello");
    if (accepted) {
        QCOMPARE(reply.value("raw").toString(), QString::fromLatin1(makeHelloOk().toHex()));
        QTRY_COMPARE(connected.size(), 1);
        QCOMPARE(connected.at(0).at(0).toString(), QStringLiteral("aac"));
        QVERIFY(graph.node->isDecoding());
        // A second hello is answered again but announces nothing new.
        peer.sendTcp(conn, hello);
        QVERIFY(!peer.waitForFrame(Hello, 5000).isEmpty());
        QCOMPARE(connected.size(), 1);
        QVERIFY(server->isClientConnected());
        // A wrong password in it still drops the sender.
        if (!serverPassword.isEmpty()) {
            peer.sendTcp(conn, makeHello("aac", 128, 44100, 2, "wrong"));
            QVERIFY(!peer.waitForFrame(OrvixSrtFrame::Error, 5000).isEmpty());
            QTRY_COMPARE(disconnected.size(), 1);
        }
    } else {
        QCOMPARE(reply.value("raw").toString(),
            QString::fromLatin1(makeError("Authentication failed").toHex()));
        // The error frame arrives before the end of the connection, so a refused sender can still
        // tell the reason.
        QVERIFY(!peer.waitForEvent(QStringLiteral("eof"), 5000).isEmpty());
        // A refused caller was never announced as connected, and so no disconnect may be reported
        // for it either.
        QCOMPARE(connected.size(), 0);
        QCOMPARE(disconnected.size(), 0);
        QVERIFY(!server->isClientConnected());
        QVERIFY(!graph.node->isDecoding());
    }
    server->stop();
    // Holds for every row: 0 and 0 after a refusal, 1 and 1 after an accepted hello, whether the
    // second, wrong hello or stop() ended the session.
    QCOMPARE(disconnected.size(), connected.size());
    server->setSourceNode(nullptr);
}

// Three refusals at the clock times 1000, 1000 + interval - 1 and 1000 + interval. The log gets a
// line for the first and the third, while refusedLogins() counts all three. Three is also as many
// as fit here, because the third wrong password starts a block on the address.
void TestOrvixLink::wrongPasswordsAreLoggedOnceAMinutePerAddressAndCounted()
{
    MessageCapture log;
    auto server = makeServer(QStringLiteral("s3cret"));
    QVERIFY(server);
    // Read on the library's thread as well.
    std::atomic<qint64> now = 1000;
    server->setClockForTesting([&now] { return now.load(); });
    const QString line
        = QStringLiteral("ORVIX Link: refused a sender at 127.0.0.1: wrong password");
    LinkFramePeer peer;
    QVERIFY(peer.start());
    SrtTools tools;
    const quint16 tcp = LoopbackPort::freeTcpPort();
    QVERIFY(tools.startTunnelToSrt(tcp, quint16(server->boundPort())) >= 0);
    // Ends only when the server has let the caller go, so that the next attempt isn't left waiting
    // behind this one. A failed check leaves just the lambda: the test is marked as failed but
    // goes on with the next line.
    auto refusedOnce = [&] {
        const int conn = peer.connectTcp(tcp);
        QVERIFY(conn > 0);
        peer.sendTcp(conn, makeHello("aac", 128, 44100, 2, "guess"));
        QVERIFY(!peer.waitForFrame(OrvixSrtFrame::Error, 5000).isEmpty());
        QVERIFY(!peer.waitForEvent(QStringLiteral("eof"), 5000).isEmpty());
        QTRY_VERIFY(!server->isClientConnected());
    };
    refusedOnce();
    QCOMPARE(log.count(QtWarningMsg, line), 1);
    QCOMPARE(server->refusedLogins(), 1);
    // The same sender again within the minute: counted, not logged.
    now += OrvixSourceServer::kRefusalLogIntervalMs - 1;
    refusedOnce();
    QCOMPARE(log.count(QtWarningMsg, line), 1);
    QCOMPARE(server->refusedLogins(), 2);
    // A minute after the line, it is named again.
    now += 1;
    refusedOnce();
    QCOMPARE(log.count(QtWarningMsg, line), 2);
    QCOMPARE(server->refusedLogins(), 3);
    // The password never reaches the log.
    QCOMPARE(log.countContaining(QStringLiteral("guess")), 0);
    server->stop();
}

// Each row is something a caller might send in place of a hello: known types, an unknown one, and
// a mass of frames with no payload.
void TestOrvixLink::framesBeforeTheHelloDropTheCaller_data()
{
    QTest::addColumn<QByteArray>("early");
    QTest::newRow("audio") << makeAudio(QByteArray(4000, '\x11'));
    QTest::newRow("song") << makeMetadata("early");
    QTest::newRow("type 9") << encode(9, "{}");
    QTest::newRow("ping") << makePing(1234);
    QByteArray tiny;
    // An empty frame is its five header bytes, so the row holds 100000 bytes that carry no payload
    // at all. A limit on payload size alone would not notice them.
    for (int i = 0; i < 20000; ++i)
        tiny += encode(9, QByteArray());
    QTest::newRow("a flood of empty frames") << tiny;
}

// Proves both sides of the rule that a hello comes first: what arrives before it ends the
// connection, and what follows it in the same write is used.
void TestOrvixLink::framesBeforeTheHelloDropTheCaller()
{
    QFETCH(QByteArray, early);
    MessageCapture log;
    ReceivingGraph graph;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    server->setSourceNode(graph.node);
    QSignalSpy songs(server.get(), &OrvixSourceServer::songChangedSignal);
    QSignalSpy connected(server.get(), &OrvixSourceServer::clientConnectedSignal);
    LinkFramePeer peer;
    QVERIFY(peer.start());
    SrtTools tools;
    const quint16 tcp = LoopbackPort::freeTcpPort();
    QVERIFY(tools.startTunnelToSrt(tcp, quint16(server->boundPort())) >= 0);
    const int conn = peer.connectTcp(tcp);
    QVERIFY(conn > 0);
    // A good hello right behind it comes too late: only a hello opens.
    peer.sendTcp(conn, early + makeHello("aac", 128, 48000, 2, "pw") + makeMetadata("late"));
    QVERIFY(!peer.waitForEvent(QStringLiteral("eof"), 5000).isEmpty());
    // Nothing was sent back, neither an error frame nor a reply to the good hello that followed.
    QVERIFY(peer.takeFrames().isEmpty());
    QCOMPARE(connected.size(), 0);
    QCOMPARE(songs.size(), 0);
    QCOMPARE(graph.node->queuedBytes(), 0);
    // One line even for the row with 20000 frames: the first of them settles the matter and the
    // rest are not looked at.
    QCOMPARE(log.countContaining(QStringLiteral("before its hello")), 1);

    // A sender that opens with its hello: nothing goes to it before, and what
    // follows the hello is taken.
    const int next = peer.connectTcp(tcp);
    QVERIFY(next > 0);
    // isClientConnected() is already true for a caller that has sent nothing; isAuthenticated() is
    // the one that needs an accepted hello. The count of 5 is sent in exactly this gap.
    QTRY_VERIFY(server->isClientConnected());
    server->sendListenerCount(5);
    peer.sendTcp(next, makeHello("aac", 128, 48000, 2, "pw") + makeMetadata("on time"));
    QTRY_COMPARE(songs.size(), 1);
    QCOMPARE(songs.at(0).at(0).toString(), QStringLiteral("on time"));
    server->sendListenerCount(6);
    const QJsonObject count = peer.waitForFrame(ListenerCount, 20000);
    // The first count to arrive is 6, so the earlier 5 was neither sent nor kept for later.
    QCOMPARE(count.value("payload").toString(), QStringLiteral("{\"count\":6}"));
    // Only the count sent after the hello arrived.
    QVERIFY(peer.takeFrames(ListenerCount).isEmpty());
    server->stop();
    server->setSourceNode(nullptr);
}

// The server has no password here, and a hello is demanded all the same. The caller gets an error
// frame and then the end of its connection.
void TestOrvixLink::silentCallerIsDroppedAfterTheHelloTimeout()
{
    MessageCapture log;
    auto server = makeServer(QString());
    QVERIFY(server);
    server->setHelloTimeout(300);
    QSignalSpy disconnected(server.get(), &OrvixSourceServer::clientDisconnectedSignal);
    LinkFramePeer peer;
    QVERIFY(peer.start());
    SrtTools tools;
    const quint16 tcp = LoopbackPort::freeTcpPort();
    QVERIFY(tools.startTunnelToSrt(tcp, quint16(server->boundPort())) >= 0);
    const int conn = peer.connectTcp(tcp);
    QVERIFY(conn > 0);
    const QJsonObject error = peer.waitForFrame(OrvixSrtFrame::Error, 5000);
    QCOMPARE(error.value("payload").toString(),
        QStringLiteral("{\"message\":\"Authentication timeout\"}"));
    QVERIFY(!peer.waitForEvent(QStringLiteral("eof"), 5000).isEmpty());
    QCOMPARE(log.count(QtWarningMsg,
                 QStringLiteral("Client did not authenticate within timeout, disconnecting")),
        1);
    // The silent caller was never announced with clientConnectedSignal, so its going is not
    // announced either.
    QCOMPARE(disconnected.size(), 0);
    QVERIFY(server->isRunning());
}

// One sender at a time: SRT completes the second handshake and buffers the second hello, but the
// server reads it only after the first sender has gone.
void TestOrvixLink::secondCallerWaitsUntilTheFirstHasGone()
{
    auto server = makeServer(QString());
    QVERIFY(server);
    server->setHelloTimeout(1000);
    QSignalSpy connected(server.get(), &OrvixSourceServer::clientConnectedSignal);
    QSignalSpy disconnected(server.get(), &OrvixSourceServer::clientDisconnectedSignal);
    // Held by pointer so that the test can end this connection in the middle, by destroying the
    // caller.
    auto first = std::make_unique<RawCaller>();
    QVERIFY(first->connectTo(server->boundPort()));
    QVERIFY(first->send(makeHello("mp3", 128, 48000, 2, QString())));
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 1, 5000);
    QCOMPARE(first->receiveFrame(2000).type, quint8(Hello));

    RawCaller second;
    QVERIFY(second.connectTo(server->boundPort()));
    QVERIFY(second.send(makeHello("opus", 96, 48000, 2, QString())));
    // Longer than the hello time-out: the waiting caller's clock has not run.
    QTest::qWait(1500);
    QCOMPARE(connected.size(), 1);

    first.reset();
    QTRY_COMPARE_WITH_TIMEOUT(connected.size(), 2, 5000);
    // One disconnect for the first sender and none for the second, whose connection survived the
    // wait.
    QCOMPARE(disconnected.size(), 1);
    QCOMPARE(connected.at(1).at(0).toString(), QStringLiteral("opus"));
    // The reply was produced from the hello that had lain in the buffer for at least a second and
    // a half; the caller sends nothing new.
    const DecodedFrame reply = second.receiveFrame(2000);
    QCOMPARE(reply.type, quint8(Hello));
    QCOMPARE(reply.payload, QByteArray("{\"status\":\"ok\"}"));
}

void TestOrvixLink::senderGetsInWhileSilentCallersArrive_data()
{
    QTest::addColumn<int>("intervalMs");
    // Long enough that the door is full when the sender calls: the waiting
    // callers have had their second and make room.
    QTest::addColumn<int>("headStartMs");
    // At one call every 200 ms, 3500 ms bring about 17 silent callers before the sender tries; at
    // one a second it is one or two.
    QTest::newRow("one a second") << 1000 << 1500;
    QTest::newRow("five a second") << 200 << 3500;
}

// Callers that connect and say nothing must not keep a real sender out, neither before it is on
// nor afterwards.
void TestOrvixLink::senderGetsInWhileSilentCallersArrive()
{
    QFETCH(int, intervalMs);
    QFETCH(int, headStartMs);
    MessageCapture log;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    const quint16 port = quint16(server->boundPort());
    // Without a hello argument the callers connect and stay silent.
    SrtCallerTrickle silent(port, intervalMs);
    // The silent ones are at the door before the sender calls.
    QTRY_VERIFY_WITH_TIMEOUT(server->waitingCallers() > 0, 5000);
    QTest::qWait(headStartMs);
    QVERIFY(server->waitingCallers() > 0);

    auto streamer = makeStreamer(port, QStringLiteral("pw"));
    // The first call may find the door full, and in the mode Normal a failed first connect would
    // be final. With Always the streamer tries again, and the five seconds below cover those
    // tries.
    streamer->setReconnectMode(ReconnectMode::Always);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);
    qInfo("in after %lld ms, %d silent callers so far, %d refused at the door", clock.elapsed(),
        silent.started(), server->refusedCallers());
    QVERIFY(server->isAuthenticated());
    // Once on, the sender keeps the link while they go on calling.
    QTest::qWait(500);
    QVERIFY(server->isAuthenticated());
    QCOMPARE(accepted.size(), 1);
    // Makes sure the test met its condition: at one call a second, the two seconds or more that
    // have passed hold at least three calls.
    QVERIFY(silent.started() > 2);
    // Each kind of drop is named once, however many there were.
    QVERIFY(log.countContaining(QStringLiteral("Client did not authenticate")) <= 1);
    QVERIFY(log.countContaining(QStringLiteral("while other callers waited")) <= 1);
    streamer->stopStream();
    silent.stop();
    server->stop();
}

// Two things at once: the guessing address gets few of its passwords compared, and a sender from
// another address isn't slowed by it.
void TestOrvixLink::guessesFromOneAddressAreCheckedAboutOnceASecond()
{
    MessageCapture log;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    const quint16 port = quint16(server->boundPort());
    // Fifty guesses a second from 127.0.0.2, each caller given a second.
    QElapsedTimer clock;
    clock.start();
    SrtCallerTrickle guesses(
        port, 20, makeHello("mp3", 128, 48000, 2, "guess"), QStringLiteral("127.0.0.2"), 1000);
    QCOMPARE(guesses.bindFailures(), 0);
    // From here on a block is in force for the guesser, so the sender's login below is measured
    // under that condition.
    QTRY_VERIFY_WITH_TIMEOUT(server->refusedUnchecked() > 0, 5000);

    // The right password from another address gets in at once.
    auto streamer = makeStreamer(port, QStringLiteral("pw"));
    streamer->setReconnectMode(ReconnectMode::Always);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QElapsedTimer senderClock;
    senderClock.start();
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 2000);
    qInfo("the sender was in after %lld ms", senderClock.elapsed());
    streamer->stopStream();
    // Guessing on while nobody is on.
    QTRY_VERIFY_WITH_TIMEOUT(!server->isAuthenticated(), 5000);
    QTest::qWait(1500);
    guesses.stop();
    const qint64 elapsed = clock.elapsed();
    // refusedLogins() includes the attempts turned away without a look at the password, so the
    // difference is the number of passwords really compared.
    const int checked = server->refusedLogins() - server->refusedUnchecked();
    qInfo("%d attempts, %d checked, %d refused unchecked in %lld ms", guesses.started(), checked,
        server->refusedUnchecked(), elapsed);
    QVERIFY(guesses.started() > 50);
    // The upper bound is three free attempts and then one a second: 8 for 5000 ms. As the block
    // doubles from 1 to 2 to 4 seconds, a steady guesser gets fewer, about 5 in that time, which
    // leaves room for timing. The lower bound shows that the free attempts were looked at.
    QVERIFY2(checked >= LoginBackoff::kFreeFailures && checked <= 3 + elapsed / 1000,
        qPrintable(QStringLiteral("%1 checked in %2 ms").arg(checked).arg(elapsed)));
    // Most are turned away before they cost a place at the door.
    QVERIFY(guesses.refusedUnauthorized() > 0);
    // Named once a minute: the address's wrong password, and the unchecked ones with a count.
    QCOMPARE(log.count(QtWarningMsg,
                 QStringLiteral("ORVIX Link: refused a sender at 127.0.0.2: wrong password")),
        1);
    QCOMPARE(log.countContaining(QStringLiteral("login attempts unchecked")), 1);
    QCOMPARE(log.countContaining(QStringLiteral("guess")), 0);
    server->stop();
}

// Walks one address through its block with a clock that moves only when the test moves it, so the
// borders can be tried to the millisecond however slow the machine is.
void TestOrvixLink::heldBackAddressIsRefusedAtTheDoorForADoublingTime()
{
    MessageCapture log;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    // Read on the library's thread as well.
    auto now = std::make_shared<std::atomic<qint64>>(1000);
    // The server's function holds its own share of the clock, so the value lives as long as either
    // of them needs it.
    server->setClockForTesting([now] { return now->load(); });
    const quint16 port = quint16(server->boundPort());
    // One caller from 127.0.0.2 with that password: "checked", "door" (refused
    // before its hello) or "unchecked" (let in but not looked at).
    const auto attempt = [&](const QString &password) -> QString {
        // The counters run on over all attempts, so the outcome of one attempt is read from the
        // change since this point.
        const int refusedBefore = server->refusedLogins();
        const int uncheckedBefore = server->refusedUnchecked();
        // The long interval and the stop() right after leave exactly one caller; settle() then
        // carries that one on to its hello and its end.
        SrtCallerTrickle one(
            port, 60000, makeHello("mp3", 128, 48000, 2, password), QStringLiteral("127.0.0.2"));
        one.stop();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 5000) {
            QTest::qWait(10);
            one.settle();
            // Looked at first, because a refused handshake never gets as far as a connection or a
            // hello. The wait for the counter keeps this refusal from being taken for part of the
            // next attempt.
            if (one.refusedUnauthorized() > 0) {
                // Counted at the server's next poll, before the next attempt.
                while (server->refusedUnchecked() == uncheckedBefore && clock.elapsed() < 5000)
                    QTest::qWait(10);
                return QStringLiteral("door");
            }
            if (one.connected() == 0)
                continue;
            // A fourth outcome, "in", for a password that was accepted; "nothing" after five
            // seconds means that none of the others was seen, and fails the comparison.
            if (server->isAuthenticated())
                return QStringLiteral("in");
            if (server->refusedLogins() > refusedBefore)
                return server->refusedUnchecked() > uncheckedBefore ? QStringLiteral("unchecked")
                                                                    : QStringLiteral("checked");
        }
        return QStringLiteral("nothing");
    };
    // The clock stands at 1000 for all of these. The last of them starts a block that ends at
    // 2000.
    for (int i = 0; i < LoginBackoff::kFreeFailures; ++i)
        QCOMPARE(attempt(QStringLiteral("guess")), QStringLiteral("checked"));
    QCOMPARE(attempt(QStringLiteral("guess")), QStringLiteral("door"));
    // Even the right password waits out the block.
    QCOMPARE(attempt(QStringLiteral("pw")), QStringLiteral("door"));
    *now += 999;
    // At 1999, one millisecond before the end. The refusals at the door don't count as failures:
    // if they did, the block would be longer by now and the attempt at 2000 would be refused too.
    QCOMPARE(attempt(QStringLiteral("guess")), QStringLiteral("door"));
    *now += 1;
    // At 2000 the password is looked at again, is wrong, and starts a block twice as long, up to
    // 4000.
    QCOMPARE(attempt(QStringLiteral("guess")), QStringLiteral("checked"));
    // Two seconds now.
    *now += 1999;
    QCOMPARE(attempt(QStringLiteral("guess")), QStringLiteral("door"));
    *now += 1;
    QCOMPARE(attempt(QStringLiteral("pw")), QStringLiteral("in"));
    // In and out again with the right one: the count stays, so a guesser
    // behind the sender's address is held back again by its next guess.
    QTRY_VERIFY(server->isAuthenticated());
    // The restart ends the session and frees the link for the next attempt. The port must be the
    // same, as the attempts go on calling it.
    server->stop();
    QVERIFY(server->start(port, QStringLiteral("pw")));
    QCOMPARE(attempt(QStringLiteral("guess")), QStringLiteral("checked"));
    // Had the login or the restart cleared the address's count, the guess before would have been a
    // free one and this one would have been checked.
    QCOMPARE(attempt(QStringLiteral("guess")), QStringLiteral("door"));

    // The door's refusals: the first named at once, the rest a minute on with
    // their count.
    QCOMPARE(log.countContaining(QStringLiteral("login attempts unchecked")), 1);
    // The door refused five attempts in all: the second guess, the right password, the ones at
    // 1999 and 3999, and the last. The first was logged at once with the count 1, which leaves 4
    // for the next line.
    QCOMPARE(log.countContaining(QStringLiteral("refused 1 login attempts unchecked")), 1);
    *now += OrvixSourceServer::kRefusalLogIntervalMs;
    // No further caller is needed for this line: the server writes it by itself at a poll after
    // the interval has passed, hence the wait.
    QTRY_COMPARE(log.countContaining(QStringLiteral("login attempts unchecked")), 2);
    QCOMPARE(log.countContaining(QStringLiteral("refused 4 login attempts unchecked")), 1);
    server->stop();
}

// Changing addresses gets a guesser round a block by address, so here the question is whether
// addresses with failures on record give way to one without any.
void TestOrvixLink::senderFromElsewhereGetsInWhileGuessersCycleAddresses()
{
    MessageCapture log;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    const quint16 port = quint16(server->boundPort());
    // 200 addresses, each guessing every 4 s, staggered: 50 guesses a second,
    // each hello sent as soon as its caller is through.
    const QByteArray guess = makeHello("mp3", 128, 48000, 2, "guess");
    std::vector<std::unique_ptr<SrtCallerTrickle>> guessers;
    QTimer settle;
    // The slot runs only while an event loop turns, that is within qWait and the QTRY macros, and
    // in the same thread. So it can't walk the list in the middle of a push_back.
    QObject::connect(&settle, &QTimer::timeout, [&guessers] {
        for (const auto &guesser : guessers)
            guesser->settle();
    });
    settle.start(10);
    for (int i = 0; i < 200; ++i) {
        guessers.push_back(std::make_unique<SrtCallerTrickle>(
            port, 4000, guess, QStringLiteral("127.0.3.%1").arg(i + 1), 1000));
        QTest::qWait(20);
    }
    // Most addresses have guessed by now (they are on record), and the
    // guessers are short of room at the door.
    QTRY_VERIFY_WITH_TIMEOUT(server->refusedLogins() >= 100, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(server->refusedCallers() > 0, 10000);

    // The sender calls from an address that never guessed: let in at its
    // first call nearly every time, never refused as if the door were full.
    constexpr int kTries = 10;
    int inAtOnce = 0;
    for (int i = 0; i < kTries; ++i) {
        // A new streamer for every try, so no try profits from the state or the retries of the one
        // before.
        auto streamer = makeStreamer(port, QStringLiteral("pw"));
        QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
        QSignalSpy heldBack(streamer.get(), &OrvixSrtStreamer::heldBackSignal);
        QCOMPARE(streamer->startStream(), Streamer::NoError);
        QTRY_VERIFY_WITH_TIMEOUT(accepted.size() == 1, 10000);
        // Getting in is demanded of every try; getting in without having been held back is
        // counted.
        inAtOnce += heldBack.isEmpty() ? 1 : 0;
        if (!heldBack.isEmpty())
            qInfo() << "held back:" << heldBack.at(0).at(0).toString() << "held"
                    << server->waitingCallers();
        streamer->stopStream();
        // The link has to be free before the next try, or that one would wait for this session's
        // end and measure something else.
        QTRY_VERIFY_WITH_TIMEOUT(!server->isAuthenticated(), 5000);
    }
    qInfo("%d of %d tries in at the first call; %d guesses refused, %d callers turned away",
        inAtOnce, kTries, server->refusedLogins(), server->refusedCallers());
    // One of ten may need a second call: when the sender arrives, every place may happen to be
    // held by callers that are not yet known as guessers.
    QVERIFY2(inAtOnce >= kTries - 1, qPrintable(QString::number(inAtOnce)));
    // The timer goes first, since its slot walks the list that is cleared next.
    settle.stop();
    guessers.clear();
    server->stop();
}

void TestOrvixLink::senderHeldBackAtItsAddressIsOnAgainSoonAfterTheGuessingStops()
{
    MessageCapture log;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    const quint16 port = quint16(server->boundPort());
    // A guesser at full speed from the sender's own address (two studios
    // behind one router).
    SrtCallerTrickle guesses(
        port, 20, makeHello("mp3", 128, 48000, 2, "guess"), QStringLiteral("127.0.0.1"), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(server->refusedUnchecked() > 0, 5000);

    // A first start in the reconnect mode Normal: refused for now, it calls
    // again by itself and says why.
    auto streamer = makeStreamer(port, QStringLiteral("pw"));
    streamer->setReconnectDelay(0.5f);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy rejected(streamer.get(), &OrvixSrtStreamer::helloRejectedSignal);
    QSignalSpy heldBack(streamer.get(), &OrvixSrtStreamer::heldBackSignal);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(heldBack.size() > 0, 5000);
    // The reason names wrong passwords, so the person at the sender can tell a block on the
    // address from a receiver that is down.
    QVERIFY(heldBack.at(0).at(0).toString().contains(QStringLiteral("wrong passwords")));
    QTest::qWait(2000);
    // In two seconds with a retry delay of half a second the streamer must have called again. It
    // has either been held back once more or slipped in between two blocks.
    QVERIFY(heldBack.size() > 1 || accepted.size() == 1);

    guesses.stop();
    QElapsedTimer sinceStop;
    sinceStop.start();
    // The block runs out within its longest length; then the next call.
    QTRY_VERIFY_WITH_TIMEOUT(accepted.size() == 1, int(LoginBackoff::kLongestBlockMs) + 5000);
    qInfo("on again %lld ms after the guessing stopped, held back %lld times",
        sinceStop.elapsed(), qlonglong(heldBack.size()));
    // The three checks that follow tell a hold-back from a failure: no rejected hello, no state
    // other than Connecting in any loss reported, and no line about a failed connect. In the mode
    // Normal a real failure on the first start would have ended the attempts.
    QCOMPARE(rejected.size(), 0);
    for (const QList<QVariant> &state : std::as_const(lost))
        QCOMPARE(state.at(0).value<Streamer::State>(), Streamer::Connecting);
    QCOMPARE(log.countContaining(QStringLiteral("SRT connect failed")), 0);
    streamer->stopStream();
    server->stop();
}

// One row with good audio in awkward pieces and four that must end the connection for different
// reasons.
void TestOrvixLink::injectedStreamsThroughSrtLiveTransmit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("adts cut at random points") << "adts";
    QTest::newRow("audio header above 1 MiB") << "big-audio";
    QTest::newRow("hello header above 64 KiB") << "big-hello";
    QTest::newRow("wrong password") << "wrong";
    QTest::newRow("silence") << "silence";
}

// The peer's UDP datagrams go into srt-live-transmit, which passes them on over SRT, so the server
// sees a stream that was cut up by a program other than our sender.
void TestOrvixLink::injectedStreamsThroughSrtLiveTransmit()
{
    QFETCH(QString, kind);
    MessageCapture log;
    ReceivingGraph graph;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    // Short only where the silence is the point: the other streams start with
    // their hello, which a loaded machine may take longer than that to send.
    server->setHelloTimeout(kind == "silence" ? 400 : OrvixSourceServer::kHelloTimeoutMs);
    server->setSourceNode(graph.node);
    QSignalSpy connected(server.get(), &OrvixSourceServer::clientConnectedSignal);
    QSignalSpy disconnected(server.get(), &OrvixSourceServer::clientDisconnectedSignal);
    LinkFramePeer peer;
    QVERIFY(peer.start());
    SrtTools tools;
    const quint16 udp = SrtTools::freeUdpPort();
    const int injector = tools.startInjection(udp, quint16(server->boundPort()));
    QVERIFY(injector >= 0);
    // Needs no hello: the connection alone makes this true. The stream is sent only afterwards, so
    // that its first bytes, the hello, have a connection to travel on.
    QTRY_VERIFY_WITH_TIMEOUT(server->isClientConnected(), 5000);

    const QByteArray hello = makeHello("aac", 128, 48000, 2, "pw");
    if (kind == "adts") {
        const QByteArray adts = adtsBytes();
        QVERIFY(adts.size() > 20000);
        QByteArray stream = hello;
        // The fixed seed gives the same cuts in each run, so a failure can be repeated.
        QRandomGenerator rng(18);
        for (qsizetype at = 0; at < adts.size();) {
            // Pieces of 1 to 2999 bytes, the last one shortened to what is left. The cuts ignore
            // the ADTS frames, so a frame may begin in one audio frame of the link and end in the
            // next, and the decoder has to join them.
            const qsizetype n = qMin<qsizetype>(rng.bounded(1, 3000), adts.size() - at);
            stream += makeAudio(adts.mid(at, n));
            at += n;
        }
        // Datagrams of 1316 bytes, the usual payload of an SRT live packet, cut the link's frames
        // once more at places of their own.
        peer.sendUdp(udp, stream, 1316, 2);
        QTRY_VERIFY_WITH_TIMEOUT(graph.node->isDecoderOpen(), 8000);
        QTRY_VERIFY_WITH_TIMEOUT(graph.toneShare(440.0) > 0.8, 8000);
        QCOMPARE(connected.size(), 1);
        QCOMPARE(graph.node->decoderName(), QStringLiteral("aac"));
    } else if (kind == "big-audio") {
        QByteArray stream = hello + makeAudio(adtsBytes().left(2000));
        // The header reads type 1 and length 0x00200001, that is 2097153 bytes, above the limit of
        // 1048576. Just 60000 bytes follow, so the receiver has to decide by the header and not
        // wait for the rest.
        stream += QByteArray::fromHex("0100200001") + QByteArray(60000, '\x55');
        peer.sendUdp(udp, stream);
        // The hello before it was accepted, so this drop is announced with a disconnect, unlike
        // those of the rows below.
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.size(), 1, 5000);
        QCOMPARE(log.countContaining(QStringLiteral("is longer than 1048576 bytes")), 1);
    } else if (kind == "big-hello") {
        // Type 4 with the length 0x00010001, or 65537: one byte above the limit for a hello. Again
        // far fewer bytes follow than announced.
        peer.sendUdp(udp, QByteArray::fromHex("0400010001") + QByteArray(20000, '{'));
        QTRY_VERIFY_WITH_TIMEOUT(!server->isClientConnected(), 5000);
        QCOMPARE(log.countContaining(QStringLiteral("is longer than 65536 bytes")), 1);
        QCOMPARE(connected.size(), 0);
    } else if (kind == "wrong") {
        // The audio directly behind the refused hello must not reach the node, which the empty
        // queue shows.
        peer.sendUdp(udp, makeHello("aac", 128, 48000, 2, "PW") + makeAudio("xxxx"));
        QTRY_VERIFY_WITH_TIMEOUT(!server->isClientConnected(), 5000);
        QCOMPARE(connected.size(), 0);
        QCOMPARE(graph.node->queuedBytes(), 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!server->isClientConnected(), 5000);
        QCOMPARE(log.count(QtWarningMsg,
                     QStringLiteral("Client did not authenticate within timeout, disconnecting")),
            1);
    }
    // The party that was dropped sees its connection end.
    if (kind != "adts")
        QVERIFY(tools.waitForExit(injector, 10000));
    // Dropping a caller must leave the server listening for the next one.
    QVERIFY(server->isRunning());
    server->stop();
    QCOMPARE(disconnected.size(), connected.size());
    server->setSourceNode(nullptr);
}

// The server answers pings from its own thread, so a pong that can't be sent would hold everything
// else there if it were waited for. The caller must be dropped instead.
void TestOrvixLink::callerThatNeverReadsIsDroppedNotWaitedFor()
{
    MessageCapture log;
    auto server = makeServer(QString());
    QVERIFY(server);
    // A receive buffer of 48000 bytes, small enough to fill within two rounds of pongs.
    RawCaller caller(32 * 1500);
    QVERIFY(caller.connectTo(server->boundPort()));
    QTRY_VERIFY_WITH_TIMEOUT(server->isClientConnected(), 5000);
    QVERIFY(caller.send(makeHello("mp3", 128, 48000, 2, QString())));
    // Pings by the thousand and never a read: the pongs pile up on our side.
    QByteArray pings;
    // The pongs to one round come to 30890 bytes: 2000 times 5 header bytes, 7 bytes of JSON
    // around the number, and 6890 digits. After the second round the caller's buffer can't hold
    // more and the pongs stay on the server's side.
    for (int i = 0; i < 2000; ++i)
        pings += makePing(i);
    for (int round = 0; round < 10 && server->isClientConnected(); ++round) {
        // A send that fails means that the connection has been cut or is stuck, which is what the
        // test waits for; the check after the loop decides.
        if (!caller.send(pings))
            break;
        QTest::qWait(100);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!server->isClientConnected(), 15000);
    QCOMPARE(log.countContaining(QStringLiteral("Failed to send pong:")), 1);
    QVERIFY(server->isRunning());
}

// A burst of callers in the wrong mode can't get in, but may occupy the door. The test bounds how
// many are taken up at once and how often that is logged, and then shows that a real sender still
// gets in.
void TestOrvixLink::liveModeCallersWaitAtTheDoorFewAtATime()
{
    MessageCapture log;
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    // Read on the library's thread as well.
    std::atomic<qint64> now = 1000;
    server->setClockForTesting([&now] { return now.load(); });
    const quint16 port = quint16(server->boundPort());
    const QString line = QStringLiteral("callers were already waiting for their hello");

    // Refused in the handshake anyway (the link is in file mode), but each
    // one the library works on holds its buffers until it lets it go.
    const SrtCallerBurst::Outcome first = SrtCallerBurst::run(port, 200, 200);
    // None connects, because a live mode caller and a listener in file mode don't agree in the
    // handshake, and none is still undecided when the burst is over.
    QCOMPARE(first.connected, 0);
    QCOMPARE(first.pending, 0);
    QTRY_VERIFY(server->refusedCallers() > 0);
    QVERIFY2(server->refusedCallers() >= 100,
        qPrintable(QStringLiteral("only %1 of 200 refused at the door")
                       .arg(server->refusedCallers())));
    QTRY_COMPARE(log.countContaining(line), 1);

    // Within the minute the next burst is counted, not logged.
    const int before = server->refusedCallers();
    QCOMPARE(SrtCallerBurst::run(port, 100, 100).connected, 0);
    // The count alone shows that the second burst met a full door too; the log has to stay as it
    // was.
    QTRY_VERIFY(server->refusedCallers() > before);
    // Several polls of 10 ms, time enough for a second line to appear if one were written too
    // early.
    QTest::qWait(100);
    QCOMPARE(log.countContaining(line), 1);
    now += OrvixSourceServer::kRefusalLogIntervalMs;
    // Written at a poll once the interval is over, without a new caller.
    QTRY_COMPARE(log.countContaining(line), 2);

    // The door opens again for a real sender once the library let them go.
    auto streamer = makeStreamer(port, QStringLiteral("pw"));
    // Places taken by the burst may not be free yet at the first call, which would end the
    // attempts in the mode Normal.
    streamer->setReconnectMode(ReconnectMode::Always);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 15000);
    QVERIFY(server->isAuthenticated());
    streamer->stopStream();
    server->stop();
}

// One row makes the server announce something for its frames, the other just makes it decode: a
// block of 2000 empty frames is 10000 bytes.
void TestOrvixLink::floodAfterTheHelloKeepsTheLoopTurning_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("titles");
    QByteArray titles;
    for (int i = 0; i < 200; ++i)
        titles += makeMetadata(QStringLiteral("Flood title %1").arg(i));
    QTest::newRow("song titles") << titles << true;
    QTest::newRow("empty frames of an unknown type") << encode(9, QByteArray()).repeated(2000)
                                                     << false;
}

// The server shares its thread with the rest of the program, so a sender that never pauses must
// not keep it reading without end. The test measures the pauses of the event loop while the flood
// runs.
void TestOrvixLink::floodAfterTheHelloKeepsTheLoopTurning()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, titles);
    auto server = makeServer(QStringLiteral("pw"));
    QVERIFY(server);
    QSignalSpy songs(server.get(), &OrvixSourceServer::songChangedSignal);
    // How long the loop of the server's thread was held at most.
    QElapsedTimer sinceTick;
    qint64 longestHold = 0;
    QTimer tick;
    // restart() returns the time since the previous tick. A tick due after 10 ms that comes after
    // 300 ms means that something held the loop for about that long.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestHold = qMax(longestHold, sinceTick.restart());
    });
    LinkFloodSender sender;
    QVERIFY(sender.connectTo(quint16(server->boundPort())));
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    tick.start(10);
    // The hello, then the block over and over for 3000 ms, and at the end one title and one ping
    // that the checks below look for.
    sender.start(makeHello("mp3", 128, 48000, 2, "pw"), block, 3000,
        makeMetadata("The last title") + makePing(77));
    QTRY_VERIFY_WITH_TIMEOUT(sender.isFinished(), 20000);
    // Reading may lag behind the sending, so the end of the flood is known by its last title and
    // not by the sender being done.
    QTRY_VERIFY_WITH_TIMEOUT(!songs.isEmpty()
            && songs.last().at(0).toString() == QStringLiteral("The last title"),
        20000);
    const qint64 elapsed = clock.elapsed();
    tick.stop();
    sender.wait();
    QVERIFY(!sender.broken());
    QVERIFY(sender.blocksSent() > 10);
    qInfo("the loop was held %lld ms at most", longestHold);
    QVERIFY2(longestHold < 500, qPrintable(QStringLiteral("held %1 ms").arg(longestHold)));
    // A few a second, the first at once and the last one always.
    if (titles) {
        QVERIFY(songs.size() >= 2);
        // One title at once, one for the end, and at most one per interval in between. The titles
        // left out are replaced by newer ones, so the last one still has to be announced.
        QVERIFY2(songs.size() <= 2 + elapsed / OrvixSourceServer::kSongIntervalMs,
            qPrintable(QStringLiteral("%1 titles in %2 ms").arg(songs.size()).arg(elapsed)));
    } else {
        // This flood carries no titles, so the single one comes from the frames sent at the end.
        QCOMPARE(songs.size(), 1);
    }
    // Pings are still answered, after the hello's reply.
    QByteArray replies = sender.received(5000, makeHelloOk().size() + makePong(77).size());
    DecodedFrame frame;
    QVERIFY(tryDecode(replies, frame));
    QCOMPARE(frame.type, quint8(Hello));
    QVERIFY(tryDecode(replies, frame));
    QCOMPARE(frame.type, quint8(Pong));
    QCOMPARE(frame.payload, QByteArray("{\"ts\":77}"));
    QVERIFY(server->isAuthenticated());
    server->stop();
}

// srt-live-transmit takes the sender's stream and passes the raw bytes to the peer, so the hello
// can be compared as it was on the wire. As the tool never speaks itself, the same set-up shows
// what happens without an answer.
void TestOrvixLink::captureShowsTheHelloByteForByteAndTheMissingReplyReconnects()
{
    LinkFramePeer peer;
    QVERIFY(peer.start());
    SrtTools tools;
    const quint16 srtPort = SrtTools::freeUdpPort();
    QVERIFY(tools.startCapture(srtPort, peer.port()) >= 0);
    MessageCapture log;
    // The password holds a letter outside ASCII and a quotation mark, so both the UTF-8 encoding
    // and the escaping in JSON are part of the comparison.
    auto streamer = makeStreamer(srtPort, QStringLiteral("pä\"ss"));
    streamer->setHelloReplyTimeout(500);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    const QJsonObject hello = peer.waitForFrame(Hello, 5000);
    QVERIFY(!hello.isEmpty());
    const QByteArray json = QString::fromUtf8("{\"bitrate\":128,\"channels\":2,\"codec\":\"mp3\","
                                              "\"password\":\"pä\\\"ss\",\"samplerate\":48000}")
                                .toUtf8();
    // Type 4 and then the length in four bytes, the highest first. The JSON here is 82 bytes long,
    // with two for the ä and two for the escaped quotation mark, so one byte, 0x52, is enough for
    // it; a text of 256 bytes or more would need the others too.
    QByteArray expected = QByteArray::fromHex("04000000");
    expected.append(char(json.size()));
    expected += json;
    QCOMPARE(hello.value("raw").toString(), QString::fromLatin1(expected.toHex()));
    // Connected and not yet Streaming: the second needs the receiver's answer.
    QCOMPARE(streamer->getState(), Streamer::Connected);
    // srt-live-transmit never answers: the hello reply time-out takes the
    // reconnect path.
    QTRY_VERIFY_WITH_TIMEOUT(!lost.isEmpty(), 3000);
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::Connecting);
    QCOMPARE(log.countContaining(QStringLiteral("No answer to the hello within 500 ms")), 1);
    streamer->stopStream();
}

// The peer answers the hello but no ping, so the connection itself stays up and the absence of
// pongs is the one sign that the receiver is dead.
void TestOrvixLink::pingsCarryTheWallClockAndASilentReceiverIsGivenUp()
{
    LinkFramePeer peer;
    QVERIFY(peer.start());
    peer.setAutoReply(true, false);
    SrtTools tools;
    const quint16 srtPort = SrtTools::freeUdpPort();
    QVERIFY(tools.startTunnelToTcp(srtPort, peer.tcpPort()) >= 0);
    MessageCapture log;
    auto streamer = makeStreamer(srtPort, QString());
    // Ticks 150 ms apart: pings at about 150, 300 and 450 ms after the timer's start, and the end
    // at about 600.
    streamer->setPingInterval(150);
    // Without reconnects the loss is final, so the signal carries Disconnected where the other
    // modes would report Connecting.
    streamer->setReconnectMode(ReconnectMode::Never);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 5000);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::Disconnected);
    QCOMPARE(streamer->getState(), Streamer::Disconnected);
    // Collects pings that were still on their way through the tunnel when the streamer gave up.
    peer.pump(200);
    const QList<QJsonObject> pings = peer.takeFrames(Ping);
    // Ticks one to three ping; the fourth gives up.
    QCOMPARE(pings.size(), 3);
    qint64 last = 0;
    for (const QJsonObject &ping : pings) {
        const qint64 ts = QJsonDocument::fromJson(ping.value("payload").toString().toUtf8())
                              .object()
                              .value("ts")
                              .toInteger();
        // Between the wall clock readings before the start and after the loss, so the stamp is
        // milliseconds since 1970 and not a time counted from the connection's start.
        QVERIFY(ts >= before && ts <= after);
        QVERIFY(ts > last);
        last = ts;
    }
    QCOMPARE(log.count(QtWarningMsg,
                 QStringLiteral(
                     "No pong received for 3 consecutive pings, connection appears dead")),
        1);
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Connection lost, reconnect disabled")), 1);
}

// An empty rejection means that none is expected, and a count of -2 that no count is announced.
// The value -1 is a real expectation: it is what the streamer reports for a count frame without a
// usable number.
void TestOrvixLink::senderReadsRepliesLeniently_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("rejection");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("givenUp");
    // The status is compared with its exact letters, so OK in capitals is a refusal, and one
    // without a message gets the general text.
    QTest::newRow("status OK in capitals")
        << encode(Hello, "{\"status\":\"OK\"}") << "Unknown error" << -2 << false;
    QTest::newRow("refusal with its message")
        << encode(Hello, "{\"status\":\"no\",\"message\":\"Busy\"}") << "Busy" << -2 << false;
    QTest::newRow("error frame without message")
        << encode(OrvixSrtFrame::Error, "{}") << "Unknown error" << -2 << false;
    QTest::newRow("listener count without count")
        << encode(ListenerCount, "[]") << QString() << -1 << false;
    QTest::newRow("listener count") << makeListenerCount(3) << QString() << 3 << false;
    QTest::newRow("unknown type ignored") << encode(9, "{}") << QString() << -2 << false;
    // Type 3 with the length 0x00010001, or 65537 bytes, one above 64 KiB. Unlike an odd reply,
    // this leaves no way to trust the frame borders any more, so the connection is given up.
    QTest::newRow("control frame above 64 KiB")
        << QByteArray::fromHex("0300010001") + QByteArray(1000, ' ') << QString() << -2 << true;
}

// The peer takes the hello without answering it, and the test then sends the row's reply in its
// place.
void TestOrvixLink::senderReadsRepliesLeniently()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, rejection);
    QFETCH(int, count);
    QFETCH(bool, givenUp);
    LinkFramePeer peer;
    QVERIFY(peer.start());
    SrtTools tools;
    const quint16 srtPort = SrtTools::freeUdpPort();
    QVERIFY(tools.startTunnelToTcp(srtPort, peer.tcpPort()) >= 0);
    auto streamer = makeStreamer(srtPort, QString());
    MessageCapture log;
    QSignalSpy rejected(streamer.get(), &OrvixSrtStreamer::helloRejectedSignal);
    QSignalSpy counts(streamer.get(), &Streamer::listenerCountAvailableSignal);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    const QJsonObject hello = peer.waitForFrame(Hello, 5000);
    QVERIFY(!hello.isEmpty());
    // Audio before the hello is accepted stays here.
    streamer->sendData("early");
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("Station not streaming. Current state: 2")), 1);
    // The hello frame tells which of the peer's connections it came in on, and the reply goes back
    // on that one.
    peer.sendTcp(hello.value("conn").toInt(), reply);
    if (!rejection.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(rejected.size(), 1, 3000);
        QCOMPARE(rejected.at(0).at(0).toString(), rejection);
    }
    if (count != -2) {
        QTRY_COMPARE_WITH_TIMEOUT(counts.size(), 1, 3000);
        QCOMPARE(counts.at(0).at(0).toInt(), count);
    }
    if (givenUp) {
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 3000);
        QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::Connecting);
    } else {
        // Gives a wrong reaction time to show. A refusal by itself doesn't end the connection, so
        // the state is still Connected.
        peer.pump(200);
        QCOMPARE(lost.size(), 0);
        QCOMPARE(streamer->getState(), Streamer::Connected);
    }
    // The early chunk was discarded, not kept for sending later.
    QVERIFY(peer.takeFrames(Audio).isEmpty());
    streamer->stopStream();
}

// With nobody reading, the buffers along the way fill up one after another: the peer's TCP, the
// tunnel, and at last the streamer's own SRT buffer, where sendData() begins to wait.
void TestOrvixLink::receiverThatStopsReadingEndsTheSendWithinTheBound()
{
    // The Python end answers the hello and then reads no more; srt-tunnel
    // in front of it stops reading SRT once its TCP write blocks.
    LinkFramePeer peer;
    QVERIFY(peer.start());
    peer.setAutoReply(true, false, true);
    SrtTools tools;
    const quint16 srtPort = SrtTools::freeUdpPort();
    QVERIFY(tools.startTunnelToTcp(srtPort, peer.tcpPort()) >= 0);
    MessageCapture log;
    auto streamer = makeStreamer(srtPort, QString());
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);

    // Chunks until the link gives up; no single send may hold the thread
    // much past the bound (SRT alone would wait for ever).
    const QByteArray chunk(4096, '\x5a');
    qint64 longestMs = 0;
    // At most 50000 chunks of 4096 bytes, about 205 MB, so the loop also ends if the loss is never
    // noticed. No event loop turns in here: the loss has to be reported from within sendData().
    for (int i = 0; i < 50000 && lost.isEmpty(); ++i) {
        QElapsedTimer clock;
        clock.start();
        streamer->sendData(chunk);
        longestMs = qMax(longestMs, clock.elapsed());
    }
    QCOMPARE(lost.size(), 1);
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::Connecting);
    // Three times the bound leaves room for a loaded machine and still tells a bounded wait from
    // an endless one.
    QVERIFY2(longestMs < 3 * OrvixSrtStreamer::kSendTimeoutMs, qPrintable(QString::number(longestMs)));
    QCOMPARE(log.countContaining(QStringLiteral("[Link] SRT send failed:")), 1);
    // The 100 ms are the 0.1 s that makeStreamer() sets as the reconnect delay.
    QCOMPARE(log.count(QtInfoMsg,
                 QStringLiteral("[Link] Connection lost during send, reconnecting in 100 ms")),
        1);
    streamer->stopStream();
}

void TestOrvixLink::everyAddressFormReachesTheDualStackReceiver_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("IPv4 literal") << "127.0.0.1";
    QTest::newRow("IPv6 literal") << "::1";
    QTest::newRow("host name") << "localhost";
}

// The same server has to be reachable through IPv4, IPv6 and a name, whichever of the two the name
// resolves to.
void TestOrvixLink::everyAddressFormReachesTheDualStackReceiver()
{
    QFETCH(QString, address);
    // Binding to any port on the IPv6 loopback shows whether this machine has one; a system
    // without it skips the row instead of failing it.
    if (address == QLatin1String("::1")) {
        QUdpSocket probe;
        if (!probe.bind(QHostAddress::LocalHostIPv6, 0))
            QSKIP("no IPv6 loopback here");
    }
    auto server = makeServer(QString());
    QVERIFY(server);
    QSignalSpy connected(server.get(), &OrvixSourceServer::clientConnectedSignal);
    auto streamer = makeStreamer(server->boundPort(), QString());
    // Replaces the IPv4 address from makeStreamer() before the start, when it is used.
    streamer->setAddress(address);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);
    QCOMPARE(connected.size(), 1);
    streamer->stopStream();
}

// The top-level name "invalid" is reserved and never resolves, so the failure needs no network. It
// is known before startStream() returns, which is why nothing here waits.
void TestOrvixLink::unresolvableHostOnAFreshStreamerFails()
{
    MessageCapture log;
    OrvixSrtStreamer streamer;
    streamer.setName(QStringLiteral("Link"));
    streamer.setAddress(QStringLiteral("no-such-host.invalid"));
    streamer.setPort(9000);
    QSignalSpy lost(&streamer, &Streamer::connectionLostSignal);
    QCOMPARE(streamer.startStream(), Streamer::HostNotResolved);
    // No connection was ever made: the owner says so, not that a server closed one.
    QCOMPARE(streamer.getState(), Streamer::Disconnected);
    QCOMPARE(lost.size(), 1);
    // The signal and the state differ: the signal carries the reason, ConnectionRefused, while the
    // streamer itself rests in Disconnected.
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::ConnectionRefused);
    QCOMPARE(log.count(QtCriticalMsg,
                 QStringLiteral("[Link] Failed to resolve host: no-such-host.invalid")),
        1);
    QVERIFY(streamer.getLastErrorMessage().contains(QLatin1String("no-such-host.invalid")));
    QCOMPARE(log.countContaining(QStringLiteral("retrying")), 0);
}

// The reconnect mode decides here because there has been no connection yet; in the mode Normal
// that makes the first failure final.
void TestOrvixLink::firstStartBeforeTheReceiver_data()
{
    QTest::addColumn<int>("modeValue");
    QTest::newRow("always retries until the receiver answers") << int(ReconnectMode::Always);
    QTest::newRow("normal gives up at once") << int(ReconnectMode::Normal);
    QTest::newRow("never gives up at once") << int(ReconnectMode::Never);
}

// The test first picks a port and leaves it unused, so that the sender calls where nobody listens.
void TestOrvixLink::firstStartBeforeTheReceiver()
{
    QFETCH(int, modeValue);
    const auto mode = ReconnectMode(modeValue);
    MessageCapture log;
    const int port = int(SrtTools::freeUdpPort());
    auto streamer = makeStreamer(port, QString());
    streamer->setReconnectMode(mode);
    // Each attempt gives up after 300 ms; the retry follows 100 + 250 ms later.
    streamer->setConnectionTimeout(300);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);

    if (mode != ReconnectMode::Always) {
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 5000);
        QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::ConnectionRefused);
        QCOMPARE(streamer->getState(), Streamer::Disconnected);
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("[Link] SRT connect failed")), 1);
        QVERIFY(streamer->getLastErrorCode() != 0);
        // Given up for good: a receiver that comes now is not called.
        auto late = makeServer(QString());
        QVERIFY(late);
        // Longer than two whole rounds of a 300 ms attempt and a 350 ms pause, so a retry that
        // should not happen would show in the counts.
        QTest::qWait(1500);
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("[Link] SRT connect failed")), 1);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(accepted.size(), 0);
        return;
    }

    // The receiver is started several failed attempts later, on the port the
    // sender calls.
    QTRY_VERIFY_WITH_TIMEOUT(
        log.count(QtInfoMsg, QStringLiteral("[Link] SRT connect failed, retrying in 100 ms")) >= 3,
        10000);
    // Failed attempts before the first connection are not losses, so the signal stays silent and
    // the state remains Connecting.
    QCOMPARE(lost.size(), 0);
    QCOMPARE(streamer->getState(), Streamer::Connecting);
    OrvixSourceServer server;
    server.setPollInterval(10);
    QVERIFY(server.start(port, QString()));
    // The server may move up when its port is busy. Then the sender would go on calling the wrong
    // port, and this check names that cause instead of a time-out further down.
    QCOMPARE(server.boundPort(), port);
    QElapsedTimer clock;
    clock.start();
    // At worst the receiver starts just after an attempt began: 300 ms until that one ends, 350 ms
    // of pause, and 500 ms for the connect and the hello, 1150 ms in all.
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);
    // Within one attempt and one retry interval of the receiver's start.
    QVERIFY2(clock.elapsed() < 300 + 100 + 250 + 500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(lost.size(), 0);
    QCOMPARE(streamer->getState(), Streamer::Streaming);
    streamer->stopStream();
    server.stop();
}

// The counterpart to the first start: the mode is Normal here too, but a connection has existed,
// and so failed attempts are followed by new ones.
void TestOrvixLink::afterOneConnectionFailedAttemptsRetry()
{
    auto server = makeServer(QString());
    QVERIFY(server);
    const int port = server->boundPort();
    QSignalSpy connected(server.get(), &OrvixSourceServer::clientConnectedSignal);
    auto streamer = makeStreamer(port, QString());
    streamer->setConnectionTimeout(300);
    QSignalSpy accepted(streamer.get(), &OrvixSrtStreamer::helloAcceptedSignal);
    QSignalSpy lost(streamer.get(), &Streamer::connectionLostSignal);
    QCOMPARE(streamer->startStream(), Streamer::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, 5000);

    // Made after the first login, so the lines counted below belong to the time after the
    // receiver's stop.
    MessageCapture log;
    server->stop();
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 5000);
    QCOMPARE(lost.at(0).at(0).value<Streamer::State>(), Streamer::Connecting);
    // Nobody listens: every attempt fails and the next follows the delay.
    QTRY_VERIFY_WITH_TIMEOUT(
        log.count(QtInfoMsg, QStringLiteral("[Link] SRT connect failed, retrying in 100 ms")) >= 2,
        8000);
    // The loss is reported once, when the connection ends; the failed attempts after it add no
    // further signals.
    QCOMPARE(lost.size(), 1);
    QCOMPARE(streamer->getState(), Streamer::Connecting);

    // Back on the same port, as the streamer calls the address it was given and doesn't search for
    // another.
    QVERIFY(server->start(port, QString()));
    QCOMPARE(server->boundPort(), port);
    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 2, 8000);
    // The retry ended in a whole new session, with its own hello sent by the handler from
    // makeStreamer() and its own announcement on the server.
    QCOMPARE(connected.size(), 2);
    streamer->stopStream();
}

ORVIX_TEST_MAIN_APP(TestOrvixLink, QCoreApplication)
#include "tst_OrvixLink.moc"
