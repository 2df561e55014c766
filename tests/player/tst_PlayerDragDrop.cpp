/*
 * Feeds synthetic drag and drop events to a real player window and checks what lands in the Show
 * List, on the decks and pads, and in the library. The helpers deliver an event either through the
 * window's event filter, for the viewports of the two tables, or straight to the target widget.
 * Six tones are imported once, and the library stays open for the whole run. Each test builds its
 * own window, and open() gives it a layout with the rows in view and a fresh Show List. The
 * payload readers are tested separately as plain functions, without a window.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "ModalAnswerer.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "library/ImportWorker.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerDragPayload.h"
#include "player/PlayerWindow.h"
#include "player/LibraryDragDrop.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/Announcer.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/DragDropFormats.h"
#include "widgets/ShowListItemDelegate.h"
#include "widgets/ShowListWidget.h"
#include "widgets/SoundboardButton.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The window's event filter, which the tests call as the toolkit would.
struct TestPlayerDragDropAccess
{
    // Only declared here, because the helpers below need it before the test class exists. The
    // definition stands after the class, since it forwards to a static method of that class.
    static bool filter(PlayerWindow *w, QObject *watched, QEvent *event);
};

namespace {

// Names the tracks behind the entries, in list order. The same uid can appear twice when a track
// was added twice.
QList<int> uidsOf(const QList<ShowEntry> &entries)
{
    QList<int> out;
    for (const ShowEntry &entry : entries)
        out << entry.uid;
    return out;
}

// Names the entries themselves. An id is handed out once for each entry, so it can follow an entry
// through a move where the uid could be ambiguous.
QList<int> idsOf(const QList<ShowEntry> &entries)
{
    QList<int> out;
    for (const ShowEntry &entry : entries)
        out << entry.id;
    return out;
}

// Drag events go straight to the widget (or through the window's filter of
// a table viewport), as the toolkit's drag manager hands them on; sendEvent
// would route them by the pointer instead. True when accepted.
bool deliver(PlayerWindow *w, QWidget *target, QEvent *event)
{
    // Cleared first, so that an accepted event at the end can only have been accepted by a
    // handler.
    event->setAccepted(false);
    const QTableWidget *library = w->libraryWidget()->libraryTable();
    const QTableWidget *show = w->showListWidget()->showTable();
    // For the two viewports the filter is the handler. When it returns false the event would go on
    // to the table itself, and the helper counts that as refused without sending it there.
    if (target == library->viewport() || target == show->viewport()) {
        if (!TestPlayerDragDropAccess::filter(w, target, event))
            return false;
    } else {
        // event() is protected in QWidget but public in QObject. The cast only gets past the
        // access check: the call is virtual and still reaches the widget's own override.
        static_cast<QObject *>(target)->event(event);
    }
    return event->isAccepted();
}

// Takes the payload: a drop's data belongs to the drag, which ends with it.
bool drop(PlayerWindow *w, QWidget *target, const QPoint &pos, QMimeData *data)
{
    // The data is freed when this returns, so callers pass a newly made object and must not touch
    // it afterwards.
    const std::unique_ptr<QMimeData> owned(data);
    QDropEvent event(QPointF(pos), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
        Qt::NoModifier);
    return deliver(w, target, &event);
}

// Unlike drop(), this leaves the data with the caller, so that one payload can serve a whole
// series of moves.
bool dragMove(PlayerWindow *w, QWidget *target, const QPoint &pos, QMimeData *data)
{
    QDragMoveEvent event(pos, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
        Qt::NoModifier);
    return deliver(w, target, &event);
}

// The result has no owner yet. The callers pass it straight to drop(), which frees it.
QMimeData *filesData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

// Drags out of the library table and the Show List and drops onto the Show
// List, the library table, the window, the decks and the pads, with
// synthetic events on a shown window (offscreen) over a real library; the
// payload readers on hostile payloads.
class TestPlayerDragDrop : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SettingsManager *m_settings = nullptr;
    // The tones t0 to t5. m_uids holds their uids in the same order, and the tests count on
    // library row i being the track m_uids.at(i).
    QStringList m_tones;
    // Shared by the window tests except the folder test, which deletes tracks and therefore uses a
    // rig of its own.
    std::unique_ptr<LibraryTestRig> m_rig;
    QList<int> m_uids;

public:
    // Lets code outside the class reach the window's event filter through a public method.
    static bool filter(PlayerWindow *w, QObject *watched, QEvent *event)
    {
        return w->eventFilter(watched, event);
    }

private:
    static QTableWidget *libraryTable(PlayerWindow &w) { return w.libraryWidget()->libraryTable(); }
    static QTableWidget *showTable(PlayerWindow &w) { return w.showListWidget()->showTable(); }
    // A point in the upper or lower half of a table row, in viewport coordinates.
    static QPoint inRow(QTableWidget *table, int row, bool lower)
    {
        // The point is 2 pixels inside the row's edge. It lies clearly in one half, which decides
        // between dropping in front of the row and behind it, and never on the border to the next
        // row.
        const QRect rect = table->visualRect(table->model()->index(row, 3));
        return QPoint(rect.center().x(), lower ? rect.bottom() - 2 : rect.top() + 2);
    }
    // Empty space below the last row of a table.
    static QPoint belowLast(QTableWidget *table)
    {
        const int rows = table->rowCount();
        // Takes 4 pixels below the last row, or 4 from the top in an empty table. The limit to the
        // viewport's height keeps the point inside the widget, so this means empty space only
        // while the rows leave some room, which open() provides.
        const int y = rows > 0 ? table->visualRect(table->model()->index(rows - 1, 3)).bottom() + 4 : 4;
        return QPoint(20, std::min(y, table->viewport()->height() - 2));
    }
    // Waits up to 30 seconds for a running import to end and returns false if it is still going.
    // It does not wait for one to begin: if no import is running yet it returns true almost at
    // once. Callers process events first to let the import start.
    static bool waitForImport(PlayerWindow &w)
    {
        QElapsedTimer timer;
        timer.start();
        while (w.fileAdder()->isImportRunning() && timer.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A few more rounds after the end deliver events that the finished import left in the
        // queue.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !w.fileAdder()->isImportRunning();
    }
    // A shown window over the library and a Show List of the given library rows.
    void open(PlayerWindow &w, const QList<int> &showRows = {}, bool showListOnly = false)
    {
        // Applied before the docks are hidden and the window is shown, so each test opens with the
        // settings it has made.
        w.applyPlayerSettings();
        // Only the two tables take the room, so that every row is in view.
        for (QDockWidget *dock : w.docks())
            if ((dock != w.m_libraryDock || showListOnly) && dock != w.m_showListDock)
                dock->hide();
        w.resize(1200, 1400);
        w.show();
        // A failed check here returns from this helper. The position helpers need a window that is
        // really laid out, because they read row rectangles.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The list is emptied first, then filled directly, each entry with a fresh id. Filling it
        // this way leaves the show unmodified, which entriesMoveByTheirIds depends on.
        w.showList()->replaceShowEntries({});
        for (int row : showRows)
            w.showList()->entries().append(
                { w.libraryRows().at(row).uid, w.libraryRows().at(row).sourceHash,
                    w.showList()->takeEntryId() });
        // Entries appended directly are not yet in the table. Without the rebuild there would be
        // no rows to aim at.
        w.showList()->rebuildShowTable();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        // Answers that assistive technology is present, whatever the machine running the tests
        // has.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        for (int i = 0; i < 6; ++i) {
            const QString path = m_dir.filePath(QStringLiteral("tones/t%1.wav").arg(i));
            QDir().mkpath(QFileInfo(path).absolutePath());
            // The last argument rises from 400 for t0 to 700 for t5, so no two files have the same
            // content.
            QVERIFY(LibraryMediaFixtures::makeTone(path, 0.4, 22050, 1, 400 + 60 * i));
            m_tones << path;
        }
        m_rig = std::make_unique<LibraryTestRig>();
        // Opened and closed once to create the database before the worker writes to it, then
        // opened again for good after the import.
        QVERIFY(m_rig->lib->open());
        m_rig->lib->close();
        ImportWorker worker(m_rig->dir.path(), m_rig->dir.path(), m_tones,
            ImportWorker::ReferenceInPlace, {});
        QSignalSpy entries(&worker, &ImportWorker::fileImported);
        WorkerThread thread(&worker);
        thread.run();
        for (const auto &args : std::as_const(entries))
            m_uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
        QCOMPARE(m_uids.size(), 6);
        QVERIFY(m_rig->lib->open());
    }

    void cleanupTestCase() { m_rig.reset(); }

    // Starts each test from default settings in reference mode. The folder test switches to copy
    // mode, and that must not reach the tests after it.
    void init()
    {
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
        m_settings->playerSettings.libraryImportMode = 1;
    }

    // ---- payload readers ----------------------------------------------------------------

    void payloadsAreCheckedAgainstTheLists_data()
    {
        // The origin column holds the uids that travel with the rows. Where it is empty, the row
        // numbers in the payload are all there is to go by.
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QList<int>>("origin");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> none;
        QTest::newRow("plain") << QByteArray("0,2,4") << none << QList<int> { 0, 2, 4 };
        // Blanks around a number are ignored. The reader keeps duplicates and order, so removing
        // repeats is left to the side that creates the drag.
        QTest::newRow("blanks and duplicates") << QByteArray(" 3 , 3,1") << none
                                               << QList<int> { 3, 3, 1 };
        // Only 5 and 4 name one of the six rows. The others are negative, not a number, beyond the
        // last row, one more than a 32-bit int can hold, in exponent form, or empty. A bad part is
        // skipped without spoiling its neighbours.
        QTest::newRow("bad parts skipped") << QByteArray("-1,x,5,99,2147483648,1e2,,4")
                                           << none << QList<int> { 5, 4 };
        QTest::newRow("empty") << QByteArray() << none << QList<int> {};
        // uids of the rows below are 10, 11, 12, 13, 14, 15
        QTest::newRow("uids agree") << QByteArray("1,2") << QList<int> { 11, 12 }
                                    << QList<int> { 1, 2 };
        // The uids win over the row numbers: 15 and 10 now stand at rows 5 and 0, so the result is
        // 5, 0 and not the 1, 2 that was sent.
        QTest::newRow("list resorted since") << QByteArray("1,2") << QList<int> { 15, 10 }
                                             << QList<int> { 5, 0 };
        // Uid 77 is in no row. Its part is dropped rather than read as row 2, which would now be a
        // different track.
        QTest::newRow("track gone") << QByteArray("1,2") << QList<int> { 11, 77 }
                                    << QList<int> { 1 };
        // One uid for two rows cannot be matched up, so the uids are ignored and the numbers count
        // as they stand.
        QTest::newRow("uids not paired") << QByteArray("1,2") << QList<int> { 15 }
                                         << QList<int> { 1, 2 };
        // Row 40 does not exist, but uid 13 is found at row 3. The row number is not checked first
        // when a uid is there to find the track.
        QTest::newRow("row outside, uid known") << QByteArray("40") << QList<int> { 13 }
                                                << QList<int> { 3 };
    }
    void payloadsAreCheckedAgainstTheLists()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QList<int>, origin);
        QFETCH(QList<int>, expected);
        const QList<int> rowUids { 10, 11, 12, 13, 14, 15 };
        QCOMPARE(PlayerDragPayload::resolveLibraryRows(payload, origin, rowUids), expected);
        // Without origin uids the plain reader must agree with the resolving one. The 6 is the
        // number of rows in rowUids.
        if (origin.isEmpty())
            QCOMPARE(PlayerDragPayload::readLibraryRows(payload, 6), expected);
    }

    void showListRowPayloadIsOneIndexInside()
    {
        // The second argument is the number of entries, so with 4 entries the index 3 is the last
        // valid one and 4 is already outside. Everything else gives -1, including two numbers and
        // a megabyte of digits.
        QCOMPARE(PlayerDragPayload::readShowListRow("3", 4), 3);
        QCOMPARE(PlayerDragPayload::readShowListRow(" 0 ", 1), 0);
        QCOMPARE(PlayerDragPayload::readShowListRow("4", 4), -1);
        QCOMPARE(PlayerDragPayload::readShowListRow("-1", 4), -1);
        QCOMPARE(PlayerDragPayload::readShowListRow("1,2", 4), -1);
        QCOMPARE(PlayerDragPayload::readShowListRow(QByteArray(1 << 20, '1'), 4), -1);
        // One byte over the limit is enough for the whole payload to be rejected.
        QVERIFY(PlayerDragPayload::readLibraryRows(
            QByteArray(PlayerDragPayload::SizeLimit + 1, '1'), 6)
                    .isEmpty());
    }

    // ---- dragging out -------------------------------------------------------------------

    void pressDecidesWhichRowsAreDragged()
    {
        PlayerWindow w;
        open(w);
        QTableWidget *table = libraryTable(w);
        QWidget *viewport = table->viewport();
        // Rows 4 and 1 selected in that order; a press on one of them drags both, ascending.
        table->clearSelection();
        table->selectionModel()->select(table->model()->index(4, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(1, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The press alone fixes the rows of a possible drag, and no movement is needed to read
        // them. Each press is released again, so that the next one starts afresh.
        QTest::mousePress(viewport, Qt::LeftButton, {}, inRow(table, 4, false));
        QCOMPARE(w.dragDrop()->libraryDragRows(), (QList<int> { 1, 4 }));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, inRow(table, 4, false));
        // The table selected as usual.
        table->selectionModel()->select(table->model()->index(1, 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Row 2 is not part of the selection, so the press drags that row alone and leaves the
        // selected ones out.
        QTest::mousePress(viewport, Qt::LeftButton, {}, inRow(table, 2, true));
        QCOMPARE(w.dragDrop()->libraryDragRows(), QList<int> { 2 });
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, inRow(table, 2, true));
        // Empty space below the rows: nothing to drag.
        QTest::mousePress(viewport, Qt::LeftButton, {}, belowLast(table));
        QVERIFY(w.dragDrop()->libraryDragRows().isEmpty());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, belowLast(table));
    }

    void dragDataNamesRowsUidsAndLibrary()
    {
        PlayerWindow w;
        open(w, { 3 });
        // The input is unsorted, holds a duplicate and names row 99 in a library of six. What goes
        // out is cleaned up to "1,4".
        std::unique_ptr<QMimeData> rows(w.dragDrop()->createLibraryDragData({ 4, 1, 1, 99 }));
        QCOMPARE(rows->data(DragDropFormats::LibraryRowMimeType), QByteArray("1,4"));
        const DragDropFormats::Origin origin = DragDropFormats::origin(rows.get());
        QCOMPARE(origin.libraryId, m_rig->lib->libraryId());
        // The uids stand in the same order as the row numbers. The reader pairs them by position,
        // so a different order would load the wrong tracks.
        QCOMPARE(origin.uids,
            (QList<int> { w.libraryRows().at(1).uid, w.libraryRows().at(4).uid }));
        // The decks and pads now know whose rows these are.
        QVERIFY(DragDropFormats::isFromLibrary(rows.get(), m_rig->lib->libraryId()));

        // An entry travels in two forms: its index in the Show List, used to move it, and its
        // library row 3, used by decks and pads.
        std::unique_ptr<QMimeData> entry(w.dragDrop()->createShowListDragData(0));
        QCOMPARE(entry->data(DragDropFormats::ShowListRowMimeType), QByteArray("0"));
        QCOMPARE(entry->data(DragDropFormats::LibraryRowMimeType), QByteArray("3"));
        QCOMPARE(DragDropFormats::origin(entry.get()).uids, QList<int> { w.libraryRows().at(3).uid });
        // The list has a single entry, so index 1 gives no data at all.
        QVERIFY(!w.dragDrop()->createShowListDragData(1));
        // An entry whose track left the library carries no row for decks and pads.
        w.showList()->entries().append({ 99999, QString(), w.showList()->takeEntryId() });
        // The entry can still be moved within the list, because its index is there. A deck refuses
        // it, since there is no library row to load.
        std::unique_ptr<QMimeData> lost(w.dragDrop()->createShowListDragData(1));
        QVERIFY(lost->hasFormat(DragDropFormats::ShowListRowMimeType));
        QVERIFY(!lost->hasFormat(DragDropFormats::LibraryRowMimeType));
        QVERIFY(!DeckWidget::canAcceptDrop(lost.get()));
        const QPixmap picture = w.dragDrop()->dragPictureForLibraryRow(3);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() <= 44 && picture.height() <= 44);
    }

    // ---- dropping onto the Show List ----------------------------------------------------

    void libraryRowsLandWhereTheyAreDropped()
    {
        PlayerWindow w;
        open(w, { 0, 1, 2, 3, 4, 5 }, true);
        QTableWidget *table = showTable(w);
        QWidget *viewport = table->viewport();
        const QList<int> before = uidsOf(w.showEntries());
        // Three rows onto the lower half of row 4: at 5, 6 and 7.
        QVERIFY(drop(&w, viewport, inRow(table, 4, true), w.dragDrop()->createLibraryDragData({ 0, 1, 2 })));
        // Inserting at 5 in the order 2, 1, 0 pushes the earlier ones back, which leaves tracks 0,
        // 1, 2 at 5, 6, 7 as they were dragged.
        QList<int> expected = before;
        expected.insert(5, m_uids.at(2));
        expected.insert(5, m_uids.at(1));
        expected.insert(5, m_uids.at(0));
        QCOMPARE(uidsOf(w.showEntries()), expected);
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Added 3 track(s) to Show List."));
        QVERIFY(w.isShowModified());
        // The upper half of row 0: in front of it; one row names its track.
        QVERIFY(drop(&w, viewport, inRow(table, 0, false), w.dragDrop()->createLibraryDragData({ 5 })));
        QCOMPARE(w.showEntries().first().uid, m_uids.at(5));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Added \"t5\" to Show List."));
        // Below the last entry: appended.
        QVERIFY(drop(&w, viewport, belowLast(table), w.dragDrop()->createLibraryDragData({ 3 })));
        QCOMPARE(w.showEntries().last().uid, m_uids.at(3));
        // Six entries to begin with, then 3, 1 and 1 added. A library drop never replaces or
        // removes an entry.
        QCOMPARE(w.showEntries().size(), 11);
    }

    void entriesMoveByTheirIds()
    {
        PlayerWindow w;
        open(w, { 0, 1, 2, 3, 4, 5 }, true);
        QTableWidget *table = showTable(w);
        QWidget *viewport = table->viewport();
        const QList<int> ids = idsOf(w.showEntries());
        // Shuffle history and played rows name entry 2.
        w.m_show->m_shuffleHistory = { 2, 0 };
        w.m_show->m_playedRows = { 2, 0 };
        // Carries nothing but the index, without an origin or a library row. That must be enough
        // for a move.
        auto moveData = [](int row) {
            auto *data = new QMimeData;
            data->setData(DragDropFormats::ShowListRowMimeType, QByteArray::number(row));
            return data;
        };
        // Onto the upper half of entry 3 (its own place + 1): no change, but accepted.
        QVERIFY(drop(&w, viewport, inRow(table, 3, false), moveData(2)));
        // The target is 3, but taking entry 2 out first shifts the places behind it down by one,
        // so it returns to 2. The order stays the same and the show must not count as modified.
        QCOMPARE(idsOf(w.showEntries()), ids);
        QVERIFY(!w.isShowModified());
        // Onto the lower half of entry 5 (target 6): to index 5.
        QVERIFY(drop(&w, viewport, inRow(table, 5, true), moveData(2)));
        // Target 6 becomes index 5 for the same reason. QList::move(2, 5) gives the expected
        // order: entries 0, 1, 3, 4, 5, 2.
        QList<int> moved = ids;
        moved.move(2, 5);
        QCOMPARE(idsOf(w.showEntries()), moved);
        // Both collections hold row numbers, so they have to follow the move: 2 becomes 5, while
        // row 0 lies in front of the moved range and stays.
        QCOMPARE(w.m_show->m_shuffleHistory, (QList<int> { 5, 0 }));
        QCOMPARE(w.m_show->m_playedRows, (QSet<int> { 5, 0 }));
        QVERIFY(w.isShowModified());
        // A bad index is no move and is passed on.
        QVERIFY(!drop(&w, viewport, inRow(table, 1, true), moveData(6)));
        // Index 6 is one past the last of the six entries, and the list keeps the order of the
        // previous move.
        QCOMPARE(idsOf(w.showEntries()), moved);

        // An entry whose track has left the library still moves.
        w.showList()->entries()[0].uid = 99999;
        w.showList()->rebuildShowTable();
        QVERIFY(drop(&w, viewport, belowLast(table), moveData(0)));
        QCOMPARE(w.showEntries().last().uid, 99999);
    }

    void foreignAndHostileRowsAreRefused()
    {
        PlayerWindow w;
        open(w, { 0, 1 }, true);
        QTableWidget *table = showTable(w);
        QWidget *viewport = table->viewport();
        // Rows of another running instance's library.
        auto *foreign = new QMimeData;
        foreign->setData(DragDropFormats::LibraryRowMimeType, "0");
        // The uid does exist in this library, but the library id differs. The id has to decide,
        // because uids from two libraries can coincide.
        DragDropFormats::setOrigin(foreign, QStringLiteral("another-library"), { m_uids.at(0) });
        QVERIFY(!drop(&w, viewport, inRow(table, 0, true), foreign));
        QCOMPARE(w.showEntries().size(), 2);
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("These tracks belong to another library and cannot be added here."));
        // A client without an origin: only the parts that name rows are used.
        auto *hostile = new QMimeData;
        hostile->setData(DragDropFormats::LibraryRowMimeType, "-1, 999 ,x,3,2147483647");
        // Of the five parts only 3 names a row. The lower half of row 0 puts it at index 1,
        // between the two entries.
        QVERIFY(drop(&w, viewport, inRow(table, 0, true), hostile));
        QCOMPARE(uidsOf(w.showEntries()), (QList<int> { m_uids.at(0), m_uids.at(3), m_uids.at(1) }));
        auto *nothing = new QMimeData;
        nothing->setData(DragDropFormats::LibraryRowMimeType, "999,-4");
        // With no usable part left the drop is refused, instead of being accepted without effect.
        QVERIFY(!drop(&w, viewport, inRow(table, 0, true), nothing));
        QCOMPARE(w.showEntries().size(), 3);
        // Rows resolve by uid: the row named has moved since the drag began.
        auto *resorted = new QMimeData;
        resorted->setData(DragDropFormats::LibraryRowMimeType, "0");
        DragDropFormats::setOrigin(resorted, m_rig->lib->libraryId(), { m_uids.at(5) });
        // The payload says row 0, but the uid beside it is that of t5. The library id matches, so
        // the uid decides and t5 is added.
        QVERIFY(drop(&w, viewport, belowLast(table), resorted));
        QCOMPARE(w.showEntries().last().uid, m_uids.at(5));
        // Plain text is none of our business.
        auto *text = new QMimeData;
        text->setText(QStringLiteral("3"));
        QVERIFY(!drop(&w, viewport, inRow(table, 0, true), text));
        QCOMPARE(w.showEntries().size(), 4);
    }

    void dropMarkerFollowsThePointer()
    {
        PlayerWindow w;
        open(w, { 0, 1, 2 }, true);
        QTableWidget *table = showTable(w);
        QWidget *viewport = table->viewport();
        ShowListItemDelegate *delegate = w.showListWidget()->showListDelegate();
        // Held by the test because several moves use it, and dragMove() does not free it.
        std::unique_ptr<QMimeData> data(w.dragDrop()->createLibraryDragData({ 0 }));
        QVERIFY(dragMove(&w, viewport, inRow(table, 1, false), data.get()));
        QCOMPARE(delegate->dropIndicatorRow, 1);
        QVERIFY(!delegate->dropIndicatorBelow);
        QVERIFY(dragMove(&w, viewport, inRow(table, 1, true), data.get()));
        QVERIFY(delegate->dropIndicatorBelow);
        QVERIFY(dragMove(&w, viewport, belowLast(table), data.get()));
        // Below the last row the marker sits under row 2, which stands for appending at position
        // 3.
        QCOMPARE(delegate->dropIndicatorRow, 2);
        QVERIFY(delegate->dropIndicatorBelow);
        QDragLeaveEvent leave;
        // The return value is of no interest here. What counts is that the marker is gone, shown
        // by row -1.
        deliver(&w, viewport, &leave);
        QCOMPARE(delegate->dropIndicatorRow, -1);
        QMimeData text;
        text.setText(QStringLiteral("x"));
        QVERIFY(!dragMove(&w, viewport, inRow(table, 1, true), &text));
        // The upper half of row 1 means position 1 and the lower half position 2, in line with the
        // marker shown.
        QCOMPARE(w.dragDrop()->showListDropPosition(inRow(table, 1, true)), 2);
        QCOMPARE(w.dragDrop()->showListDropPosition(inRow(table, 1, false)), 1);
    }

    // ---- decks and pads -----------------------------------------------------------------

    void rowsLoadOntoDecksAndPadsOneAtATime()
    {
        // Declared before the window and therefore destroyed after it, so the decks never hold a
        // node that is already gone.
        APFileSourceNode nodeA(48000, 2, 0.05f), nodeB(48000, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        open(w, { 2 });
        // Decks and pads get the event directly, not through the window's filter.
        QVERIFY(drop(&w, w.deckA(), QPoint(10, 10), w.dragDrop()->createLibraryDragData({ 4 })));
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), m_uids.at(4));
        // A Show List entry onto deck B.
        QVERIFY(drop(&w, w.deckB(), QPoint(10, 10), w.dragDrop()->createShowListDragData(0)));
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckB()), m_uids.at(2));
        // Several rows onto a deck: refused with the warning.
        ModalAnswerer answers;
        // The warning is modal and would block the test, so the answerer has to exist before the
        // drop. The deck keeps the track it had.
        QVERIFY(!drop(&w, w.deckA(), QPoint(10, 10), w.dragDrop()->createLibraryDragData({ 0, 1 })));
        QCOMPARE(answers.titles, QStringList { QStringLiteral("Cannot Load Multiple Tracks") });
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), m_uids.at(4));
        // A pad.
        auto *pad = w.soundboard()->findChildren<SoundboardButton *>().value(5);
        // value(5) gives a null pointer if there are fewer than six buttons, so the pad is checked
        // before it is used.
        QVERIFY(pad);
        QVERIFY(drop(&w, pad, QPoint(5, 5), w.dragDrop()->createLibraryDragData({ 1 })));
        QList<int> padUids = w.soundboard()->padUids();
        // Looks for the track on any pad, since the order in which child widgets are found need
        // not be the order of the pads.
        QVERIFY(padUids.contains(m_uids.at(1)));
        w.attachDeckNodes(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
    }

    // ---- files from outside -------------------------------------------------------------

    void droppedFoldersAreRegisteredOnlyWhenReferencing()
    {
        LibraryTestRig rig;
        QVERIFY(rig.lib->open());
        const QString folder = m_dir.filePath(QStringLiteral("dropped folder"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inner")));
        // QFile::copy does not overwrite, so an earlier copy has to go first.
        QFile::remove(folder + QStringLiteral("/inner/a.wav"));
        QVERIFY(QFile::copy(m_tones.at(0), folder + QStringLiteral("/inner/a.wav")));
        const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
        {
            QFile file(text);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        // Copy mode: imported, no folder.
        m_settings->playerSettings.libraryImportMode = 0;
        {
            PlayerWindow w;
            open(w);
            // Reports 2 to the power of 40 bytes of free space, so the copy does not depend on how
            // full the disk is.
            w.fileAdder()->setStorageQuery([](const QString &) { return qint64(1) << 40; });
            QVERIFY(drop(&w, libraryTable(w)->viewport(), QPoint(10, 10), filesData({ folder })));
            QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM library_folders;")),
                QStringLiteral("0"));
            // Lets the import begin, as waitForImport() would otherwise find nothing running and
            // return too early.
            QCoreApplication::processEvents();
            QVERIFY(waitForImport(w));
            QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("1"));
        }
        // Emptied so that the next part, which reads a single rel_path, sees only the track it has
        // imported itself.
        QVERIFY(rig.sql(QStringLiteral("DELETE FROM tracks;")));
        // Reference mode: the folder is registered at the drop, before the import.
        m_settings->playerSettings.libraryImportMode = 1;
        {
            PlayerWindow w;
            open(w);
            QVERIFY(drop(&w, libraryTable(w)->viewport(), QPoint(10, 10), filesData({ folder, text })));
            QCOMPARE(rig.lines(QStringLiteral("SELECT path FROM library_folders;")),
                QStringList { folder });
            // The drop handler returns before the import starts. This keeps the work out of the
            // drop itself, and it is why events are processed next.
            QVERIFY(!w.fileAdder()->isImportRunning());
            QCoreApplication::processEvents();
            QVERIFY(waitForImport(w));
            // The path is stored relative to the registered folder, so the folder has to be known
            // before its files are imported.
            QCOMPARE(rig.value(QStringLiteral("SELECT rel_path FROM tracks;")),
                QStringLiteral("inner/a.wav"));

            // Only unsupported files: nothing, on the table and on the window.
            QVERIFY(!drop(&w, libraryTable(w)->viewport(), QPoint(10, 10), filesData({ text })));
            // The window is no table viewport, so this one goes to its own event handler. Both
            // ways in must refuse the text file.
            QVERIFY(!drop(&w, &w, QPoint(5, 5), filesData({ text })));
            QCoreApplication::processEvents();
            QVERIFY(!w.fileAdder()->isImportRunning());
            // A file dropped on the window itself is added.
            QVERIFY(drop(&w, &w, QPoint(5, 5), filesData({ m_tones.at(1) })));
            QCoreApplication::processEvents();
            QVERIFY(waitForImport(w));
            // The track from the folder and the tone dropped on the window make two. The refused
            // text file has added nothing.
            QCOMPARE(rig.value(QStringLiteral("SELECT COUNT(*) FROM tracks;")), QStringLiteral("2"));
        }
    }
};

// Defined here because the class has to be complete before its method can be called.
bool TestPlayerDragDropAccess::filter(PlayerWindow *w, QObject *watched, QEvent *event)
{
    return TestPlayerDragDrop::filter(w, watched, event);
}

ORVIX_TEST_MAIN(TestPlayerDragDrop)
#include "tst_PlayerDragDrop.moc"
