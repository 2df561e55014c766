#pragma once

#include "player/PlayerLibraryPart.h"

// Start and End cue detection in the player: scans of the loaded tracks and
// pads through the window's cue scan queue, their results in the library and
// on the decks, and whether a loaded track still waits for one. GUI thread;
// owned by the player window, which passes loadedTracksCueStateChanged on.
class CueDetectionRun : public PlayerLibraryPart
{
    Q_OBJECT

public:
    explicit CueDetectionRun(const PlayerLibraryContext &context);

    void connectCueDetection();
    bool loadedTracksNeedCueUpdate() const;
    void updateLoadedTracksCueState();
    bool queueCueScan(int uid, bool showPadProgress);
    void onStartEndCuesDetected(int uid, double startEnd, double endStart, double thresholdDb);
    void updateLoadedTracksCues();
    void resetAllStartEndCuesToAutomatic();
    void onSilenceSkipSettingsChanged();

signals:
    void loadedTracksCueStateChanged(bool needed);

private:
    void onCueScanFinished(int uid, bool ok, double startEnd, double endStart, double thresholdDb);
    void onProvisionalStartCue(DeckWidget *deck, double startEnd);
    bool uidNeedsCueDetection(int uid, double thresholdDb) const;

    bool m_loadedTracksCueUpdateNeeded = false;
};
