#include "SslErrorPolicy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QStringList>

namespace {
void addOnce(QList<int> &codes, int code)
{
    if (!codes.contains(code))
        codes.append(code);
}

// The toolkit asks OpenSSL whether the certificate issued itself, which fails
// for the many self-signed server certificates whose key usage lacks
// certificate signing; for those, issuer and subject naming the same entity
// decides. Treating such a certificate as self-signed trusts nothing more:
// whoever may present a self-signed certificate can make a real one.
bool isSelfSigned(const QSslCertificate &certificate)
{
    if (certificate.isSelfSigned())
        return true;
    const QList<QByteArray> subject = certificate.subjectInfoAttributes();
    if (subject.isEmpty() || subject != certificate.issuerInfoAttributes())
        return false;
    for (const QByteArray &attribute : subject) {
        if (certificate.subjectInfo(attribute) != certificate.issuerInfo(attribute))
            return false;
    }
    return true;
}
} // namespace

void SslErrorPolicy::setIgnoreAll(bool ignoreAll)
{
    m_ignoreAll = ignoreAll;
    m_loggedKeys.clear();
}

void SslErrorPolicy::setAllowedErrors(const QList<int> &codes)
{
    m_allowedErrors = codes;
    m_loggedKeys.clear();
}

void SslErrorPolicy::setCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_caCertificates = certificates;
    m_loggedKeys.clear();
}

bool SslErrorPolicy::getIgnoreAll() const
{
    return m_ignoreAll;
}

QList<int> SslErrorPolicy::getAllowedErrors() const
{
    return m_allowedErrors;
}

QList<QSslCertificate> SslErrorPolicy::getCaCertificates() const
{
    return m_caCertificates;
}

QList<int> SslErrorPolicy::normalizeErrors(
    const QList<QSslError> &errors, const QList<QSslCertificate> &chain)
{
    QList<int> codes;
    bool untrusted = false;
    for (const QSslError &error : errors) {
        const int code = int(error.error());
        if (code == kUntrusted)
            untrusted = true;
        else
            addOnce(codes, code);
    }
    if (!untrusted)
        return codes;

    // Some TLS back-ends only say "untrusted"; for a self-signed server the
    // user's choices are about self-signed and dates, so say which.
    if (chain.isEmpty() || !isSelfSigned(chain.first())) {
        addOnce(codes, kUntrusted);
        return codes;
    }
    addOnce(codes, kSelfSigned);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool expired = false;
    bool notYetValid = false;
    for (const QSslCertificate &certificate : chain) {
        expired = expired || certificate.expiryDate() < now;
        notYetValid = notYetValid || certificate.effectiveDate() > now;
    }
    if (expired)
        addOnce(codes, kExpired);
    if (notYetValid)
        addOnce(codes, kNotYetValid);
    return codes;
}

bool SslErrorPolicy::shouldIgnore(const QList<QSslError> &errors,
    const QList<QSslCertificate> &chain, const QString &host, QString &description) const
{
    Q_UNUSED(host)
    const QList<int> codes = normalizeErrors(errors, chain);
    QStringList texts;
    texts.reserve(codes.size());
    bool allAllowed = true;
    for (int code : codes) {
        texts.append(describeError(code));
        allAllowed = allAllowed && m_allowedErrors.contains(code);
    }
    description = texts.join(QStringLiteral(", "));
    return m_ignoreAll || allAllowed;
}

// In the interface language: the description goes into the messages the user
// sees (and into the log line beside them).
QString SslErrorPolicy::describeError(int code)
{
    switch (code) {
    case kNotYetValid:
        return QCoreApplication::translate("SslErrorPolicy", "certificate is not yet valid");
    case kExpired:
        return QCoreApplication::translate("SslErrorPolicy", "certificate has expired");
    case kSelfSigned:
        return QCoreApplication::translate("SslErrorPolicy", "self-signed certificate");
    case kUntrusted:
        return QCoreApplication::translate("SslErrorPolicy", "certificate is not trusted (unknown or untrusted CA)");
    case kHostNameMismatch:
        return QCoreApplication::translate("SslErrorPolicy", "host name does not match the certificate");
    default:
        return QSslError(QSslError::SslError(code)).errorString();
    }
}

bool SslErrorPolicy::logOnce(const QString &host, const QSslCertificate &certificate, bool decision,
    const QString &description)
{
    const QString key
        = QStringLiteral("%1|%2|%3|%4")
              .arg(host,
                  QString::fromLatin1(certificate.digest(QCryptographicHash::Sha256).toHex()),
                  decision ? QStringLiteral("1") : QStringLiteral("0"), description);
    if (m_loggedKeys.contains(key))
        return false;
    m_loggedKeys.insert(key);
    return true;
}
