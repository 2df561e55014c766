// The network song source as a sender meets it: bytes over a real loopback
// TCP connection, cut into pieces at the fuzzer's points, then the sender
// goes (first byte even; the second tells the number of pieces); or an input format, an output format and a message
// (first byte odd). A 0x01 byte stands for 20 000 bytes of text, so that lines
// past the line cap are reached with short inputs. Must never crash or hang;
// a title holds no line end and is never longer than a line may be.

#include "streaming/SongFromNetwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include <sys/ioctl.h>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

// Runs the event loop until done() holds; false after a generous deadline.
bool pumpUntil(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QTcpSocket *acceptedSide(SongFromNetwork &source, quint16 clientPort)
{
    for (QTcpSocket *socket : source.findChildren<QTcpSocket *>())
        if (socket->peerPort() == clientPort && socket->state() == QAbstractSocket::ConnectedState)
            return socket;
    return nullptr;
}

// Nothing left in the kernel or in the socket's buffer: the source has read it all.
bool drained(QTcpSocket *socket)
{
    int queued = 0;
    if (::ioctl(int(socket->socketDescriptor()), FIONREAD, &queued) != 0)
        return true;
    return queued == 0 && socket->bytesAvailable() == 0;
}

QByteArray expanded(const QByteArray &bytes)
{
    QByteArray out;
    for (const char c : bytes) {
        if (c == '\x01')
            out.append(20000, 'x');
        else
            out.append(c);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_song_from_network";
    static char *argv[] = { name, nullptr };
    static bool once = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)once;
    static QCoreApplication app(argc, argv);
    static SongFromNetwork *source = [] {
        auto *s = new SongFromNetwork;
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const int port = probe.serverPort();
        probe.close();
        s->setPort(port);
        s->setProtocol(QStringLiteral("TCP"));
        s->setInputFormat(QStringLiteral("%artist% - %title%"));
        s->setOutputFormat(QStringLiteral("%title% by %artist%"));
        if (s->start() != SongFromNetwork::NoError)
            std::abort();
        QObject::connect(s, &SongFromNetwork::songChangedSignal, [](const QString &title) {
            if (title.isEmpty() || title.contains(QLatin1Char('\n'))
                || title.size() > SongFromNetwork::kMaxLineBytes + 4)
                std::abort();
        });
        return s;
    }();
    static quint16 port = [] {
        const QList<QTcpServer *> servers = source->findChildren<QTcpServer *>();
        return servers.isEmpty() ? quint16(0) : servers.first()->serverPort();
    }();
    if (size < 2)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));

    if (data[0] & 1) {
        const QList<QByteArray> parts = rest.split('\n');
        SongFromNetwork formatter;
        formatter.testFormat(QString::fromUtf8(parts.value(0)), QString::fromUtf8(parts.value(1)),
            QString::fromUtf8(parts.value(2)));
        return 0;
    }

    const QByteArray bytes = expanded(rest);
    // Up to 32 pieces of equal size: each piece is one round trip.
    const qsizetype pieces = 1 + data[1] % 32;
    const qsizetype piece = qMax<qsizetype>(1, (bytes.size() + pieces - 1) / pieces);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    if (!client.waitForConnected(10000))
        std::abort();
    QPointer<QTcpSocket> accepted;
    if (!pumpUntil([&] { return (accepted = acceptedSide(*source, client.localPort())) != nullptr; }))
        std::abort();
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        client.write(bytes.mid(at, piece));
        while (client.bytesToWrite() > 0)
            client.waitForBytesWritten(10000);
        // The source may drop the connection; then the rest goes nowhere.
        if (!pumpUntil([&] { return !accepted || drained(accepted); }))
            std::abort();
    }
    client.disconnectFromHost();
    if (!pumpUntil([&] { return accepted.isNull(); }))
        std::abort();
    return 0;
}
