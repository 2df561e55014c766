/*
 * Finds the Start and End cue points of tracks on the decks and pads and keeps library, decks and
 * the update state in step. Results come from two sources, a deck's own silence detection and the
 * scan queue, and both end in onStartEndCuesDetected, which stores them, updates the row and
 * passes them to the decks holding the track. Tracks are followed by library uid, and rows are
 * looked up again when a result arrives. Changes that can alter whether a loaded track lacks cues
 * are followed by updateLoadedTracksCueState, which signals when the answer flips.
 */
#include "CueDetectionRun.h"

#include "library/CuePoint.h"
#include "library/CueScanQueue.h"
#include "library/LibraryManager.h"
#include "settings/SettingsManager.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"

#include <algorithm>

CueDetectionRun::CueDetectionRun(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

void CueDetectionRun::connectCueDetection()
{
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        connect(deck, &DeckWidget::startCueDetected, this,
            [this, deck](double startEnd) { onProvisionalStartCue(deck, startEnd); });
        connect(deck, &DeckWidget::silenceCuesDetected, this,
            [this, deck](double startEnd, double endStart, double thresholdDb) {
                // The uid is read when the signal arrives, not when it is connected, so it belongs
                // to the track the deck holds by then. A deck without a library track has none
                // above zero and its result is dropped.
                const int uid = deckLoadedUid(deck);
                if (uid > 0)
                    onStartEndCuesDetected(uid, startEnd, endStart, thresholdDb);
            });
        // The deck forgot its track (the frame's handler cleared the uid before this).
        connect(
            deck, &DeckWidget::ejectRequested, this, &CueDetectionRun::updateLoadedTracksCueState);
    }
    connect(m_cueScanner, &CueScanQueue::finished, this, &CueDetectionRun::onCueScanFinished);
}

// A scan already queued with this same threshold counts as taken care of; one queued with a
// different threshold does not, as its result would not fit the setting. m_cueScanner has to be
// set, which loadedTracksNeedCueUpdate checks first.
bool CueDetectionRun::uidNeedsCueDetection(int uid, double thresholdDb) const
{
    if (uid <= 0 || m_cueScanner->isQueuedWithThreshold(uid, thresholdDb))
        return false;
    const int row = indexOfLibraryUid(uid);
    if (row < 0)
        return false;
    const LibraryRow &entry = m_libraryRows.at(row);
    return !entry.isUrl() && startEndCuesNeedDetection(entry.cuePoints, thresholdDb);
}

bool CueDetectionRun::loadedTracksNeedCueUpdate() const
{
    if (!m_cueScanner)
        return false;
    const double threshold = m_settings->playerSettings.silenceThresholdDb;
    if (uidNeedsCueDetection(m_deckALoadedUid, threshold)
        || uidNeedsCueDetection(m_deckBLoadedUid, threshold))
        return true;
    // Pads matter only while silence skipping is on for them; the decks above count either way.
    if (!padSilenceSkipEnabled())
        return false;
    const QList<int> pads = m_soundboard->assignedUids();
    return std::any_of(pads.begin(), pads.end(),
        [this, threshold](int uid) { return uidNeedsCueDetection(uid, threshold); });
}

void CueDetectionRun::updateLoadedTracksCueState()
{
    const bool needed = loadedTracksNeedCueUpdate();
    // Lets callers run this after any change: the signal goes out when the answer flips, not on
    // repeated calls.
    if (needed == m_loadedTracksCueUpdateNeeded)
        return;
    m_loadedTracksCueUpdateNeeded = needed;
    emit loadedTracksCueStateChanged(needed);
}

// True means a scan was queued. False covers an unknown uid, no scanner, a URL entry, cues that
// already fit the threshold and a row that cannot be played.
bool CueDetectionRun::queueCueScan(int uid, bool showPadProgress)
{
    const int row = indexOfLibraryUid(uid);
    if (row < 0 || !m_cueScanner)
        return false;
    const double threshold = m_settings->playerSettings.silenceThresholdDb;
    const LibraryRow &entry = m_libraryRows.at(row);
    if (entry.isUrl() || !startEndCuesNeedDetection(entry.cuePoints, threshold)
        || !isLibraryRowPlayable(row))
        return false;
    // isLibraryRowPlayable may only have marked the row; the list itself stays.
    const LibraryRow &current = m_libraryRows.at(row);
    // The threshold travels with the job and comes back with the result, so a setting changed
    // meanwhile does not relabel cues found under the old one.
    m_cueScanner->enqueue(uid, current.audioPath(), current.duration, threshold);
    if (showPadProgress)
        m_soundboard->setAnalysisProgress(uid, 0.0);
    return true;
}

void CueDetectionRun::onCueScanFinished(
    int uid, bool ok, double startEnd, double endStart, double thresholdDb)
{
    // Goes first because the pad's progress has to end on success and failure alike.
    m_soundboard->clearAnalysisProgress(uid);
    if (ok) {
        onStartEndCuesDetected(uid, startEnd, endStart, thresholdDb);
        return;
    }
    // The track may have left the library during the scan; then there is no name to show and no
    // message.
    const int row = indexOfLibraryUid(uid);
    if (row >= 0)
        showStatusMessage(tr("Could not detect the Start and End cue points of \"%1\".")
                              .arg(libraryRowDisplayName(row)),
            6000, QColor(Qt::red), true);
    updateLoadedTracksCueState();
}

void CueDetectionRun::onStartEndCuesDetected(
    int uid, double startEnd, double endStart, double thresholdDb)
{
    const int row = indexOfLibraryUid(uid);
    if (row < 0)
        return;
    LibraryManager *library = LibraryManager::instance();
    QList<CuePoint> &cues = m_libraryRows[row].cuePoints;
    // With an open library the database goes first and the row takes what was stored. Without one,
    // the result is applied to the list alone.
    if (library->isOpen()) {
        const QList<CuePoint> stored
            = library->storeDetectedStartEndCues(uid, startEnd, endStart, thresholdDb);
        // Not in this database (or it failed): nothing of it is shown either.
        if (stored.isEmpty())
            return;
        takeStartEndCuePoints(cues, stored);
    } else {
        applyDetectedStartEndCues(cues, startEnd, endStart, thresholdDb);
    }
    const auto &p = m_settings->playerSettings;
    // No early exit: the same track can be on both decks.
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        if (deckLoadedUid(deck) == uid)
            deck->applyDetectedCuePoints(
                m_libraryRows.at(row).cuePoints, p.skipLeadingSilence, p.skipTrailingSilence);
    }
    updateLoadedTracksCueState();
}

// Shows an early Start position while detection is still running. A Start cue that is not
// automatic is left alone, so a position set by hand survives.
void CueDetectionRun::onProvisionalStartCue(DeckWidget *deck, double startEnd)
{
    const int row = indexOfLibraryUid(deckLoadedUid(deck));
    if (row < 0)
        return;
    QList<CuePoint> &cues = m_libraryRows[row].cuePoints;
    // Only the list; the database and the threshold follow with the final result.
    if (isCuePointAutomatic(cues, CueRole::Start))
        setCuePointPosition(cues, CueRole::Start, startEnd);
}

void CueDetectionRun::updateLoadedTracksCues()
{
    int requested = 0;
    for (const int uid : { m_deckALoadedUid, m_deckBLoadedUid }) {
        if (uid > 0)
            requested += queueCueScan(uid, false) ? 1 : 0;
    }
    if (padSilenceSkipEnabled()) {
        for (const int uid : m_soundboard->assignedUids())
            requested += queueCueScan(uid, true) ? 1 : 0;
    }
    // Runs after the scans are queued, since a queued uid no longer counts as needing one.
    updateLoadedTracksCueState();
    if (requested > 0)
        showStatusMessage(tr("Detecting the Start and End cue points of %n loaded track(s) ...",
                              nullptr, requested),
            4000, QColor(), true);
}

void CueDetectionRun::resetAllStartEndCuesToAutomatic()
{
    LibraryManager *library = LibraryManager::instance();
    // The database is reset first; if it is closed or the reset fails, the rows in memory stay
    // untouched and the two do not drift apart.
    if (!library->isOpen() || !library->resetAllStartEndCuesToAutomatic()) {
        showStatusMessage(
            tr("Could not reset the Start and End cue points."), 6000, QColor(Qt::red), true);
        return;
    }
    for (LibraryRow &row : m_libraryRows)
        resetStartEndCuesToAutomatic(row.cuePoints);
    updateLoadedTracksCueState();
    showStatusMessage(tr("The Start and End cue points of every track are detected again the "
                         "next time the track is loaded."),
        6000, QColor(), true);
}

void CueDetectionRun::onSilenceSkipSettingsChanged()
{
    const auto &p = m_settings->playerSettings;
    // The decks get their cues again because the skip flags go along with them, even where the cue
    // positions are unchanged.
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        const int uid = deckLoadedUid(deck);
        const int row = uid > 0 ? indexOfLibraryUid(uid) : -1;
        if (row >= 0)
            deck->setCuePoints(
                m_libraryRows.at(row).cuePoints, p.skipLeadingSilence, p.skipTrailingSilence);
    }
    const bool wanted = padSilenceSkipEnabled();
    // m_soundboardCueScanning remembers the last state, so pad scans are queued on the change from
    // off to on and not on each settings change.
    if (wanted && !m_soundboardCueScanning) {
        m_soundboardCueScanning = true;
        for (const int uid : m_soundboard->assignedUids())
            queueCueScan(uid, true);
    } else if (!wanted && m_soundboardCueScanning) {
        // Switching off takes the progress display from the pads; scans already queued are not
        // cancelled here, and their results still arrive in onCueScanFinished.
        m_soundboardCueScanning = false;
        m_soundboard->clearAllAnalysisProgress();
    }
    updateLoadedTracksCueState();
}
