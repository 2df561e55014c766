#pragma once

#include "player/LibraryRow.h"
#include "player/ShowEntry.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class APFileSourceNode;
class APGainNode;
class AudioLibraryWidget;
class ConsolidateWorker;
class CueScanQueue;
class DeckWidget;
class ImportWorker;
class QIcon;
class QThread;
class QWidget;
class SettingsManager;
class ShowListWidget;
class SoundboardWidget;
class WidgetClock;

// What the player window's library classes share: the window's widgets, its
// library list and the window functions they call back. Filled once by the
// player window before it builds those classes; every pointer outlives them.
// GUI thread.
struct PlayerLibraryContext
{
    QWidget *window = nullptr;
    SettingsManager *settings = nullptr;
    DeckWidget *deckA = nullptr;
    DeckWidget *deckB = nullptr;
    AudioLibraryWidget *libraryWidget = nullptr;
    ShowListWidget *showListWidget = nullptr;
    SoundboardWidget *soundboard = nullptr;
    CueScanQueue *cueScanner = nullptr;
    WidgetClock *clock = nullptr;

    // The window's library list, its next row id and its revision.
    QList<LibraryRow> *libraryRows = nullptr;
    int *nextRowId = nullptr;
    int *libraryRevision = nullptr;
    int *lastLoadedLibraryRow = nullptr;
    // The library table's sort column (-1: none) and order, as the window stores them.
    int *sortColumn = nullptr;
    int *sortOrder = nullptr;
    // The uids loaded on the decks; whether the pads' cue scans show progress.
    int *deckALoadedUid = nullptr;
    int *deckBLoadedUid = nullptr;
    bool *soundboardCueScanning = nullptr;
    // The window's background workers of adding and copying files (the
    // destructor stops them).
    QThread **importThread = nullptr;
    ImportWorker **importWorker = nullptr;
    QThread **consolidateThread = nullptr;
    ConsolidateWorker **consolidateWorker = nullptr;

    // The window's status line.
    std::function<void(const QString &message, int timeoutMs, const QColor &color, bool announce)>
        showStatusMessage;
    std::function<void()> clearStatusMessage;
    // The show's side.
    std::function<void()> rebuildShowTable;
    std::function<const QList<ShowEntry> &()> showEntries;
    std::function<int(int row)> showEntryUid;
    std::function<bool()> confirmUnsavedShow;
    // Replaces the Show List by entries, a new unsaved show of that name.
    std::function<void(const QList<ShowEntry> &entries, const QString &name)> newShowFromEntries;
    std::function<void(const QList<ShowEntry> &entries)> appendShowEntries;
    std::function<void(const QList<int> &libraryIndices, int position)> insertLibraryRowsIntoShow;
    std::function<void(int from, int to)> moveShowEntry;
    std::function<void()> stopRunningShow;
    // Empties the Show List and its playback state with the library, the
    // autosaved show deleted.
    std::function<void()> clearShowWithLibrary;
    std::function<QString()> continueShowAfterRemoval;
    std::function<DeckWidget *()> chooseActivationDeck;
    std::function<void(DeckWidget *deck, int row)> loadLibraryRowByHand;
    std::function<bool(const DeckWidget *deck)> canRemoteLoadDeck;
    std::function<void(const QList<int> &libraryIndices)> addLibraryRowsToShow;
    // The audio chain's pre-listen source and cue.
    std::function<APFileSourceNode *()> previewSource;
    std::function<void(bool on)> setPreviewCueActive;
    std::function<int(int uid)> firstShowRowOfUid;
    // True while a running show plays on deck.
    std::function<bool(const DeckWidget *deck)> isShowCurrentDeck;
    std::function<void()> updateDeckRowMarkers;
    std::function<void()> updateCrossfadeHints;
    std::function<QString &(DeckWidget *deck)> deckTitle;
    std::function<QString &(DeckWidget *deck)> deckArtist;
    // The library table and the decks' track information.
    std::function<void()> refreshLibraryTable;
    std::function<void()> refreshFileAvailability;
    std::function<void()> updateLibraryStats;
    std::function<void()> updateMissingTracksBanner;
    std::function<void()> updateLibraryDeckMarkers;
    std::function<int(int uid)> indexOfLibraryUid;
    std::function<void(DeckWidget *deck)> clearDeckTrackInfo;
    std::function<QString(const DeckWidget *deck)> deckDisplayName;
    std::function<void(const LibraryRow &row)> refreshLoadedTrack;
    std::function<qint64(const QString &root)> availableStorageBytes;
    std::function<QString(int row)> libraryRowDisplayName;
    std::function<void(int row, int column)> refreshLibraryTableCell;
    std::function<int(const DeckWidget *deck)> deckLoadedUid;
    std::function<bool(int row)> isLibraryRowPlayable;
    std::function<bool()> saveSettingsFile;
    std::function<void()> loadLibraryRows;
    std::function<void(int bank, int pad, int row)> loadLibraryRowToPad;
    std::function<void(const QStringList &files)> importFiles;
    // The player window's other library parts.
    std::function<QString()> lastAddFilesFolder;
    std::function<void(const QList<int> &uids)> consolidateTracks;
    std::function<void()> stopMetadataScan;
    std::function<void()> stopBulkLoudnessAnalysis;
    std::function<void()> applyDeckNormalization;
    std::function<void(int uid, double startEnd, double endStart, double thresholdDb)>
        onStartEndCuesDetected;
    std::function<void()> updateLoadedTracksCueState;
    std::function<void(int row)> openTrackProperties;
    std::function<void(int row)> reportMissingFile;
    std::function<void(DeckWidget *deck, int uid)> ensureDeckLoudness;
    std::function<bool(int uid, bool showPadProgress)> queueCueScan;
    std::function<void(int uid, const QString &path, double durationSeconds)> analyzeLoudnessAsync;
    // The deck's normalisation gain node of the current audio chain; null when none.
    std::function<APGainNode *(const DeckWidget *deck)> normalizationGainNode;
};
