/*
 * Drives a real PlayerWindow through its library track actions and compares the window's rows,
 * status bar, decks, pads and show list with what the database file holds. Most tests follow one
 * path: place tone files under the music folder, import them through importFiles, build a window,
 * call applyPlayerSettings to fill its rows, then trigger an action. Message boxes are answered by
 * a ModalAnswerer that must be alive before the action runs, and the properties dialog by a
 * polling timer armed before the dialog opens. The tones, the settings singleton, the announcer
 * and the fake folder opener are shared by the whole run, while each library comes from a
 * LibraryTestRig local to its test. Windows are therefore built after the import and after any
 * settings the test changes.
 */
#include "LibraryMediaFixtures.h"
#include "LibraryTestRig.h"
#include "ModalAnswerer.h"
#include "SoundFixtures.h"
#include "SqliteLockHolder.h"
#include "TestGuard.h"
#include "WorkerThread.h"
#include "library/ImportWorker.h"
#include "player/DeckCrossfade.h"
#include "player/LibraryTableController.h"
#include "player/LibraryTrackLoader.h"
#include "player/PlayerWindow.h"
#include "player/LibraryTrackActions.h"
#include "player/ShowFiles.h"
#include "player/TrackPropertiesEditor.h"
#include "settings/SettingsManager.h"
#include "sources/APFileSourceNode.h"
#include "widgets/Announcer.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"
#include "player/SoundboardWidget.h"
#include "widgets/TrackPropertiesDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QThreadPool>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Imports the files on a worker thread and returns the uids in the order the worker reported them.
// A file that produces no fileImported signal adds no uid, so the result can be shorter than the
// input and callers should not assume matching indexes after a partial import.
QList<int> importFiles(LibraryTestRig &rig, const QStringList &files, int mode)
{
    // On a rig without a database file, opening and closing the library first gives the worker a
    // database to import into. A second import into the same rig skips this step.
    if (!QFileInfo::exists(rig.file())) {
        rig.lib->open();
        rig.lib->close();
    }
    ImportWorker worker(rig.dir.path(), rig.dir.path(), files, mode, {});
    QList<int> uids;
    QSignalSpy entries(&worker, &ImportWorker::fileImported);
    WorkerThread thread(&worker);
    thread.run();
    for (const auto &args : std::as_const(entries))
        uids << args.at(0).value<ImportWorker::ImportedEntry>().uid;
    return uids;
}

// A failure shows only in the colour of the status bar, so tests check this beside the message
// text. A success after a failure must clear the colour again.
bool statusIsRed(PlayerWindow &w)
{
    return w.statusBar()->styleSheet().contains(QLatin1String("#ff0000"));
}

// Lies in the application data folder and not in the test's temporary folder, so the file outlives
// a single test and init() has to delete it.
QString autosavePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("autosave.orvixshow"));
}

// Runs action once the window's properties dialog shows (inside its exec()).
void whenPropertiesOpen(PlayerWindow &w, const std::function<void(TrackPropertiesDialog *)> &action)
{
    // The window owns the timer, so a dialog that does not show leaves no timer behind once the
    // window is destroyed.
    auto *timer = new QTimer(&w);
    timer->setInterval(10);
    // The action is captured by value because this function returns before the dialog opens, when
    // the caller's temporary would already be gone. The timer fires inside the event loop that
    // exec() runs, which is the only place to reach a modal dialog from the same thread.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &w, action] {
        TrackPropertiesDialog *dialog = w.trackProperties()->trackPropertiesDialog();
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the action runs: an action may spin the event loop itself, as the
        // loudness test does, and a running timer would then start the action a second time.
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// Clicking the real button sends the result through the dialog's own accept path instead of
// calling a slot directly.
QPushButton *okButton(TrackPropertiesDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok);
}

// Flattens a menu to its texts in order, with "-" for a separator, so entries, order and grouping
// are compared in one step. With visibleOnly false, hidden entries are listed too, which tells a
// hidden entry from an absent one.
QStringList actionTexts(const QMenu *menu, bool visibleOnly)
{
    QStringList out;
    for (const QAction *action : menu->actions()) {
        if (visibleOnly && !action->isVisible())
            continue;
        out << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return out;
}

} // namespace

// The library's track actions in the player window: the library and row
// menus, removing and clearing (with the counts the library really reached),
// the track properties dialog's results, locating a moved file and revealing a
// file in the file browser, on real libraries read back with the sqlite3 shell.
class TestPlayerTrackActions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The process-wide singleton, not owned here. Its playerSettings are reset before each test.
    SettingsManager *m_settings = nullptr;
    QString m_music;
    // Written by the fake xdg-open. Its existence is the sign that the opener has run.
    QString m_openerLog;
    // Source tones that tests copy from by index, 0 to 2. They are not moved or deleted, so later
    // tests can rely on them.
    QStringList m_tones;
    QString m_quietEnds;

    // A referenced copy of a tone under the music folder.
    QString placeTone(const QString &relative, int tone = 0)
    {
        // The relative path may name subfolders that do not exist yet, so they are created first.
        // An empty string comes back when the copy fails.
        const QString path = m_music + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        // QFile::copy refuses to overwrite, so a copy left at the same path has to go first.
        QFile::remove(path);
        return QFile::copy(m_tones.at(tone), path) ? path : QString();
    }

    // Reaches into the window's private row list by reference. Call it again after each action
    // instead of keeping a row, since an action may change or remove rows.
    static QList<LibraryRow> &rows(PlayerWindow &w) { return w.m_libraryRows; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_settings = SettingsManager::instance();
        // Settings go to a file in the temporary folder, so a run neither reads nor changes the
        // user's own settings.
        m_settings->init(m_dir.filePath(QStringLiteral("ORVIX.ini")));
        Announcer::instance()->setAssistiveTechnologyProbe([] { return true; });
        m_music = m_dir.filePath(QStringLiteral("music"));
        QVERIFY(QDir().mkpath(m_music));
        for (int i = 0; i < 3; ++i) {
            m_tones << m_dir.filePath(QStringLiteral("tone%1.wav").arg(i));
            // The last argument is 300, 400 or 500, so the three files differ in content as well
            // as in name.
            QVERIFY(LibraryMediaFixtures::makeTone(m_tones.last(), 3.0, 44100, 2, 300 + 100 * i));
        }
        // One second of silence on either side of two seconds of sound.
        m_quietEnds = m_dir.filePath(QStringLiteral("quiet-ends.wav"));
        // The null input with synth gives 2 s of a 440 Hz sine and pad adds 1 s at each end: 4 s
        // in all, with sound from about 1 s to 3 s. The cue detection test depends on these times.
        QVERIFY(SoundFixtures::sox({ QStringLiteral("-n"), QStringLiteral("-r"),
            QStringLiteral("44100"), QStringLiteral("-c"), QStringLiteral("2"), m_quietEnds,
            QStringLiteral("synth"), QStringLiteral("2"), QStringLiteral("sine"),
            QStringLiteral("440"), QStringLiteral("pad"), QStringLiteral("1"),
            QStringLiteral("1") }));

        // "Show in File Manager": no session bus, and a folder opener that writes
        // its arguments, NUL-separated, where the test reads them.
        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        m_openerLog = m_dir.filePath(QStringLiteral("opener.args"));
        QFile opener(bin + QStringLiteral("/xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        // The script writes to a .tmp name and then renames it, so a test waiting for the log to
        // exist does not read a half-written argument list.
        opener.write("#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + m_openerLog.toUtf8() + ".tmp'\nmv '"
            + m_openerLog.toUtf8() + ".tmp' '" + m_openerLog.toUtf8() + "'\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The folder is put in front of the old PATH, so the fake xdg-open is found before an
        // installed one while other tools such as the sqlite3 shell stay reachable.
        qputenv("PATH", bin.toUtf8() + ':' + qgetenv("PATH"));
        // Names a socket that does not exist, so connecting to the session bus fails and revealing
        // a file has to use the opener.
        qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + m_dir.filePath(QStringLiteral("no-bus")).toUtf8());
    }

    void init()
    {
        // Settings, autosaved show and spoken announcements outlive a window, so they are reset
        // before each test. Otherwise a threshold or show left by one test would change the next.
        m_settings->playerSettings = SettingsManager::PlayerSettings {};
        QFile::remove(autosavePath());
        Announcer::instance()->clearSpoken();
    }

    // ---- menus ---------------------------------------------------------------------------

    void menusHoldTheirEntries()
    {
        LibraryTestRig rig;
        const QString here = placeTone(QStringLiteral("menus/here.wav"));
        const QString gone = placeTone(QStringLiteral("menus/gone.wav"), 1);
        importFiles(rig, { here, gone }, ImportWorker::ReferenceInPlace);
        // The file is deleted after the import, so its row stays in the library but points at
        // nothing. That is the state the second row menu below needs.
        QVERIFY(QFile::remove(gone));
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 2);

        QCOMPARE(w.libraryWidget()->libraryMenuButton()->menu(), w.libraryMenu());
        QCOMPARE(actionTexts(w.libraryMenu(), true),
            QStringList({ "Add Files...", "Add Folder...", "Add Playlist (M3U)...", "Add URL...",
                "-", "Clear Library" }));
        // The entry is in the menu but not in the visible list above, so it is hidden, not absent.
        QVERIFY(actionTexts(w.libraryMenu(), false).contains("Copy All Files into Library..."));

        // Table order need not match import order, so the row is looked up by path. With two rows
        // the other one is 1 - hereRow.
        const int hereRow = rows(w).at(0).filePath == here ? 0 : 1;
        const std::unique_ptr<QMenu> present(w.trackActions()->createLibraryRowMenu(hereRow));
        QCOMPARE(actionTexts(present.get(), true),
            QStringList({ "Load to Deck A", "Load to Deck B", "Load to Sound Board", "-",
                "Add to Show List", "-", "Track Properties...", "Show in File Manager", "-",
                "Remove from Library" }));
        const std::unique_ptr<QMenu> missing(w.trackActions()->createLibraryRowMenu(1 - hereRow));
        QVERIFY(actionTexts(missing.get(), true).contains("Locate File..."));
        QVERIFY(!actionTexts(missing.get(), true).contains("Show in File Manager"));
        // Row 2 is one past the last of the two rows, and no menu is made for it.
        QVERIFY(!w.trackActions()->createLibraryRowMenu(2));

        // "Add to Show List": the selected rows in ascending order, else the clicked one.
        auto addToShow = [&w](int row) {
            // Builds a fresh menu for each call, because the entry works on the selection as well
            // as on the row the menu was made for.
            const std::unique_ptr<QMenu> menu(w.trackActions()->createLibraryRowMenu(row));
            for (QAction *action : menu->actions()) {
                if (action->text() == QLatin1String("Add to Show List"))
                    action->trigger();
            }
        };
        // Nothing is selected yet, so the clicked row alone is added.
        addToShow(1);
        QCOMPARE(w.showEntries().size(), 1);
        QCOMPARE(w.showEntries().at(0).uid, rows(w).at(1).uid);
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // Under MultiSelection a second selectRow() adds to the selection instead of replacing it.
        table->setSelectionMode(QAbstractItemView::MultiSelection);
        // Selected as 1 then 0 on purpose. The show list must still receive row 0 before row 1,
        // after the entry added earlier, which makes entries 1 and 2 below.
        table->selectRow(1);
        table->selectRow(0);
        addToShow(1);
        QCOMPARE(w.showEntries().size(), 3);
        QCOMPARE(w.showEntries().at(1).uid, rows(w).at(0).uid);
        QCOMPARE(w.showEntries().at(2).uid, rows(w).at(1).uid);
    }

    // Removing a row under a filter must neither clear the filter text nor bring back hidden rows.
    void removalUnderAFilterKeepsTheFilter()
    {
        LibraryTestRig rig;
        importFiles(rig,
            { placeTone(QStringLiteral("flt/apple.wav")), placeTone(QStringLiteral("flt/berry.wav"), 1),
                placeTone(QStringLiteral("flt/apricot.wav"), 2) },
            ImportWorker::ReferenceInPlace);
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 3);
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // Matches apple and apricot but not berry. Removing one match leaves two tracks, of which
        // one is visible.
        w.libraryWidget()->filterLineEdit()->setText(QStringLiteral("ap"));
        int shown = -1;
        // Hidden rows keep their place in the table, so the first visible row has to be searched
        // for; row 0 could be berry.
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->isRowHidden(row) && shown < 0)
                shown = row;
        }
        QVERIFY(shown >= 0);
        table->selectRow(shown);
        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            w.libraryWidget()->removeSelectedButton()->click();
        }
        QCOMPARE(w.libraryTrackCount(), 2);
        QCOMPARE(w.libraryWidget()->filterLineEdit()->text(), QStringLiteral("ap"));
        QStringList visible;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->isRowHidden(row))
                visible << table->item(row, 3)->text();
        }
        QCOMPARE(visible.size(), 1);
        QVERIFY(visible.at(0).startsWith(QLatin1String("ap")));
    }

    // ---- removing ------------------------------------------------------------------------

    void removalAsksAndUnloadsWhatWasRemoved()
    {
        LibraryTestRig rig;
        const QStringList files { placeTone(QStringLiteral("rm/a.wav")),
            placeTone(QStringLiteral("rm/b.wav"), 1), placeTone(QStringLiteral("rm/c.wav"), 2) };
        const QList<int> uids = importFiles(rig, files, ImportWorker::ReferenceInPlace);
        // Declared before the window so that they are destroyed after it, since the window is
        // handed pointers to them.
        APFileSourceNode nodeA(44100, 2, 0.05f), nodeB(44100, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 3);
        // Row 1 is put on deck A, on two pads in different banks and positions and into the show
        // list, so that one removal has to reach all of them. Row 2 goes into the show list as a
        // track that is not removed.
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckA(), 1);
        QVERIFY(w.deckA()->hasTrack());
        w.trackLoader()->loadLibraryRowToPad(0, 0, 1);
        w.trackLoader()->loadLibraryRowToPad(2, 5, 1);
        w.showList()->addLibraryRowsToShow({ 1, 2 });
        const int removedUid = rows(w).at(1).uid;

        // The row menu on a row outside the selection selects that row, even
        // when the question is answered No.
        QTableWidget *table = w.libraryWidget()->libraryTable();
        // Row 0 is selected and the menu is opened for row 1, so the checks can tell which of the
        // two the question was about.
        table->selectRow(0);
        {
            ModalAnswerer answerer({ QStringLiteral("&No") });
            const std::unique_ptr<QMenu> menu(w.trackActions()->createLibraryRowMenu(1));
            // The last entry is Remove from Library. A new entry placed after it would make this
            // trigger something else.
            menu->actions().constLast()->trigger();
            QCOMPARE(answerer.titles, QStringList { "Remove Tracks" });
            QCOMPARE(answerer.texts,
                QStringList { "Do you really want to remove 1 track(s) from the library?" });
        }
        QCOMPARE(w.libraryTrackCount(), 3);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().at(0).row(), 1);
        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            // No row is selected again here: the button acts on row 1, which the refused row menu
            // left selected.
            w.libraryWidget()->removeSelectedButton()->click();
        }
        QCOMPARE(w.libraryTrackCount(), 2);
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Removed 1 track(s) from library."));
        QVERIFY(!statusIsRed(w));
        QVERIFY(!w.deckA()->hasTrack());
        // A uid of 0 stands for a deck with no library track.
        QCOMPARE(w.trackLoader()->deckLoadedUid(w.deckA()), 0);
        QVERIFY(w.soundboard()->isPadEmpty(0, 0));
        QVERIFY(w.soundboard()->isPadEmpty(2, 5));
        // Its Show List entry stays, unresolved.
        QCOMPARE(w.showEntries().size(), 2);
        QCOMPARE(w.showEntries().at(0).uid, removedUid);
        QCOMPARE(rig.value(QStringLiteral("SELECT count(*) FROM tracks WHERE uid = %1;")
                               .arg(removedUid)),
            QStringLiteral("0"));
        Q_UNUSED(uids)

        // A failed commit removes nothing: the rows stay and the failure is red.
        // (A reader holds off a commit only under the rollback journal.)
        LibraryManager::instance()->close();
        // The library is closed before the journal mode changes, in the manager's setting and in
        // the database file, and is then reopened with both in agreement.
        LibraryManager::instance()->setWriteAheadLog(false);
        QVERIFY(rig.sql("PRAGMA journal_mode=DELETE;"));
        QVERIFY(LibraryManager::instance()->open());
        SqliteLockHolder reader;
        // A plain BEGIN takes no lock. The SELECT takes the shared lock that keeps another
        // connection from committing under the rollback journal.
        QVERIFY(reader.hold(rig.file(), QStringLiteral("BEGIN; SELECT count(*) FROM tracks;")));
        // Called directly, with no answerer in place, so only the removal itself is tested here
        // and not the question.
        w.trackActions()->removeLibraryRows({ 0, 1 });
        // Released before the checks so that the shell can read the file without meeting the lock.
        reader.release();
        QCOMPARE(w.libraryTrackCount(), 2);
        QVERIFY(statusIsRed(w));
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Could not remove 2 track(s) from the library."));
        QCOMPARE(rig.value(QStringLiteral("SELECT count(*) FROM tracks;")), QStringLiteral("2"));

        // A track the library no longer has leaves the window without a failure.
        QVERIFY(rig.sql(
            QStringLiteral("DELETE FROM tracks WHERE uid = %1;").arg(rows(w).at(0).uid)));
        // The row was deleted behind the window's back, so the database has nothing left to
        // delete. The wish is already fulfilled, so it counts as one removed track and the red
        // from the failure before it is cleared.
        w.trackActions()->removeLibraryRows({ 0 });
        QCOMPARE(w.libraryTrackCount(), 1);
        QVERIFY(!statusIsRed(w));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Removed 1 track(s) from library."));
    }

    void missingTracksAreRemovedFromTheBanner()
    {
        LibraryTestRig rig;
        const QString kept = placeTone(QStringLiteral("miss/kept.wav"));
        const QString gone = placeTone(QStringLiteral("miss/gone.wav"), 1);
        importFiles(rig, { kept, gone }, ImportWorker::ReferenceInPlace);
        // A copied track whose store file went is not offered for this removal.
        const QList<int> copied = importFiles(rig, { m_tones.at(2) }, ImportWorker::CopyIntoStore);
        QCOMPARE(copied.size(), 1);
        // The shell separates the two columns with "|", so splitting yields the hash at 0 and the
        // extension at 1, the pair that audioFilePath takes.
        const QStringList stored
            = rig.value(QStringLiteral("SELECT file_hash, extension FROM tracks WHERE uid = %1;")
                            .arg(copied.at(0)))
                  .split(QLatin1Char('|'));
        QVERIFY(QFile::remove(rig.lib->audioFilePath(stored.at(0), stored.at(1))));
        QVERIFY(QFile::remove(gone));
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 3);

        ModalAnswerer answerer({ QStringLiteral("&Yes") });
        // The signal is emitted directly, so the test does not depend on the banner being shown.
        emit w.libraryWidget()->removeMissingTracksRequested();
        QCOMPARE(answerer.titles, QStringList { "Remove from Library" });
        QVERIFY(answerer.texts.at(0).startsWith(
            QStringLiteral("Remove the 1 track(s) that can't be found from the library?")));
        // Three rows, two of them without a file, but only the referenced one goes. The copied
        // track stays although its stored file is missing.
        QCOMPARE(w.libraryTrackCount(), 2);
        QCOMPARE(rig.lines(QStringLiteral("SELECT source_path FROM tracks WHERE storage = "
                                          "'referenced';")),
            QStringList { kept });

        // Nothing missing: nothing asked.
        answerer.titles.clear();
        // The gone track has already left the library. What remains is the kept file and the
        // copied track, whose stored file is still missing, so this also shows that such a track
        // alone raises no question.
        QVERIFY(QFile::copy(m_tones.at(1), gone));
        emit w.libraryWidget()->removeMissingTracksRequested();
        QVERIFY(answerer.titles.isEmpty());
    }

    // ---- clearing ------------------------------------------------------------------------

    void clearingEmptiesEverythingOnlyWhenTheLibraryIsReachable()
    {
        LibraryTestRig rig;
        importFiles(rig, { placeTone(QStringLiteral("clr/a.wav")),
                             placeTone(QStringLiteral("clr/b.wav"), 1) },
            ImportWorker::ReferenceInPlace);
        APFileSourceNode nodeA(44100, 2, 0.05f), nodeB(44100, 2, 0.05f);
        PlayerWindow w;
        w.attachDeckNodes(&nodeA, nullptr, &nodeB, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr);
        w.applyPlayerSettings();
        // init() has deleted the autosave file, so there is no earlier show to bring back here.
        w.showFiles()->restoreAutosavedShow();
        w.trackLoader()->loadLibraryRowOntoDeck(w.deckB(), 0);
        w.trackLoader()->loadLibraryRowToPad(1, 1, 1);
        w.showList()->addLibraryRowsToShow({ 0, 1 });
        // The file can only come from this window, since init() removed the old one. The later
        // checks on keeping and deleting it would prove nothing if it were absent here.
        QVERIFY(QFileInfo::exists(autosavePath()));

        {
            ModalAnswerer answerer({ QStringLiteral("&No") });
            w.trackActions()->clearLibraryAction_triggered();
            QCOMPARE(answerer.titles, QStringList { "Clear Library" });
        }
        QCOMPARE(w.libraryTrackCount(), 2);
        QCOMPARE(w.showEntries().size(), 2);

        // The database went away: nothing is emptied, the autosaved show stays.
        const QString db = rig.file();
        const QString aside = db + QStringLiteral(".aside");
        // Moved aside and not deleted, so the same library with its two tracks can be put back for
        // the clear that succeeds.
        QVERIFY(QFile::rename(db, aside));
        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            w.trackActions()->clearLibraryAction_triggered();
        }
        QVERIFY(statusIsRed(w));
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("The library cannot be reached. Nothing was cleared."));
        // Rows, show, deck and autosave are checked together: clearing the window before the
        // library had answered would lose the user's show while the tracks still existed.
        QCOMPARE(w.libraryTrackCount(), 2);
        QCOMPARE(w.showEntries().size(), 2);
        QVERIFY(w.deckB()->hasTrack());
        QVERIFY(QFileInfo::exists(autosavePath()));
        QVERIFY(QFile::rename(aside, db));

        {
            ModalAnswerer answerer({ QStringLiteral("&Yes") });
            w.trackActions()->clearLibraryAction_triggered();
        }
        // The count is the number of tracks that left the library, not of show entries or pads,
        // although there are also two show entries.
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Library cleared (2 track(s) removed). Show list and soundboards "
                           "cleared."));
        QCOMPARE(w.libraryTrackCount(), 0);
        QCOMPARE(w.libraryWidget()->libraryTable()->rowCount(), 0);
        QVERIFY(w.showEntries().isEmpty());
        // The emptied show counts as unmodified, so there is no change left to save, and the
        // autosave file goes with it.
        QVERIFY(!w.isShowModified());
        QVERIFY(!w.deckB()->hasTrack());
        QVERIFY(w.soundboard()->isPadEmpty(1, 1));
        QVERIFY(!QFileInfo::exists(autosavePath()));
        QCOMPARE(rig.value(QStringLiteral("SELECT count(*) FROM tracks;")), QStringLiteral("0"));

        // An empty library asks nothing.
        ModalAnswerer answerer;
        w.trackActions()->clearLibraryAction_triggered();
        QVERIFY(answerer.titles.isEmpty());
    }

    // ---- track properties ----------------------------------------------------------------

    void acceptedPropertiesAreStored_data()
    {
        // Both kinds of track run through the same dialog steps. They differ in the cue points,
        // which a stream entry does not have.
        QTest::addColumn<bool>("stream");
        QTest::newRow("file") << false;
        QTest::newRow("stream entry") << true;
    }

    void acceptedPropertiesAreStored()
    {
        QFETCH(bool, stream);
        LibraryTestRig rig;
        const QString file = placeTone(QStringLiteral("props/a.wav"));
        importFiles(rig, { file }, ImportWorker::ReferenceInPlace);
        QVERIFY(rig.lib->open());
        const int rock = rig.lib->addTag(QStringLiteral("Rock"));
        QVERIFY(rock > 0);
        // The imported file is replaced by a URL entry, so both cases start with exactly one row
        // and the tag created above.
        if (stream) {
            QVERIFY(rig.sql(QStringLiteral("DELETE FROM tracks;")));
            QVERIFY(rig.lib->addUrlTrack(
                QStringLiteral("http://127.0.0.1:9/live"), QStringLiteral("Live"), {})
                        .added);
        }
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 1);
        const int uid = rows(w).at(0).uid;

        whenPropertiesOpen(w, [](TrackPropertiesDialog *dialog) {
            // Only one tag exists, so item 0 is Rock. It has to be selected before the assign
            // button is clicked, because the button acts on the selection.
            auto *all = dialog->findChild<QListWidget *>(QStringLiteral("tagListWidget"));
            all->item(0)->setSelected(true);
            dialog->findChild<QPushButton *>(QStringLiteral("assignTagButton"))->click();
            // The apostrophe, the double quotes and the semicolon would break a statement built by
            // joining text, so the comment must come back unchanged from the database.
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("commentEdit"))
                ->setPlainText(QStringLiteral("said it's \"fine\"; really"));
            // The spin box may be missing, in which case the cue step is skipped and the same
            // action serves the stream case.
            if (auto *spin = dialog->findChild<QDoubleSpinBox *>(
                    QStringLiteral("cuePositionSpinBox"))) {
                // The cue row is made current first so that the spin box edits that cue. The
                // checks below show that row 0 is the start cue.
                dialog->findChild<QListWidget *>(QStringLiteral("cueListWidget"))
                    ->setCurrentRow(0);
                spin->setValue(0.5);
            }
            okButton(dialog)->click();
        });
        // Returns only after the dialog has closed, so the results can be checked straight away.
        w.trackProperties()->openTrackProperties(0);
        QVERIFY(!w.trackProperties()->trackPropertiesDialog());

        QCOMPARE(rows(w).at(0).tags, QStringList { "Rock" });
        QCOMPARE(rows(w).at(0).comment, QStringLiteral("said it's \"fine\"; really"));
        // Both the row in memory and the database are checked, because either could be updated
        // without the other.
        QCOMPARE(rig.value(QStringLiteral("SELECT tag_uid FROM track_tags WHERE track_uid = %1;")
                               .arg(uid)),
            QString::number(rock));
        QCOMPARE(rig.value(QStringLiteral("SELECT comment FROM tracks WHERE uid = %1;").arg(uid)),
            QStringLiteral("said it's \"fine\"; really"));
        QCOMPARE(w.libraryWidget()->libraryTable()->item(0, 8)->text(), QStringLiteral("Rock"));
        const QString cues = rig.value(
            QStringLiteral("SELECT count(*) FROM cue_points WHERE track_uid = %1;").arg(uid));
        if (stream) {
            QCOMPARE(cues, QStringLiteral("0"));
        } else {
            QCOMPARE(cues, QStringLiteral("2"));
            QCOMPARE(cuePointPosition(rows(w).at(0).cuePoints, CueRole::Start, -1), 0.5);
            // A start moved to 0.5 s by hand is stored with its flag set, which tells it from a
            // detected position.
            QCOMPARE(rig.value(QStringLiteral("SELECT set_by_hand FROM cue_points WHERE "
                                              "track_uid = %1 AND role = 'start';")
                                   .arg(uid)),
                QStringLiteral("1"));
        }
    }

    // Sets a temporary refusal beside a permanent one: a locked database delays the edit, while a
    // statement the database rejects loses it and is reported.
    void propertiesTheLibraryRefusesAreReported()
    {
        LibraryTestRig rig;
        importFiles(rig, { placeTone(QStringLiteral("refuse/a.wav")) },
            ImportWorker::ReferenceInPlace);
        PlayerWindow w;
        w.applyPlayerSettings();
        // Arms the timer before opening the dialog. In the other order openTrackProperties would
        // sit in exec() with nothing to close it.
        const auto editComment = [&w](const QString &text) {
            whenPropertiesOpen(w, [text](TrackPropertiesDialog *dialog) {
                dialog->findChild<QPlainTextEdit *>(QStringLiteral("commentEdit"))->setPlainText(text);
                okButton(dialog)->click();
            });
            w.trackProperties()->openTrackProperties(0);
        };
        // A library only held by another writer (an import) keeps the edit
        // and stores it once the lock is free.
        {
            SqliteLockHolder writer;
            // BEGIN IMMEDIATE takes the write lock at once, before a statement has changed
            // anything, while other connections can still read.
            QVERIFY(writer.hold(rig.file(), QStringLiteral("BEGIN IMMEDIATE;")));
            editComment(QStringLiteral("new comment"));
            QVERIFY(!statusIsRed(w));
            QCOMPARE(rows(w).at(0).comment, QStringLiteral("new comment"));
        }
        // The writer went out of scope just above, so the waiting comment can now be stored. That
        // happens at some later moment, hence the retry of up to 10 s.
        QTRY_COMPARE_WITH_TIMEOUT(rig.value(QStringLiteral("SELECT comment FROM tracks;")),
            QStringLiteral("new comment"), 10000);

        // Aborts updates that name the comment column and leaves other columns writable. Waiting
        // cannot help here, unlike with the lock.
        QVERIFY(rig.sql("CREATE TRIGGER refuse BEFORE UPDATE OF comment ON tracks BEGIN SELECT "
                        "RAISE(ABORT, 'comment refused'); END;"));
        editComment(QStringLiteral("refused comment"));
        QVERIFY(statusIsRed(w));
        QVERIFY(w.statusBar()->currentMessage().startsWith(
            QStringLiteral("Could not store the comment of")));
        // The row keeps the last comment that was really stored, so the window does not show text
        // the database lacks.
        QCOMPARE(rows(w).at(0).comment, QStringLiteral("new comment"));
    }

    void deletedTagsLeaveEveryRowAndTheShowList()
    {
        LibraryTestRig rig;
        const QList<int> uids = importFiles(rig,
            { placeTone(QStringLiteral("tags/a.wav")), placeTone(QStringLiteral("tags/b.wav"), 1) },
            ImportWorker::ReferenceInPlace);
        QVERIFY(rig.lib->open());
        const int rock = rig.lib->addTag(QStringLiteral("Rock"));
        const int jazz = rig.lib->addTag(QStringLiteral("Jazz"));
        // One track has both tags and the other only Rock. Deleting Rock must leave Jazz on the
        // first and nothing on the second.
        QVERIFY(rig.lib->setTrackTags(uids.at(0), { rock, jazz }));
        QVERIFY(rig.lib->setTrackTags(uids.at(1), { rock }));
        PlayerWindow w;
        w.applyPlayerSettings();
        w.showList()->addLibraryRowsToShow({ 0, 1 });
        // The tags were set by uid, so the row of the first track is looked up by uid and the
        // other row is 1 - first.
        const int first = rows(w).at(0).uid == uids.at(0) ? 0 : 1;

        // Must exist before the dialog opens, because the delete button asks its question while
        // the dialog is still up.
        ModalAnswerer answerer({ QStringLiteral("&Yes") });
        whenPropertiesOpen(w, [](TrackPropertiesDialog *dialog) {
            auto *all = dialog->findChild<QListWidget *>(QStringLiteral("tagListWidget"));
            for (int i = 0; i < all->count(); ++i)
                all->item(i)->setSelected(all->item(i)->text() == QLatin1String("Rock"));
            dialog->findChild<QPushButton *>(QStringLiteral("deleteTagButton"))->click();
            // The dialog is cancelled after the deletion. A deleted tag is gone from the library
            // at once and does not wait for OK.
            dialog->reject();
        });
        w.trackProperties()->openTrackProperties(first);
        QCOMPARE(answerer.titles, QStringList { "Delete Tags from Library" });
        QCOMPARE(rows(w).at(first).tags, QStringList { "Jazz" });
        // This track was not the one being edited, so the change has to reach rows beyond the
        // dialog's own.
        QCOMPARE(rows(w).at(1 - first).tags, QStringList());
        QCOMPARE(w.libraryWidget()->libraryTable()->item(1 - first, 8)->text(), QString());
        QTableWidget *show = w.showListWidget()->showTable();
        // A cell without an item counts as having no tags. The show table has its own copy of the
        // text and needs its own update.
        for (int row = 0; row < show->rowCount(); ++row)
            QVERIFY(!show->item(row, 7) || !show->item(row, 7)->text().contains(QLatin1String("Rock")));
        QCOMPARE(rig.value(QStringLiteral("SELECT count(*) FROM tags WHERE name = 'Rock';")),
            QStringLiteral("0"));
    }

    void remeasuredLoudnessAndDetectedCuesOutliveTheDialog()
    {
        LibraryTestRig rig;
        const QString path = m_music + QStringLiteral("/quiet/quiet-ends.wav");
        QDir().mkpath(QFileInfo(path).path());
        QFile::remove(path);
        QVERIFY(QFile::copy(m_quietEnds, path));
        const QList<int> uids = importFiles(rig, { path }, ImportWorker::ReferenceInPlace);
        QVERIFY(rig.lib->open());
        // Equal to the real length of the file, 1 s silence, 2 s sound and 1 s silence.
        QVERIFY(rig.sql(QStringLiteral("UPDATE tracks SET duration = 4.0 WHERE uid = %1;")
                            .arg(uids.at(0))));
        // Set before the window is built. The reference measurement further down uses the same -50
        // dB, as the two results are comparable only at one threshold.
        m_settings->playerSettings.silenceThresholdDb = -50;
        PlayerWindow w;
        w.applyPlayerSettings();
        QCOMPARE(w.libraryTrackCount(), 1);
        QVERIFY(!rows(w).at(0).hasLoudness);

        // The measurement starts and the dialog is cancelled once the dialog's
        // own analysis has detected the cues (it may have before the dialog shows).
        bool detected = false;
        whenPropertiesOpen(w, [&detected, &w](TrackPropertiesDialog *dialog) {
            // Rejects the dialog on leaving the action, even when the wait runs out. Without it
            // exec() would not return and the test would hang instead of failing.
            const auto cancel = qScopeGuard([dialog] { dialog->reject(); });
            dialog->findChild<QPushButton *>(QStringLiteral("remeasureLoudnessButton"))->click();
            // Keeps the event loop running while the analysis works. An end cue alone is not
            // enough to stop the wait: it must also carry the threshold it was detected with.
            detected = QTest::qWaitFor(
                [&w] {
                    return findCuePoint(rows(w).at(0).cuePoints, CueRole::End)
                        && findCuePoint(rows(w).at(0).cuePoints, CueRole::End)
                               ->detectedThresholdDb.has_value();
                },
                20000);
        });
        w.trackProperties()->openTrackProperties(0);
        QVERIFY(detected);
        // The measurement was started in a dialog that is closed by now, so its result has to
        // reach the row without the dialog.
        QTRY_VERIFY_WITH_TIMEOUT(rows(w).at(0).hasLoudness, 20000);
        QVERIFY(rows(w).at(0).lufsIntegrated > -70.0);
        // The shell prints the number as text, so a small difference is allowed in place of exact
        // equality.
        QVERIFY(std::abs(rig.value(QStringLiteral("SELECT lufs_integrated FROM tracks;")).toDouble()
                    - rows(w).at(0).lufsIntegrated)
            < 1e-6);
        QVERIFY(!w.libraryWidget()->libraryTable()->item(0, 9)->text().isEmpty());

        // The detected cues were stored although the dialog was cancelled.
        const auto silences = SoundFixtures::silenceDetect(path, -50);
        // An independent measurement of the same file gives the expected positions, near 1 s and 3
        // s. The detected cues may differ from them by less than 0.1 s.
        QVERIFY(silences);
        const double start = rig.value(QStringLiteral("SELECT position_seconds FROM cue_points "
                                                      "WHERE role = 'start';"))
                                 .toDouble();
        const double end = rig.value(QStringLiteral("SELECT position_seconds FROM cue_points "
                                                    "WHERE role = 'end';"))
                               .toDouble();
        QVERIFY2(std::abs(start - silences->soundStart) < 0.1, qPrintable(QString::number(start)));
        QVERIFY2(std::abs(end - silences->soundEnd) < 0.1, qPrintable(QString::number(end)));
        QCOMPARE(cuePointPosition(rows(w).at(0).cuePoints, CueRole::Start, -1), start);
    }

    void previewIsAPreListenWhileItPlays()
    {
        LibraryTestRig rig;
        importFiles(rig, { placeTone(QStringLiteral("preview/a.wav")) },
            ImportWorker::ReferenceInPlace);
        APFileSourceNode preview(44100, 2, 0.05f);
        PlayerWindow w;
        // Set before the settings are applied, and only the first node is given. It is declared
        // before the window so that it outlives it.
        w.setPreviewNodes(&preview, nullptr);
        w.applyPlayerSettings();
        QSignalSpy changed(&w, &PlayerWindow::previewCueChanged);
        bool activeWhileOpen = false;
        whenPropertiesOpen(w, [&w, &activeWhileOpen](TrackPropertiesDialog *dialog) {
            auto *play = dialog->findChild<QPushButton *>(QStringLiteral("previewPlayButton"));
            play->click();
            play->click(); // paused
            play->click(); // playing again
            // Read while the dialog is still open, since closing it ends the pre-listen. The
            // result is kept in a variable and checked after exec() has returned.
            activeWhileOpen = w.crossfade()->isPreviewCueActive();
            dialog->reject();
        });
        w.trackProperties()->openTrackProperties(0);
        QVERIFY(activeWhileOpen);
        QVERIFY(!w.crossfade()->isPreviewCueActive());
        // Three clicks and the close give two changes: on at the first play and off at the end.
        // Pausing and resuming in between emit nothing.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        // Closing the dialog during playback must also let go of the file, not merely stop the
        // sound.
        QVERIFY(!preview.isFileOpen());
    }

    // ---- locating and revealing ----------------------------------------------------------

    void locateFileAlsoRelocatesTheFolder()
    {
        LibraryTestRig rig;
        const QStringList old { placeTone(QStringLiteral("old/a.wav")),
            placeTone(QStringLiteral("old/sub/b.wav"), 1), placeTone(QStringLiteral("old/c.wav"), 2) };
        importFiles(rig, old, ImportWorker::ReferenceInPlace);
        const QString moved = m_music + QStringLiteral("/new");
        QVERIFY(QDir().mkpath(moved + QStringLiteral("/sub")));
        QVERIFY(QFile::rename(old.at(0), moved + QStringLiteral("/a.wav")));
        // Keeps its place below the folder, old/sub/b.wav to new/sub/b.wav, so it can be found
        // from the way a.wav moved.
        QVERIFY(QFile::rename(old.at(1), moved + QStringLiteral("/sub/b.wav")));
        QVERIFY(QFile::remove(old.at(2))); // gone for good
        PlayerWindow w;
        w.applyPlayerSettings();
        int row = -1;
        // Keeps the last index whose path matches and leaves -1 when none does, which the next
        // check turns into a failure.
        for (int i = 0; i < rows(w).size(); ++i)
            row = rows(w).at(i).filePath == old.at(0) ? i : row;
        QVERIFY(row >= 0);

        QString askedTitle, askedFolder;
        QString answer = m_dir.filePath(QStringLiteral("tone0.txt"));
        // Stands in for the file dialog. The answer is captured by reference, so assigning to it
        // later changes what the next locateFile call receives.
        w.trackActions()->setLocateFileChooser(
            [&](const QString &title, const QString &folder, const QString &) {
                askedTitle = title;
                askedFolder = folder;
                return answer;
            });
        {
            ModalAnswerer answerer({ QStringLiteral("OK") });
            w.trackActions()->locateFile(row);
            QCOMPARE(answerer.titles, QStringList { "Locate File" });
            QVERIFY(answerer.texts.at(0).endsWith(QStringLiteral(" is not an audio file.")));
        }
        QCOMPARE(askedTitle, QStringLiteral("Locate a.wav"));
        // The chooser starts in the folder the file was last known in, even though the file is no
        // longer there.
        QCOMPARE(askedFolder, m_music + QStringLiteral("/old"));

        // A file the library already has cannot be used.
        {
            // c.wav is a library track of its own. Putting its file back makes it a real audio
            // file that still has to be refused for a.wav.
            QVERIFY(QFile::copy(m_tones.at(0), old.at(2)));
            w.libraryTable()->refreshFileAvailability();
            answer = old.at(2);
            ModalAnswerer answerer({ QStringLiteral("OK") });
            w.trackActions()->locateFile(row);
            QCOMPARE(answerer.titles, QStringList { "Locate File" });
            QVERIFY(answerer.texts.at(0).endsWith(
                QStringLiteral(" cannot be used: it is already in the library or inside the "
                               "library folder.")));
            // Removed again, with a second refresh, so that c.wav is missing once more when the
            // folder is relocated below.
            QVERIFY(QFile::remove(old.at(2)));
            w.libraryTable()->refreshFileAvailability();
        }

        answer = moved + QStringLiteral("/a.wav");
        w.trackActions()->locateFile(row);
        // b.wav follows because new/sub/b.wav exists. c.wav has no counterpart under the new
        // folder, so the count is 1 and not 2.
        QCOMPARE(w.statusBar()->currentMessage(),
            QStringLiteral("Also found 1 other missing file(s)."));
        // Ordered by uid, which here is the import order a, b, c. The last path is still the old
        // one, since c.wav was not found.
        QStringList paths = rig.lines(QStringLiteral("SELECT source_path FROM tracks ORDER BY uid;"));
        QCOMPARE(paths,
            QStringList({ moved + QStringLiteral("/a.wav"), moved + QStringLiteral("/sub/b.wav"),
                old.at(2) }));
        // The database is correct at once, but the row may follow a little later, so this check
        // retries.
        QTRY_COMPARE(rows(w).at(row).filePath, moved + QStringLiteral("/a.wav"));
    }

    void showInExplorerPassesTheFolderAsOneArgument()
    {
        LibraryTestRig rig;
        // Holds quotes, a command substitution, a semicolon and spaces. Passed through a shell,
        // the name would be split into several arguments or run touch.
        const QString folder = QStringLiteral("odd it's \"x\" $(touch pwned); a b");
        const QString file = placeTone(folder + QStringLiteral("/song.wav"));
        QVERIFY(!file.isEmpty());
        importFiles(rig, { file }, ImportWorker::ReferenceInPlace);
        PlayerWindow w;
        w.applyPlayerSettings();
        // A log left by an earlier run of the opener would satisfy the wait below before this call
        // had done anything.
        QFile::remove(m_openerLog);
        w.trackActions()->showInExplorer(0);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_openerLog), 10000);
        QFile log(m_openerLog);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QList<QByteArray> args = log.readAll().split('\0');
        // Each argument ends with a NUL, so splitting leaves an empty piece after the last one:
        // one path gives two pieces. It is taken off before counting.
        QCOMPARE(args.takeLast(), QByteArray());
        QCOMPARE(args.size(), 1);
        QCOMPARE(QString::fromUtf8(args.at(0)), QFileInfo(file).absolutePath());
        // The relative path is where touch would have created its file if the name had been run as
        // a command.
        QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
    }

    // Tasks still in the global pool could be using files in the temporary folder, which is
    // deleted together with this object.
    void cleanupTestCase() { QThreadPool::globalInstance()->waitForDone(); }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included after it.
ORVIX_TEST_MAIN(TestPlayerTrackActions)
#include "tst_PlayerTrackActions.moc"
