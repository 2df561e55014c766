/*
 * Turns seconds into clock text and back, and judges the text while it is typed. validate checks
 * only the shape of the text; the number comes from valueFromText, which adds up the fields
 * without limiting minutes or seconds to 59.
 */
#include "TimeSpinBox.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

TimeSpinBox::TimeSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{ }

TimeSpinBox::~TimeSpinBox() = default;

// 3723.5 gives 01:02:03.500. For 1.9996 the rounding reaches 1000 ms, which is held at 999:
// 00:00:01.999.
QString TimeSpinBox::textFromValue(double seconds) const
{
    const qint64 whole = qint64(seconds);
    const qint64 hours = whole / 3600;
    const qint64 minutes = (whole % 3600) / 60;
    const qint64 secs = whole % 60;
    // To the nearest millisecond, but never carried into the seconds.
    const int ms = std::min(int((seconds - double(whole)) * 1000.0 + 0.5), 999);
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3.%4")
        .arg(hours, 2, 10, zero)
        .arg(minutes, 2, 10, zero)
        .arg(secs, 2, 10, zero)
        .arg(ms, 3, 10, zero);
}

double TimeSpinBox::valueFromText(const QString &text) const
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+):(\\d+):(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return 0.0;
    // A matched field is all digits, so toInt fails only on a number too large for int, which then
    // counts as 0.
    auto field = [&match](int group) {
        bool ok = false;
        const int v = match.captured(group).toInt(&ok);
        return ok ? v : 0;
    };
    const QString digits = match.captured(4);
    // Read as a decimal fraction, so that any number of digits stays finite.
    const double fraction = digits.isEmpty() ? 0.0 : (QStringLiteral("0.") + digits).toDouble();
    return double(field(1)) * 3600.0 + double(field(2)) * 60.0 + double(field(3)) + fraction;
}

QValidator::State TimeSpinBox::validate(QString &text, int &) const
{
    // 00:90:00 is acceptable and reads as 5400 seconds, which textFromValue writes as 01:30:00.
    static const QRegularExpression acceptable(
        QStringLiteral("^\\d{0,2}:\\d{0,2}:\\d{0,2}(\\.\\d{0,3})?$"));
    // Digits, colons and points in another arrangement stay intermediate, so a colon can be
    // deleted and retyped.
    static const QRegularExpression intermediate(QStringLiteral("^[\\d:.]*$"));
    const QString trimmed = text.trimmed();
    if (acceptable.match(trimmed).hasMatch())
        return QValidator::Acceptable;
    if (intermediate.match(trimmed).hasMatch())
        return QValidator::Intermediate;
    return QValidator::Invalid;
}
