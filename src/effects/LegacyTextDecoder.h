#pragma once

#include <QByteArray>
#include <QString>

// Decodes text from network streams whose station software may not send UTF-8:
// valid UTF-8 stays UTF-8, anything else goes through the chosen Windows code
// page. Stateless and reentrant; any thread.
class LegacyTextDecoder
{
public:
    // encoding: 1 → 1251, 2 → 1253, 3 → 1250, 4 → 1254, 5 → 1257, 6 → 1256,
    // 7 → 1255, 8 → 874, anything else → 1252. Undefined bytes give U+FFFD.
    static QString decode(const QByteArray &bytes, int encoding);

    static bool isValidUtf8(const QByteArray &bytes);
};
