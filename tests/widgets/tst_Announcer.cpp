/*
 * Drives the process-wide Announcer on a fake clock and reads back what it spoke, to whom and
 * when, so waits of several seconds are checked without real time passing. Each test gets a fresh
 * clock and source object from init(), announces texts, moves the clock on and compares the spoken
 * list. The Announcer keeps a bare pointer to that clock, so cleanup() has to detach it before the
 * clock is destroyed. The later tests leave the queue aside and check the free function
 * itemViewKeyAction() and the accessible interfaces that the installed factory gives group boxes
 * and tables.
 */
#include "FakeWidgetClock.h"
#include "TestGuard.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Screen-reader support: how announcements are queued, joined and paced on an
// injected clock (read back as the screen reader would have got them), the
// key classifier of the item views, and the accessible interfaces of group
// boxes and grouped tables.
namespace {

// A spoken text reduced to what the tests compare. The time is in whole milliseconds, so expected
// values can be written as plain numbers.
struct Heard
{
    QString text;
    int politeness;
    qint64 atMs;
};

// Copies the Announcer's record, so a list taken earlier doesn't change when the clock moves on.
// Dividing by 1000000 turns nanoseconds into milliseconds and cuts off any fraction.
QList<Heard> heard()
{
    QList<Heard> out;
    for (const Announcer::Spoken &s : Announcer::instance()->spokenTexts())
        out.append({ s.text, s.politeness, s.atNs / 1000000 });
    return out;
}

// Advances the clock in 10 ms steps until something is spoken; the time of
// the first text, -1 when none came within limitMs.
qint64 advanceUntilSpoken(FakeWidgetClock &clock, qint64 limitMs)
{
    // The check comes before the step, so a text that is already in the record ends the search at
    // once. Callers therefore call clearSpoken() first when an earlier text is still there. The
    // result is the time stored with the text, not t, and t counts from the call rather than from
    // the clock's zero.
    for (qint64 t = 0; t <= limitMs; t += 10) {
        if (!Announcer::instance()->spokenTexts().isEmpty())
            return Announcer::instance()->spokenTexts().first().atNs / 1000000;
        clock.advanceMs(10);
    }
    return -1;
}

} // namespace

// QtTest runs init() and cleanup() around each test and around each row of a data-driven one, so
// every row starts with a new clock and an empty record even though the Announcer is shared.
class TestAnnouncer : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeWidgetClock> m_clock;
    // The object announcements are made for. Tests destroy it early to see what happens to a text
    // whose source is gone.
    std::unique_ptr<QObject> m_source;

private slots:
    // Installed before the first query because QAccessible caches the interface it has made for an
    // object.
    void initTestCase() { installAccessibleFactory(); }

    void init()
    {
        // The probe answers yes here so that the tests don't depend on a screen reader running on
        // the machine; with a probe that answers no, nothing is queued at all.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        m_clock = std::make_unique<FakeWidgetClock>();
        Announcer::instance()->setClock(m_clock.get());
        Announcer::instance()->clearSpoken();
        m_source = std::make_unique<QObject>();
    }

    void cleanup()
    {
        // The Announcer was handed the raw pointer from m_clock, so it must let go of it before
        // reset() destroys the clock.
        Announcer::instance()->setClock(nullptr);
        m_clock.reset();
        Announcer::instance()->setAssistiveTechnologyProbe({});
    }

    // Both kinds of text are refused on arrival: nothing waits, no timer runs, and even 10 seconds
    // later nothing has been spoken.
    void nothingIsQueuedWithoutAssistiveTechnology()
    {
        Announcer::instance()->setAssistiveTechnologyProbe([] { return false; });
        announceForAccessibility(m_source.get(), QStringLiteral("Pad 1: Jingle, playing"), 0);
        announceForAccessibility(m_source.get(), QStringLiteral("Stream lost"), 1);
        QVERIFY(Announcer::instance()->pendingTexts().isEmpty());
        QVERIFY(!Announcer::instance()->isTimerRunning());
        m_clock->advanceMs(10000);
        QVERIFY(Announcer::instance()->spokenTexts().isEmpty());
    }

    void nullSourceOrEmptyTextSaysNothing()
    {
        announceForAccessibility(nullptr, QStringLiteral("text"), 1);
        announceForAccessibility(m_source.get(), QString(), 1);
        announceForAccessibility(m_source.get(), QString(), 0);
        m_clock->advanceMs(1000);
        QVERIFY(heard().isEmpty());
    }

    // The wait is counted from the first text and later ones don't restart it: texts at 0, 100 and
    // 200 ms come out together at 250 ms.
    void threePoliteTextsAreSpokenOnceJoined()
    {
        announceForAccessibility(m_source.get(), QStringLiteral("Pad 1: Jingle, stopped"), 0);
        m_clock->advanceMs(100);
        announceForAccessibility(m_source.get(), QStringLiteral("Pad 2: Horn, playing"), 0);
        m_clock->advanceMs(100);
        announceForAccessibility(m_source.get(), QStringLiteral("Recording started"), 0);
        // 100 + 100 + 49 = 249 ms, one short of the deadline; the next single millisecond has to
        // release the text.
        m_clock->advanceMs(49);
        QVERIFY(heard().isEmpty());
        m_clock->advanceMs(1);
        QList<Heard> got = heard();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().text,
            QStringLiteral("Pad 1: Jingle, stopped. Pad 2: Horn, playing. Recording started"));
        QCOMPARE(got.first().politeness, 0);
        QCOMPARE(got.first().atMs, 250);
        QCOMPARE(Announcer::instance()->spokenTexts().first().target.data(), m_source.get());
        // A long further wait shows that the joined text isn't repeated and that no part of it was
        // left in the queue.
        m_clock->advanceMs(10000);
        QCOMPARE(heard().size(), 1);
        QVERIFY(Announcer::instance()->pendingTexts().isEmpty());
    }

    // The time a polite text waits grows with the length of the assertive one before it, up to a
    // limit. 100 and 1000 characters both give 6000 ms, so the limit is already in force at 100.
    // The times are multiples of 10, matching the step of advanceUntilSpoken().
    void assertiveTextHoldsPoliteOnesBack_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<qint64>("politeAtMs");
        QTest::newRow("10 characters") << 10 << qint64(1050);
        QTest::newRow("100 characters") << 100 << qint64(6000);
        QTest::newRow("1000 characters, capped") << 1000 << qint64(6000);
    }
    void assertiveTextHoldsPoliteOnesBack()
    {
        QFETCH(int, length);
        QFETCH(qint64, politeAtMs);
        const QString urgent(length, QLatin1Char('x'));
        announceForAccessibility(m_source.get(), urgent, 1);
        // The clock hasn't moved since the call, so the assertive text must have been spoken
        // within it, at time 0.
        QList<Heard> got = heard();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got.first().text, urgent);
        QCOMPARE(got.first().politeness, 1);
        QCOMPARE(got.first().atMs, 0);

        announceForAccessibility(m_source.get(), QStringLiteral("Pad 1: Jingle, playing"), 0);
        // Removes the assertive text from the record; otherwise advanceUntilSpoken() would return
        // its time, 0, at once.
        Announcer::instance()->clearSpoken();
        QCOMPARE(advanceUntilSpoken(*m_clock, 10000), politeAtMs);
        QCOMPARE(heard().first().text, QStringLiteral("Pad 1: Jingle, playing"));
    }

    // An assertive text while polite ones wait pushes the waiting ones back.
    void assertiveTextWhileWaitingRestartsTheWait()
    {
        // Alone, this text would be due at 250 ms. The 10-character assertive text at 200 ms moves
        // it to 200 + 1050 = 1250 ms, the same delay as in the 10-character row above, counted
        // from the interruption.
        announceForAccessibility(m_source.get(), QStringLiteral("first"), 0);
        m_clock->advanceMs(200);
        announceForAccessibility(m_source.get(), QStringLiteral("0123456789"), 1);
        Announcer::instance()->clearSpoken();
        QCOMPARE(advanceUntilSpoken(*m_clock, 5000), qint64(200 + 1050));
    }

    // A screen reader reads out a control when it gets the focus, so a text queued before that has
    // to wait until the reading should be over. Here the text would be due at 250 ms, but the
    // focus moves at 100 ms and holds it until 100 + 2200 = 2300 ms.
    void focusChangePushesQueuedTextsBehindTheReading()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new QLineEdit(&window);
        auto *control = new QLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(control);
        // 20 characters read: "Pad volume Level 100".
        control->setAccessibleName(QStringLiteral("Pad volume"));
        control->setAccessibleDescription(QStringLiteral("Level 100"));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus is put on another field first, so that moving it to the control later is a
        // real change of focus. This needs an active window, hence the wait above.
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());

        announceForAccessibility(m_source.get(), QStringLiteral("Deck A, playing"), 0);
        m_clock->advanceMs(100);
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const qint64 focusAt = m_clock->nowNs() / 1000000;
        Announcer::instance()->clearSpoken();
        QCOMPARE(advanceUntilSpoken(*m_clock, 10000), focusAt + 2200);
        // Spoken to the focused control.
        QCOMPARE(Announcer::instance()->spokenTexts().first().target.data(), control);

        // A later, shorter reading never brings the deadline forward.
        const QString longText(80, QLatin1Char('y'));
        announceForAccessibility(m_source.get(), longText, 1); // busy for 5600 ms
        // The field called first has no accessible name or description, so its reading is shorter
        // than the time still reserved for the long text, and the reserved end must stay exactly
        // where it was.
        const qint64 busy = Announcer::instance()->busyUntilNs();
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QCOMPARE(Announcer::instance()->busyUntilNs(), busy);
    }

    void textsWithoutATargetAreDropped()
    {
        // A focused widget can serve as the target, as the test before this one shows, so these
        // two checks make sure that none is there to take the text once its source is destroyed.
        QVERIFY(!QApplication::focusWidget());
        QVERIFY(!QApplication::activeWindow());
        announceForAccessibility(m_source.get(), QStringLiteral("Pad 1: Jingle, finished"), 0);
        m_source.reset();
        m_clock->advanceMs(300);
        QVERIFY(heard().isEmpty());
        QVERIFY(Announcer::instance()->pendingTexts().isEmpty());

        // An assertive one too.
        auto gone = std::make_unique<QObject>();
        QObject *raw = gone.get();
        announceForAccessibility(raw, QStringLiteral("first"), 0);
        gone.reset();
        auto other = std::make_unique<QObject>();
        announceForAccessibility(other.get(), QStringLiteral("second"), 0);
        other.reset();
        m_clock->advanceMs(300);
        QVERIFY(heard().isEmpty());
    }

    // The program's own clock paces the same way.
    void systemClockSpeaksAfterTheShortWait()
    {
        // A null clock puts the Announcer back on its own time source, so this test really waits.
        // The timer starts before the announcement, which keeps the lower bound of 250 ms valid
        // however slowly the test runs; there is no exact upper bound.
        Announcer::instance()->setClock(nullptr);
        QElapsedTimer elapsed;
        elapsed.start();
        announceForAccessibility(m_source.get(), QStringLiteral("Pad 1: Jingle, playing"), 0);
        QTRY_COMPARE(heard().size(), 1);
        QVERIFY(elapsed.elapsed() >= 250);
        QCOMPARE(heard().first().text, QStringLiteral("Pad 1: Jingle, playing"));
    }

    // ------------------------------------------------------------ item views

    void itemViewKeyAction_data()
    {
        // The expected action is 1 for a Return or Enter press on a current row, 2 for a context
        // menu asked for by keyboard, and 0 for anything else here. Ctrl and Shift rule the key
        // out, while Alt and the keypad flag don't.
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("current");
        QTest::addColumn<int>("action");
        const int none = int(Qt::NoModifier);
        QTest::newRow("return") << "key" << int(Qt::Key_Return) << none << true << 1;
        QTest::newRow("ctrl+return")
            << "key" << int(Qt::Key_Return) << int(Qt::ControlModifier) << true << 0;
        QTest::newRow("alt+return")
            << "key" << int(Qt::Key_Return) << int(Qt::AltModifier) << true << 1;
        QTest::newRow("keypad enter")
            << "key" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << 1;
        QTest::newRow("shift+enter")
            << "key" << int(Qt::Key_Enter) << int(Qt::ShiftModifier) << true << 0;
        QTest::newRow("space") << "key" << int(Qt::Key_Space) << none << true << 0;
        QTest::newRow("return without a current row")
            << "key" << int(Qt::Key_Return) << none << false << 0;
        QTest::newRow("keyboard context menu") << "menu:keyboard" << 0 << none << true << 2;
        QTest::newRow("mouse context menu") << "menu:mouse" << 0 << none << true << 0;
        QTest::newRow("key release") << "release" << int(Qt::Key_Return) << none << true << 0;
    }
    void itemViewKeyAction()
    {
        QFETCH(QString, event);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, current);
        QFETCH(int, action);
        // A new table has no current cell, so the row without one simply skips setCurrentCell().
        QTableWidget table(3, 2);
        if (current)
            table.setCurrentCell(1, 0);
        std::unique_ptr<QEvent> e;
        if (event == QLatin1String("key"))
            e = std::make_unique<QKeyEvent>(
                QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        else if (event == QLatin1String("release"))
            e = std::make_unique<QKeyEvent>(
                QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
        else
            e = std::make_unique<QContextMenuEvent>(event.endsWith(QLatin1String("keyboard"))
                    ? QContextMenuEvent::Keyboard
                    : QContextMenuEvent::Mouse,
                QPoint(5, 5));
        // The leading :: is needed because this test method has the same name and would hide the
        // free function. A null view gives 0 whatever the event is.
        QCOMPARE(::itemViewKeyAction(&table, e.get()), action);
        QCOMPARE(::itemViewKeyAction(nullptr, e.get()), 0);
    }

    // ------------------------------------------------------------ interfaces

    void groupBoxesReadAsCheckBoxOrGrouping()
    {
        QWidget window;
        auto *checkable = new QGroupBox(QStringLiteral("&Record on start"), &window);
        checkable->setCheckable(true);
        checkable->setChecked(true);
        auto *plain = new QGroupBox(QStringLiteral("Levels"), &window);
        auto *named = new QGroupBox(QStringLiteral("Title"), &window);
        named->setAccessibleName(QStringLiteral("Own name"));

        // QAccessible owns the interfaces it returns, so they are not deleted here and stay usable
        // while the boxes live.
        QAccessibleInterface *c = QAccessible::queryAccessibleInterface(checkable);
        QAccessibleInterface *p = QAccessible::queryAccessibleInterface(plain);
        QVERIFY(c && p);
        QCOMPARE(c->role(), QAccessible::CheckBox);
        QCOMPARE(c->text(QAccessible::Name), QStringLiteral("Record on start"));
        QVERIFY(c->state().checkable);
        QVERIFY(c->state().checked);
        QVERIFY(c->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        QVERIFY(c->actionInterface()
                    ->keyBindingsForAction(QAccessibleActionInterface::toggleAction())
                    .isEmpty());
        QCOMPARE(p->role(), QAccessible::Grouping);
        QVERIFY(!p->state().checkable);
        QVERIFY(!p->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
        QCOMPARE(QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name),
            QStringLiteral("Own name"));

        // The action must really switch the box: one toggled signal, and the same interface
        // reports the new state. A disabled box and a plain one ignore the action, so their counts
        // stay at 1 and 0.
        QSignalSpy toggled(checkable, &QGroupBox::toggled);
        c->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(toggled.count(), 1);
        QVERIFY(!checkable->isChecked());
        QVERIFY(!c->state().checked);
        checkable->setEnabled(false);
        c->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(toggled.count(), 1);
        QSignalSpy plainToggled(plain, &QGroupBox::toggled);
        p->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(plainToggled.count(), 0);
    }

    void tablesMarkedAsGroupReadAsGrouping()
    {
        QWidget window;
        auto *grouped = new QTableWidget(2, 2, &window);
        // The property is set before the first query, since the interface is cached from then on.
        // The second table, without it, keeps the usual table role.
        grouped->setProperty("accessibleAsGroup", true);
        auto *table = new QTableWidget(2, 2, &window);
        QCOMPARE(QAccessible::queryAccessibleInterface(grouped)->role(), QAccessible::Grouping);
        QCOMPARE(QAccessible::queryAccessibleInterface(table)->role(), QAccessible::Table);
    }
};

ORVIX_TEST_MAIN(TestAnnouncer)
#include "tst_Announcer.moc"
