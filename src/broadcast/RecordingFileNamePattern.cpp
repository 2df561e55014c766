/*
 * Turns the file-name setting into one anchored regular expression and checks file names against
 * it. The constructor walks the base name once: plain characters are escaped, and each placeholder
 * is replaced by the texts or digits it can yield, with the helpers above it choosing the
 * expression per conversion. Name conversions ask strftime itself, so the accepted words are those
 * of the locale in force when the object is built. For example "Show %d.%m.mp3" accepts "Show
 * 07.03.mp3" and "Show 07.03_2.mp3", but not "Show 7.3.mp3".
 */
#include "broadcast/RecordingFileNamePattern.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <ctime>

namespace {

// The C library's text for one conversion of a chosen time, as the recorder
// gets it through strftime.
QString strftimeText(const char *format, const std::tm &when)
{
    // strftime returns 0 when the text does not fit, so an overlong result becomes an empty
    // string, not a cut one.
    char buffer[256];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &when);
    return QString::fromUtf8(buffer, qsizetype(length));
}

QString alternation(const QStringList &texts, bool anyCase)
{
    // Two entries can be equal, such as the short and the full name of May, or both names of a
    // zone; each goes in once. Escaping keeps the dots of a text like "a.m." literal.
    QStringList escaped;
    for (const QString &text : texts)
        if (!escaped.contains(QRegularExpression::escape(text)))
            escaped.append(QRegularExpression::escape(text));
    // Longest first: "June" must not lose to a shorter "Jun".
    std::sort(escaped.begin(), escaped.end(),
        [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return (anyCase ? QStringLiteral("(?i:") : QStringLiteral("(?:"))
        + escaped.join(QLatin1Char('|')) + QLatin1Char(')');
}

// What each name conversion can produce in the current locale.
QStringList namesOf(char conversion)
{
    QStringList names;
    // strftime reads the fields as given and does not derive the weekday from the date, so setting
    // tm_wday or tm_mon alone picks the name.
    std::tm when {};
    when.tm_mday = 1;
    when.tm_year = 126;
    switch (conversion) {
    case 'a':
    case 'A':
        for (int day = 0; day < 7; ++day) {
            when.tm_wday = day;
            names.append(strftimeText(conversion == 'a' ? "%a" : "%A", when));
        }
        break;
    case 'b':
    case 'B':
        for (int month = 0; month < 12; ++month) {
            when.tm_mon = month;
            names.append(strftimeText(conversion == 'b' ? "%b" : "%B", when));
        }
        break;
    case 'p':
    case 'P':
        // Hour 0 and hour 12 give the two halves of the day.
        for (int hour : { 0, 12 }) {
            when.tm_hour = hour;
            names.append(strftimeText(conversion == 'p' ? "%p" : "%P", when));
        }
        break;
    case 'Z':
        tzset();
        names.append(QString::fromLocal8Bit(tzname[0]));
        names.append(QString::fromLocal8Bit(tzname[1]));
        break;
    default:
        break;
    }
    return names;
}

// Digits each numeric conversion writes when no flag or width changes it.
int digitsOf(char conversion)
{
    // 0 means that the conversion has no fixed count of digits and the caller must try its other
    // cases.
    switch (conversion) {
    case 'd':
    case 'H':
    case 'I':
    case 'm':
    case 'M':
    case 'S':
    case 'y':
    case 'U':
    case 'W':
        return 2;
    case 'j':
        return 3;
    case 'Y':
        return 4;
    case 'w':
        return 1;
    default:
        return 0;
    }
}

// Conversions that the recorder's date expansion keeps as they stand (they
// depend on the platform or would put odd characters in a file name).
bool keptLiterally(QChar conversion)
{
    return QStringLiteral("NcxXfzFTRDr+CeGgVun").contains(conversion);
}

QString placeholderExpression(QChar conversion, const QString &flags, int width, bool &known)
{
    known = true;
    char c = char(conversion.toLatin1());
    // The recorder's expansion reads these as the seconds and the hour.
    if (flags.isEmpty() && width == 0) {
        if (c == 's')
            c = 'S';
        else if (c == 'h')
            c = 'H';
    }
    const bool plain = flags.isEmpty() && width == 0;
    // These pad with a space: hour 9 gives " 9", so two characters are expected and the first may
    // be blank.
    if (c == 'k' || c == 'l')
        return plain ? QStringLiteral("[ \\d]\\d")
                     : QStringLiteral("[ \\d]{1,%1}").arg(qMax(2, width));
    // A flag can drop the padding and a width can add to it: "%-d" accepts one or two characters,
    // "%4d" one to four.
    if (const int digits = digitsOf(c)) {
        if (plain)
            return QStringLiteral("\\d{%1}").arg(digits);
        return QStringLiteral("[ \\d]{1,%1}").arg(qMax(digits, width));
    }
    // Reached with a flag or width present; the bare form was turned into two-digit seconds above.
    if (c == 's')
        return QStringLiteral("[ \\d]+");
    // A width pads names with leading spaces, and the "^" and "#" flags change their case, so both
    // are allowed for.
    const QStringList names = namesOf(c);
    if (!names.isEmpty()) {
        const bool anyCase = flags.contains(QLatin1Char('^')) || flags.contains(QLatin1Char('#'));
        return (width > 0 ? QStringLiteral(" *") : QString()) + alternation(names, anyCase);
    }
    if (c == 't')
        return QStringLiteral("\\t");
    known = false;
    return {};
}

} // namespace

RecordingFileNamePattern::RecordingFileNamePattern(const QString &fileNamePattern)
{
    const QFileInfo pattern(fileNamePattern);
    const QString base = pattern.completeBaseName();
    QString expression = QStringLiteral("^");
    bool counter = false;
    qsizetype i = 0;
    while (i < base.size()) {
        const QChar ch = base.at(i);
        if (ch != QLatin1Char('%') || i + 1 >= base.size()) {
            expression += QRegularExpression::escape(QString(ch));
            ++i;
            continue;
        }
        // Remembers where the percent sign stands, so that a placeholder that turns out unknown
        // can be copied whole, flags and width included.
        const qsizetype start = i++;
        if (base.at(i) == QLatin1Char('%')) {
            expression += QLatin1Char('%');
            ++i;
            continue;
        }
        if (base.at(i) == QLatin1Char('i')) {
            expression += QStringLiteral("\\d+");
            counter = true;
            ++i;
            continue;
        }
        if (keptLiterally(base.at(i))) {
            expression += QRegularExpression::escape(base.mid(start, 2));
            ++i;
            continue;
        }
        QString flags;
        while (i < base.size() && QStringLiteral("_-0^#").contains(base.at(i)))
            flags += base.at(i++);
        // Stopping once the value reaches 1000 keeps it at 9999 or below, so a long run of digits
        // cannot overflow the int.
        int width = 0;
        while (i < base.size() && base.at(i).isDigit() && width < 1000)
            width = width * 10 + base.at(i++).digitValue();
        if (i < base.size() && (base.at(i) == QLatin1Char('E') || base.at(i) == QLatin1Char('O')))
            ++i;
        bool known = false;
        const QString part
            = i < base.size() ? placeholderExpression(base.at(i), flags, width, known) : QString();
        if (known) {
            expression += part;
            ++i;
        } else {
            // The C library writes what it does not know as it stands.
            const qsizetype end = qMin(i + 1, base.size());
            expression += QRegularExpression::escape(base.mid(start, end - start));
            i = end;
        }
    }
    // The recorder adds "_N" to a name that was taken, unless it counts with "%i".
    if (!counter)
        expression += QStringLiteral("(?:_\\d+)?");
    expression
        += QStringLiteral("\\.") + QRegularExpression::escape(pattern.suffix()) + QLatin1Char('$');
    m_expression.setPattern(expression);
}

bool RecordingFileNamePattern::matches(const QString &fileName) const
{
    // An expression that does not compile matches nothing, so no file is then taken for a
    // recording.
    return m_expression.isValid() && m_expression.match(fileName).hasMatch();
}

QString RecordingFileNamePattern::expression() const
{
    return m_expression.pattern();
}
