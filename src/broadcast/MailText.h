#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QDateTime;
struct EmailSettings;

// Builds the text of one plain-text mail as it goes over the wire: header
// lines (CR and LF stripped from every value, non-ASCII subjects RFC 2047
// encoded, long lines folded), a UTF-8 quoted-printable body with CR LF line
// ends. Pure functions; any thread.
class MailText
{
public:
    MailText() = delete;

    // The text without CR and LF, so a value can neither end its header line
    // nor add a recipient.
    static QString withoutLineBreaks(const QString &text);
    static QStringList withoutLineBreaks(const QStringList &texts);

    // The value of an unstructured header (the subject) whose "Name: " takes
    // nameLength bytes: as it is when it is printable ASCII that fits one
    // line, otherwise as UTF-8 encoded words of at most 75 characters, folded
    // so that no line passes 78.
    static QByteArray encodedHeaderValue(const QString &text, int nameLength);
    // Addresses joined by ", ", folded before a line passes 78 characters.
    static QByteArray addressList(const QString &name, const QStringList &addresses);
    // RFC 5322 date in English, with the local offset.
    static QByteArray dateValue(const QDateTime &when);
    // Quoted-printable body; lone LF and lone CR become CR LF.
    static QByteArray quotedPrintable(const QString &body);

    // The whole message; the Bcc list stands in no header.
    static QByteArray compose(const EmailSettings &mail, const QDateTime &when);
};
