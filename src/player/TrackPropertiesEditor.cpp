/*
 * Copies a library row and its stored track into a plain data struct, runs a modal dialog on it
 * and, on acceptance, writes tags, comment and cue points back to the library. What the library
 * took is then mirrored into m_libraryRows and the decks, while refusals are collected into one
 * message. Rows are looked up by uid after the dialog, because an index taken before it can be
 * stale. Re-measured loudness and deleted tags arrive through callbacks and change the rows
 * whether or not the dialog is accepted.
 */
#include "TrackPropertiesEditor.h"

#include "library/CuePoint.h"
#include "library/LibraryManager.h"
#include "settings/SettingsManager.h"
#include "player/DeckWidget.h"
#include "widgets/TrackPropertiesDialog.h"

#include <QDebug>

TrackPropertiesEditor::TrackPropertiesEditor(const PlayerLibraryContext &context)
    : PlayerLibraryPart(context)
{ }

TrackPropertiesDialog *TrackPropertiesEditor::trackPropertiesDialog() const
{
    // The dialog lives on the stack of openTrackProperties, so callers must not keep this pointer
    // beyond the dialog's run or delete it.
    return m_trackPropertiesDialog.data();
}

void TrackPropertiesEditor::openTrackProperties(int libIdx)
{
    // exec() below spins a nested event loop, so this method can be entered again while a dialog
    // is open; the last condition turns that second call away.
    if (libIdx < 0 || libIdx >= m_libraryRows.size() || m_trackPropertiesDialog)
        return;
    LibraryManager *lib = LibraryManager::instance();
    // Taken by value: the list may change during the dialog, and the title is still needed for the
    // failure message at the end.
    const LibraryRow row = m_libraryRows.at(libIdx);
    const int uid = row.uid;
    // Without a positive uid the library is not asked, and codec, sample rate and the other track
    // fields keep their defaults.
    const LibraryTrack track = uid > 0 ? lib->track(uid) : LibraryTrack();

    TrackPropertiesData data;
    data.uid = uid;
    data.title = row.title;
    data.artist = row.artist;
    data.album = row.album;
    data.duration = row.duration;
    data.codec = track.codec;
    data.sampleRate = track.sampleRate;
    data.channels = track.channels;
    data.bitDepth = track.bitDepth;
    data.fileSize = track.fileSize;
    data.dateAdded = track.dateAdded;
    data.filePath = row.audioPath();
    data.comment = row.comment;
    data.tags = row.tags;
    data.cuePoints = row.cuePoints;
    data.lufsIntegrated = row.lufsIntegrated;
    data.truePeakDbtp = row.truePeakDbtp;
    data.hasLoudness = row.hasLoudness;
    data.isUrl = row.isUrl();
    data.isReferenced = row.isReferenced;

    TrackPropertiesDialog dialog(data, m_window);
    m_trackPropertiesDialog = &dialog;
    dialog.setPreviewSource(m_ctx.previewSource());
    connect(&dialog, &TrackPropertiesDialog::previewCueActiveChanged, this,
        [this](bool on) { m_ctx.setPreviewCueActive(on); });
    connect(
        &dialog, &TrackPropertiesDialog::silenceAnalysisStarted, this, [this](const QString &name) {
            showStatusMessage(tr("Analyzing Track \"%1\" ...").arg(name), 4000, QColor(), false);
        });
    connect(&dialog, &TrackPropertiesDialog::silenceAnalysisFinished, this,
        [this](const QString &name) {
            showStatusMessage(
                tr("Analyzing Track \"%1\" ... completed.").arg(name), 4000, QColor(), false);
        });
    // The signal carries only times and the threshold, so the uid is captured by value to tell the
    // receiver which track they belong to.
    connect(&dialog, &TrackPropertiesDialog::silenceCuesDetected, this,
        [this, uid](double startEnd, double endStart, double thresholdDb) {
            m_ctx.onStartEndCuesDetected(uid, startEnd, endStart, thresholdDb);
        });
    connect(&dialog, &TrackPropertiesDialog::tagsDeletedFromLibrary, this,
        &TrackPropertiesEditor::onTagsDeletedFromLibrary);
    // The window, not the dialog, takes a finished re-measurement: it is
    // never lost when the dialog is cancelled or closed first.
    dialog.setLoudnessResultHandler(this, [this](int measuredUid, double lufs, double peak) {
        onTrackLoudnessRemeasured(measuredUid, lufs, peak);
    });

    const int result = dialog.exec();
    // Cleared right after exec(), so the next open is possible again. The dialog object itself
    // lives until the method returns, which is why its values can still be read below.
    m_trackPropertiesDialog = nullptr;
    if (result != QDialog::Accepted)
        return;

    // What the library refuses is reported and not shown as stored.
    QStringList failed;
    // Tags and comment are stored independently: a refusal of one does not stop the other, and
    // each is copied to the row only if its own write succeeded. The library takes tag uids, the
    // row takes tag names.
    const bool tagsStored = lib->setTrackTags(uid, dialog.trackTagUids());
    if (!tagsStored)
        failed << tr("tags");
    const bool commentStored = lib->updateTrackComment(uid, dialog.comment());
    if (!commentStored)
        failed << tr("comment");
    // The list may have changed while the dialog ran: the row is found again.
    int index = indexOfLibraryUid(uid);
    // A negative index means the row has left the list; the library has been written all the same
    // and only the copy in memory is skipped.
    if (index >= 0) {
        if (tagsStored)
            m_libraryRows[index].tags = dialog.trackTagNames();
        if (commentStored)
            m_libraryRows[index].comment = dialog.comment();
    }
    if (!data.isUrl) {
        const QList<CuePoint> cues = dialog.cuePoints();
        // Cues that could not be read are not replaced by the few the dialog saw.
        const bool stored = !track.cuePointsUnreadable && lib->setCuePoints(uid, cues);
        if (!stored)
            failed << tr("cue points");
        // Loudness is read back from the library, not from the dialog. The row's values are
        // replaced only if the library has a measurement, so a missing one does not wipe what the
        // row shows.
        const LibraryTrack after = lib->track(uid);
        index = indexOfLibraryUid(uid);
        if (index >= 0) {
            LibraryRow &entry = m_libraryRows[index];
            if (stored)
                entry.cuePoints = cues;
            if (after.uid > 0 && after.hasLoudness) {
                entry.lufsIntegrated = after.lufsIntegrated;
                entry.truePeakDbtp = after.truePeakDbtp;
                entry.hasLoudness = true;
                m_ctx.applyDeckNormalization();
            }
            if (stored) {
                const auto &p = m_settings->playerSettings;
                // Both decks are checked, since the same track can be loaded on each. They get the
                // new cues only after the library stored them, so deck and library agree.
                for (DeckWidget *deck : { m_deckA, m_deckB }) {
                    if (deckLoadedUid(deck) == uid)
                        deck->setCuePoints(cues, p.skipLeadingSilence, p.skipTrailingSilence);
                }
            }
        }
        m_ctx.updateLoadedTracksCueState();
    }
    rebuildShowTable();
    refreshLibraryTable();
    if (!failed.isEmpty()) {
        // Uses the latest lookup; if the row is gone, the title copied before the dialog stands
        // in. With tags and cue points refused, the message reads: Could not store the tags, cue
        // points of "Title" in the library.
        const QString name = index >= 0 ? libraryRowDisplayName(index) : row.title;
        qWarning().noquote() << "Track properties not stored for uid" << uid << ":"
                             << failed.join(QStringLiteral(", ")) << lib->getLastErrorMessage();
        showStatusMessage(tr("Could not store the %1 of \"%2\" in the library.")
                              .arg(failed.join(QStringLiteral(", ")), name),
            6000, QColor(Qt::red), true);
    }
}

void TrackPropertiesEditor::onTrackLoudnessRemeasured(
    int uid, double lufsIntegrated, double truePeakDbtp)
{
    // The measurement can finish long after the dialog closed, so the row is searched by uid and a
    // result for a removed row is dropped.
    const int index = indexOfLibraryUid(uid);
    if (index < 0)
        return;
    LibraryRow &row = m_libraryRows[index];
    row.lufsIntegrated = lufsIntegrated;
    row.truePeakDbtp = truePeakDbtp;
    row.hasLoudness = true;
    refreshLibraryTableCell(index, 9);
    rebuildShowTable();
    if (deckLoadedUid(m_deckA) == uid || deckLoadedUid(m_deckB) == uid)
        m_ctx.applyDeckNormalization();
}

void TrackPropertiesEditor::onTagsDeletedFromLibrary(
    const QList<int> &tagUids, const QStringList &names)
{
    Q_UNUSED(tagUids)
    bool changed = false;
    for (LibraryRow &row : m_libraryRows) {
        // removeAll stands on the left of the || so that it runs for each name. With the operands
        // swapped, the first hit would set changed and short-circuit the remaining removals.
        for (const QString &name : names)
            changed = row.tags.removeAll(name) > 0 || changed;
    }
    // The tables are rebuilt once after the loops, and not at all if no row carried a deleted
    // name.
    if (!changed)
        return;
    refreshLibraryTable();
    rebuildShowTable();
}
