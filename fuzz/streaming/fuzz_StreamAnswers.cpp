// What streaming servers send back (login answers, title-update answers and
// the listener statistics pages of both dialects), and in-band titles made
// from outside text. Must never crash, hang or read out of bounds, and a
// metadata block's length byte must always tell its true size.

#include "streaming/Icecast.h"
#include "streaming/Shoutcast.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{ }

// Reads the slot counter back, so one streamer serves every input.
struct ProbeStreamer : Streamer
{
    ProbeStreamer()
        : Streamer(1, false)
    { }
    int bytesSinceSlot() const { return m_icyMetadata.bytesSinceSlot(); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_stream_answers";
    static char *argv[] = { name, nullptr };
    static bool once = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)once;
    static QCoreApplication app(argc, argv);
    static ProbeStreamer streamer;

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const QString mount = QStringLiteral("/live");
    bool found = false;

    Icecast::judgeSourceAnswer(text);
    Icecast::isSongUpdateRefused(text);
    Icecast::listenersFromPlatform(bytes);
    if (Icecast::listenersFromStatusJson(bytes, mount, found) >= 0 && !found)
        std::abort();
    if (Icecast::listenersFromStatus2(bytes, mount, found) >= 0 && !found)
        std::abort();

    Shoutcast::isLoginAccepted(text);
    Shoutcast::refusalReason(text);
    Shoutcast::isSongUpdateRefused(text);
    QString xmlError;
    Shoutcast::listenersFromStatsXml(bytes, found, xmlError);
    Shoutcast::listenersFrom7Html(bytes, found);

    // The input as a title: one field, a true length byte.
    const QByteArray title = Streamer::icyStreamTitleText(text);
    if (title.contains("';") || title.size() > Streamer::kMaxMetadataTextBytes)
        std::abort();
    const QByteArray block = streamer.buildIcyMetadataBlock(text);
    if (block.isEmpty() || block.size() != 1 + 16 * int(uchar(block.at(0))))
        std::abort();
    const qsizetype slotCount = (streamer.bytesSinceSlot() + bytes.size()) / Streamer::kMetaInt;
    const QByteArray audio = streamer.insertIcyMetadata(bytes);
    const qsizetype expected = bytes.size() + (slotCount > 0 ? block.size() + slotCount - 1 : 0);
    if (audio.size() != expected)
        std::abort();
    return 0;
}
