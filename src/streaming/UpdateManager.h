#pragma once

#include "foundation/LastError.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class WebManager;

// Asks the product's web site whether a newer release exists: fetches its
// version document, compares the releases with our own version and shows
// the newer ones' change notes with a Download button. A check is silent
// (only a newer release speaks) or explicit (the user also hears that there
// is nothing new). GUI thread; the main window and the settings window each
// own one (no parent).
class UpdateManager : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        InvalidJson = 1,
        NoVersionList = 2,
        RequestFailed = 3,
    };

    using UrlOpener = std::function<bool(const QUrl &)>;

    static constexpr const char *kCurrentVersion = "1.5.0";

    UpdateManager();
    // siteUrl: scheme and host of the product's site, without a trailing slash.
    explicit UpdateManager(const QString &siteUrl);
    ~UpdateManager() override;

    void checkForUpdates(bool explicitRequest);
    // Modal; Download opens the site's download page through the URL opener.
    void showUpdateDialog(const QString &currentVersion, const QString &latestVersion,
        const QStringList &changeLines);

    // The desktop's browser by default; tests put their own in.
    void setUrlOpener(UrlOpener opener);
    QString siteUrl() const { return m_siteUrl; }
    // The client the version document comes through (its TLS trust, for one).
    WebManager *webManager() const { return m_webManager.get(); }

    // Version numbers compared segment by segment; text after the numbers is ignored.
    static bool isNewer(const QString &version, const QString &than);

    // What a version document says: the newest release after ours (empty
    // when there is none) and the change lines, "[VERSION]" before the notes
    // of each newer release, newest first.
    struct Releases
    {
        QString latestVersion;
        QStringList changeLines;
    };
    // NoError, or InvalidJson / NoVersionList with the error text set.
    static ErrorCode readVersionDocument(
        const QByteArray &data, Releases *releases, QString *error);

public slots:
    void onDataAvailable(quint64 handle, QString URL, QByteArray data);
    void onErrorOccurred(quint64 handle, QString errorMessage);

private:
    std::unique_ptr<WebManager> m_webManager;
    // Handles of the checks the user asked for that are still unanswered:
    // only these report "no update" in a box.
    QSet<quint64> m_explicitChecks;
    QString m_siteUrl;
    UrlOpener m_urlOpener;
};
