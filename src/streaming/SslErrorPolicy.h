#pragma once

#include <QList>
#include <QSet>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

// Decides whether the certificate errors of one TLS handshake are tolerated by
// the user's security settings, describes them in plain words and remembers
// which decisions were logged already. A plain value, embedded in each
// Streamer and each WebManager and used on their (GUI) thread only.
class SslErrorPolicy
{
public:
    // The codes the policy refines or the settings offer (QSslError numbering).
    static constexpr int kNotYetValid = QSslError::CertificateNotYetValid; // 5
    static constexpr int kExpired = QSslError::CertificateExpired; // 6
    static constexpr int kSelfSigned = QSslError::SelfSignedCertificate; // 9
    static constexpr int kUntrusted = QSslError::CertificateUntrusted; // 17
    static constexpr int kHostNameMismatch = QSslError::HostNameMismatch; // 22

    // Each setter forgets the logged decisions, so a change of the settings
    // logs every decision again.
    void setIgnoreAll(bool ignoreAll);
    void setAllowedErrors(const QList<int> &codes);
    void setCaCertificates(const QList<QSslCertificate> &certificates);

    bool getIgnoreAll() const;
    QList<int> getAllowedErrors() const;
    // Kept for the owner; the decision does not consult them.
    QList<QSslCertificate> getCaCertificates() const;

    // The codes to judge: each reported code once, in first order, with
    // "untrusted" refined to self-signed / expired / not yet valid when the
    // peer's own certificate is self-signed.
    static QList<int> normalizeErrors(
        const QList<QSslError> &errors, const QList<QSslCertificate> &chain);
    // host is not used by the rule; description gets the codes' texts.
    bool shouldIgnore(const QList<QSslError> &errors, const QList<QSslCertificate> &chain,
        const QString &host, QString &description) const;
    static QString describeError(int code);
    // True exactly once per host, certificate, decision and description
    // between two setter calls.
    bool logOnce(const QString &host, const QSslCertificate &certificate, bool decision,
        const QString &description);

private:
    bool m_ignoreAll = false;
    QList<int> m_allowedErrors;
    QList<QSslCertificate> m_caCertificates;
    QSet<QString> m_loggedKeys;
};
