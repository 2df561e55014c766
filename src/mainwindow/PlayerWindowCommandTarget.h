/*
 * Declares the adapter that lets code written against PlayerCommandTarget drive the player without
 * including the player's widgets. Callers work through the base class's virtual methods, and the
 * private helpers turn the stored main window into the current player and a deck into its panel.
 * Deck, cue, pad and sound board calls come first, then show, crossfade and library calls.
 */
#pragma once

#include "remote/PlayerCommandTarget.h"

// Forward declarations are enough because these classes appear only as pointers; the full headers
// stay in the source file.
class DeckWidget;
class MainWindow;
class PlayerWindow;

// The player's side of the remote commands and status documents: calls the
// main window's player window, which may be missing (the status then reads
// as empty). Holds no state of its own. GUI thread; owned by the main
// window's command adapter.
class PlayerWindowCommandTarget : public PlayerCommandTarget
{
public:
    // Keeps the pointer without using it, so the main window may still be under construction. It
    // must outlive this object.
    explicit PlayerWindowCommandTarget(MainWindow *window);

    Deck *deckA() const override;
    Deck *deckB() const override;
    Soundboard *soundboard() const override;
    void playDeck(Deck *deck) override;
    // Decks are numbered here but passed as Deck pointers in playDeck and loadDeck; the index goes
    // to the player without a range check.
    bool isDeckCueActive(int deckIndex) const override;
    void setDeckCue(int deckIndex, bool on) override;
    QString loadDeck(Deck *deck, int uid) override;
    QString loadPad(int bank, int pad, int uid) override;
    int triggerPad(int bank, int pad) override;
    void stopSoundboard() override;
    bool isSoundboardOnAir() const override;
    void setSoundboardOnAir(bool on) override;
    bool isSoundboardCueActive() const override;
    void setSoundboardCue(bool on) override;
    int playingPadUid() const override;

    void startShowPlayback() override;
    void stopShowPlayback() override;
    bool isShowPlaying() const override;
    bool isShowPaused() const override;
    bool isPauseAfterTrackArmed() const override;
    int currentShowRow() const override;
    QString currentShowName() const override;
    bool nextShowTrack() override;
    bool togglePauseAfterTrack() override;
    int crossfaderPercent() const override;
    void setCrossfaderPercent(int percent) override;
    void setAutoCrossfadeMode(int index) override;
    double crossfadeDurationMinimum() const override;
    double crossfadeDurationMaximum() const override;
    void setCrossfadeDuration(double seconds) override;
    void setShowOrder(int index) override;
    void setShowEndAction(int index) override;
    QJsonObject showListPageJson(int offset, int count) const override;
    QJsonObject soundboardJson() const override;
    // Not const, unlike the other document queries, so it cannot be called through a const target.
    QJsonObject libraryPageJson(
        int offset, int count, const QString &search, int sortKey, bool descending) override;
    QJsonObject showsJson() const override;
    QString addToShow(int uid, int position) override;
    QJsonObject addTracksToShow(const QList<int> &uids, int position, QString *refusal) override;
    QString removeFromShow(const QList<QPair<int, int>> &pairs) override;
    QString loadShow(const QString &id, bool discardUnsaved) override;


private:
    // May return null; the result is meant for immediate use and is not kept.
    PlayerWindow *player() const;
    // Needs an existing player, because it compares against the player's own decks.
    DeckWidget *panelOf(const Deck *deck) const;

    // Not owned. The player is reached through it on each call.
    MainWindow *m_window;
};
