/*
 * Keeps the list of library rows and the table widget in step: a row's place in the list is its
 * row number in the table, so what reorders or shortens the list has to redraw the table
 * afterwards. Tracks are read from the library into rows, then refreshLibraryTable draws the cells
 * and brings the statistics, the banner, the deck marks and the filter up to date. Sorting
 * reorders the list itself, while filtering just hides table rows. File checks store their result
 * in the rows and show up at the next redraw, which scheduleLibraryRefresh can put off until the
 * event loop runs again.
 */
#include "LibraryTableController.h"

#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "player/LibraryMaintenance.h"
#include "sources/StreamUrl.h"
#include "widgets/AudioLibraryWidget.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"
#include "widgets/TrackItemRoles.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

// The sort column and order are bound by reference to values held outside this object, so both
// pointers must be valid and outlive it. Assigning to m_sortColumn or m_sortOrder changes those
// outside values directly.
LibraryTableController::LibraryTableController(
    const PlayerLibraryContext &context, LibraryMaintenance *maintenance)
    : PlayerLibraryPart(context)
    , m_libraryMaintenance(maintenance)
    , m_sortColumn(*context.sortColumn)
    , m_sortOrder(*context.sortOrder)
{ }

// Appends one row per library track to the list without emptying it first. If the library can't be
// opened or holds no tracks, the list and the table stay as they are and no scan starts.
void LibraryTableController::loadLibraryRows()
{
    LibraryManager *library = LibraryManager::instance();
    if (!library->isOpen() && !library->openIfExists())
        return;
    const QList<LibraryTrack> tracks = library->allTracks();
    if (tracks.isEmpty())
        return;
    // Row ids go on from m_nextRowId: starting at 1, three tracks get 1, 2 and 3, and the next id
    // is 4. They record the load order, which the default sort relies on.
    int largestRowId = m_nextRowId - 1;
    for (const LibraryTrack &track : tracks) {
        LibraryRow row;
        row.rowId = m_nextRowId++;
        largestRowId = std::max(largestRowId, row.rowId);
        row.uid = track.uid;
        row.extension = track.extension;
        row.filePath = library->filePathForTrack(track);
        row.sourceHash = track.sourceHash;
        row.fileHash = track.fileHash;
        row.title = track.title.isEmpty() ? track.fileName : track.title;
        // Older libraries named a stream by its full address, password and all.
        if (track.isUrl())
            row.title = StreamUrl::forDisplay(row.title);
        // Tested on the track and not on row.title, which by now holds the file name when the
        // track has no title. libraryRowDisplayName needs the difference.
        row.titleFromFileName = track.title.isEmpty();
        row.artist = track.artist;
        row.album = track.album;
        row.duration = track.duration;
        row.isReferenced = track.isReferenced;
        row.hasCover = track.hasCover;
        row.tags = track.tags;
        row.comment = track.comment;
        row.cuePoints = track.cuePoints;
        row.lufsIntegrated = track.lufsIntegrated;
        row.truePeakDbtp = track.truePeakDbtp;
        row.hasLoudness = track.hasLoudness;
        // A stream has no file to look for, so it counts as present and never gets the missing
        // mark here.
        row.fileExists = track.isUrl() || QFileInfo::exists(row.filePath);
        m_libraryRows.append(row);
    }
    m_nextRowId = largestRowId + 1;
    // Has to come before the redraw, because the missing-tracks banner groups tracks by the
    // folders found unavailable here.
    m_libraryMaintenance->refreshUnavailableMusicFolders();
    refreshLibraryTable();
    m_libraryMaintenance->startMetadataScan();
}

// Rebuilds all cells from the list and then what depends on them. Call it after rows are added,
// removed or reordered. It shows the stored fileExists flags and does not look at the disk itself.
void LibraryTableController::refreshLibraryTable()
{
    // Makes the cached total duration stale, so updateLibraryStats below adds it up again.
    ++m_libraryRevision;
    QTableWidget *table = m_libraryWidget->libraryTable();
    table->clearContents();
    // Must be set before the cells are filled: refreshLibraryTableCell ignores a row beyond the
    // table's row count.
    table->setRowCount(int(m_libraryRows.size()));
    const int columns = table->columnCount();
    {
        // One notification for the whole table instead of one per cell.
        const QSignalBlocker blocker(table->model());
        for (int i = 0; i < m_libraryRows.size(); ++i) {
            for (int column = 0; column < columns; ++column)
                refreshLibraryTableCell(i, column);
        }
    }
    // Sent after the blocker's scope has ended, otherwise the view would not hear of the new
    // contents. An empty table has no valid corner indexes to report.
    if (table->rowCount() > 0 && columns > 0)
        emit table->model()->dataChanged(
            table->model()->index(0, 0), table->model()->index(table->rowCount() - 1, columns - 1));
    updateLibraryStats();
    updateMissingTracksBanner();
    updateLibraryDeckMarkers();
    // Hidden flags belong to row positions and not to tracks, so after a sort or a removal they
    // have to be worked out again. With a filter typed, this also shows the number of results once
    // more.
    const QString filter = m_libraryWidget->filterLineEdit()->text();
    if (!filter.isEmpty()) {
        filterLineEdit_textChanged(filter);
    } else {
        for (int i = 0; i < table->rowCount(); ++i)
            table->setRowHidden(i, false);
    }
}

// Stores the text, hides the rows that don't match and reports how many are left. Clearing the
// field clears the status message instead of reporting the full count.
void LibraryTableController::filterLineEdit_textChanged(const QString &text)
{
    // Used as typed: no trimming and no splitting into words.
    m_libraryFilter = text;
    applyLibraryFilter();
    if (text.isEmpty()) {
        m_ctx.clearStatusMessage();
        return;
    }
    QTableWidget *table = m_libraryWidget->libraryTable();
    int shown = 0;
    for (int i = 0; i < table->rowCount(); ++i)
        shown += table->isRowHidden(i) ? 0 : 1;
    showStatusMessage(tr("%n result(s) found.", nullptr, shown), 4000, QColor(), false);
}

// A row stays visible if one of the searched cells contains the filter text, ignoring case. The
// text is taken from the table's items, so the cells must be drawn before this runs.
void LibraryTableController::applyLibraryFilter()
{
    // Title, artist, album, tags and comment, by the column numbers of refreshLibraryTableCell.
    // Tags are searched as the joined text: "rock" and "live" form "rock, live", which "k, l"
    // matches too.
    static constexpr int kSearched[] = { 3, 4, 5, 8, 10 };
    QTableWidget *table = m_libraryWidget->libraryTable();
    for (int i = 0; i < table->rowCount(); ++i) {
        // An empty filter starts out as a match, so the loop ends before looking at a cell.
        bool shown = m_libraryFilter.isEmpty();
        for (int column : kSearched) {
            if (shown)
                break;
            const QTableWidgetItem *item = table->item(i, column);
            shown = item && item->text().contains(m_libraryFilter, Qt::CaseInsensitive);
        }
        table->setRowHidden(i, !shown);
    }
}

// Sorts the list itself and redraws the table from it; order 1 is descending, other values
// ascending. Row indexes taken before the call no longer point to the same tracks afterwards. Rows
// that compare equal may end up in any order among themselves, as std::sort is not stable.
void LibraryTableController::sortLibraryRows(int column, int order)
{
    // The last loaded row is kept as an index, which the sort makes meaningless. Its path is
    // remembered here and looked up again afterwards.
    QString lastPath;
    if (m_lastLoadedLibraryRow >= 0 && m_lastLoadedLibraryRow < m_libraryRows.size())
        lastPath = m_libraryRows.at(m_lastLoadedLibraryRow).filePath;

    auto text = [column](const LibraryRow &row) -> QString {
        switch (column) {
        case 3:
            return row.title;
        case 4:
            return row.artist;
        case 5:
            return row.album;
        case 8:
            return row.tags.join(QStringLiteral(", "));
        case 10:
            return row.comment;
        default:
            return QString();
        }
    };
    // Path (7) sorts in load order like "#": the rows are never compared by path.
    auto less = [column, text](const LibraryRow &a, const LibraryRow &b) {
        switch (column) {
        case 6:
            return a.duration < b.duration;
        // Rows without a loudness value count as -1000, below real measurements: ascending, they
        // come before a track at -14.0, and descending they come last.
        case 9:
            return (a.hasLoudness ? a.lufsIntegrated : -1000.0)
                < (b.hasLoudness ? b.lufsIntegrated : -1000.0);
        case 3:
        case 4:
        case 5:
        case 8:
        case 10:
            return text(a).compare(text(b), Qt::CaseInsensitive) < 0;
        // The remaining columns fall back to the row id, which restores the order in which the
        // rows were loaded.
        default:
            return a.rowId < b.rowId;
        }
    };
    // Descending swaps the arguments instead of negating the result. A negated "less" would be
    // true for two equal rows in both directions, which std::sort does not allow.
    if (order == 1)
        std::sort(m_libraryRows.begin(), m_libraryRows.end(),
            [less](const LibraryRow &a, const LibraryRow &b) { return less(b, a); });
    else
        std::sort(m_libraryRows.begin(), m_libraryRows.end(), less);

    // The first row with the remembered path becomes the last loaded one. With no path remembered,
    // the index is left alone.
    if (!lastPath.isEmpty()) {
        for (int i = 0; i < m_libraryRows.size(); ++i) {
            if (m_libraryRows.at(i).filePath == lastPath) {
                m_lastLoadedLibraryRow = i;
                break;
            }
        }
    }
    refreshLibraryTable();
}

// Clicks on one column go through ascending, descending and unsorted. For the title column (3) the
// state becomes 3/0, then 3/1, then -1/0; a click on another column starts again at ascending.
void LibraryTableController::libraryHeaderClicked(int section)
{
    QHeaderView *header = m_libraryWidget->libraryTable()->horizontalHeader();
    auto showIndicator = [this, header] {
        header->setSortIndicator(
            m_sortColumn, m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    };
    // The header flips its own indicator on a click; the window's state decides.
    if (section == 1) {
        // Column 1 can't be sorted by. The header has already moved its indicator there, so it is
        // put back to the column in force.
        showIndicator();
        return;
    }
    if (section != m_sortColumn) {
        m_sortColumn = section;
        m_sortOrder = 0;
    } else if (m_sortOrder == 0) {
        m_sortOrder = 1;
    } else {
        // The third click stores -1 for "no sort column" but sorts by column 0, so the rows return
        // to load order without an indicator in the header.
        m_sortColumn = -1;
        m_sortOrder = 0;
        header->setSortIndicator(-1, Qt::AscendingOrder);
        sortLibraryRows(0, 0);
        return;
    }
    sortLibraryRows(m_sortColumn, m_sortOrder);
    showIndicator();
}

// Selects whole rows and leaves out those hidden by the filter. The ranges are gathered first and
// applied in one step, so the selection model changes once and not once per row.
void LibraryTableController::selectAllShownLibraryRows()
{
    QTableWidget *table = m_libraryWidget->libraryTable();
    table->clearSelection();
    QItemSelection selection;
    const int lastColumn = table->columnCount() - 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        selection.select(table->model()->index(row, 0), table->model()->index(row, lastColumn));
    }
    // Select adds to what is already selected, which is why the old selection is cleared at the
    // top.
    table->selectionModel()->select(selection, QItemSelectionModel::Select);
}

// Builds a new item for one cell and puts it in place of the old one. Because nothing is carried
// over, a mark such as the missing role disappears once its reason is gone. An index outside the
// list or the table is ignored.
void LibraryTableController::refreshLibraryTableCell(int i, int column)
{
    QTableWidget *table = m_libraryWidget->libraryTable();
    if (i < 0 || i >= m_libraryRows.size() || i >= table->rowCount())
        return;
    const LibraryRow &row = m_libraryRows.at(i);
    auto *item = new QTableWidgetItem;
    switch (column) {
    case 0:
        item->setText(QString::number(row.rowId));
        item->setData(Qt::UserRole, row.rowId);
        break;
    case 2:
        // This cell gets no text, just the values stored under its roles.
        item->setData(TrackItemRoles::TrackUidRole, row.uid);
        item->setData(TrackItemRoles::HasCoverRole, row.hasCover);
        item->setData(TrackItemRoles::IsUrlRole, row.isUrl());
        break;
    case 3:
        item->setText(row.title);
        break;
    case 4:
        item->setText(row.artist);
        break;
    case 5:
        item->setText(row.album);
        break;
    case 6:
        // An unknown duration (0) leaves the cell blank, while the raw seconds are stored beside
        // the text in either case.
        item->setText(row.duration > 0 ? formatDuration(row.duration) : QString());
        item->setData(Qt::UserRole, row.duration);
        break;
    case 7:
        // A stream address is shown without its user name and password.
        item->setText(row.isUrl() ? StreamUrl::forDisplay(row.filePath)
                                  : Util::toDisplayPath(row.audioPath()));
        break;
    case 8:
        item->setText(row.tags.join(QStringLiteral(", ")));
        break;
    case 9:
        item->setText(row.hasLoudness ? QString::number(row.lufsIntegrated, 'f', 1) : QString());
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case 10:
        item->setText(row.comment);
        break;
    default:
        break;
    }
    // Set on each cell of the row except column 1, so a change of fileExists needs the whole row
    // redrawn and not a single cell.
    if (!row.fileExists && column != 1)
        item->setData(TrackItemRoles::MissingRole, true);
    // The table takes ownership of the new item and deletes the one it replaces, so pointers to
    // earlier items must not be kept.
    table->setItem(i, column, item);
}

// Looks on disk for the file behind each row that isn't a stream. It updates the flags alone; the
// table and the banner show them after the next refresh.
void LibraryTableController::refreshFileAvailability()
{
    for (LibraryRow &row : m_libraryRows) {
        if (!row.isUrl())
            row.fileExists = QFileInfo::exists(row.audioPath());
    }
}

// Asks the disk at the moment of the call instead of relying on the stored flag, since a drive may
// have come or gone since the last refresh. An index outside the list is not playable; a stream
// always is, as far as this check goes.
bool LibraryTableController::isLibraryRowPlayable(int row)
{
    if (row < 0 || row >= m_libraryRows.size())
        return false;
    LibraryRow &entry = m_libraryRows[row];
    if (entry.isUrl())
        return true;
    const bool exists = QFileInfo::exists(entry.audioPath());
    if (exists != entry.fileExists) {
        entry.fileExists = exists;
        // The redraw is put off, so the caller can go on using its row index and table items while
        // this call returns.
        scheduleLibraryRefresh();
    }
    return exists;
}

// Merges requests: three calls before control returns to the event loop lead to one refresh. The
// zero timer is tied to this object and does not fire once it is destroyed.
void LibraryTableController::scheduleLibraryRefresh()
{
    if (m_libraryRefreshPending)
        return;
    m_libraryRefreshPending = true;
    QTimer::singleShot(0, this, &LibraryTableController::runDeferredLibraryRefresh);
}

void LibraryTableController::runDeferredLibraryRefresh()
{
    // Cleared before the work starts, so that a request made during the refresh schedules another
    // run instead of being lost.
    m_libraryRefreshPending = false;
    // The flags must be fresh before the tables are rebuilt, because the missing marks and the
    // banner are drawn from them.
    refreshFileAvailability();
    rebuildShowTable();
    refreshLibraryTable();
    m_libraryMaintenance->startMetadataScan();
}

// Writes the track count and total duration, and during a scan its progress as well. A scan total
// of 0 means that no scan is running; the bar is hidden and the label's minimum width released.
void LibraryTableController::updateLibraryStats()
{
    QLabel *label = m_libraryWidget->libraryStatsLabel();
    QProgressBar *bar = m_libraryWidget->metadataScanProgressBar();
    const QString total = formatDuration(libraryTotalDuration());
    QString text = tr("%n track(s) | Total: %1", nullptr, int(m_libraryRows.size())).arg(total);
    const int scanTotal = m_libraryMaintenance->metadataScanTotal();
    if (scanTotal >= 1) {
        // Capped at the total, so neither the text nor the bar can go past the end.
        const int done = std::min(m_libraryMaintenance->metadataScanProcessed(), scanTotal);
        // The done count is padded to the digits of the total: with 120 files, 7 is written with
        // two spaces before it and the text keeps its length as it rises.
        const int width = int(QString::number(scanTotal).size());
        text += QStringLiteral(" | ")
            + tr("Scanning metadata: %1 of %2")
                  .arg(done, width, 10, QLatin1Char(' '))
                  .arg(scanTotal);
        // Wide enough for the longest text of the scan, so the label does not jump.
        const qsizetype length = text.size() - total.size() + std::max<qsizetype>(10, total.size());
        // The duration is counted as at least 10 characters: "03:25" has 5, so 5 more are reserved
        // for a total that grows while the scan fills in durations.
        label->setMinimumWidth(
            label->fontMetrics().horizontalAdvance(QString(length, QLatin1Char('0'))));
        bar->setRange(0, scanTotal);
        bar->setValue(done);
        bar->show();
    } else {
        label->setMinimumWidth(0);
        bar->hide();
    }
    label->setText(text);
}

// Lists the folders of referenced library tracks whose file is missing, each folder once. It goes
// by the stored fileExists flags, so these must be up to date. The count is of tracks and not of
// folders, and a null pointer skips it.
QStringList LibraryTableController::missingReferencedTrackFolders(int *count) const
{
    QStringList folders;
    int missing = 0;
    for (const LibraryRow &row : m_libraryRows) {
        if (row.uid <= 0 || !row.isReferenced || row.fileExists)
            continue;
        ++missing;
        QString folder;
        // A track inside an unavailable music folder is listed under that folder, otherwise under
        // its own. With /music away, /music/a/1.mp3 and /music/b/2.mp3 give the one entry /music,
        // while a missing /other/x/3.mp3 gives /other/x.
        for (const QString &unavailable : m_libraryMaintenance->unavailableMusicFolders()) {
            if (LibraryManager::isPathInFolder(row.filePath, unavailable)) {
                folder = unavailable;
                break;
            }
        }
        if (folder.isEmpty())
            folder = QFileInfo(row.filePath).path();
        if (!folders.contains(folder))
            folders.append(folder);
    }
    // Sorted for reading, ignoring case; told apart by their exact paths.
    std::stable_sort(folders.begin(), folders.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (count)
        *count = missing;
    return folders;
}

void LibraryTableController::updateMissingTracksBanner()
{
    int count = 0;
    const QStringList folders = missingReferencedTrackFolders(&count);
    // Passed on for a count of zero as well, so that the widget learns when nothing is missing any
    // more.
    m_libraryWidget->setMissingTrackCount(count, folders);
}

// Adds up the durations once and returns the stored sum while the revision and the number of rows
// are unchanged. Code that changes a duration in place must raise m_libraryRevision, or the old
// total stays on show.
double LibraryTableController::libraryTotalDuration()
{
    if (m_totalDurationRevision == m_libraryRevision && m_totalDurationRows == m_libraryRows.size())
        return m_totalDurationCache;
    double sum = 0.0;
    for (const LibraryRow &row : m_libraryRows)
        sum += row.duration;
    m_totalDurationCache = sum;
    m_totalDurationRevision = m_libraryRevision;
    m_totalDurationRows = int(m_libraryRows.size());
    return sum;
}

// Searches from the top and returns -1 if no row has the uid. The index holds until the list is
// next sorted or shortened, so look it up again instead of keeping it.
int LibraryTableController::indexOfLibraryUid(int uid) const
{
    for (int i = 0; i < m_libraryRows.size(); ++i) {
        if (m_libraryRows.at(i).uid == uid)
            return i;
    }
    return -1;
}

// Shows the status message at once and the dialog from the event loop, so the caller can finish
// before a modal box opens.
void LibraryTableController::reportMissingFile(int row)
{
    if (row < 0 || row >= m_libraryRows.size())
        return;
    const QString path = Util::toDisplayPath(m_libraryRows.at(row).audioPath());
    showStatusMessage(tr("File not found: %1").arg(path), 6000, QColor(Qt::red), true);
    // The window may be gone by the time the timer fires. The path is captured as text for a
    // similar reason: by then the row index could mean another track.
    QPointer<QWidget> self(m_window);
    QTimer::singleShot(0, this, [self, path] {
        if (!self)
            return;
        Util::showNotice(self, QMessageBox::Warning, tr("File Not Found"),
            tr("The file could not be found:\n%1").arg(path), QString(), {});
    });
}

// Finds the rows of the loaded tracks by uid, which stays the same when rows move. This is why
// each table refresh runs it again; -1 stands for a deck without a row to mark.
void LibraryTableController::updateLibraryDeckMarkers()
{
    const int a = m_deckALoadedUid > 0 ? indexOfLibraryUid(m_deckALoadedUid) : -1;
    const int b = m_deckBLoadedUid > 0 ? indexOfLibraryUid(m_deckBLoadedUid) : -1;
    m_libraryWidget->setDeckRows(a, b);
}

QString LibraryTableController::libraryRowDisplayName(int row) const
{
    // No range check here, unlike in most row methods: the caller must pass a valid index.
    const LibraryRow &entry = m_libraryRows.at(row);
    if (!entry.title.isEmpty() && !entry.titleFromFileName)
        return entry.title;
    // The base name stops at the first dot: "song.final.mp3" is "song". A copy
    // in the store is named by its hash: the name it was added under is used.
    const QString name
        = entry.titleFromFileName && !entry.title.isEmpty() ? entry.title : entry.audioPath();
    return QFileInfo(name).baseName();
}

// Takes over the new location of the given tracks from the library, then points their soundboard
// pads at it.
void LibraryTableController::onTracksConsolidated(const QList<int> &uids)
{
    LibraryManager *lib = LibraryManager::instance();
    const QSet<int> wanted(uids.begin(), uids.end());
    for (LibraryRow &row : m_libraryRows) {
        if (!wanted.contains(row.uid))
            continue;
        const LibraryTrack track = lib->track(row.uid);
        // The library returned no such track, so the row keeps its old values.
        if (track.uid <= 0)
            continue;
        // audioPath() chooses between store file and source path by these fields. They have to be
        // set before the pads below ask for the path.
        row.fileHash = track.fileHash;
        row.isReferenced = track.isReferenced;
        row.filePath = lib->filePathForTrack(track);
    }
    const QList<int> pads = m_soundboard->padUids();
    for (int i = 0; i < pads.size(); ++i) {
        const int index = wanted.contains(pads.at(i)) ? indexOfLibraryUid(pads.at(i)) : -1;
        if (index < 0)
            continue;
        // Pads are numbered through all banks in one list. With 8 pads per bank, for example,
        // position 10 would be bank 1, pad 2, both counted from zero.
        const LibraryRow &row = m_libraryRows.at(index);
        m_soundboard->assignPad(i / SoundboardWidget::kPadsPerBank,
            i % SoundboardWidget::kPadsPerBank, row.uid, row.audioPath(), row.title, row.duration);
    }
    refreshFileAvailability();
    refreshLibraryTable();
    refreshFileAvailability();
    rebuildShowTable();
}

// Brings the paths of referenced tracks in line with the library after music folders changed. Rows
// are updated first, then pads, and the tables are rebuilt just when a path or the set of
// unavailable folders changed.
void LibraryTableController::onMusicFoldersChanged()
{
    const QHash<int, QString> paths = LibraryManager::instance()->referencedTracks();
    bool changed = false;
    for (LibraryRow &row : m_libraryRows) {
        const auto it = paths.constFind(row.uid);
        // Copied tracks play from the store and are left out, as are tracks the library doesn't
        // list as referenced and paths that are already right.
        if (!row.isReferenced || it == paths.cend() || row.filePath == it.value())
            continue;
        row.filePath = it.value();
        changed = true;
    }
    const QList<int> pads = m_soundboard->padUids();
    for (int i = 0; i < pads.size(); ++i) {
        const auto it = paths.constFind(pads.at(i));
        const int index = it == paths.cend() ? -1 : indexOfLibraryUid(pads.at(i));
        if (index < 0)
            continue;
        const LibraryRow &row = m_libraryRows.at(index);
        m_soundboard->assignPad(i / SoundboardWidget::kPadsPerBank,
            i % SoundboardWidget::kPadsPerBank, row.uid, it.value(), row.title, row.duration);
    }
    // Called whether or not a path changed: a folder that went away or came back alters the banner
    // and the missing marks without moving a single track.
    if (m_libraryMaintenance->refreshUnavailableMusicFolders())
        changed = true;
    if (!changed)
        return;
    refreshFileAvailability();
    refreshLibraryTable();
    refreshFileAvailability();
    rebuildShowTable();
    m_libraryMaintenance->startMetadataScan();
}

QString LibraryTableController::formatDuration(double seconds)
{
    // Rounded before the split, so 59.7 seconds becomes 60 and reads "01:00", not "00:60".
    // Negative input counts as 0 and gives "00:00".
    const qint64 total = std::llround(std::max(0.0, seconds));
    const qint64 h = total / 3600;
    const qint64 m = (total % 3600) / 60;
    const qint64 s = total % 60;
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds and reads "1:02:05". Hours are not padded.
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}
