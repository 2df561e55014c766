#include "SongTitle.h"

#include <QByteArray>

#include <algorithm>

namespace {

// Characters that show nothing and may steer how the rest is shown or read:
// direction marks, embeddings, overrides and isolates, the zero-width space,
// the soft hyphen, the byte-order mark, the Mongolian vowel separator, the
// word joiner and the invisible format characters beside it. The zero-width
// joiner and non-joiner are not among them: Persian, Kurdish and the Indic
// scripts spell words with them, and emoji sequences need the joiner.
bool isInvisible(char16_t c)
{
    return c == 0x00AD || c == 0x061C || c == 0x180E || c == 0x200B || c == 0x200E || c == 0x200F
        || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

bool isDropped(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || isInvisible(c);
}

bool becomesSpace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isJoiner(char16_t c)
{
    return c == 0x200C || c == 0x200D;
}

// The tag characters U+E0000-U+E007F, as UTF-16: U+DB40 and a low half of
// U+DC00-U+DC7F. The rest behind U+DB40 (the variation selectors of CJK
// ideographs) stays.
constexpr char16_t kTagHigh = 0xDB40;

bool isTagPair(const QString &text, qsizetype i)
{
    return text.at(i).unicode() == kTagHigh && i + 1 < text.size()
        && text.at(i + 1).unicode() >= 0xDC00 && text.at(i + 1).unicode() <= 0xDC7F;
}

bool needsLook(char16_t c)
{
    return isDropped(c) || isJoiner(c) || c == kTagHigh;
}

// A joiner stays only between two characters that show: on its own, at an
// end, beside a space or beside another joiner it joins nothing.
QString withoutLooseJoiners(const QString &text)
{
    const auto shows = [](QChar c) { return !c.isSpace() && !isJoiner(c.unicode()); };
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isJoiner(c.unicode())
            && (out.isEmpty() || !shows(out.back()) || i + 1 >= text.size()
                || !shows(text.at(i + 1))))
            continue;
        out.append(c);
    }
    return out;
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
    if (std::none_of(title.cbegin(), title.cend(), [](QChar c) { return needsLook(c.unicode()); }))
        return title;
    QString out;
    out.reserve(title.size());
    bool joiners = false;
    for (qsizetype i = 0; i < title.size(); ++i) {
        const char16_t c = title.at(i).unicode();
        if (isTagPair(title, i)) {
            ++i;
            continue;
        }
        if (!isDropped(c)) {
            joiners = joiners || isJoiner(c);
            out.append(QChar(c));
            continue;
        }
        // The line feed after it makes the one space.
        if (c == u'\r' && i + 1 < title.size() && title.at(i + 1) == QLatin1Char('\n'))
            continue;
        if (becomesSpace(c))
            out.append(QLatin1Char(' '));
    }
    return joiners ? withoutLooseJoiners(out) : out;
}

QString SongTitle::fromOutside(const QString &title)
{
    return bounded(cleaned(title));
}
