/*
 * Carries out what the user asks of tracks in the library table: loading, the context menu,
 * removal, clearing the library and locating a lost file. The actions work on row indexes into the
 * shared list, which are good until that list changes. Removals go to the library first, and the
 * window's rows, decks and pads follow only for tracks that have really left it. The tables are
 * rebuilt after that, and the outcome is reported in the status line.
 */
#include "LibraryTrackActions.h"

#include "library/CueScanQueue.h"
#include "library/LibraryManager.h"
#include "platform/FileBrowser.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <memory>

LibraryTrackActions::LibraryTrackActions(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

void LibraryTrackActions::libraryTable_cellDoubleClicked(int row, int column)
{
    Q_UNUSED(column)
    if (row < 0 || row >= m_libraryRows.size())
        return;
    // Alt asks for the track's properties, never for a load.
    if (QApplication::keyboardModifiers() & Qt::AltModifier) {
        m_ctx.openTrackProperties(row);
        return;
    }
    // The choice reports both decks playing itself.
    DeckWidget *deck = m_ctx.chooseActivationDeck();
    // No deck was chosen, so the double click ends here without loading.
    if (!deck)
        return;
    m_ctx.loadLibraryRowByHand(deck, row);
}

// The menu is deleted as soon as exec returns instead of living on as a child of the window. For
// an invalid row no menu is made and nothing opens.
void LibraryTrackActions::showLibraryTrackContextMenu(int row, const QPoint &globalPos)
{
    const std::unique_ptr<QMenu> menu(createLibraryRowMenu(row));
    if (menu)
        menu->exec(globalPos);
}

// Call it once: connecting twice would ask the removal question twice for one click. The context
// menu's remove action clicks the same button and so depends on this connection too.
void LibraryTrackActions::connectWidgets()
{
    connect(m_libraryWidget->removeSelectedButton(), &QPushButton::clicked, this,
        &LibraryTrackActions::confirmRemoveSelectedRows);
    connect(m_libraryWidget, &AudioLibraryWidget::removeMissingTracksRequested, this,
        &LibraryTrackActions::removeMissingTracks);
}

// Returns the selected rows in ascending order, each once. The selection model reports cells, so a
// fully selected row turns up once per column and has to be reduced to one entry.
QList<int> LibraryTrackActions::selectedLibraryRows() const
{
    QList<int> rows;
    const QTableWidget *table = m_libraryWidget->libraryTable();
    for (const QModelIndex &index : table->selectionModel()->selectedIndexes()) {
        if (index.row() < m_libraryRows.size() && !rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Builds the menu for one row and hands it to the caller, who deletes it; the result is null for
// an invalid row. Most actions hold the row's index, so the menu must not outlive a change to the
// order of the list.
QMenu *LibraryTrackActions::createLibraryRowMenu(int row)
{
    if (row < 0 || row >= m_libraryRows.size())
        return nullptr;
    auto *menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("libraryTrackMenu"));
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        QAction *load
            = menu->addAction(deck == m_deckA ? tr("Load to Deck A") : tr("Load to Deck B"), this,
                [this, deck, row] { m_ctx.loadLibraryRowByHand(deck, row); });
        load->setEnabled(m_ctx.canRemoteLoadDeck(deck));
    }
    QMenu *board = menu->addMenu(tr("Load to Sound Board"));
    for (int bank = 0; bank < SoundboardWidget::kBankCount; ++bank) {
        // Banks and pads are counted from 0 in code and from 1 in the labels: bank 0, pad 0
        // appears as "Bank 1", "Pad 1".
        QMenu *bankMenu = board->addMenu(tr("Bank %1").arg(bank + 1));
        for (int pad = 0; pad < SoundboardWidget::kPadsPerBank; ++pad) {
            const QString text = m_soundboard->isPadEmpty(bank, pad)
                ? tr("Pad %1 (empty)").arg(pad + 1)
                : tr("Pad %1: %2").arg(pad + 1).arg(m_soundboard->padTitle(bank, pad));
            bankMenu->addAction(
                text, this, [this, bank, pad, row] { m_ctx.loadLibraryRowToPad(bank, pad, row); });
        }
    }
    menu->addSeparator();
    menu->addAction(tr("Add to Show List"), this, [this, row] {
        // The selection is read when the action is triggered, not when the menu is built. The
        // clicked row is used just when nothing is selected.
        QList<int> rows = selectedLibraryRows();
        if (rows.isEmpty())
            rows.append(row);
        m_ctx.addLibraryRowsToShow(rows);
    });
    menu->addSeparator();
    menu->addAction(
        tr("Track Properties..."), this, [this, row] { m_ctx.openTrackProperties(row); });

    const LibraryRow &entry = m_libraryRows.at(row);
    QList<int> copyable;
    for (int selected : selectedLibraryRows()) {
        const LibraryRow &candidate = m_libraryRows.at(selected);
        if (candidate.uid > 0 && candidate.isReferenced && !candidate.isUrl()
            && QFileInfo::exists(candidate.audioPath()))
            copyable.append(candidate.uid);
    }
    QAction *copy = menu->addAction(
        tr("Copy into Library..."), this, [this, copyable] { m_ctx.consolidateTracks(copyable); });
    copy->setToolTip(tr("Copy the files of tracks played from their original location into the "
                        "library folder"));
    copy->setEnabled(!copyable.isEmpty());
    copy->setVisible(false);
    // Tracks played from their original place get one of two entries: show the file if it is
    // there, or locate it if it is not. Copied tracks and streams get neither.
    if (entry.isReferenced && !entry.isUrl()) {
        if (QFileInfo::exists(entry.audioPath()))
            menu->addAction(showInFileManagerText(), this, [this, row] { showInExplorer(row); });
        else
            menu->addAction(tr("Locate File..."), this, [this, row] { locateFile(row); });
    }
    menu->addSeparator();
    menu->addAction(tr("Remove from Library"), this, [this, row] {
        // Checked again because the list may have become shorter since the menu was built.
        if (row >= m_libraryRows.size())
            return;
        QTableWidget *table = m_libraryWidget->libraryTable();
        // A click outside the selection makes the clicked row the selection. A click inside it
        // leaves the selection alone, so all its rows are removed.
        if (!selectedLibraryRows().contains(row)) {
            table->clearSelection();
            table->selectRow(row);
        }
        // Goes through the button so that the same question is asked as for a click on it.
        m_libraryWidget->removeSelectedButton()->click();
    });
    return menu;
}

// Asks before removing the selected rows, with No as the default answer. An empty selection ends
// it without a question.
void LibraryTrackActions::confirmRemoveSelectedRows()
{
    const int n = int(selectedLibraryRows().size());
    if (n == 0)
        return;
    if (QMessageBox::question(m_window, tr("Remove Tracks"),
            tr("Do you really want to remove %n track(s) from the library?", nullptr, n),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    removeSelectedButton_clicked();
}

// Removes the selection without asking; confirmRemoveSelectedRows comes here after a Yes.
void LibraryTrackActions::removeSelectedButton_clicked()
{
    removeLibraryRows(selectedLibraryRows());
}

// Removes tracks in two stages: from the library inside a transaction, then from the window for
// those rows that may go. Indexes may come in any order, repeated or out of range.
void LibraryTrackActions::removeLibraryRows(const QList<int> &libraryIndices)
{
    if (libraryIndices.isEmpty())
        return;
    QList<int> indices = libraryIndices;
    // Highest first, so that taking out a row doesn't shift those still to come. 2, 5, 5 becomes
    // 5, 2; removing 2 first would have moved row 5 to 4. Sorting also puts duplicates side by
    // side, which std::unique needs.
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

    // The library first: a row leaves the window only when its track really
    // left the library, so that nothing comes back at the next start.
    LibraryManager *lib = LibraryManager::instance();
    const bool inTransaction = lib->beginTransaction();
    QList<int> leaving;
    // Rows whose track was deleted in this run, kept apart from rows the library no longer had,
    // because a failed commit brings back the former alone.
    QSet<int> removedNow;
    int failed = 0;
    for (int index : std::as_const(indices)) {
        if (index < 0 || index >= m_libraryRows.size())
            continue;
        // A row without a uid leaves the window at once. If removeTrack fails, the row may still
        // go when the library has no such track, but the connection is checked first: an
        // unreachable library finds no track either, and that must not pass for a deleted one.
        const int uid = m_libraryRows.at(index).uid;
        if (uid > 0 && lib->removeTrack(uid)) {
            removedNow.insert(index);
            leaving.append(index);
        } else if (uid <= 0 || (lib->ensureConnection() && lib->track(uid).uid == 0)) {
            // Not in the library (any more): only the window still lists it.
            leaving.append(index);
        } else {
            ++failed;
        }
    }
    // Without a transaction each removal stood on its own; a failed commit
    // took every one of them back.
    if (inTransaction && !lib->commitTransaction()) {
        // With three tracks deleted, one stale row and a failed commit, failed rises by 3 and just
        // the stale row still leaves the window.
        failed += int(removedNow.size());
        leaving.erase(std::remove_if(leaving.begin(), leaving.end(),
                          [&removedNow](int index) { return removedNow.contains(index); }),
            leaving.end());
    }
    // The indexes are still in descending order, since they were collected that way and remove_if
    // keeps the order.
    for (int index : std::as_const(leaving))
        removeLibraryRow(index);
    if (!leaving.isEmpty())
        lib->removeUnusedMusicFolders();

    refreshLibraryTable();
    refreshFileAvailability();
    rebuildShowTable();
    // Called once the rows are gone and the show table is rebuilt. The text it returns may be
    // empty; otherwise it is added to whichever status message follows.
    const QString showNote = m_ctx.continueShowAfterRemoval();
    const auto withShowNote = [&showNote](QString text) {
        if (!showNote.isEmpty())
            text += QLatin1Char(' ') + showNote;
        return text;
    };

    const int removed = int(leaving.size());
    if (failed > 0) {
        qWarning().noquote() << "Library tracks could not be removed:" << failed
                             << lib->getLastErrorMessage();
        // Both results go into one message: with three removed and one failed, it names the three
        // first and then the one that stayed.
        QString text = tr("Could not remove %n track(s) from the library.", nullptr, failed);
        if (removed > 0)
            text = tr("Removed %n track(s) from library.", nullptr, removed) + QLatin1Char(' ')
                + text;
        showStatusMessage(withShowNote(text), 6000, QColor(Qt::red), true);
        return;
    }
    showStatusMessage(withShowNote(tr("Removed %n track(s) from library.", nullptr, removed)),
        showNote.isEmpty() ? 4000 : 6000, QColor(), true);
}

// Takes one row out of the window's state: decks, pads, list and last loaded index. It neither
// deletes the track from the library nor redraws the table; removeLibraryRows does both around it.
void LibraryTrackActions::removeLibraryRow(int libraryIndex)
{
    if (libraryIndex < 0 || libraryIndex >= m_libraryRows.size())
        return;
    const LibraryRow &row = m_libraryRows.at(libraryIndex);
    // Copied before the row goes. The reference to the row is invalid after removeAt, so the decks
    // and pads have to be dealt with first.
    const QString path = row.audioPath();
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        // Decks are matched by the path they play, so a row without a uid is found as well.
        if (deck->hasTrack() && deck->trackLocation() == path) {
            deck->unload();
            clearDeckTrackInfo(deck);
        }
    }
    if (row.uid > 0)
        m_soundboard->clearPadsWithUid(row.uid);
    m_libraryRows.removeAt(libraryIndex);
    // Keeps the index on the same track. If 7 was loaded last, removing row 4 makes it 6, removing
    // row 7 makes it -1, and removing row 9 leaves it at 7.
    if (m_lastLoadedLibraryRow == libraryIndex)
        m_lastLoadedLibraryRow = -1;
    else if (m_lastLoadedLibraryRow > libraryIndex)
        --m_lastLoadedLibraryRow;
}

// Offers to remove the referenced tracks whose file was missing at the last check. It goes by the
// stored flag and does not look at the disk again.
void LibraryTrackActions::removeMissingTracks()
{
    QList<int> missing;
    for (int i = 0; i < m_libraryRows.size(); ++i) {
        const LibraryRow &row = m_libraryRows.at(i);
        if (row.isReferenced && !row.fileExists)
            missing.append(i);
    }
    if (missing.isEmpty())
        return;
    if (QMessageBox::question(m_window, tr("Remove from Library"),
            tr("Remove the %n track(s) that can't be found from the library?\n\nIf they are on a "
               "drive that is not connected, connect it instead: removed tracks lose their cue "
               "points and tags. Soundboard pads using these tracks are cleared, and their Show "
               "List entries become unavailable.",
                nullptr, int(missing.size())),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    removeLibraryRows(missing);
}

// Empties the library and, with it, decks, pads and show. The order matters: ask, make sure the
// library can be reached, stop running work, delete in the library, and only then clear the
// window.
void LibraryTrackActions::clearLibraryAction_triggered()
{
    if (m_libraryRows.isEmpty())
        return;
    if (QMessageBox::question(m_window, tr("Clear Library"),
            tr("Are you sure you want to clear the entire library?\n\nThe show list and all "
               "soundboard pads will also be cleared."),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    // An unreachable library would be emptied only on screen: the tracks and
    // the autosaved show would come back at the next start, the show lost.
    LibraryManager *lib = LibraryManager::instance();
    // An open library has its connection checked, while a closed one is opened if it exists.
    const bool reachable = lib->isOpen() ? lib->ensureConnection() : lib->openIfExists();
    if (!reachable) {
        showStatusMessage(
            tr("The library cannot be reached. Nothing was cleared."), 6000, QColor(Qt::red), true);
        return;
    }

    // Work in progress is stopped before the first track is deleted, because it deals with the
    // very tracks that are about to go.
    m_ctx.stopMetadataScan();
    m_ctx.stopBulkLoudnessAnalysis();
    m_cueScanner->cancelAll(true);
    m_soundboard->clearAllAnalysisProgress();
    m_ctx.stopRunningShow();

    const QList<LibraryTrack> tracks = lib->allTracks();
    const bool inTransaction = lib->beginTransaction();
    // Successes and failures are kept by uid: the failures decide which rows stay listed, the
    // successes give the count in the message.
    QSet<int> removedUids;
    QSet<int> failedUids;
    for (const LibraryTrack &track : tracks) {
        if (track.uid <= 0)
            continue;
        if (lib->removeTrack(track.uid))
            removedUids.insert(track.uid);
        else
            failedUids.insert(track.uid);
    }
    // A failed commit undoes all the deletions. Returning here leaves the rows, decks and pads in
    // place, in line with what the library still holds.
    if (inTransaction && !lib->commitTransaction()) {
        qWarning().noquote() << "The library could not be cleared:" << lib->getLastErrorMessage();
        showStatusMessage(tr("The library could not be cleared. Nothing was removed."), 6000,
            QColor(Qt::red), true);
        return;
    }

    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        deck->unload();
        clearDeckTrackInfo(deck);
    }
    // All pads are emptied, including those of tracks that could not be deleted.
    m_soundboard->clearAllPads();

    QTableWidget *table = m_libraryWidget->libraryTable();
    table->clearSelection();
    table->clearContents();
    table->setRowCount(0);
    // Tracks the library kept stay listed, so that the list says what is stored.
    QList<LibraryRow> kept;
    for (const LibraryRow &row : std::as_const(m_libraryRows)) {
        // Rows without a library track are never among the failures, so they disappear from the
        // list here.
        if (failedUids.contains(row.uid))
            kept.append(row);
    }
    m_libraryRows = kept;
    m_lastLoadedLibraryRow = -1;
    // Numbering goes on after the highest id that was kept: with 4 and 9 left the next is 10, and
    // with nothing left it starts again at 1.
    m_nextRowId = 1;
    for (const LibraryRow &row : std::as_const(m_libraryRows))
        m_nextRowId = std::max(m_nextRowId, row.rowId + 1);
    lib->removeUnusedMusicFolders();

    // The show is cleared before its table is rebuilt, so that the rebuild doesn't draw the old
    // entries.
    m_ctx.clearShowWithLibrary();

    rebuildShowTable();
    refreshLibraryTable();
    updateLibraryStats();

    // Counts tracks deleted from the library and not rows taken off the screen, which may include
    // rows without a track.
    const int count = int(removedUids.size());
    if (!failedUids.isEmpty()) {
        showStatusMessage(tr("Library cleared (%n track(s) removed). Show list and soundboards "
                             "cleared.",
                              nullptr, count)
                + QLatin1Char(' ')
                + tr("Could not remove %n track(s) from the library.", nullptr,
                    int(failedUids.size())),
            6000, QColor(Qt::red), true);
        return;
    }
    showStatusMessage(
        tr("Library cleared (%n track(s) removed). Show list and soundboards cleared.", nullptr,
            count),
        4000, QColor(), true);
}

// The wording is fixed when the program is built, by the platform it is built for.
QString LibraryTrackActions::showInFileManagerText()
{
#ifdef Q_OS_WIN
    return tr("Show in Explorer");
#else
    return tr("Show in File Manager");
#endif
}

void LibraryTrackActions::showInExplorer(int libraryIndex)
{
    if (libraryIndex < 0 || libraryIndex >= m_libraryRows.size())
        return;
    FileBrowser::showItem(m_libraryRows.at(libraryIndex).audioPath());
}

// Lets the user point to the new place of a lost file and tries to find other missing tracks along
// the same move. The new paths go to the library and no row is changed here;
// LibraryTableController::onMusicFoldersChanged is what rereads the paths into the rows.
void LibraryTrackActions::locateFile(int libraryIndex)
{
    if (libraryIndex < 0 || libraryIndex >= m_libraryRows.size())
        return;
    // A copy and not a reference: the dialogs below run an event loop, during which the list may
    // change.
    const LibraryRow row = m_libraryRows.at(libraryIndex);
    const QFileInfo oldInfo(row.audioPath());
    const QString oldFolder = LibraryManager::cleanAbsolutePath(oldInfo.path());
    // Starts in the old folder if it still exists, otherwise where files were last added from.
    const QString startFolder
        = QFileInfo(oldFolder).isDir() ? oldFolder : m_ctx.lastAddFilesFolder();
    const QString title = tr("Locate %1").arg(oldInfo.fileName());
    const QString filter = tr("Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma "
                              "*.aiff *.aif *.alac *.ape *.wv);;All Files (*)");
    const QString chosen = m_locateFileChooser
        ? m_locateFileChooser(title, startFolder, filter)
        : QFileDialog::getOpenFileName(m_window, title, startFolder, filter);
    // An empty path means the choice was cancelled, and nothing is changed.
    if (chosen.isEmpty())
        return;
    if (!LibraryManager::isSupportedAudioFile(chosen)) {
        QMessageBox::warning(m_window, tr("Locate File"),
            tr("%1 is not an audio file.").arg(QDir::toNativeSeparators(chosen)), QMessageBox::Ok);
        return;
    }
    const QString newPath = LibraryManager::cleanAbsolutePath(chosen);

    // The other referenced tracks marked missing, as uid and old path. The located track is left
    // out because its new path is already known.
    QHash<int, QString> missing;
    for (const LibraryRow &other : std::as_const(m_libraryRows)) {
        if (other.uid > 0 && other.uid != row.uid && other.isReferenced && !other.fileExists)
            missing.insert(other.uid, other.audioPath());
    }
    // The chosen file shows which folder became which. If /old/a.mp3 was found as /new/a.mp3, a
    // missing /old/b.mp3 is looked for with the same pair of folders.
    QHash<int, QString> moves
        = LibraryManager::findMovedTracks(missing, oldFolder, QFileInfo(newPath).path());
    // The user's own choice joins the tracks found by the search, so that one call relocates them
    // all.
    moves.insert(row.uid, newPath);
    QString error;
    const QList<int> relocated = LibraryManager::instance()->relocateTracks(moves, &error);
    if (!error.isEmpty()) {
        QMessageBox::warning(m_window, tr("Locate File"), error, QMessageBox::Ok);
        return;
    }
    // The library may refuse the chosen file and still accept others. The warning therefore
    // doesn't end the method, and the others are still counted below.
    const bool located = relocated.contains(row.uid);
    if (!located) {
        QMessageBox::warning(m_window, tr("Locate File"),
            tr("%1 cannot be used: it is already in the library or inside the library folder.")
                .arg(QDir::toNativeSeparators(newPath)),
            QMessageBox::Ok);
    }
    // Four relocated tracks including the chosen one make three others; if the chosen one was
    // refused, all four are others.
    const int others = int(relocated.size()) - (located ? 1 : 0);
    // One message is shown at most, and finding further files takes precedence over the plain
    // "Located" text.
    if (others > 0) {
        showStatusMessage(
            tr("Also found %n other missing file(s).", nullptr, others), 6000, QColor(), true);
    } else if (located) {
        showStatusMessage(tr("Located %1.").arg(oldInfo.fileName()), 4000, QColor(), true);
    }
}
