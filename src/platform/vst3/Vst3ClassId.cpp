/*
 * Turns a 16-byte class id into 32 hexadecimal digits and back, taking the bytes strictly in
 * memory order.
 */
#include "platform/vst3/Vst3ClassId.h"

namespace vst3 {

QString classIdText(const char *tuid)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text;
    text.reserve(32);
    for (int i = 0; i < 16; ++i) {
        // Unsigned, so b >> 4 stays within 0 to 15: byte 0xDC gives 13 and 12, hence "DC".
        const auto b = static_cast<unsigned char>(tuid[i]);
        text.append(QLatin1Char(digits[b >> 4]));
        text.append(QLatin1Char(digits[b & 0xF]));
    }
    return text;
}

bool classIdFromText(const QString &text, char *tuid)
{
    if (text.size() != 32)
        return false;
    for (int i = 0; i < 16; ++i) {
        bool ok = false;
        const uint v = text.mid(2 * i, 2).toUInt(&ok, 16);
        if (!ok)
            return false;
        tuid[i] = char(v);
    }
    return true;
}

} // namespace vst3
