#include "SongTitle.h"

#include <QByteArray>

#include <algorithm>

namespace {

bool isDropped(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E)
        || (c >= 0x2066 && c <= 0x2069);
}

bool becomesSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85;
}

} // namespace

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

QString SongTitle::cleaned(const QString &title)
{
    if (std::none_of(title.cbegin(), title.cend(), [](QChar c) { return isDropped(c.unicode()); }))
        return title;
    QString out;
    out.reserve(title.size());
    for (qsizetype i = 0; i < title.size(); ++i) {
        const char16_t c = title.at(i).unicode();
        if (!isDropped(c)) {
            out.append(QChar(c));
            continue;
        }
        // The line feed after it makes the one space.
        if (c == u'\r' && i + 1 < title.size() && title.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (becomesSpace(c))
            out.append(QLatin1Char(' '));
    }
    return out;
}

QString SongTitle::fromOutside(const QString &title)
{
    return bounded(cleaned(title));
}
