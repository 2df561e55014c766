/*
 * Turns a program event into an HTTP request or a mail, with templates from the settings and their
 * placeholders filled in. Both senders use the same filling step, but only the request
 * percent-encodes the inserted values. The hooks are called without a test, so all three must be
 * set before a notification goes out. Neither sender returns a result: an unknown type or HTTP
 * method goes to the setLastError hook, and a mail that fails later is logged when its signal
 * arrives.
 */
#include "NotificationService.h"

#include "broadcast/SendMail.h"
#include "settings/SettingsManager.h"
#include "stations/Station.h"
#include "streaming/WebManager.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QUrl>

#include <iterator>

// The settings are kept as a bare pointer and read at each notification, so a change applies to
// the next one, and they must outlive this object.
NotificationService::NotificationService(SettingsManager *settings, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
{
}

NotificationService::~NotificationService() = default;

namespace {

// In a URL every inserted value is percent-encoded, so it cannot add a path,
// a query or another host.
QString encodeNotificationValue(const QString &value, bool encode)
{
    // With encoding, "AC/DC & Co" becomes "AC%2FDC%20%26%20Co" and stays one value.
    return encode ? QString::fromLatin1(QUrl::toPercentEncoding(value)) : value;
}

} // namespace

QString NotificationService::fillNotificationPlaceholders(QString text, const Station *station,
                                                 bool encode) const
{
    text.replace(QLatin1String("%DATE%"),
                 encodeNotificationValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd")), encode));
    text.replace(QLatin1String("%TIME%"),
                 encodeNotificationValue(QDateTime::currentDateTime().toString(QStringLiteral("HH:mm:ss")), encode));
    text.replace(QLatin1String("%SONG%"),
                 encodeNotificationValue(
                     m_hooks.currentSong(), encode));
    // Without a station, %STATION% and %SERVER% stay in the text as they were typed; the song
    // needs no station and is already filled in.
    if (!station)
        return text;
    text.replace(QLatin1String("%STATION%"), encodeNotificationValue(station->name(), encode));
    text.replace(QLatin1String("%SERVER%"), encodeNotificationValue(station->serverName(), encode));
    return text;
}

void NotificationService::requestURLNotification(NotificationType type, Station *station)
{
    const auto &notification = m_settings->notificationSettings;
    // Indexed by the numeric value of the notification type, so the order here has to match that
    // of the enum, and a new event needs its address at its own position.
    const QString *urls[] = {&notification.connectedURL,        &notification.disconnectedURL,
                             &notification.recordingStartedURL, &notification.recordingStoppedURL,
                             &notification.recordingFileSplitURL, &notification.silenceDetectedURL,
                             &notification.signalDetectedURL,   &notification.songUpdatedURL};
    const int index = int(type);
    if (index < 0 || index >= int(std::size(urls))) {
        m_hooks.setLastError(ORVIX_METHOD + QStringLiteral("Unknown notification type: %1").arg(index), 16, LOG_CRITICAL);
        return;
    }
    // Filled before the lone percent signs are escaped: the other way round, %SONG% would turn
    // into %25SONG%25 and no longer be found.
    QString url = fillNotificationPlaceholders(*urls[index], station, true);
    // A literal percent sign becomes valid; escapes already there stay.
    static const QRegularExpression lonePercent(QStringLiteral("%(?![0-9A-Fa-f]{2})"));
    // "100%" becomes "100%25", while "%20" and the escapes of the inserted values have two hex
    // digits after the sign and are left alone.
    url.replace(lonePercent, QStringLiteral("%25"));
    const QString &method = notification.httpMethod;
    // The comparison is exact, so "get" in lower case is refused. As other methods end here, the
    // last branch below can only mean PATCH.
    if (method != QLatin1String("GET") && method != QLatin1String("POST") && method != QLatin1String("PUT")
        && method != QLatin1String("PATCH")) {
        m_hooks.setLastError(ORVIX_METHOD + QStringLiteral("Unknown HTTP method: %1").arg(method), 16, LOG_CRITICAL);
        return;
    }
    // The address may carry a login: the log never shows it.
    qDebug().noquote() << "URL notification:" << method
                       << QUrl(url).toString(QUrl::RemoveUserInfo);
    if (method == QLatin1String("GET"))
        m_hooks.webManager()->get(url);
    else if (method == QLatin1String("POST"))
        m_hooks.webManager()->post(url, {});
    else if (method == QLatin1String("PUT"))
        m_hooks.webManager()->put(url, {});
    else
        m_hooks.webManager()->patch(url, {});
}

void NotificationService::sendMailNotification(NotificationType type, Station *station)
{
    QString event;
    // The event text is settled first, so an unknown type returns before a mail object exists.
    switch (type) {
    case StationConnected:
        event = station ? tr("Station %1 connected").arg(station->name()) : tr("Station connected");
        break;
    case StationDisconnected:
        event = station ? tr("Station %1 disconnected").arg(station->name()) : tr("Station disconnected");
        break;
    case RecordingStarted: event = tr("Recording started"); break;
    case RecordingStopped: event = tr("Recording stopped"); break;
    case RecordingFileSplit: event = tr("Recording file split"); break;
    case SilenceDetected: event = tr("Silence detected"); break;
    case SignalDetected: event = tr("Signal detected"); break;
    case SongUpdated:
        event = tr("Song updated to %1")
                    .arg(m_hooks.currentSong());
        break;
    default:
        m_hooks.setLastError(ORVIX_METHOD + QStringLiteral("Unknown notification type: %1").arg(int(type)), 16,
                     LOG_CRITICAL);
        return;
    }
    const auto &notification = m_settings->notificationSettings;
    QString body = fillNotificationPlaceholders(notification.mailBody, station, false);
    QString subject = fillNotificationPlaceholders(notification.mailSubject, station, false);
    // Replaced after the other placeholders, so a marker that happens to stand in a station name
    // or song within the event text is not expanded. The request has no %EVENT%.
    body.replace(QLatin1String("%EVENT%"), event);
    subject.replace(QLatin1String("%EVENT%"), event);

    // Titles come from outside: the sender strips line breaks from every
    // header value, so a title cannot add a header or a recipient.
    auto *mail = new SendMail();
    mail->setServer(notification.mailServer, notification.mailPort);
    mail->setLogin(notification.mailUser, notification.mailPassword);
    mail->setFrom(notification.mailSender);
    mail->setTo({notification.mailRecipient});
    mail->setSubject(subject);
    mail->setUseTls(notification.useTLS);
    mail->setDomain(QLatin1String(SendMail::kGreetingDomain));
    mail->setBody(body);
    // Each allowance tolerates only its own certificate error; the host
    // check stays on unless a mismatch is allowed or every error ignored.
    mail->setSecuritySettings(m_settings->securitySettings);
    // The mail has no parent and is freed here, after success and failure alike. deleteLater() is
    // needed because the mail may still be emitting this signal. With this object as context, the
    // handler runs in its thread and is dropped if it is destroyed first.
    connect(mail, &SendMail::mailSent, this, [mail](bool success, const QString &message) {
        if (!success)
            qDebug().noquote() << "Email sending failed:" << message;
        mail->deleteLater();
    });
    // Comes last: the settings must be complete and the handler connected before a result can
    // arrive.
    mail->sendAsync();
}
