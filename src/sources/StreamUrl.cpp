#include "sources/StreamUrl.h"

#include "foundation/UrlUserInfo.h"

#include <QUrl>

bool StreamUrl::isNetworkUrl(const QString &text)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString StreamUrl::normalizeStreamUrl(const QString &text, bool *noHost)
{
    if (noHost)
        *noHost = false;
    QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    const qsizetype lf = t.indexOf(QLatin1Char('\n'));
    if (lf >= 0)
        t = t.left(lf).trimmed();
    t.remove(QLatin1Char('\r'));
    // A user-info with an '@' of its own makes the URL unparsable, and the
    // tolerant reading then takes the scheme for the host and puts the
    // password into the path. Its '@' signs are encoded first.
    UrlUserInfo::Parts parts = UrlUserInfo::split(t);
    if (parts.head.isEmpty() && t.contains(QLatin1Char('@')))
        parts = UrlUserInfo::split(QStringLiteral("http://") + t);
    if (parts.hasUserInfo) {
        parts.userInfo.replace(QLatin1Char('@'), QLatin1String("%40"));
        t = UrlUserInfo::join(parts.head, parts.userInfo, parts.tail);
    }
    const QUrl url = parts.head.isEmpty() ? QUrl::fromUserInput(t) : QUrl(t, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    if (url.host().isEmpty()) {
        if (noHost)
            *noHost = true;
        return QString();
    }
    return url.toString();
}

QString StreamUrl::forDisplay(const QString &text)
{
    return UrlUserInfo::removeFrom(text);
}
