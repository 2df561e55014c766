// The client's reading of a server's upgrade answer and of the frames behind
// it. The handshake key is left empty, so the fuzzer can find the one accept
// value that opens the channel and go on into the frame reader. Must never
// crash, hang or read out of bounds, whatever the bytes.

#include "webremote/WebSocketChannel.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        // An unconnected socket: whatever the channel answers is dropped.
        WebSocketChannel channel(new QTcpSocket, WebSocketChannel::Client, bytes);
        channel.readyReadSlot();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
