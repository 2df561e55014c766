/*
 * Reads the text that follows a remote command word and reports by its result whether the form
 * fits. The composite readers cut the text at blanks or match a pattern, then convert the pieces
 * as decimal or base 10 numbers. Output arguments may already be overwritten when false comes
 * back, so a caller has to test the result before using them.
 */
#include "RemoteCommandParameters.h"

#include <QRegularExpression>

#include <cmath>

bool RemoteCommandParameters::readDecimal(const QString &text, double *value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok;
}

bool RemoteCommandParameters::readInteger(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

bool RemoteCommandParameters::readChannelAndDecimal(
    const QString &parameter, QString *channel, double *value)
{
    const qsizetype blank = parameter.indexOf(QLatin1Char(' '));
    *value = 0.0;
    // Covers both a missing blank (-1) and a leading one (0). Infinity passes here; only NaN is
    // turned away.
    if (blank <= 0 || !readDecimal(parameter.mid(blank + 1).trimmed(), value) || std::isnan(*value))
        return false;
    *channel = parameter.left(blank).trimmed();
    return true;
}

bool RemoteCommandParameters::readSchedulerEntry(
    const QString &parameter, int *index, QString *title)
{
    // ASCII digits only: other scripts' digits would not read as the index.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{1,6}) (.+)$"), QRegularExpression::DotMatchesEverythingOption);
    // Six digits reach 999999 at most, so the conversion to int below cannot overflow.
    const QRegularExpressionMatch match = pattern.match(parameter);
    if (!match.hasMatch())
        return false;
    *index = match.captured(1).toInt();
    *title = match.captured(2);
    return true;
}

bool RemoteCommandParameters::readPage(
    const QString &parameter, int defaultCount, int *offset, int *count)
{
    const QStringList parts = parameter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    *offset = 0;
    *count = defaultCount;
    bool valid = parts.size() <= 2;
    // "20 50" gives offset 20 and count 50, "20" keeps the default count, and "20 0" converts but
    // fails the last test.
    if (valid && parts.size() >= 1)
        valid = readInteger(parts.at(0), offset);
    if (valid && parts.size() == 2)
        valid = readInteger(parts.at(1), count);
    return valid && *count > 0 && *offset >= 0;
}

bool RemoteCommandParameters::readBankAndPad(const QString &parameter, int *bank, int *pad)
{
    // "2 7" gives bank 2 and pad 7; "2 7 1" fails because "7 1" is no number.
    const qsizetype blank = parameter.indexOf(QLatin1Char(' '));
    bool bankOk = false;
    bool padOk = false;
    *bank = blank >= 1 ? parameter.left(blank).trimmed().toInt(&bankOk, 10) : 0;
    *pad = blank >= 1 ? parameter.mid(blank + 1).trimmed().toInt(&padOk, 10) : 0;
    return bankOk && padOk;
}

int RemoteCommandParameters::wordIndex(const QString &parameter, const QStringList &words)
{
    return int(words.indexOf(parameter.trimmed().toUpper()));
}
