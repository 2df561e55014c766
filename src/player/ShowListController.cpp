/*
 * Holds the entries of the Show List in playing order and translates between table rows, entry ids
 * and library uids. An edit made while a show may be playing takes one path: markShowEdit notes
 * the playing, next and played entries by id, m_entries changes, and finishShowEdit rebuilds the
 * table, finds those entries again, marks the show unsaved and autosaves it. Replacing the whole
 * list takes another path that drops the playback rows. Tracks loaded by hand go to a deck first,
 * and the playback is told afterwards, because it reads from the deck what was loaded.
 */
#include "ShowListController.h"

#include "player/LibraryTableController.h"
#include "player/ShowFiles.h"
#include "player/ShowPlayback.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/ShowListWidget.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <functional>

// libraryRows is dereferenced here and kept as a reference, so it must not be null, and later
// changes of the library are seen without being handed in again. m_show stays null until
// setShowPlayback.
ShowListController::ShowListController(
    const Widgets &widgets, const QList<LibraryRow> *libraryRows, ShowFiles *showFiles, Hooks hooks)
    : m_widgets(widgets)
    , m_libraryRows(*libraryRows)
    , m_showFiles(showFiles)
    , m_hooks(std::move(hooks))
{ }

// Call this once: a second call would connect each handler twice, and one click on Next would move
// the show on by two tracks. The handlers read m_show when a signal arrives.
void ShowListController::connectWidgets()
{
    using enum ShowPlayback::AutoCrossfadeMode;
    ShowListWidget *showList = m_widgets.showList;
    QTableWidget *table = showList->showTable();
    connect(table, &QTableWidget::cellDoubleClicked, this,
        [this](int row, int) { showTableRowActivated(row); });
    connect(table, &QWidget::customContextMenuRequested, this, [this, table](const QPoint &pos) {
        // rowAt gives -1 below the last row, so a click on the empty part of the table opens no
        // menu.
        const int row = table->rowAt(pos.y());
        if (row >= 0 && row < m_entries.size())
            showShowListContextMenu(row, table->viewport()->mapToGlobal(pos));
    });
    connect(
        showList, &ShowListWidget::rowActivated, this, &ShowListController::showTableRowActivated);
    connect(showList, &ShowListWidget::rowContextMenuRequested, this,
        &ShowListController::showShowListContextMenu);
    connect(showList->playStopButton(), &QPushButton::clicked, this,
        [this] { m_show->showPlayStopClicked(); });
    connect(
        showList->nextButton(), &QPushButton::clicked, this, [this] { m_show->showNextClicked(); });
    connect(showList->pauseShowAfterTrackPushButton(), &QPushButton::clicked, this,
        [this] { m_show->showPauseClicked(); });
    connect(showList->removeSelectedButton(), &QPushButton::clicked, this,
        &ShowListController::removeSelectedShowRows);
    connect(m_widgets.library->addToShowButton(), &QPushButton::clicked, this,
        &ShowListController::addSelectedLibraryRowsToShow);
    // After the frame's own handlers, which store the choice first.
    connect(showList->showEndComboBox(), &QComboBox::currentIndexChanged, this,
        [this] { m_show->applyShowEndActionToDecks(); });
    // The combo box index is compared with the AutoCrossfadeMode values, so the order of its items
    // has to match that enum.
    connect(m_widgets.crossfader->autoCrossfadeComboBox(), &QComboBox::currentIndexChanged, this,
        [this](int index) {
            if (index == ShowOnly && !m_show->isShowPlaying())
                m_hooks.showStatusMessage(
                    tr("Auto crossfade is enabled and will take effect once a show is playing."),
                    4000, QColor(), true);
        });
    // The end of a track drives the show, a play by the user may start a crossfade, and an eject
    // changes which rows are marked.
    for (DeckWidget *deck : { m_widgets.deckA, m_widgets.deckB }) {
        connect(deck, &DeckWidget::trackFinished, this,
            [this, deck] { m_show->deckTrackFinished(deck); });
        connect(deck, &DeckWidget::userPlayRequested, this,
            [this, deck] { m_show->maybeAutoCrossfadeOnPlay(deck); });
        connect(
            deck, &DeckWidget::ejectRequested, this, [this] { m_show->updateDeckRowMarkers(); });
    }
}

// Gives 0 for a row outside the list, -1 included. Ids start at 1, so 0 stands for "no entry", and
// callers may pass an unset row unchecked.
int ShowListController::showEntryId(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).id : 0;
}

// Gives 0 for a row outside the list. A uid names the track, not the entry: two entries of one
// track share it.
int ShowListController::showEntryUid(int row) const
{
    return row >= 0 && row < m_entries.size() ? m_entries.at(row).uid : 0;
}

// The way back from an id to its present row after an edit has shifted the rows. The 0 that
// showEntryId gives for no entry comes back as -1.
int ShowListController::showRowOfId(int id) const
{
    if (id <= 0)
        return -1;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).id == id)
            return i;
    return -1;
}

// A track can stand in the list more than once; this finds the topmost copy. With uids 7, 9, 7 the
// uid 7 gives row 0, so code that means the last entry has to keep its row or id.
int ShowListController::firstShowRowOfUid(int uid) const
{
    if (uid == 0)
        return -1;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).uid == uid)
            return i;
    return -1;
}

// Stores the result alone; ShowPlayback::updateDeckRowMarkers works it out and also hands it to
// the widget.
void ShowListController::setDeckShowRows(int rowA, int rowB)
{
    m_deckAShowRow = rowA;
    m_deckBShowRow = rowB;
}

// Swaps in a whole new list. It neither marks the show unsaved nor autosaves: callers do that once
// path and name are set. They also stop a running show first, since the reset below clears the
// running flag without stopping a deck. entries must not refer to m_entries itself, which is
// cleared before it is read.
void ShowListController::replaceShowEntries(const QList<ShowEntry> &entries)
{
    m_entries.clear();
    for (ShowEntry entry : entries) {
        // Fresh ids even for entries that bring one, so that an id remembered from the former list
        // cannot match an entry of this one.
        entry.id = m_nextEntryId++;
        m_entries.append(entry);
    }
    // Before the rebuild, which ends by marking the deck rows: the row numbers of the former list
    // would be applied to the new one.
    m_show->resetForNewList();
    m_showFiles->markListSettled();
    m_widgets.showList->showTable()->clearSelection();
    rebuildShowTable();
}

// Fills the table anew from m_entries and the library. It changes no entry, so it can also be
// called when only library data changed.
void ShowListController::rebuildShowTable()
{
    QTableWidget *table = m_widgets.showList->showTable();
    const int count = int(m_entries.size());
    const int columns = table->columnCount();
    // Done before the signals are blocked, because the view has to learn of rows added or removed.
    table->setRowCount(count);
    QAbstractItemModel *model = table->model();
    // Setting the items would otherwise send a change signal for each cell. One dataChanged over
    // the whole table replaces them below.
    const bool wasBlocked = model->blockSignals(true);
    double total = 0.0;
    for (int row = 0; row < count; ++row) {
        const ShowEntry &entry = m_entries.at(row);
        const int lib = m_hooks.indexOfLibraryUid(entry.uid);
        const LibraryRow *track = lib >= 0 ? &m_libraryRows.at(lib) : nullptr;
        // Tracks without a known duration count as zero, so the total can be lower than the real
        // playing time.
        if (track && track->duration > 0.0)
            total += track->duration;
        // The order of the texts is the column order: 0 position, 1 and 2 without text, 3 title, 4
        // artist, 5 album, 6 duration, 7 tags, 8 loudness, 9 comment. The column numbers tested
        // below depend on it.
        QStringList texts { QString::number(row + 1), QString(), QString() };
        if (track) {
            texts << (track->title.isEmpty() ? QFileInfo(track->filePath).fileName() : track->title)
                  << track->artist << track->album
                  << (track->duration > 0.0
                             ? LibraryTableController::formatDuration(track->duration)
                             : QString())
                  << track->tags.join(QStringLiteral(", "))
                  << (track->hasLoudness ? QString::number(track->lufsIntegrated, 'f', 1)
                                         : QString())
                  << track->comment;
        } else {
            // An entry whose track is not in the library keeps its row, with as many texts as a
            // resolved one so that old cell contents are overwritten.
            texts << tr("[Unresolved]") << QString() << QString() << QString() << QString()
                  << QString() << QString();
        }
        const bool missing = !track || !track->fileExists;
        for (int column = 0; column < columns && column < texts.size(); ++column) {
            auto *item = new QTableWidgetItem(texts.at(column));
            if (column == 0)
                item->setTextAlignment(Qt::AlignCenter);
            else if (column == 6 || column == 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (column == 2) {
                item->setData(Qt::UserRole, track ? track->uid : 0);
                item->setData(Qt::UserRole + 1, track && track->hasCover);
                item->setData(Qt::UserRole + 2, track && track->isUrl());
            }
            if (missing && column != 1)
                item->setData(Qt::UserRole + 100, true);
            // The table takes ownership of the item and deletes the one it replaces.
            table->setItem(row, column, item);
        }
    }
    // Restores the former state instead of plain false, so a caller that had blocked the model
    // itself keeps it blocked.
    model->blockSignals(wasBlocked);
    // An empty table has no valid first and last index to report.
    if (count > 0 && columns > 0)
        emit model->dataChanged(model->index(0, 0), model->index(count - 1, columns - 1));
    // Goes up with each rebuild, so a reader can compare numbers to see whether the list was
    // redrawn since.
    ++m_revision;
    m_widgets.showList->showStatsLabel()->setText(
        tr("%n track(s) | Total: %1", nullptr, count)
            .arg(LibraryTableController::formatDuration(total)));
    m_show->updateDeckRowMarkers();
}

void ShowListController::addLibraryRowsToShow(const QList<int> &libraryIndices)
{
    // Taken before the first append, while the row numbers still fit the entries. Taking a mark
    // changes nothing, so the early return below may drop it.
    const ShowPlayback::ShowEditMark mark = m_show->markShowEdit();
    QString name;
    int added = 0;
    for (int index : libraryIndices) {
        if (index < 0 || index >= m_libraryRows.size())
            continue;
        const LibraryRow &row = m_libraryRows.at(index);
        m_entries.append({ row.uid, row.sourceHash, m_nextEntryId++ });
        // Overwritten on each pass, as the name is shown only when exactly one track was added.
        name = row.title.isEmpty() ? QFileInfo(row.filePath).baseName() : row.title;
        ++added;
    }
    // Nothing added is no change: the show stays as clean as it was.
    if (added == 0)
        return;
    m_show->finishShowEdit(mark);
    if (added == 1)
        m_hooks.showStatusMessage(tr("Added \"%1\" to Show List.").arg(name), 4000, QColor(), true);
    else
        m_hooks.showStatusMessage(
            tr("Added %n track(s) to Show List.", nullptr, added), 4000, QColor(), true);
}

// Inserts rows at position by hand; the edit mark keeps the playing and next
// entries and the shuffle history on their own entries.
void ShowListController::insertLibraryRowsIntoShow(const QList<int> &libraryIndices, int position)
{
    // Unlike addLibraryRowsToShow, nothing is checked here: each index must be a row of the
    // library, and position must lie between 0 and the list's size. Indices 5 and 8 at position 2
    // become rows 2 and 3, in that order.
    const ShowPlayback::ShowEditMark mark = m_show->markShowEdit();
    int at = position;
    for (int index : libraryIndices) {
        const LibraryRow &row = m_libraryRows.at(index);
        m_entries.insert(at++, { row.uid, row.sourceHash, m_nextEntryId++ });
    }
    m_show->finishShowEdit(mark);
}

void ShowListController::appendShowEntries(const QList<ShowEntry> &entries)
{
    const ShowPlayback::ShowEditMark mark = m_show->markShowEdit();
    for (ShowEntry entry : entries) {
        // A new id for each entry keeps two copies of the same entry apart.
        entry.id = m_nextEntryId++;
        m_entries.append(entry);
    }
    m_show->finishShowEdit(mark);
}

// Both rows must be valid, and to is counted after the entry was taken out: with A, B, C, D a move
// from 0 to 2 gives B, C, A, D. The entry keeps its id, so a playing entry is still found at its
// new row.
void ShowListController::moveShowEntry(int from, int to)
{
    const ShowPlayback::ShowEditMark mark = m_show->markShowEdit();
    const ShowEntry entry = m_entries.takeAt(from);
    m_entries.insert(to, entry);
    m_show->finishShowEdit(mark);
}

void ShowListController::removeShowRows(const QList<int> &rows)
{
    const ShowPlayback::ShowEditMark mark = m_show->markShowEdit();
    // Removing shifts the rows behind, hence the order from last to first: 3 then 1 is right,
    // while after 1 the former row 3 would be row 2. A row given twice would take a neighbour with
    // it.
    for (int row : rows)
        m_entries.removeAt(row);
    m_show->finishShowEdit(mark);
}

void ShowListController::addSelectedLibraryRowsToShow()
{
    QList<int> rows;
    // The selection lists cells, not rows, so a selected row turns up once for each of its
    // selected columns.
    for (const QModelIndex &index :
        m_widgets.library->libraryTable()->selectionModel()->selectedIndexes())
        if (!rows.contains(index.row()))
            rows.append(index.row());
    // The selection's own order depends on how it was made; sorting adds the tracks in table
    // order.
    std::sort(rows.begin(), rows.end());
    addLibraryRowsToShow(rows);
}

void ShowListController::removeSelectedShowRows()
{
    QList<int> rows;
    for (const QModelIndex &index :
        m_widgets.showList->showTable()->selectionModel()->selectedIndexes())
        if (index.row() < m_entries.size() && !rows.contains(index.row()))
            rows.append(index.row());
    if (rows.isEmpty())
        return;
    const int n = int(rows.size());
    if (QMessageBox::question(m_widgets.window, tr("Remove Tracks"),
            tr("Do you really want to remove %n track(s) from the Show List?", nullptr, n),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // removeShowRows needs the highest row first.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    removeShowRows(rows);
}

void ShowListController::newShowFromEntries(const QList<ShowEntry> &entries, const QString &name)
{
    // Before the list is replaced: replaceShowEntries clears the running flag, and
    // stopShowPlayback would then return at once and leave the decks sounding.
    m_show->stopShowPlayback();
    replaceShowEntries(entries);
    m_showFiles->setCurrentShowPath(QString());
    m_showFiles->setShowName(name);
    // Path, name and unsaved state are in place before the autosave is written.
    m_showFiles->setShowDirty(true);
    m_showFiles->autosaveShow();
}

// Clears rows and history but leaves the running flag, the decks and the table as they are. It
// also skips finishShowEdit, which would autosave the emptied list.
void ShowListController::clearWithLibrary()
{
    m_entries.clear();
    m_show->clearRows();
    m_show->clearPlayedRows();
    m_showFiles->setCurrentShowPath(QString());
    m_showFiles->setShowName(QString());
    m_showFiles->setShowDirty(false);
    const QString autosave = m_showFiles->autosaveShowPath();
    // No autosave file is a normal case; a failed deletion is logged and the clearing stands.
    if (QFileInfo::exists(autosave) && !QFile::remove(autosave))
        qWarning().noquote() << "The autosaved show could not be deleted:" << autosave;
}

// Picks a deck for a row activated by hand, without touching a playing one. If one deck plays, the
// other is taken. If both are silent, an empty deck goes before a loaded one and A before B. With
// both loaded the decks alternate, starting with A while none was chosen. If both play, the user
// gets a message and the result is null.
DeckWidget *ShowListController::chooseActivationDeck()
{
    DeckWidget *deckA = m_widgets.deckA;
    DeckWidget *deckB = m_widgets.deckB;
    const bool aPlays = deckA->isPlaying();
    const bool bPlays = deckB->isPlaying();
    if (aPlays && bPlays) {
        m_hooks.showStatusMessage(
            tr("Both decks are playing. Use the right-click menu to choose a deck."), 4000,
            QColor(Qt::red), true);
        return nullptr;
    }
    if (aPlays)
        return deckB;
    if (bPlays)
        return deckA;
    const bool aEmpty = !deckA->hasTrack();
    const bool bEmpty = !deckB->hasTrack();
    if (aEmpty != bEmpty)
        return aEmpty ? deckA : deckB;
    if (aEmpty)
        return deckA;
    return m_lastChosenDeck == deckA ? deckB : deckA;
}

void ShowListController::showTableRowActivated(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    const int lib = m_hooks.indexOfLibraryUid(m_entries.at(row).uid);
    // An unresolved entry has nothing to load.
    if (lib < 0)
        return;
    if (QGuiApplication::keyboardModifiers() & Qt::AltModifier) {
        m_hooks.openTrackProperties(lib);
        return;
    }
    DeckWidget *deck = chooseActivationDeck();
    if (!deck)
        return;
    m_hooks.loadLibraryRowOntoDeck(deck, lib);
    m_lastChosenDeck = deck;
    // After the load, because adoptManualNextTrackAt asks the deck which track it holds. The row
    // goes along so that the clicked copy is meant, not an earlier one of the same track.
    if (m_show->isShowPlaying() && deck == m_show->showNextDeck())
        m_show->adoptManualNextTrackAt(row);
}

// row is a row of the library here, not of the Show List, so no entry can be named as the one
// picked.
void ShowListController::loadLibraryRowByHand(DeckWidget *deck, int row)
{
    m_hooks.loadLibraryRowOntoDeck(deck, row);
    m_lastChosenDeck = deck;
    if (m_show->isShowPlaying() && deck == m_show->showNextDeck())
        m_show->adoptManualNextTrack();
}

// The actions keep the row number, not the entry, and the list may shrink while the menu is open.
// That is why they test the row again when triggered. Gives null for a row outside the list.
QMenu *ShowListController::createShowRowMenu(int row)
{
    if (row < 0 || row >= m_entries.size())
        return nullptr;
    auto *menu = new QMenu(m_widgets.window);
    const auto loadTo = [this, row](DeckWidget *deck) {
        if (row >= m_entries.size())
            return;
        const int lib = m_hooks.indexOfLibraryUid(m_entries.at(row).uid);
        if (lib < 0)
            return;
        m_hooks.loadLibraryRowOntoDeck(deck, lib);
        m_lastChosenDeck = deck;
        if (m_show->isShowPlaying() && deck == m_show->showNextDeck())
            m_show->adoptManualNextTrackAt(row);
    };
    for (DeckWidget *deck : { m_widgets.deckA, m_widgets.deckB }) {
        QAction *load
            = menu->addAction(deck == m_widgets.deckA ? tr("Load to Deck A") : tr("Load to Deck B"),
                this, [loadTo, deck] { loadTo(deck); });
        // The track on air cannot be replaced from this menu during a show. The state is read when
        // the menu is built and not updated while it is open.
        load->setEnabled(
            !(m_show->isShowPlaying() && deck == m_show->showCurrentDeck() && deck->hasTrack()));
    }
    menu->addSeparator();
    menu->addAction(tr("Play Show from Here"), this, [this, row] { m_show->playShowFromRow(row); });
    menu->addSeparator();
    menu->addAction(tr("Track Properties..."), this, [this, row] {
        if (row < m_entries.size())
            m_hooks.openTrackProperties(m_hooks.indexOfLibraryUid(m_entries.at(row).uid));
    });
    menu->addSeparator();
    menu->addAction(tr("Remove from Show"), this, [this, row] {
        QTableWidget *table = m_widgets.showList->showTable();
        bool selected = false;
        // On a row outside the selection, that row alone becomes the selection; on a selected row
        // the whole selection is kept and removed together.
        for (const QModelIndex &index : table->selectionModel()->selectedIndexes())
            selected = selected || index.row() == row;
        if (!selected)
            table->selectRow(row);
        // Goes through the button so that the same confirmation question is asked.
        m_widgets.showList->removeSelectedButton()->click();
    });
    return menu;
}

void ShowListController::showShowListContextMenu(int row, const QPoint &globalPos)
{
    QMenu *menu = createShowRowMenu(row);
    if (!menu)
        return;
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void ShowListController::buildShowMenu()
{
    // A second build would register the shortcuts twice on the window, and Qt triggers neither of
    // two actions with the same shortcut.
    if (m_showMenu)
        return;
    m_showMenu = new QMenu(m_widgets.window);
    const auto withShortcut
        = [this](const QString &text, QKeySequence::StandardKey key, auto handler) {
              QAction *action = m_showMenu->addAction(text, this, handler);
              action->setShortcut(QKeySequence(key));
              action->setShortcutContext(Qt::WindowShortcut);
              // Added to the window as well, so the shortcut works while the menu is closed.
              m_widgets.window->addAction(action);
              return action;
          };
    withShortcut(tr("New Show"), QKeySequence::New, [this] { m_showFiles->newShow(); });
    m_showMenu->addAction(tr("New Show from Playlist (M3U)..."), this,
        [this] { m_hooks.importPlaylistIntoShow(true); });
    m_showMenu->addAction(tr("Add Playlist (M3U) to Show..."), this,
        [this] { m_hooks.importPlaylistIntoShow(false); });
    m_showMenu->addSeparator();
    withShortcut(tr("Load Show..."), QKeySequence::Open, [this] { m_showFiles->loadShowDialog(); });
    withShortcut(tr("Save Show"), QKeySequence::Save, [this] { m_showFiles->saveShow(); });
    withShortcut(
        tr("Save Show As..."), QKeySequence::SaveAs, [this] { m_showFiles->saveShowAs(); });
    m_widgets.showList->showListMenuButton()->setMenu(m_showMenu);
}
