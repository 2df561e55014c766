/*
 * Takes a library row by its index, checks that it exists and can be played, and hands its path,
 * tags and cues to a deck or a sound board pad. A loaded deck is remembered by the track's uid,
 * with 0 for an empty one, so that later events can find the track again wherever its row stands.
 * Pad assignments and triggers also come in by uid and ask for scans or set gain and range, while
 * a rescan pushes new tags into whatever still holds the track.
 */
#include "LibraryTrackLoader.h"

#include "effects/LoudnessMeasurement.h"
#include "foundation/SongTitle.h"
#include "library/CuePoint.h"
#include "library/LibraryManager.h"
#include "settings/SettingsManager.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"

#include <QPixmap>

#include <optional>

LibraryTrackLoader::LibraryTrackLoader(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

QString LibraryTrackLoader::deckDisplayName(const DeckWidget *deck) const
{
    return deck == m_deckA ? tr("Deck A") : tr("Deck B");
}

// Gives 0 for an empty deck and for a pointer that is neither deck, so 0 has to be read as no
// track.
int LibraryTrackLoader::deckLoadedUid(const DeckWidget *deck) const
{
    if (deck == m_deckA)
        return m_deckALoadedUid;
    if (deck == m_deckB)
        return m_deckBLoadedUid;
    return 0;
}

void LibraryTrackLoader::loadLibraryRowOntoDeck(DeckWidget *deck, int row)
{
    if (!deck || row < 0 || row >= m_libraryRows.size())
        return;
    if (!isLibraryRowPlayable(row)) {
        m_ctx.reportMissingFile(row);
        return;
    }
    const QString deckName = deckDisplayName(deck);
    const QString name = libraryRowDisplayName(row);
    showStatusMessage(tr("Loaded \"%1\" into %2.").arg(name, deckName), 4000, QColor(), true);

    // A copy, not a reference: the row in the list may change further down, while these values
    // have to stay those that were loaded.
    const LibraryRow entry = m_libraryRows.at(row);
    const auto &p = m_settings->playerSettings;
    const QPixmap cover
        = entry.hasCover ? LibraryManager::instance()->coverPixmap(entry.uid) : QPixmap();
    std::optional<double> pendingThreshold;
    if (!entry.isUrl() && startEndCuesNeedDetection(entry.cuePoints, p.silenceThresholdDb))
        pendingThreshold = p.silenceThresholdDb;
    const bool loaded = deck->loadTrack(entry.audioPath(), entry.title, entry.artist, cover,
        entry.cuePoints, p.skipLeadingSilence, p.skipTrailingSilence, pendingThreshold);
    if (!loaded) {
        showStatusMessage(
            tr("Could not load \"%1\" into %2.").arg(name, deckName), 6000, QColor(Qt::red), true);
        // The previous uid goes as well, or later refreshes by uid would still treat the deck as
        // holding that track.
        clearDeckTrackInfo(deck);
        updateLibraryDeckMarkers();
        return;
    }

    m_lastLoadedLibraryRow = row;
    (deck == m_deckA ? m_deckALoadedUid : m_deckBLoadedUid) = entry.uid;
    deckTitle(deck) = entry.title;
    deckArtist(deck) = entry.artist;
    // Fills in a length only where the row has none: a stored 0.0 with a deck length of 215.0
    // becomes 215.0, while a stored 180.0 is kept even if the deck differs.
    if (entry.duration <= 0.0 && deck->durationSeconds() > 0.0) {
        // Shown at once; the library learns it from the metadata scan.
        m_libraryRows[row].duration = deck->durationSeconds();
        ++m_libraryRevision;
        refreshLibraryTableCell(row, 6);
        updateLibraryStats();
    }
    // Needs the uid stored above: a loudness result that arrives late is applied only if the deck
    // still holds the same uid.
    m_ctx.ensureDeckLoudness(deck, entry.uid);
    updateLibraryDeckMarkers();
    updateCrossfadeHints();
    m_ctx.updateLoadedTracksCueState();
    emit trackLoaded(entry.titleFromFileName ? QString() : SongTitle::fromOutside(entry.title),
        SongTitle::fromOutside(entry.artist));
}

void LibraryTrackLoader::clearDeckTrackInfo(DeckWidget *deck)
{
    if (deck == m_deckA || deck == m_deckB) {
        (deck == m_deckA ? m_deckALoadedUid : m_deckBLoadedUid) = 0;
        deckTitle(deck).clear();
        deckArtist(deck).clear();
    }
    m_ctx.updateLoadedTracksCueState();
}

void LibraryTrackLoader::loadLibraryRowToPad(int bank, int pad, int row)
{
    if (row < 0 || row >= m_libraryRows.size())
        return;
    if (!isLibraryRowPlayable(row)) {
        m_ctx.reportMissingFile(row);
        return;
    }
    // The board ignores a place outside its grid; no message claims otherwise.
    if (bank < 0 || bank >= SoundboardWidget::kBankCount || pad < 0
        || pad >= SoundboardWidget::kPadsPerBank)
        return;
    const LibraryRow entry = m_libraryRows.at(row);
    m_soundboard->assignPad(bank, pad, entry.uid, entry.audioPath(), entry.title, entry.duration);
    showStatusMessage(tr("Loaded \"%1\" into Sound Board (Bank %2, Pad %3).")
                          .arg(libraryRowDisplayName(row))
                          .arg(bank + 1)
                          .arg(pad + 1),
        4000, QColor(), true);
}

void LibraryTrackLoader::onPadFileAssigned(int uid, const QString &filePath, double durationSeconds)
{
    if (filePath.isEmpty())
        return;
    // Stands ahead of the row lookup, so the cue scan is queued even for a uid that has no row.
    if (padSilenceSkipEnabled()) {
        m_ctx.queueCueScan(uid, true);
        m_ctx.updateLoadedTracksCueState();
    }
    const int row = indexOfLibraryUid(uid);
    if (row < 0)
        return;
    const LibraryRow &entry = m_libraryRows.at(row);
    if (!entry.hasLoudness && !entry.isUrl() && durationSeconds > 0.0)
        m_ctx.analyzeLoudnessAsync(uid, filePath, durationSeconds);
}

void LibraryTrackLoader::onPadTriggered(int uid)
{
    const int row = indexOfLibraryUid(uid);
    // Without a row there is no loudness and there are no cues. Neutral values are still set, or
    // those of the pad triggered before would carry over.
    if (row < 0) {
        m_soundboard->setNormalizationGain(1.0);
        m_soundboard->setPlaybackRange(0.0, 0.0);
        return;
    }
    const LibraryRow &entry = m_libraryRows.at(row);
    const auto &p = m_settings->playerSettings;
    m_soundboard->setNormalizationGain(loudnessGainFactor(p.normalizationEnabled,
        p.normalizationTargetLufs, entry.hasLoudness, entry.lufsIntegrated, entry.truePeakDbtp,
        p.normalizationTruePeakCeilingDbtp, p.normalizationMaxBoostDb));
    if (entry.isUrl()) {
        m_soundboard->setPlaybackRange(0.0, 0.0);
        return;
    }
    const double start
        = p.padSkipLeadingSilence ? cuePointPosition(entry.cuePoints, CueRole::Start, 0.0) : 0.0;
    // Stays 0.0 without an End cue or with the trailing skip off, and as a range end 0.0 means the
    // end of the track. Start 12.0 with End 8.0 becomes 12.0 to 0.0; start 1.5 with End 200.0 is
    // passed unchanged.
    const double end
        = p.padSkipTrailingSilence ? cuePointPosition(entry.cuePoints, CueRole::End, 0.0) : 0.0;
    // A Start cue at or after the End cue would leave nothing to play: to the end instead.
    if (p.padSkipTrailingSilence && start >= end)
        m_soundboard->setPlaybackRange(start, 0.0);
    else
        m_soundboard->setPlaybackRange(start, end);
}

void LibraryTrackLoader::refreshLoadedTrack(const LibraryRow &row)
{
    // An empty deck has uid 0 too, so a row with uid 0 would match it and write its tags there.
    if (row.uid <= 0)
        return;
    const auto &p = m_settings->playerSettings;
    for (DeckWidget *deck : { m_deckA, m_deckB }) {
        if (deckLoadedUid(deck) != row.uid)
            continue;
        // Read only for a loaded track: a metadata scan passes every scanned row here.
        const QPixmap cover
            = row.hasCover ? LibraryManager::instance()->coverPixmap(row.uid) : QPixmap();
        deck->updateTrackMetadata(row.title, row.artist, cover, row.cuePoints, p.skipLeadingSilence,
            p.skipTrailingSilence);
        deckTitle(deck) = row.title;
        deckArtist(deck) = row.artist;
    }
    // Takes the assignment path again, so the track's cue scan is queued if pads skip silence, and
    // its loudness is measured if still missing.
    if (m_soundboard->updatePadMetadata(row.uid, row.title, row.duration))
        onPadFileAssigned(row.uid, row.audioPath(), row.duration);
}
