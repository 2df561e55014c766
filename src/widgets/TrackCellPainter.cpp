/*
 * Paints a track list cell in layers and answers its tool tip. paintCell lays down the base colour
 * and the missing or selected tint, lets the standard delegate draw the content on top, then adds
 * the cover or the deck badges in their own columns. The row's facts come from the model through
 * item roles, while the deck rows are handed in by the caller. Tool tips go the other way round: a
 * model's own tip takes precedence over the cell's text.
 */
#include "TrackCellPainter.h"

#include "foundation/Util.h"
#include "library/LibraryManager.h"
#include "widgets/TrackItemRoles.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr int kCoverSide = 32;
constexpr int kGlobeSide = 24;
const QColor kDeckAColour(0xE0, 0x70, 0x20);
const QColor kDeckBColour(0x20, 0x90, 0xC0);
const QColor kMissingSelected(0x5A, 0x23, 0x23);
const QColor kMissing(0x50, 0x1E, 0x1E);
// Alpha 64 of 255 lets the base colour show through; the fills for missing tracks are opaque.
const QColor kSelected(0x00, 0xA0, 0x4B, 64);
const QColor kPlaceholder(0x2A, 0x2A, 0x2A);
const QColor kGlobe(0x78, 0x78, 0x78);
const QColor kNote(0x50, 0x50, 0x50);

QPalette::ColorGroup colourGroup(const QStyleOptionViewItem &option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// Falls back to the placeholder when the track has no uid or cover, and also when the library
// returns a null pixmap. Font and pen are left changed, which paintCell's restore undoes.
void paintCover(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const int uid = index.data(TrackItemRoles::TrackUidRole).toInt();
    const bool hasCover = index.data(TrackItemRoles::HasCoverRole).toBool();
    const bool isUrl = index.data(TrackItemRoles::IsUrlRole).toBool();
    const QPoint centre = option.rect.center();

    QPixmap cover;
    if (uid > 0 && hasCover)
        cover = LibraryManager::instance()->coverPixmap(uid);
    if (!cover.isNull()) {
        // The aspect ratio is kept, so a 600 x 300 cover becomes 32 x 16; it is therefore centred
        // by its scaled size.
        const QPixmap scaled
            = cover.scaled(kCoverSide, kCoverSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter->drawPixmap(
            centre.x() - scaled.width() / 2, centre.y() - scaled.height() / 2, scaled);
        return;
    }

    // Both corners belong to the rectangle, so -15 to +16 makes 32 pixels, the side of a cover.
    const QRect square(
        QPoint(centre.x() - 15, centre.y() - 15), QPoint(centre.x() + 16, centre.y() + 16));
    painter->fillRect(square, kPlaceholder);
    if (isUrl) {
        const QPixmap globe = Util::globeIcon(kGlobeSide, kGlobe);
        const QPoint c = square.center();
        // The centre of an even-sided square is rounded down; the added 1 gives a 24 pixel globe
        // the same 4 pixel margin on both sides.
        painter->drawPixmap(c.x() - globe.width() / 2 + 1, c.y() - globe.height() / 2 + 1, globe);
        return;
    }
    QFont font(QStringLiteral("PT Sans"));
    font.setPixelSize(18);
    painter->setFont(font);
    painter->setPen(kNote);
    painter->drawText(square, Qt::AlignCenter, QString(QChar(0x266B)));
}

void paintBadges(
    QPainter *painter, const QStyleOptionViewItem &option, int row, int deckARow, int deckBRow)
{
    const bool onA = row == deckARow;
    const bool onB = row == deckBRow;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font = option.font;
    font.setPixelSize(10);
    font.setBold(true);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // Measured once for both badges, so that A and B come out equally wide.
    const int w = metrics.horizontalAdvance(QStringLiteral("AA"));
    const int h = metrics.height();
    // Two badges of w + 8 with a gap of 2 make 2w + 18. With w = 14 that is 46: the first covers 0
    // to 22, the second starts at 24.
    const int groupWidth = (onA && onB) ? 2 * w + 18 : w + 8;
    const QPoint centre = option.rect.center();
    int left = centre.x() - groupWidth / 2;
    const int top = centre.y() - (h + 2) / 2;

    const auto badge = [&](const QColor &fill, const QString &letter) {
        const QRect rect(left, top, w + 8, h + 2);
        painter->setPen(Qt::NoPen);
        painter->setBrush(fill);
        painter->drawRoundedRect(rect, 3, 3, Qt::AbsoluteSize);
        painter->setPen(Qt::white);
        painter->drawText(rect, Qt::AlignCenter, letter);
        // left is captured by reference, so a second badge lands beside the first, and B alone
        // takes the first place.
        left += w + 10;
    };
    if (onA)
        badge(kDeckAColour, QStringLiteral("A"));
    if (onB)
        badge(kDeckBColour, QStringLiteral("B"));
    painter->restore();
}

} // namespace

void TrackCellPainter::paintCell(const QStyledItemDelegate *delegate, QPainter *painter,
    const QStyleOptionViewItem &option, const QModelIndex &index, int deckARow, int deckBRow)
{
    painter->save();
    QStyleOptionViewItem opt(option);
    // initStyleOption is protected; the base paint runs it again on the copy,
    // which keeps the state flags cleared below.
    const bool selected = option.state & QStyle::State_Selected;
    const bool missing = index.data(TrackItemRoles::MissingRole).toBool();
    // Cleared on the copy only, so the style does not draw its own selection, hover or focus over
    // the fills below; the selection was read from the original option.
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Selected);
    opt.backgroundBrush = Qt::NoBrush;

    // The base goes first because the selection tint is translucent and needs a fresh colour under
    // it.
    painter->fillRect(option.rect, option.palette.brush(colourGroup(option), QPalette::Base));
    if (missing && selected)
        painter->fillRect(option.rect, kMissingSelected);
    else if (missing)
        painter->fillRect(option.rect, kMissing);
    else if (selected)
        painter->fillRect(option.rect, kSelected);

    // The qualified name bypasses virtual dispatch: a delegate whose own paint calls paintCell
    // would otherwise recurse without end.
    delegate->QStyledItemDelegate::paint(painter, opt, index);

    if (index.column() == CoverColumn)
        paintCover(painter, option, index);
    else if (index.column() == DeckColumn && (index.row() == deckARow || index.row() == deckBRow))
        paintBadges(painter, option, index.row(), deckARow, deckBRow);
    painter->restore();
}

void TrackCellPainter::paintSeparator(QPainter *painter, const QStyleOptionViewItem &option)
{
    painter->save();
    // Without antialiasing the line stays one sharp pixel row, the last one inside the cell.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Util::isLightMode() ? QColor(0, 0, 0, 25) : QColor(255, 255, 255, 15));
    const QRect &r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
}

// True means the event was dealt with here, even if no tip appears; false means this function
// showed nothing, as when the model supplies a tip of its own.
bool TrackCellPainter::showToolTip(
    QHelpEvent *event, QAbstractItemView *view, const QModelIndex &index, const QString &deckTip)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return false;
    if (index.column() == DeckColumn) {
        if (deckTip.isEmpty())
            return false;
        QToolTip::showText(event->globalPos(), deckTip, view);
        return true;
    }
    if (!index.data(Qt::ToolTipRole).toString().isEmpty())
        return false;
    const QString display = index.data(Qt::DisplayRole).toString();
    if (display.isEmpty()) {
        // Takes down a tip still showing from another cell, as an empty cell has nothing to put in
        // its place.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(event->globalPos(), plainToolTip(display), view);
    return true;
}

int TrackCellPainter::deckSlot(int row, int deckARow, int deckBRow)
{
    // A deck row of -1 would otherwise match a row of -1. The result is a bit set: 1 for deck A, 2
    // for B, 3 when both hold the row.
    if (row < 0)
        return 0;
    return (row == deckARow ? 1 : 0) | (row == deckBRow ? 2 : 0);
}

// Escapes the text, so a title containing <b> is shown literally, and as rich text a long title
// can wrap.
QString TrackCellPainter::plainToolTip(const QString &text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}
