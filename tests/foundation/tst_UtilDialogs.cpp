/*
 * Exercises the message boxes, the close prompt, the window geometry helpers and the microphone
 * status with real widgets. Modal boxes block the test inside their own event loop, so a click is
 * queued before the call that opens the box and is carried out from that loop. Notices do not
 * block and are found afterwards among the children of their parent. Save and discard actions
 * chosen in the close prompt run later still, from the event loop, which the tests turn by hand to
 * tell the two moments apart.
 */
#include "TestGuard.h"
#include "foundation/MicrophonePermission.h"
#include "foundation/Util.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// Clicks the button with this text in the modal box once it is open.
void clickInModalBox(const QString &text, int which = 0)
{
    // The timer fires once an event loop runs, so this has to be called before the blocking
    // dialog. The lambda copies its arguments because the function has returned by then. While no
    // box is active it queues itself again.
    QTimer::singleShot(0, qApp, [text, which] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            clickInModalBox(text, which);
            return;
        }
        int seen = 0;
        for (QAbstractButton *button : box->buttons()) {
            // The counter moves just for buttons with the right text, as && stops at a mismatch.
            // With which at 1, the second such button is clicked.
            if (button->text() == text && seen++ == which) {
                button->click();
                return;
            }
        }
        // No button matched: closing the box lets the blocked call return, and the test fails on
        // its result instead of hanging.
        box->reject();
    });
}

// Returns the visible notices that belong directly to this parent. The orvixNotice property tells
// them from other message boxes, and a closed one still awaiting deletion is left out.
QList<QMessageBox *> notices(QWidget *parent)
{
    QList<QMessageBox *> found;
    for (QMessageBox *box : parent->findChildren<QMessageBox *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (box->property("orvixNotice").toBool() && box->isVisible())
            found << box;
    }
    return found;
}

// A manager window as the server and encoder windows use the prompt.
class ManagerWindow : public QWidget
{
public:
    bool dirty = false;
    // Handed to the prompt, which reads it and can write it: false lets one close pass without a
    // question, after which it is true again.
    bool askOnClose = true;
    // Records the actions in the order they ran, so a test can also see that one ran twice.
    QStringList calls;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The prompt accepts or ignores the event. It gets the dirty state as a function and so
        // reads it at the time of closing.
        Util::confirmUnsavedChangesOnClose(
            this, event, askOnClose, [this] { return dirty; },
            [this] { calls << QStringLiteral("save"); },
            [this] { calls << QStringLiteral("discard"); });
    }
};

} // namespace

class TestUtilDialogs : public QObject
{
    Q_OBJECT

private slots:
    void actionBoxRunsActionOnlyForItsButton_data()
    {
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("calls");
        QTest::newRow("action") << "Restart now" << 1;
        QTest::newRow("cancel") << "Cancel" << 0;
    }
    void actionBoxRunsActionOnlyForItsButton()
    {
        QFETCH(QString, click);
        QFETCH(int, calls);
        int called = 0;
        // Cancel is labelled by Qt in the current language, so its text is looked up in Qt's own
        // translations; the action button has the text passed in below.
        clickInModalBox(click == "Cancel" ? QApplication::translate("QPlatformTheme", "Cancel") : click);
        Util::actionMessageBox("ORVIX", "Restart?", "Restart now", [&] { ++called; });
        QCOMPARE(called, calls);
    }

    void noticeIsNotShownTwice()
    {
        QWidget parent;
        QWidget other;
        Util::showNotice(&parent, QMessageBox::Warning, "T", "Connection failed", {}, {});
        // Same parent and same text as the notice still open, so no second box appears.
        Util::showNotice(&parent, QMessageBox::Warning, "T", "Connection failed", {}, {});
        QCOMPARE(notices(&parent).size(), 1);
        QCOMPARE(notices(&parent).first()->buttons().size(), 1); // only OK
        QVERIFY(!notices(&parent).first()->isModal());

        Util::showNotice(&parent, QMessageBox::Warning, "T", "Another text", {}, {});
        // The text is known but the parent is another one, so this window gets its own notice.
        Util::showNotice(&other, QMessageBox::Warning, "T", "Connection failed", {}, {});
        QCOMPARE(notices(&parent).size(), 2);
        QCOMPARE(notices(&other).size(), 1);

        // Closed by the user: deleted, and the same text may come again.
        QPointer<QMessageBox> first = notices(&parent).first();
        first->close();
        // The box may be deleted some time after close returns, so the pointer is polled until it
        // clears.
        QTRY_VERIFY(first.isNull());
        Util::showNotice(&parent, QMessageBox::Warning, "T", "Connection failed", {}, {});
        // Two again: "Another text" was not closed, and the repeated text has a new box.
        QCOMPARE(notices(&parent).size(), 2);
    }

    void noticeAction()
    {
        QWidget parent;
        int called = 0;
        Util::showNotice(&parent, QMessageBox::Question, "T", "Open settings?", "Open", [&] { ++called; });
        // value(0) gives a null pointer for an empty list, which the next check reports; first()
        // must not be called on one.
        QMessageBox *box = notices(&parent).value(0);
        QVERIFY(box);
        QCOMPARE(box->buttons().size(), 2);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == "Open")
                button->click();
        }
        QCOMPARE(called, 1);
    }

    void multiButtonCallsOnceWithText()
    {
        QStringList got;
        // Two buttons share this text, and index 1 picks the second. The callback gets the text,
        // not the position.
        clickInModalBox("Same", 1);
        Util::multiButtonMessageBox("T", "Pick", {"Same", "Other", "Same"},
                                    [&](const QString &text) { got << text; }, nullptr);
        QCOMPARE(got, QStringList {"Same"});

        got.clear();
        // With no buttons to offer, the call has to return by itself, as no click is queued for
        // it.
        Util::multiButtonMessageBox("T", "Pick", {}, [&](const QString &text) { got << text; }, nullptr);
        QVERIFY(got.isEmpty());
    }

    void unsavedChangesPrompt_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QString>("click");
        QTest::addColumn<bool>("closedAtOnce");
        QTest::addColumn<QStringList>("callsAfterBox");
        QTest::addColumn<QStringList>("callsAfterLoop");
        // Without changes no box opens: discard runs inside close(), so it is there before the
        // loop turns.
        QTest::newRow("no changes: discard, then close") << false << "" << true
                                                         << QStringList {"discard"} << QStringList {"discard"};
        QTest::newRow("cancel keeps open") << true << "Cancel" << false << QStringList() << QStringList();
        // Choosing save refuses this close and leaves the window open; the action follows from the
        // event loop.
        QTest::newRow("save runs from the loop") << true << "Save & Close" << false << QStringList()
                                                 << QStringList {"save"};
        QTest::newRow("discard runs from the loop") << true << "Discard Changes" << false << QStringList()
                                                    << QStringList {"discard"};
    }
    void unsavedChangesPrompt()
    {
        QFETCH(bool, dirty);
        QFETCH(QString, click);
        QFETCH(bool, closedAtOnce);
        QFETCH(QStringList, callsAfterBox);
        QFETCH(QStringList, callsAfterLoop);

        ManagerWindow window;
        window.setWindowTitle("Servers");
        window.dirty = dirty;
        window.show();
        // In a button label && stands for one visible ampersand. No click is queued for the row
        // without a box, since it would keep waiting and hit the box of a later row.
        if (!click.isEmpty())
            clickInModalBox(click == "Save & Close" ? QString("Save && Close") : click);
        const bool closed = window.close();
        QCOMPARE(closed, closedAtOnce);
        QCOMPARE(window.isVisible(), !closedAtOnce);
        QCOMPARE(window.calls, callsAfterBox);
        // Runs what the prompt has queued; the calls are compared before and after to show on
        // which side the action falls.
        QCoreApplication::processEvents();
        QCOMPARE(window.calls, callsAfterLoop);
        QVERIFY(window.askOnClose);
    }

    void promptShowsTitleTextAndButtons()
    {
        ManagerWindow window;
        window.setWindowTitle("Encoders");
        window.dirty = true;
        window.show();
        QString title;
        QString text;
        QStringList buttons;
        // Capturing locals by reference works because window.close() blocks until the box is gone,
        // so they outlive the lambda.
        QTimer::singleShot(0, qApp, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            // The first button is Cancel, as the list compared below shows; it ends the prompt
            // without an action.
            box->buttons().first()->click();
        });
        window.close();
        QCOMPARE(title, QString("Encoders"));
        QCOMPARE(text, QString("Do you want to save your changes before closing?"));
        QCOMPARE(buttons, QStringList({"Cancel", "Discard Changes", "Save && Close"}));
    }

    void closingWithoutAskingResetsTheFlag()
    {
        ManagerWindow window;
        window.dirty = true;
        window.askOnClose = false;
        window.show();
        // The window has changes but closes without a question, and neither save nor discard runs.
        QVERIFY(window.close());
        QVERIFY(window.askOnClose);
        QVERIFY(window.calls.isEmpty());
    }

    void scheduledActionDroppedWithWindow()
    {
        auto *window = new ManagerWindow;
        window->dirty = true;
        window->show();
        bool saved = false;
        QCloseEvent event;
        bool ask = true;
        clickInModalBox("Save && Close");
        // Called directly rather than through close(), so the window can be deleted between the
        // answer and the loop turn that would run the save.
        Util::confirmUnsavedChangesOnClose(window, &event, ask, [] { return true; },
                                           [&] { saved = true; }, [] {});
        QVERIFY(!event.isAccepted());
        // Must come before processEvents: the pending save is tied to the window and goes with it.
        delete window;
        QCoreApplication::processEvents();
        QVERIFY(!saved);
    }

    void geometryRead()
    {
        // Has to precede the call that logs; Qt Test also fails the test if the announced message
        // does not come.
        QTest::ignoreMessage(QtDebugMsg, "Widget is nullptr");
        QCOMPARE(Util::getWindowGeometry(nullptr), QRect(0, 0, 1024, 768));
        QMainWindow window;
        window.setGeometry(100, 120, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        QCOMPARE(Util::getWindowGeometry(&window), before);
        window.showMaximized();
        QCoreApplication::processEvents();
        // A maximized window reports the geometry it will return to, so saving it does not store
        // the full-screen size as the normal one.
        QCOMPARE(Util::getWindowGeometry(&window), window.normalGeometry());
        QCOMPARE(Util::getWindowGeometry(&window).size(), before.size());
    }

    void geometryApplied_data()
    {
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QRect>("requested");
        QTest::addColumn<QRect>("expected"); // null: unchanged window
        QTest::addColumn<QString>("debug");
        QRect centred(0, 0, 300, 200);
        centred.moveCenter(avail.center());
        QRect shrunk(0, 0, avail.width(), avail.height());
        shrunk.moveCenter(avail.center());
        // QRect::right() and bottom() are the last pixels inside, so a window placed there shares
        // exactly one. For a screen 800 wide starting at 0, that is column 799.
        const QRect onePixel(avail.right(), avail.bottom(), 300, 200);
        QTest::newRow("on screen") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200) << "";
        QTest::newRow("overlaps by one pixel") << onePixel << onePixel << "";
        QTest::newRow("screen gone: centred") << QRect(avail.right() + 5000, 0, 300, 200) << centred << "";
        // Off screen and larger than it: the size is first cut to the available area, then
        // centred.
        QTest::newRow("screen gone: shrunk")
            << QRect(-20000, -20000, avail.width() + 500, avail.height() + 700) << shrunk << "";
        // The right edge lies left of the left one: 10 - 50 + 1 gives a width of -39.
        QTest::newRow("inverted") << QRect(QPoint(50, 50), QPoint(10, 10)) << QRect() << "Requested geometry is invalid";
        // The corners are in order, so the rectangle counts as valid, but its width would be
        // 1073741825 + 1073741824 + 1 = 2147483650, three more than an int can hold.
        QTest::newRow("too wide") << QRect(QPoint(INT_MIN / 2, 0), QPoint(INT_MAX / 2 + 2, 10)) << QRect()
                                  << "Requested geometry has invalid width or height";
    }
    void geometryApplied()
    {
        QFETCH(QRect, requested);
        QFETCH(QRect, expected);
        QFETCH(QString, debug);
        QWidget window;
        window.setGeometry(40, 50, 200, 100);
        const QRect before = window.geometry();
        if (!debug.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        Util::setWindowGeometry(&window, requested);
        // A null expectation marks the refused requests, after which the window must be where it
        // was.
        QCOMPARE(window.geometry(), expected.isNull() ? before : expected);
    }

    void microphoneIsGranted()
    {
        requestMicrophonePermission();
        QCOMPARE(microphonePermissionStatus(), 1);
        QCOMPARE(microphonePermissionStatusText(), QString("Granted"));
    }
};

ORVIX_TEST_MAIN(TestUtilDialogs)
#include "tst_UtilDialogs.moc"
