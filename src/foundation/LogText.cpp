/*
 * Turns text into one printable line by walking it code point by code point, copying or escaping
 * each until the next piece would pass the limit. The limit applies to the output, so escapes use
 * it up faster than plain letters.
 */
#include "foundation/LogText.h"

namespace {

bool needsEscape(char32_t c)
{
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format: // direction marks, zero-width, tags, BOM
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

QString escapeOf(char32_t c)
{
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    if (c < 0x100)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c < 0x10000)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}

} // namespace

QString LogText::cleaned(QStringView text, qsizetype maxChars)
{
    maxChars = std::max<qsizetype>(0, maxChars);
    QString out;
    out.reserve(std::min(text.size(), maxChars));
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar unit = text.at(i);
        char32_t c = unit.unicode();
        qsizetype units = 1;
        // A pair is judged and cut as one character; a lone half keeps its surrogate value, which
        // needsEscape() catches.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, text.at(i + 1));
            units = 2;
        }
        if (needsEscape(c)) {
            const QString escape = escapeOf(c);
            // An escape goes in whole or not at all: with maxChars 5, "abcd" and a line feed would
            // need 6, so the output stops after "abcd".
            if (out.size() + escape.size() > maxChars)
                break;
            out += escape;
        } else {
            if (out.size() + units > maxChars)
                break;
            out += QStringView(text).mid(i, units);
        }
        i += units;
    }
    // The note comes on top of maxChars, and its number counts UTF-16 units.
    if (i < text.size())
        out += QStringLiteral("\u2026 (%1 characters)").arg(text.size());
    return out;
}
