#pragma once

#include "foundation/LastError.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QNetworkReply;

// A client of the Aptabase usage-analytics service: posts one JSON event per
// recordEvent() to the endpoint of the app key's region and reports failed
// deliveries through LastError; no retry, no queue. Nothing in the program
// makes one, so no event is ever sent. Lives on the thread that made it (no
// parent); its requests run on that thread's event loop.
class AptabaseManager : public QObject, public LastError
{
    Q_OBJECT

public:
    AptabaseManager();
    ~AptabaseManager() override;

    // Unless setBaseUrl() was called, the key's prefix also picks the endpoint.
    void setAppKey(const QString &key);
    // Scheme and host without a path; later keys no longer change it.
    void setBaseUrl(const QString &url);
    void setDebugMode(bool debug);
    void recordEvent(const QString &name, const QVariantMap &props = {});

    QString appKey() const { return m_appKey; }
    QString baseUrl() const { return m_baseUrl; }
    QString sessionId() const { return m_sessionId; }

    // The endpoint a key's region prefix selects.
    static QString endpointForKey(const QString &key);

public slots:
    void onReplyFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager m_manager;
    QString m_appKey;
    QString m_baseUrl;
    bool m_customBaseUrl = false;
    bool m_debugMode = false;
    QString m_sessionId;
};
