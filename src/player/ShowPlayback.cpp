/*
 * Runs a show over two decks: the current deck plays while the next deck is loaded ahead with the
 * entry to follow. At a track's end, at its fade point or on Next, the show cuts or crossfades,
 * the decks swap roles, and moveShowOn advances the rows and loads the freed deck. Current, next
 * and played entries are kept as row numbers, which an edit of the list makes stale; markShowEdit
 * therefore turns them into ids beforehand and finishShowEdit turns them back. A track the user
 * puts on the next deck is worked into the order, or plays as an exception outside it.
 */
#include "ShowPlayback.h"

#include "foundation/Util.h"
#include "player/DeckCrossfade.h"
#include "player/ShowFiles.h"
#include "player/ShowListController.h"
#include "player/ShowShufflePicker.h"
#include "settings/SettingsManager.h"
#include "widgets/AudioLibraryWidget.h"
#include "widgets/CrossfaderWidget.h"
#include "player/DeckWidget.h"
#include "widgets/FloatSlider.h"
#include "widgets/ShowListWidget.h"

#include <QColor>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QSlider>
#include <QTableWidget>

#include <algorithm>

// Deck A is current and B next before any show, the same roles stopShowPlayback goes back to.
ShowPlayback::ShowPlayback(QWidget *dialogParent, DeckWidget *deckA, DeckWidget *deckB,
    CrossfaderWidget *crossfader, ShowListWidget *showList, AudioLibraryWidget *library,
    DeckCrossfade *crossfade, ShowFiles *showFiles, ShowListController *list,
    SettingsManager *settings, Hooks hooks)
    : m_dialogParent(dialogParent)
    , m_deckA(deckA)
    , m_deckB(deckB)
    , m_crossfader(crossfader)
    , m_showListWidget(showList)
    , m_libraryWidget(library)
    , m_crossfade(crossfade)
    , m_showFiles(showFiles)
    , m_showList(list)
    , m_settings(settings)
    , m_hooks(std::move(hooks))
    , m_showCurrentDeck(deckA)
    , m_showNextDeck(deckB)
{ }

// The entries belong to the list controller. The reference allows changes even from a const
// method; whoever changes them has to take a mark before and finish the edit after.
QList<ShowEntry> &ShowPlayback::entries() const
{
    return m_showList->entries();
}

DeckWidget *ShowPlayback::otherDeck(DeckWidget *deck) const
{
    return deck == m_deckA ? m_deckB : m_deckA;
}

// -1 means no row. The resume row is where sequential order goes on once the current entry itself
// was removed from the list.
void ShowPlayback::clearRows()
{
    m_currentShowRow = -1;
    m_nextShowRow = -1;
    m_showResumeRow = -1;
}

void ShowPlayback::clearPlayedRows()
{
    m_playedRows.clear();
    m_shuffleHistory.clear();
}

// Only forgets the show's state and stops no deck, so a running show is stopped before this is
// called.
void ShowPlayback::resetForNewList()
{
    clearRows();
    m_showRunning = false;
    clearPlayedRows();
}

void ShowPlayback::showOrderChanged(int index)
{
    if (index == Shuffle) {
        m_showOrder = Shuffle;
        m_playedRows.clear();
        m_shuffleHistory.clear();
        // The new history begins with the entry now playing, so that it counts as played. A track
        // already prepared on the next deck stays there.
        if (m_currentShowRow >= 0) {
            m_playedRows.insert(m_currentShowRow);
            m_shuffleHistory.append(m_currentShowRow);
        }
    } else {
        m_showOrder = Sequential;
    }
}

void ShowPlayback::showEndActionChanged(int index)
{
    // An unknown index falls back to repeating the show.
    m_showEndAction = (index == StopShow || index == StopAndDisconnect) ? index : RepeatShow;
}

void ShowPlayback::refreshShowControls(bool showDeckPlaying)
{
    m_showListWidget->setShowPlaying(m_showRunning);
    // Highlighted while something of the show is heard; a paused show is still running but not
    // highlighted.
    m_showListWidget->setPlayStopHighlighted(
        m_showRunning && (showDeckPlaying || m_crossfade->isCrossfading()));
    m_showListWidget->setPauseAfterTrackState(m_showRunning, m_pauseAfterTrackArmed, m_showPaused);
    updateCrossfadeHints();
}

// Starts the fade once the time left fits into the crossfade duration. With 8 s and a track ending
// at 200 s, position 191 leaves 9 s and waits, while 192 leaves 8 s and starts. An armed pause
// suppresses the fade, because the track has to play to its end.
void ShowPlayback::maybeStartShowCrossfade(DeckWidget *deck, double positionSeconds)
{
    if (!m_showRunning || m_crossfade->isCrossfading() || deck != m_showCurrentDeck
        || m_pauseAfterTrackArmed)
        return;
    if (m_crossfadeMode != ShowOnly && m_crossfadeMode != ShowAndManual)
        return;
    const double remaining = deck->endPositionSeconds() - positionSeconds;
    // The 2 second limit matters for a track shorter than the fade: a 6 s track with an 8 s fade
    // would otherwise be faded out as soon as it starts.
    if (remaining > 0.0 && positionSeconds > 2.0
        && m_settings->playerSettings.crossfadeDuration >= remaining)
        startShowCrossfade();
}

void ShowPlayback::updateCrossfadeHints()
{
    const bool manualMode = m_crossfadeMode == ManualOnly || m_crossfadeMode == ShowAndManual;
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        DeckWidget *other = otherDeck(deck);
        // Matches the conditions under which maybeAutoCrossfadeOnPlay would fade if this deck were
        // started now; change both together. During a show that applies to the next deck alone.
        const bool hint = manualMode && !deck->isPlaying() && deck->hasTrack() && other->isPlaying()
            && deck->isOnAir() && other->isOnAir() && (!m_showRunning || deck == m_showNextDeck);
        deck->setCrossfadeSource(hint, other == m_deckA ? tr("Deck A") : tr("Deck B"));
    }
}

// Call before the list changes, while row numbers and entries still agree. Rows that are not set
// become id 0.
ShowPlayback::ShowEditMark ShowPlayback::markShowEdit() const
{
    ShowEditMark mark;
    mark.currentId = m_showList->showEntryId(m_currentShowRow);
    mark.nextId = m_showList->showEntryId(m_nextShowRow);
    // Should the current entry itself go, sequential order goes on with the
    // first of these that is left.
    mark.resuming = m_currentShowRow < 0 && m_showResumeRow >= 0;
    // Behind a current entry the order goes on one row later; a resume row was not played yet and
    // is included itself. With ids 11, 12, 13 and row 1 playing, the current id is 12 and the
    // following ids are 13 alone. With neither row set, the list stays empty.
    const int from = m_currentShowRow >= 0 ? m_currentShowRow + 1 : m_showResumeRow;
    if (from >= 0)
        for (int row = from; row < entries().size(); ++row)
            mark.followingIds.append(m_showList->showEntryId(row));
    // The history is kept in its order, with repeated rows as they are.
    for (int row : m_shuffleHistory)
        mark.historyIds.append(m_showList->showEntryId(row));
    for (int row : m_playedRows)
        mark.playedIds.append(m_showList->showEntryId(row));
    return mark;
}

// Second half of an edit. The rebuild marks deck rows by the old numbers for a moment;
// relocateShowRows marks them again at the end.
void ShowPlayback::finishShowEdit(const ShowEditMark &mark)
{
    m_showFiles->markListSettled();
    m_showList->rebuildShowTable();
    // Played rows follow their entries; removed ones drop out.
    m_shuffleHistory.clear();
    for (int id : mark.historyIds)
        if (const int row = m_showList->showRowOfId(id); row >= 0)
            m_shuffleHistory.append(row);
    m_playedRows.clear();
    for (int id : mark.playedIds)
        if (const int row = m_showList->showRowOfId(id); row >= 0)
            m_playedRows.insert(row);
    m_showResumeRow = -1;
    // The current entry is gone, now or since an earlier edit. The first of the entries that
    // followed it and is still there becomes the resume row: with ids 11, 12, 13 and 12 removed
    // while playing, 13 is now row 1 and the show goes on there.
    if (mark.resuming || (mark.currentId != 0 && m_showList->showRowOfId(mark.currentId) < 0)) {
        // If none of them is left, the resume row lies one past the end, which the search takes as
        // the end of the list: it wraps when repeating and otherwise finds nothing.
        m_showResumeRow = int(entries().size());
        for (int id : mark.followingIds) {
            if (const int row = m_showList->showRowOfId(id); row >= 0) {
                m_showResumeRow = row;
                break;
            }
        }
    }
    // After the resume row is set, since it may look for the next playable row and load it.
    relocateShowRows(mark.currentId, mark.nextId);
    m_showFiles->setShowDirty(true);
    m_showFiles->autosaveShow();
}

// Finds the rows again from ids and then checks whether the track waiting on the next deck still
// fits the order. An idle show, a fade in progress, a track chosen by hand or a sounding next deck
// gets new row numbers and markers, no new track.
void ShowPlayback::relocateShowRows(int formerCurrentId, int formerNextId)
{
    m_currentShowRow = m_showList->showRowOfId(formerCurrentId);
    m_nextShowRow = m_showList->showRowOfId(formerNextId);
    if (m_currentShowRow >= 0)
        m_showResumeRow = -1;
    // A next deck still sounding (the crossfader taken over by hand) is never
    // replaced under the listeners.
    if (!m_showRunning || m_crossfade->isCrossfading() || m_manualNextOverride
        || m_showNextDeck->isPlaying()) {
        updateDeckRowMarkers();
        return;
    }
    const int deckUid = m_showNextDeck->hasTrack() ? m_hooks.loadedUidOf(m_showNextDeck) : 0;
    if (m_showOrder == Sequential) {
        const int row = nextPlayableShowRow();
        // The deck already holds the track that comes next, so taking over the row is enough and a
        // needless reload is avoided.
        if (row >= 0 && deckUid != 0 && deckUid == m_showList->showEntryUid(row)) {
            m_nextShowRow = row;
        } else if (row >= 0 || deckUid != 0) {
            m_nextShowRow = -1;
            prepareNextShowDeck();
        }
    } else {
        // Shuffle keeps the track it drew while it is in the list and playable; each edit would
        // otherwise draw anew and reload the deck.
        const int lib = m_hooks.indexOfLibraryUid(deckUid);
        const bool keep = deckUid != 0 && m_showList->firstShowRowOfUid(deckUid) >= 0 && lib >= 0
            && m_hooks.isLibraryRowPlayable(lib);
        if (keep) {
            if (m_nextShowRow < 0)
                m_nextShowRow = m_showList->firstShowRowOfUid(deckUid);
        } else {
            m_nextShowRow = -1;
            prepareNextShowDeck();
        }
    }
    updateDeckRowMarkers();
}

bool ShowPlayback::isShowEntryPlayable(int row)
{
    const int lib = m_hooks.indexOfLibraryUid(m_showList->showEntryUid(row));
    return lib >= 0 && m_hooks.isLibraryRowPlayable(lib);
}

// An empty path plays the list as it is; a path is a scheduled start that replaces the list. The
// file is read into a local list first, so a failure leaves the present list and a running show
// untouched.
void ShowPlayback::startShowPlayback(const QString &path)
{
    QString keptNote;
    if (!path.isEmpty()) {
        if (!QFileInfo::exists(path)) {
            qWarning().noquote() << QStringLiteral(
                "Show file %1 does not exist. Aborting scheduled show start.")
                                        .arg(path);
            return;
        }
        QList<ShowEntry> entries;
        bool differs = false;
        QString error;
        // An unreadable show never goes on air, neither empty nor the one before.
        if (!m_showFiles->parseShowFile(path, &entries, &differs, &error)) {
            qWarning().noquote() << QStringLiteral(
                "Show file %1 could not be read (%2). Aborting scheduled show "
                "start.")
                                        .arg(path, error);
            m_hooks.showStatusMessage(
                tr("The scheduled show could not be started: %1 could not be read.")
                    .arg(QFileInfo(path).fileName()),
                6000, QColor(Qt::red), true);
            return;
        }
        // Has to precede the replacement, which discards the entries that may need keeping. The
        // note it returns is shown at the end.
        keptNote = m_showFiles->keepUnsavedShowList();
        // Stops while the running flag is still set; the replacement clears it.
        stopShowPlayback();
        m_showList->replaceShowEntries(entries);
        m_showFiles->setCurrentShowPath(QFileInfo(path).absoluteFilePath());
        m_showFiles->setShowName(QString());
        m_showFiles->setShowDirty(false);
        m_showFiles->autosaveShow();
    }
    if (entries().isEmpty()) {
        qWarning().noquote() << QStringLiteral("Show list is empty. Nothing to play.");
        return;
    }
    // Ends a fade before the roles are set below, as its end would swap the decks again.
    finishCrossfadeNow();
    int startRow = 0;
    // Starts at the first selected item's row, or at the top without a selection. A list just read
    // from a file starts at the top, because replacing it cleared the selection.
    const QList<QTableWidgetItem *> selected = m_showListWidget->showTable()->selectedItems();
    if (!selected.isEmpty() && selected.first()->row() >= 0
        && selected.first()->row() < entries().size())
        startRow = selected.first()->row();
    m_showCurrentDeck = m_deckA;
    m_showNextDeck = m_deckB;
    m_manualNextOverride = false;
    m_pauseAfterTrackArmed = false;
    m_showPaused = false;
    m_crossfader->crossfaderSlider()->setValue(0);
    startShowAtFirstPlayableRow(startRow);
    // The start has just put its own result in the status line; the note is appended so that it
    // does not displace it.
    if (!keptNote.isEmpty())
        m_hooks.showStatusMessage(m_hooks.currentStatusMessage() + QLatin1Char(' ') + keptNote,
            10000, QColor(Qt::red), true);
}

// Starts at row or at the first entry after it that loads. When repeating, the search wraps: with
// 5 entries and row 3 it tries 3, 4, 0, 1, 2, otherwise 3 and 4. The decks' roles must be set
// before. Returns false when nothing could be started.
bool ShowPlayback::startShowAtFirstPlayableRow(int row)
{
    const int count = int(entries().size());
    if (row < 0 || row >= count)
        return false;
    const int candidates = m_showEndAction == RepeatShow ? count : count - row;
    for (int i = 0; i < candidates; ++i) {
        const int candidate = (row + i) % count;
        const int uid = m_showList->showEntryUid(candidate);
        const int lib = m_hooks.indexOfLibraryUid(uid);
        if (lib < 0 || !m_hooks.isLibraryRowPlayable(lib))
            continue;
        // Set before the load is known to have worked; a failed candidate is overwritten by the
        // next one, and the code after the loop takes everything back.
        m_showRunning = true;
        m_currentShowRow = candidate;
        m_showResumeRow = -1;
        m_hooks.loadLibraryRowOntoDeck(m_showCurrentDeck, lib);
        // Success is read from the deck: it must now hold the track that was asked for.
        if (m_hooks.loadedUidOf(m_showCurrentDeck) != uid)
            continue;
        // Before the next deck is prepared, so that shuffle knows the starting entry as played.
        resetShuffleHistory(candidate);
        m_showCurrentDeck->play();
        m_nextShowRow = -1;
        prepareNextShowDeck();
        updateDeckRowMarkers();
        updateDeckDropAcceptance();
        refreshShowControls(m_showCurrentDeck->isPlaying());
        if (i > 0) {
            // i is the number of entries passed over; rows are counted from 1 for the reader.
            qWarning().noquote() << QStringLiteral(
                "Show started at track %1: skipped %2 track(s) that could not be played.")
                                        .arg(candidate + 1)
                                        .arg(i);
            m_hooks.showStatusMessage(
                tr("Show started. Skipped %n track(s) that could not be played.", nullptr, i), 6000,
                QColor(Qt::red), true);
        } else {
            m_hooks.showStatusMessage(tr("Show started."), 4000, QColor(), true);
        }
        return true;
    }
    m_showRunning = false;
    m_currentShowRow = -1;
    updateDeckRowMarkers();
    refreshShowControls(m_showCurrentDeck->isPlaying());
    updateCrossfadeHints();
    qWarning().noquote() << QStringLiteral(
        "None of the show tracks can be played. Aborting show start.");
    m_hooks.showStatusMessage(
        tr("The show could not be started: none of its tracks can be played."), 6000,
        QColor(Qt::red), true);
    return false;
}

// Also works within a running show, which then starts over from this row with deck A as current.
// The row is checked first, because finishing a fade already changes the decks.
void ShowPlayback::playShowFromRow(int row)
{
    if (row < 0 || row >= entries().size())
        return;
    finishCrossfadeNow();
    m_showCurrentDeck = m_deckA;
    m_showNextDeck = m_deckB;
    m_manualNextOverride = false;
    m_crossfader->crossfaderSlider()->setValue(0);
    // Recorded as last chosen, so that loading by hand goes on with the other deck when both are
    // silent and loaded.
    if (startShowAtFirstPlayableRow(row))
        m_showList->setLastChosenDeck(m_showCurrentDeck);
}

int ShowPlayback::nextPlayableShowRow()
{
    return nextPlayableShowRowSkipping({});
}

// Finds the next entry to play, or -1, passing over entries whose ids failed to load. Ids are used
// instead of uids, so another copy of a failed track still gets its own try.
int ShowPlayback::nextPlayableShowRowSkipping(const QSet<int> &skippedIds)
{
    const int count = int(entries().size());
    if (count == 0)
        return -1;
    if (m_showOrder == Shuffle)
        return pickShuffleRowSkipping(skippedIds);
    const bool repeat = m_showEndAction == RepeatShow;
    int start = 0;
    // A valid current row counts before the resume row. The current entry has been played, so the
    // search starts one later; the resume entry has not, so it starts right there.
    if (m_currentShowRow >= 0 && m_currentShowRow < count) {
        start = m_currentShowRow + 1;
    } else if (m_showResumeRow >= 0) {
        start = m_showResumeRow;
    }
    // Reached when the last entry is current, or when the resume row lies past the end.
    if (start >= count) {
        if (!repeat)
            return -1;
        start = 0;
    }
    int row = start;
    // Goes round at most once. With 4 entries, row 2 playing and repeat on, it tries 3, 0, 1, 2;
    // the current entry comes last, which is how a show of one track repeats it. Without repeat it
    // tries 3 alone.
    for (;;) {
        if (!skippedIds.contains(m_showList->showEntryId(row)) && isShowEntryPlayable(row))
            return row;
        if (++row >= count) {
            if (!repeat)
                return -1;
            row = 0;
        }
        if (row == start)
            return -1;
    }
}

int ShowPlayback::pickShuffleRow()
{
    return pickShuffleRowSkipping({});
}

int ShowPlayback::pickShuffleRowSkipping(const QSet<int> &skippedIds)
{
    ShowShufflePicker::Show show;
    show.entryCount = int(entries().size());
    show.uidOfRow = [this](int row) { return m_showList->showEntryUid(row); };
    // Captures skippedIds by reference, which holds because show does not outlive this call.
    show.isCandidate = [this, &skippedIds](int row) {
        return !skippedIds.contains(m_showList->showEntryId(row)) && isShowEntryPlayable(row);
    };
    show.currentRow = m_currentShowRow;
    // Without a running show no track counts as playing, whatever the deck holds.
    show.playingUid = m_showRunning ? m_hooks.loadedUidOf(m_showCurrentDeck) : 0;
    show.repeat = m_showEndAction == RepeatShow;
    return ShowShufflePicker::pick(show, m_playedRows, m_shuffleHistory);
}

void ShowPlayback::recordPlayedRow(int row)
{
    // Sequential order needs no record. A negative row means the track has no entry.
    if (m_showOrder != Shuffle || row < 0)
        return;
    m_playedRows.insert(row);
    m_shuffleHistory.append(row);
}

// In sequential order this just empties both records, since recordPlayedRow then adds nothing.
void ShowPlayback::resetShuffleHistory(int row)
{
    m_playedRows.clear();
    m_shuffleHistory.clear();
    recordPlayedRow(row);
}

// Loads the next playable entry onto the next deck and sets m_nextShowRow to it. A track the user
// put there for the show is left alone until moveShowOn drops the exception.
void ShowPlayback::prepareNextShowDeck()
{
    if (m_manualNextOverride)
        return;
    // Each failed load adds an id and so takes one entry out of the search; the loop ends at the
    // latest when none is left.
    QSet<int> failed;
    for (;;) {
        const int row = nextPlayableShowRowSkipping(failed);
        if (row < 0) {
            m_nextShowRow = -1;
            // A track left on the deck would be taken as the next one by advanceShow, so the deck
            // is emptied when the order has nothing more.
            if (m_showNextDeck->hasTrack()) {
                m_showNextDeck->unload();
                m_hooks.clearDeckTrackInfo(m_showNextDeck);
            }
            break;
        }
        const int uid = m_showList->showEntryUid(row);
        const int lib = m_hooks.indexOfLibraryUid(uid);
        if (lib < 0)
            return;
        m_hooks.loadLibraryRowOntoDeck(m_showNextDeck, lib);
        // A load that failed is no prepared track: the next playable row gets its turn.
        if (m_hooks.loadedUidOf(m_showNextDeck) != uid || !m_showNextDeck->hasTrack()) {
            failed.insert(m_showList->showEntryId(row));
            continue;
        }
        m_nextShowRow = row;
        // A track from a URL is preloaded now, ahead of its turn.
        if (m_hooks.libraryRows().at(lib).isUrl())
            m_showNextDeck->preloadStream();
        break;
    }
    updateDeckRowMarkers();
}

// Tells whether the next deck may be played as it is. Without a planned row, or with a track
// chosen by hand, there is nothing to compare, and any loaded track counts. False means another
// track than the planned one got onto the deck.
bool ShowPlayback::nextDeckHoldsPreparedTrack() const
{
    if (!m_showNextDeck->hasTrack())
        return false;
    if (m_manualNextOverride || m_nextShowRow < 0)
        return true;
    return m_hooks.loadedUidOf(m_showNextDeck) == m_showList->showEntryUid(m_nextShowRow);
}

// Call after the decks have swapped roles: the planned row becomes the current one, and the deck
// now free is loaded.
void ShowPlayback::moveShowOn()
{
    // A track outside the list has no row. The current row then stays, and the order goes on
    // behind it: after row 4 and such an exception, sequential order continues with row 5.
    if (m_nextShowRow != -1) {
        m_currentShowRow = m_nextShowRow;
        m_showResumeRow = -1;
        // Before preparing, so that shuffle sees this entry as played.
        recordPlayedRow(m_currentShowRow);
        m_nextShowRow = -1;
    }
    // The exception held for one track; left set, it would keep prepareNextShowDeck from loading
    // anything.
    m_manualNextOverride = false;
    prepareNextShowDeck();
    updateDeckRowMarkers();
    updateDeckDropAcceptance();
    refreshShowControls(m_showCurrentDeck->isPlaying());
    updateCrossfadeHints();
}

// Switches without a fade. The next deck must hold a track.
void ShowPlayback::cutToNextShowDeck()
{
    m_showCurrentDeck->stop();
    std::swap(m_showCurrentDeck, m_showNextDeck);
    QSlider *slider = m_crossfader->crossfaderSlider();
    // Slider at 0 is deck A, at its maximum deck B; the incoming deck has to be on its side before
    // it plays.
    slider->setValue(m_showCurrentDeck == m_deckA ? 0 : slider->maximum());
    m_showCurrentDeck->play();
    moveShowOn();
}

// The show is stopped before the disconnection is requested, so its decks are already silent by
// then.
void ShowPlayback::endShowAtLastTrack()
{
    stopShowPlayback();
    if (m_showEndAction == StopAndDisconnect)
        m_hooks.disconnectAllRequested();
}

// Moves the show to its next track, or ends it when the order has none. It is used for the end of
// a track, for Next, for resuming and after a removal.
void ShowPlayback::advanceShow()
{
    if (entries().isEmpty())
        return;
    // A silent deck holding something other than the planned track is prepared afresh; a sounding
    // one is left as it is.
    if (m_showNextDeck->hasTrack() && !nextDeckHoldsPreparedTrack()
        && !m_showNextDeck->isPlaying()) {
        m_nextShowRow = -1;
        prepareNextShowDeck();
    }
    if (m_showNextDeck->hasTrack()) {
        // The fade falls back to a cut by itself when the current deck is silent, as it is after a
        // track's end.
        if (m_crossfadeMode == ShowOnly || m_crossfadeMode == ShowAndManual)
            startShowCrossfade();
        else
            cutToNextShowDeck();
        return;
    }
    // The next deck is empty, so look for an entry now: the list or the end action may have
    // changed since it was last prepared.
    QSet<int> failed;
    for (;;) {
        const int row = nextPlayableShowRowSkipping(failed);
        if (row < 0) {
            // Nothing loads: the current track plays to its end, then the end action applies.
            if (!failed.isEmpty() && m_showCurrentDeck->isPlaying())
                return;
            endShowAtLastTrack();
            return;
        }
        const int uid = m_showList->showEntryUid(row);
        const int lib = m_hooks.indexOfLibraryUid(uid);
        if (lib < 0) {
            stopShowPlayback();
            return;
        }
        m_hooks.loadLibraryRowOntoDeck(m_showNextDeck, lib);
        if (m_hooks.loadedUidOf(m_showNextDeck) != uid || !m_showNextDeck->hasTrack()) {
            failed.insert(m_showList->showEntryId(row));
            continue;
        }
        // Row and history are set here and the planned row cleared, so that moveShowOn, called by
        // the cut, does not record a second entry.
        m_currentShowRow = row;
        m_showResumeRow = -1;
        recordPlayedRow(row);
        m_nextShowRow = -1;
        cutToNextShowDeck();
        return;
    }
}

void ShowPlayback::deckTrackFinished(DeckWidget *deck)
{
    // The end of a track on the next deck, or without a show, moves nothing.
    if (!m_showRunning || deck != m_showCurrentDeck)
        return;
    // The outgoing track ended before the fade did, so the fade is completed at once.
    if (m_crossfade->isCrossfading()) {
        finishShowCrossfade();
        return;
    }
    // The armed pause takes effect here: the show stays running, but nothing moves it on until it
    // is resumed or Next is used.
    if (m_pauseAfterTrackArmed) {
        m_pauseAfterTrackArmed = false;
        m_showPaused = true;
        refreshShowControls(false);
        updateCrossfadeHints();
        m_hooks.showStatusMessage(
            tr("Show paused after track. Click \"Continue show playback\" to resume."), 0, QColor(),
            true);
        return;
    }
    advanceShow();
}

// One button with three meanings: it resumes a paused show, cancels an armed pause, or arms one.
// False means no show is running, and the caller tells the user.
bool ShowPlayback::togglePauseAfterTrack()
{
    if (!m_showRunning)
        return false;
    if (m_showPaused) {
        m_pauseAfterTrackArmed = false;
        m_showPaused = false;
        refreshShowControls(m_showCurrentDeck->isPlaying());
        updateCrossfadeHints();
        advanceShow();
        // advanceShow may have ended the show; "resumed" would then hide the message that it
        // stopped.
        if (m_showRunning)
            m_hooks.showStatusMessage(tr("Show playback resumed."), 4000, QColor(), true);
    } else if (m_pauseAfterTrackArmed) {
        m_pauseAfterTrackArmed = false;
        refreshShowControls(m_showCurrentDeck->isPlaying());
        updateCrossfadeHints();
        m_hooks.showStatusMessage(tr("Pause after current track cancelled."), 4000, QColor(), true);
    } else {
        m_pauseAfterTrackArmed = true;
        refreshShowControls(m_showCurrentDeck->isPlaying());
        updateCrossfadeHints();
        m_hooks.showStatusMessage(
            tr("Show will pause after the current track."), 4000, QColor(), true);
    }
    return true;
}

bool ShowPlayback::nextShowTrack()
{
    if (!m_showRunning)
        return false;
    // Next ends a pause: left set, the next pause toggle would cut the track it started.
    if (m_showPaused) {
        m_showPaused = false;
        m_pauseAfterTrackArmed = false;
        refreshShowControls(m_showCurrentDeck->isPlaying());
        updateCrossfadeHints();
    }
    // During a fade the next track is already coming in, so Next completes the fade and does not
    // skip a further one.
    if (m_crossfade->isCrossfading())
        finishShowCrossfade();
    else
        advanceShow();
    return true;
}

void ShowPlayback::stopShowPlayback()
{
    if (!m_showRunning)
        return;
    // The fade is ended first, so that it does not go on moving the slider of a stopped show.
    if (m_crossfade->isCrossfading())
        m_crossfade->cancel();
    // Cleared first: a deck's stop must not find a show to stop again.
    m_showRunning = false;
    m_showCurrentDeck->stop();
    m_showNextDeck->stop();
    m_manualNextOverride = false;
    m_pauseAfterTrackArmed = false;
    m_showPaused = false;
    // Roles and slider go back to their starting state. The row numbers are not cleared here;
    // without a running show the markers go by the loaded tracks instead.
    m_showCurrentDeck = m_deckA;
    m_showNextDeck = m_deckB;
    m_crossfader->crossfaderSlider()->setValue(0);
    m_deckA->setDropEnabled(true);
    m_deckB->setDropEnabled(true);
    refreshShowControls(false);
    updateCrossfadeHints();
    m_hooks.showStatusMessage(tr("Show stopped."), 4000, QColor(), true);
}

void ShowPlayback::showPlayStopClicked()
{
    if (m_showRunning) {
        stopShowPlayback();
    } else if (entries().isEmpty()) {
        QMessageBox::information(m_dialogParent, tr("Play Show"),
            tr("The Show List is empty. Add tracks from the library to the Show List first."));
    } else {
        // An empty path plays the present list from the selected row.
        startShowPlayback(QString());
    }
}

void ShowPlayback::showNextClicked()
{
    if (!nextShowTrack())
        QMessageBox::information(m_dialogParent, tr("Next Track"),
            tr("This feature only works while a show is playing."));
}

void ShowPlayback::showPauseClicked()
{
    if (!togglePauseAfterTrack())
        QMessageBox::information(m_dialogParent, tr("Pause After Track"),
            tr("This feature only works while a show is playing."));
}

// Fits the prepared deck to a changed end action. On the last entry with repeat, the next deck
// already holds the first one; after a change to stopping it must be unloaded, or the show would
// go round once more. A change to repeat fills an empty deck. A fade or a track chosen by hand is
// left alone.
void ShowPlayback::applyShowEndActionToDecks()
{
    if (!m_showRunning || m_crossfade->isCrossfading() || m_manualNextOverride)
        return;
    if (m_showEndAction == StopShow || m_showEndAction == StopAndDisconnect) {
        if (nextPlayableShowRow() < 0 && m_showNextDeck->hasTrack()
            && !m_showNextDeck->isPlaying()) {
            m_showNextDeck->unload();
            m_hooks.clearDeckTrackInfo(m_showNextDeck);
            m_nextShowRow = -1;
        }
    } else if (!m_showNextDeck->hasTrack()) {
        prepareNextShowDeck();
    }
    updateDeckRowMarkers();
}

void ShowPlayback::updateDeckDropAcceptance()
{
    if (m_showRunning) {
        // During a show a track cannot be dropped over the one on the current deck; the next deck
        // takes drops as the way to choose what follows.
        m_showCurrentDeck->setDropEnabled(!m_showCurrentDeck->hasTrack());
        m_showNextDeck->setDropEnabled(true);
    } else {
        m_deckA->setDropEnabled(true);
        m_deckB->setDropEnabled(true);
    }
}

void ShowPlayback::updateDeckRowMarkers()
{
    int rowA = -1;
    int rowB = -1;
    if (m_showRunning) {
        // Prefers the row the show has in mind, provided the deck holds its track. With one track
        // in rows 0 and 3 and row 3 planned, row 3 is marked, not the first copy. If the deck
        // holds something else, the first copy is marked, or none.
        const auto rowFor = [this](DeckWidget *deck, int planned) {
            const int uid = m_hooks.loadedUidOf(deck);
            if (planned >= 0 && uid != 0 && m_showList->showEntryUid(planned) == uid)
                return planned;
            return m_showList->firstShowRowOfUid(uid);
        };
        const int current = rowFor(m_showCurrentDeck, m_currentShowRow);
        const int next = rowFor(m_showNextDeck, m_nextShowRow);
        // The show thinks in current and next, the widgets in A and B.
        rowA = m_showCurrentDeck == m_deckA ? current : next;
        rowB = m_showCurrentDeck == m_deckA ? next : current;
    } else {
        rowA = m_showList->firstShowRowOfUid(m_hooks.loadedUidOf(m_deckA));
        rowB = m_showList->firstShowRowOfUid(m_hooks.loadedUidOf(m_deckB));
    }
    m_showList->setDeckShowRows(rowA, rowB);
    m_showListWidget->setDeckRows(rowA, rowB);
    const auto lastLibraryRow = [this](int uid) {
        if (uid <= 0)
            return -1;
        // Searched from the end, so the last library row with this uid is the one marked.
        for (int i = int(m_hooks.libraryRows().size()) - 1; i >= 0; --i)
            if (m_hooks.libraryRows().at(i).uid == uid)
                return i;
        return -1;
    };
    m_libraryWidget->setDeckRows(
        lastLibraryRow(m_hooks.loadedUidOf(m_deckA)), lastLibraryRow(m_hooks.loadedUidOf(m_deckB)));
}

void ShowPlayback::adoptManualNextTrack()
{
    // -1 says that no particular entry was picked.
    adoptManualNextTrackAt(-1);
}

// The Show List side of a track the user put on the show's next deck. A row
// given is the entry the user picked; it wins over an earlier copy of the track.
void ShowPlayback::adoptManualNextTrackAt(int preferredRow)
{
    if (!m_showRunning)
        return;
    const int u = m_hooks.loadedUidOf(m_showNextDeck);
    // The track is not in the list: it plays next as an exception without a row, and the order
    // waits behind it.
    if (u == 0 || m_showList->firstShowRowOfUid(u) < 0) {
        m_manualNextOverride = true;
        m_nextShowRow = -1;
        updateDeckRowMarkers();
        return;
    }
    m_manualNextOverride = false;
    // May still be -1 here. Its uid is then 0, which cannot equal u, so the comparisons below
    // simply fail.
    int plannedNext = m_nextShowRow;
    if (plannedNext < 0)
        plannedNext = nextPlayableShowRow();
    const int currentId = m_showList->showEntryId(m_currentShowRow);
    const int nextId = m_showList->showEntryId(plannedNext);
    // The track already playing or already planned: the order stays.
    if (m_showList->showEntryUid(plannedNext) == u
        && (preferredRow < 0 || preferredRow == plannedNext)) {
        m_nextShowRow = plannedNext;
        updateDeckRowMarkers();
        return;
    }
    // The track now playing was loaded again: its entry is planned once more and no entry moves.
    if (m_showList->showEntryUid(m_currentShowRow) == u
        && (preferredRow < 0 || preferredRow == m_currentShowRow)) {
        m_nextShowRow = m_currentShowRow;
        updateDeckRowMarkers();
        return;
    }
    // The picked entry is used if it really has this track. Otherwise the first copy is taken that
    // is neither playing nor planned, as those two keep their places.
    int from = preferredRow >= 0 && m_showList->showEntryUid(preferredRow) == u ? preferredRow : -1;
    for (int row = 0; from < 0 && row < entries().size(); ++row)
        if (entries().at(row).uid == u && row != m_currentShowRow && row != plannedNext)
            from = row;
    if (from < 0) {
        m_nextShowRow = plannedNext;
        updateDeckRowMarkers();
        return;
    }
    // From here the list is edited. The positions are looked up by id, because taking the entry
    // out shifts the rows behind it.
    const ShowEditMark mark = markShowEdit();
    const ShowEntry moved = entries().takeAt(from);
    // The entry goes in front of the planned one. With A, B, C, D, A playing and B planned,
    // picking D gives A, D, B, C. Without a planned entry it goes behind the current one, or to
    // the end if there is none.
    int at = m_showList->showRowOfId(nextId);
    if (at < 0) {
        const int current = m_showList->showRowOfId(currentId);
        at = current >= 0 ? current + 1 : int(entries().size());
    }
    at = std::clamp(at, 0, int(entries().size()));
    entries().insert(at, moved);
    // The moved entry is the next one; the planned one follows it.
    ShowEditMark adjusted = mark;
    adjusted.nextId = moved.id;
    const bool wasOverride = m_manualNextOverride;
    m_manualNextOverride = true; // the deck already holds it: nothing to prepare
    // This also marks the show unsaved and autosaves it, since the choice changed the order of the
    // list.
    finishShowEdit(adjusted);
    m_manualNextOverride = wasOverride;
    updateDeckRowMarkers();
}

void ShowPlayback::startShowCrossfade()
{
    if (m_crossfade->isCrossfading())
        return;
    if (m_showNextDeck->hasTrack() && !nextDeckHoldsPreparedTrack()
        && !m_showNextDeck->isPlaying()) {
        m_nextShowRow = -1;
        prepareNextShowDeck();
    }
    if (m_showNextDeck->hasTrack()) {
        // Nothing is sounding that could be faded out.
        if (!m_showCurrentDeck->isPlaying()) {
            cutToNextShowDeck();
            return;
        }
        const int target
            = m_showCurrentDeck == m_deckA ? m_crossfader->crossfaderSlider()->maximum() : 0;
        // The incoming deck plays from the start of the fade. No deck to stop is handed over,
        // because finishShowCrossfade stops the outgoing one itself.
        m_showNextDeck->play();
        m_crossfade->begin(target, false, nullptr);
        return;
    }
    // The next deck is still empty. advanceShow searches for a track itself and calls back here
    // only with a loaded deck, so the two do not go round in circles.
    if (nextPlayableShowRow() >= 0 || m_showEndAction == RepeatShow)
        advanceShow();
}

// Brings a show's fade to its end, whether it ran out or is cut short by Next, by the outgoing
// track's end or by a new start.
void ShowPlayback::finishShowCrossfade()
{
    m_crossfade->stopTimer();
    // The slider jumps to its end without its change being handled, so the gains are applied
    // explicitly afterwards.
    Util::setValueQuietly(
        static_cast<QSlider *>(m_crossfader->crossfaderSlider()), m_crossfade->target());
    m_crossfade->applyGainsFromSlider();
    if (!m_showRunning) {
        refreshShowControls(m_showCurrentDeck->isPlaying());
        return;
    }
    DeckWidget *former = m_showCurrentDeck;
    m_showCurrentDeck = m_showNextDeck;
    m_showList->setLastChosenDeck(m_showCurrentDeck);
    m_showNextDeck = former;
    // The outgoing deck must be silent before moveShowOn loads the following track onto it.
    if (former->isPlaying())
        former->stop();
    moveShowOn();
}

void ShowPlayback::finishManualCrossfade()
{
    m_crossfade->stopTimer();
    m_crossfade->clearManual();
    Util::setValueQuietly(
        static_cast<QSlider *>(m_crossfader->crossfaderSlider()), m_crossfade->target());
    m_crossfade->applyGainsFromSlider();
    // The deck is handed out once and may be null; the roles then stay. Otherwise they follow what
    // is heard, also without a show.
    if (DeckWidget *outgoing = m_crossfade->takeDeckToStop()) {
        outgoing->stop();
        m_showCurrentDeck = otherDeck(outgoing);
        m_showList->setLastChosenDeck(m_showCurrentDeck);
        m_showNextDeck = outgoing;
    }
    updateDeckDropAcceptance();
    refreshShowControls(m_showCurrentDeck->isPlaying());
}

// The two kinds of fade end differently: a manual one swaps roles at most, while a show's also
// moves the rows on.
void ShowPlayback::finishCrossfadeNow()
{
    if (!m_crossfade->isCrossfading())
        return;
    if (m_crossfade->isManual())
        finishManualCrossfade();
    else
        finishShowCrossfade();
}

// deck is the one just started. A fade needs the other deck sounding and both on air. Without a
// show it is a manual fade; during one, starting the next deck moves the show on, and starting the
// current deck does nothing here.
void ShowPlayback::maybeAutoCrossfadeOnPlay(DeckWidget *deck)
{
    if (!deck || (m_crossfadeMode != ManualOnly && m_crossfadeMode != ShowAndManual))
        return;
    if (m_crossfade->isCrossfading() || !deck->hasTrack())
        return;
    DeckWidget *other = otherDeck(deck);
    if (!other->isPlaying() || !deck->isOnAir() || !other->isOnAir())
        return;
    if (!m_showRunning)
        startManualCrossfade(other, deck);
    else if (deck == m_showNextDeck)
        startShowCrossfade();
}

void ShowPlayback::startManualCrossfade(DeckWidget *outgoing, DeckWidget *incoming)
{
    QSlider *slider = m_crossfader->crossfaderSlider();
    const int target = incoming == m_deckA ? 0 : slider->maximum();
    // The slider is already on the incoming side, so there is no way to fade and the outgoing deck
    // is just stopped.
    if (slider->value() == target) {
        outgoing->stop();
        return;
    }
    m_crossfade->begin(target, true, outgoing);
    m_hooks.showStatusMessage(tr("Crossfading %1 to %2 (%3 s) ...")
                                  .arg(outgoing == m_deckA ? tr("Deck A") : tr("Deck B"),
                                      incoming == m_deckA ? tr("Deck A") : tr("Deck B"),
                                      QString::number(m_crossfade->duration(), 'f', 1)),
        4000, QColor(), true);
}

void ShowPlayback::remotePlayDeck(DeckWidget *deck)
{
    if (!deck)
        return;
    if (!deck->isPlaying())
        deck->play();
    // Asked also when the deck was already playing, so a remote play can still start the fade to
    // it.
    maybeAutoCrossfadeOnPlay(deck);
}

// A removed track leaves its deck empty without an end of track: a running
// show would stay silent. It moves on by its rules instead, or stops.
QString ShowPlayback::continueShowAfterRemoval()
{
    // An empty text means there is nothing to tell the user. A paused show is silent on purpose
    // and moves on when resumed.
    if (!m_showRunning || m_showPaused)
        return {};
    if (m_crossfade->isCrossfading() && !m_crossfade->isManual()) {
        if (m_showNextDeck->hasTrack()) {
            // If the outgoing track is the one removed, the fade is completed at once; with both
            // tracks still there it simply goes on.
            if (!m_showCurrentDeck->hasTrack())
                finishShowCrossfade();
            return {};
        }
        // The incoming track went: the current one keeps the air and fades to another.
        m_crossfade->stopTimer();
        QSlider *slider = m_crossfader->crossfaderSlider();
        // Back to the current deck's side, undoing what the fade had already moved.
        slider->setValue(m_showCurrentDeck == m_deckA ? 0 : slider->maximum());
        m_crossfade->applyGainsFromSlider();
    }
    if (m_showCurrentDeck->hasTrack()) {
        // The removed track was the one waiting, so another is prepared. An exception chosen by
        // hand is not replaced.
        if (!m_showNextDeck->hasTrack() && !m_manualNextOverride) {
            m_nextShowRow = -1;
            prepareNextShowDeck();
            updateCrossfadeHints();
        }
        // Past its fade point the current track fades at its next position report.
        return {};
    }
    qWarning().noquote() << "The show's current track was removed from the library; the show "
                            "moves on.";
    advanceShow();
    // advanceShow stops the show when no entry is left to play, so the flag decides which message
    // is true.
    if (!m_showRunning)
        return tr("The show stopped: it has no other track to play.");
    return tr("The show moved on to the next track.");
}
