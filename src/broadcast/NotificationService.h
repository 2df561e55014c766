#pragma once

#include "settings/NotificationType.h"
#include "foundation/LastError.h"

#include <QObject>
#include <QString>

#include <functional>

class SettingsManager;
class Station;
class WebManager;

// The notifications of the program's events: the mail to the configured
// recipient and the request to the configured address, with their
// placeholders filled. GUI thread; the mail is sent on its own worker. Owned
// by the main window, which fills its hooks once.
class NotificationService : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        // The song as the stations last got it, prefix and suffix included.
        std::function<QString()> currentSong;
        std::function<WebManager *()> webManager;
        // Where a refused notification is reported.
        std::function<void(const QString &message, int code, LogLevel level)> setLastError;
    };

    NotificationService(SettingsManager *settings, Hooks hooks, QObject *parent = nullptr);
    ~NotificationService() override;

    // The station's name and server fill %STATION% and %SERVER%; null for the
    // events that concern no station.
    void sendMailNotification(NotificationType type, Station *station = nullptr);
    void requestURLNotification(NotificationType type, Station *station = nullptr);
    QString fillNotificationPlaceholders(QString text, const Station *station, bool encode) const;

private:
    SettingsManager *m_settings;
    Hooks m_hooks;
};
