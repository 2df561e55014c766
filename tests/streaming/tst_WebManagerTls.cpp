/*
 * Checks how WebManager decides whether to trust an HTTPS server, using certificates made at the
 * start of the run and real TLS servers that present them. The set-up also fills a temporary
 * folder with good, wrongly named and broken CA files, which the tests name by short relative
 * keys. Servers and files stay up for the whole run, while trust belongs to the WebManager that
 * each test builds for itself. Most tests change the trust rules, call fetch() to see whether a
 * page comes through, and then read the log and the list of pinned certificates to learn why.
 */
#include "MessageCapture.h"
#include "RecordingHttpServer.h"
#include "TestCertificates.h"
#include "TestGuard.h"
#include "TlsServer.h"

#include "streaming/SSLClient.h"
#include "streaming/WebManager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

// The HTTPS side of the HTTP client: CA files and folders (PEM and DER), the
// certificate error policy on real servers (openssl s_server), and trust for a
// tolerated certificate that holds for its own host and nothing else.
class TestWebManagerTls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void caFileAndDirectory_data();
    void caFileAndDirectory();
    void loadedCaLetsItsServerThrough_data();
    void loadedCaLetsItsServerThrough();
    void toleratedServerIsPinnedAndLoggedOnce();
    void trustEndsWhenTheRulesChange_data();
    void trustEndsWhenTheRulesChange();
    void toleratedCaVouchesForNothingItSigned();
    void trustedCertificateHoldsForItsHostOnly();
    void addingTrustedCertificates();
    void copiedInstanceCarriesThePins();
    void httpsRequestsCarryTheirHeaders();

private:
    QString path(const QString &key) const;
    bool write(const QString &relative, const QByteArray &data) const;

    // Members are destroyed in reverse order, so the servers below go first, and the folder and
    // the certificates after them.
    TestCertificates m_certs;
    QTemporaryDir m_dir;
    TlsServer m_caSigned;
    TlsServer m_selfSigned;
    TlsServer m_selfSignedCa;
    TlsServer m_signedBySelfSignedCa;
};

namespace {
using C = TestCertificates;

// A file that cannot be opened gives an empty array, the same as an empty file, so a caller that
// needs the content must check for that.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One request; true for data, false for an error.
bool fetch(WebManager &web, const QString &url, QByteArray *body = nullptr)
{
    // New spies on every call, so earlier outcomes on the same instance do not count. An older
    // request still under way would be counted, so use it for one request at a time.
    QSignalSpy data(&web, &WebManager::dataAvailable);
    QSignalSpy errors(&web, &WebManager::errorOccurred);
    web.get(url);
    // Either signal ends the wait. Ten seconds without one count as a failure, like an error.
    if (!QTest::qWaitFor([&] { return data.size() + errors.size() > 0; }, 10000))
        return false;
    // The caller's buffer is written only when data came; after an error it keeps its old content.
    if (body && !data.isEmpty())
        *body = data.first().at(1).toByteArray();
    return !data.isEmpty();
}
} // namespace

QString TestWebManagerTls::path(const QString &key) const
{
    // Without this case an empty key would give the temporary folder itself, and the rows that
    // mean "no path" would load from there.
    return key.isEmpty() ? QString() : m_dir.filePath(key);
}

bool TestWebManagerTls::write(const QString &relative, const QByteArray &data) const
{
    const QString file = m_dir.filePath(relative);
    // QFile does not create missing folders, so a key such as "good/ca.pem" needs its parent made
    // first.
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    // True only if every byte was taken. Empty data passes as well, since 0 bytes written equal a
    // size of 0; junk/empty.cer depends on that.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

void TestWebManagerTls::initTestCase()
{
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
    QVERIFY(m_dir.isValid());
    const QByteArray caPem = readAll(m_certs.certPath(C::Ca));
    const QByteArray caDer = readAll(m_certs.derPath(C::Ca));
    QVERIFY(!caPem.isEmpty() && !caDer.isEmpty());
    QVERIFY(write("ca.pem", caPem));
    // Two PEM blocks in one file: both must be loaded, not just the first.
    QVERIFY(write("two.pem", caPem + readAll(m_certs.certPath(C::SelfSignedCa))));
    QVERIFY(write("ca.der", caDer));
    // This folder counts as two certificates, ca.pem and self.crt; the .txt beside them must not
    // be counted.
    QVERIFY(write("good/ca.pem", caPem));
    QVERIFY(write("good/self.crt", readAll(m_certs.certPath(C::SelfSigned))));
    QVERIFY(write("good/readme.txt", "not looked at"));
    // A valid certificate under a name that does not fit. The folder must be turned down for its
    // file names, although the content would load.
    QVERIFY(write("text/notes.txt", caPem));
    // The opposite case: the names in this folder fit, but no certificate can be read from either
    // file. That gives error 6, where the folder with only a .txt file gives 5.
    QVERIFY(write("junk/bad.pem", "-----BEGIN CERTIFICATE-----\nnot base64\n"));
    QVERIFY(write("junk/empty.cer", QByteArray()));
    QVERIFY(write("der/ca.der", caDer));

    QVERIFY(m_caSigned.start(m_certs.certPath(C::CaSigned), m_certs.keyPath(C::CaSigned),
        QStringLiteral("127.0.0.1"), TlsServer::ResponseFiles));
    QVERIFY(m_selfSigned.start(m_certs.certPath(C::SelfSigned), m_certs.keyPath(C::SelfSigned),
        QStringLiteral("127.0.0.1"), TlsServer::ResponseFiles));
    QVERIFY(m_selfSignedCa.start(m_certs.certPath(C::SelfSignedCa),
        m_certs.keyPath(C::SelfSignedCa), QStringLiteral("127.0.0.1"), TlsServer::ResponseFiles));
    QVERIFY(m_signedBySelfSignedCa.start(m_certs.certPath(C::SignedBySelfSignedCa),
        m_certs.keyPath(C::SignedBySelfSignedCa), QStringLiteral("127.0.0.1"),
        TlsServer::ResponseFiles));
}

void TestWebManagerTls::caFileAndDirectory_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("line"); // a debug line expected, "%1" the file, "%2" the folder

    // After the two paths, a row gives the return value, the error code, the number of
    // certificates loaded and the debug line. No path at all counts as success with nothing
    // loaded.
    QTest::newRow("two empty paths") << ""
                                     << "" << true << 0 << 0 << "";
    QTest::newRow("PEM file with two certificates")
        << "two.pem"
        << "" << true << 0 << 2 << "Added 2 certificates from file: %1";
    QTest::newRow("DER file") << "ca.der"
                              << "" << true << 0 << 1 << "Added 1 certificates from file: %1";
    // The failure of the file does not stop the folder: the call returns false with code 1, yet
    // two certificates are loaded and in use.
    QTest::newRow("missing file, good folder")
        << "missing.pem"
        << "good" << false << 1 << 2 << "Added 2 certificates from directory: %2";
    // The key names a folder where a file is wanted. It exists but cannot be opened for reading,
    // so the code is 3 and not the 1 of a missing file.
    QTest::newRow("file that cannot be read")
        << "good"
        << "" << false << 3 << 0 << "Failed to open CA file: %1";
    QTest::newRow("missing folder") << ""
                                    << "absent" << false << 2 << 0 << "";
    QTest::newRow("folder with only a .txt file") << ""
                                                  << "text" << false << 5 << 0 << "";
    QTest::newRow("folder whose files hold no certificate") << ""
                                                            << "junk" << false << 6 << 0 << "";
    QTest::newRow("folder with one DER certificate")
        << ""
        << "der" << true << 0 << 1 << "Added 1 certificates from directory: %2";
    // One certificate from the file and two from the folder make 3, although ca.der and
    // good/ca.pem hold the same CA: duplicates are not merged.
    QTest::newRow("file and folder both load") << "ca.der"
                                               << "good" << true << 0 << 3 << "";
    // Both parts fail and the folder comes second, so its code 2 replaces the file's 1. The file's
    // failure can then be seen only in the debug line.
    QTest::newRow("missing file and missing folder: the folder's error stays")
        << "missing.pem"
        << "absent" << false << 2 << 0 << "CA file does not exist: %1";
}

void TestWebManagerTls::caFileAndDirectory()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(bool, result);
    QFETCH(int, error);
    QFETCH(int, loaded);
    QFETCH(QString, line);
    const QString filePath = path(file);
    const QString folderPath = path(folder);

    WebManager web;
    // Read before the call under test, so that the rows with nothing loaded can show that the
    // trust list did not change.
    const QList<QSslCertificate> defaultTrust = web.getSslConfiguration().caCertificates();
    MessageCapture capture;
    QCOMPARE(web.setCaFileAndDirectory(filePath, folderPath), result);
    QCOMPARE(web.getLastErrorCode(), error);
    if (error != 0) {
        QVERIFY(web.getLastErrorMessage().startsWith(
            QStringLiteral("WebManager::setCaFileAndDirectory: ")));
        QCOMPARE(capture.count(QtCriticalMsg, web.getLastErrorMessage()), 1);
    }
    if (!line.isEmpty()) {
        QString expected = line;
        // QString::arg() fills the lowest marker present, so a line that holds only %2 would
        // receive the file path. Replacing each marker by its text avoids that.
        expected.replace(QLatin1String("%1"), filePath).replace(QLatin1String("%2"), folderPath);
        QVERIFY2(capture.count(QtDebugMsg, expected) == 1, qPrintable(expected));
    }
    // Checked for failing rows as well, because a call that returns false may still have loaded
    // something.
    QCOMPARE(web.getCaCertificates().size(), loaded);
    // Both paths are kept as given, even when loading from them failed.
    QCOMPARE(web.getCaFile(), filePath);
    QCOMPARE(web.getCaDirectory(), folderPath);

    // Loaded certificates extend the system's trust; nothing loaded leaves it untouched.
    const QList<QSslCertificate> trust = web.getSslConfiguration().caCertificates();
    if (loaded == 0) {
        QCOMPARE(trust, defaultTrust);
    } else {
        // The order matters in this comparison: the default certificates first, then the loaded
        // ones.
        QCOMPARE(trust, SSLClient::defaultCaCertificates() + web.getCaCertificates());
    }
}

void TestWebManagerTls::loadedCaLetsItsServerThrough_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::newRow("PEM file") << "ca.pem"
                              << "";
    QTest::newRow("folder with the CA in DER form") << ""
                                                    << "der";
}

void TestWebManagerTls::loadedCaLetsItsServerThrough()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    WebManager web;
    // The server must be refused before the CA is loaded, or the success further down would prove
    // nothing. The same instance goes on, so the new CA has to reach requests made after the
    // change.
    QVERIFY(!fetch(web, m_caSigned.url(QStringLiteral("ok"))));

    MessageCapture capture;
    QVERIFY(web.setCaFileAndDirectory(path(file), path(folder)));
    QByteArray page;
    QVERIFY(fetch(web, m_caSigned.url(QStringLiteral("ok")), &page));
    QCOMPARE(page, QByteArray("OK"));
    // Neither a rejection nor a tolerated error may be logged: the page has to come through normal
    // verification of the chain.
    QCOMPARE(capture.countContaining(QStringLiteral("WebManager: SSL certificate of")), 0);
    QCOMPARE(capture.countContaining(QStringLiteral("WebManager: Ignoring SSL errors")), 0);
}

void TestWebManagerTls::toleratedServerIsPinnedAndLoggedOnce()
{
    const QSslCertificate cert = m_certs.certificate(C::SelfSigned);
    WebManager web;
    web.setAllowedSslErrors({ QSslError::SelfSignedCertificate });
    MessageCapture capture;
    for (int i = 0; i < 5; ++i)
        QVERIFY2(
            fetch(web, m_selfSigned.url(QStringLiteral("ok"))), qPrintable(QString::number(i)));
    // Five requests succeed but leave one line: the first acceptance is logged and the later ones
    // stay silent.
    QCOMPARE(capture.count(QtDebugMsg,
                 QStringLiteral("WebManager: Ignoring SSL errors of 127.0.0.1 as "
                                "configured: self-signed certificate (logged once)")),
        1);
    const QList<WebManager::TrustedCertificate> pins = web.getAddedTrustedCertificates();
    QCOMPARE(pins.size(), 1);
    // The pin names the bare host, without scheme or port.
    QCOMPARE(pins.first().host, QStringLiteral("127.0.0.1"));
    QCOMPARE(pins.first().certificate, cert);
    // Pinned, never made a CA for every host.
    QVERIFY(!web.getSslConfiguration().caCertificates().contains(cert));

    // A new CA set-up keeps the list, as it always did.
    web.setCaFileAndDirectory(QString(), QString());
    QCOMPARE(web.getAddedTrustedCertificates().size(), 1);
}

void TestWebManagerTls::trustEndsWhenTheRulesChange_data()
{
    QTest::addColumn<bool>("viaIgnoreAll");
    QTest::newRow("tolerated errors changed") << false;
    QTest::newRow("ignore-all switched off") << true;
}

void TestWebManagerTls::trustEndsWhenTheRulesChange()
{
    QFETCH(bool, viaIgnoreAll);
    WebManager web;
    if (viaIgnoreAll)
        web.setIgnoreAllSSLErrors(true);
    else
        web.setAllowedSslErrors({ QSslError::SelfSignedCertificate });
    // This request creates the pin that the rest of the test takes away; just setting the rules
    // pins nothing yet.
    QVERIFY(fetch(web, m_selfSigned.url(QStringLiteral("ok"))));
    QCOMPARE(web.getAddedTrustedCertificates().size(), 1);

    MessageCapture capture;
    // The new rule tolerates a different error, so it no longer covers the self-signed
    // certificate.
    if (viaIgnoreAll)
        web.setIgnoreAllSSLErrors(false);
    else
        web.setAllowedSslErrors({ QSslError::HostNameMismatch });
    // The pin is gone as soon as the setter returns, with no event loop in between. If it stayed,
    // the fetch below would still succeed.
    QVERIFY(web.getAddedTrustedCertificates().isEmpty());
    QCOMPARE(capture.countContaining(
                 QStringLiteral("WebManager: Removed trusted certificate of 127.0.0.1:")),
        1);
    QVERIFY(!fetch(web, m_selfSigned.url(QStringLiteral("ok"))));
    QCOMPARE(capture.count(QtDebugMsg,
                 QStringLiteral("WebManager: SSL certificate of 127.0.0.1 rejected: "
                                "self-signed certificate")),
        1);
}

void TestWebManagerTls::toleratedCaVouchesForNothingItSigned()
{
    // The self-signed CA:TRUE certificate is tolerated for 127.0.0.1 ...
    WebManager web;
    web.setAllowedSslErrors({ QSslError::SelfSignedCertificate });
    QVERIFY(fetch(web, m_selfSignedCa.url(QStringLiteral("ok"))));
    QCOMPARE(web.getAddedTrustedCertificates().size(), 1);

    // ... and the leaf it signed for localhost is still a stranger.
    MessageCapture capture;
    const QString leafUrl
        = m_signedBySelfSignedCa.url(QStringLiteral("ok"), QStringLiteral("localhost"));
    QVERIFY(!fetch(web, leafUrl));
    QCOMPARE(capture.countContaining(QStringLiteral("WebManager: SSL certificate of localhost "
                                                    "rejected: ")),
        1);

    // Had it joined the CA list, that leaf would pass.
    WebManager asCa;
    // Loading the certificate as a CA also shows that the server answers and that the leaf fits
    // the name localhost, so the refusal above was a matter of trust alone.
    QVERIFY(asCa.setCaFileAndDirectory(m_certs.certPath(C::SelfSignedCa), QString()));
    QVERIFY(fetch(asCa, leafUrl));
}

void TestWebManagerTls::trustedCertificateHoldsForItsHostOnly()
{
    WebManager web;
    QVERIFY(
        web.addTrustedCertificate(QStringLiteral("localhost"), m_certs.certificate(C::SelfSigned)));
    // No error is tolerated on this instance, so the pin alone decides. Server and certificate are
    // the same in both requests; only the host name in the URL differs.
    QVERIFY(!fetch(web, m_selfSigned.url(QStringLiteral("ok"))));
    QVERIFY(fetch(web, m_selfSigned.url(QStringLiteral("ok"), QStringLiteral("localhost"))));
    // Another certificate for the pinned host is not covered.
    QVERIFY(!fetch(web, m_selfSignedCa.url(QStringLiteral("ok"), QStringLiteral("localhost"))));
}

void TestWebManagerTls::addingTrustedCertificates()
{
    const QSslCertificate cert = m_certs.certificate(C::SelfSigned);
    const QString host = QStringLiteral("127.0.0.1");
    WebManager web;
    MessageCapture capture;

    QVERIFY(!web.addTrustedCertificate(host, QSslCertificate()));
    QCOMPARE(web.getLastErrorCode(), int(WebManager::InvalidCertificate));
    QCOMPARE(web.getLastErrorMessage(),
        QStringLiteral("WebManager::addTrustedCertificate: Invalid certificate provided"));
    QCOMPARE(
        capture.count(QtDebugMsg, QStringLiteral("WebManager: Invalid certificate provided")), 1);
    // An empty host is refused with the same code as a null certificate.
    QVERIFY(!web.addTrustedCertificate(QString(), cert));
    QCOMPARE(web.getLastErrorCode(), int(WebManager::InvalidCertificate));

    QVERIFY(web.addTrustedCertificate(host, cert));
    // Adding the same pair again succeeds but changes nothing: one log line and one entry remain.
    QVERIFY(web.addTrustedCertificate(host, cert));
    QCOMPARE(
        capture.countContaining(QStringLiteral("WebManager: Trusting the certificate of ")), 1);
    QCOMPARE(web.getAddedTrustedCertificates().size(), 1);
    // The same certificate for another host is an entry of its own, because a pin is the pair of
    // host and certificate.
    QVERIFY(web.addTrustedCertificate(QStringLiteral("localhost"), cert));
    QCOMPARE(web.getAddedTrustedCertificates().size(), 2);

    web.clearTrustedCertificates();
    QCOMPARE(
        capture.countContaining(QStringLiteral("WebManager: Removed trusted certificate of ")), 2);
    QVERIFY(web.getAddedTrustedCertificates().isEmpty());
    // The capture keeps counting over the whole test, so a total that stays at 2 shows that
    // clearing an empty list logs nothing.
    web.clearTrustedCertificates();
    QCOMPARE(
        capture.countContaining(QStringLiteral("WebManager: Removed trusted certificate of ")), 2);
}

void TestWebManagerTls::copiedInstanceCarriesThePins()
{
    WebManager source;
    source.setCaFileAndDirectory(path("ca.pem"), QString());
    source.setAllowedSslErrors({ QSslError::SelfSignedCertificate });
    source.setUserAgent(QStringLiteral("1.5.0"));
    // The source gets its pin by tolerating this server, so the copy has to take over a
    // certificate that was learnt and not added by hand.
    QVERIFY(fetch(source, m_selfSigned.url(QStringLiteral("ok"))));

    // The settings window's copy, in its order.
    WebManager copy;
    copy.setCaFileAndDirectory(source.getCaFile(), source.getCaDirectory());
    copy.setIgnoreAllSSLErrors(source.getIgnoreAllSSLErrors());
    copy.setAllowedSslErrors(source.getAllowedSslErrors());
    copy.setUserAgent(source.getUserAgent());
    // The pins go in after the error rules, since a change of those rules can remove them, as
    // trustEndsWhenTheRulesChange shows.
    for (const WebManager::TrustedCertificate &t : source.getAddedTrustedCertificates())
        QVERIFY(copy.addTrustedCertificate(t.host, t.certificate));
    copy.setTransferTimeout(2000);

    QCOMPARE(copy.getAddedTrustedCertificates(), source.getAddedTrustedCertificates());
    QCOMPARE(copy.getCaCertificates(), source.getCaCertificates());
    // One server passes through the copied CA, the other through the copied rules and pin, so both
    // kinds of trust are tried.
    QVERIFY(fetch(copy, m_caSigned.url(QStringLiteral("ok"))));
    QVERIFY(fetch(copy, m_selfSigned.url(QStringLiteral("ok"))));
}

void TestWebManagerTls::httpsRequestsCarryTheirHeaders()
{
    RecordingHttpServer https;
    // The server gets its certificate and key before it starts. The certificate is signed by the
    // CA in ca.pem, which the client has to load to accept it.
    https.setTls(m_certs.certPath(C::CaSigned), m_certs.keyPath(C::CaSigned));
    QVERIFY(https.start());
    WebManager web;
    QVERIFY(web.setCaFileAndDirectory(path("ca.pem"), QString()));
    web.setUserAgent(QStringLiteral("ORVIX 1.5.0"));
    QSignalSpy data(&web, &WebManager::dataAvailable);
    web.post(https.url(QStringLiteral("echo")), "{\"a\":1}");
    QVERIFY(data.wait(5000));
    QCOMPARE(data.first().at(1).toByteArray(), QByteArray("{\"a\":1}"));
    QCOMPARE(https.requests().size(), 1);
    // A copy, so that r does not depend on how long the list returned by requests() lives.
    const RecordingHttpServer::Request r = https.requests().first();
    QCOMPARE(r.method, QByteArray("POST"));
    QCOMPARE(r.header("Content-Type"), QByteArray("text/plain"));
    QCOMPARE(r.header("User-Agent"), QByteArray("ORVIX 1.5.0"));
    QCOMPARE(r.header("Connection"), QByteArray("keep-alive"));
}

ORVIX_TEST_MAIN_APP(TestWebManagerTls, QCoreApplication)
#include "tst_WebManagerTls.moc"
