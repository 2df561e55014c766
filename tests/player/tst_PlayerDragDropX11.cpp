/*
 * Builds a library of four generated tones, fills the show from it, and checks what real mouse
 * drags do to the show order and to two decks. main brings up the display before Qt starts, and
 * its name in g_display decides whether the test runs or is skipped. Widget positions are turned
 * into global points, xdotool replays them as pointer steps, and the window's own state is then
 * polled for the result. The drags form one sequence: each expected order starts from the one
 * before.
 */
#include "AccessibilityBus.h"
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "XvfbServer.h"
#include "library/ImportWorker.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// Real X drags (xdotool on a private Xvfb) out of the library table and the
// Show List onto Show List positions and a deck.
namespace {

// Set by main before the test object exists; empty means no display, and initTestCase then skips.
QByteArray g_display;

// xdotool with the arguments, to its end, while this thread's event loop
// runs (the drag's own loop runs inside it).
bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForStarted(5000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // A blocking wait here would stall the drag, whose source and target both live in this process
    // and need its events.
    while (process.state() != QProcess::NotRunning && timer.elapsed() < 20000)
        QTest::qWait(20);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Press at from, move in steps past the drag distance, then to to, release.
QStringList dragFromTo(const QPoint &from, const QPoint &to)
{
    const auto move = [](const QPoint &p) {
        return QStringList { QStringLiteral("mousemove"), QString::number(p.x()),
            QString::number(p.y()), QStringLiteral("sleep"), QStringLiteral("0.15") };
    };
    QStringList args = move(from);
    args << QStringLiteral("mousedown") << QStringLiteral("1");
    // With Qt's default drag distance of 10 pixels, the 6 pixel step stays below it and the step
    // to (20, 4) crosses it. The release comes one pixel right of the target.
    args << move(from + QPoint(6, 0)) << move(from + QPoint(20, 4)) << move(to - QPoint(4, 0))
         << move(to) << move(to + QPoint(1, 0));
    args << QStringLiteral("mouseup") << QStringLiteral("1") << QStringLiteral("sleep")
         << QStringLiteral("0.2");
    return args;
}

} // namespace

class TestPlayerDragDropX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Imported by reference, so the files must stay in m_dir while the library is in use.
    QStringList m_files;

    // A global point 4 pixels inside the row's top or bottom edge, in column 3. The half chosen
    // decides whether a drop lands before or after the row.
    static QPoint inRow(QTableWidget *table, int row, bool lower)
    {
        const QRect rect = table->visualRect(table->model()->index(row, 3));
        // visualRect is in viewport coordinates; mapping through the table itself would be off by
        // the header.
        return table->viewport()->mapToGlobal(
            QPoint(rect.center().x(), lower ? rect.bottom() - 4 : rect.top() + 4));
    }
    static QList<int> uids(const PlayerWindow &w)
    {
        QList<int> out;
        for (const ShowEntry &entry : w.showEntries())
            out << entry.uid;
        return out;
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions too.
        if (g_display.isEmpty())
            QSKIP("Xvfb is not installed");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QVERIFY(m_dir.isValid());
        SettingsManager::instance()->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        SettingsManager::instance()->playerSettings = SettingsManager::PlayerSettings {};
        for (int i = 0; i < 4; ++i) {
            m_files << m_dir.filePath(QStringLiteral("x%1.wav").arg(i));
            QVERIFY(LibraryMediaFixtures::makeTone(m_files.last(), 3.0, 48000, 2, 350 + 90 * i));
        }
    }

    void rowsAreDraggedOntoTheShowListAndADeck()
    {
        LibraryTestRig rig;
        rig.lib->open();
        rig.lib->close();
        {
            ImportWorker worker(rig.dir.path(), rig.dir.path(), m_files,
                ImportWorker::ReferenceInPlace, {});
            WorkerThread thread(&worker);
            thread.run();
        }
        // Declared before the window, so they outlive it even when a failed check returns early.
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 4);
        w.resize(1800, 1040);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Row 3 is left out, so its uid can only enter the show through the first drag.
        w.showList()->addLibraryRowsToShow({ 0, 1, 2 });
        QTest::qWait(300);
        QTableWidget *library = w.libraryWidget()->libraryTable();
        QTableWidget *show = w.showListWidget()->showTable();
        const QList<int> lib { w.libraryRows().at(0).uid, w.libraryRows().at(1).uid,
            w.libraryRows().at(2).uid, w.libraryRows().at(3).uid };

        // Library row 3 onto the lower half of show row 0: at 1.
        QVERIFY(xdotool(dragFromTo(inRow(library, 3, false), inRow(show, 0, true))));
        QTRY_COMPARE(uids(w), (QList<int> { lib[0], lib[3], lib[1], lib[2] }));
        // Show entry 0 onto the lower half of entry 2: to index 2.
        QVERIFY(xdotool(dragFromTo(inRow(show, 0, false), inRow(show, 2, true))));
        // From 0, 3, 1, 2 the drop points at position 3; taking entry 0 out shifts that to 2,
        // giving 3, 1, 0, 2.
        QTRY_COMPARE(uids(w), (QList<int> { lib[3], lib[1], lib[0], lib[2] }));
        // A library row onto deck A.
        const QPoint deckA = w.deckA()->mapToGlobal(w.deckA()->rect().center());
        QVERIFY(xdotool(dragFromTo(inRow(library, 2, false), deckA)));
        QTRY_COMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), lib[2]);
        // Two selected rows onto deck B: refused with the warning.
        ModalAnswerer answers;
        library->clearSelection();
        library->selectionModel()->select(library->model()->index(0, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        library->selectionModel()->select(library->model()->index(1, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QPoint deckB = w.deckB()->mapToGlobal(w.deckB()->rect().center());
        // The press lands on a row already selected, so the drag carries both.
        QVERIFY(xdotool(dragFromTo(inRow(library, 1, false), deckB)));
        QTRY_COMPARE(answers.titles, QStringList { QStringLiteral("Cannot Load Multiple Tracks") });
        // A uid of 0 means the deck holds no track.
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckB()), 0);

        w.deckA()->stop();
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }
};

int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    XvfbServer xvfb;
    AccessibilityBus bus;
    AccessibilityBus *started = nullptr;
    // Must precede QApplication, which connects to the display while it is constructed.
    g_display = bus.startDesktop(xvfb, 1920, 1080, &started);
    QApplication app(argc, argv);
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerDragDropX11 tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_PlayerDragDropX11.moc"
