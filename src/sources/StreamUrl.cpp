#include "sources/StreamUrl.h"

#include <QRegularExpression>
#include <QUrl>

bool StreamUrl::isNetworkUrl(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString StreamUrl::normalizeStreamUrl(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    const qsizetype lf = t.indexOf(QLatin1Char('\n'));
    if (lf >= 0)
        t = t.left(lf).trimmed();
    t.remove(QLatin1Char('\r'));
    const QUrl url = QUrl::fromUserInput(t);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return QString();
    return url.toString();
}

QString StreamUrl::forDisplay(const QString &text)
{
    if (!text.contains(QLatin1String("://")))
        return text;
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid())
        return url.userInfo().isEmpty() ? text : url.toString(QUrl::RemoveUserInfo);
    // Unparsable: still cut anything between "://" and an '@' before the path.
    static const QRegularExpression userInfo(QStringLiteral("://[^/?#@]*@"));
    QString out = text;
    out.replace(userInfo, QStringLiteral("://"));
    return out;
}
