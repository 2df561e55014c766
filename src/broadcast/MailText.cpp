/*
 * Builds the complete text of a plain-text mail, headers and body, as bytes with CR LF line ends.
 * compose() puts the parts in order; the header helpers strip line breaks from the values and fold
 * long lines, while the body goes through quotedPrintable(), which leaves pure ASCII in short
 * lines. The functions keep no state, and lengths are counted in UTF-8 bytes, not in characters.
 */
#include "MailText.h"

#include "EmailSettings.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace {

constexpr qsizetype kMaxLineBytes = 998; // RFC 5322 hard limit without CR LF
// The length folding aims at, not a limit: an address or a plain ASCII subject may run past it.
constexpr qsizetype kFoldAt = 78;
constexpr qsizetype kQpLineBytes = 76;
// 45 bytes give 60 base64 characters: "=?UTF-8?B?" + 60 + "?=" is 72, and a
// continuation line with its blank 73. The first word shares its line with
// the header's name.
constexpr qsizetype kEncodedWordBytes = 45;
constexpr qsizetype kEncodedWordOverhead = 12;

bool isPrintableAscii(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u > 0x7e)
            return false;
    }
    return true;
}

// Lone CR and lone LF become CR LF; the lines without their ends.
QList<QByteArray> normalisedLines(const QByteArray &text)
{
    // The piece after the last break is added too, even when empty: "a\r\nb\n" gives "a", "b" and
    // "", and an empty text gives one empty line. Joining with CR LF therefore restores a final
    // line break.
    QList<QByteArray> lines;
    QByteArray current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n')
                ++i;
        } else {
            current.append(c);
        }
    }
    lines.append(current);
    return lines;
}

} // namespace

// A break inside a header value would end that header and turn the rest into lines of its own. The
// characters are dropped without a blank in their place, so "a\r\nb" becomes "ab".
QString MailText::withoutLineBreaks(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char('\r'));
    result.remove(QLatin1Char('\n'));
    return result;
}

QStringList MailText::withoutLineBreaks(const QStringList &texts)
{
    QStringList result;
    result.reserve(texts.size());
    for (const QString &text : texts)
        result.append(withoutLineBreaks(text));
    return result;
}

// nameLength counts the header's name with its colon and blank, which share the first line.
// Printable ASCII passes unchanged and unfolded; other text, tabs included, becomes a row of
// base64 words.
QByteArray MailText::encodedHeaderValue(const QString &text, int nameLength)
{
    const QByteArray utf8 = withoutLineBreaks(text).toUtf8();
    if (isPrintableAscii(utf8) && utf8.size() <= kMaxLineBytes - nameLength)
        return utf8;

    QByteArray result;
    qsizetype pos = 0;
    // Bytes whose base64 form still fits the first line.
    const qsizetype firstBytes = std::clamp<qsizetype>(
        (kFoldAt - nameLength - kEncodedWordOverhead) / 4 * 3, 3, kEncodedWordBytes);
    while (pos < utf8.size()) {
        const qsizetype size = result.isEmpty() ? firstBytes : kEncodedWordBytes;
        qsizetype end = std::min(pos + size, utf8.size());
        // An encoded word holds whole characters: never cut a UTF-8 sequence.
        while (end < utf8.size() && end > pos
            && (static_cast<unsigned char>(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        // Stepping back can reach the start, for instance with a first word of 3 bytes and a
        // character of 4; taking the full size then keeps the loop moving.
        if (end == pos)
            end = std::min(pos + size, utf8.size());
        // The blank marks the next line as a continuation of this header; decoders drop the break
        // and blank between two encoded words.
        if (!result.isEmpty())
            result += "\r\n ";
        result += "=?UTF-8?B?" + utf8.mid(pos, end - pos).toBase64() + "?=";
        pos = end;
    }
    return result;
}

// Breaks only between addresses, with the comma left at the end of the earlier line. The first
// address stays beside the name whatever its length.
QByteArray MailText::addressList(const QString &name, const QStringList &addresses)
{
    QByteArray result = name.toLatin1() + ": ";
    qsizetype lineLength = result.size();
    for (qsizetype i = 0; i < addresses.size(); ++i) {
        QByteArray piece = withoutLineBreaks(addresses.at(i)).toUtf8();
        if (i + 1 < addresses.size())
            piece += ',';
        if (i > 0) {
            if (lineLength + 1 + piece.size() > kFoldAt) {
                result += "\r\n";
                lineLength = 0;
            }
            result += ' ';
            ++lineLength;
        }
        result += piece;
        lineLength += piece.size();
    }
    return result;
}

QByteArray MailText::dateValue(const QDateTime &when)
{
    // Day and month names are English whatever the user's language.
    const QLocale c = QLocale::c();
    const int offset = when.offsetFromUtc() / 60;
    // The sign is written apart from the digits: at 30 minutes behind UTC the hours are 0 and
    // could not carry it. An offset of -210 minutes gives "-0330".
    const int absolute = offset < 0 ? -offset : offset;
    return (c.toString(when, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "))
        + (offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        + QStringLiteral("%1%2")
              .arg(absolute / 60, 2, 10, QLatin1Char('0'))
              .arg(absolute % 60, 2, 10, QLatin1Char('0')))
        .toLatin1();
}

// Works byte by byte, so a character outside ASCII becomes several tokens: "é" turns into
// "=C3=A9". The text's own line breaks stay real CR LF, while breaks added for length are marked
// with "=" and vanish on decoding.
QByteArray MailText::quotedPrintable(const QString &body)
{
    static const char hex[] = "0123456789ABCDEF";
    const QList<QByteArray> lines = normalisedLines(body.toUtf8());
    QByteArray result;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray &line = lines.at(n);
        qsizetype lineLength = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto u = static_cast<unsigned char>(line.at(i));
            const bool last = i + 1 == line.size();
            QByteArray token;
            // Blanks at a line end are lost in transit unless encoded.
            if ((u >= 33 && u <= 126 && u != '=') || ((u == ' ' || u == '\t') && !last))
                token = QByteArray(1, char(u));
            else
                token = QByteArray(1, '=') + hex[u >> 4] + hex[u & 0x0f];
            // A soft break "=" needs the last column of a line.
            const qsizetype room = last ? kQpLineBytes : kQpLineBytes - 1;
            // The break comes before a token that does not fit, so an "=XX" is never split. The
            // last token of a line may fill column 76, as no soft break follows it.
            if (lineLength + token.size() > room) {
                result += "=\r\n";
                lineLength = 0;
            }
            result += token;
            lineLength += token.size();
        }
        if (n + 1 < lines.size())
            result += "\r\n";
    }
    return result;
}

// The bcc addresses are not written, since every recipient can read these headers. To is written
// even for an empty list, Cc only when it has addresses.
QByteArray MailText::compose(const EmailSettings &mail, const QDateTime &when)
{
    QByteArray text;
    text += "From: " + withoutLineBreaks(mail.from).toUtf8() + "\r\n";
    text += addressList(QStringLiteral("To"), mail.to) + "\r\n";
    if (!mail.cc.isEmpty())
        text += addressList(QStringLiteral("Cc"), mail.cc) + "\r\n";
    // 9 is the length of "Subject: ".
    text += "Subject: " + encodedHeaderValue(mail.subject, 9) + "\r\n";
    text += "Date: " + dateValue(when) + "\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += "Content-Transfer-Encoding: quoted-printable\r\n";
    // The empty line ends the headers; whatever follows is body.
    text += "\r\n";
    text += quotedPrintable(mail.body) + "\r\n";
    return text;
}
