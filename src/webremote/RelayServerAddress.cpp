#include "RelayServerAddress.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#ifndef ORVIX_RELAY_URL
#define ORVIX_RELAY_URL "https://relay.orvix.example"
#endif
#ifndef ORVIX_RELAY_PRODUCTION_URL
#define ORVIX_RELAY_PRODUCTION_URL "https://relay.orvix.example"
#endif
#ifndef ORVIX_SUPPORT_ADDRESS
#define ORVIX_SUPPORT_ADDRESS "support@orvix.example"
#endif

QString RelayServerAddress::defaultServerUrl()
{
    return QStringLiteral(ORVIX_RELAY_URL);
}

bool RelayServerAddress::isProductionServer()
{
    return defaultServerUrl() == QLatin1String(ORVIX_RELAY_PRODUCTION_URL);
}

QString RelayServerAddress::supportAddress()
{
    return QStringLiteral(ORVIX_SUPPORT_ADDRESS);
}

bool RelayServerAddress::parse(
    const QString &text, RelayEndpoint &out, QString &error, int &errorCode)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        error = QCoreApplication::translate(
            "WebRemoteRelayClient", "The address of the server is empty.");
        errorCode = 0;
        return false;
    }
    if (!trimmed.contains(QLatin1String("://")))
        trimmed.prepend(QLatin1String("https://"));
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host(QUrl::FullyDecoded);
    static const QStringList schemes = { QStringLiteral("https"), QStringLiteral("http"),
        QStringLiteral("wss"), QStringLiteral("ws") };
    if (!url.isValid() || host.isEmpty() || !schemes.contains(scheme)) {
        error = QCoreApplication::translate(
            "WebRemoteRelayClient", "\"%1\" is not a valid server address.")
                    .arg(text);
        errorCode = 0;
        return false;
    }
    RelayEndpoint endpoint;
    endpoint.secure = scheme == QLatin1String("https") || scheme == QLatin1String("wss");
    endpoint.host = host;
    if (!endpoint.secure && host != QLatin1String("localhost") && host != QLatin1String("127.0.0.1")
        && host != QLatin1String("::1")) {
        error = QCoreApplication::translate(
            "WebRemoteRelayClient", "The server address has to start with https://");
        errorCode = 1;
        return false;
    }
    const int defaultPort = endpoint.secure ? 443 : 80;
    endpoint.port = quint16(url.port(defaultPort));
    QString path = url.path(QUrl::FullyDecoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    endpoint.path = path + QLatin1String("/agent");
    endpoint.hostHeader
        = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    if (endpoint.port != defaultPort)
        endpoint.hostHeader = QStringLiteral("%1:%2").arg(endpoint.hostHeader).arg(endpoint.port);
    out = endpoint;
    return true;
}

bool RelayServerAddress::isRelayToken(const QString &text)
{
    if (text.size() != 43)
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
            || u == '_' || u == '-';
        if (!ok)
            return false;
    }
    return true;
}

QString RelayServerAddress::sanitizeAccountName(const QString &text)
{
    const QString cut = text.left(kMaxAccountLength);
    QString clean;
    clean.reserve(cut.size());
    for (const QChar c : cut) {
        if (c.unicode() >= 33 && c.unicode() <= 126)
            clean.append(c);
    }
    return clean;
}

QString RelayServerAddress::signupPageUrl(const QString &server, const QString &signupToken)
{
    QString base = server.trimmed();
    if (!base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("https://"));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    base += QLatin1String("/#signup");
    if (isRelayToken(signupToken))
        base += QLatin1String("&t=") + signupToken;
    return base;
}
