/*
 * Sends real pointer and key events to a shown PlayerWindow and checks what they do to the decks,
 * a sound board pad, the track properties dialog and the library. main brings up the display
 * before the QApplication and leaves its name in g_display; initTestCase skips the tests when that
 * is empty. It also makes the tone files, from which both tests import a library of their own
 * before they build the window. Menus and dialogs hold up the click that opened them, so the
 * polling timer that answers them has to be started before the click is sent.
 */
#include "AccessibilityBus.h"
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "XvfbServer.h"
#include "library/ImportWorker.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/AccessibleFactory.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"
#include "widgets/TrackPropertiesDialog.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

// Library rows driven by real X input (xdotool on a private Xvfb): double-clicks
// that alternate the decks and the row context menu's load entries.
namespace {

QByteArray g_display;

bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QLatin1String(name)).isEmpty();
}

// xdotool with the arguments, to its end, while this thread's event loop runs.
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000))
        return false;
    // The window that receives the click lives in this thread, so the wait has to keep handling
    // events. QProcess::waitForFinished would block them until xdotool had ended.
    QElapsedTimer timer;
    timer.start();
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 15000)
        QTest::qWait(20);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QStringList clickAt(const QPoint &global, int button, int repeat)
{
    // All steps go to one xdotool process and run in order. clickAt({400, 300}, 1, 2) gives
    // "mousemove 400 300 sleep 0.1 click --repeat 2 --delay 80 1": the pause lets the pointer
    // arrive first, and 80 ms between the clicks is short enough for a double-click. Button 1 is
    // the left one, 3 the right one.
    return { QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
        QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"),
        QStringLiteral("--repeat"), QString::number(repeat), QStringLiteral("--delay"),
        QStringLiteral("80"), QString::number(button) };
}

} // namespace

class TestPlayerLibraryX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QStringList m_files;

    static QPoint rowCentre(PlayerWindow &w, int row)
    {
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // Scrolling comes first because visualItemRect depends on the scroll position. The result
        // is in screen coordinates, as mousemove expects. The row must have an item in column 3.
        table->scrollToItem(table->item(row, 3));
        const QRect cell = table->visualItemRect(table->item(row, 3));
        return table->viewport()->mapToGlobal(cell.center());
    }

    // Runs action once the row menu is open (inside its own event loop).
    static void whenMenuOpens(const std::function<void(QMenu *)> &action)
    {
        // No parent owns this timer; it deletes itself once it has found the menu. Whatever the
        // action captures by reference must still exist by then.
        auto *timer = new QTimer;
        timer->setInterval(50);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu || menu->objectName() != QLatin1String("libraryTrackMenu")
                || !menu->isVisible())
                return;
            // Stopped before the action runs, so that an action that handles events cannot be
            // entered a second time. deleteLater is needed because the timer is still emitting its
            // signal here.
            timer->stop();
            timer->deleteLater();
            action(menu);
        });
        timer->start();
    }

private slots:
    void initTestCase()
    {
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (!haveTool("xdotool"))
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        SettingsManager::instance()->playerSettings = SettingsManager::PlayerSettings {};
        for (int i = 0; i < 4; ++i) {
            m_files << m_dir.filePath(QStringLiteral("t%1.wav").arg(i));
            QVERIFY(LibraryMediaFixtures::makeTone(m_files.last(), 20.0, 48000, 2, 300 + 100 * i));
        }
    }

    void doubleClicksAlternateTheDecksAndTheMenuLoads()
    {
        LibraryTestRig rig;
        rig.lib->open();
        rig.lib->close();
        {
            // run() has to return with the import finished, because the window built below must
            // find all four tracks.
            ImportWorker worker(rig.dir.path(), rig.dir.path(), m_files,
                ImportWorker::ReferenceInPlace, {});
            WorkerThread thread(&worker);
            thread.run();
        }
        // Declared before the window, so they are destroyed after it.
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 4);
        w.resize(1600, 1000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(300);
        auto uidOn = [&w](DeckWidget *deck) { return w.trackLoader()->deckLoadedUid(deck); };

        // Both empty: A; then the empty one; then, both loaded and stopped, the other
        // than the last chosen.
        const QList<QPair<int, DeckWidget *>> steps { { 0, w.deckA() }, { 1, w.deckB() },
            { 2, w.deckA() }, { 3, w.deckB() }, { 0, w.deckA() } };
        // Each load is waited for before the next click, since the choice of deck depends on what
        // is loaded by then. Afterwards deck A holds row 0 and deck B row 3.
        for (const auto &[row, deck] : steps) {
            QVERIFY(xdotool(clickAt(rowCentre(w, row), 1, 2)));
            QTRY_COMPARE(uidOn(deck), w.libraryRows().at(row).uid);
        }
        // Deck A plays: the other deck.
        w.deckA()->play();
        QTRY_VERIFY(w.deckA()->isPlaying());
        QVERIFY(xdotool(clickAt(rowCentre(w, 2), 1, 2)));
        QTRY_COMPARE(uidOn(w.deckB()), w.libraryRows().at(2).uid);
        // Both play: nothing loads, the red hint.
        w.deckB()->play();
        QTRY_VERIFY(w.deckB()->isPlaying());
        // Background analyses of the loads above report on the same status bar and
        // may replace the hint at once: it is checked as shown.
        QSignalSpy hints(w.statusBar(), &QStatusBar::messageChanged);
        QVERIFY(xdotool(clickAt(rowCentre(w, 3), 1, 2)));
        QTRY_VERIFY(std::any_of(hints.cbegin(), hints.cend(), [](const QList<QVariant> &hint) {
            return hint.first().toString()
                == QLatin1String("Both decks are playing. Use the right-click menu to choose a deck.");
        }));
        // Row 3 was double-clicked, yet A keeps row 0 and B keeps row 2 from the steps before.
        QCOMPARE(uidOn(w.deckA()), w.libraryRows().at(0).uid);
        QCOMPARE(uidOn(w.deckB()), w.libraryRows().at(2).uid);

        // The row menu: "Load to Deck A" clicked with the pointer.
        whenMenuOpens([](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->text() == QLatin1String("Load to Deck A")) {
                    const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
                    // Started detached so that this callback returns at once and the menu's own
                    // event loop can receive the click. Waiting for xdotool here would nest one
                    // more loop inside it.
                    QProcess::startDetached(
                        QStringLiteral("xdotool"), clickAt(at, 1, 1));
                }
            }
        });
        // Both decks were set playing and not stopped since, so a double-click would be refused.
        // The entry picked from the menu loads row 3 onto A all the same.
        QVERIFY(xdotool(clickAt(rowCentre(w, 3), 3, 1)));
        QTRY_COMPARE(uidOn(w.deckA()), w.libraryRows().at(3).uid);

        // While a show plays deck A, its entry is disabled; the pads list their titles.
        w.m_show->m_showRunning = true;
        w.m_show->m_showCurrentDeck = w.deckA();
        w.m_show->m_showNextDeck = w.deckB();
        w.soundboard()->assignPad(1, 2, w.libraryRows().at(0).uid, m_files.at(0),
            QStringLiteral("Jingle"), 20.0);
        QStringList seen;
        // Starts as true, so the check below also fails if the entry is never found.
        bool deckAEnabled = true;
        whenMenuOpens([&](QMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->text() == QLatin1String("Load to Deck A"))
                    deckAEnabled = action->isEnabled();
                if (action->menu() && action->text() == QLatin1String("Load to Sound Board")) {
                    // Bank and pad indexes count from 0: at(1) is Bank 2, and the pad assigned
                    // above as (1, 2) shows up there as Pad 3.
                    QMenu *bank2 = action->menu()->actions().at(1)->menu();
                    for (QAction *pad : bank2->actions().mid(0, 4))
                        seen << pad->text();
                    bank2->actions().at(3)->trigger(); // Bank 2, Pad 4
                }
            }
            // trigger() runs the entry without closing the menu, so it has to be closed here for
            // the right-click's handler to go on.
            menu->close();
        });
        // Background analyses may post their own lines right after this one.
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        QVERIFY(xdotool(clickAt(rowCentre(w, 1), 3, 1)));
        QTRY_COMPARE(w.soundboard()->padUid(1, 3), w.libraryRows().at(1).uid);
        QVERIFY(!deckAEnabled);
        QCOMPARE(seen,
            QStringList({ QStringLiteral("Pad 1 (empty)"), QStringLiteral("Pad 2 (empty)"),
                QStringLiteral("Pad 3: Jingle"), QStringLiteral("Pad 4 (empty)") }));
        QStringList shown;
        for (const QList<QVariant> &message : std::as_const(messages))
            shown << message.first().toString();
        QVERIFY2(shown.contains(QStringLiteral("Loaded \"t1\" into Sound Board (Bank 2, Pad 4).")),
            qPrintable(shown.join(" | ")));
        w.m_show->m_showRunning = false;
        w.deckA()->stop();
        w.deckB()->stop();
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }

    void altDoubleClickOpensThePropertiesAndTheKeysAskFirst()
    {
        LibraryTestRig rig;
        rig.lib->open();
        rig.lib->close();
        {
            ImportWorker worker(rig.dir.path(), rig.dir.path(), m_files.mid(0, 2),
                ImportWorker::ReferenceInPlace, {});
            WorkerThread thread(&worker);
            thread.run();
        }
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 2);
        w.resize(1600, 1000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(300);

        // Alt with the double-click: the properties of that row, nothing loaded.
        QString openedTitle;
        auto *poll = new QTimer(&w);
        poll->setInterval(20);
        connect(poll, &QTimer::timeout, poll, [poll, &openedTitle] {
            auto *dialog = qobject_cast<TrackPropertiesDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            openedTitle = dialog->windowTitle();
            // reject() ends the dialog's modal loop, and with it the handler of the double-click.
            // The timer is stopped first, so it cannot fire for the same dialog again.
            poll->stop();
            dialog->reject();
        });
        poll->start();
        const QPoint at = rowCentre(w, 1);
        // Key and clicks go into one xdotool call, so Alt is down for both clicks and released
        // after them. Left down, it would also apply to the Delete key below.
        QStringList altClick { QStringLiteral("keydown"), QStringLiteral("alt") };
        altClick << clickAt(at, 1, 2) << QStringLiteral("keyup") << QStringLiteral("alt");
        QVERIFY(xdotool(altClick));
        QTRY_COMPARE(openedTitle,
            QStringLiteral("Track Properties - ") + w.libraryRows().at(1).title);
        // Without Alt, this double-click would have loaded the row onto deck A, as both decks are
        // empty.
        QVERIFY(!w.deckA()->hasTrack());
        QVERIFY(!w.deckB()->hasTrack());

        // Delete on the table asks before anything is removed.
        QVERIFY(xdotool(clickAt(rowCentre(w, 0), 1, 1)));
        QString asked;
        auto *answer = new QTimer(&w);
        answer->setInterval(20);
        connect(answer, &QTimer::timeout, answer, [answer, &asked] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Title and text are joined with '|' so that one comparison waits for both.
            asked = box->windowTitle() + QLatin1Char('|') + box->text();
            answer->stop();
            box->button(QMessageBox::No)->click();
        });
        answer->start();
        // The key goes to the widget that has the focus. The single click above gives it to the
        // table and selects row 0, hence the count of 1 in the question.
        QVERIFY(xdotool({ QStringLiteral("key"), QStringLiteral("Delete") }));
        QTRY_COMPARE(asked,
            QStringLiteral("Remove Tracks|Do you really want to remove 1 track(s) from the "
                           "library?"));
        QCOMPARE(w.libraryTrackCount(), 2);
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    AccessibilityBus *started = nullptr;
    // QApplication connects to its display when it is constructed, so the desktop has to be up by
    // then. The display and bus objects are declared before it and therefore outlive it.
    g_display = bus.startDesktop(xvfb, 1920, 1080, &started);
    QApplication app(argc, argv);
    installAccessibleFactory();
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerLibraryX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_PlayerLibraryX11.moc"
