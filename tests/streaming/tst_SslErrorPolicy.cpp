/*
 * Checks how SslErrorPolicy turns a list of TLS errors and a certificate chain into codes, a yes
 * or no and a text, and how it limits repeated log entries. initTestCase() makes the certificates
 * once and adds the test CA to the process-wide TLS defaults; the other tests read from m_certs
 * and use a policy object of their own. The decision table feeds either errors from a real
 * verification or hand-made ones through the same checks. The remaining tests cover logOnce(), the
 * error texts and the setters.
 */
#include "TestCertificates.h"
#include "TestGuard.h"

#include "streaming/SslErrorPolicy.h"

#include <QSslConfiguration>

// The certificate error policy on the real test certificates. "As verified"
// rows take the errors OpenSSL itself reports for the certificate and host
// (through the toolkit, with the test CA trusted); the other rows report
// "untrusted" (17) as some TLS back-ends do, to show how it is refined.
class TestSslErrorPolicy : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests. If a check in it fails, Qt Test does not run them, so they
    // can rely on the certificates being there.
    void initTestCase();
    void decisions_data();
    void decisions();
    void logOnceIsTrueOncePerDecision();
    void logOnceIsTrueAgainAfterAnySetter_data();
    void logOnceIsTrueAgainAfterAnySetter();
    void otherCodesUseTheToolkitsText();
    void settersAreReadBack();

private:
    TestCertificates m_certs;
};

void TestSslErrorPolicy::initTestCase()
{
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
    // QSslCertificate::verify() takes its trusted CAs from the default configuration. Without the
    // test CA in it, the rows with a CA-signed certificate would report an unknown issuer instead
    // of no error or code 6. The CA is added to a copy, which then has to be set as the default.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates({ m_certs.certificate(TestCertificates::Ca) });
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// The numbers are QSslError::SslError values; the texts beside them show 9 as self-signed, 6 as
// expired, 5 as not yet valid, 22 as a host mismatch and 17 as untrusted. "codes" is the list
// after normalizing, in the order in which the description names them.
void TestSslErrorPolicy::decisions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("asVerified");
    QTest::addColumn<QList<int>>("reported"); // when not as verified
    QTest::addColumn<bool>("emptyChain");
    QTest::addColumn<QList<int>>("allowed");
    QTest::addColumn<bool>("ignoreAll");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("decision");
    QTest::addColumn<QString>("description");

    using C = TestCertificates;
    const QString ip = QStringLiteral("127.0.0.1");
    const QList<int> none;
    const QList<int> untrusted { 17 };
    const QString selfSigned = QStringLiteral("self-signed certificate");
    const QString expired = QStringLiteral("certificate has expired");
    // The texts for 11 and 12 are fetched instead of spelled out, because they come from the
    // toolkit. otherCodesUseTheToolkitsText() checks that on its own.
    const QString unknownCa = SslErrorPolicy::describeError(11) + QStringLiteral(", ")
        + SslErrorPolicy::describeError(12);

    // The vague 17 is replaced by 9 because the certificate turns out to be self-signed. Allowing
    // 9 is then enough, although 17 itself is not in the allowed list.
    QTest::newRow("self-signed, reported untrusted, 9 allowed")
        << int(C::SelfSigned) << ip << false << untrusted << false << QList<int> { 9 } << false
        << QList<int> { 9 } << true << selfSigned;
    QTest::newRow("self-signed CA, reported untrusted, 9 allowed")
        << int(C::SelfSignedCa) << ip << false << untrusted << false << QList<int> { 9 } << false
        << QList<int> { 9 } << true << selfSigned;
    // OpenSSL names the fault itself here, and the outcome is the same as with the refined 17.
    QTest::newRow("self-signed, as verified, 9 allowed")
        << int(C::SelfSigned) << ip << true << none << false << QList<int> { 9 } << false
        << QList<int> { 9 } << true << selfSigned;
    QTest::newRow("self-signed, as verified, nothing allowed")
        << int(C::SelfSigned) << ip << true << none << false << none << false << QList<int> { 9 }
        << false << selfSigned;
    // Refining 17 can give more than one code. Here 9 is allowed but 6 is not, and a single code
    // outside the list is enough to refuse.
    QTest::newRow("self-signed and expired, reported untrusted, 9 allowed")
        << int(C::SelfSignedExpired) << ip << false << untrusted << false << QList<int> { 9 }
        << false << QList<int> { 9, 6 } << false << selfSigned + QStringLiteral(", ") + expired;
    QTest::newRow("self-signed and expired, as verified, 9 and 6 allowed")
        << int(C::SelfSignedExpired) << ip << true << none << false << QList<int> { 9, 6 } << false
        << QList<int> { 9, 6 } << true << selfSigned + QStringLiteral(", ") + expired;
    QTest::newRow("self-signed, not yet valid, reported untrusted, 9 allowed")
        << int(C::SelfSignedNotYetValid) << ip << false << untrusted << false << QList<int> { 9 }
        << false << QList<int> { 9, 5 } << false
        << selfSigned + QStringLiteral(", certificate is not yet valid");
    // The certificate is signed by another one, so there is nothing more exact to say and 17
    // stays. Allowing 9, 6 and 22 does not cover it.
    QTest::newRow("unknown CA, reported untrusted, 9 6 22 allowed")
        << int(C::SignedBySelfSignedCa) << ip << false << untrusted << false
        << QList<int> { 9, 6, 22 } << false << QList<int> { 17 } << false
        << QStringLiteral("certificate is not trusted (unknown or untrusted CA)");
    // The same certificate as verified by OpenSSL gives two codes, 11 and 12, neither of which is
    // allowed.
    QTest::newRow("unknown CA, as verified, 9 6 22 allowed")
        << int(C::SignedBySelfSignedCa) << ip << true << none << false << QList<int> { 9, 6, 22 }
        << false << QList<int> { 11, 12 } << false << unknownCa;
    QTest::newRow("host mismatch, as verified, 22 allowed")
        << int(C::OtherHost) << ip << true << none << false << QList<int> { 22 } << false
        << QList<int> { 22 } << true << QStringLiteral("host name does not match the certificate");
    QTest::newRow("host mismatch, as verified, 9 allowed")
        << int(C::OtherHost) << ip << true << none << false << QList<int> { 9 } << false
        << QList<int> { 22 } << false << QStringLiteral("host name does not match the certificate");
    // The chain holds the leaf alone. Its CA is found through the default configuration, which
    // leaves the expiry as the one error.
    QTest::newRow("expired leaf of a trusted CA, as verified, 6 allowed")
        << int(C::ExpiredCaSigned) << ip << true << none << false << QList<int> { 6 } << false
        << QList<int> { 6 } << true << expired;
    // Ignoring all errors changes the decision, not the report: codes and text still name both
    // faults.
    QTest::newRow("ignore all, self-signed and expired")
        << int(C::SelfSignedExpired) << ip << true << none << false << none << true
        << QList<int> { 9, 6 } << true << selfSigned + QStringLiteral(", ") + expired;
    QTest::newRow("ignore all, unknown CA")
        << int(C::SignedBySelfSignedCa) << ip << false << untrusted << false << none << true
        << QList<int> { 17 } << true
        << QStringLiteral("certificate is not trusted (unknown or untrusted CA)");
    // An empty error list is accepted even with nothing allowed, and the text comes back empty.
    QTest::newRow("no errors, nothing allowed") << int(C::CaSigned) << ip << true << none << false
                                                << none << false << none << true << QString();
    // Without a certificate there is nothing to refine 17 with, so it stays and is accepted
    // because 17 itself is allowed.
    QTest::newRow("untrusted with no certificate at all")
        << int(C::SelfSigned) << ip << false << untrusted << true << QList<int> { 9, 17 } << false
        << QList<int> { 17 } << true
        << QStringLiteral("certificate is not trusted (unknown or untrusted CA)");
    // 22, 9, 22, 9 becomes 22, 9. The order follows the reported errors, not the allowed list,
    // which has 9 first.
    QTest::newRow("repeated codes count once, in first order")
        << int(C::SelfSigned) << ip << false << QList<int> { 22, 9, 22, 9 } << false
        << QList<int> { 9, 22 } << false << QList<int> { 22, 9 } << true
        << QStringLiteral("host name does not match the certificate, self-signed certificate");
}

void TestSslErrorPolicy::decisions()
{
    QFETCH(int, kind);
    QFETCH(QString, host);
    QFETCH(bool, asVerified);
    QFETCH(QList<int>, reported);
    QFETCH(bool, emptyChain);
    QFETCH(QList<int>, allowed);
    QFETCH(bool, ignoreAll);
    QFETCH(QList<int>, codes);
    QFETCH(bool, decision);
    QFETCH(QString, description);

    const QSslCertificate leaf = m_certs.certificate(TestCertificates::Kind(kind));
    // Stops the row early if there is no certificate for this kind; a null leaf would make the
    // comparisons below meaningless.
    QVERIFY(!leaf.isNull());
    const QList<QSslCertificate> chain
        = emptyChain ? QList<QSslCertificate>() : QList<QSslCertificate> { leaf };
    QList<QSslError> errors;
    if (asVerified) {
        // Passing the host makes the verification compare names too, which is where code 22 comes
        // from.
        errors = QSslCertificate::verify(chain, host);
    } else {
        for (int code : reported)
            errors.append(QSslError(QSslError::SslError(code), leaf));
    }

    SslErrorPolicy policy;
    policy.setAllowedErrors(allowed);
    policy.setIgnoreAll(ignoreAll);
    // Static, so the codes depend on errors and chain alone and not on what the policy allows.
    QCOMPARE(SslErrorPolicy::normalizeErrors(errors, chain), codes);
    // The old text shows that shouldIgnore() overwrites its output argument, also in the row
    // without errors.
    QString text = QStringLiteral("stale");
    QCOMPARE(policy.shouldIgnore(errors, chain, host, text), decision);
    QCOMPARE(text, description);
}

void TestSslErrorPolicy::logOnceIsTrueOncePerDecision()
{
    const QSslCertificate a = m_certs.certificate(TestCertificates::SelfSigned);
    const QSslCertificate b = m_certs.certificate(TestCertificates::SelfSignedExpired);
    const QString host = QStringLiteral("127.0.0.1");
    const QString text = QStringLiteral("self-signed certificate");
    SslErrorPolicy policy;
    // True means "log this now". The key consists of host, certificate, decision and text, and the
    // same key gives false from then on.
    QVERIFY(policy.logOnce(host, a, true, text));
    QVERIFY(!policy.logOnce(host, a, true, text));
    // Any part of the key that differs is a new decision.
    QVERIFY(policy.logOnce(QStringLiteral("localhost"), a, true, text));
    QVERIFY(policy.logOnce(host, b, true, text));
    QVERIFY(policy.logOnce(host, a, false, text));
    QVERIFY(policy.logOnce(host, a, true, QStringLiteral("certificate has expired")));
    // A null certificate is a key like any other: new the first time, known the second.
    QVERIFY(policy.logOnce(host, QSslCertificate(), true, text));
    QVERIFY(!policy.logOnce(host, QSslCertificate(), true, text));
    // This key was first seen four calls earlier, with other keys in between, so remembering just
    // the latest decision would not be enough.
    QVERIFY(!policy.logOnce(host, a, false, text));
}

// The number selects the branch that calls the setter; a function pointer would not fit all three,
// as their parameters differ.
void TestSslErrorPolicy::logOnceIsTrueAgainAfterAnySetter_data()
{
    QTest::addColumn<int>("setter");
    QTest::newRow("setIgnoreAll") << 0;
    QTest::newRow("setAllowedErrors") << 1;
    QTest::newRow("setCaCertificates") << 2;
}

void TestSslErrorPolicy::logOnceIsTrueAgainAfterAnySetter()
{
    QFETCH(int, setter);
    const QSslCertificate leaf = m_certs.certificate(TestCertificates::SelfSigned);
    SslErrorPolicy policy;
    QVERIFY(policy.logOnce(QStringLiteral("h"), leaf, true, QStringLiteral("d")));
    QVERIFY(!policy.logOnce(QStringLiteral("h"), leaf, true, QStringLiteral("d")));
    // Setting the same value again counts too: the settings were applied anew.
    if (setter == 0)
        policy.setIgnoreAll(false);
    else if (setter == 1)
        policy.setAllowedErrors({});
    else
        policy.setCaCertificates({});
    // The setter has made the policy forget what it had logged, so the same decision is new again.
    // The line after it shows that remembering resumes at once.
    QVERIFY(policy.logOnce(QStringLiteral("h"), leaf, true, QStringLiteral("d")));
    QVERIFY(!policy.logOnce(QStringLiteral("h"), leaf, true, QStringLiteral("d")));
}

void TestSslErrorPolicy::otherCodesUseTheToolkitsText()
{
    // 5, 6, 9, 17 and 22 are left out on purpose: the decision table expects fixed texts for
    // those.
    for (int code : { 1, 11, 12, 14, 24 })
        QCOMPARE(SslErrorPolicy::describeError(code),
            QSslError(QSslError::SslError(code)).errorString());
}

void TestSslErrorPolicy::settersAreReadBack()
{
    SslErrorPolicy policy;
    // A new policy is strict: it does not ignore errors and allows no codes.
    QCOMPARE(policy.getIgnoreAll(), false);
    QVERIFY(policy.getAllowedErrors().isEmpty());
    policy.setIgnoreAll(true);
    policy.setAllowedErrors({ 9, 6, 22 });
    policy.setCaCertificates({ m_certs.certificate(TestCertificates::Ca) });
    QCOMPARE(policy.getIgnoreAll(), true);
    // The list comes back in the order in which it was set.
    QCOMPARE(policy.getAllowedErrors(), (QList<int> { 9, 6, 22 }));
    QCOMPARE(policy.getCaCertificates().size(), 1);
}

// As in the other test, the .moc include below supplies the meta-object code for a class defined
// in a source file.
ORVIX_TEST_MAIN_APP(TestSslErrorPolicy, QCoreApplication)
#include "tst_SslErrorPolicy.moc"
