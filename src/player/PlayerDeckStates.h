#pragma once

#include "player/DeckWidget.h"

// What the player's decks held before the audio chain was rebuilt, handed back
// once the new nodes are attached. Plain value made and used on the GUI thread
// for the length of one rebuild; the audio chain builder holds it.
struct PlayerDeckStates
{
    DeckPlaybackSnapshot deckA;
    DeckPlaybackSnapshot deckB;
    int lastLoadedLibraryRow = -1;
};
