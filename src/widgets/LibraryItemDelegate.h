#pragma once

#include <QStyledItemDelegate>

// Paints the cells of the library table: row backgrounds for missing and
// selected tracks, the cover thumbnail, the deck badges and a row separator,
// and shows the cells' tool tips. GUI thread; a child of AudioLibraryWidget,
// which installs it on its table and moves the deck rows.
class LibraryItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit LibraryItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The deck texts of a row, in this class's translation context.
    static QString deckText(int row, int deckARow, int deckBRow);

    // Table rows loaded on the decks; -1 = none.
    int deckARow = -1;
    int deckBRow = -1;
};
