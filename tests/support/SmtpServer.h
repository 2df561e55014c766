#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// An SMTP peer on a free loopback port (python3-aiosmtpd) that records every
// accepted message with its envelope before it answers the DATA command: the
// sender, the recipients, the message bytes, the EHLO name, whether the
// session ran over STARTTLS and which user logged in. AUTH LOGIN and PLAIN
// are offered (also without TLS) and accept user() with password() only.
// With a certificate STARTTLS is offered, and may be required. Test thread;
// the peer ends with stop(), the destructor or the test process.
//
//   SmtpServer smtp;
//   QVERIFY(smtp.start({ certs.certPath(kind), certs.keyPath(kind) }));
//   mail.setServer(smtp.host(), smtp.port());
//   QCOMPARE(smtp.messages().size(), 1);
class SmtpServer
{
public:
    struct Options
    {
        QString certPath; // STARTTLS offered when set
        QString keyPath;
        bool requireStartTls = false;
        QString onlyAuthMechanism; // "LOGIN" or "PLAIN"; empty offers both
    };

    struct Message
    {
        QByteArray mailFrom;
        QList<QByteArray> recipients;
        QByteArray data; // as received, dot-stuffing undone
        QByteArray ehloName;
        bool tls = false;
        QByteArray authUser; // empty without AUTH

        // The header block up to the empty line, and what follows it.
        QByteArray headerBlock() const;
        QByteArray body() const;
        // Unfolded value of the first header of that name (ignoring case).
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    SmtpServer() = default;
    ~SmtpServer();
    SmtpServer(const SmtpServer &) = delete;
    SmtpServer &operator=(const SmtpServer &) = delete;

    bool start();
    bool start(const Options &options);
    void stop();

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    static QString user() { return QStringLiteral("orvix-mailer"); }
    static QString password() { return QStringLiteral("m4il-Secret!"); }

    // Messages accepted since start(), in arrival order.
    QList<Message> messages() const;
    // What the peer wrote to its error output (for failure messages).
    QString output() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
};
