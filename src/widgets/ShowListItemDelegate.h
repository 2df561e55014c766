#pragma once

#include <QStyledItemDelegate>

// Paints the cells of the show list like the library's delegate (backgrounds,
// cover, deck badges, separator, tool tips) and adds the drop-position line
// that the player window moves while a drag is over the table. GUI thread; a
// child of ShowListWidget, which installs it on its table.
class ShowListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ShowListItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The deck texts of a row, in this class's translation context.
    static QString deckText(int row, int deckARow, int deckBRow);

    // Table rows loaded on the decks; -1 = none.
    int deckARow = -1;
    int deckBRow = -1;
    // Row of the drop-position line (-1 = none), and whether it lies on that
    // row's bottom edge instead of its top edge.
    int dropIndicatorRow = -1;
    bool dropIndicatorBelow = false;
};
