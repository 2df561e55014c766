#pragma once

#include "player/PlayerLibraryPart.h"

#include <QList>
#include <QPoint>
#include <QStringList>

class QDropEvent;
class QEvent;
class QMimeData;
class QPixmap;
class QUrl;

// Drag and drop in the player: rows dragged out of the library and the Show
// List (with the library's origin), rows dropped into the Show List, and
// files and folders dropped from outside. GUI thread; owned by the player
// window, whose event filter hands it the two tables' viewport events.
class LibraryDragDrop : public PlayerLibraryPart
{
    Q_OBJECT

public:
    explicit LibraryDragDrop(const PlayerLibraryContext &context);

    QMimeData *createLibraryDragData(const QList<int> &libraryIndices);
    QMimeData *createShowListDragData(int showRow);
    int showListDropPosition(const QPoint &viewportPos) const;
    const QList<int> &libraryDragRows() const { return m_libraryDragRows; }
    int pressedShowListRow() const { return m_pressedShowRow; }
    // True when the event was handled here; consumed then tells whether it
    // goes no further.
    bool dragDropFilter(QObject *watched, QEvent *event, bool *consumed);
    // Files and folders of a drop, folders registered first in reference mode.
    QStringList audioFilesFromDrop(const QList<QUrl> &urls);
    QPixmap dragPictureForLibraryRow(int libraryIndex);

private:
    bool libraryViewportEvent(QEvent *event, bool *consumed);
    bool showListViewportEvent(QEvent *event, bool *consumed);
    void startLibraryDrag();
    void startShowListDrag();
    void syncDropTargetsLibraryId();
    bool refuseForeignRows(const QMimeData *data);
    // False: the drop is passed on.
    bool insertLibraryRowsByDrop(QDropEvent *event);
    bool moveShowEntryByDrop(QDropEvent *event);

    QList<int> m_libraryDragRows;
    QPoint m_libraryPressPos;
    int m_pressedShowRow = -1;
    QPoint m_showPressPos;
};
