// The frame reader of both roles (the first byte picks the role) on any
// bytes: lengths, masks, fragments, control frames, UTF-8. Must never crash,
// hang, read out of bounds or hold more than its caps, whatever the bytes.

#include "webremote/WebSocketChannel.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    if (size == 0)
        return 0;

    const int role = (data[0] & 1) ? WebSocketChannel::Client : WebSocketChannel::Server;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (role == WebSocketChannel::Client) {
        // The answer a server gives an empty key, so the frames are reached.
        bytes.prepend("HTTP/1.1 101 Switching Protocols\r\nSec-WebSocket-Accept: "
            + WebSocketChannel::expectedAccept(QByteArray()) + "\r\n\r\n");
    }
    {
        WebSocketChannel channel(new QTcpSocket, role, bytes);
        QObject::connect(&channel, &WebSocketChannel::textReceivedSignal, [](const QString &text) {
            if (text.toUtf8().size() > WebSocketChannel::kMaxMessageSize)
                std::abort();
        });
        channel.readyReadSlot();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
