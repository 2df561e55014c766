#include "WebManager.h"

#include "foundation/FileLogger.h"
#include "streaming/SSLClient.h"

#include <QAuthenticator>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslPreSharedKeyAuthenticator>
#include <QUrl>

namespace {

// CA bundles are a few hundred KiB; a larger "certificate" file is a wrong
// pick and is not read into memory.
constexpr qint64 kMaxCertificateFileBytes = 16 * 1024 * 1024;

// Every user reads small documents (statistics, a title, a version list).
constexpr qint64 kMaxReplyBytes = 16 * 1024 * 1024;
// How far the network layer reads ahead of the body taken so far.
constexpr qint64 kReadBufferBytes = 256 * 1024;
constexpr char kTooLargeProperty[] = "orvixReplyTooLarge";
constexpr char kHandleProperty[] = "orvixRequestHandle";

// PEM first, then DER, so a CA exported in either form is taken.
QList<QSslCertificate> certificatesIn(const QByteArray &data)
{
    QList<QSslCertificate> certificates = QSslCertificate::fromData(data, QSsl::Pem);
    if (certificates.isEmpty())
        certificates = QSslCertificate::fromData(data, QSsl::Der);
    certificates.removeIf([](const QSslCertificate &c) { return c.isNull(); });
    return certificates;
}

QByteArray sha256Of(const QSslCertificate &certificate)
{
    return certificate.digest(QCryptographicHash::Sha256);
}

} // namespace

bool WebManager::TrustedCertificate::operator==(const TrustedCertificate &other) const
{
    return host.compare(other.host, Qt::CaseInsensitive) == 0
        && sha256Of(certificate) == sha256Of(other.certificate);
}

WebManager::WebManager()
    : m_sslConfiguration(QSslConfiguration::defaultConfiguration())
{
    connect(&m_manager, &QNetworkAccessManager::authenticationRequired, this,
        &WebManager::authenticationRequiredSlot);
    connect(&m_manager, &QNetworkAccessManager::encrypted, this, &WebManager::encryptedSlot);
    connect(&m_manager, &QNetworkAccessManager::preSharedKeyAuthenticationRequired, this,
        &WebManager::preSharedKeyAuthenticationRequiredSlot);
    connect(&m_manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
        &WebManager::proxyAuthenticationRequiredSlot);
    connect(&m_manager, &QNetworkAccessManager::sslErrors, this, &WebManager::sslErrorsSlot);
    connect(&m_manager, &QNetworkAccessManager::finished, this, &WebManager::finishedSlot);
}

WebManager::~WebManager()
{
    // Replies still running die with the manager; none may reach a half-destroyed us.
    disconnect(&m_manager, nullptr, this, nullptr);
}

QNetworkRequest WebManager::prepareRequest(const QString &url) const
{
    if (url.isEmpty())
        qInfo() << "No URL specified";
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    if (!m_userAgent.isEmpty())
        request.setRawHeader("User-Agent", m_userAgent.toUtf8());
    request.setRawHeader("Connection", m_keepAlive ? "keep-alive" : "close");
    if (m_transferTimeout > 0)
        request.setTransferTimeout(m_transferTimeout);
    request.setSslConfiguration(m_sslConfiguration);
    return request;
}

QNetworkRequest WebManager::prepareBodyRequest(const QString &url) const
{
    QNetworkRequest request = prepareRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    return request;
}

quint64 WebManager::track(QNetworkReply *reply)
{
    const quint64 handle = ++m_lastHandle;
    reply->setProperty(kHandleProperty, QVariant::fromValue(handle));
    // Replies are kept whole in memory until they finish; a URL that turns out
    // to be an endless stream or a huge file must not take the program down.
    // With a bounded read buffer the network layer reads no further ahead of
    // us than that, and we take the body as it comes, so a request holds
    // little more than the cap whatever the peer sends.
    reply->setReadBufferSize(kReadBufferBytes);
    m_bodies.insert(reply, PartialBody());
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxReplyBytes)
            refuseTooLarge(reply);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        const auto body = m_bodies.find(reply);
        if (body == m_bodies.end())
            return;
        if (body->size + reply->bytesAvailable() > kMaxReplyBytes) {
            refuseTooLarge(reply);
            return;
        }
        // Kept in the pieces read, joined once at the end: a growing array
        // would be copied over and over and leave its old blocks behind.
        body->parts.append(reply->readAll());
        body->size += body->parts.last().size();
    });
    return handle;
}

void WebManager::refuseTooLarge(QNetworkReply *reply)
{
    if (reply->property(kTooLargeProperty).toBool())
        return;
    reply->setProperty(kTooLargeProperty, true);
    // What was read goes at once; the abort reports the failure (and may
    // end with us deleted), so nothing of ours is touched after it.
    m_bodies.remove(reply);
    reply->abort();
}

quint64 WebManager::get(const QString &url)
{
    return track(m_manager.get(prepareRequest(url)));
}

quint64 WebManager::post(const QString &url, const QByteArray &body)
{
    return track(m_manager.post(prepareBodyRequest(url), body));
}

quint64 WebManager::put(const QString &url, const QByteArray &body)
{
    return track(m_manager.put(prepareBodyRequest(url), body));
}

quint64 WebManager::patch(const QString &url, const QByteArray &body)
{
    return track(
        m_manager.sendCustomRequest(prepareBodyRequest(url), QByteArrayLiteral("PATCH"), body));
}

void WebManager::finishedSlot(QNetworkReply *reply)
{
    const QString urlText = reply->url().toString();
    const quint64 handle = reply->property(kHandleProperty).toULongLong();
    PartialBody partial = m_bodies.take(reply);
    // The last bytes may come with the end, without a readyRead of their own.
    const bool tooLarge = reply->property(kTooLargeProperty).toBool()
        || partial.size + reply->bytesAvailable() > kMaxReplyBytes;
    const bool failed = reply->error() != QNetworkReply::NoError || tooLarge;
    QByteArray body;
    if (!failed) {
        partial.parts.append(reply->readAll());
        body = partial.parts.size() == 1 ? partial.parts.first() : partial.parts.join();
    }
    partial.parts.clear();
    if (failed) {
        const int code = reply->error() != QNetworkReply::NoError
            ? int(reply->error())
            : int(QNetworkReply::OperationCanceledError);
        // Shown to the user and logged: no user-info, no credentials.
        const QString message = ORVIX_METHOD
            + QStringLiteral("QNetworkReply error: %1\nURL: %2\nError string: %3")
                  .arg(QString::number(code), reply->url().toString(QUrl::RemoveUserInfo),
                      tooLarge ? QStringLiteral("Reply larger than %1 bytes").arg(kMaxReplyBytes)
                               : FileLogger::maskCredentials(reply->errorString()));
        // A receiver may delete us, and our manager's replies with us.
        const QPointer<WebManager> alive(this);
        emit errorOccurred(message);
        if (alive)
            emit requestErrorOccurred(handle, message);
        qDebug().noquote() << message;
        if (!alive)
            return;
    } else {
        const QPointer<WebManager> alive(this);
        emit dataAvailable(urlText, body);
        if (alive)
            emit requestDataAvailable(handle, urlText, body);
        if (!alive)
            return;
    }
    reply->deleteLater();
}

void WebManager::sslErrorsSlot(QNetworkReply *reply, const QList<QSslError> &errors)
{
    const QString host = reply->url().host(QUrl::FullyDecoded);
    const QSslConfiguration configuration = reply->sslConfiguration();
    const QList<QSslCertificate> chain = configuration.peerCertificateChain();
    const QSslCertificate leaf = configuration.peerCertificate();

    QString description;
    const bool allowed = m_sslErrorPolicy.shouldIgnore(errors, chain, host, description);
    const bool tolerated = allowed || (!leaf.isNull() && isTrusted(host, leaf));
    if (m_sslErrorPolicy.logOnce(host, leaf, tolerated, description)) {
        if (tolerated) {
            qDebug().noquote() << QStringLiteral(
                "WebManager: Ignoring SSL errors of %1 as configured: %2 "
                "(logged once)")
                                      .arg(host, description);
        } else {
            qDebug().noquote() << QStringLiteral("WebManager: SSL certificate of %1 rejected: %2")
                                      .arg(host, description);
        }
    }
    if (!tolerated)
        return;
    if (!leaf.isNull())
        addTrustedCertificate(host, leaf);
    reply->ignoreSslErrors();
}

void WebManager::authenticationRequiredSlot(QNetworkReply *reply, QAuthenticator *authenticator)
{
    Q_UNUSED(reply)
    Q_UNUSED(authenticator)
    qDebug() << "WebManager::authenticationRequiredSlot";
}

void WebManager::preSharedKeyAuthenticationRequiredSlot(
    QNetworkReply *reply, QSslPreSharedKeyAuthenticator *authenticator)
{
    Q_UNUSED(reply)
    Q_UNUSED(authenticator)
    qDebug() << "WebManager::preSharedKeyAuthenticationRequiredSlot";
}

void WebManager::proxyAuthenticationRequiredSlot(
    const QNetworkProxy &proxy, QAuthenticator *authenticator)
{
    Q_UNUSED(proxy)
    Q_UNUSED(authenticator)
    qDebug() << "WebManager::proxyAuthenticationRequiredSlot";
}

void WebManager::encryptedSlot(QNetworkReply *reply)
{
    Q_UNUSED(reply)
}

void WebManager::setUserAgent(const QString &userAgent)
{
    m_userAgent = userAgent;
}

QString WebManager::getUserAgent() const
{
    return m_userAgent;
}

void WebManager::setKeepAlive(bool keepAlive)
{
    m_keepAlive = keepAlive;
}

void WebManager::setTransferTimeout(int ms)
{
    m_transferTimeout = ms;
}

int WebManager::getTransferTimeout() const
{
    return m_transferTimeout;
}

void WebManager::appendCaCertificates(const QList<QSslCertificate> &certificates)
{
    // An explicit CA list ends the toolkit's on-demand use of the system
    // store, so the first one we set starts from the system's certificates.
    if (certificates.isEmpty())
        return;
    QList<QSslCertificate> list = m_sslConfiguration.caCertificates();
    if (list.isEmpty())
        list = SSLClient::defaultCaCertificates();
    m_sslConfiguration.setCaCertificates(list + certificates);
}

bool WebManager::setCaFileAndDirectory(const QString &caFile, const QString &caDirectory)
{
    // The toolkit keeps a server's connection, with the TLS configuration it
    // was opened with, for later requests to that server: without this, the
    // new trust would not reach a server asked before.
    m_manager.clearConnectionCache();
    m_sslConfiguration = QSslConfiguration::defaultConfiguration();
    m_caCertificates.clear();

    bool fileOk = true;
    if (!caFile.isEmpty()) {
        fileOk = false;
        QFile file(caFile);
        if (!file.exists()) {
            setLastError(ORVIX_METHOD + QStringLiteral("CA file does not exist: %1").arg(caFile),
                CaFileMissing, LOG_CRITICAL);
            qDebug().noquote() << "CA file does not exist:" << caFile;
        } else if (file.size() > kMaxCertificateFileBytes || !file.open(QIODevice::ReadOnly)) {
            setLastError(ORVIX_METHOD + QStringLiteral("Failed to open CA file: %1").arg(caFile),
                CaFileUnreadable, LOG_CRITICAL);
            qDebug().noquote() << "Failed to open CA file:" << caFile;
        } else {
            const QList<QSslCertificate> certificates = certificatesIn(file.readAll());
            file.close();
            appendCaCertificates(certificates);
            m_caCertificates += certificates;
            qDebug().noquote() << "Added" << certificates.size()
                               << "certificates from file:" << caFile;
            fileOk = true;
        }
    }

    bool directoryOk = true;
    if (!caDirectory.isEmpty()) {
        directoryOk = false;
        const QDir directory(caDirectory);
        const QStringList names = directory.exists()
            ? directory.entryList({ QStringLiteral("*.pem"), QStringLiteral("*.crt"),
                                      QStringLiteral("*.cer"), QStringLiteral("*.der") },
                QDir::Files, QDir::Unsorted)
            : QStringList();
        if (!directory.exists()) {
            setLastError(
                ORVIX_METHOD + QStringLiteral("CA directory does not exist: %1").arg(caDirectory),
                CaDirectoryMissing, LOG_CRITICAL);
        } else if (names.isEmpty()) {
            setLastError(ORVIX_METHOD
                    + QStringLiteral("No certificate files found in directory: %1")
                          .arg(caDirectory),
                NoCertificateFiles, LOG_CRITICAL);
        } else {
            QList<QSslCertificate> found;
            for (const QString &name : names) {
                QFile file(directory.filePath(name));
                if (file.size() > kMaxCertificateFileBytes) {
                    qDebug().noquote() << "Skipping oversized certificate file:" << file.fileName();
                    continue;
                }
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                found += certificatesIn(file.readAll());
            }
            if (!found.isEmpty()) {
                appendCaCertificates(found);
                m_caCertificates += found;
                qDebug().noquote()
                    << "Added" << found.size() << "certificates from directory:" << caDirectory;
                directoryOk = true;
            } else {
                setLastError(ORVIX_METHOD
                        + QStringLiteral("No valid certificates found in directory: %1")
                              .arg(caDirectory),
                    NoCertificatesInDirectory, LOG_CRITICAL);
            }
        }
    }

    m_caFile = caFile;
    m_caDirectory = caDirectory;
    m_sslErrorPolicy.setCaCertificates(m_caCertificates);
    return fileOk && directoryOk;
}

QString WebManager::getCaFile() const
{
    return m_caFile;
}

QString WebManager::getCaDirectory() const
{
    return m_caDirectory;
}

QList<QSslCertificate> WebManager::getCaCertificates() const
{
    return m_caCertificates;
}

void WebManager::setIgnoreAllSSLErrors(bool ignore)
{
    m_manager.clearConnectionCache();
    m_sslErrorPolicy.setIgnoreAll(ignore);
    if (ignore) {
        qDebug() << "Ignoring all ssl errors. This is a security risk!";
    } else {
        clearTrustedCertificates();
        qDebug() << "SSL error checking enabled";
    }
}

bool WebManager::getIgnoreAllSSLErrors() const
{
    return m_sslErrorPolicy.getIgnoreAll();
}

void WebManager::setAllowedSslErrors(const QList<QSslError::SslError> &errors)
{
    clearTrustedCertificates();
    m_manager.clearConnectionCache();
    QList<int> codes;
    codes.reserve(errors.size());
    for (QSslError::SslError error : errors)
        codes.append(int(error));
    m_sslErrorPolicy.setAllowedErrors(codes);
}

QList<QSslError::SslError> WebManager::getAllowedSslErrors() const
{
    QList<QSslError::SslError> errors;
    for (int code : m_sslErrorPolicy.getAllowedErrors())
        errors.append(QSslError::SslError(code));
    return errors;
}

bool WebManager::isTrusted(const QString &host, const QSslCertificate &certificate) const
{
    return m_addedTrustedCertificates.contains(TrustedCertificate { host, certificate });
}

bool WebManager::addTrustedCertificate(const QString &host, const QSslCertificate &certificate)
{
    if (certificate.isNull()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Invalid certificate provided"),
            InvalidCertificate, LOG_CRITICAL);
        qDebug() << "WebManager: Invalid certificate provided";
        return false;
    }
    if (host.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("No host given for the trusted certificate"),
            InvalidCertificate, LOG_CRITICAL);
        return false;
    }
    if (isTrusted(host, certificate))
        return true;
    m_addedTrustedCertificates.append(TrustedCertificate { host, certificate });
    qDebug().noquote() << QStringLiteral("WebManager: Trusting the certificate of %1 (SHA-256 %2)")
                              .arg(host, QString::fromLatin1(sha256Of(certificate).toHex()));
    return true;
}

void WebManager::clearTrustedCertificates()
{
    for (const TrustedCertificate &trusted : std::as_const(m_addedTrustedCertificates)) {
        qDebug().noquote()
            << QStringLiteral("WebManager: Removed trusted certificate of %1:").arg(trusted.host)
            << trusted.certificate.subjectInfo(QSslCertificate::CommonName);
    }
    m_addedTrustedCertificates.clear();
}

QList<WebManager::TrustedCertificate> WebManager::getAddedTrustedCertificates() const
{
    return m_addedTrustedCertificates;
}

QSslConfiguration WebManager::getSslConfiguration() const
{
    return m_sslConfiguration;
}
