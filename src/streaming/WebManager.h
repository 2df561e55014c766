#pragma once

#include "foundation/LastError.h"
#include "streaming/SslErrorPolicy.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>

class QAuthenticator;
class QNetworkProxy;
class QNetworkReply;
class QNetworkRequest;
class QSslPreSharedKeyAuthenticator;

// The HTTP(S) client of the streamers, the song URL, the update check, the
// notifications and the settings window: GET, POST, PUT and PATCH with a fixed
// set of headers, each finished reply reported once through dataAvailable or
// errorOccurred, and once more with the handle its request returned, so a
// user can tell its answers apart whatever URL they arrive under. Owns the TLS side of its
// requests: CA certificates from a file and a folder, the certificate error policy, and the
// certificates whose errors were tolerated, each pinned to the host it was tolerated for. GUI
// thread only; every user owns an instance of its own (no parent).
class WebManager : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        CaFileMissing = 1,
        CaDirectoryMissing = 2,
        CaFileUnreadable = 3,
        InvalidCertificate = 4,
        NoCertificateFiles = 5,
        NoCertificatesInDirectory = 6,
    };

    // A server certificate trusted for one host: the certificate whose errors
    // were tolerated there, matched by host and SHA-256 fingerprint.
    struct TrustedCertificate
    {
        QString host;
        QSslCertificate certificate;

        bool operator==(const TrustedCertificate &other) const;
    };

    WebManager();
    ~WebManager() override;
    WebManager(const WebManager &) = delete;
    WebManager &operator=(const WebManager &) = delete;

    // Each request returns its handle (never 0, unique per instance); the
    // handle-carrying signals report its outcome. Callers may ignore it.
    quint64 get(const QString &url);
    quint64 post(const QString &url, const QByteArray &body);
    quint64 put(const QString &url, const QByteArray &body);
    quint64 patch(const QString &url, const QByteArray &body);

    void setUserAgent(const QString &userAgent);
    QString getUserAgent() const;
    void setKeepAlive(bool keepAlive);
    // Milliseconds without data after which a request fails; <= 0: none.
    void setTransferTimeout(int ms);
    int getTransferTimeout() const;

    // Rebuilds the CA trust from the default plus a CA file and a CA folder
    // (PEM or DER); false when a non-empty path could not be used.
    bool setCaFileAndDirectory(const QString &caFile, const QString &caDirectory);
    QString getCaFile() const;
    QString getCaDirectory() const;
    QList<QSslCertificate> getCaCertificates() const;

    void setIgnoreAllSSLErrors(bool ignore);
    bool getIgnoreAllSSLErrors() const;
    void setAllowedSslErrors(const QList<QSslError::SslError> &errors);
    QList<QSslError::SslError> getAllowedSslErrors() const;

    // Trusts this certificate for requests to this host only; it never joins
    // the CA list, so it vouches for nothing it may have signed.
    bool addTrustedCertificate(const QString &host, const QSslCertificate &certificate);
    void clearTrustedCertificates();
    QList<TrustedCertificate> getAddedTrustedCertificates() const;

    // The TLS configuration the next request gets.
    QSslConfiguration getSslConfiguration() const;

signals:
    void dataAvailable(QString URL, QByteArray data);
    void errorOccurred(QString errorMessage);
    // The same outcomes with the handle of the request they answer; emitted
    // right after the signal above.
    void requestDataAvailable(quint64 handle, QString URL, QByteArray data);
    void requestErrorOccurred(quint64 handle, QString errorMessage);

private slots:
    void finishedSlot(QNetworkReply *reply);
    void sslErrorsSlot(QNetworkReply *reply, const QList<QSslError> &errors);
    void authenticationRequiredSlot(QNetworkReply *reply, QAuthenticator *authenticator);
    void preSharedKeyAuthenticationRequiredSlot(
        QNetworkReply *reply, QSslPreSharedKeyAuthenticator *authenticator);
    void proxyAuthenticationRequiredSlot(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void encryptedSlot(QNetworkReply *reply);

private:
    QNetworkRequest prepareRequest(const QString &url) const;
    QNetworkRequest prepareBodyRequest(const QString &url) const;
    quint64 track(QNetworkReply *reply);
    // Ends a reply whose body would pass the size cap.
    void refuseTooLarge(QNetworkReply *reply);
    bool isTrusted(const QString &host, const QSslCertificate &certificate) const;
    void appendCaCertificates(const QList<QSslCertificate> &certificates);

    QNetworkAccessManager m_manager;
    QString m_userAgent;
    bool m_keepAlive = true;
    QSslConfiguration m_sslConfiguration;
    QList<TrustedCertificate> m_addedTrustedCertificates;
    int m_transferTimeout = 10000;
    SslErrorPolicy m_sslErrorPolicy;
    QList<QSslCertificate> m_caCertificates;
    QString m_caFile;
    QString m_caDirectory;
    quint64 m_lastHandle = 0;
    struct PartialBody
    {
        QList<QByteArray> parts;
        qint64 size = 0;
    };
    // The body of each running reply, as far as it came.
    QHash<QNetworkReply *, PartialBody> m_bodies;
};
