// Link throughput: the bytes of an MP3 file in encoder-sized chunks from an
// OrvixSrtStreamer (GUI thread, blocking sends) to an OrvixSourceServer (its
// own thread) over loopback, as fast as SRT takes them; then the same bytes
// moved by srt-file-transmit, caller to listener, in the same
// run. Prints ours_mb_s, gui_us_per_frame (time inside sendData per frame),
// ref_mb_s and their ratio against its goal (at least the reference's rate);
// fails when either side does not deliver every byte.
//
//   bench_link FILE.mp3 [CHUNK_BYTES]

#include "streaming/OrvixSourceServer.h"
#include "streaming/OrvixSrtStreamer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <algorithm>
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

// srt-file-transmit carrying the file from a caller to a listener that
// writes it into a folder of its own; bytes per second from the first byte
// that arrived to the last, -1 when it did not deliver every byte unchanged
// (srt-live-transmit, tried before, ends at its input's end with part of the
// stream still unsent and gives no rate that can be trusted).
double referenceRate(const QString &file, const QByteArray &bytes)
{
    const qint64 size = bytes.size();
    QTemporaryDir into;
    const quint16 port = freeUdpPort();
    QProcess listener;
    listener.setProcessChannelMode(QProcess::MergedChannels);
    listener.start(QStringLiteral("srt-file-transmit"),
        { QStringLiteral("srt://:%1?mode=listener").arg(port), into.path() + QLatin1Char('/') });
    if (!listener.waitForStarted(5000)) {
        std::fprintf(stderr, "srt-file-transmit did not start\n");
        return -1;
    }
    QThread::msleep(300);
    QProcess caller;
    caller.setProcessChannelMode(QProcess::MergedChannels);
    caller.start(QStringLiteral("srt-file-transmit"),
        { file, QStringLiteral("srt://127.0.0.1:%1").arg(port) });
    if (!caller.waitForStarted(5000))
        return -1;
    const QString arrived = into.filePath(QFileInfo(file).fileName());
    QElapsedTimer clock;
    clock.start();
    qint64 received = 0;
    qint64 firstByteNs = -1;
    qint64 lastByteNs = -1;
    while (received < size && clock.elapsed() < 120000
        && listener.state() != QProcess::NotRunning) {
        const qint64 now = QFileInfo(arrived).size();
        if (now > received) {
            const qint64 at = clock.nsecsElapsed();
            if (firstByteNs < 0)
                firstByteNs = at;
            lastByteNs = at;
            received = now;
        } else {
            QThread::usleep(200);
        }
    }
    // What arrived after the listener ended is counted too.
    received = std::max(received, QFileInfo(arrived).size());
    for (QProcess *p : { &caller, &listener }) {
        if (!p->waitForFinished(10000)) {
            p->kill();
            p->waitForFinished(2000);
        }
    }
    QFile copy(arrived);
    const bool same = copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes;
    if (received != size || !same) {
        std::fprintf(stderr, "srt-file-transmit delivered %lld of %lld bytes%s\n%s%s",
            static_cast<long long>(received), static_cast<long long>(size),
            received == size ? ", changed" : "", listener.readAll().constData(),
            caller.readAll().constData());
        return -1;
    }
    return lastByteNs > firstByteNs ? size / ((lastByteNs - firstByteNs) / 1e9) : -1;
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

    const double ref = referenceRate(QFileInfo(file).absoluteFilePath(), bytes);
    const double mb = bytes.size() / 1e6;
    const double ours = mb / oursSeconds;
    if (ref <= 0) {
        std::printf("ours_mb_s=%.2f gui_us_per_frame=%.2f ref_mb_s=none\n", ours,
            insideNs / 1e3 / double(frames));
        std::fprintf(stderr, "bench_link: the reference did not deliver its input\n");
        return 1;
    }
    const double ratio = ours / (ref / 1e6);
    std::printf("ours_mb_s=%.2f gui_us_per_frame=%.2f ref=srt-file-transmit ref_mb_s=%.2f "
                "ratio=%.2f goal>=1.00 %s\n",
        ours, insideNs / 1e3 / double(frames), ref / 1e6, ratio, ratio >= 1.0 ? "met" : "NOT MET");
    return 0;
}
