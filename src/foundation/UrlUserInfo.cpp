/*
 * Cuts the user-info out of URL text by plain character scanning. userInfoEnd finds the closing
 * '@', and split and removeFrom both build on it, so they agree on where a password ends. join
 * puts the pieces from split together again.
 */
#include "foundation/UrlUserInfo.h"

qsizetype UrlUserInfo::userInfoEnd(const QString &text, qsizetype start)
{
    if (QStringView(text).mid(start).startsWith(StandInPrefix))
        return text.indexOf(QLatin1Char('@'), start);
    qsizetype at = -1;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('/') || c.isSpace())
            break;
        if (c == QLatin1Char('@'))
            at = i;
    }
    return at;
}

UrlUserInfo::Parts UrlUserInfo::split(const QString &text)
{
    Parts out;
    const qsizetype schemeEnd = text.indexOf(QLatin1String("://"));
    if (schemeEnd < 0) {
        out.tail = text;
        return out;
    }
    const qsizetype start = schemeEnd + 3;
    out.head = text.left(start);
    const qsizetype at = userInfoEnd(text, start);
    if (at < 0) {
        out.tail = text.mid(start);
        return out;
    }
    out.userInfo = text.mid(start, at - start);
    out.tail = text.mid(at + 1);
    out.hasUserInfo = true;
    return out;
}

QString UrlUserInfo::join(const QString &head, const QString &userInfo, const QString &tail)
{
    if (userInfo.isEmpty())
        return head + tail;
    return head + userInfo + QLatin1Char('@') + tail;
}

QString UrlUserInfo::removeFrom(const QString &text)
{
    const QLatin1String separator("://");
    qsizetype from = text.indexOf(separator);
    if (from < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    while (from >= 0) {
        const qsizetype start = from + separator.size();
        const qsizetype at = userInfoEnd(text, start);
        if (at >= 0) {
            out += QStringView(text).mid(copied, start - copied);
            copied = at + 1;
        }
        from = text.indexOf(separator, qMax(start, copied));
    }
    out += QStringView(text).mid(copied);
    return out;
}
