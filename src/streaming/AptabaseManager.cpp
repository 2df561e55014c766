/*
 * Sends each recorded event as its own JSON POST and reports failures through LastError and the
 * debug log. The app key picks the endpoint unless a base URL was set explicitly. Requests run
 * asynchronously: recordEvent returns once the post is queued, and every reply ends in
 * onReplyFinished, which frees it. A failed event is not sent again.
 */
#include "AptabaseManager.h"

#include "foundation/FileLogger.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

namespace {

constexpr const char *kVersion = "1.5.0";
// The service answers with a few bytes; more is not kept.
constexpr qint64 kMaxAnswerBytes = 64 * 1024;
// An endpoint that stalls must not keep its request alive for ever.
constexpr int kTransferTimeoutMs = 30000;

} // namespace

// The session id is drawn once here, so all events from one object share it.
AptabaseManager::AptabaseManager()
    : m_sessionId(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    connect(&m_manager, &QNetworkAccessManager::finished, this, &AptabaseManager::onReplyFinished);
}

AptabaseManager::~AptabaseManager() = default;

// A key matching neither prefix, even an empty one, gets the US endpoint.
QString AptabaseManager::endpointForKey(const QString &key)
{
    if (key.startsWith(QLatin1String(ORVIX_ANALYTICS_EU_PREFIX)))
        return QStringLiteral(ORVIX_ANALYTICS_EU_URL);
    if (key.startsWith(QLatin1String(ORVIX_ANALYTICS_DEV_PREFIX)))
        return QStringLiteral(ORVIX_ANALYTICS_DEV_URL);
    return QStringLiteral(ORVIX_ANALYTICS_US_URL);
}

void AptabaseManager::setAppKey(const QString &key)
{
    m_appKey = key;
    // An explicit base URL outlasts later key changes, so the two setters may be called in either
    // order.
    if (!m_customBaseUrl)
        m_baseUrl = endpointForKey(key);
}

void AptabaseManager::setBaseUrl(const QString &url)
{
    m_baseUrl = url;
    m_customBaseUrl = true;
}

void AptabaseManager::setDebugMode(bool debug)
{
    m_debugMode = debug;
}

void AptabaseManager::recordEvent(const QString &name, const QVariantMap &props)
{
    if (m_appKey.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No Aptabase app key set"), 2, LOG_CRITICAL);
        qDebug().noquote() << "AptabaseManager: No app key set, dropping event:" << name;
        return;
    }
    if (m_baseUrl.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Could not determine Aptabase base URL"), 2,
            LOG_CRITICAL);
        qDebug().noquote() << "AptabaseManager: No base URL, dropping event:" << name;
        return;
    }

    const QString version = QString::fromLatin1(kVersion);
    QJsonObject systemProps;
    systemProps.insert(QStringLiteral("isDebug"), m_debugMode);
    systemProps.insert(QStringLiteral("osName"), QSysInfo::productType());
    systemProps.insert(QStringLiteral("osVersion"), QSysInfo::productVersion());
    // Turns a locale name such as en_US into en-US.
    systemProps.insert(QStringLiteral("locale"),
        QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')));
    systemProps.insert(QStringLiteral("appVersion"), version);
    systemProps.insert(QStringLiteral("appBuildNumber"), QString());
    systemProps.insert(QStringLiteral("sdkVersion"), QStringLiteral("ORVIX@") + version);

    QJsonObject event;
    event.insert(
        QStringLiteral("timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    event.insert(QStringLiteral("sessionId"), m_sessionId);
    event.insert(QStringLiteral("eventName"), name);
    event.insert(QStringLiteral("systemProps"), systemProps);
    // Caller properties sit in an object of their own, so a name like osName cannot overwrite the
    // system value.
    event.insert(QStringLiteral("props"), QJsonObject::fromVariantMap(props));

    QNetworkRequest request(QUrl(m_baseUrl + QStringLiteral("/api/v0/event")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("App-Key", m_appKey.toUtf8());
    request.setRawHeader("User-Agent", QByteArrayLiteral("ORVIX ") + kVersion);
    // The limit concerns a transfer without progress, not its total duration; when it expires the
    // reply finishes with an error and is reported like other failures.
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply
        = m_manager.post(request, QJsonDocument(event).toJson(QJsonDocument::Compact));
    // Aborting makes the reply finish with an error, so an oversized answer is reported as a
    // failure even if its status was 200. Using the reply as context ends the connection together
    // with it.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxAnswerBytes)
            reply->abort();
    });
}

void AptabaseManager::onReplyFinished(QNetworkReply *reply)
{
    // Without an HTTP response, as when the host cannot be resolved, the attribute is invalid and
    // status becomes 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->read(kMaxAnswerBytes);
    const QNetworkReply::NetworkError error = reply->error();
    // Both checks count: a connection that breaks after a 200 header still carries a network
    // error.
    if (status >= 200 && status <= 299 && error == QNetworkReply::NoError) {
        // The reply is still emitting its signal here, so deletion has to wait for the event loop.
        reply->deleteLater();
        return;
    }
    // Each piece fills its own placeholders before being joined, so a percent sequence in the
    // server's body is not replaced by a later argument.
    const QString message = QStringLiteral("Failed to send event\n")
        + QStringLiteral("HTTP status: %1\n").arg(status)
        + QStringLiteral("URL: %1\n").arg(reply->request().url().toString(QUrl::RemoveUserInfo))
        // The toolkit's text names the URL as it was given, login included.
        + QStringLiteral("QNetworkReply error: %1 (%2)\n")
              .arg(int(error))
              .arg(FileLogger::maskCredentials(reply->errorString()))
        + QStringLiteral("Response body: %1").arg(QString::fromUtf8(body));
    setLastError(ORVIX_METHOD + message, 1, LOG_CRITICAL);
    qDebug().noquote() << message;
    reply->deleteLater();
}
