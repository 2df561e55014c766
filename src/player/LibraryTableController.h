#pragma once

#include "player/PlayerLibraryPart.h"

#include <QList>
#include <QString>
#include <QStringList>

class LibraryMaintenance;

// The player's library list and its table: the rows read from the library,
// the cells, the filter and the sort order, whether a row's file is there,
// the statistics line and the missing-tracks banner, and the marks of the
// rows loaded on the decks. GUI thread; owned by the player window, which
// keeps the list itself and the sort order it stores.
class LibraryTableController : public PlayerLibraryPart
{
    Q_OBJECT

public:
    LibraryTableController(const PlayerLibraryContext &context, LibraryMaintenance *maintenance);

    void loadLibraryRows();
    void refreshLibraryTable();
    void filterLineEdit_textChanged(const QString &text);
    void sortLibraryRows(int column, int order);
    void libraryHeaderClicked(int section);
    void selectAllShownLibraryRows();
    void refreshLibraryTableCell(int row, int column);
    void refreshFileAvailability();
    bool isLibraryRowPlayable(int row);
    void scheduleLibraryRefresh();
    bool isLibraryRefreshPending() const { return m_libraryRefreshPending; }
    void updateLibraryStats();
    void updateMissingTracksBanner();
    double libraryTotalDuration();
    int indexOfLibraryUid(int uid) const;
    void reportMissingFile(int row);
    void updateLibraryDeckMarkers();
    QString libraryRowDisplayName(int row) const;
    // h:mm:ss, or mm:ss under an hour; seconds rounded half away from zero.
    static QString formatDuration(double seconds);
    QStringList missingReferencedTrackFolders(int *count) const;
    void onTracksConsolidated(const QList<int> &uids);
    void onMusicFoldersChanged();

private:
    void applyLibraryFilter();
    void runDeferredLibraryRefresh();

    LibraryMaintenance *const m_libraryMaintenance;
    int &m_sortColumn;
    int &m_sortOrder;
    QString m_libraryFilter;
    bool m_libraryRefreshPending = false;
    double m_totalDurationCache = 0.0;
    int m_totalDurationRevision = -1;
    int m_totalDurationRows = -1;
};
