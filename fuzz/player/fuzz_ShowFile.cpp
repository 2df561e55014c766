// Feeds arbitrary bytes to the show file reader and writes what it read back,
// which must read again to the same entries.
#include "player/ShowFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    ShowFile::Content content;
    QString error;
    if (!ShowFile::parse(bytes, &content, &error))
        return 0;
    ShowFile::Content again;
    if (!ShowFile::parse(ShowFile::serialize(content.libraryId, content.tracks), &again, &error))
        std::abort();
    if (again.libraryId != content.libraryId || again.tracks.size() != content.tracks.size())
        std::abort();
    for (qsizetype i = 0; i < again.tracks.size(); ++i)
        if (again.tracks.at(i).uid != content.tracks.at(i).uid
            || again.tracks.at(i).sourceHash != content.tracks.at(i).sourceHash)
            std::abort();
    return 0;
}
