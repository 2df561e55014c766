#pragma once

#include "player/PlayerLibraryPart.h"

#include <QString>

// Library rows onto the decks and the sound board's pads: the load itself,
// the deck's track information, and what a pad needs when it is assigned or
// triggered (cue scan, loudness, playback range, gain). GUI thread; owned by
// the player window, which passes trackLoaded on as its trackChanged.
class LibraryTrackLoader : public PlayerLibraryPart
{
    Q_OBJECT

public:
    explicit LibraryTrackLoader(const PlayerLibraryContext &context);

    void loadLibraryRowOntoDeck(DeckWidget *deck, int row);
    void loadLibraryRowToPad(int bank, int pad, int row);
    void onPadFileAssigned(int uid, const QString &filePath, double durationSeconds);
    void onPadTriggered(int uid);
    void clearDeckTrackInfo(DeckWidget *deck);
    int deckLoadedUid(const DeckWidget *deck) const;
    QString deckDisplayName(const DeckWidget *deck) const;
    // The decks and pads that hold the row's track take its new tags, cover and cues.
    void refreshLoadedTrack(const LibraryRow &row);

signals:
    void trackLoaded(const QString &title, const QString &artist);
};
