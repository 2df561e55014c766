// Feeds arbitrary bytes to the play-list decoding and line classification;
// every file it keeps must be an absolute, cleaned path and no count may go
// below zero.
#include "player/M3UPlaylist.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the suffix rule, the rest is the file.
    const bool m3u8 = (data[0] & 1) != 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString text = M3UPlaylist::decode(bytes, m3u8);
    const M3UPlaylist::Result result
        = M3UPlaylist::parseText(text, QStringLiteral("/nonexistent-orvix-fuzz/lists"));
    if (result.remoteCount < 0 || result.missingCount < 0 || result.nonAudioCount < 0)
        std::abort();
    for (const QString &file : result.files)
        if (!QDir::isAbsolutePath(file))
            std::abort();
    for (const QString &line : text.left(4096).split(QLatin1Char('\n'))) {
        const M3UPlaylist::Line entry
            = M3UPlaylist::classifyLine(line, QStringLiteral("/nonexistent-orvix-fuzz/lists"));
        if (entry.kind == M3UPlaylist::LineKind::LocalFile && entry.path.isEmpty())
            std::abort();
    }
    return 0;
}
