/*
 * Sends real mail through SendMail to peers on loopback and compares what the peer recorded with
 * what was set, down to the bytes of headers and body. The global setup, the certificates and one
 * plain server are made once, before the first test. TLS servers start on first need, one for each
 * certificate kind, and stay up. Shared servers keep their messages, so a test on one must allow
 * for what earlier tests sent; other tests start their own. Asynchronous sends report through a
 * signal, for which the tests run the event loop.
 */
#include "LoopbackPort.h"
#include "SilentTcpPeer.h"
#include "SmtpServer.h"
#include "TestCertificates.h"
#include "TestGuard.h"
#include "TlsServer.h"

#include "broadcast/SendMail.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QThread>

#include <map>
#include <memory>

#include <unistd.h>

// Mail over SMTP against aiosmtpd on loopback: envelope and header lines, the
// body's encoding, AUTH, STARTTLS with each kind of test certificate and each
// certificate allowance, time-outs, the verbose trace and asynchronous sends.
class TestSendMail : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void messageCarriesEnvelopeAndHeaderLines_data();
    void messageCarriesEnvelopeAndHeaderLines();
    void headerValuesCannotAddLinesOrRecipients();
    void nonAsciiSubjectIsEncodedInFoldedWords();
    void bodyGoesOutQuotedPrintableWithCrLf_data();
    void bodyGoesOutQuotedPrintableWithCrLf();
    void missingParametersFailBeforeAnyConnection_data();
    void missingParametersFailBeforeAnyConnection();
    void oneEmptyToAddressIsLeftToTheServer();
    void authenticatesOnlyWithUserAndPassword_data();
    void authenticatesOnlyWithUserAndPassword();
    void startTlsUsesTheConfiguredCaOnlyWhenTlsIsOn();
    void eachAllowanceAdmitsOnlyItsOwnCertificateKind_data();
    void eachAllowanceAdmitsOnlyItsOwnCertificateKind();
    void unreachableServerIsAConnectionFailure_data();
    void unreachableServerIsAConnectionFailure();
    void silentServersFailWithinTheOverallTimeOut_data();
    void silentServersFailWithinTheOverallTimeOut();
    void verboseTraceHidesTheAuthExchange_data();
    void verboseTraceHidesTheAuthExchange();
    void twoSendersInFlightBothDeliverOnTheGuiThread();
    void oneSenderDeliversItsRequestsInOrder();
    void destroyingASenderWaitsNoLongerThanTheTimeOut();

private:
    SmtpServer *tlsServer(TestCertificates::Kind kind);
    void fillBasics(SendMail &mail, const SmtpServer &server) const;

    // Declared before the servers and so destroyed after them; the TLS servers are given
    // certificate and key paths from here.
    TestCertificates m_certs;
    // Started once in initTestCase(). Its message list grows from test to test, so its users
    // compare with an earlier count or read the last entry.
    SmtpServer m_plain;
    // Filled by tlsServer() and keyed by certificate kind. The map owns the servers, so the
    // pointers handed out last as long as the test object.
    std::map<int, std::unique_ptr<SmtpServer>> m_tlsServers;
};

namespace {
using C = TestCertificates;

// The name SendMail has to give in EHLO; the envelope test compares it with what the server heard.
constexpr const char *kDomain = "orvix.localdomain";

// Undoes quoted-printable independently of SendMail, so the body test does not rest on the encoder
// it checks. Line breaks that are not soft ones pass through as they are, which lets the caller
// compare the CR LF pairs too.
QByteArray decodeQuotedPrintable(const QByteArray &text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c != '=') {
            out += c;
        } else if (text.mid(i + 1, 2) == "\r\n") {
            i += 2; // soft break
        } else {
            // Two hex digits make one byte. In "a=3Db" the sign is at index 1, "3D" gives '=', and
            // i moves to 3, so the loop's own step goes on to the b.
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}

// Joins the bytes of all the words before reading them as UTF-8, so a character whose bytes fall
// into two words still decodes. Text outside the words, such as the folds between them, is
// dropped; a subject sent partly in the clear would therefore compare unequal.
QString decodeEncodedWords(const QByteArray &value)
{
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QByteArray bytes;
    auto it = word.globalMatch(QString::fromLatin1(value));
    while (it.hasNext())
        bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}

// The process's error output into a file while it exists (libcurl's trace goes there).
class StderrCapture
{
public:
    // Works on descriptor 2 rather than on a stream object, so whatever the C library writes to
    // stderr lands in the file. The flush comes first so that text buffered earlier still goes to
    // the old target.
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(2);
        ::dup2(m_file.handle(), 2);
    }
    // This body runs before the members are destroyed, so stderr is back in place by the time the
    // temporary file is closed and removed.
    ~StderrCapture() { restore(); }
    QByteArray text()
    {
        // Restoring first flushes the last buffered output into the file and ends the capture; a
        // later call only reads the file again.
        restore();
        // The duplicated descriptor shares its position with the file, so after the writes it
        // stands at the end.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        // Both text() and the destructor come here. After the first pass m_saved is -1, and a
        // second one must not put back a descriptor that is already closed.
        if (m_saved < 0)
            return;
        // The flush has to come before the switch, or buffered trace lines would go to the real
        // stderr and be missing from the file.
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    // A duplicate of the original stderr while the capture runs, otherwise -1.
    int m_saved = -1;
};

} // namespace

void TestSendMail::initTestCase()
{
    // Has to come before the first send; cleanupTestCase() holds its counterpart.
    QVERIFY(SendMail::globalInit());
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
    QVERIFY2(m_plain.start(), qPrintable(m_plain.output()));
}

void TestSendMail::cleanupTestCase()
{
    SendMail::globalCleanup();
}

// Starts the server for a certificate kind on first use and hands out the same one afterwards. A
// server that did not start is kept as well and not tried again, so callers check port() before
// they send.
SmtpServer *TestSendMail::tlsServer(TestCertificates::Kind kind)
{
    auto &server = m_tlsServers[kind];
    if (!server) {
        server = std::make_unique<SmtpServer>();
        SmtpServer::Options options;
        options.certPath = m_certs.certPath(kind);
        options.keyPath = m_certs.keyPath(kind);
        // Plain sessions are refused, which the STARTTLS test relies on for its last step.
        options.requireStartTls = true;
        if (!server->start(options))
            qWarning().noquote() << "SMTP peer did not start:" << server->output();
    }
    return server.get();
}

// Sets up a complete plain-text mail that can be sent as it is. Tests call this first and then
// override single values, since a later call would reset them. Login, TLS and certificate settings
// are left alone.
void TestSendMail::fillBasics(SendMail &mail, const SmtpServer &server) const
{
    mail.setServer(server.host(), server.port());
    mail.setDomain(QString::fromLatin1(kDomain));
    mail.setFrom(QStringLiteral("station@orvix.test"));
    mail.setTo({ QStringLiteral("listener@orvix.test") });
    mail.setSubject(QStringLiteral("ORVIX Notification"));
    mail.setBody(QStringLiteral("Station connected."));
    // In milliseconds: ample for loopback, yet a hanging peer cannot block the test run for long.
    mail.setTimeout(10000);
}

void TestSendMail::messageCarriesEnvelopeAndHeaderLines_data()
{
    QTest::addColumn<QStringList>("to");
    QTest::addColumn<QStringList>("cc");
    QTest::addColumn<QStringList>("bcc");
    QTest::addColumn<QByteArray>("toHeader");
    QTest::addColumn<QByteArray>("ccHeader"); // empty: no Cc line
    QTest::newRow("two To, no Cc")
        << QStringList { "a@orvix.test", "b@orvix.test" } << QStringList() << QStringList()
        << QByteArray("a@orvix.test, b@orvix.test") << QByteArray();
    QTest::newRow("To, Cc and Bcc")
        << QStringList { "a@orvix.test" } << QStringList { "c@orvix.test", "d@orvix.test" }
        << QStringList { "hidden@orvix.test" } << QByteArray("a@orvix.test")
        << QByteArray("c@orvix.test, d@orvix.test");
    // Twelve addresses of 28 or 29 characters and their separators make 360 characters, far beyond
    // one header line of 78, so the list has to be folded.
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QStringLiteral("listener.number.%1@orvix.test").arg(i);
    QTest::newRow("a long To list is folded")
        << many << QStringList() << QStringList() << many.join(QStringLiteral(", ")).toUtf8()
        << QByteArray();
}

void TestSendMail::messageCarriesEnvelopeAndHeaderLines()
{
    QFETCH(QStringList, to);
    QFETCH(QStringList, cc);
    QFETCH(QStringList, bcc);
    QFETCH(QByteArray, toHeader);
    QFETCH(QByteArray, ccHeader);

    // A server of its own for each row, so exactly one message is expected and no earlier one can
    // be mistaken for it.
    SmtpServer server;
    QVERIFY(server.start());
    SendMail mail;
    fillBasics(mail, server);
    mail.setServer(server.host(), server.port());
    mail.setTo(to);
    mail.setCc(cc);
    mail.setBcc(bcc);
    mail.setSubject(QString());
    // The Date line has whole seconds only. A mail sent at 10:00:04.800 says 10:00:04, which would
    // lie before an exact start time; a second of slack on either side absorbs that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY2(mail.send(), qPrintable(mail.getLastErrorMessage()));
    QCOMPARE(mail.getLastErrorCode(), 0);

    const QList<SmtpServer::Message> messages = server.messages();
    QCOMPARE(messages.size(), 1);
    const SmtpServer::Message &m = messages.first();
    QCOMPARE(m.mailFrom, QByteArray("station@orvix.test"));
    // The envelope lists To, then Cc, then Bcc, in the order given. Bcc addresses belong here
    // although the headers must not show them.
    QList<QByteArray> recipients;
    for (const QStringList *list : { &to, &cc, &bcc }) {
        for (const QString &address : *list)
            recipients << address.toUtf8();
    }
    QCOMPARE(m.recipients, recipients);
    QCOMPARE(m.ehloName, QByteArray(kDomain));
    QVERIFY(!m.tls);
    QVERIFY(m.authUser.isEmpty());

    QList<QByteArray> names;
    for (const QByteArray &line : m.headerBlock().split('\n')) {
        QVERIFY2(line.size() <= 79, line.constData()); // 78 and the CR
        // A line that begins with a blank continues the previous header and has no name of its
        // own.
        if (!line.isEmpty() && line.at(0) != ' ')
            names << line.left(line.indexOf(':'));
    }
    QList<QByteArray> expected { "From", "To" };
    if (!ccHeader.isEmpty())
        expected << "Cc";
    expected << "Subject"
             << "Date"
             << "MIME-Version"
             << "Content-Type"
             << "Content-Transfer-Encoding";
    // Comparing the whole list fixes the order and also rules out extra lines such as Bcc, or a Cc
    // line when there is no Cc.
    QCOMPARE(names, expected);
    QCOMPARE(m.header("From"), QByteArray("station@orvix.test"));
    // Brings every separator to a comma and one blank, however the fold left it, so that only the
    // addresses and their order count. The lists of one or two addresses are checked literally
    // below.
    QCOMPARE(m.header("To").replace(", ", ",").replace(",", ", "), toHeader);
    if (to.size() < 3)
        QVERIFY(m.headerBlock().contains("To: " + toHeader + "\r\n"));
    QCOMPARE(m.header("Cc"), ccHeader);
    // An empty subject still has its line.
    QVERIFY(m.headerBlock().contains("\r\nSubject: \r\n"));
    QCOMPARE(m.header("MIME-Version"), QByteArray("1.0"));
    QCOMPARE(m.header("Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    QCOMPARE(m.header("Content-Transfer-Encoding"), QByteArray("quoted-printable"));
    const QDateTime date
        = QDateTime::fromString(QString::fromLatin1(m.header("Date")), Qt::RFC2822Date);
    QVERIFY2(date.isValid(), m.header("Date").constData());
    QVERIFY(date >= before && date <= QDateTime::currentDateTime().addSecs(1));
    // Searches the full message, body included, for the Bcc address.
    QVERIFY(!m.data.contains("hidden@"));
    // The body was set without a line end; the message gains one.
    QCOMPARE(m.body(), QByteArray("Station connected.\r\n"));
}

// Line breaks inside addresses and the subject are removed, not replaced by a blank, so the text
// after them joins the same value and cannot start a header or the body.
void TestSendMail::headerValuesCannotAddLinesOrRecipients()
{
    SendMail mail;
    fillBasics(mail, m_plain);
    const int before = m_plain.messages().size();
    mail.setFrom(QStringLiteral("station@orvix.test\r\n"));
    mail.setTo({ QStringLiteral("listener@orvix.test\r\n") });
    mail.setCc({ QStringLiteral("\ncc@orvix.test") });
    mail.setSubject(QStringLiteral("Hello\r\nBcc: evil@orvix.test\n\nbody"));
    QVERIFY2(mail.send(), qPrintable(mail.getLastErrorMessage()));
    const QList<SmtpServer::Message> messages = m_plain.messages();
    QCOMPARE(messages.size(), before + 1);
    const SmtpServer::Message &m = messages.last();
    // Only the To and Cc values became recipients; the address inside the subject did not.
    QCOMPARE(m.recipients, QList<QByteArray>({ "listener@orvix.test", "cc@orvix.test" }));
    QCOMPARE(m.mailFrom, QByteArray("station@orvix.test"));
    QCOMPARE(m.header("From"), QByteArray("station@orvix.test"));
    QVERIFY(!m.hasHeader("Bcc"));
    // "Hello", CR LF, "Bcc: ..." and two LFs before "body" close up into a single line with
    // nothing in between.
    QCOMPARE(m.header("Subject"), QByteArray("HelloBcc: evil@orvix.testbody"));
    QCOMPARE(m.body(), QByteArray("Station connected.\r\n"));
}

void TestSendMail::nonAsciiSubjectIsEncodedInFoldedWords()
{
    SendMail mail;
    fillBasics(mail, m_plain);
    // Mixes characters of two, three and four UTF-8 bytes. Four repeats make over 160 bytes and so
    // over 210 characters of base64, too much for one line. The blank at the end must survive as
    // well.
    const QString subject
        = QStringLiteral("Grüße aus Köln – Sendung läuft 🎙 ").repeated(4);
    mail.setSubject(subject);
    QVERIFY2(mail.send(), qPrintable(mail.getLastErrorMessage()));
    const SmtpServer::Message m = m_plain.messages().last();
    const QByteArray value = m.header("Subject");
    QVERIFY(value.startsWith("=?UTF-8?B?"));
    QCOMPARE(decodeEncodedWords(value), subject);
    for (const QByteArray &line : m.headerBlock().split('\n'))
        QVERIFY2(line.size() <= 79, line.constData());
    // Shows that the value was split into several encoded words rather than sent as one long word.
    QVERIFY(m.headerBlock().count("=?UTF-8?B?") > 1);
    // Nothing but ASCII on the wire in the header block.
    for (const char c : m.headerBlock())
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
}

void TestSendMail::bodyGoesOutQuotedPrintableWithCrLf_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("decoded");
    // Even an empty body is sent as one line end.
    QTest::newRow("empty body") << QString() << QByteArray("\r\n");
    // LF, CR and CR LF each count as one break, so the CR LF before "four" must not turn into two.
    QTest::newRow("lone LF and lone CR") << QStringLiteral("one\ntwo\rthree\r\nfour")
                                         << QByteArray("one\r\ntwo\r\nthree\r\nfour\r\n");
    // A lone dot ends the data in SMTP, so dot lines must come back unchanged. Blanks and tabs
    // before a break must be kept, and '=' must be escaped. The body already ends in a break and
    // still gets the closing one, hence two CR LF at the end.
    QTest::newRow("dot lines, blanks at line ends, equals")
        << QStringLiteral(".\n..\nend \na=b\t\n") << QByteArray(".\r\n..\r\nend \r\na=b\t\r\n\r\n");
    QTest::newRow("UTF-8") << QStringLiteral("Sender läuft: Straße 🎙")
                           << QStringLiteral("Sender läuft: Straße 🎙\r\n").toUtf8();
    // 2500 digits and one two-byte character: a single line that can only travel with soft breaks,
    // which the decoder has to take out again.
    const QString longLine = QStringLiteral("0123456789").repeated(250) + QStringLiteral("ü");
    QTest::newRow("a line of 2501 characters") << longLine << (longLine + "\r\n").toUtf8();
}

void TestSendMail::bodyGoesOutQuotedPrintableWithCrLf()
{
    QFETCH(QString, body);
    QFETCH(QByteArray, decoded);
    SendMail mail;
    fillBasics(mail, m_plain);
    mail.setBody(body);
    QVERIFY2(mail.send(), qPrintable(mail.getLastErrorMessage()));
    // Examined before decoding, because bare line ends, bytes above 127 and overlong lines would
    // no longer show in the decoded text.
    const QByteArray raw = m_plain.messages().last().body();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (c == '\n')
            QVERIFY2(i > 0 && raw.at(i - 1) == '\r', "bare LF");
        if (c == '\r')
            QVERIFY2(i + 1 < raw.size() && raw.at(i + 1) == '\n', "bare CR");
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    }
    // 76 characters and the CR that splitting at LF leaves behind.
    for (const QByteArray &line : raw.split('\n'))
        QVERIFY2(line.size() <= 77, line.constData());
    QCOMPARE(decodeQuotedPrintable(raw), decoded);
}

void TestSendMail::missingParametersFailBeforeAnyConnection_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("to");
    QTest::newRow("no To") << "127.0.0.1"
                           << "a@orvix.test" << QStringList();
    QTest::newRow("no sender") << "127.0.0.1"
                               << "" << QStringList { "b@orvix.test" };
    // With its line break removed this sender is empty, so the check has to look at the cleaned
    // value, not at the raw one.
    QTest::newRow("sender only a line break") << "127.0.0.1"
                                              << "\r\n"
                                              << QStringList { "b@x" };
    QTest::newRow("no server") << ""
                               << "a@orvix.test" << QStringList { "b@orvix.test" };
}

void TestSendMail::missingParametersFailBeforeAnyConnection()
{
    QFETCH(QString, server);
    QFETCH(QString, from);
    QFETCH(QStringList, to);
    // A real listener on the port given to SendMail, so that a connection attempt would be
    // noticed. The wait at the end is expected to run out after 100 ms.
    QTcpServer listener;
    QVERIFY(listener.listen(QHostAddress::LocalHost));
    SendMail mail;
    mail.setServer(server, listener.serverPort());
    mail.setFrom(from);
    mail.setTo(to);
    QVERIFY(!mail.send());
    // The code and text are those of the parameter check; a failed transfer would carry a "Curl
    // error" text instead.
    QCOMPARE(mail.getLastErrorCode(), int(SendMail::MissingParameters));
    QCOMPARE(
        mail.getLastErrorMessage(), QStringLiteral("SendMail::send: Missing required parameters"));
    QVERIFY(!listener.waitForNewConnection(100));
}

// A list with one empty string is not an empty list: it passes the check for missing parameters,
// and the server decides about the address.
void TestSendMail::oneEmptyToAddressIsLeftToTheServer()
{
    SmtpServer server;
    QVERIFY(server.start());
    SendMail mail;
    fillBasics(mail, server);
    mail.setTo({ QString() });
    // This peer takes an empty recipient; another would refuse it with code 5.
    QVERIFY2(mail.send(), qPrintable(mail.getLastErrorMessage()));
    QCOMPARE(server.messages().size(), 1);
    QCOMPARE(server.messages().first().recipients, QList<QByteArray> { QByteArray("<>") });
    QVERIFY(server.messages().first().data.contains("\r\nTo: \r\n"));
}

// An empty authUser means that the server saw no login. AUTH needs both user and password; with
// either one missing the mail still goes out, and code 0 is expected.
void TestSendMail::authenticatesOnlyWithUserAndPassword_data()
{
    QTest::addColumn<QString>("mechanism");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("authUser");
    const QString user = SmtpServer::user();
    const QString password = SmtpServer::password();
    QTest::newRow("LOGIN") << "LOGIN" << user << password << 0 << user.toUtf8();
    QTest::newRow("PLAIN") << "PLAIN" << user << password << 0 << user.toUtf8();
    QTest::newRow("user without password sends without AUTH")
        << "" << user << "" << 0 << QByteArray();
    QTest::newRow("password without user sends without AUTH")
        << ""
        << "" << password << 0 << QByteArray();
    // A refused login fails the send with code 4; it does not fall back to sending without AUTH.
    QTest::newRow("wrong password is refused") << "" << user << "wrong" << 4 << QByteArray();
}

void TestSendMail::authenticatesOnlyWithUserAndPassword()
{
    QFETCH(QString, mechanism);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, code);
    QFETCH(QByteArray, authUser);
    SmtpServer server;
    SmtpServer::Options options;
    options.onlyAuthMechanism = mechanism;
    QVERIFY(server.start(options));
    SendMail mail;
    fillBasics(mail, server);
    mail.setLogin(user, password);
    QCOMPARE(mail.send(), code == 0);
    QCOMPARE(mail.getLastErrorCode(), code);
    if (code) {
        QCOMPARE(
            mail.getLastErrorMessage(), QStringLiteral("SendMail::send: Curl error: Login denied"));
        // The session ended before the mail itself was handed over.
        QCOMPARE(server.messages().size(), 0);
        return;
    }
    QCOMPARE(server.messages().size(), 1);
    QCOMPARE(server.messages().first().authUser, authUser);
}

// The counts 1 and 2 below are absolute, so this test has to stay the first to send to the shared
// CA-signed server. QtTest runs the slots in the order of their declaration; the allowance test,
// which uses the same server, comes later and counts from a starting value.
void TestSendMail::startTlsUsesTheConfiguredCaOnlyWhenTlsIsOn()
{
    SmtpServer *tls = tlsServer(C::CaSigned);
    QVERIFY(tls->port());

    // The CA-signed server with the CA file: STARTTLS, then the mail.
    SendMail mail;
    fillBasics(mail, *tls);
    mail.setUseTls(true);
    QVERIFY(mail.setCaCert(m_certs.certPath(C::Ca), QString()));
    QVERIFY2(mail.send(), qPrintable(mail.getLastErrorMessage()));
    QCOMPARE(tls->messages().size(), 1);
    QVERIFY(tls->messages().first().tls);

    // The CA folder alone is used too, with the hashed names openssl gives it.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(m_certs.certPath(C::Ca), folder.filePath(QStringLiteral("ca.pem"))));
    // OpenSSL looks up a CA in a folder by a name made from the certificate's subject, so a copy
    // called ca.pem alone would not be found. The step needs the openssl program; without it the
    // test fails here.
    QProcess rehash;
    rehash.start(QStringLiteral("openssl"), { QStringLiteral("rehash"), folder.path() });
    QVERIFY(rehash.waitForFinished(10000) && rehash.exitCode() == 0);
    SendMail byFolder;
    fillBasics(byFolder, *tls);
    byFolder.setUseTls(true);
    byFolder.setCaCert(QString(), folder.path());
    QVERIFY2(byFolder.send(), qPrintable(byFolder.getLastErrorMessage()));
    QCOMPARE(tls->messages().size(), 2);

    // Without the CA the system trust knows nothing of the test CA.
    SendMail untrusted;
    fillBasics(untrusted, *tls);
    untrusted.setUseTls(true);
    QVERIFY(!untrusted.send());
    QCOMPARE(untrusted.getLastErrorCode(), int(SendMail::TransferFailed));

    // A CA file that does not exist fails a TLS send ...
    SendMail missing;
    fillBasics(missing, *tls);
    missing.setUseTls(true);
    missing.setCaCert(QStringLiteral("/nonexistent/ca.pem"), QString());
    QVERIFY(!missing.send());
    QVERIFY(missing.getLastErrorCode() != 0);

    // ... and is not even looked at without TLS.
    const int before = m_plain.messages().size();
    SendMail plain;
    fillBasics(plain, m_plain);
    // TLS is off, so a path that fails the send above must make no difference here.
    plain.setCaCert(QStringLiteral("/nonexistent/ca.pem"), QStringLiteral("/nonexistent"));
    QVERIFY2(plain.send(), qPrintable(plain.getLastErrorMessage()));
    QCOMPARE(m_plain.messages().size(), before + 1);
    QVERIFY(!m_plain.messages().last().tls);

    // A server that insists on STARTTLS refuses a plain session.
    SendMail refused;
    fillBasics(refused, *tls);
    QVERIFY(!refused.send());
    QCOMPARE(refused.getLastErrorCode(), int(SendMail::TransferFailed));
    // Neither the untrusted, the missing-file nor the plain attempt left a message behind.
    QCOMPARE(tls->messages().size(), 2);
}

// Crosses six certificate kinds with six allowances into 36 rows. A row expects delivery exactly
// when the kind's admittedBy list has the allowance's name, so a misspelt name there silently
// turns into an expected refusal.
void TestSendMail::eachAllowanceAdmitsOnlyItsOwnCertificateKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("allowance");
    QTest::addColumn<bool>("delivered");
    // An allowance lifts one objection, and a certificate with two needs both lifted: self-signed
    // and expired passes with the pair or with "all". Allowing self-signed certificates does not
    // extend to one signed by an unknown CA; only "all" admits that.
    const struct
    {
        C::Kind kind;
        const char *name;
        QStringList admittedBy;
    } kinds[] = {
        { C::CaSigned, "CA-signed",
            { "none", "self-signed", "expired", "host name", "self-signed+expired", "all" } },
        { C::SelfSigned, "self-signed", { "self-signed", "self-signed+expired", "all" } },
        { C::ExpiredCaSigned, "expired", { "expired", "self-signed+expired", "all" } },
        { C::OtherHost, "wrong host", { "host name", "all" } },
        { C::SelfSignedExpired, "self-signed and expired", { "self-signed+expired", "all" } },
        { C::SignedBySelfSignedCa, "signed by an untrusted CA", { "all" } },
    };
    const QStringList allowances { "none", "self-signed", "expired", "host name",
        "self-signed+expired", "all" };
    for (const auto &k : kinds) {
        for (const QString &allowance : allowances) {
            QTest::addRow("%s, allowing %s", k.name, qPrintable(allowance))
                << int(k.kind) << allowance << k.admittedBy.contains(allowance);
        }
    }
}

void TestSendMail::eachAllowanceAdmitsOnlyItsOwnCertificateKind()
{
    QFETCH(int, kind);
    QFETCH(QString, allowance);
    QFETCH(bool, delivered);
    SmtpServer *server = tlsServer(C::Kind(kind));
    QVERIFY(server->port());
    // The six allowances of a kind share one server, so its count carries over from row to row.
    const int before = server->messages().size();

    SendMail mail;
    fillBasics(mail, *server);
    mail.setUseTls(true);
    SettingsManager::SecuritySettings security;
    // Blanks and a line break around the path must be trimmed when the settings are taken over;
    // the check of settings() below proves it.
    security.caCertFile = QStringLiteral("  ") + m_certs.certPath(C::Ca) + QStringLiteral(" \n");
    // Found by substring, so "self-signed+expired" sets this flag and the next one. "host name"
    // and "all" are compared whole and set one flag each.
    security.allowSelfSignedCertificates = allowance.contains(QLatin1String("self-signed"));
    security.allowExpiredCertificates = allowance.contains(QLatin1String("expired"));
    security.allowHostnameMismatch = allowance == QLatin1String("host name");
    security.ignoreAllSSLErrors = allowance == QLatin1String("all");
    mail.setSecuritySettings(security);
    QCOMPARE(mail.settings().caCertFile, m_certs.certPath(C::Ca));

    QCOMPARE(mail.send(), delivered);
    QCOMPARE(server->messages().size(), before + (delivered ? 1 : 0));
    if (delivered) {
        QVERIFY(server->messages().last().tls);
    } else {
        // A refused certificate counts as a failed transfer, not as a failed connection, because
        // TCP was already up.
        QCOMPARE(mail.getLastErrorCode(), int(SendMail::TransferFailed));
        QVERIFY2(
            mail.getLastErrorMessage().startsWith(QStringLiteral("SendMail::send: Curl error: ")),
            qPrintable(mail.getLastErrorMessage()));
    }
}

// Only a refused connection gets ConnectionFailed. Ports outside the valid range must fail as a
// transfer and must not be cut to 16 bits, where 70000 would become 4464 and might reach some
// other service.
void TestSendMail::unreachableServerIsAConnectionFailure_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("code");
    QTest::newRow("nothing listens")
        << int(LoopbackPort::freeTcpPort()) << int(SendMail::ConnectionFailed);
    QTest::newRow("port 70000") << 70000 << int(SendMail::TransferFailed);
    QTest::newRow("port -1") << -1 << int(SendMail::TransferFailed);
}

void TestSendMail::unreachableServerIsAConnectionFailure()
{
    QFETCH(int, port);
    QFETCH(int, code);
    SendMail mail;
    fillBasics(mail, m_plain);
    mail.setServer(QStringLiteral("127.0.0.1"), port);
    QVERIFY(!mail.send());
    QCOMPARE(mail.getLastErrorCode(), code);
    QVERIFY(mail.getLastErrorMessage().startsWith(QStringLiteral("SendMail::send: Curl error: ")));
}

// Both peers accept the connection and then say nothing: the first holds it open, the second waits
// for a TLS handshake while the SMTP client waits for a greeting. STARTTLS comes only after that
// greeting, so the two sides would wait for each other without end.
void TestSendMail::silentServersFailWithinTheOverallTimeOut_data()
{
    QTest::addColumn<bool>("implicitTls");
    QTest::newRow("accepts and never greets") << false;
    QTest::newRow("implicit TLS (waits for a handshake)") << true;
}

void TestSendMail::silentServersFailWithinTheOverallTimeOut()
{
    QFETCH(bool, implicitTls);
    SilentTcpPeer silent;
    TlsServer tls;
    quint16 port = 0;
    if (implicitTls) {
        QVERIFY(tls.start(m_certs.certPath(C::CaSigned), m_certs.keyPath(C::CaSigned)));
        port = tls.port();
    } else {
        QVERIFY(silent.start(SilentTcpPeer::AcceptAndHold));
        port = silent.port();
    }
    SendMail mail;
    fillBasics(mail, m_plain);
    mail.setServer(QStringLiteral("127.0.0.1"), port);
    mail.setUseTls(true);
    mail.setCaCert(m_certs.certPath(C::Ca), QString());
    // One limit of 1.2 seconds for the whole send, overriding the ten seconds of fillBasics().
    mail.setTimeout(1200);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!mail.send());
    const qint64 elapsed = clock.elapsed();
    // The lower bound shows that the time-out ended the send and not an early refusal; the upper
    // one leaves room for a slow machine.
    QVERIFY2(elapsed >= 1000 && elapsed < 4000, qPrintable(QString::number(elapsed)));
    QCOMPARE(mail.getLastErrorCode(), int(SendMail::TransferFailed));
    QCOMPARE(mail.getLastErrorMessage(),
        QStringLiteral("SendMail::send: Curl error: Timeout was reached"));
}

void TestSendMail::verboseTraceHidesTheAuthExchange_data()
{
    QTest::addColumn<QString>("mechanism");
    QTest::newRow("LOGIN") << "LOGIN";
    QTest::newRow("PLAIN") << "PLAIN";
}

void TestSendMail::verboseTraceHidesTheAuthExchange()
{
    QFETCH(QString, mechanism);
    SmtpServer server;
    SmtpServer::Options options;
    options.onlyAuthMechanism = mechanism;
    QVERIFY(server.start(options));
    SendMail mail;
    fillBasics(mail, server);
    mail.setLogin(SmtpServer::user(), SmtpServer::password());
    mail.setVerbose(true);
    QByteArray trace;
    {
        // The capture covers the send alone. The result is kept and checked after text() has put
        // stderr back, so a failure message is not swallowed by the file.
        StderrCapture capture;
        const bool sent = mail.send();
        trace = capture.text();
        QVERIFY2(sent, qPrintable(mail.getLastErrorMessage()));
    }
    QCOMPARE(server.messages().size(), 1);
    QCOMPARE(server.messages().first().authUser, SmtpServer::user().toUtf8());

    // The trace is there ...
    QVERIFY2(trace.contains("> MAIL FROM:<station@orvix.test>"), trace.constData());
    QVERIFY(trace.contains("> RCPT TO:<listener@orvix.test>"));
    QVERIFY(trace.contains("< 250 OK recorded"));
    // This line takes the place of the exchange, so a reader of the trace can tell that a login
    // took place.
    QVERIFY(trace.contains("* (authentication exchange not shown)"));
    // ... without the login in any form.
    const QByteArray user = SmtpServer::user().toUtf8();
    const QByteArray password = SmtpServer::password().toUtf8();
    // LOGIN sends user and password as separate base64 values. PLAIN sends both in one, with zero
    // bytes between them and an optional identity in front, so both forms of that string are
    // searched for as well.
    for (const QByteArray &secret : { password, password.toBase64(), user.toBase64(),
             QByteArray('\0' + user + '\0' + password).toBase64(),
             QByteArray(user + '\0' + user + '\0' + password).toBase64() }) {
        QVERIFY2(!trace.contains(secret), secret.constData());
    }
    // The AUTH command and the server's 334 prompts are left out too, and so is the body.
    QVERIFY(!trace.contains("> AUTH"));
    QVERIFY(!trace.contains("< 334"));
    QVERIFY(!trace.contains("Station connected."));
}

void TestSendMail::twoSendersInFlightBothDeliverOnTheGuiThread()
{
    SmtpServer server;
    QVERIFY(server.start());
    SendMail first;
    SendMail second;
    fillBasics(first, server);
    fillBasics(second, server);
    first.setSubject(QStringLiteral("first"));
    second.setSubject(QStringLiteral("second"));
    QList<bool> results;
    QStringList errors;
    for (SendMail *mail : { &first, &second }) {
        // A failing QCOMPARE in the lambda leaves only the lambda, before the result is stored, so
        // the wait below would then time out as well. The references to results and errors hold
        // because the wait keeps this function alive.
        connect(mail, &SendMail::mailSent, this, [&](bool success, const QString &error) {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            results << success;
            errors << error;
        });
    }
    first.sendAsync();
    second.sendAsync();
    // Runs the event loop while it waits; without it the reports could not reach this thread.
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 15000);
    QCOMPARE(results, QList<bool>({ true, true }));
    QCOMPARE(errors, QStringList({ QString(), QString() }));
    QStringList subjects;
    for (const auto &m : server.messages())
        subjects << QString::fromUtf8(m.header("Subject"));
    // The two sends run side by side and may arrive in either order, so the subjects are sorted
    // before they are compared.
    subjects.sort();
    QCOMPARE(subjects, QStringList({ "first", "second" }));
}

// Each request must keep the settings it had when sendAsync() was called: the subject changes
// right after the first call, yet the first mail has to arrive as "one". The requests of one
// sender also run one after another, so both the signals and the messages can be checked by index.
void TestSendMail::oneSenderDeliversItsRequestsInOrder()
{
    SmtpServer server;
    QVERIFY(server.start());
    SendMail mail;
    fillBasics(mail, server);
    QSignalSpy sent(&mail, &SendMail::mailSent);
    mail.setSubject(QStringLiteral("one"));
    mail.sendAsync();
    mail.setSubject(QStringLiteral("two"));
    mail.sendAsync();
    // The third fails on the worker and says why.
    mail.setLogin(SmtpServer::user(), QStringLiteral("wrong"));
    mail.sendAsync();
    QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 3, 15000);
    QCOMPARE(sent.at(0).at(0).toBool(), true);
    QCOMPARE(sent.at(1).at(0).toBool(), true);
    QCOMPARE(sent.at(2).at(0).toBool(), false);
    QCOMPARE(
        sent.at(2).at(1).toString(), QStringLiteral("SendMail::send: Curl error: Login denied"));
    // The GUI thread's sender itself recorded nothing.
    QCOMPARE(mail.getLastErrorCode(), 0);
    const auto messages = server.messages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(0).header("Subject"), QByteArray("one"));
    QCOMPARE(messages.at(1).header("Subject"), QByteArray("two"));
}

// Destroys a sender in mid-transfer. The destructor may wait for the transfer, but no longer than
// the time-out allows, and no report may arrive afterwards.
void TestSendMail::destroyingASenderWaitsNoLongerThanTheTimeOut()
{
    SilentTcpPeer silent;
    QVERIFY(silent.start(SilentTcpPeer::AcceptAndHold));
    // Declared outside the block because the lambda holds a reference to it and the sender is
    // destroyed first.
    int reports = 0;
    QElapsedTimer clock;
    {
        auto mail = std::make_unique<SendMail>();
        fillBasics(*mail, m_plain);
        mail->setServer(silent.host(), silent.port());
        mail->setTimeout(800);
        connect(mail.get(), &SendMail::mailSent, this, [&] { ++reports; });
        mail->sendAsync();
        // Gives the worker time to connect, so that the destructor meets a running transfer and
        // not one still waiting to start.
        QTest::qWait(50);
        // Started last in the block, so the measured time is that of the destructor: at most about
        // 800 ms, with a margin up to 3000.
        clock.start();
    }
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
    // Lets the event loop deliver a report that might still be queued before the count is checked.
    QTest::qWait(50);
    QCOMPARE(reports, 0);
}

ORVIX_TEST_MAIN(TestSendMail)
#include "tst_SendMail.moc"
