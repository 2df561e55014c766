#pragma once

#include "player/LibraryRow.h"
#include "player/ShowEntry.h"

#include <QCoreApplication>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class CrossfaderWidget;
class DeckCrossfade;
class DeckWidget;
class AudioLibraryWidget;
class QColor;
class QWidget;
class SettingsManager;
class ShowFiles;
class ShowListController;
class ShowListWidget;

// The show on the decks: starting, stopping, the pause after a track, the next
// track, show crossfades and the take-over of a manual one, which deck is on
// air and which holds the next row, the played rows and shuffle history, the
// resume row and the override of a next track put on by hand. GUI thread;
// owned by the player window, which keeps the Show List and the library.
class ShowPlayback
{
    Q_DECLARE_TR_FUNCTIONS(ShowPlayback)

public:
    enum ShowOrder : int { Sequential = 0, Shuffle = 1 };
    enum ShowEndAction : int { RepeatShow = 0, StopShow = 1, StopAndDisconnect = 2 };
    enum AutoCrossfadeMode : int {
        CrossfadeOff = 0,
        ShowOnly = 1,
        ManualOnly = 2,
        ShowAndManual = 3
    };

    struct Hooks
    {
        // The library and the decks' tracks.
        std::function<const QList<LibraryRow> &()> libraryRows;
        std::function<int(int uid)> indexOfLibraryUid;
        std::function<bool(int row)> isLibraryRowPlayable;
        std::function<void(DeckWidget *, int row)> loadLibraryRowOntoDeck;
        std::function<void(DeckWidget *)> clearDeckTrackInfo;
        std::function<int(const DeckWidget *)> loadedUidOf;
        // The window's status line and signals.
        std::function<void(const QString &, int timeoutMs, const QColor &, bool announce)>
            showStatusMessage;
        std::function<QString()> currentStatusMessage;
        std::function<void()> disconnectAllRequested;
    };

    // Entry ids of the playback references taken before an edit of the list.
    struct ShowEditMark
    {
        int currentId = 0;
        int nextId = 0;
        QList<int> followingIds;
        QList<int> historyIds;
        QList<int> playedIds;
        bool resuming = false;
    };

    // Everything behind the pointers outlives this; dialogParent parents its message boxes.
    ShowPlayback(QWidget *dialogParent, DeckWidget *deckA, DeckWidget *deckB,
        CrossfaderWidget *crossfader, ShowListWidget *showList, AudioLibraryWidget *library,
        DeckCrossfade *crossfade, ShowFiles *showFiles, ShowListController *list,
        SettingsManager *settings, Hooks hooks);

    bool isShowPlaying() const { return m_showRunning; }
    bool isShowPaused() const { return m_showPaused; }
    bool isPauseAfterTrackArmed() const { return m_pauseAfterTrackArmed; }
    bool isManualNextOverride() const { return m_manualNextOverride; }
    int currentShowRow() const { return m_currentShowRow; }
    int nextShowRow() const { return m_nextShowRow; }
    DeckWidget *showCurrentDeck() const { return m_showCurrentDeck; }
    DeckWidget *showNextDeck() const { return m_showNextDeck; }
    int showOrderIndex() const { return m_showOrder; }
    int showEndActionIndex() const { return m_showEndAction; }
    int autoCrossfadeModeIndex() const { return m_crossfadeMode; }
    // The stored choices, as the settings hold them; nothing else follows.
    void setShowOrderValue(int order) { m_showOrder = order; }
    void setShowEndActionValue(int action) { m_showEndAction = action; }
    void setAutoCrossfadeModeValue(int mode) { m_crossfadeMode = mode; }
    // A new Show List: no row plays, none is planned, nothing was played.
    void resetForNewList();
    void clearRows();
    void clearPlayedRows();

    // The Show List controls.
    void showOrderChanged(int index);
    void showEndActionChanged(int index);
    void refreshShowControls(bool showDeckPlaying);
    void updateCrossfadeHints();
    void showPlayStopClicked();
    void showNextClicked();
    void showPauseClicked();
    void applyShowEndActionToDecks();

    // Edits of the list while it plays.
    ShowEditMark markShowEdit() const;
    void finishShowEdit(const ShowEditMark &mark);
    void relocateShowRows(int formerCurrentId, int formerNextId);

    // Show playback.
    void startShowPlayback(const QString &path);
    bool startShowAtFirstPlayableRow(int row);
    void playShowFromRow(int row);
    void stopShowPlayback();
    void advanceShow();
    void cutToNextShowDeck();
    bool nextShowTrack();
    bool togglePauseAfterTrack();
    void deckTrackFinished(DeckWidget *deck);
    bool isShowEntryPlayable(int row);
    int nextPlayableShowRow();
    int nextPlayableShowRowSkipping(const QSet<int> &skippedIds);
    int pickShuffleRow();
    int pickShuffleRowSkipping(const QSet<int> &skippedIds);
    void recordPlayedRow(int row);
    void resetShuffleHistory(int row);
    void prepareNextShowDeck();
    bool nextDeckHoldsPreparedTrack() const;
    void moveShowOn();
    void endShowAtLastTrack();
    void updateDeckRowMarkers();
    void updateDeckDropAcceptance();
    void adoptManualNextTrack();
    void adoptManualNextTrackAt(int preferredRow);

    // Show and manual crossfades.
    void maybeStartShowCrossfade(DeckWidget *deck, double positionSeconds);
    void startShowCrossfade();
    void finishShowCrossfade();
    void finishManualCrossfade();
    void finishCrossfadeNow();
    void maybeAutoCrossfadeOnPlay(DeckWidget *deck);
    void startManualCrossfade(DeckWidget *outgoing, DeckWidget *incoming);
    void remotePlayDeck(DeckWidget *deck);
    // A track of the show left the library: the show moves on by its rules, or
    // stops. The status line's addition, empty when nothing changed.
    QString continueShowAfterRemoval();

private:
    friend class TestPlayerWindow;
    friend class TestPlayerWindowShow;
    friend class TestPlayerLibrary;
    friend class TestPlayerLibraryX11;
    friend class TestPlayerRemote;
    friend class TestPlayerDragDrop;
    friend class TestPlayerStreams;
    friend class TestPlayerAudioHookup;

    QList<ShowEntry> &entries() const;
    DeckWidget *otherDeck(DeckWidget *deck) const;

    QWidget *m_dialogParent;
    DeckWidget *m_deckA;
    DeckWidget *m_deckB;
    CrossfaderWidget *m_crossfader;
    ShowListWidget *m_showListWidget;
    AudioLibraryWidget *m_libraryWidget;
    DeckCrossfade *m_crossfade;
    ShowFiles *m_showFiles;
    ShowListController *m_showList;
    SettingsManager *m_settings;
    Hooks m_hooks;

    bool m_showRunning = false;
    DeckWidget *m_showCurrentDeck = nullptr;
    DeckWidget *m_showNextDeck = nullptr;
    int m_currentShowRow = -1;
    int m_nextShowRow = -1;
    QSet<int> m_playedRows;
    QList<int> m_shuffleHistory;
    int m_showOrder = Sequential;
    int m_showEndAction = RepeatShow;
    int m_crossfadeMode = CrossfadeOff;
    bool m_manualNextOverride = false;
    bool m_pauseAfterTrackArmed = false;
    bool m_showPaused = false;
    // Where sequential order goes on after the current entry itself was removed.
    int m_showResumeRow = -1;
};
