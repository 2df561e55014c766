/*
 * Hands the drawing and the tool tips of table cells to TrackCellPainter, supplying the two deck
 * rows and the translated deck texts.
 */
#include "LibraryItemDelegate.h"

#include "widgets/TrackCellPainter.h"

#include <QPainter>

LibraryItemDelegate::LibraryItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void LibraryItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    TrackCellPainter::paintCell(this, painter, option, index, deckARow, deckBRow);
    // Drawn after the cell, so that the cell's background cannot cover it.
    TrackCellPainter::paintSeparator(painter, option);
    painter->restore();
}

bool LibraryItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The default handling runs only if the painter reports that it showed nothing.
    if (TrackCellPainter::showToolTip(
            event, view, index, deckText(index.row(), deckARow, deckBRow)))
        return true;
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// A row on both decks gets one combined text, a row on neither an empty one.
QString LibraryItemDelegate::deckText(int row, int deckARow, int deckBRow)
{
    switch (TrackCellPainter::deckSlot(row, deckARow, deckBRow)) {
    case 3:
        return tr("Loaded on Deck A and Deck B");
    case 1:
        return tr("Loaded on Deck A");
    case 2:
        return tr("Loaded on Deck B");
    default:
        return {};
    }
}
