#pragma once

#include <QString>

namespace vst3 {

// The text form of a 16-byte class id: 32 upper-case hexadecimal digits in
// COM order (first word, two half-words, eight bytes), no braces or dashes.
// On Linux the words are stored big-endian, so that is the bytes in order.
QString classIdText(const char *tuid);

// The reverse; false when text is not 32 hexadecimal digits.
bool classIdFromText(const QString &text, char *tuid);

} // namespace vst3
