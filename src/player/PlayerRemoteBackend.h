#pragma once

#include "player/LibraryRow.h"
#include "player/ShowEntry.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class CrossfaderWidget;
class DeckWidget;
class QColor;
class SettingsManager;
class ShowFiles;
class ShowListController;
class ShowPlayback;
class ShowListWidget;
class SoundboardWidget;

// What the command dispatcher and the web remote ask of the player: library,
// Show List, sound board and show pages as JSON, loading decks and pads, Show
// List edits with their refusal words, and the crossfader, sound board and
// show settings. GUI thread; owned by the player window, which hands it its
// widgets, lists and the operations that stay its own.
class PlayerRemoteBackend
{
    Q_DECLARE_TR_FUNCTIONS(PlayerWindow)

public:
    struct Widgets
    {
        DeckWidget *deckA = nullptr;
        DeckWidget *deckB = nullptr;
        CrossfaderWidget *crossfader = nullptr;
        SoundboardWidget *soundboard = nullptr;
        ShowListWidget *showList = nullptr;
    };
    struct Hooks
    {
        std::function<int()> libraryRevision;
        std::function<int(int uid)> indexOfLibraryUid;
        std::function<bool(int row)> isLibraryRowPlayable;
        std::function<void(
            const QString &message, int timeoutMs, const QColor &color, bool announce)>
            showStatusMessage;
        std::function<void(DeckWidget *deck, int row)> loadLibraryRowOntoDeck;
        std::function<void(int bank, int pad, int row)> loadLibraryRowToPad;
        std::function<int(const DeckWidget *deck)> deckLoadedUid;
    };

    // The lists and everything behind the pointers outlive this.
    PlayerRemoteBackend(const Widgets &widgets, SettingsManager *settings,
        const QList<LibraryRow> *libraryRows, ShowListController *showList, ShowPlayback *show,
        ShowFiles *showFiles, Hooks hooks);

    QJsonObject libraryPageJson(
        int offset, int count, const QString &search, int sortKey, bool descending);
    QJsonObject showListPageJson(int offset, int count) const;
    QJsonObject soundboardJson() const;
    int soundboardRevision() const;
    QJsonObject showsJson() const;
    QString remoteLoadDeck(DeckWidget *deck, int uid);
    QString remoteLoadPad(int bank, int pad, int uid);
    QString remoteAddToShow(int uid, int position);
    // refusal is set to the refusal word, empty on success.
    QJsonObject remoteAddTracksToShow(const QList<int> &uids, int position, QString *refusal);
    // Each pair: a Show List row and the uid the client believes sits in it.
    QString remoteRemoveFromShow(const QList<QPair<int, int>> &pairs);
    QString remoteLoadShow(const QString &id, bool discardUnsaved);
    int loadedUidForDeck(const DeckWidget *deck) const;
    bool canRemoteLoadDeck(const DeckWidget *deck) const;
    int crossfaderPercent() const;
    void setCrossfaderPercent(int percent);
    int playingPadUid() const;
    int triggerPad(int bank, int pad);
    void stopSoundboard();
    void setSoundboardOnAir(bool on);
    bool isSoundboardOnAir() const;
    void setAutoCrossfadeMode(int index);
    void setShowOrder(int index);
    void setShowEndAction(int index);
    double crossfadeDuration() const;
    double crossfadeDurationMinimum() const;
    double crossfadeDurationMaximum() const;
    void setCrossfadeDuration(double seconds);
    int libraryIndexCacheHits() const { return m_libraryIndexCacheHits; }

private:
    friend class TestPlayerRemote;

    // One filtered and sorted list of library rows, keyed by what made it.
    struct LibraryIndexCacheEntry
    {
        int revision = 0;
        int rows = 0;
        QString search;
        int sortKey = 0;
        bool descending = false;
        QList<int> indices;
    };
    QList<int> libraryIndexList(const QString &search, int sortKey, bool descending);
    static void appendTrackTextFields(QJsonObject &entry, const LibraryRow &row);
    static bool fitsPageBudget(const QJsonObject &entry, qsizetype &used, bool first);

    DeckWidget *m_deckA = nullptr;
    DeckWidget *m_deckB = nullptr;
    CrossfaderWidget *m_crossfader = nullptr;
    SoundboardWidget *m_soundboard = nullptr;
    ShowListWidget *m_showListWidget = nullptr;
    SettingsManager *m_settings = nullptr;
    const QList<LibraryRow> *m_libraryRows = nullptr;
    const QList<ShowEntry> *m_showEntries = nullptr;
    ShowListController *m_showList = nullptr;
    ShowPlayback *m_show = nullptr;
    ShowFiles *m_showFiles = nullptr;
    Hooks m_hooks;

    QList<LibraryIndexCacheEntry> m_libraryIndexCache;
    int m_libraryIndexCacheHits = 0;
};
