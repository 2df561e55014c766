/*
 * Paints table cells through TrackCellPainter and puts the drop-position line between the cell and
 * its separator. The deck rows and the drop row are plain fields, so whoever changes them must
 * also repaint the table.
 */
#include "ShowListItemDelegate.h"

#include "widgets/TrackCellPainter.h"

#include <QPainter>
#include <QPen>

ShowListItemDelegate::ShowListItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void ShowListItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    TrackCellPainter::paintCell(this, painter, option, index, deckARow, deckBRow);
    if (dropIndicatorRow >= 0 && index.row() == dropIndicatorRow) {
        // Drawn on every cell of the row, the pieces form one line.
        QPen pen(QColor(0x50, 0xA0, 0xFF), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        // This inner save keeps the line's pen and render hint from reaching the separator.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(pen);
        const QRect &r = option.rect;
        // bottom() is the last pixel row inside the cell: a top of 36 and a height of 36 give 71.
        const int y = dropIndicatorBelow ? r.bottom() : r.top();
        painter->drawLine(r.left(), y, r.right(), y);
        painter->restore();
    }
    TrackCellPainter::paintSeparator(painter, option);
    painter->restore();
}

bool ShowListItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // False from the painter passes the event on to the default tool tip handling.
    if (TrackCellPainter::showToolTip(
            event, view, index, deckText(index.row(), deckARow, deckBRow)))
        return true;
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// Slot 3 means both decks at once and has a text of its own.
QString ShowListItemDelegate::deckText(int row, int deckARow, int deckBRow)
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
