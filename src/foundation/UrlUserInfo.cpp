#include "foundation/UrlUserInfo.h"

#include <QRegularExpression>

UrlUserInfo::Parts UrlUserInfo::split(const QString &text)
{
    Parts out;
    const qsizetype schemeEnd = text.indexOf(QLatin1String("://"));
    if (schemeEnd < 0) {
        out.tail = text;
        return out;
    }
    const qsizetype start = schemeEnd + 3;
    qsizetype end = start;
    while (end < text.size()) {
        const QChar c = text.at(end);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') || c.isSpace())
            break;
        ++end;
    }
    out.head = text.left(start);
    const qsizetype at = end > start ? text.lastIndexOf(QLatin1Char('@'), end - 1) : -1;
    if (at < start) {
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
    // Greedy: the match runs to the last '@' of the authority.
    static const QRegularExpression userInfo(QStringLiteral("://[^/?#\\s]*@"));
    QString out = text;
    out.replace(userInfo, QStringLiteral("://"));
    return out;
}
