// Link throughput: the bytes of an MP3 file in encoder-sized chunks from an
// OrvixSrtStreamer (GUI thread, blocking sends) to an OrvixSourceServer (its
// own thread) over loopback, as fast as SRT takes them; then the same bytes
// moved by srt-live-transmit in file mode, caller to listener, in the same
// run. Prints ours_mb_s, gui_us_per_frame (time inside sendData per frame)
// and ref_mb_s.
//
//   bench_link FILE.mp3 [CHUNK_BYTES]

#include "streaming/OrvixSourceServer.h"
#include "streaming/OrvixSrtStreamer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QThread>
#include <QUdpSocket>

#include <cstdio>

namespace {

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("BENCH_LINK_VERBOSE"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

quint16 freeUdpPort()
{
    QUdpSocket socket;
    return socket.bind(QHostAddress::LocalHost, 0) ? socket.localPort() : 0;
}

qint64 serverBytes(OrvixSourceServer *server)
{
    qint64 bytes = 0;
    QMetaObject::invokeMethod(
        server, [&] { bytes = server->receivedAudioBytes(); }, Qt::BlockingQueuedConnection);
    return bytes;
}

// srt-live-transmit carrying the file from a caller (fed through a pipe: it
// cannot poll a regular file) to a listener; bytes per second up to the last
// byte that arrived, -1 on failure. Its caller does not always deliver the
// tail of a stream at end of input, so the rate is of what arrived.
double referenceRate(const QString &file, qint64 size)
{
    const quint16 port = freeUdpPort();
    QProcess listener;
    listener.setStandardErrorFile(QProcess::nullDevice());
    listener.start(QStringLiteral("srt-live-transmit"),
        { "-a", "no", QStringLiteral("srt://:%1?mode=listener&transtype=file").arg(port),
            "file://con" });
    if (!listener.waitForStarted(5000))
        return -1;
    QThread::msleep(300);
    QProcess caller;
    caller.setStandardOutputFile(QProcess::nullDevice());
    caller.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    caller.start(QStringLiteral("sh"),
        { "-c", "cat \"$1\" | exec srt-live-transmit -a no file://con \"$2\"", "sh", file,
            QStringLiteral("srt://127.0.0.1:%1?transtype=file").arg(port) });
    if (!caller.waitForStarted(5000))
        return -1;
    qint64 received = 0;
    qint64 lastByteNs = 0;
    while (received < size && clock.nsecsElapsed() - lastByteNs < 1000000000LL
        && clock.elapsed() < 120000) {
        listener.waitForReadyRead(50);
        const qint64 n = listener.readAll().size();
        if (n > 0) {
            received += n;
            lastByteNs = clock.nsecsElapsed();
        }
    }
    for (QProcess *p : { &caller, &listener }) {
        p->terminate();
        if (!p->waitForFinished(2000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    if (received < size)
        std::fprintf(stderr, "srt-live-transmit delivered %lld of %lld bytes\n",
            static_cast<long long>(received), static_cast<long long>(size));
    return received > 0 && lastByteNs > 0 ? received / (lastByteNs / 1e9) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_link FILE.mp3 [CHUNK_BYTES]\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    // 1152 frames of MP3 at 320 kbit/s and 44.1 kHz are about 1 KiB.
    const int chunk = argc > 2 ? qMax(1, atoi(argv[2])) : 1045;
    if (bytes.isEmpty())
        return 1;

    QThread serverThread;
    serverThread.start();
    auto *server = new OrvixSourceServer;
    server->moveToThread(&serverThread);
    bool started = false;
    QMetaObject::invokeMethod(
        server,
        [&] {
            server->setPollInterval(1);
            started = server->start(freeUdpPort(), QString());
        },
        Qt::BlockingQueuedConnection);
    if (!started)
        return 1;
    int port = 0;
    QMetaObject::invokeMethod(
        server, [&] { port = server->boundPort(); }, Qt::BlockingQueuedConnection);

    OrvixSrtStreamer streamer;
    streamer.setName(QStringLiteral("bench"));
    streamer.setAddress(QStringLiteral("127.0.0.1"));
    streamer.setPort(uint16_t(port));
    streamer.setPollInterval(5);
    QObject::connect(&streamer, &Streamer::streamEstablishedSignal, &streamer,
        [&] { streamer.sendHello(QStringLiteral("mp3"), 320, 44100, 2, QString()); });
    bool accepted = false;
    QObject::connect(
        &streamer, &OrvixSrtStreamer::helloAcceptedSignal, &streamer, [&] { accepted = true; });
    streamer.startStream();
    QElapsedTimer wait;
    wait.start();
    while (!accepted && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!accepted) {
        std::fprintf(stderr, "the receiver did not accept the hello\n");
        return 1;
    }

    qint64 frames = 0;
    qint64 insideNs = 0;
    QElapsedTimer total;
    total.start();
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const QByteArray piece = bytes.mid(at, chunk);
        QElapsedTimer inside;
        inside.start();
        streamer.sendData(piece);
        insideNs += inside.nsecsElapsed();
        ++frames;
        if (streamer.getState() != Streamer::Streaming) {
            std::fprintf(stderr, "the connection was lost while sending\n");
            return 1;
        }
    }
    while (serverBytes(server) < bytes.size() && total.elapsed() < 120000)
        QThread::msleep(1);
    const double oursSeconds = total.nsecsElapsed() / 1e9;
    const bool complete = serverBytes(server) == bytes.size();
    streamer.stopStream();
    QMetaObject::invokeMethod(server, [&] { delete server; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    if (!complete) {
        std::fprintf(stderr, "the receiver did not get every byte\n");
        return 1;
    }

    const double ref = referenceRate(file.fileName(), bytes.size());
    const double mb = bytes.size() / 1e6;
    std::printf("ours_mb_s=%.2f gui_us_per_frame=%.2f ref_mb_s=%.2f\n", mb / oursSeconds,
        insideNs / 1e3 / double(frames), ref > 0 ? ref / 1e6 : -1.0);
    return 0;
}
