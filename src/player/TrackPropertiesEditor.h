#pragma once

#include "player/PlayerLibraryPart.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class TrackPropertiesDialog;

// The track properties dialog of a library row: it runs the dialog, stores
// what it edited (tags, comment, cue points) and takes a re-measured
// loudness even after the dialog has gone. GUI thread; owned by the player
// window.
class TrackPropertiesEditor : public PlayerLibraryPart
{
    Q_OBJECT

public:
    explicit TrackPropertiesEditor(const PlayerLibraryContext &context);

    // Shows the track properties dialog of a library row and stores what it edited.
    void openTrackProperties(int libIdx);
    // The dialog while it runs, for tests; null otherwise.
    TrackPropertiesDialog *trackPropertiesDialog() const;

private:
    void onTrackLoudnessRemeasured(int uid, double lufsIntegrated, double truePeakDbtp);
    void onTagsDeletedFromLibrary(const QList<int> &tagUids, const QStringList &names);

    QPointer<TrackPropertiesDialog> m_trackPropertiesDialog;
};
