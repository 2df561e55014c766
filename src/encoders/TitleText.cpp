#include "encoders/TitleText.h"

namespace TitleText {

QByteArray cutUtf8(const QByteArray &utf8, int maxBytes)
{
    if (maxBytes <= 0)
        return {};
    if (utf8.size() <= maxBytes)
        return utf8;
    int end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return utf8.left(end);
}

QByteArray utf8Prefix(const QString &text, int maxBytes)
{
    return cutUtf8(text.toUtf8(), maxBytes);
}

} // namespace TitleText
