// What a link peer sends: the frame decoder over a byte stream cut at the
// fuzzer's points, and the receiver's handling of the frames as from a
// connected sender (with and without a password). Must never crash, hang,
// buffer past the caps, report a frame without consuming its bytes, or let
// connects and disconnects fall out of pairs.

#include "sources/APSrtSourceNode.h"
#include "streaming/OrvixSourceServer.h"
#include "streaming/OrvixSrtFrame.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

void checkDecoder(const QByteArray &bytes, qsizetype cut)
{
    QByteArray buffer = bytes.left(cut);
    qsizetype fed = cut;
    OrvixSrtFrame::DecodedFrame frame;
    for (;;) {
        const qsizetype before = buffer.size();
        if (OrvixSrtFrame::tryDecode(buffer, frame)) {
            if (buffer.size() != before - OrvixSrtFrame::kHeaderSize - frame.payload.size())
                std::abort();
            continue;
        }
        if (buffer.size() != before)
            std::abort();
        if (fed >= bytes.size())
            break;
        buffer += bytes.mid(fed, 7);
        fed += 7;
    }
}

void runServer(const QByteArray &bytes, const QString &password, APSrtSourceNode &node)
{
    OrvixSourceServer server;
    server.setSourceNode(&node);
    int connects = 0;
    int disconnects = 0;
    QObject::connect(&server, &OrvixSourceServer::clientConnectedSignal,
        [&](QString, int, int, int) { ++connects; });
    QObject::connect(
        &server, &OrvixSourceServer::clientDisconnectedSignal, [&] { ++disconnects; });
    int sends = 0;
    server.setSendFunction([&](const QByteArray &frame) {
        if (frame.size() < OrvixSrtFrame::kHeaderSize)
            std::abort();
        // Every fourth send fails, as to a sender that stopped reading.
        return (++sends % 4) != 0;
    });
    server.beginClientForTesting(password);
    for (qsizetype at = 0; at < bytes.size(); at += 1000) {
        if (!server.isClientConnected())
            server.beginClientForTesting(password);
        server.handleClientBytes(bytes.mid(at, 1000));
        if (connects - disconnects < 0 || connects - disconnects > 1)
            std::abort();
    }
    server.stop();
    if (connects != disconnects)
        std::abort();
    node.stopDecoding();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_link_frames";
    static char *argv[] = { name, nullptr };
    static bool once = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)once;
    static QCoreApplication app(argc, argv);
    static APSrtSourceNode node(48000, 2, 0.02f);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkDecoder(bytes, size > 0 ? qsizetype(data[0]) % (bytes.size() + 1) : 0);
    runServer(bytes, QString(), node);
    runServer(bytes, QStringLiteral("pw"), node);
    return 0;
}
