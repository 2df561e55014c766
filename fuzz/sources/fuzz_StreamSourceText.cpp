// Outside input of the file source: playlist bodies (M3U and PLS) from remote
// servers and MP4 atom trees from files. Must never crash, hang or read out of
// bounds, whatever the bytes.

#include "sources/Mp4CoverArt.h"
#include "sources/PlaylistParser.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    PlaylistParser::findEntry(PlaylistParser::Kind::M3U, bytes);
    PlaylistParser::findEntry(PlaylistParser::Kind::PLS, bytes);

    QBuffer buffer;
    buffer.setData(bytes);
    if (buffer.open(QIODevice::ReadOnly)) {
        QByteArray cover;
        QString mime;
        Mp4CoverArt::extract(&buffer, &cover, &mime);
    }
    return 0;
}
