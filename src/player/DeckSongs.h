#pragma once

#include <QObject>
#include <QString>

class DeckWidget;

// The songs on the two decks: the title and artist each deck holds (from its
// library row, a stream's metadata or the file's tags) and the announcement of
// the song that goes on air, which becomes the stations' title. GUI thread;
// owned by the player window, a child of it.
class DeckSongs : public QObject
{
    Q_OBJECT

public:
    DeckSongs(DeckWidget *deckA, DeckWidget *deckB, QObject *parent);

    QString &title(DeckWidget *deck);
    QString &artist(DeckWidget *deck);

    // The file's tags, held to a title's bounds; announced when the deck plays on air.
    void takeTags(DeckWidget *deck, const QString &title, const QString &artist);
    void deckOnAirChanged(DeckWidget *deck, bool on);
    void deckPlayStateChanged(DeckWidget *deck, bool playing);

signals:
    void trackStartedOnAir(const QString &title, const QString &artist);

private:
    void announceIfOnAir(DeckWidget *deck);

    DeckWidget *const m_deckA;
    DeckWidget *const m_deckB;
    QString m_deckATitle;
    QString m_deckAArtist;
    QString m_deckBTitle;
    QString m_deckBArtist;
};
