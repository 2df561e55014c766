#pragma once

#include "player/PlayerLibraryPart.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QMenu;

// What the player does with library rows: activation by double click, the
// row menu, removing rows (the selection, missing tracks, the whole
// library), showing a file in the file browser and locating a moved one.
// GUI thread; owned by the player window.
class LibraryTrackActions : public PlayerLibraryPart
{
    Q_OBJECT

public:
    // Picks the new place of a moved file; an empty text when cancelled. Tests
    // replace the dialog.
    using LocateFileChooser = std::function<QString(
        const QString &title, const QString &startFolder, const QString &filter)>;

    explicit LibraryTrackActions(const PlayerLibraryContext &context);

    void connectWidgets();
    void setLocateFileChooser(LocateFileChooser chooser)
    {
        m_locateFileChooser = std::move(chooser);
    }
    void libraryTable_cellDoubleClicked(int row, int column);
    void showLibraryTrackContextMenu(int row, const QPoint &globalPos);
    // The row menu that showLibraryTrackContextMenu runs; the caller owns it.
    QMenu *createLibraryRowMenu(int row);
    void removeSelectedButton_clicked();
    void removeLibraryRows(const QList<int> &libraryIndices);
    void removeLibraryRow(int libraryIndex);
    void removeMissingTracks();
    void clearLibraryAction_triggered();
    void showInExplorer(int libraryIndex);
    void locateFile(int libraryIndex);

private:
    // The desktop's own word for its file browser.
    static QString showInFileManagerText();
    void confirmRemoveSelectedRows();
    QList<int> selectedLibraryRows() const;

    LocateFileChooser m_locateFileChooser;
};
