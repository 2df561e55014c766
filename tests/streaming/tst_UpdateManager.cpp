/*
 * Runs the whole update check, from the HTTPS request to the window the user sees, against version
 * documents written into a loopback server's folder. A test writes a document, builds a manager
 * that trusts the test CA, starts a check and waits for its result. Results show up in four
 * places: a modal window, a log line, the manager's last error and the address handed to the URL
 * opener. Because a modal window waits for an answer, the watcher must exist before the check
 * starts. The expected texts and comparisons take 1.5.0 as the running version.
 */
#include "MessageCapture.h"
#include "RecordingHttpServer.h"
#include "TestCertificates.h"
#include "TestGuard.h"

#include "foundation/Util.h"
#include "streaming/UpdateManager.h"
#include "streaming/WebManager.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

// The update check against an HTTPS server (test CA) on loopback that serves
// variants of the version document; the dialog and the message box are
// answered by a watcher that waits for the modal window.
class TestUpdateManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void versionsCompareByNumericSegments_data();
    void versionsCompareByNumericSegments();
    void newerReleasesAreListedNewestFirst();
    void downloadOpensTheDownloadPageOnceAndCloseNothing_data();
    void downloadOpensTheDownloadPageOnceAndCloseNothing();
    void nothingNewerSpeaksOnlyWhenAsked_data();
    void nothingNewerSpeaksOnlyWhenAsked();
    void badDocumentsAreRecordedWithoutAWord_data();
    void badDocumentsAreRecordedWithoutAWord();
    void networkFailureIsRecordedWithoutAWord();
    void automaticCheckAnsweredAfterTheUserAskedStaysSilent();
    void requestGoesToTheSiteWithItsUserAgent();

private:
    void serve(const QByteArray &document);
    std::unique_ptr<UpdateManager> makeManager();

    // Supplies both ends: the server's certificate and key, and the CA file with which the manager
    // verifies them.
    TestCertificates m_certs;
    RecordingHttpServer m_https;
};

namespace {

// Waits for the next modal window and hands it to the action once. Records
// every modal window it saw, so a test can also tell that none appeared.
class ModalWatcher : public QObject
{
public:
    // Looks for a modal window every 20 ms. Timers keep firing in the nested event loop of a
    // blocking dialog, so the action can press a button while the code that opened the dialog is
    // still waiting. An empty action only counts windows and leaves them open.
    explicit ModalWatcher(std::function<void(QWidget *)> action)
        : m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last)
                return;
            // Noted before the action runs, since the action may close the window or let the timer
            // fire again; the same window must not be counted twice.
            m_last = modal;
            ++m_seen;
            m_titles << modal->windowTitle();
            if (m_action)
                m_action(modal);
        });
        m_timer.start(20);
    }
    int seen() const { return m_seen; }
    QStringList titles() const { return m_titles; }

private:
    std::function<void(QWidget *)> m_action;
    QTimer m_timer;
    // Turns null when the window is deleted, so a later window that happens to get the same memory
    // address still counts as new.
    QPointer<QWidget> m_last;
    int m_seen = 0;
    QStringList m_titles;
};

// Puts the text in as raw JSON without checking or quoting it, so a caller can also pass something
// other than an array to get a wrongly shaped document.
QByteArray document(const QByteArray &versions)
{
    return "{\"versions\": " + versions + "}";
}

} // namespace

void TestUpdateManager::initTestCase()
{
    QVERIFY2(m_certs.make(), qPrintable(m_certs.errorText()));
    // The certificate and key are handed over before the server starts, as it has to speak TLS
    // from its first connection.
    m_https.setTls(
        m_certs.certPath(TestCertificates::CaSigned), m_certs.keyPath(TestCertificates::CaSigned));
    QVERIFY(m_https.start());
    // The build's site address is a real one; tests give the loopback server's.
    QVERIFY(Util::websiteBaseUrl().startsWith(QLatin1String("https://")));
    // A manager built without an address takes the built-in site. It is only asked for its address
    // here and sends nothing.
    QVERIFY(UpdateManager().siteUrl() == Util::websiteBaseUrl());
}

// Qt Test calls this before each test function and before each data row, so request counts start
// at zero every time.
void TestUpdateManager::init()
{
    m_https.clearRequests();
}

// Replaces the document that the next request will get. QVERIFY returns from this helper only:
// after a failed write the test is marked as failed, but the caller carries on.
void TestUpdateManager::serve(const QByteArray &content)
{
    QVERIFY(m_https.writeFile(QStringLiteral("currentVersion.json"), content));
}

std::unique_ptr<UpdateManager> TestUpdateManager::makeManager()
{
    QString site = m_https.url();
    // The manager's site address carries no slash at its end, because paths such as "/download/"
    // are joined to it with their own.
    site.chop(1);
    auto manager = std::make_unique<UpdateManager>(site);
    // The server's certificate is signed by the test CA, which the system does not know; without
    // this line each request would end as a network error.
    manager->webManager()->setCaFileAndDirectory(m_certs.certPath(TestCertificates::Ca), QString());
    // By default an attempt to open a page aborts the test program, so no test can start a browser
    // unnoticed. A test that expects the page to be opened sets its own opener over this one.
    manager->setUrlOpener([](const QUrl &url) {
        qFatal("browser opened unexpectedly: %s", qPrintable(url.toString()));
        return false;
    });
    return manager;
}

void TestUpdateManager::versionsCompareByNumericSegments_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("than");
    QTest::addColumn<bool>("newer");
    // Segments compare as numbers: 10 is greater than 9, whereas a text comparison would put
    // "1.10.0" before "1.9.0".
    QTest::newRow("1.10.0 after 1.9.0") << "1.10.0"
                                        << "1.9.0" << true;
    QTest::newRow("1.6.0-beta counts as 1.6.0") << "1.6.0-beta"
                                                << "1.5.0" << true;
    QTest::newRow("1.6.0-beta is not after 1.6.0") << "1.6.0-beta"
                                                   << "1.6.0" << false;
    QTest::newRow("the same version") << "1.5.0"
                                      << "1.5.0" << false;
    QTest::newRow("1.5 equals 1.5.0") << "1.5"
                                      << "1.5.0" << false;
    QTest::newRow("1.5.0.1 after 1.5.0") << "1.5.0.1"
                                         << "1.5.0" << true;
    QTest::newRow("no number") << "latest"
                               << "1.5.0" << false;
    QTest::newRow("a negative version") << "-2.0"
                                        << "1.5.0" << false;
    // The first segment has 20 digits and does not fit in 64 bits. It must make the version not
    // newer, and not wrap round to some number.
    QTest::newRow("an absurd segment") << "99999999999999999999.0"
                                       << "1.5.0" << false;
    QTest::newRow("empty") << ""
                           << "1.5.0" << false;
}

void TestUpdateManager::versionsCompareByNumericSegments()
{
    QFETCH(QString, version);
    QFETCH(QString, than);
    QFETCH(bool, newer);
    QCOMPARE(UpdateManager::isNewer(version, than), newer);
}

void TestUpdateManager::newerReleasesAreListedNewestFirst()
{
    // Mixes good and broken entries. 1.4.0 and 1.5.0 are not newer than the running version; the
    // bare string, the entry without a version and the one whose version is the number 2 are
    // passed over. That leaves 1.5.1, 1.6.0 and 1.5.2, which have to be sorted, as the document
    // does not list them in order.
    serve(document(R"([
        {"version": "1.4.0", "changes": ["old"]},
        {"version": "1.5.0", "changes": ["this one"]},
        {"version": "1.5.1", "changes": ["Fixed a crash", 7, "Faster start"]},
        "not a release",
        {"changes": ["no version"]},
        {"version": "1.6.0", "changes": ["[Note]", "New mixer"]},
        {"version": "1.5.2", "changes": "not a list"},
        {"version": 2}
    ])"));
    auto manager = makeManager();
    QString message;
    QString changes;
    ModalWatcher watcher([&](QWidget *modal) {
        // The texts are copied before the click, because the dialog and its labels may be gone
        // once it is closed.
        message = modal->findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
        changes = modal->findChild<QPlainTextEdit *>(QStringLiteral("changesText"))->toPlainText();
        modal->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    });
    manager->checkForUpdates(false);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seen(), 1, 10000);
    // The watcher raises its count before it runs the action, so the count alone does not prove
    // that the texts have been filled in.
    QTRY_VERIFY(!changes.isEmpty());
    QCOMPARE(watcher.titles(), QStringList { QStringLiteral("Update Available") });
    QCOMPARE(message,
        QStringLiteral("A new version of ORVIX is available!\n\nYour version: 1.5.0\n"
                       "New version: 1.6.0\n"));
    // "[Note]" becomes a heading of its own without a bullet, the number 7 is left out, and 1.5.2,
    // whose changes are not a list, keeps its heading with no lines below it.
    QCOMPARE(changes,
        QStringLiteral("Version 1.6.0:\n"
                       "\nVersion Note:\n"
                       "\u2022 New mixer\n"
                       "\nVersion 1.5.2:\n"
                       "\nVersion 1.5.1:\n"
                       "\u2022 Fixed a crash\n"
                       "\u2022 Faster start\n"));
    // Broken entries inside a well-formed document are skipped without being recorded as an error.
    QCOMPARE(manager->getLastErrorCode(), 0);
}

void TestUpdateManager::downloadOpensTheDownloadPageOnceAndCloseNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("explicitRequest");
    QTest::newRow("Download, silent check") << "downloadButton" << false;
    QTest::newRow("Download, explicit check") << "downloadButton" << true;
    QTest::newRow("Close") << "closeButton" << true;
}

void TestUpdateManager::downloadOpensTheDownloadPageOnceAndCloseNothing()
{
    QFETCH(QString, button);
    QFETCH(bool, explicitRequest);
    // 1.10.0 stands last and has no changes, yet it must be the one offered. A comparison by text
    // or by position would name 1.9.0.
    serve(document(R"([{"version": "1.9.0", "changes": ["a"]}, {"version": "1.10.0"}])"));
    auto manager = makeManager();
    QList<QUrl> opened;
    manager->setUrlOpener([&](const QUrl &url) {
        opened << url;
        return true;
    });
    QString message;
    ModalWatcher watcher([&](QWidget *modal) {
        message = modal->findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
        modal->findChild<QPushButton *>(button)->click();
    });
    manager->checkForUpdates(explicitRequest);
    QTRY_COMPARE_WITH_TIMEOUT(watcher.seen(), 1, 10000);
    // Waits until the dialog is gone, so that the click has taken effect before the opened
    // addresses are compared.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(message.contains(QStringLiteral("New version: 1.10.0\n")));
    // The whole list is compared, so a page opened twice fails as much as a wrong address.
    if (button == QLatin1String("downloadButton"))
        QCOMPARE(opened, QList<QUrl> { QUrl(manager->siteUrl() + "/download/") });
    else
        QVERIFY(opened.isEmpty());
}

void TestUpdateManager::nothingNewerSpeaksOnlyWhenAsked_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("explicitRequest");
    // One release equals the running version and one is older, so neither may be offered.
    const QByteArray old = document(R"([{"version": "1.5.0"}, {"version": "1.4.9"}])");
    QTest::newRow("same or older, silent") << old << false;
    QTest::newRow("same or older, explicit") << old << true;
    QTest::newRow("no releases, explicit") << document("[]") << true;
}

void TestUpdateManager::nothingNewerSpeaksOnlyWhenAsked()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, explicitRequest);
    serve(content);
    auto manager = makeManager();
    QString text;
    ModalWatcher watcher([&](QWidget *modal) {
        // Only a message box is answered. Any other modal window would be counted but leave the
        // text empty, and the comparison below would fail.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    MessageCapture log;
    manager->checkForUpdates(explicitRequest);
    // The two kinds of check report the same result in different places: an explicit one in a
    // message box and not in the log, a silent one in the log and not in a window.
    if (explicitRequest) {
        QTRY_COMPARE_WITH_TIMEOUT(watcher.seen(), 1, 10000);
        QCOMPARE(watcher.titles(), QStringList { QStringLiteral("No Update Available") });
        QTRY_COMPARE(text, QStringLiteral("You are using the latest version of ORVIX."));
        QCOMPARE(log.count(QtDebugMsg, QStringLiteral("No update available")), 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(
            log.count(QtDebugMsg, QStringLiteral("No update available")), 1, 10000);
        // Three rounds of the watcher's 20 ms timer, enough for it to notice a window that should
        // not be there.
        QTest::qWait(60);
        QCOMPARE(watcher.seen(), 0);
    }
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("Latest version: ")), 1);
    QCOMPARE(manager->getLastErrorCode(), 0);
}

void TestUpdateManager::automaticCheckAnsweredAfterTheUserAskedStaysSilent()
{
    serve(R"({"versions":[{"version":"1.5.0","changes":[]}]})");
    auto manager = makeManager();
    ModalWatcher watcher([](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
    });
    MessageCapture log;
    // The start-up's check is still out when the user asks: one answer each.
    manager->checkForUpdates(false);
    // Started before control returns to the event loop, so the first check has not been answered
    // yet. Each answer must keep the flag of its own call: if the second call changed the flag for
    // both, two message boxes would appear and the log line would be missing.
    manager->checkForUpdates(true);
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QtDebugMsg, QStringLiteral("Latest version: ")), 2, 10000);
    QTRY_COMPARE(watcher.seen(), 1);
    QTest::qWait(60);
    QCOMPARE(watcher.titles(), QStringList { QStringLiteral("No Update Available") });
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("No update available")), 1);
}

// Code 1 stands for text that is not JSON, code 2 for valid JSON of the wrong shape. The row with
// an object under "versions" names 9.0.0, which must not be offered although it is newer.
void TestUpdateManager::badDocumentsAreRecordedWithoutAWord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("not JSON") << QByteArray("<html>") << 1
                              << QStringLiteral("Failed to parse JSON: ");
    QTest::newRow("an array") << QByteArray("[1]") << 2 << QStringLiteral("JSON is not an object");
    QTest::newRow("versions as an object") << document(
        R"({"version": "9.0.0"})") << 2 << QStringLiteral("JSON does not contain 'versions' array");
    QTest::newRow("no versions") << QByteArray("{}") << 2
                                 << QStringLiteral("JSON does not contain 'versions' array");
}

void TestUpdateManager::badDocumentsAreRecordedWithoutAWord()
{
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, message);
    serve(content);
    auto manager = makeManager();
    ModalWatcher watcher(nullptr);
    // Even an explicit check opens no window on a bad document; the error can only be read from
    // the manager.
    manager->checkForUpdates(true);
    QTRY_COMPARE_WITH_TIMEOUT(manager->getLastErrorCode(), code, 10000);
    // Only the beginning is compared, as the parser's own description follows the text for code 1.
    QVERIFY2(manager->getLastErrorMessage().startsWith(message),
        qPrintable(manager->getLastErrorMessage()));
    QTest::qWait(60);
    QCOMPARE(watcher.seen(), 0);
}

void TestUpdateManager::networkFailureIsRecordedWithoutAWord()
{
    // Earlier tests may have left a document behind. remove() also returns false when there is
    // nothing to remove, so a file that is absent counts as success too, and the test can run on
    // its own.
    QVERIFY(QFile::remove(m_https.rootDir() + QStringLiteral("/currentVersion.json"))
        || !QFile::exists(m_https.rootDir() + QStringLiteral("/currentVersion.json")));
    auto manager = makeManager();
    ModalWatcher watcher(nullptr);
    manager->checkForUpdates(true);
    QTRY_COMPARE_WITH_TIMEOUT(manager->getLastErrorCode(), 3, 10000);
    QVERIFY(manager->getLastErrorMessage().startsWith(
        QStringLiteral("Network error occurred while checking for updates\n")));

    // A server whose certificate the client does not trust is a failure as well.
    UpdateManager untrusted(manager->siteUrl());
    // A newer release is on offer, so accepting the certificate by mistake would bring up the
    // update dialog and the watcher would count it.
    serve(document(R"([{"version": "2.0.0"}])"));
    untrusted.checkForUpdates(true);
    QTRY_COMPARE_WITH_TIMEOUT(untrusted.getLastErrorCode(), 3, 10000);
    QTest::qWait(60);
    QCOMPARE(watcher.seen(), 0);
}

void TestUpdateManager::requestGoesToTheSiteWithItsUserAgent()
{
    serve(document("[]"));
    auto manager = makeManager();
    MessageCapture log;
    manager->checkForUpdates(false);
    QTRY_COMPARE_WITH_TIMEOUT(m_https.requests().size(), 1, 10000);
    const auto request = m_https.requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.target, QByteArray("/currentVersion.json"));
    QCOMPARE(request.header("User-Agent"), QByteArray("ORVIX 1.5.0"));
    // The server records the request before the client has handled the reply, so the client's log
    // lines need a wait of their own.
    QTRY_COMPARE(log.count(QtDebugMsg, QStringLiteral("No update available")), 1);
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("Checking for updates...")), 1);
    // The full address is compared, which also shows that site and file name are joined by exactly
    // one slash.
    QCOMPARE(
        log.count(QtDebugMsg,
            QStringLiteral("Received data from %1/currentVersion.json").arg(manager->siteUrl())),
        1);
}

ORVIX_TEST_MAIN(TestUpdateManager)
#include "tst_UpdateManager.moc"
