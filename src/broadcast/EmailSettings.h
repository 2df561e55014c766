#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One outgoing mail as SendMail carries it: server, login, TLS trust and the
// certificate errors to tolerate, the addresses and the text. A value that
// travels by queued signal from the GUI thread to a mail worker thread.
struct EmailSettings
{
    int port = 25;
    QString server;
    QString user;
    QString password;
    // Path of the SMTP URL: the domain of the EHLO greeting.
    QString domain;
    QString caCertFile;
    QString caCertFolder;
    bool useTls = false;
    bool verbose = false;
    // The certificate errors tolerated, as the security settings allow them;
    // each admits only its own kind of error.
    bool ignoreAllSslErrors = false;
    bool allowHostnameMismatch = false;
    bool allowSelfSignedCertificates = false;
    bool allowExpiredCertificates = false;
    // Bounds the whole transfer, so a silent server cannot hold a worker (and
    // the sender's destructor, which waits for it) for long.
    int timeoutMs = 30000;
    QString from;
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString body;
};

Q_DECLARE_METATYPE(EmailSettings)
