#pragma once

#include <QStyledItemDelegate>

// The station check list's delegate: a left click anywhere on a checkable row
// toggles its mark, not only a click on the box; the keyboard keeps the base
// behaviour. GUI thread; owned by the list it is installed on.
class FullRowCheckDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;
};
