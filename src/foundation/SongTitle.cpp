#include "SongTitle.h"

#include <QByteArray>

QString SongTitle::bounded(const QString &title)
{
    // Each UTF-16 unit takes at most three bytes: short titles need no count.
    if (title.size() * 3 <= kMaxBytes)
        return title;
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < title.size()) {
        const bool pair = title.at(end).isHighSurrogate() && end + 1 < title.size()
            && title.at(end + 1).isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(title.at(end), title.at(end + 1))
                                   : char32_t(title.at(end).unicode());
        const qsizetype length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + length > kMaxBytes)
            break;
        bytes += length;
        end += pair ? 2 : 1;
    }
    return title.left(end);
}
