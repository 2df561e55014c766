#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class Deck;
class Soundboard;

// What the remote commands and the status documents reach of the player:
// decks, sound board, show, crossfades and library. The main window's adapter
// implements it by calling the player window. GUI thread.
class PlayerCommandTarget
{
public:
    virtual ~PlayerCommandTarget() = default;

    // ---- decks and sound board ----
    // Null without a player.
    virtual Deck *deckA() const = 0;
    virtual Deck *deckB() const = 0;
    virtual Soundboard *soundboard() const = 0;
    virtual void playDeck(Deck *deck) = 0;
    virtual bool isDeckCueActive(int deckIndex) const = 0;
    virtual void setDeckCue(int deckIndex, bool on) = 0;
    // Empty, or the refusal word.
    virtual QString loadDeck(Deck *deck, int uid) = 0;
    virtual QString loadPad(int bank, int pad, int uid) = 0;
    // 0 played, 1 empty pad, 2 pad still being analysed.
    virtual int triggerPad(int bank, int pad) = 0;
    virtual void stopSoundboard() = 0;
    virtual bool isSoundboardOnAir() const = 0;
    virtual void setSoundboardOnAir(bool on) = 0;
    virtual bool isSoundboardCueActive() const = 0;
    virtual void setSoundboardCue(bool on) = 0;
    virtual int playingPadUid() const = 0;

    // ---- show, crossfade and library ----
    virtual void startShowPlayback() = 0;
    virtual void stopShowPlayback() = 0;
    virtual bool isShowPlaying() const = 0;
    virtual bool isShowPaused() const = 0;
    virtual bool isPauseAfterTrackArmed() const = 0;
    virtual int currentShowRow() const = 0;
    virtual QString currentShowName() const = 0;
    // False when no show plays.
    virtual bool nextShowTrack() = 0;
    virtual bool togglePauseAfterTrack() = 0;
    virtual int crossfaderPercent() const = 0;
    virtual void setCrossfaderPercent(int percent) = 0;
    virtual void setAutoCrossfadeMode(int index) = 0;
    virtual double crossfadeDurationMinimum() const = 0;
    virtual double crossfadeDurationMaximum() const = 0;
    virtual void setCrossfadeDuration(double seconds) = 0;
    virtual void setShowOrder(int index) = 0;
    virtual void setShowEndAction(int index) = 0;
    virtual QJsonObject showListPageJson(int offset, int count) const = 0;
    virtual QJsonObject soundboardJson() const = 0;
    virtual QJsonObject libraryPageJson(
        int offset, int count, const QString &search, int sortKey, bool descending) = 0;
    virtual QJsonObject showsJson() const = 0;
    // Empty, or the refusal word.
    virtual QString addToShow(int uid, int position) = 0;
    // refusal is set to the refusal word, empty on success.
    virtual QJsonObject addTracksToShow(const QList<int> &uids, int position, QString *refusal) = 0;
    virtual QString removeFromShow(const QList<QPair<int, int>> &pairs) = 0;
    virtual QString loadShow(const QString &id, bool discardUnsaved) = 0;

    // "A" or "B", blanks around it and case ignored; null for anything else.
    Deck *deckFromParameter(const QString &text) const;
};
