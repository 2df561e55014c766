/*
 * Runs Qt Test cases against a real PlayerWindow over a temporary library and generated sound
 * files, covering Show List edits, show playback, timed crossfades and show files. Nearly every
 * case fills a Rig with tracks, opens its window and then drives it through the widgets and
 * controllers, checking the status bar, the decks and the autosave file. Track ends and positions
 * are fed in as node and deck signals and fades advance on a fake clock, so these cases need no
 * real playing time; one case listens to the node output in real time instead. The settings
 * object, the temporary folder and the autosave path are shared by all cases, and init() resets
 * the player settings and the autosave before each one. Tracks must be added before the window
 * opens, and mode settings are put in place before that too.
 */
#include "FakeWidgetClock.h"
#include "LibraryTestRig.h"
#include "ModalAnswerer.h"
#include "SoundFixtures.h"
#include "TestGuard.h"
#include "audio/APGainNode.h"
#include "foundation/Translations.h"
#include "player/DeckCrossfade.h"
#include "player/LibraryTableController.h"
#include "player/LibraryTrackActions.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "player/ShowFiles.h"
#include "player/ShowFile.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/Announcer.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/ShowListWidget.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// One row for the library's tracks table. Rig::addTracks puts file and hash between single quotes
// in SQL text, so neither may contain a single quote.
struct Track
{
    int uid;
    QString file;
    // May be empty. A show entry saved from such a track has nothing but its uid to be found by,
    // which showFilesResolveAcrossLibraries relies on.
    QString hash;
};

// Reads a show or autosave file with python's json module: the keys in
// order of the text, and whether the text is what json.dumps writes back
// with sorted keys and four-space indentation.
QString pythonShowSummary(const QString &file)
{
    // A second JSON reader checks the file independently of the Qt code that wrote it. For tracks
    // 1 and 2 the result reads "1 1:hash1,2:hash2 True": the version, uid:hash pairs in file
    // order, then whether the layout is canonical.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import json,sys\n"
                           "t=open(sys.argv[1],encoding='utf-8').read()\n"
                           "d=json.loads(t)\n"
                           "canon=json.dumps(d,indent=4,sort_keys=True)\n"
                           "print(d['version'], ','.join(str(x['uid'])+':'+x['sourceHash'] for x "
                           "in d['tracks']), canon.strip()==t.strip())\n"),
            file });
    // Also taken when python cannot be started. The text matches no expected summary, so the
    // caller's comparison fails and shows the reason.
    if (!python.waitForFinished(20000))
        return QStringLiteral("<python did not finish>");
    // Error output is appended, so a missing or malformed file shows up as python's traceback in
    // the failed comparison instead of as an empty string.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed()
        + QString::fromUtf8(python.readAllStandardError()).trimmed();
}

} // namespace

// Qt Test calls the private slots in order of declaration. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once per row.
class TestPlayerWindowShow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The settings singleton, not owned here. Cases write to its playerSettings directly; the
    // playback mode is set before Rig::open(), while the fade duration may also change afterwards.
    SettingsManager *m_settings = nullptr;
    // Paths of the five generated tones, filled once by initTestCase. Their lengths are 3, 4, 5, 3
    // and 4 seconds, although the library rows made from them all claim 3.0.
    QStringList m_tones;
    // A file with a .wav name but no sound in it, for the cases where loading has to fail.
    QString m_broken;

    // One window over a fresh library of the given tracks, decks wired to
    // file source nodes of their own.
    struct Rig
    {
        // Members are destroyed in reverse order of declaration, so the window goes first, then
        // the clock and the nodes it was given, and the library last. Keep w at the end.
        LibraryTestRig library;
        APFileSourceNode nodeA { 48000, 2, 0.05f };
        APFileSourceNode nodeB { 48000, 2, 0.05f };
        FakeWidgetClock clock;
        // Null until open() is called. uidOn, node, finish and rowsOf dereference it without a
        // check, so they may be used only after that.
        std::unique_ptr<PlayerWindow> w;

        Rig() = default;
        // The decks are stopped and let go of their nodes while window and nodes both still exist;
        // only then is the window destroyed. A rig that was never opened has nothing to undo.
        ~Rig()
        {
            if (w) {
                for (DeckWidget *deck : { w->deckA(), w->deckB() }) {
                    deck->stop();
                    deck->setFileSourceNode(nullptr);
                }
                w.reset();
            }
        }
        // Opens the library and inserts all tracks in one batch of SQL. It reports failure as a
        // bool because QVERIFY needs a void function; the caller wraps the call in QVERIFY.
        bool addTracks(const QList<Track> &tracks)
        {
            if (!library.lib->open())
                return false;
            QString sql;
            // The first arg() fills both places of %1, the uid and the title. The three-string
            // arg() then replaces %2 to %4 in a single pass, so a percent sign inside a path is
            // not taken for a placeholder. Uid 2 gets the title "Tone 2".
            for (const Track &t : tracks)
                sql += QStringLiteral("INSERT INTO tracks (uid, file_name, source_path, extension, "
                                      "title, duration, source_hash, storage) VALUES (%1, '%2', "
                                      "'%3', 'wav', 'Tone %1', 3.0, '%4', 'referenced');")
                           .arg(t.uid)
                           .arg(QFileInfo(t.file).fileName(), t.file, t.hash);
            // An empty list succeeds without running a statement; the library is open by then.
            return sql.isEmpty() || library.sql(sql);
        }
        // Call it once per rig, after addTracks and after setting the playback mode. The fake
        // clock goes in at construction, which is what lets clock.advanceMs() finish a fade
        // without waiting. A second call would replace the window without the detaching done in
        // the destructor.
        PlayerWindow &open()
        {
            w = std::make_unique<PlayerWindow>(nullptr, &clock);
            w->deckA()->setFileSourceNode(&nodeA);
            w->deckB()->setFileSourceNode(&nodeB);
            w->deckA()->setOnAir(true);
            w->deckB()->setOnAir(true);
            // Comes last, when both decks have their nodes. Cases that change the library by SQL
            // call it again to make the window show the change.
            w->applyPlayerSettings();
            return *w;
        }
        // A deck that is not deck A is taken for deck B; no other deck, and no null, is expected.
        APFileSourceNode &node(DeckWidget *deck) { return deck == w->deckA() ? nodeA : nodeB; }
        // The deck's track ends as the decoder would report it.
        void finish(DeckWidget *deck)
        {
            // The node is stopped before the signal goes out, so the window finds the finished
            // deck already silent. The cases check the outcome right after this returns, so the
            // signal has to be handled within the emit.
            node(deck).stop();
            emit node(deck).playbackFinished();
        }
        // The cases read 0 as a deck without a library track, so test tracks use uids from 1 up.
        int uidOn(DeckWidget *deck) const { return loadedUidOn(*w, deck); }
        // Translates uids to the window's library rows, in the order asked for and with duplicates
        // kept: { 1, 2, 1 } gives three rows, the first and last equal. The cases name tracks by
        // uid so that they do not depend on how the library is sorted.
        QList<int> rowsOf(const QList<int> &uids)
        {
            // A uid that is not in the library is left out without an error. A caller that takes
            // first() of the result must know that its track exists.
            QList<int> rows;
            for (int uid : uids) {
                const QList<LibraryRow> &list = w->libraryRows();
                for (int i = 0; i < list.size(); ++i)
                    if (list.at(i).uid == uid) {
                        rows << i;
                        // Stops at the first match, so each requested uid yields one row at most.
                        break;
                    }
            }
            return rows;
        }
    };

    // Builds tracks on the first count tones; count may not exceed the five files. The hash
    // follows the position and not the uid: tones(2, 10) would give uid 10 with hash1 and uid 11
    // with hash2.
    QList<Track> tones(int count, int firstUid = 1) const
    {
        QList<Track> list;
        for (int i = 0; i < count; ++i)
            list.append({ firstUid + i, m_tones.at(i), QStringLiteral("hash%1").arg(i + 1) });
        return list;
    }
    static int loadedUidOn(const PlayerWindow &w, const DeckWidget *deck)
    {
        return w.loadedUidOf(deck);
    }
    // The uids of the rows the shuffle has played, in play order.
    static QList<int> playedUids(const PlayerWindow &w)
    {
        // Translated to uids because rows shift when the list is edited, while the uids show
        // whether the same entries are still meant.
        QList<int> uids;
        for (int row : w.m_show->m_shuffleHistory)
            uids << w.showList()->showEntryUid(row);
        return uids;
    }
    // The played rows as uids. Being a set, it has no order, and two rows of the same track fall
    // together into one uid.
    static QSet<int> playedSet(const PlayerWindow &w)
    {
        QSet<int> uids;
        for (int row : w.m_show->m_playedRows)
            uids << w.showList()->showEntryUid(row);
        return uids;
    }
    static QString status(PlayerWindow &w) { return w.statusBar()->currentMessage(); }

private slots:
    void initTestCase()
    {
        // English as the program runs it: with its plural forms.
        Translations::install(*qApp, QStringLiteral("en"));
        // The folder lives as long as the test object and is used by all cases, so file names have
        // to differ between cases and between data rows.
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        // Points the settings at a file inside the temporary folder before loading, so settings
        // stored on the machine have no influence.
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        m_settings->loadFromFile();
        // One distinct frequency per tone. The on-air case tells the 330 Hz and 550 Hz tones apart
        // by them.
        const int frequencies[] = { 330, 440, 550, 660, 770 };
        for (int i = 0; i < 5; ++i) {
            const QString file = m_dir.filePath(QStringLiteral("tone%1.wav").arg(i + 1));
            // The length is 3 + i % 3 seconds, so index 2 is the 550 Hz tone of 5 s and index 3 is
            // back at 3 s. Rate and channel count equal the 48000 and 2 that the source nodes are
            // created with.
            QVERIFY(SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"),
                QStringLiteral("48000"), QStringLiteral("-c"), QStringLiteral("2"), file,
                QStringLiteral("synth"), QString::number(3 + i % 3), QStringLiteral("sine"),
                QString::number(frequencies[i]) }));
            m_tones << file;
        }
        m_broken = m_dir.filePath(QStringLiteral("broken.wav"));
        QFile broken(m_broken);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Bytes of plain 'x' carry no wave header, so the file exists and can be opened but cannot
        // be decoded.
        broken.write(QByteArray(4096, 'x'));
        broken.close();
        // A fixed answer, so the result does not depend on what runs on the machine.
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
    }

    void init()
    {
        // Qt Test calls init() before each case and before each data row. Without this reset, a
        // shuffle mode or fade duration set by one case would carry over to the next.
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
        m_settings->playerSettings.showsFolder = m_dir.filePath(QStringLiteral("shows"));
        // A window restores the autosave it finds, so a leftover would put foreign entries in the
        // next Show List. QFile::remove does not delete a folder, which is why
        // failedAutosaveIsShownOnce clears away its own.
        QFile::remove(autosavePath());
    }

    // Follows the user's data location, which main() redirects before the application object
    // exists. Although it stands among the slots, Qt Test does not run it as a case, since it
    // returns a value.
    static QString autosavePath()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("autosave.orvixshow"));
    }

    // ---- the Show List ----------------------------------------------------------------

    void everyEditEndsWithThePostChangeSteps()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(3)));
        PlayerWindow &w = rig.open();
        QTableWidget *table = w.showListWidget()->showTable();
        // The cases compare against this starting value, because opening the window may already
        // have counted.
        const int revision = w.showListRevision();

        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        QCOMPARE(status(w), QStringLiteral("Added \"Tone 1\" to Show List."));
        // The rows -1 and 99 do not exist and are passed over: the message counts 2 and the list
        // grows from 1 to 3 entries.
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 2, 1 }) + QList<int> { -1, 99 });
        QCOMPARE(status(w), QStringLiteral("Added 2 tracks to Show List."));
        QCOMPARE(w.showEntries().size(), 3);
        // The revision rises once per edit and not once per track: two calls added three entries.
        QCOMPARE(w.showListRevision(), revision + 2);
        QVERIFY(w.isShowModified());
        QVERIFY(w.findChild<QDockWidget *>(QStringLiteral("showListDock"))
                    ->windowTitle()
                    .endsWith(QLatin1Char('*')));
        QCOMPARE(table->rowCount(), 3);
        // The first column shows the row number counted from 1, so row index 2 reads "3".
        QCOMPARE(table->item(2, 0)->text(), QStringLiteral("3"));
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("Tone 1"));
        // The time comes from the library's duration column. Tone 2 really lasts 4 s, but its row
        // says 3.0, so the table shows 00:03 and the three entries total 00:09.
        QCOMPARE(table->item(1, 6)->text(), QStringLiteral("00:03"));
        QCOMPARE(w.showListWidget()->showStatsLabel()->text(),
            QStringLiteral("3 tracks | Total: 00:09"));
        QCOMPARE(pythonShowSummary(autosavePath()),
            QStringLiteral("1 1:hash1,2:hash2,1:hash1 True"));

        // An empty selection asks nothing; a No keeps the rows.
        {
            // Each answerer is kept in its own block, so its prepared answer holds for the clicks
            // in that block.
            ModalAnswerer answerer({ QStringLiteral("&No") });
            w.showListWidget()->removeSelectedButton()->click();
            QCOMPARE(answerer.titles.size(), 0);
            table->selectRow(0);
            w.showListWidget()->removeSelectedButton()->click();
            QCOMPARE(answerer.titles, QStringList { QStringLiteral("Remove Tracks") });
            QCOMPARE(w.showEntries().size(), 3);
        }
        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            // Row 0 is still selected from the block before, because answering No changed neither
            // rows nor selection. Removing it turns 1, 2, 1 into 2, 1.
            w.showListWidget()->removeSelectedButton()->click();
            QCOMPARE(answerer.texts,
                QStringList {
                    QStringLiteral("Do you really want to remove 1 track from the Show List?") });
        }
        QCOMPARE(w.showEntries().size(), 2);
        QCOMPARE(pythonShowSummary(autosavePath()), QStringLiteral("1 2:hash2,1:hash1 True"));

        // The library's Add to Show takes the selected rows in library order.
        QTableWidget *library = w.libraryWidget()->libraryTable();
        library->clearSelection();
        // With this mode a second selectRow() adds to the selection. Track 3 is picked before
        // track 2, so the result below shows that the order of picking does not count.
        library->setSelectionMode(QAbstractItemView::MultiSelection);
        library->selectRow(rig.rowsOf({ 3 }).first());
        library->selectRow(rig.rowsOf({ 2 }).first());
        w.libraryWidget()->addToShowButton()->click();
        QCOMPARE(w.showEntries().size(), 4);
        // The list now reads 2, 1, 2, 3; the rows at index 2 and 3 are removed again below, with
        // the plural form of the question.
        QCOMPARE(w.showEntries().at(2).uid, 2);
        QCOMPARE(w.showEntries().at(3).uid, 3);
        ModalAnswerer cleanup({ QStringLiteral("&Yes") });
        table->clearSelection();
        table->setSelectionMode(QAbstractItemView::MultiSelection);
        table->selectRow(2);
        table->selectRow(3);
        w.showListWidget()->removeSelectedButton()->click();
        QCOMPARE(cleanup.texts.last(),
            QStringLiteral("Do you really want to remove 2 tracks from the Show List?"));
        QCOMPARE(w.showEntries().size(), 2);

        // A track that left the library stays, unresolved, and is counted.
        QVERIFY(rig.library.sql(QStringLiteral("DELETE FROM tracks WHERE uid = 2;")));
        // The row was deleted by SQL behind the window's back, so the window has to be told to
        // read the library again before the table can change.
        w.applyPlayerSettings();
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("[Unresolved]"));
        QCOMPARE(table->item(0, 6)->text(), QString());
        // The unresolved state is also stored as data on the title item, so it can be read without
        // comparing the text.
        QVERIFY(table->item(0, 3)->data(Qt::UserRole + 100).toBool());
        // An unresolved entry counts as a track but adds no time: 2 tracks, with 3 s from the
        // remaining one.
        QCOMPARE(w.showListWidget()->showStatsLabel()->text(),
            QStringLiteral("2 tracks | Total: 00:03"));
    }

    // Checks that the file commands hang on the window itself and not just on the menu, then
    // proves it by pressing Save while the library table has the focus.
    void showMenuShortcutsAreWindowWide()
    {
        Rig rig;
        PlayerWindow &w = rig.open();
        QMenu *menu = w.showList()->showMenu();
        QVERIFY(menu);
        // Button and accessor hand out the same menu object, so the entries listed next are the
        // ones the user gets.
        QCOMPARE(w.showListWidget()->showListMenuButton()->menu(), menu);
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries,
            QStringList({ "New Show", "New Show from Playlist (M3U)...",
                "Add Playlist (M3U) to Show...", "-", "Load Show...", "Save Show",
                "Save Show As..." }));
        const QList<QKeySequence> keys { QKeySequence(QKeySequence::New),
            QKeySequence(QKeySequence::Open), QKeySequence(QKeySequence::Save),
            QKeySequence(QKeySequence::SaveAs) };
        int found = 0;
        for (QAction *a : w.actions()) {
            if (!keys.contains(a->shortcut()))
                continue;
            ++found;
            // Qt::WindowShortcut fires whichever child widget of the active window has the focus.
            // A widget-only context would make the key press at the end of this case go
            // unanswered.
            QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
        }
        // Counted, because an action missing from the window would otherwise just not be visited
        // by the loop and the case would pass.
        QCOMPARE(found, 4);

        // Ctrl+S from the library table reaches Save Show.
        w.show();
        // Shortcuts reach a window only when it is shown and active, hence the wait and the
        // activation before the key press.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QString asked;
        // Records the title and returns an empty path, which counts as a cancelled dialog, so the
        // case learns which command ran without writing a file.
        w.showFiles()->setShowFileChooser([&asked](bool, const QString &title, const QString &, const QString &) {
            asked = title;
            return QString();
        });
        w.libraryWidget()->libraryTable()->setFocus();
        QTest::keySequence(w.libraryWidget()->libraryTable(), QKeySequence::Save);
        QCOMPARE(asked, QStringLiteral("Save Show List"));
    }

    // Activates rows in each state of the decks in turn. The order of steps matters, since each
    // choice depends on what the earlier ones loaded and on the deck chosen last.
    void rowActivationChoosesTheDeck()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(2)));
        PlayerWindow &w = rig.open();
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2 }));
        w.showList()->showTableRowActivated(0); // both empty: deck A
        QCOMPARE(rig.uidOn(w.deckA()), 1);
        w.showList()->showTableRowActivated(1); // one empty: that one
        QCOMPARE(rig.uidOn(w.deckB()), 2);
        w.showList()->showTableRowActivated(0); // both loaded, idle: the other than the last chosen
        QCOMPARE(rig.uidOn(w.deckA()), 1);
        QCOMPARE(w.showList()->lastChosenDeck(), w.deckA());
        w.showList()->showTableRowActivated(1);
        QCOMPARE(w.showList()->lastChosenDeck(), w.deckB());
        w.deckA()->play();
        w.deckB()->play();
        // With both decks on air neither may be replaced, so the activation ends in a hint on the
        // status bar.
        w.showList()->showTableRowActivated(0);
        QCOMPARE(status(w),
            QStringLiteral("Both decks are playing. Use the right-click menu to choose a deck."));
        // The caller owns the returned menu. The cases below pick its actions by position, 0 for
        // deck A and 1 for deck B, so the order checked here matters to them.
        std::unique_ptr<QMenu> menu(w.showList()->createShowRowMenu(0));
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries,
            QStringList({ "Load to Deck A", "Load to Deck B", "-", "Play Show from Here", "-",
                "Track Properties...", "-", "Remove from Show" }));
        // Two entries occupy rows 0 and 1. Row 2 lies past the end and gives a null pointer
        // instead of an empty menu.
        QVERIFY(!w.showList()->createShowRowMenu(2));
    }

    // ---- show playback -------------------------------------------------------------------

    void sequentialShowPlaysToItsEnd_data()
    {
        // The enum value doubles as the index in the end action combo box, so the order of the box
        // must follow the enum.
        QTest::addColumn<int>("endAction");
        QTest::addColumn<int>("disconnects");
        QTest::newRow("stop show") << int(PlayerWindow::StopShow) << 0;
        QTest::newRow("stop and disconnect") << int(PlayerWindow::StopAndDisconnect) << 1;
    }
    // Follows three entries over two decks. Deck A plays 1 while B holds 2; when A ends, B plays
    // and A is refilled with 3; when B ends, A plays 3 and B is emptied; when A ends, the show is
    // over.
    void sequentialShowPlaysToItsEnd()
    {
        QFETCH(int, endAction);
        QFETCH(int, disconnects);
        Rig rig;
        QVERIFY(rig.addTracks(tones(3)));
        PlayerWindow &w = rig.open();
        w.showListWidget()->showEndComboBox()->setCurrentIndex(endAction);
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3 }));
        // Set up before the show starts, so that a disconnect request coming too early would be
        // counted as well.
        QSignalSpy disconnect(&w, &PlayerWindow::disconnectAllRequested);

        w.showListWidget()->playStopButton()->click();
        QVERIFY(w.isShowPlaying());
        QCOMPARE(status(w), QStringLiteral("Show started."));
        QCOMPARE(w.showListWidget()->playStopButton()->text(), QStringLiteral("Stop Show"));
        QVERIFY(w.deckA()->isPlaying());
        QCOMPARE(rig.uidOn(w.deckA()), 1);
        QCOMPARE(rig.uidOn(w.deckB()), 2);
        QCOMPARE(w.showPlayback()->currentShowRow(), 0);
        QCOMPARE(w.showPlayback()->nextShowRow(), 1);
        // While the show runs, the deck it plays from takes no drops. The last check of this case
        // makes sure that this is lifted when the show ends.
        QVERIFY(!w.deckA()->isDropEnabled());

        rig.finish(w.deckA()); // mode Off: a cut
        QCOMPARE(w.showPlayback()->showCurrentDeck(), w.deckB());
        QVERIFY(w.deckB()->isPlaying());
        // The slider stands at 0 for deck A and at its maximum for deck B; a cut puts it straight
        // to the end of the deck now playing.
        QCOMPARE(w.crossfaderSlider()->value(), w.crossfaderSlider()->maximum());
        QCOMPARE(w.showPlayback()->currentShowRow(), 1);
        QCOMPARE(rig.uidOn(w.deckA()), 3);

        rig.finish(w.deckB());
        QCOMPARE(w.showPlayback()->currentShowRow(), 2);
        // On the last track the idle next deck is emptied.
        QVERIFY(!w.deckB()->hasTrack());
        // -1 stands for no next row. The end action here does not repeat, so row 2 has no
        // successor.
        QCOMPARE(w.showPlayback()->nextShowRow(), -1);
        rig.finish(w.deckA());
        QVERIFY(!w.isShowPlaying());
        QCOMPARE(status(w), QStringLiteral("Show stopped."));
        // Both end actions stop the show in the same way; they differ in whether the request to
        // disconnect is sent, once or not at all.
        QCOMPARE(disconnect.count(), disconnects);
        QCOMPARE(w.crossfaderSlider()->value(), 0);
        QVERIFY(w.deckA()->isDropEnabled());
    }

    void startingAgainRestartsAtTheStartRow()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(3)));
        PlayerWindow &w = rig.open();
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3 }));
        w.startShowPlayback();
        QVERIFY(w.showPlayback()->nextShowTrack()); // a cut: deck B plays track 2
        QVERIFY(w.deckB()->isPlaying());
        // Starting a running show does not carry on from track 2. Both decks are loaded afresh
        // from the first entry and the slider returns to deck A.
        w.startShowPlayback();
        QCOMPARE(w.showPlayback()->showCurrentDeck(), w.deckA());
        QVERIFY(w.deckA()->isPlaying());
        QVERIFY(!w.deckB()->isPlaying());
        QCOMPARE(rig.uidOn(w.deckA()), 1);
        QCOMPARE(rig.uidOn(w.deckB()), 2);
        QCOMPARE(w.crossfaderSlider()->value(), 0);
    }

    void repeatShowWithOneEntryAlternatesTheDecks()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(1)));
        PlayerWindow &w = rig.open();
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        w.startShowPlayback();
        QList<DeckWidget *> decks;
        // Four rounds give A, B, A, B. The end action is left as init() set it, and the show has
        // to keep going under it.
        for (int i = 0; i < 4; ++i) {
            decks << w.showPlayback()->showCurrentDeck();
            QVERIFY(w.showPlayback()->showCurrentDeck()->isPlaying());
            // With a single entry, both decks hold the same track, one playing and one waiting.
            QCOMPARE(rig.uidOn(w.showPlayback()->showNextDeck()), 1);
            rig.finish(w.showPlayback()->showCurrentDeck());
            QVERIFY(w.isShowPlaying());
        }
        QCOMPARE(decks, QList<DeckWidget *>({ w.deckA(), w.deckB(), w.deckA(), w.deckB() }));
    }

    void unplayableEntriesAreSkipped_data()
    {
        // The show read by the case has the rows missing, unresolved, playable, missing. In these
        // data rows a playedUid of 0 means that the show must not start.
        QTest::addColumn<int>("endAction");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("playedUid");
        QTest::addColumn<QString>("message");
        // Rows 0 and 1 fail and row 2 plays uid 3: two tracks skipped.
        QTest::newRow("skips the missing and unresolved")
            << int(PlayerWindow::StopShow) << 0 << 3
            << "Show started. Skipped 2 tracks that could not be played.";
        // Row 3 fails, and with this end action the search does not go back to the top, so the
        // playable row 2 is not reached.
        QTest::newRow("stop show: nothing past the selected row")
            << int(PlayerWindow::StopShow) << 3 << 0
            << "The show could not be started: none of its tracks can be played.";
        // The search runs 3, 0, 1 and then finds row 2: three tracks skipped.
        QTest::newRow("repeat show wraps to earlier rows")
            << int(PlayerWindow::RepeatShow) << 3 << 3
            << "Show started. Skipped 3 tracks that could not be played.";
    }
    void unplayableEntriesAreSkipped()
    {
        QFETCH(int, endAction);
        QFETCH(int, startRow);
        QFETCH(int, playedUid);
        QFETCH(QString, message);
        Rig rig;
        // Entered in the library but not created on disk: the track resolves, yet its file cannot
        // be opened.
        const QString gone = m_dir.filePath(QStringLiteral("gone.wav"));
        QVERIFY(rig.addTracks({ { 1, gone, QStringLiteral("g") }, { 3, m_tones.at(2), QStringLiteral("h3") },
            { 4, m_tones.at(3), QStringLiteral("h4") } }));
        PlayerWindow &w = rig.open();
        w.showListWidget()->showEndComboBox()->setCurrentIndex(endAction);
        // Written by hand, since the library rows offer no way to add an entry with uid 0. It
        // carries this library's own id, so the bare uids hold although no hashes are given.
        QFile show(m_dir.filePath(QStringLiteral("skip.ovs")));
        QVERIFY(show.open(QIODevice::WriteOnly));
        // Rows: missing file, unresolved, playable, missing again.
        show.write(QJsonDocument(QJsonObject {
            { "libraryId", rig.library.lib->libraryId() },
            { "tracks",
                QJsonArray { QJsonObject { { "uid", 1 } }, QJsonObject { { "uid", 0 } },
                    QJsonObject { { "uid", 3 } }, QJsonObject { { "uid", 1 } } } },
            { "version", 1 } })
                       .toJson());
        // Closing writes out the buffered bytes; loading by file name needs them on disk.
        show.close();
        QVERIFY(w.showFiles()->loadShowFromFile(show.fileName()));
        // Playback starts at the selected row of the table.
        w.showListWidget()->showTable()->selectRow(startRow);
        w.startShowPlayback();
        QCOMPARE(status(w), message);
        QCOMPARE(w.isShowPlaying(), playedUid != 0);
        if (playedUid)
            QCOMPARE(rig.uidOn(w.deckA()), playedUid);
    }

    void pauseAfterTrackAndResume()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(2)));
        PlayerWindow &w = rig.open();
        // Fades are switched on for shows, so that the missing fade below is due to the armed
        // pause and not to the mode.
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ShowOnly);
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2 }));
        // With no show running there is nothing to pause, and the toggle reports false.
        QVERIFY(!w.showPlayback()->togglePauseAfterTrack());
        w.startShowPlayback();
        QVERIFY(w.showPlayback()->togglePauseAfterTrack());
        QCOMPARE(status(w), QStringLiteral("Show will pause after the current track."));
        // Armed: no show fade near the end.
        emit w.deckA()->positionUpdate(2.5, 3.0);
        // The report leaves half a second of the track. With a 1 s fade and no pause armed, the
        // same report starts a fade in removingTheTrackOnAirMovesTheShowOn.
        QVERIFY(!w.crossfade()->isCrossfading());
        rig.finish(w.deckA());
        QVERIFY(w.isShowPlaying());
        // A paused show still counts as playing. Code that wants to know whether something is
        // heard has to look at the pause or at the decks as well.
        QVERIFY(w.showPlayback()->isShowPaused());
        QVERIFY(!w.deckA()->isPlaying() && !w.deckB()->isPlaying());
        QCOMPARE(status(w),
            QStringLiteral("Show paused after track. Click \"Continue show playback\" to resume."));
        QCOMPARE(w.showListWidget()->pauseShowAfterTrackPushButton()->toolTip(),
            QStringLiteral("Continue show playback"));
        // The same toggle has three effects, depending on the state: it arms a pause, cancels an
        // armed one, or resumes a paused show. This call resumes.
        QVERIFY(w.showPlayback()->togglePauseAfterTrack());
        // Continuing cuts to the next deck at once.
        QVERIFY(!w.crossfade()->isCrossfading());
        QVERIFY(w.deckB()->isPlaying());
        QCOMPARE(w.showPlayback()->currentShowRow(), 1);
        QCOMPARE(status(w), QStringLiteral("Show playback resumed."));
        // The first call arms the pause again and the second takes it back; both return true
        // because the show is running.
        QVERIFY(w.showPlayback()->togglePauseAfterTrack());
        QVERIFY(w.showPlayback()->togglePauseAfterTrack());
        QCOMPARE(status(w), QStringLiteral("Pause after current track cancelled."));
        w.stopShowPlayback();
        // After a stop there is no show to advance, so Next does nothing and returns false.
        QVERIFY(!w.showPlayback()->nextShowTrack());
    }

    // Compares uids and not rows, so that the two copies of track 1 may not sit on both decks at
    // once either.
    void shuffleNeverRepeatsWhatIsOnTheDecks()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(4)));
        // Set before open(), which brings the mode into the window; the combo box is checked for
        // it right after.
        m_settings->playerSettings.playbackMode = PlayerWindow::Shuffle;
        PlayerWindow &w = rig.open();
        QCOMPARE(w.showListWidget()->orderComboBox()->currentIndex(), int(PlayerWindow::Shuffle));
        // The same track twice, and one that can never play.
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3, 4, 1 }));
        QVERIFY(rig.library.sql(QStringLiteral("DELETE FROM tracks WHERE uid = 4;")));
        w.applyPlayerSettings();
        w.startShowPlayback();
        QList<int> order;
        // Nine turns are more than twice the four playable rows, so the shuffle has to begin new
        // cycles. The unresolved track 4 stays in the list all the time and must not be chosen.
        for (int i = 0; i < 9; ++i) {
            const int current = rig.uidOn(w.showPlayback()->showCurrentDeck());
            const int next = rig.uidOn(w.showPlayback()->showNextDeck());
            QVERIFY2(next != current && next != 0, qPrintable(QString::number(i)));
            QVERIFY(next != 4);
            order << current;
            rig.finish(w.showPlayback()->showCurrentDeck());
            // The unresolved entry never fills the played rows: a repeating show goes on.
            QVERIFY2(w.isShowPlaying(), qPrintable(QString::number(i)));
        }
        QVERIFY(order.contains(1) && order.contains(2) && order.contains(3));
    }

    // A repeating shuffle never runs dry: every change is the crossfade asked for,
    // with the outgoing deck still holding the track it just played.
    void repeatingShuffleCrossfadesEveryChange_data()
    {
        // One to three entries are the tight cases, where few or no unplayed rows are left to
        // choose the next track from.
        QTest::addColumn<int>("entries");
        QTest::newRow("one entry") << 1;
        QTest::newRow("two entries") << 2;
        QTest::newRow("three entries") << 3;
    }
    // Each round reports a position near the end, lets the fade run on the fake clock and checks
    // that the decks have swapped roles, with the track announced as next now playing.
    void repeatingShuffleCrossfadesEveryChange()
    {
        QFETCH(int, entries);
        Rig rig;
        QVERIFY(rig.addTracks(tones(entries)));
        m_settings->playerSettings.playbackMode = PlayerWindow::Shuffle;
        m_settings->playerSettings.crossfadeDuration = 1.0;
        PlayerWindow &w = rig.open();
        APGainNode gainA, gainB;
        w.setCrossfaderGainNodes(&gainA, &gainB);
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ShowOnly);
        w.showListWidget()->showEndComboBox()->setCurrentIndex(PlayerWindow::RepeatShow);
        QList<int> uids;
        for (int i = 1; i <= entries; ++i)
            uids << i;
        w.showList()->addLibraryRowsToShow(rig.rowsOf(uids));
        w.startShowPlayback();
        QList<int> order;
        // Gives 5, 8 and 11 changes for one, two and three entries, so each list is gone through
        // at least three times.
        for (int change = 0; change < 3 * entries + 2; ++change) {
            const QString at = QStringLiteral("change %1").arg(change);
            DeckWidget *outgoing = w.showPlayback()->showCurrentDeck();
            DeckWidget *incoming = w.showPlayback()->showNextDeck();
            QVERIFY2(outgoing->isPlaying(), qPrintable(at));
            const int playing = rig.uidOn(outgoing);
            order << playing;
            const int next = rig.uidOn(incoming);
            QVERIFY2(next != 0, qPrintable(at));
            // With one entry, the next track can be nothing but the one that is playing.
            if (entries > 1)
                QVERIFY2(next != playing, qPrintable(at));
            const double end = outgoing->endPositionSeconds();
            // Guards the report below: the tones last 3, 4 and 5 s, so a smaller end would mean
            // that the deck does not know its track's length and end - 0.5 would prove nothing.
            QVERIFY2(end > 2.5, qPrintable(at));
            emit outgoing->positionUpdate(end - 0.5, end);
            QVERIFY2(w.crossfade()->isCrossfading(), qPrintable(at));
            QVERIFY2(outgoing->isPlaying() && incoming->isPlaying(), qPrintable(at));
            // The fade lasts 1000 ms; 1100 ms on the fake clock take it safely past the end at
            // once.
            rig.clock.advanceMs(1100);
            QVERIFY2(!w.crossfade()->isCrossfading(), qPrintable(at));
            QVERIFY2(w.isShowPlaying(), qPrintable(at));
            QCOMPARE(w.showPlayback()->showCurrentDeck(), incoming);
            QCOMPARE(rig.uidOn(incoming), next);
            QVERIFY2(!outgoing->isPlaying(), qPrintable(at));
        }
        // Every track comes round, and none twice within a cycle of three.
        for (int uid : uids)
            QVERIFY(order.contains(uid));
        QStringList played;
        for (int uid : order)
            played << QString::number(uid);
        // Any three plays in a row must differ. After 1, 2, 3 the next can be neither 3 nor 2, so
        // it is 1 again: the order of the first cycle repeats.
        if (entries == 3)
            for (int i = 2; i < order.size(); ++i)
                QVERIFY2(order.at(i) != order.at(i - 1) && order.at(i) != order.at(i - 2),
                    qPrintable(played.join(QLatin1Char(' '))));
    }

    // What the decks put on air, in real time: a repeating shuffle of two
    // tones fades at every change (both tones heard together) and never goes
    // silent, also after the first fade.
    void repeatingShuffleOfTwoTonesOverlapsAtEveryChangeOnAir()
    {
        // Built by hand instead of with Rig, because Rig's fake clock would hold the fades still
        // while the nodes play in real time.
        LibraryTestRig library;
        QVERIFY(library.lib->open());
        QString sql;
        // Index i * 2 picks tones 0 and 2, which are 330 Hz for 3 s and 550 Hz for 5 s.
        for (int i = 0; i < 2; ++i)
            sql += QStringLiteral("INSERT INTO tracks (uid, file_name, source_path, extension, "
                                  "title, duration, source_hash, storage) VALUES (%1, '%2', '%3', "
                                  "'wav', 'Tone %1', 3.0, 'air%1', 'referenced');")
                       .arg(i + 1)
                       .arg(QFileInfo(m_tones.at(i * 2)).fileName(), m_tones.at(i * 2));
        QVERIFY(library.sql(sql));
        m_settings->playerSettings.playbackMode = PlayerWindow::Shuffle;
        m_settings->playerSettings.crossfadeDuration = 1.0;
        // Nodes and gains are declared before the window, so they outlive it even if a check fails
        // and the function returns early.
        APFileSourceNode nodeA { 48000, 2, 0.05f };
        APFileSourceNode nodeB { 48000, 2, 0.05f };
        APGainNode gainA, gainB;
        auto w = std::make_unique<PlayerWindow>();
        w->deckA()->setFileSourceNode(&nodeA);
        w->deckB()->setFileSourceNode(&nodeB);
        w->deckA()->setOnAir(true);
        w->deckB()->setOnAir(true);
        w->applyPlayerSettings();
        w->setCrossfaderGainNodes(&gainA, &gainB);
        w->crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ShowOnly);
        w->showListWidget()->showEndComboBox()->setCurrentIndex(PlayerWindow::RepeatShow);
        w->showList()->addLibraryRowsToShow({ 0, 1 });

        // The air: each block of a deck, times its crossfader gain, at the place
        // in time it came out.
        const int frames = 2400;
        // The sum of both decks' left channels, indexed by samples since the clock was started.
        QList<float> air;
        // Guards the mix, which the taps fill from whichever thread a node emits in.
        QMutex airLock;
        QElapsedTimer clock;
        // A deck's blocks follow each other without gaps from where it started
        // playing: the timer's jitter on a busy machine moves no block.
        struct Run
        {
            bool playing = false;
            // The sample position in the mix where this deck's next block belongs.
            qsizetype next = 0;
        };
        Run runA, runB;
        // Makes the listener for one deck. Node, gain and run are copied as pointers, the rest is
        // held by reference, so the listener must be disconnected before these locals go away.
        const auto tap = [&](APFileSourceNode *node, APGainNode *gain, Run *run) {
            return [&, node, gain, run] {
                const APBaseNode::OutputPort *port = node->getOutputPort(0);
                // No data or an inactive node ends the run, so the next block that does arrive is
                // placed by the clock again.
                if (!port || port->channelBuffers.isEmpty() || !node->isActive()) {
                    run->playing = false;
                    return;
                }
                const float *left = port->channelBuffers.at(0);
                // Just the first block of a run is placed by the clock, rounded down to a 50 ms
                // step. A start at 3120 ms gives 3120 / 50 = 62, and 62 * 2400 = sample 148800.
                if (!run->playing)
                    run->next = qsizetype(clock.elapsed() / 50) * frames;
                run->playing = true;
                const qsizetype at = run->next;
                run->next += frames;
                QMutexLocker lock(&airLock);
                // New room is filled with zeros, so a stretch in which no deck plays stays in the
                // mix as real silence and is counted later.
                if (air.size() < at + frames)
                    air.resize(at + frames, 0.0f);
                // Adds instead of assigning, because during a fade both decks write to the same
                // stretch. The gain is read here, block by block, so the mix follows the
                // crossfader as it moves.
                for (int i = 0; i < frames; ++i)
                    air[at + i] += float(gain->linearGain()) * left[i];
            };
        };
        // A direct connection runs the tap inside the emit, while the port still holds the block
        // just made. A queued call would come later and could find other data there.
        connect(&nodeA, &APBaseNode::outSignal, this, tap(&nodeA, &gainA, &runA), Qt::DirectConnection);
        connect(&nodeB, &APBaseNode::outSignal, this, tap(&nodeB, &gainB, &runB), Qt::DirectConnection);
        // What the audio processor does once the graph runs.
        nodeA.setDecodeTimerRunning(true);
        nodeB.setDecodeTimerRunning(true);
        // Started before the show, since the first block already asks for the elapsed time.
        clock.start();
        w->startShowPlayback();
        // Runs the event loop for 11 s of real playing, long enough for three fades whichever tone
        // comes first.
        QTest::qWait(11000);
        QVERIFY(w->isShowPlaying());
        for (DeckWidget *deck : { w->deckA(), w->deckB() })
            deck->stop();
        nodeA.setDecodeTimerRunning(false);
        nodeB.setDecodeTimerRunning(false);
        // Gives blocks already under way time to arrive before the taps are disconnected. After
        // that the decks release their nodes, and the window is destroyed last.
        QTest::qWait(100);
        disconnect(&nodeA, nullptr, this, nullptr);
        disconnect(&nodeB, nullptr, this, nullptr);
        for (DeckWidget *deck : { w->deckA(), w->deckB() })
            deck->setFileSourceNode(nullptr);
        w.reset();

        // Per 100 ms: how strong each tone is (Goertzel), and the level.
        const auto power = [](const float *x, int n, double hz) {
            // The factor 2 cos(w) belongs to the tone being looked for, with w its angle per
            // sample at 48000 Hz.
            const double k = 2.0 * std::cos(2.0 * M_PI * hz / 48000.0);
            double s1 = 0.0, s2 = 0.0;
            for (int i = 0; i < n; ++i) {
                const double s0 = x[i] + k * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            // Rounding can push the difference slightly below zero, which would make the root not
            // a number, hence the limit at 0.
            return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)) / n * 2.0;
        };
        QMutexLocker lock(&airLock);
        // 100 ms hold 33 whole periods of 330 Hz and 55 of 550 Hz, so neither steady tone leaks
        // into the reading of the other.
        const int window = 4800;
        QString trace;
        int overlaps = 0, silent = 0;
        bool inOverlap = false;
        // Half a second is left out at each end, so that neither the start nor the stopping of the
        // decks counts as silence.
        for (qsizetype at = 48000 / 2; at + window <= air.size() - 48000 / 2; at += window) {
            const double low = power(air.constData() + at, window, 330.0);
            const double high = power(air.constData() + at, window, 550.0);
            const bool both = low > 0.05 && high > 0.05;
            // Counts the step into an overlap and not its length: a fade that covers several
            // windows in a row adds one.
            if (both && !inOverlap)
                ++overlaps;
            inOverlap = both;
            // Silence has a lower limit than presence. A tone between 0.01 and 0.05 counts neither
            // as heard in an overlap nor as silent.
            if (low < 0.01 && high < 0.01)
                ++silent;
            // One letter per window for the failure message: X for both tones, a where 330 Hz is
            // the stronger, b where it is not.
            trace += both ? QLatin1Char('X') : low > high ? QLatin1Char('a') : QLatin1Char('b');
        }
        // Tracks of 3 s and 5 s with 1 s fades: three fades in 10 s.
        QVERIFY2(overlaps >= 3, qPrintable(trace));
        QVERIFY2(silent == 0, qPrintable(trace));
    }

    // Next ends a pause after track: the next toggle arms a pause again
    // instead of cutting the track that Next started.
    void nextFromAPausedShowEndsThePause()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(3)));
        PlayerWindow &w = rig.open();
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3 }));
        w.startShowPlayback();
        QVERIFY(w.showPlayback()->togglePauseAfterTrack());
        rig.finish(w.deckA());
        QVERIFY(w.showPlayback()->isShowPaused());
        // Next is called while both decks are silent, so it has to start deck B itself and clear
        // the pause.
        QVERIFY(w.showPlayback()->nextShowTrack());
        QVERIFY(w.deckB()->isPlaying());
        QCOMPARE(w.showPlayback()->currentShowRow(), 1);
        QVERIFY(!w.showPlayback()->isShowPaused());
        QCOMPARE(w.showListWidget()->pauseShowAfterTrackPushButton()->toolTip(),
            QStringLiteral("Pause show after current track"));
        QVERIFY(w.showPlayback()->togglePauseAfterTrack());
        QCOMPARE(status(w), QStringLiteral("Show will pause after the current track."));
        QVERIFY(w.deckB()->isPlaying());
        QCOMPARE(w.showPlayback()->showCurrentDeck(), w.deckB());
        QCOMPARE(w.showPlayback()->currentShowRow(), 1);
        // The pause armed on the second track has to work like the first one, leaving both decks
        // silent when the track ends.
        rig.finish(w.deckB());
        QVERIFY(w.showPlayback()->isShowPaused());
        QVERIFY(!w.deckA()->isPlaying() && !w.deckB()->isPlaying());
    }

    // A show whose track on air leaves the library moves on at once, or stops
    // and says so; it never stays "playing" in silence.
    void removingTheTrackOnAirMovesTheShowOn_data()
    {
        // A playingUid of 0 stands for a show that has stopped; otherwise it names the track that
        // must be on air after the removal.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("duringFade");
        QTest::addColumn<int>("removedUid");
        QTest::addColumn<int>("playingUid");
        QTest::addColumn<QString>("message");
        const QString movedOn
            = QStringLiteral("Removed 1 track from library. The show moved on to the next track.");
        QTest::newRow("cut") << int(PlayerWindow::CrossfadeOff) << 3 << false << 1 << 2 << movedOn;
        QTest::newRow("crossfade mode") << int(PlayerWindow::ShowOnly) << 3 << false << 1 << 2
                                        << movedOn;
        // The incoming deck is already playing, so the fade is ended in its favour and the message
        // does not speak of moving on.
        QTest::newRow("the outgoing track during a fade")
            << int(PlayerWindow::ShowOnly) << 3 << true << 1 << 2
            << QStringLiteral("Removed 1 track from library.");
        // The reverse case: the incoming track goes, and deck A stays on air with track 1.
        QTest::newRow("the incoming track during a fade")
            << int(PlayerWindow::ShowOnly) << 3 << true << 2 << 1
            << QStringLiteral("Removed 1 track from library.");
        // The end action repeats the show, but the one entry is the track being removed, so there
        // is nothing to repeat.
        QTest::newRow("nothing else to play")
            << int(PlayerWindow::ShowOnly) << 1 << false << 1 << 0
            << QStringLiteral("Removed 1 track from library. The show stopped: it has no other "
                              "track to play.");
    }
    // Removes one track while the show plays or fades, then checks three things: what is heard,
    // what waits on the next deck, and that the show continues when the current track ends.
    void removingTheTrackOnAirMovesTheShowOn()
    {
        QFETCH(int, mode);
        QFETCH(int, entries);
        QFETCH(bool, duringFade);
        QFETCH(int, removedUid);
        QFETCH(int, playingUid);
        QFETCH(QString, message);
        Rig rig;
        QVERIFY(rig.addTracks(tones(entries)));
        m_settings->playerSettings.crossfadeDuration = 1.0;
        PlayerWindow &w = rig.open();
        APGainNode gainA, gainB;
        w.setCrossfaderGainNodes(&gainA, &gainB);
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(mode);
        w.showListWidget()->showEndComboBox()->setCurrentIndex(PlayerWindow::RepeatShow);
        QList<int> uids;
        for (int i = 1; i <= entries; ++i)
            uids << i;
        w.showList()->addLibraryRowsToShow(rig.rowsOf(uids));
        w.startShowPlayback();
        if (duringFade) {
            // Half a second is left of a 3 s track, which lies within the 1 s fade, so the fade
            // starts with this report.
            emit w.deckA()->positionUpdate(2.5, 3.0);
            QVERIFY(w.crossfade()->isCrossfading());
        }
        // Goes through the window's own action and not through SQL, since it is this path that has
        // to deal with the decks and give the message.
        w.trackActions()->removeLibraryRows(rig.rowsOf({ removedUid }));
        QCOMPARE(status(w), message);
        QCOMPARE(w.isShowPlaying(), playingUid != 0);
        if (!playingUid)
            return;
        QVERIFY(!w.crossfade()->isCrossfading());
        DeckWidget *current = w.showPlayback()->showCurrentDeck();
        QVERIFY(current->isPlaying());
        QCOMPARE(rig.uidOn(current), playingUid);
        QVERIFY(!w.showPlayback()->showNextDeck()->isPlaying());
        // No half-finished position may remain after a broken-off fade: the slider stands fully on
        // the side of the playing deck.
        QCOMPARE(w.crossfaderSlider()->value(),
            current == w.deckA() ? 0 : w.crossfaderSlider()->maximum());
        // The show goes on from there: the next deck holds a track that still exists.
        const int next = rig.uidOn(w.showPlayback()->showNextDeck());
        QVERIFY(next != 0 && next != removedUid);
        rig.finish(current);
        QVERIFY(w.isShowPlaying());
        // The exact successor is checked for cuts; with fades on, the case asks only that the show
        // keeps playing.
        if (mode == int(PlayerWindow::CrossfadeOff))
            QCOMPARE(rig.uidOn(w.showPlayback()->showCurrentDeck()), next);
    }

    void editsKeepThePlaybackEntries()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(4)));
        PlayerWindow &w = rig.open();
        w.showListWidget()->showEndComboBox()->setCurrentIndex(PlayerWindow::StopShow);
        // Row 0 and row 2 are the same track.
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 1, 3 }));
        w.showListWidget()->showTable()->selectRow(2);
        w.startShowPlayback();
        // The list reads 1, 2, 1, 3 and the show started on the second copy of track 1, so row 3
        // comes next.
        QCOMPARE(w.showPlayback()->currentShowRow(), 2);
        QCOMPARE(rig.uidOn(w.deckB()), 3);
        // Removing the earlier copy keeps the show on its own entry.
        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            w.showListWidget()->showTable()->clearSelection();
            w.showListWidget()->showTable()->selectRow(0);
            w.showListWidget()->removeSelectedButton()->click();
        }
        // The list is now 2, 1, 3: both rows moved up by one along with their entries.
        QCOMPARE(w.showPlayback()->currentShowRow(), 1);
        QCOMPARE(w.showPlayback()->nextShowRow(), 2);
        // Removing the current entry itself: the entry after it still comes next.
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 4 }));
        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            w.showListWidget()->showTable()->clearSelection();
            w.showListWidget()->showTable()->selectRow(1);
            w.showListWidget()->removeSelectedButton()->click();
        }
        // Track 4 was appended and the playing entry removed, which leaves 2, 3, 4. The deck plays
        // on without a row of its own, hence -1, while track 3 at row 1 stays next.
        QCOMPARE(w.showPlayback()->currentShowRow(), -1);
        QCOMPARE(w.showPlayback()->nextShowRow(), 1);
        // A further edit keeps that place.
        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            w.showListWidget()->showTable()->clearSelection();
            w.showListWidget()->showTable()->selectRow(0);
            w.showListWidget()->removeSelectedButton()->click();
        }
        // With track 2 gone the list is 3, 4, so the kept place moves up to row 0, although there
        // is still no current row to count from.
        QCOMPARE(w.showPlayback()->nextShowRow(), 0);
        rig.finish(w.deckA());
        QCOMPARE(rig.uidOn(w.showPlayback()->showCurrentDeck()), 3);
        QCOMPARE(rig.uidOn(w.showPlayback()->showNextDeck()), 4);
    }

    void trackPutOnTheNextDeckByHandIsAdopted()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(5)));
        PlayerWindow &w = rig.open();
        w.showListWidget()->orderComboBox()->setCurrentIndex(PlayerWindow::Shuffle);
        w.showListWidget()->orderComboBox()->setCurrentIndex(PlayerWindow::Sequential);
        // Track 1 listed twice: row 0 and row 3.
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3, 1, 4 }));
        // Cleared here so that the modified mark checked further down can come only from taking
        // over the track put on the deck.
        w.showFiles()->setShowDirty(false);
        w.startShowPlayback();
        QCOMPARE(w.showPlayback()->nextShowRow(), 1);
        // Row 4 (track 4) onto the next deck: it moves in front of the planned track 2.
        w.showList()->createShowRowMenu(4)->actions().at(1)->trigger();
        QCOMPARE(rig.uidOn(w.deckB()), 4);
        QList<int> uids;
        for (const ShowEntry &e : w.showEntries())
            uids << e.uid;
        // Track 4 was moved, not copied: it left row 4, went in front of track 2, and the list
        // still has five entries.
        QCOMPARE(uids, QList<int>({ 1, 4, 2, 3, 1 }));
        QCOMPARE(w.showPlayback()->currentShowRow(), 0);
        QCOMPARE(w.showPlayback()->nextShowRow(), 1);
        QVERIFY(w.isShowModified());
        QCOMPARE(pythonShowSummary(autosavePath()),
            QStringLiteral("1 1:hash1,4:hash4,2:hash2,3:hash3,1:hash1 True"));
        // Playing on: 4, 2, 3, then the second copy of 1 and never back to row 0.
        QList<int> rows;
        // Four track ends walk rows 1 to 4. Looking up the current track by uid alone would
        // confuse the last row with row 0, which is the same track.
        for (int i = 0; i < 4; ++i) {
            rig.finish(w.showPlayback()->showCurrentDeck());
            rows << w.showPlayback()->currentShowRow();
        }
        QCOMPARE(rows, QList<int>({ 1, 2, 3, 4 }));
        // A track that is not in the Show List: the override, no next row.
        w.trackLoader()->loadLibraryRowOntoDeck(w.showPlayback()->showNextDeck(), rig.rowsOf({ 5 }).first());
        // Loading through the track loader is followed by this call by hand, while the deck
        // actions of the row menu above needed none.
        w.showPlayback()->adoptManualNextTrack();
        QCOMPARE(w.showPlayback()->nextShowRow(), -1);
        rig.finish(w.showPlayback()->showCurrentDeck());
        QCOMPARE(rig.uidOn(w.showPlayback()->showCurrentDeck()), 5);
    }

    void shuffleHistoryFollowsEveryEdit()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(5)));
        m_settings->playerSettings.playbackMode = PlayerWindow::Shuffle;
        PlayerWindow &w = rig.open();
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3, 4 }));
        w.startShowPlayback();
        rig.finish(w.showPlayback()->showCurrentDeck());
        rig.finish(w.showPlayback()->showCurrentDeck());
        const QList<int> history = playedUids(w);
        // The start and two track ends make three played entries. The first is track 1, as a
        // shuffled show still begins at the first row.
        QCOMPARE(history.size(), 3);
        QCOMPARE(history.first(), 1);
        // An append and a move in front of the planned track keep the played entries.
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 5 }));
        QCOMPARE(playedUids(w), history);
        // Three of the four tracks have been played, track 1 among them, so exactly one of 2, 3
        // and 4 is left. If 2 and 3 were played it is 4, if just 2 was it is 3, otherwise it is 2.
        const int unplayed = history.contains(2) ? (history.contains(3) ? 4 : 3) : 2;
        int row = -1;
        for (int i = 0; i < w.showEntries().size(); ++i)
            if (w.showEntries().at(i).uid == unplayed && i != w.showPlayback()->nextShowRow())
                row = i;
        // If the shuffle has already planned that track, there is nothing to move, and the step is
        // left out.
        if (row >= 0 && w.showList()->showEntryUid(w.showPlayback()->nextShowRow()) != unplayed) {
            // Action 0 loads deck A and action 1 deck B; the one for the next deck is taken, so
            // the move counts as choosing the next track.
            w.showList()->createShowRowMenu(row)->actions().at(w.showPlayback()->showNextDeck() == w.deckA() ? 0 : 1)->trigger();
            QCOMPARE(w.showList()->showEntryUid(w.showPlayback()->nextShowRow()), unplayed);
        }
        QCOMPARE(playedUids(w), history);
        QCOMPARE(playedSet(w), QSet<int>(history.begin(), history.end()));
        // Removing a played entry drops it and keeps the rest in order.
        ModalAnswerer answerer({ QStringLiteral("&Yes") });
        w.showListWidget()->showTable()->clearSelection();
        // Row 0 still holds track 1: the move above inserts in front of the planned row, which
        // lies after the played first row.
        w.showListWidget()->showTable()->selectRow(0);
        w.showListWidget()->removeSelectedButton()->click();
        QCOMPARE(playedUids(w), history.mid(1));
    }

    void aFailedLoadNeverBecomesTheNextDeck()
    {
        Rig rig;
        QVERIFY(rig.addTracks({ { 1, m_tones.at(0), QStringLiteral("a") },
            { 2, m_broken, QStringLiteral("b") }, { 3, m_tones.at(2), QStringLiteral("c") } }));
        PlayerWindow &w = rig.open();
        w.showListWidget()->showEndComboBox()->setCurrentIndex(PlayerWindow::StopShow);
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3 }));
        w.startShowPlayback();
        // The broken file does not load: the row after it is prepared.
        QCOMPARE(rig.uidOn(w.deckB()), 3);
        // Row 1 was passed over, so the next row is 2 and not simply the row after the current
        // one.
        QCOMPARE(w.showPlayback()->nextShowRow(), 2);

        // With nothing left that loads, the track plays out and the show ends.
        Rig second;
        QVERIFY(second.addTracks({ { 1, m_tones.at(0), QStringLiteral("a") },
            { 2, m_broken, QStringLiteral("b") } }));
        // The first window has autosaved its list. Without this, the second window would start
        // with those entries.
        QFile::remove(autosavePath());
        PlayerWindow &v = second.open();
        v.showListWidget()->showEndComboBox()->setCurrentIndex(PlayerWindow::StopShow);
        v.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ShowOnly);
        v.showList()->addLibraryRowsToShow(second.rowsOf({ 1, 2 }));
        v.startShowPlayback();
        QVERIFY(!v.deckB()->hasTrack());
        // Next is accepted, but with no track to go to it leaves deck A playing instead of cutting
        // to an empty deck.
        QVERIFY(v.showPlayback()->nextShowTrack());
        QVERIFY(v.isShowPlaying());
        QVERIFY(v.deckA()->isPlaying());
        second.finish(v.deckA());
        QVERIFY(!v.isShowPlaying());
    }

    // ---- timed crossfades ------------------------------------------------------------------

    void tickIntervalFollowsTheDuration_data()
    {
        // Longer fades tick more slowly but still take more steps: 1 s is 100 ticks of 10 ms, 10 s
        // is 250 of 40 ms, and 20 s is 400 of 50 ms.
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("interval");
        QTest::newRow("1 s") << 1.0 << 10;
        QTest::newRow("10 s") << 10.0 << 40;
        QTest::newRow("20 s") << 20.0 << 50;
        // Zero and negative durations are treated as 1 s and therefore give the same interval as
        // the first row.
        QTest::newRow("stored 0 held to 1 s") << 0.0 << 10;
        QTest::newRow("stored -5 held to 1 s") << -5.0 << 10;
    }
    void tickIntervalFollowsTheDuration()
    {
        QFETCH(double, seconds);
        QFETCH(int, interval);
        Rig rig;
        QVERIFY(rig.addTracks(tones(2)));
        PlayerWindow &w = rig.open();
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ShowOnly);
        // Changed after the window was opened and without applying the settings again, so the
        // duration has to be read when the fade starts.
        m_settings->playerSettings.crossfadeDuration = seconds;
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2 }));
        w.startShowPlayback();
        // With fades switched on for shows, Next starts a timed fade instead of a cut.
        QVERIFY(w.showPlayback()->nextShowTrack());
        QVERIFY(w.crossfade()->isCrossfading());
        QCOMPARE(w.crossfade()->intervalMs(), interval);
    }

    void showFadeStartsBeforeTheEndCueAndSwapsTheDecks()
    {
        Rig rig;
        // A 5 s track whose End cue lies at 4.5 s.
        QVERIFY(rig.addTracks({ { 1, m_tones.at(2), QStringLiteral("a") },
            { 2, m_tones.at(0), QStringLiteral("b") }, { 3, m_tones.at(1), QStringLiteral("c") } }));
        // The cue is stored before the window opens and is honoured together with
        // skipTrailingSilence, so the deck takes 4.5 s as its end although the file runs for 5 s.
        QVERIFY(rig.library.lib->setWellKnownCue(1, CueRole::End, 4.5, QColor()));
        m_settings->playerSettings.skipTrailingSilence = true;
        PlayerWindow &w = rig.open();
        APGainNode gainA, gainB;
        w.setCrossfaderGainNodes(&gainA, &gainB);
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ShowOnly);
        m_settings->playerSettings.crossfadeDuration = 1.0;
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2, 3 }));
        w.startShowPlayback();
        QCOMPARE(w.deckA()->endPositionSeconds(), 4.5);
        // 4.5 - 3.45 leaves 1.05 s, just more than the 1 s fade. The next report at 3.5 leaves
        // exactly 1.0 s and starts it, so the limit itself is included.
        emit w.deckA()->positionUpdate(3.45, 5.0);
        QVERIFY(!w.crossfade()->isCrossfading());
        emit w.deckA()->positionUpdate(3.5, 5.0);
        QVERIFY(w.crossfade()->isCrossfading());
        QVERIFY(w.deckB()->isPlaying());
        // Half of the fade: the gains are the cosine and sine of 45 degrees, about 0.707 each,
        // whose squares add up to 1. The tolerance of 0.02 leaves room for one 10 ms tick, which
        // moves a gain by about 0.011.
        rig.clock.advanceMs(500);
        QVERIFY(std::abs(gainA.linearGain() - std::cos(0.25 * M_PI)) < 0.02);
        QVERIFY(std::abs(gainB.linearGain() - std::sin(0.25 * M_PI)) < 0.02);
        // Mode Off finishes the running fade at once: decks swapped, rows moved on.
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::CrossfadeOff);
        QVERIFY(!w.crossfade()->isCrossfading());
        QCOMPARE(w.showPlayback()->showCurrentDeck(), w.deckB());
        QVERIFY(!w.deckA()->isPlaying());
        QCOMPARE(w.showPlayback()->currentShowRow(), 1);
        // Finishing early has to do all that a completed fade does, including loading the track
        // after next onto the deck that became free.
        QCOMPARE(rig.uidOn(w.deckA()), 3);
        QCOMPARE(w.crossfaderSlider()->value(), w.crossfaderSlider()->maximum());
        QCOMPARE(gainB.linearGain(), 1.0);
    }

    void manualPlayFadesOrStopsTheOtherDeck()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(2)));
        PlayerWindow &w = rig.open();
        // In this mode, fades belong to decks started by hand; no show is running in this case.
        w.crossfader()->autoCrossfadeComboBox()->setCurrentIndex(PlayerWindow::ManualOnly);
        m_settings->playerSettings.crossfadeDuration = 2.0;
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), rig.rowsOf({ 1 }).first());
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), rig.rowsOf({ 2 }).first());
        w.deckA()->play();
        // The slider already stands on deck B's side: deck A stops at once.
        w.crossfaderSlider()->setValue(w.crossfaderSlider()->maximum());
        // The fade would move the slider towards deck B, where it already stands, so there is no
        // way left to travel and the change is immediate.
        w.showPlayback()->remotePlayDeck(w.deckB());
        QVERIFY(!w.crossfade()->isCrossfading());
        QVERIFY(!w.deckA()->isPlaying());
        QVERIFY(w.deckB()->isPlaying());
        // Back to deck A with a fade.
        w.showPlayback()->remotePlayDeck(w.deckA());
        QVERIFY(w.crossfade()->isCrossfading());
        QCOMPARE(status(w), QStringLiteral("Crossfading Deck B to Deck A (2.0 s) ..."));
        // Just past the 2 s fade. The outgoing deck is stopped and the slider has arrived on deck
        // A's side.
        rig.clock.advanceMs(2050);
        QVERIFY(!w.crossfade()->isCrossfading());
        QVERIFY(!w.deckB()->isPlaying());
        QCOMPARE(w.crossfaderSlider()->value(), 0);
    }

    // ---- show files ---------------------------------------------------------------------

    void showFilesResolveAcrossLibraries()
    {
        const QString file = m_dir.filePath(QStringLiteral("across.ovs"));
        QString firstId;
        {
            // The first rig is closed at the end of this block, so its window is gone before the
            // second one opens on the same autosave path.
            Rig first;
            QVERIFY(first.addTracks({ { 1, m_tones.at(0), QStringLiteral("aa") },
                { 2, m_tones.at(1), QStringLiteral("bb") }, { 3, m_tones.at(2), QString() } }));
            PlayerWindow &w = first.open();
            firstId = first.library.lib->libraryId();
            w.showList()->addLibraryRowsToShow(first.rowsOf({ 1, 2, 3 }));
            // The chosen name has no suffix when saving, and the show ends up in across.ovs. When
            // loading, the empty path would count as a cancelled dialog.
            w.showFiles()->setShowFileChooser([&](bool save, const QString &, const QString &, const QString &) {
                return save ? m_dir.filePath(QStringLiteral("across")) : QString();
            });
            QVERIFY(w.showFiles()->saveShowAs());
            QCOMPARE(w.showFiles()->currentShowPath(), file);
            QVERIFY(!w.isShowModified());
            QCOMPARE(pythonShowSummary(file), QStringLiteral("1 1:aa,2:bb,3: True"));
        }
        // Otherwise the second window would begin with the first one's autosaved list.
        QFile::remove(autosavePath());
        // The other instance holds the same files under other uids; one is missing there.
        Rig second;
        // Built to provoke a mix-up: track "bb" has uid 7 here, uid 1 belongs to another track,
        // and uid 3 matches in number but has no hash to prove it.
        QVERIFY(second.addTracks({ { 7, m_tones.at(1), QStringLiteral("bb") },
            { 1, m_tones.at(3), QStringLiteral("zz") }, { 3, m_tones.at(2), QString() } }));
        PlayerWindow &w = second.open();
        QVERIFY(second.library.lib->libraryId() != firstId);
        QVERIFY(w.showFiles()->loadShowFromFile(file));
        // The count includes entries that could not be resolved.
        QCOMPARE(status(w), QStringLiteral("Show list loaded: 3 tracks."));
        // uid 1 belongs to another track here and "aa" is unknown: unresolved, hash kept;
        // "bb" by its hash; 3 without hash only counts in its own library.
        QCOMPARE(pythonShowSummary(autosavePath()), QStringLiteral("1 0:aa,7:bb,0: True"));
        QCOMPARE(w.showListWidget()->showTable()->item(0, 3)->text(), QStringLiteral("[Unresolved]"));
    }

    // Puts each text in place of a track in a show file. A value of the wrong kind falls back to
    // uid 0 or an empty hash; the entry itself is kept and the file is still accepted.
    void trackValuesOutOfShapeReadAsNothing_data()
    {
        QTest::addColumn<QByteArray>("track");
        QTest::addColumn<int>("uid");
        QTest::addColumn<QString>("hash");
        QTest::newRow("whole number") << QByteArray(R"({"uid": 12, "sourceHash": "ab"})") << 12
                                      << "ab";
        QTest::newRow("fraction") << QByteArray(R"({"uid": 1.5})") << 0 << "";
        QTest::newRow("text") << QByteArray(R"({"uid": "7", "sourceHash": 5})") << 0 << "";
        QTest::newRow("negative") << QByteArray(R"({"uid": -3})") << 0 << "";
        // 2147483648 is one more than a 32-bit int can hold. It becomes 0 and does not wrap round
        // to a negative number; the next row checks the largest value that fits.
        QTest::newRow("beyond 32 bits") << QByteArray(R"({"uid": 2147483648})") << 0 << "";
        QTest::newRow("largest") << QByteArray(R"({"uid": 2147483647})") << 2147483647 << "";
        QTest::newRow("not an object") << QByteArray(R"(42)") << 0 << "";
    }
    void trackValuesOutOfShapeReadAsNothing()
    {
        QFETCH(QByteArray, track);
        QFETCH(int, uid);
        QFETCH(QString, hash);
        ShowFile::Content content;
        QString error;
        // The version of -4 does not stop the file from being read either.
        QVERIFY(ShowFile::parse(
            R"({"version": -4, "libraryId": "x", "tracks": [)" + track + "]}", &content, &error));
        QCOMPARE(content.libraryId, QStringLiteral("x"));
        QCOMPARE(content.tracks.size(), 1);
        QCOMPARE(content.tracks.first().uid, uid);
        QCOMPARE(content.tracks.first().sourceHash, hash);
        // A "tracks" that is no array is an empty show.
        QVERIFY(ShowFile::parse(R"({"tracks": {"uid": 1}})", &content, &error));
        // The content object is used a second time, so parse() has to drop the track left in it by
        // the first call.
        QVERIFY(content.tracks.isEmpty());
    }

    // Three parts: files that must be refused, the smallest file that is accepted, and the limit
    // and sorting of the list of show files.
    void refusedAndCappedFiles()
    {
        Rig rig;
        PlayerWindow &w = rig.open();
        // Valid JSON with an array at the top, and a file without a single byte; both are refused
        // with the same message.
        const QString array = m_dir.filePath(QStringLiteral("array.ovs"));
        const QString empty = m_dir.filePath(QStringLiteral("empty.ovs"));
        QFile a(array);
        QVERIFY(a.open(QIODevice::WriteOnly));
        a.write("[{\"uid\": 1}]");
        a.close();
        QFile e(empty);
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.close();
        for (const QString &file : { array, empty }) {
            QVERIFY(!w.showFiles()->loadShowFromFile(file));
            QCOMPARE(status(w),
                QStringLiteral("The show could not be loaded: %1").arg(QFileInfo(file).fileName()));
            // A refused file must not become the current show, or the next Save would overwrite
            // it.
            QVERIFY(w.showFiles()->currentShowPath().isEmpty());
        }
        // An object without tracks is an empty show.
        QFile o(m_dir.filePath(QStringLiteral("object.orvixshow")));
        QVERIFY(o.open(QIODevice::WriteOnly));
        o.write("{\"version\": 1}");
        o.close();
        QVERIFY(w.showFiles()->loadShowFromFile(o.fileName()));

        // A folder of its own, so the files that other cases leave in the shared one do not enter
        // the count.
        QTemporaryDir shows;
        m_settings->playerSettings.showsFolder = shows.path();
        // Odd numbers get an "A" and even ones a "b", 125 files each, with three digits so that
        // text order equals number order. Sorted, Ashow001 to Ashow249 fill places 0 to 124 and
        // bshow000 follows at 125; the cap of 200 leaves 75 of the "b" files.
        for (int i = 0; i < 250; ++i) {
            QFile f(shows.filePath(QStringLiteral("%1show%2.ovs")
                                       .arg(i % 2 ? QStringLiteral("A") : QStringLiteral("b"))
                                       .arg(i, 3, 10, QLatin1Char('0'))));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QFile(shows.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
        const QFileInfoList listed = w.showFiles()->listShowFiles();
        QCOMPARE(listed.size(), 200);
        QCOMPARE(listed.first().fileName(), QStringLiteral("Ashow001.ovs"));
        QCOMPARE(listed.at(124).fileName(), QStringLiteral("Ashow249.ovs"));
        QCOMPARE(listed.at(125).fileName(), QStringLiteral("bshow000.ovs"));
        QCOMPARE(ShowFiles::showFileId(listed.first().absoluteFilePath()).size(), 16);
    }

    void unsavedChangesQuestion_data()
    {
        // The file holds one entry and the list two when the question comes. Save keeps both and
        // is clean, Discard returns to the one in the file, and Cancel reports false with
        // everything as it was.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("entriesAfter");
        QTest::addColumn<bool>("dirtyAfter");
        QTest::newRow("save") << "Save" << true << 2 << false;
        QTest::newRow("discard: back to the file") << "Discard" << true << 1 << false;
        QTest::newRow("cancel") << "Cancel" << false << 2 << true;
    }
    void unsavedChangesQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, result);
        QFETCH(int, entriesAfter);
        QFETCH(bool, dirtyAfter);
        Rig rig;
        QVERIFY(rig.addTracks(tones(2)));
        PlayerWindow &w = rig.open();
        // One file per answer, so the data rows do not read each other's shows.
        const QString file = m_dir.filePath(QStringLiteral("question-%1.ovs").arg(answer));
        w.showFiles()->setShowFileChooser([file](bool, const QString &, const QString &, const QString &) {
            return file;
        });
        QVERIFY(w.confirmUnsavedShow()); // clean: no question
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        // Saving first gives the show a file, which Discard needs to go back to and the question
        // needs for the name it mentions.
        QVERIFY(w.showFiles()->saveShowAs());
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 2 }));
        ModalAnswerer answerer({ answer });
        QCOMPARE(w.confirmUnsavedShow(), result);
        QCOMPARE(answerer.titles, QStringList { QStringLiteral("Unsaved Show Changes") });
        // The show is named without folder or suffix, for example "question-Save".
        QCOMPARE(answerer.texts,
            QStringList {
                QStringLiteral("The show \"%1\" has unsaved changes. Do you want to save them?")
                    .arg(QFileInfo(file).completeBaseName()) });
        QCOMPARE(w.showEntries().size(), entriesAfter);
        QCOMPARE(w.isShowModified(), dirtyAfter);
    }

    // ---- faults mended ---------------------------------------------------------------------

    void failedSaveKeepsTheShowUnsaved()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(1)));
        PlayerWindow &w = rig.open();
        const QString good = m_dir.filePath(QStringLiteral("good.ovs"));
        const QString blocked = m_dir.filePath(QStringLiteral("blocked/inner.ovs"));
        QVERIFY(QDir().mkpath(blocked)); // a folder where the file should go
        // The chooser reads this variable by reference, so assigning it another path changes the
        // answer for the next save.
        QString choice = good;
        w.showFiles()->setShowFileChooser([&choice](bool, const QString &, const QString &, const QString &) {
            return choice;
        });
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        QVERIFY(w.showFiles()->saveShowAs());
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        choice = blocked;
        QVERIFY(!w.showFiles()->saveShowAs());
        QVERIFY(w.isShowModified());
        // The path changes only after a successful save, so a plain Save still goes to the file
        // that worked before.
        QCOMPARE(w.showFiles()->currentShowPath(), good);
        QVERIFY(status(w).startsWith(QStringLiteral("The show could not be saved to inner.ovs")));
        QVERIFY(w.statusBar()->styleSheet().contains(QStringLiteral("#ff0000")));
        // Saving to the old path still works.
        QVERIFY(w.showFiles()->saveShow());
        // Both entries are in the old file, the second of which was added before the failed save.
        QCOMPARE(pythonShowSummary(good), QStringLiteral("1 1:hash1,1:hash1 True"));
    }

    void unreadableAutosaveIsKeptAside()
    {
        // The file has to be in place before open(), since the window reads the autosave while it
        // is being set up.
        QFile autosave(autosavePath());
        QVERIFY(QDir().mkpath(QFileInfo(autosavePath()).absolutePath()));
        QVERIFY(autosave.open(QIODevice::WriteOnly));
        autosave.write("{ not json");
        autosave.close();
        Rig rig;
        QVERIFY(rig.addTracks(tones(1)));
        PlayerWindow &w = rig.open();
        QVERIFY(status(w).startsWith(QStringLiteral("The autosaved show could not be read.")));
        // Read before the window is open: said again when it opens, long after the
        // first message ran out.
        const QString notice = status(w);
        // Stands in for the message running out, so that the text found after show() must have
        // been set anew.
        w.statusBar()->clearMessage();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(status(w), notice);
        const QStringList aside = QDir(QFileInfo(autosavePath()).absolutePath())
                                      .entryList({ QStringLiteral("autosave.orvixshow.unreadable-*") });
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(autosavePath()).absoluteDir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The set-aside copy has to keep the bytes unchanged, as it is all that is left of the
        // user's list.
        QCOMPARE(kept.readAll(), QByteArray("{ not json"));
        // Removed because the folder is shared; a further run of this check would otherwise find
        // two files.
        kept.remove();
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        // With the unreadable file moved away, autosaving goes on under the usual name.
        QCOMPARE(pythonShowSummary(autosavePath()), QStringLiteral("1 1:hash1 True"));
    }

    void failedAutosaveIsShownOnce()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(1)));
        PlayerWindow &w = rig.open();
        // A folder where the autosave file should be: every write fails.
        QVERIFY(QDir().mkpath(autosavePath() + QStringLiteral("/blocker")));
        // Records each status text, as the second edit's message would replace the first on the
        // bar.
        QSignalSpy messages(w.statusBar(), &QStatusBar::messageChanged);
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1 }));
        QStringList failures;
        for (const QList<QVariant> &m : messages)
            if (m.first().toString().startsWith(QStringLiteral("The show could not be autosaved")))
                failures << m.first().toString();
        // Two edits mean two failed writes but one message, so a lasting fault does not cover the
        // status bar at every edit.
        QCOMPARE(failures.size(), 1);
        // init() removes a file but not a folder, so this one must go here or the autosaves of
        // later cases would fail too.
        QVERIFY(QDir(autosavePath()).removeRecursively());
    }

    void scheduledStartWithAnUnreadableFileChangesNothing()
    {
        Rig rig;
        QVERIFY(rig.addTracks(tones(2)));
        PlayerWindow &w = rig.open();
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 1, 2 }));
        const QString bad = m_dir.filePath(QStringLiteral("bad.ovs"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An array at the top is refused, as in refusedAndCappedFiles.
        f.write("[]");
        f.close();
        w.startShowPlayback(bad);
        // The file is judged before anything is touched: the list, the path and the modified mark
        // all stay as they were.
        QVERIFY(!w.isShowPlaying());
        QCOMPARE(w.showEntries().size(), 2);
        QVERIFY(w.showFiles()->currentShowPath().isEmpty());
        QVERIFY(w.isShowModified());
        QCOMPARE(status(w),
            QStringLiteral("The scheduled show could not be started: bad.ovs could not be read."));

        // A good file replaces the list of a running show: that show stops first.
        w.startShowPlayback();
        QVERIFY(w.isShowPlaying());
        const QString good = m_dir.filePath(QStringLiteral("scheduled.ovs"));
        w.showFiles()->setShowFileChooser([good](bool, const QString &, const QString &, const QString &) {
            return good;
        });
        QVERIFY(w.showFiles()->saveShowAs());
        // Makes the list differ from the saved file again: three entries against two, so there is
        // unsaved work to be replaced.
        w.showList()->addLibraryRowsToShow(rig.rowsOf({ 2 }));
        w.startShowPlayback(good);
        QVERIFY(w.isShowPlaying());
        // The entries come from the file, so the third one is gone and the show is clean, starting
        // at its first row.
        QCOMPARE(w.showEntries().size(), 2);
        QVERIFY(!w.isShowModified());
        QCOMPARE(w.showPlayback()->currentShowRow(), 0);
        // The unsaved list it replaced is kept beside the autosave, and the user told where.
        const QDir folder = QFileInfo(autosavePath()).absoluteDir();
        const QStringList kept = folder.entryList({ QStringLiteral("replaced-*.orvixshow") });
        QCOMPARE(kept.size(), 1);
        // The copy holds the list as it was just before it was replaced, with the unsaved third
        // entry.
        QCOMPARE(pythonShowSummary(folder.filePath(kept.first())),
            QStringLiteral("1 1:hash1,2:hash2,2:hash2 True"));
        QVERIFY2(status(w).startsWith(QStringLiteral("Show started. The unsaved Show List was kept as ")),
            qPrintable(status(w)));
        QVERIFY(status(w).endsWith(kept.first() + QLatin1Char('.')));
        // The next check of the folder must not find this copy again.
        QFile::remove(folder.filePath(kept.first()));
        QVERIFY(w.showFiles()->loadShowFromFile(good));
        // Loading by hand stops a running show as well, so no deck keeps playing from a list that
        // is no longer there.
        QVERIFY(!w.isShowPlaying());
        QVERIFY(!w.deckA()->isPlaying());
    }
};

// The home folder is redirected before the application object is made, so that the settings and
// autosave locations worked out later lie outside the user's own data. The return value is the
// number of failed cases.
int main(int argc, char **argv)
{
    TestGuard::isolateHome();
    QApplication app(argc, argv);
    // File names starting with "icons:" are looked up in the source tree, so the window finds its
    // pictures without being installed.
    QDir::setSearchPaths(
        QStringLiteral("icons"), { TestGuard::sourceDir() + QStringLiteral("/images/dark") });
    TestGuard::installConnectionGuard();
    TestPlayerWindowShow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_PlayerWindowShow.moc"
