/*
 * Hands SettingsWindow view structures filled in by the tests and reads back what its remote page
 * draws, so no connection or paired device is needed. Each call of setWebRemoteViewSlot passes a
 * complete view. Tests that follow a sequence change a few fields of the same structure and send
 * it again. What the page sends out is caught with signal spies, and spoken messages are read from
 * the shared Announcer. The settings store is opened once in a temporary directory before the
 * first window is built.
 */
#include "ModalAnswerer.h"
#include "TestGuard.h"

#include "settings/SettingsManager.h"
#include "settingswindow/SettingsWindow.h"
#include "widgets/Announcer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The ORVIX Remote page drawn from one view per state: sub-pages, the status
// dot, the QR texts and buttons, and which answer each button may send.
class TestSettingsWindowRemoteView : public QObject
{
    Q_OBJECT

private:
    // Both the object name and the type must match; findChild returns null otherwise.
    template <typename T> static T *child(SettingsWindow &window, const char *name)
    {
        return window.findChild<T *>(QLatin1String(name));
    }
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini"))),
            SettingsManager::SettingsOk);
    }

    void connectionStateGivesTheDotsColourAndName_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("colour");
        QTest::newRow("not connected") << 0 << "Not connected" << "#d9453a";
        QTest::newRow("connecting") << 1 << "Connecting" << "#e0a020";
        QTest::newRow("ready") << 2 << "Ready" << "#2fa84f";
        // State 3 and a number outside the known range, here 9, are drawn just like state 0, in
        // both word and colour.
        QTest::newRow("login refused") << 3 << "Not connected" << "#d9453a";
        QTest::newRow("unknown") << 9 << "Not connected" << "#d9453a";
    }

    void connectionStateGivesTheDotsColourAndName()
    {
        QFETCH(int, state);
        QFETCH(QString, word);
        QFETCH(QString, colour);
        QWidget parent;
        SettingsWindow window(&parent);
        window.setSettingsWidgets();
        SettingsWindow::WebRemoteView view;
        // With paired set, the status text goes to the cloud label and the start label stays
        // empty. The pairing test below leaves paired unset and finds its text in the start label.
        view.paired = true;
        view.connectionState = state;
        view.statusText = QStringLiteral("status line");
        window.setWebRemoteViewSlot(view);
        auto *dot = child<QLabel>(window, "webRemoteStatusDotLabel");
        // The dot differs only in colour, which a screen reader cannot convey, so the state must
        // also be in its accessible name.
        QCOMPARE(dot->accessibleName(), word);
        // Compared as a whole string, so spacing and the semicolon count too.
        QCOMPARE(dot->styleSheet(), QStringLiteral("color: %1;").arg(colour));
        QCOMPARE(child<QLabel>(window, "webRemoteCloudStatusLabel")->text(),
            QStringLiteral("status line"));
        QVERIFY(child<QLabel>(window, "webRemoteStartStatusLabel")->text().isEmpty());
        // A QR login can be started only in state 2, the one named "Ready"; while connecting the
        // button stays disabled.
        QCOMPARE(child<QPushButton>(window, "webRemoteQrLoginButton")->isEnabled(), state == 2);
        QCOMPARE(child<QLabel>(window, "webRemotePairedLabel")->text(),
            QStringLiteral("Paired with your account"));
    }

    void qrStateGivesTheTextButtonsAndAnswers_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("showVisible");
        QTest::addColumn<bool>("allowVisible");
        QTest::addColumn<bool>("cancelVisible");
        // The last three columns count signals after both slots have been called: answers from
        // Allow, answers from Cancel, and requests to cancel. Cancel has two meanings: in states 1
        // and 2 it withdraws the request, in state 3 it answers the waiting device with no. In
        // states 0 and 4 neither slot sends anything.
        QTest::addColumn<int>("allowAnswers");
        QTest::addColumn<int>("cancelAnswers");
        QTest::addColumn<int>("cancelRequests");
        QTest::newRow("idle") << 0
                              << "Scan a QR code with your mobile device to log in to ORVIX "
                                 "Remote there, without typing your password."
                              << true << false << false << 0 << 0 << 0;
        QTest::newRow("requested") << 1 << "One moment..." << false << false << true << 0 << 0
                                   << 1;
        QTest::newRow("shown")
            << 2
            << "Scan the QR code with the camera of your mobile device. ORVIX then asks you to "
               "allow the login.\n\nThe code is valid for 2 minutes. Do not show it on a shared "
               "screen or in a video."
            << false << false << true << 0 << 0 << 1;
        // The account "dj" and the number 17 in this text come from the view built in the test
        // function, so they have to be changed together.
        QTest::newRow("asked")
            << 3
            << "A device scanned the QR code and wants to log in to the account dj.\n\nAllow "
               "the login only if your mobile device shows the number 17."
            << false << true << true << 1 << 1 << 0;
        QTest::newRow("allowed") << 4 << "Allowed. Continue on your mobile device." << false
                                 << false << false << 0 << 0 << 0;
    }

    void qrStateGivesTheTextButtonsAndAnswers()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, showVisible);
        QFETCH(bool, allowVisible);
        QFETCH(bool, cancelVisible);
        QFETCH(int, allowAnswers);
        QFETCH(int, cancelAnswers);
        QFETCH(int, cancelRequests);
        QWidget parent;
        SettingsWindow window(&parent);
        window.setSettingsWidgets();
        SettingsWindow::WebRemoteView view;
        view.paired = true;
        view.account = QStringLiteral("dj");
        // Kept at ready in all rows, so that only the QR state differs between them.
        view.connectionState = 2;
        view.qrState = state;
        view.qrNumber = 17;
        window.setWebRemoteViewSlot(view);
        QCOMPARE(child<QLabel>(window, "webRemoteQrLoginLabel")->text(), text);
        // The window is not shown here, so the buttons' own hidden flag is checked instead of
        // isVisible.
        QCOMPARE(!child<QWidget>(window, "webRemoteQrLoginButton")->isHidden(), showVisible);
        QCOMPARE(!child<QWidget>(window, "webRemoteQrLoginAllowButton")->isHidden(), allowVisible);
        QCOMPARE(!child<QWidget>(window, "webRemoteQrLoginCancelButton")->isHidden(), cancelVisible);
        QCOMPARE(!child<QWidget>(window, "webRemoteQrNumberLabel")->isHidden(), state == 3);

        // The buttons act on the state drawn, whatever is visible.
        QSignalSpy answered(&window, &SettingsWindow::webRemoteQrLoginAnsweredSignal);
        QSignalSpy cancelled(&window, &SettingsWindow::webRemoteQrLoginCancelRequestedSignal);
        // Calls the slot by name on the page widget, so its own check of the state is tested even
        // where the button is hidden. The call is direct within one thread, so the spies are up to
        // date on the next line.
        QMetaObject::invokeMethod(
            child<QWidget>(window, "webRemoteSettings"), "on_webRemoteQrLoginAllowButton_clicked");
        QCOMPARE(answered.count(), allowAnswers);
        // takeFirst removes the Allow answer, so the count after Cancel starts from zero. In state
        // 3 each slot sends one answer, true and then false; without the removal the second count
        // would be 2.
        if (allowAnswers)
            QCOMPARE(answered.takeFirst().first().toBool(), true);
        QMetaObject::invokeMethod(
            child<QWidget>(window, "webRemoteSettings"), "on_webRemoteQrLoginCancelButton_clicked");
        QCOMPARE(answered.count(), cancelAnswers);
        if (cancelAnswers)
            QCOMPARE(answered.first().first().toBool(), false);
        QCOMPARE(cancelled.count(), cancelRequests);
    }

    void pairingBusyDisablesTheCodeUntilItEnds()
    {
        QWidget parent;
        SettingsWindow window(&parent);
        window.setSettingsWidgets();
        auto *code = child<QLineEdit>(window, "webRemoteCodeLineEdit");
        auto *pair = child<QPushButton>(window, "webRemotePairButton");
        auto *status = child<QLabel>(window, "webRemoteStartStatusLabel");
        QVERIFY(code->isEnabled() && pair->isEnabled());
        // Without a status text the label is hidden, not just empty.
        QVERIFY(status->isHidden());
        SettingsWindow::WebRemoteView view;
        view.pairingBusy = true;
        view.statusText = QStringLiteral("Pairing ORVIX...");
        window.setWebRemoteViewSlot(view);
        QVERIFY(!code->isEnabled() && !pair->isEnabled());
        QVERIFY(!status->isHidden());
        // The end of pairing frees the field and the button while the reason for the refusal stays
        // on screen, so another code can be entered.
        view.pairingBusy = false;
        view.statusText = QStringLiteral("The code was not accepted.");
        window.setWebRemoteViewSlot(view);
        QVERIFY(code->isEnabled() && pair->isEnabled());
        QCOMPARE(status->text(), QStringLiteral("The code was not accepted."));
    }

    void aFinishedLoginIsAnnouncedOnceAndShownWithItsMark()
    {
        // Makes the Announcer believe that a screen reader is running. It is shared by the whole
        // process, so old texts are cleared first and the probe is reset at the end.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        Announcer::instance()->clearSpoken();
        QWidget parent;
        SettingsWindow window(&parent);
        window.setSettingsWidgets();
        // The announcement is checked with this page current and the window really shown, unlike
        // in the other tests.
        window.setCurrentPage(SettingsWindow::WebRemotePage);
        window.show();
        SettingsWindow::WebRemoteView view;
        view.paired = true;
        view.connectionState = 2;
        // A first view without a message, so that the finished login in the next one arrives as a
        // change.
        window.setWebRemoteViewSlot(view);
        const QString message = QStringLiteral("Your mobile device is logged in.");
        view.qrMessage = message;
        view.qrSucceeded = true;
        window.setWebRemoteViewSlot(view);
        QCOMPARE(child<QLabel>(window, "webRemoteQrLoginLabel")->text(),
            QStringLiteral("\u2713 ") + message);
        QCOMPARE(child<QPushButton>(window, "webRemoteQrLoginButton")->text(),
            QStringLiteral("Log in another device"));
        // Counts matches instead of looking for one, so that a message spoken twice is noticed.
        // Other words around the message are allowed.
        const auto saidMessage = [&] {
            int count = 0;
            for (const Announcer::Spoken &spoken : Announcer::instance()->spokenTexts())
                count += spoken.text.contains(message) ? 1 : 0;
            return count;
        };
        // Keeps processing events and trying again until the count fits or time runs out, because
        // the announcement may come later than the call.
        QTRY_COMPARE(saidMessage(), 1);
        window.setWebRemoteViewSlot(view);
        // Sending the same view again must not repeat the message. The wait keeps the event loop
        // running, so a late second announcement would be counted; comparing at once could miss
        // it.
        QTest::qWait(400);
        QCOMPARE(saidMessage(), 1);
        // A failed one stands alone and offers a new code.
        view.qrMessage = QStringLiteral("The QR code has expired.");
        // Without success the message gets no check mark, and the button changes back from "Log in
        // another device".
        view.qrSucceeded = false;
        window.setWebRemoteViewSlot(view);
        QCOMPARE(child<QLabel>(window, "webRemoteQrLoginLabel")->text(), view.qrMessage);
        QCOMPARE(child<QPushButton>(window, "webRemoteQrLoginButton")->text(),
            QStringLiteral("Show QR code"));
        Announcer::instance()->setAssistiveTechnologyProbe({});
    }
};

ORVIX_TEST_MAIN(TestSettingsWindowRemoteView)
#include "tst_SettingsWindowRemoteView.moc"
