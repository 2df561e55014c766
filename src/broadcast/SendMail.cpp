#include "SendMail.h"

#include "foundation/FileLogger.h"
#include "broadcast/MailText.h"
#include "broadcast/SendMailWorker.h"
#include "broadcast/SmtpTraceFilter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kConnectTimeoutMs = 5000;
constexpr int kDefaultTimeoutMs = 30000;

// The certificate errors one transfer tolerates beyond libcurl's own checks.
struct Allowances
{
    bool selfSigned = false;
    bool expired = false;
};

int allowanceIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// OpenSSL reports each verification error here; a tolerated one is cleared so
// that libcurl's look at the final result finds nothing either.
int verifyCertificate(int preverifyOk, X509_STORE_CTX *store)
{
    if (preverifyOk)
        return 1;
    auto *ssl = static_cast<SSL *>(
        X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    const auto *allow = ssl ? static_cast<const Allowances *>(
                            SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), allowanceIndex()))
                            : nullptr;
    if (!allow)
        return 0;
    bool tolerated = false;
    switch (X509_STORE_CTX_get_error(store)) {
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
        // Only the server's own certificate; an untrusted root above a
        // chain is another matter.
        tolerated = allow->selfSigned;
        break;
    case X509_V_ERR_CERT_HAS_EXPIRED:
        tolerated = allow->expired;
        break;
    default:
        break;
    }
    if (!tolerated)
        return 0;
    X509_STORE_CTX_set_error(store, X509_V_OK);
    return 1;
}

CURLcode setUpTls(CURL *, void *sslContext, void *user)
{
    auto *context = static_cast<SSL_CTX *>(sslContext);
    if (allowanceIndex() < 0 || !SSL_CTX_set_ex_data(context, allowanceIndex(), user))
        return CURLE_SSL_CONNECT_ERROR;
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, verifyCertificate);
    return CURLE_OK;
}

int writeTrace(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    auto *filter = static_cast<SmtpTraceFilter *>(user);
    SmtpTraceFilter::Kind kind = SmtpTraceFilter::Data;
    if (type == CURLINFO_TEXT)
        kind = SmtpTraceFilter::Text;
    else if (type == CURLINFO_HEADER_IN)
        kind = SmtpTraceFilter::HeaderIn;
    else if (type == CURLINFO_HEADER_OUT)
        kind = SmtpTraceFilter::HeaderOut;
    const QByteArray line = filter->filter(kind, QByteArray(data, qsizetype(size)));
    if (!line.isEmpty()) {
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
    }
    return 0;
}

struct MessageSource
{
    QByteArray text;
    qsizetype position = 0;
};

size_t readMessage(char *buffer, size_t size, size_t count, void *user)
{
    auto *source = static_cast<MessageSource *>(user);
    const size_t left = size_t(source->text.size() - source->position);
    const size_t n = std::min(size * count, left);
    std::memcpy(buffer, source->text.constData() + source->position, n);
    source->position += qsizetype(n);
    return n;
}

struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

} // namespace

SendMail::SendMail()
{
    qRegisterMetaType<EmailSettings>();
}

SendMail::~SendMail()
{
    if (!m_thread)
        return;
    // Queued behind the mails already requested, so each of them is still sent.
    QThread *thread = m_thread.get();
    QMetaObject::invokeMethod(
        m_worker.get(), [thread] { thread->quit(); }, Qt::QueuedConnection);
    m_thread->wait();
    m_worker.reset();
}

bool SendMail::globalInit()
{
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

void SendMail::globalCleanup()
{
    curl_global_cleanup();
}

void SendMail::setServer(const QString &server, int port)
{
    m_settings.server = server;
    m_settings.port = port;
}

void SendMail::setLogin(const QString &user, const QString &password)
{
    m_settings.user = user;
    m_settings.password = password;
}

void SendMail::setUseTls(bool useTls)
{
    m_settings.useTls = useTls;
}

void SendMail::setFrom(const QString &from)
{
    m_settings.from = from;
}

void SendMail::setTo(const QStringList &to)
{
    m_settings.to = to;
}

void SendMail::setCc(const QStringList &cc)
{
    m_settings.cc = cc;
}

void SendMail::setBcc(const QStringList &bcc)
{
    m_settings.bcc = bcc;
}

void SendMail::setSubject(const QString &subject)
{
    m_settings.subject = subject;
}

void SendMail::setBody(const QString &body)
{
    m_settings.body = body;
}

void SendMail::setVerbose(bool verbose)
{
    m_settings.verbose = verbose;
}

void SendMail::setDomain(const QString &domain)
{
    m_settings.domain = domain;
}

bool SendMail::setCaCert(const QString &caCertFile, const QString &caCertFolder)
{
    m_settings.caCertFile = caCertFile;
    m_settings.caCertFolder = caCertFolder;
    return true;
}

void SendMail::setIgnoreAllSslErrors(bool ignore)
{
    m_settings.ignoreAllSslErrors = ignore;
}

void SendMail::setAllowHostnameMismatch(bool allow)
{
    m_settings.allowHostnameMismatch = allow;
}

void SendMail::setAllowSelfSignedCertificates(bool allow)
{
    m_settings.allowSelfSignedCertificates = allow;
}

void SendMail::setAllowExpiredCertificates(bool allow)
{
    m_settings.allowExpiredCertificates = allow;
}

void SendMail::setSecuritySettings(const SettingsManager::SecuritySettings &security)
{
    setCaCert(security.caCertFile.trimmed(), security.caCertFolder.trimmed());
    setIgnoreAllSslErrors(security.ignoreAllSSLErrors);
    setAllowHostnameMismatch(security.allowHostnameMismatch);
    setAllowSelfSignedCertificates(security.allowSelfSignedCertificates);
    setAllowExpiredCertificates(security.allowExpiredCertificates);
}

void SendMail::setTimeout(int milliseconds)
{
    m_settings.timeoutMs = milliseconds;
}

bool SendMail::send()
{
    EmailSettings mail = m_settings;
    // No header value or address may end its line: no injected header or recipient.
    mail.from = MailText::withoutLineBreaks(mail.from);
    mail.to = MailText::withoutLineBreaks(mail.to);
    mail.cc = MailText::withoutLineBreaks(mail.cc);
    mail.bcc = MailText::withoutLineBreaks(mail.bcc);
    mail.subject = MailText::withoutLineBreaks(mail.subject);

    if (mail.server.isEmpty() || mail.from.isEmpty() || mail.to.isEmpty()) {
        setLastError(ORVIX_METHOD + QStringLiteral("Missing required parameters"),
            MissingParameters, LOG_CRITICAL);
        return false;
    }
    // Everything the handle points at outlives it: its clean-up may still
    // write to the trace.
    MessageSource source { MailText::compose(mail, QDateTime::currentDateTime()), 0 };
    std::unique_ptr<curl_slist, SlistDeleter> recipients;
    Allowances allowances;
    SmtpTraceFilter trace;
    char detail[CURL_ERROR_SIZE] = {};
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        setLastError(ORVIX_METHOD + QStringLiteral("Failed to initialize curl"), CurlInitFailed,
            LOG_CRITICAL);
        return false;
    }
    for (const QStringList *list : { &mail.to, &mail.cc, &mail.bcc }) {
        for (const QString &address : *list) {
            curl_slist *head = curl_slist_append(recipients.get(), address.toUtf8().constData());
            if (!head) {
                setLastError(ORVIX_METHOD
                        + QStringLiteral("Curl error: %1")
                              .arg(QString::fromUtf8(curl_easy_strerror(CURLE_OUT_OF_MEMORY))),
                    TransferFailed, LOG_CRITICAL);
                return false;
            }
            // The head stays the same once the list has one entry.
            (void)recipients.release();
            recipients.reset(head);
        }
    }

    // An IPv6 literal needs its brackets in the URL.
    QString host = mail.server;
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const QByteArray url = "smtp://" + host.toUtf8() + ':' + QByteArray::number(mail.port) + '/'
        + QUrl::toPercentEncoding(mail.domain);
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.constData());
    if (!mail.user.isEmpty() && !mail.password.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, mail.user.toUtf8().constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, mail.password.toUtf8().constData());
    }

    CURLcode setup = CURLE_OK;
    if (mail.useTls) {
        curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        QString caFile = mail.caCertFile;
        if (caFile.isEmpty()) {
            const QString bundled
                = QCoreApplication::applicationDirPath() + QStringLiteral("/cacert.pem");
            if (QFileInfo::exists(bundled)) {
                caFile = bundled;
                qInfo().noquote() << "Using bundled CA file: " + bundled;
            }
        }
        if (!caFile.isEmpty())
            curl_easy_setopt(handle, CURLOPT_CAINFO, QFile::encodeName(caFile).constData());
        if (!mail.caCertFolder.isEmpty()) {
            curl_easy_setopt(
                handle, CURLOPT_CAPATH, QFile::encodeName(mail.caCertFolder).constData());
        }
        // Ignore-all switches both checks off; each allowance tolerates its
        // own error only, and the host check stays unless a mismatch is allowed.
        const bool verifyPeer = !mail.ignoreAllSslErrors;
        const bool verifyHost = !mail.ignoreAllSslErrors && !mail.allowHostnameMismatch;
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, verifyPeer ? 1L : 0L);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, verifyHost ? 2L : 0L);
        allowances.selfSigned = mail.allowSelfSignedCertificates;
        allowances.expired = mail.allowExpiredCertificates;
        if (verifyPeer && (allowances.selfSigned || allowances.expired)) {
            // Without this hook (a libcurl on another TLS library) the send
            // fails rather than run with weaker checks.
            setup = curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, setUpTls);
            if (setup == CURLE_OK)
                setup = curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &allowances);
        }
    }
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, mail.from.toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(handle, CURLOPT_READDATA, &source);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    if (mail.verbose) {
        curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, writeTrace);
        curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &trace);
        curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    }
    const long timeoutMs = mail.timeoutMs > 0 ? mail.timeoutMs : kDefaultTimeoutMs;
    curl_easy_setopt(
        handle, CURLOPT_CONNECTTIMEOUT_MS, std::min(long(kConnectTimeoutMs), timeoutMs));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Worker threads: no signals for name-resolution time-outs.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);

    const CURLcode result = setup != CURLE_OK ? setup : curl_easy_perform(handle);
    if (result == CURLE_OK)
        return true;

    int code = TransferFailed;
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        code = ConnectionFailed;
        break;
    case CURLE_LOGIN_DENIED:
        code = LoginDenied;
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
        code = TlsFailed;
        break;
    default:
        break;
    }
    if (detail[0])
        qDebug().noquote() << ORVIX_METHOD + FileLogger::maskCredentials(QString::fromUtf8(detail));
    setLastError(ORVIX_METHOD
            + QStringLiteral("Curl error: %1").arg(QString::fromUtf8(curl_easy_strerror(result))),
        code, LOG_CRITICAL);
    return false;
}

void SendMail::sendAsync()
{
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("SendMail"));
        m_worker = std::make_unique<SendMailWorker>();
        m_worker->moveToThread(m_thread.get());
        connect(this, &SendMail::sendMailRequested, m_worker.get(), &SendMailWorker::sendMail);
        connect(m_worker.get(), &SendMailWorker::finished, this, &SendMail::mailSent);
        m_thread->start();
    }
    emit sendMailRequested(m_settings);
}
