#pragma once

#include <QMap>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

// Test certificates made with the openssl command line in a temporary folder,
// one set per object: a test CA and the leaves it signs, self-signed leaves,
// out-of-date ones, one for another host name, and a self-signed CA:TRUE
// certificate with a leaf it signed. Every kind has a PEM certificate, its
// key and a DER copy. EC P-256 keys; make() runs openssl some thirty times (about
// a second).
// Used by the test thread; the folder goes with the object.
//
//   TestCertificates certs;
//   QVERIFY2(certs.make(), qPrintable(certs.errorText()));
//   server.start(certs.certPath(TestCertificates::CaSigned),
//                certs.keyPath(TestCertificates::CaSigned));
//   client.addCaCertificates({ certs.certificate(TestCertificates::Ca) });
class TestCertificates
{
public:
    enum Kind {
        Ca, // "ORVIX Test CA", CA:TRUE, self-signed
        CaSigned, // localhost, 127.0.0.1, ::1; signed by Ca
        SelfSigned, // localhost, 127.0.0.1, ::1; CA:FALSE
        SelfSignedExpired, // as SelfSigned, valid only in January 2020
        SelfSignedNotYetValid, // as SelfSigned, valid from 2090 on
        ExpiredCaSigned, // as CaSigned, valid only in January 2020
        OtherHost, // other.invalid only; signed by Ca
        SelfSignedCa, // "ORVIX Rogue CA", CA:TRUE, for 127.0.0.1
        SignedBySelfSignedCa, // localhost, 127.0.0.1, ::1; signed by SelfSignedCa
    };

    TestCertificates() = default;
    TestCertificates(const TestCertificates &) = delete;
    TestCertificates &operator=(const TestCertificates &) = delete;

    // Makes every kind; false (see errorText) when openssl failed.
    bool make();
    QString errorText() const { return m_error; }

    QString certPath(Kind kind) const; // PEM
    QString keyPath(Kind kind) const; // PEM, unencrypted
    QString derPath(Kind kind) const; // the certificate in DER form
    QSslCertificate certificate(Kind kind) const;
    // The folder holding the files; tests may add their own files there.
    QString dir() const { return m_dir.path(); }

private:
    bool run(const QStringList &arguments);
    QString base(Kind kind) const;

    QTemporaryDir m_dir;
    QString m_error;
    QMap<int, QSslCertificate> m_certificates;
};
