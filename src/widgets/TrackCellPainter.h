#pragma once

#include <QString>

class QAbstractItemView;
class QHelpEvent;
class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class QStyledItemDelegate;

// The cell painting and tool tips that the library and show-list delegates
// share: row backgrounds (missing, selected), the cover cell, the deck badges,
// the row separator and the deck / display-text tool tips. Stateless; GUI
// thread, called from the delegates' paint and helpEvent.
class TrackCellPainter
{
public:
    TrackCellPainter() = delete;

    // Deck column (1), cover column (2).
    static constexpr int DeckColumn = 1;
    static constexpr int CoverColumn = 2;

    // Everything but the separator (and, for the show list, the drop line):
    // backgrounds, the base painting without selection, focus or hover, the
    // cover cell and the badges. The painter's state is left as it was given.
    static void paintCell(const QStyledItemDelegate *delegate, QPainter *painter,
        const QStyleOptionViewItem &option, const QModelIndex &index, int deckARow, int deckBRow);
    // The 1-pixel line along the cell's bottom edge.
    static void paintSeparator(QPainter *painter, const QStyleOptionViewItem &option);

    // The tool-tip rules of both tables; deckTip is the delegate's text for a
    // deck row (empty on other rows). False when the base class should handle
    // the event.
    static bool showToolTip(QHelpEvent *event, QAbstractItemView *view, const QModelIndex &index,
        const QString &deckTip);

    // Which of the three deck texts a row gets: 3 both decks, 1 deck A,
    // 2 deck B, 0 none.
    static int deckSlot(int row, int deckARow, int deckBRow);
    // Rich text that a tool tip shows as the given text, literally: tags from
    // a file's title are shown, never interpreted.
    static QString plainToolTip(const QString &text);
};
