/*
 * Turns a left-button release inside a checkable row into a change of its check state in the
 * model. Other events, and rows that cannot be checked, go to the base class.
 */
#include "FullRowCheckDelegate.h"

#include <QMouseEvent>

bool FullRowCheckDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!index.model() || !(index.model()->flags(index) & Qt::ItemIsUserCheckable)
        || event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A release of another button ends here and never reaches the base class, so it cannot toggle
    // the mark.
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint at = mouse->points().isEmpty() ? mouse->position().toPoint()
                                                : mouse->points().first().position().toPoint();
    if (!option.rect.contains(at))
        return false;
    const int state = index.data(Qt::CheckStateRole).toInt();
    // A partly checked row becomes checked; only a fully checked one is cleared.
    const Qt::CheckState next = state == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    return model->setData(index, next, Qt::CheckStateRole);
}
