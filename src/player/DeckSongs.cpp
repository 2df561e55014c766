/*
 * Announces a deck's stored title and artist once the deck is both on air and playing, whichever
 * came last, and again when tags arrive while both hold. title() and artist() return references,
 * so text written through them is stored without an announcement.
 */
#include "DeckSongs.h"

#include "foundation/SongTitle.h"
#include "player/DeckWidget.h"

DeckSongs::DeckSongs(DeckWidget *deckA, DeckWidget *deckB, QObject *parent)
    : QObject(parent)
    , m_deckA(deckA)
    , m_deckB(deckB)
{ }

// Every pointer other than deck A's selects deck B's text; artist() does the same.
QString &DeckSongs::title(DeckWidget *deck)
{
    return deck == m_deckA ? m_deckATitle : m_deckBTitle;
}

QString &DeckSongs::artist(DeckWidget *deck)
{
    return deck == m_deckA ? m_deckAArtist : m_deckBArtist;
}

void DeckSongs::takeTags(DeckWidget *deck, const QString &title, const QString &artist)
{
    // Tags come from the file: they become a station's title.
    this->title(deck) = SongTitle::fromOutside(title);
    this->artist(deck) = SongTitle::fromOutside(artist);
    // Both texts are stored by now, so the announcement does not mix old and new.
    announceIfOnAir(deck);
}

void DeckSongs::deckOnAirChanged(DeckWidget *deck, bool on)
{
    if (on && deck->isPlaying())
        emit trackStartedOnAir(title(deck), artist(deck));
}

void DeckSongs::deckPlayStateChanged(DeckWidget *deck, bool playing)
{
    if (playing && deck->isOnAir())
        emit trackStartedOnAir(title(deck), artist(deck));
}

void DeckSongs::announceIfOnAir(DeckWidget *deck)
{
    if (deck->isOnAir() && deck->isPlaying())
        emit trackStartedOnAir(title(deck), artist(deck));
}
