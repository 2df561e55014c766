#pragma once

#include "foundation/LastError.h"
#include "broadcast/EmailSettings.h"
#include "settings/SettingsManager.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QThread;
class SendMailWorker;

// Sends one plain-text mail over SMTP with libcurl, optionally upgraded with
// STARTTLS: the station notifications and the settings window's test mail.
// Filled through the setters on the GUI thread; send() runs the transfer on
// the calling thread, sendAsync() on a worker thread of its own (made on the
// first call) and reports through mailSent on the GUI thread. Each caller
// makes one sender per mail, without parent, and deletes it after mailSent.
class SendMail : public QObject, public LastError
{
    Q_OBJECT

public:
    enum ErrorCode : int {
        NoError = 0,
        CurlInitFailed = 1,
        MissingParameters = 2,
        ConnectionFailed = 3,
        LoginDenied = 4,
        TransferFailed = 5,
        TlsFailed = 6,
    };

    // The EHLO domain both callers give.
    static constexpr const char *kGreetingDomain = "orvix.localdomain";

    SendMail();
    // Waits for mails already handed to the worker (each bounded by its time-out).
    ~SendMail() override;

    // libcurl's process-wide state: set up once at start, released only when
    // no transfer can run any more.
    static bool globalInit();
    static void globalCleanup();

    void setServer(const QString &server, int port);
    void setLogin(const QString &user, const QString &password);
    void setUseTls(bool useTls);
    void setFrom(const QString &from);
    void setTo(const QStringList &to);
    void setCc(const QStringList &cc);
    void setBcc(const QStringList &bcc);
    void setSubject(const QString &subject);
    void setBody(const QString &body);
    void setVerbose(bool verbose);
    void setDomain(const QString &domain);
    bool setCaCert(const QString &caCertFile, const QString &caCertFolder);
    // The certificate errors the TLS check tolerates, each only its own kind.
    void setIgnoreAllSslErrors(bool ignore);
    void setAllowHostnameMismatch(bool allow);
    void setAllowSelfSignedCertificates(bool allow);
    void setAllowExpiredCertificates(bool allow);
    // CA file and folder (trimmed) and the allowances, as both callers take them.
    void setSecuritySettings(const SettingsManager::SecuritySettings &security);
    void setTimeout(int milliseconds);

    const EmailSettings &settings() const { return m_settings; }
    void setSettings(const EmailSettings &settings) { m_settings = settings; }

    bool send();
    void sendAsync();

signals:
    void sendMailRequested(EmailSettings settings);
    void mailSent(bool success, QString errorMessage);

private:
    EmailSettings m_settings;
    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<SendMailWorker> m_worker;
};
