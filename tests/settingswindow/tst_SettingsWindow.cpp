/*
 * Drives a SettingsWindow through its child widgets, looked up by object name, and checks what
 * follows: the records in the SettingsManager singleton, the signals caught by QSignalSpy, the
 * message boxes, and the requests that reach local SMTP and HTTP servers. The window is given no
 * store, so it and the tests share one through the singleton, and init() puts it back before a
 * test runs. The usual order is to fill the store, build the window, load it with
 * setSettingsWidgets(), and then attach spies and edit. An answerer for modal boxes must exist
 * before the action that opens one, since nothing else would close the box. Results of mails and
 * web requests arrive later through the event loop, so those tests wait with the QTRY macros.
 */
#include "MessageCapture.h"
#include "ModalAnswerer.h"
#include "RecordingHttpServer.h"
#include "SmtpServer.h"
#include "TestCertificates.h"
#include "TestGuard.h"

#include "broadcast/SendMail.h"
#include "streaming/UpdateManager.h"
#include "settings/PasswordDialog.h"
#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "streaming/WebManager.h"
#include "webremote/QrCodeWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QApplication>
#include <QButtonGroup>
#include <QScopeGuard>
#include <QSettings>
#include <QProcess>
#include <QTimer>
#include <QDialog>

namespace {

// Answers each "Password Required" prompt that opens while it lives with the
// next text (an empty text cancels); counts the prompts.
class PasswordPromptAnswerer : public QObject
{
public:
    // Polling is what lets an answer reach a modal dialog: the test's own call is still blocked
    // inside the dialog, but the dialog's nested event loop keeps running this timer every 5 ms.
    // The object must therefore be created before the action that prompts.
    explicit PasswordPromptAnswerer(QStringList answers)
        : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(5);
    }
    // Raised once for each handled poll, not once for each dialog. With the answers {"wrong"} one
    // dialog can count twice: first for the wrong text, then for the cancel that follows when the
    // list has run out.
    int prompts = 0;

private:
    // Handles at most one answer per tick. A dialog that stays open after a wrong answer is picked
    // up again on a later tick, because m_last is set just when a dialog has been finished.
    void poll()
    {
        // Gives null when no modal widget is open or when the modal widget is no QDialog.
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The title check leaves other message boxes to ModalAnswerer. The m_last check keeps a
        // dialog that was already dealt with, but is still the active modal widget, from being
        // answered and counted again.
        if (!dialog || dialog->windowTitle() != QLatin1String("Password Required")
            || dialog == m_last)
            return;
        ++prompts;
        // A used-up list yields an empty string and so a cancel. A prompt the test did not expect
        // is thus closed and counted instead of blocking the run.
        const QString answer = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        if (answer.isEmpty()) {
            // Remembered before reject(), so that a poll running during the closing already sees
            // this dialog as done.
            m_last = dialog;
            dialog->reject();
            return;
        }
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"));
        edit->setText(answer);
        // setText() does not count as pressing Return, so the signal is emitted by hand. An
        // accepted password closes the dialog within this call, which is why its visibility can be
        // tested right after.
        emit edit->returnPressed();
        // A wrong answer keeps the same dialog open for the next one.
        if (!dialog->isVisible())
            m_last = dialog;
    }
    // Used up from the front, one entry per handled poll.
    QStringList m_answers;
    QTimer m_timer;
    // Compared by address and never dereferenced, so it may outlive the dialog it points to.
    QDialog *m_last = nullptr;
};

} // namespace

// The settings dialog offscreen: its pages, the records its fields edit, the
// signals the main window listens to, the test mail against an SMTP peer and
// "Check now" against an HTTP peer.
class TestSettingsWindow : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once ahead of the tests; a failed check in it keeps them from running at
    // all.
    void initTestCase();
    // QtTest runs this ahead of each test function and again ahead of each data row, so rows do
    // not inherit the records reset there.
    void init();
    void pagesAreListedInOrderAndTheAudioPageComesFirst();
    void loadingFillsTheFieldsWithoutEmittingAnything();
    void editsWriteTheRecordAndTellTheMainWindow();
    void portsOutsideTheRangeAreRefusedAndShownAgain_data();
    void portsOutsideTheRangeAreRefusedAndShownAgain();
    void testMailGoesOutWithTheFieldsAndTestValues();
    void failedTestMailShowsTheErrorAndGivesTheButtonBack();
    void testMailOverStartTlsFollowsTheSecurityPage_data();
    void testMailOverStartTlsFollowsTheSecurityPage();
    void checkNowAsksTheSiteExplicitly();
    void checkNowWithoutAnUpdateCheckerOnlyLogs();
    void ownClientTakesTheMainClientsTlsSettings();
    void leavingTheRemotePageCancelsAPendingQrLogin();
    void lockingTheRecordPageOffersSplitNow();
    void miscPageShowsUnknownValuesAsTheFallbackItem();
    void recordEncoderChoiceForcesTheExtension_data();
    void recordEncoderChoiceForcesTheExtension();
    void remotePageFollowsTheViewAndSendsTheUsersRequests();
    void remoteAccessScopeIsStoredAsTheUntranslatedWord();
    void securityAllowancesAndCertificatePathsAreAnnounced();
    void protectBoxesFollowThePasswordFile();
    void loweringAProtectFlagAsksForThePassword();
    void testUrlWithoutAMethodFailsWithItsCode();
    void linkServerNeedsAPassword();
    void mailEventsNeedServerAndAddresses();
    void urlFieldsAreNormalisedOrRefused();
    void testUrlGoesOutOnceWithTheChosenMethod();
    void testUrlUsesEachMethodWithTheTestValues_data();
    void testUrlUsesEachMethodWithTheTestValues();
    void closingIsRefusedWhileSomethingEnabledLacksItsTarget_data();
    void closingIsRefusedWhileSomethingEnabledLacksItsTarget();
    void miscPageControlsWriteTheirFieldAndSignal_data();
    void miscPageControlsWriteTheirFieldAndSignal();
    void scrollingPagesFillTheirWholeArea();

private:
    // Searches the whole widget tree, so the page a control sits on need not be current. The
    // result is null when the name is unknown or the object is not a T; a renamed control or a
    // changed type therefore breaks the tests here. T may be a base class such as QWidget when
    // just the enabled or hidden state matters.
    template <typename T> T *child(SettingsWindow &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }
    // Stands for a user who types and then leaves the field. QLineEdit::setText() does not emit
    // editingFinished, the signal on which these fields are checked and stored, so it is emitted
    // here. Tests that want text in a field without confirming it call setText() alone.
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

    // Holds the settings file for the whole run and deletes it with the test object.
    QTemporaryDir m_dir;
    // One plain server for the run. Messages of earlier tests stay in its list, so a test has to
    // compare against the count it found. The STARTTLS test starts a server of its own per row.
    SmtpServer m_smtp;
    // Points to the singleton and is not owned here. Changes made through it are visible to a
    // window at once, but the fields show them just after a load or a refresh call.
    SettingsManager *m_store = SettingsManager::instance();
};

// The store is pointed at a file in the temporary directory before any window exists, so that
// closing a window writes there and not into a user's settings. The mail library is initialised
// once, ahead of the tests that send.
void TestSettingsWindow::initTestCase()
{
    QVERIFY(SendMail::globalInit());
    QVERIFY(m_dir.isValid());
    QCOMPARE(
        m_store->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))), SettingsManager::SettingsOk);
    QVERIFY2(m_smtp.start(), qPrintable(m_smtp.output()));
}

// The five records below are assigned after setDefaultSettings(), so they start from their own
// member defaults whatever that call put in them. Records not named here, such as recordSettings
// and songUpdateSettings, rely on setDefaultSettings() alone; tests that use them set the fields
// they depend on.
void TestSettingsWindow::init()
{
    m_store->setDefaultSettings();
    m_store->miscSettings = {};
    m_store->notificationSettings = {};
    m_store->networkControlSettings = {};
    m_store->orvixLinkSettings = {};
    m_store->securitySettings = {};
}

// Runs without setSettingsWidgets(): titles, page order and accessible names must already be in
// place when the constructor returns.
void TestSettingsWindow::pagesAreListedInOrderAndTheAudioPageComesFirst()
{
    QWidget parent;
    SettingsWindow window(&parent);
    QCOMPARE(window.objectName(), QStringLiteral("SettingsWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVIX Settings"));
    QVERIFY(!window.isModal());
    QCOMPARE(window.height(), 750);

    auto *list = child<QListWidget>(window, "settingsListWidget");
    auto *stack = child<QStackedWidget>(window, "settingsStackedWidget");
    QCOMPARE(list->accessibleName(), QStringLiteral("Settings pages"));
    QCOMPARE(stack->accessibleName(), QStringLiteral("Settings page"));
    // Runs parallel to the object names below: entry n of the list has to open page n of the
    // stack. A page inserted in one list has to be inserted at the same place in the other.
    const QStringList texts = { "Audio", "Stream", "Record", "Song update", "Song protocol",
        "Audio Player", "Network Control", "ORVIX Remote", "MIDI Control", "ORVIX Link",
        "Notifications", "Security", "Misc" };
    const QStringList pages = { "audioSettings", "streamSettings", "recordSettings",
        "songUpdateSettings", "songProtocolSettings", "librarySettings", "networkControlSettings",
        "webRemoteSettings", "midiSettings", "orvixLinkSettings", "notificationSettings",
        "securitySettings", "miscSettings" };
    // Both counts are compared before the loop, so an extra page is noticed and the loop does not
    // index past the end of a shorter list.
    QCOMPARE(list->count(), texts.size());
    QCOMPARE(stack->count(), pages.size());
    for (int row = 0; row < texts.size(); ++row) {
        QCOMPARE(list->item(row)->text(), texts.at(row));
        QCOMPARE(stack->widget(row)->objectName(), pages.at(row));
    }
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("audioSettings"));

    // Switching by code has to move the stack and the list selection together. AudioPlayerPage
    // stands for row 5, counted from 0, where the text is "Audio Player" and the page is
    // librarySettings.
    window.setCurrentPage(SettingsWindow::AudioPlayerPage);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("librarySettings"));
    QCOMPARE(list->currentRow(), 5);
    window.setCurrentPage(SettingsWindow::RecordPage);
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("recordSettings"));

    auto *send = child<QPushButton>(window, "sendTestMailButton");
    QCOMPARE(send->text(), QStringLiteral(" Send Test Mail"));
    QCOMPARE(send->accessibleName(), QStringLiteral("Send test mail"));
    QCOMPARE(child<QLineEdit>(window, "smtpPasswordLineEdit")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QPushButton>(window, "checkForUpdatesNowButton")->text(),
        QStringLiteral("Check now"));
}

// Loading sets widgets whose change signals normally write the store and notify the main window.
// This checks that setting them from the record is not mistaken for an edit: the link signal must
// stay at 0 through two loads and a port refresh.
void TestSettingsWindow::loadingFillsTheFieldsWithoutEmittingAnything()
{
    m_store->notificationSettings.mailServer = QStringLiteral("mail.example");
    m_store->notificationSettings.mailPort = 587;
    m_store->notificationSettings.useTLS = true;
    m_store->notificationSettings.mailRecipient = QStringLiteral("dj@example.org");
    m_store->notificationSettings.mailBody = QStringLiteral("Line 1\nLine 2");
    m_store->miscSettings.customWindowTitle = QStringLiteral("Studio B");
    m_store->networkControlSettings.port = 4200;
    m_store->orvixLinkSettings.listenPort = 9100;
    QWidget parent;
    SettingsWindow window(&parent);
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    QSignalSpy link(&window, &SettingsWindow::orvixLinkSettingsChangedSignal);
    // Loaded twice on purpose. The first call changes most fields from their initial state, the
    // second runs over fields that are already filled; neither may emit.
    window.setSettingsWidgets();
    window.setSettingsWidgets();

    QCOMPARE(
        child<QLineEdit>(window, "smtpServerLineEdit")->text(), QStringLiteral("mail.example"));
    QCOMPARE(child<QLineEdit>(window, "smtpPortLineEdit")->text(), QStringLiteral("587"));
    QVERIFY(child<QCheckBox>(window, "smtpUseTLSCheckBox")->isChecked());
    QCOMPARE(child<QLineEdit>(window, "smtpRecipientLineEdit")->text(),
        QStringLiteral("dj@example.org"));
    QCOMPARE(child<QPlainTextEdit>(window, "messagePlainTextEdit")->toPlainText(),
        QStringLiteral("Line 1\nLine 2"));
    QCOMPARE(
        child<QLineEdit>(window, "customWindowTitleLineEdit")->text(), QStringLiteral("Studio B"));
    QCOMPARE(child<QLineEdit>(window, "remotePortLineEdit")->text(), QStringLiteral("4200"));
    QCOMPARE(child<QSpinBox>(window, "orvixLinkPortSpinBox")->value(), 9100);
    QVERIFY(child<QCheckBox>(window, "confirmDisconnectAllCheckBox")
                ->text()
                .startsWith(QStringLiteral("Ask before disconnecting all stations with ")));
    QCOMPARE(link.count(), 0);

    // The main window moved the command server: the page shows where it is.
    m_store->networkControlSettings.port = 4201;
    // Reads the port from the store again, so the store has to be changed first. Without this call
    // the field would go on showing 4200.
    window.refreshRemoteAccessPortSlot();
    QCOMPARE(child<QLineEdit>(window, "remotePortLineEdit")->text(), QStringLiteral("4201"));
    m_store->orvixLinkSettings.listenPort = 9101;
    // Moves the spin box from 9100 to 9101. A changed value normally emits the link signal, so the
    // refresh has to keep this change to itself, or showing a port would look like a request to
    // change it.
    window.refreshOrvixLinkPortSlot();
    QCOMPARE(child<QSpinBox>(window, "orvixLinkPortSpinBox")->value(), 9101);
    QCOMPARE(link.count(), 0);
}

// The spies are attached after the load, so the counts below come from the edits alone. The counts
// are running totals and depend on the order of the edits.
void TestSettingsWindow::editsWriteTheRecordAndTellTheMainWindow()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy title(&window, &SettingsWindow::customWindowTitleSettingsChangedSignal);
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    QSignalSpy remote(&window, &SettingsWindow::remoteAccessSettingsChangedSignal);
    QSignalSpy link(&window, &SettingsWindow::orvixLinkSettingsChangedSignal);

    // Sends one key event per character. "On Air " has 7 characters with its trailing space, so 7
    // signals are expected: the title follows each keystroke and does not wait for the end of the
    // edit. The space must also be stored, not trimmed.
    QTest::keyClicks(
        child<QLineEdit>(window, "customWindowTitleLineEdit"), QStringLiteral("On Air "));
    QCOMPARE(title.count(), 7);
    QCOMPARE(m_store->miscSettings.customWindowTitle, QStringLiteral("On Air "));

    // Works because the box loads as checked; setting a box to the state it already has emits
    // nothing.
    child<QCheckBox>(window, "checkForUpdatesCheckBox")->setChecked(false);
    QVERIFY(!m_store->miscSettings.checkForUpdates);
    type(child<QLineEdit>(window, "smtpServerLineEdit"), QStringLiteral("smtp.example"));
    QCOMPARE(m_store->notificationSettings.mailServer, QStringLiteral("smtp.example"));
    // One from the update box and one from the mail server. The 7 title changes announce
    // themselves through their own signal and add nothing here.
    QCOMPARE(changed.count(), 2);

    // 65535 is the highest port accepted; the first refused value above it, 65536, is a row of the
    // port test below.
    type(child<QLineEdit>(window, "remotePortLineEdit"), QStringLiteral("65535"));
    QCOMPARE(m_store->networkControlSettings.port, 65535);
    QCOMPARE(remote.count(), 1);
    child<QSpinBox>(window, "orvixLinkPortSpinBox")->setValue(9200);
    QCOMPARE(m_store->orvixLinkSettings.listenPort, 9200);
    QCOMPARE(link.count(), 1);
    // The two port edits together raise this total by one, from 2 to 3, while each also sends its
    // own signal exactly once.
    QCOMPARE(changed.count(), 3);

    // A sender that is no address is refused and the field shows the stored one.
    ModalAnswerer answerer;
    // The refusal happens inside this call: the box opens, the answerer closes it, and the field
    // is filled again from the record, which is still empty after init().
    type(child<QLineEdit>(window, "smtpSenderLineEdit"), QStringLiteral("not an address"));
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Invalid email address") });
    QVERIFY(m_store->notificationSettings.mailSender.isEmpty());
    QVERIFY(child<QLineEdit>(window, "smtpSenderLineEdit")->text().isEmpty());
}

// Builds the full product of two fields and six texts, so 12 rows, and both port fields have to
// follow the same rule.
void TestSettingsWindow::portsOutsideTheRangeAreRefusedAndShownAgain_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // 0 and 65536 lie just outside the range. Two others would look valid if cut to 16 bits: -1
    // becomes 65535 and 99999999999 becomes 59391. They show that the whole number is checked
    // before it is narrowed. The empty text and "port" are no numbers at all.
    for (const char *field : { "remotePortLineEdit", "smtpPortLineEdit" }) {
        for (const char *text : { "0", "65536", "-1", "", "port", "99999999999" })
            QTest::addRow("%s %s", field, text) << field << text;
    }
}

// Both ports get known values and both are checked at the end, though just one field is edited. A
// refused text must not touch the port of the other page either.
void TestSettingsWindow::portsOutsideTheRangeAreRefusedAndShownAgain()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    m_store->networkControlSettings.port = 4128;
    m_store->notificationSettings.mailPort = 25;
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy remote(&window, &SettingsWindow::remoteAccessSettingsChangedSignal);
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    ModalAnswerer answerer;
    // Taken after the load, so it is the text of the stored port: "4128" or "25", depending on the
    // row.
    auto *edit = window.findChild<QLineEdit *>(field);
    const QString stored = edit->text();
    type(edit, text);
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Invalid Port") });
    QCOMPARE(answerer.texts, QStringList { QStringLiteral("Port must be between 1 and 65535.") });
    // If the refused text stayed in the field, the dialog would show a port that is not the one
    // stored.
    QCOMPARE(edit->text(), stored);
    QCOMPARE(m_store->networkControlSettings.port, 4128);
    QCOMPARE(m_store->notificationSettings.mailPort, 25);
    // Neither count can be negative, so a sum of 0 means that neither signal was sent.
    QCOMPARE(remote.count() + changed.count(), 0);
}

// Covers the whole way of a test mail: fields are read on the click, the send runs in the
// background, a box reports the result, and the button comes back. The message is then read on the
// server's side.
void TestSettingsWindow::testMailGoesOutWithTheFieldsAndTestValues()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    // Typed but never confirmed: the test takes the fields, not the record.
    child<QLineEdit>(window, "smtpServerLineEdit")->setText(m_smtp.host());
    // The server picks its own port, so the field is filled from it and not with a fixed number.
    child<QLineEdit>(window, "smtpPortLineEdit")->setText(QString::number(m_smtp.port()));
    child<QLineEdit>(window, "smtpUserLineEdit")->setText(SmtpServer::user());
    child<QLineEdit>(window, "smtpPasswordLineEdit")->setText(SmtpServer::password());
    child<QLineEdit>(window, "smtpSenderLineEdit")->setText(QStringLiteral("studio@example.org"));
    child<QLineEdit>(window, "smtpRecipientLineEdit")->setText(QStringLiteral("dj@example.org"));
    child<QLineEdit>(window, "subjectLineEdit")->setText(QStringLiteral("%EVENT% on %STATION%"));
    child<QPlainTextEdit>(window, "messagePlainTextEdit")
        ->setPlainText(QStringLiteral("%SONG% via %SERVER% at %DATE%"));
    // Cleared after the fields were loaded, so the fields keep their text. A send that took its
    // server from the record would now have none and fail.
    m_store->notificationSettings.mailServer.clear();

    // Remembered because the server is shared by the tests and may already hold messages.
    const qsizetype before = m_smtp.messages().size();
    // Created before the click although the box opens later, so no result can appear while nobody
    // answers.
    ModalAnswerer answerer({ QStringLiteral("OK") });
    auto *send = child<QPushButton>(window, "sendTestMailButton");
    send->click();
    // The click returns while the mail is still under way. The button has to be disabled by then,
    // so that a second click cannot start a second mail.
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral(" Sending..."));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 30000);
    // On a failure the text of the box is printed, which carries the mail error; the title alone
    // would not tell why.
    QVERIFY2(answerer.titles.first() == QStringLiteral("Email sent"),
        qPrintable(answerer.texts.first()));
    QCOMPARE(answerer.texts.first(), QStringLiteral("Success!\n\nEmail sent successfully."));
    // Waited for rather than checked at once, because the answerer has recorded the box before the
    // code behind the box has gone on to restore the button.
    QTRY_VERIFY(send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral(" Send Test Mail"));

    const QList<SmtpServer::Message> messages = m_smtp.messages();
    QCOMPARE(messages.size(), before + 1);
    const SmtpServer::Message &mail = messages.last();
    QCOMPARE(mail.recipients, QList<QByteArray> { "dj@example.org" });
    QCOMPARE(mail.authUser, QByteArray("orvix-mailer"));
    QCOMPARE(mail.ehloName, QByteArray(SendMail::kGreetingDomain));
    // The TLS box was left as init() and the load set it, so the mail travels in plain text.
    QVERIFY(!mail.tls);
    // The placeholders are replaced by test values: %EVENT% becomes "Send Test Mail" and %STATION%
    // becomes "Test Station".
    QCOMPARE(mail.header("Subject"), QByteArray("Send Test Mail on Test Station"));
    const QByteArray body = mail.body();
    // %SONG%, %SERVER% and %DATE% are filled the same way, the date being today's as yyyy-MM-dd.
    // Searching for the text, not comparing the whole body, leaves room for line endings the mail
    // format adds.
    QVERIFY2(body.contains("Test Artist - Test Title via Test Server at "
                 + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1()),
        body.constData());
    // The store was not touched by the test.
    QVERIFY(m_store->notificationSettings.mailServer.isEmpty());
}

// A row names the server's certificate, whether the test CA is set as trusted, the security box to
// tick (empty for none), and whether the mail must go out. Neighbouring rows differ in one
// condition, so a wrong result points at that condition.
void TestSettingsWindow::testMailOverStartTlsFollowsTheSecurityPage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withCa");
    QTest::addColumn<QString>("allowance");
    QTest::addColumn<bool>("sent");
    using C = TestCertificates;
    // This row and the next use the same certificate; just the CA setting differs and decides the
    // outcome.
    QTest::newRow("test CA set") << int(C::CaSigned) << true << "" << true;
    QTest::newRow("unknown CA") << int(C::CaSigned) << false << "" << false;
    QTest::newRow("self-signed refused") << int(C::SelfSigned) << false << "" << false;
    QTest::newRow("self-signed allowed")
        << int(C::SelfSigned) << false << "allowSelfSignedCertsCheckBox" << true;
    // The CA is set, so expiry is the one thing wrong with this certificate. Ticking the
    // self-signed box must not excuse it: an allowance covers its own kind of error and no other.
    QTest::newRow("expired is not self-signed")
        << int(C::ExpiredCaSigned) << true << "allowSelfSignedCertsCheckBox" << false;
    QTest::newRow("expired allowed")
        << int(C::ExpiredCaSigned) << true << "allowExpiredCertsCheckBox" << true;
}

// Shows that the test mail obeys the security record at the moment of sending, for the CA file as
// well as for the allowances, and that a refused certificate stops the mail before the server
// receives it.
void TestSettingsWindow::testMailOverStartTlsFollowsTheSecurityPage()
{
    QFETCH(int, kind);
    QFETCH(bool, withCa);
    QFETCH(QString, allowance);
    QFETCH(bool, sent);
    // Static, so the certificates are generated once and reused by the later rows. The result is
    // kept as well, so that a failed generation fails each row with its error text.
    static TestCertificates certs;
    static bool made = certs.make();
    QVERIFY2(made, qPrintable(certs.errorText()));
    const auto server = TestCertificates::Kind(kind);
    SmtpServer smtp;
    QVERIFY2(smtp.start({ certs.certPath(server), certs.keyPath(server), true, {} }),
        qPrintable(smtp.output()));

    m_store->securitySettings = {};
    // Stored before the window is built and loaded, so the load sees the CA path too.
    if (withCa)
        m_store->securitySettings.caCertFile = certs.certPath(TestCertificates::Ca);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    // click() toggles, so this relies on the box loading unticked from the freshly reset record.
    // The tick is stored at once and needs no closing of the dialog.
    if (!allowance.isEmpty())
        child<QCheckBox>(window, qPrintable(allowance))->click();
    child<QLineEdit>(window, "smtpServerLineEdit")->setText(smtp.host());
    child<QLineEdit>(window, "smtpPortLineEdit")->setText(QString::number(smtp.port()));
    child<QCheckBox>(window, "smtpUseTLSCheckBox")->setChecked(true);
    child<QLineEdit>(window, "smtpUserLineEdit")->setText(SmtpServer::user());
    child<QLineEdit>(window, "smtpPasswordLineEdit")->setText(SmtpServer::password());
    QCOMPARE(child<QLineEdit>(window, "smtpPasswordLineEdit")->echoMode(), QLineEdit::Password);
    child<QLineEdit>(window, "smtpSenderLineEdit")->setText(QStringLiteral("studio@example.org"));
    child<QLineEdit>(window, "smtpRecipientLineEdit")->setText(QStringLiteral("dj@example.org"));
    child<QLineEdit>(window, "subjectLineEdit")->setText(QStringLiteral("%EVENT%"));

    // Starts before the click, so that log lines from the whole send are captured, the connection
    // and the login included.
    MessageCapture capture;
    ModalAnswerer answerer({ QStringLiteral("OK") });
    child<QPushButton>(window, "sendTestMailButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 30000);
    // Reset here, after the send is over but before the checks, because a failing check or the
    // early return below would leave the function.
    m_store->securitySettings = {};
    // Neither the password nor its encoded form reaches the log.
    const QByteArray secret = SmtpServer::password().toUtf8();
    // The Base64 form is searched for as well, since SMTP's AUTH LOGIN sends the password in that
    // form and a protocol trace would show it so.
    for (const MessageCapture::Message &line : capture.messages()) {
        QVERIFY2(!line.text.contains(SmtpServer::password()), qPrintable(line.text));
        QVERIFY2(!line.text.contains(QString::fromLatin1(secret.toBase64())), qPrintable(line.text));
    }
    if (!sent) {
        QCOMPARE(answerer.titles.first(), QStringLiteral("Email sending failed"));
        // A text longer than the fixed opening means that a reason follows it. The reason itself
        // is not compared, as its wording comes from elsewhere.
        QVERIFY2(answerer.texts.first().size()
                > QStringLiteral("Failed!\n\nEmail sending failed:\n\n").size(),
            qPrintable(answerer.texts.first()));
        // The refusal must come before the message is handed over; an error shown after delivery
        // would be too late.
        QVERIFY(smtp.messages().isEmpty());
        return;
    }
    QVERIFY2(answerer.titles.first() == QStringLiteral("Email sent"), qPrintable(answerer.texts.first()));
    QCOMPARE(smtp.messages().size(), 1);
    const SmtpServer::Message mail = smtp.messages().first();
    QVERIFY(mail.tls);
    QCOMPARE(mail.authUser, QByteArray("orvix-mailer"));
    QCOMPARE(mail.header("Subject"), QByteArray("Send Test Mail"));
    QCOMPARE(mail.mailFrom, QByteArray("studio@example.org"));
}

void TestSettingsWindow::failedTestMailShowsTheErrorAndGivesTheButtonBack()
{
    // A port that was free a moment ago: nothing answers there.
    QTcpServer probe;
    // Without a port argument the system picks a free one. Closing the socket then leaves a port
    // that refuses connections, so the send fails quickly and does not wait for a timeout.
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    // Has to be read before close(), as a server that no longer listens reports port 0.
    const quint16 closedPort = probe.serverPort();
    probe.close();

    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    child<QLineEdit>(window, "smtpServerLineEdit")->setText(QStringLiteral("127.0.0.1"));
    child<QLineEdit>(window, "smtpPortLineEdit")->setText(QString::number(closedPort));
    // Sender and recipient are valid, so that the connection is what fails and not a check of the
    // addresses.
    child<QLineEdit>(window, "smtpSenderLineEdit")->setText(QStringLiteral("studio@example.org"));
    child<QLineEdit>(window, "smtpRecipientLineEdit")->setText(QStringLiteral("dj@example.org"));
    ModalAnswerer answerer({ QStringLiteral("OK") });
    auto *send = child<QPushButton>(window, "sendTestMailButton");
    send->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 30000);
    QCOMPARE(answerer.titles.first(), QStringLiteral("Email sending failed"));
    QVERIFY2(
        answerer.texts.first().startsWith(QStringLiteral("Failed!\n\nEmail sending failed:\n\n")),
        qPrintable(answerer.texts.first()));
    // The opening is fixed text; being longer than that proves that an error message was appended.
    QVERIFY(answerer.texts.first().size()
        > QStringLiteral("Failed!\n\nEmail sending failed:\n\n").size());
    // The failure path has to restore the button just as the success path does, or no further test
    // mail could be sent from this dialog.
    QTRY_VERIFY(send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral(" Send Test Mail"));
}

void TestSettingsWindow::checkNowAsksTheSiteExplicitly()
{
    RecordingHttpServer http;
    QVERIFY(http.start());
    // The site offers 1.5.0 and nothing else, and the check must find that this is not newer than
    // the running version. The answer "No Update Available" depends on that.
    QVERIFY(http.writeFile(QStringLiteral("currentVersion.json"),
        R"({"versions": [{"version": "1.5.0", "changes": ["this one"]}]})"));
    QString site = http.url();
    // Drops the slash at the end of the server's address. The update check joins the file name
    // with a slash of its own, and the target compared below has exactly one.
    site.chop(1);

    QWidget parent;
    SettingsWindow window(&parent);
    QVERIFY(window.updateManager());
    // The constructor has already supplied an update manager; this replaces it with one that asks
    // the local server. Ownership passes to the window.
    window.setUpdateManager(std::make_unique<UpdateManager>(site));
    // Only an explicit check says that nothing newer exists.
    ModalAnswerer answerer({ QStringLiteral("OK") });
    child<QPushButton>(window, "checkForUpdatesNowButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 10000);
    QCOMPARE(answerer.titles.first(), QStringLiteral("No Update Available"));
    // One click has to lead to one request.
    QCOMPARE(http.requests().size(), 1);
    QCOMPARE(http.requests().first().target, QByteArray("/currentVersion.json"));
}

// A window may be left without an update manager, and the button still exists then. The click has
// to end with one critical log line; no answerer is set up, so a message box is not expected here.
void TestSettingsWindow::checkNowWithoutAnUpdateCheckerOnlyLogs()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setUpdateManager(nullptr);
    MessageCapture capture;
    child<QPushButton>(window, "checkForUpdatesNowButton")->click();
    QCOMPARE(capture.count(QtCriticalMsg, QStringLiteral("UpdateManager is not initialized")), 1);
}

// The window has a web client of its own, separate from the main window's. It has to follow the
// same rules for TLS errors, or a test from the dialog could succeed where the real request fails,
// or the other way round.
void TestSettingsWindow::ownClientTakesTheMainClientsTlsSettings()
{
    QWidget parent;
    SettingsWindow window(&parent);
    QCOMPARE(window.webManager()->getTransferTimeout(), 10000);
    // A null source must be accepted, so a window without a main client can still be used.
    window.copySslSettings(nullptr);

    WebManager main;
    main.setIgnoreAllSSLErrors(true);
    main.setAllowedSslErrors({ QSslError::HostNameMismatch, QSslError::CertificateExpired });
    main.setUserAgent(QStringLiteral("1.5.0"));
    window.copySslSettings(&main);
    QVERIFY(window.webManager()->getIgnoreAllSSLErrors());
    QCOMPARE(window.webManager()->getAllowedSslErrors(), main.getAllowedSslErrors());
    QCOMPARE(window.webManager()->getUserAgent(), QStringLiteral("1.5.0"));
    // The window's timeout goes from 10000 to 2000 ms with the copy, although no timeout is set on
    // the source here.
    QCOMPARE(window.webManager()->getTransferTimeout(), 2000);
}

// A QR login that waits makes sense just while its page is in view. The test walks through three
// cases: changes between other pages, leaving with a login pending, and leaving with a login
// already answered.
void TestSettingsWindow::leavingTheRemotePageCancelsAPendingQrLogin()
{
    QWidget parent;
    SettingsWindow window(&parent);
    QSignalSpy cancel(&window, &SettingsWindow::webRemoteQrLoginCancelRequestedSignal);
    window.setCurrentPage(SettingsWindow::MiscPage);
    window.setCurrentPage(SettingsWindow::LinkPage);
    QCOMPARE(cancel.count(), 0);

    SettingsWindow::WebRemoteView view;
    view.connectionState = 2;
    // State 1 counts as pending: entering the page with it sends nothing, leaving the page sends
    // one cancel request.
    view.qrState = 1;
    window.setWebRemoteViewSlot(view);
    window.setCurrentPage(SettingsWindow::WebRemotePage);
    QCOMPARE(cancel.count(), 0);
    window.setCurrentPage(SettingsWindow::SecurityPage);
    QCOMPARE(cancel.count(), 1);

    // An answered login waits for nothing.
    view.qrState = 4;
    // The count stays at 1 below: with state 4, leaving the page sends no second request.
    window.setWebRemoteViewSlot(view);
    window.setCurrentPage(SettingsWindow::WebRemotePage);
    window.setCurrentPage(SettingsWindow::AudioPage);
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(window.webRemoteView().connectionState, 2);
}

// Locking works in two directions. The encoder choice is disabled while the record page is locked,
// whereas "split now" is enabled for just that time, since it acts on a recording in progress.
void TestSettingsWindow::lockingTheRecordPageOffersSplitNow()
{
    QWidget parent;
    SettingsWindow window(&parent);
    auto *split = child<QPushButton>(window, "fileSplitNowButton");
    QSignalSpy splitNow(&window, &SettingsWindow::recordingFileSplitNowSignal);
    QVERIFY(!split->isEnabled());
    window.lockRecordSettings();
    QVERIFY(split->isEnabled());
    QVERIFY(!child<QWidget>(window, "recordEncoderComboBox")->isEnabled());
    split->click();
    QCOMPARE(splitNow.count(), 1);
    window.unlockRecordSettings();
    QVERIFY(!split->isEnabled());
    QVERIFY(child<QWidget>(window, "recordEncoderComboBox")->isEnabled());

    // The audio devices have a lock of their own, which is taken and released apart from the
    // record page's.
    window.lockAudioDeviceSettings();
    QVERIFY(!child<QWidget>(window, "input1ComboBox")->isEnabled());
    window.unlockAudioDeviceSettings();
    QVERIFY(child<QWidget>(window, "input1ComboBox")->isEnabled());
}

// Values the page cannot show must neither break it nor be lost. The page falls back to an item it
// has, and the record keeps the odd value until the user picks something.
void TestSettingsWindow::miscPageShowsUnknownValuesAsTheFallbackItem()
{
    // Stored theme names are lower case, as the "light" at the end shows. "Dark" with a capital
    // therefore matches none and the box falls back to "System".
    m_store->miscSettings.themeName = QStringLiteral("Dark");
    m_store->miscSettings.confirmOnCloseMode = 7;
    m_store->miscSettings.languageCode = QStringLiteral("fr_FR");
    m_store->miscSettings.uiScalePercent = 1000;
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *theme = child<QComboBox>(window, "themeComboBox");
    QCOMPARE(theme->count(), 3);
    QCOMPARE(theme->currentText(), QStringLiteral("System"));
    auto *confirm = child<QComboBox>(window, "confirmOnCloseComboBox");
    QCOMPARE(confirm->currentText(), QStringLiteral("Only while streaming or recording"));
    auto *language = child<QComboBox>(window, "languageComboBox");
    QCOMPARE(language->count(), 9);
    QCOMPARE(language->currentText(), QStringLiteral("Fran\u00e7ais"));
    // The spin box limits 1000 to its maximum of 300.
    QCOMPARE(child<QSpinBox>(window, "uiScaleSpinBox")->value(), 300);
    // Nothing was written back by showing it.
    QCOMPARE(m_store->miscSettings.themeName, QStringLiteral("Dark"));
    QCOMPARE(m_store->miscSettings.confirmOnCloseMode, 7);
    // The box shows 300, so a write-back of the displayed value would have changed the 1000. This
    // is the value most easily lost, because the limiting happens within the widget.
    QCOMPARE(m_store->miscSettings.uiScalePercent, 1000);

    // Items are found by their text, so the test does not depend on their order. What is stored
    // differs from the label: "Never" becomes 0, and "Light" below becomes "light".
    confirm->setCurrentIndex(confirm->findText(QStringLiteral("Never")));
    QCOMPARE(m_store->miscSettings.confirmOnCloseMode, 0);
    theme->setCurrentIndex(theme->findText(QStringLiteral("Light")));
    QCOMPARE(m_store->miscSettings.themeName, QStringLiteral("light"));
}

// A row names a control, the value to give it and the signal it must send. The value has to differ
// from what the control shows after loading; otherwise the widget sees no change, nothing is
// emitted and the row fails.
void TestSettingsWindow::miscPageControlsWriteTheirFieldAndSignal_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("stay on top") << "stayOnTopCheckBox" << QVariant(true)
                                 << QByteArray(SIGNAL(stayOnTopSettingsChangedSignal()));
    QTest::newRow("tray") << "minimizeToTrayCheckBox" << QVariant(true)
                          << QByteArray(SIGNAL(settingsChanged()));
    QTest::newRow("geometry") << "rememberWindowGeometryCheckBox" << QVariant(true)
                              << QByteArray(SIGNAL(settingsChanged()));
    QTest::newRow("LUFS") << "showShortTermLUFSCheckBox" << QVariant(true)
                          << QByteArray(SIGNAL(vuMeterSettingsChangedSignal()));
    QTest::newRow("UI scale") << "uiScaleSpinBox" << QVariant(125)
                              << QByteArray(SIGNAL(uiScaleSettingsChangedSignal()));
    QTest::newRow("log level") << "logLevelComboBox" << QVariant(4)
                               << QByteArray(SIGNAL(logLevelSettingsChangedSignal()));
    QTest::newRow("fill style") << "meterFillStyleComboBox" << QVariant(0)
                                << QByteArray(SIGNAL(meterFillStyleSettingsChangedSignal()));
    // Row 1 of the language box stands for de_DE; the test translates the stored code back to that
    // row.
    QTest::newRow("language") << "languageComboBox" << QVariant(1)
                              << QByteArray(SIGNAL(languageSettingsChangedSignal()));
}

// One body serves controls of different kinds, so a new row needs an entry in the table below and
// a field in MiscSettings to compare with.
void TestSettingsWindow::miscPageControlsWriteTheirFieldAndSignal()
{
    QFETCH(QString, control);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy spy(&window, signal.constData());
    QObject *widget = window.findChild<QObject *>(control);
    // The widget's own type decides which setter is used and how the value is read. A name that
    // matches nothing falls through the chain, and the count of 0 then fails the row.
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        box->setChecked(value.toBool());
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(value.toInt());
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(value.toInt());
    // Exactly one: a control wired twice would make the main window do its work twice.
    QCOMPARE(spy.count(), 1);
    const SettingsManager::MiscSettings &misc = m_store->miscSettings;
    // Built after the change, so it holds the new values. The language has no number in the
    // record, so de_DE is mapped to 1 and anything else to -1, which can never equal the expected
    // row.
    const QMap<QString, QVariant> stored = {
        { "stayOnTopCheckBox", misc.stayOnTop },
        { "minimizeToTrayCheckBox", misc.minimizeToTray },
        { "rememberWindowGeometryCheckBox", misc.rememberWindowGeometry },
        { "showShortTermLUFSCheckBox", misc.showShortTermLUFS },
        { "uiScaleSpinBox", misc.uiScalePercent },
        { "logLevelComboBox", misc.logLevel },
        { "meterFillStyleComboBox", misc.meterFillStyle },
        { "languageComboBox", misc.languageCode == QLatin1String("de_DE") ? 1 : -1 },
    };
    QCOMPARE(stored.value(control), value);
}

// Each row gives the stored file name, the encoder row to pick and the M4A flag, followed by the
// name that must result and whether the M4A box is offered.
void TestSettingsWindow::recordEncoderChoiceForcesTheExtension_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("m4a");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("m4aVisible");
    QTest::newRow("opus") << "show_%Y.mp3" << 2 << false << "show_%Y.opus" << false;
    // Just the part after the last dot is replaced: "a.b.c" becomes "a.b.flac" and not "a.flac".
    QTest::newRow("last dot only") << "a.b.c" << 4 << false << "a.b.flac" << false;
    // Row 1 is the AAC preset, the one for which the M4A box appears. The same file name gives
    // rec.aac or rec.m4a, depending on the flag in this row and the next.
    QTest::newRow("aac raw") << "rec.mp3" << 1 << false << "rec.aac" << true;
    QTest::newRow("aac in m4a") << "rec.mp3" << 1 << true << "rec.m4a" << true;
    QTest::newRow("wav") << "rec.flac" << 5 << false << "rec.wav" << false;
    // A name without a dot has no extension to replace, so nothing is appended.
    QTest::newRow("no dot") << "recording" << 3 << false << "recording" << false;
}

void TestSettingsWindow::recordEncoderChoiceForcesTheExtension()
{
    QFETCH(QString, fileName);
    QFETCH(int, row);
    QFETCH(bool, m4a);
    QFETCH(QString, expected);
    QFETCH(bool, m4aVisible);
    m_store->recordSettings.fileName = fileName;
    m_store->recordSettings.recordAsM4A = m4a;
    // Matches no preset, so the page starts with nothing chosen. Any row picked later is then a
    // change and sends its signal, row 1 as well as row 5.
    m_store->recordSettings.encoderName = QStringLiteral("No such preset");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    window.show();
    // A missing preset is not replaced behind the user's back: every preset is
    // offered, none chosen, the page names the missing one and the stored name
    // and file name stay until the user picks.
    auto *encoders = child<QComboBox>(window, "recordEncoderComboBox");
    QCOMPARE(m_store->recordSettings.encoderName, QStringLiteral("No such preset"));
    QCOMPARE(m_store->recordSettings.fileName, fileName);
    QCOMPARE(encoders->currentIndex(), -1);
    // (Loading went on past this page; the refill reports it again.)
    window.updateRecordEncoderList();
    // The message may carry a prefix, so its end is compared. The code is just required to be
    // non-zero, so that it can change without breaking this test.
    QVERIFY(window.getLastErrorMessage().endsWith(
        QStringLiteral("Encoder No such preset not found in encoder list")));
    QVERIFY(window.getLastErrorCode() != 0);
    auto *warning = child<QLabel>(window, "recordEncoderWarningLabel");
    QVERIFY(!warning->isHidden());
    QVERIFY(warning->text().contains(QStringLiteral("No such preset")));
    // Row n of the box has to be entry n of the store's list, because the name check below looks
    // the preset up by the same number.
    QCOMPARE(encoders->count(), m_store->encoderSettingsList.size());
    // One choice sets off the whole chain: the warning goes away, the preset name is stored, the
    // extension is replaced in the record and in the field, and the M4A box is shown or hidden.
    encoders->setCurrentIndex(row);
    QVERIFY(warning->isHidden());
    QCOMPARE(m_store->recordSettings.encoderName, m_store->encoderSettingsList.at(row).name);
    QCOMPARE(m_store->recordSettings.fileName, expected);
    QCOMPARE(child<QLineEdit>(window, "recordFileNameLineEdit")->text(), expected);
    QCOMPARE(!child<QCheckBox>(window, "recordAsM4ACheckBox")->isHidden(), m4aVisible);
    if (m4aVisible) {
        // Flips the flag from the row's value, so both directions are covered: rec.aac becomes
        // rec.m4a in one row and rec.m4a becomes rec.aac in the other.
        child<QCheckBox>(window, "recordAsM4ACheckBox")->setChecked(!m4a);
        QCOMPARE(m_store->recordSettings.fileName,
            m4a ? QStringLiteral("rec.aac") : QStringLiteral("rec.m4a"));
        QCOMPARE(m_store->recordSettings.recordAsM4A, !m4a);
    }
}

// The page keeps no state of its own about the pairing: it draws the view it is handed and turns
// clicks into signals. The test plays the other side by handing in views and reading the signals.
void TestSettingsWindow::remotePageFollowsTheViewAndSendsTheUsersRequests()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy pair(&window, &SettingsWindow::webRemotePairRequestedSignal);
    QSignalSpy unpair(&window, &SettingsWindow::webRemoteUnpairRequestedSignal);
    QSignalSpy answered(&window, &SettingsWindow::webRemoteQrLoginAnsweredSignal);
    QSignalSpy cancel(&window, &SettingsWindow::webRemoteQrLoginCancelRequestedSignal);
    QSignalSpy qr(&window, &SettingsWindow::webRemoteQrLoginRequestedSignal);
    auto *code = child<QLineEdit>(window, "webRemoteCodeLineEdit");
    // isHidden() is used because the window is never shown in this test; isVisible() would be
    // false for each widget on it, whatever the page had set.
    QVERIFY(!child<QWidget>(window, "webRemoteStartPage")->isHidden());
    QVERIFY(child<QWidget>(window, "webRemotePairedPage")->isHidden());
    QVERIFY(child<QWidget>(window, "webRemoteQrLoginGroupBox")->isHidden());
    QCOMPARE(child<QLabel>(window, "webRemoteStatusDotLabel")->accessibleName(),
        QStringLiteral("Not connected"));

    // Answers are used in order: OK closes the message about the empty code, Cancel refuses the
    // first unpairing, Yes accepts the second. The "&" belongs to the button's text, where it
    // marks the shortcut key.
    ModalAnswerer answerer(
        { QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("&Yes") });
    // Blanks alone count as no code. The message appears and no pairing is requested, as the count
    // of 1 after the next click confirms.
    code->setText(QStringLiteral("   "));
    child<QPushButton>(window, "webRemotePairButton")->click();
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("Please enter a pairing code from your account.") });
    // Blanks around a code, easily picked up when pasting, are removed before the signal is sent.
    code->setText(QStringLiteral("  AB12-CD34 "));
    child<QPushButton>(window, "webRemotePairButton")->click();
    QCOMPARE(pair.count(), 1);
    QCOMPARE(pair.first().first().toString(), QStringLiteral("AB12-CD34"));

    SettingsWindow::WebRemoteView view;
    view.pairingBusy = true;
    view.statusText = QStringLiteral("Pairing...");
    window.setWebRemoteViewSlot(view);
    QVERIFY(!code->isEnabled());
    QCOMPARE(
        child<QLabel>(window, "webRemoteStartStatusLabel")->text(), QStringLiteral("Pairing..."));

    // A view replaces the whole state, so starting from an empty one also clears the busy flag and
    // its text.
    view = {};
    view.paired = true;
    view.account = QStringLiteral("dj@example.org");
    view.connectionState = 2;
    view.qrState = 3;
    view.qrNumber = 42;
    window.setWebRemoteViewSlot(view);
    // A code that has been used must not stay in the field after pairing.
    QVERIFY(code->text().isEmpty());
    QVERIFY(!child<QWidget>(window, "webRemotePairedPage")->isHidden());
    QCOMPARE(child<QLabel>(window, "webRemotePairedLabel")->text(),
        QStringLiteral("Paired with the account dj@example.org"));
    QCOMPARE(child<QLabel>(window, "webRemoteStatusDotLabel")->accessibleName(),
        QStringLiteral("Ready"));
    QVERIFY(child<QLabel>(window, "webRemoteQrLoginLabel")
                ->text()
                .contains(QStringLiteral("number 42")));
    QVERIFY(!child<QWidget>(window, "webRemoteQrLoginAllowButton")->isHidden());
    child<QPushButton>(window, "webRemoteQrLoginAllowButton")->click();
    // The same Cancel button has two meanings. In state 3, where a number is shown for approval,
    // it answers the login with false; in state 2, with the code on display, it asks to cancel the
    // login, as checked further down.
    child<QPushButton>(window, "webRemoteQrLoginCancelButton")->click();
    QCOMPARE(answered.count(), 2);
    QCOMPARE(answered.at(0).first().toBool(), true);
    QCOMPARE(answered.at(1).first().toBool(), false);
    // A shown code is drawn; a matrix that is no QR code is not.
    view.qrState = 2;
    // 21 by 21 is the smallest size a QR code can have, so this matrix is accepted by its shape.
    // The 3 by 3 one below cannot be a QR code.
    view.qrRows = QStringList(21, QString(21, QLatin1Char('1')));
    window.setWebRemoteViewSlot(view);
    QVERIFY(!window.qrCodeWidget()->isHidden());
    QCOMPARE(window.qrCodeWidget()->matrix().size(), 21);
    view.qrRows = QStringList(3, QStringLiteral("101"));
    window.setWebRemoteViewSlot(view);
    QVERIFY(window.qrCodeWidget()->isHidden());
    // The matrix is emptied as well as hidden, so the earlier code cannot reappear when the widget
    // is shown again.
    QVERIFY(window.qrCodeWidget()->matrix().isEmpty());
    child<QPushButton>(window, "webRemoteQrLoginCancelButton")->click();
    QCOMPARE(cancel.count(), 1);

    // Unpairing asks first: Cancel keeps the pairing, Yes asks for the unpairing.
    child<QPushButton>(window, "webRemoteUnpairButton")->click();
    QCOMPARE(unpair.count(), 0);
    child<QPushButton>(window, "webRemoteUnpairButton")->click();
    // mid(1) skips the first box, the one about the missing pairing code.
    QCOMPARE(answerer.titles.mid(1), (QStringList { "Unpair", "Unpair" }));
    QCOMPARE(unpair.count(), 1);
    view.qrState = 0;
    window.setWebRemoteViewSlot(view);
    child<QPushButton>(window, "webRemoteQrLoginButton")->click();
    QCOMPARE(qr.count(), 1);
}

void TestSettingsWindow::remoteAccessScopeIsStoredAsTheUntranslatedWord()
{
    // The stored words are written like "Local only", with a capital, so this spelling matches
    // none of the three items.
    m_store->networkControlSettings.allowFrom = QStringLiteral("network");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *scope = child<QComboBox>(window, "remoteAccessComboBox");
    QCOMPARE(scope->count(), 3);
    // Compared exactly: a stored value of another case selects nothing.
    QCOMPARE(scope->currentIndex(), -1);
    QSignalSpy remote(&window, &SettingsWindow::remoteAccessSettingsChangedSignal);
    QSignalSpy changed(&window, &SettingsWindow::settingsChanged);
    // Choosing an item from the empty state writes its word to the record. This setting has a
    // signal of its own and does not send settingsChanged in addition.
    scope->setCurrentIndex(1);
    QCOMPARE(m_store->networkControlSettings.allowFrom, QStringLiteral("Local only"));
    QCOMPARE(remote.count(), 1);
    QCOMPARE(changed.count(), 0);
}

void TestSettingsWindow::securityAllowancesAndCertificatePathsAreAnnounced()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy security(&window, &SettingsWindow::securitySettingsChangedSignal);
    child<QCheckBox>(window, "allowSelfSignedCertsCheckBox")->setChecked(true);
    child<QCheckBox>(window, "ignoreAllSSLErrorsCheckBox")->setChecked(true);
    QVERIFY(m_store->securitySettings.allowSelfSignedCertificates);
    QVERIFY(m_store->securitySettings.ignoreAllSSLErrors);
    // An allowance nobody ticked stays off, even with "ignore all" switched on; the boxes are
    // stored independently.
    QVERIFY(!m_store->securitySettings.allowExpiredCertificates);
    // The folder gets a trailing slash, in the record and in the field alike, so that both show
    // the same path.
    type(child<QLineEdit>(window, "certificateFolderLineEdit"), QStringLiteral("/etc/ssl/certs"));
    QCOMPARE(m_store->securitySettings.caCertFolder, QStringLiteral("/etc/ssl/certs/"));
    QCOMPARE(child<QLineEdit>(window, "certificateFolderLineEdit")->text(),
        QStringLiteral("/etc/ssl/certs/"));
    QStringList captions;
    // Takes the place of the file dialog. It returns an empty path for a folder, as if the user
    // had cancelled, and a path for a file.
    window.setPathChooser([&](bool folder, const QString &caption) {
        captions << caption;
        return folder ? QString() : QStringLiteral("/tmp/ca.pem");
    });
    child<QPushButton>(window, "certificateFolderButton")->click();
    child<QPushButton>(window, "certificateFileButton")->click();
    QCOMPARE(captions, (QStringList { "Open Certificate Folder", "Open Certificate File" }));
    QCOMPARE(m_store->securitySettings.caCertFile, QStringLiteral("/tmp/ca.pem"));
    // The cancelled folder choice leaves the stored folder as it was; an empty result must not be
    // taken for a new value.
    QCOMPARE(m_store->securitySettings.caCertFolder, QStringLiteral("/etc/ssl/certs/"));
    // Two boxes, the typed folder and the chosen file make 4. The cancelled choice adds nothing.
    QCOMPARE(security.count(), 4);
}

// Protection means something just while a password exists, so the boxes depend on it. The password
// is set and removed directly in the store here, and refreshPasswordStatus() is what makes the
// page notice.
void TestSettingsWindow::protectBoxesFollowThePasswordFile()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *mixer = child<QCheckBox>(window, "protectMixerCheckBox");
    // Relies on no password being set when the test begins; a test that sets one therefore has to
    // remove it again.
    QVERIFY(!mixer->isEnabled());
    QCOMPARE(
        child<QLabel>(window, "passwordStatusLabel")->text(), QStringLiteral("No password set."));
    QCOMPARE(
        child<QPushButton>(window, "setPasswordButton")->text(), QStringLiteral("Set Password"));

    QVERIFY(m_store->setPassword(QStringLiteral("studio")));
    window.refreshPasswordStatus();
    QVERIFY(mixer->isEnabled());
    QVERIFY(child<QPushButton>(window, "removePasswordButton")->isEnabled());
    QCOMPARE(
        child<QPushButton>(window, "setPasswordButton")->text(), QStringLiteral("Change Password"));
    {
        // Lives for just this block, so that its timer does not react to prompts of later steps.
        PasswordPromptAnswerer prompt({ QStringLiteral("studio") });
        // The box must be ticked at this point, or there would be no change and no prompt.
        // Lowering a protection asks for the password first and stores the flag after that.
        mixer->setChecked(false);
        QCOMPARE(prompt.prompts, 1);
    }
    QVERIFY(!m_store->protectionFlag(SettingsManager::ProtectMixer));
    QVERIFY(!m_store->isProtected(SettingsManager::ProtectMixer));
    // Just the mixer's flag was lowered; protection of the settings goes on.
    QVERIFY(m_store->isProtected(SettingsManager::ProtectSettings));

    // Without a password file nothing can be written: the box goes back.
    QVERIFY(m_store->removePassword());
    auto *effects = child<QCheckBox>(window, "protectEffectsCheckBox");
    const bool before = effects->isChecked();
    // The page has not been refreshed since the password was removed, so the box still reacts. The
    // write is refused and both the box and the flag return to the value from before.
    effects->setChecked(!before);
    QCOMPARE(effects->isChecked(), before);
    QCOMPARE(m_store->protectionFlag(SettingsManager::ProtectEffects), before);
    window.refreshPasswordStatus();
    QVERIFY(!mixer->isEnabled());
}

// Switching a protection off needs the password, switching it on does not. The file is read
// besides the store, because the file is what remains after a restart.
void TestSettingsWindow::loweringAProtectFlagAsksForThePassword()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    // Raised before the password is set, so the file has to take over flags that were already
    // there. The script at the end finds the effects flag as true, although its box is never
    // touched.
    for (auto kind : { SettingsManager::ProtectMixer, SettingsManager::ProtectEffects })
        m_store->setProtectionFlag(kind, true);
    QVERIFY(m_store->setPassword(QStringLiteral("studio")));
    // Runs on an early return from a failed check too. A password left behind would disturb later
    // tests.
    auto cleanup = qScopeGuard([this] { m_store->removePassword(); });
    window.refreshPasswordStatus();
    auto *mixer = child<QCheckBox>(window, "protectMixerCheckBox");
    QVERIFY(mixer->isChecked());
    // Reads the file through a QSettings object of its own, so a flag changed just in the store's
    // memory would be noticed.
    const auto fileSays = [this](const char *key) {
        QSettings file(m_store->getPasswordFilePath(), QSettings::IniFormat);
        return file.value(QStringLiteral("Protection/") + QLatin1String(key)).toString();
    };

    // Cancelled, or a wrong password and then cancelled: nothing changes.
    for (const QStringList &answers : { QStringList {}, QStringList { QStringLiteral("wrong") } }) {
        // The empty list cancels the prompt at once; {"wrong"} submits a wrong text first and
        // cancels after that.
        PasswordPromptAnswerer prompt(answers);
        mixer->setChecked(false);
        // At least one, since the wrong text and the cancel after it are counted separately.
        QVERIFY(prompt.prompts >= 1);
        // The box has to be back at ticked, which is also what makes the next setChecked(false) a
        // real change again.
        QVERIFY(mixer->isChecked());
        QVERIFY(m_store->protectionFlag(SettingsManager::ProtectMixer));
        QCOMPARE(fileSays("mixer"), QStringLiteral("true"));
    }
    {
        PasswordPromptAnswerer prompt({ QStringLiteral("studio") });
        mixer->setChecked(false);
        QCOMPARE(prompt.prompts, 1);
    }
    QVERIFY(!mixer->isChecked());
    QCOMPARE(fileSays("mixer"), QStringLiteral("false"));
    // Raising a flag asks nothing.
    {
        PasswordPromptAnswerer prompt({});
        mixer->setChecked(true);
        // Gives a prompt that might open with a delay the chance to appear and be counted before
        // the 0 is checked.
        QCoreApplication::processEvents();
        QCOMPARE(prompt.prompts, 0);
    }
    QCOMPARE(fileSays("mixer"), QStringLiteral("true"));

    // The file as another reader sees it: the flags, and a hash of the
    // password that PBKDF2 reproduces, never the password itself.
    const QString script = QStringLiteral(
        "import configparser, hashlib, sys\n"
        "c = configparser.RawConfigParser(interpolation=None)\n"
        "c.optionxform = str\n"
        "c.read(sys.argv[1], encoding='utf-8')\n"
        "p = c['Password']\n"
        "k = hashlib.pbkdf2_hmac('sha256', b'studio', bytes.fromhex(p['salt']), 150000, 32)\n"
        "print(k.hex() == p['hash'], c['Protection']['mixer'], c['Protection']['effects'],\n"
        "      'studio' in open(sys.argv[1]).read())\n");
    // The script recomputes the hash with PBKDF2-HMAC-SHA256 from "studio", the salt decoded from
    // hex, 150000 rounds and 32 bytes. "True true true False" then reads: hash equal, mixer flag,
    // effects flag, plain password not found. Changing any of these parameters in the store means
    // changing the script as well.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), script, m_store->getPasswordFilePath() });
    QVERIFY(python.waitForFinished(10000));
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
        QStringLiteral("True true true False"));
}

void TestSettingsWindow::testUrlWithoutAMethodFailsWithItsCode()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *methods = window.findChild<QButtonGroup *>(QStringLiteral("httpMethodButtonGroup"));
    QVERIFY(methods);
    // An exclusive group does not allow its checked button to be unticked, so this has to be
    // switched off before the loop can leave the group without a choice.
    methods->setExclusive(false);
    for (QAbstractButton *button : methods->buttons())
        button->setChecked(false);
    QString url = QStringLiteral("http://127.0.0.1:9/hook");
    auto *button = child<QPushButton>(window, "urlSongUpdatedTestButton");
    // The URL itself is well-formed, so the missing method is what stops it. The refusal is
    // reported by the return value at once, and the window must not be left marked as busy, or
    // later tests of a URL would be turned away.
    QVERIFY(!window.testURL(url, button));
    QVERIFY(!window.isTestUrlInProgress());
    QVERIFY(window.getLastErrorMessage().endsWith(QStringLiteral("Unknown HTTP method")));
    QVERIFY(window.getLastErrorCode() != 0);
}

// The server may not run without a password, and the rule is kept from both sides: it cannot be
// enabled while the password is missing, and the password cannot be emptied while it is enabled.
void TestSettingsWindow::linkServerNeedsAPassword()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    QSignalSpy link(&window, &SettingsWindow::orvixLinkSettingsChangedSignal);
    auto *enable = child<QCheckBox>(window, "orvixLinkEnableCheckBox");
    auto *password = child<QLineEdit>(window, "orvixLinkPasswordLineEdit");
    ModalAnswerer answerer({ QStringLiteral("OK"), QStringLiteral("OK") });
    // Blanks alone do not count as a password.
    password->setText(QStringLiteral("   "));
    // The refusal undoes the tick, stores nothing and sends no signal, so the main window never
    // hears of the attempt.
    enable->setChecked(true);
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("A password is required to enable the ORVIX Link server.") });
    QVERIFY(!enable->isChecked());
    QVERIFY(!m_store->orvixLinkSettings.serverEnabled);
    QCOMPARE(link.count(), 0);

    // Trimmed before it is stored, and the field is updated to show the trimmed form.
    type(password, QStringLiteral("  s3cret "));
    QCOMPARE(m_store->orvixLinkSettings.serverPassword, QStringLiteral("s3cret"));
    QCOMPARE(password->text(), QStringLiteral("s3cret"));
    enable->setChecked(true);
    QVERIFY(m_store->orvixLinkSettings.serverEnabled);
    // One signal for the password and one for enabling; the refused attempt above added none.
    QCOMPARE(link.count(), 2);

    // While the server runs, the password cannot be emptied.
    type(password, QString());
    // The second box is the refusal. The old password returns to the field, stays in the record
    // and no signal follows, so the running server is left alone.
    QCOMPARE(answerer.titles.size(), 2);
    QCOMPARE(password->text(), QStringLiteral("s3cret"));
    QCOMPARE(m_store->orvixLinkSettings.serverPassword, QStringLiteral("s3cret"));
    QCOMPARE(link.count(), 2);

    child<QPushButton>(window, "orvixLinkShowHidePasswordButton")->click();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    // The name tells what the next click does, so it changes to "Hide password" once the text is
    // readable.
    QCOMPARE(child<QPushButton>(window, "orvixLinkShowHidePasswordButton")->accessibleName(),
        QStringLiteral("Hide password"));
}

void TestSettingsWindow::mailEventsNeedServerAndAddresses()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *songUpdated = child<QCheckBox>(window, "emailSongUpdatedCheckBox");
    QCOMPARE(songUpdated->accessibleName(), QStringLiteral("Send email when song updated"));
    ModalAnswerer answerer({ QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK") });
    // A refused tick falls back to unticked, so the same call is a real change again each time.
    // One missing value is supplied between the attempts, which shows the order of the checks:
    // server, sender, recipient.
    songUpdated->setChecked(true);
    // Written to the record and not to the field. The check follows the record, unlike the test
    // mail, which takes the fields.
    m_store->notificationSettings.mailServer = QStringLiteral("smtp.example");
    songUpdated->setChecked(true);
    m_store->notificationSettings.mailSender = QStringLiteral("studio@example.org");
    songUpdated->setChecked(true);
    QCOMPARE(answerer.titles,
        (QStringList { "Missing Mail Server", "Missing From Address", "Missing To Address" }));
    QVERIFY(!songUpdated->isChecked());
    QVERIFY(!m_store->notificationSettings.sendMailWhenSongUpdated);
    m_store->notificationSettings.mailRecipient = QStringLiteral("dj@example.org");
    // With the three values present the tick stays, is stored and opens no further box.
    songUpdated->setChecked(true);
    QVERIFY(m_store->notificationSettings.sendMailWhenSongUpdated);
    QCOMPARE(answerer.titles.size(), 3);
}

void TestSettingsWindow::urlFieldsAreNormalisedOrRefused()
{
    m_store->notificationSettings.connectedURL = QStringLiteral("https://kept.example/");
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *edit = child<QLineEdit>(window, "urlStationConnectedLineEdit");
    QCOMPARE(edit->text(), QStringLiteral("https://kept.example/"));
    type(edit, QStringLiteral("radio.example/hook?e=%EVENT%"));
    QCOMPARE(m_store->notificationSettings.connectedURL,
        QStringLiteral("https://radio.example/hook?e=%EVENT%"));
    QCOMPARE(edit->text(), m_store->notificationSettings.connectedURL);

    ModalAnswerer answerer({ QStringLiteral("OK") });
    // The bracket opens an IPv6 address that is never closed, so the host cannot be parsed.
    type(edit, QStringLiteral("http://[bad"));
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Invalid URL") });
    QCOMPARE(answerer.texts,
        QStringList {
            QStringLiteral("http://[bad is not a valid URL.\nPlease enter a valid URL.") });
    // The field returns to the last accepted address, the normalised one and not the one loaded at
    // the start.
    QCOMPARE(edit->text(), QStringLiteral("https://radio.example/hook?e=%EVENT%"));

    auto *group = child<QGroupBox>(window, "urlStationConnectedGroupBox");
    group->setChecked(true);
    // setChecked() on a group box does not emit clicked, which a real mouse click would, so it is
    // sent by hand.
    emit group->clicked(true);
    QVERIFY(m_store->notificationSettings.openURLWhenConnected);
    child<QRadioButton>(window, "urlPATCHRadioButton")->setChecked(true);
    QCOMPARE(m_store->notificationSettings.httpMethod, QStringLiteral("PATCH"));
}

// A test request is under way for a while, and the window handles one at a time. The test checks
// the busy state, the refusal of a second request, the success message and the failure message, in
// this order.
void TestSettingsWindow::testUrlGoesOutOnceWithTheChosenMethod()
{
    RecordingHttpServer http;
    QVERIFY(http.start());
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    auto *edit = child<QLineEdit>(window, "urlSongUpdatedLineEdit");
    auto *test = child<QPushButton>(window, "urlSongUpdatedTestButton");
    auto *other = child<QPushButton>(window, "urlSignalDetectedTestButton");
    child<QLineEdit>(window, "urlSignalDetectedLineEdit")->setText(http.url());
    // An unticked event's field and button are disabled with their group.
    QVERIFY(!test->isEnabled());
    child<QGroupBox>(window, "urlSongUpdatedGroupBox")->setChecked(true);
    child<QGroupBox>(window, "urlSignalDetectedGroupBox")->setChecked(true);
    QVERIFY(test->isEnabled());
    // One answer each for the refusal while busy, the success and the failure. Without an answer
    // ready, the box about the running request would block the test.
    ModalAnswerer answerer({ QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK") });

    // The field as it stands, placeholders filled, sent once while busy.
    edit->setText(http.url(QStringLiteral("delay/300/?station=%STATION%&event=%EVENT%")));
    // The request has to be still open when the second button is clicked a few lines on, hence the
    // delaying path in the URL.
    child<QRadioButton>(window, "urlPOSTRadioButton")->setChecked(true);
    test->click();
    QVERIFY(!test->isEnabled());
    QCOMPARE(test->text(), QStringLiteral(" Testing..."));
    QVERIFY(window.isTestUrlInProgress());
    // Just the button in use is disabled; the other one can be clicked and is refused with a box.
    // Its own field holds a valid URL, so the running request is the one reason for the refusal.
    other->click();
    QCOMPARE(answerer.titles, QStringList { QStringLiteral("Test URL") });
    QVERIFY(answerer.texts.first().startsWith(
        QStringLiteral("A test URL request is already in progress.")));
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 2, 10000);
    QCOMPARE(answerer.texts.at(1), QStringLiteral("Test URL request sent successfully.\n"));
    QTRY_VERIFY(test->isEnabled());
    QCOMPARE(test->text(), QStringLiteral(" Test URL"));
    QVERIFY(!window.isTestUrlInProgress());
    const QList<RecordingHttpServer::Request> requests = http.requests();
    // The refused click must not have reached the server, neither at once nor queued for later.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("POST"));
    // The test values contain a space, so "Test Station" has to arrive as Test%20Station.
    QCOMPARE(requests.first().target,
        QByteArray("/delay/300/?station=Test%20Station&event=Test%20Event"));

    // A failed request says why and gives the button back.
    edit->setText(http.url(QStringLiteral("status/500")));
    // The server is reached and answers, but an error status still counts as a failure.
    test->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 3, 10000);
    QVERIFY2(answerer.texts.at(2).startsWith(QStringLiteral("Test URL request failed.\n\n")),
        qPrintable(answerer.texts.at(2)));
    QTRY_VERIFY(test->isEnabled());
}

// Pairs each radio button with the method that has to arrive at the server.
void TestSettingsWindow::testUrlUsesEachMethodWithTheTestValues_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("GET") << "urlGETRadioButton" << QByteArray("GET");
    QTest::newRow("POST") << "urlPOSTRadioButton" << QByteArray("POST");
    QTest::newRow("PUT") << "urlPUTRadioButton" << QByteArray("PUT");
    QTest::newRow("PATCH") << "urlPATCHRadioButton" << QByteArray("PATCH");
}

void TestSettingsWindow::testUrlUsesEachMethodWithTheTestValues()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, method);
    RecordingHttpServer http;
    QVERIFY(http.start());
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    child<QRadioButton>(window, qPrintable(button))->setChecked(true);
    // The test button is disabled until its event's group is ticked.
    child<QGroupBox>(window, "urlRecordingStartedGroupBox")->setChecked(true);
    auto *test = child<QPushButton>(window, "urlRecordingStartedTestButton");
    child<QLineEdit>(window, "urlRecordingStartedLineEdit")
        ->setText(http.url() + QStringLiteral("?e=%EVENT%&s=%STATION%&d=%DATE%&t=%TIME%&x=%event%"));
    ModalAnswerer answerer({ QStringLiteral("OK") });
    // Taken before the request goes out, to compare with the date that was filled in.
    const QDate day = QDate::currentDate();
    test->click();
    QTRY_COMPARE_WITH_TIMEOUT(answerer.titles.size(), 1, 10000);
    QCOMPARE(answerer.texts.first(), QStringLiteral("Test URL request sent successfully.\n"));
    const QList<RecordingHttpServer::Request> requests = http.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, method);
    // The target holds just the path and the query, which is enough for QUrl. Full decoding below
    // turns escapes such as %20 back into characters, so the values can be compared as plain text.
    const QUrlQuery query(QUrl(QString::fromLatin1(requests.first().target)));
    QCOMPARE(query.queryItemValue(QStringLiteral("e"), QUrl::FullyDecoded), QStringLiteral("Test Event"));
    QCOMPARE(query.queryItemValue(QStringLiteral("s"), QUrl::FullyDecoded), QStringLiteral("Test Station"));
    QCOMPARE(query.queryItemValue(QStringLiteral("d")), day.toString(QStringLiteral("yyyy-MM-dd")));
    // The time moves on between the click and the check, so just its format is tested and not its
    // value.
    QVERIFY(QTime::fromString(query.queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded),
        QStringLiteral("HH:mm:ss")).isValid());
    // Only the capitals are placeholders.
    QCOMPARE(query.queryItemValue(QStringLiteral("x"), QUrl::FullyDecoded), QStringLiteral("%event%"));
}

// The fault names what the test takes away or switches on. An empty title means that no box is
// expected and the window must close.
void TestSettingsWindow::closingIsRefusedWhileSomethingEnabledLacksItsTarget_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing missing") << ""
                                     << ""
                                     << "";
    // Two things are missing but one box is expected: the folder is checked first and the closing
    // stops there.
    QTest::newRow("folder and name") << "both"
                                     << "Missing Record Folder"
                                     << "No record folder is set.";
    QTest::newRow("file name") << "name"
                               << "Missing Record File Name"
                               << "No record file name is set.";
    QTest::newRow("song URL") << "songUrl"
                              << "Missing URL"
                              << "Update song from URL is enabled but no URL is set.\nPlease enter "
                                 "a valid URL or disable the feature.";
    QTest::newRow("signal URL") << "signalUrl"
                                << "Missing URL"
                                << "Open URL when signal detected is enabled but no URL is set.\n"
                                   "Please enter a valid URL or disable the feature.";
}

// Starts from a complete record, adds the row's one fault and closes the window. A refused close
// shows in three places: the box, the window that stays open, and the settings file that is not
// written.
void TestSettingsWindow::closingIsRefusedWhileSomethingEnabledLacksItsTarget()
{
    QFETCH(QString, fault);
    QFETCH(QString, title);
    QFETCH(QString, text);
    m_store->recordSettings.folder = m_dir.path() + QStringLiteral("/");
    m_store->recordSettings.fileName = QStringLiteral("rec.mp3");
    m_store->songUpdateSettings.updateFromURL = false;
    if (fault == QLatin1String("both"))
        m_store->recordSettings.folder.clear();
    // "both" also passes through the test above this one, so it clears the folder and the name.
    if (fault == QLatin1String("both") || fault == QLatin1String("name"))
        m_store->recordSettings.fileName.clear();
    if (fault == QLatin1String("songUrl")) {
        m_store->songUpdateSettings.updateFromURL = true;
        m_store->songUpdateSettings.URL.clear();
    }
    // The URL belonging to this event is empty after init(), so switching the event on is enough
    // to create the fault.
    if (fault == QLatin1String("signalUrl"))
        m_store->notificationSettings.openURLWhenSignalDetected = true;
    QWidget parent;
    SettingsWindow window(&parent);
    window.show();
    // Removed just before closing, so that its existence afterwards can come from nothing but this
    // close.
    QFile::remove(m_store->getPath());
    ModalAnswerer answerer({ QStringLiteral("OK") });
    window.close();
    QCOMPARE(answerer.titles, title.isEmpty() ? QStringList() : QStringList { title });
    QCOMPARE(answerer.texts, text.isEmpty() ? QStringList() : QStringList { text });
    // A refused close leaves the window visible for the user to correct the setting.
    QCOMPARE(window.isVisible(), !title.isEmpty());
    // Only a close that goes through writes the file.
    QCOMPARE(QFile::exists(m_store->getPath()), title.isEmpty());
    // init() does not assign songUpdateSettings directly, so the flag is put back here and cannot
    // block the closing of a window in another row.
    m_store->songUpdateSettings.updateFromURL = false;
}

// A page that scrolls uses the whole height it has, not its top half.
void TestSettingsWindow::scrollingPagesFillTheirWholeArea()
{
    QWidget parent;
    SettingsWindow window(&parent);
    window.setSettingsWidgets();
    window.show();
    // Sizes are settled just once the window is really shown, and the comparison below is about
    // pixels.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *stack = child<QStackedWidget>(window, "settingsStackedWidget");
    int areas = 0;
    for (int row = 0; row < stack->count(); ++row) {
        // A stack lays out the page it is showing, so each page is made current and pending layout
        // events are handled before it is measured.
        window.setCurrentPage(row);
        QCoreApplication::processEvents();
        QWidget *page = stack->widget(row);
        for (QScrollArea *area : page->findChildren<QScrollArea *>()) {
            // Hidden areas have no meaningful size. Comparing the meta-object exactly, where a
            // cast would accept derived types too, leaves out subclasses that declare their own.
            if (!area->isVisible() || area->metaObject() != &QScrollArea::staticMetaObject)
                continue;
            ++areas;
            // The lower edge is converted to the page's coordinates, because the area may sit
            // inside other widgets. 24 pixels are allowed for margins: on a page 700 high, the
            // area has to reach at least 676.
            const int bottom = area->mapTo(page, QPoint(0, area->height())).y();
            QVERIFY2(bottom >= page->height() - 24,
                qPrintable(QStringLiteral("%1 ends at %2 of %3 px")
                               .arg(area->objectName())
                               .arg(bottom)
                               .arg(page->height())));
        }
    }
    // Without this the test would pass with nothing measured, for instance if the filter above
    // skipped each area.
    QVERIFY(areas >= 1);
}

ORVIX_TEST_MAIN(TestSettingsWindow)
#include "tst_SettingsWindow.moc"
