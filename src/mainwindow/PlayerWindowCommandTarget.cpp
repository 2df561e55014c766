/*
 * Forwards remote commands and status queries to the main window's player window, and from there
 * to its decks, sound board, show playback or remote backend. The player is looked up anew on
 * every call, so nothing here goes stale when it appears or goes away. Several queries answer with
 * a neutral value when there is no player; the commands and the remaining queries dereference it
 * directly, so their caller has to make sure first that a player exists, for example by a non-null
 * deckA().
 */
#include "mainwindow/PlayerWindowCommandTarget.h"

#include "mainwindow/MainWindow.h"
#include "player/DeckWidget.h"
#include "player/SoundboardWidget.h"
#include "player/PlayerRemoteBackend.h"
#include "player/PlayerWindow.h"

PlayerWindowCommandTarget::PlayerWindowCommandTarget(MainWindow *window) : m_window(window) {}

PlayerWindow *PlayerWindowCommandTarget::player() const
{
    return m_window->playerWindow();
}

// ---- decks and sound board ----

Deck *PlayerWindowCommandTarget::deckA() const
{
    // Two steps: the player's deckA() is the panel widget, and its deck() is the object the remote
    // side works with.
    return player() ? player()->deckA()->deck() : nullptr;
}

Deck *PlayerWindowCommandTarget::deckB() const
{
    return player() ? player()->deckB()->deck() : nullptr;
}

// Maps a deck back to the panel that shows it, by comparing pointers. Whatever is not deck A
// counts as deck B, a null pointer too, so pass only what deckA() or deckB() returned, and only
// while a player exists.
DeckWidget *PlayerWindowCommandTarget::panelOf(const Deck *deck) const
{
    return deck == deckA() ? player()->deckA() : player()->deckB();
}

Soundboard *PlayerWindowCommandTarget::soundboard() const
{
    return player() ? player()->soundboard()->board() : nullptr;
}

void PlayerWindowCommandTarget::playDeck(Deck *deck)
{
    // Playing goes through the show playback and takes the panel, not the deck, whereas loading a
    // deck goes through the remote backend.
    player()->showPlayback()->remotePlayDeck(panelOf(deck));
}

bool PlayerWindowCommandTarget::isDeckCueActive(int deckIndex) const
{
    return player()->isDeckCueActive(deckIndex);
}

void PlayerWindowCommandTarget::setDeckCue(int deckIndex, bool on)
{
    player()->setDeckCue(deckIndex, on);
}

QString PlayerWindowCommandTarget::loadDeck(Deck *deck, int uid)
{
    // The returned text comes from the backend unchanged; the same holds for the other commands
    // here that return a QString.
    return player()->remoteBackend()->remoteLoadDeck(panelOf(deck), uid);
}

QString PlayerWindowCommandTarget::loadPad(int bank, int pad, int uid)
{
    return player()->remoteBackend()->remoteLoadPad(bank, pad, uid);
}

int PlayerWindowCommandTarget::triggerPad(int bank, int pad)
{
    return player()->remoteBackend()->triggerPad(bank, pad);
}

void PlayerWindowCommandTarget::stopSoundboard()
{
    player()->remoteBackend()->stopSoundboard();
}

bool PlayerWindowCommandTarget::isSoundboardOnAir() const
{
    // The null test comes first and && stops there, so a missing player reads as off air. The
    // other bool queries written this way rely on the same order.
    return player() && player()->remoteBackend()->isSoundboardOnAir();
}

void PlayerWindowCommandTarget::setSoundboardOnAir(bool on)
{
    player()->remoteBackend()->setSoundboardOnAir(on);
}

bool PlayerWindowCommandTarget::isSoundboardCueActive() const
{
    return player() && player()->isSoundboardCueActive();
}

void PlayerWindowCommandTarget::setSoundboardCue(bool on)
{
    player()->setSoundboardCue(on);
}

int PlayerWindowCommandTarget::playingPadUid() const
{
    // Without a player the answer is 0, the value that stands for no playing pad here.
    return player() ? player()->remoteBackend()->playingPadUid() : 0;
}

// ---- show, crossfade and library ----

void PlayerWindowCommandTarget::startShowPlayback()
{
    player()->startShowPlayback(QString());
}

void PlayerWindowCommandTarget::stopShowPlayback()
{
    player()->stopShowPlayback();
}

bool PlayerWindowCommandTarget::isShowPlaying() const
{
    return player() && player()->isShowPlaying();
}

bool PlayerWindowCommandTarget::isShowPaused() const
{
    return player() && player()->showPlayback()->isShowPaused();
}

bool PlayerWindowCommandTarget::isPauseAfterTrackArmed() const
{
    return player() && player()->showPlayback()->isPauseAfterTrackArmed();
}

int PlayerWindowCommandTarget::currentShowRow() const
{
    // Without a player the row is -1 and not 0, because 0 would be a valid first row.
    return player() ? player()->showPlayback()->currentShowRow() : -1;
}

QString PlayerWindowCommandTarget::currentShowName() const
{
    // Unlike the show queries above, this one has no fallback and needs a player.
    return player()->currentShowName();
}

bool PlayerWindowCommandTarget::nextShowTrack()
{
    return player()->showPlayback()->nextShowTrack();
}

bool PlayerWindowCommandTarget::togglePauseAfterTrack()
{
    return player()->showPlayback()->togglePauseAfterTrack();
}

int PlayerWindowCommandTarget::crossfaderPercent() const
{
    // The fallback of 0 looks the same as a crossfader that really stands at 0 percent; a caller
    // that must tell them apart has to check for a player itself.
    return player() ? player()->remoteBackend()->crossfaderPercent() : 0;
}

void PlayerWindowCommandTarget::setCrossfaderPercent(int percent)
{
    player()->remoteBackend()->setCrossfaderPercent(percent);
}

void PlayerWindowCommandTarget::setAutoCrossfadeMode(int index)
{
    player()->remoteBackend()->setAutoCrossfadeMode(index);
}

double PlayerWindowCommandTarget::crossfadeDurationMinimum() const
{
    // The limits come from the player window while the duration is set through the backend; the
    // value is passed on without being clamped to them here.
    return player()->crossfadeDurationMinimum();
}

double PlayerWindowCommandTarget::crossfadeDurationMaximum() const
{
    return player()->crossfadeDurationMaximum();
}

void PlayerWindowCommandTarget::setCrossfadeDuration(double seconds)
{
    player()->remoteBackend()->setCrossfadeDuration(seconds);
}

void PlayerWindowCommandTarget::setShowOrder(int index)
{
    player()->remoteBackend()->setShowOrder(index);
}

void PlayerWindowCommandTarget::setShowEndAction(int index)
{
    player()->remoteBackend()->setShowEndAction(index);
}

QJsonObject PlayerWindowCommandTarget::showListPageJson(int offset, int count) const
{
    return player()->remoteBackend()->showListPageJson(offset, count);
}

QJsonObject PlayerWindowCommandTarget::soundboardJson() const
{
    return player()->remoteBackend()->soundboardJson();
}

QJsonObject PlayerWindowCommandTarget::libraryPageJson(
    int offset, int count, const QString &search, int sortKey, bool descending)
{
    // The library page is answered by the player window itself, unlike the show list, sound board
    // and shows documents, which the backend builds.
    return player()->libraryPageJson(offset, count, search, sortKey, descending);
}

QJsonObject PlayerWindowCommandTarget::showsJson() const
{
    return player()->remoteBackend()->showsJson();
}

QString PlayerWindowCommandTarget::addToShow(int uid, int position)
{
    return player()->remoteBackend()->remoteAddToShow(uid, position);
}

QJsonObject PlayerWindowCommandTarget::addTracksToShow(
    const QList<int> &uids, int position, QString *refusal)
{
    // The refusal pointer is handed on as it is; nothing is written to it here.
    return player()->remoteBackend()->remoteAddTracksToShow(uids, position, refusal);
}

QString PlayerWindowCommandTarget::removeFromShow(const QList<QPair<int, int>> &pairs)
{
    return player()->remoteBackend()->remoteRemoveFromShow(pairs);
}

QString PlayerWindowCommandTarget::loadShow(const QString &id, bool discardUnsaved)
{
    return player()->remoteBackend()->remoteLoadShow(id, discardUnsaved);
}
