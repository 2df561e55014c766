#pragma once

#include "player/LibraryRow.h"
#include "player/ShowEntry.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class AudioLibraryWidget;
class CrossfaderWidget;
class DeckWidget;
class QColor;
class QMenu;
class QPoint;
class QWidget;
class ShowFiles;
class ShowListWidget;
class ShowPlayback;

// The Show List: its entries and their ids, the table that shows them, adding,
// inserting, moving and removing rows, the row and show menus, which deck a
// row activated by hand goes to, and the rows marked as loaded on the decks.
// GUI thread; owned by the player window, which builds it after the show
// playback and the show files and hands it the library list.
class ShowListController : public QObject
{
    Q_OBJECT

public:
    struct Widgets
    {
        // Parent of the menus and message boxes; the show menu's shortcuts act on it.
        QWidget *window = nullptr;
        DeckWidget *deckA = nullptr;
        DeckWidget *deckB = nullptr;
        CrossfaderWidget *crossfader = nullptr;
        ShowListWidget *showList = nullptr;
        AudioLibraryWidget *library = nullptr;
    };

    struct Hooks
    {
        std::function<int(int uid)> indexOfLibraryUid;
        std::function<void(DeckWidget *deck, int row)> loadLibraryRowOntoDeck;
        std::function<void(int row)> openTrackProperties;
        std::function<void(
            const QString &message, int timeoutMs, const QColor &color, bool announce)>
            showStatusMessage;
        // Reads an M3U play-list into the list: newShow replaces it by a new show.
        std::function<void(bool newShow)> importPlaylistIntoShow;
    };

    // Everything behind the pointers outlives this. The show playback, built
    // with this list, is handed in by setShowPlayback before any other call.
    ShowListController(const Widgets &widgets, const QList<LibraryRow> *libraryRows,
        ShowFiles *showFiles, Hooks hooks);
    void setShowPlayback(ShowPlayback *show) { m_show = show; }

    void connectWidgets();

    // The entries, and the id the next one takes.
    QList<ShowEntry> &entries() { return m_entries; }
    const QList<ShowEntry> &entries() const { return m_entries; }
    int takeEntryId() { return m_nextEntryId++; }
    int revision() const { return m_revision; }
    int showEntryId(int row) const;
    int showEntryUid(int row) const;
    int showRowOfId(int id) const;
    int firstShowRowOfUid(int uid) const;

    // The rows last marked as loaded on each deck.
    int deckAShowRow() const { return m_deckAShowRow; }
    int deckBShowRow() const { return m_deckBShowRow; }
    void setDeckShowRows(int rowA, int rowB);

    // Edits of the list; each keeps the playing and next entries on their own.
    void replaceShowEntries(const QList<ShowEntry> &entries);
    void rebuildShowTable();
    void addLibraryRowsToShow(const QList<int> &libraryIndices);
    void insertLibraryRowsIntoShow(const QList<int> &libraryIndices, int position);
    void appendShowEntries(const QList<ShowEntry> &entries);
    void moveShowEntry(int from, int to);
    // rows: from the last to the first.
    void removeShowRows(const QList<int> &rows);
    void removeSelectedShowRows();
    // Replaces the list by entries, a new unsaved show of that name.
    void newShowFromEntries(const QList<ShowEntry> &entries, const QString &name);
    // Empties the list and its playback state with the library; the autosaved show is deleted.
    void clearWithLibrary();

    // Rows activated by hand.
    DeckWidget *chooseActivationDeck();
    DeckWidget *lastChosenDeck() const { return m_lastChosenDeck; }
    void setLastChosenDeck(DeckWidget *deck) { m_lastChosenDeck = deck; }
    void showTableRowActivated(int row);
    void loadLibraryRowByHand(DeckWidget *deck, int row);

    // The row menu; the caller owns it.
    QMenu *createShowRowMenu(int row);
    void showShowListContextMenu(int row, const QPoint &globalPos);
    void buildShowMenu();
    QMenu *showMenu() const { return m_showMenu; }

private:
    void addSelectedLibraryRowsToShow();

    const Widgets m_widgets;
    const QList<LibraryRow> &m_libraryRows;
    ShowPlayback *m_show = nullptr;
    ShowFiles *const m_showFiles;
    const Hooks m_hooks;

    QList<ShowEntry> m_entries;
    int m_nextEntryId = 1;
    int m_revision = 0;
    DeckWidget *m_lastChosenDeck = nullptr;
    QMenu *m_showMenu = nullptr;
    int m_deckAShowRow = -1;
    int m_deckBShowRow = -1;
};
